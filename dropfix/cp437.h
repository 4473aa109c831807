// Code page 437, the converter's character set, shown as UTF-8. Bytes below
// 0x80 are ASCII and pass unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dropfix {

std::string_view Cp437ToUtf8(std::uint8_t byte);
std::string Cp437TextToUtf8(std::string_view text);

}  // namespace dropfix
