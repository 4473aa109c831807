// Follows the control sequences of a program's output that libvterm does not
// keep track of: the kitty keyboard protocol's flag stack and query, xterm's
// modifyOtherKeys level and meta-sends-escape mode, bracketed paste and
// mouse reporting, and the Linux console's cursor shape. Pure: bytes in,
// state and the answers a terminal would send out.
//
// The scanner knows only ESC [ ... final (7-bit CSI: in UTF-8 the byte 0x9B
// is part of a character, as libvterm treats it too); ESC c (a full reset)
// clears the state. A sequence may be split anywhere across feeds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pty/pty_harness.h"

namespace pty {

class SequenceTracker {
 public:
  explicit SequenceTracker(bool answer_kitty_query) : answer_kitty_query_(answer_kitty_query) {}

  // Consumes bytes up to and including the first sequence that wants an
  // answer (whose bytes it appends to *reply), or all of them; returns how
  // many it consumed. Feeding the rest in further calls keeps the answers in
  // the order of the queries.
  std::size_t feed(std::string_view bytes, std::string* reply);

  // modify_other_keys, kitty_stack and linux_cursor; the DEC modes are
  // libvterm's and left at false here.
  const KeyboardModes& modes() const { return modes_; }

 private:
  enum class State { ground, escape, csi };
  // Returns true when the sequence produced an answer.
  bool finish_csi(char final_byte, std::string* reply);
  void on_kitty(std::string* reply);
  void reset_sequence();

  bool answer_kitty_query_;
  KeyboardModes modes_;
  State state_ = State::ground;
  char leader_ = 0;            // one of < = > ? right after CSI, else 0
  std::vector<long> params_;   // -1 where a parameter is missing
  bool intermediate_ = false;  // any 0x20-0x2F byte: none of ours has one
  bool saved_meta_ = false;    // mode 1036 as CSI ? 1036 s saved it
};

}  // namespace pty
