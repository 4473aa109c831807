// Ctrl-Break is Ctrl-C here: SIGINT only sets a flag. The console looks at
// it after each line it writes and the procedures between their file steps,
// so a line under way is completed and a file replacement under way is
// either finished or not begun before the run ends with "^C".
#pragma once

namespace dropfix {

void InstallBreakHandler();
bool BreakPending();
void ClearBreak();

}  // namespace dropfix
