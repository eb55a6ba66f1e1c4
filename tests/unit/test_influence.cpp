// The influence function and its regions: how one source spreads, what
// stones and dead stones do to it, the cut-off and the floor of the
// propagation, the callback's tests before a pattern acts, and the owners
// and regions of a record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board_diagram.h"
#include "influence_internal.h"
#include "liberty.h"
#include "pattern_support.h"
#include "test_support.h"

namespace {

struct influence_data record;

float black_at(const struct influence_data &q, const char *v)
{
  Vertex pt = vertex(v);
  return q.black_influence[pt.i][pt.j];
}

float white_at(const struct influence_data &q, const char *v)
{
  Vertex pt = vertex(v);
  return q.white_influence[pt.i][pt.j];
}

// The worms of the position, then its influence with color to move and no
// dragons known.
void compute_for(int color)
{
  make_worms();
  compute_influence(&record, color, -1, -1, 0, nullptr);
}

// An empty record for the current board: no stones, nothing blocked.
void clear_record(struct influence_data &q)
{
  std::memset(&q, 0, sizeof q);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      q.white_permeability[i][j] = 1.0f;
      q.black_permeability[i][j] = 1.0f;
      q.white_attenuation[i][j] = 3.0f;
      q.black_attenuation[i][j] = 3.0f;
    }
}

// Black E5 with one liberty left among white D5, F5 and E6: capturable,
// and saved by extending when Black moves first.
const char *const e5_in_atari = ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . O . . . .\n"
                                ". . . O X O . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n";

class InfluenceFunction : public ::testing::Test {
protected:
  void SetUp() override { reset_pattern_test(19); }
};

TEST_F(InfluenceFunction, SingleStoneRadiatesAThirdToEachNeighbourAndASixthDiagonally)
{
  load_position(empty_diagram(19));
  play_move(9, 9, BLACK);
  compute_for(WHITE);
  EXPECT_FLOAT_EQ(black_at(record, "K10"), 100.0f);
  for (const char *v : {"K11", "K9", "J10", "L10"})
    EXPECT_NEAR(black_at(record, v), 100.0f / 3, 1e-4) << v;
  for (const char *v : {"J11", "L11", "J9", "L9"})
    EXPECT_NEAR(black_at(record, v), 100.0f / 6, 1e-4) << v;
  // Two steps out: straight on a ninth, a knight's move away a
  // eighteenth (through the orthogonal and the diagonal neighbour).
  EXPECT_NEAR(black_at(record, "K12"), 100.0f / 9, 1e-4);
  EXPECT_NEAR(black_at(record, "J12"), 100.0f / 18, 1e-4);
  // The stone blocks white around it but not its own influence.
  Vertex n = vertex("K11");
  Vertex d = vertex("L11");
  EXPECT_FLOAT_EQ(record.white_permeability[n.i][n.j], 0.25f);
  EXPECT_FLOAT_EQ(record.white_permeability[d.i][d.j], 0.5f);
  EXPECT_FLOAT_EQ(record.black_permeability[n.i][n.j], 1.0f);
  EXPECT_FLOAT_EQ(record.white_permeability[9][9], 0.0f);
  EXPECT_EQ(white_at(record, "K11"), 0.0f);
}

TEST_F(InfluenceFunction, InfluenceCrossesOpenSpaceToTheFarCornerAtTheFloor)
{
  load_position(empty_diagram(19));
  play_move(16, 2, BLACK);
  compute_for(WHITE);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      EXPECT_GT(record.black_influence[i][j], 0.0f) << vertex_name(i, j);
  EXPECT_FLOAT_EQ(black_at(record, "T19"), 0.0202f);
}

TEST_F(InfluenceFunction, StoneInAtariIsDeadWhenTheOpponentIsToMove)
{
  load_position(e5_in_atari);
  Vertex x = vertex("E5");
  compute_for(WHITE);
  EXPECT_EQ(record.p[x.i][x.j], EMPTY);
  EXPECT_EQ(record.black_strength[x.i][x.j], 0.0f);
  EXPECT_EQ(record.black_permeability[x.i][x.j], 0.0f);
  EXPECT_GT(white_at(record, "E5"), 0.0f);

  compute_for(BLACK);
  EXPECT_EQ(record.p[x.i][x.j], BLACK);
  EXPECT_EQ(record.black_strength[x.i][x.j], 100.0f);
  EXPECT_EQ(white_at(record, "E5"), 0.0f);
}

TEST_F(InfluenceFunction, StoneThatCannotBeSavedIsDeadWhoeverIsToMove)
{
  load_position("X O . . .\n"
                ". O . . .\n"
                ". . . . .\n"
                ". . . . .\n"
                ". . . . .\n");
  for (int color : {WHITE, BLACK}) {
    compute_for(color);
    EXPECT_EQ(record.p[0][0], EMPTY) << color;
    EXPECT_EQ(record.black_strength[0][0], 0.0f) << color;
  }
}

// Spreads a black source of that strength from the centre of an empty 5x5
// record, after `prepare` has changed the record.
template <typename Prepare>
void spread_from_centre(float strength, Prepare prepare)
{
  reset_engine_state(5);
  clear_record(record);
  record.black_strength[2][2] = strength;
  prepare(record);
  accumulate_influence(&record, 2, 2, BLACK);
}

// Black's permeability closed at the point above the source.
TEST_F(InfluenceFunction, ClosedPointPassesNothingOn)
{
  spread_from_centre(100.0f, [](influence_data &q) { q.black_permeability[1][2] = 0.0f; });
  // The closed point is reached from the source but spreads nothing: the
  // point beyond it gets only what comes round diagonally, far less than
  // the ninth of the open board.
  EXPECT_NEAR(record.black_influence[1][2], 100.0f / 3, 1e-4);
  EXPECT_LT(record.black_influence[0][2], 100.0f / 9 / 2);
  EXPECT_NEAR(record.black_influence[4][2], 100.0f / 9, 1e-4);
  for (int i = 0; i < 5; i++)
    for (int j = 0; j < 5; j++)
      EXPECT_EQ(record.w[i][j], 0.0f) << "the work buffer is cleared";
}

TEST_F(InfluenceFunction, WeakSourceReachesEachPointOnceAtTheFloor)
{
  spread_from_centre(0.05f, [](influence_data &) {});
  EXPECT_FLOAT_EQ(record.black_influence[2][2], 0.05f);
  for (int i = 0; i < 5; i++)
    for (int j = 0; j < 5; j++) {
      if (i != 2 || j != 2) {
        EXPECT_FLOAT_EQ(record.black_influence[i][j], 0.0202f) << vertex_name(i, j);
      }
    }
}

TEST_F(InfluenceFunction, FloorContributionDoesNotAddToInfluenceAlreadyThere)
{
  spread_from_centre(0.05f, [](influence_data &q) { q.black_influence[0][0] = 1.0f; });
  EXPECT_FLOAT_EQ(record.black_influence[0][0], 1.0f);
}

// From the point above the source the first direction falls to the
// cut-off through a half-open point: the contribution is not raised to the
// floor and the point stops there, so nothing reaches the point above it.
TEST_F(InfluenceFunction, CutOffEndsThePointsRemainingDirections)
{
  spread_from_centre(0.05f, [](influence_data &q) { q.black_permeability[1][2] = 0.5f; });
  EXPECT_FLOAT_EQ(record.black_influence[1][2], 0.0202f);
  EXPECT_EQ(record.black_influence[0][2], 0.0f);
  EXPECT_FLOAT_EQ(record.black_influence[0][1], 0.0202f) << "reached from (1,1)";
}

// From a weak source a diagonal step passes where one of the two points it
// passes between is fully open; where both are half open it falls to the
// cut-off and ends the source's later steps.
TEST_F(InfluenceFunction, WeakDiagonalStepNeedsOneOpenSide)
{
  spread_from_centre(0.05f, [](influence_data &q) { q.black_permeability[1][2] = 0.5f; });
  EXPECT_FLOAT_EQ(record.black_influence[1][1], 0.0202f);
  EXPECT_FLOAT_EQ(record.black_influence[3][3], 0.0202f);

  spread_from_centre(0.05f, [](influence_data &q) {
    q.black_permeability[1][2] = 0.5f;
    q.black_permeability[2][1] = 0.5f;
  });
  EXPECT_EQ(record.black_influence[1][1], 0.0f);
  EXPECT_EQ(record.black_influence[3][3], 0.0f) << "the later diagonals are not tried";
  EXPECT_FLOAT_EQ(record.black_influence[2][3], 0.0202f) << "the orthogonal steps came first";
}

// ---------------------------------------------------------------------------
// The callback's tests
// ---------------------------------------------------------------------------

struct pattern *barrier(const char *name)
{
  struct pattern *p = find_pattern(barrierspat, name);
  EXPECT_NE(p, nullptr) << name;
  return p;
}

// The matches of one record for color, before any callback acted.
std::vector<PatternMatch> matches_of(const char *name, int color)
{
  std::vector<PatternMatch> out;
  for (const PatternMatch &m : match_all(&barrierspat_db, color))
    if (m.name == name)
      out.push_back(m);
  return out;
}

std::string callback_trace(struct pattern *p, const PatternMatch &m, int color)
{
  return capture_stderr([&] {
    debug = DEBUG_INFLUENCE;
    influence_callback(m.m, m.n, color, p, m.ll, &record);
    debug = 0;
  });
}

TEST_F(InfluenceFunction, BarrierWhoseMarksAreClosedDoesNothingNotEvenItsConstraint)
{
  load_position(". . . . .\n"
                ". . . . .\n"
                ". . . . .\n"
                "X . X . .\n"
                ". . . . .\n");
  make_worms();
  init_influence(&record, WHITE, 0, nullptr);
  std::vector<PatternMatch> found = matches_of("Barrier3", WHITE);
  ASSERT_FALSE(found.empty());
  const PatternMatch &m = found[0];
  struct pattern *p = barrier("Barrier3");
  for (int k = 0; k < p->patlen && p->patn[k].att == ATT_BARRIER; k++) {
    int x, y;
    offset(p->patn[k].x, p->patn[k].y, m.m, m.n, &x, &y, m.ll);
    record.white_permeability[x][y] = 0.0f;
  }
  int nodes = stats.nodes;
  EXPECT_EQ(callback_trace(p, m, WHITE), "");
  EXPECT_EQ(stats.nodes, nodes) << "the break-through reading ran";

  init_influence(&record, WHITE, 0, nullptr);
  EXPECT_NE(callback_trace(p, m, WHITE).find("influence pattern 'Barrier3'"), std::string::npos);
  EXPECT_GT(stats.nodes, nodes);
}

TEST_F(InfluenceFunction, IntrusionNeedsItsStonesSafeAndItsOwnStonesRadiating)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". X . . X O . . .\n"
                ". . . . O O . . .\n");
  make_worms();
  std::vector<PatternMatch> found = matches_of("Intrusion1c", WHITE);
  ASSERT_EQ(found.size(), 1u);
  struct pattern *p = find_pattern(barrierspat, "Intrusion1c");

  init_influence(&record, WHITE, 0, nullptr);
  EXPECT_NE(callback_trace(p, found[0], WHITE).find("  intrusion at C1\n"), std::string::npos);

  init_influence(&record, WHITE, 0, nullptr);
  Vertex o = vertex("E1");
  record.white_strength[o.i][o.j] = 0.0f;
  EXPECT_EQ(callback_trace(p, found[0], WHITE), "") << "an own stone that radiates nothing";

  // An O stone in atari is not tactically safe.
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". X . . X . . . .\n"
                ". . . . O X . . .\n");
  make_worms();
  init_influence(&record, WHITE, 0, nullptr);
  found = matches_of("Intrusion1c", WHITE);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(callback_trace(p, found[0], WHITE), "");
}

TEST_F(InfluenceFunction, NobodyToMoveMatchesNoBarriers)
{
  load_position(". . . . .\n"
                ". . . . .\n"
                ". X . X .\n"
                ". . . . .\n"
                ". . . . .\n");
  make_worms();
  std::string trace = capture_stderr([] {
    debug = DEBUG_INFLUENCE;
    compute_influence(&record, EMPTY, -1, -1, 0, nullptr);
    debug = 0;
  });
  EXPECT_EQ(record.color_to_move, EMPTY);
  EXPECT_EQ(trace.find("Barrier"), std::string::npos) << trace;
  Vertex gap = vertex("C3");
  EXPECT_NE(record.white_permeability[gap.i][gap.j], 0.0f);

  compute_influence(&record, WHITE, -1, -1, 0, nullptr);
  EXPECT_EQ(record.white_permeability[gap.i][gap.j], 0.0f) << "the jump blocks White to move";
}

// ---------------------------------------------------------------------------
// Owners and regions
// ---------------------------------------------------------------------------

TEST_F(InfluenceFunction, OwnersOfAPointByItsTwoInfluences)
{
  struct Case {
    float white, black;
    int territory, moyo, area;
  } cases[] = {
    {0.0f, 0.0f, EMPTY, EMPTY, EMPTY},
    {0.0f, 0.03f, BLACK, BLACK, BLACK},
    {12.0f, 0.0f, WHITE, WHITE, WHITE},
    {0.8f, 6.0f, EMPTY, BLACK, BLACK},      // B > 7 W, B > 5, W < 10
    {0.9f, 6.0f, EMPTY, EMPTY, BLACK},      // B < 7 W: area only
    {10.0f, 80.0f, EMPTY, EMPTY, BLACK},    // W not below 10 for moyo; below 40 for area
    {40.0f, 200.0f, EMPTY, EMPTY, EMPTY},   // W not below 40
    {0.3f, 1.5f, EMPTY, EMPTY, BLACK},      // B > 3 W, B > 1
    {0.4f, 1.0f, EMPTY, EMPTY, EMPTY},      // B not above 1
    {6.0f, 0.8f, EMPTY, WHITE, WHITE},
    {5.0f, 5.0f, EMPTY, EMPTY, EMPTY},
  };
  make_worms();
  clear_record(record);
  for (const Case &c : cases) {
    record.white_influence[0][0] = c.white;
    record.black_influence[0][0] = c.black;
    SCOPED_TRACE(std::to_string(c.white) + " / " + std::to_string(c.black));
    EXPECT_EQ(whose_territory(&record, 0, 0), c.territory);
    EXPECT_EQ(whose_moyo(&record, 0, 0), c.moyo);
    EXPECT_EQ(whose_area(&record, 0, 0), c.area);
  }
}

TEST_F(InfluenceFunction, RestrictedMoyoOwnerIsStricter)
{
  struct Case {
    float white, black;
    int owner;
  } cases[] = {
    {0.8f, 6.0f, EMPTY},     // moyo, but B not above 10
    {0.8f, 12.0f, BLACK},    // B > 10 W, B > 10, W < 10
    {11.0f, 300.0f, BLACK},  // B > 25 W although W is not below 10
    {0.0f, 0.5f, BLACK},     // territory
  };
  make_worms();
  clear_record(record);
  for (const Case &c : cases) {
    record.white_influence[0][0] = c.white;
    record.black_influence[0][0] = c.black;
    EXPECT_EQ(whose_moyo_restricted(&record, 0, 0), c.owner) << c.white << " / " << c.black;
  }
}

TEST_F(InfluenceFunction, EmptyBoardHasNoRegions)
{
  load_position(empty_diagram(9));
  compute_for(WHITE);
  EXPECT_EQ(record.number_of_regions, 0);
}

TEST_F(InfluenceFunction, RegionSizeCountsOnlyPointsWithoutTheOwnersStones)
{
  load_position(". . . . .\n"
                ". . . . .\n"
                "X X X X X\n"
                ". . . . .\n"
                ". . . . .\n");
  compute_for(WHITE);
  EXPECT_EQ(record.number_of_regions, 3);
  for (int k = 1; k <= 3; k++)
    EXPECT_EQ(record.region_size[k], 20) << k;
  EXPECT_EQ(record.region_type[1], REGION_BLACK_TERRITORY);
  EXPECT_EQ(record.region_type[2], REGION_BLACK_MOYO);
  EXPECT_EQ(record.region_type[3], REGION_BLACK_AREA);
  EXPECT_EQ(grid([](int i, int j) { return char('0' + record.territory_segmentation[i][j]); }),
            expected_grid("1 1 1 1 1\n"
                          "1 1 1 1 1\n"
                          "1 1 1 1 1\n"
                          "1 1 1 1 1\n"
                          "1 1 1 1 1\n"));
}

TEST_F(InfluenceFunction, StringThatCanBeAttackedAndDefendedIsInNoMoyoRegion)
{
  load_position(e5_in_atari);
  compute_for(BLACK);
  Vertex x = vertex("E5");
  ASSERT_NE(worm[x.i][x.j].attack_code, 0);
  ASSERT_NE(worm[x.i][x.j].defend_code, 0);
  EXPECT_EQ(whose_territory(&record, x.i, x.j), BLACK);
  EXPECT_NE(record.territory_segmentation[x.i][x.j], 0);
  EXPECT_EQ(record.moyo_segmentation[x.i][x.j], 0);
}

}  // namespace
