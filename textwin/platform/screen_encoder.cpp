// The output encoder: frames to the fewest bytes this encoder knows how to send.
#include "textwin/platform/screen_encoder.h"

#include <optional>
#include <string_view>
#include <vector>

#include "dosfiles/cp437.h"

namespace textwin::platform {

namespace {

// The parameter of a lone ECMA-48 SGR ("\x1b[31m" gives "31"); an sgr0 may
// start with "\x1b(B" or end with SI, which only select the ASCII set that
// the encoder tracks on its own.
std::optional<std::string> sgr_parameter(std::string_view seq) {
  if (seq.starts_with("\x1b(B")) seq.remove_prefix(3);
  if (seq.ends_with("\x0f")) seq.remove_suffix(1);
  if (!seq.starts_with("\x1b[") || !seq.ends_with("m") || seq.size() < 3) return std::nullopt;
  const std::string_view param = seq.substr(2, seq.size() - 3);
  for (const char c : param) {
    if ((c < '0' || c > '9') && c != ';') return std::nullopt;
  }
  return std::string(param);
}

std::string param(std::string_view seq) { return sgr_parameter(seq).value_or(""); }

const std::string& shortest(const std::vector<std::string>& candidates) {
  const std::string* best = &candidates.front();
  for (const auto& c : candidates) {
    if (c.size() < best->size()) best = &c;
  }
  return *best;
}

// Whether going from the terminal's style `from` to `want` takes a reset: an
// attribute goes off, or the colours go back to the terminal's own (which
// only a reset is sure to do).
bool needs_reset(const CellStyle& from, const CellStyle& want, bool colours) {
  return (from.bold && !want.bold) || (from.blink && !want.blink) || (from.reverse && !want.reverse) ||
         (from.underline && !want.underline) || (colours && want.default_colours && !from.default_colours);
}

// A move made of two: nothing when the second is missing.
std::string then(const std::string& first, const std::string& second) {
  return second.empty() ? std::string() : first + second;
}

// Cells that may be written again to step over them instead of moving.
constexpr int kMaxGapCells = 4;

}  // namespace

ScreenEncoder::ScreenEncoder(OutputCaps caps) : caps_(std::move(caps)) {
  combinable_sgr_ = caps_.sgr0.empty() ? false : sgr_parameter(caps_.sgr0).has_value();
  for (const auto* s : {&caps_.bold, &caps_.blink, &caps_.rev, &caps_.smul}) {
    if (!s->empty() && !sgr_parameter(*s)) combinable_sgr_ = false;
  }
  for (const auto& s : caps_.setaf) {
    if (!s.empty() && !sgr_parameter(s)) combinable_sgr_ = false;
  }
  for (const auto& s : caps_.setab) {
    if (!s.empty() && !sgr_parameter(s)) combinable_sgr_ = false;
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
  // A UTF-8 terminal never leaves its ordinary set.
  line_drawing_known_ = caps_.utf8;
}

void ScreenEncoder::invalidate() {
  cells_known_ = false;
  pos_ = Position{};
  style_known_ = false;
  line_drawing_known_ = caps_.utf8;
  line_drawing_ = false;
  shape_known_ = false;
}

void ScreenEncoder::encode(const std::array<CellWord, kCellCount>& cells, const Cursor& cursor,
                           std::string& out) {
  encode(whole_screen(cells, cursor), out);
}

void ScreenEncoder::encode(const Frame& frame, std::string& out) {
  if (!frame.same_place(shown_)) {
    shown_ = frame;  // for its place: its cells count as shown once they are sent
    cells_known_ = false;
  }
  for (int r = 0; r < frame.rows; ++r) {
    for (int c = 0; c < frame.cols; ++c) {
      if (!cells_known_ || shown_.at(r, c) != frame.at(r, c)) put_cell(frame, r, c, out);
    }
  }
  cells_known_ = true;
  // A hidden cursor is not moved: nobody can see where it is, and the move
  // is made once it shows again. The way back is a move, never a cursor
  // save and restore (DECSC, DECRC): some terminals keep one saved cursor
  // for both, so a save on the alternate screen would overwrite the place
  // that leaving it puts the normal screen's cursor back to.
  if (frame.cursor != CursorShape::hidden) move_to(frame, frame.cursor_row, frame.cursor_col, out);
  set_shape(frame.cursor, out);
}

CellStyle ScreenEncoder::style_of(FrameCell cell) const {
  if ((cell & kMark) != 0) return reverse_video();
  return cell_style(static_cast<std::uint8_t>(cell >> 8), caps_.colours);
}

void ScreenEncoder::put_cell(const Frame& frame, int row, int col, std::string& out) {
  const FrameCell cell = frame.at(row, col);
  move_to(frame, row, col, out);
  const Glyph& glyph = glyph_of(cell);
  set_style(style_of(cell), out);
  set_line_drawing(glyph.line_drawing, out);
  out += glyph.bytes;
  shown_.cells[static_cast<std::size_t>(row * kScreenCols + col)] = cell;
  if (frame.col + col + 1 < frame.terminal_cols) {
    pos_.col = frame.col + col + 1;
  } else {
    pos_.at_margin = true;
  }
}

// The bytes that rewrite the frame cells [from, to) of a row as the terminal
// shows them, when they need neither a style nor a set change; else nothing
// usable.
std::string ScreenEncoder::gap_bytes(const Frame& frame, int row, int from, int to) const {
  if (!cells_known_ || !style_known_ || !line_drawing_known_ || from < 0 || to - from > kMaxGapCells)
    return {};
  std::string bytes;
  for (int col = from; col < to; ++col) {
    const FrameCell cell = frame.at(row, col);
    if (cell != shown_.at(row, col)) return {};
    const Glyph& glyph = glyph_of(cell);
    if (glyph.line_drawing != line_drawing_ || !(style_of(cell) == style_)) return {};
    bytes += glyph.bytes;
  }
  return bytes;
}

// Moves to frame cell (frame_row, frame_col).
void ScreenEncoder::move_to(const Frame& frame, int frame_row, int frame_col, std::string& out) {
  const int row = frame.row + frame_row;
  const int col = frame.col + frame_col;
  if (pos_.known && !pos_.at_margin && pos_.row == row && pos_.col == col) return;
  const auto cup = [this](int r, int c) { return caps_.cup ? caps_.cup(r, c) : std::string(); };
  const auto hpa = [this](int c) { return caps_.hpa ? caps_.hpa(c) : std::string(); };
  const auto cuf = [this](int n) { return caps_.cuf ? caps_.cuf(n) : std::string(); };
  std::vector<std::string> candidates = {cup(row, col)};
  if (row == 0 && col == 0 && !caps_.home.empty()) candidates.push_back(caps_.home);
  if (pos_.known) {
    // From the margin only a carriage return is sure to land in column 0.
    const std::string prefix = pos_.at_margin ? caps_.cr : "";
    const int from = pos_.at_margin ? 0 : pos_.col;
    if (!pos_.at_margin || !caps_.cr.empty()) {
      if (row == pos_.row) {
        if (col == from) candidates.push_back(prefix);  // empty unless from the margin
        if (col > from) {
          candidates.push_back(then(prefix, cuf(col - from)));
          const std::string gap = gap_bytes(frame, frame_row, from - frame.col, frame_col);
          if (!gap.empty()) candidates.push_back(prefix + gap);
        }
        if (col < from && !caps_.cub1.empty() && from - col <= 4) {
          std::string back = prefix;
          for (int i = col; i < from; ++i) back += caps_.cub1;
          candidates.push_back(back);
        }
        candidates.push_back(hpa(col));
      }
      if (row == pos_.row + 1 && !caps_.cr.empty() && !caps_.cud1.empty()) {
        const std::string down = caps_.cr + caps_.cud1;
        candidates.push_back(col == 0 ? down : then(down, cuf(col)));
        if (col > 0) candidates.push_back(then(down, hpa(col)));
      }
      if (col == 0 && row == pos_.row && !caps_.cr.empty()) candidates.push_back(caps_.cr);
    }
  }
  // A missing capability gives an empty string: never a way to move.
  std::vector<std::string> usable;
  for (auto& c : candidates) {
    if (!c.empty()) usable.push_back(std::move(c));
  }
  if (!usable.empty()) out += shortest(usable);
  pos_ = Position{row, col, true, false};
}

// The parameters of one SGR from the terminal's style to want. After a
// reset (0) everything wanted is set again; without one only what changes,
// what goes off by ECMA-48's own parameters (22 normal intensity, 24 not
// underlined, 25 steady, 27 positive image), which colour terminals all
// know. An attribute the terminal lacks is left out.
std::string ScreenEncoder::sgr_params(const CellStyle& want, bool reset) const {
  std::string params;
  const auto add = [&params](const std::string& p) {
    if (!params.empty()) params += ';';
    params += p.empty() ? "0" : p;
  };
  const auto add_cap = [&add](const std::string& cap) {
    if (!cap.empty()) add(param(cap));
  };
  if (reset) {
    add("0");
  } else {
    if (style_.bold && !want.bold) add("22");
    if (style_.underline && !want.underline) add("24");
    if (style_.blink && !want.blink) add("25");
    if (style_.reverse && !want.reverse) add("27");
  }
  if (want.bold && (reset || !style_.bold)) add_cap(caps_.bold);
  if (want.underline && (reset || !style_.underline)) add_cap(caps_.smul);
  if (want.blink && (reset || !style_.blink)) add_cap(caps_.blink);
  if (want.reverse && (reset || !style_.reverse)) add_cap(caps_.rev);
  if (caps_.colours >= 8 && !want.default_colours) {
    const bool again = reset || style_.default_colours;
    if (again || want.foreground != style_.foreground) add(param(caps_.setaf[want.foreground]));
    if (again || want.background != style_.background) add(param(caps_.setab[want.background]));
  }
  return params;
}

void ScreenEncoder::set_style(const CellStyle& want, std::string& out) {
  if (style_known_ && want == style_) return;
  const bool colours = caps_.colours >= 8;
  const bool reset = !style_known_ || needs_reset(style_, want, colours);
  if (combinable_sgr_) {
    std::string params = sgr_params(want, reset);
    const bool to_own_colours = want.default_colours && !style_.default_colours;
    if (reset && style_known_ && colours && !to_own_colours) {
      std::string without_reset = sgr_params(want, false);
      if (without_reset.size() < params.size()) params = std::move(without_reset);
    }
    out += "\x1b[" + params + "m";
  } else {
    if (reset) {
      out += caps_.sgr0;
      // Some sgr0 strings also leave the line-drawing set.
      line_drawing_known_ = caps_.utf8;
    }
    if (want.bold && (reset || !style_.bold)) out += caps_.bold;
    if (want.underline && (reset || !style_.underline)) out += caps_.smul;
    if (want.blink && (reset || !style_.blink)) out += caps_.blink;
    if (want.reverse && (reset || !style_.reverse)) out += caps_.rev;
    if (colours && !want.default_colours) {
      const bool again = reset || style_.default_colours;
      if (again || want.foreground != style_.foreground) out += caps_.setaf[want.foreground];
      if (again || want.background != style_.background) out += caps_.setab[want.background];
    }
  }
  style_ = want;
  style_known_ = true;
}

void ScreenEncoder::set_line_drawing(bool on, std::string& out) {
  if (line_drawing_known_ && line_drawing_ == on) return;
  out += on ? caps_.smacs : caps_.rmacs;
  line_drawing_ = on;
  line_drawing_known_ = true;
}

void ScreenEncoder::set_shape(CursorShape shape, std::string& out) {
  if (shape_known_ && shape == shape_) return;
  if (shape == CursorShape::hidden) {
    out += caps_.civis;
  } else {
    const std::string& decscusr = shape == CursorShape::block ? caps_.shape_block : caps_.shape_underline;
    // cnorm makes the cursor visible and ordinary; without DECSCUSR the
    // block is cvvis on top of it (on some terminals cvvis alone does not
    // undo civis).
    if (!shape_known_ || shape_ == CursorShape::hidden || decscusr.empty()) out += caps_.cnorm;
    if (shape == CursorShape::block && decscusr.empty()) out += caps_.cvvis;
    out += decscusr;
  }
  shape_ = shape;
  shape_known_ = true;
}

}  // namespace textwin::platform
