// The field mapping between the two layouts, one table row per 1.11 field:
// where it sits in each record and how it moves down (MapTo111, into a
// zeroed 1.11 record) and up (MapTo20g, into the saved 2.0/g record). The
// mappings move values by position, width and kind only.
#pragma once

#include <cstdint>

#include "dropfix/exit_records.h"

namespace dropfix {

// Writes every 1.11 field of the table and nothing else.
void MapTo111(const ExitRecord20g& from, ExitRecord111& to);
// Writes the 2.0/g fields of the rows taken back and nothing else.
void MapTo20g(const ExitRecord111& from, ExitRecord20g& to);

// String assignment: the length becomes min(source length, maximum), that
// many characters follow; the bytes behind them stay as they were.
void AssignString(const std::uint8_t* source, std::uint8_t* destination, std::uint8_t maximum);

}  // namespace dropfix
