// The platform on a real terminal: the cells are drawn through terminfo's
// strings on the alternate screen, keys are read as raw bytes from standard
// input and decoded by KeyDecoder, the tick count comes from the wall clock.
// The terminal's settings, modes, colours, cursor and screen come back on
// every way out (see terminal_restore.h). One Terminal at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "textwin/platform/platform.h"

namespace textwin::platform {

class Terminal final : public Platform {
 public:
  // Takes over the terminal on standard input and output; null, with a
  // one-line reason in why and nothing written, when there is no usable
  // terminal (standard input or output not a terminal, TERM unset or
  // unknown to terminfo, or a terminal that cannot place its cursor).
  static std::unique_ptr<Terminal> open(std::string& why);
  // Shows the last cells, then gives the terminal back as it was found.
  ~Terminal() override;

  // Sends the cells and the cursor that changed since the last present.
  void present() override;
  std::uint32_t ticks() override;
  // Presents, then sleeps until the tick count changes (redrawing after a
  // resize on the way).
  void wait_for_tick() override;
  // Character 7 rings the terminal's bell; the terminal shows nothing else
  // that does not go through the cells.
  void stdout_char(char ch) override;

  struct State;

 protected:
  std::uint16_t next_key() override;

 private:
  explicit Terminal(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace textwin::platform
