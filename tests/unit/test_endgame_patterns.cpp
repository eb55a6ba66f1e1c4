// The endgame pattern database: its records against the names, classes,
// values, edges and anchors they must have, in table order, and a position
// for each record where the endgame scan accepts it at its move through
// the shape callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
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

// One row of the hand-kept expectation table, filled by position with brace lists. The last four
// members are all floats, so two of them swapped in a row would still compile. Keep the member
// order and the rows in step when a field is added.
struct Record {
  const char *name;
  // An OR of EDGE_ flags, compared as a whole. 0 stands for a shape tied to no edge, as in all the
  // CE, CF and EY rows, and EDGE_BOTTOM | EDGE_LEFT for one that needs the corner.
  int edges;
  // ANCHOR_OWN or ANCHOR_OPPONENT, the colour of the stone the shape hangs on. It is checked
  // against anchored_at_X of the compiled record.
  int anchor;
  // The complete class word, so one extra or missing bit fails the row. Within the table the bits
  // go with the values: 0x2000000 is set just where minterritory is nonzero, 0x4000000 where
  // maxterritory is, 0x10000000 where followup is and 0x20000000 where reverse_followup is. EE203
  // shows three at once: 0x32001005 with 1.0, 4.0 and 2.0. A value changed to or from zero needs
  // its bit changed too.
  int class_bits;
  // The number of rotations and reflections under which the shape is tried. It is 8 in general and
  // 4 for a shape that is its own mirror image, where the other four would only repeat matches.
  // The rows with 4 all have edges 0.
  int trfno;
  float minterritory;
  // Nonzero in two rows, EE103b with 2.0 and EE103c with 1.0. Both have a minterritory of 0, so no
  // row sets a lower and an upper bound together.
  float maxterritory;
  float followup;
  float reverse_followup;
};

// Row k is compared with record k of the compiled table, so a row has to be inserted at the place
// where the record stands in the database, not at the end. There are 81 rows, as many as names in
// table_order.
const Record expected_records[] = {
    {"EE1", EDGE_BOTTOM, ANCHOR_OWN, 0x2000805, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE2", EDGE_BOTTOM, ANCHOR_OWN, 0x2000005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE2b", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2000005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE2c", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2000005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE4", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x12000805, 8, 1.0f, 0.0f, 1.0f, 0.0f},
    {"EE5", EDGE_BOTTOM, ANCHOR_OWN, 0x2000805, 8, 0.1f, 0.0f, 0.0f, 0.0f},
    {"EE6", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x2000805, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE101", EDGE_BOTTOM, ANCHOR_OWN, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE102", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x12001005, 8, 2.0f, 0.0f, 7.0f, 0.0f},
    {"EE103", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2001005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE103b", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OPPONENT, 0x4001005, 8, 0.0f, 2.0f, 0.0f, 0.0f},
    {"EE103c", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OPPONENT, 0x4001005, 8, 0.0f, 1.0f, 0.0f, 0.0f},
    {"EE104", EDGE_BOTTOM, ANCHOR_OWN, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE105", EDGE_BOTTOM, ANCHOR_OWN, 0x12001005, 8, 2.0f, 0.0f, 6.0f, 0.0f},
    {"EE106", EDGE_BOTTOM, ANCHOR_OWN, 0x22001005, 8, 2.0f, 0.0f, 0.0f, 6.0f},
    {"EE201", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x2001005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE202", EDGE_BOTTOM, ANCHOR_OWN, 0x22001005, 8, 1.0f, 0.0f, 0.0f, 1.0f},
    {"EE203", EDGE_BOTTOM, ANCHOR_OWN, 0x32001005, 8, 1.0f, 0.0f, 4.0f, 2.0f},
    {"EE204", EDGE_BOTTOM, ANCHOR_OWN, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE205", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OPPONENT, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE301", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x2000805, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE302", EDGE_BOTTOM, ANCHOR_OWN, 0x22000805, 8, 2.0f, 0.0f, 0.0f, 5.0f},
    {"EE401", EDGE_BOTTOM, ANCHOR_OWN, 0x2009005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE402", EDGE_BOTTOM, ANCHOR_OWN, 0x22009005, 8, 3.0f, 0.0f, 0.0f, 5.0f},
    {"EE403", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2001005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE404", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2001015, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE405", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2000805, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EE406", EDGE_BOTTOM, ANCHOR_OWN, 0x2000805, 8, 0.1f, 0.0f, 0.0f, 0.0f},
    {"EE407", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x2000004, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE408", EDGE_BOTTOM, ANCHOR_OWN, 0x2000004, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE409", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2000011, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE410", EDGE_BOTTOM, ANCHOR_OWN, 0x2000011, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE411", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x12000005, 8, 0.1f, 0.0f, 0.5f, 0.0f},
    {"EE412", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x22000005, 8, 0.1f, 0.0f, 0.0f, 0.5f},
    {"EE413", EDGE_BOTTOM, ANCHOR_OWN, 0x2000005, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE414", EDGE_BOTTOM, ANCHOR_OWN, 0x2009005, 8, 3.0f, 0.0f, 0.0f, 0.0f},
    {"EE501", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2000004, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE502", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OPPONENT, 0x2000011, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE504", EDGE_BOTTOM, ANCHOR_OWN, 0x2001001, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE801", EDGE_LEFT, ANCHOR_OPPONENT, 0x2001005, 8, 2.5f, 0.0f, 0.0f, 0.0f},
    {"EE802", EDGE_LEFT, ANCHOR_OWN, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE803", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OPPONENT, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"EE804", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x2001005, 8, 0.5f, 0.0f, 0.0f, 0.0f},
    {"EE805", EDGE_BOTTOM, ANCHOR_OWN, 0x2001005, 8, 0.1f, 0.0f, 0.0f, 0.0f},
    {"EE851", EDGE_BOTTOM, ANCHOR_OWN, 0x2001005, 8, 8.0f, 0.0f, 0.0f, 0.0f},
    {"EE901", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OPPONENT, 0x22001005, 8, 1.0f, 0.0f, 0.0f, 2.0f},
    {"EE902", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x12000805, 8, 1.0f, 0.0f, 2.0f, 0.0f},
    {"EE1001", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x12001005, 8, 1.0f, 0.0f, 3.0f, 0.0f},
    {"EE1002", EDGE_BOTTOM, ANCHOR_OWN, 0x22000805, 8, 1.0f, 0.0f, 0.0f, 4.0f},
    {"EF1", EDGE_BOTTOM, ANCHOR_OWN, 0x10000005, 8, 0.0f, 0.0f, 4.0f, 0.0f},
    {"EF2", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x10000005, 8, 0.0f, 0.0f, 2.0f, 0.0f},
    {"EF2b", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x10000005, 8, 0.0f, 0.0f, 4.0f, 0.0f},
    {"EF2c", EDGE_BOTTOM | EDGE_LEFT, ANCHOR_OWN, 0x10000005, 8, 0.0f, 0.0f, 6.0f, 0.0f},
    {"EF101", EDGE_BOTTOM, ANCHOR_OPPONENT, 0x20000005, 8, 0.0f, 0.0f, 0.0f, 4.0f},
    {"CE1", 0, ANCHOR_OPPONENT, 0x2000004, 4, 0.5f, 0.0f, 0.0f, 0.0f},
    {"CE2", 0, ANCHOR_OPPONENT, 0x2000011, 4, 0.5f, 0.0f, 0.0f, 0.0f},
    {"CE3", 0, ANCHOR_OWN, 0x2001005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"CE4", 0, ANCHOR_OWN, 0x22000805, 8, 1.0f, 0.0f, 0.0f, 2.0f},
    {"CE6", 0, ANCHOR_OWN, 0x2001005, 8, 0.1f, 0.0f, 0.0f, 0.0f},
    {"CE9", 0, ANCHOR_OPPONENT, 0x2001025, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"CE12", 0, ANCHOR_OPPONENT, 0x2001005, 4, 0.1f, 0.0f, 0.0f, 0.0f},
    {"CE13", 0, ANCHOR_OWN, 0x2001005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"CE14", 0, ANCHOR_OWN, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"CE15", 0, ANCHOR_OWN, 0x12001005, 8, 1.0f, 0.0f, 2.0f, 0.0f},
    {"CE15b", 0, ANCHOR_OWN, 0x2001005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"CE16", 0, ANCHOR_OPPONENT, 0x12001005, 8, 1.0f, 0.0f, 2.0f, 0.0f},
    {"CE16b", 0, ANCHOR_OPPONENT, 0x22001005, 8, 1.0f, 0.0f, 0.0f, 2.0f},
    {"CE17", 0, ANCHOR_OPPONENT, 0x12001005, 8, 1.0f, 0.0f, 2.0f, 0.0f},
    {"CE18", 0, ANCHOR_OPPONENT, 0x22000805, 8, 1.0f, 0.0f, 0.0f, 2.0f},
    {"CE19", 0, ANCHOR_OPPONENT, 0x2001005, 4, 1.0f, 0.0f, 0.0f, 0.0f},
    {"CE20", 0, ANCHOR_OWN, 0x22000825, 4, 1.0f, 0.0f, 0.0f, 2.0f},
    {"CE21", 0, ANCHOR_OPPONENT, 0x22000825, 8, 1.0f, 0.0f, 0.0f, 2.0f},
    {"CE22", 0, ANCHOR_OPPONENT, 0x2001005, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"CE23", 0, ANCHOR_OWN, 0x2001005, 8, 2.0f, 0.0f, 0.0f, 0.0f},
    {"CE24", 0, ANCHOR_OWN, 0x2000004, 8, 5.0f, 0.0f, 0.0f, 0.0f},
    {"CF1", 0, ANCHOR_OPPONENT, 0x10000004, 4, 0.0f, 0.0f, 1.0f, 0.0f},
    {"EY1", 0, ANCHOR_OPPONENT, 0x2001025, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EY2", 0, ANCHOR_OPPONENT, 0x2001025, 4, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EY3", 0, ANCHOR_OPPONENT, 0x2001025, 8, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EY4", 0, ANCHOR_OPPONENT, 0x2001025, 4, 1.0f, 0.0f, 0.0f, 0.0f},
    {"EY5", 0, ANCHOR_OPPONENT, 0x2001025, 8, 1.0f, 0.0f, 0.0f, 0.0f},
};

// The patterns accepted on the diagram, classes and safety alone.
bool without_constraint(const std::string &name)
{
  // These 14 names are the records whose autohelper_flag must be 0. The other 67 of the 81 must
  // carry a constraint and stand in a family of EachConstraintKeepsToItsFamily, so moving a record
  // from one side to the other means changing this list, the family list and the tally of 67.
  for (const char *n : {"EE5", "EE401", "EE402", "EE406", "EE411", "EE412", "EE413", "EE414",
                        "EE801", "EE805", "CE3", "CE6", "CE12", "CE22"})
    if (name == n)
      return true;
  // A name missing from the list counts as constrained, so a new record without a constraint fails
  // the flag check until it is added above.
  return false;
}

// Walks the compiled records and expected_records side by side. The order is checked twice over:
// row by row through the names, and on its own through a cursor into table_order that moves only
// forward.
TEST(EndgamePatterns, RecordsInTableOrderWithTheirClassesAndValues)
{
  // The pointers lead into endpat itself, so the checks read the compiled records and not copies
  // of them.
  std::vector<struct pattern *> recs = records(endpat);
  // An ASSERT and not an EXPECT, because the loop below indexes expected_records with the record
  // number. A longer compiled table would otherwise read past the end of the array.
  ASSERT_EQ(recs.size(), std::size(expected_records));
  // The other tests read the array endpat directly while the scan goes through endpat_db. This
  // ties the two together, so that what is checked here is also what is matched there.
  EXPECT_EQ(endpat_db.patterns, endpat);
  // The cursor is declared outside the loop because it has to keep its place from one record to
  // the next; starting over each time would accept the names in any order.
  const char *const *next = std::begin(table_order);
  for (size_t k = 0; k < recs.size(); k++) {
    const struct pattern *p = recs[k];
    const Record &r = expected_records[k];
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(p->name, r.name);
    // The search starts at the name found last and runs forward, so names may be skipped but not
    // visited backwards. If EE2b came before EE2, the cursor would stand on EE2b and the search
    // for EE2 would run to the end. From then on it stays at the end, and each later record
    // reports as well; the first failure is the one to look at.
    next = std::find_if(next, std::end(table_order),
                        [p](const char *name) { return std::string(name) == p->name; });
    EXPECT_NE(next, std::end(table_order)) << "out of table order";
    EXPECT_EQ(p->edge_constraints, r.edges);
    EXPECT_EQ(p->anchored_at_X, r.anchor);
    // Compared as a raw number, so the failure message shows both words in decimal while the table
    // is written in hexadecimal.
    EXPECT_EQ(p->class_, r.class_bits);
    EXPECT_EQ(p->trfno, r.trfno);
    EXPECT_FLOAT_EQ(p->minterritory, r.minterritory);
    EXPECT_FLOAT_EQ(p->maxterritory, r.maxterritory);
    EXPECT_FLOAT_EQ(p->followup, r.followup);
    EXPECT_FLOAT_EQ(p->reverse_followup, r.reverse_followup);
    // Value, maxvalue and shape must be zero in each record, which is why Record has no members
    // for them. Endgame records state their worth through the territory and followup fields
    // checked above. A record that needs one of these three would need a new member in Record as
    // well.
    EXPECT_EQ(p->value, 0.0f);
    EXPECT_EQ(p->maxvalue, 0.0f);
    EXPECT_EQ(p->shape, 0.0f);
    // The whole flag word is compared, not just the constraint bit. A record that also gained an
    // autohelper action of another kind would fail here even though its constraint is still in
    // place.
    EXPECT_EQ(p->autohelper_flag, without_constraint(p->name) ? 0 : AUTOHELPER_CONSTRAINT);
    // No record may name a helper function; whatever a record checks beyond its shape has to come
    // through its constraint, which is what the family test reads.
    EXPECT_EQ(p->helper, nullptr);
  }
}

// Tallies over the whole table: transformations, edges, anchors and value
// fields.  Each tally of the records written so far stays within the
// table's figure, and meets it once all 81 records are in.
TEST(EndgamePatterns, TheTableKeepsItsProportions)
{
  // A label, the figure for the full table and a test on one record. The lambdas below capture
  // nothing, so they convert to the plain function pointer in holds; a capture would no longer
  // compile.
  struct Tally {
    const char *what;
    int full;
    bool (*holds)(const struct pattern *);
  };
  // Several lines split the table completely, which helps when a figure has to change:
  // transformations 73 + 8, edges 38 + 14 + 2 + 27 and anchors 42 + 39 each come to 81. A new
  // record therefore moves one line in each of these groups, and may also move the constraint and
  // value lines, which overlap freely.
  const Tally tallies[] = {
      {"all 8 transformations", 73, [](const struct pattern *p) { return p->trfno == 8; }},
      {"4 transformations", 8, [](const struct pattern *p) { return p->trfno == 4; }},
      {"bottom edge", 38, [](const struct pattern *p) { return p->edge_constraints == EDGE_BOTTOM; }},
      {"bottom-left corner", 14,
       [](const struct pattern *p) { return p->edge_constraints == (EDGE_BOTTOM | EDGE_LEFT); }},
      {"left edge", 2, [](const struct pattern *p) { return p->edge_constraints == EDGE_LEFT; }},
      {"no edge", 27, [](const struct pattern *p) { return p->edge_constraints == 0; }},
      {"anchored at an own stone", 42, [](const struct pattern *p) { return p->anchored_at_X == ANCHOR_OWN; }},
      {"anchored at an opponent stone", 39,
       [](const struct pattern *p) { return p->anchored_at_X == ANCHOR_OPPONENT; }},
      {"with a constraint", 67,
       [](const struct pattern *p) { return p->autohelper_flag == AUTOHELPER_CONSTRAINT; }},
      {"minimum territory", 73, [](const struct pattern *p) { return p->minterritory > 0.0f; }},
      {"followup", 15, [](const struct pattern *p) { return p->followup > 0.0f; }},
      {"reverse followup", 14, [](const struct pattern *p) { return p->reverse_followup > 0.0f; }},
  };
  std::vector<struct pattern *> recs = records(endpat);
  // Each property is counted over all records on its own, so one record can add to several
  // tallies. EE203 counts under minimum territory, followup and reverse followup, besides its
  // edge, anchor and transformation lines.
  for (const Tally &t : tallies) {
    SCOPED_TRACE(t.what);
    int count = (int)std::count_if(recs.begin(), recs.end(), t.holds);
    EXPECT_LE(count, t.full);
    // The exact figure is asked for only when the number of records equals the number of names.
    // With fewer records only the upper bound above applies, so a partly filled table can pass
    // this test as long as no kind is over-represented.
    if (recs.size() == std::size(table_order)) {
      EXPECT_EQ(count, t.full);
    }
  }
}

// The functions each constraint of the source calls, by pattern name.
std::map<std::string, std::set<std::string>> constraint_calls()
{
  // Reads the pattern source as text, because the compiled record does not tell which functions
  // its constraint calls. The path is taken relative to the test data directory, so the patterns
  // directory has to lie beside it.
  std::ifstream in(test_data_dir() + "/../patterns/endpat.pat");
  // An EXPECT, since the fatal ASSERT forms cannot be used in a function that returns a value.
  // When the file cannot be opened the loop reads nothing and an empty map is returned, so the
  // needs of the families then fail as well; this message names the real cause.
  EXPECT_TRUE(in.good()) << "patterns/endpat.pat not found";
  std::map<std::string, std::set<std::string>> calls;
  // An identifier, optional blanks and an opening parenthesis; group 1 is the identifier alone. A
  // text such as "countlib(A) > 3" yields countlib, while A is passed over because no parenthesis
  // opens after it. This is a match on text only, so a macro written with parentheses counts as a
  // call too.
  const std::regex call(R"(([A-Za-z_]\w*)\s*\()");
  std::string line, name;
  bool in_constraint = false;
  while (std::getline(in, line)) {
    // A line that begins with a blank or tab belongs to the line before it. An empty line does
    // not, and so ends a constraint.
    bool continued = !line.empty() && (line[0] == ' ' || line[0] == '\t');
    // Cleared before the keyword test below, so that a constraint ends at the first line starting
    // in column one, and a line that itself starts a constraint can switch it on again. With the
    // two steps swapped, the first line of a constraint would be lost.
    if (!continued)
      in_constraint = false;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // rfind a prefix test. The 8 is the length of "pattern " with its blank, so "pattern EE1"
    // gives "EE1". Everything after it becomes the key, trailing blanks included, and the key must
    // equal the compiled name for the lookup to work.
    if (line.rfind("pattern ", 0) == 0)
      name = line.substr(8);
    // The calls are filed under the name read last, so the constraint line has to follow the
    // pattern line it belongs to.
    if (line.rfind("constraint ", 0) == 0)
      in_constraint = true;
    if (!in_constraint)
      continue;
    // Gathers each call on the line, not just the first. The results go into a set, so a function
    // called twice counts once, and the calls of continuation lines join those of the first line
    // under the same name.
    for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m)
      calls[name].insert((*m)[1]);
  }
  return calls;
}

// The families of constraints: which records, the calls each needs (one
// of every group) and every call they may make.
struct Family {
  const char *what;
  // The record names of the family in one string, separated by blanks and taken apart by words_of.
  // A name may stand in one family only.
  const char *names;
  // An outer list joined by "and" whose groups are joined by "or". {{proper}, {marginal}} asks for
  // both tests, while {{"eye_space", proper, marginal}, {reading, reading2}} asks for any one of
  // the first three and any one of the last two.
  std::vector<std::set<std::string>> needs;
  // The complete list of calls permitted, which has to repeat whatever is in needs. It can be
  // wider: CE9 may call marginal_eye_space but does not have to.
  std::set<std::string> allowed;
};

// Splits at blanks. The closing null character is treated as one more separator, so the last word
// is stored before the function returns. Empty words are dropped, which makes leading, trailing
// and doubled blanks harmless and gives an empty list for an empty text.
std::vector<std::string> words_of(const char *text)
{
  std::vector<std::string> out;
  std::string word;
  for (const char *c = text;; c++) {
    if (*c == ' ' || *c == '\0') {
      if (!word.empty())
        out.push_back(word);
      word.clear();
      if (*c == '\0')
        return out;
    }
    else
      word += *c;
  }
}

// Joins three sources by record name: the family list, the calls found in the pattern source and
// the flag in the compiled table. It checks which functions a constraint uses, not how it combines
// them; that the constraint decides rightly is left to the tests with positions.
TEST(EndgamePatterns, EachConstraintKeepsToItsFamily)
{
  const std::string proper = "proper_eye_space", marginal = "marginal_eye_space";
  const std::string reading = "play_attack_defend_n", reading2 = "play_attack_defend2_n";
  // The eye-space functions that a constraint may mix with reading. max_eye_value is permitted
  // there but stands in no needs group of that family, so it alone does not fulfil the eye-space
  // part.
  const std::set<std::string> eye_tests = {"eye_space", proper, marginal, "max_eye_value"};
  std::set<std::string> eye_and_reading = eye_tests;
  eye_and_reading.insert({reading, reading2});
  // Between them the families name 67 records, the same figure as the tally of records with a
  // constraint. A record whose constraint gains a call from outside its family has to move to
  // another family or widen the allowed set, which also widens it for every record of that family.
  const std::vector<Family> families = {
      {"proper eye space", "EE101 EE103 EE104 EE802 EE803 CE13 CE14 CE23 CF1", {{proper}},
       {proper}},
      {"marginal eye space", "EE4 EE202 EE403 EE404 EE405 EE804", {{marginal}}, {marginal}},
      {"both eye-space tests", "EE205 EE901 EE902 CE4 CE15 CE15b CE18 CE20",
       {{proper}, {marginal}}, {proper, marginal}},
      {"both and the eye value", "EE201", {{proper}, {marginal}, {"max_eye_value"}},
       {proper, marginal, "max_eye_value"}},
      {"eye space and reading",
       "EE1 EE2b EE6 EE103b EE103c EE105 EE106 EE203 EE204 EE301 EE302 EF2 EF2b EF2c EF101 CE19",
       {{"eye_space", proper, marginal}, {reading, reading2}}, eye_and_reading},
      {"reading", "EE2 EE851", {{reading}}, {reading}},
      {"reading and somewhere", "EE2c EF1", {{reading}, {"somewhere"}}, {reading, "somewhere"}},
      {"liberties", "EE102 EE1002", {{"countlib"}}, {"countlib"}},
      {"liberties after the move", "EE1001", {{"accurate_approxlib"}}, {"accurate_approxlib"}},
      {"eye space and liberties after the move", "CE16 CE16b CE17",
       {{"eye_space", proper, marginal}, {"accurate_approxlib"}},
       {"eye_space", proper, marginal, "accurate_approxlib"}},
      {"eye space and liberties", "CE21", {{proper}, {"countlib"}}, {proper, "countlib"}},
      {"dragon status", "EE407 EE408 EE409 EE410 EE501 EE502 CE1 CE2", {{"matcher_status"}},
       {"matcher_status"}},
      {"influence", "EE504", {{"influence_moyo_color"}}, {"influence_moyo_color"}},
      {"influence and liberties", "CE24", {{"influence_moyo_color"}, {"countlib"}},
       {"influence_moyo_color", "countlib"}},
      {"half eye and safety", "EY1 EY2", {{"halfeye"}, {"lives"}}, {"halfeye", "lives"}},
      {"half eye", "EY3 EY4", {{"halfeye"}}, {"halfeye"}},
      {"half eye and reading", "EY5", {{"halfeye"}, {reading}}, {"halfeye", reading}},
      {"safety", "CE9", {{"safe_move"}, {"obvious_false_eye"}},
       {marginal, "safe_move", "obvious_false_eye"}},
  };
  std::map<std::string, std::set<std::string>> calls = constraint_calls();
  // Holds pointers into families, which is const and outlives the map, so they stay valid through
  // the loop below.
  std::map<std::string, const Family *> family_of;
  for (const Family &f : families)
    for (const std::string &name : words_of(f.names)) {
      // The name must still be new when it is entered. Without this check the later family would
      // silently replace the earlier one and the record would be judged by the wrong rule.
      EXPECT_EQ(family_of.count(name), 0u) << name << " in two families";
      family_of[name] = &f;
    }
  for (const struct pattern *p : records(endpat)) {
    SCOPED_TRACE(p->name);
    auto f = family_of.find(p->name);
    // Works in both directions: a record with a flag must be in a family, and one without must be
    // in none. It is an ASSERT, so the test stops at the first record that breaks it and the
    // records after that go unchecked in that run.
    ASSERT_EQ(f != family_of.end(), p->autohelper_flag != 0);
    // Only records without a constraint get here with no family, as the assertion above has just
    // shown; they have no calls to check.
    if (f == family_of.end())
      continue;
    SCOPED_TRACE(f->second->what);
    // Indexing the map creates an empty set for a name the source did not give. Nothing is then
    // found to be forbidden, but the needs check fails, so a constraint that was not read cannot
    // pass unnoticed.
    const std::set<std::string> &used = calls[p->name];
    // The upper bound: each call found must be permitted. The needs check after it is the lower
    // bound, and both are required, since an empty constraint would pass this one and an overgrown
    // one would pass the other.
    for (const std::string &call : used)
      EXPECT_EQ(f->second->allowed.count(call), 1u) << call;
    for (const std::set<std::string> &group : f->second->needs)
      EXPECT_TRUE(std::any_of(group.begin(), group.end(),
                              [&used](const std::string &c) { return used.count(c) == 1; }))
          << "needs one of " << *group.begin();
  }
}

// The class words of the table and its minimum territorial values, with
// the number of records holding each.
TEST(EndgamePatterns, TheTableKeepsItsClassWordsAndMinimumValues)
{
  // The counts add up to 81, so each record is covered by one word. The eight records whose word
  // lacks 0x2000000 are the four with 0x10000005, the two with 0x4001005 and the single ones with
  // 0x20000005 and 0x10000004, which leaves 73.
  const std::map<int, int> class_words = {
      {0x2001005, 22}, {0x2000805, 6},  {0x12001005, 6}, {0x2001025, 6},  {0x2000004, 5},
      {0x2000005, 4},  {0x22001005, 4}, {0x22000805, 4}, {0x2000011, 4},  {0x10000005, 4},
      {0x12000805, 2}, {0x4001005, 2},  {0x2009005, 2},  {0x22000825, 2}, {0x32001005, 1},
      {0x22009005, 1}, {0x2001015, 1},  {0x12000005, 1}, {0x22000005, 1}, {0x2001001, 1},
      {0x20000005, 1}, {0x10000004, 1}};
  // These counts add up to 73, the figure for minimum territory in the tally test. The keys are
  // floats compared exactly, so they have to be written as float literals: 0.1 as a double, when
  // narrowed, gives the same key, but a value reached by arithmetic might not.
  const std::map<float, int> minimum_values = {{0.1f, 7}, {0.5f, 11}, {1.0f, 35}, {2.0f, 15},
                                               {2.5f, 1}, {3.0f, 2},  {5.0f, 1},  {8.0f, 1}};
  std::map<int, int> words;
  std::map<float, int> minima;
  for (const struct pattern *p : records(endpat)) {
    // Indexing a missing key starts its count at 0, so the maps need no preparation and hold only
    // words and values that really occur.
    words[p->class_]++;
    // Only records that claim a minimum are counted. Without the test the eight others would all
    // land under the key 0.0, which the expected map does not have.
    if (p->class_ & CLASS_MIN_TERRITORY)
      minima[p->minterritory]++;
  }
  // Comparing whole maps catches an unexpected word as well as a wrong count. Changing one
  // record's word alters two entries, the old word's count and the new one's.
  EXPECT_EQ(words, class_words);
  EXPECT_EQ(minima, minimum_values);
}

// The trace lines "pattern 'NAME'+ll matched at V" of one endgame scan for
// color on the analysed diagram.
std::string endgame_matches(const char *diagram, int color)
{
  // The position is analysed first, as the scan's constraints ask about eye space, dragon status
  // and influence. That analysis runs outside the capture, so its own output cannot mix with the
  // match lines.
  setup_analysis(diagram);
  examine_position(color, EXAMINE_ALL);
  unfit_pattern_db(&endpat_db);
  // The matches are observed through the trace, as the scan hands back no list here. verbose is a
  // global raised just around endgame_shapes and put back to 0 inside the same lambda, so later
  // scans and analyses in the run stay quiet.
  std::string trace = capture_stderr([color] {
    verbose = 1;
    endgame_shapes(color);
    verbose = 0;
  });
  std::string lines;
  size_t at = 0;
  // Walks through the trace from one "pattern '" to the next and drops all text between the match
  // lines.
  while ((at = trace.find("pattern '", at)) != std::string::npos) {
    size_t end = trace.find('\n', at);
    // The + 1 keeps the newline, which the tests use to mark the end of the vertex. If the last
    // line had no newline, end would be npos and the length would wrap to a very large number;
    // substr then takes the rest of the text, and the next find from npos ends the loop.
    lines += trace.substr(at, end - at + 1);
    // Goes on from the end of the line just copied, so a line is copied once even if the same
    // words appeared in it again.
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

// Proves that each pattern can fire: a record whose shape or constraint could never be met would
// still pass all the table checks. There are 78 cases here; the remaining three records, EF2, EF2b
// and EF2c, have their positions in TheCornerDescentsKeepToTheirDistance. Nothing counts the cases
// against the table, so a new record needs its case added by hand.
TEST(EndgamePatterns, EachRecordIsAcceptedAtItsMove)
{
  struct Case {
    const char *what;
    const char *diagram;
    const char *match;  // "NAME VERTEX": the record accepted at that move for Black
  };
  // Black is to move in all cases, so X is the side whose move is looked for. A diagram needs more
  // than the local shape: the walls make groups alive or enclose territory so that the constraint
  // holds too. Other patterns may match on the same diagram and are ignored. In the CE3 case, for
  // example, row 5 reads ". X X . X X", and the gap in it is D5, the expected move.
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
      {"EE2: connect at the second-line cut",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "X X X O O O O . .\n"
       ". . X O O . . . .\n"
       ". . . X . O . . .\n"
       ". . . . . . . . .\n",
       "EE2 C2"},
      {"EE2b: connect under the peep",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "X X X O O O O . .\n"
       "X . . O O . . . .\n"
       "X X X . X . . . .\n"
       ". . . . . . . . .\n",
       "EE2b D2"},
      {"EE2c: the first-line hane that holds",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n",
       "EE2c D1"},
      {"EE4: block the first-line stone",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . X . . . .\n"
       ". . . O . . . . .\n",
       "EE4 E1"},
      {"EE101: extend on the second line",
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . . . . . . . .\n",
       "EE101 D2"},
      {"EE103: the first-line diagonal",
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . O . . . .\n"
       ". . . . . . . . .\n",
       "EE103 D1"},
      {"EE401: the second-line descent",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "EE401 E2"},
      {"EE402: block the second-line crawl",
       ". . . O X X . . .\n"
       ". . . O X X . . .\n"
       ". . . O X X . . .\n"
       ". . . O X X . . .\n"
       ". . . O X X . . .\n"
       ". . . O X X . . .\n"
       ". . . O X X . . .\n"
       ". . . O . . . . .\n"
       ". . . . . . . . .\n",
       "EE402 E2"},
      {"EE403: the second-line hane",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "EE403 D2"},
      {"EE405: block the monkey-jump stone",
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . X X O . . .\n"
       ". . . . O . . . .\n",
       "EE405 D1"},
      {"EE411: the first-line push",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . X . . . .\n",
       "EE411 D1"},
      {"EE412: connect in front of the pushing stone",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . X . . . .\n"
       ". . . O . X . . .\n",
       "EE412 E1"},
      {"EE414: block on the second line",
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . O O . . .\n"
       ". . . . . . . . .\n",
       "EE414 D2"},
      {"EE202: descend beside the first-line stone",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . X . . .\n",
       "EE202 E1"},
      {"EE801: the first-line hane",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n",
       "EE801 D1"},
      {"EE804: extend along the first line",
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X . . O . . .\n",
       "EE804 D1"},
      {"CE6: the neutral point",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . X . . . . .\n"
       ". . . . O . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE6 E6"},
      {"CE12: the dame on a line",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . X . O . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE12 E6"},
      {"CE22: push out between the stones",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . X O . . . .\n"
       ". . . X . . . . .\n"
       ". . . . O . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE22 E5"},
      {"EE104: the large knight's slide on the first line",
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . . . . . . . .\n",
       "EE104 F1"},
      {"EE409: take the ko on the first line",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X X . . .\n"
       ". . O . O X . . .\n",
       "EE409 D1"},
      {"EE410: capture the stone under the wall",
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . X X X O . . .\n"
       ". . . O X . . . .\n",
       "EE410 C1"},
      {"EE501: connect the first-line stone in atari",
       ". . X O O O . . .\n"
       ". . X O O O . . .\n"
       ". . X O O O . . .\n"
       ". . X O O O . . .\n"
       ". . X O O O . . .\n"
       ". . X O O O . . .\n"
       ". . X O O O . . .\n"
       ". . X O O O . . .\n"
       ". . X . X O . . .\n",
       "EE501 D1"},
      {"EE502: take the ko at the corner point",
       "O X . . . . . . .\n"
       "O X . . . . . . .\n"
       "O X . . . . . . .\n"
       "O X . . . . . . .\n"
       "O X . . . . . . .\n"
       "O X . . . . . . .\n"
       "O X . . . . . . .\n"
       "O X . . . . . . .\n"
       ". O X . . . . . .\n",
       "EE502 A1"},
      {"EE504: extend into the open side",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . O . . .\n"
       ". . X . . O . . .\n"
       ". . X . . . . . .\n"
       ". . . . . . . . .\n",
       "EE504 D2"},
      {"EE1001: the second-line hane that keeps its liberties",
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X . . . . . .\n"
       ". . . . . . . . .\n",
       "EE1001 D2"},
      {"EE1002: block the strong crawl",
       "O O O X X . . . .\n"
       "O O O X X . . . .\n"
       "O O O X X . . . .\n"
       "O O O X X . . . .\n"
       "O O O X X . . . .\n"
       "O O O X X . . . .\n"
       "O O O X X . . . .\n"
       "O O O O . . . . .\n"
       ". . . . . . . . .\n",
       "EE1002 E2"},
      {"CE1: connect the stone in atari",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . O . . . .\n"
       ". . . O X O . . .\n"
       ". . . . . . . . .\n"
       ". . . . X . . . .\n"
       ". . . X X . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE1 E5"},
      {"CE2: capture the cutting stone",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . X . . . .\n"
       ". . . X O X . . .\n"
       ". . . . . . . . .\n"
       ". . . . O . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE2 E4"},
      {"CE4: block the push beside our stone",
       ". . . . . O . . .\n"
       ". . . . . O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . X . O . . .\n"
       ". . . X O . . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n",
       "CE4 E8"},
      {"CE18: close the gap the stone faces",
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . . O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . X O . . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n",
       "CE18 E7"},
      {"EY2: make our half eye real",
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X . O . . . .\n"
       ". O X X . . . . .\n"
       ". O X . X . . . .\n"
       ". O O X X . . . .\n"
       ". O O X . . . . .\n",
       "EY2 E4"},
      {"EY4: make the opponent's half eye false",
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . X . . . .\n"
       ". X O O . . . . .\n"
       ". X O . O . . . .\n"
       ". X X O O . . . .\n"
       ". X X O . . . . .\n",
       "EY4 E4"},
      {"EY5: make the half eye false with a stone that holds",
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . X . . . .\n"
       ". X O O . . . . .\n"
       ". X O . O . . . .\n"
       ". X X O O . . . .\n"
       ". X X O . . . . .\n",
       "EY5 E4"},
      {"EY3: make the half eye false beside our stone",
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . . . . . .\n"
       ". X O . X . . . .\n"
       ". X O O . X . . .\n"
       ". X O . O . . . .\n"
       ". X X O O . . . .\n"
       ". X X O . . . . .\n",
       "EY3 E4"},
      {"CE15: push toward the hole in the wall",
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . . . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n",
       "CE15 E3"},
      {"CE16: block the stone pushed into the gap",
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X O O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . . O . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n",
       "CE16 E6"},
      {"EE205: the second-line hane toward the corner",
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       "O O O X . . . . .\n"
       ". . . X . . . . .\n"
       ". . . X . . . . .\n",
       "EE205 C2"},
      {"EE901: push on toward the corner",
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       "O O O X . . . . .\n"
       ". . X X . . . . .\n"
       ". . . X . . . . .\n",
       "EE901 B2"},
      {"EE902: block the second-line hane in the corner",
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       "X X X O . . . . .\n"
       ". . O O . . . . .\n"
       ". . . O . . . . .\n",
       "EE902 B2"},
      {"EE201: the first-line hane in the corner",
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       ". X X O . . . . .\n"
       "X X X O . . . . .\n"
       ". X O O . . . . .\n"
       ". . . . . . . . .\n",
       "EE201 C1"},
      {"EE803: the hane at the 2-1 point",
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       ". O O X . . . . .\n"
       "O O O X . . . . .\n"
       ". O X X . . . . .\n"
       ". . . . X . . . .\n",
       "EE803 B1"},
      {"EF1: the first-line descent that threatens the hane",
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . . . . . . . .\n",
       "EF1 C1"},
      {"EF101: the descent that takes away the opponent's hane",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n",
       "EF101 E1"},
      {"CE21: block the pushed stone short of liberties",
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . . . . .\n"
       ". . . X O . . . .\n"
       ". . . X X . O . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n"
       ". . . X . O . . .\n",
       "CE21 E6"},
      {"EE105: the second-line hane that holds",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "EE105 D2"},
      {"EE106: the second-line descent against a hane that would hold",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "EE106 E2"},
      {"EE204: the first-line hane that holds",
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . O X . . . .\n"
       ". . . . . . . . .\n",
       "EE204 D1"},
      {"EE6: block the second-line crawl into the corner",
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       "X X X O . . . . .\n"
       ". . O O . . . . .\n"
       ". . . . . . . . .\n",
       "EE6 B2"},
      {"EE103b: the first-line diagonal toward the stone by the corner",
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X . . . . . .\n"
       ". O X X . . . . .\n"
       ". O . X . . . . .\n"
       ". . . . . . . . .\n",
       "EE103b C1"},
      {"EE103c: the first-line diagonal toward the stone on the edge",
       ". . O X . . . . .\n"
       ". . O X . . . . .\n"
       ". . O X . . . . .\n"
       ". . O X . . . . .\n"
       ". . O X . . . . .\n"
       "O O O X . . . . .\n"
       "O X X X . . . . .\n"
       "O . X . . . . . .\n"
       ". . . . . . . . .\n",
       "EE103c B1"},
      {"EE203: the small knight's slide",
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . . . . . . .\n",
       "EE203 F1"},
      {"EE301: block the first-line hane in the corner",
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       "X X X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . O . . . . . .\n",
       "EE301 B1"},
      {"EE302: the descent that stops the monkey jump",
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . X . . . O . .\n"
       ". . . . . . . . .\n",
       "EE302 C1"},
      {"EE404: capture the hane stone left in atari",
       ". . . X O . . . .\n"
       ". . . X O . . . .\n"
       ". . . X O . . . .\n"
       ". . . X O . . . .\n"
       ". . . X O . . . .\n"
       ". . . X O . . . .\n"
       ". . . X O . . . .\n"
       ". . . X O . . . .\n"
       ". . X O . . . . .\n",
       "EE404 E1"},
      {"EE802: the descent facing the stone across a gap, along the side",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". X X X X X X X X\n"
       ". X . . . . . . .\n"
       ". . . . . . . . .\n"
       ". O O O O O O O O\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "EE802 A6"},
      {"CE9: the margin beside the point we cannot enter",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "O O O O O O O O O\n"
       "O O O . O O O O O\n"
       ". . . . X X X X X\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE9 D4"},
      {"CE13: stretch along the stone beside ours",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "X X X . . . O O O\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n"
       ". . . . X O . . .\n",
       "CE13 E6"},
      {"CE14: close the two-point gap on the side the stone faces",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "O O O O O O O O O\n"
       ". . . O . . . . .\n"
       "X X X . . X X X X\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE14 D5"},
      {"CE15b: push into the knight's-move gap",
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . O . . . .\n"
       ". . X . . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n"
       ". . X O . . . . .\n",
       "CE15b D5"},
      {"CE16b: block behind the wedge in our wall",
       ". . . . X . O . .\n"
       ". . . . X . O . .\n"
       ". . . . X . O . .\n"
       ". . . . X . O . .\n"
       ". . . . O . O . .\n"
       ". . . . X . O . .\n"
       ". . . . X . O . .\n"
       ". . . . X . O . .\n"
       ". . . . X . O . .\n",
       "CE16b D5"},
      {"CE17: hane at the head of the pushing stone",
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X O . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n"
       ". . . X . . O . .\n",
       "CE17 E6"},
      {"CE19: wedge into the gap of the wall",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "X X X X X X X X X\n"
       ". . . . X . . . .\n"
       "O O O O . O O O O\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE19 E5"},
      {"CE20: block in front of the jump's gap",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "X X X X . X X X X\n"
       ". . . . . . . . .\n"
       "O O O O O O O O O\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CE20 E5"},
      {"CE23: extend toward the stone, one point short",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "O O O O O O O . .\n"
       ". . . . . . O . .\n"
       "X X X X . . O . .\n"
       ". . . . . X O . .\n"
       ". . . . . X O . .\n"
       ". . . . . X O . .\n"
       ". . . . . X O . .\n",
       "CE23 E5"},
      {"CF1: peep at the gap of the wall",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       "O O O O . O O O O\n"
       ". . . . . . . . .\n"
       "X X X X X X X X X\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n",
       "CF1 E4"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string matches = endgame_matches(c.diagram, BLACK);
    std::string match = c.match;
    // The match text is split at its blank: "EE102 C1" gives the name EE102 and the vertex C1.
    std::string name = match.substr(0, match.find(' '));
    std::string at = match.substr(match.find(' ') + 1);
    bool found = false;
    // Looks at each match of the record in turn, since one shape can fit at several places or in
    // several orientations; k++ steps past the match just seen. The closing quote keeps EE1 from
    // finding EE101, and any transformation number may follow the plus sign. 12 is the length of "
    // matched at ", and the last 1 is the newline, which makes the vertex match in full and not as
    // a prefix.
    for (size_t k = 0; (k = matches.find("pattern '" + name + "'+", k)) != std::string::npos; k++)
      found = found || matches.compare(matches.find(" matched at ", k), 12 + at.size() + 1,
                                       " matched at " + at + "\n") == 0;
    // On failure the message lists all matches of the scan, which shows whether the record fired
    // at another point or not at all.
    EXPECT_TRUE(found) << match << "\n" << matches;
    // Constraints that read out moves play them on the board's move stack. The depth must be back
    // at 0 after the scan, or the next diagram would start with trial moves still in place.
    EXPECT_EQ(stackp, 0);
  }
}

// The descents beside the opponent's stone by the corner: each record
// fits one distance of the stone from the corner, so the one accepted at
// the descent is the only one that gives its followup.
TEST(EndgamePatterns, TheCornerDescentsKeepToTheirDistance)
{
  struct Case {
    const char *row;
    const char *record;
    const char *descent;
  };
  // White's wall moves one column further from the edge each time, on B, C and D, and Black's wall
  // beside it moves along. The descent is thus the point under Black's wall: C1, D1 and E1.
  const Case cases[] = {{". O X . . . . . .\n", "EF2", "C1"},
                        {". . O X . . . . .\n", "EF2b", "D1"},
                        {". . . O X . . . .\n", "EF2c", "E1"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.record);
    std::string diagram;
    // Eight copies of the row and the empty first line below make the nine rows of the board.
    for (int row = 9; row >= 2; row--)
      diagram += c.row;
    diagram += ". . . . . . . . .\n";
    std::string matches = endgame_matches(diagram.c_str(), BLACK);
    // The +0 asks for the untransformed pattern, which fits because these diagrams use the bottom
    // left corner, the one the records themselves are drawn for.
    EXPECT_NE(matches.find(std::string("pattern '") + c.record + "'+0 matched at " + c.descent),
              std::string::npos)
        << matches;
    // For the expected record the find must succeed and for the two others it must fail, wherever
    // on the board and in whatever orientation. The quote after the name keeps EF2 from also
    // finding EF2b and EF2c.
    for (const char *name : {"EF2", "EF2b", "EF2c"})
      EXPECT_EQ(matches.find(std::string("pattern '") + name + "'+") != std::string::npos,
                std::string(name) == c.record)
          << name << "\n" << matches;
  }
}

// One point of the position decides a constraint.  Black's block at B1
// of White's hane C1 (connected to D1): White's atari at B2 captures the
// block unless Black holds B3 as well.  Black's D4 under White's pocket
// D5, where a black stone would be captured: while a diagonal below the
// pocket is open it may still become White's eye and the margin point is
// worth taking; with Black on both diagonals it is plainly false already.
TEST(EndgamePatterns, OnePointDecidesTheConstraint)
{
  const char *const corner_walls =
      ". . X O . . . . .\n"
      ". . X O . . . . .\n"
      ". . X O . . . . .\n"
      ". . X O . . . . .\n"
      ". . X O . . . . .\n"
      ". . X O . . . . .\n";
  const char *const corner_bottom =
      ". . X O . . . . .\n"
      ". . O O . . . . .\n";
  const char *const pocket =
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      "O O O O O O O O O\n"
      "O O O . O O O O O\n";
  const char *const open_rows =
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n";
  struct Case {
    const char *what;
    const char *top;     // the rows above those that differ
    const char *rows;    // the rows that differ
    const char *bottom;  // the rows below them
    // A full line with its newline pins transformation and move. A shorter text, such as "pattern
    // 'CE9'+", takes in any match of the record, which makes the claim stronger when it must be
    // absent.
    const char *match;   // the line of the record accepted for Black
    bool accepted;
  };
  // For EE301 the rejected case looks at the single line for B1 and says nothing of other points.
  // For CE9 with C4 black the record must not match anywhere on the board, so that text stops
  // after the plus sign.
  const Case cases[] = {
      {"EE301 with B3 empty", corner_walls, "X . X O . . . . .\n", corner_bottom,
       "pattern 'EE301'+0 matched at B1\n", false},
      {"EE301 with B3 black", corner_walls, "X X X O . . . . .\n", corner_bottom,
       "pattern 'EE301'+0 matched at B1\n", true},
      {"CE9 with C4 empty", pocket, ". . . . X X X X X\n", open_rows,
       "pattern 'CE9'+0 matched at D4\n", true},
      {"CE9 with C4 black", pocket, ". . X . X X X X X\n", open_rows, "pattern 'CE9'+", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string diagram = std::string(c.top) + c.rows + c.bottom;
    std::string matches = endgame_matches(diagram.c_str(), BLACK);
    // One comparison serves both outcomes: the line must be found exactly when accepted is true. A
    // rejected case alone would prove little, as a misspelt match text would pass it too; the
    // accepted case with the same record guards against that.
    EXPECT_EQ(matches.find(c.match) != std::string::npos, c.accepted) << matches;
  }
}

// The counterpart to the EE407 case on corner_stones, where the same shape on the first line is
// accepted at A1. Here the stones still touch the left edge, so it is the bottom edge of the
// record's EDGE_BOTTOM | EDGE_LEFT that is not met.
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
  // The bare name is searched for, so a match in any orientation or at any vertex fails the test.
  // This works because no other name of the table contains EE407.
  EXPECT_EQ(matches.find("EE407"), std::string::npos) << matches;
}

// The diagram is that of the EE102 case above with the black stone on D3 taken away. White's
// string C2 D2 then has the liberties C1, D1, E2 and D3, where the accepted position leaves it the
// first three. EE102 belongs to the family that calls countlib, and its constraint has to turn the
// match down.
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
  // No other table name contains EE102, EE1002 included, so the plain name is enough to show that
  // the record matched nowhere.
  EXPECT_EQ(matches.find("EE102"), std::string::npos) << matches;
}

}  // namespace
