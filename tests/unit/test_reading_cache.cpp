// The reading cache: sizing from the budget, questions told apart by ko
// master, routine and stack level, the partial clear, the full clear, the
// depth limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cache.h"
#include "reading_queries.h"
#include "test_support.h"

namespace {

// Each test leaves the cache as the other tests expect it.
class ReadingCache : public ::testing::Test {
protected:
  void SetUp() override { reset_engine_state(9); }
  void TearDown() override
  {
    restore_reading_cache();
    reset_engine_state(9);
  }
  // A tiny table on an empty 9x9 board: 6 nodes and 9 results.
  static void use_tiny_table()
  {
    reading_cache_init(1048.0);
    hashflags = 801;
    reset_engine_state(9);
    reading_cache_init(1048.0);
    hashflags = 801;
    ASSERT_NE(movehash, nullptr);
    ASSERT_EQ(movehash->num_nodes, 6);
    ASSERT_EQ(movehash->num_results, 9);
  }
};

TEST_F(ReadingCache, SizedFromTheBudget)
{
  reading_cache_init(16.0 * 1024 * 1024);
  ASSERT_NE(movehash, nullptr);
  EXPECT_EQ(movehash->hashtablesize, 162569);
  EXPECT_EQ(movehash->num_nodes, 108379);
  EXPECT_EQ(movehash->num_results, 151731);
  EXPECT_EQ(hashflags, 801);

  reading_cache_init(1024 * 1024);
  ASSERT_NE(movehash, nullptr);
  EXPECT_EQ(movehash->hashtablesize, 10160);
  EXPECT_EQ(movehash->num_nodes, 6773);
  EXPECT_EQ(movehash->num_results, 9483);
}

TEST_F(ReadingCache, BudgetsWithoutRoomForANodeDisableCaching)
{
  const double budgets[] = {154.0, 0.0, -1.0e6, std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::infinity()};
  for (double bytes : budgets) {
    hashflags = 801;
    testing::internal::CaptureStderr();
    reading_cache_init(bytes);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hashflags, 0) << bytes;
    EXPECT_EQ(err, "") << bytes;
    Read_result *rr = nullptr;
    int si = 4, sj = 4;
    add_stone(4, 4, BLACK);
    EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &rr), 0);
    EXPECT_EQ(rr, nullptr);
    remove_stone(4, 4);
  }
}

TEST_F(ReadingCache, BudgetsTooLargeWarnAndDisableCaching)
{
  const double budgets[] = {1.0e30, std::numeric_limits<double>::infinity()};
  for (double bytes : budgets) {
    hashflags = 801;
    testing::internal::CaptureStderr();
    reading_cache_init(bytes);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hashflags, 0);
    EXPECT_EQ(movehash, nullptr);
    EXPECT_EQ(err, "Warning: failed to allocate hashtable, caching disabled.\n");
  }
  // Reading still works without a cache.
  reset_engine_state(9);
  hashflags = 801;
  add_stone(4, 4, WHITE);
  add_stone(3, 4, BLACK);
  add_stone(4, 3, BLACK);
  add_stone(5, 4, BLACK);
  int i, j;
  EXPECT_EQ(attack(4, 4, &i, &j), WIN);
  EXPECT_EQ(i, 4);
  EXPECT_EQ(j, 5);
}

TEST_F(ReadingCache, QuestionsAreToldApart)
{
  add_stone(4, 4, BLACK);
  int si = 4, sj = 4;
  Read_result *a = nullptr;
  ASSERT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &a), 0);
  ASSERT_NE(a, nullptr);
  rr_set_result_ri_rj(a, WIN, 3, 4);

  Read_result *found = nullptr;
  EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &found), 1);
  EXPECT_EQ(found, a);
  EXPECT_EQ(rr_get_result(found), WIN);
  EXPECT_EQ(rr_get_result_i(found), 3);
  EXPECT_EQ(rr_get_result_j(found), 4);

  // Another routine, another ko master or ko point, another stack level.
  Read_result *other = nullptr;
  EXPECT_EQ(get_read_result(FIND_DEFENSE, EMPTY, -1, -1, &si, &sj, &other), 0);
  EXPECT_NE(other, a);
  EXPECT_EQ(get_read_result(ATTACK, WHITE, 2, 2, &si, &sj, &other), 0);
  EXPECT_NE(other, a);
  EXPECT_EQ(get_read_result(ATTACK, WHITE, 2, 3, &si, &sj, &other), 0);
  ASSERT_TRUE(trymove(0, 0, WHITE, "test", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(0, 8, BLACK, "test", -1, -1, EMPTY, -1, -1));
  popgo();
  popgo();
  // Same position again after the moves are taken back: found.
  EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &found), 1);
}

TEST_F(ReadingCache, SameQuestionAtAnotherStackLevelHasItsOwnEntry)
{
  add_stone(4, 4, BLACK);
  int si = 4, sj = 4;
  ASSERT_TRUE(trymove(0, 0, WHITE, "test", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(0, 8, BLACK, "test", -1, -1, EMPTY, -1, -1));
  Read_result *level2 = nullptr;
  get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &level2);
  ASSERT_NE(level2, nullptr);
  rr_set_result_ri_rj(level2, WIN, 1, 1);
  popgo();
  popgo();
  // Reach the same position with four moves on the stack.
  ASSERT_TRUE(trymove(8, 8, WHITE, "test", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(8, 0, BLACK, "test", -1, -1, EMPTY, -1, -1));
  popgo();
  popgo();
  ASSERT_TRUE(trymove(0, 0, WHITE, "test", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(0, 8, BLACK, "test", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(8, 8, WHITE, "test", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(8, 0, BLACK, "test", -1, -1, EMPTY, -1, -1));
  Read_result *level4 = nullptr;
  EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &level4), 0);
  for (int k = 0; k < 4; k++)
    popgo();
}

TEST_F(ReadingCache, NothingIsCachedBeyondTheDepthOrTheKeysStackLevelRange)
{
  add_stone(4, 4, BLACK);
  int si = 4, sj = 4;
  depth = 1;
  ASSERT_TRUE(trymove(0, 0, WHITE, "test", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(trymove(0, 8, BLACK, "test", -1, -1, EMPTY, -1, -1));
  int entered = stats.read_result_entered;
  Read_result *rr = reinterpret_cast<Read_result *>(1);
  EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &rr), 0);
  EXPECT_EQ(rr, nullptr);
  EXPECT_EQ(stats.read_result_entered, entered);
  popgo();
  popgo();

  // With a deep reading depth, stack levels 32 and above would share
  // keys with levels 0 and up: they are not cached.
  depth = 60;
  // White fills the top rows, black the bottom rows, one move each in turn.
  for (int k = 0; k < 32; k++) {
    int n = k / 2;
    int i = k % 2 ? 8 - n / 9 : n / 9;
    ASSERT_TRUE(trymove(i, n % 9, k % 2 ? BLACK : WHITE, "test", -1, -1, EMPTY, -1, -1));
  }
  ASSERT_EQ(stackp, 32);
  rr = reinterpret_cast<Read_result *>(1);
  int fi = 4, fj = 4;
  EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &fi, &fj, &rr), 0);
  EXPECT_EQ(rr, nullptr);
  while (stackp > 0)
    popgo();
}

TEST_F(ReadingCache, PartialClearKeepsOpenShallowAndOwlResults)
{
  use_tiny_table();

  add_stone(4, 4, BLACK);
  int si = 4, sj = 4;
  Read_result *open = nullptr, *shallow = nullptr, *owl = nullptr;
  for (int k = 0; k < 3; k++)
    ASSERT_TRUE(trymove(0, 2 * k, WHITE, "test", -1, -1, EMPTY, -1, -1));
  get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &open);
  get_read_result(OWL_ATTACK, EMPTY, -1, -1, &si, &sj, &owl);
  ASSERT_NE(open, nullptr);
  ASSERT_NE(owl, nullptr);
  rr_set_result_ri_rj(owl, WIN, 1, 1);
  for (int k = 0; k < 3; k++)
    popgo();
  get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &shallow);
  ASSERT_NE(shallow, nullptr);
  rr_set_result_ri_rj(shallow, WIN, 2, 2);

  // Fill the rest with closed deep results until the table overflows.
  for (int k = 0; k < 3; k++)
    ASSERT_TRUE(trymove(8, 2 * k, WHITE, "test", -1, -1, EMPTY, -1, -1));
  debug = DEBUG_READING_PERFORMANCE;
  testing::internal::CaptureStderr();
  for (int routine = DEFEND1; routine <= DEFEND4; routine++)
    for (int k = 0; k < 2; k++) {
      Read_result *rr = nullptr;
      get_read_result(routine, k ? WHITE : EMPTY, -1, -1, &si, &sj, &rr);
      if (rr)
        rr_set_result_ri_rj(rr, 0, -1, -1);
    }
  std::string err = testing::internal::GetCapturedStderr();
  debug = 0;
  for (int k = 0; k < 3; k++)
    popgo();
  EXPECT_NE(err.find("Hashtable cleared because it was full.\n"), std::string::npos);
  EXPECT_NE(err.find("routine        total"), std::string::npos);

  EXPECT_EQ(rr_get_status(open), 1);
  EXPECT_EQ(rr_get_status(owl), 2);
  EXPECT_EQ(rr_get_status(shallow), 2);
  Read_result *found = nullptr;
  EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &found), 1);
  EXPECT_EQ(found, shallow);
}

TEST_F(ReadingCache, ClearForgetsEveryPositionAndFreesEveryNode)
{
  use_tiny_table();

  add_stone(4, 4, BLACK);
  // Six positions, a white stone on the given row, each with a closed
  // answer when the question is new.
  auto ask_in_six_positions = [](int row, int expected_found) {
    for (int k = 0; k < 6; k++) {
      ASSERT_TRUE(trymove(row, k, WHITE, "test", -1, -1, EMPTY, -1, -1));
      int si = 4, sj = 4;
      Read_result *rr = nullptr;
      EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &rr), expected_found);
      ASSERT_NE(rr, nullptr);
      if (!expected_found)
        rr_set_result_ri_rj(rr, WIN, 3, 4);
      popgo();
    }
  };
  ask_in_six_positions(0, 0);
  ask_in_six_positions(0, 1);

  reading_cache_clear();
  // Six other positions take every node without a partial clear, and the
  // first six are forgotten.
  debug = DEBUG_READING_PERFORMANCE;
  testing::internal::CaptureStderr();
  ask_in_six_positions(8, 0);
  std::string err = testing::internal::GetCapturedStderr();
  debug = 0;
  EXPECT_EQ(err.find("Hashtable cleared because it was full."), std::string::npos);
  reading_cache_clear();
  ask_in_six_positions(0, 0);
}

TEST_F(ReadingCache, BoardSizeChangeForgetsTheImages)
{
  // The empty board packs to the same image on every size.
  reset_engine_state(19);
  add_stone(0, 7, BLACK);
  add_stone(0, 8, WHITE);
  int si = 0, sj = 8;
  Read_result *rr = nullptr;
  get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &rr);
  ASSERT_NE(rr, nullptr);
  rr_set_result_ri_rj(rr, WIN, 5, 5);

  board_size = 9;
  clear_board();
  add_stone(0, 7, BLACK);
  add_stone(0, 8, WHITE);
  si = 0;
  sj = 8;
  EXPECT_EQ(get_read_result(ATTACK, EMPTY, -1, -1, &si, &sj, &rr), 0);
}

}  // namespace
