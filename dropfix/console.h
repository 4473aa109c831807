// The converter's colour console: a current foreground colour (a PC palette
// number) and lines of code page 437 text, written at the cursor; the
// background is never changed. Each system has its own
// (terminal_console.h, windows_console.h), and the program's main opens
// the one of the system it runs on; the procedures see only this.
#pragma once

#include <memory>
#include <string_view>

#include "dropfix/ending.h"

namespace dropfix {

// The PC palette numbers the converter uses.
inline constexpr int kGreen = 2;
inline constexpr int kRed = 4;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kYellow = 14;

class Console {
 public:
  virtual ~Console() = default;

  virtual void SetTextColor(int color) = 0;
  virtual void ClearScreen() = 0;
  // A halting step: a failed write ends the run with 101 at `step`. Ends it
  // with "^C" when the break key was pressed.
  virtual Stop WriteLine(Step step, std::string_view text) = 0;
  // "^C" and a line end, if the break key was pressed.
  virtual Stop PollBreak() = 0;
  // Puts the console's own colours back; call once at the end of the run.
  virtual void Finish() = 0;
  // What was assumed of a terminal that terminfo does not know, for the
  // one line on standard error at the end; empty otherwise.
  virtual std::string_view Assumption() const { return {}; }
};

// The console on standard output, decided from the environment.
std::unique_ptr<Console> OpenStandardConsole();

}  // namespace dropfix
