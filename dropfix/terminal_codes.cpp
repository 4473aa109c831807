// The colour console's byte strings read from terminfo once: setaf for each
// of the sixteen PC colours (bold for the intensity on eight colours), the
// clear and the reset, each with its delays turned into what the line needs.
#include "dropfix/terminal_codes.h"

// term.h defines short macros (lines, columns, bell, ...): it stays in here.
#include <curses.h>
#include <term.h>

#include "dosfiles/assumed_terminal.h"
#include "dosfiles/pc_colours.h"
#include "dosfiles/terminfo_parameters.h"

namespace dropfix {
namespace {

// Where tputs puts the bytes it sends; it takes no argument for them.
std::string* tputs_target = nullptr;

int AppendByte(int byte) {
  *tputs_target += static_cast<char>(byte);
  return byte;
}

// The bytes of a string as the terminal must get them: terminfo's delays
// ("$<50>") become what the line needs at its speed (nothing, on a terminal
// with flow control or a pseudo-terminal), never text on the screen.
std::string Padded(const char* string) {
  std::string bytes;
  if (string != nullptr) {
    tputs_target = &bytes;
    tputs(string, 1, AppendByte);
    tputs_target = nullptr;
  }
  return bytes;
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
    return {};
  }
  return value;
}

// tiparm takes as many parameters as the string names, whatever was passed:
// an entry's setaf that names a second one (%p2) would read one that is not
// there. So all nine are passed, the others 0.
std::string Parameterised(const std::string& capability, int value) {
  return Padded(tiparm(capability.c_str(), value, 0, 0, 0, 0, 0, 0, 0, 0));
}

}  // namespace

TerminalCodes AssumedTerminalCodes(int colours) {
  TerminalCodes codes;
  codes.clear = "\x1b[H\x1b[2J";
  codes.reset = "\x1b[m";
  if (colours < 16) {
    codes.bold = "\x1b[1m";
  }
  for (unsigned pc = 0; pc < 16; ++pc) {
    const bool bright = colours >= 16 && (pc & 8) != 0;
    codes.color[pc] =
        std::string(bright ? "\x1b[9" : "\x1b[3") + static_cast<char>('0' + dosfiles::ansi_colour(pc)) + "m";
  }
  return codes;
}

namespace {

// TERM unknown to terminfo (status 0), or no terminfo at all (-1), but of a
// family its name says.
std::optional<TerminalCodes> Assumed(int status, const char* term) {
  if (status == 1) {
    return std::nullopt;
  }
  const std::optional<dosfiles::AssumedTerminal> assumed = dosfiles::assume_terminal(term);
  if (!assumed) {
    return std::nullopt;
  }
  TerminalCodes codes = AssumedTerminalCodes(assumed->colours);
  codes.assumption = dosfiles::assumption_note(term, *assumed);
  return codes;
}

}  // namespace

std::optional<TerminalCodes> LoadTerminalCodes(int fd, const char* term) {
  // Unset, TERM names no terminal (null would have terminfo read it itself).
  if (term == nullptr) {
    return std::nullopt;
  }
  int status = 0;
  if (setupterm(term, fd, &status) != OK) {
    // A refused entry (a printing terminal) may still have been made current.
    if (cur_term != nullptr) {
      del_curterm(cur_term);
    }
    return Assumed(status, term);
  }
  // No colours from a setaf that asks for a string parameter, which tiparm
  // would read the colour's number as (dosfiles/terminfo_parameters.h).
  std::string setaf = Capability("setaf");
  if (!dosfiles::takes_numbers_only(setaf)) {
    setaf.clear();
  }
  const int colors = tigetnum("colors");
  std::optional<TerminalCodes> codes;
  // A terminal without colours still clears its screen for the help.
  if (const std::string clear = Capability("clear"); !clear.empty()) {
    codes.emplace();
    codes->clear = Padded(clear.c_str());
  }
  if (!setaf.empty() && colors >= 8) {
    if (!codes) {
      codes.emplace();
    }
    codes->reset = Padded(Capability("sgr0").c_str());
    if (colors < 16) {
      codes->bold = Padded(Capability("bold").c_str());
    }
    for (int pc = 0; pc < 16; ++pc) {
      const int intensity = colors >= 16 && (pc & 8) != 0 ? 8 : 0;
      codes->color[static_cast<std::size_t>(pc)] =
          Parameterised(setaf, dosfiles::ansi_colour(static_cast<unsigned>(pc)) + intensity);
    }
  }
  del_curterm(cur_term);
  return codes;
}

}  // namespace dropfix
