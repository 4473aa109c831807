// Reading a parameterized string into steps, a stack machine as tparm's;
// the stack's depth is followed while reading, so that no step can pop
// from an empty stack.
#include "textwin/platform/terminfo_params.h"

#include <cctype>
#include <charconv>

namespace textwin::platform {

namespace {

constexpr int kParams = 9;
constexpr int kStack = 20;  // tparm's own depth

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A %d with an optional zero flag and width, from just after the '%': the
// step and the length read, or nothing.
std::optional<std::size_t> read_decimal(std::string_view at, bool& zero, int& width) {
  std::size_t i = 0;
  zero = i < at.size() && at[i] == '0';
  if (zero) ++i;
  width = 0;
  while (i < at.size() && digit(at[i]) && width < 100) width = width * 10 + (at[i++] - '0');
  if (i >= at.size() || at[i] != 'd' || width >= 100) return std::nullopt;
  return i + 1;
}

}  // namespace

std::optional<ParamString> ParamString::read(std::string_view cap) {
  ParamString string;
  auto& steps = string.steps_;
  int depth = 0;
  bool uses_params = false;
  bool outputs = false;
  const auto add = [&steps](Op op, int value = 0, bool zero = false) { steps.push_back(Step{op, value, zero, {}}); };
  const auto add_text = [&](char c) {
    if (steps.empty() || steps.back().op != Op::text) add(Op::text);
    steps.back().text += c;
  };
  const auto pop = [&depth](int n) { return (depth -= n) >= 0; };
  const auto push = [&depth]() { return ++depth <= kStack; };
  for (std::size_t i = 0; i < cap.size();) {
    if (cap[i] != '%') {
      add_text(cap[i++]);
      continue;
    }
    const std::string_view rest = cap.substr(i + 1);
    if (rest.empty()) return std::nullopt;
    const char op = rest[0];
    std::size_t length = 1;  // of what follows the '%'
    bool zero = false;
    int width = 0;
    if (op == '%') {
      add_text('%');
    } else if (op == 'i') {
      add(Op::increment);
    } else if (op == 'p' && rest.size() > 1 && rest[1] >= '1' && rest[1] <= '0' + kParams) {
      add(Op::push_param, rest[1] - '1');
      uses_params = true;
      if (!push()) return std::nullopt;
      length = 2;
    } else if (op == '{') {
      int value = 0;
      while (length < rest.size() && digit(rest[length]) && value < 1'000'000) {
        value = value * 10 + (rest[length++] - '0');
      }
      if (length == 1 || length >= rest.size() || rest[length] != '}') return std::nullopt;
      add(Op::push_constant, value);
      if (!push()) return std::nullopt;
      length += 1;
    } else if (op == '\'' && rest.size() > 2 && rest[2] == '\'') {
      add(Op::push_constant, static_cast<unsigned char>(rest[1]));
      if (!push()) return std::nullopt;
      length = 3;
    } else if (op == '+' || op == '-') {
      add(op == '+' ? Op::add : Op::subtract);
      if (!pop(2) || !push()) return std::nullopt;
    } else if (op == 'c') {
      add(Op::put_char);
      if (!pop(1)) return std::nullopt;
      outputs = true;
    } else if (const auto decimal = read_decimal(rest, zero, width)) {
      add(Op::put_decimal, width, zero);
      if (!pop(1)) return std::nullopt;
      outputs = true;
      length = *decimal;
    } else {
      return std::nullopt;
    }
    i += 1 + length;
  }
  // Output without %p is termcap's way, which tparm takes parameters for
  // in an order of its own.
  if (outputs && !uses_params) return std::nullopt;
  return string;
}

// tparm's stack holds ints: sums wrap as they do there.
std::string ParamString::format(int p1, int p2) const {
  int params[kParams] = {p1, p2};
  int stack[kStack];
  int depth = 0;
  std::string out;
  const auto pop = [&]() { return depth > 0 ? stack[--depth] : 0; };
  const auto push = [&](int v) {
    if (depth < kStack) stack[depth++] = v;
  };
  const auto wrap = [](unsigned v) { return static_cast<int>(v); };
  for (const Step& step : steps_) {
    switch (step.op) {
      case Op::text:
        out += step.text;
        break;
      case Op::increment:
        ++params[0];
        ++params[1];
        break;
      case Op::push_param:
        push(params[step.value]);
        break;
      case Op::push_constant:
        push(step.value);
        break;
      case Op::put_char: {
        // As tparm: 0 goes out as 0x80 (a NUL would end the string), and a
        // value whose low byte is 0 ends it all the same.
        const int c = pop();
        if (c != 0 && static_cast<char>(c) == '\0') return out;
        out += c == 0 ? '\x80' : static_cast<char>(c);
        break;
      }
      case Op::put_decimal: {
        char digits[16];
        const int value = pop();
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const bool negative = value < 0;
        const auto length = static_cast<int>(end - digits);
        if (step.zero && negative) out += '-';
        if (length < step.value) out.append(static_cast<std::size_t>(step.value - length), step.zero ? '0' : ' ');
        out.append(digits + (step.zero && negative ? 1 : 0), end);
        break;
      }
      case Op::add: {
        const int y = pop();
        push(wrap(static_cast<unsigned>(pop()) + static_cast<unsigned>(y)));
        break;
      }
      case Op::subtract: {
        const int y = pop();
        push(wrap(static_cast<unsigned>(pop()) - static_cast<unsigned>(y)));
        break;
      }
    }
  }
  return out;
}

}  // namespace textwin::platform
