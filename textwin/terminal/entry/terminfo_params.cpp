// Reading a parameterized string into steps of a stack machine as tparm's
// own: ints that wrap, a pop from an empty stack giving 0, a push onto a
// full one lost, and a condition that fails or an else branch skipping to
// the place that tparm's own forward scan finds.
#include "textwin/terminal/entry/terminfo_params.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace textwin::platform {

namespace {

constexpr int kParams = 9;
constexpr int kStack = 20;  // tparm's own depth

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A %d with an optional zero flag and width, read from just after the '%':
// the length read, or nothing.
std::optional<std::size_t> read_decimal(std::string_view at, bool& zero, int& width) {
  std::size_t i = 0;
  zero = i < at.size() && at[i] == '0';
  if (zero) {
    ++i;
  }
  width = 0;
  while (i < at.size() && digit(at[i]) && width < 100) {
    width = width * 10 + (at[i++] - '0');
  }
  if (i >= at.size() || at[i] != 'd' || width >= 100) {
    return std::nullopt;
  }
  return i + 1;
}

// Where tparm goes on after a %t whose condition fails (from just after
// the 't', up to an %e or %; of its own level) or after an %e (up to a %;):
// the offset just after that letter, or the string's end.
std::size_t skip_to(std::string_view cap, std::size_t from, bool stop_at_else) {
  int level = 0;
  std::size_t i = from;
  while (i < cap.size()) {
    if (cap[i] == '%') {
      ++i;
      if (i >= cap.size()) {
        break;
      }
      if (cap[i] == '?') {
        ++level;
      } else if (cap[i] == ';') {
        if (level == 0) {
          return i + 1;
        }
        --level;
      } else if (cap[i] == 'e' && level == 0 && stop_at_else) {
        return i + 1;
      }
    }
    ++i;
  }
  return cap.size();
}

// The operators that pop two values and push one.
constexpr std::string_view kBinary = "+-*=<>AO&|^";

}  // namespace

std::optional<ParamString> ParamString::read(std::string_view cap) {
  ParamString string;
  auto& steps = string.steps_;
  std::vector<std::size_t> starts;  // each step's offset in cap
  bool uses_params = false;
  bool pops = false;
  const auto add = [&](std::size_t at, Op op, int value = 0, bool zero = false) {
    steps.push_back(Step{op, value, zero, {}});
    starts.push_back(at);
  };
  for (std::size_t i = 0; i < cap.size();) {
    if (cap[i] != '%') {
      if (steps.empty() || steps.back().op != Op::text) {
        add(i, Op::text);
      }
      steps.back().text += cap[i++];
      continue;
    }
    const std::string_view rest = cap.substr(i + 1);
    if (rest.empty()) {
      return std::nullopt;
    }
    const char op = rest[0];
    std::size_t length = 1;  // of what follows the '%'
    bool zero = false;
    int width = 0;
    if (op == '%') {
      add(i, Op::text);
      steps.back().text += '%';
    } else if (op == 'i') {
      add(i, Op::increment);
    } else if (op == 'p' && rest.size() > 1 && rest[1] >= '1' && rest[1] <= '0' + kParams) {
      add(i, Op::push_param, rest[1] - '1');
      uses_params = true;
      length = 2;
    } else if (op == '{') {
      int value = 0;
      while (length < rest.size() && digit(rest[length]) && value < 1'000'000) {
        value = value * 10 + (rest[length++] - '0');
      }
      if (length == 1 || length >= rest.size() || rest[length] != '}') {
        return std::nullopt;
      }
      add(i, Op::push_constant, value);
      length += 1;
    } else if (op == '\'' && rest.size() > 2 && rest[2] == '\'') {
      add(i, Op::push_constant, static_cast<unsigned char>(rest[1]));
      length = 3;
    } else if (kBinary.find(op) != std::string_view::npos) {
      add(i, Op::binary, op);
      pops = true;
    } else if (op == '!' || op == '~') {
      add(i, Op::unary, op);
      pops = true;
    } else if (op == '?' || op == ';') {
      add(i, Op::nothing);
    } else if (op == 't' || op == 'e') {
      // The offset it goes on from, mapped to a step below.
      add(i, op == 't' ? Op::then : Op::otherwise, static_cast<int>(skip_to(cap, i + 2, op == 't')));
      pops = pops || op == 't';
    } else if (op == 'c') {
      add(i, Op::put_char);
      pops = true;
    } else if (const auto decimal = read_decimal(rest, zero, width)) {
      add(i, Op::put_decimal, width, zero);
      pops = true;
      length = *decimal;
    } else {
      return std::nullopt;
    }
    i += 1 + length;
  }
  // Without %p tparm takes the string for termcap's kind and puts the
  // parameters on the stack beforehand, for the string to pop.
  if (pops && !uses_params) {
    return std::nullopt;
  }
  for (Step& step : steps) {
    if (step.op != Op::then && step.op != Op::otherwise) {
      continue;
    }
    const auto offset = static_cast<std::size_t>(step.value);
    const auto at = std::lower_bound(starts.begin(), starts.end(), offset);
    if (at != starts.end() && *at != offset) {
      return std::nullopt;  // inside a step: not tparm's way
    }
    step.value = static_cast<int>(at - starts.begin());
  }
  return string;
}

// tparm's stack holds ints: sums, differences and products wrap as there.
std::string ParamString::format(int p1, int p2) const {
  int params[kParams] = {p1, p2};
  int stack[kStack];
  int depth = 0;
  bool incremented = false;
  std::string out;
  const auto pop = [&]() { return depth > 0 ? stack[--depth] : 0; };
  const auto push = [&](int v) {
    if (depth < kStack) {
      stack[depth++] = v;
    }
  };
  for (std::size_t at = 0; at < steps_.size(); ++at) {
    const Step& step = steps_[at];
    switch (step.op) {
      case Op::text: out += step.text; break;
      case Op::increment:  // as tparm: once only
        if (!incremented) {
          ++params[0];
          ++params[1];
        }
        incremented = true;
        break;
      case Op::push_param: push(params[step.value]); break;
      case Op::push_constant: push(step.value); break;
      case Op::binary: {
        const int y = pop();
        push(binary(static_cast<char>(step.value), pop(), y));
        break;
      }
      case Op::unary: {
        const int x = pop();
        push(step.value == '!' ? (x == 0 ? 1 : 0) : ~x);
        break;
      }
      case Op::nothing: break;
      case Op::then:
        if (pop() == 0) {
          at = static_cast<std::size_t>(step.value) - 1;
        }
        break;
      case Op::otherwise: at = static_cast<std::size_t>(step.value) - 1; break;
      case Op::put_char: {
        // As tparm: 0 goes out as 0x80 (a NUL would end the string), and a
        // value whose low byte is 0 ends it all the same.
        const int c = pop();
        if (c != 0 && static_cast<char>(c) == '\0') {
          return out;
        }
        out += c == 0 ? '\x80' : static_cast<char>(c);
        break;
      }
      case Op::put_decimal: put_decimal(step, pop(), out); break;
    }
  }
  return out;
}

int ParamString::binary(char op, int x, int y) {
  const auto wrap = [](unsigned v) { return static_cast<int>(v); };
  const auto ux = static_cast<unsigned>(x);
  const auto uy = static_cast<unsigned>(y);
  switch (op) {
    case '+': return wrap(ux + uy);
    case '-': return wrap(ux - uy);
    case '*': return wrap(ux * uy);
    case '=': return x == y ? 1 : 0;
    case '<': return x < y ? 1 : 0;
    case '>': return x > y ? 1 : 0;
    case 'A': return x != 0 && y != 0 ? 1 : 0;
    case 'O': return x != 0 || y != 0 ? 1 : 0;
    case '&': return x & y;
    case '|': return x | y;
    default: return x ^ y;
  }
}

void ParamString::put_decimal(const Step& step, int value, std::string& out) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const bool negative = value < 0;
  const auto length = static_cast<int>(end - digits);
  if (step.zero && negative) {
    out += '-';
  }
  if (length < step.value) {
    out.append(static_cast<std::size_t>(step.value - length), step.zero ? '0' : ' ');
  }
  out.append(digits + (step.zero && negative ? 1 : 0), end);
}

}  // namespace textwin::platform
