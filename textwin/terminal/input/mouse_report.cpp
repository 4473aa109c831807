// The button of a report, and the wheel as Up and Down.
#include "textwin/terminal/input/mouse_report.h"

#include <charconv>

namespace textwin::platform::keys {
namespace {

constexpr int kModifierBits = 4 | 8 | 16;
constexpr int kWheelUp = 64;
constexpr int kWheelDown = 65;

// The wheel turned up or down, with or without Shift, Alt or Ctrl: a step
// up or down; everything else (clicks, releases, drags, the wheel sideways)
// is nothing.
std::optional<Stroke> wheel_key(int button) {
  switch (button & ~kModifierBits) {
    case kWheelUp: return key(Named::up);
    case kWheelDown: return key(Named::down);
    default: return std::nullopt;
  }
}

}  // namespace

bool is_sgr_mouse_report(std::string_view seq) {
  return seq.size() > 3 && seq.starts_with("\x1b[<") && (seq.back() == 'M' || seq.back() == 'm');
}

std::optional<Stroke> sgr_mouse_key(std::string_view seq) {
  if (!is_sgr_mouse_report(seq) || seq.back() == 'm') {
    return std::nullopt;
  }
  const std::string_view params = seq.substr(3, seq.size() - 4);
  int button = 0;
  const auto [end, error] = std::from_chars(params.data(), params.data() + params.size(), button);
  if (error != std::errc() || end == params.data() || end == params.data() + params.size() || *end != ';') {
    return std::nullopt;
  }
  return wheel_key(button);
}

std::optional<Stroke> first_form_mouse_key(std::string_view report) {
  if (report.size() != kMouseFirstFormLength || !report.starts_with(kMouseFirstForm)) {
    return std::nullopt;
  }
  const int button = static_cast<unsigned char>(report[3]) - 32;
  return button < 0 ? std::nullopt : wheel_key(button);
}

}  // namespace textwin::platform::keys
