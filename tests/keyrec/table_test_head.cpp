// The keys of fourteen terminal emulators as they sent them, recorded with
// real key presses (tests/keyrec/record.sh, under Xvfb, each emulator with
// its default settings, in the modes the back end switches on), decoded as
// the back end sets the decoder up for each (its TERM's family and terminfo
// entry, its erase character, its answers to the queries). Each row is one
// byte string that the emulator sent, the keys it must give, and the
// presses that sent it: where several presses send the same bytes the
// terminal cannot tell them apart, and the row gives one of them (the key
// pressed without modifiers where that is one). tests/keyrec/recorded/
// holds the recordings; `keyrec_replay --table` prints a recording's rows.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "textwin/platform/key_decoder_check.h"
#include "textwin/platform/key_decoder_setup.h"
#include "textwin/platform/terminfo.h"

namespace textwin::platform {
namespace {

using namespace std::string_literals;
using namespace testing_keys;

struct Recorded {
  const char* emulator;
  const char* term;
  char erase;
  std::string replies;  // the answers to the queries at the start
  std::vector<Case> rows;
};

// clang-format off
