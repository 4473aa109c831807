// The walk of link_target.h as the POSIX file layer makes it, giving as well
// what lstat saw at the chain's end: the callers that open or replace that
// file next (existing_file.cpp, file_replace.cpp) judge it by this look
// instead of making another one a moment later. Not part of the layer's
// surface: the Windows layer follows no links.
#pragma once

#include <sys/stat.h>

#include <string>

#include "dosfiles/link_target.h"

namespace dosfiles {

struct LinkEnd {
  bool exists = false;  // false: nothing at the end's path (a file yet to be made)
  struct stat info {};  // where it exists: no link, since the walk went past every one
};

LinkTarget follow_links(const std::string& name, LinkEnd& end);

}  // namespace dosfiles
