// The node budget of one reading question.  Reading a string is a search
// whose size the depths and the move ordering keep small: beyond the
// reading depth only forcing sequences such as ladders go on, one line
// each.  Weights that spoil the ordering, or depths raised far beyond the
// level's, let the search grow without practical bound, and it then
// spends almost all its nodes below the reading depth.  Every question
// therefore gets a number of reading nodes, and a smaller number of them
// well below the reading depth, both far above what any question at a
// supported level needs; a question whose reading reaches the bottom of
// the move stack is taken as lost in such a search too.  A question that
// runs out gives up at once: no further trial move is played above the
// level it started from, every reader still under way answers what it has
// found, and none of these answers is kept, neither in the reading cache
// nor in the persistent cache.
//
// Spoilt weights spoil every question of a position alike, so once one
// question has run out, the other questions of the same position get a
// hundredth of the budget: the analysis of the position then ends in a few
// seconds however many strings it reads.
#include "reading_internal.h"

namespace {

// A hundredth of the budget once the position is known to read without end.
constexpr int SPOILT_POSITION_SHARE = 100;

int open_questions = 0;         // questions under way, nested ones included
int question_stackp = 0;        // the stack level the outermost one started at
int question_nodes = 0;         // nodes it has spent
int question_deep_nodes = 0;    // of those, nodes well below the reading depth
int node_budget = 0;            // its budgets
int deep_node_budget = 0;
bool budget_spent = false;      // it ran out
bool question_spoils = true;    // running out makes the position spoilt
int spoilt_position = -1;       // position_number of the last position where one did

void give_up_question()
{
  budget_spent = true;
  if (question_spoils)
    spoilt_position = position_number;
  set_trial_move_ceiling(question_stackp);
}

bool well_below_reading_depth()
{
  return stackp > depth + READING_DEEP_MARGIN;
}

bool out_of_budget()
{
  if (question_nodes >= node_budget || stackp >= MAX_TRYMOVE_STACKP)
    return true;
  return well_below_reading_depth() && question_deep_nodes >= deep_node_budget;
}

}  // namespace

reading_question::reading_question(bool spoils_position)
{
  if (open_questions++ == 0) {
    question_spoils = spoils_position;
    question_stackp = stackp;
    question_nodes = 0;
    question_deep_nodes = 0;
    int share = !spoils_position || spoilt_position == position_number ? SPOILT_POSITION_SHARE : 1;
    node_budget = READING_NODE_BUDGET / share;
    deep_node_budget = READING_DEEP_NODE_BUDGET / share;
    budget_spent = false;
  }
}

reading_question::~reading_question()
{
  if (--open_questions == 0 && budget_spent)
    set_trial_move_ceiling(MAX_TRYMOVE_STACKP);
}

bool reading_question::truncated() const
{
  return budget_spent;
}

bool reading_position_spoilt()
{
  return spoilt_position == position_number;
}

bool reading_budget_spent()
{
  return open_questions > 0 && budget_spent;
}

bool count_reading_node()
{
  // The counter may run past the range of int in a long session; it
  // wraps around instead of overflowing.
  reading_node_counter = (int)((unsigned)reading_node_counter + 1u);
  if (open_questions == 0)
    return true;
  if (budget_spent)
    return false;
  if (out_of_budget()) {
    give_up_question();
    return false;
  }
  question_nodes++;
  if (well_below_reading_depth())
    question_deep_nodes++;
  return true;
}
