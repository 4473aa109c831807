// termdemo: drives the terminal platform by hand or from end-to-end tests.
//
//   termdemo keys          every key typed: its code and name; Esc twice ends
//   termdemo caps          the same with Caps Lock set in the keyboard flags
//   termdemo glyphs [P]    all 256 glyphs in all 256 attributes, 64 pages
//                          from page P (0-63); any key: next page, Esc ends
//   termdemo cursor        keys 1 small, 2 large, 3 hidden cursor; q ends
//   termdemo delay N       waits N ticks as delay_ does, then a key ends
//   termdemo bell          rings the bell, then a key ends
//   termdemo runs [SEED]   screens of runs and blanks (run_frames.h), the
//                          next at each key; Esc ends
//   termdemo crash abort|segv   a key, then the program dies of that signal
//
// Exit status 0, 1 for a bad command line, 2 when there is no usable terminal.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "tests/run_frames.h"
#include "textwin/platform/key_text.h"
#include "textwin/terminal/input/key_decoder.h"
#include "textwin/terminal/session/terminal.h"

namespace {

using textwin::platform::kScreenCols;
using textwin::platform::kScreenRows;
using textwin::platform::Platform;

constexpr std::uint16_t kEsc = 0x011B;
constexpr std::uint8_t kText = 0x07;
constexpr std::uint8_t kTitle = 0x1F;

void put(Platform& screen, int row, int col, std::uint8_t attr, const std::string& text) {
  for (const char c : text) {
    if (col >= kScreenCols) {
      return;
    }
    screen.cells[static_cast<std::size_t>(row * kScreenCols + col++)] =
        static_cast<std::uint16_t>(attr << 8 | static_cast<std::uint8_t>(c));
  }
}

// UTF-8 text (a key's name, "'é'") as the code page 437 bytes that the
// cells hold; '?' for a character the code page lacks.
std::string cp437_text(std::string_view utf8) {
  namespace keys = textwin::platform::keys;
  std::string out;
  while (!utf8.empty()) {
    const keys::Utf8Char ch = keys::decode_utf8(utf8);
    const std::size_t taken = ch.length > 0 ? ch.length : utf8.size();
    const auto byte = ch.ch ? keys::cp437_from_unicode(*ch.ch) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
    utf8.remove_prefix(taken);
  }
  return out;
}

void clear_row(Platform& screen, int row) { put(screen, row, 0, kText, std::string(kScreenCols, ' ')); }

void clear(Platform& screen) {
  for (int row = 0; row < kScreenRows; ++row) {
    clear_row(screen, row);
  }
}

void set_cursor(Platform& screen, int row, int col, std::uint8_t start, std::uint8_t end) {
  screen.cursor = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), start, end};
}

std::string hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// Row 0 title, row 2 "last: 0xCODE NAME", row 3 "count: N", rows 5-24 the
// keys before, newest first.
int show_keys(Platform& screen, bool caps_lock) {
  if (caps_lock) {
    screen.keyboard_flags |= textwin::platform::kCapsLockFlag;
  }
  clear(screen);
  put(screen, 0, 0, kTitle,
      caps_lock ? "termdemo caps: Caps Lock on; Esc twice ends" : "termdemo keys: Esc twice ends");
  put(screen, 3, 0, kText, "count: 0");
  set_cursor(screen, 2, 0, 6, 7);
  std::deque<std::string> history;
  std::uint16_t previous = 0;
  for (int count = 1;; ++count) {
    const std::uint16_t key = screen.read_key();
    const std::string line = hex(key, 4) + " " + cp437_text(textwin::platform::key_name(key));
    clear_row(screen, 2);
    put(screen, 2, 0, kText, "last: " + line);
    clear_row(screen, 3);
    put(screen, 3, 0, kText, "count: " + std::to_string(count));
    history.push_front(line);
    if (history.size() > 20) {
      history.pop_back();
    }
    for (int i = 0; i < static_cast<int>(history.size()); ++i) {
      clear_row(screen, 5 + i);
      put(screen, 5 + i, 0, kText, history[static_cast<std::size_t>(i)]);
    }
    if (key == kEsc && previous == kEsc) {
      return 0;
    }
    previous = key;
  }
}

// Page p shows attributes 4p to 4p+3, one 16 x 16 block each: attribute
// 4p+k at columns 20k+2 to 20k+17, glyph g at row 2 + g / 16, column
// 20k + 2 + g % 16; row 0 a title, row 1 each block's "attr 0xAA" at its
// first column; every other cell a blank in 0x07.
void draw_glyph_page(Platform& screen, int page) {
  clear(screen);
  put(screen, 0, 0, kText,
      "glyphs page " + std::to_string(page) + "/64: attributes " + hex(static_cast<unsigned>(page * 4), 2) +
          "-" + hex(static_cast<unsigned>(page * 4 + 3), 2) + "; a key: next page, Esc ends");
  for (int k = 0; k < 4; ++k) {
    const auto attr = static_cast<std::uint8_t>(page * 4 + k);
    put(screen, 1, 20 * k + 2, kText, "attr " + hex(attr, 2));
    for (int g = 0; g < 256; ++g) {
      screen.cells[static_cast<std::size_t>((2 + g / 16) * kScreenCols + 20 * k + 2 + g % 16)] =
          static_cast<std::uint16_t>(attr << 8 | g);
    }
  }
  set_cursor(screen, 0, 0, 0x30, 0);
}

int show_glyphs(Platform& screen, int first_page) {
  for (int page = first_page; page < 64; ++page) {
    draw_glyph_page(screen, page);
    if (screen.read_key() == kEsc) {
      break;
    }
  }
  return 0;
}

// The cursor at row 12, column 40; row 0 names its shape.
int show_cursor(Platform& screen) {
  clear(screen);
  put(screen, 0, 0, kTitle, "termdemo cursor: 1 small, 2 large, 3 hidden, q ends");
  std::string shape = "small";
  set_cursor(screen, 12, 40, 6, 7);
  for (;;) {
    clear_row(screen, 2);
    put(screen, 2, 0, kText, "cursor: " + shape);
    const auto ch = static_cast<char>(screen.read_key() & 0xFF);
    if (ch == '1') {
      shape = "small";
      set_cursor(screen, 12, 40, 6, 7);
    } else if (ch == '2') {
      shape = "large";
      set_cursor(screen, 12, 40, 1, 7);
    } else if (ch == '3') {
      shape = "hidden";
      set_cursor(screen, 12, 40, 0x30, 0);
    } else if (ch == 'q') {
      return 0;
    }
  }
}

long elapsed_ms(const timespec& since) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - since.tv_sec) * 1000 + (now.tv_nsec - since.tv_nsec) / 1'000'000;
}

// Row 0 "delay N ticks", then row 1 "done: N ticks in M ms; a key ends".
int show_delay(Platform& screen, int ticks) {
  clear(screen);
  put(screen, 0, 0, kText, "delay " + std::to_string(ticks) + " ticks");
  set_cursor(screen, 1, 0, 6, 7);
  timespec start_time{};
  clock_gettime(CLOCK_MONOTONIC, &start_time);
  const std::uint32_t start = screen.ticks();
  std::uint32_t waited = 0;
  while (waited < static_cast<std::uint32_t>(ticks)) {
    screen.wait_for_tick();
    waited = (screen.ticks() + textwin::platform::kTicksPerDay - start) % textwin::platform::kTicksPerDay;
  }
  put(screen, 1, 0, kText,
      "done: " + std::to_string(waited) + " ticks in " + std::to_string(elapsed_ms(start_time)) +
          " ms; a key ends");
  screen.read_key();
  return 0;
}

int show_bell(Platform& screen) {
  clear(screen);
  put(screen, 0, 0, kText, "bell rung; a key ends");
  screen.stdout_char('\a');
  screen.read_key();
  return 0;
}

// Screen n of the seed at the n-th key, the cursor hidden.
int show_runs(Platform& screen, unsigned seed) {
  set_cursor(screen, 0, 0, 0x30, 0);
  for (int n = 0;; ++n) {
    screen.cells = textwin::platform::test::frame(seed, n);
    if (screen.read_key() == kEsc) {
      return 0;
    }
  }
}

int crash(Platform& screen, const std::string& how) {
  clear(screen);
  put(screen, 0, 0, kText, "crash " + how + ": a key ends the program by that signal");
  screen.read_key();
  if (how == "segv") {
    std::raise(SIGSEGV);
  }
  std::abort();
}

int usage() {
  std::cerr
      << "usage: termdemo keys | caps | glyphs [page] | cursor | delay TICKS | bell | runs [SEED] | crash "
         "abort|segv\n";
  return 1;
}

int run(Platform& screen, const std::string& mode, const char* arg) {
  if (mode == "keys") {
    return show_keys(screen, false);
  }
  if (mode == "caps") {
    return show_keys(screen, true);
  }
  if (mode == "glyphs") {
    return show_glyphs(screen, arg != nullptr ? std::atoi(arg) % 64 : 0);
  }
  if (mode == "cursor") {
    return show_cursor(screen);
  }
  if (mode == "delay") {
    return show_delay(screen, arg != nullptr ? std::atoi(arg) : 18);
  }
  if (mode == "bell") {
    return show_bell(screen);
  }
  if (mode == "runs") {
    return show_runs(screen, arg != nullptr ? static_cast<unsigned>(std::atoi(arg)) : 1);
  }
  return crash(screen, arg != nullptr ? arg : "abort");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != "keys" && mode != "caps" && mode != "glyphs" && mode != "cursor" && mode != "delay" &&
      mode != "bell" && mode != "runs" && mode != "crash") {
    return usage();
  }
  std::string why;
  auto terminal = textwin::platform::Terminal::open(why);
  if (!terminal) {
    std::cerr << "termdemo: " << why << "\n";
    return 2;
  }
  textwin::platform::install(*terminal);
  const int status = run(*terminal, mode, argc > 2 ? argv[2] : nullptr);
  const std::string assumption = terminal->assumption();
  terminal.reset();
  if (!assumption.empty()) {
    std::cerr << "termdemo: " << assumption << "\n";
  }
  return status;
}
