// The hook is one pointer, read before every call to the system; the faults
// installed are found through a pointer of their own, as the hook takes no
// context.
#include "dosfiles/file_faults.h"

#include <cassert>
#include <utility>

namespace dosfiles {

namespace {

FaultHook installed_hook = nullptr;
InjectedFaults* installed_faults = nullptr;

constexpr std::string_view kNames[] = {
    "status",   "access",          "open",          "create",        "read",      "write",    "reserve",
    "truncate", "flush",           "close",         "rename",        "remove",    "list",     "read_link",
    "lock",     "list_attributes", "get_attribute", "set_attribute", "set_owner", "set_mode", "file_system",
};
static_assert(std::size(kNames) == kFileCallCount, "a name for every call");

}  // namespace

std::string_view file_call_name(FileCall call) { return kNames[static_cast<std::size_t>(call)]; }

FaultHook set_fault_hook(FaultHook hook) { return std::exchange(installed_hook, hook); }

int injected_fault(FileCall call) { return installed_hook == nullptr ? 0 : installed_hook(call); }

InjectedFaults::InjectedFaults(std::vector<Fault> faults) : faults_(std::move(faults)) {
  assert(installed_faults == nullptr && "one set of faults at a time");
  installed_faults = this;
  before_ = set_fault_hook(hook);
}

InjectedFaults::~InjectedFaults() {
  set_fault_hook(before_);
  installed_faults = nullptr;
}

int InjectedFaults::hook(FileCall call) {
  InjectedFaults& self = *installed_faults;
  const int nth = ++self.counts_[static_cast<std::size_t>(call)];
  for (const Fault& fault : self.faults_) {
    if (fault.call == call && (fault.nth == 0 || fault.nth == nth)) {
      self.met_.push_back({call, nth, fault.error});
      return fault.error;
    }
  }
  return 0;
}

}  // namespace dosfiles
