// Whether terminfo's tiparm may fill in a string's parameters from numbers.
// Every string that both programs fill in (the cursor's moves, the repeat
// and erase of cells, the colours, the cursor's shape) takes numbers only;
// one that asks for a string parameter (%s, printed, or %l, its length)
// would have tiparm read the number as a pointer and follow it, and in
// ncurses 6.4 a %l with nothing pushed before it writes outside tiparm's
// own stack. Such a string is a broken entry's, and is taken as absent.
// Pure text, shared by SKIMCFG's terminfo reader and Dropfix's.
#pragma once

#include <string_view>

namespace dosfiles {

bool takes_numbers_only(std::string_view capability);

}  // namespace dosfiles
