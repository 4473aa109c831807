// Candidate moves, the shortest one taken. A capability the terminal lacks
// gives an empty string, which is never a way to move.
#include "textwin/platform/cursor_moves.h"

#include <vector>

namespace textwin::platform {

namespace {

// A move made of two: nothing when the second is missing.
std::string then(const std::string& first, const std::string& second) {
  return second.empty() ? std::string() : first + second;
}

// Back steps pay only over a few cells.
constexpr int kMaxBackSteps = 4;

// Moves along the cursor's own row, from column `from`; prefix goes first
// (a carriage return from the margin).
void along_row(const OutputCaps& caps, const std::string& prefix, int from, int col,
               const std::string& rewrite, std::vector<std::string>& candidates) {
  if (col == from) candidates.push_back(prefix);  // empty unless from the margin
  if (col > from) {
    candidates.push_back(then(prefix, caps.cuf ? caps.cuf(col - from) : std::string()));
    if (!rewrite.empty()) candidates.push_back(prefix + rewrite);
  }
  if (col < from && !caps.cub1.empty() && from - col <= kMaxBackSteps) {
    std::string back = prefix;
    for (int i = col; i < from; ++i) back += caps.cub1;
    candidates.push_back(back);
  }
  if (col == 0 && !caps.cr.empty()) candidates.push_back(caps.cr);
}

// To the next row. A line feed moves straight down (output processing is
// off, and the encoder never moves below the last row this way), keeping
// the column unless one is set after it.
void down_a_row(const OutputCaps& caps, const TerminalCursor& from, int col,
                std::vector<std::string>& candidates) {
  if (caps.cud1.empty()) return;
  const auto hpa = [&caps](int c) { return caps.hpa ? caps.hpa(c) : std::string(); };
  if (!caps.cr.empty()) {
    const std::string down = caps.cr + caps.cud1;
    candidates.push_back(col == 0 ? down : then(down, caps.cuf ? caps.cuf(col) : std::string()));
    if (col > 0) candidates.push_back(then(down, hpa(col)));
  }
  if (!from.at_margin) {
    if (col == from.col) candidates.push_back(caps.cud1);
    candidates.push_back(then(caps.cud1, hpa(col)));
  }
}

const std::string& shortest(const std::vector<std::string>& candidates) {
  const std::string* best = nullptr;
  for (const auto& c : candidates) {
    if (!c.empty() && (best == nullptr || c.size() < best->size())) best = &c;
  }
  static const std::string none;
  return best != nullptr ? *best : none;
}

}  // namespace

std::string shortest_move(const OutputCaps& caps, const TerminalCursor& from, int row, int col,
                          const std::string& rewrite) {
  if (from.known && !from.at_margin && from.row == row && from.col == col) return {};
  std::vector<std::string> candidates;
  candidates.push_back(caps.cup ? caps.cup(row, col) : std::string());
  if (row == 0 && col == 0 && !caps.home.empty()) candidates.push_back(caps.home);
  // From the margin only a carriage return is sure to land in column 0.
  if (from.known && (!from.at_margin || !caps.cr.empty())) {
    if (row == from.row) {
      along_row(caps, from.at_margin ? caps.cr : "", from.at_margin ? 0 : from.col, col, rewrite, candidates);
      candidates.push_back(caps.hpa ? caps.hpa(col) : std::string());
    }
    if (row == from.row + 1) down_a_row(caps, from, col, candidates);
  }
  return shortest(candidates);
}

}  // namespace textwin::platform
