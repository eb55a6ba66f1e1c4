// The reset every unit test starts from, and vertices by name.
#pragma once

#include <string>

// Clears the board to the given size, invalidates every cache and puts the
// configuration globals, counters and tunable weights a test may change
// back to their start values: level 10 with its depths, the default cache
// flags, no traces, no suicide, the move-ordering weights the program
// starts with, the generator seeded with 1.  A test that left trial moves
// on the stack fails here.
void reset_engine_state(int size = 19);

// The reading cache at the size the reset makes it, for a test that
// changed its size.
void restore_reading_cache();

// The point named by a vertex such as "D4" on the current board.
struct Vertex {
  int i;
  int j;
};
Vertex vertex(const char *text);

// The name of a point as GTP writes it ("D4", "PASS" for (-1, -1), "??"
// off the board).
std::string vertex_name(int i, int j);
