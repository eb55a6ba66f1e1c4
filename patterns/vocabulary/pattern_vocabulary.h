// Everything a generated pattern function may use: the engine's tables and
// queries, the matcher's offset, the hand-written helpers and the analysis
// that constraints consult.  Every generated database unit includes this
// header and nothing else.
#pragma once

#include <cstddef>

#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"
#include "patterns.h"

// The dragon at (i, j) lives: its safety is ALIVE, STRONGLY_ALIVE or
// INVINCIBLE.  A point without a dragon record (a stone placed during
// reading) does not.
inline int dragon_lives(int i, int j)
{
  const dragon_data2 *d2 = dragon2_of(i, j);
  if (!d2)
    return 0;
  int safety = d2->safety;
  return safety == ALIVE || safety == STRONGLY_ALIVE || safety == INVINCIBLE;
}
