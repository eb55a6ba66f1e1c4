// The dragon pipeline: make_dragons builds the dragon table after the
// worms and the initial influence.  It joins worms into dragons (rings
// around inessential strings, connection patterns, shared eye spaces),
// numbers them, finds lunches, half eyes, eyes, escape routes and moyo
// sizes, gives each dragon a first status, finds the neighbours, and then
// asks the owl about every dragon that may be in danger, derives the
// matcher status and the safety, runs the semeai analysis and revises the
// inessential strings.
#define QV_ASSERT_UNIT "dragon.c"

#include <cstring>

#include "analysis.h"
#include "dragon_internal.h"
#include "influence.h"
#include "move_reasons.h"
#include "owl.h"
#include "qv_utils.h"

dragon_data dragon[MAX_BOARD][MAX_BOARD];
int dragon2_initialized = 0;

namespace {

// ---------------------------------------------------------------------------
// The worm fields the pipeline changes (cutting-stone counts raised by the
// cut patterns' helpers, inessential marks): kept as make_worms left them,
// so that a second make_dragons on one position starts from the same worms.
// ---------------------------------------------------------------------------

struct worm_marks {
  int position;                 // position_number they belong to, -1 none
  int cutstone[MAX_BOARD][MAX_BOARD];
  int cutstone2[MAX_BOARD][MAX_BOARD];
  int inessential[MAX_BOARD][MAX_BOARD];
};
worm_marks saved_marks = {-1, {}, {}, {}};

void keep_or_restore_worm_marks()
{
  bool restore = saved_marks.position == position_number;
  saved_marks.position = position_number;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      worm_data &w = worm[i][j];
      if (restore) {
        w.cutstone = saved_marks.cutstone[i][j];
        w.cutstone2 = saved_marks.cutstone2[i][j];
        w.inessential = saved_marks.inessential[i][j];
      }
      else {
        saved_marks.cutstone[i][j] = w.cutstone;
        saved_marks.cutstone2[i][j] = w.cutstone2;
        saved_marks.inessential[i][j] = w.inessential;
      }
    }
}

// The timings of --showtime: a line for each phase that took more than a
// second of wall-clock time.
class phase_timer {
public:
  phase_timer() : start_(showtime ? qv_gettimeofday() : 0.0) {}
  void report(const char *phase)
  {
    if (!showtime)
      return;
    double now = qv_gettimeofday();
    if (now - start_ > 1.0)
      std::fprintf(stderr, "  %s: %.2f sec\n", phase, now - start_);
    start_ = now;
  }

private:
  double start_;
};

bool is_dragon_origin(int i, int j)
{
  return dragon[i][j].origini == i && dragon[i][j].originj == j;
}

bool is_stone_dragon_origin(int i, int j)
{
  return p[i][j] != EMPTY && is_dragon_origin(i, j);
}

dragon_data &origin_of(int i, int j)
{
  return dragon[dragon[i][j].origini][dragon[i][j].originj];
}

// Every point takes the whole record of its dragon's origin.
void copy_records_from_origins()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (!is_dragon_origin(i, j))
        dragon[i][j] = origin_of(i, j);
}

// ---------------------------------------------------------------------------
// Dragons from worms, rings around inessential strings
// ---------------------------------------------------------------------------

void init_dragon_from_worm(int i, int j)
{
  const worm_data &w = worm[i][j];
  dragon_data &d = dragon[i][j];
  std::memset(&d, 0, sizeof d);
  d.color = w.color;
  d.id = -1;
  d.origini = w.origini;
  d.originj = w.originj;
  d.size = w.size;
  d.effective_size = w.effective_size;
  d.heyei = d.heyej = -1;
  d.lunchi = d.lunchj = -1;
  d.owl_attacki = d.owl_attackj = -1;
  d.owl_second_attacki = d.owl_second_attackj = -1;
  d.owl_defendi = d.owl_defendj = -1;
  d.owl_second_defendi = d.owl_second_defendj = -1;
  d.owl_attack_certain = 1;
  d.owl_defend_certain = 1;
  d.status = UNKNOWN;
  d.matcher_status = UNKNOWN;
  d.owl_status = UNCHECKED;
  d.owl_threat_status = UNCHECKED;
  std::memset(&half_eye[i][j], 0, sizeof half_eye[i][j]);
  if (is_worm_origin(i, j, i, j))
    DEBUG(DEBUG_DRAGONS, "Initialising dragon from worm at %m, size %d\n", i, j, w.size);
}

void init_dragons_from_worms()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      init_dragon_from_worm(i, j);
  dragon2_initialized = 0;
}

// A string without eyes, second-order liberties or lunch, alone in an
// empty region bordered by one colour with few points on the edge, is
// inessential: the caves around it become one ring cave.
void make_rings_around_inessential_strings()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      const worm_data &w = worm[m][n];
      if (p[m][n] == EMPTY || !is_worm_origin(m, n, m, n) || w.genus != 0 || w.liberties2 != 0
          || w.lunchi != -1)
        continue;
      int edge;
      int border = examine_cavity(m, n, &edge, NULL, NULL, NULL);
      if (border == GRAY || edge >= 3)
        continue;
      int di, dj;
      dragon_ring(m, n, &di, &dj);
      // A string set up without a liberty touches no empty region to ring.
      if (di == -1)
        continue;
      worm[m][n].inessential = 1;
      propagate_worm(m, n);
      dragon[di][dj].color = border;
    }
}

// ---------------------------------------------------------------------------
// Dragons that share an eye space
// ---------------------------------------------------------------------------

// A one-point ko eye takes the dragon of its first neighbour (north,
// south, west, east) that is no ko stone instead of joining them all.
void record_ko_eye_dragon(int i, int j, row_of_eye_data eye[MAX_BOARD])
{
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    if (p[ai][aj] == EMPTY || worm[ai][aj].ko)
      continue;
    eye[i][j].dragoni = dragon[ai][aj].origini;
    eye[i][j].dragonj = dragon[ai][aj].originj;
    return;
  }
}

void amalgamate_around_eye(int i, int j, row_of_eye_data eye[MAX_BOARD], int eye_color)
{
  if (eye[i][j].color != eye_color || eye[i][j].origini != i || eye[i][j].originj != j)
    return;
  if (worm[i][j].ko == 0 || eye[i][j].esize > 1)
    dragon_eye(i, j, eye);
  else
    record_ko_eye_dragon(i, j, eye);
}

void amalgamate_around_eyes()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      amalgamate_around_eye(i, j, black_eye, BLACK_BORDER);
      amalgamate_around_eye(i, j, white_eye, WHITE_BORDER);
    }
}

// ---------------------------------------------------------------------------
// Lunches, eye origins
// ---------------------------------------------------------------------------

// Whether lunch l is a better lunch for a dragon than its current one.
bool better_lunch(int li, int lj, const dragon_data &d)
{
  if (d.lunchi == -1)
    return true;
  const worm_data &l = worm[li][lj];
  const worm_data &current = worm[d.lunchi][d.lunchj];
  return l.cutstone > current.cutstone
         || (l.cutstone == current.cutstone && l.liberties < current.liberties);
}

void find_lunches(int color)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] == EMPTY || !is_worm_origin(m, n, m, n))
        continue;
      int li = worm[m][n].lunchi;
      int lj = worm[m][n].lunchj;
      if (!has_point(li, lj) || worm[li][lj].defend_code == 0)
        continue;
      if (color != EMPTY)
        add_lunch(m, n, li, lj);
      dragon_data &d = origin_of(m, n);
      if (better_lunch(li, lj, d)) {
        TRACE("at %m setting %m.lunch to %m (cutstone=%d)\n", m, n, d.origini, d.originj, li, lj,
              worm[li][lj].cutstone);
        d.lunchi = li;
        d.lunchj = lj;
      }
    }
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      dragon[i][j].lunchi = origin_of(i, j).lunchi;
      dragon[i][j].lunchj = origin_of(i, j).lunchj;
    }
}

// The joins after the eye spaces were made may have moved dragon origins.
void fix_eye_dragon_origins(row_of_eye_data eye[MAX_BOARD])
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      eye_data &e = eye[i][j];
      if (e.dragoni == -1)
        continue;
      int di = e.dragoni;
      int dj = e.dragonj;
      e.dragoni = dragon[di][dj].origini;
      e.dragonj = dragon[di][dj].originj;
    }
}

// ---------------------------------------------------------------------------
// Half eyes, eye values, genus
// ---------------------------------------------------------------------------

// A lone point of color's eye space with a dragon around it is a false
// eye or a half eye by its diagonals; a false eye the opponent can enter
// becomes a margin of its space.
void find_half_eye(int i, int j, int color, row_of_eye_data eye[MAX_BOARD])
{
  const eye_data &e = eye[i][j];
  int border = color == BLACK ? BLACK_BORDER : WHITE_BORDER;
  if (e.color != border || (e.marginal && !life) || e.neighbors >= 2 || e.dragoni == -1)
    return;
  int ai, aj, di, dj;
  int sum = topological_eye(i, j, color, &ai, &aj, &di, &dj, black_eye, white_eye, half_eye);
  int other = OTHER_COLOR(color);
  if (sum >= 4) {
    half_eye[i][j].type = FALSE_EYE;
    if (e.esize == 1 || is_legal(i, j, other) || p[i][j] == other)
      add_half_eye(i, j, eye, half_eye);
  }
  else if (sum == 3)
    half_eye[i][j].type = HALF_EYE;
}

void find_half_eyes()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      find_half_eye(i, j, BLACK, black_eye);
      find_half_eye(i, j, WHITE, white_eye);
    }
}

void evaluate_eye(int i, int j, int color, row_of_eye_data eye[MAX_BOARD], int eye_color,
                  const char *name)
{
  eye_data &e = eye[i][j];
  if (e.color != eye_color || e.origini != i || e.originj != j)
    return;
  int max, min, ai, aj, di, dj;
  compute_eyes(i, j, &max, &min, &ai, &aj, &di, &dj, eye, half_eye, color != EMPTY, color);
  DEBUG(DEBUG_EYES, "%s eyespace at %m: min=%d, max=%d\n", name, i, j, min, max);
  e.maxeye = max;
  e.mineye = min;
  e.attacki = ai;
  e.attackj = aj;
  e.defendi = di;
  e.defendj = dj;
  propagate_eye(i, j, eye);
}

void evaluate_eyes(int color)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      evaluate_eye(i, j, color, black_eye, BLACK_BORDER, "Black");
      evaluate_eye(i, j, color, white_eye, WHITE_BORDER, "White");
    }
}

// The eyes of the eye space with origin (i, j) go to the dragon around
// it: the sure eyes to its genus, the difference to its half eyes.
void add_eye_genus(int i, int j, row_of_eye_data eye[MAX_BOARD], int border)
{
  const eye_data &e = eye[i][j];
  if (e.color != border || e.origini != i || e.originj != j || e.dragoni == -1)
    return;
  int m = e.dragoni;
  int n = e.dragonj;
  if (border == BLACK_BORDER)
    ASSERT1(p[m][n] == 2, m, n);
  else
    ASSERT1(p[m][n] == 1, m, n);
  TRACE("eye at %m found for dragon at %m--augmenting genus\n", i, j, m, n);
  dragon_data &d = dragon[m][n];
  d.genus += e.mineye;
  d.heyes += e.maxeye - e.mineye;
  if (e.maxeye > e.mineye) {
    d.heyei = e.attacki;
    d.heyej = e.attackj;
  }
}

void compute_genus()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      add_eye_genus(i, j, black_eye, BLACK_BORDER);
      add_eye_genus(i, j, white_eye, WHITE_BORDER);
    }
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      dragon[i][j].genus = origin_of(i, j).genus;
}

// ---------------------------------------------------------------------------
// Escape, moyo, first status
// ---------------------------------------------------------------------------

void compute_escape_routes()
{
  // Only escape routes are written here: the values hold for every dragon.
  escape_values_hold hold;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (is_stone_dragon_origin(i, j))
        dragon[i][j].escape_route = compute_escape(i, j, 0);
}

void compute_moyo_sizes()
{
  for (int k = 0; k < number_of_dragons; k++) {
    dragon_data2 &d2 = dragon2[k];
    d2.moyo = influence_get_moyo_size(d2.origini, d2.originj, dragon[d2.origini][d2.originj].color,
                                      1);
  }
}

// The position whose statuses went into the game record last: a second
// analysis of one position writes no second set of labels into its node.
int recorded_statuses_position = -1;

void compute_first_statuses()
{
  bool record = recorded_statuses_position != position_number;
  recorded_statuses_position = position_number;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (is_stone_dragon_origin(i, j)) {
        int status = compute_dragon_status(i, j);
        dragon[i][j].status = status;
        dragon[i][j].old_safety = status;
        if (record)
          sgffile_dragon_status(i, j, status);
      }
}

// ---------------------------------------------------------------------------
// Owl reading, matcher status, safety, semeai, revisions
// ---------------------------------------------------------------------------

// The owl reads only dragons that cannot easily run away or live in a
// moyo of their own.
bool owl_may_read(int i, int j)
{
  const dragon_data &d = dragon[i][j];
  int moyo = dragon2[d.id].moyo;
  return d.escape_route <= 25 && moyo <= 20 && (moyo <= 10 || moyo <= d.size);
}

void mark_unexamined_by_owl(dragon_data &d)
{
  d.owl_status = UNCHECKED;
  d.owl_threat_status = UNCHECKED;
  d.owl_attacki = d.owl_attackj = -1;
  d.owl_second_attacki = d.owl_second_attackj = -1;
  d.owl_defendi = d.owl_defendj = -1;
  d.owl_second_defendi = d.owl_second_defendj = -1;
}

void read_dragons_with_owl()
{
  purge_persistent_owl_cache();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (!is_stone_dragon_origin(i, j))
        continue;
      mark_unexamined_by_owl(dragon[i][j]);
      if (!owl_may_read(i, j))
        continue;
      double start = showtime ? qv_gettimeofday() : 0.0;
      owl_examine_dragon(i, j);
      if (showtime) {
        double spent = qv_gettimeofday() - start;
        if (spent > 0.5) {
          gprintf("    owl reading time for dragon at %m: ", i, j);
          std::fprintf(stderr, "%.2f sec\n", spent);
        }
      }
    }
}

void compute_matcher_statuses()
{
  copy_records_from_origins();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        continue;
      dragon_data &d = dragon[i][j];
      if (d.owl_status != UNCHECKED)
        d.matcher_status = d.owl_status;
      else if (d.status == DEAD || d.status == CRITICAL)
        d.matcher_status = UNKNOWN;
      else
        d.matcher_status = d.status;
    }
}

void compute_safeties()
{
  for (int k = 0; k < number_of_dragons; k++)
    dragon2[k].safety = compute_dragon_safety(k);
}

void spread_matcher_statuses()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      dragon[i][j].matcher_status = origin_of(i, j).matcher_status;
}

// A string that can be attacked and defended but whose capture gains
// nothing, because every opponent string next to it is dead anyway.
bool only_dead_neighbours(int m, int n)
{
  int adji[MAXCHAIN];
  int adjj[MAXCHAIN];
  int adj = chainlinks(m, n, adji, adjj);
  for (int k = 0; k < adj; k++)
    if (dragon[adji[k]][adjj[k]].matcher_status != DEAD)
      return false;
  return true;
}

void revise_inessentiality()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      worm_data &w = worm[m][n];
      if (p[m][n] == EMPTY || !is_worm_origin(m, n, m, n) || w.attack_code == 0
          || w.defend_code == 0 || w.inessential)
        continue;
      if (only_dead_neighbours(m, n)) {
        w.inessential = 1;
        propagate_worm(m, n);
      }
    }
}

}  // namespace

void make_dragons(int color, int stop_before_owl)
{
  keep_or_restore_worm_marks();
  phase_timer timer;

  init_dragons_from_worms();
  make_rings_around_inessential_strings();
  timer.report("time to make dragons");

  make_domains(black_eye, white_eye, 0);
  timer.report("time to make domains");

  find_connections();
  timer.report("time to find connections");

  amalgamate_around_eyes();
  timer.report("time to amalgamate dragons");

  initialize_supplementary_dragon_data();
  timer.report("time to initialize dragon2");

  find_lunches(color);
  timer.report("time to find lunches");

  fix_eye_dragon_origins(black_eye);
  fix_eye_dragon_origins(white_eye);
  timer.report("time to fix origins");

  find_half_eyes();
  modify_eye_spaces();
  evaluate_eyes(color);
  timer.report("time to find eyes");

  compute_genus();
  timer.report("time to compute genus");

  compute_escape_routes();
  timer.report("time to compute escape");

  resegment_initial_influence();
  timer.report("resegment_initial_influence");

  compute_moyo_sizes();
  timer.report("influence_get_moyo_size");

  compute_first_statuses();
  timer.report("compute_dragon_status");

  copy_records_from_origins();
  find_neighbor_dragons();
  timer.report("find_neighbor_dragons");

  if (stop_before_owl)
    return;

  read_dragons_with_owl();
  timer.report("owl reading");

  compute_matcher_statuses();
  timer.report("compute matcher status");

  compute_safeties();
  timer.report("compute dragon safety");

  semeai(color);
  spread_matcher_statuses();
  timer.report("semeai module");

  revise_inessentiality();
  timer.report("revise inessentiality");

  count_lively_dragons();
}

void clear_dragons()
{
  keep_or_restore_worm_marks();
  init_dragons_from_worms();
  clear_eye_spaces();
  initialize_supplementary_dragon_data();
  count_lively_dragons();
}
