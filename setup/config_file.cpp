// The settings' storage and the defaults of a new installation. The buffers
// start zero-filled, so a value that is never set reads as empty.
#include "setup/config_file.h"

#include <cstring>

#include "setup/config_lines.h"

namespace skimcfg {

char bbsdir[kTextWidth + 1];
char textfiledir[kTextWidth + 1];
char logfile[kTextWidth + 1];
char maxtime[kNumberWidth + 1];
char timeout[kNumberWidth + 1];
char sysop[kTextWidth + 1];
char system_name[kTextWidth + 1];
char paging[kPagingWidth + 1];
char startpaging[kTimeWidth + 1];
char endpaging[kTimeWidth + 1];

char dummy[80];
int handle = -1;

const ValueLine kValueLines[7] = {
    {"BBSDir                  ", bbsdir, kTextWidth},
    {"TextfileDir             ", textfiledir, kTextWidth},
    {"LogFileName             ", logfile, kTextWidth},
    {"MaximumDoorTime         ", maxtime, kNumberWidth},
    {"InactivityTimeout       ", timeout, kNumberWidth},
    {"SysopName               ", sysop, kTextWidth},
    {"SystemName              ", system_name, kTextWidth},
};

namespace {

template <std::size_t N>
void set(char (&buffer)[N], const char* value) {
  std::strncpy(buffer, value, N - 1);
  buffer[N - 1] = '\0';
}

}  // namespace

void clear_settings() {
  for (char* buffer : {bbsdir, textfiledir, logfile, sysop, system_name}) {
    std::memset(buffer, 0, kTextWidth + 1);
  }
  std::memset(maxtime, 0, sizeof maxtime);
  std::memset(timeout, 0, sizeof timeout);
  std::memset(paging, 0, sizeof paging);
  std::memset(startpaging, 0, sizeof startpaging);
  std::memset(endpaging, 0, sizeof endpaging);
}

void take_defaults() {
  set(bbsdir, "C:\\BBS");
  set(textfiledir, "C:\\BBS\\LIBRARY");
  set(logfile, "SKIM.LOG");
  set(maxtime, "60");
  set(timeout, "360");
  set(system_name, "The Best BBS");
  set(sysop, "The Best Sysop");
  set(startpaging, "08:00");
  set(endpaging, "22:00");
}

}  // namespace skimcfg
