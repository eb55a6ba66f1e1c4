// Positions as ASCII diagrams: the one notation and the one loader of the
// unit tests, for positions written in a test and for the position files
// under tests/positions/.
//
// A diagram is one row per line from the top: X black, O white, '.', '+'
// or ',' empty (x and o are taken as X and O), with or without blanks
// between the points.  A coordinate frame is optional: a line of column
// letters above or below, row numbers at either end; a pasted showboard
// works too (the parentheses around the last move and the notes after the
// right-hand row numbers are ignored).  The board size is the number of
// rows, and every row must hold that many points.
//
// A position file holds cases:
//
//   # a comment
//   title ladder to the edge            a title starts each case
//   boardsize 9
//   . . . . . . . . .                   then the diagram, boardsize rows
//   . . X O . . . . .
//   ...
//   ko E5                               an optional ko point
//   attack D7 -> 1 E7                   one query per line, its answer after "->";
//   defend D7 -> 1 C7 | 1 E7            "|" separates acceptable answers
//
// Each test file names its queries and the form of their answers in its
// opening comment.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Diagram {
  int boardsize = 0;
  std::vector<std::string> rows;        // "X", "O" and "." only, top row first
  int ko_i = -1, ko_j = -1;             // the ko point, (-1, -1) for none
};

struct PositionQuery {
  int line = 0;                         // line number in the file
  std::string routine;                  // the first word
  std::vector<std::string> args;        // the words up to "->"
  std::vector<std::string> expected;    // the acceptable answers

  // Whether the answer is one of the expected ones.
  bool accepts(const std::string &answer) const;
  // The expected answers as written, "|"-separated.
  std::string expected_text() const;
};

struct PositionCase {
  std::string file;
  std::string title;
  int line = 0;                         // line of the title
  Diagram diagram;
  std::vector<PositionQuery> queries;

  // "file:line (title)" for the messages of a query at that line.
  std::string where(int query_line) const;
};

// The directory of the test data (tests/), from QV_TEST_DATA.
std::string test_data_dir();

// Reads a diagram written in a test; a malformed one fails the calling test.
Diagram parse_diagram(const std::string &text);

// Reads every case of tests/positions/NAME; a malformed file fails the
// calling test with a message naming the line.
std::vector<PositionCase> load_position_file(const std::string &name);

// The diagram of an empty board of the given size.
std::string empty_diagram(int size);

// The common reset of the unit tests at the diagram's size, then its stones
// and ko point.
void setup_position(const Diagram &diagram);

// parse_diagram and setup_position in one; `ko` names the ko point, if any.
void load_position(const std::string &text, const char *ko = nullptr);

// Per-point tables as grids: one character per point, rows from the top,
// each row ended by a newline; cell(i, j) gives the character of a point.
std::string grid(const std::function<char(int i, int j)> &cell);

// An expected grid written as a diagram (blanks ignored), for comparing
// with grid().
std::string expected_grid(const std::string &text);
