// The shape callback of the move generator: which matches it accepts (the
// dragons of the match, the move's safety, constraint, helper and action)
// and what the class bits and values of an accepted match post.  The
// records are made by hand, so that each case shows one bit at work.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis_support.h"
#include "move_reasons.h"
#include "movegen.h"
#include "patterns.h"

namespace {

// Calls of the hand-made functions of the records below.
int constraint_calls = 0;
int action_calls = 0;

int accepting_function(struct pattern *, int, int, int, int, int action)
{
  (action ? action_calls : constraint_calls)++;
  return 1;
}

int rejecting_function(struct pattern *, int, int, int, int, int action)
{
  (action ? action_calls : constraint_calls)++;
  return 0;
}

int accepting_helper(struct pattern *, int, int, int, int) { return 1; }
int rejecting_helper(struct pattern *, int, int, int, int) { return 0; }

// A record anchored at its first element, with transformation 0 only.
struct HandRecord {
  std::vector<patval> elements;
  struct pattern record = {};

  HandRecord(std::vector<patval> elems, int movei, int movej, int class_)
      : elements(std::move(elems))
  {
    record.patn = elements.data();
    record.patlen = static_cast<int>(elements.size());
    record.trfno = 1;
    record.name = "Hand1";
    record.movei = movei;
    record.movej = movej;
    record.class_ = class_;
  }
};

class Shapes : public ::testing::Test {
protected:
  // Sets the position up and analyses it for Black, the colour matched.
  void set_up(const std::string &diagram)
  {
    setup_analysis(diagram);
    examine_position(BLACK, EXAMINE_DRAGONS);
    clear_move_reasons();
    constraint_calls = 0;
    action_calls = 0;
  }

  // Makes each named string a dragon of its own (its stones take it as
  // their origin), whatever the dragon analysis joined it with: the cases
  // below show the callback's rules for separate dragons.
  static void own_dragons(std::initializer_list<const char *> points)
  {
    for (const char *point : points) {
      Vertex v = vertex(point);
      for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
          if (p[i][j] != EMPTY && worm[i][j].origini == worm[v.i][v.j].origini
              && worm[i][j].originj == worm[v.i][v.j].originj) {
            dragon[i][j].origini = v.i;
            dragon[i][j].originj = v.j;
          }
    }
  }

  // The record matched for Black with its anchor at the named point.
  void match(HandRecord &r, const char *anchor)
  {
    Vertex a = vertex(anchor);
    shapes_callback(a.i, a.j, BLACK, &r.record, 0, nullptr);
  }

  static int count(const std::string &reasons, const std::string &kind)
  {
    int n = 0;
    for (size_t at = reasons.find(kind); at != std::string::npos; at = reasons.find(kind, at + 1))
      n++;
    return n;
  }

  static const move_data &at(const char *point)
  {
    Vertex v = vertex(point);
    return move[v.i][v.j];
  }

  void TearDown() override { allpats = 0; }
};

// A few black stones on a small board.
const char *const TWO_STONES =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . X X . X .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n";

// An empty 19x19 board with black and white stones at the named points.
std::string board_19(std::initializer_list<const char *> black,
                     std::initializer_list<const char *> white)
{
  reset_engine_state(19);
  std::string d = empty_diagram(19);
  for (const char *b : black) {
    Vertex v = vertex(b);
    d[v.i * 20 + v.j] = 'X';
  }
  for (const char *w : white) {
    Vertex v = vertex(w);
    d[v.i * 20 + v.j] = 'O';
  }
  return d;
}

}  // namespace

// Black C4 and D4 are one string, so one dragon; Q16 is made another.
TEST_F(Shapes, ConnectionNeedsTwoOwnDragons)
{
  struct Case {
    const char *what;
    std::vector<patval> elements;
    int movei, movej;
    const char *move;
    bool connects;
  };
  const Case cases[] = {
      {"one string", {{0, 0, ATT_OWN}, {0, 1, ATT_OWN}}, 1, 0, "C3", false},
      {"two dragons", {{0, 0, ATT_OWN}, {0, 1, ATT_OWN}, {-12, 13, ATT_OWN}}, -6, 7, "K10",
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_up(board_19({"C4", "D4", "Q16"}, {}));
    own_dragons({"C4", "Q16"});
    HandRecord r(c.elements, c.movei, c.movej, CLASS_CONNECTION);
    match(r, "C4");
    Vertex m = vertex(c.move);
    EXPECT_EQ(move_reason_known(m.i, m.j, CONNECTION_MOVE, -1), c.connects);
  }
}

// White D16, Q16 and K4 are made three dragons: a cut between them posts every
// pair; a lone stone posts no cut, but the rest of its class.
TEST_F(Shapes, CutNeedsTwoOpponentDragonsAndPostsEveryPair)
{
  set_up(board_19({}, {"D16", "Q16", "K4"}));
  own_dragons({"D16", "Q16", "K4"});
  HandRecord r({{0, 0, ATT_OPPONENT}, {0, 12, ATT_OPPONENT}, {12, 6, ATT_OPPONENT}}, 6, 6,
               CLASS_CUT);
  match(r, "D16");
  EXPECT_EQ(count(reasons_at("K10"), "CUT"), 3);

  HandRecord lone({{0, 0, ATT_OPPONENT}}, 1, 1, CLASS_CUT | CLASS_SHAPE);
  lone.record.shape = 2;
  match(lone, "K4");
  EXPECT_EQ(reasons_at("L3"), "");
  EXPECT_EQ(at("L3").numpos_shape, 1);
}

// Only the first five dragons of a match are taken: of six black stones
// made six dragons, Q4 (the sixth in element order) gets nothing.
TEST_F(Shapes, AtMostFiveDragonsOfEachColour)
{
  set_up(board_19({"D16", "K16", "Q16", "D4", "K4", "Q4"}, {}));
  own_dragons({"D16", "K16", "Q16", "D4", "K4", "Q4"});
  HandRecord r({{0, 0, ATT_OWN}, {0, 6, ATT_OWN}, {0, 12, ATT_OWN}, {12, 0, ATT_OWN},
                {12, 6, ATT_OWN}, {12, 12, ATT_OWN}},
               6, 6, CLASS_CONNECTION | CLASS_STRATEGICAL_DEFENSE);
  match(r, "D16");
  std::string reasons = reasons_at("K10");
  EXPECT_EQ(count(reasons, "CONNECTION"), 10) << reasons;
  EXPECT_EQ(count(reasons, "STRATEGICAL_DEFENSE"), 5) << reasons;
  EXPECT_EQ(reasons.find("Q4"), std::string::npos) << reasons;
  EXPECT_NE(reasons.find("K4"), std::string::npos) << reasons;
}

// D4 is in atari (its liberty D3); C3 does not save it, D3 does.
TEST_F(Shapes, OwnNotDeadRejectsAMoveThatLeavesAnOwnStringToDie)
{
  const char *diagram =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O . . .\n"
      ". . O X O . .\n"
      ". . . . . . .\n"
      ". . X . X . .\n"
      ". . . . . . .\n";
  struct Case {
    const char *move;
    int movei, movej;
    bool accepted;
  };
  const Case cases[] = {{"C3", 1, -1, false}, {"D3", 1, 0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.move);
    set_up(diagram);
    HandRecord r({{0, 0, ATT_OWN}}, c.movei, c.movej, CLASS_OWN_NOT_DEAD | CLASS_EXPAND_TERRITORY);
    match(r, "D4");
    EXPECT_EQ(reasons_at(c.move) == "EXPAND_TERRITORY", c.accepted) << reasons_at(c.move);
  }
}

// D4 takes the ko: the stone could be taken back, so only a record
// without the safety check accepts it (the joseki records have none).
TEST_F(Shapes, KoCaptureNeedsNoSafetyCheck)
{
  const char *diagram =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X O . . .\n"
      ". X O . O . .\n"
      ". . X O . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n";
  for (bool checked : {true, false}) {
    SCOPED_TRACE(checked ? "safety checked" : "no safety check");
    set_up(diagram);
    int class_ = CLASS_JOSEKI_MINOR | (checked ? 0 : CLASS_NO_SAFETY_CHECK);
    HandRecord r({{0, 0, ATT_OWN}}, 0, 2, class_);
    match(r, "B4");
    EXPECT_EQ(at("D4").min_value > 0, !checked);
  }
}

// E5 is surrounded on three sides by Black: a white stone there would be
// in atari, so the opponent's safety fails.
TEST_F(Shapes, SafeForOpponentAsksTheOpponentsSafetyToo)
{
  const char *diagram =
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . X . . . .\n"
      ". . . X . X . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n";
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "asked" : "not asked");
    set_up(diagram);
    HandRecord r({{0, 0, ATT_OWN}}, 1, 0, CLASS_BLOCK_TERRITORY | (asked ? CLASS_SAFE_FOR_OPPONENT : 0));
    match(r, "E6");
    EXPECT_EQ(reasons_at("E5") == "BLOCK_TERRITORY", !asked);
  }
}

// Constraint, helper and action in their order: a rejecting constraint
// keeps the helper from deciding, a rejecting helper the action from
// running; only an accepted match posts its reasons.
TEST_F(Shapes, ConstraintHelperAndActionDecideInTurn)
{
  struct Case {
    const char *what;
    autohelper_fn_ptr function;
    int flags;
    pattern_helper_fn_ptr helper;
    int constraints, actions;
    bool accepted;
  };
  const Case cases[] = {
      {"constraint rejects", rejecting_function, AUTOHELPER_CONSTRAINT | AUTOHELPER_ACTION,
       accepting_helper, 1, 0, false},
      {"helper rejects", accepting_function, AUTOHELPER_CONSTRAINT | AUTOHELPER_ACTION,
       rejecting_helper, 1, 0, false},
      {"both accept", accepting_function, AUTOHELPER_CONSTRAINT | AUTOHELPER_ACTION,
       accepting_helper, 1, 1, true},
      {"action only", accepting_function, AUTOHELPER_ACTION, nullptr, 0, 1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_up(TWO_STONES);
    HandRecord r({{0, 0, ATT_OWN}}, 1, 0, CLASS_EXPAND_MOYO);
    r.record.autohelper = c.function;
    r.record.autohelper_flag = c.flags;
    r.record.helper = c.helper;
    match(r, "C4");
    EXPECT_EQ(constraint_calls, c.constraints);
    EXPECT_EQ(action_calls, c.actions);
    EXPECT_EQ(reasons_at("C3") == "EXPAND_MOYO", c.accepted);
  }
}

// A record whose class posts nothing and that has neither helper nor
// action is dropped before its constraint, unless all patterns are asked
// for; a record with an action alone is kept by shape and class.
TEST_F(Shapes, RecordsThatPostNothingAreDroppedUnlessAllPatternsAreAsked)
{
  for (int all : {0, 1}) {
    SCOPED_TRACE(all ? "all patterns" : "ordinary");
    set_up(TWO_STONES);
    allpats = all;
    HandRecord constrained({{0, 0, ATT_OWN}}, 1, 0, CLASS_OWN_NOT_DEAD);
    constrained.record.autohelper = accepting_function;
    constrained.record.autohelper_flag = AUTOHELPER_CONSTRAINT;
    match(constrained, "C4");
    EXPECT_EQ(constraint_calls, all);

    HandRecord acting({{0, 0, ATT_OWN}}, 1, 0, 0);
    acting.record.autohelper = accepting_function;
    acting.record.autohelper_flag = AUTOHELPER_ACTION;
    match(acting, "C4");
    EXPECT_EQ(action_calls, 1);
  }
}

TEST_F(Shapes, ValueFieldsGoWhereTheirClassBitsSay)
{
  set_up(TWO_STONES);
  HandRecord r({{0, 0, ATT_OWN}}, 1, 0,
               CLASS_VALUE | CLASS_MAX_VALUE | CLASS_MIN_TERRITORY | CLASS_MAX_TERRITORY
                   | CLASS_SHAPE | CLASS_FOLLOWUP | CLASS_REVERSE_FOLLOWUP
                   | CLASS_WORTHWHILE_THREAT);
  r.record.value = 7;
  r.record.maxvalue = 30;
  r.record.minterritory = 3;
  r.record.maxterritory = 12;
  r.record.shape = -4;
  r.record.followup = 5;
  r.record.reverse_followup = 6;
  match(r, "C4");
  const move_data &c3 = at("C3");
  EXPECT_FLOAT_EQ(c3.min_value, 7);
  EXPECT_FLOAT_EQ(c3.max_value, 30);
  EXPECT_FLOAT_EQ(c3.min_territory, 3);
  EXPECT_FLOAT_EQ(c3.max_territory, 12);
  EXPECT_EQ(c3.numneg_shape, 1);
  EXPECT_FLOAT_EQ(c3.maxneg_shape, 4);
  EXPECT_FLOAT_EQ(c3.followup_value, 5);
  EXPECT_FLOAT_EQ(c3.reverse_followup_value, 6);
  EXPECT_EQ(c3.worthwhile_threat, 1);
}

// The joseki values scale with the board; a less urgent or minor move
// takes its shape value into its value instead of posting it.
TEST_F(Shapes, JosekiValuesScaleWithTheBoard)
{
  struct Case {
    const char *what;
    int size;
    int class_;
    float shape;
    float min_value, max_value;
    int shapes_posted;
  };
  const float none = 4410;
  const Case cases[] = {
      {"less urgent with shape 10 on 19x19", 19, CLASS_JOSEKI_LESS_URGENT | CLASS_SHAPE, 10, 22,
       22, 0},
      {"less urgent on 13x13", 13, CLASS_JOSEKI_LESS_URGENT, 0, 20.0f * 13 / 19, none, 0},
      {"minor on 13x13", 13, CLASS_JOSEKI_MINOR, 0, 15.0f * 13 / 19, none, 0},
      {"minor with shape 10 on 19x19", 19, CLASS_JOSEKI_MINOR | CLASS_SHAPE, 10, 16.5f, 16.5f, 0},
      {"standard on 19x19", 19, CLASS_JOSEKI_STANDARD | CLASS_SHAPE, 10, 27, none, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_up(empty_diagram(c.size));
    HandRecord r({{0, 0, ATT_EMPTY}}, 0, 0, c.class_ | CLASS_NO_SAFETY_CHECK);
    r.record.shape = c.shape;
    match(r, "D4");
    EXPECT_FLOAT_EQ(at("D4").min_value, c.min_value);
    EXPECT_FLOAT_EQ(at("D4").max_value, c.max_value);
    EXPECT_EQ(at("D4").numpos_shape, c.shapes_posted);
  }
}

TEST_F(Shapes, UrgentJosekiMoveMakesTheGenerationUrgent)
{
  set_up(empty_diagram(19));
  ASSERT_EQ(urgent, 0);
  HandRecord r({{0, 0, ATT_EMPTY}}, 0, 0, CLASS_JOSEKI_URGENT | CLASS_NO_SAFETY_CHECK);
  match(r, "D4");
  EXPECT_EQ(urgent, 1);
  EXPECT_FLOAT_EQ(at("D4").min_value, 40);
  EXPECT_FLOAT_EQ(at("D4").maxpos_shape, 15);

  HandRecord trick({{0, 0, ATT_EMPTY}}, 0, 0, CLASS_JOSEKI_TRICK | CLASS_NO_SAFETY_CHECK);
  match(trick, "Q16");
  EXPECT_EQ(reasons_at("Q16"), "ANTISUJI");
}

// The scans: the general patterns at every stone, and no endgame move
// while the endgame table is empty.
TEST_F(Shapes, ScansMatchTheGeneralPatternsAtTheStones)
{
  set_up(TWO_STONES);
  shapes(BLACK);
  int proposed = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (move[i][j].reason[0] >= 0 || move[i][j].numpos_shape + move[i][j].numneg_shape > 0)
        proposed++;
  EXPECT_GT(proposed, 0);

  set_up(empty_diagram(7));
  shapes(BLACK);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      EXPECT_LT(move[i][j].reason[0], 0);
}
