// The protocol's vertex printer and decoders.
#include <gtest/gtest.h>

#include <cstring>

#include "gtp.h"
#include "quorvin.h"

namespace {

// Takes the pair as i = row from the top and j = column from the left; `%m` consumes both.
std::string mprintf_vertex(int i, int j)
{
  testing::internal::CaptureStdout();
  gtp_mprintf("%m", i, j);
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(Gtp, VerticesPrintAsLetterAndNumberPassOrQuestionMarks)
{
  gtp_internal_set_boardsize(19);
  EXPECT_EQ(mprintf_vertex(-1, -1), "PASS");
  EXPECT_EQ(mprintf_vertex(0, 8), "J19");
  EXPECT_EQ(mprintf_vertex(18, 0), "A1");
  EXPECT_EQ(mprintf_vertex(19, 0), "??");
  EXPECT_EQ(mprintf_vertex(0, -1), "??");
}

// The unknown directive consumes no argument: WHITE is still there for `%C`.
TEST(Gtp, UnknownDirectiveStaysOutOfTheAnswer)
{
  gtp_internal_set_boardsize(19);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  gtp_mprintf("a%qb %C", WHITE);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ab white");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\n\nUnknown format character 'q'\n");
}

// A refusal returns 0. " J5" returns 3, its blank included, and gives row 19 - 5 = 14.
TEST(Gtp, DecodersReturnTheCharactersTheyRead)
{
  gtp_internal_set_boardsize(19);
  int i = -7, j = -7, color = 0;
  EXPECT_EQ(gtp_decode_coord("i5", &i, &j), 0);
  EXPECT_EQ(gtp_decode_coord(" J5", &i, &j), 3);
  EXPECT_EQ(i, 14);
  EXPECT_EQ(j, 8);
  int i2, j2;
  ASSERT_EQ(gtp_decode_coord("j5", &i2, &j2), 2);
  EXPECT_EQ(i2, i);
  EXPECT_EQ(j2, j);
  EXPECT_EQ(gtp_decode_coord("T20", &i, &j), 0);
  EXPECT_EQ(gtp_decode_coord("A99999999999999", &i, &j), 0);

  // The characters read are returned, leading blanks included.
  const char *black_words[] = {"B", "Black", "BLACK", "b", " black"};
  for (const char *w : black_words) {
    color = 0;
    EXPECT_EQ(gtp_decode_color(w, &color), (int)std::strlen(w)) << w;
    EXPECT_EQ(color, BLACK) << w;
  }
  // The whole word must match, neither a prefix nor a longer word.
  EXPECT_EQ(gtp_decode_color("bl", &color), 0);
  EXPECT_EQ(gtp_decode_color("blacks", &color), 0);
  EXPECT_EQ(gtp_decode_move("w T19", &color, &i, &j), 5);
  EXPECT_EQ(color, WHITE);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 18);
}

// Sorted by row, then column: (0,5), (3,1), (3,4), (8,0), the two arrays moving together.
TEST(Gtp, VertexListsAreSortedInPlace)
{
  gtp_internal_set_boardsize(9);
  int mi[] = {3, 0, 3, 8};
  int mj[] = {4, 5, 1, 0};
  testing::internal::CaptureStdout();
  gtp_print_vertices(4, mi, mj);
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "F9 B6 E6 A1");
  EXPECT_EQ(mi[0], 0);
  EXPECT_EQ(mj[0], 5);
}
