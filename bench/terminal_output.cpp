// Bytes the terminal back end sends: for one changed cell, and for a full
// 80 x 25 repaint in many colours against a minimal encoding of the same
// screen (each cell's UTF-8 glyph plus, per run of equal attributes, the
// shortest SGR that changes only what differs from the run before). Uses the
// terminfo entries xterm-256color and tmux-256color (16 colours), xterm and
// linux (8 colours, bold for intensity).
// Exits 1 when a budget is exceeded: 24 bytes for a one-cell edit typed at
// the cursor, in the terminal's current style, or with the cursor hidden;
// 1.2 for the repaint ratio. The worst single cell, any attribute anywhere
// with the cursor shown elsewhere, is printed beside them: it needs two moves
// (up to 8 bytes each), an SGR that may reset and set both colours (10 bytes
// with 16 colours, 12 with 8) and a glyph of up to 3 bytes, more than 24
// whatever the encoder does; the cursor is not saved and restored instead of
// the move back, since on some terminals that save is the one the alternate
// screen keeps for the normal screen's cursor.
#include <cstdio>
#include <random>
#include <string>

#include "dosfiles/cp437.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/output/cell_style.h"
#include "textwin/terminal/output/screen_encoder.h"

namespace {

using namespace textwin::platform;
using Cells = std::array<CellWord, kCellCount>;

std::string sgr_params(const CellStyle& from, const CellStyle& to, bool first) {
  std::string p;
  const auto add = [&p](const std::string& s) { p += (p.empty() ? "" : ";") + s; };
  const bool reset = first || (from.bold && !to.bold) || (from.blink && !to.blink);
  if (reset) {
    add("0");
  }
  if (to.bold && (reset || !from.bold)) {
    add("1");
  }
  if (to.blink && (reset || !from.blink)) {
    add("5");
  }
  if (reset || to.foreground != from.foreground) {
    add(to.foreground < 8 ? std::string("3") + std::to_string(to.foreground)
                          : std::string("9") + std::to_string(to.foreground - 8));
  }
  if (reset || to.background != from.background) {
    add(std::string("4") + std::to_string(to.background));
  }
  return p;
}

std::size_t minimal_bytes(const Cells& cells, int colours) {
  std::size_t bytes = 0;
  CellStyle last;
  for (int i = 0; i < kCellCount; ++i) {
    const auto attr = static_cast<std::uint8_t>(cells[static_cast<std::size_t>(i)] >> 8);
    const CellStyle style = cell_style(attr, colours);
    if (i == 0 || !(style == last)) {
      bytes += 3 + sgr_params(last, style, i == 0).size();
    }
    last = style;
    bytes +=
        dosfiles::cp437_to_utf8(static_cast<std::uint8_t>(cells[static_cast<std::size_t>(i)] & 0xFF)).size();
  }
  return bytes;
}

bool measure(const char* term) {
  TermInfo info;
  std::string why;
  if (!load_terminfo(term, true, info, why)) {
    std::printf("%s: %s\n", term, why.c_str());
    return false;
  }
  const int colours = info.output.colours >= 16 ? 16 : info.output.colours;
  std::mt19937 random(1);
  bool ok = true;

  // Full repaint of a screen in many colours: runs of 1-8 cells of random
  // attributes and random glyphs.
  Cells cells;
  for (int i = 0; i < kCellCount;) {
    const auto attr = static_cast<unsigned>(random() & 0xFF);
    for (auto run = 1 + random() % 8; run > 0 && i < kCellCount; --run, ++i) {
      cells[static_cast<std::size_t>(i)] = static_cast<CellWord>(attr << 8 | (random() & 0xFF));
    }
  }
  ScreenEncoder encoder(info.output);
  std::string out;
  const Cursor cursor{12, 40, 6, 7};
  encoder.encode(cells, cursor, out);
  const double ratio = static_cast<double>(out.size()) / static_cast<double>(minimal_bytes(cells, colours));
  std::printf("%s: full repaint %zu bytes, minimal %zu, ratio %.3f (budget 1.2)\n", term, out.size(),
              minimal_bytes(cells, colours), ratio);
  ok = ok && ratio <= 1.2;

  // One changed cell, 2000 times each, on the many-coloured screen: a glyph
  // typed at the cursor (which moves on), a glyph changed in the style the
  // terminal has just drawn in, and the worst case: any glyph in any
  // attribute anywhere, the cursor elsewhere.
  Cursor at = cursor;
  std::size_t typed = 0, same = 0, any = 0, any_total = 0, hidden = 0;
  const auto change = [&](std::size_t index, CellWord word, const Cursor& where) {
    cells[index] = word;
    out.clear();
    encoder.encode(cells, where, out);
    return out.size();
  };
  for (int n = 0; n < 2000; ++n) {
    const auto i = static_cast<std::size_t>(at.row * kScreenCols + at.col);
    at.col = static_cast<std::uint8_t>((at.col + 1) % kScreenCols);
    // A glyph that differs from the one there.
    const auto other = static_cast<CellWord>((cells[i] + 1 + random() % 255) & 0xFF);
    typed = std::max(typed, change(i, static_cast<CellWord>((cells[i] & 0xFF00) | other), at));
    // The cell before the cursor holds the style the terminal is in now.
    const auto style = static_cast<CellWord>(cells[i] & 0xFF00);
    const std::size_t same_bytes =
        change(random() % kCellCount, static_cast<CellWord>(style | (random() & 0xFF)), at);
    same = std::max(same, same_bytes);
    const std::size_t bytes = change(random() % kCellCount, static_cast<CellWord>(random() & 0xFFFF), at);
    any = std::max(any, bytes);
    any_total += bytes;
    // The same with the cursor hidden (a menu, a list): there is no way back.
    change(static_cast<std::size_t>(at.row * kScreenCols + at.col), cells[i],
           Cursor{at.row, at.col, 0x30, 0});
    hidden = std::max(hidden, change(random() % kCellCount, static_cast<CellWord>(random() & 0xFFFF),
                                     Cursor{at.row, at.col, 0x30, 0}));
    change(i, cells[i], at);
  }
  std::printf(
      "%s: one changed cell (budget 24): typed at the cursor max %zu, in the current style anywhere "
      "max %zu, any attribute anywhere with the cursor hidden max %zu\n",
      term, typed, same, hidden);
  std::printf(
      "%s: one changed cell, worst case: any attribute anywhere with the cursor shown elsewhere max %zu "
      "(mean %.1f): a move there and back, an SGR of reset or blink off plus both colours, a 3-byte glyph\n",
      term, any, static_cast<double>(any_total) / 2000.0);
  ok = ok && typed <= 24 && same <= 24 && hidden <= 24;
  return ok;
}

}  // namespace

int main() {
  const bool ok16 = measure("xterm-256color");
  const bool ok8 = measure("xterm");
  const bool ok_tmux = measure("tmux-256color");
  const bool ok_linux = measure("linux");
  return ok16 && ok8 && ok_tmux && ok_linux ? 0 : 1;
}
