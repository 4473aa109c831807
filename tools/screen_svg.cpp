// Each row is drawn as runs: a rectangle for each run of one background,
// then a text element for each run of one foreground and weight up to a
// blank, its width held to the run's cells (textLength), so that a font
// whose advance is not quite the cell's keeps the columns.
#include "tools/screen_svg.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "tests/pty/pty_harness.h"

namespace tools {

namespace {

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 17;
constexpr int kFontSize = 15;
constexpr int kBaseline = 14;  // from a cell's top

// The terminal's colours 0-15 (red, green, yellow, blue ... as SGR counts
// them) as a PC's VGA shows them.
constexpr const char* kPalette[16] = {"#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa",
                                      "#00aaaa", "#aaaaaa", "#555555", "#ff5555", "#55ff55", "#ffff55",
                                      "#5555ff", "#ff55ff", "#55ffff", "#ffffff"};
constexpr const char* kDefaultForeground = "#aaaaaa";
constexpr const char* kDefaultBackground = "#000000";

std::string hex(unsigned red, unsigned green, unsigned blue) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", red & 0xFF, green & 0xFF, blue & 0xFF);
  return text;
}

// xterm's 256 colours past the sixteen: a 6 x 6 x 6 cube, then 24 greys.
std::string indexed(unsigned index) {
  if (index < 16) {
    return kPalette[index];
  }
  if (index >= 232) {
    const unsigned grey = 8 + 10 * (index - 232);
    return hex(grey, grey, grey);
  }
  const unsigned cube = index - 16;
  const auto level = [](unsigned step) { return step == 0 ? 0u : 55 + 40 * step; };
  return hex(level(cube / 36), level(cube / 6 % 6), level(cube % 6));
}

std::string colour(const pty::Colour& c, const char* terminal_default) {
  switch (c.kind) {
    case pty::Colour::Kind::terminal_default: return terminal_default;
    case pty::Colour::Kind::palette: return indexed(c.index);
    case pty::Colour::Kind::rgb: return hex(c.red, c.green, c.blue);
  }
  return terminal_default;
}

struct Look {
  std::string fg, bg;
  bool bold = false, underline = false;
};

Look look_of(const pty::Cell& cell) {
  Look look{colour(cell.fg, kDefaultForeground), colour(cell.bg, kDefaultBackground), cell.bold,
            cell.underline};
  if (cell.reverse) {
    std::swap(look.fg, look.bg);
  }
  return look;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A rectangle in pixels, and one of `cells` cells from a cell's place, the
// lowest `height` pixels of their row.
std::string rect_px(int x, int y, int width, int height, const std::string& fill) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" + fill + "\"/>\n";
}
std::string rect(int col, int row, int cells, int height, const std::string& fill) {
  return rect_px(col * kCellWidth, row * kCellHeight + kCellHeight - height, cells * kCellWidth, height,
                 fill);
}

void backgrounds(const pty::Session& s, int row, std::string& out) {
  for (int col = 0; col < s.cols();) {
    const std::string bg = look_of(s.cell(row, col)).bg;
    int end = col + 1;
    while (end < s.cols() && look_of(s.cell(row, end)).bg == bg) {
      ++end;
    }
    out += rect(col, row, end - col, kCellHeight, bg);
    col = end;
  }
}

// A line a cell high under each underlined cell, in its foreground.
void underlines(const pty::Session& s, int row, std::string& out) {
  for (int col = 0; col < s.cols(); ++col) {
    const Look look = look_of(s.cell(row, col));
    if (look.underline) {
      out += rect(col, row, 1, 1, look.fg);
    }
  }
}

bool blank(const pty::Cell& cell) { return cell.chars.empty() || cell.chars == U" "; }

void texts(const pty::Session& s, int row, std::string& out) {
  for (int col = 0; col < s.cols();) {
    const pty::Cell first = s.cell(row, col);
    const Look look = look_of(first);
    if (blank(first)) {
      ++col;
      continue;
    }
    std::string glyphs = first.utf8();
    int end = col + 1;
    for (; end < s.cols(); ++end) {
      const pty::Cell next = s.cell(row, end);
      const Look next_look = look_of(next);
      if (blank(next) || next_look.fg != look.fg || next_look.bold != look.bold) {
        break;
      }
      glyphs += next.utf8();
    }
    out += "<text x=\"" + std::to_string(col * kCellWidth) + "\" y=\"" +
           std::to_string(row * kCellHeight + kBaseline) + "\" textLength=\"" +
           std::to_string((end - col) * kCellWidth) + "\" fill=\"" + look.fg + "\"" +
           (look.bold ? " font-weight=\"bold\"" : "") + ">" + escaped(glyphs) + "</text>\n";
    col = end;
  }
}

// Drawn over the cell in its foreground colour: the underline and the bar
// as a terminal draws them, the block as the whole cell (the form's cursor
// is an underline in overtype, the block only in insert).
std::string cursor(const pty::Session& s) {
  const pty::Cursor at = s.cursor();
  if (!at.visible || at.row >= s.rows() || at.col >= s.cols()) {
    return "";
  }
  const std::string fg = look_of(s.cell(at.row, at.col)).fg;
  switch (at.shape) {
    case pty::CursorShape::underline: return rect(at.col, at.row, 1, 2, fg);
    case pty::CursorShape::bar: return rect_px(at.col * kCellWidth, at.row * kCellHeight, 2, kCellHeight, fg);
    case pty::CursorShape::block: return rect(at.col, at.row, 1, kCellHeight, fg);
  }
  return "";
}

}  // namespace

std::string screen_svg(const pty::Session& s, const std::string& title) {
  const std::string width = std::to_string(s.cols() * kCellWidth);
  const std::string height = std::to_string(s.rows() * kCellHeight);
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                    "\" viewBox=\"0 0 " + width + " " + height + "\" role=\"img\">\n<title>" +
                    escaped(title) + "</title>\n<g shape-rendering=\"crispEdges\">\n";
  for (int row = 0; row < s.rows(); ++row) {
    backgrounds(s, row, out);
    underlines(s, row, out);
  }
  out += "</g>\n<g font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\"" +
         std::to_string(kFontSize) + "\">\n";
  for (int row = 0; row < s.rows(); ++row) {
    texts(s, row, out);
  }
  out += "</g>\n" + cursor(s) + "</svg>\n";
  return out;
}

}  // namespace tools
