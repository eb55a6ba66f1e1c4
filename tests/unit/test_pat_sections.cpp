// The general move-pattern table `pat` against its section table: for each
// of the 22 sections its place in table order, its records, generated
// functions (constraint only, action only, both) and helpers with their
// members by name, anchors, edge constraints, class bits and value ranges,
// all recomputed from the compiled records.  While a section is still being
// written, its records are checked against what the section allows (the
// right members, no more records of a kind than the section holds, values
// in range) and the test is reported as skipped with the count so far.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "pattern_support.h"

namespace {

// One range a section allows for a value field. Both ends are inclusive. While a section is partly
// written, nonzero values only have to lie inside; once it is complete, lo and hi must also be the
// smallest and largest values found, so shape 5 to 8 in CC needs a record at 5 and one at 8.
struct ValueRange {
  const char *field;            // "value", "maxvalue", "minterritory", ... "reverse_followup"
  float lo, hi;
};

// The list is checked in both directions: a record named here must use the helper, and a record of
// the section using the helper must be named here.
struct HelperMembers {
  const char *helper;           // helper function's name
  const char *members;          // blank-separated record names
};

// The numbers of a row depend on each other: last - first + 1 equals records, and both the two
// anchor counts and the edge counts add up to records. For CC that is 76 - 0 + 1 = 77 and 44 + 33
// = 77. Class counts need not add up, because a record may carry several class bits.
struct Section {
  const char *name;             // name prefix of its records
  int first, last;              // index range in the complete table
  int records;
  // Slot k counts the records whose autohelper_flag is k + 1. The same order is used for the three
  // member lists below.
  int functions[3];             // constraint only, action only, constraint and action
  // Helpers are counted apart from generated functions, so one record may add to both: ED39 is a
  // constraint member and also names throw_in_atari_helper.
  int helpers;                  // records that name a helper
  int anchors[2];               // anchored at an own stone, at an opponent stone
  // The key is the whole edge_constraints mask, not a single edge, and records with mask 0 need
  // their own entry. An entry with count 0 would break the comparison of a complete section, since
  // the tally holds only masks it has met.
  std::vector<std::pair<int, int>> edges;            // edge_constraints value: records
  std::vector<std::pair<const char *, int>> classes; // class bit (without CLASS_): records
  // A field without an entry here must be zero in the section's records; a nonzero one fails in
  // check_values.
  std::vector<ValueRange> values;                    // value fields the section gives
  const char *constraint_members;
  const char *action_members;
  const char *both_members;
  std::vector<HelperMembers> helper_members;
};

// The table is a static local, so it is built at the first call and is ready whenever the
// parameterized tests ask for a row or its name. The order of the rows matters: it is the order in
// which the sections must stand in `pat`.
const std::vector<Section> &sections()
{
  // Each row's first is the previous row's last plus 1, so adding a record to one section shifts
  // the indices of all later rows. CC ends at 76 and EC starts at 77. The totals in
  // WholeTableCounts are sums over these rows and have to change with them.
  static const std::vector<Section> table = {
    {"CC", 0, 76, 77, {46, 0, 4}, 0, {44, 33},
     {{0, 77}},
     {{"CUT", 43}, {"OWN_NOT_DEAD", 34}, {"CONNECTION", 28}, {"OPPONENT_NOT_DEAD", 6}, {"SAFE_FOR_OPPONENT", 5}, {"WEAK_CONNECTION", 4}, {"SHAPE", 3}, {"STRATEGICAL_ATTACK", 2}, {"BLOCK_TERRITORY", 1}, {"NO_SAFETY_CHECK", 1}, {"STRATEGICAL_DEFENSE", 1}},
     {{"shape", 5, 8}},
     "CC2 CC3 CC4 CC6 CC7 CC8 CC11 CC12 CC13 CC15 CC16 CC17 CC20 CC25 CC26 CC27 CC29 CC33 CC35 CC36 CC37 CC38 CC39 CC40 CC43 CC44 CC45 CC46 CC47 CC48 CC49 CC50 CC51 CC52 CC53 CC54 CC55 CC64 CC66 CC67 CC68 CC70 CC71 CC74 CC77 CC78",
     "",
     "CC30 CC31 CC32 CC57",
     {}},
    {"EC", 77, 180, 104, {53, 0, 5}, 0, {55, 49},
     {{0, 5}, {2, 99}},
     {{"CUT", 56}, {"OWN_NOT_DEAD", 52}, {"CONNECTION", 41}, {"OPPONENT_NOT_DEAD", 11}, {"STRATEGICAL_DEFENSE", 9}, {"SAFE_FOR_OPPONENT", 9}, {"SHAPE", 8}, {"STRATEGICAL_ATTACK", 8}, {"VALUE", 4}, {"WEAK_CONNECTION", 2}, {"JOSEKI_MINOR", 1}, {"BLOCK_TERRITORY", 1}},
     {{"value", 5, 20}, {"shape", 2, 6}},
     "EC4 EC5 EC6 EC7 EC8 EC8a EC7a EC13 EC17 EC21 EC22 EC23 EC24 EC25 EC26 EC29 EC31 EC33 EC34 EC35 EC36 EC39 EC55 EC56 EC57 EC58 EC59 EC63 EC64 EC66 EC67 EC68 EC69 EC70 EC71 EC73 EC101 EC102 EC103 EC104 EC105 EC108 EC201 EC202 EC204 EC205 EC207 EC208 EC209 EC210 EC212 EC216 EC217",
     "",
     "EC1 EC2 EC16a EC27 EC28",
     {}},
    {"CS", 181, 206, 26, {7, 0, 0}, 1, {15, 11},
     {{0, 26}},
     {{"OPPONENT_NOT_DEAD", 26}, {"OWN_NOT_DEAD", 24}, {"STRATEGICAL_DEFENSE", 22}, {"STRATEGICAL_ATTACK", 21}, {"BLOCK_TERRITORY", 1}, {"NO_SAFETY_CHECK", 1}, {"SHAPE", 1}},
     {{"shape", 1, 1}},
     "CS1 CS6 CS11 CS16 CS17 CS21 CS24",
     "",
     "",
     {{"jump_out_helper", "CS9"}}},
    {"ES", 207, 208, 2, {0, 0, 0}, 0, {2, 0},
     {{2, 2}},
     {{"OPPONENT_NOT_DEAD", 2}, {"STRATEGICAL_DEFENSE", 2}},
     {},
     "",
     "",
     "",
     {}},
    {"EB", 209, 460, 252, {62, 1, 3}, 10, {123, 129},
     {{2, 242}, {6, 1}, {10, 9}},
     {{"OWN_NOT_DEAD", 197}, {"OPPONENT_NOT_DEAD", 182}, {"EXPAND_TERRITORY", 121}, {"BLOCK_TERRITORY", 111}, {"STRATEGICAL_DEFENSE", 55}, {"STRATEGICAL_ATTACK", 18}, {"SHAPE", 18}, {"EXPAND_MOYO", 14}, {"FOLLOWUP", 13}, {"VALUE", 11}, {"WEAK_CONNECTION", 10}, {"REVERSE_FOLLOWUP", 7}, {"CONNECTION", 3}, {"SAFE_FOR_OPPONENT", 2}, {"JOSEKI_LESS_URGENT", 1}, {"CUT", 1}},
     {{"value", 5, 30}, {"shape", -8, 10}, {"followup", 1, 8}, {"reverse_followup", 2, 6}},
     "EB4 EB313 EB317 EB402 EB403 EB409 EB411 EB506 EB520 EB521 EB603 EB604 EB605 EB612 EB619 EB624 EB625 EB631 EB632 EB637 EB638 EB639 EB640a EB640b EB640c EB702a EB702b EB705 EB706 EB707 EB711 EB713 EB714 EB802 EB808 EB918 EB924 EB925 EB1005 EB1008c EB1016 EB1101 EB1102 EB1302 EB1307 EB1310 EB1403 EB1404a EB1404b EB1405 EB1604 EB1605 EB1606b EB1708 EB1801 EB1804 EB1805 EB1808 EB1809 EB1810 EB1902 EB1906",
     "EB1609",
     "EB914 EB915 EB1905",
     {{"jump_out_far_helper", "EB401 EB402 EB403"}, {"jump_out_helper", "EB404 EB405 EB406 EB407 EB408 EB409"}, {"edge_double_sente_helper", "EB1102"}}},
    {"CB", 461, 616, 156, {56, 0, 0}, 18, {114, 42},
     {{0, 156}},
     {{"OWN_NOT_DEAD", 146}, {"OPPONENT_NOT_DEAD", 131}, {"BLOCK_TERRITORY", 75}, {"EXPAND_MOYO", 64}, {"STRATEGICAL_DEFENSE", 56}, {"EXPAND_TERRITORY", 54}, {"STRATEGICAL_ATTACK", 22}, {"SHAPE", 22}, {"WEAK_CONNECTION", 12}, {"SAFE_FOR_OPPONENT", 7}, {"FOLLOWUP", 5}, {"CONNECTION", 2}, {"VALUE", 1}, {"CUT", 1}, {"REVERSE_FOLLOWUP", 1}},
     {{"value", 12, 12}, {"shape", -3, 10}, {"followup", 3, 20}, {"reverse_followup", 5, 5}},
     "CB11 CB12 CB14 CB14a CB14b CB15 CB203 CB204 CB204b CB206 CB207 CB208 CB209 CB210 CB212 CB213 CB216 CB217 CB217a CB218 CB223 CB224 CB225 CB226 CB228 CB233 CB239 CB240 CB241a CB241b CB241c CB243 CB245 CB250 CB254 CB264 CB268 CB277 CB278 CB279 CB282 CB291 CB293 CB297 CB303 CB307 CB308 CB316 CB318 CB321 CB322 CB322a CB326 CB328 CB329 CB331",
     "",
     "",
     {{"jump_out_helper", "CB1 CB2 CB3 CB4 CB5 CB6 CB7 CB8 CB9 CB10 CB13 CB268"}, {"jump_out_far_helper", "CB101 CB102 CB103 CB104 CB105 CB106"}}},
    {"ED", 617, 701, 85, {38, 6, 6}, 3, {46, 39},
     {{0, 1}, {2, 76}, {8, 2}, {10, 6}},
     {{"OPPONENT_NOT_DEAD", 65}, {"OWN_NOT_DEAD", 59}, {"STRATEGICAL_DEFENSE", 50}, {"STRATEGICAL_ATTACK", 45}, {"SHAPE", 24}, {"EXPAND_TERRITORY", 17}, {"NO_SAFETY_CHECK", 11}, {"VALUE", 10}, {"FOLLOWUP", 7}, {"JOSEKI_STANDARD", 5}, {"CONNECTION", 5}, {"CUT", 4}, {"BLOCK_TERRITORY", 4}, {"EXPAND_MOYO", 4}, {"WEAK_CONNECTION", 1}, {"JOSEKI_LESS_URGENT", 1}},
     {{"value", 15, 30}, {"shape", -4, 10}, {"followup", 5, 10}},
     "ED4 ED7 ED8 ED13 ED18 ED19 ED22 ED23 ED24 ED25 ED29 ED32 ED39 ED40 ED41 ED43 ED45 ED48 ED49b ED53 ED54 ED55 ED57 ED62 ED66 ED67 ED68 ED69 ED70 ED72 ED73 ED74 ED75 ED76 ED77 ED78 ED79 ED82",
     "ED12 ED63 ED64 ED71 ED80 ED83",
     "ED37 ED38 ED42 ED58 ED59 ED81",
     {{"throw_in_atari_helper", "ED39 ED40 ED41"}}},
    {"CD", 702, 742, 41, {26, 0, 4}, 1, {17, 24},
     {{0, 41}},
     {{"OPPONENT_NOT_DEAD", 30}, {"STRATEGICAL_DEFENSE", 25}, {"OWN_NOT_DEAD", 21}, {"STRATEGICAL_ATTACK", 21}, {"SHAPE", 14}, {"VALUE", 7}, {"EXPAND_TERRITORY", 7}, {"EXPAND_MOYO", 5}, {"BLOCK_TERRITORY", 3}, {"NO_SAFETY_CHECK", 3}, {"FOLLOWUP", 2}, {"SAFE_FOR_OPPONENT", 1}, {"WEAK_CONNECTION", 1}, {"REVERSE_FOLLOWUP", 1}, {"CUT", 1}, {"JOSEKI_MINOR", 1}},
     {{"value", 7, 20}, {"shape", -3, 10}, {"followup", 3, 5}, {"reverse_followup", 8, 8}},
     "CD3 CD7 CD43 CD56 CD64 CD67 CD82 CD83 CD87 CD88 CD89 CD90 CD91 CD92b CD93 CD94 CD96 CD97 CD98 CD99 CD100 CD101 CD102 CD103 CD104 CD105",
     "",
     "CD40 CD41 CD76 CD77",
     {{"throw_in_atari_helper", "CD64"}}},
    {"F", 743, 842, 100, {16, 0, 0}, 1, {52, 48},
     {{2, 49}, {10, 48}, {14, 3}},
     {{"EXPAND_MOYO", 70}, {"SHAPE", 60}, {"JOSEKI_MINOR", 44}, {"JOSEKI_LESS_URGENT", 42}, {"EXPAND_TERRITORY", 32}, {"STRATEGICAL_ATTACK", 24}, {"STRATEGICAL_DEFENSE", 24}, {"BLOCK_TERRITORY", 16}, {"NO_SAFETY_CHECK", 7}, {"JOSEKI_STANDARD", 3}},
     {{"shape", -5, 4}},
     "F306 F307 F401 F410a F410b F410c F410d F410e F504 F603 F701 F702 F809 F810 F811 F902",
     "",
     "",
     {{"jump_out_helper", "F402"}}},
    {"J", 843, 881, 39, {4, 3, 0}, 0, {13, 26},
     {{2, 2}, {8, 2}, {10, 35}},
     {{"JOSEKI_STANDARD", 23}, {"STRATEGICAL_DEFENSE", 21}, {"NO_SAFETY_CHECK", 16}, {"JOSEKI_LESS_URGENT", 11}, {"STRATEGICAL_ATTACK", 9}, {"BLOCK_TERRITORY", 8}, {"EXPAND_MOYO", 7}, {"EXPAND_TERRITORY", 4}, {"SHAPE", 3}, {"VALUE", 3}, {"JOSEKI_URGENT", 2}, {"JOSEKI_MINOR", 1}},
     {{"value", 30, 35}, {"shape", -1, 5}},
     "J10 J27 J28 J33",
     "J29 J30 J37",
     "",
     {}},
    {"EJ", 882, 956, 75, {23, 9, 0}, 0, {31, 44},
     {{0, 1}, {2, 72}, {6, 1}, {8, 1}},
     {{"JOSEKI_STANDARD", 35}, {"STRATEGICAL_DEFENSE", 23}, {"EXPAND_MOYO", 12}, {"BLOCK_TERRITORY", 10}, {"JOSEKI_LESS_URGENT", 10}, {"STRATEGICAL_ATTACK", 9}, {"NO_SAFETY_CHECK", 5}, {"EXPAND_TERRITORY", 5}, {"OPPONENT_NOT_DEAD", 4}, {"SHAPE", 4}, {"JOSEKI_MINOR", 4}, {"OWN_NOT_DEAD", 3}, {"VALUE", 2}, {"CONNECTION", 2}, {"WEAK_CONNECTION", 1}},
     {{"value", 22, 30}, {"shape", -5, 5}},
     "EJ7 EJ12 EJ13 EJ14 EJ15 EJ31 EJ32 EJ45 EJ47 EJ51 EJ55 EJ56 EJ57 EJ59 EJ60 EJ62 EJ63 EJ64 EJ65 EJ66 EJ75 EJ77 EJ79",
     "EJ4 EJ18 EJ19 EJ20 EJ30 EJ39 EJ41 EJ49 EJ49b",
     "",
     {}},
    // One follow-up value, not three, so its range is its own: of the seki
    // moves only S7's threatens something worth 14 or more (S6's threat, the
    // capture of four corner stones, is worth about 8; S1 and S5 threaten
    // nothing; the others kill).
    {"S", 957, 965, 9, {9, 0, 0}, 0, {5, 4},
     {{10, 9}},
     {{"MIN_TERRITORY", 9}, {"OWN_NOT_DEAD", 5}, {"EXPAND_TERRITORY", 5}, {"OPPONENT_NOT_DEAD", 4}, {"NO_SAFETY_CHECK", 4}, {"BLOCK_TERRITORY", 4}, {"FOLLOWUP", 1}, {"REVERSE_FOLLOWUP", 2}},
     {{"minterritory", 5, 14}, {"followup", 16, 16}, {"reverse_followup", 14, 20}},
     "S1 S2 S3 S4 S5 S6 S6b S6c S7",
     "",
     "",
     {}},
    {"HH", 966, 982, 17, {0, 0, 0}, 17, {17, 0},
     {{0, 7}, {2, 5}, {10, 5}},
     {{"VALUE", 17}},
     {{"value", 1, 40}},
     "",
     "",
     "",
     {{"high_handicap_helper", "HH1 HH2 HH3 HH4 HH5 HH6 HH7 HH8 HH9 HH10 HH11 HH12 HH13 HH14 HH15 HH16 HH17"}}},
    {"Reinforce", 983, 989, 7, {1, 0, 0}, 5, {6, 1},
     {{0, 3}, {2, 4}},
     {{"VALUE", 7}, {"NO_SAFETY_CHECK", 5}, {"OWN_NOT_DEAD", 2}},
     {{"value", 1, 8}},
     "Reinforce101",
     "",
     "",
     {{"reinforce_helper", "Reinforce1 Reinforce2 Reinforce3 Reinforce4 Reinforce5"}}},
    {"LE", 990, 1005, 16, {15, 0, 0}, 0, {13, 3},
     {{0, 8}, {2, 7}, {10, 1}},
     {{"OWN_NOT_DEAD", 16}, {"VALUE", 15}, {"OPPONENT_NOT_DEAD", 13}, {"EXPAND_MOYO", 2}, {"WORTHWHILE_THREAT", 1}, {"FOLLOWUP", 1}},
     {{"value", 6, 15}, {"followup", 5, 5}},
     "LE1 LE2a LE2b LE3 LE4 LE5 LE6 LE7 LE8 LE10 LE11 LE12 LE13 LE14 LE15",
     "",
     "",
     {}},
    {"Conn", 1006, 1064, 59, {56, 0, 0}, 0, {55, 4},
     {{0, 53}, {2, 6}},
     {{"CONNECTION", 59}},
     {},
     "Conn102 Conn103 Conn104 Conn105 Conn106 Conn202 Conn203 Conn204 Conn205 Conn302 Conn303 Conn304 Conn305 Conn306 Conn307 Conn308 Conn309 Conn310 Conn311 Conn312 Conn313 Conn314 Conn315 Conn401 Conn402 Conn403 Conn501 Conn502 Conn503 Conn504 Conn505 Conn506 Conn507 Conn508 Conn509 Conn510 Conn601 Conn602 Conn603 Conn604 Conn605 Conn606 Conn607 Conn608 Conn609 Conn610 Conn611 Conn701 Conn702 Conn703 Conn704 Conn705 Conn706 Conn707 Conn708 Conn801",
     "",
     "",
     {}},
    {"Cut", 1065, 1070, 6, {6, 0, 0}, 0, {0, 6},
     {{0, 4}, {2, 2}},
     {{"OWN_NOT_DEAD", 6}, {"CUT", 6}},
     {},
     "Cut101 Cut201 Cut302 Cut303 Cut501 Cut601",
     "",
     "",
     {}},
    {"AS", 1071, 1073, 3, {1, 0, 2}, 0, {1, 2},
     {{2, 3}},
     {{"SHAPE", 1}, {"OWN_NOT_DEAD", 1}, {"OPPONENT_NOT_DEAD", 1}, {"NO_SAFETY_CHECK", 1}},
     {{"shape", -5, -5}},
     "AS1",
     "",
     "AS2 AS3",
     {}},
    {"Shape", 1074, 1147, 74, {32, 0, 0}, 0, {42, 32},
     {{0, 44}, {2, 30}},
     {{"SHAPE", 74}, {"OPPONENT_NOT_DEAD", 9}, {"OWN_NOT_DEAD", 4}, {"NO_SAFETY_CHECK", 2}},
     {{"shape", -20, 7}},
     "Shape1 Shape2 Shape3 Shape4 Shape9c Shape11 Shape12 Shape12b Shape13 Shape14 Shape15 Shape17 Shape18 Shape18b Shape19 Shape22 Shape25 Shape26 Shape28 Shape29 Shape30 Shape32 Shape34 Shape36 Shape39 Shape44 Shape46 Shape49 Shape52 Shape55 Shape58 Shape65",
     "",
     "",
     {}},
    {"Sente", 1148, 1165, 18, {13, 0, 3}, 0, {10, 8},
     {{0, 12}, {2, 6}},
     {{"FOLLOWUP", 11}, {"OPPONENT_NOT_DEAD", 8}, {"OWN_NOT_DEAD", 5}, {"REVERSE_FOLLOWUP", 4}, {"NO_SAFETY_CHECK", 3}, {"STRATEGICAL_DEFENSE", 1}, {"SHAPE", 1}},
     {{"shape", 1, 1}, {"followup", 5, 10}, {"reverse_followup", 5, 5}},
     "Sente1 Sente1b Sente1c Sente2 Sente4 Sente5 Sente6 Sente7 Sente8 Sente10 Sente11 Sente14 Sente15",
     "",
     "Sente12 Sente13 Sente13b",
     {}},
    {"DD", 1166, 1180, 15, {0, 0, 14}, 0, {9, 6},
     {{0, 13}, {2, 2}},
     {{"OWN_NOT_DEAD", 8}, {"SHAPE", 2}, {"OPPONENT_NOT_DEAD", 1}, {"SAFE_FOR_OPPONENT", 1}},
     {{"shape", -1, 2}},
     "",
     "",
     "DD1 DD2 DD2b DD3 DD4 DD5 DD6 DD7 DD8 DD9 DD10 DD11 DD12 DD13",
     {}},
    {"Temp", 1181, 1190, 10, {2, 3, 1}, 0, {8, 2},
     {{0, 2}, {2, 5}, {6, 2}, {10, 1}},
     {{"MAX_VALUE", 5}, {"OPPONENT_NOT_DEAD", 4}, {"SHAPE", 1}},
     {{"maxvalue", 1, 25}, {"shape", -10, -10}},
     "Temp3a Temp4",
     "Temp5 Temp6 Temp7a",
     "Temp7b",
     {}},

  };
  return table;
}

// Splitting on blanks means an empty list gives an empty set, which matches no record. As the
// result is a set, a name written twice in a list counts once.
std::set<std::string> words(const char *text)
{
  std::set<std::string> out;
  std::istringstream in(text);
  std::string w;
  while (in >> w)
    out.insert(w);
  return out;
}

// The letters before the number of a record name ("EB" of "EB640a").
std::string prefix_of(const std::string &name)
{
  // The cast is needed because isdigit is undefined for negative char values. A name without a
  // digit is returned whole, and the size test ends the loop.
  size_t k = 0;
  while (k < name.size() && !std::isdigit((unsigned char)name[k]))
    k++;
  return name.substr(0, k);
}

// A prefix, a number without leading zero and an optional lower-case letter.
bool well_formed(const std::string &name, const std::string &prefix)
{
  // Searching backwards from position 0 can only match at the start, so this asks whether the name
  // begins with the prefix.
  if (name.rfind(prefix, 0) != 0)
    return false;
  size_t k = prefix.size();
  size_t digits = k;
  while (digits < name.size() && std::isdigit((unsigned char)name[digits]))
    digits++;
  // No digit at all, as in a bare "EB", fails here, and so does a number starting with 0.
  if (digits == k || name[k] == '0')
    return false;
  // Either the digits reach the end or exactly one character follows them. For "EB640a" with
  // prefix "EB", k is 2 and digits stops at 5; 5 + 1 is the length 6 and 'a' is lower case, so it
  // passes. A second letter would fail.
  return digits == name.size() ||
         (digits + 1 == name.size() && std::islower((unsigned char)name[digits]));
}

// The name of the record's helper among the helpers of this table.
const char *helper_name(const struct pattern *p)
{
  // Helpers are recognized by function address. A helper missing from this array is reported as
  // unknown even if a section lists it, so a new helper has to be entered here as well as in its
  // section.
  static const std::pair<pattern_helper_fn_ptr, const char *> helpers[] = {
    {jump_out_helper, "jump_out_helper"},
    {jump_out_far_helper, "jump_out_far_helper"},
    {high_handicap_helper, "high_handicap_helper"},
    {reinforce_helper, "reinforce_helper"},
    {throw_in_atari_helper, "throw_in_atari_helper"},
    {edge_double_sente_helper, "edge_double_sente_helper"},
  };
  for (const auto &[fn, name] : helpers)
    if (p->helper == fn)
      return name;
  // A null result means the record has no helper. The text for an unlisted one equals no name in
  // the sections' lists, so check_membership reports the record.
  return p->helper ? "an unknown helper" : nullptr;
}

// Reads a field by the name used in the section table. The last return takes every name not tested
// before it, so a new field needs its own test above that line.
float value_field(const struct pattern *p, const std::string &field)
{
  if (field == "value")
    return p->value;
  if (field == "maxvalue")
    return p->maxvalue;
  if (field == "minterritory")
    return p->minterritory;
  if (field == "maxterritory")
    return p->maxterritory;
  if (field == "shape")
    return p->shape;
  if (field == "followup")
    return p->followup;
  return p->reverse_followup;
}

// Looks up the bit for a name given without its prefix: "SHAPE" finds CLASS_SHAPE. An unknown name
// gives 0, which no class_ value can match, so check_values would then demand that the field be
// zero.
int class_bit(const std::string &name)
{
  for (const named_code &c : class_bit_names)
    if (c.name == "CLASS_" + name)
      return c.value;
  return 0;
}

// The records of the compiled table, grouped into runs by name prefix.
struct SectionRun {
  // The pointers refer to the records inside `pat` itself; nothing is copied. first is the index
  // in `pat` of the run's first record.
  std::string prefix;
  int first;
  std::vector<const struct pattern *> records;
};

// Only neighbouring records are joined. If a prefix comes back after another one, it opens a
// second run, and that is how the tests notice a section that is split or out of place.
std::vector<SectionRun> runs_of_table()
{
  std::vector<SectionRun> runs;
  int k = 0;
  // A null patn marks the end of the table. k moves together with p, so it is the record's index
  // when a run is opened.
  for (const struct pattern *p = pat; p->patn; p++, k++) {
    std::string prefix = prefix_of(p->name);
    if (runs.empty() || runs.back().prefix != prefix)
      runs.push_back({prefix, k, {}});
    runs.back().records.push_back(p);
  }
  return runs;
}

// What the compiled records of one section add up to.
struct Tally {
  // The members mirror the expected numbers in Section so that the two can be compared directly.
  // values holds the smallest and largest nonzero value of each field and has no entry for a field
  // that is zero in all records.
  int functions[3] = {0, 0, 0};
  int helpers = 0;
  int anchors[2] = {0, 0};
  std::map<int, int> edges;
  std::map<std::string, int> classes;
  std::map<std::string, std::pair<float, float>> values;
};

Tally tally(const std::vector<const struct pattern *> &records)
{
  Tally t;
  for (const struct pattern *p : records) {
    // The flag is 0 for no function and 1 to 3 for the three kinds, hence the shift by one. A
    // larger flag would index past the array.
    if (p->autohelper_flag)
      t.functions[p->autohelper_flag - 1]++;
    t.helpers += p->helper != nullptr;
    // This is a two-way split: whatever is not ANCHOR_OWN is counted as anchored at an opponent
    // stone, so the two counts always add up to the number of records.
    t.anchors[p->anchored_at_X == ANCHOR_OWN ? 0 : 1]++;
    t.edges[p->edge_constraints]++;
    // One record adds to the count of each of its class bits. substr(6) drops the six letters of
    // "CLASS_" so that the keys match the names in the section table.
    for (const named_code &c : class_bit_names)
      if (p->class_ & c.value)
        t.classes[std::string(c.name).substr(6)]++;
    for (const char *field :
         {"value", "maxvalue", "minterritory", "maxterritory", "shape", "followup",
          "reverse_followup"}) {
      float v = value_field(p, field);
      // Zero stands for "not given". Without this skip, records lacking the field would pull the
      // range to 0, and a shape range of 5 to 8 would be seen as 0 to 8.
      if (v == 0)
        continue;
      auto it = t.values.find(field);
      // The first nonzero value opens the range at both ends. Starting from 0 instead would be
      // wrong for fields with only positive or only negative values, such as shape -5 to -5 in AS.
      if (it == t.values.end())
        t.values[field] = {v, v};
      else
        it->second = {std::min(it->second.first, v), std::max(it->second.second, v)};
    }
  }
  return t;
}

// The members a record must belong to by its function flag and helper.
void check_membership(const Section &s, const struct pattern *p)
{
  // The trace adds the record's name to every failure below, which the messages themselves do not
  // give.
  SCOPED_TRACE(p->name);
  static const char *kinds[3] = {"constraint", "action", "constraint and action"};
  const char *lists[3] = {s.constraint_members, s.action_members, s.both_members};
  // Comparing two truth values tests both directions at once. EB1609 is in the action list only,
  // so its flag must be 2; with flag 0 the action comparison fails, and with flag 1 the constraint
  // comparison fails too.
  for (int k = 0; k < 3; k++)
    EXPECT_EQ(words(lists[k]).count(p->name) > 0, p->autohelper_flag == k + 1)
        << "member of the " << kinds[k] << " list";
  // The function pointer and the flag must agree: both set or both empty.
  EXPECT_EQ(p->autohelper != nullptr, p->autohelper_flag != 0);
  const char *helper = helper_name(p);
  for (const HelperMembers &h : s.helper_members)
    EXPECT_EQ(words(h.members).count(p->name) > 0, helper && std::string(helper) == h.helper)
        << "member of " << h.helper;
  // The loop above sees only helpers the section lists. A record naming another one, such as any
  // helper in CC, whose list is empty, is caught here.
  if (helper) {
    bool listed = false;
    for (const HelperMembers &h : s.helper_members)
      listed = listed || std::string(helper) == h.helper;
    EXPECT_TRUE(listed) << "names " << helper;
  }
}

// The value fields: each nonzero exactly when its class bit is set, each
// within the section's range.
void check_values(const Section &s, const struct pattern *p)
{
  SCOPED_TRACE(p->name);
  static const std::pair<const char *, const char *> bits[] = {
    {"value", "VALUE"}, {"maxvalue", "MAX_VALUE"}, {"minterritory", "MIN_TERRITORY"},
    {"maxterritory", "MAX_TERRITORY"}, {"shape", "SHAPE"}, {"followup", "FOLLOWUP"},
    {"reverse_followup", "REVERSE_FOLLOWUP"}};
  for (const auto &[field, bit] : bits) {
    float v = value_field(p, field);
    // A value without its class bit fails, and so does a class bit whose value is zero. This is
    // checked before the zero case is left, as the second kind of error would otherwise pass.
    EXPECT_EQ(v != 0, (p->class_ & class_bit(bit)) != 0) << field;
    if (v == 0)
      continue;
    const ValueRange *range = nullptr;
    for (const ValueRange &r : s.values)
      if (field == std::string(r.field))
        range = &r;
    // ASSERT_NE returns from this function, which keeps the null range from being dereferenced
    // below. The record's remaining fields are then not checked, but the caller goes on with the
    // next record.
    ASSERT_NE(range, nullptr) << field << " is not given in this section";
    EXPECT_GE(v, range->lo) << field;
    EXPECT_LE(v, range->hi) << field;
  }
}

// Gives the first run with the prefix, or null if no record has it. The pointer leads into the
// caller's vector and is valid only while that vector lives unchanged.
const SectionRun *run_of(const std::vector<SectionRun> &runs, const std::string &prefix)
{
  for (const SectionRun &r : runs)
    if (r.prefix == prefix)
      return &r;
  return nullptr;
}

// The parameter is an index into sections(), so each section is its own test and is passed, failed
// or skipped separately.
class PatSection : public ::testing::TestWithParam<size_t> {
protected:
  void SetUp() override { reset_pattern_test(19); }
};

TEST_P(PatSection, AgreesWithItsSectionTable)
{
  const Section &s = sections()[GetParam()];
  std::vector<SectionRun> runs = runs_of_table();
  const SectionRun *run = run_of(runs, s.name);
  // GTEST_SKIP returns from the test, so run is not null from here on.
  if (!run) {
    GTEST_SKIP() << s.name << ": 0 of " << s.records << " records written";
  }
  const std::vector<const struct pattern *> &recs = run->records;
  // Completeness is judged by the number of records alone. Whether they are the right ones is
  // settled by the name, member and count checks that follow.
  bool complete = (int)recs.size() == s.records;
  // run is the first run with this name, so any other run with the same prefix is a stray piece.
  // Comparing addresses tells the two apart; only the first run's records are checked and counted
  // below.
  for (const SectionRun &r : runs)
    EXPECT_TRUE(r.prefix != s.name || &r == run) << "the " << s.name << " records are not one run";

  std::set<std::string> names;
  for (const struct pattern *p : recs) {
    EXPECT_TRUE(well_formed(p->name, s.name)) << p->name;
    // insert reports false when the name is already there, which makes a repeated name fail.
    EXPECT_TRUE(names.insert(p->name).second) << p->name << " twice";
    check_membership(s, p);
    check_values(s, p);
  }

  Tally t = tally(recs);
  std::map<int, int> want_edges(s.edges.begin(), s.edges.end());
  std::map<std::string, int> want_classes;
  for (const auto &[name, count] : s.classes)
    want_classes[name] = count;
  // In a complete section the counts must be equal. Comparing whole maps also fails on an edge
  // mask or class that the section does not mention.
  if (complete) {
    for (int k = 0; k < 3; k++)
      EXPECT_EQ(t.functions[k], s.functions[k]) << "functions of kind " << k + 1;
    EXPECT_EQ(t.helpers, s.helpers);
    EXPECT_EQ(t.anchors[0], s.anchors[0]) << "anchored at own stones";
    EXPECT_EQ(t.anchors[1], s.anchors[1]) << "anchored at opponent stones";
    EXPECT_EQ(t.edges, want_edges);
    EXPECT_EQ(t.classes, want_classes);
    for (const ValueRange &r : s.values) {
      // The presence test has to come first, because operator[] on a missing field would insert a
      // range of 0 to 0 and hide the cause.
      ASSERT_TRUE(t.values.count(r.field)) << r.field;
      EXPECT_EQ(t.values[r.field].first, r.lo) << r.field;
      EXPECT_EQ(t.values[r.field].second, r.hi) << r.field;
    }
    // check_membership walks over the records and cannot notice a listed name that has no record.
    // This loop goes the other way, from the lists to the records.
    for (const char *list : {s.constraint_members, s.action_members, s.both_members})
      for (const std::string &member : words(list))
        EXPECT_TRUE(names.count(member)) << member << " is missing";
    for (const HelperMembers &h : s.helper_members)
      for (const std::string &member : words(h.members))
        EXPECT_TRUE(names.count(member)) << member << " is missing";
    // With every section before it complete, the section starts at its index.
    bool before_complete = true;
    // A shorter section earlier in the table moves everything after it, so the index is meaningful
    // only if all earlier sections have their full size. For section 0 the loop does not run, and
    // its index is always checked.
    for (size_t k = 0; k < GetParam(); k++) {
      const SectionRun *r = run_of(runs, sections()[k].name);
      before_complete = before_complete && r && (int)r->records.size() == sections()[k].records;
    }
    if (before_complete) {
      EXPECT_EQ(run->first, s.first);
      // The last index is first plus size minus 1: EC gives 77 + 104 - 1 = 180.
      EXPECT_EQ(run->first + (int)recs.size() - 1, s.last);
    }
    return;
  }

  // Partly written: no count beyond the section's.
  EXPECT_LT((int)recs.size(), s.records);
  for (int k = 0; k < 3; k++)
    EXPECT_LE(t.functions[k], s.functions[k]) << "functions of kind " << k + 1;
  EXPECT_LE(t.helpers, s.helpers);
  EXPECT_LE(t.anchors[0], s.anchors[0]) << "anchored at own stones";
  EXPECT_LE(t.anchors[1], s.anchors[1]) << "anchored at opponent stones";
  // operator[] gives 0 for a mask the section does not list, so a single record with such a mask
  // fails as 1 > 0. The classes below work the same way.
  for (const auto &[value, count] : t.edges)
    EXPECT_LE(count, want_edges[value]) << "edge constraints " << value;
  for (const auto &[name, count] : t.classes)
    EXPECT_LE(count, want_classes[name]) << "class " << name;
  // A failed expectation above still makes the test fail; GoogleTest reports a skip only when
  // nothing has failed.
  GTEST_SKIP() << s.name << ": " << recs.size() << " of " << s.records << " records written";
}

// The upper end is exclusive, giving 0 to 21. It must equal the number of rows in sections(), or
// later rows go untested or the index runs past the end.
INSTANTIATE_TEST_SUITE_P(Pat, PatSection, ::testing::Range<size_t>(0, 22),
                         [](const ::testing::TestParamInfo<size_t> &param) {
                           // GoogleTest requires these names to be unique and made of letters,
                           // digits or underscores, which binds the section names too.
                           return std::string(sections()[param.param].name);
                         });

// Sections without records are passed over, so a partly written table can succeed. With runs CC,
// CS, EC, next becomes 1, then 3, and the search for EC from 3 on finds nothing. A second run of
// the same section fails likewise.
TEST(PatTable, SectionsFollowTheTableOrder)
{
  std::vector<SectionRun> runs = runs_of_table();
  ASSERT_FALSE(runs.empty());
  size_t next = 0;
  for (const SectionRun &r : runs) {
    size_t k = next;
    while (k < sections().size() && sections()[k].name != r.prefix)
      k++;
    ASSERT_LT(k, sections().size()) << r.prefix << " is not a section, or is out of order";
    next = k + 1;
  }
  EXPECT_EQ(pat_db.patterns, pat);
}

// A record as a set of marked points: its elements, its move, the corners
// of its extent and a row of marks beyond each edge it demands, under one
// transformation and moved so that the smallest coordinates are 0.
std::vector<std::tuple<int, int, int>> marked_points(const struct pattern *p, int ll)
{
  std::vector<std::tuple<int, int, int>> points;
  for (int k = 0; k < p->patlen; k++)
    points.push_back({p->patn[k].x, p->patn[k].y, p->patn[k].att});
  // The third number keeps kinds of points apart: 100 is the move, 101 a corner of the extent and
  // 102 a mark beyond an edge.
  points.push_back({p->movei, p->movej, 100});
  // The extent as compiled (the caller has put back any refit).
  int mini = p->mini, minj = p->minj, maxi = p->maxi, maxj = p->maxj;
  // The corners make two records differ when their elements agree but their extents do not. In an
  // extent one row or column wide, corners coincide and are removed as duplicates at the end.
  for (int i : {mini, maxi})
    for (int j : {minj, maxj})
      points.push_back({i, j, 101});
  // The marks are turned along with the elements, so a demanded edge follows the shape. For rows
  // from 0 and columns 0 to 1, EDGE_TOP adds (-1, 0) and (-1, 1).
  for (int j = minj; j <= maxj; j++) {
    if (p->edge_constraints & EDGE_TOP)
      points.push_back({mini - 1, j, 102});
    if (p->edge_constraints & EDGE_BOTTOM)
      points.push_back({maxi + 1, j, 102});
  }
  for (int i = mini; i <= maxi; i++) {
    if (p->edge_constraints & EDGE_LEFT)
      points.push_back({i, minj - 1, 102});
    if (p->edge_constraints & EDGE_RIGHT)
      points.push_back({i, maxj + 1, 102});
  }
  int top = 1 << 20, left = 1 << 20;
  // The names are references into the tuples, so each point is changed in place. The minimum is
  // known only after all points are transformed, which is why the shift needs a second loop.
  for (auto &[x, y, att] : points) {
    int tx, ty;
    transform(x, y, &tx, &ty, ll);
    x = tx;
    y = ty;
    top = std::min(top, x);
    left = std::min(left, y);
  }
  for (auto &[x, y, att] : points) {
    x -= top;
    y -= left;
  }
  // Sorting makes the result independent of the order in which a record lists its elements, so
  // equal sets give equal vectors.
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

// Two records with the same elements, move, extent, edges and classes under
// some transformation would be one pattern written twice.
TEST(PatTable, NoTwoRecordsAreOneShape)
{
  // This has to come before the records are read, since marked_points takes the extent fields as
  // they stand.
  reset_pattern_test(19);
  std::map<std::vector<std::tuple<int, int, int>>, std::string> seen;
  for (const struct pattern *p = pat; p->patn; p++) {
    // The smallest of the eight transformed forms serves as the key. Records that are turned or
    // mirrored copies of each other have the same eight forms, hence the same smallest one.
    std::vector<std::tuple<int, int, int>> key = marked_points(p, 0);
    for (int ll = 1; ll < 8; ll++)
      key = std::min(key, marked_points(p, ll));
    // One shape may serve two records that propose its move for different
    // reasons (their classes differ); the same shape with the same classes
    // is a record written twice.
    key.push_back({p->class_, 0, 0});
    // insert keeps the entry already present, so on a clash it->second is the name of the earlier
    // record.
    auto [it, fresh] = seen.insert({key, p->name});
    EXPECT_TRUE(fresh) << p->name << " is the shape of " << it->second;
  }
}

// The whole table once every section is written: 1191 records, 530 with a
// generated function, 56 with a helper, the anchors, the transformation
// counts and the edge constraints.
TEST(PatTable, WholeTableCounts)
{
  int records = 0;
  for (const struct pattern *p = pat; p->patn; p++)
    records++;
  if (records < 1191) {
    GTEST_SKIP() << records << " of 1191 records written";
  }
  std::vector<const struct pattern *> all;
  std::map<int, int> trfno;
  for (const struct pattern *p = pat; p->patn; p++) {
    all.push_back(p);
    trfno[p->trfno]++;
  }
  // The skip above covers only too few records, so this catches too many and stops before the
  // fixed index and totals are used.
  ASSERT_EQ(records, 1191);
  EXPECT_EQ(pat[1191].patn, nullptr);
  Tally t = tally(all);
  // These totals are the column sums of the section table, and several sums must give 1191 again:
  // 678 + 513 for the anchors and 2 + 11 + 207 + 3 + 968 for the transformation counts. The
  // functions add up to 466 + 22 + 42 = 530.
  EXPECT_EQ(t.functions[0], 466);
  EXPECT_EQ(t.functions[1], 22);
  EXPECT_EQ(t.functions[2], 42);
  EXPECT_EQ(t.helpers, 56);
  EXPECT_EQ(t.anchors[0], 678);
  EXPECT_EQ(t.anchors[1], 513);
  // The compiler gives each record the transformations its shape needs: a
  // symmetric shape tried in all eight would match twice at one point and
  // add its value twice.  So the split follows the shapes.
  EXPECT_EQ(trfno, (std::map<int, int>{{1, 2}, {2, 11}, {4, 207}, {5, 3}, {8, 968}}));
  EXPECT_EQ(t.edges, (std::map<int, int>{{0, 453}, {2, 612}, {6, 4}, {8, 5}, {10, 114}, {14, 3}}));
}

}  // namespace
