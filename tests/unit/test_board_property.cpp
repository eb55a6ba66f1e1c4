// Random play and random trial-move sequences on every board size: after
// each step the incremental tables agree with a rebuild, and after taking
// every trial move back the board unit's tables are identical word for
// word.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "board_internal.h"
#include "test_support.h"

namespace {

// Everything an undo must restore, compared word for word.  Unused stored
// liberty and neighbour slots and the scratch marks hold no meaning and
// are left out.
struct board_snapshot {
  std::vector<int> words;

  static board_snapshot take()
  {
    board_snapshot s;
    auto put = [&s](int v) { s.words.push_back(v); };
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        put(p[i][j]);
        if (p[i][j] != EMPTY) {
          put(string_number[i][j]);
          put(next_stonei[i][j]);
          put(next_stonej[i][j]);
        }
      }
    put(board_ko_i);
    put(board_ko_j);
    put(white_captured);
    put(black_captured);
    put(next_string);
    for (int n = 0; n < next_string; n++) {
      const string_data &str = string[n];
      put(str.color);
      put(str.size);
      put(str.origini);
      put(str.originj);
      put(str.liberties);
      int stored = str.liberties < MAX_LIBERTIES ? str.liberties : MAX_LIBERTIES;
      for (int k = 0; k < stored; k++) {
        put(str.libi[k]);
        put(str.libj[k]);
      }
      put(str.neighbors);
      for (int k = 0; k < str.neighbors; k++)
        put(str.neighborlist[k]);
    }
    put((int)hashdata.hashval);
    for (Compacttype w : hashdata.hashpos.board)
      put((int)w);
    put(hashdata.hashpos.ko_i);
    put(hashdata.hashpos.ko_j);
    return s;
  }

  bool operator==(const board_snapshot &other) const { return words == other.words; }
};

void expect_consistent(const char *where)
{
  char why[200] = "";
  ASSERT_TRUE(board_consistent(why, sizeof why)) << where << ": " << why;
}

struct random_player {
  std::mt19937 rng;
  explicit random_player(unsigned seed) : rng(seed) {}

  int below(int n) { return (int)(rng() % (unsigned)n); }

  // A random empty point where the colour may play, or false.
  bool pick_move(int color, int &mi, int &mj, bool trial)
  {
    for (int tries = 0; tries < 3 * board_size * board_size; tries++) {
      int i = below(board_size);
      int j = below(board_size);
      if (p[i][j] != EMPTY)
        continue;
      if (trial ? (!is_illegal_ko_capture(i, j, color) && !is_suicide(i, j, color))
                : is_legal(i, j, color)) {
        mi = i;
        mj = j;
        return true;
      }
    }
    return false;
  }
};

// One game of random play with random excursions of trial moves.
void random_game(int size, unsigned seed, int moves)
{
  reset_engine_state(size);
  random_player r(seed);
  int color = BLACK;
  allow_suicide = (seed % 3 == 0);
  for (int m = 0; m < moves; m++) {
    int i, j;
    if (!r.pick_move(color, i, j, false))
      break;
    play_move(i, j, color);
    color = OTHER_COLOR(color);
    init_board();
    expect_consistent("after a game move");

    // An excursion: trial moves pushed and popped at random, then all
    // popped, which must give back the same tables.
    board_snapshot before = board_snapshot::take();
    int pushed = 0;
    int limit = 1 + r.below(size >= 19 ? 60 : 20);
    int trial_color = color;
    for (int step = 0; step < 2 * limit; step++) {
      if (pushed > 0 && r.below(3) == 0) {
        popgo();
        pushed--;
      }
      else if (pushed < limit && r.pick_move(trial_color, i, j, true)) {
        bool ok = r.below(4) == 0 ? tryko(i, j, trial_color, "test", EMPTY, -1, -1)
                                  : trymove(i, j, trial_color, "test", -1, -1, EMPTY, -1, -1);
        ASSERT_TRUE(ok);
        pushed++;
        trial_color = OTHER_COLOR(trial_color);
      }
      expect_consistent("during trial moves");
    }
    while (pushed-- > 0)
      popgo();
    ASSERT_TRUE(board_snapshot::take() == before) << "tables differ after popping back";
  }
  allow_suicide = 0;
}

}  // namespace

TEST(BoardProperty, RandomPlayAndTrialMovesKeepTheTablesOnEverySize)
{
  for (int size = 5; size <= 21; size++)
    for (unsigned seed = 1; seed <= 3; seed++)
      random_game(size, seed * 1000 + size, size * size);
}

// Random setups, which may hold strings without liberties, then a line of
// trial moves as deep as the stack allows.
TEST(BoardProperty, DeepTrialLinesOnCrowdedSetupsPopBackToTheSameTables)
{
  random_player r(99);
  for (int round = 0; round < 12; round++) {
    int size = round % 2 ? 21 : 9 + round;
    reset_engine_state(size);
    Intersection board[MAX_BOARD][MAX_BOARD] = {};
    for (int i = 0; i < size; i++)
      for (int j = 0; j < size; j++) {
        int roll = r.below(10);
        board[i][j] = (Intersection)(roll < 3 ? EMPTY : roll < 6 ? BLACK : WHITE);
      }
    int last[2] = {-1, -1};
    setup_board(board, -1, -1, last, last, 0, 0);
    init_board();
    expect_consistent("after setup");
    board_snapshot before = board_snapshot::take();

    int pushed = 0;
    int color = BLACK;
    int i, j;
    while (pushed < MAX_TRYMOVE_STACKP && r.pick_move(color, i, j, true)) {
      ASSERT_TRUE(trymove(i, j, color, "deep", -1, -1, EMPTY, -1, -1));
      pushed++;
      color = OTHER_COLOR(color);
      if (pushed % 8 == 0)
        expect_consistent("deep in a trial line");
    }
    expect_consistent("at the bottom of the line");
    while (pushed-- > 0)
      popgo();
    ASSERT_TRUE(board_snapshot::take() == before);
  }
}

// A full board of single stones is the most strings a position can hold.
TEST(BoardProperty, CheckerboardHoldsAStringOnEveryPoint)
{
  reset_engine_state(21);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < 21; i++)
    for (int j = 0; j < 21; j++)
      board[i][j] = (Intersection)((i + j) % 2 ? WHITE : BLACK);
  int last[2] = {-1, -1};
  setup_board(board, -1, -1, last, last, 0, 0);
  EXPECT_EQ(countlib(10, 10), 0);
  EXPECT_EQ(next_string, 441);
  expect_consistent("checkerboard");
}

// The largest capture one move makes on the biggest board: a black comb
// of 219 stones (the middle row and every other column) in atari, touching
// 40 white strings.  Capturing it and taking the capture back, twice in a
// line of play, must give back the same tables.
TEST(BoardProperty, CapturingACombOfManyNeighboursPopsBackToTheSameTables)
{
  reset_engine_state(21);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < 21; i++)
    for (int j = 0; j < 21; j++) {
      bool edge_row = (i == 0 || i == 20);
      if (i == 10 || (!edge_row && j % 2 == 0))
        board[i][j] = BLACK;
      else if (!edge_row || j % 2 == 0)
        board[i][j] = WHITE;
    }
  board[0][0] = EMPTY;
  int last[2] = {-1, -1};
  setup_board(board, -1, -1, last, last, 0, 0);
  init_board();
  ASSERT_EQ(countlib(10, 10), 1);
  board_snapshot before = board_snapshot::take();

  ASSERT_TRUE(trymove(0, 0, WHITE, "capture", -1, -1, EMPTY, -1, -1));
  EXPECT_EQ(p[10][10], EMPTY);
  EXPECT_EQ(black_captured, 219);
  expect_consistent("after the capture");
  ASSERT_TRUE(trymove(10, 10, BLACK, "refill", -1, -1, EMPTY, -1, -1));
  expect_consistent("after a stone in the emptied area");
  popgo();
  popgo();
  ASSERT_TRUE(board_snapshot::take() == before);
}

namespace {

// What komaster_trymove_or_count_extension should answer, found by playing
// the move with komaster_trymove: 2 when it joins the string at (si, sj)
// and leaves it `enough` liberties or more, else komaster_trymove's answer.
// The move is taken back; the outputs are komaster_trymove's.
struct trial_outcome {
  int answer, komaster, kom_i, kom_j, conditional, trial_moves, nodes, shadowed;
  bool operator==(const trial_outcome &) const = default;
};

trial_outcome played_outcome(int mi, int mj, int si, int sj, int enough, int komaster,
                             int kom_i, int kom_j, int consider_ko)
{
  trial_outcome o{};
  shadow[mi][mj] = 0;
  int trials = get_trymove_counter();
  int nodes = stats.nodes;
  o.answer = komaster_trymove(mi, mj, p[si][sj], "played", si, sj, komaster, kom_i, kom_j,
                              &o.komaster, &o.kom_i, &o.kom_j, &o.conditional, consider_ko);
  o.trial_moves = get_trymove_counter() - trials;
  o.nodes = stats.nodes - nodes;
  o.shadowed = shadow[mi][mj];
  if (o.answer) {
    if (same_string(si, sj, mi, mj) && countlib(si, sj) >= enough)
      o.answer = 2;
    popgo();
  }
  return o;
}

}  // namespace

// Random games on small boards; at every position each empty point is
// tried for the owner of each string next to it and of a string elsewhere,
// with every liberty threshold up to six, under no ko master and under
// one at the last ko point.  The counted extension answers as the played
// move, with the same counts and outputs, and leaves the tables untouched.
TEST(BoardProperty, CountedExtensionAnswersAsThePlayedMove)
{
  for (int size = 5; size <= 9; size += 2)
    for (unsigned seed = 1; seed <= 3; seed++) {
      reset_engine_state(size);
      random_player r(seed * 77 + size);
      int color = BLACK;
      int ko_i = -1;
      int ko_j = -1;
      for (int move = 0; move < size * size; move++) {
        int i, j;
        if (!r.pick_move(color, i, j, false))
          break;
        play_move(i, j, color);
        color = OTHER_COLOR(color);
        if (board_ko_i >= 0) {
          ko_i = board_ko_i;
          ko_j = board_ko_j;
        }
        init_board();
        board_snapshot before = board_snapshot::take();
        for (int mi = 0; mi < size; mi++)
          for (int mj = 0; mj < size; mj++) {
            if (p[mi][mj] != EMPTY)
              continue;
            // The strings next to the point and one stone anywhere.
            std::vector<std::pair<int, int>> strings;
            FOR_EACH_BOARD_NEIGHBOR(mi, mj, ai, aj) {
              if (p[ai][aj] != EMPTY)
                strings.push_back({ai, aj});
            }
            int ri = r.below(size);
            int rj = r.below(size);
            if (p[ri][rj] != EMPTY)
              strings.push_back({ri, rj});
            for (auto [si, sj] : strings)
              for (int enough = 1; enough <= 6; enough++) {
                int komaster = ko_i >= 0 && r.below(2) ? r.below(4) : EMPTY;
                int consider_ko = r.below(2);
                int kom_i = komaster != EMPTY ? ko_i : -1;
                int kom_j = komaster != EMPTY ? ko_j : -1;
                trial_outcome expected = played_outcome(mi, mj, si, sj, enough, komaster,
                                                        kom_i, kom_j, consider_ko);
                shadow[mi][mj] = 0;
                trial_outcome got{};
                int trials = get_trymove_counter();
                int nodes = stats.nodes;
                got.answer = komaster_trymove_or_count_extension(
                    mi, mj, p[si][sj], "counted", si, sj, komaster, kom_i, kom_j, &got.komaster,
                    &got.kom_i, &got.kom_j, &got.conditional, consider_ko, enough);
                got.trial_moves = get_trymove_counter() - trials;
                got.nodes = stats.nodes - nodes;
                got.shadowed = shadow[mi][mj];
                if (got.answer == 1)
                  popgo();
                ASSERT_EQ(got, expected) << "move " << mi << "," << mj << " string " << si
                                         << "," << sj << " enough " << enough;
                ASSERT_TRUE(board_snapshot::take() == before);
              }
          }
      }
    }
}
