// Move valuation: every point gets one number, its value in points of the
// game, built from its reasons: a territorial part, a strategical part and
// an influence part, then adjusted by followups, secondary value, shape,
// connectivity, threats and the bounds the patterns posted.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "eye_spaces.h"
#include "influence.h"
#include "move_reasons.h"

namespace {

// Safety of a dragon as a number in [0, 1], by safety code.
const float safety_values[10] = {
  0.0,   // DEAD
  0.9,   // ALIVE
  0.1,   // CRITICAL
  1.0,   // INESSENTIAL
  0.0,   // TACTICALLY_DEAD
  0.4,   // WEAK
  0.6,   // WEAKLY_ALIVE
  0.8,   // ALIVE_IN_SEKI
  1.0,   // STRONGLY_ALIVE
  1.0,   // INVINCIBLE
};

// Fraction of a dragon's worth that connecting or cutting it from another
// dragon changes, by [safety of the dragon][safety of the other].
const float impact_values[10][10] = {
  {0.0, 0.9, 0.0, 0.0, 0.0, 0.8, 0.85, 0.8, 0.95, 1.0},
  {0.0, 0.08, 0.05, 0.0, 0.0, 0.05, 0.07, 0.05, 0.09, 0.1},
  {0.0, 1.04, 0.85, 0.0, 0.0, 0.75, 0.9, 0.85, 1.08, 1.1},
  {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  {0.0, 0.9, 0.0, 0.0, 0.0, 0.8, 0.85, 0.8, 0.95, 1.0},
  {0.1, 0.6, 0.25, 0.0, 0.0, 0.2, 0.25, 0.25, 0.65, 0.65},
  {0.0, 0.4, 0.3, 0.0, 0.0, 0.15, 0.2, 0.2, 0.45, 0.45},
  {0.0, 0.2, 0.15, 0.0, 0.0, 0.1, 0.15, 0.2, 0.25, 0.3},
  {0.0, 0.02, 0.01, 0.0, 0.0, 0.01, 0.01, 0.01, 0.03, 0.03},
  {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

// The same, used when the mover leads comfortably.
const float cautious_impact_values[10][10] = {
  {0.3, 0.9, 0.0, 0.0, 0.0, 0.8, 0.85, 0.8, 0.95, 1.0},
  {0.0, 0.2, 0.05, 0.2, 0.0, 0.1, 0.15, 0.1, 0.2, 0.2},
  {0.0, 1.04, 0.85, 0.0, 0.0, 0.75, 0.9, 0.85, 1.08, 1.1},
  {0.1, 0.6, 0.0, 0.4, 0.0, 0.3, 0.5, 0.5, 0.6, 0.6},
  {0.2, 0.9, 0.0, 0.0, 0.0, 0.8, 0.85, 0.8, 0.95, 1.0},
  {0.1, 0.6, 0.25, 0.0, 0.0, 0.2, 0.25, 0.25, 0.65, 0.65},
  {0.0, 0.4, 0.3, 0.0, 0.0, 0.2, 0.2, 0.2, 0.45, 0.45},
  {0.0, 0.2, 0.15, 0.0, 0.0, 0.1, 0.15, 0.2, 0.25, 0.3},
  {0.0, 0.02, 0.01, 0.0, 0.0, 0.01, 0.01, 0.01, 0.03, 0.03},
  {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

// Per dragon index, the largest strategical effect of the move on it.
float dragon_value[MAX_DRAGONS];

// A contribution of 0.0 is traced only under DEBUG_MOVE_REASONS.
#define TRACE_ZERO(...) DEBUG(DEBUG_MOVE_REASONS, __VA_ARGS__)

// Yields a usable index for the ten-entry safety tables: a point without a dragon2 record, or a
// code outside 0 to 9, counts as ALIVE.
int safety_of(int i, int j)
{
  const dragon_data2 *d2 = dragon2_of(i, j);
  if (!d2)
    return ALIVE;
  int s = d2->safety;
  return (s >= 0 && s < 10) ? s : ALIVE;
}

// Reads matcher_status, which is a separate field from the safety code that safety_of returns, so
// the two tests are not interchangeable.
bool dragon_is_dead(int i, int j)
{
  return dragon[i][j].matcher_status == DEAD;
}

float worm_eff(int w)
{
  return worm[wormi[w]][wormj[w]].effective_size;
}

float dragon_eff(int d)
{
  return dragon[dragoni[d]][dragonj[d]].effective_size;
}

// The dragon index of the worm w's dragon.
int dragon_of_worm(int w)
{
  const dragon_data &d = dragon[wormi[w]][wormj[w]];
  return find_dragon(d.origini, d.originj);
}

// A dragon that consists of one worm: that worm's index, else -1.
int single_worm_of_dragon(int d)
{
  int di = dragoni[d];
  int dj = dragonj[d];
  // Equal stone counts mean that the worm at this point makes up the whole dragon. The EMPTY test
  // comes first, so an index whose point holds no stone also gives -1.
  if (p[di][dj] == EMPTY || dragon[di][dj].size != worm[di][dj].size)
    return -1;
  return find_worm(worm[di][dj].origini, worm[di][dj].originj);
}

// A positive score_estimate favours WHITE and a negative one BLACK. An estimate of exactly 0.0 is
// neither a lead here nor a deficit in mover_behind.
bool mover_leads(int color, float score_estimate)
{
  return (color == BLACK && score_estimate < 0.0) || (color == WHITE && score_estimate > 0.0);
}

// Not the negation of mover_leads: at 0.0 both are false, so a caller testing !mover_behind also
// accepts an even game.
bool mover_behind(int color, float score_estimate)
{
  return (color == BLACK && score_estimate > 0.0) || (color == WHITE && score_estimate < 0.0);
}

// The dragon recorded for the eye space of an eye index.
void eye_index_dragon(int e, int *di, int *dj)
{
  // Each colour has its own eye array, so the colour of the index picks which one to read. The
  // dragon can come back as -1, and callers must check di before using it as a coordinate.
  const eye_data &eye = eyecolor[e] == WHITE ? white_eye[eyei[e]][eyej[e]]
                                             : black_eye[eyei[e]][eyej[e]];
  *di = eye.dragoni;
  *dj = eye.dragonj;
}

// Whether an owl attack or defence (or semeai) reason on the dragon is
// present, and for a dragon of one worm a tactical reason on that worm.
bool covered_by_owl_or_tactics(int m, int n, int d)
{
  // The semeai valuation uses this to avoid paying twice for a dragon whose worth another reason
  // on the same move already counts.
  if (move_reason_known(m, n, OWL_ATTACK_MOVE, d) || move_reason_known(m, n, OWL_DEFENSE_MOVE, d))
    return true;
  int w = single_worm_of_dragon(d);
  return w >= 0 && (move_reason_known(m, n, ATTACK_MOVE, w)
                    || move_reason_known(m, n, DEFENSE_MOVE, w));
}

}  // namespace

// ---------------------------------------------------------------------------
// Helpers of the valuation
// ---------------------------------------------------------------------------

int compare_move_reasons(const void *p1, const void *p2)
{
  // A qsort callback over indices into move_reasons, not over the records themselves. Higher types
  // come first and, within one type, higher what values.
  const move_reason &a = move_reasons[*(const int *)p1];
  const move_reason &b = move_reasons[*(const int *)p2];
  if (a.type != b.type)
    return b.type - a.type;
  return b.what - a.what;
}

int is_antisuji_move(int m, int n)
{
  return move_reason_known(m, n, ANTISUJI_MOVE, 0);
}

void find_stones_saved_by_move(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  // Clears one byte per board point, which relies on the array being char and of full MAX_BOARD
  // size. Callers can therefore reuse the same buffer from point to point.
  std::memset(saved_stones, 0, MAX_BOARD * MAX_BOARD);
  FOR_EACH_REASON(m, n, r) {
    if (r.type != DEFENSE_MOVE && r.type != ATTACK_MOVE)
      continue;
    int wi = wormi[r.what];
    int wj = wormj[r.what];
    // Two cases are marked: a defence of the mover's own worm and an attack on an opposing worm.
    // The other combinations do not concern stones the mover gains or keeps and are passed over.
    bool own = worm[wi][wj].color == color;
    if ((r.type == DEFENSE_MOVE && own) || (r.type == ATTACK_MOVE && !own))
      if (p[wi][wj] != EMPTY)
        mark_string(wi, wj, saved_stones, 1);
  }
}

// Turns the safety code into a number that callers use as 1 - safety, the share of the dragon
// still to be gained. With ignore_dead_dragons set, dead and inessential dragons return 1.0, so
// that share becomes zero.
float dragon_safety(int ai, int aj, int ignore_dead_dragons)
{
  int s = safety_of(ai, aj);
  if (ignore_dead_dragons && (s == DEAD || s == INESSENTIAL || s == TACTICALLY_DEAD))
    return 1.0;
  // Weak dragons are graded by escape route and moyo instead of the table. The tests run in order
  // and the first match wins: e = 12, y = 3 fails the first and gives 0.2, while e = 3, y = 12
  // falls through to 0.4. Reordering them changes results.
  if (s == WEAK || s == WEAKLY_ALIVE) {
    int e = dragon[ai][aj].escape_route;
    const dragon_data2 *d2 = dragon2_of(ai, aj);
    int y = d2 ? d2->moyo : 0;
    if (e < 10 && y < 5)
      return 0.1;
    if (e < 15 && y < 5)
      return 0.2;
    if (e < 10 && y < 10)
      return 0.3;
    if (e < 5 && y < 15)
      return 0.4;
    if (e < 15 && y < 15)
      return 0.7;
    return 0.9;
  }
  return safety_values[s];
}

// The worth to dragon a of being joined to, or cut from, dragon b. It is not symmetric, since it
// scales with the size of a and reads the impact row of a, so value_connection calls it once each
// way.
float connection_value(int ai, int aj, int bi, int bj, int ti, int tj, float margin)
{
  int sa = safety_of(ai, aj);
  int sb = safety_of(bi, bj);
  const dragon_data &a = dragon[ai][aj];
  const dragon_data &b = dragon[bi][bj];
  int ga = a.heyes + 2 * a.genus;
  int gb = b.heyes + 2 * b.genus;

  // Eye strength is counted with a genus as two and a heye as one, and four is taken as enough to
  // live. Two dragons each below four but reaching it together make b count as ALIVE; a sum of
  // three also does if the move is on the recorded heye point of either. With both WEAK and 2 + 2,
  // the impact rises from 0.2 to 0.6.
  if (ga < 4 && gb < 4
      && (ga + gb >= 4
          || (ga + gb >= 3
              && ((ti == a.heyei && tj == a.heyej) || (ti == b.heyei && tj == b.heyej)))))
    sb = ALIVE;

  const dragon_data2 *b2 = dragon2_of(bi, bj);
  int moyo_b = b2 ? b2->moyo : 0;
  // A critical partner with no eye strength and no moyo offers nothing to connect to. This must
  // follow the promotion above, which has already changed sb to ALIVE for pairs that can live
  // together.
  if (sb == CRITICAL && gb == 0 && moyo_b == 0)
    return 0.0;

  // While scoring, a move that loses territory earns nothing for linking dragons that already
  // live, though two plainly ALIVE ones are not covered. It reads territorial_value, so
  // estimate_territorial_value must have run for this point first.
  if (doing_scoring && move[ti][tj].territorial_value < 0.0
      && ((sa == ALIVE && (sb == STRONGLY_ALIVE || sb == INVINCIBLE))
          || ((sa == STRONGLY_ALIVE || sa == INVINCIBLE)
              && (sb == ALIVE || sb == STRONGLY_ALIVE || sb == INVINCIBLE))))
    return 0.0;

  float impact;
  // Blends the two tables linearly for margins from 0 to 20. At margin 10 each counts half:
  // WEAKLY_ALIVE against WEAK gives 0.5 * 0.2 + 0.5 * 0.15 = 0.175. Above 20 only the cautious
  // table counts.
  if (doing_scoring || margin < 0.0)
    impact = impact_values[sa][sb];
  else if (margin <= 20.0)
    impact = 0.05 * margin * cautious_impact_values[sa][sb]
             + (1.0 - 0.05 * margin) * impact_values[sa][sb];
  else
    impact = cautious_impact_values[sa][sb];
  // The factor of two matches the other valuations, which pay twice the effective size for a
  // dragon won or lost. Impact 0.6 on a size of 10 gives 12 points.
  return 2.0 * impact * a.effective_size;
}

// Scores how much the move ties together: one per distinct own string touched, plus up to four for
// neighbours short of liberties. The result lies between 0 and 8, and adjust_positive_value uses
// it as an exponent.
int move_connects_strings(int m, int n, int color)
{
  if (p[m][n] != EMPTY)
    return 0;
  int si[4], sj[4];
  int strings = 0;
  FOR_EACH_NEIGHBOR(m, n, ai, aj) {
    if (p[ai][aj] == EMPTY)
      continue;
    // Strings are compared by origin, so a string touching the point on two sides counts once.
    // Four slots suffice because a point has at most four neighbours.
    int oi, oj;
    find_origin(ai, aj, &oi, &oj);
    bool listed = false;
    for (int k = 0; k < strings; k++)
      if (si[k] == oi && sj[k] == oj)
        listed = true;
    if (!listed) {
      si[strings] = oi;
      sj[strings] = oj;
      strings++;
    }
  }

  int own = 0;
  int fragile = 0;
  int move_libs = approxlib(m, n, color, MAXLIBS, NULL, NULL);
  for (int k = 0; k < strings; k++) {
    int libs = countlib(si[k], sj[k]);
    if (p[si[k]][sj[k]] == color) {
      own++;
      // An own string gains only if the move has at least as many liberties as the string. Below
      // five liberties it adds one, and at two or fewer it adds two.
      if (libs <= move_libs) {
        if (libs < 5)
          fragile++;
        if (libs <= 2)
          fragile++;
      }
    }
    else {
      // Opposing strings count by their own liberties alone: two liberties add one, a single
      // liberty adds two.
      if (libs < 3)
        fragile++;
      if (libs <= 1)
        fragile++;
    }
  }
  if (fragile > 4)
    fragile = 4;
  // Touching a single own string that is in no trouble is a plain extension and connects nothing,
  // so it scores zero.
  if (fragile == 0 && own == 1)
    own = 0;
  return own + fragile;
}

// ---------------------------------------------------------------------------
// Territorial value
// ---------------------------------------------------------------------------

namespace {

// Running totals over all territorial reasons of one move. tot_value is in full points, while
// secondary is later weighted by 0.05. The two flags only request the influence-based territory
// count, which is done once however many reasons set them.
struct territory_sums {
  float tot_value = 0.0;
  float secondary = 0.0;
  bool does_block = false;
  bool does_expand = false;
};

void value_attack(int m, int n, int color, int w, territory_sums &t)
{
  int wi = wormi[w];
  int wj = wormj[w];
  if (worm[wi][wj].color == color)
    return;
  // A worm that cannot be defended is already lost, so capturing it is worth only a secondary
  // amount. This comes before the move_safety test and so applies to unsafe moves as well.
  if (worm[wi][wj].defend_code == 0) {
    t.secondary += worm[wi][wj].size;
    TRACE("  %m: %f (secondary) - attack on %m (defenseless)\n", m, n,
          (double)worm[wi][wj].size, wi, wj);
    return;
  }
  if (!move[m][n].move_safety) {
    TRACE_ZERO("  %m: 0.0 - attack on %m (unsafe move)\n", m, n, wi, wj);
    return;
  }
  float v = 2.0 * worm_eff(w);
  if (dragon_is_dead(wi, wj)) {
    t.secondary += 0.2 * v;
    TRACE("  %m: %f (secondary) - attack on %m (dead)\n", m, n, 0.2 * v, wi, wj);
  }
  else if (move_reason_known(m, n, OWL_ATTACK_MOVE, dragon_of_worm(w)))
    TRACE_ZERO("  %m: 0.0 - attack on %m (owl attacked as well)\n", m, n, wi, wj);
  else {
    t.tot_value += v;
    TRACE("  %m: %f - attack on worm %m\n", m, n, v, wi, wj);
  }
}

void value_defense(int m, int n, int color, int w, territory_sums &t)
{
  int wi = wormi[w];
  int wj = wormj[w];
  if (worm[wi][wj].color != color)
    return;
  // The order of tests matters here: an unsound defence earns nothing at all, even the secondary
  // amount a dead worm would give. The owl test comes last because the owl reason pays for the
  // whole dragon, this worm included.
  if (!strategically_sound_defense(wi, wj, m, n)) {
    TRACE_ZERO("  %m: 0.0 - defense of %m (strategically unsound defense)\n", m, n, wi, wj);
    return;
  }
  float v = 2.0 * worm_eff(w);
  if (dragon_is_dead(wi, wj)) {
    t.secondary += 0.2 * v;
    TRACE("  %m: %f (secondary) - defense of %m (dead)\n", m, n, 0.2 * v, wi, wj);
  }
  else if (worm[wi][wj].inessential)
    TRACE_ZERO("  %m: 0.0 - defense of %m (inessential)\n", m, n, wi, wj);
  else if (move_reason_known(m, n, OWL_DEFENSE_MOVE, dragon_of_worm(w)))
    TRACE_ZERO("  %m: 0.0 - defense of %m (owl defended as well)\n", m, n, wi, wj);
  else {
    t.tot_value += v;
    TRACE("  %m: %f - defense of worm %m\n", m, n, v, wi, wj);
  }
}

// Whether the threatened worm's capture pays: its worth, plus the largest
// dead own neighbour it would free, must exceed the largest own neighbour
// the threatening move puts at risk.
void value_attack_threat(int m, int n, int color, int w)
{
  int wi = wormi[w];
  int wj = wormj[w];
  if (worm[wi][wj].color == color)
    return;
  if (dragon_is_dead(wi, wj)) {
    TRACE_ZERO("  %m: 0.0 - threatens to capture %m (dead)\n", m, n, wi, wj);
    return;
  }
  if (move_reason_known(m, n, OWL_ATTACK_MOVE, dragon_of_worm(w)))
    return;
  // Plays the move on the board to look at the neighbours after it. From here on there must be no
  // return before popgo, or the trial stone would stay on the board.
  if (!trymove(m, n, color, "estimate_territorial_value", wi, wj, EMPTY, -1, -1))
    return;
  int best_dead = 0;
  int worst_risk = 0;
  // If the trial move captured the worm, its string is gone and chainlinks has nothing to start
  // from, so both figures stay zero.
  if (p[wi][wj] != EMPTY) {
    int adji[MAXCHAIN];
    int adjj[MAXCHAIN];
    int adj = chainlinks(wi, wj, adji, adjj);
    for (int k = 0; k < adj; k++) {
      int ai = adji[k];
      int aj = adjj[k];
      // The stone just played may itself be a neighbour of the worm, and it is not one of the
      // stones whose rescue or risk is being weighed.
      if (same_string(ai, aj, m, n))
        continue;
      if (dragon_is_dead(ai, aj)) {
        int v = (int)(2.0 * dragon[ai][aj].effective_size);
        if (v > best_dead)
          best_dead = v;
      }
      if (attack(ai, aj, NULL, NULL)) {
        int v = (int)(2.0 * worm[ai][aj].effective_size);
        if (v > worst_risk)
          worst_risk = v;
      }
    }
  }
  popgo();
  float v = 2.0 * worm_eff(w);
  // The balance only decides whether the threat counts; the followup is always v. With v = 8 and a
  // risk of 10 nothing is added, but a dead neighbour worth 6 makes the balance 4 and adds 8.
  if ((int)v + best_dead - worst_risk > 0) {
    add_followup_value(m, n, v);
    TRACE("  %m: %f (followup) - threatens to capture %m\n", m, n, v, wi, wj);
  }
}

// The counterpart of value_attack_threat for own worms. It needs no trial move, and its gain goes
// to the followup rather than to the direct value.
void value_defense_threat(int m, int n, int color, int w)
{
  int wi = wormi[w];
  int wj = wormj[w];
  if (worm[wi][wj].color != color)
    return;
  if (dragon_is_dead(wi, wj)) {
    TRACE_ZERO("  %m: 0.0 - threatens to defend %m (dead)\n", m, n, wi, wj);
    return;
  }
  if (worm[wi][wj].inessential) {
    TRACE_ZERO("  %m: 0.0 - threatens to defend %m (inessential)\n", m, n, wi, wj);
    return;
  }
  if (move_reason_known(m, n, OWL_DEFENSE_MOVE, dragon_of_worm(w))) {
    TRACE_ZERO("  %m: 0.0 - threatens to defend %m (owl defended as well)\n", m, n, wi, wj);
    return;
  }
  float v = 2.0 * worm_eff(w);
  add_followup_value(m, n, v);
  TRACE("  %m: %f (followup) - threatens to defend %m\n", m, n, v, wi, wj);
}

void value_semeai(int m, int n, int type, int d, territory_sums &t)
{
  int di = dragoni[d];
  int dj = dragonj[d];
  // Owl or tactical reasons pay for the same stones in their own cases, so the semeai reason stays
  // silent beside them.
  if (covered_by_owl_or_tactics(m, n, d))
    return;
  float v = 2.0 * dragon_eff(d);
  if (type == SEMEAI_MOVE) {
    t.tot_value += v;
    TRACE("  %m: %f - semeai involving %m\n", m, n, v, di, dj);
  }
  else {
    add_followup_value(m, n, v);
    TRACE("  %m: %f (followup) - threatens to win semeai for %m\n", m, n, v, di, dj);
  }
}

// A vital eye point pays the full dragon only when reading confirms that it decides life or death.
// Otherwise it leaves a small secondary amount. For an effective size of 20 that is 40 points, or
// a secondary 5 (1 if g exceeds 5).
void value_vital_eye(int m, int n, int color, int e, territory_sums &t)
{
  int di, dj;
  eye_index_dragon(e, &di, &dj);
  // The dragon may be missing, and the -1 test must come before safety_of uses di as an array
  // index.
  if (di == -1 || safety_of(di, dj) == INESSENTIAL)
    return;
  int d = find_dragon(dragon[di][dj].origini, dragon[di][dj].originj);
  if (move_reason_known(m, n, OWL_DEFENSE_MOVE, d) || move_reason_known(m, n, OWL_ATTACK_MOVE, d)) {
    TRACE_ZERO("  %m: 0.0 - vital for %m: owl attack/defense as well\n", m, n, di, dj);
    return;
  }
  // Quiets the owl reading by one level. The saved value must be put back before the traces below,
  // and no return may be added in between.
  int saved_verbose = verbose;
  if (verbose > 0)
    verbose--;
  const dragon_data &dd = dragon[di][dj];
  int g = dd.heyes + 2 * dd.genus;
  bool decisive = false;
  // Owl reading is tried only for a critical dragon at three, one short of the four that
  // connection_value takes as enough to live. An own dragon is tested for defence, an opposing one
  // for attack.
  if (g == 3 && dd.owl_status == CRITICAL) {
    if (dd.color == color)
      decisive = owl_does_defend(m, n, di, dj) != 0;
    else
      decisive = owl_does_attack(m, n, di, dj) != 0;
  }
  verbose = saved_verbose;
  float eff = dd.effective_size;
  if (decisive) {
    t.tot_value += 2.0 * eff;
    TRACE("  %m: %f - vital for %m\n", m, n, 2.0 * eff, di, dj);
  }
  else if (g <= 5)
    t.secondary += 0.25 * eff;
  else
    t.secondary += eff / 20.0;
}

// A ko stone of a one-stone dragon is left to the ko analysis.
bool owl_reason_excluded(int m, int n, int d, const char *what)
{
  int di = dragoni[d];
  int dj = dragonj[d];
  if (safety_of(di, dj) == INESSENTIAL) {
    TRACE_ZERO("  %m: 0 - %s for inessential dragon %m\n", m, n, what, di, dj);
    return true;
  }
  // Here a dragon of size one is tested through its single worm, whose ko flag is set at the same
  // point.
  if (dragon[di][dj].size == 1 && worm[di][dj].ko) {
    TRACE_ZERO("  %m: 0 - %s for ko stone (workaround) %m\n", m, n, what, di, dj);
    return true;
  }
  return false;
}

void value_owl_prevent_threat(int m, int n, int color, int d, float score_estimate,
                              territory_sums &t)
{
  int di = dragoni[d];
  int dj = dragonj[d];
  float eff = dragon_eff(d);
  // During scoring neither direct payment applies, and preventing the threat counts only as a
  // reverse followup.
  if (!doing_scoring) {
    // Answering within the dragon that holds the last move is paid directly at 1.5 times its
    // effective size. The board test comes first because the last move may not be a point, and the
    // stone may also have left the board.
    if (ON_BOARD(last_moves_i[0], last_moves_j[0]) && p[last_moves_i[0]][last_moves_j[0]] != EMPTY
        && same_dragon(di, dj, last_moves_i[0], last_moves_j[0])) {
      t.tot_value += 1.5 * eff;
      TRACE("  %m: %f - attack last move played, although it seems dead\n", m, n, 1.5 * eff);
      return;
    }
    // A mover who is ahead spends part of the lead on certainty: half the lead, capped at 1.5
    // times the effective size. A lead of 10 with a size of 8 gives 5 points, since the cap is 12.
    if (mover_leads(color, score_estimate)) {
      float v = std::fabs(score_estimate) / 2.0;
      if (1.5 * eff < v)
        v = 1.5 * eff;
      t.tot_value += v;
      TRACE("  %m: %f - attack last move played, although it seems dead\n", m, n, v);
      return;
    }
  }
  add_reverse_followup_value(m, n, 2.0 * eff);
  if (dragon[di][dj].color == color)
    TRACE("  %m: %f (reverse followup) - prevent threat to attack %m\n", m, n, 2.0 * eff, di,
          dj);
  else
    TRACE("  %m: %f (reverse followup) - prevent threat to defend %m\n", m, n, 2.0 * eff, di,
          dj);
}

void value_owl_uncertain_defense(int m, int n, int color, int d, float score_estimate,
                                 territory_sums &t)
{
  if (owl_reason_excluded(m, n, d, "owl uncertain attack/defend"))
    return;
  int di = dragoni[d];
  int dj = dragonj[d];
  if (const dragon_data2 *rec = dragon2_of(di, dj)) {
    const dragon_data2 &d2 = *rec;
    for (int k = 0; k < d2.neighbors; k++) {
      const dragon_data2 &nb = dragon2[d2.adjacent[k]];
      // If any neighbouring dragon is critical, this reason adds no points and does not request
      // the territory count either.
      if (dragon[nb.origini][nb.originj].matcher_status == CRITICAL)
        return;
    }
  }
  float v = 0.0;
  // A mover who is behind gets no points for removing the uncertainty. Otherwise it is worth half
  // the lead, at most twice the effective size, and an even score gives zero. does_block is set in
  // all these cases, so the territory count can still add value.
  if (!mover_behind(color, score_estimate)) {
    v = std::fabs(score_estimate) / 2.0;
    if (2.0 * dragon_eff(d) < v)
      v = 2.0 * dragon_eff(d);
  }
  t.tot_value += v;
  t.does_block = true;
  TRACE("  %m: %f - owl uncertain attack/defend for %m\n", m, n, v, di, dj);
}

// Sends each reason to its valuation. Some cases only set a flag in t, some write followups
// straight to the move, and types not listed add no territorial value.
void value_territorial_reason(int m, int n, int color, const move_reason &r, float score_estimate,
                              territory_sums &t)
{
  switch (r.type) {
  case ATTACK_MOVE:
    value_attack(m, n, color, r.what, t);
    break;
  case DEFENSE_MOVE:
    value_defense(m, n, color, r.what, t);
    break;
  case ATTACK_THREAT_MOVE:
    value_attack_threat(m, n, color, r.what);
    break;
  case DEFENSE_THREAT_MOVE:
    value_defense_threat(m, n, color, r.what);
    break;
  case CONNECTION_MOVE:
  case CUT_MOVE:
  case BLOCK_TERRITORY_MOVE:
  case STRATEGICAL_ATTACK_MOVE:
  case STRATEGICAL_DEFENSE_MOVE:
    t.does_block = true;
    break;
  case EXPAND_TERRITORY_MOVE:
  case EXPAND_MOYO_MOVE:
    t.does_expand = true;
    break;
  case SEMEAI_MOVE:
  case SEMEAI_THREAT:
    value_semeai(m, n, r.type, r.what, t);
    break;
  case VITAL_EYE_MOVE:
    value_vital_eye(m, n, color, r.what, t);
    break;
  case OWL_ATTACK_MOVE:
  case OWL_DEFENSE_MOVE: {
    if (owl_reason_excluded(m, n, r.what, "owl attack/defend"))
      break;
    float v = 2.0 * dragon_eff(r.what);
    t.tot_value += v;
    t.does_block = true;
    TRACE("  %m: %f - owl attack/defend for %m\n", m, n, v, dragoni[r.what], dragonj[r.what]);
    break;
  }
  case OWL_ATTACK_THREAT_MOVE:
  case OWL_DEFENSE_THREAT_MOVE: {
    float v = 2.0 * dragon_eff(r.what);
    add_followup_value(m, n, v);
    TRACE(r.type == OWL_ATTACK_THREAT_MOVE ? "  %m: %f (followup) - threatens to owl attack %m\n"
                                           : "  %m: %f (followup) - threatens to owl defend %m\n",
          m, n, v, dragoni[r.what], dragonj[r.what]);
    break;
  }
  case OWL_PREVENT_THREAT_MOVE:
    value_owl_prevent_threat(m, n, color, r.what, score_estimate, t);
    break;
  case OWL_UNCERTAIN_DEFENSE_MOVE:
    value_owl_uncertain_defense(m, n, color, r.what, score_estimate, t);
    break;
  case MY_ATARI_ATARI_MOVE: {
    // For the two atari_atari reasons, what is a quantity and not an index into a worm or dragon
    // table. A value of 5 gives 13 points.
    float v = 2.0 * r.what + 3.0;
    t.tot_value += v;
    if (influence_territory_color(m, n) == OTHER_COLOR(color))
      t.does_expand = true;
    TRACE("  %m: %f - combination attack kills one of several worms\n", m, n, v);
    break;
  }
  case YOUR_ATARI_ATARI_MOVE: {
    float v = 2.0 * r.what + 3.0;
    // Defending inside what influence already counts as own territory gets seven more, so the 13
    // points of the example become 20.
    if (influence_territory_color(m, n) == color)
      v += 7.0;
    t.tot_value += v;
    TRACE("  %m: %f - defends against combination attack on several worms\n", m, n, v);
    break;
  }
  default:
    break;
  }
}

}  // namespace

// Sums the direct gains of all reasons, adds at most one influence-based territory count, and
// stores the result. It overwrites territorial_value but adds to secondary_value, so a second call
// for the same point would count the secondary part twice.
void estimate_territorial_value(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD],
                                float score_estimate)
{
  territory_sums t;
  FOR_EACH_REASON(m, n, r)
    value_territorial_reason(m, n, color, r, score_estimate, t);

  move_data &md = move[m][n];
  float territory = 0.0;
  // The flags are complete only after every reason has been visited, which is why this stands
  // after the loop. Without move_safety the territory count stays zero, though the posted minimum
  // can still raise it.
  if ((t.does_block || t.does_expand) && md.move_safety == 1) {
    territory = influence_delta_territory(m, n, color, saved_stones);
    if (territory != 0.0)
      TRACE("  %m: %f - block or expand territory\n", m, n, territory);
    else
      TRACE_ZERO("  %m: 0.0 - block or expand territory\n", m, n);
  }
  if (md.min_territory > territory && md.min_territory > 0.0) {
    territory = md.min_territory;
    TRACE("  %m:   %f - revised to meet minimum territory value\n", m, n, territory);
  }
  // The maximum is applied after the minimum, so if a move's bounds conflict, the maximum wins.
  if (territory > md.max_territory) {
    territory = md.max_territory;
    TRACE("  %m:   %f - revised to meet maximum territory value\n", m, n, territory);
  }
  t.tot_value += territory;
  // When safe_move returns 0, a move worth more than one point loses one, and smaller totals are
  // left alone. The result therefore stays above zero.
  if (t.tot_value > 1.0 && safe_move(m, n, color) == 0)
    t.tot_value -= 1.0;

  md.territorial_value = t.tot_value;
  md.secondary_value += t.secondary;
}

// ---------------------------------------------------------------------------
// Strategical value
// ---------------------------------------------------------------------------

namespace {

void raise_dragon_value(int d, float v)
{
  // Keeps the largest effect instead of a sum, so several reasons helping the same dragon do not
  // add up.
  if (v > dragon_value[d])
    dragon_value[d] = v;
}

// Capturing or saving worm w can help each dragon that has it as a lunch. The gain is the unsafe
// share of that dragon: safety 0.1 and effective size 20 give 18.
void value_lunches_of(int m, int n, int w)
{
  int wi = wormi[w];
  int wj = wormj[w];
  if (safety_of(wi, wj) == INESSENTIAL || worm[wi][wj].inessential)
    return;
  for (int k = 0; k < next_lunch; k++) {
    if (lunch_worm[k] != w)
      continue;
    int d = lunch_dragon[k];
    int di = dragoni[d];
    int dj = dragonj[d];
    float v = (1.0 - dragon_safety(di, dj, 0)) * dragon_eff(d);
    int single = single_worm_of_dragon(d);
    // A living dragon of one worm that the move already attacks or defends tactically has been
    // paid for, so it gains nothing here.
    if (!dragon_is_dead(di, dj) && single >= 0
        && (move_reason_known(m, n, ATTACK_MOVE, single)
            || move_reason_known(m, n, DEFENSE_MOVE, single)))
      v = 0.0;
    raise_dragon_value(d, v);
  }
}

// The value of a tactical reason of the mover: a bonus for cutting stones
// and the strategical gain of the dragons the worm is a lunch of.
float value_tactical_strategy(int m, int n, int color, const move_reason &r)
{
  int wi = wormi[r.what];
  int wj = wormj[r.what];
  bool own = worm[wi][wj].color == color;
  if (r.type == ATTACK_MOVE && (own || !move[m][n].move_safety))
    return 0.0;
  if (r.type == DEFENSE_MOVE && (!own || !strategically_sound_defense(wi, wj, m, n)))
    return 0.0;
  // A worm beyond defence was settled before this move, so it gives neither a cutting bonus nor
  // help to the dragons it is a lunch of.
  if (worm[wi][wj].defend_code == 0)
    return 0.0;

  float bonus = 0.0;
  // The first cut is not counted: cutstone2 of 1 gives no bonus and 3 gives 20 points.
  if (worm[wi][wj].cutstone2 > 1) {
    bonus = 10.0 * (worm[wi][wj].cutstone2 - 1);
    TRACE("  %m: %f - %m cutstone\n", m, n, bonus, wi, wj);
  }
  value_lunches_of(m, n, r.what);
  return bonus;
}

void value_connection(int m, int n, int color, const move_reason &r, float score_estimate)
{
  if (r.type == CONNECTION_MOVE && !move[m][n].move_safety)
    return;
  // Unlike a connection, a cut by an unsafe move still counts, except while scoring.
  if (r.type == CUT_MOVE && doing_scoring && !move[m][n].move_safety)
    return;
  int a = conn_dragon1[r.what];
  int b = conn_dragon2[r.what];
  float margin = 0.0;
  // The margin passed on is either zero or above 20, so a lead of 15 uses the plain impact table
  // and a lead of 25 the cautious one.
  if ((color == WHITE && score_estimate > 20.0) || (color == BLACK && score_estimate < -20.0))
    margin = std::fabs(score_estimate);
  int ai = dragoni[a], aj = dragonj[a];
  int bi = dragoni[b], bj = dragonj[b];
  raise_dragon_value(a, connection_value(ai, aj, bi, bj, m, n, margin));
  raise_dragon_value(b, connection_value(bi, bj, ai, aj, m, n, margin));
}

float value_either_or_both(int m, int n, const move_reason &r)
{
  int w1 = worm_pair1[r.what];
  int w2 = worm_pair2[r.what];
  int ai = wormi[w1], aj = wormj[w1];
  int bi = wormi[w2], bj = wormj[w2];
  // Both worms must be dead for the pair to be worthless. If only one is, the smaller size below
  // still limits the value.
  if (dragon_is_dead(ai, aj) && dragon_is_dead(bi, bj))
    return 0.0;
  if (r.type == ATTACK_EITHER_MOVE) {
    // If one of the two worms is already covered by its own tactical reason, or a combination
    // attack is known, those reasons carry the value.
    if (move_reason_known(m, n, ATTACK_MOVE, w1) || move_reason_known(m, n, ATTACK_MOVE, w2)
        || move_reason_known(m, n, MY_ATARI_ATARI_MOVE, -1))
      return 0.0;
  }
  else if (move_reason_known(m, n, DEFENSE_MOVE, w1) || move_reason_known(m, n, DEFENSE_MOVE, w2)
           || move_reason_known(m, n, YOUR_ATARI_ATARI_MOVE, -1))
    return 0.0;
  float e1 = worm_eff(w1);
  float e2 = worm_eff(w2);
  // The other side can answer for the larger worm, so only the smaller counts. Sizes 4 and 9 give
  // 8 points.
  float v = 2.0 * (e1 < e2 ? e1 : e2);
  if (r.type == ATTACK_EITHER_MOVE)
    TRACE("  %m: %f - attacks either %m or %m\n", m, n, v, ai, aj, bi, bj);
  else
    TRACE("  %m: %f - defends both %m and %m\n", m, n, v, ai, aj, bi, bj);
  return v;
}

}  // namespace

// Works in two passes: the reasons first raise dragon_value per dragon, then each dragon's best
// effect is added once. Tactical bonuses and pair values skip that array and go straight into the
// total.
void estimate_strategical_value(int m, int n, int color, float score_estimate)
{
  float tot_value = 0.0;
  // The array is shared by all points, so it must be cleared or effects of the previously valued
  // point would leak into this one.
  for (int d = 0; d < next_dragon; d++)
    dragon_value[d] = 0.0;

  FOR_EACH_REASON(m, n, r) {
    switch (r.type) {
    case ATTACK_MOVE:
    case DEFENSE_MOVE:
      tot_value += value_tactical_strategy(m, n, color, r);
      break;
    case CONNECTION_MOVE:
    case CUT_MOVE:
      value_connection(m, n, color, r, score_estimate);
      break;
    case ATTACK_EITHER_MOVE:
    case DEFEND_BOTH_MOVE:
      tot_value += value_either_or_both(m, n, r);
      break;
    case STRATEGICAL_ATTACK_MOVE:
    case STRATEGICAL_DEFENSE_MOVE: {
      int d = r.what;
      // Passing 1 makes dead and inessential dragons count as fully secure, so they yield nothing.
      // Safety 0.4 with an effective size of 10 gives 0.75 * 0.6 * 10 = 4.5.
      float safety = dragon_safety(dragoni[d], dragonj[d], 1);
      raise_dragon_value(d, 0.75 * (1.0 - safety) * dragon_eff(d));
      break;
    }
    // Vital eye reasons add nothing strategically; the lookup here only serves the trace.
    case VITAL_EYE_MOVE: {
      int di, dj;
      eye_index_dragon(r.what, &di, &dj);
      if (di != -1) {
        int d = find_dragon(dragon[di][dj].origini, dragon[di][dj].originj);
        if (move_reason_known(m, n, OWL_ATTACK_MOVE, d)
            || move_reason_known(m, n, OWL_DEFENSE_MOVE, d))
          TRACE_ZERO("  %m: 0.0 - vital eye point for %m (owl reason as well)\n", m, n, di, dj);
      }
      break;
    }
    default:
      break;
    }
  }

  for (int d = 0; d < next_dragon; d++) {
    if (dragon_value[d] == 0.0)
      continue;
    int di = dragoni[d];
    int dj = dragonj[d];
    int single = single_worm_of_dragon(d);
    // Taking or saving a dead dragon of one worm already gave its secondary value on the
    // territorial side, so its strategical effect is dropped.
    if (dragon_is_dead(di, dj) && single >= 0
        && (move_reason_known(m, n, ATTACK_MOVE, single)
            || move_reason_known(m, n, DEFENSE_MOVE, single)))
      continue;
    if (!move_reason_known(m, n, OWL_ATTACK_MOVE, d)
        && !move_reason_known(m, n, OWL_DEFENSE_MOVE, d)
        && !move_reason_known(m, n, SEMEAI_MOVE, d)) {
      tot_value += dragon_value[d];
      TRACE("  %m: %f - strategic effect on %m\n", m, n, dragon_value[d], di, dj);
    }
    else {
      // An owl or semeai reason stands for the full 2 * effective size on the territorial side, so
      // only the excess counts here. An effect of 22 on a dragon of size 10 leaves a bonus of 2,
      // and an effect of 18 leaves none.
      float bonus = dragon_value[d] - 2.0 * dragon_eff(d);
      if (bonus > 0.0) {
        tot_value += bonus;
        TRACE("  %m: %f - strategic bonus for %m\n", m, n, bonus, di, dj);
      }
    }
  }
  move[m][n].strategical_value = tot_value;
}

// ---------------------------------------------------------------------------
// Influence value
// ---------------------------------------------------------------------------

void estimate_influence_value(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  move_data &md = move[m][n];
  // A nonzero influence value already stored for the point is kept and not computed again.
  if (md.influence_value != 0.0 || !md.move_safety)
    return;
  bool relevant = false;
  FOR_EACH_REASON(m, n, r) {
    switch (r.type) {
    case CONNECTION_MOVE:
    case CUT_MOVE:
    case SEMEAI_MOVE:
    case BLOCK_TERRITORY_MOVE:
    case EXPAND_TERRITORY_MOVE:
    case EXPAND_MOYO_MOVE:
    case STRATEGICAL_ATTACK_MOVE:
    case STRATEGICAL_DEFENSE_MOVE:
    case OWL_ATTACK_MOVE:
    case OWL_DEFENSE_MOVE:
      relevant = true;
      break;
    default:
      break;
    }
  }
  // Only the listed reasons are taken to change the influence balance. A move with none of them,
  // such as a purely tactical one, keeps zero and skips the influence work.
  if (!relevant)
    return;
  // Moyo weighs more than area: a gain of 10 in moyo and 20 in area gives 3.5 + 2.6 = 6.1.
  md.influence_value = 0.35 * influence_delta_strict_moyo(m, n, color, saved_stones)
                       + 0.13 * influence_delta_strict_area(m, n, color, saved_stones);
  if (md.influence_value != 0.0)
    TRACE("  %m: %f - influence\n", m, n, md.influence_value);
}

// ---------------------------------------------------------------------------
// The value of one point and of the whole board
// ---------------------------------------------------------------------------

namespace {

float clamp_to(float v, float low, float high)
{
  return v < low ? low : (v > high ? high : v);
}

// The adjustments of a positive value: followups, secondary value, shape
// and connectivity.
float adjust_positive_value(int m, int n, int color, float tot_value)
{
  move_data &md = move[m][n];
  // A move without value of its own is not raised by its threats. They are kept as ko value only,
  // with the reverse part limited to the followup: 10 and 4 give 14, while 4 and 10 give 8.
  if (tot_value <= 0.0) {
    float f = md.followup_value;
    md.additional_ko_value = f + (f < md.reverse_followup_value ? f : md.reverse_followup_value);
    return tot_value;
  }
  // Below half a point the threats count for ko alone, but secondary value, shape and connectivity
  // still apply further down.
  if (tot_value < 0.5)
    md.additional_ko_value = md.followup_value + md.reverse_followup_value;
  else {
    // Half the followup counts, at most the move's own value; then 0.4 of the reverse followup, at
    // most 0.75 of the sum so far. With a value of 10, followup 12 and reverse followup 20, f is 6
    // and r is 8, so the value becomes 24 and the remaining 18 is ko value.
    float f = 0.5 * md.followup_value;
    if (tot_value < f)
      f = tot_value;
    float r = 0.4 * md.reverse_followup_value;
    if (0.75 * (tot_value + f) < r)
      r = 0.75 * (tot_value + f);
    tot_value += f + r;
    float ko = md.followup_value + md.reverse_followup_value - f - r;
    md.additional_ko_value = ko > 0.0 ? ko : 0.0;
    if (md.followup_value != 0.0)
      TRACE("  %m: %f - followup\n", m, n, md.followup_value);
    if (md.reverse_followup_value != 0.0)
      TRACE("  %m: %f - reverse followup\n", m, n, md.reverse_followup_value);
  }

  if (md.secondary_value != 0.0) {
    tot_value += 0.05 * md.secondary_value;
    TRACE("  %m: %f - secondary\n", m, n, 0.05 * md.secondary_value);
  }
  if (md.numpos_shape + md.numneg_shape > 0) {
    // The factor multiplies everything gathered so far, followups and secondary value included, so
    // moving this step would change the result.
    float factor = compute_shape_factor(m, n);
    tot_value *= factor;
    TRACE("  %m: %f - shape ", m, n, tot_value);
    if (verbose)
      std::fprintf(stderr, "(shape values +%4.2f(%d) -%4.2f(%d), shape factor %5.3f)\n",
                   md.maxpos_shape, md.numpos_shape, md.maxneg_shape, md.numneg_shape, factor);
  }
  int c = move_connects_strings(m, n, color);
  if (c > 0) {
    // Connectivity adds about two percent per unit, taken from a base kept between 1 and 5 points.
    // With c = 5 and a value of 24 the gain is 5 * 0.104, about 0.52, so large moves are hardly
    // affected.
    float factor = std::pow(1.02, c) - 1.0;
    float gain = clamp_to(tot_value, 1.0, 5.0) * factor;
    tot_value += gain;
    TRACE("  %m: %f - connects strings ", m, n, tot_value);
    if (verbose)
      std::fprintf(stderr, "(connect value %d, shape factor %5.3f)\n", c, factor);
  }
  return tot_value;
}

// Lifts a move that carries threats toward pure_threat_value, but only if a worthwhile threat was
// marked and ko value is left over. It reads additional_ko_value, so adjust_positive_value must
// run first.
float threat_raise(int m, int n, int color, float pure_threat_value, float tot_value)
{
  move_data &md = move[m][n];
  // The plain comparisons come first, so the legality and safety checks run only for the points
  // that pass them. The test for a positive pure_threat_value also keeps the division below from
  // dividing by zero.
  if (pure_threat_value <= 0.0 || !md.worthwhile_threat || tot_value > pure_threat_value
      || p[m][n] != EMPTY || md.additional_ko_value <= 0.0 || !is_legal(m, n, color)
      || !confirm_safety(m, n, color, 0, NULL, NULL))
    return tot_value;
  float v = tot_value + 0.25 * md.additional_ko_value;
  if (pure_threat_value < v)
    v = pure_threat_value;
  // Shaves up to a tenth off for a value far below the threat. With a threat of 20, a value of 10
  // and ko value 18, v is 14.5 and the factor 0.95, giving 13.775. The result is used only if it
  // beats the old value.
  v *= 1.0 - 0.1 * (pure_threat_value - tot_value) / pure_threat_value;
  if (v > tot_value) {
    tot_value = v;
    TRACE("  %m: %f - carry out threat or defend against threat\n", m, n, tot_value);
  }
  return tot_value;
}

}  // namespace

// Values one point. Reasons are sorted and turned into the three partial values, which are summed,
// adjusted, raised for threats and finally bounded. An antisuji point returns 0.0 before any of
// this.
float value_move_reasons(int m, int n, int color, float pure_threat_value, float score_estimate)
{
  // The valuation plays and takes back trial moves of its own, so it must start from the actual
  // position with nothing on the stack.
  ASSERT1(stackp == 0, m, n);
  move_data &md = move[m][n];
  if (is_antisuji_move(m, n))
    return 0.0;

  // In urgent mode without allpats the estimates are skipped and the partial values already stored
  // in the move are summed as they stand. The same holds for a point with neither a reason nor a
  // posted minimum territory.
  if (!(urgent && !allpats) && (md.reason[0] >= 0 || md.min_territory > 0.0)) {
    int count = 0;
    // The list ends at the first negative entry or when it is full. Only the used part is sorted,
    // so the end marker stays in place.
    while (count < MAX_REASONS && md.reason[count] >= 0)
      count++;
    std::qsort(md.reason, count, sizeof md.reason[0], compare_move_reasons);
    static char saved_stones[MAX_BOARD][MAX_BOARD];
    find_stones_saved_by_move(m, n, color, saved_stones);
    // This order is required: the strategical part reads the territorial value through
    // connection_value.
    estimate_territorial_value(m, n, color, saved_stones, score_estimate);
    estimate_strategical_value(m, n, color, score_estimate);
    estimate_influence_value(m, n, color, saved_stones);
  }

  float tot_value = md.strategical_value + md.territorial_value + md.influence_value;
  tot_value = adjust_positive_value(m, n, color, tot_value);
  tot_value = threat_raise(m, n, color, pure_threat_value, tot_value);

  if (tot_value > md.max_value) {
    tot_value = md.max_value;
    TRACE("  %m:   %f - maximum accepted value\n", m, n, tot_value);
  }
  // The minimum is applied last, so it wins over a smaller maximum, the reverse of the territory
  // bounds. A minimum of zero or less has no effect.
  if (tot_value < md.min_value && md.min_value > 0.0) {
    tot_value = md.min_value;
    TRACE("  %m:   %f - minimum accepted value\n", m, n, tot_value);
  }

  if (tot_value > 0.0 || md.territorial_value > 0.0 || md.strategical_value > 0.0) {
    TRACE("Move generation values %m to %f\n", m, n, tot_value);
    // The value is cut to a whole number for the record, so 0.8 is recorded as 0, while the caller
    // gets the exact value.
    move_considered(m, n, (int)tot_value);
  }
  return tot_value;
}

// Fills the value of every board point. Nonzero values of playable points also get a hundredth of
// the move's random number, which separates moves that would otherwise be equal.
void value_moves(int color, float pure_threat_value, float score_estimate)
{
  TRACE("\nMove valuation:\n");
  for (int n = 0; n < board_size; n++)
    for (int m = board_size - 1; m >= 0; m--) {
      move_data &md = move[m][n];
      md.value = value_move_reasons(m, n, color, pure_threat_value, score_estimate);
      // Zero-valued points leave here, so they are neither checked for legality nor given the
      // random part.
      if (md.value == 0.0)
        continue;
      // An illegal ko capture keeps its value although it cannot be played now; other illegal
      // moves and occupied points are reset to zero.
      if (p[m][n] != EMPTY
          || (!is_illegal_ko_capture(m, n, color) && !is_legal(m, n, color))) {
        md.value = 0.0;
        TRACE("Move at %m wasn't legal.\n", m, n);
      }
      else
        md.value += 0.01 * md.random_number;
    }
}
