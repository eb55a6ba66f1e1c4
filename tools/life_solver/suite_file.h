// The cases of the life-and-death suite (tests/life/*.t; the grammar is at
// the top of each file), as the solver reads them.
#pragma once

#include <string>
#include <vector>

namespace lds {

struct SuiteQuery {
  int line = 0;
  std::string routine;                // "owl_attack", "owl_defend", "genmove"
  std::string argument;               // the vertex, or the colour of genmove
  std::vector<std::string> answers;   // the acceptable answers
};

struct SuiteCase {
  std::string file;
  int line = 0;                       // the line of the title
  std::string title;
  std::vector<std::string> rows;      // X, O and '.' only, top row first
  std::string to_move;                // "black" or "white"
  std::vector<SuiteQuery> queries;
  std::string checked;                // "solver" or "judgement"
  std::vector<std::string> group;     // further vertices of the group (solver)
};

// Reads every case of a file; a malformed file gives a message in `error`.
std::vector<SuiteCase> read_suite_file(const std::string &path, std::string *error);

}  // namespace lds
