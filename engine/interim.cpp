// Interim stand-ins for the analyses that the move generator calls but
// that are not built yet: the pattern move sources.  Each block says what
// replaces it; when that unit lands, its block here goes away.
#include <cstdlib>
#include <cstring>

#include "eye_spaces.h"
#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"

// ---------------------------------------------------------------------------
// Pattern move sources: until the move-pattern databases are built, every
// legal point not already the mover's territory may expand territory; the
// valuation measures by how much.  A finished position being scored needs
// no such moves: the liberty filler takes the neutral points and the
// tactical reasons the captures.
// ---------------------------------------------------------------------------

void fuseki(int color)
{
  (void)color;
}

void shapes(int color)
{
  if (doing_scoring)
    return;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == EMPTY && influence_territory_color(i, j) != color && is_legal(i, j, color))
        add_expand_territory_move(i, j);
}
