// Positions as ASCII diagrams in data files under tests/positions/.
//
// A file holds cases.  Each case starts with a line "= title", then
// "boardsize N", then N rows of the board from the top ("X" black, "O"
// white, "." or "+" empty; blanks between points, row numbers at either
// end, column-letter lines and the last-move parentheses of a pasted
// showboard are ignored), then one query per line up to the next case.
// Lines starting with "#" are comments.
#pragma once

#include <string>
#include <vector>

struct DiagramCase {
  std::string title;
  std::string file;
  int line = 0;                       // line of the title
  int boardsize = 0;
  std::vector<std::string> rows;      // "X", "O" and "." only, top row first
  std::vector<std::string> queries;   // the lines after the board
};

// Reads every case of a file under tests/positions/ (name without the
// directory); a malformed file fails the calling test.
std::vector<DiagramCase> load_diagram_cases(const std::string &name);

// The common reset of the unit tests at the case's board size, then its stones.
void setup_diagram_board(const DiagramCase &c);

// The file's directory, from QV_TEST_DATA.
std::string test_data_dir();
