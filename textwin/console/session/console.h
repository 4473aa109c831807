// The platform on a Windows console (the classic console host, or Windows
// Terminal through its console layer): the cells are drawn with
// WriteConsoleOutputW on a screen buffer of the program's own, keys are read
// as the console's key events (ReadConsoleInputW) and turned into PC key
// codes (input/console_keys.h), the tick count comes from the local time.
// One Console at a time.
//
// What a program's main can rely on:
//   - No console (standard input or output redirected, or a program started
//     without one): open() gives null and a one-line reason, and has changed
//     nothing; the program says so on standard error and ends with status 2.
//   - The console comes back as it was found on every way out: its input
//     mode, and the screen buffer that was shown, with its text, colours and
//     cursor untouched, since the program draws on a buffer of its own
//     (CreateConsoleScreenBuffer) shown while it runs. The ways out: the
//     destructor; Ctrl-C, Ctrl-Break and the console window closed, which
//     then end the process at once with STATUS_CONTROL_C_EXIT, the code of
//     a program ended by Ctrl-C there (a program that must finish some
//     work first registers a handler of its own after open(), which Windows
//     calls first); and a crash.
//   - Any console size works, as on a terminal: the 80 x 25 cells are a
//     canvas that a larger window shows centred and a smaller one in part
//     (platform/canvas_view.h), redrawn at the new size on a resize. Below
//     the smallest useful size a one-line notice stands in for the screen,
//     and of the keys typed there only Esc and F10 arrive.
//   - Keys come with the PC's codes from the events' scan codes, characters
//     and shift states; characters in code page 437 whatever the console's
//     code page. Caps Lock: the PC's bit (capson's) decides the case of the
//     letters typed, toggled by the Caps Lock key as on a PC.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "textwin/platform/platform.h"

namespace textwin::console {

class Console final : public platform::Platform {
 public:
  // Takes over the console of standard input and output; null, with a
  // one-line reason in why and nothing changed, when there is none.
  static std::unique_ptr<Console> open(std::string& why);
  // Shows the last cells, then gives the console back as it was found.
  ~Console() override;

  // Writes the cells and the cursor that changed since the last present.
  void present() override;
  std::uint32_t ticks() override;
  // Presents, then waits until the tick count changes, redrawing after a
  // resize on the way and keeping the keys typed meanwhile.
  void wait_for_tick() override;
  // Character 7 rings the console's bell.
  void stdout_char(char ch) override;
  // Kept in view in a window smaller than the screen, where it fits.
  void set_active_area(const platform::Area& area) override;

  struct State;

 protected:
  std::uint16_t next_key() override;

 private:
  explicit Console(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace textwin::console
