#include "textwin/terminal/session/terminal_size.h"

namespace textwin::platform {

SizeChange fit_to_size(const TermInfo& info, CanvasView& view, ScreenEncoder& encoder, int rows, int cols) {
  view.resize(rows, cols);
  if (view.too_small()) {
    encoder.invalidate();
    return {info.output.sgr0 + info.clear + info.output.civis + size_notice(rows, cols), {}};
  }
  encoder.cleared();
  return {{}, info.output.sgr0 + info.clear};
}

}  // namespace textwin::platform
