// Numeric fields: the input positions before the point are the integer part
// (all of them without a point, none when the format opens with it), the
// rest the fraction. The working buffer never holds the point itself. The
// integer part reads right-aligned without leading zeros, at least one zero
// when empty; the fraction left-aligned and filled with zeros.
#include "textwin/form/form_field.h"

namespace textwin {

namespace {

constexpr char kBlank = ' ';

int integer_positions(const FieldRecord& field) { return field.point_pos - 1; }

// The non-blank characters of [begin, end) moved to its right end (or its
// left end), in order, the positions left free blank.
void set_right(char* buffer, int begin, int end) {
  int to = end - 1;
  for (int from = end - 1; from >= begin; --from) {
    if (buffer[from] != kBlank) {
      buffer[to--] = buffer[from];
    }
  }
  for (; to >= begin; --to) {
    buffer[to] = kBlank;
  }
}

void set_left(char* buffer, int begin, int end) {
  int to = begin;
  for (int from = begin; from < end; ++from) {
    if (buffer[from] != kBlank) {
      buffer[to++] = buffer[from];
    }
  }
  for (; to < end; ++to) {
    buffer[to] = kBlank;
  }
}

}  // namespace

void justify_integer(FieldRecord& field, int start) {
  const int last = integer_positions(field) - 1;
  if (last < 0) {
    return;
  }
  char* buffer = field.work_buffer;
  for (int i = start; i <= last; ++i) {
    buffer[i] = kBlank;
  }
  set_right(buffer, 0, last + 1);
  int i = 0;
  while (i < last && buffer[i] == kBlank) {
    ++i;
  }
  // Leading zeros go, but never the units.
  for (; i < last && buffer[i] == '0'; ++i) {
    buffer[i] = kBlank;
  }
  if (buffer[last] == kBlank) {
    buffer[last] = '0';
  }
}

void justify_numeric(FieldRecord& field, int start) {
  blank_from(field, start);
  justify_integer(field, start);
  const int fraction = integer_positions(field);
  char* buffer = field.work_buffer;
  set_left(buffer, fraction, field.length);
  for (int i = field.length - 1; i >= fraction && buffer[i] == kBlank; --i) {
    buffer[i] = '0';
  }
}

}  // namespace textwin
