#include "textwin/terminal/entry/built_in_entry.h"

#include "dosfiles/assumed_terminal.h"

namespace textwin::platform {

TermInfo built_in_entry(int colours, bool utf8) {
  TermInfo info;
  info.output = ecma48_caps(colours, utf8);
  OutputCaps& caps = info.output;
  caps.rep = {};
  caps.ech = {};
  caps.hpa = {};
  caps.bce = false;  // tmux and GNU screen erase in their own colours
  // The cursor's shapes by DECSCUSR where the name says it takes them
  // (terminal_quirks.h), as for an entry without Ss.
  caps.shape_underline.clear();
  caps.shape_block.clear();
  caps.cnorm = "\x1b[?25h";
  caps.cvvis.clear();
  info.cursor_reset = caps.cnorm;
  info.smcup = "\x1b[?1049h";
  info.rmcup = "\x1b[?1049l";
  info.smkx = "\x1b[?1h\x1b=";
  info.rmkx = "\x1b[?1l\x1b>";
  info.smam = "\x1b[?7h";
  info.rmam = "\x1b[?7l";
  info.clear = "\x1b[H\x1b[2J";
  info.input.paste_on = "\x1b[?2004h";
  info.input.paste_off = "\x1b[?2004l";
  info.input.mouse = true;
  return info;
}

bool load_description(const std::string& term, bool utf8, TermInfo& info, std::string& why,
                      std::string& note) {
  note.clear();
  bool unknown = false;
  if (load_terminfo(term, utf8, info, why, &unknown)) {
    return true;
  }
  const std::optional<dosfiles::AssumedTerminal> assumed =
      unknown ? dosfiles::assume_terminal(term) : std::nullopt;
  if (!assumed) {
    return false;
  }
  info = built_in_entry(assumed->colours, utf8);
  note = dosfiles::assumption_note(term, *assumed);
  why.clear();
  return true;
}

}  // namespace textwin::platform
