#include "dropfix/break_key.h"

#include <csignal>

namespace dropfix {
namespace {

volatile std::sig_atomic_t break_pending = 0;

extern "C" void OnBreak(int) { break_pending = 1; }

}  // namespace

void InstallBreakHandler() {
  struct sigaction action {};
  action.sa_handler = OnBreak;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a file step is never cut off by the key.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

bool BreakPending() { return break_pending != 0; }

void ClearBreak() { break_pending = 0; }

}  // namespace dropfix
