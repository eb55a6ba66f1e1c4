// Reading the antisuji marks out of a pattern source: the records are
// split at their `pattern` lines, the move and the marked label are found
// in the diagram and the labels diagram, which share their layout.
#include "antisuji_marks.h"

#include <fstream>
#include <vector>

namespace shapemine {

namespace {

// What one record of the source says, as far as the marks need it.
struct SourceRecord {
  std::string name;
  std::vector<std::string> diagram;
  std::vector<std::string> labels;
  std::string constraint;
  std::string action;
};

bool starts_with(const std::string &line, const std::string &word)
{
  return line.compare(0, word.size(), word) == 0;
}

bool is_diagram_row(const std::string &line)
{
  return !line.empty() && (line[0] == ' ' || line[0] == '\t');
}

std::vector<SourceRecord> read_records(std::ifstream &in)
{
  std::vector<SourceRecord> records;
  std::vector<std::string> *rows = nullptr;   // the diagram being read
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '#')
      continue;
    if (rows && is_diagram_row(line)) {
      rows->push_back(line);
      continue;
    }
    rows = nullptr;
    if (starts_with(line, "pattern "))
      records.push_back({line.substr(8), {}, {}, {}, {}});
    else if (records.empty())
      continue;
    else if (line == "diagram")
      rows = &records.back().diagram;
    else if (line == "labels")
      rows = &records.back().labels;
    else if (starts_with(line, "constraint "))
      records.back().constraint = line.substr(11);
    else if (starts_with(line, "action "))
      records.back().action = line.substr(7);
  }
  return records;
}

bool find_in(const std::vector<std::string> &rows, char c, int *row, int *column)
{
  for (size_t r = 0; r < rows.size(); r++) {
    size_t k = rows[r].find(c);
    if (k != std::string::npos) {
      *row = (int)r;
      *column = (int)k;
      return true;
    }
  }
  return false;
}

// The label inside add_antisuji_move(...), or 0 when the action marks none.
char marked_label(const std::string &action)
{
  const std::string call = "add_antisuji_move(";
  size_t k = action.find(call);
  if (k == std::string::npos || k + call.size() >= action.size())
    return 0;
  return action[k + call.size()];
}

// The constraint functions that read the dragons, which a bare position
// of a game record does not have.
bool reads_dragons(const std::string &constraint)
{
  for (const char *word : {"lives(", "matcher_status(", "dragon", "owl", "weak(", "status("})
    if (constraint.find(word) != std::string::npos)
      return true;
  return false;
}

}  // namespace

std::map<std::string, AntisujiMark> read_antisuji_marks(const std::string &path)
{
  std::map<std::string, AntisujiMark> marks;
  std::ifstream in(path);
  if (!in)
    return marks;
  for (const SourceRecord &r : read_records(in)) {
    char label = marked_label(r.action);
    int move_row, move_column;
    if (!label || !find_in(r.diagram, '*', &move_row, &move_column))
      continue;
    AntisujiMark mark;
    mark.label = label;
    mark.reads_dragons = reads_dragons(r.constraint);
    if (label != '*') {
      int row, column;
      if (!find_in(r.labels, label, &row, &column))
        continue;
      mark.di = row - move_row;
      mark.dj = column - move_column;
    }
    marks[r.name] = mark;
  }
  return marks;
}

}  // namespace shapemine
