// Whether a drop file can hold a 2.0/g record, looked at through the user's
// own links without opening it.
#include "dropfix/exit_files.h"

#include <sys/stat.h>

#include <cstdint>

#include "dosfiles/link_target.h"
#include "dropfix/exit_records.h"
#include "dropfix/file_names.h"

namespace dropfix {

bool HoldsRecord20g(std::string_view name) {
  const dosfiles::LinkTarget target = dosfiles::follow_links(LocateName(name).name);
  struct stat st {};
  return target.followed() && ::lstat(target.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         static_cast<std::uintmax_t>(st.st_size) >= kRecord20gSize;
}

}  // namespace dropfix
