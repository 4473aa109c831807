// The file work of the fuzz targets that run the programs' file code: one
// private directory for the whole run, made on first use and removed at
// exit, which is the current directory while an input runs (libFuzzer's own
// relative paths keep their meaning between inputs), and the harness's own
// steps in it: files, links, directories and pipes put in place, read back
// and listed.
//
// Those steps are not the code under test, and never go through the file
// layer's fault hook. A failure of theirs (a full disk, an I/O error, the
// directory removed from outside) is the harness's: it is said so on
// standard error, the directory is removed, and the process ends with
// kHarnessFailed, without the crash that libFuzzer would record as a
// finding and with no input saved as one. A target's own check that fails
// removes the directory too, then aborts: that is a finding.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz::files {

// EX_IOERR: an error while doing I/O on some file.
inline constexpr int kHarnessFailed = 74;

// Reports `what` (and the error, if any) as the harness's failure, removes
// the directory and ends the process.
[[noreturn]] void harness_failed(const std::string& what, int error);

// A finding: the directory removed, then abort().
[[noreturn]] void finding();
inline void check(bool ok) {
  if (!ok) {
    finding();
  }
}

// The private directory, current and empty while the object lives; named
// from `prefix` ("skimcfg-fuzz-a1B2c3") under $TMPDIR when that is set, else
// in /dev/shm where there is one (memory: a flush there costs nothing, so a
// save takes microseconds, not a disk's milliseconds), else in /tmp.
class InPrivateDirectory {
 public:
  explicit InPrivateDirectory(std::string_view prefix);
  ~InPrivateDirectory();
  InPrivateDirectory(const InPrivateDirectory&) = delete;
  InPrivateDirectory& operator=(const InPrivateDirectory&) = delete;

 private:
  int previous_;
};

// The harness's steps, in the current directory (names may hold a
// directory of it).
void put_file(const std::string& name, std::string_view bytes, mode_t mode = 0644);
void put_link(const std::string& target, const std::string& name);
void put_hard_link(const std::string& existing, const std::string& name);
void put_directory(const std::string& name, mode_t mode = 0755);
void put_fifo(const std::string& name);
void set_mode(const std::string& name, mode_t mode);
void rename_entry(const std::string& from, const std::string& to);
// Removes the entry (a link, not what it names; a directory with all in it);
// nothing when there is none.
void remove_entry(const std::string& name);
// The bytes of the regular file of that name, through links; none when there
// is no regular file there.
std::optional<std::string> file_bytes(const std::string& name);
// The permission bits of what the name stands for; none when there is nothing.
std::optional<mode_t> mode_of(const std::string& name);
// The entries of a directory, "." and ".." left out, in byte order.
std::vector<std::string> entries(const std::string& directory = ".");

}  // namespace fuzz::files
