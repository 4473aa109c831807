// The encoder's attributes, line-drawing set and cursor shape: only what
// changes is sent, and a frame ends ready for a character typed at the cursor.
#include <optional>
#include <string_view>

#include "textwin/terminal/output/screen_encoder.h"

namespace textwin::platform {

namespace {

// The parameter of a lone ECMA-48 SGR ("\x1b[31m" gives "31"); an sgr0 may
// start with "\x1b(B" or end with SI, which only select the ASCII set that
// the encoder tracks on its own.
std::optional<std::string> sgr_parameter(std::string_view seq) {
  if (seq.starts_with("\x1b(B")) {
    seq.remove_prefix(3);
  }
  if (seq.ends_with("\x0f")) {
    seq.remove_suffix(1);
  }
  if (!seq.starts_with("\x1b[") || !seq.ends_with("m") || seq.size() < 3) {
    return std::nullopt;
  }
  const std::string_view param = seq.substr(2, seq.size() - 3);
  for (const char c : param) {
    if ((c < '0' || c > '9') && c != ';') {
      return std::nullopt;
    }
  }
  return std::string(param);
}

std::string param(std::string_view seq) { return sgr_parameter(seq).value_or(""); }

// Whether going from the terminal's style `from` to `want` takes a reset: an
// attribute goes off, or the colours go back to the terminal's own (which
// only a reset is sure to do).
bool needs_reset(const CellStyle& from, const CellStyle& want, bool colours) {
  return (from.bold && !want.bold) || (from.blink && !want.blink) || (from.reverse && !want.reverse) ||
         (from.underline && !want.underline) || (colours && want.default_colours && !from.default_colours);
}

}  // namespace

bool ScreenEncoder::combinable_sgr(const OutputCaps& caps) {
  if (caps.sgr0.empty() || !sgr_parameter(caps.sgr0)) {
    return false;
  }
  for (const auto* s : {&caps.bold, &caps.blink, &caps.rev, &caps.smul}) {
    if (!s->empty() && !sgr_parameter(*s)) {
      return false;
    }
  }
  for (const auto& s : caps.setaf) {
    if (!s.empty() && !sgr_parameter(s)) {
      return false;
    }
  }
  for (const auto& s : caps.setab) {
    if (!s.empty() && !sgr_parameter(s)) {
      return false;
    }
  }
  return true;
}

ScreenEncoder::SgrParameters ScreenEncoder::sgr_parameters(const OutputCaps& caps) {
  SgrParameters p{param(caps.bold), param(caps.blink), param(caps.rev), param(caps.smul), {}, {}};
  for (std::size_t c = 0; c < p.setaf.size(); ++c) {
    p.setaf[c] = param(caps.setaf[c]);
  }
  for (std::size_t c = 0; c < p.setab.size(); ++c) {
    p.setab[c] = param(caps.setab[c]);
  }
  return p;
}

// The parameters of one SGR from the terminal's style to want. After a
// reset (0) everything wanted is set again; without one only what changes,
// what goes off by ECMA-48's own parameters (22 normal intensity, 24 not
// underlined, 25 steady, 27 positive image), which colour terminals all
// know. An attribute the terminal lacks is left out.
std::string ScreenEncoder::sgr_params(const CellStyle& want, bool reset) const {
  std::string params;
  const auto add = [&params](const std::string& p) {
    if (!params.empty()) {
      params += ';';
    }
    params += p.empty() ? "0" : p;
  };
  const auto add_cap = [&add](const std::string& cap, const std::string& parameter) {
    if (!cap.empty()) {
      add(parameter);
    }
  };
  if (reset) {
    add("0");
  } else {
    if (style_.bold && !want.bold) {
      add("22");
    }
    if (style_.underline && !want.underline) {
      add("24");
    }
    if (style_.blink && !want.blink) {
      add("25");
    }
    if (style_.reverse && !want.reverse) {
      add("27");
    }
  }
  const SgrParameters& p = sgr_parameters_;
  if (want.bold && (reset || !style_.bold)) {
    add_cap(caps_.bold, p.bold);
  }
  if (want.underline && (reset || !style_.underline)) {
    add_cap(caps_.smul, p.smul);
  }
  if (want.blink && (reset || !style_.blink)) {
    add_cap(caps_.blink, p.blink);
  }
  if (want.reverse && (reset || !style_.reverse)) {
    add_cap(caps_.rev, p.rev);
  }
  if (caps_.colours >= 8 && !want.default_colours) {
    const bool again = reset || style_.default_colours;
    if (again || want.foreground != style_.foreground) {
      add(p.setaf[want.foreground]);
    }
    if (again || want.background != style_.background) {
      add(p.setab[want.background]);
    }
  }
  return params;
}

void ScreenEncoder::set_style(const CellStyle& want, std::string& out) {
  if (style_known_ && want == style_) {
    return;
  }
  const bool colours = caps_.colours >= 8;
  const bool reset = !style_known_ || needs_reset(style_, want, colours);
  if (combinable_sgr_) {
    std::string params = sgr_params(want, reset);
    const bool to_own_colours = want.default_colours && !style_.default_colours;
    if (reset && style_known_ && colours && !to_own_colours) {
      std::string without_reset = sgr_params(want, false);
      if (without_reset.size() < params.size()) {
        params = std::move(without_reset);
      }
    }
    // No parameters would be a reset: nothing that shows changes.
    if (!params.empty()) {
      out += "\x1b[" + params + "m";
    }
  } else {
    if (reset) {
      out += caps_.sgr0;
      // Some sgr0 strings also leave the line-drawing set.
      line_drawing_known_ = caps_.utf8;
    }
    if (want.bold && (reset || !style_.bold)) {
      out += caps_.bold;
    }
    if (want.underline && (reset || !style_.underline)) {
      out += caps_.smul;
    }
    if (want.blink && (reset || !style_.blink)) {
      out += caps_.blink;
    }
    if (want.reverse && (reset || !style_.reverse)) {
      out += caps_.rev;
    }
    if (colours && !want.default_colours) {
      const bool again = reset || style_.default_colours;
      if (again || want.foreground != style_.foreground) {
        out += caps_.setaf[want.foreground];
      }
      if (again || want.background != style_.background) {
        out += caps_.setab[want.background];
      }
    }
  }
  style_ = want;
  style_known_ = true;
}

void ScreenEncoder::set_line_drawing(bool on, std::string& out) {
  if (line_drawing_known_ && line_drawing_ == on) {
    return;
  }
  out += on ? caps_.smacs : caps_.rmacs;
  line_drawing_ = on;
  line_drawing_known_ = true;
}

std::size_t ScreenEncoder::line_drawing_cost(bool on) const {
  if (line_drawing_known_ && line_drawing_ == on) {
    return 0;
  }
  return (on ? caps_.smacs : caps_.rmacs).size();
}

// The next thing written is most likely a character typed at the cursor,
// in the attribute of the cell it lands on and in the ordinary set.
void ScreenEncoder::ready_for_typing(const Frame& frame, std::string& out) {
  set_style(style_of(frame.at(frame.cursor_row, frame.cursor_col)), out);
  if (line_drawing_known_ && line_drawing_) {
    set_line_drawing(false, out);
  }
}

void ScreenEncoder::set_shape(CursorShape shape, std::string& out) {
  if (shape_known_ && shape == shape_) {
    return;
  }
  if (shape == CursorShape::hidden) {
    out += caps_.civis;
  } else {
    const std::string& decscusr = shape == CursorShape::block ? caps_.shape_block : caps_.shape_underline;
    // cnorm makes the cursor visible and ordinary; without DECSCUSR the
    // block is cvvis on top of it (on some terminals cvvis alone does not
    // undo civis).
    if (!shape_known_ || shape_ == CursorShape::hidden || decscusr.empty()) {
      out += caps_.cnorm;
    }
    if (shape == CursorShape::block && decscusr.empty()) {
      out += caps_.cvvis;
    }
    out += decscusr;
  }
  shape_ = shape;
  shape_known_ = true;
}

}  // namespace textwin::platform
