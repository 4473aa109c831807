// Words in a field are runs of characters other than the space (0x20 only).
// Word left and right move over them, into the neighbouring field at the
// field's edge; the deletions blank or close up a word and stay inside the
// current field.
#include "textwin/form/form_cursor.h"
#include "textwin/form/form_field.h"
#include "textwin/form/form_reader.h"
#include "textwin/strings.h"

namespace textwin {

namespace {

bool on_space(const FormRecord& form) { return under_cursor(form) == ' '; }

}  // namespace

void word_left(FormRecord& form) {
  step_left(form);
  while (on_space(form) && !at_first_position(form)) {
    step_left(form);
  }
  while (!on_space(form) && !at_first_position(form)) {
    step_left(form);
  }
  if (!at_first_position(form)) {
    step_right(form);
  }
}

void word_right(FormRecord& form) {
  step_right(form);
  while (!on_space(form) && !at_last_position(form)) {
    step_right(form);
  }
  while (on_space(form) && !at_last_position(form)) {
    step_right(form);
  }
  if (at_last_position(form)) {
    step_right(form);
  }
}

// From after the field's first position: the word before the cursor becomes
// blanks and the cursor goes to just after the word before it (to the first
// position when there is none); in insert mode what stood from the old
// cursor on closes up to the new one. Every step stays in the field.
void delete_word_left(FormRecord& form) {
  char* buffer = form.current->work_buffer;
  const int from = form.buffer_pos;
  step_left(form);
  while (!at_first_position(form) && on_space(form)) {
    step_left(form);
  }
  while (!at_first_position(form) && !on_space(form)) {
    buffer[form.buffer_pos] = ' ';
    step_left(form);
  }
  if (at_first_position(form)) {
    buffer[form.buffer_pos] = ' ';
  } else {
    step_right(form);
  }
  while (!at_first_position(form) && on_space(form)) {
    step_left(form);
  }
  if (!on_space(form)) {
    step_right(form);
  }
  if (form.insert_mode != 0) {
    strshl(buffer + form.buffer_pos, static_cast<std::int16_t>(from - form.buffer_pos));
  }
  show_current(form, form.buffer_pos, true);
}

// The rest of the word under the cursor and the spaces after it taken out;
// what follows closes up to the cursor, which stays.
void delete_word_right(FormRecord& form) {
  const FieldRecord& field = *form.current;
  int end = form.buffer_pos;
  while (end < field.length && field.work_buffer[end] != ' ') {
    ++end;
  }
  while (end < field.length && field.work_buffer[end] == ' ') {
    ++end;
  }
  strshl(field.work_buffer + form.buffer_pos, static_cast<std::int16_t>(end - form.buffer_pos));
  show_current(form, form.buffer_pos, true);
}

}  // namespace textwin
