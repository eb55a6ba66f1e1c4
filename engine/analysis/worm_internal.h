// What the worm units share: the walk over string origins and the step of
// make_worms that lives in its own unit.  Only the worm units (worm*.cpp)
// include this header.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include "analysis.h"

inline bool is_string_origin(int m, int n)
{
  return p[m][n] != EMPTY && worm[m][n].origini == m && worm[m][n].originj == n;
}

#define FOR_EACH_STRING_ORIGIN(m, n)           \
  for (int m = 0; m < board_size; m++)         \
    for (int n = 0; n < board_size; n++)       \
      if (!is_string_origin(m, n))             \
        ;                                      \
      else

// Shifting of attack and defence points by trial moves (worm_shift.cpp).
void shift_attack_and_defense_points();
