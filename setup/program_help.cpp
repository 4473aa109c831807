// The help that /?, -h and --help print on standard output (and the line
// that --version prints), laid out from
// the rows of keys and statuses: each row's meaning wrapped in a column of
// its own, so that the help fits an 80-column terminal.
#include "setup/program_help.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "setup/settings.h"

namespace skimcfg {

namespace {

// Builds the help as one string and writes it in a single pass, before the program takes over a
// terminal. Two tables of rows go through listed(), which measures the first column and hands each
// row to wrapped(); the prose paragraphs go to wrapped() directly with an empty lead.
// program_help() joins these pieces, and write_help() sends the result out and reports a failure
// in words.
constexpr std::size_t kWidth = 79;

constexpr std::array kKeys = {
    HelpRow{"F10, Ctrl-Enter",
            "save and leave, once the field being edited matches (else the cursor goes to "
            "the first wrong character and editing goes on)"},
    HelpRow{"Enter", "next field; in the last one (End paging) save and leave"},
    HelpRow{"Esc", "leave without saving: SKIM.CFG stays as it was, byte for byte"},
    HelpRow{"Tab, Shift-Tab", "next, previous field (wrapping around)"},
    HelpRow{"Up, Down", "the field above, below"},
    HelpRow{"Left, Right", "a character left, right (on into the previous or next field)"},
    HelpRow{"Ctrl-Left, Ctrl-Right", "a word left, right"},
    HelpRow{"Home, End", "start of the field; end of its text, then its last position"},
    HelpRow{"Ctrl-Home, Ctrl-End", "the first field; the last position of the last field"},
    HelpRow{"Ins", "insert (large cursor) or overtype (small cursor, the start)"},
    HelpRow{"Del", "delete the character at the cursor"},
    HelpRow{"Backspace",
            "blank the character before the cursor (delete it in insert mode); at a field's "
            "start, back into the field before"},
    HelpRow{"Ctrl-Backspace, Ctrl-T", "delete the word before, after the cursor"},
    HelpRow{"Ctrl-U", "blank the field from the cursor on"},
    HelpRow{"Ctrl-Y", "the same, and blank every field after it"},
    HelpRow{"Ctrl-R", "the field as it was when the form opened"},
    HelpRow{"Ctrl-L", "draw the whole screen again (after other output garbled it)"},
    HelpRow{"Ctrl-C", "end at once without saving"},
    HelpRow{"Ctrl-Z", "suspend (fg brings the form back as it was)"},
};

constexpr std::array kExitStatuses = {
    HelpRow{"0",
            "saved (F10, Ctrl-Enter, Enter in the last field), left with Esc before any save failed, or the "
            "help or the version printed"},
    HelpRow{"1",
            "a save failed (or was refused, SKIM.CFG having been unreadable) and the form was then left with "
            "Esc, or the help or the version could not be written; one line on standard error says why"},
    HelpRow{"2",
            "no usable terminal: standard input or output not a terminal, TERM unset, empty, or unknown "
            "to terminfo and of no family its name says, a terminal that cannot place its cursor or be "
            "switched to raw mode; one line on standard error, nothing read or written"},
    HelpRow{"129, 130, 143",
            "a hangup, Ctrl-C, SIGTERM (the shell shows 128 plus the signal's number): ended "
            "without saving, the terminal given back; one that comes during a save waits for it, so the "
            "file is saved whole and then the program ends by the signal"},
};

// `text` as lines of at most kWidth columns, the first led by `first`, the
// others by as many blanks; words are never split.
std::string wrapped(std::string_view first, std::string_view text) {
  // Width is counted in bytes, so the texts must stay plain ASCII for the columns to line up.
  const std::string indent(first.size(), ' ');
  std::string out(first);
  std::size_t column = first.size();
  bool line_empty = true;
  while (!text.empty()) {
    // The last word has no blank after it, so find() gives npos; both min() calls keep the cut
    // within the text.
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // The 1 is the blank before the word: at column 70 a word of 8 ends at 79 and stays, one of 9
    // moves down. A word too long for any line still goes out whole, since an empty line is never
    // broken again.
    if (!line_empty && column + 1 + word.size() > kWidth) {
      out += "\n" + indent;
      column = indent.size();
      line_empty = true;
    }
    if (!line_empty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    line_empty = false;
  }
  return out + "\n";
}

// The rows as two columns, the second one starting two blanks after the
// widest entry of the first.
std::string listed(std::span<const HelpRow> rows) {
  std::size_t widest = 0;
  for (const HelpRow& row : rows) {
    widest = std::max(widest, row.what.size());
  }
  std::string out;
  for (const HelpRow& row : rows) {
    std::string lead = "  " + std::string(row.what);
    // No entry is longer than the widest, so this only pads and never cuts.
    lead.resize(2 + widest + 2, ' ');
    out += wrapped(lead, row.means);
  }
  return out;
}

}  // namespace

bool asks_for_help(int argc, const char* const* argv) {
  // Only the first argument counts, and it must match exactly, case included; with anything else
  // main() goes on to the form.
  if (argc < 2 || argv[1] == nullptr) {
    return false;
  }
  const std::string_view first = argv[1];
  return first == "/?" || first == "-h" || first == "--help";
}

bool asks_for_version(int argc, const char* const* argv) {
  return argc >= 2 && argv[1] != nullptr && std::string_view(argv[1]) == "--version";
}

std::string version_line() { return "SKIMCFG " SKIMMER_VERSION "\n"; }

std::string_view settings_in_words() {
  constexpr std::array<std::string_view, 14> kWords = {"no",   "one",    "two",    "three",   "four",
                                                       "five", "six",    "seven",  "eight",   "nine",
                                                       "ten",  "eleven", "twelve", "thirteen"};
  // The count is the index, so the list reaches thirteen settings; at() throws beyond that, and a
  // further setting needs its word added here.
  return kWords.at(settings().size());
}

std::span<const HelpRow> help_keys() { return kKeys; }

std::span<const HelpRow> help_exit_statuses() { return kExitStatuses; }

const std::string_view kHelpFile =
    "SKIM.CFG is read from and saved in the current directory, found whatever its letter case (an exact "
    "match wins); without one, SKIMCFG starts from the built-in defaults and a save creates SKIM.CFG. One "
    "that is there but cannot be read (no permission, a directory, a refused link, an I/O error) gives the "
    "defaults too, under a notice that says why, and is never replaced by them.";

const std::string_view kHelpCapsLock =
    "Leaving the Sysop name field switches Caps Lock on, and it stays on in every field, those before it "
    "too, until SKIMCFG ends: letters typed then arrive in upper case, and in lower case with Shift; "
    "pasted text keeps its case.";

std::string program_help() {
  return "Usage: SKIMCFG\n"
         "\n" +
         wrapped("", "Full-screen setup of the Skimmer file-viewer door: SKIMCFG shows the door's " +
                         std::string(settings_in_words()) +
                         " settings in a form and saves them in SKIM.CFG. It takes no arguments; "
                         "SKIMCFG --version prints its name and version.") +
         "\n" + wrapped("", kHelpFile) + "\nKeys:\n" + listed(kKeys) + "\n" + wrapped("", kHelpCapsLock) +
         "Where Ctrl-Enter sends what Enter sends, Ctrl-J is Ctrl-Enter; not in\n"
         "alacritty, whose keypad Enter sends what Ctrl-J sends: there it is Enter.\n"
         "\n"
         "Exit status:\n" +
         listed(kExitStatuses);
}

namespace {

bool write_whole(std::FILE* out, const std::string& text, std::string_view what, std::string& why) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0) {
    return true;
  }
  why = "the " + std::string(what) +
        " could not be written: " + (errno != 0 ? std::strerror(errno) : "write error");
  return false;
}

}  // namespace

bool write_help(std::FILE* out, std::string& why) { return write_whole(out, program_help(), "help", why); }

bool write_version(std::FILE* out, std::string& why) {
  return write_whole(out, version_line(), "version", why);
}

std::optional<int> answer_help_or_version(int argc, const char* const* argv) {
  if (!asks_for_help(argc, argv) && !asks_for_version(argc, argv)) {
    return std::nullopt;
  }
  std::string why;
  const bool written = asks_for_help(argc, argv) ? write_help(stdout, why) : write_version(stdout, why);
  if (!written) {
    std::fprintf(stderr, "SKIMCFG: %s\n", why.c_str());
    return kExitFailed;
  }
  return 0;
}

}  // namespace skimcfg
