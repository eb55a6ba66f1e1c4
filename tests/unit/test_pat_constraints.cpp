// The constraints and actions of the general move patterns whose meaning
// is fixed member by member, run on small positions: each row names the
// record, the position (X black, O white), the move and the colour matched
// for, an optional change to the analysis tables, and whether the
// constraint accepts.  The function is called under transformation 0, so
// each position is drawn in the record's own orientation.
#include <functional>

#include "analysis_support.h"
#include "board_diagram.h"
#include "move_reasons.h"
#include "pattern_support.h"
#include "test_support.h"

namespace {

struct ConstraintRow {
  const char *pattern;
  const char *why;
  const char *diagram;
  const char *move;
  int color;
  std::function<void()> adjust;   // changes to worm or dragon data after make_worms
  bool accepts;
};

void set_status(const char *v, int status)
{
  Vertex p = vertex(v);
  dragon[p.i][p.j].matcher_status = status;
}

void set_codes(const char *v, int attack, int defend)
{
  Vertex p = vertex(v);
  worm[p.i][p.j].attack_code = attack;
  worm[p.i][p.j].defend_code = defend;
}

void set_ko_mark(const char *v)
{
  Vertex p = vertex(v);
  worm[p.i][p.j].ko = 1;
}

// Makes the eye spaces of both colours and checks that the point is in one.
void expect_eye_space(const char *v)
{
  make_domains(black_eye, white_eye, 0);
  Vertex p = vertex(v);
  EXPECT_TRUE(eye_space(p.i, p.j)) << v << " is no eye space";
}

void set_threat_status(const char *v, int status)
{
  Vertex p = vertex(v);
  dragon[p.i][p.j].owl_threat_status = status;
}

// The corner shape of the seki records: the black string in the corner
// has one eye and shares two points with the white corner stones; in the
// second the wall beside the string has a gap, its fourth liberty.
const char *const seki_corner = R"(
      . . . . . . . . .
      . . . . . . . . .
      O O O O . . . . .
      X X X O . . . . .
      X X X O . . . . .
      X . X O . . . . .
      . . X O . . . . .
      O O X O . . . . .
      . O X O . . . . .)";
const char *const seki_corner_outside = R"(
      . . . . . . . . .
      . . . . . . . . .
      O O O O . . . . .
      X X X O . . . . .
      X X X . O . . . .
      X . X O . . . . .
      . . X O . . . . .
      O O X O . . . . .
      . O X O . . . . .)";
// Two black stones in the corner under a white string whose eye is inside;
// the corner point is still open.
const char *const seki_corner_small = R"(
      . . . . . . . . .
      . . . . . . . . .
      X X X X . . . . .
      O O O X . . . . .
      O O O X . . . . .
      O . O X . . . . .
      . O O X . . . . .
      X X O X . . . . .
      . . O X . . . . .)";
// A larger corner string around seven white stones, with one liberty
// outside the wall.
const char *const seki_corner_large = R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      O O O O O O . . .
      X X X X X O . . .
      X . X X X . O . .
      . . X X X O . . .
      O O O O X O . . .
      . O O O X O . . .)";

const std::vector<ConstraintRow> &rows()
{
  static const std::vector<ConstraintRow> table = {
    // CC7: the own diagonal stone needs more than two liberties and more
    // than three second-order liberties.
    {"CC7", "two-stone string with room", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . O O X . . . .
      . . . X . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    {"CC7", "lone stone with two liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O X . . . .
      . . . X . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, false},
    // Cut101: the own stones below keep a liberty each, one cut string has two.
    {"Cut101", "the left string is left with two liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . O X . X . . .
      . . . O . O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    {"Cut101", "both cut strings have three liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X . X . . .
      . . . O . O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, false},
    // Temp3a: three strings with more than two liberties, the one above
    // the move with more than three.
    {"Temp3a", "the string above has five liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . . O X . . .
      . . . X . . X . .)", "E1", WHITE, nullptr, true},
    {"Temp3a", "the stone above has only three liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O X . . .
      . . . X . . X . .)", "E1", WHITE, nullptr, false},
    // Temp4: four strings above two liberties, the two own strings above
    // and below the move above three.
    {"Temp4", "every floor is met", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . . O X . . .
      . . . X . . X . .
      . . . . O X . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    {"Temp4", "the own stone below has three liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . . O X . . .
      . . . X . . X . .
      . . . . O X . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, false},
    // EC33: a ko worm above the move and a live dragon above it.
    {"EC33", "ko stone, live dragon", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . O X O . . .
      . . . X . X . . .)", "E1", WHITE, [] { set_status("E3", ALIVE); }, true},
    {"EC33", "ko stone, dead dragon", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . O X O . . .
      . . . X . X . . .)", "E1", WHITE, [] { set_status("E3", DEAD); }, false},
    // EC28: after the cut the opponent cannot save both strings beside it,
    // not even by capturing the own stone beside the cut.
    {"EC28", "both cut strings are in atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X . . . . .
      . . . O X . . . .
      . . X . O X . . .
      . . . . . . . . .)", "D2", BLACK, nullptr, true},
    {"EC28", "the own stone beside the cut is in atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X O . . . .
      . . . O X . . . .
      . . X . O X . . .
      . . . . . . . . .)", "D2", BLACK, nullptr, false},
    // CD3: after the net the opponent's stone is lost whoever moves next.
    {"CD3", "the own stone beyond the net closes the way out", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O . . . .
      . . . . X . O . .
      . . . O . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "F4", WHITE, nullptr, true},
    {"CD3", "the netting stones above are short of liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . X X . . . .
      . . X O O . . . .
      . . . . X . O . .
      . . . O . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "F4", WHITE, nullptr, false},
    {"CD3", "in the open the stone pushes out beside the net", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O . . . .
      . . . . X . . . .
      . . . O . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "F4", WHITE, nullptr, false},
    // EB1307: after the opponent's hane on the first line the two own
    // stones are lost, whoever moves next.
    {"EB1307", "the hane leaves the two stones one liberty", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X X . . . .
      . . X O O X . . .
      . . . . . . . . .)", "E1", WHITE, nullptr, true},
    {"EB1307", "a stone beside them is in atari, its capture saves them", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X X O . . .
      . . X O O X O . .
      . . . . . . . . .)", "E1", WHITE, nullptr, false},
    // EB521: the string two points along can be captured and not defended.
    {"EB521", "the stone two points on is dead", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O . . X . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E4", WHITE, [] { set_codes("G4", WIN, 0); }, true},
    {"EB521", "the stone two points on can be saved", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O . . X . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E4", WHITE, [] { set_codes("G4", WIN, WIN); }, false},
    // CC3: either own stone of the cut has a live dragon.
    {"CC3", "the upper stone lives", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . X . X . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, [] { set_status("E6", ALIVE); }, true},
    {"CC3", "neither stone lives", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . X . X . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, [] { set_status("E6", UNKNOWN); set_status("E4", CRITICAL); }, false},
    // DD1: after the move the two opponent strings cannot both be saved.
    {"DD1", "double atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . O . . .
      . . . . . X . . .
      . . . O X O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    {"DD1", "the lower string keeps room", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . O . . .
      . . . . . X . . .
      . . . . X O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, false},
    // DD2: the same threat seen by the side whose strings it is.
    {"DD2", "the opponent's move would be a double atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . X . . .
      . . . . . O . . .
      . . . X O X . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    // CS1: the two opponent stones on the own stone's shoulders keep more
    // than one liberty each.
    {"CS1", "both shoulder stones have room", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X . X . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E3", WHITE, nullptr, true},
    {"CS1", "the left shoulder stone is in atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . O . . . . .
      . . O X . X . . .
      . . . O O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E3", WHITE, nullptr, false},
    // Reinforce101: the opponent's dragon beside the move can still
    // threaten to live.
    {"Reinforce101", "the dead stone can threaten to live", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O . . . .
      . . . . X O . . .
      . . . . . . . . .)", "D2", WHITE, [] { set_threat_status("E2", CAN_THREATEN_DEFENSE); }, true},
    {"Reinforce101", "the dead stone has no threat", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O . . . .
      . . . . X O . . .
      . . . . . . . . .)", "D2", WHITE, [] { set_threat_status("E2", DEAD); }, false},
    // Sente13: the own stone has exactly two liberties, cannot be captured,
    // and the extension is safe with room.
    {"Sente13", "two liberties, the extension has four", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
      . . . . O . . . .
      . . . . X . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D5", WHITE, nullptr, true},
    {"Sente13", "the own stone has three liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D5", WHITE, nullptr, false},
    // Shape1: the empty triangle is penalised when the point it leaves
    // empty is no eye space.
    {"Shape1", "open empty triangle", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    // Shape3: the capture makes the ponnuki unless the move point is a ko.
    {"Shape3", "plain capture", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . . X O . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D5", WHITE, nullptr, true},
    {"Shape3", "the capture is a ko", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X O . . . .
      . . X . X O . . .
      . . . X O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D5", WHITE, [] { set_ko_mark("D5"); }, false},
    // Shape4: the dumpling is penalised while the square's string has more
    // than two liberties, unless an own string beside the point outside the
    // square is in atari.
    {"Shape4", "the square has room", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O . . . .
      . . . O . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    {"Shape4", "the fill saves F5 in atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O X . . .
      . . . O . O X . .
      . . . . . X . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, false},
    {"Shape4", "the own stone beside the point has two liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O X . . .
      . . . O . O X . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, nullptr, true},
    // Shape49: the same on the first and second lines, the string beside
    // the point on the first line.
    {"Shape49", "the square on the edge has room", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O . . . .
      . . . O . . . . .)", "E1", WHITE, nullptr, true},
    {"Shape49", "the fill saves F1 in atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O X . . .
      . . . O . O X . .)", "E1", WHITE, nullptr, false},
    // Shape34: the fill of the own eye is penalised unless the point is
    // the last liberty of one of the stones around it (the eye spaces are
    // made for the question, and the point is one in both rows).
    {"Shape34", "the eye inside a ring of own stones", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O O O . . .
      . . . O . O . . .
      . . . O O O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, [] { expect_eye_space("E5"); }, true},
    {"Shape34", "the point is the last liberty of D5", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X O O . . .
      . . X O . O . . .
      . . . X O O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E5", WHITE, [] { expect_eye_space("E5"); }, false},
    // Shape11: the own stone two points away is not in atari.
    {"Shape11", "the stone has four liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E7", WHITE, nullptr, true},
    {"Shape11", "the stone is in atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X O X . . .
      . . . . X . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "E7", WHITE, nullptr, false},
    // F306: an own stone one line lower, four or five points back.
    {"F306", "the own enclosure stone five points back", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O . . . . .
      . . O . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "H5", WHITE, nullptr, true},
    {"F306", "no own stone at either point", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O . . . . .
      . . . . O . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "H5", WHITE, nullptr, false},
    // F410a: an opponent stone five or six points back, on the move's
    // line or one above.
    {"F410a", "the opponent stone six points back", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . X . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "H4", WHITE, nullptr, true},
    {"F410a", "the opponent stone only four points back", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . X . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "H4", WHITE, nullptr, false},
    // J27: an opponent stone three or four points along the move's side,
    // on its line or one nearer the edge.
    {"J27", "the opponent stone three points along", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O . . . . .
      . . X . . . X . .
      . . . . . . . . .
      . . . . . . . . .)", "D3", WHITE, nullptr, true},
    {"J27", "the opponent stone only two points along", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . O . . . . .
      . . X . . X . . .
      . . . . . . . . .
      . . . . . . . . .)", "D3", WHITE, nullptr, false},
    // J33: an own stone two points along the side from the own 4-4 stone,
    // on its line or two lines higher.
    {"J33", "the own stone two points along", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . X . . . . . .
      . . . . . . . . .
      . X . O . O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "C3", WHITE, nullptr, true},
    {"J33", "the own stone three points along", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . X . . . . . .
      . . . . . . . . .
      . X . O . . O . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "C3", WHITE, nullptr, false},
    // EJ12: after the own slide the opponent's block above is captured in
    // both lines of the fight (the wedge and the atari behind it, and the
    // sacrifice of the slide for the knight's-move stone).
    {"EJ12", "the own stones above and beside catch the blocking stone", R"(
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . O . . . .
      . . . . O X . . . O . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .)", "H3", WHITE, nullptr, true},
    {"EJ12", "a stone of the opponent's breaks the ladder of the blocking stone", R"(
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . X . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . X . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .
      . . . . . . . . . . . . .)", "H3", WHITE, nullptr, false},
    // Conn606: the diagonal step D4 links C5 to F4 only when the
    // opponent's wedge at E4, beside its E5, can be captured.
    {"Conn606", "the wedge joins a stone short of liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . X . O . . . .
      . X O . X O . . .
      . . . . . O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D4", WHITE, nullptr, true},
    {"Conn606", "the wedge joins a strong wall and cuts the link", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . . . X . . . .
      . . X . X . . . .
      . X O . X . . . .
      . . . . . O . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D4", WHITE, nullptr, false},
    // CC57: the solid D6 marks the tiger's mouth D5 between E5 and D4
    // only while the mouth has two liberties and both stones keep more
    // than two of their own, so that it neither ataris nor captures.
    {"CC57", "the tiger's mouth between two free stones", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X O . . . . .
      . . O . . . . . .
      . . . . X . . . .
      . . . X . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D6", WHITE, nullptr, true},
    {"CC57", "the tiger's mouth ataris E5, which has two liberties", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X O . . . . .
      . . O . O . . . .
      . . . . X O . . .
      . . . X . . . . .
      . . . . . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D6", WHITE, nullptr, false},
    {"CC57", "the tiger's mouth captures D4, in atari", R"(
      . . . . . . . . .
      . . . . . . . . .
      . . X O . . . . .
      . . O . . . . . .
      . . . . X . . . .
      . . O X O . . . .
      . . . O . . . . .
      . . . . . . . . .
      . . . . . . . . .)", "D6", WHITE, nullptr, false},
    // S1: the own string at two up and one left has exactly three
    // liberties, and nothing next to it can be captured.
    {"S1", "the corner string's three liberties are all inside", seki_corner, "B3", BLACK, nullptr,
     true},
    {"S1", "the opponent's stones beside the string can be captured", seki_corner, "B3", BLACK,
     [] {
       for (const char *v : {"A2", "B2", "B1"})
         set_codes(v, 3, 3);
     },
     false},
    // S6: as S1 with four liberties, one of them outside the wall.
    {"S6", "the corner string has one liberty outside the wall", seki_corner_outside, "B3", BLACK,
     nullptr, true},
    // S5: the two corner stones have three liberties, one of them their
    // eye point to be.
    {"S5", "the two corner stones have three liberties", seki_corner_small, "B1", BLACK, nullptr,
     true},
    // S7: the larger corner string, its fourth liberty outside the wall.
    {"S7", "the larger corner string has one liberty outside the wall", seki_corner_large, "B3",
     BLACK, nullptr, true},
  };
  return table;
}

class PatConstraints : public ::testing::Test {
protected:
  void SetUp() override { reset_pattern_test(9); }
};

TEST_F(PatConstraints, ToldConstraintsAcceptAsTheirMembersSay)
{
  for (const ConstraintRow &row : rows()) {
    SCOPED_TRACE(std::string(row.pattern) + ": " + row.why);
    load_position(row.diagram);
    make_worms();
    for (int i = 0; i < MAX_BOARD; i++)
      for (int j = 0; j < MAX_BOARD; j++)
        dragon[i][j].matcher_status = UNKNOWN;
    if (row.adjust)
      row.adjust();
    struct pattern *rec = find_pattern(pat, row.pattern);
    ASSERT_NE(rec, nullptr);
    ASSERT_TRUE(rec->autohelper_flag & AUTOHELPER_CONSTRAINT);
    Vertex m = vertex(row.move);
    ASSERT_EQ(p[m.i][m.j], EMPTY);
    EXPECT_EQ(rec->autohelper(rec, 0, m.i, m.j, row.color, 0) != 0, row.accepts);
    EXPECT_EQ(stackp, 0);
  }
}

// A record with only an action performs it whatever it is called with:
// Temp5 marks its move never to be played and returns 0.
TEST_F(PatConstraints, ActionOnlyRecordMarksItsMoveAntisuji)
{
  load_position(R"(
    . . . . .
    . . . . .
    . . . . .
    . O . . .
    . O . . .)");
  struct pattern *rec = find_pattern(pat, "Temp5");
  ASSERT_NE(rec, nullptr);
  ASSERT_EQ(rec->autohelper_flag, AUTOHELPER_ACTION);
  Vertex m = vertex("A1");
  EXPECT_FALSE(is_antisuji_move(m.i, m.j));
  EXPECT_EQ(rec->autohelper(rec, 0, m.i, m.j, WHITE, 0), 0);
  EXPECT_TRUE(is_antisuji_move(m.i, m.j));
}

// J37 proposes the 3-3 invasion and marks the 2-2 point beside it, not
// its own move, never to be played.
TEST_F(PatConstraints, InvasionActionMarksTheTwoTwoPoint)
{
  load_position(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)");
  struct pattern *rec = find_pattern(pat, "J37");
  ASSERT_NE(rec, nullptr);
  ASSERT_EQ(rec->autohelper_flag, AUTOHELPER_ACTION);
  Vertex m = vertex("C3");
  Vertex two_two = vertex("B2");
  rec->autohelper(rec, 0, m.i, m.j, WHITE, 0);
  EXPECT_TRUE(is_antisuji_move(two_two.i, two_two.j));
  EXPECT_FALSE(is_antisuji_move(m.i, m.j));
}

// EJ30 has only an action: the block joins the own stones on both sides of
// the cutting stone, cuts that stone from its fourth-line stone, and marks
// the first-line point on the cutting stone's other side never to be played.
// The position keeps each pair two dragons, so both reasons are posted.
TEST_F(PatConstraints, BlockBesideTheCuttingStoneConnectsCutsAndMarksTheFirstLine)
{
  setup_analysis(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . . . O . . . .
    . . O . X . O . .
    . . . . . . . . .)");
  make_worms();
  make_dragons(WHITE, 1);
  struct pattern *rec = find_pattern(pat, "EJ30");
  ASSERT_NE(rec, nullptr);
  ASSERT_EQ(rec->autohelper_flag, AUTOHELPER_ACTION);
  Vertex m = vertex("F2");
  Vertex first_line = vertex("D1");
  EXPECT_EQ(rec->autohelper(rec, 0, m.i, m.j, WHITE, 0), 0);
  EXPECT_TRUE(move_reason_known(m.i, m.j, CONNECTION_MOVE, -1));
  EXPECT_TRUE(move_reason_known(m.i, m.j, CUT_MOVE, -1));
  EXPECT_TRUE(is_antisuji_move(first_line.i, first_line.j));
  EXPECT_FALSE(is_antisuji_move(m.i, m.j));
}

// A seki record fails when its string has another number of liberties
// than it names, even where the seki test accepts: the corner string of
// the three-liberty records is given a fourth liberty through the wall,
// and the records of four and five liberties are shown the string with
// three and four.
TEST_F(PatConstraints, SekiRecordNeedsItsExactLibertyCount)
{
  struct Case {
    const char *pattern;
    int color;
    const char *move;
    const char *diagram;
    int liberties;
  };
  const Case cases[] = {
      {"S1", BLACK, "B3", seki_corner_outside, 4},  {"S2", WHITE, "B3", seki_corner_outside, 4}, {"S3", WHITE, "A3", seki_corner_outside, 4},
      {"S6", BLACK, "B3", seki_corner, 3}, {"S6b", WHITE, "B3", seki_corner, 3},
      {"S4", WHITE, "B3", seki_corner_outside, 4},  {"S6c", BLACK, "B3", seki_corner_outside, 4},
      {"S7", BLACK, "B3", seki_corner, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pattern);
    load_position(c.diagram);
    make_worms();
    Vertex string = vertex("A5");
    ASSERT_EQ(countlib(string.i, string.j), c.liberties);
    EXPECT_TRUE(seki_helper(string.i, string.j));
    struct pattern *rec = find_pattern(pat, c.pattern);
    ASSERT_NE(rec, nullptr);
    Vertex m = vertex(c.move);
    EXPECT_EQ(rec->autohelper(rec, 0, m.i, m.j, c.color, 0), 0);
  }
}

}  // namespace
