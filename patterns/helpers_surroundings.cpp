// Hand-written helpers of the general move patterns that accept a move by
// what surrounds it: the influence and the eye spaces around a jump out,
// an opponent without stones for the high-handicap openings, an opponent
// without lively dragons for the reinforcing moves.
#define QV_ASSERT_UNIT "helpers"

#include "pattern_vocabulary.h"

namespace {

// m lies in an eye space of color.
bool in_own_eye_space(int ti, int tj, int color)
{
  if (color == WHITE)
    return white_eye[ti][tj].color == WHITE_BORDER;
  return black_eye[ti][tj].color == BLACK_BORDER;
}

}  // namespace

// A jump out heads for open ground: not into an area that is already the
// mover's, nor into one of its own eye spaces.
int jump_out_helper(struct pattern *, int, int ti, int tj, int color)
{
  return influence_area_color(ti, tj) != color && !in_own_eye_space(ti, tj, color);
}

// A far jump out must not land in the opponent's area either.
int jump_out_far_helper(struct pattern *patt, int transformation, int ti, int tj, int color)
{
  if (influence_area_color(ti, tj) == OTHER_COLOR(color))
    return 0;
  return jump_out_helper(patt, transformation, ti, tj, color);
}

// The high-handicap opening moves hold while the opponent has no stone on
// the board.
int high_handicap_helper(struct pattern *, int, int, int, int color)
{
  return stones_on_board(OTHER_COLOR(color)) == 0;
}

// A reinforcing move is worth its value once nothing of the opponent's is
// left to fight, and only where the stone would be safe.
int reinforce_helper(struct pattern *, int, int ti, int tj, int color)
{
  return !lively_dragon_exists(OTHER_COLOR(color)) && safe_move(ti, tj, color) != 0;
}
