// libvterm is set up to report what the program asked for: bold never
// brightens a palette index, the alternate screen is a buffer of its own
// (so the main screen's text is there again after the program leaves), and
// the terminal properties arrive through the screen's settermprop callback.
#include "tests/pty/emulator.h"

#include <vterm.h>

#include <utility>

namespace pty {
namespace {

// The constructor registers each callback with its Emulator as the user pointer, which is what
// makes this cast valid.
Emulator& self(void* user) { return *static_cast<Emulator*>(user); }

void output_callback(const char* bytes, size_t len, void* user) {
  self(user).on_output(std::string_view(bytes, len));
}

// Only boolean and integer properties are passed on; those of other types, such as the title
// string, are dropped here but still reported as handled.
int settermprop_callback(VTermProp prop, VTermValue* value, void* user) {
  const VTermValueType type = vterm_get_prop_type(prop);
  if (type == VTERM_VALUETYPE_BOOL) {
    self(user).on_property(prop, value->boolean);
  }
  if (type == VTERM_VALUETYPE_INT) {
    self(user).on_property(prop, value->number);
  }
  return 1;
}

int damage_callback(VTermRect rect, void* user) {
  self(user).on_damage(rect.start_row, rect.end_row, rect.start_col, rect.end_col);
  return 1;
}

int bell_callback(void* user) {
  self(user).on_bell();
  return 1;
}

// Sequences libvterm does not know are the tracker's or nobody's; either
// way they must not reach the screen.
int ignore_csi(const char*, const long[], int, const char*, char, void*) { return 1; }

// libvterm keeps a pointer to this table, not a copy, so it has static storage; the callbacks left
// null by the value initialisation are skipped.
const VTermScreenCallbacks screen_callbacks = [] {
  VTermScreenCallbacks c{};
  c.settermprop = settermprop_callback;
  c.bell = bell_callback;
  c.damage = damage_callback;
  return c;
}();

const VTermParserCallbacks fallbacks = [] {
  VTermParserCallbacks c{};
  c.csi = ignore_csi;
  return c;
}();

// The default test has to come first: a libvterm default colour also carries an index or RGB value
// and would otherwise be reported as that explicit colour.
Colour colour_of(const VTermColor& c, bool background) {
  if (background ? VTERM_COLOR_IS_DEFAULT_BG(&c) : VTERM_COLOR_IS_DEFAULT_FG(&c)) {
    return {};
  }
  if (VTERM_COLOR_IS_INDEXED(&c)) {
    return Colour::palette_index(c.indexed.idx);
  }
  return Colour::rgb_value(c.rgb.red, c.rgb.green, c.rgb.blue);
}

}  // namespace

// screen_ is obtained from vt_, so vt_ must be declared before it in the class.
Emulator::Emulator(int rows, int cols, bool answer_kitty_query, bool linux_console, bool alternate_screen)
    : vt_(vterm_new(rows, cols)),
      screen_(vterm_obtain_screen(vt_)),
      tracker_(answer_kitty_query),
      linux_console_(linux_console) {
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, output_callback, this);
  vterm_state_set_bold_highbright(vterm_obtain_state(vt_), 0);
  vterm_screen_set_callbacks(screen_, &screen_callbacks, this);
  vterm_screen_set_unrecognised_fallbacks(screen_, &fallbacks, this);
  vterm_screen_enable_altscreen(screen_, alternate_screen ? 1 : 0);
  vterm_screen_reset(screen_, 1);  // after the callbacks, so the initial properties arrive
}

// This also frees the screen and state, which belong to the VTerm.
Emulator::~Emulator() { vterm_free(vt_); }

namespace {

// How many bytes at the end of text begin a UTF-8 character that is not
// complete yet (0 when the text ends on a whole one).
std::size_t incomplete_utf8_tail(std::string_view text) {
  // Three bytes back is enough, since an incomplete character has at most three of its four bytes.
  // Text ending in E2 82 steps over 82, finds E2 with length 3 at back 2, and gives 2; with AC
  // after them, back is 3 and the result is 0.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto b = static_cast<unsigned char>(text[text.size() - back]);
    if ((b & 0xC0) == 0x80) {
      continue;  // a continuation byte: look further back
    }
    if (b < 0xC0) {
      return 0;
    }
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    return length > back ? back : 0;
  }
  // Reached for empty text or when only continuation bytes were seen, as at the end of a whole
  // four-byte character: nothing is held back.
  return 0;
}

}  // namespace

// Output may be cut anywhere, so an unfinished character at the end waits in utf8_tail_ and is put
// before the next call's bytes.
void Emulator::feed(std::string_view output) {
  const std::string filtered = linux_console_ ? linux_filter_.filter(output) : std::string(output);
  std::string joined = std::exchange(utf8_tail_, {}) + filtered;
  const std::size_t held = incomplete_utf8_tail(joined);
  utf8_tail_ = joined.substr(joined.size() - held);
  joined.resize(joined.size() - held);
  std::string_view bytes = joined;
  while (!bytes.empty()) {
    std::string reply;
    // The tracker says how many bytes it took, and libvterm gets the same ones, so replies from
    // both are gathered in step. The loop ends only if each call takes at least one byte.
    const std::size_t n = tracker_.feed(bytes, &reply);
    vterm_input_write(vt_, bytes.data(), n);  // its own answers come first: they are older
    replies_ += reply;
    bytes.remove_prefix(n);
  }
}

std::string Emulator::take_replies() { return std::exchange(replies_, {}); }

void Emulator::resize(int rows, int cols) {
  // With the flag set, on_damage returns before it indexes the touch tables, which still have the
  // old size.
  all_touched_ = true;  // before: the damage that a resize reports is of the new size
  vterm_set_size(vt_, rows, cols);
}

int Emulator::rows() const {
  int rows = 0, cols = 0;
  vterm_get_size(vt_, &rows, &cols);
  return rows;
}

int Emulator::cols() const {
  int rows = 0, cols = 0;
  vterm_get_size(vt_, &rows, &cols);
  return cols;
}

namespace {

// libvterm marks the cell that a wide glyph covers with chars[0] == -1.
bool covered(const VTermScreenCell& c) { return c.chars[0] == static_cast<uint32_t>(-1); }

CellLook look_of(const VTermScreenCell& c) {
  CellLook out;
  if (!covered(c)) {
    out.glyph = c.chars[0];
  }
  out.fg = colour_of(c.fg, false);
  out.bg = colour_of(c.bg, true);
  out.bold = c.attrs.bold;
  out.blink = c.attrs.blink;
  out.reverse = c.attrs.reverse;
  out.underline = c.attrs.underline != VTERM_UNDERLINE_OFF;
  return out;
}

}  // namespace

// A position libvterm refuses gives a default Cell. Width 0 marks the covered half of a wide
// glyph, and a cell never written has empty chars.
Cell Emulator::cell(int row, int col) const {
  VTermScreenCell c{};
  Cell out;
  if (!vterm_screen_get_cell(screen_, VTermPos{row, col}, &c)) {
    return out;
  }
  if (covered(c)) {
    out.width = 0;
  } else {
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) {
      out.chars.push_back(c.chars[i]);
    }
    out.width = static_cast<unsigned char>(c.width);
  }
  const CellLook look = look_of(c);
  out.fg = look.fg;
  out.bg = look.bg;
  out.bold = look.bold;
  out.blink = look.blink;
  out.reverse = look.reverse;
  out.underline = look.underline;
  return out;
}

CellLook Emulator::look(int row, int col) const {
  VTermScreenCell c{};
  if (!vterm_screen_get_cell(screen_, VTermPos{row, col}, &c)) {
    return {};
  }
  return look_of(c);
}

// touched_ is row by row: with 80 columns, row 2, column 5 is entry 165. While all_touched_ is set
// the tables are not read.
bool Emulator::touched(int row, int col) const {
  return all_touched_ || touched_[static_cast<std::size_t>(row * touched_cols_ + col)];
}

bool Emulator::row_touched(int row) const {
  return all_touched_ || touched_rows_[static_cast<std::size_t>(row)];
}

// Sizes the tables to the current screen, so it must run after a resize before single touches are
// recorded again.
void Emulator::forget_touches() {
  all_touched_ = false;
  touched_cols_ = cols();
  touched_.assign(static_cast<std::size_t>(rows() * touched_cols_), false);
  touched_rows_.assign(static_cast<std::size_t>(rows()), false);
}

// The end row and column are exclusive.
void Emulator::on_damage(int start_row, int end_row, int start_col, int end_col) {
  if (all_touched_) {
    return;
  }
  const int width = cols();
  for (int row = start_row; row < end_row; ++row) {
    touched_rows_[static_cast<std::size_t>(row)] = true;
    for (int col = start_col; col < end_col; ++col) {
      touched_[static_cast<std::size_t>(row * width + col)] = true;
    }
  }
}

Cursor Emulator::cursor() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  Cursor out;
  out.row = pos.row;
  out.col = pos.col;
  out.visible = cursor_visible_;
  out.blink = cursor_blink_;
  // Any shape other than underline or bar counts as a block.
  out.shape = cursor_shape_ == VTERM_PROP_CURSORSHAPE_UNDERLINE  ? CursorShape::underline
              : cursor_shape_ == VTERM_PROP_CURSORSHAPE_BAR_LEFT ? CursorShape::bar
                                                                 : CursorShape::block;
  return out;
}

// The two application modes are found by asking libvterm to encode a key: Up gives ESC O A in
// application cursor mode and ESC [ A otherwise.
KeyboardModes Emulator::keyboard_modes() const {
  KeyboardModes modes = tracker_.modes();
  modes.application_cursor = key_bytes(VTERM_KEY_UP) == "\x1bOA";
  modes.application_keypad = key_bytes(VTERM_KEY_KP_PERIOD) == "\x1bOn";
  return modes;
}

// libvterm calls on_output before vterm_keyboard_key returns, so the flag sends the probe's bytes
// to captured_; without it they would end up among the replies. The exchange leaves captured_
// empty for the next probe.
std::string Emulator::key_bytes(int vterm_key) const {
  capturing_keys_ = true;
  vterm_keyboard_key(vt_, static_cast<VTermKey>(vterm_key), VTERM_MOD_NONE);
  capturing_keys_ = false;
  return std::exchange(captured_, {});
}

void Emulator::on_output(std::string_view bytes) { (capturing_keys_ ? captured_ : replies_).append(bytes); }

// The cursor shape is stored as libvterm's own number and translated in cursor().
void Emulator::on_property(int property, int value) {
  switch (property) {
    case VTERM_PROP_CURSORVISIBLE: cursor_visible_ = value != 0; break;
    case VTERM_PROP_CURSORBLINK: cursor_blink_ = value != 0; break;
    case VTERM_PROP_CURSORSHAPE: cursor_shape_ = value; break;
    case VTERM_PROP_ALTSCREEN: alt_screen_ = value != 0; break;
    default: break;
  }
}

}  // namespace pty
