// What the reading of SKIM.CFG tells the form as it opens: the values whose
// fields refuse a character they hold, named exactly where the form itself
// (on the headless screen) will not let the cursor leave the field, and the
// notices in words that fit the header's row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setup/config_file.h"
#include "setup/save_notice.h"
#include "setup/settings.h"
#include "setup/setup_screen.h"
#include "tests/skimcfg_test_directory.h"
#include "textwin/keyboard.h"

namespace skimcfg::test {
namespace {

using namespace textwin;

struct ValueCase {
  const char* what;
  char* buffer;       // the setting
  std::string value;  // as SKIM.CFG holds it, in code page 437
  bool refused;       // the field refuses a character of it
};

// A blank where a time's digit belongs is refused too, but a blank can be
// typed: a time shorter than five characters ("0800") is left to the
// cursor, which stands on the blank.
const ValueCase kValues[] = {
    {"é and shades in System name", system_name, "Caf\x82 BBS \xB0\xB1\xB2", true},
    {"DEL in System name", system_name, "Fido\x7F", true},
    {"a tab in System name", system_name, "Fido\tBBS", true},
    {"printable ASCII in System name", system_name, "Fido #1 (24h) ~ok~", false},
    {"only blanks and a tab in System name", system_name, " \t", false},
    {"a full stop in Sysop name", sysop, "J. Smith", true},
    {"ü in Sysop name", sysop, "J\x81rgen", true},
    {"letters and blanks in Sysop name", sysop, "Ann Marie Smith", false},
    {"é in BBS dir, which takes it", bbsdir, "C:\\CAF\x82", false},
    {"a slash in BBS dir", bbsdir, "C:/BBS", true},
    {"a semicolon in Logfile name", logfile, "SKIM;1.LOG", true},
    {"a point in Max time", maxtime, "1.5", true},
    {"blanks and digits in User Timeout", timeout, " 90", false},
    {"letters in Start paging", startpaging, "ab:cd", true},
    {"any middle character in End paging", endpaging, "22h00", false},
};

class ReadNotice : public OnHeadlessScreen {
 protected:
  // Whether Tab from the field's start is refused: the key read after it
  // (Esc, once the keys ran out) finds the cursor still in the field.
  bool form_keeps_the_cursor_in(const Setting& setting) {
    reset_library();
    screen_.reset();
    open_form_window();
    screen_.type(kKeyTab);
    read_settings_form({setting.row, 0});
    return form_place.field == setting.row;
  }
};

TEST_F(ReadNotice, NamesExactlyTheFieldsThatRefuseACharacterTheyHold) {
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(c.what);
    Settings file = kDefaults;
    file[c.buffer] = c.value;
    put_file("SKIM.CFG", saved_file(file));
    const ReadResult read = read_config();
    ASSERT_FALSE(read.read_failed());
    const Setting& setting = *setting_of(c.buffer);
    EXPECT_EQ(read.untypeable,
              c.refused ? std::vector<const Setting*>{&setting} : std::vector<const Setting*>{});
    EXPECT_EQ(form_keeps_the_cursor_in(setting), c.refused);
  }
}

TEST_F(ReadNotice, ThreeFieldsAreNamedInTheFormsOrder) {
  Settings file = kDefaults;
  file[logfile] = "A|B";
  file[system_name] = "Caf\x82";
  file[maxtime] = "1x";
  put_file("SKIM.CFG", saved_file(file));
  const ReadResult read = read_config();
  EXPECT_EQ(read.untypeable,
            (std::vector<const Setting*>{setting_of(system_name), setting_of(logfile), setting_of(maxtime)}));
  EXPECT_EQ(read_notice(read), "System name and 2 others hold characters that cannot be typed: remove them");
}

std::vector<const Setting*> all_from(std::size_t first) {
  std::vector<const Setting*> named;
  for (std::size_t i = first; i < settings().size(); ++i) {
    named.push_back(&settings()[i]);
  }
  return named;
}

TEST(ReadNoticeWords, SayWhatTheReadingFoundWithinTheHeaderRow) {
  EXPECT_EQ(read_notice({"SKIM.CFG", "", {}}), "");
  EXPECT_EQ(read_notice({"skim.cfg", "Permission denied", {}}),
            "skim.cfg could not be read (Permission denied): F10 will not replace it");
  EXPECT_EQ(read_notice({"SKIM.CFG", "Transport endpoint is not connected", {}}),
            "SKIM.CFG could not be read: F10 will not replace it");
  EXPECT_EQ(read_notice({"SKIM.CFG", "", {setting_of(system_name)}}),
            "System name holds characters that cannot be typed: remove them to leave it");
  EXPECT_EQ(read_notice({"SKIM.CFG", "", {setting_of(sysop), setting_of(bbsdir)}}),
            "Sysop name and 1 other hold characters that cannot be typed: remove them");
  for (std::size_t i = 0; i < settings().size(); ++i) {
    for (const auto& named : {std::vector<const Setting*>{&settings()[i]}, all_from(i)}) {
      const std::string notice = read_notice({"SKIM.CFG", "", named});
      EXPECT_TRUE(notice.starts_with(setting_name(settings()[i]))) << notice;
      EXPECT_LE(notice.size(), kNoticeWidth) << notice;
    }
  }
}

// F10 after the file could not be read: refused, with its own notice and
// line, whatever the file layer would have said.
TEST(ReadNoticeWords, ASaveRefusedForAnUnreadFile) {
  const SaveResult refused{.file_name = "SKIM.CFG", .unread = "Permission denied"};
  EXPECT_FALSE(refused.saved());
  EXPECT_EQ(save_notice(refused), "Not saved: SKIM.CFG could not be read. Esc leaves without saving");
  EXPECT_EQ(refused.message(), "SKIMCFG: SKIM.CFG not saved: it could not be read (Permission denied)");
}

}  // namespace
}  // namespace skimcfg::test
