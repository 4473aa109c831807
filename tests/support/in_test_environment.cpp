// in_test_environment COMMAND [ARGUMENT...]: runs COMMAND in the test
// environment (test_environment.h). ctest starts the shell tests and the
// benchmarks' smoke runs through it, as the test programs' main starts
// their tests.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tests/support/test_environment.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: in_test_environment COMMAND [ARGUMENT...]\n");
    return 2;
  }
  test_support::use_test_environment();
  ::execvp(argv[1], argv + 1);
  std::fprintf(stderr, "in_test_environment: %s: %s\n", argv[1], std::strerror(errno));
  return 127;
}
