// Items of a format string, and the shape a field takes from them. A set
// closes at the first closing bracket of its kind after it, whatever stands
// between; a literal at the next quote of the one that opened it.
#include "textwin/form/form_format.h"

#include <cstring>

namespace textwin {

namespace {

int find(const char* format, int from, char wanted) {
  const char* found = std::strchr(format + from, wanted);
  return found == nullptr ? -1 : static_cast<int>(found - format);
}

// An item that runs from an opening character to the first closing one.
FormatItem enclosed(const char* format, int pos, char closing, ItemKind kind) {
  const int close = find(format, pos + 1, closing);
  if (close < 0) {
    return FormatItem{ItemKind::invalid, pos, pos + 1};
  }
  return FormatItem{kind, pos, close + 1};
}

}  // namespace

int FormatItem::columns() const {
  switch (kind) {
    case ItemKind::format_char:
    case ItemKind::set_of:
    case ItemKind::set_but:
    case ItemKind::point: return 1;
    case ItemKind::literal: return end - begin - 2;
    default: return 0;
  }
}

FormatItem item_at(const char* format, int pos) {
  const char c = format[pos];
  switch (c) {
    case '\0': return FormatItem{ItemKind::end, pos, pos};
    case ' ': return FormatItem{ItemKind::space, pos, pos + 1};
    case '.': return FormatItem{ItemKind::point, pos, pos + 1};
    case '"':
    case '\'': return enclosed(format, pos, c, ItemKind::literal);
    case '<': return enclosed(format, pos, '>', ItemKind::set_of);
    case '[': return enclosed(format, pos, ']', ItemKind::set_but);
    default: break;
  }
  const bool known = cvaltype(0, static_cast<unsigned char>(c)) != -1;
  return FormatItem{known ? ItemKind::format_char : ItemKind::invalid, pos, pos + 1};
}

FormatItem item_ending_at(const char* format, int last) {
  FormatItem item = item_at(format, 0);
  while (item.end <= last && item.kind != ItemKind::end && item.kind != ItemKind::invalid) {
    item = item_at(format, item.end);
  }
  return item;
}

FormatShape parse_format(const char* format) {
  FormatShape shape{false, 0, 0, 0, static_cast<int>(::strnlen(format, kMaxFormatLength + 1))};
  if (shape.format_length > kMaxFormatLength) {
    return shape;
  }
  bool seen_point = false;
  for (FormatItem item = item_at(format, 0); item.kind != ItemKind::end; item = item_at(format, item.end)) {
    if (item.kind == ItemKind::invalid || (item.kind == ItemKind::point && seen_point)) {
      return shape;
    }
    if (item.kind == ItemKind::point) {
      seen_point = true;
      shape.point_pos = shape.length + 1;
    }
    shape.length += item.input() ? 1 : 0;
    shape.width += item.columns();
  }
  if (!seen_point) {
    shape.point_pos = shape.length + 1;
  }
  shape.valid = shape.length > 0;
  return shape;
}

bool item_admits(const char* format, const FormatItem& item, int ch) {
  if (item.kind == ItemKind::format_char) {
    return cvaltype(ch, static_cast<unsigned char>(format[item.begin])) == 1;
  }
  bool listed = false;
  for (int i = item.begin + 1; i < item.end - 1; ++i) {
    listed = listed || static_cast<unsigned char>(format[i]) == ch;
  }
  return item.kind == ItemKind::set_of ? listed : !listed;
}

}  // namespace textwin
