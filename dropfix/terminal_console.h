// The converter's console on a terminal, or plain text where there is none.
// On a colour terminal the colour and the screen clear become the terminal's
// own sequences and the background is never touched (on eight colours but
// by the reset that takes the intensity away again); otherwise the same
// calls give plain text, and the colour and the clear write nothing. The
// colour and the clear go out together with the next line, so that each
// line is one write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dropfix/console.h"
#include "dropfix/terminal_codes.h"

namespace dropfix {

class TerminalConsole final : public Console {
 public:
  // Without codes the console writes plain text; utf8 turns code page 437
  // into UTF-8 on the way out, else its upper half goes out as ASCII
  // stand-ins.
  TerminalConsole(int fd, std::optional<TerminalCodes> codes, bool utf8);

  void SetTextColor(int color) override;
  void ClearScreen() override;
  Stop WriteLine(Step step, std::string_view text) override;
  Stop PollBreak() override;
  void Finish() override;
  std::string_view Assumption() const override;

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

}  // namespace dropfix
