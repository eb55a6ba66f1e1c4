// The eye-space evaluation's map of a graph onto an eye space: a one-to-one
// map of the vertices onto the space's points where each point has the
// vertex's neighbour count (within the space), is marginal exactly when the
// vertex is, holds a stone only on an "X" or "x" vertex and none on an "X"
// one, lies on at least the vertex's edges, and is adjacent to the points
// of the vertex's earlier neighbours.  The vertices are placed in order,
// each on the first free point that fits, as the evaluation does, so the
// map found is the one the evaluation finds.
#include "eyesolve.h"

namespace eyesolve {

namespace {

struct SpacePoint {
  bool marginal, stone;
  int neighbours, edges;
};

class Matcher {
public:
  Matcher(const patc::EyeShape &g, const LocalBoard &board, const Position &pos)
      : g_(g), board_(board)
  {
    for (int p = 0; p < board.space_size; p++) {
      int n = 0;
      for (int q : board.points[p].neighbours)
        n += q < board.space_size;
      points_.push_back({board.points[p].marginal, pos.stones[p] != EMPTY, n,
                         board.points[p].edges});
    }
    map_.assign(g.vertices.size(), -1);
    used_.assign(points_.size(), false);
  }

  bool run(std::vector<int> *map)
  {
    if (g_.vertices.size() != points_.size())
      return false;
    int m = 0;
    for (const SpacePoint &p : points_)
      m += p.marginal;
    if (m != g_.msize || !place(0))
      return false;
    if (map)
      *map = map_;
    return true;
  }

private:
  bool adjacent(int p, int q) const
  {
    for (int n : board_.points[p].neighbours)
      if (n == q)
        return true;
    return false;
  }

  bool fits(int v, int p) const
  {
    const patc::EyeVertex &vx = g_.vertices[v];
    const SpacePoint &pt = points_[p];
    if (pt.neighbours != vx.neighbors || pt.marginal != is_marginal_eye_vertex(vx.type))
      return false;
    if (pt.stone ? (vx.type != 'X' && vx.type != 'x') : vx.type == 'X')
      return false;
    if (pt.edges < vx.edge)
      return false;
    for (int k = 0; k < vx.neighbors; k++)
      if (vx.n[k] < v && !adjacent(map_[vx.n[k]], p))
        return false;
    return true;
  }

  bool place(int v)
  {
    if (v == (int)g_.vertices.size())
      return true;
    for (int p = 0; p < (int)points_.size(); p++) {
      if (used_[p] || !fits(v, p))
        continue;
      used_[p] = true;
      map_[v] = p;
      if (place(v + 1))
        return true;
      used_[p] = false;
      map_[v] = -1;
    }
    return false;
  }

  const patc::EyeShape &g_;
  const LocalBoard &board_;
  std::vector<SpacePoint> points_;
  std::vector<int> map_;
  std::vector<bool> used_;
};

}  // namespace

bool match(const patc::EyeShape &shape, const LocalBoard &board, const Position &pos,
           std::vector<int> *map)
{
  return Matcher(shape, board, pos).run(map);
}

}  // namespace eyesolve
