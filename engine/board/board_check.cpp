// A from-scratch consistency check of the incremental string tables: the
// strings, their liberties and neighbours, and the position key are
// rebuilt from the board array and compared with what the board keeps.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "board_internal.h"

namespace {

// A component holds at least one stone, so the number of points also bounds the number of
// components and sizes the arrays indexed by component.
constexpr int MAX_POINTS = MAX_BOARD * MAX_BOARD;

// The strings as a rebuild from the board sees them: components with their
// sizes, origins, liberty counts and the components next to them.
struct fresh_tables {
  int component[MAX_BOARD][MAX_BOARD];    // component of each stone, -1 empty
  int size[MAX_POINTS];
  int origin[MAX_POINTS];                 // first point in row-major order
  int liberties[MAX_POINTS];
  bool is_liberty[MAX_BOARD][MAX_BOARD][4]; // point is a liberty of the adjacent component k
  int count;
};

// Fills component c from the stone (i, j) with an explicit stack. A point is labelled when it is
// pushed, not when it is popped, so it is pushed once at most, the stack cannot outgrow MAX_POINTS
// and the size counts each stone once. The caller must have zeroed size[c].
void flood(fresh_tables &t, int i, int j, int c)
{
  int stacki_[MAX_POINTS];
  int stackj_[MAX_POINTS];
  int n = 0;
  t.component[i][j] = c;
  stacki_[n] = i;
  stackj_[n++] = j;
  while (n > 0) {
    n--;
    int si = stacki_[n];
    int sj = stackj_[n];
    t.size[c]++;
    FOR_EACH_NEIGHBOR(si, sj, ai, aj) {
      if (p[ai][aj] == p[i][j] && t.component[ai][aj] == -1) {
        t.component[ai][aj] = c;
        stacki_[n] = ai;
        stackj_[n++] = aj;
      }
    }
  }
}

void find_components(fresh_tables &t)
{
  t.count = 0;
  // The whole array is cleared, not just the board in use, because the tables are static in
  // board_consistent and still hold the labels of the previous call.
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      t.component[i][j] = -1;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && t.component[i][j] == -1) {
        t.size[t.count] = 0;
        // The scan is row by row, so the first unlabelled stone it meets is the component's
        // topmost-leftmost one. The stride is MAX_BOARD whatever the board size: (2, 3) is stored
        // as 2 * MAX_BOARD + 3, and check_string encodes origins the same way.
        t.origin[t.count] = i * MAX_BOARD + j;
        t.liberties[t.count] = 0;
        flood(t, i, j, t.count++);
      }

  // Each empty point is one liberty of every distinct component next to it.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY)
        continue;
      // Four neighbours give four distinct components at most. A point with component 5 above and
      // to its left and component 8 to its right adds one liberty to 5 and one to 8.
      int seen[4];
      int nseen = 0;
      FOR_EACH_NEIGHBOR(i, j, ai, aj) {
        int c = t.component[ai][aj];
        if (c < 0)
          continue;
        bool again = false;
        for (int k = 0; k < nseen; k++)
          again = again || seen[k] == c;
        if (!again) {
          seen[nseen++] = c;
          t.liberties[c]++;
        }
      }
    }
}

// The coordinates come from the table under test, so they are range-checked before the board is
// read.
bool is_liberty_of_component(const fresh_tables &t, int li, int lj, int c)
{
  if (!ON_BOARD(li, lj) || p[li][lj] != EMPTY)
    return false;
  FOR_EACH_NEIGHBOR(li, lj, ai, aj) {
    if (t.component[ai][aj] == c)
      return true;
  }
  return false;
}

// Returns 0 so that a check can report and give up in one statement. The text is cut to whylen,
// and without a buffer only the result is given.
int fail(char *why, int whylen, const char *fmt, ...)
{
  if (why && whylen > 0) {
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(why, (size_t)whylen, fmt, ap);
    va_end(ap);
  }
  return 0;
}

// Ties string s to a rebuilt component through its origin, then compares everything else with that
// component. The size is compared before the stone list is walked, because it bounds the walk.
int check_string(const fresh_tables &t, int s, char *why, int whylen)
{
  const string_data &str = string[s];
  int oi = str.origini;
  int oj = str.originj;
  int c = ON_BOARD(oi, oj) ? t.component[oi][oj] : -1;
  if (c < 0 || p[oi][oj] != str.color)
    return fail(why, whylen, "string %d: origin (%d,%d) holds no stone of its colour", s, oi, oj);
  if (t.origin[c] != oi * MAX_BOARD + oj)
    return fail(why, whylen, "string %d: origin (%d,%d) is not topmost-leftmost", s, oi, oj);

  // The circular list holds exactly the stones; collect the opponent
  // components next to them on the way.
  if (str.size != t.size[c])
    return fail(why, whylen, "string %d: size %d, should be %d", s, str.size, t.size[c]);
  static bool seen[MAX_BOARD][MAX_BOARD];
  static int adjacent_mark[MAX_POINTS];
  static int mark = 0;
  // A fresh stamp for each call makes the older entries of adjacent_mark void without clearing the
  // array. It is at least 1 here, so 0 can mean "not adjacent".
  mark++;
  int expected_neighbors = 0;
  int i = oi;
  int j = oj;
  for (int k = 0; k < str.size; k++) {
    if (!ON_BOARD(i, j) || t.component[i][j] != c || seen[i][j])
      return fail(why, whylen, "string %d: stone list broken at (%d,%d)", s, i, j);
    seen[i][j] = true;
    FOR_EACH_NEIGHBOR(i, j, ai, aj) {
      int nc = t.component[ai][aj];
      if (nc >= 0 && p[ai][aj] != str.color && adjacent_mark[nc] != mark) {
        adjacent_mark[nc] = mark;
        expected_neighbors++;
      }
    }
    int ni = next_stonei[i][j];
    j = next_stonej[i][j];
    i = ni;
  }
  // The walk met as many distinct stones of the component as it has, so none is missing. It must
  // now be back at the origin.
  bool closes = (i == oi && j == oj);
  // On a closed list this second walk starts at the origin again and resets the same marks for the
  // next call.
  for (int k = 0; k < str.size; k++) {
    seen[i][j] = false;
    int ni = next_stonei[i][j];
    j = next_stonej[i][j];
    i = ni;
  }
  if (!closes)
    return fail(why, whylen, "string %d: stone list does not close", s);

  // Liberties: exact count, distinct true liberties stored.
  if (str.liberties != t.liberties[c])
    return fail(why, whylen, "string %d: %d liberties, should be %d", s, str.liberties,
                t.liberties[c]);
  // The count is exact but the list is capped: with 25 liberties 20 are checked, with 3 all of
  // them.
  int stored = str.liberties < MAX_LIBERTIES ? str.liberties : MAX_LIBERTIES;
  for (int k = 0; k < stored; k++) {
    if (!is_liberty_of_component(t, str.libi[k], str.libj[k], c))
      return fail(why, whylen, "string %d: stored liberty %d is not a liberty", s, k);
    for (int l = 0; l < k; l++)
      if (str.libi[l] == str.libi[k] && str.libj[l] == str.libj[k])
        return fail(why, whylen, "string %d: liberty %d stored twice", s, k);
  }

  // Neighbours: each adjacent opponent string exactly once, symmetric.
  if (str.neighbors != expected_neighbors)
    return fail(why, whylen, "string %d: %d neighbours, should be %d", s, str.neighbors,
                expected_neighbors);
  for (int k = 0; k < str.neighbors; k++) {
    int n = str.neighborlist[k];
    if (n < 0 || n >= next_string)
      return fail(why, whylen, "string %d: neighbour %d out of range", s, n);
    const string_data &nb = string[n];
    int nc = ON_BOARD(nb.origini, nb.originj) ? t.component[nb.origini][nb.originj] : -1;
    if (nc < 0 || adjacent_mark[nc] != mark)
      return fail(why, whylen, "string %d: neighbour %d is not adjacent or listed twice", s, n);
    // Using up the stamp makes a second listing of the same component fail the test above. With
    // the counts equal, no adjacent string can then be missing.
    adjacent_mark[nc] = 0;
    bool back = false;
    for (int l = 0; l < nb.neighbors; l++)
      back = back || nb.neighborlist[l] == s;
    if (!back)
      return fail(why, whylen, "string %d: neighbour %d does not list it", s, n);
  }
  return 1;
}

}  // namespace

// The position key is checked first since it does not depend on the string tables. While those are
// not built, the key is all there is to compare.
int board_consistent(char *why, int whylen)
{
  Hash_data fresh_hash;
  hashdata_recalc(&fresh_hash, p, board_ko_i, board_ko_j);
  if (hashdata_compare(&fresh_hash, &hashdata) != 0)
    return fail(why, whylen, "position key differs from a recomputation");
  if (!strings_initialized)
    return 1;

  static fresh_tables t;
  find_components(t);
  bool string_checked[MAX_STRINGS] = {};
  int strings_in_use = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        continue;
      int s = string_number[i][j];
      if (s < 0 || s >= next_string)
        return fail(why, whylen, "stone (%d,%d) has string number %d", i, j, s);
      const string_data &str = string[s];
      if (t.component[str.origini][str.originj] != t.component[i][j])
        return fail(why, whylen, "stone (%d,%d) is filed under another string", i, j);
      // Each string is checked once, at the first of its stones in the scan.
      if (!string_checked[s]) {
        string_checked[s] = true;
        strings_in_use++;
        if (!check_string(t, s, why, whylen))
          return 0;
      }
    }
  // Catches a component split between string records: if some stones of one group carry number 3
  // and the others 7, and both records describe the whole group, each can pass alone, but two
  // strings are in use for one component.
  if (strings_in_use != t.count)
    return fail(why, whylen, "%d strings in use, the board has %d", strings_in_use, t.count);
  return 1;
}
