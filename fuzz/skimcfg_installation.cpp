// Each shape is a few harness steps (fuzz/harness_files.h); the file, where
// there is one, is put last, so that its mode is the one chosen.
#include "fuzz/skimcfg_installation.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "fuzz/harness_files.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kName = "SKIM.CFG";
constexpr uid_t kAnotherUser = 65534;  // nobody
// The file in a directory of its own where the links lead.
constexpr std::string_view kElsewhere = "d/real.cfg";

// The name in another letter case: each letter flipped where the bits of
// `how` say, at least one of them.
std::string other_case(std::uint8_t how) {
  std::string spelled(kName);
  bool flipped = false;
  for (std::size_t i = 0, letter = 0; i < spelled.size(); ++i) {
    char& c = spelled[i];
    if (c < 'A' || c > 'Z') {
      continue;
    }
    if ((how >> letter++ % 8) & 1) {
      c = static_cast<char>(c ^ 0x20);
      flipped = true;
    }
  }
  if (!flipped) {
    spelled[0] = 's';
  }
  return spelled;
}

std::string with_directory(const std::string& directory, const std::string& leaf) {
  return directory == "." ? leaf : directory + "/" + leaf;
}

// The new files that killed saves left beside `leaf`, and entries that only
// look like them (a name one letter short, a directory, a link), which
// stay whatever happens.
std::vector<std::string> plant_leftovers(const std::string& directory, const std::string& leaf) {
  const std::string left = with_directory(directory, "." + leaf + ".Ab12Cd.new");
  files::put_file(left, "half a save");
  files::put_file(with_directory(directory, "." + leaf + ".Ab12C.new"), "not one");
  files::put_directory(with_directory(directory, "." + leaf + ".Zz99Zz.new"));
  files::put_link(leaf, with_directory(directory, "." + leaf + ".Qq11Qq.new"));
  return {left};
}

void put_foreign_link(const std::string& target, const std::string& name) {
  files::put_link(target, name);
  if (::lchown(name.c_str(), kAnotherUser, kAnotherUser) != 0) {
    files::harness_failed("cannot give the link " + name + " to another user", errno);
  }
}

// SKIM.CFG -> d/l1 -> ... -> d/real.cfg, relative or absolute.
void put_chain(int links, bool absolute) {
  std::error_code error;
  const std::string base = absolute ? fs::current_path(error).string() + "/" : "";
  if (error) {
    files::harness_failed("cannot find its directory's path", error.value());
  }
  // Each link's text: relative to its own directory, or from the root.
  const auto text = [&](const std::string& leaf, bool from_here) {
    std::string path = absolute || from_here ? base + "d/" : std::string();
    path.append(leaf);
    return path;
  };
  std::string next = "real.cfg";
  for (int i = links - 1; i >= 1; --i) {
    std::string link = "l";
    link.append(std::to_string(i));
    files::put_link(text(next, false), "d/" + link);
    next = link;
  }
  files::put_link(text(next, true), std::string(kName));
}

void put_attribute(const std::string& file) {
  constexpr std::string_view kValue = "kept";
  if (::setxattr(file.c_str(), "user.skim", kValue.data(), kValue.size(), 0) != 0) {
    files::harness_failed("cannot give " + file + " an extended attribute", errno);
  }
}

std::string attributes_of(const std::string& file) {
  std::string names(::listxattr(file.c_str(), nullptr, 0) > 0 ? 4096 : 0, '\0');
  const ssize_t size = names.empty() ? 0 : ::listxattr(file.c_str(), names.data(), names.size());
  if (size < 0) {
    files::harness_failed("cannot list the attributes of " + file, errno);
  }
  std::string listed;
  for (std::size_t at = 0; at < static_cast<std::size_t>(size); at += std::strlen(names.c_str() + at) + 1) {
    const char* name = names.c_str() + at;
    std::string value(4096, '\0');
    const ssize_t got = ::getxattr(file.c_str(), name, value.data(), value.size());
    value.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    listed += std::string(name) + "=" + value + "\n";
  }
  return listed;
}

// The entries of the shape but the file itself; where a file is to be,
// `at.file` names it.
void put_shape(Installation& at, std::uint8_t how, std::uint8_t flags) {
  switch (at.shape) {
    case Shape::other_case: at.name = other_case(how); break;
    case Shape::two_cases: {
      const std::string one = other_case(how);
      std::string two = other_case(static_cast<std::uint8_t>(how ^ 0x5A));
      if (two == one) {
        two[1] = static_cast<char>(two[1] ^ 0x20);
      }
      at.name = std::min(one, two);
      files::put_file(std::max(one, two), "the other case's file, never touched\r\n");
      break;
    }
    case Shape::link_chain:
      put_chain(1 + (flags >> 4) % 3, (flags & 8) != 0);
      at.file = kElsewhere;
      break;
    case Shape::dangling: files::put_link("d/nothing", at.name); break;
    case Shape::loop:
      files::put_link(at.name, "loop");
      files::put_link("loop", at.name);
      break;
    case Shape::foreign:
      put_foreign_link(std::string(kElsewhere), at.name);
      at.file = kElsewhere;
      break;
    case Shape::directory: files::put_directory(at.name); break;
    case Shape::pipe: files::put_fifo(at.name); break;
    default: break;  // the name itself, or nothing
  }
  const bool file_here = at.shape == Shape::file || at.shape == Shape::other_case ||
                         at.shape == Shape::two_cases || at.shape == Shape::hard_linked;
  if (file_here) {
    at.file = at.name;
  }
}

}  // namespace

bool Installation::unreadable() const {
  switch (shape) {
    case Shape::dangling:
    case Shape::loop:
    case Shape::foreign:
    case Shape::directory:
    case Shape::pipe: return true;
    default: return false;
  }
}

Installation install(std::uint8_t what, std::uint8_t how, std::uint8_t flags, std::string_view bytes) {
  Installation at;
  at.shape = static_cast<Shape>(what % static_cast<std::uint8_t>(Shape::count));
  at.name = kName;
  files::put_directory("d");
  put_shape(at, how, flags);
  if ((flags & 4) != 0 && !at.unreadable()) {
    at.leftovers =
        plant_leftovers(at.directory(), at.has_file() ? fs::path(at.file).filename().string() : at.name);
  }
  if (at.has_file()) {
    at.read_only_file = (flags & 1) != 0;
    files::put_file(at.file, bytes, at.read_only_file ? 0444 : 0644);
    if ((flags & 0x40) != 0) {
      put_attribute(at.file);
    }
  }
  if (at.shape == Shape::hard_linked) {
    files::put_hard_link(at.file, "d/other.cfg");
  }
  if ((flags & 2) != 0) {
    at.read_only_directory = true;
    files::set_mode(at.directory(), 0555);
  }
  return at;
}

Tree snapshot() {
  Tree tree;
  std::error_code error;
  for (fs::recursive_directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    const std::string path = it->path().lexically_relative(".").string();
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      files::harness_failed("cannot look at " + path, errno);
    }
    Entry entry{'?', info.st_mode & 07777, info.st_uid, {}, {}};
    if (S_ISREG(info.st_mode)) {
      entry.kind = 'f';
      entry.holds = files::file_bytes(path).value_or("");
      entry.attributes = attributes_of(path);
    } else if (S_ISLNK(info.st_mode)) {
      entry.kind = 'l';
      entry.holds = fs::read_symlink(path, error).string();
    } else if (S_ISDIR(info.st_mode)) {
      entry.kind = 'd';
    } else if (S_ISFIFO(info.st_mode)) {
      entry.kind = 'p';
    }
    tree.emplace(path, std::move(entry));
  }
  if (error) {
    files::harness_failed("cannot list its directory", error.value());
  }
  return tree;
}

bool is_unfinished(const std::string& path) {
  const std::string leaf = fs::path(path).filename().string();
  constexpr std::size_t kRandom = 6;
  constexpr std::string_view kEnd = ".new";
  if (leaf.size() < 1 + 1 + kRandom + kEnd.size() || leaf[0] != '.' || !leaf.ends_with(kEnd)) {
    return false;
  }
  const std::size_t dot = leaf.size() - kEnd.size() - kRandom - 1;
  return leaf[dot] == '.' &&
         std::all_of(leaf.begin() + static_cast<long>(dot) + 1, leaf.end() - static_cast<long>(kEnd.size()),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace fuzz
