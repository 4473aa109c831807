// The harness reports exactly what a program did to its terminal: each test
// runs /bin/sh or pty_probe inside the pty and compares the screen, the
// modes and the process's end with what was written.
#include "tests/pty/pty_harness.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/pty/emulator.h"
#include "tests/pty/linux_osc_filter.h"
#include "tests/pty/sequence_tracker.h"
#include "tests/support/temp_directory.h"

namespace pty {
namespace {

// Puts argv into the options, replacing any set there, and starts the session. A failed start is
// reported with its reason through EXPECT_NE, since ASSERT_NE needs a function that returns void;
// the caller then gets the null pointer.
std::unique_ptr<Session> run(std::vector<std::string> argv, Options options = {}) {
  options.argv = std::move(argv);
  std::string error;
  auto session = Session::start(options, &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

// The script travels as a single argument, so only sh itself interprets its quotes and
// backslashes.
std::unique_ptr<Session> shell(const std::string& script, Options options = {}) {
  return run({"/bin/sh", "-c", script}, std::move(options));
}

std::unique_ptr<Session> probe(const std::string& mode, Options options = {}) {
  return run({PTY_PROBE, mode}, std::move(options));
}

// The rows from `first` on, right-trimmed and joined: text that wrapped.
std::string joined_rows(const Session& s, int first = 0) {
  std::string text;
  for (int row = first; row < s.rows(); ++row) {
    std::string line = s.row_text(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased. Spaces that fall at a wrap are lost too, so this suits only text without them.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
  }
  return text;
}

// Same form as pty_probe's own hex output, two lower-case digits a byte, so the two can be
// compared as text and by length.
std::string hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// --- Cells

struct AttributeCase {
  // The parameters alone; the test adds the introducer, a leading reset and the final m.
  const char* sgr;
  Colour fg, bg;
  bool bold, blink, reverse;
};

TEST(PtyHarnessScreen, ReportsColoursAndAttributesAsTheProgramAskedForThem) {
  const Colour none{};
  const auto p = Colour::palette_index;
  const std::vector<AttributeCase> cases = {
      {"0", none, none, false, false, false},
      {"31", p(1), none, false, false, false},
      {"1;31", p(1), none, true, false, false},  // 8 colours with bold: index stays 1
      {"91", p(9), none, false, false, false},   // 16 colours: index 9, no bold
      {"30;47", p(0), p(7), false, false, false},
      {"44", none, p(4), false, false, false},
      {"104", none, p(12), false, false, false},
      {"5", none, none, false, true, false},
      {"7", none, none, false, false, true},
      {"1;5;37;41", p(7), p(1), true, true, false},
      {"38;5;200", p(200), none, false, false, false},
      {"38;2;10;20;30", Colour::rgb_value(10, 20, 30), none, false, false, false},
  };
  std::string script = "printf '";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Case 1 becomes \033[0;31mB. The leading 0 clears what the case before set, so each letter
    // shows its own attributes only; the doubled backslash leaves the escape for the shell's
    // printf to turn into ESC.
    script += std::string("\\033[0;") + cases[i].sgr + "m" + static_cast<char>('A' + i);
  }
  script += "\\033[0m'";
  auto s = shell(script);
  ASSERT_TRUE(s->wait_exit());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].sgr);
    // One letter a case, all on row 0, so the case index is also the column.
    const Cell c = s->cell(0, static_cast<int>(i));
    EXPECT_EQ(c.utf8(), std::string(1, static_cast<char>('A' + i)));
    EXPECT_EQ(c.fg, cases[i].fg);
    EXPECT_EQ(c.bg, cases[i].bg);
    EXPECT_EQ(c.bold, cases[i].bold);
    EXPECT_EQ(c.blink, cases[i].blink);
    EXPECT_EQ(c.reverse, cases[i].reverse);
  }
  // The twelve letters fill columns 0 to 11; column 12 was not written and must not have picked up
  // the colour of its neighbour.
  EXPECT_EQ(s->cell(0, static_cast<int>(cases.size())).fg, none);
}

TEST(PtyHarnessScreen, ReportsGlyphsAsCodePoints) {
  // \314\201 is octal for CC 81, the UTF-8 form of U+0301. Written as an escape, it can't be
  // merged with the e into one precomposed character by an editor.
  auto s = shell("printf '░╬e\\314\\201界|'");
  ASSERT_TRUE(s->wait_exit());
  EXPECT_EQ(s->cell(0, 0).chars, U"░");
  EXPECT_EQ(s->cell(0, 1).chars, U"╬");
  EXPECT_EQ(s->cell(0, 2).chars, U"e\u0301");  // a combining mark stays with its base
  EXPECT_EQ(s->cell(0, 3).chars, U"界");
  // The wide character takes columns 3 and 4. Column 4 is reported with width 0, which moves the
  // bar to column 5.
  EXPECT_EQ(s->cell(0, 3).width, 2);
  EXPECT_EQ(s->cell(0, 4).width, 0);
  EXPECT_EQ(s->cell(0, 5).chars, U"|");
  // A cell that was not written holds no code points, yet its text is a space, so blank columns
  // still count in a row's text.
  EXPECT_TRUE(s->cell(0, 6).chars.empty());
  EXPECT_EQ(s->cell(0, 6).utf8(), " ");
  // The 14 are bytes, not columns: 3 + 3 + 1 + 2 + 3 + 1 for the glyphs and 1 for the blank after
  // them. The width 0 cell adds nothing.
  EXPECT_EQ(s->row_text(0).substr(0, 14),
            "░╬e\xcc\x81"
            "界| ");
  EXPECT_EQ(s->row_text(1), std::string(80, ' '));
}

struct CursorCase {
  const char* sequence;
  CursorShape shape;
  bool blink;
  bool visible;
};

TEST(PtyHarnessScreen, ReportsCursorShapeAndVisibility) {
  // In CSI n SP q, an odd n blinks and an even one is steady, except that 0 means the default, a
  // blinking block. The last case checks that the shape survives hiding and showing the cursor
  // while ?12l turns blinking off.
  const std::vector<CursorCase> cases = {
      {"", CursorShape::block, true, true},  // the terminal's own cursor
      {"\\033[0 q", CursorShape::block, true, true},
      {"\\033[2 q", CursorShape::block, false, true},
      {"\\033[3 q", CursorShape::underline, true, true},
      {"\\033[4 q", CursorShape::underline, false, true},
      {"\\033[6 q", CursorShape::bar, false, true},
      {"\\033[?25l", CursorShape::block, true, false},                                   // civis
      {"\\033[4 q\\033[?25l\\033[?12l\\033[?25h", CursorShape::underline, false, true},  // cnorm
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    // A new session for each case, so that no shape or visibility carries over from the one
    // before.
    auto s = shell(std::string("printf '") + c.sequence + "'");
    ASSERT_TRUE(s->wait_exit());
    EXPECT_EQ(s->cursor().shape, c.shape);
    EXPECT_EQ(s->cursor().blink, c.blink);
    EXPECT_EQ(s->cursor().visible, c.visible);
  }
}

// What terminfo makes of the same requests on each family reads back alike.
TEST(PtyHarnessScreen, ReadsTerminfoOutputOfEveryFamily) {
  // tput looks each name up in the system's terminfo database, so all five entries have to be
  // installed where the test runs.
  for (const char* term : {"xterm-256color", "xterm", "tmux-256color", "rxvt-unicode-256color", "linux"}) {
    SCOPED_TRACE(term);
    Options options;
    options.term = term;
    // The read holds the script while the cursor is hidden. Without it cnorm could follow at once
    // and the test might see only the final state.
    auto s = shell(
        "tput clear; tput bold; tput setaf 4; tput setab 6; printf X; tput sgr0; printf Y;"
        " tput civis; printf '|'; read x; tput cnorm",
        options);
    // Waits for the text as well as the hidden cursor, because the output may arrive in several
    // pieces.
    ASSERT_TRUE(
        s->wait_until([](const Session& t) { return !t.cursor().visible && t.screen_contains("XY|"); }));
    EXPECT_EQ(s->cell(0, 0).fg, Colour::palette_index(4));
    EXPECT_EQ(s->cell(0, 0).bg, Colour::palette_index(6));
    EXPECT_TRUE(s->cell(0, 0).bold);
    // Y was printed after sgr0, so it shows that each family's reset clears both colour and bold.
    EXPECT_EQ(s->cell(0, 1).fg, Colour{});
    EXPECT_FALSE(s->cell(0, 1).bold);
    // The newline completes the line that read is waiting for, and the script goes on to cnorm.
    ASSERT_TRUE(s->send("\n"));
    ASSERT_TRUE(s->wait_exit());
    EXPECT_EQ(s->exit_code(), 0);
    EXPECT_TRUE(s->cursor().visible);
  }
}

TEST(PtyHarnessScreen, ReportsCursorPositionAndBells) {
  auto s = shell("printf '\\033[5;10Hx\\a\\ay\\a'");
  ASSERT_TRUE(s->wait_exit());
  // The sequence counts from 1 and the harness from 0, so 5;10 is row 4, column 9. The letters x
  // and y fill columns 9 and 10, which leaves the cursor at 11; the bells between them move
  // nothing.
  EXPECT_EQ(s->cursor().row, 4);
  EXPECT_EQ(s->cursor().col, 11);
  EXPECT_EQ(s->row_text(4).substr(9, 2), "xy");
  EXPECT_EQ(s->bells(), 3);
}

TEST(PtyHarnessScreen, AlternateScreenIsAScreenOfItsOwn) {
  // Each read stops the script at one stage, so the test can look at the main screen, the
  // alternate one and the main one again before the next switch.
  auto s = shell(
      "printf main; read x;"
      " printf '\\033[?1049h\\033[Halt'; read x;"
      " printf '\\033[?1049l'; read x");
  ASSERT_TRUE(s->wait_for_text("main"));
  EXPECT_FALSE(s->alt_screen());
  ASSERT_TRUE(s->send("\n"));
  // The switch can be seen before its text has arrived, so both are waited for.
  ASSERT_TRUE(s->wait_until([](const Session& t) { return t.alt_screen() && t.screen_contains("alt"); }));
  EXPECT_FALSE(s->screen_contains("main"));
  ASSERT_TRUE(s->send("\n"));
  ASSERT_TRUE(s->wait_until([](const Session& t) { return !t.alt_screen(); }));
  // Leaving the alternate screen must bring the old contents back, not just change the flag.
  EXPECT_TRUE(s->screen_contains("main"));
  EXPECT_FALSE(s->screen_contains("alt"));
}

// --- Keys and the terminal's answers

TEST(PtyHarnessKeys, KeyBytesReachTheProgramUnchanged) {
  namespace k = keys;
  // clang-format off
  const std::vector<std::string> typed = {
      std::string(k::xterm::Esc), std::string(k::xterm::F10), std::string(k::xterm::CtrlEnter),
      std::string(k::xterm::AppUp), std::string(k::xterm::CtrlLeft), std::string(k::xterm::KeypadFullStop),
      std::string(k::tmux::Home), std::string(k::tmux::End), std::string(k::linux_console::ShiftTab),
      std::string(k::rxvt::CtrlHome), std::string(k::rxvt::CtrlRight), std::string(k::kitty::Esc),
      std::string(k::kitty::CtrlEnter), std::string(k::kitty::KeypadFullStop), k::kitty::ctrl('U'),
      std::string(1, k::ctrl('c')), std::string(1, k::ctrl('Y')), std::string(k::Backspace),
      std::string(k::xterm::CtrlBackspace), std::string(k::Enter), std::string(k::CtrlJ),
      "a.Z", "\x13\x11",  // Ctrl-S and Ctrl-Q: raw mode leaves flow control off
  };
  // clang-format on
  auto s = probe("echo-hex");
  // The probe prints this only after entering raw mode. A key sent earlier would meet the cooked
  // terminal, where Ctrl-C is a signal and Enter is translated.
  ASSERT_TRUE(s->wait_for_text("ready"));
  std::string expected;
  for (const auto& key : typed) {
    SCOPED_TRACE(hex(key));
    ASSERT_TRUE(s->send(key));
    // The probe writes its digits without separators and nothing clears the screen, so the
    // expected text grows with every key.
    expected += hex(key);
    // Waits for the length, not the content, so that a wrong byte fails the comparison below at
    // once and shows both texts. Row 0 holds "ready"; the digits start on row 1 and wrap.
    EXPECT_TRUE(s->wait_until([&](const Session& t) { return joined_rows(t, 1).size() >= expected.size(); }));
    EXPECT_EQ(joined_rows(*s, 1), expected);
  }
}

// A control byte is the letter's low five bits, so case drops out: r is 0x72 and gives 0x12, T is
// 0x54 and gives 0x14. The kitty form names the key by its lower-case code, 114 for R, with
// modifier 5, which is 1 plus 4 for Ctrl.
TEST(PtyHarnessKeys, CtrlWithALetterInEitherCase) {
  EXPECT_EQ(keys::ctrl('r'), '\x12');
  EXPECT_EQ(keys::ctrl('T'), '\x14');
  EXPECT_EQ(keys::ctrl('y'), '\x19');
  EXPECT_EQ(keys::ctrl('u'), '\x15');
  EXPECT_EQ(keys::kitty::ctrl('R'), "\x1b[114;5u");
}

// The tables say what terminfo says the keys send, where terminfo knows.
TEST(PtyHarnessKeys, KeyTablesAgreeWithTerminfo) {
  namespace k = keys;
  struct Capability {
    // The name tput looks up; the bytes beside it are what the key table sends for that key.
    const char* name;
    std::string_view bytes;
  };
  struct Family {
    const char* term;
    std::vector<Capability> keys;
  };
  const std::vector<Family> families = {
      // clang-format off
      {"xterm-256color",
       {{"kcuu1", k::xterm::AppUp}, {"kcud1", k::xterm::AppDown}, {"kcub1", k::xterm::AppLeft},
        {"kcuf1", k::xterm::AppRight}, {"khome", k::xterm::AppHome}, {"kend", k::xterm::AppEnd},
        {"kich1", k::xterm::Ins}, {"kdch1", k::xterm::Del}, {"kf10", k::xterm::F10},
        {"kcbt", k::xterm::ShiftTab}, {"kbs", k::xterm::Backspace}, {"kLFT5", k::xterm::CtrlLeft},
        {"kRIT5", k::xterm::CtrlRight}, {"kHOM5", k::xterm::CtrlHome}, {"kEND5", k::xterm::CtrlEnd},
        {"kpDOT", k::xterm::KeypadFullStop}}},
      {"tmux-256color",
       {{"kcuu1", k::tmux::AppUp}, {"kcub1", k::tmux::AppLeft}, {"khome", k::tmux::Home},
        {"kend", k::tmux::End}, {"kich1", k::tmux::Ins}, {"kdch1", k::tmux::Del}, {"kf10", k::tmux::F10},
        {"kcbt", k::tmux::ShiftTab}, {"kbs", k::tmux::Backspace}, {"kLFT5", k::tmux::CtrlLeft},
        {"kRIT5", k::tmux::CtrlRight}, {"kHOM5", k::tmux::CtrlHome}, {"kEND5", k::tmux::CtrlEnd}}},
      {"linux",
       {{"kcuu1", k::linux_console::Up}, {"kcub1", k::linux_console::Left}, {"khome", k::linux_console::Home},
        {"kend", k::linux_console::End}, {"kich1", k::linux_console::Ins}, {"kdch1", k::linux_console::Del},
        {"kf10", k::linux_console::F10}, {"kcbt", k::linux_console::ShiftTab},
        {"kbs", k::linux_console::Backspace}}},
      {"rxvt-unicode-256color",
       {{"kcuu1", k::rxvt::Up}, {"kcub1", k::rxvt::Left}, {"khome", k::rxvt::Home}, {"kend", k::rxvt::End},
        {"kich1", k::rxvt::Ins}, {"kdch1", k::rxvt::Del}, {"kf10", k::rxvt::F10}, {"kcbt", k::rxvt::ShiftTab},
        {"kbs", k::rxvt::Backspace}, {"kLFT5", k::rxvt::CtrlLeft}, {"kRIT5", k::rxvt::CtrlRight},
        {"kHOM5", k::rxvt::CtrlHome}, {"kEND5", k::rxvt::CtrlEnd}}},
  };
  // clang-format on
  for (const auto& family : families) {
    SCOPED_TRACE(family.term);
    Options options;
    options.term = family.term;
    std::string script = "stty -opost;";  // tput's bytes reach the transcript untouched
    std::string expected;
    for (const auto& cap : family.keys) {
      // The bar closes each capability's bytes, so a byte missing from one and extra in the next
      // can't cancel out.
      script += std::string(" tput ") + cap.name + "; printf '|';";
      expected += std::string(cap.bytes) + "|";
    }
    auto s = shell(script, options);
    ASSERT_TRUE(s->wait_exit());
    // Compares the raw transcript, since the emulator would act on these sequences instead of
    // showing them. Hex keeps a failure readable.
    EXPECT_EQ(hex(s->output()), hex(expected));
  }
}

struct QueryCase {
  bool kitty;
  std::string answer;
};

// The probe sends the kitty query and then DA1, and reads until a c arrives. DA1 is answered in
// both cases, so the probe does not have to sit out its timeout when the kitty query gets no
// answer.
TEST(PtyHarnessTerminal, AnswersPrimaryAttributesAndTheKittyQueryOnlyWhenAsked) {
  const std::vector<QueryCase> cases = {
      {false, "\x1b[?1;2c"}, {true, "\x1b[?0u\x1b[?1;2c"},  // the kitty answer first: its query came first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kitty);
    Options options;
    options.kitty_keyboard = c.kitty;
    auto s = probe("query", options);
    ASSERT_TRUE(s->wait_exit());
    EXPECT_EQ(s->exit_code(), 0);
    // The longer reply is 12 bytes, 24 digits after "reply ", so it fits on one row and needs no
    // joining.
    EXPECT_TRUE(s->screen_contains("reply " + hex(c.answer))) << s->screen_text();
  }
}

TEST(PtyHarnessTerminal, FollowsTheKeyboardModesTheProgramSets) {
  // Three stages with a read between them: set every mode, undo them, then push on the alternate
  // screen and leave it.
  auto s = shell(
      "printf '\\033[?1h\\033=\\033[>4;1m\\033[>1u\\033[?8c'; read x;"
      " printf '\\033[<u\\033[>4m\\033[?1l\\033>'; read x;"
      " printf '\\033[?1049h\\033[>1u\\033[>3u\\033[?1049l'");
  // The cursor shape is the last sequence of the first stage, so once it shows, all the modes
  // before it have been taken in.
  ASSERT_TRUE(s->wait_until([](const Session& t) { return t.keyboard_modes().linux_cursor == 8; }));
  KeyboardModes m = s->keyboard_modes();
  EXPECT_TRUE(m.application_cursor);
  EXPECT_TRUE(m.application_keypad);
  EXPECT_EQ(m.modify_other_keys, 1);
  EXPECT_EQ(m.kitty_main, std::vector<unsigned>{1});
  EXPECT_EQ(m.kitty_flags(), 1u);

  ASSERT_TRUE(s->send("\n"));
  ASSERT_TRUE(s->wait_until([](const Session& t) { return t.keyboard_modes().modify_other_keys == 0; }));
  m = s->keyboard_modes();
  EXPECT_FALSE(m.application_cursor);
  EXPECT_FALSE(m.application_keypad);
  EXPECT_TRUE(m.kitty_main.empty());

  // Pushed on the alternate screen, never popped there: the main screen's
  // stack does not show it, as in kitty.
  ASSERT_TRUE(s->send("\n"));
  ASSERT_TRUE(s->wait_exit());
  m = s->keyboard_modes();
  EXPECT_FALSE(m.alternate_screen);
  EXPECT_TRUE(m.kitty_main.empty());
  // Leaving the alternate screen keeps its stack with both entries, while the flags in force come
  // from the main screen's empty one and are 0.
  EXPECT_EQ(m.kitty_alternate, (std::vector<unsigned>{1, 3}));
  EXPECT_EQ(m.kitty_flags(), 0u);
}

// One feed and what must hold after it. The steps share a tracker, so stack and level carry on
// from the step before, while the reply is that of this step alone.
struct TrackerStep {
  std::string bytes;
  std::string reply;
  std::vector<unsigned> stack;
  int modify_other_keys;
};

// The flags run 5, then 5 | 2 = 7 by mode 2, then 7 & ~1 = 6 by mode 3. The first push and the
// modifyOtherKeys request are each cut in the middle and must take effect only when their second
// half arrives.
TEST(SequenceTracker, KeepsStateAcrossSplitSequencesAndAnswersInOrder) {
  SequenceTracker tracker(true);
  const std::vector<TrackerStep> steps = {
      {"\x1b[>", "", {}, 0},
      {"5u\x1b[?u", "\x1b[?5u", {5}, 0},  // split push completed, then the query
      {"\x1b[=2;2u\x1b[?u", "\x1b[?7u", {7}, 0},
      {"\x1b[=1;3u\x1b[>4;", "", {6}, 0},
      {"1m", "", {6}, 1},
      {"\x1b[<9u\x1b[?u", "\x1b[?0u", {}, 1},  // popping more than was pushed empties the stack
      {"\x1b[>4m\x1b[u\x1b[?1$u", "", {}, 0},  // restore cursor and DECRQM-like forms are not ours
      {"\x1b[>1u\x1b[>2u\x1b"
       "c",
       "",
       {},
       0},  // a full reset forgets everything
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(hex(step.bytes));
    std::string reply;
    std::string_view rest = step.bytes;
    // feed stops after an answered query, so the rest is offered again. The loop ends because feed
    // takes at least one byte of any input that is not empty.
    while (!rest.empty()) {
      rest.remove_prefix(tracker.feed(rest, &reply));
    }
    EXPECT_EQ(reply, step.reply);
    EXPECT_EQ(tracker.modes().kitty_main, step.stack);
    EXPECT_EQ(tracker.modes().modify_other_keys, step.modify_other_keys);
  }
}

TEST(SequenceTracker, StopsAfterEachAnsweredQuery) {
  SequenceTracker tracker(true);
  std::string reply;
  const std::string_view bytes = "ab\x1b[?ucd\x1b[?u";
  // Two letters and the four bytes of ESC [ ? u make 6; the second query ends 6 bytes further on.
  EXPECT_EQ(tracker.feed(bytes, &reply), 6u);
  EXPECT_EQ(tracker.feed(bytes.substr(6), &reply), 6u);
  EXPECT_EQ(reply, "\x1b[?0u\x1b[?0u");
  SequenceTracker silent(false);
  // With no answer to give there is nothing to stop for, so all 12 bytes go in one call.
  EXPECT_EQ(silent.feed(bytes, &reply), bytes.size());
}

// On the Linux console ESC ] R resets the palette and ESC ] P with seven hex digits sets a colour,
// both without a terminator. Read as ordinary OSC strings they would swallow the text after them.
TEST(PtyHarnessTerminal, LinuxConsolePaletteSequencesDoNotSwallowOutput) {
  Options options;
  options.term = "linux";
  auto s = shell("printf 'a\\033]Rb\\033]P0ff0000c\\033]Pzd\\033[?25le'", options);
  ASSERT_TRUE(s->wait_exit());
  // The z is no hex digit, so it breaks off the second ESC ] P and stays as text: a, b, c, z, d,
  // e.
  EXPECT_EQ(s->row_text(0).substr(0, 6), "abczde");
  EXPECT_FALSE(s->cursor().visible);
  // The reset and the complete set count; the one broken off does not.
  EXPECT_EQ(s->linux_palette_changes(), 2);
}

TEST(LinuxOscFilter, TakesOutPaletteSequencesSplitAnywhere) {
  struct Case {
    std::vector<std::string> chunks;
    std::string out;
    int changes;
  };
  // A sequence has to be recognised across chunks, down to a cut between ESC and its bracket. What
  // isn't a palette sequence comes out unchanged, including the first of two ESC bytes in a row.
  const std::vector<Case> cases = {
      {{"x\x1b]Ry"}, "xy", 1},
      {{"\x1b", "]", "P0ff", "0000", "z"}, "z", 1},
      {{"\x1b]P12\x1b]R"}, "", 1},                    // a broken set, then a reset
      {{"\x1b]0;title\x07"}, "\x1b]0;title\x07", 0},  // other OSC strings pass
      {{"\x1b[1m\x1b\x1b]R"}, "\x1b[1m\x1b", 1},
      {{"\x1b]PAbCdEf9!"}, "!", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hex(c.out));
    // One filter for all the chunks of a case, since it has to remember a half-read sequence; a
    // new one for each case starts the count at 0.
    LinuxOscFilter filter;
    std::string out;
    for (const auto& chunk : c.chunks) {
      out += filter.filter(chunk);
    }
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(filter.palette_changes(), c.changes);
  }
}

// A program's output reaches the emulator in whatever pieces the reads
// give: a character split between two of them is still one cell.
TEST(PtyEmulator, ACharacterSplitBetweenReadsIsOneCell) {
  // The B stands in a literal of its own because it is a hex digit: right after \xa9 it would be
  // read as part of that escape.
  const std::string text =
      "A\xe2\x95\xa8\xf0\x9f\x98\x80\xc3\xa9"
      "B";  // A, U+2568, U+1F600, U+00E9, B
  const std::u32string shown = U"A\u2568\U0001F600\u00E9B";
  // The text is 11 bytes long; splits 0 to 11 cut it between every two bytes and also try an empty
  // first and an empty second piece.
  for (std::size_t split = 0; split <= text.size(); ++split) {
    SCOPED_TRACE(split);
    Emulator emulator(25, 80, false);
    emulator.feed(std::string_view(text).substr(0, split));
    emulator.feed(std::string_view(text).substr(split));
    std::u32string cells;
    // The emoji can take two columns, which puts B in column 5, so six columns are read. The
    // second column of a wide character adds no code points.
    for (int col = 0; col < 6 && cells.size() < shown.size(); ++col) {
      cells += emulator.cell(0, col).chars;
    }
    EXPECT_EQ(cells, shown);
  }
}

// A check after each write reads only the cells the emulator touched: it
// must count every cell whose look changed, and (to be of use) no others.
struct TouchCase {
  const char* what;
  std::string bytes;
  // Rows and columns count from 0 and both ends are included; a cell not listed must stay
  // untouched.
  std::vector<std::array<int, 3>> touched;  // row, first and last column
};

TEST(PtyEmulator, TouchedCellsAreThoseTheOutputChanged) {
  constexpr int kRows = 5, kCols = 10;
  // The sequences count from 1, so 2;3 is row 1, column 2. X and two repeats fill columns 2 to 4.
  // In the scroll, X takes the last cell of the last row and Y wraps, which moves every row up.
  const std::vector<TouchCase> cases = {
      {"moves and attributes", "\x1b[2;3H\x1b[1;31m\x1b[4G\r\n", {}},
      {"a glyph", "\x1b[2;3HX", {{1, 2, 2}}},
      {"a repeat", "\x1b[2;3HX\x1b[2b", {{1, 2, 4}}},
      {"erased cells", "\x1b[2;3H\x1b[3X", {{1, 2, 4}}},
      {"the rest of the line", "\x1b[2;3H\x1b[K", {{1, 2, 9}}},
      {"the rest of the screen", "\x1b[4;3H\x1b[J", {{3, 2, 9}, {4, 0, 9}}},
      {"a scroll", "\x1b[5;10HXY", {{0, 0, 9}, {1, 0, 9}, {2, 0, 9}, {3, 0, 9}, {4, 0, 9}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Emulator emulator(kRows, kCols, false);
    emulator.feed("\x1b[H");
    for (int row = 0; row < kRows; ++row) {
      // Ten digits fill a row exactly. The cursor then waits at the right edge without wrapping,
      // so even the last row doesn't scroll. With no blank cells left, an erase changes how a cell
      // looks.
      emulator.feed("\x1b[" + std::to_string(row + 1) + "H0123456789");
    }
    std::vector<CellLook> before;
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        // Stored row by row, so row 1, column 2 is entry 1 * 10 + 2 = 12 when it is looked up
        // below.
        before.push_back(emulator.look(row, col));
      }
    }
    // Drops the touches made by filling the screen; from here on only the case's own bytes count.
    emulator.forget_touches();
    emulator.feed(c.bytes);
    for (int row = 0; row < kRows; ++row) {
      EXPECT_EQ(emulator.row_touched(row),
                std::any_of(c.touched.begin(), c.touched.end(), [row](const auto& t) { return t[0] == row; }))
          << "row " << row;
      for (int col = 0; col < kCols; ++col) {
        const bool expected = std::any_of(c.touched.begin(), c.touched.end(), [&](const auto& t) {
          return t[0] == row && col >= t[1] && col <= t[2];
        });
        EXPECT_EQ(emulator.touched(row, col), expected) << row << "," << col;
        // Checked apart from the table: a changed cell that was not reported is an error even if
        // the table's entry is wrong.
        if (!(emulator.look(row, col) == before[static_cast<std::size_t>(row * kCols + col)])) {
          EXPECT_TRUE(emulator.touched(row, col)) << "changed but untouched: " << row << "," << col;
        }
      }
    }
  }
}

TEST(PtyEmulator, EveryCellCountsAsTouchedAfterAResize) {
  Emulator emulator(5, 10, false);
  // Clears earlier touches first, so that the ones found below can only come from the resize.
  emulator.forget_touches();
  emulator.resize(6, 12);
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 12; ++col) {
      EXPECT_TRUE(emulator.touched(row, col)) << row << "," << col;
    }
  }
}

// --- Size, signals, the end

TEST(PtyHarnessProcess, ResizeReachesTheProgram) {
  Options options;
  options.rows = 30;
  options.cols = 100;
  auto s = probe("winch", options);
  // The probe installs its SIGWINCH handler before printing the first size, so the resize that
  // follows can't come too early to be noticed.
  ASSERT_TRUE(s->wait_for_text("size 30x100"));
  ASSERT_TRUE(s->resize(25, 80));
  // The probe asks the terminal for its size after each signal, so this text proves that both the
  // signal and the new size arrived.
  ASSERT_TRUE(s->wait_for_text("size 25x80"));
  EXPECT_EQ(s->rows(), 25);
  EXPECT_EQ(s->cols(), 80);
  EXPECT_EQ(s->row_text(0).size(), 80u);
}

TEST(PtyHarnessProcess, ReportsExitCodes) {
  auto s = shell("exit 3");
  ASSERT_TRUE(s->wait_exit());
  EXPECT_FALSE(s->running());
  EXPECT_EQ(s->exit_code(), 3);
  EXPECT_EQ(s->exit_signal(), std::nullopt);
  EXPECT_FALSE(s->send("x"));
}

TEST(PtyHarnessProcess, DeliversSignalsAndReportsADeathBySignal) {
  auto caught = probe("catch");
  // Printed once the handlers are in place; a SIGTERM before that would kill the probe instead of
  // being caught.
  ASSERT_TRUE(caught->wait_for_text("ready"));
  ASSERT_TRUE(caught->signal(SIGTERM));
  ASSERT_TRUE(caught->wait_exit());
  EXPECT_TRUE(caught->screen_contains("caught 15"));
  EXPECT_EQ(caught->exit_code(), 0);

  // exec turns the shell into sleep, so the signal goes to the process the session watches and no
  // child is left behind. sleep doesn't handle SIGTERM and dies of it.
  auto killed = shell("printf ready; exec sleep 30");
  ASSERT_TRUE(killed->wait_for_text("ready"));
  ASSERT_TRUE(killed->signal(SIGTERM));
  ASSERT_TRUE(killed->wait_exit());
  // A death by signal leaves the exit code unset, just as a normal exit leaves the signal unset.
  EXPECT_EQ(killed->exit_signal(), SIGTERM);
  EXPECT_EQ(killed->exit_code(), std::nullopt);
}

TEST(PtyHarnessProcess, CtrlCTypedAtTheTerminalInterruptsTheProgram) {
  auto s = probe("catch");
  ASSERT_TRUE(s->wait_for_text("ready"));
  // This is a typed byte, 0x03, not a call to signal(). The catch mode leaves the terminal cooked,
  // so the line discipline turns the byte into SIGINT, number 2, for the foreground process group.
  ASSERT_TRUE(s->send(std::string(1, keys::ctrl('c'))));
  ASSERT_TRUE(s->wait_exit());
  EXPECT_TRUE(s->screen_contains("caught 2"));
}

TEST(PtyHarnessProcess, EndingTheSessionEndsTheProgram) {
  pid_t pid = 0;
  {
    auto s = probe("catch");
    ASSERT_TRUE(s->wait_for_text("ready"));
    // Copied out while the session exists, because the end of this block destroys it.
    pid = s->pid();
  }
  // Signal 0 sends nothing and only asks whether the process exists. A zombie still does, so -1
  // means that the session also waited for it.
  EXPECT_EQ(kill(pid, 0), -1);  // reaped, not just dead
}

TEST(PtyHarnessProcess, StartFailsWithAReason) {
  Options options;
  options.argv = {"/nonexistent/program"};
  std::string error;
  EXPECT_EQ(Session::start(options, &error), nullptr);
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  // A program that does exist, so that the missing directory is the only reason left to fail.
  options.argv = {"/bin/sh"};
  options.cwd = "/nonexistent";
  EXPECT_EQ(Session::start(options, &error), nullptr);
  // Options without a program to run must be refused as well.
  EXPECT_EQ(Session::start(Options{}, &error), nullptr);
}

// The program sees TERM, the locale and the test's settings, and nothing of
// the tester's terminal, multiplexer or locale, even where the test's own
// process has them.
TEST(PtyHarnessProcess, SetsTermEnvironmentAndDirectory) {
  const test_support::TempDirectory dir("pty-harness");
  char resolved[PATH_MAX];
  ASSERT_NE(realpath(dir.path().c_str(), resolved), nullptr);
  const char* tester[] = {"COLUMNS", "TMUX", "STY", "NO_COLOR", "LANG", "KITTY_WINDOW_ID", "TERMINFO"};
  for (const char* name : tester) {
    setenv(name, "x", 1);
  }
  Options options;
  options.term = "tmux-256color";
  options.env = {{"EXTRA", "x y"}};
  options.cwd = dir.path();
  auto s = shell(
      "printf '%s|%s|%s|%s|%s|%s\\n' \"$TERM\" \"$LC_ALL\" \"$EXTRA\" \"$(pwd -P)\" \"${PATH:+path}\" "
      "\"${COLUMNS-}${TMUX-}${STY-}${NO_COLOR-}${LANG-}${KITTY_WINDOW_ID-}${TERMINFO-}\"",
      options);
  ASSERT_TRUE(s->wait_exit());
  for (const char* name : tester) {
    unsetenv(name);
  }
  EXPECT_EQ(joined_rows(*s), "tmux-256color|C.UTF-8|x y|" + std::string(resolved) + "|path|");
}

// --- Terminal settings

TEST(PtyHarnessSettings, StartSettingsAreWhatSttySees) {
  auto s = shell("stty -g");
  ASSERT_TRUE(s->wait_exit());
  EXPECT_FALSE(s->stty_at_start().empty());
  // stty prints a field for every control character, which can wrap over several rows.
  EXPECT_EQ(joined_rows(*s), s->stty_at_start());
}

TEST(PtyHarnessSettings, TellsARestoredTerminalFromOneLeftChanged) {
  struct Case {
    const char* script;
    bool restored;
  };
  // The second script changes the settings and puts them back, so passing through raw mode is not
  // held against a program. The last one shows that dropping a single flag is enough to be
  // noticed.
  const std::vector<Case> cases = {
      {"true", true},
      {"s=$(stty -g); stty raw -echo; stty \"$s\"", true},
      {"stty raw -echo", false},
      {"stty -icanon", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    auto s = shell(c.script);
    ASSERT_TRUE(s->wait_exit());
    // Without this a failing stty would leave the settings alone and pass for a program that
    // restored them.
    EXPECT_EQ(s->exit_code(), 0);
    EXPECT_EQ(s->stty_now() == s->stty_at_start(), c.restored);
  }
}

// --- Output counting

TEST(PtyHarnessOutput, CountsTheBytesBetweenTwoPoints) {
  auto s = shell("printf abc; read x; printf defgh");
  ASSERT_TRUE(s->wait_for_text("abc"));
  const std::size_t mark = s->bytes_written();
  // Only the program's three letters so far; nothing has been typed that could be echoed.
  EXPECT_EQ(mark, 3u);
  ASSERT_TRUE(s->send("\n"));
  ASSERT_TRUE(s->wait_exit());
  EXPECT_EQ(s->output(mark), "\r\ndefgh");  // the terminal's echo of the line, then the output
  // Two bytes for the echoed line end, since the terminal turns the newline into CR LF, and five
  // for defgh.
  EXPECT_EQ(s->bytes_written() - mark, 7u);
  // The program has ended, so no more output can come to break the 50 ms of silence.
  EXPECT_TRUE(s->wait_quiet(std::chrono::milliseconds(50)));
}

}  // namespace
}  // namespace pty
