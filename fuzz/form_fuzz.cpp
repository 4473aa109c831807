// Random forms read with random keys. The first bytes choose the window, the
// video path and monochrome mapping; then come the forms: perhaps an older
// form left under the one read, then fields with random formats (valid and
// invalid ones: format characters, sets, literals, points, spaces, stray
// bytes), initial bytes, modes, conversions, validation functions and
// hooks, allocations made to fail, and perhaps a place for the read to
// begin. The rest are keys: the reader's key table, typed bytes, any code,
// the done flag, Esc switched off and on; when they run out, Ctrl-Enter, and
// Esc should that be refused.
//
// An input whose first byte is even is instead the seed of a longer
// pseudo-random script, so that forms of several fields read with long runs
// of keys come up early in a short run, before the inputs themselves have
// grown that long.
//
// Checked: every definition that fails leaves the caller's buffer (for a
// refused format or position) and the form as they were, with no block
// held; while reading, every working buffer keeps exactly its length and no
// cell outside the window's interior changes; every read ends (a bound on
// the hook calls between two keys catches a walk that would not); the
// caller's buffers receive exactly the fields' lengths; and once the older
// form is given back too, every block is.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/window_script.h"
#include "textwin/allocation.h"
#include "textwin/form.h"
#include "textwin/keyboard.h"
#include "textwin/library_reset.h"
#include "textwin/platform/headless.h"
#include "textwin/window.h"

namespace {

using namespace textwin;
using namespace fuzz;

// The caller's side of one field: its buffer with a guard after it.
constexpr std::size_t kBufferSize = 256;
constexpr char kGuard = '\x5A';

struct CallerField {
  std::string format;
  std::array<char, kBufferSize> buffer;
  std::array<char, kBufferSize> defined;  // the buffer after winpdef
  std::string defined_text() const { return defined.data(); }
};

struct Run {
  explicit Run(Script from) : script(from) {}
  Script script;
  std::deque<CallerField> fields;  // a deque: the form keeps pointers into it
  Cells outside{};                 // the screen before the forms
  std::uint16_t last_key = 0;
  long hook_calls = 0;  // since the last key
  int ending = 0;       // keys given after the script ran out
};

Run* run_now = nullptr;

// Between two keys a change of field runs two hooks; a walk over every field
// of the form runs a few for each. Far more means a walk that does not end.
constexpr long kMaxHookCallsPerKey = 100000;

void count_hook() { check(++run_now->hook_calls < kMaxHookCallsPerKey); }

void caps_hook() {
  count_hook();
  capson();
}

std::int16_t accept_all(const char*) {
  count_hook();
  return 0;
}
std::int16_t refuse_third(const char*) {
  count_hook();
  return 3;
}
std::int16_t refuse_past(const char*) {
  count_hook();
  return 200;
}
std::int16_t refuse_negative(const char*) {
  count_hook();
  return -4;
}
std::int16_t refuse_x(const char* text) {
  count_hook();
  const char* x = std::strchr(text, 'x');
  return x == nullptr ? 0 : static_cast<std::int16_t>(x - text + 1);
}
constexpr Validator kValidators[] = {nullptr,     nullptr,         accept_all, refuse_third,
                                     refuse_past, refuse_negative, refuse_x};

constexpr int kConversions[] = {
    0, kConvertNumeric, kConvertUpper, kConvertLower, kConvertMixed, kConvertHidden};

constexpr char kFormatChars[] = "#9%*?ALMUDFWHTPXY";

void add_text(Script& script, std::string& to, int most) {
  for (int n = script.below(most + 1); n > 0; --n) to.push_back(static_cast<char>(0x20 + script.below(0x5F)));
}

// A format of items, mostly valid ones, now and then a stray or open one.
std::string random_format(Script& script) {
  std::string format;
  for (int items = script.below(10); items > 0; --items) {
    switch (script.below(16)) {
      case 0: format += '<', add_text(script, format, 3), format += '>'; break;
      case 1: format += '[', add_text(script, format, 3), format += ']'; break;
      case 2: format += '"', add_text(script, format, 4), format += '"'; break;
      case 3: format += '\'', add_text(script, format, 4), format += '\''; break;
      case 4: format += '.'; break;
      case 5: format += ' '; break;
      case 6:
        if (script.one_in(3)) format += static_cast<char>(1 + script.below(255));
        break;
      default: format += kFormatChars[script.below(17)]; break;
    }
  }
  std::erase(format, '\0');
  return format;
}

void check_working_buffers() {
  for (const FieldRecord* f = _winfo.active->form->fields; f != nullptr; f = f->earlier) {
    check(std::strlen(f->work_buffer) == static_cast<std::size_t>(f->length));
  }
}

int count_fields(const FormRecord& form) {
  int n = 0;
  for (const FieldRecord* f = form.fields; f != nullptr; f = f->earlier) ++n;
  return n;
}

// One field defined as the script says; a definition that fails changes
// neither the form nor (unless it failed for memory, after the resize the
// caller was told of) the buffer, and holds no block.
void define_field(Run& run) {
  Script& script = run.script;
  CallerField& field = run.fields.emplace_back();
  field.format = random_format(script);
  field.buffer.fill(kGuard);
  const int initial = script.below(24);
  for (int i = 0; i < initial; ++i)
    field.buffer[static_cast<std::size_t>(i)] = static_cast<char>(1 + script.below(255));
  field.buffer[static_cast<std::size_t>(initial)] = '\0';
  const auto before = field.buffer;
  // Mostly inside the interior, where a field can start; now and then not.
  const WindowRecord& window = *_winfo.active;
  const int rows = window.bottom - window.top + 1 - 2 * window.has_border;
  const int cols = window.right - window.left + 1 - 2 * window.has_border;
  const bool inside = !script.one_in(8);
  const int row = inside ? script.below(std::max(rows, 1)) : script.below(30) - 3;
  const int col = inside ? script.below(std::max(cols, 1)) : script.below(90) - 4;
  const int conversion = script.one_in(8) ? script.byte() : kConversions[script.below(6)];
  const int mode = script.one_in(8) ? script.byte() : script.below(3);
  const Validator validate = kValidators[script.below(7)];
  if (script.one_in(6)) allocation::fail_nth(static_cast<std::size_t>(1 + script.below(2)));
  const FormRecord& form = *_winfo.active->form;
  const int fields_before = count_fields(form);
  const std::size_t held = allocation::blocks_held();
  const std::int16_t status =
      winpdef(row, col, field.buffer.data(), field.format.c_str(), conversion, mode, validate, script.byte());
  allocation::fail_nth(0);
  if (status != WERR_NONE) {
    check(count_fields(form) == fields_before && allocation::blocks_held() == held);
    if (status != WERR_NOMEM) check(field.buffer == before);
    run.fields.pop_back();
    return;
  }
  check(count_fields(form) == fields_before + 1);
  field.defined = field.buffer;
  check(field.defined_text().size() == static_cast<std::size_t>(form.fields->length));
  switch (script.below(4)) {
    case 0: break;
    case 1: winpfba(count_hook, caps_hook); break;
    default: winpfba(count_hook, count_hook); break;
  }
}

constexpr std::uint16_t kTableKeys[] = {
    kKeyEsc,      kKeyBackspace, kKeyCtrlBackspace, kKeyShiftTab, kKeyTab,      kKeyCtrlR, kKeyCtrlT,
    kKeyCtrlY,    kKeyCtrlU,     kKeyCtrlEnter,     kKeyEnter,    kKeyFullStop, kKeyHome,  kKeyUp,
    kKeyLeft,     kKeyRight,     kKeyEnd,           kKeyDown,     kKeyIns,      kKeyDel,   kKeyKeypadFullStop,
    kKeyCtrlLeft, kKeyCtrlRight, kKeyCtrlEnd,       kKeyCtrlHome,
};

// The form's key reader: checks the form between keys, then hands out the
// script's next key.
std::uint16_t scripted_key(std::int16_t& done) {
  Run& run = *run_now;
  check_working_buffers();
  check(only_interior_changed(run.outside));
  run.hook_calls = 0;
  Script& script = run.script;
  if (script.done()) {
    // Ctrl-Enter, then Esc (switched on) should the field be refused.
    _winfo.esc_enabled = 1;
    check(++run.ending <= 2);
    return run.ending == 1 ? kKeyCtrlEnter : kKeyEsc;
  }
  switch (script.below(10)) {
    case 0: return static_cast<std::uint16_t>(script.byte() << 8 | script.byte());
    case 1:
      if (script.one_in(8)) done = 1;
      return static_cast<std::uint16_t>(script.byte());
    case 2:
      if (script.one_in(4)) _winfo.esc_enabled = static_cast<std::uint8_t>(script.below(2));
      return kTableKeys[script.below(static_cast<int>(std::size(kTableKeys)))];
    case 3:
    case 4:
    case 5: return kTableKeys[script.below(static_cast<int>(std::size(kTableKeys)))];
    default: return static_cast<std::uint16_t>(0x20 + script.below(0x5F));
  }
}

void open_window(Script& script) {
  const int top = script.below(20);
  const int bottom = top + 1 + script.below(platform::kScreenRows - top - 1);
  const int left = script.below(70);
  const int right = left + 1 + script.below(platform::kScreenCols - left - 1);
  check(wopen(top, left, bottom, right, script.below(6), script.byte(), script.byte()) != 0);
}

// The input as it is, or the script that it seeds.
std::vector<std::uint8_t> script_bytes(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || data[0] % 2 != 0) {
    return std::vector<std::uint8_t>(data, data + size);
  }
  std::uint32_t seed = 2166136261u;  // FNV-1a over the input
  for (std::size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(256 + seed % 2048);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(rng());
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::install(screen());
  reset_library();
  screen().reset();
  const std::size_t held = allocation::blocks_held();
  const std::vector<std::uint8_t> bytes = script_bytes(data, size);
  Run run(Script(bytes.data(), bytes.size()));
  run_now = &run;
  Script& script = run.script;
  const int settings = script.byte();
  _vinfo.snow_wait = settings % 3 == 1 ? 1 : 0;
  _vinfo.via_bios = settings % 3 == 2 ? 1 : 0;
  _vinfo.mono_map = (settings & 0x80) != 0 ? 1 : 0;
  open_window(script);
  run.outside = screen().cells;

  // Perhaps an older form, left under the one read.
  FormRecord* older = nullptr;
  if (script.one_in(4) && winpbeg(script.byte(), script.byte()) == WERR_NONE) {
    older = _winfo.active->form;
    define_field(run);
  }
  const std::size_t older_fields = run.fields.size();
  if (script.one_in(8)) allocation::fail_nth(1);
  const std::int16_t begun = winpbeg(script.byte(), script.byte());
  allocation::fail_nth(0);
  if (begun != WERR_NONE) {
    check(begun == WERR_NOMEM && _winfo.active->form == older);
  } else {
    for (int n = 1 + script.below(6); n > 0; --n) define_field(run);
    winpkey(scripted_key, &run.last_key);
    // Now and then the read begins elsewhere, at a place the form may lack.
    if (script.one_in(4)) check(winpstart({script.below(8) - 1, script.below(40) - 2}) == WERR_NONE);
    const FormRecord* read = _winfo.active->form;
    const bool has_fields = read->fields != nullptr;
    const std::int16_t result = winpread();
    if (!has_fields) {
      check(result == WERR_NOFIELDS && _winfo.active->form == read);
    } else {
      check(result == WERR_NONE || result == WERR_ESCAPE);
      check(_winfo.active->form == older && (older == nullptr || older->newer == nullptr));
      for (std::size_t i = older_fields; i < run.fields.size(); ++i) {
        // Exactly the field's length and a terminator written, nothing after.
        const CallerField& field = run.fields[i];
        const std::size_t length = field.defined_text().size();
        check(std::strlen(field.buffer.data()) == length);
        check(std::equal(field.buffer.begin() + static_cast<long>(length) + 1, field.buffer.end(),
                         field.defined.begin() + static_cast<long>(length) + 1));
        if (result == WERR_ESCAPE) check(field.buffer == field.defined);
      }
      check(run.last_key != kKeyEsc || result == WERR_ESCAPE);
    }
    check(only_interior_changed(run.outside));
  }
  reset_library();
  check(allocation::blocks_held() == held);
  run_now = nullptr;
  platform::uninstall();
  return 0;
}
