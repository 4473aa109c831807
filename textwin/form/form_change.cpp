// Changing the current field: the field left is checked first and a refusal
// stops the change; then it is shown as one of the others and its after
// hook runs, the new one is shown highlighted, takes over the help category
// and has its before hook run. Insert mode is always off after a change.
#include <algorithm>
#include <cstdlib>

#include "textwin/form/form_cursor.h"
#include "textwin/form/form_field.h"
#include "textwin/keyboard.h"
#include "textwin/screen.h"
#include "textwin/strings.h"

namespace textwin {

namespace {

// The field on the nearest row above (or below) the cursor, and on that row
// the one nearest its column, with the column limited to the field's own.
// The list runs from the newest field back, and only a strictly better
// field replaces the best so far: of two as good, the one defined later.
struct Nearest {
  FieldRecord* field;
  int col;
};

Nearest nearest_field(const FormRecord& form, bool below) {
  const int row = form.edit_row;
  const int col = form.edit_col;
  Nearest best{nullptr, 0};
  int best_distance = 0;
  for (FieldRecord* field = form.fields; field != nullptr; field = field->earlier) {
    if (below ? field->row <= row : field->row >= row) {
      continue;
    }
    const int limited = std::clamp(col, static_cast<int>(field->col), field->col + field->width - 1);
    const int distance = std::abs(col - limited);
    const bool nearer_row =
        best.field != nullptr && (below ? field->row < best.field->row : field->row > best.field->row);
    const bool same_row = best.field != nullptr && field->row == best.field->row;
    if (best.field == nullptr || nearer_row || (same_row && distance < best_distance)) {
      best = Nearest{field, limited};
      best_distance = distance;
    }
  }
  return best;
}

void choose(FormRecord& form, Where where) {
  switch (where) {
    case Where::first: form.current = first_field(form); return;
    case Where::last: form.current = last_field(form); return;
    case Where::previous: form.current = previous_field(form, *form.current); return;
    case Where::next: form.current = next_field(form, *form.current); return;
    case Where::above:
    case Where::below: break;
  }
  const Nearest found = nearest_field(form, where == Where::below);
  if (found.field != nullptr) {
    form.current = found.field;
    position_at_column(form, found.col);
  }
}

}  // namespace

// In this system no help-category stack exists, so the push reports
// WERR_NOHELP and no pop follows.
void call_hook(FieldHook hook) {
  if (hook == nullptr) {
    return;
  }
  const std::int16_t pushed = whelpush();
  hook();
  if (pushed == WERR_NONE) {
    whelpop();
  }
}

void leave_field(FormRecord& form) {
  show_current(form, 0, false);
  call_hook(form.current->after);
  form.insert_mode = 0;
  smcursor();
}

bool change_field(FormRecord& form, Where where) {
  if (check_field(form) != 0) {
    return false;
  }
  leave_field(form);
  choose(form, where);
  _winfo.help_category = form.current->help_category;
  show_current(form, 0, true);
  call_hook(form.current->before);
  return true;
}

bool enter_mode2(FormRecord& form) {
  const FieldRecord& field = *form.current;
  if (field.mode != kModeReplace) {
    return false;
  }
  if (strblank(field.work_buffer + form.buffer_pos) == 0) {
    go_to_end_of_text(form);
  }
  return true;
}

}  // namespace textwin
