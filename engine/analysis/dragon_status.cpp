// A dragon's first status, from its eyes, lunch, escape and moyo before
// any owl reading, and its safety once the owl statuses are known.
#define QV_ASSERT_UNIT "dragon.c"

#include "analysis.h"
#include "dragon_internal.h"
#include "owl.h"

namespace {

// Eyes counted as half eyes: two for every sure eye.
int true_genus(const dragon_data &d)
{
  return d.heyes + 2 * d.genus;
}

// The dragon is one worm, which can be captured and not saved.
bool lone_dead_worm(int i, int j)
{
  const worm_data &w = worm[i][j];
  return dragon[i][j].size == w.size && w.attack_code != 0 && w.defend_code == 0;
}

}  // namespace

int compute_dragon_status(int i, int j)
{
  ASSERT1(dragon2_initialized, i, j);
  const dragon_data &d = dragon[i][j];
  int g = true_genus(d);
  const dragon_data2 *d2 = dragon2_of(i, j);
  int moyo = d2 ? d2->moyo : 0;
  bool has_lunch = has_point(d.lunchi, d.lunchj);
  const worm_data *lunch = has_lunch ? &worm[d.lunchi][d.lunchj] : nullptr;

  if (g > 3)
    return ALIVE;
  if (lone_dead_worm(i, j) && g <= 2)
    return DEAD;
  if (lunch && g <= 2 && lunch->defend_code != 0 && d.escape_route <= 4
      && (g == 2 || lunch->size > 2))
    return CRITICAL;
  if (lunch && g > 2)
    return ALIVE;
  if (lunch && lunch->cutstone > 1)
    return UNKNOWN;
  if (g <= 2 && d.escape_route == 0 && moyo <= 4)
    return DEAD;
  if (g == 3 && d.escape_route <= 4)
    return CRITICAL;
  return UNKNOWN;
}

int compute_dragon_safety(int k)
{
  const dragon_data2 &d2 = dragon2[k];
  int i = d2.origini;
  int j = d2.originj;
  const dragon_data &d = dragon[i][j];
  const worm_data &w = worm[i][j];
  int g = true_genus(d);
  int moyo = d2.moyo;
  bool single_worm = d.size == w.size;

  if (single_worm && !owl_substantial(i, j))
    return INESSENTIAL;
  if (single_worm && w.attack_code != 0 && w.defend_code == 0)
    return TACTICALLY_DEAD;
  if (d.owl_status == DEAD)
    return DEAD;
  if (d.owl_status == CRITICAL)
    return CRITICAL;
  if (d.owl_status == UNCHECKED && g < 4 && moyo < 11)
    return WEAK;
  if (dragon_invincible(i, j))
    return INVINCIBLE;
  if (g >= 6 || moyo >= 21)
    return STRONGLY_ALIVE;
  if ((moyo + 2 * g < 8 && d.escape_route < 10) || d.owl_threat_status == CAN_THREATEN_ATTACK)
    return d.owl_attack_certain ? WEAKLY_ALIVE : WEAK;
  return ALIVE;
}
