// Superstrings: a string together with the same-coloured strings it is
// practically connected to (through a liberty the opponent cannot safely
// take, a diagonal with both cutting points empty, a bamboo joint, or a
// dead opponent string between them).  One search serves six entry points
// that differ in what they collect and how they judge a connection.
#include <cstring>
#include <initializer_list>

#include "reading_internal.h"

namespace {

// A list of points a search fills for its caller: the count and the two
// coordinate arrays; not collected while the arrays are null.
struct point_list {
  int *num = nullptr;
  int *i = nullptr;
  int *j = nullptr;

  bool wanted() const { return i != nullptr; }
  void append(int pi, int pj)
  {
    i[*num] = pi;
    j[*num] = pj;
    (*num)++;
  }
};

// What one search collects and where.
struct superstring_search {
  int type;                     // 0 plain, 1 ko-aware with dead strings, 2 liberty count
  int proper;                   // leave out the findings of the first string
  int liberty_cap;              // 0 none
  int maxlibs;                  // stop once this many liberties are listed

  point_list stones;
  point_list libs;
  point_list adj;                 // adjacent opponent strings

  // Marks of stones (also of examined opponent origins), liberties and
  // adjacent strings, and the work list of stones to expand.
  char mx[MAX_BOARD][MAX_BOARD];
  char ml[MAX_BOARD][MAX_BOARD];
  char ma[MAX_BOARD][MAX_BOARD];
  int worki[MAX_SUPERSTRING_STONES], workj[MAX_SUPERSTRING_STONES];
  int work = 0;

  superstring_search(int search_type, int proper_only, int cap, int max_listed)
      : type(search_type), proper(proper_only), liberty_cap(cap), maxlibs(max_listed)
  {
  }

  bool liberties_full() const { return libs.wanted() && *libs.num >= maxlibs; }
};

void add_stones(superstring_search &s, int m, int n, bool added)
{
  int stonei[MAX_SUPERSTRING_STONES], stonej[MAX_SUPERSTRING_STONES];
  int size = findstones(m, n, MAX_SUPERSTRING_STONES, stonei, stonej);
  for (int k = 0; k < size; k++) {
    s.worki[s.work] = stonei[k];
    s.workj[s.work] = stonej[k];
    s.work++;
    s.mx[stonei[k]][stonej[k]] = 1;
    if (s.stones.wanted() && added)
      s.stones.append(stonei[k], stonej[k]);
  }
}

void add_liberties(superstring_search &s, int m, int n, int size, bool added)
{
  int libi[MAXLIBS], libj[MAXLIBS];
  int libs = findlib(m, n, MAXLIBS, libi, libj);
  if (libs > MAXLIBS)
    libs = MAXLIBS;
  bool over_cap = s.liberty_cap != 0 && libs > s.liberty_cap;
  // A string over the cap is not expanded further.
  if (over_cap)
    s.work -= size;
  for (int k = 0; k < libs; k++) {
    if (s.ml[libi[k]][libj[k]])
      continue;
    s.ml[libi[k]][libj[k]] = 1;
    if (added && !over_cap && *s.libs.num < s.maxlibs)
      s.libs.append(libi[k], libj[k]);
    if (*s.libs.num >= s.maxlibs)
      break;
  }
}

void add_chainlinks(superstring_search &s, int m, int n, bool added)
{
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks(m, n, adji, adjj);
  for (int k = 0; k < adj; k++) {
    int ai = adji[k], aj = adjj[k];
    if (s.liberty_cap != 0 && countlib(ai, aj) > s.liberty_cap)
      continue;
    if (s.ma[ai][aj])
      continue;
    s.ma[ai][aj] = 1;
    if (added && *s.adj.num < MAXCHAIN)
      s.adj.append(ai, aj);
  }
}

void superstring_add_string(superstring_search &s, int m, int n, bool added)
{
  char (&mx)[MAX_BOARD][MAX_BOARD] = s.mx;
  ASSERT1(mx[m][n] == 0, m, n);
  int size = countstones(m, n);
  add_stones(s, m, n, added);
  if (s.libs.wanted())
    add_liberties(s, m, n, size, added);
  if (s.adj.wanted())
    add_chainlinks(s, m, n, added);
}

bool holds(int i, int j, int color)
{
  return ON_BOARD(i, j) && p[i][j] == color;
}

bool empty_at(int i, int j)
{
  return ON_BOARD(i, j) && p[i][j] == EMPTY;
}

void add_if_unmarked(superstring_search &s, int i, int j, int color)
{
  if (holds(i, j, color) && !s.mx[i][j])
    superstring_add_string(s, i, j, true);
}

// Would the opponent be unable to play safely at the empty point (i, j)?
bool connecting_liberty(const superstring_search &s, int i, int j, int other)
{
  if (s.type == 2)
    return approxlib(i, j, other, 2, nullptr, nullptr) <= 1;
  if (!is_self_atari(i, j, other))
    return false;
  return s.type != 1 || !is_ko(i, j, other, nullptr, nullptr);
}

// Calls visit(x, y) for the eight neighbours of every stone of the
// string at (i, j), stone by stone.
template <typename Visit>
void for_each_point_around(int i, int j, Visit visit)
{
  int stonei[MAX_SUPERSTRING_STONES], stonej[MAX_SUPERSTRING_STONES];
  int size = findstones(i, j, MAX_SUPERSTRING_STONES, stonei, stonej);
  for (int k = 0; k < size; k++)
    for (int l = 0; l < 8; l++)
      visit(stonei[k] + deltai[l], stonej[k] + deltaj[l]);
}

// Every unmarked string of `color` next to a stone of the dead opponent
// string at (i, j), looking at all eight neighbours of each stone.
void add_strings_around(superstring_search &s, int i, int j, int color)
{
  for_each_point_around(i, j, [&](int x, int y) { add_if_unmarked(s, x, y, color); });
}

// Whether a stone of the opponent string at (i, j) has a string of
// `color` among its eight neighbours that the search has not marked yet:
// only such a string could join through the string's capture.
bool unmarked_string_around(const superstring_search &s, int i, int j, int color)
{
  bool found = false;
  for_each_point_around(i, j, [&](int x, int y) {
    found = found || (holds(x, y, color) && !s.mx[x][y]);
  });
  return found;
}

// A capturable opponent string joins the strings around it.  The reading
// is spared when every string around it has joined already: its capture
// would add nothing, and a string examined once is not examined again.
void examine_opponent_string(superstring_search &s, int i, int j, int color)
{
  if (!holds(i, j, OTHER_COLOR(color)))
    return;
  int oi, oj;
  find_origin(i, j, &oi, &oj);
  if (s.mx[oi][oj])
    return;
  s.mx[oi][oj] = 1;
  if (!unmarked_string_around(s, oi, oj, color))
    return;
  if (attack(oi, oj, nullptr, nullptr) && !find_defense(oi, oj, nullptr, nullptr))
    add_strings_around(s, oi, oj, color);
}

// The connections from stone S in direction d, r being d turned a quarter.
void expand_in_direction(superstring_search &s, int si, int sj, int di, int dj, int color)
{
  int other = OTHER_COLOR(color);
  int ri = -dj, rj = di;
  int ni = si + di, nj = sj + dj;
  if (empty_at(ni, nj) && connecting_liberty(s, ni, nj, other)) {
    add_if_unmarked(s, ni + ri, nj + rj, color);
    add_if_unmarked(s, si + 2 * di, sj + 2 * dj, color);
    add_if_unmarked(s, ni - ri, nj - rj, color);
  }
  if (holds(ni, nj, color) && holds(si + 2 * ri, sj + 2 * rj, color)
      && holds(ni + 2 * ri, nj + 2 * rj, color) && empty_at(si + ri, sj + rj)
      && empty_at(ni + ri, nj + rj) && !s.mx[si + 2 * ri][sj + 2 * rj])
    superstring_add_string(s, si + 2 * ri, sj + 2 * rj, true);
  if (holds(ni + ri, nj + rj, color) && !s.mx[ni + ri][nj + rj] && empty_at(ni, nj)
      && empty_at(si + ri, sj + rj))
    superstring_add_string(s, ni + ri, nj + rj, true);
  if (s.type == 1) {
    examine_opponent_string(s, ni, nj, color);
    examine_opponent_string(s, ni + ri, nj + rj, color);
  }
}

void do_find_superstring(superstring_search &s, int m, int n)
{
  std::memset(s.mx, 0, sizeof s.mx);
  std::memset(s.ml, 0, sizeof s.ml);
  std::memset(s.ma, 0, sizeof s.ma);
  for (point_list *list : {&s.stones, &s.libs, &s.adj})
    if (list->num)
      *list->num = 0;

  int color = p[m][n];
  superstring_add_string(s, m, n, !s.proper);
  for (int k = 0; k < s.work; k++) {
    for (int d = 0; d < 4; d++) {
      expand_in_direction(s, s.worki[k], s.workj[k], deltai[d], deltaj[d], color);
      if (s.liberties_full())
        return;
    }
  }
}

}  // namespace

void find_superstring(int m, int n, int *num_stones, int *stonei, int *stonej)
{
  superstring_search s(1, 0, 0, 0);
  s.stones = {num_stones, stonei, stonej};
  do_find_superstring(s, m, n);
}

void find_superstring_liberties(int m, int n, int *libs, int *libi, int *libj,
                                int liberty_cap)
{
  superstring_search s(0, 0, liberty_cap, MAX_LIBERTIES);
  s.libs = {libs, libi, libj};
  do_find_superstring(s, m, n);
}

void find_proper_superstring_liberties(int m, int n, int *libs, int *libi, int *libj,
                                       int liberty_cap)
{
  superstring_search s(0, 1, liberty_cap, MAX_LIBERTIES);
  s.libs = {libs, libi, libj};
  do_find_superstring(s, m, n);
}

void find_superstring_stones_and_liberties(int m, int n, int *num_stones, int *stonei,
                                           int *stonej, int *libs, int *libi, int *libj,
                                           int liberty_cap)
{
  superstring_search s(0, 0, liberty_cap, MAX_LIBERTIES);
  s.stones = {num_stones, stonei, stonej};
  s.libs = {libs, libi, libj};
  do_find_superstring(s, m, n);
}

void superstring_chainlinks(int m, int n, int *num_adj, int *adji, int *adjj, int liberty_cap)
{
  superstring_search s(2, 0, liberty_cap, 0);
  s.adj = {num_adj, adji, adjj};
  do_find_superstring(s, m, n);
}

void proper_superstring_chainlinks(int m, int n, int *num_adj, int *adji, int *adjj,
                                   int liberty_cap)
{
  superstring_search s(2, 1, liberty_cap, 0);
  s.adj = {num_adj, adji, adjj};
  do_find_superstring(s, m, n);
}
