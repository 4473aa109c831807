// The output encoder, two ways, as the first byte chooses.
//
// Read back: with an ECMA-48 terminal's strings (no colours, 8, 16 or 256,
// UTF-8; with or without each of rep, ech, el, ed and bce) on a terminal of
// any size at least the view's smallest, the view makes frames of changed
// cells and runs of cells, cursors and active areas (resizes between them),
// which must show exactly the screen's cells under them apart from the
// marks of a cut edge, and a visible cursor. They are encoded one after the
// other and fed to the pty harness's terminal emulator, which must then
// show every cell of the frame (glyph, colours, bold, blink, reverse,
// underline) and the cursor exactly; this is all the emulator is given, so
// only what the encoder can send is fuzzed through it.
//
// Any strings: terminal strings as a terminfo entry might hold them (any
// bytes, the repeat and erases too) and cells of any value: the encoder
// must neither crash nor read out of bounds, and a second encode of the
// same cells must send nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/pty/emulator.h"
#include "tests/support/screen_readback.h"
#include "textwin/platform/canvas_view.h"
#include "textwin/platform/screen_encoder.h"

using namespace textwin::platform;

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;

  bool empty() const { return at >= size; }
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
  std::uint16_t word() { return static_cast<std::uint16_t>(byte() << 8 | byte()); }
  std::string string() {
    std::string s;
    while (at < size && data[at] != 0) {
      s.push_back(static_cast<char>(data[at++]));
    }
    if (at < size) {
      ++at;
    }
    return s;
  }
};

// The small, the large and the hidden cursor.
Cursor next_cursor(Input& in) {
  static constexpr std::uint8_t kShapes[][2] = {{6, 7}, {1, 7}, {0x30, 0}};
  const auto& shape = kShapes[in.byte() % 3];
  const auto row = static_cast<std::uint8_t>(in.byte() % kScreenRows);
  const auto col = static_cast<std::uint8_t>(in.byte() % kScreenCols);
  return Cursor{row, col, shape[0], shape[1]};
}

// A few changes, each a cell or a run of one cell word.
void change_cells(Input& in, test_support::Cells& cells) {
  for (int changes = in.byte() % 16; changes > 0; --changes) {
    const std::size_t at = in.word() % kCellCount;
    const CellWord word = in.word();
    const std::size_t run = 1 + in.byte() % 100;
    for (std::size_t i = at; i < at + run && i < cells.size(); ++i) {
      cells[i] = word;
    }
  }
}

[[noreturn]] void fail(int frame, const std::string& why) {
  std::fprintf(stderr, "frame %d: %s\n", frame, why.c_str());
  std::abort();
}

// What the view must give: the screen's cells under the frame, a mark only
// in a corner of an edge that cuts, a visible cursor in view.
std::string view_difference(const CanvasView& view, const Frame& frame, const test_support::Cells& cells,
                            const Cursor& cursor) {
  for (int r = 0; r < frame.rows; ++r) {
    for (int c = 0; c < frame.cols; ++c) {
      const FrameCell cell = frame.at(r, c);
      const bool corner = (r == 0 || r == frame.rows - 1) && (c == 0 || c == frame.cols - 1);
      const auto under = cells[static_cast<std::size_t>((view.top() + r) * kScreenCols + view.left() + c)];
      if ((cell & kMark) != 0 ? !corner : cell != under) {
        return "view cell " + std::to_string(r) + "," + std::to_string(c) + " is not the screen's";
      }
    }
  }
  if (cursor_shape(cursor) != CursorShape::hidden &&
      (frame.cursor != cursor_shape(cursor) || view.top() + frame.cursor_row != cursor.row ||
       view.left() + frame.cursor_col != cursor.col)) {
    return "the cursor is out of view";
  }
  return {};
}

Area next_area(Input& in) {
  const auto top = static_cast<std::uint8_t>(in.byte() % kScreenRows);
  const auto left = static_cast<std::uint8_t>(in.byte() % kScreenCols);
  return Area{top, left, static_cast<std::uint8_t>(top + in.byte() % (kScreenRows - top)),
              static_cast<std::uint8_t>(left + in.byte() % (kScreenCols - left))};
}

// Without some of the repeats and erases, as terminals lack them.
OutputCaps some_of_ecma48(Input& in, int colours) {
  OutputCaps caps = ecma48_caps(colours, true);
  const std::uint8_t lacks = in.byte();
  if (lacks & 1) {
    caps.rep = nullptr;
  }
  if (lacks & 2) {
    caps.ech = nullptr;
  }
  if (lacks & 4) {
    caps.el.clear();
  }
  if (lacks & 8) {
    caps.ed.clear();
  }
  if (lacks & 16) {
    caps.bce = false;
  }
  return caps;
}

void read_back(Input& in) {
  static constexpr int kColours[] = {0, 8, 16, 256};
  const int colours = kColours[in.byte() % 4];
  ScreenEncoder encoder(some_of_ecma48(in, colours));
  CanvasView view;
  int rows = CanvasView::kMinRows + in.byte() % 40;
  int cols = CanvasView::kMinCols + in.byte() % 120;
  view.resize(rows, cols);
  pty::Emulator emulator(rows, cols, false);
  test_support::Cells cells;
  cells.fill(in.word());
  for (int frame = 0; frame < 32 && (frame == 0 || !in.empty()); ++frame) {
    const std::uint8_t what = in.byte();
    if (what & 0x40) {  // resized: the back end clears the terminal
      rows = CanvasView::kMinRows + in.byte() % 40;
      cols = CanvasView::kMinCols + in.byte() % 120;
      view.resize(rows, cols);
      emulator.resize(rows, cols);
    }
    if (what & 0xC0) {  // the terminal cleared, behind the encoder's back or by the back end
      if (what & 0x10) {
        encoder.cleared();
      } else {
        encoder.invalidate();
      }
      emulator.feed("\x1b[m\x1b[H\x1b[2J");
    }
    if (what & 0x20) {
      view.set_active_area(next_area(in));
    }
    change_cells(in, cells);
    const Cursor cursor = next_cursor(in);
    const Frame shown = view.frame(cells, cursor);
    if (const std::string why = view_difference(view, shown, cells, cursor); !why.empty()) {
      fail(frame, why);
    }
    std::string out;
    encoder.encode(shown, out);
    emulator.feed(out);
    if (const std::string why = test_support::frame_difference(emulator, shown, colours); !why.empty()) {
      fail(frame, std::to_string(colours) + " colours, " + std::to_string(cols) + " x " +
                      std::to_string(rows) + ": " + why);
    }
  }
}

void any_strings(Input& in) {
  OutputCaps caps = ecma48_caps(in.byte() % 2 == 0 ? 16 : 8, in.byte() % 2 == 0);
  caps.colours = in.byte();
  for (auto* s : {&caps.sgr0, &caps.bold, &caps.blink, &caps.rev, &caps.smacs, &caps.rmacs, &caps.cnorm,
                  &caps.shape_block, &caps.home, &caps.cr, &caps.cub1, &caps.smul}) {
    *s = in.string();
  }
  for (auto& s : caps.setaf) {
    s = in.string();
  }
  for (auto& s : caps.setab) {
    s = in.string();
  }
  if (in.byte() % 2 == 0) {
    caps.hpa = nullptr;
  }
  if (in.byte() % 2 == 0) {
    caps.cuf = nullptr;
  }
  const std::string repeat = in.string();
  const std::string erase = in.string();
  caps.rep = in.byte() % 2 == 0 ? nullptr : std::function<std::string(int)>([repeat](int) { return repeat; });
  caps.ech = in.byte() % 2 == 0 ? nullptr : std::function<std::string(int)>([erase](int) { return erase; });
  caps.el = in.string();
  caps.ed = in.string();
  caps.bce = in.byte() % 2 == 0;
  for (char& c : caps.acs_map) {
    c = static_cast<char>(in.byte());
  }

  test_support::Cells cells{};
  for (auto& cell : cells) {
    cell = in.word();
  }
  const Cursor cursor{in.byte(), in.byte(), in.byte(), in.byte()};

  ScreenEncoder encoder(caps);
  if (in.byte() % 2 == 0) {
    encoder.cleared();
  }
  std::string out;
  encoder.encode(cells, cursor, out);
  cells[in.byte() * 7u % kCellCount] ^= 0x0101;
  encoder.encode(cells, cursor, out);
  out.clear();
  encoder.encode(cells, cursor, out);
  if (!out.empty()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  if (in.byte() % 2 == 0) {
    read_back(in);
  } else {
    any_strings(in);
  }
  return 0;
}
