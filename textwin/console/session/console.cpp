// The console back end: taking the console over, drawing, reading key
// events, the clock, and giving the console back. The ending handler runs on
// a thread of its own, which Windows starts for Ctrl-C, Ctrl-Break and the
// window's closing: the console is given back under the lock that every
// present holds, so that it never meets a half-written frame, and once only.
#include "textwin/console/session/console.h"

#include <windows.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "textwin/console/input/console_keys.h"
#include "textwin/console/output/console_cells.h"
#include "textwin/platform/canvas_view.h"
#include "textwin/platform/named_keys.h"
#include "textwin/platform/pc_clock.h"

namespace textwin::console {

namespace {

// Key events read at a time.
constexpr DWORD kEventBatch = 64;
// 100-nanosecond units of a FILETIME in a microsecond.
constexpr std::uint64_t kFileTimePerMicrosecond = 10;

// The input mode while the program runs: key events one by one, without
// echo, with resize events; Ctrl-C stays the console's, which calls the
// ending handler; the mouse and virtual-terminal input off, so that keys
// come as key events (Windows Terminal would send escape sequences) and a
// click is no key.
DWORD running_input_mode(DWORD found) {
  const DWORD off =
      ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;
  return (found & ~off) | ENABLE_WINDOW_INPUT | ENABLE_PROCESSED_INPUT;
}

std::int64_t us_since_local_midnight() {
  FILETIME now{};
  FILETIME local{};
  ::GetSystemTimeAsFileTime(&now);
  ::FileTimeToLocalFileTime(&now, &local);
  const std::uint64_t units = (static_cast<std::uint64_t>(local.dwHighDateTime) << 32) | local.dwLowDateTime;
  // A FILETIME counts from a midnight (1 January 1601).
  return static_cast<std::int64_t>((units / kFileTimePerMicrosecond) %
                                   static_cast<std::uint64_t>(platform::kMicrosecondsPerDay));
}

KeyEvent key_event(const KEY_EVENT_RECORD& record) {
  return {record.bKeyDown != FALSE, record.wVirtualKeyCode, record.wVirtualScanCode,
          static_cast<char16_t>(record.uChar.UnicodeChar), record.dwControlKeyState};
}

}  // namespace

struct Console::State {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE found_screen = INVALID_HANDLE_VALUE;  // the buffer shown at start
  HANDLE screen = INVALID_HANDLE_VALUE;        // the program's own
  DWORD found_input_mode = 0;
  std::mutex lock;  // held by every present and by the giving back
  bool given_back = false;

  platform::CanvasView view;
  ConsoleScreen shown;  // what the window holds now (empty: nothing known)
  ConsoleCursor cursor_shown{0, false};
  COORD cursor_place_shown{-1, -1};
  SMALL_RECT window{};
  std::deque<std::uint16_t> keys;
  CapsLock caps{false};

  void give_back();
  void measure();
  void draw(const ConsoleScreen& now, COORD cursor_place, ConsoleCursor cursor);
  void present(Console& console);
  bool read_events(Console& console, bool wait);
};

namespace {

// The one Console, for the ending handler and the crash filter.
Console::State* taken_over = nullptr;

// Ends the process as Windows' own handler does, with the code of a program
// ended by Ctrl-C, which Wine's would not give.
BOOL WINAPI on_ending(DWORD event) {
  static_cast<void>(event);
  if (taken_over != nullptr) {
    taken_over->give_back();
  }
  ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

// A crash on the main thread may hold the lock: the console is given back
// without it.
LONG WINAPI on_crash(EXCEPTION_POINTERS* exception) {
  static_cast<void>(exception);
  if (taken_over != nullptr && !taken_over->given_back) {
    ::SetConsoleActiveScreenBuffer(taken_over->found_screen);
    ::SetConsoleMode(taken_over->input, taken_over->found_input_mode);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void Console::State::give_back() {
  const std::lock_guard<std::mutex> held(lock);
  if (given_back) {
    return;
  }
  given_back = true;
  ::SetConsoleActiveScreenBuffer(found_screen);
  ::SetConsoleMode(input, found_input_mode);
}

// The window's place in the buffer and its size; the buffer is kept to the
// window's size, so that it has no scroll bars to move the view away.
void Console::State::measure() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!::GetConsoleScreenBufferInfo(screen, &info)) {
    return;
  }
  window = info.srWindow;
  const COORD size{static_cast<SHORT>(window.Right - window.Left + 1),
                   static_cast<SHORT>(window.Bottom - window.Top + 1)};
  if (info.dwSize.X != size.X || info.dwSize.Y != size.Y) {
    if (::SetConsoleScreenBufferSize(screen, size)) {
      window = SMALL_RECT{0, 0, static_cast<SHORT>(size.X - 1), static_cast<SHORT>(size.Y - 1)};
    }
  }
}

void Console::State::draw(const ConsoleScreen& now, COORD cursor_place, ConsoleCursor cursor) {
  std::vector<CHAR_INFO> run;
  for (const ChangedRun& changed : changed_runs(shown, now)) {
    run.clear();
    for (int col = changed.first; col <= changed.last; ++col) {
      CHAR_INFO cell{};
      cell.Char.UnicodeChar = static_cast<WCHAR>(now.at(changed.row, col).ch);
      cell.Attributes = now.at(changed.row, col).attributes;
      run.push_back(cell);
    }
    SMALL_RECT place{
        static_cast<SHORT>(window.Left + changed.first), static_cast<SHORT>(window.Top + changed.row),
        static_cast<SHORT>(window.Left + changed.last), static_cast<SHORT>(window.Top + changed.row)};
    ::WriteConsoleOutputW(screen, run.data(), COORD{static_cast<SHORT>(run.size()), 1}, COORD{0, 0}, &place);
  }
  shown = now;
  if (!(cursor == cursor_shown)) {
    const CONSOLE_CURSOR_INFO info{cursor.size, cursor.visible ? TRUE : FALSE};
    ::SetConsoleCursorInfo(screen, &info);
    cursor_shown = cursor;
  }
  const COORD place{static_cast<SHORT>(window.Left + cursor_place.X),
                    static_cast<SHORT>(window.Top + cursor_place.Y)};
  if (cursor.visible && (place.X != cursor_place_shown.X || place.Y != cursor_place_shown.Y)) {
    ::SetConsoleCursorPosition(screen, place);
    cursor_place_shown = place;
  }
}

void Console::State::present(Console& console) {
  const std::lock_guard<std::mutex> held(lock);
  if (given_back) {
    return;
  }
  measure();
  const int rows = window.Bottom - window.Top + 1;
  const int cols = window.Right - window.Left + 1;
  view.resize(rows, cols);
  if (view.too_small()) {
    draw(notice_screen(rows, cols, platform::size_notice(rows, cols)), COORD{0, 0}, ConsoleCursor{25, false});
    return;
  }
  const platform::Frame frame = view.frame(console.cells, console.cursor);
  const COORD cursor_place{static_cast<SHORT>(frame.col + frame.cursor_col),
                           static_cast<SHORT>(frame.row + frame.cursor_row)};
  draw(console_screen(frame), cursor_place, console_cursor(frame.cursor));
}

// Reads the events there are (waiting for the first one when `wait`): keys
// into the queue, a resize drawn at once. False when the console cannot be
// read any more.
bool Console::State::read_events(Console& console, bool wait) {
  DWORD pending = 0;
  if (!wait && (!::GetNumberOfConsoleInputEvents(input, &pending) || pending == 0)) {
    return true;
  }
  INPUT_RECORD records[kEventBatch];
  DWORD count = 0;
  if (!::ReadConsoleInputW(input, records, kEventBatch, &count)) {
    return false;
  }
  bool resized = false;
  for (DWORD i = 0; i < count; ++i) {
    if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) {
      resized = true;
    }
    if (records[i].EventType != KEY_EVENT) {
      continue;
    }
    const KeyEvent event = key_event(records[i].Event.KeyEvent);
    caps.note(event, console.keyboard_flags);
    const auto code = pc_key(event);
    // On the notice the screen cannot be seen: only the keys that end the
    // form (Esc, and F10, which saves what was seen) get through.
    if (!code || (view.too_small() && *code != kKeyEsc && *code != kKeyF10)) {
      continue;
    }
    for (WORD n = 0; n < std::max<WORD>(records[i].Event.KeyEvent.wRepeatCount, 1); ++n) {
      keys.push_back(caps.taken_off(*code, event));
    }
  }
  if (resized) {
    present(console);
  }
  return true;
}

std::unique_ptr<Console> Console::open(std::string& why) {
  auto state = std::make_unique<State>();
  state->input = ::GetStdHandle(STD_INPUT_HANDLE);
  state->found_screen = ::GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD output_mode = 0;
  if (!::GetConsoleMode(state->input, &state->found_input_mode)) {
    why = "standard input is not a console";
    return nullptr;
  }
  if (!::GetConsoleMode(state->found_screen, &output_mode)) {
    why = "standard output is not a console";
    return nullptr;
  }
  state->screen =
      ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (state->screen == INVALID_HANDLE_VALUE) {
    why = "the console gives no screen buffer of the program's own";
    return nullptr;
  }
  if (!::SetConsoleMode(state->input, running_input_mode(state->found_input_mode)) ||
      !::SetConsoleActiveScreenBuffer(state->screen)) {
    ::SetConsoleMode(state->input, state->found_input_mode);
    ::CloseHandle(state->screen);
    why = "the console cannot be switched to the program's screen";
    return nullptr;
  }
  state->caps = CapsLock((::GetKeyState(VK_CAPITAL) & 1) != 0);
  taken_over = state.get();
  ::SetConsoleCtrlHandler(on_ending, TRUE);
  ::SetUnhandledExceptionFilter(on_crash);
  auto console = std::unique_ptr<Console>(new Console(std::move(state)));
  if ((::GetKeyState(VK_CAPITAL) & 1) != 0) {
    console->keyboard_flags |= platform::kCapsLockFlag;
  }
  return console;
}

Console::Console(std::unique_ptr<State> state) : state_(std::move(state)) {}

Console::~Console() {
  present();
  state_->give_back();
  ::SetConsoleCtrlHandler(on_ending, FALSE);
  taken_over = nullptr;
  ::CloseHandle(state_->screen);
}

void Console::present() { state_->present(*this); }

std::uint32_t Console::ticks() { return platform::ticks_at(us_since_local_midnight()); }

void Console::wait_for_tick() {
  present();
  const std::uint32_t start = ticks();
  while (ticks() == start) {
    const std::int64_t us = platform::us_to_next_tick(us_since_local_midnight());
    const auto ms = static_cast<DWORD>((us + 999) / 1000);
    if (::WaitForSingleObject(state_->input, ms) == WAIT_OBJECT_0 && !state_->read_events(*this, false)) {
      ::Sleep(ms);
    }
  }
}

void Console::stdout_char(char ch) {
  if (ch == '\a') {
    DWORD written = 0;
    ::WriteConsoleW(state_->screen, L"\a", 1, &written, nullptr);
  }
}

void Console::set_active_area(const platform::Area& area) { state_->view.set_active_area(area); }

// A console that cannot be read any more is gone: the program ends as
// after the window's closing.
std::uint16_t Console::next_key() {
  while (state_->keys.empty()) {
    present();
    if (!state_->read_events(*this, true)) {
      state_->give_back();
      ::ExitProcess(STATUS_CONTROL_C_EXIT);
    }
  }
  const std::uint16_t key = state_->keys.front();
  state_->keys.pop_front();
  return key;
}

}  // namespace textwin::console
