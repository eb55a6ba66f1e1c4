// Decide tools: one reading question on the position of a loaded game,
// answered on the error stream, with every variation read recorded into an
// SGF trace file when one is named.
#include <cstdio>

#include "eye_spaces.h"
#include "movegen.h"
#include "owl.h"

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

namespace {

// The owl's verdict on a dragon, without the end of the line: a kill
// ("attacked") or a rescue ("defended") with its move and the variations
// read, or none needed (the dragon is "dead" or "alive" as it stands).
void print_owl_answer(int m, int n, int code, int i, int j, const char *done,
                      const char *as_it_stands)
{
  if (code == WIN && i == -1)
    gprintf("%m is %s as it stands", m, n, as_it_stands);
  else if (code)
    gprintf("%m can be %s%s at %m (%d variations)", m, n, done, ko_words(code), i, j,
            count_variations);
  else
    gprintf("%m cannot be %s (%d variations)", m, n, done, count_variations);
}

void print_owl_attack(int m, int n, int code, int i, int j)
{
  print_owl_answer(m, n, code, i, j, "attacked", "dead");
}

void print_owl_defense(int m, int n, int code, int i, int j)
{
  print_owl_answer(m, n, code, i, j, "defended", "alive");
}

void end_owl_line(int certain)
{
  gprintf(certain ? "\n" : " result uncertain\n");
}

// The dragons of the position, examined quietly without the owl, and the
// reading cache emptied for the readings that follow.
void examine_dragons_without_owl(int color)
{
  reset_engine();
  {
    verbose_guard saved_verbose;
    verbose = 0;
    examine_position(color, EXAMINE_DRAGONS_WITHOUT_OWL);
  }
  TRACE("finished examine_position\n");
  reading_cache_clear();
}

const char *status_word(int status)
{
  switch (status) {
  case DEAD: return "dead";
  case ALIVE: return "alive";
  case CRITICAL: return "critical";
  default: return "unknown";
  }
}

}  // namespace

int decidedragon(int m, int n, const char *file)
{
  if (p[m][n] == EMPTY) {
    gprintf("quorvin: --decidedragon called on an empty vertex\n");
    return 0;
  }
  examine_dragons_without_owl(p[m][n]);
  begin_trace(file);

  count_variations = 1;
  int i = -1, j = -1, certain = 1;
  int acode = owl_attack(m, n, &i, &j, &certain);
  print_owl_attack(m, n, acode, i, j);
  end_owl_line(certain);

  count_variations = 1;
  i = j = -1;
  int dcode = owl_defend(m, n, &i, &j, &certain);
  print_owl_defense(m, n, dcode, i, j);
  end_owl_line(certain);
  return end_trace(file);
}

int decideposition(int color, const char *file)
{
  examine_dragons_without_owl(color);
  begin_trace(file);
  count_variations = 1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      const dragon_data &d = dragon[m][n];
      if (p[m][n] == EMPTY || d.origini != m || d.originj != n || d.escape_route > 5)
        continue;
      gprintf("\nanalyzing %m\n", m, n);
      gprintf("status=%s, escape=%d\n", status_word(d.status), d.escape_route);
      int i = -1, j = -1;
      int acode = owl_attack(m, n, &i, &j, nullptr);
      print_owl_attack(m, n, acode, i, j);
      gprintf("\n");
      if (!acode) {
        gprintf("status of %m revised to ALIVE\n", m, n);
        continue;
      }
      count_variations = 1;
      i = j = -1;
      int dcode = owl_defend(m, n, &i, &j, nullptr);
      print_owl_defense(m, n, dcode, i, j);
      gprintf("\n");
      gprintf(dcode ? "status of %m revised to CRITICAL\n" : "status of %m revised to DEAD\n", m,
              n);
    }
  return end_trace(file);
}

int decidesemeai(int ai, int aj, int bi, int bj, const char *file)
{
  if (p[ai][aj] == EMPTY || p[bi][bj] == EMPTY) {
    gprintf("quorvin: --decidesemeai called on an empty vertex\n");
    return 0;
  }
  // A race is between two colours; the reader assumes it.
  if (p[ai][aj] == p[bi][bj]) {
    gprintf("quorvin: --decidesemeai called on two stones of the same colour\n");
    return 0;
  }
  examine_dragons_without_owl(p[ai][aj]);
  begin_trace(file);
  // Each reading gets its own variation count, so that a first reading
  // stopped by the count does not stop the second before it starts.
  count_variations = 1;
  owl_analyze_semeai(ai, aj, bi, bj);
  count_variations = 1;
  owl_analyze_semeai(bi, bj, ai, aj);
  return end_trace(file);
}
