// Helpers of the analysis tests: positions set up with the keys drawn
// and every cache reset, and the move reasons of a point as text.
#pragma once

#include <string>

#include "board_diagram.h"
#include "liberty.h"
#include "test_support.h"

// Seeds the generator with 1, then load_position (board_diagram.h): the
// common reset at the diagram's size and its stones.
void setup_analysis(const std::string &diagram);

// The reasons at a point, one "KIND what-point" entry per reason in list
// order ("ATTACK E5", "DEFENSE_THREAT D4", "EXPAND_TERRITORY"), blank
// separated.
std::string reasons_at(const char *point);

// Two walls with a column of dame between them (7x7): the filling and the
// aftermath tests share it.
extern const char *const dame_column;

// Strings of both colours crowded on a 9x9 board, many of them short of
// liberties: the worm tests share it.
extern const char *const crowded_strings_9;
