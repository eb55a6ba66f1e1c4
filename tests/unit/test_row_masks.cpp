// Row masks read off a row of bytes: every column of the largest row, in
// each of the three words that cover it and where they overlap.
#include <gtest/gtest.h>

#include <cstdint>

#include "row_masks.h"

namespace {

struct row_case {
  const char *name;
  const char *bytes;            // one digit per column, MAX_BOARD of them
  unsigned bits;
  uint32_t expected;
};

// Bit j of the expected mask for column j.
constexpr uint32_t col(int j)
{
  return uint32_t{1} << j;
}

TEST(RowMasks, TheColumnsWhoseByteHasOneOfTheBits)
{
  static_assert(MAX_BOARD == 21, "the rows below have MAX_BOARD digits");
  const row_case cases[] = {
      {"empty row", "000000000000000000000", 3, 0},
      {"first and last column", "100000000000000000002", 3, col(0) | col(20)},
      {"each word's edges", "100000011000010100001", 1,
       col(0) | col(7) | col(8) | col(13) | col(15) | col(20)},
      {"bit 0 only", "012301230123012301230", 1,
       col(1) | col(3) | col(5) | col(7) | col(9) | col(11) | col(13) | col(15) | col(17)
           | col(19)},
      {"bit 1 only", "012301230123012301230", 2,
       col(2) | col(3) | col(6) | col(7) | col(10) | col(11) | col(14) | col(15) | col(18)
           | col(19)},
      {"either bit", "012301230123012301230", 3, ((col(21) - 1) & ~(col(0) | col(4) | col(8)
           | col(12) | col(16) | col(20)))},
  };
  for (const row_case &c : cases) {
    unsigned char row[MAX_BOARD];
    for (int j = 0; j < MAX_BOARD; j++)
      row[j] = (unsigned char)(c.bytes[j] - '0');
    EXPECT_EQ(row_bytes_with(row, c.bits), c.expected) << c.name;
  }
}

}  // namespace
