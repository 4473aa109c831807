// The key decoder's state: bytes not yet decided (a possible start of a
// longer sequence) and keys decoded but not yet taken. Invariant: pending_
// is empty or is the unfinished start of one sequence or character (in a
// paste: of the paste's end or of a character); every byte before it has
// been decoded into keys_ or dropped.
#include "textwin/terminal/input/key_decoder.h"

#include <algorithm>
#include <array>

#include "textwin/platform/key_codes.h"
#include "textwin/platform/key_text.h"
#include "textwin/terminal/input/csi_parser.h"
#include "textwin/terminal/input/key_table.h"
#include "textwin/terminal/input/mouse_report.h"

namespace textwin::platform {

using keys::kAlt;
using keys::kCtrl;
using keys::kShift;
using keys::Named;
using keys::Stroke;

namespace {

constexpr char kEsc = 0x1B;
// An unfinished sequence longer than this is no key or reply; the rest of
// it is dropped as it arrives. xterm's answer to DA1 alone is 36 bytes.
constexpr std::size_t kMaxHeld = 64;

bool starts_sequence(char c) { return c == '[' || c == 'O'; }

constexpr std::string_view kCsiO = "\x1b[O";

}  // namespace

TerminalFamily family_of(std::string_view term) {
  if (term.starts_with("tmux")) {
    return TerminalFamily::tmux;
  }
  if (term.starts_with("screen")) {
    return TerminalFamily::screen;
  }
  if (term == "linux" || term.starts_with("linux-")) {
    return TerminalFamily::linux_console;
  }
  if (term.starts_with("rxvt") || term.starts_with("mlterm") || term == "st" || term.starts_with("st-") ||
      term.starts_with("stterm")) {
    return TerminalFamily::rxvt;
  }
  if (term.empty()) {
    return TerminalFamily::other;
  }
  return TerminalFamily::xterm;
}

TerminalFamily family_of(const char* term) {
  return term == nullptr ? TerminalFamily::other : family_of(std::string_view(term));
}

std::span<const char* const> terminfo_key_names() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> out;
    for (const auto& k : keys::terminfo_keys()) {
      out.push_back(k.name);
    }
    return out;
  }();
  return names;
}

struct KeyDecoder::Step {
  std::size_t length = 0;  // bytes taken; 0 while the bytes may still grow into a sequence
  std::optional<Stroke> stroke;
  bool pasted = false;
};

namespace {

std::shared_ptr<const keys::SequenceTable> table_for(const KeyDecoderConfig& config) {
  auto table = std::make_shared<keys::SequenceTable>(
      keys::build_table(config.family, config.terminfo_keys, config.erase));
  // PuTTY by its TERM, as by its answer to DA2 (on_secondary_attributes).
  if (config.putty && config.family == TerminalFamily::xterm) {
    keys::add_putty_keys(*table);
  }
  return table;
}

}  // namespace

KeyDecoder::KeyDecoder(KeyDecoderConfig config) : config_(std::move(config)), table_(table_for(config_)) {
  config_.esc_delay_ms = std::max(config_.esc_delay_ms, 0);
  // A paste needs both brackets, and an end that is an escape sequence:
  // text cannot end it.
  if (config_.paste_start.size() < 2 || config_.paste_end.size() < 2 || config_.paste_start[0] != kEsc ||
      config_.paste_end[0] != kEsc) {
    const KeyDecoderConfig defaults;
    config_.paste_start = defaults.paste_start;
    config_.paste_end = defaults.paste_end;
  }
}

void KeyDecoder::feed(std::string_view bytes, std::int64_t now_ms, std::uint8_t console_shift) {
  settle_overdue(now_ms);
  if (bytes.empty()) {
    return;
  }
  console_shift_ = console_shift;
  pending_.append(bytes);
  decode(false);
  pending_since_ = now_ms;
}

void KeyDecoder::advance(std::int64_t now_ms) { settle_overdue(now_ms); }

std::optional<std::int64_t> KeyDecoder::deadline() const {
  if (in_paste_ || (pending_.empty() && discarding_ == Discard::none)) {
    return std::nullopt;
  }
  return pending_since_ + config_.esc_delay_ms;
}

void KeyDecoder::input_discarded() {
  pending_.clear();
  discarding_ = Discard::none;
  in_paste_ = false;
}

std::optional<Keystroke> KeyDecoder::next() {
  if (keys_.empty()) {
    return std::nullopt;
  }
  const Keystroke key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::settle_overdue(std::int64_t now_ms) {
  const auto due = deadline();
  if (due && now_ms >= *due) {
    decode(true);
  }
}

// Decodes pending_ from the front. With settle, no more bytes will join
// them: what is left is taken as it stands (a lone Esc, or dropped).
void KeyDecoder::decode(bool settle) {
  const std::string_view bytes = pending_;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (discarding_ != Discard::none) {
      if (discard(bytes[pos])) {
        ++pos;
      }
      continue;
    }
    const Step step = decode_one(bytes.substr(pos), settle);
    if (step.length == 0) {
      break;
    }
    pos += step.length;
    emit(step);
  }
  pending_.erase(0, pos);
  if (settle) {
    discarding_ = Discard::none;
  } else if (pending_.size() > kMaxHeld && !in_paste_) {
    // Only a CSI or SS3 sequence (perhaps after an Alt Esc) grows this long;
    // after CSI O, what grows is the SS3 sequence that follows it.
    const std::string_view held = std::string_view(pending_).substr(pending_[1] == kEsc ? 1 : 0);
    discarding_ = held[1] == 'O' || held.starts_with(kCsiO) ? Discard::ss3 : Discard::csi;
    pending_.clear();
  }
}

// Whether byte belongs to the sequence being dropped; the byte that ends it
// (its final byte) does, a byte that cannot be in it does not and ends it too.
bool KeyDecoder::discard(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  const unsigned char lowest = discarding_ == Discard::csi ? 0x20 : 0x30;
  if (b >= lowest && b <= 0x3F && !(discarding_ == Discard::csi && byte == '$')) {
    return true;
  }
  discarding_ = Discard::none;
  return (b >= 0x40 && b <= 0x7E) || (byte == '$' && lowest == 0x20);
}

KeyDecoder::Step KeyDecoder::decode_one(std::string_view bytes, bool settle) {
  if (in_paste_) {
    return decode_pasted(bytes);
  }
  const auto b = static_cast<unsigned char>(bytes[0]);
  if (b == kEsc) {
    return decode_escape(bytes, settle);
  }
  if (b < 0x80) {
    return decode_byte(bytes[0]);
  }
  return decode_character(bytes, settle);
}

keys::Utf8Char KeyDecoder::character_at(std::string_view bytes) const {
  return config_.locale ? config_.locale->decode(bytes) : keys::decode_utf8(bytes);
}

// A character beyond ASCII: its code page 437 byte, if it has one.
KeyDecoder::Step KeyDecoder::decode_character(std::string_view bytes, bool settle) const {
  const keys::Utf8Char ch = character_at(bytes);
  if (ch.length == 0) {
    return {settle ? bytes.size() : 0, std::nullopt};
  }
  if (!ch.ch) {
    return {ch.length, std::nullopt};
  }
  return {ch.length, keys::text(*ch.ch)};
}

// Inside a paste: its end, or one character of text. A part of the end
// waits for the rest however long it takes (the terminal sends the end
// right after the text); a control character is dropped, and so is an Esc
// that does not begin the end.
KeyDecoder::Step KeyDecoder::decode_pasted(std::string_view bytes) {
  const std::string_view end = config_.paste_end;
  if (bytes.starts_with(end)) {
    in_paste_ = false;
    return {end.size(), std::nullopt};
  }
  if (end.starts_with(bytes)) {
    return {};
  }
  const auto b = static_cast<unsigned char>(bytes[0]);
  if (b < 0x20 || b == 0x7F) {
    return {1, std::nullopt};
  }
  if (b < 0x80) {
    return {1, keys::text(b), true};
  }
  const keys::Utf8Char ch = character_at(bytes);
  if (ch.length == 0) {
    return {};
  }
  if (!ch.ch) {
    return {ch.length, std::nullopt};
  }
  return {ch.length, keys::text(*ch.ch), true};
}

// A mouse report in its first form: ESC [ M and three bytes of any value.
KeyDecoder::Step KeyDecoder::decode_mouse(std::string_view bytes, bool settle) const {
  if (bytes.size() < keys::kMouseFirstFormLength) {
    return {settle ? bytes.size() : 0, std::nullopt};
  }
  return {keys::kMouseFirstFormLength,
          keys::first_form_mouse_key(bytes.substr(0, keys::kMouseFirstFormLength))};
}

KeyDecoder::Step KeyDecoder::decode_escape(std::string_view bytes, bool settle) {
  // Alt with a character beyond ASCII (no PC code), or Esc and a broken one.
  if (bytes.size() > 1 && static_cast<unsigned char>(bytes[1]) >= 0x80) {
    const keys::Utf8Char ch = character_at(bytes.substr(1));
    if (ch.length == 0) {
      return {settle ? bytes.size() : 0, std::nullopt};
    }
    if (!ch.ch) {
      return {1, keys::key(Named::esc)};
    }
    return {1 + ch.length, keys::text(*ch.ch, kAlt)};
  }
  const std::size_t length = keys::escape_length(bytes);
  if (length == 0) {
    if (!settle) {
      return {};
    }
    // Nothing more came: a lone Esc, Alt with '[' or 'O', or a sequence cut short.
    if (bytes.size() == 1 || bytes[1] == kEsc) {
      return {1, keys::key(Named::esc)};
    }
    if (bytes.size() == 2) {
      return {2, keys::text(static_cast<char32_t>(bytes[1]), kAlt)};
    }
    return {bytes.size(), std::nullopt};
  }
  if (length == 1) {
    return {1, keys::key(Named::esc)};
  }
  if (length > kMaxHeld) {
    return {length, std::nullopt};  // as if it had come in pieces
  }
  const std::string_view seq = bytes.substr(0, length);
  if (seq == config_.paste_start) {
    in_paste_ = true;
    ++pastes_;
    return {length, std::nullopt};
  }
  if (seq == keys::kMouseFirstForm) {
    return decode_mouse(bytes, settle);
  }
  if (seq == kCsiO) {
    return decode_csi_o(bytes, settle);
  }
  if (keys::is_sgr_mouse_report(seq)) {
    return {length, keys::sgr_mouse_key(seq)};
  }
  if (const auto it = table_->strokes.find(seq); it != table_->strokes.end()) {
    return {length, it->second};
  }
  if (starts_sequence(seq[1])) {
    return {length, lookup(seq)};
  }
  // Alt sent as an Esc prefix: ESC ESC [ A is Alt-Up, ESC r is Alt-R.
  std::optional<Stroke> inner = seq[1] == kEsc ? lookup(seq.substr(1)) : decode_byte(seq[1]).stroke;
  if (inner) {
    inner->mods |= kAlt;
  }
  return {length, inner};
}

// A whole CSI or SS3 sequence: the tables' strings first, then an SS3
// string of the tables with a modifier in it, then the common forms.
std::optional<Stroke> KeyDecoder::lookup(std::string_view sequence) {
  if (const auto it = table_->strokes.find(sequence); it != table_->strokes.end()) {
    return it->second;
  }
  if (sequence[1] == 'O' && sequence.size() > 3) {
    const std::string plain = std::string("\x1bO") + sequence.back();
    if (const auto it = table_->strokes.find(plain); it != table_->strokes.end()) {
      Stroke stroke = it->second;
      stroke.mods |= keys::ss3_modifiers(sequence);
      return stroke;
    }
  }
  return interpret(sequence);
}

// terminology and the terminals of qtermwidget (qterminal, cool-retro-term)
// send a few SS3 keys with CSI's introducer: Alt-F1 as CSI O 3 P, keypad 5
// with Num Lock off as CSI O E. CSI O is no key of any terminal, so the
// SS3 sequence that follows it is the key.
KeyDecoder::Step KeyDecoder::decode_csi_o(std::string_view bytes, bool settle) {
  const std::string ss3 = "\x1bO" + std::string(bytes.substr(kCsiO.size()));
  const std::size_t length = keys::escape_length(ss3);
  if (length == 0) {
    return {settle ? kCsiO.size() : 0, std::nullopt};
  }
  if (length <= 2) {
    return {kCsiO.size(), std::nullopt};
  }
  const std::size_t whole = kCsiO.size() + length - 2;
  if (whole > kMaxHeld) {
    return {whole, std::nullopt};  // as if it had come in pieces
  }
  return {whole, lookup(std::string_view(ss3).substr(0, length))};
}

// A CSI or SS3 sequence that no table knows; replies are noted, not keys.
std::optional<Stroke> KeyDecoder::interpret(std::string_view sequence) {
  const keys::Parsed parsed = keys::parse_sequence(sequence);
  switch (parsed.kind) {
    case keys::Parsed::Kind::key: return parsed.stroke;
    case keys::Parsed::Kind::kitty_flags: replies_.kitty_keyboard = true; break;
    case keys::Parsed::Kind::primary_attributes: replies_.primary_attributes = true; break;
    case keys::Parsed::Kind::secondary_attributes:
      on_secondary_attributes(sequence.substr(3, sequence.size() - 4));
      break;
    case keys::Parsed::Kind::nothing: break;
  }
  return std::nullopt;
}

// PuTTY (pterm, and PuTTY over ssh) names itself by its DA2 answer: its
// keys differ from xterm's, whose TERM it takes (key_table.h).
void KeyDecoder::on_secondary_attributes(std::string_view params) {
  replies_.secondary_attributes = std::string(params);
  if (params == keys::kPuttySecondaryAttributes && config_.family == TerminalFamily::xterm) {
    auto table = std::make_shared<keys::SequenceTable>(*table_);
    keys::add_putty_keys(*table);
    table_ = std::move(table);
  }
}

// One byte of the legacy encoding (not ESC): a character, a control
// character as Ctrl with its key, or one of the keys that send a control.
KeyDecoder::Step KeyDecoder::decode_byte(char byte) const {
  const auto b = static_cast<unsigned char>(byte);
  switch (b) {
    case 0x0D: return {1, keys::key(Named::enter)};
    // Ctrl-J sends line feed, the one way to Ctrl-Enter where Ctrl-Enter
    // sends what Enter sends; not where a key pressed as Enter sends it.
    case 0x0A: return {1, keys::key(Named::enter, config_.line_feed_is_enter ? 0 : kCtrl)};
    case 0x09: return {1, keys::key(Named::tab)};
    case 0x08:
    case 0x7F: return {1, keys::key(Named::backspace, byte == table_->backspace ? 0 : kCtrl)};
    case 0x00: return {1, keys::text(U'@', kCtrl)};
    case 0x1B: return {1, keys::key(Named::esc)};
    case 0x1C: return {1, keys::text(U'\\', kCtrl)};
    case 0x1D: return {1, keys::text(U']', kCtrl)};
    case 0x1E: return {1, keys::text(U'^', kCtrl)};
    case 0x1F: return {1, keys::text(U'_', kCtrl)};
    default: break;
  }
  if (b < 0x20) {
    return {1, keys::text(static_cast<char32_t>('a' + b - 1), kCtrl)};
  }
  return {1, keys::text(static_cast<char32_t>(b))};
}

// Queues the stroke's PC code. A named key whose bytes carry no modifier
// takes the Linux console's shift state, which is the only way to tell
// Ctrl-Enter or Ctrl-Left there.
void KeyDecoder::emit(const Step& step) {
  if (!step.stroke) {
    return;
  }
  Stroke stroke = *step.stroke;
  if (console_shift_ != 0 && stroke.named != Named::none && stroke.mods == 0) {
    if (console_shift_ & 0x01) {
      stroke.mods |= kShift;
    }
    if (console_shift_ & 0x04) {
      stroke.mods |= kCtrl;
    }
    if (console_shift_ & 0x08) {
      stroke.mods |= kAlt;
    }
    // The console's keymap sends F11 and F12 for Shift-F1 and Shift-F2.
    if (config_.family == TerminalFamily::linux_console && stroke.mods == kShift) {
      if (stroke.named == Named::f11) {
        stroke.named = Named::f1;
      }
      if (stroke.named == Named::f12) {
        stroke.named = Named::f2;
      }
    }
  }
  if (const auto code = keys::pc_code(stroke)) {
    keys_.push_back({*code, step.pasted ? pastes_ : 0});
  }
}

std::string key_name(std::uint16_t code) { return keys::code_name(code); }

}  // namespace textwin::platform
