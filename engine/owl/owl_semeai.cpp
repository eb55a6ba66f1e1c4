// The owl's reading of a capturing race between two adjacent dragons of
// opposite colours, A to move: which lives, which dies, or both in seki,
// and A's best first move.  Each node first asks the owl's eye evaluation
// and pattern databases for eye-making and eye-destroying moves; when they
// give none it falls back to the liberties of the race (outside, common, a
// backfilling move).  The two dragons exchange roles at every move.  The
// reading is bounded by the variation count, which the entry turns on
// when its caller has not (the decide mode, its only caller, counts).
#define QV_ASSERT_UNIT "owl.c"

#include <cstring>

#include "owl_internal.h"
#include "patterns.h"

namespace owl_reader {

namespace {

local_owl_data semeai_a;
local_owl_data semeai_b;

// 1 while the owl-based candidates are in use; a node without any turns
// them off for itself and the nodes below it.
int owl_phase = 0;

constexpr int MAX_SEMEAI_VARIATIONS = 100;

struct race_result {
  int a = UNKNOWN;
  int b = UNKNOWN;
  int ti = -1, tj = -1;
};

race_result result_of(int a, int b, int ti = -1, int tj = -1)
{
  race_result r;
  r.a = a;
  r.b = b;
  r.ti = ti;
  r.tj = tj;
  return r;
}

// What the liberty part of a node found.
struct liberty_findings {
  bool safe_outside = false;
  int safe_i = -1, safe_j = -1;
  bool unsafe_outside = false;
  int unsafe_i = -1, unsafe_j = -1;
  int backfill_i = -1, backfill_j = -1;
  bool safe_common = false;
  int common_i = -1, common_j = -1;
};

// The side to move's view of one node: its dragon A, the opponent's B.
struct semeai_node {
  int ai, aj, bi, bj;
  local_owl_data *owla, *owlb;
  int color, other;
  move_data moves[MAX_OWL_MOVES];
  char listed[MAX_BOARD][MAX_BOARD];
  liberty_findings libs;
};

bool is_empty_vertex(int i, int j)
{
  return ON_BOARD(i, j) && p[i][j] == EMPTY;
}

row_of_eye_data *eye_array(local_owl_data *owl, int color)
{
  return color == BLACK ? owl->black_eye : owl->white_eye;
}

// The lunches of one dragon that are part of the other lose their place
// in its table: the race itself decides whether they are captured.
void drop_lunches_in_goal(local_owl_data *owla, const local_owl_data *owlb)
{
  for (int k = 0; k < MAX_LUNCHES; k++) {
    int li = owla->lunchi[k];
    int lj = owla->lunchj[k];
    if (li != -1 && owlb->goal[li][lj])
      owla->lunchi[k] = owla->lunchj[k] = -1;
  }
}

// Notes the empty point (i, j) next to B's goal as the kind of liberty it
// is: outside (not next to A's goal), safe or unsafe, or a safe common
// one.  True for a safe outside liberty.
bool note_liberty(semeai_node &nd, int i, int j)
{
  bool safe = safe_move(i, j, nd.color) != 0;
  liberty_findings &l = nd.libs;
  if (!liberty_of_goal(i, j, nd.owla)) {
    if (safe) {
      l.safe_outside = true;
      l.safe_i = i;
      l.safe_j = j;
      return true;
    }
    l.unsafe_outside = true;
    l.unsafe_i = i;
    l.unsafe_j = j;
  }
  else if (safe) {
    l.safe_common = true;
    l.common_i = i;
    l.common_j = j;
  }
  return false;
}

// The kind of liberty a listed candidate is, for the flags of the node.
void classify_point(semeai_node &nd, int i, int j)
{
  if (is_empty_vertex(i, j) && liberty_of_goal(i, j, nd.owlb))
    note_liberty(nd, i, j);
}

enum class list_kind { own_vital, their_vital, own_shapes, attack_shapes };

// The first two entries of one list join the candidates.
void take_candidates(semeai_node &nd, const move_data list[MAX_OWL_MOVES], list_kind kind)
{
  for (int k = 0; k < 2 && k < MAX_OWL_MOVES; k++) {
    const move_data &mv = list[k];
    if (mv.value == -1 || !ON_BOARD(mv.i, mv.j))
      break;
    classify_point(nd, mv.i, mv.j);
    nd.listed[mv.i][mv.j] = 1;
    const char *name = kind == list_kind::own_vital ? "vital defensive move" : mv.name;
    int same_dragon = mv.same_dragon;
    if (kind == list_kind::their_vital || kind == list_kind::attack_shapes)
      same_dragon = liberty_of_goal(mv.i, mv.j, nd.owla) ? 1 : 0;
    owl_add_move(nd.moves, mv.i, mv.j, mv.value, name, same_dragon);
  }
}

// The owl part of a node: a verdict from the eyes of both sides, or the
// candidates from their vital points and the pattern databases.
bool owl_part(semeai_node &nd, race_result *verdict)
{
  owl_find_lunches(nd.owla);
  owl_find_lunches(nd.owlb);
  drop_lunches_in_goal(nd.owla, nd.owlb);
  drop_lunches_in_goal(nd.owlb, nd.owla);

  move_data own_vital[MAX_OWL_MOVES], their_vital[MAX_OWL_MOVES];
  int a_min, a_max, b_min, b_max;
  owl_determine_life(nd.owla, eye_array(nd.owla, nd.color), nd.color, EMPTY, 1, own_vital,
                     &a_min, &a_max);
  // B's vital points are A's moves against B's eyes: the attacker's points.
  owl_determine_life(nd.owlb, eye_array(nd.owlb, nd.other), nd.other, EMPTY, 1, their_vital,
                     &b_min, &b_max);

  bool a_alive = a_min >= 2 || (stackp > 2 && owl_escape_route(nd.owla) >= 5);
  if (a_alive) {
    if (b_max <= 1) {
      *verdict = result_of(ALIVE, DEAD);
      return true;
    }
    if (b_min >= 2) {
      *verdict = result_of(ALIVE, ALIVE);
      return true;
    }
    // A killing move is needed for the verdict; without one the
    // candidates below read on.
    if (ON_BOARD(their_vital[0].i, their_vital[0].j)) {
      *verdict = result_of(ALIVE, DEAD, their_vital[0].i, their_vital[0].j);
      return true;
    }
  }
  else if (b_min >= 2 || owl_escape_route(nd.owlb) >= 5) {
    if (a_max <= 1) {
      *verdict = result_of(DEAD, ALIVE);
      return true;
    }
    if (ON_BOARD(own_vital[0].i, own_vital[0].j)) {
      *verdict = result_of(ALIVE, ALIVE, own_vital[0].i, own_vital[0].j);
      return true;
    }
  }

  move_data own_shapes[MAX_OWL_MOVES], attack_shapes[MAX_OWL_MOVES];
  owl_shapes(own_shapes, nd.color, nd.owla, &owl_defendpat_db);
  owl_shapes(attack_shapes, nd.color, nd.owlb, &owl_attackpat_db);
  take_candidates(nd, own_vital, list_kind::own_vital);
  take_candidates(nd, their_vital, list_kind::their_vital);
  take_candidates(nd, own_shapes, list_kind::own_shapes);
  take_candidates(nd, attack_shapes, list_kind::attack_shapes);
  if (nd.moves[0].value == -1)
    owl_phase = 0;
  return false;
}

// The liberty part: the board row by row, up to the first safe outside
// liberty.
void scan_liberties(semeai_node &nd)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY || nd.listed[i][j] || !liberty_of_goal(i, j, nd.owlb))
        continue;
      if (note_liberty(nd, i, j))
        return;
      // An unsafe outside liberty: a stone there in atari shows the
      // liberty to fill first.
      int li, lj;
      if (!liberty_of_goal(i, j, nd.owla)
          && accurate_approxlib(i, j, nd.color, 2, &li, &lj) == 1) {
        nd.libs.backfill_i = li;
        nd.libs.backfill_j = lj;
      }
    }
}

// Whether the string at (i, j) touches a stone of the goal.
bool neighbor_of_goal_string(int i, int j, const local_owl_data *owl)
{
  char mark[MAX_BOARD][MAX_BOARD];
  std::memset(mark, 0, sizeof mark);
  mark_string(i, j, mark, 1);
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (!mark[m][n])
        continue;
      FOR_EACH_NEIGHBOR(m, n, ni, nj)
        if (p[ni][nj] == owl->color && owl->goal[ni][nj])
          return true;
    }
  return false;
}

// A string of B next to A with at most two liberties that can be taken.
bool capture_found(const semeai_node &nd, int *ci, int *cj)
{
  char seen[MAX_BOARD][MAX_BOARD];
  std::memset(seen, 0, sizeof seen);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != nd.other || !nd.owlb->goal[i][j] || seen[i][j])
        continue;
      if (!neighbor_of_goal_string(i, j, nd.owla))
        continue;
      mark_string(i, j, seen, 1);
      if (countlib(i, j) <= 2 && attack(i, j, ci, cj) == WIN)
        return true;
    }
  return false;
}

void add_liberty_candidates(semeai_node &nd)
{
  const liberty_findings &l = nd.libs;
  if (l.safe_outside && ON_BOARD(l.safe_i, l.safe_j))
    owl_add_move(nd.moves, l.safe_i, l.safe_j, 50, "safe outside liberty", 0);
  else if (l.unsafe_outside && ON_BOARD(l.unsafe_i, l.unsafe_j)) {
    owl_add_move(nd.moves, l.unsafe_i, l.unsafe_j, 30, "unsafe outside liberty", 0);
    if (ON_BOARD(l.backfill_i, l.backfill_j))
      owl_add_move(nd.moves, l.backfill_i, l.backfill_j, 30, "backfilling move", 0);
  }
  else if (l.safe_common && ON_BOARD(l.common_i, l.common_j))
    owl_add_move(nd.moves, l.common_i, l.common_j, 20, "safe common liberty", 1);
}

race_result read_node(int ai, int aj, int bi, int bj, local_owl_data *owla,
                      local_owl_data *owlb, int komaster);

// The other side's node after A's move (or pass), with the roles exchanged.
race_result reply(const semeai_node &nd, int komaster)
{
  race_result r = read_node(nd.bi, nd.bj, nd.ai, nd.aj, nd.owlb, nd.owla, komaster);
  return result_of(r.b, r.a);
}

// Plays the candidates in order; the first win ends the node.
race_result try_candidates(semeai_node &nd, int komaster, race_result *best)
{
  char saved_goal[MAX_BOARD][MAX_BOARD];
  std::memcpy(saved_goal, nd.owla->goal, sizeof saved_goal);
  int saved_phase = owl_phase;
  for (int k = 0; k < MAX_OWL_MOVES; k++) {
    const move_data &mv = nd.moves[k];
    if (mv.value == -1 || !ON_BOARD(mv.i, mv.j))
      break;
    if (!trymove(mv.i, mv.j, nd.color, mv.name, nd.ai, nd.aj, EMPTY, -1, -1))
      continue;
    dump_stack();
    if (mv.same_dragon)
      mark_string(mv.i, mv.j, nd.owla->goal, 1);
    nd.owla->lunches_are_current = 0;
    nd.owlb->lunches_are_current = 0;
    owl_update_boundary_marks(mv.i, mv.j, nd.owlb);
    if (liberty_of_goal(mv.i, mv.j, nd.owla))
      nd.owla->goal[mv.i][mv.j] = 1;
    race_result r = reply(nd, komaster);
    std::memcpy(nd.owla->goal, saved_goal, sizeof saved_goal);
    popgo();
    owl_phase = saved_phase;
    if (r.a == ALIVE && r.b == DEAD)
      return result_of(ALIVE, DEAD, mv.i, mv.j);
    if (r.a == ALIVE_IN_SEKI && r.b == ALIVE_IN_SEKI && best->a != ALIVE)
      *best = result_of(ALIVE_IN_SEKI, ALIVE_IN_SEKI, mv.i, mv.j);
    else if (r.a == DEAD && r.b == ALIVE && best->a == UNKNOWN)
      *best = result_of(DEAD, ALIVE, mv.i, mv.j);
  }
  return race_result();
}

// Without a winning move: what A gets by passing, against the best found.
race_result after_pass(semeai_node &nd, int komaster, const race_result &best)
{
  race_result r = reply(nd, komaster);
  if (r.a == ALIVE)
    return result_of(ALIVE, DEAD);
  if (r.a == DEAD)
    return best.a == ALIVE_IN_SEKI ? best : result_of(DEAD, ALIVE);
  if (r.a == ALIVE_IN_SEKI)
    return result_of(ALIVE_IN_SEKI, ALIVE_IN_SEKI);
  return race_result();
}

race_result read_node(int ai, int aj, int bi, int bj, local_owl_data *owla,
                      local_owl_data *owlb, int komaster)
{
  if (count_variations > MAX_SEMEAI_VARIATIONS)
    return race_result();

  semeai_node nd;
  nd.ai = ai;
  nd.aj = aj;
  nd.bi = bi;
  nd.bj = bj;
  nd.owla = owla;
  nd.owlb = owlb;
  nd.color = p[ai][aj];
  nd.other = OTHER_COLOR(nd.color);
  clear_owl_move_data(nd.moves);
  std::memset(nd.listed, 0, sizeof nd.listed);
  nd.libs = liberty_findings();
  ASSERT1(nd.other == p[bi][bj], bi, bj);

  {
    quiet_trace quiet;
    race_result verdict;
    if (owl_phase && owl_part(nd, &verdict))
      return verdict;
    if (!nd.libs.safe_outside)
      scan_liberties(nd);
    int ci, cj;
    if (capture_found(nd, &ci, &cj))
      return result_of(ALIVE, DEAD, ci, cj);
    add_liberty_candidates(nd);
  }

  race_result best;
  race_result win = try_candidates(nd, komaster, &best);
  if (win.a == ALIVE)
    return win;
  if (best.a == UNKNOWN)
    return race_result();
  return after_pass(nd, komaster, best);
}

// The seki verdict has no name among the statuses; the others keep theirs.
const char *verdict_name(int status)
{
  return status == ALIVE_IN_SEKI ? "ALIVE_IN_SEKI" : status_to_string(status);
}

}  // namespace

}  // namespace owl_reader

void owl_analyze_semeai(int ai, int aj, int bi, int bj)
{
  using namespace owl_reader;
  ASSERT1(p[ai][aj] == OTHER_COLOR(p[bi][bj]), ai, aj);
  owl_phase = 1;
  TRACE("owl_analyze_semeai: %m vs. %m\n", ai, aj, bi, bj);
  semeai_a.lunches_are_current = 0;
  semeai_b.lunches_are_current = 0;
  owl_mark_dragon(ai, aj, -1, -1, &semeai_a);
  owl_mark_dragon(bi, bj, -1, -1, &semeai_b);
  compute_owl_escape_values(&semeai_a);
  compute_owl_escape_values(&semeai_b);
  owl_make_domains(&semeai_a, &semeai_b);
  // The variation count is the reading's only bound (a pass does not
  // deepen the move stack): a caller that does not count gets it counted.
  int saved_count = count_variations;
  if (!count_variations)
    count_variations = 1;
  race_result r = read_node(ai, aj, bi, bj, &semeai_a, &semeai_b, EMPTY);
  bool stopped = count_variations > MAX_SEMEAI_VARIATIONS;
  if (!saved_count)
    count_variations = 0;
  gprintf("If %s moves first (at %m), %m is %s, %m is %s\n",
          p[ai][aj] == BLACK ? "black" : "white", r.ti, r.tj, ai, aj, verdict_name(r.a), bi, bj,
          verdict_name(r.b));
  if (stopped)
    gprintf("(the reading stopped after %d variations: %s)\n", MAX_SEMEAI_VARIATIONS,
            r.a == UNKNOWN ? "no verdict" : "the verdict may be incomplete");
}
