// Strings into the window: wputs and wprintf share one loop over the bytes
// of a text, which moves the window's cursor in its record (escape commands
// move the same cursor) and the screen's cursor once, at the end.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <optional>

#include "textwin/output.h"
#include "textwin/window/escape_commands.h"
#include "textwin/window/interior.h"
#include "textwin/window/status.h"
#include "textwin/window/text_cursor.h"
#include "textwin/window/text_reader.h"

namespace textwin {

namespace {

// wprintf's buffer: 255 characters and the NUL.
constexpr std::size_t kPrintBuffer = 256;

void write_text(WindowRecord& window, TextReader text) {
  for (std::optional<int> ch = text.character(); ch; ch = text.character()) {
    if (*ch == kEscape) {
      const bool more = run_escape_command(window, text);
      wrap_and_scroll(window);
      if (!more) {
        break;
      }
      continue;
    }
    if (*ch == kBackspace) {
      show_text_cursor(window);
    }
    put_text_char(window, *ch);
  }
  show_text_cursor(window);
}

}  // namespace

std::int16_t wputs(const char* str) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  write_text(active_window(), TextReader(str, TextReader::kUnbounded));
  return report(WERR_NONE);
}

std::int16_t wprintf(const char* format, ...) {
  if (_winfo.total == 0) {
    return report(WERR_NOWINDOW);
  }
  char buffer[kPrintBuffer];
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  // Output that does not fit is cut: what vsnprintf kept, 255 characters.
  const std::size_t kept = length < 0 ? 0 : std::min(static_cast<std::size_t>(length), kPrintBuffer - 1);
  write_text(active_window(), TextReader(buffer, kept));
  return report(WERR_NONE);
}

}  // namespace textwin
