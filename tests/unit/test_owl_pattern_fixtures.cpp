// The owl pattern databases on the board: every record on a position
// where it fires, matched as the owl reader matches it (the goal marked,
// its escape values, eye spaces and eye evaluation made, then the owl's
// own callback with its safety tests and constraints), with the moves it
// proposes.  The positions are in tests/positions/owl_defendpat.t,
// owl_attackpat.t and owl_vital_apat.t.
#include <algorithm>
#include <set>
#include <sstream>

#include "analysis_support.h"
#include "movegen.h"
#include "owl_internal.h"
#include "pattern_support.h"

namespace {

using owl_reader::local_owl_data;
using owl_reader::move_data;

struct OwlMatch {
  const struct pattern *record;
  std::string name;
  int ti, tj;                   // the move
  int ll;                       // the transformation
  int value;                    // -1 when the owl's tests rejected the match
};

void collect_accepted(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  // The owl's callback on a list of its own: whatever it accepts enters
  // an empty list.
  move_data list[owl_reader::MAX_OWL_MOVES];
  owl_reader::clear_owl_move_data(list);
  owl_reader::owl_shapes_callback(m, n, color, pattern, ll, list);
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  static_cast<std::vector<OwlMatch> *>(data)->push_back(
      {pattern, pattern->name, ti, tj, ll, list[0].value});
}

// The matches of pdb around the dragon at (gi, gj), for its own
// colour (the defence patterns) or for the opponent (the attack and
// vital-point patterns), on the reading record as a node sees it: goal,
// boundary, escape values, eye spaces and the node's eye evaluation.
std::vector<OwlMatch> owl_matches(struct pattern_db *pdb, int gi, int gj, bool defender)
{
  static local_owl_data owl;
  owl.lunches_are_current = 0;
  owl_mark_dragon(gi, gj, -1, -1, &owl);
  compute_owl_escape_values(&owl);
  owl_make_domains(&owl, nullptr);
  move_data vital[owl_reader::MAX_OWL_MOVES];
  int probable_min, probable_max;
  {
    owl_reader::quiet_trace silent;
    owl_determine_life(&owl, owl.color == BLACK ? owl.black_eye : owl.white_eye, owl.color,
                       EMPTY, !defender, vital, &probable_min, &probable_max);
  }
  owl_reader::current_owl_data = &owl;
  owl_reader::clear_owl_safe_move_cache();
  owl_reader::reset_found_matches();
  int color = defender ? owl.color : OTHER_COLOR(owl.color);
  std::vector<OwlMatch> out;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (p[m][n] != EMPTY)
        matchpat(m, n, collect_accepted, color, pdb, &out, owl.goal);
  return out;
}

// The accepted matches of one record: "V/ll" words when the expected answer has
// them, else its distinct move points; sorted, "none" when there is none.
std::string matches_of(const std::vector<OwlMatch> &matches, const std::string &name,
                       bool with_transformations)
{
  std::set<std::string> words;
  for (const OwlMatch &m : matches)
    if (m.name == name && m.value != -1) {
      std::string word = vertex_name(m.ti, m.tj);
      if (with_transformations) {
        word += '/';
        word += std::to_string(m.ll);
      }
      words.insert(word);
    }
  if (words.empty())
    return "none";
  std::ostringstream text;
  for (const std::string &w : words)
    text << (text.tellp() > 0 ? " " : "") << w;
  return text.str();
}

// Every match, for the message of a failure: NAME@V/ll=value, or
// NAME@V/ll:rejected.
std::string all_matches(const std::vector<OwlMatch> &matches)
{
  std::ostringstream s;
  for (const OwlMatch &m : matches) {
    s << " " << m.name << "@" << vertex_name(m.ti, m.tj) << "/" << m.ll;
    if (m.value == -1)
      s << ":rejected";
    else
      s << "=" << m.value;
  }
  return matches.empty() ? " none" : s.str();
}

// A position file of one database: each query "match NAME GOAL -> ..."
// names a record and a stone of the goal dragon; the answer is the move
// points the record proposes there ("C3 D4"), or with the transformation
// of each match ("C3/5"), or "none".
void check_position_file(const std::string &file, struct pattern_db *pdb, bool defender)
{
  std::vector<PositionCase> cases = load_position_file(file);
  ASSERT_FALSE(cases.empty());
  std::set<const struct pattern *> fired;
  for (const PositionCase &c : cases) {
    setup_position(c.diagram);
    examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      ASSERT_EQ(q.routine, "match");
      ASSERT_EQ(q.args.size(), 2u);
      ASSERT_NE(find_pattern(pdb->patterns, q.args[0]), nullptr) << q.args[0];
      Vertex goal = vertex(q.args[1].c_str());
      ASSERT_NE(p[goal.i][goal.j], EMPTY) << "the goal must be a stone";
      std::vector<OwlMatch> matches = owl_matches(pdb, goal.i, goal.j, defender);
      bool with_ll = q.expected_text().find('/') != std::string::npos;
      std::string answer = matches_of(matches, q.args[0], with_ll);
      EXPECT_TRUE(q.accepts(answer)) << q.args[0] << " gave " << answer << "; matches:"
                                     << all_matches(matches);
      EXPECT_EQ(stackp, 0);
      if (answer != "none" && q.accepts(answer))
        for (const OwlMatch &m : matches)
          if (m.name == q.args[0] && m.value != -1)
            fired.insert(m.record);
    }
  }
  // Every record of the table fires on some position of its file (the
  // records that share a name each on its own).
  for (struct pattern *rec = pdb->patterns; rec->patn; rec++)
    EXPECT_TRUE(fired.count(rec)) << rec->name << " (record " << rec - pdb->patterns
                                  << ") has no position where it fires";
}

}  // namespace

TEST(OwlPatternFixtures, DefencePatternsFireOnTheirPositions)
{
  check_position_file("owl_defendpat.t", &owl_defendpat_db, true);
}

TEST(OwlPatternFixtures, AttackPatternsFireOnTheirPositions)
{
  check_position_file("owl_attackpat.t", &owl_attackpat_db, false);
}

TEST(OwlPatternFixtures, VitalPointPatternsFireOnTheirPositions)
{
  check_position_file("owl_vital_apat.t", &owl_vital_apat_db, false);
}
