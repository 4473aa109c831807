// The directories are told apart by their identity, since two paths may
// name one directory, and a second lock of it from this process would wait
// for the first for ever. The current directory is looked at only when a
// link leads somewhere else.
#include "dosfiles/files_lock.h"

#include <filesystem>
#include <optional>

#include "dosfiles/file_io.h"
#include "dosfiles/file_lookup.h"
#include "dosfiles/link_target.h"
#include "dosfiles/unfinished_files.h"

namespace dosfiles {

struct FilesLock::Place {
  explicit Place(const std::string& directory) : lock(directory) {}
  void identify() {
    if (Identity found; !identity && dosfiles::identify(lock.directory(), found)) {
      identity = found;
    }
  }
  bool same_as(const Place& other) const {
    return identity && other.identity && *identity == *other.identity;
  }

  DirectoryLock lock;
  std::vector<std::string> leaves;   // the names of the files worked on there
  std::optional<Identity> identity;  // once found
};

FilesLock::FilesLock(std::vector<std::string> replaced, std::vector<std::string> made)
    : replaced_(std::move(replaced)), made_(std::move(made)) {}

FilesLock::~FilesLock() = default;

// The current directory with the names themselves; the directory of each
// file that a name's links lead to, with that file's name.
void FilesLock::find_places() {
  places_.clear();
  places_.push_back(std::make_unique<Place>("."));
  places_.front()->leaves = replaced_;
  places_.front()->leaves.insert(places_.front()->leaves.end(), made_.begin(), made_.end());
  for (const std::string& name : replaced_) {
    const std::string found = find_file(name).value_or(name);
    const LinkTarget target = follow_links(found);
    if (target.followed() && target.path != found) {
      const std::filesystem::path path(target.path);
      add_place(path.has_parent_path() ? path.parent_path().string() : ".", path.filename().string());
    }
  }
}

void FilesLock::add_place(const std::string& directory, const std::string& leaf) {
  auto place = std::make_unique<Place>(directory);
  place->identify();
  for (const std::unique_ptr<Place>& other : places_) {
    other->identify();
    if (place->same_as(*other)) {
      other->leaves.push_back(leaf);
      return;
    }
  }
  place->leaves.push_back(leaf);
  places_.push_back(std::move(place));
}

// All the locks that the file systems give, or none.
LockOutcome FilesLock::try_all() {
  bool any = false;
  for (const std::unique_ptr<Place>& place : places_) {
    switch (place->lock.try_lock()) {
      case LockOutcome::held: any = true; break;
      case LockOutcome::unavailable: break;
      case LockOutcome::busy:
        for (const std::unique_ptr<Place>& held : places_) {
          held->lock.unlock();
        }
        return LockOutcome::busy;
    }
  }
  return any ? LockOutcome::held : LockOutcome::unavailable;
}

WaitOutcome FilesLock::wait(std::chrono::milliseconds bound, const std::function<bool()>& keep_waiting) {
  find_places();
  const WaitOutcome outcome = wait_for([this] { return try_all(); }, bound, keep_waiting);
  for (const std::unique_ptr<Place>& place : places_) {
    if (place->lock.held()) {
      remove_unfinished_files(place->lock.directory(), place->leaves);
    }
  }
  return outcome;
}

}  // namespace dosfiles
