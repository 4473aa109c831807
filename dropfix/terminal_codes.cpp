#include "dropfix/terminal_codes.h"

// term.h defines short macros (lines, columns, bell, ...): it stays in here.
#include <curses.h>
#include <term.h>

namespace dropfix {
namespace {

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
    return {};
  }
  return value;
}

std::string Parameterised(const std::string& capability, int value) {
  const char* out = tiparm(capability.c_str(), value);
  return out != nullptr ? out : "";
}

}  // namespace

int AnsiColorOf(int pc_color) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pc_color & 7];
}

std::optional<TerminalCodes> LoadTerminalCodes(int fd) {
  int status = 0;
  if (setupterm(nullptr, fd, &status) != OK) {
    return std::nullopt;
  }
  const std::string setaf = Capability("setaf");
  const int colors = tigetnum("colors");
  std::optional<TerminalCodes> codes;
  if (!setaf.empty() && colors >= 8) {
    codes.emplace();
    codes->clear = Capability("clear");
    codes->reset = Capability("sgr0");
    const std::string bold = Capability("bold");
    for (int pc = 0; pc < 16; ++pc) {
      const bool bright = (pc & 8) != 0;
      if (colors >= 16) {
        codes->color[static_cast<std::size_t>(pc)] = Parameterised(setaf, AnsiColorOf(pc) + (bright ? 8 : 0));
      } else {
        // Eight colours: intensity as bold, which only a reset takes away.
        codes->color[static_cast<std::size_t>(pc)] =
            codes->reset + (bright ? bold : "") + Parameterised(setaf, AnsiColorOf(pc));
      }
    }
  }
  del_curterm(cur_term);
  return codes;
}

}  // namespace dropfix
