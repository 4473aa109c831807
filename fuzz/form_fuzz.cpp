// Random forms read with random keys. The first bytes choose the window (on
// the screen, or now and then partly or wholly off it), the video path and
// monochrome mapping, the keyboard's shift flags, whether keys come from
// the form's key reader or through getxch, and perhaps a help-category
// stack; then come the forms: perhaps an older form left under the one read,
// then fields with random formats (valid and invalid ones: format
// characters, sets, literals, points, spaces, stray bytes; now and then
// longer than a field takes, a few hundred characters long, or for the
// older form exactly the longest a field takes), initial bytes, modes,
// conversions, validation functions and hooks (Caps Lock switched on as the
// setup program's form does, the help stack used), allocations made to
// fail, and perhaps a place for the read to begin. The rest are keys: the
// reader's key table, typed bytes, any code, the done flag, Esc switched
// off and on; when they run out, Ctrl-Enter, and Esc should that be
// refused. Between these steps, calls that the state must refuse: every
// form call without a window, the calls on a form without one, those that
// need a field on a form of none.
//
// An input whose first byte is even is instead the seed of a longer
// pseudo-random script, so that forms of several fields read with long runs
// of keys come up early in a short run, before the inputs themselves have
// grown that long.
//
// Checked: every definition that fails leaves the caller's buffer (for a
// refused format or position) and the form as they were, with no block
// held; a refused call changes nothing at all; while reading, every working
// buffer keeps exactly its length, no cell outside the window's interior
// changes, the help category is the current field's, the help stack is as
// it was between keys and one higher (the field's hook bracketed) inside a
// hook, and the shift flags change only by Caps Lock; every read ends (a
// bound on the hook calls between two keys catches a walk that would not);
// the caller's buffers receive exactly the fields' lengths; Esc leaves Esc
// as the last key; and once the older form is given back too, every block
// is.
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
#include "textwin/form/form_format.h"
#include "textwin/keyboard.h"
#include "textwin/platform/platform.h"
#include "textwin/reset.h"
#include "textwin/window.h"

namespace {

using namespace textwin;
using namespace fuzz;

// The caller's side of one field: its buffer, room for the format's every
// position and a terminator, and a guard after that.
constexpr std::size_t kGuardBytes = 16;
constexpr std::size_t kLeastBuffer = 32;  // the initial bytes fit
constexpr char kGuard = '\x5A';

struct CallerField {
  std::string format;
  std::vector<char> buffer;
  std::vector<char> defined;  // the buffer after winpdef
  std::string defined_text() const { return defined.data(); }
};

struct Run {
  explicit Run(Script from) : script(from) {}
  Script script;
  std::deque<CallerField> fields;  // a deque: the form keeps pointers into it
  Cells outside{};                 // the screen before the forms
  std::uint16_t last_key = 0;
  long hook_calls = 0;            // since the last key
  int ending = 0;                 // keys given after the script ran out
  std::uint8_t flags_before = 0;  // the keyboard's shift flags at the start
  bool caps_called = false;       // capson has run
  HelpStack help{};               // installed in _winfo.help when has_help
  bool has_help = false;
  HelpStack help_before{};  // the stack as it stands between keys
};

Run* run_now = nullptr;

// Between two keys a change of field runs two hooks; a walk over every field
// of the form runs a few for each. Far more means a walk that does not end.
constexpr long kMaxHookCallsPerKey = 100000;

void count_call() { check(++run_now->hook_calls < kMaxHookCallsPerKey); }

// Every hook runs inside the reader's push and pop of the help category:
// with a stack that had room, one category higher, the pushed one on top.
void count_hook() {
  count_call();
  const Run& run = *run_now;
  if (run.has_help) {
    const int top = run.help_before.top;
    const bool pushed = top < kHelpStackSlots - 1;
    check(run.help.top == (pushed ? top + 1 : top));
    check(!pushed || run.help.categories[run.help.top] == _winfo.help_category);
  }
}

void caps_hook() {
  count_hook();
  capson();
  run_now->caps_called = true;
}

// A hook that brackets itself as the reader does: a push (of the current
// category or a number of the script's, of which 16 bits count), and a pop
// only when the push worked. Without a stack both report WERR_NOHELP, and
// with a full one the push WERR_HELPFULL; neither touches the category.
void help_hook() {
  count_hook();
  Run& run = *run_now;
  const std::int16_t category = _winfo.help_category;
  const int number = run.script.byte() << 12 | run.script.byte();
  const bool own = run.script.one_in(2);
  const int top = run.has_help ? run.help.top : -2;
  const std::int16_t pushed = own ? whelpushc(number) : whelpush();
  const std::int16_t expected = !run.has_help                ? WERR_NOHELP
                                : top >= kHelpStackSlots - 1 ? WERR_HELPFULL
                                                             : WERR_NONE;
  check(pushed == expected && _winfo.error == expected);
  if (pushed != WERR_NONE) {
    check(run.has_help || whelpop() == WERR_NOHELP);
    check(_winfo.help_category == category && (!run.has_help || run.help.top == top));
    return;
  }
  const auto on_top = static_cast<std::int16_t>(own ? number : category);
  check(run.help.top == top + 1 && run.help.categories[run.help.top] == on_top);
  check(whelpop() == WERR_NONE && run.help.top == top && _winfo.help_category == on_top);
}

std::int16_t accept_all(const char*) {
  count_call();
  return 0;
}
std::int16_t refuse_third(const char*) {
  count_call();
  return 3;
}
std::int16_t refuse_past(const char*) {
  count_call();
  return 200;
}
std::int16_t refuse_negative(const char*) {
  count_call();
  return -4;
}
std::int16_t refuse_x(const char* text) {
  count_call();
  const char* x = std::strchr(text, 'x');
  return x == nullptr ? 0 : static_cast<std::int16_t>(x - text + 1);
}
constexpr Validator kValidators[] = {nullptr,     nullptr,         accept_all, refuse_third,
                                     refuse_past, refuse_negative, refuse_x};

constexpr int kConversions[] = {
    0, kConvertNumeric, kConvertUpper, kConvertLower, kConvertMixed, kConvertHidden};

constexpr char kFormatChars[] = "#9%*?ALMUDFWHTPXY";

void add_text(Script& script, std::string& to, int most) {
  for (int n = script.below(most + 1); n > 0; --n) {
    to.push_back(static_cast<char>(0x20 + script.below(0x5F)));
  }
}

// A format of items, mostly valid ones, now and then a stray or open one.
// Now and then too it is repeated far past a screen row: past the longest
// format a field takes (refused), or to a few hundred characters (columns
// past 255, which a byte cannot count); for a form that is never read, also
// to exactly that longest length. Each step left walks the format from its
// start, so a read of a field thousands of positions long is slow, and the
// long fields that are read stay few and short.
std::string random_format(Script& script, bool read) {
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
        if (script.one_in(3)) {
          format += static_cast<char>(1 + script.below(255));
        }
        break;
      default: format += kFormatChars[script.below(17)]; break;
    }
  }
  std::erase(format, '\0');
  if (format.empty() || !script.one_in(16)) {
    return format;
  }
  std::size_t length = kMaxFormatLength + 1 + static_cast<std::size_t>(script.below(4));
  switch (script.below(8)) {
    case 0: length = 256 + static_cast<std::size_t>(script.below(64)); break;
    case 1:
      if (!read) {
        length = kMaxFormatLength;
      }
      break;
    default: break;
  }
  // The items over and over, in doublings.
  while (format.size() < length) {
    format += format.substr(0, length - format.size());
  }
  return format;
}

void check_working_buffers() {
  for (const FieldRecord* f = _winfo.active->form->fields; f != nullptr; f = f->earlier) {
    check(std::strlen(f->work_buffer) == static_cast<std::size_t>(f->length));
  }
}

int count_fields(const FormRecord& form) {
  int n = 0;
  for (const FieldRecord* f = form.fields; f != nullptr; f = f->earlier) {
    ++n;
  }
  return n;
}

// One field defined as the script says, in a form that is read or not; a
// definition that fails changes neither the form nor (unless it failed for
// memory, after the resize the caller was told of) the buffer, and holds no
// block.
void define_field(Run& run, bool read) {
  Script& script = run.script;
  CallerField& field = run.fields.emplace_back();
  field.format = random_format(script, read);
  field.buffer.assign(std::max(field.format.size() + 1, kLeastBuffer) + kGuardBytes, kGuard);
  const int initial = script.below(24);
  for (int i = 0; i < initial; ++i) {
    field.buffer[static_cast<std::size_t>(i)] = static_cast<char>(1 + script.below(255));
  }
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
  if (script.one_in(6)) {
    allocation::fail_nth(static_cast<std::size_t>(1 + script.below(2)));
  }
  const FormRecord& form = *_winfo.active->form;
  const int fields_before = count_fields(form);
  const std::size_t held = allocation::blocks_held();
  const std::int16_t status =
      winpdef(row, col, field.buffer.data(), field.format.c_str(), conversion, mode, validate, script.byte());
  allocation::fail_nth(0);
  if (status != WERR_NONE) {
    check(count_fields(form) == fields_before && allocation::blocks_held() == held);
    if (status != WERR_NOMEM) {
      check(field.buffer == before);
    }
    run.fields.pop_back();
    return;
  }
  check(count_fields(form) == fields_before + 1);
  field.defined = field.buffer;
  check(field.defined_text().size() == static_cast<std::size_t>(form.fields->length));
  // The setup program's form switches Caps Lock on as its second field is
  // left, with capson itself as the hook.
  switch (script.below(6)) {
    case 0: break;
    case 1: winpfba(count_hook, caps_hook); break;
    case 2: winpfba(nullptr, capson); break;
    case 3: winpfba(help_hook, count_hook); break;
    default: winpfba(count_hook, count_hook); break;
  }
}

constexpr std::uint16_t kTableKeys[] = {
    kKeyEsc,      kKeyBackspace, kKeyCtrlBackspace, kKeyShiftTab, kKeyTab,      kKeyCtrlR, kKeyCtrlT,
    kKeyCtrlY,    kKeyCtrlU,     kKeyCtrlEnter,     kKeyEnter,    kKeyFullStop, kKeyHome,  kKeyUp,
    kKeyLeft,     kKeyRight,     kKeyEnd,           kKeyDown,     kKeyIns,      kKeyDel,   kKeyKeypadFullStop,
    kKeyCtrlLeft, kKeyCtrlRight, kKeyCtrlEnd,       kKeyCtrlHome,
};

// Between two keys: every working buffer at its length, nothing outside
// the interior changed, the current field's help category, the help stack
// as it was, and the shift flags as they were but for Caps Lock.
void check_between_keys(Run& run) {
  check_working_buffers();
  check(only_interior_changed(run.outside));
  check(_winfo.help_category == _winfo.active->form->current->help_category);
  if (run.has_help) {
    check(run.help.top == run.help_before.top);
    check(std::equal(run.help.categories, run.help.categories + (run.help.top + 1),
                     run.help_before.categories));
  }
  const std::uint8_t flags = screen().keyboard_flags;
  check(flags == run.flags_before || flags == (run.flags_before | platform::kCapsLockFlag));
  check(!run.caps_called || (flags & platform::kCapsLockFlag) != 0);
  run.hook_calls = 0;
}

// The next key of the script, for the form's key reader (which may end the
// form with done) or for the keyboard under getxch (done null).
std::uint16_t next_key(std::int16_t* done) {
  Run& run = *run_now;
  check_between_keys(run);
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
      if (script.one_in(8) && done != nullptr) {
        *done = 1;
      }
      return static_cast<std::uint16_t>(script.byte());
    case 2:
      if (script.one_in(4)) {
        _winfo.esc_enabled = static_cast<std::uint8_t>(script.below(2));
      }
      return kTableKeys[script.below(static_cast<int>(std::size(kTableKeys)))];
    case 3:
    case 4:
    case 5: return kTableKeys[script.below(static_cast<int>(std::size(kTableKeys)))];
    default: return static_cast<std::uint16_t>(0x20 + script.below(0x5F));
  }
}

std::uint16_t scripted_key(std::int16_t& done) { return next_key(&done); }
std::uint16_t keyboard_key() { return next_key(nullptr); }

// The form calls, each of which some state must refuse.
enum class Call { begin, define, hooks, keys, start, place, read, count };

// What the state refuses the call with; WERR_NONE where it may go ahead.
std::int16_t refusal_for(Call call) {
  if (_winfo.total == 0) {
    return WERR_NOWINDOW;
  }
  const FormRecord* form = _winfo.active->form;
  if (form == nullptr) {
    return call == Call::begin ? WERR_NONE : WERR_NOFORM;
  }
  const bool needs_field = call == Call::hooks || call == Call::place || call == Call::read;
  return needs_field && form->fields == nullptr ? WERR_NOFIELDS : WERR_NONE;
}

std::int16_t make_call(Call call, Script& script, char* buffer, FormPlace& place) {
  switch (call) {
    case Call::begin: return winpbeg(script.byte(), script.byte());
    case Call::define: return winpdef(0, 0, buffer, "X#", 0, script.below(3), nullptr, 0);
    case Call::hooks: return winpfba(count_hook, caps_hook);
    case Call::keys: return winpkey(scripted_key, &run_now->last_key);
    case Call::start: return winpstart({script.below(3), script.below(3)});
    case Call::place: return winpplace(place);
    default: return winpread();
  }
}

// A few calls that the state refuses, if it refuses them: each reports its
// code and changes nothing, not the screen, not the cursor, not the
// caller's buffer or place, and holds no block.
void refused_calls(Script& script) {
  for (int n = script.below(4); n > 0; --n) {
    const auto call = static_cast<Call>(script.below(static_cast<int>(Call::count)));
    const std::int16_t expected = refusal_for(call);
    if (expected == WERR_NONE) {
      continue;
    }
    const Cells cells = screen().cells;
    const platform::Cursor cursor = screen().cursor;
    const std::size_t held = allocation::blocks_held();
    char buffer[] = "text";
    FormPlace place{-5, -6};
    const std::int16_t status = make_call(call, script, buffer, place);
    check(status == expected && _winfo.error == expected);
    check(screen().cells == cells && screen().cursor.row == cursor.row && screen().cursor.col == cursor.col &&
          screen().cursor.start == cursor.start && screen().cursor.end == cursor.end);
    check(allocation::blocks_held() == held && std::strcmp(buffer, "text") == 0);
    check(place.field == -5 && place.position == -6);
  }
}

// Perhaps a help-category stack, its top anywhere from empty to full, tried
// once where it stands (a pop of an empty one, a push onto a full one
// refused) and put back.
void install_help(Run& run) {
  Script& script = run.script;
  run.has_help = true;
  run.help.top = static_cast<std::int16_t>(script.below(kHelpStackSlots + 1) - 1);
  for (int i = 0; i <= run.help.top; ++i) {
    run.help.categories[i] = static_cast<std::int16_t>(script.byte());
  }
  _winfo.help = &run.help;
  const HelpStack before = run.help;
  const std::int16_t category = _winfo.help_category;
  if (run.help.top < 0) {
    check(whelpop() == WERR_HELPEMPTY && _winfo.help_category == category);
  } else if (run.help.top == kHelpStackSlots - 1) {
    check(whelpushc(script.byte()) == WERR_HELPFULL && whelpush() == WERR_HELPFULL);
  } else {
    check(whelpop() == WERR_NONE && _winfo.help_category == before.categories[before.top]);
    check(whelpushc(_winfo.help_category) == WERR_NONE);
    _winfo.help_category = category;
  }
  check(run.help.top == before.top &&
        std::equal(before.categories, before.categories + (before.top + 1), run.help.categories));
  run.help_before = run.help;
}

// A window of at least two rows and columns: on the screen, or now and then
// anywhere the record can hold, partly or wholly past the last row or
// column.
void open_window(Script& script) {
  const bool off = script.one_in(8);
  const int rows = off ? 256 : platform::kScreenRows;
  const int cols = off ? 256 : platform::kScreenCols;
  const int top = script.below(off ? 255 : 20);
  const int bottom = top + 1 + script.below(rows - top - 1);
  const int left = script.below(off ? 255 : 70);
  const int right = left + 1 + script.below(cols - left - 1);
  check(wopen(top, left, bottom, right, script.below(6), script.byte(), script.byte()) != 0);
}

// The input as it is, or the script that it seeds.
std::vector<std::uint8_t> script_bytes(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || data[0] % 2 != 0) {
    return std::vector<std::uint8_t>(data, data + size);
  }
  std::uint32_t seed = 2166136261u;  // FNV-1a over the input
  for (std::size_t i = 0; i < size; ++i) {
    seed = (seed ^ data[i]) * 16777619u;
  }
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> bytes(256 + seed % 2048);
  for (auto& byte : bytes) {
    byte = static_cast<std::uint8_t>(rng());
  }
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
  const bool through_getxch = (settings & 0x20) != 0;
  if ((settings & 0x40) != 0) {
    screen().keyboard_flags = static_cast<std::uint8_t>(script.byte());
  }
  run.flags_before = screen().keyboard_flags;
  if ((settings & 0x10) != 0) {
    install_help(run);
  }
  refused_calls(script);
  open_window(script);
  run.outside = screen().cells;
  refused_calls(script);

  // Perhaps an older form, left under the one read.
  FormRecord* older = nullptr;
  if (script.one_in(4) && winpbeg(script.byte(), script.byte()) == WERR_NONE) {
    older = _winfo.active->form;
    define_field(run, false);
  }
  const std::size_t older_fields = run.fields.size();
  if (script.one_in(8)) {
    allocation::fail_nth(1);
  }
  const std::int16_t begun = winpbeg(script.byte(), script.byte());
  allocation::fail_nth(0);
  if (begun != WERR_NONE) {
    check(begun == WERR_NOMEM && _winfo.active->form == older);
  } else {
    refused_calls(script);
    for (int n = 1 + script.below(6); n > 0; --n) {
      define_field(run, true);
    }
    // Keys from the reader, or through getxch from the keyboard (with or
    // without a last-key variable).
    const bool last_key = !through_getxch || !script.one_in(4);
    if (last_key) {
      winpkey(through_getxch ? nullptr : scripted_key, &run.last_key);
    }
    if (through_getxch) {
      screen().keys = keyboard_key;
    }
    // Now and then the read begins elsewhere, at a place the form may lack.
    if (script.one_in(4)) {
      check(winpstart({script.below(8) - 1, script.below(40) - 2}) == WERR_NONE);
    }
    const FormRecord* read = _winfo.active->form;
    const bool has_fields = read->fields != nullptr;
    const std::int16_t result = winpread();
    screen().keys = nullptr;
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
        if (result == WERR_ESCAPE) {
          check(field.buffer == field.defined);
        }
      }
      check(run.last_key != kKeyEsc || result == WERR_ESCAPE);
      check(!last_key || result != WERR_ESCAPE || run.last_key == kKeyEsc);
    }
    check(only_interior_changed(run.outside));
    check(!run.has_help || (run.help.top == run.help_before.top &&
                            std::equal(run.help.categories, run.help.categories + (run.help.top + 1),
                                       run.help_before.categories)));
    refused_calls(script);
  }
  reset_library();
  check(allocation::blocks_held() == held);
  run_now = nullptr;
  platform::uninstall();
  return 0;
}
