// Opening moves: in the first moves of a 9x9 or 19x19 game the whole
// position is looked up in the opening book and one book move is drawn at
// random, weighted by the book; otherwise the centre of a small empty board
// and one standard point in each empty corner are proposed.  Every proposal
// is a minimum move value, so the valuation decides among them and the
// other move reasons.
#include <algorithm>
#include <utility>

#include "liberty.h"
#include "move_reasons.h"
#include "patterns.h"
#include "random.h"

namespace {

// The book is consulted while fewer stones than this are on the board.
constexpr int BOOK_STONE_LIMIT = 20;
// Minimum move values of the proposals.
constexpr int BOOK_MOVE_VALUE = 75;
constexpr int SMALL_BOARD_CENTRE_VALUE = 45;
constexpr int CORNER_MOVE_VALUE = 25;

// Book candidates of one search: the move points in the order the
// whole-board matcher reported them, with their weights.
constexpr int MAX_FUSEKI_MOVES = MAX_BOARD * MAX_BOARD;
int fuseki_movei[MAX_FUSEKI_MOVES];
int fuseki_movej[MAX_FUSEKI_MOVES];
int fuseki_value[MAX_FUSEKI_MOVES];
int fuseki_moves;         // candidates found
int fuseki_total_value;   // sum of their weights

// The candidate corner points as (line from one edge, line from the other
// edge), 1-based, and their weights by board size.
constexpr int CORNER_POINTS = 8;
constexpr int corners[CORNER_POINTS][2] = {{3, 3}, {3, 4}, {4, 3}, {4, 4},
                                           {5, 3}, {3, 5}, {5, 4}, {4, 5}};
constexpr int small_board[CORNER_POINTS] = {50, 18, 17, 15, 0, 0, 0, 0};     // up to 11
constexpr int medium_board[CORNER_POINTS] = {30, 20, 20, 22, 2, 2, 2, 2};    // 12 to 15
constexpr int large_board[CORNER_POINTS] = {15, 15, 15, 35, 5, 5, 5, 5};     // 16 and up

enum { UPPER_LEFT = 0, UPPER_RIGHT = 1, LOWER_LEFT = 2, LOWER_RIGHT = 3 };

void announce_move(int i, int j, int val)
{
  if (p[i][j] != EMPTY)
    return;
  TRACE("Fuseki Player suggests %m with value %d\n", i, j, val);
  set_minimum_move_value(i, j, (float)val);
}

void fuseki_callback(int ti, int tj, struct fullboard_pattern *pattern, int ll)
{
  TRACE("Fuseki database move at %m with relative weight %d, pattern %s+%d\n", ti, tj,
        (int)pattern->value, pattern->name, ll);
  // The matcher reports each entry at most eight times a search; a book
  // whose one position holds more entries than fit is a fault of the book.
  ASSERT1(fuseki_moves < MAX_FUSEKI_MOVES, ti, tj);
  fuseki_movei[fuseki_moves] = ti;
  fuseki_movej[fuseki_moves] = tj;
  fuseki_value[fuseki_moves] = (int)pattern->value;
  fuseki_moves++;
  fuseki_total_value = (int)(fuseki_total_value + pattern->value);
}

// The book of this board size, or null.
struct fullboard_pattern *book_for_board()
{
  if (board_size == 9)
    return fuseki9;
  if (board_size == 19)
    return fuseki19;
  return nullptr;
}

// 1 when a book move was proposed.
int search_fuseki_database(int color)
{
  struct fullboard_pattern *book = book_for_board();
  if (!book || stones_on_board(BLACK | WHITE) >= BOOK_STONE_LIMIT)
    return 0;

  fuseki_moves = 0;
  fuseki_total_value = 0;
  fullboard_matchpat(fuseki_callback, color, book);
  if (fuseki_moves == 0)
    return 0;

  // Draw one candidate with probability proportional to its weight.
  int r = qv_rand() % fuseki_total_value;
  int k = 0;
  for (; k < fuseki_moves; k++) {
    r -= fuseki_value[k];
    if (r < 0)
      break;
  }
  ASSERT1(k < fuseki_moves, -1, -1);
  announce_move(fuseki_movei[k], fuseki_movej[k], BOOK_MOVE_VALUE);
  return 1;
}

// 1 when every point of the rectangle is empty; the bounds may come in
// either order.
int openregion(int i1, int i2, int j1, int j2)
{
  if (i1 > i2)
    std::swap(i1, i2);
  if (j1 > j2)
    std::swap(j1, j2);
  for (int i = i1; i <= i2; i++)
    for (int j = j1; j <= j2; j++)
      if (p[i][j] != EMPTY)
        return 0;
  return 1;
}

// A weighted random standard point of the corner; draws one number.
void choose_corner_move(int corner, int *m, int *n)
{
  const int *weights = board_size <= 11   ? small_board
                       : board_size <= 15 ? medium_board
                                          : large_board;
  int sum = 0;
  for (int k = 0; k < CORNER_POINTS; k++)
    sum += weights[k];
  int r = qv_rand() % sum;
  int k = 0;
  for (; k < CORNER_POINTS - 1; k++) {
    r -= weights[k];
    if (r < 0)
      break;
  }
  int a = corners[k][0];
  int b = corners[k][1];
  switch (corner) {
  case UPPER_LEFT: *m = a - 1; *n = b - 1; break;
  case UPPER_RIGHT: *m = a - 1; *n = board_size - b; break;
  case LOWER_LEFT: *m = board_size - a; *n = b - 1; break;
  default: *m = board_size - a; *n = board_size - b; break;
  }
}

// One proposal in each completely empty corner region of c by c points.
void empty_corner_moves()
{
  const int c = board_size >= 18 ? 8 : board_size / 2;
  const int far = board_size - c;
  const int last = board_size - 1;
  struct region {
    int corner, i1, i2, j1, j2;
  };
  const region regions[] = {{UPPER_RIGHT, 0, c - 1, far, last},
                            {LOWER_LEFT, far, last, 0, c - 1},
                            {LOWER_RIGHT, far, last, far, last},
                            {UPPER_LEFT, 0, c - 1, 0, c - 1}};
  for (const region &r : regions) {
    if (!openregion(r.i1, r.i2, r.j1, r.j2))
      continue;
    int m, n;
    choose_corner_move(r.corner, &m, &n);
    announce_move(m, n, CORNER_MOVE_VALUE);
  }
}

}  // namespace

void fuseki(int color)
{
  if (fusekidb && search_fuseki_database(color))
    return;

  // On 9x9 the empty-board proposals serve only the first own stone.
  if (board_size == 9 && stones_on_board(color) > 0)
    return;

  if (board_size < 12) {
    // The 5x5 square around the centre; on boards smaller than 5 the part
    // of it that lies on the board.
    const int m = board_size / 2;
    const int lo = std::max(m - 2, 0);
    const int hi = std::min(m + 2, board_size - 1);
    if (openregion(lo, hi, lo, hi))
      announce_move(m, m, SMALL_BOARD_CENTRE_VALUE);
  }

  if (board_size > 8)
    empty_corner_moves();
}
