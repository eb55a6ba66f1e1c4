// The owl tests' set-up: a position with the analysis the owl reads from
// (worms and dragons without the owl, as GTP makes them for its owl
// commands), and the owl's answers written as GTP writes them.
#pragma once

#include <string>

#include "analysis_support.h"

// The common reset and the position of the diagram.
void setup_owl(const std::string &diagram);

// 9x9 positions of the owl tests.  The white stone D1 inside black's
// living wall; black with one-point eyes at A1 and C1; white's straight
// three in the corner inside black's living area, whose eye F2 white may
// not play.
extern const char *const owl_dead_stone;
extern const char *const owl_two_eyes;
extern const char *const owl_corner_three;

// owl_attack or owl_defend at the stone, on the analysis for the stone's
// colour: "0", or the GTP code and the move ("1 B1", "2 B1", "1 PASS"),
// followed by " uncertain" when the node limit cut the reading short.
std::string owl_query(const std::string &routine, const char *point);

// The owl nodes the last owl_query read.
int last_owl_nodes();
