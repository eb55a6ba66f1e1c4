// How many eyes an eye space gives when its owner moves first and when the
// opponent does, and where the vital point lies: the eye-space reader when
// it is on, else the eye-shape graphs, else the rule of linear spaces, else
// a count of inner and marginal points.  The owl's pessimistic variant
// also gives the eyes it can count on whatever happens at the margins.
#define QV_ASSERT_UNIT "optics.c"

#include "eye_spaces.h"
#include "io.h"

namespace {

// A space is identified by its origin: each of its points carries the same origini and originj.
// (i, j) must therefore be the origin itself, not just some point of the space.
bool same_space(const row_of_eye_data *eye, int m, int n, int i, int j)
{
  return eye[m][n].origini == i && eye[m][n].originj == j;
}

// The outputs given, set to a point.
void write_point(int *pi, int *pj, int i, int j)
{
  // The row pointer alone is tested, so a caller passes both pointers of a pair or neither; a null
  // pj beside a valid pi would be written through.
  if (pi) {
    *pi = i;
    *pj = j;
  }
}

void show_eye_space(int i, int j, const row_of_eye_data *eye,
                    const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  if (!(debug & DEBUG_EYES))
    return;
  const eye_data &o = eye[i][j];
  gprintf("Eyespace at %m: color=%C, esize=%d, msize=%d\n", i, j, o.color, o.esize, o.msize);
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (!same_space(eye, m, n, i, j))
        continue;
      // Marginal is tested first and half eye last, so (H) appears just for an empty point that is
      // not marginal, while an X marks a stone standing in the space.
      if (eye[m][n].marginal)
        gprintf(p[m][n] != EMPTY ? "%m (X!)\n" : "%m (!)\n", m, n);
      else if (p[m][n] != EMPTY)
        gprintf("%m (X)\n", m, n);
      else if (halfeye(heye, m, n))
        gprintf("%m (H)\n", m, n);
      else
        gprintf("%m\n", m, n);
    }
  gprintf("\n");
  print_eye(eye, heye, i, j);
  gprintf("\n");
}

// With DEBUG_EYES: the reader's answer beside the graphs' answer.
void compare_with_graphs(int i, int j, int max, int min, int ai, int aj, int di, int dj,
                         const row_of_eye_data *eye,
                         const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  std::fprintf(stderr, "\n");
  showboard(2);
  int old_max, old_min;
  int old_ai = -1, old_aj = -1, old_di = -1, old_dj = -1;
  // The zero for add_moves keeps this second recognition from posting vital moves again, and the
  // old_ locals keep it from touching the answer being compared.
  if (recognize_eye(i, j, &old_ai, &old_aj, &old_di, &old_dj, &old_max, &old_min, eye, heye, 0,
                    0)) {
    gprintf("Number of eyes:  --life: (%d, %d)  old: (%d, %d) at %m\n", max, min, old_max,
            old_min, i, j);
    if (max != min) {
      gprintf("  vital point:     attack: %m   defense: %m\n", ai, aj, di, dj);
      gprintf("  old vital point: attack: %m   defense: %m\n", old_ai, old_aj, old_di, old_dj);
    }
  }
  else {
    gprintf("Number of eyes:  new: (%d, %d) at %m\n", max, min, i, j);
    if (max != min)
      gprintf("  vital point:   attack: %m   defense: %m\n", ai, aj, di, dj);
  }
}

void set_counts(int *max, int *min, int max_value, int min_value)
{
  *max = max_value;
  *min = min_value;
}

// The shape of a space for the linear rule: its ends, its middle points
// and the stones on them.
struct line_shape {
  bool linear = true;
  // Filled in walk order; -1 means not found. A one-point space has no neighbours, so it leaves
  // both ends and the middle unset.
  int endi[2] = {-1, -1}, endj[2] = {-1, -1};
  int ends = 0;
  int middlei = -1, middlej = -1;   // the last middle point in row-major order
};

// Classifies each point by its neighbour count within the space: one makes it an end, two a middle
// point. The walk's own result becomes `linear`, so a space that fails partway leaves the other
// fields half filled and they must not be used.
line_shape examine_line(int i, int j, const row_of_eye_data *eye)
{
  line_shape s;
  s.linear = for_each_space_point(i, j, eye, [&](int m, int n) {
    int nb = eye[m][n].neighbors;
    // A third neighbour means a branch, and a marginal point between two others means a margin
    // inside the line. Rejecting the latter lets the rules below take for granted that margins lie
    // at the ends.
    if (nb > 2 || (nb == 2 && eye[m][n].marginal))
      return false;
    if (nb == 2) {
      s.middlei = m;
      s.middlej = n;
    }
    else if (nb == 1 && s.ends < 2) {
      s.endi[s.ends] = m;
      s.endj[s.ends] = n;
      s.ends++;
    }
    return true;
  });
  return s;
}

// The board test comes first so that an unset (-1, -1) point counts as having no stone instead of
// indexing p out of range.
bool stone_at(int i, int j)
{
  return ON_BOARD(i, j) && p[i][j] != EMPTY;
}

// The middle point next to the remembered one (up, down, left, right) in
// a four-point line.
void second_middle(int i, int j, const line_shape &s, const row_of_eye_data *eye, int *mi, int *mj)
{
  *mi = -1;
  *mj = -1;
  // Requiring two neighbours tells the other middle point from the end: in a line A-B-C-D with C
  // remembered, both B and D touch it, but D has one neighbour and B has two.
  FOR_EACH_BOARD_NEIGHBOR(s.middlei, s.middlej, ai, aj)
    if (same_space(eye, ai, aj, i, j) && eye[ai][aj].neighbors == 2) {
      *mi = ai;
      *mj = aj;
      return;
    }
}

// Linear spaces without margins.
void linear_inner(int i, int j, const line_shape &s, const row_of_eye_data *eye, int *attacki,
                  int *attackj, int *max, int *min)
{
  // The attack point is written just where max and min differ; elsewhere it keeps the value the
  // caller gave it.
  int esize = eye[i][j].esize;
  if (esize <= 2)
    set_counts(max, min, 1, 1);
  else if (esize == 3) {
    ASSERT1(s.middlei != -1, i, j);
    if (stone_at(s.middlei, s.middlej))
      set_counts(max, min, 1, 1);
    else {
      // The middle point decides: the owner playing there splits the space into two eyes, the
      // opponent playing there leaves one.
      set_counts(max, min, 2, 1);
      write_point(attacki, attackj, s.middlei, s.middlej);
    }
  }
  else if (esize == 4) {
    int mi, mj;
    second_middle(i, j, s, eye, &mi, &mj);
    ASSERT1(mi != -1, s.middlei, s.middlej);
    bool first_stone = stone_at(s.middlei, s.middlej);
    bool second_stone = stone_at(mi, mj);
    if (first_stone && second_stone)
      set_counts(max, min, 1, 1);
    else if (first_stone || second_stone) {
      // With one middle point already occupied the other is decisive. When both are empty neither
      // side gains by moving first, because a move on one can be answered on the other, hence 2
      // and 2 below.
      set_counts(max, min, 2, 1);
      if (first_stone)
        write_point(attacki, attackj, mi, mj);
      else
        write_point(attacki, attackj, s.middlei, s.middlej);
    }
    else
      set_counts(max, min, 2, 2);
  }
  else
    set_counts(max, min, 2, 2);
}

// Whether every middle point of the space holds a stone.
bool stones_on_middles(int i, int j, const row_of_eye_data *eye)
{
  // End points pass untested, and the walk stops at the first empty middle point, making the
  // result false.
  return for_each_space_point(i, j, eye, [&](int m, int n) {
    return eye[m][n].neighbors != 2 || p[m][n] != EMPTY;
  });
}

// Linear spaces with one marginal point, which is one of the ends.
bool linear_one_margin(int i, int j, const line_shape &s, const row_of_eye_data *eye,
                       int *attacki, int *attackj, int *max, int *min)
{
  int esize = eye[i][j].esize;
  // This case must precede the use of the ends, since a one-point space has none recorded.
  if (esize == 1) {
    set_counts(max, min, 0, 0);
    return true;
  }
  // Larger spaces are left to the caller's counting rule; seven points with one margin give 7 - 2
  // = 5 there, hence two eyes.
  if (esize >= 7)
    return false;
  // Picks the index of the marginal end, so that (mi, mj) is the margin and (ii, ij) the inner
  // end. Falling back to 0 is enough because examine_line has ruled out a marginal middle point.
  int outer = s.ends == 2 && eye[s.endi[1]][s.endj[1]].marginal ? 1 : 0;
  int mi = s.endi[outer], mj = s.endj[outer];
  int ii = s.endi[1 - outer], ij = s.endj[1 - outer];
  if (esize == 2) {
    if (stone_at(mi, mj))
      set_counts(max, min, 0, 0);
    else {
      set_counts(max, min, 1, 0);
      write_point(attacki, attackj, mi, mj);
    }
  }
  else if (esize == 3) {
    ASSERT1(s.middlei != -1, i, j);
    // Stones change which point matters. With the middle occupied, an empty margin is vital; once
    // the margin is occupied too, the inner end settles it, one eye if it holds a stone and none
    // if it is empty.
    if (stone_at(s.middlei, s.middlej)) {
      if (!stone_at(mi, mj)) {
        set_counts(max, min, 1, 0);
        write_point(attacki, attackj, mi, mj);
      }
      else if (stone_at(ii, ij))
        set_counts(max, min, 1, 1);
      else
        set_counts(max, min, 0, 0);
    }
    else if (stone_at(mi, mj) && !stone_at(ii, ij)) {
      // Here the margin is occupied but the middle and the inner end are empty, so the fight moves
      // to the middle point.
      set_counts(max, min, 1, 0);
      write_point(attacki, attackj, s.middlei, s.middlej);
    }
    else
      set_counts(max, min, 1, 1);
  }
  else if (esize == 4) {
    if (stones_on_middles(i, j, eye)) {
      set_counts(max, min, 1, 0);
      write_point(attacki, attackj, mi, mj);
    }
    else
      set_counts(max, min, 1, 1);
  }
  else if (esize == 5) {
    // If the owner fills the margin, four points without a margin remain, worth two eyes. If the
    // opponent takes it, the next point becomes the margin of a four-point line, worth one.
    set_counts(max, min, 2, 1);
    write_point(attacki, attackj, mi, mj);
  }
  else
    set_counts(max, min, 2, 2);
  return true;
}

// Linear spaces with two marginal points.
void linear_two_margins(int i, int j, const line_shape &s, const row_of_eye_data *eye,
                        int *attacki, int *attackj, int *max, int *min)
{
  int esize = eye[i][j].esize;
  if (esize <= 3)
    set_counts(max, min, 0, 0);
  else if (esize == 4) {
    // Both ends are marginal, so either would serve as the vital point. The owner closing one
    // leaves three points with one margin, an eye; the opponent taking one leaves three with two
    // margins, none.
    set_counts(max, min, 1, 0);
    write_point(attacki, attackj, s.endi[0], s.endj[0]);
  }
  else if (esize <= 6)
    set_counts(max, min, 1, 1);
  else if (esize == 7) {
    // The same reduction one eye higher: six points with one margin give two eyes, six with two
    // margins give one.
    set_counts(max, min, 2, 1);
    write_point(attacki, attackj, s.endi[0], s.endj[0]);
  }
  else
    set_counts(max, min, 2, 2);
}

// The counting rule: inner points less twice the margins.
void count_eyes(int esize, int msize, int *max, int *min)
{
  // Seven points with one margin give k = 5 and two eyes; five with two margins give k = 1 and one
  // eye. Both counts are equal in each case, so this rule names no vital point.
  int k = esize - 2 * msize;
  if (k >= 4)
    set_counts(max, min, 2, 2);
  else if (k >= 1)
    set_counts(max, min, 1, 1);
  else
    set_counts(max, min, 0, 0);
}

void report_unrecognized(int i, int j, const row_of_eye_data *eye,
                         const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  // Diagnostic output alone: the counts are settled by the caller afterwards, and spaces of six
  // points or more are passed over silently.
  if (!(debug & DEBUG_EYES) || eye[i][j].esize >= 6)
    return;
  gprintf("===========================================================\n");
  gprintf("Unrecognized eye of size %d shape at %m\n", eye[i][j].esize, i, j);
  print_eye(eye, heye, i, j);
}

// The margins of a space for the pessimistic count: marginal points and
// proper half eyes; and the marginal points next to another marginal one.
void count_margins(int i, int j, const row_of_eye_data *eye,
                   const half_eye_data heye[MAX_BOARD][MAX_BOARD], int *margins,
                   int *linked_margins)
{
  *margins = 0;
  *linked_margins = 0;
  for_each_space_point(i, j, eye, [&](int m, int n) {
    // A point that is both marginal and a half eye is counted once, as marginal. The total can
    // exceed the msize of the space because half eyes are added.
    if (eye[m][n].marginal) {
      (*margins)++;
      if (eye[m][n].marginal_neighbors > 0)
        (*linked_margins)++;
    }
    else if (halfeye(heye, m, n))
      (*margins)++;
    return true;
  });
}

void pessimistic_count(int esize, int margins, int linked_margins, int *max, int *min,
                       int *pessimistic_min)
{
  // A lone margin costs two points and a linked one three. Eight points with two adjacent margins
  // give 8 - 4 - 2 = 2, so one eye, and none that can be counted on.
  int k = esize - 2 * margins - linked_margins;
  if (k >= 4) {
    // Even without margins a single eye is promised here, not two. With margins, k must reach 8:
    // ten points with one margin qualify, six with one margin do not.
    set_counts(max, min, 2, 2);
    *pessimistic_min = margins == 0 || k >= 8 ? 1 : 0;
  }
  else if (k >= 1) {
    set_counts(max, min, 1, 1);
    *pessimistic_min = margins == 0 ? 1 : 0;
  }
  else {
    *min = 0;
    *max = esize - margins >= 3 ? 1 : 0;
    *pessimistic_min = 0;
  }
}

// A vital point for a space whose counts agree but whose margins may cost
// an eye: its first empty marginal point, else its first half eye's moves.
void pessimistic_vital_point(int i, int j, const row_of_eye_data *eye,
                             const half_eye_data heye[MAX_BOARD][MAX_BOARD], int *attacki,
                             int *attackj, int *defendi, int *defendj)
{
  // The walk returns false when the callback stops it, so a negated result means that a point was
  // found. Both sides get the same point, as whoever plays the margin first settles it.
  bool found = !for_each_space_point(i, j, eye, [&](int m, int n) {
    if (!eye[m][n].marginal || p[m][n] != EMPTY)
      return true;
    ASSERT_ON_BOARD(m, n);
    write_point(attacki, attackj, m, n);
    write_point(defendi, defendj, m, n);
    return false;
  });
  if (found)
    return;
  for_each_space_point(i, j, eye, [&](int m, int n) {
    if (!halfeye(heye, m, n))
      return true;
    const half_eye_data &h = heye[m][n];
    // A half eye is settled by different moves for the two sides, so each side gets its own first
    // recorded move. A missing one becomes -1 and trips the assertions below: the half eye must
    // record at least one attack and one defence.
    int hdi = h.num_defends > 0 ? h.di[0] : -1, hdj = h.num_defends > 0 ? h.dj[0] : -1;
    int hai = h.num_attacks > 0 ? h.ai[0] : -1, haj = h.num_attacks > 0 ? h.aj[0] : -1;
    ASSERT_ON_BOARD(hdi, hdj);
    ASSERT_ON_BOARD(hai, haj);
    write_point(attacki, attackj, hai, haj);
    write_point(defendi, defendj, hdi, hdj);
    return false;
  });
}

}  // namespace

// Returns 1 with the counts set, or 0 with the outputs untouched so that the caller can go on to
// its next rule. One vital point is reported for both sides; callers copy it to the defence.
int linear_eye_space(int i, int j, int *attacki, int *attackj, int *max, int *min,
                     const row_of_eye_data *eye)
{
  line_shape s = examine_line(i, j, eye);
  if (!s.linear)
    return 0;
  int msize = eye[i][j].msize;
  if (msize == 0)
    linear_inner(i, j, s, eye, attacki, attackj, max, min);
  else if (msize == 1)
    return linear_one_margin(i, j, s, eye, attacki, attackj, max, min) ? 1 : 0;
  else if (msize == 2)
    linear_two_margins(i, j, s, eye, attacki, attackj, max, min);
  else
    return 0;
  return 1;
}

// Each reader is tried only when the one before it declines, and the counts come from the first
// that answers. The vital points start at -1 and are copied out at the end, so a caller sees (-1,
// -1) when no move matters.
void compute_eyes(int i, int j, int *max, int *min, int *attacki, int *attackj, int *defendi,
                  int *defendj, const row_of_eye_data *eye,
                  const half_eye_data heye[MAX_BOARD][MAX_BOARD], int add_moves, int color)
{
  int ai = -1, aj = -1, di = -1, dj = -1;
  show_eye_space(i, j, eye, heye);

  // The size limit is tested before the call, so larger spaces go straight to the graphs, as do
  // those recognize_eye2 declines.
  if (life && eye[i][j].esize <= life_eyesize
      && recognize_eye2(i, j, &ai, &aj, &di, &dj, max, min, eye, heye, add_moves, color)) {
    if (debug & DEBUG_EYES)
      compare_with_graphs(i, j, *max, *min, ai, aj, di, dj, eye, heye);
  }
  else if (!recognize_eye(i, j, &ai, &aj, &di, &dj, max, min, eye, heye, add_moves, color)) {
    report_unrecognized(i, j, eye, heye);
    if (linear_eye_space(i, j, &ai, &aj, max, min, eye)) {
      di = ai;
      dj = aj;
      DEBUG(DEBUG_EYES, "Linear eye shape at %m\n", i, j);
    }
    else
      count_eyes(eye[i][j].esize, eye[i][j].msize, max, min);
  }
  write_point(attacki, attackj, ai, aj);
  write_point(defendi, defendj, di, dj);
}

// Follows the same order of readers as compute_eyes, but posts no moves and passes EMPTY as the
// side to move. The extra output starts from min and takes one eye off for each margin or half
// eye, except in the last fallback, which has its own formula.
void compute_eyes_pessimistic(int i, int j, int *max, int *min, int *pessimistic_min,
                              int *attacki, int *attackj, int *defendi, int *defendj,
                              const row_of_eye_data *eye,
                              const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  int margins, linked_margins;
  count_margins(i, j, eye, heye, &margins, &linked_margins);
  int ai = -1, aj = -1, di = -1, dj = -1;
  show_eye_space(i, j, eye, heye);
  int esize = eye[i][j].esize;
  int owner = eye[i][j].color == BLACK_BORDER ? BLACK : WHITE;

  if (life && esize <= life_eyesize
      && recognize_eye2(i, j, &ai, &aj, &di, &dj, max, min, eye, heye, 0, EMPTY))
    *pessimistic_min = *min - margins;
  else if (recognize_eye(i, j, &ai, &aj, &di, &dj, max, min, eye, heye, 0, EMPTY)) {
    *pessimistic_min = *min - margins;
    // A one-point eye the opponent can take as a ko capture.
    if (esize == 1 && is_ko(i, j, OTHER_COLOR(owner), NULL, NULL))
      *pessimistic_min = 0;
  }
  else if (linear_eye_space(i, j, &ai, &aj, max, min, eye)) {
    di = ai;
    dj = aj;
    DEBUG(DEBUG_EYES, "Linear eye shape at %m\n", i, j);
    *pessimistic_min = *min - margins;
    // A linear space without margins can have min 2, yet the pessimistic count promises at most
    // one of those eyes.
    if (*pessimistic_min == 2)
      *pessimistic_min = 1;
  }
  else
    pessimistic_count(esize, margins, linked_margins, max, min, pessimistic_min);

  // Several margins can push the difference below zero: min 1 with two margins gives -1, which
  // becomes 0.
  if (*pessimistic_min < 0)
    *pessimistic_min = 0;
  // Equal counts leave the readers with no vital point, though a margin may still matter. With
  // counts 1 and 1 and one margin the pessimistic count is 0, so the margin is offered as the
  // move. When the counts differ, the reader's own point is kept.
  if (*max == *min && *pessimistic_min != *min)
    pessimistic_vital_point(i, j, eye, heye, &ai, &aj, &di, &dj);
  // -1 is a legal answer meaning no vital point, so the board check applies just to points that
  // were set.
  if (di != -1)
    ASSERT_ON_BOARD(di, dj);
  if (ai != -1)
    ASSERT_ON_BOARD(ai, aj);
  write_point(attacki, attackj, ai, aj);
  write_point(defendi, defendj, di, dj);
}
