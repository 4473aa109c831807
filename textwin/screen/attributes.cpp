// Attribute bytes: foreground in bits 0-2, intensity bit 3, background in
// bits 4-6, blink bit 7.
#include "textwin/screen.h"

namespace textwin {

namespace {

// Backgrounds a monochrome screen shows as light (green, cyan, brown, grey).
bool light_background(int attr) {
  const int background = attr & kAttrBackground;
  return background == 0x20 || background == 0x30 || background == 0x60 || background == 0x70;
}

}  // namespace

// Light backgrounds become black on light grey, dark ones light grey (or
// white) on black; blink survives. Dark grey on dark would vanish, so it
// loses its intensity and shows as light grey. Applying it twice changes
// nothing more.
int mapattr(int attr) {
  attr &= 0xFF;
  if (_vinfo.mono_map == 0) {
    return attr;
  }
  if (light_background(attr)) {
    return (attr & 0xF0) | 0x70;
  }
  if ((attr & 0x0F) == kAttrIntensity) {
    attr &= ~kAttrIntensity;
  }
  return (attr | kAttrForeground) & (kAttrBlink | kAttrIntensity | kAttrForeground);
}

int revsattr(int attr) {
  return ((attr >> 4) & kAttrForeground) | ((attr << 4) & kAttrBackground) | (attr & kAttrBlink) |
         (attr & kAttrIntensity);
}

}  // namespace textwin
