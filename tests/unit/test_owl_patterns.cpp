// The owl databases' records given in full: their values, class bits,
// transformations, edges and anchors, and each one matching once on a
// board that realises it, under the identity and with its move where the
// record has it.  The boards are matched for White (O, own), against
// Black (X); the realisations leave x, o and ? points empty, but for the
// stone that keeps A1501's mirror image from matching too.  VA1's frame of
// black stones is symmetric about its middle row: upside down it matches
// again, naming the same vital point, which the eye count takes once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owl_support.h"
#include "pattern_support.h"

namespace {

// One row is one record of a database. The fields from value to constraint are compared with the
// entry found under name; board and matches are compared with what the matcher reports for White
// on that position.
struct given_record {
  const char *name;
  struct pattern_db *db;
  int value;
  // Joined to CLASS_VALUE and compared for equality, so 0 demands a record with no class beyond
  // CLASS_VALUE, and an extra bit in the database fails the test.
  int class_bits;               // beyond CLASS_VALUE
  // Symmetry decides between 4 and 8. A1101's shape is its own mirror image, and with 4 its board
  // gives E5/0 once; VA1 is symmetric too but has 8, so its board gives two matches.
  int trfno;
  int edges;
  int anchor;
  // Tells whether AUTOHELPER_CONSTRAINT is set; the other bits of autohelper_flag are not looked
  // at.
  bool constraint;
  const char *board;            // 9x9
  // Compared as one whole string, so a further match or another transformation fails the row;
  // several matches are separated by a space, as in "F5/0 F5/5".
  const char *matches;          // "move/transformation"
};

// Gives each row the same start, because the databases are globals that outlive a single test.
class OwlGivenRecords : public ::testing::TestWithParam<given_record> {
protected:
  void SetUp() override
  {
    reset_pattern_test(9);
    // The three databases are all reset, whichever one the row uses. It is done here because the
    // test compares the record's fields before setup_owl lays out a board.
    for (struct pattern_db *db : {&owl_attackpat_db, &owl_vital_apat_db, &owl_defendpat_db})
      unfit_pattern_db(db);
  }
};

TEST_P(OwlGivenRecords, HoldsItsFieldsAndMatchesItsRealisationOnce)
{
  const given_record &r = GetParam();
  struct pattern *p = find_pattern(r.db->patterns, r.name);
  // Has to be an ASSERT: the checks below read through p, so a name missing from the table must
  // end the test here.
  ASSERT_NE(p, nullptr) << r.name;
  EXPECT_EQ((int)p->value, r.value);
  EXPECT_EQ(p->class_, CLASS_VALUE | r.class_bits);
  EXPECT_EQ(p->trfno, r.trfno);
  EXPECT_EQ(p->edge_constraints, r.edges);
  EXPECT_EQ(p->anchored_at_X, r.anchor);
  EXPECT_EQ((p->autohelper_flag & AUTOHELPER_CONSTRAINT) != 0, r.constraint);
  // One sum stands for six fields. The given records carry nothing beyond their value, so a row
  // for a record with, say, a nonzero shape would need another check here.
  EXPECT_EQ(p->maxvalue + p->minterritory + p->maxterritory + p->shape + p->followup
                + p->reverse_followup,
            0.0f);

  setup_owl(r.board);
  // The whole database is matched, and the name picks out the row's own record. This matters where
  // records share a position: A1101 and A1101b are given the same board.
  EXPECT_EQ(format_matches(match_all(r.db, WHITE), r.name), r.matches);
}

const given_record given_records[] = {
  {"D1", &owl_defendpat_db, 75, 0, 8, EDGE_BOTTOM, ANCHOR_OPPONENT, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . X . . . . .\n. . O . . . . . .\n. . O . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "E4/0"},
  {"D1000", &owl_defendpat_db, 60, CLASS_CONNECTION, 4, 0, ANCHOR_OWN, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . O . . . .\n. . . . X O . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "F5/0"},
  {"D1104", &owl_defendpat_db, 100, 0, 8, EDGE_BOTTOM, ANCHOR_OWN, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n. . . . . . . . .\n. . . O . . O . .\n. . . . . . X . .\n"
   ". . . . . . . . .\n", "F2/0"},
  {"A105", &owl_attackpat_db, 99, 0, 8, EDGE_BOTTOM, ANCHOR_OWN, false,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n. . . . O . X . .\n. . . . X . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "D3/0"},
  {"A212", &owl_attackpat_db, 99, 0, 8, EDGE_LEFT, ANCHOR_OPPONENT, false,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . X . . . . .\n"
   ". . . . . . . . .\n. . . O . . . . .\n. . X . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "C4/0"},
  {"A213", &owl_attackpat_db, 99, 0, 8, EDGE_LEFT, ANCHOR_OPPONENT, false,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . X . . . . . .\n"
   ". . . . . . . . .\n. . . O . . . . .\n. . X . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "C4/0"},
  {"A1101", &owl_attackpat_db, 93, 0, 4, 0, ANCHOR_OWN, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . O . O . . .\n. . . . X . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "E5/0"},
  {"A1101b", &owl_attackpat_db, 94, 0, 4, 0, ANCHOR_OWN, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . O . O . . .\n. . . . X . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "E5/0"},
  {"A1107", &owl_attackpat_db, 95, 0, 4, 0, ANCHOR_OWN, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . O . . . .\n. . . . X O . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "F5/0"},
  {"D1346", &owl_attackpat_db, 75, 0, 8, 0, ANCHOR_OPPONENT, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . X . O . .\n"
   ". . . O . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "F5/0"},
  {"A1001", &owl_attackpat_db, 80, CLASS_SAFE_FOR_OPPONENT, 4, 0, ANCHOR_OPPONENT, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . X O . . .\n. . . . . X . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "E4/0"},
  {"A1501", &owl_attackpat_db, 35, 0, 8, 0, ANCHOR_OWN, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . X O . . . .\n. . . X . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "E4/0"},
  {"A1606", &owl_attackpat_db, 35, CLASS_NO_SAFETY_CHECK, 8, EDGE_BOTTOM, ANCHOR_OPPONENT, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n. . . . . . . . .\n. . X X O . . . .\n. . . . X O . . .\n"
   ". . . X . . . . .\n", "C2/0"},
  {"VA1", &owl_vital_apat_db, 75, 0, 8, 0, ANCHOR_OPPONENT, true,
   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . X . X . . .\n"
   ". . . . X . O . .\n. . . X . X . . .\n. . . . . . . . .\n. . . . . . . . .\n"
   ". . . . . . . . .\n", "F5/0 F5/5"},
};

INSTANTIATE_TEST_SUITE_P(Records, OwlGivenRecords, ::testing::ValuesIn(given_records),
                         [](const ::testing::TestParamInfo<given_record> &param) {
                           // The record's name ends the test's name, so names must be unique and
                           // keep to letters, digits and underscores, as GoogleTest requires.
                           return std::string(param.param.name);
                         });

// Whether the names appear in the table in this order (other records may
// stand between them).
bool in_table_order(struct pattern *table, const std::vector<std::string> &names)
{
  // Counts the names found so far and so points at the one awaited. With D1, D1000 and D1104
  // wanted, an entry between D1 and D1000 leaves k at 1. A name standing before its predecessor is
  // passed over, and k never reaches the end.
  size_t k = 0;
  // The table ends at an entry whose patn is null; the walk also stops once the last name is
  // found.
  for (; table->patn && k < names.size(); table++)
    if (names[k] == table->name)
      k++;
  return k == names.size();
}

TEST(OwlDatabases, TheGivenRecordsStandInTableOrder)
{
  EXPECT_TRUE(in_table_order(owl_defendpat, {"D1", "D1000", "D1104"}));
  // This is the table's order, neither numeric nor that of given_records: D1346 stands between
  // A213 and A1001, and A1001 comes before A1101.
  EXPECT_TRUE(in_table_order(owl_attackpat, {"A105", "A212", "A213", "D1346", "A1001", "A1101",
                                             "A1101b", "A1107", "A1501", "A1606"}));
  // With a single name this only checks that the record is present.
  EXPECT_TRUE(in_table_order(owl_vital_apat, {"VA1"}));
}

}  // namespace
