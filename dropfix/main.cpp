// Dropfix: one action chosen by the first command word, then the run ends.
// Only here does the process end: the run-time error report of a failed
// halting step is written on standard output, its code the exit code.
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>

#include "dropfix/break_key.h"
#include "dropfix/console.h"
#include "dropfix/dispatch.h"

int main(int argc, char** argv) {
  using namespace dropfix;
  // Under a file-size limit a write past it fails like one on a full disk
  // and is reported as such, instead of the signal killing the run halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  InstallBreakHandler();
  const std::unique_ptr<Console> console = OpenStandardConsole();
  const Ending ending = RunCommandLine(argc, argv, *console);
  if (ending.kind == EndKind::Halted) {
    const std::string report = RuntimeErrorReport(ending.halt.code, ending.halt.step);
    [[maybe_unused]] const ssize_t put = ::write(STDOUT_FILENO, report.data(), report.size());
  }
  if (const std::string_view assumed = console->Assumption(); !assumed.empty()) {
    const std::string line = "Dropfix: " + std::string(assumed) + "\n";
    [[maybe_unused]] const ssize_t put = ::write(STDERR_FILENO, line.data(), line.size());
  }
  return ExitCode(ending);
}
