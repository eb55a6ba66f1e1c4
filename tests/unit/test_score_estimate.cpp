// The score estimate by dilation and erosion: empty and one-stone boards
// under both rules, dead stones inside territory, and the interval that a
// critical dragon opens.
#include <gtest/gtest.h>

#include "board_diagram.h"
#include "liberty.h"
#include "test_support.h"

namespace {

class ScoreEstimate : public ::testing::Test {
protected:
  void SetUp() override { reset_engine_state(9); }
  void TearDown() override { chinese_rules = 0; }

  // The analysis the estimate reads, then the estimate.
  float estimate(float komi, float *upper, float *lower)
  {
    examine_position(BLACK, EXAMINE_ALL);
    return estimate_score(komi, upper, lower);
  }
};

TEST_F(ScoreEstimate, EmptyBoardIsTheKomiUnderBothRules)
{
  for (int rules : {0, 1}) {
    chinese_rules = rules;
    float upper = -1, lower = -1;
    EXPECT_FLOAT_EQ(estimate(0.0f, &upper, &lower), 0.0f);
    EXPECT_FLOAT_EQ(upper, 0.0f);
    EXPECT_FLOAT_EQ(lower, 0.0f);
    EXPECT_FLOAT_EQ(estimate(6.5f, nullptr, nullptr), 6.5f);
  }
}

TEST_F(ScoreEstimate, SingleWhiteStoneClaimsTheWholeBoard)
{
  load_position(empty_diagram(9));
  play_move(4, 4, WHITE);
  float upper, lower;
  EXPECT_FLOAT_EQ(estimate(0.0f, &upper, &lower), 80.0f);
  EXPECT_FLOAT_EQ(upper, 80.0f);
  EXPECT_FLOAT_EQ(lower, 80.0f);
  chinese_rules = 1;
  EXPECT_FLOAT_EQ(estimate(0.0f, &upper, &lower), 81.0f);
  EXPECT_FLOAT_EQ(estimate(5.5f, nullptr, nullptr), 86.5f);
}

// The black stone in atari cannot escape: its dragon is dead next to a
// living white one, so it counts for White as a point and a prisoner, or
// as a point of area.
TEST_F(ScoreEstimate, DeadStoneInsideTerritoryCountsForTheOtherSide)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . O . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". O . . . . . . .\n"
                "X O . . . . . . .\n");
  examine_position(BLACK, EXAMINE_ALL);
  // The dead stone's status for the estimate is the owl's; until the owl
  // reads dragons, the test gives it the status the first analysis found.
  ASSERT_EQ(dragon[8][0].status, DEAD);
  change_matcher_status(8, 0, DEAD);
  EXPECT_EQ(captured_territory(8, 0, WHITE), 1);
  float upper, lower;
  // 77 empty points and the dead stone twice.
  EXPECT_FLOAT_EQ(estimate(0.0f, &upper, &lower), 79.0f);
  chinese_rules = 1;
  // 77 empty points, the dead stone's point and three white stones.
  EXPECT_FLOAT_EQ(estimate(0.0f, &upper, &lower), 81.0f);
}

TEST_F(ScoreEstimate, CriticalDragonGivesAnIntervalWithTheMeanBetween)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . O . . . .\n"
                ". . . O X O . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  examine_position(BLACK, EXAMINE_ALL);
  // The owl would find the stone critical (White captures at E4, Black
  // runs there); until it reads dragons, the test gives it that status.
  ASSERT_NE(worm[4][4].attack_code, 0);
  ASSERT_NE(worm[4][4].defend_code, 0);
  change_matcher_status(4, 4, CRITICAL);
  float upper, lower;
  float mean = estimate(0.0f, &upper, &lower);
  EXPECT_GT(upper, lower);
  EXPECT_FLOAT_EQ(mean, (upper + lower) / 2);
}

TEST_F(ScoreEstimate, BubbleBorderedByBothColoursStaysNeutral)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                "X X X X X X X X X\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                "O O O O O O O O O\n"
                ". . . . . . . . .\n");
  examine_position(BLACK, EXAMINE_ALL);
  int gb[MAX_BOARD][MAX_BOARD];
  dilate_erode(5, 21, gb, WHITE);
  close_bubbles(gb);
  EXPECT_EQ(grid([&](int i, int j) { return gb[i][j] > 0 ? 'w' : gb[i][j] < 0 ? 'b' : '.'; }),
            expected_grid("b b b b b b b b b\n"
                          "b b b b b b b b b\n"
                          "b b b b b b b b b\n"
                          "b b b b b b b b b\n"
                          "b b b b b b b b b\n"
                          ". . . . . . . . .\n"
                          ". . . . . . . . .\n"
                          "w w w w w w w w w\n"
                          "w w w w w w w w w\n"));
}

TEST_F(ScoreEstimate, PrintedMapsShowTheRegions)
{
  load_position(empty_diagram(9));
  play_move(4, 4, WHITE);
  examine_position(BLACK, EXAMINE_ALL);
  printmoyo = 1;
  testing::internal::CaptureStderr();
  print_moyo(BLACK);
  std::string out = testing::internal::GetCapturedStderr();
  printmoyo = 0;
  EXPECT_NE(out.find(" 5 w w w w O w w w w 5"), std::string::npos) << out;
}

}  // namespace
