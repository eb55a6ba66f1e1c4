// Interim stand-ins for the analyses that the move generator calls but
// that are not built yet: dragons (one per worm, around the real eye
// spaces), owl queries (answered by tactical reading), combination
// attacks, the pattern move sources, liberty filling and the aftermath.  Each block says
// what replaces it; when that unit lands, its block here goes away.  The
// only assertions here are the dragon analysis's, reported under its name.
#define QV_ASSERT_UNIT "dragon.c"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "eye_spaces.h"
#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"

// ---------------------------------------------------------------------------
// Dragons: until the dragon analysis is built, every worm is a dragon of
// its own, whose status is its tactical status.  The eye spaces are the
// real ones, made and evaluated where the dragon analysis makes them; an
// eye space belongs to the dragon of its first surrounding stone, since
// the stand-in joins no dragons around it.
// ---------------------------------------------------------------------------

dragon_data dragon[MAX_BOARD][MAX_BOARD];
dragon_data2 *dragon2 = nullptr;
int number_of_dragons = 0;

namespace {

dragon_data2 dragon2_records[MAX_BOARD * MAX_BOARD];

int tactical_status(const worm_data &w)
{
  if (w.attack_code == 0)
    return ALIVE;
  if (w.defend_code == 0)
    return DEAD;
  return CRITICAL;
}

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
  d.status = UNKNOWN;
  d.matcher_status = UNKNOWN;
  d.owl_status = UNCHECKED;
  d.owl_threat_status = UNCHECKED;
  d.owl_attacki = d.owl_attackj = -1;
  d.owl_second_attacki = d.owl_second_attackj = -1;
  d.owl_defendi = d.owl_defendj = -1;
  d.owl_second_defendi = d.owl_second_defendj = -1;
  d.owl_attack_certain = 1;
  d.owl_defend_certain = 1;
}

void number_dragons()
{
  number_of_dragons = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        continue;
      dragon_data &origin = dragon[dragon[i][j].origini][dragon[i][j].originj];
      if (origin.id == -1) {
        origin.id = number_of_dragons++;
        dragon_data2 &d2 = dragon2_records[origin.id];
        d2.origini = dragon[i][j].origini;
        d2.originj = dragon[i][j].originj;
        d2.neighbors = 0;
        d2.moyo = -1;
        d2.safety = -1;
      }
      dragon[i][j].id = origin.id;
    }
  dragon2 = dragon2_records;
}

void find_neighbor_strings()
{
  for (int k = 0; k < number_of_dragons; k++) {
    dragon_data2 &d2 = dragon2_records[k];
    int adji[MAXCHAIN];
    int adjj[MAXCHAIN];
    int adj = chainlinks(d2.origini, d2.originj, adji, adjj);
    for (int l = 0; l < adj && d2.neighbors < 10; l++)
      d2.adjacent[d2.neighbors++] = dragon[adji[l]][adjj[l]].id;
  }
}

// The dragon recorded for every eye space, as the eye amalgamation records
// it without joining: the dragon of the first stone of the owner's colour
// next to a proper point of the space (south, west, north, east of each
// point in row-major order); a one-point ko eye takes its first neighbour
// of the owner's colour that is no ko stone (north, south, west, east).
void record_eye_dragon(int m, int n, row_of_eye_data *eye, int color)
{
  int di = -1, dj = -1;
  if (worm[m][n].ko && eye[m][n].esize == 1) {
    FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj)
      if (p[ai][aj] == color && !worm[ai][aj].ko) {
        di = dragon[ai][aj].origini;
        dj = dragon[ai][aj].originj;
        break;
      }
  }
  else {
    if (eye[m][n].esize == 3 && eye[m][n].msize >= 2)
      return;
    for (int i = 0; i < board_size && di == -1; i++)
      for (int j = 0; j < board_size && di == -1; j++) {
        const eye_data &e = eye[i][j];
        if (e.origini != m || e.originj != n || e.marginal || (e.type & EYE_CUT_POINT))
          continue;
        FOR_EACH_NEIGHBOR(i, j, ai, aj)
          if (p[ai][aj] == color) {
            di = dragon[ai][aj].origini;
            dj = dragon[ai][aj].originj;
            break;
          }
      }
  }
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (eye[i][j].origini == m && eye[i][j].originj == n
          && (eye[i][j].color == WHITE_BORDER || eye[i][j].color == BLACK_BORDER)) {
        eye[i][j].dragoni = di;
        eye[i][j].dragonj = dj;
      }
}

bool is_eye_origin(const row_of_eye_data *eye, int i, int j, int border)
{
  return eye[i][j].color == border && eye[i][j].origini == i && eye[i][j].originj == j;
}

void record_eye_dragons()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (is_eye_origin(black_eye, i, j, BLACK_BORDER))
        record_eye_dragon(i, j, black_eye, BLACK);
      if (is_eye_origin(white_eye, i, j, WHITE_BORDER))
        record_eye_dragon(i, j, white_eye, WHITE);
    }
}

// Half eyes of one colour's eye spaces: a proper point (any point with
// `life`) with fewer than two neighbours in its space, around a dragon, is
// a false eye at a diagonal sum of 4 or more, a half eye at 3.  A false
// eye the opponent can enter becomes a margin of its space.
void find_half_eyes(int color)
{
  row_of_eye_data *eye = color == BLACK ? black_eye : white_eye;
  int border = color == BLACK ? BLACK_BORDER : WHITE_BORDER;
  int other = OTHER_COLOR(color);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      const eye_data &e = eye[i][j];
      if (e.color != border || (e.marginal && !life) || e.neighbors >= 2 || e.dragoni == -1)
        continue;
      int ai, aj, di, dj;
      int sum = topological_eye(i, j, color, &ai, &aj, &di, &dj, black_eye, white_eye, half_eye);
      if (sum >= 4) {
        half_eye[i][j].type = FALSE_EYE;
        if (e.esize == 1 || p[i][j] == other || (p[i][j] == EMPTY && is_legal(i, j, other)))
          add_half_eye(i, j, eye, half_eye);
      }
      else if (sum == 3)
        half_eye[i][j].type = HALF_EYE;
    }
}

// The eye counts and vital points of every eye space, stored at its origin
// and copied to its points.
void evaluate_eye_spaces(int color)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      for (int owner : {BLACK, WHITE}) {
        row_of_eye_data *eye = owner == BLACK ? black_eye : white_eye;
        if (!is_eye_origin(eye, i, j, owner == BLACK ? BLACK_BORDER : WHITE_BORDER))
          continue;
        int max, min, ai, aj, di, dj;
        compute_eyes(i, j, &max, &min, &ai, &aj, &di, &dj, eye, half_eye, color != EMPTY, color);
        DEBUG(DEBUG_EYES, owner == BLACK ? "Black eyespace at %m: min=%d, max=%d\n"
                                         : "White eyespace at %m: min=%d, max=%d\n",
              i, j, min, max);
        eye[i][j].maxeye = max;
        eye[i][j].mineye = min;
        eye[i][j].attacki = ai;
        eye[i][j].attackj = aj;
        eye[i][j].defendi = di;
        eye[i][j].defendj = dj;
        propagate_eye(i, j, eye);
      }
}

// The eyes of every eye space added to its dragon: the sure eyes to its
// genus, the difference to its half eyes.
void add_eye_genus()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      for (int owner : {BLACK, WHITE}) {
        row_of_eye_data *eye = owner == BLACK ? black_eye : white_eye;
        const eye_data &e = eye[i][j];
        if (!is_eye_origin(eye, i, j, owner == BLACK ? BLACK_BORDER : WHITE_BORDER)
            || e.dragoni == -1)
          continue;
        int m = e.dragoni;
        int n = e.dragonj;
        if (owner == BLACK)
          ASSERT1(p[m][n] == 2, m, n);
        else
          ASSERT1(p[m][n] == 1, m, n);
        TRACE("eye at %m found for dragon at %m--augmenting genus\n", i, j, e.dragoni, e.dragonj);
        dragon_data &d = dragon[e.dragoni][e.dragonj];
        d.genus += e.mineye;
        d.heyes += e.maxeye - e.mineye;
        if (e.maxeye > e.mineye) {
          d.heyei = e.attacki;
          d.heyej = e.attackj;
        }
      }
}

int interim_safety(int i, int j)
{
  const dragon_data &d = dragon[i][j];
  if (worm[i][j].invincible)
    return INVINCIBLE;
  if (d.owl_status == DEAD)
    return TACTICALLY_DEAD;
  if (d.owl_status == CRITICAL)
    return CRITICAL;
  return ALIVE;
}

}  // namespace

void make_dragons(int color, int stop_before_owl)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      init_dragon_from_worm(i, j);
      half_eye[i][j].type = 0;
    }
  // The eye spaces, made where the dragon analysis makes them (before the
  // connections), with the dragons the eye amalgamation would record.
  make_domains(black_eye, white_eye, 0);
  record_eye_dragons();
  number_dragons();

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY || !is_worm_origin(i, j, i, j))
        continue;
      dragon_data &d = dragon[i][j];
      const worm_data &w = worm[i][j];
      if (has_point(w.lunchi, w.lunchj) && worm[w.lunchi][w.lunchj].defend_code != 0) {
        if (color != EMPTY)
          add_lunch(i, j, w.lunchi, w.lunchj);
        d.lunchi = w.lunchi;
        d.lunchj = w.lunchj;
      }
      d.status = tactical_status(w);
      d.old_safety = d.status;
      if (!stop_before_owl) {
        d.owl_status = d.status;
        d.owl_attacki = w.attacki;
        d.owl_attackj = w.attackj;
        d.owl_defendi = w.defendi;
        d.owl_defendj = w.defendj;
        d.matcher_status = d.owl_status;
      }
    }

  // The half eyes, the eye values and the genus, where the dragon analysis
  // finds them after the lunches.
  find_half_eyes(BLACK);
  find_half_eyes(WHITE);
  evaluate_eye_spaces(color);
  add_eye_genus();

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY)
        dragon[i][j] = dragon[dragon[i][j].origini][dragon[i][j].originj];

  find_neighbor_strings();
  for (int k = 0; k < number_of_dragons; k++) {
    dragon2_records[k].moyo = 0;
    if (!stop_before_owl)
      dragon2_records[k].safety =
          interim_safety(dragon2_records[k].origini, dragon2_records[k].originj);
  }
}

int same_dragon(int ai, int aj, int bi, int bj)
{
  return dragon[ai][aj].origini == dragon[bi][bj].origini
         && dragon[ai][aj].originj == dragon[bi][bj].originj;
}

// The dragon half of the -w and "listdragons" listing: the stand-in
// dragons copy the worms, so a listing of them would only repeat the worm
// lines and invent statuses.
void show_dragon_listing()
{
  gprintf("%oThe dragon listing is not available yet.\n");
}

// ---------------------------------------------------------------------------
// Owl queries, answered by tactical reading until the owl reader is built.
// ---------------------------------------------------------------------------

void owl_reasons(int color)
{
  (void)color;
}

// No owl reading runs yet: the stones lively in it are those lively on the
// game position.
int owl_lively(int i, int j)
{
  const worm_data &w = worm[i][j];
  return p[i][j] != EMPTY && !w.inessential && (w.attack_code == 0 || w.defend_code != 0);
}

int owl_does_defend(int ti, int tj, int m, int n)
{
  int result = 0;
  if (trymove(ti, tj, p[m][n], "owl_does_defend", m, n, EMPTY, -1, -1)) {
    if (p[m][n] != EMPTY && attack(m, n, NULL, NULL) == 0)
      result = WIN;
    popgo();
  }
  return result;
}

int owl_confirm_safety(int ti, int tj, int m, int n, int *di, int *dj)
{
  int result = 0;
  int ai = -1, aj = -1;
  if (trymove(ti, tj, p[m][n], "owl_confirm_safety", m, n, EMPTY, -1, -1)) {
    if (p[m][n] != EMPTY && attack(m, n, &ai, &aj) == 0)
      result = WIN;
    popgo();
  }
  if (!result && di) {
    *di = ai;
    *dj = aj;
  }
  return result;
}

int owl_does_attack(int ti, int tj, int m, int n)
{
  int result = 0;
  if (trymove(ti, tj, OTHER_COLOR(p[m][n]), "owl_does_attack", m, n, EMPTY, -1, -1)) {
    if (p[m][n] == EMPTY || find_defense(m, n, NULL, NULL) == 0)
      result = WIN;
    popgo();
  }
  return result;
}

int owl_connection_defends(int ti, int tj, int ai, int aj, int bi, int bj)
{
  (void)bi;
  (void)bj;
  int result = 0;
  if (trymove(ti, tj, p[ai][aj], "owl_connection_defends", ai, aj, EMPTY, -1, -1)) {
    if (attack(ti, tj, NULL, NULL) == 0)
      result = WIN;
    popgo();
  }
  return result;
}

// ---------------------------------------------------------------------------
// Combination attacks: none are found until the combination reader is
// built.
// ---------------------------------------------------------------------------

int atari_atari(int color, int *i, int *j, int save_verbose)
{
  (void)color;
  (void)save_verbose;
  if (i) {
    *i = -1;
    *j = -1;
  }
  return 0;
}

int atari_atari_confirm_safety(int color, int ti, int tj, int *i, int *j, int minsize)
{
  (void)color;
  (void)ti;
  (void)tj;
  (void)minsize;
  if (i) {
    *i = -1;
    *j = -1;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Pattern move sources: until the move-pattern databases are built, every
// legal point not already the mover's territory may expand territory; the
// valuation measures by how much.
// ---------------------------------------------------------------------------

void shapes(int color)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == EMPTY && influence_territory_color(i, j) != color && is_legal(i, j, color))
        add_expand_territory_move(i, j);
}

void endgame_shapes(int color)
{
  (void)color;
}

// ---------------------------------------------------------------------------
// Liberty filling: until the real one is built, capture what can be
// captured safely, else fill a point between both colours that is safe.
// ---------------------------------------------------------------------------

namespace {

bool safe_filling(int i, int j, int color)
{
  return safe_move(i, j, color) == WIN && confirm_safety(i, j, color, 0, NULL, NULL);
}

bool find_capture(int *i, int *j, int color)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != OTHER_COLOR(color) || !is_worm_origin(m, n, m, n))
        continue;
      int ai = worm[m][n].attacki;
      int aj = worm[m][n].attackj;
      if (worm[m][n].attack_code != WIN || !has_point(ai, aj) || !is_legal(ai, aj, color))
        continue;
      if (safe_filling(ai, aj, color)) {
        *i = ai;
        *j = aj;
        return true;
      }
    }
  return false;
}

bool touches_color(int i, int j, int color)
{
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == color)
      return true;
  return false;
}

}  // namespace

int fill_liberty(int *i, int *j, int color)
{
  if (find_capture(i, j, color))
    return 1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != EMPTY || !touches_color(m, n, color)
          || !touches_color(m, n, OTHER_COLOR(color)))
        continue;
      if (is_legal(m, n, color) && safe_filling(m, n, color)) {
        *i = m;
        *j = n;
        return 1;
      }
    }
  return 0;
}

int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones)
{
  (void)i;
  (void)j;
  (void)color;
  (void)under_control;
  (void)do_capture_dead_stones;
  return -1;
}
