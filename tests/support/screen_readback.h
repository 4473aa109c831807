// The screen encoder's output read back: what a terminal emulator (the pty
// harness's, libvterm) shows against the frame, or the cells and cursor, the
// encoder was given, cell by cell: glyph, colours, bold, blink, reverse and
// underline (a mark: its arrow in the terminal's colours reversed), then the
// cursor's place, visibility and shape. One comparison for the encoder's
// tests and its fuzz target.
#pragma once

#include <array>
#include <string>

#include "tests/pty/emulator.h"
#include "textwin/platform/frame.h"
#include "textwin/platform/platform.h"

namespace test_support {

using Cells = std::array<textwin::platform::CellWord, textwin::platform::kCellCount>;

// The first difference, in words; empty when the emulator shows exactly the
// cells and the cursor. `colours` is what the encoder was set up for;
// without `shapes` the cursor's shape is not compared (a terminal that has
// no strings for it).
std::string screen_difference(const pty::Emulator& emulator, const Cells& cells,
                              const textwin::platform::Cursor& cursor, int colours, bool shapes = true);
// The same for a frame, at its place on the emulator's terminal.
std::string frame_difference(const pty::Emulator& emulator, const textwin::platform::Frame& frame,
                             int colours, bool shapes = true);
// The same after `checked`, a frame in the same place that the emulator was
// found to show before its touches were last forgotten: only the cells that
// the new frame changes or that the emulator touched since are read.
std::string frame_difference_since(const pty::Emulator& emulator, const textwin::platform::Frame& frame,
                                   const textwin::platform::Frame& checked, int colours, bool shapes = true);

}  // namespace test_support
