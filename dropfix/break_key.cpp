// The break key's flag: the SIGINT handler only sets it (a sig_atomic_t, the
// one thing a handler may safely write); everything else happens where the
// console and the procedures look at it.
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
