// PC codes of keystrokes: the US layout's scan codes for the character keys
// and the keyboard service's table for the named keys, column by modifier.
// The codes the library acts on are written by their names in named_keys.h.
#include "textwin/platform/key_codes.h"

#include <array>
#include <map>
#include <string_view>

#include "dosfiles/cp437.h"
#include "textwin/platform/key_text.h"
#include "textwin/platform/named_keys.h"

namespace textwin::platform::keys {
namespace {

// The character keys by row, unshifted and shifted at the same position;
// kRowScan is the scan code of each row's first key.
constexpr std::array<std::string_view, 4> kUnshifted = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`",
                                                        "\\zxcvbnm,./"};
constexpr std::array<std::string_view, 4> kShifted = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~",
                                                      "|ZXCVBNM<>?"};
constexpr std::array<std::uint8_t, 4> kRowScan = {0x02, 0x10, 0x1E, 0x2B};

struct CharKey {
  std::uint8_t scan = 0;
  char unshifted = 0;
  char shifted = 0;
};

std::optional<CharKey> char_key(char32_t ch) {
  if (ch == U' ') {
    return CharKey{0x39, ' ', ' '};
  }
  for (std::size_t row = 0; row < kUnshifted.size(); ++row) {
    for (std::size_t i = 0; i < kUnshifted[row].size(); ++i) {
      if (ch == static_cast<char32_t>(kUnshifted[row][i]) || ch == static_cast<char32_t>(kShifted[row][i])) {
        return CharKey{static_cast<std::uint8_t>(kRowScan[row] + i), kUnshifted[row][i], kShifted[row][i]};
      }
    }
  }
  return std::nullopt;
}

std::uint16_t make(std::uint8_t scan, char ch) {
  return static_cast<std::uint16_t>(scan << 8 | static_cast<std::uint8_t>(ch));
}

std::optional<std::uint16_t> ctrl_char_code(const CharKey& k) {
  if (k.unshifted >= 'a' && k.unshifted <= 'z') {
    return make(k.scan, static_cast<char>(k.unshifted & 0x1F));
  }
  switch (k.unshifted) {
    case '2': return 0x0300;  // Ctrl-@: NUL, no character
    case '6': return 0x071E;
    case '-': return 0x0C1F;
    case '[': return 0x1A1B;
    case ']': return 0x1B1D;
    case '\\': return 0x2B1C;
    case ' ': return 0x3920;
    default: return std::nullopt;
  }
}

std::uint16_t alt_char_code(const CharKey& k) {
  // The digit row has Alt codes of its own (0x78-0x83); the rest keep the scan code.
  if (k.scan >= 0x02 && k.scan <= 0x0D) {
    return static_cast<std::uint16_t>((k.scan + 0x76) << 8);
  }
  if (k.scan == 0x39) {
    return 0x3920;
  }
  return static_cast<std::uint16_t>(k.scan << 8);
}

std::optional<std::uint16_t> char_code(char32_t ch, std::uint8_t mods) {
  const auto k = char_key(ch);
  if (!k) {
    if (mods & (kAlt | kCtrl)) {
      return std::nullopt;
    }
    const auto byte = cp437_from_unicode(ch);
    if (!byte || ch < 0x80) {
      return std::nullopt;  // ASCII controls are no characters here
    }
    return *byte;
  }
  if (mods & kAlt) {
    return alt_char_code(*k);
  }
  if (mods & kCtrl) {
    return ctrl_char_code(*k);
  }
  const char typed = (mods & kShift) ? k->shifted : static_cast<char>(ch);
  return make(k->scan, typed);
}

// Plain, Shift, Ctrl, Alt; 0 where the PC gives nothing.
using Columns = std::array<std::uint16_t, 4>;
constexpr std::array<Columns, static_cast<std::size_t>(Named::count)> kNamed = {{
    {0, 0, 0, 0},                                               // none
    {kKeyEsc, kKeyEsc, kKeyEsc, 0x0100},                        // esc
    {kKeyEnter, kKeyEnter, kKeyCtrlEnter, 0x1C00},              // enter
    {kKeyTab, kKeyShiftTab, 0x9400, 0xA500},                    // tab
    {kKeyBackspace, kKeyBackspace, kKeyCtrlBackspace, 0x0E00},  // backspace
    {0x3B00, 0x5400, 0x5E00, 0x6800},                           // f1
    {0x3C00, 0x5500, 0x5F00, 0x6900},                           // f2
    {0x3D00, 0x5600, 0x6000, 0x6A00},                           // f3
    {0x3E00, 0x5700, 0x6100, 0x6B00},                           // f4
    {0x3F00, 0x5800, 0x6200, 0x6C00},                           // f5
    {0x4000, 0x5900, 0x6300, 0x6D00},                           // f6
    {0x4100, 0x5A00, 0x6400, 0x6E00},                           // f7
    {0x4200, 0x5B00, 0x6500, 0x6F00},                           // f8
    {0x4300, 0x5C00, 0x6600, 0x7000},                           // f9
    {kKeyF10, 0x5D00, 0x6700, 0x7100},                          // f10
    {0x8500, 0x8700, 0x8900, 0x8B00},                           // f11
    {0x8600, 0x8800, 0x8A00, 0x8C00},                           // f12
    {kKeyHome, kKeyHome, kKeyCtrlHome, 0x9700},                 // home
    {kKeyUp, kKeyUp, 0x8D00, 0x9800},                           // up
    {0x4900, 0x4900, 0x8400, 0x9900},                           // page_up
    {kKeyLeft, kKeyLeft, kKeyCtrlLeft, 0x9B00},                 // left
    {kKeyRight, kKeyRight, kKeyCtrlRight, 0x9D00},              // right
    {kKeyEnd, kKeyEnd, kKeyCtrlEnd, 0x9F00},                    // end
    {kKeyDown, kKeyDown, 0x9100, 0xA000},                       // down
    {0x5100, 0x5100, 0x7600, 0xA100},                           // page_down
    {kKeyIns, kKeyIns, 0x9200, 0xA200},                         // insert
    {kKeyDel, kKeyDel, 0x9300, 0xA300},                         // del
    // Keypad with Num Lock on: Shift gives the cursor key, as on the PC.
    {0x5230, 0x5200, 0x9200, 0},       // kp0
    {0x4F31, 0x4F00, 0x7500, 0},       // kp1
    {0x5032, 0x5000, 0x9100, 0},       // kp2
    {0x5133, 0x5100, 0x7600, 0},       // kp3
    {0x4B34, 0x4B00, 0x7300, 0},       // kp4
    {0x4C35, 0x4C00, 0x8F00, 0},       // kp5
    {0x4D36, 0x4D00, 0x7400, 0},       // kp6
    {0x4737, 0x4700, 0x7700, 0},       // kp7
    {0x4838, 0x4800, 0x8D00, 0},       // kp8
    {0x4939, 0x4900, 0x8400, 0},       // kp9
    {0x532E, 0x5300, 0x9300, 0},       // kp_decimal
    {0x352F, 0x352F, 0x9500, 0xA400},  // kp_divide
    {0x372A, 0x372A, 0x9600, 0x3700},  // kp_multiply
    {0x4A2D, 0x4A2D, 0x8E00, 0x4A00},  // kp_subtract
    {0x4E2B, 0x4E2B, 0x9000, 0x4E00},  // kp_add
    {0x1C0D, 0x1C0D, 0x1C0A, 0xA600},  // kp_enter
    {0x4C00, 0x4C00, 0x8F00, 0},       // kp_begin (keypad 5, Num Lock off)
    // Keypad with Num Lock off: the grey keys' codes, but Alt with a keypad
    // digit key is the PC's entry of a character by its number, whatever the
    // Num Lock state: no key.
    {kKeyIns, kKeyIns, 0x9200, 0},             // kp_insert
    {kKeyEnd, kKeyEnd, kKeyCtrlEnd, 0},        // kp_end
    {kKeyDown, kKeyDown, 0x9100, 0},           // kp_down
    {0x5100, 0x5100, 0x7600, 0},               // kp_page_down
    {kKeyLeft, kKeyLeft, kKeyCtrlLeft, 0},     // kp_left
    {kKeyRight, kKeyRight, kKeyCtrlRight, 0},  // kp_right
    {kKeyHome, kKeyHome, kKeyCtrlHome, 0},     // kp_home
    {kKeyUp, kKeyUp, 0x8D00, 0},               // kp_up
    {0x4900, 0x4900, 0x8400, 0},               // kp_page_up
    {kKeyDel, kKeyDel, 0x9300, 0},             // kp_del
}};

// In the order of Named, a row of names a line (clang-format would give each
// its own line).
// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(Named::count)> kNames = {
    "", "Esc", "Enter", "Tab", "Backspace",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Home", "Up", "PgUp", "Left", "Right", "End", "Down", "PgDn", "Ins", "Del",
    "Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8",
    "Keypad 9", "Keypad .", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter", "Keypad 5",
    "Keypad Ins", "Keypad End", "Keypad Down", "Keypad PgDn", "Keypad Left",
    "Keypad Right", "Keypad Home", "Keypad Up", "Keypad PgUp", "Keypad Del",
};
// clang-format on

std::size_t column(std::uint8_t mods) {
  if (mods & kAlt) {
    return 3;
  }
  if (mods & kCtrl) {
    return 2;
  }
  if (mods & kShift) {
    return 1;
  }
  return 0;
}

constexpr std::array<std::string_view, 4> kPrefixes = {"", "Shift-", "Ctrl-", "Alt-"};
constexpr std::array<std::uint8_t, 4> kColumnMods = {0, kShift, kCtrl, kAlt};

// A character's name: its glyph in quotes. Appended piece by piece, since
// g++ 12 at -O3 takes `"'" + glyph + "'"` for an overlapping copy (a false
// -Wrestrict).
std::string quoted(std::string_view glyph) {
  std::string name;
  name.reserve(glyph.size() + 2);
  name += '\'';
  name += glyph;
  name += '\'';
  return name;
}

// Every code some stroke gives, named after the first stroke found: plain
// before modified, named keys before characters before the keypad, so that
// 0x4800 is "Up" and 0x352F is "'/'".
std::map<std::uint16_t, std::string> build_names() {
  std::map<std::uint16_t, std::string> names;
  const auto add_named = [&](Named first, Named last) {
    for (std::size_t col = 0; col < 4; ++col) {
      for (auto n = static_cast<std::size_t>(first); n <= static_cast<std::size_t>(last); ++n) {
        if (kNamed[n][col] != 0) {
          names.emplace(kNamed[n][col], std::string(kPrefixes[col]) + std::string(kNames[n]));
        }
      }
    }
  };
  add_named(Named::esc, Named::del);
  names.emplace(0x3920, "Space");
  for (char32_t ch = 0x21; ch < 0x7F; ++ch) {
    names.emplace(*char_code(ch, 0), quoted(std::string(1, static_cast<char>(ch))));
  }
  for (std::size_t col = 2; col < 4; ++col) {
    for (const auto row : kUnshifted) {
      for (const char ch : row) {
        const auto code = char_code(static_cast<char32_t>(ch), kColumnMods[col]);
        const char shown = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        if (code) {
          names.emplace(*code, std::string(kPrefixes[col]) + shown);
        }
      }
    }
  }
  add_named(Named::kp0, Named::kp_del);
  for (unsigned byte = 1; byte < 256; ++byte) {
    if (byte >= 0x20 && byte < 0x7F) {
      continue;
    }
    names.emplace(static_cast<std::uint16_t>(byte),
                  quoted(dosfiles::cp437_to_utf8(static_cast<std::uint8_t>(byte))));
  }
  return names;
}

}  // namespace

std::optional<std::uint16_t> pc_code(const Stroke& stroke) {
  if (stroke.named == Named::none) {
    return char_code(stroke.ch, stroke.mods);
  }
  const std::uint16_t code = kNamed[static_cast<std::size_t>(stroke.named)][column(stroke.mods)];
  if (code == 0) {
    return std::nullopt;
  }
  return code;
}

std::optional<char32_t> us_character_at(std::uint8_t scan) {
  if (scan == 0x39) {
    return U' ';
  }
  for (std::size_t row = 0; row < kUnshifted.size(); ++row) {
    if (scan >= kRowScan[row] && scan < kRowScan[row] + kUnshifted[row].size()) {
      return static_cast<char32_t>(kUnshifted[row][scan - kRowScan[row]]);
    }
  }
  return std::nullopt;
}

std::string code_name(std::uint16_t code) {
  static const std::map<std::uint16_t, std::string> names = build_names();
  const auto it = names.find(code);
  return it == names.end() ? std::string() : it->second;
}

}  // namespace textwin::platform::keys
