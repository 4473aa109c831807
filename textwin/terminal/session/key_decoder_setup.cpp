// The decoder's configuration, field by field from the terminal's
// description and name; a locale text converter where the locale is not
// UTF-8 (the C library reads the environment's locale for it).
#include "textwin/terminal/session/key_decoder_setup.h"

#include <memory>

#include "textwin/terminal/entry/terminal_quirks.h"

namespace textwin::platform {

KeyDecoderConfig decoder_config_for(const TermInfo& info, std::string_view term, char erase,
                                    int esc_delay_ms) {
  KeyDecoderConfig config;
  config.family = family_of(term);
  config.terminfo_keys = info.keys;
  config.esc_delay_ms = esc_delay_ms;
  config.erase = erase;
  config.line_feed_is_enter = line_feed_is_enter(term);
  config.putty = names_putty(term);
  if (!info.input.paste_start.empty()) {
    config.paste_start = info.input.paste_start;
  }
  if (!info.input.paste_end.empty()) {
    config.paste_end = info.input.paste_end;
  }
  if (!info.output.utf8) {
    config.locale = std::make_shared<const LocaleText>("");
  }
  return config;
}

}  // namespace textwin::platform
