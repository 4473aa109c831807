/*
 * A state machine takes one byte at a time, copying ordinary output and dropping palette
 * sequences; an ESC or ESC ] is held until the next byte shows whose it is.
 */
#include "tests/pty/linux_osc_filter.h"

#include <cctype>

namespace pty {

std::string LinuxOscFilter::filter(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    switch (state_) {
      case State::ground:
        if (c == '\x1b') {
          state_ = State::escape;
        } else {
          out += c;
        }
        break;
      case State::escape:
        if (c == ']') {
          state_ = State::osc;
        } else {
          out += '\x1b';
          // A second ESC may itself open a sequence, so only the first is released and the state
          // stays.
          if (c != '\x1b') {
            out += c;
            state_ = State::ground;
          }
        }
        break;
      case State::osc:
        if (c == 'R') {
          ++palette_changes_;
          state_ = State::ground;
        } else if (c == 'P') {
          digits_ = 0;
          state_ = State::palette;
        } else {
          out += "\x1b]";  // an ordinary OSC string: libvterm's
          out += c;
          state_ = State::ground;
        }
        break;
      case State::palette:
        // The seventh digit fails the < 7 test and goes on to the count below: in ESC ] P 1ff0000,
        // the last 0.
        if (std::isxdigit(static_cast<unsigned char>(c)) && ++digits_ < 7) {
          break;
        }
        if (digits_ == 7) {
          ++palette_changes_;
          state_ = State::ground;
        } else if (c == '\x1b') {  // the console gives up on a broken one and goes on
          state_ = State::escape;
        } else {
          // The digits already read are lost; only the byte that broke the sequence is output.
          out += c;
          state_ = State::ground;
        }
        break;
    }
  }
  return out;
}

}  // namespace pty
