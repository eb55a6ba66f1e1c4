// Classification of a move by its contacts and its distance to own and
// opponent stones.
#include "move_kind.h"

#include <algorithm>
#include <cstdlib>

#include "liberty.h"

namespace shapemine {

const char *kind_name(MoveKind kind)
{
  // Must stay in the order of MoveKind, one name per kind. Count has no name and must not be
  // passed. The names also become part of the candidate file names.
  static const char *names[] = {"capture", "atari",    "escape", "cut",   "connect",
                                "hane",    "block",    "contact", "extend", "diagonal",
                                "jump",    "knight",   "far",    "approach", "open"};
  return names[static_cast<int>(kind)];
}

namespace {

// The directions go round in a circle, up, right, down, left. is_hane relies on neighbouring
// entries being perpendicular.
const int di4[4] = {-1, 0, 1, 0};
const int dj4[4] = {0, 1, 0, -1};

bool stone_of(int i, int j, int color)
{
  // The board test comes first so that callers may pass points beyond the edge.
  return ON_BOARD(i, j) && p[i][j] == color;
}

// The distinct strings of a colour next to (i, j), by origin.
int adjacent_strings(int i, int j, int color, int *oi, int *oj)
{
  int n = 0;
  for (int k = 0; k < 4; k++) {
    int ai = i + di4[k], aj = j + dj4[k];
    if (!stone_of(ai, aj, color))
      continue;
    // Two neighbours can belong to one string that bends around the point. They then share an
    // origin and are counted once. At most four strings result, which is the room the callers
    // provide.
    int ri, rj;
    find_origin(ai, aj, &ri, &rj);
    bool seen = false;
    for (int s = 0; s < n; s++)
      seen = seen || (oi[s] == ri && oj[s] == rj);
    if (!seen) {
      oi[n] = ri;
      oj[n] = rj;
      n++;
    }
  }
  return n;
}

// A diagonal own stone that touches an opponent stone next to the move.
bool is_hane(int i, int j, int color)
{
  int other = OTHER_COLOR(color);
  for (int k = 0; k < 4; k++) {
    int xi = i + di4[k], xj = j + dj4[k];
    if (!stone_of(xi, xj, other))
      continue;
    // Steps 1 and 3 from direction k are the two sideways ones. With the opponent stone above the
    // move, they reach the points up-right and up-left, both diagonal to the move and touching
    // that stone.
    for (int side : {1, 3}) {
      int s = (k + side) % 4;
      if (stone_of(xi + di4[s], xj + dj4[s], color))
        return true;
    }
  }
  return false;
}

bool own_at(int i, int j, int color, const int (*offsets)[2], int n)
{
  for (int k = 0; k < n; k++)
    if (stone_of(i + offsets[k][0], j + offsets[k][1], color))
      return true;
  return false;
}

bool is_diagonal(int i, int j, int color)
{
  for (int a : {-1, 1})
    for (int b : {-1, 1})
      if (stone_of(i + a, j + b, color) && ON_BOARD(i + a, j) && p[i + a][j] == EMPTY &&
          ON_BOARD(i, j + b) && p[i][j + b] == EMPTY)
        return true;
  return false;
}

bool is_jump(int i, int j, int color)
{
  // The middle point needs no board test, since it lies between two points on the board.
  for (int k = 0; k < 4; k++)
    if (stone_of(i + 2 * di4[k], j + 2 * dj4[k], color) && p[i + di4[k]][j + dj4[k]] == EMPTY)
      return true;
  return false;
}

// Searches a full square, so with reach 2 a stone at offset (2, 2) counts as near.
bool stone_within(int i, int j, int color, int reach)
{
  for (int a = -reach; a <= reach; a++)
    for (int b = -reach; b <= reach; b++)
      if ((a || b) && stone_of(i + a, j + b, color))
        return true;
  return false;
}

}  // namespace

// The tests run from most to least specific and the first match wins, so moving one changes the
// counts of the kinds after it. Liberties are those before the move is played.
MoveKind classify_move(int i, int j, int color)
{
  int other = OTHER_COLOR(color);
  int xi[4], xj[4], oi[4], oj[4];
  int nx = adjacent_strings(i, j, other, xi, xj);
  int no = adjacent_strings(i, j, color, oi, oj);
  // The string touches this empty point, so its single liberty is the point itself. In the next
  // loop, a string with two liberties is left with one.
  for (int s = 0; s < nx; s++)
    if (countlib(xi[s], xj[s]) == 1)
      return MoveKind::Capture;
  for (int s = 0; s < nx; s++)
    if (countlib(xi[s], xj[s]) == 2)
      return MoveKind::Atari;
  for (int s = 0; s < no; s++)
    if (countlib(oi[s], oj[s]) == 1)
      return MoveKind::Escape;
  // From here on the adjacent opponent strings have three or more liberties.
  if (nx >= 2)
    return MoveKind::Cut;
  if (no >= 2)
    return MoveKind::Connect;
  if (nx == 1 && no == 0 && is_hane(i, j, color))
    return MoveKind::Hane;
  if (nx == 1)
    return no ? MoveKind::Block : MoveKind::Contact;
  // No opponent stone is adjacent any more, and past this test no own stone is either.
  if (no == 1)
    return MoveKind::Extend;
  // These tables only ask for an own stone at the offset. Stones standing between are not
  // considered.
  static const int knight[8][2] = {{1, 2}, {2, 1}, {-1, 2}, {-2, 1},
                                   {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};
  static const int far[12][2] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {1, 3}, {3, 1},
                                 {-1, 3}, {-3, 1}, {1, -3}, {3, -1}, {-1, -3}, {-3, -1}};
  if (is_diagonal(i, j, color))
    return MoveKind::Diagonal;
  if (is_jump(i, j, color))
    return MoveKind::Jump;
  if (own_at(i, j, color, knight, 8))
    return MoveKind::Knight;
  if (own_at(i, j, color, far, 12))
    return MoveKind::Far;
  // Own stones were tried first, so a knight's move towards an opponent stone is Knight, not
  // Approach.
  if (stone_within(i, j, other, 2))
    return MoveKind::Approach;
  return MoveKind::Open;
}

}  // namespace shapemine
