// What the definition and the reader do to one field as a whole: its place
// in the order of definition (which wraps around), showing it, putting a
// numeric field into shape, and taking its text from the caller's buffer.
// A field's working buffer holds exactly its length in characters, never a
// terminator among them, so the string helpers see the whole field.
#pragma once

#include "textwin/form.h"

namespace textwin {

// The order of definition: the first field is the one defined first, the
// last the newest (the head of the list); next and previous wrap around.
FieldRecord* first_field(const FormRecord& form);
FieldRecord* last_field(const FormRecord& form);
FieldRecord* next_field(const FormRecord& form, const FieldRecord& field);
FieldRecord* previous_field(const FormRecord& form, const FieldRecord& field);
// Where a read begins: the place winpstart gave when the form has it, else
// the first field's start (form_place.cpp).
FieldRecord* start_of_read(const FormRecord& form, int& position);

inline bool is_numeric(const FieldRecord& field) { return field.conversion == kConvertNumeric; }

// Draws the field from input position from on, with the literal text and
// point that stand just before it, in attr; cells outside the interior are
// not drawn, and the cursor does not move (form_show.cpp).
void show_field(const FieldRecord& field, int from, int attr);
// The current field, whole or from a position, in current_attr or field_attr.
void show_current(const FormRecord& form, int from, bool highlight);

// Numeric fields (form_justify.cpp). Blank means the space and nothing else.
// Blanks the integer part from input position start on, then sets it right,
// without leading zeros, and with a zero when it holds nothing.
void justify_integer(FieldRecord& field, int start);
// Blanks from start (which may be the length: from the end, nothing lost)
// to the end, justifies the integer part, sets the fraction left and fills
// it with zeros.
void justify_numeric(FieldRecord& field, int start);

// The working buffer from the caller's text, cut or padded with spaces to the
// field's length (the caller may have changed the text since), then put into
// numeric shape for a numeric field.
void take_user_text(FieldRecord& field);
// Spaces from input position from to the end of the working buffer.
void blank_from(FieldRecord& field, int from);

}  // namespace textwin
