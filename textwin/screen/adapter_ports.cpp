// The adapter's ports over the platform: the status port is constant, the CRT
// controller's cursor registers are the platform cursor's scan lines.
#include "textwin/screen/adapter_ports.h"

#include "textwin/platform/platform.h"

namespace textwin::adapter {

namespace {

// The BIOS data area word at 0x40:0x63 on a colour adapter.
constexpr std::uint16_t kColourCrtcIndexPort = 0x3D4;

void crtc_register(std::uint8_t reg, std::uint8_t value) {
  platform::Cursor& cursor = platform::current().cursor;
  if (reg == kCursorStartRegister) {
    cursor.start = value;
  } else if (reg == kCursorEndRegister) {
    cursor.end = value;
  }
}

}  // namespace

std::uint8_t inportb(std::uint16_t port) {
  if (port == kStatusPort) {
    return kVerticalRetrace | kHorizontalRetrace;
  }
  return 0xFF;
}

void outport(std::uint16_t port, std::uint16_t word) {
  if (port == crtc_index_port()) {
    crtc_register(static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8));
  }
}

std::uint16_t crtc_index_port() { return kColourCrtcIndexPort; }

void crtc_write(int reg, int value) {
  outport(crtc_index_port(), static_cast<std::uint16_t>((value & 0xFF) << 8 | (reg & 0xFF)));
}

}  // namespace textwin::adapter
