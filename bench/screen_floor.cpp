// The floor, a row at a time: the changed stretch of each row as runs.
#include "bench/screen_floor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "dosfiles/cp437.h"
#include "textwin/platform/frame.h"
#include "textwin/terminal/output/cell_style.h"
#include "textwin/terminal/output/cursor_moves.h"

namespace bench {

namespace {

using namespace textwin::platform;

// The parameter of an ECMA-48 SGR string ("\x1b[31m" gives "31").
std::string param(std::string_view seq) {
  // Some terminals' attribute strings carry a character-set switch, ESC ( B in front or SI (0x0f)
  // behind. Both come off first, so that the CSI test below sees the bare sequence.
  if (seq.starts_with("\x1b(B")) {
    seq.remove_prefix(3);
  }
  if (seq.ends_with("\x0f")) {
    seq.remove_suffix(1);
  }
  // Anything that is not one CSI sequence ending in m counts as a one-byte parameter.
  if (!seq.starts_with("\x1b[") || !seq.ends_with("m") || seq.size() < 3) {
    return "0";
  }
  return std::string(seq.substr(2, seq.size() - 3));
}

// One SGR from `from` to `to`, with only the parameters that change, or a
// reset and all that is wanted where that is shorter.
std::size_t sgr_bytes(const OutputCaps& caps, const CellStyle& from, const CellStyle& to) {
  if (from == to) {
    return 0;
  }
  // Counts parameter bytes and the semicolons between them; a reset is the single byte 0. From
  // bold to plain in unchanged colours, with 37 and 40 as the colour parameters, 22 alone makes 5
  // bytes, while 0;37;40 makes 10, so the first wins.
  const auto length = [&](bool reset) {
    std::size_t n = reset ? 1 : 0;
    const auto add = [&n](const std::string& p) { n += (n == 0 ? 0 : 1) + p.size(); };
    const struct {
      bool was, is;
      const std::string& on;
      const char* off;
    } flags[] = {{from.bold, to.bold, caps.bold, "22"},
                 {from.underline, to.underline, caps.smul, "24"},
                 {from.blink, to.blink, caps.blink, "25"},
                 {from.reverse, to.reverse, caps.rev, "27"}};
    for (const auto& f : flags) {
      if (f.is && (reset || !f.was)) {
        add(param(f.on));
      }
      if (!reset && f.was && !f.is) {
        add(f.off);
      }
    }
    if (caps.colours >= 8) {
      // A reset also drops the colours, and default colours match no palette entry, so in both
      // cases foreground and background must each be named even if their numbers are equal.
      const bool again = reset || from.default_colours;
      if (again || from.foreground != to.foreground) {
        add(param(caps.setaf[to.foreground]));
      }
      if (again || from.background != to.background) {
        add(param(caps.setab[to.background]));
      }
    }
    // The 3 are ESC, [ and the final m.
    return 3 + n;
  };
  return std::min(length(false), length(true));
}

int colours_of(const OutputCaps& caps) { return caps.colours >= 16 ? 16 : caps.colours; }

CellStyle style_of(const OutputCaps& caps, CellWord cell) {
  return cell_style(static_cast<std::uint8_t>(cell >> 8), colours_of(caps));
}

std::string glyph_of(CellWord cell) {
  return dosfiles::cp437_to_utf8(static_cast<std::uint8_t>(cell & 0xFF));
}

bool plain(const CellStyle& style) {
  return !style.bold && !style.blink && !style.reverse && !style.underline;
}

bool erase_gives(const OutputCaps& caps, CellWord cell) {
  return glyph_of(cell) == " " && plain(style_of(caps, cell)) && (caps.colours < 8 || caps.bce);
}

// On a terminal with 8 or more colours this is false for every cell, so a screen shown after a
// clear is counted in full there, blanks included.
bool own_blank(const OutputCaps& caps, CellWord cell) {
  return caps.colours < 8 && glyph_of(cell) == " " && plain(style_of(caps, cell));
}

// What the terminal would hold at this point, carried from run to run and row to row, so that an
// attribute or position already reached is not paid for twice.
struct Pen {
  CellStyle style;
  TerminalCursor cursor;
  std::size_t bytes = 0;
};

// Cells [first, last] of a row as runs; the cursor stays where an el begins.
void write_stretch(const OutputCaps& caps, const Screen& to, int row, int first, int last, Pen& pen) {
  const auto at = [&to, row](int col) { return to.cells[static_cast<std::size_t>(row * kScreenCols + col)]; };
  pen.bytes += shortest_move(caps, pen.cursor, row, first, "").size();
  pen.cursor = TerminalCursor{row, first, true, false};
  for (int a = first; a <= last;) {
    int b = a;
    // The run is followed past last, because unchanged blanks up to the row's end let an el stand
    // in for the changed ones.
    while (b < kScreenCols && at(b) == at(a)) {
      ++b;
    }
    const CellStyle style = style_of(caps, at(a));
    pen.bytes += sgr_bytes(caps, pen.style, style);
    pen.style = style;
    if (b == kScreenCols && erase_gives(caps, at(a)) && !caps.el.empty()) {
      pen.bytes += caps.el.size();
      return;
    }
    // Without an el only the changed part counts: with last at 60 and a run from 50 to 69, b drops
    // from 70 to 61 and 11 cells are written.
    b = std::min(b, last + 1);
    const std::size_t glyph = glyph_of(at(a)).size();
    const auto n = static_cast<std::size_t>(b - a);
    std::size_t cost = n * glyph;
    // rep repeats the glyph just printed, hence n - 1: 40 cells of a 3-byte glyph cost 120 bytes,
    // or 8 with a 5-byte repeat string.
    if (caps.rep && n >= 2) {
      cost = std::min(cost, glyph + caps.rep(static_cast<int>(n) - 1).size());
    }
    pen.bytes += cost;
    // After the last column is written the cursor stays on it with at_margin set, which the next
    // shortest_move has to know.
    pen.cursor.col = std::min(b, kScreenCols - 1);
    pen.cursor.at_margin = b == kScreenCols;
    a = b;
  }
}

std::size_t shape_bytes(const OutputCaps& caps, std::optional<CursorShape> from, CursorShape to) {
  if (from == to) {
    return 0;
  }
  if (to == CursorShape::hidden) {
    return caps.civis.size();
  }
  const std::string& shape = to == CursorShape::block ? caps.shape_block : caps.shape_underline;
  // cnorm is needed to bring back a hidden cursor, to leave an unknown state, or where no shape
  // string exists; between two visible shapes the shape string alone does.
  std::size_t n =
      from == std::nullopt || from == CursorShape::hidden || shape.empty() ? caps.cnorm.size() : 0;
  if (to == CursorShape::block && shape.empty()) {
    n += caps.cvvis.size();
  }
  return n + shape.size();
}

}  // namespace

std::size_t floor_bytes(const OutputCaps& caps, const std::optional<Screen>& from, const Screen& to) {
  Pen pen;
  if (from) {
    const Cursor& c = from->cursor;
    // The cursor of from must lie inside the grid, since it indexes the cells unchecked.
    pen.style = style_of(caps, from->cells[static_cast<std::size_t>(c.row * kScreenCols + c.col)]);
    pen.cursor = TerminalCursor{c.row, c.col, true, false};
  } else {
    pen.style.default_colours = caps.colours >= 8;
    pen.cursor = TerminalCursor{0, 0, true, false};  // a clear leaves it home
  }
  for (int row = 0; row < kScreenRows; ++row) {
    int first = -1;
    int last = -1;
    for (int col = 0; col < kScreenCols; ++col) {
      const auto i = static_cast<std::size_t>(row * kScreenCols + col);
      // Only the outermost changes matter: changes in columns 5 and 70 alone make a stretch of 66
      // cells, the equal ones between them included.
      if (from ? to.cells[i] != from->cells[i] : !own_blank(caps, to.cells[i])) {
        if (first < 0) {
          first = col;
        }
        last = col;
      }
    }
    if (first >= 0) {
      write_stretch(caps, to, row, first, last, pen);
    }
  }
  const CursorShape shape = cursor_shape(to.cursor);
  // A hidden cursor's position cannot be seen, so no move is counted for it.
  if (shape != CursorShape::hidden) {
    pen.bytes += shortest_move(caps, pen.cursor, to.cursor.row, to.cursor.col, "").size();
  }
  pen.bytes += shape_bytes(caps, from ? std::optional(cursor_shape(from->cursor)) : std::nullopt, shape);
  return pen.bytes;
}

}  // namespace bench
