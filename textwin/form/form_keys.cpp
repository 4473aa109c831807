// The form reader's key table: a key code, whole, to its action. A key that
// is not in the table is an ordinary key (typed), and so are the two full
// stops outside numeric fields. A key that cannot act does nothing: the
// reader never rings.
#include "textwin/form/form_cursor.h"
#include "textwin/form/form_field.h"
#include "textwin/form/form_reader.h"
#include "textwin/keyboard.h"
#include "textwin/screen.h"

namespace textwin {

namespace {

using Action = KeyOutcome (*)(Reading& reading, std::uint16_t key);

bool at_start_of_form(const FormRecord& form) {
  return form.current == first_field(form) && at_first_position(form);
}

KeyOutcome escape(Reading& reading, std::uint16_t) {
  if (_winfo.esc_enabled == 0) {
    return KeyOutcome::next;
  }
  cancel(reading.form);
  return KeyOutcome::cancelled;
}

KeyOutcome accept_with(Reading& reading, std::uint16_t key) {
  store_last_key(reading.form, key);
  return accept(reading.form) ? KeyOutcome::accepted : KeyOutcome::next;
}

// Tab, Shift-Tab and Enter between fields: the field entered starts at its
// start, and a field of mode 2 keeps the replace-pending flag set.
KeyOutcome tab_to(Reading& reading, Where where) {
  FormRecord& form = reading.form;
  if (!change_field(form, where)) {
    return KeyOutcome::next;
  }
  go_to_start(form);
  reading.replace_pending = enter_mode2(form);
  return reading.replace_pending ? KeyOutcome::keep_pending : KeyOutcome::next;
}

KeyOutcome enter(Reading& reading, std::uint16_t key) {
  FormRecord& form = reading.form;
  if (is_numeric(*form.current)) {
    justify_numeric(*form.current, at_first_position(form) ? form.current->length : form.buffer_pos);
  }
  if (form.current == last_field(form)) {
    return accept_with(reading, key);
  }
  return tab_to(reading, Where::next);
}

KeyOutcome backspace_key(Reading& reading, std::uint16_t) {
  if (!at_start_of_form(reading.form)) {
    backspace(reading.form);
  }
  return KeyOutcome::next;
}

KeyOutcome delete_word_left_key(Reading& reading, std::uint16_t key) {
  if (at_first_position(reading.form)) {
    return backspace_key(reading, key);
  }
  delete_word_left(reading.form);
  return KeyOutcome::next;
}

KeyOutcome full_stop(Reading& reading, std::uint16_t key) {
  if (!is_numeric(*reading.form.current)) {
    return ordinary_key(reading, key);
  }
  numeric_full_stop(reading.form);
  return KeyOutcome::next;
}

// The current field blanked from the cursor on, the cursor staying.
void blank_rest(FormRecord& form) {
  blank_from(*form.current, form.buffer_pos);
  show_current(form, form.buffer_pos, true);
}

KeyOutcome blank_rest_and_later(Reading& reading, std::uint16_t) {
  FormRecord& form = reading.form;
  blank_rest(form);
  for (FieldRecord* field = form.current->later; field != nullptr; field = field->later) {
    blank_from(*field, 0);
    show_field(*field, 0, form.field_attr);
  }
  return KeyOutcome::next;
}

KeyOutcome restore(Reading& reading, std::uint16_t) {
  take_user_text(*reading.form.current);
  show_current(reading.form, 0, true);
  return KeyOutcome::next;
}

KeyOutcome toggle_insert(Reading& reading, std::uint16_t) {
  FormRecord& form = reading.form;
  form.insert_mode = form.insert_mode != 0 ? 0 : 1;
  if (form.insert_mode != 0) {
    lgcursor();
  } else {
    smcursor();
  }
  return KeyOutcome::next;
}

// A move of the form's cursor, or an edit at it (Ctrl-T, Ctrl-U, Del),
// whatever it reports; the read goes on.
template <auto operation>
KeyOutcome cursor_or_edit(Reading& reading, std::uint16_t) {
  operation(reading.form);
  return KeyOutcome::next;
}

// A change of field, then (when it happened) the cursor put by place.
template <Where where, auto place>
KeyOutcome changing(Reading& reading, std::uint16_t) {
  if (change_field(reading.form, where)) {
    place(reading.form);
  }
  return KeyOutcome::next;
}

void stay(FormRecord&) {}

struct KeyEntry {
  std::uint16_t code;
  Action action;
};

constexpr KeyEntry kKeyTable[] = {
    {kKeyEsc, escape},
    {kKeyBackspace, backspace_key},
    {kKeyCtrlBackspace, delete_word_left_key},
    {kKeyShiftTab, [](Reading& r, std::uint16_t) { return tab_to(r, Where::previous); }},
    {kKeyTab, [](Reading& r, std::uint16_t) { return tab_to(r, Where::next); }},
    {kKeyCtrlR, restore},
    {kKeyCtrlT, cursor_or_edit<delete_word_right>},
    {kKeyCtrlY, blank_rest_and_later},
    {kKeyCtrlU, cursor_or_edit<blank_rest>},
    {kKeyCtrlEnter, accept_with},
    {kKeyEnter, enter},
    {kKeyFullStop, full_stop},
    {kKeyHome, cursor_or_edit<go_to_start>},
    {kKeyUp, changing<Where::above, stay>},
    {kKeyLeft, cursor_or_edit<step_left>},
    {kKeyRight, cursor_or_edit<step_right>},
    {kKeyEnd, cursor_or_edit<go_to_end_of_text>},
    {kKeyDown, changing<Where::below, stay>},
    {kKeyIns, toggle_insert},
    {kKeyDel, cursor_or_edit<delete_at_cursor>},
    {kKeyKeypadFullStop, full_stop},
    {kKeyCtrlLeft, cursor_or_edit<word_left>},
    {kKeyCtrlRight, cursor_or_edit<word_right>},
    {kKeyCtrlEnd, changing<Where::last, go_to_end>},
    {kKeyCtrlHome, changing<Where::first, go_to_start>},
};

}  // namespace

KeyOutcome handle_key(Reading& reading, std::uint16_t key) {
  for (const KeyEntry& entry : kKeyTable) {
    if (entry.code == key) {
      return entry.action(reading, key);
    }
  }
  return ordinary_key(reading, key);
}

}  // namespace textwin
