// The break key on Windows: Ctrl-C and Ctrl-Break reach the console's
// handler (SetConsoleCtrlHandler), which runs on a thread of its own and
// only sets the flag (atomic, for that thread and the program's); the
// console and the procedures look at it as on Linux. The window's closing,
// a logoff or a shutdown is left to Windows, which ends the process.
#include <windows.h>

#include <atomic>

#include "dropfix/break_key.h"

namespace dropfix {
namespace {

std::atomic<bool> break_pending{false};

BOOL WINAPI OnBreak(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
    return FALSE;
  }
  break_pending = true;
  return TRUE;
}

}  // namespace

void InstallBreakHandler() { ::SetConsoleCtrlHandler(OnBreak, TRUE); }

bool BreakPending() { return break_pending; }

void ClearBreak() { break_pending = false; }

}  // namespace dropfix
