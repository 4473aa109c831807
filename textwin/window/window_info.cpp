// _winfo and its start values: no window open, tab width 8, fill character
// space, Esc enabled.
#include "textwin/window.h"

namespace textwin {

WindowInfo _winfo;

}  // namespace textwin
