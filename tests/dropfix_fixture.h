// A temporary directory per case with the two drop files, the records the
// cases start from, and the program's texts as a reader sees them.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "dropfix/exit_records.h"
#include "dropfix/field_map.h"
#include "dropfix_runner.h"
#include "tests/support/files.h"
#include "tests/support/temp_directory.h"

namespace dropfix::test {

namespace fs = std::filesystem;

inline const std::string kSaving = "Saving ExitInfo.BBS (2.0/g) as Exit.BBS for later use.\n";
inline const std::string kConverting = "Converting the 2.0/g format Dropfix file to the 1.11 format.\n";
inline const std::string kProcessed = "The Dropfix file has been processed....\n";
inline const std::string kRegenerating = "Regenerating the 2.0/g format Dropfix file.\n";
inline const std::string kMismatch = "Dropfix files don't match!!!\n";
inline const std::string kDeleting = "Deleting ExitInfo.BBS for safety reasons\n";
inline const std::string kRestored = "The Dropfix file has been restored...       Goodbye....\n";
inline const std::string kNotSaved =
    "The 2.0/g file could not be saved as Exit.BBS; nothing was converted.\n";
inline const std::string kInfoNotFound = "     ExitInfo.BBS Not Found!\n";
inline const std::string kSavedNotFound = "     Exit.BBS Not Found!\n";

inline void PutLe(std::string& r, std::size_t at, int width, std::uint32_t value) {
  for (int i = 0; i < width; ++i) {
    r[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
  }
}

inline void PutString(std::string& r, std::size_t at, const std::string& text) {
  r[at] = static_cast<char>(text.size());
  r.replace(at + 1, text.size(), text);
}

// A 2.0/g record full of distinct bytes whose narrowed values and string
// lengths fit the 1.11 layout, so that a cycle gives it back byte for byte.
inline std::string Record20g(const std::string& match = "NODE1-SYSOP") {
  std::string r(2363, '\0');
  for (std::size_t i = 0; i < r.size(); ++i) {
    r[i] = static_cast<char>((i * 13 + 7) % 251);
  }
  for (const std::size_t at : {685u, 693u, 697u, 701u, 705u, 709u, 713u, 1203u}) {
    PutLe(r, at + 2, 2, 0);  // below 65536
  }
  PutLe(r, 717, 4, static_cast<std::uint32_t>(-1234));
  for (const std::size_t at : {726u, 1194u, 1196u}) {
    r[at + 1] = 0;  // below 256
  }
  const struct {
    std::size_t at;
    std::size_t max;
  } strings[] = {{277, 25}, {507, 35}, {543, 80}, {628, 15},  {644, 15}, {660, 5},  {666, 8},
                 {1128, 8}, {1137, 8}, {1146, 8}, {1158, 35}, {1278, 5}, {1284, 8}, {1307, 5}};
  for (const auto& s : strings) {
    r[s.at] = static_cast<char>(static_cast<unsigned char>(r[s.at]) % (s.max + 1));
  }
  for (std::size_t k = 0; k < 50; ++k) {
    r[1320 + 9 * k] = static_cast<char>(k % 9);
  }
  for (std::size_t k = 0; k < 5; ++k) {
    r[1974 + 41 * k] = static_cast<char>(k * 9);
  }
  PutString(r, 241, match);
  return r;
}

// What the program makes of a 2.0/g record, computed by the library.
inline std::string Down(const std::string& r20g) {
  dropfix::ExitRecord20g from;
  std::copy_n(r20g.begin(), from.bytes.size(), from.bytes.begin());
  dropfix::ExitRecord111 to{};
  dropfix::MapTo111(from, to);
  return {to.bytes.begin(), to.bytes.end()};
}

class DropfixCase : public ::testing::Test {
 protected:
  fs::path At(const std::string& name) const { return dir_ / name; }
  void Write(const std::string& name, const std::string& bytes) const {
    test_support::put_file(At(name), bytes);
  }
  // The bytes of a file, or nothing when there is no regular file.
  std::optional<std::string> Read(const std::string& name) const {
    return test_support::file_bytes(At(name));
  }
  // The names a run leaves; the Windows program's lock file, which stays
  // by design, left out.
  std::vector<std::string> Entries(const std::string& sub = "") const {
    std::vector<std::string> names = test_support::entries(sub.empty() ? dir_.path() : At(sub));
    if (ForWindows()) {
      std::erase(names, kWindowsLockFile);
    }
    return names;
  }
  RunResult Dropfix(std::vector<std::string> args, RunOptions options = {}) const {
    options.args = std::move(args);
    return dropfix::test::Run(dir_.path(), options);
  }
  test_support::TempDirectory dir_{"dropfix-e2e"};
};

}  // namespace dropfix::test
