// A platform without a terminal, for tests: the cells and the cursor are
// read back byte for byte, keys are scripted, the clock moves only when the
// test (or a wait) steps it, and standard output is recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "textwin/platform/platform.h"

namespace textwin::platform {

// What a read throws once the scripted keys are gone and Esc has not ended
// the loop that reads them.
struct KeysRanOut : std::runtime_error {
  KeysRanOut() : std::runtime_error("the scripted keys ran out and the loop read on") {}
};

class Headless final : public Platform {
 public:
  // Keys: queued in the order given. A read with none left returns Esc and
  // marks the platform as having run dry; a loop that reads on without new
  // keys typed (one where Esc is switched off, or ignored) gets KeysRanOut
  // thrown at its next read, so that no loop under test can wait for ever.
  void type(std::uint16_t key);
  void type(std::initializer_list<std::uint16_t> keys);
  std::size_t keys_left() const { return keys_.size(); }
  bool ran_dry() const { return ran_dry_; }

  // Clock: wait_for_tick() steps it by one tick and counts the wait;
  // tick_reads() counts the reads of the tick count.
  void set_ticks(std::uint32_t ticks) { ticks_ = ticks % kTicksPerDay; }
  void step(std::uint32_t ticks) { set_ticks(ticks_ + ticks); }
  std::size_t waits() const { return waits_; }
  std::size_t tick_reads() const { return tick_reads_; }

  // Everything written with stdout_char, and how often the screen was shown.
  const std::string& stdout_bytes() const { return stdout_; }
  std::size_t presents() const { return presents_; }

  // The field being edited as the platform was told it when each key was
  // read, in the order of the reads.
  const std::vector<std::optional<Area>>& fields_at_keys() const { return fields_at_keys_; }
  // Cells by position; row_text gives the 80 character bytes of a row as
  // they stand (code page 437), row_attrs its 80 attribute bytes.
  std::uint8_t char_at(int row, int col) const;
  std::uint8_t attr_at(int row, int col) const;
  std::string row_text(int row) const;
  std::vector<std::uint8_t> row_attrs(int row) const;

  // Back to the state of a new platform: blank cells, home cursor in the
  // start shape, no keys, clock at 0, nothing recorded.
  void reset();

  void present() override { ++presents_; }
  std::uint32_t ticks() override {
    ++tick_reads_;
    return ticks_;
  }
  void wait_for_tick() override;
  void stdout_char(char ch) override { stdout_.push_back(ch); }
  void set_edited_field(const std::optional<Area>& field) override { edited_field_ = field; }

 protected:
  std::uint16_t next_key() override;

 private:
  std::deque<std::uint16_t> keys_;
  bool ran_dry_ = false;
  bool esc_given_dry_ = false;  // since keys were last typed
  std::uint32_t ticks_ = 0;
  std::size_t waits_ = 0;
  std::size_t tick_reads_ = 0;
  std::string stdout_;
  std::size_t presents_ = 0;
  std::optional<Area> edited_field_;
  std::vector<std::optional<Area>> fields_at_keys_;
};

}  // namespace textwin::platform
