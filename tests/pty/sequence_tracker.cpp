// Invariant: in State::csi, params_ holds at least one entry (the one being
// read); a parameter longer than a terminal would accept saturates instead
// of growing.
#include "tests/pty/sequence_tracker.h"

#include <algorithm>

namespace pty {
namespace {

constexpr unsigned char esc = 0x1b;
constexpr long max_param = 1'000'000;
constexpr std::size_t max_params = 32;  // more are read but not kept
// kitty keeps a bounded stack; a push onto a full one drops the oldest entry.
constexpr std::size_t kitty_stack_limit = 8;
constexpr long meta_sends_escape_mode = 1036;

long param(const std::vector<long>& params, std::size_t i, long missing) {
  return i < params.size() && params[i] >= 0 ? params[i] : missing;
}

}  // namespace

void SequenceTracker::reset_sequence() {
  leader_ = 0;
  params_.assign(1, -1);
  intermediate_ = false;
}

std::size_t SequenceTracker::feed(std::string_view bytes, std::string* reply) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    switch (state_) {
      case State::ground:
        if (b == esc) {
          state_ = State::escape;
        }
        break;
      case State::escape:
        if (b == '[') {
          reset_sequence();
          state_ = State::csi;
        } else if (b == 'c') {
          modes_ = KeyboardModes{};
          state_ = State::ground;
        } else if (b != esc) {
          state_ = State::ground;
        }
        break;
      case State::csi:
        if (b == esc) {
          state_ = State::escape;
        } else if (b == 0x18 || b == 0x1a) {  // CAN, SUB abort a sequence
          state_ = State::ground;
        } else if (b >= '0' && b <= '9') {
          long& p = params_.back();
          p = std::min(max_param, (p < 0 ? 0 : p * 10) + (b - '0'));
        } else if (b == ';' || b == ':') {
          if (params_.size() < max_params) {
            params_.push_back(-1);
          }
        } else if (b >= '<' && b <= '?') {
          if (leader_ == 0 && params_.size() == 1 && params_[0] < 0) {
            leader_ = static_cast<char>(b);
          }
        } else if (b >= 0x20 && b <= 0x2f) {
          intermediate_ = true;
        } else if (b >= 0x40 && b <= 0x7e) {
          state_ = State::ground;
          if (finish_csi(static_cast<char>(b), reply)) {
            return i + 1;
          }
        }
        // other C0 controls inside a sequence are carried out by the
        // terminal and do not end it
        break;
    }
  }
  return bytes.size();
}

bool SequenceTracker::finish_csi(char final_byte, std::string* reply) {
  if (intermediate_) {
    return false;
  }
  const std::size_t before = reply->size();
  if (final_byte == 'u') {
    on_kitty(reply);
  } else if (final_byte == 'm' && leader_ == '>') {
    // CSI > 4 ; n m sets modifyOtherKeys to n; CSI > 4 m resets it.
    if (param(params_, 0, 0) == 4) {
      modes_.modify_other_keys = static_cast<int>(param(params_, 1, 0));
    }
  } else if (final_byte == 'c' && leader_ == '?') {
    modes_.linux_cursor = static_cast<int>(param(params_, 0, 0));
  } else if ((final_byte == 'h' || final_byte == 'l') && leader_ == '?') {
    for (long p : params_) {
      if (p == 1049 || p == 1047 || p == 47) {
        modes_.alternate_screen = final_byte == 'h';
      }
      if (p == meta_sends_escape_mode) {
        modes_.meta_sends_escape = final_byte == 'h';
      }
      if (p == 2004) {
        modes_.bracketed_paste = final_byte == 'h';
      }
      if (p == 1000) {
        modes_.mouse_reporting = final_byte == 'h';
      }
      if (p == 1006) {
        modes_.mouse_sgr = final_byte == 'h';
      }
    }
  } else if ((final_byte == 's' || final_byte == 'r') && leader_ == '?') {
    // XTSAVE and XTRESTORE of DEC private modes; only 1036 is kept here.
    for (long p : params_) {
      if (p != meta_sends_escape_mode) {
        continue;
      }
      if (final_byte == 's') {
        saved_meta_ = modes_.meta_sends_escape;
      }
      if (final_byte == 'r') {
        modes_.meta_sends_escape = saved_meta_;
      }
    }
  }
  return reply->size() != before;
}

void SequenceTracker::on_kitty(std::string* reply) {
  auto& stack = modes_.alternate_screen ? modes_.kitty_alternate : modes_.kitty_main;
  switch (leader_) {
    case '?':
      if (answer_kitty_query_) {
        reply->append("\x1b[?" + std::to_string(modes_.kitty_flags()) + "u");
      }
      break;
    case '>':
      if (stack.size() == kitty_stack_limit) {
        stack.erase(stack.begin());
      }
      stack.push_back(static_cast<unsigned>(param(params_, 0, 0)));
      break;
    case '<': {
      const auto n = static_cast<std::size_t>(std::max(1L, param(params_, 0, 1)));
      stack.resize(stack.size() - std::min(n, stack.size()));
      break;
    }
    case '=': {
      // CSI = flags ; mode u changes the current entry: 1 set, 2 or, 3 and-not.
      if (stack.empty()) {
        stack.push_back(0);
      }
      const auto flags = static_cast<unsigned>(param(params_, 0, 0));
      const long mode = param(params_, 1, 1);
      if (mode == 1) {
        stack.back() = flags;
      }
      if (mode == 2) {
        stack.back() |= flags;
      }
      if (mode == 3) {
        stack.back() &= ~flags;
      }
      break;
    }
    default: break;  // CSI u alone restores the cursor: libvterm's business
  }
}

}  // namespace pty
