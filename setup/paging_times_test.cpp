// The paging times in the setup form, on the headless screen: keys typed
// into Start and End paging, then F10. Each case is either saved and read
// back as the form held it, or refused with the cursor where the fault is
// (the place of the key read after F10, Esc once the keys ran out).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "setup/config_file.h"
#include "setup/settings.h"
#include "setup/setup_screen.h"
#include "tests/skimcfg_test_directory.h"
#include "textwin/keyboard.h"
#include "textwin/strings.h"

namespace skimcfg::test {
namespace {

using namespace textwin;

// The fields' numbers in the form: their rows.
const int kStart = setting_of(startpaging)->row;
const int kEnd = setting_of(endpaging)->row;

std::vector<std::uint16_t> typed(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint16_t> keys(std::initializer_list<std::vector<std::uint16_t>> parts) {
  std::vector<std::uint16_t> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

const std::vector<std::uint16_t> kToStart(static_cast<std::size_t>(kStart), kKeyTab);
const std::vector<std::uint16_t> kToEnd(static_cast<std::size_t>(kEnd), kKeyTab);

struct PagingCase {
  const char* what;
  const char* start;  // the times before the form
  const char* end;
  std::vector<std::uint16_t> keys;  // then F10
  bool saved;
  FormPlace refused_at;  // where the cursor stands when it is not
};

const PagingCase kCases[] = {
    {"a changed start time", "08:00", "22:00", keys({kToStart, typed("09:30")}), true, {}},
    {"a changed end time", "08:00", "22:00", keys({kToEnd, typed("17:30")}), true, {}},
    {"a blank inside the start", "08:00", "22:00", keys({kToStart, typed("08 00")}), false, {kStart, 2}},
    {"a blank inside the end", "08:00", "22:00", keys({kToEnd, typed("17 30")}), false, {kEnd, 2}},
    {"both blanked with Ctrl-Y in Start", "08:00", "22:00", keys({kToStart, {kKeyCtrlY}}), true, {}},
    {"the start blanked, the end kept", "08:00", "22:00", keys({kToStart, {kKeyCtrlU}}), false, {kStart, 0}},
    {"... nor left for another field",
     "08:00",
     "22:00",
     keys({kToStart, {kKeyCtrlU, kKeyUp}}),
     false,
     {kStart, 0}},
    {"the end blanked, the start kept", "08:00", "22:00", keys({kToEnd, {kKeyCtrlU}}), true, {}},
    {"an end typed while the start is blank", "", "", keys({kToEnd, typed("22:00")}), false, {kEnd, 0}},
    {"... then the start typed too",
     "",
     "",
     keys({kToEnd, typed("22:00"), {kKeyShiftTab}, typed("08:00")}),
     true,
     {}},
    {"... or back up and down again without it",
     "",
     "",
     keys({kToEnd, typed("22:00"), {kKeyUp, kKeyDown}}),
     false,
     {kStart, 0}},
    {"both blank from the file", "", "", {}, true, {}},
    {"a start without an end", "", "", keys({kToStart, typed("08:00")}), true, {}},
};

class PagingTimes : public OnHeadlessScreen {};

std::string padded(const char* time) { return std::string(time) + std::string(5 - std::strlen(time), ' '); }

TEST_F(PagingTimes, SavedAsReadBackOrRefusedWhereTheFaultIs) {
  for (const PagingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    reset_library();
    screen_.reset();
    take_defaults();
    Settings::put(startpaging, c.start);
    Settings::put(endpaging, c.end);
    open_form_window();
    for (const std::uint16_t key : c.keys) {
      screen_.type(key);
    }
    screen_.type(kKeyF10);
    const std::int16_t result = read_settings_form();
    if (!c.saved) {
      EXPECT_EQ(result, WERR_ESCAPE);
      EXPECT_EQ(form_place.field, c.refused_at.field);
      EXPECT_EQ(form_place.position, c.refused_at.position);
      continue;
    }
    ASSERT_EQ(result, WERR_NONE);
    const std::string start = startpaging;
    const std::string end = endpaging;
    ASSERT_TRUE(write_config().saved());
    read_config();
    EXPECT_EQ(padded(startpaging), start);
    EXPECT_EQ(padded(endpaging), end);
  }
}

}  // namespace
}  // namespace skimcfg::test
