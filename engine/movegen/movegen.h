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
// Pattern moves, liberty filling and aftermath called by the move
// generator (interim.cpp until their units are built).
// ---------------------------------------------------------------------------

void shapes(int color);
void endgame_shapes(int color);
int fill_liberty(int *i, int *j, int color);
int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones);

// ---------------------------------------------------------------------------
// Score estimate (score.cpp): territory grown around the living stones of
// the last analysis, positive when White leads.
// ---------------------------------------------------------------------------

// The mean of the White-favoured estimate (*upper) and the Black-favoured
// one (*lower), each with komi added; either pointer may be null.  The two
// differ only when some dragon is critical.
float estimate_score(float komi, float *upper, float *lower);
// The region map with critical dragons resolved for color: +128 on living
// white stones, -128 on living black ones, grown by the dilations and
// shrunk by the erosions.  1 when some stone's dragon is critical.
int dilate_erode(int dilations, int erosions, int gb[MAX_BOARD][MAX_BOARD], int color);
// Gives the enclosed neutral regions of gb the sign of the only colour
// bordering them.
void close_bubbles(int gb[MAX_BOARD][MAX_BOARD]);
// 1 when the stone at (i, j) counts as dead with critical dragons resolved
// for color.
int captured_territory(int i, int j, int color);
// The maps printmoyo selects (territory, moyo, area) on the error stream;
// color is not used.
void print_moyo(int color);
void print_new_moyo(int dilations, int erosions);
void print_regions(int gb[MAX_BOARD][MAX_BOARD]);
