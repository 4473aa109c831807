// Turns frames (frame.h: cells placed on a terminal, and the cursor) into
// terminal bytes. The encoder remembers what the terminal shows (the frame's
// cells, cursor place, style, line-drawing set, cursor shape) and sends only
// what differs, row by row in reading order: each run of equal changed cells
// as the cheapest of the glyphs written one by one, a glyph and a repeat
// (rep), or, for blanks, an erase of those cells (ech), of the rest of the
// line (el) or of the rest of the screen (ed); each place reached by the
// shortest of the moves the terminal offers (cursor_moves.h), with only the
// attribute parameters that change. An erase is used only where the cells it
// leaves are those that writing blanks would leave: a blank in no attribute
// (bold, blink, reverse, underline), in a colour where erases take the
// background colour (bce), or in the terminal's own colours; and an erase
// that reaches past the frame only over cells that already show what it
// leaves. A frame that puts a visible cursor in a new place on another row
// than the one it wrote last ends with the attribute of the cell under the
// cursor set, so that a character typed there costs its glyph alone (on
// the row it wrote last the attribute is most likely that one already). Where on the
// terminal the frame goes is the frame's; which part of the screen it holds
// is the view's (canvas_view.h). Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "textwin/platform/frame.h"
#include "textwin/platform/platform.h"
#include "textwin/terminal/output/cell_style.h"
#include "textwin/terminal/output/cursor_moves.h"
#include "textwin/terminal/output/output_caps.h"

namespace textwin::platform {

class ScreenEncoder {
 public:
  explicit ScreenEncoder(OutputCaps caps);

  // Forgets what the terminal shows, as after bytes of someone else's: the
  // next encode sends every cell, the style, the cursor place and its shape.
  void invalidate();
  // The same, after the terminal has been reset to its own attributes and
  // cleared (sgr0, then clear): every terminal cell shows a blank in the
  // terminal's own colours, which cells of that look need not be sent again.
  void cleared();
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
  // A run of equal cells of a frame row from `first` on, up to `end`
  // (exclusive); the last cell of it that changed, and the next changed
  // cell of the row after it (the row's width when there is none).
  struct Run {
    int first = 0;
    int end = 0;
    int last_changed = 0;
    int next_changed = 0;
  };
  // Where in the frame the trailing cells are all alike: tail_start[r] is
  // the column from which row r holds only copies of its last cell, and
  // every row from uniform_rows on holds only copies of the frame's last
  // cell; first_changed[r] is row r's first changed column (the frame's
  // width when none), last_changed_row the lowest row with a change (-1:
  // none).
  struct Layout {
    std::array<int, kScreenRows> tail_start{};
    std::array<int, kScreenRows> first_changed{};
    int uniform_rows = 0;
    int last_changed_row = -1;
  };
  enum class Way { glyphs, repeat, erase_cells, erase_line, erase_screen };
  void take_place(const Frame& frame);
  Layout layout_of(const Frame& frame) const;
  bool changed(const Frame& frame, int row, int col) const;
  int first_changed(const Frame& frame, int row) const;
  int next_changed(const Frame& frame, int row, int col) const;
  Run run_at(const Frame& frame, int row, int col) const;
  bool encode_row(const Frame& frame, const Layout& layout, int row, std::string& out);
  Way cheapest_way(const Frame& frame, const Layout& layout, int row, const Run& run);
  TerminalCursor cursor_after(const Frame& frame, int row, int col_after, bool repeat) const;
  std::size_t move_cost(const Frame& frame, const TerminalCursor& from, int row, int to_col) const;
  void send_glyphs(const Frame& frame, int row, const Run& run, std::string& out);
  void send_repeat(const Frame& frame, int row, const Run& run, std::string& out);
  void send_erase(const Frame& frame, int row, const Run& run, Way way, std::string& out);
  void mark_shown(const Frame& frame, int row, int from, int to);

  bool blank(FrameCell cell) const;
  bool own_blank(FrameCell cell) const;
  bool erase_gives(FrameCell cell) const;
  bool erase_line_fits(const Frame& frame) const;
  bool erase_screen_fits(const Frame& frame) const;
  bool shows(FrameCell shown, FrameCell want) const;

  void put_cell(const Frame& frame, int row, int col, std::string& out);
  void move_to(const Frame& frame, int row, int col, std::string& out);
  std::string gap_bytes(const Frame& frame, int row, int from, int to) const;
  CellStyle style_of(FrameCell cell) const;
  // Whether every attribute string is ECMA-48 SGR, so that parameters combine.
  static bool combinable_sgr(const OutputCaps& caps);
  // Those strings' parameters, read once: an SGR is built at each change of
  // style.
  struct SgrParameters {
    std::string bold, blink, rev, smul;
    std::array<std::string, 16> setaf;
    std::array<std::string, 8> setab;
  };
  static SgrParameters sgr_parameters(const OutputCaps& caps);
  const Glyph& glyph_of(FrameCell cell) const { return glyphs_[cell & 0xFF]; }
  std::string sgr_params(const CellStyle& want, bool reset) const;
  void set_style(const CellStyle& want, std::string& out);
  void set_line_drawing(bool on, std::string& out);
  std::size_t line_drawing_cost(bool on) const;
  void ready_for_typing(const Frame& frame, std::string& out);
  void set_shape(CursorShape shape, std::string& out);

  OutputCaps caps_;
  bool combinable_sgr_ = false;  // every attribute string is ECMA-48 SGR
  // Where combinable_sgr_.
  SgrParameters sgr_parameters_;
  std::array<Glyph, 256> glyphs_;
  // The style of each attribute byte.
  std::array<CellStyle, 256> styles_{};
  Frame shown_;  // its cells as the terminal shows them, where cells_known_
  bool cells_known_ = false;
  bool cleared_ = false;  // the terminal was cleared since the last frame
  TerminalCursor pos_;
  TerminalCursor last_cursor_;  // where the last frame left a visible cursor
  CellStyle style_;
  bool style_known_ = false;
  bool line_drawing_ = false;
  bool line_drawing_known_ = false;
  CursorShape shape_ = CursorShape::underline;
  bool shape_known_ = false;
};

}  // namespace textwin::platform
