// How much of a paste the program gets: the rest of the field being edited,
// as the form reader tells the platform (Platform::set_edited_field). A
// paste's characters go to the program one at a time while that field is
// still the one being edited and the cursor stays in its cells; the one
// typed at the field's last cell is the last, and the rest of the paste is
// dropped. While no form is being read the program takes the paste whole.
// Pure: the field and the cursor in, a decision out.
#pragma once

#include <cstdint>
#include <optional>

#include "textwin/platform/platform.h"

namespace textwin::platform {

class PasteCut {
 public:
  // Whether the next pasted key of paste number `paste` (from 1, a new
  // number for each paste) goes to the program, with the field being edited
  // and the cursor as they are when the program asks for that key.
  bool admit(std::uint32_t paste, const std::optional<Area>& field, const Cursor& cursor);

 private:
  std::uint32_t paste_ = 0;
  Area field_;         // the field being edited when the paste began
  bool full_ = false;  // the field's last cell has had its character, or the cursor left it
};

}  // namespace textwin::platform
