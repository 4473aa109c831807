// Data-entry forms: input fields in the active window, each bound to a
// caller's text buffer and governed by a format string that says, position
// by position, what may be typed and where literal text stands. A form is
// begun (winpbeg), given its fields (winpdef, each shown at once), hooks
// (winpfba) and a key reader (winpkey), then read once (winpread), which
// edits the fields' own working buffers and on acceptance copies them back.
//
// Forms hang from windows: the window's form is the newest, and beginning one
// on a window that has one stacks it on top. The library owns the records
// and working buffers and gives them back when the read ends; the caller's
// buffers, formats and functions must stay valid until then. Positions are
// window positions, row first, relative to the active window's interior.
//
// Format strings, read left to right as items:
//   a format character     one input position (the classes below)
//   <chars> / [chars]      one position accepting only / all but the chars
//   "text" or 'text'       literal text, shown and skipped by the cursor
//   .                      the decimal point, shown as a full stop
//   space                  ignored: it takes no column
// Format characters: # digits; 9 digits + - .; % digits and space; * 0x20 to
// 0x7E; ? anything; A letters and space (L, M, U too, typed in lower, mixed
// or upper case); D digits - /; F all but *?;,=+<>|/[]"; W all but
// ;,=+<>|/[]"; H hex digits; T digits ( ) - space; P letters, digits and
// space shown as blanks; X letters, digits, space; Y one of YNyn. Letters are
// ASCII only; bytes outside 0x20 to 0x7E belong to ?, F and W only.
//
// Every call stores its status in _winfo.error and returns it.
#pragma once

#include <cstdint>

#include "textwin/window.h"

namespace textwin {

// Reads one key for the form; setting done to nonzero ends the form as an
// acceptance, with the key returned as the key that ended it.
using KeyReader = std::uint16_t (*)(std::int16_t& done);
// Called when its field becomes current (before) or stops being current
// (after).
using FieldHook = void (*)();
// Judges a field's working buffer: 0 accepts it, any other value refuses it
// and names the input position (from 1) to put the cursor on; a value past
// the field's length means the first position, a negative one its start.
using Validator = std::int16_t (*)(const char* buffer);

// --- Conversions and modes (winpdef's fifth and sixth arguments) -------------
inline constexpr int kConvertNumeric = '9';  // integer part right-aligned, fraction zero-filled
inline constexpr int kConvertUpper = 'U';    // typed letters in upper case
inline constexpr int kConvertLower = 'L';    // in lower case
inline constexpr int kConvertMixed = 'M';    // in the mixed case of touplow
inline constexpr int kConvertHidden = 'P';   // every position shown as a blank

inline constexpr int kModeEmpty = 0;    // the caller's buffer is blanked: the field starts empty
inline constexpr int kModeKeep = 1;     // the caller's text cut or padded to the field (any other value too)
inline constexpr int kModeReplace = 2;  // as 1; entered by Tab, the first key typed replaces the text

// --- Records -----------------------------------------------------------------
struct FieldRecord;

// One form, from winpbeg to the end of its read.
struct FormRecord {
  KeyReader key_reader;       // null: keys come from getxch
  FormRecord* older;          // the window's form when this one was begun
  FormRecord* newer;          // the form begun on top of this one; null while newest
  FieldRecord* fields;        // the field defined last, head of the list
  FieldRecord* current;       // the field being edited (while defining: the newest)
  std::uint16_t* last_key;    // receives the key that ended the form; may be null
  int format_pos;             // item of the current format under the cursor
  int buffer_pos;             // input position under the cursor, from 0
  std::uint8_t edit_row;      // window position of the editing cursor
  std::uint16_t edit_col;     // wide enough for a field running past column 255
  std::uint8_t past_point;    // the last forward skip stepped over the decimal point
  std::uint8_t insert_mode;   // 1 insert, 0 overtype
  std::uint8_t field_attr;    // fields other than the current one
  std::uint8_t current_attr;  // the current field
  std::int16_t start_field;   // where the read begins (winpstart): 0 is the first field
  std::int16_t start_pos;     // and the input position in it
};

// One input field, from winpdef to the end of its form's read.
struct FieldRecord {
  FieldRecord* earlier;        // defined just before; null for the first
  FieldRecord* later;          // defined just after; null for the newest
  char* user_buffer;           // the caller's, receives the text on acceptance
  char* work_buffer;           // length characters and a terminator, always
  const char* format;          // the caller's
  Validator validate;          // may be null
  FieldHook before;            // may be null
  FieldHook after;             // may be null
  std::int16_t help_category;  // becomes _winfo.help_category while current
  std::int16_t length;         // input positions
  std::int16_t width;          // screen columns: inputs, literal text, the point
  std::int16_t format_length;  // characters of the format
  std::uint8_t row;            // window position of the first column
  std::uint8_t col;
  std::uint8_t mode;
  std::uint16_t point_pos;  // 1 + the input positions before the point; length + 1 without one
  std::uint8_t conversion;
};

// --- Defining a form (form_define.cpp) ---------------------------------------
// Begins a form on the active window. field_attr is used as it is, unless
// monochrome mapping is on: then it is the reverse of the mapped
// current_attr. WERR_NOWINDOW, WERR_NOMEM.
std::int16_t winpbeg(int field_attr, int current_attr);
// Defines a field at window position (row, col). A nonzero mode first cuts or
// pads buffer to the field's length (it must hold length + 1 bytes); mode 0
// blanks it. WERR_NOWINDOW, WERR_NOFORM, wgotoxy's code for a start outside
// the interior, WERR_FORMAT for an invalid format or one without input
// positions (buffer untouched), WERR_NOMEM (the form unchanged).
std::int16_t winpdef(int row, int col, char* buffer, const char* format, int conversion, int mode,
                     Validator validate, int help_category);
// Both hooks of the newest field, replacing earlier ones. WERR_NOWINDOW,
// WERR_NOFORM, WERR_NOFIELDS.
std::int16_t winpfba(FieldHook before, FieldHook after);
// The form's key reader and last-key variable; either may be null.
// WERR_NOWINDOW, WERR_NOFORM.
std::int16_t winpkey(KeyReader key_reader, std::uint16_t* last_key);

// --- Places in a form (form_place.cpp) ---------------------------------------
// A field, numbered from 0 in the order of definition, and an input position
// of it, from 0.
struct FormPlace {
  int field = 0;
  int position = 0;
};
// Where the editing cursor of the active window's form stands: while the
// form is read, for its key reader, the place of the key about to be read.
// WERR_NOWINDOW, WERR_NOFORM, WERR_NOFIELDS (place untouched).
std::int16_t winpplace(FormPlace& place);
// Where the read of the active window's form is to begin, instead of the
// first field's start (so that a form read again can come back where the
// last read ended). A place that the form does not have when the read begins
// gives the first field's start. WERR_NOWINDOW, WERR_NOFORM.
std::int16_t winpstart(FormPlace place);

// --- Reading a form (form_read.cpp) ------------------------------------------
// Edits the form of the active window, from its first field's start or the
// place given by winpstart, until it is accepted (Ctrl-Enter,
// Enter in the last field, a key reader's done: WERR_NONE, every field's
// text copied back at full width) or cancelled (Esc: WERR_ESCAPE, the
// caller's buffers untouched). Either way the form is given back and the
// window's older form, if any, is its form again. WERR_NOWINDOW, WERR_NOFORM
// and WERR_NOFIELDS change nothing. It never allocates and never rings.
std::int16_t winpread();

// --- Character classes (form_classes.cpp) ------------------------------------
// 1 when ch belongs to the class of format character format_char, 0 when not,
// -1 when format_char is not one of the seventeen.
int cvaltype(int ch, int format_char);

}  // namespace textwin
