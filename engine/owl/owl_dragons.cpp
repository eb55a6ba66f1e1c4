// What the dragon analysis asks the owl about one dragon: can it be
// killed, can it be saved, and, when the answer is settled, is there a
// threat to change it.  The answers become the dragon's owl status, owl
// points and certainties.
#define QV_ASSERT_UNIT "owl.c"

#include "owl.h"

namespace {

// Threats are read above level 7 unless the caller switched them off.
bool threats_wanted()
{
  return level > 7 && !disable_threat_computation;
}

void read_alive_dragon(dragon_data &d, int m, int n)
{
  if (!d.owl_attack_certain) {
    int di = -1, dj = -1;
    if (owl_defend(m, n, &di, &dj, &d.owl_defend_certain)) {
      d.owl_defendi = di;
      d.owl_defendj = dj;
    }
  }
  d.owl_status = ALIVE;
  d.owl_attacki = d.owl_attackj = -1;
  if (!threats_wanted())
    return;
  int ai, aj, bi, bj;
  if (owl_threaten_attack(m, n, &ai, &aj, &bi, &bj)) {
    d.owl_threat_status = CAN_THREATEN_ATTACK;
    d.owl_attacki = ai;
    d.owl_attackj = aj;
    d.owl_second_attacki = bi;
    d.owl_second_attackj = bj;
  }
  else
    d.owl_threat_status = ALIVE;
}

void read_attackable_dragon(dragon_data &d, int m, int n, int ai, int aj)
{
  d.owl_attacki = ai;
  d.owl_attackj = aj;
  int di = -1, dj = -1;
  if (ai == -1 || !owl_defend(m, n, &di, &dj, &d.owl_defend_certain)) {
    d.owl_status = DEAD;
    d.owl_defendi = d.owl_defendj = -1;
    if (!threats_wanted())
      return;
    int ui, uj, vi, vj;
    if (owl_threaten_defense(m, n, &ui, &uj, &vi, &vj)) {
      d.owl_threat_status = CAN_THREATEN_DEFENSE;
      d.owl_defendi = ui;
      d.owl_defendj = uj;
      d.owl_second_defendi = vi;
      d.owl_second_defendj = vj;
    }
    else
      d.owl_threat_status = DEAD;
    return;
  }
  d.owl_status = CRITICAL;
  d.owl_defendi = di;
  d.owl_defendj = dj;
  if (di == -1)
    DEBUG(DEBUG_OWL_PERFORMANCE, "Inconsistent owl attack and defense results for %m.\n", m, n);
}

}  // namespace

void owl_examine_dragon(int m, int n)
{
  dragon_data &d = dragon[m][n];
  int ai = -1, aj = -1;
  if (owl_attack(m, n, &ai, &aj, &d.owl_attack_certain) == 0)
    read_alive_dragon(d, m, n);
  else
    read_attackable_dragon(d, m, n, ai, aj);
}
