// Compiled by the wprintf_format_check test, never built: wprintf carries the
// printf format check, so an argument that does not fit its conversion is a
// compile error, not a wrong screen.
#include "textwin/output.h"

int main() {
#ifdef WRONG_ARGUMENT
  return textwin::wprintf("%d items", "seven");
#else
  return textwin::wprintf("%d items", 7);
#endif
}
