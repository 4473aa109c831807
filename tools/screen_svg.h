// A terminal's screen as an SVG picture: the cells as the emulator shows
// them (glyph, colours, bold, reverse, underline) and the cursor, drawn in
// the PC's sixteen colours on a grid of fixed cells, so that the picture
// is the same bytes for the same screen.
#pragma once

#include <string>

namespace pty {
class Session;
}

namespace tools {

// `title` is the picture's text for readers that show no images.
std::string screen_svg(const pty::Session& session, const std::string& title);

}  // namespace tools
