// The top-level move generator: the reset before each generation, the
// staged analysis of a position, one complete move generation, the
// optional "level" file and the fixed placement of handicap stones.
#include <cstdio>
#include <cstring>

#include "cache.h"
#include "clock.h"
#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"
#include "qv_utils.h"
#include "whole_number.h"

int potential_moves[MAX_BOARD][MAX_BOARD];

namespace {

// When each stage of examine_position was last computed: the position
// and the colour it was computed for (stages that do not depend on the
// colour ignore it).  Invalid after reset_engine, which clears the move
// reasons the stages post.
struct stage_marker {
  int position = -1;                // position_number, -1 when not computed
  int color = EMPTY;

  bool done(int for_color, bool colored) const
  {
    return position == position_number && (!colored || color == for_color);
  }
  void set(int for_color)
  {
    position = position_number;
    color = for_color;
  }
};

stage_marker worms_examined;
stage_marker initial_influence_examined;
stage_marker dragons_examined_without_owl;
stage_marker dragons_examined;
stage_marker owl_reasons_examined;
stage_marker initial_influence2_examined;

// The position the move reasons and the reading cache were last cleared
// for.  An analysis of another position starts from both cleared, as a
// move generation does: the reasons of a former position name worms and
// points that no longer exist, and over a long session of analysis
// commands they would pile up in the tables, and the answers of former
// positions would fill the reading cache.
int reasons_position = -1;

void invalidate_stage_markers()
{
  worms_examined = stage_marker();
  initial_influence_examined = stage_marker();
  dragons_examined_without_owl = stage_marker();
  dragons_examined = stage_marker();
  owl_reasons_examined = stage_marker();
  initial_influence2_examined = stage_marker();
}

// Timing of the generations, with showtime.
double slowest_time = 0.0;
int slowest_i = -1;
int slowest_j = -1;
int slowest_movenum = 0;
double total_time = 0.0;

}  // namespace

void reset_engine()
{
  reading_cache_clear();
  hashdata_recalc(&hashdata, p, board_ko_i, board_ko_j);
  clear_move_reasons();
  reasons_position = position_number;
  invalidate_stage_markers();
  set_depth_values(level);
}

void move_considered(int i, int j, int val)
{
  if (val > potential_moves[i][j])
    potential_moves[i][j] = val;
}

// ---------------------------------------------------------------------------
// Staged analysis
// ---------------------------------------------------------------------------

namespace {

void report_cutting_stones()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (p[m][n] != EMPTY && is_worm_origin(m, n, m, n) && worm[m][n].cutstone != 0)
        gprintf("%scutting stones found at %m\n", worm[m][n].cutstone == 2 ? "potential " : "",
                m, n);
}

void timed_make_worms()
{
  double start = showtime ? qv_gettimeofday() : 0.0;
  make_worms();
  if (showtime)
    std::fprintf(stderr, "  make worms: %.2f sec\n", qv_gettimeofday() - start);
}

}  // namespace

void examine_position(int color, int how_much)
{
  purge_persistent_reading_cache();
  verbose_guard guard;
  if (verbose == 1 || verbose == 2)
    verbose--;
  if (how_much > EXAMINE_OWL_REASONS)
    how_much = EXAMINE_ALL;

  if (!worms_examined.done(color, false)) {
    if (reasons_position != position_number) {
      reading_cache_clear();
      clear_move_reasons();
      reasons_position = position_number;
    }
    timed_make_worms();
    worms_examined.set(color);
  }
  if (how_much == EXAMINE_WORMS)
    return;

  // Without stones there are no dragons to make; the table still gets the
  // empty position's caves, so that nothing reads a former position's.
  bool empty_board = stones_on_board(BLACK | WHITE) == 0;
  if (empty_board && !dragons_examined.done(color, false)) {
    clear_dragons();
    dragons_examined.set(color);
    dragons_examined_without_owl.set(color);
  }
  if (empty_board && (how_much == EXAMINE_INITIAL_INFLUENCE || how_much == EXAMINE_DRAGONS
                      || how_much == EXAMINE_OWL_REASONS))
    return;

  if (!empty_board) {
    if (!initial_influence_examined.done(color, true)) {
      compute_initial_influence(color, 0);
      initial_influence_examined.set(color);
    }
    if (how_much == EXAMINE_INITIAL_INFLUENCE)
      return;

    if (how_much == EXAMINE_DRAGONS_WITHOUT_OWL) {
      if (!dragons_examined_without_owl.done(color, true)) {
        make_dragons(color, 1);
        dragons_examined_without_owl.set(color);
      }
      return;
    }

    if (!dragons_examined.done(color, true)) {
      make_dragons(color, 0);
      dragons_examined.set(color);
      dragons_examined_without_owl.set(color);
    }
    if (how_much == EXAMINE_DRAGONS)
      return;

    if (!owl_reasons_examined.done(color, true)) {
      owl_reasons(color);
      owl_reasons_examined.set(color);
    }
  }

  verbose = guard.saved;
  if (how_much == EXAMINE_OWL_REASONS)
    return;

  if (printworms)
    show_dragons();
  else if (guard.saved)
    report_cutting_stones();

  if (!initial_influence2_examined.done(color, true)) {
    compute_initial_influence(color, 1);
    initial_influence2_examined.set(color);
  }
}

// ---------------------------------------------------------------------------
// One move generation
// ---------------------------------------------------------------------------

int get_level(int *new_level)
{
  FILE *level_file = std::fopen("level", "r");
  if (!level_file)
    return 0;
  char line[128];
  int found = 0;
  int value;
  if (std::fgets(line, sizeof line, level_file) && read_whole_number(line, &value)) {
    *new_level = value;
    found = 1;
  }
  std::fclose(level_file);
  return found;
}

int genmove(int *i, int *j, int color)
{
  return do_genmove(i, j, color, 0.4);
}

int genmove_conservative(int *i, int *j, int color)
{
  return do_genmove(i, j, color, 0.0);
}

namespace {

double timer_start()
{
  return showtime ? qv_gettimeofday() : 0.0;
}

// Reports a step's time with showtime; only above one second when asked.
void report_time(const char *format, double start, bool only_slow = false)
{
  if (!showtime)
    return;
  double spent = qv_gettimeofday() - start;
  if (!only_slow || spent > 1.0)
    std::fprintf(stderr, format, spent);
}

void assert_stack_empty()
{
  ASSERT1(stackp == 0, -1, -1);
}

void print_score_estimate()
{
  auto side = [](float v) { return v > 0.0 ? "W" : "B"; };
  auto size = [](float v) { return v > 0.0 ? v : -v; };
  if (lower_bound == upper_bound)
    gprintf("\nScore estimate: %s %f\n", side(lower_bound), (double)size(lower_bound));
  else
    gprintf("\nScore estimate: %s %f to %s %f\n", side(lower_bound), (double)size(lower_bound),
            side(upper_bound), (double)size(upper_bound));
}

void estimate_position_score(int color)
{
  if (level <= 7) {
    score = 0.0;
    return;
  }
  double start = timer_start();
  estimate_score(game_komi, &lower_bound, &upper_bound);
  score = (color == WHITE) ? lower_bound : upper_bound;
  if (verbose || showscore)
    print_score_estimate();
  report_time("ESTIMATE SCORE took %.2f sec\n", start);
}

void show_displays(int color)
{
  if (printmoyo)
    print_moyo(color);
  if (printboard == 1) {
    std::fprintf(stderr, "\n          dragon_status display:\n\n");
    showboard(1);
    std::fprintf(stderr, "\n           owl_status display:\n\n");
    showboard(3);
  }
  else if (printboard == 2) {
    std::fprintf(stderr, "\n          eye display:\n\n");
    showboard(2);
  }
  else if (printboard)
    showboard(printboard);
}

void find_combination_attacks(int color)
{
  double start = timer_start();
  int save_verbose = verbose;
  if (verbose > 0)
    verbose--;
  if (save_verbose)
    gprintf("\nlooking for combination attacks ...\n");
  int ai, aj;
  int size = atari_atari(color, &ai, &aj, save_verbose);
  if (size)
    add_my_atari_atari_move(ai, aj, size);
  size = atari_atari(OTHER_COLOR(color), &ai, &aj, save_verbose);
  if (size && safe_move(ai, aj, color))
    add_your_atari_atari_move(ai, aj, size);
  verbose = save_verbose;
  report_time("ATARI ATARI took %.2f sec\n", start);
}

// Debug prints meant for standard output go to the error stream while
// standard output carries a protocol.
FILE *statistics_stream()
{
  return protocol_on_stdout ? stderr : stdout;
}

void print_statistics()
{
  FILE *out = statistics_stream();
  std::fprintf(out, "Nodes:                %d\n", stats.nodes);
  std::fprintf(out, "Positions entered:    %d\n", stats.position_entered);
  std::fprintf(out, "Position hits:        %d\n", stats.position_hits);
  std::fprintf(out, "Read results entered: %d\n", stats.read_result_entered);
  std::fprintf(out, "Read result hits:     %d\n", stats.read_result_hits);
  std::fprintf(out, "Hash collisions:      %d\n", stats.hash_collisions);
}

void print_generation_time(double start, int i, int j)
{
  double spent = qv_gettimeofday() - start;
  gprintf("*** TIME to generate move at %m: ", i, j);
  std::fprintf(stderr, "%.2f sec\n", spent);
  total_time += spent;
  if (spent > slowest_time) {
    slowest_time = spent;
    slowest_i = i;
    slowest_j = j;
    slowest_movenum = movenum + 1;
  }
  if (i == -1 && j == -1) {
    gprintf("\nSLOWEST MOVE: %d at %m ", slowest_movenum, slowest_i, slowest_j);
    std::fprintf(stderr, "(%.2f seconds)\n", slowest_time);
    int moves = movenum > 0 ? movenum : 1;
    std::fprintf(stderr, "\nAVERAGE TIME: %.2f seconds per move\n", total_time / moves);
    std::fprintf(stderr, "\nTOTAL TIME: %.2f seconds per move\n", total_time);
  }
}

}  // namespace

int do_genmove(int *i, int *j, int color, float pure_threat_value)
{
  double start = timer_start();
  std::memset(potential_moves, 0, sizeof potential_moves);
  std::memset(&stats, 0, sizeof stats);
  *i = -1;
  *j = -1;
  float val = -1.0;

  int new_level;
  if (get_level(&new_level)) {
    level = clamp_level(new_level);
    std::fprintf(stderr, "level = %d\n", level);
  }
  clock_adapt_level(&level, color);

  reset_engine();

  double step = timer_start();
  examine_position(color, EXAMINE_ALL);
  report_time("EXAMINE POSITION took %.2f sec\n", step);

  estimate_position_score(color);
  show_displays(color);

  assert_stack_empty();
  fuseki(color);
  assert_stack_empty();
  step = timer_start();
  shapes(color);
  report_time("SHAPES took %.2f sec\n", step);
  assert_stack_empty();

  find_combination_attacks(color);

  step = timer_start();
  if (review_move_reasons(i, j, &val, color, pure_threat_value, score))
    TRACE("Move generation likes %m with value %f\n", *i, *j, val);
  assert_stack_empty();
  report_time("REVIEW MOVE REASONS took %.2f sec\n", step);

  if (val <= 6.0 && !disable_endgame_patterns) {
    step = timer_start();
    endgame_shapes(color);
    assert_stack_empty();
    if (review_move_reasons(i, j, &val, color, pure_threat_value, score))
      TRACE("Move generation likes %m with value %f\n", *i, *j, val);
    assert_stack_empty();
    report_time("ENDGAME took %.2f sec\n", step, true);
  }

  if (val < 0.0 && revise_semeai(color)) {
    step = timer_start();
    shapes(color);
    endgame_shapes(color);
    if (review_move_reasons(i, j, &val, color, pure_threat_value, score))
      TRACE("Upon reconsideration move generation likes %m with value %f\n", *i, *j, val);
    report_time("MOVE REASONS WITH REVISED SEMEAI STATUS took %.2f sec\n", step, true);
  }

  if (val < 0.0) {
    step = timer_start();
    if (fill_liberty(i, j, color)) {
      val = 1.0;
      TRACE("Filling a liberty at %m\n", *i, *j);
      report_time("FILL LIBERTY took %.2f sec\n", step);
    }
  }

  if (val < 0.0 && !doing_scoring && (play_out_aftermath || capture_all_dead)) {
    step = timer_start();
    if (aftermath_genmove(i, j, color, NULL, 0) > 0) {
      val = 1.0;
      TRACE("Aftermath move at %m\n", *i, *j);
      report_time("AFTERMATH_GENMOVE took %.2f sec\n", step);
    }
  }

  if (val < 0.0 && !doing_scoring && capture_all_dead) {
    step = timer_start();
    if (aftermath_genmove(i, j, color, NULL, 1) > 0) {
      val = 1.0;
      TRACE("Aftermath move at %m\n", *i, *j);
      report_time("AFTERMATH_GENMOVE took %.2f sec\n", step);
    }
  }

  // Move selection already refuses a move that brings back an earlier
  // position of the game; the liberty filling and the aftermath moves
  // (a ko retaken in a double ko) pass the same test here.
  if (val >= 0.0 && repeats_game_position(*i, *j, color)) {
    TRACE("Move at %m would repeat an earlier position.\n", *i, *j);
    val = -1.0;
  }

  if (val >= 0.0)
    TRACE("genmove() recommends %m with value %f\n", *i, *j, val);
  else {
    TRACE("I pass.\n");
    *i = -1;
    *j = -1;
  }

  if (showstatistics)
    print_statistics();
  if (showtime)
    print_generation_time(start, *i, *j);
  return (int)val;
}

// ---------------------------------------------------------------------------
// Handicap placement
// ---------------------------------------------------------------------------

namespace {

// Handicap points in placement order: upper right, lower left, upper left,
// lower right, left side, right side, top side, bottom side, centre.  Code
// 2 is the edge distance from the top or left, -2 the same distance from
// the bottom or right, 0 the middle line.
const int places[9][2] = {
  {2, -2}, {-2, 2}, {2, 2}, {-2, -2}, {0, 2}, {0, -2}, {2, 0}, {-2, 0}, {0, 0},
};

int handicap_coordinate(int code, int edge_distance)
{
  if (code == 2)
    return edge_distance;
  if (code == -2)
    return board_size - 1 - edge_distance;
  return board_size / 2;
}

int max_handicap_stones()
{
  if (board_size % 2 == 1 && board_size >= 9)
    return 9;
  if (board_size >= 7)
    return 4;
  return 0;
}

}  // namespace

int placehand(int handicap)
{
  int e = board_size >= 12 ? 3 : 2;
  int m = board_size / 2;
  int most = max_handicap_stones();
  if (handicap > most)
    handicap = most;
  if (handicap <= 0)
    return 0;

  int placed = 0;
  int from_table = handicap;
  if (handicap == 5 || handicap == 7) {
    add_stone(m, m, BLACK);
    placed++;
    from_table--;
  }
  for (int k = 0; k < from_table; k++) {
    add_stone(handicap_coordinate(places[k][0], e), handicap_coordinate(places[k][1], e),
              BLACK);
    placed++;
  }
  return placed;
}
