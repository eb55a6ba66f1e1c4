// Capturing races.  The small semeai corrects the tactical status of two
// adjacent strings with three or four liberties each that attack each
// other; revise_semeai takes back a pessimistic verdict on a lost race
// when the move generator finds no move.
#include "analysis.h"

namespace {

// The owner of the worm at (m, n) answers the other colour's attack on
// (i, j) at (ai, aj).  If (m, n) is then safe, (ai, aj) defends it (through
// a ko); if instead (i, j) can answer at the attack point of (m, n) and is
// then safe, the attack on (i, j) does not work.
void semeai_exchange(int i, int j, int m, int n)
{
  int c1 = p[i][j];
  int c2 = p[m][n];
  int ai = worm[i][j].attacki;
  int aj = worm[i][j].attackj;
  if (!has_point(ai, aj))
    return;
  if (!trymove(ai, aj, c2, "small_semeai_analyzer", i, j, EMPTY, -1, -1))
    return;

  int ti = -1, tj = -1;
  if (!attack(m, n, &ti, &tj)) {
    popgo();
    change_defense(m, n, ai, aj, KO_B);
    return;
  }
  if (has_point(ti, tj) && trymove(ti, tj, c1, "small_semeai_analyzer", m, n, EMPTY, -1, -1)) {
    bool safe = p[i][j] != EMPTY && !attack(i, j, NULL, NULL);
    popgo();
    popgo();
    if (safe)
      change_attack(i, j, -1, -1, 0);
    return;
  }
  popgo();
}

}  // namespace

void small_semeai_analyzer(int i, int j, int m, int n)
{
  if (worm[i][j].attack_code == 0 || worm[m][n].attack_code == 0)
    return;
  if (worm[i][j].liberties < 3 || worm[m][n].liberties < 3)
    return;

  semeai_exchange(i, j, m, n);
  ASSERT1(stackp == 0, i, j);
  semeai_exchange(m, n, i, j);
  ASSERT1(stackp == 0, i, j);
}

void small_semeai()
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY || worm[i][j].attack_code == 0)
        continue;
      if (worm[i][j].liberties != 3 && worm[i][j].liberties != 4)
        continue;
      int other = OTHER_COLOR(p[i][j]);
      FOR_EACH_BOARD_NEIGHBOR(i, j, m, n) {
        if (p[m][n] == other)
          small_semeai_analyzer(i, j, m, n);
      }
    }
}

int revise_semeai(int color)
{
  int other = OTHER_COLOR(color);
  int changed = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      dragon_data &d = dragon[i][j];
      if (!d.semeai || d.matcher_status != DEAD || d.color != other)
        continue;
      if (d.origini == i && d.originj == j)
        TRACE("revise_semeai: changed status of dragon %m from DEAD to UNKNOWN\n", i, j);
      d.matcher_status = UNKNOWN;
      changed = 1;
    }
  return changed;
}
