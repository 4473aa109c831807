// What the two programs decide from their environment: any bytes in LANG,
// LC_ALL, LC_CTYPE, NO_COLOR, TERM, TMUX and STY, each set or unset, and
// whether standard output is a terminal. The first byte says which of the
// seven are set (bit 0 LANG ... bit 6 STY) and bit 7 the terminal; the
// second gives an entry's traits (Ss, rep, bce, BE, a mouse, the colours);
// the rest are the values in that order, each ended by a NUL.
//
// Checked against the rules as the manual pages, the README and
// docs/terminal.md give them, written out below as tables of their own:
// whether the text is UTF-8, whether colours are wanted (both programs),
// the terminal's family for the keys, the quirks by TERM's name inside and
// outside tmux and GNU screen, the input modes, and the fallback for a TERM
// that terminfo does not know: the assumed family, its colours and its
// note, the built-in entry that SKIMCFG draws with and the codes that
// Dropfix colours with, which must agree with each other. The lookups go to
// this machine's terminfo, so that a TERM it knows is read as the programs
// read it (whether it knows one is terminfo's to say, and is asked).
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "dosfiles/assumed_terminal.h"
#include "dosfiles/environment.h"
#include "dropfix/terminal_codes.h"
#include "dropfix/terminal_console.h"
#include "textwin/terminal/entry/built_in_entry.h"
#include "textwin/terminal/entry/terminal_quirks.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/input_caps.h"
#include "textwin/terminal/input/key_decoder.h"
#include "textwin/terminal/output/cell_style.h"
#include "textwin/terminal/output/output_caps.h"
#include "textwin/terminal/session/terminal_modes.h"

namespace {

using textwin::platform::TerminalFamily;
using textwin::platform::TermInfo;

// A rule broken: the line of the check says which.
void check(bool ok, int line = __builtin_LINE()) {
  if (!ok) {
    std::fprintf(stderr, "environment_fuzz.cpp:%d: the rule does not hold\n", line);
    std::abort();
  }
}

// --- The rules -------------------------------------------------------------

// How a rule names terminals by TERM: the name itself or the name with a
// suffix after a hyphen ("st", "st-256color", never "stv52"); the name as
// the start of TERM (a terminal's namesakes: "xterm" takes in "xtermc",
// "screen" GNU screen's "screen.xterm-256color"); exactly the name; or its
// end ("-256color").
enum class By { name, start, exact, end };

struct Name {
  std::string_view text;
  By by = By::name;
};

bool names(std::string_view term, const Name& name) {
  switch (name.by) {
    case By::name:
      return term.starts_with(name.text) &&
             (term.size() == name.text.size() || term[name.text.size()] == '-');
    case By::start: return term.starts_with(name.text);
    case By::exact: return term == name.text;
    case By::end: return term.ends_with(name.text);
  }
  return false;
}

template <std::size_t N>
bool any_names(std::string_view term, const std::array<Name, N>& list) {
  return std::any_of(list.begin(), list.end(), [&](const Name& name) { return names(term, name); });
}

// The cursor's shape by DECSCUSR: rxvt-unicode, kitty, mlterm, VTE,
// Konsole, st, tmux, foot, alacritty and xterm under any of their names,
// and anything inside tmux.
constexpr std::array<Name, 12> kTakesDecscusr = {{{"rxvt-unicode"},
                                                  {"kitty"},
                                                  {"mlterm"},
                                                  {"vte"},
                                                  {"gnome"},
                                                  {"konsole"},
                                                  {"st"},
                                                  {"stterm"},
                                                  {"tmux"},
                                                  {"foot"},
                                                  {"alacritty"},
                                                  {"xterm"}}};

// The multiplexers' own entries, whose promises hold inside them.
constexpr std::array<Name, 4> kMultiplexersOwn = {
    {{"tmux"}, {"screen"}, {"tmux.", By::start}, {"screen.", By::start}}};

// st complains of modifyOtherKeys' request on its own standard error.
constexpr std::array<Name, 2> kNamesSt = {{{"st"}, {"stterm"}}};

// Bracketed paste and the mouse by name: xterm and its namesakes, tmux, GNU
// screen, VTE, kitty, rxvt, Konsole, st, mlterm, alacritty, PuTTY, foot.
// st by its name alone: the Atari ST's entries (st52) start the same.
constexpr std::array<Name, 14> kTakesPasteAndMouse = {{{"xterm", By::start},
                                                       {"tmux", By::start},
                                                       {"screen", By::start},
                                                       {"vte", By::start},
                                                       {"gnome", By::start},
                                                       {"kitty", By::start},
                                                       {"rxvt", By::start},
                                                       {"konsole", By::start},
                                                       {"mlterm", By::start},
                                                       {"alacritty", By::start},
                                                       {"putty", By::start},
                                                       {"foot", By::start},
                                                       {"st"},
                                                       {"stterm"}}};

// DA2 only for an xterm name that says no other terminal: PuTTY takes
// xterm's names and answers it; kitty and ghostty name themselves.
bool asked_who(std::string_view term) {
  return names(term, {"xterm"}) && term != "xterm-kitty" && term != "xterm-ghostty";
}

// The families of the decoder's key tables: tmux, GNU screen, the Linux
// console, rxvt (with mlterm and st, whose keypads are rxvt's); any other
// name the common, xterm-like forms; none for an empty TERM.
TerminalFamily keys_family(std::string_view term) {
  struct Row {
    Name name;
    TerminalFamily family;
  };
  static constexpr std::array<Row, 7> kRows = {{
      {{"tmux", By::start}, TerminalFamily::tmux},
      {{"screen", By::start}, TerminalFamily::screen},
      {{"linux"}, TerminalFamily::linux_console},
      {{"rxvt", By::start}, TerminalFamily::rxvt},
      {{"mlterm", By::start}, TerminalFamily::rxvt},
      {{"st"}, TerminalFamily::rxvt},
      {{"stterm", By::start}, TerminalFamily::rxvt},
  }};
  for (const Row& row : kRows) {
    if (names(term, row.name)) {
      return row.family;
    }
  }
  return term.empty() ? TerminalFamily::other : TerminalFamily::xterm;
}

constexpr std::string_view kXtermLike = "an xterm-like terminal";
constexpr std::string_view kTmuxPane = "a tmux pane";
constexpr std::string_view kScreenWindow = "a GNU screen window";
constexpr std::string_view kRxvtLike = "an rxvt-like terminal";

struct Assumed {
  std::string_view family;
  int colours;
};

// The names that say a family where terminfo has no entry, the first row
// that matches counting: kitty, ghostty, foot, alacritty, WezTerm and
// contour have sixteen colours; st, tmux, GNU screen, rxvt and xterm have
// them where the name says more than eight; any other *-256color is
// xterm-like with sixteen. A name that says nothing has no family.
std::optional<Assumed> assumed_family(std::string_view term) {
  struct Row {
    Name name;
    std::string_view family;
    bool sixteen;
  };
  static constexpr std::array<Row, 16> kRows = {{
      {{"xterm-kitty", By::exact}, kXtermLike, true},
      {{"xterm-ghostty", By::exact}, kXtermLike, true},
      {{"kitty"}, kXtermLike, true},
      {{"ghostty"}, kXtermLike, true},
      {{"foot"}, kXtermLike, true},
      {{"alacritty"}, kXtermLike, true},
      {{"wezterm"}, kXtermLike, true},
      {{"contour"}, kXtermLike, true},
      {{"st"}, kXtermLike, false},
      {{"stterm"}, kXtermLike, false},
      {{"tmux"}, kTmuxPane, false},
      {{"xterm"}, kXtermLike, false},
      {{"rxvt"}, kRxvtLike, false},
      {{"screen"}, kScreenWindow, false},
      {{"screen.", By::start}, kScreenWindow, false},
      {{"-256color", By::end}, kXtermLike, true},
  }};
  const bool says_more =
      term.find("256color") != std::string_view::npos || term.find("88color") != std::string_view::npos ||
      term.find("16color") != std::string_view::npos || term.find("-direct") != std::string_view::npos;
  for (const Row& row : kRows) {
    if (names(term, row.name)) {
      return Assumed{row.family, row.sixteen || says_more ? 16 : 8};
    }
  }
  return std::nullopt;
}

// The first of LC_ALL, LC_CTYPE and LANG that is set and not empty; its
// codeset (after the dot, before an @modifier; the whole where there is no
// dot) is UTF-8 in any case, its hyphens dropped as the C library drops
// them.
bool utf8_locale(const char* lc_all, const char* lc_ctype, const char* lang) {
  for (const char* value : {lc_all, lc_ctype, lang}) {
    if (value == nullptr || *value == '\0') {
      continue;
    }
    std::string_view codeset = value;
    if (const std::size_t dot = codeset.find('.'); dot != std::string_view::npos) {
      codeset.remove_prefix(dot + 1);
    }
    codeset = codeset.substr(0, codeset.find('@'));
    std::string bare;
    for (const char c : codeset) {
      if (c != '-') {
        bare += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
      }
    }
    return bare == "utf8";
  }
  return false;
}

bool set(const char* value) { return value != nullptr && *value != '\0'; }

// The PC's colours in ANSI's order: blue and red change places.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// --- The input ---------------------------------------------------------------

struct Environment {
  const char* lang = nullptr;
  const char* lc_all = nullptr;
  const char* lc_ctype = nullptr;
  const char* no_color = nullptr;
  const char* term = nullptr;
  const char* tmux = nullptr;
  const char* sty = nullptr;
  bool is_terminal = false;
  std::uint8_t traits = 0;
};

// The values, each up to its NUL; one whose bit is clear is unset whatever
// the input holds for it.
struct Values {
  std::array<std::string, 7> text;
  Environment environment;
};

void read(const std::uint8_t* data, std::size_t size, Values& values) {
  const std::uint8_t which = size > 0 ? data[0] : 0;
  values.environment.is_terminal = (which & 0x80) != 0;
  values.environment.traits = size > 1 ? data[1] : 0;
  std::size_t at = 2;
  for (std::string& value : values.text) {
    while (at < size && data[at] != 0) {
      value += static_cast<char>(data[at++]);
    }
    ++at;
  }
  const char** slots[] = {&values.environment.lang,     &values.environment.lc_all,
                          &values.environment.lc_ctype, &values.environment.no_color,
                          &values.environment.term,     &values.environment.tmux,
                          &values.environment.sty};
  for (std::size_t i = 0; i < values.text.size(); ++i) {
    if (which & (1u << i)) {
      *slots[i] = values.text[i].c_str();
    }
  }
}

// An entry with the traits the second byte gives: the cursor's shapes by
// Ss, a repeat, background colour erase, BE, the mouse, and its colours.
TermInfo entry_of(std::uint8_t traits) {
  static constexpr std::array<int, 8> kColours = {0, 8, 16, 256, 88, 8, 16, 256};
  TermInfo info;
  info.output = textwin::platform::ecma48_caps(kColours[traits >> 5], true);
  info.output.colours = kColours[traits >> 5];
  if ((traits & 1) == 0) {
    info.output.shape_block.clear();
    info.output.shape_underline.clear();
  }
  if ((traits & 2) == 0) {
    info.output.rep = {};
  }
  info.output.bce = (traits & 4) != 0;
  if (traits & 8) {
    info.input.paste_on = "\x1b[?2004h";
    info.input.paste_off = "\x1b[?2004l";
  }
  info.input.mouse = (traits & 16) != 0;
  info.cursor_reset = info.output.cnorm;
  return info;
}

// --- The checks --------------------------------------------------------------

// The entry as fitted to the multiplexer around: DECSCUSR's shapes where it
// had none and the terminal takes them, no repeat or background colour
// erase under another terminal's entry inside tmux or GNU screen; all else
// as it was.
void check_fit(TermInfo info, std::string_view term, const Environment& env) {
  const TermInfo before = info;
  textwin::platform::fit_to_surroundings(info, term, env.tmux, env.sty);
  const bool inside = set(env.tmux) || set(env.sty);
  const bool shapes = before.output.shape_block.empty() && (set(env.tmux) || any_names(term, kTakesDecscusr));
  const bool distrusted = inside && !any_names(term, kMultiplexersOwn);
  check(textwin::platform::honours_decscusr(term, set(env.tmux)) ==
        (set(env.tmux) || any_names(term, kTakesDecscusr)));
  check(textwin::platform::entry_of_another_terminal(term, set(env.tmux), set(env.sty)) == distrusted);
  if (shapes) {
    check(info.output.shape_underline == "\x1b[3 q" && info.output.shape_block == "\x1b[1 q");
    check(info.cursor_reset == "\x1b[0 q" + before.output.cnorm);
  } else {
    check(info.output.shape_underline == before.output.shape_underline);
    check(info.output.shape_block == before.output.shape_block && info.cursor_reset == before.cursor_reset);
  }
  check(static_cast<bool>(info.output.rep) == (static_cast<bool>(before.output.rep) && !distrusted));
  check(info.output.bce == (before.output.bce && !distrusted));
  check(info.output.cnorm == before.output.cnorm && info.output.el == before.output.el);
  check(static_cast<bool>(info.output.ech) == static_cast<bool>(before.output.ech));
}

void check_by_name(std::string_view term, const TermInfo& info) {
  namespace p = textwin::platform;
  check(p::takes_modify_other_keys(term) == !any_names(term, kNamesSt));
  check(p::asks_who_it_is(term) == asked_who(term));
  check(p::names_putty(term) == names(term, {"putty"}));
  check(p::line_feed_is_enter(term) == names(term, {"alacritty"}));
  // xterm's mode 1036 for its namesakes, kitty's among them not.
  const bool meta = names(term, {"xterm", By::start}) && !names(term, {"xterm-kitty", By::start});
  check(p::has_meta_sends_escape(term) == meta);
  check(p::family_of(term) == keys_family(term));
  const p::InputModes modes = p::input_modes_for(term, info.input);
  const bool console = names(term, {"linux"});
  const bool known = any_names(term, kTakesPasteAndMouse);
  check(modes.bracketed_paste == (!console && (!info.input.paste_on.empty() || known)));
  check(modes.mouse == (!console && (info.input.mouse || known)));
}

// The two programs' colours, and Dropfix's choice of them at all: a
// terminal, no NO_COLOR that is set and not empty, TERM set and not dumb.
void check_colours(const Environment& env) {
  const bool no_color = set(env.no_color);
  check(dosfiles::no_color_asked(env.no_color) == no_color);
  for (const int colours : {0, 8, 16, 256}) {
    check(textwin::platform::colours_to_use(colours, env.no_color) == (no_color ? 0 : colours));
  }
  const bool wanted = env.is_terminal && !no_color && set(env.term) && std::string_view(env.term) != "dumb";
  check(dropfix::WantsColor(env.is_terminal, env.term, env.no_color) == wanted);
}

// The note said after the run, in the sysop's words.
void check_note(std::string_view note, std::string_view term, const Assumed& assumed) {
  const std::string start =
      "TERM=" + std::string(term) + " is not known to this machine's terminfo: drawn as " +
      std::string(assumed.family) + " with " + std::to_string(assumed.colours) + " colours; ";
  check(note.starts_with(start));
  const std::string_view rest = note.substr(start.size());
  const bool package = rest.starts_with("Debian's package ") && rest.ends_with(" has its exact entry");
  const bool none = rest.starts_with("no Debian package has its exact entry");
  check(package || none);
}

// SKIMCFG's built-in entry for the family: VT100's moves and erases of the
// line and the screen, SGR's colours, the alternate screen, the keypad,
// bracketed paste and the mouse; no repeat, erase of cells, column move or
// background colour erase.
void check_built_in(const TermInfo& info, const Assumed& assumed) {
  const auto& out = info.output;
  check(out.colours == assumed.colours && !out.rep && !out.ech && !out.hpa && !out.bce);
  check(out.cup && !out.el.empty() && !out.ed.empty() && !info.smcup.empty() && !info.smkx.empty());
  check(!info.input.paste_on.empty() && info.input.mouse);
  for (int c = 0; c < 16; ++c) {
    const bool there = c < 8 || assumed.colours >= 16;
    check(out.setaf[static_cast<std::size_t>(c)].empty() == !there);
  }
}

// Dropfix's codes for the family: SGR's foreground colours (the bright ones
// as 90-97 on sixteen, else bold), its reset and the ANSI clear; and the
// same colours as SKIMCFG's entry.
void check_assumed_codes(const dropfix::TerminalCodes& codes, const Assumed& assumed, const TermInfo& info) {
  const bool sixteen = assumed.colours >= 16;
  check(codes.bold.empty() == sixteen && codes.clear == "\x1b[H\x1b[2J" && codes.reset == "\x1b[m");
  for (std::size_t pc = 0; pc < 16; ++pc) {
    const bool bright = sixteen && pc >= 8;
    const int ansi = kAnsiOfPc[pc & 7];
    check(codes.color[pc] == std::string(bright ? "\x1b[9" : "\x1b[3") + static_cast<char>('0' + ansi) + "m");
    check(codes.color[pc] == info.output.setaf[static_cast<std::size_t>(ansi + (bright ? 8 : 0))]);
  }
}

// Dropfix's codes from terminfo's own entry: the colours that SKIMCFG's
// screen takes from it too, the bright ones by their own numbers where the
// entry has sixteen.
void check_known_codes(const dropfix::TerminalCodes& codes, const TermInfo& entry) {
  const int colours = entry.output.colours;
  if (colours < 8) {
    return;
  }
  check(codes.bold == (colours >= 16 ? "" : entry.output.bold));
  for (std::size_t pc = 0; pc < 16; ++pc) {
    const bool bright = colours >= 16 && pc >= 8;
    check(codes.color[pc] ==
          entry.output.setaf[static_cast<std::size_t>(kAnsiOfPc[pc & 7] + (bright ? 8 : 0))]);
  }
}

// A reason is one line, apart from what TERM's own bytes hold: it is
// quoted as it stands.
bool one_line(std::string why, const std::string& term) {
  if (const std::size_t at = why.find(term); at != std::string::npos) {
    why.erase(at, term.size());
  }
  return !why.empty() && why.find('\n') == std::string::npos;
}

int null_fd() {
  static const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  return fd;
}

// TERM as both programs look it up: terminfo's entry, else the family that
// its name says, else no terminal.
void check_lookup(const Environment& env, bool utf8) {
  const std::string term = env.term != nullptr ? env.term : "";
  TermInfo entry;
  std::string entry_why;
  bool unknown = false;
  const bool known = textwin::platform::load_terminfo(term, utf8, entry, entry_why, &unknown);
  const std::optional<Assumed> assumed = unknown ? assumed_family(term) : std::nullopt;

  TermInfo info;
  std::string why;
  std::string note;
  const bool described = textwin::platform::load_description(term, utf8, info, why, note);
  check(described == (known || assumed.has_value()));
  check(described || one_line(why, term));
  check(known || !assumed || (why.empty() && !note.empty()));
  if (known) {
    check(note.empty() && info.output.utf8 == utf8);
  }
  if (described) {
    check_fit(info, term, env);
    check_by_name(term, info);
  }
  if (!known && assumed) {
    check_note(note, term, *assumed);
    check_built_in(info, *assumed);
  }

  const std::optional<dropfix::TerminalCodes> codes = dropfix::LoadTerminalCodes(null_fd(), env.term);
  if (env.term == nullptr || (unknown && !assumed)) {
    check(!codes);
  } else if (unknown) {
    check(codes && codes->assumption == note);
    check_assumed_codes(*codes, *assumed, info);
  } else if (codes) {
    check(codes->assumption.empty());
    check_known_codes(*codes, entry);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Values values;
  read(data, size, values);
  const Environment& env = values.environment;
  const bool utf8 = utf8_locale(env.lc_all, env.lc_ctype, env.lang);
  check(dosfiles::locale_is_utf8(env.lc_all, env.lc_ctype, env.lang) == utf8);
  check_colours(env);
  const std::string_view term = env.term != nullptr ? env.term : "";
  const TermInfo entry = entry_of(env.traits);
  check_fit(entry, term, env);
  check_by_name(term, entry);
  if (env.term == nullptr) {
    check(textwin::platform::family_of(static_cast<const char*>(nullptr)) == TerminalFamily::other);
  }
  check_lookup(env, utf8);
  return 0;
}
