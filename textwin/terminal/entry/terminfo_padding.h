// terminfo's delays: a string may carry "$<5>", "$<2*>", "$<100/>" (a
// decimal number of milliseconds, optionally with one decimal place, '*'
// for per line affected, '/' for mandatory), which the terminfo library's
// tputs turns into pad characters or a pause at the speed of the line.
// Terminals reached through a pseudo-terminal, emulators and consoles need
// none of them, and their bytes must never reach the terminal as text.
#pragma once

#include <string>
#include <string_view>

namespace textwin::platform {

// The string without its delays. A "$<" that does not open a well-formed
// delay loses its '<', so that no "$<" is ever left.
std::string without_padding(std::string_view cap);

}  // namespace textwin::platform
