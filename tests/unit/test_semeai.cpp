// Capturing races of dragons: the count of a race decides the statuses,
// the margin and the moves; the owl settles a race when its points say so;
// revise_semeai takes back a lost race.  The races are read on dragons made
// without the owl and marked dead by hand, so that the count alone decides.
#include <gtest/gtest.h>

#include <string>

#include "analysis_support.h"
#include "liberty.h"
#include "move_reasons.h"

namespace {

void set_dragon_status(const char *point, int owl_status)
{
  Vertex v = vertex(point);
  int oi = dragon[v.i][v.j].origini;
  int oj = dragon[v.i][v.j].originj;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && dragon[i][j].origini == oi && dragon[i][j].originj == oj) {
        dragon[i][j].owl_status = owl_status;
        dragon[i][j].matcher_status = owl_status;
      }
}

const dragon_data &dragon_at(const char *point)
{
  Vertex v = vertex(point);
  return dragon[v.i][v.j];
}

int safety_of(const char *point)
{
  return dragon2_of(vertex(point).i, vertex(point).j)->safety;
}

struct race_pair {
  int ai, aj;  // the origin of the analysed side's dragon
  int bi, bj;  // the origin of the opponent's
};

Vertex origin_at(const char *point)
{
  Vertex v = vertex(point);
  return {dragon[v.i][v.j].origini, dragon[v.i][v.j].originj};
}

// The dragons at `me` and `them` made without the owl, `them` dead to the
// owl and `me` as `my_owl_status` says, with no move reasons.
race_pair prepare_race(const std::string &diagram, const char *me, const char *them,
                       int my_owl_status)
{
  setup_analysis(diagram);
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  set_dragon_status(me, my_owl_status);
  set_dragon_status(them, DEAD);
  clear_move_reasons();
  Vertex a = origin_at(me);
  Vertex b = origin_at(them);
  return {a.i, a.j, b.i, b.j};
}

// The race of the dragon at `me` against the one at `them`, both dead to
// the owl.
void race(const std::string &diagram, const char *me, const char *them)
{
  race_pair r = prepare_race(diagram, me, them, DEAD);
  analyze_semeai(r.ai, r.aj, r.bi, r.bj);
}

// Black's column B against White's column C, neither with an eye; each
// side's liberties on its own outer column (too many for tactical
// reading to settle the race).
const char *const six_against_five =
    ". X O X . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    "X X O X . . .\n";

const char *const five_against_five =
    "X X O X . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    ". X O . . . .\n"
    "X X O X . . .\n";

// Two outside liberties each and three shared in column C.
const char *const shared_three =
    ". X O O .\n"
    ". X . O .\n"
    "X X . O O\n"
    "X X . O O\n"
    "X X X O O\n";

struct count_case {
  const char *what;
  int mine, yours, shared;
  bool my_genus, your_genus;
  int my_status, your_status, margin;
};

const count_case count_cases[] = {
  {"4 against 3, no eyes", 4, 3, 0, false, false, ALIVE, DEAD, 1},
  {"3 against 3, no eyes", 3, 3, 0, false, false, CRITICAL, CRITICAL, 0},
  {"3 against 5, no eyes", 3, 5, 0, false, false, DEAD, ALIVE, 2},
  {"2+3 against 2+3 shared, no eyes: seki", 5, 5, 3, false, false, ALIVE, ALIVE, 1000},
  {"one shared liberty short of seki: the first mover wins", 4, 2, 3, false, false, ALIVE,
   CRITICAL, 0},
  {"no outside liberties of mine, one shared", 0, 2, 1, false, false, DEAD, ALIVE, 1},
  {"one shared liberty and nothing else", 0, 0, 1, false, false, CRITICAL, CRITICAL, 0},
  {"an eye against no eye, shared liberties favour the eye", 3, 5, 3, true, false, UNKNOWN,
   UNKNOWN, 0},
  {"an eye against no eye wins with the shared liberties", 3, 5, 2, true, false, CRITICAL,
   CRITICAL, 0},
  {"an eye against no eye, far ahead", 7, 3, 2, true, false, ALIVE, DEAD, 2},
  {"no eye against an eye", 4, 3, 2, false, true, DEAD, ALIVE, 1},
  {"no eye against an eye, even", 5, 3, 2, false, true, CRITICAL, CRITICAL, 0},
  {"eyes on both sides, shared liberties: seki", 4, 4, 2, true, true, ALIVE, ALIVE, 1000},
  {"eyes on both sides, even without shared", 4, 4, 0, true, true, CRITICAL, CRITICAL, 0},
  {"eyes on both sides, ahead by the shared and one", 6, 3, 2, true, true, ALIVE, DEAD, 1},
};

}  // namespace

TEST(Semeai, TheCountDecidesTheRace)
{
  for (const count_case &c : count_cases) {
    int my_status = -1, your_status = -1, margin = -1;
    semeai_verdict(c.mine, c.yours, c.shared, c.my_genus, c.your_genus, &my_status, &your_status,
                   &margin);
    EXPECT_EQ(my_status, c.my_status) << c.what;
    EXPECT_EQ(your_status, c.your_status) << c.what;
    EXPECT_EQ(margin, c.margin) << c.what;
  }
}

TEST(Semeai, SixLibertiesAgainstFiveWinByOne)
{
  race(six_against_five, "B1", "C1");
  EXPECT_EQ(dragon_at("B3").semeai, 1);
  EXPECT_EQ(dragon_at("C3").semeai, 1);
  EXPECT_EQ(dragon_at("B3").matcher_status, ALIVE);
  EXPECT_EQ(dragon_at("C3").matcher_status, DEAD);
  EXPECT_EQ(safety_of("C3"), DEAD);
  // A settled race posts no move.
  EXPECT_EQ(reasons_at("D4"), "");
}

TEST(Semeai, FiveAgainstFiveIsCriticalForBothWithMovesOnTheOutsideLiberties)
{
  race(five_against_five, "B1", "C1");
  EXPECT_EQ(dragon_at("B3").matcher_status, CRITICAL);
  EXPECT_EQ(dragon_at("C3").matcher_status, CRITICAL);
  EXPECT_EQ(safety_of("B3"), CRITICAL);
  for (const char *point : {"D3", "D4", "D5"})
    EXPECT_EQ(reasons_at(point), "SEMEAI B1 SEMEAI C1") << point;
  // Black's own liberties are no moves of Black's in this race.
  EXPECT_EQ(reasons_at("A4"), "");
}

TEST(Semeai, SharedLibertiesMakeSeki)
{
  race(shared_three, "B1", "D1");
  EXPECT_EQ(dragon_at("B3").matcher_status, ALIVE);
  EXPECT_EQ(dragon_at("D3").matcher_status, ALIVE);
  EXPECT_EQ(safety_of("B3"), ALIVE_IN_SEKI);
  EXPECT_EQ(safety_of("D3"), ALIVE_IN_SEKI);
  // A margin of 1000 posts no threats.
  EXPECT_EQ(reasons_at("C3"), "");
}

TEST(Semeai, ReviseSemeaiTakesBackTheLostRaceOfTheOpponent)
{
  race(six_against_five, "B1", "C1");
  EXPECT_EQ(revise_semeai(WHITE), 0);  // Black lost nothing
  EXPECT_EQ(revise_semeai(BLACK), 1);
  EXPECT_EQ(dragon_at("C3").matcher_status, UNKNOWN);
  EXPECT_EQ(revise_semeai(BLACK), 0);
}

TEST(Semeai, AnApproachMoveCountsAsALiberty)
{
  // Black's owl attack point lies away from its string: White needs one
  // move more, and the even race becomes White's loss.  Black's own status
  // stays the owl's.  Black's wall on the right leaves White no eye.
  race_pair r = prepare_race(
      "X X O X X . .\n"
      ". X O . X . .\n"
      ". X O . X . .\n"
      ". X O . X . .\n"
      ". X O . X . .\n"
      ". X O . X . .\n"
      "X X O X X . .\n",
      "B1", "C1", CRITICAL);
  Vertex far = vertex("G4");
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == BLACK && dragon[i][j].origini == r.ai && dragon[i][j].originj == r.aj) {
        dragon[i][j].owl_attacki = far.i;
        dragon[i][j].owl_attackj = far.j;
      }
  analyze_semeai(r.ai, r.aj, r.bi, r.bj);
  EXPECT_EQ(dragon_at("B3").matcher_status, CRITICAL);
  EXPECT_EQ(dragon_at("C3").matcher_status, DEAD);
  EXPECT_EQ(reasons_at("D4"), "");
}

TEST(Semeai, SmallSemeaiWithoutAnAttackPointPlaysNothing)
{
  // Two adjacent strings of three liberties each whose worms say they can
  // be attacked but name no point: nothing is played or changed.
  setup_analysis(
      ". . . . .\n"
      ". . . . .\n"
      ". X O . .\n"
      ". X O . .\n"
      ". . . . .\n");
  examine_position(BLACK, EXAMINE_WORMS);
  Vertex b = vertex("B2");
  Vertex c = vertex("C2");
  for (Vertex v : {b, vertex("B3"), c, vertex("C3")}) {
    worm[v.i][v.j].attack_code = WIN;
    worm[v.i][v.j].attacki = -1;
    worm[v.i][v.j].attackj = -1;
  }
  small_semeai_analyzer(b.i, b.j, c.i, c.j);
  EXPECT_EQ(stackp, 0);
  EXPECT_EQ(worm[b.i][b.j].attack_code, WIN);
  EXPECT_EQ(worm[c.i][c.j].attack_code, WIN);
}
