// The reading cache changes speed, never answers: random 9x9 and 13x13
// positions get the same attack and defence answers with the default cache
// flags, with no caching at all and with a tiny cache that overflows all
// the time.  Every call also leaves the board as it found it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cache.h"
#include "reading_queries.h"
#include "test_support.h"

namespace {

struct cache_config {
  const char *name;
  double bytes;
  int flags;
};

// A random position without strings that have no liberty.
bool random_position(std::mt19937 &rng, int size, double density)
{
  reset_engine_state(size);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < size; i++)
    for (int j = 0; j < size; j++) {
      double r = u(rng);
      board[i][j] = r < density / 2 ? BLACK : r < density ? WHITE : EMPTY;
    }
  int last[2] = {-1, -1};
  setup_board(board, -1, -1, last, last, 0, 0);
  for (int i = 0; i < size; i++)
    for (int j = 0; j < size; j++)
      if (p[i][j] != EMPTY && countlib(i, j) == 0)
        return false;
  return true;
}

// Answers to attack and defend for every string origin, read with the
// given cache from empty caches at the given level.
std::vector<std::string> read_all(const cache_config &config, int reading_level,
                                  std::string *restore_error)
{
  reading_cache_init(config.bytes);
  hashflags = config.flags;
  level = reading_level;
  reset_engine();
  clear_persistent_reading_cache();
  std::vector<std::string> answers;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int oi, oj;
      if (p[i][j] == EMPTY)
        continue;
      find_origin(i, j, &oi, &oj);
      if (oi != i || oj != j || countlib(i, j) > 4)
        continue;
      for (int question = 0; question < 2; question++) {
        board_snapshot before;
        int mi = -1, mj = -1;
        int code = question ? find_defense(i, j, &mi, &mj) : attack(i, j, &mi, &mj);
        answers.push_back(format_answer(code, mi, mj));
        std::string error = before.compare();
        if (!error.empty() && restore_error->empty())
          *restore_error = error;
      }
    }
  return answers;
}

// Random dense positions are expensive to read without a cache; the normal
// suite reads them at level 4 (reading depth 12).  QV_THOROUGH=1 reads them
// at the default level 10, which takes about a minute.
TEST(ReadingCacheDifferential, AnswersDoNotDependOnTheCache)
{
  const char *thorough = std::getenv("QV_THOROUGH");
  bool full = thorough && *thorough && *thorough != '0';
  int reading_level = full ? 10 : 4;
  int per_size[2] = {150, full ? 150 : 100};
  const cache_config configs[] = {
    {"default", 4.0 * 1024 * 1024, 801},
    {"no hashing", 4.0 * 1024 * 1024, 0},
    {"tiny cache", 0.001 * 1024 * 1024, 801},
    {"every routine", 4.0 * 1024 * 1024, 0x3ff},
  };
  std::mt19937 rng(20240611);
  int positions = 0;
  const int sizes[2] = {9, 13};
  for (int s = 0; s < 2; s++)
    for (int n = 0, size = sizes[s]; n < per_size[s];) {
      if (!random_position(rng, size, size == 9 ? 0.55 : 0.45))
        continue;
      n++;
      positions++;
      Intersection board[MAX_BOARD][MAX_BOARD];
      std::memcpy(board, p, sizeof board);
      std::vector<std::string> reference;
      for (const cache_config &config : configs) {
        std::string restore_error;
        std::vector<std::string> answers = read_all(config, reading_level, &restore_error);
        EXPECT_EQ(restore_error, "") << config.name << " in position " << positions;
        if (&config == &configs[0])
          reference = answers;
        else
          EXPECT_EQ(answers, reference) << config.name << " in position " << positions;
        EXPECT_EQ(std::memcmp(board, p, sizeof board), 0);
      }
    }
  restore_reading_cache();
  level = 10;
  reset_engine_state(9);
}

}  // namespace
