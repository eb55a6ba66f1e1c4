// The Monte-Carlo tree search over light random games: UCT with
// all-moves-as-first values, games scored by area.  The random games play
// legal moves that fill neither an own eye nor self-atari of two or more
// stones, with captures of a string the last move left in atari and escapes
// of an own string it put in atari played first.
#ifndef QV_MC_SEARCH_H
#define QV_MC_SEARCH_H

#include "mc_board.h"

#include <vector>

namespace mc {

// The move of the light policy for c, or PASS.
int policy_move(Board &b, int c, Rng &rng);

// What one search is asked.
struct Search_options {
  long playouts = 0;     // descents from the root, one random game each
  double komi = 7.0;     // for White, in the area score of a finished game
  int passes = 0;        // passes in a row just before the root's position
};

// One move of the root after a search.
struct Move_value {
  int move;              // a point, or PASS
  int visits;            // descents through the move
  double wins;           // their wins for the colour to move at the root
};

// Searches b with c to move; the root's moves (every legal point that is
// not an own eye, in board order, then PASS) with their visits and wins.
std::vector<Move_value> search(const Board &b, int c, const Search_options &options,
                               Rng &rng);

// The move of the most visits (the first of equals).
const Move_value &best_move(const std::vector<Move_value> &moves);

}  // namespace mc

#endif  // QV_MC_SEARCH_H
