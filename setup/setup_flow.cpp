// The flow of the setup program around its screen. The save runs with the
// ways out that end the program held back (ending_hold.h), so that Ctrl-C, a
// hangup or SIGTERM during it finds the file replaced whole, or not begun,
// and no new file left beside it; they take effect as soon as it is done,
// and end the program with the file saved.
#include "setup/setup_flow.h"

#include "setup/config_file.h"
#include "setup/ending_hold.h"
#include "setup/save_notice.h"
#include "setup/setup_screen.h"
#include "textwin/screen.h"
#include "textwin/window.h"

namespace skimcfg {

namespace {

SaveResult save_whole() {
  hold_endings();
  SaveResult result = write_config();
  release_endings();
  return result;
}

// The form opens under the notice of what the reading found, if anything.
void run_setup_screen(const ReadResult& read) {
  show_opening();
  open_form_window();
  if (const std::string notice = read_notice(read); !notice.empty()) {
    show_notice(notice);
  }
  werror = read_settings_form();
}

// A file that is there but could not be read is never replaced: the form
// shows the defaults instead of what it holds.
SaveResult save_unless_unread(const ReadResult& read) {
  if (read.read_failed()) {
    return SaveResult{.file_name = read.file_name, .unread = read.unreadable};
  }
  return save_whole();
}

}  // namespace

// A save that fails brings the form back as it was, the same values with
// the cursor where it stood, under a notice in the header; Esc then leaves
// with that failure, another F10 tries again.
std::optional<SaveResult> run_setup() {
  const ReadResult read = read_config();
  run_setup_screen(read);
  std::optional<SaveResult> saved;
  while (werror == textwin::WERR_NONE) {
    saved = save_unless_unread(read);
    if (saved->saved()) {
      break;
    }
    show_notice(save_notice(*saved));
    werror = read_settings_form(form_place);
  }
  textwin::wcloseall();
  textwin::clear_screen();
  return saved;
}

}  // namespace skimcfg
