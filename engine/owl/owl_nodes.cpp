// The two nodes of the owl recursion: an attack node (can the opponent,
// moving now, kill the goal?) and a defence node (can the goal's side,
// moving now, save it?).  Each judges its position by the goal's eyes,
// then tries its candidates pass by pass: vital points, pattern moves,
// vital points again and a tactical move; the answer and its move go to
// the reading cache and the reading trace.
#define QV_ASSERT_UNIT "owl.c"

#include <cstring>

#include "owl_internal.h"
#include "patterns.h"
#include "reading_internal.h"

namespace owl_reader {

namespace {

// One call of a node: its trace name, its number in the traces, the
// dragon (moved to its string's origin by the cache lookup) and the point
// the caller named (the traces keep it), its cache entry and the caller's
// move outputs.
struct owl_node {
  const char *name;
  int m, n;
  int trace_i, trace_j;
  int variation;
  int *ui, *uj;
  Read_result *entry = nullptr;

  owl_node(const char *node_name, int mi, int ni, int *i, int *j)
      : name(node_name), m(mi), n(ni), trace_i(mi), trace_j(ni),
        variation(count_variations - 1), ui(i), uj(j)
  {
  }

  // Looks the question up in the reading cache within the branching
  // depth; true on a hit with the stored code in *code.
  bool cache_lookup(int routine, int komaster, int kom_i, int kom_j, const char *win_text,
                    const char *other_text, int *code)
  {
    if (stackp > owl_branch_depth || !(hashflags & (1 << routine)))
      return false;
    Read_result *found = nullptr;
    if (!get_read_result(routine, komaster, kom_i, kom_j, &m, &n, &found)) {
      entry = found;
      return false;
    }
    *code = rr_get_result(found);
    int mi = *code ? rr_get_result_i(found) : -1;
    int mj = *code ? rr_get_result_j(found) : -1;
    if (*code)
      write_move(ui, uj, mi, mj);
    TRACE("%oVariation %d: %s (cached)\n", variation, *code == WIN ? win_text : other_text);
    trace_reading(name, trace_i, trace_j, mi, mj, *code, "cached");
    return true;
  }

  // The node's answer: stored in its cache entry, the move written when
  // the code is nonzero, and the result comment in the trace.
  int finish(int code, int mi, int mj, const char *message)
  {
    if (code == 0) {
      mi = -1;
      mj = -1;
    }
    if (entry) {
      rr_set_result_ri_rj(entry, code, mi, mj);
      entry = nullptr;
    }
    if (code)
      write_move(ui, uj, mi, mj);
    trace_reading(name, trace_i, trace_j, mi, mj, code, message);
    return code;
  }
};

row_of_eye_data *goal_eyes(local_owl_data *owl, int color)
{
  return color == BLACK ? owl->black_eye : owl->white_eye;
}

// The eye evaluation of a node and the vital-point attack patterns, with
// the trace and the variation count off.  The eyes the goal has for sure,
// one less for each point a vital pattern proposed; the number of those
// points in *vital_points.  With does_attack the pattern moves join the
// vital moves, else they only lower the count.
int evaluate_node(local_owl_data *owl, int color, int komaster, int does_attack,
                  move_data vital_moves[MAX_OWL_MOVES], int *probable_min, int *probable_max,
                  int *vital_points)
{
  quiet_trace quiet;
  int eyes = owl_determine_life(owl, goal_eyes(owl, color), color, komaster, does_attack,
                                vital_moves, probable_min, probable_max);
  current_owl_data = owl;
  clear_owl_safe_move_cache();
  reset_found_matches();
  *vital_points = 0;
  if (level > 8) {
    move_data scratch[MAX_OWL_MOVES];
    clear_owl_move_data(scratch);
    match_vital_patterns(does_attack ? vital_moves : scratch, OTHER_COLOR(color), owl);
    *vital_points = matches_found;
    eyes -= matches_found;
  }
  return eyes;
}

bool alive_as_it_stands(int eyes, int probable_min, int vital_points)
{
  return eyes >= 2 || (eyes == 1 && probable_min > 3)
         || (stackp > owl_distrust_depth && probable_min > 1 && vital_points == 0);
}

// The cut-off of the vital-move passes, and the rule that only forced
// moves are worth trying for a goal that cannot make two eyes anyway.
int vital_cutoff(int usual, int probable_max)
{
  return probable_max < 2 && stackp > 2 ? 99 : usual;
}

// A pattern move above 99 wins the node at once, when it can be played:
// it is played and taken back only to show it in the trace.
bool winning_pattern_move(const move_data &best, int color, int m, int n, int komaster,
                          int kom_i, int kom_j)
{
  if (best.value <= 99 || !ON_BOARD(best.i, best.j))
    return false;
  if (!trymove(best.i, best.j, color, best.name, m, n, komaster, kom_i, kom_j))
    return false;
  popgo();
  return true;
}

// The one candidate of a tactical pass.
void single_candidate(move_data moves[MAX_OWL_MOVES], int i, int j, const char *name)
{
  clear_owl_move_data(moves);
  if (ON_BOARD(i, j))
    moves[0] = {i, j, 25, name, 2};
}

// The defender's stone that stands for the goal after an attacker's move:
// the dragon's own point while it holds a stone, else the first original
// stone left.
bool attack_target(const local_owl_data *owl, int m, int n, int color, int *ti, int *tj)
{
  if (p[m][n] != EMPTY) {
    *ti = m;
    *tj = n;
    return true;
  }
  return first_original_stone(owl, color, ti, tj);
}

// The ko master state a node reads under, and the one a trial move leaves.
struct ko_state {
  int komaster, kom_i, kom_j;
};

// Per node: the points tried, how many moves count as tried, the saved ko
// result.
struct node_moves {
  char tried[MAX_BOARD][MAX_BOARD] = {};
  int tried_moves = 0;
  ko_result saved;
};

enum class trial { end_of_list, skipped, played };

// The move loop's step for candidate k: the list ends at a value below the
// cut-off, and beyond the branching depth after its first candidate; a
// candidate off the board, tried already at this node or refused by the
// move stack is skipped; else it is played for mover (conditional ko
// captures only while no ko result is saved) and counted as tried.
trial play_candidate(node_moves &tried, const move_data moves[MAX_OWL_MOVES], int k, int cutoff,
                     int mover, int m, int n, const ko_state &ko, ko_state *next, int *ko_move)
{
  const move_data &mv = moves[k];
  if (mv.value < cutoff)
    return trial::end_of_list;
  if (!ON_BOARD(mv.i, mv.j))
    return trial::skipped;
  if (stackp > owl_branch_depth && k > 0)
    return trial::end_of_list;
  if (tried.tried[mv.i][mv.j])
    return trial::skipped;
  if (!komaster_trymove(mv.i, mv.j, mover, mv.name, m, n, ko.komaster, ko.kom_i, ko.kom_j,
                        &next->komaster, &next->kom_i, &next->kom_j, ko_move,
                        tried.saved.code == 0))
    return trial::skipped;
  TRACE("Trying %C %m\n", mover, mv.i, mv.j);
  tried.tried[mv.i][mv.j] = 1;
  tried.tried_moves++;
  return trial::played;
}

}  // namespace

int do_owl_attack(int m, int n, int *ui, int *uj, local_owl_data *owl, int komaster, int kom_i,
                  int kom_j)
{
  int color = p[m][n];
  int other = OTHER_COLOR(color);
  owl_node node("owl_attack", m, n, ui, uj);
  int code;
  if (node.cache_lookup(OWL_ATTACK, komaster, kom_i, kom_j, "DEAD", "ALIVE", &code))
    return code;
  m = node.m;
  n = node.n;

  if (stackp > owl_reading_depth) {
    TRACE("%oVariation %d: ALIVE (maximum reading depth reached)\n", node.variation);
    return node.finish(0, -1, -1, "max reading depth reached");
  }
  if (owl->local_owl_node_counter >= owl_node_limit) {
    result_certain = 0;
    TRACE("%oVariation %d: ALIVE (owl node limit reached)\n", node.variation);
    return node.finish(0, -1, -1, "owl node limit reached");
  }
  node_moves tried;
  global_owl_node_counter++;
  owl->local_owl_node_counter++;

  move_data vital_moves[MAX_OWL_MOVES];
  int probable_min, probable_max, vital_points;
  int eyes = evaluate_node(owl, color, komaster, 1, vital_moves, &probable_min, &probable_max,
                           &vital_points);
  if (alive_as_it_stands(eyes, probable_min, vital_points)) {
    TRACE("%oVariation %d: ALIVE (2 or more secure eyes)\n", node.variation);
    return node.finish(0, -1, -1, "2 or more secure eyes");
  }

  char saved_boundary[MAX_BOARD][MAX_BOARD];
  std::memcpy(saved_boundary, owl->boundary, sizeof saved_boundary);
  for (int pass = 0; pass <= 4; pass++) {
    move_data list[MAX_OWL_MOVES];
    const move_data *moves = vital_moves;
    int cutoff = 1;
    bool branching_over = stackp > owl_branch_depth && tried.tried_moves > 0;
    switch (pass) {
    case 0:
      if (branching_over)
        continue;
      cutoff = vital_cutoff(stackp == 0 ? 70 : 45, probable_max);
      break;
    case 1:
      if (branching_over)
        continue;
      owl_shapes(list, other, owl, &owl_attackpat_db);
      if (winning_pattern_move(list[0], other, m, n, komaster, kom_i, kom_j)) {
        TRACE("%oVariation %d: DEAD (Winning owl_attackpat)\n", node.variation);
        return node.finish(WIN, list[0].i, list[0].j, "winning attack pattern");
      }
      if (list[0].value == 99 && list[1].value == 99) {
        TRACE("%oVariation %d: ALIVE (multiple forced moves)\n", node.variation);
        return node.finish(0, -1, -1, "multiple forced moves");
      }
      cutoff = list[0].value == 99 ? 99 : 1;
      moves = list;
      break;
    case 2:
      if (branching_over)
        continue;
      cutoff = vital_cutoff(stackp > owl_distrust_depth ? (stackp == 0 ? 70 : 45) : 1,
                            probable_max);
      break;
    case 3: {
      int ai = -1, aj = -1, acode;
      {
        quiet_trace quiet;
        acode = attack(m, n, &ai, &aj);
      }
      clear_owl_move_data(list);
      if (acode == WIN || (acode != 0 && probable_min > 1))
        single_candidate(list, ai, aj, "tactical attack");
      moves = list;
      break;
    }
    case 4: {
      if (tried.tried_moves > 0)
        continue;
      int di = -1, dj = -1;
      if (do_owl_defend(m, n, &di, &dj, owl, komaster, kom_i, kom_j) == 0) {
        TRACE("%oVariation %d: DEAD (no defense)\n", node.variation);
        return node.finish(WIN, -1, -1, "no defense");
      }
      clear_owl_move_data(list);
      single_candidate(list, di, dj, "defense move");
      moves = list;
      break;
    }
    }

    for (int k = 0; k < MAX_OWL_MOVES; k++) {
      ko_state next;
      int ko_move;
      trial t = play_candidate(tried, moves, k, cutoff, other, m, n, {komaster, kom_i, kom_j},
                               &next, &ko_move);
      if (t == trial::end_of_list)
        break;
      if (t == trial::skipped)
        continue;
      const move_data &mv = moves[k];
      owl->lunches_are_current = 0;
      owl_update_boundary_marks(mv.i, mv.j, owl);

      int ti, tj;
      bool target = attack_target(owl, m, n, color, &ti, &tj);
      int dcode = target ? do_owl_defend(ti, tj, nullptr, nullptr, owl, next.komaster,
                                         next.kom_i, next.kom_j)
                         : 0;
      if (!ko_move) {
        if (dcode == 0) {
          owl->lunches_are_current = 0;
          std::memcpy(owl->boundary, saved_boundary, sizeof saved_boundary);
          popgo();
          return node.finish(WIN, mv.i, mv.j,
                             target ? "attack effective" : "all original stones captured");
        }
        tried.saved.record(answer_to_mover(dcode), mv.i, mv.j);
      }
      else if (dcode != WIN) {
        trace_reading(node.name, node.trace_i, node.trace_j, mv.i, mv.j, KO_B,
                      target ? "attack effective - ko" : "all original stones captured with ko");
        tried.saved.set(KO_B, mv.i, mv.j);
        tried.tried_moves--;
      }
      owl->lunches_are_current = 0;
      std::memcpy(owl->boundary, saved_boundary, sizeof saved_boundary);
      popgo();
    }
  }

  if (tried.saved.code)
    return node.finish(tried.saved.code, tried.saved.i, tried.saved.j,
                       "attack effective (ko) - E");
  return node.finish(0, -1, -1, nullptr);
}

int do_owl_defend(int m, int n, int *ui, int *uj, local_owl_data *owl, int komaster, int kom_i,
                  int kom_j)
{
  int color = p[m][n];
  owl_node node("owl_defend", m, n, ui, uj);
  int code;
  if (node.cache_lookup(OWL_DEFEND, komaster, kom_i, kom_j, "ALIVE", "DEAD", &code))
    return code;
  m = node.m;
  n = node.n;

  if (stackp >= 3 && owl_escape_route(owl) >= 5) {
    TRACE("%oVariation %d: ALIVE (escaped)\n", node.variation);
    return node.finish(WIN, -1, -1, "escaped");
  }
  if (stackp > owl_reading_depth) {
    TRACE("%oVariation %d: ALIVE (maximum reading depth reached)\n", node.variation);
    return node.finish(WIN, -1, -1, "max reading depth reached");
  }
  if (owl->local_owl_node_counter >= owl_node_limit) {
    result_certain = 0;
    TRACE("%oVariation %d: ALIVE (owl node limit reached)\n", node.variation);
    return node.finish(WIN, -1, -1, "owl node limit reached");
  }
  node_moves tried;
  global_owl_node_counter++;
  owl->local_owl_node_counter++;

  move_data vital_moves[MAX_OWL_MOVES];
  int probable_min, probable_max, vital_points;
  int eyes = evaluate_node(owl, color, komaster, 0, vital_moves, &probable_min, &probable_max,
                           &vital_points);
  if (alive_as_it_stands(eyes, probable_min, vital_points)) {
    TRACE("%oVariation %d: ALIVE (2 or more secure eyes)\n", node.variation);
    return node.finish(WIN, -1, -1, "2 or more secure eyes");
  }

  char saved_goal[MAX_BOARD][MAX_BOARD];
  std::memcpy(saved_goal, owl->goal, sizeof saved_goal);
  int vital_usual = stackp == 0 ? 70 : eyes + probable_min < 3 ? 45 : 25;
  for (int pass = 0; pass <= 3; pass++) {
    move_data list[MAX_OWL_MOVES];
    const move_data *moves = vital_moves;
    int cutoff = 1;
    bool branching_over = stackp > owl_branch_depth && tried.tried_moves > 0;
    switch (pass) {
    case 0:
      if (branching_over)
        continue;
      cutoff = vital_cutoff(vital_usual, probable_max);
      break;
    case 1:
      if (branching_over)
        continue;
      owl_shapes(list, color, owl, &owl_defendpat_db);
      if (winning_pattern_move(list[0], color, m, n, komaster, kom_i, kom_j)) {
        TRACE("%oVariation %d: ALIVE (Winning owl_defendpat)\n", node.variation);
        return node.finish(WIN, list[0].i, list[0].j, "winning defense pattern");
      }
      moves = list;
      break;
    case 2:
      if (branching_over)
        continue;
      cutoff = vital_cutoff(stackp > owl_distrust_depth ? vital_usual : 1, probable_max);
      break;
    case 3: {
      int acode, ai, aj, dcode, di = -1, dj = -1;
      bool both;
      {
        quiet_trace quiet;
        both = attack_and_defend(m, n, &acode, &ai, &aj, &dcode, &di, &dj) != 0;
      }
      clear_owl_move_data(list);
      if (both && ON_BOARD(di, dj)
          && (approxlib(di, dj, color, 2, nullptr, nullptr) > 1
              || does_capture_something(di, dj, color)))
        single_candidate(list, di, dj, "tactical defense");
      moves = list;
      break;
    }
    }

    for (int k = 0; k < MAX_OWL_MOVES; k++) {
      ko_state next;
      int ko_move;
      trial t = play_candidate(tried, moves, k, cutoff, color, m, n, {komaster, kom_i, kom_j},
                               &next, &ko_move);
      if (t == trial::end_of_list)
        break;
      if (t == trial::skipped)
        continue;
      const move_data &mv = moves[k];
      owl->lunches_are_current = 0;
      owl_update_goal(mv.i, mv.j, mv.same_dragon, owl);

      int acode = do_owl_attack(m, n, nullptr, nullptr, owl, next.komaster, next.kom_i,
                                next.kom_j);
      if (!ko_move) {
        if (acode == 0) {
          owl->lunches_are_current = 0;
          std::memcpy(owl->goal, saved_goal, sizeof saved_goal);
          popgo();
          return node.finish(WIN, mv.i, mv.j, "defense effective - A");
        }
        tried.saved.record(answer_to_mover(acode), mv.i, mv.j);
      }
      else if (acode != WIN)
        tried.saved.set(KO_B, mv.i, mv.j);
      owl->lunches_are_current = 0;
      std::memcpy(owl->goal, saved_goal, sizeof saved_goal);
      popgo();
    }
  }

  if (tried.saved.code)
    return node.finish(tried.saved.code, tried.saved.i, tried.saved.j,
                       "defense effective (ko) - B");
  if (tried.tried_moves > 0 || probable_min < 2)
    return node.finish(0, -1, -1, eyes == 1 ? "genus 1" : "genus 0");
  return node.finish(WIN, -1, -1, "genus probably >= 2");
}

int liberty_of_goal(int i, int j, const local_owl_data *owl)
{
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (owl->goal[ai][aj])
      return 1;
  return 0;
}

}  // namespace owl_reader
