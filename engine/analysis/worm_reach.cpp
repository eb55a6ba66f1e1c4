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
// strings, a fresh reading past the caches.
#include <cstring>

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

void mark_string(char area[MAX_BOARD][MAX_BOARD], int i, int j)
{
  static int stonei[MAX_BOARD * MAX_BOARD];
  static int stonej[MAX_BOARD * MAX_BOARD];
  int stones = findstones(i, j, MAX_BOARD * MAX_BOARD, stonei, stonej);
  for (int k = 0; k < stones; k++)
    area[stonei[k]][stonej[k]] = 1;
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
    mark_string(area, stonei[k], stonej[k]);
  mark_string(area, m, n);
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
          mark_string(area, ai, aj);
      }
    }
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
    mark_superstring(r.area, m, n);
    for (int ring = 0; ring < REACH_RINGS; ring++)
      widen_area(r.area);
  }
  reach_depths = current_depths();
  worm_ko_i = board_ko_i;
  worm_ko_j = board_ko_j;
  reach_position = position_number;
  reaches_drawn = true;
}

namespace {

// Whether the board asked about agrees with the worm table's position on
// the whole reach of the string at origin (m, n), its ko point included,
// and is read under the same depths.
bool reach_untouched(int m, int n)
{
  if (!reaches_drawn || position_number != reach_position
      || !same_depths(current_depths(), reach_depths) || reading_position_spoilt())
    return false;
  find_board_change();
  const string_reach &r = reach[m][n];
  for (int k = 0; k < change.num; k++)
    if (r.area[change.pointi[k]][change.pointj[k]])
      return false;
  return true;
}

}  // namespace

bool keeps_reading_answer(int routine, int m, int n)
{
  return reaches_drawn && reach[m][n].code[slot(routine)] > 0 && reach_untouched(m, n);
}

int known_attack_answer(int i, int j)
{
  if (!reaches_drawn || p[i][j] == EMPTY || p[i][j] != worm_board(i, j))
    return -1;
  int m = worm[i][j].origini;
  int n = worm[i][j].originj;
  int code = reach[m][n].code[slot(ATTACK)];
  if (code < 0 || !reach_untouched(m, n))
    return -1;
  return code;
}

