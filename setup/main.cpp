// SKIMCFG: the setup program of the Skimmer door, on the terminal it is
// started from. Only here does the process end, with its exit status: 0 after
// a save, Esc, the help or the version, 1 when the save failed or the help or
// the version could not be written, 2 without a usable terminal. Ctrl-C
// is the terminal's: it ends the program at once, unsaved, the terminal given
// back.
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "setup/program_help.h"
#include "setup/setup_flow.h"
#include "textwin/terminal/session/terminal.h"

namespace {

constexpr int kExitDone = 0;
constexpr int kExitNoTerminal = 2;

// Under a file-size limit a write past it fails like one on a full disk and
// is reported, instead of the signal ending the program: the save, and the
// line about a failed save when standard error is a file.
void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered = skimcfg::answer_help_or_version(argc, argv)) {
    return *answered;
  }
  std::string why;
  std::unique_ptr<textwin::platform::Terminal> terminal = textwin::platform::Terminal::open(why);
  if (!terminal) {
    std::fprintf(stderr, "SKIMCFG: %s\n", why.c_str());
    return kExitNoTerminal;
  }
  // Set after the terminal is taken over, since the terminal catches the
  // signals that end a program in order to give itself back; and again once
  // it has given itself back, which puts their earlier actions back.
  ignore_file_size_signal();
  textwin::platform::install(*terminal);
  const std::optional<skimcfg::SaveResult> save = skimcfg::run_setup();
  const std::string assumption = terminal->assumption();
  terminal.reset();
  ignore_file_size_signal();
  if (!assumption.empty()) {
    std::fprintf(stderr, "SKIMCFG: %s\n", assumption.c_str());
  }
  if (save && !save->saved()) {
    std::fprintf(stderr, "%s\n", save->message().c_str());
    return skimcfg::kExitFailed;
  }
  return kExitDone;
}
