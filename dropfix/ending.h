// How one run of Dropfix ends. Procedures never leave the process: they hand
// an Ending back up to main, which writes the run-time error report when one
// is due and turns the Ending into the exit code.
#pragma once

#include <cstdint>
#include <optional>

#include "dropfix/steps.h"

namespace dropfix {

// A failed halting step: the DOS-style error code and where it happened.
struct Halt {
  std::uint8_t code = 0;
  Step step = Step::HelpLine;

  friend bool operator==(const Halt&, const Halt&) = default;
};

enum class EndKind : std::uint8_t {
  Chosen,    // every ending the program chooses itself: exit code 0
  NotSaved,  // the 2.0/g file could not be saved, nothing converted: exit code 1
  Halted,    // a halting step failed: the report, its code as exit code
  Break,     // Ctrl-C: "^C" written, exit code 255
};

struct Ending {
  EndKind kind = EndKind::Chosen;
  Halt halt{};  // meaningful for EndKind::Halted only

  static Ending Chosen() { return {}; }
  static Ending NotSaved() { return {EndKind::NotSaved, {}}; }
  static Ending Halted(Halt h) { return {EndKind::Halted, h}; }
  static Ending Halted(std::uint8_t code, Step step) { return {EndKind::Halted, {code, step}}; }
  static Ending Break() { return {EndKind::Break, {}}; }

  friend bool operator==(const Ending&, const Ending&) = default;
};

// Set when a step ends the run early; empty when the procedure goes on.
using Stop = std::optional<Ending>;

// The exit code of each way a run ends.
constexpr int ExitCode(const Ending& ending) {
  switch (ending.kind) {
    case EndKind::Chosen: return 0;
    case EndKind::NotSaved: return 1;
    case EndKind::Halted: return ending.halt.code;
    case EndKind::Break: return 255;
  }
  return 0;
}

}  // namespace dropfix
