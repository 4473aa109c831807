// The notices' words: each failure of a save in at most 21 characters, so
// that with what the keys do it fits the header's row; a reason the file
// could not be read that does not fit is left to standard error.
#include "setup/save_notice.h"

#include <string_view>
#include <vector>

#include "setup/setup_screen.h"
#include "textwin/screen.h"
#include "textwin/window.h"

namespace skimcfg {

namespace {

// Turns a failed save into one line and draws it in the header row. The failure code picks a short
// reason, which is set between fixed opening words and the fixed words on the keys. The system's
// error and the file's name are left to SaveResult::message().
constexpr std::string_view kPrefix = "Not saved: ";
constexpr std::string_view kKeys = ". F10 tries again, Esc leaves without saving";
// 76 - 11 - 44 = 21, exactly the length of "the file is read-only"; longer words on the keys would
// shorten the room for reasons.
constexpr std::size_t kLongestWhy = kNoticeWidth - kPrefix.size() - kKeys.size();

constexpr int kNoticeRow = 4;
constexpr int kNoticeLeft = 1;
constexpr int kNoticeRight = 78;

std::string_view why_in_short(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::none: break;
    case SaveFailure::inspect: return "cannot examine it";
    case SaveFailure::not_a_file: return "it is not a file";
    case SaveFailure::read_only_file: return "the file is read-only";
    case SaveFailure::read_only_directory: return "read-only directory";
    case SaveFailure::not_writable: return "you may not write it";
    case SaveFailure::foreign_link: return "another user's link";
    case SaveFailure::dangling_link: return "a link to nothing";
    case SaveFailure::link_loop: return "too many links";
    case SaveFailure::create: return "cannot create a file";
    case SaveFailure::write: return "cannot write the file";
    case SaveFailure::sync: return "cannot flush to disk";
    case SaveFailure::rename: return "cannot rename it";
    case SaveFailure::open_in_place: return "cannot rewrite it";
    case SaveFailure::attributes: return "cannot keep its mode";
    case SaveFailure::locked: return "its directory is busy";
    case SaveFailure::in_use: return "another program has it open";
  }
  return "";
}

// A save is never tried again after the file could not be read: only Esc
// is left.
constexpr std::string_view kUnread = " could not be read. Esc leaves without saving";

// The reason the file could not be read stands where it fits.
std::string unreadable_notice(const ReadResult& result) {
  const std::string with_why =
      result.file_name + " could not be read (" + result.unreadable + "): F10 will not replace it";
  return with_why.size() <= kNoticeWidth ? with_why
                                         : result.file_name + " could not be read: F10 will not replace it";
}

std::string untypeable_notice(const std::vector<const Setting*>& untypeable) {
  const std::string first(setting_name(*untypeable.front()));
  const std::size_t others = untypeable.size() - 1;
  if (others == 0) {
    return first + " holds characters that cannot be typed: remove them to leave it";
  }
  return first + " and " + std::to_string(others) + (others == 1 ? " other" : " others") +
         " hold characters that cannot be typed: remove them";
}

}  // namespace

std::string save_notice(const SaveResult& result) {
  if (!result.unread.empty()) {
    return std::string(kPrefix) + result.file_name + std::string(kUnread);
  }
  const std::string_view why = why_in_short(result.failure).substr(0, kLongestWhy);
  return std::string(kPrefix) + std::string(why) + std::string(kKeys);
}

std::string read_notice(const ReadResult& result) {
  if (result.read_failed()) {
    return unreadable_notice(result);
  }
  return result.untypeable.empty() ? "" : untypeable_notice(result.untypeable);
}

void show_notice(const std::string& notice) {
  textwin::fill_(kNoticeRow, kNoticeLeft, kNoticeRow, kNoticeRight, ' ', kHeaderAttr);
  const int col = kNoticeLeft + static_cast<int>(kNoticeRight - kNoticeLeft + 1 - notice.size()) / 2;
  textwin::prints(kNoticeRow, col, kNoticeAttr, notice.c_str());
}

}  // namespace skimcfg
