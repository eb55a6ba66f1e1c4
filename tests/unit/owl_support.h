// The owl tests' set-up: a position with the analysis the owl reads from
// (worms and dragons without the owl, as GTP makes them for its owl
// commands), and the owl's answers written as GTP writes them.
#pragma once

#include <string>

#include "analysis_support.h"

// The common reset and the position of the diagram.
void setup_owl(const std::string &diagram);

// owl_attack or owl_defend at the stone, on the analysis for the stone's
// colour: "0", or the GTP code and the move ("1 B1", "2 B1", "1 PASS"),
// followed by " uncertain" when the node limit cut the reading short.
std::string owl_query(const std::string &routine, const char *point);

// The owl nodes the last owl_query read.
int last_owl_nodes();
