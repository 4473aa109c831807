// A value stored in one of a record's byte-wide members (a window's sides
// and attributes, a field's place and mode). The caller has checked that it
// fits: the cast only says so to the compiler.
#pragma once

#include <cstdint>

namespace textwin {

inline std::uint8_t record_byte(int value) { return static_cast<std::uint8_t>(value); }

}  // namespace textwin
