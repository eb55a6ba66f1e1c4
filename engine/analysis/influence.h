// Influence queries of the current position: who owns a point as
// territory, moyo or area, and how much a move changes that.  Until the
// influence function is built, interim.cpp answers them from a simple
// nearest-stone estimate.
#pragma once

#include "board.h"

// Computes the influence of the position (stack level 0) with color to move
// next; dragons_known says whether the dragon statuses are already made.
void compute_initial_influence(int color, int dragons_known);

// The owner of a point in the initial influence: WHITE, BLACK or EMPTY.
int influence_territory_color(int m, int n);
int influence_moyo_color(int m, int n);
int influence_area_color(int m, int n);

// Changes of territory, strict moyo and strict area for color when color
// plays (m, n); saved_stones marks (1) the stones the move saves or
// captures.
int influence_delta_territory(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
int influence_delta_strict_moyo(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
int influence_delta_strict_area(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);

// The dragon analysis's questions: the initial influence's regions made
// again after the eye spaces changed, the size of color's moyo region
// around (m, n) (of the initial influence when initial is nonzero), and
// the escape value of every point for a dragon of color (4 its moyo, 2
// its area, 1 nobody's area, 0 the opponent's).
void resegment_initial_influence();
int influence_get_moyo_size(int m, int n, int color, int initial);
void compute_escape_influence(char goal[MAX_BOARD][MAX_BOARD], int color,
                              int escape_value[MAX_BOARD][MAX_BOARD], int dragons_known);
