// Capturing races between weak neighbouring dragons, once the owl statuses
// are known: the owl settles the race when its answers suffice; otherwise
// the liberties of both sides are counted, the winner decided by the
// liberties and the eyes, the statuses rewritten and, for a race still
// open, the moves that decide it posted for the side analysed.
#define QV_ASSERT_UNIT "semeai.c"

#include "analysis.h"
#include "move_reasons.h"
#include "owl.h"

namespace {

// The owl stores (-1, -1) where it has no move, so this test comes before a stored point is handed
// on to the owl or posted.
bool has_move(int i, int j)
{
  return i != -1 && j != -1;
}

// Two missing points, both (-1, -1), also compare equal. When the points differ one of them may
// still be missing, so resolve_by_owl follows this test with has_move.
bool same_point(int ai, int aj, int bi, int bj)
{
  return ai == bi && aj == bj;
}

// (oi, oj) must be the dragon's origin, since it is compared with the stored origins: any other
// stone of the dragon would match nothing. Empty points are ruled out first because they carry
// dragon entries of their own, for the caves.
bool in_dragon(int i, int j, int oi, int oj)
{
  return p[i][j] != EMPTY && dragon[i][j].origini == oi && dragon[i][j].originj == oj;
}

// Every point of the dragon with origin (oi, oj) takes owl and matcher
// status CRITICAL.
void make_owl_critical(int oi, int oj)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (in_dragon(i, j, oi, oj)) {
        dragon[i][j].owl_status = CRITICAL;
        dragon[i][j].matcher_status = CRITICAL;
      }
  DEBUG(DEBUG_SEMEAI, "changed owl_status and matcher_status of %m to CRITICAL\n", oi, oj);
}

// With left_to_owl or resolved, analyze_semeai stops before it marks or counts anything; only open
// goes on to the liberty count.
enum class owl_verdict { open, left_to_owl, resolved };

// The four owl tests of a race between a (me) and b (them), in order.
owl_verdict resolve_by_owl(int ai, int aj, int bi, int bj)
{
  // These are references, so a status rewritten by make_owl_critical shows through them at once.
  // The tests after such a rewrite are skipped because resolved is set along with it.
  const dragon_data &a = dragon[ai][aj];
  const dragon_data &b = dragon[bi][bj];
  bool resolved = false;

  // First test: does the opponent's killing move against a also rescue b? If it does, a DEAD b is
  // raised to CRITICAL, since a move that saves it has been found. When one point already serves
  // both purposes in the owl's own records, nothing is changed here.
  if (a.owl_status == CRITICAL && (b.owl_status == CRITICAL || b.owl_status == DEAD)) {
    if (same_point(b.owl_defendi, b.owl_defendj, a.owl_attacki, a.owl_attackj))
      return owl_verdict::left_to_owl;
    if (has_move(a.owl_attacki, a.owl_attackj)
        && owl_does_defend(a.owl_attacki, a.owl_attackj, bi, bj)) {
      if (b.owl_status == DEAD)
        make_owl_critical(bi, bj);
      resolved = true;
    }
  }
  // Second test, the mirror of the first: the move that saves a is tried as an attack on b. If it
  // works, it is posted as an attack on b as well.
  if (!resolved && a.owl_status == CRITICAL && b.owl_status == CRITICAL) {
    if (same_point(b.owl_attacki, b.owl_attackj, a.owl_defendi, a.owl_defendj))
      return owl_verdict::left_to_owl;
    if (has_move(a.owl_defendi, a.owl_defendj)
        && owl_does_attack(a.owl_defendi, a.owl_defendj, bi, bj)) {
      add_owl_attack_move(a.owl_defendi, a.owl_defendj, bi, bj);
      DEBUG(DEBUG_SEMEAI, "added owl attack of %m at %m\n", bi, bj, a.owl_defendi, a.owl_defendj);
      resolved = true;
    }
  }
  // Third test: the move that kills b is tried as a defense of a. This is the one test that admits
  // a DEAD a, which becomes CRITICAL when the move rescues it.
  if (!resolved && (a.owl_status == CRITICAL || a.owl_status == DEAD)
      && b.owl_status == CRITICAL) {
    if (same_point(b.owl_attacki, b.owl_attackj, a.owl_defendi, a.owl_defendj))
      return owl_verdict::left_to_owl;
    if (has_move(b.owl_attacki, b.owl_attackj)
        && owl_does_defend(b.owl_attacki, b.owl_attackj, ai, aj)) {
      add_owl_defense_move(b.owl_attacki, b.owl_attackj, ai, aj);
      DEBUG(DEBUG_SEMEAI, "added owl defense of %m at %m\n", ai, aj, b.owl_attacki, b.owl_attackj);
      if (a.owl_status == DEAD)
        make_owl_critical(ai, aj);
      resolved = true;
    }
  }
  // Last test: the opponent's move that saves b is tried as an attack on a. Success settles the
  // race without posting a move or changing a status.
  if (!resolved && a.owl_status == CRITICAL && b.owl_status == CRITICAL) {
    if (same_point(b.owl_defendi, b.owl_defendj, a.owl_attacki, a.owl_attackj))
      return owl_verdict::left_to_owl;
    if (has_move(b.owl_defendi, b.owl_defendj)
        && owl_does_attack(b.owl_defendi, b.owl_defendj, ai, aj))
      resolved = true;
  }
  return resolved ? owl_verdict::resolved : owl_verdict::open;
}

// A string of either dragon that can be captured outright, touches a
// string of either dragon, and whose capture would make a living group.
bool tactical_situation(int ai, int aj, int bi, int bj)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      // Looking only at origins examines each string once, and only a code of exactly WIN counts,
      // so strings whose capture is less than certain do not stop the race analysis.
      if (!is_worm_origin(i, j, i, j) || worm[i][j].attack_code != WIN)
        continue;
      if (!in_dragon(i, j, ai, aj) && !in_dragon(i, j, bi, bj))
        continue;
      int adji[MAXCHAIN], adjj[MAXCHAIN];
      int adj = chainlinks(i, j, adji, adjj);
      bool touches = false;
      for (int k = 0; k < adj && !touches; k++)
        touches = in_dragon(adji[k], adjj[k], ai, aj) || in_dragon(adji[k], adjj[k], bi, bj);
      if (touches && owl_substantial(i, j))
        return true;
    }
  return false;
}

// Called only once the owl and the tactical test have both left the race open, so the flag marks
// dragons whose race is decided by counting.
void mark_in_semeai(int ai, int aj, int bi, int bj)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (in_dragon(i, j, ai, aj) || in_dragon(i, j, bi, bj))
        dragon[i][j].semeai = 1;
}

// Shared liberties are included in both mine and yours, and shared counts them once more. The
// decide functions rely on this: P - S is the number of my outside liberties.
struct race_count {
  int mine = 1;    // P: my liberties, less a connecting move per extra string
  int yours = 1;   // Q: the same for them
  int shared = 0;  // S: liberties of both
};

// Both totals start at 1 and lose 1 per string, so the first string is free. Two strings with five
// liberties between them give 1 - 2 + 5 = 4. A total can reach zero or below when several strings
// share few liberties: three strings on one liberty give -1.
race_count count_liberties(int ai, int aj, int bi, int bj)
{
  race_count c;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (is_worm_origin(i, j, i, j) && in_dragon(i, j, ai, aj))
        c.mine--;
      if (is_worm_origin(i, j, i, j) && in_dragon(i, j, bi, bj))
        c.yours--;
      if (liberty_of_dragon(i, j, bi, bj)) {
        c.yours++;
        if (liberty_of_dragon(i, j, ai, aj)) {
          c.shared++;
          c.mine++;
        }
      }
      else if (liberty_of_dragon(i, j, ai, aj))
        c.mine++;
    }
  // An owl attack away from the origin's string needs one more move.
  const dragon_data &a = dragon[ai][aj];
  const dragon_data &b = dragon[bi][bj];
  // The extra move is also granted when the owl has no attack point, because (-1, -1) fails
  // ON_BOARD. That check must stay in front, so that liberty_of_string is not asked about a point
  // off the board.
  if (a.owl_status == CRITICAL && !(ON_BOARD(a.owl_attacki, a.owl_attackj)
                                    && liberty_of_string(a.owl_attacki, a.owl_attackj, ai, aj)))
    c.mine++;
  if (b.owl_status == CRITICAL && !(ON_BOARD(b.owl_attacki, b.owl_attackj)
                                    && liberty_of_string(b.owl_attacki, b.owl_attackj, bi, bj)))
    c.yours++;
  return c;
}

// A verdict left at UNKNOWN has no effect: apply_status returns without writing and no moves are
// posted for it.
struct race_verdict {
  int mine = UNKNOWN;
  int yours = UNKNOWN;
  int margin = 0;
};

race_verdict verdict(int mine, int yours, int margin)
{
  return {mine, yours, margin};
}

race_verdict decide_without_eyes(int P, int Q, int S)
{
  // Without shared liberties it is a plain comparison: 5 against 3 wins with margin 2, and equal
  // counts leave both sides CRITICAL.
  if (S == 0) {
    if (P > Q)
      return verdict(ALIVE, DEAD, P - Q);
    if (P == Q)
      return verdict(CRITICAL, CRITICAL, 0);
    return verdict(DEAD, ALIVE, Q - P);
  }
  if (P == S + Q - 1)
    return P == 0 ? verdict(CRITICAL, CRITICAL, 0) : verdict(ALIVE, CRITICAL, 0);
  // Seki, where neither side has the liberties to fill the shared ones: P = Q = 3 with S = 2 gives
  // 3 < 4 both ways. No side is CRITICAL, so no moves are posted.
  if (P < S + Q - 1 && Q < S + P - 1)
    return verdict(ALIVE, ALIVE, 1000);
  if (Q == P + S - 1)
    return Q == 0 ? verdict(CRITICAL, CRITICAL, 0) : verdict(CRITICAL, ALIVE, 0);
  if (Q > P + S)
    return verdict(DEAD, ALIVE, Q - P - S);
  return {};
}

race_verdict decide_with_both_eyes(int P, int Q, int S)
{
  // As P includes the shared liberties, P > Q + S says that my outside liberties alone outnumber
  // all of theirs. P = 6, Q = 3, S = 2 wins with margin 1.
  if (P > Q + S)
    return verdict(ALIVE, DEAD, P - Q - S);
  if (Q > P + S)
    return verdict(DEAD, ALIVE, Q - P - S);
  if (S == 0 && P == Q)
    return verdict(CRITICAL, CRITICAL, 0);
  // The equalities below are kept to S > 0 because with S == 0 they would both reduce to P == Q,
  // which has already been answered as CRITICAL for both.
  if (S > 0) {
    if (P == Q + S)
      return verdict(ALIVE, CRITICAL, 0);
    if (P < Q + S && Q < P + S)
      return verdict(ALIVE, ALIVE, 1000);
    if (Q == P + S)
      return verdict(CRITICAL, ALIVE, 0);
  }
  return {};
}

race_verdict decide_with_my_eye(int P, int Q, int S)
{
  if (P > S + Q)
    return verdict(ALIVE, DEAD, P - S - Q);
  if (P + S == Q)
    return verdict(CRITICAL, CRITICAL, 0);
  if (P + S < Q)
    return verdict(DEAD, ALIVE, Q - P - S);
  return {};
}

race_verdict decide_with_your_eye(int P, int Q, int S)
{
  if (Q + S > P)
    return verdict(DEAD, ALIVE, Q + S - P);
  if (Q + S == P)
    return verdict(CRITICAL, CRITICAL, 0);
  return {};
}

race_verdict decide_race(const race_count &c, bool my_genus, bool your_genus)
{
  race_verdict v;
  semeai_verdict(c.mine, c.yours, c.shared, my_genus, your_genus, &v.mine, &v.yours, &v.margin);
  return v;
}

// The race's verdict on the dragon with origin (oi, oj).
void apply_status(int oi, int oj, int status)
{
  int safety;
  if (status == ALIVE) {
    DEBUG(DEBUG_SEMEAI, "Changing matcher_status of %m to ALIVE.\n", oi, oj);
    safety = ALIVE_IN_SEKI;
  }
  else if (status == CRITICAL) {
    DEBUG(DEBUG_SEMEAI, "Changing matcher_status of %m to CRITICAL.\n", oi, oj);
    safety = CRITICAL;
  }
  else if (status == DEAD) {
    DEBUG(DEBUG_SEMEAI, "Changing matcher_status of %m to DEAD.\n", oi, oj);
    safety = DEAD;
  }
  else
    return;
  // Safety is kept once per dragon in dragon2, the matcher status on every stone, so both have to
  // be written. The owl status stays as the owl left it.
  dragon2[dragon[oi][oj].id].safety = safety;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (in_dragon(i, j, oi, oj))
        dragon[i][j].matcher_status = status;
}

// The moves of a race still open: the owl's points when it has them, the
// half eyes when liberties are shared, else their outside liberties.
void post_race_moves(int ai, int aj, int bi, int bj, const race_count &c, const race_verdict &v)
{
  const dragon_data &a = dragon[ai][aj];
  const dragon_data &b = dragon[bi][bj];
  auto post = [&](int ti, int tj) {
    add_appropriate_semeai_moves(ti, tj, ai, aj, bi, bj, v.mine, v.yours, v.margin);
  };
  // The order is a priority: the first owl point found is posted alone, and later sources are not
  // consulted.
  if (a.owl_status == CRITICAL && has_move(a.owl_defendi, a.owl_defendj)) {
    post(a.owl_defendi, a.owl_defendj);
    return;
  }
  if (b.owl_status == CRITICAL && has_move(b.owl_attacki, b.owl_attackj)) {
    post(b.owl_attacki, b.owl_attackj);
    return;
  }
  // With two or more shared liberties only half eyes are posted. If neither dragon has one, the
  // race gets no move at all, since the return skips the search for liberties.
  if (c.shared > 1) {
    if (a.heyes > 0 && has_move(a.heyei, a.heyej))
      post(a.heyei, a.heyej);
    if (b.heyes > 0 && has_move(b.heyei, b.heyej))
      post(b.heyei, b.heyej);
    return;
  }
  bool found = false;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (liberty_of_dragon(i, j, bi, bj) && !liberty_of_dragon(i, j, ai, aj)
          && safe_move(i, j, a.color)) {
        post(i, j);
        found = true;
      }
  if (found)
    return;
  // Reached when no outside liberty of theirs is safe to play. What can still pass is a shared
  // liberty, and at this point there is at most one.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (liberty_of_dragon(i, j, bi, bj) && safe_move(i, j, a.color))
        post(i, j);
}

}  // namespace

void semeai_verdict(int mine, int yours, int shared, bool my_genus, bool your_genus,
                    int *my_status, int *your_status, int *margin)
{
  race_verdict v;
  if (!my_genus && !your_genus)
    v = decide_without_eyes(mine, yours, shared);
  else if (my_genus && your_genus)
    v = decide_with_both_eyes(mine, yours, shared);
  else if (my_genus)
    v = decide_with_my_eye(mine, yours, shared);
  else
    v = decide_with_your_eye(mine, yours, shared);
  *my_status = v.mine;
  *your_status = v.yours;
  *margin = v.margin;
}

// (m, n) must be a dragon origin, as in_dragon requires. A missing point, a point off the board or
// an occupied one gives 0, so callers can scan the whole board without checks of their own.
int liberty_of_dragon(int i, int j, int m, int n)
{
  if (i == -1 || !ON_BOARD(i, j) || p[i][j] != EMPTY)
    return 0;
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (in_dragon(ai, aj, m, n))
      return 1;
  return 0;
}

void add_appropriate_semeai_moves(int ti, int tj, int ai, int aj, int bi, int bj, int my_status,
                                  int your_status, int margin_of_safety)
{
  // The two dragons are judged separately, so one point can be posted for both. With me ALIVE,
  // them CRITICAL and margin 0, only (bi, bj) gets a move.
  if (my_status == CRITICAL)
    add_semeai_move(ti, tj, ai, aj);
  else if (margin_of_safety == 1)
    add_semeai_threat(ti, tj, ai, aj);
  if (your_status == CRITICAL)
    add_semeai_move(ti, tj, bi, bj);
  else if (margin_of_safety == 1)
    add_semeai_threat(ti, tj, bi, bj);
}

void analyze_semeai(int ai, int aj, int bi, int bj)
{
  DEBUG(DEBUG_SEMEAI, "semeai_analyzer: %m (me) vs %m (them)\n", ai, aj, bi, bj);
  owl_verdict owl = resolve_by_owl(ai, aj, bi, bj);
  if (owl == owl_verdict::left_to_owl)
    return;
  if (owl == owl_verdict::resolved) {
    DEBUG(DEBUG_SEMEAI, "...owl code sufficient to resolve semeai, exiting\n");
    return;
  }
  if (tactical_situation(ai, aj, bi, bj)) {
    DEBUG(DEBUG_SEMEAI, "...tactical situation detected, exiting\n");
    return;
  }
  mark_in_semeai(ai, aj, bi, bj);

  race_count c = count_liberties(ai, aj, bi, bj);
  race_verdict v = decide_race(c, dragon[ai][aj].genus > 0, dragon[bi][bj].genus > 0);
  // My dragon keeps its matcher status and safety while the owl calls it CRITICAL, whatever the
  // count says; the opponent's dragon has no such exception. The verdict on mine still decides
  // below whether moves are posted.
  if (dragon[ai][aj].owl_status != CRITICAL)
    apply_status(ai, aj, v.mine);
  apply_status(bi, bj, v.yours);
  if (v.mine == CRITICAL || v.yours == CRITICAL)
    post_race_moves(ai, aj, bi, bj, c, v);
}

// Needs the dragon2 records with their neighbours filled in: a dragon with an empty adjacent list
// enters no race. Only dragons of color take the role of a, so a pair is not analysed again from
// the other side.
void semeai(int color)
{
  if (color == EMPTY)
    return;
  TRACE("Semeai Player is THINKING for %s!\n", color_to_string(color));
  for (int k = 0; k < number_of_dragons; k++) {
    int ai = dragon2[k].origini;
    int aj = dragon2[k].originj;
    const dragon_data &a = dragon[ai][aj];
    // Tested once, before the neighbours are visited: a verdict that changes this dragon's matcher
    // status does not end its remaining races. The neighbour's status is read afresh for each
    // pair, so results of earlier races count there.
    if (a.color != color || (a.matcher_status != DEAD && a.matcher_status != CRITICAL))
      continue;
    for (int n = 0; n < dragon2[k].neighbors; n++) {
      const dragon_data2 &nb = dragon2[dragon2[k].adjacent[n]];
      int bi = nb.origini;
      int bj = nb.originj;
      const dragon_data &b = dragon[bi][bj];
      if (b.color != OTHER_COLOR(color)
          || (b.matcher_status != DEAD && b.matcher_status != CRITICAL))
        continue;
      if (worm[ai][aj].inessential || worm[bi][bj].inessential
          || dragon2[k].safety == INESSENTIAL || nb.safety == INESSENTIAL)
        continue;
      analyze_semeai(ai, aj, bi, bj);
    }
  }
}
