// The compiled owl databases owl_defendpat, owl_attackpat and
// owl_vital_apat against what each table is: its names in table order,
// the class bits, transformations and constraints of each record, the
// values told record by record, the records given element by element,
// and the totals of the whole table: records, values, transformations and
// anchors, which no table may exceed while its records are being written
// and which it must meet once it has them all.  The edge constraints and
// element kinds follow the shapes the records draw: only the kinds the
// table is said to use may occur, in whatever number the shapes need (the
// stated mix cannot be met by shapes that are each right for Go).
#include <map>
#include <set>
#include <sstream>

#include "pattern_support.h"

namespace {

// Adds a word to a blank-separated text.
void append_word(std::string &text, const std::string &word)
{
  // The blank goes only between words, so equal lists of words always give equal texts.
  if (!text.empty())
    text += ' ';
  text += word;
}

// Splits at any run of blanks. The long name lists are adjacent string literals that the compiler
// joins, so each line but the last has to end in a blank to keep two names apart.
std::vector<std::string> words(const std::string &text)
{
  std::istringstream in(text);
  std::vector<std::string> out;
  std::string w;
  while (in >> w)
    out.push_back(w);
  return out;
}

// The place of each record in the table's full order of names: the
// records, in their order, are the full order with some names left out.
// -1 for a record that does not fit.
std::vector<int> places(const std::vector<struct pattern *> &recs,
                        const std::vector<std::string> &order)
{
  // The search only moves forward through the order. With the order D1 D2 D3, the records D1 D3
  // get places 0 and 2, while D3 D1 get 2 and -1; after one misfit every later record gets -1 too.
  std::vector<int> out;
  size_t k = 0;
  for (const struct pattern *rec : recs) {
    while (k < order.size() && order[k] != rec->name)
      k++;
    out.push_back(k < order.size() ? (int)k : -1);
    // Stepping past the matched name lets a repeated name match its next occurrence, so the second
    // A1334 gets place 214 and not 211 again.
    if (k < order.size())
      k++;
  }
  return out;
}

// The places in the full order of the names of a list; a name that occurs
// more than once stands for its first occurrence.
std::set<int> places_of(const std::vector<std::string> &order, const std::string &list)
{
  std::set<int> out;
  for (const std::string &name : words(list))
    for (size_t k = 0; k < order.size(); k++)
      if (order[k] == name) {
        // Only the first occurrence counts; the caller must add later ones by their place. A
        // listed name that is not in the order adds nothing, which the size checks on the longer
        // lists bring to light.
        out.insert((int)k);
        break;
      }
  return out;
}

// What every owl record shares: a value and nothing else of the value
// fields, a move on an empty element, a constraint or nothing, no helper.
void expect_owl_record(const struct pattern *rec)
{
  SCOPED_TRACE(rec->name);
  EXPECT_TRUE(rec->class_ & CLASS_VALUE);
  EXPECT_GT(rec->value, 0);
  // Values have to be whole numbers, because the totals use them as integer keys.
  EXPECT_EQ(rec->value, (int)rec->value);
  EXPECT_TRUE(rec->maxvalue == 0 && rec->minterritory == 0 && rec->maxterritory == 0
              && rec->shape == 0 && rec->followup == 0 && rec->reverse_followup == 0);
  EXPECT_EQ(rec->helper, nullptr);
  EXPECT_TRUE(rec->autohelper_flag == 0 || rec->autohelper_flag == AUTOHELPER_CONSTRAINT);
  // The autohelper function and its flag go together: a record has both or neither.
  EXPECT_EQ(rec->autohelper != nullptr, rec->autohelper_flag != 0);
  // Stays false when no element lies on the move, so the move has to be one of the pattern's own
  // elements and an empty one.
  bool move_element = false;
  for (int k = 0; k < rec->patlen; k++)
    if (rec->patn[k].x == rec->movei && rec->patn[k].y == rec->movej)
      move_element = rec->patn[k].att == ATT_EMPTY;
  EXPECT_TRUE(move_element);
}

// The totals of a table that the Parts state: each a map from a key to
// the number of records (or elements) with it.
struct Totals {
  // The first four maps count records, so the counts of each add up to the number of records;
  // elements counts single pattern elements. The edges key is the whole combination of edge bits,
  // not one bit.
  std::map<int, int> values, trfno, anchors, edges, elements;
};

// Each record adds one to four of the maps and one per element to the last. Keys that never occur
// are absent, which matters when whole maps are compared.
Totals totals_of(const std::vector<struct pattern *> &recs)
{
  Totals t;
  for (const struct pattern *rec : recs) {
    t.values[(int)rec->value]++;
    t.trfno[rec->trfno]++;
    t.anchors[rec->anchored_at_X]++;
    t.edges[rec->edge_constraints]++;
    for (int k = 0; k < rec->patlen; k++)
      t.elements[rec->patn[k].att]++;
  }
  return t;
}

// While a table is incomplete no total may exceed the stated one (a key
// that is not stated at all counts as 0); once complete, they are equal.
void expect_within(const std::map<int, int> &have, const std::map<int, int> &stated,
                   bool complete, const char *what)
{
  SCOPED_TRACE(what);
  if (complete) {
    // Comparing whole maps also fails on a stated key that no record has, which the loop below
    // cannot notice because it visits only the keys in use.
    EXPECT_EQ(have, stated);
    return;
  }
  for (const auto &[key, n] : have) {
    // A key that was never stated is allowed zero times, so its first use already fails.
    auto it = stated.find(key);
    EXPECT_LE(n, it == stated.end() ? 0 : it->second) << "key " << key;
  }
}

// Every key in use is one the table is said to use.
void expect_kinds_among(const std::map<int, int> &have, const std::map<int, int> &stated,
                        const char *what)
{
  SCOPED_TRACE(what);
  // Only the keys of the stated map are looked at; its counts are not compared.
  for (const auto &[key, n] : have)
    EXPECT_TRUE(stated.count(key)) << "key " << key << " used " << n << " times";
}

// Compares a table with its stated figures. Values, transformations and anchors are upper limits
// until the table has size records and must then match exactly, while edges and elements are held
// to the stated kinds in either case.
void expect_totals(const std::vector<struct pattern *> &recs, const Totals &stated,
                   size_t size)
{
  // More records than stated ends the comparison here, since the table could then count as neither
  // complete nor partly written.
  ASSERT_LE(recs.size(), size);
  bool complete = recs.size() == size;
  Totals have = totals_of(recs);
  expect_within(have.values, stated.values, complete, "values");
  expect_within(have.trfno, stated.trfno, complete, "transformations");
  expect_within(have.anchors, stated.anchors, complete, "anchors");
  expect_kinds_among(have.edges, stated.edges, "edges");
  expect_kinds_among(have.elements, stated.elements, "elements");
}

// The elements as a sorted set of "X(1,1)" words: the order within each
// attribute group does not matter.
std::string element_set(const struct pattern *rec)
{
  // Indexed by the attribute code of an element, so the characters must stay in the order of those
  // codes. The diagrams use the same characters, which is what makes the two texts comparable.
  static const char kind[8] = {'.', 'X', 'O', 'x', 'o', ',', '?', '!'};
  // The set sorts the words as text, so -1 and 1 are not in numerical order. That does no harm,
  // because diagram_set sorts its words in the same way.
  std::set<std::string> set;
  for (int k = 0; k < rec->patlen; k++) {
    std::ostringstream s;
    s << kind[rec->patn[k].att] << "(" << rec->patn[k].x << "," << rec->patn[k].y << ")";
    set.insert(s.str());
  }
  std::string text;
  for (const std::string &w : set)
    append_word(text, w);
  return text;
}

// A diagram of rows from the top as offsets from its first row and
// column (top, left): X O . x o and * (the move, an empty element); "-"
// has no element.
std::string diagram_set(int top, int left, const std::vector<std::string> &rows)
{
  std::set<std::string> set;
  for (size_t r = 0; r < rows.size(); r++)
    for (size_t c = 0; c < rows[r].size(); c++) {
      // The move is drawn as a star but stored as an ordinary empty element. Its position is not
      // taken from the star; expect_given compares it separately.
      char ch = rows[r][c] == '*' ? '.' : rows[r][c];
      if (ch == '-')
        continue;
      std::ostringstream s;
      // For D1, with top 0 and left -1, the star in row 1 and column 2 becomes .(1,1), which is
      // also the stated move. The format has to match the one in element_set.
      s << ch << "(" << top + (int)r << "," << left + (int)c << ")";
      set.insert(s.str());
    }
  std::string text;
  for (const std::string &w : set)
    append_word(text, w);
  return text;
}

// One expected record, drawn as a diagram. The move is given twice, as the star and as movei and
// movej, and the two have to agree when an entry is added.
struct Given {
  const char *name;
  // These may be negative, since elements are stored relative to the pattern's own origin, which
  // need not be the top left corner.
  int top, left;                // offsets of the first row and column
  std::vector<std::string> rows;
  int movei, movej;
  int edges;
  int trfno;
  int anchored_at_X;
};

// Compares one record with its drawing. Unlike expect_told_values, it fails when the table has no
// record of that name.
void expect_given(struct pattern *table, const Given &g)
{
  SCOPED_TRACE(g.name);
  const struct pattern *rec = find_pattern(table, g.name);
  // Ends the check for this record, because the lines below read through the pointer.
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(element_set(rec), diagram_set(g.top, g.left, g.rows));
  EXPECT_EQ(rec->movei, g.movei);
  EXPECT_EQ(rec->movej, g.movej);
  EXPECT_EQ(rec->edge_constraints, g.edges);
  EXPECT_EQ(rec->trfno, g.trfno);
  EXPECT_EQ(rec->anchored_at_X, g.anchored_at_X);
}

// The names of each table in table order.
const char *const defence_names =
    "D1 D2 D3 D100 D101 D102 D103 D104 D104b D105 D106 D107 D108 D109 D110 D111 D112 D113 "
    "D114 D115 D116 D117 D118 D119 D120 D121 D122 D200 D201 D202 D203 D204 D205 D206 D207 "
    "D208 D209 D209b D210 D211 D212 D213 D214 D215 D216 D217 D217b D218 D219 D220 D221 D222 "
    "D223 D224 D225 D300 D301 D302 D303 D304 D305 D306 D307 D308 D308b D309 D309b D310a "
    "D310b D311 D313 D314 D315 D316 D317 D318 D400 D401 D402 D403 D404 D405 D406 D407 D408 "
    "D500 D501 D502 D503 D504 D505 D506 D507 D508 D509 D510 D511 D512 D513 D600 D601 D602 "
    "D603 D604 D605 D606 D607 D608 D609 D610 D611 D612 D613 D614 D615 D616 D616a D617 D618 "
    "D619 D620 D621 D622 D623 D700 D701 D702 D703 D704 D704b D705 D706 D707 D708 D709 D710 "
    "D711 D712 D713 D714 D715 D800 D801 D802 D803 D804 D804b D805 D805b D806 D807 D808 D809 "
    "D810 D811 D812 D813 D814 D815 D816 D817 D818 D818b D819 D820 D820b D821 D822 D823a "
    "D823b D824 D825 D826 D827 D828 D829 D830 D900 D901 D902 D903 D904 D905 D906 D907 D908 "
    "D1000 D1001 D1001b D1002 D1003 D1004 D1005 D1006 D1007 D1100 D1101 D1102 D1103 D1104 "
    "D1105 D1106 D1107 D1108 D1108b D1109 D1110 D1111 D1112 D1113 D1114 D1115 D1116 D1117 "
    "D1118 D1119 D1120 D1120b D1121 D1122 D1123 D1124 D1125 D1126 D1127 D1128 D1129 D1130 "
    "D1131 D1200 D1201 D1202 D1203 D1204 D1205 D1206 D1300 D1300b D1301 D1302 D1303 D1304 "
    "D1305 D1306 D1307 D1308 D1309 D1309b D1310 D1311 D1312 D1313 D1314 D1315 D1316 D1317 "
    "D1318 D1319 D1320 D1321 D1322 D1323 D1324 D1325 D1326 D1327 D1328 D1329 D1330 D1331 "
    "D1332 D1333 D1333b D1334 D1335 D1336 D1337 D1338 D1339 D1340 D1341 D1342 D1343a D1343b "
    "D1343c D1344 D1345 D1346 D1347 D1348 D1349 D1350 D1351 D1352 D1353 D1354 D1355 D1356 "
    "D1357 D1358 D1359 D1360 D1361 D1400 D1400b D1401 D1402 D1403 D1404 D1405 D1405b D1406 "
    "D1407 D1408 D1409 D1410 D1411 D1411b D1412 D1413 D1414 D1415 D1416 D1417 D1418 D1419 "
    "D1420 D1421 D1422";

// A1334, A1335 and A1336 are repeated on purpose, and D1346 stands among the attack names. The
// place of a name in this list identifies its record, so the order and the repeats must be kept.
const char *const attack_names =
    "A1 A2 A101 A102 A103 A104 A105 A106 A107 A108 A109 A110 A201 A202 A203 A204 A205 A205b "
    "A206 A206b A207 A207b A207c A208 A209 A210 A211 A212 A213 A214 A215 A216 A217 A217b "
    "A218 A219 A220 A221 A222 A223 A224 A225 A226 A227 A228 A229 A229b A229c A229d A230 A231 "
    "A301 A302 A303 A304 A401 A402 A403 A404 A405 A406 A406b A407 A408 A409 A410 A411 A412 "
    "A413 A414 A415 A416 D1346 A501 A502 A503 A504 A505 A506 A507 A508 A509 A510 A601 A602 "
    "A603 A603b A604 A605 A606 A607 A608 A609 A610 A611 A612 A613 A701 A702 A703 A704 A705 "
    "A705b A706 A707 A708 A709 A710 A711 A712 A713 A714 A801 A802 A803 A804 A805 A806 A807 "
    "A808 A809 A810 A901 A902 A902b A903 A904 A905 A906 A907 A908 A909 A910 A911 A912 A913 "
    "A914 A915 A916 A917 A1001 A1001b A1002 A1003 A1004 A1005 A1006 A1007 A1008 A1008b A1009 "
    "A1010 A1011 A1012 A1101 A1101b A1102 A1103 A1104 A1105 A1106 A1107 A1108 A1109 A1110 "
    "A1111 A1112 A1201 A1203 A1204 A1205 A1206 A1207 A1208 A1301 A1302 A1303 A1303b A1304 "
    "A1305 A1305b A1306 A1307 A1308 A1309 A1310 A1310b A1311 A1312 A1313 A1314 A1315 A1316 "
    "A1317 A1318 A1319 A1319b A1320 A1321 A1322 A1323 A1324 A1325 A1326 A1327 A1328 A1329 "
    "A1330 A1331 A1332 A1333 A1334 A1335 A1336 A1334 A1335 A1336 A1401 A1402 A1501 A1502 "
    "A1503 A1601 A1602 A1603 A1604 A1605 A1606 A1607 A1608 A1608b A1609";

// The class bits and the constraint of every record against the lists of
// its table; any other class bit than those listed is an error.
struct ClassLists {
  // The sets hold places in the table's order and not names, so that two records with the same
  // name can be listed differently.
  std::set<int> no_safety, safe_for_opponent, cut, connection, constrained;
};

void expect_classes(const std::vector<struct pattern *> &recs,
                    const std::vector<std::string> &order, const ClassLists &lists)
{
  // Places are worked out for the whole table at once, because the place of a record depends on
  // the records before it.
  std::vector<int> at = places(recs, order);
  // The class bits an owl record may carry; a bit outside this mask fails for every record.
  int known = CLASS_VALUE | CLASS_NO_SAFETY_CHECK | CLASS_SAFE_FOR_OPPONENT | CLASS_CUT
              | CLASS_CONNECTION;
  for (size_t k = 0; k < recs.size(); k++) {
    const struct pattern *rec = recs[k];
    SCOPED_TRACE(rec->name);
    expect_owl_record(rec);
    // Without a place the record cannot be looked up in the lists, so checking stops at the first
    // misfit. The later records would have no place either.
    ASSERT_NE(at[k], -1) << "not a name of the table, or out of its order";
    auto listed = [&](const std::set<int> &set) { return set.count(at[k]) == 1; };
    // Each comparison works in both directions: a listed record must have the bit, and a record
    // with the bit must be listed.
    EXPECT_EQ((rec->class_ & CLASS_NO_SAFETY_CHECK) != 0, listed(lists.no_safety));
    EXPECT_EQ((rec->class_ & CLASS_SAFE_FOR_OPPONENT) != 0, listed(lists.safe_for_opponent));
    EXPECT_EQ((rec->class_ & CLASS_CUT) != 0, listed(lists.cut));
    EXPECT_EQ((rec->class_ & CLASS_CONNECTION) != 0, listed(lists.connection));
    EXPECT_EQ(rec->class_ & ~known, 0);
    EXPECT_EQ(rec->autohelper_flag != 0, listed(lists.constrained));
  }
}

// The values the Parts tell record by record, for the records written.
void expect_told_values(struct pattern *table, const std::map<std::string, int> &values)
{
  // Names the table does not have yet are skipped, so the values can be checked while the table is
  // still growing.
  for (const auto &[name, value] : values)
    if (const struct pattern *rec = find_pattern(table, name)) {
      EXPECT_EQ(rec->value, value) << name;
    }
}

class OwlTables : public ::testing::Test {
protected:
  // Runs before each test of the fixture, so no test depends on what another one left behind.
  void SetUp() override { reset_pattern_test(19); }
};

}  // namespace

TEST_F(OwlTables, DefenceRecordsInOrderWithTheirClassesAndConstraints)
{
  // The database must point at the very array that the records are read from; otherwise the checks
  // below would say nothing about the table in use.
  EXPECT_EQ(owl_defendpat_db.patterns, owl_defendpat);
  const std::vector<std::string> order = words(defence_names);
  // Guards the typed list itself. A name lost or doubled by mistake would shift every later place,
  // and DefenceTotals uses the same number as the size of the full table.
  ASSERT_EQ(order.size(), 329u);
  ClassLists lists;
  // The order within a list is free, since each name is looked up separately; D308 and D1111 may
  // therefore stand at the end.
  lists.no_safety = places_of(order, "D308b D623 D816 D817 D818 D818b D820 D820b D830 D1402 "
                                     "D1403 D1404 D1405 D1405b D1408 D1409 D1410 D1411 D1411b "
                                     "D1419 D1420 D1421 D1422 D308 D1111");
  lists.safe_for_opponent = places_of(order, "D209 D209b D601 D622 D702 D706 D714 D901 D1001 "
                                             "D1001b D1316 D1320 D1321 D1322 D1323 D1324 "
                                             "D1325 D1348 D308");
  lists.cut = places_of(order, "D107 D303 D1100 D1105 D1108 D1108b D1110 D1112 D1113 D1114 "
                               "D1124 D1331 D1333 D1333b D1335 D1337 D1345 D1111");
  lists.connection = places_of(order, "D1000");
  // D1000 is the only defence record that may have the connection bit; expect_classes fails on any
  // other.
  lists.constrained = places_of(order,
      "D1 D104 D104b D115 D116 D117 D118 D122 D213 D219 D220 D223 D300 D301 D304 D306 D307 "
      "D308 D308b D309 D309b D310a D310b D311 D315 D316 D317 D318 D400 D401 D405 D503 D504 "
      "D505 D506 D507 D508 D509 D510 D511 D601 D602 D603 D604 D606 D607 D608 D610 D611 D614 "
      "D615 D616 D616a D617 D618 D620 D622 D623 D701 D702 D703 D704 D704b D705 D706 D707 D708 "
      "D709 D710 D711 D712 D713 D715 D804 D806 D807 D808 D809 D810 D817 D818 D818b D820b D822 "
      "D825 D826 D829 D901 D902 D903 D904 D905 D908 D1000 D1001 D1002 D1003 D1004 D1006 D1007 "
      "D1100 D1101 D1102 D1103 D1104 D1106 D1108 D1108b D1109 D1110 D1111 D1112 D1113 D1114 "
      "D1116 D1117 D1119 D1120 D1122 D1123 D1124 D1125 D1126 D1130 D1131 D1201 D1202 D1203 "
      "D1204 D1205 D1206 D1300 D1300b D1301 D1302 D1303 D1304 D1305 D1306 D1307 D1308 D1309 "
      "D1309b D1310 D1311 D1312 D1313 D1314 D1315 D1316 D1317 D1320 D1321 D1322 D1323 D1324 "
      "D1325 D1326 D1327 D1328 D1330 D1331 D1332 D1333 D1333b D1334 D1335 D1336 D1337 D1338 "
      "D1339 D1340 D1341 D1343a D1343b D1343c D1344 D1345 D1346 D1347 D1348 D1349 D1350 D1351 "
      "D1352 D1354 D1355 D1356 D1357 D1358 D1359 D1360 D1400 D1400b D1401 D1402 D1404 D1405 "
      "D1405b D1411 D1411b D1413 D1415 D1416 D1417 D1418 D1419 D1420 D1421 D1422");
  // A misspelt or doubled name would make the set smaller than the list, so the size shows that
  // all the names were found.
  EXPECT_EQ(lists.constrained.size(), 210u);
  std::vector<struct pattern *> recs = records(owl_defendpat);
  expect_classes(recs, order, lists);
  for (const struct pattern *rec : recs)
    EXPECT_TRUE(rec->trfno == 2 || rec->trfno == 4 || rec->trfno == 8) << rec->name;
  const std::map<std::string, int> trfno = {{"D1000", 4}, {"D1100", 4}, {"D1101", 4},
                                            {"D1320", 2}};
  for (const auto &[name, n] : trfno)
    if (const struct pattern *rec = find_pattern(owl_defendpat, name)) {
      // The general check above allows 2, 4 or 8 for every record; these four have their exact
      // number stated.
      EXPECT_EQ(rec->trfno, n) << name;
    }
  // The one winning defence, and the values of the records told one by one.
  expect_told_values(owl_defendpat,
                     {{"D1104", 100}, {"D1101", 95}, {"D1108b", 95}, {"D623", 95},
                      {"D1100", 90},  {"D1111", 90}, {"D1", 75},     {"D104", 75},
                      {"D300", 80},   {"D1302", 80}, {"D507", 80},   {"D1125", 79},
                      {"D1000", 60},  {"D901", 60},  {"D1402", 45},  {"D1415", 35},
                      {"D1417", 35},  {"D604", 35},  {"D715", 35},   {"D1320", 35},
                      {"D220", 40},   {"D116", 50},  {"D711", 25},   {"D701", 70}});
}

TEST_F(OwlTables, DefenceTotals)
{
  Totals stated;
  // Pairs of a value and the number of records with it. The counts add up to 329, as do those of
  // the transformations and anchors, so a change to one record moves two counts of a map and not
  // one.
  stated.values = {{25, 10}, {26, 1}, {30, 8},  {35, 35}, {36, 7},  {39, 1},  {40, 5},
                   {45, 20}, {46, 1}, {50, 14}, {55, 7},  {60, 21}, {61, 1},  {65, 6},
                   {69, 1},  {70, 23}, {71, 2}, {72, 1},  {75, 28}, {76, 3},  {77, 5},
                   {79, 3},  {80, 51}, {81, 8}, {82, 5},  {84, 1},  {85, 19}, {86, 4},
                   {89, 1},  {90, 24}, {95, 12}, {100, 1}};
  stated.trfno = {{2, 3}, {4, 17}, {8, 309}};
  stated.anchors = {{ANCHOR_OWN, 196}, {ANCHOR_OPPONENT, 133}};
  // Only the combinations are enforced here. A record with EDGE_TOP and EDGE_LEFT together would
  // fail, but a different number of EDGE_BOTTOM records would not.
  stated.edges = {{0, 139},
                  {EDGE_BOTTOM, 124},
                  {EDGE_BOTTOM | EDGE_LEFT, 46},
                  {EDGE_BOTTOM | EDGE_RIGHT, 11},
                  {EDGE_LEFT, 3},
                  {EDGE_TOP, 3},
                  {EDGE_TOP | EDGE_RIGHT, 2},
                  {EDGE_RIGHT, 1}};
  stated.elements = {{ATT_EMPTY, 1927},       {ATT_OWN, 787},
                     {ATT_OPPONENT, 551},     {ATT_OWN_OR_EMPTY, 342},
                     {ATT_OPPONENT_OR_EMPTY, 61}, {ATT_BARRIER, 1}};
  expect_totals(records(owl_defendpat), stated, 329);
}

TEST_F(OwlTables, DefenceRecordsGivenElementByElement)
{
  expect_given(owl_defendpat, {"D1", 0, -1, {"-X..", "O.*.", "O...", "....", "...."}, 1, 1,
                               EDGE_BOTTOM, 8, ANCHOR_OPPONENT});
  // The shape is its own mirror image across the diagonal through the move and the X, so four
  // transformations give all its different images.
  expect_given(owl_defendpat, {"D1000", 0, 0, {"O*", "XO"}, 0, 1, 0, 4, ANCHOR_OWN});
  // With both offsets at -1, the star in row 2 and column 3 lies at (1,2), the stated move.
  expect_given(owl_defendpat, {"D1104", -1, -1, {"--oo-", ".O..O", "...*X", "....."}, 1, 2,
                               EDGE_BOTTOM, 8, ANCHOR_OWN});
  // The table's one barrier point is in D305, where it matches as an empty
  // point.
  for (const struct pattern *rec : records(owl_defendpat))
    for (int k = 0; k < rec->patlen; k++)
      if (rec->patn[k].att == ATT_BARRIER) {
        EXPECT_STREQ(rec->name, "D305");
      }
}

TEST_F(OwlTables, AttackRecordsInOrderWithTheirClassesAndConstraints)
{
  EXPECT_EQ(owl_attackpat_db.patterns, owl_attackpat);
  const std::vector<std::string> order = words(attack_names);
  // The count includes both records of each repeated name, and AttackTotals takes the same number
  // as the full size.
  ASSERT_EQ(order.size(), 232u);
  // Three names occur twice, as records 211 to 216.
  for (int k : {211, 212, 213})
    EXPECT_EQ(order[k], order[k + 3]);
  ClassLists lists;
  lists.no_safety = places_of(order,
      "A219 A503 A603 A603b A604 A605 A606 A607 A608 A609 A610 A901 A902 A902b A903 A904 "
      "A905 A906 A907 A908 A909 A910 A911 A912 A913 A914 A915 A916 A917 A1203 A1204 A1205 "
      "A1206 A1302 A1303 A1303b A1304 A1305 A1305b A1306 A1307 A1308 A1309 A1310 A1310b "
      "A1311 A1312 A1314 A1316 A1317 A1318 A1319 A1319b A1320 A1321 A1322 A1323 A1327 "
      "A1328 A1329 A1330 A1331 A1332 A1333 A1334 A1335 A1336 A1503 A1601 A1602 A1603 A1604 "
      "A1605 A1606 A1607 A1608 A1608b A1609");
  // Both records of each repeated name waive the safety test.
  for (int k : {214, 215, 216})
    lists.no_safety.insert(k);
  // The list names 78 records, each found at its first occurrence, and the three places inserted
  // above bring it to 81.
  EXPECT_EQ(lists.no_safety.size(), 81u);
  // The cut and connection sets are left empty for this table, so an attack record with either
  // class bit fails.
  lists.safe_for_opponent =
      places_of(order, "A1 A108 A502 A708 A801 A802 A1001 A1001b");
  // A name that two records share is constrained in the first only.
  lists.constrained = places_of(order,
      "A104 A201 A209 A210 A214 A217b A219 A223 A224 A226 A227 A228 A229 A229b A229c A229d "
      "A230 A301 A303 A401 A402 A403 A405 A406 A406b A408 A409 A410 A411 A412 A414 A415 D1346 "
      "A502 A509 A602 A603 A603b A606 A607 A608 A610 A611 A612 A613 A701 A702 A705 A705b A706 "
      "A707 A708 A709 A710 A713 A714 A803 A804 A809 A810 A902 A902b A904 A907 A908 A910 A911 "
      "A913 A914 A915 A1001 A1001b A1002 A1003 A1004 A1005 A1007 A1008 A1008b A1009 A1010 "
      "A1011 A1012 A1101 A1101b A1102 A1104 A1105 A1106 A1107 A1108 A1109 A1112 A1201 A1203 "
      "A1204 A1205 A1206 A1207 A1301 A1304 A1309 A1317 A1318 A1319 A1330 A1331 A1332 A1333 "
      "A1335 A1336 A1501 A1502 A1503 A1601 A1602 A1603 A1604 A1605 A1606 A1607");
  // A1335 and A1336 are listed and so constrained at places 212 and 213; at 215 and 216 the same
  // names must have no constraint.
  EXPECT_EQ(lists.constrained.size(), 121u);
  std::vector<struct pattern *> recs = records(owl_attackpat);
  expect_classes(recs, order, lists);

  // These thirteen records have four transformations. A1007 alone has two and all the others
  // eight, which agrees with the counts in AttackTotals.
  const std::set<std::string> four = {"A404",  "A410",  "A705",  "A705b", "A917",
                                      "A1001", "A1001b", "A1008", "A1011", "A1101",
                                      "A1101b", "A1107", "A1502"};
  for (const struct pattern *rec : recs)
    EXPECT_EQ(rec->trfno, std::string(rec->name) == "A1007" ? 2 : four.count(rec->name) ? 4 : 8)
        << rec->name;
  // The forced moves are the three records of value 99, none constrained.
  for (const struct pattern *rec : recs)
    if (rec->value == 99) {
      // Checks only that no other record has the value 99. That each of the three does have it is
      // checked by the told values below.
      EXPECT_TRUE(std::set<std::string>({"A105", "A212", "A213"}).count(rec->name)) << rec->name;
    }
  expect_told_values(owl_attackpat, {{"A105", 99},  {"A212", 99},   {"A213", 99},
                                     {"A1101", 93}, {"A1101b", 94}, {"A1107", 95},
                                     {"A1001", 80}, {"A1606", 35},  {"A1501", 35},
                                     {"D1346", 75}});
}

TEST_F(OwlTables, AttackTotals)
{
  Totals stated;
  // The counts add up to 232, the two records of each repeated name being counted separately.
  stated.values = {{20, 1},  {25, 3},  {30, 9},  {31, 1},  {35, 32}, {36, 1}, {39, 1},
                   {40, 3},  {41, 1},  {45, 21}, {50, 17}, {55, 18}, {58, 1}, {60, 13},
                   {61, 2},  {65, 9},  {70, 14}, {75, 15}, {78, 2},  {79, 5}, {80, 33},
                   {81, 1},  {82, 2},  {85, 11}, {90, 9},  {93, 1},  {94, 1}, {95, 2},
                   {99, 3}};
  stated.trfno = {{2, 1}, {4, 13}, {8, 218}};
  stated.anchors = {{ANCHOR_OWN, 91}, {ANCHOR_OPPONENT, 141}};
  stated.edges = {{EDGE_BOTTOM, 106},
                  {0, 62},
                  {EDGE_BOTTOM | EDGE_LEFT, 50},
                  {EDGE_BOTTOM | EDGE_RIGHT, 5},
                  {EDGE_TOP, 3},
                  {EDGE_LEFT, 2},
                  {EDGE_TOP | EDGE_LEFT, 2},
                  {EDGE_TOP | EDGE_RIGHT, 1},
                  {EDGE_RIGHT, 1}};
  // ATT_BARRIER is not a key here, so a barrier element in any attack record fails, while the
  // defence table may use it.
  stated.elements = {{ATT_EMPTY, 1290},           {ATT_OPPONENT, 575},
                     {ATT_OWN, 351},              {ATT_OPPONENT_OR_EMPTY, 142},
                     {ATT_OWN_OR_EMPTY, 84}};
  expect_totals(records(owl_attackpat), stated, 232);
}

TEST_F(OwlTables, AttackRecordsGivenElementByElement)
{
  // Column 2 of a diagram that starts at -3 is offset -1, so the star in row 1 gives the move
  // (1,-1).
  expect_given(owl_attackpat, {"A105", 0, -3, {"-..OxX", "..*X..", "......", "......"}, 1, -1,
                               EDGE_BOTTOM, 8, ANCHOR_OWN});
  expect_given(owl_attackpat, {"A212", 0, -3, {"..xX", "....", "..*O", "..X-"}, 2, -1,
                               EDGE_LEFT, 8, ANCHOR_OPPONENT});
  // Close to A212, but the first column is at -2 instead of -3, so a star drawn in the same place
  // stands for the move (2,0) and not (2,-1).
  expect_given(owl_attackpat, {"A213", 0, -2, {"..X.", "....", "..*O", "..X-"}, 2, 0,
                               EDGE_LEFT, 8, ANCHOR_OPPONENT});
  expect_given(owl_attackpat, {"A1101", -1, 0, {"...", "O*O", "-X-"}, 0, 1, 0, 4, ANCHOR_OWN});
  // Same shape, move and anchor as A1101; the told values, 93 and 94, tell the two apart.
  expect_given(owl_attackpat, {"A1101b", -1, 0, {"...", "O*O", "-X-"}, 0, 1, 0, 4, ANCHOR_OWN});
  // The same drawing as D1000 in the defence table, again with four transformations because of its
  // diagonal symmetry.
  expect_given(owl_attackpat, {"A1107", 0, 0, {"O*", "XO"}, 0, 1, 0, 4, ANCHOR_OWN});
  expect_given(owl_attackpat, {"A1001", 0, 0, {"XO", "*X"}, 1, 0, 0, 4, ANCHOR_OPPONENT});
  expect_given(owl_attackpat, {"A1606", 0, 0, {"XXO-", "*.XO", ".X.-"}, 1, 0, EDGE_BOTTOM, 8,
                               ANCHOR_OPPONENT});
  // The two stones mirror each other across the diagonal through the move but differ in colour, so
  // no image repeats and all eight transformations are needed.
  expect_given(owl_attackpat, {"A1501", 0, -1, {"-O", "X*"}, 1, 0, 0, 8, ANCHOR_OWN});
  expect_given(owl_attackpat, {"D1346", 0, -1, {"-X.O", "O.*.", "o...", "xxxx"}, 1, 1, 0, 8,
                               ANCHOR_OPPONENT});
}

TEST_F(OwlTables, VitalPointRecordsInOrderWithTheirClassesAndConstraints)
{
  EXPECT_EQ(owl_vital_apat_db.patterns, owl_vital_apat);
  std::vector<std::string> order;
  // The names run from VA1 to VA18 without gaps or letter suffixes, so the order is generated and
  // not typed.
  for (int k = 1; k <= 18; k++)
    order.push_back("VA" + std::to_string(k));
  ClassLists lists;
  // The cut, connection and safe-for-opponent sets stay empty, so none of those class bits may
  // occur in this table.
  lists.no_safety = places_of(order, "VA2 VA4 VA5 VA6 VA7 VA8 VA9 VA10 VA11 VA12 VA13 VA15 VA17");
  lists.constrained =
      places_of(order, "VA1 VA2 VA6 VA8 VA9 VA10 VA11 VA13 VA14 VA15 VA16 VA17 VA18");
  std::vector<struct pattern *> recs = records(owl_vital_apat);
  expect_classes(recs, order, lists);
  const std::map<std::string, int> value = {
      {"VA1", 75},  {"VA2", 45},  {"VA3", 45},  {"VA4", 45},  {"VA5", 45},  {"VA6", 45},
      {"VA7", 45},  {"VA8", 45},  {"VA9", 45},  {"VA10", 35}, {"VA11", 65}, {"VA12", 75},
      {"VA13", 85}, {"VA14", 35}, {"VA15", 45}, {"VA16", 46}, {"VA17", 35}, {"VA18", 35}};
  // The map names all eighteen records, so every value of this table is checked by name and not
  // only through the totals.
  expect_told_values(owl_vital_apat, value);
  for (const struct pattern *rec : recs) {
    SCOPED_TRACE(rec->name);
    EXPECT_EQ(rec->trfno, 8);
    // VA14 is the one record anchored at an own stone, which matches the single ANCHOR_OWN in
    // VitalPointTotals.
    EXPECT_EQ(rec->anchored_at_X,
              std::string(rec->name) == "VA14" ? ANCHOR_OWN : ANCHOR_OPPONENT);
  }
  expect_given(owl_vital_apat, {"VA1", -1, 0, {"-x--", "X.X-", ".X*O", "X.X-"}, 1, 2, 0, 8,
                                ANCHOR_OPPONENT});
  if (const struct pattern *va10 = find_pattern(owl_vital_apat, "VA10")) {
    EXPECT_EQ(va10->movei, 0);
    EXPECT_EQ(va10->movej, 1);
  }
  // Only the bottom bit is required; the mask leaves room for a side edge as well. A table without
  // this record passes over the check.
  if (const struct pattern *va11 = find_pattern(owl_vital_apat, "VA11")) {
    EXPECT_EQ(va11->edge_constraints & EDGE_BOTTOM, EDGE_BOTTOM);
  }
}

TEST_F(OwlTables, VitalPointTotals)
{
  Totals stated;
  // These agree with the values told by name: 35 for VA10, VA14, VA17 and VA18, and 45 for VA2 to
  // VA9 and VA15, which makes nine.
  stated.values = {{35, 4}, {45, 9}, {46, 1}, {65, 1}, {75, 2}, {85, 1}};
  stated.trfno = {{8, 18}};
  stated.anchors = {{ANCHOR_OWN, 1}, {ANCHOR_OPPONENT, 17}};
  stated.edges = {{0, 7}, {EDGE_BOTTOM | EDGE_LEFT, 7}, {EDGE_BOTTOM, 3}, {EDGE_TOP, 1}};
  stated.elements = {{ATT_OPPONENT, 79},          {ATT_EMPTY, 56},
                     {ATT_OWN, 33},               {ATT_OPPONENT_OR_EMPTY, 16},
                     {ATT_OWN_OR_EMPTY, 3}};
  // Exact equality applies only once all 18 records are there; with fewer, the counts above are
  // upper limits.
  expect_totals(records(owl_vital_apat), stated, 18);
}
