// Interim stand-ins for the analyses that the move generator calls but
// that are not built yet: the opening moves.  Each block says what replaces
// it; when that unit lands, its block here goes away.
#include "liberty.h"
#include "move_reasons.h"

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

