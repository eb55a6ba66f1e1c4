// Owl benchmark at level 10 on 19x19 middle-game positions: seeded random
// play, and Debian's goban-original-games records at moves 80, 120 and 160
// when they are installed.  Per position: the owl reading of the dragon
// analysis (the owl nodes it reads, its seconds as the full dragon stage
// less the stage without the owl, the nodes per second) and a generated
// move with the owl nodes and seconds it took.  The life-and-death suite's
// node totals come from tests/e2e/test_life_death.py.  Prints the figures.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "liberty.h"
#include "random.h"

namespace {

const char *const games[] = {"Hon-45-1.sgf", "Hon-51-1.sgf", "M-62-l01.sgf", "M-62-l05.sgf"};
const char *const game_moves[] = {"80", "120", "160"};

struct figures {
  std::vector<double> owl_seconds;
  std::vector<double> genmove_seconds;
  std::vector<double> genmove_owl_nodes;
  long long owl_nodes = 0;
  double owl_total = 0.0;
};

int dragons_of_stones()
{
  int count = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && dragon[i][j].origini == i && dragon[i][j].originj == j)
        count++;
  return count;
}

void measure(figures &f, const char *label)
{
  reset_engine();
  clear_persistent_owl_cache();
  examine_position(BLACK, EXAMINE_INITIAL_INFLUENCE);
  auto start = std::chrono::steady_clock::now();
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  double without_owl = seconds_since(start);
  reset_owl_node_counter();
  start = std::chrono::steady_clock::now();
  examine_position(BLACK, EXAMINE_DRAGONS);
  double owl = seconds_since(start) - without_owl;
  if (owl < 0.0)
    owl = 0.0;
  int nodes = get_owl_node_counter();
  int dragons = dragons_of_stones();

  reset_engine();
  clear_persistent_owl_cache();
  reset_owl_node_counter();
  qv_srand(1);
  int mi, mj;
  start = std::chrono::steady_clock::now();
  genmove(&mi, &mj, BLACK);
  double genmove_time = seconds_since(start);
  int genmove_nodes = get_owl_node_counter();

  std::printf("  %-14s %7d  %9d  %9.4f  %10.0f  %11.4f  %9d\n", label, dragons, nodes, owl,
              owl > 0.0 ? nodes / owl : 0.0, genmove_time, genmove_nodes);
  f.owl_seconds.push_back(owl);
  f.genmove_seconds.push_back(genmove_time);
  f.genmove_owl_nodes.push_back(genmove_nodes);
  f.owl_nodes += nodes;
  f.owl_total += owl;
}

void header(const char *what)
{
  std::printf("%s at level %d\n", what, level);
  std::printf("  position       dragons  owl nodes  owl (s)    nodes/s     genmove (s)  "
              "its nodes\n");
}

void report(const figures &f)
{
  if (f.owl_seconds.empty())
    return;
  std::printf("  owl reading per analysis: median %.4f s, maximum %.4f s; %lld nodes in %.3f s, "
              "%.0f nodes per second\n",
              median(f.owl_seconds), maximum(f.owl_seconds), f.owl_nodes, f.owl_total,
              f.owl_total > 0.0 ? f.owl_nodes / f.owl_total : 0.0);
  std::printf("  genmove: median %.4f s, maximum %.4f s; owl nodes per move median %.0f, "
              "maximum %.0f\n\n",
              median(f.genmove_seconds), maximum(f.genmove_seconds), median(f.genmove_owl_nodes),
              maximum(f.genmove_owl_nodes));
}

}  // namespace

int main()
{
  qv_srand(1);
  init_quorvin(16.0f);
  level = 10;

  figures random_play;
  header("19x19 random play");
  for (unsigned seed : {3u, 7u, 13u})
    for (int moves : {80, 120, 160}) {
      play_random_position(seed, 19, moves);
      char label[32];
      std::snprintf(label, sizeof label, "seed %u, %d", seed, moves);
      measure(random_play, label);
    }
  report(random_play);

  figures real_games;
  header("19x19 game records");
  for (const char *g : games)
    for (const char *move : game_moves)
      if (load_game_position(std::string(game_dir) + g, move)) {
        std::string label = std::string(g).substr(0, 9) + " " + move;
        measure(real_games, label.c_str());
      }
  if (real_games.owl_seconds.empty())
    std::printf("  no game records under %s\n\n", game_dir);
  report(real_games);
  return 0;
}
