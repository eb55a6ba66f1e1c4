// The rules of the local fight.
//
// Strings and liberties as on a board, counted over the local points only:
// the wall around is the owner's and never captured, so an owner string
// that touches it cannot be captured either; an opponent string on a
// marginal point is joined to the opponent's stones outside and cannot be
// captured.  A move captures the adjacent strings of the other colour left
// without a liberty; a move that leaves its own string without a liberty
// and captures nothing is suicide and not legal.  A move that captures one
// stone with a single stone that then has that point as its only liberty,
// and is not joined to the outside, leaves a ko: the other side may not
// retake there at once.
#include "eyesolve.h"

namespace eyesolve {

Rules::String Rules::string_at(const Position &pos, int point) const
{
  String s;
  Stone color = pos.stones[point];
  std::vector<bool> seen(board_.points.size(), false);
  std::vector<bool> liberty(board_.points.size(), false);
  std::vector<int> stack{point};
  seen[point] = true;
  while (!stack.empty()) {
    int p = stack.back();
    stack.pop_back();
    s.points.push_back(p);
    const LocalBoard::Point &bp = board_.points[p];
    if ((color == OWNER && bp.touches_wall) || (color == OPPONENT && bp.marginal))
      s.anchored = true;
    for (int n : bp.neighbours) {
      if (pos.stones[n] == EMPTY) {
        if (!liberty[n]) {
          liberty[n] = true;
          s.liberties.push_back(n);
        }
      } else if (pos.stones[n] == color && !seen[n]) {
        seen[n] = true;
        stack.push_back(n);
      }
    }
  }
  return s;
}

MoveResult Rules::play(Position &pos, int point, Stone color) const
{
  MoveResult r;
  if (pos.stones[point] != EMPTY)
    return r;
  Position after = pos;
  after.stones[point] = color;
  int last_captured = -1;
  for (int n : board_.points[point].neighbours) {
    if (after.stones[n] != other(color))
      continue;
    String s = string_at(after, n);
    if (s.anchored || !s.liberties.empty())
      continue;
    for (int p : s.points)
      after.stones[p] = EMPTY;
    r.captured += (int)s.points.size();
    last_captured = n;
  }
  String own = string_at(after, point);
  if (!own.anchored && own.liberties.empty())
    return r;
  if (r.captured == 1 && !own.anchored && own.points.size() == 1 && own.liberties.size() == 1 &&
      own.liberties[0] == last_captured)
    r.ko_point = last_captured;
  r.legal = true;
  pos = after;
  return r;
}

}  // namespace eyesolve
