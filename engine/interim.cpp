// Interim stand-ins for the analyses that the move generator calls but
// that are not built yet: dragons (one per worm), eye spaces, owl queries
// (answered by tactical reading), combination attacks, influence (a
// nearest-stone estimate), the pattern move sources, liberty filling, the
// aftermath and the score estimate.  Each block says what replaces it;
// when that unit lands, its block here goes away.
#include <cstdlib>
#include <cstring>

#include "influence.h"
#include "liberty.h"
#include "move_reasons.h"

// ---------------------------------------------------------------------------
// Dragons: until the dragon analysis is built, every worm is a dragon of
// its own, whose status is its tactical status.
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
    for (int j = 0; j < board_size; j++)
      init_dragon_from_worm(i, j);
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
      d.genus = w.invincible ? 2 : 0;
      if (!stop_before_owl) {
        d.owl_status = d.status;
        d.owl_attacki = w.attacki;
        d.owl_attackj = w.attackj;
        d.owl_defendi = w.defendi;
        d.owl_defendj = w.defendj;
        d.matcher_status = d.owl_status;
      }
    }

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
// Eye spaces: none are known until the eye-space analysis is built.
// ---------------------------------------------------------------------------

void eye_origin(int i, int j, int color, int *oi, int *oj)
{
  (void)color;
  *oi = i;
  *oj = j;
}

// No cut marks exist until the connection patterns mark eye spaces.
int cut_possible(int i, int j, int color)
{
  (void)i;
  (void)j;
  (void)color;
  return 0;
}

void eye_dragon(int i, int j, int color, int *di, int *dj)
{
  (void)i;
  (void)j;
  (void)color;
  *di = -1;
  *dj = -1;
}

// ---------------------------------------------------------------------------
// Owl queries, answered by tactical reading until the owl reader is built.
// ---------------------------------------------------------------------------

void owl_reasons(int color)
{
  (void)color;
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
// Influence: until the influence function is built, every empty point
// belongs to the colour whose living stones are strictly nearest, counted
// in steps through empty points and dead stones: territory within 2
// steps, moyo within 3, area within 4.
// ---------------------------------------------------------------------------

namespace {

constexpr int TERRITORY_REACH = 2;
constexpr int MOYO_REACH = 3;
constexpr int AREA_REACH = 4;

struct ownership_map {
  int dist[MAX_BOARD][MAX_BOARD];   // steps to the nearest source, -1 beyond the area reach
  int owners[MAX_BOARD][MAX_BOARD]; // colours (bits) of the nearest sources
  char counted[MAX_BOARD][MAX_BOARD]; // empty, or a stone that is no source
};

ownership_map initial_map;

// Grows the map from the source stones in `source` (1 on every stone that
// radiates) through the points that are not sources.
void grow_map(ownership_map &q, const char source[MAX_BOARD][MAX_BOARD])
{
  int queuei[MAX_BOARD * MAX_BOARD];
  int queuej[MAX_BOARD * MAX_BOARD];
  int head = 0;
  int tail = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      q.counted[i][j] = !source[i][j];
      if (source[i][j]) {
        q.dist[i][j] = 0;
        q.owners[i][j] = p[i][j];
        queuei[tail] = i;
        queuej[tail] = j;
        tail++;
      }
      else {
        q.dist[i][j] = -1;
        q.owners[i][j] = 0;
      }
    }
  while (head < tail) {
    int i = queuei[head];
    int j = queuej[head];
    head++;
    if (q.dist[i][j] >= AREA_REACH)
      continue;
    FOR_EACH_NEIGHBOR(i, j, ai, aj) {
      if (source[ai][aj])
        continue;
      if (q.dist[ai][aj] == -1) {
        q.dist[ai][aj] = q.dist[i][j] + 1;
        q.owners[ai][aj] = q.owners[i][j];
        queuei[tail] = ai;
        queuej[tail] = aj;
        tail++;
      }
      else if (q.dist[ai][aj] == q.dist[i][j] + 1)
        q.owners[ai][aj] |= q.owners[i][j];
    }
  }
}

int owner_within(const ownership_map &q, int i, int j, int reach)
{
  if (!q.counted[i][j] || q.dist[i][j] < 0 || q.dist[i][j] > reach)
    return EMPTY;
  int o = q.owners[i][j];
  return (o == WHITE || o == BLACK) ? o : EMPTY;
}

// Point counts of a map: territory, strict moyo and strict area of color.
struct map_sums {
  int territory;
  int strict_moyo;
  int strict_area;
};

map_sums sum_map(const ownership_map &q, int color)
{
  map_sums s = {0, 0, 0};
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (owner_within(q, i, j, TERRITORY_REACH) == color)
        s.territory++;
      else if (owner_within(q, i, j, MOYO_REACH) == color)
        s.strict_moyo++;
      else if (owner_within(q, i, j, AREA_REACH) == color)
        s.strict_area++;
    }
  return s;
}

// Stones of the game position that radiate: those of dragons not dead.
void game_sources(char source[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      source[i][j] = p[i][j] != EMPTY && dragon[i][j].matcher_status != DEAD;
}

// The deltas of one move, computed together and kept per point.
struct move_deltas {
  int position;                     // position_number they belong to, -1 none
  int color;
  int territory, strict_moyo, strict_area;
};
move_deltas delta_cache[MAX_BOARD][MAX_BOARD];

void compute_move_deltas(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  move_deltas &d = delta_cache[m][n];
  d.position = position_number;
  d.color = color;
  d.territory = d.strict_moyo = d.strict_area = 0;

  static char before_source[MAX_BOARD][MAX_BOARD];
  game_sources(before_source);
  if (!tryko(m, n, color, "compute_move_influence", EMPTY, -1, -1))
    return;
  static char source[MAX_BOARD][MAX_BOARD];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        source[i][j] = 0;
      else if (i == m && j == n)
        source[i][j] = 1;
      else if (saved_stones && saved_stones[i][j])
        source[i][j] = p[i][j] == color;
      else
        source[i][j] = before_source[i][j];
    }
  static ownership_map after;
  grow_map(after, source);
  popgo();

  int other = OTHER_COLOR(color);
  map_sums own_before = sum_map(initial_map, color);
  map_sums own_after = sum_map(after, color);
  map_sums opp_before = sum_map(initial_map, other);
  map_sums opp_after = sum_map(after, other);
  d.territory = (own_after.territory - own_before.territory)
                - (opp_after.territory - opp_before.territory);
  d.strict_moyo = (int)(1.5 * own_after.strict_moyo - 1.5 * own_before.strict_moyo
                        - opp_after.strict_moyo + opp_before.strict_moyo);
  d.strict_area = (own_after.strict_area - own_before.strict_area)
                  - (opp_after.strict_area - opp_before.strict_area);
}

const move_deltas &deltas(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  const move_deltas &d = delta_cache[m][n];
  if (d.position != position_number || d.color != color)
    compute_move_deltas(m, n, color, saved_stones);
  return delta_cache[m][n];
}

}  // namespace

void compute_initial_influence(int color, int dragons_known)
{
  (void)color;
  (void)dragons_known;
  static char source[MAX_BOARD][MAX_BOARD];
  game_sources(source);
  grow_map(initial_map, source);
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      delta_cache[i][j].position = -1;
}

int influence_territory_color(int m, int n)
{
  return owner_within(initial_map, m, n, TERRITORY_REACH);
}

int influence_moyo_color(int m, int n)
{
  return owner_within(initial_map, m, n, MOYO_REACH);
}

int influence_area_color(int m, int n)
{
  return owner_within(initial_map, m, n, AREA_REACH);
}

int influence_delta_territory(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  return deltas(m, n, color, saved_stones).territory;
}

int influence_delta_strict_moyo(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  return deltas(m, n, color, saved_stones).strict_moyo;
}

int influence_delta_strict_area(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  return deltas(m, n, color, saved_stones).strict_area;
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

// ---------------------------------------------------------------------------
// Score estimate: until the real one is built, the nearest-stone owners
// of the initial influence, counted as area or as territory.
// ---------------------------------------------------------------------------

float estimate_score(float komi_offset, float *upper, float *lower)
{
  int area[3] = {0, 0, 0};
  int territory[3] = {0, 0, 0};
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int c = p[i][j];
      if (c != EMPTY && dragon[i][j].matcher_status != DEAD) {
        area[c]++;
        continue;
      }
      int o = owner_within(initial_map, i, j, AREA_REACH);
      if (o == EMPTY)
        continue;
      area[o]++;
      territory[o]++;
      if (c != EMPTY)
        territory[o]++;
    }
  float result;
  if (chinese_rules)
    result = area[WHITE] - area[BLACK];
  else
    result = black_captured + territory[WHITE] - territory[BLACK] - white_captured;
  result += komi_offset;
  if (upper)
    *upper = result;
  if (lower)
    *lower = result;
  return result;
}

// The influence maps of -m and of the terminal mode's "showarea",
// "showmoyo" and "showterri": the stand-in influence has no regions worth
// drawing.
void print_moyo(int color)
{
  (void)color;
  if (printmoyo)
    std::fprintf(stderr, "The influence display is not available yet.\n");
}
