// The output encoder: frames to the fewest bytes this encoder knows how to
// send, a row at a time, a run of equal changed cells at a time.
#include "textwin/terminal/output/screen_encoder.h"

#include <algorithm>

#include "dosfiles/cp437.h"

namespace textwin::platform {

namespace {

// What a terminal cell shows after a clear: a blank in the terminal's own
// colours. No frame cell has this value.
constexpr FrameCell kOwnBlank = 0x20000;

// Cells that may be written again to step over them instead of moving.
constexpr int kMaxGapCells = 4;

bool has_attributes(const CellStyle& style) {
  return style.bold || style.blink || style.reverse || style.underline;
}

}  // namespace

ScreenEncoder::ScreenEncoder(OutputCaps caps) : caps_(std::move(caps)) {
  combinable_sgr_ = combinable_sgr(caps_);
  if (combinable_sgr_) {
    sgr_parameters_ = sgr_parameters(caps_);
  }
  const bool has_line_drawing = !caps_.utf8 && !caps_.smacs.empty() && !caps_.rmacs.empty();
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    Glyph& glyph = glyphs_[static_cast<std::size_t>(b)];
    if (caps_.utf8) {
      glyph.bytes = dosfiles::cp437_to_utf8(byte);
      continue;
    }
    const dosfiles::NarrowGlyph narrow = dosfiles::cp437_to_narrow(byte);
    const char mapped = caps_.acs_map[static_cast<std::size_t>(narrow.line_drawing & 0x7F)];
    if (has_line_drawing && narrow.line_drawing != 0 && mapped != 0) {
      glyph = {std::string(1, mapped), true};
    } else {
      glyph = {std::string(1, narrow.ascii), false};
    }
  }
  for (int a = 0; a < 256; ++a) {
    styles_[static_cast<std::size_t>(a)] = cell_style(static_cast<std::uint8_t>(a), caps_.colours);
  }
  // A UTF-8 terminal never leaves its ordinary set.
  line_drawing_known_ = caps_.utf8;
}

void ScreenEncoder::invalidate() {
  cells_known_ = false;
  cleared_ = false;
  pos_ = TerminalCursor{};
  last_cursor_ = TerminalCursor{};
  style_known_ = false;
  line_drawing_known_ = caps_.utf8;
  line_drawing_ = false;
  shape_known_ = false;
}

void ScreenEncoder::cleared() {
  invalidate();
  cleared_ = true;
  // Without colours a cell in no attribute is drawn in the terminal's own
  // colours: the same style as the one sgr0 leaves.
  style_ = CellStyle{};
  style_.default_colours = caps_.colours >= 8;
  style_known_ = true;
}

void ScreenEncoder::encode(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor,
                           std::string& out) {
  encode(whole_screen(cells, cursor), out);
}

void ScreenEncoder::encode(const Frame& frame, std::string& out) {
  take_place(frame);
  const Layout layout = layout_of(frame);
  for (int r = 0; r <= layout.last_changed_row; ++r) {
    if (encode_row(frame, layout, r, out)) {
      break;
    }
  }
  cells_known_ = true;
  // A hidden cursor is not moved: nobody can see where it is, and the move
  // is made once it shows again. The way back is a move, never a cursor
  // save and restore (DECSC, DECRC): some terminals keep one saved cursor
  // for both, so a save on the alternate screen would overwrite the place
  // that leaving it puts the normal screen's cursor back to.
  if (frame.cursor != CursorShape::hidden) {
    const TerminalCursor at{frame.row + frame.cursor_row, frame.col + frame.cursor_col, true, false};
    const bool moved = !last_cursor_.known || last_cursor_.row != at.row || last_cursor_.col != at.col;
    if (moved && (!pos_.known || pos_.row != at.row)) {
      ready_for_typing(frame, out);
    }
    move_to(frame, frame.cursor_row, frame.cursor_col, out);
    last_cursor_ = at;
  }
  set_shape(frame.cursor, out);
}

// A frame in another place than the one shown is sent whole, unless the
// terminal was cleared: then it is known to show own blanks everywhere.
void ScreenEncoder::take_place(const Frame& frame) {
  if (frame.same_place(shown_) && !cleared_) {
    return;
  }
  shown_ = frame;  // for its place: its cells count as shown once they are sent
  cells_known_ = cleared_;
  if (cleared_) {
    shown_.cells.fill(kOwnBlank);
  }
  cleared_ = false;
}

ScreenEncoder::Layout ScreenEncoder::layout_of(const Frame& frame) const {
  Layout layout;
  for (int r = 0; r < frame.rows; ++r) {
    const FrameCell last = frame.at(r, frame.cols - 1);
    int start = frame.cols - 1;
    while (start > 0 && frame.at(r, start - 1) == last) {
      --start;
    }
    layout.tail_start[static_cast<std::size_t>(r)] = start;
    layout.first_changed[static_cast<std::size_t>(r)] = first_changed(frame, r);
    if (layout.first_changed[static_cast<std::size_t>(r)] < frame.cols) {
      layout.last_changed_row = r;
    }
  }
  const FrameCell last = frame.at(frame.rows - 1, frame.cols - 1);
  layout.uniform_rows = frame.rows;
  while (layout.uniform_rows > 0 &&
         layout.tail_start[static_cast<std::size_t>(layout.uniform_rows - 1)] == 0 &&
         frame.at(layout.uniform_rows - 1, 0) == last) {
    --layout.uniform_rows;
  }
  return layout;
}

bool ScreenEncoder::changed(const Frame& frame, int row, int col) const {
  return !cells_known_ || !shows(shown_.at(row, col), frame.at(row, col));
}

// A row the terminal shows exactly as the frame has it has no change; the
// comparison of the whole row first spares the cell-by-cell look at rows a
// frame leaves alone, which are most of them.
int ScreenEncoder::first_changed(const Frame& frame, int row) const {
  const auto begin = static_cast<std::ptrdiff_t>(row * kScreenCols);
  if (cells_known_ && std::equal(frame.cells.begin() + begin, frame.cells.begin() + begin + frame.cols,
                                 shown_.cells.begin() + begin)) {
    return frame.cols;
  }
  return next_changed(frame, row, 0);
}

int ScreenEncoder::next_changed(const Frame& frame, int row, int col) const {
  while (col < frame.cols && !changed(frame, row, col)) {
    ++col;
  }
  return col;
}

ScreenEncoder::Run ScreenEncoder::run_at(const Frame& frame, int row, int col) const {
  Run run{col, col + 1, col, frame.cols};
  const FrameCell cell = frame.at(row, col);
  for (; run.end < frame.cols && frame.at(row, run.end) == cell; ++run.end) {
    if (changed(frame, row, run.end)) {
      run.last_changed = run.end;
    }
  }
  run.next_changed = next_changed(frame, row, run.end);
  return run;
}

// True when an erase to the end of the screen did the rest of the frame.
bool ScreenEncoder::encode_row(const Frame& frame, const Layout& layout, int row, std::string& out) {
  for (int col = layout.first_changed[static_cast<std::size_t>(row)]; col < frame.cols;) {
    const Run run = run_at(frame, row, col);
    const Way way = cheapest_way(frame, layout, row, run);
    if (way == Way::glyphs) {
      send_glyphs(frame, row, run, out);
    } else if (way == Way::repeat) {
      send_repeat(frame, row, run, out);
    } else {
      send_erase(frame, row, run, way, out);
      if (way == Way::erase_screen) {
        return true;
      }
      if (way == Way::erase_line) {
        return false;
      }
    }
    col = run.next_changed;
  }
  return false;
}

// Glyphs and repeats leave the cursor behind what they wrote, erases where
// they began: the move to the row's next change is part of the price.
ScreenEncoder::Way ScreenEncoder::cheapest_way(const Frame& frame, const Layout& layout, int row,
                                               const Run& run) {
  const FrameCell cell = frame.at(row, run.first);
  const Glyph& glyph = glyph_of(cell);
  const auto written = static_cast<std::size_t>(run.last_changed - run.first + 1);
  const auto then_move = [&](int col_after, bool repeat) {
    if (run.next_changed == frame.cols) {
      return std::size_t{0};
    }
    return move_cost(frame, cursor_after(frame, row, col_after, repeat), row, run.next_changed);
  };
  Way best = Way::glyphs;
  std::size_t best_cost = line_drawing_cost(glyph.line_drawing) + written * glyph.bytes.size() +
                          then_move(run.last_changed + 1, false);
  const auto consider = [&](Way way, std::size_t cost) {
    if (cost < best_cost) {
      best = way;
      best_cost = cost;
    }
  };
  const int repeated = run.next_changed == run.end ? run.end - run.first : static_cast<int>(written);
  if (repeated >= 2) {
    const std::string& repeat = caps_.rep(repeated - 1);
    if (!repeat.empty()) {
      consider(Way::repeat, line_drawing_cost(glyph.line_drawing) + glyph.bytes.size() + repeat.size() +
                                then_move(run.first + repeated, true));
    }
  }
  if (!erase_gives(cell)) {
    return best;
  }
  if (const std::string& erase = caps_.ech(static_cast<int>(written)); !erase.empty()) {
    consider(Way::erase_cells, erase.size() + then_move(run.first, false));
  }
  const bool tail = layout.tail_start[static_cast<std::size_t>(row)] <= run.first;
  if (tail && !caps_.el.empty() && erase_line_fits(frame)) {
    consider(Way::erase_line, caps_.el.size());
  }
  // Rows below with changes cost at least a move each: an erase that does
  // them at once is cheaper than anything else.
  const bool rest_alike =
      tail && layout.uniform_rows <= row + 1 && cell == frame.at(frame.rows - 1, frame.cols - 1);
  if (rest_alike && !caps_.ed.empty() && erase_screen_fits(frame)) {
    if (layout.last_changed_row > row) {
      return Way::erase_screen;
    }
    consider(Way::erase_screen, caps_.ed.size());
  }
  return best;
}

// The cursor once glyphs or a repeat have filled frame row `row` up to
// column col_after (exclusive): there, or on the margin when they reached
// the terminal's last column. Where a repeat stops short of the last column
// by one, some terminals (libvterm) wait to wrap all the same.
TerminalCursor ScreenEncoder::cursor_after(const Frame& frame, int row, int col_after, bool repeat) const {
  TerminalCursor at{frame.row + row, frame.col + col_after, true, false};
  if (at.col >= frame.terminal_cols - (repeat ? 1 : 0)) {
    at.col = std::min(at.col, frame.terminal_cols - 1);
    at.at_margin = true;
  }
  return at;
}

std::size_t ScreenEncoder::move_cost(const Frame& frame, const TerminalCursor& from, int row,
                                     int to_col) const {
  return shortest_move(caps_, from, frame.row + row, frame.col + to_col, "").size();
}

void ScreenEncoder::send_glyphs(const Frame& frame, int row, const Run& run, std::string& out) {
  for (int col = run.first; col <= run.last_changed; ++col) {
    if (changed(frame, row, col)) {
      put_cell(frame, row, col, out);
    }
  }
}

void ScreenEncoder::send_repeat(const Frame& frame, int row, const Run& run, std::string& out) {
  const int repeated = run.next_changed == run.end ? run.end - run.first : run.last_changed - run.first + 1;
  const FrameCell cell = frame.at(row, run.first);
  const Glyph& glyph = glyph_of(cell);
  move_to(frame, row, run.first, out);
  set_style(style_of(cell), out);
  set_line_drawing(glyph.line_drawing, out);
  out += glyph.bytes;
  out += caps_.rep(repeated - 1);
  mark_shown(frame, row, run.first, run.first + repeated);
  pos_ = cursor_after(frame, row, run.first + repeated, true);
}

// The cursor stays where the erase begins.
void ScreenEncoder::send_erase(const Frame& frame, int row, const Run& run, Way way, std::string& out) {
  move_to(frame, row, run.first, out);
  set_style(style_of(frame.at(row, run.first)), out);
  if (way == Way::erase_cells) {
    out += caps_.ech(run.last_changed - run.first + 1);
    mark_shown(frame, row, run.first, run.last_changed + 1);
    return;
  }
  out += way == Way::erase_line ? caps_.el : caps_.ed;
  mark_shown(frame, row, run.first, frame.cols);
  for (int r = row + 1; way == Way::erase_screen && r < frame.rows; ++r) {
    mark_shown(frame, r, 0, frame.cols);
  }
}

void ScreenEncoder::mark_shown(const Frame& frame, int row, int from, int to) {
  for (int col = from; col < to; ++col) {
    shown_.cells[static_cast<std::size_t>(row * kScreenCols + col)] = frame.at(row, col);
  }
}

bool ScreenEncoder::blank(FrameCell cell) const {
  const Glyph& glyph = glyph_of(cell);
  return (cell & kMark) == 0 && !glyph.line_drawing && glyph.bytes == " ";
}

bool ScreenEncoder::own_blank(FrameCell cell) const {
  return caps_.colours < 8 && blank(cell) && !has_attributes(style_of(cell));
}

// An erase leaves blanks in no attribute, in the current background colour
// where the terminal has bce and in its own colours otherwise: the same as
// blanks written in no attribute, in colours only with bce.
bool ScreenEncoder::erase_gives(FrameCell cell) const {
  return blank(cell) && !has_attributes(style_of(cell)) && (caps_.colours < 8 || caps_.bce);
}

// An erase to the end of the line also erases the margin right of the
// frame, which shows own blanks: fine where the erase leaves those too.
bool ScreenEncoder::erase_line_fits(const Frame& frame) const {
  return caps_.colours < 8 || frame.col + frame.cols == frame.terminal_cols;
}

// An erase to the end of the screen also erases the margins beside and
// below the frame.
bool ScreenEncoder::erase_screen_fits(const Frame& frame) const {
  return caps_.colours < 8 || (frame.col == 0 && frame.cols == frame.terminal_cols &&
                               frame.row + frame.rows == frame.terminal_rows);
}

bool ScreenEncoder::shows(FrameCell shown, FrameCell want) const {
  return shown == want || (shown == kOwnBlank && own_blank(want));
}

// Without colours every cell is in the terminal's own colours: a mark's
// reverse video is the same style as a reversed cell's.
CellStyle ScreenEncoder::style_of(FrameCell cell) const {
  if ((cell & kMark) == 0) {
    return styles_[(cell >> 8) & 0xFF];
  }
  CellStyle style = reverse_video();
  if (caps_.colours < 8) {
    style.default_colours = false;
  }
  return style;
}

void ScreenEncoder::put_cell(const Frame& frame, int row, int col, std::string& out) {
  const FrameCell cell = frame.at(row, col);
  move_to(frame, row, col, out);
  const Glyph& glyph = glyph_of(cell);
  set_style(style_of(cell), out);
  set_line_drawing(glyph.line_drawing, out);
  out += glyph.bytes;
  shown_.cells[static_cast<std::size_t>(row * kScreenCols + col)] = cell;
  pos_ = cursor_after(frame, row, col + 1, false);
}

// The bytes that rewrite the frame cells [from, to) of a row as the terminal
// shows them, when they need neither a style nor a set change; else nothing
// usable.
std::string ScreenEncoder::gap_bytes(const Frame& frame, int row, int from, int to) const {
  if (!cells_known_ || !style_known_ || !line_drawing_known_ || from < 0 || to - from > kMaxGapCells) {
    return {};
  }
  std::string bytes;
  for (int col = from; col < to; ++col) {
    const FrameCell cell = frame.at(row, col);
    if (!shows(shown_.at(row, col), cell)) {
      return {};
    }
    const Glyph& glyph = glyph_of(cell);
    if (glyph.line_drawing != line_drawing_ || !(style_of(cell) == style_)) {
      return {};
    }
    bytes += glyph.bytes;
  }
  return bytes;
}

// Moves to frame cell (frame_row, frame_col).
void ScreenEncoder::move_to(const Frame& frame, int frame_row, int frame_col, std::string& out) {
  const int row = frame.row + frame_row;
  const int col = frame.col + frame_col;
  if (pos_.known && !pos_.at_margin && pos_.row == row && pos_.col == col) {
    return;  // the next cell written
  }
  std::string rewrite;
  const int from = pos_.at_margin ? 0 : pos_.col;
  if (pos_.known && pos_.row == row && col > from) {
    rewrite = gap_bytes(frame, frame_row, from - frame.col, frame_col);
  }
  out += shortest_move(caps_, pos_, row, col, rewrite);
  pos_ = TerminalCursor{row, col, true, false};
}

}  // namespace textwin::platform
