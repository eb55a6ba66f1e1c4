// The reading queries of the position files (tests/positions/attack.t and
// the others of the reading tests) and a check that a reading call left
// the board as it found it.
//
// A query names a routine and its arguments, vertices such as "D7" or
// colours; its answer is written as GTP writes results: "0", or 4 minus
// the code and the move ("1 E7" WIN, "2 E7" KO_A, "3 E7" KO_B, "1 PASS").
// The candidate generators answer the moves they propose with their
// scores in list order, the superstring queries sorted vertices, or
// "none".
#pragma once

#include <string>
#include <vector>

#include "board_diagram.h"
#include "liberty.h"

// The answer as GTP writes it.
std::string format_answer(int code, int i, int j);

// Runs one query and returns its answer, or a text starting with "error:".
std::string run_query(const PositionQuery &q);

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
