// The dragon2 records: the numbering of the dragons of stones, their
// neighbouring dragons found by growing regions through the area
// influence, the invincibility test, and the small status queries.
#define QV_ASSERT_UNIT "dragon.c"

#include "analysis.h"
#include "dragon_internal.h"
#include "influence.h"

dragon_data2 *dragon2 = nullptr;
int number_of_dragons = 0;

namespace {

int lively_white_dragons = 0;   // dragons not DEAD after the last full make_dragons
int lively_black_dragons = 0;

bool valid_id(int id)
{
  return id >= 0 && id < number_of_dragons;
}

}  // namespace

dragon_data2 *dragon2_of(int i, int j)
{
  if (!dragon2 || !ON_BOARD(i, j) || p[i][j] == EMPTY)
    return nullptr;
  int id = dragon[i][j].id;
  if (!valid_id(id))
    return nullptr;
  // A stone placed since the analysis on a point of the other colour
  // still carries the id of the captured dragon.
  if (dragon[i][j].color != p[i][j])
    return nullptr;
  return &dragon2[id];
}

void initialize_supplementary_dragon_data()
{
  number_of_dragons = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        continue;
      dragon_data &origin = dragon[dragon[i][j].origini][dragon[i][j].originj];
      if (origin.id == -1)
        origin.id = number_of_dragons++;
      dragon[i][j].id = origin.id;
    }

  delete[] dragon2;
  dragon2 = new dragon_data2[number_of_dragons]();
  ASSERT1(dragon2 != ((void *)0), -1, -1);

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && dragon[i][j].origini == i && dragon[i][j].originj == j) {
        dragon_data2 &d2 = dragon2[dragon[i][j].id];
        d2.origini = i;
        d2.originj = j;
      }
  for (int k = 0; k < number_of_dragons; k++) {
    dragon2[k].neighbors = 0;
    dragon2[k].moyo = -1;
    dragon2[k].safety = -1;
  }
  dragon2_initialized = 1;
}

// ---------------------------------------------------------------------------
// Neighbours
// ---------------------------------------------------------------------------

void add_adjacent_dragons(int a, int b)
{
  ASSERT1(a >= 0 && a < number_of_dragons && b >= 0 && b < number_of_dragons, -1, -1);
  if (a == b)
    return;
  add_adjacent_dragon(a, b);
  add_adjacent_dragon(b, a);
}

void add_adjacent_dragon(int a, int b)
{
  ASSERT1(a >= 0 && a < number_of_dragons && b >= 0 && b < number_of_dragons, -1, -1);
  dragon_data2 &d2 = dragon2[a];
  if (d2.neighbors == MAX_NEIGHBOR_DRAGONS)
    return;
  for (int k = 0; k < d2.neighbors; k++)
    if (d2.adjacent[k] == b)
      return;
  d2.adjacent[d2.neighbors++] = b;
}

namespace {

constexpr int CONTESTED = -2;
constexpr int NEIGHBOR_REACH = 5;

// The regions grown from every dragon: per point the id of the dragon
// that reached it first (CONTESTED when two reached it in one pass, -1
// when none) and the pass that reached it.
struct dragon_regions {
  int id[MAX_BOARD][MAX_BOARD];
  int distance[MAX_BOARD][MAX_BOARD];
};

// Grows the regions one pass: every point reached in the previous pass
// spreads its id to the neighbours no other colour holds in the area
// influence.  Returns whether anything changed.
bool grow_regions(dragon_regions &r, int d)
{
  bool changed = false;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int id = r.id[i][j];
      if (r.distance[i][j] != d - 1 || id < 0)
        continue;
      int c = dragon[dragon2[id].origini][dragon2[id].originj].color;
      if (influence_area_color(i, j) != c)
        continue;
      FOR_EACH_NEIGHBOR(i, j, ai, aj) {
        if (r.distance[ai][aj] != -1 && r.distance[ai][aj] != d)
          continue;
        if (influence_area_color(ai, aj) == OTHER_COLOR(c))
          continue;
        if (r.distance[ai][aj] == d) {
          if (r.id[ai][aj] != id)
            r.id[ai][aj] = CONTESTED;
        }
        else {
          r.id[ai][aj] = id;
          r.distance[ai][aj] = d;
          changed = true;
        }
      }
    }
  return changed;
}

// A point that two dragons reached in one pass makes neighbours of every
// pair of the dragons around it.
void join_around_contested_point(const dragon_regions &r, int i, int j)
{
  int ids[4];
  int count = 0;
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (r.id[ai][aj] >= 0)
      ids[count++] = r.id[ai][aj];
  for (int a = 0; a < count; a++)
    for (int b = a + 1; b < count; b++)
      add_adjacent_dragons(ids[a], ids[b]);
}

}  // namespace

void find_neighbor_dragons()
{
  ASSERT1(dragon2_initialized, -1, -1);
  static dragon_regions r;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      bool stone = p[i][j] != EMPTY;
      r.id[i][j] = stone ? dragon[i][j].id : -1;
      r.distance[i][j] = stone ? 0 : -1;
    }

  for (int d = 1; d <= NEIGHBOR_REACH; d++)
    if (!grow_regions(r, d))
      break;

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int id = r.id[i][j];
      if (id == CONTESTED) {
        join_around_contested_point(r, i, j);
        continue;
      }
      if (id < 0)
        continue;
      if (i + 1 < board_size && r.id[i + 1][j] >= 0 && r.id[i + 1][j] != id)
        add_adjacent_dragons(id, r.id[i + 1][j]);
      if (j + 1 < board_size && r.id[i][j + 1] >= 0 && r.id[i][j + 1] != id)
        add_adjacent_dragons(id, r.id[i][j + 1]);
    }
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

int dragon_invincible(int m, int n)
{
  ASSERT1(p[m][n] != 0, m, n);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && worm[i][j].invincible && same_dragon(i, j, m, n))
        return 1;

  const eye_data (*eye)[MAX_BOARD] = p[m][n] == BLACK ? black_eye : white_eye;
  int border = p[m][n] == BLACK ? BLACK_BORDER : WHITE_BORDER;
  int sure_eyes = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      const eye_data &e = eye[i][j];
      if (e.color == border && e.origini == i && e.originj == j
          && same_dragon(e.dragoni, e.dragonj, m, n) && e.msize == 0 && e.mineye > 0)
        sure_eyes++;
    }
  return sure_eyes >= 2;
}

int dragon_status(int i, int j)
{
  return dragon[i][j].status;
}

int matcher_status(int i, int j)
{
  return dragon[i][j].matcher_status;
}

void count_lively_dragons()
{
  lively_white_dragons = 0;
  lively_black_dragons = 0;
  for (int k = 0; k < number_of_dragons; k++) {
    const dragon_data &d = dragon[dragon2[k].origini][dragon2[k].originj];
    if (d.status == DEAD)
      continue;
    if (d.color == WHITE)
      lively_white_dragons++;
    else
      lively_black_dragons++;
  }
}

int lively_dragon_exists(int color)
{
  return color == WHITE ? lively_white_dragons > 0 : lively_black_dragons > 0;
}
