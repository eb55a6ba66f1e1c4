// The small eye-space questions of the pattern constraints and the eye
// evaluation, on the global eye arrays of the game position.
#include "eye_spaces.h"

namespace {

bool in_white_space(int i, int j)
{
  return white_eye[i][j].color == WHITE_BORDER;
}

bool in_black_space(int i, int j)
{
  return black_eye[i][j].color == BLACK_BORDER;
}

}  // namespace

int eye_space(int i, int j)
{
  return in_white_space(i, j) || in_black_space(i, j);
}

int proper_eye_space(int i, int j)
{
  // Each colour is judged on its own array, so a point marginal for White still counts when it is
  // proper for Black.
  return (in_white_space(i, j) && !white_eye[i][j].marginal)
         || (in_black_space(i, j) && !black_eye[i][j].marginal);
}

int max_eye_value(int i, int j)
{
  // A point outside a colour's space gives 0 whatever its maxeye holds; with 1 for White and 2 for
  // Black the result is 2.
  int white_value = in_white_space(i, j) ? white_eye[i][j].maxeye : 0;
  int black_value = in_black_space(i, j) ? black_eye[i][j].maxeye : 0;
  return white_value > black_value ? white_value : black_value;
}

int marginal_eye_space(int i, int j)
{
  // The colour is not tested, so a marginal point still answers 1 after remove_eyepoint.
  return white_eye[i][j].marginal || black_eye[i][j].marginal;
}

int eye_cut_mark(int i, int j, int color)
{
  const eye_data &e = color == WHITE ? white_eye[i][j] : black_eye[i][j];
  return (e.type & EYE_CUT_POINT) != 0;
}

int halfeye(const half_eye_data heye[MAX_BOARD][MAX_BOARD], int i, int j)
{
  return heye[i][j].type == HALF_EYE;
}

void remove_eyepoint(int m, int n, int color)
{
  // Only the colour changes; the esize and msize kept for the space still include the point.
  if (color == WHITE)
    white_eye[m][n].color = GRAY;
  else
    black_eye[m][n].color = GRAY;
}
