// The spreads kept from one influence computation and reused by a later
// one: on random records changed at one point at a time (a permeability,
// a point's content, a source's strength or attenuation, inside or
// outside what a kept spread read), the later record's influence must
// come out bit for bit as a fresh spread of its sources.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <random>
#include <string>

#include "influence_internal.h"
#include "liberty.h"
#include "test_support.h"

namespace {

constexpr int SIZE = 7;

class InfluenceSpreads : public ::testing::Test {
protected:
  void SetUp() override { reset_engine_state(SIZE); }
  void TearDown() override { forget_kept_spreads(); }
};

// A record no computation keeps spreads for.
struct influence_data fresh;

template <typename T>
T pick(std::mt19937 &rng, std::initializer_list<T> values)
{
  return values.begin()[rng() % values.size()];
}

// Sources of every kind: stones of full or reduced strength, weak and
// low-intensity sources on empty points; points closed or half open to
// either colour.
void random_record(struct influence_data &q, std::mt19937 &rng)
{
  std::memset(&q, 0, sizeof q);
  for (int i = 0; i < SIZE; i++)
    for (int j = 0; j < SIZE; j++) {
      q.p[i][j] = pick(rng, {EMPTY, EMPTY, EMPTY, WHITE, BLACK});
      for (int color : {WHITE, BLACK}) {
        permeability_of(&q, color)[i][j] = pick(rng, {1.0f, 1.0f, 1.0f, 0.5f, 0.25f, 0.0f});
        attenuation_of(&q, color)[i][j] = 3.0f;
      }
      if (q.p[i][j] != EMPTY)
        strength_of(&q, q.p[i][j])[i][j] = pick(rng, {100.0f, 90.0f, 50.0f, 0.0f});
      else if (rng() % 8 == 0) {
        int color = pick(rng, {WHITE, BLACK});
        strength_of(&q, color)[i][j] = pick(rng, {0.05f, 5.0f, 20.0f});
        attenuation_of(&q, color)[i][j] = pick(rng, {1.5f, 3.0f});
      }
    }
}

// One change at a random point.
void change_one_point(struct influence_data &q, std::mt19937 &rng)
{
  int i = rng() % SIZE;
  int j = rng() % SIZE;
  int color = pick(rng, {WHITE, BLACK});
  switch (rng() % 4) {
  case 0:
    permeability_of(&q, color)[i][j] = pick(rng, {1.0f, 0.5f, 0.25f, 0.0f});
    break;
  case 1:
    q.p[i][j] = q.p[i][j] == EMPTY ? color : EMPTY;
    break;
  case 2:
    strength_of(&q, color)[i][j] = pick(rng, {0.0f, 0.05f, 20.0f, 100.0f});
    break;
  default:
    attenuation_of(&q, color)[i][j] = pick(rng, {1.5f, 3.0f});
    break;
  }
}

// Spreads the sources of `inputs` into q, which starts without influence.
void spread_into(struct influence_data *q, const struct influence_data &inputs)
{
  *q = inputs;
  spread_sources(q);
}

// The first point where the influence of q differs from a fresh spread
// of the same inputs, or "" when none does.
std::string differs_from_fresh(const struct influence_data &q, const struct influence_data &inputs)
{
  spread_into(&fresh, inputs);
  for (int i = 0; i < SIZE; i++)
    for (int j = 0; j < SIZE; j++)
      for (int color : {WHITE, BLACK}) {
        float got = influence_of(const_cast<influence_data *>(&q), color)[i][j];
        float want = influence_of(&fresh, color)[i][j];
        if (std::memcmp(&got, &want, sizeof got) != 0)
          return std::to_string(i) + "," + std::to_string(j) + (color == WHITE ? " white" : " black");
      }
  return "";
}

// Each move record from an initial record changed at a few points.
TEST_F(InfluenceSpreads, MoveRecordReusingTheInitialSpreadsIsAFreshSpread)
{
  std::mt19937 rng(1);
  static struct influence_data initial;
  static struct influence_data changed;
  for (int round = 0; round < 300; round++) {
    random_record(initial, rng);
    spread_into(&initial_influence, initial);
    for (int move = 0; move < 4; move++) {
      changed = initial;
      for (int k = rng() % 3; k >= 0; k--)
        change_one_point(changed, rng);
      spread_into(&move_influence, changed);
      ASSERT_EQ(differs_from_fresh(move_influence, changed), "") << "round " << round;
    }
  }
}

// A chain of escape records, each changed at a point from the last.
TEST_F(InfluenceSpreads, EscapeRecordReusingTheLastOnesSpreadsIsAFreshSpread)
{
  std::mt19937 rng(2);
  static struct influence_data inputs;
  for (int round = 0; round < 30; round++) {
    random_record(inputs, rng);
    for (int step = 0; step < 40; step++) {
      spread_into(&escape_influence, inputs);
      ASSERT_EQ(differs_from_fresh(escape_influence, inputs), "")
          << "round " << round << ", step " << step;
      change_one_point(inputs, rng);
    }
  }
}

}  // namespace
