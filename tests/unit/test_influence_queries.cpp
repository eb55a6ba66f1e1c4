// The influence queries: the move influence held and recomputed, the
// territory deltas per point and colour, illegal moves, the escape values
// and the dragon statuses they read, the score estimate from the initial
// influence, the dragon data the strengths are taken from, the displays,
// and the region codes against the influence values on random and real
// positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "board_diagram.h"
#include "cache.h"
#include "influence_internal.h"
#include "liberty.h"
#include "move_reasons.h"
#include "random.h"
#include "test_support.h"

namespace {

// Each test starts on a cleared 9x9 engine; a test that needs another size calls
// reset_engine_state again before it loads a position.
class InfluenceQueries : public ::testing::Test {
protected:
  void SetUp() override { reset_engine_state(9); }
};

// Turns a board name into the i, j pair for the board size in force, with rows counted from the
// top: D16 is (3, 3) on 19x19 and A9 is (0, 0) on 9x9. Call it only after the size is set.
Vertex at(const char *v)
{
  return vertex(v);
}

// The trymove counter stands in for "was it computed": a computation plays the move with trymove
// and so raises the count, while an answer from the held record leaves it alone.
TEST_F(InfluenceQueries, SameMoveTwiceIsComputedOnce)
{
  load_position(empty_diagram(9));
  play_move(4, 4, BLACK);
  make_worms();
  compute_initial_influence(BLACK, 0);
  // Reset only after the initial influence is done, so that the count covers the move computations
  // alone.
  reset_trymove_counter();
  Vertex m = at("C3");
  ASSERT_EQ(compute_move_influence(m.i, m.j, WHITE, nullptr), 1);
  int first = get_trymove_counter();
  EXPECT_GE(first, 1);
  ASSERT_EQ(compute_move_influence(m.i, m.j, WHITE, nullptr), 1);
  EXPECT_EQ(get_trymove_counter(), first);
  // The same point for the other colour is another move.
  compute_move_influence(m.i, m.j, BLACK, nullptr);
  // A count still equal to first would mean that White's held record had been handed out for
  // Black's move at C3.
  EXPECT_GT(get_trymove_counter(), first);
  // Every stone tried during the three calls has been taken back.
  EXPECT_EQ(stackp, 0);
}

// The stone exists only while the influence is computed: the record must show it, while the board
// afterwards must not.
TEST_F(InfluenceQueries, MoveInfluenceShowsTheNewStoneAsAFullSource)
{
  load_position(empty_diagram(9));
  make_worms();
  compute_initial_influence(WHITE, 1);
  Vertex m = at("E5");
  ASSERT_EQ(compute_move_influence(m.i, m.j, BLACK, nullptr), 1);
  EXPECT_FLOAT_EQ(move_influence.black_influence[m.i][m.j], 100.0f);
  // White's influence is exactly zero at the point, since the new black stone lets none of it in.
  EXPECT_FLOAT_EQ(move_influence.white_influence[m.i][m.j], 0.0f);
  EXPECT_EQ(whose_territory(&move_influence, m.i, m.j), BLACK);
  EXPECT_EQ(p[m.i][m.j], EMPTY) << "the move is taken back";
}

// A9 is suicide for White because both of its neighbours, B9 and A8, are black; B9 is illegal
// because it is occupied.
TEST_F(InfluenceQueries, IllegalMoveHasNoInfluenceAndNoDelta)
{
  load_position(". X . . . . . . .\n"
                "X . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  make_worms();
  compute_initial_influence(BLACK, 0);
  // A legal move is computed first so that a record is being held. An illegal move must answer 0
  // and not fall back on that earlier record.
  Vertex legal = at("G3");
  ASSERT_EQ(compute_move_influence(legal.i, legal.j, BLACK, nullptr), 1);
  Vertex suicide = at("A9");
  Vertex occupied = at("B9");
  EXPECT_EQ(compute_move_influence(suicide.i, suicide.j, WHITE, nullptr), 0);
  EXPECT_EQ(compute_move_influence(occupied.i, occupied.j, BLACK, nullptr), 0);
  for (auto delta : {influence_delta_territory, influence_delta_moyo, influence_delta_strict_moyo,
                     influence_delta_area, influence_delta_strict_area})
    EXPECT_EQ(delta(suicide.i, suicide.j, WHITE, nullptr), 0);
  // The tables are only there to be passed in; they are left uninitialised and not read, because
  // the call is expected to return 0.
  float white[MAX_BOARD][MAX_BOARD], black[MAX_BOARD][MAX_BOARD];
  int regions[MAX_BOARD][MAX_BOARD];
  EXPECT_EQ(get_move_influence(suicide.i, suicide.j, WHITE, nullptr, white, black, regions), 0);
  EXPECT_EQ(stackp, 0);
}

// The deltas are recomputed after compute_initial_influence and kept per
// colour: a second colour at the same point gets its own answer.
TEST_F(InfluenceQueries, TerritoryDeltaIsKeptPerPointAndColour)
{
  // The stones mirror each other across the E file, Black at C7 and C3, White at G7 and G3, so E5
  // gains territory for whichever colour plays there.
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X . . . O . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X . . . O . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  make_worms();
  Vertex m = at("E5");
  compute_initial_influence(BLACK, 0);
  int black_first = influence_delta_territory(m.i, m.j, BLACK, nullptr);
  int white_second = influence_delta_territory(m.i, m.j, WHITE, nullptr);

  // Starting the initial influence again drops the kept deltas. The colours are then asked in the
  // opposite order, so a value that leaked from the first colour asked to the second would differ
  // between the two rounds.
  compute_initial_influence(BLACK, 0);
  int white_first = influence_delta_territory(m.i, m.j, WHITE, nullptr);
  EXPECT_EQ(white_second, white_first);
  EXPECT_EQ(influence_delta_territory(m.i, m.j, BLACK, nullptr), black_first);
  EXPECT_GT(black_first, 0);
  EXPECT_GT(white_first, 0);

  // By the definition: the mover's gain minus the opponent's.
  compute_move_influence(m.i, m.j, BLACK, nullptr);
  // The move is recomputed just above so that move_influence surely holds Black's E5. If Black
  // went from 10 to 18 and White from 10 to 7, the delta would be 8 - (-3) = 11.
  int expected = (sum_territory(&move_influence, BLACK) - sum_territory(&initial_influence, BLACK))
                 - (sum_territory(&move_influence, WHITE)
                    - sum_territory(&initial_influence, WHITE));
  EXPECT_EQ(black_first, expected);
}

// This reads move_influence straight after the delta call, without computing the move itself, so
// it depends on that call leaving the record of C5 in place.
TEST_F(InfluenceQueries, StrictMoyoDeltaWeighsTheOwnGainOneAndAHalfTimes)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . O . .\n"
                ". . . . . . . . .\n"
                ". . X . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  make_worms();
  compute_initial_influence(BLACK, 0);
  Vertex m = at("C5");
  int delta = influence_delta_strict_moyo(m.i, m.j, BLACK, nullptr);
  double expected = 1.5 * sum_strict_moyo(&move_influence, BLACK)
                    - 1.5 * sum_strict_moyo(&initial_influence, BLACK)
                    - sum_strict_moyo(&move_influence, WHITE)
                    + sum_strict_moyo(&initial_influence, WHITE);
  // The sum is formed in double and cut towards zero only once, at the end: an own gain of 3 and
  // an opponent's loss of 2 give 1.5 * 3 + 2 = 6.5, hence 6. Rounding each term separately could
  // give another number.
  EXPECT_EQ(delta, (int)expected);
}

// D6 is a black stone with its last liberty at D5, where Black plays. One array marks stones of
// both colours: a marked stone of the mover counts as saved, a marked stone of the opponent as
// captured.
TEST_F(InfluenceQueries, SavedStonesKeepBlockingAndCapturedOnesStopRadiating)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . O . . . . .\n"
                ". . O X O . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  make_worms();
  Vertex x = at("D6");
  Vertex white_stone = at("C6");
  char saved[MAX_BOARD][MAX_BOARD];
  std::memset(saved, 0, sizeof saved);
  saved[x.i][x.j] = 1;
  saved[white_stone.i][white_stone.j] = 1;
  // Black's move saves the black stone and is valued with White to move.
  Vertex m = at("D5");
  ASSERT_EQ(compute_move_influence(m.i, m.j, BLACK, saved), 1);
  // The saved stone still shuts White out of its point, although it was nearly captured before the
  // move.
  EXPECT_EQ(move_influence.white_permeability[x.i][x.j], 0.0f);
  // The marked white stone no longer gives off influence, even though it is still standing on the
  // board.
  EXPECT_EQ(move_influence.white_strength[white_stone.i][white_stone.j], 0.0f);
}

// Seen from Black, the values run from 4 on its own stone, through 2 beside it and 1 on ground
// that belongs to nobody, down to 0 beside the white stone.
TEST_F(InfluenceQueries, EscapeValuesByTheOwnerOfEachPoint)
{
  reset_engine_state(19);
  load_position(empty_diagram(19));
  play_move(3, 3, BLACK);
  play_move(15, 15, WHITE);
  make_worms();
  int escape[MAX_BOARD][MAX_BOARD];
  compute_escape_influence(nullptr, BLACK, escape, 0);
  // The open board is full of low-intensity sources of both colours: room
  // to run into is nobody's area.
  Vertex stone = at("D16");
  Vertex near_black = at("D15");
  Vertex near_white = at("Q5");
  Vertex far = at("A1");
  EXPECT_EQ(escape[stone.i][stone.j], 4);
  EXPECT_EQ(escape[near_black.i][near_black.j], 2);
  EXPECT_EQ(escape[near_white.i][near_white.j], 0);
  EXPECT_EQ(whose_area(&escape_influence, far.i, far.j), EMPTY);
  EXPECT_EQ(escape[far.i][far.j], 1);
  // Escape influence is computed with neither side to move, unlike the initial and move records.
  EXPECT_EQ(escape_influence.color_to_move, EMPTY);
}

// Inside a reading the game position's number stays the same while the
// board changes: the escape values follow the board.
TEST_F(InfluenceQueries, EscapeValuesFollowTheBoardInsideReadings)
{
  load_position(empty_diagram(9));
  play_move(4, 2, BLACK);
  make_worms();
  int before[MAX_BOARD][MAX_BOARD];
  int after[MAX_BOARD][MAX_BOARD];
  compute_escape_influence(nullptr, BLACK, before, 0);
  Vertex w = at("F5");
  // The trial stone must really be on the board, otherwise both tables would describe the same
  // position. The second table is taken before popgo removes the stone again.
  ASSERT_TRUE(trymove(w.i, w.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
  compute_escape_influence(nullptr, BLACK, after, 0);
  popgo();
  EXPECT_NE(before[w.i][w.j], 0);
  // F5 was open to Black before and now carries a white stone. Values kept under the position
  // number alone would repeat the first table here and fail.
  EXPECT_EQ(after[w.i][w.j], 0);
}

// The wall patterns ask for a living stone behind the wall: the escape
// values read the dragon statuses, and a changed status is seen by the
// next computation, as by one after every cache is cleared.
void load_backed_wall()
{
  reset_engine_state(19);
  load_position(empty_diagram(19));
  // J10 and J11 form the wall, and L10 is the stone behind it. The side under test is the one
  // facing the white stones at D10 and D11, with H10 directly in front.
  for (const char *v : {"J10", "J11", "L10"}) {
    Vertex x = at(v);
    play_move(x.i, x.j, BLACK);
  }
  for (const char *v : {"D10", "D11", "E13", "Q16", "Q4"}) {
    Vertex x = at(v);
    play_move(x.i, x.j, WHITE);
  }
  // The dragon stage has to run before the helper returns, because the tests read and rewrite
  // matcher_status, which belongs to the dragon data.
  examine_position(BLACK, EXAMINE_DRAGONS);
}

using escape_table = int[MAX_BOARD][MAX_BOARD];

// Taking the tables by reference to the full array type keeps both dimensions known. Only the
// board_size square is compared, since callers pass uninitialised locals whose cells beyond the
// board mean nothing.
void expect_same_values(const escape_table &a, const escape_table &b)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      EXPECT_EQ(a[i][j], b[i][j]) << vertex_name(i, j);
}

// Three tables are made: with the wall alive, after its status changes, and after every cache is
// cleared. The last is the reference, because nothing kept can have fed it.
TEST_F(InfluenceQueries, EscapeValuesFollowTheDragonStatuses)
{
  load_backed_wall();
  Vertex wall = at("J10");
  // If the wall were already dead here, the later status change would alter nothing and the
  // comparison would prove nothing.
  ASSERT_NE(dragon[wall.i][wall.j].matcher_status, DEAD);
  escape_table alive;
  escape_table dead;
  escape_table fresh;
  compute_escape_influence(nullptr, BLACK, alive, 0);
  change_matcher_status(wall.i, wall.j, DEAD);
  compute_escape_influence(nullptr, BLACK, dead, 0);
  clear_influence_caches();
  compute_escape_influence(nullptr, BLACK, fresh, 0);
  // In front of the wall the extra source is gone.
  Vertex front = at("H10");
  // The living stone behind the wall lifts H10 to 2; with the wall marked dead it falls back to 1.
  EXPECT_EQ(alive[front.i][front.j], 2);
  EXPECT_EQ(fresh[front.i][front.j], 1);
  expect_same_values(dead, fresh);
}

// A hold computes each colour once, asked in any order, and answers with
// the values computed without it; after it the statuses are read again.
TEST_F(InfluenceQueries, HeldEscapeValuesAreTheFreshOnesOfEachColour)
{
  load_backed_wall();
  // Index 0 holds White's table and index 1 Black's, matching the color == BLACK lookup further
  // down.
  escape_table fresh[2];
  compute_escape_influence(nullptr, WHITE, fresh[0], 0);
  compute_escape_influence(nullptr, BLACK, fresh[1], 0);
  Vertex wall = at("J10");
  {
    // The hold lasts until the closing brace of this block; its end is what lets the final
    // computation see the changed status.
    escape_values_hold hold;
    // Black is asked first here, while the reference tables were made with White first, so the
    // order of asking is tested as well.
    for (int color : {BLACK, WHITE}) {
      escape_table held;
      compute_escape_influence(nullptr, color, held, 0);
      expect_same_values(held, fresh[color == BLACK]);
    }
    // The holder promises no change; one made anyway shows that the
    // values are not computed again.
    change_matcher_status(wall.i, wall.j, DEAD);
    escape_table held;
    compute_escape_influence(nullptr, BLACK, held, 0);
    expect_same_values(held, fresh[1]);
  }
  escape_table dead;
  compute_escape_influence(nullptr, BLACK, dead, 0);
  Vertex front = at("H10");
  // Once the hold has ended, the dead wall counts and H10 drops to 1, the value it has without the
  // wall's support.
  EXPECT_EQ(dead[front.i][front.j], 1);
}

// The score is positive for White, so a board that belongs entirely to Black comes out negative.
TEST_F(InfluenceQueries, ScoreEstimateWithoutCoefficientsCountsTerritoryAndDeadStones)
{
  reset_engine_state(5);
  load_position(". . . . .\n"
                ". . . . .\n"
                ". . X . .\n"
                ". . . . .\n"
                "O X . . .\n");
  make_worms();
  compute_initial_influence(WHITE, 0);
  Vertex dead = at("A1");
  // The expected total relies on this stone being treated as dead. It then counts twice, once as a
  // prisoner and once as the point beneath it: 22 + 2 = 24.
  ASSERT_EQ(initial_influence.white_strength[dead.i][dead.j], 0.0f);
  // 22 empty points of black territory, and the dead white stone twice.
  EXPECT_FLOAT_EQ(influence_estimate_score(0.0f, 0.0f), -24.0f);
  EXPECT_FLOAT_EQ(influence_estimate_score(0.5f, 0.3f), -24.0f) << "no moyo or area points";
}

// The moyo and area points are counted again here through the owner functions and compared with
// what each coefficient adds to the estimate.
TEST_F(InfluenceQueries, ScoreEstimateWeighsMoyoAndArea)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X . . . O . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  make_worms();
  compute_initial_influence(WHITE, 0);
  // Both arrays are indexed by colour value; the slot for EMPTY stays at zero because unowned
  // points are filtered out first.
  int moyo[3] = {0, 0, 0};
  int area[3] = {0, 0, 0};
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == EMPTY && whose_territory(&initial_influence, i, j) == EMPTY) {
        // Each empty point counts at most once, in the strongest class that claims it: territory
        // is excluded above, and area is looked at only when nobody has the moyo.
        if (int y = whose_moyo(&initial_influence, i, j); y != EMPTY)
          moyo[y]++;
        else if (int a = whose_area(&initial_influence, i, j); a != EMPTY)
          area[a]++;
      }
  // Without at least one moyo or area point, both comparisons below would hold trivially as 0 = 0.
  ASSERT_GT(moyo[BLACK] + moyo[WHITE] + area[BLACK] + area[WHITE], 0);
  float territory_only = influence_estimate_score(0.0f, 0.0f);
  // Subtracting the estimate with zero coefficients cancels territory and prisoners. With a
  // coefficient of 1, 3 white and 8 black moyo points must then shift the score by -5.
  EXPECT_NEAR(influence_estimate_score(1.0f, 0.0f) - territory_only, moyo[WHITE] - moyo[BLACK],
              1e-4);
  EXPECT_NEAR(influence_estimate_score(0.0f, 1.0f) - territory_only, area[WHITE] - area[BLACK],
              1e-4);
}

// Every point is asked for Black's moyo size, and the answer is checked against the region tables
// of the initial influence.
TEST_F(InfluenceQueries, MoyoSizeOfTheRegionAtAPoint)
{
  reset_engine_state(19);
  load_position(empty_diagram(19));
  for (const char *v : {"D4", "D10", "D16", "K4", "Q4"})
    play_move(vertex(v).i, vertex(v).j, BLACK);
  play_move(vertex("Q16").i, vertex("Q16").j, WHITE);
  make_worms();
  compute_initial_influence(WHITE, 0);
  bool found = false;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int region = initial_influence.moyo_segmentation[i][j];
      int size = influence_get_moyo_size(i, j, BLACK, 1);
      // Region number 0 means the point lies in no region, so it is ruled out before it can be
      // used as an index.
      if (region && initial_influence.region_type[region] == REGION_BLACK_MOYO) {
        EXPECT_EQ(size, initial_influence.region_size[region]);
        // The size is given only to the colour that owns the region; the same point asked for
        // White answers 0.
        EXPECT_EQ(influence_get_moyo_size(i, j, WHITE, 1), 0);
        found = true;
      }
      else
        EXPECT_EQ(size, 0) << vertex_name(i, j);
    }
  // Guards against a board without any black moyo, where only the zero branch would have been
  // checked.
  EXPECT_TRUE(found);
}

// ---------------------------------------------------------------------------
// Dragon data behind the strengths
// ---------------------------------------------------------------------------

// Saves and restores the dragon tables a test rewrites.
// The tests below poke ids and safeties into the dragon tables; on the way
// out the tables are rebuilt from the worms, so nothing poked outlives the
// test.  (The records of an earlier analysis cannot be put back: every
// dragon analysis frees them.)
struct dragon_tables {
  // Being a destructor, this also runs when a failed ASSERT leaves the test early.
  ~dragon_tables() { clear_dragons(); }
};

// The safety is written straight into dragon2 for one stone, and the initial influence is
// recomputed for each value with dragons known, which is the mode that takes strengths from the
// dragon tables.
TEST_F(InfluenceQueries, StrengthFollowsTheDragonsSafetyAndStaysInTheTable)
{
  load_position(empty_diagram(9));
  play_move(4, 4, BLACK);
  make_worms();
  dragon_tables keep;
  make_dragons(WHITE, 0);
  int id = dragon[4][4].id;
  // The id indexes dragon2 in the loop below, so a negative one must stop the test here.
  ASSERT_GE(id, 0);
  struct Case {
    int safety;
    float strength;
  } cases[] = {{ALIVE, 90.0f}, {CRITICAL, 50.0f}, {INVINCIBLE, 100.0f}, {DEAD, 0.0f},
               {-1, 100.0f}, {INSUBSTANTIAL, 0.0f}};
  for (const Case &c : cases) {
    dragon2[id].safety = c.safety;
    compute_initial_influence(WHITE, 1);
    EXPECT_FLOAT_EQ(initial_influence.black_strength[4][4], c.strength) << c.safety;
  }
  // The loop ended on INSUBSTANTIAL, so DEAD has to be set and the influence recomputed before the
  // permeability is checked.
  dragon2[id].safety = DEAD;
  compute_initial_influence(WHITE, 1);
  EXPECT_NE(initial_influence.white_permeability[4][4], 0.0f) << "a dead dragon blocks nothing";
}

// Three ways in which an id can fail to name a real dragon: no tables at all, an id past the end,
// and a stone played after the analysis. In each the stone must count at full strength.
TEST_F(InfluenceQueries, DragonIdsOutsideTheLastAnalysisAreNotRead)
{
  load_position(empty_diagram(9));
  play_move(4, 4, BLACK);
  make_worms();
  dragon_tables keep;
  // No dragons made at all, as in a fresh process.
  dragon2 = nullptr;
  number_of_dragons = 0;
  dragon[4][4].id = 0;
  dragon[4][4].color = BLACK;
  compute_initial_influence(WHITE, 1);
  EXPECT_FLOAT_EQ(initial_influence.black_strength[4][4], 100.0f);
  // A stale id beyond the dragons of the last analysis.
  make_dragons(WHITE, 0);
  // make_dragons has just rebuilt valid tables, so only this one id is wrong: with one dragon it
  // would be 4, past the end of the table.
  dragon[4][4].id = number_of_dragons + 3;
  compute_initial_influence(WHITE, 1);
  EXPECT_FLOAT_EQ(initial_influence.black_strength[4][4], 100.0f);
  // A move on a point that was empty when the dragons were made.
  make_dragons(WHITE, 0);
  Vertex m = at("C3");
  ASSERT_EQ(compute_move_influence(m.i, m.j, WHITE, nullptr), 1);
  EXPECT_FLOAT_EQ(move_influence.white_strength[m.i][m.j], 100.0f);
}

TEST_F(InfluenceQueries, AnalysisForNoColourHasNobodyToMove)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X . X . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . O . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  examine_position(EMPTY, EXAMINE_DRAGONS);
  EXPECT_EQ(initial_influence.color_to_move, EMPTY);
  Vertex gap = at("D7");
  // D7 lies between the black stones at C7 and E7. With neither side to move, the gap is not
  // closed to White.
  EXPECT_NE(initial_influence.white_permeability[gap.i][gap.j], 0.0f);
}

// The record's color_to_move is the opponent of the colour passed in. The board does not change
// between the two calls, so a second analysis that was skipped because the position is the same
// would leave BLACK in place.
TEST_F(InfluenceQueries, AnalysisOfOneColourIsNotReusedForTheOther)
{
  load_position(". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . X . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . O . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  examine_position(WHITE, EXAMINE_ALL);
  EXPECT_EQ(initial_influence.color_to_move, BLACK);
  examine_position(BLACK, EXAMINE_ALL);
  EXPECT_EQ(initial_influence.color_to_move, WHITE);
}

// ---------------------------------------------------------------------------
// Displays
// ---------------------------------------------------------------------------

std::string stderr_of(void (*fn)())
{
  // fn is a plain function pointer, so only lambdas without captures fit; that is why callers look
  // up their vertex inside the lambda. Captures cannot be nested, so fn must not start one of its
  // own.
  testing::internal::CaptureStderr();
  fn();
  return testing::internal::GetCapturedStderr();
}

// A record filled by hand instead of by an influence computation. Several tests share it, so each
// clears it before use.
struct influence_data table_record;

// The first flag draws the stones of the record in place of their values; the second prints eps
// for values above 0 and below 1. The centre, 0.99, thus shows as O, then eps, then 0.99 over the
// three calls.
TEST_F(InfluenceQueries, NumericTablesMarkEpsilonAndStonesOnlyWhereAsked)
{
  reset_engine_state(3);
  std::memset(&table_record, 0, sizeof table_record);
  float values[MAX_BOARD][MAX_BOARD] = {{0.5f, 0.0f, 1.0f}, {12.0f, 0.99f, 3.0f},
                                        {0.25f, 7.0f, 100.0f}};
  table_record.p[1][1] = WHITE;
  table_record.p[2][2] = BLACK;
  testing::internal::CaptureStderr();
  print_numeric_influence(&table_record, values, "%3.0f", 1, 1);
  print_numeric_influence(&table_record, values, "%3.0f", 0, 1);
  print_numeric_influence(&table_record, values, "%3.2f", 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "eps   0   1 \n"
            " 12   O   3 \n"
            "eps   7   X \n"
            "\n"
            "eps   0   1 \n"
            " 12 eps   3 \n"
            "eps   7 100 \n"
            "\n"
            "0.50 0.00 1.00 \n"
            "12.00 0.99 3.00 \n"
            "0.25 7.00 100.00 \n"
            "\n");
}

// Negative codes belong to Black and positive ones to White, with 3 for territory, 2 for moyo and
// 1 for area. At 0.8 against 6, Black passes 7 * 0.8 = 5.6 and gets -2; at 0.9 against 6 it misses
// 6.3 but passes 2.7 and gets -1.
TEST_F(InfluenceQueries, RegionCodesPutTerritoryBeforeMoyoBeforeArea)
{
  reset_engine_state(3);
  std::memset(&table_record, 0, sizeof table_record);
  float w[3][3] = {{0, 0, 0.8f}, {0.9f, 6, 0}, {0, 0.5f, 5}};
  float b[3][3] = {{0, 4, 6}, {6, 0.8f, 0}, {0.3f, 2, 5}};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      table_record.white_influence[i][j] = w[i][j];
      table_record.black_influence[i][j] = b[i][j];
    }
  float white[MAX_BOARD][MAX_BOARD], black[MAX_BOARD][MAX_BOARD];
  int regions[MAX_BOARD][MAX_BOARD];
  retrieve_influence(&table_record, white, black, regions);
  int expected[3][3] = {{0, -3, -2}, {-1, 2, 0}, {-3, -1, 0}};
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      EXPECT_EQ(regions[i][j], expected[i][j]) << i << "," << j;
      EXPECT_EQ(white[i][j], w[i][j]);
      EXPECT_EQ(black[i][j], b[i][j]);
    }
}

TEST_F(InfluenceQueries, PrintedSectionsComeInTheirOrder)
{
  load_position(empty_diagram(9));
  play_move(4, 4, BLACK);
  make_worms();
  // These five bits select four pairs of white and black tables and the region map, which makes
  // the nine headers listed below.
  printmoyo = 0x1f0;
  std::string out = stderr_of([] { print_initial_influence(WHITE, 1); });
  // printmoyo is a global, so it is set back to zero before any check, to keep later computations
  // from printing.
  printmoyo = 0;
  const char *headers[] = {"white attenuation (dragons known):\n",
                           "black attenuation (dragons known):\n", "white permeability:\n",
                           "black permeability:\n", "white strength:\n", "black strength:\n",
                           "white influence (dragons known):\n",
                           "black influence (dragons known):\n",
                           "influence regions (dragons known):\n"};
  size_t from = 0;
  for (const char *h : headers) {
    size_t found = out.find(h, from);
    ASSERT_NE(found, std::string::npos) << h;
    // The next search starts just past this header, so a header that appears too early is not
    // found and the order is enforced.
    from = found + 1;
  }
  EXPECT_NE(out.find(" 5 . . x x X x x . . 5"), std::string::npos) << out;
}

TEST_F(InfluenceQueries, OnlyTheChosenSectionsPrint)
{
  load_position(empty_diagram(9));
  make_worms();
  printmoyo = 0x10;
  std::string out = stderr_of([] { print_initial_influence(WHITE, 0); });
  printmoyo = 0;
  // rfind with position 0 can match only at the very start, so this checks that the region map is
  // the first thing printed.
  EXPECT_EQ(out.rfind("influence regions (dragons unknown):\n", 0), 0u) << out;
  EXPECT_EQ(out.find("strength"), std::string::npos);
}

// The move chosen for printing is named by its row on a 19x19 board, so it
// carries over to the board in use; a row beyond it never prints.
TEST_F(InfluenceQueries, ChosenMovePrintsItsInfluenceOnTheBoardInUse)
{
  load_position(empty_diagram(9));
  make_worms();
  compute_initial_influence(WHITE, 1);
  Vertex e5 = at("E5");
  // E5 has row 4 on 9x9, which is given as row 4 + 19 - 9 = 14 in 19x19 terms; the column needs no
  // shift.
  debug_influence_move(e5.i + 19 - 9, e5.j);
  printmoyo = 0x10;
  std::string out = stderr_of([] {
    Vertex m = vertex("E5");
    compute_move_influence(m.i, m.j, BLACK, nullptr);
  });
  std::string other = stderr_of([] {
    Vertex m = vertex("D5");
    compute_move_influence(m.i, m.j, BLACK, nullptr);
  });
  // Withdraws the chosen move, which would otherwise stay set for the tests that follow.
  debug_influence_move(-1, -1);
  printmoyo = 0;
  EXPECT_NE(out.find("influence regions (dragons known):\n"), std::string::npos) << out;
  EXPECT_EQ(other, "");
}

// ---------------------------------------------------------------------------
// Region codes against the values, on random and real positions
// ---------------------------------------------------------------------------

// The region code of the values as the rules for owners say.
int code_by_values(float w, float b)
{
  // Any influence at all is enough for territory when the opponent has exactly none, which is why
  // this is tested before the ratios.
  if (b > 0 && w == 0)
    return -3;
  if (w > 0 && b == 0)
    return 3;
  // Whatever passes the moyo test also passes the area test, so moyo must come first. White 1
  // against Black 8 gives -2, while 10 against 80 fails the limit on White's value and falls
  // through to -1.
  if (b > 7 * w && b > 5.0f && w < 10.0f)
    return -2;
  if (w > 7 * b && w > 5.0f && b < 10.0f)
    return 2;
  if (b > 3 * w && b > 1.0f && w < 40.0f)
    return -1;
  if (w > 3 * b && w > 1.0f && b < 40.0f)
    return 1;
  // Reached when neither colour is far enough ahead, as with 1 against 3, where 3 > 3 is false,
  // and when both values are zero.
  return 0;
}

void expect_codes_agree(int color, const std::string &where)
{
  static float white[MAX_BOARD][MAX_BOARD], black[MAX_BOARD][MAX_BOARD];
  static int regions[MAX_BOARD][MAX_BOARD];
  examine_position(color, EXAMINE_ALL);
  // examine_position comes first because the value 1 asks for the influence with dragons known,
  // which needs the dragon data of this very position.
  get_initial_influence(color, 1, white, black, regions);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      ASSERT_EQ(regions[i][j], code_by_values(white[i][j], black[i][j]))
          << where << " at " << vertex_name(i, j) << ": " << white[i][j] << " / "
          << black[i][j];
}

// Seeded random legal moves for both colours in turn, captures and all.
void play_random_stones(unsigned seed, int moves)
{
  // The fixed seed makes the game repeatable, so a failure can be replayed from the seed in its
  // message.
  qv_srand(seed);
  int color = BLACK;
  for (int k = 0; k < moves; k++) {
    int i = qv_rand() % board_size;
    int j = qv_rand() % board_size;
    if (p[i][j] == EMPTY && is_legal(i, j, color))
      play_move(i, j, color);
    // The turn passes even when the chosen point was taken or illegal, so moves is an upper limit
    // on the stones played.
    color = OTHER_COLOR(color);
  }
}

TEST_F(InfluenceQueries, RegionCodesAgreeWithTheValuesOnRandomPositions)
{
  for (unsigned seed = 1; seed <= 3; seed++)
    for (int size : {9, 13, 19}) {
      reset_engine_state(size);
      // That makes 40, 84 and 180 attempts on the three board sizes.
      play_random_stones(seed, size * size / 2);
      expect_codes_agree(seed % 2 ? BLACK : WHITE,
                         "seed " + std::to_string(seed) + " size " + std::to_string(size));
    }
}

TEST_F(InfluenceQueries, RegionCodesAgreeWithTheValuesOnRealGames)
{
  const char *dir = "/usr/share/goban";
  std::vector<std::string> games;
  if (DIR *d = opendir(dir)) {
    while (dirent *e = readdir(d)) {
      std::string name = e->d_name;
      bool ours = name.rfind("Hon-", 0) == 0 || name.rfind("M-", 0) == 0
                  || name.rfind("Nih-", 0) == 0;
      // The length check also keeps size() - 4 from wrapping round for very short names.
      if (ours && name.size() > 4 && name.substr(name.size() - 4) == ".sgf")
        games.push_back(name);
    }
    closedir(d);
  }
  if (games.empty())
    GTEST_SKIP() << "no game records in " << dir;
  // readdir gives no fixed order, so the names are sorted before the cut to make the same games
  // chosen on every run.
  std::sort(games.begin(), games.end());
  // The min keeps resize from padding a shorter list with empty names.
  games.resize(std::min<size_t>(games.size(), 4));
  for (const std::string &name : games)
    for (const char *until : {"60", "120"}) {
      reset_engine_state(19);
      SGFTree tree;
      sgftree_clear(&tree);
      ASSERT_TRUE(sgftree_readfile(&tree, (std::string(dir) + "/" + name).c_str())) << name;
      Gameinfo game;
      gameinfo_clear(&game, 19);
      // Anything the loader prints to stderr is captured and thrown away.
      testing::internal::CaptureStderr();
      gameinfo_load_sgfheader(&game, tree.root);
      int next = gameinfo_play_sgftree(&game, tree.root, until);
      testing::internal::GetCapturedStderr();
      sgfFreeNode(tree.root);
      // Any next colour other than WHITE, including none, is analysed as BLACK.
      expect_codes_agree(next == WHITE ? WHITE : BLACK, name + " move " + until);
    }
}

// ---------------------------------------------------------------------------
// The order of the barrier matches
// ---------------------------------------------------------------------------

// compute_influence into `out` with the influence trace on or off, each
// reading afresh.
void compute_traced(struct influence_data *out, int color, bool traced)
{
  static struct influence_data q;
  // Both reading caches are emptied, so the second of two runs cannot answer from what the first
  // one read.
  reading_cache_clear();
  clear_persistent_reading_cache();
  testing::internal::CaptureStderr();
  if (traced)
    debug = DEBUG_INFLUENCE;
  compute_influence(&q, color, -1, -1, 0, nullptr);
  debug = 0;
  testing::internal::GetCapturedStderr();
  *out = q;
}

void expect_same_records(const struct influence_data &a, const struct influence_data &b,
                         const std::string &where)
{
  // Permeability is compared before influence at each point, and exactly, without tolerance, since
  // the same closed points must lead to the same values.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      ASSERT_EQ(a.white_permeability[i][j], b.white_permeability[i][j]) << where << " at "
                                                                        << vertex_name(i, j);
      ASSERT_EQ(a.black_permeability[i][j], b.black_permeability[i][j]) << where << " at "
                                                                        << vertex_name(i, j);
      ASSERT_EQ(a.white_influence[i][j], b.white_influence[i][j]) << where;
      ASSERT_EQ(a.black_influence[i][j], b.black_influence[i][j]) << where;
    }
}

// Without the trace the barrier matches wait for the end of the pattern
// pass and are decided cheapest first; with it they are taken as they
// come.  Both close the same points, on the board and after a move.
TEST_F(InfluenceQueries, HeldBarriersCloseWhatBarriersTakenInTurnClose)
{
  static struct influence_data held, in_turn;
  for (unsigned seed = 1; seed <= 4; seed++) {
    reset_engine_state(19);
    play_random_stones(seed, 160);
    make_worms();
    std::string where = "seed " + std::to_string(seed);
    for (int color : {WHITE, BLACK}) {
      compute_traced(&held, color, false);
      compute_traced(&in_turn, color, true);
      expect_same_records(held, in_turn, where);
    }
    Vertex move = vertex("K10");
    // The second half is skipped when K10 is occupied or cannot be played; the comparison on the
    // board itself has already been made.
    if (p[move.i][move.j] == EMPTY && trymove(move.i, move.j, BLACK, "test", -1, -1, EMPTY, -1, -1)) {
      compute_traced(&held, WHITE, false);
      compute_traced(&in_turn, WHITE, true);
      // The stone is taken back before the comparison, so the board is restored whether or not the
      // records agree.
      popgo();
      expect_same_records(held, in_turn, where + " after K10");
    }
  }
}

}  // namespace
