// The validity check of the current field: a numeric field is put into shape
// first; a field that is not blank has every input position tested against
// its item; then the caller's validation function, if any, has its say. A
// refusal puts the cursor on the refusing position.
#include "textwin/form/form_cursor.h"
#include "textwin/form/form_field.h"
#include "textwin/form/form_format.h"
#include "textwin/strings.h"

namespace textwin {

namespace {

// The first input position (from 1) whose character its item does not
// admit, or 0. A numeric field admits blanks at every format character.
int format_refusal(const FieldRecord& field) {
  if (strblank(field.work_buffer) != 0) {
    return 0;
  }
  const bool numeric = is_numeric(field);
  int position = 0;
  for (FormatItem item = item_at(field.format, 0); item.kind != ItemKind::end;
       item = item_at(field.format, item.end)) {
    if (!item.input()) {
      continue;
    }
    const int ch = static_cast<unsigned char>(field.work_buffer[position]);
    ++position;
    const bool blank_number = numeric && item.kind == ItemKind::format_char && ch == ' ';
    if (!blank_number && !item_admits(field.format, item, ch)) {
      return position;
    }
  }
  return 0;
}

// On the refusing position; one past the length means the first, and one of
// zero or less (a validation function's negative answer) the field's start.
void put_cursor_on(FormRecord& form, int position) {
  go_to_start(form);
  if (position > form.current->length) {
    position = 1;
  }
  for (int i = 1; i < position; ++i) {
    step_right(form);
  }
}

}  // namespace

int check_field(FormRecord& form) {
  FieldRecord& field = *form.current;
  const bool numeric = is_numeric(field);
  if (numeric) {
    justify_numeric(field, field.length);
  }
  int refused = format_refusal(field);
  if (refused == 0 && field.validate != nullptr) {
    refused = field.validate(field.work_buffer);
  }
  if (refused == 0) {
    return 0;
  }
  put_cursor_on(form, refused);
  // The field stays current: show the shape the justification gave it.
  if (numeric) {
    show_current(form, 0, true);
  }
  return refused;
}

}  // namespace textwin
