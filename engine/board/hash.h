// Position keys: a 32-bit Zobrist value for fast lookup and an exact packed
// image of the board for telling colliding positions apart.
#pragma once

#include <cstdint>
#include <cstdio>

#include "quorvin.h"

using Hashvalue = uint32_t;
using Compacttype = uint32_t;   // 16 points of the packed image, two bits each

constexpr int COMPACT_BOARD_SIZE = 28;  // 28 * 16 = 448 points >= 21 * 21

struct hashposition_t {
  Compacttype board[COMPACT_BOARD_SIZE];  // 1 white, 2 black, 0 empty per point
  int ko_i, ko_j;                         // -1, -1 when there is no ko point
};
using Hashposition = hashposition_t;

struct Hash_data {
  Hashvalue hashval;
  Hashposition hashpos;
};

// ---------------------------------------------------------------------------
// Set once at start-up (hash.cpp)
// ---------------------------------------------------------------------------

// The start-up of the engine's constant tables: draws the Zobrist keys of
// black stones, white stones and ko points from the seeded generator and
// restores the generator's state afterwards, so that the keys depend on the
// seed while the game's random sequence does not; fills the bit patterns of
// the packed image; sets the flag that every user of the keys asserts.
// Only the first call does anything.  init_quorvin calls it after seeding.
void hash_init();
// Draws a fresh set of keys as the start-up does, restoring the generator's
// state (the tests of the drawing call it to redraw under other seeds).
void hash_draw_keys();

// ---------------------------------------------------------------------------
// Keys and images (hash.cpp).  The key lookup, the recalculation and the
// stone inversion assert that hash_init ran; a ko point is only
// set or removed on a key made by them.
// ---------------------------------------------------------------------------

// The key of a stone of `color` at (i, j): white's key for WHITE, black's
// for any other colour.
Hashvalue hash_key_of_stone(int i, int j, int color);
void hashdata_recalc(Hash_data *target, const Intersection board[MAX_BOARD][MAX_BOARD],
                     int koi, int koj);
void hashdata_invert_stone(Hash_data *hd, int i, int j, int color);
void hashdata_set_ko(Hash_data *hd, int i, int j);
void hashdata_remove_ko(Hash_data *hd);
int hashposition_compare(const Hashposition *pos1, const Hashposition *pos2);
int hashdata_compare(const Hash_data *hd1, const Hash_data *hd2);
void hashposition_dump(const Hashposition *pos, FILE *outfile);
int hashdata_diff_dump(const Hash_data *hd1, const Hash_data *hd2);
