// What the benchmarks share: the timer they measure with, the median and
// maximum of their figures, fixed positions made by seeded random play
// that avoids self-ataris, and positions of real game records.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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

inline double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

inline double maximum(const std::vector<double> &v)
{
  return *std::max_element(v.begin(), v.end());
}

// Debian's goban-original-games records of 19x19 games that the benchmarks
// stop at a move number; false when the file is missing or not 19x19.
constexpr const char *game_dir = "/usr/share/goban/";

inline bool load_game_position(const std::string &file, const char *move)
{
  SGFNode *root = readsgffile(file.c_str());
  if (!root)
    return false;
  Gameinfo game;
  gameinfo_clear(&game, 19);
  bool loaded = gameinfo_load_sgfheader(&game, root)
                && gameinfo_play_sgftree(&game, root, move) != EMPTY && board_size == 19;
  sgfFreeNode(root);
  return loaded;
}
