// What move generation asks the owl about single moves: does a move save a
// dragon (owl_does_defend, owl_confirm_safety), kill it (owl_does_attack),
// or give two dragons joined by it a life the owl cannot take
// (owl_connection_defends).  Each plays the move, builds the goal and reads
// one node of the recursion from the new position; all but the attack
// question keep their answers in the persistent owl cache.  They are asked
// at an empty move stack only: a caller inside a reading gets no answer
// (0) and a line on the error stream, since the persistent cache can only
// be kept at the top.
#define QV_ASSERT_UNIT "owl.c"

#include <cstdio>

#include "owl_internal.h"

namespace owl_reader {

namespace {

// The record each query owns.
local_owl_data defends_owl;
local_owl_data confirm_owl;
local_owl_data attacks_owl;
local_owl_data connection_owl;

// 1 at an empty move stack; otherwise the query is refused with a line
// saying who asked where.
bool asked_at_top(const char *name, int m, int n)
{
  if (stackp == 0)
    return true;
  gprintf("%s %m asked at stack level %d: no answer\n", name, m, n, stackp);
  return false;
}

// The reading of a defended dragon after the defender's move at (ti, tj):
// WIN when the attack on (m, n) fails; the attacker's killing move goes to
// (ki, kj) when it succeeds.
int read_after_defence(local_owl_data *owl, int ti, int tj, int m, int n, int *ki, int *kj)
{
  owl->lunches_are_current = 0;
  owl_mark_dragon(m, n, -1, -1, owl);
  owl_update_goal(ti, tj, 2, owl);
  compute_owl_escape_values(owl);
  int result = do_owl_attack(m, n, ki, kj, owl, EMPTY, -1, -1) ? 0 : WIN;
  owl->lunches_are_current = 0;
  return result;
}

// After the trial move: the persistent cache's owl_attack answer on the
// dragon's origin, as the defence's answer.
bool cached_attack_after_move(int ai, int aj, int *answer)
{
  int attack_result;
  if (!search_persistent_owl_cache(OWL_ATTACK, ai, aj, -1, -1, -1, -1, &attack_result, nullptr,
                                   nullptr, nullptr, nullptr, nullptr))
    return false;
  *answer = attack_result == 0 ? WIN : 0;
  return true;
}

struct defence_answer {
  int result = 0;
  int ki = -1, kj = -1;  // the attacker's killing move after the defence
  bool read = false;     // found by reading, not taken from the cache
};

// The body of owl_does_defend (`confirming` false) and owl_confirm_safety
// (true): the move at (ti, tj) of the dragon's colour, then the cache's
// attack answer on the new position or a reading, whose answer is kept
// under OWL_DOES_DEFEND (with the killing move when confirming).  Only the
// plain question looks its own answer up before the move.
defence_answer ask_defence(const char *name, bool confirming, local_owl_data *owl, int ti,
                           int tj, int m, int n)
{
  defence_answer a;
  if (!asked_at_top(name, m, n))
    return a;
  int color = p[m][n];
  int tactical_start = get_reading_node_counter();
  owl->local_owl_node_counter = 0;
  if (worm[m][n].unconditional_status == DEAD)
    return a;
  int ai = dragon[m][n].origini;
  int aj = dragon[m][n].originj;
  TRACE("%s %m %m(%m)\n", name, ti, tj, m, n, ai, aj);
  if (!confirming && search_persistent_owl_cache(OWL_DOES_DEFEND, ti, tj, m, n, -1, -1, &a.result,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr))
    return a;
  if (!trymove(ti, tj, color, name, m, n, EMPTY, -1, -1))
    return a;
  bool cached = cached_attack_after_move(ai, aj, &a.result);
  if (!cached)
    a.result = read_after_defence(owl, ti, tj, m, n, &a.ki, &a.kj);
  popgo();
  if (cached)
    return a;
  a.read = true;

  int tactical_nodes = get_reading_node_counter() - tactical_start;
  if (confirming)
    DEBUG(DEBUG_OWL_PERFORMANCE, "%s %m %m(%m), result %d %m (%d, %d nodes)\n", name, ti, tj, m,
          n, ai, aj, a.result, a.ki, a.kj, owl->local_owl_node_counter, tactical_nodes);
  else {
    DEBUG(DEBUG_OWL_PERFORMANCE, "%s %m %m(%m), result %d (%d, %d nodes)\n", name, ti, tj, m, n,
          ai, aj, a.result, owl->local_owl_node_counter, tactical_nodes);
    a.ki = a.kj = -1;
  }
  store_persistent_owl_cache(OWL_DOES_DEFEND, ti, tj, m, n, -1, -1, a.result, a.ki, a.kj, -1, -1,
                             0, tactical_nodes, owl->goal, color);
  return a;
}

}  // namespace

}  // namespace owl_reader

int owl_does_defend(int ti, int tj, int m, int n)
{
  using namespace owl_reader;
  return ask_defence("owl_does_defend", false, &defends_owl, ti, tj, m, n).result;
}

int owl_confirm_safety(int ti, int tj, int m, int n, int *di, int *dj)
{
  using namespace owl_reader;
  defence_answer a = ask_defence("owl_confirm_safety", true, &confirm_owl, ti, tj, m, n);
  if (a.result == 0 && a.read && di && dj) {
    *di = a.ki;
    *dj = a.kj;
  }
  return a.result;
}

int owl_does_attack(int ti, int tj, int m, int n)
{
  using namespace owl_reader;
  if (!asked_at_top("owl_does_attack", m, n))
    return 0;
  int color = p[m][n];
  int other = OTHER_COLOR(color);
  int tactical_start = get_reading_node_counter();
  local_owl_data *owl = &attacks_owl;
  owl->local_owl_node_counter = 0;
  owl->lunches_are_current = 0;
  owl_mark_dragon(m, n, -1, -1, owl);
  compute_owl_escape_values(owl);
  TRACE("owl_does_attack %m %m\n", ti, tj, m, n);

  int result = 0;
  if (trymove(ti, tj, other, "owl_does_attack", m, n, EMPTY, -1, -1)) {
    owl_update_boundary_marks(ti, tj, owl);
    if (p[m][n] == EMPTY || do_owl_defend(m, n, nullptr, nullptr, owl, EMPTY, -1, -1) == 0)
      result = WIN;
    owl->lunches_are_current = 0;
    popgo();
  }
  DEBUG(DEBUG_OWL_PERFORMANCE, "owl_does_attack %m %m, result %d (%d, %d nodes)\n", ti, tj, m, n,
        result, owl->local_owl_node_counter, get_reading_node_counter() - tactical_start);
  return result;
}

int owl_connection_defends(int ti, int tj, int ai, int aj, int bi, int bj)
{
  using namespace owl_reader;
  if (!asked_at_top("owl_connection_defends", ai, aj))
    return 0;
  int color = p[ai][aj];
  ASSERT1(p[bi][bj] == color, bi, bj);
  TRACE("owl_connection_defends %m %m %m\n", ti, tj, ai, aj, bi, bj);
  if (worm[ai][aj].unconditional_status == DEAD)
    return 0;
  int cached;
  if (search_persistent_owl_cache(OWL_CONNECTION_DEFENDS, ti, tj, ai, aj, bi, bj, &cached,
                                  nullptr, nullptr, nullptr, nullptr, nullptr))
    return cached;

  int tactical_start = get_reading_node_counter();
  local_owl_data *owl = &connection_owl;
  owl->local_owl_node_counter = 0;
  owl->lunches_are_current = 0;
  owl_mark_dragon(ai, aj, bi, bj, owl);
  compute_owl_escape_values(owl);
  int result = 0;
  if (trymove(ti, tj, color, "owl_connection_defends", ai, aj, EMPTY, -1, -1)) {
    owl_update_goal(ti, tj, 2, owl);
    if (!do_owl_attack(ti, tj, nullptr, nullptr, owl, EMPTY, -1, -1))
      result = WIN;
    owl->lunches_are_current = 0;
    popgo();
  }
  int tactical_nodes = get_reading_node_counter() - tactical_start;
  DEBUG(DEBUG_OWL_PERFORMANCE, "owl_conn_defends %m %m %m, result %d (%d, %d nodes)\n", ti, tj, ai,
        aj, bi, bj, result, owl->local_owl_node_counter, tactical_nodes);
  store_persistent_owl_cache(OWL_CONNECTION_DEFENDS, ti, tj, ai, aj, bi, bj, result, -1, -1, -1,
                             -1, 0, tactical_nodes, owl->goal, color);
  return result;
}
