// The output encoder, two ways, as the first byte chooses.
//
// Read back: with an ECMA-48 terminal's strings (no colours, 8, 16 or 256,
// UTF-8; with or without each of rep, ech, el, ed and bce) or with those of
// a real terminfo entry the encoder's tests cover, on a terminal of any size
// down to 1 x 1, the view makes frames of changed cells and runs of cells,
// cursors and active areas (and, now and then, a cleared terminal or a
// resize between them, taken as the back end takes it), which must show
// exactly the screen's cells under them apart from the marks of a cut edge,
// and a visible cursor. On a terminal smaller than the view's smallest no
// frame is drawn: it must show the notice alone, one line at the top left
// that fits, asks for the smallest size and says the size it has where
// that fits, the rest blank in the terminal's own colours and the cursor
// hidden; once it grows again, every cell of the next frame. They are encoded one after the other and fed to
// the pty harness's terminal emulator, which must then show every cell of the frame (glyph, colours, bold,
// blink, reverse, underline) and the cursor exactly; this is all the emulator is given, so only what the
// encoder can send is fuzzed through it. After the first frame in a place only the cells that the frame
// changes or that the emulator touched are read again: the others were found right before and have not
// changed since.
//
// Any strings: terminal strings as a terminfo entry might hold them (any
// bytes; the moves, repeat and erase as strings followed by their numbers,
// so that their lengths change with them), or a real entry's strings
// with or without UTF-8, and a frame of any size anywhere on a terminal,
// its cells of any value: the encoder must neither crash nor read out of
// bounds, and a second encode of the same cells must send nothing.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/pty/emulator.h"
#include "tests/support/screen_readback.h"
#include "textwin/platform/canvas_view.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/output/screen_encoder.h"
#include "textwin/terminal/session/terminal_size.h"

using namespace textwin::platform;

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;

  bool empty() const { return at >= size; }
  std::size_t left() const { return size - std::min(at, size); }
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

// The small, the large and the hidden cursor (where the terminal can hide
// it): where it was, a step on (as typing moves it) or anywhere. A cursor
// that jumps moves a cut view.
Cursor next_cursor(Input& in, const Cursor& was, bool hides) {
  static constexpr std::uint8_t kShapes[][2] = {{6, 7}, {1, 7}, {0x30, 0}};
  const std::uint8_t how = in.byte();
  const auto& shape = kShapes[how % (hides ? 3 : 2)];
  Cursor cursor{was.row, was.col, shape[0], shape[1]};
  if ((how & 0xC0) == 0xC0) {
    cursor.row = static_cast<std::uint8_t>(in.byte() % kScreenRows);
    cursor.col = static_cast<std::uint8_t>(in.byte() % kScreenCols);
  } else if (how & 0x80) {
    cursor.col = static_cast<std::uint8_t>((cursor.col + 1) % kScreenCols);
  }
  return cursor;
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
    const FrameCell* shown = frame.cells.data() + r * kScreenCols;
    const CellWord* under = cells.data() + (view.top() + r) * kScreenCols + view.left();
    for (int c = 0; c < frame.cols; ++c) {
      if (shown[c] == under[c]) {
        continue;
      }
      const bool corner = (r == 0 || r == frame.rows - 1) && (c == 0 || c == frame.cols - 1);
      if ((shown[c] & kMark) == 0 || !corner) {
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
    caps.rep = {};
  }
  if (lacks & 2) {
    caps.ech = {};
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

// The terminfo entries that the encoder's tests read back through the
// emulator, each read once; none where the system lacks one.
constexpr const char* kTerms[] = {"xterm-256color", "xterm",        "tmux-256color", "screen",
                                  "linux",          "rxvt-unicode", "vt100"};
constexpr int kTerminfoEntries = static_cast<int>(std::size(kTerms));

const std::optional<TermInfo>& terminfo_entry(std::size_t which, bool utf8) {
  static const auto entries = [] {
    std::array<std::vector<std::optional<TermInfo>>, 2> read;
    for (const bool with_utf8 : {false, true}) {
      for (const char* term : kTerms) {
        TermInfo info;
        std::string why;
        read[with_utf8].push_back(load_terminfo(term, with_utf8, info, why) ? std::optional(info)
                                                                            : std::nullopt);
      }
    }
    return read;
  }();
  const auto& those = entries[utf8];
  return those[which % those.size()];
}

// A terminal's strings and the colours its cells are read back in.
struct Terminal {
  TermInfo info;
  int colours = 0;
  bool shapes = true;  // it has strings for the cursor's shape
};

// An ECMA-48 terminal's entry: its strings and the clear of the screen.
TermInfo ecma48_entry(const OutputCaps& caps) {
  TermInfo info;
  info.output = caps;
  info.clear = "\x1b[H\x1b[2J";
  return info;
}

Terminal next_terminal(Input& in) {
  static constexpr int kColours[] = {0, 8, 16, 256};
  const int kind = in.byte() % (4 + kTerminfoEntries);
  if (kind < 4) {
    return {ecma48_entry(some_of_ecma48(in, kColours[kind])), kColours[kind]};
  }
  if (const auto& entry = terminfo_entry(static_cast<std::size_t>(kind - 4), true)) {
    return {*entry, std::min(entry->output.colours, 16), !entry->output.shape_block.empty()};
  }
  return {ecma48_entry(ecma48_caps(16, true)), 16};
}

// A terminal's size in one direction: mostly from the view's smallest up,
// now and then (an eighth of the values) below it, down to 1.
int next_size(Input& in, int smallest, int span) {
  const std::uint8_t b = in.byte();
  return b >= 0xE0 ? 1 + (b - 0xE0) % (smallest - 1) : smallest + b % span;
}

// What a terminal too small for the view must show: one line at the top
// left, asking for the view's smallest size (on the narrowest terminals as
// much of "Enlarge to 20x5" as fits) and saying the size it has wherever
// the shortest wording that says it fits; the rest blank, all in the
// terminal's own colours, and no cursor where it can hide it.
std::string notice_difference(const pty::Emulator& emulator, int rows, int cols, bool hides) {
  std::string line;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const pty::CellLook look = emulator.look(r, c);
      const char32_t glyph = look.glyph == 0 ? U' ' : look.glyph;
      const std::string at = std::to_string(r) + "," + std::to_string(c);
      pty::CellLook plain;
      plain.glyph = look.glyph;
      if (look != plain || glyph > 0x7E || (r > 0 && glyph != U' ')) {
        return "notice cell " + at + " is not the notice's";
      }
      if (r == 0) {
        line += static_cast<char>(glyph);
      }
    }
  }
  const std::string text = line.substr(0, line.find_last_not_of(' ') + 1);
  const std::string now = "(now " + std::to_string(cols) + " x " + std::to_string(rows) + ")";
  const bool asks = text.find("20 x 5") != std::string::npos || text.find("20x5") != std::string::npos ||
                    (!text.empty() && std::string_view("Enlarge to 20x5").starts_with(text));
  if (!asks || text.starts_with(' ')) {
    return "the notice \"" + text + "\" does not ask for 20 x 5";
  }
  if (std::string("Enlarge to 20 x 5 " + now).size() <= static_cast<std::size_t>(cols) &&
      text.find(now) == std::string::npos) {
    return "the notice \"" + text + "\" does not say the size";
  }
  if (hides && emulator.cursor().visible) {
    return "the cursor shows on the notice";
  }
  return {};
}

// The first frame in a place is read back whole; then, while the frame
// stays there, only what may have changed since the last one.
std::string shown_difference(const pty::Emulator& emulator, const Frame& frame,
                             const std::optional<Frame>& checked, const Terminal& terminal) {
  if (checked && checked->same_place(frame)) {
    return test_support::frame_difference_since(emulator, frame, *checked, terminal.colours, terminal.shapes);
  }
  return test_support::frame_difference(emulator, frame, terminal.colours, terminal.shapes);
}

// The terminal at a new size, as the back end takes it (a start is one):
// the notice at once where it is too small, else a clear that goes out
// before the next frame.
void take_size(const Terminal& terminal, CanvasView& view, ScreenEncoder& encoder, pty::Emulator& emulator,
               std::string& held, int rows, int cols) {
  emulator.resize(rows, cols);
  const SizeChange change = fit_to_size(terminal.info, view, encoder, rows, cols);
  emulator.feed(held + change.now);
  held = change.before_frame;
}

void read_back(Input& in) {
  const Terminal terminal = next_terminal(in);
  const OutputCaps& caps = terminal.info.output;
  ScreenEncoder encoder(caps);
  CanvasView view;
  int rows = next_size(in, CanvasView::kMinRows, 30);
  int cols = next_size(in, CanvasView::kMinCols, 90);
  pty::Emulator emulator(rows, cols, false);
  std::string held;
  take_size(terminal, view, encoder, emulator, held, rows, cols);
  test_support::Cells cells;
  cells.fill(in.word());
  Cursor cursor{};
  std::optional<Frame> checked;
  for (int frame = 0; frame < 8 && (frame == 0 || !in.empty()); ++frame) {
    const std::uint8_t what = in.byte();
    if ((what & 0xF0) == 0xF0) {  // now and then resized
      rows = next_size(in, CanvasView::kMinRows, 30);
      cols = next_size(in, CanvasView::kMinCols, 90);
      take_size(terminal, view, encoder, emulator, held, rows, cols);
    } else if ((what & 0xE0) == 0xE0) {  // or cleared, by the back end or behind the encoder's back
      emulator.feed("\x1b[m\x1b[H\x1b[2J");
      if (view.too_small()) {  // the notice put back by a repaint (Ctrl-L)
        take_size(terminal, view, encoder, emulator, held, rows, cols);
      } else if (what & 0x08) {
        encoder.cleared();
      } else {
        encoder.invalidate();
      }
    }
    if ((what & 0x07) == 0x07) {
      view.set_active_area(next_area(in));
    }
    change_cells(in, cells);
    cursor = next_cursor(in, cursor, !caps.civis.empty());
    if (view.too_small()) {  // the back end draws nothing, whatever the program shows
      if (const std::string why = notice_difference(emulator, rows, cols, !caps.civis.empty());
          !why.empty()) {
        fail(frame, std::to_string(cols) + " x " + std::to_string(rows) + ": " + why);
      }
      checked.reset();
      continue;
    }
    const Frame shown = view.frame(cells, cursor);
    if (const std::string why = view_difference(view, shown, cells, cursor); !why.empty()) {
      fail(frame, why);
    }
    std::string out = held;
    held.clear();
    encoder.encode(shown, out);
    emulator.feed(out);
    if (const std::string why = shown_difference(emulator, shown, checked, terminal); !why.empty()) {
      fail(frame, std::to_string(terminal.colours) + " colours, " + std::to_string(cols) + " x " +
                      std::to_string(rows) + ": " + why);
    }
    emulator.forget_touches();
    checked = shown;
  }
}

// A string with parameters whose length, as a real one's, changes with them:
// the string followed by its numbers.
ParameterizedString with_parameters(const std::string& cap) {
  return ParameterizedString(
      [cap](int a, int b) { return cap + std::to_string(a) + ";" + std::to_string(b); });
}

OutputCaps any_caps(Input& in) {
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
  const auto cup = with_parameters(in.string());
  caps.cup = in.byte() % 2 == 0 ? caps.cup : cup;
  caps.hpa = in.byte() % 2 == 0 ? ParameterizedString() : with_parameters(in.string());
  caps.cuf = in.byte() % 2 == 0 ? ParameterizedString() : with_parameters(in.string());
  caps.rep = in.byte() % 2 == 0 ? ParameterizedString() : with_parameters(in.string());
  caps.ech = in.byte() % 2 == 0 ? ParameterizedString() : with_parameters(in.string());
  caps.el = in.string();
  caps.ed = in.string();
  caps.bce = in.byte() % 2 == 0;
  for (char& c : caps.acs_map) {
    c = static_cast<char>(in.byte());
  }
  return caps;
}

// A frame of any size anywhere on a terminal, cells of any value in it: as
// many rows as the input holds cells for (three bytes a cell), so that a
// short input is a quick one.
Frame any_frame(Input& in) {
  Frame frame;
  frame.rows = 1 + in.byte() % kScreenRows;
  frame.cols = 1 + in.byte() % kScreenCols;
  frame.rows = std::clamp(static_cast<int>(in.left() / 3) / frame.cols, 1, frame.rows);
  frame.terminal_rows = frame.rows + in.byte() % 4;
  frame.terminal_cols = frame.cols + in.byte() % 4;
  frame.row = in.byte() % (frame.terminal_rows - frame.rows + 1);
  frame.col = in.byte() % (frame.terminal_cols - frame.cols + 1);
  for (int r = 0; r < frame.rows; ++r) {
    for (int c = 0; c < frame.cols; ++c) {
      const FrameCell word = in.word();
      frame.cells[static_cast<std::size_t>(r * kScreenCols + c)] = word | (in.byte() & 1u ? kMark : 0u);
    }
  }
  frame.cursor = static_cast<CursorShape>(in.byte() % 3);
  frame.cursor_row = in.byte() % frame.rows;
  frame.cursor_col = in.byte() % frame.cols;
  return frame;
}

void any_strings(Input& in) {
  const std::uint8_t strings = in.byte();
  const std::optional<TermInfo>& entry = terminfo_entry(strings / 8u, (strings & 4) != 0);
  ScreenEncoder encoder(strings % 4 == 0 && entry ? entry->output : any_caps(in));
  if (in.byte() % 2 == 0) {
    encoder.cleared();
  }
  Frame frame = any_frame(in);
  std::string out;
  encoder.encode(frame, out);
  const int row = in.byte() % frame.rows;
  const int col = in.byte() % frame.cols;
  frame.cells[static_cast<std::size_t>(row * kScreenCols + col)] ^= 0x0101;
  encoder.encode(frame, out);
  out.clear();
  encoder.encode(frame, out);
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
