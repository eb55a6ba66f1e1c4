// Interim stand-ins for the analyses that the move generator calls but
// that are not built yet: the owl (no dragon is read; queries answered by
// tactical reading; substance by filling liberties), the semeai of
// dragons, combination attacks, the pattern move sources, liberty filling
// and the aftermath.  Each block says what replaces it; when that unit
// lands, its block here goes away.
#include <cstdlib>
#include <cstring>

#include "eye_spaces.h"
#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"

// ---------------------------------------------------------------------------
// Owl queries, answered by tactical reading until the owl reader is built.
// ---------------------------------------------------------------------------

void owl_reasons(int color)
{
  (void)color;
}

// The dragon pipeline's owl reading: no dragon is read, so every dragon
// keeps the fields of a dragon the owl does not examine.
void owl_examine_dragon(int m, int n)
{
  (void)m;
  (void)n;
}

void purge_persistent_owl_cache()
{
}

// The substance of a string: large strings, and strings next to an
// opponent dragon that lives already, are substantial; otherwise the
// opponent fills the string's liberties, and where it can fill them all
// (the string is captured) the capturing stones are taken to live, which
// the owl would read.
int owl_substantial(int i, int j)
{
  ASSERT1(stackp == 0, i, j);
  int libi[11], libj[11];
  int libs = findlib(i, j, 11, libi, libj);
  if (countstones(i, j) >= 7 || libs >= 11)
    return 1;
  int other = OTHER_COLOR(p[i][j]);
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks(i, j, adji, adjj);
  for (int k = 0; k < adj; k++)
    if (dragon[adji[k]][adjj[k]].matcher_status == ALIVE)
      return 1;
  // A liberty refused now may be played after the others.
  bool filled[11] = {};
  int played = 0;
  bool progress = true;
  while (progress && p[i][j] != EMPTY) {
    progress = false;
    for (int k = 0; k < libs && p[i][j] != EMPTY; k++)
      if (!filled[k] && trymove(libi[k], libj[k], other, "owl_substantial", i, j, EMPTY, -1, -1)) {
        filled[k] = true;
        played++;
        progress = true;
      }
  }
  int result = p[i][j] == EMPTY;
  while (played-- > 0)
    popgo();
  return result;
}

// No owl reading runs yet: the stones lively in it are those lively on the
// game position.
int owl_lively(int i, int j)
{
  const worm_data &w = worm[i][j];
  return p[i][j] != EMPTY && !w.inessential && (w.attack_code == 0 || w.defend_code != 0);
}

int owl_does_defend(int ti, int tj, int m, int n)
{
  int result = 0;
  if (trymove(ti, tj, p[m][n], "owl_does_defend", m, n, EMPTY, -1, -1)) {
    if (p[m][n] != EMPTY && attack(m, n, NULL, NULL) == 0)
      result = WIN;
    popgo();
  }
  return result;
}

int owl_confirm_safety(int ti, int tj, int m, int n, int *di, int *dj)
{
  int result = 0;
  int ai = -1, aj = -1;
  if (trymove(ti, tj, p[m][n], "owl_confirm_safety", m, n, EMPTY, -1, -1)) {
    if (p[m][n] != EMPTY && attack(m, n, &ai, &aj) == 0)
      result = WIN;
    popgo();
  }
  if (!result && di) {
    *di = ai;
    *dj = aj;
  }
  return result;
}

int owl_does_attack(int ti, int tj, int m, int n)
{
  int result = 0;
  if (trymove(ti, tj, OTHER_COLOR(p[m][n]), "owl_does_attack", m, n, EMPTY, -1, -1)) {
    if (p[m][n] == EMPTY || find_defense(m, n, NULL, NULL) == 0)
      result = WIN;
    popgo();
  }
  return result;
}

int owl_connection_defends(int ti, int tj, int ai, int aj, int bi, int bj)
{
  (void)bi;
  (void)bj;
  int result = 0;
  if (trymove(ti, tj, p[ai][aj], "owl_connection_defends", ai, aj, EMPTY, -1, -1)) {
    if (attack(ti, tj, NULL, NULL) == 0)
      result = WIN;
    popgo();
  }
  return result;
}

// ---------------------------------------------------------------------------
// Semeai of dragons: none is analysed until the semeai analysis is built
// (without owl statuses no dragon would qualify for it anyway).
// ---------------------------------------------------------------------------

void semeai(int color)
{
  (void)color;
}

// ---------------------------------------------------------------------------
// Combination attacks: none are found until the combination reader is
// built.
// ---------------------------------------------------------------------------

int atari_atari(int color, int *i, int *j, int save_verbose)
{
  (void)color;
  (void)save_verbose;
  if (i) {
    *i = -1;
    *j = -1;
  }
  return 0;
}

int atari_atari_confirm_safety(int color, int ti, int tj, int *i, int *j, int minsize)
{
  (void)color;
  (void)ti;
  (void)tj;
  (void)minsize;
  if (i) {
    *i = -1;
    *j = -1;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Pattern move sources: until the move-pattern databases are built, every
// legal point not already the mover's territory may expand territory; the
// valuation measures by how much.
// ---------------------------------------------------------------------------

void fuseki(int color)
{
  (void)color;
}

void shapes(int color)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == EMPTY && influence_territory_color(i, j) != color && is_legal(i, j, color))
        add_expand_territory_move(i, j);
}

void endgame_shapes(int color)
{
  (void)color;
}

// ---------------------------------------------------------------------------
// Liberty filling: until the real one is built, capture what can be
// captured safely, else fill a point between both colours that is safe.
// ---------------------------------------------------------------------------

namespace {

bool safe_filling(int i, int j, int color)
{
  return safe_move(i, j, color) == WIN && confirm_safety(i, j, color, 0, NULL, NULL);
}

bool find_capture(int *i, int *j, int color)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != OTHER_COLOR(color) || !is_worm_origin(m, n, m, n))
        continue;
      int ai = worm[m][n].attacki;
      int aj = worm[m][n].attackj;
      if (worm[m][n].attack_code != WIN || !has_point(ai, aj) || !is_legal(ai, aj, color))
        continue;
      if (safe_filling(ai, aj, color)) {
        *i = ai;
        *j = aj;
        return true;
      }
    }
  return false;
}

bool touches_color(int i, int j, int color)
{
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == color)
      return true;
  return false;
}

}  // namespace

int fill_liberty(int *i, int *j, int color)
{
  if (find_capture(i, j, color))
    return 1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != EMPTY || !touches_color(m, n, color)
          || !touches_color(m, n, OTHER_COLOR(color)))
        continue;
      if (is_legal(m, n, color) && safe_filling(m, n, color)) {
        *i = m;
        *j = n;
        return 1;
      }
    }
  return 0;
}

int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones)
{
  (void)i;
  (void)j;
  (void)color;
  (void)under_control;
  (void)do_capture_dead_stones;
  return -1;
}
