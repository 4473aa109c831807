// Writing SKIM.CFG: its lines in the order of the settings' lines
// (settings.h), each value padded to its width so that every line has its
// fixed length (59 for the texts, 27 for the numbers, 37 for the paging
// lines) before its CR LF. A week's seven lines all carry the one pair of
// times. The save holds the directory's lock, as Dropfix's runs do
// (dosfiles/files_lock.h): two SKIMCFG saving at once take turns, and a save
// removes what a killed one left unfinished. Where no lock can be had (an
// NFS mount, say) the save goes on without it, as it always could.
#include <chrono>
#include <cstring>
#include <string>

#include "dosfiles/file_lookup.h"
#include "dosfiles/file_replace.h"
#include "dosfiles/files_lock.h"
#include "setup/config_file.h"
#include "setup/settings.h"
#include "textwin/strings.h"

namespace skimcfg {

namespace {

constexpr char kLineEnd[] = "\r\n";

// A save or a Dropfix run holds the lock for milliseconds; one that holds it
// longer is stuck (stopped with Ctrl-Z, say), and the sysop is told so
// rather than kept waiting.
constexpr std::chrono::seconds kLockWait{5};

// The value as the form hands it back: exactly its width in characters.
std::string padded(const Setting& setting) {
  char copy[kTextWidth + 1];
  const std::size_t size = ::strnlen(setting.buffer, static_cast<std::size_t>(setting.width));
  std::memcpy(copy, setting.buffer, size);
  copy[size] = '\0';
  return textwin::strsetsz(copy, setting.width);
}

void add_line(std::string& text, std::string key, const std::string& value) {
  key.resize(kValueColumn, ' ');
  text += key;
  text += value;
  text += kLineEnd;
}

}  // namespace

std::string config_text() {
  std::string text;
  for (int line = 1;; ++line) {
    if (const Setting* whole = setting_on(line, Place::line)) {
      add_line(text, std::string(whole->key), padded(*whole));
    } else if (const Setting* start = setting_on(line, Place::week_start)) {
      const std::string times =
          padded(*start) + std::string(kTimesApart) + padded(*setting_on(line, Place::week_end));
      for (const std::string_view day : kDays) {
        add_line(text, std::string(day) + std::string(start->key), times);
      }
      line += static_cast<int>(std::size(kDays)) - 1;
    } else {
      return text;
    }
  }
}

SaveResult write_config() {
  // A file that exists keeps its own spelling; a new one is "SKIM.CFG". In
  // a directory that cannot be searched, a new one might stand beside it.
  const dosfiles::Lookup found = dosfiles::look_up(kConfigFileName);
  const std::string name = found.name.value_or(kConfigFileName);
  if (found.failed()) {
    return SaveResult{name, SaveFailure::inspect, found.error};
  }
  // Held until the file is in place. The ending signals are held back during
  // a save, so nothing but the bound ends the wait.
  dosfiles::FilesLock lock({name});
  if (lock.wait(kLockWait, [] { return true; }) == dosfiles::WaitOutcome::timed_out) {
    return SaveResult{name, SaveFailure::locked, 0};
  }
  const std::string text = config_text();
  dosfiles::FileReplacement file;
  dosfiles::ReplaceResult result = file.begin(name);
  if (result.done()) {
    handle = file.fd();
    std::size_t written = 0;
    result = file.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, written);
    if (result.done()) {
      result = file.commit();
    }
  }
  handle = -1;
  return SaveResult{name, result.failure, result.error};
}

}  // namespace skimcfg
