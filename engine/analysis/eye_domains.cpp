// Eye spaces: each colour's domain grown from its lively stones, every
// point classified as inside a colour's eye space, on its margin or in
// none, and the points of each space joined by a flood fill that records
// its origin, size and margin.  The global eye arrays live here.
#define QV_ASSERT_UNIT "optics.c"

#include <cstring>

#include "analysis.h"
#include "eye_spaces.h"
#include "eyes_internal.h"
#include "owl.h"

eye_data black_eye[MAX_BOARD][MAX_BOARD];
eye_data white_eye[MAX_BOARD][MAX_BOARD];
half_eye_data half_eye[MAX_BOARD][MAX_BOARD];

namespace {

// The domains of the last make_domains: 1 for a point the colour encloses.
int black_domain[MAX_BOARD][MAX_BOARD];
int white_domain[MAX_BOARD][MAX_BOARD];

// A stone that no domain may take: under owl_call 0 a worm that is not
// inessential and cannot be captured, or can be captured and saved.
bool stone_is_lively(int i, int j, int owl_call)
{
  if (p[i][j] == EMPTY)
    return false;
  if (owl_call)
    return owl_lively(i, j) != 0;
  const worm_data &w = worm[i][j];
  return !w.inessential && (w.attack_code == 0 || w.defend_code != 0);
}

// Whether each point holds a lively stone, filled once per make_domains:
// the answer depends only on the position and the worm or lunch tables,
// and none of them changes while the domains grow (the readings of the
// false margins put their trial moves back).
bool lively_point[MAX_BOARD][MAX_BOARD];

void find_lively_points(int owl_call)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      lively_point[i][j] = stone_is_lively(i, j, owl_call);
}

bool lively(int i, int j)
{
  return lively_point[i][j];
}

bool lively_stone_of(int i, int j, int color)
{
  return ON_BOARD(i, j) && p[i][j] == color && lively(i, j);
}

void clear_eye(eye_data &eye)
{
  eye.color = 0;
  eye.esize = 0;
  eye.msize = 0;
  eye.origini = eye.originj = -1;
  eye.maxeye = 0;
  eye.mineye = 0;
  eye.attacki = eye.attackj = -1;
  eye.defendi = eye.defendj = -1;
  eye.dragoni = eye.dragonj = -1;
  eye.marginal = 0;
  eye.false_margin = 0;
  eye.type = 0;
  eye.neighbors = 0;
  eye.marginal_neighbors = 0;
  eye.cut = 0;
}

int has_inf(int color, int i, int j, int domain[MAX_BOARD][MAX_BOARD])
{
  if (domain[i][j])
    return 1;
  return lively_stone_of(i, j, color) ? 1 : 0;
}

// An empty point next to a lively stone of `color` that the other colour
// walls off: it touches stones of both colours, a capturable and an
// uncapturable stone of the other colour, and the other colour cannot
// play there safely.  Such a point would only leak the domain.
int false_margin(int i, int j, int color)
{
  if (life)
    return 0;
  int other = OTHER_COLOR(color);
  int colors = 0;
  bool dead_other = false;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    colors |= p[ai][aj];
    if (p[ai][aj] == other && !lively(ai, aj))
      dead_other = true;
  }
  if (colors != (WHITE | BLACK) || !dead_other)
    return 0;

  bool safe_other = false;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    if (p[ai][aj] != other || !lively(ai, aj))
      continue;
    int uncapturable = stackp == 0 ? worm[ai][aj].attack_code == 0
                                   : attack(ai, aj, NULL, NULL) == 0;
    if (uncapturable) {
      safe_other = true;
      break;
    }
  }
  if (!safe_other || safe_move(i, j, other) != 0)
    return 0;
  DEBUG(DEBUG_EYES, "False margin for %s at %m.\n", color_to_string(color), i, j);
  return 1;
}

// The adjacent rule, for a point next to a lively stone of `color`: the
// point joins the domain unless it is a false margin for either colour
// (found in the first pass, only read in the second).
bool adjacent_rule(int i, int j, int color, row_of_eye_data *color_eye,
                   row_of_eye_data *other_eye, int first_time)
{
  if (p[i][j] != EMPTY)
    return true;
  if (color_eye[i][j].false_margin || other_eye[i][j].false_margin)
    return false;
  if (!first_time)
    return true;
  if (false_margin(i, j, color)) {
    color_eye[i][j].false_margin = 1;
    return false;
  }
  if (false_margin(i, j, OTHER_COLOR(color))) {
    other_eye[i][j].false_margin = 1;
    return false;
  }
  return true;
}

// The corner rule: a corner joins when one of its orthogonal neighbours
// has influence and none of its three neighbours is a lively opponent.
bool corner_rule(int i, int j, int color, int domain[MAX_BOARD][MAX_BOARD])
{
  int other = OTHER_COLOR(color);
  int di = i == 0 ? 1 : -1;
  int dj = j == 0 ? 1 : -1;
  if (!has_inf(color, i + di, j, domain) && !has_inf(color, i, j + dj, domain))
    return false;
  return !lively_stone_of(i + di, j, other) && !lively_stone_of(i, j + dj, other)
         && !lively_stone_of(i + di, j + dj, other);
}

bool on_edge(int i, int j)
{
  return i == 0 || j == 0 || i == board_size - 1 || j == board_size - 1;
}

// One pair of the line rules: the neighbour n = e + d and the diagonal
// point n + s beside it both have influence, the point e + s is no lively
// opponent, and no two lively opponents flank the pair on n's line.
bool pair_rule(int i, int j, int di, int dj, int si, int sj, int color,
               int domain[MAX_BOARD][MAX_BOARD])
{
  int other = OTHER_COLOR(color);
  int ni = i + di;
  int nj = j + dj;
  if (on_edge(ni + si, nj + sj))
    return false;
  if (!has_inf(color, ni, nj, domain) || !has_inf(color, ni + si, nj + sj, domain))
    return false;
  if (lively_stone_of(i + si, j + sj, other))
    return false;
  return !(lively_stone_of(ni - si, nj - sj, other)
           && lively_stone_of(ni + 2 * si, nj + 2 * sj, other));
}

// The line rules in the order up, down, left, right, each with its two
// sides (left then right, upper then lower).  A direction is usable only
// when its neighbour is off the edge and the point is not on the edge
// parallel to it.
bool line_rules(int i, int j, int color, int domain[MAX_BOARD][MAX_BOARD])
{
  int last = board_size - 1;
  bool inner_column = j >= 1 && j <= last - 1;
  bool inner_row = i >= 1 && i <= last - 1;
  struct direction {
    int di, dj;
    bool usable;
  };
  const direction directions[4] = {
    {-1, 0, i >= 2 && inner_column},
    {1, 0, i <= last - 2 && inner_column},
    {0, -1, j >= 2 && inner_row},
    {0, 1, j <= last - 2 && inner_row},
  };
  for (const direction &d : directions) {
    if (!d.usable)
      continue;
    // The sides across the direction: left then right, or upper then lower.
    int si = d.di == 0 ? -1 : 0;
    int sj = d.di == 0 ? 0 : -1;
    if (pair_rule(i, j, d.di, d.dj, si, sj, color, domain)
        || pair_rule(i, j, d.di, d.dj, -si, -sj, color, domain))
      return true;
  }
  return false;
}

bool is_corner(int i, int j)
{
  int last = board_size - 1;
  return (i == 0 || i == last) && (j == 0 || j == last);
}

bool next_to_lively_stone(int i, int j, int color)
{
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == color && lively(ai, aj))
      return true;
  return false;
}

// Whether one sweep takes the point e = (i, j) into color's domain.
bool joins_domain(int i, int j, int color, int domain[MAX_BOARD][MAX_BOARD],
                  row_of_eye_data *color_eye, row_of_eye_data *other_eye,
                  int first_time)
{
  int other = OTHER_COLOR(color);
  if (p[i][j] == color || (p[i][j] == other && lively(i, j)))
    return false;
  if (next_to_lively_stone(i, j, color))
    return adjacent_rule(i, j, color, color_eye, other_eye, first_time);
  if (is_corner(i, j))
    return corner_rule(i, j, color, domain);
  return line_rules(i, j, color, domain);
}

// Marks the eight points around (i, j) for the next look of the sweeps.
void mark_surroundings(int i, int j, bool changed_near[MAX_BOARD][MAX_BOARD])
{
  for (int m = i - 1; m <= i + 1; m++)
    for (int n = j - 1; n <= j + 1; n++)
      if (ON_BOARD(m, n))
        changed_near[m][n] = true;
}

// Grows color's domain in sweeps over the board in row-major order until a
// sweep marks nothing; a point marked early in a sweep counts for the
// points after it.  Whether a point joins depends on the domain only at
// its eight neighbours (the false margins are settled in the first
// sweep), so after the first sweep a point is looked at again only when
// one of them has joined since its last look: it would give the same
// answer otherwise.
void compute_primary_domains(int color, int domain[MAX_BOARD][MAX_BOARD],
                             row_of_eye_data *color_eye, row_of_eye_data *other_eye,
                             int first_time)
{
  static bool changed_near[MAX_BOARD][MAX_BOARD];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      changed_near[i][j] = true;
  bool found_one = true;
  while (found_one) {
    found_one = false;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        if (domain[i][j] || !changed_near[i][j])
          continue;
        changed_near[i][j] = false;
        if (joins_domain(i, j, color, domain, color_eye, other_eye, first_time)) {
          domain[i][j] = 1;
          found_one = true;
          mark_surroundings(i, j, changed_near);
        }
      }
  }
}

// Whether a neighbour lies only in the domain `in` and not in `out`.
bool neighbor_purely_in(int i, int j, int in[MAX_BOARD][MAX_BOARD], int out[MAX_BOARD][MAX_BOARD])
{
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
    if (in[ai][aj] && !out[ai][aj])
      return true;
  return false;
}

// Classifies one point that is no lively stone for both arrays.
void classify_point(int i, int j, row_of_eye_data *b_eye, row_of_eye_data *w_eye)
{
  bool b = black_domain[i][j];
  bool w = white_domain[i][j];
  bool purely_black = neighbor_purely_in(i, j, black_domain, white_domain);
  bool purely_white = neighbor_purely_in(i, j, white_domain, black_domain);
  if (!b && !w) {
    b_eye[i][j].color = GRAY;
    w_eye[i][j].color = GRAY;
  }
  else if (b && !w) {
    b_eye[i][j].color = BLACK_BORDER;
    b_eye[i][j].marginal = purely_white;
  }
  else if (!b && w) {
    w_eye[i][j].color = WHITE_BORDER;
    w_eye[i][j].marginal = purely_black;
  }
  else {
    // In both domains: marginal for a colour next to the other's own ground.
    b_eye[i][j].color = purely_black ? BLACK_BORDER : GRAY;
    b_eye[i][j].marginal = purely_black;
    w_eye[i][j].color = purely_white ? WHITE_BORDER : GRAY;
    w_eye[i][j].marginal = purely_white;
  }
}

// Flood fill from (m, n) with origin (i, j): never from one marginal point
// to another, and not on from a cut point.
void originate_eye(int i, int j, int m, int n, int *esize, int *msize, row_of_eye_data *eye)
{
  ASSERT1(m >= 0, m, n);
  ASSERT1(m < board_size, m, n);
  ASSERT1(n >= 0, m, n);
  ASSERT1(n < board_size, m, n);

  eye_data &e = eye[m][n];
  e.origini = i;
  e.originj = j;
  if (esize)
    (*esize)++;
  if (msize && e.marginal)
    (*msize)++;
  if (e.type & EYE_CUT_POINT)
    return;

  FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj) {
    const eye_data &a = eye[ai][aj];
    if (a.color == e.color && a.origini == -1 && (!a.marginal || !e.marginal))
      originate_eye(i, j, ai, aj, esize, msize, eye);
  }
}

// Starts a flood fill at every point of a colour's eye space that has no
// origin yet, in row-major order, and stores the counts at the origin.
void originate_eyes(row_of_eye_data *eye, int color)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (eye[i][j].origini != -1 || eye[i][j].color != color)
        continue;
      int esize = 0;
      int msize = 0;
      originate_eye(i, j, i, j, &esize, &msize, eye);
      eye[i][j].esize = esize;
      eye[i][j].msize = msize;
    }
}

void count_neighbours(row_of_eye_data *eyedata)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      eye_data &e = eyedata[i][j];
      if (e.origini == -1)
        continue;
      e.neighbors = 0;
      e.marginal_neighbors = 0;
      e.esize = eyedata[e.origini][e.originj].esize;
      e.msize = eyedata[e.origini][e.originj].msize;
      FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
        const eye_data &a = eyedata[ai][aj];
        if (a.origini == e.origini && a.originj == e.originj) {
          e.neighbors++;
          if (a.marginal)
            e.marginal_neighbors++;
        }
      }
    }
}

}  // namespace

void make_domains(row_of_eye_data *b_eye, row_of_eye_data *w_eye, int owl_call)
{
  std::memset(black_domain, 0, sizeof black_domain);
  std::memset(white_domain, 0, sizeof white_domain);
  find_lively_points(owl_call);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      clear_eye(b_eye[i][j]);
      clear_eye(w_eye[i][j]);
    }

  // Only the black pass looks for false margins, for both colours.
  compute_primary_domains(BLACK, black_domain, b_eye, w_eye, 1);
  compute_primary_domains(WHITE, white_domain, w_eye, b_eye, 0);

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (!lively(i, j))
        classify_point(i, j, b_eye, w_eye);

  // The cut patterns of the connection database mark their cuts here, on
  // the global arrays only.
  if (b_eye == black_eye)
    find_cuts();

  originate_eyes(b_eye, BLACK_BORDER);
  originate_eyes(w_eye, WHITE_BORDER);
  count_neighbours(b_eye);
  count_neighbours(w_eye);
}

void clear_eye_spaces()
{
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++) {
      clear_eye(black_eye[i][j]);
      clear_eye(white_eye[i][j]);
      std::memset(&half_eye[i][j], 0, sizeof half_eye[i][j]);
    }
}

void print_eye_points(const bool in_space[MAX_BOARD][MAX_BOARD], const row_of_eye_data *eye,
                      const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  int mini = board_size, maxi = -1, minj = board_size, maxj = -1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (in_space[m][n]) {
        mini = m < mini ? m : mini;
        maxi = m > maxi ? m : maxi;
        minj = n < minj ? n : minj;
        maxj = n > maxj ? n : maxj;
      }

  for (int m = mini; m <= maxi; m++) {
    gprintf("");
    for (int n = minj; n <= maxj; n++) {
      char mark;
      if (!in_space[m][n])
        mark = ' ';
      else if (p[m][n] == EMPTY)
        mark = eye[m][n].marginal ? '!' : halfeye(heye, m, n) ? 'h' : '.';
      else
        mark = halfeye(heye, m, n) ? 'H' : 'X';
      gprintf("%o%c", mark);
    }
    gprintf("%o\n");
  }
}

void print_eye(const row_of_eye_data *eye, const half_eye_data heye[MAX_BOARD][MAX_BOARD], int i,
               int j)
{
  bool in_space[MAX_BOARD][MAX_BOARD] = {};
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      in_space[m][n] = eye[m][n].origini == eye[i][j].origini
                       && eye[m][n].originj == eye[i][j].originj;
  print_eye_points(in_space, eye, heye);
}
