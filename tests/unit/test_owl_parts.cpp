// The owl reader's parts on their own: the candidate list, the goal and
// boundary marks, the lunch values and the obvious false eyes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "owl_internal.h"
#include "owl_support.h"
#include "patterns.h"

using owl_reader::local_owl_data;
using owl_reader::MAX_OWL_MOVES;
using owl_reader::move_data;

namespace {

// ---------------------------------------------------------------------------
// The candidate list
// ---------------------------------------------------------------------------

struct proposal {
  const char *point;
  int value;
  int same_dragon;
};

// The list as "C3:50/1 D4:40/0", value and same_dragon of each used slot.
std::string list_text(const move_data moves[MAX_OWL_MOVES])
{
  std::ostringstream s;
  for (int k = 0; k < MAX_OWL_MOVES && moves[k].value != -1; k++)
    s << (k ? " " : "") << vertex_name(moves[k].i, moves[k].j) << ":" << moves[k].value << "/"
      << moves[k].same_dragon;
  return s.str();
}

struct add_move_case {
  const char *what;
  std::vector<proposal> proposals;
  const char *list;
  int distinct_points;
};

class OwlAddMove : public ::testing::TestWithParam<add_move_case> {};

TEST_P(OwlAddMove, KeepsTheThreeBestInOrder)
{
  const add_move_case &c = GetParam();
  reset_engine_state(9);
  owl_reader::reset_found_matches();
  move_data moves[MAX_OWL_MOVES];
  owl_reader::clear_owl_move_data(moves);
  for (const proposal &pr : c.proposals) {
    Vertex v = vertex(pr.point);
    owl_reader::owl_add_move(moves, v.i, v.j, pr.value, "test", pr.same_dragon);
  }
  EXPECT_EQ(list_text(moves), c.list);
  EXPECT_EQ(owl_reader::matches_found, c.distinct_points);
}

const add_move_case add_move_cases[] = {
  {"one move", {{"C3", 50, 1}}, "C3:50/1", 1},
  {"a tie keeps the earlier move in front", {{"C3", 50, 1}, {"D4", 50, 0}}, "C3:50/1 D4:50/0", 2},
  {"falling values", {{"C3", 40, 1}, {"D4", 60, 1}, {"E5", 50, 1}},
   "D4:60/1 E5:50/1 C3:40/1", 3},
  {"a 99 enters ahead of lower moves", {{"C3", 70, 1}, {"D4", 45, 1}, {"E5", 99, 1}},
   "E5:99/1 C3:70/1 D4:45/1", 3},
  {"a move not above the third is dropped",
   {{"C3", 70, 1}, {"D4", 60, 1}, {"E5", 50, 1}, {"F6", 50, 1}},
   "C3:70/1 D4:60/1 E5:50/1", 4},
  {"a move above the third pushes it out",
   {{"C3", 70, 1}, {"D4", 60, 1}, {"E5", 50, 1}, {"F6", 55, 1}},
   "C3:70/1 D4:60/1 F6:55/1", 4},
  {"the same point proposed lower keeps its value", {{"C3", 50, 0}, {"C3", 40, 0}}, "C3:50/0",
   1},
  {"a lower proposal joining the goal sets same_dragon 1", {{"C3", 50, 0}, {"C3", 40, 2}},
   "C3:50/1", 1},
  {"a higher proposal replaces the entry and moves it up",
   {{"D4", 60, 1}, {"C3", 50, 1}, {"C3", 80, 0}}, "C3:80/0 D4:60/1", 2},
  {"a value of -1 is never inserted", {{"C3", -1, 1}}, "", 1},
  {"nor behind other moves", {{"C3", 30, 1}, {"D4", -1, 1}}, "C3:30/1", 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, OwlAddMove, ::testing::ValuesIn(add_move_cases),
                         [](const ::testing::TestParamInfo<add_move_case> &param) {
                           std::string name;
                           for (const char *c = param.param.what; *c; c++)
                             name += std::isalnum((unsigned char)*c) ? *c : '_';
                           return name;
                         });

// ---------------------------------------------------------------------------
// Goal and boundary
// ---------------------------------------------------------------------------

local_owl_data record;

std::string boundary_grid(const local_owl_data &owl)
{
  return grid([&](int i, int j) {
    if (owl.goal[i][j])
      return 'G';
    return owl.boundary[i][j] ? (char)('0' + owl.boundary[i][j]) : '.';
  });
}

// White C3 D3 is the goal.  Black B4 touches it diagonally, E3 and C2
// orthogonally; C2 also touches the white stone C1 outside the goal.
const char *const boundary_position =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". X . . . . . . .\n"
    ". . O O X . . O .\n"
    ". . X . . . . . .\n"
    ". . O . . . . . .\n";

void set_up_goal_c3_d3()
{
  setup_owl(boundary_position);
  examine_position(WHITE, EXAMINE_DRAGONS_WITHOUT_OWL);
  std::memset(record.goal, 0, sizeof record.goal);
  Vertex c3 = vertex("C3"), d3 = vertex("D3");
  record.goal[c3.i][c3.j] = 1;
  record.goal[d3.i][d3.j] = 1;
  record.color = WHITE;
  owl_reader::owl_mark_boundary(&record);
}

TEST(OwlBoundary, MarksOneNextToTheGoalAndTwoWhereALiveFriendTouches)
{
  set_up_goal_c3_d3();
  EXPECT_EQ(boundary_grid(record), expected_grid(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". 1 . . . . . . .\n"
      ". . G G 1 . . . .\n"
      ". . 2 . . . . . .\n"
      ". . . . . . . . .\n"));
}

TEST(OwlBoundary, AnAttackerStoneCarriesTheLargerMarkToItsNeighbours)
{
  set_up_goal_c3_d3();
  Vertex e2 = vertex("E2"), d2 = vertex("D2");
  ASSERT_TRUE(trymove(e2.i, e2.j, BLACK, "test", -1, -1, EMPTY, -1, -1));
  owl_reader::owl_update_boundary_marks(e2.i, e2.j, &record);
  EXPECT_EQ(record.boundary[e2.i][e2.j], 1);
  ASSERT_TRUE(trymove(d2.i, d2.j, BLACK, "test", -1, -1, EMPTY, -1, -1));
  owl_reader::owl_update_boundary_marks(d2.i, d2.j, &record);
  EXPECT_EQ(boundary_grid(record), expected_grid(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". 1 . . . . . . .\n"
      ". . G G 2 . . . .\n"
      ". . 2 2 2 . . . .\n"
      ". . . . . . . . .\n"));
  popgo();
  popgo();
}

TEST(OwlGoal, TwoDragonsMakeOneGoalAndTheSecondMustShareTheColour)
{
  setup_owl(boundary_position);
  examine_position(WHITE, EXAMINE_DRAGONS_WITHOUT_OWL);
  Vertex c3 = vertex("C3"), h3 = vertex("H3"), c1 = vertex("C1"), b4 = vertex("B4");
  owl_reader::owl_mark_dragon(c3.i, c3.j, h3.i, h3.j, &record);
  Vertex d3 = vertex("D3");
  EXPECT_EQ(record.goal[c3.i][c3.j], 1);
  EXPECT_EQ(record.goal[d3.i][d3.j], 1);
  EXPECT_EQ(record.goal[h3.i][h3.j], 1);
  EXPECT_EQ(record.goal[c1.i][c1.j], 0);
  EXPECT_DEATH(owl_reader::owl_mark_dragon(c3.i, c3.j, b4.i, b4.j, &record),
               "bi == -1 \\|\\| p\\[bi\\]\\[bj\\] == color");
}

// The row test reads the row in overlapping words: a mark in any column,
// the first and last of each word included, makes the row not empty.
TEST(OwlGoal, ARowIsEmptyOnlyWithoutAMarkInAnyColumn)
{
  static char goal[MAX_BOARD][MAX_BOARD];
  std::memset(goal, 0, sizeof goal);
  for (int i = 0; i < MAX_BOARD; i++)
    EXPECT_TRUE(owl_reader::goal_row_empty(goal, i)) << "row " << i;
  for (int i : {0, MAX_BOARD - 1})
    for (int j : {0, 7, 8, 12, 13, 15, 16, MAX_BOARD - 1}) {
      goal[i][j] = 2;
      EXPECT_FALSE(owl_reader::goal_row_empty(goal, i)) << "row " << i << " column " << j;
      EXPECT_TRUE(owl_reader::goal_row_empty(goal, i == 0 ? 1 : i - 1)) << "row " << i;
      goal[i][j] = 0;
    }
}

TEST(OwlGoal, ADefenderStoneJoinsItsSuperstringToTheGoal)
{
  set_up_goal_c3_d3();
  Vertex b3 = vertex("B3"), g3 = vertex("G3"), h3 = vertex("H3");
  ASSERT_TRUE(trymove(b3.i, b3.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
  owl_reader::owl_update_goal(b3.i, b3.j, 2, &record);
  EXPECT_EQ(record.goal[b3.i][b3.j], 2);
  // A stone that only touches the goal when it joins (2) stays out.
  ASSERT_TRUE(trymove(g3.i, g3.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
  owl_reader::owl_update_goal(g3.i, g3.j, 2, &record);
  EXPECT_EQ(record.goal[g3.i][g3.j], 0);
  owl_reader::owl_update_goal(g3.i, g3.j, 1, &record);
  EXPECT_EQ(record.goal[g3.i][g3.j], 2);
  EXPECT_EQ(record.goal[h3.i][h3.j], 2);
  popgo();
  popgo();
}

// The lunches of the white dragon at B7 in the position.
void find_lunches_of_b7(const char *diagram)
{
  setup_owl(diagram);
  examine_position(WHITE, EXAMINE_DRAGONS_WITHOUT_OWL);
  Vertex b7 = vertex("B7");
  owl_reader::owl_mark_dragon(b7.i, b7.j, -1, -1, &record);
  owl_reader::owl_find_lunches(&record);
}

// The white ring is the goal.  Black D5 E5 inside it cannot be captured
// (six liberties), but every liberty touches the ring: the string is
// sealed inside.  Black H5 outside has liberties the ring does not touch.
TEST(OwlLunches, AStringSealedInsideTheGoalIsInessentialOneOutsideIsNot)
{
  find_lunches_of_b7(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". O O O O O O . .\n"
      ". O . . . . O . .\n"
      ". O . X X . O X .\n"
      ". O . . . . O . .\n"
      ". O O O O O O . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n");
  for (const char *point : {"D5", "E5"}) {
    Vertex v = vertex(point);
    EXPECT_EQ(record.inessential[v.i][v.j], 1) << point;
  }
  Vertex h5 = vertex("H5");
  EXPECT_EQ(record.inessential[h5.i][h5.j], 0);
  EXPECT_EQ(record.lunches_are_current, 1);
}

// The ring of the last test with a black stone at A6 that White captures
// at A5 whatever Black does: a lunch without a defence.  The stones that
// do not count for the eye spaces are the lost lunch and the sealed
// string.
TEST(OwlLunches, LivelyStonesLeaveOutLostLunchesAndSealedStrings)
{
  find_lunches_of_b7(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      "O O O O O O O . .\n"
      "X O . . . . O . .\n"
      ". O . X X . O . .\n"
      ". O . . . . O . .\n"
      ". O O O O O O . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n");
  owl_reader::current_owl_data = &record;
  owl_reader::other_owl_data = nullptr;
  std::string answers;
  for (const char *point : {"A6", "D5", "E5", "B7", "C3"}) {
    Vertex v = vertex(point);
    answers += std::to_string(owl_lively(v.i, v.j));
  }
  EXPECT_EQ(answers, "00011");
  // The marks drawn for all stones at once agree with owl_lively at
  // every stone.
  char unlively[MAX_BOARD][MAX_BOARD] = {};
  owl_mark_unlively_stones(unlively);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY) {
        EXPECT_EQ(unlively[i][j], owl_lively(i, j) ? 0 : 1) << i << " " << j;
      }
  owl_reader::current_owl_data = nullptr;
}

// ---------------------------------------------------------------------------
// Obvious false eyes and lunch values
// ---------------------------------------------------------------------------

struct false_eye_case {
  const char *what;
  const char *diagram;
  const char *point;
  int false_eye;
};

class ObviousFalseEye : public ::testing::TestWithParam<false_eye_case> {};

TEST_P(ObviousFalseEye, CountsTheDiagonals)
{
  const false_eye_case &c = GetParam();
  setup_owl(c.diagram);
  Vertex v = vertex(c.point);
  EXPECT_EQ(obvious_false_eye(v.i, v.j, BLACK), c.false_eye);
}

// Black's eye candidates in the centre, on the edge and in the corner,
// with white strings of many liberties on their diagonals, and one white
// stone that tactics can capture.
const false_eye_case false_eye_cases[] = {
  {"centre_one_diagonal", ". . . . . . .\n. . . . . . .\n. O O . . . .\n. . O . . . .\n"
                          ". . X . X . .\n. . . X . . .\n. . . . . . .\n", "D3", 0},
  {"centre_two_diagonals", ". . . . . . .\n. . . . . . .\n. O O . O O .\n. . O . O . .\n"
                           ". . X . X . .\n. . . X . . .\n. . . . . . .\n", "D3", 1},
  {"edge_one_diagonal", ". . . . .\n. . . . .\n. . . . .\n. X . O O\n. . . . .\n", "C1", 1},
  {"edge_no_diagonal", ". . . . .\n. . . . .\n. . . . .\n. X . X .\n. . X . .\n", "C1", 0},
  {"corner_one_diagonal", ". . . . .\n. . . . .\nO O . . .\nX O . . .\n. X . . .\n", "A1", 1},
  {"corner_no_diagonal", ". . . . .\n. . . . .\n. . . . .\nX X . . .\n. X . . .\n", "A1", 0},
  {"capturable_stone", ". . . . .\n. . . . .\n. . . X .\n. X . O X\n. . . X .\n", "C1", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObviousFalseEye, ::testing::ValuesIn(false_eye_cases),
                         [](const ::testing::TestParamInfo<false_eye_case> &param) {
                           return std::string(param.param.what);
                         });

TEST(OneTwoPoint, IsTheFirstLinePointNextToACorner)
{
  reset_engine_state(9);
  for (const char *point : {"B1", "A2", "H1", "J2", "A8", "B9", "H9", "J8"}) {
    Vertex v = vertex(point);
    EXPECT_TRUE(owl_reader::one_two_point(v.i, v.j)) << point;
  }
  for (const char *point : {"A1", "C1", "B2", "E5", "J9", "C9"}) {
    Vertex v = vertex(point);
    EXPECT_FALSE(owl_reader::one_two_point(v.i, v.j)) << point;
  }
}

struct lunch_case {
  const char *what;
  const char *diagram;
  const char *lunch;
  bool boundary_two;
  const char *values;           // "min probable max"
};

class SniffLunch : public ::testing::TestWithParam<lunch_case> {};

TEST_P(SniffLunch, ValuesTheCapture)
{
  const lunch_case &c = GetParam();
  setup_owl(c.diagram);
  std::memset(record.boundary, 0, sizeof record.boundary);
  Vertex v = vertex(c.lunch);
  if (c.boundary_two)
    record.boundary[v.i][v.j] = 2;
  int min, probable, max;
  owl_reader::sniff_lunch(v.i, v.j, &min, &probable, &max, &record);
  std::ostringstream s;
  s << min << " " << probable << " " << max;
  EXPECT_EQ(s.str(), c.values);
}

// White lunches of every size inside black's area.
const lunch_case lunch_cases[] = {
  {"one_stone", ". . . . . . .\n. . X X X . .\n. X . O . X .\n. . X X X . .\n. . . . . . .\n"
                ". . . . . . .\n. . . . . . .\n", "D5", false, "0 1 1"},
  {"one_stone_obvious_false_eye", ". . . . . . .\n. . . . . . .\n. . . . . . .\n"
                                  ". . . . . . .\n. . . . . . .\n. O O X O O .\n"
                                  ". . . O X . .\n", "D1", false, "0 0 0"},
  {"two_stones", ". . . . . . .\n. . X X X X .\n. X . O O . X\n. . X X X X .\n"
                 ". . . . . . .\n. . . . . . .\n. . . . . . .\n", "D5", false, "0 1 1"},
  {"two_stones_on_the_one_two_point", ". . . . . . .\n. . . . . . .\n. . . . . . .\n"
                                      ". . . . . . .\n. . . . . . .\n. X X O O . .\n"
                                      ". O O X . . .\n", "B1", false, "0 1 1"},
  {"three_stones", ". . . . . . .\n. X X X X X .\nX O O O . . X\n. X X X X X .\n"
                   ". . . . . . .\n. . . . . . .\n. . . . . . .\n", "B5", false, "0 1 2"},
  {"five_stones", ". . . . . . .\n. X X X X X X\nX O O O O O .\n. X X X X X X\n"
                  ". . . . . . .\n. . . . . . .\n. . . . . . .\n", "B5", false, "1 2 2"},
  {"seven_stones", "X X X X X X X\nO O O O O O O\n. X X X X X X\n. . . . . . .\n"
                   ". . . . . . .\n. . . . . . .\n. . . . . . .\n", "A6", false, "2 2 2"},
  {"boundary_two", ". . . . . . .\n. . X X X . .\n. X . O . X .\n. . X X X . .\n"
                   ". . . . . . .\n. . . . . . .\n. . . . . . .\n", "D5", true, "2 2 2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SniffLunch, ::testing::ValuesIn(lunch_cases),
                         [](const ::testing::TestParamInfo<lunch_case> &param) {
                           return std::string(param.param.what);
                         });

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// The ko helpers of the owl patterns
// ---------------------------------------------------------------------------

// Black takes White's B3 at C3, a ko capture; White's D3 has two
// liberties, C3 and E3.
const char *const ko_shape =
    ". . . . .\n"
    ". X O X .\n"
    "X O . O .\n"
    ". X O X .\n"
    ". . . . .\n";

TEST(OwlKoHelpers, FinishKoTakesAStoneInAtariByKo)
{
  setup_owl(ko_shape);
  Vertex a3 = vertex("A3");
  EXPECT_EQ(finish_ko_helper(a3.i, a3.j), 1);
  // Without White's D3 the capture at C3 is no ko.
  Vertex d3 = vertex("D3");
  remove_stone(d3.i, d3.j);
  EXPECT_EQ(finish_ko_helper(a3.i, a3.j), 0);
}

TEST(OwlKoHelpers, SqueezeKoFindsAKoCaptureOnALiberty)
{
  setup_owl(ko_shape);
  Vertex d3 = vertex("D3");
  EXPECT_EQ(squeeze_ko_helper(d3.i, d3.j), 1);

  setup_owl(". . . . .\n. . . . .\n. . . . .\n. . . . .\nO . . . .\n");
  Vertex a1 = vertex("A1");
  EXPECT_EQ(squeeze_ko_helper(a1.i, a1.j), 0);
  // A string of four liberties is no string the helper is asked about.
  Vertex c3 = vertex("C3");
  add_stone(c3.i, c3.j, WHITE);
  EXPECT_DEATH(squeeze_ko_helper(c3.i, c3.j), "libs==2");
}

}  // namespace
