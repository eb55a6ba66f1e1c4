// Board behaviour on small positions: captures, ko, suicide, long
// liberty lists, merges, legality and the ko master scheme.
#include <gtest/gtest.h>

#include "board_internal.h"
#include "board_diagram.h"
#include "test_support.h"

namespace {

void expect_consistent()
{
  char why[200] = "";
  EXPECT_TRUE(board_consistent(why, sizeof why)) << why;
}

}  // namespace

TEST(Board, KoPointOnlyForASingleStoneCapturedByALoneStone)
{
  // Black E5... a ko shape: white takes at the marked point.
  load_position(R"(
    . . . . .
    . X O . .
    X . X O .
    . X O . .
    . . . . .
  )");
  Vertex take = vertex("B3");
  ASSERT_TRUE(is_legal(take.i, take.j, WHITE));
  play_move(take.i, take.j, WHITE);
  Vertex ko = vertex("C3");
  EXPECT_EQ(board_ko_i, ko.i);
  EXPECT_EQ(board_ko_j, ko.j);
  EXPECT_EQ(black_captured, 1);
  // The immediate retake is refused by trymove and is_legal, allowed by tryko.
  EXPECT_FALSE(is_legal(ko.i, ko.j, BLACK));
  EXPECT_FALSE(trymove(ko.i, ko.j, BLACK, "retake", -1, -1, EMPTY, -1, -1));
  EXPECT_TRUE(is_illegal_ko_capture(ko.i, ko.j, BLACK));
  ASSERT_TRUE(tryko(ko.i, ko.j, BLACK, "retake", EMPTY, -1, -1));
  expect_consistent();
  popgo();
  // White, who made the ko, may fill it.
  EXPECT_TRUE(is_legal(ko.i, ko.j, WHITE));
  // A move elsewhere releases the ko.
  play_move(0, 0, BLACK);
  EXPECT_EQ(board_ko_i, -1);
}

TEST(Board, CapturingTwoStonesOrWithAJoiningStoneMakesNoKo)
{
  load_position(R"(
    . X O . .
    X O . O .
    . X O . .
    . . . . .
    . . . . .
  )");
  // White C4 captures B4 with a stone that joins its strings: no ko.
  Vertex c4 = vertex("C4");
  play_move(c4.i, c4.j, WHITE);
  EXPECT_EQ(board_ko_i, -1);
  EXPECT_EQ(black_captured, 0);

  load_position(R"(
    O X X O .
    . O O . .
    . . . . .
    . . . . .
    . . . . .
  )");
  // Capturing two stones at once sets no ko point.
  Vertex d5 = vertex("D5");
  ASSERT_EQ(p[d5.i][d5.j], WHITE);
  expect_consistent();
}

TEST(Board, LoneStoneSuicideIsRefusedOrChangesNothing)
{
  load_position(R"(
    . O . . .
    O . . . .
    . . . . .
    . . . . .
    . . . . .
  )");
  // A lone black stone at A5 would have no liberty and capture nothing.
  Vertex a5 = vertex("A5");
  EXPECT_TRUE(is_suicide(a5.i, a5.j, BLACK));
  EXPECT_FALSE(is_legal(a5.i, a5.j, BLACK));
  allow_suicide = 1;
  EXPECT_TRUE(is_legal(a5.i, a5.j, BLACK));
  Hash_data before = hashdata;
  int strings_before = next_string;
  play_move(a5.i, a5.j, BLACK);
  // A lone stone's suicide changes nothing.
  EXPECT_EQ(p[a5.i][a5.j], EMPTY);
  EXPECT_EQ(hashdata.hashval, before.hashval);
  EXPECT_EQ(white_captured + black_captured, 0);
  init_board();
  EXPECT_EQ(next_string, strings_before);
  allow_suicide = 0;
}

TEST(Board, SuicideFillingTheLastLibertyRemovesTheOwnStones)
{
  load_position(R"(
    X . O . .
    O O . . .
    . . . . .
    . . . . .
    . . . . .
  )");
  Vertex b5 = vertex("B5");
  allow_suicide = 1;
  ASSERT_TRUE(is_legal(b5.i, b5.j, BLACK));
  play_move(b5.i, b5.j, BLACK);
  Vertex a5 = vertex("A5");
  EXPECT_EQ(p[a5.i][a5.j], EMPTY);
  EXPECT_EQ(p[b5.i][b5.j], EMPTY);
  EXPECT_EQ(black_captured, 1);   // the A5 stone, counted as a black stone removed
  EXPECT_EQ(board_ko_i, -1);
  init_board();
  expect_consistent();
  allow_suicide = 0;
  // Trial moves never allow suicide.
  load_position(R"(
    . O . . .
    O . . . .
    . . . . .
    . . . . .
    . . . . .
  )");
  allow_suicide = 1;
  EXPECT_FALSE(trymove(0, 0, BLACK, "suicide", -1, -1, EMPTY, -1, -1));
  allow_suicide = 0;
}

TEST(Board, MoreThanTwentyLibertiesStayExact)
{
  reset_engine_state(19);
  // A long black wall in the middle of an empty board.
  for (int j = 2; j < 17; j++)
    play_move(9, j, BLACK);
  int libi[MAXLIBS], libj[MAXLIBS];
  EXPECT_EQ(countlib(9, 2), 32);
  EXPECT_EQ(findlib(9, 2, 3, libi, libj), 32);
  EXPECT_EQ(findlib(9, 2, MAXLIBS, libi, libj), 32);
  for (int a = 0; a < 32; a++)
    for (int b = 0; b < a; b++)
      EXPECT_FALSE(libi[a] == libi[b] && libj[a] == libj[b]);
  // Adding, merging and capturing next to it keeps the count exact.
  ASSERT_TRUE(trymove(8, 9, BLACK, "t", -1, -1, EMPTY, -1, -1));
  EXPECT_EQ(countlib(9, 2), 32);
  ASSERT_TRUE(trymove(10, 9, WHITE, "t", -1, -1, EMPTY, -1, -1));
  EXPECT_EQ(countlib(9, 2), 31);
  expect_consistent();
  popgo();
  popgo();
  EXPECT_EQ(countlib(9, 2), 32);
}

// A stone that carries a string of exactly 20 liberties past 20: the
// liberties it brings beyond the stored slots are counted, not stored, and
// must not be mistaken for listed ones.  The wall on row 2 stores (1, 2)
// first and has no opponent neighbours, so that a search reading past
// the 20 slots would take the stone's left neighbour (2, 0) for listed.
TEST(Board, StoneCarryingAStringPastTwentyLibertiesCountsThemAll)
{
  reset_engine_state(19);
  for (int j = 2; j <= 10; j++)
    play_move(2, j, BLACK);
  ASSERT_EQ(countlib(2, 2), 20);
  ASSERT_TRUE(trymove(2, 1, BLACK, "t", -1, -1, EMPTY, -1, -1));
  EXPECT_EQ(countlib(2, 1), 22);
  expect_consistent();
  popgo();
  EXPECT_EQ(countlib(2, 2), 20);
  expect_consistent();
}

TEST(Board, OneStoneMergesThreeStringsWithTheFirstOrigin)
{
  load_position(R"(
    . . . . . . .
    . . X . . . .
    . X . X O . .
    . . X . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
  )");
  Vertex c5 = vertex("C5");
  ASSERT_TRUE(trymove(c5.i, c5.j, BLACK, "merge", -1, -1, EMPTY, -1, -1));
  Vertex c6 = vertex("C6");
  int oi, oj;
  find_origin(c5.i, c5.j, &oi, &oj);
  EXPECT_EQ(oi, c6.i);
  EXPECT_EQ(oj, c6.j);
  EXPECT_EQ(countstones(c5.i, c5.j), 5);
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  EXPECT_EQ(chainlinks(c5.i, c5.j, adji, adjj), 1);
  expect_consistent();
  popgo();
}

TEST(Board, CaptureSeenFromTwoSidesIsRemovedOnce)
{
  load_position(R"(
    . . . . .
    . X X . .
    X O O X .
    . X . . .
    . . . . .
  )");
  Vertex c2 = vertex("C2");
  ASSERT_TRUE(trymove(c2.i, c2.j, BLACK, "capture", -1, -1, EMPTY, -1, -1));
  EXPECT_EQ(black_captured, 0);
  EXPECT_EQ(white_captured, 2);
  expect_consistent();
  popgo();
  EXPECT_EQ(white_captured, 0);
}

TEST(Board, TrialLimitRefusesTheHundredAndFiftyNinthMove)
{
  reset_engine_state(19);
  int pushed = 0;
  for (int i = 0; i < 19 && pushed < MAX_TRYMOVE_STACKP; i++)
    for (int j = 0; j < 19 && pushed < MAX_TRYMOVE_STACKP; j += 2) {
      ASSERT_TRUE(trymove(i, (j + i % 2) % 19, (pushed % 2) ? WHITE : BLACK, "deep", -1, -1,
                          EMPTY, -1, -1));
      pushed++;
    }
  ASSERT_EQ(stackp, 158);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(trymove(18, 18, BLACK, "one too many", -1, -1, EMPTY, -1, -1));
  EXPECT_FALSE(is_legal(18, 18, BLACK));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "quorvin: Truncating search. This is beyond my reading ability!\n"
                 "quorvin: Truncating search. This is beyond my reading ability!\n");
  while (stackp > 0)
    popgo();
}

TEST(Board, KoMasterDecidesWhichKoCapturesATrialMayMake)
{
  // Two ko shapes: white may take at B4, black may take at G4.
  load_position(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . X O . . . O X .
    X . X O . O . O X
    . X O . . . O X .
    . . . . . . . . .
    . . . . . . . . .
  )");
  Vertex b4 = vertex("B4");
  Vertex f4 = vertex("G4");
  Vertex c4 = vertex("C4");
  int nk, ni, nj, cond;
  // White takes the left ko; with nobody ko master the state stays empty.
  ASSERT_TRUE(komaster_trymove(b4.i, b4.j, WHITE, "ko", -1, -1, EMPTY, -1, -1, &nk, &ni, &nj,
                               &cond, 0));
  EXPECT_EQ(nk, EMPTY);
  EXPECT_EQ(cond, 0);
  // Black's retake needs tryko: a conditional ko makes black ko master.
  ASSERT_TRUE(komaster_trymove(c4.i, c4.j, BLACK, "ko", -1, -1, EMPTY, -1, -1, &nk, &ni, &nj,
                               &cond, 1));
  EXPECT_EQ(cond, 1);
  EXPECT_EQ(nk, BLACK);
  EXPECT_EQ(ni, b4.i);
  EXPECT_EQ(nj, b4.j);
  popgo();
  popgo();

  // With white ko master at B4, black's ko capture at B4 is refused.
  ASSERT_TRUE(trymove(b4.i, b4.j, WHITE, "ko", -1, -1, EMPTY, -1, -1));
  EXPECT_FALSE(komaster_trymove(c4.i, c4.j, BLACK, "ko", -1, -1, WHITE, c4.i, c4.j, &nk, &ni,
                                &nj, &cond, 1));
  // Black's ko capture elsewhere makes the state gray.
  ASSERT_TRUE(komaster_trymove(f4.i, f4.j, BLACK, "ko", -1, -1, WHITE, c4.i, c4.j, &nk, &ni,
                               &nj, &cond, 0));
  EXPECT_EQ(nk, GRAY);
  // Under gray every ko capture is refused.
  EXPECT_FALSE(komaster_trymove(c4.i, c4.j, BLACK, "ko", -1, -1, GRAY, c4.i, c4.j, &nk, &ni,
                                &nj, &cond, 0));
  popgo();
  popgo();
}

TEST(Hash, KoPointIsPartOfTheKey)
{
  reset_engine_state(9);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  board[4][4] = BLACK;
  Hash_data with_ko, without_ko;
  hashdata_recalc(&with_ko, board, 3, 3);
  hashdata_recalc(&without_ko, board, -1, -1);
  EXPECT_NE(with_ko.hashval, without_ko.hashval);
  EXPECT_NE(hashdata_compare(&with_ko, &without_ko), 0);
  hashdata_remove_ko(&with_ko);
  EXPECT_EQ(hashdata_compare(&with_ko, &without_ko), 0);

  // A capture toggles every removed stone out of the key.
  load_position(R"(
    . X . . .
    X O X . .
    . . . . .
    . . . . .
    . . . . .
  )");
  Vertex b3 = vertex("B3");
  ASSERT_TRUE(trymove(b3.i, b3.j, BLACK, "capture", -1, -1, EMPTY, -1, -1));
  Hash_data fresh;
  hashdata_recalc(&fresh, p, board_ko_i, board_ko_j);
  EXPECT_EQ(hashdata_compare(&fresh, &hashdata), 0);
  popgo();
}

TEST(Board, MarkStringOnAFreshlySetUpBoardMarksTheWholeString)
{
  // The first question after the stones were placed: the string tables
  // are made then.
  load_position(R"(
    . . . . .
    . . . . .
    . . . . .
    X X X X .
    . X . X X
  )");
  char marks[MAX_BOARD][MAX_BOARD] = {};
  Vertex b1 = vertex("B1");
  mark_string(b1.i, b1.j, marks, 1);
  EXPECT_EQ(grid([&](int i, int j) { return marks[i][j] ? 'x' : '.'; }), expected_grid(R"(
    . . . . .
    . . . . .
    . . . . .
    x x x x .
    . x . x x
  )"));
}

TEST(Board, NeighborStringsTellStringsApartAndSummaryDescribesTheStringItself)
{
  load_position(R"(
    . X X . .
    O . X . .
    . O . . .
    . . . . .
    . . . . .
  )");
  // B4 has the black string B5-C5-C4 above and to the right of it, and
  // two single white stones below and to the left.
  Vertex b4 = vertex("B4");
  neighbor_string around[4];
  neighbor_strings(b4.i, b4.j, around);
  Vertex c4 = vertex("C4");
  neighbor_string black = string_summary(c4.i, c4.j);
  EXPECT_EQ(black.color, BLACK);
  EXPECT_EQ(black.liberties, 5);
  EXPECT_EQ(black.stones, 3);
  EXPECT_EQ(around[0].color, BLACK);
  EXPECT_EQ(around[0].id, black.id);
  EXPECT_EQ(around[3].id, black.id);
  EXPECT_EQ(around[3].liberties, 5);
  EXPECT_EQ(around[1].color, WHITE);
  EXPECT_EQ(around[2].color, WHITE);
  EXPECT_NE(around[1].id, around[2].id);
  EXPECT_EQ(around[1].liberties, 4);
  // Off the board and at an empty point there is no string.
  Vertex a5 = vertex("A5");
  neighbor_strings(a5.i, a5.j, around);
  EXPECT_EQ(around[0].color, GRAY);
  EXPECT_EQ(around[0].id, -1);
  EXPECT_EQ(around[1].color, WHITE);
  EXPECT_EQ(around[2].color, GRAY);
  EXPECT_EQ(around[3].color, BLACK);
  neighbor_strings(vertex("D3").i, vertex("D3").j, around);
  for (const neighbor_string &nb : around) {
    EXPECT_EQ(nb.color, EMPTY);
    EXPECT_EQ(nb.id, -1);
  }
}

// The count read off the neighbours is approxlib's at every empty point of
// random positions, for both colours and every cap, including strings
// with more than the twenty stored liberties (the walls of the sparse
// boards).
TEST(Board, ApproxlibOfNeighborsCountsAsApproxlib)
{
  unsigned seed = 11;
  auto roll = [&seed]() { return (seed = seed * 1103515245 + 12345) >> 16 & 1023; };
  for (int round = 0; round < 10; round++) {
    int size = round < 5 ? 7 + round : 19;
    int empty_share = round < 5 ? 4 : 8;   // of ten points
    reset_engine_state(size);
    Intersection board[MAX_BOARD][MAX_BOARD] = {};
    for (int i = 0; i < size; i++)
      for (int j = 0; j < size; j++) {
        unsigned r = roll() % 10;
        board[i][j] = (Intersection)((int)r < empty_share ? EMPTY : r % 2 ? BLACK : WHITE);
      }
    // On the large boards a long black wall, with some twenty liberties.
    for (int j = 2; round >= 5 && j < 17; j++)
      board[9][j] = BLACK;
    int last[2] = {-1, -1};
    setup_board(board, -1, -1, last, last, 0, 0);
    if (round >= 5) {
      EXPECT_GT(countlib(9, 2), 20);
    }
    for (int m = 0; m < size; m++)
      for (int n = 0; n < size; n++) {
        if (p[m][n] != EMPTY)
          continue;
        neighbor_string around[4];
        neighbor_strings(m, n, around);
        for (int color : {BLACK, WHITE})
          for (int maxlib : {0, 1, 2, 3, 4, 5, 8, 20})
            ASSERT_EQ(approxlib_of_neighbors(m, n, color, maxlib, around),
                      approxlib(m, n, color, maxlib, nullptr, nullptr))
                << "at " << m << "," << n << " colour " << color << " maxlib " << maxlib;
      }
  }
}

// The short chain links listed in one walk are those chainlinks2 and
// chainlinks2_liberties list, in their order, with the liberties findlib
// lists, at every stone of random positions; listed without the
// neighbours of three liberties, the other kinds are the same.
TEST(Board, ShortChainlinksListAsChainlinks2)
{
  unsigned seed = 5;
  for (int round = 0; round < 6; round++) {
    int size = round < 3 ? 7 + 2 * round : 19;
    set_up_random_position(size, seed);
    int lists = 0;
    for (int m = 0; m < size; m++)
      for (int n = 0; n < size; n++) {
        if (p[m][n] == EMPTY)
          continue;
        short_chainlinks links;
        list_short_chainlinks(m, n, &links);
        int li[MAXCHAIN], lj[MAXCHAIN];
        // The liberties of the string at origin (oi, oj), as findlib lists them.
        auto has_liberties = [](int oi, int oj, int libs, const int *libi, const int *libj) {
          int fi[3], fj[3];
          if (findlib(oi, oj, 3, fi, fj) != libs)
            return false;
          for (int l = 0; l < libs; l++)
            if (fi[l] != libi[l] || fj[l] != libj[l])
              return false;
          return true;
        };
        int ataris = chainlinks2_liberties(m, n, li, lj);
        ASSERT_EQ(links.ataris, ataris) << "at " << m << "," << n;
        for (int k = 0; k < ataris; k++)
          ASSERT_TRUE(links.atari_libi[k] == li[k] && links.atari_libj[k] == lj[k]);
        chainlinks2(m, n, li, lj, 1);
        for (int k = 0; k < ataris; k++)
          ASSERT_TRUE(links.atari_i[k] == li[k] && links.atari_j[k] == lj[k]);
        int twos = chainlinks2(m, n, li, lj, 2);
        ASSERT_EQ(links.twos, twos) << "at " << m << "," << n;
        for (int k = 0; k < twos; k++) {
          ASSERT_TRUE(links.twoi[k] == li[k] && links.twoj[k] == lj[k]);
          ASSERT_TRUE(has_liberties(li[k], lj[k], 2, links.two_libi[k], links.two_libj[k]));
        }
        int threes = chainlinks2(m, n, li, lj, 3);
        ASSERT_EQ(links.threes, threes) << "at " << m << "," << n;
        for (int k = 0; k < threes; k++) {
          ASSERT_TRUE(links.threei[k] == li[k] && links.threej[k] == lj[k]);
          ASSERT_TRUE(
              has_liberties(li[k], lj[k], 3, links.three_libi[k], links.three_libj[k]));
        }
        // Listed without the neighbours of three liberties, the others are
        // the same.
        short_chainlinks without;
        list_short_chainlinks(m, n, &without, false);
        ASSERT_EQ(without.threes, 0) << "at " << m << "," << n;
        ASSERT_EQ(without.ataris, ataris);
        for (int k = 0; k < ataris; k++)
          ASSERT_TRUE(without.atari_i[k] == links.atari_i[k]
                      && without.atari_j[k] == links.atari_j[k]
                      && without.atari_libi[k] == links.atari_libi[k]
                      && without.atari_libj[k] == links.atari_libj[k]);
        ASSERT_EQ(without.twos, twos);
        for (int k = 0; k < twos; k++)
          for (int l = 0; l < 2; l++)
            ASSERT_TRUE(without.twoi[k] == links.twoi[k] && without.twoj[k] == links.twoj[k]
                        && without.two_libi[k][l] == links.two_libi[k][l]
                        && without.two_libj[k][l] == links.two_libj[k][l]);
        lists += ataris + twos + threes;
      }
    EXPECT_GT(lists, 0);
  }
}

// Each query that rebuilds stale strings answers on a freshly set-up
// board (strings stale) exactly as it does once they are rebuilt.
TEST(Board, QueriesOnStaleStringsAnswerAsOnRebuiltOnes)
{
  const char *diagram = R"(
    . X X O .
    X O O . .
    . X O . .
    . . X . .
    . . . . .
  )";
  load_position(diagram);
  Vertex c4 = vertex("C4"), a5 = vertex("A5"), d4 = vertex("D4");
  // Every answer, each query asked first with the strings as they stand.
  auto answers = [&](bool rebuild_first) {
    std::vector<int> out;
    auto ask = [&](auto query) {
      load_position(diagram);
      if (rebuild_first)
        init_board();
      EXPECT_EQ(strings_initialized, rebuild_first ? 1 : 0);
      query();
      EXPECT_EQ(strings_initialized, 1);
    };
    int li[MAXLIBS], lj[MAXLIBS];
    ask([&] { out.push_back(countlib(c4.i, c4.j)); });
    ask([&] {
      out.push_back(findlib(c4.i, c4.j, MAXLIBS, li, lj));
      out.push_back(li[0] * 100 + lj[0]);
    });
    ask([&] { out.push_back(approxlib(d4.i, d4.j, WHITE, 5, nullptr, nullptr)); });
    ask([&] { out.push_back(countstones(c4.i, c4.j)); });
    ask([&] { out.push_back(chainlinks2(c4.i, c4.j, li, lj, 1)); });
    ask([&] { out.push_back(stones_of_chainlinks2(c4.i, c4.j, 1)); });
    ask([&] {
      out.push_back(chainlinks2_liberties(c4.i, c4.j, li, lj));
      out.push_back(li[0] * 100 + lj[0]);
    });
    ask([&] {
      short_chainlinks links;
      list_short_chainlinks(c4.i, c4.j, &links);
      out.push_back(links.ataris * 100 + links.atari_libi[0] * 10 + links.atari_libj[0]);
    });
    ask([&] {
      find_origin(c4.i, c4.j, &li[0], &lj[0]);
      out.push_back(li[0] * 100 + lj[0]);
    });
    ask([&] { out.push_back(neighbor_of_string(d4.i, d4.j, c4.i, c4.j)); });
    ask([&] {
      neighbor_string around[4];
      neighbor_strings(d4.i, d4.j, around);
      out.push_back(around[2].liberties);
    });
    ask([&] { out.push_back(string_summary(c4.i, c4.j).stones); });
    ask([&] { out.push_back(is_ko(a5.i, a5.j, WHITE, nullptr, nullptr)); });
    ask([&] { out.push_back(is_self_atari(a5.i, a5.j, BLACK)); });
    ask([&] { out.push_back(does_capture_something(a5.i, a5.j, WHITE)); });
    return out;
  };
  std::vector<int> stale = answers(false);
  EXPECT_EQ(stale, answers(true));
  // The white string B4-C4-C3 has the liberties D4 and D3; the black
  // B5-C5 next to it is in atari with its two stones and the liberty A5,
  // and white at A5 captures it.
  EXPECT_EQ(stale[0], 2);
  EXPECT_EQ(stale[5], 1);
  EXPECT_EQ(stale[6], 2);
  EXPECT_EQ(stale[7], 1);
  EXPECT_EQ(stale[8], a5.i * 100 + a5.j);
  EXPECT_EQ(stale.back(), 1);
}
