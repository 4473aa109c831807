// A whole conversion cycle (Dropfix /Old, then Dropfix /NEW, on a 2363-byte
// ExitInfo.BBS) against its floor, dropfix_floor.c, a static C program that
// makes the reads, writes, flushes, renames and erase a correct cycle must,
// under the same lock and with the same look at each file. Both, and an
// earlier build of Dropfix where one is given, run in turns in the same
// directory, once on the disk that holds the current directory (where the
// flushes reach the disk) and once on tmpfs (where they cost nothing, so
// that what is left is the programs' own work). Prints the median time of
// each, the cycle and its /Old and /NEW apart, and its ratio to the floor's;
// then each one's system calls per run, counted by strace -c, by name where
// they differ from the floor's.
//
// Each program runs as a copy made at the start, as an installed program is
// one, in a directory of its own beside the disk's: a file as the linker
// wrote it starts about 40 us slower than a copy of it (a tenth of a run on
// tmpfs), which would weigh on whichever program was linked last.
//
// usage: dropfix_cycle_bench DROPFIX FLOOR [ROUNDS [OTHER_DROPFIX]]
#include <fcntl.h>
#include <linux/magic.h>
#include <stdlib.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"
#include "tests/support/test_environment.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int Run(const std::vector<std::string>& command) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open("/dev/null", O_WRONLY);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& word : command) {
      argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> env = test_support::test_environment();
    std::vector<char*> envp;
    for (std::string& entry : env) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

void WriteDropFile() {
  std::string record(2363, '\0');
  for (std::size_t i = 0; i < record.size(); ++i) {
    record[i] = static_cast<char>((i * 7) % 251);
  }
  record[241] = 5;  // a short match string; its bytes follow
  std::ofstream("ExitInfo.BBS", std::ios::binary) << record;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Contender {
  std::string name;
  std::string program;
  std::vector<double> old_runs{}, new_runs{}, cycles{};  // seconds
};

// One cycle in the current directory: a fresh 2.0/g drop file, then /Old
// and /NEW, each timed.
void TimeCycle(Contender& c) {
  WriteDropFile();
  const auto start = Clock::now();
  const int a = Run({c.program, "/Old"});
  const auto middle = Clock::now();
  const int b = Run({c.program, "/NEW"});
  const auto end = Clock::now();
  if (a != 0 || b != 0) {
    std::fprintf(stderr, "%s ended with %d and %d\n", c.program.c_str(), a, b);
    std::exit(1);
  }
  c.old_runs.push_back(std::chrono::duration<double>(middle - start).count());
  c.new_runs.push_back(std::chrono::duration<double>(end - middle).count());
  c.cycles.push_back(std::chrono::duration<double>(end - start).count());
}

// A directory of its own under `base`, removed at the end.
class Scratch {
 public:
  explicit Scratch(const fs::path& base) {
    std::string pattern = (base / "dropfix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  ~Scratch() {
    if (!path_.empty()) {
      std::error_code ignored;
      fs::remove_all(path_, ignored);
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool IsTmpfs(const fs::path& dir) {
  struct statfs info {};
  return ::statfs(dir.c_str(), &info) == 0 && static_cast<unsigned long>(info.f_type) == TMPFS_MAGIC;
}

// The rounds in `dir`, each contender once a round, the order turned each
// round so that none always follows another; the medians and ratios.
void Measure(const fs::path& dir, const char* what, std::vector<Contender> contenders, int rounds) {
  const test_support::CurrentDirectory in(dir);
  for (int i = 0; i < rounds; ++i) {
    for (std::size_t k = 0; k < contenders.size(); ++k) {
      Contender& c = contenders[(k + static_cast<std::size_t>(i)) % contenders.size()];
      TimeCycle(c);
    }
  }
  const Contender& floor = contenders.back();
  std::printf("%s (%s), medians of %d cycles:      cycle            /Old             /NEW\n", what,
              dir.c_str(), rounds);
  for (const Contender& c : contenders) {
    std::printf("  %-14s", c.name.c_str());
    for (const auto runs : {&Contender::cycles, &Contender::old_runs, &Contender::new_runs}) {
      const double m = Median(c.*runs);
      std::printf("  %7.3f ms %4.2f x", m * 1e3, m / Median(floor.*runs));
    }
    std::printf("\n");
  }
}

using CallCounts = std::map<std::string, long>;

// The system calls of one run, by name, from strace's summary.
CallCounts Calls(const std::vector<std::string>& command) {
  std::vector<std::string> traced = {"strace", "-f", "-c", "-o", "strace.out"};
  traced.insert(traced.end(), command.begin(), command.end());
  Run(traced);
  std::ifstream in("strace.out");
  CallCounts counts;
  std::string line;
  while (std::getline(in, line)) {
    // "  4.75    0.000120          39         3           write", errors
    // optional before the name.
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) {
      w.push_back(word);
    }
    if (w.size() >= 5 && w.front() != "%" && w.back() != "total" && std::isdigit(w.front()[0]) != 0) {
      counts[w.back()] = std::stol(w[3]);
    }
  }
  fs::remove("strace.out");
  return counts;
}

long Total(const CallCounts& counts) {
  long total = 0;
  for (const auto& [name, count] : counts) {
    total += count;
  }
  return total;
}

// Each contender's calls in a run of one procedure, by name where they
// differ from the floor's.
void CompareCalls(const std::vector<Contender>& contenders) {
  std::vector<CallCounts> old_runs;
  std::vector<CallCounts> new_runs;
  for (const Contender& c : contenders) {
    WriteDropFile();
    old_runs.push_back(Calls({c.program, "/Old"}));
    new_runs.push_back(Calls({c.program, "/NEW"}));
  }
  for (const auto& [run, counts] : {std::pair{"/Old", &old_runs}, std::pair{"/NEW", &new_runs}}) {
    std::printf("system calls of %s (strace -c):", run);
    for (std::size_t k = 0; k < contenders.size(); ++k) {
      std::printf(" %s %ld%s", contenders[k].name.c_str(), Total((*counts)[k]),
                  k + 1 < contenders.size() ? "," : "\n");
    }
    std::set<std::string> names;
    for (const CallCounts& c : *counts) {
      for (const auto& [name, n] : c) {
        names.insert(name);
      }
    }
    const auto count = [](const CallCounts& c, const std::string& name) {
      const auto found = c.find(name);
      return found == c.end() ? 0L : found->second;
    };
    for (const std::string& name : names) {
      const long f = count(counts->back(), name);
      if (std::all_of(counts->begin(), counts->end(),
                      [&](const CallCounts& c) { return count(c, name) == f; })) {
        continue;
      }
      std::printf("  %-16s", name.c_str());
      for (const CallCounts& c : *counts) {
        std::printf(" %5ld", count(c, name));
      }
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DROPFIX FLOOR [ROUNDS [OTHER_DROPFIX]]\n", argv[0]);
    return 2;
  }
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 300;
  const Scratch programs(fs::current_path());
  const Scratch disk(fs::current_path());
  if (programs.path().empty() || disk.path().empty()) {
    std::perror("mkdtemp");
    return 1;
  }
  const auto copy = [&](const char* program, const char* as) {
    const fs::path to = programs.path() / as;
    fs::copy_file(program, to);
    return to.string();
  };
  std::vector<Contender> contenders = {{"Dropfix", copy(argv[1], "Dropfix")}};
  if (argc > 4) {
    contenders.push_back({"other Dropfix", copy(argv[4], "other")});
  }
  contenders.push_back({"floor", copy(argv[2], "floor")});

  Measure(disk.path(), IsTmpfs(disk.path()) ? "tmpfs, not a disk" : "disk", contenders, rounds);
  const Scratch memory("/dev/shm");
  if (!memory.path().empty() && IsTmpfs(memory.path())) {
    Measure(memory.path(), "tmpfs", contenders, rounds);
  } else {
    std::printf("no tmpfs at /dev/shm: the figures on the disk alone\n");
  }
  const test_support::CurrentDirectory in(disk.path());
  CompareCalls(contenders);
  return 0;
}
