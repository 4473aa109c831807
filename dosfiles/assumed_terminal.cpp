// The families by the names that the terminals set: kitty xterm-kitty,
// ghostty xterm-ghostty, foot foot (or foot-extra, foot-direct), alacritty
// alacritty, WezTerm wezterm, contour contour, st st-256color, tmux
// tmux-256color, GNU screen screen.* and screen-256color, rxvt-unicode
// rxvt-unicode-256color; most others (VTE, Konsole, PuTTY) say
// xterm-256color, which every machine knows. A name and its suffixes
// ("st", "st-256color"), never a longer name that merely starts the same.
#include "dosfiles/assumed_terminal.h"

#include <algorithm>
#include <array>

namespace dosfiles {

namespace {

// Whether the name says that the terminal has more than eight colours.
bool says_more_colours(std::string_view term) {
  for (const std::string_view mark : {"256color", "88color", "16color", "-direct"}) {
    if (term.find(mark) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

constexpr std::string_view kXtermLike = "an xterm-like terminal";

struct Family {
  std::string_view name;  // as names_terminal() reads it, or the exact TERM where `exact`
  bool exact;
  std::string_view family;
  bool sixteen;  // has 16 colours whatever the rest of the name says
  std::string_view package;
};

// The first row that matches counts: the exact names before the families
// whose names they start with.
constexpr std::array<Family, 13> kFamilies = {{
    {"xterm-kitty", true, kXtermLike, true, "kitty-terminfo"},
    {"xterm-ghostty", true, kXtermLike, true, ""},
    {"kitty", false, kXtermLike, true, "ncurses-term"},
    {"ghostty", false, kXtermLike, true, ""},
    {"foot", false, kXtermLike, true, "foot-terminfo"},
    {"alacritty", false, kXtermLike, true, "ncurses-term"},
    {"wezterm", false, kXtermLike, true, ""},
    {"contour", false, kXtermLike, true, ""},
    {"st", false, kXtermLike, false, "ncurses-term"},
    {"stterm", false, kXtermLike, false, "ncurses-term"},
    {"tmux", false, "a tmux pane", false, "ncurses-term"},
    {"xterm", false, kXtermLike, false, "ncurses-term"},
    {"rxvt", false, "an rxvt-like terminal", false, "ncurses-term"},
}};

// The family names that Debian's ncurses-base holds, which every machine
// has unless its terminfo is broken or hidden (TERMINFO_DIRS elsewhere).
constexpr std::array<std::string_view, 22> kBaseEntries = {"rxvt",
                                                           "rxvt-basic",
                                                           "rxvt-m",
                                                           "rxvt-unicode",
                                                           "rxvt-unicode-256color",
                                                           "screen",
                                                           "screen-256color",
                                                           "screen-bce",
                                                           "screen-256color-bce",
                                                           "screen-s",
                                                           "screen-w",
                                                           "screen.xterm-256color",
                                                           "tmux",
                                                           "tmux-256color",
                                                           "xterm",
                                                           "xterm-256color",
                                                           "xterm-color",
                                                           "xterm-debian",
                                                           "xterm-r5",
                                                           "xterm-r6",
                                                           "xterm-vt220",
                                                           "xterm-xfree86"};

std::optional<AssumedTerminal> of(const Family& f, std::string_view term) {
  const bool base = std::find(kBaseEntries.begin(), kBaseEntries.end(), term) != kBaseEntries.end();
  return AssumedTerminal{f.family, f.sixteen || says_more_colours(term) ? 16 : 8,
                         base ? std::string_view("ncurses-base") : f.package};
}

}  // namespace

bool names_terminal(std::string_view term, std::string_view name) {
  return term == name || (term.starts_with(name) && term.size() > name.size() && term[name.size()] == '-');
}

std::optional<AssumedTerminal> assume_terminal(std::string_view term) {
  for (const Family& f : kFamilies) {
    if (f.exact ? term == f.name : names_terminal(term, f.name)) {
      return of(f, term);
    }
  }
  // GNU screen's own names go on with a dot as well ("screen.xterm-256color").
  if (names_terminal(term, "screen") || term.starts_with("screen.")) {
    return of({"screen", false, "a GNU screen window", false, "ncurses-term"}, term);
  }
  if (term.ends_with("-256color")) {
    return of({"", false, kXtermLike, true, "ncurses-term"}, term);
  }
  return std::nullopt;
}

std::string assumption_note(std::string_view term, const AssumedTerminal& assumed) {
  std::string note = "TERM=" + std::string(term) + " is not known to this machine's terminfo: drawn as " +
                     std::string(assumed.family) + " with " + std::to_string(assumed.colours) + " colours; ";
  if (assumed.package.empty()) {
    return note + "no Debian package has its exact entry: infocmp -x " + std::string(term) +
           " on the terminal's machine, then tic -x here, installs it";
  }
  return note + "Debian's package " + std::string(assumed.package) + " has its exact entry";
}

}  // namespace dosfiles
