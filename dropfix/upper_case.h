// UpperCase: a copy of at most 255 characters with the ASCII letters a to z
// in upper case; every other byte, letters outside ASCII included, as it was.
#pragma once

#include <string>
#include <string_view>

namespace dropfix {

inline constexpr std::size_t kMaxStringLength = 255;

std::string UpperCase(std::string_view text);

}  // namespace dropfix
