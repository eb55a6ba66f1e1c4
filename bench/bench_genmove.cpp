// Move generation benchmark: seconds per generated move (median and
// maximum) over fixed 9x9 and 19x19 positions, the times of the worm
// analysis and of the dragon analysis (with the initial influence it
// needs) per position, and the time of the shape matching alone (on the
// analysis the move generation left, with an empty reading cache so that
// its readings count in full).  Every timed generation starts as the
// first one on a position new to the program: with empty reading caches,
// persistent ones included, so that neither the analysis timed before it
// nor the other colour's generation answers part of its reading.  The positions come from seeded random play
// that avoids self-ataris, from the opening to a crowded board.  Prints the
// figures.  Last, the same figures on a 21x21 board crowded with single
// stones in atari (every string has an attack and most a defence), where
// the shifting of attack and defence points in the worm analysis meets
// the most strings.  The reading and owl nodes of each generation are
// printed as well: unlike the times they do not vary from run to run, so
// they show at once whether a change to the engine altered its reading.
// Usage: bench_genmove [LEVEL [SIZE [MOVES]]]: the
// level (default 10, clamped as the front ends clamp it), one board size
// (9, 19 or 21) instead of all, and one position of that size (by its
// number of moves) instead of all, for profiling.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_support.h"
#include "cache.h"
#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"
#include "movegen.h"
#include "owl.h"
#include "random.h"
#include "reading.h"

namespace {

struct fixed_position {
  int size;
  unsigned seed;
  int moves;
};

const fixed_position positions[] = {
  {9, 3, 0},    {9, 5, 8},    {9, 7, 16},   {9, 11, 24},  {9, 13, 32},
  {9, 17, 40},  {9, 19, 48},  {9, 23, 56},
  {19, 3, 0},   {19, 5, 20},  {19, 7, 50},  {19, 11, 80}, {19, 13, 110},
  {19, 17, 140}, {19, 19, 170}, {19, 23, 200},
};

// A 21x21 board of single stones in checkerboard colours with an empty
// point wherever i + 2j is a multiple of 5: each stone inside touches
// exactly one empty point.  Stones on the edge left without a liberty are
// taken off.
void set_up_atari_board()
{
  board_size = 21;
  clear_board();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if ((i + 2 * j) % 5 != 0)
        add_stone(i, j, (i + j) % 2 ? BLACK : WHITE);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && countlib(i, j) == 0)
        remove_stone(i, j);
}

int strings_in_atari()
{
  int strings = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && countlib(i, j) == 1)
        strings++;
  return strings;
}

// A generation timed after an analysis of the same position would find
// much of its reading in the persistent caches, which a game's first look
// at a position does not.
void forget_earlier_readings()
{
  reset_engine();
  clear_persistent_reading_cache();
  clear_persistent_owl_cache();
}

// The worm analysis and one genmove for each colour on the crowded board.
void bench_atari_board()
{
  set_up_atari_board();
  std::printf("21x21 board of %d single stones in atari at level %d\n", strings_in_atari(), level);
  std::printf("  worms (s)  genmove (s)  move\n");
  for (int color : {BLACK, WHITE}) {
    set_up_atari_board();
    forget_earlier_readings();
    auto start = std::chrono::steady_clock::now();
    make_worms();
    double worms = seconds_since(start);
    qv_srand(1);
    int mi, mj;
    start = std::chrono::steady_clock::now();
    genmove(&mi, &mj, color);
    double t = seconds_since(start);
    std::printf("  %9.4f  %11.4f  %s %s\n", worms, t, color == BLACK ? "B" : "W",
                mi < 0 ? "PASS" : location_to_string(mi, mj));
  }
}

}  // namespace

int main(int argc, char **argv)
{
  qv_srand(1);
  init_quorvin(16.0f);
  level = clamp_level(argc > 1 ? std::atoi(argv[1]) : 10);
  int only_size = argc > 2 ? std::atoi(argv[2]) : 0;
  int only_moves = argc > 3 ? std::atoi(argv[3]) : -1;

  for (int size : {9, 19}) {
    if (only_size && size != only_size)
      continue;
    std::vector<double> genmove_times;
    std::vector<double> worm_times;
    std::vector<double> dragon_times;
    std::vector<double> shape_times;
    std::vector<double> reading_nodes;
    std::vector<double> owl_nodes;
    std::printf("%dx%d positions at level %d\n", size, size, level);
    std::printf("  moves  strings  worms (s)  dragons (s)  genmove (s)  shapes (s)  move   reading nodes  owl nodes\n");
    for (const fixed_position &fp : positions) {
      if (fp.size != size || (only_moves >= 0 && fp.moves != only_moves))
        continue;
      play_random_position(fp.seed, fp.size, fp.moves);
      int strings = 0;
      reset_engine();
      auto start = std::chrono::steady_clock::now();
      make_worms();
      double worms = seconds_since(start);
      start = std::chrono::steady_clock::now();
      compute_initial_influence(BLACK, 0);
      make_dragons(BLACK, 0);
      double dragons = seconds_since(start);
      for (int i = 0; i < size; i++)
        for (int j = 0; j < size; j++)
          if (p[i][j] != EMPTY && worm[i][j].origini == i && worm[i][j].originj == j)
            strings++;

      for (int color : {BLACK, WHITE}) {
        forget_earlier_readings();
        qv_srand(fp.seed);
        int mi, mj;
        int reading_before = get_reading_node_counter();
        reset_owl_node_counter();
        start = std::chrono::steady_clock::now();
        genmove(&mi, &mj, color);
        double t = seconds_since(start);
        genmove_times.push_back(t);
        reading_nodes.push_back(get_reading_node_counter() - reading_before);
        owl_nodes.push_back(get_owl_node_counter());
        clear_move_reasons();
        reading_cache_clear();
        start = std::chrono::steady_clock::now();
        shapes(color);
        double s = seconds_since(start);
        shape_times.push_back(s);
        std::printf("  %5d  %7d  %9.4f  %11.4f  %11.4f  %10.4f  %s %-4s  %13.0f  %9.0f\n", fp.moves,
                    strings, worms, dragons, t, s, color == BLACK ? "B" : "W",
                    mi < 0 ? "PASS" : location_to_string(mi, mj), reading_nodes.back(),
                    owl_nodes.back());
      }
      worm_times.push_back(worms);
      dragon_times.push_back(dragons);
    }
    std::printf("  genmove seconds per move: median %.4f, maximum %.4f\n",
                median(genmove_times),
                *std::max_element(genmove_times.begin(), genmove_times.end()));
    std::printf("  reading nodes per move: median %.0f, maximum %.0f; owl nodes: median %.0f, "
                "maximum %.0f\n",
                median(reading_nodes), maximum(reading_nodes), median(owl_nodes),
                maximum(owl_nodes));
    std::printf("  shape matching seconds per move: median %.4f, maximum %.4f\n",
                median(shape_times), *std::max_element(shape_times.begin(), shape_times.end()));
    std::printf("  worm analysis seconds per position: median %.4f, maximum %.4f\n",
                median(worm_times), *std::max_element(worm_times.begin(), worm_times.end()));
    std::printf("  dragon analysis seconds per position: median %.4f, maximum %.4f\n\n",
                median(dragon_times),
                *std::max_element(dragon_times.begin(), dragon_times.end()));
  }
  if (!only_size || only_size == 21)
    bench_atari_board();
  return 0;
}
