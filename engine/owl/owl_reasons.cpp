// The move reasons that follow from the dragons' owl statuses, posted once
// per position for the side about to move: defend our critical dragons,
// attack theirs (unless the attack leaves a larger dragon of ours dead),
// make and prevent threats, and pass on the answers found only with
// uncertainty.
#define QV_ASSERT_UNIT "owl.c"

#include "move_reasons.h"
#include "owl.h"

namespace {

bool has_move(int i, int j)
{
  return i != -1 && j != -1;
}

// The largest of color's dragons next to the small opponent dragon d, when
// none of them is alive: the attack on d must still let it live.  False
// when one of them is alive or there is none.
bool weak_neighbour_to_check(const dragon_data &d, int color, int *bi, int *bj)
{
  const dragon_data2 &d2 = dragon2[d.id];
  int best = -1;
  int best_size = 0;
  for (int k = 0; k < d2.neighbors; k++) {
    const dragon_data2 &nb = dragon2[d2.adjacent[k]];
    const dragon_data &nd = dragon[nb.origini][nb.originj];
    if (nd.color != color)
      continue;
    if (nd.matcher_status == ALIVE)
      return false;
    if (best == -1 || nd.size > best_size) {
      best = d2.adjacent[k];
      best_size = nd.size;
    }
  }
  if (best == -1)
    return false;
  *bi = dragon2[best].origini;
  *bj = dragon2[best].originj;
  return true;
}

void critical_dragon_reasons(int i, int j, int color)
{
  dragon_data &d = dragon[i][j];
  if (d.color == color) {
    if (has_move(d.owl_defendi, d.owl_defendj)) {
      add_owl_defense_move(d.owl_defendi, d.owl_defendj, i, j);
      DEBUG(DEBUG_OWL_REASONS, "owl: %m defends %m at move %d\n", d.owl_defendi, d.owl_defendj,
            i, j, movenum + 1);
    }
    return;
  }
  int bi, bj;
  if (d.effective_size < 8.0f && weak_neighbour_to_check(d, color, &bi, &bj)
      && !owl_does_defend(d.owl_attacki, d.owl_attackj, bi, bj)) {
    DEBUG(DEBUG_OWL_REASONS, "owl: %m attacks %m at move %d, but the attacker dies.\n",
          d.owl_attacki, d.owl_attackj, i, j, movenum + 1);
    dragon2[d.id].safety = INESSENTIAL;
    return;
  }
  add_owl_attack_move(d.owl_attacki, d.owl_attackj, i, j);
  DEBUG(DEBUG_OWL_REASONS, "owl: %m attacks %m at move %d\n", d.owl_attacki, d.owl_attackj, i, j,
        movenum + 1);
}

void dead_dragon_threat_reasons(int i, int j, int color)
{
  const dragon_data &d = dragon[i][j];
  if (d.color == color) {
    if (has_move(d.owl_defendi, d.owl_defendj))
      add_owl_defense_threat_move(d.owl_defendi, d.owl_defendj, i, j);
    if (has_move(d.owl_second_defendi, d.owl_second_defendj)
        && is_legal(d.owl_second_defendi, d.owl_second_defendj, color))
      add_owl_defense_threat_move(d.owl_second_defendi, d.owl_second_defendj, i, j);
  }
  else if (has_move(d.owl_attacki, d.owl_attackj))
    add_owl_prevent_threat_move(d.owl_attacki, d.owl_attackj, i, j);
}

void alive_dragon_threat_reasons(int i, int j, int color)
{
  const dragon_data &d = dragon[i][j];
  if (has_move(d.owl_attacki, d.owl_attackj))
    add_owl_attack_threat_move(d.owl_attacki, d.owl_attackj, i, j);
  if (has_move(d.owl_second_attacki, d.owl_second_attackj)
      && is_legal(d.owl_second_attacki, d.owl_second_attackj, color))
    add_owl_attack_threat_move(d.owl_second_attacki, d.owl_second_attackj, i, j);
}

void uncertain_reasons(int i, int j, int color)
{
  const dragon_data &d = dragon[i][j];
  if (d.color == color && d.owl_status == ALIVE && !d.owl_attack_certain && d.owl_defend_certain
      && ON_BOARD(d.owl_defendi, d.owl_defendj))
    add_owl_uncertain_defense_move(d.owl_defendi, d.owl_defendj, i, j);
  else if (d.color != color && d.owl_status == DEAD && !d.owl_attack_certain
           && ON_BOARD(d.owl_attacki, d.owl_attackj))
    add_owl_uncertain_defense_move(d.owl_attacki, d.owl_attackj, i, j);
}

}  // namespace

void owl_reasons(int color)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      const dragon_data &d = dragon[i][j];
      if (p[i][j] == EMPTY || d.origini != i || d.originj != j || d.id < 0)
        continue;
      if (d.matcher_status == CRITICAL && has_move(d.owl_attacki, d.owl_attackj))
        critical_dragon_reasons(i, j, color);
      else if (d.owl_status == DEAD && d.owl_threat_status == CAN_THREATEN_DEFENSE)
        dead_dragon_threat_reasons(i, j, color);
      else if (d.owl_status == ALIVE && d.color != color
               && d.owl_threat_status == CAN_THREATEN_ATTACK)
        alive_dragon_threat_reasons(i, j, color);
      else
        uncertain_reasons(i, j, color);
    }
}
