// The cursor's shape from its start line alone, as cursor_shape.h says.
#include "textwin/platform/cursor_shape.h"

namespace textwin::platform {

CursorShape cursor_shape(const Cursor& cursor) {
  if ((cursor.start & 0x30) != 0) {
    return CursorShape::hidden;
  }
  return (cursor.start & 0x0F) <= 3 ? CursorShape::block : CursorShape::underline;
}

}  // namespace textwin::platform
