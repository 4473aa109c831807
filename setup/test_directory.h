// Test support: each test runs in a fresh, empty temporary directory that
// becomes the current directory, and is removed afterwards (made writable
// first, since some tests take the write bits away), with the settings
// zero-filled as at program start.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "setup/config_file.h"

namespace skimcfg::testing {

class InTempDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    home_ = cwd;
    std::string pattern = (std::filesystem::temp_directory_path() / "skimcfg-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    clear_settings();
  }

  void TearDown() override {
    ::chmod(dir_.c_str(), 0700);
    ASSERT_EQ(::chdir(home_.c_str()), 0);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  static void put_file(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }

  static std::optional<std::string> file_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
      return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The names in the current directory, sorted.
  static std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  static mode_t mode_of(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }

 private:
  std::string home_;
  std::string dir_;
};

// The nine settings as text, for comparing what was read.
struct Settings {
  std::string bbsdir, textfiledir, logfile, maxtime, timeout, sysop, system_name, startpaging, endpaging;

  bool operator==(const Settings&) const = default;

  static Settings current() {
    return {skimcfg::bbsdir, skimcfg::textfiledir, skimcfg::logfile,     skimcfg::maxtime,  skimcfg::timeout,
            skimcfg::sysop,  skimcfg::system_name, skimcfg::startpaging, skimcfg::endpaging};
  }

  template <std::size_t N>
  static void put(char (&buffer)[N], const std::string& value) {
    ASSERT_LT(value.size(), N);
    std::fill(std::begin(buffer), std::end(buffer), '\0');
    std::copy(value.begin(), value.end(), buffer);
  }

  void apply() const {
    put(skimcfg::bbsdir, bbsdir);
    put(skimcfg::textfiledir, textfiledir);
    put(skimcfg::logfile, logfile);
    put(skimcfg::maxtime, maxtime);
    put(skimcfg::timeout, timeout);
    put(skimcfg::sysop, sysop);
    put(skimcfg::system_name, system_name);
    put(skimcfg::startpaging, startpaging);
    put(skimcfg::endpaging, endpaging);
  }

  friend void PrintTo(const Settings& s, std::ostream* os) {
    for (const std::string* v : {&s.bbsdir, &s.textfiledir, &s.logfile, &s.maxtime, &s.timeout, &s.sysop,
                                 &s.system_name, &s.startpaging, &s.endpaging}) {
      *os << ::testing::PrintToString(*v) << ' ';
    }
  }
};

// A line of SKIM.CFG: the key padded to 24 characters, the value, CR LF.
inline std::string cfg_line(const std::string& key, const std::string& value,
                            const std::string& end = "\r\n") {
  return key + std::string(24 - key.size(), ' ') + value + end;
}

inline std::string pad(const std::string& value, std::size_t width) {
  return value + std::string(width - value.size(), ' ');
}

}  // namespace skimcfg::testing
