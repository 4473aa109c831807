// Reading a form to its end: accepting (Ctrl-Enter, Enter in the last field,
// the key reader's done flag) copies every field back at full width, and a
// refused field keeps the form open; Esc gives back the definition-time
// texts; both free the form. Also the checks before a read, the hooks with
// the help-category calls around them, the cursor shapes, Caps Lock set by
// a hook, and that the reader neither rings nor allocates.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "textwin/testing/form_fixture.h"

namespace textwin {
namespace {

using FormRead = FormTest;

TEST_F(FormRead, NothingToReadIsReportedAndChangesNothing) {
  const Snapshot before = snapshot();
  EXPECT_EQ(winpread(), WERR_NOFORM);
  EXPECT_EQ(_winfo.error, WERR_NOFORM);
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  winpkey(nullptr, &last_key);
  EXPECT_EQ(winpread(), WERR_NOFIELDS);
  EXPECT_EQ(_winfo.error, WERR_NOFIELDS);
  EXPECT_NE(_winfo.active->form, nullptr);  // still there, to be given fields
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(screen.keys_left(), 0u);
  EXPECT_FALSE(screen.ran_dry());  // no key was read
  wcloseall();
  EXPECT_EQ(winpread(), WERR_NOWINDOW);
  EXPECT_EQ(_winfo.error, WERR_NOWINDOW);
}

TEST_F(FormRead, CtrlEnterCopiesEveryFieldBackAtFullWidthAndFreesTheForm) {
  const std::size_t held = allocation::blocks_held();
  define({{0, 0, "*****", "ab", 0, kModeEmpty},
          {1, 0, "******", "cd"},
          {2, 0, "???",
           "a\x01"
           "b"}});
  EXPECT_EQ(user(0), "     ");
  EXPECT_EQ(read(keys({typed("xy"), {kKeyTab}, typed("e")}), kKeyCtrlEnter), WERR_NONE);
  EXPECT_EQ(_winfo.error, WERR_NONE);
  EXPECT_EQ(user(0), "xy   ");
  EXPECT_EQ(user(1), "ed    ");
  EXPECT_EQ(user(2),
            "a\x01"
            "b");  // every character goes back as it stands
  EXPECT_EQ(last_key, kKeyCtrlEnter);
  EXPECT_EQ(hook_log, (std::vector<std::string>{"b0", "a0", "b1", "a1"}));
  EXPECT_EQ(_winfo.active->form, nullptr);
  EXPECT_EQ(allocation::blocks_held(), held);
  // The fields stay on the screen, all in the field attribute.
  EXPECT_EQ(cells_of(1), "ed    ");
  EXPECT_EQ(attrs_of(1), std::vector<std::uint8_t>(6, kFieldAttr));
  EXPECT_EQ(screen.cursor.start, 6);  // the small cursor
}

TEST_F(FormRead, CtrlEnterOnAFailingFieldKeepsTheFormOpenOnTheFirstFailingPosition) {
  define({{0, 0, "****", "abcd"}, {1, 0, "####", "1a2b"}});
  EXPECT_EQ(read({kKeyTab, kKeyCtrlEnter}), WERR_ESCAPE);
  EXPECT_EQ(state.field, 1);
  EXPECT_EQ(state.buffer_pos, 1);
  EXPECT_EQ(state.last_key, kKeyCtrlEnter);  // stored before the check
  EXPECT_EQ(state.hooks, (std::vector<std::string>{"b0", "a0", "b1"}));
  EXPECT_EQ(last_key, kKeyEsc);
  EXPECT_EQ(user(1), "1a2b");
}

// A form read again comes back where the last read ended.
TEST_F(FormRead, AReadBeginsWhereWinpstartSays) {
  const struct {
    FormPlace place;
    int field, buffer_pos, col;
  } cases[] = {
      {{1, 2}, 1, 2, 3},   // past the literal text of its format
      {{2, 0}, 2, 0, 0},   // a field's start
      {{0, 2}, 0, 2, 2},   // the first field's last position
      {{3, 0}, 0, 0, 0},   // no such field: the first field's start
      {{1, 4}, 0, 0, 0},   // no such position in it
      {{-1, 0}, 0, 0, 0},  // nor before the first
      {{1, -1}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.place.field) + "," + std::to_string(c.place.position));
    restart();
    define({{0, 0, "***", "abc"}, {1, 0, "##'-'##", "1234"}, {2, 0, "###", ""}});
    EXPECT_EQ(winpstart(c.place), WERR_NONE);
    EXPECT_EQ(read({}), WERR_ESCAPE);
    EXPECT_EQ(state.field, c.field);
    EXPECT_EQ(state.buffer_pos, c.buffer_pos);
    EXPECT_EQ(state.edit, std::make_pair(c.field, c.col));
    EXPECT_EQ(state.hooks, std::vector<std::string>{"b" + std::to_string(c.field)});
  }
}

std::vector<FormPlace> places_seen;

// A key reader that notes where the cursor stands: Tab, Right, then Esc.
std::uint16_t noting_reader(std::int16_t&) {
  FormPlace place{-1, -1};
  EXPECT_EQ(winpplace(place), WERR_NONE);
  places_seen.push_back(place);
  constexpr std::uint16_t kKeys[] = {kKeyTab, kKeyRight, kKeyEsc};
  return kKeys[std::min<std::size_t>(places_seen.size() - 1, 2)];
}

TEST_F(FormRead, WinpplaceTellsTheKeyReaderWhereTheCursorStands) {
  define({{0, 0, "***", "abc"}, {1, 0, "##'-'##", "1234"}});
  winpkey(noting_reader, &last_key);
  places_seen.clear();
  EXPECT_EQ(winpread(), WERR_ESCAPE);
  ASSERT_EQ(places_seen.size(), 3u);
  EXPECT_EQ(places_seen[0].field, 0);
  EXPECT_EQ(places_seen[1].field, 1);
  EXPECT_EQ(places_seen[1].position, 0);
  EXPECT_EQ(places_seen[2].field, 1);
  EXPECT_EQ(places_seen[2].position, 1);
  FormPlace untouched{7, 7};
  EXPECT_EQ(winpplace(untouched), WERR_NOFORM);  // the read gave the form back
  EXPECT_EQ(untouched.field, 7);
  EXPECT_EQ(winpstart({0, 0}), WERR_NOFORM);
  wcloseall();
  EXPECT_EQ(winpplace(untouched), WERR_NOWINDOW);
  EXPECT_EQ(winpstart({0, 0}), WERR_NOWINDOW);
}

TEST_F(FormRead, OnlyTheCurrentFieldIsCheckedOnAcceptance) {
  define({{0, 0, "***", ""}, {1, 0, "###", "1x3"}});
  EXPECT_EQ(read({}, kKeyCtrlEnter), WERR_NONE);
  EXPECT_EQ(user(1), "1x3");
}

TEST_F(FormRead, EnterInTheLastFieldAccepts) {
  define({{0, 0, "***", "abc"}, {1, 0, "###.##", "", kConvertNumeric}});
  EXPECT_EQ(read({kKeyEnter, '1', '2', kKeyFullStop, '5', kKeyEnter}, kKeyCtrlR), WERR_NONE);
  EXPECT_EQ(user(1), " 1250");
  EXPECT_EQ(cells_of(1), " 12.50");
  EXPECT_EQ(last_key, kKeyEnter);
}

TEST_F(FormRead, EnterInANumericFieldJustifiesFromTheCursorOrFromTheEnd) {
  define({{0, 0, "###.##", "12345", kConvertNumeric}, {1, 0, "#####", "12", kConvertNumeric}});
  EXPECT_EQ(read({kKeyRight, kKeyEnter, kKeyEnter}, kKeyCtrlEnter), WERR_NONE);
  EXPECT_EQ(user(0), "  100");  // from the cursor: what stood from it on is dropped
  EXPECT_EQ(user(1), "   12");  // from the first position: from the end, nothing dropped
}

TEST_F(FormRead, EscAfterEditsGivesBackTheDefinitionTimeTexts) {
  define({{0, 0, "*****", "old", 0, kModeEmpty},
          {1, 0, "**********", "first one"},
          {2, 0, "###.##", "7", kConvertNumeric}});
  const Snapshot defined_screen = snapshot();
  EXPECT_EQ(read(keys({typed("new"), {kKeyTab, kKeyCtrlY, kKeyTab}, typed("99")})), WERR_ESCAPE);
  EXPECT_EQ(state.work, (std::vector<std::string>{"new  ", "          ", "99   "}));
  EXPECT_EQ(_winfo.error, WERR_ESCAPE);
  EXPECT_EQ(last_key, kKeyEsc);
  EXPECT_EQ(user(0), "     ");
  EXPECT_EQ(user(1), "first one ");
  EXPECT_EQ(user(2), "7    ");
  EXPECT_TRUE(cells_as(defined_screen));
  EXPECT_EQ(cells_of(2), "  7.00");
  EXPECT_EQ(hook_log.back(), "a2");  // the field left runs its after hook
  EXPECT_EQ(_winfo.active->form, nullptr);
}

TEST_F(FormRead, WithEscSwitchedOffEscDoesNothing) {
  _winfo.esc_enabled = 0;
  define({{0, 0, "***", ""}});
  EXPECT_EQ(read({kKeyEsc, 'a', kKeyEsc}, kKeyCtrlEnter), WERR_NONE);
  EXPECT_EQ(user(0), "a  ");
  EXPECT_EQ(last_key, kKeyCtrlEnter);
}

// Nothing but acceptance or Esc ends a read: with Esc switched off and the
// keys run out, the headless keyboard throws rather than wait for ever, and
// the form stays on its window for the reset to give back.
TEST_F(FormRead, AReadThatCannotEndThrowsWhenTheKeysRunOut) {
  _winfo.esc_enabled = 0;
  define({{0, 0, "###", "12x"}});
  winpkey(nullptr, nullptr);
  screen.type({kKeyCtrlEnter});
  EXPECT_THROW(winpread(), platform::KeysRanOut);
  EXPECT_NE(_winfo.active->form, nullptr);
}

TEST_F(FormRead, TheKeyReadersDoneFlagAcceptsWithTheKeyItReturned) {
  define({{0, 0, "***", ""}, {1, 0, "***", ""}});
  EXPECT_EQ(read({'a'}, kReaderDone), WERR_NONE);
  EXPECT_EQ(user(0), "a  ");
  EXPECT_EQ(last_key, kKeyF10);  // the key is stored, not acted on
}

TEST_F(FormRead, ARefusedDoneFlagKeepsTheFormOpen) {
  define({{0, 0, "###", "12x"}});
  EXPECT_EQ(read({kKeyEnd}, kReaderDone), WERR_ESCAPE);
  EXPECT_EQ(last_key, kKeyEsc);
  EXPECT_EQ(user(0), "12x");
}

TEST_F(FormRead, WithoutAKeyReaderKeysComeFromGetxch) {
  define({{0, 0, "***", ""}});
  winpkey(nullptr, nullptr);
  screen.type({'a', 'b', kKeyCtrlEnter});
  EXPECT_EQ(winpread(), WERR_NONE);
  EXPECT_EQ(user(0), "ab ");
  EXPECT_EQ(screen.keys_left(), 0u);
}

// capson as the after hook of the first field: the letters typed after it
// arrive in upper case, and with Shift in lower case.
TEST_F(FormRead, CapsLockSwitchedOnByAHookTurnsTheLettersTypedAfterIt) {
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  char first[8] = "";
  char second[8] = "";
  winpdef(0, 0, first, "***", 0, kModeKeep, nullptr, 0);
  winpfba(nullptr, capson);
  winpdef(1, 0, second, "****", 0, kModeKeep, nullptr, 0);
  screen.type({0x1E61, kKeyTab, 0x3062, 0x2E43, 0x1E61, kKeyCtrlEnter});  // a, Tab, b, Shift-c, a
  EXPECT_EQ(winpread(), WERR_NONE);
  EXPECT_STREQ(first, "a  ");
  EXPECT_STREQ(second, "BcA ");
  EXPECT_NE(screen.keyboard_flags & platform::kCapsLockFlag, 0);
}

TEST_F(FormRead, TheHelpCategoryFollowsTheCurrentField) {
  define({{0, 0, "***", "", 0, kModeKeep, nullptr, 5}, {1, 0, "***", "", 0, kModeKeep, nullptr, 7}});
  read({kKeyTab});
  EXPECT_EQ(state.help_category, 7);
}

std::int16_t category_seen = -1;
void change_category() {
  category_seen = _winfo.help_category;
  _winfo.help_category = 99;
}

// Each hook is bracketed by a push of the help category and, when the push
// worked, a pop: with a stack installed the hook's change is undone.
TEST_F(FormRead, HooksAreBracketedByTheHelpCategoryCalls) {
  for (const bool with_stack : {false, true}) {
    SCOPED_TRACE(with_stack ? "with a help stack" : "without one");
    restart();
    HelpStack stack;
    _winfo.help = with_stack ? &stack : nullptr;
    ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
    char text[8] = "";
    winpdef(0, 0, text, "***", 0, kModeKeep, nullptr, 4);
    winpfba(change_category, nullptr);
    winpkey(nullptr, nullptr);
    screen.type(kKeyCtrlEnter);
    category_seen = -1;
    EXPECT_EQ(winpread(), WERR_NONE);
    EXPECT_EQ(category_seen, 4);
    EXPECT_EQ(_winfo.help_category, with_stack ? 4 : 99);
    EXPECT_EQ(stack.top, -1);
  }
}

TEST_F(FormRead, InsTogglesTheLargeCursorAndLeavingAFieldGivesTheSmallOne) {
  const struct {
    std::vector<std::uint16_t> keys;
    bool insert;
    int cursor_start;
  } cases[] = {
      {{}, false, 6},
      {{kKeyIns}, true, 1},
      {{kKeyIns, kKeyIns}, false, 6},
      {{kKeyIns, kKeyTab}, false, 6},
      {{kKeyIns, kKeyUp}, false, 6},
  };
  for (const auto& c : cases) {
    restart();
    define({{0, 0, "***", ""}, {1, 0, "***", ""}});
    read(c.keys);
    EXPECT_EQ(state.insert, c.insert) << c.keys.size() << " keys";
    EXPECT_EQ(state.cursor_start, c.cursor_start) << c.keys.size() << " keys";
    EXPECT_EQ(screen.cursor.start, 6);  // Esc has left the field
  }
}

TEST_F(FormRead, TheCurrentFieldIsHighlightedAndTheCursorOnTheEditingPosition) {
  define({{0, 2, "\"No \"###", "123"}, {3, 40, "***", "abc"}});
  read({kKeyTab, kKeyRight});
  EXPECT_EQ(state.attrs[0], std::vector<std::uint8_t>(6, kFieldAttr));
  EXPECT_EQ(state.attrs[1], std::vector<std::uint8_t>(3, kCurrentAttr));
  EXPECT_EQ(state.screen_cursor, std::make_pair(kTop + 1 + 3, kLeft + 1 + 41));
  EXPECT_EQ(state.cells, (std::vector<std::string>{"No 123", "abc"}));
}

// A field wider than the interior is cut off at its edge: what is typed past
// the edge is kept, nothing is drawn outside, and the cursor stays on the
// last cell it could reach.
TEST_F(FormRead, PositionsPastTheWindowsEdgeAreEditedButNotDrawn) {
  define({{0, 75, "######", ""}});
  const Snapshot defined_screen = snapshot();
  read(typed("12345"));
  EXPECT_EQ(state.work, (std::vector<std::string>{"12345 "}));
  EXPECT_EQ(state.edit, std::make_pair(0, 80));
  EXPECT_EQ(state.screen_cursor, std::make_pair(kTop + 1, 78));
  EXPECT_EQ(state.cells[0], std::string("123") + '\xB3');  // the cells from column 75 to the border
  EXPECT_EQ(screen.cells[(kTop + 1) * 80 + 79], defined_screen.cells[(kTop + 1) * 80 + 79]);  // the border
}

// Before each key it reads, the reader tells the platform the cells of the
// field being edited (a paste goes there and no further): the field's
// columns, literal text included, as far as its window shows them; once
// the read is over, no field.
TEST_F(FormRead, ThePlatformIsToldTheFieldBeingEditedAtEachKey) {
  define({{0, 2, "\"No \"###", "123"}, {3, 40, "***", "abc"}, {5, 75, "######", ""}});
  read({kKeyTab, kKeyTab, '1'});
  using platform::Area;
  constexpr int kRow = kTop + 1;
  EXPECT_EQ(screen.fields_at_keys(),
            (std::vector<std::optional<Area>>{Area{kRow, 3, kRow, 8}, Area{kRow + 3, 41, kRow + 3, 43},
                                              Area{kRow + 5, 76, kRow + 5, 78}}));
  screen.type('x');
  getxch();
  EXPECT_EQ(screen.fields_at_keys().back(), std::nullopt);
}

TEST_F(FormRead, TheReaderNeitherRingsNorAllocates) {
  const std::size_t held = allocation::blocks_held();
  define({{0, 0, "###", "1x3", 0, kModeKeep, refuse_at<2>}, {1, 0, "<ab>", ""}});
  allocation::fail_nth(1);
  read({kKeyTab, kKeyCtrlEnter, 'z', kKeyBackspace, kKeyBackspace, kKeyUp, 0x00FF, kKeyCtrlBackspace,
        kKeyF10});
  EXPECT_EQ(state.work[0], " x3");
  EXPECT_FALSE(allocation::failure_happened());
  EXPECT_EQ(allocation::blocks_held(), held);
  EXPECT_EQ(screen.stdout_bytes(), "");
}

// Showing a field never moves the cursor, whichever way the cells are
// written: after the definitions it stands where the last winpdef put it,
// during the read on the editing position, and after Esc has shown every
// field again it is still there.
class FormPaths : public FormTest, public ::testing::WithParamInterface<VideoPath> {};

TEST_P(FormPaths, ShowingAFieldLeavesTheCursorOnEveryPath) {
  take(GetParam());
  define({{0, 5, "##'-'##", "1234"}, {2, 3, "***", "ab"}});
  const std::pair<int, int> second_field{kTop + 1 + 2, kLeft + 1 + 3};
  EXPECT_EQ(screen_cursor(), second_field);
  // Typed over, inserted into (pushing the field on, then into the next).
  read({kKeyRight, kKeyRight, '9', kKeyIns, '5', 'z'});
  EXPECT_EQ(state.work, (std::vector<std::string>{"1295", "zb "}));
  EXPECT_EQ(state.cells, (std::vector<std::string>{"12-95", "zb "}));
  EXPECT_EQ(state.attrs[0], std::vector<std::uint8_t>(5, kFieldAttr));
  EXPECT_EQ(state.attrs[1], std::vector<std::uint8_t>(3, kCurrentAttr));
  const std::pair<int, int> editing{kTop + 1 + 2, kLeft + 1 + 4};
  EXPECT_EQ(state.screen_cursor, editing);
  EXPECT_EQ(cells_of(0), "12-34");
  EXPECT_EQ(cells_of(1), "ab ");
  EXPECT_EQ(screen_cursor(), editing);
}

INSTANTIATE_TEST_SUITE_P(Paths, FormPaths, kAllVideoPaths,
                         [](const auto& param_info) { return path_name(param_info.param); });

// Forms on one window are a stack: reading the newer one brings back the
// older one, which can be read in its turn.
TEST_F(FormRead, ReadingTheNewerOfTwoFormsBringsBackTheOlder) {
  define({{0, 0, "***", "one"}});
  FormRecord* older = _winfo.active->form;
  char text[8] = "two";
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  FormRecord* newer = _winfo.active->form;
  EXPECT_EQ(newer->older, older);
  EXPECT_EQ(older->newer, newer);
  winpdef(1, 0, text, "***", 0, kModeKeep, nullptr, 0);
  screen.type({'T', kKeyCtrlEnter});
  EXPECT_EQ(winpread(), WERR_NONE);
  EXPECT_STREQ(text, "Two");
  EXPECT_EQ(_winfo.active->form, older);
  EXPECT_EQ(older->newer, nullptr);
  EXPECT_EQ(read({'O'}, kKeyCtrlEnter), WERR_NONE);
  EXPECT_EQ(user(0), "One");
  EXPECT_EQ(_winfo.active->form, nullptr);
}

}  // namespace
}  // namespace textwin
