// Liberty filling: neutral points filled when they are safe, the
// backfilling move that makes an unsafe one safe, a capture when the
// filling move is suicide; and no move where a point is one side's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "analysis_support.h"

namespace {

// A7 is neutral, but a black stone there would have A6 as its only
// liberty; A6 is safe for either colour.
const char *const corner_pocket =
    ". O . O . O .\n"
    ". O O O O O O\n"
    "X X X X X X X\n"
    ". X . X . X .\n"
    "X X X X X X X\n"
    ". . . . . . .\n"
    ". . . . . . .\n";

// A1 would be suicide for Black (B1 joins it without a liberty), but B1
// is not worth capturing (it gives White nothing), so A1 is no neutral
// point; D1, where White would join its living wall, is.
const char *const stone_not_worth_capturing =
    ". . . X O . .\n"
    ". . . X O . .\n"
    ". . . X O . .\n"
    "X X X X O . .\n"
    "X X X X O . .\n"
    "O O O X O . .\n"
    ". X O . O . .\n";

// Everything is Black's: no point has a claim of both colours.
const char *const settled =
    ". X . X .\n"
    "X X X X X\n"
    ". . X . .\n"
    "X X X X X\n"
    ". X . X .\n";

// fill_liberty's answer on the analysed position, with the Filllib trace.
struct Filled {
  std::string move;
  std::string trace;
};

Filled fill(const char *diagram, int color)
{
  setup_analysis(diagram);
  examine_position(color, EXAMINE_ALL);
  char buffer[1 << 16] = {0};
  FILE *saved = stderr;
  stderr = fmemopen(buffer, sizeof buffer - 1, "w");
  debug = DEBUG_FILLLIB;
  int i = -1, j = -1;
  int found = fill_liberty(&i, &j, color);
  debug = 0;
  std::fclose(stderr);
  stderr = saved;
  EXPECT_EQ(stackp, 0);
  return {found ? vertex_name(i, j) : "none", buffer};
}

TEST(Filllib, TableOfPositions)
{
  struct Case {
    const char *name;
    const char *diagram;
    int color;
    const char *move;
    const char *trace;  // a line the trace must hold
  };
  const Case cases[] = {
      {"dame between walls, black", dame_column, BLACK, "D7", "Filllib: Safety confirmed.\n"},
      {"dame between walls, white", dame_column, WHITE, "D7", "Filllib: Safety confirmed.\n"},
      {"the point that makes A7 safe, black", corner_pocket, BLACK, "A6",
       "Filllib: Considering move at A6.\nFilllib: Tactically safe.\n"},
      {"the same point for white", corner_pocket, WHITE, "A6", "Filllib: Tactically safe.\n"},
      {"beside a stone not worth capturing: the joining point", stone_not_worth_capturing, BLACK, "D1",
       "Filllib: Considering move at D1.\nFilllib: Tactically safe.\n"},
      {"own territory only", settled, BLACK, "none", "Filllib: No move found.\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Filled f = fill(c.diagram, c.color);
    EXPECT_EQ(f.move, c.move) << f.trace;
    EXPECT_NE(f.trace.find(c.trace), std::string::npos) << f.trace;
  }
}

TEST(Filllib, TheLibertyOfAStoneNotWorthCapturingIsNotFilled)
{
  Filled f = fill(stone_not_worth_capturing, BLACK);
  EXPECT_EQ(f.trace.find("Filllib: Considering move at A1.\n"), std::string::npos) << f.trace;
}

TEST(Filllib, CandidatesNeedEvidenceForBothColours)
{
  setup_analysis(corner_pocket);
  examine_position(BLACK, EXAMINE_ALL);
  auto flags = [](std::initializer_list<const char *> neighbours) {
    int found_black = 0, found_white = 0;
    for (const char *v : neighbours) {
      Vertex n = vertex(v);
      analyze_neighbor(n.i, n.j, &found_black, &found_white);
    }
    return std::to_string(found_black) + std::to_string(found_white);
  };
  // A6: Black's wall, White's wall, and A7 where Black cannot live.
  EXPECT_EQ(flags({"A7", "B6", "A5"}), "11");
  // A7: White's wall, and A6 where White can play safely.
  EXPECT_EQ(flags({"B7", "A6"}), "01");
  Vertex a6 = vertex("A6"), a7 = vertex("A7");
  EXPECT_EQ(living_neighbor(a6.i, a6.j, BLACK), 1);
  EXPECT_EQ(living_neighbor(a7.i, a7.j, BLACK), 0);
}

TEST(Filllib, BackfillingMoveJoinsTheUnsafeStone)
{
  setup_analysis(corner_pocket);
  examine_position(BLACK, EXAMINE_ALL);
  Vertex a7 = vertex("A7");
  int i = -1, j = -1;
  EXPECT_EQ(find_backfilling_move(a7.i, a7.j, BLACK, &i, &j), 1);
  EXPECT_EQ(vertex_name(i, j), "A6");
  EXPECT_EQ(stackp, 0);
}

TEST(Filllib, BackfillingOfASafeStoneIsNoMove)
{
  setup_analysis(dame_column);
  examine_position(BLACK, EXAMINE_ALL);
  Vertex d7 = vertex("D7"), a1 = vertex("A1");
  int i = -1, j = -1;
  // Reading finds no capture of a stone joined to the wall: nothing to
  // prepare, and no assertion.
  EXPECT_EQ(find_backfilling_move(d7.i, d7.j, BLACK, &i, &j), 0);
  EXPECT_EQ(find_backfilling_move(a1.i, a1.j, BLACK, &i, &j), 0);
  EXPECT_EQ(stackp, 0);
}

TEST(Filllib, TraceLevelAndDepthsAreRestored)
{
  setup_analysis(corner_pocket);
  examine_position(BLACK, EXAMINE_ALL);
  int depth_before = depth;
  verbose = 1;
  int i, j;
  fill_liberty(&i, &j, BLACK);
  EXPECT_EQ(verbose, 1);
  verbose = 0;
  EXPECT_EQ(depth, depth_before);
}

}  // namespace
