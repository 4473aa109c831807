// SKIMCFG on Windows: the setup program of the Skimmer door, on the console
// it is started from (textwin/console/session/console.h), as main.cpp runs
// it on a terminal. Only here does the process end, with its exit status: 0
// after a save, Esc, the help or the version, 1 when the save failed or the
// help or the version could not be written, 2 without a console. Ctrl-C and
// Ctrl-Break are the console's: they end the program at once, unsaved (or,
// during a save, once it is done), the console given back.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "setup/program_help.h"
#include "setup/setup_flow.h"
#include "textwin/console/session/console.h"

namespace {

constexpr int kExitDone = 0;
constexpr int kExitNoConsole = 2;

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> answered = skimcfg::answer_help_or_version(argc, argv)) {
    return *answered;
  }
  std::string why;
  std::unique_ptr<textwin::console::Console> console = textwin::console::Console::open(why);
  if (!console) {
    std::fprintf(stderr, "SKIMCFG: %s\n", why.c_str());
    return kExitNoConsole;
  }
  textwin::platform::install(*console);
  const std::optional<skimcfg::SaveResult> save = skimcfg::run_setup();
  console.reset();
  if (save && !save->saved()) {
    std::fprintf(stderr, "%s\n", save->message().c_str());
    return skimcfg::kExitFailed;
  }
  return kExitDone;
}
