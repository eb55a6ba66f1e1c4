// Combination attacks: ataris in a row that win a string the tactical
// reader calls safe, the check that a move leaves the opponent none, and
// the combination an exchange creates.
#include <gtest/gtest.h>

#include "analysis_support.h"

namespace {

// Two white stones with two liberties each, each safe on its own (its
// other liberty joins a strong white group), share the liberty E5: black
// E5 ataris both.
const char *const double_atari =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . X . . . .\n"
    ". . O X . X O . .\n"
    ". O . O . O . O .\n"
    ". . O X . X O . .\n"
    ". . . . X . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n";

// The double atari twice, far apart on 13x13: at G10 and at G3.
const char *const two_double_ataris =
    ". . . . . . . . . . . . .\n"
    ". . . . . . X . . . . . .\n"
    ". . . . O X . X O . . . .\n"
    ". . . O . O . O . O . . .\n"
    ". . . . O X . X O . . . .\n"
    ". . . . . . X . . . . . .\n"
    ". . . . . . . . . . . . .\n"
    ". . . . . . . . . . . . .\n"
    ". . . . . . X . . . . . .\n"
    ". . . . O X . X O . . . .\n"
    ". . . O . O . O . O . . .\n"
    ". . . . O X . X O . . . .\n"
    ". . . . . . X . . . . . .\n";

void analyse(const char *diagram)
{
  setup_analysis(diagram);
  examine_position(BLACK, EXAMINE_ALL);
}

std::string combination_of(int color)
{
  int i, j;
  int value = atari_atari(color, &i, &j, 0);
  return std::to_string(value) + " " + vertex_name(i, j);
}

TEST(Combination, DoubleAtariOnTwoSafeStringsIsFound)
{
  analyse(double_atari);
  EXPECT_EQ(worm[4][3].attack_code, 0) << "D5 is safe on its own";
  EXPECT_EQ(worm[4][5].attack_code, 0) << "F5 is safe on its own";
  EXPECT_EQ(combination_of(BLACK), "1 E5");
  EXPECT_EQ(combination_of(WHITE), "0 PASS");
  EXPECT_EQ(stackp, 0);
}

TEST(Combination, OfTwoEqualCombinationsTheOneFoundLastIsReported)
{
  analyse(two_double_ataris);
  EXPECT_EQ(combination_of(BLACK), "1 G3");
}

TEST(Combination, MoveThatIgnoresTheCombinationIsUnsafe)
{
  analyse(double_atari);
  Vertex a1 = vertex("A1");
  int di, dj;
  EXPECT_EQ(atari_atari_confirm_safety(WHITE, a1.i, a1.j, &di, &dj, 0), 0);
  // After E5 and White's C5 the stone at F5 falls; its defence is G5.
  EXPECT_EQ(vertex_name(di, dj), "G5");
  EXPECT_EQ(confirm_safety(a1.i, a1.j, WHITE, 0, &di, &dj), 0);
  EXPECT_EQ(vertex_name(di, dj), "G5");
  // Only single stones fall: a minimum size of two lets the move pass.
  EXPECT_EQ(atari_atari_confirm_safety(WHITE, a1.i, a1.j, &di, &dj, 2), 1);
  EXPECT_EQ(vertex_name(di, dj), "PASS");
  EXPECT_EQ(stackp, 0);
}

TEST(Combination, TableOfMovesForTheBlunderCheck)
{
  struct Case {
    const char *diagram;
    int color;
    const char *move;
    int safe;
  };
  const Case cases[] = {
      {double_atari, WHITE, "E5", 1},        // takes the shared liberty
      {double_atari, WHITE, "C5", 1},        // joins D5 to its group: E5 is one atari
      {double_atari, WHITE, "A1", 0},        // ignores the combination
      {double_atari, BLACK, "E5", 1},        // the attacker's own move
      {two_double_ataris, WHITE, "G3", 0},   // the combination at G10 remains
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.move);
    analyse(c.diagram);
    Vertex v = vertex(c.move);
    EXPECT_EQ(atari_atari_confirm_safety(c.color, v.i, v.j, nullptr, nullptr, 0), c.safe);
  }
}

TEST(Combination, ExchangeThatCreatesACombination)
{
  analyse(double_atari);
  Vertex e5 = vertex("E5"), c5 = vertex("C5"), g5 = vertex("G5"), a1 = vertex("A1");
  EXPECT_EQ(atari_atari_try_combination(BLACK, e5.i, e5.j, c5.i, c5.j), 1);
  EXPECT_EQ(atari_atari_try_combination(BLACK, e5.i, e5.j, g5.i, g5.j), 1);
  // White's answer at the shared liberty is no answer: black cannot play there.
  EXPECT_EQ(atari_atari_try_combination(BLACK, a1.i, a1.j, e5.i, e5.j), 0);
  // An illegal first move (C5 has no liberty for black) is no combination.
  EXPECT_EQ(atari_atari_try_combination(BLACK, c5.i, c5.j, a1.i, a1.j), 0);
  EXPECT_EQ(stackp, 0);
}

TEST(Combination, LowLevelsLookForNone)
{
  analyse(double_atari);
  set_depth_values(4);
  ASSERT_LT(aa_depth, 2);
  Vertex e5 = vertex("E5"), c5 = vertex("C5"), a1 = vertex("A1");
  EXPECT_EQ(combination_of(BLACK), "0 PASS");
  EXPECT_EQ(atari_atari_confirm_safety(WHITE, a1.i, a1.j, nullptr, nullptr, 0), 1);
  EXPECT_EQ(atari_atari_try_combination(BLACK, e5.i, e5.j, c5.i, c5.j), 0);
  set_depth_values(5);
  EXPECT_EQ(aa_depth, 2);
  EXPECT_EQ(combination_of(BLACK), "1 E5");
}

TEST(Combination, SearchLeavesTheDepthsAndTheTraceLevelAsTheyWere)
{
  analyse(double_atari);
  int depth_before = depth;
  verbose = 1;
  Vertex e5 = vertex("E5"), c5 = vertex("C5");
  atari_atari_try_combination(BLACK, e5.i, e5.j, c5.i, c5.j);
  EXPECT_EQ(verbose, 1);
  verbose = 0;
  combination_of(BLACK);
  EXPECT_EQ(depth, depth_before);
}

}  // namespace
