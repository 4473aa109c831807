// Forms stacked on a window, and their blocks given back: by a read that
// ends, and by the library's reset for forms left on windows (a form never
// read, one whose read was cut short, one on a window closed under it).
#include "textwin/form/form_stack.h"

#include "textwin/allocation.h"
#include "textwin/window/interior.h"
#include "textwin/window/window_stack.h"

namespace textwin {

namespace {

// Forms of windows closed before the forms were read, chained through older.
FormRecord* set_aside = nullptr;

void release_form(FormRecord* form) {
  FieldRecord* field = form->fields;
  while (field != nullptr) {
    FieldRecord* earlier = field->earlier;
    release_field(field);
    field = earlier;
  }
  allocation::release(form);
}

}  // namespace

std::int16_t find_form(FormRecord*& form) {
  if (_winfo.total == 0) {
    return WERR_NOWINDOW;
  }
  form = active_window().form;
  return form == nullptr ? WERR_NOFORM : WERR_NONE;
}

void push_form(WindowRecord& window, FormRecord& form) {
  // A form left on a window that closes stays the caller's mistake, not a
  // lost block.
  on_window_closing(set_aside_forms);
  form.older = window.form;
  form.newer = nullptr;
  if (window.form != nullptr) {
    window.form->newer = &form;
  }
  window.form = &form;
}

void pop_form(WindowRecord& window) {
  FormRecord* form = window.form;
  window.form = form->older;
  if (window.form != nullptr) {
    window.form->newer = nullptr;
  }
  release_form(form);
}

void release_field(FieldRecord* field) {
  allocation::release(field->work_buffer);
  allocation::release(field);
}

void set_aside_forms(WindowRecord& window) {
  FormRecord* oldest = window.form;
  if (oldest == nullptr) {
    return;
  }
  while (oldest->older != nullptr) {
    oldest = oldest->older;
  }
  oldest->older = set_aside;
  set_aside = window.form;
  window.form = nullptr;
}

void discard_forms() {
  for (WindowRecord* window = _winfo.active; window != nullptr; window = window->below) {
    while (window->form != nullptr) {
      pop_form(*window);
    }
  }
  while (set_aside != nullptr) {
    FormRecord* form = set_aside;
    set_aside = form->older;
    release_form(form);
  }
}

}  // namespace textwin
