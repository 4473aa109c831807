// Borders: the six styles and drawing one around a rectangle, cell by cell
// through printc in a fixed order (edges, then corners), so that where the
// edges of a one-row or one-column box meet, the later cell wins.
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
void box_(int top, int left, int bottom, int right, int box_type, int attr) {
  if (box_type < 0 || box_type >= kBoxTypes) {
    return;
  }
  attr = mapattr(attr);
  const char* style = _box_table[box_type];
  const auto part = [style](BoxPart p) { return static_cast<unsigned char>(style[p]); };
  for (int col = left + 1; col <= right - 1; ++col) {
    printc(top, col, attr, part(kBoxTop));
    printc(bottom, col, attr, part(kBoxBottom));
  }
  for (int row = top + 1; row <= bottom - 1; ++row) {
    printc(row, left, attr, part(kBoxLeft));
    printc(row, right, attr, part(kBoxRight));
  }
  printc(top, left, attr, part(kBoxTopLeft));
  printc(top, right, attr, part(kBoxTopRight));
  printc(bottom, left, attr, part(kBoxBottomLeft));
  printc(bottom, right, attr, part(kBoxBottomRight));
}

}  // namespace textwin
