// The one place that includes the terminfo header: reads a terminal's entry
// into a TermInfo and releases the library's copy again.
#include "textwin/terminal/entry/terminfo.h"

#include <term.h>
#include <unistd.h>

#include "dosfiles/terminfo_parameters.h"
#include "textwin/terminal/entry/terminfo_padding.h"
#include "textwin/terminal/input/key_decoder.h"

namespace textwin::platform {

namespace {

// Every string is taken without its delays before its parameters are filled
// in: a parameter sent as a byte (%c) may well be '$' or '<'.
std::string str(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
    return {};
  }
  return without_padding(value);
}

// A string whose parameters are filled in: absent where it asks for a
// string parameter (dosfiles/terminfo_parameters.h), which tiparm would
// read our numbers as.
std::string with_numbers(const char* name) {
  std::string value = str(name);
  return dosfiles::takes_numbers_only(value) ? value : std::string();
}

// tiparm fills a string's parameters in from no terminal's entry: the moves
// call it long after the entry has been released, for places on a terminal
// of any size. It takes as many parameters as the string names, so all nine
// are passed.
std::string expand(const std::string& cap, int a, int b = 0) {
  if (cap.empty()) {
    return {};
  }
  const char* out = tiparm(cap.c_str(), a, b, 0, 0, 0, 0, 0, 0, 0);
  return out != nullptr ? out : "";
}

// A string with up to two parameters, filled in by tiparm as each set of
// them is first asked for; empty where the terminal lacks the string.
ParameterizedString filled(const std::string& cap) {
  if (cap.empty()) {
    return {};
  }
  return ParameterizedString([cap](int a, int b) { return expand(cap, a, b); });
}

void load_moves(OutputCaps& caps) {
  caps.cup = filled(with_numbers("cup"));
  caps.hpa = filled(with_numbers("hpa"));
  const std::string cuf = with_numbers("cuf");
  const std::string cuf1 = str("cuf1");
  if (!cuf.empty() || !cuf1.empty()) {
    caps.cuf = ParameterizedString([cuf, cuf1](int count, int) {
      std::string step = expand(cuf, count);
      return step.empty() && count == 1 ? cuf1 : step;
    });
  }
  caps.home = str("home");
  caps.cr = str("cr");
  caps.cud1 = str("cud1");
  caps.cub1 = str("cub1");
}

// rep takes the glyph and the count; only the form that sends the glyph
// first and then a repeat of it that does not depend on the glyph (xterm's
// "%p1%c\E[%p2%{1}%-%db") can repeat a glyph of several bytes (UTF-8) or of
// the line-drawing set.
bool repeats_last_glyph(const std::string& rep) {
  for (const int count : {2, 10, 100}) {
    const std::string a = expand(rep, 'A', count);
    const std::string b = expand(rep, 'B', count);
    if (a.size() < 2 || a[0] != 'A' || b[0] != 'B' || a.substr(1) != b.substr(1)) {
      return false;
    }
  }
  return true;
}

void load_erases(OutputCaps& caps) {
  const std::string rep = with_numbers("rep");
  if (!rep.empty() && repeats_last_glyph(rep)) {
    caps.rep = ParameterizedString([rep](int count, int) {
      const std::string glyph_and_repeat = expand(rep, 'A', count + 1);
      return glyph_and_repeat.size() > 1 ? glyph_and_repeat.substr(1) : std::string();
    });
  }
  caps.ech = filled(with_numbers("ech"));
  caps.el = str("el");
  caps.ed = str("ed");
  caps.bce = tigetflag("bce") > 0;
}

// The colours a start draws with, filled in at once: the encoder reads
// every one of them as it is made.
void load_attributes(OutputCaps& caps) {
  caps.colours = tigetnum("colors");
  const std::string setaf = with_numbers("setaf");
  const std::string setab = with_numbers("setab");
  if (setaf.empty() || setab.empty()) {
    caps.colours = 0;
  }
  for (int c = 0; c < 16; ++c) {
    if (c < caps.colours) {
      caps.setaf[static_cast<std::size_t>(c)] = expand(setaf, c);
    }
    if (c < 8 && c < caps.colours) {
      caps.setab[static_cast<std::size_t>(c)] = expand(setab, c);
    }
  }
  caps.sgr0 = str("sgr0");
  caps.bold = str("bold");
  caps.blink = str("blink");
  caps.rev = str("rev");
  caps.smul = str("smul");
}

void load_line_drawing(OutputCaps& caps) {
  caps.smacs = str("smacs");
  caps.rmacs = str("rmacs");
  const std::string acsc = str("acsc");
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    caps.acs_map[static_cast<std::size_t>(acsc[i] & 0x7F)] = acsc[i + 1];
  }
}

// Ss in its DECSCUSR form sets shapes by number; shape 0 asks the terminal
// for its own configured shape, which Se often does not (many entries give
// Se as a fixed steady block).
void load_cursor(OutputCaps& caps, TermInfo& info) {
  caps.civis = str("civis");
  caps.cnorm = str("cnorm");
  caps.cvvis = str("cvvis");
  const std::string ss = with_numbers("Ss");
  caps.shape_underline = expand(ss, 3);
  caps.shape_block = expand(ss, 1);
  const bool decscusr = ss.find(" q") != std::string::npos && ss.starts_with("\x1b[");
  info.cursor_reset = decscusr ? std::string("\x1b[0 q") : str("Se");
  info.cursor_reset += caps.cnorm;
}

void load_keys(TermInfo& info) {
  // Exactly the capabilities the decoder knows what to do with.
  for (const char* name : terminfo_key_names()) {
    std::string value = str(name);
    if (!value.empty()) {
      info.keys.emplace_back(name, std::move(value));
    }
  }
}

void load_input(InputCaps& caps) {
  caps.paste_on = str("BE");
  caps.paste_off = str("BD");
  caps.paste_start = str("PS");
  caps.paste_end = str("PE");
  caps.mouse = !str("XM").empty() || !str("kmous").empty();
}

}  // namespace

bool load_terminfo(const std::string& term, bool utf8, TermInfo& info, std::string& why, bool* unknown) {
  int error = 0;
  if (unknown != nullptr) {
    *unknown = false;
  }
  // setupterm only reads the entry (and asks fd 1 for its size); it writes nothing.
  if (setupterm(term.c_str(), STDOUT_FILENO, &error) != 0) {
    // A refused entry (a printing terminal) may still have been made current.
    if (cur_term != nullptr) {
      del_curterm(cur_term);
    }
    why = error == 1   ? "TERM=" + term + " cannot place the cursor"
          : error == 0 ? "TERM=" + term + " is not known to terminfo"
                       : "the terminfo database cannot be read";
    if (unknown != nullptr) {
      *unknown = error != 1;
    }
    return false;
  }
  info = TermInfo{};
  info.output.utf8 = utf8;
  load_moves(info.output);
  load_erases(info.output);
  load_attributes(info.output);
  load_line_drawing(info.output);
  load_cursor(info.output, info);
  load_keys(info);
  load_input(info.input);
  info.smcup = str("smcup");
  info.rmcup = str("rmcup");
  info.smkx = str("smkx");
  info.rmkx = str("rmkx");
  info.smam = str("smam");
  info.rmam = str("rmam");
  info.clear = str("clear");
  info.enacs = str("enacs");
  info.bel = str("bel");
  const bool printing_only = tigetflag("hc") > 0;
  const bool addressable = info.output.cup && !info.output.cup(0, 0).empty();
  del_curterm(cur_term);
  if (printing_only || !addressable) {
    why = "TERM=" + term + " cannot place the cursor";
    return false;
  }
  return true;
}

}  // namespace textwin::platform
