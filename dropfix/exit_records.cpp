// The match check between a 1.11 record and the saved 2.0/g record.
#include "dropfix/exit_records.h"

#include <algorithm>

namespace dropfix {

// A length byte beyond the string's room is compared as it stands: both
// records are long enough behind offset 241 for any length byte.
bool MatchStringsEqual(const ExitRecord111& record111, const ExitRecord20g& record20g) {
  const auto* a = record111.bytes.data() + kMatchStringAt;
  const auto* b = record20g.bytes.data() + kMatchStringAt;
  return a[0] == b[0] && std::equal(a + 1, a + 1 + a[0], b + 1);
}

}  // namespace dropfix
