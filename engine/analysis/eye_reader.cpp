// The eye-space reader: how many eyes an eye space gives with its owner or
// its opponent to move, read out on the board in two phases (each side as
// ko master in turn) instead of matched against the eye-shape graphs.
#define QV_ASSERT_UNIT "life.c"

#include <initializer_list>

#include "eye_reader_internal.h"
#include "io.h"

namespace eye_reader {

void life_showboard()
{
  start_draw_board();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      bool played = move_in_stack(i, j, stackp_when_called) != 0;
      int c = 0;
      if (p[i][j] == WHITE)
        c = played ? 'o' : 'O';
      else if (p[i][j] == BLACK)
        c = played ? 'x' : 'X';
      draw_char(i, j, c);
    }
  end_draw_board();
}

namespace {

// One phase's results; a search that gave none leaves 0 eyes and no move.
struct phase_result {
  int min = 0, ko = 0, attack = NO_EYE_MOVE;
  int max = 0, kmax = 0, defense = NO_EYE_MOVE;
};

void write_point(int *pi, int *pj, int index)
{
  if (pi) {
    *pi = eyei[index];
    *pj = eyej[index];
  }
}

}  // namespace

int read_eye_space(int m, int n, int *attacki, int *attackj, int *defendi, int *defendj,
                   int *max, int *min, const row_of_eye_data *eyedata,
                   const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  int save_stackp = stackp;
  stackp_when_called = stackp;
  if (!prepare_eyespace(m, n, eyedata, heye))
    return 0;

  // Phase one with the owner as ko master, phase two with the opponent;
  // the table is shared only within a phase.
  phase_result one, two;
  DEBUG(DEBUG_EYES, "================  MINIMIZE 1 ================\n");
  int r1 = minimize_eyes(eyedata, heye, &one.min, &one.ko, 0, eye_color, &one.attack, 0, 0);
  DEBUG(DEBUG_EYES, "================  MAXIMIZE 1 ================\n");
  maximize_eyes(eyedata, heye, &one.max, &one.kmax, 0, eye_color, &one.defense, 2, 0);
  eyehash_clear();

  int other = OTHER_COLOR(eye_color);
  DEBUG(DEBUG_EYES, "================  MINIMIZE 2 ================\n");
  minimize_eyes(eyedata, heye, &two.min, &two.ko, 0, other, &two.attack, 0, 0);
  DEBUG(DEBUG_EYES, "================  MAXIMIZE 2 ================\n");
  int r4 = maximize_eyes(eyedata, heye, &two.max, &two.kmax, 0, other, &two.defense, 2, 0);
  if (!r1 || !r4)
    return 0;

  if (debug & DEBUG_EYES) {
    for (const phase_result *r : {&one, &two})
      gprintf("Min: ko_master %C, eyes=%d, ko=%d, attack: %m\n", r == &one ? eye_color : other,
              r->min, r->ko, eyei[r->attack], eyej[r->attack]);
    for (const phase_result *r : {&one, &two})
      gprintf("Max: ko_master %C, eyes=%d, ko=%d, defense: %m\n", r == &one ? eye_color : other,
              r->max, r->kmax, eyei[r->defense], eyej[r->defense]);
  }

  *min = one.min == 3 ? 2 : one.min;
  *max = two.max == 3 ? 2 : two.max;
  if (*max != *min) {
    write_point(attacki, attackj, one.attack);
    write_point(defendi, defendj, two.defense);
    DEBUG(DEBUG_EYES, "  vital point (attack):  %m\n", eyei[one.attack], eyej[one.attack]);
    DEBUG(DEBUG_EYES, "  vital point (defense): %m\n", eyei[two.defense], eyej[two.defense]);
  }
  if (*max - *min == 2)
    *min = 1;
  ASSERT1(stackp == save_stackp, m, n);
  return 1;
}

}  // namespace eye_reader

int recognize_eye2(int m, int n, int *attacki, int *attackj, int *defendi, int *defendj,
                   int *max, int *min, const row_of_eye_data *eyedata,
                   const half_eye_data heye[MAX_BOARD][MAX_BOARD], int add_moves, int color)
{
  (void)add_moves;
  (void)color;
  return eye_reader::read_eye_space(m, n, attacki, attackj, defendi, defendj, max, min, eyedata,
                                    heye);
}

void reset_life_node_counter()
{
  eye_reader::life_node_counter = 0;
}

int get_life_node_counter()
{
  return eye_reader::life_node_counter;
}
