// The eye spaces a graph stands for.
//
// The evaluation matches a graph to any eye space whose points are
// adjacent as its vertices are, so a graph answers for every layout of its
// vertices on the board: laid out as drawn or bent otherwise, in the open,
// along an edge or in a corner, as far as its edge values let it match.
// Each layout is a set of points with the vertices' types; the board edges
// are sides of its bounding box (none, one, or two that meet in a corner).
// Around the space stands the owner's living wall: every on-board point
// next to the space, and every point outside it that reaches the outside
// through points outside the space.  A point outside the space that the
// space encloses is an owner stone of its own, which can be captured.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "eyesolve.h"

namespace eyesolve {

namespace {

const int dr[4] = {1, 0, -1, 0};
const int dc[4] = {0, -1, 0, 1};

enum Side { BOTTOM = 1, LEFT = 2, TOP = 4, RIGHT = 8 };

// A layout: the vertex types at their points, and the board edges.
struct Layout {
  std::map<std::pair<int, int>, char> cells;
  int sides = 0;
};

struct Box {
  int minr, maxr, minc, maxc;
};

Box box_of(const Layout &l)
{
  Box b{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
  for (const auto &[rc, t] : l.cells) {
    b.minr = std::min(b.minr, rc.first);
    b.maxr = std::max(b.maxr, rc.first);
    b.minc = std::min(b.minc, rc.second);
    b.maxc = std::max(b.maxc, rc.second);
  }
  return b;
}

int sides_at(const Box &b, int sides, int r, int c)
{
  return ((sides & BOTTOM) && r == b.maxr) + ((sides & LEFT) && c == b.minc) +
         ((sides & TOP) && r == b.minr) + ((sides & RIGHT) && c == b.maxc);
}

bool on_board(const Box &b, int sides, int r, int c)
{
  return !((sides & BOTTOM) && r > b.maxr) && !((sides & LEFT) && c < b.minc) &&
         !((sides & TOP) && r < b.minr) && !((sides & RIGHT) && c > b.maxc);
}

// The layout turned by one of the eight symmetries and moved to the
// origin, edges turned with it; its text identifies it.
std::string key_of(const Layout &l, int symmetry)
{
  auto turn = [symmetry](int r, int c) {
    if (symmetry & 1)
      c = -c;
    if (symmetry & 2)
      r = -r;
    if (symmetry & 4)
      std::swap(r, c);
    return std::make_pair(r, c);
  };
  Box b = box_of(l);
  std::vector<std::pair<std::pair<int, int>, char>> cells;
  for (const auto &[rc, t] : l.cells)
    cells.push_back({turn(rc.first, rc.second), t});
  // The edges as the points just beyond them, turned like the cells.
  std::set<std::pair<int, int>> beyond;
  for (const auto &[rc, t] : l.cells)
    for (int d = 0; d < 4; d++)
      if (!on_board(b, l.sides, rc.first + dr[d], rc.second + dc[d]))
        beyond.insert(turn(rc.first + dr[d], rc.second + dc[d]));
  int r0 = 1 << 20, c0 = 1 << 20;
  for (auto &[rc, t] : cells) {
    r0 = std::min(r0, rc.first);
    c0 = std::min(c0, rc.second);
  }
  std::sort(cells.begin(), cells.end());
  std::string k;
  for (auto &[rc, t] : cells)
    k += std::to_string(rc.first - r0) + "," + std::to_string(rc.second - c0) + t + ";";
  k += "|";
  for (auto &rc : beyond)
    k += std::to_string(rc.first - r0) + "," + std::to_string(rc.second - c0) + ";";
  return k;
}

std::string canonical_key(const Layout &l)
{
  std::string best;
  for (int s = 0; s < 8; s++) {
    std::string k = key_of(l, s);
    if (best.empty() || k < best)
      best = k;
  }
  return best;
}

// The board edges a layout may lie on: none, one side, or two that meet in
// a corner, in the order they are preferred.
const int side_sets[9] = {0, BOTTOM, LEFT, TOP, RIGHT, BOTTOM | LEFT, BOTTOM | RIGHT,
                          TOP | LEFT, TOP | RIGHT};

// The fewest sides that put every vertex of the drawing on its edges.
int drawing_sides(const patc::EyeShape &shape, const Layout &l)
{
  Box b = box_of(l);
  int best = -1;
  for (int sides : side_sets) {
    bool ok = true;
    for (const patc::EyeVertex &v : shape.vertices)
      ok = ok && sides_at(b, sides, v.i, v.j) >= v.edge;
    if (ok && (best < 0 || __builtin_popcount(sides) < __builtin_popcount(best)))
      best = sides;
  }
  if (best < 0)
    throw std::runtime_error("graph " + std::to_string(shape.id) +
                             ": the drawing cannot put its vertices on their edges");
  return best;
}

// Every placement of the vertices with adjacency exactly as the graph's,
// vertex 0 at the origin, each later vertex next to its first earlier
// neighbour in breadth-first order.
class Placer {
public:
  explicit Placer(const patc::EyeShape &shape) : shape_(shape)
  {
    size_t n = shape.vertices.size();
    adjacent_.assign(n, std::vector<bool>(n, false));
    for (size_t v = 0; v < n; v++)
      for (int k = 0; k < shape.vertices[v].neighbors; k++)
        adjacent_[v][shape.vertices[v].n[k]] = true;
    order_.push_back(0);
    parent_.assign(n, -1);
    std::vector<bool> seen(n, false);
    seen[0] = true;
    for (size_t k = 0; k < order_.size(); k++)
      for (int m = 0; m < shape.vertices[order_[k]].neighbors; m++) {
        int w = shape.vertices[order_[k]].n[m];
        if (!seen[w]) {
          seen[w] = true;
          parent_[w] = order_[k];
          order_.push_back(w);
        }
      }
    if (order_.size() != n)
      throw std::runtime_error("graph " + std::to_string(shape.id) + " is not connected");
    pos_.assign(n, {0, 0});
  }

  std::vector<std::map<std::pair<int, int>, char>> run()
  {
    place(1);
    return found_;
  }

private:
  void place(size_t k)
  {
    if (k == order_.size()) {
      std::map<std::pair<int, int>, char> cells;
      for (size_t v = 0; v < pos_.size(); v++)
        cells[pos_[v]] = shape_.vertices[v].type;
      found_.push_back(cells);
      return;
    }
    int v = order_[k];
    for (int d = 0; d < 4; d++) {
      std::pair<int, int> p{pos_[parent_[v]].first + dr[d], pos_[parent_[v]].second + dc[d]};
      bool ok = true;
      for (size_t m = 0; m < k && ok; m++) {
        int u = order_[m];
        int dist = std::abs(pos_[u].first - p.first) + std::abs(pos_[u].second - p.second);
        ok = dist != 0 && (dist == 1) == adjacent_[v][u];
      }
      if (ok) {
        pos_[v] = p;
        place(k + 1);
      }
    }
  }

  const patc::EyeShape &shape_;
  std::vector<std::vector<bool>> adjacent_;
  std::vector<int> order_, parent_;
  std::vector<std::pair<int, int>> pos_;
  std::vector<std::map<std::pair<int, int>, char>> found_;
};

// The local board of a layout, with its start position.
Space build_space(const Layout &l)
{
  Box b = box_of(l);
  int top = b.minr - 1, left = b.minc - 1;
  int rows = b.maxr - b.minr + 3, cols = b.maxc - b.minc + 3;
  std::vector<int> point(rows * cols, -1);
  auto at = [&](int r, int c) -> int & { return point[(r - top) * cols + (c - left)]; };
  auto inside = [&](int r, int c) { return r >= top && r < top + rows && c >= left && c < left + cols; };

  Space s;
  LocalBoard &board = s.board;
  for (const auto &[rc, t] : l.cells) {       // row-major: the map is ordered
    at(rc.first, rc.second) = (int)board.points.size();
    LocalBoard::Point p;
    p.row = rc.first;
    p.col = rc.second;
    p.marginal = is_marginal_eye_vertex(t);
    board.points.push_back(p);
    s.start.stones.push_back(t == 'X' ? OPPONENT : EMPTY);
    if (t == 'x')
      s.x_points.push_back((int)board.points.size() - 1);
  }
  board.space_size = (int)board.points.size();

  // The wall: on-board points outside the space reached from the ring.
  std::vector<bool> wall(rows * cols, false);
  std::vector<std::pair<int, int>> stack;
  for (int r = top; r < top + rows; r++)
    for (int c = left; c < left + cols; c++) {
      bool ring = r == top || r == top + rows - 1 || c == left || c == left + cols - 1;
      if (ring && on_board(b, l.sides, r, c) && at(r, c) < 0) {
        wall[(r - top) * cols + (c - left)] = true;
        stack.push_back({r, c});
      }
    }
  while (!stack.empty()) {
    auto [r, c] = stack.back();
    stack.pop_back();
    for (int d = 0; d < 4; d++) {
      int nr = r + dr[d], nc = c + dc[d];
      if (!inside(nr, nc) || !on_board(b, l.sides, nr, nc) || at(nr, nc) >= 0 ||
          wall[(nr - top) * cols + (nc - left)])
        continue;
      wall[(nr - top) * cols + (nc - left)] = true;
      stack.push_back({nr, nc});
    }
  }
  // Enclosed owner stones.
  for (int r = top; r < top + rows; r++)
    for (int c = left; c < left + cols; c++)
      if (on_board(b, l.sides, r, c) && at(r, c) < 0 && !wall[(r - top) * cols + (c - left)]) {
        at(r, c) = (int)board.points.size();
        LocalBoard::Point p;
        p.row = r;
        p.col = c;
        board.points.push_back(p);
        s.start.stones.push_back(OWNER);
      }

  for (LocalBoard::Point &p : board.points) {
    p.edges = sides_at(b, l.sides, p.row, p.col);
    for (int d = 0; d < 4; d++) {
      int r = p.row + dr[d], c = p.col + dc[d];
      if (!on_board(b, l.sides, r, c))
        continue;
      if (at(r, c) >= 0)
        p.neighbours.push_back(at(r, c));
      else
        p.touches_wall = true;
    }
  }

  board.top = top;
  board.left = left;
  for (int r = top; r < top + rows; r++) {
    std::string row;
    for (int c = left; c < left + cols; c++)
      row += !on_board(b, l.sides, r, c) ? ' ' : at(r, c) >= 0 ? '?' : '#';
    board.frame.push_back(row);
  }
  return s;
}

// Whether every marginal point has an on-board neighbour outside the space:
// the opponent comes to a marginal point from outside, so a layout where
// the space surrounds it does not arise from a board position.
bool margins_touch_outside(const LocalBoard &board)
{
  for (int p = 0; p < board.space_size; p++) {
    const LocalBoard::Point &pt = board.points[p];
    if (!pt.marginal)
      continue;
    bool outside = pt.touches_wall;
    for (int n : pt.neighbours)
      outside = outside || n >= board.space_size;
    if (!outside)
      return false;
  }
  return true;
}

}  // namespace

std::vector<Space> spaces_of(const patc::EyeShape &shape, Layouts which)
{
  std::vector<Space> spaces;
  std::set<std::string> seen;
  auto add = [&](const Layout &l, bool drawn) {
    if (!seen.insert(canonical_key(l)).second)
      return;
    Space s = build_space(l);
    bool whole_wall = s.board.points.size() == (size_t)s.board.space_size;
    if (!drawn && (!margins_touch_outside(s.board) || (which == Layouts::WHOLE_WALL && !whole_wall)))
      return;
    if (match(shape, s.board, s.start, nullptr))
      spaces.push_back(s);
  };

  Layout drawing;
  for (const patc::EyeVertex &v : shape.vertices)
    drawing.cells[{v.i, v.j}] = v.type;
  drawing.sides = drawing_sides(shape, drawing);
  add(drawing, true);
  if (which == Layouts::DRAWING)
    return spaces;

  for (const auto &cells : Placer(shape).run())
    for (int sides : side_sets) {
      Layout l;
      l.cells = cells;
      l.sides = sides;
      add(l, false);
    }
  return spaces;
}

std::string draw(const LocalBoard &board, const Position &pos)
{
  std::vector<std::string> rows = board.frame;
  for (size_t k = 0; k < board.points.size(); k++) {
    const LocalBoard::Point &p = board.points[k];
    char c = pos.stones[k] == OWNER ? 'O' : pos.stones[k] == OPPONENT ? 'X'
             : p.marginal ? '!' : '.';
    rows[p.row - board.top][p.col - board.left] = c;
  }
  std::string out;
  for (const std::string &r : rows)
    out += r + "\n";
  return out;
}

}  // namespace eyesolve
