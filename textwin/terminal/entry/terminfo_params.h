// terminfo strings with parameters (cup's "\E[%i%p1%d;%p2%dH", setaf's
// conditionals), filled in without the terminfo library: the string is read
// once into steps, which then cost a few appends per use where tparm parses
// the string each time. Read: literal bytes, %%, %i, %p1 to %p9, constants
// %{n} and %'c', the operators %+ %- %* %= %< %> %A %O %& %| %^ %! %~, the
// conditionals %? %t %e %;, and output by %c and by %d with an optional zero
// flag and width (%02d); %i counts once, as in tparm. Anything else
// (division, variables, %s, %x, other printf forms, a string that pops
// without any %p, which tparm takes for termcap's kind) is not taken, and
// the caller uses the terminfo library instead; where taken, the bytes are
// those that tiparm gives, down to its wrapping ints, its 0 from an empty
// stack and where a failed condition goes on. Pure: no I/O.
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
  enum class Op : std::uint8_t {
    text,
    increment,
    push_param,
    push_constant,
    binary,
    unary,
    nothing,
    then,
    otherwise,
    put_char,
    put_decimal
  };
  struct Step {
    Op op;
    int value = 0;      // the parameter (0-8), the constant, the operator, the step to go on from, the width
    bool zero = false;  // %0Nd
    std::string text;   // Op::text
  };
  static int binary(char op, int x, int y);
  static void put_decimal(const Step& step, int value, std::string& out);
  std::vector<Step> steps_;
};

}  // namespace textwin::platform
