// The propagation of the influence function: each source spreads its
// influence outward through the empty points of the record's board,
// weakened by distance, by the angle to the source and by the
// permeability of the points it crosses, until it falls to a small
// cut-off.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "analysis.h"
#include "influence_internal.h"
#include "io.h"

namespace {

constexpr float CUTOFF = 0.02f;
constexpr float FLOOR_CONTRIBUTION = 0.0202f;

// The propagation's steps from a point: up, down, left, right, then up-left,
// down-left, down-right, up-right.
constexpr int step_i[8] = {-1, 1, 0, 0, -1, 1, 1, -1};
constexpr int step_j[8] = {0, 0, -1, 1, -1, -1, 1, 1};

// Per point, bit k set when step k leads to a point on the board that is
// empty in the record's board.  The record's board stands still while the
// sources spread, so one table serves every source of a computation.
struct open_steps {
  unsigned char bits[MAX_BOARD][MAX_BOARD];
};

void find_open_steps(const struct influence_data *q, open_steps *steps)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      unsigned char bits = 0;
      for (int k = 0; k < 8; k++) {
        int ti = i + step_i[k];
        int tj = j + step_j[k];
        if (ON_BOARD(ti, tj) && q->p[ti][tj] == EMPTY)
          bits |= (unsigned char)(1 << k);
      }
      steps->bits[i][j] = bits;
    }
}

// Per offset (di, dj) of a point from its source, each within
// MAX_BOARD - 1, bit k set when step k leads away from the source: its
// scalar product with the offset is positive.  At the source itself every
// step leads away.
struct outward_steps {
  unsigned char bits[2 * MAX_BOARD - 1][2 * MAX_BOARD - 1];
};

constexpr outward_steps find_outward_steps()
{
  outward_steps steps{};
  for (int di = 1 - MAX_BOARD; di < MAX_BOARD; di++)
    for (int dj = 1 - MAX_BOARD; dj < MAX_BOARD; dj++) {
      unsigned bits = 0;
      for (int k = 0; k < 8; k++)
        if ((di == 0 && dj == 0) || step_i[k] * di + step_j[k] * dj > 0)
          bits |= 1u << k;
      steps.bits[di + MAX_BOARD - 1][dj + MAX_BOARD - 1] = (unsigned char)bits;
    }
  return steps;
}

constexpr outward_steps outward = find_outward_steps();

// The steps from a point (i, j) whose influence is so low that no step
// from it carries more than the cut-off: they only raise the open points
// that nothing has reached yet to the floor contribution, and they stop at
// the first step that is not fully permeable or leads to a point already
// reached.  Appends the points raised to the queue; returns its new tail.
int raise_to_floor(struct influence_data *q, float (*permeability)[MAX_BOARD], int i, int j,
                   unsigned tried, int tail)
{
  if (permeability[i][j] < 1.0f)
    return tail;
  for (; tried; tried &= tried - 1) {
    int k = std::countr_zero(tried);
    int ti = i + step_i[k];
    int tj = j + step_j[k];
    bool diagonal = k >= 4;
    if (diagonal && permeability[ti][j] < 1.0f && permeability[i][tj] < 1.0f)
      break;
    if (q->w[ti][tj] != 0.0f)
      break;
    q->w[ti][tj] = FLOOR_CONTRIBUTION;
    q->queuei[tail] = ti;
    q->queuej[tail] = tj;
    tail++;
  }
  return tail;
}

// A source's influence w at (i, j) is added to the colour's influence
// there, unless it is only the floor and the colour has influence there
// already.
void add_to_influence(float (*influence)[MAX_BOARD], int i, int j, float w)
{
  if (w > FLOOR_CONTRIBUTION || influence[i][j] == 0.0f)
    influence[i][j] += w;
}

// Spreads color's source at (m, n) into the work buffer: the points
// reached are the queue's first entries, in the order reached, and what
// the source brings them is their work buffer.  Returns their number.
int reach_from_source(struct influence_data *q, const open_steps &steps, int m, int n, int color)
{
  float (*permeability)[MAX_BOARD] = permeability_of(q, color);
  float attenuation = attenuation_of(q, color)[m][n];
  int head = 0;
  int tail = 0;
  q->w[m][n] = strength_of(q, color)[m][n];
  q->queuei[tail] = m;
  q->queuej[tail] = n;
  tail++;

  while (head < tail) {
    int i = q->queuei[head];
    int j = q->queuej[head];
    head++;
    int di = i - m;
    int dj = j - n;
    float d2 = (float)(di * di + dj * dj);
    float c = q->w[i][j];
    bool at_source = di == 0 && dj == 0;
    // The steps tried, in order: those onto an empty point that lead away
    // from the source.
    unsigned tried = steps.bits[i][j] & outward.bits[di + MAX_BOARD - 1][dj + MAX_BOARD - 1];
    // A step carries at most c / attenuation: its angle factor and its
    // permeability are at most 1.
    if (c / attenuation <= CUTOFF) {
      tail = raise_to_floor(q, permeability, i, j, tried, tail);
      continue;
    }

    for (; tried; tried &= tried - 1) {
      int k = std::countr_zero(tried);
      int a = step_i[k] * di + step_j[k] * dj;
      int ti = i + step_i[k];
      int tj = j + step_j[k];
      bool diagonal = k >= 4;

      float through = permeability[i][j];
      if (diagonal) {
        float side1 = permeability[ti][j];
        float side2 = permeability[i][tj];
        through *= side1 > side2 ? side1 : side2;
      }
      if (through == 0.0f)
        break;

      float factor = 1.0f;
      if (!at_source) {
        ASSERT1(a > 0.0, ti, tj);
        factor = diagonal ? (float)(a * a) / (2.0f * d2) : (float)(a * a) / d2;
      }
      float contribution = factor * through * c / (diagonal ? 2.0f * attenuation : attenuation);
      if (contribution <= CUTOFF) {
        if (through < 1.0f || q->w[ti][tj] != 0.0f)
          break;
        contribution = FLOOR_CONTRIBUTION;
      }
      if (q->w[ti][tj] == 0.0f) {
        q->queuei[tail] = ti;
        q->queuej[tail] = tj;
        tail++;
      }
      q->w[ti][tj] += contribution;
    }
  }

  return tail;
}

// Adds what color's source brought the first `reached` points of the
// queue to its influence, and clears the work buffer.
void add_reached(struct influence_data *q, int color, int reached)
{
  float (*influence)[MAX_BOARD] = influence_of(q, color);
  for (int k = 0; k < reached; k++) {
    int i = q->queuei[k];
    int j = q->queuej[k];
    add_to_influence(influence, i, j, q->w[i][j]);
    q->w[i][j] = 0.0f;
  }
}

void spread_source(struct influence_data *q, const open_steps &steps, int m, int n, int color)
{
  add_reached(q, color, reach_from_source(q, steps, m, n, color));
}

}  // namespace

void accumulate_influence(struct influence_data *q, int m, int n, int color)
{
  open_steps steps;
  find_open_steps(q, &steps);
  spread_source(q, steps, m, n, color);
}

// ---------------------------------------------------------------------------
// Spreads kept for later computations
// ---------------------------------------------------------------------------

// A source's spread reads nothing but the source's strength and
// attenuation, the permeability of its colour at the points it reaches and
// at their neighbours, and which of those points are empty in the
// record's board.  A later computation whose source has the same strength
// and attenuation, and whose permeability and board agree with the kept
// ones on those points, would spread it step for step the same, so it
// adds the kept spread instead.  The initial and the escape influence each
// keep the spreads of their last computation and reuse them in the next;
// a move influence reuses those of the initial influence, from which it
// differs near the move.

namespace {

struct reached_point {
  int i, j;
  float w;  // what the source brought the point
};

// One source's spread.
struct kept_spread {
  unsigned generation = 0;  // the computation it was kept in
  float strength;
  float attenuation;
  // The points whose permeability and content the spread read, bit j of
  // row i for the point (i, j): those it reached and their neighbours.
  uint32_t read_rows[MAX_BOARD];
  std::vector<reached_point> reached;  // in the order reached
};

// The spreads of one computation, with the inputs they read.
struct kept_spreads {
  unsigned generation = 0;  // 0 until a computation is kept
  int size = 0;             // the board size it was kept for
  float permeability[2][MAX_BOARD][MAX_BOARD];  // white's, black's
  bool empty[MAX_BOARD][MAX_BOARD];             // empty in the record's board
  kept_spread spread[2][MAX_BOARD][MAX_BOARD];  // by colour (white, black) and source
};

kept_spreads initial_spreads;
kept_spreads escape_spreads;
unsigned last_generation = 0;

int slot(int color)
{
  return color == BLACK;
}

// The kept spreads q reuses and keeps, or null.
kept_spreads *reused_spreads(const struct influence_data *q)
{
  if (q == &initial_influence || q == &move_influence)
    return &initial_spreads;
  if (q == &escape_influence)
    return &escape_spreads;
  return nullptr;
}

kept_spreads *keeping_spreads(const struct influence_data *q)
{
  if (q == &initial_influence)
    return &initial_spreads;
  if (q == &escape_influence)
    return &escape_spreads;
  return nullptr;
}

// Per colour, the points where q's permeability of the colour or its
// board's empty points differ from the kept inputs, as row masks.
void find_changed_rows(struct influence_data *q, const kept_spreads &kept,
                       uint32_t changed[2][MAX_BOARD])
{
  for (int i = 0; i < board_size; i++) {
    changed[0][i] = 0;
    changed[1][i] = 0;
    for (int j = 0; j < board_size; j++) {
      bool board_changed = (q->p[i][j] == EMPTY) != kept.empty[i][j];
      for (int color : {WHITE, BLACK})
        if (board_changed || permeability_of(q, color)[i][j] != kept.permeability[slot(color)][i][j])
          changed[slot(color)][i] |= 1u << j;
    }
  }
}

void keep_inputs(struct influence_data *q, kept_spreads &kept)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      kept.empty[i][j] = q->p[i][j] == EMPTY;
      for (int color : {WHITE, BLACK})
        kept.permeability[slot(color)][i][j] = permeability_of(q, color)[i][j];
    }
}

bool reads_changed_point(const kept_spread &spread, const uint32_t changed[MAX_BOARD])
{
  for (int i = 0; i < board_size; i++)
    if (spread.read_rows[i] & changed[i])
      return true;
  return false;
}

// Keeps the spread of a source whose reached points are the queue's
// first `reached` entries.
void keep_spread(kept_spread &spread, unsigned generation, float strength, float attenuation,
                 const struct influence_data *q, int reached)
{
  spread.generation = generation;
  spread.strength = strength;
  spread.attenuation = attenuation;
  spread.reached.clear();
  // Row i + 1 holds the reached points of row i.
  uint32_t rows[MAX_BOARD + 2] = {};
  for (int k = 0; k < reached; k++) {
    int i = q->queuei[k];
    int j = q->queuej[k];
    spread.reached.push_back({i, j, q->w[i][j]});
    rows[i + 1] |= 1u << j;
  }
  const uint32_t on_board = (1u << board_size) - 1;
  for (int i = 0; i < board_size; i++) {
    uint32_t near = rows[i] | rows[i + 1] | rows[i + 2];
    spread.read_rows[i] = (near | near << 1 | near >> 1) & on_board;
  }
}

void add_kept_spread(struct influence_data *q, int color, const kept_spread &spread)
{
  float (*influence)[MAX_BOARD] = influence_of(q, color);
  for (const reached_point &point : spread.reached)
    add_to_influence(influence, point.i, point.j, point.w);
}

}  // namespace

void forget_kept_spreads()
{
  initial_spreads.generation = 0;
  escape_spreads.generation = 0;
}

void spread_sources(struct influence_data *q)
{
  open_steps steps;
  find_open_steps(q, &steps);

  // The reused spreads and their inputs are read before this computation
  // keeps its own in their place.
  const kept_spreads *reused = reused_spreads(q);
  unsigned reused_generation = 0;
  uint32_t changed[2][MAX_BOARD];
  if (reused && reused->generation != 0 && reused->size == board_size) {
    reused_generation = reused->generation;
    find_changed_rows(q, *reused, changed);
  }
  kept_spreads *kept = keeping_spreads(q);
  if (kept) {
    kept->generation = ++last_generation;
    kept->size = board_size;
    keep_inputs(q, *kept);
  }

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      for (int color : {WHITE, BLACK}) {
        float strength = strength_of(q, color)[i][j];
        if (strength <= 0.0f)
          continue;
        float attenuation = attenuation_of(q, color)[i][j];
        if (reused_generation != 0) {
          const kept_spread &spread = reused->spread[slot(color)][i][j];
          if (spread.generation == reused_generation && spread.strength == strength
              && spread.attenuation == attenuation
              && !reads_changed_point(spread, changed[slot(color)])) {
            add_kept_spread(q, color, spread);
            // A record that keeps its spreads reuses its own.
            if (kept)
              kept->spread[slot(color)][i][j].generation = kept->generation;
            continue;
          }
        }
        int reached = reach_from_source(q, steps, i, j, color);
        if (kept)
          keep_spread(kept->spread[slot(color)][i][j], kept->generation, strength, attenuation, q,
                      reached);
        add_reached(q, color, reached);
      }
}
