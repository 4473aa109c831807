// Each check looks at the other time as the form holds it at that moment,
// its working text, which the caller's buffer receives only on acceptance.
#include "setup/paging_times.h"

#include "setup/config_file.h"
#include "setup/setup_screen.h"
#include "textwin/form.h"
#include "textwin/keyboard.h"
#include "textwin/strings.h"
#include "textwin/window.h"

namespace skimcfg {

namespace {

constexpr std::int16_t kRefuseFirst = 1;

bool is_blank_time(const char* time) { return textwin::strblank(time) != 0; }

// The first blank inside a time that is not blank as a whole, from 1; 0
// when there is none.
std::int16_t blank_inside(const char* time) {
  if (is_blank_time(time)) {
    return 0;
  }
  for (std::int16_t i = 0; i < kTimeWidth && time[i] != '\0'; ++i) {
    if (textwin::is_blank(time[i])) {
      return static_cast<std::int16_t>(i + 1);
    }
  }
  return 0;
}

// The working text of the field over `buffer` in the form being read; the
// buffer itself outside a read.
const char* as_edited(const char* buffer) {
  const textwin::WindowRecord* window = textwin::_winfo.active;
  const textwin::FormRecord* form = window != nullptr ? window->form : nullptr;
  for (const textwin::FieldRecord* field = form != nullptr ? form->fields : nullptr; field != nullptr;
       field = field->earlier) {
    if (field->user_buffer == buffer) {
      return field->work_buffer;
    }
  }
  return buffer;
}

// Keys whose change of field goes to the previous field or the one above:
// from End paging, to Start paging.
bool goes_back(std::uint16_t key) {
  using namespace textwin;
  for (const std::uint16_t back :
       {kKeyShiftTab, kKeyUp, kKeyLeft, kKeyBackspace, kKeyCtrlBackspace, kKeyCtrlLeft}) {
    if (key == back) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::int16_t check_start_paging(const char* time) {
  if (const std::int16_t at = blank_inside(time); at != 0) {
    return at;
  }
  return is_blank_time(time) && !is_blank_time(as_edited(endpaging)) ? kRefuseFirst : 0;
}

std::int16_t check_end_paging(const char* time) {
  if (const std::int16_t at = blank_inside(time); at != 0) {
    return at;
  }
  const bool start_blank = is_blank_time(as_edited(startpaging));
  return !is_blank_time(time) && start_blank && !goes_back(key_in_hand) ? kRefuseFirst : 0;
}

}  // namespace skimcfg
