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
// The analysis units that have not landed yet; see that header.
#include "pending_vocabulary.h"

// The dragon at (i, j) lives: its safety is ALIVE, STRONGLY_ALIVE or
// INVINCIBLE.  Valid while dragon2 is (after make_dragons).  An empty
// point has no dragon record (id -1), so nothing lives there.
inline int dragon_lives(int i, int j)
{
  int id = dragon[i][j].id;
  if (id < 0)
    return 0;
  int safety = dragon2[id].safety;
  return safety == ALIVE || safety == STRONGLY_ALIVE || safety == INVINCIBLE;
}
