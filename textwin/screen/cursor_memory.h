// The cursor shape that hidecur saved and showcur puts back: start and end
// scan lines, 6 and 7 until hidecur first runs. Changed by hidecur only;
// reachable here so that tests can begin from the start-up shape.
#pragma once

namespace textwin {

struct RememberedCursor {
  int start = 6;
  int end = 7;
};

RememberedCursor& remembered_cursor();

}  // namespace textwin
