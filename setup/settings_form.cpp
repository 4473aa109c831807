// The form window and its form: nine labels in the window's interior, each
// beside its field in interior column 16, and the fields over the settings'
// buffers (setup/config_file.h). Each field's format says what may be typed
// at each position; every field starts from the buffer's text padded to its
// width, and the form hands every value back at that width.
#include <cstdint>
#include <string_view>

#include "setup/config_file.h"
#include "setup/paging_times.h"
#include "setup/setup_screen.h"
#include "textwin/form.h"
#include "textwin/keyboard.h"
#include "textwin/output.h"
#include "textwin/window.h"

namespace skimcfg {

std::int16_t werror;
std::uint16_t exit_key;
textwin::FormPlace form_place;
std::uint16_t key_in_hand;

namespace {

// The window: rows 9 to 19, columns 12 to 67, so its interior is rows 10 to
// 18 and columns 13 to 66. The title stands centred in the top border.
constexpr int kTop = 9;
constexpr int kLeft = 12;
constexpr int kBottom = 19;
constexpr int kRight = 67;
constexpr int kSingleLine = 0;
constexpr const char* kTitle = "[ ESC to Abort or F10 to save ]";

// Each label starts with a newline, so the first lands on interior row 1;
// the ninth one's newline scrolls the interior up, which leaves label i on
// interior row i - 1, beside field i. Each label is the format of its call,
// a literal, so that the compiler checks it as a format.
void print_labels() {
  textwin::wprintf("\n  System name:");
  textwin::wprintf("\n   Sysop name:");
  textwin::wprintf("\n      BBS dir:");
  textwin::wprintf("\n Textfile dir:");
  textwin::wprintf("\n Logfile name:");
  textwin::wprintf("\n     Max time:        (Time in minutes)");
  textwin::wprintf("\n User Timeout:        (Time in seconds)");
  textwin::wprintf("\n Start paging:        (24 hour format)");
  textwin::wprintf("\n   End paging:        (24 hour format)");
}

// Formats: * any printable character, M letters in mixed case, W anything
// but the characters a DOS name cannot hold, % digits and space, # digits,
// ? anything (the colon of a time).
constexpr const char* kAnyText = "***********************************";
constexpr const char* kMixedCase = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
constexpr const char* kPathName = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
constexpr const char* kMinutesOrSeconds = "%%%";
constexpr const char* kTimeOfDay = "##?##";
static_assert(std::string_view(kAnyText).size() == kTextWidth);
static_assert(std::string_view(kMixedCase).size() == kTextWidth);
static_assert(std::string_view(kPathName).size() == kTextWidth);
static_assert(std::string_view(kMinutesOrSeconds).size() == kNumberWidth);
static_assert(std::string_view(kTimeOfDay).size() == kTimeWidth);

constexpr int kFieldColumn = 16;
constexpr int kNoConversion = 0;
constexpr int kNoHelp = 0;

// The field starts from the buffer's text, padded to its width.
void define_field(int row, char* buffer, const char* format, textwin::Validator validate = nullptr) {
  textwin::winpdef(row, kFieldColumn, buffer, format, kNoConversion, textwin::kModeKeep, validate, kNoHelp);
}

}  // namespace

std::uint16_t get_key([[maybe_unused]] std::int16_t& done) {
  textwin::winpplace(form_place);
  const std::uint16_t key = textwin::getxch();
  key_in_hand = key == textwin::kKeyF10 ? textwin::kKeyCtrlEnter : key;
  return key_in_hand;
}

void open_form_window() {
  textwin::wopen(kTop, kLeft, kBottom, kRight, kSingleLine, kBorderAttr, kFormAttr);
  textwin::wtitle(kTitle, textwin::kTitleCentre, kHeaderAttr);
  textwin::wshadow(kShadowAttr);
  print_labels();
}

// Leaving the Sysop name field, in any way, switches Caps Lock on for the
// fields after it. The paging times are checked as a pair
// (paging_times.h), so that what is saved reads back the same.
std::int16_t read_settings_form(textwin::FormPlace start) {
  textwin::winpbeg(kFieldAttr, kCurrentFieldAttr);
  define_field(0, system_name, kAnyText);
  define_field(1, sysop, kMixedCase);
  textwin::winpfba(nullptr, textwin::capson);
  define_field(2, bbsdir, kPathName);
  define_field(3, textfiledir, kPathName);
  define_field(4, logfile, kPathName);
  define_field(5, maxtime, kMinutesOrSeconds);
  define_field(6, timeout, kMinutesOrSeconds);
  define_field(7, startpaging, kTimeOfDay, check_start_paging);
  define_field(8, endpaging, kTimeOfDay, check_end_paging);
  textwin::winpkey(get_key, &exit_key);
  textwin::winpstart(start);
  return textwin::winpread();
}

void run_setup_screen() {
  show_opening();
  open_form_window();
  werror = read_settings_form();
}

}  // namespace skimcfg
