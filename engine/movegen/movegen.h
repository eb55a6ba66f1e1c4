// Move generation: the engine reset, the staged examination of the
// position, genmove and the move sources it calls beyond the move reasons
// of the analysis.
#pragma once

#include "analysis.h"

// ---------------------------------------------------------------------------
// Engine reset and handicap placement (genmove.cpp)
// ---------------------------------------------------------------------------

void reset_engine();
int placehand(int handicap);

// ---------------------------------------------------------------------------
// Move generation (genmove.cpp).  One generation runs at stack level 0
// from reset_engine to the return of do_genmove.
// ---------------------------------------------------------------------------

// Depths of examine_position; every value above EXAMINE_OWL_REASONS acts
// as EXAMINE_ALL.
constexpr int EXAMINE_WORMS = 1;
constexpr int EXAMINE_INITIAL_INFLUENCE = 2;
constexpr int EXAMINE_DRAGONS_WITHOUT_OWL = 3;
constexpr int EXAMINE_DRAGONS = 4;
constexpr int EXAMINE_OWL_REASONS = 5;
constexpr int EXAMINE_ALL = 99;

// Largest truncated value each point reached in the current generation;
// zeroed at its start.
extern int potential_moves[MAX_BOARD][MAX_BOARD];
// The ten best moves of the last valuation, best first; unfilled entries
// have value 0 and keep the point of an earlier generation (select_moves.cpp).
extern int best_movei[10], best_movej[10];
extern float best_move_values[10];

int genmove(int *i, int *j, int color);
int genmove_conservative(int *i, int *j, int color);
int do_genmove(int *i, int *j, int color, float pure_threat_value);
void examine_position(int color, int how_much);
void move_considered(int i, int j, int val);
int get_level(int *level);

// ---------------------------------------------------------------------------
// Opening moves (fuseki.cpp): the book move of a 9x9 or 19x19 opening, else
// the centre of a small empty board and a standard point in each empty
// corner, posted as minimum move values.
// ---------------------------------------------------------------------------

void fuseki(int color);

// ---------------------------------------------------------------------------
// Pattern moves, liberty filling, aftermath and score estimate called by
// the move generator (interim.cpp until their units are built).
// ---------------------------------------------------------------------------

void shapes(int color);
void endgame_shapes(int color);
int fill_liberty(int *i, int *j, int color);
int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones);
float estimate_score(float komi, float *upper, float *lower);
void print_moyo(int color);
