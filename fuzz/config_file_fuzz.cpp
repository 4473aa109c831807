// Any bytes as SKIM.CFG: reading never overruns, every value stays within
// its width, and the settings read survive a save: reading the saved file
// gives them back at full width (as the form would hand them over), and
// saving that again gives the very same file.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "setup/config_file.h"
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

struct Value {
  char* buffer;
  std::int16_t width;
};

const Value kValues[] = {
    {bbsdir, kTextWidth},      {textfiledir, kTextWidth}, {logfile, kTextWidth},     {maxtime, kNumberWidth},
    {timeout, kNumberWidth},   {sysop, kTextWidth},       {system_name, kTextWidth}, {paging, kPagingWidth},
    {startpaging, kTimeWidth}, {endpaging, kTimeWidth},
};

bool has_blank(const char* text) {
  for (; *text != '\0'; ++text) {
    if (textwin::is_blank(*text)) {
      return true;
    }
  }
  return false;
}

struct Snapshot {
  std::string values[std::size(kValues)];

  static Snapshot take() {
    Snapshot s;
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
      s.values[i] = kValues[i].buffer;
    }
    return s;
  }
};

void check_widths() {
  for (const Value& v : kValues) {
    check(::strnlen(v.buffer, static_cast<std::size_t>(v.width) + 1) <= static_cast<std::size_t>(v.width));
  }
  check(!has_blank(startpaging) && !has_blank(endpaging));
  check(std::strchr(bbsdir, '\n') == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const test_support::CurrentDirectory in(private_directory().path());
  put_file(data, size);
  read_config();
  check_widths();
  const Snapshot first = Snapshot::take();

  check(write_config().saved());
  const std::string saved = file_bytes();
  read_config();
  check_widths();
  const Snapshot second = Snapshot::take();
  // Texts and numbers come back padded to their widths; the times are words.
  for (std::size_t i = 0; i < 7; ++i) {
    std::string padded = first.values[i];
    padded.resize(static_cast<std::size_t>(kValues[i].width), ' ');
    check(second.values[i] == padded);
  }
  check(second.values[8] == first.values[8] && second.values[9] == first.values[9]);

  check(write_config().saved());
  check(file_bytes() == saved);
  return 0;
}
