// Private to the board unit: the Zobrist keys and image patterns, and the
// key updates of a trial move, kept inline so that the move and its
// captures do not pay a call for every stone.  hash.cpp owns the tables;
// its public updates are these same functions.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include "board.h"
#include "hash.h"
#include "io.h"

// ---------------------------------------------------------------------------
// Set once at start-up by hash_init (hash.cpp); constant afterwards.
// ---------------------------------------------------------------------------

namespace hash_tables {
extern Hashvalue white_hash[MAX_BOARD][MAX_BOARD];  // key of a white stone at each point
extern Hashvalue black_hash[MAX_BOARD][MAX_BOARD];  // key of a black stone at each point
extern Hashvalue ko_hash[MAX_BOARD][MAX_BOARD];     // key of a ko point at each point
extern Compacttype white_patterns[16];              // a white point in its image word
extern Compacttype black_patterns[16];              // a black point in its image word
extern int is_initialized;                          // set by hash_init

// Index of a point in the packed image; depends on the board size in use.
// Unsigned, so that its word and bit position are a plain shift and mask.
inline unsigned point_index(int i, int j)
{
  return (unsigned)(i * board_size + j);
}
}  // namespace hash_tables

// hashdata_invert_stone: adds or takes away a stone of `color` at (i, j)
// in the key and the image; an empty colour changes nothing.
inline void invert_stone_key(Hash_data *hd, int i, int j, int color)
{
  // Checked on every trial move too: the cost does not show in bench_board.
  ASSERT1(hash_tables::is_initialized, i, j);
  unsigned k = hash_tables::point_index(i, j);
  if (color == WHITE) {
    hd->hashval ^= hash_tables::white_hash[i][j];
    hd->hashpos.board[k / 16] ^= hash_tables::white_patterns[k % 16];
  }
  else if (color == BLACK) {
    hd->hashval ^= hash_tables::black_hash[i][j];
    hd->hashpos.board[k / 16] ^= hash_tables::black_patterns[k % 16];
  }
}

// hashdata_set_ko: the ko point (i, j) added to a key without one.
inline void set_ko_key(Hash_data *hd, int i, int j)
{
  hd->hashpos.ko_i = i;
  hd->hashpos.ko_j = j;
  hd->hashval ^= hash_tables::ko_hash[i][j];
}

// hashdata_remove_ko: the ko point, if any, taken out of a key.
inline void remove_ko_key(Hash_data *hd)
{
  if (hd->hashpos.ko_i >= 0) {
    hd->hashval ^= hash_tables::ko_hash[hd->hashpos.ko_i][hd->hashpos.ko_j];
    hd->hashpos.ko_i = -1;
    hd->hashpos.ko_j = -1;
  }
}
