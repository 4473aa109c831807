// The format language of form fields as items: a format string is read left
// to right, each item a run of its characters [begin, end). Input items (a
// format character, a set) take one input position and one column; a quoted
// literal one column a character inside its quotes; the decimal point one
// column; a space none. Only winpdef meets invalid formats: every other walk
// is over a format it has accepted.
#pragma once

#include "textwin/form.h"

namespace textwin {

enum class ItemKind {
  format_char,  // one of the seventeen of cvaltype
  set_of,       // <chars>: only the chars listed
  set_but,      // [chars]: all but the chars listed
  literal,      // "text" or 'text'
  point,        // the decimal point
  space,        // takes no column
  end,          // the terminator
  invalid,      // a character of no item, or a quote or set left open
};

struct FormatItem {
  ItemKind kind;
  int begin;  // the item's first character
  int end;    // one past its last
  bool input() const {
    return kind == ItemKind::format_char || kind == ItemKind::set_of || kind == ItemKind::set_but;
  }
  bool set() const { return kind == ItemKind::set_of || kind == ItemKind::set_but; }
  // Screen columns: one for an input and the point, one a character inside
  // a literal's quotes, none for a space.
  int columns() const;
};

// The longest format a field takes: its counts are 16-bit.
inline constexpr int kMaxFormatLength = 0x7FFF;

// The item that begins at pos.
FormatItem item_at(const char* format, int pos);
// The item whose last character is at last.
FormatItem item_ending_at(const char* format, int last);

// What a field takes from its format.
struct FormatShape {
  bool valid;         // well formed, at most one point, at least one input position
  int length;         // input positions
  int width;          // columns
  int point_pos;      // 1 + the inputs before the point; length + 1 without one
  int format_length;  // characters
};
FormatShape parse_format(const char* format);

// Whether ch (a byte value) passes the input item: the set's test, or the
// format character's class.
bool item_admits(const char* format, const FormatItem& item, int ch);

}  // namespace textwin
