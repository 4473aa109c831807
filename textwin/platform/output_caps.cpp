#include "textwin/platform/output_caps.h"

#include "textwin/platform/platform.h"

namespace textwin::platform {

OutputCaps ecma48_caps(int colours, bool utf8) {
  OutputCaps caps;
  caps.utf8 = utf8;
  caps.cup.resize(kCellCount);
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenCols; ++col) {
      caps.cup[static_cast<std::size_t>(row * kScreenCols + col)] =
          "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
    }
  }
  caps.hpa.resize(kScreenCols);
  caps.cuf.resize(kScreenCols);
  for (int col = 0; col < kScreenCols; ++col) {
    caps.hpa[static_cast<std::size_t>(col)] = "\x1b[" + std::to_string(col + 1) + "G";
    caps.cuf[static_cast<std::size_t>(col)] = col == 0 ? "" : "\x1b[" + std::to_string(col) + "C";
  }
  caps.home = "\x1b[H";
  caps.cr = "\r";
  caps.cud1 = "\n";
  caps.cub1 = "\b";
  caps.colours = colours;
  for (int c = 0; c < 8; ++c) {
    caps.setaf[static_cast<std::size_t>(c)] = "\x1b[3" + std::to_string(c) + "m";
    caps.setab[static_cast<std::size_t>(c)] = "\x1b[4" + std::to_string(c) + "m";
    if (colours >= 16) caps.setaf[static_cast<std::size_t>(c + 8)] = "\x1b[9" + std::to_string(c) + "m";
  }
  caps.sgr0 = "\x1b(B\x1b[m";
  caps.bold = "\x1b[1m";
  caps.blink = "\x1b[5m";
  caps.rev = "\x1b[7m";
  caps.smacs = "\x1b(0";
  caps.rmacs = "\x1b(B";
  for (const char c : std::string("`afgijklmnopqrstuvwxyz{|}~")) {  // xterm's acsc
    caps.acs_map[static_cast<std::size_t>(c)] = c;
  }
  caps.civis = "\x1b[?25l";
  caps.cnorm = "\x1b[?12l\x1b[?25h";
  caps.cvvis = "\x1b[?12;25h";
  caps.shape_underline = "\x1b[3 q";
  caps.shape_block = "\x1b[1 q";
  return caps;
}

}  // namespace textwin::platform
