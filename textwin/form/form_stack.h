// The forms of a window: the window's form is the newest, each form's older
// the one it was begun on top of. The library owns every form's records and
// working buffers until the form is given back.
#pragma once

#include "textwin/form.h"

namespace textwin {

// The active window's form, or the status that says why there is none:
// WERR_NOWINDOW or WERR_NOFORM (the status is not reported).
std::int16_t find_form(FormRecord*& form);
// The new form becomes the window's form, on top of the one it had.
void push_form(WindowRecord& window, FormRecord& form);
// Gives back the window's form, its fields and their working buffers; the
// form below it, if any, is the window's form again.
void pop_form(WindowRecord& window);
// One field and its working buffer given back.
void release_field(FieldRecord* field);
// A window that closes does not give back the forms still hung on it; they
// are set aside here, off the window, for the library's reset to find. The
// window stack calls it as each window closes, once a form has been pushed
// (push_form registers it).
void set_aside_forms(WindowRecord& window);

// The forms' share of the reset: every form still hung on an open window or
// set aside, its fields and their working buffers given back, nothing
// drawn. Runs before the windows' share, while the windows still lead to
// their forms.
void discard_forms();

}  // namespace textwin
