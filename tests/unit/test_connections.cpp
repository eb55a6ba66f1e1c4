// The connection database conn: its 66 records against the table of
// names, classes, transformations, edges and functions; every record on
// a position where it fires, with the mark or join it makes; and the
// scans' rules (cuts need a safe cutting move, attackable own stones take
// no part in a connection, one dragon is not joined again); and shapes
// that X cuts through.
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "analysis_support.h"
#include "influence.h"
#include "pattern_support.h"

namespace {

bool all_values_zero(const struct pattern *rec)
{
  return rec->value == 0 && rec->maxvalue == 0 && rec->minterritory == 0
         && rec->maxterritory == 0 && rec->shape == 0 && rec->followup == 0
         && rec->reverse_followup == 0;
}

bool in_list(const std::string &name, std::initializer_list<const char *> names)
{
  for (const char *n : names)
    if (name == n)
      return true;
  return false;
}

// The family of a record by its name: edge cut, centre cut, edge or
// centre connection, amalgamation, lunch.
std::string family(const std::string &name)
{
  if (name.rfind("EB", 0) == 0)
    return "edge cut";
  if (name.rfind("CB", 0) == 0)
    return "centre cut";
  if (name.rfind("EC", 0) == 0)
    return "edge connection";
  if (name == "CC401" || name == "CC402")
    return "amalgamation";
  if (name.rfind("CC", 0) == 0)
    return "centre connection";
  return "lunch";
}

}  // namespace

TEST(ConnectionDatabase, RecordsFollowTheTableOfNamesClassesAndFunctions)
{
  std::vector<struct pattern *> recs = records(conn);
  ASSERT_EQ(recs.size(), 66u);
  EXPECT_EQ(conn_db.patterns, conn);
  EXPECT_EQ(conn[66].patn, nullptr);

  const std::string order =
      "EB1 EB2 EB3 EB4 EB5 EB6 EB7 EB8 EB9 EB10 EB11 EB12 EB13 EB14 EB15 EB16 EB17 EB18 EB19 "
      "EB20 CB1 CB2 CB3 CB4 CB5 CB6 CB7 CB8 CB9 CB10 CB11 EC1 EC1b EC2 EC3a EC3b EC4 CC101 "
      "CC102 CC103 CC104 CC105 CC106 CC107 CC108 CC109 CC201 CC202 CC203 CC204 CC205 CC206 "
      "CC206 CC301 CC302 CC311 CC312 CC313 CC321 CC322 CC323 CC401 CC402 Lunch1 Lunch2 Lunch3";
  std::string names;
  for (const struct pattern *rec : recs) {
    if (!names.empty())
      names += ' ';
    names += rec->name;
  }
  EXPECT_EQ(names, order);

  const std::map<std::string, int> family_class = {
      {"edge cut", CLASS_CUT},
      {"centre cut", CLASS_CUT},
      {"edge connection", CLASS_CONNECTION},
      {"centre connection", CLASS_CONNECTION},
      {"amalgamation", 0},
      {"lunch", CLASS_EXPAND_TERRITORY | CLASS_NO_SAFETY_CHECK},
  };
  std::map<int, int> trfno_count;
  std::map<std::string, int> constraints, actions;
  for (const struct pattern *rec : recs) {
    std::string name = rec->name;
    SCOPED_TRACE(name);
    std::string fam = family(name);
    EXPECT_EQ(rec->class_, family_class.at(fam));
    EXPECT_EQ(rec->anchored_at_X, ANCHOR_OWN);
    EXPECT_TRUE(all_values_zero(rec));
    // The cuts have their cutting point; everything else has no move.
    bool cut = rec->class_ & CLASS_CUT;
    EXPECT_EQ(rec->movei == -1 && rec->movej == -1, !cut);

    int trfno = in_list(name, {"EB5", "EB13", "CB4", "CB5", "CB6", "CB7", "EC1", "EC1b", "EC2",
                               "CC108", "CC205", "CC302"})
                    ? 4
                : in_list(name, {"CC101", "CC102", "CC103", "CC105", "CC204", "CC321"}) ? 2
                                                                                        : 8;
    EXPECT_EQ(rec->trfno, trfno);
    trfno_count[rec->trfno]++;

    int edges = (fam == "edge cut" || fam == "edge connection") ? EDGE_BOTTOM
                : (name == "Lunch1" || name == "Lunch2")        ? EDGE_RIGHT
                : name == "Lunch3"                              ? (EDGE_BOTTOM | EDGE_RIGHT)
                                                                : 0;
    EXPECT_EQ(rec->edge_constraints, edges);

    bool constrained = in_list(
        name, {"EB6",   "EB7",   "EB9",   "EB10",  "EB11",  "EB12",  "EB13",  "EB14",  "EB16",
               "EB18",  "EB19",  "CB1",   "CB2",   "CB3",   "CB6",   "CB7",   "CB9",   "CB10",
               "CB11",  "EC2",   "EC3a",  "EC3b",  "EC4",   "CC101", "CC104", "CC106", "CC107",
               "CC108", "CC109", "CC201", "CC202", "CC203", "CC204", "CC205", "CC206", "CC301",
               "CC302", "CC311", "CC312", "CC313", "CC321", "CC322", "CC323", "CC401", "CC402",
               "Lunch2"});
    bool acting = in_list(name, {"CC401", "CC402", "Lunch1", "Lunch2", "Lunch3"});
    EXPECT_EQ((rec->autohelper_flag & AUTOHELPER_CONSTRAINT) != 0, constrained);
    EXPECT_EQ((rec->autohelper_flag & AUTOHELPER_ACTION) != 0, acting);
    EXPECT_EQ(rec->autohelper != nullptr, constrained || acting);
    constraints[name] += constrained;
    actions[name] += acting;
  }
  EXPECT_EQ(trfno_count, (std::map<int, int>{{2, 6}, {4, 12}, {8, 48}}));
  // CC206 is the name of two records, indices 51 and 52, both constrained.
  EXPECT_STREQ(conn[51].name, "CC206");
  EXPECT_STREQ(conn[52].name, "CC206");
  EXPECT_EQ(constraints["CC206"], 2);

  // The hand-written helpers.
  for (const struct pattern *rec : recs) {
    std::string name = rec->name;
    pattern_helper_fn_ptr helper = name == "CB4" || name == "CB5" ? &basic_cut_helper
                                   : name == "CB6"                ? &ugly_cutstone_helper
                                   : name == "CB7"                ? &cutstone2_helper
                                                                  : nullptr;
    EXPECT_EQ(rec->helper, helper) << name;
  }
}

TEST(ConnectionDatabase, RecordsGivenElementByElement)
{
  const std::map<std::string, std::string> given = {
      {"EB1", "!(1,0) X(0,-1) O(1,-2) O(0,0) .(1,-1)"},
      {"EB6", "!(1,0) !(3,-1) !(2,-1) X(0,-1) O(1,-2) O(0,0) .(2,0) .(3,-2) .(1,-1) .(2,-2) "
              ".(3,0)"},
      {"CB4", "!(1,1) !(2,0) X(0,-1) O(1,-1) O(0,0) .(1,0)"},
      {"CB5", "X(0,-1) O(1,-1) O(0,0) .(1,0)"},
      {"CB6", "X(0,-1) O(1,-1) O(0,0) .(1,0)"},
      {"CB7", "X(0,-1) O(1,-1) O(0,0) .(1,0)"},
      {"CC101", "O(0,0) O(1,-1) .(1,0) .(0,-1)"},
      {"CC401", "X(1,-1) O(2,0) O(1,1) O(0,0) .(1,0) .(2,1) .(0,1)"},
      {"CC402", "X(2,-1) O(2,1) O(0,0) O(3,0) .(2,0) .(1,1) .(1,0) .(3,1) .(0,1)"},
      {"Lunch2", "X(1,0) X(0,-1) O(1,-1) O(0,0) o(2,-1) .(2,0)"},
  };
  for (const struct pattern *rec : records(conn)) {
    if (given.count(rec->name)) {
      EXPECT_EQ(element_text(rec), given.at(rec->name)) << rec->name;
    }
  }
  // The cut points of the given cuts.
  EXPECT_EQ(find_pattern(conn, "EB1")->movei, 1);
  EXPECT_EQ(find_pattern(conn, "EB1")->movej, -1);
  EXPECT_EQ(find_pattern(conn, "CB4")->movei, 1);
  EXPECT_EQ(find_pattern(conn, "CB4")->movej, 0);
  // EC3a's 25 elements around its two stones.
  const struct pattern *ec3a = find_pattern(conn, "EC3a");
  EXPECT_EQ(ec3a->patlen, 25);
  EXPECT_EQ(element_text(ec3a).find("O(0,0)") != std::string::npos
                && element_text(ec3a).find("O(0,2)") != std::string::npos,
            true);
}

// ---------------------------------------------------------------------------
// Every record where it fires
// ---------------------------------------------------------------------------

namespace {

// What a record does on its fixture: marks a cutting point where black can
// cut white, joins two white stones, raises a cutting-stone count, or
// only reports itself (the lunch corrections).
enum class Effect { CUT, JOIN, CUTSTONE, CUTSTONE2, REPORT };

struct Fixture {
  const char *name;             // the record
  const char *black;            // black stones (X of the records, white is O)
  const char *white;
  Effect effect;
  const char *a;                // the cutting point, or the stones joined
  const char *b;
};

const Fixture fixtures[] = {
    {"EB1", "B3 C3 C2", "D2 B1", Effect::CUT, "C1", nullptr},
    {"EB2", "C3 C1", "D2 B1", Effect::CUT, "C2", nullptr},
    {"EB3", "C4 C3", "D3 B2", Effect::CUT, "C2", nullptr},
    {"EB4", "C2 C1", "D3 B2", Effect::CUT, "C3", nullptr},
    {"EB5", "D3 D1", "C2 E2", Effect::CUT, "D2", nullptr},
    {"EB6", "C4 C5", "D4 B3", Effect::CUT, "C3", nullptr},
    {"EB7", "C3 C2", "D4 B3", Effect::CUT, "C4", nullptr},
    {"EB8", "C3 F2 E3", "D3 C2", Effect::CUT, "D2", nullptr},
    {"EB9", "D2 E2", "D3 C2", Effect::CUT, "C3", nullptr},
    {"EB10", "C2 E1 F1 F2", "D2 C1", Effect::CUT, "D1", nullptr},
    {"EB11", "C4 F3", "D4 C3", Effect::CUT, "D3", nullptr},
    {"EB12", "D3 E2", "D4 C3", Effect::CUT, "C4", nullptr},
    {"EB13", "D2 D1", "C3 E3", Effect::CUT, "D3", nullptr},
    {"EB14", "C1 C3", "B2 E2", Effect::CUT, "C2", nullptr},
    {"EB15", "C2 B3", "D3 C1", Effect::CUT, "D2", nullptr},
    {"EB16", "C3 B4", "D4 C2", Effect::CUT, "D3", nullptr},
    {"EB17", "D1 E1 C3", "D2 C1", Effect::CUT, "C2", nullptr},
    {"EB18", "C2 C4", "B3 E3", Effect::CUT, "C3", nullptr},
    {"EB19", "E2 E3", "F2 C1", Effect::CUT, "E1", nullptr},
    {"EB20", "E3 E4", "F3 C2", Effect::CUT, "E2", nullptr},
    {"CB1", "D5", "E5 C4", Effect::CUT, "D4", nullptr},
    {"CB2", "E4", "C5 F4", Effect::CUT, "E5", nullptr},
    {"CB3", "D6", "C5 E5", Effect::CUT, "D5", nullptr},
    {"CB4", "C5", "D5 C4", Effect::CUT, "D4", nullptr},
    {"CB5", "C5", "D5 C4", Effect::CUT, "D4", nullptr},
    {"CB6", "C5", "D5 C4 C6", Effect::CUTSTONE, "C5", nullptr},
    {"CB7", "C5", "D5 C4 C6", Effect::CUTSTONE2, "C5", nullptr},
    {"CB8", "C5 E4", "D5 C4", Effect::CUT, "D4", nullptr},
    {"CB9", "D4", "C5 F5", Effect::CUT, "D5", nullptr},
    {"CB10", "E5", "C5 F4", Effect::CUT, "E4", nullptr},
    {"CB11", "D6 E4", "C5 F5", Effect::CUT, "D5", nullptr},
    {"EC1", "", "C1 E1", Effect::JOIN, "C1", "E1"},
    {"EC1b", "", "C2 E2", Effect::JOIN, "C2", "E2"},
    {"EC2", "", "C2 F2", Effect::JOIN, "C2", "F2"},
    {"EC3a", "", "C3 E3 C5", Effect::JOIN, "C3", "E3"},
    {"EC3b", "", "C3 F3 D5", Effect::JOIN, "C3", "F3"},
    {"EC4", "", "C3 E2", Effect::JOIN, "C3", "E2"},
    {"CC101", "", "D5 E4", Effect::JOIN, "D5", "E4"},
    {"CC102", "", "D5 E5 D3 E3", Effect::JOIN, "D5", "D3"},
    {"CC103", "", "C5 E5", Effect::JOIN, "C5", "E5"},
    {"CC104", "C6 E6", "D6 C5 E5", Effect::JOIN, "D6", "C5"},
    {"CC105", "", "D7 E7 D4 E4", Effect::JOIN, "D7", "D4"},
    {"CC106", "C4 E4", "C5 E5 D4", Effect::JOIN, "C5", "E5"},
    {"CC107", "C6", "D6 C5 E5 D4", Effect::JOIN, "D6", "C5"},
    {"CC108", "", "C7 E7 D4", Effect::JOIN, "C7", "D4"},
    {"CC109", "", "C5 E4", Effect::JOIN, "C5", "E4"},
    {"CC201", "D5", "C5 E4 D6 D3", Effect::JOIN, "C5", "E4"},
    {"CC202", "", "C5 C6 C7 D7 F5 F4 F3 E3", Effect::JOIN, "C5", "F5"},
    {"CC203", "", "C5 F4 E6 D3", Effect::JOIN, "C5", "F4"},
    {"CC204", "E5 D4", "D5 E4 C4 E3 D2", Effect::JOIN, "D5", "E4"},
    {"CC205", "D4", "C5 E5 C4 E4 D3", Effect::JOIN, "C5", "E5"},
    {"CC206", "D4", "C5 F5 C4 E4 D3", Effect::JOIN, "C5", "F5"},
    {"CC206", "D4 E6", "C5 F5 C4 D3 F6 E7", Effect::JOIN, "C5", "F5"},
    {"CC301", "", "C5 F4", Effect::JOIN, "C5", "F4"},
    {"CC302", "", "C5 F5", Effect::JOIN, "C5", "F5"},
    {"CC311", "D1", "C1 E1 D3", Effect::JOIN, "C1", "E1"},
    {"CC312", "E5 D4", "D5 E4 C4 E3 D2", Effect::JOIN, "D5", "C4"},
    {"CC313", "D9 D8", "C9 E8 D7 C7 B8", Effect::JOIN, "C9", "E8"},
    {"CC321", "D9 D7", "C8 E8 C7 E7 D6", Effect::JOIN, "C8", "E8"},
    {"CC322", "C5", "D5 C4 E3 D2", Effect::JOIN, "D5", "C4"},
    {"CC323", "C6 E6", "D7 E7 B6 F6 C5 E5 D4", Effect::JOIN, "D7", "D4"},
    {"CC401", "C5 B5 C6", "D6 D7 E5 D4", Effect::JOIN, "E5", "D6"},
    {"CC402", "C5 C4 B5", "D7 E5 D4", Effect::JOIN, "D4", "E5"},
    {"Lunch1", "H5", "J5 H4", Effect::REPORT, nullptr, nullptr},
    {"Lunch2", "G5 H4 J4 J5 J6 J7", "H5 G4 G3 H2 G6 G7 H8 J2", Effect::REPORT, nullptr,
     nullptr},
    {"Lunch3", "H2", "J2 H1", Effect::REPORT, nullptr, nullptr},
};

// A 9x9 diagram with the given black and white stones.
std::string diagram_of(const char *black, const char *white)
{
  std::vector<std::string> rows(9, std::string(9, '.'));
  auto place = [&rows](const char *list, char c) {
    std::istringstream in(list);
    std::string v;
    while (in >> v) {
      int col = v[0] - 'A' - (v[0] > 'I' ? 1 : 0);
      int row = 9 - std::atoi(v.c_str() + 1);
      rows[row][col] = c;
    }
  };
  place(black, 'X');
  place(white, 'O');
  std::string text;
  for (const std::string &r : rows)
    text += r + "\n";
  return text;
}

// The dragons of the position made with the traces of the connection
// scans; returns what they printed.
std::string make_dragons_traced()
{
  make_worms();
  compute_initial_influence(WHITE, 0);
  return capture_stderr([] {
    verbose = 1;
    make_dragons(WHITE, 1);
    verbose = 0;
  });
}

bool reported(const std::string &trace, const std::string &name)
{
  std::regex line("(Cutting|Connecting|Eye space modifying) pattern " + name + "\\+[0-7] found");
  return std::regex_search(trace, line);
}

}  // namespace

class ConnectionFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(ConnectionFixtures, RecordFiresWithItsEffect)
{
  const Fixture &f = GetParam();
  setup_analysis(diagram_of(f.black, f.white));
  make_worms();
  int cutstone = 0, cutstone2 = 0;
  if (f.effect == Effect::CUTSTONE || f.effect == Effect::CUTSTONE2) {
    Vertex a = vertex(f.a);
    cutstone = worm[a.i][a.j].cutstone;
    cutstone2 = worm[a.i][a.j].cutstone2;
  }
  std::string trace = make_dragons_traced();
  switch (f.effect) {
  case Effect::CUT: {
    Vertex a = vertex(f.a);
    EXPECT_TRUE(reported(trace, f.name)) << trace;
    EXPECT_TRUE(cut_possible(a.i, a.j, BLACK));
    break;
  }
  case Effect::JOIN: {
    Vertex a = vertex(f.a);
    Vertex b = vertex(f.b);
    // The amalgamation records join by their actions and report nothing.
    if (std::string(f.name) != "CC401" && std::string(f.name) != "CC402") {
      EXPECT_TRUE(reported(trace, f.name)) << trace;
    }
    EXPECT_TRUE(same_dragon(a.i, a.j, b.i, b.j));
    break;
  }
  case Effect::CUTSTONE: {
    Vertex a = vertex(f.a);
    EXPECT_GT(worm[a.i][a.j].cutstone, cutstone);
    break;
  }
  case Effect::CUTSTONE2: {
    Vertex a = vertex(f.a);
    EXPECT_GT(worm[a.i][a.j].cutstone2, cutstone2);
    break;
  }
  case Effect::REPORT:
    EXPECT_TRUE(reported(trace, f.name)) << trace;
    break;
  }
}

namespace {

std::string fixture_name(const ::testing::TestParamInfo<Fixture> &param)
{
  return std::string(param.param.name) + "_" + std::to_string(param.index);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryRecord, ConnectionFixtures, ::testing::ValuesIn(fixtures),
                         fixture_name);

// ---------------------------------------------------------------------------
// Shapes that X can cut through
// ---------------------------------------------------------------------------

namespace {

// Two white stones with black stones around them: whether they end in one
// dragon.
struct JoinCase {
  const char *shape;
  const char *black;
  const char *white;
  const char *a;
  const char *b;
  bool joined;
};

const JoinCase join_cases[] = {
    {"a knight's move in the open", "", "E4 G5", "E4", "G5", true},
    // Black pushes in at F4 from F3, White blocks at F5 and Black cuts at
    // E5 from D5: both cutting strings have four liberties.
    {"a knight's move with a push from below and a cut from the side", "F3 D5", "E4 G5", "E4",
     "G5", false},
    {"a second-line jump over an empty first line", "", "C2 E2", "C2", "E2", true},
    // Black's wedge at D2 joins D3 above it: no first-line crawl.  (B2
    // and F2 keep the second and first lines from being White's eye
    // space, which would join the stones by itself.)
    {"a second-line jump under a black stone above its gap", "D3 B2 F2", "C2 E2", "C2", "E2",
     false},
    // Black's wedge at D5 between C5 and E5 takes D4, the stone of the
    // tiger's mouth, which C4, E4 and D3 hold in atari, and cuts: neither
    // the tiger's mouth, nor the jump over it, nor the diagonals C5-D4 and
    // D4-E5 with a black stone on one crossing point join the two.
    {"a one-space jump over a tiger's mouth whose stone is in atari", "C4 E4 D3", "C5 E5 D4",
     "C5", "E5", false},
};

}  // namespace

class CutShapes : public ::testing::TestWithParam<JoinCase> {};

TEST_P(CutShapes, JoinedUnlessXCutsThrough)
{
  const JoinCase &k = GetParam();
  setup_analysis(diagram_of(k.black, k.white));
  make_worms();
  make_dragons_traced();
  Vertex a = vertex(k.a);
  Vertex b = vertex(k.b);
  EXPECT_EQ(same_dragon(a.i, a.j, b.i, b.j) != 0, k.joined) << k.shape;
}

INSTANTIATE_TEST_SUITE_P(WhiteStones, CutShapes, ::testing::ValuesIn(join_cases));
