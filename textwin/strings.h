// String helpers on terminated byte strings: one byte a character (code page
// 437), a zero byte as terminator. All but strmid work in place on the
// caller's buffer and allocate nothing; none keeps state.
#pragma once

#include <cstdint>
#include <memory>

#include "textwin/allocation.h"

namespace textwin {

// A blank: space, or one of the control characters 0x09-0x0D (tab, line
// feed, vertical tab, form feed, carriage return).
bool is_blank(char c);

// 1 if str is empty or holds only blanks, else 0.
int strblank(const char* str);

// A new string of the count bytes at str + start, copied as they stand
// (terminators and line ends included), with a terminator after them. The
// source must hold start + count bytes. The block comes from the library's
// allocation point; null when no memory is left, and for a negative count,
// which no allocation can satisfy.
std::unique_ptr<char[], allocation::Release> strmid(const char* str, std::int16_t start, std::int16_t count);

// Cuts str to n characters or pads it with spaces to n; str holds n + 1 bytes.
char* strsetsz(char* str, std::int16_t n);

// Shifts str count places left (strshl) or right (strshr) at the same
// length; what falls off an end is lost, the places opened are spaces.
char* strshl(char* str, std::int16_t count);
char* strshr(char* str, std::int16_t count);

// The mixed-case rule of data entry: the character ch (its low byte, so a
// key code will do) in upper case when pos is the first position of buffer
// or follows one of " ,-./_", else in lower case. Only ASCII letters change;
// the result is 0 to 255.
int touplow(const char* buffer, const char* pos, int ch);

}  // namespace textwin
