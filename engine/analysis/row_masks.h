// Row masks read off a map of one byte per point (the board, an owl
// goal, a map of marks): bit j of a row's mask for the byte of column j,
// eight bytes at a time instead of point by point.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "board.h"

// The columns of the row whose byte has one of `bits` (of its two lowest
// bits) set, over the row's MAX_BOARD bytes: the caller leaves out the
// columns beyond the board.  Three words that overlap cover the row; in
// each, a byte's bits are folded into its lowest bit and one
// multiplication gathers the eight lowest bits into the top byte.
inline uint32_t row_bytes_with(const unsigned char *row, unsigned bits)
{
  static_assert(MAX_BOARD > 16 && MAX_BOARD <= 24 && std::endian::native == std::endian::little);
  constexpr uint64_t low_bits = 0x0101010101010101;
  constexpr uint64_t gather = 0x0102040810204080;
  auto eight = [row, bits](int from) {
    uint64_t word;
    std::memcpy(&word, row + from, sizeof word);
    uint64_t folded = ((bits & 1) ? word : 0) | ((bits & 2) ? word >> 1 : 0);
    return (uint32_t)(((folded & low_bits) * gather) >> 56) << from;
  };
  return eight(0) | eight(8) | eight(MAX_BOARD - 8);
}

// The columns of row i of the board holding a stone of color (WHITE or
// BLACK), over the whole row as row_bytes_with.
inline uint32_t row_stones(int i, int color)
{
  static_assert(WHITE == 1 && BLACK == 2);
  return row_bytes_with(p[i], (unsigned)color);
}
