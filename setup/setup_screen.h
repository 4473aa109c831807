// The setup screen: what the sysop sees between the reading of SKIM.CFG and
// its writing. A patterned background, the opening animation, the header
// window, then the form window in which the settings are edited. Screen
// positions are absolute, row first; the labels and fields are positions in
// the form window's interior. The form is the active window while it is read.
#pragma once

#include <cstdint>

#include "textwin/form.h"

namespace skimcfg {

// --- Attributes: background in the high nibble, foreground in the low --------
inline constexpr int kPatternAttr = 0x53;       // cyan on magenta: the background pattern
inline constexpr int kBorderAttr = 0x1B;        // light cyan on blue: animation, both borders
inline constexpr int kHeaderAttr = 0x1E;        // yellow on blue: header text, the form's title
inline constexpr int kFormAttr = 0x1A;          // light green on blue: the form's interior, labels
inline constexpr int kShadowAttr = 0x08;        // dark grey on black
inline constexpr int kFieldAttr = 0x3F;         // white on cyan: fields not being edited
inline constexpr int kCurrentFieldAttr = 0x4F;  // white on red: the field being edited
inline constexpr int kNoticeAttr = 0x4F;        // white on red: the notice of a failed save

// The opening animation: its step, and the left and right columns of the
// box it draws.
extern int counter;
extern int x;
extern int y;

// The form read's result (0 accepted, 1 left with Esc, or a library error
// code) and the key that ended it.
extern std::int16_t werror;
extern std::uint16_t exit_key;
// Where the editing cursor stood at the last key read (where the read
// ended), and that key as get_key handed it on.
extern textwin::FormPlace form_place;
extern std::uint16_t key_in_hand;

// The form's key reader: F10 becomes Ctrl-Enter, so that it accepts the form
// as Ctrl-Enter does; every other key is passed on unchanged. It never sets
// done, so the form reader always handles the key itself. It notes the
// cursor's place in form_place before each key, and the key in key_in_hand.
std::uint16_t get_key(std::int16_t& done);

// --- The steps, in the order they run (opening.cpp, settings_form.cpp) ------
// Screen clear, the pattern, the animation, the header window, the pause.
void show_opening();
// The form window with its title, shadow and the settings' labels.
void open_form_window();
// The fields over the settings' buffers, read until accepted or left;
// the read begins at `start` (the first field's start, or where a read
// ended before).
std::int16_t read_settings_form(textwin::FormPlace start = {});

// All of it; the form's result is stored in werror.
void run_setup_screen();

}  // namespace skimcfg
