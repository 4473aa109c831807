// Terminal families matched by TERM's name and its suffixes ("st",
// "st-256color"), never by a longer name that merely starts the same.
#include "textwin/platform/terminal_quirks.h"

#include <array>

namespace textwin::platform {

namespace {

// TERM is the name or the name and a suffix: "st" and "st-256color", not "stx".
bool named(std::string_view term, std::string_view name) {
  return term == name || (term.starts_with(name) && term.size() > name.size() && term[name.size()] == '-');
}

}  // namespace

bool honours_decscusr(std::string_view term, bool inside_tmux) {
  if (inside_tmux) {
    return true;
  }
  static constexpr std::array<std::string_view, 12> kFamilies = {
      "xterm",   "rxvt-unicode", "kitty",  "mlterm", "vte",  "gnome",
      "konsole", "st",           "stterm", "tmux",   "foot", "alacritty"};
  for (const std::string_view family : kFamilies) {
    if (named(term, family)) {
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
  const bool multiplexers_own = named(term, "tmux") || named(term, "screen") || term.starts_with("tmux.") ||
                                term.starts_with("screen.");
  return (inside_tmux || inside_screen) && !multiplexers_own;
}

void distrust_repeat_and_bce(TermInfo& info) {
  info.output.rep = nullptr;
  info.output.bce = false;
}

bool takes_modify_other_keys(std::string_view term) { return !named(term, "st") && !named(term, "stterm"); }

bool asks_who_it_is(std::string_view term) {
  return named(term, "xterm") && term != "xterm-kitty" && term != "xterm-ghostty";
}

bool names_putty(std::string_view term) { return named(term, "putty"); }

bool line_feed_is_enter(std::string_view term) { return named(term, "alacritty"); }

}  // namespace textwin::platform
