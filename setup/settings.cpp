// The rows of the settings and the buffers they hold, checked as the
// program is compiled: the form's rows in order, each format and default as
// wide as its field at most, and SKIM.CFG's lines taken one after another
// with none twice.
#include "setup/settings.h"

#include <algorithm>
#include <array>

#include "setup/config_file.h"
#include "setup/paging_times.h"
#include "textwin/keyboard.h"

namespace skimcfg {

char bbsdir[kTextWidth + 1];
char textfiledir[kTextWidth + 1];
char logfile[kTextWidth + 1];
char maxtime[kNumberWidth + 1];
char timeout[kNumberWidth + 1];
char sysop[kTextWidth + 1];
char system_name[kTextWidth + 1];
char startpaging[kTimeWidth + 1];
char endpaging[kTimeWidth + 1];

namespace {

// Formats: * any printable character, M letters in mixed case, W anything
// but the characters a DOS name cannot hold, % digits and space, # digits,
// ? anything (the colon of a time).
constexpr const char* kAnyText = "***********************************";
constexpr const char* kMixedCase = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
constexpr const char* kPathName = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
constexpr const char* kMinutesOrSeconds = "%%%";
constexpr const char* kTimeOfDay = "##?##";

// A row: the buffer (its size and width follow from it), SKIM.CFG's line,
// the place on it and the key, the label, the format and the form's row, the
// default, and the check and the hook where the field has them.
template <std::size_t N>
constexpr Setting row(char (&buffer)[N], int line, Place place, std::string_view key, const char* label,
                      const char* format, int form_row, const char* default_text,
                      textwin::Validator check = nullptr, textwin::FieldHook after = nullptr) {
  return {.buffer = buffer,
          .size = N,
          .width = static_cast<std::int16_t>(N - 1),
          .line = line,
          .place = place,
          .key = key,
          .label = label,
          .format = format,
          .row = form_row,
          .default_text = default_text,
          .check = check,
          .after = after};
}

// Leaving the Sysop name field, in any way, switches Caps Lock on for the
// fields after it. The paging times are checked as a pair
// (paging_times.h), so that what is saved reads back the same.
constexpr std::array kSettings = {
    row(system_name, 7, Place::line, "SystemName", "\n  System name:", kAnyText, 0, "The Best BBS"),
    row(sysop, 6, Place::line, "SysopName", "\n   Sysop name:", kMixedCase, 1, "The Best Sysop", nullptr,
        textwin::capson),
    row(bbsdir, 1, Place::line, "BBSDir", "\n      BBS dir:", kPathName, 2, "C:\\BBS"),
    row(textfiledir, 2, Place::line, "TextfileDir", "\n Textfile dir:", kPathName, 3, "C:\\BBS\\LIBRARY"),
    row(logfile, 3, Place::line, "LogFileName", "\n Logfile name:", kPathName, 4, "SKIM.LOG"),
    row(maxtime, 4, Place::line, "MaximumDoorTime", "\n     Max time:        (Time in minutes)",
        kMinutesOrSeconds, 5, "60"),
    row(timeout, 5, Place::line, "InactivityTimeout", "\n User Timeout:        (Time in seconds)",
        kMinutesOrSeconds, 6, "360"),
    row(startpaging, 8, Place::week_start, "PagingHours", "\n Start paging:        (24 hour format)",
        kTimeOfDay, 7, "08:00", check_start_paging),
    row(endpaging, 8, Place::week_end, "PagingHours", "\n   End paging:        (24 hour format)", kTimeOfDay,
        8, "22:00", check_end_paging),
};

constexpr std::size_t length(const char* text) { return std::string_view(text).size(); }

constexpr bool rows_fit() {
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    const Setting& s = kSettings[i];
    const std::string_view label = s.label;
    if (s.row != static_cast<int>(i) || s.width > kTextWidth ||
        length(s.format) != static_cast<std::size_t>(s.width) ||
        length(s.default_text) > static_cast<std::size_t>(s.width) || !label.starts_with('\n') ||
        label.find('%') != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// A format of format characters alone, no set, quoted text, point or
// space: each takes one position, so that a value's character i meets the
// format's character i (config_file_read.cpp tests them so). A label names
// its setting before its colon.
constexpr bool formats_plain_and_labels_named() {
  for (const Setting& s : kSettings) {
    if (std::string_view(s.format).find_first_of("<[\"'. ") != std::string_view::npos ||
        std::string_view(s.label).find(':') == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

constexpr std::size_t longest_day() {
  std::size_t longest = 0;
  for (const std::string_view day : kDays) {
    longest = std::max(longest, day.size());
  }
  return longest;
}

constexpr int lines_taken(const Setting& s) {
  switch (s.place) {
    case Place::line: return 1;
    case Place::week_start: return static_cast<int>(std::size(kDays));
    case Place::week_end: return 0;  // on the start's lines
  }
  return 0;
}

// Lines 1, 2, 3, ... each taken by one setting (or one week), none left
// out; each week start has its end on the same line, the two times as wide
// as the line's value that the reading takes into `paging`; every key
// leaves at least one blank before the value.
constexpr bool lines_follow() {
  std::array<int, 64> taken{};
  int last = 0;
  for (const Setting& s : kSettings) {
    const std::size_t key = s.key.size() + (s.place == Place::line ? 0 : longest_day());
    if (s.line < 1 || s.line + lines_taken(s) > static_cast<int>(taken.size()) || key >= kValueColumn) {
      return false;
    }
    for (int line = s.line; line < s.line + lines_taken(s); ++line) {
      ++taken[static_cast<std::size_t>(line)];
    }
    last = std::max(last, s.line + lines_taken(s) - 1);
    if (s.place != Place::line) {
      int partners = 0;
      for (const Setting& other : kSettings) {
        if (other.line == s.line && other.place != s.place && other.place != Place::line) {
          ++partners;
          if (s.width + static_cast<int>(kTimesApart.size()) + other.width != kPagingWidth) {
            return false;
          }
        }
      }
      if (partners != 1) {
        return false;
      }
    }
  }
  for (int line = 1; line <= last; ++line) {
    if (taken[static_cast<std::size_t>(line)] != 1) {
      return false;
    }
  }
  return true;
}

// Every field no wider than a text's, which the reading's line buffer is
// made for (config_file_read.cpp).
static_assert(rows_fit(), "a row out of place, or a format, default or label that does not fit its field");
// The form window stands from row 9 with one interior row for each setting,
// its shadow one row below it: all of it on the 25 rows (settings_form.cpp).
static_assert(9 + kSettings.size() + 1 + 1 <= 24, "more settings than the form window has room for");
static_assert(lines_follow(), "SKIM.CFG's lines must follow one another, each taken once");
static_assert(formats_plain_and_labels_named(),
              "a format beyond format characters, or a label without a colon");

}  // namespace

std::span<const Setting> settings() { return kSettings; }

const Setting* setting_of(const char* buffer) {
  for (const Setting& s : kSettings) {
    if (s.buffer == buffer) {
      return &s;
    }
  }
  return nullptr;
}

std::string_view setting_name(const Setting& setting) {
  std::string_view name = setting.label;
  name.remove_prefix(name.find_first_not_of("\n "));
  return name.substr(0, name.find(':'));
}

const Setting* setting_on(int line, Place place) {
  for (const Setting& s : kSettings) {
    if (s.line == line && s.place == place) {
      return &s;
    }
  }
  return nullptr;
}

}  // namespace skimcfg
