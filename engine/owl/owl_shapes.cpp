// Pattern moves of the owl: the owl databases matched over the whole board
// around the goal, each accepted match handing its move to the candidate
// list, which keeps the three best moves in order.
#define QV_ASSERT_UNIT "owl.c"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "matcher_internal.h"
#include "owl_internal.h"
#include "patterns.h"
#include "row_masks.h"

namespace owl_reader {

void clear_owl_move_data(move_data moves[MAX_OWL_MOVES])
{
  for (int k = 0; k < MAX_OWL_MOVES; k++)
    moves[k] = {-1, -1, -1, nullptr, 1};
}

namespace {

// The points whose row and column distance to some point of the masks in
// are both at most d (in and out may be the same masks).  Widening by a
// and then by b widens by a + b.
void widen(const uint32_t in[MAX_BOARD], int d, uint32_t out[MAX_BOARD])
{
  // The board size in a local: the stores into the masks could otherwise
  // change it for the compiler, which would read it again in every loop.
  const int bs = board_size;
  const uint32_t on_board = (uint32_t{1} << bs) - 1;
  uint32_t wide_rows[MAX_BOARD];
  for (int i = 0; i < bs; i++) {
    uint32_t row = in[i];
    uint32_t wide = row;
    for (int k = 1; row && k <= d && k < bs; k++)
      wide |= row << k | row >> k;
    wide_rows[i] = wide & on_board;
  }
  // Each row that holds points spreads them to the rows within d (the
  // goal spans few rows, the others are passed over).
  for (int i = 0; i < bs; i++)
    out[i] = 0;
  for (int k = 0; k < bs; k++)
    if (wide_rows[k]) {
      const int last = std::min(bs - 1, k + d);
      for (int i = std::max(0, k - d); i <= last; i++)
        out[i] |= wide_rows[k];
    }
}

// The points where the running pattern pass's colour is known to play
// legally, one row mask per row.  Every callback of a pass sees the
// pass's position (the callbacks take back the moves they try), so a
// legal answer holds for the whole pass; an illegal one is asked again,
// since is_legal may report on it.  A pass nested in a callback would keep
// its own; a callback outside a pass finds none.
struct legal_points {
  int color;
  uint32_t rows[MAX_BOARD];
};
legal_points *running_pass_legal = nullptr;

// Sets the points of a pattern pass up while it lives.
class pass_legality {
 public:
  explicit pass_legality(int color) : outer_(running_pass_legal)
  {
    points_.color = color;
    running_pass_legal = &points_;
  }
  ~pass_legality() { running_pass_legal = outer_; }
  pass_legality(const pass_legality &) = delete;
  pass_legality &operator=(const pass_legality &) = delete;

 private:
  legal_points points_{};
  legal_points *outer_;
};

// is_legal(i, j, color), a legal answer kept for the rest of the running
// pass.
bool legal_in_pass(int i, int j, int color)
{
  legal_points *known = running_pass_legal;
  if (known && known->color == color && (known->rows[i] >> j & 1))
    return true;
  if (!is_legal(i, j, color))
    return false;
  if (known && known->color == color)
    known->rows[i] |= uint32_t{1} << j;
  return true;
}

// Matches pdb for color at every stone, row by row, with the goal as the
// matcher's goal restriction.  A match needs an element on the goal, so a
// stone farther from the goal than the elements of the records of its
// anchor kind lie from their anchor cannot anchor one and is passed over
// (unless the matcher traces what it considers).  The callback leaves the
// goal as it is: its safety tests, constraints and helpers only read the
// owl data, whose goal changes only in the owl nodes' own steps (marking
// the dragon, growing the goal after a move, restoring a saved goal).
void match_over_board(move_data moves[MAX_OWL_MOVES], int color, local_owl_data *owl,
                      struct pattern_db *pdb)
{
  // The matcher tries at an anchor only the records of its kind (a stone
  // of the matching colour or an opponent stone), each with its own reach.
  const int own_reach = pattern_reach(pdb, ANCHOR_OWN);
  const int opponent_reach = pattern_reach(pdb, ANCHOR_OPPONENT);
  goal_row_masks in_goal{};
  uint32_t near_own[MAX_BOARD], near_opponent[MAX_BOARD];
  goal_rows(owl->goal, in_goal.rows());
  // The nearer reach first; the farther one widens it by the difference.
  uint32_t *nearer = own_reach <= opponent_reach ? near_own : near_opponent;
  uint32_t *farther = nearer == near_own ? near_opponent : near_own;
  widen(in_goal.rows(), std::min(own_reach, opponent_reach), nearer);
  widen(nearer, std::abs(own_reach - opponent_reach), farther);
  // The board stays as it is for the whole pass (the callbacks take back
  // the moves they try), so the matcher reads each board row it needs
  // once and takes its windows from those.
  matching setup = start_matching(pdb, color);
  board_rows rows;
  keep_board_rows(setup, rows);
  const pass_legality legality(color);
  const bool every_stone = debug & DEBUG_MATCHER;
  const uint32_t on_board = (uint32_t{1} << board_size) - 1;
  for (int m = 0; m < board_size; m++) {
    if (!every_stone && !(near_own[m] | near_opponent[m]))
      continue;
    uint32_t own = row_stones(m, color) & on_board;
    uint32_t opponent = row_stones(m, OTHER_COLOR(color)) & on_board;
    uint32_t anchors = every_stone ? own | opponent
                                   : (own & near_own[m]) | (opponent & near_opponent[m]);
    // The stones within reach, lowest column first: the row's order.
    for (; anchors; anchors &= anchors - 1)
      match_anchor(setup, m, std::countr_zero(anchors), owl_shapes_callback, moves, owl->goal,
                   &in_goal);
  }
}

// A match whose value cannot enter the list: its point is listed already
// with a value as high, or the list is full of values as high.
bool cannot_enter(const move_data moves[MAX_OWL_MOVES], int ti, int tj, int value)
{
  for (int k = 0; k < MAX_OWL_MOVES; k++)
    if (moves[k].value != -1 && moves[k].i == ti && moves[k].j == tj)
      return moves[k].value >= value;
  return moves[MAX_OWL_MOVES - 1].value >= value;
}

// A pattern helper's verdict on a match: its answer is the value, below 1
// it rejects.
bool helper_accepts(struct pattern *pattern, int ll, int ti, int tj, int color, int *value)
{
  DEBUG(DEBUG_HELPER, "  asking helper to consider '%s'+%d at %m\n", pattern->name, ll, ti, tj);
  *value = pattern->helper(pattern, ll, ti, tj, color);
  if (*value < 1) {
    DEBUG(DEBUG_HELPER, "  helper does not like pattern '%s' at %m\n", pattern->name, ti, tj);
    return false;
  }
  DEBUG(DEBUG_HELPER, "helper likes pattern '%s' value %d at %m\n", pattern->name, *value, ti,
        tj);
  return true;
}

void check_no_duplicates(const move_data moves[MAX_OWL_MOVES])
{
  for (int k = 0; k < MAX_OWL_MOVES; k++)
    for (int l = k + 1; l < MAX_OWL_MOVES; l++)
      ASSERT1(moves[k].i == -1 || moves[k].i != moves[l].i || moves[k].j != moves[l].j,
              moves[k].i, moves[k].j);
}

}  // namespace

int owl_shapes(move_data moves[MAX_OWL_MOVES], int color, local_owl_data *owl,
               struct pattern_db *type)
{
  current_owl_data = owl;
  quiet_trace quiet;
  clear_owl_move_data(moves);
  clear_owl_safe_move_cache();
  match_over_board(moves, color, owl, type);
  return moves[0].value > 0;
}

void match_vital_patterns(move_data moves[MAX_OWL_MOVES], int color, local_owl_data *owl)
{
  match_over_board(moves, color, owl, &owl_vital_apat_db);
}

void owl_shapes_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  move_data *moves = static_cast<move_data *>(data);
  // A full list of values as high rejects the match wherever its move lies.
  if (!allpats && moves[MAX_OWL_MOVES - 1].value >= (int)pattern->value)
    return;
  int ti, tj;
  transformed_offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);

  if (!allpats && cannot_enter(moves, ti, tj, (int)pattern->value))
    return;
  // A match must pass the safety of its move and its constraint; most
  // fail the constraint, so a legal move's constraint is asked before the
  // safety is read, unless the safety is known to fail already.
  bool safety_checked = !(pattern->class_ & CLASS_NO_SAFETY_CHECK);
  if (safety_checked && (owl_move_known_unsafe(ti, tj) || !legal_in_pass(ti, tj, color)))
    return;
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT)
      && !pattern->autohelper(pattern, ll, ti, tj, color, 0))
    return;
  if (safety_checked && !owl_safe_move(ti, tj, color))
    return;
  if ((pattern->class_ & CLASS_SAFE_FOR_OPPONENT) && !safe_move(ti, tj, OTHER_COLOR(color)))
    return;
  int value = (int)pattern->value;
  if (pattern->helper && !helper_accepts(pattern, ll, ti, tj, color, &value))
    return;

  TRACE("Pattern %s found at %m with value %d\n", pattern->name, ti, tj, value);
  owl_add_move(moves, ti, tj, value, pattern->name, (pattern->class_ & CLASS_CUT) ? 0 : 1);
}

void owl_add_move(move_data moves[MAX_OWL_MOVES], int ti, int tj, int value, const char *reason,
                  int same_dragon)
{
  if (!found_matches[ti][tj]) {
    found_matches[ti][tj] = 1;
    matches_found++;
  }
  if (value <= -1)
    return;

  // The slot the point holds already, or the first unused one.
  int k = 0;
  for (; k < MAX_OWL_MOVES && moves[k].value != -1; k++)
    if (moves[k].i == ti && moves[k].j == tj) {
      if (same_dragon)
        moves[k].same_dragon = 1;
      if (value <= moves[k].value)
        return;
      break;
    }

  // Lower values move down one slot; equal ones stay in front.
  for (; k > 0 && moves[k - 1].value < value; k--)
    if (k < MAX_OWL_MOVES)
      moves[k] = moves[k - 1];
  if (k < MAX_OWL_MOVES)
    moves[k] = {ti, tj, value, reason, same_dragon};
  check_no_duplicates(moves);
}

}  // namespace owl_reader
