// The command tail cut into its first word, the word turned into an action,
// and the action run: the help at once, a procedure under the directory's
// lock.
#include "dropfix/dispatch.h"

#include "dropfix/convert.h"
#include "dropfix/exit_files.h"
#include "dropfix/help_screen.h"
#include "dropfix/regenerate.h"
#include "dropfix/run_lock.h"

namespace dropfix {
namespace {

bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string upper(text.substr(0, kMaxStringLength));
  for (char& ch : upper) {
    if (ch >= 'a' && ch <= 'z') {
      ch = static_cast<char>(ch - 'a' + 'A');
    }
  }
  return upper;
}

std::string CommandTail(int argc, const char* const* argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) {
      tail += ' ';
    }
    tail += argv[i];
  }
  return tail;
}

std::string FirstWord(std::string_view tail) {
  std::size_t begin = 0;
  while (begin < tail.size() && IsSeparator(tail[begin])) {
    ++begin;
  }
  std::size_t end = begin;
  while (end < tail.size() && !IsSeparator(tail[end])) {
    ++end;
  }
  return std::string(tail.substr(begin, end - begin));
}

// --help and -h would convert the live drop file otherwise, and every Linux
// user tries them first; no batch file passes them to mean a conversion.
// Only these spellings: /help, -? and ? still convert.
Action ChooseAction(std::string_view word) {
  if (word == "/?" || word == "--help" || word == "-h") {
    return Action::Help;
  }
  if (word == "--version") {
    return Action::Version;
  }
  const std::string upper = UpperCase(word);
  if (upper == "HELP") {
    return Action::Help;
  }
  return upper == "/NEW" ? Action::Regenerate : Action::Convert;
}

Ending RunAction(Action action, Console& console) {
  if (action == Action::Help) {
    return ShowHelp(console);
  }
  if (action == Action::Version) {
    return ShowVersion(console);
  }
  // Held until the procedure has ended, its last line written. Exit.BBS is
  // only made and erased here, never written through a link.
  dosfiles::FilesLock lock({std::string(kExitInfoName)}, {std::string(kSavedName)});
  if (Stop stop = LockTheDirectory(console, lock)) {
    return *stop;
  }
  return action == Action::Regenerate ? Regenerate20g(console) : ConvertTo111(console);
}

Ending RunCommandLine(int argc, const char* const* argv, Console& console) {
  Ending ending = RunAction(ChooseAction(FirstWord(CommandTail(argc, argv))), console);
  if (ending.kind == EndKind::Chosen || ending.kind == EndKind::NotSaved) {
    if (Stop stop = console.PollBreak()) {
      ending = *stop;
    }
  }
  console.Finish();
  return ending;
}

}  // namespace dropfix
