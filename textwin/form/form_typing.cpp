// Typing into the current field: an ordinary key (case converted, tested
// against the position's item, put with or without moving on), Backspace,
// Del, and the full stop of a numeric field, which jumps to the fraction.
// Only characters 0x20 to 0x7E are ever typed into a working buffer.
#include "textwin/form/form_cursor.h"
#include "textwin/form/form_field.h"
#include "textwin/form/form_format.h"
#include "textwin/form/form_reader.h"
#include "textwin/output.h"
#include "textwin/strings.h"

namespace textwin {

namespace {

constexpr int kFirstTyped = 0x20;
constexpr int kLastTyped = 0x7E;

int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// The case the position's format character or the field's conversion asks
// for; mixed case wins over upper, upper over lower.
int converted(const FormRecord& form, int ch) {
  const FieldRecord& field = *form.current;
  const char format_char = field.format[form.format_pos];
  const auto asks = [&](int conversion) {
    return format_char == conversion || field.conversion == conversion;
  };
  if (asks(kConvertMixed)) {
    return touplow(field.work_buffer, field.work_buffer + form.buffer_pos, ch);
  }
  if (asks(kConvertUpper)) {
    return upper(ch);
  }
  return asks(kConvertLower) ? lower(ch) : ch;
}

// Whether ch may stand at the cursor. A set is tested with format_pos on its
// closing bracket, where it stays for the character to be placed; a space
// may stand anywhere.
bool admitted(FormRecord& form, int ch) {
  const FieldRecord& field = *form.current;
  const FormatItem item = item_at(field.format, form.format_pos);
  const bool passes = item_admits(field.format, item, ch);
  if (item.set() && passes) {
    form.format_pos = item.end - 1;
  }
  return passes || ch == ' ';
}

void blank_at_cursor(FormRecord& form) {
  wprintc(form.edit_row, form.edit_col, form.current_attr, ' ');
  form.current->work_buffer[form.buffer_pos] = ' ';
}

// Puts ch at the cursor (pushing the rest of the field right in insert
// mode) and, when advancing, moves on; whether that made another field
// current.
bool put_char(FormRecord& form, int ch, bool advance) {
  FieldRecord& field = *form.current;
  if (form.insert_mode != 0) {
    strshr(field.work_buffer + form.buffer_pos, 1);
    show_current(form, form.buffer_pos, true);
  }
  const bool hidden = field.conversion == kConvertHidden || field.format[form.format_pos] == kConvertHidden;
  wprintc(form.edit_row, form.edit_col, form.current_attr, hidden ? ' ' : ch);
  field.work_buffer[form.buffer_pos] = static_cast<char>(ch);
  if (!advance || step_right(form) != Step::changed) {
    return false;
  }
  const FieldRecord& entered = *form.current;
  if (entered.mode == kModeReplace && strblank(entered.work_buffer + form.buffer_pos) == 0) {
    go_to_end_of_text(form);
  }
  return true;
}

}  // namespace

KeyOutcome ordinary_key(Reading& reading, std::uint16_t key) {
  FormRecord& form = reading.form;
  if (form.current->mode == kModeReplace && reading.replace_pending) {
    go_to_start(form);
    blank_from(*form.current, 0);
    show_current(form, 0, true);
  }
  int ch = key & 0xFF;
  if (ch < kFirstTyped || ch > kLastTyped) {
    return KeyOutcome::next;
  }
  ch = converted(form, ch);
  if (!admitted(form, ch)) {
    return KeyOutcome::next;
  }
  // The last position of the form takes what is typed and keeps the cursor.
  const bool stays = form.current == last_field(form) && at_last_position(form);
  if (stays) {
    go_to_end(form);
  }
  const bool changed = put_char(form, ch, !stays);
  if (stays && is_numeric(*form.current)) {
    go_to_start(form);
  }
  if (changed && enter_mode2(form)) {
    reading.replace_pending = true;
    return KeyOutcome::keep_pending;
  }
  // The last digit of the integer part has carried the cursor over the
  // point: only the integer part's alignment and leading zeros change.
  if (!stays && is_numeric(*form.current) && form.past_point != 0) {
    justify_integer(*form.current, form.current->point_pos - 1);
    show_current(form, 0, true);
  }
  return KeyOutcome::next;
}

void backspace(FormRecord& form) {
  if (!at_first_position(form)) {
    step_left(form);
  } else if (change_field(form, Where::previous)) {
    go_to_end_of_text(form);
  }
  // Also when leaving was refused: then the refused character goes.
  if (form.insert_mode != 0) {
    delete_at_cursor(form);
  } else {
    blank_at_cursor(form);
  }
}

void delete_at_cursor(FormRecord& form) {
  strshl(form.current->work_buffer + form.buffer_pos, 1);
  show_current(form, form.buffer_pos, true);
}

// The walk ends once the point is passed or another field has become
// current. In a form of one field the change of field re-enters the same
// field, which is not another one: from its start the walk reaches the point
// within one pass. A format without a point never sets past_point, so there
// the walk ends on the first change of field, at the next field's start (the
// same field's in a form of one). A refused change ends it where the refusal
// put the cursor, on the character the user must mend; stepping on from
// there would meet the same refusal for ever.
void numeric_full_stop(FormRecord& form) {
  justify_integer(*form.current, form.buffer_pos);
  show_current(form, 0, true);
  const FieldRecord* walking = form.current;
  const bool has_point = walking->point_pos <= walking->length;
  while (form.past_point == 0) {
    const Step step = step_right(form);
    if (step == Step::refused || (step == Step::changed && (form.current != walking || !has_point))) {
      return;
    }
  }
}

}  // namespace textwin
