// The screen description: an 80 x 25 colour text screen written straight
// into video memory, without retrace waits or monochrome mapping.
#include "textwin/screen.h"

namespace textwin {

VideoInfo _vinfo;

}  // namespace textwin
