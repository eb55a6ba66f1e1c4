// Private tables of the board unit: the string table and the undo stacks.
// Only the board units (board.cpp, board_queries.cpp, board_check.cpp) and
// the board's own tests include this header.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include <vector>

#include "board.h"
#include "io.h"

// One string: a maximal group of same-coloured stones joined along rows and
// columns.  Fields of a string created by the current trial move need no
// undo records; everything else is recorded before it changes.
struct string_data {
  int color;                        // WHITE or BLACK
  int size;                         // number of stones
  int origini, originj;             // topmost, then leftmost stone
  int liberties;                    // true number of liberties
  int libi[MAX_LIBERTIES];          // the first min(liberties, 20) liberties
  int libj[MAX_LIBERTIES];
  int neighbors;                    // number of adjacent opponent strings
  int neighborlist[MAXCHAIN];       // their string numbers
  int mark;                         // scratch, compared with string_mark
};

extern string_data string[MAX_STRINGS];
extern int next_string;                             // records in use
extern int string_number[MAX_BOARD][MAX_BOARD];     // string of each stone; stale at empty points
extern int next_stonei[MAX_BOARD][MAX_BOARD];       // circular list of a string's stones
extern int next_stonej[MAX_BOARD][MAX_BOARD];
extern int ml[MAX_BOARD][MAX_BOARD];                // liberty marks
extern int liberty_mark;
extern int string_mark;
extern int strings_initialized;                     // 1 while the table describes p
extern int trymove_counter;                         // trial moves pushed since the last reset

// Undo records: the address of a word of the board unit and the value it
// held.  The board keeps the height of both stacks at each trial move, so
// the records above it belong to that move.
struct change_stack_entry {
  int *address;
  int value;
};
struct vertex_stack_entry {
  Intersection *address;
  int value;
};
// The stacks grow as needed: a crowded board read deeply can need many
// more records than the 80 per level an ordinary trial move uses.  The
// vectors are used as arrays: the records in use are those below the
// tops, and before each move the board grows the arrays so that the most
// records one move can push fit.  The tops are pointers to the next free
// record, so that a push is one store of the record and one of the top;
// growing the arrays moves them along.
extern std::vector<change_stack_entry> change_stack;
extern std::vector<vertex_stack_entry> vertex_stack;
extern change_stack_entry *change_stack_top;
extern vertex_stack_entry *vertex_stack_top;

// Pushes a trial move with the ko rule waived, without counting a reading
// node and without writing to the reading-trace tree (the self-atari test).
int trymove_untraced(int i, int j, int color);
// What that push does with a move of color at the empty point (i, j)
// that is no suicide, short of playing it: marks the shadow, refuses as
// the push would (false), or counts the trial move (true).
bool count_untraced_trial(int i, int j);
// The liberties the string of a move of color at the empty point (m, n)
// would have, captures included, counted up to `limit` (at least 1),
// without playing the move, on current strings: 0 for a suicide.
int liberties_after_move(int m, int n, int color, int limit);

// The string at a stone.
inline string_data &string_at(int i, int j)
{
  return string[string_number[i][j]];
}

// The board and string-number tables read as flat rows of MAX_BOARD
// points: the point at flat index `at` (i * MAX_BOARD + j), for the
// routines that reach the neighbours of a point by fixed offsets.
inline Intersection &point_at(int at)
{
  return (&p[0][0])[at];
}

inline int string_number_at(int at)
{
  return (&string_number[0][0])[at];
}

inline int &liberty_mark_at(int at)
{
  return (&ml[0][0])[at];
}
