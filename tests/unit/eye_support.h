// Helpers of the eye-space tests: eye arrays drawn as grids, eye spaces
// laid out by hand, and the evaluation of a space as one line of text.
#pragma once

#include <string>

#include "analysis_support.h"
#include "liberty.h"

// The position of the diagram with its eye spaces made as the analysis
// for black makes them (worms, then the dragons without owl).
void setup_eye_spaces(const std::string &diagram);

// One character per point of an eye array whose spaces have colour
// `border`: 'x' a proper point, '!' a marginal one, '.' examined and in no
// space of that colour (GRAY), '-' never examined (a lively stone, or a
// point the other colour's domain holds alone).
char eye_cell(const row_of_eye_data *eye, int border, int i, int j);
std::string eye_grid(const row_of_eye_data *eye, int border);

// Lays out one eye space of colour `border` in a cleared array by a mask
// of the board: '.' a proper point of the space, '!' a marginal one,
// anything else outside.  Origin, sizes and neighbour counts are filled
// as make_domains fills them; the half-eye array is cleared.
void lay_out_space(row_of_eye_data *eye, int border, const std::string &mask);

// The evaluation of the space at `point` of black's array (white's for
// "white"): "min max" and, when they differ, " attack defence".
std::string evaluate_space(const char *point, int color = BLACK, int add_moves = 0,
                           int to_move = EMPTY);
