// Random windows and random text. The first bytes choose the video path,
// monochrome mapping, tab width (any byte) and fill character; the rest is
// a script of operations: open a window anywhere on the screen (box types 0
// to 6), partly or wholly off it, or with a side that the window record
// cannot hold; close one, title, shadow, write bytes with wputs and wprintf
// (escape commands and their argument bytes included), move, clear, scroll,
// and make one of the next allocations fail. While text is written no cell
// outside the active window's interior (as video memory lays it out) may
// change, and both cursors end in the interior; wopen refuses exactly the
// rectangles and box types it must, with the code it must, and a refused
// wopen or wshadow changes nothing; and closing every window gives back the
// first screen's cells exactly, with every block given back (the cursor
// stays where the last restore left it).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

#include "fuzz/window_script.h"
#include "textwin/allocation.h"
#include "textwin/output.h"
#include "textwin/reset.h"
#include "textwin/window.h"

namespace {

using namespace textwin;
using namespace fuzz;

// A rectangle on the screen, of one cell to the whole screen.
std::array<int, 4> on_the_screen(Script& script) {
  const int top = script.below(platform::kScreenRows);
  const int left = script.below(platform::kScreenCols);
  return {top, left, top + script.below(platform::kScreenRows - top),
          left + script.below(platform::kScreenCols - left)};
}

// Now and then (one time in eight each) the rectangle is made unusual: one
// side is one that the window record, which keeps its sides in bytes,
// cannot hold (below 0 or past 255), which the return says; or the record
// holds every side but the screen does not, so that the window lies partly
// or wholly past the last row or column.
bool unusual_sides(Script& script, std::array<int, 4>& sides) {
  switch (script.below(8)) {
    case 0: {
      const int distance = 1 + script.byte() * 4;
      int& side = sides[static_cast<std::size_t>(script.below(4))];
      side = script.one_in(2) ? -distance : 255 + distance;
      return true;
    }
    case 1: {
      const int top = script.byte();
      const int left = script.byte();
      sides = {top, left, top + script.below(256 - top), left + script.below(256 - left)};
      return false;
    }
    default: return false;
  }
}

// What wopen must refuse the rectangle and box type with, before it
// allocates anything; WERR_NONE when it may open them.
std::int16_t refusal(const std::array<int, 4>& sides, bool beyond, int box_type) {
  if (box_type < 0 || box_type >= kBoxTypes) {
    return WERR_BOXTYPE;
  }
  const int b = box_type == kBoxNone ? 0 : 1;
  return beyond || sides[2] - b < sides[0] || sides[3] - b < sides[1] ? WERR_COORD : WERR_NONE;
}

void open_window(Script& script) {
  std::array<int, 4> sides = on_the_screen(script);
  const bool beyond = unusual_sides(script, sides);
  const int box_type = script.below(kBoxTypes + 1);
  const int border_attr = script.byte();
  const int window_attr = script.byte();
  const Cells before = screen().cells;
  const std::int16_t total = _winfo.total;
  const std::int16_t refused = refusal(sides, beyond, box_type);
  if (wopen(sides[0], sides[1], sides[2], sides[3], box_type, border_attr, window_attr) == 0) {
    // Refused, or out of memory when one of the next allocations fails.
    check(screen().cells == before && _winfo.total == total &&
          _winfo.error == (refused != WERR_NONE ? refused : WERR_NOMEM));
  } else {
    check(refused == WERR_NONE && _winfo.total == total + 1);
  }
}

void shadow(Script& script) {
  const Cells before = screen().cells;
  if (wshadow(script.byte()) == WERR_NOMEM) {
    check(screen().cells == before);
  }
}

// Whether the window's cursor, and the screen's with it, stands in the
// interior after text, as every wrap and scroll must leave it (a window too
// small to have an interior has nowhere to put it).
bool cursor_in_interior() {
  const WindowRecord& w = *_winfo.active;
  const int b = w.has_border;
  if (w.bottom - b < w.top + b || w.right - b < w.left + b) {
    return true;
  }
  const bool inside = w.cursor_row >= w.top + b && w.cursor_row <= w.bottom - b &&
                      w.cursor_col >= w.left + b && w.cursor_col <= w.right - b;
  return inside && screen().cursor.row == w.cursor_row && screen().cursor.col == w.cursor_col;
}

// Text for wputs: the two NULs after it are there for argument bytes, as
// the caller of wputs must supply every one before the terminating NUL.
void write_text(Script& script) {
  const int how = script.below(4);
  const std::string text = script.bytes(static_cast<std::size_t>(script.below(96)));
  const std::string padded = text + std::string(2, '\0');
  const Cells before = screen().cells;
  switch (how) {
    case 0: check(wputs(padded.c_str()) == WERR_NONE); break;
    case 1: check(wprintf("%s", text.c_str()) == WERR_NONE); break;
    case 2: check(wprintf("%s%c%c", text.c_str(), script.byte(), script.byte()) == WERR_NONE); break;
    default:
      check(wprintf("%s%s%s%.40s", text.c_str(), text.c_str(), text.c_str(), text.c_str()) == WERR_NONE);
  }
  check(only_interior_changed(before));
  check(cursor_in_interior());
}

void move_or_clear(Script& script) {
  const int row = script.byte() - 8;
  const int col = script.byte() - 8;
  const Cells before = screen().cells;
  switch (script.below(8)) {
    case 0: wgotoxy(row, col); break;
    case 1: wpgotoxy(row, col * 4); break;
    case 2: wclreol(); break;
    case 3: wclreos(); break;
    case 4: wcclear(script.byte()); break;
    case 5: wscroll(script.below(30), script.below(2)); break;
    case 6: wprintc(row, col, script.byte(), script.byte()); break;
    default: wdupc(script.byte(), script.below(40)); break;
  }
  check(only_interior_changed(before));
}

void run(Script& script, std::deque<std::string>& titles) {
  while (!script.done()) {
    const bool open = _winfo.total != 0;
    switch (script.below(8)) {
      case 0: open_window(script); break;
      case 1: wclose(); break;
      case 2:
        titles.push_back(script.bytes(static_cast<std::size_t>(script.below(90))));
        wtitle(script.below(5) == 0 ? nullptr : titles.back().c_str(), script.below(4), script.byte());
        break;
      case 3:
        if (script.below(3) == 0) {
          wshadoff();
        } else {
          shadow(script);
        }
        break;
      case 4:
      case 5:
        if (open) {
          write_text(script);
        }
        break;
      case 6:
        if (open) {
          move_or_clear(script);
        }
        break;
      default: allocation::fail_nth(static_cast<std::size_t>(script.below(3) + 1)); break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::install(screen());
  reset_library();
  screen().reset();
  Script script(data, size);
  const int settings = script.byte();
  _vinfo.snow_wait = settings % 3 == 1 ? 1 : 0;
  _vinfo.via_bios = settings % 3 == 2 ? 1 : 0;
  _vinfo.mono_map = (settings & 0x80) != 0 ? 1 : 0;
  _winfo.tab_width = static_cast<std::uint8_t>(script.byte());
  _winfo.fill_char = static_cast<std::uint8_t>(script.byte());
  for (std::size_t i = 0; i < screen().cells.size(); ++i) {
    screen().cells[i] = static_cast<CellWord>((i * 2654435761u) >> 7);
  }
  gotoxy_(script.below(platform::kScreenRows), script.below(platform::kScreenCols));
  const Cells first = screen().cells;
  const std::size_t held = allocation::blocks_held();

  std::deque<std::string> titles;  // alive while the windows hold them
  run(script, titles);
  allocation::fail_nth(0);
  if (_winfo.total != 0) {
    check(wcloseall() == WERR_NONE);
  }
  check(screen().cells == first);
  check(allocation::blocks_held() == held);
  reset_library();
  platform::uninstall();
  return 0;
}
