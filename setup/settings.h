// The door's settings, one row each, in the order of the form. A row holds
// everything the program knows of a setting: its buffer, where SKIM.CFG
// keeps it, its default, and its label and field in the form. The reading
// and the writing of SKIM.CFG, the defaults, the form (labels, fields,
// checks, hooks) and the form window's height are walked from these rows,
// and so is the tests' model of the settings; a setting added here is a
// setting everywhere.
//
// In SKIM.CFG a setting either has a line of its own, its value from column
// 24 behind the key, or is one of the two paging times, which stand on a
// week of lines (Sunday to Saturday, the key behind the day's name), the
// same pair on each; only Sunday's is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "textwin/form.h"

namespace skimcfg {

enum class Place : std::uint8_t {
  line,        // the whole value of its line
  week_start,  // the first time of the week's lines
  week_end,    // the second time
};

struct Setting {
  char* buffer;
  std::size_t size;    // the buffer's bytes: the width and a terminating zero
  std::int16_t width;  // characters, in the form and in the file
  int line;            // SKIM.CFG's line, from 1; a week's first line (Sunday's) for the times
  Place place;
  std::string_view key;      // unpadded; behind the day's name for a week's lines
  const char* label;         // led by a newline, printed as it stands
  const char* format;        // the field's format string, `width` characters
  int row;                   // the field's row in the form window, and its label's
  const char* default_text;  // where there is no SKIM.CFG
  textwin::Validator check;  // the field's validation routine, or none
  textwin::FieldHook after;  // run whenever the field stops being edited, or none
};

// Every setting, in the order of the form's rows (0, 1, 2, ...).
std::span<const Setting> settings();

// The row of the setting whose buffer this is; null for any other pointer.
const Setting* setting_of(const char* buffer);

// The setting's name as its label shows it: "System name", "Max time".
std::string_view setting_name(const Setting& setting);

// The setting at that place of SKIM.CFG's line (a week's first line for the
// times); null where there is none.
const Setting* setting_on(int line, Place place);

// The value column of every line, and the blanks between a week line's two
// times.
inline constexpr std::size_t kValueColumn = 24;
inline constexpr std::string_view kTimesApart = "   ";

// The days of a week of lines, in the file's order.
inline constexpr std::string_view kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

}  // namespace skimcfg
