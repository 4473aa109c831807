// Feeds the output encoder terminal strings as a terminfo entry might hold
// them (any bytes) and cells of any value: it must neither crash nor read
// out of bounds, and a second encode of the same cells must send nothing
// but the cursor.
#include <cstddef>
#include <cstdint>
#include <string>

#include "textwin/platform/screen_encoder.h"

using namespace textwin::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  const auto next_string = [&]() {
    std::string s;
    while (at < size && data[at] != 0) s.push_back(static_cast<char>(data[at++]));
    if (at < size) ++at;
    return s;
  };
  const auto next_byte = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };

  OutputCaps caps = ecma48_caps(next_byte() % 2 == 0 ? 16 : 8, next_byte() % 2 == 0);
  caps.colours = next_byte();
  for (auto* s : {&caps.sgr0, &caps.bold, &caps.blink, &caps.rev, &caps.smacs, &caps.rmacs, &caps.cnorm,
                  &caps.shape_block, &caps.home, &caps.cr, &caps.cub1}) {
    *s = next_string();
  }
  for (auto& s : caps.setaf) s = next_string();
  for (auto& s : caps.setab) s = next_string();
  if (next_byte() % 2 == 0) caps.hpa.clear();
  for (char& c : caps.acs_map) c = static_cast<char>(next_byte());

  std::array<CellWord, kCellCount> cells{};
  for (auto& cell : cells) cell = static_cast<CellWord>(next_byte() << 8 | next_byte());
  const Cursor cursor{next_byte(), next_byte(), next_byte(), next_byte()};

  ScreenEncoder encoder(caps);
  std::string out;
  encoder.encode(cells, cursor, out);
  cells[next_byte() * 7u % kCellCount] ^= 0x0101;
  encoder.encode(cells, cursor, out);
  out.clear();
  encoder.encode(cells, cursor, out);
  if (!out.empty()) __builtin_trap();
  return 0;
}
