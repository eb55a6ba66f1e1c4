// The eye evaluation of one owl node: the reading's eye spaces next to the
// goal, their half and false eyes from the diagonals, their pessimistic
// eye counts, and the vital points and lunches that become the node's
// first candidates.
#define QV_ASSERT_UNIT "owl.c"

#include <algorithm>
#include <bit>
#include <cstring>

#include "owl_internal.h"
#include "row_masks.h"

namespace owl_reader {

namespace {

using point_list = point_sequence;

// Work marks of one evaluation.
struct life_marks {
  char goal_space[MAX_BOARD][MAX_BOARD];  // 1 at the origin of an eye space next to the goal
  char topology[MAX_BOARD][MAX_BOARD];    // 1 a point still to test, 2 a point tested
  int vital_value[MAX_BOARD][MAX_BOARD];  // the value given to a vital point so far
};

// Puts the points of the list in row-major order.
void sort_row_major(point_list &points)
{
  int index[MAX_BOARD * MAX_BOARD];
  for (int k = 0; k < points.count; k++)
    index[k] = points.i[k] * MAX_BOARD + points.j[k];
  std::sort(index, index + points.count);
  for (int k = 0; k < points.count; k++) {
    points.i[k] = index[k] / MAX_BOARD;
    points.j[k] = index[k] % MAX_BOARD;
  }
}

// Marks the eye spaces of eye_color that a goal stone touches at a proper
// point; their origins in row-major order go to *origins.
void mark_goal_spaces(life_marks &marks, const local_owl_data *owl, const row_of_eye_data *eye,
                      int color, int eye_color, point_list *origins)
{
  uint32_t goal[MAX_BOARD];
  goal_rows(owl->goal, goal);
  for (int m = 0; m < board_size; m++)
    for (uint32_t stones = goal[m] ? goal[m] & row_stones(m, color) : 0; stones;
         stones &= stones - 1) {
      int n = std::countr_zero(stones);
      FOR_EACH_NEIGHBOR(m, n, i, j) {
        if (eye[i][j].color != eye_color || eye[i][j].origini == -1 || eye[i][j].marginal)
          continue;
        char &mark = marks.goal_space[eye[i][j].origini][eye[i][j].originj];
        if (!mark)
          origins->add(eye[i][j].origini, eye[i][j].originj);
        mark = 1;
      }
    }
  sort_row_major(*origins);
}

// Every half-eye type of the reading back to 0: only the points the last
// evaluation typed can hold another.
void clear_half_eye_types(local_owl_data *owl)
{
  point_sequence &typed = owl->typed_half_eyes;
  for (int k = 0; k < typed.count; k++)
    owl->half_eye[typed.i[k]][typed.j[k]].type = 0;
  typed.count = 0;
}

// Gives the point its half-eye type, noting the points typed.
void set_half_eye_type(local_owl_data *owl, int m, int n, int type)
{
  half_eye_data &h = owl->half_eye[m][n];
  if (h.type == 0)
    owl->typed_half_eyes.add(m, n);
  h.type = type;
}

// The topological half eyes and false eyes of the goal's eye spaces.  A
// false eye the opponent can enter becomes a margin; its diagonal
// neighbours are then tested again.  A point whose diagonals make it a
// half eye but name no move to spoil or to secure it is left as it is:
// there is nothing to play there.
void find_half_and_false_eyes(life_marks &marks, local_owl_data *owl, row_of_eye_data *eye,
                              int color, const point_list &origins)
{
  if (origins.count == 0)
    return;
  // The first candidates are the points of the goal's eye spaces, walked
  // space by space and then put in row-major order.  Only first candidates
  // become candidates again, so the rounds over the board can walk the
  // list of first candidates in its row-major order.
  point_list first;
  for (int k = 0; k < origins.count; k++)
    for_each_space_point(origins.i[k], origins.j[k], eye, [&](int m, int n) {
      if ((!eye[m][n].marginal || life) && eye[m][n].neighbors < 2) {
        marks.topology[m][n] = 1;
        first.add(m, n);
      }
      return true;
    });
  sort_row_major(first);

  int candidates = first.count;
  int other = OTHER_COLOR(color);
  while (candidates > 0)
    for (int c = 0; c < first.count; c++) {
      int m = first.i[c];
      int n = first.j[c];
      if (marks.topology[m][n] != 1)
        continue;
      marks.topology[m][n] = 2;
      candidates--;
      int ai, aj, di, dj;
      int sum = topological_eye(m, n, color, &ai, &aj, &di, &dj, owl->black_eye,
                                owl->white_eye, owl->half_eye);
      half_eye_data &h = owl->half_eye[m][n];
      if (sum >= 4) {
        set_half_eye_type(owl, m, n, FALSE_EYE);
        if (eye[m][n].esize == 1 || is_legal(m, n, other) || p[m][n] == other) {
          bool was_marginal = eye[m][n].marginal != 0;
          add_half_eye(m, n, eye, owl->half_eye);
          if (!was_marginal)
            for (int k = 4; k < 8; k++) {
              int i = m + deltai[k];
              int j = n + deltaj[k];
              if (ON_BOARD(i, j) && marks.topology[i][j] == 2) {
                marks.topology[i][j] = 1;
                candidates++;
              }
            }
        }
      }
      else if (sum == 3 && h.num_attacks > 0 && h.num_defends > 0
               && ON_BOARD(h.ai[0], h.aj[0]) && ON_BOARD(h.di[0], h.dj[0]))
        set_half_eye_type(owl, m, n, HALF_EYE);
    }
}

// The vital move of one eye space for the side to move, or none.
void add_vital_move(life_marks &marks, move_data moves[MAX_OWL_MOVES], int color,
                    int does_attack, int oi, int oj, int max, int min, int pessimistic_min,
                    int ai, int aj, int di, int dj)
{
  int value = 0;
  const char *reason;
  if (max == min) {
    if (max == pessimistic_min)
      return;
    value = max - pessimistic_min == 2 ? 40 : 30;
    reason = "marginal eye space";
  }
  else {
    value = max - min == 2 ? 70 : max - pessimistic_min == 2 ? 60 : 50;
    reason = "vital move";
  }
  int vi = does_attack ? ai : di;
  int vj = does_attack ? aj : dj;
  if (!ON_BOARD(vi, vj))
    return;
  if (!does_attack && (p[vi][vj] != EMPTY || is_self_atari(vi, vj, color)))
    return;
  if (marks.vital_value[vi][vj] > 0)
    value += marks.vital_value[vi][vj];
  if (value > 98)
    value = 98;
  TRACE("%s at %m, score %d (eye at %m, max %d, min %d, pessimistic_min %d)\n", reason, vi, vj,
        value, oi, oj, max, min, pessimistic_min);
  owl_add_move(moves, vi, vj, value, reason, 1);
  marks.vital_value[vi][vj] = value;
}

// The candidates from the lunches: the defender eats them, the attacker
// saves them.  Adds each lunch's most eyes to *probable_max.
void add_lunch_moves(const local_owl_data *owl, move_data moves[MAX_OWL_MOVES], int does_attack,
                     int *probable_max)
{
  for (int k = 0; k < MAX_LUNCHES; k++) {
    if (owl->lunchi[k] == -1 || owl->lunch_defendi[k] == -1)
      continue;
    int li = owl->lunchi[k];
    int lj = owl->lunchj[k];
    int lunch_min, lunch_probable, lunch_max;
    sniff_lunch(li, lj, &lunch_min, &lunch_probable, &lunch_max, owl);
    *probable_max += lunch_max;
    int stones = countstones(li, lj);
    int value;
    if (lunch_probable == 0)
      value = 20;
    else if (lunch_probable == 1)
      value = (lunch_max == 1 ? 60 : 70) + stones;
    else
      value = 75 + stones;
    if (owl->lunch_attack_code[k] != WIN)
      value -= 10;
    if (does_attack) {
      TRACE("save lunch at %m with %m, score %d\n", li, lj, owl->lunch_defendi[k],
            owl->lunch_defendj[k], value);
      owl_add_move(moves, owl->lunch_defendi[k], owl->lunch_defendj[k], value, "save lunch", 1);
    }
    else if (ON_BOARD(owl->lunch_attacki[k], owl->lunch_attackj[k])) {
      TRACE("eat lunch at %m with %m, score %d\n", li, lj, owl->lunch_attacki[k],
            owl->lunch_attackj[k], value);
      owl_add_move(moves, owl->lunch_attacki[k], owl->lunch_attackj[k], value, "eat lunch", 1);
    }
  }
}

}  // namespace

int owl_determine_life(local_owl_data *owl, row_of_eye_data *eye, int color, int /*komaster*/,
                       int does_attack, move_data moves[MAX_OWL_MOVES], int *probable_min,
                       int *probable_max)
{
  // The reading's eye spaces are made for its own colour only.
  ASSERT1(color == owl->color, -1, -1);
  life_marks marks;
  std::memset(&marks, 0, sizeof marks);
  clear_owl_move_data(moves);

  if (!owl->lunches_are_current)
    owl_find_lunches(owl);
  owl_make_domains(owl, nullptr);

  int eye_color = color == WHITE ? WHITE_BORDER : BLACK_BORDER;
  point_list origins;
  mark_goal_spaces(marks, owl, eye, color, eye_color, &origins);
  clear_half_eye_types(owl);
  find_half_and_false_eyes(marks, owl, eye, color, origins);

  int sure_eyes = 0;
  *probable_min = 0;
  *probable_max = 0;
  for (int k = 0; k < origins.count; k++) {
    int i = origins.i[k];
    int j = origins.j[k];
    int max, min, pessimistic_min, ai, aj, di, dj;
    compute_eyes_pessimistic(i, j, &max, &min, &pessimistic_min, &ai, &aj, &di, &dj, eye,
                             owl->half_eye);
    if (owl->inessential[i][j])
      pessimistic_min = 0;
    sure_eyes += pessimistic_min;
    *probable_min += min;
    *probable_max += max;
    eye[i][j].maxeye = max;
    add_vital_move(marks, moves, color, does_attack, i, j, max, min, pessimistic_min, ai, aj,
                   di, dj);
  }

  add_lunch_moves(owl, moves, does_attack, probable_max);
  return sure_eyes;
}

}  // namespace owl_reader
