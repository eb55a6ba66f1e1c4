// Interim stand-ins for the analyses that the move generator calls but
// that are not built yet: combination attacks, the opening moves, liberty
// filling and the aftermath.  Each block says what replaces it; when that
// unit lands, its block here goes away.
#include <cstdlib>
#include <cstring>

#include "eye_spaces.h"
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

int atari_atari_try_combination(int color, int ai, int aj, int bi, int bj)
{
  (void)color;
  (void)ai;
  (void)aj;
  (void)bi;
  (void)bj;
  return 0;
}

// ---------------------------------------------------------------------------
// Opening moves: until the opening book is built, the centre of a small
// empty board and one standard point in each empty corner region, so that
// an empty board (where no shape matches) is not passed on.
// ---------------------------------------------------------------------------

namespace {

bool empty_rectangle(int i1, int i2, int j1, int j2)
{
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++)
      if (p[i][j] != EMPTY)
        return false;
  return true;
}

void propose_opening_move(int i, int j, int value)
{
  if (p[i][j] != EMPTY)
    return;
  TRACE("Fuseki Player suggests %m with value %d\n", i, j, value);
  set_minimum_move_value(i, j, value);
}

}  // namespace

void fuseki(int color)
{
  if (board_size == 9 && stones_on_board(color) > 0)
    return;
  int m = board_size / 2;
  if (board_size < 12 && empty_rectangle(m - 2, m + 2, m - 2, m + 2))
    propose_opening_move(m, m, 45);
  if (board_size <= 8)
    return;
  int c = board_size >= 18 ? 8 : board_size / 2;
  // The 3-3 point on small boards, the 4-4 point on larger ones.
  int line = board_size < 12 ? 2 : 3;
  int far_line = board_size - 1 - line;
  int last = board_size - 1;
  if (empty_rectangle(0, c - 1, board_size - c, last))
    propose_opening_move(line, far_line, 25);
  if (empty_rectangle(board_size - c, last, 0, c - 1))
    propose_opening_move(far_line, line, 25);
  if (empty_rectangle(board_size - c, last, board_size - c, last))
    propose_opening_move(far_line, far_line, 25);
  if (empty_rectangle(0, c - 1, 0, c - 1))
    propose_opening_move(line, line, 25);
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
