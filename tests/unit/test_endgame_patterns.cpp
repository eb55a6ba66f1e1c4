// The endgame pattern database: its records against the names, classes,
// values, edges and anchors they must have, in table order, and a position
// for each record where the endgame scan accepts it at its move through
// the shape callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_support.h"
#include "pattern_support.h"

namespace {

// Every name of the database in table order; the records compiled so far
// must appear in this order.
const char *const table_order[] = {
    "EE1",   "EE2",   "EE2b",  "EE2c",  "EE4",   "EE5",   "EE6",   "EE101", "EE102",
    "EE103", "EE103b", "EE103c", "EE104", "EE105", "EE106", "EE201", "EE202", "EE203",
    "EE204", "EE205", "EE301", "EE302", "EE401", "EE402", "EE403", "EE404", "EE405",
    "EE406", "EE407", "EE408", "EE409", "EE410", "EE411", "EE412", "EE413", "EE414",
    "EE501", "EE502", "EE504", "EE801", "EE802", "EE803", "EE804", "EE805", "EE851",
    "EE901", "EE902", "EE1001", "EE1002", "EF1", "EF2", "EF2b", "EF2c", "EF101",
    "CE1",   "CE2",   "CE3",   "CE4",   "CE6",   "CE9",   "CE12",  "CE13",  "CE14",
    "CE15",  "CE15b", "CE16",  "CE16b", "CE17",  "CE18",  "CE19",  "CE20",  "CE21",
    "CE22",  "CE23",  "CE24",  "CF1",   "EY1",   "EY2",   "EY3",   "EY4",   "EY5",
};

struct Record {
  const char *name;
  int edges;
  int anchor;
  int class_bits;
  float minterritory;
  float followup;
};

const Record expected_records[] = {
    {"EE1", EDGE_BOTTOM, ANCHOR_OWN, 0x2000805, 1.0f, 0.0f},
    {"EE5", EDGE_BOTTOM, ANCHOR_OWN, 0x2000805, 0.1f, 0.0f},
    {"EE102", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x12001005, 2.0f, 7.0f},
    {"EE406", EDGE_BOTTOM, ANCHOR_OWN, 0x2000805, 0.1f, 0.0f},
    {"EE407", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x2000004, 0.5f, 0.0f},
    {"EE408", EDGE_BOTTOM, ANCHOR_OWN, 0x2000004, 0.5f, 0.0f},
    {"EE413", EDGE_BOTTOM, ANCHOR_OWN, 0x2000005, 0.5f, 0.0f},
    {"EE805", EDGE_BOTTOM, ANCHOR_OWN, 0x2001005, 0.1f, 0.0f},
    {"EE851", EDGE_BOTTOM, ANCHOR_OWN, 0x2001005, 8.0f, 0.0f},
    {"CE3", 0, ANCHOR_OWN, 0x2001005, 1.0f, 0.0f},
    {"CE24", 0, ANCHOR_OWN, 0x2000004, 5.0f, 0.0f},
    {"EY1", 0, ANCHOR_OPPONENT, 0x2001025, 1.0f, 0.0f},
};

// The patterns accepted on the diagram, classes and safety alone.
bool without_constraint(const std::string &name)
{
  for (const char *n : {"EE5", "EE401", "EE402", "EE406", "EE411", "EE412", "EE413", "EE414",
                        "EE801", "EE805", "CE3", "CE6", "CE12", "CE22"})
    if (name == n)
      return true;
  return false;
}

TEST(EndgamePatterns, RecordsInTableOrderWithTheirClassesAndValues)
{
  std::vector<struct pattern *> recs = records(endpat);
  ASSERT_EQ(recs.size(), std::size(expected_records));
  EXPECT_EQ(endpat_db.patterns, endpat);
  const char *const *next = std::begin(table_order);
  for (size_t k = 0; k < recs.size(); k++) {
    const struct pattern *p = recs[k];
    const Record &r = expected_records[k];
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(p->name, r.name);
    next = std::find_if(next, std::end(table_order),
                        [p](const char *name) { return std::string(name) == p->name; });
    EXPECT_NE(next, std::end(table_order)) << "out of table order";
    EXPECT_EQ(p->edge_constraints, r.edges);
    EXPECT_EQ(p->anchored_at_X, r.anchor);
    EXPECT_EQ(p->class_, r.class_bits);
    EXPECT_EQ(p->trfno, 8);
    EXPECT_FLOAT_EQ(p->minterritory, r.minterritory);
    EXPECT_FLOAT_EQ(p->followup, r.followup);
    EXPECT_EQ(p->maxterritory, 0.0f);
    EXPECT_EQ(p->reverse_followup, 0.0f);
    EXPECT_EQ(p->value, 0.0f);
    EXPECT_EQ(p->maxvalue, 0.0f);
    EXPECT_EQ(p->shape, 0.0f);
    EXPECT_EQ(p->autohelper_flag, without_constraint(p->name) ? 0 : AUTOHELPER_CONSTRAINT);
    EXPECT_EQ(p->helper, nullptr);
  }
}

// The trace lines "pattern 'NAME'+ll matched at V" of one endgame scan for
// color on the analysed diagram.
std::string endgame_matches(const char *diagram, int color)
{
  setup_analysis(diagram);
  examine_position(color, EXAMINE_ALL);
  unfit_pattern_db(&endpat_db);
  std::string trace = capture_stderr([color] {
    verbose = 1;
    endgame_shapes(color);
    verbose = 0;
  });
  std::string lines;
  size_t at = 0;
  while ((at = trace.find("pattern '", at)) != std::string::npos) {
    size_t end = trace.find('\n', at);
    lines += trace.substr(at, end - at + 1);
    at = end;
  }
  return lines;
}

// Black's corner group A2 A3 A4, living above its wall, and its
// first-line stone B1, in atari between White's B2 and C1; C2 is White's
// half eye, and White's wall on the right lives.
const char *const corner_stones =
    ". . . X . . O . .\n"
    ". . . X . . O . .\n"
    ". . . X . . O . .\n"
    ". . . X . . O . .\n"
    ". . . X . . O . .\n"
    "X X X X . . O . .\n"
    "X . O . . . O . .\n"
    "X O . O . . O . .\n"
    ". X O . . . O . .\n";

TEST(EndgamePatterns, EachRecordIsAcceptedAtItsMove)
{
  struct Case {
    const char *what;
    const char *diagram;
    const char *match;  // "NAME VERTEX": the record accepted at that move for Black
  };
  const Case cases[] = {
      {"EE1: block the first-line hane under a living wall",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "O O O O O O O . .\n"
       "X X X X X X O . .\n"
       ". . . . . X O . .\n"
       ". X . . . X O . .\n"
       ". . X X O X O . .\n"
       ". . . . . . . . .\n",
       "EE1 D1"},
      {"EE5: block the first-line hane",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . O X . . .\n"
       ". . O X . . .\n"
       ". . O X . . .\n"
       ". . O . . . .\n",
       "EE5 D1"},
      {"EE406: block the second-line crawl",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". X X X . . .\n"
       "O O O . . . .\n"
       ". . . . . . .\n",
       "EE406 D2"},
      {"EE408: connect the first-line stone in atari",
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". X X . . . O . .\n"
       ". . X O O O O . .\n"
       ". . . X O . . . .\n",
       "EE408 C1"},
      {"EE413: connect behind the first-line hane",
       ". X . . . . O . .\n"
       ". X . . . . O . .\n"
       ". X . . . . O . .\n"
       ". X . . . . O . .\n"
       ". X . . . . O . .\n"
       ". X . . . . O . .\n"
       "X X . O O O O . .\n"
       ". X O . . . . . .\n"
       ". . X . . . . . .\n",
       "EE413 B1"},
      {"EE805: descend under the pressed stone",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . O X . . .\n"
       ". . O X . . .\n"
       ". . O X . . .\n"
       ". . . . . . .\n",
       "EE805 D1"},
      {"CE3: close the gap in the wall",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . O O . . . .\n"
       ". X X . X X . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE3 D5"},
      {"EE102: first-line hane under a string of three liberties",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . O . . . .\n"
       "X X X X O O . . .\n"
       ". X X X O . . . .\n"
       ". X O O . . . . .\n"
       ". . . . . . . . .\n",
       "EE102 C1"},
      {"EE407: save the corner stone in atari", corner_stones,
       "EE407 A1"},
      {"EE851: hane whose cutting stone is captured",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . O . .\n"
       "X X X X O . .\n"
       "X . . . O . .\n"
       "X O . X O . .\n"
       ". . . X O . .\n",
       "EE851 C2"},
      {"CE24: cut off the stone that pushed into the moyo",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". X . X O . . . .\n"
       ". O . . X O . . .\n"
       ". . X . . . . . .\n",
       "CE24 C2"},
      {"EY1: the point beside the half eye", corner_stones,
       "EY1 B3"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string matches = endgame_matches(c.diagram, BLACK);
    std::string match = c.match;
    std::string name = match.substr(0, match.find(' '));
    std::string at = match.substr(match.find(' ') + 1);
    bool found = false;
    for (size_t k = 0; (k = matches.find("pattern '" + name + "'+", k)) != std::string::npos; k++)
      found = found || matches.compare(matches.find(" matched at ", k), 12 + at.size() + 1,
                                       " matched at " + at + "\n") == 0;
    EXPECT_TRUE(found) << match << "\n" << matches;
    EXPECT_EQ(stackp, 0);
  }
}

TEST(EndgamePatterns, ACornerPatternStaysInTheCorner)
{
  // The EE407 shape one line up from the first line: no corner below it.
  std::string matches = endgame_matches(
      ". . . . . . .\n"
      ". . . . . . .\n"
      "X X . . . . .\n"
      "X . O . . . .\n"
      "X O . . . . .\n"
      ". X O . . . .\n"
      ". . . . . . .\n",
      BLACK);
  EXPECT_EQ(matches.find("EE407"), std::string::npos) << matches;
}

TEST(EndgamePatterns, AConstraintThatFailsRejectsTheMatch)
{
  // EE102 with a fourth liberty for White's string (D3 empty).
  std::string matches = endgame_matches(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . O . . . .\n"
      "X X X X O O . . .\n"
      ". X X . O . . . .\n"
      ". X O O . . . . .\n"
      ". . . . . . . . .\n",
      BLACK);
  EXPECT_EQ(matches.find("EE102"), std::string::npos) << matches;
}

}  // namespace
