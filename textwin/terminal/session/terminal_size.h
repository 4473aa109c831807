// The terminal at a new size (a resize, or a repaint at the size it has):
// what goes out, with the view and the encoder told. Pure: the size in,
// bytes out, so that a test or a fuzz target takes the back end's steps
// without a terminal.
#pragma once

#include <string>

#include "textwin/platform/canvas_view.h"
#include "textwin/terminal/entry/terminfo.h"
#include "textwin/terminal/output/screen_encoder.h"

namespace textwin::platform {

struct SizeChange {
  // At once: on a terminal too small for the view (canvas_view.h), its own
  // attributes, the screen cleared, the cursor hidden and the one-line
  // notice at the top left. The encoder then knows nothing of the screen.
  std::string now;
  // With the next frame, otherwise: the terminal's own attributes and a
  // clear, on which that frame draws every cell (the margins in the
  // terminal's own colours).
  std::string before_frame;
};

SizeChange fit_to_size(const TermInfo& info, CanvasView& view, ScreenEncoder& encoder, int rows, int cols);

}  // namespace textwin::platform
