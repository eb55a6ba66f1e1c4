#include <gtest/gtest.h>

#include <cstring>

#include "hash.h"
#include "qv_utils.h"
#include "random.h"

TEST(Random, KnownDrawsForSeedOne)
{
  qv_srand(1);
  EXPECT_EQ(qv_urand(), 0xd86b4660U);
  EXPECT_EQ(qv_urand(), 0xe51ef6b8U);
  EXPECT_EQ(qv_urand(), 0xdeb21233U);
}

TEST(Random, SameSeedSameSequenceAndStateRoundTrip)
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
  EXPECT_GE(b, 0);
}

TEST(Random, DrandStaysBelowOne)
{
  qv_srand(7);
  for (int k = 0; k < 10000; k++) {
    double d = qv_drand();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  // The largest 32-bit draw times the scale is still below 1.
  double scale;
  unsigned long long bits = 0x3DEFFFFFFFFFFFFFULL;
  std::memcpy(&scale, &bits, sizeof scale);
  EXPECT_LT(4294967295.0 * scale, 1.0);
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
