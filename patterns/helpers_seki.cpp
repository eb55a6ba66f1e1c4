// seki_helper: whether the strings around a stone are all safe, as in a
// seki where neither side can capture anything.
#define QV_ASSERT_UNIT "helpers"

#include "pattern_vocabulary.h"

// 1 when no opponent string next to the string at a can be captured (by
// its stored attack code).
int seki_helper(int ai, int aj)
{
  int adji[MAXCHAIN];
  int adjj[MAXCHAIN];
  int adj = chainlinks(ai, aj, adji, adjj);
  for (int k = 0; k < adj; k++)
    if (worm[adji[k]][adjj[k]].attack_code != 0)
      return 0;
  return 1;
}
