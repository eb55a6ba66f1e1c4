// Stand-in for the worm table's invincible flag, which the persistent
// reading cache reads when it computes an active area.  Until worms are
// computed no string counts as invincible.  The worms unit replaces this
// file with a query of worm[i][j].invincible.
#include "liberty.h"

int worm_is_invincible(int i, int j)
{
  (void)i;
  (void)j;
  return 0;
}
