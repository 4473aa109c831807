// The paste cut by the field it began in: the field told at its first key.
#include "textwin/terminal/input/paste_cut.h"

namespace textwin::platform {

bool PasteCut::admit(std::uint32_t paste, const std::optional<Area>& field, const Cursor& cursor) {
  if (!field) {
    return true;
  }
  if (paste != paste_) {
    paste_ = paste;
    field_ = *field;
    full_ = false;
  }
  const bool inside = cursor.row == field_.top && cursor.col >= field_.left && cursor.col <= field_.right;
  if (full_ || *field != field_ || !inside) {
    full_ = true;
    return false;
  }
  full_ = cursor.col == field_.right;
  return true;
}

}  // namespace textwin::platform
