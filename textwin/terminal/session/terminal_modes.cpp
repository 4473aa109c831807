// The mode bytes put together from terminfo's strings and the fixed
// sequences of the key modes. Leaving undoes whatever entering set, the
// alternate screen last, so that the shell's screen comes back last.
#include "textwin/terminal/session/terminal_modes.h"

namespace textwin::platform {

std::string enter_bytes(const TermInfo& info, const TerminalModes& modes) {
  std::string bytes = info.smcup + info.rmam + info.smkx;
  if (modes.console) {
    bytes += kKeypadApplication;
  }
  if (modes.modify_other_keys) {
    bytes += kModifyOtherKeysOn;
  }
  if (modes.xterm) {
    bytes += kMetaSendsEscapeOn;
  }
  if (!info.output.utf8) {
    bytes += info.enacs;
  }
  return bytes + input_on_bytes(info.input, modes.input);
}

bool has_meta_sends_escape(std::string_view term) {
  return term.starts_with("xterm") && !term.starts_with("xterm-kitty");
}

std::string query_bytes(const TerminalModes& modes) {
  // The console has no kitty protocol, and it would take the query for a
  // cursor restore.
  if (modes.console) {
    return {};
  }
  return std::string(kKittyQuery) + (modes.asks_who ? std::string(kSecondaryAttributes) : "") +
         std::string(kPrimaryAttributes);
}

std::string leave_bytes(const TermInfo& info, const TerminalModes& modes) {
  std::string bytes = input_off_bytes(info.input, modes.input);
  if (modes.kitty_pushed) {
    bytes += kKittyPop;
  }
  if (modes.xterm) {
    bytes += kMetaSendsEscapeBack;
  }
  if (modes.console) {
    bytes += kKeypadNumeric;
  }
  if (modes.modify_other_keys) {
    bytes += kModifyOtherKeysOff;
  }
  bytes += info.rmkx + info.smam + info.output.sgr0 + info.clear;
  if (!info.output.utf8) {
    bytes += info.output.rmacs;
  }
  return bytes + info.cursor_reset + info.rmcup;
}

}  // namespace textwin::platform
