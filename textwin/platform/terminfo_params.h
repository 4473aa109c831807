// terminfo strings with parameters (cup's "\E[%i%p1%d;%p2%dH"), filled in
// without the terminfo library: the string is read once into steps, which
// then cost a few appends per use where tparm parses the string each time.
// Only the forms that moves, repeats and erases take are read: literal
// bytes, %%, %i, %p1 to %p9, constants %{n} and %'c', sums and differences
// (%+ %-), and output by %c and %d with an optional zero flag and width
// (%02d). Anything else (conditionals, other arithmetic, %s, termcap's
// strings without %p, a pop from an empty stack or a push onto a full one)
// is not taken, and the caller uses the terminfo library instead; where
// taken, the bytes are those that tiparm gives.
// Pure: no I/O.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textwin::platform {

class ParamString {
 public:
  // The steps of cap; none when cap uses anything beyond the forms above.
  static std::optional<ParamString> read(std::string_view cap);
  // The string with its first parameters p1 and p2 (the others 0).
  std::string format(int p1, int p2 = 0) const;

 private:
  enum class Op : std::uint8_t { text, increment, push_param, push_constant, add, subtract, put_char, put_decimal };
  struct Step {
    Op op;
    int value = 0;      // the parameter (0-8), the constant, or the width
    bool zero = false;  // %0Nd
    std::string text;   // Op::text
  };
  std::vector<Step> steps_;
};

}  // namespace textwin::platform
