#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hash.h"
#include "qv_utils.h"
#include "random.h"

TEST(Random, SeedOneGivesTheKnownFirstDraws)
{
  qv_srand(1);
  EXPECT_EQ(qv_urand(), 0xd86b4660U);
  EXPECT_EQ(qv_urand(), 0xe51ef6b8U);
  EXPECT_EQ(qv_urand(), 0xdeb21233U);
}

TEST(Random, SameSeedOrSavedStateGivesTheSameSequence)
{
  qv_srand(12345);
  unsigned first[40];
  for (unsigned &v : first)
    v = qv_urand();
  qv_srand(12345);
  for (unsigned v : first)
    EXPECT_EQ(qv_urand(), v);

  qv_rand_state state;
  qv_get_rand_state(&state);
  unsigned a = qv_urand();
  int b = qv_rand();
  qv_set_rand_state(&state);
  EXPECT_EQ(qv_urand(), a);
  EXPECT_EQ(qv_rand(), b);
  // qv_rand is the next word without its top bit.
  qv_set_rand_state(&state);
  qv_urand();
  EXPECT_EQ(b, (int)(qv_urand() & 0x7fffffffU));
}

TEST(Random, DrandIsTheNextWordScaledBelowOne)
{
  // The double just below 2^-32: the largest word times it is below 1.
  double scale;
  unsigned long long bits = 0x3DEFFFFFFFFFFFFFULL;
  std::memcpy(&scale, &bits, sizeof scale);
  EXPECT_LT(4294967295.0 * scale, 1.0);
  EXPECT_LT(scale, 1.0 / 4294967296.0);

  qv_srand(7);
  std::vector<unsigned> words(10000);
  for (unsigned &w : words)
    w = qv_urand();
  qv_srand(7);
  for (unsigned w : words) {
    double d = qv_drand();
    ASSERT_EQ(d, w * scale) << w;
    ASSERT_LT(d, 1.0);
  }
}

TEST(Random, DrawingZobristKeysLeavesTheGameSequenceAlone)
{
  qv_srand(42);
  unsigned expected = qv_urand();
  qv_srand(42);
  hash_draw_keys();
  Hashvalue key = hash_key_of_stone(3, 4, 2);
  EXPECT_EQ(qv_urand(), expected);

  // The keys depend on the seed.
  qv_srand(42);
  hash_draw_keys();
  EXPECT_EQ(hash_key_of_stone(3, 4, 2), key);
  qv_srand(43);
  hash_draw_keys();
  EXPECT_NE(hash_key_of_stone(3, 4, 2), key);

  // The keys of the test start-up again, for the tests that follow; a
  // later start-up call leaves them alone whatever the seed.
  qv_srand(1);
  hash_draw_keys();
  Hashvalue startup_key = hash_key_of_stone(3, 4, 2);
  qv_srand(99);
  hash_init();
  EXPECT_EQ(hash_key_of_stone(3, 4, 2), startup_key);
}

TEST(Utils, SnprintfTruncatesAndTerminates)
{
  char buf[10];
  std::memset(buf, 'x', sizeof buf);
  qv_snprintf(buf, sizeof buf, "%s", "abcdefghijklmnopqrst");
  EXPECT_STREQ(buf, "abcdefghi");
}
