// Test helper, not the setup program: reads SKIM.CFG in the current
// directory and saves it again, reporting a failed save the way the program
// does (one line on standard error, exit status 1). The fault tests run it
// under strace to make single system calls fail.
#include <cstdio>

#include "setup/config_file.h"

int main() {
  skimcfg::read_config();
  const skimcfg::SaveResult result = skimcfg::write_config();
  if (!result.saved()) {
    std::fprintf(stderr, "%s\n", result.message().c_str());
    return 1;
  }
  return 0;
}
