// The ending signals blocked, and the mask that was there put back, which
// delivers any that came meanwhile.
#include "setup/ending_hold.h"

#include <signal.h>

#include <initializer_list>

namespace skimcfg {

namespace {

sigset_t before;

}  // namespace

void hold_endings() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    sigaddset(&ending, signal_number);
  }
  ::pthread_sigmask(SIG_BLOCK, &ending, &before);
}

void release_endings() { ::pthread_sigmask(SIG_SETMASK, &before, nullptr); }

}  // namespace skimcfg
