// The node budget of one reading question: a search that spoilt weights
// let grow without end gives up, the rest of its position reads with less,
// trial moves are played again once the question is over, and what was cut
// short is not kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_diagram.h"
#include "reading_internal.h"
#include "test_support.h"

namespace {

// White D5 in a ladder from the centre of a 9x9 board.
const char *const ladder_9 = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . X . . . . . .
  . . X O . . . . .
  . . . X . . . . .
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
)";

void tune_all_weights_to_zero()
{
  std::vector<int> weights(MOVE_ORDERING_PARAMETERS, 0);
  tune_move_ordering(weights.data());
}

bool trial_move_plays(const char *where)
{
  Vertex v = vertex(where);
  if (!trymove(v.i, v.j, BLACK, "test", -1, -1, EMPTY, -1, -1))
    return false;
  popgo();
  return true;
}

// With every weight 0 the attack on a lone stone by the edge chases
// through the corner without end (minutes of reading); the question gives
// up after its nodes well below the reading depth.  With the weights the
// program starts with, it takes a handful of nodes and has the same answer.
TEST(ReadingBudget, SpoiltOrderingGivesUpBelowTheReadingDepth)
{
  reset_engine_state(19);
  Vertex s = vertex("S16");
  add_stone(s.i, s.j, WHITE);
  EXPECT_EQ(attack(s.i, s.j, nullptr, nullptr), 0);
  EXPECT_LT(get_reading_node_counter(), 100);

  reset_engine_state(19);
  add_stone(s.i, s.j, WHITE);
  tune_all_weights_to_zero();
  testing::internal::CaptureStderr();
  EXPECT_EQ(attack(s.i, s.j, nullptr, nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // never at the bottom of the stack
  int nodes = get_reading_node_counter();
  EXPECT_GT(nodes, READING_DEEP_NODE_BUDGET);
  EXPECT_LT(nodes, 2 * READING_DEEP_NODE_BUDGET);
  EXPECT_TRUE(trial_move_plays("K10"));

  // Not kept in the persistent cache: with the reading cache emptied, the
  // same question is read again, to the same answer.
  reading_cache_clear();
  EXPECT_EQ(attack(s.i, s.j, nullptr, nullptr), 0);
  EXPECT_GT(get_reading_node_counter(), nodes);
}

// Once a question of a position has run out, the other questions of the
// position get a hundredth of the budget; a new position gets all of it again.
TEST(ReadingBudget, RestOfASpoiltPositionGetsATenth)
{
  reset_engine_state(19);
  Vertex s16 = vertex("S16");
  Vertex s4 = vertex("S4");
  add_stone(s16.i, s16.j, WHITE);
  add_stone(s4.i, s4.j, WHITE);
  tune_all_weights_to_zero();
  attack(s16.i, s16.j, nullptr, nullptr);
  EXPECT_GT(get_reading_node_counter(), READING_DEEP_NODE_BUDGET);

  reset_reading_node_counter();
  attack(s4.i, s4.j, nullptr, nullptr);
  EXPECT_LT(get_reading_node_counter(), READING_DEEP_NODE_BUDGET / 5);

  play_move(9, 9, BLACK);
  reset_reading_node_counter();
  attack(s4.i, s4.j, nullptr, nullptr);
  EXPECT_GT(get_reading_node_counter(), READING_DEEP_NODE_BUDGET);
}

// A fresh reading outside the analysis proper gets a hundredth of the
// budget, and running out of it leaves the position unspoilt, so that its
// other questions keep their whole budget; the same question asked in the
// analysis spoils it.
TEST(ReadingBudget, FreshReadingRunsOutWithoutSpoilingThePosition)
{
  reset_engine_state(19);
  Vertex s16 = vertex("S16");
  add_stone(s16.i, s16.j, WHITE);
  tune_all_weights_to_zero();
  EXPECT_EQ(read_string_afresh(ATTACK, s16.i, s16.j), -1);
  EXPECT_LT(get_reading_node_counter(), READING_DEEP_NODE_BUDGET / 5);
  EXPECT_FALSE(reading_position_spoilt());
  EXPECT_TRUE(trial_move_plays("K10"));

  attack(s16.i, s16.j, nullptr, nullptr);
  EXPECT_TRUE(reading_position_spoilt());
}

// A question that spent its nodes plays no further trial move, and a
// question asked inside it shares the spent budget and reads nothing; once
// it is over, trial moves are played and questions read as usual.
TEST(ReadingBudget, SpentQuestionPlaysNoTrialMoveUntilItEnds)
{
  load_position(ladder_9);
  Vertex d5 = vertex("D5");
  int wi, wj;
  ASSERT_EQ(attack(d5.i, d5.j, &wi, &wj), WIN);

  load_position(ladder_9);
  {
    reading_question question;
    int counted = 0;
    for (int k = 0; k < READING_NODE_BUDGET; k++)
      counted += count_reading_node();
    EXPECT_EQ(counted, READING_NODE_BUDGET);
    EXPECT_FALSE(question.truncated());
    EXPECT_FALSE(count_reading_node());
    EXPECT_TRUE(question.truncated());
    EXPECT_FALSE(trial_move_plays("J9"));

    int trial_moves = get_trymove_counter();
    EXPECT_EQ(attack(d5.i, d5.j, nullptr, nullptr), 0);
    EXPECT_EQ(get_trymove_counter(), trial_moves);
  }
  EXPECT_TRUE(trial_move_plays("J9"));
  int i, j;
  EXPECT_EQ(attack(d5.i, d5.j, &i, &j), WIN);
  EXPECT_EQ(vertex_name(i, j), vertex_name(wi, wj));
}

// A question asked with the move stack almost full gives up when its
// reading reaches the bottom, instead of having trial move after trial
// move refused there.
TEST(ReadingBudget, QuestionGivesUpAtTheBottomOfTheMoveStack)
{
  // White L11 in a ladder in the middle of a 21x21 board, then trial moves
  // on the top and bottom rows, Black above and White below, until one
  // more fills the stack.
  reset_engine_state(21);
  add_stone(9, 10, BLACK);
  add_stone(10, 9, BLACK);
  add_stone(10, 10, WHITE);
  for (int k = 0; stackp < MAX_TRYMOVE_STACKP - 1; k++) {
    int color = k % 2 ? WHITE : BLACK;
    int row = color == BLACK ? k / 2 / 21 : 20 - k / 2 / 21;
    ASSERT_TRUE(trymove(row, k / 2 % 21, color, "test", -1, -1, EMPTY, -1, -1));
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(attack(10, 10, nullptr, nullptr), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(stackp, MAX_TRYMOVE_STACKP - 1);
  EXPECT_TRUE(trial_move_plays("K10"));
  while (stackp > 0)
    popgo();
}

}  // namespace
