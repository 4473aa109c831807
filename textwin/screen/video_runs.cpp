// Runs of cells, as saving and restoring a screen area needs them: one cell
// read or written, or n consecutive cells of one row copied to or from a
// buffer of cell words, or filled with one word.
// The words are copied exactly on every path, with no attribute mapping, so
// an area written back is the area that was read. The BIOS path visits cell
// after cell with the cursor and leaves it on the last one it visited.
#include <cstddef>
#include <cstdint>

#include "textwin/screen.h"
#include "textwin/screen/video_memory.h"

namespace textwin {

namespace {

CellWord bios_read(std::int64_t cell) {
  if (!video_memory::on_screen(cell)) {
    return video_memory::kBlankCell;
  }
  video_memory::put_cursor_on(cell);
  return readchat();
}

// Function 9 itself rather than putchat, which would map the attribute: the
// word goes back exactly as it was read.
void bios_write(std::int64_t cell, CellWord word) {
  if (video_memory::on_screen(cell)) {
    video_memory::put_cursor_on(cell);
    bios::write_char_attr(word & 0xFF, word >> 8, 1);
  }
}

}  // namespace

CellWord read_cell(int row, int col) {
  const std::int64_t cell = video_memory::cell_number(row, col);
  if (_vinfo.via_bios != 0) {
    return bios_read(cell);
  }
  if (_vinfo.snow_wait != 0 && video_memory::has_video_address(cell)) {
    return cgardword(video_memory::video_offset(cell));
  }
  return video_memory::load(cell);
}

void write_cell(int row, int col, CellWord word) {
  const std::int64_t cell = video_memory::cell_number(row, col);
  if (_vinfo.via_bios != 0) {
    bios_write(cell, word);
  } else if (_vinfo.snow_wait != 0) {
    if (video_memory::on_screen(cell)) {
      cgawrword(video_memory::video_offset(cell), word);
    }
  } else {
    video_memory::store(cell, word);
  }
}

void read_run(int row, int col, std::span<CellWord> run) {
  const std::int64_t first = video_memory::cell_number(row, col);
  if (_vinfo.via_bios != 0) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      run[i] = bios_read(first + static_cast<std::int64_t>(i));
    }
  } else if (_vinfo.snow_wait != 0 && video_memory::has_video_address(first)) {
    cgareadn(video_memory::video_offset(first), run.data(), static_cast<int>(run.size()));
  } else {
    video_memory::load_run(first, run);
  }
}

void write_run(int row, int col, std::span<const CellWord> run) {
  const std::int64_t first = video_memory::cell_number(row, col);
  if (_vinfo.via_bios != 0) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      bios_write(first + static_cast<std::int64_t>(i), run[i]);
    }
  } else if (_vinfo.snow_wait != 0 && video_memory::has_video_address(first)) {
    cgawriten(run.data(), video_memory::video_offset(first), static_cast<int>(run.size()));
  } else {
    video_memory::store_run(first, run);
  }
}

void fill_run(int row, int col, int count, CellWord word) {
  const std::int64_t first = video_memory::cell_number(row, col);
  if (_vinfo.via_bios != 0) {
    const video_memory::CellSpan part = video_memory::on_screen_cells(first, count);
    if (part.begin < part.end) {
      video_memory::put_cursor_on(part.begin);
      bios::write_char_attr(word & 0xFF, word >> 8, static_cast<int>(part.end - part.begin));
    }
  } else if (_vinfo.snow_wait != 0) {
    const video_memory::CellSpan part = video_memory::on_screen_cells(first, count);
    for (std::int64_t cell = part.begin; cell < part.end; ++cell) {
      cgawrword(video_memory::video_offset(cell), word);
    }
  } else {
    video_memory::fill_run(first, count, word);
  }
}

}  // namespace textwin
