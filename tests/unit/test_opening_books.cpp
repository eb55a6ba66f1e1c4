// The compiled opening books fuseki9 and fuseki19: their figures (entries,
// names, stones, offsets, positions, entries per position) recomputed from
// the tables, and the entries whose moves and weights are fixed.
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "pattern_support.h"

namespace {

using Stones = std::vector<std::tuple<int, int, int>>;

// The position of an entry under transformation ll, sorted.
Stones image(const struct fullboard_pattern *e, int ll)
{
  Stones s;
  for (int k = 0; k < e->patlen; k++) {
    int x, y;
    transform(e->patn[k].x, e->patn[k].y, &x, &y, ll);
    s.emplace_back(x, y, e->patn[k].att);
  }
  std::sort(s.begin(), s.end());
  return s;
}

// The position folded under the eight symmetries, and the move folded
// with it (over the transformations that give that same position).
std::pair<Stones, std::pair<int, int>> folded(const struct fullboard_pattern *e)
{
  Stones best = image(e, 0);
  for (int ll = 1; ll < 8; ll++)
    best = std::min(best, image(e, ll));
  std::pair<int, int> move{99, 99};
  for (int ll = 0; ll < 8; ll++)
    if (image(e, ll) == best) {
      int x, y;
      transform(e->movei, e->movej, &x, &y, ll);
      move = std::min(move, std::make_pair(x, y));
    }
  return {best, move};
}

struct BookFigures {
  const char *name;
  struct fullboard_pattern *book;
  int entries;
  int left_out;                 // numbers of "Fuseki1" to "Fuseki1000" not used
  int most_stones;
  int min_offset, max_offset;
  int positions;
  int most_per_position;
};

const BookFigures figures[] = {
  {"fuseki9", fuseki9, 964, 36, 6, -3, 3, 479, 13},
  {"fuseki19", fuseki19, 999, 1, 9, -7, 8, 440, 12},
};

void PrintTo(const BookFigures &f, std::ostream *os)
{
  *os << f.name;
}

class OpeningBook : public ::testing::TestWithParam<BookFigures> {};

TEST_P(OpeningBook, HasTheFiguresOfTheBook)
{
  const BookFigures &f = GetParam();
  int entries = 0, last_number = 0, fewest_stones = 99, most_stones = 0;
  int min_offset = 99, max_offset = -99;
  std::map<Stones, int> per_position;
  std::set<std::pair<Stones, std::pair<int, int>>> seen;
  for (const struct fullboard_pattern *e = f.book; e->patn; e++, entries++) {
    SCOPED_TRACE(e->name);
    ASSERT_EQ(std::string(e->name).rfind("Fuseki", 0), 0u);
    int number = std::stoi(e->name + 6);
    EXPECT_GT(number, last_number);                 // increasing names
    last_number = number;
    EXPECT_GT(e->value, 0.0f);
    EXPECT_EQ(e->value, (float)(int)e->value);      // whole weights
    fewest_stones = std::min(fewest_stones, e->patlen);
    most_stones = std::max(most_stones, e->patlen);
    bool own_seen = false;
    for (int k = 0; k < e->patlen; k++) {
      const Patval &s = e->patn[k];
      ASSERT_TRUE(s.att == ATT_OPPONENT || s.att == ATT_OWN);
      EXPECT_FALSE(own_seen && s.att == ATT_OPPONENT);   // X stones before O stones
      own_seen = own_seen || s.att == ATT_OWN;
      min_offset = std::min({min_offset, s.x, s.y});
      max_offset = std::max({max_offset, s.x, s.y});
    }
    min_offset = std::min({min_offset, e->movei, e->movej});
    max_offset = std::max({max_offset, e->movei, e->movej});
    auto key = folded(e);
    EXPECT_TRUE(seen.insert(key).second);           // one entry per position and move
    per_position[key.first]++;
  }
  EXPECT_EQ(entries, f.entries);
  EXPECT_EQ(last_number, 1000);
  EXPECT_EQ(1000 - entries, f.left_out);
  EXPECT_EQ(fewest_stones, 0);
  EXPECT_EQ(most_stones, f.most_stones);
  // No stone or move of the book lies beyond the lines the figures give
  // (the 9x9 book plays the second line only at the top, so its offsets
  // stop at 2 on the other side).
  EXPECT_GE(min_offset, f.min_offset);
  EXPECT_LE(max_offset, f.max_offset);
  EXPECT_EQ((int)per_position.size(), f.positions);
  int most = 0;
  for (const auto &pp : per_position)
    most = std::max(most, pp.second);
  EXPECT_EQ(most, f.most_per_position);
}

// The line of an offset from the centre of a board with `half` lines on
// each side of the centre line.
int line_of(int x, int y, int half)
{
  return half + 1 - std::max(std::abs(x), std::abs(y));
}

bool touches_a_stone(const struct fullboard_pattern *e)
{
  for (int k = 0; k < e->patlen; k++)
    if (std::max(std::abs(e->patn[k].x - e->movei), std::abs(e->patn[k].y - e->movej)) == 1)
      return true;
  return false;
}

// Every entry recommends an empty point off the first line.
TEST_P(OpeningBook, EveryMoveIsAnEmptyPointOffTheFirstLine)
{
  const BookFigures &f = GetParam();
  const int half = f.book == fuseki9 ? 4 : 9;
  for (const struct fullboard_pattern *e = f.book; e->patn; e++) {
    SCOPED_TRACE(e->name);
    for (int k = 0; k < e->patlen; k++)
      EXPECT_FALSE(e->patn[k].x == e->movei && e->patn[k].y == e->movej);
    EXPECT_GE(line_of(e->movei, e->movej, half), 2);
  }
}

// The authored 9x9 book plays the second line only next to a stone (a
// block or a hane in contact), never as an opening move of its own.
TEST(OpeningBooks, NineByNineSecondLineMovesTouchAStone)
{
  int second_line = 0;
  for (const struct fullboard_pattern *e = fuseki9; e->patn; e++)
    if (line_of(e->movei, e->movej, 4) == 2) {
      EXPECT_TRUE(touches_a_stone(e)) << e->name;
      second_line++;
    }
  EXPECT_GT(second_line, 0);
}

INSTANTIATE_TEST_SUITE_P(Books, OpeningBook, ::testing::ValuesIn(figures),
                         [](const ::testing::TestParamInfo<BookFigures> &book) { return std::string(book.param.name); });

struct TellingEntry {
  struct fullboard_pattern *book;
  const char *name;
  std::vector<std::tuple<int, int, int>> stones;   // (x, y, att)
  int movei, movej;
  float weight;
};

const struct fullboard_pattern *entry_named(struct fullboard_pattern *book, const char *name)
{
  for (; book->patn; book++)
    if (std::string(book->name) == name)
      return book;
  return nullptr;
}

TEST(OpeningBooks, TellingEntriesHaveTheirMovesAndWeights)
{
  const TellingEntry telling[] = {
    {fuseki9, "Fuseki1", {}, 2, -2, 7002},
    {fuseki9, "Fuseki2", {}, 0, 0, 4583},
    {fuseki9, "Fuseki3", {}, -1, -2, 4258},
    {fuseki9, "Fuseki4", {}, -1, 1, 1890},
    {fuseki9, "Fuseki5", {}, 0, -1, 343},
    {fuseki9, "Fuseki6", {}, -2, 0, 166},
    {fuseki9, "Fuseki16", {{-2, 2, ATT_OPPONENT}}, -1, 1, 1223},
    {fuseki19, "Fuseki1", {}, -6, 6, 14610},
    {fuseki19, "Fuseki2", {}, -6, 7, 2969},
    {fuseki19, "Fuseki3", {}, 0, 0, 433},
  };
  for (const TellingEntry &t : telling) {
    SCOPED_TRACE(t.name);
    const struct fullboard_pattern *e = entry_named(t.book, t.name);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->patlen, (int)t.stones.size());
    for (int k = 0; k < e->patlen; k++)
      EXPECT_EQ(std::make_tuple(e->patn[k].x, e->patn[k].y, e->patn[k].att), t.stones[k]);
    EXPECT_EQ(e->movei, t.movei);
    EXPECT_EQ(e->movej, t.movej);
    EXPECT_EQ(e->value, t.weight);
  }
}

TEST(OpeningBooks, EmptyBoardEntriesComeFirst)
{
  // Six empty-board entries in fuseki9, eight in fuseki19, and no others.
  const std::pair<struct fullboard_pattern *, int> books[] = {{fuseki9, 6}, {fuseki19, 8}};
  for (const auto &[book, count] : books) {
    int empty = 0, k = 0;
    for (const struct fullboard_pattern *e = book; e->patn; e++, k++)
      if (e->patlen == 0) {
        EXPECT_EQ(k, empty);
        empty++;
      }
    EXPECT_EQ(empty, count);
  }
}

}  // namespace
