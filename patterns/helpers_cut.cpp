// Hand-written helpers of the connection database's cut patterns: whether
// a diagonal cut really works, and the cutting-stone counts that cut
// shapes raise on the cutting stone.  All three take the move point m of
// the match; their points are offsets from m mapped with the
// transformation: a = (0,-1) and b = (-1,0) the two stones the cut
// separates, c = (-1,-1) the cutting stone on their diagonal.
#define QV_ASSERT_UNIT "helpers"

#include "pattern_vocabulary.h"

// A cut at m by the stone c's colour works when neither the cutting move
// nor c can then be captured outright, and the owner of a could have
// played m itself.  A cutting stone that can be captured already makes no
// cut, unless it belongs to the opponent and a ko decides it; no cut is
// made on a ko point.
int basic_cut_helper(struct pattern *, int transformation, int ti, int tj, int color)
{
  int ai, aj, bi, bj, ci, cj;
  offset(0, -1, ti, tj, &ai, &aj, transformation);
  offset(-1, 0, ti, tj, &bi, &bj, transformation);
  offset(-1, -1, ti, tj, &ci, &cj, transformation);
  ASSERT1(p[ai][aj]!=EMPTY, ai, aj);
  int acolor = p[ai][aj];
  int ccolor = OTHER_COLOR(acolor);
  ASSERT1(p[bi][bj]==acolor, bi, bj);
  ASSERT1(p[ci][cj]==ccolor, ci, cj);

  if (worm[ci][cj].attack_code != 0 && !(ccolor != color && worm[ci][cj].ko))
    return 0;
  if (worm[ti][tj].ko)
    return 0;
  if (!trymove(ti, tj, ccolor, "helper", -1, -1, EMPTY, -1, -1))
    return 0;
  bool holds = attack(ti, tj, NULL, NULL) != WIN && attack(ci, cj, NULL, NULL) != WIN;
  popgo();
  if (!holds)
    return 0;
  return safe_move(ti, tj, acolor) != 0;
}

// The opponent stone on the cut's diagonal counts once more as a cutting
// stone (on that point's record).  Never accepts: only the count matters.
int ugly_cutstone_helper(struct pattern *, int transformation, int ti, int tj, int)
{
  int ai, aj;
  offset(-1, -1, ti, tj, &ai, &aj, transformation);
  worm[ai][aj].cutstone++;
  return 0;
}

// The cutting stone a, once saved, still cuts: unless both stones beside
// the cut are safe and a stone of a's colour at m would not be, its worm
// counts one more second-order cut.  Never accepts: only the count
// matters.
int cutstone2_helper(struct pattern *, int transformation, int ti, int tj, int)
{
  int ai, aj, bi, bj, ci, cj;
  offset(-1, -1, ti, tj, &ai, &aj, transformation);
  offset(-1, 0, ti, tj, &bi, &bj, transformation);
  offset(0, -1, ti, tj, &ci, &cj, transformation);
  const worm_data &a = worm[ai][aj];
  if (a.defend_code == 0 || !has_point(a.defendi, a.defendj))
    return 0;
  int acolor = p[ai][aj];
  if (!trymove(a.defendi, a.defendj, acolor, "helper", ai, aj, EMPTY, -1, -1))
    return 0;
  bool b_safe = p[bi][bj] != EMPTY && !attack(bi, bj, NULL, NULL);
  bool c_safe = p[ci][cj] != EMPTY && !attack(ci, cj, NULL, NULL);
  bool cut_unsafe = b_safe && c_safe && !safe_move(ti, tj, acolor);
  popgo();
  // The worm table is written with the defence taken back.
  if (!cut_unsafe) {
    worm_data &origin = worm[a.origini][a.originj];
    origin.cutstone2++;
    propagate_worm(origin.origini, origin.originj);
  }
  return 0;
}
