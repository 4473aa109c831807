// Cell words against the emulator's cells: the glyph as code page 437 shows
// it (an erased cell counts as a blank), the colours as palette indices.
#include "tests/support/screen_readback.h"

#include <sstream>

#include "dosfiles/cp437.h"
#include "textwin/platform/cell_style.h"
#include "textwin/platform/cursor_shape.h"

namespace test_support {

namespace {

using textwin::platform::CellStyle;
using textwin::platform::CursorShape;
using textwin::platform::kScreenCols;

bool same_colour(const pty::Colour& shown, std::uint8_t index) {
  return shown.kind == pty::Colour::Kind::palette && shown.index == index;
}

std::string cell_difference(const pty::Cell& shown, textwin::platform::CellWord word, int colours) {
  const auto ch = static_cast<std::uint8_t>(word & 0xFF);
  const auto attribute = static_cast<std::uint8_t>(word >> 8);
  const CellStyle want = textwin::platform::cell_style(attribute, colours);
  const char32_t glyph = shown.chars.empty() ? U' ' : shown.chars[0];
  if (glyph == dosfiles::cp437_to_unicode(ch) && same_colour(shown.fg, want.foreground) &&
      same_colour(shown.bg, want.background) && shown.bold == want.bold && shown.blink == want.blink) {
    return {};
  }
  std::ostringstream out;
  out << std::hex << "want char " << int{ch} << " attr " << int{attribute} << ", shown U+"
      << static_cast<std::uint32_t>(glyph) << " fg " << shown.fg << " bg " << shown.bg << " bold "
      << shown.bold << " blink " << shown.blink;
  return out.str();
}

std::string cursor_difference(const pty::Cursor& shown, const textwin::platform::Cursor& cursor,
                              bool shapes) {
  const CursorShape shape = textwin::platform::cursor_shape(cursor);
  std::ostringstream out;
  if (shown.visible != (shape != CursorShape::hidden)) {
    out << "cursor visible " << shown.visible << ", wanted " << (shape != CursorShape::hidden);
  } else if (shape != CursorShape::hidden && (shown.row != cursor.row || shown.col != cursor.col)) {
    out << "cursor at " << shown.row << "," << shown.col << ", wanted " << int{cursor.row} << ","
        << int{cursor.col};
  } else if (shapes && shape != CursorShape::hidden &&
             shown.shape !=
                 (shape == CursorShape::block ? pty::CursorShape::block : pty::CursorShape::underline)) {
    out << "cursor shape " << shown.shape << ", wanted "
        << (shape == CursorShape::block ? "block" : "underline");
  }
  return out.str();
}

}  // namespace

std::string screen_difference(const pty::Emulator& emulator, const Cells& cells,
                              const textwin::platform::Cursor& cursor, int colours, bool shapes) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int row = static_cast<int>(i) / kScreenCols;
    const int col = static_cast<int>(i) % kScreenCols;
    if (std::string why = cell_difference(emulator.cell(row, col), cells[i], colours); !why.empty()) {
      return "cell " + std::to_string(row) + "," + std::to_string(col) + ": " + why;
    }
  }
  return cursor_difference(emulator.cursor(), cursor, shapes);
}

}  // namespace test_support
