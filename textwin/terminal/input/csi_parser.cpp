// CSI and SS3 sequences. A sequence is ESC, '[' or 'O', parameter bytes
// (0x30-0x3F: digits, ';' between parameters, ':' between sub-parameters,
// a private marker '<' '=' '>' '?' first), intermediate bytes (0x20-0x2F)
// and one final byte (0x40-0x7E). Two forms are not ECMA-48: the Linux
// console's F1-F5 (ESC [ [ A-E) and rxvt's '$' suffix (Shift), which ends a
// sequence although it is an intermediate byte.
#include "textwin/terminal/input/csi_parser.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace textwin::platform::keys {
namespace {

constexpr char kEsc = 0x1B;

bool in(char c, int low, int high) {
  const auto b = static_cast<unsigned char>(c);
  return b >= low && b <= high;
}

std::size_t csi_length(std::string_view bytes) {
  if (bytes.size() > 2 && bytes[2] == '[') {
    if (bytes.size() < 4) {
      return 0;
    }
    return in(bytes[3], 0x40, 0x7E) ? 4 : 3;
  }
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '$' || in(c, 0x40, 0x7E)) {
      return i + 1;
    }
    if (!in(c, 0x20, 0x3F)) {
      return i;
    }
  }
  return 0;
}

std::size_t ss3_length(std::string_view bytes) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (in(c, 0x40, 0x7E)) {
      return i + 1;
    }
    if (!in(c, 0x30, 0x3F)) {
      return i;
    }
  }
  return 0;
}

// Parameters: each a list of sub-parameters; an empty one is absent (nullopt).
using Param = std::vector<std::optional<std::uint32_t>>;
using Params = std::vector<Param>;

// Reads "1;5:3" into {{1}, {5, 3}}; nothing when a byte is not a digit,
// ';' or ':' or a number is too large to be a key.
std::optional<Params> read_params(std::string_view text) {
  Params params(1, Param(1));
  for (const char c : text) {
    if (c == ';') {
      params.emplace_back(1);
    } else if (c == ':') {
      params.back().emplace_back();
    } else if (c >= '0' && c <= '9') {
      auto& value = params.back().back();
      const std::uint32_t v = value.value_or(0) * 10 + static_cast<std::uint32_t>(c - '0');
      if (v > 0x10FFFF) {
        return std::nullopt;
      }
      value = v;
    } else {
      return std::nullopt;
    }
  }
  return params;
}

std::uint32_t get(const Params& p, std::size_t i, std::size_t sub, std::uint32_t fallback) {
  if (i >= p.size() || sub >= p[i].size() || !p[i][sub]) {
    return fallback;
  }
  return *p[i][sub];
}

// The modifier parameter is 1 + bits (Shift 1, Alt 2, Ctrl 4, then Super,
// Hyper, Meta, Caps Lock, Num Lock); the PC has only the first three.
std::uint8_t mods_of(std::uint32_t param) {
  if (param == 0) {
    return 0;
  }
  return static_cast<std::uint8_t>((param - 1) & (kShift | kAlt | kCtrl));
}

Parsed found(Stroke s) { return {Parsed::Kind::key, s}; }

// The VT220 numbers of CSI n ~ (and of rxvt's $ ^ @ suffixes). 25-34 are
// F13-F20, which these terminals send for Shift-F3 to Shift-F10.
std::optional<Stroke> numbered_key(std::uint32_t n) {
  switch (n) {
    case 1:
    case 7: return key(Named::home);
    case 2: return key(Named::insert);
    case 3: return key(Named::del);
    case 4:
    case 8: return key(Named::end);
    case 5: return key(Named::page_up);
    case 6: return key(Named::page_down);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return key(static_cast<Named>(static_cast<std::uint32_t>(Named::f1) + n - 11));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return key(static_cast<Named>(static_cast<std::uint32_t>(Named::f6) + n - 17));
    case 23: return key(Named::f11);
    case 24: return key(Named::f12);
    case 25: return key(Named::f3, kShift);
    case 26: return key(Named::f4, kShift);
    case 28: return key(Named::f5, kShift);
    case 29: return key(Named::f6, kShift);
    case 31: return key(Named::f7, kShift);
    case 32: return key(Named::f8, kShift);
    case 33: return key(Named::f9, kShift);
    case 34: return key(Named::f10, kShift);
    default: return std::nullopt;
  }
}

// Final letters both introducers share (CSI 1;5D, SS3 D).
std::optional<Stroke> common_letter(char final) {
  switch (final) {
    case 'A': return key(Named::up);
    case 'B': return key(Named::down);
    case 'C': return key(Named::right);
    case 'D': return key(Named::left);
    case 'H': return key(Named::home);
    case 'F': return key(Named::end);
    case 'E': return key(Named::kp_begin);
    case 'P': return key(Named::f1);
    case 'Q': return key(Named::f2);
    case 'R': return key(Named::f3);
    case 'S': return key(Named::f4);
    default: return std::nullopt;
  }
}

std::optional<Stroke> csi_letter(char final) {
  switch (final) {
    case 'Z': return key(Named::tab, kShift);
    case 'G':
      return key(Named::kp_begin);  // the Linux console's keypad 5
    // rxvt: Shift with the cursor keys.
    case 'a': return key(Named::up, kShift);
    case 'b': return key(Named::down, kShift);
    case 'c': return key(Named::right, kShift);
    case 'd': return key(Named::left, kShift);
    default: return common_letter(final);
  }
}

// SS3 finals: the keypad's operators in application mode, rxvt's Ctrl with
// the cursor keys. Its digits and full stop (p-y, n) mean what the family
// says (key_table.cpp).
std::optional<Stroke> ss3_letter(char final) {
  switch (final) {
    case 'M': return key(Named::kp_enter);
    case 'j': return key(Named::kp_multiply);
    case 'k': return key(Named::kp_add);
    case 'l': return text(U',');
    case 'm': return key(Named::kp_subtract);
    case 'o': return key(Named::kp_divide);
    case 'X': return text(U'=');
    case 'a': return key(Named::up, kCtrl);
    case 'b': return key(Named::down, kCtrl);
    case 'c': return key(Named::right, kCtrl);
    case 'd': return key(Named::left, kCtrl);
    default: return common_letter(final);
  }
}

// A key as the kitty protocol and modifyOtherKeys number it: a Unicode code
// point for the keys that type text (unshifted), 27, 13, 9, 127 (8 from
// xterm) for Esc, Enter, Tab and Backspace, and kitty's private-use numbers
// for the keypad. Lock keys, modifier keys, media keys and F13 up give nothing.
std::optional<Stroke> numbered_codepoint(std::uint32_t code) {
  switch (code) {
    case 27: return key(Named::esc);
    case 13: return key(Named::enter);
    case 9: return key(Named::tab);
    case 8:
    case 127: return key(Named::backspace);
    default: break;
  }
  if (code >= 57399 && code <= 57408) {
    return key(static_cast<Named>(static_cast<std::uint32_t>(Named::kp0) + code - 57399));
  }
  static constexpr std::array<Named, 18> kKeypad = {
      Named::kp_decimal, Named::kp_divide, Named::kp_multiply, Named::kp_subtract,  Named::kp_add,
      Named::kp_enter,   Named::none,      Named::none,        Named::kp_left,      Named::kp_right,
      Named::kp_up,      Named::kp_down,   Named::kp_page_up,  Named::kp_page_down, Named::kp_home,
      Named::kp_end,     Named::kp_insert, Named::kp_del};
  if (code == 57415) {
    return text(U'=');  // KP_Equal
  }
  if (code == 57416) {
    return text(U',');  // KP_Separator
  }
  if (code == 57427) {
    return key(Named::kp_begin);
  }
  if (code >= 57409 && code < 57409 + kKeypad.size()) {
    return key(kKeypad[code - 57409]);
  }
  if (code < 0x20 || code == 0x7F || (code >= 0xE000 && code <= 0xF8FF)) {
    return std::nullopt;
  }
  return text(static_cast<char32_t>(code));
}

Parsed codepoint_key(std::uint32_t code, std::uint32_t mod_param, std::uint32_t event) {
  if (event == 3) {
    return {};  // a key release
  }
  auto stroke = numbered_codepoint(code);
  if (!stroke) {
    return {};
  }
  stroke->mods |= mods_of(mod_param);
  return found(*stroke);
}

Parsed with_mods(std::optional<Stroke> stroke, std::uint8_t mods) {
  if (!stroke) {
    return {};
  }
  stroke->mods |= mods;
  return found(*stroke);
}

Parsed private_csi(char marker, char final) {
  if (marker == '?' && final == 'u') {
    return {Parsed::Kind::kitty_flags, {}};
  }
  if (marker == '?' && final == 'c') {
    return {Parsed::Kind::primary_attributes, {}};
  }
  if (marker == '>' && final == 'c') {
    return {Parsed::Kind::secondary_attributes, {}};
  }
  return {};  // another reply: consumed, no key
}

// rxvt's CSI n $, CSI n ^, CSI n @: one number and the suffix's modifiers.
Parsed rxvt_key(const Params& params, std::uint8_t mods) {
  if (params.size() != 1 || !params[0][0]) {
    return {};
  }
  return with_mods(numbered_key(*params[0][0]), mods);
}

Parsed parse_csi(std::string_view body) {
  if (body.size() == 2 && body[0] == '[') {
    if (body[1] >= 'A' && body[1] <= 'E') {
      return found(key(static_cast<Named>(static_cast<int>(Named::f1) + (body[1] - 'A'))));
    }
    return {};
  }
  const char final = body.back();
  std::string_view params_text = body.substr(0, body.size() - 1);
  if (!params_text.empty() && in(params_text[0], 0x3C, 0x3F)) {
    return private_csi(params_text[0], final);
  }
  const auto params = read_params(params_text);
  if (!params) {
    return {};
  }
  const std::uint32_t first = get(*params, 0, 0, 1);
  const std::uint32_t mod_param = get(*params, 1, 0, 1);
  const std::uint32_t event = get(*params, 1, 1, 1);
  if (event == 3) {
    return {};
  }
  switch (final) {
    case 'u':
      if (!(*params)[0][0]) {
        return {};
      }
      return codepoint_key(first, mod_param, event);
    case '~':
      if (!(*params)[0][0]) {
        return {};
      }
      if (first == 27 && params->size() >= 3) {
        return codepoint_key(get(*params, 2, 0, 0), mod_param, 1);
      }
      return with_mods(numbered_key(first), mods_of(mod_param));
    case '$': return rxvt_key(*params, kShift);
    case '^': return rxvt_key(*params, kCtrl);
    case '@': return rxvt_key(*params, kCtrl | kShift);
    default:
      if (first != 1) {
        return {};
      }
      return with_mods(csi_letter(final), mods_of(mod_param));
  }
}

// SS3 takes one optional parameter run; its last number is the modifier
// (old xterm's ESC O 5 D for Ctrl-Left).
Parsed parse_ss3(std::string_view body) {
  const char final = body.back();
  const auto params = read_params(body.substr(0, body.size() - 1));
  if (!params) {
    return {};
  }
  const std::uint32_t mod_param = get(*params, params->size() - 1, 0, 1);
  return with_mods(ss3_letter(final), mods_of(mod_param));
}

}  // namespace

std::size_t escape_length(std::string_view bytes) {
  if (bytes.size() < 2) {
    return 0;
  }
  const char second = bytes[1];
  if (second == '[') {
    return csi_length(bytes);
  }
  if (second == 'O') {
    return ss3_length(bytes);
  }
  if (second == kEsc) {
    if (bytes.size() < 3) {
      return 0;
    }
    if (bytes[2] != '[' && bytes[2] != 'O') {
      return 1;
    }
    const std::size_t inner = escape_length(bytes.substr(1));
    return inner == 0 ? 0 : inner + 1;
  }
  return 2;
}

std::uint8_t ss3_modifiers(std::string_view seq) {
  if (seq.size() < 4) {
    return 0;
  }
  const auto params = read_params(seq.substr(2, seq.size() - 3));
  if (!params) {
    return 0;
  }
  return mods_of(get(*params, params->size() - 1, 0, 1));
}

Parsed parse_sequence(std::string_view seq) {
  if (seq.size() < 3 || seq[0] != kEsc) {
    return {};
  }
  const char final = seq.back();
  if (!in(final, 0x40, 0x7E) && final != '$') {
    return {};  // ended early by a stray byte
  }
  const std::string_view body = seq.substr(2);
  if (seq[1] == '[') {
    return parse_csi(body);
  }
  if (seq[1] == 'O') {
    return parse_ss3(body);
  }
  return {};
}

}  // namespace textwin::platform::keys
