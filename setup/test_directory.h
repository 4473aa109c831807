// Test support: each test runs in a fresh, empty temporary directory that
// becomes the current directory, and is removed afterwards, with the
// settings zero-filled as at program start.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "setup/config_file.h"
#include "tests/support/in_temp_directory.h"

namespace skimcfg::testing {

using test_support::entries;
using test_support::file_bytes;
using test_support::put_file;

class InTempDirectory : public test_support::InTempDirectory {
 protected:
  InTempDirectory() : test_support::InTempDirectory("skimcfg-test") { clear_settings(); }

  static mode_t mode_of(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }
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
