// Topological eyes: whether an empty point of an eye space is an eye, a
// half eye or a false eye, judged by who holds its four diagonal points,
// with the moves that spoil or secure a half eye.
#define QV_ASSERT_UNIT "optics.c"

#include "analysis.h"
#include "eye_spaces.h"

namespace {

// The tactical status of an opponent stone on a diagonal: its attack and
// defence, from the worms on the game position and read inside reading.
// A defence the reader found without a move leaves the stone as safe as it
// stands, and an attack without a move is no attack: both count as
// uncapturable, as attack_and_defend counts them.
struct diagonal_stone {
  int attack_code, attacki, attackj;
  int defend_code, defendi, defendj;
};

diagonal_stone read_diagonal_stone(int m, int n)
{
  diagonal_stone s;
  if (stackp == 0) {
    const worm_data &w = worm[m][n];
    s = {w.attack_code, w.attacki, w.attackj, w.defend_code, w.defendi, w.defendj};
  }
  else
    attack_and_defend(m, n, &s.attack_code, &s.attacki, &s.attackj, &s.defend_code, &s.defendi,
                      &s.defendj);
  if (s.attack_code != 0 && (!ON_BOARD(s.attacki, s.attackj)
                             || (s.defend_code != 0 && !ON_BOARD(s.defendi, s.defendj))))
    s.attack_code = 0;
  return s;
}

void write_move(int *i, int *j, int mi, int mj)
{
  if (i) {
    *i = mi;
    *j = mj;
  }
}

}  // namespace

int evaluate_diagonal_intersection(int m, int n, int color, int *attacki, int *attackj,
                                   int *defendi, int *defendj, const row_of_eye_data *b_eye,
                                   const row_of_eye_data *w_eye)
{
  int other = OTHER_COLOR(color);

  // Beyond an edge the point counts 1, beyond a corner 0.
  int off = (m < 0 || m >= board_size) + (n < 0 || n >= board_size);
  if (off == 1)
    return 1;
  if (off == 2)
    return 0;

  // A proper point of the colour's own eye space is the colour's, unless
  // the opponent would take a ko there.
  const row_of_eye_data *own_eye = color == BLACK ? b_eye : w_eye;
  int own_border = color == BLACK ? BLACK_BORDER : WHITE_BORDER;
  if (own_eye[m][n].color == own_border && !own_eye[m][n].marginal
      && !is_ko(m, n, other, NULL, NULL))
    return 0;

  if (p[m][n] == EMPTY) {
    if (!safe_move(m, n, other))
      return 0;
    write_move(attacki, attackj, m, n);
    write_move(defendi, defendj, m, n);
    return 1;
  }

  if (p[m][n] == color)
    return 0;

  diagonal_stone s = read_diagonal_stone(m, n);
  if (s.attack_code == 0)
    return 2;
  if (s.defend_code == 0)
    return 0;
  ASSERT_ON_BOARD(s.attacki, s.attackj);
  ASSERT_ON_BOARD(s.defendi, s.defendj);
  write_move(attacki, attackj, s.attacki, s.attackj);
  write_move(defendi, defendj, s.defendi, s.defendj);
  return 1;
}

int topological_eye(int m, int n, int color, int *ai, int *aj, int *di, int *dj,
                    const row_of_eye_data *b_eye, const row_of_eye_data *w_eye,
                    half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  static const int diagonal_i[4] = {1, 1, -1, -1};
  static const int diagonal_j[4] = {1, -1, 1, -1};
  half_eye_data &h = heye[m][n];
  h.num_attacks = 0;
  h.num_defends = 0;
  int sum = 0;
  for (int k = 0; k < 4; k++) {
    // Each diagonal writes its own moves: one that writes none (a point
    // beyond the edge) leaves nothing of an earlier diagonal behind.
    int attack_i = -1, attack_j = -1;
    int defend_i = -1, defend_j = -1;
    int value = evaluate_diagonal_intersection(m + diagonal_i[k], n + diagonal_j[k], color,
                                               &attack_i, &attack_j, &defend_i, &defend_j,
                                               b_eye, w_eye);
    sum += value;
    if (value != 1)
      continue;
    if (ai && attack_i >= 0) {
      *ai = attack_i;
      *aj = attack_j;
      h.ai[h.num_attacks] = attack_i;
      h.aj[h.num_attacks] = attack_j;
      h.num_attacks++;
    }
    if (di && defend_i >= 0) {
      *di = defend_i;
      *dj = defend_j;
      h.di[h.num_defends] = defend_i;
      h.dj[h.num_defends] = defend_j;
      h.num_defends++;
    }
  }
  return sum;
}
