// The key decoder as the terminal back end sets it up for a terminal: its
// family and its entry's key strings, its erase character, its paste
// brackets, what its line feed is, and the encoding of the characters it
// sends. Pure but for the C library's locales: the terminal's description
// in, a configuration out, so that the tests and the replay of recorded
// key presses decode exactly as the back end does.
#pragma once

#include <string_view>

#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/input/key_decoder.h"

namespace textwin::platform {

// erase: the terminal's erase character (termios VERASE), 0 when unset;
// esc_delay_ms as ESCDELAY asks. Where info's output is not UTF-8, the
// characters are the encoding of the environment's locale.
KeyDecoderConfig decoder_config_for(const TermInfo& info, std::string_view term, char erase,
                                    int esc_delay_ms);

}  // namespace textwin::platform
