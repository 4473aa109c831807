// The installed platform and what every implementation shares.
#include "textwin/platform/platform.h"

#include "textwin/platform/headless.h"

namespace textwin::platform {

// Keys reach the library through read_key(), which shows the screen, takes the implementation's
// next key and applies Caps Lock unless it was pasted.
Platform* detail::installed = nullptr;

Platform& detail::fallback() {
  static Headless headless;
  return headless;
}

Platform::Platform() { cells.fill(static_cast<CellWord>(kStartAttribute << 8 | ' ')); }

std::uint16_t Platform::read_key() {
  present();
  const std::uint16_t key = next_key();
  // Ask only after next_key(): the answer is about the key it gave last.
  return last_key_pasted() ? key : apply_caps_lock(key, keyboard_flags);
}

std::uint16_t apply_caps_lock(std::uint16_t key, std::uint8_t flags) {
  if ((flags & kCapsLockFlag) == 0) {
    return key;
  }
  const auto ch = static_cast<std::uint8_t>(key & 0xFF);
  const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  // ASCII cases differ only in bit 0x20: 0x1E61 ('a') becomes 0x1E41 ('A'), high byte kept.
  return letter ? static_cast<std::uint16_t>(key ^ 0x20) : key;
}

// Only the address is kept, so the platform must outlive its installation.
void install(Platform& platform) { detail::installed = &platform; }

void uninstall() { detail::installed = nullptr; }

}  // namespace textwin::platform
