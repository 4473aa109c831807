// Candidate moves, the shortest one taken. A capability the terminal lacks
// gives an empty string, which is never a way to move.
#include "textwin/terminal/output/cursor_moves.h"

#include <utility>

namespace textwin::platform {

namespace {

// The shortest of the candidates offered; a capability the terminal lacks
// gives an empty candidate, which is never a way to move.
class Shortest {
 public:
  void offer(std::string candidate) {
    if (!candidate.empty() && (!found_ || candidate.size() < best_.size())) {
      best_ = std::move(candidate);
      found_ = true;
    }
  }
  std::string take() { return std::move(best_); }

 private:
  std::string best_;
  bool found_ = false;
};

// A move made of two: nothing when the second is missing.
std::string then(const std::string& first, const std::string& second) {
  return second.empty() ? std::string() : first + second;
}

// Back steps pay only over a few cells.
constexpr int kMaxBackSteps = 4;

// Moves along the cursor's own row, from column `from`; prefix goes first
// (a carriage return from the margin).
void along_row(const OutputCaps& caps, const std::string& prefix, int from, int col,
               const std::string& rewrite, Shortest& moves) {
  if (col == from) {
    moves.offer(prefix);  // empty unless from the margin
  }
  if (col > from) {
    if (!rewrite.empty()) {
      moves.offer(prefix + rewrite);
    }
    if (caps.cuf) {
      moves.offer(then(prefix, caps.cuf(col - from)));
    }
  }
  if (col < from && !caps.cub1.empty() && from - col <= kMaxBackSteps) {
    std::string back = prefix;
    for (int i = col; i < from; ++i) {
      back += caps.cub1;
    }
    moves.offer(std::move(back));
  }
  if (col == 0) {
    moves.offer(caps.cr);
  }
  if (caps.hpa) {
    moves.offer(caps.hpa(col));
  }
}

// To the next row. A line feed moves straight down (output processing is
// off, and the encoder never moves below the last row this way), keeping
// the column unless one is set after it.
void down_a_row(const OutputCaps& caps, const TerminalCursor& from, int col, Shortest& moves) {
  if (caps.cud1.empty()) {
    return;
  }
  if (!caps.cr.empty()) {
    const std::string down = caps.cr + caps.cud1;
    if (col == 0) {
      moves.offer(down);
    }
    if (col > 0 && caps.cuf) {
      moves.offer(then(down, caps.cuf(col)));
    }
    if (col > 0 && caps.hpa) {
      moves.offer(then(down, caps.hpa(col)));
    }
  }
  if (!from.at_margin) {
    if (col == from.col) {
      moves.offer(caps.cud1);
    }
    if (caps.hpa) {
      moves.offer(then(caps.cud1, caps.hpa(col)));
    }
  }
}

}  // namespace

std::string shortest_move(const OutputCaps& caps, const TerminalCursor& from, int row, int col,
                          const std::string& rewrite) {
  if (from.known && !from.at_margin && from.row == row && from.col == col) {
    return {};
  }
  Shortest moves;
  if (caps.cup) {
    moves.offer(caps.cup(row, col));
  }
  if (row == 0 && col == 0) {
    moves.offer(caps.home);
  }
  // From the margin only a carriage return is sure to land in column 0.
  if (from.known && (!from.at_margin || !caps.cr.empty())) {
    if (row == from.row) {
      along_row(caps, from.at_margin ? caps.cr : "", from.at_margin ? 0 : from.col, col, rewrite, moves);
    }
    if (row == from.row + 1) {
      down_a_row(caps, from, col, moves);
    }
  }
  return moves.take();
}

}  // namespace textwin::platform
