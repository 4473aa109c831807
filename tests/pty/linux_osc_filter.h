// The Linux console's two palette sequences have no terminator: ESC ] R
// resets the palette, ESC ] P n rr gg bb (seven hex digits) sets entry n.
// libvterm would read either as the start of an OSC string and swallow all
// output up to the next BEL or ST (for curses at its end: the restore of
// the cursor), so on a Linux TERM they are taken out before it sees them,
// as the console itself consumes them. State carries across chunks.
#pragma once

#include <string>
#include <string_view>

namespace pty {

class LinuxOscFilter {
 public:
  // The bytes without the palette sequences; the start of a sequence still
  // undecided at the end of the chunk is held back for the next one.
  std::string filter(std::string_view bytes);
  int palette_changes() const { return palette_changes_; }  // resets and sets

 private:
  enum class State { ground, escape, osc, palette };
  State state_ = State::ground;
  int digits_ = 0;  // hex digits of ESC ] P read so far
  int palette_changes_ = 0;
};

}  // namespace pty
