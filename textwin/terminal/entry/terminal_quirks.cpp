// Terminal families matched by TERM's name and its suffixes ("st",
// "st-256color"), never by a longer name that merely starts the same.
#include "textwin/terminal/entry/terminal_quirks.h"

#include <array>

#include "dosfiles/assumed_terminal.h"

namespace textwin::platform {

using dosfiles::names_terminal;

bool honours_decscusr(std::string_view term, bool inside_tmux) {
  if (inside_tmux) {
    return true;
  }
  static constexpr std::array<std::string_view, 12> kFamilies = {
      "xterm",   "rxvt-unicode", "kitty",  "mlterm", "vte",  "gnome",
      "konsole", "st",           "stterm", "tmux",   "foot", "alacritty"};
  for (const std::string_view family : kFamilies) {
    if (names_terminal(term, family)) {
      return true;
    }
  }
  return false;
}

void use_decscusr(TermInfo& info) {
  info.output.shape_underline = "\x1b[3 q";
  info.output.shape_block = "\x1b[1 q";
  info.cursor_reset = "\x1b[0 q" + info.output.cnorm;
}

bool entry_of_another_terminal(std::string_view term, bool inside_tmux, bool inside_screen) {
  const bool multiplexers_own = names_terminal(term, "tmux") || names_terminal(term, "screen") ||
                                term.starts_with("tmux.") || term.starts_with("screen.");
  return (inside_tmux || inside_screen) && !multiplexers_own;
}

void distrust_repeat_and_bce(TermInfo& info) {
  info.output.rep = {};
  info.output.bce = false;
}

void fit_to_surroundings(TermInfo& info, std::string_view term, const char* tmux, const char* sty) {
  const bool inside_tmux = tmux != nullptr && *tmux != '\0';
  const bool inside_screen = sty != nullptr && *sty != '\0';
  if (info.output.shape_block.empty() && honours_decscusr(term, inside_tmux)) {
    use_decscusr(info);
  }
  if (entry_of_another_terminal(term, inside_tmux, inside_screen)) {
    distrust_repeat_and_bce(info);
  }
}

bool takes_modify_other_keys(std::string_view term) {
  return !names_terminal(term, "st") && !names_terminal(term, "stterm");
}

bool asks_who_it_is(std::string_view term) {
  return names_terminal(term, "xterm") && term != "xterm-kitty" && term != "xterm-ghostty";
}

bool names_putty(std::string_view term) { return names_terminal(term, "putty"); }

bool line_feed_is_enter(std::string_view term) { return names_terminal(term, "alacritty"); }

}  // namespace textwin::platform
