// The compiled tactical databases attpat and defpat: their counts of
// records, transformations, edges and constraints recomputed from the
// compiled tables, and chosen records element by element.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "pattern_support.h"

namespace {

// The text goes into failure messages and also into the larger_extents list, which is compared
// with literal strings, so a change of format here breaks those expectations.
std::string extent_text(const struct pattern *p)
{
  std::ostringstream s;
  s << "(" << p->mini << "," << p->minj << ")-(" << p->maxi << "," << p->maxj << ")";
  return s.str();
}

// The extent is exactly the bounding box of the elements.
bool extent_is_element_box(const struct pattern *p)
{
  // The start values lie outside the range expected of element offsets, so the first element
  // replaces all four. With no elements they would stay at 99 and -99, and the comparison would
  // fail.
  int mini = 99, minj = 99, maxi = -99, maxj = -99;
  for (int k = 0; k < p->patlen; k++) {
    mini = std::min(mini, p->patn[k].x);
    maxi = std::max(maxi, p->patn[k].x);
    minj = std::min(minj, p->patn[k].y);
    maxj = std::max(maxj, p->patn[k].y);
  }
  return mini == p->mini && minj == p->minj && maxi == p->maxi && maxj == p->maxj;
}

bool all_values_zero(const struct pattern *p)
{
  return p->value == 0 && p->maxvalue == 0 && p->minterritory == 0 && p->maxterritory == 0 &&
         p->shape == 0 && p->followup == 0 && p->reverse_followup == 0;
}

// The shape as a set under transformation ll, translated so that its
// extent's corner is the origin.
std::set<std::tuple<int, int, int>> normal_shape(const struct pattern *p, int ll)
{
  int ai, aj, bi, bj;
  transform(p->mini, p->minj, &ai, &aj, ll);
  transform(p->maxi, p->maxj, &bi, &bj, ll);
  // A transformation can swap or flip the corners, so the transformed minimum need not be the
  // smaller one; taking the minimum of both corners finds the new origin. Because the origin comes
  // from the recorded extent and not from the elements, equal elements under differently placed
  // extents can give different sets.
  int top = std::min(ai, bi), left = std::min(aj, bj);
  std::set<std::tuple<int, int, int>> s;
  for (int k = 0; k < p->patlen; k++) {
    int x, y;
    transform(p->patn[k].x, p->patn[k].y, &x, &y, ll);
    s.insert({x - top, y - left, p->patn[k].att});
  }
  int mx, my;
  transform(p->movei, p->movej, &mx, &my, ll);
  // The move's square is normally an element as well, so the move is added under its own tag, 100.
  // Two records with the same stones but different moves therefore stay different. In Attack6,
  // with the offsets left unturned, the extent's corner is (0,-1) and the move (2,0) is stored as
  // (2,1,100).
  s.insert({mx - top, my - left, 100});
  return s;
}

// Each unordered pair is tried with the second record in all eight orientations, which for 14
// records makes 91 pairs and 728 comparisons. The edge mask is not transformed along with the
// shape, so records with edges are compared only at transformation 0, and records with different
// masks count as distinct.
void expect_distinct_shapes(struct pattern *table)
{
  std::vector<struct pattern *> recs = records(table);
  for (size_t a = 0; a < recs.size(); a++)
    for (size_t b = a + 1; b < recs.size(); b++)
      for (int ll = 0; ll < 8; ll++)
        EXPECT_FALSE(normal_shape(recs[a], 0) == normal_shape(recs[b], ll) &&
                     recs[a]->edge_constraints == recs[b]->edge_constraints &&
                     (recs[a]->edge_constraints == 0 || ll == 0))
            << recs[a]->name << " and " << recs[b]->name << " are one shape";
}

class TacticalDatabases : public ::testing::Test {
protected:
  void SetUp() override { reset_pattern_test(19); }
};

TEST_F(TacticalDatabases, AttackDatabaseCompilesToItsFourteenRecords)
{
  std::vector<struct pattern *> recs = records(attpat);
  // This must be a fatal assertion: the loop below uses one index for both recs and the 14 entries
  // of rows, so a longer table would read past the end of rows.
  ASSERT_EQ(recs.size(), 14u);
  EXPECT_EQ(attpat_db.patterns, attpat);
  EXPECT_EQ(attpat[14].patn, nullptr);

  // The rows stand in table order, and since there is no Attack12, index and name part ways there:
  // index 11 is Attack13 and index 13 is Attack15. The edges field is a bit mask, 1 top, 2 bottom,
  // 4 right and 8 left, so the 10 of Attack3 means bottom and left.
  struct Row {
    const char *name;
    int edges;
    const char *move;
    const char *elements;
  } rows[] = {
    {"Attack1", 0, "(2,2)", "X(1,1) X(0,0) O(1,0) O(0,2) O(0,1) O(2,0) .(1,3) .(1,2) .(2,1) .(2,2) .(3,1)"},
    {"Attack2", 2, "(1,1)", "X(0,1) X(0,0) X(1,-1) O(0,-1) O(1,0) O(0,-2) .(1,1) .(2,-2) .(2,-1) .(2,0) .(2,1) .(1,-2)"},
    {"Attack3", 10, "(2,0)", "X(2,2) X(1,1) X(0,0) .(2,1) .(2,0) .(1,0)"},
    {"Attack4", 0, "(0,-2)", "X(0,0) X(1,-1) O(0,-1) O(1,0) .(1,-2) .(0,-2)"},
    {"Attack5", 8, "(2,-1)", "X(0,0) X(1,-1) X(3,0) O(1,0) .(2,0) .(3,-1) .(2,-1) .(0,-1)"},
    {"Attack6", 0, "(2,0)", "X(2,-1) X(0,0) O(3,-1) O(1,0) .(3,0) .(2,0)"},
    {"Attack7", 2, "(2,0)", "X(0,1) X(1,-1) X(1,1) X(0,0) .(2,-1) .(2,0) .(2,1) .(1,0)"},
    {"Attack8", 2, "(1,1)", "X(0,1) X(1,-1) X(0,0) X(2,0) .(1,2) .(1,0) .(1,1) .(2,1) .(2,2)"},
    {"Attack9", 2, "(0,3)", "X(0,0) X(0,2) O(0,1) O(-1,1) .(1,1) .(1,2) .(1,3) .(0,3)"},
    {"Attack10", 0, "(1,1)", "X(0,0) O(0,-1) O(-1,0) O(1,-1) .(-1,1) .(0,1) .(1,0) .(1,1) .(2,0)"},
    {"Attack11", 0, "(-1,1)", "X(0,0) X(1,0) O(-1,-1) O(2,1) o(-2,-1) o(0,3) o(1,2) o(1,3) .(0,2) .(-1,2) .(-2,1) .(1,1) .(-2,0) .(-1,0) .(-1,1) .(0,1)"},
    {"Attack13", 1, "(1,1)", "X(0,0) O(1,3) O(1,0) .(-1,3) .(-1,2) .(-1,0) .(0,3) .(-1,1) .(0,1) .(1,1) .(1,2) .(0,2)"},
    {"Attack14", 0, "(-1,-1)", "X(0,0) O(0,1) O(-1,1) O(0,-1) O(1,0) .(-1,0) .(-1,-1) .(-2,0)"},
    {"Attack15", 2, "(1,2)", "X(1,0) X(0,2) X(0,0) O(0,1) .(1,2) .(1,1)"},
  };
  for (size_t k = 0; k < recs.size(); k++) {
    const struct pattern *p = recs[k];
    SCOPED_TRACE(rows[k].name);
    EXPECT_STREQ(p->name, rows[k].name);
    EXPECT_EQ(p->edge_constraints, rows[k].edges);
    EXPECT_EQ(move_text(p), rows[k].move);
    // The comparison is on text, so the order of the elements in the compiled record is checked
    // too, not just which elements are present.
    EXPECT_EQ(element_text(p), rows[k].elements);
    EXPECT_EQ(p->trfno, 8);
    // In each row above the origin (0,0) is an X element, and the flag is 3; the defence records,
    // whose listed rows have an O there, carry 0.
    EXPECT_EQ(p->anchored_at_X, 3);
    EXPECT_TRUE(all_values_zero(p));
    EXPECT_TRUE(extent_is_element_box(p)) << extent_text(p);
    // The names are turned into std::string so that their characters are compared and not their
    // addresses. The two exceptions are the same records, [7] and [8], that have a generated
    // action.
    bool plain = std::string(p->name) != "Attack8" && std::string(p->name) != "Attack9";
    EXPECT_EQ(p->class_, plain ? CLASS_BLOCKS_OWN_INFLUENCE : 0);
  }

  // Generated functions: the constraint of [13], the actions of [7] and [8];
  // the one helper on Attack7.
  for (size_t k = 0; k < recs.size(); k++) {
    int flag = k == 13 ? 1 : (k == 7 || k == 8) ? 2 : 0;
    EXPECT_EQ(recs[k]->autohelper_flag, flag) << recs[k]->name;
    EXPECT_EQ(recs[k]->helper != nullptr, k == 6) << recs[k]->name;
  }
  EXPECT_EQ(attpat[6].helper, &indirect_helper);
  expect_distinct_shapes(attpat);
}

TEST_F(TacticalDatabases, DefenceDatabaseCompilesToItsSixtyEightRecords)
{
  std::vector<struct pattern *> recs = records(defpat);
  ASSERT_EQ(recs.size(), 68u);
  EXPECT_EQ(defpat_db.patterns, defpat);
  EXPECT_EQ(defpat[68].patn, nullptr);

  std::map<int, int> trfno_count, edge_value_count, edge_bit_count;
  std::vector<std::string> larger_extents;
  for (size_t k = 0; k < recs.size(); k++) {
    const struct pattern *p = recs[k];
    SCOPED_TRACE(p->name);
    // Here the names have no gap, so index k always holds Def(k+1); the indices 0, 1, 4, 20 and 26
    // below are Def1, Def2, Def5, Def21 and Def27.
    EXPECT_EQ(p->name, "Def" + std::to_string(k + 1));
    EXPECT_EQ(p->class_, CLASS_BLOCKS_OPPONENT_INFLUENCE);
    EXPECT_TRUE(all_values_zero(p));
    EXPECT_EQ(p->anchored_at_X, 0);
    EXPECT_EQ(p->helper, nullptr);
    bool constrained = k == 0 || k == 1 || k == 4 || k == 20 || k == 26;
    EXPECT_EQ(p->autohelper_flag, constrained ? 1 : 0);
    trfno_count[p->trfno]++;
    edge_value_count[p->edge_constraints]++;
    for (int bit : {1, 2, 4, 8})
      if (p->edge_constraints & bit)
        edge_bit_count[bit]++;
    // Def18 is one such record: its elements span (0,-1)-(3,1), but its extent reaches column 2.
    if (!extent_is_element_box(p))
      larger_extents.push_back(std::string(p->name) + " " + extent_text(p));
    // A shape that a reflection maps onto itself has only four distinct orientations. In Def1,
    // sending (i,j) to (-j,-i) swaps the two X stones and leaves the O and the move (-1,1) in
    // place.
    bool four = p->name == std::string("Def1") || p->name == std::string("Def28") ||
                p->name == std::string("Def57") || p->name == std::string("Def60");
    EXPECT_EQ(p->trfno, four ? 4 : 8);
  }
  EXPECT_EQ(trfno_count, (std::map<int, int>{{4, 4}, {8, 64}}));
  // 32 without an edge; the bottom edge in 24, the left in 6, the right in
  // 5, the top in 3, among them one bottom-and-right and one top-and-left.
  EXPECT_EQ(edge_value_count[0], 32);
  // The bit counts add up to 38, two more than the 36 records with edges, because the masks 6 and
  // 9 are each counted under two bits.
  EXPECT_EQ(edge_bit_count, (std::map<int, int>{{1, 3}, {2, 24}, {4, 5}, {8, 6}}));
  EXPECT_EQ(edge_value_count[6], 1);
  EXPECT_EQ(edge_value_count[9], 1);
  EXPECT_EQ(edge_value_count[2] + edge_value_count[1] + edge_value_count[4] +
                edge_value_count[8] + edge_value_count[6] + edge_value_count[9],
            36);
  EXPECT_EQ(larger_extents,
            (std::vector<std::string>{"Def18 (0,-1)-(3,2)", "Def26 (0,0)-(1,3)",
                                      "Def32 (0,-4)-(1,0)", "Def39 (-1,0)-(2,5)",
                                      "Def52 (-2,-4)-(2,1)", "Def58 (-2,0)-(2,4)"}));

  // The sample takes in all five records with a constraint and all six whose extent exceeds their
  // elements, plus Def3 and Def10.
  struct Row {
    int index;
    int edges;
    const char *move;
    const char *elements;
  } rows[] = {
    {0, 0, "(-1,1)", "X(0,1) X(-1,0) O(0,0) .(-1,1)"},
    {1, 0, "(0,2)", "O(1,0) O(0,0) .(0,2) .(1,1) .(1,2) .(0,1)"},
    {2, 2, "(-1,1)", "X(0,1) X(-1,-1) X(0,-1) O(0,2) O(0,0) o(-1,2) .(-1,1) .(1,-1) .(1,0) .(1,1) .(1,2) .(-1,0)"},
    {4, 2, "(1,1)", "X(0,1) O(1,0) O(0,3) O(0,0) o(0,2) .(1,1) .(1,2) .(1,3) .(2,0) .(2,1) .(2,2) .(2,3)"},
    {9, 0, "(1,-1)", "X(0,-1) O(1,-2) O(1,1) O(0,0) .(1,0) .(2,0) .(1,-1)"},
    {17, 2, "(1,1)", "X(2,-1) O(2,0) O(1,-1) O(0,0) o(0,1) o(0,-1) .(1,0) .(2,1) .(3,-1) .(3,0) .(3,1) .(1,1)"},
    {20, 8, "(3,-1)", "X(1,0) X(3,0) X(2,1) O(0,1) O(0,0) O(2,0) O(3,1) O(4,0) o(0,-1) .(1,-1) .(3,-1) .(4,-1) .(1,1) .(2,-1)"},
    {25, 0, "(1,2)", "O(1,0) O(0,2) O(0,0) .(1,1) .(1,2) .(0,1)"},
    {26, 0, "(1,2)", "X(-1,0) X(2,0) X(2,1) O(0,0) O(1,0) .(0,2) .(1,2) .(1,3) .(0,1) .(0,3) .(1,1) .(2,2)"},
    {31, 2, "(1,-2)", "X(0,-2) O(0,0) O(1,-3) o(1,0) o(1,-1) o(0,-1) .(1,-2)"},
    {38, 2, "(0,3)", "X(-1,1) O(0,0) O(1,0) o(2,0) .(0,3) .(0,2) .(0,1) .(-1,3) .(0,4) .(1,2) .(1,3) .(1,4) .(1,1) .(2,1) .(2,2) .(2,3) .(2,4)"},
    {51, 0, "(0,-2)", "O(0,0) O(0,1) x(-1,1) x(1,1) .(0,-3) .(0,-2) .(-1,-1) .(-1,-2) .(-1,0) .(-1,-3) .(1,-3) .(1,-2) .(1,-1) .(1,0) .(0,-1)"},
    {57, 0, "(0,2)", "X(2,0) O(0,0) .(-1,3) .(-1,2) .(0,1) .(-1,1) .(0,2) .(0,3) .(-1,0) .(1,1) .(1,2) .(1,3) .(1,0) .(2,1) .(2,2) .(2,3)"},
  };
  for (const Row &row : rows) {
    const struct pattern *p = recs[row.index];
    SCOPED_TRACE(p->name);
    EXPECT_EQ(p->edge_constraints, row.edges);
    EXPECT_EQ(move_text(p), row.move);
    EXPECT_EQ(element_text(p), row.elements);
  }
  expect_distinct_shapes(defpat);
}

TEST_F(TacticalDatabases, Attack15AndDef21AcceptByTheLibertiesOfTheAnchorString)
{
  // Attack15 accepts only while the X string at its anchor, (-1,-2) from
  // the move, has exactly one liberty.
  struct pattern *attack15 = &attpat[13];
  // Def21 accepts only while the O string at its anchor, (-3,1) from the
  // move, has more than two liberties.
  struct pattern *def21 = &defpat[20];
  // The records are picked by fixed index, so the names are confirmed before their autohelper is
  // called.
  ASSERT_STREQ(attack15->name, "Attack15");
  ASSERT_STREQ(def21->name, "Def21");

  add_stone(10, 10, BLACK);
  add_stone(5, 5, WHITE);
  // The fourth neighbour, at (0,1), is left out on purpose: it stays empty as the last liberty, so
  // neither lone stone is ever captured.
  const int liberty_takers[3][2] = {{-1, 0}, {0, -1}, {1, 0}};
  const int want_attack[4] = {0, 0, 0, 1};   // after 0, 1, 2, 3 stones: 4, 3, 2, 1 liberties
  const int want_defence[4] = {1, 1, 0, 0};
  // Stones accumulate from one pass to the next, so the passes must run in this order. The two
  // groups of stones are far enough apart not to touch.
  for (int taken = 0; taken <= 3; taken++) {
    if (taken > 0) {
      add_stone(10 + liberty_takers[taken - 1][0], 10 + liberty_takers[taken - 1][1], WHITE);
      add_stone(5 + liberty_takers[taken - 1][0], 5 + liberty_takers[taken - 1][1], BLACK);
    }
    SCOPED_TRACE(std::to_string(4 - taken) + " liberties");
    // With WHITE passed as the colour, X is the black stone and O the white one. The move (11,12)
    // plus (-1,-2) gives the anchor (10,10), and for Def21 (8,4) plus (-3,1) gives (5,5). Any
    // nonzero result counts as acceptance.
    EXPECT_EQ(attack15->autohelper(attack15, 0, 11, 12, WHITE, 0) != 0, want_attack[taken] != 0);
    EXPECT_EQ(def21->autohelper(def21, 0, 8, 4, WHITE, 0) != 0, want_defence[taken] != 0);
  }
}

}  // namespace
