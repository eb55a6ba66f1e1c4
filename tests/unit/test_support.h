// Shared helpers of the unit tests: a reset of the engine's global state
// and a loader for positions drawn as ASCII diagrams.
#pragma once

#include <string>

// Clears the board to the given size and resets the configuration globals
// and counters a test may depend on; every test starts with it.
void reset_engine_state(int size = 19);

// Sets up a position from a diagram: one row per line from the top, X for
// black, O for white, '.', '+' or ',' for empty; blanks and the coordinate
// letters and numbers of a pasted showboard are ignored.  The board size
// is the number of rows.
void load_position(const std::string &diagram);

// The point named by a vertex such as "D4" on the current board.
struct Vertex {
  int i;
  int j;
};
Vertex vertex(const char *text);
