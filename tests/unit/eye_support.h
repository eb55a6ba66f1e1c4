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

// The 9x9 wall of black stones A1 A2 B2 C2 D2 E2 E1 with no white stone:
// the pocket B1 C1 D1 and the open board are black's eye spaces.
extern const char *const wall_diagram;

// An evaluation as text: "min max" and, when they differ, the attack and
// the defence point.
std::string eye_answer(int min, int max, int ai, int aj, int di, int dj);

// The evaluation of the space at `point` of black's array (white's for
// WHITE), as eye_answer writes it.
std::string evaluate_space(const char *point, int color = BLACK, int add_moves = 0,
                           int to_move = EMPTY);
