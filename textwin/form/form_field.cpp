// A field in the order of definition, and its working buffer filled from the
// caller's text or with blanks. The list runs from the newest field back
// through earlier; the first field is found at its far end.
#include "textwin/form/form_field.h"

#include <cstring>

namespace textwin {

FieldRecord* first_field(const FormRecord& form) {
  FieldRecord* field = form.fields;
  while (field != nullptr && field->earlier != nullptr) {
    field = field->earlier;
  }
  return field;
}

FieldRecord* last_field(const FormRecord& form) { return form.fields; }

FieldRecord* next_field(const FormRecord& form, const FieldRecord& field) {
  return field.later != nullptr ? field.later : first_field(form);
}

FieldRecord* previous_field(const FormRecord& form, const FieldRecord& field) {
  return field.earlier != nullptr ? field.earlier : last_field(form);
}

void take_user_text(FieldRecord& field) {
  const auto length = static_cast<std::size_t>(field.length);
  const std::size_t taken = ::strnlen(field.user_buffer, length);
  std::memcpy(field.work_buffer, field.user_buffer, taken);
  std::memset(field.work_buffer + taken, ' ', length - taken);
  field.work_buffer[length] = '\0';
  if (is_numeric(field)) {
    justify_numeric(field, field.length);
  }
}

void blank_from(FieldRecord& field, int from) {
  for (int i = from; i < field.length; ++i) {
    field.work_buffer[i] = ' ';
  }
}

}  // namespace textwin
