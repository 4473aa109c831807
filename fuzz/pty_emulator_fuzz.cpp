// Feeds arbitrary program output to the harness's terminal (as an xterm
// or as the Linux console), split at a point the input chooses: no crash, every byte consumed, the kitty
// stacks bounded, every cell and the cursor inside the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/pty/emulator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = (data[0] >> 1) % (all.size() + 1);
  pty::Emulator emulator(25, 80, true, (data[0] & 1) != 0);
  emulator.feed(all.substr(0, split));
  emulator.feed(all.substr(split));
  (void)emulator.take_replies();

  const pty::KeyboardModes modes = emulator.keyboard_modes();
  if (modes.kitty_main.size() > 8 || modes.kitty_alternate.size() > 8) std::abort();
  const pty::Cursor cursor = emulator.cursor();
  if (cursor.row < 0 || cursor.row >= 25 || cursor.col < 0 || cursor.col > 80) std::abort();
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      if (emulator.cell(row, col).chars.size() > 6) std::abort();
    }
  }
  return 0;
}
