// The compiled joseki database: its sections, class mix, anchors and
// generated functions recomputed from the table, and every record matched
// in the professional position it was mined from.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board_diagram.h"
#include "pattern_support.h"
#include "sgf_properties.h"
#include "sgftree.h"
#include "test_support.h"

namespace {

// Collects pointers into the compiled table itself, in table order, stopping at the terminating
// record whose patn is null. An index into the result is therefore the record's position in the
// table.
std::vector<struct pattern *> joseki_records()
{
  std::vector<struct pattern *> out;
  for (struct pattern *p = joseki; p->patn; p++)
    out.push_back(p);
  return out;
}

std::string prefix(const struct pattern *p)
{
  return std::string(p->name, 2);
}

TEST(JosekiTable, SectionsInTableOrder)
{
  auto recs = joseki_records();
  // Fatal on a mismatch, because the section loop below indexes recs up to 802.
  ASSERT_EQ(recs.size(), 803u);
  // Both bounds are inclusive and the ranges join without gaps, so a record added to one section
  // shifts all the later ones.
  const struct { const char *prefix; int first, last; } sections[] = {
    {"JH", 0, 624}, {"JK", 625, 711}, {"JS", 712, 722}, {"JM", 723, 735}, {"JT", 736, 802}};
  for (const auto &s : sections)
    for (int k = s.first; k <= s.last; k++) {
      EXPECT_EQ(prefix(recs[k]), s.prefix) << k;
      // Numbering restarts at 1 in each section: index 625 gives 625 - 625 + 1, so the name must
      // be JK1, and index 711 must be JK87.
      EXPECT_EQ(std::string(recs[k]->name), s.prefix + std::to_string(k - s.first + 1));
    }
}

TEST(JosekiTable, EveryRecordFollowsTheConventions)
{
  int own = 0, opponent = 0;
  for (struct pattern *p : joseki_records()) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(p->edge_constraints, EDGE_TOP | EDGE_RIGHT);
    EXPECT_EQ(p->trfno, 8);
    EXPECT_TRUE(p->class_ & CLASS_NO_SAFETY_CHECK);
    EXPECT_GE(p->patlen, 18);
    EXPECT_LE(p->patlen, 130);
    for (int k = 0; k < p->patlen; k++)
      EXPECT_TRUE(p->patn[k].att == ATT_EMPTY || p->patn[k].att == ATT_OPPONENT ||
                  p->patn[k].att == ATT_OWN);
    // Untransformed, the extent sits in the upper right corner: its top
    // row and right column are the board's edges.
    EXPECT_EQ(p->helper, nullptr);
    own += p->anchored_at_X == ANCHOR_OWN;
    opponent += p->anchored_at_X == ANCHOR_OPPONENT;
  }
  // The two counts add up to 803, so no record can have another anchor kind.
  EXPECT_EQ(own, 356);
  EXPECT_EQ(opponent, 447);
}

TEST(JosekiTable, ClassMixPerSection)
{
  const int joseki_bits = CLASS_JOSEKI_STANDARD | CLASS_JOSEKI_URGENT | CLASS_JOSEKI_LESS_URGENT |
                          CLASS_JOSEKI_MINOR;
  // class bits besides NO_SAFETY_CHECK -> records in JH, JK, JS, JM, JT
  const std::map<int, std::vector<int>> mix = {
    {CLASS_JOSEKI_STANDARD, {308, 36, 5, 10, 35}},
    {CLASS_JOSEKI_STANDARD | CLASS_SHAPE, {0, 15, 1, 0, 1}},
    {CLASS_JOSEKI_STANDARD | CLASS_VALUE, {0, 2, 0, 0, 0}},
    {CLASS_JOSEKI_URGENT, {145, 30, 4, 1, 27}},
    {CLASS_JOSEKI_LESS_URGENT, {8, 1, 1, 2, 3}},
    {CLASS_JOSEKI_MINOR, {7, 0, 0, 0, 1}},
    {0, {157, 3, 0, 0, 0}},
  };
  // The position of a prefix here is its column in the rows of mix, so the two orders must agree.
  const std::vector<std::string> order = {"JH", "JK", "JS", "JM", "JT"};
  std::map<int, std::vector<int>> found;
  for (struct pattern *p : joseki_records()) {
    int cls = p->class_ & ~CLASS_NO_SAFETY_CHECK;
    auto &row = found[cls];
    // Zero-fills the row when a class combination is first met and changes nothing afterwards.
    row.resize(5);
    row[std::find(order.begin(), order.end(), prefix(p)) - order.begin()]++;
    SCOPED_TRACE(p->name);
    if (cls & CLASS_SHAPE) {
      EXPECT_GE(p->shape, 3.0f);
      EXPECT_LE(p->shape, 10.0f);
    }
    if (cls & CLASS_VALUE) {
      EXPECT_EQ(p->value, 28.0f);
      EXPECT_TRUE(std::string(p->name) == "JK53" || std::string(p->name) == "JK56");
    }
    // Records without a joseki class only mark the move as antisuji.
    EXPECT_EQ((cls & joseki_bits) == 0, p->autohelper_flag == AUTOHELPER_ACTION);
  }
  // Comparing whole maps also catches a class combination that mix doesn't list, since it would
  // add a key to found.
  EXPECT_EQ(found, mix);
}

TEST(JosekiTable, GeneratedFunctions)
{
  std::vector<std::string> constrained;
  int functions = 0;
  for (struct pattern *p : joseki_records()) {
    EXPECT_EQ(p->autohelper != nullptr, p->autohelper_flag != 0) << p->name;
    functions += p->autohelper != nullptr;
    if (p->autohelper_flag & AUTOHELPER_CONSTRAINT)
      constrained.push_back(p->name);
  }
  // These are the 160 records without a joseki class, whose flag is exactly AUTOHELPER_ACTION,
  // plus the three constrained ones below.
  EXPECT_EQ(functions, 163);
  EXPECT_EQ(constrained, (std::vector<std::string>{"JH104", "JT64", "JT66"}));
  // Tests equality rather than single bits, so any further class on this record fails too.
  EXPECT_EQ(find_pattern(joseki, "JH104")->class_, CLASS_NO_SAFETY_CHECK | CLASS_JOSEKI_MINOR);
}

// ---------------------------------------------------------------------------
// Every record in the position it was mined from
// ---------------------------------------------------------------------------

struct Fixture {
  std::string name, file;
  int moves_before;
  int color;
  std::string move;
};

// Reads one record per line as five fields separated by whitespace: name, game file, moves to play
// first, colour, expected move. Blank lines and lines starting with # are skipped. A file that
// can't be opened yields an empty list, which the caller's size check catches.
std::vector<Fixture> fixtures()
{
  std::ifstream in(test_data_dir() + "/positions/joseki_records.txt");
  std::vector<Fixture> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream words(line);
    Fixture f;
    std::string color;
    words >> f.name >> f.file >> f.moves_before >> color >> f.move;
    // Any word other than "black" counts as white.
    f.color = color == "black" ? BLACK : WHITE;
    out.push_back(f);
  }
  return out;
}

// Plays the first `moves` moves of the record's main line.
bool replay(const std::string &path, int moves)
{
  // Moves are added to whatever is on the board, so the caller must reset it first. The result is
  // false if the file can't be read or its main line has fewer moves than asked for.
  SGFNode *root = readsgffile(path.c_str());
  if (!root)
    return false;
  int played = 0;
  // Following child alone stays on the main line and leaves variations out.
  for (SGFNode *node = root; node && played < moves; node = node->child)
    for (SGFProperty *prop = node->props; prop && played < moves; prop = prop->next) {
      if (prop->name != SGFB && prop->name != SGFW)
        continue;
      int i, j;
      if (get_moveXY(prop, &i, &j, 19) && ON_BOARD(i, j))
        play_move(i, j, prop->name == SGFB ? BLACK : WHITE);
      // Counts a move property even when it put no stone on the board, such as a pass, so
      // moves_before has to be counted the same way.
      played++;
    }
  sgfFreeNode(root);
  return played == moves;
}

struct Reported {
  std::string name, move;
};
std::vector<Reported> reported;

// Matcher callback: maps the record's move through transformation ll, relative to the anchor at
// (m, n), and stores it as a vertex name that can be compared with the fixture's text.
void record_match(int m, int n, int color, struct pattern *pattern, int ll, void *)
{
  (void)color;
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  reported.push_back({pattern->name, vertex_name(ti, tj)});
}

const char *const GOBAN_DIR = "/usr/share/goban";

TEST(JosekiTable, EveryRecordMatchesWhereItWasMined)
{
  if (!std::filesystem::exists(GOBAN_DIR))
    GTEST_SKIP() << "goban-original-games is not installed (tests/install-deps.sh)";
  auto all = fixtures();
  ASSERT_EQ(all.size(), 803u);
  // Groups fixtures by game and move count so that each position is replayed once for all its
  // records. The pointers refer into all, which must not change while they are in use.
  std::map<std::string, std::vector<const Fixture *>> by_game;
  for (const Fixture &f : all)
    by_game[f.file + "/" + std::to_string(f.moves_before)].push_back(&f);
  int checked = 0;
  for (const auto &[where, list] : by_game) {
    const Fixture &first = *list.front();
    reset_pattern_test(19);
    ASSERT_TRUE(replay(std::string(GOBAN_DIR) + "/" + first.file, first.moves_before)) << where;
    for (const Fixture *f : list) {
      // Matching is repeated for each fixture because its colour may differ, and matches left from
      // the previous one could hide a failure.
      reported.clear();
      // Tries every stone as the anchor, since the fixture names the move and not the stone the
      // record is anchored at.
      for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
          if (p[i][j] != EMPTY)
            matchpat(i, j, record_match, f->color, &joseki_db, nullptr, nullptr);
      // Other records may match here as well; it is enough that one report has both the expected
      // name and the expected move.
      bool found = std::any_of(reported.begin(), reported.end(), [&](const Reported &r) {
        return r.name == f->name && r.move == f->move;
      });
      EXPECT_TRUE(found) << f->name << " at " << f->move << " in " << where;
      checked++;
    }
  }
  EXPECT_EQ(checked, 803);
}

}  // namespace
