// The dragon analysis: the pipeline on small positions (joins, eyes,
// numbering, statuses, what stopping before the owl leaves, the empty
// board), the amalgamation rules, the escape measure, the status and
// safety rules as tables, the dragon2 records and neighbours, and the
// listing and display of the dragons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "analysis_support.h"
#include "dragon_internal.h"
#include "influence.h"
#include "liberty.h"
#include "owl_support.h"
#include "pattern_support.h"

namespace {

// The dragons of the position as examine_position makes them for black.
void setup_dragons(const std::string &diagram, int how_much = EXAMINE_DRAGONS)
{
  setup_analysis(diagram);
  examine_position(BLACK, how_much);
}

const dragon_data &dragon_at(const char *point)
{
  Vertex v = vertex(point);
  return dragon[v.i][v.j];
}

std::string origin_of(const char *point)
{
  const dragon_data &d = dragon_at(point);
  return vertex_name(d.origini, d.originj);
}

const dragon_data2 &record_of(const char *point)
{
  Vertex v = vertex(point);
  const dragon_data2 *d2 = dragon2_of(v.i, v.j);
  EXPECT_NE(d2, nullptr) << point;
  static dragon_data2 none;
  return d2 ? *d2 : none;
}

// One letter per point: the dragons of stones by the letter of their
// origin's order of appearance, '.' for caves.
std::string dragon_grid()
{
  char letters[MAX_BOARD][MAX_BOARD];
  std::memset(letters, 0, sizeof letters);
  char next = 'a';
  return grid([&](int i, int j) {
    if (p[i][j] == EMPTY)
      return '.';
    char &l = letters[dragon[i][j].origini][dragon[i][j].originj];
    if (!l)
      l = next++;
    return l;
  });
}

// Black's string with the one-point eyes A1 and C1; the white stones keep
// the rest of the board from being one more eye space of Black's.
const char *const two_eyes =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . . . . O . .\n"
    "X X X X . . . . .\n"
    ". X . X X . . . .\n";

// A diagonal pair of black stones, one black stone far from it, and white
// stones between them.
const char *const three_dragons =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . X . . . . . .\n"
    ". . . X . O . . .\n"
    ". . . . O . . . .\n"
    ". . . . . . . . .\n"
    ". . . O . . X . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n";

}  // namespace

// ---------------------------------------------------------------------------
// The pipeline
// ---------------------------------------------------------------------------

TEST(Dragons, AStringWithTwoOnePointEyesIsOneInvincibleDragon)
{
  setup_dragons(two_eyes);
  const dragon_data &d = dragon_at("B1");
  EXPECT_EQ(origin_of("B1"), "E1");
  EXPECT_EQ(d.size, 7);
  EXPECT_EQ(d.genus, 2);
  EXPECT_EQ(d.status, ALIVE);
  // Its moyo is larger than both 10 and its size: the owl leaves it.
  EXPECT_EQ(d.owl_status, UNCHECKED);
  EXPECT_EQ(d.matcher_status, ALIVE);
  EXPECT_EQ(record_of("B1").safety, INVINCIBLE);
  // Every stone holds its origin's record.
  EXPECT_EQ(dragon_at("A2").genus, 2);
  EXPECT_EQ(dragon_at("A2").status, ALIVE);
}

TEST(Dragons, ConnectedStonesAreOneDragonAndSeparatedOnesTwo)
{
  setup_dragons(three_dragons);
  EXPECT_EQ(dragon_grid(), expected_grid(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . a . . . . . .\n"
      ". . . a . b . . .\n"
      ". . . . b . . . .\n"
      ". . . . . . . . .\n"
      ". . . c . . d . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"));
  EXPECT_EQ(dragon_at("C7").size, 2);
  // White's knight's move E5-D3 is no connection: Black pushes in at E4
  // and cuts at D5 from D6, and neither cutting string can be captured.
  EXPECT_EQ(number_of_dragons, 4);
}

TEST(Dragons, IdsFollowTheFirstStoneOfEachDragonInRowMajorOrder)
{
  setup_dragons(
      ". . . . .\n"
      ". . . O .\n"
      ". X . . .\n"
      ". . . . .\n"
      ". . . . .\n");
  EXPECT_EQ(dragon_at("D4").id, 0);
  EXPECT_EQ(dragon_at("B3").id, 1);
  EXPECT_EQ(dragon_at("A1").id, -1);
  EXPECT_EQ(record_of("B3").origini, 2);
  EXPECT_EQ(record_of("B3").originj, 1);
}

TEST(Dragons, StoppingBeforeTheOwlLeavesMatcherStatusAndSafetyUnset)
{
  setup_dragons(two_eyes, EXAMINE_DRAGONS_WITHOUT_OWL);
  const dragon_data &d = dragon_at("B1");
  EXPECT_EQ(d.status, ALIVE);
  EXPECT_EQ(d.owl_status, UNCHECKED);
  EXPECT_EQ(d.matcher_status, UNKNOWN);
  EXPECT_EQ(record_of("B1").safety, -1);
  EXPECT_GE(record_of("B1").moyo, 0);
}

TEST(Dragons, ADeadStoneIsDeadToTheOwlAndToTheMatcher)
{
  // The white stone D1 can be captured at C1 and not saved.
  setup_dragons(owl_dead_stone);
  const dragon_data &d = dragon_at("D1");
  EXPECT_EQ(d.status, DEAD);
  EXPECT_EQ(d.owl_status, DEAD);
  EXPECT_EQ(d.matcher_status, DEAD);
  EXPECT_EQ(record_of("D1").safety, TACTICALLY_DEAD);
  // Only White's dragons are dead: White has no lively dragon.
  EXPECT_FALSE(lively_dragon_exists(WHITE));
  EXPECT_TRUE(lively_dragon_exists(BLACK));
}

TEST(Dragons, ADeadStringInsideAnotherColourIsARingCave)
{
  // The white stone E5 has no eyes, no second liberties and no lunch:
  // the empty points around it and the stone become one cave.
  setup_dragons(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . X X X . . .\n"
      ". . X . . . X . .\n"
      ". . X . O . X . .\n"
      ". . X . . . X . .\n"
      ". . . X X X . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n");
  Vertex e5 = vertex("E5");
  EXPECT_TRUE(worm[e5.i][e5.j].inessential);
  EXPECT_EQ(origin_of("D6"), origin_of("F4"));
  const dragon_data &ring = dragon_at("D5");
  EXPECT_EQ(ring.id, -1);
  EXPECT_EQ(ring.color, BLACK_BORDER);
  EXPECT_EQ(ring.size, 8);
}

TEST(Dragons, TheEmptyBoardAfterAPositionHasOnlyItsOneCave)
{
  setup_dragons(two_eyes);
  reset_engine_state(9);
  examine_position(BLACK, EXAMINE_ALL);
  EXPECT_EQ(number_of_dragons, 0);
  EXPECT_NE(dragon2, nullptr);
  for (int i = 0; i < 9; i++)
    for (int j = 0; j < 9; j++) {
      EXPECT_EQ(dragon[i][j].id, -1);
      EXPECT_EQ(dragon[i][j].size, 81);
      EXPECT_EQ(dragon[i][j].origini, 8);
      EXPECT_EQ(dragon[i][j].originj, 8);
      EXPECT_EQ(dragon2_of(i, j), nullptr);
      EXPECT_EQ(black_eye[i][j].origini, -1);
    }
}

TEST(Dragons, HelperCountsDoNotPileUpOverRepeatedAnalyses)
{
  // The cut patterns raise the cutting-stone counts of the black stone C5.
  setup_analysis(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . O . . . . . .\n"
      ". . X O . . . . .\n"
      ". . O . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n");
  make_worms();
  compute_initial_influence(WHITE, 0);
  Vertex c5 = vertex("C5");
  make_dragons(WHITE, 1);
  int cutstone = worm[c5.i][c5.j].cutstone;
  int cutstone2 = worm[c5.i][c5.j].cutstone2;
  int genus = dragon[c5.i][c5.j].genus;
  make_dragons(WHITE, 1);
  make_dragons(WHITE, 0);
  EXPECT_EQ(worm[c5.i][c5.j].cutstone, cutstone);
  EXPECT_EQ(worm[c5.i][c5.j].cutstone2, cutstone2);
  EXPECT_EQ(dragon[c5.i][c5.j].genus, genus);
}

TEST(Dragons, ARecordIsFoundOnlyForTheStonesOfTheAnalysis)
{
  setup_dragons(two_eyes);
  Vertex g5 = vertex("G5"), b1 = vertex("B1");
  EXPECT_EQ(dragon2_of(g5.i, g5.j), nullptr);
  ASSERT_TRUE(trymove(g5.i, g5.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
  // A stone placed since the analysis has no dragon of its own.
  EXPECT_EQ(dragon2_of(g5.i, g5.j), nullptr);
  EXPECT_NE(dragon2_of(b1.i, b1.j), nullptr);
  popgo();
}

TEST(Dragons, ALunchThatCanStillBeSavedIsTheDragonsLunch)
{
  // White's D4 stone is in atari (at D3) and can be saved there.
  setup_dragons(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . X . . .\n"
      ". . X O X . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  EXPECT_EQ(vertex_name(dragon_at("C4").lunchi, dragon_at("C4").lunchj), "D4");
}

// ---------------------------------------------------------------------------
// Amalgamation
// ---------------------------------------------------------------------------

namespace {

// Dragons made from the worms and numbered, then opened for joins again.
void setup_joins(const std::string &diagram)
{
  setup_dragons(diagram, EXAMINE_DRAGONS_WITHOUT_OWL);
  dragon2_initialized = 0;
}

}  // namespace

TEST(DragonJoins, TheOriginOfTheLargerOriginWormStays)
{
  setup_joins(
      ". . . . . . . . .\n"
      ". X X X . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      "O O O O O O O O O\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . X X X X X\n"
      ". . . . . . . . .\n");
  ASSERT_FALSE(same_dragon(1, 1, 7, 4));
  join_dragons(1, 1, 7, 4);
  EXPECT_EQ(origin_of("B8"), "J2");
  EXPECT_EQ(origin_of("J2"), "J2");
  EXPECT_EQ(dragon_at("J2").size, 8);
  // Joining a dragon to itself adds nothing.
  join_dragons(1, 1, 7, 8);
  EXPECT_EQ(dragon_at("J2").size, 8);
}

TEST(DragonJoins, OnEqualSizesTheEarlierOriginStays)
{
  setup_joins(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . X X\n"
      ". . . . . . . . .\n"
      "O O O O O O O O O\n"
      ". . . . . . . . .\n"
      ". X X . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n");
  ASSERT_FALSE(same_dragon(6, 1, 2, 7));
  join_dragons(6, 1, 2, 7);
  EXPECT_EQ(origin_of("B3"), "J7");
  EXPECT_EQ(dragon_at("J7").size, 4);
}

TEST(DragonJoins, JoiningAfterTheNumberingIsAnAssertion)
{
  setup_dragons(two_eyes);
  EXPECT_DEATH(join_dragons(8, 1, 7, 0), "dragon2_initialized == 0");
}

TEST(DragonJoins, SameDragonOfMissingPoints)
{
  setup_dragons(two_eyes);
  EXPECT_EQ(same_dragon(-1, -1, -1, -1), 1);
  EXPECT_EQ(same_dragon(-1, -1, 3, 3), 0);
  EXPECT_EQ(same_dragon(8, 1, 7, 0), 1);
}

// ---------------------------------------------------------------------------
// Escape
// ---------------------------------------------------------------------------

TEST(DragonEscape, ADragonShutInByTheOpponentHasNoEscape)
{
  setup_dragons(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . O O O . . .\n"
      ". . O . . . O . .\n"
      ". . O . X . O . .\n"
      ". . O . . . O . .\n"
      ". . . O O O . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n",
      EXAMINE_DRAGONS_WITHOUT_OWL);
  Vertex e5 = vertex("E5");
  EXPECT_EQ(compute_escape(e5.i, e5.j, 0), 0);
}

TEST(DragonEscape, AStoneInTheOpenEscapes)
{
  setup_dragons(empty_diagram(9), EXAMINE_WORMS);
  load_position(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . X . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n");
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  EXPECT_GT(dragon_at("E5").escape_route, 0);
}

TEST(DragonEscape, EveryEscapeValueFourStepsAwayCountsOnce)
{
  // From a lone stone in the centre of an empty board, with escape value 1
  // everywhere: the points four steps away that the search reaches.
  setup_dragons(
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . X . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n"
      ". . . . . . . . . . .\n",
      EXAMINE_DRAGONS_WITHOUT_OWL);
  static char goal[MAX_BOARD][MAX_BOARD];
  static int value[MAX_BOARD][MAX_BOARD];
  std::memset(goal, 0, sizeof goal);
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      value[i][j] = 1;
  goal[5][5] = 1;
  // Rings 1 to 4 by steps through empty points, the diagonals of the goal
  // counted as ring 1: every point at distance 4 in steps, and those at
  // distance 3 beyond a diagonal.
  int escape = dragon_escape(goal, BLACK, value);
  EXPECT_GT(escape, 16);
  // The search leaves its marks clear: a second search finds the same.
  EXPECT_EQ(dragon_escape(goal, BLACK, value), escape);
}

// ---------------------------------------------------------------------------
// Status and safety rules
// ---------------------------------------------------------------------------

namespace {

struct StatusCase {
  const char *what;
  int heyes, genus, escape;
  int moyo;
  bool lunch;                   // the white stone G8 as lunch
  int lunch_defend, lunch_size, lunch_cutstone;
  bool dead_worm;               // the dragon's worm attackable and not defendable
  int status;
};

const StatusCase status_cases[] = {
    {"true genus above 3", 0, 2, 0, 0, false, 0, 0, 0, false, ALIVE},
    {"dead lone worm", 0, 1, 10, 10, false, 0, 0, 0, true, DEAD},
    {"saveable lunch, two half eyes, little escape", 2, 0, 4, 10, true, 3, 1, 0, false,
     CRITICAL},
    {"saveable lunch of three stones", 1, 0, 4, 10, true, 3, 3, 0, false, CRITICAL},
    {"lunch and three half eyes", 3, 0, 10, 10, true, 0, 1, 0, false, ALIVE},
    {"lunch that cuts", 0, 0, 10, 10, true, 0, 1, 2, false, UNKNOWN},
    {"no escape and moyo 3", 2, 0, 0, 3, false, 0, 0, 0, false, DEAD},
    {"no escape and moyo 5", 2, 0, 0, 5, false, 0, 0, 0, false, UNKNOWN},
    {"three half eyes, escape 4", 3, 0, 4, 10, false, 0, 0, 0, false, CRITICAL},
    {"three half eyes, escape 5", 3, 0, 5, 10, false, 0, 0, 0, false, UNKNOWN},
};

// A lone black stone and a lone white stone, with the dragons numbered.
void setup_status_position()
{
  setup_dragons(
      ". . . . . . . . .\n"
      ". . . . . . O . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . X . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n",
      EXAMINE_DRAGONS_WITHOUT_OWL);
}

}  // namespace

class DragonStatusRules : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DragonStatusRules, FirstMatchingRuleGivesTheStatus)
{
  const StatusCase &c = GetParam();
  setup_status_position();
  Vertex e5 = vertex("E5"), g8 = vertex("G8");
  dragon_data &d = dragon[e5.i][e5.j];
  d.heyes = c.heyes;
  d.genus = c.genus;
  d.escape_route = c.escape;
  dragon2[d.id].moyo = c.moyo;
  d.lunchi = c.lunch ? g8.i : -1;
  d.lunchj = c.lunch ? g8.j : -1;
  worm_data &l = worm[g8.i][g8.j];
  l.defend_code = c.lunch_defend;
  l.size = c.lunch_size;
  l.cutstone = c.lunch_cutstone;
  if (c.dead_worm)
    worm[e5.i][e5.j].set_attack(WIN, 5, 4);
  EXPECT_EQ(compute_dragon_status(e5.i, e5.j), c.status) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, DragonStatusRules, ::testing::ValuesIn(status_cases));

TEST(DragonStatusRules, TheStatusNeedsTheNumbering)
{
  setup_status_position();
  dragon2_initialized = 0;
  EXPECT_DEATH(compute_dragon_status(4, 4), "dragon2_initialized");
}

namespace {

struct SafetyCase {
  const char *what;
  int owl_status;
  int heyes, genus, moyo, escape;
  int threat;
  int certain;
  int safety;
};

// The group of two_eyes without its invincibility: no worm is invincible
// and its eye spaces are left as they are (two sure eyes, genus set by
// each case).
const SafetyCase safety_cases[] = {
    {"owl dead", DEAD, 0, 3, 30, 30, UNCHECKED, 1, DEAD},
    {"owl critical", CRITICAL, 0, 3, 30, 30, UNCHECKED, 1, CRITICAL},
    {"unread, few eyes, small moyo", UNCHECKED, 1, 1, 10, 30, UNCHECKED, 1, WEAK},
    {"large true genus", ALIVE, 0, 3, 0, 30, UNCHECKED, 1, STRONGLY_ALIVE},
    {"large moyo", ALIVE, 0, 0, 21, 30, UNCHECKED, 1, STRONGLY_ALIVE},
    {"boxed in", ALIVE, 1, 0, 3, 9, UNCHECKED, 1, WEAKLY_ALIVE},
    {"boxed in, uncertain", ALIVE, 1, 0, 3, 9, UNCHECKED, 0, WEAK},
    {"attack threatened", ALIVE, 1, 1, 15, 30, CAN_THREATEN_ATTACK, 1, WEAKLY_ALIVE},
    {"plain alive", ALIVE, 1, 1, 15, 30, UNCHECKED, 1, ALIVE},
};

}  // namespace

class DragonSafetyRules : public ::testing::TestWithParam<SafetyCase> {};

TEST_P(DragonSafetyRules, FirstMatchingRuleGivesTheSafety)
{
  const SafetyCase &c = GetParam();
  setup_dragons(two_eyes);
  Vertex b1 = vertex("B1");
  int oi = dragon[b1.i][b1.j].origini, oj = dragon[b1.i][b1.j].originj;
  dragon_data &d = dragon[oi][oj];
  for (int i = 0; i < 9; i++)
    for (int j = 0; j < 9; j++)
      worm[i][j].invincible = 0;
  // Only one sure eye is left, so the eye spaces do not make it invincible.
  Vertex a1 = vertex("A1");
  black_eye[a1.i][a1.j].mineye = 0;
  d.owl_status = c.owl_status;
  d.heyes = c.heyes;
  d.genus = c.genus;
  d.escape_route = c.escape;
  d.owl_threat_status = c.threat;
  d.owl_attack_certain = c.certain;
  dragon2[d.id].moyo = c.moyo;
  EXPECT_EQ(compute_dragon_safety(d.id), c.safety) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, DragonSafetyRules, ::testing::ValuesIn(safety_cases));

TEST(DragonSafetyRules, ALoneWormThatCanBeCapturedIsTacticallyDead)
{
  setup_status_position();
  Vertex e5 = vertex("E5");
  worm[e5.i][e5.j].set_attack(WIN, 5, 4);
  EXPECT_EQ(compute_dragon_safety(dragon[e5.i][e5.j].id), TACTICALLY_DEAD);
}

TEST(DragonSafetyRules, TwoSeparateOnePointEyesAreInvincible)
{
  setup_dragons(two_eyes);
  for (int i = 0; i < 9; i++)
    for (int j = 0; j < 9; j++)
      worm[i][j].invincible = 0;
  EXPECT_EQ(dragon_invincible(8, 1), 1);
  Vertex a1 = vertex("A1");
  black_eye[a1.i][a1.j].mineye = 0;
  EXPECT_EQ(dragon_invincible(8, 1), 0);
}

// ---------------------------------------------------------------------------
// Records and neighbours
// ---------------------------------------------------------------------------

TEST(DragonRecords, TheEleventhNeighbourIsDropped)
{
  setup_dragons(
      "X . O . X . O . X\n"
      ". . . . . . . . .\n"
      "O . X . O . X . O\n"
      ". . . . . . . . .\n"
      "X . O . X . O . X\n"
      ". . . . . . . . .\n"
      "O . X . O . X . O\n"
      ". . . . . . . . .\n"
      "X . O . X . O . X\n",
      EXAMINE_DRAGONS_WITHOUT_OWL);
  ASSERT_GE(number_of_dragons, 12);
  dragon2[0].neighbors = 0;
  for (int k = 1; k <= 11; k++)
    add_adjacent_dragon(0, k);
  EXPECT_EQ(dragon2[0].neighbors, 10);
  for (int k = 0; k < 10; k++)
    EXPECT_EQ(dragon2[0].adjacent[k], k + 1);
  // Listed once, and never as its own neighbour.
  int before = dragon2[1].neighbors;
  add_adjacent_dragons(1, 1);
  add_adjacent_dragon(1, dragon2[1].adjacent[0]);
  EXPECT_EQ(dragon2[1].neighbors, before);
  EXPECT_DEATH(add_adjacent_dragon(0, number_of_dragons),
               "a >= 0 && a < number_of_dragons && b >= 0 && b < number_of_dragons");
}

TEST(DragonRecords, DragonsReachingOnePointInOnePassAreNeighbours)
{
  // B5 and F5 both reach D5 in the second pass.
  setup_dragons(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . O . . . . .\n"
      ". . . . . . . . .\n"
      ". X . . . X . . .\n"
      ". . . . . . . . .\n"
      ". . . O . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n",
      EXAMINE_DRAGONS_WITHOUT_OWL);
  ASSERT_FALSE(same_dragon(4, 1, 4, 5));
  auto lists = [](const dragon_data2 &d2, int id) {
    for (int k = 0; k < d2.neighbors; k++)
      if (d2.adjacent[k] == id)
        return true;
    return false;
  };
  EXPECT_TRUE(lists(record_of("B5"), dragon_at("F5").id));
  EXPECT_TRUE(lists(record_of("F5"), dragon_at("B5").id));
}

TEST(DragonRecords, StatusQueriesReadTheDragon)
{
  setup_dragons(two_eyes);
  EXPECT_EQ(dragon_status(8, 1), ALIVE);
  EXPECT_EQ(matcher_status(8, 1), ALIVE);
}

// ---------------------------------------------------------------------------
// Listing and display
// ---------------------------------------------------------------------------

TEST(DragonReports, OneStringListsItsWormCavityDragonAndCave)
{
  setup_dragons(
      ". . . . .\n"
      ". . . . .\n"
      ". . X . .\n"
      ". . . . .\n"
      ". . . . .\n");
  std::string text = capture_stderr([] { show_dragons(); });
  EXPECT_NE(text.find("C3 : (dragon C3) black string of size 1"), std::string::npos) << text;
  EXPECT_NE(text.find("E1 : cavity of size 24\n"), std::string::npos) << text;
  EXPECT_NE(text.find("C3 : B dragon size 1 "), std::string::npos) << text;
  EXPECT_NE(text.find("E1 : cave of size 24 and border color black-bordered cave\n"
                      "... surrounded by dragon at C3\n"),
            std::string::npos)
      << text;
}

TEST(DragonReports, AOnePointCaveOfBlackIsBlackBordered)
{
  setup_dragons(two_eyes);
  std::string text = capture_stderr([] { show_dragons(); });
  EXPECT_NE(text.find("A1 : cave of size 1 and border color black-bordered cave\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("E1 : B dragon size 7 (15.75), genus 2, half eyes 0, escape factor "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("safety invincible, owl status unchecked\n"), std::string::npos) << text;
}

TEST(DragonReports, OneRecordAtAPoint)
{
  setup_dragons(two_eyes);
  std::string text = capture_stderr([] {
    report_dragon(8, 1);
    report_dragon(4, 4);
    ascii_report_worm("B1");
  });
  EXPECT_NE(text.find("*** dragon at B1:\n"), std::string::npos) << text;
  EXPECT_NE(text.find("There is no dragon at E5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("*** worm at B1:\n"), std::string::npos) << text;
}

TEST(DragonDisplay, EachDragonHasOneLetter)
{
  setup_dragons(three_dragons);
  std::string text = capture_stderr([] { showboard(1); });
  // Black counts up from A, white down from z.
  EXPECT_NE(text.find(" 7 . . A . . . + . . 7"), std::string::npos) << text;
  EXPECT_NE(text.find(" 6 . . . A . z . . . 6"), std::string::npos) << text;
  EXPECT_NE(text.find(" 5 . . . . z . . . . 5"), std::string::npos) << text;
  EXPECT_NE(text.find(" 3 . . + y . . B . . 3"), std::string::npos) << text;
}
