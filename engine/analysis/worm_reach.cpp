// Reaches of the attackable strings: the part of the board on which the
// string's attack and find_defense readings depend.  A reading looks at
// the points where it tries moves and at the strings and liberties around
// them; a trial move elsewhere cannot change what it finds.  The steps
// that play a move and then ask every attackable string again (the
// shifting of attack and defence points, the search for extra attack and
// defence points) ask only the strings whose reach the move touches: the
// others answer as they did on the game position.  The stone checks of the
// influence after a trial move use the attack answers of the strings that
// cannot be attacked as well.
//
// The reach is drawn from the reading shadow of a complete reading (one
// that tried every move it relied on itself): the readings of the first
// phases of make_worms when they were complete, else, for the attackable
// strings, a fresh reading past the caches.  A string left without a reach
// gets one from the first complete attack reading of the influence's
// stone checks after a trial move that lies outside it.
#include <cstring>
#include <vector>

#include "cache.h"
#include "hash.h"
#include "worm_internal.h"

namespace {

// Rings of neighbours, whole strings included, added around the points a
// reading tried and the strings it is about: the strings and liberties
// its board questions look at lie within them.
constexpr int REACH_RINGS = 5;

struct string_reach {
  int code[2];                     // answers of attack and find_defense, -1 unknown
  int noted[2];                    // their answers in make_worms' first phases, -1 unread
  char area[MAX_BOARD][MAX_BOARD]; // the reach
};

// Per string origin, for the position of the worm table.
string_reach reach[MAX_BOARD][MAX_BOARD];
bool reaches_drawn = false;
int reach_position = -1;  // position_number they were drawn for

// The reading depths the answers were read under, less the stack level.
struct depth_setting {
  int values[7];
  int level;
};
depth_setting reach_depths;

// The points where the board last asked about differs from the worm
// table's position.
struct board_change {
  Hash_data position;  // the board they were found for
  bool valid;
  int num;
  int pointi[MAX_BOARD * MAX_BOARD + 2];
  int pointj[MAX_BOARD * MAX_BOARD + 2];
};
board_change change;
int worm_ko_i = -1;  // the worm table position's ko point
int worm_ko_j = -1;

// Forgets the reaches drawn after trial moves (below).
void clear_later_reaches();

int slot(int routine)
{
  return routine == ATTACK ? 0 : 1;
}

depth_setting current_depths()
{
  return {{depth - stackp, backfill_depth - stackp, backfill2_depth - stackp,
           superstring_depth - stackp, branch_depth - stackp, fourlib_depth - stackp,
           ko_depth - stackp},
          level};
}

bool same_depths(const depth_setting &a, const depth_setting &b)
{
  return std::memcmp(a.values, b.values, sizeof a.values) == 0 && a.level == b.level;
}

// A reading trace or the readers' own traces would show the fresh
// readings; no reaches are drawn while either is on.
bool reaches_allowed()
{
  return sgf_dumptree == NULL && count_variations == 0 && verbose <= 2;
}

void add_shadow(char area[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (shadow[i][j])
        area[i][j] = 1;
}

// The superstrings the readers use, with their liberties and the strings
// next to them; found without reading.
void mark_superstring(char area[MAX_BOARD][MAX_BOARD], int m, int n)
{
  static int stonei[MAX_BOARD * MAX_BOARD];
  static int stonej[MAX_BOARD * MAX_BOARD];
  static int libi[MAX_BOARD * MAX_BOARD];
  static int libj[MAX_BOARD * MAX_BOARD];
  int stones = 0;
  int libs = 0;
  find_superstring_stones_and_liberties(m, n, &stones, stonei, stonej, &libs, libi, libj, 0);
  for (int k = 0; k < stones; k++)
    area[stonei[k]][stonej[k]] = 1;
  for (int k = 0; k < libs; k++)
    area[libi[k]][libj[k]] = 1;
  int adj = 0;
  superstring_chainlinks(m, n, &adj, stonei, stonej, 0);
  for (int k = 0; k < adj; k++)
    mark_string(stonei[k], stonej[k], area, 1);
  mark_string(m, n, area, 1);
}

// Widens the area by one ring: every neighbour of a marked point, and the
// whole string of every stone so reached.
void widen_area(char area[MAX_BOARD][MAX_BOARD])
{
  static char before[MAX_BOARD][MAX_BOARD];
  std::memcpy(before, area, sizeof before);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (!before[i][j])
        continue;
      FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
        if (area[ai][aj])
          continue;
        if (p[ai][aj] == EMPTY)
          area[ai][aj] = 1;
        else
          mark_string(ai, aj, area, 1);
      }
    }
}

// Completes a reach around the shadows already added to it: the
// superstring of the string at (m, n) and the rings around everything.
void draw_reach(char area[MAX_BOARD][MAX_BOARD], int m, int n)
{
  mark_superstring(area, m, n);
  for (int ring = 0; ring < REACH_RINGS; ring++)
    widen_area(area);
}

// The content of a point on the worm table's position.
int worm_board(int i, int j)
{
  int color = worm[i][j].color;
  return color == WHITE || color == BLACK ? color : EMPTY;
}

void add_change(int i, int j)
{
  change.pointi[change.num] = i;
  change.pointj[change.num] = j;
  change.num++;
}

void find_board_change()
{
  if (change.valid && hashdata_compare(&change.position, &hashdata) == 0)
    return;
  change.position = hashdata;
  change.valid = true;
  change.num = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != worm_board(i, j))
        add_change(i, j);
  if (board_ko_i != worm_ko_i || board_ko_j != worm_ko_j) {
    if (board_ko_i != -1)
      add_change(board_ko_i, board_ko_j);
    if (worm_ko_i != -1)
      add_change(worm_ko_i, worm_ko_j);
  }
}

}  // namespace

void clear_string_reaches()
{
  reaches_drawn = false;
  clear_later_reaches();
  change.valid = false;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      reach[i][j].code[0] = -1;
      reach[i][j].code[1] = -1;
      reach[i][j].noted[0] = -1;
      reach[i][j].noted[1] = -1;
      std::memset(reach[i][j].area, 0, sizeof reach[i][j].area);
    }
}

void note_string_reading(int routine, int m, int n, int code)
{
  if (!reaches_allowed() || stackp != 0)
    return;
  string_reach &r = reach[m][n];
  r.noted[slot(routine)] = code;
  if (countlib(m, n) > 4)
    r.code[slot(routine)] = code;
  else if (last_read_was_complete()) {
    r.code[slot(routine)] = code;
    add_shadow(r.area);
  }
}

void complete_string_reaches()
{
  reaches_drawn = false;
  clear_later_reaches();
  change.valid = false;
  if (!reaches_allowed() || stackp != 0)
    return;
  const int routines[2] = {ATTACK, FIND_DEFENSE};
  FOR_EACH_STRING_ORIGIN(m, n) {
    string_reach &r = reach[m][n];
    // A string that cannot be attacked keeps only its attack reading (the
    // influence's stone checks ask it after every trial move), and only
    // with at most four liberties: with more, attack answers at once.
    bool attackable = worm[m][n].attack_code != 0;
    if (!attackable) {
      r.code[1] = -1;
      if (countlib(m, n) > 4)
        r.code[0] = -1;
      if (r.code[0] == -1)
        continue;
    }
    for (int routine : routines) {
      if (r.code[slot(routine)] != -1 || (!attackable && routine == FIND_DEFENSE))
        continue;
      // A string without a defence keeps no find_defense answer (only a
      // nonzero one is kept), so its defence is not read again.
      if (routine == FIND_DEFENSE && r.noted[slot(routine)] == 0) {
        r.code[slot(routine)] = 0;
        continue;
      }
      r.code[slot(routine)] = read_string_afresh(routine, m, n);
      add_shadow(r.area);
    }
    draw_reach(r.area, m, n);
  }
  reach_depths = current_depths();
  worm_ko_i = board_ko_i;
  worm_ko_j = board_ko_j;
  reach_position = position_number;
  reaches_drawn = true;
}

namespace {

// Whether answers read on the worm table's position, or on boards that
// differ from it by trial moves, still hold: the same position and no
// question on it out of its node budget.
bool reaches_valid()
{
  return reaches_drawn && position_number == reach_position && !reading_position_spoilt();
}

// Whether the board asked about agrees with the worm table's position on
// the whole area, its ko point included.
bool area_untouched(const char area[MAX_BOARD][MAX_BOARD])
{
  find_board_change();
  for (int k = 0; k < change.num; k++)
    if (area[change.pointi[k]][change.pointj[k]])
      return false;
  return true;
}

// Whether the board asked about agrees with the worm table's position on
// the whole reach of the string at origin (m, n), its ko point included,
// and is read under the same depths.
bool reach_untouched(int m, int n)
{
  return reaches_valid() && same_depths(current_depths(), reach_depths)
         && area_untouched(reach[m][n].area);
}

}  // namespace

bool keeps_reading_answer(int routine, int m, int n)
{
  return reaches_drawn && reach[m][n].code[slot(routine)] > 0 && reach_untouched(m, n);
}

// ---------------------------------------------------------------------------
// Attack reaches drawn after trial moves
// ---------------------------------------------------------------------------

namespace {

// A string whose attack reading on the worm table's position left no
// reach (it was answered from a cache, or the fresh reading ran out of
// its nodes) is read by the stone checks of the influence after every
// trial move that leaves it with at most four liberties, mostly on boards
// that differ from the position far from it.  A complete reading after a
// trial move draws the string's reach on the board it was read on; when
// every point where that board differs from the worm table's position
// lies outside the reach, that board agrees with the position on the
// whole reach, so the answer is the position's own, and it holds on every
// later board that agrees with the position on the reach too, read under
// the same depths.
struct later_reach {
  int code;                        // the answer of attack
  depth_setting depths;            // the depths it was read under
  char area[MAX_BOARD][MAX_BOARD]; // the reach
};

// At most this many per string origin; a string that misses them all is
// read.
constexpr int LATER_REACHES_PER_STRING = 4;
// A reading that tried moves at fewer points than this is cheaper to
// repeat than a reach is to draw.
constexpr int LEAST_SHADOW_FOR_A_LATER_REACH = 12;

int shadow_points()
{
  int points = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (shadow[i][j])
        points++;
  return points;
}

std::vector<later_reach> later_reaches[MAX_BOARD][MAX_BOARD];

void clear_later_reaches()
{
  for (auto &row : later_reaches)
    for (auto &reaches : row)
      reaches.clear();
}

// Whether some point where the board differs from the worm table's
// position lies within REACH_RINGS steps of a point where the last reading
// tried a move or of a stone of the string through (i, j): each ring of a
// reach takes in every neighbour of what it holds, so any reach drawn for
// that reading holds the point and keeps nothing.
bool change_near_reading(int i, int j)
{
  static int stonei[MAX_BOARD * MAX_BOARD];
  static int stonej[MAX_BOARD * MAX_BOARD];
  int stones = findstones(i, j, MAX_BOARD * MAX_BOARD, stonei, stonej);
  find_board_change();
  for (int k = 0; k < change.num; k++) {
    int ci = change.pointi[k];
    int cj = change.pointj[k];
    for (int di = -REACH_RINGS; di <= REACH_RINGS; di++) {
      int rest = REACH_RINGS - (di < 0 ? -di : di);
      for (int dj = -rest; dj <= rest; dj++)
        if (ON_BOARD(ci + di, cj + dj) && shadow[ci + di][cj + dj])
          return true;
    }
    for (int s = 0; s < stones; s++) {
      int distance = (ci > stonei[s] ? ci - stonei[s] : stonei[s] - ci)
                     + (cj > stonej[s] ? cj - stonej[s] : stonej[s] - cj);
      if (distance <= REACH_RINGS)
        return true;
    }
  }
  return false;
}

}  // namespace

int known_attack_answer(int i, int j)
{
  if (!reaches_valid() || p[i][j] == EMPTY || p[i][j] != worm_board(i, j))
    return -1;
  int m = worm[i][j].origini;
  int n = worm[i][j].originj;
  int code = reach[m][n].code[slot(ATTACK)];
  if (code >= 0 && reach_untouched(m, n))
    return code;
  for (const later_reach &r : later_reaches[m][n])
    if (same_depths(current_depths(), r.depths) && area_untouched(r.area))
      return r.code;
  return -1;
}

void note_attack_reading(int i, int j, int code)
{
  if (!reaches_allowed() || !reaches_valid() || !last_read_was_complete() || countlib(i, j) > 4
      || p[i][j] != worm_board(i, j))
    return;
  int m = worm[i][j].origini;
  int n = worm[i][j].originj;
  std::vector<later_reach> &reaches = later_reaches[m][n];
  if (reaches.size() >= LATER_REACHES_PER_STRING)
    return;
  if (shadow_points() < LEAST_SHADOW_FOR_A_LATER_REACH || change_near_reading(i, j))
    return;
  static later_reach drawn;
  std::memset(drawn.area, 0, sizeof drawn.area);
  add_shadow(drawn.area);
  draw_reach(drawn.area, i, j);
  if (!area_untouched(drawn.area))
    return;
  drawn.code = code;
  drawn.depths = current_depths();
  reaches.push_back(drawn);
}
