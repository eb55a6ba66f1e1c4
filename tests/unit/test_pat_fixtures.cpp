// The general move patterns on their fixture positions: every record has a
// position where the matcher finds it with its move at the point named
// (tests/positions/pat_games.t, windows of professional games written by
// the shape miner, and pat_hand.t for shapes those games do not show).
#include <set>
#include <vector>

#include "board_diagram.h"
#include "pattern_support.h"
#include "test_support.h"

namespace {

class PatFixtures : public ::testing::Test {
protected:
  void SetUp() override { reset_pattern_test(19); }
};

int parse_color(const std::string &word)
{
  return word == "white" ? WHITE : word == "black" ? BLACK : EMPTY;
}

// The move points, as vertices, at which the matcher finds the pattern.
std::set<std::string> moves_of(const std::vector<PatternMatch> &matches, const std::string &name)
{
  std::set<std::string> out;
  for (const PatternMatch &m : matches)
    if (m.name == name)
      out.insert(vertex_name(m.ti, m.tj));
  return out;
}

// Runs the queries "pat COLOUR PATTERN -> MOVE" of a fixture file and
// returns the patterns they cover.
std::set<std::string> run_fixture_file(const std::string &file)
{
  std::set<std::string> covered;
  for (const PositionCase &c : load_position_file(file)) {
    setup_position(c.diagram);
    for (int i = 0; i < MAX_BOARD; i++)
      for (int j = 0; j < MAX_BOARD; j++)
        dragon[i][j].matcher_status = UNKNOWN;
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      EXPECT_EQ(q.routine, "pat");
      if (q.routine != "pat" || q.args.size() != 2 || q.expected.size() != 1) {
        ADD_FAILURE() << "a query is \"pat COLOUR PATTERN -> MOVE\"";
        continue;
      }
      int color = parse_color(q.args[0]);
      EXPECT_NE(color, EMPTY) << q.args[0];
      EXPECT_NE(find_pattern(pat, q.args[1]), nullptr) << q.args[1] << " is not in the table";
      std::set<std::string> moves = moves_of(match_all(&pat_db, color), q.args[1]);
      EXPECT_TRUE(moves.count(q.expected[0])) << q.args[1] << " does not match with its move at "
                                              << q.expected[0];
      covered.insert(q.args[1]);
    }
  }
  return covered;
}

TEST_F(PatFixtures, EveryRecordMatchesOnItsFixture)
{
  std::set<std::string> covered = run_fixture_file("pat_games.t");
  for (const std::string &name : run_fixture_file("pat_hand.t"))
    covered.insert(name);
  for (const struct pattern *p = pat; p->patn; p++)
    EXPECT_TRUE(covered.count(p->name)) << p->name << " has no fixture";
}

// A record shown on a small board where it belongs, and a second-line point
// of the same board where it must not match.
struct PlaceCase {
  const char *record;
  int color;
  const char *diagram;
  const char *wanted;         // the record's move where it belongs
  const char *second_line;    // a second-line point it must leave alone
};

void expect_only_where_it_belongs(const std::vector<PlaceCase> &cases)
{
  for (const PlaceCase &c : cases) {
    SCOPED_TRACE(c.record);
    setup_position(parse_diagram(c.diagram));
    std::set<std::string> moves = moves_of(match_all(&pat_db, c.color), c.record);
    EXPECT_TRUE(moves.count(c.wanted)) << c.record << " does not match at " << c.wanted;
    EXPECT_FALSE(moves.count(c.second_line)) << c.record << " matches at " << c.second_line;
  }
}

// Centre and side shapes whose move lies on the centre side of their stones
// need room beyond the move: next to the edge they must not come out as
// second-line moves between the stones and the edge.  Each case shows the
// record where it belongs (the move on the third line or higher) and the
// second-line point where it must not match.
TEST_F(PatFixtures, CentreShapesStayOffTheSecondLine)
{
  expect_only_where_it_belongs({
    {"LE2a", WHITE,  // shoulder hit on a third-line stone
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . X . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "D6", "B6"},
    {"LE2b", WHITE,  // knight's-move cap on a fourth-line stone
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . X . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F6", "B6"},
    {"CB2", WHITE,  // one-point jump from the head of two stones
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . O O . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "G5", "B5"},
    {"CB33", WHITE,  // block of the knight's move between third-line stones
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . X . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . X . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "D6", "D8"},
    {"CB23", WHITE,  // extension E5 of the wall C5-D5; not G2 below G4-G3 toward the edge
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . O O . . . . .\n. . . . . . O . .\n. . . . . . O . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E5", "G2"},
    {"CS17", WHITE,  // large knight's move F5 up from B2 past E2; not F12 from the
                     // fifth-line B9 past E9 toward the top edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. O . . X . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. O . . X . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "F5", "F12"},
    {"CB106", WHITE,  // large knight's move F5 out from C2 beside B2; not F12 from
                      // the fifth-line C9 beside B9 toward the top edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. X O . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. X O . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "F5", "F12"},
    {"CB102", WHITE,  // large knight's move F5 up from D2 between B2 and F2; not F12
                      // from the fifth-line D9 toward the top edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. X . O . X . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. X . O . X . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "F5", "F12"},
    {"CB12", WHITE,  // jump E5 toward the centre from C3 above C2; not E12 from the
                     // fourth-line C10 toward the top edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . O . . . . . . . . . .\n. . X . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . O . . . . . . . . . .\n. . X . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "E5", "E12"},
    {"CB5", WHITE,  // step E5 out from D4 pressed by C4 and D3; not E12 from the
                    // third-line D11 toward the top edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . X O . . . . . . . . .\n"
     ". . . X . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . X O . . . . . . . . .\n. . . X . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "E5", "E12"},
    {"CB10", WHITE,  // step F4 from D3-D2 capped by D5; not M8 from K7-K6 capped by
                     // K9 toward the right edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . X . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . O . . .\n. . . . . . . . . O . . .\n. . . X . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . O . . . . . . . . .\n. . . O . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "F4", "M8"},
    {"CB11", WHITE,  // jump D6 up from D4 above C3 and E3; not D12 from the
                     // fourth-line D10 toward the top edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . O . . . . . . . . .\n. . X . X . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . O . . . . . . . . .\n. . X . X . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "D6", "D12"},
    {"CD89", WHITE,  // jump D6 out from D4 between C4 and E4; not D12 from the
                     // fourth-line D10 toward the top edge, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . X O X . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . X O X . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "D6", "D12"},
    {"CB217", WHITE,  // cap D6 on D4 above C3 and E3; not D12 on the fourth-line
                      // D10 from the top edge's side, on its second line
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . X . . . . . . . . .\n. . O . O . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . X . . . . . . . . .\n. . O . O . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "D6", "D12"},
  });
}

// Centre shapes drawn without the edge that need a line of room all round:
// on the first two lines their stones stand in another shape, one the
// record was never meant for (a first-line stone backs no cut).  Each case
// shows the record in the centre and the second-line point where the same
// stones next to the edge must not match.
TEST_F(PatFixtures, CentreShapesNeedRoomAllRound)
{
  expect_only_where_it_belongs({
    {"CC27", WHITE,  // cut E6 into D6-F6 backed by D7 and F5; not E2 into D2-F2
                     // backed by D3 and the first-line F1
     ". . . . . . . . .\n. . . . . . . . .\n. . . O . . . . .\n. . . X . X . . .\n"
     ". . . . . O . . .\n. . . . . . . . .\n. . . O . . . . .\n. . . X . X . . .\n"
     ". . . . . O . . .\n",
     "E6", "E2"},
  });
}

// Edge shapes that answer a particular setting: the second-line block of an
// invader needs the own third-line stone it approaches (a lone third-line
// stone is no invader), the third-line extension beside a fourth-line
// stone needs two lines beyond the move (next to the corner it would land
// on the 3-2 point), the large slide needs an own third-line stone
// without an opponent stone on its head, and an extension along the side
// needs room beyond its move (toward the corner it would land on the second
// line of the other edge).  Each case shows the record where
// it belongs and the second-line point where it must not match.
TEST_F(PatFixtures, EdgeShapesNeedTheirSetting)
{
  expect_only_where_it_belongs({
    {"EB607", WHITE,  // invader F3 before the own B3; a lone stone at F7
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . X . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. O . . . X . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E2", "E8"},
    {"EB217", WHITE,  // along the bottom side at E3; toward the corner at C8
     ". . . . . . . . .\n. . . . . . . . .\n. . . X . . . . .\n. . . . . . . . .\n"
     ". . O . . . . . .\n. . . X . . . . .\n. O . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E3", "C8"},
    {"F707", WHITE,  // two-point extension E4 from B4 along the bottom side; not M10
                     // from J10 toward the corner, on the second line of the right edge
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . O . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". O . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "E4", "M10"},
    {"F704", WHITE,  // high two-point extension E4 from B3 along the bottom side; not M10
                     // from J11 toward the corner, on the second line of the right edge
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . O . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. O . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "E4", "M10"},
    {"F708", WHITE,  // three-point extension F4 from B4 along the bottom side; not M10
                     // from H10 toward the corner, on the second line of the right edge
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . O . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". O . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "F4", "M10"},
    {"F710", WHITE,  // low two-point extension E3 from B4 along the bottom side; not M11
                     // from J10 toward the corner, on the second line of the right edge
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . O . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". O . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "E3", "M11"},
    {"F711", WHITE,  // low three-point extension F3 from B4 along the bottom side; not M11
                     // from H10 toward the corner, on the second line of the right edge
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . O . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". O . . . . . . . . . . .\n. . . . . . . . . . . . .\n. . . . . . . . . . . . .\n"
     ". . . . . . . . . . . . .\n",
     "F3", "M11"},
    {"EB503", WHITE,  // slide from B3 under E4; not from B7 pressed by B6 under E6
     ". . . . . . . . .\n. . . . . . . . .\n. O . . . . . . .\n. X . . X . . . .\n"
     ". . . . . . . . .\n. . . . X . . . .\n. O . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E2", "E8"},
  });
}

// Records whose move once lay where professionals do not play in their
// shape, mended to the shape their comment names.  Each case shows the
// record where it belongs and the low point where its old shape matched.
TEST_F(PatFixtures, ShapesPlayTheMoveTheirCommentNames)
{
  expect_only_where_it_belongs({
    {"EB331", WHITE,  // block on top of D2 beside C3; not the corner's 2-3 point H7 beyond G7
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . O X . .\n. . . . . . X . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . X . . . . .\n"
     ". . . . . . . . .\n",
     "D3", "H7"},
    {"EB503", WHITE,  // large slide from B3 under E4; not E8 between the third-line B7 and G7
     ". . . . . . . . .\n. . . . . . . . .\n. O . . . . X . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . X . . . .\n. O . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E2", "E8"},
    {"CB270", WHITE,  // hane at the head of E4 beside F4-F3; not the first-line C9 under C8
     ". . . . . . . . .\n. . X O . . . . .\n. . . O . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . X O . . .\n. . . . . O . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E5", "C9"},
    {"Shape64", WHITE,  // knight's move E4 from C3; not H6 beside the right edge from F7
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . O . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E4", "H6"},
    {"EB201", WHITE,  // two-space extension F3 from C3; not H7 beside the right edge from E7
     ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F3", "H7"},
    {"LE15", WHITE,  // the same extension toward a moyo
     ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F3", "H7"},
    {"EB1804", WHITE,  // the same extension from a group
     ". . . . . . . . .\n. . . . . . . . .\n. . . . O . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F3", "H7"},
    {"CB239", WHITE,  // large knight's move F6 from D3-E3; not B6 beside E7-E8 at the edge
     ". . . . . . . . .\n. . . . O . . . .\n. . . . O . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . O O . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F6", "B6"},
    {"EB501", WHITE,  // monkey jump E1 from B3-B2 under E3; not E9 toward the second-line G8
     ". . . . . . . . .\n. O . . . . X . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. O . . X . . . .\n. O . . . . . . .\n"
     ". . . . . . . . .\n",
     "E1", "E9"},
    {"ED80", WHITE,  // the real first-line eye D1; not the false eye H1 under the black G2,
                     // which a professional filled to connect (Hon-41-2.mgt move 234)
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . X . . . .\n. . O O O . X O .\n"
     ". . O . O . O . O\n",
     "D1", "H1"},
    {"ED83", WHITE,  // the hane C1 under the block B1-B2-C2; not G1, which captures G2,
                     // as a professional played it (Hon-45-4.sgf move 240)
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . O . .\n. X X O . O X O .\n"
     ". X . . . . . X .\n",
     "C1", "G1"},
    {"ED64", WHITE,  // C9 inside the wall B9-B8-D8-D9; not G1, the capture of the
                     // five black stones in atari at their last liberty inside their wall
     ". X . X . . . . .\n. X X X . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . O O O .\n. . . . O X X X O\n"
     ". . . . O X . X O\n",
     "C9", "G1"},
    {"Temp7a", WHITE,  // C9 in the two-point eye space of the wall that has the eye F9;
                       // not C1, where the wall has no other eye and the descent fills
                       // a liberty it may be short of
     ". X . . X . X . .\n. X X X X X X . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. X X X X . . . .\n"
     ". X . . X . . . .\n",
     "C9", "C1"},
    {"AS2", WHITE,  // the self-atari C1 under D2; not G1, which captures H1 in atari and
                    // keeps one liberty, the kind of capture a professional played there
                    // (four stones, Hon-45-1.sgf move 157)
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X O . . X O .\n"
     ". X . . . X . X O\n",
     "C1", "G1"},
    {"LE7", WHITE,  // F5 from C4 on top of C3; not F8 from C7 on top of C6 below the edge
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . X . . . . . .\n"
     ". . . . . . . . .\n. . O . . . . . .\n. . X . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F5", "F8"},
    {"CB104", WHITE,  // F5 from C3 away from B2; not H5 from E7 away from D8 beside the edge
     ". . . . . . . . .\n. . . X . . . . .\n. . . . O . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. X . . . . . . .\n"
     ". . . . . . . . .\n",
     "F5", "H5"},
    {"EB406", WHITE,  // knight's move E5 from C3; not H5 beside the right edge from F7
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . O . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E5", "H5"},
    {"CB22", WHITE,  // E5 from the end of B3-D3; not H5 beside the right edge from F8-F6
     ". . . . . . . . .\n. . . . . O . . .\n. . . . . O . . .\n. . . . . O . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. O O O . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E5", "H5"},
    {"CB238", WHITE,  // knight's move E5 from the wall B3-D3; not E8 toward the edge from B6-D6
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. O O O . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. O O O . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E5", "E8"},
    {"Sente1c", WHITE,  // peep D7 at the knight's move C6-E5; not D2 under C3-E4
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X . . . . . .\n"
     ". . . . X . . . .\n. . . . X . . . .\n. . X . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "D7", "D2"},
    {"CB241c", WHITE,  // knight's-move cap F6 over E4; not F2 under it
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . X . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F6", "F2"},
    {"CB240", WHITE,  // one-point jump E6 from the wall D4-F4; not E2 below it
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . O O O . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E6", "E2"},
    {"LE5", WHITE,  // two-space jump F5 from C5; not F2 along the second line from C2
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . O . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n"
     ". . . . . . . . .\n",
     "F5", "F2"},
    {"CB14b", WHITE,  // knight's move F6 from D5 under the cap D7; not B6 toward the edge
     ". . . . . . . . .\n. . . . . . . . .\n. . . X . . . . .\n. . . . . . . . .\n"
     ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F6", "B6"},
    {"CB286", WHITE,  // extension F6 from E6 under the cap E8; not F2 from E2 under E4
     ". . . . . . . . .\n. . . . X . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . . . . . . .\n. . . . X . . . .\n. . . . . . . . .\n. . . . O . . . .\n"
     ". . . . . . . . .\n",
     "F6", "F2"},
    {"CB3", WHITE,  // elephant's jump F6 from D4 pressed by B4; not F2 toward the edge
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. X . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F6", "F2"},
    {"Shape59", WHITE,  // third-line jump F3 from D3; not the 3-2 point B3
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . O . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F3", "B3"},
    {"EB1809", WHITE,  // third-line extension F3 from D3; not the 3-2 point B3
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . O . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "F3", "B3"},
    {"CB308", WHITE,  // block E6 from D4 before B5; not E2 before B3
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". X . . . . . . .\n. . . O . . . . .\n. X . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E6", "E2"},
    {"EB704", WHITE,  // shoulder hit E4 on F3; not B4 on the 3-3 point C3
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . X . . X . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E4", "B4"},
    {"EB619", WHITE,  // block E3 beside the invader F3; not the 3-2 point B3 beside C3
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . X . . X . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n",
     "E3", "B3"},
    {"CB268", WHITE,  // one-point jump F8 from F6 between E6 and F5; not J2 toward the edge from J4
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n"
     ". . . . . . . . . . .\n. . . . X O . . . . .\n. . . . . X . . X . .\n. . . . . . . X O . .\n"
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n",
     "F8", "J2"},
    {"CD99", WHITE,  // extension F7 from F5-F4 between E4 and G4; not J2 toward the edge
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n"
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . O . X O X .\n. . . . X O X . O . .\n"
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n",
     "F7", "J2"},
    {"CS26", WHITE,  // diagonal move E8 from F7 above F6; not C2 toward the edge from D3 under D4
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n"
     ". . . . . O . . . . .\n. . . . . X . . . . .\n. . . . . . . . . . .\n. . . X . . . . . . .\n"
     ". . . O . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n",
     "E8", "C2"},
    {"CB38", WHITE,  // knight's move E5 between C4 and G6; not E2 from C1 to G3
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n"
     ". . . . . . . . . . .\n. . . . . . O . . . .\n. . . . . . . . . . .\n. . O . . . . . . . .\n"
     ". . . . . . O . . . .\n. . . . . . . . . . .\n. . O . . . . . . . .\n",
     "E5", "E2"},
    {"CB101", WHITE,  // two-point jump F7 from F4 pressed by E4; not J2 toward the edge from J5
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n"
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . X O . .\n. . . . X O . . . . .\n"
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n",
     "F7", "J2"},
    {"EB708", WHITE,  // third-line extension E3 from D3 around C3-C2; not K3 on the second line of the other side
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n"
     ". . . . . . . . . . .\n. . . . . . . . . . .\n. . . . . . . . . . .\n. . O . . . . O . . .\n"
     ". . X O . . . X O . .\n. . X . . . . X . . .\n. . . . . . . . . . .\n",
     "E3", "K3"},
    {"ED15", WHITE,  // D2 on the diagonal of the eye C1, whose other diagonal is black;
                     // not H2 beside the eye G1, false already by the white F2 (there the
                     // stone is only thrown away, as H2 is a self-atari)
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . X .\n. X X . . O X . .\n"
     ". X . X . X . X .\n",
     "D2", "H2"},
  });
}

// Marks never to play a first-line move hold only where the move cannot
// save or capture: the eye between own stones (ED80) not where an opponent
// stone on a diagonal makes the point the connection that saves a string
// in atari, as White's D1 saves C1 in the first board (a professional's
// move in that shape), while H1 with own diagonals stays marked; the hane
// under the opponent's stone (ED83) not where an own stone beside the
// stone above leaves it the hane as its last liberty, as White's D1
// captures D2 in the second board (a professional's capture), while the
// hane G1 is taken at once; the crawl under the opponent's wall (EB1609)
// not where an own stone stands beside the wall's end on the second line,
// as White's D8 does in the third board, where the crawl E9 ataris the
// wall and saves F9-G9, while C1 under the wall C2-E2 stays marked, nor
// where an own stone stands on top of the wall's end, as White's D7 does
// in the fourth board, where the wall B8-D8 with C7 has two liberties and
// the crawl D9 ataris it and saves B9-C9 (the wall's extension E8 is taken
// at E9); the tiger's mouth short of liberties (CC57) not where an own
// stone beyond it cuts the two opponent stones beside it apart, as White's
// E8 does in the fifth board, where D7 is a wedge, while D3 between D4 and
// E3 stays marked; the block under the first-line hane (EB914) not where
// the atari from the other side captures the opponent stone beyond it, as
// White's F9 takes G9 in the sixth board, while the block C1, whose other
// atari E1 is a plain self-atari, keeps that mark; the hane under the
// opponent's stone (ED83) not where it ataris the stone above, as White's
// C1 ataris C2 under the own C3 in the seventh board (the forcing sacrifice
// professionals play), while the hane G1 under G2, which keeps its
// liberties, stays marked; the second-line hane that marks the block behind
// it (ED38) not where an opponent stone stands beyond the block, as Black's
// B8 in atari does in the eighth board, where the block B7 captures it (a
// professional's capture, Nih-73-4.mgt move 288), while the hane D2 beside
// C3 keeps its mark on C2; and the block under the first-line hane that
// marks the block outside it (ED58) not where a stone stands beyond that
// block, as White's B9 in atari does in the ninth board, where the outside
// block C9 saves it (a professional's move, M-66-4.mgt move 248), while D1
// keeps its mark on C1.
TEST_F(PatFixtures, AntisujiMarksLeaveTheSavingMoves)
{
  expect_only_where_it_belongs({
    {"ED80", WHITE,  // the sure eye H1; not D1, C1's last liberty beside the black C2
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X O . . O O O\n"
     ". X O . O . O . O\n",
     "H1", "D1"},
    {"ED83", WHITE,  // the hane G1 under G2; not D1, which captures D2
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . O . . . . .\n. . O X O O X X .\n"
     ". . . . X . . X .\n",
     "G1", "D1"},
    {"EB1609", WHITE,  // the crawl C1 under the wall C2-E2; not E9 under E8-G8, whose end
                       // meets the own D8: there the crawl ataris the wall and saves F9-G9
                       // (the kind of crawl a professional played, Hon-63-5.mgt move 224)
     ". . . . . O O . .\n. . . O X X X O .\n. . . . . O O . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X X X O . . .\n"
     ". . . O O O . . .\n",
     "C1", "E9"},
    {"EB1609", WHITE,  // the crawl C1 under the wall C2-E2; not D9 under B8-D8, whose end
                       // has the own D7 on top: the wall with C7 has two liberties and the
                       // crawl ataris it (the shape of a game against the Monte-Carlo
                       // player, 2000 playouts, seed 201, game 27, move 35, where the
                       // record marked the atari that takes four stones)
     ". O O . . . . . .\nO X X X . O . . .\n. O X O O . . . .\n. . O . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X X X O . . .\n"
     ". . . O O O . . .\n",
     "C1", "D9"},
    {"CC57", WHITE,  // the solid C3 beside the tiger's mouth D3 between D4 and E3; not C7,
                     // whose tiger's mouth D7 wedges between D8 and E7, cut apart by the
                     // own E8 (the kind of wedge a professional played, M-82-1.mgt move 66)
     ". . . . . . . . .\n. . . X O . . . .\n. O . . X . . . .\n. X O . . . . . .\n"
     ". . . . . . . . .\n. . . X . . . . .\n. O . . X . . . .\n. X O . . . . . .\n"
     ". . . . . . . . .\n",
     "C3", "C7"},
    {"EB914", WHITE,  // the block C1, E1 a self-atari; not D9, whose other atari F9
                      // captures the black G9 in atari
     ". . . . X . X O .\n. . . O X X O . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . O X X . . . .\n"
     ". . . X . . . . .\n",
     "C1", "D9"},
    {"ED83", WHITE,  // the hane G1 under G2; not C1, an atari on C2 under the own C3
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O . . . . . .\n. . X O . . X O .\n"
     ". X . . . X . . .\n",
     "G1", "C1"},
    {"ED38", WHITE,  // the hane D2 beside E2, its block C2 marked; not B6, whose block B7
                     // captures the black B8
     ". O . . . . . . .\n"
     "O X O . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n. X . . . . . . .\n"
     ". . . . . . . . .\n. . O . . . . . .\n. . . . X . . . .\n. . . . . . . . .\n",
     "D2", "B6"},
    {"ED58", WHITE,  // the block D1 under E1, its outside block C1 marked; not D9, whose
                     // outside block C9 saves B9 in atari
     "X O . . X . . . .\n. X O . X . . . .\n. . O O X . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . O O X . . . .\n. . O . X . . . .\n"
     ". . . . X . . . .\n",
     "D1", "D9"},
  });
}

// A joseki class, which gives its move a large minimum value, holds only
// where the move is urgent: the connection behind the own first-line hane
// (ED44) where the opponent's atari from the far side has left the hane
// with that one liberty, as White's C1 in atari from B1 is connected at
// D1, not where the hane keeps its outside liberty, as White's G1 beside
// the empty F1: there the connection only forestalls an atari and is a
// small endgame move (the professionals played it 59 times in 8,405
// positions, nearly all after move 120, against 224 times in 526 when the
// hane was in atari).
TEST_F(PatFixtures, JosekiValuesNeedTheUrgentShape)
{
  expect_only_where_it_belongs({
    {"ED44", WHITE,  // the connection D1 behind C1 in atari; not H1 behind G1 with F1 free
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . X O . . X O .\n. . X O . . X O .\n"
     ". X O . . . O . .\n",
     "D1", "H1"},
  });
}

// A cap on the value of a small move holds only where the move is small:
// the first-line hane in the corner (Temp2) not where a stone beyond the
// opponent's stone may leave it in atari: White's G1 in the first board,
// where J1 captures H1 (the kind of capture professionals played there,
// Hon-55-2.mgt move 151), and Black's G1-G2 in the second, where J1
// captures H1-G1-G2, while the hane A1 beside B1 keeps its cap in both.
TEST_F(PatFixtures, ValueCapsLeaveTheCaptures)
{
  expect_only_where_it_belongs({
    {"Temp2", WHITE,  // the hane A1 under B2; not J1, which captures H1
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. O . . . . . O .\n"
     ". X . . . . O X .\n",
     "A1", "J1"},
    {"Temp2", WHITE,  // the hane A1 under B2; not J1, which captures the string H1-G1-G2
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . O . .\n. O . . . O X O .\n"
     ". X . . . O X X .\n",
     "A1", "J1"},
  });
}

}  // namespace
