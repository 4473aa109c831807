// The terminal console's output: each line goes out in one write with the colour and
// clear sequences that wait before it, code page 437 turned into UTF-8 or
// ASCII stand-ins on the way; the choice of codes and UTF-8 from the
// environment at start.
#include "dropfix/terminal_console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "dosfiles/cp437.h"
#include "dosfiles/environment.h"
#include "dropfix/break_key.h"
#include "dropfix/dos_error.h"

namespace dropfix {
namespace {

// Code page 437 as the terminal can show it: ASCII as it is, the upper half
// as UTF-8 or, without UTF-8, as the screen's narrow stand-ins ('-' for the
// line 0xC4), since a UTF-8 terminal would drop the raw byte.
void AppendText(std::string& line, std::string_view text, bool utf8) {
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x80) {
      line += c;
    } else if (utf8) {
      line += dosfiles::cp437_to_utf8(byte);
    } else {
      line += dosfiles::cp437_to_narrow(byte).ascii;
    }
  }
}

}  // namespace

TerminalConsole::TerminalConsole(int fd, std::optional<TerminalCodes> codes, bool utf8)
    : fd_(fd), codes_(std::move(codes)), utf8_(utf8) {}

// On eight colours the intensity is bold, and only a reset takes bold away;
// a reset takes the background too, so it is sent only when bold must go.
void TerminalConsole::SetTextColor(int color) {
  if (!codes_) {
    return;
  }
  const bool bright = (color & 8) != 0;
  if (!codes_->bold.empty() && bold_ != bright) {
    pending_ += bright ? codes_->bold : codes_->reset;
    bold_ = bright;
  }
  pending_ += codes_->color[static_cast<std::size_t>(color & 15)];
}

void TerminalConsole::ClearScreen() {
  if (codes_) {
    pending_ += codes_->clear;
  }
}

bool TerminalConsole::WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

Stop TerminalConsole::WriteLine(Step step, std::string_view text) {
  std::string line = std::move(pending_);
  pending_.clear();
  AppendText(line, text, utf8_);
  line += '\n';
  if (!WriteAll(line)) {
    return Ending::Halted(kShortWrite, step);
  }
  return PollBreak();
}

Stop TerminalConsole::PollBreak() {
  if (!BreakPending()) {
    return std::nullopt;
  }
  WriteAll("^C\n");
  return Ending::Break();
}

void TerminalConsole::Finish() {
  if (codes_) {
    pending_ += codes_->reset;
  }
  if (!pending_.empty()) {
    WriteAll(pending_);
    pending_.clear();
  }
}

std::string_view TerminalConsole::Assumption() const {
  return codes_ ? std::string_view(codes_->assumption) : std::string_view();
}

bool WantsColor(bool is_terminal, const char* term, const char* no_color) {
  return is_terminal && !dosfiles::no_color_asked(no_color) && term != nullptr && *term != '\0' &&
         std::strcmp(term, "dumb") != 0;
}

std::unique_ptr<Console> OpenStandardConsole() {
  const bool utf8 =
      dosfiles::locale_is_utf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
  const char* term = std::getenv("TERM");
  std::optional<TerminalCodes> codes;
  if (WantsColor(::isatty(STDOUT_FILENO) == 1, term, std::getenv("NO_COLOR"))) {
    codes = LoadTerminalCodes(STDOUT_FILENO, term);
  }
  return std::make_unique<TerminalConsole>(STDOUT_FILENO, std::move(codes), utf8);
}

}  // namespace dropfix
