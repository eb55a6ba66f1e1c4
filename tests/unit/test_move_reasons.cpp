// The store of move reasons, its adders with their own rules, the value
// setters and the shape factor.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis_support.h"
#include "move_reasons.h"
#include "random.h"

namespace {

// Reasons fill a point's slots from the front and a negative entry marks the first free one, so
// counting up to it gives the number held. The bound is tested before the array is read, because a
// full point has no negative entry to stop at.
int slots_used(int i, int j)
{
  int k = 0;
  while (k < MAX_REASONS && move[i][j].reason[k] >= 0)
    k++;
  return k;
}

// A small position with worms and dragons made, so that adders can look
// up origins.
void setup_small_position()
{
  // Row 0 is the top line, so (1,1) is B6 and (3,2) is C4. The tests below pass these row and
  // column pairs directly.
  setup_analysis(
      ". . . . . . .\n"
      ". X . . . O .\n"
      ". . . . . . .\n"
      ". X O . . . .\n"
      ". . . . . . .\n"
      ". O . . . X .\n"
      ". . . . . . .\n");
  // The adders look up worm and dragon origins, so the position has to be examined before any of
  // them is called.
  examine_position(BLACK, EXAMINE_DRAGONS);
  // Clearing comes last, so that each test counts reasons and slots from zero.
  clear_move_reasons();
}

TEST(MoveReasons, ClearingResetsThePointsOfTheBoardOnly)
{
  setup_analysis(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n");
  // The board is 5x5, so (6,6) lies outside it and its value has to survive the clearing, while
  // (2,2) is reset.
  move[6][6].value = 7.0;
  move[2][2].value = 3.0;
  add_expand_moyo_move(2, 2);
  // The generator state is saved just before the clearing, so that the same draws can be replayed
  // afterwards and compared point by point.
  qv_rand_state state;
  qv_get_rand_state(&state);
  clear_move_reasons();
  EXPECT_EQ(move[2][2].value, 0.0);
  EXPECT_EQ(move[2][2].max_value, 4410.0);
  EXPECT_EQ(move[2][2].max_territory, 4410.0);
  EXPECT_EQ(slots_used(2, 2), 0);
  EXPECT_EQ(next_reason, 0);
  EXPECT_EQ(move[6][6].value, 7.0);
  // Each point of the board draws its random number in turn, row by row.
  qv_set_rand_state(&state);
  for (int i = 0; i < 5; i++)
    for (int j = 0; j < 5; j++)
      EXPECT_EQ(move[i][j].random_number, (float)qv_drand()) << i << "," << j;
}

TEST(MoveReasons, ReasonsAreSharedAndNeverDoubled)
{
  setup_small_position();
  add_attack_move(2, 2, 3, 2);
  add_attack_move(2, 2, 3, 2);
  EXPECT_EQ(slots_used(2, 2), 1);
  EXPECT_EQ(next_reason, 1);
  // Another point with the same type and the same string takes a slot of its own but reuses the
  // stored reason, so next_reason stays at 1.
  add_attack_move(4, 2, 3, 2);
  EXPECT_EQ(next_reason, 1);
  EXPECT_EQ(move[2][2].reason[0], move[4][2].reason[0]);
}

TEST(MoveReasons, AFullPointIgnoresFurtherReasons)
{
  setup_small_position();
  // Every call uses a different number, so none is dropped as a duplicate and each takes one slot
  // until the point is full.
  for (int k = 0; k < MAX_REASONS; k++)
    add_my_atari_atari_move(2, 3, k + 1);
  EXPECT_EQ(slots_used(2, 3), MAX_REASONS);
  int reasons = next_reason;
  add_my_atari_atari_move(2, 3, 99);
  EXPECT_EQ(slots_used(2, 3), MAX_REASONS);
  // The refused call must not create a reason in the shared store either, not merely fail to find
  // a slot.
  EXPECT_EQ(next_reason, reasons);
  EXPECT_FALSE(move_reason_known(2, 3, MY_ATARI_ATARI_MOVE, 99));
}

TEST(MoveReasons, RemovalMovesTheLastSlotIntoTheGap)
{
  setup_small_position();
  add_my_atari_atari_move(2, 3, 1);
  add_my_atari_atari_move(2, 3, 2);
  add_my_atari_atari_move(2, 3, 3);
  int third = move[2][3].reason[2];
  // With 1, 2 and 3 in slots 0 to 2, removing 2 copies the index from slot 2 into slot 1 and sets
  // slot 2 to -1, which keeps the list free of gaps.
  remove_move_reason(2, 3, MY_ATARI_ATARI_MOVE, 2);
  EXPECT_EQ(move[2][3].reason[1], third);
  EXPECT_EQ(move[2][3].reason[2], -1);
  // Passing -1 asks for a reason of this type whatever its number; here 1 and 3 remain.
  EXPECT_TRUE(move_reason_known(2, 3, MY_ATARI_ATARI_MOVE, -1));
  EXPECT_FALSE(move_reason_known(2, 3, YOUR_ATARI_ATARI_MOVE, -1));
  EXPECT_FALSE(move_reason_known(2, 3, MY_ATARI_ATARI_MOVE, 2));
}

TEST(MoveReasons, PairIndicesAreUnordered)
{
  setup_small_position();
  EXPECT_EQ(find_connection(5, 2), find_connection(2, 5));
  EXPECT_EQ(find_worm_pair(7, 1), find_worm_pair(1, 7));
  EXPECT_NE(find_connection(2, 5), find_connection(2, 6));
}

// B6 and B4, a one-space jump, are one dragon; B6 and F2, far apart, are
// two.
TEST(MoveReasons, ConnectionsAndCutsBetweenDragons)
{
  setup_small_position();
  // Within one dragon: nothing.
  add_cut_move(2, 1, 1, 1, 1, 1);
  // (1,1) and (3,1) are B6 and B4, different strings of one dragon, so neither a connection nor a
  // cut is recorded.
  add_connection_move(2, 1, 1, 1, 3, 1);
  add_cut_move(2, 1, 1, 1, 3, 1);
  EXPECT_EQ(slots_used(2, 1), 0);
  add_connection_move(2, 1, 1, 1, 5, 5);
  EXPECT_TRUE(move_reason_known(2, 1, CONNECTION_MOVE, -1));
  add_cut_move(2, 1, 1, 1, 5, 5);
  EXPECT_TRUE(move_reason_known(2, 1, CUT_MOVE, -1));
  // (1,5) is a white stone, and joining dragons of different colours must stop the program on an
  // assertion. The brackets are escaped because the expected message is a regular expression.
  EXPECT_DEATH(add_connection_move(2, 3, 1, 1, 1, 5), "dragon\\[ai\\]\\[aj\\].color");
}

// D4 can be captured and not saved; B1 and F1, four points apart on the
// edge with White between them, are two dragons.
TEST(MoveReasons, NoCutOrEitherAttackNextToADeadString)
{
  setup_analysis(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O . . .\n"
      ". . O X O . .\n"
      ". . O . O . .\n"
      ". . . O . . .\n"
      ". X . . . X .\n");
  examine_position(WHITE, EXAMINE_DRAGONS);
  clear_move_reasons();
  Vertex d4 = vertex("D4");
  Vertex b1 = vertex("B1");
  Vertex f1 = vertex("F1");
  Vertex d3 = vertex("D3");
  // The same pair of strings is refused as a cut but accepted as a connection just below, so the
  // dead string matters to the cut only.
  add_cut_move(d3.i, d3.j, d4.i, d4.j, b1.i, b1.j);
  EXPECT_FALSE(move_reason_known(d3.i, d3.j, CUT_MOVE, -1));
  add_connection_move(d3.i, d3.j, d4.i, d4.j, b1.i, b1.j);
  EXPECT_TRUE(move_reason_known(d3.i, d3.j, CONNECTION_MOVE, -1));
  add_attack_either_move(d3.i, d3.j, d4.i, d4.j, b1.i, b1.j);
  EXPECT_FALSE(move_reason_known(d3.i, d3.j, ATTACK_EITHER_MOVE, -1));
  // Naming one string twice offers no choice between two targets, so nothing is recorded. The
  // refused cases come before the accepted one, since a query with -1 would otherwise find the
  // accepted reason.
  add_attack_either_move(d3.i, d3.j, b1.i, b1.j, b1.i, b1.j);
  EXPECT_FALSE(move_reason_known(d3.i, d3.j, ATTACK_EITHER_MOVE, -1));
  add_attack_either_move(d3.i, d3.j, b1.i, b1.j, f1.i, f1.j);
  EXPECT_TRUE(move_reason_known(d3.i, d3.j, ATTACK_EITHER_MOVE, -1));
}

TEST(MoveReasons, RemovingAnAttackNeedsAnAttack)
{
  setup_small_position();
  // With no attack stored, the removal must leave the point untouched; after an attack has been
  // added, the same call records a NON_ATTACK_MOVE for that string.
  remove_attack_move(2, 2, 3, 2);
  EXPECT_EQ(slots_used(2, 2), 0);
  add_attack_move(2, 2, 3, 2);
  remove_attack_move(2, 2, 3, 2);
  EXPECT_TRUE(move_reason_known(2, 2, NON_ATTACK_MOVE, find_worm(3, 2)));
}

TEST(MoveReasons, ValueSettersTakeMaximaAndMinima)
{
  setup_small_position();
  // Of 4, 6 and 5 the largest stays. The upper bound keeps the smaller of 30 and 20, and the lower
  // bound keeps the larger of 12 and 3, so the order of calls does not matter.
  add_followup_value(2, 4, 4.0);
  add_followup_value(2, 4, 6.0);
  add_followup_value(2, 4, 5.0);
  EXPECT_EQ(move[2][4].followup_value, 6.0);
  set_maximum_move_value(2, 4, 30.0);
  set_maximum_move_value(2, 4, 20.0);
  EXPECT_EQ(move[2][4].max_value, 20.0);
  set_minimum_move_value(2, 4, 12.0);
  set_minimum_move_value(2, 4, 3.0);
  EXPECT_EQ(move[2][4].min_value, 12.0);
  add_owl_attack_threat_move(2, 4, 1, 5);
  EXPECT_EQ(move[2][4].worthwhile_threat, 1);
}

TEST(MoveReasons, ShapeFactorCountsExtraPatterns)
{
  setup_small_position();
  add_shape_value(2, 4, 2.0);
  add_shape_value(2, 4, 3.0);
  add_shape_value(2, 4, -1.0);
  add_shape_value(2, 4, 0.0);
  EXPECT_EQ(move[2][4].numpos_shape, 2);
  EXPECT_EQ(move[2][4].numneg_shape, 1);
  // The plain sum of the shapes would be 2 + 3 - 1 = 4, but the expected exponent is 3, so further
  // patterns do not add their full value.
  EXPECT_NEAR(compute_shape_factor(2, 4), std::pow(1.05, 3.0), 1e-5);
}

TEST(MoveReasons, LunchesAreKeptOnceAndRemovedByMovingTheLast)
{
  setup_small_position();
  add_lunch(1, 1, 3, 2);
  add_lunch(1, 1, 3, 2);
  add_lunch(5, 5, 5, 1);
  add_lunch(3, 1, 1, 5);
  EXPECT_EQ(next_lunch, 3);
  remove_lunch(1, 1, 3, 2);
  EXPECT_EQ(next_lunch, 2);
  // Removing the lunch in slot 0 moves the last one, of the string at (1,5), into its place. The
  // table holds worm indices, so the expected index is looked up from that string's origin.
  EXPECT_EQ(lunch_worm[0], find_worm(worm[1][5].origini, worm[1][5].originj));
}

// A legal 21x21 position can hold far more than 294 strings (single
// stones in atari around one empty point in five): every point may need
// its own worm and dragon index, with every worm kind on each.
TEST(MoveReasons, IndexTablesHoldAWholeBoardOfObjects)
{
  setup_analysis(empty_diagram(21));
  for (int i = 0; i < 21; i++)
    for (int j = 0; j < 21; j++) {
      int w = find_worm(i, j);
      int d = find_dragon(i, j);
      // Six worm kinds go one row down and four dragon kinds one column right, both wrapping at
      // the edge. Each point therefore receives 6 + 4 = 10 reasons, all different, which makes
      // 4410 on the 441 points.
      for (int type : {ATTACK_MOVE, DEFENSE_MOVE, ATTACK_THREAT_MOVE, DEFENSE_THREAT_MOVE,
                       NON_ATTACK_MOVE, NON_DEFENSE_MOVE})
        add_move_reason((i + 1) % 21, j, type, w);
      for (int type : {SEMEAI_MOVE, OWL_ATTACK_MOVE, OWL_DEFENSE_MOVE, OWL_PREVENT_THREAT_MOVE})
        add_move_reason(i, (j + 1) % 21, type, d);
    }
  EXPECT_EQ(next_worm, 21 * 21);
  EXPECT_EQ(next_dragon, 21 * 21);
  EXPECT_EQ(next_reason, 10 * 21 * 21);
  for (int i = 0; i < 21; i++)
    for (int j = 0; j < 21; j++)
      EXPECT_EQ(slots_used(i, j), 10);
}

}  // namespace
