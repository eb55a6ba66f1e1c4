// TT800: a twisted generalised feedback shift register of 25 words.
#include "random.h"

#include <cassert>
#include <cstdint>
#include <cstring>

namespace {

constexpr int N = 25;
constexpr int M = 7;
constexpr uint32_t TWIST = 0x8ebfd028U;
constexpr int SHIFT_S = 7;
constexpr int SHIFT_T = 15;
constexpr uint32_t MASK_B = 0x2b5b2500U;
constexpr uint32_t MASK_C = 0xdb8b0000U;

uint32_t x[N];
int k;
int rand_initialized = 0;

void regenerate()
{
  int i;
  // The first 18 words read x[i + 7] before it is renewed; the last 7 wrap round to x[i - 18],
  // already renewed in this pass, so the ascending order matters.
  for (i = 0; i < N - M; i++)
    x[i] = x[i + M] ^ (x[i] >> 1) ^ ((x[i] & 1) ? TWIST : 0);
  for (; i < N; i++)
    x[i] = x[i + M - N] ^ (x[i] >> 1) ^ ((x[i] & 1) ? TWIST : 0);
}

uint32_t next_word()
{
  assert(rand_initialized);
  if (++k >= N) {
    regenerate();
    k = 0;
  }
  // The shifts and masks work on a copy; x keeps the raw word for the next regeneration.
  uint32_t y = x[k];
  y ^= (y << SHIFT_S) & MASK_B;
  y ^= (y << SHIFT_T) & MASK_C;
  return y;
}

}  // namespace

void qv_srand(unsigned int seed)
{
  x[0] = seed;
  for (int n = 0; n < N - 1; n++)
    x[n + 1] = x[n] * 1313U + 88897U;
  // The first draw then raises k to 25 and regenerates, so the seed words themselves are not
  // handed out.
  k = N - 1;
  rand_initialized = 1;
}

unsigned int qv_urand()
{
  return next_word();
}

int qv_rand()
{
  // Clears the top bit so that the cast gives 0 to 2147483647.
  return (int)(next_word() & 0x7fffffffU);
}

double qv_drand()
{
  // The double just below 2^-32, so that the result never reaches 1.
  static const uint64_t bits = 0x3DEFFFFFFFFFFFFFULL;
  double scale;
  std::memcpy(&scale, &bits, sizeof scale);
  return next_word() * scale;
}

void qv_get_rand_state(qv_rand_state *state)
{
  for (int i = 0; i < N; i++)
    state->x[i] = x[i];
  state->k = k;
}

void qv_set_rand_state(const qv_rand_state *state)
{
  for (int i = 0; i < N; i++)
    x[i] = state->x[i];
  k = state->k;
}
