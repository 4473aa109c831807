// The text screen as the library sees it: 25 x 80 cells and a cursor, owned by
// the installed platform, and the primitive operations on them. Positions are
// absolute screen positions, zero-based, row first; nothing here knows about
// windows.
//
// Addressing is linear: cell (row, col) is cell number row * 80 + col, so a
// column past 79 lands in a following row and a string that runs past the end
// of a row goes on in column 0 of the next. Only the cell array bounds the
// addressing: nothing is ever written outside cells 0..1999, and a read of a
// cell outside them gives a blank (space) in the start attribute, 0x0720.
//
// A video address (VideoAddress) is a byte offset into the cells seen as
// bytes in memory order, as on the PC: cell n's character byte is at offset
// 2n and its attribute byte at 2n + 1; video_address(row, col) gives a cell's
// offset. The word functions read and write the two bytes at offset and
// offset + 1, so an odd offset straddles two cells exactly as it would on the
// PC.
//
// Three paths reach the cells, chosen by the flags in _vinfo: plain stores
// (the normal setting), the retrace-synchronised functions (snow_wait), and
// the video BIOS (via_bios). All three give the same cells; each leaves the
// cursor where the direct path does, except the run operations on the BIOS
// path, which leave it on the last cell they visited.
//
// Arguments named attr and ch are ints of which only the low byte counts.
#pragma once

#include <cstdint>
#include <span>

#include "textwin/platform/platform.h"

namespace textwin {

using platform::CellWord;

// The screen description. Nothing in the library changes it; tests may set
// its flags to take the other paths.
struct VideoInfo {
  std::uint16_t screen_segment = 0xB800;  // where video memory lies on the PC
  std::uint8_t adapter_code = 8;          // class of adapter; read by the cursor routines only
  std::uint8_t screen_rows = 25;          // read by smcursor and lgcursor only
  std::uint8_t screen_cols = 80;          // the row pitch (the cell array's 80)
  std::uint8_t units_per_row = 8;         // mouse units per row; unused
  std::uint8_t units_per_col = 8;         // mouse units per column; unused
  std::uint8_t mono_map = 0;              // mapattr maps colour to monochrome
  std::uint8_t snow_wait = 0;             // direct accesses wait for a retrace
  std::uint8_t via_bios = 0;              // cells go through the video BIOS
};

extern VideoInfo _vinfo;

using VideoAddress = int;

// Byte offset of cell (row, col).
constexpr VideoAddress video_address(int row, int col) { return 2 * (row * platform::kScreenCols + col); }

// The cell word of character ch in attribute attr.
constexpr CellWord cell_word(int ch, int attr) {
  return static_cast<CellWord>((attr & 0xFF) << 8 | (ch & 0xFF));
}

// --- Cells, on the path _vinfo chooses (video.cpp) ---------------------------
void printc(int row, int col, int attr, int ch);
// NUL-terminated; every character in the one (mapped) attribute.
void prints(int row, int col, int attr, const char* str);
// At the cursor, through the BIOS; the cursor stays.
void putchat(int ch, int attr);
CellWord readchat();

// --- Runs of cells, for saving and restoring areas (video_runs.cpp) ----------
// The cells are copied as they are: no attribute mapping. On the BIOS path
// the cursor is left on the last cell visited (unchanged when no cell of the
// run lies on the screen).
CellWord read_cell(int row, int col);
void write_cell(int row, int col, CellWord word);
void read_run(int row, int col, std::span<CellWord> run);
void write_run(int row, int col, std::span<const CellWord> run);
// count cells from (row, col) on, every one the word as it is: plain stores
// on the direct path, one retrace wait a cell with snow_wait, and with
// via_bios one write of the character count times from the first cell on
// the screen, where the cursor is left.
void fill_run(int row, int col, int count, CellWord word);

// --- Cursor position and shape (cursor.cpp) ----------------------------------
// The BIOS keeps the position as two bytes: gotoxy_ keeps each value's low byte.
void gotoxy_(int row, int col);
void readcur(int& row, int& col);
void readcur(int* row, int* col);
void getcursz(int& start, int& end);
void getcursz(int* start, int* end);
void setcursz(int start, int end);
// Hidden means start & 0x30 is nonzero.
bool cursor_hidden();
void hidecur();
void showcur();
void smcursor();
void lgcursor();

// --- Attributes (attributes.cpp) ---------------------------------------------
// The fields of an attribute byte.
inline constexpr int kAttrForeground = 0x07;
inline constexpr int kAttrIntensity = 0x08;
inline constexpr int kAttrBackground = 0x70;
inline constexpr int kAttrBlink = 0x80;
int mapattr(int attr);
int revsattr(int attr);

// --- Time (ticks.cpp) --------------------------------------------------------
// Ticks since midnight, 1,193,182 / 65,536 a second, wrapping at midnight.
std::uint32_t timer();
// Waits until ticks have passed, also across midnight, sleeping between
// ticks with the screen shown; 0 returns after one read of the tick count.
void delay_(std::uint16_t ticks);

// --- Standard output and the run-time screen clear (console.cpp) -------------
void _stdoutch(int ch);
// Every cell a space in the start attribute without its blink bit; cursor home.
void clear_screen();

// --- Retrace-synchronised access (retrace.cpp) -------------------------------
// The status port reads "in vertical retrace" at once, so these cost no wait.
std::uint8_t cgardbyte(VideoAddress address);
void cgawrbyte(VideoAddress address, std::uint8_t value);
CellWord cgardword(VideoAddress address);
void cgawrword(VideoAddress address, CellWord word);
// Cells from address on, up to the string's NUL; attr is used as given.
void cgawrstr(VideoAddress address, const char* str, int attr);
void cgareadn(VideoAddress source, CellWord* buffer, int count);
void cgawriten(const CellWord* buffer, VideoAddress destination, int count);

// --- The video BIOS, emulated over the platform's cells and cursor (bios.cpp)
// Page 0 only. Arguments are the register values: each is taken as its low
// byte where the register is a byte.
namespace bios {

struct CursorState {
  int row;
  int col;
  int start;
  int end;
};

void set_cursor_type(int start, int end);    // function 1: CH, CL
void set_cursor_position(int row, int col);  // function 2: DH, DL
CursorState read_cursor();                   // function 3
CellWord read_char_attr();                   // function 8
// Function 9: count cells from the cursor on; the cursor stays.
void write_char_attr(int ch, int attr, int count);
// Functions 6 and 7: the rectangle (clipped to the screen) moves by count
// rows; the rows uncovered become spaces in attr. A count of 0, or one of at
// least the rectangle's height, blanks the whole rectangle.
void scroll_up(int count, int attr, int top, int left, int bottom, int right);
void scroll_down(int count, int attr, int top, int left, int bottom, int right);

}  // namespace bios

}  // namespace textwin
