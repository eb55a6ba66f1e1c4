// The trace printer, code names, vertex parsing, the star points and the
// depth table.
#include <gtest/gtest.h>

#include <vector>

#include "liberty.h"
#include "test_support.h"

namespace {

// Returns what one gprintf call writes to stderr. The two ints are passed whether or not the
// format uses them, so "y" and "%%" can share this helper with the vertex directives.
std::string traced(const char *fmt, int a, int b)
{
  testing::internal::CaptureStderr();
  gprintf(fmt, a, b);
  return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(Trace, IndentationFollowsTheStack)
{
  reset_engine_state(19);
  EXPECT_EQ(traced("%m\n", 9, 8), "J10\n");
  ASSERT_TRUE(trymove(0, 0, BLACK, "t", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(0, 2, WHITE, "t", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(0, 4, BLACK, "t", -1, -1, EMPTY, -1, -1));
  // Three trial moves on the stack give six spaces, two for each level.
  EXPECT_EQ(traced("x%d", 1, 0), "      x1");
  // A leading %o suppresses the indentation.
  EXPECT_EQ(traced("%ox%d", 1, 0), "x1");
  while (stackp > 0)
    popgo();
  stackp = 20;   // only the printer looks at it here
  // Twenty levels would need 40 spaces, but the indentation stops growing at 32, the width of 16
  // levels.
  EXPECT_EQ(traced("y", 0, 0), std::string(32, ' ') + "y");
  // No moves stand behind the faked depth, so it must return to 0 before a later loop calls popgo
  // while stackp is positive.
  stackp = 0;
}

TEST(Trace, VertexDirectivesPrintPassesBadPointsAndPadding)
{
  reset_engine_state(19);
  // Only -1 in both coordinates is a pass; with one valid coordinate, the raw pair is printed
  // instead.
  EXPECT_EQ(traced("%m", -1, -1), "PASS");
  EXPECT_EQ(traced("%m", -1, 5), "[-1,5]");
  EXPECT_EQ(traced("%M|", 9, 8), "J10|");
  // %M pads a two-character vertex to the width of a three-character one, which keeps columns
  // aligned.
  EXPECT_EQ(traced("%M|", 18, 0), "A1 |");
  // A doubled percent sign is no escape for this printer and is reported like any other unknown
  // directive.
  EXPECT_EQ(traced("%%", 0, 0), "\n\nUnknown format character '%'\n");
}

TEST(Trace, CodesHaveNamesAndUnknownOnesSayWhat)
{
  EXPECT_STREQ(color_to_string(BLACK_BORDER), "black border");
  EXPECT_STREQ(color_to_string(9), "purple?");
  EXPECT_STREQ(status_to_string(CAN_THREATEN_DEFENSE), "CAN_THREATEN_DEFENSE");
  EXPECT_STREQ(status_to_string(5), "ERROR");
  EXPECT_STREQ(safety_to_string(INSUBSTANTIAL), "INSUBSTANTIAL");
  EXPECT_STREQ(result_to_string(KO_A), "KO_A");
  EXPECT_STREQ(result_to_string(4), "ERROR");
}

TEST(Trace, StringToLocationReadsOnlyVerticesOnTheBoard)
{
  int m = -1, n = -1;
  EXPECT_TRUE(string_to_location(19, "a1", &m, &n));
  EXPECT_EQ(m, 18);
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(string_to_location(19, "T19", &m, &n));
  EXPECT_EQ(m, 0);
  EXPECT_EQ(n, 18);
  // In turn: a column past T, a row below 1, a row above 19, digits before the letter, no text,
  // and a row number too large for a 32-bit int.
  for (const char *bad : {"U1", "A0", "A20", "4D", "", "A99999999999"})
    EXPECT_FALSE(string_to_location(19, bad, &m, &n)) << bad;
}

TEST(Display, StarPointsOfEveryBoardSize)
{
  struct {
    int size;
    int count;
  } cases[] = {{19, 9}, {13, 9}, {9, 5}, {8, 4}, {6, 4}, {5, 5}, {4, 0}, {3, 1}, {21, 9}, {10, 4}};
  for (auto c : cases) {
    // The expected count changes with board_size alone; no stones or engine reset are needed.
    board_size = c.size;
    int count = 0;
    for (int i = 0; i < c.size; i++)
      for (int j = 0; j < c.size; j++)
        count += is_hoshi_point(i, j);
    EXPECT_EQ(count, c.count) << c.size;
  }
  board_size = 6;
  // On 6x6 the four star points are the central 2x2 block, so (2, 3) is one of them.
  EXPECT_TRUE(is_hoshi_point(2, 3));
  board_size = 19;
  EXPECT_TRUE(is_hoshi_point(3, 9));
  EXPECT_TRUE(is_hoshi_point(9, 9));
}

TEST(Display, CaptureLinesStandBesideTheLastTwoRowsOfSevenBySeven)
{
  reset_engine_state(7);
  testing::internal::CaptureStderr();
  showboard(0);
  std::string out = testing::internal::GetCapturedStderr();
  // Searching for the two lines leaves the rest of the board drawing free to change.
  EXPECT_NE(out.find(" 2 . . . . . . . 2     WHITE has captured 0 stones"), std::string::npos) << out;
  EXPECT_NE(out.find(" 1 . . . . . . . 1     BLACK has captured 0 stones"), std::string::npos);
}

TEST(Depth, DepthsFollowTheLevelAndTheNearestEndBeyondIt)
{
  // Level 10 is a handy reference row. Two levels up, at 12, the first eight depths grow by 2, the
  // three owl depths by 1, and the node limit by half twice: 1000 to 1500 to 2250. Going down,
  // ko_depth and several others stop at 1, and superstring_depth is 0 from level 9 on.
  struct {
    int level;
    int values[12];  // depth ko backfill backfill2 superstring branch fourlib aa
                     // owl_distrust owl_branch owl_reading owl_node_limit
  } cases[] = {
    {10, {16, 8, 12, 5, 7, 13, 7, 6, 6, 8, 20, 1000}},
    {9, {16, 8, 12, 5, 0, 13, 7, 5, 6, 8, 20, 1000}},
    {7, {15, 7, 11, 4, 0, 12, 7, 4, 5, 7, 19, 800}},
    {0, {8, 1, 4, 1, 0, 5, 1, 0, 1, 4, 16, 150}},
    {-1, {7, 1, 3, 1, 0, 4, 1, 0, 1, 4, 16, 100}},
    {12, {18, 10, 14, 7, 9, 15, 9, 8, 7, 9, 21, 2250}},
  };
  for (auto c : cases) {
    set_depth_values(c.level);
    int got[12] = {depth, ko_depth, backfill_depth, backfill2_depth, superstring_depth,
                   branch_depth, fourlib_depth, aa_depth, owl_distrust_depth, owl_branch_depth,
                   owl_reading_depth, owl_node_limit};
    for (int k = 0; k < 12; k++)
      EXPECT_EQ(got[k], c.values[k]) << "level " << c.level << " value " << k;
  }
  // Levels beyond the supported range are taken as the nearest end.
  auto all_values = [] {
    return std::vector<int>{depth, ko_depth, backfill_depth, backfill2_depth, superstring_depth,
                            branch_depth, fourlib_depth, aa_depth, owl_distrust_depth,
                            owl_branch_depth, owl_reading_depth, owl_node_limit};
  };
  set_depth_values(MIN_LEVEL);
  std::vector<int> lowest = all_values();
  set_depth_values(-50);
  EXPECT_EQ(all_values(), lowest);
  EXPECT_EQ(owl_node_limit, 100);
  set_depth_values(MAX_LEVEL);
  std::vector<int> highest = all_values();
  set_depth_values(1000);
  EXPECT_EQ(all_values(), highest);
  // The level itself is clamped, so depth at the top still follows the upper rows of the table, as
  // in 12 + 6 = 18.
  EXPECT_EQ(depth, MAX_LEVEL + 6);
}

TEST(Depth, MandatedDepthsOverrideAndDecreaseUndoesIncrease)
{
  mandated_depth = 20;
  mandated_aa_depth = 5;
  for (int l : {0, 7, 10, 12}) {
    set_depth_values(l);
    EXPECT_EQ(depth, 20);
    EXPECT_EQ(aa_depth, 5);
  }
  // A value of -1 hands the depths back to the level; the mandates are globals and would otherwise
  // distort later tests.
  mandated_depth = -1;
  mandated_aa_depth = -1;
  set_depth_values(10);
  int before[7] = {depth, backfill_depth, backfill2_depth, superstring_depth, branch_depth,
                   fourlib_depth, ko_depth};
  // The increase is checked through depth alone, 16 to 17 at level 10, while the round trip is
  // checked on all seven depths.
  increase_depth_values();
  EXPECT_EQ(depth, before[0] + 1);
  decrease_depth_values();
  int after[7] = {depth, backfill_depth, backfill2_depth, superstring_depth, branch_depth,
                  fourlib_depth, ko_depth};
  for (int k = 0; k < 7; k++)
    EXPECT_EQ(after[k], before[k]);
}
