// The owl reader's entry points owl_attack and owl_defend: each marks the
// goal and boundary of the dragon, computes its escape values and eye
// spaces and reads one node of the recursion (owl_nodes.cpp), with its
// answer kept in the persistent owl cache.  Also the module state that the
// whole recursion shares.
#define QV_ASSERT_UNIT "owl.c"

#include <ctime>
#include <cstring>

#include "owl_internal.h"

namespace owl_reader {

int result_certain = 1;
local_owl_data *current_owl_data = nullptr;
local_owl_data *other_owl_data = nullptr;
int owl_safe_move_cache[MAX_BOARD][MAX_BOARD];
int matches_found = 0;
char found_matches[MAX_BOARD][MAX_BOARD];

void reset_found_matches()
{
  matches_found = 0;
  std::memset(found_matches, 0, sizeof found_matches);
}

quiet_trace::quiet_trace() : saved_tree(sgf_dumptree), saved_count(count_variations)
{
  sgf_dumptree = nullptr;
  count_variations = 0;
}

quiet_trace::~quiet_trace()
{
  sgf_dumptree = saved_tree;
  count_variations = saved_count;
}

namespace {

// The record of each entry point; they live for the whole run.
local_owl_data attack_owl;
local_owl_data defense_owl;

double cpu_seconds()
{
  return (double)std::clock() / CLOCKS_PER_SEC;
}

void write_outputs(int *ui, int *uj, int mi, int mj, int *certain, int is_certain)
{
  if (ui)
    *ui = mi;
  if (uj)
    *uj = mj;
  if (certain)
    *certain = is_certain;
}

using node_fn = int (*)(int, int, int *, int *, local_owl_data *, int, int, int);

// The shared body of both entries once the answer without reading is ruled
// out: the persistent cache's answer, or set up the record, read the root
// node, report and store the answer.
int read_dragon(int routine, const char *name, node_fn node, int m, int n, int *ui, int *uj,
                int *certain, int tactical_start)
{
  int cached;
  if (search_persistent_owl_cache(routine, m, n, -1, -1, -1, -1, &cached, ui, uj, nullptr,
                                  nullptr, certain))
    return cached;
  local_owl_data *owl = routine == OWL_ATTACK ? &attack_owl : &defense_owl;
  double start = (debug & DEBUG_OWL_PERFORMANCE) ? cpu_seconds() : 0.0;
  owl->local_owl_node_counter = 0;
  TRACE("%s %m\n", name, m, n);
  owl->lunches_are_current = 0;
  owl_mark_dragon(m, n, -1, -1, owl);
  compute_owl_escape_values(owl);
  owl_make_domains(owl, nullptr);
  int mi = -1, mj = -1;
  int result = node(m, n, &mi, &mj, owl, EMPTY, -1, -1);
  int tactical_nodes = get_reading_node_counter() - tactical_start;
  DEBUG(DEBUG_OWL_PERFORMANCE, "%s %m, result %d %m (%d, %d nodes, %f seconds)\n", name, m, n,
        result, mi, mj, owl->local_owl_node_counter, tactical_nodes, cpu_seconds() - start);
  store_persistent_owl_cache(routine, m, n, -1, -1, -1, -1, result, mi, mj, -1, -1,
                             result_certain, tactical_nodes, owl->goal, p[m][n]);
  write_outputs(ui, uj, mi, mj, certain, result_certain);
  return result;
}

}  // namespace

}  // namespace owl_reader

int owl_attack(int m, int n, int *ui, int *uj, int *certain)
{
  using namespace owl_reader;
  int tactical_start = get_reading_node_counter();
  result_certain = 1;
  write_outputs(ui, uj, -1, -1, certain, 1);
  if (worm[m][n].unconditional_status == DEAD)
    return WIN;
  return read_dragon(OWL_ATTACK, "owl_attack", do_owl_attack, m, n, ui, uj, certain,
                     tactical_start);
}

int owl_defend(int m, int n, int *ui, int *uj, int *certain)
{
  using namespace owl_reader;
  int tactical_start = get_reading_node_counter();
  result_certain = 1;
  if (certain)
    *certain = 1;
  if (worm[m][n].unconditional_status == DEAD)
    return 0;
  write_outputs(ui, uj, -1, -1, certain, 1);
  return read_dragon(OWL_DEFEND, "owl_defend", do_owl_defend, m, n, ui, uj, certain,
                     tactical_start);
}
