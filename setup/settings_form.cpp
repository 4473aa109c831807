// The form window and its form: a label for each setting in the window's
// interior, each beside its field in interior column 16, and the fields over
// the settings' buffers, all from the settings' rows (settings.h). Each
// field's format says what may be typed at each position; every field
// starts from the buffer's text padded to its width, and the form hands
// every value back at that width.
#include <cstdint>

#include "setup/settings.h"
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

// The window: from row 9, one interior row for each setting (rows 10 to
// 18, so the window ends in row 19), columns 12 to 67, so its interior is
// columns 13 to 66. The title stands centred in the top border.
constexpr int kTop = 9;
constexpr int kLeft = 12;
constexpr int kRight = 67;
constexpr int kSingleLine = 0;
constexpr const char* kTitle = "[ ESC to Abort or F10 to save ]";

int bottom() { return kTop + static_cast<int>(settings().size()) + 1; }

// Each label starts with a newline, so the first lands on interior row 1;
// the last one's newline scrolls the interior up, which leaves label i on
// interior row i - 1, beside field i. A label is printed as text: the same
// as printing it as its own format, since none holds a '%' (settings.cpp).
void print_labels() {
  for (const Setting& setting : settings()) {
    textwin::wprintf("%s", setting.label);
  }
}

constexpr int kFieldColumn = 16;
constexpr int kNoConversion = 0;
constexpr int kNoHelp = 0;

// The field starts from the buffer's text, padded to its width; the hook
// applies to the field defined last.
void define_field(const Setting& setting) {
  textwin::winpdef(setting.row, kFieldColumn, setting.buffer, setting.format, kNoConversion,
                   textwin::kModeKeep, setting.check, kNoHelp);
  if (setting.after != nullptr) {
    textwin::winpfba(nullptr, setting.after);
  }
}

}  // namespace

std::uint16_t get_key([[maybe_unused]] std::int16_t& done) {
  textwin::winpplace(form_place);
  const std::uint16_t key = textwin::getxch();
  key_in_hand = key == textwin::kKeyF10 ? textwin::kKeyCtrlEnter : key;
  return key_in_hand;
}

void open_form_window() {
  textwin::wopen(kTop, kLeft, bottom(), kRight, kSingleLine, kBorderAttr, kFormAttr);
  textwin::wtitle(kTitle, textwin::kTitleCentre, kHeaderAttr);
  textwin::wshadow(kShadowAttr);
  print_labels();
}

std::int16_t read_settings_form(textwin::FormPlace start) {
  textwin::winpbeg(kFieldAttr, kCurrentFieldAttr);
  for (const Setting& setting : settings()) {
    define_field(setting);
  }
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
