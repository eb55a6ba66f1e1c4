// Joining dragons while make_dragons builds them: two dragons into one,
// the caves around an inessential string into a ring, the dragons around
// an eye space; and same_dragon, the comparison everything uses.
#define QV_ASSERT_UNIT "dragon.c"

#include "analysis.h"
#include "dragon_internal.h"

namespace {

// Whether (i, j) comes before (m, n) in row-major order.
bool earlier(int i, int j, int m, int n)
{
  return i < m || (i == m && j < n);
}

// The origin a join of the dragons with origins (i, j) and (m, n) keeps:
// for caves the second; for stones the one whose origin worm has more
// stones, on equal sizes the earlier one.
void joined_origin(int i, int j, int m, int n, int *oi, int *oj)
{
  bool keep_first;
  if (p[i][j] == EMPTY)
    keep_first = false;
  else if (worm[i][j].size != worm[m][n].size)
    keep_first = worm[i][j].size > worm[m][n].size;
  else
    keep_first = earlier(i, j, m, n);
  *oi = keep_first ? i : m;
  *oj = keep_first ? j : n;
}

// Joins the dragon at (i, j) to the dragon D, unless it is D already;
// D becomes the joined origin.
void join_into(int i, int j, int *di, int *dj)
{
  if (*di == -1) {
    *di = dragon[i][j].origini;
    *dj = dragon[i][j].originj;
    return;
  }
  if (same_dragon(i, j, *di, *dj))
    return;
  join_dragons(i, j, *di, *dj);
  int oi = dragon[i][j].origini;
  int oj = dragon[i][j].originj;
  *di = oi;
  *dj = oj;
}

}  // namespace

void join_dragons(int ai, int aj, int bi, int bj)
{
  int i = dragon[ai][aj].origini;
  int j = dragon[ai][aj].originj;
  int m = dragon[bi][bj].origini;
  int n = dragon[bi][bj].originj;
  ASSERT1(p[i][j] == p[m][n], i, j);
  ASSERT1(dragon2_initialized == 0, i, j);
  // One dragon already: nothing to add (its sums would count it twice).
  if (i == m && j == n)
    return;

  int oi, oj;
  joined_origin(i, j, m, n, &oi, &oj);
  int other_i = (oi == i && oj == j) ? m : i;
  int other_j = (oi == i && oj == j) ? n : j;
  DEBUG(DEBUG_DRAGONS, "joining dragon at %m to dragon at %m\n", other_i, other_j, oi, oj);

  dragon_data &joined = dragon[oi][oj];
  const dragon_data &other = dragon[other_i][other_j];
  joined.size += other.size;
  joined.genus += other.genus;
  joined.effective_size += other.effective_size;

  for (int k = 0; k < board_size; k++)
    for (int l = 0; l < board_size; l++) {
      dragon_data &d = dragon[k][l];
      if ((d.origini == i && d.originj == j) || (d.origini == m && d.originj == n)) {
        d.origini = oi;
        d.originj = oj;
      }
    }
}

void dragon_ring(int m, int n, int *di, int *dj)
{
  ASSERT1(p[m][n] != EMPTY, m, n);
  DEBUG(DEBUG_DRAGONS, "amalgamate dragons around %m\n", m, n);
  int dragoni = -1;
  int dragonj = -1;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != p[m][n] || !is_same_worm(i, j, m, n))
        continue;
      ASSERT1(p[i][j] != EMPTY, i, j);
      FOR_EACH_NEIGHBOR(i, j, ai, aj) {
        if (p[ai][aj] != EMPTY)
          continue;
        join_into(ai, aj, &dragoni, &dragonj);
        ASSERT1(p[dragoni][dragonj] == EMPTY, dragoni, dragonj);
      }
    }
  *di = dragoni;
  *dj = dragonj;
}

void dragon_eye(int m, int n, row_of_eye_data eye[MAX_BOARD])
{
  // A space of three points with two margins is no eye worth joining for.
  if (eye[m][n].esize == 3 && eye[m][n].msize >= 2)
    return;
  DEBUG(DEBUG_DRAGONS, "amalgamate dragons around %m\n", m, n);
  int color;
  if (eye[m][n].color == BLACK_BORDER)
    color = BLACK;
  else {
    ASSERT1(eye[m][n].color == 4, m, n);
    color = WHITE;
  }

  int dragoni = -1;
  int dragonj = -1;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      const eye_data &e = eye[i][j];
      if (e.origini != m || e.originj != n || e.marginal || (e.type & EYE_CUT_POINT))
        continue;
      FOR_EACH_NEIGHBOR(i, j, ai, aj)
        if (p[ai][aj] == color)
          join_into(ai, aj, &dragoni, &dragonj);
    }

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      eye_data &e = eye[i][j];
      if (e.origini == m && e.originj == n
          && (e.color == WHITE_BORDER || e.color == BLACK_BORDER)) {
        e.dragoni = dragoni;
        e.dragonj = dragonj;
      }
    }
}

int same_dragon(int ai, int aj, int bi, int bj)
{
  if (ai == -1 || aj == -1 || bi == -1 || bj == -1)
    return ai == bi && aj == bj;
  ASSERT_ON_BOARD(ai, aj);
  ASSERT_ON_BOARD(bi, bj);
  return dragon[ai][aj].origini == dragon[bi][bj].origini
         && dragon[ai][aj].originj == dragon[bi][bj].originj;
}
