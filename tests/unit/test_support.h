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

// Clears the board to `size` (as reset_engine_state does) and sets up a
// random position from the caller's generator state `seed`: each point
// empty with probability 0.4, else black or white alike.  Strings left
// without a liberty stand as they are set up; the tests that use it read
// lists and counts, not legality.
void set_up_random_position(int size, unsigned &seed);

// The point named by a vertex such as "D4" on the current board.
struct Vertex {
  int i;
  int j;
};
Vertex vertex(const char *text);

// The name of a point as GTP writes it ("D4", "PASS" for (-1, -1), "??"
// off the board).
std::string vertex_name(int i, int j);
