// SKIMCFG end to end: the real program in an 80 x 25 pseudo-terminal, its
// screen read back through a terminal emulator (libvterm), keys typed as a
// terminal sends them, SKIM.CFG looked at in the program's own directory
// afterwards. Every wait is on a condition with a timeout.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/pty/keys.h"
#include "tests/pty/pty_harness.h"
#include "tests/skimcfg_session.h"
#include "tests/skimcfg_settings.h"
#include "tests/support/clean_environment.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/files.h"
#include "tests/support/job_control.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_directory.h"
#include "tests/support/test_names.h"

namespace skimcfg::test {
namespace {

using pty::Colour;
using pty::Session;
namespace xterm = pty::keys::xterm;

// --- SKIM.CFG as bytes: tests/skimcfg_settings.h

using Values = Settings;

// --- The screen as it must look

// The colour a PC attribute asks the terminal for: the PC counts blue,
// green, cyan, red; the terminal red, green, yellow, blue. 16 colours give
// the intensity bit as colours 8-15, 8 colours as bold.
constexpr std::uint8_t kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

struct Want {
  char32_t glyph = U'░';  // 0: any glyph
  unsigned attr = 0x53;
};

struct Model {
  std::array<Want, 25 * 80> cells;
  Want& operator()(int row, int col) { return cells[static_cast<std::size_t>(row * 80 + col)]; }
  const Want& operator()(int row, int col) const { return cells[static_cast<std::size_t>(row * 80 + col)]; }
};

void put_text(Model& m, int row, int col, std::u32string_view text, unsigned attr) {
  for (const char32_t c : text) {
    m(row, col++) = {c, attr};
  }
}

void put_text(Model& m, int row, int col, std::string_view text, unsigned attr) {
  put_text(m, row, col, std::u32string(text.begin(), text.end()), attr);
}

void fill(Model& m, int top, int left, int bottom, int right, char32_t glyph, unsigned attr) {
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      m(row, col) = {glyph, attr};
    }
  }
}

// Corners top-left, top-right, bottom-left, bottom-right, then the
// horizontal and the vertical line.
void box(Model& m, int top, int left, int bottom, int right, std::u32string_view style, unsigned attr) {
  fill(m, top, left, top, right, style[4], attr);
  fill(m, bottom, left, bottom, right, style[4], attr);
  fill(m, top, left, bottom, left, style[5], attr);
  fill(m, top, right, bottom, right, style[5], attr);
  m(top, left) = {style[0], attr};
  m(top, right) = {style[1], attr};
  m(bottom, left) = {style[2], attr};
  m(bottom, right) = {style[3], attr};
}

// The header window over rows 0 to 5: its title from column 25 of row 1,
// the two credit lines (any words) on rows 2 and 3, row 4 blank.
void header(Model& m) {
  box(m, 0, 0, 5, 79, U"╒╕╘╛═│", 0x1B);
  fill(m, 1, 1, 4, 78, U' ', 0x1E);
  put_text(m, 1, 25, "Skimmer 1.0 Setup Utility", 0x1E);
  fill(m, 2, 1, 3, 78, 0, 0x1E);
}

// Written out, not taken from the program's rows: what the screen must show.
const std::array<const char*, 9> kLabels = {
    "  System name:",
    "   Sysop name:",
    "      BBS dir:",
    " Textfile dir:",
    " Logfile name:",
    "     Max time:        (Time in minutes)",
    " User Timeout:        (Time in seconds)",
    " Start paging:        (24 hour format)",
    "   End paging:        (24 hour format)",
};

// Everything: the pattern, the header, the form window with its title,
// labels and fields, the shadow over what it covers. The window has one
// interior row for each setting: rows 10 to 18, its border rows 9 and 19.
Model form_screen(const Values& v, int current) {
  const std::vector<std::string> texts = field_texts(v);
  const int bottom = kTitleRow + static_cast<int>(texts.size()) + 1;
  Model m;
  header(m);
  box(m, kTitleRow, 12, bottom, 67, U"┌┐└┘─│", 0x1B);
  fill(m, kFirstFieldRow, 13, bottom - 1, 66, U' ', 0x1A);
  put_text(m, kTitleRow, 25, kFormTitle, 0x1E);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int row = kFirstFieldRow + static_cast<int>(i);
    put_text(m, row, 13, kLabels.at(i), 0x1A);
    put_text(m, row, kFieldColumn, texts[i], static_cast<int>(i) == current ? 0x4F : 0x3F);
  }
  for (int row = kFirstFieldRow; row <= bottom; ++row) {
    for (int col = 68; col <= 69; ++col) {
      m(row, col).attr = 0x08;
    }
  }
  for (int col = 14; col <= 69; ++col) {
    m(bottom + 1, col).attr = 0x08;
  }
  return m;
}

std::string hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

// Which part of the screen the terminal shows, and where: the rows x cols
// screen cells from (top, left) on, that one at terminal cell (down, across).
struct View {
  int top = 0, left = 0, rows = 25, cols = 80, down = 0, across = 0;
  int terminal_row(int row) const { return row - top + down; }
  int terminal_col(int col) const { return col - left + across; }
};
constexpr View kWholeScreen{};

// The mark of a cut view in a corner of the cut edge (▲ top right for the
// top, ► bottom right for the right, ▼ bottom left for the bottom, ◄ top left
// for the left), at a screen position; 0 where there is none.
char32_t mark_at(const View& v, int row, int col) {
  const bool first_row = row == v.top, last_row = row == v.top + v.rows - 1;
  const bool first_col = col == v.left, last_col = col == v.left + v.cols - 1;
  if (first_row && first_col && v.left > 0) {
    return U'◄';
  }
  if (first_row && last_col && v.top > 0) {
    return U'▲';
  }
  if (last_row && last_col && v.left + v.cols < 80) {
    return U'►';
  }
  if (last_row && first_col && v.top + v.rows < 25) {
    return U'▼';
  }
  return 0;
}

// How the cell of attribute attr must look: 16 colours give the intensity
// bit as colours 8-15, 8 colours as bold. Without colours (0: a terminal
// without them, or NO_COLOR) the terminal's own colours, intensity as bold,
// the light backgrounds (green, cyan, brown, light grey) reversed, red and
// magenta underlined: the fields reversed, the field being edited
// underlined, the pattern underlined and its shadow not.
bool looks_as(const pty::Cell& c, unsigned attr, int colours) {
  if (colours == 0) {
    const unsigned bg = (attr >> 4) & 7;
    return c.fg == Colour{} && c.bg == Colour{} && c.bold == ((attr & 8) != 0) &&
           c.reverse == (bg == 2 || bg == 3 || bg == 6 || bg == 7) && c.underline == (bg == 4 || bg == 5) &&
           !c.blink;
  }
  const unsigned fg = kAnsiOf[attr & 7] + (colours == 16 && (attr & 8) ? 8 : 0);
  return c.fg == Colour::palette_index(static_cast<std::uint8_t>(fg)) &&
         c.bg == Colour::palette_index(kAnsiOf[(attr >> 4) & 7]) &&
         c.bold == (colours == 8 && (attr & 8) != 0) && !c.blink && !c.reverse && !c.underline;
}

// The differences, one line each; empty when the terminal shows the model
// through the view, and the marks of its cut edges.
std::string differences(const Session& s, const Model& m, int colours, const View& v = kWholeScreen) {
  std::string faults;
  for (int row = v.top; row < v.top + v.rows; ++row) {
    for (int col = v.left; col < v.left + v.cols; ++col) {
      const Want& want = m(row, col);
      const pty::Cell c = s.cell(v.terminal_row(row), v.terminal_col(col));
      const bool blank = c.chars.empty() || c.chars == U" ";
      bool ok;
      if (const char32_t mark = mark_at(v, row, col); mark != 0) {
        ok = c.chars == std::u32string(1, mark) && c.reverse && c.fg == Colour{} && c.bg == Colour{};
      } else {
        ok = (want.glyph == 0 || (want.glyph == U' ' ? blank : c.chars == std::u32string(1, want.glyph))) &&
             looks_as(c, want.attr, colours);
      }
      if (ok) {
        continue;
      }
      if (faults.size() > 3000) {
        return faults + "...\n";
      }
      faults += "row " + std::to_string(row) + " col " + std::to_string(col) + ": '" + c.utf8() + "' fg " +
                std::to_string(c.fg.index) + " bg " + std::to_string(c.bg.index) + (c.bold ? " bold" : "") +
                (c.reverse ? " reverse" : "") + (c.underline ? " underline" : "") + ", wanted attr " +
                hex(want.attr) + "\n";
    }
  }
  return faults;
}

// The text of `width` cells of a row from the field column.
std::string shown(const Session& s, int row, int width) {
  std::string text;
  for (int col = kFieldColumn; col < kFieldColumn + width; ++col) {
    text += s.cell(row, col).utf8();
  }
  return text;
}

// --- Running it

class SkimcfgTest : public testing::Test {
 protected:
  test_support::TempDirectory dir{"skimcfg-e2e"};
  std::unique_ptr<Session> s;

  std::filesystem::path cfg() const { return dir / "SKIM.CFG"; }

  void start(pty::Options options = {}) {
    s = start_skimcfg(dir.path(), std::move(options));
    ASSERT_TRUE(s);
    ASSERT_TRUE(wait_for_form(*s)) << s->screen_text();
  }

  void type(std::string_view bytes) { ASSERT_TRUE(s->send(bytes)); }

  // Types, then waits until the cursor stands at (row, col).
  void type_then_cursor(std::string_view bytes, int row, int col) {
    type(bytes);
    ASSERT_TRUE(s->wait_until(
        [&](const Session& t) { return t.cursor().row == row && t.cursor().col == col; }, kTimeout))
        << "cursor at " << s->cursor().row << "," << s->cursor().col << "\n"
        << s->screen_text();
  }

  void end_with(std::string_view bytes, int exit_code = 0) {
    type(bytes);
    ASSERT_TRUE(s->wait_exit(kTimeout)) << s->screen_text();
    EXPECT_EQ(s->exit_code(), exit_code);
  }

  // The first `width` characters of field i on the screen.
  std::string field_text(int i, int width) const { return shown(*s, kFirstFieldRow + i, width); }

  // A test that runs the program once for each of its cases starts them all
  // at once, each in a directory of its own, so that their opening pauses
  // pass together; it then takes them one after the other as `s`.
  struct Run {
    std::unique_ptr<test_support::TempDirectory> dir;
    std::unique_ptr<Session> session;
    std::filesystem::path cfg() const { return *dir / "SKIM.CFG"; }
  };
  static std::vector<Run> start_together(const std::vector<pty::Options>& cases) {
    std::vector<Run> runs;
    for (const pty::Options& options : cases) {
      auto run_dir = std::make_unique<test_support::TempDirectory>("skimcfg-e2e");
      auto session = start_skimcfg(run_dir->path(), options);
      runs.push_back({std::move(run_dir), std::move(session)});
    }
    return runs;
  }
};

// --- The screen

struct ScreenCase {
  const char* label;
  const char* term;
  int colours;
  const char* no_color;  // NO_COLOR's value; null: unset
};

class SkimcfgScreen : public testing::TestWithParam<ScreenCase> {};

// First the header over the pattern during the pause, then the whole setup
// screen, cell by cell.
TEST_P(SkimcfgScreen, HeaderThenFormWindowOverThePattern) {
  test_support::TempDirectory dir("skimcfg-e2e");
  pty::Options options;
  options.term = GetParam().term;
  if (GetParam().no_color != nullptr) {
    options.env.emplace_back("NO_COLOR", GetParam().no_color);
  }
  auto s = start_skimcfg(dir.path(), options);
  ASSERT_TRUE(s);
  Model opening;
  header(opening);
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) { return differences(t, opening, GetParam().colours).empty(); }, kTimeout))
      << differences(*s, opening, GetParam().colours);
  EXPECT_FALSE(form_waits(*s));
  ASSERT_TRUE(wait_for_form(*s));
  EXPECT_EQ(differences(*s, form_screen(kDefaults, 0), GetParam().colours), "");
  for (const int row : {2, 3}) {
    const std::string credit = s->row_text(row).substr(1, 78);
    EXPECT_NE(credit.find_first_not_of(' '), std::string::npos) << "row " << row;
    EXPECT_EQ(credit.substr(77), " ") << "row " << row;  // at most 77 characters from the interior's start
  }
  EXPECT_EQ(s->cursor().row, kFirstFieldRow);
  EXPECT_EQ(s->cursor().col, kFieldColumn);
  ASSERT_TRUE(s->send(pty::keys::Esc));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
}

// NO_COLOR, when set and not empty (no-color.org), draws as on a terminal
// without colours.
INSTANTIATE_TEST_SUITE_P(Terminals, SkimcfgScreen,
                         testing::Values(ScreenCase{"xterm_256color", "xterm-256color", 16, nullptr},
                                         ScreenCase{"screen", "screen", 8, nullptr},
                                         ScreenCase{"linux", "linux", 8, nullptr},
                                         ScreenCase{"vt100", "vt100", 0, nullptr},
                                         ScreenCase{"no_color", "xterm-256color", 0, "1"},
                                         ScreenCase{"no_color_empty", "xterm-256color", 16, ""},
                                         ScreenCase{"no_color_on_linux", "linux", 0, "yes"}),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

// --- SKIM.CFG

TEST_F(SkimcfgTest, EscWithoutAFileLeavesNone) {
  start();
  end_with(pty::keys::Esc);
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{});
}

TEST_F(SkimcfgTest, F10WithoutAFileWritesTheDefaultsPadded) {
  start();
  end_with(xterm::F10);
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(kDefaults));
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{"SKIM.CFG"});
}

// Short values, LF line ends, a lower-case name: the form shows the values
// padded, and the save writes them padded under the file's own name.
TEST_F(SkimcfgTest, AHandWrittenFileComesBackPadded) {
  const Values hand{
      {system_name, "Night Owl"}, {sysop, "Ann"}, {bbsdir, "D:\\OWL"}, {textfiledir, "D:\\OWL\\TXT"},
      {logfile, "OWL.LOG"},       {maxtime, "5"}, {timeout, "30"},     {startpaging, "21:00"},
      {endpaging, "23:30"}};
  test_support::put_file(dir / "skim.cfg",
                         "BBSDir                  D:\\OWL\nTextfileDir             D:\\OWL\\TXT\n"
                         "LogFileName             OWL.LOG\nMaximumDoorTime         5\n"
                         "InactivityTimeout       30\nSysopName               Ann\n"
                         "SystemName              Night Owl\nSundayPagingHours       21:00   23:30\n");
  start();
  const std::vector<std::string> texts = field_texts(hand);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(field_text(static_cast<int>(i), static_cast<int>(texts[i].size())), texts[i]) << "field " << i;
  }
  end_with(xterm::F10);
  EXPECT_EQ(test_support::file_bytes(dir / "skim.cfg"), saved_file(hand));
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{"skim.cfg"});
}

// A file the program would never write, kept byte for byte on Esc, also
// after edits.
TEST_F(SkimcfgTest, EscAfterEditsLeavesTheFileUntouched) {
  const std::string file = "BBSDir                  E:\\\r\nMaximumDoorTime\tx\r\n";
  test_support::put_file(cfg(), file);
  ::chmod(cfg().c_str(), 0640);
  start();
  type("Changed");
  type_then_cursor(xterm::Tab, kFirstFieldRow + 1, kFieldColumn);
  type("Someone");
  ASSERT_TRUE(s->wait_for_text("Someone", kTimeout));
  end_with(pty::keys::Esc);
  EXPECT_EQ(test_support::file_bytes(cfg()), file);
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{"SKIM.CFG"});
  struct stat info {};
  ASSERT_EQ(::stat(cfg().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

const int kStartPaging = setting_of(startpaging)->row;
const int kStartPagingRow = kFirstFieldRow + kStartPaging;
const int kEndPagingRow = kFirstFieldRow + setting_of(endpaging)->row;

TEST_F(SkimcfgTest, F10WithASpaceInADigitPositionStaysOnIt) {
  start();
  type_then_cursor(std::string(static_cast<std::size_t>(kStartPaging), '\t'), kStartPagingRow, kFieldColumn);
  type_then_cursor(" ", kStartPagingRow, kFieldColumn + 1);
  type_then_cursor(xterm::F10, kStartPagingRow, kFieldColumn);
  EXPECT_TRUE(s->running());
  EXPECT_TRUE(s->screen_contains(kFormTitle));
  EXPECT_EQ(field_text(kStartPaging, 5), " 8:00");
  EXPECT_FALSE(test_support::file_bytes(cfg()));
  // Mended, it saves.
  type("1");
  end_with(xterm::F10);
  Values want = kDefaults;
  want[startpaging] = "18:00";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
}

TEST_F(SkimcfgTest, EnterMovesOnFromStartPagingAndSavesOnEndPaging) {
  start();
  type_then_cursor(std::string(static_cast<std::size_t>(kStartPaging), '\t'), kStartPagingRow, kFieldColumn);
  type_then_cursor(xterm::Enter, kEndPagingRow, kFieldColumn);
  EXPECT_TRUE(s->running());
  EXPECT_FALSE(test_support::file_bytes(cfg()));
  end_with(xterm::Enter);
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(kDefaults));
}

// Overtype, Del, insert mode, Backspace in insert mode, then overtype again,
// in "The Best BBS".
TEST_F(SkimcfgTest, EditingKeysChangeExactlyWhatTheyShould) {
  start();
  const Keys keys(*s);
  type_then_cursor(keys.end(), kFirstFieldRow, kFieldColumn + 12);  // just after the text
  type_then_cursor("!", kFirstFieldRow, kFieldColumn + 13);
  type_then_cursor(keys.home(), kFirstFieldRow, kFieldColumn);
  type(xterm::Del);
  ASSERT_TRUE(s->wait_until([&](const Session& t) { return shown(t, kFirstFieldRow, 13) == "he Best BBS! "; },
                            kTimeout));
  type(xterm::Ins);  // the large cursor shows insert mode
  ASSERT_TRUE(
      s->wait_until([](const Session& t) { return t.cursor().shape == pty::CursorShape::block; }, kTimeout));
  type_then_cursor("Two ", kFirstFieldRow, kFieldColumn + 4);
  EXPECT_EQ(field_text(0, 17), "Two he Best BBS! ");
  type_then_cursor(xterm::Backspace, kFirstFieldRow, kFieldColumn + 3);
  EXPECT_EQ(field_text(0, 16), "Twohe Best BBS! ");
  type(xterm::Ins);
  type_then_cursor("X", kFirstFieldRow, kFieldColumn + 4);
  EXPECT_EQ(field_text(0, 16), "TwoXe Best BBS! ");
  end_with(xterm::F10);
  Values want = kDefaults;
  want[system_name] = "TwoXe Best BBS!";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
}

// Letters typed in lower case arrive in upper case once Sysop name is left
// (and Shift gives lower case); before that they arrive as typed.
TEST_F(SkimcfgTest, TabFromSysopNameTurnsCapsLockOn) {
  start();
  const Keys keys(*s);
  type_then_cursor("ab", kFirstFieldRow, kFieldColumn + 2);
  type_then_cursor(xterm::Tab, kFirstFieldRow + 1, kFieldColumn);
  type_then_cursor("x", kFirstFieldRow + 1, kFieldColumn + 1);
  type_then_cursor(xterm::Tab, kFirstFieldRow + 2, kFieldColumn);
  type_then_cursor("dEv", kFirstFieldRow + 2, kFieldColumn + 3);
  // A second visit and departure leaves it on.
  type_then_cursor(keys.up(), kFirstFieldRow + 1, kFieldColumn + 3);
  type_then_cursor(keys.down(), kFirstFieldRow + 2, kFieldColumn + 3);
  type_then_cursor("q", kFirstFieldRow + 2, kFieldColumn + 4);
  end_with(xterm::F10);
  Values want = kDefaults;
  want[system_name] = "abe Best BBS";
  want[sysop] = "Xhe Best Sysop";
  want[bbsdir] = "DeVQBS";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
}

// --- Pastes, accented letters and the mouse

// A paste of several lines is text for the field being edited: its line
// ends neither move on nor save, and it fills at most the rest of the
// field (the last character, as one typed there, takes the cursor on to the
// next field's start); the rest of it is dropped.
TEST_F(SkimcfgTest, AMultiLinePasteStaysInItsFieldAndSavesNothing) {
  start();
  const std::string first_line = "Skimmer's Den, the BBS of the North Shore";
  ASSERT_TRUE(s->paste(first_line + "\r\nSecond line\r\n\tThird\x1b[21~\n"));
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) { return shown(t, kFirstFieldRow, 35) == first_line.substr(0, 35); }, kTimeout))
      << s->screen_text();
  ASSERT_TRUE(s->wait_until(
      [](const Session& t) { return t.cursor().row == kFirstFieldRow + 1 && t.cursor().col == kFieldColumn; },
      kTimeout));
  EXPECT_TRUE(s->running());
  EXPECT_TRUE(s->screen_contains(kFormTitle));
  EXPECT_EQ(field_text(1, 15), "The Best Sysop ") << "nothing ran on into the next field";
  EXPECT_FALSE(test_support::file_bytes(cfg()));
  end_with(pty::keys::Esc);
  EXPECT_FALSE(test_support::file_bytes(cfg()));
}

// Caps Lock is the keyboard's: letters typed after Sysop name change case,
// letters pasted arrive as they were copied.
TEST_F(SkimcfgTest, APasteKeepsItsCaseUnderCapsLock) {
  start();
  type_then_cursor(xterm::Tab, kFirstFieldRow + 1, kFieldColumn);
  type_then_cursor(xterm::Tab, kFirstFieldRow + 2, kFieldColumn);
  ASSERT_TRUE(s->paste("d:\\door\\skim"));
  type_then_cursor("x", kFirstFieldRow + 2, kFieldColumn + 13);
  end_with(xterm::F10);
  Values want = kDefaults;
  want[bbsdir] = "d:\\door\\skimX";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
}

// In the form's last field the cursor stays on the last position: it takes
// one character of the paste, not the rest of it one after the other.
TEST_F(SkimcfgTest, APasteIntoTheLastFieldStopsAtItsEnd) {
  start();
  type_then_cursor(std::string(8, '\t'), kEndPagingRow, kFieldColumn);
  ASSERT_TRUE(s->paste("23:591234\r\n"));
  ASSERT_TRUE(
      s->wait_until([&](const Session& t) { return shown(t, kEndPagingRow, 5) == "23:59"; }, kTimeout))
      << s->screen_text();
  ASSERT_TRUE(s->send("a"));  // a key after it: the paste has been read whole
  ASSERT_TRUE(s->wait_for_text("23:59", kTimeout));
  EXPECT_TRUE(s->running());
  EXPECT_FALSE(test_support::file_bytes(cfg()));
  end_with(xterm::Enter);
  Values want = kDefaults;
  want[endpaging] = "23:59";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
}

// The wheel moves from field to field as Up and Down do; a click or a drag
// changes nothing.
TEST_F(SkimcfgTest, TheWheelMovesBetweenFieldsAndAClickDoesNothing) {
  start();
  ASSERT_TRUE(s->keyboard_modes().mouse_reporting && s->keyboard_modes().mouse_sgr);
  type_then_cursor("\x1b[<65;40;12M\x1b[<65;40;12M", kFirstFieldRow + 2, kFieldColumn);
  type_then_cursor("\x1b[<64;40;12M", kFirstFieldRow + 1, kFieldColumn);
  type("\x1b[<0;50;16M\x1b[<32;51;16M\x1b[<0;51;16m\x1b[<2;30;11M\x1b[<2;30;11m");
  type_then_cursor("\x1b[<64;40;12M", kFirstFieldRow, kFieldColumn);
  end_with(xterm::F10);
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(kDefaults));
}

// é typed arrives as code page 437's 0x82, which the form takes from the
// file but, like every character outside 0x20-0x7E, not from the keyboard:
// typed or pasted into BBS dir it changes nothing, and the byte read from
// the file goes back into it unchanged.
TEST_F(SkimcfgTest, AnAccentedLetterIsKeptFromTheFileButNotTyped) {
  test_support::put_file(cfg(), "BBSDir                  C:\\CAF\x82\r\n");
  start();
  type_then_cursor("\t\t", kFirstFieldRow + 2, kFieldColumn);
  EXPECT_EQ(field_text(2, 7), "C:\\CAFé");
  const Keys keys(*s);
  type_then_cursor(keys.end(), kFirstFieldRow + 2, kFieldColumn + 7);
  type("\xc3\xa9");
  ASSERT_TRUE(s->paste("\xc3\xa9"));
  type_then_cursor("1", kFirstFieldRow + 2, kFieldColumn + 8);
  end_with(xterm::F10);
  Values want;  // a file of one line: the other lines are read as empty
  want[bbsdir] =
      "C:\\CAF\x82"
      "1";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
}

// --- A save that fails

// The notice in the header's last interior row, as the program draws it.
const std::string kReadOnlyNotice =
    "Not saved: the file is read-only. F10 tries again, Esc leaves without saving";
constexpr int kNoticeRow = 4;

bool notice_shown(const Session& s, std::string_view notice) {
  return s.row_text(kNoticeRow).find(notice) != std::string::npos;
}

// The notice, centred in its row as the program draws it, over the screen.
void put_notice(Model& m, std::string_view notice) {
  put_text(m, kNoticeRow, 1 + static_cast<int>(78 - notice.size()) / 2, notice, 0x4F);
}

// F10 after SKIM.CFG could not be read.
const std::string kUnreadNotice = "Not saved: SKIM.CFG could not be read. Esc leaves without saving";

// The form comes back as it was: the values with the edit, the cursor where
// F10 was pressed, the screen cell for cell with the notice in the header.
// The file mended meanwhile (from another terminal, say), F10 saves.
TEST_F(SkimcfgTest, AFailedSaveGivesTheFormBackWithANotice) {
  test_support::put_file(cfg(), "x\r\n");
  ::chmod(cfg().c_str(), 0444);
  start();
  type_then_cursor("\t\t", kFirstFieldRow + 2, kFieldColumn);
  type_then_cursor("e:\\", kFirstFieldRow + 2, kFieldColumn + 3);  // Caps Lock is on after Sysop name
  type(xterm::F10);
  ASSERT_TRUE(s->wait_until([](const Session& t) { return notice_shown(t, kReadOnlyNotice); }, kTimeout))
      << s->screen_text();
  ASSERT_TRUE(s->wait_until(
      [](const Session& t) {
        return t.cursor().row == kFirstFieldRow + 2 && t.cursor().col == kFieldColumn + 3;
      },
      kTimeout));
  Values edited;
  edited[bbsdir] = "E:\\";
  Model want = form_screen(edited, 2);
  put_notice(want, kReadOnlyNotice);
  EXPECT_EQ(differences(*s, want, 16), "");
  EXPECT_TRUE(s->running());
  EXPECT_EQ(test_support::file_bytes(cfg()), "x\r\n");
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{"SKIM.CFG"});
  // Editing goes on where it stopped.
  type_then_cursor("bbs", kFirstFieldRow + 2, kFieldColumn + 6);
  ASSERT_EQ(::chmod(cfg().c_str(), 0644), 0);
  end_with(xterm::F10);
  edited[bbsdir] = "E:\\BBS";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(edited));
  EXPECT_FALSE(s->output().ends_with("not saved: it is read-only\r\n"));
}

// Esc after a failed save leaves without saving: status 1 and the reason on
// standard error once the terminal is given back, as before the form came
// back.
TEST_F(SkimcfgTest, EscAfterAFailedSaveEndsWithOneAndSaysWhy) {
  test_support::put_file(cfg(), "x\r\n");
  ::chmod(cfg().c_str(), 0444);
  start();
  type(xterm::F10);
  ASSERT_TRUE(s->wait_until([](const Session& t) { return notice_shown(t, kReadOnlyNotice); }, kTimeout))
      << s->screen_text();
  type(xterm::F10);  // fails again, the same notice
  end_with(pty::keys::Esc, 1);
  EXPECT_EQ(test_support::file_bytes(cfg()), "x\r\n");
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{"SKIM.CFG"});
  const std::string_view out = s->output();
  const std::string message = "SKIMCFG: SKIM.CFG not saved: it is read-only\r\n";
  ASSERT_TRUE(out.ends_with(message)) << testing::PrintToString(std::string(out.substr(out.size() - 200)));
  EXPECT_FALSE(s->alt_screen());
  EXPECT_EQ(s->stty_now(), s->stty_at_start());
}

// --- What the reading found

// SKIMCFG with nothing of the test runner's environment, as another user
// where a command line is given.
pty::Options plain_options(const std::vector<std::string>& before = {}) {
  pty::Options options;
  std::vector<std::string> argv = before;
  argv.emplace_back(SKIMCFG);
  options.argv = test_support::in_environment(test_support::plain_environment(options.term), argv);
  return options;
}

const std::vector<std::string> kAsNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};

// The sysop's SKIM.CFG, root's and 0600, in a directory that anyone may
// write, and SKIMCFG run by nobody: the form opens on the defaults under a
// notice that the file could not be read and why. F10 does not replace it,
// though the directory would let it: it says so instead, and Esc then ends
// as after a failed save.
TEST_F(SkimcfgTest, AFileThatCannotBeReadIsNeverReplacedByTheDefaults) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  const Values sysops{
      {system_name, "Root's BBS"}, {sysop, "Ann"}, {bbsdir, "D:\\BBS"}, {textfiledir, "D:\\TXT"},
      {logfile, "A.LOG"},          {maxtime, "5"}, {timeout, "30"},     {startpaging, "09:00"},
      {endpaging, "17:00"}};
  const std::string bytes = saved_file(sysops);
  test_support::put_file(cfg(), bytes);
  ASSERT_EQ(::chmod(cfg().c_str(), 0600), 0);
  start(plain_options(kAsNobody));
  Model opened = form_screen(kDefaults, 0);
  put_notice(opened, "SKIM.CFG could not be read (Permission denied): F10 will not replace it");
  EXPECT_EQ(differences(*s, opened, 16), "");
  type(xterm::F10);
  Model refused = form_screen(kDefaults, 0);
  put_notice(refused, kUnreadNotice);
  ASSERT_TRUE(s->wait_until([&](const Session& t) { return differences(t, refused, 16).empty(); }, kTimeout))
      << differences(*s, refused, 16);
  end_with(pty::keys::Esc, 1);
  EXPECT_TRUE(
      s->output().ends_with("SKIMCFG: SKIM.CFG not saved: it could not be read (Permission denied)\r\n"))
      << testing::PrintToString(std::string(s->output().substr(s->output().size() - 200)));
  EXPECT_EQ(test_support::file_bytes(cfg()), bytes);
  struct stat info {};
  ASSERT_EQ(::stat(cfg().c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{"SKIM.CFG"});
}

// System name as a BBS keeps it in code page 437: an é and three shades,
// which the field cannot take. The form opens under a notice that names the
// field; F10 is refused with the cursor on the é, as before, and once the
// characters are gone the field is left and saved.
TEST_F(SkimcfgTest, AValueItsFieldRefusesIsNamedWhenTheFormOpens) {
  Values file = kDefaults;
  file[system_name] = "Caf\x82 BBS \xB0\xB1\xB2";
  test_support::put_file(cfg(), saved_file(file));
  start(plain_options());
  Model want = form_screen(kDefaults, 0);
  put_text(want, kFirstFieldRow, kFieldColumn, U"Café BBS ░▒▓" + std::u32string(23, U' '), 0x4F);
  put_notice(want, "System name holds characters that cannot be typed: remove them to leave it");
  EXPECT_EQ(differences(*s, want, 16), "");
  type_then_cursor(xterm::F10, kFirstFieldRow, kFieldColumn + 3);
  type_then_cursor("e", kFirstFieldRow, kFieldColumn + 4);
  type_then_cursor(xterm::F10, kFirstFieldRow, kFieldColumn + 9);
  type("\x15");  // Ctrl-U: blank from the cursor on
  end_with(xterm::F10);
  Values saved = read_back(kDefaults);
  saved[system_name] = pad("Cafe BBS", 35);
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(saved));
}

// SIGXFSZ would kill the program at the first byte past the limit; ignored,
// the write fails and the save is reported like one on a full disk.
TEST_F(SkimcfgTest, AFileSizeLimitIsAFailedSaveNotAKill) {
  {
    test_support::FileSizeLimit limit(100);
    s = start_skimcfg(dir.path());
  }
  ASSERT_TRUE(s);
  ASSERT_TRUE(wait_for_form(*s));
  type(xterm::F10);
  ASSERT_TRUE(s->wait_for_text("Not saved: cannot write the file.", kTimeout)) << s->screen_text();
  end_with(pty::keys::Esc, 1);
  EXPECT_FALSE(s->exit_signal());
  EXPECT_TRUE(
      s->output().ends_with("SKIMCFG: SKIM.CFG not saved: cannot write the new file: File too large\r\n"))
      << testing::PrintToString(std::string(s->output().substr(s->output().size() - 200)));
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{});
}

// The same limit with standard error in a file, as a batch file run under
// `ulimit -f` leaves it: the line about the failed save cannot be written
// either, which must not kill the program once the terminal is given back.
// The harness starts the shell with every signal at its default action.
TEST_F(SkimcfgTest, AFileSizeLimitWithStandardErrorInAFileEndsWithOne) {
  const test_support::TempDirectory scratch("skimcfg-stderr");
  const std::filesystem::path err = scratch / "err.txt";
  pty::Options options;
  options.argv = {"sh", "-c", "ulimit -f 0; exec \"$0\" 2>\"$1\"", SKIMCFG, err.string()};
  start(options);
  type(xterm::F10);
  ASSERT_TRUE(s->wait_for_text("Not saved: cannot write the file.", kTimeout)) << s->screen_text();
  end_with(pty::keys::Esc, 1);
  EXPECT_FALSE(s->exit_signal());
  EXPECT_EQ(test_support::file_bytes(err), "");
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{});
}

// --- SKIM.CFG as sysops keep it: linked, owned by the door's user

// A node's SKIM.CFG that links to the one file all nodes share: read and
// saved through the link, which stays.
TEST_F(SkimcfgTest, ALinkedFileIsReadAndSavedThroughTheLink) {
  std::filesystem::create_directory(dir / "shared");
  std::filesystem::create_directory(dir / "node1");
  const Values shared{
      {system_name, "Shared BBS"}, {sysop, "Ann"}, {bbsdir, "D:\\BBS"}, {textfiledir, "D:\\TXT"},
      {logfile, "S.LOG"},          {maxtime, "5"}, {timeout, "30"},     {startpaging, "09:00"},
      {endpaging, "17:00"}};
  test_support::put_file(dir / "shared" / "SKIM.CFG", saved_file(shared));
  std::filesystem::create_symlink("../shared/SKIM.CFG", dir / "node1" / "SKIM.CFG");
  s = start_skimcfg(dir / "node1");
  ASSERT_TRUE(s);
  ASSERT_TRUE(wait_for_form(*s));
  EXPECT_EQ(field_text(0, 10), "Shared BBS");
  type("Our");
  end_with(xterm::F10);
  Values want = shared;
  want[system_name] = "Ourred BBS";
  EXPECT_EQ(test_support::file_bytes(dir / "shared" / "SKIM.CFG"), saved_file(want));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "node1" / "SKIM.CFG"));
  EXPECT_EQ(test_support::entries(dir / "node1"), std::vector<std::string>{"SKIM.CFG"});
  EXPECT_EQ(test_support::entries(dir / "shared"), std::vector<std::string>{"SKIM.CFG"});
}

// Root saving the door's file: it stays the door's, so the door can read it.
TEST_F(SkimcfgTest, ASaveByRootKeepsTheDoorsOwnership) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  test_support::put_file(cfg(), saved_file(kDefaults));
  ASSERT_EQ(::chown(cfg().c_str(), test_support::kNobody, test_support::kNogroup), 0);
  ASSERT_EQ(::chmod(cfg().c_str(), 0640), 0);
  start();
  type("X");
  end_with(xterm::F10);
  struct stat info {};
  ASSERT_EQ(::stat(cfg().c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, test_support::kNobody);
  EXPECT_EQ(info.st_gid, test_support::kNogroup);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  Values want = kDefaults;
  want[system_name] = "Xhe Best BBS";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
}

// A link that the door's user planted, for root to follow: not read (the
// defaults show, under the notice that says so) and not saved through; the
// refusal, then Esc and the reason.
TEST_F(SkimcfgTest, AnotherUsersLinkIsNeitherReadNorSavedThrough) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  const std::string target = saved_file({{system_name, "Victim"}});
  test_support::put_file(dir / "victim", target);
  std::filesystem::create_symlink("victim", cfg());
  ASSERT_EQ(::lchown(cfg().c_str(), test_support::kNobody, test_support::kNogroup), 0);
  start();
  EXPECT_EQ(field_text(0, 12), "The Best BBS");
  EXPECT_TRUE(notice_shown(*s, "SKIM.CFG could not be read (another user's link): F10 will not replace it"))
      << s->screen_text();
  type(xterm::F10);
  ASSERT_TRUE(s->wait_for_text(kUnreadNotice, kTimeout)) << s->screen_text();
  end_with(pty::keys::Esc, 1);
  EXPECT_TRUE(
      s->output().ends_with("SKIMCFG: SKIM.CFG not saved: it could not be read (another user's link)\r\n"));
  EXPECT_EQ(test_support::file_bytes(dir / "victim"), target);
  EXPECT_TRUE(std::filesystem::is_symlink(cfg()));
}

// The door's user runs SKIMCFG itself: it may write SKIM.CFG but not the
// door's directory, so the file is rewritten in place.
TEST_F(SkimcfgTest, TheDoorsUserSavesItsFileInADirectoryItCannotWrite) {
  if (!test_support::can_be_another_user()) {
    GTEST_SKIP() << "needs root";
  }
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  test_support::put_file(cfg(), saved_file(kDefaults) + "a longer old file\r\n");
  ASSERT_EQ(::chown(cfg().c_str(), test_support::kNobody, test_support::kNogroup), 0);
  struct stat before {};
  ASSERT_EQ(::stat(cfg().c_str(), &before), 0);
  pty::Options options;
  options.argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", SKIMCFG};
  start(options);
  type("Door");
  end_with(xterm::F10);
  Values want = kDefaults;
  want[system_name] = "DoorBest BBS";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
  struct stat after {};
  ASSERT_EQ(::stat(cfg().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{"SKIM.CFG"});
}

// --- The terminal given back

struct EndCase {
  const char* label;
  std::function<void(Session&)> end;
  int exit_code;  // -1: ended by the signal below
  int signal;
  bool saves;
};

class SkimcfgWaysOut : public testing::TestWithParam<EndCase> {};

// Started without a file: the terminal comes back as it was found, and the
// directory holds SKIM.CFG after F10 and nothing after the others (no
// unfinished file either).
TEST_P(SkimcfgWaysOut, TerminalComesBackAsItWasFound) {
  test_support::TempDirectory dir("skimcfg-e2e");
  auto s = start_skimcfg(dir.path());
  ASSERT_TRUE(s);
  ASSERT_TRUE(wait_for_form(*s));
  EXPECT_TRUE(s->alt_screen());
  EXPECT_NE(s->stty_now(), s->stty_at_start());
  GetParam().end(*s);
  ASSERT_TRUE(s->wait_exit(kTimeout));
  if (GetParam().exit_code >= 0) {
    EXPECT_EQ(s->exit_code(), GetParam().exit_code);
  } else {
    EXPECT_EQ(s->exit_signal(), GetParam().signal);
  }
  EXPECT_EQ(s->stty_now(), s->stty_at_start());
  EXPECT_FALSE(s->alt_screen());
  EXPECT_TRUE(s->cursor().visible);
  const pty::KeyboardModes modes = s->keyboard_modes();
  EXPECT_FALSE(modes.application_cursor);
  EXPECT_FALSE(modes.application_keypad);
  EXPECT_EQ(modes.modify_other_keys, 0);
  const std::vector<std::string> left =
      GetParam().saves ? std::vector<std::string>{"SKIM.CFG"} : std::vector<std::string>{};
  EXPECT_EQ(test_support::entries(dir.path()), left);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SkimcfgWaysOut,
    testing::Values(EndCase{"F10", [](Session& s) { s.send(xterm::F10); }, 0, 0, true},
                    EndCase{"Esc", [](Session& s) { s.send(pty::keys::Esc); }, 0, 0, false},
                    EndCase{"CtrlC", [](Session& s) { s.send("\x03"); }, -1, SIGINT, false},
                    EndCase{"SIGTERM", [](Session& s) { s.signal(SIGTERM); }, -1, SIGTERM, false}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// Ctrl-Z in the middle of an edit, under an interactive shell: the shell's
// terminal while stopped; after `fg` the same form with the edit, which a
// save then keeps.
TEST_F(SkimcfgTest, CtrlZAndFgGiveBackTheSameFormWithTheEdit) {
  pty::Options options;
  options.argv = {"dash", "-i"};
  options.env.emplace_back("PS1", "sh$ ");
  s = start_skimcfg(dir.path(), options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text("sh$", kTimeout)) << s->screen_text();
  const std::string shell_settings = s->stty_now();
  type(std::string(SKIMCFG) + "\r");
  ASSERT_TRUE(wait_for_form(*s)) << s->screen_text();
  type_then_cursor("Owl", kFirstFieldRow, kFieldColumn + 3);
  const std::string before = s->screen_text();
  type("\x1a");
  ASSERT_TRUE(s->wait_for_text("Stopped", kTimeout)) << s->screen_text();
  ASSERT_TRUE(
      s->wait_until([](const Session& t) { return !t.alt_screen() && t.screen_contains("sh$"); }, kTimeout));
  EXPECT_EQ(s->stty_now(), shell_settings);
  EXPECT_TRUE(s->cursor().visible);
  type("fg\r");
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return t.alt_screen() && t.screen_text() == before && t.cursor().row == kFirstFieldRow &&
               t.cursor().col == kFieldColumn + 3;
      },
      kTimeout))
      << s->screen_text();
  EXPECT_EQ(field_text(0, 12), "Owl Best BBS");
  type_then_cursor("s", kFirstFieldRow, kFieldColumn + 4);
  const std::size_t before_end = s->bytes_written();
  type(xterm::F10);
  // The shell's next prompt, which it writes once the program has ended: the
  // old prompts on the main screen show before the settings are back.
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return !t.alt_screen() && t.output(before_end).find("sh$") != std::string_view::npos;
      },
      kTimeout));
  EXPECT_EQ(s->stty_now(), shell_settings);
  Values want = kDefaults;
  want[system_name] = "OwlsBest BBS";
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(want));
  type("exit\r");
  ASSERT_TRUE(s->wait_exit(kTimeout));
}

struct BackgroundCase {
  const char* label;
  std::function<void(Session&)> continue_it;  // the stopped job, in the background
};

class SkimcfgInTheBackground : public SkimcfgTest, public testing::WithParamInterface<BackgroundCase> {};

// Ctrl-Z in the middle of an edit, then continued in the background under
// bash, whose `fg` of a running job sends no signal: after `fg` the form is
// back, cell for cell with the edit, and its keys are keys again (Tab and
// Enter move on, Esc leaves without saving), not a line of text whose line
// feed would save.
TEST_P(SkimcfgInTheBackground, FgGivesBackTheFormWithTheEdit) {
  const test_support::TempDirectory home("skimcfg-bash");
  pty::Options options;
  options.argv = test_support::interactive_bash(options.term, home.path());
  s = start_skimcfg(dir.path(), options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_for_text(test_support::kBashPrompt, kTimeout)) << s->screen_text();
  type(std::string(SKIMCFG) + "\r");
  ASSERT_TRUE(wait_for_form(*s)) << s->screen_text();
  type_then_cursor("Owl", kFirstFieldRow, kFieldColumn + 3);
  type("\x1a");
  ASSERT_TRUE(s->wait_for_text("Stopped", kTimeout)) << s->screen_text();
  GetParam().continue_it(*s);
  const pid_t skimcfg = test_support::first_child(s->pid());
  ASSERT_TRUE(
      s->wait_polling([&](const Session&) { return test_support::process_state(skimcfg) == 'S'; }, kTimeout));
  type("fg\r");
  Values edited = kDefaults;
  edited[system_name] = "Owl Best BBS";
  const Model want = form_screen(edited, 0);
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return t.alt_screen() && differences(t, want, 16).empty() && t.cursor().row == kFirstFieldRow &&
               t.cursor().col == kFieldColumn + 3;
      },
      kTimeout))
      << differences(*s, want, 16) << s->screen_text();
  type_then_cursor("\t\r", kFirstFieldRow + 2, kFieldColumn);
  type(pty::keys::Esc);
  ASSERT_TRUE(s->wait_until(
      [](const Session& t) {
        return !t.alt_screen() && t.row_text(t.cursor().row).starts_with(test_support::kBashPrompt);
      },
      kTimeout))
      << s->screen_text();
  type("echo status-$?\r");
  ASSERT_TRUE(s->wait_for_text("status-0", kTimeout)) << s->screen_text();
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{});
  type("exit\r");
  ASSERT_TRUE(s->wait_exit(kTimeout));
}

INSTANTIATE_TEST_SUITE_P(
    Continues, SkimcfgInTheBackground,
    testing::Values(BackgroundCase{"bg", [](Session& s) { ASSERT_TRUE(s.send("bg\r")); }},
                    BackgroundCase{"kill_cont",
                                   [](Session& s) {
                                     ASSERT_EQ(::kill(test_support::first_child(s.pid()), SIGCONT), 0);
                                   }}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

// --- Every terminal size

struct SizeCase {
  int rows, cols;
  View view;
};

class SkimcfgSizes : public testing::TestWithParam<SizeCase> {};

// Smaller: the form whole with its border, title and shadow wherever it
// fits, else around the cursor, every cut edge marked; larger: centred in
// margins of the terminal's own colours. Cell by cell against the part of
// the screen the terminal shows, the cursor in the first field.
TEST_P(SkimcfgSizes, ShowTheFormOrThePartAroundTheCursor) {
  const SizeCase& size = GetParam();
  test_support::TempDirectory dir("skimcfg-e2e");
  pty::Options options;
  options.rows = size.rows;
  options.cols = size.cols;
  auto s = start_skimcfg(dir.path(), options);
  ASSERT_TRUE(s);
  const Model form = form_screen(kDefaults, 0);
  const View& v = size.view;
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return differences(t, form, 16, v).empty() && t.cursor().row == v.terminal_row(kFirstFieldRow) &&
               t.cursor().col == v.terminal_col(kFieldColumn);
      },
      kTimeout))
      << differences(*s, form, 16, v) << s->screen_text();
  EXPECT_TRUE(s->cursor().visible);
  for (int row = 0; row < size.rows; ++row) {
    for (int col = 0; col < size.cols; ++col) {
      if (row >= v.down && row < v.down + v.rows && col >= v.across && col < v.across + v.cols) {
        continue;
      }
      const pty::Cell c = s->cell(row, col);
      ASSERT_TRUE(c.chars.empty() || c.chars == U" ") << "margin " << row << "," << col;
      ASSERT_EQ(c.bg, Colour{}) << "margin " << row << "," << col;
    }
  }
  ASSERT_TRUE(s->send(pty::keys::Esc));
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
  EXPECT_FALSE(s->alt_screen());
  EXPECT_EQ(s->stty_now(), s->stty_at_start());
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, SkimcfgSizes,
    testing::Values(SizeCase{24, 80, View{0, 0, 24, 80, 0, 0}}, SizeCase{20, 80, View{1, 0, 20, 80, 0, 0}},
                    SizeCase{20, 60, View{1, 10, 20, 60, 0, 0}}, SizeCase{12, 40, View{9, 12, 12, 40, 0, 0}},
                    SizeCase{43, 132, View{0, 0, 25, 80, 9, 26}},
                    SizeCase{60, 200, View{0, 0, 25, 80, 17, 60}}),
    [](const auto& param_info) {
      return std::to_string(param_info.param.cols) + "x" + std::to_string(param_info.param.rows);
    });

// The same edits, with the view moving under them where the terminal is
// narrow, save the same file as on a full screen.
TEST_F(SkimcfgTest, EditsSaveTheSameFileAtEverySize) {
  const auto tabs_to_maxtime = static_cast<std::size_t>(setting_of(maxtime)->row - setting_of(bbsdir)->row);
  Values want = kDefaults;
  want[system_name] = "Owl Best BBS";
  want[sysop] = "The Best Sysop Jr";
  want[bbsdir] = "C:\\BBS2";
  want[maxtime] = "90";
  const std::pair<int, int> sizes[] = {{25, 80}, {24, 80}, {12, 40}};
  std::vector<pty::Options> cases;
  for (const auto& [rows, cols] : sizes) {
    cases.emplace_back().rows = rows;
    cases.back().cols = cols;
  }
  std::vector<Run> runs = start_together(cases);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(std::to_string(sizes[i].second) + " x " + std::to_string(sizes[i].first));
    s = std::move(runs[i].session);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->wait_until([](const Session& t) { return t.screen_contains("System name:"); }, kTimeout))
        << s->screen_text();
    const Keys keys(*s);
    const std::string script = std::string("Owl") + std::string(xterm::Tab) + std::string(keys.end()) +
                               " Jr" + std::string(xterm::Tab) + std::string(keys.end()) + "2" +
                               std::string(tabs_to_maxtime, '\t') + "90" + std::string(xterm::F10);
    end_with(script);
    EXPECT_EQ(test_support::file_bytes(runs[i].cfg()), saved_file(want));
  }
}

// From 80 x 25 to 80 x 24 and back in the middle of an edit: the form is
// drawn again at each size with the edit, and the edit goes on and is saved.
TEST_F(SkimcfgTest, AResizeMidEditRedrawsTheFormWithTheEdit) {
  start();
  type_then_cursor("Owl", kFirstFieldRow, kFieldColumn + 3);
  Values edited = kDefaults;
  edited[system_name] = "Owl Best BBS";
  ASSERT_TRUE(s->resize(24, 80));
  const View low{0, 0, 24, 80, 0, 0};
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return t.rows() == 24 && differences(t, form_screen(edited, 0), 16, low).empty();
      },
      kTimeout))
      << differences(*s, form_screen(edited, 0), 16, low);
  type_then_cursor("s", kFirstFieldRow, kFieldColumn + 4);
  edited[system_name] = "OwlsBest BBS";
  ASSERT_TRUE(s->resize(25, 80));
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) { return t.rows() == 25 && differences(t, form_screen(edited, 0), 16).empty(); },
      kTimeout))
      << differences(*s, form_screen(edited, 0), 16);
  EXPECT_EQ(s->cursor().row, kFirstFieldRow);
  EXPECT_EQ(s->cursor().col, kFieldColumn + 4);
  end_with(xterm::F10);
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(edited));
}

// Someone else writes to the terminal (a wall message, the kernel on the
// console) and garbles the form; Ctrl-L draws every cell again, the cursor
// where it was, and goes no further: the edit goes on and is saved.
TEST_F(SkimcfgTest, CtrlLDrawsTheFormAgainAfterSomeoneElsesOutput) {
  start();
  type_then_cursor("Owl", kFirstFieldRow, kFieldColumn + 3);
  Values edited = kDefaults;
  edited[system_name] = "Owl Best BBS";
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) { return differences(t, form_screen(edited, 0), 16).empty(); }, kTimeout));
  const std::filesystem::path tty =
      std::filesystem::read_symlink("/proc/" + std::to_string(s->pid()) + "/fd/0");
  {
    std::ofstream other(tty);
    ASSERT_TRUE(other) << tty;
    other
        << "\x1b[44m\x1b[15;1H\x1b[2K\x1b[m\x1b[12;20HBroadcast message from root: junk\x1b[1;1H\x1b[7mjunk";
  }
  ASSERT_TRUE(
      s->wait_until([](const Session& t) { return t.screen_contains("Broadcast message"); }, kTimeout));
  type("\x0c");
  ASSERT_TRUE(s->wait_until(
      [&](const Session& t) {
        return differences(t, form_screen(edited, 0), 16).empty() && t.cursor().row == kFirstFieldRow &&
               t.cursor().col == kFieldColumn + 3;
      },
      kTimeout))
      << differences(*s, form_screen(edited, 0), 16) << s->cursor().row << "," << s->cursor().col;
  type_then_cursor("s", kFirstFieldRow, kFieldColumn + 4);
  edited[system_name] = "OwlsBest BBS";
  end_with(xterm::F10);
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(edited));
}

// --- A terminal that terminfo does not know

// Over ssh from a terminal whose entry the server lacks: TERM names a
// terminal of the xterm family that no terminfo here has (ncurses searches
// its own directories whatever TERMINFO and TERMINFO_DIRS say, so an
// installed entry cannot be hidden; both point at a directory without it,
// as on such a server). The form is drawn with the family's built-in
// description, cell for cell, edited and saved; once the terminal is given
// back, one line on standard error says what was assumed.
TEST_F(SkimcfgTest, AnUnknownXtermIsDrawnEditedAndSavedAsAnXterm) {
  const test_support::TempDirectory no_entries("skimcfg-terminfo");
  const std::pair<const char*, int> terms[] = {{"xterm-remote", 8}, {"remote-256color", 16}};
  std::vector<pty::Options> cases;
  for (const auto& [name, count] : terms) {
    cases.emplace_back().term = name;
    cases.back().env = {{"TERMINFO", no_entries.path().string()},
                        {"TERMINFO_DIRS", no_entries.path().string()}};
  }
  std::vector<Run> runs = start_together(cases);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string term = terms[i].first;
    const int colours = terms[i].second;
    SCOPED_TRACE(term);
    s = std::move(runs[i].session);
    ASSERT_TRUE(s);
    ASSERT_TRUE(wait_for_form(*s)) << s->screen_text();
    EXPECT_EQ(differences(*s, form_screen(kDefaults, 0), colours), "");
    type_then_cursor("Owl", kFirstFieldRow, kFieldColumn + 3);
    Values edited = kDefaults;
    edited[system_name] = "Owl Best BBS";
    ASSERT_TRUE(s->wait_until(
        [&](const Session& t) { return differences(t, form_screen(edited, 0), colours).empty(); }, kTimeout))
        << differences(*s, form_screen(edited, 0), colours);
    end_with(xterm::F10);
    EXPECT_EQ(test_support::file_bytes(runs[i].cfg()), saved_file(edited));
    EXPECT_FALSE(s->alt_screen());
    const std::string out(s->output());
    const std::string note =
        "SKIMCFG: TERM=" + std::string(term) +
        " is not known to this machine's terminfo: drawn as an xterm-like terminal with " +
        std::to_string(colours) + " colours; Debian's package ncurses-term has its exact entry\r\n";
    EXPECT_TRUE(out.ends_with(note)) << out.substr(out.size() > 300 ? out.size() - 300 : 0);
  }
}

// Below the smallest useful size the notice stands in for the form: keys
// typed there are dropped, but Esc leaves, F10 saves what was edited before,
// and Ctrl-C ends the program, as on the form.
TEST_F(SkimcfgTest, OnTheNoticeEscF10AndCtrlCDoWhatTheyDoOnTheForm) {
  struct Case {
    const char* label;
    std::string_view key;
    bool saves;
  };
  const Case ways[] = {{"F10", xterm::F10, true}, {"Esc", pty::keys::Esc, false}, {"Ctrl-C", "\x03", false}};
  std::vector<Run> runs = start_together(std::vector<pty::Options>(std::size(ways)));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Case& c = ways[i];
    SCOPED_TRACE(c.label);
    s = std::move(runs[i].session);
    ASSERT_TRUE(s);
    ASSERT_TRUE(wait_for_form(*s)) << s->screen_text();
    type_then_cursor("Owl", kFirstFieldRow, kFieldColumn + 3);
    ASSERT_TRUE(s->resize(3, 30));
    ASSERT_TRUE(s->wait_for_text("Enlarge to 20 x 5 (now 30 x 3)", kTimeout)) << s->screen_text();
    type("zz");
    type(xterm::Tab);
    type(c.key);
    ASSERT_TRUE(s->wait_exit(kTimeout));
    if (c.key == "\x03") {
      EXPECT_EQ(s->exit_signal(), SIGINT);
    } else {
      EXPECT_EQ(s->exit_code(), 0);
    }
    Values want = kDefaults;
    want[system_name] = "Owl Best BBS";
    if (c.saves) {
      EXPECT_EQ(test_support::file_bytes(runs[i].cfg()), saved_file(want));
    } else {
      EXPECT_FALSE(test_support::file_bytes(runs[i].cfg()));
    }
    EXPECT_EQ(s->stty_now(), s->stty_at_start());
  }
}

// --- The command line

// Help on standard output, nothing sent to the terminal besides, the
// terminal's settings never changed.
TEST_F(SkimcfgTest, HelpIsPrintedWithoutTouchingTheTerminal) {
  for (const char* ask : {"/?", "-h", "--help"}) {
    SCOPED_TRACE(ask);
    pty::Options options;
    options.argv = {SKIMCFG, ask, "ignored"};
    s = start_skimcfg(dir.path(), options);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->wait_exit(kTimeout));
    EXPECT_EQ(s->exit_code(), 0);
    const std::string out(s->output());
    EXPECT_TRUE(out.starts_with("Usage: SKIMCFG\r\n")) << out;
    for (const char* word : {"SKIM.CFG", "F10", "Esc", "Ctrl-Enter", "Exit status"}) {
      EXPECT_NE(out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
    EXPECT_EQ(s->stty_now(), s->stty_at_start());
  }
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{});
}

// The name and the version, the same way.
TEST_F(SkimcfgTest, VersionIsPrintedWithoutTouchingTheTerminal) {
  pty::Options options;
  options.argv = {SKIMCFG, "--version", "ignored"};
  s = start_skimcfg(dir.path(), options);
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->wait_exit(kTimeout));
  EXPECT_EQ(s->exit_code(), 0);
  EXPECT_EQ(std::string(s->output()), "SKIMCFG 1.0\r\n");
  EXPECT_EQ(s->stty_now(), s->stty_at_start());
  EXPECT_EQ(test_support::entries(dir.path()), std::vector<std::string>{});
}

// Any other argument is ignored: the setup screen as without one.
TEST_F(SkimcfgTest, OtherArgumentsAreIgnored) {
  pty::Options options;
  options.argv = {SKIMCFG, "/NEW", "--help", "--version"};
  start(options);
  end_with(xterm::F10);
  EXPECT_EQ(test_support::file_bytes(cfg()), saved_file(kDefaults));
}

}  // namespace
}  // namespace skimcfg::test
