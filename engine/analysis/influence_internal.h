// Private parts of the influence module, shared by its units (the
// function, the regions, the queries, the display) and their tests: the
// three records and the steps of one computation.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include "influence.h"

struct pattern;

// ---------------------------------------------------------------------------
// The records (influence.cpp).  Each is rebuilt completely by
// compute_influence; only the influence module writes them.
// ---------------------------------------------------------------------------

extern struct influence_data initial_influence;  // the game position (compute_initial_influence)
extern struct influence_data move_influence;     // after the move held by the queries
extern struct influence_data escape_influence;   // the last dragon's escape (no side to move,
                                                 // not segmented into regions)

// The tables of one colour in a record.
inline float (*strength_of(struct influence_data *q, int color))[MAX_BOARD]
{
  return color == WHITE ? q->white_strength : q->black_strength;
}

inline float (*attenuation_of(struct influence_data *q, int color))[MAX_BOARD]
{
  return color == WHITE ? q->white_attenuation : q->black_attenuation;
}

inline float (*permeability_of(struct influence_data *q, int color))[MAX_BOARD]
{
  return color == WHITE ? q->white_permeability : q->black_permeability;
}

inline float (*influence_of(struct influence_data *q, int color))[MAX_BOARD]
{
  return color == WHITE ? q->white_influence : q->black_influence;
}

// ---------------------------------------------------------------------------
// Steps of compute_influence (influence.cpp)
// ---------------------------------------------------------------------------

// Resets q and places the stone sources and the stones' blocks.
void init_influence(struct influence_data *q, int color, int dragons_known,
                    char saved_stones[MAX_BOARD][MAX_BOARD]);
// Applies the influence and barrier patterns (the barriers only when color
// is not EMPTY) and the permeability next to stones.
void find_influence_patterns(struct influence_data *q, int color);
// The matcher callback of both databases; data is the record.
void influence_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data);

// The propagation (influence_propagation.cpp).
// Spreads every source of q over its influence maps, the points in
// row-major order, a point's white source before its black one.  The
// initial and escape records keep their spreads for their next
// computation, and the move record reuses those of the initial record,
// where the inputs a kept spread read are unchanged.
void spread_sources(struct influence_data *q);
// Forgets the kept spreads.
void forget_kept_spreads();
// Spreads color's source at (m, n) over q's influence of color.
void accumulate_influence(struct influence_data *q, int m, int n, int color);

// Numbers the connected regions of one kind (influence_regions.cpp).
void segment_region(struct influence_data *q,
                    int (*region_owner)(const struct influence_data *q, int m, int n), int type,
                    int segmentation[MAX_BOARD][MAX_BOARD]);

// Whether compute_influence prints its record for the move (m, n)
// (influence_queries.cpp, debug_influence_move).
int is_debug_influence_move(int m, int n);

// ---------------------------------------------------------------------------
// Displays (influence_display.cpp)
// ---------------------------------------------------------------------------

// The sections of q that printmoyo selects, on the error stream.
void print_influence(const struct influence_data *q, int dragons_known);
// The print of the move chosen by debug_influence_move: the sections
// printmoyo selects, the influence values and the regions when it selects
// none.
void print_chosen_move_influence(const struct influence_data *q, int dragons_known);
// One numeric table, row by row: stones of q's board as "  O " and "  X "
// when draw_stones is set, values strictly between 0 and 1 as "eps" when
// mark_epsilon is set.
void print_numeric_influence(const struct influence_data *q,
                             const float values[MAX_BOARD][MAX_BOARD], const char *format,
                             int draw_stones, int mark_epsilon);
// The region board: territory, moyo and area of each colour.
void print_influence_areas(const struct influence_data *q);
// Copies the two influence maps and the region codes of q.
void retrieve_influence(const struct influence_data *q,
                        float white_influence[MAX_BOARD][MAX_BOARD],
                        float black_influence[MAX_BOARD][MAX_BOARD],
                        int influence_regions[MAX_BOARD][MAX_BOARD]);
