// A console handler registered after the console back end's, which Windows
// therefore calls first, on a thread of its own: while the hold lasts it
// waits, then hands the event on to the back end's, which gives the
// console back and ends the process.
#include <windows.h>

#include <condition_variable>
#include <mutex>

#include "setup/ending_hold.h"

namespace skimcfg {

namespace {

std::mutex guard;
std::condition_variable released;
bool held = false;
bool registered = false;

BOOL WINAPI wait_while_held(DWORD event) {
  static_cast<void>(event);
  std::unique_lock<std::mutex> lock(guard);
  released.wait(lock, [] { return !held; });
  return FALSE;
}

}  // namespace

void hold_endings() {
  const std::lock_guard<std::mutex> lock(guard);
  held = true;
  if (!registered) {
    registered = ::SetConsoleCtrlHandler(wait_while_held, TRUE) != FALSE;
  }
}

void release_endings() {
  {
    const std::lock_guard<std::mutex> lock(guard);
    held = false;
  }
  released.notify_all();
}

}  // namespace skimcfg
