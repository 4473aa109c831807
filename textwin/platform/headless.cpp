// The headless platform: everything in memory, nothing shown.
#include "textwin/platform/headless.h"

#include "textwin/platform/named_keys.h"

namespace textwin::platform {

// Allows one more dry Esc; ran_dry_ stays set until reset(), so a test can still see that a read
// once found the queue empty.
void Headless::type(std::uint16_t key) {
  keys_.push_back(key);
  esc_given_dry_ = false;
}

void Headless::type(std::initializer_list<std::uint16_t> keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  esc_given_dry_ = false;
}

std::uint16_t Headless::next_key() {
  fields_at_keys_.push_back(edited_field_);
  if (keys_.empty()) {
    if (esc_given_dry_) {
      throw KeysRanOut();
    }
    ran_dry_ = true;
    esc_given_dry_ = true;
    return kKeyEsc;
  }
  const std::uint16_t key = keys_.front();
  keys_.pop_front();
  return key;
}

// A wait counts as a present too, so presents() includes the waits as well as the calls of
// present().
void Headless::wait_for_tick() {
  ++waits_;
  ++presents_;
  step(1);
}

std::uint8_t Headless::char_at(int row, int col) const {
  return static_cast<std::uint8_t>(cells[static_cast<std::size_t>(row * kScreenCols + col)] & 0xFF);
}

std::uint8_t Headless::attr_at(int row, int col) const {
  return static_cast<std::uint8_t>(cells[static_cast<std::size_t>(row * kScreenCols + col)] >> 8);
}

std::string Headless::row_text(int row) const {
  std::string text;
  for (int col = 0; col < kScreenCols; ++col) {
    text.push_back(static_cast<char>(char_at(row, col)));
  }
  return text;
}

std::vector<std::uint8_t> Headless::row_attrs(int row) const {
  std::vector<std::uint8_t> attrs;
  for (int col = 0; col < kScreenCols; ++col) {
    attrs.push_back(attr_at(row, col));
  }
  return attrs;
}

void Headless::reset() {
  cells.fill(static_cast<CellWord>(kStartAttribute << 8 | ' '));
  cursor = Cursor{};
  keyboard_flags = 0;
  keys_.clear();
  ran_dry_ = false;
  esc_given_dry_ = false;
  ticks_ = 0;
  waits_ = 0;
  tick_reads_ = 0;
  stdout_.clear();
  presents_ = 0;
  edited_field_.reset();
  fields_at_keys_.clear();
}

}  // namespace textwin::platform
