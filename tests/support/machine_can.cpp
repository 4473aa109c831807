#include "tests/support/machine_can.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace test_support {
namespace {

std::optional<std::string> try_pseudo_terminal() {
  const auto cannot = [](const char* step) {
    return std::string("no pseudo-terminal can be opened here: ") + step + ": " + std::strerror(errno);
  };
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) {
    return cannot("posix_openpt");
  }
  std::optional<std::string> why;
  const char* name = nullptr;
  if (::grantpt(master) != 0) {
    why = cannot("grantpt");
  } else if (::unlockpt(master) != 0) {
    why = cannot("unlockpt");
  } else if ((name = ::ptsname(master)) == nullptr) {
    why = cannot("ptsname");
  } else if (const int slave = ::open(name, O_RDWR | O_NOCTTY); slave < 0) {
    why = cannot(name);
  } else {
    ::close(slave);
  }
  ::close(master);
  return why;
}

// strace's own words where it cannot trace, on its first line.
std::optional<std::string> try_tracing(const std::string& strace) {
  const std::string command = strace + " -f -qq -o /dev/null true 2>&1 </dev/null";
  FILE* out = ::popen(command.c_str(), "r");
  if (out == nullptr) {
    return std::string("strace cannot be started here: ") + std::strerror(errno);
  }
  std::string said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
    said += buffer;
  }
  const int status = ::pclose(out);
  if (status == 0) {
    return std::nullopt;
  }
  said = said.substr(0, said.find('\n'));
  return "strace cannot trace a program here: " + (said.empty() ? "status " + std::to_string(status) : said);
}

}  // namespace

std::optional<std::string> no_pseudo_terminal() {
  static const std::optional<std::string> why = try_pseudo_terminal();
  return why;
}

std::optional<std::string> no_tracing(const std::string& strace) {
  static std::map<std::string, std::optional<std::string>> found;
  const auto known = found.find(strace);
  return known != found.end() ? known->second : found[strace] = try_tracing(strace);
}

}  // namespace test_support
