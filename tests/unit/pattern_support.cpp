// Shared helpers of the pattern unit tests; see pattern_support.h.
#include "pattern_support.h"

#include <algorithm>
#include <sstream>

#include "test_support.h"

// The dragon loop covers the full MAX_BOARD array, not just the given size, so no status survives
// from a test on a larger board.
void reset_pattern_test(int size)
{
  reset_engine_state(size);
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      dragon[i][j].matcher_status = UNKNOWN;
  stats.nodes = 0;
  // The matcher refits edge-constrained extents to each new board size;
  // every test starts from the records as compiled.
  for (struct pattern_db *db :
       {&testpat_db, &attpat_db, &defpat_db, &influencepat_db, &barrierspat_db, &pat_db})
    unfit_pattern_db(db);
}

struct pattern_db *database_by_name(const std::string &name)
{
  if (name == "testpat")
    return &testpat_db;
  if (name == "attpat")
    return &attpat_db;
  if (name == "defpat")
    return &defpat_db;
  if (name == "pat")
    return &pat_db;
  return nullptr;
}

// A record with a null patn ends the table. The first record with the name wins, and null means
// there is none.
struct pattern *find_pattern(struct pattern *table, const std::string &name)
{
  for (; table->patn; table++)
    if (name == table->name)
      return table;
  return nullptr;
}

std::vector<struct pattern *> records(struct pattern *table)
{
  std::vector<struct pattern *> out;
  for (; table->patn; table++)
    out.push_back(table);
  return out;
}

// The att value of each element indexes the table of marks, so the order of the characters in kind
// must follow the numbering of the attributes.
std::string element_text(const struct pattern *record)
{
  static const char kind[8] = {'.', 'X', 'O', 'x', 'o', ',', '?', '!'};
  std::ostringstream s;
  for (int k = 0; k < record->patlen; k++)
    s << (k ? " " : "") << kind[record->patn[k].att] << "(" << record->patn[k].x << ","
      << record->patn[k].y << ")";
  return s.str();
}

std::string move_text(const struct pattern *record)
{
  std::ostringstream s;
  s << "(" << record->movei << "," << record->movej << ")";
  return s.str();
}

namespace {

// Callback of matchpat for match_all, which passes its result vector through data. The pattern's
// move is stored relative to the anchor; offset turns it by transformation ll and places it on the
// board around (m, n).
void collect(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  (void)color;
  auto *out = static_cast<std::vector<PatternMatch> *>(data);
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  out->push_back({pattern->name, m, n, ti, tj, ll});
}

}  // namespace

// Stones of both colours serve as anchors, whatever color is. A pattern that fits in several
// transformations can appear several times.
std::vector<PatternMatch> match_all(struct pattern_db *pdb, int color,
                                    char goal[MAX_BOARD][MAX_BOARD])
{
  std::vector<PatternMatch> out;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY)
        matchpat(i, j, collect, color, pdb, &out, goal);
  return out;
}

// Sorting makes the text independent of the scan order. The order is that of strings, so "B10/0"
// comes before "B2/0", and equal words are kept as duplicates.
std::string format_matches(const std::vector<PatternMatch> &matches, const std::string &name)
{
  std::vector<std::string> words;
  for (const PatternMatch &m : matches)
    if (m.name == name) {
      words.push_back(vertex_name(m.ti, m.tj) + "/" + std::to_string(m.ll));
    }
  std::sort(words.begin(), words.end());
  if (words.empty())
    return "none";
  std::ostringstream s;
  for (size_t k = 0; k < words.size(); k++)
    s << (k ? " " : "") << words[k];
  return s.str();
}
