// The keys of real terminal emulators as they sent them (recorded/, one
// file an emulator, made by record.sh under Xvfb, each emulator with its
// default settings, in the modes the back end switches on), decoded as the
// back end sets the decoder up for each (its TERM's family and terminfo
// entry, its erase character, its answers to the queries), against what the
// keys pressed must give by the PC keyboard's table (pc_codes.txt). A row is
// one byte string and the presses that sent it: it must give the code of
// one of them, of one pressed without Shift, Ctrl and Alt where there is
// one, unless limits.txt marks it as the terminal's limit, with the codes it
// gives instead and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/keyrec/key_recording.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/key_decoder_check.h"
#include "textwin/terminal/session/key_decoder_setup.h"

namespace textwin::platform {
namespace {

using keyrec::Codes;

std::vector<std::string> recordings() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(KEYREC_DIR "/recorded")) {
    if (entry.path().extension() == ".txt") {
      paths.push_back(entry.path().string());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

Codes decode_once(const KeyDecoderConfig& config, const std::string& replies, const std::string& bytes) {
  KeyDecoder decoder(config);
  decoder.feed(replies, 0);
  test::drain(decoder);
  decoder.feed(bytes, 0);
  decoder.advance(1000);
  return test::drain(decoder);
}

std::string names_of(const keyrec::Row& row) {
  std::string names;
  for (const keyrec::Press* p : row.presses) {
    names += (names.empty() ? "" : ", ") + p->name;
  }
  return names;
}

// The codes the row may give: those of its presses without modifiers where
// it has any, else those of all its presses.
std::vector<Codes> allowed(const keyrec::Row& row, const std::map<std::string, Codes>& pc_codes) {
  const bool plain = std::any_of(row.presses.begin(), row.presses.end(),
                                 [](const keyrec::Press* p) { return !keyrec::modified(*p); });
  std::vector<Codes> codes;
  for (const keyrec::Press* p : row.presses) {
    if (!plain || !keyrec::modified(*p)) {
      codes.push_back(pc_codes.at(p->name));
    }
  }
  return codes;
}

class RecordedKeys : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedKeys, DecodeAsTheKeysPressed) {
  std::string why;
  const auto recording = keyrec::read_recording(GetParam(), why);
  ASSERT_TRUE(recording) << why;
  const auto pc_codes = keyrec::read_pc_codes(KEYREC_DIR "/pc_codes.txt", why);
  ASSERT_TRUE(pc_codes) << why;
  const auto all_limits = keyrec::read_limits(KEYREC_DIR "/limits.txt", why);
  ASSERT_TRUE(all_limits) << why;
  for (const keyrec::Press& p : recording->presses) {
    ASSERT_TRUE(pc_codes->contains(p.name)) << p.name << " is not in pc_codes.txt";
  }
  TermInfo info;
  ASSERT_TRUE(load_terminfo(recording->term, true, info, why)) << why;
  const KeyDecoderConfig config =
      decoder_config_for(info, recording->term, recording->erase, kDefaultEscDelayMs);

  const auto found = all_limits->find(recording->emulator);
  const keyrec::Limits limits = found == all_limits->end() ? keyrec::Limits{} : found->second;
  std::size_t limits_used = 0;
  for (const keyrec::Row& row : keyrec::rows_of(*recording)) {
    SCOPED_TRACE(names_of(row));
    const std::vector<Codes> codes = allowed(row, *pc_codes);
    const auto limit = limits.find(row.presses.front()->name);
    if (limit != limits.end()) {
      ++limits_used;
      EXPECT_EQ(std::count(codes.begin(), codes.end(), limit->second.gives), 0)
          << "marked as a limit, yet it gives a key pressed: " << keyrec::codes_text(limit->second.gives);
      test::check_keys(config, row.bytes, test::typed(limit->second.gives), 0, recording->replies);
      continue;
    }
    const Codes got = decode_once(config, recording->replies, row.bytes);
    if (std::count(codes.begin(), codes.end(), got) == 0) {
      std::string wanted;
      for (const Codes& c : codes) {
        wanted += (wanted.empty() ? "" : " or ") + keyrec::codes_text(c);
      }
      ADD_FAILURE() << ::testing::PrintToString(row.bytes) << " gives " << keyrec::codes_text(got) << ", not "
                    << wanted;
      continue;
    }
    // Also split and byte by byte.
    test::check_keys(config, row.bytes, test::typed(got), 0, recording->replies);
  }
  EXPECT_EQ(limits_used, limits.size()) << "limits.txt names a press that begins no row of " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Emulators, RecordedKeys, ::testing::ValuesIn(recordings()),
                         [](const auto& param_info) {
                           std::string why;
                           const auto recording = keyrec::read_recording(param_info.param, why);
                           std::string name = recording
                                                  ? recording->emulator
                                                  : std::filesystem::path(param_info.param).stem().string();
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) {
                               c = '_';
                             }
                           }
                           return name;
                         });

}  // namespace
}  // namespace textwin::platform
