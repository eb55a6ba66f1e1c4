// The shared readers and writers of text: whole numbers without overflow
// and the column letters of vertices.
#include <gtest/gtest.h>

#include <climits>

#include "vertex_text.h"
#include "whole_number.h"

namespace {

// Runs the whole-number reader over a table of texts with their expected results, then checks that
// the two column functions undo each other and that characters naming no column give -1.
struct number_case {
  const char *text;
  int base;
  // Blanks and sign count too: "  -17x" gives 2 + 1 + 2 = 5. Without a digit it is 0, even after a
  // sign.
  int read;         // characters read
  int value;
  bool saturated;
};

// Base 0 goes by the prefix, so "010" is 8 there but 10 in base 10; "0x" without a digit reads
// just its zero.
const number_case number_cases[] = {
  {"42", 10, 2, 42, false},
  {"  -17x", 10, 5, -17, false},
  {"\t\n+8 9", 10, 4, 8, false},
  {"", 10, 0, 0, false},
  {"abc", 10, 0, 0, false},
  {"+", 10, 0, 0, false},
  {"- 5", 10, 0, 0, false},
  {"2147483647", 10, 10, INT_MAX, false},
  {"2147483648", 10, 10, INT_MAX, true},
  {"-2147483648", 10, 11, INT_MIN, false},
  {"-2147483649", 10, 11, INT_MIN, true},
  {"123456789012345678901234567890", 10, 30, INT_MAX, true},
  {"-123456789012345678901234567890", 10, 31, INT_MIN, true},
  {"010", 10, 3, 10, false},
  {"010", 0, 3, 8, false},
  {"0x1F", 0, 4, 31, false},
  {"0x", 0, 1, 0, false},
  {"0x80000000", 0, 10, INT_MAX, true},
};

}  // namespace

TEST(WholeNumber, ReadsSaturatesAndCountsCharacters)
{
  for (const number_case &c : number_cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" base " + std::to_string(c.base));
    int value = -99;
    // Starts opposite to the expected flag, so a reader that leaves it unwritten fails.
    bool saturated = !c.saturated;
    EXPECT_EQ(read_whole_number(c.text, &value, &saturated, c.base), c.read);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(saturated, c.saturated);
  }
}

TEST(VertexText, ColumnLettersSkipI)
{
  EXPECT_EQ(column_letter(0), 'A');
  EXPECT_EQ(column_letter(7), 'H');
  EXPECT_EQ(column_letter(8), 'J');
  EXPECT_EQ(column_letter(18), 'T');
  EXPECT_EQ(column_letter(20), 'V');
  for (int j = 0; j < 25; j++) {
    EXPECT_EQ(letter_column(column_letter(j)), j) << j;
    EXPECT_EQ(letter_column(column_letter(j) - 'A' + 'a'), j) << j;
  }
  // Includes the neighbours of both letter ranges, where an off-by-one bound would show.
  const int not_columns[] = {'I', 'i', '@', '[', '`', '{', '3', ' ', 0, 200};
  for (int c : not_columns)
    EXPECT_EQ(letter_column(c), -1) << c;
}
