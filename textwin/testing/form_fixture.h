// A test fixture for forms: a bordered window, fields defined from a table,
// hooks that log their calls, and a read driven by scripted keys. The keys
// go through the headless keyboard (so Caps Lock applies to them) and a key
// reader of the fixture's; when they run out, the reader records the form's
// state (working buffers, cursor, cells) and ends the read with the final
// key, or with its done flag.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "textwin/form.h"
#include "textwin/keyboard.h"
#include "textwin/testing/window_fixture.h"

namespace textwin {

struct FieldDefinition {
  int row;
  int col;
  const char* format;
  const char* text;  // the caller's buffer before winpdef
  int conversion = 0;
  int mode = kModeKeep;
  Validator validate = nullptr;
  int help_category = 0;
};

// The form as the reader left it when the scripted keys ran out.
struct FormState {
  std::vector<std::string> work;  // working buffers, in the order of definition
  int field = -1;                 // the current field, by its order of definition
  int buffer_pos = -1;
  std::pair<int, int> edit{-1, -1};  // window position of the editing cursor
  bool insert = false;
  std::uint16_t last_key = 0;      // the caller's last-key variable
  std::int16_t help_category = 0;  // _winfo's
  std::pair<int, int> screen_cursor{-1, -1};
  int cursor_start = -1;                         // the cursor's first scan line: 6 small, 1 large
  std::vector<std::string> cells;                // each field's columns on the screen
  std::vector<std::vector<std::uint8_t>> attrs;  // and their attributes
  std::vector<std::string> hooks;                // the hook calls so far, in order
};

// A validation function that refuses every text at position N.
template <int N>
std::int16_t refuse_at(const char*) {
  return N;
}

// A form, keys, and the form as they leave it (the final Esc then cancels).
struct KeyScript {
  const char* name;
  std::vector<FieldDefinition> fields;
  std::vector<std::uint16_t> keys;
  std::vector<std::string> work;  // the working buffers
  int field;                      // the current field
  int buffer_pos;
  int col;                              // window column of the editing cursor
  std::vector<std::string> hooks = {};  // checked when not empty
  std::vector<std::string> cells = {};  // checked when not empty
};

// Ends the read through the key reader's done flag instead of a key.
inline constexpr std::uint16_t kReaderDone = 0xFFFF;

class FormTest : public WindowTest {
 protected:
  // The window: rows 4-20, all 80 columns; its interior starts at (5, 1)
  // and is 78 columns wide.
  static constexpr int kTop = 4;
  static constexpr int kLeft = 0;
  static constexpr int kFieldAttr = 0x3F;
  static constexpr int kCurrentAttr = 0x4F;

  void SetUp() override {
    WindowTest::SetUp();
    active_test = this;
    restart();
  }

  // A fresh library, screen and window, for each case of a table.
  void restart() {
    reset_library();
    screen.reset();
    hook_log.clear();
    buffers.clear();
    definitions.clear();
    defined = 0;
    last_key = 0;
    state = FormState{};
    ASSERT_EQ(wopen(kTop, kLeft, 20, 79, 0, 0x1B, 0x1A), 1);
  }
  void TearDown() override {
    active_test = nullptr;
    WindowTest::TearDown();
  }

  // Begins a form and defines the fields, each with hooks that log
  // "b<i>" and "a<i>", and the fixture's key reader. Returns the statuses.
  std::vector<std::int16_t> define(const std::vector<FieldDefinition>& fields, bool with_hooks = true) {
    EXPECT_EQ(winpbeg(kFieldAttr, kCurrentAttr), WERR_NONE);
    std::vector<std::int16_t> statuses;
    for (const FieldDefinition& field : fields) {
      buffers.emplace_back(std::string(field.text) + std::string(kBufferSlack, '\0'));
      definitions.push_back(field);
      char* buffer = buffers.back().data();
      statuses.push_back(winpdef(field.row, field.col, buffer, field.format, field.conversion, field.mode,
                                 field.validate, field.help_category));
      if (with_hooks && statuses.back() == WERR_NONE) {
        winpfba(kBefore[defined], kAfter[defined]);
      }
      defined += statuses.back() == WERR_NONE ? 1 : 0;
    }
    winpkey(scripted_key, &last_key);
    return statuses;
  }

  // Types keys, reads the form and returns winpread's result; state holds
  // the form as it stood before the final key.
  std::int16_t read(std::initializer_list<std::uint16_t> keys, std::uint16_t final_key = kKeyEsc) {
    return read(std::vector<std::uint16_t>(keys), final_key);
  }
  std::int16_t read(const std::vector<std::uint16_t>& keys, std::uint16_t final_key = kKeyEsc) {
    for (const std::uint16_t key : keys) {
      screen.type(key);
    }
    final = final_key;
    finished = false;
    esc_given = false;
    return winpread();
  }

  // Runs a script from a fresh start, then checks that Esc gives back the
  // caller's texts and the screen as the definitions left them.
  void run(const KeyScript& script) {
    SCOPED_TRACE(script.name);
    restart();
    const std::size_t held = allocation::blocks_held();
    define(script.fields);
    std::vector<std::string> defined_texts;
    for (int i = 0; i < defined; ++i) {
      defined_texts.push_back(user(i));
    }
    const Snapshot after_definition = snapshot();
    EXPECT_EQ(read(script.keys), WERR_ESCAPE);
    EXPECT_EQ(state.work, script.work);
    EXPECT_EQ(state.field, script.field);
    EXPECT_EQ(state.buffer_pos, script.buffer_pos);
    EXPECT_EQ(state.edit,
              std::make_pair(script.fields[static_cast<std::size_t>(script.field)].row, script.col));
    if (!script.hooks.empty()) {
      EXPECT_EQ(state.hooks, script.hooks);
    }
    if (!script.cells.empty()) {
      EXPECT_EQ(state.cells, script.cells);
    }
    EXPECT_TRUE(cells_as(after_definition));
    for (int i = 0; i < defined; ++i) {
      EXPECT_EQ(user(i), defined_texts[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(last_key, kKeyEsc);
    EXPECT_EQ(_winfo.active->form, nullptr);
    EXPECT_EQ(allocation::blocks_held(), held);
  }

  // The caller's buffer of field i (up to its terminator).
  std::string user(int i) const { return buffers[static_cast<std::size_t>(i)].c_str(); }

  // What the screen shows in the columns of field i, and in what attributes.
  std::string cells_of(int i) const { return cells_of(definitions[static_cast<std::size_t>(i)]); }
  std::string cells_of(const FieldDefinition& field) const {
    const int width = static_cast<int>(shown_width(field.format));
    return screen.row_text(kTop + 1 + field.row)
        .substr(static_cast<std::size_t>(kLeft + 1 + field.col), static_cast<std::size_t>(width));
  }
  std::vector<std::uint8_t> attrs_of(int i) const {
    const FieldDefinition& field = definitions[static_cast<std::size_t>(i)];
    const auto attrs = screen.row_attrs(kTop + 1 + field.row);
    const auto begin = attrs.begin() + kLeft + 1 + field.col;
    return std::vector<std::uint8_t>(begin, begin + static_cast<long>(shown_width(field.format)));
  }

  static std::vector<std::string> hook_log;
  std::deque<std::string> buffers;  // a deque: the fields keep pointers into it
  std::vector<FieldDefinition> definitions;
  std::uint16_t last_key = 0;
  FormState state;  // when the scripted keys ran out
  int defined = 0;

 private:
  static constexpr std::size_t kBufferSlack = 80;

  // Columns of a format as the tests write them: ASCII, closed literals and
  // sets (enough for the fixture's own measure of what to read back).
  static std::size_t shown_width(const char* format) {
    std::size_t width = 0;
    for (const char* p = format; *p != '\0'; ++p) {
      if (*p == '"' || *p == '\'') {
        const char* close = std::strchr(p + 1, *p);
        width += static_cast<std::size_t>(close - p - 1);
        p = close;
      } else if (*p == '<' || *p == '[') {
        p = std::strchr(p + 1, *p == '<' ? '>' : ']');
        ++width;
      } else if (*p != ' ') {
        ++width;
      }
    }
    return width;
  }

  FormState take_state() const {
    FormState taken;
    const FormRecord& form = *_winfo.active->form;
    std::vector<const FieldRecord*> order;
    for (const FieldRecord* f = form.fields; f != nullptr; f = f->earlier) {
      order.insert(order.begin(), f);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
      taken.work.emplace_back(order[i]->work_buffer);
      if (order[i] == form.current) {
        taken.field = static_cast<int>(i);
      }
    }
    taken.buffer_pos = form.buffer_pos;
    taken.edit = {form.edit_row, form.edit_col};
    taken.insert = form.insert_mode != 0;
    taken.last_key = last_key;
    taken.help_category = _winfo.help_category;
    taken.screen_cursor = {screen.cursor.row, screen.cursor.col};
    taken.cursor_start = screen.cursor.start;
    taken.hooks = hook_log;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      taken.cells.push_back(cells_of(definitions[i]));
      taken.attrs.push_back(attrs_of(static_cast<int>(i)));
    }
    return taken;
  }

  static std::uint16_t scripted_key(std::int16_t& done) {
    FormTest& test = *active_test;
    if (test.screen.keys_left() > 0) {
      return getxch();
    }
    if (test.finished) {
      // The final key did not end the read: Esc once, then no more.
      if (test.esc_given) {
        throw platform::KeysRanOut();
      }
      test.esc_given = true;
      return kKeyEsc;
    }
    test.finished = true;
    test.state = test.take_state();
    if (test.final == kReaderDone) {
      done = 1;
      return kKeyF10;
    }
    return test.final;
  }

  template <int N>
  static void before() {
    hook_log.push_back(std::string{'b', static_cast<char>('0' + N)});
  }
  template <int N>
  static void after() {
    hook_log.push_back(std::string{'a', static_cast<char>('0' + N)});
  }
  static constexpr FieldHook kBefore[] = {before<0>, before<1>, before<2>, before<3>, before<4>, before<5>};
  static constexpr FieldHook kAfter[] = {after<0>, after<1>, after<2>, after<3>, after<4>, after<5>};

  static FormTest* active_test;
  std::uint16_t final = kKeyEsc;
  bool finished = false;
  bool esc_given = false;
};

inline std::vector<std::string> FormTest::hook_log;
inline FormTest* FormTest::active_test = nullptr;

// Key codes of typed characters, as the keyboard gives them: the tests look
// only at the low byte of an ordinary key, so the scan code is left 0.
inline std::vector<std::uint16_t> typed(const std::string& text) {
  std::vector<std::uint16_t> keys;
  for (const char c : text) {
    keys.push_back(static_cast<std::uint8_t>(c));
  }
  return keys;
}

// Several runs of keys as one.
inline std::vector<std::uint16_t> keys(std::initializer_list<std::vector<std::uint16_t>> runs) {
  std::vector<std::uint16_t> all;
  for (const auto& run : runs) {
    all.insert(all.end(), run.begin(), run.end());
  }
  return all;
}

}  // namespace textwin
