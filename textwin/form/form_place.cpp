// Places in the form of the active window: where its editing cursor stands
// and where its read is to begin, a field counted in the order of
// definition.
#include "textwin/form.h"
#include "textwin/form/form_field.h"
#include "textwin/form/form_stack.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"

namespace textwin {

namespace {

int number_of(const FieldRecord& field) {
  int number = 0;
  for (const FieldRecord* earlier = field.earlier; earlier != nullptr; earlier = earlier->earlier) {
    ++number;
  }
  return number;
}

}  // namespace

std::int16_t winpplace(FormPlace& place) {
  FormRecord* form = nullptr;
  if (const std::int16_t status = find_form(form); status != WERR_NONE) {
    return report(status);
  }
  if (form->fields == nullptr) {
    return report(WERR_NOFIELDS);
  }
  place = FormPlace{number_of(*form->current), form->buffer_pos};
  return report(WERR_NONE);
}

std::int16_t winpstart(FormPlace place) {
  FormRecord* form = nullptr;
  if (const std::int16_t status = find_form(form); status != WERR_NONE) {
    return report(status);
  }
  form->start_field = static_cast<std::int16_t>(place.field);
  form->start_pos = static_cast<std::int16_t>(place.position);
  return report(WERR_NONE);
}

FieldRecord* start_of_read(const FormRecord& form, int& position) {
  FieldRecord* field = first_field(form);
  for (int n = 0; n < form.start_field && field != nullptr; ++n) {
    field = field->later;
  }
  if (form.start_field < 0 || field == nullptr || form.start_pos < 0 || form.start_pos >= field->length) {
    position = 0;
    return first_field(form);
  }
  position = form.start_pos;
  return field;
}

}  // namespace textwin
