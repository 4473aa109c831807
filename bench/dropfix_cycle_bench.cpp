// A whole conversion cycle (Dropfix /Old, then Dropfix /NEW, on a 2363-byte
// ExitInfo.BBS) against its reference, `cp ExitInfo.BBS Exit.BBS` run twice,
// both measured in the same run in the same temporary directory. Prints the
// median time of each, their ratio, and the system calls of each (strace -c).
//
// usage: dropfix_cycle_bench DROPFIX [ROUNDS]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"
#include "tests/support/test_environment.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int Run(const std::vector<std::string>& command, const char* output = "/dev/null") {
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double TimeCycle(const std::string& dropfix) {
  WriteDropFile();
  const auto start = Clock::now();
  const int a = Run({dropfix, "/Old"});
  const int b = Run({dropfix, "/NEW"});
  const auto end = Clock::now();
  if (a != 0 || b != 0) {
    std::fprintf(stderr, "Dropfix ended with %d and %d\n", a, b);
    std::exit(1);
  }
  return Seconds(end - start);
}

double TimeReference() {
  WriteDropFile();
  const auto start = Clock::now();
  Run({"cp", "ExitInfo.BBS", "Exit.BBS"});
  Run({"cp", "ExitInfo.BBS", "Exit.BBS"});
  const auto end = Clock::now();
  fs::remove("Exit.BBS");
  return Seconds(end - start);
}

// The system calls of one command, from strace's summary ("total" line).
long CountSyscalls(const std::vector<std::string>& command) {
  std::vector<std::string> traced = {"strace", "-f", "-c", "-o", "strace.out"};
  traced.insert(traced.end(), command.begin(), command.end());
  Run(traced);
  std::ifstream in("strace.out");
  std::string line;
  long calls = -1;
  while (std::getline(in, line)) {
    // "100.00    0.000530           3       170        19 total"
    char percent[32];
    double seconds = 0;
    long usecs_per_call = 0;
    long count = 0;
    if (line.find("total") != std::string::npos &&
        std::sscanf(line.c_str(), "%31s %lf %ld %ld", percent, &seconds, &usecs_per_call, &count) == 4) {
      calls = count;
    }
  }
  fs::remove("strace.out");
  return calls;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DROPFIX [ROUNDS]\n", argv[0]);
    return 2;
  }
  const std::string dropfix = fs::absolute(argv[1]).string();
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 300;
  const test_support::TempDirectory dir("dropfix-bench");
  const test_support::CurrentDirectory in(dir.path());

  std::vector<double> cycle, reference;
  for (int i = 0; i < rounds; ++i) {  // interleaved, so both see the same machine
    cycle.push_back(TimeCycle(dropfix));
    reference.push_back(TimeReference());
  }
  const double c = Median(cycle);
  const double r = Median(reference);
  std::printf("cycle (Dropfix /Old + /NEW): %.3f ms median of %d\n", c * 1e3, rounds);
  std::printf("reference (cp twice):        %.3f ms median of %d\n", r * 1e3, rounds);
  std::printf("ratio: %.2f (target <= 1.5)\n", c / r);

  WriteDropFile();
  const long old_calls = CountSyscalls({dropfix, "/Old"});
  const long new_calls = CountSyscalls({dropfix, "/NEW"});
  const long cp_calls = CountSyscalls({"cp", "ExitInfo.BBS", "Exit.BBS"});
  std::printf("system calls: Dropfix /Old %ld, Dropfix /NEW %ld, cp %ld (x2 = %ld)\n", old_calls, new_calls,
              cp_calls, 2 * cp_calls);
  return 0;
}
