// Reading SKIM.CFG: its lines by position alone, the keys never compared,
// up to the first line of the last setting (settings.h). Each value is the
// line's text from column 24 without its line end, cut to the buffer's
// width; a week's first line is read into `paging` and split into its two
// times, the rest of its lines passed over.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dosfiles/existing_file.h"
#include "dosfiles/file_lookup.h"
#include "setup/config_file.h"
#include "setup/settings.h"
#include "setup/text_line_reader.h"
#include "textwin/strings.h"

namespace skimcfg {

namespace {

// One read takes at most this many characters, its line feed included.
constexpr std::size_t kLineLimit = 78;
// No value is wider than a text's (settings.cpp holds the rows to it).
static_assert(kValueColumn + kTextWidth < sizeof dummy, "strmid reads inside dummy");
static_assert(kLineLimit < sizeof dummy, "a read and its terminator fit dummy");

// Reads the next line into dummy without its line end, zero-filled first
// so that whatever lies beyond the text read is zero: a short or missing
// line gives an empty value, never the remains of an earlier, longer line.
void next_line(TextLineReader& reader) {
  std::memset(dummy, 0, sizeof dummy);
  const std::size_t length = reader.read_line(dummy, kLineLimit);
  if (length > 0 && dummy[length - 1] == '\n') {
    dummy[length - 1] = '\0';
  }
}

// The value of the line in dummy, cut to the width.
void take_value(char* buffer, std::int16_t width) {
  const auto value = textwin::strmid(dummy, static_cast<std::int16_t>(kValueColumn), width);
  if (!value) {
    return;
  }
  // The copy stops at the first zero: a NUL in the file ends the value.
  const std::size_t size = ::strnlen(value.get(), static_cast<std::size_t>(width));
  std::memcpy(buffer, value.get(), size);
  buffer[size] = '\0';
}

// Skips blanks, then takes the run of non-blanks as a word; a word longer
// than the time's width keeps only its first characters. An absent word
// leaves its buffer as it was.
const char* take_word(const char* text, const Setting& time) {
  while (textwin::is_blank(*text)) {
    ++text;
  }
  const char* const start = text;
  while (*text != '\0' && !textwin::is_blank(*text)) {
    ++text;
  }
  if (text != start) {
    const auto size = std::min(static_cast<std::size_t>(text - start), static_cast<std::size_t>(time.width));
    std::memcpy(time.buffer, start, size);
    time.buffer[size] = '\0';
  }
  return text;
}

int last_line_read() {
  int last = 0;
  for (const Setting& setting : settings()) {
    last = std::max(last, setting.line);
  }
  return last;
}

// The line's settings take their values; a line that holds none to be read
// (the rest of a week) is passed over.
void read_line(TextLineReader& reader, int line) {
  next_line(reader);
  if (const Setting* whole = setting_on(line, Place::line)) {
    take_value(whole->buffer, whole->width);
  } else if (const Setting* start = setting_on(line, Place::week_start)) {
    take_value(paging, kPagingWidth);
    take_word(take_word(paging, *start), *setting_on(line, Place::week_end));
  }
}

}  // namespace

void read_config() {
  clear_settings();
  // A directory, device or pipe of the name, or another user's link, is a
  // file that cannot be opened: the defaults then hold.
  handle = dosfiles::open_existing(dosfiles::find_file(kConfigFileName).value_or(kConfigFileName), O_RDONLY);
  if (handle < 0) {
    take_defaults();
    return;
  }
  TextLineReader reader(handle);
  for (int line = 1; line <= last_line_read(); ++line) {
    read_line(reader, line);
  }
  ::close(handle);
  handle = -1;
}

}  // namespace skimcfg
