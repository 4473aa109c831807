// The file that a name of the program's stands for. A name that is a
// symbolic link belonging to the user running the program stands for the
// file the link names, found in that file's own directory, through a chain
// of such links to its end; that file is what is read, and what is
// replaced, while the links stay. Any other link is refused: one that
// belongs to another user (planted for a program run as root, it would make
// the program overwrite a file of the attacker's choosing), one that names
// nothing, and a chain too long to follow. Only the links at the name itself
// are looked at; the directories on the way are taken as the kernel finds
// them.
#pragma once

#include <cstdint>
#include <string>

namespace dosfiles {

enum class LinkRefusal : std::uint8_t {
  none,
  foreign,   // a link of the chain belongs to another user
  dangling,  // the chain ends at a name where nothing is
  too_long,  // more links than a path may pass through (a loop, say)
  inspect,   // a name of the chain could not be examined, or a link not read
};

struct LinkTarget {
  // The name itself when it is no link (also when nothing has that name
  // yet), else the end of its chain: "../shared/SKIM.CFG", "/srv/bbs/x".
  std::string path;
  LinkRefusal refusal = LinkRefusal::none;
  int error = 0;  // errno of the failing call, for inspect

  bool followed() const { return refusal == LinkRefusal::none; }
};

LinkTarget follow_links(const std::string& name);

}  // namespace dosfiles
