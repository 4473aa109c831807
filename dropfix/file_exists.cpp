/*
 * Answers from LocateName's exists flag and drops the spelling it found.
 */
#include "dropfix/file_exists.h"

#include "dropfix/file_names.h"

namespace dropfix {

bool FileExists(std::string_view name) { return LocateName(name).exists; }

}  // namespace dropfix
