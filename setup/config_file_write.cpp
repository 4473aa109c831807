// Writing SKIM.CFG: the fourteen lines in their fixed order, each value
// padded to its width so that every line has its fixed length (59 for the
// texts, 27 for the numbers, 37 for the paging lines) before its CR LF. The
// seven paging lines all carry the one pair of times.
#include <cstring>
#include <string>

#include "dosfiles/file_lookup.h"
#include "dosfiles/file_replace.h"
#include "setup/config_file.h"
#include "setup/config_lines.h"
#include "textwin/strings.h"

namespace skimcfg {

namespace {

constexpr char kLineEnd[] = "\r\n";

constexpr const char* kDays[] = {
    "SundayPagingHours       ", "MondayPagingHours       ", "TuesdayPagingHours      ",
    "WednesdayPagingHours    ", "ThursdayPagingHours     ", "FridayPagingHours       ",
    "SaturdayPagingHours     ",
};

// The value as the form hands it back: exactly `width` characters.
std::string padded(const char* buffer, std::int16_t width) {
  char copy[kTextWidth + 1];
  const std::size_t size = ::strnlen(buffer, static_cast<std::size_t>(width));
  std::memcpy(copy, buffer, size);
  copy[size] = '\0';
  return textwin::strsetsz(copy, width);
}

void add_line(std::string& text, const char* key, const std::string& value) {
  text += key;
  text += value;
  text += kLineEnd;
}

}  // namespace

std::string config_text() {
  std::string text;
  for (const ValueLine& line : kValueLines) {
    add_line(text, line.key, padded(line.buffer, line.width));
  }
  const std::string times = padded(startpaging, kTimeWidth) + "   " + padded(endpaging, kTimeWidth);
  for (const char* day : kDays) {
    add_line(text, day, times);
  }
  return text;
}

SaveResult write_config() {
  // A file that exists keeps its own spelling; a new one is "SKIM.CFG".
  const std::string name = dosfiles::find_file(kConfigFileName).value_or(kConfigFileName);
  const std::string text = config_text();
  dosfiles::FileReplacement file;
  dosfiles::ReplaceResult result = file.begin(name);
  if (result.done()) {
    handle = file.fd();
    std::size_t written = 0;
    result = file.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, written);
    if (result.done()) {
      result = file.commit();
    }
  }
  handle = -1;
  return SaveResult{name, result.failure, result.error};
}

}  // namespace skimcfg
