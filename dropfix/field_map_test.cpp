// The two mappings against the layouts written out here on their own, not
// taken from the production table.
#include "dropfix/field_map.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace dropfix {
namespace {

// Checks MapTo111 and MapTo20g against a second, hand-written list of the fields. Layout gives the
// rows, Randomize and FittingRecord fill records from seeded generators so that each run sees the
// same bytes, and Get and Put read and write little-endian integers. The tests first take each
// direction alone, including the bytes that must stay untouched, then fixed values with known
// results, then both directions in a row. A change of the production table needs the same change
// in Layout, or these tests fail.
enum Kind { kCopy, kStr, kLow, kZero };
// kZext and kSext widen the 1.11 value with zeros or with its sign; kNo rows leave the 2.0/g
// record alone.
enum Back { kNo, kSame, kZext, kSext };

// 1.11 offset, 2.0/g offset, 1.11 width, 2.0/g width (strings: maximum
// characters), kind, and how it comes back up.
struct Row {
  int at111;
  int at20g;
  int w111;
  int w20g;
  Kind kind;
  Back back;
};

// Rows of kind kZero have no 2.0/g field, so their offset and width there are 0 and must not be
// used.
std::vector<Row> Layout() {
  // clang-format off
  std::vector<Row> rows = {
      {0, 0, 2, 2, kCopy, kSame},         {2, 2, 168, 168, kCopy, kSame},
      {170, 170, 71, 71, kCopy, kSame},   {241, 241, 35, 35, kStr, kNo},
      {277, 277, 25, 25, kStr, kSame},    {303, 0, 1, 0, kZero, kNo},
      {319, 628, 12, 15, kStr, kNo},      {332, 644, 12, 15, kStr, kNo},
      {345, 660, 5, 5, kStr, kSame},      {351, 666, 8, 8, kStr, kSame},
      {360, 675, 1, 1, kCopy, kSame},     {361, 677, 4, 4, kCopy, kSame},
      {365, 681, 2, 4, kLow, kNo},        {367, 685, 2, 4, kLow, kZext},
      {369, 689, 2, 2, kCopy, kSame},     {371, 693, 2, 4, kLow, kZext},
      {373, 691, 2, 2, kCopy, kSame},     {375, 697, 2, 4, kLow, kZext},
      {377, 701, 2, 4, kLow, kZext},      {379, 705, 2, 4, kLow, kZext},
      {381, 709, 2, 4, kLow, kZext},      {383, 713, 2, 4, kLow, kZext},
      {385, 717, 2, 4, kLow, kSext},      {387, 721, 2, 2, kCopy, kSame},
      {389, 723, 2, 2, kCopy, kSame},     {391, 725, 1, 1, kCopy, kSame},
      {392, 676, 1, 1, kCopy, kSame},     {393, 726, 1, 2, kLow, kZext},
      {394, 1203, 2, 4, kLow, kZext},     {399, 1257, 19, 19, kCopy, kSame},
      {418, 1276, 1, 1, kCopy, kSame},    {419, 1277, 1, 1, kCopy, kSame},
      {420, 1278, 5, 5, kStr, kSame},     {426, 1284, 8, 8, kStr, kSame},
      {435, 1293, 2, 2, kCopy, kSame},    {437, 1295, 4, 4, kCopy, kSame},
      {441, 681, 4, 4, kCopy, kSame},     {445, 1299, 2, 2, kCopy, kSame},
      {447, 1301, 2, 2, kCopy, kSame},    {449, 1303, 2, 2, kCopy, kSame},
      {451, 1305, 2, 2, kCopy, kSame},    {453, 1307, 5, 5, kStr, kSame},
      {459, 0, 1, 0, kZero, kNo},         {475, 1317, 1, 1, kCopy, kSame},
      {476, 1318, 2, 2, kCopy, kSame},    {928, 1770, 1, 1, kCopy, kSame},
      {929, 507, 35, 35, kStr, kSame},    {965, 543, 80, 80, kStr, kSame},
      {1046, 1128, 8, 8, kStr, kSame},    {1080, 1137, 8, 8, kStr, kSame},
      {1089, 1146, 8, 8, kStr, kSame},    {1098, 1155, 1, 1, kCopy, kSame},
      {1099, 1194, 1, 2, kLow, kZext},    {1100, 1196, 1, 2, kLow, kZext},
      {1101, 1156, 1, 1, kCopy, kSame},   {1102, 1157, 1, 1, kCopy, kSame},
      {1103, 1158, 35, 35, kStr, kSame},  {1182, 1971, 1, 1, kCopy, kSame},
      {1183, 1972, 1, 1, kCopy, kSame},   {1184, 1973, 1, 1, kCopy, kSame},
      {1390, 2179, 1, 1, kCopy, kSame},   {1391, 2180, 1, 1, kCopy, kSame},
      {1392, 2181, 1, 1, kCopy, kSame},
      // clang-format on
  };
  // A string takes its length byte and its characters, so the step is one more than the maximum: 9
  // for 8 characters here, 41 for 40 below.
  for (int k = 0; k < 50; ++k) {
    rows.push_back({478 + 9 * k, 1320 + 9 * k, 8, 8, kStr, kSame});
  }
  for (int k = 0; k < 5; ++k) {
    rows.push_back({1185 + 41 * k, 1974 + 41 * k, 40, 40, kStr, kSame});
  }
  // The 25 zeroed bytes are one row in the production table but 25 rows of one byte here, which
  // lets the tests look at a single byte for each kZero row.
  for (int k = 0; k < 25; ++k) {
    rows.push_back({1055 + k, 0, 1, 0, kZero, kNo});
  }
  return rows;
}

template <typename Record>
void Randomize(Record& record, std::mt19937& rng) {
  // Length bytes become random too, so many lie beyond their string's maximum and the cutting is
  // exercised.
  for (auto& byte : record.bytes) {
    byte = static_cast<std::uint8_t>(rng());
  }
}

std::uint32_t Get(const std::uint8_t* p, int width) {
  std::uint32_t value = 0;
  // Starts at the highest byte, since the lowest comes first in the record: 0x70 0x11 reads as
  // 0x1170, which is 4464.
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | p[i];
  }
  return value;
}

void Put(std::uint8_t* p, int width, std::uint32_t value) {
  for (int i = 0; i < width; ++i) {
    p[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

// The 116 moved fields are 61 single ones and 55 generated strings. Four of them do not come back
// up: the strings at 241, 319 and 332 and the narrowed value at 365. The 27 zeros are the bytes at
// 303 and 459 and the 25 from 1055.
TEST(FieldMap, CountsOfTheLayout) {
  int down = 0, up = 0, zeros = 0;
  for (const Row& row : Layout()) {
    if (row.kind == kZero) {
      zeros += row.w111;
    } else {
      ++down;
      up += row.back != kNo;
    }
  }
  EXPECT_EQ(down, 116);
  EXPECT_EQ(up, 112);
  EXPECT_EQ(zeros, 27);
}

TEST(FieldMap, DownFillsEveryFieldAsItsKindSays) {
  std::mt19937 rng(1);
  for (int round = 0; round < 50; ++round) {
    ExitRecord20g from;
    Randomize(from, rng);
    ExitRecord111 to{};
    MapTo111(from, to);
    std::vector<bool> covered(kRecord111Size, false);
    for (const Row& row : Layout()) {
      SCOPED_TRACE(row.at111);
      const std::uint8_t* src = from.bytes.data() + row.at20g;
      const std::uint8_t* dst = to.bytes.data() + row.at111;
      switch (row.kind) {
        case kCopy:
        case kLow:
          for (int i = 0; i < row.w111; ++i) {
            EXPECT_EQ(dst[i], src[i]);
            covered[static_cast<std::size_t>(row.at111 + i)] = true;
          }
          break;
        case kZero:
          EXPECT_EQ(dst[0], 0);
          covered[static_cast<std::size_t>(row.at111)] = true;
          break;
        case kStr: {
          // A source length of 200 for the string at 319 must arrive as 12, the 1.11 maximum.
          const int length = std::min<int>(src[0], row.w111);
          ASSERT_EQ(dst[0], length);
          for (int i = 1; i <= length; ++i) {
            EXPECT_EQ(dst[i], src[i]);
          }
          // Only the length byte and the characters in use count as covered; the unused room
          // behind them must still hold the 0 it started with.
          for (int i = 0; i <= length; ++i) {
            covered[static_cast<std::size_t>(row.at111 + i)] = true;
          }
          break;
        }
      }
    }
    for (std::size_t i = 0; i < kRecord111Size; ++i) {
      if (!covered[i]) {
        ASSERT_EQ(to.bytes[i], 0) << "byte " << i << " written outside the fields";
      }
    }
  }
}

TEST(FieldMap, DownWritesNothingOutsideItsFields) {
  ExitRecord20g from{};
  ExitRecord111 to;
  // A filler other than 0 shows up a stray write of zeros, which the test above cannot see in its
  // zeroed record.
  to.bytes.fill(0xA5);
  MapTo111(from, to);  // zero source: every written byte becomes 0
  std::vector<bool> field(kRecord111Size, false);
  for (const Row& row : Layout()) {
    const int bytes = row.kind == kStr ? 1 : row.w111;  // an empty string writes its length only
    for (int i = 0; i < bytes; ++i) {
      field[static_cast<std::size_t>(row.at111 + i)] = true;
    }
  }
  for (std::size_t i = 0; i < kRecord111Size; ++i) {
    ASSERT_EQ(to.bytes[i], field[i] ? 0 : 0xA5) << "byte " << i;
  }
}

TEST(FieldMap, UpWritesTheTakenBackFieldsAndNothingElse) {
  std::mt19937 rng(2);
  for (int round = 0; round < 50; ++round) {
    ExitRecord111 from;
    Randomize(from, rng);
    ExitRecord20g saved;
    Randomize(saved, rng);
    // The target starts as a copy of the random saved record, so a byte that the mapping should
    // leave alone can be compared with its old value.
    ExitRecord20g to = saved;
    MapTo20g(from, to);
    std::vector<bool> written(kRecord20gSize, false);
    for (const Row& row : Layout()) {
      if (row.back == kNo) {
        continue;
      }
      SCOPED_TRACE(row.at20g);
      const std::uint8_t* src = from.bytes.data() + row.at111;
      const std::uint8_t* dst = to.bytes.data() + row.at20g;
      int bytes = row.w20g;
      switch (row.back) {
        case kSame:
          if (row.kind == kStr) {
            // Characters behind the new length are not marked as written, so the last loop expects
            // the old ones there.
            bytes = 1 + std::min<int>(src[0], row.w20g);
            ASSERT_EQ(dst[0], bytes - 1);
          }
          for (int i = row.kind == kStr ? 1 : 0; i < bytes; ++i) {
            EXPECT_EQ(dst[i], src[i]);
          }
          break;
        // The two widths differ, so equality also proves that the added high bytes are 0.
        case kZext: EXPECT_EQ(Get(dst, row.w20g), Get(src, row.w111)); break;
        case kSext: {
          // The widths 2 and 4 can stand fixed because the field at 385 is the only row with
          // kSext.
          const auto value = static_cast<std::int16_t>(Get(src, 2));
          EXPECT_EQ(static_cast<std::int32_t>(Get(dst, 4)), value);
          break;
        }
        case kNo: break;
      }
      for (int i = 0; i < bytes; ++i) {
        written[static_cast<std::size_t>(row.at20g + i)] = true;
      }
    }
    for (std::size_t i = 0; i < kRecord20gSize; ++i) {
      if (!written[i]) {
        ASSERT_EQ(to.bytes[i], saved.bytes[i]) << "byte " << i << " changed";
      }
    }
  }
}

TEST(FieldMap, ZeroRecordMapsToZeroRecord) {
  ExitRecord20g from{};
  ExitRecord111 to{};
  MapTo111(from, to);
  EXPECT_EQ(to.bytes, ExitRecord111{}.bytes);
}

struct NarrowCase {
  int at20g;
  int width20g;
  std::uint32_t value;
  int at111;
  int width111;
  std::uint32_t down;  // as read at the 1.11 offset
  std::uint32_t up;    // as read back at the 2.0/g offset
};

// 70000 is 0x11170, and its low two bytes 0x1170 give 4464. The value 40000 fits two bytes but has
// the top bit set, so the signed field at 385 brings it back as -25536.
TEST(FieldMap, NarrowedValuesGoDownAndComeBack) {
  const NarrowCase cases[] = {
      {685, 4, 70000, 367, 2, 4464, 4464},
      {717, 4, static_cast<std::uint32_t>(-5), 385, 2, 0xFFFB, static_cast<std::uint32_t>(-5)},
      {685, 4, static_cast<std::uint32_t>(-5), 367, 2, 65531, 65531},
      {1194, 2, 258, 1099, 1, 2, 2},
      {717, 4, 40000, 385, 2, 40000, static_cast<std::uint32_t>(40000 - 65536)},
  };
  for (const NarrowCase& c : cases) {
    SCOPED_TRACE(c.at20g);
    ExitRecord20g saved{};
    Put(saved.bytes.data() + c.at20g, c.width20g, c.value);
    ExitRecord111 low{};
    MapTo111(saved, low);
    EXPECT_EQ(Get(low.bytes.data() + c.at111, c.width111), c.down);
    // The record still holds the wide value at this point; 4464 instead of 70000 shows that the
    // old high bytes are overwritten as well.
    MapTo20g(low, saved);
    EXPECT_EQ(Get(saved.bytes.data() + c.at20g, c.width20g), c.up);
  }
}

// Two 1.11 fields are filled from the 2.0/g integer at 681: 365 takes its low two bytes, 441 all
// four.
TEST(FieldMap, Field365IsTheLowHalfOf441) {
  ExitRecord20g from{};
  Put(from.bytes.data() + 681, 4, 0x12345678);
  ExitRecord111 to{};
  MapTo111(from, to);
  EXPECT_EQ(Get(to.bytes.data() + 365, 2), 0x5678u);
  EXPECT_EQ(Get(to.bytes.data() + 441, 4), 0x12345678u);
  // 681 comes back from 441 whole; 365 is not read.
  Put(to.bytes.data() + 365, 2, 0x1111);
  // The two fields now disagree on purpose, so the result tells which one was read.
  Put(to.bytes.data() + 441, 4, 0xCAFEF00D);
  MapTo20g(to, from);
  EXPECT_EQ(Get(from.bytes.data() + 681, 4), 0xCAFEF00Du);
}

TEST(FieldMap, LongStringsAreCutAndNotTakenBack) {
  ExitRecord20g from{};
  from.bytes[628] = 15;
  for (int i = 1; i <= 15; ++i) {
    from.bytes[static_cast<std::size_t>(628 + i)] = static_cast<std::uint8_t>('A' + i);
  }
  from.bytes[277] = 200;  // a length byte beyond the maximum of 25
  ExitRecord111 to{};
  MapTo111(from, to);
  EXPECT_EQ(to.bytes[319], 12);
  EXPECT_TRUE(std::equal(to.bytes.begin() + 320, to.bytes.begin() + 332, from.bytes.begin() + 629));
  EXPECT_EQ(to.bytes[277], 25);
  const ExitRecord20g before = from;
  // If this string were taken back, the length at 628 would drop from 15 to 3. Only the bytes 628
  // to 643 are compared, because the string at 277 is taken back and its length there changes from
  // 200 to 25.
  to.bytes[319] = 3;
  MapTo20g(to, from);
  EXPECT_TRUE(std::equal(from.bytes.begin() + 628, from.bytes.begin() + 644, before.bytes.begin() + 628));
}

TEST(FieldMap, ShorterStringUpLeavesOldCharactersBehind) {
  ExitRecord20g saved{};
  const char old_text[] = "ABCDEFGH";
  saved.bytes[1284] = 8;
  std::copy(old_text, old_text + 8, saved.bytes.begin() + 1285);
  ExitRecord111 low{};
  low.bytes[426] = 2;
  low.bytes[427] = 'x';
  low.bytes[428] = 'y';
  MapTo20g(low, saved);
  EXPECT_EQ(saved.bytes[1284], 2);
  // All eight characters are read regardless of the length byte: "xy" replaced "AB", and the rest
  // is the old text.
  EXPECT_EQ(std::string(saved.bytes.begin() + 1285, saved.bytes.begin() + 1293), "xyCDEFGH");
}

// A 2.0/g record whose narrowed values and string lengths fit the 1.11 widths.
ExitRecord20g FittingRecord(std::mt19937& rng) {
  ExitRecord20g record;
  Randomize(record, rng);
  // The integer at 681 needs no fitting: its narrowed copy at 365 is not read back, and 441
  // carries it whole.
  for (const Row& row : Layout()) {
    std::uint8_t* p = record.bytes.data() + row.at20g;
    if (row.kind == kStr) {
      // The 1.11 maximum is the limit, so the strings at 628 and 644 get at most 12 characters
      // though they have room for 15.
      p[0] = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(row.w111 + 1));
    } else if (row.kind == kLow && row.back == kZext) {
      // The shift keeps as many high bits as the 1.11 field holds: by 16 for two bytes, giving 0
      // to 65535, and by 24 for one byte, giving 0 to 255.
      Put(p, row.w20g, static_cast<std::uint32_t>(rng()) >> (32 - 8 * row.w111));
    } else if (row.kind == kLow && row.back == kSext) {
      // Sign-extending a random 16-bit value gives exactly the numbers that survive the narrowing
      // to two bytes and the widening back.
      Put(p, 4, static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int16_t>(rng()))));
    }
  }
  return record;
}

TEST(FieldMap, DownThenUpGivesTheRecordBack) {
  std::mt19937 rng(3);
  for (int round = 0; round < 500; ++round) {
    const ExitRecord20g original = FittingRecord(rng);
    ExitRecord111 low{};
    MapTo111(original, low);
    // Starting from the original leaves the fields that are not taken back equal from the outset,
    // so a difference can come only from a byte that MapTo20g wrote.
    ExitRecord20g back = original;
    MapTo20g(low, back);
    ASSERT_EQ(back.bytes, original.bytes) << "round " << round;
  }
}

// Changes one random byte inside a random 1.11 field and predicts from the row whether the merged
// 2.0/g record must differ.
TEST(FieldMap, ChangesArriveOnlyThroughTakenBackFields) {
  std::mt19937 rng(4);
  const std::vector<Row> rows = Layout();
  for (int round = 0; round < 500; ++round) {
    const ExitRecord20g original = FittingRecord(rng);
    ExitRecord111 low{};
    MapTo111(original, low);
    const Row& row = rows[rng() % rows.size()];
    ExitRecord111 changed = low;
    const int width = row.kind == kStr ? row.w111 + 1 : row.w111;
    const auto at = static_cast<std::size_t>(row.at111) + rng() % static_cast<unsigned>(width);
    changed.bytes[at] ^= 0x5A;
    if (row.kind == kStr && at == static_cast<std::size_t>(row.at111)) {
      // Keeps the changed length within the maximum, which can undo the change: with a maximum of
      // 8, length 5 becomes 95 after the flip, and 95 modulo 9 is 5 again. That is why
      // takes_effect below also compares the byte with its old value.
      changed.bytes[at] = static_cast<std::uint8_t>(changed.bytes[at] % (row.w111 + 1));
    }
    ExitRecord20g merged = original;
    MapTo20g(changed, merged);
    // In a string, only the length byte and the characters up to that length are taken back; a
    // change behind them must have no effect.
    const bool visible_in_string =
        row.kind != kStr ||
        at <= static_cast<std::size_t>(row.at111 + changed.bytes[static_cast<std::size_t>(row.at111)]);
    const bool takes_effect = row.back != kNo && visible_in_string && changed.bytes[at] != low.bytes[at];
    if (takes_effect) {
      EXPECT_NE(merged.bytes, original.bytes) << "1.11 byte " << at;
    } else {
      EXPECT_EQ(merged.bytes, original.bytes) << "1.11 byte " << at;
    }
  }
}

}  // namespace
}  // namespace dropfix
