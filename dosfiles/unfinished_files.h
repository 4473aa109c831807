// The new files that replacements make beside the files they replace
// (file_replace.h), by their names: ".SKIM.CFG.a1B2c3.new" beside SKIM.CFG,
// hidden, marked as unfinished, six random letters or digits between. A run
// that is killed, or a machine that stops, between the creation and the
// rename leaves one behind; a later run that holds the directory's lock
// (files_lock.h), so that no replacement of another run can be under way
// there, removes those of the names it works on. Only exactly that naming,
// only regular files, and never through a link: removing a name removes the
// entry itself.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace dosfiles {

// The pattern for mkstemps() of a new file beside `leaf` in `directory`
// ("." for the current one), and the length of its suffix.
std::string unfinished_file_pattern(const std::string& directory, std::string_view leaf);
int unfinished_file_suffix_length();

// Whether `entry` is named as a new file beside `leaf` (ASCII letters of the
// leaf compared without case, as the leaf may be spelt either way).
bool is_unfinished_file_of(std::string_view entry, std::string_view leaf);

// Removes from `directory`, in one pass over it, the regular files named as
// new files beside any of `leaves`. Entries that cannot be examined or
// removed are left; nothing is reported.
void remove_unfinished_files(const std::string& directory, std::span<const std::string> leaves);

}  // namespace dosfiles
