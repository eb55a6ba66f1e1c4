// The two maps that say what an owl reading is about: the goal (the
// dragon being read, growing with the defender's stones) and the boundary
// (the opponent strings around it, whose marks the attacker's stones
// inherit).
#define QV_ASSERT_UNIT "owl.c"

#include <cstdint>
#include <cstring>

#include "owl_internal.h"
#include "row_masks.h"

namespace owl_reader {

namespace {

bool goal_among_eight_neighbors(const local_owl_data *owl, int i, int j)
{
  for (int k = 0; k < 8; k++) {
    int ai = i + deltai[k];
    int aj = j + deltaj[k];
    if (ON_BOARD(ai, aj) && owl->goal[ai][aj])
      return true;
  }
  return false;
}

// A stone of the goal's colour outside the goal, of a dragon not dead,
// next to (i, j).
bool live_friend_outside_goal_next_to(const local_owl_data *owl, int i, int j)
{
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == owl->color && !owl->goal[ai][aj] && dragon[ai][aj].status != DEAD)
      return true;
  return false;
}

// The dragon of the opponent stone at (i, j) borders a dragon of the goal's
// colour whose origin lies outside the goal.  Worm data is trusted for the
// opponent's stones only while none of them has been played in reading; a
// stone without a dragon of its own (played during reading) says nothing.
bool dragon_borders_friend_outside_goal(const local_owl_data *owl, int i, int j)
{
  if (worm[i][j].attack_code != 0 && worm[i][j].size != dragon[i][j].size)
    return false;
  const dragon_data2 *d2 = dragon2_of(i, j);
  if (!d2)
    return false;
  for (int k = 0; k < d2->neighbors; k++) {
    const dragon_data2 &nb = dragon2[d2->adjacent[k]];
    if (p[nb.origini][nb.originj] == owl->color && !owl->goal[nb.origini][nb.originj])
      return true;
  }
  return false;
}

}  // namespace

void owl_mark_dragon(int ai, int aj, int bi, int bj, local_owl_data *owl)
{
  int color = p[ai][aj];
  ASSERT1(bi == -1 || p[bi][bj] == color, bi, bj);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      bool in_goal = same_dragon(i, j, ai, aj) || (bi != -1 && same_dragon(i, j, bi, bj));
      owl->goal[i][j] = in_goal && p[i][j] != EMPTY ? 1 : 0;
    }
  owl->color = color;
  owl_mark_boundary(owl);
}

void owl_mark_boundary(local_owl_data *owl)
{
  int other = OTHER_COLOR(owl->color);
  std::memset(owl->boundary, 0, sizeof owl->boundary);

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == other && !owl->boundary[i][j] && goal_among_eight_neighbors(owl, i, j))
        mark_string(i, j, owl->boundary, 1);

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == other && owl->boundary[i][j] == 1
          && live_friend_outside_goal_next_to(owl, i, j))
        mark_string(i, j, owl->boundary, 2);

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == other && !owl->boundary[i][j]
          && dragon_borders_friend_outside_goal(owl, i, j))
        owl->boundary[i][j] = 2;
}

void owl_update_goal(int m, int n, int same_dragon, local_owl_data *owl)
{
  if (same_dragon == 0)
    return;
  int stones;
  int stonei[MAX_SUPERSTRING_STONES], stonej[MAX_SUPERSTRING_STONES];
  {
    quiet_trace quiet;
    find_superstring(m, n, &stones, stonei, stonej);
  }
  if (same_dragon == 2) {
    bool touches = false;
    for (int k = 0; k < stones && !touches; k++)
      touches = owl->goal[stonei[k]][stonej[k]] != 0;
    if (!touches)
      return;
  }
  for (int k = 0; k < stones; k++)
    if (!owl->goal[stonei[k]][stonej[k]])
      owl->goal[stonei[k]][stonej[k]] = 2;
}

void owl_update_boundary_marks(int i, int j, local_owl_data *owl)
{
  char mark = 0;
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (owl->boundary[ai][aj] > mark)
      mark = owl->boundary[ai][aj];
  owl->boundary[i][j] = mark;
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == p[i][j] && owl->boundary[ai][aj] < mark)
      mark_string(ai, aj, owl->boundary, mark);
}

void goaldump(const char goal[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (goal[i][j])
        gprintf("%o%m (%d)  ", i, j, goal[i][j]);
  gprintf("\n");
}

bool goal_row_empty(const char goal[MAX_BOARD][MAX_BOARD], int i)
{
  // Three words that overlap cover the row's MAX_BOARD bytes.
  static_assert(MAX_BOARD > 16 && MAX_BOARD <= 24);
  uint64_t a, b, c;
  std::memcpy(&a, &goal[i][0], 8);
  std::memcpy(&b, &goal[i][8], 8);
  std::memcpy(&c, &goal[i][MAX_BOARD - 8], 8);
  return (a | b | c) == 0;
}

void goal_rows(const char goal[MAX_BOARD][MAX_BOARD], uint32_t rows[MAX_BOARD])
{
  // Goal marks are 0, 1 or 2.
  const uint32_t on_board = (uint32_t{1} << board_size) - 1;
  for (int i = 0; i < board_size; i++)
    rows[i] = goal_row_empty(goal, i) ? 0
              : row_bytes_with(reinterpret_cast<const unsigned char *>(goal[i]), 3) & on_board;
}

bool first_original_stone(const local_owl_data *owl, int color, int *oi, int *oj)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == color && owl->goal[i][j] == 1) {
        find_origin(i, j, oi, oj);
        return true;
      }
  return false;
}

}  // namespace owl_reader
