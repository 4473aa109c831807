// Reading SKIM.CFG: lines 1 to 8 by position alone, the keys never
// compared. Each value is the line's text from column 24 without its line
// end, cut to the buffer's width; line 8's value is split into the two
// paging times.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dosfiles/existing_file.h"
#include "dosfiles/file_lookup.h"
#include "setup/config_file.h"
#include "setup/config_lines.h"
#include "setup/text_line_reader.h"
#include "textwin/strings.h"

namespace skimcfg {

namespace {

constexpr std::int16_t kValueColumn = 24;
// One read takes at most this many characters, its line feed included.
constexpr std::size_t kLineLimit = 78;
static_assert(kValueColumn + kTextWidth < sizeof dummy, "strmid reads inside dummy");
static_assert(kLineLimit < sizeof dummy, "a read and its terminator fit dummy");

// Reads the next line into dummy, zero-filled first so that whatever lies
// beyond the text read is zero: a short or missing line gives an empty
// value, never the remains of an earlier, longer line.
void read_value(TextLineReader& reader, char* buffer, std::int16_t width) {
  std::memset(dummy, 0, sizeof dummy);
  const std::size_t length = reader.read_line(dummy, kLineLimit);
  if (length > 0 && dummy[length - 1] == '\n') {
    dummy[length - 1] = '\0';
  }
  const auto value = textwin::strmid(dummy, kValueColumn, width);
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
const char* take_word(const char* text, char* word) {
  while (textwin::is_blank(*text)) {
    ++text;
  }
  const char* const start = text;
  while (*text != '\0' && !textwin::is_blank(*text)) {
    ++text;
  }
  if (text != start) {
    const auto size = std::min(static_cast<std::size_t>(text - start), static_cast<std::size_t>(kTimeWidth));
    std::memcpy(word, start, size);
    word[size] = '\0';
  }
  return text;
}

void split_paging() { take_word(take_word(paging, startpaging), endpaging); }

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
  for (const ValueLine& line : kValueLines) {
    read_value(reader, line.buffer, line.width);
  }
  read_value(reader, paging, kPagingWidth);
  split_paging();
  ::close(handle);
  handle = -1;
}

}  // namespace skimcfg
