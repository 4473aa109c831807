// The Windows console's output: a line's characters from code page 437 to
// UTF-16 (dosfiles/cp437.h, the table the terminal's glyphs come from), then
// WriteConsoleW on a console, or the output code page's bytes through
// WriteFile elsewhere.
#include "dropfix/windows_console.h"

#include <windows.h>

#include <cstdlib>

#include "dosfiles/cp437.h"
#include "dosfiles/environment.h"
#include "dropfix/break_key.h"
#include "dropfix/dos_error.h"

namespace dropfix {

namespace {

std::wstring Wide(std::string_view text) {
  std::wstring line;
  for (const char c : text) {
    line += static_cast<wchar_t>(dosfiles::cp437_to_unicode(static_cast<std::uint8_t>(c)));
  }
  return line;
}

// Plain text in a code page; a character it lacks becomes its stand-in.
std::string Encoded(std::wstring_view text, UINT code_page) {
  const int length = static_cast<int>(text.size());
  const int size = ::WideCharToMultiByte(code_page, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(code_page, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

// The attribute of the cell under the cursor, blink cleared, as the PC's
// console takes it at start; the console's current one where it cannot be
// read.
WORD AttributeUnderCursor(HANDLE output, const CONSOLE_SCREEN_BUFFER_INFO& info) {
  WORD attribute = info.wAttributes;
  DWORD read = 0;
  if (!::ReadConsoleOutputAttribute(output, &attribute, 1, info.dwCursorPosition, &read) || read != 1) {
    attribute = info.wAttributes;
  }
  return static_cast<WORD>(attribute & 0x7F);
}

}  // namespace

WindowsConsole::WindowsConsole(HANDLE output, bool colours) : output_(output) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  DWORD mode = 0;
  is_console_ = ::GetConsoleMode(output_, &mode) && ::GetConsoleScreenBufferInfo(output_, &info);
  if (is_console_) {
    found_attribute_ = info.wAttributes;
    attribute_ = AttributeUnderCursor(output_, info);
    colours_ = colours;
  }
  code_page_ = ::GetConsoleOutputCP() != 0 ? ::GetConsoleOutputCP() : ::GetOEMCP();
}

void WindowsConsole::SetTextColor(int color) {
  attribute_ = static_cast<WORD>((attribute_ & 0x70) | (color & 0x0F));
  attribute_pending_ = true;
}

void WindowsConsole::ClearScreen() { clear_pending_ = true; }

void WindowsConsole::ApplyPending() {
  if (!is_console_ || !colours_) {
    return;
  }
  if (attribute_pending_) {
    ::SetConsoleTextAttribute(output_, attribute_);
    attribute_pending_ = false;
  }
  if (clear_pending_) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(output_, &info)) {
      const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
      DWORD done = 0;
      ::FillConsoleOutputCharacterW(output_, L' ', cells, COORD{0, 0}, &done);
      ::FillConsoleOutputAttribute(output_, attribute_, cells, COORD{0, 0}, &done);
      ::SetConsoleCursorPosition(output_, COORD{0, 0});
    }
    clear_pending_ = false;
  }
}

bool WindowsConsole::Write(std::wstring_view text) {
  DWORD written = 0;
  if (is_console_) {
    while (!text.empty()) {
      if (!::WriteConsoleW(output_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
          written == 0) {
        return false;
      }
      text.remove_prefix(written);
    }
    return true;
  }
  const std::string bytes = Encoded(text, code_page_);
  std::string_view rest(bytes);
  while (!rest.empty()) {
    if (!::WriteFile(output_, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) ||
        written == 0) {
      return false;
    }
    rest.remove_prefix(written);
  }
  return true;
}

Stop WindowsConsole::WriteLine(Step step, std::string_view text) {
  ApplyPending();
  if (!Write(Wide(text) + L"\r\n")) {
    return Ending::Halted(kShortWrite, step);
  }
  return PollBreak();
}

Stop WindowsConsole::PollBreak() {
  if (!BreakPending()) {
    return std::nullopt;
  }
  Write(L"^C\r\n");
  return Ending::Break();
}

void WindowsConsole::Finish() {
  if (is_console_ && colours_) {
    ::SetConsoleTextAttribute(output_, found_attribute_);
  }
}

std::unique_ptr<Console> OpenStandardConsole() {
  const bool colours = !dosfiles::no_color_asked(std::getenv("NO_COLOR"));
  return std::make_unique<WindowsConsole>(::GetStdHandle(STD_OUTPUT_HANDLE), colours);
}

}  // namespace dropfix
