// Hand-written pattern helpers: what the generated pattern functions
// cannot express.  A helper gets the move point of the match, the
// transformation and the colour matched for; its points are offsets from
// the move mapped with the transformation.  Nonzero accepts the match.
#include "pattern_vocabulary.h"

// Attack7: the opponent's string b next to the move has its attack here
// but no defence; when the owner of b saves it by playing a, the attack
// does not work and is withdrawn.  Never accepts: only the withdrawal
// matters.
int indirect_helper(struct pattern *, int transformation, int ti, int tj, int)
{
  int ai, aj, bi, bj;
  offset(0, -1, ti, tj, &ai, &aj, transformation);
  offset(-1, 1, ti, tj, &bi, &bj, transformation);
  if (worm[bi][bj].attacki == ti && worm[bi][bj].attackj == tj && worm[bi][bj].defend_code == 0
      && does_defend(ai, aj, bi, bj))
    change_attack(bi, bj, -1, -1, 0);
  return 0;
}
