// Helpers of the analysis tests: positions from ASCII diagrams with every
// cache reset, per-point tables printed as grids, and the move reasons of
// a point as text.
#pragma once

#include <functional>
#include <string>

#include "liberty.h"

// Sets up the diagram (rows from the top: X black, O white, '.' or '+'
// empty; the size is the number of rows) after a full reset of the board,
// the caches and the move reasons, at level 10.
void setup_analysis(const std::string &diagram);

// One character per point, rows from the top separated by newlines, as
// written in a diagram: the cell function gives the character of (i, j).
std::string grid(const std::function<char(int i, int j)> &cell);

// The same diagram text without blanks, for comparing with grid().
std::string expected_grid(const std::string &diagram);

// The point named by a vertex such as "D4" on the current board.
struct point {
  int i;
  int j;
};
point at(const char *vertex);

// The reasons at a point, one "KIND what-point" entry per reason in list
// order ("ATTACK E5", "DEFENSE_THREAT D4", "EXPAND_TERRITORY"), blank
// separated.
std::string reasons_at(const char *vertex);
