// SKIMCFG in the pty harness: the program started in a directory of the
// test's, the setup screen waited for, keys typed as an xterm-like terminal
// types them in the mode the program has set. For the end-to-end tests and
// the benchmark against dialog.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "setup/settings.h"
#include "tests/pty/keys.h"
#include "tests/pty/pty_harness.h"

namespace skimcfg::test {

// The header's pause alone is 44 ticks (2.4 s); a loaded machine may take
// much longer than that to get there.
inline constexpr std::chrono::milliseconds kTimeout{30000};

// Screen positions of the form: its window's title in row 9, label i on row
// 10 + i, the fields from column 29 (interior column 16), one row for each
// setting (setup/settings.h).
inline constexpr int kTitleRow = 9;
inline constexpr int kFirstFieldRow = 10;
inline constexpr int kFieldColumn = 29;
inline constexpr std::string_view kFormTitle = "[ ESC to Abort or F10 to save ]";

inline std::unique_ptr<pty::Session> start_skimcfg(const std::filesystem::path& dir,
                                                   pty::Options options = {}) {
  if (options.argv.empty()) {
    options.argv = {SKIMCFG};
  }
  options.cwd = dir.string();
  return pty::Session::start(options);
}

// The form is on the screen and waits for a key: its title is shown and the
// cursor, the last thing a frame sends, stands in a field.
inline bool form_waits(const pty::Session& s) {
  return s.row_text(kTitleRow).find(kFormTitle) != std::string::npos && s.cursor().col >= kFieldColumn &&
         s.cursor().row >= kFirstFieldRow &&
         s.cursor().row < kFirstFieldRow + static_cast<int>(skimcfg::settings().size());
}

inline bool wait_for_form(pty::Session& s) { return s.wait_until(form_waits, kTimeout); }

// Keys as xterm sends them, the cursor keys in the form that the mode the
// program switched on (DECCKM) asks for.
struct Keys {
  explicit Keys(const pty::Session& s) : app(s.keyboard_modes().application_cursor) {}
  bool app;
  std::string_view up() const { return app ? pty::keys::xterm::AppUp : pty::keys::xterm::Up; }
  std::string_view down() const { return app ? pty::keys::xterm::AppDown : pty::keys::xterm::Down; }
  std::string_view left() const { return app ? pty::keys::xterm::AppLeft : pty::keys::xterm::Left; }
  std::string_view right() const { return app ? pty::keys::xterm::AppRight : pty::keys::xterm::Right; }
  std::string_view home() const { return app ? pty::keys::xterm::AppHome : pty::keys::xterm::Home; }
  std::string_view end() const { return app ? pty::keys::xterm::AppEnd : pty::keys::xterm::End; }
};

}  // namespace skimcfg::test
