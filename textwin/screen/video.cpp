// Writing cells: printc and prints on the path _vinfo chooses, and the cell
// at the cursor through the BIOS. Whatever the path, cell (row, col) is the
// linear cell row * 80 + col, and a cell outside the array is skipped.
#include <cstdint>

#include "textwin/screen.h"
#include "textwin/screen/video_memory.h"

namespace textwin {

namespace {

// The BIOS way to write one cell: visit it, write at the cursor. The caller
// puts the cursor back.
void bios_write(std::int64_t cell, int ch, int attr) {
  if (video_memory::on_screen(cell)) {
    video_memory::put_cursor_on(cell);
    putchat(ch, attr);
  }
}

// Puts the cursor back where it stood when the keeper was made.
class CursorKeeper {
 public:
  CursorKeeper() { readcur(row_, col_); }
  ~CursorKeeper() { gotoxy_(row_, col_); }
  CursorKeeper(const CursorKeeper&) = delete;
  CursorKeeper& operator=(const CursorKeeper&) = delete;

 private:
  int row_ = 0;
  int col_ = 0;
};

int char_at(const char* str, std::int64_t i) { return static_cast<unsigned char>(str[i]); }

void store_string(std::int64_t first, const char* str, int attr) {
  for (std::int64_t i = 0; str[i] != '\0'; ++i) {
    video_memory::store(first + i, cell_word(char_at(str, i), attr));
  }
}

}  // namespace

void printc(int row, int col, int attr, int ch) {
  attr = mapattr(attr);
  const std::int64_t cell = video_memory::cell_number(row, col);
  if (_vinfo.via_bios != 0) {
    const CursorKeeper keeper;
    bios_write(cell, ch, attr);
  } else if (_vinfo.snow_wait != 0) {
    if (video_memory::on_screen(cell)) {
      cgawrword(video_memory::video_offset(cell), cell_word(ch, attr));
    }
  } else {
    video_memory::store(cell, cell_word(ch, attr));
  }
}

void prints(int row, int col, int attr, const char* str) {
  attr = mapattr(attr);
  const std::int64_t first = video_memory::cell_number(row, col);
  if (_vinfo.snow_wait != 0) {
    if (video_memory::has_video_address(first)) {
      cgawrstr(video_memory::video_offset(first), str, attr);
    } else {
      store_string(first, str, attr);
    }
  } else if (_vinfo.via_bios != 0) {
    const CursorKeeper keeper;
    for (std::int64_t i = 0; str[i] != '\0'; ++i) {
      bios_write(first + i, char_at(str, i), attr);
    }
  } else {
    store_string(first, str, attr);
  }
}

void putchat(int ch, int attr) { bios::write_char_attr(ch, mapattr(attr), 1); }

CellWord readchat() { return bios::read_char_attr(); }

}  // namespace textwin
