// The whole-board matcher on the fixture book (tests/patterns/testbook.pat).
#include <map>

#include "pattern_support.h"

namespace {

struct BookMatch {
  int ti, tj, ll;
  std::string name;
  float value;
};
std::vector<BookMatch> book_matches;

void record(int ti, int tj, struct fullboard_pattern *pattern, int ll)
{
  book_matches.push_back({ti, tj, ll, pattern->name, pattern->value});
}

class FullboardMatcher : public ::testing::Test {
protected:
  void SetUp() override
  {
    reset_pattern_test(9);
    book_matches.clear();
  }
};

TEST_F(FullboardMatcher, EmptyBoardReportsEachEntryUnderEveryTransformation)
{
  fullboard_matchpat(record, BLACK, testbook);
  EXPECT_EQ(book_matches.size(), 48u);
  std::map<std::pair<int, int>, float> weight;
  for (const BookMatch &m : book_matches)
    weight[{m.ti, m.tj}] += m.value;
  EXPECT_EQ((weight[{4, 4}]), 8 * 4583.0f);         // the centre, eight times its weight
  // (2,-2) lies on a diagonal: each of its four images is reached twice.
  EXPECT_EQ((weight[{6, 2}]), 2 * 7002.0f);
  EXPECT_EQ((weight[{2, 2}]), 2 * 7002.0f);
}

TEST_F(FullboardMatcher, OneOpponentStoneMatchesItsAnswer)
{
  add_stone(2, 6, WHITE);   // (-2, 2) from the centre
  fullboard_matchpat(record, BLACK, testbook);
  ASSERT_EQ(book_matches.size(), 2u);   // the position is symmetric in one diagonal
  for (const BookMatch &m : book_matches) {
    EXPECT_EQ(m.name, "Fuseki16");
    EXPECT_EQ(m.ti, 3);
    EXPECT_EQ(m.tj, 5);
  }
  EXPECT_EQ(book_matches[0].ll, 0);
  EXPECT_EQ(book_matches[1].ll, 4);

  // Swapped colours match for the other colour to move.
  reset_pattern_test(9);
  book_matches.clear();
  add_stone(2, 6, BLACK);
  fullboard_matchpat(record, WHITE, testbook);
  EXPECT_EQ(book_matches.size(), 2u);
  // An own stone is not the opponent's stone of the entry.
  book_matches.clear();
  fullboard_matchpat(record, BLACK, testbook);
  EXPECT_TRUE(book_matches.empty());
}

TEST_F(FullboardMatcher, DiagramEntryMatchesOnlyWithoutFurtherStones)
{
  add_stone(6, 2, BLACK);   // X of Fuseki17 at (-2,2) turned by transformation 2: (2,-2)
  add_stone(6, 1, WHITE);   // O at (-2,3) turned: (2,-3)
  fullboard_matchpat(record, WHITE, testbook);
  ASSERT_EQ(book_matches.size(), 1u);
  EXPECT_EQ(book_matches[0].name, "Fuseki17");
  EXPECT_EQ(book_matches[0].ll, 2);
  EXPECT_EQ(book_matches[0].ti, 5);
  EXPECT_EQ(book_matches[0].tj, 2);

  book_matches.clear();
  add_stone(0, 0, BLACK);
  fullboard_matchpat(record, WHITE, testbook);
  EXPECT_TRUE(book_matches.empty());
}

using FullboardMatcherDeathTest = FullboardMatcher;

TEST_F(FullboardMatcherDeathTest, NeedsAnOddBoardAndAColour)
{
  EXPECT_DEATH(fullboard_matchpat(record, EMPTY, testbook), "color != 0");
  reset_pattern_test(8);
  EXPECT_DEATH(fullboard_matchpat(record, BLACK, testbook), "board_size%2 == 1");
}

}  // namespace
