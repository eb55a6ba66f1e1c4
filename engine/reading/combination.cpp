// Combination attacks: a sequence of ataris, each forcing an answer, after
// which some string that tactical reading calls safe can be captured.
// atari_atari finds one for move generation, atari_atari_confirm_safety
// asks whether a move leaves the opponent one, and
// atari_atari_try_combination whether a given exchange creates one.
#define QV_ASSERT_UNIT "combination.c"

#include "analysis.h"
#include "owl.h"
#include "reading.h"

namespace {

// For every stone of the colour under attack, its worm's status for this
// search (DEAD, ALIVE, CRITICAL or INSUBSTANTIAL); 3 elsewhere.  Built at
// the start of each entry point.
int aa_status[MAX_BOARD][MAX_BOARD];
// First moves the search must not use again.
int forbidden[MAX_BOARD][MAX_BOARD];

constexpr int NO_STATUS = 3;

int initial_status(int i, int j)
{
  if (dragon[i][j].status == DEAD)
    return DEAD;
  if (worm[i][j].attack_code == 0)
    return ALIVE;
  if (worm[i][j].defend_code == 0)
    return DEAD;
  return CRITICAL;
}

bool is_origin_of_worm_of(int i, int j, int color)
{
  return p[i][j] == color && worm[i][j].color == color && worm[i][j].origini == i
         && worm[i][j].originj == j;
}

void mark_worm(int m, int n, int status)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == p[m][n] && is_same_worm(i, j, m, n))
        aa_status[i][j] = status;
}

const char *aa_status_name(int status)
{
  switch (status) {
  case DEAD: return "DEAD";
  case CRITICAL: return "CRITICAL";
  case INSUBSTANTIAL: return "INSUBSTANTIAL";
  default: return "UNKNOWN (shouldn't happen)";
  }
}

// The status table for the colour under attack; clears the forbidden
// moves.  attacker names the colour in the trace.
void compute_aa_status(int attacker, int attacked)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      forbidden[i][j] = 0;
      aa_status[i][j] = p[i][j] == attacked ? initial_status(i, j) : NO_STATUS;
    }
  // A string of two liberties whose capture gives the attacker nothing
  // alive is not worth putting in atari.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (is_origin_of_worm_of(i, j, attacked) && worm[i][j].liberties == 2
          && aa_status[i][j] != DEAD && !owl_substantial(i, j))
        mark_worm(i, j, INSUBSTANTIAL);

  if (!(debug & DEBUG_ATARI_ATARI))
    return;
  gprintf("atari_atari for %C\n", attacker);
  gprintf("aa_status: (ALIVE worms not listed)\n");
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (is_origin_of_worm_of(i, j, attacked) && aa_status[i][j] != ALIVE)
        gprintf("%M: %s\n", i, j, aa_status_name(aa_status[i][j]));
}

// The defence found with a successful combination goes to the caller's
// outputs; a search that failed leaves them as they were.
int store_defense(int value, int di, int dj, int *defendi, int *defendj)
{
  if (value && defendi && di != -1) {
    *defendi = di;
    *defendj = dj;
  }
  return value;
}

// Whether the string at (m, n) touches the string at (ci, cj).
bool strings_touch(int m, int n, int ci, int cj)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == p[ci][cj] && same_string(i, j, ci, cj) && neighbor_of_string(i, j, m, n))
        return true;
  return false;
}

bool big_enough(int m, int n, int minsize)
{
  return minsize <= 0 || worm[m][n].size >= minsize;
}

// Success test: the first ALIVE worm of the attacked colour, next to the
// last atari stone, that can now be captured.  Returns its size.
int capture_after_ataris(int attacked, int *attacki, int *attackj, int *defendi, int *defendj,
                         int ci, int cj, int save_verbose, int minsize)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (!is_origin_of_worm_of(m, n, attacked) || !big_enough(m, n, minsize))
        continue;
      if (get_aa_status(m, n) != ALIVE || !strings_touch(m, n, ci, cj))
        continue;
      DEBUG(DEBUG_ATARI_ATARI, "Considering attack of %m. depth = %d.\n", m, n, depth);
      int ai, aj;
      if (!attack(m, n, &ai, &aj))
        continue;
      if (save_verbose || (debug & DEBUG_ATARI_ATARI)) {
        gprintf("%oThe worm %m can be attacked at %m after ", m, n, ai, aj);
        dump_stack();
      }
      if (attacki) {
        *attacki = ai;
        *attackj = aj;
      }
      if (defendi)
        find_defense(m, n, defendi, defendj);
      return worm[m][n].size;
    }
  return 0;
}

// With the atari stone at (ai, aj) on the board, the attacked worm at
// (m, n) answers by its defence (di, dj): the value of the combination
// that goes on from there, the depths raised by two.
int search_after_defense(int attacker, int m, int n, int di, int dj, const char *message,
                         int ai, int aj, int *defendi, int *defendj, int save_verbose,
                         int minsize)
{
  if (!trymove(di, dj, p[m][n], message, m, n, EMPTY, -1, -1))
    return 0;
  increase_depth_values();
  increase_depth_values();
  int value = do_atari_atari(attacker, nullptr, nullptr, defendi, defendj, ai, aj, save_verbose,
                             minsize);
  decrease_depth_values();
  decrease_depth_values();
  popgo();
  return value;
}

// The value of the combination that starts with the atari at (ai, aj) on
// the worm at (m, n): every defence of the worm must leave a combination.
int atari_value(int attacker, int m, int n, int ai, int aj, int *defendi, int *defendj,
                int save_verbose, int minsize)
{
  int di, dj;
  if (!find_defense(m, n, &di, &dj) || !ON_BOARD(di, dj))
    return 0;
  int found_di = -1, found_dj = -1;
  int value = search_after_defense(attacker, m, n, di, dj, "do_atari_atari-B", ai, aj, &found_di,
                                   &found_dj, save_verbose, minsize);
  if (value == 0 || countlib(m, n) != 1)
    return store_defense(value, found_di, found_dj, defendi, defendj);

  int ei, ej;
  if (restricted_defend1(m, n, &ei, &ej, EMPTY, -1, -1, 1, &di, &dj) && ON_BOARD(ei, ej)) {
    int other_di = -1, other_dj = -1;
    bool played = is_legal(ei, ej, p[m][n]);
    if (played && search_after_defense(attacker, m, n, ei, ej, "do_atari_atari-C", ai, aj,
                                       &other_di, &other_dj, save_verbose, minsize) == 0)
      value = 0;
  }
  return store_defense(value, found_di, found_dj, defendi, defendj);
}

}  // namespace

int get_aa_status(int m, int n)
{
  if (aa_status[m][n] != NO_STATUS || p[m][n] == EMPTY)
    return aa_status[m][n];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == p[m][n] && same_string(i, j, m, n) && aa_status[i][j] != NO_STATUS)
        return aa_status[i][j];
  return NO_STATUS;
}

int do_atari_atari(int color, int *attacki, int *attackj, int *defendi, int *defendj, int ci,
                   int cj, int save_verbose, int minsize)
{
  int other = OTHER_COLOR(color);
  if (debug & DEBUG_ATARI_ATARI) {
    gprintf("%odo_atari_atari: ");
    dump_stack();
  }

  if (ci != -1) {
    int size = capture_after_ataris(other, attacki, attackj, defendi, defendj, ci, cj,
                                    save_verbose, minsize);
    if (size)
      return size;
  }
  if (stackp > aa_depth)
    return 0;

  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (!is_origin_of_worm_of(m, n, other) || !big_enough(m, n, minsize))
        continue;
      int status = get_aa_status(m, n);
      if (status == INSUBSTANTIAL || status == DEAD || status == NO_STATUS)
        continue;
      int libi[2], libj[2];
      if (countlib(m, n) != 2)
        continue;
      findlib(m, n, 2, libi, libj);
      for (int k = 0; k < 2; k++) {
        int ai = libi[k];
        int aj = libj[k];
        if (forbidden[ai][aj] || accurate_approxlib(ai, aj, color, 2, nullptr, nullptr) < 2)
          continue;
        if (!trymove(ai, aj, color, "do_atari_atari-A", m, n, EMPTY, -1, -1))
          continue;
        int value = atari_value(color, m, n, ai, aj, defendi, defendj, save_verbose, minsize);
        popgo();
        if (value) {
          if (attacki) {
            *attacki = ai;
            *attackj = aj;
          }
          return value < worm[m][n].size ? value : worm[m][n].size;
        }
      }
    }
  return 0;
}

namespace {

// Searches again and again with each first move found forbidden, as long
// as the combinations found are worth the first one's value: the move (and
// defence) reported is the last such one.
int best_combination(int color, int *i, int *j, int *di, int *dj, int save_verbose, int minsize)
{
  int ai = -1, aj = -1, found_di = -1, found_dj = -1;
  int value = do_atari_atari(color, &ai, &aj, di ? &found_di : nullptr, &found_dj, -1, -1,
                             save_verbose, minsize);
  if (value <= 0)
    return 0;
  for (;;) {
    if (i) {
      *i = ai;
      *j = aj;
    }
    store_defense(value, found_di, found_dj, di, dj);
    forbidden[ai][aj] = 1;
    int next_i = -1, next_j = -1;
    found_di = -1;
    int next = do_atari_atari(color, &next_i, &next_j, di ? &found_di : nullptr, &found_dj, -1,
                              -1, save_verbose, minsize);
    if (next < value)
      return value;
    ai = next_i;
    aj = next_j;
  }
}

}  // namespace

int atari_atari(int color, int *i, int *j, int save_verbose)
{
  if (i) {
    *i = -1;
    *j = -1;
  }
  if (aa_depth < 2)
    return 0;
  compute_aa_status(color, OTHER_COLOR(color));
  return best_combination(color, i, j, nullptr, nullptr, save_verbose, 0);
}

int atari_atari_confirm_safety(int color, int ti, int tj, int *i, int *j, int minsize)
{
  if (i) {
    *i = -1;
    *j = -1;
  }
  if (aa_depth < 2)
    return 1;
  compute_aa_status(OTHER_COLOR(color), color);
  // An illegal move leaves the position as it is; whether it may be
  // played is not this question.
  if (!trymove(ti, tj, color, nullptr, -1, -1, EMPTY, -1, -1))
    return 1;
  int value = best_combination(OTHER_COLOR(color), nullptr, nullptr, i, j, 0, minsize);
  popgo();
  return value > 0 ? 0 : 1;
}

int atari_atari_try_combination(int color, int ai, int aj, int bi, int bj)
{
  if (aa_depth < 2)
    return 0;
  verbose_guard guard;
  if (verbose > 0)
    verbose--;
  compute_aa_status(color, OTHER_COLOR(color));
  int value = 0;
  if (trymove(ai, aj, color, nullptr, -1, -1, EMPTY, -1, -1)) {
    if (trymove(bi, bj, OTHER_COLOR(color), nullptr, -1, -1, EMPTY, -1, -1)) {
      value = do_atari_atari(color, nullptr, nullptr, nullptr, nullptr, ai, aj, 0, 0);
      popgo();
    }
    popgo();
  }
  return value;
}
