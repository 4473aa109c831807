// What a running process has cost so far, read from outside through /proc:
// CPU time, time on a CPU, context switches (each wake-up is one), the
// peak of its resident memory and its memory now: resident, proportional
// (each shared page divided among the processes that map it) and private.
// For the benchmarks that run a program in the pty harness.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

struct Usage {
  double cpu_ms = 0;     // utime + stime of /proc/PID/stat
  double run_ms = -1;    // time on a CPU of /proc/PID/schedstat (ns), -1 if absent
  long switches = 0;     // voluntary + nonvoluntary context switches
  long peak_rss_kb = 0;  // VmHWM: the most memory resident at any one time
  long rss_kb = 0;       // of smaps_rollup: resident now
  long pss_kb = 0;       // its proportional set size
  long private_kb = 0;   // Private_Clean + Private_Dirty: what no other process shares
  bool ok = false;
};

inline Usage usage_of(pid_t pid) {
  Usage u;
  const std::string dir = "/proc/" + std::to_string(pid);
  std::ifstream stat(dir + "/stat");
  std::string line;
  if (!std::getline(stat, line)) {
    return u;
  }
  // Fields after the command name, which ends with the last ')'.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::vector<std::string> f;
  for (std::string x; fields >> x;) {
    f.push_back(x);
  }
  if (f.size() < 13) {
    return u;
  }
  const double tick_ms = 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
  u.cpu_ms = (std::stod(f[11]) + std::stod(f[12])) * tick_ms;  // fields 14 and 15
  std::ifstream status(dir + "/status");
  while (std::getline(status, line)) {
    if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:")) {
      u.switches += std::stol(line.substr(line.find(':') + 1));
    } else if (line.starts_with("VmHWM:")) {
      u.peak_rss_kb = std::stol(line.substr(line.find(':') + 1));
    }
  }
  std::ifstream rollup(dir + "/smaps_rollup");
  while (std::getline(rollup, line)) {
    const auto kb = [&] { return std::stol(line.substr(line.find(':') + 1)); };
    if (line.starts_with("Rss:")) {
      u.rss_kb = kb();
    } else if (line.starts_with("Pss:")) {
      u.pss_kb = kb();
    } else if (line.starts_with("Private_Clean:") || line.starts_with("Private_Dirty:")) {
      u.private_kb += kb();
    }
  }
  std::ifstream schedstat(dir + "/schedstat");
  double ns = 0;
  if (schedstat >> ns) {
    u.run_ms = ns / 1e6;
  }
  u.ok = true;
  return u;
}

}  // namespace bench
