// Board benchmark: trymove+popgo pairs per second and is_legal calls per
// second on a fixed set of 19x19 mid-game positions (made by seeded
// random play).  Prints the figures.
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "liberty.h"
#include "random.h"

namespace {

struct fixed_position {
  unsigned seed;
  int moves;
};

const fixed_position positions[] = {{11, 90}, {23, 130}, {37, 170}, {41, 210}};

}  // namespace

int main()
{
  qv_srand(1);
  hash_init();
  long pairs = 0;
  long legal_calls = 0;
  double trymove_time = 0;
  double legal_time = 0;
  int sink = 0;

  for (const fixed_position &fp : positions) {
    play_random_position(fp.seed, 19, fp.moves);
    // The empty points are gathered before the clock starts, so the timed loops do no board scan.
    // Each is packed as i * 19 + j: point (3, 5) becomes 62, and 62 / 19 and 62 % 19 give back 3
    // and 5.
    std::vector<int> empties;
    for (int i = 0; i < 19; i++)
      for (int j = 0; j < 19; j++)
        if (p[i][j] == EMPTY)
          empties.push_back(i * 19 + j);

    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 2000; round++)
      for (int k : empties) {
        // The colour changes by round, not by point, so 2000 rounds try each empty point 1000
        // times for each colour.
        int color = (round & 1) ? WHITE : BLACK;
        // Only a move that was made is taken back, which keeps the list of empty points true for
        // the next try. A refused move adds its time but no pair.
        if (trymove(k / 19, k % 19, color, "bench", -1, -1, EMPTY, -1, -1)) {
          popgo();
          pairs++;
        }
      }
    trymove_time += seconds_since(start);

    start = std::chrono::steady_clock::now();
    for (int round = 0; round < 4000; round++)
      for (int k : empties) {
        // Printing this sum at the end keeps the answers in use, so the optimiser has no ground to
        // drop the calls.
        sink += is_legal(k / 19, k % 19, (round & 1) ? WHITE : BLACK);
        legal_calls++;
      }
    legal_time += seconds_since(start);
  }

  std::printf("positions:                 %zu (19x19, random play with fixed seeds)\n",
              sizeof positions / sizeof positions[0]);
  std::printf("trymove+popgo pairs:       %ld in %.3f s = %.0f pairs/s\n", pairs, trymove_time,
              pairs / trymove_time);
  std::printf("is_legal calls:            %ld in %.3f s = %.0f calls/s (%d legal)\n",
              legal_calls, legal_time, legal_calls / legal_time, sink);
  return 0;
}
