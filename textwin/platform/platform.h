// The seam between the text-window library and the machine under it.
//
// The library was designed for a PC: video memory of 25 x 80 cell words, the
// video BIOS cursor, the keyboard BIOS, the BIOS tick count and keyboard-flag
// byte, DOS character output. A Platform supplies those. The state that the
// PC keeps in memory (the cells, the cursor registers, the flag byte) is
// plain data here, read and written by the library directly; only what needs
// the outside world (showing, keys, time, standard output) is virtual.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace textwin::platform {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kCellCount = kScreenRows * kScreenCols;

// One cell: character (code page 437) in the low byte, attribute in the high.
using CellWord = std::uint16_t;

// Ticks of the PC's clock, 1,193,182 / 65,536 per second, counted from local
// midnight; the count wraps to 0 after kTicksPerDay ticks, as the BIOS does.
inline constexpr std::uint32_t kTicksPerDay = 0x1800B0;

// The attribute of a cleared screen: a terminal cannot be asked for the cell
// under its cursor, so the PC's usual light grey on black stands in for it.
inline constexpr std::uint8_t kStartAttribute = 0x07;

// Bit of the keyboard-flag byte that means Caps Lock is on.
inline constexpr std::uint8_t kCapsLockFlag = 0x40;

// The video BIOS's cursor state: position and scan-line shape. The cursor
// counts as hidden when start & 0x30 is nonzero.
struct Cursor {
  std::uint8_t row = 0;
  std::uint8_t col = 0;
  std::uint8_t start = 6;
  std::uint8_t end = 7;
};

// A rectangle of the screen: rows top to bottom, columns left to right, all
// inclusive. The default is the whole screen.
struct Area {
  std::uint8_t top = 0;
  std::uint8_t left = 0;
  std::uint8_t bottom = kScreenRows - 1;
  std::uint8_t right = kScreenCols - 1;
  bool operator==(const Area&) const = default;
};

class Platform {
 public:
  Platform();
  virtual ~Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Video memory: cell number row * 80 + col. Starts blank in kStartAttribute.
  std::array<CellWord, kCellCount> cells;
  Cursor cursor;
  // The BIOS keyboard-flag byte at 0x40:0x17.
  std::uint8_t keyboard_flags = 0;

  // Shows the cells and the cursor to the person in front of the screen.
  virtual void present() = 0;
  // The next key code in the order typed; presents first, blocks until a key
  // is there. Letters typed come with their case inverted while Caps Lock
  // is set; letters pasted come as they were copied.
  std::uint16_t read_key();
  // The tick count now.
  virtual std::uint32_t ticks() = 0;
  // Waits, without spinning, until the tick count has moved on; the screen
  // is shown while it waits.
  virtual void wait_for_tick() = 0;
  // DOS character output to standard output (the bell, character 7).
  virtual void stdout_char(char ch) = 0;
  // The part of the screen that matters now: the active window with its
  // shadow, or the whole screen while no window is open. A PC shows the
  // whole screen, and so does any platform that ignores this (the headless
  // one); a terminal smaller than the screen keeps the area in view.
  virtual void set_active_area(const Area& area) { static_cast<void>(area); }
  // The field being edited, told by the form reader before each key it
  // reads: its cells on the screen, one row (top == bottom), first to last
  // column as far as its window shows them (right < left where it shows
  // none of it); none while no form is being read. A platform that takes
  // pastes gives a paste no more than the rest of this field (a PC has no
  // pastes, and the headless platform only records it).
  virtual void set_edited_field(const std::optional<Area>& field) { static_cast<void>(field); }

 protected:
  // The next key as the keyboard delivers it, before Caps Lock is applied.
  virtual std::uint16_t next_key() = 0;
  // Whether the key next_key() gave last came in a paste, not from the
  // keyboard: Caps Lock, a state of the keyboard, does not change it.
  virtual bool last_key_pasted() const { return false; }
};

// Inverts the case of an ASCII letter in the key code's low byte when Caps
// Lock is set in flags; every other key code comes back unchanged.
std::uint16_t apply_caps_lock(std::uint16_t key, std::uint8_t flags);

// The platform the library works on. Until a program installs one, a
// headless platform of the library's own stands in.
// (Inline: the cells are reached through it at every access.)
namespace detail {
extern Platform* installed;
Platform& fallback();
}  // namespace detail
inline Platform& current() { return detail::installed != nullptr ? *detail::installed : detail::fallback(); }
void install(Platform& platform);
// Goes back to the library's own headless platform.
void uninstall();

}  // namespace textwin::platform
