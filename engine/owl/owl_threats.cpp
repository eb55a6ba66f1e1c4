// Owl threats: for a dragon the owl finds alive, a pattern move of the
// opponent after which it can be killed; for one it finds dead, a pattern
// move of its own side after which it can be saved.  Asked only at an
// empty move stack; the answers are kept in the persistent owl cache.
#define QV_ASSERT_UNIT "owl.c"

#include <ctime>
#include <cstring>

#include "owl_internal.h"
#include "patterns.h"

namespace owl_reader {

namespace {

local_owl_data threat_owl;

double cpu_seconds()
{
  return (double)std::clock() / CLOCKS_PER_SEC;
}

void write_point(int *i, int *j, int mi, int mj)
{
  if (i)
    *i = mi;
  if (j)
    *j = mj;
}

// The record set up for a threat reading of the dragon at (m, n).
local_owl_data *prepare_threat_reading(int m, int n, const char *name)
{
  local_owl_data *owl = &threat_owl;
  owl->local_owl_node_counter = 0;
  TRACE("%s %m\n", name, m, n);
  owl->lunches_are_current = 0;
  owl_mark_dragon(m, n, -1, -1, owl);
  return owl;
}

void prepare_eyes(local_owl_data *owl)
{
  compute_owl_escape_values(owl);
  owl_make_domains(owl, nullptr);
}

// After the attacker's move: can the goal now be killed?  A captured
// dragon point is answered by reading another original stone, and a goal
// with no original stone left is dead.
bool kill_follows(local_owl_data *owl, int m, int n, int color, int *vi, int *vj)
{
  if (p[m][n] != EMPTY)
    return do_owl_attack(m, n, vi, vj, owl, EMPTY, -1, -1) == WIN;
  int oi, oj;
  if (!first_original_stone(owl, color, &oi, &oj))
    return true;
  return do_owl_attack(oi, oj, vi, vj, owl, EMPTY, -1, -1) != 0;
}

struct threat_answer {
  int result = 0;
  int ui = -1, uj = -1;
  int vi = -1, vj = -1;
};

void report_and_store(int routine, const char *name, int m, int n, const threat_answer &a,
                      const local_owl_data *owl, int tactical_start, double start)
{
  int tactical_nodes = get_reading_node_counter() - tactical_start;
  DEBUG(DEBUG_OWL_PERFORMANCE, "%s %m %m %m, result %d (%d, %d nodes, %f seconds)\n", name, m, n,
        a.ui, a.uj, a.vi, a.vj, a.result, owl->local_owl_node_counter, tactical_nodes,
        cpu_seconds() - start);
  store_persistent_owl_cache(routine, m, n, -1, -1, -1, -1, a.result, a.ui, a.uj, a.vi, a.vj, 0,
                             tactical_nodes, owl->goal, p[m][n]);
}

}  // namespace

}  // namespace owl_reader

int owl_threaten_attack(int m, int n, int *ui, int *uj, int *vi, int *vj)
{
  using namespace owl_reader;
  ASSERT1(stackp == 0, m, n);
  int tactical_start = get_reading_node_counter();
  double start = (debug & DEBUG_OWL_PERFORMANCE) ? cpu_seconds() : 0.0;
  result_certain = 1;
  write_point(ui, uj, -1, -1);
  write_point(vi, vj, -1, -1);
  int result;
  if (search_persistent_owl_cache(OWL_THREATEN_ATTACK, m, n, -1, -1, -1, -1, &result, ui, uj, vi,
                                  vj, nullptr))
    return result;

  int color = p[m][n];
  int other = OTHER_COLOR(color);
  local_owl_data *owl = prepare_threat_reading(m, n, "owl_threaten_attack");
  char saved_boundary[MAX_BOARD][MAX_BOARD];
  std::memcpy(saved_boundary, owl->boundary, sizeof saved_boundary);
  prepare_eyes(owl);

  threat_answer answer;
  move_data moves[MAX_OWL_MOVES];
  if (owl_shapes(moves, other, owl, &owl_attackpat_db))
    for (int k = 0; k < MAX_OWL_MOVES; k++) {
      const move_data &mv = moves[k];
      if (mv.value <= 0 || !ON_BOARD(mv.i, mv.j)
          || !trymove(mv.i, mv.j, other, mv.name, m, n, EMPTY, -1, -1))
        continue;
      owl->lunches_are_current = 0;
      owl_update_boundary_marks(mv.i, mv.j, owl);
      int fi = -1, fj = -1;
      bool kills = kill_follows(owl, m, n, color, &fi, &fj);
      popgo();
      if (kills) {
        answer = {1, mv.i, mv.j, fi, fj};
        ASSERT1(stackp == 0, m, n);
        break;
      }
      std::memcpy(owl->boundary, saved_boundary, sizeof saved_boundary);
    }

  report_and_store(OWL_THREATEN_ATTACK, "owl_threaten_attack", m, n, answer, owl, tactical_start,
                   start);
  ASSERT1(stackp == 0, m, n);
  write_point(ui, uj, answer.ui, answer.uj);
  write_point(vi, vj, answer.vi, answer.vj);
  return answer.result;
}

int owl_threaten_defense(int m, int n, int *ui, int *uj, int *vi, int *vj)
{
  using namespace owl_reader;
  int tactical_start = get_reading_node_counter();
  double start = (debug & DEBUG_OWL_PERFORMANCE) ? cpu_seconds() : 0.0;
  result_certain = 1;
  write_point(ui, uj, -1, -1);
  write_point(vi, vj, -1, -1);
  if (worm[m][n].unconditional_status == DEAD)
    return 0;
  int result;
  if (search_persistent_owl_cache(OWL_THREATEN_DEFENSE, m, n, -1, -1, -1, -1, &result, ui, uj,
                                  vi, vj, nullptr))
    return result;

  int color = p[m][n];
  local_owl_data *owl = prepare_threat_reading(m, n, "owl_threaten_defense");
  char saved_goal[MAX_BOARD][MAX_BOARD];
  std::memcpy(saved_goal, owl->goal, sizeof saved_goal);
  prepare_eyes(owl);

  threat_answer answer;
  move_data moves[MAX_OWL_MOVES];
  if (owl_shapes(moves, color, owl, &owl_defendpat_db))
    for (int k = 0; k < MAX_OWL_MOVES; k++) {
      const move_data &mv = moves[k];
      if (mv.value <= 0 || !ON_BOARD(mv.i, mv.j)
          || !trymove(mv.i, mv.j, color, mv.name, m, n, EMPTY, -1, -1))
        continue;
      owl->lunches_are_current = 0;
      owl_update_goal(mv.i, mv.j, mv.same_dragon, owl);
      int fi = -1, fj = -1;
      bool saves = do_owl_defend(m, n, &fi, &fj, owl, EMPTY, -1, -1) == WIN;
      popgo();
      if (saves) {
        // A follow-up on a point that holds a stone now is no move.
        if (ON_BOARD(fi, fj) && p[fi][fj] != EMPTY)
          fi = fj = -1;
        answer = {WIN, mv.i, mv.j, fi, fj};
        break;
      }
      std::memcpy(owl->goal, saved_goal, sizeof saved_goal);
    }

  report_and_store(OWL_THREATEN_DEFENSE, "owl_threaten_defense", m, n, answer, owl,
                   tactical_start, start);
  ASSERT1(stackp == 0, m, n);
  write_point(ui, uj, answer.ui, answer.uj);
  write_point(vi, vj, answer.vi, answer.vj);
  return answer.result;
}
