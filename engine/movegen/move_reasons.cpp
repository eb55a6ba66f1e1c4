// The store of move reasons: the per-point valuation records, the table of
// distinct reasons and the index tables that turn worms, dragons, pairs,
// eye spaces and lunches into small integers; then the adders that the
// analysis calls, one per kind, the queries, and the value setters that
// post numbers straight into a point's record.
#include <cmath>

#include "eye_spaces.h"
#include "move_reasons.h"
#include "random.h"

// One record per point. Its reason slots hold indices into move_reasons, filled from the front,
// with -1 for a free slot.
move_data move[MAX_BOARD][MAX_BOARD];
// Each distinct pair of type and what is stored once and shared by all the points that have it.
move_reason move_reasons[MAX_MOVE_REASONS];
// As with the other next_ counters, entries below this count are valid and it is also the index of
// the next new entry.
int next_reason = 0;

// Coordinates of worm origins. An index stays valid until clear_move_reasons, since entries are
// only appended in between.
int wormi[MAX_WORMS], wormj[MAX_WORMS];
int next_worm = 0;
int dragoni[MAX_DRAGONS], dragonj[MAX_DRAGONS];
int next_dragon = 0;
// Pairs of dragon indices with the smaller one first; the worm pairs below keep the same order.
int conn_dragon1[MAX_CONNECTIONS], conn_dragon2[MAX_CONNECTIONS];
int next_connection = 0;
int worm_pair1[MAX_WORM_PAIRS], worm_pair2[MAX_WORM_PAIRS];
int next_worm_pair = 0;
int eyei[MAX_EYES], eyej[MAX_EYES], eyecolor[MAX_EYES];
int next_eye = 0;
// Unlike the other index tables this one can shrink, so a position in it is not a lasting index.
int lunch_dragon[MAX_LUNCHES], lunch_worm[MAX_LUNCHES];
int next_lunch = 0;

// ---------------------------------------------------------------------------
// The store
// ---------------------------------------------------------------------------

void clear_move_reasons()
{
  // Resetting the counters is enough to empty the tables, as old entries are overwritten later.
  // All of them have to be reset together with the slots below, because slots refer to reasons and
  // reasons refer to the index tables.
  next_reason = 0;
  next_worm = 0;
  next_dragon = 0;
  next_connection = 0;
  next_worm_pair = 0;
  next_eye = 0;
  next_lunch = 0;

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      move_data &md = move[i][j];
      md.value = 0.0;
      md.additional_ko_value = 0.0;
      md.territorial_value = 0.0;
      md.strategical_value = 0.0;
      md.influence_value = 0.0;
      md.maxpos_shape = 0.0;
      md.maxneg_shape = 0.0;
      md.numpos_shape = 0;
      md.numneg_shape = 0;
      md.followup_value = 0.0;
      md.reverse_followup_value = 0.0;
      md.secondary_value = 0.0;
      md.min_value = 0.0;
      // The upper limits start far above ordinary move values, so they have no effect until a
      // setter lowers them. A MAX_BOARD of 19, for example, would give 3610.
      md.max_value = 10.0 * MAX_BOARD * MAX_BOARD;
      md.min_territory = 0.0;
      md.max_territory = 10.0 * MAX_BOARD * MAX_BOARD;
      // All slots have to be cleared, not just the first, since has_free_slot looks only at the
      // last one.
      for (int k = 0; k < MAX_REASONS; k++)
        md.reason[k] = -1;
      md.move_safety = 0;
      md.worthwhile_threat = 0;
      // One number is drawn for every point at each clearing, so a clearing advances the random
      // generator by board_size squared draws.
      md.random_number = (float)qv_drand();
    }
}

// Returns the index of a known point or appends it. The point is compared as given, so callers
// must pass the worm's origin; another stone of the same worm would get an index of its own.
int find_worm(int ai, int aj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  for (int k = 0; k < next_worm; k++)
    if (wormi[k] == ai && wormj[k] == aj)
      return k;
  ASSERT1(next_worm < MAX_WORMS, -1, -1);
  wormi[next_worm] = ai;
  wormj[next_worm] = aj;
  return next_worm++;
}

// Works as find_worm does, and likewise expects the dragon's origin.
int find_dragon(int ai, int aj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  for (int k = 0; k < next_dragon; k++)
    if (dragoni[k] == ai && dragonj[k] == aj)
      return k;
  ASSERT1(next_dragon < MAX_DRAGONS, -1, -1);
  dragoni[next_dragon] = ai;
  dragonj[next_dragon] = aj;
  return next_dragon++;
}

namespace {

// Index of an unordered pair in a pair table, -1 when absent.
int lookup_pair(const int *first, const int *second, int entries, int a, int b)
{
  // The tables store the smaller index first, so the query is put in that order too: asking for
  // (5, 2) finds the entry (2, 5).
  if (a > b) {
    int t = a;
    a = b;
    b = t;
  }
  for (int k = 0; k < entries; k++)
    if (first[k] == a && second[k] == b)
      return k;
  return -1;
}

}  // namespace

int find_connection(int d1, int d2)
{
  int k = lookup_pair(conn_dragon1, conn_dragon2, next_connection, d1, d2);
  if (k >= 0)
    return k;
  ASSERT1(next_connection < MAX_CONNECTIONS, -1, -1);
  // This order must agree with the swap in lookup_pair, or the pair would not be found again and
  // would be entered twice.
  conn_dragon1[next_connection] = d1 < d2 ? d1 : d2;
  conn_dragon2[next_connection] = d1 < d2 ? d2 : d1;
  return next_connection++;
}

int find_worm_pair(int worm1, int worm2)
{
  int k = lookup_pair(worm_pair1, worm_pair2, next_worm_pair, worm1, worm2);
  if (k >= 0)
    return k;
  ASSERT1(next_worm_pair < MAX_WORM_PAIRS, -1, -1);
  worm_pair1[next_worm_pair] = worm1 < worm2 ? worm1 : worm2;
  worm_pair2[next_worm_pair] = worm1 < worm2 ? worm2 : worm1;
  return next_worm_pair++;
}

// The colour is part of the key because one point can be the origin of an eye space in both the
// white and the black table.
int find_eye(int i, int j, int color)
{
  ASSERT1(ON_BOARD(i, j), i, j);
  for (int k = 0; k < next_eye; k++)
    if (eyei[k] == i && eyej[k] == j && eyecolor[k] == color)
      return k;
  ASSERT1(next_eye < MAX_EYES, -1, -1);
  eyei[next_eye] = i;
  eyej[next_eye] = j;
  eyecolor[next_eye] = color;
  return next_eye++;
}

// The first point names the eating dragon and the second the worm to be eaten. Any stone of either
// will do, as both are reduced to their origins; a lunch already in the table is not entered
// again.
void add_lunch(int ai, int aj, int bi, int bj)
{
  int d = find_dragon(dragon[ai][aj].origini, dragon[ai][aj].originj);
  int w = find_worm(worm[bi][bj].origini, worm[bi][bj].originj);
  for (int k = 0; k < next_lunch; k++)
    if (lunch_dragon[k] == d && lunch_worm[k] == w)
      return;
  ASSERT1(next_lunch < MAX_LUNCHES, -1, -1);
  lunch_dragon[next_lunch] = d;
  lunch_worm[next_lunch] = w;
  next_lunch++;
}

void remove_lunch(int ai, int aj, int bi, int bj)
{
  int d = find_dragon(dragon[ai][aj].origini, dragon[ai][aj].originj);
  int w = find_worm(worm[bi][bj].origini, worm[bi][bj].originj);
  for (int k = 0; k < next_lunch; k++)
    if (lunch_dragon[k] == d && lunch_worm[k] == w) {
      // The last entry fills the gap, so the order of the lunches is not kept: removing the first
      // of A, B, C leaves C, B. A loop over the table that removes entries has to allow for this.
      lunch_dragon[k] = lunch_dragon[next_lunch - 1];
      lunch_worm[k] = lunch_worm[next_lunch - 1];
      next_lunch--;
      return;
    }
}

// Returns the index of an equal reason or appends a new one, which is how points come to share
// entries.
int find_reason(int type, int what)
{
  for (int k = 0; k < next_reason; k++)
    if (move_reasons[k].type == type && move_reasons[k].what == what)
      return k;
  ASSERT1(next_reason < MAX_MOVE_REASONS, -1, -1);
  move_reasons[next_reason].type = type;
  move_reasons[next_reason].what = what;
  return next_reason++;
}

// Attaches a reason to a point at most once. When all MAX_REASONS slots are taken by other
// reasons, the new one is dropped silently, so callers cannot take it for granted that the reason
// is there afterwards.
void add_move_reason(int ti, int tj, int type, int what)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  // With trial moves on the stack the board differs from the game position, so the point is
  // required to be empty only when the stack is empty.
  if (stackp == 0)
    ASSERT1(p[ti][tj] == EMPTY, ti, tj);
  int *slots = move[ti][tj].reason;
  for (int k = 0; k < MAX_REASONS; k++) {
    int r = slots[k];
    // The first free slot proves that the reason is not attached yet. Calling find_reason only
    // here keeps a full point from adding unused entries to the shared table.
    if (r < 0) {
      slots[k] = find_reason(type, what);
      return;
    }
    if (move_reasons[r].type == type && move_reasons[r].what == what)
      return;
  }
}

// Detaches the reason from this point only; the entry in move_reasons stays, since other points
// may refer to it. Nothing happens when the reason is not attached.
void remove_move_reason(int ti, int tj, int type, int what)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  int *slots = move[ti][tj].reason;
  int found = -1;
  int last = -1;
  for (int k = 0; k < MAX_REASONS && slots[k] >= 0; k++) {
    const move_reason &r = move_reasons[slots[k]];
    if (r.type == type && r.what == what)
      found = k;
    last = k;
  }
  if (found < 0)
    return;
  // Moving the last filled slot into the gap keeps the slots contiguous, which every scan that
  // stops at -1 depends on. Slots 4, 7, 9, -1 become 4, 9, -1, -1 when 7 is removed. If the reason
  // found is itself the last, the copy changes nothing and the next line clears it.
  slots[found] = slots[last];
  slots[last] = -1;
}

// A negative what matches any target, which asks whether the point has a reason of this type at
// all.
int move_reason_known(int ti, int tj, int type, int what)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  const int *slots = move[ti][tj].reason;
  for (int k = 0; k < MAX_REASONS && slots[k] >= 0; k++) {
    const move_reason &r = move_reasons[slots[k]];
    if (r.type == type && (what < 0 || r.what == what))
      return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Adders
// ---------------------------------------------------------------------------

namespace {

// Goes through the origin, so every stone of a worm yields the same index. A worm not seen before
// is entered in the table, even when the caller only asks a question.
int worm_index(int ai, int aj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  return find_worm(worm[ai][aj].origini, worm[ai][aj].originj);
}

int dragon_index(int ai, int aj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  return find_dragon(dragon[ai][aj].origini, dragon[ai][aj].originj);
}

// Whether a new reason can still be attached to the point.
bool has_free_slot(int ti, int tj)
{
  // Slots are filled from the front and removal closes gaps, so a free last slot is equivalent to
  // any slot being free.
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  return move[ti][tj].reason[MAX_REASONS - 1] < 0;
}

// Attaches a reason on a pair of indices.  A pair gets an index only when
// it already has one or the reason can be attached, so the pair tables
// never hold more pairs than the board holds reason slots.
void add_pair_reason(int ti, int tj, int type, int *first, int *second, int entries,
                     int (*find_pair)(int, int), int a, int b)
{
  // The arrays, the entry count and find_pair must all belong to the same table, as the index
  // found here and the one made by find_pair are used alike.
  int k = lookup_pair(first, second, entries, a, b);
  if (k < 0) {
    if (!has_free_slot(ti, tj))
      return;
    k = find_pair(a, b);
  }
  add_move_reason(ti, tj, type, k);
}

// Captured but not saveable: the attack code stands without a defence.
bool worm_is_dead(int ai, int aj)
{
  return worm[ai][aj].attack_code != 0 && worm[ai][aj].defend_code == 0;
}

}  // namespace

void add_attack_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, ATTACK_MOVE, worm_index(ai, aj));
}

void add_defense_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, DEFENSE_MOVE, worm_index(ai, aj));
}

void add_attack_threat_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, ATTACK_THREAT_MOVE, worm_index(ai, aj));
}

void add_defense_threat_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, DEFENSE_THREAT_MOVE, worm_index(ai, aj));
}

// Despite its name it leaves the ATTACK_MOVE reason in place and adds a NON_ATTACK_MOVE for the
// same worm beside it. Without a known attack at this point there is nothing to contradict and
// nothing is added.
void remove_attack_move(int ti, int tj, int ai, int aj)
{
  int w = worm_index(ai, aj);
  if (move_reason_known(ti, tj, ATTACK_MOVE, w))
    add_move_reason(ti, tj, NON_ATTACK_MOVE, w);
}

// The counterpart for defences: the DEFENSE_MOVE stays and is contradicted by a NON_DEFENSE_MOVE.
void remove_defense_move(int ti, int tj, int ai, int aj)
{
  int w = worm_index(ai, aj);
  if (move_reason_known(ti, tj, DEFENSE_MOVE, w))
    add_move_reason(ti, tj, NON_DEFENSE_MOVE, w);
}

void add_connection_move(int ti, int tj, int ai, int aj, int bi, int bj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  ASSERT1(ON_BOARD(bi, bj), bi, bj);
  ASSERT1(dragon[ai][aj].color == dragon[bi][bj].color, ai, aj);
  // Stones already in one dragon need no connection, and the pair would join an index with itself.
  if (same_dragon(ai, aj, bi, bj))
    return;
  add_pair_reason(ti, tj, CONNECTION_MOVE, conn_dragon1, conn_dragon2, next_connection,
                  find_connection, dragon_index(ai, aj), dragon_index(bi, bj));
}

void add_cut_move(int ti, int tj, int ai, int aj, int bi, int bj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  ASSERT1(ON_BOARD(bi, bj), bi, bj);
  ASSERT1(dragon[ai][aj].color == dragon[bi][bj].color, ai, aj);
  if (same_dragon(ai, aj, bi, bj))
    return;
  // A worm that can be captured and not saved is no longer worth cutting off, so no reason is
  // posted if either side is such a worm.
  if (worm_is_dead(ai, aj) || worm_is_dead(bi, bj))
    return;
  add_pair_reason(ti, tj, CUT_MOVE, conn_dragon1, conn_dragon2, next_connection,
                  find_connection, dragon_index(ai, aj), dragon_index(bi, bj));
}

void add_antisuji_move(int ti, int tj)
{
  // This reason has no target, so a constant 0 is passed; repeated calls then match the first
  // reason and the point keeps just one. The territory and moyo adders do the same.
  add_move_reason(ti, tj, ANTISUJI_MOVE, 0);
}

void add_semeai_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, SEMEAI_MOVE, dragon_index(ai, aj));
}

void add_semeai_threat(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, SEMEAI_THREAT, dragon_index(ai, aj));
}

// The given point may be any point of the eye space; it is reduced to the origin in the table of
// the given colour, so the colour must be that of the eye space.
void add_vital_eye_move(int ti, int tj, int ai, int aj, int color)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  const eye_data &e = color == WHITE ? white_eye[ai][aj] : black_eye[ai][aj];
  add_move_reason(ti, tj, VITAL_EYE_MOVE, find_eye(e.origini, e.originj, color));
}

void add_attack_either_move(int ti, int tj, int ai, int aj, int bi, int bj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  ASSERT1(ON_BOARD(bi, bj), bi, bj);
  // A choice between two targets needs two different worms, neither of them already lost;
  // otherwise no reason is posted.
  if (is_same_worm(ai, aj, bi, bj))
    return;
  if (worm_is_dead(ai, aj) || worm_is_dead(bi, bj))
    return;
  add_pair_reason(ti, tj, ATTACK_EITHER_MOVE, worm_pair1, worm_pair2, next_worm_pair,
                  find_worm_pair, worm_index(ai, aj), worm_index(bi, bj));
}

// Posts the pair for any two worms, without the tests on identity and dead worms that
// add_attack_either_move makes.
void add_defend_both_move(int ti, int tj, int ai, int aj, int bi, int bj)
{
  ASSERT1(ON_BOARD(ai, aj), ai, aj);
  ASSERT1(ON_BOARD(bi, bj), bi, bj);
  add_pair_reason(ti, tj, DEFEND_BOTH_MOVE, worm_pair1, worm_pair2, next_worm_pair,
                  find_worm_pair, worm_index(ai, aj), worm_index(bi, bj));
}

void add_block_territory_move(int ti, int tj)
{
  add_move_reason(ti, tj, BLOCK_TERRITORY_MOVE, 0);
}

void add_expand_territory_move(int ti, int tj)
{
  add_move_reason(ti, tj, EXPAND_TERRITORY_MOVE, 0);
}

void add_expand_moyo_move(int ti, int tj)
{
  add_move_reason(ti, tj, EXPAND_MOYO_MOVE, 0);
}

void add_strategical_attack_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, STRATEGICAL_ATTACK_MOVE, dragon_index(ai, aj));
}

void add_strategical_defense_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, STRATEGICAL_DEFENSE_MOVE, dragon_index(ai, aj));
}

void add_owl_attack_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, OWL_ATTACK_MOVE, dragon_index(ai, aj));
}

void add_owl_defense_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, OWL_DEFENSE_MOVE, dragon_index(ai, aj));
}

void add_owl_attack_threat_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, OWL_ATTACK_THREAT_MOVE, dragon_index(ai, aj));
  // The flag belongs to the point, not to the reason, so it is set even when the reason was
  // already known or found no free slot.
  move[ti][tj].worthwhile_threat = 1;
}

void add_owl_defense_threat_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, OWL_DEFENSE_THREAT_MOVE, dragon_index(ai, aj));
  move[ti][tj].worthwhile_threat = 1;
}

void add_owl_prevent_threat_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, OWL_PREVENT_THREAT_MOVE, dragon_index(ai, aj));
}

void add_owl_uncertain_defense_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, OWL_UNCERTAIN_DEFENSE_MOVE, dragon_index(ai, aj));
}

void add_owl_uncertain_attack_move(int ti, int tj, int ai, int aj)
{
  add_move_reason(ti, tj, OWL_UNCERTAIN_ATTACK_MOVE, dragon_index(ai, aj));
}

// The size itself is stored in place of an index, so two calls for one point with different sizes
// leave two separate reasons.
void add_my_atari_atari_move(int ti, int tj, int size)
{
  add_move_reason(ti, tj, MY_ATARI_ATARI_MOVE, size);
}

void add_your_atari_atari_move(int ti, int tj, int size)
{
  add_move_reason(ti, tj, YOUR_ATARI_ATARI_MOVE, size);
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

int attack_move_known(int ti, int tj, int ai, int aj)
{
  // The query goes through worm_index and may therefore enter the worm in the table; a worm
  // entered just now cannot match a reason, so the answer is then 0.
  return move_reason_known(ti, tj, ATTACK_MOVE, worm_index(ai, aj));
}

int defense_move_known(int ti, int tj, int ai, int aj)
{
  return move_reason_known(ti, tj, DEFENSE_MOVE, worm_index(ai, aj));
}

int attack_threat_move_known(int ti, int tj, int ai, int aj)
{
  return move_reason_known(ti, tj, ATTACK_THREAT_MOVE, worm_index(ai, aj));
}

int defense_threat_move_known(int ti, int tj, int ai, int aj)
{
  return move_reason_known(ti, tj, DEFENSE_THREAT_MOVE, worm_index(ai, aj));
}

// ---------------------------------------------------------------------------
// Value setters
// ---------------------------------------------------------------------------

void add_shape_value(int ti, int tj, float value)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  move_data &md = move[ti][tj];
  // Positive and negative shapes are recorded apart, each as its strongest value and a count, for
  // compute_shape_factor to combine. A value of zero leaves the record unchanged.
  if (value > 0.0) {
    if (value > md.maxpos_shape)
      md.maxpos_shape = value;
    md.numpos_shape++;
  }
  else if (value < 0.0) {
    // The negative side is kept as a magnitude, so maxneg_shape is never below zero.
    if (-value > md.maxneg_shape)
      md.maxneg_shape = -value;
    md.numneg_shape++;
  }
}

void add_worthwhile_threat_move(int ti, int tj)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  move[ti][tj].worthwhile_threat = 1;
}

// The largest value wins and values are not added up, so the order of the calls does not matter.
// As the field starts at 0, negative values are ignored.
void add_followup_value(int ti, int tj, float value)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  if (value > move[ti][tj].followup_value)
    move[ti][tj].followup_value = value;
}

void add_reverse_followup_value(int ti, int tj, float value)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  if (value > move[ti][tj].reverse_followup_value)
    move[ti][tj].reverse_followup_value = value;
}

// Can only raise the lower limit: after proposals of 25 and 75 for one point, 75 stands in either
// order.
void set_minimum_move_value(int ti, int tj, float value)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  if (value > move[ti][tj].min_value)
    move[ti][tj].min_value = value;
}

// Can only lower the upper limit, so the strictest call wins. It is not compared with min_value
// here.
void set_maximum_move_value(int ti, int tj, float value)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  if (value < move[ti][tj].max_value)
    move[ti][tj].max_value = value;
}

void set_minimum_territorial_value(int ti, int tj, float value)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  if (value > move[ti][tj].min_territory)
    move[ti][tj].min_territory = value;
}

void set_maximum_territorial_value(int ti, int tj, float value)
{
  ASSERT1(ON_BOARD(ti, tj), ti, tj);
  if (value < move[ti][tj].max_territory)
    move[ti][tj].max_territory = value;
}

// Turns the shape record into a multiplier of 1.05 to a power. Shapes of 3, 2 and -1 give 3 - 1
// for the extremes and 1 for the second positive shape, so the exponent is 3 and the factor about
// 1.158. A point without shapes gets exactly 1.
float compute_shape_factor(int m, int n)
{
  ASSERT1(ON_BOARD(m, n), m, n);
  const move_data &md = move[m][n];
  float exponent = md.maxpos_shape - md.maxneg_shape;
  // Only the strongest shape on each side counts with its value; each further one shifts the
  // exponent by 1, however strong it was.
  if (md.numpos_shape > 1)
    exponent += md.numpos_shape - 1;
  if (md.numneg_shape > 1)
    exponent -= md.numneg_shape - 1;
  return (float)std::pow(1.05, exponent);
}
