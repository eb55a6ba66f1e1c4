// Decide tools: one reading question on the position of a loaded game,
// answered on the error stream, with every variation read recorded into an
// SGF trace file when one is named.
#include <cstdio>

#include "eye_spaces.h"
#include "movegen.h"

namespace {

// The trace tree of one decide run; open between begin_trace and end_trace.
SGFTree trace_tree;

void begin_trace(const char *file)
{
  if (file)
    begin_sgftreedump(&trace_tree);
}

// Writes the trace; 0 when it could not be written.
int end_trace(const char *file)
{
  if (!file)
    return 1;
  int written = end_sgftreedump(file);
  count_variations = 0;
  sgftree_free(&trace_tree);
  return written;
}

const char *ko_words(int code)
{
  return code == KO_A ? " with ko (good)" : code == KO_B ? " with ko (bad)" : "";
}

void show_reading_shadow()
{
  if (debug & DEBUG_READING_PERFORMANCE) {
    gprintf("Reading shadow: \n");
    draw_reading_shadow();
  }
}

}  // namespace

int decidestring(int m, int n, const char *file)
{
  if (p[m][n] == EMPTY) {
    gprintf("quorvin: --decidestring called on an empty vertex\n");
    return 0;
  }

  begin_trace(file);
  reset_engine();
  count_variations = 1;
  int ai, aj;
  int acode = attack(m, n, &ai, &aj);
  if (acode) {
    gprintf("%m can be attacked%s at %m (%d variations)\n", m, n, ko_words(acode), ai, aj,
            count_variations);
    show_reading_shadow();
    count_variations = 1;
    int di, dj;
    int dcode = find_defense(m, n, &di, &dj);
    if (dcode)
      gprintf("%m can be defended%s at %m (%d variations)\n", m, n, ko_words(dcode), di, dj,
              count_variations);
    else
      gprintf("%m cannot be defended (%d variations)\n", m, n, count_variations);
  }
  else
    gprintf("%m cannot be attacked (%d variations)\n", m, n, count_variations);

  show_reading_shadow();
  if (!end_trace(file))
    return 0;
  return 1;
}

namespace {

// The evaluation of the eye space at (m, n) of one colour's array, with
// its vital points when the counts differ.
void decide_eye_space(int m, int n, const row_of_eye_data *eye, const char *colour_name)
{
  int oi = eye[m][n].origini;
  int oj = eye[m][n].originj;
  int max, min, ai, aj, di, dj;
  compute_eyes(oi, oj, &max, &min, &ai, &aj, &di, &dj, eye, half_eye, 0, EMPTY);
  gprintf("%s eyespace at %m: min=%d, max=%d\n", colour_name, oi, oj, min, max);
  if (max != min)
    gprintf("  vital points: %m (attack) %m (defense)\n", ai, aj, di, dj);
}

}  // namespace

int decideeye(int m, int n, const char *file)
{
  reset_engine();
  {
    // The analysis runs quietly; the evaluation below traces.
    verbose_guard saved_verbose;
    int save_debug = debug;
    debug &= ~(DEBUG_EYES | DEBUG_LIFE);
    verbose = 0;
    examine_position(BLACK, EXAMINE_DRAGONS);
    debug = save_debug;
  }
  bool black = black_eye[m][n].color == BLACK_BORDER;
  bool white = white_eye[m][n].color == WHITE_BORDER;
  if (!black && !white) {
    gprintf("The eye at %m is not of a single color.\n", m, n);
    return 0;
  }

  if (printboard)
    showboard(0);
  if (life)
    reset_life_node_counter();
  begin_trace(file);
  count_variations = 1;
  if (black)
    decide_eye_space(m, n, black_eye, "Black");
  if (white)
    decide_eye_space(m, n, white_eye, "White");
  if (life)
    std::printf("%d positions examined by the life module.\n", get_life_node_counter());
  return end_trace(file);
}
