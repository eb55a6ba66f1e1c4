// The opening moves: the book draw, the centre of a small empty board and
// the standard points of empty corners, read as the minimum move values
// the opening module posts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "liberty.h"
#include "move_reasons.h"
#include "patterns.h"
#include "random.h"
#include "test_support.h"

namespace {

// The points that received a minimum value, with the value.
std::map<std::string, float> proposals()
{
  std::map<std::string, float> out;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (move[i][j].min_value > 0)
        out[vertex_name(i, j)] = move[i][j].min_value;
  return out;
}

std::map<std::string, float> fuseki_proposals(int color, unsigned seed)
{
  clear_move_reasons();
  qv_srand(seed);
  fuseki(color);
  return proposals();
}

class Fuseki : public ::testing::Test {
protected:
  void TearDown() override { fusekidb = 1; }
};

// (line from one edge, line from the other) of a point in its corner.
std::pair<int, int> corner_lines(const std::string &v)
{
  Vertex p = vertex(v.c_str());
  int a = std::min(p.i, board_size - 1 - p.i) + 1;
  int b = std::min(p.j, board_size - 1 - p.j) + 1;
  return {a, b};
}

int corner_of(const std::string &v)
{
  Vertex p = vertex(v.c_str());
  return (p.i >= board_size / 2 ? 2 : 0) + (p.j >= board_size / 2 ? 1 : 0);
}

TEST_F(Fuseki, EmptyLargeBoardGetsOneStandardPointPerCorner)
{
  reset_engine_state(19);
  fusekidb = 0;
  const std::set<std::pair<int, int>> allowed = {{3, 3}, {3, 4}, {4, 3}, {4, 4},
                                                 {5, 3}, {3, 5}, {5, 4}, {4, 5}};
  int star_points = 0, proposals_seen = 0;
  for (unsigned seed = 1; seed <= 100; seed++) {
    auto found = fuseki_proposals(BLACK, seed);
    ASSERT_EQ(found.size(), 4u);
    std::set<int> corners;
    for (const auto &[v, value] : found) {
      EXPECT_EQ(value, 25.0f);
      EXPECT_TRUE(allowed.count(corner_lines(v))) << v;
      corners.insert(corner_of(v));
      star_points += corner_lines(v) == std::make_pair(4, 4);
      proposals_seen++;
    }
    EXPECT_EQ(corners.size(), 4u);
  }
  // The 4-4 point weighs 35 of 100 on large boards.
  EXPECT_GT(star_points, proposals_seen * 25 / 100);
  EXPECT_LT(star_points, proposals_seen * 45 / 100);
}

TEST_F(Fuseki, EmptySmallBoardGetsTheCentreAndTheCorners)
{
  reset_engine_state(9);
  fusekidb = 0;
  auto found = fuseki_proposals(BLACK, 3);
  ASSERT_EQ(found.size(), 5u);
  EXPECT_EQ(found["E5"], 45.0f);
  const std::set<std::pair<int, int>> small = {{3, 3}, {3, 4}, {4, 3}, {4, 4}};
  for (const auto &[v, value] : found)
    if (v != "E5") {
      EXPECT_EQ(value, 25.0f);
      EXPECT_TRUE(small.count(corner_lines(v))) << v;
    }
}

TEST_F(Fuseki, OccupiedCornerAndOwnStoneOnNineByNine)
{
  // A corner region with one stone in it gets no proposal; on 9x9 the
  // colour that already has a stone gets nothing without the book.
  reset_engine_state(19);
  fusekidb = 0;
  add_stone(15, 3, WHITE);       // D4: the lower left region is taken
  auto found = fuseki_proposals(BLACK, 5);
  EXPECT_EQ(found.size(), 3u);
  for (const auto &[v, value] : found)
    EXPECT_NE(corner_of(v), 2) << v;

  reset_engine_state(9);
  fusekidb = 0;
  add_stone(0, 0, BLACK);
  EXPECT_TRUE(fuseki_proposals(BLACK, 5).empty());
  EXPECT_EQ(fuseki_proposals(WHITE, 5).size(), 4u);   // the centre and three corners
}

TEST_F(Fuseki, BookMoveAloneGetsSeventyFive)
{
  reset_engine_state(9);
  // Every draw is one of the book's points for the empty board; the centre
  // carries 4583 of 18242 weight.
  std::set<std::string> book_points;
  for (const struct fullboard_pattern *e = fuseki9; e->patn && e->patlen == 0; e++)
    for (int ll = 0; ll < 8; ll++) {
      int i, j;
      offset(e->movei, e->movej, 4, 4, &i, &j, ll);
      book_points.insert(vertex_name(i, j));
    }
  int centre = 0;
  for (unsigned seed = 1; seed <= 300; seed++) {
    auto found = fuseki_proposals(BLACK, seed);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->second, 75.0f);
    EXPECT_TRUE(book_points.count(found.begin()->first)) << found.begin()->first;
    centre += found.begin()->first == "E5";
  }
  EXPECT_GT(centre, 50);
  EXPECT_LT(centre, 100);
}

TEST_F(Fuseki, NoBookForOtherSizesOrManyStones)
{
  // 13x13 has no book: the corners get the medium-board points.
  reset_engine_state(13);
  auto found = fuseki_proposals(BLACK, 2);
  EXPECT_EQ(found.size(), 4u);
  for (const auto &[v, value] : found)
    EXPECT_EQ(value, 25.0f);

  // Twenty stones on a 19x19 board: the book is not consulted, and no
  // corner is empty.
  reset_engine_state(19);
  for (int k = 0; k < 10; k++) {
    add_stone(2, 2 * k, k % 2 ? WHITE : BLACK);
    add_stone(16, 2 * k, k % 2 ? BLACK : WHITE);
  }
  EXPECT_TRUE(fuseki_proposals(BLACK, 2).empty());
}

TEST_F(Fuseki, BoardsSmallerThanTheCentreSquare)
{
  // The 5x5 square around the centre reaches off a 3x3 board: the part on
  // the board counts.
  reset_engine_state(3);
  auto found = fuseki_proposals(BLACK, 1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found["B2"], 45.0f);
  add_stone(0, 0, WHITE);
  EXPECT_TRUE(fuseki_proposals(BLACK, 1).empty());
}

TEST_F(Fuseki, NineteenBookAnswersTheFirstMoves)
{
  reset_engine_state(19);
  auto found = fuseki_proposals(BLACK, 7);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.begin()->second, 75.0f);
  auto [a, b] = corner_lines(found.begin()->first);
  EXPECT_GE(std::min(a, b), 3);   // an opening point, not on the first two lines
}

}  // namespace
