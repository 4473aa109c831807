// The platform on a real terminal: the cells are drawn through terminfo's
// strings on the alternate screen, keys are read as raw bytes from standard
// input and decoded by KeyDecoder, the tick count comes from the wall clock.
// One Terminal at a time.
//
// What a program's main can rely on:
//   - No usable terminal: open() gives null and a one-line reason, and has
//     written nothing; the program says so on standard error and ends with
//     status 2.
//   - The terminal's settings, modes, colours, cursor and screen come back on
//     every way out: the destructor, and the signals that end a program
//     (see terminal_restore.h). A terminal without an alternate screen is
//     left cleared, cursor home.
//   - Ctrl-C is the break: SIGINT ends the program (status 130 in the shell)
//     after the restore, also where a key mode sends Ctrl-C as a sequence
//     (the kitty protocol). A program that must not lose work on Ctrl-C has
//     to catch SIGINT itself before open().
//   - Ctrl-\ is a key (0x2B1C), not a quit.
//   - Ctrl-L is the back end's own key: it draws every cell again, whatever
//     else has written to the terminal meanwhile, and never arrives.
//   - Pasted text is text (where the terminal has bracketed paste): its
//     printable characters arrive as keys, as typed but untouched by Caps
//     Lock, and only as many as the field being edited takes from the
//     cursor on (paste_cut.h); its line ends, tabs and other control
//     characters are dropped. Mouse reports are no keys, except that the
//     wheel moves as Up and Down (mouse_report.h). Characters beyond ASCII
//     come as their code page 437 byte, from UTF-8 or the locale's encoding.
//   - Ctrl-Z, SIGTSTP, SIGTTIN and SIGTTOU stop the program with the terminal
//     given back; after `fg` it is taken over and redrawn, and reading keys
//     goes on. Continued in the background, the program runs on while the
//     terminal is left to the shell: read_key() waits until `fg`, a delay
//     passes without drawing. Nothing of this reaches the program.
//   - Any terminal size works: the 80 x 25 cells are a canvas that a larger
//     terminal shows centred and a smaller one shows in part (canvas_view.h),
//     redrawn at the new size on a resize at any moment. Below the smallest
//     useful size a one-line notice stands in for the screen, and of the
//     keys typed there only Esc and F10 arrive.
//   - NO_COLOR (set and not empty) draws without colours, as on a terminal
//     that has none (cell_style.h).
//   - A terminal that is gone (reading gives end of file or an error) ends
//     the program from within read_key() as a hangup does: restored as far as
//     it can be, killed by SIGHUP (status 129 in the shell).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "textwin/platform/platform.h"

namespace textwin::platform {

class Terminal final : public Platform {
 public:
  // Takes over the terminal on standard input and output; null, with a
  // one-line reason in why and nothing written, when there is no usable
  // terminal (standard input or output not a terminal, TERM unset, or
  // unknown to terminfo and of no family known by its name, a terminal that
  // cannot place its cursor, or one that cannot be switched to raw mode).
  static std::unique_ptr<Terminal> open(std::string& why);
  // Shows the last cells, then gives the terminal back as it was found.
  ~Terminal() override;

  // Sends the cells and the cursor that changed since the last present.
  void present() override;
  std::uint32_t ticks() override;
  // Presents, then sleeps until the tick count changes (redrawing after a
  // resize on the way).
  void wait_for_tick() override;
  // Character 7 rings the terminal's bell; the terminal shows nothing else
  // that does not go through the cells.
  void stdout_char(char ch) override;
  // Kept in view on a terminal smaller than the screen, where it fits.
  void set_active_area(const Area& area) override;
  // A paste goes to this field and no further (paste_cut.h).
  void set_edited_field(const std::optional<Area>& field) override;
  // Where TERM is unknown to terminfo but its name says the family, drawn
  // with the family's built-in description (built_in_entry.h): the line
  // that says so, for the program to write on standard error once the
  // terminal is given back. Empty for an entry of terminfo's own.
  const std::string& assumption() const;

  struct State;

 protected:
  std::uint16_t next_key() override;
  bool last_key_pasted() const override;

 private:
  explicit Terminal(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace textwin::platform
