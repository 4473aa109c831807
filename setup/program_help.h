// SKIMCFG's command line: it takes no arguments and ignores any it is given,
// except a first argument that asks for help (/?, -h or --help), which prints
// what the program does, its file and its keys instead of starting it, or
// for the version (--version), which prints the program's name and version.
//
// The keys, the exit statuses, the file and what Caps Lock does are written
// once, here, as rows of text: the help prints them, and the manual page and
// the README carry the same rows (their tests hold them to these).
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace skimcfg {

bool asks_for_help(int argc, const char* const* argv);
bool asks_for_version(int argc, const char* const* argv);

// One entry of a two-column list: keys or a status, and what it means.
struct HelpRow {
  std::string_view what;
  std::string_view means;
};

// The keys of the setup screen, in the order they are listed.
std::span<const HelpRow> help_keys();
// The exit statuses, lowest first.
std::span<const HelpRow> help_exit_statuses();
// Where SKIM.CFG is found, and what happens without one.
extern const std::string_view kHelpFile;
// What leaving the Sysop name field does to Caps Lock.
extern const std::string_view kHelpCapsLock;

// How many settings the form shows, in words ("nine"), as the help, the
// manual page and the README say it.
std::string_view settings_in_words();

// The help: lines ending in a line feed, none wider than 79 columns.
std::string program_help();

// "SKIMCFG 1.0": the package's version, and a line feed.
std::string version_line();

// Write the help or the version line to `out` and flush it. False when that
// failed (a full disk, a closed output), with the reason in `why`.
bool write_help(std::FILE* out, std::string& why);
bool write_version(std::FILE* out, std::string& why);

// Where the first argument asks for the help or the version: writes it on
// standard output (or, failing that, one line on standard error) and gives
// the exit status, 0 or 1 (kExitFailed). None where it asks for neither.
inline constexpr int kExitFailed = 1;
std::optional<int> answer_help_or_version(int argc, const char* const* argv);

}  // namespace skimcfg
