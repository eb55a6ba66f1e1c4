// Monte-Carlo judge of 9x9 opening positions, for the author of the 9x9
// opening book (author_fuseki9.py); a host tool, not part of the program.
//
// Each line of standard input is one query:
//   <81 points, rows from the top: '.' empty, 'X' black, 'O' white> <B|W> <playouts> <seed>
// and each answer line is
//   <best move, as "row,col" or "pass"> <its winning rate for the colour to move>
// followed by "row,col:visits:rate" for every move of the root searched
// at least once, found by the Monte-Carlo tree search of tools/montecarlo/
// with komi 7.
#include "mc_search.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mc::PASS;
using mc::W;

std::string point_name(int p)
{
  if (p == PASS)
    return "pass";
  return std::to_string(p / W - 1) + "," + std::to_string(p % W - 1);
}

}  // namespace

int main()
{
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string points, side;
    long playouts = 0;
    uint64_t seed = 1;
    if (!(in >> points >> side >> playouts >> seed) || points.size() != mc::N * mc::N) {
      std::printf("? bad query\n");
      std::fflush(stdout);
      continue;
    }
    mc::Board b;
    b.clear();
    for (int k = 0; k < mc::N * mc::N; k++) {
      int c = points[k] == 'X' ? mc::BLACK : points[k] == 'O' ? mc::WHITE : mc::EMPTY;
      if (c != mc::EMPTY)
        b.play(mc::at(k / mc::N, k % mc::N), c);
    }
    b.ko = 0;
    b.last = PASS;
    int c = side == "B" ? mc::BLACK : mc::WHITE;
    mc::Rng rng(seed);
    mc::Search_options options;
    options.playouts = playouts;
    options.komi = 7.0;
    std::vector<mc::Move_value> moves = mc::search(b, c, options, rng);
    const mc::Move_value &best = mc::best_move(moves);
    std::printf("%s %.4f", point_name(best.move).c_str(),
                best.visits ? best.wins / best.visits : 0.5);
    for (auto &m : moves)
      if (m.visits > 0)
        std::printf(" %s:%d:%.4f", point_name(m.move).c_str(), m.visits, m.wins / m.visits);
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
