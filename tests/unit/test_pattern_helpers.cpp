// The hand-written helpers of the general move patterns: what each
// accepts, and the values the follow-up helpers leave on the move.
#include <gtest/gtest.h>

#include <string>

#include "analysis_support.h"
#include "move_reasons.h"
#include "movegen.h"
#include "pattern_vocabulary.h"

namespace {

// A position and whether the helper accepts the move in it.
struct DiagramCase {
  const char *what;
  const char *diagram;
  int accepted;
};

class PatternHelpers : public ::testing::Test {
protected:
  void set_up(const std::string &diagram)
  {
    setup_analysis(diagram);
    examine_position(BLACK, EXAMINE_DRAGONS);
    clear_move_reasons();
  }

  static const move_data &at(const char *point)
  {
    Vertex v = vertex(point);
    return move[v.i][v.j];
  }

  // A helper proper called with transformation 0 for Black at the point.
  static int ask(pattern_helper_fn_ptr helper, const char *point)
  {
    Vertex m = vertex(point);
    return helper(nullptr, 0, m.i, m.j, BLACK);
  }

  static float effective_size(const char *point)
  {
    Vertex v = vertex(point);
    return worm[v.i][v.j].effective_size;
  }
};

// A black enclosure D4, C6, F3 in the lower left corner of 19x19 (C3 is
// Black's area), a white stone at Q16 (R17 is White's area); K10 is open.
std::string two_corners()
{
  std::string d = empty_diagram(19);
  auto put = [&](const char *point, char c) {
    Vertex v = vertex(point);
    d[v.i * 20 + v.j] = c;
  };
  reset_engine_state(19);
  put("D4", 'X');
  put("C6", 'X');
  put("F3", 'X');
  put("Q16", 'O');
  return d;
}

}  // namespace

// A jump out heads for open ground: not into the mover's own area; the
// far jump not into the opponent's area either.
TEST_F(PatternHelpers, JumpsOutHeadForOpenGround)
{
  struct Case {
    const char *point;
    int jump_out, jump_out_far;
  };
  const Case cases[] = {{"C3", 0, 0}, {"K10", 1, 1}, {"R17", 1, 0}};
  set_up(two_corners());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(ask(jump_out_helper, c.point), c.jump_out);
    EXPECT_EQ(ask(jump_out_far_helper, c.point), c.jump_out_far);
  }
}

TEST_F(PatternHelpers, HighHandicapMovesHoldWhileTheOpponentHasNoStone)
{
  set_up(". . . . .\n. X . . .\n. . . . .\n. . . X .\n. . . . .\n");
  EXPECT_EQ(ask(high_handicap_helper, "C3"), 1);
  set_up(". . . . .\n. X . . .\n. . . . .\n. . . X .\n. . . . O\n");
  EXPECT_EQ(ask(high_handicap_helper, "C3"), 0);
}

// Reinforcing is worth its value once nothing of the opponent's lives; the
// white stone in atari at D4 is dead (its liberty D3 is a black eye), the
// white group with the eyes F3 and F1 lives.
TEST_F(PatternHelpers, ReinforceWhenNoOpponentDragonLives)
{
  const DiagramCase cases[] = {
      {"no white stone",
       ". . . . . . .\n. . . . . . .\n. . . X . . .\n. . X . X . .\n. . . . . . .\n"
       ". . . . . . .\n. . . . . . .\n",
       1},
      {"a dead white stone",
       ". . . . . . .\n. . . . . . .\n. . . X . . .\n. . X O X . .\n. . X . X . .\n"
       ". . . X . . .\n. . . . . . .\n",
       1},
      {"a living white group",
       ". . . . . . .\n. . . X . . .\n. . X . X . .\n. . . . O O O\n. . . . O . O\n"
       ". . . . O O O\n. . . . O . O\n",
       0},
  };
  for (const DiagramCase &c : cases) {
    SCOPED_TRACE(c.what);
    set_up(c.diagram);
    EXPECT_EQ(ask(reinforce_helper, "B6"), c.accepted);
  }
}

// White F5 has the liberties E5 and G5; Black's atari at E5 works when
// White's extension to G5 is still captured, and fails when G5 joins a
// white stone at H5.  Either way the follow-up is twice F5's size.
TEST_F(PatternHelpers, ThrowInAtariLeavesItsFollowUpWhateverTheResult)
{
  const DiagramCase cases[] = {
      {"the extension is captured",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . X . . .\n"
       ". . . . . O . X .\n. . . . . X . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . . . . . .\n",
       1},
      {"the extension gets out",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . X . . .\n"
       ". . . . . O . O .\n. . . . . X . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . . . . . .\n",
       0},
  };
  for (const DiagramCase &c : cases) {
    SCOPED_TRACE(c.what);
    set_up(c.diagram);
    EXPECT_EQ(ask(throw_in_atari_helper, "E5"), c.accepted);
    EXPECT_EQ(stackp, 0);
    EXPECT_FLOAT_EQ(at("E5").followup_value, 2 * effective_size("F5"));
  }
}

// The follow-up helpers of the actions: saving a is worth 2 plus twice
// its size, capturing it twice its size, and keeping the two-liberty a out
// of atari twice its size as a reverse follow-up.
TEST_F(PatternHelpers, FollowUpHelpersValueTheStringsSize)
{
  set_up(". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . O X O . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n");
  Vertex d3 = vertex("D3");
  Vertex d4 = vertex("D4");
  Vertex d5 = vertex("D5");
  Vertex c4 = vertex("C4");
  threaten_to_save_helper(d3.i, d3.j, d4.i, d4.j);
  EXPECT_FLOAT_EQ(at("D3").followup_value, 2 + 2 * effective_size("D4"));
  threaten_to_capture_helper(d5.i, d5.j, c4.i, c4.j);
  EXPECT_FLOAT_EQ(at("D5").followup_value, 2 * effective_size("C4"));
  defend_against_atari_helper(d5.i, d5.j, d4.i, d4.j);
  EXPECT_FLOAT_EQ(at("D5").reverse_followup_value, 2 * effective_size("D4"));
}

// The threat to capture white C4 is no threat while Black D4 next to it
// is in atari and the move does not save it.
TEST_F(PatternHelpers, ThreatToCaptureIgnoresAnOwnStringLeftInAtari)
{
  set_up(". . . . . . .\n"
         ". . . . . . .\n"
         ". . . O . . .\n"
         ". . O X O . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n");
  Vertex b4 = vertex("B4");
  Vertex d3 = vertex("D3");
  Vertex c4 = vertex("C4");
  threaten_to_capture_helper(b4.i, b4.j, c4.i, c4.j);
  EXPECT_FLOAT_EQ(at("B4").followup_value, 0);
  threaten_to_capture_helper(d3.i, d3.j, c4.i, c4.j);
  EXPECT_FLOAT_EQ(at("D3").followup_value, 2 * effective_size("C4"));
}

TEST_F(PatternHelpers, OwlThreatensAttackAtItsAttackPoints)
{
  set_up(". . . . .\n. . . . .\n. . O . .\n. . . . .\n. . . . .\n");
  Vertex c3 = vertex("C3");
  Vertex b3 = vertex("B3");
  Vertex d3 = vertex("D3");
  dragon_data &d = dragon[c3.i][c3.j];
  d.owl_status = CRITICAL;
  d.owl_attacki = b3.i;
  d.owl_attackj = b3.j;
  EXPECT_EQ(owl_threatens_attack(b3.i, b3.j, c3.i, c3.j), 1);
  EXPECT_EQ(owl_threatens_attack(d3.i, d3.j, c3.i, c3.j), 0);
  d.owl_status = ALIVE;
  EXPECT_EQ(owl_threatens_attack(b3.i, b3.j, c3.i, c3.j), 0);
  d.owl_threat_status = CAN_THREATEN_ATTACK;
  d.owl_second_attacki = d3.i;
  d.owl_second_attackj = d3.j;
  EXPECT_EQ(owl_threatens_attack(b3.i, b3.j, c3.i, c3.j), 1);
  EXPECT_EQ(owl_threatens_attack(d3.i, d3.j, c3.i, c3.j), 1);
}

// Black's first-line hane at E1 under White E2: after White's block at F1,
// Black's connection at D1 and Black F2, White F1 runs along the first
// line and is caught, unless a white stone at H2 takes it in.
TEST_F(PatternHelpers, EdgeHaneIsDoubleSenteWhenBothWhiteStringsCannotBeSaved)
{
  const DiagramCase cases[] = {
      {"F1 is caught",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . X O . . . .\n"
       ". . . . . . . . .\n",
       1},
      {"H2 saves F1",
       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
       ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . X O . . O .\n"
       ". . . . . . . . .\n",
       0},
  };
  for (const DiagramCase &c : cases) {
    SCOPED_TRACE(c.what);
    set_up(c.diagram);
    EXPECT_EQ(ask(edge_double_sente_helper, "E1"), c.accepted);
    EXPECT_EQ(stackp, 0);
  }
}

// The "lives" test of the constraints on a point without a stone reads no
// dragon record: nothing lives there.
TEST_F(PatternHelpers, NothingLivesOnAnEmptyPoint)
{
  set_up(". . . . .\n. X X . .\n. X . X .\n. . X . .\n. . . . .\n");
  Vertex c3 = vertex("C3");
  ASSERT_EQ(dragon[c3.i][c3.j].id, -1);
  EXPECT_EQ(dragon_lives(c3.i, c3.j), 0);
}
