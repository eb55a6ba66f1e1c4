// The safety utilities of the move generator: confirm_safety on moves
// with many liberties, into a double atari and next to a weakened
// neighbour, with the trace level and the reading depths put back on
// every path; double_atari; the one-line result of who_wins.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "analysis_support.h"
#include "liberty.h"

namespace {

void setup_safety(const std::string &diagram)
{
  setup_analysis(diagram);
  examine_position(BLACK, EXAMINE_DRAGONS);
}

const dragon_data &dragon_at(const char *point)
{
  Vertex v = vertex(point);
  return dragon[v.i][v.j];
}

int check(const char *point, int color, int *di = nullptr, int *dj = nullptr)
{
  Vertex v = vertex(point);
  return confirm_safety(v.i, v.j, color, 0, di, dj);
}

}  // namespace

TEST(ConfirmSafety, AMoveWithFiveLibertiesIsSafeWithoutReading)
{
  setup_safety(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . X . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  int nodes = get_reading_node_counter();
  int di = 0, dj = 0;
  EXPECT_EQ(check("D5", BLACK, &di, &dj), 1);
  EXPECT_EQ(get_reading_node_counter(), nodes);
  EXPECT_EQ(di, -1);
  EXPECT_EQ(dj, -1);
}

// Black's D4, E3 and C5 around White's D3: White's C4 has two liberties,
// and on one of them, C3, Black ataris both C4 and D3.
const char *const double_atari_shape =
    ". . . . . .\n"
    ". . X . . .\n"
    ". . . X . .\n"
    ". . . O X .\n"
    ". . . . . .\n"
    ". . . . . .\n";

TEST(ConfirmSafety, AMoveThatLetsTheOpponentDoubleAtariIsUnsafe)
{
  setup_safety(double_atari_shape);
  int di, dj;
  EXPECT_EQ(check("C4", WHITE, &di, &dj), 0);
  EXPECT_EQ(vertex_name(di, dj), "C3");
  EXPECT_EQ(stackp, 0);
}

TEST(ConfirmSafety, FillingTheEyeOfALivingGroupIsUnsafeWithTheOwlsKill)
{
  // Black's corner lives by the straight four A1-D1; Black at A1 leaves a
  // straight three that White kills at its middle.
  setup_safety(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      "O O O O O O . . .\n"
      "X X X X X O . . .\n"
      ". . . . X O . . .\n");
  ASSERT_EQ(dragon_at("A2").matcher_status, ALIVE);
  int di, dj;
  EXPECT_EQ(check("A1", BLACK, &di, &dj), 0);
  EXPECT_EQ(vertex_name(di, dj), "C1");
  EXPECT_EQ(stackp, 0);
  // The far end of the eye leaves a straight three too.
  EXPECT_EQ(check("D1", BLACK, &di, &dj), 0);
  EXPECT_EQ(vertex_name(di, dj), "B1");
}

TEST(ConfirmSafety, DepthsAndTraceLevelAreRestoredOnEveryPath)
{
  // A crowded corner where moves run through every branch of the check.
  setup_safety(
      ". X O . . . .\n"
      "X O . O . . .\n"
      "O X X O . . .\n"
      ". O X . . . .\n"
      "O O X . X . .\n"
      ". X . X O O .\n"
      "X . . . . . .\n");
  int before_depth = depth;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY)
        continue;
      for (int color : {BLACK, WHITE}) {
        if (!is_legal(i, j, color))
          continue;
        verbose = 2;
        confirm_safety(i, j, color, 0, nullptr, nullptr);
        EXPECT_EQ(verbose, 2) << vertex_name(i, j);
        EXPECT_EQ(depth, before_depth) << vertex_name(i, j);
        EXPECT_EQ(stackp, 0) << vertex_name(i, j);
      }
    }
  verbose = 0;
}

TEST(DoubleAtari, TwoOpponentStringsInAtariThatCannotBothBeSaved)
{
  setup_analysis(double_atari_shape);
  Vertex c4 = vertex("C4"), c3 = vertex("C3"), b2 = vertex("B2");
  ASSERT_TRUE(trymove(c4.i, c4.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
  EXPECT_EQ(double_atari(c3.i, c3.j, BLACK), 1);
  EXPECT_EQ(double_atari(b2.i, b2.j, BLACK), 0);
  EXPECT_EQ(double_atari(-1, -1, BLACK), 0);
  EXPECT_EQ(stackp, 1);
  popgo();
}

TEST(WhoWins, TheResultLineNamesTheLeaderAndTheMargin)
{
  setup_safety(
      ". . . . .\n"
      ". O . . .\n"
      ". . . . .\n"
      ". . . . .\n"
      ". . . . .\n");
  std::FILE *out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  who_wins(BLACK, 0.5, out);
  std::rewind(out);
  char line[64] = {0};
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  std::fclose(out);
  EXPECT_TRUE(std::regex_match(line, std::regex("Result: ([WB]\\+[0-9]+\\.[05]|jigo)   ")))
      << line;
}
