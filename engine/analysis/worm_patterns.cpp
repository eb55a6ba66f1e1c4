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
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT) && !pattern->autohelper(pattern, ll, *ti, *tj, color, 0))
    return false;
  if (pattern->helper && !pattern->helper(pattern, ll, *ti, *tj, color)) {
    TRACE("%s pattern %s+%d rejected by helper at %m\n", kind, pattern->name, ll, *ti, *tj);
    return false;
  }
  return true;
}

// Calls body(ai, aj) with the origin of the string at every element of
// the match whose kind is `att`, in the pattern's order.
template <typename Body>
void for_each_matched_string(int m, int n, const struct pattern *pattern, int ll, int att,
                             Body body)
{
  for (int k = 0; k < pattern->patlen; k++) {
    if (pattern->patn[k].att != att)
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    body(worm[x][y].origini, worm[x][y].originj);
  }
}

void attack_callback(int m, int n, int color, struct pattern *pattern, int ll, void *)
{
  int ti, tj;
  if (!accept_match(m, n, color, pattern, ll, &ti, &tj, "Attack"))
    return;

  for_each_matched_string(m, n, pattern, ll, ATT_OPPONENT, [&](int ai, int aj) {
    if (countlib(ai, aj) > 4 || attack_move_known(ti, tj, ai, aj))
      return;
    if (!trymove(ti, tj, color, "attack_callback", ai, aj, EMPTY, -1, -1))
      return;
    int dcode;
    if (p[ai][aj] == EMPTY)
      dcode = 0;
    else if (!attack(ai, aj, NULL, NULL))
      dcode = WIN;
    else
      dcode = find_defense(ai, aj, NULL, NULL);
    popgo();
    if (dcode == WIN)
      return;

    // The attack is recorded unless a better one is known (code 0).
    worm_data &w = worm[ai][aj];
    int code = 0;
    if (dcode == 0) {
      TRACE("Attack pattern %s+%d found attack on %m at %m\n", pattern->name, ll, ai, aj, ti,
            tj);
      code = WIN;
    }
    else if (dcode == KO_A || dcode == KO_B) {
      TRACE("Attack pattern %s+%d found attack on %m at %m with ko (acode=%d)\n",
            pattern->name, ll, ai, aj, ti, tj, dcode);
      bool replace = (dcode == KO_A) ? w.attack_code < KO_A : w.attack_code != WIN;
      if (replace)
        code = (dcode == KO_A) ? KO_B : KO_A;
    }
    if (code)
      w.set_attack(code, ti, tj);
    propagate_worm(ai, aj);
    add_attack_move(ti, tj, ai, aj);
  });

  if (pattern->autohelper_flag & AUTOHELPER_ACTION)
    pattern->autohelper(pattern, ll, ti, tj, color, 1);
}

void defense_callback(int m, int n, int color, struct pattern *pattern, int ll, void *)
{
  int ti, tj;
  if (!accept_match(m, n, color, pattern, ll, &ti, &tj, "Defense"))
    return;

  for_each_matched_string(m, n, pattern, ll, ATT_OWN, [&](int ai, int aj) {
    if (worm[ai][aj].attack_code == 0 || defense_move_known(ti, tj, ai, aj))
      return;
    if (!trymove(ti, tj, color, "defense_callback", ai, aj, EMPTY, -1, -1))
      return;
    int acode = attack(ai, aj, NULL, NULL);
    popgo();
    if (acode == WIN)
      return;

    // The defence is recorded unless a better one is known (code 0).
    worm_data &w = worm[ai][aj];
    int code = 0;
    if (acode == 0) {
      TRACE("Defense pattern %s+%d found defense of %m at %m\n", pattern->name, ll, ai, aj, ti,
            tj);
      code = WIN;
    }
    else if (acode == KO_A || acode == KO_B) {
      TRACE("Defense pattern %s+%d found defense of %m at %m with ko (acode=%d)\n",
            pattern->name, ll, ai, aj, ti, tj, acode);
      if (w.defend_code != WIN)
        code = (acode == KO_A) ? KO_B : KO_A;
    }
    if (code)
      w.set_defense(code, ti, tj);
    propagate_worm(ai, aj);
    add_defense_move(ti, tj, ai, aj);
  });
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
