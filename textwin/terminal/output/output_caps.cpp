// The output strings of an ECMA-48 terminal (xterm's), written out rather
// than read from terminfo: for the tests and fuzz targets that need an
// encoder without a terminfo entry.
#include "textwin/terminal/output/output_caps.h"

namespace textwin::platform {

namespace {

// Built by appending: g++ 12 at -O3 warns falsely about a literal added to
// a temporary string.
std::string csi(const std::string& params, char final_byte) {
  std::string seq("\x1b[");
  seq += params;
  seq += final_byte;
  return seq;
}

}  // namespace

const std::string& ParameterizedString::operator()(int first, int second) const {
  static const std::string none;
  if (!fill_) {
    return none;
  }
  const std::uint64_t numbers = static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32 |
                                static_cast<std::uint32_t>(second);
  auto [at, fresh] = filled_.try_emplace(numbers);
  if (fresh) {
    at->second = fill_(first, second);
  }
  return at->second;
}

OutputCaps ecma48_caps(int colours, bool utf8) {
  OutputCaps caps;
  caps.utf8 = utf8;
  caps.cup = ParameterizedString(
      [](int row, int col) { return csi(std::to_string(row + 1) + ";" + std::to_string(col + 1), 'H'); });
  caps.hpa = ParameterizedString([](int col, int) { return csi(std::to_string(col + 1), 'G'); });
  caps.cuf = ParameterizedString([](int count, int) { return csi(std::to_string(count), 'C'); });
  caps.home = "\x1b[H";
  caps.cr = "\r";
  caps.cud1 = "\n";
  caps.cub1 = "\b";
  caps.colours = colours;
  for (int c = 0; c < 8; ++c) {
    caps.setaf[static_cast<std::size_t>(c)] = "\x1b[3" + std::to_string(c) + "m";
    caps.setab[static_cast<std::size_t>(c)] = "\x1b[4" + std::to_string(c) + "m";
    if (colours >= 16) {
      caps.setaf[static_cast<std::size_t>(c + 8)] = "\x1b[9" + std::to_string(c) + "m";
    }
  }
  caps.sgr0 = "\x1b(B\x1b[m";
  caps.bold = "\x1b[1m";
  caps.blink = "\x1b[5m";
  caps.rev = "\x1b[7m";
  caps.smul = "\x1b[4m";
  caps.smacs = "\x1b(0";
  caps.rmacs = "\x1b(B";
  for (const char c : std::string("`afgijklmnopqrstuvwxyz{|}~")) {  // xterm's acsc
    caps.acs_map[static_cast<unsigned char>(c)] = c;
  }
  caps.rep = ParameterizedString([](int count, int) { return csi(std::to_string(count), 'b'); });
  caps.ech = ParameterizedString([](int count, int) { return csi(std::to_string(count), 'X'); });
  caps.el = csi("", 'K');
  caps.ed = csi("", 'J');
  caps.bce = true;
  caps.civis = "\x1b[?25l";
  caps.cnorm = "\x1b[?12l\x1b[?25h";
  caps.cvvis = "\x1b[?12;25h";
  caps.shape_underline = "\x1b[3 q";
  caps.shape_block = "\x1b[1 q";
  return caps;
}

}  // namespace textwin::platform
