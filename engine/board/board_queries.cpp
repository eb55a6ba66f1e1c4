// Questions the readers ask the board: liberties, stones and neighbouring
// strings, liberties a stone would have, self-atari, ko and captures.
#include "board_internal.h"

namespace {

inline void ensure_strings()
{
  if (!strings_initialized)
    init_board();
}

// The path of a query that finds the strings stale: rebuild them, then
// ask the query again.  The queries the readers ask most reach it by a
// tail call (`if (!strings_initialized) return rebuilt(query, args...)`)
// rather than rebuilding in the middle: their common path then holds no
// argument across a call and saves no registers.
template <typename Result, typename... Args>
[[gnu::noinline, gnu::cold]] Result rebuilt(Result (*query)(Args...), Args... args)
{
  init_board();
  return query(args...);
}

#define BACK_TO_FIRST_STONE(s, i, j) \
  ((i) == string[s].origini && (j) == string[s].originj)

inline void next_stone(int &i, int &j)
{
  int ni = next_stonei[i][j];
  j = next_stonej[i][j];
  i = ni;
}

// Calls look(at) for the on-board neighbours of (m, n) in the order up,
// down, left, right, with each neighbour's flat index `at` in the tables
// read as rows of MAX_BOARD points, and stops at the first that returns
// false; returns false then, else true.  Unrolled by hand for the ko and
// capture tests of a candidate move, which the readers ask at every node,
// and the liberty count of the self-atari test.
template <typename Look>
inline bool all_neighbors(int m, int n, Look look)
{
  const int last = board_size - 1;
  const int at = m * MAX_BOARD + n;
  return (m == 0 || look(at - MAX_BOARD)) && (m == last || look(at + MAX_BOARD))
         && (n == 0 || look(at - 1)) && (n == last || look(at + 1));
}

// The liberties approxlib has counted so far, marked with `mark`, and the
// own strings whose stored liberties it has taken (a string touching the
// point from two sides brings nothing the second time).
struct approx_count {
  int mark;
  int maxlib;
  int *libi;
  int *libj;
  int count = 0;
  int strings[4];               // the first num_strings are in use
  int num_strings = 0;

  approx_count(int new_mark, int max, int *li, int *lj)
      : mark(new_mark), maxlib(max), libi(li), libj(lj)
  {
  }

  // Counts and lists (i, j) unless it is counted already; true once
  // maxlib liberties are counted.
  bool add(int i, int j)
  {
    return add_at(i * MAX_BOARD + j, i, j);
  }

  // add(i, j) given the flat index `at` of (i, j) in the tables read as
  // rows of MAX_BOARD points.
  bool add_at(int at, int i, int j)
  {
    int &point_mark = (&ml[0][0])[at];
    if (point_mark == mark)
      return false;
    point_mark = mark;
    if (libi && count < maxlib) {
      libi[count] = i;
      libj[count] = j;
    }
    return ++count >= maxlib;
  }
};

// approxlib for more than 20 liberties: walks the own strings stone by stone.
int slow_approxlib(int m, int n, int color, int maxlib, int *libi, int *libj)
{
  approx_count a(++liberty_mark, maxlib, libi, libj);
  string_mark++;
  ml[m][n] = a.mark;
  for (int k = 0; k < 4; k++) {
    int ai = m + deltai[k];
    int aj = n + deltaj[k];
    if (!ON_BOARD(ai, aj))
      continue;
    if (p[ai][aj] == EMPTY) {
      if (a.add(ai, aj))
        return a.count;
    }
    else if (p[ai][aj] == color && string_at(ai, aj).mark != string_mark) {
      string_data &str = string_at(ai, aj);
      int i = str.origini;
      int j = str.originj;
      do {
        for (int l = 0; l < 4; l++) {
          int bi = i + deltai[l];
          int bj = j + deltaj[l];
          if (ON_BOARD(bi, bj) && p[bi][bj] == EMPTY && a.add(bi, bj))
            return a.count;
        }
        next_stone(i, j);
      } while (!BACK_TO_FIRST_STONE(string_number[ai][aj], i, j));
      str.mark = string_mark;
    }
  }
  return a.count;
}

// The neighbour test that decides most self-atari questions without
// playing: 0 not a self-atari, 1 a self-atari, -1 undecided.
int incremental_sloppy_self_atari(int m, int n, int color)
{
  int other = OTHER_COLOR(color);
  int empties = 0;
  int captures = 0;
  int allies_in_two = 0;
  string_mark++;
  FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj) {
    if (p[ai][aj] == EMPTY) {
      // Two empty neighbours settle it: not a self-atari.
      if (++empties == 2)
        return 0;
    }
    else if (p[ai][aj] == color) {
      int libs = string_at(ai, aj).liberties;
      if (libs >= 3)
        return 0;
      if (libs == 2)
        allies_in_two++;
    }
    else if (p[ai][aj] == other) {
      string_data &str = string_at(ai, aj);
      if (str.liberties == 1 && str.mark != string_mark) {
        captures++;
        str.mark = string_mark;
      }
    }
  }
  if (empties + captures >= 2)
    return 0;
  if (allies_in_two > 0 && captures > 0)
    return 0;
  if (captures == 1)
    return -1;
  if (empties + allies_in_two <= 1)
    return 1;
  return -1;
}

}  // namespace

int countlib(int m, int n)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(countlib, m, n);
  return string_at(m, n).liberties;
}

namespace {

// findlib when both the liberties and maxlib exceed the 20 stored ones:
// the liberties collected afresh, stone by stone from the origin.
[[gnu::noinline]] void walked_findlib(int m, int n, int maxlib, int *libi, int *libj)
{
  int s = string_number[m][n];
  const string_data &str = string[s];
  int libs = str.liberties;
  liberty_mark++;
  int k = 0;
  int i = str.origini;
  int j = str.originj;
  while (k < maxlib && k < libs) {
    for (int l = 0; l < 4 && k < maxlib; l++) {
      int ai = i + up_di[l];
      int aj = j + up_dj[l];
      if (ON_BOARD(ai, aj) && p[ai][aj] == EMPTY && ml[ai][aj] != liberty_mark) {
        libi[k] = ai;
        libj[k] = aj;
        k++;
        ml[ai][aj] = liberty_mark;
      }
    }
    next_stone(i, j);
    if (k < maxlib)
      ASSERT1(k == libs || !BACK_TO_FIRST_STONE(s, i, j), m, n);
  }
}

}  // namespace

// The copy of the stored liberties is kept a plain loop: the lists are
// short (mostly one to three liberties), and the vectorised copy the
// compiler would make costs more in its overlap tests than it saves.
[[gnu::optimize("no-tree-vectorize")]]
int findlib(int m, int n, int maxlib, int *libi, int *libj)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  ASSERT1(libi != NULL && libj != NULL, m, n);
  if (!strings_initialized)
    return rebuilt(findlib, m, n, maxlib, libi, libj);

  const string_data &str = string_at(m, n);
  int libs = str.liberties;
  if (libs > MAX_LIBERTIES && maxlib > MAX_LIBERTIES) {
    walked_findlib(m, n, maxlib, libi, libj);
    return libs;
  }
  int count = libs < maxlib ? libs : maxlib;
  for (int k = 0; k < count; k++) {
    libi[k] = str.libi[k];
    libj[k] = str.libj[k];
  }
  return libs;
}

namespace {

// One neighbour (ai, aj) of the point approxlib tests, with at most 20
// liberties counted: an empty point is a liberty, an own stone brings the
// stored liberties of its string (all empty while the strings are
// current).  True once maxlib liberties are counted.
// The stored liberties of the own string s next to the point.  True once
// maxlib liberties are counted.  Kept inline in both counts: as a call it
// would also keep approxlib's walk out of line.
[[gnu::always_inline]] inline bool approx_stored_liberties(int s, approx_count &a)
{
  const string_data &str = string[s];
  int stored = str.liberties < MAX_LIBERTIES ? str.liberties : MAX_LIBERTIES;
  for (int l = 0; l < stored; l++)
    if (a.add(str.libi[l], str.libj[l]))
      return true;
  return false;
}

inline bool approx_neighbor(int at, int ai, int aj, int color, approx_count &a)
{
  int c = point_at(at);
  if (c == EMPTY)
    return a.add_at(at, ai, aj);
  if (c != color)
    return false;
  int s = string_number_at(at);
  for (int k = 0; k < a.num_strings; k++)
    if (a.strings[k] == s)
      return false;
  a.strings[a.num_strings++] = s;
  return approx_stored_liberties(s, a);
}

// approxlib for at most 20 liberties: the neighbours up, down, left,
// right, each as approx_neighbor tells.
inline int walked_approxlib(int m, int n, int color, int maxlib, int *libi, int *libj)
{
  // The mark is kept in a local: the stores into the marks and the lists
  // would otherwise make the compiler reload it after every one.
  // The neighbours are read at fixed offsets from the flat index of
  // (m, n), as in neighbor_strings.
  approx_count a(++liberty_mark, maxlib, libi, libj);
  int at = m * MAX_BOARD + n;
  (&ml[0][0])[at] = a.mark;
  int last = board_size - 1;
  if (m > 0 && approx_neighbor(at - MAX_BOARD, m - 1, n, color, a))
    return a.count;
  if (m < last && approx_neighbor(at + MAX_BOARD, m + 1, n, color, a))
    return a.count;
  if (n > 0 && approx_neighbor(at - 1, m, n - 1, color, a))
    return a.count;
  if (n < last && approx_neighbor(at + 1, m, n + 1, color, a))
    return a.count;
  return a.count;
}

}  // namespace

int approxlib(int m, int n, int color, int maxlib, int *libi, int *libj)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(((libi != NULL) ^ (libj != NULL)) == 0, m, n);
  ASSERT1(color != EMPTY, m, n);
  ASSERT1(p[m][n] == EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(approxlib, m, n, color, maxlib, libi, libj);

  if (maxlib > MAX_LIBERTIES)
    return slow_approxlib(m, n, color, maxlib, libi, libj);
  // Most callers only count: their copy of the walk is compiled without
  // the tests for a list.
  if (!libi)
    return walked_approxlib(m, n, color, maxlib, nullptr, nullptr);
  return walked_approxlib(m, n, color, maxlib, libi, libj);
}

int countstones(int m, int n)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(countstones, m, n);
  return string_at(m, n).size;
}

int findstones(int m, int n, int maxstones, int *stonei, int *stonej)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  ensure_strings();
  int s = string_number[m][n];
  string_data &str = string[s];
  int i = str.origini;
  int j = str.originj;
  for (int k = 0; k < str.size && k < maxstones; k++) {
    stonei[k] = i;
    stonej[k] = j;
    next_stone(i, j);
  }
  return str.size;
}

int chainlinks(int m, int n, int *adji, int *adjj)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  ensure_strings();
  string_data &str = string_at(m, n);
  for (int k = 0; k < str.neighbors; k++) {
    string_data &t = string[str.neighborlist[k]];
    adji[k] = t.origini;
    adjj[k] = t.originj;
  }
  return str.neighbors;
}

// Calls visit(t) for each neighbour string t, in the string's neighbour
// order, of the string at (m, n) that has exactly lib liberties; the
// strings must be up to date.
namespace {

template <typename Visit>
void for_each_neighbor_with_liberties(int m, int n, int lib, Visit visit)
{
  const string_data &str = string_at(m, n);
  for (int k = 0; k < str.neighbors; k++) {
    const string_data &t = string[str.neighborlist[k]];
    if (t.liberties == lib)
      visit(t);
  }
}

}  // namespace

int chainlinks2(int m, int n, int *adji, int *adjj, int lib)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(chainlinks2, m, n, adji, adjj, lib);
  int count = 0;
  for_each_neighbor_with_liberties(m, n, lib, [&](const string_data &t) {
    adji[count] = t.origini;
    adjj[count] = t.originj;
    count++;
  });
  return count;
}

int chainlinks2_liberties(int m, int n, int *libi, int *libj)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(chainlinks2_liberties, m, n, libi, libj);
  int count = 0;
  for_each_neighbor_with_liberties(m, n, 1, [&](const string_data &t) {
    libi[count] = t.libi[0];
    libj[count] = t.libj[0];
    count++;
  });
  return count;
}

void list_short_chainlinks(int m, int n, short_chainlinks *links, bool with_threes)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(list_short_chainlinks, m, n, links, with_threes);
  int ataris = 0;
  int twos = 0;
  int threes = 0;
  const string_data &str = string_at(m, n);
  for (int k = 0; k < str.neighbors; k++) {
    const string_data &t = string[str.neighborlist[k]];
    switch (t.liberties) {
    case 1:
      links->atari_i[ataris] = t.origini;
      links->atari_j[ataris] = t.originj;
      links->atari_libi[ataris] = t.libi[0];
      links->atari_libj[ataris] = t.libj[0];
      ataris++;
      break;
    case 2:
      links->twoi[twos] = t.origini;
      links->twoj[twos] = t.originj;
      for (int l = 0; l < 2; l++) {
        links->two_libi[twos][l] = t.libi[l];
        links->two_libj[twos][l] = t.libj[l];
      }
      twos++;
      break;
    case 3:
      if (!with_threes)
        break;
      links->threei[threes] = t.origini;
      links->threej[threes] = t.originj;
      for (int l = 0; l < 3; l++) {
        links->three_libi[threes][l] = t.libi[l];
        links->three_libj[threes][l] = t.libj[l];
      }
      threes++;
      break;
    default:
      break;
    }
  }
  links->ataris = ataris;
  links->twos = twos;
  links->threes = threes;
}

int stones_of_chainlinks2(int m, int n, int lib)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(stones_of_chainlinks2, m, n, lib);
  int stones = 0;
  for_each_neighbor_with_liberties(m, n, lib, [&](const string_data &t) { stones += t.size; });
  return stones;
}

void find_origin(int m, int n, int *origini, int *originj)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != 0, m, n);
  if (!strings_initialized)
    return rebuilt(find_origin, m, n, origini, originj);
  string_data &str = string_at(m, n);
  *origini = str.origini;
  *originj = str.originj;
}

namespace {

// The self-atari question the neighbours leave open, answered by the move
// tried with the ko rule waived (only the traces of the stack need it).
int tried_self_atari(int m, int n, int color)
{
  if (!trymove_untraced(m, n, color))
    return 1;
  int result = countlib(m, n) < 2;
  silent_popgo();
  return result;
}

// Adds the distinct string s to the first `count` entries of list.
inline void add_distinct(int *list, int &count, int s)
{
  for (int k = 0; k < count; k++)
    if (list[k] == s)
      return;
  list[count++] = s;
}

}  // namespace

// The liberties are read off the strings: the empty neighbours, the other
// liberties of the own strings next to the point, and the stones of the
// opponent strings the move captures (those next to it in atari) that
// touch the new stone or those own strings.  Only points not met before
// count.
int liberties_after_move(int m, int n, int color, int limit)
{
  const int mark = ++liberty_mark;
  int count = 0;
  auto add = [&](int at) {
    int &point_mark = liberty_mark_at(at);
    if (point_mark == mark)
      return false;
    point_mark = mark;
    return ++count >= limit;
  };
  const int center = m * MAX_BOARD + n;
  liberty_mark_at(center) = mark;

  int own[4];
  int owns = 0;
  int captured[4];
  int captures = 0;
  bool full = !all_neighbors(m, n, [&](int at) {
    const int c = point_at(at);
    if (c == EMPTY)
      return !add(at);
    int s = string_number_at(at);
    if (c == color)
      add_distinct(own, owns, s);
    else if (string[s].liberties == 1)
      add_distinct(captured, captures, s);
    return true;
  });
  if (full)
    return count;

  for (int k = 0; k < owns; k++) {
    const string_data &str = string[own[k]];
    if (str.liberties > MAX_LIBERTIES)
      return limit;
    for (int l = 0; l < str.liberties; l++)
      if (add(str.libi[l] * MAX_BOARD + str.libj[l]))
        return count;
  }

  // A captured stone becomes a liberty when it touches the new stone or a
  // stone of one of the own strings.
  auto joins_new_string = [&](int at) {
    if (at == center)
      return true;
    if (point_at(at) != color)
      return false;
    int s = string_number_at(at);
    for (int k = 0; k < owns; k++)
      if (own[k] == s)
        return true;
    return false;
  };
  for (int k = 0; k < captures; k++) {
    const string_data &str = string[captured[k]];
    int i = str.origini;
    int j = str.originj;
    do {
      if (!all_neighbors(i, j, [&](int at) { return !joins_new_string(at); })
          && add(i * MAX_BOARD + j))
        return count;
      next_stone(i, j);
    } while (!BACK_TO_FIRST_STONE(captured[k], i, j));
  }
  return count;
}

namespace {

// The self-atari questions the neighbour test leaves open, which are no
// suicides.  The traces of the stack show the trial on the stack: with
// them on, the move is tried.  Out of line, so that the quick answers
// save no registers for the count.
[[gnu::noinline]] int open_self_atari(int m, int n, int color)
{
  if (showstack || verbose == 4)
    return tried_self_atari(m, n, color);
  if (!count_untraced_trial(m, n))
    return 1;
  return liberties_after_move(m, n, color, 2) < 2;
}

}  // namespace

int is_self_atari(int m, int n, int color)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] == EMPTY, m, n);
  ASSERT1(color != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(is_self_atari, m, n, color);

  int quick = incremental_sloppy_self_atari(m, n, color);
  if (quick >= 0)
    return quick;
  return open_self_atari(m, n, color);
}

int neighbor_of_string(int ai, int aj, int si, int sj)
{
  ASSERT_ON_BOARD(si, sj);
  ASSERT1(p[si][sj] != 0, si, sj);
  if (!strings_initialized)
    return rebuilt(neighbor_of_string, ai, aj, si, sj);
  int color = p[si][sj];
  int s = string_number[si][sj];
  FOR_EACH_BOARD_NEIGHBOR(ai, aj, bi, bj) {
    if (p[bi][bj] == color && string_number[bi][bj] == s)
      return 1;
  }
  return 0;
}

int liberty_of_string(int ai, int aj, int si, int sj)
{
  if (!ON_BOARD(ai, aj) || p[ai][aj] != EMPTY)
    return 0;
  return neighbor_of_string(ai, aj, si, sj);
}

int same_string(int ai, int aj, int bi, int bj)
{
  ASSERT_ON_BOARD(ai, aj);
  ASSERT_ON_BOARD(bi, bj);
  ASSERT1(p[ai][aj] != EMPTY, ai, aj);
  ASSERT1(p[bi][bj] != EMPTY, bi, bj);
  return string_number[ai][aj] == string_number[bi][bj];
}

namespace {

// One neighbour for neighbor_strings: the point `offset` away from the
// point `at` in the board and string tables read as flat rows of
// MAX_BOARD points.
inline void describe_neighbor(bool on_board, int at, int offset, neighbor_string &nb)
{
  if (!on_board) {
    nb = {GRAY, -1, 0, 0};
    return;
  }
  int color = point_at(at + offset);
  if (color == EMPTY) {
    nb = {EMPTY, -1, 0, 0};
    return;
  }
  int s = string_number_at(at + offset);
  nb = {color, s, string[s].liberties, string[s].size};
}

}  // namespace

void neighbor_strings(int m, int n, neighbor_string out[4])
{
  ASSERT_ON_BOARD(m, n);
  if (!strings_initialized)
    return rebuilt(neighbor_strings, m, n, out);
  // Unrolled by hand, as in approxlib: the move ordering asks this for
  // every candidate move of every reading node.  The neighbours are read
  // at fixed offsets from the flat index of (m, n), which is worked out
  // once instead of once a neighbour.
  int last = board_size - 1;
  int at = m * MAX_BOARD + n;
  describe_neighbor(m > 0, at, -MAX_BOARD, out[0]);
  describe_neighbor(m < last, at, MAX_BOARD, out[1]);
  describe_neighbor(n > 0, at, -1, out[2]);
  describe_neighbor(n < last, at, 1, out[3]);
}

namespace {

// One neighbour of the point approxlib_of_neighbors counts, as `nb`
// describes it (`k` its place among the four): an empty point is a
// liberty, an own string not met before brings its stored liberties.
// True once maxlib liberties are counted.
inline bool approx_described_neighbor(const neighbor_string *around, int k, int at, int i,
                                      int j, int color, approx_count &a)
{
  const neighbor_string &nb = around[k];
  if (nb.color == EMPTY)
    return a.add_at(at, i, j);
  if (nb.color != color)
    return false;
  for (int l = 0; l < k; l++)
    if (around[l].id == nb.id)
      return false;
  return approx_stored_liberties(nb.id, a);
}

}  // namespace

int approxlib_of_neighbors(int m, int n, int color, int maxlib, const neighbor_string around[4])
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(maxlib <= MAX_LIBERTIES, m, n);
  // The walk of walked_approxlib, with the neighbours' colours and strings
  // taken from `around`.
  approx_count a(++liberty_mark, maxlib, nullptr, nullptr);
  int at = m * MAX_BOARD + n;
  (&ml[0][0])[at] = a.mark;
  if (approx_described_neighbor(around, 0, at - MAX_BOARD, m - 1, n, color, a)
      || approx_described_neighbor(around, 1, at + MAX_BOARD, m + 1, n, color, a)
      || approx_described_neighbor(around, 2, at - 1, m, n - 1, color, a))
    return a.count;
  approx_described_neighbor(around, 3, at + 1, m, n + 1, color, a);
  return a.count;
}

neighbor_string string_summary(int m, int n)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  if (!strings_initialized)
    return rebuilt(string_summary, m, n);
  int s = string_number[m][n];
  return {p[m][n], s, string[s].liberties, string[s].size};
}

int is_ko(int m, int n, int color, int *ko_i, int *ko_j)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(color == WHITE || color == BLACK, m, n);
  if (!strings_initialized)
    return rebuilt(is_ko, m, n, color, ko_i, ko_j);

  int other = OTHER_COLOR(color);
  int captured = 0;
  int capture_at = -1;
  // False at a neighbour that is no opponent stone, or at a second
  // captured stone: no ko.
  bool surrounded = all_neighbors(m, n, [&](int at) {
    if (point_at(at) != other)
      return false;
    const string_data &str = string[string_number_at(at)];
    if (str.liberties == 1) {
      captured += str.size;
      if (captured > 1)
        return false;
      capture_at = at;
    }
    return true;
  });
  if (!surrounded || captured != 1)
    return 0;
  if (ko_i) {
    *ko_i = capture_at / MAX_BOARD;
    *ko_j = capture_at % MAX_BOARD;
  }
  return 1;
}

int does_capture_something(int m, int n, int color)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] == 0, m, n);
  if (!strings_initialized)
    return rebuilt(does_capture_something, m, n, color);
  int other = OTHER_COLOR(color);
  return !all_neighbors(m, n, [&](int at) {
    return point_at(at) != other || string[string_number_at(at)].liberties != 1;
  });
}

void mark_string(int m, int n, char mx[MAX_BOARD][MAX_BOARD], char mark)
{
  ensure_strings();
  int s = string_number[m][n];
  int i = string[s].origini;
  int j = string[s].originj;
  do {
    mx[i][j] = mark;
    next_stone(i, j);
  } while (!BACK_TO_FIRST_STONE(s, i, j));
}

int move_in_stack(int m, int n, int cutoff)
{
  for (int k = cutoff; k < stackp; k++)
    if (stacki[k] == m && stackj[k] == n)
      return 1;
  return 0;
}

void get_move_from_stack(int k, int *i, int *j, int *color)
{
  ASSERT1(k < stackp, -1, -1);
  *i = stacki[k];
  *j = stackj[k];
  *color = move_color[k];
}

int stones_on_board(int color)
{
  static int stone_count_for_position = -1;
  static int white_stones = 0;
  static int black_stones = 0;

  if (stone_count_for_position != position_number) {
    white_stones = 0;
    black_stones = 0;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        if (p[i][j] == WHITE)
          white_stones++;
        else if (p[i][j] == BLACK)
          black_stones++;
      }
    stone_count_for_position = position_number;
  }
  return ((color & WHITE) ? white_stones : 0) + ((color & BLACK) ? black_stones : 0);
}

void reset_trymove_counter()
{
  trymove_counter = 0;
}

int get_trymove_counter()
{
  return trymove_counter;
}
