// Capabilities are placed by their index in ncurses' own tables of names
// (boolnames, numnames, strnames); a string that is not in strnames is an
// extended one.
#include "tests/support/compiled_terminfo.h"

#include <term.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace test_support {

namespace {

void put_short(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void align(std::string& out) {
  if (out.size() % 2 != 0) {
    out += '\0';
  }
}

int index_in(const char* const* names, const std::string& name) {
  for (int i = 0; names[i] != nullptr; ++i) {
    if (name == names[i]) {
      return i;
    }
  }
  return -1;
}

std::size_t standard_index(const char* const* names, const std::string& name) {
  const int i = index_in(names, name);
  if (i < 0) {
    throw std::invalid_argument("no standard terminfo capability " + name);
  }
  return static_cast<std::size_t>(i);
}

// The extended strings after the standard part: their counts, the offsets
// of their values, the offsets of their names, then the values and the
// names, in the order of their names (as tic writes them).
void put_extended(std::string& out, const std::vector<std::pair<std::string, std::string>>& extended) {
  std::string values;
  std::string names;
  std::vector<int> value_offsets;
  std::vector<int> name_offsets;
  for (const auto& [name, value] : extended) {
    value_offsets.push_back(static_cast<int>(values.size()));
    values += value + '\0';
    name_offsets.push_back(static_cast<int>(names.size()));
    names += name + '\0';
  }
  align(out);
  const int count = static_cast<int>(extended.size());
  for (const int value : {0, 0, count, 2 * count, static_cast<int>(values.size() + names.size())}) {
    put_short(out, value);
  }
  for (const int offset : value_offsets) {
    put_short(out, offset);
  }
  for (const int offset : name_offsets) {
    put_short(out, offset);
  }
  out += values + names;
}

}  // namespace

std::string compiled_terminfo(const TerminfoEntry& entry) {
  std::vector<char> flags;
  for (const std::string& name : entry.flags) {
    const std::size_t i = standard_index(boolnames, name);
    flags.resize(std::max(flags.size(), i + 1), 0);
    flags[i] = 1;
  }
  std::vector<int> numbers;
  for (const auto& [name, value] : entry.numbers) {
    const std::size_t i = standard_index(numnames, name);
    numbers.resize(std::max(numbers.size(), i + 1), -1);
    numbers[i] = value;
  }
  std::vector<int> offsets;
  std::string table;
  std::vector<std::pair<std::string, std::string>> extended;
  for (const auto& [name, value] : entry.strings) {
    const int i = index_in(strnames, name);
    if (i < 0) {
      extended.emplace_back(name, value);
      continue;
    }
    offsets.resize(std::max(offsets.size(), static_cast<std::size_t>(i) + 1), -1);
    offsets[static_cast<std::size_t>(i)] = static_cast<int>(table.size());
    table += value + '\0';
  }
  const std::string names = entry.name + "|an entry made by a test";
  std::string out;
  for (const std::size_t value :
       {std::size_t{0432}, names.size() + 1, flags.size(), numbers.size(), offsets.size(), table.size()}) {
    put_short(out, static_cast<int>(value));
  }
  out += names + '\0';
  out.append(flags.begin(), flags.end());
  align(out);
  for (const int number : numbers) {
    put_short(out, number);
  }
  for (const int offset : offsets) {
    put_short(out, offset);
  }
  out += table;
  if (!extended.empty()) {
    put_extended(out, extended);
  }
  return out;
}

std::string terminfo_file(const std::string& name) { return name.substr(0, 1) + "/" + name; }

}  // namespace test_support
