// The converter's colour console: a current foreground colour (a PC palette
// number) and lines of code page 437 text, written at the cursor. On a colour
// terminal the colour and the screen clear become the terminal's own
// sequences and the background is never touched (on eight colours but by the
// reset that takes the intensity away again); otherwise the same calls
// give plain text, and the colour and the clear write nothing. The colour and
// the clear go out together with the next line, so that each line is one
// write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dropfix/ending.h"
#include "dropfix/terminal_codes.h"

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
  // Without codes the console writes plain text; utf8 turns code page 437
  // into UTF-8 on the way out, else its upper half goes out as ASCII
  // stand-ins.
  Console(int fd, std::optional<TerminalCodes> codes, bool utf8);

  void SetTextColor(int color);
  void ClearScreen();
  // A halting step: a failed write ends the run with 101 at `step`. Ends it
  // with "^C" when the break key was pressed.
  Stop WriteLine(Step step, std::string_view text);
  // "^C" and a line end, if the break key was pressed.
  Stop PollBreak();
  // Puts the terminal's colours back; call once at the end of the run.
  void Finish();
  // What was assumed of a terminal that terminfo does not know, for the
  // one line on standard error at the end; empty otherwise.
  std::string_view Assumption() const;

 private:
  bool WriteAll(const std::string& bytes);

  int fd_;
  std::optional<TerminalCodes> codes_;
  bool utf8_;
  std::string pending_;  // colour and clear sequences not yet sent
  bool bold_ = false;    // the intensity shown as bold, on eight colours
};

// Whether to use colours at all: a terminal, no NO_COLOR (set and not
// empty, dosfiles/environment.h), TERM set and not "dumb".
bool WantsColor(bool is_terminal, const char* term, const char* no_color);

// The console on standard output, decided from the environment: UTF-8 where
// the locale is (dosfiles/environment.h). Terminfo is read only for a colour
// terminal.
Console OpenStandardConsole();

}  // namespace dropfix
