// Review of the move reasons before valuation: look for more attack and
// defence points, drop the opponent's attack and defence reasons and the
// false ones, upgrade strategical reasons to owl reasons, induce
// connection and cut reasons from captures and rescues, and judge every
// move's safety.
#include "move_reasons.h"
#include "qv_utils.h"

namespace {

// Calls body(m, n, type, what) for every reason of every point, walking a
// copy of each point's list: the passes that use it add reasons to the
// very lists they walk.
template <typename Body>
void for_each_reason_copied(Body body)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      // The copy is taken when the scan reaches the point: reasons the body adds to this point are
      // not visited, while those it adds to a later point are.
      int types[MAX_REASONS];
      int whats[MAX_REASONS];
      int count = 0;
      FOR_EACH_REASON(m, n, r) {
        types[count] = r.type;
        whats[count] = r.what;
        count++;
      }
      for (int k = 0; k < count; k++)
        body(m, n, types[k], whats[k]);
    }
}

int worm_color(int w)
{
  // The colour is read from the worm record, not from the board p, so it still answers when a
  // trial move has captured the stones.
  return worm[wormi[w]][wormj[w]].color;
}

// Whether the point holds a reason that makes the move worth trying for
// extra attacks and defences.
bool worth_trying(int m, int n, int color)
{
  FOR_EACH_REASON(m, n, r) {
    switch (r.type) {
    // The lists may still hold reasons of the other side here, because the pass that drops them
    // runs later; so an attack counts only against a worm of the other colour, and a defence only
    // for an own one.
    case ATTACK_MOVE:
      if (worm_color(r.what) != color)
        return true;
      break;
    case DEFENSE_MOVE:
      if (worm_color(r.what) == color)
        return true;
      break;
    case CONNECTION_MOVE:
    case CUT_MOVE:
    case ATTACK_EITHER_MOVE:
    case DEFEND_BOTH_MOVE:
      return true;
    default:
      break;
    }
  }
  return false;
}

// With the mover's stone at (m, n): does the move also save or kill one
// of the unstable worms?  `found` tells whether a point was found yet.  A
// worm out of the move's reach keeps its answers of the game position:
// it can still be attacked, or still be defended.
void look_for_extra_points(int m, int n, int color, const int *unstable, int count, bool *found)
{
  for (int k = 0; k < count; k++) {
    int w = unstable[k];
    int wi = wormi[w];
    int wj = wormj[w];
    if (worm[wi][wj].color == color) {
      // The tests run before the reading, so that attack() is asked only when nothing else settles
      // the worm. The worm could be attacked in the game position, so an attack that fails now
      // means the stone at (m, n) saves it.
      if (move_reason_known(m, n, DEFENSE_MOVE, w) || p[wi][wj] == EMPTY
          || keeps_reading_answer(ATTACK, wi, wj) || attack(wi, wj, NULL, NULL))
        continue;
      // The flag is shared by all points of the pass, so only the first find breaks the line of
      // tried moves.
      if (!*found)
        TRACE("\n");
      *found = true;
      add_defense_move(m, n, wi, wj);
      TRACE("%ofound extra point of defense of %m at %m\n", wi, wj, m, n);
    }
    else {
      if (move_reason_known(m, n, ATTACK_MOVE, w))
        continue;
      // A worm already taken off the board needs no reading and goes straight on to be counted as
      // attacked.
      if (p[wi][wj] != EMPTY
          && (keeps_reading_answer(FIND_DEFENSE, wi, wj) || find_defense(wi, wj, NULL, NULL)))
        continue;
      bool attacked = true;
      int di = worm[wi][wj].defendi;
      int dj = worm[wi][wj].defendj;
      // A failed find_defense() is checked once more: the defence point known from the game
      // position is played for the other side, and if the worm then cannot be attacked, the move
      // gets no attack reason.
      if (p[wi][wj] != EMPTY && has_point(di, dj)
          && trymove(di, dj, OTHER_COLOR(color), "find_more_attack_and_defense_moves", wi, wj,
                     EMPTY, -1, -1)) {
        if (!attack(wi, wj, NULL, NULL))
          attacked = false;
        // The reply comes off before the verdict is used, so the next worm is read with the trial
        // stone at (m, n) on top again.
        popgo();
      }
      if (!attacked)
        continue;
      if (!*found)
        TRACE("\n");
      *found = true;
      add_attack_move(m, n, wi, wj);
      TRACE("%ofound extra point of attack of %m at %m\n", wi, wj, m, n);
    }
  }
}

}  // namespace

void find_more_attack_and_defense_moves(int color)
{
  TRACE("\nLooking for additional attack and defense moves. Trying moves ...\n");

  static int unstable[MAX_WORMS];
  int count = 0;
  // Collects the worms that can be both attacked and defended, whose fate depends on who moves
  // first. This is done before any trial stone is placed, and the origin test enters each worm
  // once.
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (p[m][n] != EMPTY && is_worm_origin(m, n, m, n) && worm[m][n].attack_code != 0
          && worm[m][n].defend_code != 0)
        unstable[count++] = find_worm(m, n);

  // The deeper reading holds for all trial moves below and must be undone by
  // decrease_depth_values() at the end; a return added in between would leave the depths raised.
  increase_depth_values();
  bool found = false;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != EMPTY || !worth_trying(m, n, color))
        continue;
      TRACE("%m ", m, n);
      if (!trymove(m, n, color, "find_more_attack_and_defense_moves", -1, -1, EMPTY, -1, -1))
        continue;
      // The stone just tried must still be on the board during this call, and popgo() then removes
      // it on the one path that placed it.
      look_for_extra_points(m, n, color, unstable, count, &found);
      popgo();
    }
  TRACE("\n");
  decrease_depth_values();
}

void remove_opponent_attack_and_defense_moves(int color)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      bool removed;
      // Removing a reason changes the list being walked, so the walk breaks off at once and starts
      // again until a full walk removes nothing.
      do {
        removed = false;
        FOR_EACH_REASON(m, n, r) {
          // With White to move, an attack on a white worm and a defence of a black worm are
          // dropped.
          if ((r.type == ATTACK_MOVE && worm_color(r.what) == color)
              || (r.type == DEFENSE_MOVE && worm_color(r.what) != color)) {
            remove_move_reason(m, n, r.type, r.what);
            removed = true;
            break;
          }
        }
      } while (removed);
    }
}

void do_remove_false_attack_and_defense_moves()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      bool changed;
      do {
        changed = false;
        FOR_EACH_REASON(m, n, r) {
          int w = r.what;
          int wi = wormi[w];
          int wj = wormj[w];
          // The mark cancels the attack reason on the same worm. The mark itself must go too, or
          // the restarted walk would find it again and never end. A worm with no attack needs no
          // defence either, so a recorded defence is cleared along with it.
          if (r.type == NON_ATTACK_MOVE) {
            remove_move_reason(m, n, ATTACK_MOVE, w);
            remove_move_reason(m, n, NON_ATTACK_MOVE, w);
            change_attack(wi, wj, -1, -1, 0);
            if (worm[wi][wj].defend_code != 0) {
              remove_move_reason(m, n, DEFENSE_MOVE, w);
              change_defense(wi, wj, -1, -1, 0);
            }
            changed = true;
            break;
          }
          // Here only the defence is withdrawn; the attack on the worm stays as recorded, unlike
          // in the case above.
          if (r.type == NON_DEFENSE_MOVE) {
            remove_move_reason(m, n, DEFENSE_MOVE, w);
            remove_move_reason(m, n, NON_DEFENSE_MOVE, w);
            change_defense(wi, wj, -1, -1, 0);
            changed = true;
            break;
          }
        }
      } while (changed);
    }
}

void find_more_owl_attack_and_defense_moves(int color)
{
  (void)color;
  TRACE("\nTrying to upgrade strategical attack and defense moves.\n");
  for_each_reason_copied([](int m, int n, int type, int d) {
    int di = dragoni[d];
    int dj = dragonj[d];
    // Only a dragon whose life depends on the next move can gain from an owl reason, so the others
    // are left without any reading.
    if (dragon[di][dj].owl_status != CRITICAL)
      return;
    // The list is asked before the owl reading, which therefore runs only when it can add
    // something new. The strategical reason stays in the list next to the owl reason.
    if (type == STRATEGICAL_ATTACK_MOVE && !move_reason_known(m, n, OWL_ATTACK_MOVE, d)
        && owl_does_attack(m, n, di, dj)) {
      add_owl_attack_move(m, n, di, dj);
      TRACE("Move at %m owl attacks %m.\n", m, n, di, dj);
    }
    else if (type == STRATEGICAL_DEFENSE_MOVE && !move_reason_known(m, n, OWL_DEFENSE_MOVE, d)
             && owl_does_defend(m, n, di, dj)) {
      add_owl_defense_move(m, n, di, dj);
      TRACE("Move at %m owl defends %m.\n", m, n, di, dj);
    }
  });
}

int strategically_sound_defense(int ai, int aj, int ti, int tj)
{
  (void)ai;
  (void)aj;
  // Only the safety flag of the move at (ti, tj) decides; the defended worm plays no part in the
  // answer.
  return move[ti][tj].move_safety;
}

namespace {

// The neighbours of the worm w of the other colour than its dragon: its
// dragon's neighbours when the worm is the whole dragon, else the strings
// next to it.  Written as points of those dragons.
int secondary_neighbors(int wi, int wj, int *ni, int *nj)
{
  const dragon_data &d = dragon[wi][wj];
  int count = 0;
  // A worm of 3 stones in a dragon of 3 takes the dragon's neighbours. In a dragon of 7 some of
  // those may lie nowhere near the worm, so only the strings touching it are used.
  if (d.size == worm[wi][wj].size) {
    const dragon_data2 *rec = dragon2_of(wi, wj);
    if (!rec)
      return 0;
    const dragon_data2 &d2 = *rec;
    for (int k = 0; k < d2.neighbors; k++) {
      const dragon_data2 &nb = dragon2[d2.adjacent[k]];
      if (dragon[nb.origini][nb.originj].color == OTHER_COLOR(d.color)) {
        ni[count] = nb.origini;
        nj[count] = nb.originj;
        count++;
      }
    }
    return count;
  }
  int adji[MAXCHAIN];
  int adjj[MAXCHAIN];
  int adj = chainlinks(wi, wj, adji, adjj);
  // Two of these strings can belong to one dragon, so the result may name a dragon more than once;
  // the caller has to compare dragons, not points.
  for (int k = 0; k < adj; k++)
    if (dragon[adji[k]][adjj[k]].color == OTHER_COLOR(d.color)) {
      ni[count] = adji[k];
      nj[count] = adjj[k];
      count++;
    }
  return count;
}

bool dragon_secure(int i, int j)
{
  const dragon_data2 *d2 = dragon2_of(i, j);
  // A dragon without a record counts as not secure, so the caller keeps the connection reason
  // instead of skipping it.
  if (!d2)
    return false;
  return d2->safety == STRONGLY_ALIVE || d2->safety == INVINCIBLE;
}

void induce_from_reason(int m, int n, int type, int wi, int wj)
{
  int ni[MAXCHAIN];
  int nj[MAXCHAIN];
  int count = secondary_neighbors(wi, wj, ni, nj);
  int best = -1;
  // Picks the largest neighbour; on equal sizes the first one found stays.
  for (int k = 0; k < count; k++)
    if (best == -1 || dragon[ni[k]][nj[k]].size > dragon[ni[best]][nj[best]].size)
      best = k;
  if (best == -1)
    return;
  int bi = ni[best];
  int bj = nj[best];
  // Each other neighbour is paired with the largest one only: sizes 12, 5 and 3 give the pairs
  // 12-5 and 12-3, but not 5-3. A single neighbour gives no pair.
  for (int k = 0; k < count; k++) {
    // This skips the largest dragon itself as well as further strings that belong to it.
    if (same_dragon(ni[k], nj[k], bi, bj))
      continue;
    // Capturing a worm joins the mover's dragons around it, while rescuing an own worm keeps the
    // opponent's dragons around it apart. When the captured worm was dead already and both dragons
    // are secure, joining them gains nothing.
    if (type == ATTACK_MOVE) {
      if (dragon[wi][wj].matcher_status == DEAD && dragon_secure(bi, bj)
          && dragon_secure(ni[k], nj[k]))
        continue;
      add_connection_move(m, n, bi, bj, ni[k], nj[k]);
    }
    else
      add_cut_move(m, n, bi, bj, ni[k], nj[k]);
  }
}

}  // namespace

void induce_secondary_move_reasons(int color)
{
  for_each_reason_copied([color](int m, int n, int type, int what) {
    if (type != ATTACK_MOVE && type != DEFENSE_MOVE)
      return;
    int wi = wormi[what];
    int wj = wormj[what];
    bool own = worm[wi][wj].color == color;
    // Lets through attacks on the opponent and defences of own worms: an attack on an own worm
    // compares true with true, and a defence of an opponent's worm false with false, and both
    // return.
    if ((type == ATTACK_MOVE) == own)
      return;
    // A worm that cannot be defended is lost whoever moves, so taking it brings the dragons around
    // it nothing new.
    if (worm[wi][wj].defend_code == 0)
      return;
    const dragon_data2 *d2 = dragon2_of(wi, wj);
    if (d2 && d2->safety == INESSENTIAL)
      return;
    if (type == DEFENSE_MOVE && !strategically_sound_defense(wi, wj, m, n))
      return;
    induce_from_reason(m, n, type, wi, wj);
  });
}

namespace {

// The attack reason on a target of effective size below 8 vouches for the
// move only when no more than one of the mover's dragons touches the
// target and the defender next to the move survives it.
bool attack_reason_safe(int m, int n, int color, int ti, int tj, bool owl, float eff)
{
  // The size is cut to a whole number first, so 7.9 goes on to the checks below and 8.0 passes.
  if ((int)eff >= 8)
    return true;

  int count = 0;
  int li = -1, lj = -1;
  if (!owl) {
    int adji[MAXCHAIN];
    int adjj[MAXCHAIN];
    int adj = chainlinks(ti, tj, adji, adjj);
    int seen[MAXCHAIN];
    for (int k = 0; k < adj; k++) {
      if (p[adji[k]][adjj[k]] != color)
        continue;
      // Several strings of one dragon may touch the target, so they are counted by dragon id, once
      // each.
      int id = dragon[adji[k]][adjj[k]].id;
      bool listed = false;
      for (int l = 0; l < count; l++)
        if (seen[l] == id)
          listed = true;
      if (listed)
        continue;
      seen[count++] = id;
      li = adji[k];
      lj = adjj[k];
    }
  }
  else if (const dragon_data2 *rec = dragon2_of(ti, tj)) {
    const dragon_data2 &d2 = *rec;
    for (int k = 0; k < d2.neighbors; k++) {
      const dragon_data2 &nb = dragon2[d2.adjacent[k]];
      if (dragon[nb.origini][nb.originj].color == color) {
        count++;
        li = nb.origini;
        lj = nb.originj;
      }
    }
  }
  // From here on at most one dragon was found, so li and lj name that dragon or are still -1.
  if (count > 1)
    return false;

  int di = -1, dj = -1;
  FOR_EACH_NEIGHBOR(m, n, ai, aj) {
    if (p[ai][aj] == color) {
      di = ai;
      dj = aj;
      break;
    }
  }
  // With no own stone next to the move, the dragon touching the target is tested instead. If there
  // is none either, di stays -1 and the reason is accepted.
  if (di == -1) {
    di = li;
    dj = lj;
  }
  // An ALIVE dragon needs no reading; any other must be saved by the move itself.
  if (di != -1 && dragon[di][dj].matcher_status != ALIVE)
    return owl_does_defend(m, n, di, dj) != 0;
  return true;
}

bool alive_for_connection(int i, int j)
{
  const dragon_data &d = dragon[i][j];
  // The owl result decides when there is one; the general status is used only for a dragon the owl
  // code has not checked.
  return d.owl_status == ALIVE || (d.owl_status == UNCHECKED && d.status == ALIVE);
}

void examine_point_safety(int m, int n, int color)
{
  // Two separate findings: reason_ok says that some reason justifies the move, known_safe that
  // this reason also vouches for the stone. SEMEAI_MOVE sets both, while EXPAND_TERRITORY_MOVE
  // sets only the first and leaves the verdict to safe_move(). Neither flag is ever taken back.
  bool reason_ok = false;
  bool known_safe = false;
  FOR_EACH_REASON(m, n, r) {
    switch (r.type) {
    case ATTACK_MOVE:
    case OWL_ATTACK_MOVE: {
      bool owl = r.type == OWL_ATTACK_MOVE;
      int ti = owl ? dragoni[r.what] : wormi[r.what];
      int tj = owl ? dragonj[r.what] : wormj[r.what];
      float eff = owl ? dragon[ti][tj].effective_size : worm[ti][tj].effective_size;
      if (attack_reason_safe(m, n, color, ti, tj, owl, eff))
        known_safe = reason_ok = true;
      break;
    }
    case SEMEAI_MOVE:
    case ATTACK_EITHER_MOVE:
    case DEFEND_BOTH_MOVE:
    case OWL_DEFENSE_MOVE:
      known_safe = reason_ok = true;
      break;
    case DEFENSE_MOVE: {
      int wi = wormi[r.what];
      int wj = wormj[r.what];
      // Saving the worm justifies the move but does not vouch for the new stone, so safe_move()
      // still has to agree.
      if (dragon[wi][wj].matcher_status == ALIVE || owl_does_defend(m, n, wi, wj))
        reason_ok = true;
      break;
    }
    case CONNECTION_MOVE: {
      int d1 = conn_dragon1[r.what];
      int d2 = conn_dragon2[r.what];
      int ai = dragoni[d1], aj = dragonj[d1];
      int bi = dragoni[d2], bj = dragonj[d2];
      if (alive_for_connection(ai, aj) || alive_for_connection(bi, bj)
          || owl_connection_defends(m, n, ai, aj, bi, bj))
        known_safe = reason_ok = true;
      break;
    }
    case CUT_MOVE:
      // While scoring, a cut neither justifies the move nor vouches for it, so another reason must
      // carry the point.
      if (!doing_scoring)
        known_safe = reason_ok = true;
      break;
    case BLOCK_TERRITORY_MOVE:
    case EXPAND_TERRITORY_MOVE:
    case EXPAND_MOYO_MOVE:
      reason_ok = true;
      break;
    default:
      break;
    }
    // A failed safe_move() does not end the walk, since a later reason may still vouch for the
    // move: an expanding move that fails here passes if a SEMEAI_MOVE follows.
    if (reason_ok && (known_safe || safe_move(m, n, color)))
      break;
  }
  move[m][n].move_safety = (reason_ok && (known_safe || safe_move(m, n, color))) ? 1 : 0;
}

}  // namespace

void examine_move_safety(int color)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      // A negative first entry marks an empty list. The flag is cleared explicitly, so no older
      // verdict survives at such a point.
      if (move[m][n].reason[0] < 0) {
        move[m][n].move_safety = 0;
        continue;
      }
      double start = showtime ? qv_gettimeofday() : 0.0;
      examine_point_safety(m, n, color);
      if (showtime) {
        double spent = qv_gettimeofday() - start;
        if (spent > 1.0) {
          gprintf("    examine_move_safety: %m:", m, n);
          std::fprintf(stderr, " %.2f sec\n", spent);
        }
      }
    }
}
