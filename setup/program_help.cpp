// The help that /?, -h and --help print on standard output.
#include "setup/program_help.h"

namespace skimcfg {

bool asks_for_help(int argc, const char* const* argv) {
  if (argc < 2 || argv[1] == nullptr) return false;
  const std::string_view first = argv[1];
  return first == "/?" || first == "-h" || first == "--help";
}

const std::string_view kProgramHelp =
    "Usage: SKIMCFG\n"
    "\n"
    "Full-screen setup of the Skimmer file-viewer door. SKIMCFG shows the door's\n"
    "nine settings in a form and saves them in SKIM.CFG, in the current directory\n"
    "(found whatever its letter case). Without a SKIM.CFG it starts from the\n"
    "built-in defaults, and a save creates the file. It takes no arguments.\n"
    "\n"
    "Keys:\n"
    "  F10, Ctrl-Enter      save and leave; Enter in the last field too\n"
    "  Esc                  leave without saving; Ctrl-C too\n"
    "  Enter, Tab           next field (Shift-Tab: the one before)\n"
    "  Up, Down             the field above, below\n"
    "  Left, Right          a character left, right (Ctrl: a word)\n"
    "  Home, End            start of the field, end of its text\n"
    "  Ctrl-Home, Ctrl-End  the first field, the last field\n"
    "  Ins                  insert or overtype\n"
    "  Del, Backspace       delete the character at, before the cursor\n"
    "  Ctrl-Backspace       delete the word before the cursor (Ctrl-T: after it)\n"
    "  Ctrl-U               blank the field from the cursor on (Ctrl-Y: and the\n"
    "                       fields after it)\n"
    "  Ctrl-R               the field as it was\n"
    "Where Ctrl-Enter sends what Enter sends, Ctrl-J is Ctrl-Enter.\n"
    "\n"
    "Exit status: 0 saved, or left without saving; 1 left with Esc after a save\n"
    "failed (the reason on standard error); 2 no usable terminal.\n";

}  // namespace skimcfg
