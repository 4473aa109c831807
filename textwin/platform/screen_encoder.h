// Turns the 80 x 25 cells and the cursor into terminal bytes. The encoder
// remembers what the terminal shows (cells, cursor place, style, line-drawing
// set, cursor shape) and sends only what differs: changed cells in reading
// order, each reached by the shortest of the moves the terminal offers, with
// only the attribute parameters that change. Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "textwin/platform/cell_style.h"
#include "textwin/platform/cursor_shape.h"
#include "textwin/platform/output_caps.h"
#include "textwin/platform/platform.h"

namespace textwin::platform {

class ScreenEncoder {
 public:
  explicit ScreenEncoder(OutputCaps caps);

  // Forgets what the terminal shows, as after a clear or a resize: the next
  // encode sends every cell, the style, the cursor place and its shape.
  void invalidate();
  // Appends the bytes that make the terminal show cells and cursor.
  void encode(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor, std::string& out);

 private:
  struct Glyph {
    std::string bytes;
    bool line_drawing = false;
  };
  struct Position {
    int row = 0;
    int col = 0;
    bool known = false;
    bool at_margin = false;  // written into the last column: only cr or cup are reliable
  };

  void put_cell(const std::array<CellWord, kCellCount>& cells, int index, std::string& out);
  void move_to(const std::array<CellWord, kCellCount>& cells, int row, int col, std::string& out);
  std::string gap_bytes(const std::array<CellWord, kCellCount>& cells, int row, int from, int to) const;
  std::string sgr_params(const CellStyle& want, bool reset) const;
  void set_style(const CellStyle& want, std::string& out);
  void set_line_drawing(bool on, std::string& out);
  void set_shape(CursorShape shape, std::string& out);

  OutputCaps caps_;
  bool combinable_sgr_ = false;  // every attribute string is ECMA-48 SGR
  std::array<Glyph, 256> glyphs_;
  std::array<CellWord, kCellCount> shown_{};
  bool cells_known_ = false;
  Position pos_;
  CellStyle style_;
  bool style_known_ = false;
  bool line_drawing_ = false;
  bool line_drawing_known_ = false;
  CursorShape shape_ = CursorShape::underline;
  bool shape_known_ = false;
};

}  // namespace textwin::platform
