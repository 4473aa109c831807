// The terminal that a Session's program talks to: libvterm's screen (cells,
// cursor, modes, the answers to DA1 and cursor reports) plus the sequences
// that libvterm leaves alone (SequenceTracker). Pure like libvterm itself:
// program output goes in through feed(), the terminal's answers come out of
// take_replies() in the order the queries came.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/pty/linux_osc_filter.h"
#include "tests/pty/pty_harness.h"
#include "tests/pty/sequence_tracker.h"

struct VTerm;
struct VTermScreen;

namespace pty {

// What a cell shows, without the code points after its first: what a
// comparison of whole screens reads, cell by cell, without building a Cell.
struct CellLook {
  char32_t glyph = 0;  // the first code point; 0 for a blank (erased) cell and one a wide glyph covers
  Colour fg, bg;
  bool bold = false, blink = false, reverse = false, underline = false;
  bool operator==(const CellLook&) const = default;
};

class Emulator {
 public:
  // linux_console: take the Linux console's palette sequences out first.
  // alternate_screen: false for a terminal that has none (then CSI ? 1049 h
  // switches nothing).
  Emulator(int rows, int cols, bool answer_kitty_query, bool linux_console = false,
           bool alternate_screen = true);
  ~Emulator();
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void feed(std::string_view output);
  int linux_palette_changes() const { return linux_filter_.palette_changes(); }
  std::string take_replies();
  void resize(int rows, int cols);

  int rows() const;
  int cols() const;
  Cell cell(int row, int col) const;
  CellLook look(int row, int col) const;
  // Whether a cell may look otherwise than at the last forget_touches():
  // libvterm wrote, erased or moved it since (every cell counts as touched
  // at the start and after a resize). The others look as they did, so a
  // check after each write need read only these.
  bool touched(int row, int col) const;
  bool row_touched(int row) const;  // any cell of it
  void forget_touches();
  Cursor cursor() const;
  bool alt_screen() const { return alt_screen_; }
  int bells() const { return bells_; }
  KeyboardModes keyboard_modes() const;

  // libvterm callbacks (C linkage needs plain functions; they forward here)
  void on_output(std::string_view bytes);
  void on_property(int property, int value);
  void on_bell() { ++bells_; }
  void on_damage(int start_row, int end_row, int start_col, int end_col);

 private:
  // The bytes libvterm would send for a key: how a mode it keeps shows.
  std::string key_bytes(int vterm_key) const;

  VTerm* vt_;
  VTermScreen* screen_;
  SequenceTracker tracker_;
  bool linux_console_;
  LinuxOscFilter linux_filter_;
  // The start of a UTF-8 character whose last bytes are still to come:
  // libvterm takes a character split across two writes for two bad ones.
  std::string utf8_tail_;
  std::string replies_;
  mutable bool capturing_keys_ = false;  // on_output goes to captured_ instead
  mutable std::string captured_;
  bool alt_screen_ = false;
  bool cursor_visible_ = true;
  bool cursor_blink_ = true;
  int cursor_shape_ = 1;  // VTERM_PROP_CURSORSHAPE_BLOCK
  int bells_ = 0;
  std::vector<bool> touched_;  // by row, then column, touched_cols_ a row
  std::vector<bool> touched_rows_;
  int touched_cols_ = 0;
  bool all_touched_ = true;
};

}  // namespace pty
