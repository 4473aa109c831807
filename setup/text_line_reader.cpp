// The text-mode translation happens below the line limit: a CR LF is one
// character when it is counted, so it never splits across two reads.
#include "setup/text_line_reader.h"

#include <cerrno>

#include "dosfiles/file_io.h"

namespace skimcfg {

std::size_t TextLineReader::read_line(char* dest, std::size_t max) {
  std::size_t count = 0;
  while (count < max) {
    int c = next_byte();
    if (c < 0) {
      break;
    }
    if (c == '\r' && peek_byte() == '\n') {
      c = next_byte();
    }
    dest[count++] = static_cast<char>(c);
    if (c == '\n') {
      break;
    }
  }
  dest[count] = '\0';
  return count;
}

int TextLineReader::next_byte() {
  const int c = peek_byte();
  if (c >= 0) {
    ++pos_;
  }
  return c;
}

int TextLineReader::peek_byte() {
  if (pos_ == len_ && !fill()) {
    return -1;
  }
  return buffer_[pos_];
}

bool TextLineReader::fill() {
  while (!ended_) {
    const std::int64_t got = dosfiles::read_some(fd_, buffer_, sizeof buffer_);
    if (got > 0) {
      pos_ = 0;
      len_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0) {
      error_ = errno;
    }
    ended_ = true;
  }
  return false;
}

}  // namespace skimcfg
