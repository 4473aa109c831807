// Reading SKIM.CFG: its lines by position alone, the keys never compared,
// up to the first line of the last setting (settings.h). Each value is the
// line's text from column 24 without its line end, cut to the buffer's
// width; a week's first line is read into `paging` and split into its two
// times, the rest of its lines passed over. Then what the form must be
// told: why a file that is there could not be read, and which values hold
// characters that their fields refuse.
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "dosfiles/existing_file.h"
#include "dosfiles/file_io.h"
#include "dosfiles/file_lookup.h"
#include "dosfiles/link_target.h"
#include "setup/config_file.h"
#include "setup/settings.h"
#include "setup/text_line_reader.h"
#include "textwin/form.h"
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

// Why the open of an existing file failed, in a few words; empty when
// there is no file of the name. The open has refused already: the name is
// looked at again only to say why.
std::string why_not_opened(const std::string& name, int error) {
  if (error == ENOENT) {
    return "";
  }
  const dosfiles::LinkTarget target = dosfiles::follow_links(name);
  switch (target.refusal) {
    case dosfiles::LinkRefusal::none: break;
    case dosfiles::LinkRefusal::foreign: return "another user's link";
    case dosfiles::LinkRefusal::dangling: return "a link to nothing";
    case dosfiles::LinkRefusal::too_long: return "too many links";
    case dosfiles::LinkRefusal::inspect: return std::strerror(target.error);
  }
  dosfiles::Entry entry;
  if (dosfiles::look_at(target.path, entry) == 0 && entry.kind != dosfiles::EntryKind::file &&
      entry.kind != dosfiles::EntryKind::none) {
    return entry.kind == dosfiles::EntryKind::directory ? "a directory" : "not a file";
  }
  return std::strerror(error);
}

// Whether the field would refuse to be left with this value in it: the
// form's own test (textwin::cvaltype, a format character a position) of
// each character of the value padded to the width, as the field holds it.
// A blank is left out: where a time's digit may not be blank, the field's
// check refuses it, but a blank can be typed (paging_times.h).
bool holds_untypeable(const Setting& setting) {
  const std::string value(setting.buffer, ::strnlen(setting.buffer, setting.size));
  if (textwin::strblank(value.c_str()) != 0) {
    return false;  // a blank field passes whatever its format
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto ch = static_cast<unsigned char>(value[i]);
    if (ch != ' ' && textwin::cvaltype(ch, static_cast<unsigned char>(setting.format[i])) != 1) {
      return true;
    }
  }
  return false;
}

std::vector<const Setting*> untypeable_settings() {
  std::vector<const Setting*> found;
  for (const Setting& setting : settings()) {
    if (holds_untypeable(setting)) {
      found.push_back(&setting);
    }
  }
  return found;
}

// The defaults, and why the file could not be read.
ReadResult defaults_instead(ReadResult result, std::string why) {
  clear_settings();
  take_defaults();
  result.unreadable = std::move(why);
  return result;
}

}  // namespace

ReadResult read_config() {
  clear_settings();
  const dosfiles::Lookup found = dosfiles::look_up(kConfigFileName);
  ReadResult result{found.name.value_or(kConfigFileName), "", {}};
  // A directory that cannot be searched may hold the file in another case.
  if (found.failed()) {
    return defaults_instead(std::move(result), std::strerror(found.error));
  }
  // A directory, device or pipe of the name, or another user's link, is a
  // file that cannot be opened: the defaults then hold.
  handle = dosfiles::open_existing(result.file_name, O_RDONLY);
  if (handle < 0) {
    std::string why = why_not_opened(result.file_name, errno);
    return defaults_instead(std::move(result), std::move(why));
  }
  TextLineReader reader(handle);
  for (int line = 1; line <= last_line_read(); ++line) {
    read_line(reader, line);
  }
  dosfiles::close_file(handle);
  handle = -1;
  if (reader.error() != 0) {
    return defaults_instead(std::move(result), std::strerror(reader.error()));
  }
  result.untypeable = untypeable_settings();
  return result;
}

}  // namespace skimcfg
