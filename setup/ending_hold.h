// The ways out that end SKIMCFG at once held back while SKIM.CFG is saved,
// so that they find it replaced whole, or not begun, and no new file left
// beside it; they take effect as soon as the hold ends, and end the program
// with the file saved. On Linux: SIGINT, SIGTERM, SIGHUP and SIGQUIT; on
// Windows: Ctrl-C, Ctrl-Break and the console window's closing (Windows
// ends a process that has not ended five seconds after its window closed,
// hold or none).
#pragma once

namespace skimcfg {

void hold_endings();
void release_endings();

}  // namespace skimcfg
