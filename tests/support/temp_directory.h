// The one temporary directory of the tests, fuzz targets and benchmarks: a
// fresh, empty directory of its own under the system's temporary directory
// ($TMPDIR when set, else /tmp), removed with everything in it when the
// object goes. Write and search bits are given back before the removal,
// since tests take them away.
#pragma once

#include <filesystem>
#include <string_view>

namespace test_support {

class TempDirectory {
 public:
  // "dropfix-e2e" makes, for example, $TMPDIR/dropfix-e2e-a1B2c3. Throws
  // std::system_error when the directory cannot be made.
  explicit TempDirectory(std::string_view prefix);
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // Removes everything in it; the directory stays, empty and writable.
  void clear() const;

 private:
  std::filesystem::path path_;
};

// Makes a directory the current one while the object lives; the one before
// comes back at its end. Taken back by descriptor, so that relative paths
// mean the same again afterwards (libFuzzer's corpus directory, for one).
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& dir);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  [[maybe_unused]] int previous_;        // a descriptor of it (Linux)
  std::filesystem::path previous_path_;  // its name, where there is no descriptor (Windows)
};

}  // namespace test_support
