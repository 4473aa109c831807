// Any bytes as SKIM.CFG: reading never overruns, every value stays within
// its width, and the settings read survive a save: reading the saved file
// gives them back at full width (as the form would hand them over), and
// saving that again gives the very same file. The notice the form opens
// with fits its row, and a save changes nothing of what it names.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "setup/config_file.h"
#include "setup/save_notice.h"
#include "setup/settings.h"
#include "tests/support/temp_directory.h"
#include "textwin/strings.h"

namespace {

using namespace skimcfg;

void check(bool ok) {
  if (!ok) {
    std::abort();
  }
}

// All work happens in one private directory, the current one only while an
// input runs: libFuzzer's own paths (a relative corpus directory) keep
// their meaning between inputs.
const test_support::TempDirectory& private_directory() {
  static const test_support::TempDirectory dir("skimcfg-fuzz");
  return dir;
}

void put_file(const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(kConfigFileName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  check(fd >= 0);
  check(::write(fd, data, size) == static_cast<ssize_t>(size));
  ::close(fd);
}

std::string file_bytes() {
  std::ifstream in(kConfigFileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool has_blank(const char* text) {
  for (; *text != '\0'; ++text) {
    if (textwin::is_blank(*text)) {
      return true;
    }
  }
  return false;
}

// What every setting holds, in the order of the settings' rows.
struct Snapshot {
  std::vector<std::string> values;

  static Snapshot take() {
    Snapshot s;
    for (const Setting& setting : settings()) {
      s.values.emplace_back(setting.buffer);
    }
    return s;
  }
};

bool within(const char* buffer, std::size_t width) { return ::strnlen(buffer, width + 1) <= width; }

void check_widths() {
  for (const Setting& setting : settings()) {
    check(within(setting.buffer, static_cast<std::size_t>(setting.width)));
    check(setting.place == Place::line || !has_blank(setting.buffer));
  }
  check(within(paging, kPagingWidth));
  check(std::strchr(bbsdir, '\n') == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const test_support::CurrentDirectory in(private_directory().path());
  put_file(data, size);
  const ReadResult first_read = read_config();
  check(!first_read.read_failed() && read_notice(first_read).size() <= kNoticeWidth);
  check_widths();
  const Snapshot first = Snapshot::take();

  check(write_config().saved());
  const std::string saved = file_bytes();
  check(read_config().untypeable == first_read.untypeable);
  check_widths();
  const Snapshot second = Snapshot::take();
  // The values of lines of their own come back padded to their widths; the
  // times are words.
  for (const Setting& setting : settings()) {
    const std::size_t row = static_cast<std::size_t>(setting.row);
    std::string padded = first.values[row];
    if (setting.place == Place::line) {
      padded.resize(static_cast<std::size_t>(setting.width), ' ');
    }
    check(second.values[row] == padded);
  }

  check(write_config().saved());
  check(file_bytes() == saved);
  return 0;
}
