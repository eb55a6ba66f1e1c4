// The eye-shape solver's command line.
//
//   eyesolve [-v] [--layouts | --all-layouts] [--graph ID] SOURCE
//
// Checks every graph of the eye-shape source SOURCE (or only graph ID)
// against the fights of the eye spaces it answers for: the space of its
// drawing; with --layouts also every other layout the evaluation would
// match to it that leaves the owner's wall in one piece, with
// --all-layouts also those that cut owner stones off the wall.  Prints one line per graph (its values, how many spaces it
// answers for, the eyes found in them as max/min, and per vertex
// whether it was vital in all of them: "*" for both sides, "<" for the
// attacker, ">" for the defender, "-" for neither), then every mismatch
// with the space drawn, and the number of mismatches; a graph with more
// inner vertices than the evaluation matches gets its values and "never
// consulted" on its line, and nothing is solved for it.  With -v it draws
// every space with the main lines of its fight.  Exit status 0 when there
// is no mismatch, 1 when there is one, 2 when the source cannot be read.
#include <cstdlib>
#include <iostream>

#include "eyesolve.h"

int main(int argc, char **argv)
{
  bool verbose = false;
  eyesolve::Layouts which = eyesolve::Layouts::DRAWING;
  int only = 0;
  std::string file;
  for (int k = 1; k < argc; k++) {
    std::string arg = argv[k];
    if (arg == "-v") {
      verbose = true;
    } else if (arg == "--layouts") {
      which = eyesolve::Layouts::WHOLE_WALL;
    } else if (arg == "--all-layouts") {
      which = eyesolve::Layouts::ALL;
    } else if (arg == "--graph" && k + 1 < argc) {
      only = std::atoi(argv[++k]);
    } else if (file.empty() && !arg.empty() && arg[0] != '-') {
      file = arg;
    } else {
      std::cerr << "usage: eyesolve [-v] [--layouts | --all-layouts] [--graph ID] SOURCE\n";
      return 2;
    }
  }
  if (file.empty()) {
    std::cerr << "usage: eyesolve [-v] [--layouts | --all-layouts] [--graph ID] SOURCE\n";
    return 2;
  }
  try {
    patc::EyeTable table = patc::build_eye_table(patc::read_source(file));
    int mismatches = 0;
    for (size_t k = 0; k < table.shapes.size(); k++) {
      if (only && table.shapes[k].id != only)
        continue;
      eyesolve::GraphReport r = eyesolve::check_graph(table.shapes, k, which, verbose);
      mismatches += r.mismatches;
      std::cout << r.text;
    }
    std::cout << mismatches << " mismatches\n";
    return mismatches ? 1 : 0;
  } catch (const std::exception &e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
}
