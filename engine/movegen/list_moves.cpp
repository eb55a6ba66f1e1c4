// A human-readable list of every move reason of the current generation,
// printed through the trace printer.
#include "eye_spaces.h"
#include "move_reasons.h"

namespace {

// The reason's what field is an index into wormi and wormj, so this may be called only for the
// reason types that list_reason routes here. Attacks are printed only when the worm is not of the
// given colour and defences only when it is; a reason that serves the other side is skipped
// without a line.
void list_worm_reason(int m, int n, int color, const move_reason &r)
{
  int wi = wormi[r.what];
  int wj = wormj[r.what];
  bool own = worm[wi][wj].color == color;
  switch (r.type) {
  case ATTACK_MOVE:
    // Each %m in the format takes two coordinates, so the move point and the worm origin use up
    // four arguments before the %s.
    if (!own)
      gprintf("Move at %m attacks %m%s\n", m, n, wi, wj,
              worm[wi][wj].defend_code == 0 ? " (defenseless)" : "");
    break;
  case DEFENSE_MOVE:
    if (own)
      gprintf("Move at %m defends %m\n", m, n, wi, wj);
    break;
  case ATTACK_THREAT_MOVE:
    if (!own)
      gprintf("Move at %m threatens to attack %m\n", m, n, wi, wj);
    break;
  case DEFENSE_THREAT_MOVE:
    if (own)
      gprintf("Move at %m threatens to defend %m\n", m, n, wi, wj);
    break;
  case NON_ATTACK_MOVE:
    if (!own)
      gprintf("Move at %m does in fact not attack %m\n", m, n, wi, wj);
    break;
  case NON_DEFENSE_MOVE:
    if (own)
      gprintf("Move at %m does in fact not defend %m\n", m, n, wi, wj);
    break;
  default:
    break;
  }
}

// Here the what field indexes dragoni and dragonj. list_reason sends every type it does not handle
// itself to this switch, and a type unknown here too prints nothing.
void list_dragon_reason(int m, int n, int color, const move_reason &r)
{
  int di = dragoni[r.what];
  int dj = dragonj[r.what];
  switch (r.type) {
  case SEMEAI_MOVE:
    gprintf("Move at %m wins semeai for %m\n", m, n, di, dj);
    break;
  case SEMEAI_THREAT:
    gprintf("Move at %m threatens to win semeai for %m\n", m, n, di, dj);
    break;
  case STRATEGICAL_ATTACK_MOVE:
    gprintf("Move at %m strategically attacks %m\n", m, n, di, dj);
    break;
  case STRATEGICAL_DEFENSE_MOVE:
    gprintf("Move at %m strategically defends %m\n", m, n, di, dj);
    break;
  case OWL_ATTACK_MOVE:
    gprintf("Move at %m owl-attacks %m\n", m, n, di, dj);
    break;
  case OWL_DEFENSE_MOVE:
    gprintf("Move at %m owl-defends %m\n", m, n, di, dj);
    break;
  case OWL_ATTACK_THREAT_MOVE:
    gprintf("Move at %m owl-threatens to attack %m\n", m, n, di, dj);
    break;
  case OWL_DEFENSE_THREAT_MOVE:
    gprintf("Move at %m owl-threatens to defend %m\n", m, n, di, dj);
    break;
  case OWL_PREVENT_THREAT_MOVE:
    gprintf("Move at %m owl-prevents a threat to attack or defend %m\n", m, n, di, dj);
    break;
  // The dragon comes first in these two sentences and the move second, so the coordinate arguments
  // are in the opposite order from the other cases. The dragon's colour decides between the alive
  // and the dead wording.
  case OWL_UNCERTAIN_DEFENSE_MOVE:
    if (dragon[di][dj].color == color)
      gprintf("%m found alive but not certainly, %m defends it again\n", di, dj, m, n);
    else
      gprintf("%m found dead but not certainly, %m attacks it again\n", di, dj, m, n);
    break;
  default:
    break;
  }
}

// Dispatches on the type because the type alone tells what the what field means: a worm, dragon,
// pair or eye index, a size, or an unused zero.
void list_reason(int m, int n, int color, const move_reason &r)
{
  switch (r.type) {
  case ATTACK_MOVE:
  case DEFENSE_MOVE:
  case ATTACK_THREAT_MOVE:
  case DEFENSE_THREAT_MOVE:
  case NON_ATTACK_MOVE:
  case NON_DEFENSE_MOVE:
    list_worm_reason(m, n, color, r);
    break;
  case CONNECTION_MOVE:
  case CUT_MOVE: {
    // Two lookups are needed: the connection index gives two dragon indices, and each of those
    // gives an origin point.
    int a = conn_dragon1[r.what];
    int b = conn_dragon2[r.what];
    gprintf(r.type == CONNECTION_MOVE ? "Move at %m connects %m and %m\n"
                                      : "Move at %m cuts %m and %m\n",
            m, n, dragoni[a], dragonj[a], dragoni[b], dragonj[b]);
    break;
  }
  case ANTISUJI_MOVE:
    gprintf("Move at %m is an antisuji\n", m, n);
    break;
  case VITAL_EYE_MOVE: {
    // An eye index carries its colour, which selects the table to read; the same coordinates in
    // the other table would describe another eye space.
    int e = r.what;
    const eye_data &eye = eyecolor[e] == WHITE ? white_eye[eyei[e]][eyej[e]]
                                               : black_eye[eyei[e]][eyej[e]];
    gprintf("Move at %m vital eye point for dragon %m (eye %m)\n", m, n, eye.dragoni,
            eye.dragonj, eyei[e], eyej[e]);
    break;
  }
  case ATTACK_EITHER_MOVE:
  case DEFEND_BOTH_MOVE: {
    // As with connections, the pair index leads to two worm indices and these to the origins.
    int a = worm_pair1[r.what];
    int b = worm_pair2[r.what];
    gprintf(r.type == ATTACK_EITHER_MOVE ? "Move at %m attacks either %m or %m\n"
                                         : "Move at %m defends both %m and %m\n",
            m, n, wormi[a], wormj[a], wormi[b], wormj[b]);
    break;
  }
  case BLOCK_TERRITORY_MOVE:
    gprintf("Move at %m blocks territory\n", m, n);
    break;
  case EXPAND_TERRITORY_MOVE:
    gprintf("Move at %m expands territory\n", m, n);
    break;
  case EXPAND_MOYO_MOVE:
    gprintf("Move at %m expands moyo\n", m, n);
    break;
  // For both atari_atari types the what field is a size and must not be used as an index.
  case MY_ATARI_ATARI_MOVE:
    gprintf("Move at %m captures something\n", m, n);
    break;
  case YOUR_ATARI_ATARI_MOVE:
    gprintf("Move at %m defends threat to capture something\n", m, n);
    break;
  case OWL_UNCERTAIN_ATTACK_MOVE:
    break;
  default:
    list_dragon_reason(m, n, color, r);
    break;
  }
}

}  // namespace

// Walks the points column by column from the left, each column from the bottom row up.
void list_move_reasons(int color)
{
  gprintf("\nMove reasons:\n");
  for (int n = 0; n < board_size; n++)
    for (int m = board_size - 1; m >= 0; m--) {
      const move_data &md = move[m][n];
      int k = 0;
      // Filled slots are contiguous from the front, so the first negative slot ends the list.
      for (; k < MAX_REASONS && md.reason[k] >= 0; k++)
        list_reason(m, n, color, move_reasons[md.reason[k]]);
      // Points without a reason get no safety remark, although clear_move_reasons leaves their
      // move_safety at 0 as well.
      if (k > 0 && md.move_safety == 0)
        gprintf("Move at %m strategically or tactically unsafe\n", m, n);
    }
}
