// The PC keyboard model gives the named keys exactly the codes of the
// library's table, so a key the library acts on arrives as that code from
// every terminal the decoder reads.
#include "textwin/platform/key_codes.h"

#include <gtest/gtest.h>

#include "textwin/keyboard.h"

namespace textwin::platform::keys {
namespace {

TEST(KeyCodes, EveryNamedKeyComesFromItsStroke) {
  const struct {
    Stroke stroke;
    std::uint16_t code;
  } cases[] = {
      {key(Named::esc), kKeyEsc},
      {key(Named::backspace), kKeyBackspace},
      {key(Named::backspace, kCtrl), kKeyCtrlBackspace},
      {key(Named::tab, kShift), kKeyShiftTab},
      {key(Named::tab), kKeyTab},
      {text(U'r', kCtrl), kKeyCtrlR},
      {text(U't', kCtrl), kKeyCtrlT},
      {text(U'y', kCtrl), kKeyCtrlY},
      {text(U'u', kCtrl), kKeyCtrlU},
      {key(Named::enter, kCtrl), kKeyCtrlEnter},
      {key(Named::kp_enter, kCtrl), kKeyCtrlEnter},
      {key(Named::enter), kKeyEnter},
      {text(U'.'), kKeyFullStop},
      {key(Named::f10), kKeyF10},
      {key(Named::home), kKeyHome},
      {key(Named::up), kKeyUp},
      {key(Named::left), kKeyLeft},
      {key(Named::right), kKeyRight},
      {key(Named::end), kKeyEnd},
      {key(Named::down), kKeyDown},
      {key(Named::insert), kKeyIns},
      {key(Named::del), kKeyDel},
      {key(Named::kp_decimal), kKeyKeypadFullStop},
      {key(Named::left, kCtrl), kKeyCtrlLeft},
      {key(Named::right, kCtrl), kKeyCtrlRight},
      {key(Named::end, kCtrl), kKeyCtrlEnd},
      {key(Named::home, kCtrl), kKeyCtrlHome},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc_code(c.stroke), c.code) << code_name(c.code);
  }
}

}  // namespace
}  // namespace textwin::platform::keys
