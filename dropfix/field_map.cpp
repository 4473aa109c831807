// The field table, one row per 1.11 field (the single fields written out,
// the two arrays of strings generated behind them), and the two mappings
// that walk it: each row's move down into the zeroed 1.11 record, and up
// into the saved 2.0/g record.
#include "dropfix/field_map.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace dropfix {
namespace {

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

constexpr FieldRow Copy(std::uint16_t at111, std::uint16_t at20g, std::uint8_t size) {
  return {at111, size, at20g, size, Down::Copy, Up::Same};
}
constexpr FieldRow Str(std::uint16_t at111, std::uint16_t at20g, std::uint8_t maximum) {
  return {at111, maximum, at20g, maximum, Down::String, Up::Same};
}
constexpr FieldRow Narrow(std::uint16_t at111, std::uint8_t size111, std::uint16_t at20g,
                          std::uint8_t size20g, Up up) {
  return {at111, size111, at20g, size20g, Down::Narrow, up};
}
constexpr FieldRow Zero(std::uint16_t at111, std::uint8_t count) {
  return {at111, count, 0, 0, Down::Zero, Up::NotRead};
}

constexpr std::array kSingleRows = {
    Copy(0, 0, 2),
    Copy(2, 2, 168),
    Copy(170, 170, 71),
    FieldRow{241, 35, 241, 35, Down::String, Up::NotRead},  // the match string
    Str(277, 277, 25),
    Zero(303, 1),
    // 628 and 644 have room for 15 characters; 1.11 keeps 12 of each.
    FieldRow{319, 12, 628, 15, Down::String, Up::NotRead},
    FieldRow{332, 12, 644, 15, Down::String, Up::NotRead},
    Str(345, 660, 5),
    Str(351, 666, 8),
    Copy(360, 675, 1),
    Copy(361, 677, 4),
    // 681 comes back whole from 441, not from this narrowed copy.
    Narrow(365, 2, 681, 4, Up::NotRead),
    Narrow(367, 2, 685, 4, Up::ZeroExtend),
    Copy(369, 689, 2),
    Narrow(371, 2, 693, 4, Up::ZeroExtend),
    Copy(373, 691, 2),
    Narrow(375, 2, 697, 4, Up::ZeroExtend),
    Narrow(377, 2, 701, 4, Up::ZeroExtend),
    Narrow(379, 2, 705, 4, Up::ZeroExtend),
    Narrow(381, 2, 709, 4, Up::ZeroExtend),
    Narrow(383, 2, 713, 4, Up::ZeroExtend),
    Narrow(385, 2, 717, 4, Up::SignExtend),
    Copy(387, 721, 2),
    Copy(389, 723, 2),
    Copy(391, 725, 1),
    Copy(392, 676, 1),
    Narrow(393, 1, 726, 2, Up::ZeroExtend),
    Narrow(394, 2, 1203, 4, Up::ZeroExtend),
    Copy(399, 1257, 19),
    Copy(418, 1276, 1),
    Copy(419, 1277, 1),
    Str(420, 1278, 5),
    Str(426, 1284, 8),
    Copy(435, 1293, 2),
    Copy(437, 1295, 4),
    Copy(441, 681, 4),
    Copy(445, 1299, 2),
    Copy(447, 1301, 2),
    Copy(449, 1303, 2),
    Copy(451, 1305, 2),
    Str(453, 1307, 5),
    Zero(459, 1),
    Copy(475, 1317, 1),
    Copy(476, 1318, 2),
    Copy(928, 1770, 1),
    Str(929, 507, 35),
    Str(965, 543, 80),
    Str(1046, 1128, 8),
    Zero(1055, 25),
    Str(1080, 1137, 8),
    Str(1089, 1146, 8),
    Copy(1098, 1155, 1),
    Narrow(1099, 1, 1194, 2, Up::ZeroExtend),
    Narrow(1100, 1, 1196, 2, Up::ZeroExtend),
    Copy(1101, 1156, 1),
    Copy(1102, 1157, 1),
    Str(1103, 1158, 35),
    Copy(1182, 1971, 1),
    Copy(1183, 1972, 1),
    Copy(1184, 1973, 1),
    Copy(1390, 2179, 1),
    Copy(1391, 2180, 1),
    Copy(1392, 2181, 1),
};

constexpr std::size_t kStrings8 = 50;  // 9 bytes each, 1.11 at 478, 2.0/g at 1320
constexpr std::size_t kStrings40 = 5;  // 41 bytes each, 1.11 at 1185, 2.0/g at 1974

constexpr auto BuildTable() {
  std::array<FieldRow, kSingleRows.size() + kStrings8 + kStrings40> table{};
  std::size_t n = 0;
  for (const FieldRow& row : kSingleRows) {
    table[n++] = row;
  }
  for (std::size_t k = 0; k < kStrings8; ++k) {
    table[n++] = Str(static_cast<std::uint16_t>(478 + 9 * k), static_cast<std::uint16_t>(1320 + 9 * k), 8);
  }
  for (std::size_t k = 0; k < kStrings40; ++k) {
    table[n++] =
        Str(static_cast<std::uint16_t>(1185 + 41 * k), static_cast<std::uint16_t>(1974 + 41 * k), 40);
  }
  return table;
}

constexpr auto kTable = BuildTable();

// Every field lies inside its record.
constexpr bool FitsRecords() {
  for (const FieldRow& row : kTable) {
    const std::size_t bytes111 = row.down == Down::String ? row.size111 + 1u : row.size111;
    const std::size_t bytes20g = row.down == Down::String ? row.size20g + 1u : row.size20g;
    if (row.at111 + bytes111 > kRecord111Size || row.at20g + bytes20g > kRecord20gSize) {
      return false;
    }
  }
  return true;
}
static_assert(FitsRecords());

void MoveDown(const FieldRow& row, const std::uint8_t* from, std::uint8_t* to) {
  switch (row.down) {
    case Down::Copy:
    case Down::Narrow:  // little-endian: the low bytes come first
      std::memcpy(to + row.at111, from + row.at20g, row.size111);
      break;
    case Down::String: AssignString(from + row.at20g, to + row.at111, row.size111); break;
    case Down::Zero: std::memset(to + row.at111, 0, row.size111); break;
  }
}

void MoveUp(const FieldRow& row, const std::uint8_t* from, std::uint8_t* to) {
  const std::uint8_t* source = from + row.at111;
  std::uint8_t* destination = to + row.at20g;
  switch (row.up) {
    case Up::NotRead: break;
    case Up::Same:
      if (row.down == Down::String) {
        AssignString(source, destination, row.size20g);
      } else {
        std::memcpy(destination, source, row.size20g);
      }
      break;
    case Up::ZeroExtend:
    case Up::SignExtend: {
      const bool negative = row.up == Up::SignExtend && (source[row.size111 - 1] & 0x80) != 0;
      std::memcpy(destination, source, row.size111);
      std::memset(destination + row.size111, negative ? 0xFF : 0x00,
                  static_cast<std::size_t>(row.size20g - row.size111));
      break;
    }
  }
}

}  // namespace

void AssignString(const std::uint8_t* source, std::uint8_t* destination, std::uint8_t maximum) {
  const std::uint8_t length = std::min(source[0], maximum);
  destination[0] = length;
  std::memmove(destination + 1, source + 1, length);
}

void MapTo111(const ExitRecord20g& from, ExitRecord111& to) {
  for (const FieldRow& row : kTable) {
    MoveDown(row, from.bytes.data(), to.bytes.data());
  }
}

void MapTo20g(const ExitRecord111& from, ExitRecord20g& to) {
  for (const FieldRow& row : kTable) {
    MoveUp(row, from.bytes.data(), to.bytes.data());
  }
}

}  // namespace dropfix
