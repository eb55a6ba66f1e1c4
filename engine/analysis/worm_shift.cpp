// Shifting of attack and defence points by trial moves: every known attack
// or defence point is played once, and the other strings whose status the
// move settles take it as their attack or defence point.  Only the strings
// whose reach the move touches are read again (worm_reach.cpp): the others
// keep their answers of the game position, so that a string that can be
// defended there is not killed by the move and one that can be attacked
// there is not saved.
#include <cstring>

#include "cache.h"
#include "move_reasons.h"
#include "worm_internal.h"

namespace {

struct shift_boards {
  char attack_tried[MAX_BOARD][MAX_BOARD];
  char defense_tried[MAX_BOARD][MAX_BOARD];
  char changed[MAX_BOARD][MAX_BOARD];
};

// With a trial move on the board: whether the worm at (i, j), which had an
// attack and a defence, is still attackable.  A worm the move captured is.
bool still_attackable(int i, int j)
{
  if (p[i][j] == EMPTY)
    return true;
  if (find_defense(i, j, NULL, NULL) != 0)
    return false;
  int di = worm[i][j].defendi;
  int dj = worm[i][j].defendj;
  bool attackable = true;
  if (has_point(di, dj) && trymove(di, dj, p[i][j], "make_worms", i, j, EMPTY, -1, -1)) {
    if (p[i][j] != EMPTY && attack(i, j, NULL, NULL) == 0)
      attackable = false;
    popgo();
  }
  return attackable;
}

// With `mover`'s trial move at (ti, tj) on the board, looks at every other
// string origin: the mover's opponent's worms that the move kills get it
// as their attack point, the mover's attackable worms that it saves get it
// as their defence point.
void shift_points_after_move(int m, int n, int ti, int tj, int mover, shift_boards &b)
{
  int other = OTHER_COLOR(mover);
  FOR_EACH_STRING_ORIGIN(i, j) {
    if (i == m && j == n)
      continue;
    worm_data &w = worm[i][j];
    if (w.color == other && w.attack_code != 0 && w.defend_code != 0) {
      if (!keeps_reading_answer(FIND_DEFENSE, i, j) && still_attackable(i, j)) {
        TRACE("moving point of attack of %m to %m\n", i, j, ti, tj);
        w.attacki = ti;
        w.attackj = tj;
        add_attack_move(ti, tj, i, j);
        b.changed[i][j] = 1;
      }
    }
    else if (w.color == mover && w.attack_code != 0) {
      if (!keeps_reading_answer(ATTACK, i, j) && p[i][j] != EMPTY
          && attack(i, j, NULL, NULL) == 0) {
        if (w.defend_code == 0)
          TRACE("setting point of defense of %m to %m\n", i, j, ti, tj);
        else
          TRACE("moving point of defense of %m to %m\n", i, j, ti, tj);
        w.set_defense(WIN, ti, tj);
        add_defense_move(ti, tj, i, j);
        b.changed[i][j] = 1;
      }
    }
  }
}

void try_shift_point(int m, int n, int ti, int tj, int mover, char tried[MAX_BOARD][MAX_BOARD],
                     shift_boards &b)
{
  if (!has_point(ti, tj) || tried[ti][tj])
    return;
  tried[ti][tj] = 1;
  if (!trymove(ti, tj, mover, "make_worms", m, n, EMPTY, -1, -1))
    return;
  TRACE("trying %m\n", ti, tj);
  increase_depth_values();
  shift_points_after_move(m, n, ti, tj, mover, b);
  popgo();
  decrease_depth_values();
}

}  // namespace

void shift_attack_and_defense_points()
{
  static shift_boards b;
  std::memset(&b, 0, sizeof b);
  complete_string_reaches();
  FOR_EACH_STRING_ORIGIN(m, n) {
    int color = p[m][n];
    try_shift_point(m, n, worm[m][n].attacki, worm[m][n].attackj, OTHER_COLOR(color),
                    b.attack_tried, b);
    try_shift_point(m, n, worm[m][n].defendi, worm[m][n].defendj, color, b.defense_tried, b);
  }
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (b.changed[m][n])
        propagate_worm(m, n);
}
