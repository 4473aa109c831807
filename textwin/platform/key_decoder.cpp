// Placeholder decoder: printable ASCII, Enter, Tab, Backspace and a lone Esc
// only. The full decoder (sequences, modifiers, terminal families) replaces it.
#include "textwin/platform/key_decoder.h"

namespace textwin::platform {

TerminalFamily family_of(std::string_view term) {
  if (term.starts_with("tmux")) return TerminalFamily::tmux;
  if (term.starts_with("screen")) return TerminalFamily::screen;
  if (term == "linux") return TerminalFamily::linux_console;
  if (term.starts_with("rxvt")) return TerminalFamily::rxvt;
  return TerminalFamily::xterm;
}

KeyDecoder::KeyDecoder(KeyDecoderConfig config) : config_(std::move(config)) {}

void KeyDecoder::feed(std::string_view bytes, std::int64_t now_ms, std::uint8_t) {
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b == 0x1B) {
      keys_.push_back(0x011B);
    } else if (b == 0x0D) {
      keys_.push_back(0x1C0D);
    } else if (b == 0x09) {
      keys_.push_back(0x0F09);
    } else if (b == 0x7F || b == 0x08) {
      keys_.push_back(0x0E08);
    } else if (b >= 0x20 && b < 0x7F) {
      keys_.push_back(b);
    }
  }
  pending_since_ = now_ms;
}

void KeyDecoder::advance(std::int64_t) {}

std::optional<std::int64_t> KeyDecoder::deadline() const {
  return std::nullopt;
}

std::optional<std::uint16_t> KeyDecoder::next() {
  if (keys_.empty()) return std::nullopt;
  const std::uint16_t key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string key_name(std::uint16_t) {
  return {};
}

}  // namespace textwin::platform
