// Turns frames (frame.h: cells placed on a terminal, and the cursor) into
// terminal bytes. The encoder remembers what the terminal shows (the frame's
// cells, cursor place, style, line-drawing set, cursor shape) and sends only
// what differs: changed cells in reading order, each reached by the shortest
// of the moves the terminal offers, with only the attribute parameters that
// change. Where on the terminal the frame goes is the frame's; which part of
// the screen it holds is the view's (canvas_view.h). Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "textwin/platform/cell_style.h"
#include "textwin/platform/cursor_shape.h"
#include "textwin/platform/frame.h"
#include "textwin/platform/output_caps.h"
#include "textwin/platform/platform.h"

namespace textwin::platform {

class ScreenEncoder {
 public:
  explicit ScreenEncoder(OutputCaps caps);

  // Forgets what the terminal shows, as after a clear or a resize: the next
  // encode sends every cell, the style, the cursor place and its shape.
  void invalidate();
  // Appends the bytes that make the terminal show the frame. A frame in
  // another place than the last one is sent whole.
  void encode(const Frame& frame, std::string& out);
  // The whole screen on a terminal of its size (whole_screen in frame.h).
  void encode(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor, std::string& out);

 private:
  struct Glyph {
    std::string bytes;
    bool line_drawing = false;
  };
  // A terminal cell.
  struct Position {
    int row = 0;
    int col = 0;
    bool known = false;
    bool at_margin = false;  // written into the last column: only cr or cup are reliable
  };

  void put_cell(const Frame& frame, int row, int col, std::string& out);
  void move_to(const Frame& frame, int row, int col, std::string& out);
  std::string gap_bytes(const Frame& frame, int row, int from, int to) const;
  CellStyle style_of(FrameCell cell) const;
  const Glyph& glyph_of(FrameCell cell) const { return glyphs_[cell & 0xFF]; }
  std::string sgr_params(const CellStyle& want, bool reset) const;
  void set_style(const CellStyle& want, std::string& out);
  void set_line_drawing(bool on, std::string& out);
  void set_shape(CursorShape shape, std::string& out);

  OutputCaps caps_;
  bool combinable_sgr_ = false;  // every attribute string is ECMA-48 SGR
  std::array<Glyph, 256> glyphs_;
  Frame shown_;  // its cells as the terminal shows them, where cells_known_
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
