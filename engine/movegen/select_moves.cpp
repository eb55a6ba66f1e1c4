// Move selection: run the review steps, value every point, keep the ten
// best moves for the front ends and pick the best legal move that passes
// the blunder check, falling back to the next best each time the best is
// rejected.  A best move that would be an illegal ko capture turns the
// search to ko threats; one that would bring back an earlier position of
// the game is dropped.
#include <cstdio>

#include "move_reasons.h"
#include "qv_utils.h"

int best_movei[10], best_movej[10];
float best_move_values[10];

namespace {

// Reports a review step that took more than a second when showtime is on.
struct step_timer {
  double start;
  step_timer() : start(showtime ? qv_gettimeofday() : 0.0) {}
  void report(const char *step)
  {
    if (!showtime)
      return;
    double now = qv_gettimeofday();
    if (now - start > 1.0)
      std::fprintf(stderr, "  %s: %.2f sec\n", step, now - start);
    start = now;
  }
};

void lower_verbose()
{
  if (verbose > 0)
    verbose--;
}

// The best positive point in row-major order; illegal points that are no
// ko captures drop out on the way.  Returns 0 when there is none.
int find_best_point(int color, int *bi, int *bj, float *best)
{
  *best = 0.0;
  *bi = -1;
  *bj = -1;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (move[i][j].value <= *best)
        continue;
      if (p[i][j] != EMPTY || (!is_legal(i, j, color) && !is_illegal_ko_capture(i, j, color))) {
        TRACE("Move at %m would be suicide.\n", i, j);
        move[i][j].value = 0.0;
        continue;
      }
      *best = move[i][j].value;
      *bi = i;
      *bj = j;
    }
  return *bi != -1;
}

}  // namespace

void print_top_moves()
{
  for (int k = 0; k < 10; k++)
    best_move_values[k] = 0.0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      float v = move[i][j].value;
      if (v <= 0.0 || v <= best_move_values[9])
        continue;
      int k = 9;
      while (k > 0 && best_move_values[k - 1] < v) {
        best_movei[k] = best_movei[k - 1];
        best_movej[k] = best_movej[k - 1];
        best_move_values[k] = best_move_values[k - 1];
        k--;
      }
      best_movei[k] = i;
      best_movej[k] = j;
      best_move_values[k] = v;
    }
  if (!verbose)
    return;
  gprintf("\nTop moves:\n");
  for (int k = 0; k < 10 && best_move_values[k] > 0.0; k++)
    gprintf("%d. %M %f\n", k + 1, best_movei[k], best_movej[k], best_move_values[k]);
}

void reevaluate_ko_threats()
{
  TRACE("Reevaluating ko threats.\n");
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      move_data &md = move[i][j];
      if (md.additional_ko_value <= 0.0)
        continue;
      float old_value = md.value;
      md.value += md.additional_ko_value;
      TRACE("%m: %f + %f = %f\n", i, j, old_value, md.additional_ko_value, md.value);
    }
}

int review_move_reasons(int *i, int *j, float *val, int color, float pure_threat_value,
                        float score_estimate)
{
  step_timer timer;
  if (!urgent || allpats) {
    find_more_attack_and_defense_moves(color);
    timer.report("find_more_attack_and_defense_moves");
  }
  remove_opponent_attack_and_defense_moves(color);
  timer.report("remove_opponent_attack_and_defense_moves");
  do_remove_false_attack_and_defense_moves();
  timer.report("do_remove_false_attack_and_defense_moves");

  int save_verbose = verbose;
  lower_verbose();
  if (level > 5) {
    find_more_owl_attack_and_defense_moves(color);
    timer.report("find_more_owl_attack_and_defense_moves");
  }
  verbose = save_verbose;

  induce_secondary_move_reasons(color);
  timer.report("induce_secondary_move_reasons");

  lower_verbose();
  examine_move_safety(color);
  timer.report("examine_move_safety");
  verbose = save_verbose;

  if (printworms || save_verbose)
    list_move_reasons(color);

  value_moves(color, pure_threat_value, score_estimate);
  timer.report("value_moves");

  print_top_moves();

  bool ko_reevaluated = false;
  for (;;) {
    int bi, bj;
    float best;
    if (!find_best_point(color, &bi, &bj, &best))
      return 0;

    int allowed_loss;
    if (ko_reevaluated)
      allowed_loss = (int)(best - move[bi][bj].additional_ko_value) / 2;
    else
      allowed_loss = (int)(0.5 * best);

    if (is_illegal_ko_capture(bi, bj, color)) {
      TRACE("Move at %m would be an illegal ko capture.\n", bi, bj);
      reevaluate_ko_threats();
      timer.report("reevaluate_ko_threats");
      ko_reevaluated = true;
      move[bi][bj].value = 0.0;
      print_top_moves();
      continue;
    }
    if (repeats_game_position(bi, bj, color)) {
      TRACE("Move at %m would repeat an earlier position.\n", bi, bj);
      move[bi][bj].value = 0.0;
      continue;
    }
    if (!confirm_safety(bi, bj, color, allowed_loss, NULL, NULL)) {
      TRACE("Move at %m would be a blunder.\n", bi, bj);
      move[bi][bj].value = 0.0;
      continue;
    }
    *i = bi;
    *j = bj;
    *val = best;
    return 1;
  }
}
