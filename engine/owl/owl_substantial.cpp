// The substance of a string: would capturing it give the stones around it
// a living group?  The opponent fills the string's liberties until it is
// captured, and the owl reads whether the capturing stones, with the
// dragons next to the string, can then be killed.
#define QV_ASSERT_UNIT "owl.c"

#include <cstring>
#include <utility>

#include "owl_internal.h"

namespace owl_reader {

namespace {

local_owl_data substantial_owl;

constexpr int SUBSTANTIAL_LIBERTIES = 11;   // liberties that make a string substantial

// The goal: the dragons of the owl colour next to the string.  False when
// one of them lives already.
bool mark_neighbor_dragons(local_owl_data *owl, int i, int j)
{
  std::memset(owl->goal, 0, sizeof owl->goal);
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks(i, j, adji, adjj);
  for (int k = 0; k < adj; k++) {
    if (dragon[adji[k]][adjj[k]].matcher_status == ALIVE)
      return false;
    for (int m = 0; m < board_size; m++)
      for (int n = 0; n < board_size; n++)
        if (p[m][n] != EMPTY && same_dragon(m, n, adji[k], adjj[k]))
          owl->goal[m][n] = 1;
  }
  return true;
}

// Trial moves of the filling with the depth increase that goes with each.
void play_filling_stone(local_owl_data *owl, int i, int j)
{
  if (level >= 10)
    increase_depth_values();
  owl->goal[i][j] = 1;
}

void take_back_filling()
{
  while (stackp > 0) {
    if (level >= 10)
      decrease_depth_values();
    popgo();
  }
}

// Fills every liberty with a stone of color, each refused liberty being
// tried again after the next one; false when the filling gets stuck (the
// moves stay on the stack for the caller to take back).
bool fill_liberties(local_owl_data *owl, int libs, int *libi, int *libj, int color)
{
  for (int k = 0; k < libs; k++) {
    if (trymove(libi[k], libj[k], color, "owl_substantial", -1, -1, EMPTY, -1, -1)) {
      play_filling_stone(owl, libi[k], libj[k]);
      continue;
    }
    if (k == libs - 1
        || !trymove(libi[k + 1], libj[k + 1], color, "owl_substantial", -1, -1, EMPTY, -1, -1))
      return false;
    play_filling_stone(owl, libi[k + 1], libj[k + 1]);
    std::swap(libi[k], libi[k + 1]);
    std::swap(libj[k], libj[k + 1]);
  }
  return true;
}

}  // namespace

}  // namespace owl_reader

int owl_substantial(int i, int j)
{
  using namespace owl_reader;
  ASSERT1(stackp == 0, i, j);
  int tactical_start = get_reading_node_counter();
  int color = OTHER_COLOR(p[i][j]);
  int libi[SUBSTANTIAL_LIBERTIES], libj[SUBSTANTIAL_LIBERTIES];
  int libs = findlib(i, j, SUBSTANTIAL_LIBERTIES, libi, libj);
  if (countstones(i, j) >= 7 || libs >= SUBSTANTIAL_LIBERTIES)
    return 1;

  local_owl_data *owl = &substantial_owl;
  owl->color = color;
  owl->local_owl_node_counter = 0;
  if (!mark_neighbor_dragons(owl, i, j))
    return 1;
  int result;
  if (search_persistent_owl_cache(OWL_SUBSTANTIAL, i, j, -1, -1, -1, -1, &result, nullptr,
                                  nullptr, nullptr, nullptr, nullptr))
    return result;

  if (!fill_liberties(owl, libs, libi, libj, color)) {
    take_back_filling();
    return 0;
  }
  compute_owl_escape_values(owl);
  owl_mark_boundary(owl);
  owl->lunches_are_current = 0;
  result = do_owl_attack(libi[0], libj[0], nullptr, nullptr, owl, EMPTY, -1, -1) == 0;
  take_back_filling();

  int tactical_nodes = get_reading_node_counter() - tactical_start;
  DEBUG(DEBUG_OWL_PERFORMANCE, "owl_substantial %m, result %d (%d, %d nodes)\n", i, j, result,
        owl->local_owl_node_counter, tactical_nodes);
  store_persistent_owl_cache(OWL_SUBSTANTIAL, i, j, -1, -1, -1, -1, result, -1, -1, -1, -1, 0,
                             tactical_nodes, owl->goal, color);
  return result;
}
