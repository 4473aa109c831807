// Borders: the six styles and drawing one around a rectangle in a fixed
// order (edges, then corners), so that where the edges of a one-row or
// one-column box meet, the later cell wins.
#include "textwin/window.h"

namespace textwin {

const char _box_table[kBoxTypes][kBoxParts + 1] = {
    "\xDA\xC4\xBF\xB3\xB3\xC0\xC4\xD9\xC5\xC3\xB4\xC2\xC1",  // single line
    "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC\xCE\xCC\xB9\xCB\xCA",  // double line
    "\xD6\xC4\xB7\xBA\xBA\xD3\xC4\xBD\xD7\xC7\xB6\xD2\xD0",  // double vertical, single horizontal
    "\xD5\xCD\xB8\xB3\xB3\xD4\xCD\xBE\xD8\xC6\xB5\xD1\xCF",  // single vertical, double horizontal
    "\xDC\xDC\xDC\xDD\xDE\xDF\xDF\xDF\xDD\xDD\xDD\xDD\xDD",  // half blocks
    "             ",                                         // none
};

// A box type outside the table draws nothing: there is no style to draw in.
// The top and bottom edges are drawn as runs of one cell word, the side
// edges and corners cell by cell, in printc's order of the cells that meet
// (top and bottom edges, then the left and right edges, then the corners),
// which leaves the same cells: where edges meet, the later write still wins
// (but for a box wider than the screen, whose top edge runs on into the
// bottom edge's row). The cursor ends where it was on every path, as after
// printc.
void box_(int top, int left, int bottom, int right, int box_type, int attr) {
  if (box_type < 0 || box_type >= kBoxTypes) {
    return;
  }
  attr = mapattr(attr);
  const char* style = _box_table[box_type];
  const auto part = [style, attr](BoxPart p) {
    return cell_word(static_cast<unsigned char>(style[p]), attr);
  };
  int cursor_row = 0;
  int cursor_col = 0;
  readcur(cursor_row, cursor_col);
  const int width = right - left - 1;
  if (width > 0) {
    fill_run(top, left + 1, width, part(kBoxTop));
    fill_run(bottom, left + 1, width, part(kBoxBottom));
  }
  for (int row = top + 1; row <= bottom - 1; ++row) {
    write_cell(row, left, part(kBoxLeft));
    write_cell(row, right, part(kBoxRight));
  }
  write_cell(top, left, part(kBoxTopLeft));
  write_cell(top, right, part(kBoxTopRight));
  write_cell(bottom, left, part(kBoxBottomLeft));
  write_cell(bottom, right, part(kBoxBottomRight));
  gotoxy_(cursor_row, cursor_col);
}

}  // namespace textwin
