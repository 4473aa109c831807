// The terminal back end end to end: termdemo runs in an 80 x 25
// pseudo-terminal and a real terminal emulator (libvterm, through the pty
// harness) shows what a person at that terminal would see: glyphs, colours,
// the cursor, the key codes that typed bytes become, and the terminal handed
// back on every way out.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pty/keys.h"
#include "tests/pty/pty_harness.h"
#include "tests/support/temp_directory.h"
#include "tests/support/test_names.h"
#include "tests/termdemo_session.h"

namespace {

using pty::Colour;
using pty::CursorShape;
using pty::Session;
using namespace textwin::platform::test;

// The screen's text as one line: rows right-trimmed and joined by a space,
// so that text the program broke into lines reads as it was meant.
std::string screen_words(const Session& s) {
  std::string words;
  for (int row = 0; row < s.rows(); ++row) {
    const std::string line = trimmed(s.row_text(row));
    if (line.empty()) {
      continue;
    }
    words += (words.empty() ? "" : " ") + line;
  }
  return words;
}

// --- Glyphs and attributes

// Code page 437 as the PC's character generator draws it, written out here
// on its own: 0x00 is a blank, 0x01-0x1F and 0x7F are pictures, 0xFF is a
// no-break space.
constexpr std::u32string_view kCodePage437 =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

static_assert(kCodePage437.size() == 256);

// The colour the terminal is asked for, by PC colour number: the PC counts
// blue, green, cyan, red; the terminal red, green, yellow, blue.
constexpr std::uint8_t kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Look {
  Colour fg, bg;
  bool bold, blink, reverse, underline;
};

// How attribute `attr` must look: 16 colours give the intensity bit as
// colours 8-15, 8 colours as bold; bit 7 is blink, never a bright background.
// Without colours (0) intensity is bold, a light background (green, cyan,
// brown, light grey) reverse and red or magenta underline.
Look expected_look(unsigned attr, int colours) {
  const bool blink = (attr & 0x80) != 0;
  if (colours == 0) {
    const unsigned bg = (attr >> 4) & 7;
    return {Colour{},          Colour{}, (attr & 8) != 0, blink, bg == 2 || bg == 3 || bg == 6 || bg == 7,
            bg == 4 || bg == 5};
  }
  const auto fg = static_cast<std::uint8_t>(kAnsiOf[attr & 7] + (colours == 16 && (attr & 8) ? 8 : 0));
  return {Colour::palette_index(fg),
          Colour::palette_index(kAnsiOf[(attr >> 4) & 7]),
          colours == 8 && (attr & 8) != 0,
          blink,
          false,
          false};
}

bool looks(const pty::Cell& c, const Look& want) {
  return c.fg == want.fg && c.bg == want.bg && c.bold == want.bold && c.blink == want.blink &&
         c.reverse == want.reverse && c.underline == want.underline;
}

std::string hex2(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

// Glyph g of the block of attribute attr on its page.
int glyph_row(int g) { return 2 + g / 16; }
int glyph_col(unsigned attr, int g) { return 20 * static_cast<int>(attr % 4) + 2 + g % 16; }

// The differences between the page of `page` and what it must show; empty
// when it shows exactly that.
std::string page_faults(const Session& s, int page, int colours) {
  std::string faults;
  for (unsigned attr = static_cast<unsigned>(page) * 4; attr < static_cast<unsigned>(page) * 4 + 4; ++attr) {
    const Look want = expected_look(attr, colours);
    for (int g = 0; g < 256; ++g) {
      const pty::Cell c = s.cell(glyph_row(g), glyph_col(attr, g));
      const char32_t glyph = kCodePage437[static_cast<std::size_t>(g)];
      // A blank may arrive as a space or as an erased cell.
      const bool glyph_ok = c.chars == std::u32string(1, glyph) || (glyph == U' ' && c.chars.empty());
      if (glyph_ok && looks(c, want)) {
        continue;
      }
      if (faults.size() > 2000) {
        return faults + "...";
      }
      faults += "attr " + hex4(attr) + " glyph " + hex4(static_cast<unsigned>(g)) + ": shows U+" +
                (c.chars.empty() ? std::string("none") : hex4(static_cast<unsigned>(c.chars[0]))) + " fg " +
                std::to_string(c.fg.index) + " bg " + std::to_string(c.bg.index) + (c.bold ? " bold" : "") +
                (c.blink ? " blink" : "") + (c.reverse ? " reverse" : "") +
                (c.underline ? " underline" : "") + "\n";
    }
  }
  return faults;
}

// The last cell a page changes: glyph 255 of its fourth block, in its look
// and with its glyph (without colours the look alone is that of a cell not
// drawn yet).
bool page_drawn(const Session& s, int page, int colours) {
  const auto attr = static_cast<unsigned>(page * 4 + 3);
  const Look want = expected_look(attr, colours);
  const pty::Cell c = s.cell(glyph_row(255), glyph_col(attr, 255));
  return s.row_text(0).starts_with("glyphs page " + std::to_string(page) + "/64") && looks(c, want) &&
         c.chars == std::u32string(1, kCodePage437[255]);
}

struct ColourCase {
  const char* term;
  int colours;
};

class TerminalAttributes : public testing::TestWithParam<ColourCase> {};

// Every glyph in every attribute, page by page; the cursor stays hidden.
TEST_P(TerminalAttributes, AllGlyphsInAllAttributes) {
  auto s = termdemo({"glyphs"}, GetParam().term);
  ASSERT_TRUE(s);
  const int colours = GetParam().colours;
  for (int page = 0; page < 64; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_TRUE(s->wait_until([&](const Session& t) { return page_drawn(t, page, colours); }, kTimeout))
        << s->screen_text();
    EXPECT_EQ(page_faults(*s, page, colours), "");
    EXPECT_FALSE(s->cursor().visible);
    ASSERT_TRUE(s->send(page < 63 ? " " : "\x1b"));
  }
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
}

INSTANTIATE_TEST_SUITE_P(ColoursOfTheTerminal, TerminalAttributes,
                         testing::Values(ColourCase{"xterm-256color", 16}, ColourCase{"xterm", 8},
                                         ColourCase{"linux", 8}),
                         [](const auto& param_info) {
                           return test_support::term_test_name(param_info.param.term);
                         });

// Terminals whose entries carry delays ($<2>, $<50>) and have no colours:
// every cell of a page is exactly what it must be, around the four blocks
// too, and no delay shows as text. Pages 0, 16, 31 and 35 have plain,
// underlined, bold and reverse, and blinking attributes.
TEST(TerminalWithDelays, ShowsTheFrameExactly) {
  for (const char* term : {"vt100", "vt220"}) {
    SCOPED_TRACE(term);
    auto s = termdemo({"glyphs"}, term);
    ASSERT_TRUE(s);
    for (int page = 0; page <= 35; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      ASSERT_TRUE(s->wait_until([&](const Session& t) { return page_drawn(t, page, 0); }, kTimeout))
          << s->screen_text();
      if (page == 0 || page == 16 || page == 31 || page == 35) {
        EXPECT_EQ(page_faults(*s, page, 0), "");
        EXPECT_EQ(trimmed(s->row_text(0)), "glyphs page " + std::to_string(page) + "/64: attributes " +
                                               hex2(page * 4) + "-" + hex2(page * 4 + 3) +
                                               "; a key: next page, Esc ends");
        for (int k = 0; k < 4; ++k) {
          EXPECT_EQ(s->row_text(1).substr(static_cast<std::size_t>(20 * k), 20),
                    "  attr " + hex2(page * 4 + k) + std::string(9, ' '));
        }
        for (int row = 18; row < 25; ++row) {
          EXPECT_EQ(trimmed(s->row_text(row)), "") << row;
        }
        EXPECT_FALSE(s->screen_contains("$<"));
      }
      ASSERT_TRUE(s->send(" "));
    }
    ASSERT_TRUE(s->send("\x1b"));
    ASSERT_TRUE(s->wait_exit(kTimeout));
    EXPECT_EQ(s->exit_code(), 0);
    EXPECT_EQ(s->output().find("$<"), std::string_view::npos);
  }
}

// --- The cursor

struct ShapeCase {
  const char* key;
  const char* label;
  bool visible;
  CursorShape shape;
  int console_cursor;  // the Linux console's CSI ? n c: 0 its own underline, 8 a block, 1 none
};

class TerminalCursor : public testing::TestWithParam<const char*> {};

// On the Linux console the shapes are its own cursor sequences. rxvt-unicode,
// kitty and mlterm have no Ss in their entries but take DECSCUSR as xterm
// does. On leaving, the terminal's own shape comes back (DECSCUSR 0, which
// the emulator shows as its default block).
TEST_P(TerminalCursor, SmallLargeAndHiddenAsUnderlineBlockAndInvisible) {
  const bool console = std::string(GetParam()) == "linux";
  auto s = termdemo({"cursor"}, GetParam());
  ASSERT_TRUE(s);
  const std::vector<ShapeCase> cases = {
      {"", "small", true, CursorShape::underline, 0},  {"2", "large", true, CursorShape::block, 8},
      {"3", "hidden", false, CursorShape::block, 1},   {"1", "small", true, CursorShape::underline, 0},
      {"3", "hidden", false, CursorShape::block, 1},   {"2", "large", true, CursorShape::block, 8},
      {"1", "small", true, CursorShape::underline, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("key '") + c.key + "' " + c.label);
    ASSERT_TRUE(s->send(c.key));
    const std::string label = std::string("cursor: ") + c.label;
    ASSERT_TRUE(s->wait_until(
        [&](const Session& t) {
          const bool shape = console ? t.keyboard_modes().linux_cursor == c.console_cursor
                                     : !c.visible || t.cursor().shape == c.shape;
          return trimmed(t.row_text(2)) == label && t.cursor().visible == c.visible && shape;
        },
        kTimeout))
        << s->screen_text() << "console cursor " << s->keyboard_modes().linux_cursor;
    if (c.visible) {
      EXPECT_EQ(s->cursor().row, 12);
      EXPECT_EQ(s->cursor().col, 40);
    }
  }
  ASSERT_TRUE(s->send("q"));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
  EXPECT_TRUE(s->cursor().visible);
  if (!console) {
    EXPECT_EQ(s->cursor().shape, CursorShape::block);
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalCursor,
                         testing::Values("xterm-256color", "linux", "rxvt-unicode-256color", "xterm-kitty",
                                         "mlterm"),
                         [](const auto& param_info) {
                           return test_support::term_test_name(param_info.param);
                         });

// --- Keys

TEST(TerminalCapsLock, LettersArriveInverted) {
  auto s = termdemo({"caps"}, "xterm-256color");
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("count: 0", kTimeout));
  const std::vector<std::pair<std::string, unsigned>> cases = {{"a", 0x1E41}, {"A", 0x1E61}, {"z", 0x2C5A},
                                                               {"Q", 0x1071}, {"1", 0x0231}, {".", 0x342E}};
  int count = 0;
  for (const auto& [typed, code] : cases) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(s->send(typed));
    EXPECT_EQ(key_after(*s, ++count), hex4(code));
  }
}

// The keys of the PC key table; each family says what bytes it sends for
// them, given the keyboard modes the program has set, or nothing where the
// family cannot send the key at all.
enum class Key {
  esc,
  backspace,
  ctrl_backspace,
  shift_tab,
  tab,
  ctrl_r,
  ctrl_t,
  ctrl_y,
  ctrl_u,
  ctrl_enter,
  ctrl_j,
  enter,
  full_stop,
  f10,
  home,
  up,
  left,
  right,
  end,
  down,
  ins,
  del,
  keypad_full_stop,
  ctrl_left,
  ctrl_right,
  ctrl_end,
  ctrl_home,
};

struct PcKey {
  Key key;
  const char* name;
  unsigned code;
};

const std::vector<PcKey> kPcKeys = {
    {Key::esc, "Esc", 0x011B},
    {Key::backspace, "Backspace", 0x0E08},
    {Key::ctrl_backspace, "Ctrl-Backspace", 0x0E7F},
    {Key::shift_tab, "Shift-Tab", 0x0F00},
    {Key::tab, "Tab", 0x0F09},
    {Key::ctrl_r, "Ctrl-R", 0x1312},
    {Key::ctrl_t, "Ctrl-T", 0x1414},
    {Key::ctrl_y, "Ctrl-Y", 0x1519},
    {Key::ctrl_u, "Ctrl-U", 0x1615},
    {Key::ctrl_enter, "Ctrl-Enter", 0x1C0A},
    {Key::ctrl_j, "Ctrl-J (line feed, Ctrl-Enter where nothing else tells it)", 0x1C0A},
    {Key::enter, "Enter", 0x1C0D},
    {Key::full_stop, "full stop", 0x342E},
    {Key::f10, "F10", 0x4400},
    {Key::home, "Home", 0x4700},
    {Key::up, "Up", 0x4800},
    {Key::left, "Left", 0x4B00},
    {Key::right, "Right", 0x4D00},
    {Key::end, "End", 0x4F00},
    {Key::down, "Down", 0x5000},
    {Key::ins, "Ins", 0x5200},
    {Key::del, "Del", 0x5300},
    {Key::keypad_full_stop, "keypad full stop", 0x532E},
    {Key::ctrl_left, "Ctrl-Left", 0x7300},
    {Key::ctrl_right, "Ctrl-Right", 0x7400},
    {Key::ctrl_end, "Ctrl-End", 0x7500},
    {Key::ctrl_home, "Ctrl-Home", 0x7700},
};

using KeyBytes = std::optional<std::string>;
using Family = std::function<KeyBytes(Key, const pty::KeyboardModes&)>;

// What every legacy terminal sends alike.
KeyBytes common_bytes(Key key) {
  namespace k = pty::keys;
  switch (key) {
    case Key::esc: return std::string(k::Esc);
    case Key::backspace: return std::string(k::Backspace);
    case Key::tab: return std::string(k::Tab);
    case Key::ctrl_r: return std::string(1, k::ctrl('r'));
    case Key::ctrl_t: return std::string(1, k::ctrl('t'));
    case Key::ctrl_y: return std::string(1, k::ctrl('y'));
    case Key::ctrl_u: return std::string(1, k::ctrl('u'));
    case Key::ctrl_j: return std::string(k::CtrlJ);
    case Key::enter: return std::string(k::Enter);
    case Key::full_stop: return std::string(k::FullStop);
    case Key::f10: return std::string(k::F10);
    case Key::ins: return std::string(k::Ins);
    case Key::del: return std::string(k::Del);
    default: return std::nullopt;
  }
}

// The arrows as DECCKM makes them, and the keypad full stop, which only
// application keypad mode tells from the main keyboard's.
KeyBytes mode_bytes(Key key, const pty::KeyboardModes& m) {
  namespace x = pty::keys::xterm;
  const bool app = m.application_cursor;
  switch (key) {
    case Key::up: return std::string(app ? x::AppUp : x::Up);
    case Key::down: return std::string(app ? x::AppDown : x::Down);
    case Key::left: return std::string(app ? x::AppLeft : x::Left);
    case Key::right: return std::string(app ? x::AppRight : x::Right);
    case Key::keypad_full_stop:
      return m.application_keypad ? KeyBytes(std::string(x::KeypadFullStop)) : std::nullopt;
    default: return std::nullopt;
  }
}

KeyBytes first_of(std::initializer_list<KeyBytes> choices) {
  for (const auto& c : choices) {
    if (c) {
      return c;
    }
  }
  return std::nullopt;
}

KeyBytes xterm_bytes(Key key, const pty::KeyboardModes& m) {
  namespace x = pty::keys::xterm;
  const bool app = m.application_cursor;
  switch (key) {
    case Key::ctrl_backspace: return std::string(x::CtrlBackspace);
    case Key::shift_tab: return std::string(x::ShiftTab);
    case Key::ctrl_enter:
      return m.modify_other_keys >= 1 ? KeyBytes(std::string(x::CtrlEnter)) : std::nullopt;
    case Key::home: return std::string(app ? x::AppHome : x::Home);
    case Key::end: return std::string(app ? x::AppEnd : x::End);
    case Key::ctrl_left: return std::string(x::CtrlLeft);
    case Key::ctrl_right: return std::string(x::CtrlRight);
    case Key::ctrl_home: return std::string(x::CtrlHome);
    case Key::ctrl_end: return std::string(x::CtrlEnd);
    // Its keypad sends the full stop as '.' with Num Lock on, like the main
    // keyboard; SS3 n is keypad Del, with Num Lock off.
    case Key::keypad_full_stop: return std::nullopt;
    default: return first_of({common_bytes(key), mode_bytes(key, m)});
  }
}

// tmux and screen: Home and End in the VT220 form whatever the cursor mode;
// the modified keys as the terminal outside sends them (xterm's forms), the
// keypad full stop as the Linux console sends it.
KeyBytes tmux_bytes(Key key, const pty::KeyboardModes& m) {
  namespace t = pty::keys::tmux;
  if (key == Key::home) {
    return std::string(t::Home);
  }
  if (key == Key::end) {
    return std::string(t::End);
  }
  if (key == Key::keypad_full_stop) {
    return mode_bytes(key, m);
  }
  return xterm_bytes(key, m);
}

KeyBytes linux_bytes(Key key, const pty::KeyboardModes& m) {
  namespace l = pty::keys::linux_console;
  switch (key) {
    case Key::shift_tab: return std::string(l::ShiftTab);
    case Key::home: return std::string(l::Home);
    case Key::end: return std::string(l::End);
    // Ctrl-Enter, Ctrl-Backspace and the Ctrl-navigation keys send the
    // plain keys' bytes; only the console's shift state, which a pty lacks,
    // tells them apart.
    default: return first_of({common_bytes(key), mode_bytes(key, m)});
  }
}

KeyBytes rxvt_bytes(Key key, const pty::KeyboardModes& m) {
  namespace r = pty::keys::rxvt;
  switch (key) {
    case Key::ctrl_backspace: return std::string(r::CtrlBackspace);
    case Key::shift_tab: return std::string(r::ShiftTab);
    case Key::home: return std::string(r::Home);
    case Key::end: return std::string(r::End);
    case Key::ctrl_left: return std::string(r::CtrlLeft);
    case Key::ctrl_right: return std::string(r::CtrlRight);
    case Key::ctrl_home: return std::string(r::CtrlHome);
    case Key::ctrl_end: return std::string(r::CtrlEnd);
    // Its keypad sends the full stop as '.' with Num Lock on, like the main
    // keyboard; SS3 n is keypad Del, with Num Lock off.
    case Key::keypad_full_stop: return std::nullopt;
    // rxvt has no modifyOtherKeys: its Ctrl-Enter is Enter's CR.
    default: return first_of({common_bytes(key), mode_bytes(key, m)});
  }
}

// The kitty protocol with flag 1: Esc, Ctrl with a key and the keypad as
// CSI u; everything else as xterm sends it.
KeyBytes kitty_bytes(Key key, const pty::KeyboardModes& m) {
  namespace k = pty::keys::kitty;
  if (m.kitty_flags() != 1) {
    return std::nullopt;
  }
  switch (key) {
    case Key::esc: return std::string(k::Esc);
    case Key::ctrl_backspace: return std::string(k::CtrlBackspace);
    case Key::shift_tab: return std::string(k::ShiftTab);
    case Key::ctrl_enter: return std::string(k::CtrlEnter);
    case Key::ctrl_r: return k::ctrl('r');
    case Key::ctrl_t: return k::ctrl('t');
    case Key::ctrl_y: return k::ctrl('y');
    case Key::ctrl_u: return k::ctrl('u');
    case Key::ctrl_j: return std::nullopt;  // CSI 106;5u: Ctrl-J, not a PC key
    case Key::keypad_full_stop: return std::string(k::KeypadFullStop);
    default: return xterm_bytes(key, m);
  }
}

struct FamilyCase {
  const char* label;
  const char* term;
  bool kitty;
  Family bytes;
  // TERM names a terminal that this machine's terminfo does not know (over
  // ssh from one whose entry the server lacks): TERMINFO and TERMINFO_DIRS
  // point at a directory without it, and the keys decode as the family's.
  bool unknown = false;
};

class TerminalKeys : public testing::TestWithParam<FamilyCase> {};

// Every key of the table that the family can send arrives with exactly its
// code; the keys it cannot send are listed in the test's output.
TEST_P(TerminalKeys, EveryKeyArrivesWithItsCode) {
  pty::Options options;
  options.kitty_keyboard = GetParam().kitty;
  const test_support::TempDirectory no_entries("terminal-e2e-terminfo");
  if (GetParam().unknown) {
    options.env = {{"TERMINFO", no_entries.path().string()}, {"TERMINFO_DIRS", no_entries.path().string()}};
  }
  auto s = keys_mode(GetParam().term, options);
  ASSERT_TRUE(s);
  if (GetParam().kitty) {
    ASSERT_TRUE(
        s->wait_until([](const Session& t) { return t.keyboard_modes().kitty_flags() == 1; }, kTimeout));
  }
  const pty::KeyboardModes modes = s->keyboard_modes();
  int count = 0;
  std::string not_sent;
  for (const auto& key : kPcKeys) {
    const KeyBytes bytes = GetParam().bytes(key.key, modes);
    if (!bytes) {
      not_sent += std::string(" ") + key.name + ";";
      continue;
    }
    SCOPED_TRACE(key.name);
    ASSERT_TRUE(s->send(*bytes));
    const auto code = key_after(*s, ++count);
    ASSERT_TRUE(code) << s->screen_text();
    EXPECT_EQ(*code, hex4(key.code));
  }
  if (!not_sent.empty()) {
    std::printf("%s cannot send:%s\n", GetParam().label, not_sent.c_str());
  }
  // Esc twice ends keys mode.
  const std::string esc = GetParam().bytes(Key::esc, modes).value();
  ASSERT_TRUE(s->send(esc));
  ASSERT_TRUE(key_after(*s, ++count));
  ASSERT_TRUE(s->send(esc));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Families, TerminalKeys,
    testing::Values(FamilyCase{"xterm", "xterm-256color", false, xterm_bytes},
                    FamilyCase{"tmux", "tmux-256color", false, tmux_bytes},
                    FamilyCase{"screen", "screen", false, tmux_bytes},
                    FamilyCase{"linux", "linux", false, linux_bytes},
                    FamilyCase{"rxvt", "rxvt-unicode", false, rxvt_bytes},
                    FamilyCase{"kitty", "xterm-256color", true, kitty_bytes},
                    // Names that no terminfo has (ncurses searches its own
                    // directories whatever TERMINFO_DIRS says, so an installed
                    // entry cannot be hidden) but that say their family.
                    FamilyCase{"unknown_xterm", "xterm-remote", false, xterm_bytes, true},
                    FamilyCase{"unknown_tmux", "tmux-remote", false, tmux_bytes, true},
                    FamilyCase{"unknown_rxvt", "rxvt-remote", false, rxvt_bytes, true},
                    FamilyCase{"unknown_kitty", "kitty-remote", true, kitty_bytes, true}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// Keys whose meaning depends on the terminal's settings or its family,
// typed one after the other in keys mode.
struct TypedKey {
  std::string bytes;
  unsigned code;
};

struct KeysCase {
  const char* label;
  const char* term;
  char erase;  // the pty's erase character; 0 leaves ^?
  std::vector<TypedKey> keys;
};

class TerminalKeysBySetting : public testing::TestWithParam<KeysCase> {};

TEST_P(TerminalKeysBySetting, ArriveAsThePcKeys) {
  pty::Options options;
  options.erase = GetParam().erase;
  auto s = keys_mode(GetParam().term, options);
  ASSERT_TRUE(s);
  int count = 0;
  for (const TypedKey& key : GetParam().keys) {
    SCOPED_TRACE(testing::PrintToString(key.bytes));
    ASSERT_TRUE(s->send(key.bytes));
    EXPECT_EQ(key_after(*s, ++count), hex4(key.code)) << s->screen_text();
  }
  EXPECT_TRUE(s->running());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TerminalKeysBySetting,
    testing::Values(
        // vt100's entry says Backspace is ^H; the keyboard sends the erase
        // character, ^? by default.
        KeysCase{"vt100_backspace", "vt100", 0, {{"\x7f", 0x0E08}, {"\x08", 0x0E7F}, {"\x08", 0x0E7F}}},
        KeysCase{"erase_ctrl_h", "xterm-256color", '\x08', {{"\x08", 0x0E08}, {"\x7f", 0x0E7F}}},
        // Ctrl-\ is a key, not the quit character.
        KeysCase{"ctrl_backslash", "xterm-256color", 0, {{"\x1c", 0x2B1C}, {"a", 0x1E61}}},
        // The application keypad: the keys with Num Lock off, as zutty and
        // Eterm (xterm's family), rxvt, mlterm and st send them (mlterm's kb2
        // is \EOr, xterm's \EOu); with Num Lock on they all send digits.
        KeysCase{"xterm_keypad",
                 "xterm-256color",
                 0,
                 {{"\x1bOx", 0x4800}, {"\x1bOu", 0x4C00}, {"\x1bOr", 0x5000}, {"\x1bOn", 0x5300}}},
        KeysCase{"rxvt_keypad",
                 "rxvt-unicode-256color",
                 0,
                 {{"\x1bOw", 0x4700},
                  {"\x1bOx", 0x4800},
                  {"\x1bOy", 0x4900},
                  {"\x1bOt", 0x4B00},
                  {"\x1bOu", 0x4C00},
                  {"\x1bOv", 0x4D00},
                  {"\x1bOq", 0x4F00},
                  {"\x1bOr", 0x5000},
                  {"\x1bOs", 0x5100},
                  {"\x1bOp", 0x5200},
                  {"\x1bOn", 0x5300},
                  {"8", 0x0938}}},
        KeysCase{"mlterm_keypad", "mlterm", 0, {{"\x1bOr", 0x5000}, {"\x1bOx", 0x4800}, {"\x1bOn", 0x5300}}},
        KeysCase{"st_keypad", "st-256color", 0, {{"\x1bOw", 0x4700}, {"\x1bOs", 0x5100}}},
        // xterm with meta sends escape (switched on below): Alt-a.
        KeysCase{"xterm_alt",
                 "xterm-256color",
                 0,
                 {{"\x1b"
                   "a",
                   0x1E00},
                  {"\xc3\xa1", 0x00A0}}}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// keys mode names a character of code page 437 by its glyph.
TEST(TerminalKeyLabel, ShowsTheCodePage437Character) {
  auto s = keys_mode("xterm-256color");
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->send("\xc3\xa9"));
  ASSERT_TRUE(key_after(*s, 1));
  EXPECT_EQ(trimmed(s->row_text(2)), "last: 0x0082 'é'");
  ASSERT_TRUE(s->send("\xe2\x96\x91"));
  ASSERT_TRUE(key_after(*s, 2));
  EXPECT_EQ(trimmed(s->row_text(2)), "last: 0x00B0 '░'");
}

// Alt-a arrives as ESC a only where xterm's "meta sends escape" is on: the
// program switches it on in xterm and its kin, and nowhere else.
TEST(TerminalAlt, MetaSendsEscapeInXtermOnly) {
  for (const auto& [term, wanted] :
       {std::pair{"xterm-256color", true}, std::pair{"xterm", true}, std::pair{"tmux-256color", false},
        std::pair{"linux", false}, std::pair{"rxvt-unicode", false}, std::pair{"xterm-kitty", false}}) {
    SCOPED_TRACE(term);
    auto s = keys_mode(term);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->keyboard_modes().meta_sends_escape, wanted);
  }
}

// Ctrl-L is the back end's: it draws the screen again and never arrives as
// a key, typed or sent in the kitty protocol's form.
TEST(TerminalRepaint, CtrlLIsNoKey) {
  for (const bool kitty : {false, true}) {
    SCOPED_TRACE(kitty ? "kitty protocol" : "legacy");
    pty::Options options;
    options.kitty_keyboard = kitty;
    auto s = keys_mode("xterm-256color", options);
    ASSERT_TRUE(s);
    if (kitty) {
      ASSERT_TRUE(
          s->wait_until([](const Session& t) { return t.keyboard_modes().kitty_flags() == 1; }, kTimeout));
    }
    ASSERT_TRUE(s->send(kitty ? "\x1b[108;5u" : "\x0c"));
    ASSERT_TRUE(s->send("a"));
    EXPECT_EQ(key_after(*s, 1), hex4(0x1E61));
    EXPECT_NE(s->screen_text().find("count: 1"), std::string::npos) << s->screen_text();
  }
}

// Who the terminal is (DA2) is asked only where the answer can change
// anything: PuTTY's, under an xterm name. st complains of the query.
TEST(TerminalQueries, WhoItIsIsAskedOnlyOfAnXtermName) {
  for (const auto& [term, asked] :
       {std::pair{"xterm-256color", true}, std::pair{"xterm", true}, std::pair{"st-256color", false},
        std::pair{"xterm-kitty", false}, std::pair{"tmux-256color", false}, std::pair{"putty", false},
        std::pair{"rxvt-unicode", false}}) {
    SCOPED_TRACE(term);
    auto s = keys_mode(term);
    ASSERT_TRUE(s);
    const std::string out(s->output());
    EXPECT_NE(out.find("\x1b[c"), std::string::npos) << "DA1 always";
    EXPECT_EQ(out.find("\x1b[>c") != std::string::npos, asked);
  }
}

// A TERM that terminfo does not know but whose name says its family: drawn
// with the family's built-in description, and once the terminal is given
// back one line on standard error says so. One that says nothing is
// refused, as without the fallback.
TEST(TerminalUnknown, AFamilyByItsNameIsAssumedAndSaidAfterTheEnd) {
  const test_support::TempDirectory no_entries("terminal-e2e-terminfo");
  pty::Options options;
  options.env = {{"TERMINFO", no_entries.path().string()}, {"TERMINFO_DIRS", no_entries.path().string()}};
  auto s = keys_mode("foot-remote", options);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->alt_screen());
  ASSERT_TRUE(s->send("\x1b\x1b"));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
  EXPECT_FALSE(s->alt_screen());
  const std::string out(s->output());
  EXPECT_TRUE(
      out.ends_with("termdemo: TERM=foot-remote is not known to this machine's terminfo: drawn as an "
                    "xterm-like terminal with 16 colours; Debian's package foot-terminfo has its exact "
                    "entry\r\n"))
      << out.substr(out.size() > 300 ? out.size() - 300 : 0);

  options.term = "foo";
  s = termdemo({"keys"}, "foo", options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 2);
  EXPECT_EQ(std::string(s->output()), "termdemo: TERM=foo is not known to terminfo\r\n");
}

// --- Input beyond keys

// Pasted text arrives as its characters, as typed but untouched by Caps
// Lock; its line ends and tabs never arrive. Keys after it are typed again.
TEST(TerminalPaste, TextArrivesAsTextUntouchedByCapsLock) {
  auto s = termdemo({"caps"}, "xterm-256color");
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("count: 0", kTimeout));
  ASSERT_TRUE(s->keyboard_modes().bracketed_paste);
  ASSERT_TRUE(s->paste("aB\r\n\tz"));
  EXPECT_EQ(key_after(*s, 3), hex4(0x2C7A));
  // The keys before the last, newest first, from row 6.
  EXPECT_NE(s->row_text(6).find("0x3042"), std::string::npos) << s->screen_text();
  EXPECT_NE(s->row_text(7).find("0x1E61"), std::string::npos) << s->screen_text();
  ASSERT_TRUE(s->send("a\r"));
  EXPECT_EQ(key_after(*s, 5), hex4(0x1C0D));
  EXPECT_NE(s->row_text(6).find("0x1E41"), std::string::npos) << "typed: inverted\n" << s->screen_text();
}

// Mouse reporting is on in its SGR form, so that a click is no key and the
// wheel is no Ctrl-Y or arrow key of the terminal's making: the wheel moves
// as Up and Down, nothing else arrives. A terminal without the SGR form
// (GNU screen 4) sends the first form, read the same way.
TEST(TerminalMouse, OnlyTheWheelArrivesAsUpAndDown) {
  for (const char* term : {"xterm-256color", "screen"}) {
    SCOPED_TRACE(term);
    auto s = keys_mode(term);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->keyboard_modes().mouse_reporting);
    ASSERT_TRUE(s->keyboard_modes().mouse_sgr);
    const bool sgr = std::string_view(term) != "screen";
    ASSERT_TRUE(s->send(sgr ? "\x1b[<0;10;10M\x1b[<32;11;10M\x1b[<0;11;10m\x1b[<64;10;10M"
                            : "\x1b[M !!\x1b[M#!!\x1b[M`!!"));
    EXPECT_EQ(key_after(*s, 1), hex4(0x4800));
    ASSERT_TRUE(s->send(sgr ? "\x1b[<65;10;10M" : "\x1b[Ma!!"));
    EXPECT_EQ(key_after(*s, 2), hex4(0x5000));
  }
}

// In a locale that is not UTF-8 the terminal sends that locale's bytes; the
// C library converts them (é is 0xE9 in ISO 8859-1) to code page 437. The
// locale is the one the fixture test_locales makes for the suite.
TEST(TerminalLocale, ALatin1TerminalTypesItsAccentedLetters) {
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(TEST_LOCALES) / "en_US.ISO-8859-1"))
      << "the fixture test_locales makes it (ctest runs it first)";
  pty::Options options;
  options.locale = "en_US.ISO-8859-1";
  options.env.emplace_back("LOCPATH", TEST_LOCALES);
  auto s = keys_mode("xterm-256color", options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->send("\xe9"));
  EXPECT_EQ(key_after(*s, 1), hex4(0x0082));
  ASSERT_TRUE(s->send("\xa4z"));  // ¤ is not in the code page
  EXPECT_EQ(key_after(*s, 2), hex4(0x2C7A));
}

// modifyOtherKeys goes only to a terminal that takes it, and only once the
// answer to the kitty query has shown that the kitty protocol is not there:
// kitty and st complain of the request on their own standard error.
TEST(TerminalKeyModes, ModifyOtherKeysOnlyWhereItIsTaken) {
  struct Case {
    const char* term;
    bool kitty;
    bool sent;
  };
  for (const Case& c : {Case{"xterm-256color", false, true}, Case{"tmux-256color", false, true},
                        Case{"xterm-256color", true, false}, Case{"xterm-kitty", true, false},
                        Case{"st-256color", false, false}, Case{"linux", false, false}}) {
    SCOPED_TRACE(std::string(c.term) + (c.kitty ? " with the kitty protocol" : ""));
    pty::Options options;
    options.kitty_keyboard = c.kitty;
    auto s = keys_mode(c.term, options);
    ASSERT_TRUE(s);
    // The answers come before the key: by its frame the modes are decided.
    ASSERT_TRUE(s->send("a"));
    ASSERT_TRUE(key_after(*s, 1));
    EXPECT_EQ(s->keyboard_modes().modify_other_keys, c.sent ? 1 : 0);
    EXPECT_EQ(s->keyboard_modes().kitty_flags(), c.kitty ? 1u : 0u);
    ASSERT_TRUE(s->signal(SIGTERM));
    ASSERT_TRUE(s->wait_exit(kTimeout));
    EXPECT_EQ(s->output().find("\x1b[>4") != std::string_view::npos, c.sent);
    EXPECT_EQ(s->keyboard_modes().modify_other_keys, 0);
  }
}

// --- Giving the terminal back

struct EndCase {
  const char* label;
  std::vector<std::string> args;
  // Makes the program end; the signal that must end it, 0 for exit 0.
  std::function<void(Session&)> end;
  int signal;
};

class TerminalRestore : public testing::TestWithParam<EndCase> {};

// Settings, screen, cursor and key modes come back as they were found,
// whichever way the program ends; the kitty protocol is on so that its
// stack is pushed and must be popped.
TEST_P(TerminalRestore, TerminalComesBackAsItWasFound) {
  pty::Options options;
  options.kitty_keyboard = true;
  auto s = termdemo(GetParam().args, "xterm-256color", options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_until(
      [](const Session& t) {
        return t.alt_screen() && t.keyboard_modes().kitty_flags() == 1 && !trimmed(t.row_text(0)).empty();
      },
      kTimeout))
      << s->screen_text();
  const pty::KeyboardModes running = s->keyboard_modes();
  EXPECT_EQ(running.modify_other_keys, 0) << "kitty's protocol is on: kitty does not take modifyOtherKeys";
  EXPECT_TRUE(running.meta_sends_escape);
  EXPECT_TRUE(running.bracketed_paste);
  EXPECT_TRUE(running.mouse_reporting);
  EXPECT_TRUE(running.mouse_sgr);
  EXPECT_NE(s->stty_now(), s->stty_at_start());
  GetParam().end(*s);
  ASSERT_TRUE(s->wait_exit(kTimeout));
  if (GetParam().signal == 0) {
    EXPECT_EQ(s->exit_code(), 0);
  } else {
    EXPECT_EQ(s->exit_signal(), GetParam().signal);
  }
  EXPECT_EQ(s->stty_now(), s->stty_at_start());
  EXPECT_FALSE(s->alt_screen());
  EXPECT_EQ(s->screen_text(), std::string(25, '\n'));  // the main screen, as blank as it was
  EXPECT_TRUE(s->cursor().visible);
  EXPECT_EQ(s->cursor().row, 0);
  EXPECT_EQ(s->cursor().col, 0);
  const std::size_t written = s->bytes_written();
  EXPECT_EQ(s->cursor().shape, CursorShape::block)
      << "the last bytes: "
      << testing::PrintToString(std::string(s->output(written > 200 ? written - 200 : 0)));
  const pty::KeyboardModes after = s->keyboard_modes();
  EXPECT_TRUE(after.kitty_main.empty());
  EXPECT_TRUE(after.kitty_alternate.empty());
  EXPECT_EQ(after.modify_other_keys, 0);
  EXPECT_FALSE(after.meta_sends_escape);
  EXPECT_FALSE(after.application_cursor);
  EXPECT_FALSE(after.application_keypad);
  EXPECT_FALSE(after.bracketed_paste);
  EXPECT_FALSE(after.mouse_reporting);
  EXPECT_FALSE(after.mouse_sgr);
}

void send_bytes(Session& s, std::string_view bytes) { ASSERT_TRUE(s.send(bytes)); }

INSTANTIATE_TEST_SUITE_P(
    WaysOut, TerminalRestore,
    testing::Values(
        EndCase{"normal_end", {"keys"}, [](Session& s) { send_bytes(s, "\x1b[27u\x1b[27u"); }, 0},
        EndCase{"ctrl_c", {"keys"}, [](Session& s) { send_bytes(s, "\x03"); }, SIGINT},
        // The kitty protocol takes Ctrl-C from the terminal driver: the back
        // end breaks as the driver would.
        EndCase{"kitty_ctrl_c", {"keys"}, [](Session& s) { send_bytes(s, "\x1b[99;5u"); }, SIGINT},
        EndCase{"sigterm", {"keys"}, [](Session& s) { ASSERT_TRUE(s.signal(SIGTERM)); }, SIGTERM},
        EndCase{"sighup", {"keys"}, [](Session& s) { ASSERT_TRUE(s.signal(SIGHUP)); }, SIGHUP},
        EndCase{"crash_abort", {"crash", "abort"}, [](Session& s) { send_bytes(s, "x"); }, SIGABRT},
        EndCase{"crash_segv", {"crash", "segv"}, [](Session& s) { send_bytes(s, "x"); }, SIGSEGV}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// The Linux console has no alternate screen; its keypad mode, its cursor
// and the settings come back.
TEST(TerminalRestoreOnTheConsole, KeypadCursorAndSettingsComeBack) {
  for (const int end_signal : {0, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(end_signal);
    auto s = termdemo({"keys"}, "linux");
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->wait_until(
        [](const Session& t) {
          return t.keyboard_modes().application_keypad && trimmed(t.row_text(3)) == "count: 0";
        },
        kTimeout))
        << s->screen_text();
    if (end_signal == 0) {
      ASSERT_TRUE(s->send(pty::keys::linux_console::Esc));
      ASSERT_TRUE(key_after(*s, 1));
      ASSERT_TRUE(s->send(pty::keys::linux_console::Esc));
    } else {
      ASSERT_TRUE(s->signal(end_signal));
    }
    ASSERT_TRUE(s->wait_exit(kTimeout));
    if (end_signal == 0) {
      EXPECT_EQ(s->exit_code(), 0);
    } else {
      EXPECT_EQ(s->exit_signal(), end_signal);
    }
    EXPECT_EQ(s->stty_now(), s->stty_at_start());
    EXPECT_TRUE(s->cursor().visible);
    EXPECT_FALSE(s->keyboard_modes().application_keypad);
    EXPECT_FALSE(s->keyboard_modes().application_cursor);
    EXPECT_EQ(s->output(0).find("\x1b[?2004"), std::string_view::npos) << "no bracketed paste on the console";
    EXPECT_EQ(s->output(0).find("\x1b[?1000"), std::string_view::npos) << "its mouse is gpm's";
    // The console's own cursor (cnorm's CSI ? 0 c), or never touched.
    EXPECT_LE(s->keyboard_modes().linux_cursor, 0);
  }
}

// A terminal without an alternate screen keeps what was drawn on it: every
// way out leaves it cleared in the terminal's own colours, cursor home, so
// that the shell's prompt does not land on the program's last screen.
struct BareScreenCase {
  const char* label;
  const char* term;
  bool alternate_screen;
};

class TerminalWithoutAlternateScreen : public testing::TestWithParam<BareScreenCase> {};

TEST_P(TerminalWithoutAlternateScreen, EveryWayOutLeavesItCleared) {
  struct Way {
    const char* label;
    std::vector<std::string> args;
    std::function<void(Session&)> end;
  };
  const std::vector<Way> ways = {
      {"normal end",
       {"keys"},
       [](Session& t) {
         ASSERT_TRUE(t.send("\x1b"));
         ASSERT_TRUE(key_after(t, 2));
         ASSERT_TRUE(t.send("\x1b"));
       }},
      {"Ctrl-C", {"keys"}, [](Session& t) { ASSERT_TRUE(t.send("\x03")); }},
      {"SIGTERM", {"keys"}, [](Session& t) { ASSERT_TRUE(t.signal(SIGTERM)); }},
      {"SIGHUP", {"keys"}, [](Session& t) { ASSERT_TRUE(t.signal(SIGHUP)); }},
      {"crash", {"crash", "abort"}, [](Session& t) { ASSERT_TRUE(t.send("x")); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.label);
    pty::Options options;
    options.alternate_screen = GetParam().alternate_screen;
    auto s = termdemo(way.args, GetParam().term, options);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->wait_until([](const Session& t) { return !trimmed(t.row_text(0)).empty(); }, kTimeout));
    if (way.args[0] == "keys") {
      ASSERT_TRUE(s->send("z"));
      ASSERT_TRUE(key_after(*s, 1));
    }
    way.end(*s);
    ASSERT_TRUE(s->wait_exit(kTimeout));
    EXPECT_EQ(s->screen_text(), std::string(25, '\n'));
    EXPECT_EQ(s->cursor().row, 0);
    EXPECT_EQ(s->cursor().col, 0);
    EXPECT_EQ(s->cell(12, 40).bg, Colour{});
    EXPECT_EQ(s->stty_now(), s->stty_at_start());
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalWithoutAlternateScreen,
                         testing::Values(BareScreenCase{"linux", "linux", true},
                                         BareScreenCase{"vt100", "vt100", true},
                                         BareScreenCase{"screen_altscreen_off", "screen", false}),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

// --- Size

// Keys mode's screen as it must show in a view: the canvas cell (row, col)
// at terminal cell (row + down, col + across), for the canvas cells that
// the terminal has room for.
struct SizeCase {
  int rows, cols;
  int down, across;  // where the canvas's top-left cell lands (negative: cut off)
};

bool shows_keys_screen(const Session& t, const SizeCase& size, int count) {
  if (t.rows() != size.rows || t.cols() != size.cols) {
    return false;
  }
  const auto canvas_row = [&](int row) {
    const int at = row + size.down;
    if (at < 0 || at >= size.rows) {
      return std::string();
    }
    return trimmed(t.row_text(at).substr(static_cast<std::size_t>(std::max(size.across, 0))));
  };
  const std::string title = "termdemo keys: Esc twice ends";
  const std::string counted = "count: " + std::to_string(count);
  const int width = std::min(size.cols, 80);
  const int across = std::max(size.across, 0);
  const int last_row = std::min(size.rows, 25 + size.down) - 1;
  const bool bottom_cut = t.cell(last_row, across).chars == U"▼";
  const bool right_cut = t.cell(last_row, across + width - 1).chars == U"►";
  return canvas_row(0) == title.substr(0, static_cast<std::size_t>(width)) &&
         canvas_row(3) == counted.substr(0, static_cast<std::size_t>(width)) &&
         bottom_cut == (size.rows < 25) && right_cut == (size.cols < 80) && t.cursor().visible &&
         t.cursor().row == 2 + size.down && t.cursor().col == across;
}

// Smaller in either direction: the part of the screen that holds the cursor
// (keys mode keeps it in row 2, column 0), each cut edge marked in reverse
// video (the bottom by ▼ in the bottom-left corner, the right by ► in the
// bottom-right one; here only those can be cut). Larger: the screen centred, the margins blank in the
// terminal's own colours. Keys arrive at every size, and after every resize.
TEST(TerminalSize, EverySizeShowsTheScreenOrThePartWithTheCursor) {
  auto s = keys_mode("xterm-256color");
  ASSERT_TRUE(s);
  int count = 0;
  for (const SizeCase size : {SizeCase{24, 80, 0, 0}, SizeCase{25, 79, 0, 0}, SizeCase{10, 40, 0, 0},
                              SizeCase{5, 20, 0, 0}, SizeCase{30, 100, 2, 10}, SizeCase{43, 132, 9, 26},
                              SizeCase{20, 132, 0, 26}, SizeCase{25, 80, 0, 0}}) {
    SCOPED_TRACE(std::to_string(size.cols) + " x " + std::to_string(size.rows));
    ASSERT_TRUE(s->resize(size.rows, size.cols));
    ASSERT_TRUE(s->wait_until([&](const Session& t) { return shows_keys_screen(t, size, count); }, kTimeout))
        << s->screen_text();
    const pty::Cell bottom_left = s->cell(size.rows - 1, size.across);
    const pty::Cell bottom_right = s->cell(size.rows - 1, size.across + std::min(size.cols, 80) - 1);
    for (const pty::Cell& mark : {bottom_left, bottom_right}) {
      if (mark.chars == U"▼" || mark.chars == U"►") {
        EXPECT_TRUE(mark.reverse);
        EXPECT_EQ(mark.fg, Colour{});
        EXPECT_EQ(mark.bg, Colour{});
      }
    }
    EXPECT_FALSE(s->screen_contains("▲"));
    EXPECT_FALSE(s->screen_contains("◄"));
    if (size.down > 0) {
      EXPECT_EQ(trimmed(s->row_text(size.down - 1)), "");
      EXPECT_EQ(trimmed(s->row_text(size.down + 25)), "");
    }
    if (size.across > 0) {
      EXPECT_EQ(s->row_text(size.down).substr(0, static_cast<std::size_t>(size.across)),
                std::string(static_cast<std::size_t>(size.across), ' '));
      EXPECT_EQ(s->cell(size.down, size.across - 1).bg, Colour{});
      EXPECT_EQ(s->cell(size.down, size.across + 80).bg, Colour{});
    }
    ASSERT_TRUE(s->send("y"));
    ++count;
    ASSERT_TRUE(s->wait_until([&](const Session& t) { return shows_keys_screen(t, size, count); }, kTimeout))
        << s->screen_text();
    EXPECT_TRUE(s->row_text(2 + size.down).find("last: 0x1579") != std::string::npos) << s->screen_text();
  }
}

// Below the smallest useful size (20 x 5) a one-line notice, the longest
// wording that fits, stands in for the screen, the cursor hidden; enlarged
// again, the screen is back as it was. Esc arrives from the notice (keys
// mode ends on two). That other keys are dropped there is SKIMCFG's test.
TEST(TerminalSize, BelowTheSmallestSizeANoticeThatEscGetsThrough) {
  auto s = keys_mode("xterm-256color");
  ASSERT_TRUE(s);
  struct NoticeCase {
    int rows, cols;
    const char* notice;
  };
  for (const NoticeCase& c :
       {NoticeCase{4, 80, "Enlarge to 20 x 5 (now 80 x 4). Esc, F10, Ctrl-C work."},
        NoticeCase{3, 200,
                   "Please enlarge the terminal to 20 x 5 or more (now 200 x 3). Esc, F10 and Ctrl-C work as "
                   "before."},
        NoticeCase{25, 19, "Enlarge to 20x5"}, NoticeCase{1, 1, "E"}}) {
    SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
    ASSERT_TRUE(s->resize(c.rows, c.cols));
    ASSERT_TRUE(s->wait_until([&](const Session& t) { return screen_words(t) == c.notice; }, kTimeout))
        << s->screen_text();
    EXPECT_FALSE(s->cursor().visible);
    ASSERT_TRUE(s->resize(25, 80));
    ASSERT_TRUE(s->wait_until(
        [&](const Session& t) {
          return t.screen_contains("termdemo keys") && trimmed(t.row_text(3)) == "count: 0";
        },
        kTimeout))
        << s->screen_text();
    EXPECT_FALSE(s->screen_contains("nlarge"));
  }
  ASSERT_TRUE(s->resize(1, 1));
  ASSERT_TRUE(s->wait_until([&](const Session& t) { return screen_words(t) == "E"; }, kTimeout));
  ASSERT_TRUE(s->send("\x1b"));
  ASSERT_TRUE(s->send("\x1b"));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
}

TEST(TerminalBell, RingsOnce) {
  auto s = termdemo({"bell"}, "xterm-256color");
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_until([](const Session& t) { return t.bells() == 1 && t.screen_contains("bell rung"); },
                            kTimeout));
  ASSERT_TRUE(s->send("x"));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->bells(), 1);
}

}  // namespace
