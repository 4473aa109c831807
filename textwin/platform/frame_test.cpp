#include "textwin/platform/frame.h"

#include <gtest/gtest.h>

namespace textwin::platform {
namespace {

TEST(CursorShape, ScanLinesToShapes) {
  struct Case {
    std::uint8_t start, end;
    CursorShape shape;
  };
  const Case cases[] = {
      {6, 7, CursorShape::underline}, {1, 7, CursorShape::block},     {11, 12, CursorShape::underline},
      {1, 12, CursorShape::block},    {0, 10, CursorShape::block},    {6, 0, CursorShape::underline},
      {0x30, 0, CursorShape::hidden}, {0x3F, 0, CursorShape::hidden}, {0x20, 7, CursorShape::hidden},
      {0x10, 7, CursorShape::hidden}, {0, 7, CursorShape::block},     {4, 7, CursorShape::underline},
  };
  for (const auto& c : cases) {
    Cursor cursor;
    cursor.start = c.start;
    cursor.end = c.end;
    EXPECT_EQ(cursor_shape(cursor), c.shape) << int{c.start} << "-" << int{c.end};
  }
}

}  // namespace
}  // namespace textwin::platform
