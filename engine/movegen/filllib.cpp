// Liberty filling: when no move has a positive value only neutral points
// between living groups are left, and some must be filled before the
// opponent profits from the shortage of liberties (under area scoring
// they count as well).  fill_liberty finds such a point that is safe to
// fill, or a move that makes it safe: a backfilling move or a capture.
#define QV_ASSERT_UNIT "filllib.c"

#include "liberty.h"

namespace {

// The colours with a claim on each empty point, as a mask of WHITE (1)
// and BLACK (2); made at the start of each fill_liberty.
int potential_color[MAX_BOARD][MAX_BOARD];

bool counts_for_filling(int i, int j)
{
  return !worm[i][j].inessential && dragon_safety_at(i, j) != INESSENTIAL;
}

void claim(int i, int j, int color)
{
  if (ON_BOARD(i, j) && p[i][j] == EMPTY)
    potential_color[i][j] |= color;
}

// Every stone that matters claims the points around it for its colour
// unless it is dead, and its liberties for the opponent unless it lives.
void compute_potential_colors()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      potential_color[i][j] = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY || !counts_for_filling(i, j))
        continue;
      int status = dragon[i][j].matcher_status;
      if (status != ALIVE)
        for (int k = 0; k < 4; k++)
          claim(i + deltai[k], j + deltaj[k], OTHER_COLOR(p[i][j]));
      if (status == DEAD)
        continue;
      for (int k = 0; k < 8; k++)
        claim(i + deltai[k], j + deltaj[k], p[i][j]);
      for (int k = 0; k < 4; k++) {
        int mi = i + deltai[k], mj = j + deltaj[k];
        if (ON_BOARD(mi, mj) && p[mi][mj] == EMPTY)
          claim(mi + deltai[k], mj + deltaj[k], p[i][j]);
      }
    }
}

// Whether (m, n) may be filled: both colours have a claim and its
// neighbours show both sides.
bool is_candidate(int m, int n)
{
  if (potential_color[m][n] != (WHITE | BLACK))
    return false;
  int found_black = 0, found_white = 0;
  FOR_EACH_NEIGHBOR(m, n, ai, aj)
    analyze_neighbor(ai, aj, &found_black, &found_white);
  return found_black && found_white;
}

bool legal_for(int i, int j, int color)
{
  return has_point(i, j) && is_legal(i, j, color);
}

// The filling move at (m, n) is illegal for color: capture the opponent's
// neighbouring string instead, by ko if need be, or threaten to.
bool find_back_capture(int m, int n, int color, int *i, int *j)
{
  int other = OTHER_COLOR(color);
  DEBUG(DEBUG_FILLLIB, "Filllib: Illegal, looking for back-capture.\n");
  FOR_EACH_NEIGHBOR(m, n, ai, aj)
    if (p[ai][aj] == other && worm[ai][aj].attack_code == WIN
        && has_point(worm[ai][aj].attacki, worm[ai][aj].attackj)) {
      *i = worm[ai][aj].attacki;
      *j = worm[ai][aj].attackj;
      return true;
    }
  DEBUG(DEBUG_FILLLIB, "Filllib: Nothing found, looking for ko back-capture.\n");
  FOR_EACH_NEIGHBOR(m, n, ai, aj)
    if (p[ai][aj] == other && worm[ai][aj].attack_code != 0
        && legal_for(worm[ai][aj].attacki, worm[ai][aj].attackj, color)) {
      *i = worm[ai][aj].attacki;
      *j = worm[ai][aj].attackj;
      return true;
    }
  DEBUG(DEBUG_FILLLIB, "Filllib: Nothing found, looking for threat to back-capture.\n");
  FOR_EACH_NEIGHBOR(m, n, ai, aj) {
    if (p[ai][aj] != other || worm[ai][aj].attack_code == 0 || countlib(ai, aj) < 2)
      continue;
    int libi[2], libj[2];
    findlib(ai, aj, 2, libi, libj);
    for (int k = 0; k < 2; k++)
      if (is_legal(libi[k], libj[k], color)) {
        *i = libi[k];
        *j = libj[k];
        return true;
      }
  }
  return false;
}

// The filling move at (m, n) is legal but unsafe: a backfilling move that
// prepares it, or the move itself when it captures.
bool find_preparation(int m, int n, int color, int *i, int *j)
{
  DEBUG(DEBUG_FILLLIB, "Filllib: Legal but not safe, looking for backfilling move.\n");
  int bi = -1, bj = -1;
  int di, dj;
  if (find_backfilling_move(m, n, color, &bi, &bj)) {
    DEBUG(DEBUG_FILLLIB, "Filllib: Backfilling move at %m.\n", bi, bj);
    if (!legal_for(bi, bj, color)) {
      DEBUG(DEBUG_FILLLIB, "Filllib: Was illegal, discarded.\n");
      return false;
    }
    if (filllib_confirm_safety(bi, bj, color, &di, &dj)) {
      *i = bi;
      *j = bj;
      return true;
    }
    DEBUG(DEBUG_FILLLIB, "Filllib: Safety not confirmed, discarded.\n");
    return false;
  }
  if (does_capture_something(m, n, color)) {
    DEBUG(DEBUG_FILLLIB, "Filllib: Not tactically safe, but captures stones.\n");
    if (filllib_confirm_safety(m, n, color, &di, &dj)) {
      *i = m;
      *j = n;
      return true;
    }
  }
  return false;
}

// The move for the candidate (m, n), if any.
bool fill_candidate(int m, int n, int color, int *i, int *j)
{
  DEBUG(DEBUG_FILLLIB, "Filllib: Considering move at %m.\n", m, n);
  if (safe_move(m, n, color) == WIN) {
    DEBUG(DEBUG_FILLLIB, "Filllib: Tactically safe.\n");
    int di, dj;
    if (filllib_confirm_safety(m, n, color, &di, &dj)) {
      DEBUG(DEBUG_FILLLIB, "Filllib: Safety confirmed.\n");
      *i = m;
      *j = n;
      return true;
    }
    if (di != -1) {
      DEBUG(DEBUG_FILLLIB, "Filllib: Safety not confirmed, but %m defends.\n", di, dj);
      *i = di;
      *j = dj;
      return true;
    }
    DEBUG(DEBUG_FILLLIB, "Filllib: Safety not confirmed, discarded.\n");
    TRACE("Warning: Blunder detected in fill_liberty().\n");
    return false;
  }
  if (!trymove(m, n, color, "fill_liberty", -1, -1, EMPTY, -1, -1)) {
    if (!find_back_capture(m, n, color, i, j))
      return false;
    DEBUG(DEBUG_FILLLIB, "Filllib: Found at %m.\n", *i, *j);
    return true;
  }
  popgo();
  return find_preparation(m, n, color, i, j);
}

}  // namespace

int living_neighbor(int m, int n, int color)
{
  FOR_EACH_NEIGHBOR(m, n, ai, aj)
    if (p[ai][aj] == color && dragon[ai][aj].matcher_status != DEAD)
      return 1;
  return 0;
}

void analyze_neighbor(int m, int n, int *found_black, int *found_white)
{
  if (p[m][n] != EMPTY) {
    if (!counts_for_filling(m, n))
      return;
    bool alive = dragon[m][n].matcher_status == ALIVE;
    if ((p[m][n] == WHITE) == alive)
      *found_white = 1;
    else
      *found_black = 1;
    return;
  }
  if (!*found_black && living_neighbor(m, n, BLACK) && safe_move(m, n, WHITE) == 0)
    *found_black = 1;
  if (!*found_white && living_neighbor(m, n, WHITE) && safe_move(m, n, BLACK) == 0)
    *found_white = 1;
}

int fill_liberty(int *i, int *j, int color)
{
  compute_potential_colors();
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != EMPTY || !is_candidate(m, n))
        continue;
      int fi, fj;
      if (fill_candidate(m, n, color, &fi, &fj)) {
        *i = fi;
        *j = fj;
        return 1;
      }
    }
  DEBUG(DEBUG_FILLLIB, "Filllib: No move found.\n");
  return 0;
}

namespace {

// The liberties of color's string at (m, n) after playing there, and its
// neighbouring strings.
struct trial_string {
  int libs = 0;
  int libi[MAXLIBS], libj[MAXLIBS];
  int adj = 0;
  int adji[MAXCHAIN], adjj[MAXCHAIN];
};

// A liberty where color's stone would be safe: first of the trial
// string's own liberties, else of its proper superstring's with the trial
// stone played again.
bool safe_liberty(int m, int n, int color, const trial_string &s, int *bi, int *bj)
{
  for (int k = 0; k < s.libs; k++)
    if (safe_move(s.libi[k], s.libj[k], color) == WIN) {
      *bi = s.libi[k];
      *bj = s.libj[k];
      return true;
    }
  if (!trymove(m, n, color, "find_backfilling_move", m, n, EMPTY, -1, -1))
    return false;
  int libs;
  int libi[MAX_LIBERTIES], libj[MAX_LIBERTIES];
  find_proper_superstring_liberties(m, n, &libs, libi, libj, 0);
  bool found = false;
  for (int k = 0; k < libs && !found; k++)
    if (safe_move(libi[k], libj[k], color) == WIN) {
      *bi = libi[k];
      *bj = libj[k];
      found = true;
    }
  popgo();
  return found;
}

// With the liberty (bi, bj) played and the opponent's answer at (ai, aj),
// whether the filling move at (m, n) is safe, else a deeper backfilling
// move.
int backfill_from(int m, int n, int color, int bi, int bj, int ai, int aj, int *i, int *j)
{
  if (!trymove(bi, bj, color, "find_backfilling_move", m, n, EMPTY, -1, -1))
    return 0;
  bool answered = has_point(ai, aj) && p[ai][aj] == EMPTY
                  && trymove(ai, aj, OTHER_COLOR(color), "find_backfilling_move", m, n, EMPTY,
                             -1, -1);
  int result = 0;
  if (p[m][n] == EMPTY && safe_move(m, n, color) == WIN) {
    *i = bi;
    *j = bj;
    result = 1;
  }
  else if (p[m][n] == EMPTY)
    result = find_backfilling_move(m, n, color, i, j);
  if (answered)
    popgo();
  popgo();
  return result;
}

}  // namespace

int find_backfilling_move(int m, int n, int color, int *i, int *j)
{
  int fallback_i = -1, fallback_j = -1;
  trial_string s;
  if (!trymove(m, n, color, "find_backfilling_move", m, n, EMPTY, -1, -1))
    return 0;
  int ai = -1, aj = -1;
  int acode = attack(m, n, &ai, &aj);
  s.libs = findlib(m, n, MAXLIBS, s.libi, s.libj);
  s.adj = chainlinks(m, n, s.adji, s.adjj);
  popgo();
  // The filling stone is asked about because it is unsafe; where reading
  // finds no capture after all there is nothing to prepare.
  if (acode == 0 || !has_point(ai, aj))
    return 0;

  for (int k = 0; k < s.adj; k++) {
    int ci, cj;
    if (attack(s.adji[k], s.adjj[k], &ci, &cj) != WIN || !has_point(ci, cj))
      continue;
    if (liberty_of_string(ci, cj, s.adji[k], s.adjj[k])) {
      *i = ci;
      *j = cj;
      return 1;
    }
    fallback_i = ci;
    fallback_j = cj;
  }

  int bi, bj;
  int result = 0;
  if (safe_liberty(m, n, color, s, &bi, &bj))
    result = backfill_from(m, n, color, bi, bj, ai, aj, i, j);
  if (result == 0 && fallback_i != -1) {
    *i = fallback_i;
    *j = fallback_j;
    result = 1;
  }
  return result;
}

int filllib_confirm_safety(int m, int n, int color, int *di, int *dj)
{
  ASSERT1(stackp == 0, m, n);
  *di = -1;
  *dj = -1;
  int si = -1, sj = -1;
  FOR_EACH_NEIGHBOR(m, n, ai, aj)
    if (si == -1 && p[ai][aj] == color) {
      si = ai;
      sj = aj;
    }
  if (si == -1) {
    // No own stone next to the point: protect the stones next to an
    // opponent string that the move captures for good.
    FOR_EACH_NEIGHBOR(m, n, ai, aj) {
      if (si != -1 || p[ai][aj] != OTHER_COLOR(color)
          || play_attack_defend_n(color, 0, {{m, n}}, ai, aj))
        continue;
      int adji[MAXCHAIN], adjj[MAXCHAIN];
      if (chainlinks(ai, aj, adji, adjj) == 0)
        return 0;
      si = adji[0];
      sj = adjj[0];
    }
    if (si == -1)
      return 0;
  }
  verbose_guard guard;
  if (verbose > 0)
    verbose--;
  if (!owl_does_defend(m, n, si, sj))
    return 0;
  return confirm_safety(m, n, color, 0, di, dj);
}
