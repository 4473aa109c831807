// Defining a form on the active window: the form record pushed on the
// window's forms, fields appended as the newest (the head of the list) and
// shown at once, hooks for the newest field, the key reader for the form.
// Every block comes from the allocation point; a call that cannot have one
// gives back what it took and leaves the form as it was.
#include <cstring>

#include "textwin/allocation.h"
#include "textwin/form.h"
#include "textwin/form/form_field.h"
#include "textwin/form/form_format.h"
#include "textwin/form/form_stack.h"
#include "textwin/strings.h"
#include "textwin/window/interior.h"
#include "textwin/window/record_byte.h"
#include "textwin/window/status.h"

namespace textwin {

namespace {

// The field record and its working buffer, or null with nothing held.
FieldRecord* make_field(const FormatShape& shape) {
  char* work = allocation::allocate<char>(static_cast<std::size_t>(shape.length) + 1);
  if (work == nullptr) {
    return nullptr;
  }
  auto* field = allocation::allocate<FieldRecord>();
  if (field == nullptr) {
    allocation::release(work);
    return nullptr;
  }
  field->work_buffer = work;
  return field;
}

void append(FormRecord& form, FieldRecord& field) {
  field.earlier = form.fields;
  field.later = nullptr;
  if (form.fields != nullptr) {
    form.fields->later = &field;
  }
  form.fields = &field;
  form.current = &field;
}

}  // namespace

std::int16_t winpbeg(int field_attr, int current_attr) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  auto* form = allocation::allocate<FormRecord>();
  if (form == nullptr) {
    return report(WERR_NOMEM);
  }
  push_form(active_window(), *form);
  form->current_attr = record_byte(mapattr(current_attr));
  // A monochrome screen shows the other fields as the reverse of the current
  // one, whatever colour was asked for.
  form->field_attr =
      _vinfo.mono_map != 0 ? record_byte(revsattr(form->current_attr)) : record_byte(field_attr);
  return report(WERR_NONE);
}

std::int16_t winpdef(int row, int col, char* buffer, const char* format, int conversion, int mode,
                     Validator validate, int help_category) {
  FormRecord* form = nullptr;
  if (const std::int16_t status = find_form(form); status != WERR_NONE) {
    return report(status);
  }
  if (const std::int16_t status = wgotoxy(row, col); status != WERR_NONE) {
    return status;
  }
  const FormatShape shape = parse_format(format);
  if (!shape.valid) {
    return report(WERR_FORMAT);
  }
  const auto length = static_cast<std::int16_t>(shape.length);
  if (mode != kModeEmpty) {
    strsetsz(buffer, length);
  }
  FieldRecord* field = make_field(shape);
  if (field == nullptr) {
    return report(WERR_NOMEM);
  }
  append(*form, *field);
  if (mode == kModeEmpty) {
    std::memset(buffer, ' ', static_cast<std::size_t>(length));
    buffer[length] = '\0';
  }
  field->user_buffer = buffer;
  field->format = format;
  field->validate = validate;
  field->help_category = static_cast<std::int16_t>(help_category);
  field->length = length;
  field->width = static_cast<std::int16_t>(shape.width);
  field->format_length = static_cast<std::int16_t>(shape.format_length);
  field->row = record_byte(row);
  field->col = record_byte(col);
  field->mode = record_byte(mode);
  field->point_pos = static_cast<std::uint16_t>(shape.point_pos);
  field->conversion = record_byte(conversion);
  take_user_text(*field);
  show_field(*field, 0, form->field_attr);
  return report(WERR_NONE);
}

std::int16_t winpfba(FieldHook before, FieldHook after) {
  FormRecord* form = nullptr;
  if (const std::int16_t status = find_form(form); status != WERR_NONE) {
    return report(status);
  }
  if (form->fields == nullptr) {
    return report(WERR_NOFIELDS);
  }
  form->fields->before = before;
  form->fields->after = after;
  return report(WERR_NONE);
}

std::int16_t winpkey(KeyReader key_reader, std::uint16_t* last_key) {
  FormRecord* form = nullptr;
  if (const std::int16_t status = find_form(form); status != WERR_NONE) {
    return report(status);
  }
  form->key_reader = key_reader;
  form->last_key = last_key;
  return report(WERR_NONE);
}

}  // namespace textwin
