// Escape commands in window text: byte 27, a command letter and its argument
// bytes, acted on through the window operations (wtextattr, wgotoxy, wdupc,
// the clears), so that a command that moves the window's cursor moves it for
// the characters after it.
#pragma once

#include "textwin/window.h"
#include "textwin/window/text_reader.h"

namespace textwin {

// Runs the command after a 27 that text has just given. False when the text
// ends there (a NUL, or an argument missing past a known length). A byte
// that names no command is given back to text, to be read as a character.
bool run_escape_command(WindowRecord& window, TextReader& text);

}  // namespace textwin
