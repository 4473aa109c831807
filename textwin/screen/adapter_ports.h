// The colour adapter's I/O ports, as far as the library touches them: the
// display status port, read by the retrace wait, and the CRT controller,
// written by the cursor routines for some adapters. There is no display scan
// here, so the status port always reads "in vertical retrace"; a CRT
// controller write of the cursor start or end register sets the platform
// cursor's scan line.
#pragma once

#include <cstdint>

namespace textwin::adapter {

inline constexpr std::uint16_t kStatusPort = 0x3DA;
inline constexpr std::uint8_t kHorizontalRetrace = 0x01;  // bit 0 of the status
inline constexpr std::uint8_t kVerticalRetrace = 0x08;    // bit 3 of the status

inline constexpr int kCursorStartRegister = 0x0A;
inline constexpr int kCursorEndRegister = 0x0B;

// Byte input from a port; ports not modelled read 0xFF, as an empty bus does.
std::uint8_t inportb(std::uint16_t port);
// Word output to a port: the low byte to the port, the high byte to the next.
void outport(std::uint16_t port, std::uint16_t word);

// The CRT controller's index port: the word at 0x40:0x63 of the BIOS data
// area, which on a colour adapter holds 0x3D4.
std::uint16_t crtc_index_port();
// One controller write: value << 8 | register to the index port.
void crtc_write(int reg, int value);

}  // namespace textwin::adapter
