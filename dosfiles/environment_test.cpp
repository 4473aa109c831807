// The environment's values in, the decisions out: the locales that systems
// send (Linux, macOS over ssh) and the no-color.org rule.
#include "dosfiles/environment.h"

#include <gtest/gtest.h>

namespace dosfiles {
namespace {

const char* shown(const char* value) { return value == nullptr ? "(unset)" : value; }

TEST(Environment, LocaleIsUtf8FromTheFirstVariableSet) {
  struct Case {
    const char *all, *ctype, *lang;
    bool utf8;
  };
  const Case cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", true},
      {nullptr, nullptr, "de_DE.utf8", true},
      {nullptr, nullptr, "de_DE.UTF-8@euro", true},
      {nullptr, nullptr, "C.UTF-8", true},
      {nullptr, "UTF-8", "C", true},  // macOS over ssh: LC_CTYPE is the bare codeset
      {nullptr, "utf8", nullptr, true},
      {"", "", "C.UTF-8", true},  // empty counts as unset
      {"C", "en_US.UTF-8", "en_US.UTF-8", false},
      {nullptr, "POSIX", "en_US.UTF-8", false},
      {nullptr, nullptr, "en_US.ISO-8859-1", false},
      {nullptr, nullptr, "en_US", false},
      {nullptr, nullptr, "C", false},
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
      {nullptr, nullptr, "en_US.UTF-16", false},
      {nullptr, nullptr, "en_US.UTF-8x", false},
      {nullptr, nullptr, "utf8.ISO-8859-1", false},  // the codeset decides, not the language
  };
  for (const Case& c : cases) {
    EXPECT_EQ(locale_is_utf8(c.all, c.ctype, c.lang), c.utf8)
        << shown(c.all) << " " << shown(c.ctype) << " " << shown(c.lang);
  }
}

TEST(Environment, NoColorCountsOnlyWhenSetAndNotEmpty) {
  EXPECT_FALSE(no_color_asked(nullptr));
  EXPECT_FALSE(no_color_asked(""));
  EXPECT_TRUE(no_color_asked("1"));
  EXPECT_TRUE(no_color_asked("0"));  // any value at all
  EXPECT_TRUE(no_color_asked(" "));
}

}  // namespace
}  // namespace dosfiles
