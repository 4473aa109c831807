// What terminals do that their terminfo entries do not say, by the name that
// TERM gives them. Pure: the name (and whether tmux is around it) in, a
// decision out.
#pragma once

#include <string_view>

#include "textwin/terminal/entry/terminfo.h"

namespace textwin::platform {

// Whether the terminal sets its cursor's shape by DECSCUSR (CSI n SP q)
// although its entry has no Ss: rxvt-unicode, kitty, mlterm, VTE, Konsole,
// st, tmux, foot, alacritty and xterm under any of their names. Inside tmux
// (TMUX set), whose TERM is often screen's, tmux takes it.
bool honours_decscusr(std::string_view term, bool inside_tmux);

// The DECSCUSR shapes (3 blinking underline, 1 blinking block) and, on the
// way out, shape 0: the shape the terminal's user chose.
void use_decscusr(TermInfo& info);

// Whether the program runs inside tmux (TMUX set) or GNU screen (STY set)
// under a TERM of another terminal (a multiplexer set up to give its panes
// "xterm-256color"): the entry then describes the terminal outside, not the
// multiplexer that draws the program's screen. tmux repeats no glyph beyond
// ASCII, and GNU screen erases in its own colours unless told otherwise:
// such an entry's repeat and background colour erase are not to be trusted.
bool entry_of_another_terminal(std::string_view term, bool inside_tmux, bool inside_screen);

// What is left of the entry's repeats and erases then: erases in the
// terminal's own colours only, and no repeat.
void distrust_repeat_and_bce(TermInfo& info);

// The entry as the back end uses it in the surroundings that the
// environment's values say (each null when unset; TMUX and STY count when
// set and not empty): the DECSCUSR shapes where the entry has none and the
// terminal takes them, and no repeat or background colour erase under
// another terminal's entry inside tmux or GNU screen.
void fit_to_surroundings(TermInfo& info, std::string_view term, const char* tmux, const char* sty);

// Whether xterm's modifyOtherKeys request may be sent: st takes it for an
// error and says so on its own standard error, at every start and exit.
// (kitty does too, but the back end knows kitty by its keyboard protocol's
// answer, under any name.)
bool takes_modify_other_keys(std::string_view term);

// Whether the start's queries may ask the terminal who it is (DA2,
// CSI > c): only PuTTY's answer changes anything (its keys, key_table.h),
// and PuTTY says TERM=xterm or an xterm-* name of the user's choice, so
// only those names are asked. A TERM that names another terminal (st,
// which complains of the query on its own standard error, kitty, ghostty,
// the multiplexers, rxvt) is never asked, nor one that names PuTTY itself
// (names_putty).
bool asks_who_it_is(std::string_view term);

// Whether TERM names PuTTY ("putty", "putty-256color"): its keys then
// without asking.
bool names_putty(std::string_view term);

// Whether the terminal's line feed is a key pressed as Enter: alacritty's
// keypad Enter sends it (its Ctrl-Enter sends CR, the same as Enter), so
// there it cannot be Ctrl-Enter, which would save the form by surprise.
bool line_feed_is_enter(std::string_view term);

}  // namespace textwin::platform
