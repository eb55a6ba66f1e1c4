// Lunches of an owl reading: the opponent strings next to the goal that
// can be captured, with the eyes their capture would bring, and the
// opponent strings sealed inside the goal that cannot be captured but do
// not matter (inessential).  Both decide which stones the reading's eye
// spaces may take (owl_lively).
#define QV_ASSERT_UNIT "owl.c"

#include <bit>
#include <cstring>

#include "owl_internal.h"
#include "row_masks.h"

namespace owl_reader {

namespace {

// The opponent string the lunch search looks at from the goal stone (m, n)
// in direction k: the neighbour, or past an empty orthogonal neighbour the
// point beyond it.  False when that is no opponent stone.
bool looked_at_string(int m, int n, int k, int other, int *si, int *sj)
{
  int i = m + deltai[k];
  int j = n + deltaj[k];
  if (k < 4 && ON_BOARD(i, j) && p[i][j] == EMPTY) {
    i += deltai[k];
    j += deltaj[k];
  }
  if (!ON_BOARD(i, j) || p[i][j] != other)
    return false;
  find_origin(i, j, si, sj);
  return true;
}

// The superstring at (i, j) is sealed inside the goal: every liberty
// touches a stone of the goal's colour, each such stone is a goal stone
// that cannot be captured, and no other opponent stone touches a liberty.
// The board is looked at first; only a superstring that passes is read,
// so that a failing one costs no reading.
bool sealed_inside_goal(const local_owl_data *owl, int num_stones, const int *stonei,
                        const int *stonej, int libs, const int *libi, const int *libj)
{
  static char in_superstring[MAX_BOARD][MAX_BOARD];
  std::memset(in_superstring, 0, sizeof in_superstring);
  for (int k = 0; k < num_stones; k++)
    in_superstring[stonei[k]][stonej[k]] = 1;
  int other = OTHER_COLOR(owl->color);
  for (int l = 0; l < libs; l++) {
    bool own_stone = false;
    FOR_EACH_NEIGHBOR(libi[l], libj[l], ai, aj) {
      if (p[ai][aj] == owl->color) {
        if (!owl->goal[ai][aj])
          return false;
        own_stone = true;
      }
      else if (p[ai][aj] == other && !in_superstring[ai][aj])
        return false;
    }
    if (!own_stone)
      return false;
  }
  for (int l = 0; l < libs; l++)
    FOR_EACH_NEIGHBOR(libi[l], libj[l], ai, aj)
      if (p[ai][aj] == owl->color && attack(ai, aj, nullptr, nullptr) != 0)
        return false;
  return true;
}

// A liberty of the string at (i, j) without a stone of the goal's colour
// around it, or with one outside the goal.  The superstring's liberties
// begin with all of the string's own when it has no more than
// MAX_LIBERTIES, so such a liberty tells without the superstring that it
// is not sealed inside the goal; a string with more liberties is left to
// the full test.
bool open_liberty(const local_owl_data *owl, int i, int j)
{
  int libi[MAX_LIBERTIES], libj[MAX_LIBERTIES];
  int libs = findlib(i, j, MAX_LIBERTIES, libi, libj);
  if (libs > MAX_LIBERTIES)
    return false;
  for (int l = 0; l < libs; l++) {
    bool own_stone = false;
    FOR_EACH_NEIGHBOR(libi[l], libj[l], ai, aj) {
      if (p[ai][aj] != owl->color)
        continue;
      if (!owl->goal[ai][aj])
        return true;
      own_stone = true;
    }
    if (!own_stone)
      return true;
  }
  return false;
}

void mark_inessential(local_owl_data *owl, int i, int j)
{
  if (open_liberty(owl, i, j))
    return;
  int num_stones, libs;
  static int stonei[MAX_SUPERSTRING_STONES], stonej[MAX_SUPERSTRING_STONES];
  static int libi[MAXLIBS], libj[MAXLIBS];
  find_superstring_stones_and_liberties(i, j, &num_stones, stonei, stonej, &libs, libi, libj, 0);
  if (!sealed_inside_goal(owl, num_stones, stonei, stonej, libs, libi, libj))
    return;
  TRACE("Inessential string found at %m.\n", i, j);
  for (int k = 0; k < num_stones; k++)
    owl->inessential[stonei[k]][stonej[k]] = 1;
  owl->inessential_strings++;
}

// Examines the string with origin (i, j): a lunch goes into the next slot;
// true when the tenth slot has been filled.
bool examine_neighbor_string(local_owl_data *owl, int i, int j, int *lunches)
{
  int acode, ai, aj, dcode, di, dj;
  attack_and_defend(i, j, &acode, &ai, &aj, &dcode, &di, &dj);
  if (acode != 0) {
    int k = (*lunches)++;
    owl->lunchi[k] = i;
    owl->lunchj[k] = j;
    owl->lunch_attack_code[k] = acode;
    owl->lunch_attacki[k] = ai;
    owl->lunch_attackj[k] = aj;
    owl->lunch_defend_code[k] = dcode;
    owl->lunch_defendi[k] = dcode ? di : -1;
    owl->lunch_defendj[k] = dcode ? dj : -1;
    return *lunches == MAX_LUNCHES;
  }
  if (!owl->inessential[i][j])
    mark_inessential(owl, i, j);
  return false;
}

int lunch_slot_of(const local_owl_data *owl, int oi, int oj)
{
  for (int k = 0; k < MAX_LUNCHES; k++)
    if (owl->lunchi[k] == oi && owl->lunchj[k] == oj)
      return k;
  return -1;
}

// The string with origin (oi, oj) is a lunch of the reading that cannot be
// saved.
bool lost_lunch(const local_owl_data *owl, int oi, int oj)
{
  int k = lunch_slot_of(owl, oi, oj);
  return k != -1 && owl->lunch_defendi[k] == -1;
}

}  // namespace

void owl_find_lunches(local_owl_data *owl)
{
  quiet_trace quiet;
  for (int k = 0; k < MAX_LUNCHES; k++) {
    owl->lunchi[k] = -1;
    owl->lunchj[k] = -1;
  }
  std::memset(owl->inessential, 0, sizeof owl->inessential);
  owl->inessential_strings = 0;
  static char examined[MAX_BOARD][MAX_BOARD];
  std::memset(examined, 0, sizeof examined);

  int other = OTHER_COLOR(owl->color);
  int lunches = 0;
  bool full = false;
  // The readings put their trial moves back: the goal stones stay as
  // they are found here.
  uint32_t goal[MAX_BOARD];
  goal_rows(owl->goal, goal);
  for (int m = 0; m < board_size && !full; m++)
    for (uint32_t stones = goal[m] ? goal[m] & row_stones(m, owl->color) : 0; stones && !full;
         stones &= stones - 1) {
      int n = std::countr_zero(stones);
      for (int k = 0; k < 8 && !full; k++) {
        int si, sj;
        if (!looked_at_string(m, n, k, other, &si, &sj) || examined[si][sj])
          continue;
        examined[si][sj] = 1;
        full = examine_neighbor_string(owl, si, sj, &lunches);
      }
    }
  owl->lunches_are_current = 1;
}

void sniff_lunch(int i, int j, int *min, int *probable, int *max, const local_owl_data *owl)
{
  ASSERT1(p[i][j] != EMPTY, i, j);
  int eye_owner = OTHER_COLOR(p[i][j]);
  int stonei[MAX_BOARD * MAX_BOARD], stonej[MAX_BOARD * MAX_BOARD];
  int size = findstones(i, j, MAX_BOARD * MAX_BOARD, stonei, stonej);
  int lo, likely, hi;
  if (owl->boundary[i][j] == 2 || size > 6)
    lo = 2, likely = 2, hi = 2;
  else if (size > 4)
    lo = 1, likely = 2, hi = 2;
  else if (size > 2)
    lo = 0, likely = 1, hi = 2;
  else if (size == 2) {
    bool false_eye = obvious_false_eye(stonei[0], stonej[0], eye_owner)
                     || obvious_false_eye(stonei[1], stonej[1], eye_owner);
    bool near_corner = one_two_point(stonei[0], stonej[0]) || one_two_point(stonei[1], stonej[1]);
    lo = 0;
    likely = hi = false_eye && !near_corner ? 0 : 1;
  }
  else {
    lo = 0;
    likely = hi = obvious_false_eye(i, j, eye_owner) ? 0 : 1;
  }
  *min = lo;
  *probable = likely;
  *max = hi;
}

int one_two_point(int i, int j)
{
  int last = board_size - 1;
  bool first_line = i == 0 || i == last || j == 0 || j == last;
  bool second_line = i == 1 || i == last - 1 || j == 1 || j == last - 1;
  return first_line && second_line;
}

}  // namespace owl_reader

// The eye-space code asks it for every stone while it makes the domains of
// a reading (owl_call 1).
int owl_lively(int i, int j)
{
  using owl_reader::current_owl_data;
  using owl_reader::other_owl_data;
  ASSERT1(ON_BOARD(i, j), i, j);
  if (p[i][j] == EMPTY)
    return 0;
  if (!current_owl_data)
    return 1;
  int oi, oj;
  find_origin(i, j, &oi, &oj);
  if (owl_reader::lost_lunch(current_owl_data, oi, oj) || current_owl_data->inessential[oi][oj])
    return 0;
  if (other_owl_data && owl_reader::lost_lunch(other_owl_data, oi, oj))
    return 0;
  return 1;
}

namespace {

// The string whose origin is (oi, oj), if any stands there.
bool is_string_origin(int oi, int oj)
{
  if (!ON_BOARD(oi, oj) || p[oi][oj] == EMPTY)
    return false;
  int i, j;
  find_origin(oi, oj, &i, &j);
  return i == oi && j == oj;
}

// Marks the strings that are lost lunches of the reading: a string's
// first slot decides, as lost_lunch reads it.  The slots may describe an
// earlier position (the other reading's), so only a slot at a string's
// origin names a string.
void mark_lost_lunches(const owl_reader::local_owl_data *owl,
                       char unlively[MAX_BOARD][MAX_BOARD])
{
  for (int k = 0; k < owl_reader::MAX_LUNCHES; k++) {
    int li = owl->lunchi[k];
    int lj = owl->lunchj[k];
    if (owl->lunch_defendi[k] != -1 || !ON_BOARD(li, lj)
        || owl_reader::lunch_slot_of(owl, li, lj) != k || !is_string_origin(li, lj))
      continue;
    mark_string(li, lj, unlively, 1);
  }
}

}  // namespace

void owl_mark_unlively_stones(char unlively[MAX_BOARD][MAX_BOARD])
{
  using owl_reader::current_owl_data;
  using owl_reader::other_owl_data;
  if (!current_owl_data)
    return;
  mark_lost_lunches(current_owl_data, unlively);
  // An inessential string: the mark at its origin decides.  Most readings
  // mark none, and most rows of the others hold no mark at all, which one
  // pass over the row tells.
  for (int i = 0; i < board_size && current_owl_data->inessential_strings > 0; i++) {
    const int *row = current_owl_data->inessential[i];
    int any = 0;
    for (int j = 0; j < board_size; j++)
      any |= row[j];
    if (!any)
      continue;
    for (int j = 0; j < board_size; j++)
      if (row[j] && is_string_origin(i, j))
        mark_string(i, j, unlively, 1);
  }
  if (other_owl_data)
    mark_lost_lunches(other_owl_data, unlively);
}

int obvious_false_eye(int i, int j, int color)
{
  int sum = 0;
  for (int k = 4; k < 8; k++) {
    int di = i + deltai[k];
    int dj = j + deltaj[k];
    bool off_i = di < 0 || di >= board_size;
    bool off_j = dj < 0 || dj >= board_size;
    if (off_i || off_j) {
      sum++;
      if (off_i && off_j)
        sum--;
    }
    else if (p[di][dj] == OTHER_COLOR(color) && attack(di, dj, nullptr, nullptr) == 0)
      sum += 2;
  }
  return sum > 3;
}

