// Hand-written helpers that the actions of the general move patterns call
// to give a move the follow-up value of the threat it makes (to save or to
// capture a string) or the reverse follow-up value of the atari it
// prevents; and the owl's answer to whether a move threatens a dragon.
#define QV_ASSERT_UNIT "helpers"

#include "pattern_vocabulary.h"

namespace {

// A string next to a in atari that can be saved but is not saved by m
// makes the threat of m no threat.
bool neighbor_in_atari_left_to_die(int ti, int tj, int ai, int aj)
{
  int adji[MAXCHAIN];
  int adjj[MAXCHAIN];
  int adj = chainlinks2(ai, aj, adji, adjj, 1);
  for (int k = 0; k < adj; k++)
    if (worm[adji[k]][adjj[k]].defend_code != 0 && !does_defend(ti, tj, adji[k], adjj[k]))
      return true;
  return false;
}

}  // namespace

// m threatens to save a: a follow-up of 2 plus twice a's effective size.
void threaten_to_save_helper(int ti, int tj, int ai, int aj)
{
  ASSERT_ON_BOARD(ti, tj);
  add_followup_value(ti, tj, 2 + 2 * worm[ai][aj].effective_size);
}

// m threatens to capture a: a follow-up of twice a's effective size.
void threaten_to_capture_helper(int ti, int tj, int ai, int aj)
{
  if (neighbor_in_atari_left_to_die(ti, tj, ai, aj))
    return;
  add_followup_value(ti, tj, 2 * worm[ai][aj].effective_size);
}

// m keeps the opponent from putting the two-liberty string a in atari: a
// reverse follow-up of twice a's effective size, unless either atari
// would be self-atari for the opponent anyway.
void defend_against_atari_helper(int ti, int tj, int ai, int aj)
{
  ASSERT1(countlib(ai, aj) == 2, ai, aj);
  if (neighbor_in_atari_left_to_die(ti, tj, ai, aj))
    return;
  int libi[2], libj[2];
  findlib(ai, aj, 2, libi, libj);
  int other = OTHER_COLOR(p[ai][aj]);
  if (is_self_atari(libi[0], libj[0], other) && is_self_atari(libi[1], libj[1], other))
    return;
  add_reverse_followup_value(ti, tj, 2 * worm[ai][aj].effective_size);
}

// a is an owl attack point of the dragon at b: the dragon is critical with
// its attack at a, or can be threatened with a first or second attack
// point at a.
int owl_threatens_attack(int ai, int aj, int bi, int bj)
{
  const dragon_data &d = dragon[bi][bj];
  if (d.owl_status == CRITICAL && d.owl_attacki == ai && d.owl_attackj == aj)
    return 1;
  if (d.owl_threat_status == CAN_THREATEN_ATTACK
      && ((d.owl_attacki == ai && d.owl_attackj == aj)
          || (d.owl_second_attacki == ai && d.owl_second_attackj == aj)))
    return 1;
  return 0;
}
