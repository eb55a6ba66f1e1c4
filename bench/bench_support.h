// What the benchmarks share: the timer they measure with, and fixed
// positions made by seeded random play that avoids self-ataris.
#pragma once

#include <chrono>

#include "liberty.h"
#include "random.h"

// Clears a board of `size` and plays `moves` moves from `seed`, Black
// first: each is the first of at most 1000 random points that is empty,
// legal and not a self-atari (a colour that finds none passes).
inline void play_random_position(unsigned seed, int size, int moves)
{
  qv_srand(seed);
  board_size = size;
  clear_board();
  int color = BLACK;
  for (int m = 0; m < moves; m++) {
    for (int tries = 0; tries < 1000; tries++) {
      int i = qv_rand() % size;
      int j = qv_rand() % size;
      if (p[i][j] == EMPTY && is_legal(i, j, color) && !is_self_atari(i, j, color)) {
        play_move(i, j, color);
        break;
      }
    }
    color = OTHER_COLOR(color);
  }
}

inline double seconds_since(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
