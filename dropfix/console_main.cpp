// Dropfix on Windows: as on Linux, one action chosen by the first command
// word, then the run ends, on the Windows console (windows_console.h). Only
// here does the process end: the run-time error report of a failed halting
// step is written on standard output (the C library's text mode gives it
// the CR LF of Windows' text), its code the exit code.
#include <cstdio>
#include <memory>
#include <string>

#include "dropfix/break_key.h"
#include "dropfix/console.h"
#include "dropfix/dispatch.h"

int main(int argc, char** argv) {
  using namespace dropfix;
  InstallBreakHandler();
  const std::unique_ptr<Console> console = OpenStandardConsole();
  const Ending ending = RunCommandLine(argc, argv, *console);
  if (ending.kind == EndKind::Halted) {
    const std::string report = RuntimeErrorReport(ending.halt.code, ending.halt.step);
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
  }
  return ExitCode(ending);
}
