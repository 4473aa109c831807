// The form reader's side of a read: the form being read, the replace-pending
// flag that lives only while it is read (set when a field of mode 2 is
// entered, so that the next ordinary key first clears the field), and what
// each key's handling leads to. The key table is in form_keys.cpp.
#pragma once

#include <cstdint>

#include "textwin/form.h"

namespace textwin {

struct Reading {
  FormRecord& form;
  bool replace_pending;
};

enum class KeyOutcome {
  next,          // on to the next key, the replace-pending flag cleared
  keep_pending,  // on to the next key, the flag left as the key set it
  accepted,      // the form was accepted: give it back, report WERR_NONE
  cancelled,     // the form was cancelled: give it back, report WERR_ESCAPE
};

// --- The key table (form_keys.cpp) -------------------------------------------
KeyOutcome handle_key(Reading& reading, std::uint16_t key);

// --- The two ways out (form_read.cpp) ----------------------------------------
void store_last_key(const FormRecord& form, std::uint16_t key);
// The current field checked, left, and every field copied back at full
// width; false, with the cursor on the refused position, when it is refused.
bool accept(FormRecord& form);
// The current field left unchecked, every field back to its caller's text,
// Esc as the last key.
void cancel(FormRecord& form);

// --- Typing (form_typing.cpp) ------------------------------------------------
KeyOutcome ordinary_key(Reading& reading, std::uint16_t key);
void backspace(FormRecord& form);
void delete_at_cursor(FormRecord& form);
void numeric_full_stop(FormRecord& form);

// --- Words (form_words.cpp) --------------------------------------------------
void word_left(FormRecord& form);
void word_right(FormRecord& form);
void delete_word_left(FormRecord& form);
void delete_word_right(FormRecord& form);

}  // namespace textwin
