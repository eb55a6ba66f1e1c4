// The eye-shape graphs matched against an eye space: its points (with an
// extra point for every half eye) are mapped one to one onto the vertices
// of each shape in turn by backtracking; the first shape that fits gives
// the eye counts and the vital point.
#define QV_ASSERT_UNIT "optics.c"

#include <initializer_list>
#include <vector>

#include "eye_spaces.h"
#include "eyes_internal.h"
#include "io.h"
#include "move_reasons.h"

const eye_graph *eye_shapes = graphs;

namespace {

// Room of the work list: more points than any shape has vertices.
constexpr int MAX_EYE_POINTS = 20;

// One point of the eye space as the shapes see it.
struct eye_point {
  int i, j;
  int marginal;
  int neighbors;                // neighbours in the space, +1 for a half eye
  int edge;                     // 1 per first or last row and column it lies on
  int half_eye_of;              // for an extra point, the index of its half eye; else -1
};

struct eye_points {
  eye_point point[MAX_EYE_POINTS];
  int count = 0;
  int marginal = 0;
  int map[MAX_EYE_POINTS];      // point of each vertex during the search
};

int edge_count(int i, int j)
{
  int last = board_size - 1;
  return (i == 0 || i == last) + (j == 0 || j == last);
}

// The half eye's first defence move, or its first attack move; (-1, -1)
// when it records none.
void first_move_of(const half_eye_data &h, bool defence, int *i, int *j)
{
  int count = defence ? h.num_defends : h.num_attacks;
  *i = count > 0 ? (defence ? h.di[0] : h.ai[0]) : -1;
  *j = count > 0 ? (defence ? h.dj[0] : h.aj[0]) : -1;
}

// Collects the points of the space at (i, j) in row-major order, each half
// eye followed by its extra point; false when they do not fit the list.
bool collect_eye_points(int i, int j, const row_of_eye_data *eye,
                        const half_eye_data heye[MAX_BOARD][MAX_BOARD], int owner, int color,
                        eye_points &pts)
{
  return for_each_space_point(i, j, eye, [&](int m, int n) {
    bool half = halfeye(heye, m, n);
    if (pts.count + (half ? 2 : 1) > MAX_EYE_POINTS)
      return false;
    eye_point &e = pts.point[pts.count++];
    e = {m, n, eye[m][n].marginal, eye[m][n].neighbors + (half ? 1 : 0), edge_count(m, n), -1};
    pts.marginal += e.marginal != 0;
    if (!half)
      return true;
    int ki, kj;
    first_move_of(heye[m][n], owner == color, &ki, &kj);
    ASSERT_ON_BOARD(ki, kj);
    pts.point[pts.count] = {ki, kj, 1, 1, 0, pts.count - 1};
    pts.count++;
    pts.marginal++;
    return true;
  });
}

// Whether the half eye at point a has point b as its first attack or
// first defence move.
bool half_eye_reaches(const eye_point &a, const eye_point &b,
                      const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  if (!halfeye(heye, a.i, a.j))
    return false;
  for (bool defence : {false, true}) {
    int mi, mj;
    first_move_of(heye[a.i][a.j], defence, &mi, &mj);
    if (mi == b.i && mj == b.j)
      return true;
  }
  return false;
}

bool adjacent(const eye_point &a, const eye_point &b, const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  int d = (a.i > b.i ? a.i - b.i : b.i - a.i) + (a.j > b.j ? a.j - b.j : b.j - a.j);
  return d == 1 || half_eye_reaches(a, b, heye) || half_eye_reaches(b, a, heye);
}

// Whether point k fits vertex q, given the points of vertices 0..q-1.
bool fits(const eye_graph &g, int q, int k, const eye_points &pts,
          const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  const eye_vertex &v = g.vertex[q];
  const eye_point &e = pts.point[k];
  if (e.neighbors != v.neighbors)
    return false;
  if ((e.marginal != 0) != is_marginal_eye_vertex(v.type))
    return false;
  if (p[e.i][e.j] != EMPTY ? v.type != 'X' && v.type != 'x' : v.type == 'X')
    return false;
  if (e.edge < v.edge)
    return false;
  for (int nb : {v.n1, v.n2, v.n3, v.n4})
    if (nb != -1 && nb < q && !adjacent(pts.point[pts.map[nb]], e, heye))
      return false;
  return true;
}

bool used_before(int q, int k, const eye_points &pts)
{
  for (int r = 0; r < q; r++)
    if (pts.map[r] == k)
      return true;
  return false;
}

// The first point from `from` on that vertex q may take: unused by the
// vertices before it and fitting; -1 when none is left.
int map_from(const eye_graph &g, int q, int from, const eye_points &pts,
             const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  for (int k = from; k < pts.count; k++)
    if (!used_before(q, k, pts) && fits(g, q, k, pts, heye))
      return k;
  return -1;
}

int first_map(const eye_graph &g, int q, eye_points &pts,
              const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  return map_from(g, q, 0, pts, heye);
}

int next_map(const eye_graph &g, int q, eye_points &pts,
             const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  return map_from(g, q, pts.map[q] + 1, pts, heye);
}

// The backtracking search for a one-to-one map of the graph's vertices
// onto the points; the map is left in pts.map on success.
bool graph_matches(const eye_graph &g, eye_points &pts,
                   const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  int q = 0;
  pts.map[0] = first_map(g, 0, pts, heye);
  while (true) {
    if (pts.map[q] == -1) {
      if (q == 0)
        return false;
      q--;
      pts.map[q] = next_map(g, q, pts, heye);
      continue;
    }
    if (q == g.esize - 1)
      return true;
    q++;
    pts.map[q] = first_map(g, q, pts, heye);
  }
}

// Posts the vital moves of the vertices from the graph's vital index on,
// for the side to move: the owner when it is `color`, else the opponent.
// An extra half-eye point stands for the moves of its half eye.
void post_vital_moves(const eye_graph &g, const eye_points &pts, int i, int j,
                      const half_eye_data heye[MAX_BOARD][MAX_BOARD], int owner, int color)
{
  bool owner_moves = owner == color;
  for (int q = g.vital; q < g.esize; q++) {
    char t = g.vertex[q].type;
    const eye_point &e = pts.point[pts.map[q]];
    bool plain = owner_moves ? t == '*' || t == '>' : t == '*' || t == '<';
    bool marginal = owner_moves ? t == '@' || t == ')' : t == '@' || t == '(';
    if (plain || (marginal && e.half_eye_of == -1)) {
      add_vital_eye_move(e.i, e.j, i, j, owner);
      continue;
    }
    if (!marginal)
      continue;
    const eye_point &h = pts.point[e.half_eye_of];
    const half_eye_data &he = heye[h.i][h.j];
    int count = owner_moves ? he.num_defends : he.num_attacks;
    for (int k = 0; k < count; k++)
      add_vital_eye_move(owner_moves ? he.di[k] : he.ai[k], owner_moves ? he.dj[k] : he.aj[k], i,
                         j, owner);
  }
}

// The shapes of the table in use with each number of vertices, in table
// order: a space is tried only against the shapes of its own size, in the
// order the whole table would try them.  Sorted again when a test puts
// another table in place.
const std::vector<const eye_graph *> &shapes_of_size(int count)
{
  static const eye_graph *sorted_table = nullptr;
  static std::vector<const eye_graph *> of_size[MAX_EYE_POINTS + 1];
  if (sorted_table != eye_shapes) {
    for (auto &shapes : of_size)
      shapes.clear();
    for (const eye_graph *g = eye_shapes; g->vertex; g++)
      if (g->esize >= 0 && g->esize <= MAX_EYE_POINTS)
        of_size[g->esize].push_back(g);
    sorted_table = eye_shapes;
  }
  return of_size[count];
}

void write_point(int *pi, int *pj, int i, int j)
{
  if (pi) {
    *pi = i;
    *pj = j;
  }
}

}  // namespace

int recognize_eye(int i, int j, int *ai, int *aj, int *di, int *dj, int *max, int *min,
                  const row_of_eye_data *eye, const half_eye_data heye[MAX_BOARD][MAX_BOARD],
                  int add_moves, int color)
{
  const eye_data &origin = eye[i][j];
  int owner = origin.color == BLACK_BORDER ? BLACK : WHITE;
  if (origin.esize - origin.msize > 7 || origin.msize > MAX_EYE_POINTS)
    return 0;

  eye_points pts;
  if (!collect_eye_points(i, j, eye, heye, owner, color, pts))
    return 0;

  for (const eye_graph *g : shapes_of_size(pts.count)) {
    if (g->msize != pts.marginal)
      continue;
    if (!graph_matches(*g, pts, heye))
      continue;

    *max = g->max;
    *min = g->min;
    if (g->max != g->min) {
      ASSERT1(g->vital >= 0, i, j);
      const eye_point &v = pts.point[pts.map[g->vital]];
      write_point(ai, aj, v.i, v.j);
      write_point(di, dj, v.i, v.j);
      DEBUG(DEBUG_EYES, "  vital points: %m (attack) %m (defense)\n", v.i, v.j, v.i, v.j);
      DEBUG(DEBUG_EYES, "  pattern matched:  %d\n", g->id);
      if (add_moves)
        post_vital_moves(*g, pts, i, j, heye, owner, color);
    }
    TRACE("eye space at %m of type %d\n", i, j, g->id);
    return 1;
  }
  return 0;
}
