// The notice's words: each failure in at most 21 characters, so that with
// what the keys do it fits the header's row.
#include "setup/save_notice.h"

#include <string_view>

#include "setup/setup_screen.h"
#include "textwin/screen.h"
#include "textwin/window.h"

namespace skimcfg {

namespace {

constexpr std::string_view kPrefix = "Not saved: ";
constexpr std::string_view kKeys = ". F10 tries again, Esc leaves without saving";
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
  }
  return "";
}

}  // namespace

std::string save_notice(const SaveResult& result) {
  const std::string_view why = why_in_short(result.failure).substr(0, kLongestWhy);
  return std::string(kPrefix) + std::string(why) + std::string(kKeys);
}

void show_save_notice(const SaveResult& result) {
  const std::string notice = save_notice(result);
  textwin::fill_(kNoticeRow, kNoticeLeft, kNoticeRow, kNoticeRight, ' ', kHeaderAttr);
  const int col = kNoticeLeft + static_cast<int>(kNoticeRight - kNoticeLeft + 1 - notice.size()) / 2;
  textwin::prints(kNoticeRow, col, kNoticeAttr, notice.c_str());
}

}  // namespace skimcfg
