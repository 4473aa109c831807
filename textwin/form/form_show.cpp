// Showing a field: its format walked with a column counter from the field's
// first column and an input position from 0. Items before the starting
// position still count their columns but are not drawn, so a partial redraw
// repaints from that position to the end, with the literal text and point
// that stand just before it.
#include "textwin/form/form_field.h"
#include "textwin/form/form_format.h"
#include "textwin/output.h"

namespace textwin {

namespace {

// The byte an input position shows: a blank where the field or the
// position hides what was typed.
int shown_byte(const FieldRecord& field, const FormatItem& item, int position) {
  const bool hidden = field.conversion == kConvertHidden ||
                      (item.kind == ItemKind::format_char && field.format[item.begin] == kConvertHidden);
  return hidden ? ' ' : static_cast<unsigned char>(field.work_buffer[position]);
}

}  // namespace

void show_field(const FieldRecord& field, int from, int attr) {
  int col = field.col;
  int position = 0;
  for (FormatItem item = item_at(field.format, 0); item.kind != ItemKind::end;
       item = item_at(field.format, item.end)) {
    const bool drawn = position >= from;
    if (item.kind == ItemKind::literal) {
      for (int i = item.begin + 1; i < item.end - 1; ++i, ++col) {
        if (drawn) {
          wprintc(field.row, col, attr, static_cast<unsigned char>(field.format[i]));
        }
      }
    } else if (item.kind == ItemKind::point) {
      if (drawn) {
        wprintc(field.row, col, attr, '.');
      }
      ++col;
    } else if (item.input()) {
      if (drawn) {
        wprintc(field.row, col, attr, shown_byte(field, item, position));
      }
      ++col;
      ++position;
    }
  }
}

void show_current(const FormRecord& form, int from, bool highlight) {
  show_field(*form.current, from, highlight ? form.current_attr : form.field_attr);
}

}  // namespace textwin
