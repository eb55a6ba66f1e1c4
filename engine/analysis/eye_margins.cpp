// Changes of an eye space after it was made: a false eye turned into a
// marginal point of its space and back, and the origin's record copied to
// every point of the space.
#define QV_ASSERT_UNIT "optics.c"

#include "eye_spaces.h"
#include "io.h"

namespace {

// Adds delta to the marginal count of the space and to the marginal
// neighbour counts around (m, n).
void count_margin_change(int m, int n, row_of_eye_data *eye, int delta)
{
  eye_data &e = eye[m][n];
  eye[e.origini][e.originj].msize += delta;
  FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj)
    if (eye[ai][aj].origini == e.origini && eye[ai][aj].originj == e.originj)
      eye[ai][aj].marginal_neighbors += delta;
}

}  // namespace

void propagate_eye(int i, int j, row_of_eye_data *eye)
{
  // The points of the space are walked from the origin, as far as its
  // last point: a point outside it is not looked at.
  const eye_data &o = eye[i][j];
  for_each_space_point(i, j, eye, [&](int m, int n) {
    if (m == i && n == j)
      return true;
    eye_data &e = eye[m][n];
    e.color = o.color;
    e.esize = o.esize;
    e.msize = o.msize;
    e.origini = o.origini;
    e.originj = o.originj;
    e.maxeye = o.maxeye;
    e.mineye = o.mineye;
    e.attacki = o.attacki;
    e.attackj = o.attackj;
    e.defendi = o.defendi;
    e.defendj = o.defendj;
    e.dragoni = o.dragoni;
    e.dragonj = o.dragonj;
    return true;
  });
}

void add_half_eye(int m, int n, row_of_eye_data *eye, half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  eye_data &e = eye[m][n];
  if (heye[m][n].type != 0)
    DEBUG(DEBUG_EYES, "half or false eye found at %m\n", m, n);
  if (heye[m][n].type != FALSE_EYE)
    return;
  DEBUG(DEBUG_EYES, "false eye at %m for dragon at %m\n", m, n, e.dragoni, e.dragonj);
  if (e.color == GRAY || e.origini == -1 || e.marginal)
    return;
  e.marginal = 1;
  count_margin_change(m, n, eye, 1);
  propagate_eye(e.origini, e.originj, eye);
}

void make_proper_eye_space(int i, int j, int color)
{
  row_of_eye_data *eye = color == WHITE ? white_eye : black_eye;
  ASSERT1(eye[i][j].color != GRAY, i, j);
  ASSERT1(eye[i][j].marginal == 1, i, j);
  eye[i][j].marginal = 0;
  count_margin_change(i, j, eye, -1);
  propagate_eye(eye[i][j].origini, eye[i][j].originj, eye);
}
