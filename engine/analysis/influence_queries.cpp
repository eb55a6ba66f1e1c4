// The influence module's outward face: the three influence records
// computed at the right moments, the owners of points in the initial
// influence, the sizes of moyo regions, the point counts and the deltas a
// move causes (for the move valuation), the escape values of dragons, the
// score estimate from the initial influence and the choice of the move
// whose influence is printed.
#include <cstring>

#include "analysis.h"
#include "hash.h"
#include "influence_internal.h"
#include "reading.h"

namespace {

// A position as the influence caches key it: the board with its ko point
// (hash) and the board size (the hash of an empty board is the same on
// every size).
struct position_key {
  Hash_data hash{};
  int size = 0;

  static position_key current() { return {hashdata, board_size}; }
  bool is_current() const
  {
    return size == board_size && hashdata_compare(&hash, &hashdata) == 0;
  }
};

// The move whose influence move_influence holds: its point and colour, and
// the position it was played on.  No move after compute_initial_influence.
struct held_move {
  int i = -1;
  int j = -1;
  int color = EMPTY;
  position_key position;

  bool is(int m, int n, int c) const
  {
    return i == m && j == n && color == c && position.is_current();
  }
};
held_move influence_move;

// The territory delta of a move per point and colour: NOT_COMPUTED until
// asked after the last compute_initial_influence.
constexpr int NOT_COMPUTED = -882;
struct territory_delta_cache {
  int delta[2][MAX_BOARD][MAX_BOARD];

  territory_delta_cache() { clear(); }
  void clear()
  {
    for (auto &plane : delta)
      for (auto &row : plane)
        for (int &entry : row)
          entry = NOT_COMPUTED;
  }
  int &at(int m, int n, int color) { return delta[color == BLACK][m][n]; }
};
territory_delta_cache delta_territory_cache;

// The move chosen by debug_influence_move, its row as on a 19x19 board;
// -1 when none was chosen.
int debug_influence_i = -1;
int debug_influence_j = -1;

// The escape values kept under an escape_values_hold, per colour, with
// the position and stack level they were computed at and whether the
// dragons were known.
struct held_escape_values {
  bool valid = false;
  position_key position;
  int level = 0;
  int dragons_known = 0;
  int values[MAX_BOARD][MAX_BOARD]{};

  bool serves(int known) const
  {
    return valid && level == stackp && dragons_known == known && position.is_current();
  }
};
struct escape_hold_data {
  held_escape_values by_color[2];
};
escape_hold_data *escape_hold = nullptr;

void compute_escape_values(int color, int escape_value[MAX_BOARD][MAX_BOARD], int dragons_known)
{
  compute_influence(&escape_influence, OTHER_COLOR(color), -1, -1, dragons_known, NULL);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (whose_moyo(&escape_influence, i, j) == color)
        escape_value[i][j] = 4;
      else if (whose_area(&escape_influence, i, j) == color)
        escape_value[i][j] = 2;
      else if (whose_area(&escape_influence, i, j) == EMPTY)
        escape_value[i][j] = 1;
      else
        escape_value[i][j] = 0;
    }
}

}  // namespace

void compute_initial_influence(int color, int dragons_known)
{
  int to_move = color == EMPTY ? EMPTY : OTHER_COLOR(color);
  compute_influence(&initial_influence, to_move, -1, -1, dragons_known, NULL);
  influence_move = held_move();
  delta_territory_cache.clear();
}

void resegment_initial_influence()
{
  segment_influence(&initial_influence);
}

void clear_influence_caches()
{
  influence_move = held_move();
  delta_territory_cache.clear();
  forget_kept_spreads();
}

int compute_move_influence(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  if (influence_move.is(m, n, color))
    return 1;
  position_key before = position_key::current();
  if (!tryko(m, n, color, "compute_move_influence", EMPTY, -1, -1)) {
    TRACE("Computing influence for illegal move %m (move number %d)\n", m, n, movenum);
    return 0;
  }
  increase_depth_values();
  compute_influence(&move_influence, OTHER_COLOR(color), m, n, 1, saved_stones);
  decrease_depth_values();
  popgo();
  influence_move.i = m;
  influence_move.j = n;
  influence_move.color = color;
  influence_move.position = before;
  return 1;
}

void compute_escape_influence(char goal[MAX_BOARD][MAX_BOARD], int color,
                              int escape_value[MAX_BOARD][MAX_BOARD], int dragons_known)
{
  (void)goal;
  if (!escape_hold) {
    compute_escape_values(color, escape_value, dragons_known);
    return;
  }
  held_escape_values &held = escape_hold->by_color[color == BLACK];
  if (!held.serves(dragons_known)) {
    compute_escape_values(color, held.values, dragons_known);
    held.valid = true;
    held.position = position_key::current();
    held.level = stackp;
    held.dragons_known = dragons_known;
  }
  std::memcpy(escape_value, held.values, sizeof held.values);
}

escape_values_hold::escape_values_hold()
{
  ASSERT1(!escape_hold, -1, -1);
  escape_hold = new escape_hold_data;
}

escape_values_hold::~escape_values_hold()
{
  delete escape_hold;
  escape_hold = nullptr;
}

int influence_territory_color(int m, int n)
{
  return whose_territory(&initial_influence, m, n);
}

int influence_moyo_color(int m, int n)
{
  return whose_moyo(&initial_influence, m, n);
}

int influence_area_color(int m, int n)
{
  return whose_area(&initial_influence, m, n);
}

int influence_get_moyo_size(int m, int n, int color, int initial)
{
  const struct influence_data *q = initial ? &initial_influence : &move_influence;
  int region = q->moyo_segmentation[m][n];
  int type = color == WHITE ? REGION_WHITE_MOYO : REGION_BLACK_MOYO;
  if (region == 0 || q->region_type[region] != type)
    return 0;
  return q->region_size[region];
}

// ---------------------------------------------------------------------------
// Point counts and deltas
// ---------------------------------------------------------------------------

namespace {

// Counts the points of q that are empty or hold a stone that radiates
// nothing, and that `owned` accepts.
template <typename Owned>
int count_points(const struct influence_data *q, Owned owned)
{
  int count = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      bool counted = q->p[i][j] == EMPTY
                     || (q->white_strength[i][j] == 0.0f && q->black_strength[i][j] == 0.0f);
      if (counted && owned(i, j))
        count++;
    }
  return count;
}

using point_sum = int (*)(const struct influence_data *q, int color);

// (S(move, color) - S(initial, color)) - (S(move, o) - S(initial, o)), or 0
// for an illegal move.
int plain_delta(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD], point_sum sum)
{
  if (!compute_move_influence(m, n, color, saved_stones))
    return 0;
  int other = OTHER_COLOR(color);
  return (sum(&move_influence, color) - sum(&initial_influence, color))
         - (sum(&move_influence, other) - sum(&initial_influence, other));
}

// The own gain weighs one and a half times the opponent's loss; truncated
// toward zero.
int weighted_delta(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD],
                   point_sum sum)
{
  if (!compute_move_influence(m, n, color, saved_stones))
    return 0;
  int other = OTHER_COLOR(color);
  double delta = 1.5 * sum(&move_influence, color) - 1.5 * sum(&initial_influence, color)
                 - sum(&move_influence, other) + sum(&initial_influence, other);
  return (int)delta;
}

}  // namespace

int sum_territory(const struct influence_data *q, int color)
{
  return count_points(q, [&](int i, int j) { return whose_territory(q, i, j) == color; });
}

int sum_moyo(const struct influence_data *q, int color)
{
  return count_points(q, [&](int i, int j) { return whose_moyo(q, i, j) == color; });
}

int sum_strict_moyo(const struct influence_data *q, int color)
{
  return count_points(q, [&](int i, int j) {
    return whose_moyo(q, i, j) == color && whose_territory(q, i, j) != color;
  });
}

int sum_area(const struct influence_data *q, int color)
{
  return count_points(q, [&](int i, int j) { return whose_area(q, i, j) == color; });
}

int sum_strict_area(const struct influence_data *q, int color)
{
  return count_points(q, [&](int i, int j) {
    return whose_area(q, i, j) == color && whose_moyo(q, i, j) != color;
  });
}

int influence_delta_territory(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  int &cached = delta_territory_cache.at(m, n, color);
  if (cached == NOT_COMPUTED)
    cached = plain_delta(m, n, color, saved_stones, sum_territory);
  return cached;
}

int influence_delta_moyo(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  return plain_delta(m, n, color, saved_stones, sum_moyo);
}

int influence_delta_strict_moyo(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  return weighted_delta(m, n, color, saved_stones, sum_strict_moyo);
}

int influence_delta_area(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  return weighted_delta(m, n, color, saved_stones, sum_area);
}

int influence_delta_strict_area(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD])
{
  return plain_delta(m, n, color, saved_stones, sum_strict_area);
}

// ---------------------------------------------------------------------------
// Score estimate
// ---------------------------------------------------------------------------

float influence_estimate_score(float moyo_coeff, float area_coeff)
{
  const struct influence_data *q = &initial_influence;
  int territory[3] = {0, 0, 0};
  int moyo[3] = {0, 0, 0};
  int area[3] = {0, 0, 0};
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY) {
        if (int t = whose_territory(q, i, j); t != EMPTY)
          territory[t]++;
        else if (int y = whose_moyo(q, i, j); y != EMPTY)
          moyo[y]++;
        else if (int a = whose_area(q, i, j); a != EMPTY)
          area[a]++;
      }
      // A stone that radiates nothing counts as a point of territory and a
      // prisoner for the other side.
      else if (p[i][j] == WHITE && q->white_strength[i][j] == 0.0f)
        territory[BLACK] += 2;
      else if (p[i][j] == BLACK && q->black_strength[i][j] == 0.0f)
        territory[WHITE] += 2;
    }
  DEBUG(DEBUG_SCORING, "black:%d %d %d, white: %d %d %d\n", territory[BLACK], moyo[BLACK],
        area[BLACK], territory[WHITE], moyo[WHITE], area[WHITE]);
  return (territory[WHITE] - territory[BLACK]) + (moyo[WHITE] - moyo[BLACK]) * moyo_coeff
         + (area[WHITE] - area[BLACK]) * area_coeff;
}

// ---------------------------------------------------------------------------
// The move whose influence is printed
// ---------------------------------------------------------------------------

void debug_influence_move(int i, int j)
{
  debug_influence_i = i;
  debug_influence_j = j;
}

int is_debug_influence_move(int m, int n)
{
  if (debug_influence_j < 0)
    return 0;
  int row = debug_influence_i + board_size - 19;
  return row >= 0 && row == m && debug_influence_j == n;
}
