// Defining forms: the format language (what each format character admits,
// the shapes formats give, the formats refused), the modes and the numeric
// shape at definition, fields shown at once and cut off at the window's
// edge, the monochrome rule, hooks and key readers, the stack of forms on a
// window, the statuses, and every allocation failing in turn.
#include <gtest/gtest.h>

#include <cstring>

#include "textwin/testing/form_fixture.h"

namespace textwin {
namespace {

using FormDefine = FormTest;

// Asks cvaltype directly, with no window or form, for its three answers: 1 for an admitted
// character, 0 for a refused one, -1 when the second argument is no format character.
TEST(Cvaltype, EachFormatCharacterAdmitsItsClass) {
  const struct {
    char format_char;
    const char* admitted;
    const char* refused;
  } classes[] = {
      {'#', "0189", "a -+.A/"},
      {'9', "09+-.", "a ,/"},
      {'%', "05 ", "a-."},
      {'*', " ~aZ0!", "\x1F\x7F\x80\xFF"},
      {'?', " \x01\x7F\x80\xFF~", ""},
      {'A', "azAZ ", "09-\xC4\x80"},
      {'L', "azAZ ", "09-\xC4"},
      {'M', "azAZ ", "09-\xC4"},
      {'U', "azAZ ", "09-\xC4"},
      {'D', "09-/", "a .+"},
      {'F', "aZ09 .-\x01\x80\xFF", "*?;,=+<>|/[]\""},
      {'W', "*?aZ .\xFF", ";,=+<>|/[]\""},
      {'H', "09AFaf", "GgZ -"},
      {'T', "09()- ", "a+./"},
      {'P', "aZ09 ", "-.\x80"},
      {'X', "aZ09 ", "-.\x80"},
      {'Y', "YNyn", "AaZz 1"},
  };
  for (const auto& c : classes) {
    for (const char* p = c.admitted; *p != '\0'; ++p) {
      // The cast matters where char is signed: \xFF would otherwise reach cvaltype as -1 and \x80
      // as -128 instead of 255 and 128.
      EXPECT_EQ(cvaltype(static_cast<unsigned char>(*p), c.format_char), 1)
          << c.format_char << " '" << *p << "'";
    }
    for (const char* p = c.refused; *p != '\0'; ++p) {
      EXPECT_EQ(cvaltype(static_cast<unsigned char>(*p), c.format_char), 0)
          << c.format_char << " '" << *p << "'";
    }
  }
  // item_at relies on -1 to tell an invalid item from a format character that merely refuses. The
  // brackets, space, point and quote are items of their own, which item_at picks out before it
  // asks cvaltype. '#' + 0x100 shares its low byte with '#', so it shows that the whole int is
  // compared.
  for (const int other : {int{'a'}, int{'b'}, int{'z'}, int{'B'}, int{'Z'}, int{'<'}, int{'['}, int{' '},
                          int{'.'}, int{'"'}, 0, 0xE9, '#' + 0x100}) {
    EXPECT_EQ(cvaltype('1', other), -1) << other;
  }
}

// Length counts input items, width the columns drawn, and point_pos is one more than the inputs
// before the point, or length + 1 without a point. For .\"x\"## the point comes before any input,
// giving 1; the two inputs, the point and the one-letter literal give width 4. An empty set still
// takes an input, and quotes inside a set are plain members.
TEST_F(FormDefine, AFormatGivesLengthWidthAndPointPosition) {
  const struct {
    const char* format;
    int length, width, point_pos;
  } cases[] = {
      {"###.##", 5, 6, 4},      {"## ##", 4, 4, 5},    {"####", 4, 4, 5},
      {"<abc>[xyz]#", 3, 3, 4}, {".\"x\"##", 2, 4, 1}, {"#9%*?ALMUDFWHTPXY", 17, 17, 18},
      {"<>", 1, 1, 2},          {"'a\"b'#", 1, 4, 2},  {"\"\"#''", 1, 1, 2},
      {"<'\">[<]", 2, 2, 3},    {"#  .  #", 2, 3, 2},
  };
  for (const auto& c : cases) {
    restart();
    char buffer[40] = "";
    ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
    ASSERT_EQ(winpdef(0, 0, buffer, c.format, 0, kModeKeep, nullptr, 0), WERR_NONE) << c.format;
    const FieldRecord& field = *_winfo.active->form->fields;
    EXPECT_EQ(field.length, c.length) << c.format;
    EXPECT_EQ(field.width, c.width) << c.format;
    EXPECT_EQ(field.point_pos, c.point_pos) << c.format;
    EXPECT_EQ(field.format_length, static_cast<int>(std::strlen(c.format)));
    // The buffer starts empty, so its final length comes from the padding winpdef does in a mode
    // that keeps the text. The longest format here has 17 inputs, well within the 40 bytes.
    EXPECT_EQ(std::strlen(buffer), static_cast<std::size_t>(c.length));
  }
}

TEST_F(FormDefine, SpacesInAFormatTakeNoColumn) {
  define({{0, 0, "## ##", "1234"}, {1, 0, "####", "1234"}});
  EXPECT_EQ(cells_of(0), "1234");
  // Five cells are read for a field of four, so a column wrongly spent on the space would show up
  // here.
  EXPECT_EQ(screen.row_text(kTop + 1).substr(1, 5), "1234 ");
  // Two steps right go from input 1 to input 3, where 9 replaces the 3. The cursor then moves on
  // to input 4, which is column 3 because the space between the pairs has no cell; counted as one,
  // it would give column 4.
  read({kKeyRight, kKeyRight, '9'});
  EXPECT_EQ(state.work[0], "1294");
  EXPECT_EQ(state.edit, std::make_pair(0, 3));
}

// The reasons differ: no input item at all (empty, spaces, a lone point or literal), a second
// point, a literal or set that is not closed, a closing bracket on its own, or a character
// cvaltype does not know.
TEST_F(FormDefine, InvalidFormatsAreRefusedAndTheBufferIsUntouched) {
  const char* const formats[] = {
      "",   "'abc'", "#.#.#", "'abc", "\"ab'", "<abc",  "[abc", "#a#", "#>",
      "#]", "  ",    "'' ",   ".",    "\xE9#", "#\x01", "<a>b", "##(",
  };
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  for (const char* format : formats) {
    // Text is placed beyond the terminator so that the ten bytes compared below also reveal a
    // write past the end of the string. The format has to be judged before strsetsz cuts or pads
    // the buffer.
    char buffer[16] = "hello\0xyz";
    EXPECT_EQ(winpdef(0, 0, buffer, format, 0, kModeKeep, nullptr, 0), WERR_FORMAT) << format;
    EXPECT_EQ(_winfo.error, WERR_FORMAT);
    EXPECT_EQ(std::memcmp(buffer, "hello\0xyz", 10), 0) << format;
    EXPECT_EQ(_winfo.active->form->fields, nullptr);
  }
  char buffer[16] = "";
  // 0x8000 is one more than the int16_t in which the field keeps its length and format length can
  // hold. parse_format refuses on the format's length before it looks at an item, so the 16-byte
  // buffer is not resized to match.
  const std::string too_long(static_cast<std::size_t>(0x8000), '#');
  EXPECT_EQ(winpdef(0, 0, buffer, too_long.c_str(), 0, kModeKeep, nullptr, 0), WERR_FORMAT);
}

// Each format has 35 inputs, so the 13 characters gain 22 spaces and the 40 are cut to 35. Mode 7
// behaves like the keeping modes because winpdef compares the mode with kModeEmpty alone.
TEST_F(FormDefine, ModesSetTheCallersBuffer) {
  const std::string k35(35, '*');
  const std::string text13 = "Skimmer's BBS";
  const std::string text40(40, 'x');
  const struct {
    int mode;
    std::string text;
    std::string after;
  } cases[] = {
      {kModeKeep, text13, text13 + std::string(22, ' ')},
      {kModeKeep, text40, std::string(35, 'x')},
      {kModeReplace, text13, text13 + std::string(22, ' ')},
      {7, text40, std::string(35, 'x')},
      {kModeEmpty, text40, std::string(35, ' ')},
      {kModeEmpty, "", std::string(35, ' ')},
  };
  for (const auto& c : cases) {
    restart();
    define({{0, 0, k35.c_str(), c.text.c_str(), 0, c.mode}});
    EXPECT_EQ(user(0), c.after) << "mode " << c.mode;
    EXPECT_EQ(std::string(_winfo.active->form->fields->work_buffer), c.after) << "mode " << c.mode;
    EXPECT_EQ(cells_of(0), c.after);
    EXPECT_EQ(attrs_of(0), std::vector<std::uint8_t>(35, kFieldAttr));
  }
}

// In the first row winpdef pads 1234 to five characters, and take_user_text copies them and
// justifies the copy: integer part 123, fraction 4 followed by a blank that becomes 0, so 12340,
// shown as 123.40. In 0071 the integer part 007 loses its zeros and the fraction 1 becomes 10.
// Blanks inside the integer part close up, as 1 2 becomes 12 set right.
TEST_F(FormDefine, ANumericFieldIsShapedAtDefinitionWhileTheCallersBufferIsNot) {
  const struct {
    const char* format;
    const char* text;
    int mode;
    const char* work;
    const char* shown;
    const char* user;
  } cases[] = {
      {"###.##", "1234", kModeKeep, "12340", "123.40", "1234 "},
      {"###.##", "7", kModeKeep, "  700", "  7.00", "7    "},
      {"###.##", "", kModeEmpty, "  000", "  0.00", "     "},
      {"###.##", "0071", kModeKeep, "  710", "  7.10", "0071 "},
      {"##.#", " 34", kModeKeep, " 34", " 3.4", " 34"},
      {".##", "5", kModeKeep, "50", ".50", "5 "},
      {"#####", "1 2", kModeKeep, "   12", "   12", "1 2  "},
      {"$###", "-5", kModeKeep, "", "", ""},  // refused: '$' is no format character
  };
  for (const auto& c : cases) {
    restart();
    const std::vector<std::int16_t> statuses = define({{0, 0, c.format, c.text, kConvertNumeric, c.mode}});
    // An empty work text marks a row whose format must be refused. No field was appended then, so
    // the checks below would have no record to read.
    if (*c.work == '\0') {
      EXPECT_EQ(statuses[0], WERR_FORMAT);
      continue;
    }
    EXPECT_EQ(std::string(_winfo.active->form->fields->work_buffer), c.work) << c.format << " " << c.text;
    EXPECT_EQ(cells_of(0), c.shown) << c.format << " " << c.text;
    // Justifying touches the working buffer alone; the caller's text has been padded or blanked to
    // length and nothing more.
    EXPECT_EQ(user(0), c.user);
  }
}

// take_user_text copies without consulting the format, so abc is accepted under ###. The character
// under P and the whole hidden field are drawn as spaces, and the point is drawn even though no
// digit follows it.
TEST_F(FormDefine, FieldsAreShownAtOnceWithTheirLiteralTextAndPoint) {
  define({{0, 3, "\"Name: \"UUUU", "ab"},
          {1, 0, "##P#", "1234"},
          {2, 0, "###", "abc", kConvertHidden},
          {3, 0, "##.#", "12"}});
  EXPECT_EQ(cells_of(0), "Name: ab  ");
  EXPECT_EQ(attrs_of(0), std::vector<std::uint8_t>(10, kFieldAttr));
  EXPECT_EQ(cells_of(1), "12 4");
  EXPECT_EQ(cells_of(2), "   ");
  EXPECT_EQ(cells_of(3), "12. ");
  EXPECT_EQ(screen.row_text(kTop + 1).substr(1, 3), std::string(3, ' '));  // before the field: untouched
}

// Column 74 of the interior is screen column 75 and the interior ends at 78, so four of the ten
// characters fit. wgotoxy checks just the starting cell, hence the success status. Comparing every
// other cell catches a write over the border or a run on into the next row.
TEST_F(FormDefine, AFieldWiderThanTheInteriorIsCutOffAtItsEdge) {
  const Snapshot before = snapshot();
  const std::vector<std::int16_t> statuses = define({{0, 74, "**********", "0123456789"}});
  EXPECT_EQ(statuses[0], WERR_NONE);
  EXPECT_EQ(screen.row_text(kTop + 1).substr(75, 4), "0123");
  for (int row = 0; row < platform::kScreenRows; ++row) {
    for (int col = 0; col < platform::kScreenCols; ++col) {
      const bool in_field = row == kTop + 1 && col >= 75 && col <= 78;
      if (!in_field) {
        EXPECT_EQ(screen.cells[static_cast<std::size_t>(row * 80 + col)],
                  before.cells[static_cast<std::size_t>(row * 80 + col)])
            << row << "," << col;
      }
    }
  }
}

// Interior columns run from 0 to 77, so 78 is the first one outside. The position is checked
// before the format and the buffer, which is why ab is still unpadded.
TEST_F(FormDefine, AFieldStartingOutsideTheInteriorIsRefusedWithWgotoxysCode) {
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  const Snapshot before = snapshot();
  for (const auto& [row, col] : {std::pair{0, 78}, std::pair{15, 0}, std::pair{-1, 0}, std::pair{0, -1}}) {
    char buffer[8] = "ab";
    EXPECT_EQ(winpdef(row, col, buffer, "###", 0, kModeKeep, nullptr, 0), WERR_COORD) << row << "," << col;
    // winpdef returns this status without calling report itself, so the error has to have been
    // recorded by wgotoxy.
    EXPECT_EQ(_winfo.error, WERR_COORD);
    EXPECT_STREQ(buffer, "ab");
  }
  EXPECT_EQ(_winfo.active->form->fields, nullptr);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(FormDefine, EveryCallNeedsAWindowAndAllButWinpbegAForm) {
  wcloseall();
  char buffer[8] = "";
  const auto no_window = {winpbeg(kFieldAttr, kCurrentAttr), winpdef(0, 0, buffer, "#", 0, 1, nullptr, 0),
                          winpfba(nullptr, nullptr), winpkey(nullptr, nullptr)};
  for (const std::int16_t status : no_window) {
    EXPECT_EQ(status, WERR_NOWINDOW);
  }
  ASSERT_NE(wopen(0, 0, 10, 40, 0, 0x1B, 0x1A), 0);
  // Looking for the form is winpdef's first step, so the buffer is still empty when it is checked
  // below.
  EXPECT_EQ(winpdef(0, 0, buffer, "#", 0, 1, nullptr, 0), WERR_NOFORM);
  EXPECT_EQ(winpfba(nullptr, nullptr), WERR_NOFORM);
  EXPECT_EQ(winpkey(nullptr, nullptr), WERR_NOFORM);
  EXPECT_EQ(_winfo.error, WERR_NOFORM);
  EXPECT_STREQ(buffer, "");
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  // A form without fields has its own status, since winpfba would otherwise write the hooks
  // through a null list head.
  EXPECT_EQ(winpfba(nullptr, nullptr), WERR_NOFIELDS);
  EXPECT_EQ(_winfo.error, WERR_NOFIELDS);
  std::uint16_t key = 0;
  EXPECT_EQ(winpkey(nullptr, &key), WERR_NONE);
  EXPECT_EQ(_winfo.active->form->last_key, &key);
}

void hook() {}

// The hooks are set right after field 1 is defined and seven more fields follow, so a hook that
// spread to later fields or moved with the list head would be seen.
TEST_F(FormDefine, WinpfbaSetsTheHooksOfTheNewestFieldOnly) {
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  char texts[9][8] = {};
  for (int i = 0; i < 9; ++i) {
    winpdef(i, 16, texts[i], "***", 0, kModeKeep, nullptr, 0);
    if (i == 1) {
      EXPECT_EQ(winpfba(nullptr, capson), WERR_NONE);
    }
  }
  // The list runs from the newest field to the oldest, so the index counts down from 8 to match
  // the order of definition.
  int i = 8;
  for (const FieldRecord* field = _winfo.active->form->fields; field != nullptr;
       field = field->earlier, --i) {
    EXPECT_EQ(field->before, nullptr) << i;
    EXPECT_EQ(field->after, i == 1 ? FieldHook{capson} : FieldHook{nullptr}) << i;
  }
  EXPECT_EQ(winpfba(hook, hook), WERR_NONE);
  EXPECT_EQ(winpfba(hook, nullptr), WERR_NONE);  // replaces
  EXPECT_EQ(_winfo.active->form->fields->before, hook);
  EXPECT_EQ(_winfo.active->form->fields->after, nullptr);
}

// On a monochrome screen the field attribute asked for is ignored: 0x3F and 0x12 both end as 0x78,
// the reverse of the mapped current attribute. The literal value backs up the checks that use the
// same mapping functions as winpbeg.
TEST_F(FormDefine, WinpbegTakesTheFieldAttributeAsItIsUnlessTheScreenIsMonochrome) {
  ASSERT_EQ(winpbeg(0x3F, 0x4F), WERR_NONE);
  EXPECT_EQ(_winfo.active->form->field_attr, 0x3F);
  EXPECT_EQ(_winfo.active->form->current_attr, 0x4F);
  _vinfo.mono_map = 1;
  for (const int field_attr : {0x3F, 0x12}) {
    ASSERT_EQ(winpbeg(field_attr, 0x4F), WERR_NONE);
    EXPECT_EQ(_winfo.active->form->current_attr, mapattr(0x4F));
    EXPECT_EQ(_winfo.active->form->field_attr, revsattr(mapattr(0x4F)));
    EXPECT_EQ(_winfo.active->form->field_attr, 0x78);
  }
}

// winpbeg itself fills in just the two attributes, so the nulls and zeros checked here must come
// with the allocated record or from push_form.
TEST_F(FormDefine, FormsBegunOnOneWindowAreStacked) {
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  FormRecord* first = _winfo.active->form;
  EXPECT_EQ(first->older, nullptr);
  EXPECT_EQ(first->newer, nullptr);
  EXPECT_EQ(first->key_reader, nullptr);
  EXPECT_EQ(first->last_key, nullptr);
  EXPECT_EQ(first->fields, nullptr);
  EXPECT_EQ(first->insert_mode, 0);
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  FormRecord* second = _winfo.active->form;
  EXPECT_NE(second, first);
  EXPECT_EQ(second->older, first);
  EXPECT_EQ(first->newer, second);
  // A window opened on top has no form; closing it brings back the one below.
  ASSERT_NE(wopen(10, 10, 15, 40, 0, 0x1B, 0x1A), 0);
  // The form is looked up on the active window alone; those of the window underneath do not serve.
  EXPECT_EQ(winpfba(nullptr, nullptr), WERR_NOFORM);
  wclose();
  EXPECT_EQ(_winfo.active->form, second);
}

// The record keeps the caller's own pointers to the text and the format, so both must outlive the
// form's use of them; the working buffer is a separate block. Conversion and mode are cut to a
// byte, 0x1255 to 0x55 and 0x0102 to 0x02, while the help category keeps its sign.
TEST_F(FormDefine, TheFieldsRecordHoldsWhatWinpdefWasGiven) {
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  char first[8] = "";
  char second[8] = "ab";
  const char* format = "'x'<ab>";
  winpdef(2, 5, first, "##", 0, kModeKeep, nullptr, 3);
  winpdef(4, 7, second, format, 0x1255, 0x0102, refuse_at<1>, -2);
  const FormRecord& form = *_winfo.active->form;
  const FieldRecord& field = *form.fields;
  EXPECT_EQ(form.current, &field);
  EXPECT_EQ(field.earlier->user_buffer, first);
  EXPECT_EQ(field.earlier->later, &field);
  EXPECT_EQ(field.later, nullptr);
  EXPECT_EQ(field.user_buffer, second);
  EXPECT_NE(field.work_buffer, second);
  EXPECT_EQ(field.format, format);
  EXPECT_EQ(field.validate, refuse_at<1>);
  EXPECT_EQ(field.help_category, -2);
  EXPECT_EQ(field.row, 4);
  EXPECT_EQ(field.col, 7);
  EXPECT_EQ(field.conversion, 0x55);  // the low bytes
  EXPECT_EQ(field.mode, 0x02);
  EXPECT_EQ(field.before, nullptr);
  EXPECT_EQ(field.after, nullptr);
  EXPECT_EQ(field.earlier->help_category, 3);
}

// With each allocation failing in turn: WERR_NOMEM, no block held, and the
// window's forms as before the call.
TEST_F(FormDefine, EveryAllocationFailingGivesNoMemoryAndLeavesTheFormsAsTheyWere) {
  ASSERT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
  FormRecord* older = _winfo.active->form;
  const std::size_t held = allocation::blocks_held();
  const int made = fail_each_allocation([] { winpbeg(kFieldAttr, kCurrentAttr); },
                                        [&] {
                                          EXPECT_EQ(_winfo.error, WERR_NOMEM);
                                          EXPECT_EQ(_winfo.active->form, older);
                                          EXPECT_EQ(older->newer, nullptr);
                                          EXPECT_EQ(allocation::blocks_held(), held);
                                        });
  // One allocation is made, the form record. The helper's last run succeeds and pushes a form, so
  // the form and the count of held blocks are read afresh below.
  EXPECT_EQ(made, 1);
  char buffer[40] = "abc";
  const Snapshot before = snapshot();
  const std::size_t held_now = allocation::blocks_held();
  FormRecord* form = _winfo.active->form;
  const int field_blocks = fail_each_allocation(
      [&] { winpdef(0, 0, buffer, "#####", 0, kModeKeep, nullptr, 0); },
      [&] {
        EXPECT_EQ(_winfo.error, WERR_NOMEM);
        EXPECT_EQ(form->fields, nullptr);
        EXPECT_EQ(allocation::blocks_held(), held_now);
        EXPECT_TRUE(cells_as(before));
        EXPECT_STREQ(buffer, "abc  ");  // resized before the allocations, as the caller was told
      });
  // The working buffer is allocated first and the field record second. When the second fails,
  // make_field must release the first, which the count of held blocks verifies; append runs after
  // both, so the list needs no undoing.
  EXPECT_EQ(field_blocks, 2);
  ASSERT_NE(form->fields, nullptr);
  // After the run that succeeds, both blocks stay held by the field now on the list.
  EXPECT_EQ(allocation::blocks_held(), held_now + 2);
}

}  // namespace
}  // namespace textwin
