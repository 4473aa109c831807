// The Dropfix targets' expectations of the records, as bytes: the 1.11
// record that a 2.0/g one maps down to, the 2.0/g record that a 1.11 one
// merged into a saved one gives, and whether their match strings agree.
// Each string holds at least its record's length.
#pragma once

#include <cstring>
#include <string>

#include "dropfix/exit_records.h"
#include "dropfix/field_map.h"

namespace fuzz {

inline std::string Down111(const std::string& original) {
  dropfix::ExitRecord20g from;
  std::memcpy(from.bytes.data(), original.data(), from.bytes.size());
  dropfix::ExitRecord111 to{};
  dropfix::MapTo111(from, to);
  return {to.bytes.begin(), to.bytes.end()};
}

inline std::string Up(const std::string& record111, const std::string& saved) {
  dropfix::ExitRecord111 from;
  std::memcpy(from.bytes.data(), record111.data(), from.bytes.size());
  dropfix::ExitRecord20g to;
  std::memcpy(to.bytes.data(), saved.data(), to.bytes.size());
  dropfix::MapTo20g(from, to);
  return {to.bytes.begin(), to.bytes.end()};
}

inline bool Matches(const std::string& record111, const std::string& saved) {
  dropfix::ExitRecord111 a;
  std::memcpy(a.bytes.data(), record111.data(), a.bytes.size());
  dropfix::ExitRecord20g b;
  std::memcpy(b.bytes.data(), saved.data(), b.bytes.size());
  return dropfix::MatchStringsEqual(a, b);
}

}  // namespace fuzz
