// SKIMCFG's settings as the tests see them: a value for each setting, the
// file a save writes for them and the fields as the form shows them, all
// walked from the program's own rows (setup/settings.h), so that a setting
// added there is in every test's model, and a read or a save that misses
// it fails. What the rows themselves must hold is written out in full
// where it is tested: the defaults below, the bytes of the defaults' file
// and the lines' lengths (setup/config_file_test.cpp), the labels on the
// screen (tests/skimcfg_e2e_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "setup/config_file.h"
#include "setup/settings.h"

namespace skimcfg::test {

inline std::string pad(const std::string& value, std::size_t width) {
  return value + std::string(width > value.size() ? width - value.size() : 0, ' ');
}

// A line of SKIM.CFG: the key padded to 24 characters, the value, CR LF.
inline std::string cfg_line(const std::string& key, const std::string& value,
                            const std::string& end = "\r\n") {
  return pad(key, kValueColumn) + value + end;
}

// The settings as text, one value for each setting in the order of the
// form's rows; a setting not named is empty. Named by buffer:
// Settings{{bbsdir, "C:\\BBS"}, {maxtime, "60"}}.
class Settings {
 public:
  Settings() : values_(settings().size()) {}
  Settings(std::initializer_list<std::pair<const char*, std::string>> values) : Settings() {
    for (const auto& [buffer, value] : values) {
      (*this)[buffer] = value;
    }
  }

  std::string& operator[](const char* buffer) { return values_[row_of(buffer)]; }
  const std::string& operator[](const char* buffer) const { return values_[row_of(buffer)]; }
  const std::string& at_row(std::size_t row) const { return values_.at(row); }
  std::string& at_row(std::size_t row) { return values_.at(row); }

  bool operator==(const Settings&) const = default;

  // What the buffers hold.
  static Settings current() {
    Settings s;
    for (const Setting& setting : settings()) {
      s[setting.buffer] = setting.buffer;
    }
    return s;
  }

  // Into the buffers, each zero-filled first.
  void apply() const {
    for (const Setting& setting : settings()) {
      put(setting.buffer, setting.size, (*this)[setting.buffer]);
    }
  }

  static void put(char* buffer, std::size_t size, const std::string& value) {
    ASSERT_LT(value.size(), size) << value;
    std::fill(buffer, buffer + size, '\0');
    std::copy(value.begin(), value.end(), buffer);
  }
  template <std::size_t N>
  static void put(char (&buffer)[N], const std::string& value) {
    put(buffer, N, value);
  }

  // Each value after its label: "System name: "The Best BBS"".
  friend void PrintTo(const Settings& s, std::ostream* os) {
    for (const Setting& setting : settings()) {
      std::string_view label = setting.label;
      label.remove_prefix(label.find_first_not_of("\n "));
      *os << label.substr(0, label.find(':') + 1) << ' ' << ::testing::PrintToString(s[setting.buffer])
          << ' ';
    }
  }

 private:
  static std::size_t row_of(const char* buffer) {
    const Setting* setting = setting_of(buffer);
    if (setting == nullptr) {
      throw std::invalid_argument("no setting has that buffer");
    }
    return static_cast<std::size_t>(setting->row);
  }

  std::vector<std::string> values_;
};

// The settings of a new installation.
inline const Settings kDefaults{{system_name, "The Best BBS"},
                                {sysop, "The Best Sysop"},
                                {bbsdir, "C:\\BBS"},
                                {textfiledir, "C:\\BBS\\LIBRARY"},
                                {logfile, "SKIM.LOG"},
                                {maxtime, "60"},
                                {timeout, "360"},
                                {startpaging, "08:00"},
                                {endpaging, "22:00"}};

// Each value padded to its field's width, in the order of the form's rows:
// the fields as the form shows them.
inline std::vector<std::string> field_texts(const Settings& s) {
  std::vector<std::string> texts;
  for (const Setting& setting : settings()) {
    texts.push_back(pad(s[setting.buffer], static_cast<std::size_t>(setting.width)));
  }
  return texts;
}

// The file as a save writes it: each line's value padded to its width, a
// week's lines each with the two times.
inline std::string saved_file(const Settings& s) {
  std::string text;
  for (int line = 1;; ++line) {
    if (const Setting* whole = setting_on(line, Place::line)) {
      text +=
          cfg_line(std::string(whole->key), pad(s[whole->buffer], static_cast<std::size_t>(whole->width)));
    } else if (const Setting* start = setting_on(line, Place::week_start)) {
      const Setting* end = setting_on(line, Place::week_end);
      const std::string times = pad(s[start->buffer], static_cast<std::size_t>(start->width)) + "   " +
                                pad(s[end->buffer], static_cast<std::size_t>(end->width));
      for (const std::string_view day : kDays) {
        text += cfg_line(std::string(day) + std::string(start->key), times);
      }
      line += static_cast<int>(std::size(kDays)) - 1;
    } else {
      return text;
    }
  }
}

// What reading the saved file gives back: the values of the lines of their
// own at their full widths, the times as the words they are.
inline Settings read_back(const Settings& s) {
  Settings back = s;
  for (const Setting& setting : settings()) {
    if (setting.place == Place::line) {
      back[setting.buffer] = pad(s[setting.buffer], static_cast<std::size_t>(setting.width));
    }
  }
  return back;
}

}  // namespace skimcfg::test
