// Hand-written helpers of the general move patterns that read a fixed
// little sequence from the move: the throw-in atari at the edge, the
// double sente hane at the edge, and the backfill that a move marked
// never to be played may still need.  Every trial move is played with the
// text "helper" and taken back.
#define QV_ASSERT_UNIT "helpers"

#include "pattern_vocabulary.h"

namespace {

bool try_helper_move(int i, int j, int color)
{
  return trymove(i, j, color, "helper", -1, -1, EMPTY, -1, -1);
}

// The stone at (i, j), if there is one, can be captured.
bool stone_can_be_captured(int i, int j)
{
  return ON_BOARD(i, j) && p[i][j] != EMPTY && attack(i, j, NULL, NULL) != 0;
}

// After color throws in at m, the two-liberty string a is in atari; the
// throw-in works when the stones beside it hold and the opponent cannot
// get a out by playing its other liberty l.
bool throw_in_works(int ti, int tj, int ai, int aj, int bi, int bj, int ci, int cj, int color)
{
  int libi[2], libj[2];
  if (findlib(ai, aj, 2, libi, libj) != 2)
    return false;
  int k = (libi[0] == ti && libj[0] == tj) ? 1 : 0;
  int li = libi[k];
  int lj = libj[k];
  if (!try_helper_move(ti, tj, color))
    return false;
  bool works = false;
  if (!stone_can_be_captured(bi, bj) && !stone_can_be_captured(ci, cj)) {
    if (!try_helper_move(li, lj, OTHER_COLOR(color)))
      works = true;
    else {
      works = p[ai][aj] == EMPTY || attack(ai, aj, NULL, NULL) != 0;
      popgo();
    }
  }
  popgo();
  return works;
}

}  // namespace

// a = (0,1) the opponent string with two liberties, b = (-1,1) and
// c = (1,1) the stones beside it.  The throw-in at m is worth a follow-up
// of twice a's effective size whether or not it works now.
int throw_in_atari_helper(struct pattern *, int transformation, int ti, int tj, int color)
{
  int ai, aj, bi, bj, ci, cj;
  offset(0, 1, ti, tj, &ai, &aj, transformation);
  offset(-1, 1, ti, tj, &bi, &bj, transformation);
  offset(1, 1, ti, tj, &ci, &cj, transformation);
  bool works = throw_in_works(ti, tj, ai, aj, bi, bj, ci, cj, color);
  add_followup_value(ti, tj, 2 * worm[ai][aj].effective_size);
  return works;
}

// a = (0,1), b = (-1,1), c = (-1,0).  The hane at m is double sente when,
// after the opponent's block at a and the mover's extension and b, the
// strings at a and c cannot both be saved (or c is empty).
int edge_double_sente_helper(struct pattern *, int transformation, int ti, int tj, int color)
{
  int ai, aj, bi, bj, ci, cj;
  offset(0, 1, ti, tj, &ai, &aj, transformation);
  offset(-1, 1, ti, tj, &bi, &bj, transformation);
  offset(-1, 0, ti, tj, &ci, &cj, transformation);
  int other = OTHER_COLOR(color);
  int played = 0;
  int result = 0;
  if (try_helper_move(ti, tj, color)) {
    played++;
    if (try_helper_move(ai, aj, other)) {
      played++;
      ASSERT1(countlib(ti, tj) == 1, ti, tj);
      int li, lj;
      findlib(ti, tj, 1, &li, &lj);
      if (try_helper_move(li, lj, color)) {
        played++;
        if (try_helper_move(bi, bj, color)) {
          played++;
          // A string at a already taken off cannot be defended either.
          result = p[ci][cj] == EMPTY || p[ai][aj] == EMPTY || !defend_both(ai, aj, ci, cj);
        }
      }
    }
  }
  for (; played > 0; played--)
    popgo();
  return result;
}

// After c's owner plays a and the opponent b, a c that can be captured and
// defended needs its defence: the defending point gets the smallest of
// move values, so a move marked never to be played does not keep the
// backfill from being found.  Never accepts.
int backfill_helper(int ai, int aj, int bi, int bj, int ci, int cj)
{
  int owner = p[ci][cj];
  if (owner == EMPTY)
    return 0;
  int di = -1, dj = -1;
  if (try_helper_move(ai, aj, owner)) {
    if (try_helper_move(bi, bj, OTHER_COLOR(owner))) {
      // c may have been taken by b: then there is nothing to defend.
      if (p[ci][cj] == EMPTY || attack(ci, cj, NULL, NULL) == 0
          || find_defense(ci, cj, &di, &dj) == 0)
        di = dj = -1;
      popgo();
    }
    popgo();
  }
  if (ON_BOARD(di, dj)) {
    if (verbose)
      gprintf("%o...setting min move value of %m to 0.1\n", di, dj);
    set_minimum_move_value(di, dj, 0.1);
  }
  return 0;
}
