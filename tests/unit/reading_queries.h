// Test positions written as ASCII diagrams in data files under
// tests/positions/, and the reset every reading test starts from.
//
// A file holds one or more cases:
//
//   # a comment
//   title ladder to the edge
//   boardsize 9
//   . . . . . . . . .        rows from the top: X black, O white, . or + empty;
//   . . X O . . . . .        a pasted showboard (with coordinates) works too
//   ...
//   ko E5                    optional ko point
//   attack D7 -> 1 E7        queries: routine, arguments, "->", the answer
//   defend D7 -> 1 C7 | 1 E7 alternatives separated by "|"
//
// Answers are written as GTP writes them: "0", or 4 minus the code and the
// move ("1 E7" WIN, "2 E7" KO_A, "3 E7" KO_B, "1 PASS").
#pragma once

#include <string>
#include <vector>

#include "liberty.h"

struct fixture_query {
  int line;                             // line number in the file
  std::string routine;
  std::vector<std::string> args;
  std::vector<std::string> expected;    // acceptable answers
};

struct fixture_case {
  std::string file;
  std::string title;
  int boardsize = 19;
  std::vector<std::string> rows;        // one string of X O . per row
  int ko_i = -1, ko_j = -1;
  std::vector<fixture_query> queries;
};

// Reads every case of tests/positions/NAME; a malformed file fails the
// calling test with a message naming the line.
std::vector<fixture_case> load_fixture_file(const std::string &name);

// Clears the board to the given size and invalidates every cache, with the
// depths of level 10 and the default cache flags.
void reset_reading_state(int boardsize);

// Sets up the case's position after a reset.
void setup_fixture(const fixture_case &c);

// Parses a vertex such as "D4" on the current board; false if it is none.
bool parse_vertex(const std::string &text, int *i, int *j);

// The answer as GTP writes it.
std::string format_answer(int code, int i, int j);

// Runs one query and returns its answer, or a text starting with "error:".
std::string run_query(const fixture_query &q);

// A snapshot of everything a reading call must leave as it found it.
struct board_snapshot {
  Intersection board[MAX_BOARD][MAX_BOARD];
  int stack_level;
  int ko_i, ko_j;
  Hash_data hash;

  board_snapshot();
  // Empty when the current state equals the snapshot and is consistent,
  // else a description of the difference.
  std::string compare() const;
};
