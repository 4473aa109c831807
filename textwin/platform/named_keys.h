// The key codes by name that the library and the programs act on, with the
// scan code in the high byte and the character in the low byte, as the PC
// keyboard service gives them. They belong to the keyboard's surface
// (textwin/keyboard.h includes this header); they live here, at the bottom,
// so that the platform's key decoder, which builds the code of each key a
// terminal sends, includes them without reaching up into the library.
#pragma once

#include <cstdint>

namespace textwin {

// The one table of the codes that the library and the programs act on. The
// terminal's key decoder builds its codes for these keys from it, so a key
// pressed on any terminal arrives as exactly this code.
inline constexpr std::uint16_t kKeyEsc = 0x011B;
inline constexpr std::uint16_t kKeyBackspace = 0x0E08;
inline constexpr std::uint16_t kKeyCtrlBackspace = 0x0E7F;
inline constexpr std::uint16_t kKeyShiftTab = 0x0F00;
inline constexpr std::uint16_t kKeyTab = 0x0F09;
inline constexpr std::uint16_t kKeyCtrlR = 0x1312;
inline constexpr std::uint16_t kKeyCtrlT = 0x1414;
inline constexpr std::uint16_t kKeyCtrlY = 0x1519;
inline constexpr std::uint16_t kKeyCtrlU = 0x1615;
inline constexpr std::uint16_t kKeyCtrlEnter = 0x1C0A;
inline constexpr std::uint16_t kKeyEnter = 0x1C0D;
inline constexpr std::uint16_t kKeyFullStop = 0x342E;  // on the main keyboard
inline constexpr std::uint16_t kKeyF10 = 0x4400;
inline constexpr std::uint16_t kKeyHome = 0x4700;
inline constexpr std::uint16_t kKeyUp = 0x4800;
inline constexpr std::uint16_t kKeyLeft = 0x4B00;
inline constexpr std::uint16_t kKeyRight = 0x4D00;
inline constexpr std::uint16_t kKeyEnd = 0x4F00;
inline constexpr std::uint16_t kKeyDown = 0x5000;
inline constexpr std::uint16_t kKeyIns = 0x5200;
inline constexpr std::uint16_t kKeyDel = 0x5300;
inline constexpr std::uint16_t kKeyKeypadFullStop = 0x532E;  // Del with Num Lock on
inline constexpr std::uint16_t kKeyCtrlLeft = 0x7300;
inline constexpr std::uint16_t kKeyCtrlRight = 0x7400;
inline constexpr std::uint16_t kKeyCtrlEnd = 0x7500;
inline constexpr std::uint16_t kKeyCtrlHome = 0x7700;

}  // namespace textwin
