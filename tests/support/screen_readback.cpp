// Cell words against the emulator's cells: the glyph as code page 437 shows
// it (an erased cell counts as a blank), the colours as palette indices.
#include "tests/support/screen_readback.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "dosfiles/cp437.h"
#include "textwin/platform/frame.h"
#include "textwin/terminal/output/cell_style.h"

namespace test_support {

namespace {

using textwin::platform::CellStyle;
using textwin::platform::CursorShape;

// With default colours, or a terminal set up for fewer than 8, the cell must show the terminal's
// own colour, and a palette entry counts as a difference even if it would look alike.
bool same_colour(const pty::Colour& shown, const CellStyle& want, std::uint8_t index, int colours) {
  if (want.default_colours || colours < 8) {
    return shown.kind == pty::Colour::Kind::terminal_default;
  }
  return shown.kind == pty::Colour::Kind::palette && shown.index == index;
}

// The slow comparison that puts a fault into words; the frame loops call it, through cell_fault,
// only for a cell that shown_right has refused. The low byte is the character and the next byte
// the attribute: 0x1F41 is character 0x41 in attribute 0x1F.
std::string cell_difference(const pty::Cell& shown, textwin::platform::FrameCell cell, int colours) {
  const auto ch = static_cast<std::uint8_t>(cell & 0xFF);
  const auto attribute = static_cast<std::uint8_t>(cell >> 8);
  const bool mark = (cell & textwin::platform::kMark) != 0;
  const CellStyle want =
      mark ? textwin::platform::reverse_video() : textwin::platform::cell_style(attribute, colours);
  // Only the first code point of the cell is compared.
  const char32_t glyph = shown.chars.empty() ? U' ' : shown.chars[0];
  if (glyph == dosfiles::cp437_to_unicode(ch) && same_colour(shown.fg, want, want.foreground, colours) &&
      same_colour(shown.bg, want, want.background, colours) && shown.bold == want.bold &&
      shown.blink == want.blink && shown.reverse == want.reverse && shown.underline == want.underline) {
    return {};
  }
  std::ostringstream out;
  // int{} makes the bytes print as numbers; a std::uint8_t would go out as a character.
  out << std::hex << "want char " << int{ch} << (mark ? " as a mark" : " attr ") << int{attribute}
      << ", shown U+" << static_cast<std::uint32_t>(glyph) << " fg " << shown.fg << " bg " << shown.bg
      << " bold " << shown.bold << " blink " << shown.blink << " reverse " << shown.reverse << " underline "
      << shown.underline;
  return out.str();
}

// Reports one difference at most, in the order visibility, place, shape. A hidden cursor's place
// and shape are not compared.
std::string cursor_difference(const pty::Cursor& shown, const textwin::platform::Frame& frame, bool shapes) {
  const CursorShape shape = frame.cursor;
  // The frame's cursor is relative to the frame, the emulator's to the terminal: a frame at row 5
  // with its cursor in row 3 wants terminal row 8.
  const int row = frame.row + frame.cursor_row;
  const int col = frame.col + frame.cursor_col;
  std::ostringstream out;
  if (shown.visible != (shape != CursorShape::hidden)) {
    out << "cursor visible " << shown.visible << ", wanted " << (shape != CursorShape::hidden);
  } else if (shape != CursorShape::hidden && (shown.row != row || shown.col != col)) {
    out << "cursor at " << shown.row << "," << shown.col << ", wanted " << row << "," << col;
  } else if (shapes && shape != CursorShape::hidden &&
             shown.shape !=
                 (shape == CursorShape::block ? pty::CursorShape::block : pty::CursorShape::underline)) {
    out << "cursor shape " << shown.shape << ", wanted "
        << (shape == CursorShape::block ? "block" : "underline");
  }
  return out.str();
}

// What each frame cell must look like, worked out once for each of the
// attribute bytes a frame uses (and for the mark), not once a cell: the
// comparison runs after every frame the encoder's fuzz target sends.
class Wanted {
 public:
  explicit Wanted(int colours) : colours_(colours) {}

  pty::CellLook look(textwin::platform::FrameCell cell) {
    const bool mark = (cell & textwin::platform::kMark) != 0;
    // Attribute bytes take slots 0 to 255 and the mark slot 256, hence the 257 entries in both
    // arrays.
    const std::size_t style = mark ? 256 : (cell >> 8) & 0xFF;
    if (!known_[style]) {
      looks_[style] =
          style_look(mark ? textwin::platform::reverse_video()
                          : textwin::platform::cell_style(static_cast<std::uint8_t>(style), colours_));
      known_[style] = true;
    }
    // A copy, so that this cell's glyph does not end up in the cached style, which other
    // characters share.
    pty::CellLook look = looks_[style];
    look.glyph = dosfiles::cp437_to_unicode(static_cast<std::uint8_t>(cell & 0xFF));
    return look;
  }

 private:
  // Has to follow the same rule as same_colour; if the two part, shown_right refuses a cell in
  // which cell_difference finds nothing to report.
  pty::Colour colour(const CellStyle& want, std::uint8_t index) const {
    if (want.default_colours || colours_ < 8) {
      return {};
    }
    return pty::Colour::palette_index(index);
  }
  // The glyph stays 0 here, since it belongs to the cell and not to the style; look() fills it in.
  pty::CellLook style_look(const CellStyle& want) const {
    return {0,
            colour(want, want.foreground),
            colour(want, want.background),
            want.bold,
            want.blink,
            want.reverse,
            want.underline};
  }

  int colours_;
  std::array<pty::CellLook, 257> looks_{};
  // Tells which slots of looks_ are worked out, as an unfilled look cannot be told from a real one
  // by its value.
  std::array<bool, 257> known_{};
};

// An erased cell shows a blank.
pty::CellLook shown_look(const pty::Emulator& emulator, int row, int col) {
  pty::CellLook look = emulator.look(row, col);
  if (look.glyph == 0) {
    look.glyph = U' ';
  }
  return look;
}

// r and c count from the frame's corner; the emulator is asked at the terminal position they fall
// on. `wanted` is not const because a lookup may fill its cache.
bool shown_right(const pty::Emulator& emulator, Wanted& wanted, const textwin::platform::Frame& frame, int r,
                 int c) {
  return shown_look(emulator, frame.row + r, frame.col + c) == wanted.look(frame.at(r, c));
}

std::string cell_fault(const pty::Emulator& emulator, const textwin::platform::Frame& frame, int r, int c,
                       int colours) {
  const int row = frame.row + r;
  const int col = frame.col + c;
  return "cell " + std::to_string(row) + "," + std::to_string(col) + ": " +
         cell_difference(emulator.cell(row, col), frame.at(r, c), colours);
}

// Rows lie kScreenCols apart in the cells whatever the frame's width, and only the first a.cols of
// each are compared. Both frames must therefore have the same width.
bool same_row(const textwin::platform::Frame& a, const textwin::platform::Frame& b, int r) {
  const auto begin = a.cells.begin() + r * textwin::platform::kScreenCols;
  return std::equal(begin, begin + a.cols, b.cells.begin() + r * textwin::platform::kScreenCols);
}

}  // namespace

std::string screen_difference(const pty::Emulator& emulator, const Cells& cells,
                              const textwin::platform::Cursor& cursor, int colours, bool shapes) {
  // Wraps the cells as a frame of the whole screen, so that both forms share one comparison.
  return frame_difference(emulator, textwin::platform::whole_screen(cells, cursor), colours, shapes);
}

std::string frame_difference(const pty::Emulator& emulator, const textwin::platform::Frame& frame,
                             int colours, bool shapes) {
  // The cache lives for this one call, as its looks depend on `colours`.
  Wanted wanted(colours);
  for (int r = 0; r < frame.rows; ++r) {
    for (int c = 0; c < frame.cols; ++c) {
      if (!shown_right(emulator, wanted, frame, r, c)) {
        return cell_fault(emulator, frame, r, c, colours);
      }
    }
  }
  return cursor_difference(emulator.cursor(), frame, shapes);
}

std::string frame_difference_since(const pty::Emulator& emulator, const textwin::platform::Frame& frame,
                                   const textwin::platform::Frame& checked, int colours, bool shapes) {
  Wanted wanted(colours);
  for (int r = 0; r < frame.rows; ++r) {
    const int row = frame.row + r;
    // Both conditions are needed. An untouched row can still be wrong, when the frame changed and
    // the encoder sent nothing; a row with the same cells can be wrong because stray output
    // touched it.
    if (!emulator.row_touched(row) && same_row(frame, checked, r)) {
      continue;
    }
    for (int c = 0; c < frame.cols; ++c) {
      // The same test for one cell, so that a single change does not cause the whole row to be
      // read.
      const bool may_differ = frame.at(r, c) != checked.at(r, c) || emulator.touched(row, frame.col + c);
      if (may_differ && !shown_right(emulator, wanted, frame, r, c)) {
        return cell_fault(emulator, frame, r, c, colours);
      }
    }
  }
  // Compared each time, even if all rows were skipped, since the cursor can move without a cell
  // changing.
  return cursor_difference(emulator.cursor(), frame, shapes);
}

}  // namespace test_support
