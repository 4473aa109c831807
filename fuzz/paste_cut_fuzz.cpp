// The paste cut (PasteCut) under a form reader of the target's own: pastes
// of any length into fields of any place and width, with the form moving
// to another field, the cursor jumping, keys typed between a paste's keys
// and no form being read, as the input's steps say. Each step is a byte:
// its low two bits choose a pasted key of the paste going on, a new paste's
// first key, the field being edited (or none, then the program reads no
// form) or a move of the cursor (or a key typed, which moves it as a
// pasted one does); the bytes after it give the field and the cursor.
//
// Checked against the rule as the cut's header gives it, written out here
// as a state of its own: a paste's keys go in while the field it began in
// is still the one being edited and the cursor is in its cells, up to the
// one typed at its last cell; the rest of the paste is dropped, and while
// no form is being read every key goes in. And, counted whole: a paste
// that nothing disturbs puts exactly as many characters into its field as
// there are cells from the cursor to the field's end, or all of its own.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "textwin/platform/platform.h"
#include "textwin/terminal/input/paste_cut.h"

namespace {

using textwin::platform::Area;
using textwin::platform::Cursor;
using textwin::platform::kScreenCols;
using textwin::platform::kScreenRows;
using textwin::platform::PasteCut;

void check(bool ok, int line = __builtin_LINE()) {
  if (!ok) {
    std::fprintf(stderr, "paste_cut_fuzz.cpp:%d: the paste is not cut as the rule says\n", line);
    std::abort();
  }
}

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool empty() const { return at >= size; }
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
};

// A field of one row, its columns anywhere on the screen.
Area field_at(Input& in) {
  const auto row = static_cast<std::uint8_t>(in.byte() % kScreenRows);
  const auto left = static_cast<std::uint8_t>(in.byte() % kScreenCols);
  const auto right = static_cast<std::uint8_t>(left + in.byte() % (kScreenCols - left));
  return Area{row, left, row, right};
}

bool inside(const Area& field, const Cursor& cursor) {
  return cursor.row == field.top && cursor.col >= field.left && cursor.col <= field.right;
}

// The form reader: a key typed in the field moves the cursor on, but not
// past the field's last cell.
void typed(const std::optional<Area>& field, Cursor& cursor) {
  if (field && inside(*field, cursor) && cursor.col < field->right) {
    ++cursor.col;
  }
}

// The rule, by the paste.
struct Rule {
  std::uint32_t paste = 0;
  std::optional<Area> began_in;  // the field of the paste's first key that met one
  bool over = false;

  bool admits(std::uint32_t number, const std::optional<Area>& field, const Cursor& cursor) {
    if (!field) {
      return true;
    }
    if (number != paste || !began_in) {
      paste = number;
      began_in = field;
      over = false;
    }
    if (over || *field != *began_in || !inside(*began_in, cursor)) {
      over = true;
      return false;
    }
    over = cursor.col == began_in->right;
    return true;
  }
};

// A paste counted whole, as long as nothing but its own keys came: all of
// it where no form is read, none where the cursor is out of the field.
struct Count {
  bool undisturbed = false;
  int room = 0;  // cells from the cursor to the field's end at the paste's first key
  int keys = 0;
  int admitted = 0;

  static Count at_start(const std::optional<Area>& field, const Cursor& cursor) {
    if (!field) {
      return {true, std::numeric_limits<int>::max()};
    }
    return {true, inside(*field, cursor) ? field->right - cursor.col + 1 : 0};
  }

  void check_whole() const {
    if (undisturbed) {
      check(admitted == std::min(keys, room));
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  PasteCut cut;
  Rule rule;
  std::optional<Area> field;
  Cursor cursor{};
  std::uint32_t paste = 0;
  Count count;
  for (int step = 0; step < 512 && !in.empty(); ++step) {
    const std::uint8_t what = in.byte();
    switch (what & 3) {
      case 1:  // a new paste
        count.check_whole();
        ++paste;
        count = Count::at_start(field, cursor);
        [[fallthrough]];
      case 0: {  // a key of the paste going on
        if (paste == 0) {
          paste = 1;
          count = Count::at_start(field, cursor);
        }
        const bool admitted = cut.admit(paste, field, cursor);
        check(admitted == rule.admits(paste, field, cursor));
        ++count.keys;
        if (admitted) {
          ++count.admitted;
          typed(field, cursor);
        }
        break;
      }
      case 2:  // the form on another field, or reading none
        field = (what & 4) != 0 ? std::nullopt : std::optional(field_at(in));
        if (field && (what & 8) != 0) {  // the cursor at its start, as the form puts it
          cursor.row = field->top;
          cursor.col = field->left;
        }
        count.undisturbed = false;
        break;
      default:  // the cursor moved, or a key typed
        if ((what & 4) != 0) {
          cursor.row = static_cast<std::uint8_t>(in.byte() % kScreenRows);
          cursor.col = static_cast<std::uint8_t>(in.byte() % kScreenCols);
        } else {
          typed(field, cursor);
        }
        count.undisturbed = false;
    }
  }
  count.check_whole();
  return 0;
}
