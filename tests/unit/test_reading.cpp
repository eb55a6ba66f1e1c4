// Tactical reading: the public entries' screening and node counts, move
// ordering, safe moves, the persistent cache, the restricted readers and
// strings without liberties.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "board_diagram.h"
#include "reading_internal.h"
#include "reading_queries.h"
#include "test_support.h"

namespace {

// White K10 and black J10, K9, L9: a ladder from the centre.
const char *const ladder_19 = R"(
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . X O . . . . . . . . .
  . . . . . . . . . X X . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
  . . . . . . . . . . . . . . . . . . .
)";

// White C4 can be taken from D4 in a ko.
const char *const ko_7 = R"(
  . . . . . . .
  . . . . . . .
  . . X O . . .
  . X O . O . .
  . . X O . . .
  . . . . . . .
  . . . . . . .
)";

// ---------------------------------------------------------------------------
// Public entries
// ---------------------------------------------------------------------------

TEST(Reading, SeveralStonesInAtariTakeOneNodeAndNoTrialMove)
{
  load_position(R"(
    . . . . . . .
    . . . . . . .
    . . O O . . .
    . . X X O . .
    . . O O . . .
    . . . . . . .
    . . . . . . .
  )");
  int i, j;
  EXPECT_EQ(attack(3, 2, &i, &j), WIN);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(j, 1);
  EXPECT_EQ(get_reading_node_counter(), 1);
  EXPECT_EQ(get_trymove_counter(), 0);
}

TEST(Reading, FiveLibertiesAreNotRead)
{
  load_position(R"(
    . . . . .
    . . . . .
    . X X . .
    . . . . .
    . . . . .
  )");
  int i = 7, j = 7;
  EXPECT_EQ(attack(2, 1, &i, &j), 0);
  EXPECT_EQ(i, 7);  // outputs untouched
  EXPECT_EQ(find_defense(2, 1, &i, &j), WIN);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(j, -1);
  EXPECT_EQ(get_reading_node_counter(), 0);
  EXPECT_EQ(get_trymove_counter(), 0);
}

TEST(Reading, UncapturableStringWritesPass)
{
  load_position(R"(
    . . . . .
    . . O . .
    . . X . .
    . . . . .
    . . . . .
  )");
  int i = 7, j = 7;
  EXPECT_EQ(attack(2, 2, &i, &j), 0);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(j, -1);
}

TEST(Reading, StringWithoutLibertiesCountsAsCaptured)
{
  // Set-up stones can leave a string with no liberty at all.
  load_position(R"(
    X O . . .
    O . . . .
    . . . . .
    . . . . .
    . . . . .
  )");
  board_snapshot before;
  int i = 7, j = 7;
  EXPECT_EQ(attack(0, 0, &i, &j), WIN);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(j, -1);
  EXPECT_EQ(find_defense(0, 0, &i, &j), 0);
  EXPECT_EQ(before.compare(), "");
  // Its neighbours read normally: B4 ataris both white stones at once,
  // and connects them for White.
  Vertex b4 = vertex("B4");
  for (const char *stone : {"B5", "A4"}) {
    SCOPED_TRACE(stone);
    Vertex s = vertex(stone);
    i = j = 7;
    EXPECT_EQ(attack(s.i, s.j, &i, &j), WIN);
    EXPECT_EQ(i, b4.i);
    EXPECT_EQ(j, b4.j);
    i = j = 7;
    EXPECT_EQ(find_defense(s.i, s.j, &i, &j), WIN);
    EXPECT_EQ(i, b4.i);
    EXPECT_EQ(j, b4.j);
  }
  EXPECT_EQ(before.compare(), "");
}

TEST(Reading, AttackAndDefendReadsTheDefenceOfAttackableStringsOnly)
{
  // White E5 in atari at F5: captured there, or saved there.
  load_position(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . . X O . . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
  )");
  int ac, ai, aj, dc, di, dj;
  EXPECT_EQ(attack_and_defend(4, 4, &ac, &ai, &aj, &dc, &di, &dj), 1);
  EXPECT_EQ(ac, WIN);
  EXPECT_EQ(ai * 9 + aj, 4 * 9 + 5);
  EXPECT_EQ(dc, WIN);
  EXPECT_EQ(di * 9 + dj, 4 * 9 + 5);
  // A lone stone in the open is not attacked; its defence is not read.
  reset_engine_state(9);
  add_stone(4, 4, BLACK);
  EXPECT_EQ(attack_and_defend(4, 4, &ac, &ai, &aj, &dc, &di, &dj), 0);
  EXPECT_EQ(ac, 0);
  EXPECT_EQ(ai, -1);
  EXPECT_EQ(dc, 0);
  EXPECT_EQ(di, -1);
}

// Pushes far-away moves until the stack holds `level` of them.
void push_far_moves(int target_level)
{
  for (int k = stackp; k < target_level; k++) {
    int n = k / 2;
    int i = k % 2 ? 8 : 0;
    ASSERT_TRUE(trymove(i, n, k % 2 ? BLACK : WHITE, "far", -1, -1, EMPTY, -1, -1));
  }
}

TEST(Reading, StringsBeyondTheDepthsCountAsSafe)
{
  reset_engine_state(9);
  add_stone(4, 4, BLACK);  // E5, four liberties
  int i = 7, j = 7;
  push_far_moves(fourlib_depth + 1);
  reset_reading_node_counter();
  EXPECT_EQ(do_attack(4, 4, &i, &j, EMPTY, -1, -1), 0);
  EXPECT_EQ(get_reading_node_counter(), 0);
  EXPECT_EQ(do_find_defense(4, 4, &i, &j, EMPTY, -1, -1), WIN);
  EXPECT_GT(get_reading_node_counter(), 0);  // read by defend4
  while (stackp > 0)
    popgo();

  add_stone(3, 4, WHITE);  // E6: three liberties left
  push_far_moves(depth + 1);
  reset_reading_node_counter();
  i = j = 7;
  EXPECT_EQ(do_find_defense(4, 4, &i, &j, EMPTY, -1, -1), WIN);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(j, -1);
  EXPECT_EQ(get_reading_node_counter(), 0);
  EXPECT_EQ(do_attack(4, 4, &i, &j, EMPTY, -1, -1), 0);
  EXPECT_EQ(get_reading_node_counter(), 1);  // attack3 fails at once
  while (stackp > 0)
    popgo();
}

TEST(Reading, LadderReadsRightBeyondTheCachedStackLevels)
{
  // With the reading depth raised to 40, stack levels beyond 31 are read
  // without the cache and the ladder still comes out right.
  load_position(ladder_19);
  mandated_depth = 40;
  reset_engine();
  int i, j;
  EXPECT_EQ(attack(9, 9, &i, &j), WIN);
  EXPECT_EQ(i, 8);
  EXPECT_EQ(j, 9);
  mandated_depth = -1;
  reset_engine();
}

// ---------------------------------------------------------------------------
// Move ordering
// ---------------------------------------------------------------------------

// Tunes every weight to 0 but the runs of values given, each from its
// first parameter on.
void tune_only(const std::vector<std::pair<int, std::vector<int>>> &runs)
{
  std::vector<int> w(MOVE_ORDERING_PARAMETERS, 0);
  for (const auto &[first, values] : runs)
    std::copy(values.begin(), values.end(), w.begin() + first);
  tune_move_ordering(w.data());
}

// Black E5 between white E6 and E4 on an empty 9x9 board, set up without
// the common reset, which would put the weights back.
void e5_between_white_stones()
{
  while (stackp > 0)
    popgo();
  board_size = 9;
  clear_board();
  add_stone(4, 4, BLACK);
  add_stone(3, 4, WHITE);
  add_stone(5, 4, WHITE);
}

TEST(MoveOrdering, SelectionSortSwapsTheFirstBestMoveIntoEachPlace)
{
  reset_engine_state(9);
  add_stone(4, 4, BLACK);
  tune_only({});
  // W, X, Y, Z with scores 3, 5, 3, 5 sort to X, Z, Y, W.
  int movei[4] = {0, 1, 2, 3};
  int movej[4] = {0, 0, 0, 0};
  int scores[4] = {3, 5, 3, 5};
  order_moves(4, 4, 4, movei, movej, scores, BLACK, "test");
  EXPECT_EQ(movei[0], 1);
  EXPECT_EQ(movei[1], 3);
  EXPECT_EQ(movei[2], 2);
  EXPECT_EQ(movei[3], 0);
}

TEST(MoveOrdering, DefenceLibertiesCountAsSafeBeyondFourlibDepth)
{
  // Only defend_lib_score is nonzero; a move touching the string giving
  // it exactly four liberties scores 5, or 20 beyond fourlib_depth.
  reset_engine_state(9);
  tune_only({{0, {-5, -4, 0, 2, 5, 20}}});   // defend_lib_score
  e5_between_white_stones();
  // Black at E4's left, D5: joins E5 and has liberties C5, D6, D4, F5.
  int movei[2] = {4, 0};
  int movej[2] = {3, 0};
  int scores[2] = {0, 0};
  order_moves(4, 4, 2, movei, movej, scores, BLACK, "test");
  EXPECT_EQ(scores[0], 5);
  for (int k = 0; k <= fourlib_depth; k++)
    ASSERT_TRUE(trymove(8, k, k % 2 ? BLACK : WHITE, "test", -1, -1, EMPTY, -1, -1));
  int mi2[2] = {4, 0}, mj2[2] = {3, 0}, sc2[2] = {0, 0};
  order_moves(4, 4, 2, mi2, mj2, sc2, BLACK, "test");
  EXPECT_EQ(sc2[0], 20);
  while (stackp > 0)
    popgo();
}

TEST(MoveOrdering, AttackerCaptureWithoutLibertiesIsKoLike)
{
  // Only the first attack step: own liberties 0 gives 10, and capturing
  // exactly one stone with no liberty adds the ko penalty of -15.
  load_position(R"(
    . . . . . . .
    . . X O . . .
    . X O . O . .
    . . X O . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
  )");
  tune_only({{34, {10, -4, 2, 3, 4}}, {64, {-15}}});   // attack_own_lib_score, attack_ko_score
  // Black captures the white stone at C5 from D5: a ko.
  int movei[2] = {2, 6};
  int movej[2] = {3, 6};
  int scores[2] = {0, 0};
  order_moves(2, 2, 2, movei, movej, scores, BLACK, "test");
  EXPECT_EQ(movei[0], 6);
  EXPECT_EQ(scores[1], -5);
}

// With only the liberty tables in force, the score order_moves gives a
// candidate is the count approxlib gives there, read off the neighbouring
// strings or walked: the two must agree on every point next to every
// string of random positions, defending and attacking.
TEST(MoveOrdering, LibertyFeaturesAreApproxlibsCounts)
{
  unsigned seed = 5;
  for (int round = 0; round < 12; round++) {
    int size = 5 + round;
    set_up_random_position(size, seed);
    for (int si = 0; si < size; si++)
      for (int sj = 0; sj < size; sj++) {
        if (p[si][sj] == EMPTY)
          continue;
        int color = p[si][sj];
        int other = OTHER_COLOR(color);
        for (int mi = 0; mi < size; mi++)
          for (int mj = 0; mj < size; mj++) {
            if (p[mi][mj] != EMPTY || std::abs(mi - si) + std::abs(mj - sj) > 3)
              continue;
            bool touching = liberty_of_string(mi, mj, si, sj);
            // The stone itself is a second candidate without features.
            int movei[2] = {mi, si}, movej[2] = {mj, sj};
            // Captures and threats above five stones add their count to
            // a score, whatever the weights: the liberties are weighted
            // above any such count.
            tune_only({{0, {0, 1000, 2000, 3000, 4000, 5000}}, {6, {0, 1000, 2000, 3000, 4000}}});
            int scores[2] = {0, 0};
            order_moves(si, sj, 2, movei, movej, scores, color, "test");
            int l = approxlib(mi, mj, color, 5, nullptr, nullptr);
            ASSERT_EQ(scores[0] / 1000, touching ? l : std::min(l, 4))
                << "defending at " << mi << "," << mj;

            tune_only({{34, {0, 1, 2, 3, 4}}, {39, {0, 10, 20, 30, 40, 50}}});
            int ai[2] = {mi, si}, aj[2] = {mj, sj}, as[2] = {0, 0};
            order_moves(si, sj, 2, ai, aj, as, other, "test");
            int a = approxlib(mi, mj, other, 4, nullptr, nullptr);
            int d = approxlib(mi, mj, color, 5, nullptr, nullptr);
            ASSERT_EQ(as[0] % 10, a) << "attacking at " << mi << "," << mj;
            if (as[0] >= 10) {
              ASSERT_EQ(as[0] / 10, d) << "attacking at " << mi << "," << mj;
            }
          }
      }
  }
}

// The scores order_moves gives the liberties of the black stone at E5
// between white E6 and E4, under the weights in force; the position is set
// up without the common reset, which would put the weights back.
std::vector<int> liberty_scores()
{
  e5_between_white_stones();
  int movei[2] = {4, 4}, movej[2] = {3, 5}, scores[2] = {0, 0};
  order_moves(4, 4, 2, movei, movej, scores, BLACK, "test");
  return {scores[0], scores[1]};
}

// The answers of the reading files from the common reset of each case.
std::vector<std::string> reading_file_answers()
{
  std::vector<std::string> answers;
  for (const char *file : {"attack.t", "defend.t", "shapes.t"})
    for (const PositionCase &c : load_position_file(file)) {
      setup_position(c.diagram);
      for (const PositionQuery &q : c.queries)
        answers.push_back(run_query(q));
    }
  return answers;
}

TEST(MoveOrdering, ResetPutsBackTheWeightsTheProgramStartsWith)
{
  reset_engine_state(9);
  std::vector<int> start = liberty_scores();
  EXPECT_NE(start, (std::vector<int>{0, 0}));
  tune_only({});
  EXPECT_EQ(liberty_scores(), (std::vector<int>{0, 0}));
  reset_move_ordering_weights();
  EXPECT_EQ(liberty_scores(), start);

  // The common reset of every test puts them back too, and the reading
  // answers are those of the weights the program starts with.
  std::vector<std::string> answers = reading_file_answers();
  tune_only({});
  reset_engine_state(9);
  EXPECT_EQ(liberty_scores(), start);
  tune_only({});
  EXPECT_EQ(reading_file_answers(), answers);
}

// Weights at the ends of int (which GTP refuses) add up beyond its range:
// the scores saturate instead of overflowing.
TEST(MoveOrdering, ExtremeWeightsSaturateTheScores)
{
  reset_engine_state(9);
  for (int weight : {INT_MAX, INT_MIN}) {
    std::vector<int> w(MOVE_ORDERING_PARAMETERS, weight);
    tune_move_ordering(w.data());
    EXPECT_EQ(liberty_scores(), (std::vector<int>{weight, weight}));
  }
  reset_move_ordering_weights();
}

TEST(MoveOrdering, TuningPrintsEveryTableInParameterOrderWhenVerbose)
{
  std::vector<int> params(MOVE_ORDERING_PARAMETERS);
  for (int k = 0; k < MOVE_ORDERING_PARAMETERS; k++)
    params[k] = k;
  verbose = 1;
  testing::internal::CaptureStderr();
  tune_move_ordering(params.data());
  std::string err = testing::internal::GetCapturedStderr();
  verbose = 0;
  EXPECT_EQ(err,
            "static int defend_lib_score[6]              = {0, 1, 2, 3, 4, 5};\n"
            "static int defend_not_adjacent_lib_score[5] = {6, 7, 8, 9, 10};\n"
            "static int defend_capture_score[6]          = {11, 12, 13, 14, 15, 16};\n"
            "static int defend_atari_score[6]            = {17, 18, 19, 20, 21, 22};\n"
            "static int defend_save_score[6]             = {23, 24, 25, 26, 27, 28};\n"
            "static int defend_open_score[5]             = {29, 30, 31, 32, 33};\n"
            "static int attack_own_lib_score[5]          = {34, 35, 36, 37, 38};\n"
            "static int attack_string_lib_score[6]       = {39, 40, 41, 42, 43, 44};\n"
            "static int attack_capture_score[6]          = {45, 46, 47, 48, 49, 50};\n"
            "static int attack_save_score[6]             = {51, 52, 53, 54, 55, 56};\n"
            "static int attack_open_score[5]             = {57, 58, 59, 60, 61};\n"
            "static int defend_not_edge_score            = 62;\n"
            "static int attack_not_edge_score            = 63;\n"
            "static int attack_ko_score                  = 64;\n"
            "static int cannot_defend_penalty            = 65;\n"
            "static int safe_atari_score                 = 66;\n");
}

// ---------------------------------------------------------------------------
// Safe moves
// ---------------------------------------------------------------------------

TEST(SafeMove, LadderedAndOccupiedPointsAreUnsafeAndAnswersAreKeptPerPosition)
{
  // White K10 in atari extends at L10 into a ladder that works.
  load_position(ladder_19);
  add_stone(8, 9, BLACK);                  // K11: white K10 in atari
  EXPECT_EQ(safe_move(9, 10, WHITE), 0);   // L10 for white: laddered
  EXPECT_EQ(safe_move(9, 8, WHITE), 0);    // occupied
  EXPECT_EQ(safe_move(3, 3, WHITE), WIN);  // open space

  int tries = get_trymove_counter();
  EXPECT_EQ(safe_move(9, 10, WHITE), 0);
  EXPECT_EQ(get_trymove_counter(), tries);  // answered for the position
  play_move(0, 0, BLACK);
  EXPECT_EQ(safe_move(9, 10, WHITE), 0);
  EXPECT_GT(get_trymove_counter(), tries);  // tried again after a move
}

TEST(SafeMove, KoCaptureIsKoAOrWithTheKoPointKoB)
{
  // Black can capture the white stone at C4 from D4 in a ko.
  load_position(ko_7);
  // Black takes the ko at D4 first: white needs a threat to retake.
  EXPECT_EQ(safe_move(3, 3, BLACK), KO_A);
  // With D4 the ko point black needs the threat; the retake cannot then be
  // answered at once.
  load_position(ko_7, "D4");
  EXPECT_EQ(safe_move(3, 3, BLACK), KO_B);
}

// ---------------------------------------------------------------------------
// Persistent cache
// ---------------------------------------------------------------------------

TEST(PersistentCache, FarMovesKeepTheAnswerNearMovesDoNot)
{
  load_position(ladder_19);
  int i, j;
  ASSERT_EQ(attack(9, 9, &i, &j), WIN);
  int nodes = get_reading_node_counter();
  ASSERT_GT(nodes, 0);

  play_move(18, 0, BLACK);  // far from the ladder
  EXPECT_EQ(attack(9, 9, &i, &j), WIN);
  EXPECT_EQ(get_reading_node_counter(), nodes);
  EXPECT_EQ(i, 8);
  EXPECT_EQ(j, 9);

  play_move(7, 11, BLACK);  // on the ladder's path
  EXPECT_EQ(attack(9, 9, &i, &j), WIN);
  EXPECT_GT(get_reading_node_counter(), nodes);
}

TEST(PersistentCache, TheKoPointIsPartOfTheEntry)
{
  // The same stones with and without the ko point: a capture as a ko the
  // attacker takes first, then one that needs a threat first.
  load_position(ko_7);
  int i, j;
  EXPECT_EQ(attack(3, 2, &i, &j), KO_A);
  Intersection board[MAX_BOARD][MAX_BOARD];
  std::memcpy(board, p, sizeof board);
  int last[2] = {-1, -1};
  setup_board(board, 3, 3, last, last, 0, 0);
  EXPECT_EQ(attack(3, 2, &i, &j), KO_B);
  setup_board(board, -1, -1, last, last, 0, 0);
  EXPECT_EQ(attack(3, 2, &i, &j), KO_A);
}

TEST(PersistentCache, AnswersAreNotStoredDeeperThanFiveMoves)
{
  load_position(ladder_19);
  hashflags = 0;  // so that the second read cannot come from the reading cache
  for (int k = 0; k < 6; k++)
    ASSERT_TRUE(trymove(0, 2 * k, k % 2 ? BLACK : WHITE, "test", -1, -1, EMPTY, -1, -1));
  int i, j;
  attack(9, 9, &i, &j);
  int nodes = get_reading_node_counter();
  attack(9, 9, &i, &j);
  EXPECT_GT(get_reading_node_counter(), nodes);
  while (stackp > 0)
    popgo();
}

TEST(PersistentCache, ABoardSizeChangeEmptiesIt)
{
  // The same stones near the top left on 9x9 and on 19x19: the stored area
  // reaches the 9x9 edge, so the answer must not carry over.
  reset_engine_state(9);
  add_stone(0, 8, WHITE);
  add_stone(1, 8, BLACK);
  int i, j;
  ASSERT_EQ(attack(0, 8, &i, &j), WIN);  // in the corner: captured
  board_size = 19;
  clear_board();
  add_stone(0, 8, WHITE);
  add_stone(0, 9, WHITE);                // beyond the 9x9 board
  add_stone(1, 8, BLACK);
  EXPECT_EQ(attack(0, 8, &i, &j), 0);    // on the open top edge: safe
}

TEST(PersistentCache, APurgeKeepsTheAnswerItMovesIntoAFreedPlace)
{
  // Three white stones in atari, far apart, read in turn: three entries.
  reset_engine_state(19);
  const int stones[3][2] = {{2, 2}, {2, 16}, {16, 2}};
  for (const auto &s : stones) {
    add_stone(s[0], s[1], WHITE);
    add_stone(s[0] - 1, s[1], BLACK);
    add_stone(s[0], s[1] - 1, BLACK);
    add_stone(s[0] + 1, s[1], BLACK);
  }
  int i, j;
  for (const auto &s : stones)
    ASSERT_EQ(attack(s[0], s[1], &i, &j), WIN);

  // Capturing the first stone drops the first entry; the last one takes
  // its place and is still found, as is the second.
  play_move(2, 3, BLACK);
  purge_persistent_reading_cache();
  int nodes = get_reading_node_counter();
  EXPECT_EQ(attack(16, 2, &i, &j), WIN);
  EXPECT_EQ(i, 16);
  EXPECT_EQ(j, 3);
  EXPECT_EQ(attack(2, 16, &i, &j), WIN);
  EXPECT_EQ(get_reading_node_counter(), nodes);
}

TEST(PersistentCache, TheStoredAreaIsTheReadingWithTwoRingsAround)
{
  // White E5 in atari, captured at E4.  The area holds what the reading
  // tried (E4) and the string; around them the empty points and the whole
  // neighbouring strings (C5 comes with D5); then the empty points beside
  // those empty points; then a rim one point wide.  A stone on any empty
  // point of the area ('a') loses the answer, one elsewhere keeps it.
  load_position(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . X X O X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
  )");
  int i, j;
  ASSERT_EQ(attack(4, 4, &i, &j), WIN);
  auto cell = [](int m, int n) {
    if (p[m][n] != EMPTY)
      return p[m][n] == BLACK ? 'X' : 'O';
    int result, ai, aj;
    EXPECT_TRUE(trymove(m, n, WHITE, "test", -1, -1, EMPTY, -1, -1));
    bool kept = search_persistent_reading_cache(ATTACK, 4, 4, &result, &ai, &aj);
    popgo();
    return kept ? '.' : 'a';
  };
  EXPECT_EQ(grid(cell), expected_grid(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . a . . . .
    . . a a X a . . .
    . a X X O X a . .
    . a a a a a a a .
    . . a a a a a . .
    . . . a a a . . .
    . . . . a . . . .
  )"));
}

TEST(PersistentCache, HotspotsNeedMoreThanAHundredNodes)
{
  reset_engine_state(9);
  add_stone(4, 4, WHITE);
  add_stone(3, 4, BLACK);
  add_stone(4, 3, BLACK);
  add_stone(5, 4, BLACK);
  int i, j;
  attack(4, 4, &i, &j);
  float values[MAX_BOARD][MAX_BOARD];
  reading_hotspots(values);
  EXPECT_EQ(grid([&](int m, int n) { return values[m][n] != 0.0f ? 'h' : '.'; }),
            expected_grid(empty_diagram(9)));
}

// ---------------------------------------------------------------------------
// Restricted ladder readers
// ---------------------------------------------------------------------------

TEST(RestrictedReaders, ForbiddenPointsAreNeverPlayed)
{
  // White E5 in atari at E4 (black D5, E6, F5): extending at E4 escapes.
  load_position(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . . X O X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
  )");
  int i, j;
  EXPECT_EQ(restricted_defend1(4, 4, &i, &j, EMPTY, -1, -1, 0, nullptr, nullptr), WIN);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(j, 4);
  int fi[1] = {5}, fj[1] = {4};
  EXPECT_EQ(restricted_defend1(4, 4, &i, &j, EMPTY, -1, -1, 1, fi, fj), 0);
  EXPECT_EQ(in_list(5, 4, 0, fi, fj), 0);
  EXPECT_EQ(in_list(5, 4, 1, fi, fj), 1);
}

// The edge generators look only at liberties on the first line; on every
// board size, including the sizes whose first and last lines meet, exactly
// the points of the outer row and column count.
TEST(EdgeGenerators, TheFirstLineIsTheOuterRingOnEveryBoardSize)
{
  for (int size = 1; size <= MAX_BOARD; size++) {
    reset_engine_state(size);
    for (int i = 0; i < size; i++)
      for (int j = 0; j < size; j++) {
        bool outer = i == 0 || j == 0 || i == size - 1 || j == size - 1;
        EXPECT_EQ(on_edge(i, j), outer) << "size " << size << " at " << i << ", " << j;
      }
  }
  reset_engine_state();
}

TEST(RestrictedReaders, LadderIsReadToTheEdge)
{
  load_position(ladder_19);
  int i, j;
  // White K10 has two liberties; the ladder at K11 works.
  EXPECT_EQ(restricted_attack2(9, 9, &i, &j, EMPTY, -1, -1, 0, nullptr, nullptr), WIN);
  EXPECT_EQ(i, 8);
  EXPECT_EQ(j, 9);
  // K11 forbidden to both sides: the atari at L10 leaves white no move.
  int fi[1] = {8}, fj[1] = {9};
  EXPECT_EQ(restricted_attack2(9, 9, &i, &j, EMPTY, -1, -1, 1, fi, fj), WIN);
  EXPECT_EQ(i, 9);
  EXPECT_EQ(j, 10);
}

}  // namespace
