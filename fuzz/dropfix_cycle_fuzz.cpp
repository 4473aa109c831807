// A whole cycle on files of random contents and sizes: ExitInfo.BBS (and
// perhaps an old Exit.BBS) are written, ConvertTo111 runs (perhaps twice,
// as a batch file run again would), the 1.11 file is changed or cut at
// random, Regenerate20g runs. The procedures are called directly, in a
// temporary directory that is the current one while an input runs. Checked:
// no crash, and the endings and files that each procedure promises; above
// all, the 2.0/g record is never lost while the cycle can still complete.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "dropfix/console.h"
#include "dropfix/convert.h"
#include "dropfix/exit_records.h"
#include "dropfix/field_map.h"
#include "dropfix/regenerate.h"
#include "tests/support/temp_directory.h"

namespace {

namespace fs = std::filesystem;
using namespace dropfix;

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::string Bytes(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
      out += static_cast<char>(at < size ? data[at++] : static_cast<std::uint8_t>(i * 7));
    }
    return out;
  }
};

void Write(const char* name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

std::optional<std::string> Read(const char* name) {
  if (!fs::is_regular_file(name)) {
    return std::nullopt;
  }
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const test_support::TempDirectory& PrivateDirectory() {
  static const test_support::TempDirectory dir("dropfix-fuzz");
  return dir;
}

Console QuietConsole() {
  static const int null = open("/dev/null", O_WRONLY);
  return Console(null, std::nullopt, false);
}

std::string Down111(const std::string& original) {
  ExitRecord20g from;
  std::memcpy(from.bytes.data(), original.data(), from.bytes.size());
  ExitRecord111 to{};
  MapTo111(from, to);
  return {to.bytes.begin(), to.bytes.end()};
}

std::string Up(const std::string& record111, const std::string& saved) {
  ExitRecord111 from;
  std::memcpy(from.bytes.data(), record111.data(), from.bytes.size());
  ExitRecord20g to;
  std::memcpy(to.bytes.data(), saved.data(), to.bytes.size());
  MapTo20g(from, to);
  return {to.bytes.begin(), to.bytes.end()};
}

bool Matches(const std::string& record111, const std::string& saved) {
  ExitRecord111 a;
  std::memcpy(a.bytes.data(), record111.data(), a.bytes.size());
  ExitRecord20g b;
  std::memcpy(b.bytes.data(), saved.data(), b.bytes.size());
  return MatchStringsEqual(a, b);
}

// ConvertTo111 on `original`, over `old_saved` when there is one; returns
// whether it converted.
bool CheckConvert(const std::string& original, const std::optional<std::string>& old_saved) {
  Console console = QuietConsole();
  const Ending ending = ConvertTo111(console);
  if (original.size() < kRecord20gSize) {
    Require(ending == Ending::Halted(100, Step::ConvertRead));
    Require(Read("ExitInfo.BBS") == original);
    // An Exit.BBS of a whole record may be the only copy of one: it stays.
    const bool kept = old_saved && old_saved->size() >= kRecord20gSize;
    Require(Read("Exit.BBS") == (kept ? *old_saved : original));
    return false;
  }
  Require(ending == Ending::Chosen());
  Require(Read("ExitInfo.BBS") == Down111(original));
  Require(Read("Exit.BBS") == original);
  return true;
}

void CheckRegenerate(const std::string& record111, const std::string& original) {
  Console console = QuietConsole();
  const Ending ending = Regenerate20g(console);
  if (record111.size() < kRecord111Size) {
    Require(ending == Ending::Halted(100, Step::RegenRead111));
    Require(Read("ExitInfo.BBS") == record111 && Read("Exit.BBS") == original);
    return;
  }
  Require(ending == Ending::Chosen());
  if (!Matches(record111, original)) {
    Require(!fs::exists("ExitInfo.BBS") && !fs::exists("Exit.BBS"));
    return;
  }
  Require(Read("ExitInfo.BBS") == Up(record111, original));
  Require(!fs::exists("Exit.BBS"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const test_support::CurrentDirectory in_private(PrivateDirectory().path());
  PrivateDirectory().clear();
  Input in{data, size};
  const std::uint8_t flags = in.Byte();
  const std::size_t length = (in.Byte() | std::size_t{in.Byte()} << 8) % 5000;
  const std::string original = in.Bytes(length);
  Write("ExitInfo.BBS", original);
  std::optional<std::string> old_saved;
  if (flags & 1) {  // an old saved copy, which the conversion replaces
    old_saved = in.Bytes((in.Byte() | std::size_t{in.Byte()} << 8) % 5000);
    Write("Exit.BBS", *old_saved);
  }
  if (!CheckConvert(original, old_saved)) {
    return 0;
  }
  if (flags & 4) {  // converted again before any /NEW: nothing changes
    Require(!CheckConvert(Down111(original), original));
  }
  // What the 1.11 program may have done to the file.
  std::string record111 = *Read("ExitInfo.BBS");
  for (std::uint8_t changes = in.Byte() & 15; changes > 0; --changes) {
    const std::size_t at = (in.Byte() | std::size_t{in.Byte()} << 8) % record111.size();
    record111[at] = static_cast<char>(in.Byte());
  }
  if (flags & 2) {
    record111.resize((in.Byte() | std::size_t{in.Byte()} << 8) % (kRecord111Size + 300));
  }
  Write("ExitInfo.BBS", record111);
  CheckRegenerate(record111, original);
  return 0;
}
