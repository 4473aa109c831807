// A chain of links walked one link at a time with lstat and readlink, each
// link's owner looked at before it is followed.
#include "dosfiles/link_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <vector>

#include "dosfiles/system_calls.h"

namespace dosfiles {

namespace {

// As many links as the kernel passes through in one path.
constexpr int kMostLinks = 40;

LinkTarget refused(std::string path, LinkRefusal refusal, int error = 0) {
  return LinkTarget{std::move(path), refusal, error};
}

// The link's text; a relative one counts from the link's own directory.
bool next_in_chain(std::string& path, int& error) {
  std::vector<char> text(PATH_MAX + 1);
  const ssize_t length = sys::readlink(path.c_str(), text.data(), text.size());
  if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
    error = length < 0 ? errno : ENAMETOOLONG;
    return false;
  }
  const std::filesystem::path named(std::string(text.data(), static_cast<std::size_t>(length)));
  path = named.is_absolute() ? named.string() : (std::filesystem::path(path).parent_path() / named).string();
  return true;
}

}  // namespace

LinkTarget follow_links(const std::string& name) {
  std::string path = name;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (sys::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        // Whether it is a link is not known: a name taken as it stands
        // might be one, which the caller would then take for a non-file.
        return refused(path, LinkRefusal::inspect, errno);
      }
      // No such name: a file yet to be made, or the end of a dangling chain.
      return links > 0 ? refused(path, LinkRefusal::dangling) : LinkTarget{path};
    }
    if (!S_ISLNK(info.st_mode)) {
      return LinkTarget{path};
    }
    if (info.st_uid != ::geteuid()) {
      return refused(path, LinkRefusal::foreign);
    }
    if (links == kMostLinks) {
      return refused(path, LinkRefusal::too_long);
    }
    if (int error = 0; !next_in_chain(path, error)) {
      return refused(path, LinkRefusal::inspect, error);
    }
  }
}

}  // namespace dosfiles
