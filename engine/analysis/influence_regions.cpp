// Territory, moyo and area: who owns each point by the two influence maps
// of a record, and the connected regions of each kind with their sizes.
#include "analysis.h"
#include "influence_internal.h"

namespace {

// BLACK when black's influence b dominates white's w by the test, WHITE when
// white's dominates by the mirrored test, else EMPTY.
template <typename Dominates>
int dominant_color(float w, float b, Dominates dominates)
{
  // With influences that are not negative, at most one of the two tests can hold, since each asks
  // one side to exceed a multiple of the other. Asking black first therefore decides nothing.
  if (dominates(b, w))
    return BLACK;
  if (dominates(w, b))
    return WHITE;
  return EMPTY;
}

}  // namespace

// The comparison with zero is exact: even the floor contribution of 0.0202 from one opposing
// source ends the territory, so w = 0.0202 and b = 30 gives EMPTY.
int whose_territory(const struct influence_data *q, int m, int n)
{
  float w = q->white_influence[m][n];
  float b = q->black_influence[m][n];
  if (b > 0.0f && w == 0.0f)
    return BLACK;
  if (w > 0.0f && b == 0.0f)
    return WHITE;
  return EMPTY;
}

int whose_moyo(const struct influence_data *q, int m, int n)
{
  int territory = whose_territory(q, m, n);
  if (territory != EMPTY)
    return territory;
  return dominant_color(q->white_influence[m][n], q->black_influence[m][n],
                        [](float own, float other) {
                          // An influence of 36 against 5 passes, as 36 > 35; 80 against 10 fails
                          // on the cap of the last test alone.
                          return own > 7.0f * other && own > 5.0f && other < 10.0f;
                        });
}

int whose_moyo_restricted(const struct influence_data *q, int m, int n)
{
  // A stone with both an attack and a defend code can still go either way, so no moyo region takes
  // it in.
  if (worm[m][n].attack_code != 0 && worm[m][n].defend_code != 0)
    return EMPTY;
  int owner = whose_territory(q, m, n);
  if (owner == EMPTY)
    owner = dominant_color(q->white_influence[m][n], q->black_influence[m][n],
                           [](float own, float other) {
                             // The second test has no cap on the opponent: 300 against 11 fails
                             // the first but passes here, as 300 > 275.
                             return (own > 10.0f * other && own > 10.0f && other < 10.0f)
                                    || own > 25.0f * other;
                           });
  if (owner != EMPTY && eye_cut_mark(m, n, owner))
    return EMPTY;
  return owner;
}

int whose_area(const struct influence_data *q, int m, int n)
{
  int moyo = whose_moyo(q, m, n);
  if (moyo != EMPTY)
    return moyo;
  return dominant_color(q->white_influence[m][n], q->black_influence[m][n],
                        [](float own, float other) {
                          // The looser cap lets 80 against 10 count as area, though whose_moyo
                          // turns it down.
                          return own > 3.0f * other && own > 1.0f && other < 40.0f;
                        });
}

// Floods from each unvisited owned point in row order. The work buffer must be all zero on entry.
void segment_region(struct influence_data *q,
                    int (*region_owner)(const struct influence_data *q, int m, int n), int type,
                    int segmentation[MAX_BOARD][MAX_BOARD])
{
  // The work buffer w marks the points already visited.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (q->w[i][j] != 0.0f)
        continue;
      int owner = region_owner(q, i, j);
      if (owner == EMPTY)
        continue;
      // The counter runs on through all three kinds, so one number indexes region_type and
      // region_size without clashes, and 0 stays free for "no region".
      int region = ++q->number_of_regions;
      int size = 0;
      int head = 0;
      int tail = 0;
      q->w[i][j] = 1.0f;
      segmentation[i][j] = region;
      q->queuei[tail] = i;
      q->queuej[tail] = j;
      tail++;
      while (head < tail) {
        int m = q->queuei[head];
        int n = q->queuej[head];
        head++;
        // The owner's own stones add nothing to the size; empty points and enemy stones do.
        if (q->p[m][n] != owner)
          size++;
        FOR_EACH_NEIGHBOR(m, n, ai, aj) {
          if (q->w[ai][aj] != 0.0f || region_owner(q, ai, aj) != owner)
            continue;
          // Marking a point when it is queued, not when it is taken out, keeps it from entering
          // the queue twice.
          q->w[ai][aj] = 1.0f;
          segmentation[ai][aj] = region;
          q->queuei[tail] = ai;
          q->queuej[tail] = aj;
          tail++;
        }
      }
      // Black's code of each kind must directly follow white's.
      q->region_type[region] = owner == WHITE ? type : type + 1;
      q->region_size[region] = size;
    }

  // The next flood and the spreading of sources both take zero as "not reached yet".
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      q->w[i][j] = 0.0f;
}

void segment_influence(struct influence_data *q)
{
  q->number_of_regions = 0;
  q->region_type[0] = 0;
  q->region_size[0] = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      // The floods write only owned points, so old region numbers would otherwise survive
      // elsewhere.
      q->territory_segmentation[i][j] = 0;
      q->moyo_segmentation[i][j] = 0;
      q->area_segmentation[i][j] = 0;
    }
  segment_region(q, whose_territory, REGION_WHITE_TERRITORY, q->territory_segmentation);
  segment_region(q, whose_moyo_restricted, REGION_WHITE_MOYO, q->moyo_segmentation);
  segment_region(q, whose_area, REGION_WHITE_AREA, q->area_segmentation);
}
