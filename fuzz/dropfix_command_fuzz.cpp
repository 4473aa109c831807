// The command line as DOS hands it over: any bytes, split at NUL into the
// arguments the shell passed. Checked against the rules themselves: the
// first word is the first run of bytes above 0x20, only blanks and control
// characters before it, and it alone chooses the action.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dropfix/dispatch.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool Separator(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The word against a spelling in capitals, ASCII letters in either case.
bool SameIgnoringAsciiCase(const std::string& word, const std::string& capitals) {
  if (word.size() != capitals.size()) {
    return false;
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const char lower = static_cast<char>(capitals[i] | 0x20);
    if (c != capitals[i] && !(capitals[i] >= 'A' && capitals[i] <= 'Z' && c == lower)) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dropfix;
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words{"Dropfix"};
  for (std::size_t at = 0; at <= input.size();) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    words.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  std::vector<const char*> argv;
  for (const std::string& w : words) {
    argv.push_back(w.c_str());
  }
  const std::string tail = CommandTail(static_cast<int>(argv.size()), argv.data());
  const std::string word = FirstWord(tail);

  for (const char c : word) {
    Require(!Separator(c));
  }
  std::size_t first = 0;
  while (first < tail.size() && Separator(tail[first])) {
    ++first;
  }
  Require(tail.compare(first, word.size(), word) == 0);
  Require(word.empty() == (first == tail.size()));
  Require(first + word.size() == tail.size() || Separator(tail[first + word.size()]));

  const Action action = ChooseAction(word);
  // The Linux words exactly as spelt, the DOS ones as the rules say.
  const bool help = word == "/?" || word == "--help" || word == "-h" || SameIgnoringAsciiCase(word, "HELP");
  const bool version = word == "--version";
  const bool regenerate = SameIgnoringAsciiCase(word, "/NEW");
  Require(action == (help         ? Action::Help
                     : version    ? Action::Version
                     : regenerate ? Action::Regenerate
                                  : Action::Convert));
  return 0;
}
