// Plain system calls and std::filesystem with error codes, each failure
// turned into harness_failed; the directory is the tests' temporary one,
// kept for the removal at exit and at a failure.
#include "fuzz/harness_files.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "tests/support/temp_directory.h"

namespace fuzz::files {

namespace {

namespace fs = std::filesystem;

// Under TMPDIR when it is set, else in /dev/shm where there is one (an
// absolute prefix puts the directory there, whatever the temporary one).
std::string prefix_in_base(std::string_view prefix) {
  if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0') {
    return std::string(prefix);
  }
  std::error_code ignored;
  const bool shm = fs::is_directory("/dev/shm", ignored) && ::access("/dev/shm", W_OK | X_OK) == 0;
  return shm ? "/dev/shm/" + std::string(prefix) : std::string(prefix);
}

// Made on first use; removed at exit (by its destructor), or at a failure.
std::optional<test_support::TempDirectory>& directory() {
  static std::optional<test_support::TempDirectory> the_directory;
  return the_directory;
}

std::string directory_path() { return directory() ? directory()->path().string() : std::string(); }

void make(std::string_view prefix) {
  try {
    directory().emplace(prefix_in_base(prefix));
  } catch (const std::system_error& error) {
    harness_failed("cannot make its directory", error.code().value());
  }
}

void empty() {
  try {
    directory()->clear();
  } catch (const fs::filesystem_error& error) {
    harness_failed("cannot empty its directory " + directory_path(), error.code().value());
  }
}

void step(bool done, const std::string& what, int error) {
  if (!done) {
    harness_failed(what, error);
  }
}

}  // namespace

void harness_failed(const std::string& what, int error) {
  std::string message = "fuzz target: harness error, not a finding: " + what;
  if (error != 0) {
    message += ": ";
    message += std::strerror(error);
  }
  if (directory()) {
    message += " (its directory " + directory_path() + " removed)";
  }
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  directory().reset();
  // _exit: an exit() inside an input is what libFuzzer reports as a crash.
  ::_exit(kHarnessFailed);
}

void finding() {
  directory().reset();
  std::abort();
}

InPrivateDirectory::InPrivateDirectory(std::string_view prefix)
    : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  step(previous_ >= 0, "cannot open the current directory", errno);
  if (!directory()) {
    make(prefix);
  } else {
    empty();
  }
  step(::chdir(directory()->path().c_str()) == 0, "cannot enter its directory", errno);
}

InPrivateDirectory::~InPrivateDirectory() {
  step(::fchdir(previous_) == 0, "cannot leave its directory", errno);
  ::close(previous_);
}

void put_file(const std::string& name, std::string_view bytes, mode_t mode) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
  step(fd >= 0, "cannot create " + name, errno);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    step(put > 0, "cannot write " + name, put < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(put);
  }
  step(::fchmod(fd, mode) == 0, "cannot set the mode of " + name, errno);
  step(::close(fd) == 0, "cannot close " + name, errno);
}

void put_link(const std::string& target, const std::string& name) {
  step(::symlink(target.c_str(), name.c_str()) == 0, "cannot make the link " + name, errno);
}

void put_hard_link(const std::string& existing, const std::string& name) {
  step(::link(existing.c_str(), name.c_str()) == 0, "cannot make the hard link " + name, errno);
}

void put_directory(const std::string& name, mode_t mode) {
  step(::mkdir(name.c_str(), mode) == 0 && ::chmod(name.c_str(), mode) == 0,
       "cannot make the directory " + name, errno);
}

void put_fifo(const std::string& name) {
  step(::mkfifo(name.c_str(), 0644) == 0, "cannot make the pipe " + name, errno);
}

void set_mode(const std::string& name, mode_t mode) {
  step(::chmod(name.c_str(), mode) == 0, "cannot set the mode of " + name, errno);
}

void rename_entry(const std::string& from, const std::string& to) {
  step(::rename(from.c_str(), to.c_str()) == 0, "cannot rename " + from, errno);
}

void remove_entry(const std::string& name) {
  std::error_code error;
  fs::remove_all(name, error);
  step(!error, "cannot remove " + name, error.value());
}

std::optional<std::string> file_bytes(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    step(errno == ENOENT || errno == ELOOP || errno == ENOTDIR, "cannot look at " + name, errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::ifstream in(name, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  step(!in.bad() && bytes.size() == static_cast<std::size_t>(info.st_size), "cannot read " + name, EIO);
  return bytes;
}

std::optional<mode_t> mode_of(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) {
    step(errno == ENOENT || errno == ELOOP || errno == ENOTDIR, "cannot look at " + name, errno);
    return std::nullopt;
  }
  return info.st_mode & 07777;
}

std::vector<std::string> entries(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  step(!error, "cannot list " + directory, error.value());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace fuzz::files
