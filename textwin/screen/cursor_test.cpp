// Cursor position and shape: hiding and showing with the remembered shape,
// and the small and large cursor of each adapter class.
#include <gtest/gtest.h>

#include "textwin/screen/adapter_ports.h"
#include "textwin/testing/screen_fixture.h"

namespace textwin {
namespace {

using CursorTest = ScreenTest;

struct Shape {
  int start;
  int end;
};

// Goes through getcursz, so the tests see the shape as the BIOS reports it, whether it was set
// there or through the CRT controller.
Shape shape_now() {
  Shape shape{};
  getcursz(shape.start, shape.end);
  return shape;
}

void expect_shape(int start, int end) {
  const Shape shape = shape_now();
  EXPECT_EQ(shape.start, start);
  EXPECT_EQ(shape.end, end);
}

// The -1 start values cannot come back from byte registers, so one that remains means the output
// was not written. Reference and pointer overloads are both used.
TEST_F(CursorTest, PositionAndShapeComeBackAsSet) {
  gotoxy_(24, 79);
  setcursz(2, 9);
  int row = -1;
  int col = -1;
  readcur(row, col);
  EXPECT_EQ(row, 24);
  EXPECT_EQ(col, 79);
  int start = -1;
  int end = -1;
  getcursz(&start, &end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 9);
  readcur(&row, &col);
  EXPECT_EQ(row, 24);
}

// Only the mask 0x30 decides: 0xCF has every bit set except 4 and 5 and is still visible.
TEST_F(CursorTest, HiddenWhenBit4Or5OfTheStartLineIsSet) {
  const struct {
    int start;
    bool hidden;
  } cases[] = {{0x00, false}, {0x06, false}, {0x0F, false}, {0x10, true}, {0x20, true},
               {0x30, true},  {0x3F, true},  {0x40, false}, {0xCF, false}};
  for (const auto& c : cases) {
    setcursz(c.start, 7);
    EXPECT_EQ(cursor_hidden(), c.hidden) << std::hex << c.start;
  }
}

// Shape 3, 5 differs from the start-up 6, 7, so getting it back proves that hidecur saved it.
TEST_F(CursorTest, HidecurHidesByAdapterAndShowcurBringsTheShapeBack) {
  const struct {
    int adapter;
    Shape hidden;
  } cases[] = {{8, {0x30, 0}}, {5, {0x3F, 0}}, {6, {0x3F, 0}}, {7, {0x3F, 0}},
               {4, {0x30, 0}}, {9, {0x30, 0}}, {11, {0x30, 0}}};
  for (const auto& c : cases) {
    _vinfo.adapter_code = static_cast<std::uint8_t>(c.adapter);
    setcursz(3, 5);
    hidecur();
    SCOPED_TRACE(c.adapter);
    expect_shape(c.hidden.start, c.hidden.end);
    EXPECT_TRUE(cursor_hidden());
    showcur();
    expect_shape(3, 5);
  }
}

// The second hidecur must return before saving; otherwise it would remember 0x20, 3 and showcur
// would put back a shape that is itself hidden.
TEST_F(CursorTest, HidecurOnAHiddenCursorKeepsTheRememberedShape) {
  setcursz(2, 5);
  hidecur();
  setcursz(0x20, 3);  // hidden in another way
  hidecur();
  expect_shape(0x20, 3);
  showcur();
  expect_shape(2, 5);
}

// The remembered 2, 5 must not replace the visible 4, 4: showcur acts only on a hidden cursor.
TEST_F(CursorTest, ShowcurOnAVisibleCursorChangesNothing) {
  setcursz(2, 5);
  hidecur();
  setcursz(4, 4);
  showcur();
  expect_shape(4, 4);
}

// The remembered shape is one static object for the whole process, so this test needs it to hold
// its start-up values when it begins.
TEST_F(CursorTest, ShowcurAfterStartupGivesLines6To7) {
  setcursz(0x20, 0);  // hidden by someone else
  showcur();
  expect_shape(6, 7);
}

// The row count matters for adapter 9 alone: at 25 rows it takes the usual BIOS shapes, at 43 or
// 50 the CRT controller ones. Adapter 8 keeps 6, 7 even at 43 rows, and 0, 5 and 10 fall through
// to the remaining shapes.
TEST_F(CursorTest, SmallAndLargeCursorByAdapterMakeAHiddenCursorVisible) {
  const struct {
    int adapter;
    int rows;
    Shape small;
    Shape large;
  } cases[] = {
      {8, 25, {6, 7}, {1, 7}},    {11, 25, {6, 7}, {1, 7}},   {9, 25, {6, 7}, {1, 7}},
      {9, 43, {6, 0}, {0, 10}},   {9, 50, {6, 0}, {0, 10}},   {8, 43, {6, 7}, {1, 7}},
      {0, 25, {11, 12}, {1, 12}}, {5, 25, {11, 12}, {1, 12}}, {10, 43, {11, 12}, {1, 12}},
  };
  for (const auto& c : cases) {
    _vinfo.adapter_code = static_cast<std::uint8_t>(c.adapter);
    _vinfo.screen_rows = static_cast<std::uint8_t>(c.rows);
    SCOPED_TRACE(testing::Message() << "adapter " << c.adapter << ", " << c.rows << " rows");
    setcursz(2, 3);
    hidecur();
    smcursor();
    EXPECT_FALSE(cursor_hidden());
    expect_shape(c.small.start, c.small.end);
    // Hides again so that lgcursor also starts from a hidden cursor.
    hidecur();
    lgcursor();
    EXPECT_FALSE(cursor_hidden());
    expect_shape(c.large.start, c.large.end);
  }
}

TEST_F(CursorTest, CrtControllerWritesSetTheScanLinesOfTheirRegisters) {
  EXPECT_EQ(adapter::crtc_index_port(), 0x3D4);
  setcursz(6, 7);
  adapter::crtc_write(0x0A, 0x02);
  expect_shape(2, 7);
  adapter::crtc_write(0x0B, 0x0D);
  expect_shape(2, 13);
  adapter::crtc_write(0x0E, 0x00);  // cursor location: no shape change
  adapter::outport(0x3B4, 0x000A);  // the monochrome controller is not there
  expect_shape(2, 13);
  // The low byte 0x0A selects the start register and the high byte 0x20 is its value, which sets
  // bit 5 and so hides the cursor.
  adapter::outport(0x3D4, 0x200A);
  EXPECT_TRUE(cursor_hidden());
}

}  // namespace
}  // namespace textwin
