// Lines of a file as a DOS text-mode read hands them over: CR LF arrives as
// the one line feed, every other byte (a lone CR, Ctrl-Z, NUL, 0x80-0xFF) as
// it stands. A read stops after a line feed or at its length limit; the rest
// of a longer line is what the next read gets.
#pragma once

#include <cstddef>

namespace skimcfg {

class TextLineReader {
 public:
  explicit TextLineReader(int fd) : fd_(fd) {}

  // Reads at most `max` characters into dest, the line feed that ends the
  // line included, and puts a zero after them (dest holds max + 1 bytes).
  // Returns how many were read: 0 only at the end of the file. A read error
  // counts as the end of the file, and error() then says so.
  std::size_t read_line(char* dest, std::size_t max);
  // errno of the read that failed; 0 while none has.
  int error() const { return error_; }

 private:
  int next_byte();  // -1 at the end
  int peek_byte();
  bool fill();

  int fd_;
  unsigned char buffer_[512] = {};
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace skimcfg
