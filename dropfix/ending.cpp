// The exit code of each way a run ends.
#include "dropfix/ending.h"

namespace dropfix {

int ExitCode(const Ending& ending) {
  switch (ending.kind) {
    case EndKind::Chosen: return 0;
    case EndKind::NotSaved: return 1;
    case EndKind::Halted: return ending.halt.code;
    case EndKind::Break: return 255;
  }
  return 0;
}

}  // namespace dropfix
