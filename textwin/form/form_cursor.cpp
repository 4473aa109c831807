// Cursor primitives over the current field's format. A forward move steps
// one item on and then skips what takes no input; a backward move steps one
// character back and skips back to the start of the input item there. A
// set's opening bracket stands for the whole set, so stepping on from it
// lands inside the set, which the forward skip leaves first.
#include "textwin/form/form_cursor.h"

#include <cstring>

#include "textwin/form/form_format.h"
#include "textwin/strings.h"

namespace textwin {

namespace {

FieldRecord& field_of(const FormRecord& form) { return *form.current; }

void add_columns(FormRecord& form, int columns) {
  form.edit_col = static_cast<std::uint16_t>(form.edit_col + columns);
}

bool inside_set(const char* format, int pos) {
  return pos > 0 && std::strchr("<[", format[pos - 1]) != nullptr;
}

}  // namespace

void forward_skip(FormRecord& form) {
  const char* format = field_of(form).format;
  form.past_point = 0;
  // Inside a set only ever just after its opening bracket: an item never
  // ends in one, so no other position has one before it.
  if (inside_set(format, form.format_pos)) {
    form.format_pos = item_at(format, form.format_pos - 1).end;
  }
  for (FormatItem item = item_at(format, form.format_pos);
       item.kind == ItemKind::literal || item.kind == ItemKind::space || item.kind == ItemKind::point;
       item = item_at(format, form.format_pos)) {
    add_columns(form, item.columns());
    form.past_point = item.kind == ItemKind::point ? 1 : form.past_point;
    form.format_pos = item.end;
  }
}

void backward_skip(FormRecord& form) {
  const char* format = field_of(form).format;
  FormatItem item = item_ending_at(format, form.format_pos);
  // Every move back starts after an input position, so one stands before.
  while (!item.input() && item.begin > 0) {
    add_columns(form, -item.columns());
    item = item_ending_at(format, item.begin - 1);
  }
  form.format_pos = item.begin;
}

void go_to_start(FormRecord& form) {
  const FieldRecord& field = field_of(form);
  form.edit_row = field.row;
  form.edit_col = field.col;
  form.buffer_pos = 0;
  form.format_pos = 0;
  forward_skip(form);
}

void go_to_end(FormRecord& form) {
  const FieldRecord& field = field_of(form);
  form.edit_row = field.row;
  form.edit_col = static_cast<std::uint16_t>(field.col + field.width - 1);
  form.buffer_pos = field.length - 1;
  form.format_pos = field.format_length - 1;
  backward_skip(form);
}

void go_to_end_of_text(FormRecord& form) {
  const int began = form.buffer_pos;
  go_to_end(form);
  const FieldRecord& field = field_of(form);
  if (strblank(field.work_buffer) != 0 || field.work_buffer[field.length - 1] != ' ') {
    return;
  }
  // The buffer holds something other than spaces, so this stops on it
  // before the first position; the moves stay inside the field.
  while (under_cursor(form) == ' ') {
    if (at_first_position(form)) {
      go_to_end(form);
      return;
    }
    step_left(form);
  }
  step_right(form);
  if (form.buffer_pos == began) {
    go_to_end(form);
  }
}

Step step_right(FormRecord& form) {
  if (++form.buffer_pos < field_of(form).length) {
    add_columns(form, 1);
    ++form.format_pos;
    forward_skip(form);
    return Step::within;
  }
  if (!change_field(form, Where::next)) {
    return Step::refused;
  }
  go_to_start(form);
  return Step::changed;
}

Step step_left(FormRecord& form) {
  if (--form.buffer_pos >= 0) {
    add_columns(form, -1);
    --form.format_pos;
    backward_skip(form);
    return Step::within;
  }
  if (!change_field(form, Where::previous)) {
    return Step::refused;
  }
  go_to_end(form);
  return Step::changed;
}

// Stepping right runs into the next field only when the column lies past the
// field's last input position (on literal text at its end); the walk then
// steps back into it. A refused change ends the walk where the refusal put
// the cursor, on the position the user must mend, as every refused move
// does; walking on would meet the same refusal for ever. The walk forward
// reaches at the latest the field the search started from, which has an
// input position at the column; should it come round to the chosen field
// again, it stops there.
void position_at_column(FormRecord& form, int col) {
  const FieldRecord* chosen = form.current;
  go_to_start(form);
  bool carried = false;
  while (form.edit_col < col) {
    const Step step = step_right(form);
    if (step == Step::refused) {
      return;
    }
    if (step == Step::changed) {
      carried = true;
      if (form.current == chosen) {
        break;
      }
    }
  }
  while (carried && form.current != chosen) {
    if (step_left(form) == Step::refused) {
      return;
    }
  }
}

char under_cursor(const FormRecord& form) { return field_of(form).work_buffer[form.buffer_pos]; }

bool at_first_position(const FormRecord& form) { return form.buffer_pos == 0; }

bool at_last_position(const FormRecord& form) { return form.buffer_pos == field_of(form).length - 1; }

}  // namespace textwin
