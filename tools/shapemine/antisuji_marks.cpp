// Reading the antisuji marks out of a pattern source with the pattern
// compiler's own reader: each record's move, its labels and its action
// tell where the marked point stands from the move.
#include "antisuji_marks.h"

#include <cstdio>

#include "patcompile.h"

namespace shapemine {

namespace {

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

// Where the label stands from the record's move; false when the record
// has no such label.
bool label_offset(const patc::Pattern &p, char label, int *di, int *dj)
{
  for (const patc::Label &l : p.labels)
    if (l.name == label) {
      *di = l.x - p.movei;
      *dj = l.y - p.movej;
      return true;
    }
  return false;
}

}  // namespace

std::map<std::string, AntisujiMark> read_antisuji_marks(const std::string &path)
{
  std::map<std::string, AntisujiMark> marks;
  patc::LocalDatabase db;
  try {
    db = patc::build_local_database(patc::read_source(path));
  }
  catch (const patc::SourceError &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return marks;
  }
  for (const patc::Pattern &p : db.patterns) {
    char label = marked_label(p.action);
    if (!label || !p.has_move)
      continue;
    AntisujiMark mark;
    mark.label = label;
    mark.reads_dragons = reads_dragons(p.constraint);
    if (label != '*' && !label_offset(p, label, &mark.di, &mark.dj))
      continue;
    marks[p.name] = mark;
  }
  return marks;
}

}  // namespace shapemine
