// How well a dragon can run away: the escape values of the points it
// reaches in exactly four steps through its own stones and through empty
// points the opponent cannot close, summed.
#define QV_ASSERT_UNIT "dragon.c"

#include <cstring>

#include "analysis.h"
#include "influence.h"

namespace {

// The breadth-first search: points in the order found, each once, with
// the ring (steps from the goal) it was found in.  Goal points may be
// queued again as diagonals of other goal points, so the queue has room
// for every point and four diagonals of every goal point.
constexpr int ESCAPE_QUEUE_SIZE = 5 * MAX_BOARD * MAX_BOARD;
constexpr int ESCAPE_RINGS = 4;

struct escape_search {
  int queuei[ESCAPE_QUEUE_SIZE];
  int queuej[ESCAPE_QUEUE_SIZE];
  int ring[ESCAPE_QUEUE_SIZE];
  int tail = 0;
  char mx[MAX_BOARD][MAX_BOARD] = {};  // points queued; left clear after each search

  void add(int i, int j, int r)
  {
    ASSERT1(tail < ESCAPE_QUEUE_SIZE, i, j);
    queuei[tail] = i;
    queuej[tail] = j;
    ring[tail] = r;
    tail++;
    mx[i][j] = 1;
  }

  void clear_marks()
  {
    for (int k = 0; k < tail; k++)
      mx[queuei[k]][queuej[k]] = 0;
    tail = 0;
  }
};

escape_search search;

bool is_opponent_stone(int i, int j, int other)
{
  return ON_BOARD(i, j) && p[i][j] == other;
}

// A point where color's eye array marks a cut: the search does not pass
// through it.
bool is_cut_point(int i, int j, int color)
{
  const eye_data &e = (color == WHITE ? white_eye : black_eye)[i][j];
  return (e.type & EYE_CUT_POINT) || e.cut;
}

// Moving from (i, j) in the direction (di, dj) to the empty point beyond:
// it must lead on to the board, and neither the point after it nor the two
// points beside it may hold an opponent stone.
bool safe_empty_step(int i, int j, int di, int dj, int other)
{
  int ni = i + di;
  int nj = j + dj;
  int beyond_i = ni + di, beyond_j = nj + dj;
  int side1_i = ni + dj, side1_j = nj + di;
  int side2_i = ni - dj, side2_j = nj - di;
  if (!ON_BOARD(beyond_i, beyond_j) || !ON_BOARD(side1_i, side1_j)
      || !ON_BOARD(side2_i, side2_j))
    return false;
  return p[beyond_i][beyond_j] != other && p[side1_i][side1_j] != other
         && p[side2_i][side2_j] != other;
}

void add_orthogonal_neighbours(int i, int j, int r, int color)
{
  int other = OTHER_COLOR(color);
  FOR_EACH_BOARD_NEIGHBOR(i, j, ni, nj) {
    if (search.mx[ni][nj])
      continue;
    if (p[ni][nj] == color
        || (p[ni][nj] == EMPTY && safe_empty_step(i, j, ni - i, nj - j, other)))
      search.add(ni, nj, r + 1);
  }
}

// From a goal point, the diagonal points whose two connecting points are
// empty: an own stone, or an empty point with no opponent stone one step
// further out in either direction of the diagonal.  The goal point must be
// more than one line away from the two edges it moves toward.
void add_diagonal_neighbours(int i, int j, int color)
{
  static const int diag_i[4] = {-1, -1, 1, 1};   // north-west, north-east, south-east, south-west
  static const int diag_j[4] = {-1, 1, 1, -1};
  int other = OTHER_COLOR(color);
  for (int k = 0; k < 4; k++) {
    int di = diag_i[k];
    int dj = diag_j[k];
    bool room_i = di < 0 ? i > 1 : i < board_size - 2;
    bool room_j = dj < 0 ? j > 1 : j < board_size - 2;
    if (!room_i || !room_j)
      continue;
    int ti = i + di;
    int tj = j + dj;
    if (p[i + di][j] != EMPTY || p[i][j + dj] != EMPTY)
      continue;
    bool reachable = p[ti][tj] == color
                     || (p[ti][tj] == EMPTY && !is_opponent_stone(ti + di, tj, other)
                         && !is_opponent_stone(ti, tj + dj, other));
    if (reachable)
      search.add(ti, tj, 1);
  }
}

}  // namespace

int dragon_escape(char goal[MAX_BOARD][MAX_BOARD], int color,
                  int escape_value[MAX_BOARD][MAX_BOARD])
{
  ASSERT1(color != 0, -1, -1);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (goal[i][j])
        search.add(i, j, 0);

  int escape = 0;
  for (int head = 0; head < search.tail; head++) {
    int i = search.queuei[head];
    int j = search.queuej[head];
    int r = search.ring[head];
    if (is_cut_point(i, j, color))
      continue;
    if (r == ESCAPE_RINGS) {
      escape += escape_value[i][j];
      continue;
    }
    add_orthogonal_neighbours(i, j, r, color);
    if (r == 0)
      add_diagonal_neighbours(i, j, color);
  }
  search.clear_marks();
  return escape;
}

int compute_escape(int m, int n, int dragon_status_known)
{
  ASSERT1(p[m][n] != EMPTY, m, n);
  static char goal[MAX_BOARD][MAX_BOARD];
  static int escape_value[MAX_BOARD][MAX_BOARD];
  int color = p[m][n];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      goal[i][j] = p[i][j] != EMPTY && same_dragon(i, j, m, n);

  compute_escape_influence(goal, color, escape_value, dragon_status_known);

  // Safe own stones outside the dragon are a way out too.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == color && !goal[i][j] && worm[i][j].attack_code == 0)
        escape_value[i][j] = 2;

  return dragon_escape(goal, color, escape_value);
}
