// Zobrist keys of stones and ko points, and the packed board image that
// tells apart positions whose keys collide.
#include "hash.h"

#include <cstring>

#include "board.h"
#include "hash_internal.h"
#include "io.h"
#include "random.h"

namespace hash_tables {

// These tables are shared by every key update: a position's key is the XOR of one entry per stone
// plus one for a ko point, so keys compare only while the tables stay unchanged.
Hashvalue white_hash[MAX_BOARD][MAX_BOARD];
Hashvalue black_hash[MAX_BOARD][MAX_BOARD];
Hashvalue ko_hash[MAX_BOARD][MAX_BOARD];
Compacttype white_patterns[16];
Compacttype black_patterns[16];
int is_initialized = 0;

}  // namespace hash_tables

namespace {

using hash_tables::black_hash;
using hash_tables::black_patterns;
using hash_tables::is_initialized;
using hash_tables::ko_hash;
using hash_tables::white_hash;
using hash_tables::white_patterns;

// Number of image words compared: 0 to board_size^2 / 16 inclusive.
inline int words_in_use()
{
  // On a 19x19 board the last point has index 360 and lies in word 22, and 361 / 16 + 1 gives 23
  // words. The cap keeps the count inside the array.
  int n = board_size * board_size / 16 + 1;
  return n < COMPACT_BOARD_SIZE ? n : COMPACT_BOARD_SIZE;
}

}  // namespace

void hash_draw_keys()
{
  // Draw the keys without disturbing the game's own random sequence.
  qv_rand_state state;
  qv_get_rand_state(&state);
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++) {
      // The order of the three draws decides which key a given seed yields. Drawing for the full
      // MAX_BOARD square keeps the keys independent of the board size in use.
      black_hash[i][j] = qv_urand();
      white_hash[i][j] = qv_urand();
      ko_hash[i][j] = qv_urand();
    }
  qv_set_rand_state(&state);
}

void hash_init()
{
  // A second draw would make keys built earlier disagree with the tables.
  if (is_initialized)
    return;
  hash_draw_keys();
  for (int k = 0; k < 16; k++) {
    // Each point takes two bits: for k = 3 white is 0x40 and black 0x80.
    white_patterns[k] = (Compacttype)1 << (2 * k);
    black_patterns[k] = (Compacttype)2 << (2 * k);
  }
  is_initialized = 1;
}

Hashvalue hash_key_of_stone(int i, int j, int color)
{
  ASSERT1(is_initialized, i, j);
  return color == WHITE ? white_hash[i][j] : black_hash[i][j];
}

void hashdata_recalc(Hash_data *target, const Intersection board[MAX_BOARD][MAX_BOARD],
                     int koi, int koj)
{
  ASSERT1(is_initialized, -1, -1);
  // Inversion toggles bits, so the image and key must start from zero.
  std::memset(target, 0, sizeof *target);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      hashdata_invert_stone(target, i, j, board[i][j]);

  if (koi >= 0) {
    target->hashpos.ko_i = koi;
    target->hashpos.ko_j = koj;
    target->hashval ^= ko_hash[koi][koj];
  }
  else {
    // The cleared fields hold (0, 0), which is a real point, so the absence of a ko has to be
    // written explicitly.
    target->hashpos.ko_i = -1;
    target->hashpos.ko_j = -1;
  }
}

// XOR undoes itself: the same call places a stone and later removes it.
void hashdata_invert_stone(Hash_data *hd, int i, int j, int color)
{
  invert_stone_key(hd, i, j, color);
}

// An earlier ko must be removed first, or its key stays mixed into hashval.
void hashdata_set_ko(Hash_data *hd, int i, int j)
{
  set_ko_key(hd, i, j);
}

void hashdata_remove_ko(Hash_data *hd)
{
  remove_ko_key(hd);
}

int hashposition_compare(const Hashposition *pos1, const Hashposition *pos2)
{
  // The reading cache compares every position it finds under a key: one
  // block comparison of the words in use is much cheaper than a loop.
  if (std::memcmp(pos1->board, pos2->board, words_in_use() * sizeof(Compacttype)) != 0) {
    stats.hash_collisions++;
    return 1;
  }
  if (pos1->ko_i != pos2->ko_i || pos1->ko_j != pos2->ko_j) {
    stats.hash_collisions++;
    return 1;
  }
  return 0;
}

int hashdata_compare(const Hash_data *hd1, const Hash_data *hd2)
{
  // Different keys settle the matter without counting a collision; 1 means equal keys on different
  // positions, 0 the same position.
  if (hd1->hashval != hd2->hashval)
    return 2;
  return hashposition_compare(&hd1->hashpos, &hd2->hashpos);
}

void hashposition_dump(const Hashposition *pos, FILE *outfile)
{
  std::fprintf(outfile, "Board:  ");
  for (int k = 0; k < COMPACT_BOARD_SIZE; k++)
    std::fprintf(outfile, " %lx", (unsigned long)pos->board[k]);
  if (pos->ko_i == -1)
    std::fprintf(outfile, "  No ko");
  else
    std::fprintf(outfile, "  Ko position: (%d, %d)", pos->ko_i, pos->ko_j);
}

int hashdata_diff_dump(const Hash_data *hd1, const Hash_data *hd2)
{
  int result = hashdata_compare(hd1, hd2);
  if (result == 0)
    return 0;

  std::fprintf(stderr, "Differences: ");
  // Tallies of the two-bit point values: 0 empty, 1 white, 2 black. They cover all 448 image
  // points, so unused points past the board count as empty.
  int counts1[4] = {0, 0, 0, 0};
  int counts2[4] = {0, 0, 0, 0};
  for (int k = 0; k < COMPACT_BOARD_SIZE; k++) {
    Compacttype w1 = hd1->hashpos.board[k];
    Compacttype w2 = hd2->hashpos.board[k];
    for (int b = 0; b < 16; b++) {
      counts1[(w1 >> (2 * b)) & 3]++;
      counts2[(w2 >> (2 * b)) & 3]++;
    }
    if (w1 == w2)
      continue;
    std::fprintf(stderr, "\nword %d: %lx %lx", k, (unsigned long)w1, (unsigned long)w2);
    for (int b = 0; b < 16; b++)
      if (((w1 ^ w2) >> (2 * b)) & 3) {
        // This reverses the packing: word 1, b = 3 is point 19, printed as (1, 0) on a 19x19
        // board.
        int point = 16 * k + b;
        if (board_size > 0)
          std::fprintf(stderr, " (%d, %d)", point / board_size, point % board_size);
      }
  }
  std::fprintf(stderr, "\nko: (%d, %d) (%d, %d)\n", hd1->hashpos.ko_i, hd1->hashpos.ko_j,
               hd2->hashpos.ko_i, hd2->hashpos.ko_j);
  for (int v = 0; v < 4; v++)
    std::fprintf(stderr, "value %d: %d %d\n", v, counts1[v], counts2[v]);
  return result;
}
