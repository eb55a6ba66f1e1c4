// The listing of the worm and dragon tables on the error stream, printed
// by the move generator's analysis under -w and by the terminal mode's
// "listdragons".
#include "analysis.h"

namespace {

void show_string_worm(int m, int n)
{
  const worm_data &w = worm[m][n];
  gprintf("%m : (dragon %m) %s string of size %d (%f), genus %d: (%d,%d,%d,%d)", m, n,
          dragon[m][n].origini, dragon[m][n].originj, color_to_string(w.color), w.size,
          w.effective_size, w.genus, w.liberties, w.liberties2, w.liberties3, w.liberties4);
  if (w.cutstone == 1)
    gprintf("%o - is a potential cutting stone\n");
  else if (w.cutstone == 2)
    gprintf("%o - is a cutting stone\n");
  else
    gprintf("%o\n");
  if (w.cutstone2 > 0)
    gprintf("- cutstone2 = %d\n", w.cutstone2);
  if (w.attack_code != 0)
    gprintf("- attackable at %m, attack code = %d\n", w.attacki, w.attackj, w.attack_code);
  if (w.defend_code != 0)
    gprintf("- defendable at %m, defend code = %d\n", w.defendi, w.defendj, w.defend_code);
  if (w.lunchi != -1)
    gprintf("... adjacent worm %m is lunch\n", w.lunchi, w.lunchj);
  if (w.inessential)
    gprintf("- is inessential\n");
  if (w.invincible)
    gprintf("- is invincible\n");
  if (w.ko == 1)
    gprintf("- is a ko stone\n");
}

void show_worms()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (!is_worm_origin(m, n, m, n))
        continue;
      if (p[m][n] == EMPTY)
        gprintf("%m : cavity of size %d\n", m, n, worm[m][n].size);
      else
        show_string_worm(m, n);
    }
}

}  // namespace

void show_dragons()
{
  show_worms();
  gprintf("%o\n");
  show_dragon_listing();
}
