// Speed of the pattern matcher: the tactical attack and defence databases
// matched at every stone of random 19x19 positions, as make_worms does,
// with a callback that only counts.
//
// Usage: bench_matchpat [positions] [stones]  (defaults 200 and 120)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench_support.h"
#include "liberty.h"
#include "patterns.h"
#include "random.h"
#include "whole_number.h"

namespace {

long matches = 0;

void count_match(int, int, int, struct pattern *, int, void *)
{
  matches++;
}

// A random position with about the given number of stones, built from legal
// moves of alternating colours.
void random_position(int stones)
{
  clear_board();
  int color = BLACK;
  for (int tries = 0; tries < 20 * stones && stones > 0; tries++) {
    int i = qv_urand() % board_size;
    int j = qv_urand() % board_size;
    if (p[i][j] == EMPTY && is_legal(i, j, color) && !is_suicide(i, j, color)) {
      play_move(i, j, color);
      color = OTHER_COLOR(color);
      stones--;
    }
  }
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      dragon[i][j].matcher_status = UNKNOWN;
}

}  // namespace

int main(int argc, char **argv)
{
  int positions = 200;
  int stones = 120;
  if (argc > 1)
    read_whole_number(argv[1], &positions);
  if (argc > 2)
    read_whole_number(argv[2], &stones);
  qv_srand(1);
  hash_init();
  board_size = 19;

  long calls = 0;
  double seconds = 0;
  for (int k = 0; k < positions; k++) {
    random_position(stones);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        if (p[i][j] == EMPTY)
          continue;
        matchpat(i, j, count_match, OTHER_COLOR(p[i][j]), &attpat_db, nullptr, nullptr);
        matchpat(i, j, count_match, p[i][j], &defpat_db, nullptr, nullptr);
        calls += 2;
      }
    seconds += seconds_since(start);
  }
  std::printf("%d positions, %ld matcher calls, %ld matches\n", positions, calls, matches);
  std::printf("%.3f s: %.2f us per call, %.0f positions per second\n", seconds,
              1e6 * seconds / (calls ? calls : 1), positions / (seconds > 0 ? seconds : 1));
  return 0;
}
