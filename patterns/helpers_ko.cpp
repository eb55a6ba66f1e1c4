// finish_ko_helper and squeeze_ko_helper: the ko shapes the owl patterns
// look for next to a string, a capture that would be a ko capture.
#define QV_ASSERT_UNIT "helpers"

#include "pattern_vocabulary.h"

// 1 when a's colour can take a one-stone opponent string in atari next to
// a, and that capture is a ko capture.
int finish_ko_helper(int ai, int aj)
{
  int color = p[ai][aj];
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks2(ai, aj, adji, adjj, 1);
  for (int k = 0; k < adj; k++) {
    if (countstones(adji[k], adjj[k]) != 1)
      continue;
    int li, lj;
    findlib(adji[k], adjj[k], 1, &li, &lj);
    if (is_ko(li, lj, color, nullptr, nullptr))
      return 1;
  }
  return 0;
}

// 1 when a's opponent playing either of the two liberties of a would be a
// ko capture.
int squeeze_ko_helper(int ai, int aj)
{
  int libi[2], libj[2];
  int libs = findlib(ai, aj, 2, libi, libj);
  ASSERT1(libs==2, ai, aj);
  int other = OTHER_COLOR(p[ai][aj]);
  for (int k = 0; k < libs; k++)
    if (is_ko(libi[k], libj[k], other, nullptr, nullptr))
      return 1;
  return 0;
}
