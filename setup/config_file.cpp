// The storage of the file work and the settings' two starting points: all
// zero, as the program starts, or the defaults of a new installation, both
// walked from the settings' rows.
#include "setup/config_file.h"

#include <cstring>

#include "setup/settings.h"

namespace skimcfg {

char paging[kPagingWidth + 1];
char dummy[80];
int handle = -1;

void clear_settings() {
  for (const Setting& setting : settings()) {
    std::memset(setting.buffer, 0, setting.size);
  }
  std::memset(paging, 0, sizeof paging);
}

void take_defaults() {
  for (const Setting& setting : settings()) {
    std::strncpy(setting.buffer, setting.default_text, setting.size - 1);
    setting.buffer[setting.size - 1] = '\0';
  }
}

}  // namespace skimcfg
