// winpread: the form of the active window read to its end. The cursor starts
// on the first field (or where winpstart said); each turn of the loop puts the window's cursor on the
// editing position, gets a key (from the form's key reader, whose done flag
// accepts, or from getxch) and hands it to the key table. Only acceptance
// and Esc end the loop; both give the form back. Nothing here allocates.
#include <algorithm>
#include <cstring>

#include "textwin/form/form_cursor.h"
#include "textwin/form/form_field.h"
#include "textwin/form/form_reader.h"
#include "textwin/form/form_stack.h"
#include "textwin/keyboard.h"
#include "textwin/platform/platform.h"
#include "textwin/screen.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

namespace {

// At the first field's start, or where winpstart said: from the field's
// start, steps right that stay inside the field.
void begin(Reading& reading) {
  FormRecord& form = reading.form;
  int position = 0;
  form.current = start_of_read(form, position);
  go_to_start(form);
  while (form.buffer_pos < position) {
    step_right(form);
  }
  _winfo.help_category = form.current->help_category;
  call_hook(form.current->before);
  reading.replace_pending = enter_mode2(form);
  form.insert_mode = 0;
  smcursor();
  show_current(form, 0, true);
}

// The current field's cells that its window shows, for the platform: a
// paste goes to this field and no further. Where the window shows none of
// it, the columns are an empty range (right < left) that no cursor is in.
platform::Area shown_cells(const FormRecord& form) {
  const FieldRecord& field = *form.current;
  const Interior inside = interior_of(active_window());
  const int row = inside.top + field.row;
  const int left = inside.left + field.col;
  const int right = row > inside.bottom ? left - 1 : std::min(left + field.width - 1, inside.right);
  const auto byte = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
  if (right < left) {
    const std::uint8_t first = byte(std::max(left, 1));  // room for a right of first - 1
    return platform::Area{byte(row), first, byte(row), static_cast<std::uint8_t>(first - 1)};
  }
  return platform::Area{byte(row), byte(left), byte(row), byte(right)};
}

KeyOutcome one_turn(Reading& reading) {
  FormRecord& form = reading.form;
  // Outside the interior wgotoxy refuses, and the cursor stays where it was.
  wgotoxy(form.edit_row, form.edit_col);
  platform::current().set_edited_field(shown_cells(form));
  if (form.key_reader == nullptr) {
    return handle_key(reading, getxch());
  }
  std::int16_t done = 0;
  const std::uint16_t key = form.key_reader(done);
  if (done == 0) {
    return handle_key(reading, key);
  }
  // The reader has ended the form: its key is the last key, not looked at.
  store_last_key(form, key);
  return accept(form) ? KeyOutcome::accepted : KeyOutcome::next;
}

}  // namespace

void store_last_key(const FormRecord& form, std::uint16_t key) {
  if (form.last_key != nullptr) {
    *form.last_key = key;
  }
}

bool accept(FormRecord& form) {
  if (check_field(form) != 0) {
    return false;
  }
  leave_field(form);
  for (const FieldRecord* field = form.fields; field != nullptr; field = field->earlier) {
    std::memcpy(field->user_buffer, field->work_buffer, static_cast<std::size_t>(field->length) + 1);
  }
  return true;
}

void cancel(FormRecord& form) {
  leave_field(form);
  for (FieldRecord* field = form.fields; field != nullptr; field = field->earlier) {
    form.current = field;
    take_user_text(*field);
    show_current(form, 0, false);
  }
  store_last_key(form, kKeyEsc);
}

std::int16_t winpread() {
  FormRecord* form = nullptr;
  if (const std::int16_t status = find_form(form); status != WERR_NONE) {
    return report(status);
  }
  if (form->fields == nullptr) {
    return report(WERR_NOFIELDS);
  }
  WindowRecord& window = active_window();
  Reading reading{*form, false};
  begin(reading);
  for (;;) {
    const KeyOutcome outcome = one_turn(reading);
    if (outcome == KeyOutcome::accepted || outcome == KeyOutcome::cancelled) {
      platform::current().set_edited_field(std::nullopt);
      pop_form(window);
      return report(outcome == KeyOutcome::accepted ? WERR_NONE : WERR_ESCAPE);
    }
    if (outcome != KeyOutcome::keep_pending) {
      reading.replace_pending = false;
    }
  }
}

}  // namespace textwin
