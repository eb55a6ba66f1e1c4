// Interim stand-ins for the analyses that the move generator calls but
// that are not built yet: combination attacks, the pattern move sources,
// liberty filling and the aftermath.  Each block says what replaces it;
// when that unit lands, its block here goes away.
#include <cstdlib>
#include <cstring>

#include "eye_spaces.h"
#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"

// ---------------------------------------------------------------------------
// Combination attacks: none are found until the combination reader is
// built.
// ---------------------------------------------------------------------------

int atari_atari(int color, int *i, int *j, int save_verbose)
{
  (void)color;
  (void)save_verbose;
  if (i) {
    *i = -1;
    *j = -1;
  }
  return 0;
}

int atari_atari_confirm_safety(int color, int ti, int tj, int *i, int *j, int minsize)
{
  (void)color;
  (void)ti;
  (void)tj;
  (void)minsize;
  if (i) {
    *i = -1;
    *j = -1;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Pattern move sources: until the move-pattern databases are built, every
// legal point not already the mover's territory may expand territory; the
// valuation measures by how much.
// ---------------------------------------------------------------------------

void shapes(int color)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == EMPTY && influence_territory_color(i, j) != color && is_legal(i, j, color))
        add_expand_territory_move(i, j);
}

void endgame_shapes(int color)
{
  (void)color;
}

// ---------------------------------------------------------------------------
// Liberty filling: until the real one is built, capture what can be
// captured safely, else fill a point between both colours that is safe.
// ---------------------------------------------------------------------------

namespace {

bool safe_filling(int i, int j, int color)
{
  return safe_move(i, j, color) == WIN && confirm_safety(i, j, color, 0, NULL, NULL);
}

bool find_capture(int *i, int *j, int color)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != OTHER_COLOR(color) || !is_worm_origin(m, n, m, n))
        continue;
      int ai = worm[m][n].attacki;
      int aj = worm[m][n].attackj;
      if (worm[m][n].attack_code != WIN || !has_point(ai, aj) || !is_legal(ai, aj, color))
        continue;
      if (safe_filling(ai, aj, color)) {
        *i = ai;
        *j = aj;
        return true;
      }
    }
  return false;
}

bool touches_color(int i, int j, int color)
{
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == color)
      return true;
  return false;
}

}  // namespace

int fill_liberty(int *i, int *j, int color)
{
  if (find_capture(i, j, color))
    return 1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != EMPTY || !touches_color(m, n, color)
          || !touches_color(m, n, OTHER_COLOR(color)))
        continue;
      if (is_legal(m, n, color) && safe_filling(m, n, color)) {
        *i = m;
        *j = n;
        return 1;
      }
    }
  return 0;
}

int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones)
{
  (void)i;
  (void)j;
  (void)color;
  (void)under_control;
  (void)do_capture_dead_stones;
  return -1;
}
