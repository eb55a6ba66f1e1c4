// The influence and barrier databases: their records against the counts,
// names, classes, values, anchors and transformations they are built to,
// the records given in full element by element, and every record applied
// by the influence callback in a fixture of tests/positions/influence.t.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "board_diagram.h"
#include "influence_internal.h"
#include "pattern_support.h"

namespace {

// Keeps the table's order, so comparing the result with an expected list checks the sequence of
// the records as well as their names.
std::vector<std::string> names_of(struct pattern *table)
{
  std::vector<std::string> out;
  for (struct pattern *p : records(table))
    out.push_back(p->name);
  return out;
}

// "Prefix1" ... "PrefixN" with the given replacements spliced in after
// their number (Barrier1 -> Barrier1, Barrier1b) and some numbers left out.
std::vector<std::string> numbered(const std::string &prefix, int last,
                                  const std::map<int, std::vector<std::string>> &variants,
                                  const std::set<int> &left_out = {})
{
  std::vector<std::string> out;
  for (int k = 1; k <= last; k++) {
    // Leaving a number out drops only the plain name; its variants are still added below. Invade
    // with 7 left out and variants a, b, c gives Invade6, Invade7a, Invade7b, Invade7c, Invade8.
    if (!left_out.count(k))
      out.push_back(prefix + std::to_string(k));
    auto v = variants.find(k);
    if (v != variants.end())
      for (const std::string &suffix : v->second)
        out.push_back(prefix + std::to_string(k) + suffix);
  }
  return out;
}

// The result serves for membership tests only: the order of the ids is lost and an id given twice
// counts once.
std::set<std::string> set_of(const std::string &prefix, const std::vector<std::string> &ids)
{
  std::set<std::string> out;
  for (const std::string &id : ids)
    out.insert(prefix + id);
  return out;
}

std::vector<std::string> words(const std::string &text)
{
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

// Records per value of a field, over a table.
template <typename Field>
std::map<double, int> histogram(struct pattern *table, Field field)
{
  // The key is a double so that integer fields and float fields can both be counted. A value no
  // record has gets no entry, so comparing whole maps also rules out unexpected values.
  std::map<double, int> out;
  for (struct pattern *p : records(table))
    out[field(p)]++;
  return out;
}

// Counts a record once if it has at least one bit of the mask.
int records_with_class(struct pattern *table, int bit)
{
  int n = 0;
  for (struct pattern *p : records(table))
    n += (p->class_ & bit) != 0;
  return n;
}

// Holds for both tables: a nonzero value and CLASS_VALUE go together, and the six other value
// fields stay zero.
void expect_value_fields_follow_their_bits(const struct pattern *p)
{
  EXPECT_EQ(p->value != 0, (p->class_ & CLASS_VALUE) != 0) << p->name;
  EXPECT_EQ(p->maxvalue, 0.0f) << p->name;
  EXPECT_EQ(p->minterritory, 0.0f) << p->name;
  EXPECT_EQ(p->maxterritory, 0.0f) << p->name;
  EXPECT_EQ(p->shape, 0.0f) << p->name;
  EXPECT_EQ(p->followup, 0.0f) << p->name;
  EXPECT_EQ(p->reverse_followup, 0.0f) << p->name;
}

class InfluenceDatabases : public ::testing::Test {
protected:
  void SetUp() override { reset_pattern_test(19); }
};

// 26 Enhance records and 17 - 1 + 3 = 19 Invade records make 45, so index 45 is the entry that
// ends the table, marked by a null patn.
TEST_F(InfluenceDatabases, InfluenceTableHoldsItsFortyFiveRecordsInOrder)
{
  std::vector<std::string> expected = numbered("Enhance", 26, {});
  std::vector<std::string> invade = numbered("Invade", 17, {{7, {"a", "b", "c"}}}, {7});
  expected.insert(expected.end(), invade.begin(), invade.end());
  EXPECT_EQ(names_of(influencepat), expected);
  EXPECT_EQ(influencepat_db.patterns, influencepat);
  EXPECT_EQ(influencepat[45].patn, nullptr);

  // Together the lists name all 26 Enhance records. A name missing here would read as 0 through
  // operator[] and fail against a record that has a value.
  std::map<std::string, float> value;
  for (const char *id : {"1", "2", "3", "5", "10", "11", "12", "13", "15", "24"})
    value[std::string("Enhance") + id] = 30;
  for (const char *id : {"4", "6", "7", "9", "14", "16", "17", "18", "19"})
    value[std::string("Enhance") + id] = 20;
  for (const char *id : {"8", "25", "26"})
    value[std::string("Enhance") + id] = 15;
  value["Enhance20"] = value["Enhance21"] = 50;
  value["Enhance22"] = value["Enhance23"] = 40;
  // Each row gives the class, value and trfno shared by the listed ids; the rows cover the 19
  // Invade records.
  struct Invasion {
    std::vector<std::string> ids;
    int class_;
    float value;
    int trfno;
  } invasions[] = {
    {{"1"}, 0x810000, 3, 4},
    {{"2"}, 0x810000, 3, 8},
    {{"3", "4"}, 0x811010, 0.2f, 8},
    {{"5", "6", "13", "14"}, 0x811000, 0.2f, 8},
    {{"7a", "7b", "7c"}, 0x811000, 0.2f, 4},
    {{"8", "9"}, 0x810000, 2, 8},
    {{"10"}, 0x810000, 2, 4},
    {{"11", "12"}, 0x810010, 2, 4},
    {{"15"}, 0x811000, 0.4f, 8},
    {{"16"}, 0x810010, 2, 8},
    {{"17"}, 0x810010, 0.5f, 8},
  };
  std::set<std::string> four_ways = set_of("Enhance", {"2", "3", "8", "16", "17"});
  std::set<std::string> constrained = set_of("Enhance", {"15", "20", "21", "22", "23"});

  // One pass checks what both families share first, then branches on the name: an Enhance record
  // is finished at the `continue`, anything else has to be found among the invasions.
  for (struct pattern *p : records(influencepat)) {
    std::string name = p->name;
    SCOPED_TRACE(name);
    EXPECT_EQ(p->anchored_at_X, ANCHOR_OWN);
    EXPECT_EQ(p->helper, nullptr);
    EXPECT_EQ(p->autohelper_flag, constrained.count(name) ? AUTOHELPER_CONSTRAINT : 0);
    expect_value_fields_follow_their_bits(p);
    // With a start position of 0, rfind can only match at the beginning, which makes this a prefix
    // test.
    if (name.rfind("Enhance", 0) == 0) {
      EXPECT_EQ(p->class_, 0x802000);
      EXPECT_EQ(p->value, value[name]);
      EXPECT_EQ(p->trfno, four_ways.count(name) ? 4 : 8);
      continue;
    }
    // Without this flag a record that no row lists would pass unchecked, as the comparisons run
    // only on a matching name.
    bool found = false;
    for (const Invasion &inv : invasions)
      for (const std::string &id : inv.ids)
        if (name == "Invade" + id) {
          found = true;
          EXPECT_EQ(p->class_, inv.class_);
          EXPECT_FLOAT_EQ(p->value, inv.value);
          EXPECT_EQ(p->trfno, inv.trfno);
        }
    EXPECT_TRUE(found);
  }

  // These counts tie the named class bits to the hexadecimal classes above. The six records
  // without a safety check, for example, are Invade3, 4, 11, 12, 16 and 17, whose classes contain
  // 0x10.
  EXPECT_EQ(records_with_class(influencepat, CLASS_NO_SAFETY_CHECK), 6);
  EXPECT_EQ(records_with_class(influencepat, CLASS_EXPAND_TERRITORY), 10);
  EXPECT_EQ(records_with_class(influencepat, CLASS_EXPAND_MOYO), 26);
  EXPECT_EQ(records_with_class(influencepat, CLASS_LOW_INTENSITY_SOURCE), 19);
  EXPECT_EQ(records_with_class(influencepat, CLASS_VALUE), 45);
}

TEST_F(InfluenceDatabases, InfluenceRecordsGivenInFull)
{
  struct pattern *enhance1 = find_pattern(influencepat, "Enhance1");
  ASSERT_NE(enhance1, nullptr);
  EXPECT_EQ(element_text(enhance1), "O(0,0) O(1,0) o(2,0) o(-1,0) .(0,1) .(-1,2) .(-1,1) .(0,2) "
                                    ".(1,1) .(1,2) .(1,3) .(0,3) .(2,1)");
  // The move point is also listed among the elements, as the empty point .(0,2).
  EXPECT_EQ(move_text(enhance1), "(0,2)");
  EXPECT_EQ(enhance1->edge_constraints, 0);

  struct pattern *invade1 = find_pattern(influencepat, "Invade1");
  ASSERT_NE(invade1, nullptr);
  EXPECT_EQ(invade1->edge_constraints, EDGE_TOP | EDGE_LEFT);
  EXPECT_EQ(move_text(invade1), "(-1,-1)");
  // An assertion that stops the test, because the code below indexes the elements. 25 is the full
  // 5x5 square of offsets -3 to 1 both ways: one own stone and 24 empty points.
  ASSERT_EQ(invade1->patlen, 25);
  EXPECT_EQ(invade1->patn[0].att, ATT_OWN);
  std::set<std::pair<int, int>> empty_points;
  for (int k = 1; k < invade1->patlen; k++) {
    EXPECT_EQ(invade1->patn[k].att, ATT_EMPTY);
    empty_points.insert({invade1->patn[k].x, invade1->patn[k].y});
  }
  // The 24 elements after the stone must cover these 24 offsets, so each occurs exactly once and
  // none lies outside the square.
  for (int x = -3; x <= 1; x++)
    for (int y = -3; y <= 1; y++) {
      if (x != 0 || y != 0) {
        EXPECT_TRUE(empty_points.count({x, y})) << x << "," << y;
      }
    }
}

// Barriers: 54 numbers less the plain 41, plus seven lettered variants, make 60. Intrusions: 37
// plus three variants make 40. Index 100 is therefore the entry that ends the table.
TEST_F(InfluenceDatabases, BarrierTableHoldsItsHundredRecordsInOrder)
{
  std::vector<std::string> expected = numbered(
      "Barrier", 54,
      {{1, {"b"}}, {16, {"b"}}, {22, {"a", "b"}}, {34, {"b"}}, {41, {"a", "b"}}}, {41});
  std::vector<std::string> intrusions =
      numbered("Intrusion", 37, {{1, {"b", "c"}}, {21, {"b"}}});
  EXPECT_EQ(expected.size(), 60u);
  EXPECT_EQ(intrusions.size(), 40u);
  expected.insert(expected.end(), intrusions.begin(), intrusions.end());
  EXPECT_EQ(names_of(barrierspat), expected);
  EXPECT_EQ(barrierspat_db.patterns, barrierspat);
  EXPECT_EQ(barrierspat[100].patn, nullptr);

  // Barriers by the colour they block (X: BLOCKS_OPPONENT_INFLUENCE, O:
  // BLOCKS_OWN_INFLUENCE) and their anchor.
  std::set<std::string> blocking_x_own_anchor = set_of(
      "Barrier", words("1 1b 4 8 12 19 20 23 24 27 29 30 31 32 35 38 39 41a 41b 42 47 49 50 51 "
                       "52 53"));
  std::set<std::string> blocking_x_x_anchor = set_of("Barrier", words("10 33 34 34b 43 44 46"));
  std::set<std::string> blocking_o_x_anchor = set_of(
      "Barrier", words("2 3 5 6 7 9 13 14 15 16 16b 17 18 21 22 22a 22b 25 26 28 36 40 45 48 54"));
  std::set<std::string> blocking_o_own_anchor = set_of("Barrier", words("11 37"));
  std::set<std::string> no_safety_check = set_of("Barrier", words("52 53"));
  std::set<std::string> intrusion_x_anchor = set_of(
      "Intrusion",
      words("1 1b 1c 2 3 4 5 8 9 10 18 19 21b 30 31 32 34 35 36 37"));
  // Follows no numeric order; only membership matters. The intrusions that carry a constraint are
  // added to the same set in the loop below.
  std::set<std::string> constrained = set_of(
      "Barrier", words("3 19 6 14 16 16b 17 18 20 22 22b 23 26 29 41a 41b 42 44 11 33 52 54 34b "
                       "38"));
  for (const std::string &id : words("10 14 23 28 4 5 8 9 11 12 15 30 34 35 20 7 13 1c 36 37"))
    constrained.insert("Intrusion" + id);
  // 24 barriers and 20 intrusions. A set silently drops a repeated id, so the size shows that none
  // was listed twice.
  EXPECT_EQ(constrained.size(), 44u);

  for (struct pattern *p : records(barrierspat)) {
    std::string name = p->name;
    SCOPED_TRACE(name);
    EXPECT_EQ(move_text(p), "(-1,-1)");
    EXPECT_EQ(p->helper, nullptr);
    EXPECT_EQ(p->autohelper_flag, constrained.count(name) ? AUTOHELPER_CONSTRAINT : 0);
    expect_value_fields_follow_their_bits(p);
    if (name.rfind("Intrusion", 0) == 0) {
      EXPECT_EQ(p->class_, 0x800200);
      // Intrusions all have a value and barriers have none, which is why CLASS_VALUE is counted 40
      // times at the end.
      EXPECT_EQ(p->value, name == "Intrusion22" || name == "Intrusion23" ? 10.0f : 30.0f);
      EXPECT_EQ(p->trfno, name == "Intrusion11" || name == "Intrusion12" ? 4 : 8);
      EXPECT_EQ(p->anchored_at_X,
                intrusion_x_anchor.count(name) ? ANCHOR_OPPONENT : ANCHOR_OWN);
      continue;
    }
    EXPECT_EQ(p->value, 0.0f);
    // 0x40 blocks X and 0x400 blocks O; the two barriers without a safety check add 0x10 to the
    // first. A name in none of the sets would fall through to 0x400, so the membership test after
    // this is needed as well.
    int expected_class = no_safety_check.count(name) ? 0x50
                         : (blocking_x_own_anchor.count(name) || blocking_x_x_anchor.count(name))
                             ? 0x40
                             : 0x400;
    EXPECT_EQ(p->class_, expected_class);
    // Each count is 0 or 1, so a sum of 1 means the barrier is in exactly one of the four sets.
    EXPECT_TRUE(blocking_x_own_anchor.count(name) + blocking_x_x_anchor.count(name) +
                    blocking_o_x_anchor.count(name) + blocking_o_own_anchor.count(name) ==
                1);
    bool x_anchor = blocking_x_x_anchor.count(name) || blocking_o_x_anchor.count(name);
    EXPECT_EQ(p->anchored_at_X, x_anchor ? ANCHOR_OPPONENT : ANCHOR_OWN);
  }

  // The extra parentheses around the expected map keep the macro from splitting it at its commas.
  // The counts add up to the table's 100 records: 7 + 21 + 3 + 69.
  EXPECT_EQ(histogram(barrierspat, [](struct pattern *p) { return p->trfno; }),
            (std::map<double, int>{{2, 7}, {4, 21}, {5, 3}, {8, 69}}));
  // The 52 are 7 and 25 barriers plus 20 intrusions from the sets above.
  EXPECT_EQ(histogram(barrierspat, [](struct pattern *p) { return p->anchored_at_X; }),
            (std::map<double, int>{{ANCHOR_OWN, 48}, {ANCHOR_OPPONENT, 52}}));
  EXPECT_EQ(records_with_class(barrierspat, CLASS_NO_SAFETY_CHECK), 2);
  EXPECT_EQ(records_with_class(barrierspat, CLASS_BLOCKS_OPPONENT_INFLUENCE), 33);
  EXPECT_EQ(records_with_class(barrierspat, CLASS_CUT), 40);
  EXPECT_EQ(records_with_class(barrierspat, CLASS_BLOCKS_OWN_INFLUENCE), 27);
  EXPECT_EQ(records_with_class(barrierspat, CLASS_VALUE), 40);
}

// Barrier records list their barrier marks first and have no other marks;
// intrusion records likewise with their intrusion marks.  Six records have
// an ordinary element where a move would be.
TEST_F(InfluenceDatabases, BarrierRecordsListTheirMarksFirst)
{
  int element_at_move = 0;
  for (struct pattern *p : records(barrierspat)) {
    SCOPED_TRACE(p->name);
    // CLASS_CUT tells the two kinds of record apart, and with it which mark must lead and which
    // must not occur at all.
    int mark = (p->class_ & CLASS_CUT) ? ATT_INTRUSION : ATT_BARRIER;
    int other = mark == ATT_BARRIER ? ATT_INTRUSION : ATT_BARRIER;
    // After this loop k is the number of leading marks; from element k on, another such mark is an
    // error. The order matters to code that walks the marks and stops at the first other element.
    int k = 0;
    while (k < p->patlen && p->patn[k].att == mark)
      k++;
    EXPECT_GT(k, 0) << "no leading marks";
    for (int e = 0; e < p->patlen; e++) {
      EXPECT_NE(p->patn[e].att, other);
      if (e >= k) {
        EXPECT_NE(p->patn[e].att, mark) << "a mark after the other elements";
      }
      // Every record in this table has its move offset at (-1,-1). Intrusion1 is one of the six
      // with an element there, its x(-1,-1).
      if (p->patn[e].x == -1 && p->patn[e].y == -1)
        element_at_move++;
    }
  }
  EXPECT_EQ(element_at_move, 6);
}

// In the element text a comma is a barrier mark and an exclamation mark an intrusion mark. Offsets
// are relative to the anchor, so (0,0) is an O under ANCHOR_OWN and an X under ANCHOR_OPPONENT.
TEST_F(InfluenceDatabases, BarrierRecordsGivenInFull)
{
  struct Row {
    const char *name;
    int class_;
    int trfno;
    int anchor;
    int edges;
    const char *elements;
  } rows[] = {
    {"Barrier1", 0x40, 2, ANCHOR_OWN, 0, ",(0,1) O(0,2) O(0,0)"},
    {"Barrier2", 0x400, 2, ANCHOR_OPPONENT, 0,
     ",(0,1) X(0,0) X(0,2) x(-1,0) x(-1,2) x(1,0) x(1,1) x(1,2) x(-1,1)"},
    {"Barrier3", 0x400, 4, ANCHOR_OPPONENT, 0, ",(-1,1) ,(0,1) X(0,0) X(0,2) .(-1,2) .(-1,0)"},
    {"Barrier52", 0x50, 8, ANCHOR_OWN, EDGE_BOTTOM,
     ",(1,-1) ,(2,-1) X(1,0) O(0,0) o(1,-2) o(0,-2) .(0,-1) .(1,2) .(2,-2) .(0,1) .(1,1) .(2,0) "
     ".(2,1) .(2,2)"},
    {"Intrusion1", 0x800200, 8, ANCHOR_OPPONENT, EDGE_BOTTOM,
     "!(1,-2) !(1,-3) X(0,0) O(1,0) x(-1,0) x(-1,-3) x(-1,-1) x(-1,-2) .(0,-3) .(0,-2) .(1,-1) "
     ".(0,-1)"},
    {"Intrusion1c", 0x800200, 8, ANCHOR_OPPONENT, EDGE_BOTTOM,
     "!(1,1) X(0,0) X(0,3) O(1,3) x(-1,1) x(-1,0) x(-1,3) x(-1,2) .(1,0) .(0,1) .(1,2) .(0,2)"},
    {"Intrusion22", 0x800200, 8, ANCHOR_OWN, 0,
     "!(2,1) X(0,2) O(0,0) .(1,0) .(1,2) .(2,0) .(0,1) .(1,1) .(2,2)"},
  };
  for (const Row &row : rows) {
    const struct pattern *p = find_pattern(barrierspat, row.name);
    ASSERT_NE(p, nullptr) << row.name;
    SCOPED_TRACE(row.name);
    EXPECT_EQ(p->class_, row.class_);
    EXPECT_EQ(p->trfno, row.trfno);
    EXPECT_EQ(p->anchored_at_X, row.anchor);
    EXPECT_EQ(p->edge_constraints, row.edges);
    EXPECT_EQ(element_text(p), row.elements);
  }
  // Barrier52's constraint plays at the image of the move offset, which its
  // extent keeps on the board.
  const struct pattern *b52 = find_pattern(barrierspat, "Barrier52");
  // The smallest x among Barrier52's elements is 0, so a mini of -1 or less comes from the move
  // offset (-1,-1), not from the elements. In y the elements already reach -2.
  EXPECT_TRUE(b52->mini <= -1 && b52->minj <= -1);
}

// ---------------------------------------------------------------------------
// Every record applied in a fixture
// ---------------------------------------------------------------------------

int color_named(const std::string &word)
{
  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value. An
  // unknown word is reported as a failure and then treated as black.
  EXPECT_TRUE(word == "white" || word == "black") << word;
  return word == "white" ? WHITE : BLACK;
}

// The anchors, sorted, of every pattern the influence callback applies
// when the influence is computed with color to move.
std::map<std::string, std::set<std::string>> applied_patterns(int color)
{
  // Static, so this record with its many board-sized arrays stays off the stack. Each call
  // computes it anew, and only the trace is used afterwards.
  static struct influence_data q;
  // The influence reads the worm data, so the worms must be made for the current position first.
  make_worms();
  // The callback reports its matches only in the debug trace, so the trace is the result here. The
  // flag is cleared again inside the capture to keep later computations quiet.
  std::string trace = capture_stderr([&] {
    debug = DEBUG_INFLUENCE;
    compute_influence(&q, color, -1, -1, 0, nullptr);
    debug = 0;
  });
  // Lines "influence pattern 'NAME'+LL matched at VERTEX".
  std::map<std::string, std::set<std::string>> out;
  std::istringstream lines(trace);
  const std::string head = "influence pattern '";
  for (std::string line; std::getline(lines, line);) {
    // Other debug output is mixed into the trace; a line counts only if it has both the leading
    // text and the anchor part.
    size_t at = line.find(" matched at ");
    if (line.rfind(head, 0) != 0 || at == std::string::npos)
      continue;
    // The name ends at the next quote, before the transformation number. "influence pattern
    // 'Barrier3'+2 matched at C3" gives Barrier3 and, 12 characters past the start of " matched at
    // ", C3.
    std::string name = line.substr(head.size(), line.find('\'', head.size()) - head.size());
    // A set, so a pattern that matches at one anchor under several transformations lists that
    // anchor once.
    out[name].insert(line.substr(at + 12));
  }
  return out;
}

// The anchors come out in text order, not board order: B10 stands before B9. The expected answers
// in the position file have to be written the same way.
std::string anchors_text(const std::set<std::string> &anchors)
{
  if (anchors.empty())
    return "none";
  std::string out;
  for (const std::string &a : anchors)
    out += (out.empty() ? "" : " ") + a;
  return out;
}

// Works in both directions: each query's anchors are compared with those the callback reports, and
// at the end each record of both tables must have had a query that expects it to be applied.
TEST_F(InfluenceDatabases, EveryRecordIsAppliedInItsFixture)
{
  std::vector<PositionCase> cases = load_position_file("influence.t");
  // An empty list would skip every query, so it stops the test here.
  ASSERT_FALSE(cases.empty());
  std::set<std::string> shown;
  for (const PositionCase &c : cases) {
    setup_position(c.diagram);
    // Declared inside the loop because the matches belong to one position. Within it the influence
    // is computed at most once per color, however many queries ask about that color.
    std::map<int, std::map<std::string, std::set<std::string>>> applied;
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      ASSERT_EQ(q.routine, "fires");
      ASSERT_EQ(q.args.size(), 2u);
      int color = color_named(q.args[0]);
      const std::string &name = q.args[1];
      // A misspelt name would otherwise match nothing and agree with an expected "none".
      ASSERT_TRUE(find_pattern(influencepat, name) || find_pattern(barrierspat, name)) << name;
      if (!applied.count(color))
        applied[color] = applied_patterns(color);
      // For a pattern that was not applied, operator[] creates an empty set, which prints as
      // "none".
      EXPECT_EQ(anchors_text(applied[color][name]), q.expected_text());
      // A query expecting "none" shows where a record stays out; it does not count as a fixture
      // for that record.
      if (q.expected_text() != "none")
        shown.insert(name);
    }
  }
  // Goes through all 45 + 100 records, so a record added to either table needs a query in
  // influence.t too.
  for (struct pattern *table : {influencepat, barrierspat})
    for (const std::string &name : names_of(table))
      EXPECT_TRUE(shown.count(name)) << name << " has no fixture where it is applied";
}

}  // namespace
