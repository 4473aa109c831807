// Characters typed in a locale that is not UTF-8 reach the key decoder in
// that locale's encoding; they arrive as their code page 437 byte where the
// C library converts them and the code page has them, else not at all. The
// locales are those the fixture test_locales makes for the suite
// (tests/make_locales.sh) in TEST_LOCALES, which LOCPATH names.
#include "textwin/terminal/input/locale_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "textwin/terminal/input/key_decoder_check.h"

// glibc's newlocale keeps the list that LOCPATH names, for good (a leak
// LeakSanitizer reports at the end of a sanitized run): the tests' locales
// need LOCPATH, the programs never set it.
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\n"; }

namespace textwin::platform {
namespace {

using namespace test;

class LocaleTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("LOCPATH", TEST_LOCALES, 1); }
  static void TearDownTestSuite() { ::unsetenv("LOCPATH"); }
  void SetUp() override {
    for (const char* name : {"en_US.ISO-8859-1", "en_US.ISO-8859-7", "en_US.KOI8-R"}) {
      ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(TEST_LOCALES) / name))
          << name << " missing: the fixture test_locales makes it (ctest runs it first)";
    }
  }

  static KeyDecoderConfig in(const char* locale) {
    KeyDecoderConfig config = config_for(TerminalFamily::xterm);
    config.locale = std::make_shared<const LocaleText>(locale);
    return config;
  }
};

TEST_F(LocaleTextTest, Latin1) {
  check_table(in("en_US.ISO-8859-1"), {
                                          {"\xe9", {0x0082}},  // é
                                          {"\xfc", {0x0081}},  // ü
                                          {"\xdf", {0x00E1}},  // ß
                                          {"\xa3", {0x009C}},  // £
                                          {"\xbd", {0x00AB}},  // ½
                                          {"\xa4", {}},        // ¤ is not in the code page
                                          {"\x85", {}},        // a C1 control
                                          {"\xc3\xa9", {}},    // UTF-8 is two other characters here
                                          {"a\xe9z", {0x1E61, 0x0082, 0x2C7A}},
                                          {"\x1b\xe9", {}},  // Alt with it: no PC code
                                      });
  check_keys(in("en_US.ISO-8859-1"), "\x1b[200~\xe9t\xe9\r\x1b[201~",
             {{0x0082, 1}, {0x1474, 1}, {0x0082, 1}});
}

TEST_F(LocaleTextTest, GreekAndCyrillic) {
  check_table(in("en_US.ISO-8859-7"), {{"\xe1", {0x00E0}}, {"\xd3", {0x00E4}}, {"\xe2", {0x00E1}}});  // α Σ β
  check_table(in("en_US.KOI8-R"), {{"\x9c", {0x00F8}}, {"\xc1", {}}});  // ° ; а is not in the code page
}

// Where nothing converts them (the C locale, or a locale not installed),
// bytes above 0x7F are dropped, and ASCII is typed as ever.
TEST_F(LocaleTextTest, NothingConvertsInTheCLocale) {
  for (const char* locale : {"C", "xx_XX.NOSUCH"}) {
    SCOPED_TRACE(locale);
    check_table(in(locale), {{"\xe9", {}}, {"\xc3\xa9", {}}, {"a\xffz", {0x1E61, 0x2C7A}}});
  }
}

TEST_F(LocaleTextTest, DecodeTakesWhatTheLocaleSays) {
  const LocaleText latin1("en_US.ISO-8859-1");
  const keys::Utf8Char e = latin1.decode("\xe9x");
  EXPECT_EQ(e.length, 1u);
  EXPECT_EQ(e.ch, U'\u00e9');
  EXPECT_EQ(latin1.decode("q").ch, U'q');
}

}  // namespace
}  // namespace textwin::platform
