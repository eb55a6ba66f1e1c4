// The pattern passes of the worm analysis: the tactical attack and defence
// databases propose moves that the tactical reader may have missed, and
// the callbacks verify each proposal by reading before they record it.
//
// The passes are compiled in when the pattern matcher and its databases
// are part of the build (patterns/patterns.h is present); without them
// both passes find nothing.
#include "analysis.h"
#include "move_reasons.h"

#if __has_include("patterns.h")
#include "patterns.h"

namespace {

// The move point of a match and the constraint and helper checks shared
// by both callbacks; false when the match is rejected.
bool accept_match(int m, int n, int color, struct pattern *pattern, int ll, int *ti, int *tj,
                  const char *kind)
{
  offset(pattern->movei, pattern->movej, m, n, ti, tj, ll);
  if ((pattern->autohelper_flag & 1) && !pattern->autohelper(pattern, ll, *ti, *tj, color, 0))
    return false;
  if (pattern->helper && !pattern->helper(pattern, ll, *ti, *tj, color)) {
    TRACE("%s pattern %s+%d rejected by helper at %m\n", kind, pattern->name, ll, *ti, *tj);
    return false;
  }
  return true;
}

void attack_callback(int m, int n, int color, struct pattern *pattern, int ll, void *)
{
  int ti, tj;
  if (!accept_match(m, n, color, pattern, ll, &ti, &tj, "Attack"))
    return;

  for (int k = 0; k < pattern->patlen; k++) {
    if (pattern->patn[k].att != ATT_OPPONENT)
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    int ai = worm[x][y].origini;
    int aj = worm[x][y].originj;
    if (countlib(ai, aj) > 4 || attack_move_known(ti, tj, ai, aj))
      continue;
    if (!trymove(ti, tj, color, "attack_callback", ai, aj, EMPTY, -1, -1))
      continue;
    int dcode;
    if (p[ai][aj] == EMPTY)
      dcode = 0;
    else if (!attack(ai, aj, NULL, NULL))
      dcode = WIN;
    else
      dcode = find_defense(ai, aj, NULL, NULL);
    popgo();

    worm_data &w = worm[ai][aj];
    if (dcode == 0) {
      TRACE("Attack pattern %s+%d found attack on %m at %m\n", pattern->name, ll, ai, aj, ti,
            tj);
      w.attack_code = WIN;
      w.attacki = ti;
      w.attackj = tj;
    }
    else if (dcode == KO_A || dcode == KO_B) {
      TRACE("Attack pattern %s+%d found attack on %m at %m with ko (acode=%d)\n",
            pattern->name, ll, ai, aj, ti, tj, dcode);
      int code = (dcode == KO_A) ? KO_B : KO_A;
      bool replace = (dcode == KO_A) ? w.attack_code < KO_A : w.attack_code != WIN;
      if (replace) {
        w.attack_code = code;
        w.attacki = ti;
        w.attackj = tj;
      }
    }
    if (dcode != WIN) {
      propagate_worm(ai, aj);
      add_attack_move(ti, tj, ai, aj);
    }
  }

  if (pattern->autohelper_flag & 2)
    pattern->autohelper(pattern, ll, ti, tj, color, 1);
}

void defense_callback(int m, int n, int color, struct pattern *pattern, int ll, void *)
{
  int ti, tj;
  if (!accept_match(m, n, color, pattern, ll, &ti, &tj, "Defense"))
    return;

  for (int k = 0; k < pattern->patlen; k++) {
    if (pattern->patn[k].att != ATT_OWN)
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    int ai = worm[x][y].origini;
    int aj = worm[x][y].originj;
    if (worm[ai][aj].attack_code == 0 || defense_move_known(ti, tj, ai, aj))
      continue;
    if (!trymove(ti, tj, color, "defense_callback", ai, aj, EMPTY, -1, -1))
      continue;
    int acode = attack(ai, aj, NULL, NULL);
    popgo();

    worm_data &w = worm[ai][aj];
    if (acode == 0) {
      TRACE("Defense pattern %s+%d found defense of %m at %m\n", pattern->name, ll, ai, aj, ti,
            tj);
      w.defend_code = WIN;
      w.defendi = ti;
      w.defendj = tj;
    }
    else if (acode == KO_A || acode == KO_B) {
      TRACE("Defense pattern %s+%d found defense of %m at %m with ko (acode=%d)\n",
            pattern->name, ll, ai, aj, ti, tj, acode);
      if (w.defend_code != WIN) {
        w.defend_code = (acode == KO_A) ? KO_B : KO_A;
        w.defendi = ti;
        w.defendj = tj;
      }
    }
    if (acode != WIN) {
      propagate_worm(ai, aj);
      add_defense_move(ti, tj, ai, aj);
    }
  }
}

}  // namespace

void find_attack_patterns()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (p[m][n] != EMPTY)
        matchpat(m, n, attack_callback, OTHER_COLOR(p[m][n]), &attpat_db, NULL, NULL);
}

void find_defense_patterns()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (p[m][n] != EMPTY)
        matchpat(m, n, defense_callback, p[m][n], &defpat_db, NULL, NULL);
}

#else

void find_attack_patterns()
{
}

void find_defense_patterns()
{
}

#endif
