// The owl's answers for move generation: the move reasons of the owl
// statuses, the local questions about single moves, and their refusal
// inside a reading.
#include <gtest/gtest.h>

#include <string>

#include "analysis_support.h"
#include "liberty.h"
#include "move_reasons.h"
#include "pattern_support.h"

namespace {

// Black's three corner stones with the one liberty A1 are shut in by
// White's string, whose one liberty is D1: White captures at A1, but the
// string is then shut in by Black's wall and dies.
const char *const attacker_dies =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    "X X X X . . . . .\n"
    "O O O X . . . . .\n"
    "X X O X . . . . .\n"
    ". X O . . . . . .\n";

// The dragon of the point, made critical with its attack at `attack`.
dragon_data &critical_dragon(const char *point, const char *attack)
{
  Vertex v = vertex(point);
  dragon_data &d = dragon[dragon[v.i][v.j].origini][dragon[v.i][v.j].originj];
  Vertex a = vertex(attack);
  d.matcher_status = CRITICAL;
  d.owl_status = CRITICAL;
  d.owl_attacki = a.i;
  d.owl_attackj = a.j;
  return d;
}

void examine_for_white(const char *diagram)
{
  setup_analysis(diagram);
  examine_position(WHITE, EXAMINE_DRAGONS);
  clear_move_reasons();
}

}  // namespace

TEST(OwlReasons, AnAttackThatLeavesTheAttackerDeadIsNoReason)
{
  examine_for_white(attacker_dies);
  dragon_data &target = critical_dragon("B1", "A1");
  // The analysis joins the corner to Black's wall; as a small target.
  target.effective_size = 7.5f;
  owl_reasons(WHITE);
  EXPECT_EQ(reasons_at("A1"), "");
  EXPECT_EQ(dragon2[target.id].safety, INESSENTIAL);
}

TEST(OwlReasons, ALargeTargetIsAttackedWhateverBecomesOfTheAttacker)
{
  examine_for_white(attacker_dies);
  dragon_data &target = critical_dragon("B1", "A1");
  target.effective_size = 8.0f;
  owl_reasons(WHITE);
  EXPECT_EQ(reasons_at("A1"), "OWL_ATTACK D2");
  EXPECT_NE(dragon2[target.id].safety, INESSENTIAL);
}

TEST(OwlQueries, AreRefusedInsideAReading)
{
  examine_for_white(attacker_dies);
  Vertex c2 = vertex("C2");
  Vertex d1 = vertex("D1");
  Vertex g5 = vertex("G5");
  ASSERT_TRUE(trymove(g5.i, g5.j, BLACK, "test", -1, -1, EMPTY, -1, -1));
  std::string text = capture_stderr([&] {
    EXPECT_EQ(owl_does_defend(d1.i, d1.j, c2.i, c2.j), 0);
    EXPECT_EQ(owl_does_attack(d1.i, d1.j, c2.i, c2.j), 0);
  });
  popgo();
  EXPECT_NE(text.find("owl_does_defend C2 asked at stack level 1: no answer\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("owl_does_attack C2 asked at stack level 1: no answer\n"),
            std::string::npos)
      << text;
}

TEST(OwlQueries, AnswerOnTheMovesThatDecide)
{
  examine_for_white(attacker_dies);
  Vertex c2 = vertex("C2");
  Vertex d1 = vertex("D1");
  Vertex a1 = vertex("A1");
  Vertex b1 = vertex("B1");
  // Black's capture at D1 kills White's string outright; White's capture
  // at A1 does not save it from the wall.
  EXPECT_EQ(owl_does_attack(d1.i, d1.j, c2.i, c2.j), WIN);
  EXPECT_EQ(owl_does_defend(a1.i, a1.j, c2.i, c2.j), 0);
  // White filling its own last liberty is no move at all.
  EXPECT_EQ(owl_does_defend(d1.i, d1.j, c2.i, c2.j), 0);
  // Black's capture at D1 saves its corner stones; A1 is suicide for them.
  int di = -2, dj = -2;
  EXPECT_EQ(owl_confirm_safety(d1.i, d1.j, b1.i, b1.j, &di, &dj), WIN);
  EXPECT_EQ(di, -2);
  EXPECT_EQ(owl_does_defend(a1.i, a1.j, b1.i, b1.j), 0);
  EXPECT_EQ(stackp, 0);
}
