// The antisuji marks of the general move patterns, read from the pattern
// source: for each record whose action marks a point the program must
// never play (add_antisuji_move), where that point stands from the move
// and whether the record's constraint can be asked on a bare position.
#pragma once

#include <map>
#include <string>

namespace shapemine {

struct AntisujiMark {
  int di = 0, dj = 0;           // the marked point from the move, untransformed (rows, columns)
  char label = '*';             // the label the action names
  bool reads_dragons = false;   // the constraint asks the dragon analysis (not evaluated)
};

// The marks of the records of a pattern source, by record name; empty,
// with the reader's message on the error stream, when the file cannot be
// read as a pattern database.  A record whose label is missing from its
// labels diagram is left out.
std::map<std::string, AntisujiMark> read_antisuji_marks(const std::string &path);

}  // namespace shapemine
