// The read-only rule from the permission bits alone.
#include "dosfiles/read_only.h"

#include <sys/stat.h>

#include "dosfiles/system_calls.h"

namespace dosfiles {

bool is_read_only_mode(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

bool current_directory_is_read_only() {
  struct stat info {};
  return sys::stat(".", &info) == 0 && is_read_only_mode(info.st_mode);
}

}  // namespace dosfiles
