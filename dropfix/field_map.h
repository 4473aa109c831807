// The field mapping between the two layouts, one table row per 1.11 field:
// where it sits in each record and how it moves down (MapTo111, into a
// zeroed 1.11 record) and up (MapTo20g, into the saved 2.0/g record). The
// mappings move values by position, width and kind only.
#pragma once

#include <cstdint>
#include <span>

#include "dropfix/exit_records.h"

namespace dropfix {

enum class Down : std::uint8_t {
  Copy,    // the same bytes, same width
  String,  // string assignment with the 1.11 field's maximum
  Narrow,  // the low bytes of the wider 2.0/g integer
  Zero,    // the 1.11 bytes set to 0; no 2.0/g field
};

enum class Up : std::uint8_t {
  NotRead,     // the field is not taken back
  Same,        // the Down move in reverse (copy or string assignment)
  ZeroExtend,  // the 1.11 value, unsigned, widened
  SignExtend,  // the 1.11 value, signed, widened
};

struct FieldRow {
  std::uint16_t at111;
  std::uint8_t size111;  // bytes, or a string's maximum number of characters
  std::uint16_t at20g;
  std::uint8_t size20g;  // likewise; for Down::Zero unused
  Down down;
  Up up;
};

std::span<const FieldRow> FieldTable();

// Writes every 1.11 field of the table and nothing else.
void MapTo111(const ExitRecord20g& from, ExitRecord111& to);
// Writes the 2.0/g fields of the rows taken back and nothing else.
void MapTo20g(const ExitRecord111& from, ExitRecord20g& to);

// String assignment: the length becomes min(source length, maximum), that
// many characters follow; the bytes behind them stay as they were.
void AssignString(const std::uint8_t* source, std::uint8_t* destination, std::uint8_t maximum);

}  // namespace dropfix
