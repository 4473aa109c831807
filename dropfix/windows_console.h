// The converter's console on Windows. On a console: each line written with
// WriteConsoleW, its code page 437 text as the Unicode characters that look
// like it, so that it shows right whatever the console's code page; the
// colour as the console's own attribute (SetConsoleTextAttribute), the
// foreground the PC palette number (the console's attribute has the PC's
// layout) over the background of the cell under the cursor at start, as on
// a PC; the clear as the console's cls does it, every cell blank in the
// current attribute and the cursor at the top left. The colour and the
// clear are applied as the next line goes out. At the end the attribute
// found at start comes back. Where NO_COLOR is set (and not empty) neither
// colour nor clear is applied. Redirected to a file or a pipe: plain text
// in the console's output code page (the OEM code page where there is no
// console), lines ending in CR LF, as a Windows program's text has them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "dropfix/console.h"

namespace dropfix {

class WindowsConsole final : public Console {
 public:
  // `output` is standard output's handle.
  WindowsConsole(HANDLE output, bool colours);

  void SetTextColor(int color) override;
  void ClearScreen() override;
  Stop WriteLine(Step step, std::string_view text) override;
  Stop PollBreak() override;
  void Finish() override;

 private:
  void ApplyPending();
  bool Write(std::wstring_view text);

  HANDLE output_;
  bool is_console_ = false;
  bool colours_ = false;
  WORD found_attribute_ = 0x07;  // the console's current attribute at start
  WORD attribute_ = 0x07;        // the one the next line takes
  bool attribute_pending_ = false;
  bool clear_pending_ = false;
  UINT code_page_ = 437;  // of plain text
};

}  // namespace dropfix
