// The owl reading's own views of the position around its goal: its eye
// spaces, the escape values of the points around it, its stricter safety
// test of pattern moves, and the predicates the owl patterns' constraints
// ask about the reading in progress.
#define QV_ASSERT_UNIT "owl.c"

#include <cstdint>

#include "influence.h"
#include "owl_internal.h"

namespace owl_reader {

namespace {

// The dragon record of the stone at (i, j) when the stone has a dragon of
// its own: a stone played during reading has none.
const dragon_data *dragon_of_stone(int i, int j)
{
  return dragon2_of(i, j) ? &dragon[i][j] : nullptr;
}

void show_escape_values(const local_owl_data *owl)
{
  gprintf("Owl escape values:\n");
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++)
      gprintf("%o%d", owl->escape_values[i][j]);
    gprintf("%o\n");
  }
}

// The points next to a goal point, one bit mask per row (bit j for column
// j): every eye space the eye evaluation takes for the goal's holds one.
void next_to_goal(const local_owl_data *owl, uint32_t rows[MAX_BOARD])
{
  // The goal's rows with an empty row before the first and after the last.
  uint32_t goal[MAX_BOARD + 2] = {};
  goal_rows(owl->goal, goal + 1);
  const uint32_t on_board = (uint32_t{1} << board_size) - 1;
  for (int i = 0; i < board_size; i++)
    rows[i] = (goal[i] | goal[i + 2] | goal[i + 1] << 1 | goal[i + 1] >> 1) & on_board;
}

}  // namespace

void owl_make_domains(local_owl_data *owla, local_owl_data *owlb)
{
  current_owl_data = owla;
  other_owl_data = owlb;
  for (local_owl_data *owl : {owla, owlb}) {
    if (!owl)
      continue;
    if (!owl->lunches_are_current)
      owl_find_lunches(owl);
    // Only the goal's eye spaces are evaluated: those are joined, the other
    // points of both colours only classified (for the topological tests
    // of the patterns).  Any other space's eye value stays 0 either way,
    // so the eye-space predicates find no eye there.
    uint32_t seeds[MAX_BOARD];
    const uint32_t no_seeds[MAX_BOARD] = {};
    next_to_goal(owl, seeds);
    space_seeds spaces;
    spaces.black = owl->color == BLACK ? seeds : no_seeds;
    spaces.white = owl->color == WHITE ? seeds : no_seeds;
    make_domains(owl->black_eye, owl->white_eye, 1, spaces);
  }
}

void compute_owl_escape_values(local_owl_data *owl)
{
  compute_escape_influence(owl->goal, owl->color, owl->escape_values, 0);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != owl->color)
        continue;
      const dragon_data *d = dragon_of_stone(i, j);
      if (!d)
        continue;
      if (d->status == ALIVE)
        owl->escape_values[i][j] = 6;
      else if (d->status == UNKNOWN && (d->escape_route > 5 || dragon2[d->id].moyo > 5))
        owl->escape_values[i][j] = 4;
    }
  if (debug & DEBUG_ESCAPE)
    show_escape_values(owl);
}

int owl_escape_route(local_owl_data *owl)
{
  return dragon_escape(owl->goal, owl->color, owl->escape_values);
}

int owl_safe_move(int i, int j, int color)
{
  if (owl_safe_move_cache[i][j])
    return owl_safe_move_cache[i][j] - 1;
  int safe = 0;
  if (trymove(i, j, color, "owl_safe_move", -1, -1, EMPTY, -1, -1)) {
    safe = attack(i, j, nullptr, nullptr) != WIN;
    current_owl_data->lunches_are_current = 0;
    popgo();
  }
  owl_safe_move_cache[i][j] = safe + 1;
  return safe;
}

void clear_owl_safe_move_cache()
{
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      owl_safe_move_cache[i][j] = 0;
}

}  // namespace owl_reader

namespace {

// The reading the predicates ask about: they are reached only through the
// owl databases, which only an owl reading matches.
owl_reader::local_owl_data &reading_in_progress()
{
  ASSERT1(owl_reader::current_owl_data != nullptr, -1, -1);
  return *owl_reader::current_owl_data;
}

// The origin's record of the eye space at (ai, aj) of color in the
// reading's arrays, when that is an eye space of color; else null.
const eye_data *eye_space_of(int ai, int aj, int color)
{
  const owl_reader::local_owl_data &owl = reading_in_progress();
  const row_of_eye_data *eye = color == WHITE ? owl.white_eye : owl.black_eye;
  int oi = eye[ai][aj].origini;
  int oj = eye[ai][aj].originj;
  if (oi == -1)
    return nullptr;
  int border = color == WHITE ? WHITE_BORDER : BLACK_BORDER;
  return eye[oi][oj].color == border ? &eye[oi][oj] : nullptr;
}

}  // namespace

int owl_escape_value(int m, int n)
{
  const owl_reader::local_owl_data &owl = reading_in_progress();
  if (owl.goal[m][n])
    return -10;
  if (p[m][n] == EMPTY)
    for (int k = 0; k < 8; k++) {
      int i = m + deltai[k];
      int j = n + deltaj[k];
      if (ON_BOARD(i, j) && owl.goal[i][j])
        return -10;
    }
  return owl.escape_values[m][n];
}

int owl_goal_dragon(int m, int n)
{
  return reading_in_progress().goal[m][n] != 0;
}

int owl_eyespace(int ai, int aj, int bi, int bj)
{
  ASSERT1(p[bi][bj] != EMPTY, bi, bj);
  const eye_data *e = eye_space_of(ai, aj, p[bi][bj]);
  return e && e->maxeye > 0;
}

int owl_big_eyespace(int ai, int aj, int bi, int bj)
{
  ASSERT1(p[bi][bj] != EMPTY, bi, bj);
  const eye_data *e = eye_space_of(ai, aj, p[bi][bj]);
  return e && e->maxeye == 2;
}

int owl_topological_eye(int m, int n, int color)
{
  owl_reader::local_owl_data &owl = reading_in_progress();
  // The half-eye moves are written again, as the reading found them.
  int ai, aj, di, dj;
  return topological_eye(m, n, color, &ai, &aj, &di, &dj, owl.black_eye, owl.white_eye,
                         owl.half_eye);
}

int vital_chain(int m, int n)
{
  int min, probable, max;
  owl_reader::sniff_lunch(m, n, &min, &probable, &max, &reading_in_progress());
  return max > 0;
}
