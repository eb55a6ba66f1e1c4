// The persistent owl cache: answers found again while the board around the
// dragon is unchanged, lost when it changes, purged once per position, not
// stored when full (then kept for their own board only), forgotten on
// another board size; and the hotspots.
#include <gtest/gtest.h>

#include <cstring>

#include "owl_support.h"

namespace {

void play(const char *point, int color)
{
  Vertex v = vertex(point);
  play_move(v.i, v.j, color);
}

TEST(OwlPersistentCache, AFarMoveKeepsTheAnswerANearOneDoesNot)
{
  setup_owl(owl_two_eyes);
  EXPECT_EQ(owl_query("owl_attack", "B1"), "0");
  EXPECT_GE(last_owl_nodes(), 1);
  play("J9", WHITE);
  EXPECT_EQ(owl_query("owl_attack", "B1"), "0");
  EXPECT_EQ(last_owl_nodes(), 0);
  play("C3", WHITE);
  EXPECT_EQ(owl_query("owl_attack", "B1"), "0");
  EXPECT_GE(last_owl_nodes(), 1);
}

// A stored answer whose active area is the goal at the point and what lies
// four steps around it.
void store_answer_about(const char *point, int routine, int ai, int aj)
{
  static char goal[MAX_BOARD][MAX_BOARD];
  std::memset(goal, 0, sizeof goal);
  Vertex v = vertex(point);
  goal[v.i][v.j] = 1;
  store_persistent_owl_cache(routine, ai, aj, -1, -1, -1, -1, 0, -1, -1, -1, -1, 1, 500, goal,
                             BLACK);
}

void store_answer_about_b1(int routine, int ai, int aj)
{
  store_answer_about("B1", routine, ai, aj);
}

bool found(int routine, int ai, int aj)
{
  int result;
  return search_persistent_owl_cache(routine, ai, aj, -1, -1, -1, -1, &result, nullptr, nullptr,
                                     nullptr, nullptr, nullptr) != 0;
}

TEST(OwlPersistentCache, APurgeInANewPositionDropsWhatTheBoardNoLongerHolds)
{
  setup_owl(owl_two_eyes);
  Vertex b1 = vertex("B1"), c3 = vertex("C3");
  store_answer_about_b1(OWL_ATTACK, b1.i, b1.j);
  EXPECT_TRUE(found(OWL_ATTACK, b1.i, b1.j));
  play("C3", WHITE);
  EXPECT_FALSE(found(OWL_ATTACK, b1.i, b1.j));
  // Without a purge the answer is there again when the board is.
  remove_stone(c3.i, c3.j);
  EXPECT_TRUE(found(OWL_ATTACK, b1.i, b1.j));
  play("C3", WHITE);
  purge_persistent_owl_cache();
  remove_stone(c3.i, c3.j);
  EXPECT_FALSE(found(OWL_ATTACK, b1.i, b1.j));
}

// A full cache of valid answers stores nothing new: an answer beyond it
// is kept for its own board only, and a far move, which keeps the stored
// answers, loses it.
TEST(OwlPersistentCache, AFullCacheOfValidAnswersStoresNothingNew)
{
  setup_owl(owl_two_eyes);
  for (int k = 0; k < 80; k++)
    store_answer_about_b1(OWL_ATTACK, k / 9, k % 9);
  store_answer_about_b1(OWL_DEFEND, 0, 0);
  EXPECT_TRUE(found(OWL_DEFEND, 0, 0));
  play("J9", WHITE);
  EXPECT_FALSE(found(OWL_DEFEND, 0, 0));
  EXPECT_TRUE(found(OWL_ATTACK, 0, 0));
  EXPECT_TRUE(found(OWL_ATTACK, 79 / 9, 79 % 9));
}

// The answer kept beyond a full cache is the one read: a later question on
// the same board is answered without reading, and only while the board
// is the one it was read on.
TEST(OwlPersistentCache, AnAnswerBeyondAFullCacheIsNotReadAgainOnItsBoard)
{
  setup_owl(owl_two_eyes);
  for (int k = 0; k < 80; k++)
    store_answer_about_b1(OWL_ATTACK, k / 9 + 10, k % 9);
  EXPECT_EQ(owl_query("owl_attack", "B1"), "0");
  EXPECT_GE(last_owl_nodes(), 1);
  EXPECT_EQ(owl_query("owl_attack", "B1"), "0");
  EXPECT_EQ(last_owl_nodes(), 0);
  play("J9", WHITE);
  EXPECT_EQ(owl_query("owl_attack", "B1"), "0");
  EXPECT_GE(last_owl_nodes(), 1);
}

TEST(OwlPersistentCache, AnswersOfAnotherBoardSizeAreForgotten)
{
  // On 19x19 the answer's area holds an empty corner around the stone at
  // B19; on 9x9 the same stone on the same point (B9) has the same corner
  // around it, which must not be taken for the answer's.
  setup_owl(empty_diagram(19));
  Vertex b19 = vertex("B19");
  add_stone(b19.i, b19.j, BLACK);
  store_answer_about("B19", OWL_ATTACK, b19.i, b19.j);
  EXPECT_TRUE(found(OWL_ATTACK, b19.i, b19.j));

  board_size = 9;
  clear_board();
  Vertex b9 = vertex("B9");
  ASSERT_EQ(b9.i, b19.i);
  ASSERT_EQ(b9.j, b19.j);
  add_stone(b9.i, b9.j, BLACK);
  EXPECT_FALSE(found(OWL_ATTACK, b9.i, b9.j));
}

float total(const float values[MAX_BOARD][MAX_BOARD])
{
  float sum = 0.0f;
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      sum += values[i][j];
  return sum;
}

TEST(OwlHotspots, FewNodesMarkNothingAndManyMarkTheDragon)
{
  setup_owl(owl_two_eyes);
  static char goal[MAX_BOARD][MAX_BOARD];
  std::memset(goal, 0, sizeof goal);
  Vertex b1 = vertex("B1"), a1 = vertex("A1"), c1 = vertex("C1");
  goal[b1.i][b1.j] = 1;
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  store_persistent_owl_cache(OWL_ATTACK, b1.i, b1.j, -1, -1, -1, -1, 0, -1, -1, -1, -1, 1, 100,
                             goal, BLACK);
  float values[MAX_BOARD][MAX_BOARD];
  owl_hotspots(values);
  EXPECT_EQ(total(values), 0.0f);

  store_persistent_owl_cache(OWL_DEFEND, b1.i, b1.j, -1, -1, -1, -1, WIN, -1, -1, -1, -1, 1, 100,
                             goal, BLACK);
  owl_hotspots(values);
  // The dragon's eyes take the full share of both answers.
  EXPECT_FLOAT_EQ(values[a1.i][a1.j], 1.0f);
  EXPECT_FLOAT_EQ(values[c1.i][c1.j], 1.0f);
}

TEST(OwlHotspots, AnAnswerAboutAStoneNoLongerThereIsSkipped)
{
  setup_owl(owl_two_eyes);
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  Vertex e5 = vertex("E5");
  add_stone(e5.i, e5.j, WHITE);
  static char goal[MAX_BOARD][MAX_BOARD];
  std::memset(goal, 0, sizeof goal);
  goal[e5.i][e5.j] = 1;
  store_persistent_owl_cache(OWL_ATTACK, e5.i, e5.j, -1, -1, -1, -1, 0, -1, -1, -1, -1, 1, 500,
                             goal, WHITE);
  remove_stone(e5.i, e5.j);
  float values[MAX_BOARD][MAX_BOARD];
  owl_hotspots(values);
  EXPECT_EQ(total(values), 0.0f);
}

}  // namespace
