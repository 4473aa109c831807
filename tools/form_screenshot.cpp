// form_screenshot [FILE]: SKIMCFG's form as a sysop first sees it (no
// SKIM.CFG yet, so the built-in defaults) in an 80 x 25 xterm, read back
// through the tests' terminal emulator and written as an SVG picture to
// FILE (standard output without one). docs/skimcfg-form.svg is its output,
// and a test holds it to what this program makes of today's SKIMCFG.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "tests/pty/pty_harness.h"
#include "tests/skimcfg_session.h"
#include "tests/support/temp_directory.h"
#include "tests/support/test_environment.h"
#include "tools/screen_svg.h"

namespace {

constexpr const char* kTitle =
    "SKIMCFG's form in an 80 x 25 terminal: the blue header, the nine settings with their defaults in a "
    "bordered window over a shaded background, the field being edited in red";

bool write(const std::string& svg, const char* file) {
  if (file == nullptr) {
    std::cout << svg;
    return static_cast<bool>(std::cout.flush());
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << svg;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  test_support::use_test_environment();
  const test_support::TempDirectory dir("form-screenshot");
  std::string error;
  pty::Options options;
  options.argv = {SKIMCFG};
  options.cwd = dir.path().string();
  const std::unique_ptr<pty::Session> session = pty::Session::start(options, &error);
  if (!session) {
    std::fprintf(stderr, "form_screenshot: SKIMCFG did not start: %s\n", error.c_str());
    return 1;
  }
  if (!skimcfg::test::wait_for_form(*session)) {
    std::fprintf(stderr, "form_screenshot: the form did not show:\n%s", session->screen_text().c_str());
    return 1;
  }
  if (!write(tools::screen_svg(*session, kTitle), argc > 1 ? argv[1] : nullptr)) {
    std::fprintf(stderr, "form_screenshot: %s could not be written\n",
                 argc > 1 ? argv[1] : "standard output");
    return 1;
  }
  return 0;
}
