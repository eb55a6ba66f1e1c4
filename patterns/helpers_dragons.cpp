// Hand-written helpers that change the dragons while the connection
// patterns run: a lunch that is no real lunch is forgotten, and a stone
// that belongs with either of two dragons joins the more valuable one.
#define QV_ASSERT_UNIT "helpers"

#include "pattern_vocabulary.h"

// A string of at most two stones at a is no real lunch of the dragon at b:
// the move reasons forget the pair, and the dragon its lunch.
int not_lunch_helper(int ai, int aj, int bi, int bj)
{
  const worm_data &a = worm[ai][aj];
  if (a.size > 2)
    return 0;
  remove_lunch(bi, bj, ai, aj);
  int di = dragon[bi][bj].origini;
  int dj = dragon[bi][bj].originj;
  if (dragon[di][dj].lunchi != a.origini || dragon[di][dj].lunchj != a.originj)
    return 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (dragon[i][j].origini == di && dragon[i][j].originj == dj) {
        dragon[i][j].lunchi = -1;
        dragon[i][j].lunchj = -1;
      }
  return 0;
}

// b, in neither a's nor c's dragon, joins the larger of the two by
// effective size (a's on a tie).
void amalgamate_most_valuable_helper(int ai, int aj, int bi, int bj, int ci, int cj)
{
  if (same_dragon(ai, aj, bi, bj) || same_dragon(bi, bj, ci, cj))
    return;
  const dragon_data &a = dragon[dragon[ai][aj].origini][dragon[ai][aj].originj];
  const dragon_data &c = dragon[dragon[ci][cj].origini][dragon[ci][cj].originj];
  if (a.effective_size < c.effective_size)
    join_dragons(bi, bj, ci, cj);
  else
    join_dragons(ai, aj, bi, bj);
}
