// Local shapes around a point, as the colour to move sees them, normalised
// by the eight symmetries of the board.
#pragma once

#include <string>
#include <vector>

namespace shapemine {

// A square window of side 2 radius + 1 centred on the point, row-major:
// 'O' a stone of the colour to move, 'X' an opponent stone, '.' empty,
// '#' off the board, '?' a point farther than `keep` (Manhattan distance)
// from the centre, '*' the centre.  Cell (di, dj) shows the board point
// centre + transformations[trans] applied to (di, dj).
std::string window_at(int i, int j, int color, int radius, int keep, int trans);

// The smallest of the eight transformed windows, so that a shape and its
// rotations and reflections share one key; *trans receives a
// transformation that gives it.
std::string canonical_window(int i, int j, int color, int radius, int keep, int *trans);

// The window as the rows of a pattern diagram: the off-board rows and
// columns become one edge row "-" or column "|", their corners "+".
std::vector<std::string> render_window(const std::string &cells, int radius);

// Line of a point counted from the nearest edge (1 on the edge) and
// whether it lies in a corner region (within 6 lines of two edges).
int line_of(int i, int j);
bool in_corner(int i, int j);

}  // namespace shapemine
