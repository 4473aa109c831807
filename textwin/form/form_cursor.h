// The editing cursor of the form being read and the changes from field to
// field. The cursor is the form's current field, buffer_pos (an input
// position of it), format_pos (that position's item: a format character or
// a set's opening bracket, the closing one only while a typed character is
// placed) and edit_row/edit_col (the position's window cell); they always
// agree. Every key of the reader is built from these operations.
#pragma once

#include "textwin/form.h"

namespace textwin {

// --- Cursor primitives (form_cursor.cpp) -------------------------------------
// Over literal text, spaces and the point to the next input item; past_point
// is cleared first and set when the point is passed. From inside a set
// (just after its opening bracket) it first leaves the set.
void forward_skip(FormRecord& form);
// Back over literal text, spaces and the point onto the input item ending
// at format_pos (a set's opening bracket for a set). past_point stays.
void backward_skip(FormRecord& form);
void go_to_start(FormRecord& form);  // the current field's first input position
void go_to_end(FormRecord& form);    // its last input position
// Just after the text when it ends in spaces, else the last position; from
// just after the text, the last position.
void go_to_end_of_text(FormRecord& form);

enum class Step {
  within,   // moved inside the current field
  changed,  // moved into another field (or the same one again, in a form of one)
  refused,  // the change was refused: the cursor stands on the refused position
};
// One input position on, into the next field's start past the last position.
Step step_right(FormRecord& form);
// One input position back, into the previous field's end before the first.
Step step_left(FormRecord& form);
// In the current field, the first input position at or past column col, or
// its last position; stops on the first refused change on the way.
void position_at_column(FormRecord& form, int col);
char under_cursor(const FormRecord& form);
bool at_first_position(const FormRecord& form);
bool at_last_position(const FormRecord& form);

// --- Changing the field (form_change.cpp) -------------------------------------
// A hook bracketed by the help-category calls; a null one is not called.
void call_hook(FieldHook hook);

enum class Where { first, last, previous, next, above, below };
// Checks the current field and, when it passes, leaves it and makes the field
// named current: shown highlighted, its help category taken, its before
// hook called. For first, last, previous and next the caller places the
// cursor; above and below place it at the column of the search (or keep the
// field when there is none). False when the check refused.
bool change_field(FormRecord& form, Where where);
// Shows the current field as one of the others, calls its after hook, and
// turns insert mode off with the small cursor.
void leave_field(FormRecord& form);
// A field of mode 2 just entered: the cursor to the end of its text when it
// holds text from the cursor on; true when the next ordinary key is to
// replace the field (the mode is 2).
bool enter_mode2(FormRecord& form);

// --- The validity check (form_check.cpp) --------------------------------------
// 0 when the current field passes its format and its validation function,
// else the refusing input position (from 1), with the cursor already on it.
int check_field(FormRecord& form);

}  // namespace textwin
