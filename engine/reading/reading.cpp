// Tactical reading: can a string of at most four liberties be captured
// with its opponent to move (attack), can it be saved with its owner to
// move (find_defense)?  The public entries consult the persistent cache;
// the recursive entries screen the string, consult the reading cache and
// dispatch on the liberty count to the defence and attack readers below.
#include <cstdlib>
#include <cstring>

#include "reading_internal.h"

namespace {

// ---------------------------------------------------------------------------
// Move loops
// ---------------------------------------------------------------------------

// The fewest liberties with which a string is beyond attack at stack
// level `level`: do_attack gives up on it there without reading (four
// beyond fourlib_depth, else five).
inline int unattackable_liberties(int level)
{
  // do_attack and defender_loop both take the limit from here, since the loop counts an extension
  // as a rescue on the strength of it. It asks for stackp + 1 because the extension would itself
  // be on the stack. With a fourlib_depth of 7, say, level 7 answers 5 and level 8 answers 4.
  return level > fourlib_depth ? 4 : 5;
}

// The ko condition a reader was called with. It is passed by value, so every candidate of a loop
// starts from the same condition and what one trial move changes goes into a separate `next`.
struct ko_state {
  int komaster;
  int kom_i;
  int kom_j;
};

// The defender tries the candidates from `first` on.  True when one saves
// the string outright; its move goes to (*wi, *wj).
bool defender_loop(reader_frame &r, int si, int sj, const reading_moves &moves, int first,
                   bool branch_limit, const char *label, ko_state ko, int *wi, int *wj)
{
  // *wi and *wj are written only for an outright win. Results that depend on a ko are left in
  // r.saved, so a false return does not mean that nothing was found.
  int color = p[si][sj];
  for (int k = first; k < moves.num; k++) {
    // The test is on k, not on k - first: from branch_depth on, the candidate at index 0 is still
    // read and the rest are dropped. The order of the list therefore decides what a deep read
    // sees.
    if (branch_limit && stackp >= branch_depth && k > 0)
      break;
    int mi = moves.movei[k];
    int mj = moves.movej[k];
    // A ko capture is considered only while nothing is saved yet, so an answer already in hand is
    // not followed by further ko reading.
    int consider_ko = stackp <= ko_depth && r.saved.code == 0;
    ko_state next;
    int ko_move;
    // An extension that leaves the string beyond attack at the next level
    // is not played: the attack there fails without reading.
    int unread = unattackable_liberties(stackp + 1);
    int pushed = komaster_trymove_or_count_extension(mi, mj, color, label, si, sj, ko.komaster,
                                                     ko.kom_i, ko.kom_j, &next.komaster,
                                                     &next.kom_i, &next.kom_j, &ko_move,
                                                     consider_ko, unread);
    if (!pushed)
      continue;
    // An extension counted without being played leaves acode at 0, the same as an attack that
    // failed, and so wins below. Only a result of 1 has put a move on the stack, so popgo must
    // stay inside that branch.
    int acode = 0;
    if (pushed == 1) {
      acode = do_attack(si, sj, nullptr, nullptr, next.komaster, next.kom_i, next.kom_j);
      popgo();
    }
    // A move that needs the ko condition is worth KO_B at best, even when the attack after it
    // fails completely. It must therefore be tested before the plain acode == 0 case, which would
    // report a full win.
    if (ko_move) {
      if (acode != WIN)
        r.saved.set(KO_B, mi, mj);
    }
    else if (acode == 0) {
      *wi = mi;
      *wj = mj;
      return true;
    }
    else
      r.saved.record(answer_to_mover(acode), mi, mj);
  }
  return false;
}

// The attacker tries the candidates from `first` on; a candidate counts
// only when the string cannot be defended for certain and the attacker,
// moving again, could attack it.
bool attacker_loop(reader_frame &r, int si, int sj, const reading_moves &moves, int first,
                   bool branch_limit, bool ask_ko, const char *label, ko_state ko, int *wi,
                   int *wj)
{
  // The mirror of defender_loop with the attacker to move. Here the code comes from
  // attacker_answer and is already the attacker's own, so it is recorded without answer_to_mover.
  int other = OTHER_COLOR(p[si][sj]);
  for (int k = first; k < moves.num; k++) {
    // Also tested on the absolute index: a second phase starting at first > 0 reads nothing at all
    // from branch_depth on.
    if (branch_limit && stackp >= branch_depth && k > 0)
      break;
    int mi = moves.movei[k];
    int mj = moves.movej[k];
    // ask_ko lets a caller rule out conditional ko captures altogether, as attack4 does.
    int consider_ko = ask_ko && stackp <= ko_depth && r.saved.code == 0;
    ko_state next;
    int ko_move;
    if (!komaster_trymove(mi, mj, other, label, si, sj, ko.komaster, ko.kom_i, ko.kom_j,
                          &next.komaster, &next.kom_i, &next.kom_j, &ko_move, consider_ko))
      continue;
    // Must be asked while the candidate is still on the board. The popgo after it comes before
    // every branch, so the stack is level again whichever way the loop goes on.
    int code = attacker_answer(si, sj, next.komaster, next.kom_i, next.kom_j);
    popgo();
    if (code == 0)
      continue;
    if (ko_move)
      r.saved.set(KO_B, mi, mj);
    else if (code == WIN) {
      *wi = mi;
      *wj = mj;
      return true;
    }
    else
      r.saved.record(code, mi, mj);
  }
  return false;
}

// ---------------------------------------------------------------------------
// Helpers of the readers
// ---------------------------------------------------------------------------

bool has_neighbor_of_color(int i, int j, int color)
{
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == color)
      return true;
  return false;
}

// Adds a liberty of the string as an attacker's candidate: always within
// backfill_depth; deeper, a liberty next to an attacker stone (or, for
// attack2 beyond depth, one of two liberties that are apart) only when it
// is not a self-atari for the attacker.  `self_atari` answers that, and
// is asked only then.
template <typename SelfAtari>
void add_liberty_candidate(reading_moves *moves, int li, int lj, int other,
                           bool apart_beyond_depth, SelfAtari self_atari)
{
  // At shallow levels even a self-atari is worth reading, since it may be a throw-in or a
  // sacrifice, so `self_atari` is not consulted.
  if (stackp <= backfill_depth) {
    add_move(moves, li, lj, 0);
    return;
  }
  // The two exits differ only in the self-atari test: a deep liberty that touches no attacker
  // stone, and is not covered by apart_beyond_depth, is added untested by the last line.
  if (has_neighbor_of_color(li, lj, other) || apart_beyond_depth) {
    if (!self_atari())
      add_move(moves, li, lj, 0);
    return;
  }
  add_move(moves, li, lj, 0);
}

// For callers without a self-atari answer at hand. The lambda runs only in the deep case that asks
// for it; attack2_candidates uses the template directly because it has worked out the answer
// already.
void add_liberty_candidate(reading_moves *moves, int li, int lj, int other,
                           bool apart_beyond_depth)
{
  add_liberty_candidate(moves, li, lj, other, apart_beyond_depth,
                        [=] { return is_self_atari(li, lj, other); });
}

// The liberty of every attacker string in atari next to the string, after
// the captures that would save it.
void add_rescues_of_attacker_strings(const short_chainlinks &links, reading_moves *moves)
{
  for (int k = 0; k < links.ataris; k++) {
    // The captures are added ahead of the extension for each string in turn, so one string's
    // extension can stand before the next string's captures until order_candidates sorts the list.
    break_chain_moves(links.atari_i[k], links.atari_j[k], moves);
    add_move(moves, links.atari_libi[k], links.atari_libj[k], 0);
  }
}

// The first candidates of attack3 and attack4: the rescues of the attacker
// strings in atari next to the string, then the double ataris against the
// ones of two liberties, from one list of the string's neighbours.
void attack_chain_candidates(int si, int sj, reading_moves *moves)
{
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links, false);
  add_rescues_of_attacker_strings(links, moves);
  double_atari_chain2(si, sj, links, moves);
}

// Plays P for the defender and reads the attack; answers the defender's
// code (0 when P cannot be played or `fails` rejects the new position).
// `fails` sees the position after P.
template <typename Fails>
int defender_backfill(int si, int sj, int pi, int pj, const char *label, ko_state ko,
                      Fails fails)
{
  int color = p[si][sj];
  // Unlike the candidate loops, this plays without the conditional ko form of the move, so the ko
  // condition goes on to do_attack unchanged.
  if (!trymove(pi, pj, color, label, si, sj, ko.komaster, ko.kom_i, ko.kom_j))
    return 0;
  int code = 0;
  // The shape test comes before the read, so a rejected fill costs no reading nodes. The code
  // stays 0 and the move is still taken back below.
  if (!fails())
    code = answer_to_mover(do_attack(si, sj, nullptr, nullptr, ko.komaster, ko.kom_i,
                                     ko.kom_j));
  popgo();
  return code;
}

// ---------------------------------------------------------------------------
// Defence phases
// ---------------------------------------------------------------------------

// defend1's ko backfilling: a lone stone whose liberty is a ko capture for
// the opponent fills the liberties around the ko point.
bool defend1_ko_backfill(reader_frame &r, int si, int sj, int li, int lj, ko_state ko,
                         int *wi, int *wj)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  // The is_ko test is made for the opponent at the string's last liberty: filling around that
  // point is meant for the case where the capture itself starts a ko.
  if (stackp > backfill_depth || countstones(si, sj) != 1
      || !is_ko(li, lj, other, nullptr, nullptr))
    return false;
  int libi[6];
  int libj[6];
  int libs = approxlib(li, lj, color, 6, libi, libj);
  // The arrays hold six points and a count that reaches six is given up, so the loop reads at most
  // five fills.
  if (libs >= 6)
    return false;
  for (int k = 0; k < libs; k++) {
    // Points where the opponent would put himself in atari are passed over, but a single point is
    // tried in any case, since there is no other to fall back on.
    if (libs > 1 && is_self_atari(libi[k], libj[k], other))
      continue;
    int code = defender_backfill(si, sj, libi[k], libj[k], "attack1-C", ko,
                                 [] { return false; });
    if (code == WIN) {
      *wi = libi[k];
      *wj = libj[k];
      return true;
    }
    r.saved.record(code, libi[k], libj[k]);
  }
  return false;
}

// defend2's liberty backfilling at any depth.
bool defend2_backfill(reader_frame &r, int si, int sj, const int libi[], const int libj[],
                      const reading_moves &moves, ko_state ko, int *wi, int *wj)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  // Each liberty is handled by what an attacker stone there would meet. If it is self-atari, the
  // fills come from the points approxlib lists for the defender; otherwise the liberty is used
  // only when the attacker would get exactly two liberties there.
  for (int k = 0; k < 2; k++) {
    int bi[6];
    int bj[6];
    if (is_self_atari(libi[k], libj[k], other)) {
      int n = approxlib(libi[k], libj[k], color, 6, bi, bj);
      for (int l = 0; l < n; l++) {
        // Listed points were already offered to defender_loop, which defend2 calls without a
        // branch limit, so trying them here would repeat the work.
        if (move_listed(&moves, bi[l], bj[l]))
          continue;
        int pi = bi[l];
        int pj = bj[l];
        // The fill is rejected only when it leaves two or more stones in atari. A lone stone in
        // atari may still be a useful sacrifice and is read.
        int code = defender_backfill(si, sj, pi, pj, "defend2-C", ko, [pi, pj] {
          return countlib(pi, pj) == 1 && countstones(pi, pj) >= 2;
        });
        if (code == WIN) {
          *wi = pi;
          *wj = pj;
          return true;
        }
        r.saved.record(code, pi, pj);
      }
    }
    else if (approxlib(libi[k], libj[k], other, 3, bi, bj) == 2) {
      // The cap of 3 tells two points from more: a count of exactly 2 means bi and bj hold all of
      // them. A fill that would be self-atari for the defender is skipped before it is played.
      for (int l = 0; l < 2; l++) {
        if (move_listed(&moves, bi[l], bj[l]) || is_self_atari(bi[l], bj[l], color))
          continue;
        int code = defender_backfill(si, sj, bi[l], bj[l], "defend2-D", ko,
                                     [] { return false; });
        if (code == WIN) {
          *wi = bi[l];
          *wj = bj[l];
          return true;
        }
        r.saved.record(code, bi[l], bj[l]);
      }
    }
  }
  return false;
}

// special_rescue at each of the given points.
bool special_rescues(reader_frame &r, int si, int sj, const int pi[], const int pj[], int n,
                     ko_state ko, int *wi, int *wj)
{
  // The points are tried in the order given and the first outright win stops the search.
  for (int k = 0; k < n; k++) {
    int ti, tj;
    int code = special_rescue(si, sj, pi[k], pj[k], &ti, &tj, ko.komaster, ko.kom_i, ko.kom_j);
    if (r.take(code, ti, tj)) {
      *wi = ti;
      *wj = tj;
      return true;
    }
  }
  return false;
}

// The superstring phase of defend2 and defend3: fill the superstring's
// liberties that are not the string's own, then try special rescues there.
// Answers 1 for a win by a filled liberty, 2 for one by a special rescue.
int superstring_liberty_defence(reader_frame &r, int si, int sj, const char *label,
                                ko_state ko, int *wi, int *wj)
{
  int libs;
  int sli[MAX_LIBERTIES];
  int slj[MAX_LIBERTIES];
  find_superstring_liberties(si, sj, &libs, sli, slj, 3);
  // The string's own liberties are left out because defence_candidates has already offered them to
  // defender_loop. The filtered list is kept, as the special rescues below walk the same points.
  int outside = 0;
  int oi[MAX_LIBERTIES];
  int oj[MAX_LIBERTIES];
  for (int k = 0; k < libs; k++)
    if (!liberty_of_string(sli[k], slj[k], si, sj)) {
      oi[outside] = sli[k];
      oj[outside] = slj[k];
      outside++;
    }
  for (int k = 0; k < outside; k++) {
    int pi = oi[k];
    int pj = oj[k];
    // Stricter than the fill in defend2_backfill: any fill left with one liberty is rejected, a
    // lone stone included.
    int code = defender_backfill(si, sj, pi, pj, label, ko,
                                 [pi, pj] { return countlib(pi, pj) == 1; });
    if (code == WIN) {
      *wi = pi;
      *wj = pj;
      return 1;
    }
    r.saved.record(code, pi, pj);
  }
  // All fills are read before any special rescue. Callers use the difference between 1 and 2 only
  // for the trace text; either one is a win.
  return special_rescues(r, si, sj, oi, oj, outside, ko, wi, wj) ? 2 : 0;
}

// The common start of defend1 .. defend4.
bool defence_entry(reader_frame &r, int routine, int expected_libs, int *psi, int *psj,
                   ko_state ko, int *i, int *j, int *code)
{
  int si = *psi;
  int sj = *psj;
  // Every reader entry is paid for, cache hits included, since the count comes before the lookup.
  // Once the budget is spent the answer 0 is no real failure: read_string sees the question as
  // truncated and keeps such a result out of the persistent cache.
  if (!count_reading_node()) {
    *code = r.finish_with(0, -1, -1, i, j, "node budget spent");
    return true;
  }
  ASSERT1(p[si][sj] != 0, -1, -1);
  switch (expected_libs) {
  case 1: ASSERT1(countlib(si, sj) == 1, -1, -1); break;
  case 2: ASSERT1(countlib(si, sj) == 2, -1, -1); break;
  case 3: ASSERT1(countlib(si, sj) == 3, -1, -1); break;
  default: ASSERT1(countlib(si, sj) == 4, -1, -1); break;
  }
  if (verbose > 2) {
    if (expected_libs == 1)
      gprintf("try to escape atari on %m.\n", si, sj);
    else
      gprintf("trying to rescue %m\n", si, sj);
  }
  // True means *code is the final answer and the reader must return it at once. The lookup gets
  // the addresses of the string's coordinates, so the readers take colour and liberties from si
  // and sj only after this call.
  return r.cache_lookup(routine, ko.komaster, ko.kom_i, ko.kom_j, psi, psj, i, j, code);
}

int defence_failed(reader_frame &r, int *i, int *j)
{
  // A saved ko answer is a partial success, so the failure message is printed only when nothing
  // was saved; finish is called in both cases.
  if (r.saved.code == 0 && verbose > 2)
    gprintf("failed to find rescuing move.\n");
  return r.finish(i, j);
}

// Candidates shared by defend2 .. defend4.
void defence_candidates(int si, int sj, const int libi[], const int libj[], int libs,
                        bool edge_moves, reading_moves *moves)
{
  // The string's own liberties go in first, then moves against the surrounding attacker strings.
  // defend4 passes edge_moves as false and so does without both edge generators.
  for (int k = 0; k < libs; k++)
    add_move(moves, libi[k], libj[k], 0);
  // The neighbour strings the three generators below look at, listed in
  // one walk.
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links, edge_moves);
  break_chain_moves(links, moves);
  break_chain2_efficient_moves(si, sj, links, moves);
  if (edge_moves) {
    propose_edge_moves(si, sj, libi, libj, libs, moves, p[si][sj]);
    edge_clamp(si, sj, links, moves);
  }
}

// ---------------------------------------------------------------------------
// Attack phases
// ---------------------------------------------------------------------------

// The superstring attack of attack2 and attack3: play on the superstring's
// liberties that are not the string's own, or on the single liberty of
// such a move when that is the better stone.
bool superstring_attack(reader_frame &r, int si, int sj, int cap, const char *label,
                        const char *replacement_label, ko_state ko, int *wi, int *wj)
{
  int other = OTHER_COLOR(p[si][sj]);
  int libs;
  int sli[MAX_LIBERTIES];
  int slj[MAX_LIBERTIES];
  find_superstring_liberties(si, sj, &libs, sli, slj, cap);
  // With more than five liberties the superstring is left alone, as too open for filling to be
  // likely to pay.
  if (libs > 5)
    return false;
  for (int k = 0; k < libs; k++) {
    int ti = sli[k];
    int tj = slj[k];
    // The string's own liberties are already candidates of attack2 and attack3, subject to their
    // self-atari test, so only the outer ones are new here.
    if (liberty_of_string(ti, tj, si, sj))
      continue;
    if (!trymove(ti, tj, other, label, si, sj, ko.komaster, ko.kom_i, ko.kom_j))
      continue;
    // A stone that lands in atari is not read as it stands. Its one liberty is looked up while the
    // stone is still on the board, and is played instead if an attacker stone there would have at
    // least two liberties; otherwise the point is dropped.
    if (countlib(ti, tj) == 1) {
      int bi, bj;
      findlib(ti, tj, 1, &bi, &bj);
      bool replace = approxlib(bi, bj, other, 2, nullptr, nullptr) >= 2;
      popgo();
      if (!replace)
        continue;
      // ti and tj are overwritten so that a win or a ko answer below names the stone really
      // played, not the liberty the search started from.
      ti = bi;
      tj = bj;
      if (!trymove(ti, tj, other, replacement_label, si, sj, ko.komaster, ko.kom_i, ko.kom_j))
        continue;
    }
    int code = attacker_answer(si, sj, ko.komaster, ko.kom_i, ko.kom_j);
    popgo();
    if (code == WIN) {
      *wi = ti;
      *wj = tj;
      return true;
    }
    r.saved.record(code, ti, tj);
  }
  return false;
}

// The common start of attack3 and attack4.
bool attack_entry(reader_frame &r, int routine, int *psi, int *psj, ko_state ko, int *i,
                  int *j, int *code)
{
  int si = *psi;
  int sj = *psj;
  if (!count_reading_node()) {
    *code = r.finish_with(0, -1, -1, i, j, "node budget spent");
    return true;
  }
  ASSERT1(p[si][sj] != 0, -1, -1);
  // A negative routine skips the lookup. attack4 passes -1: do_attack has already asked the cache
  // about the same string under ATTACK.
  if (routine >= 0
      && r.cache_lookup(routine, ko.komaster, ko.kom_i, ko.kom_j, psi, psj, i, j, code))
    return true;
  // Past the depth limit the attack counts as failed, so doubt favours the defender. The test
  // follows the lookup, so a cached answer is still used there. attack2 has no such cut-off and
  // reads on beyond depth.
  if (stackp > depth) {
    *code = r.finish_with(0, -1, -1, i, j, "stackp > depth");
    return true;
  }
  return false;
}

// Reached when no phase won outright. A ko answer saved on the way must not be lost, so this goes
// through finish rather than finish_with(0, ...).
int attack_failed(reader_frame &r, int *i, int *j)
{
  return r.finish(i, j);
}

// attack3's second phase: moves against the attacker strings of two
// liberties next to the string.
void attack3_chain2_candidates(int si, int sj, reading_moves *moves)
{
  int other = OTHER_COLOR(p[si][sj]);
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links, false);
  for (int k = 0; k < links.twos; k++) {
    const int *li = links.two_libi[k];
    const int *lj = links.two_libj[k];
    // The cap of 4 makes "> 3" mean four or more. A string that could extend that far from both
    // liberties is in no danger and is skipped; counts of 4 and 3 still keep it.
    if (approxlib(li[0], lj[0], other, 4, nullptr, nullptr) > 3
        && approxlib(li[1], lj[1], other, 4, nullptr, nullptr) > 3)
      continue;
    // Every kept string yields captures of its own attackers, moves against their two-liberty
    // strings, and its two extensions.
    break_chain_moves(links.twoi[k], links.twoj[k], moves);
    break_chain2_moves(links.twoi[k], links.twoj[k], moves, 1);
    add_move(moves, li[0], lj[0], 0);
    add_move(moves, li[1], lj[1], 0);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Public entries
// ---------------------------------------------------------------------------

namespace {

using top_reader = int (*)(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);

// Set by read_string alone, and true only after a fresh read that ran to its end. An answer out of
// the persistent cache leaves it false; the quick answers for more than four liberties do not
// touch it.
bool last_read_complete = false;

// The reading below attack and find_defense, one question with its node
// budget: the persistent cache, then a fresh shadow and one read of the
// string, stored back when complete (and not cut short by the budget).
int read_string(int routine, top_reader reader, const char *trace_name, int si, int sj,
                int *i, int *j)
{
  // Constructed before any reading and asked for truncated() at the end, so it must live through
  // the whole function.
  reading_question question;
  unsigned nodes_when_called = (unsigned)reading_node_counter;
  reading_state_check check;
  int oi, oj;
  // The persistent cache is keyed by the origin, so a question about any stone of the string finds
  // the same entry.
  find_origin(si, sj, &oi, &oj);
  int result, mi, mj;
  last_read_complete = false;
  // A hit returns before shadow is cleared, so shadow then still describes some earlier read.
  if (search_persistent_reading_cache(routine, oi, oj, &result, &mi, &mj)) {
    write_move(i, j, mi, mj);
    return result;
  }

  // The active area of a stored answer is built from shadow. Marks left by an earlier question
  // would enlarge that area and make the entry fail on changes that have nothing to do with it.
  std::memset(shadow, 0, sizeof shadow);
  read_token outer = reading_cache_begin_read();
  // Reset to "no move", so that a failed read does not report leftovers.
  mi = -1;
  mj = -1;
  // The top of a question starts with no komaster: EMPTY and no ko point.
  result = reader(si, sj, &mi, &mj, EMPTY, -1, -1);
  // reading_cache_end_read stands to the left of && so that it runs even for a truncated question
  // and always closes the read opened above.
  bool complete = reading_cache_end_read(outer) && !question.truncated();
  // Unsigned subtraction gives the right cost even if the counter wraps during the read: from
  // 4294967290 to 10 is 16 nodes.
  int nodes = (int)((unsigned)reading_node_counter - nodes_when_called);

  if ((debug & DEBUG_READING_PERFORMANCE) && nodes > 999) {
    if (result)
      gprintf("%o%s %m(%m) = %d %M, %d nodes ", trace_name, si, sj, oi, oj, result, mi, mj,
              nodes);
    else
      gprintf("%o%s %m(%m) = %d, %d nodes ", trace_name, si, sj, oi, oj, 0, nodes);
    dump_stack();
  }
  // An incomplete answer goes back to the caller but is not stored, or later moves would reuse it
  // as if the reading had been finished.
  if (complete)
    store_persistent_reading_cache(routine, oi, oj, result, mi, mj, nodes);
  last_read_complete = complete;
  write_move(i, j, mi, mj);
  return result;
}

}  // namespace

bool last_read_was_complete()
{
  return last_read_complete;
}

int attack(int si, int sj, int *i, int *j)
{
  // More than four liberties is beyond the attack readers at any depth. The answer is given
  // without writing *i and *j, so a caller that looks at them must set them beforehand.
  if (countlib(si, sj) > 4)
    return 0;
  return read_string(ATTACK, do_attack, "attack", si, sj, i, j);
}

int find_defense(int si, int sj, int *i, int *j)
{
  // The counterpart in attack answers 0; here the string counts as saved, and (-1, -1) says that
  // no move is needed.
  if (countlib(si, sj) > 4) {
    write_move(i, j, -1, -1);
    return WIN;
  }
  return read_string(FIND_DEFENSE, do_find_defense, "defend", si, sj, i, j);
}

// Answers without going through read_string, so the persistent cache is neither searched nor
// filled. shadow is cleared first, even for the quick answer, and afterwards holds the marks of
// this read alone. -1 means that the budget cut the read short, so the result must be tested for
// it before use as a code.
int read_string_afresh(int routine, int si, int sj)
{
  std::memset(shadow, 0, sizeof shadow);
  if (countlib(si, sj) > 4)
    return routine == ATTACK ? 0 : WIN;
  reading_question question(false);
  int saved_hashflags = hashflags;
  // Zero only for the length of this read. The old flags have to be put back before returning, as
  // they are global.
  hashflags = 0;
  int result = routine == ATTACK ? do_attack(si, sj, NULL, NULL, EMPTY, -1, -1)
                                 : do_find_defense(si, sj, NULL, NULL, EMPTY, -1, -1);
  hashflags = saved_hashflags;
  return question.truncated() ? -1 : result;
}

int attack_and_defend(int si, int sj, int *attack_code, int *attacki, int *attackj,
                      int *defend_code, int *defendi, int *defendj)
{
  int ai = -1, aj = -1, di = -1, dj = -1;
  int dcode = 0;
  int acode = attack(si, sj, &ai, &aj);
  // The defence is asked only when there is an attack. A *defend_code of 0 can therefore mean "not
  // asked" as well as "cannot be saved"; *attack_code tells the two apart.
  if (acode) {
    dcode = find_defense(si, sj, &di, &dj);
    // A full defence that needs no move contradicts the attack, so the attack is withdrawn. The
    // caller then gets attack code 0 with defend code WIN, and the function answers 0.
    if (dcode == WIN && di == -1 && dj == -1) {
      acode = 0;
      ai = -1;
      aj = -1;
    }
  }
  if (attack_code)
    *attack_code = acode;
  write_move(attacki, attackj, ai, aj);
  if (defend_code)
    *defend_code = dcode;
  write_move(defendi, defendj, di, dj);
  // Nonzero only when both sides have something to gain by moving first, ko results included.
  return acode != 0 && dcode != 0;
}

// ---------------------------------------------------------------------------
// Recursive entries
// ---------------------------------------------------------------------------

int do_attack(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  int color = p[si][sj];
  ASSERT1(color != 0, si, sj);
  reader_frame r("attack", si, sj);
  int libs = countlib(si, sj);
  // Tested before the lookup, so a string over the limit costs neither a cache access nor a node.
  // It also leaves the switch below with at most four liberties, which is why its default can be
  // attack4.
  if (libs >= unattackable_liberties(stackp))
    return r.finish_with(0, -1, -1, i, j, "too many liberties");

  int code;
  if (r.cache_lookup(ATTACK, komaster, kom_i, kom_j, &si, &sj, i, j, &code))
    return code;

  // Stays (-1, -1) for a string without liberties, where the result is WIN but there is no move to
  // name.
  int mi = -1, mj = -1;
  int result = 0;
  switch (libs) {
  case 0: result = WIN; break;  // already captured (a set-up position)
  case 1: result = attack1(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  case 2: result = attack2(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  case 3: result = attack3(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  default: result = attack4(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  }
  ASSERT1(result >= 0 && result <= 3, si, sj);
  return r.finish_with(result, mi, mj, i, j, nullptr);
}

int do_find_defense(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  if (verbose > 2)
    gprintf("Can we rescue %m?\n", si, sj);
  reader_frame r("find_defense", si, sj);
  int libs = countlib(si, sj);
  // Beyond depth only strings of one or two liberties are still read. A string of three liberties
  // goes to defend3 at stackp == depth but counts as saved one level deeper, matching the cut-off
  // in attack_entry.
  if (libs > 4 || (libs >= 3 && stackp > depth)) {
    write_move(i, j, -1, -1);
    return r.finish_with(WIN, -1, -1, i, j, "too many liberties or stackp > depth");
  }

  int code;
  if (r.cache_lookup(FIND_DEFENSE, komaster, kom_i, kom_j, &si, &sj, i, j, &code))
    return code;

  int mi = -1, mj = -1;
  int result = 0;
  switch (libs) {
  // The opposite of do_attack's answer for the same position: a string without liberties is lost.
  case 0: result = 0; break;  // already captured (a set-up position)
  case 1: result = defend1(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  case 2: result = defend2(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  case 3: result = defend3(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  default: result = defend4(si, sj, &mi, &mj, komaster, kom_i, kom_j); break;
  }
  if (result != 0 && verbose > 2)
    gprintf("saving move for %m found at %m!\n", si, sj, mi, mj);
  return r.finish_with(result, mi, mj, i, j, nullptr);
}

// ---------------------------------------------------------------------------
// Defence readers
// ---------------------------------------------------------------------------

int defend1(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("defend1", si, sj);
  ko_state ko = {komaster, kom_i, kom_j};
  int code;
  if (defence_entry(r, DEFEND1, 1, &si, &sj, ko, i, j, &code))
    return code;
  reading_moves moves;
  int li, lj;
  // Also yields the string's last liberty in li and lj, which the ko backfill needs after the
  // candidates have failed.
  atari_escape_moves(si, sj, "defend1", &moves, &li, &lj);

  int wi, wj;
  if (defender_loop(r, si, sj, moves, 0, false, "defend1-A", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "defense effective - A");
  if (defend1_ko_backfill(r, si, sj, li, lj, ko, &wi, &wj))
    return r.win(wi, wj, i, j, "backfilling");
  return r.finish(i, j);
}

// The phases run one after another and the first outright win returns. Ko answers collect in
// r.saved and are given out only by defence_failed, so a later phase can still better an earlier
// ko. The depth limits on the phases keep the costly ones to the upper levels.
int defend2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("defend2", si, sj);
  ko_state ko = {komaster, kom_i, kom_j};
  int code;
  if (defence_entry(r, DEFEND2, 2, &si, &sj, ko, i, j, &code))
    return code;
  int color = p[si][sj];
  int libi[2], libj[2];
  int liberties = findlib(si, sj, 2, libi, libj);
  ASSERT1(liberties == 2, si, sj);

  reading_moves moves;
  defence_candidates(si, sj, libi, libj, 2, true, &moves);
  order_candidates(si, sj, &moves, 0, color, "defend2", libi, libj);

  int wi, wj, ti, tj;
  if (defender_loop(r, si, sj, moves, 0, false, "defend2-A", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "defense effective - A");
  // Needs the candidate list unchanged from the loop above, as it skips the points found there.
  if (defend2_backfill(r, si, sj, libi, libj, moves, ko, &wi, &wj))
    return r.win(wi, wj, i, j, "backfill effective");
  if (stackp <= depth && special_rescues(r, si, sj, libi, libj, 2, ko, &wi, &wj))
    return r.win(wi, wj, i, j, "special rescue");
  if (stackp <= backfill_depth
      && r.take(special_rescue2(si, sj, libi, libj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "special rescue2");
  if (level >= 10 && stackp <= superstring_depth) {
    if (r.take(superstring_breakchain(si, sj, &ti, &tj, komaster, kom_i, kom_j, 4), ti, tj))
      return r.win(ti, tj, i, j, "superstring_breakchain");
    int found = superstring_liberty_defence(r, si, sj, "defend2-E", ko, &wi, &wj);
    if (found)
      return r.win(wi, wj, i, j, found == 1 ? "superstring liberty" : "special rescue");
  }
  // Read at any depth for a two-liberty string, while defend3 allows it only up to backfill2_depth
  // and defend4 only up to backfill_depth.
  if (r.take(break_chain2(si, sj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "break chain2");
  if (stackp <= backfill2_depth
      && r.take(break_chain3(si, sj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "break chain3");
  return defence_failed(r, i, j);
}

int defend3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("defend3", si, sj);
  ko_state ko = {komaster, kom_i, kom_j};
  int code;
  if (defence_entry(r, DEFEND3, 3, &si, &sj, ko, i, j, &code))
    return code;
  int color = p[si][sj];
  int libi[3], libj[3];
  int liberties = findlib(si, sj, 3, libi, libj);
  ASSERT1(liberties == 3, si, sj);

  reading_moves moves;
  defence_candidates(si, sj, libi, libj, 3, true, &moves);
  // The order matters more here than in defend2: the loop below runs with the branch limit, so
  // from branch_depth on only the first candidate is read.
  order_candidates(si, sj, &moves, 0, color, "defend3", libi, libj);

  int wi, wj, ti, tj;
  if (defender_loop(r, si, sj, moves, 0, true, "defend3-A", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "defense effective - A");
  if (stackp <= depth && special_rescues(r, si, sj, libi, libj, 3, ko, &wi, &wj))
    return r.win(wi, wj, i, j, "special rescue");
  if (stackp <= backfill_depth) {
    if (r.take(special_rescue3(si, sj, libi, libj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
      return r.win(ti, tj, i, j, "special rescue3");
    if (r.take(special_rescue4(si, sj, libi, libj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
      return r.win(ti, tj, i, j, "special rescue4");
  }
  // The same superstring phase as in defend2, but held to backfill2_depth in place of
  // superstring_depth.
  if (level >= 10 && stackp <= backfill2_depth) {
    if (r.take(superstring_breakchain(si, sj, &ti, &tj, komaster, kom_i, kom_j, 4), ti, tj))
      return r.win(ti, tj, i, j, "superstring_breakchain");
    int found = superstring_liberty_defence(r, si, sj, "defend3-C", ko, &wi, &wj);
    if (found)
      return r.win(wi, wj, i, j, found == 1 ? "superstring liberty" : "special rescue");
  }
  if (stackp <= backfill2_depth) {
    if (r.take(break_chain2(si, sj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
      return r.win(ti, tj, i, j, "break chain2");
    if (r.take(break_chain3(si, sj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
      return r.win(ti, tj, i, j, "break chain3");
  }
  return defence_failed(r, i, j);
}

int defend4(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("defend4", si, sj);
  ko_state ko = {komaster, kom_i, kom_j};
  int code;
  if (defence_entry(r, DEFEND4, 4, &si, &sj, ko, i, j, &code))
    return code;
  int color = p[si][sj];
  int libi[4], libj[4];
  int liberties = findlib(si, sj, 4, libi, libj);
  ASSERT1(liberties == 4, si, sj);

  reading_moves moves;
  defence_candidates(si, sj, libi, libj, 4, false, &moves);
  order_candidates(si, sj, &moves, 0, color, "defend4", libi, libj);

  int wi, wj, ti, tj;
  if (defender_loop(r, si, sj, moves, 0, true, "defend4-A", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "defense effective - A");
  // The only phase after the candidates. With four liberties the string has none of the special
  // rescue, superstring or break_chain3 phases of the smaller counts.
  if (stackp <= backfill_depth
      && r.take(break_chain2(si, sj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "break chain2");
  return defence_failed(r, i, j);
}

// ---------------------------------------------------------------------------
// Attack readers
// ---------------------------------------------------------------------------

namespace {

// attack1's capture at the liberty of a lone stone: ko, snapback or win.
int capture_lone_stone(int si, int sj, int li, int lj, ko_state ko)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  // The capture of a lone stone can be refused because of a ko. It is then KO_B, a ko the attacker
  // has to win first, unless the defender is komaster, when the attack gets nothing.
  if (!trymove(li, lj, other, "attack1-A", si, sj, ko.komaster, ko.kom_i, ko.kom_j))
    return ko.komaster != color ? KO_B : 0;

  int result = WIN;
  if (countlib(li, lj) == 1) {
    // One stone capturing one stone and left with one liberty is a ko. The attacker has it
    // outright if he is komaster; otherwise it is KO_A.
    if (countstones(li, lj) == 1)
      result = ko.komaster == other ? WIN : KO_A;
    else if (!trymove(si, sj, color, "attack1-B", si, sj, ko.komaster, ko.kom_i, ko.kom_j))
      result = 0;
    else {
      // The defender has retaken on the captured point. With two or more liberties there the
      // capture was a snapback and fails; with one, the result stays WIN.
      if (countlib(si, sj) >= 2) {
        result = 0;
        if (verbose > 2)
          gprintf("SNAPBACK at %m!\n", li, lj);
      }
      // Takes back the recapture only; the capture itself is popped below, so the stack is level
      // on return.
      popgo();
    }
  }
  popgo();
  return result;
}

// attack1's backfilling around the liberty.
bool attack1_backfill(reader_frame &r, int si, int sj, int li, int lj, ko_state ko, int *wi,
                      int *wj)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  int libi[6];
  int libj[6];
  // These are the points around the liberty as seen by the defender, where he would gain room by
  // extending. Taking one of them first can leave the extension useless.
  int libs = approxlib(li, lj, color, 6, libi, libj);
  if (libs > 5)
    return false;
  for (int k = 0; k < libs; k++) {
    if (is_self_atari(libi[k], libj[k], other))
      continue;
    if (test_attacker_move(r, si, sj, libi[k], libj[k], "attack1-C", ko.komaster, ko.kom_i,
                           ko.kom_j)) {
      *wi = libi[k];
      *wj = libj[k];
      return true;
    }
  }
  return false;
}

}  // namespace

int attack1(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("attack1", si, sj);
  // attack1 makes no cache lookup of its own: do_attack has just made one for this string, so only
  // the node is counted.
  if (!count_reading_node())
    return r.finish_with(0, -1, -1, i, j, "node budget spent");
  ko_state ko = {komaster, kom_i, kom_j};
  int li, lj;
  findlib(si, sj, 1, &li, &lj);

  // Several stones in atari: the capture is legal and never a ko.
  if (countstones(si, sj) >= 2)
    return r.finish_with(WIN, li, lj, i, j, nullptr);

  // Anything short of WIN is only recorded: a quiet move around the liberty may still capture the
  // stone without a ko.
  int capture = capture_lone_stone(si, sj, li, lj, ko);
  if (capture == WIN)
    return r.finish_with(WIN, li, lj, i, j, nullptr);
  r.saved.record(capture, li, lj);

  int wi, wj;
  if (attack1_backfill(r, si, sj, li, lj, ko, &wi, &wj))
    return r.finish_with(WIN, wi, wj, i, j, "backfilling");
  if (r.saved.code != 0)
    return r.finish_with(r.saved.code, r.saved.i, r.saved.j, i, j, nullptr);
  return r.finish_with(0, -1, -1, i, j, nullptr);
}

namespace {

// attack2's candidates.  Answers false when the attack fails at once (an
// attacker string of several stones in atari beyond the reading depth);
// sets *atari_possible when some liberty is no self-atari for the attacker.
bool attack2_candidates(int si, int sj, const int libi[2], const int libj[2],
                        reading_moves *moves, bool *atari_possible)
{
  int other = OTHER_COLOR(p[si][sj]);
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links, false);
  // Beyond depth, a larger attacker string in atari ends the attack at once and a lone stone only
  // gets its extension. Within depth, the captures that would rescue the attacker's string are
  // added as well.
  for (int k = 0; k < links.ataris; k++) {
    if (stackp > depth && countstones(links.atari_i[k], links.atari_j[k]) >= 2)
      return false;
    if (stackp <= depth)
      break_chain_moves(links.atari_i[k], links.atari_j[k], moves);
    add_move(moves, links.atari_libi[k], links.atari_libj[k], 0);
  }

  // The distance is 1 only for points side by side: (3,3) and (3,4) give 0 + 1 = 1, while the
  // diagonal pair (3,3) and (4,4) gives 2 and counts as apart.
  bool adjacent_liberties = std::abs(libi[0] - libi[1]) + std::abs(libj[0] - libj[1]) == 1;
  *atari_possible = false;
  for (int k = 0; k < 2; k++) {
    // Worked out for both liberties in any case, because *atari_possible depends on it; the lambda
    // below merely hands the answer on.
    bool self_atari = is_self_atari(libi[k], libj[k], other);
    if (!self_atari)
      *atari_possible = true;
    add_liberty_candidate(moves, libi[k], libj[k], other, stackp > depth && !adjacent_liberties,
                          [=] { return self_atari; });
    int bi[2], bj[2];
    // With a cap of 2, a count of 1 means that an attacker stone on the liberty would itself have
    // a single liberty. That point, bi[0], is added as a move to prepare the atari.
    if (stackp <= backfill_depth && approxlib(libi[k], libj[k], other, 2, bi, bj) == 1)
      add_move(moves, bi[0], bj[0], 0);
  }
  // Only when neither liberty can be taken without self-atari are the blocks along the edge added.
  if (!*atari_possible)
    for (int k = 0; k < 2; k++)
      edge_block(si, sj, libi[k], libj[k], moves);

  // A neighbour of two liberties that shares both of the string's.
  auto among_liberties = [&links](int k, int li, int lj) {
    // Both slots are tried because the neighbour's liberties need not be listed in the same order
    // as the string's.
    return (links.two_libi[k][0] == li && links.two_libj[k][0] == lj)
           || (links.two_libi[k][1] == li && links.two_libj[k][1] == lj);
  };
  for (int k = 0; k < links.twos; k++)
    if (among_liberties(k, libi[0], libj[0]) && among_liberties(k, libi[1], libj[1]))
      break_chain_moves(links.twoi[k], links.twoj[k], moves);
  propose_edge_moves(si, sj, libi, libj, 2, moves, other);
  return true;
}

}  // namespace

int attack2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("attack2", si, sj);
  if (!count_reading_node())
    return r.finish_with(0, -1, -1, i, j, "node budget spent");
  ko_state ko = {komaster, kom_i, kom_j};
  // Done before the lookup, so that all stones of the string lead to the same cache position.
  find_origin(si, sj, &si, &sj);
  ASSERT1(p[si][sj] != 0, -1, -1);
  ASSERT1(countlib(si, sj) == 2, -1, -1);
  if (verbose > 2)
    gprintf("checking attack on %m with 2 liberties\n", si, sj);
  int code;
  if (r.cache_lookup(ATTACK2, komaster, kom_i, kom_j, &si, &sj, i, j, &code))
    return code;
  int other = OTHER_COLOR(p[si][sj]);

  int libi[2], libj[2];
  int liberties = findlib(si, sj, 2, libi, libj);
  ASSERT1(liberties == 2, si, sj);
  reading_moves moves;
  bool atari_possible;
  // Nothing has been saved at this point, so a plain 0 loses no ko answer.
  if (!attack2_candidates(si, sj, libi, libj, &moves, &atari_possible))
    return r.finish_with(0, -1, -1, i, j, "boundary in atari");
  order_candidates(si, sj, &moves, 0, other, "attack2", libi, libj);

  int wi, wj, ti, tj;
  if (attacker_loop(r, si, sj, moves, 0, false, true, "attack2-A", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "attack effective");
  // The one phase after the candidates that is not bound to a depth limit.
  if (r.take(find_cap2(si, sj, libi[0], libj[0], libi[1], libj[1], &ti, &tj, komaster, kom_i,
                       kom_j),
             ti, tj))
    return r.win(ti, tj, i, j, "find cap2");
  if (stackp <= backfill_depth
      && r.take(special_attack2(si, sj, libi, libj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "special attack2");
  if (stackp <= backfill_depth
      && r.take(special_attack3(si, sj, libi, libj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "special attack3");
  if (stackp <= backfill_depth
      && r.take(special_attack4(si, sj, libi, libj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "special attack4");
  // Between superstring_depth and backfill_depth this is read only when both liberties are
  // self-atari for the attacker, that is, when no direct atari was available.
  if (level >= 10 && stackp <= backfill_depth
      && (stackp <= superstring_depth || !atari_possible)) {
    int cap = stackp <= backfill2_depth ? 3 : 2;
    if (superstring_attack(r, si, sj, cap, "attack2-C", "attack2-D", ko, &wi, &wj))
      return r.win(wi, wj, i, j, "attack effective");
  }
  if (r.saved.code == 0 && verbose > 2)
    gprintf("ALIVE!!\n");
  return attack_failed(r, i, j);
}

int attack3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("attack3", si, sj);
  ko_state ko = {komaster, kom_i, kom_j};
  int code;
  // Counts the node, asks the cache under ATTACK3 and stops beyond depth, so the code below runs
  // only for stackp <= depth.
  if (attack_entry(r, ATTACK3, &si, &sj, ko, i, j, &code))
    return code;
  int other = OTHER_COLOR(p[si][sj]);

  reading_moves moves;
  attack_chain_candidates(si, sj, &moves);
  int libi[3], libj[3];
  int liberties = findlib(si, sj, 3, libi, libj);
  ASSERT1(liberties == 3, si, sj);
  for (int k = 0; k < 3; k++) {
    add_liberty_candidate(&moves, libi[k], libj[k], other, false);
    int ti, tj;
    if (edge_closing_backfill(si, sj, libi[k], libj[k], &ti, &tj))
      add_move(&moves, ti, tj, 0);
    edge_block(si, sj, libi[k], libj[k], &moves);
  }
  propose_edge_moves(si, sj, libi, libj, 3, &moves, other);
  order_candidates(si, sj, &moves, 0, other, "attack3", libi, libj);

  int wi, wj, ti, tj;
  if (attacker_loop(r, si, sj, moves, 0, true, true, "attack3-A", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "attack effective");
  if (stackp <= backfill_depth
      && r.take(find_cap3(si, sj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "find cap3");
  if (stackp <= fourlib_depth && r.take(draw_back(si, sj, &ti, &tj, komaster, kom_i, kom_j), ti, tj))
    return r.win(ti, tj, i, j, "draw back");
  if (stackp <= backfill2_depth) {
    // Marks where the second phase begins. Only the moves appended after this index are ordered
    // and read, so the candidates that failed above are not read again.
    int saved_moves = moves.num;
    attack3_chain2_candidates(si, sj, &moves);
    order_candidates(si, sj, &moves, saved_moves, other, "attack3", libi, libj);
    if (attacker_loop(r, si, sj, moves, saved_moves, true, true, "attack3-C", ko, &wi, &wj))
      return r.win(wi, wj, i, j, "attack effective");
  }
  if (level >= 10 && stackp <= backfill2_depth
      && superstring_attack(r, si, sj, 3, "attack3-E", "attack3-F", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "attack effective");
  return attack_failed(r, i, j);
}

int attack4(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  reader_frame r("attack4", si, sj);
  ko_state ko = {komaster, kom_i, kom_j};
  int code;
  // -1 stands for "no cache lookup"; the node count and the depth cut-off still apply.
  if (attack_entry(r, -1, &si, &sj, ko, i, j, &code))
    return code;
  int other = OTHER_COLOR(p[si][sj]);

  reading_moves moves;
  attack_chain_candidates(si, sj, &moves);
  // Must come before the liberties are added: it favours the rescues and double ataris collected
  // so far over the plain liberties, which enter with 0. The edge-closing backfills below enter
  // with 10, against 0 in attack3.
  for (int k = 0; k < moves.num; k++)
    moves.scores[k] += 5;
  int libi[4], libj[4];
  int liberties = findlib(si, sj, 4, libi, libj);
  ASSERT1(liberties == 4, si, sj);
  for (int k = 0; k < 4; k++) {
    add_liberty_candidate(&moves, libi[k], libj[k], other, false);
    int ti, tj;
    if (edge_closing_backfill(si, sj, libi[k], libj[k], &ti, &tj))
      add_move(&moves, ti, tj, 10);
    edge_block(si, sj, libi[k], libj[k], &moves);
  }
  propose_edge_moves(si, sj, libi, libj, 4, &moves, other);
  order_candidates(si, sj, &moves, 0, other, "attack4", libi, libj);

  int wi, wj;
  // The only reading phase for four liberties. ask_ko is false, so conditional ko captures are not
  // tried, and from branch_depth on just the first candidate is read.
  if (attacker_loop(r, si, sj, moves, 0, true, false, "attack4-A", ko, &wi, &wj))
    return r.win(wi, wj, i, j, "attack effective");
  return attack_failed(r, i, j);
}
