// The exit-information record in its two layouts, held as the plain byte
// images of the file: fields are packed, integers little-endian, strings a
// length byte followed by their room for characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dropfix {

inline constexpr std::size_t kRecord20gSize = 2363;
inline constexpr std::size_t kRecord111Size = 1493;

// The string by which a 1.11 file and a saved 2.0/g record are matched, at
// the same offset in both layouts.
inline constexpr std::size_t kMatchStringAt = 241;

struct ExitRecord20g {
  std::array<std::uint8_t, kRecord20gSize> bytes{};
};

struct ExitRecord111 {
  std::array<std::uint8_t, kRecord111Size> bytes{};
};

// Same length byte and the same characters up to that length, case counting.
bool MatchStringsEqual(const ExitRecord111& record111, const ExitRecord20g& record20g);

}  // namespace dropfix
