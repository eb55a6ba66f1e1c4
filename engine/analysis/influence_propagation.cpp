// The propagation of the influence function: each source spreads its
// influence outward through the empty points of the record's board,
// weakened by distance, by the angle to the source and by the
// permeability of the points it crosses, until it falls to a small
// cut-off.
#include <bit>

#include "analysis.h"
#include "influence_internal.h"
#include "io.h"

namespace {

constexpr float CUTOFF = 0.02f;
constexpr float FLOOR_CONTRIBUTION = 0.0202f;

}  // namespace

namespace {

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

void spread_source(struct influence_data *q, const open_steps &steps, int m, int n, int color)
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

  float (*influence)[MAX_BOARD] = influence_of(q, color);
  for (int k = 0; k < tail; k++) {
    int i = q->queuei[k];
    int j = q->queuej[k];
    if (q->w[i][j] > FLOOR_CONTRIBUTION || influence[i][j] == 0.0f)
      influence[i][j] += q->w[i][j];
    q->w[i][j] = 0.0f;
  }
}

}  // namespace

void accumulate_influence(struct influence_data *q, int m, int n, int color)
{
  open_steps steps;
  find_open_steps(q, &steps);
  spread_source(q, steps, m, n, color);
}

void spread_sources(struct influence_data *q)
{
  open_steps steps;
  find_open_steps(q, &steps);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (q->white_strength[i][j] > 0.0f)
        spread_source(q, steps, i, j, WHITE);
      if (q->black_strength[i][j] > 0.0f)
        spread_source(q, steps, i, j, BLACK);
    }
}
