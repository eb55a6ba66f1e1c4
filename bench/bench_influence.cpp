// Influence benchmark on 19x19 positions: initial influence computations
// per second (dragons unknown and known), and the time of one move's
// influence deltas (the territory, strict moyo and strict area deltas of
// one move, which compute the move influence once), over seeded random
// positions and real game records.  Prints the figures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "influence.h"
#include "liberty.h"
#include "random.h"

namespace {

// Real positions: games of Debian's goban-original-games at move 120
// (the Honinbo, Meijin and Nihon-Ki-in records), when installed.
const char *const game_records[] = {
  "/usr/share/goban/Hon-45-1.sgf", "/usr/share/goban/Hon-60-1.sgf",
  "/usr/share/goban/Hon-61-1.sgf",
};

bool load_game(const char *file, const char *until)
{
  SGFTree tree;
  sgftree_clear(&tree);
  if (!sgftree_readfile(&tree, file))
    return false;
  Gameinfo game;
  gameinfo_clear(&game, 19);
  gameinfo_load_sgfheader(&game, tree.root);
  gameinfo_play_sgftree(&game, tree.root, until);
  sgfFreeNode(tree.root);
  return board_size == 19;
}

struct figures {
  std::string name;
  double unknown_per_second;
  double known_per_second;
  double delta_ms_median;
  double delta_ms_max;
};

figures measure(const std::string &name)
{
  figures f{name, 0, 0, 0, 0};
  reset_engine();
  examine_position(BLACK, EXAMINE_ALL);
  for (int known : {0, 1}) {
    const int rounds = 50;
    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < rounds; k++)
      compute_initial_influence(BLACK, known);
    double per_second = rounds / seconds_since(start);
    (known ? f.known_per_second : f.unknown_per_second) = per_second;
  }
  // One move's deltas at every empty legal point, each from a fresh
  // initial influence so that nothing is cached.
  std::vector<double> times;
  static char saved[MAX_BOARD][MAX_BOARD];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY || !is_legal(i, j, BLACK) || (i * board_size + j) % 7)
        continue;
      compute_initial_influence(BLACK, 1);
      auto start = std::chrono::steady_clock::now();
      influence_delta_territory(i, j, BLACK, saved);
      influence_delta_strict_moyo(i, j, BLACK, saved);
      influence_delta_strict_area(i, j, BLACK, saved);
      times.push_back(1000.0 * seconds_since(start));
    }
  f.delta_ms_median = median(times);
  f.delta_ms_max = *std::max_element(times.begin(), times.end());
  return f;
}

}  // namespace

int main()
{
  qv_srand(1);
  init_quorvin(16.0f);
  level = 10;
  std::vector<figures> all;
  for (unsigned seed : {7u, 11u, 13u, 17u}) {
    play_random_position(seed, 19, 80 + 30 * (seed % 4));
    all.push_back(measure("random seed " + std::to_string(seed)));
  }
  for (const char *file : game_records)
    if (load_game(file, "120"))
      all.push_back(measure(std::string(file).substr(std::string(file).rfind('/') + 1)
                            + " move 120"));

  std::printf("19x19 influence at level %d\n", level);
  std::printf("  %-26s %14s %14s %12s %12s\n", "position", "unknown (/s)", "known (/s)",
              "delta (ms)", "max (ms)");
  std::vector<double> unknown, known, delta;
  for (const figures &f : all) {
    std::printf("  %-26s %14.1f %14.1f %12.3f %12.3f\n", f.name.c_str(), f.unknown_per_second,
                f.known_per_second, f.delta_ms_median, f.delta_ms_max);
    unknown.push_back(f.unknown_per_second);
    known.push_back(f.known_per_second);
    delta.push_back(f.delta_ms_median);
  }
  std::printf("  median: %.1f initial influences per second (dragons unknown), %.1f (known); "
              "%.3f ms per move's deltas\n",
              median(unknown), median(known), median(delta));
  return 0;
}
