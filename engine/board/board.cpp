// The board: game position, strings with their liberties and neighbours,
// the undo stacks, the move stack with trial moves, legality and the ko
// master scheme.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board_internal.h"
#include "cache.h"
#include "hash_internal.h"
#include "sgftree.h"
#include "vertex_text.h"

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

int board_size = 19;
Intersection p[MAX_BOARD][MAX_BOARD];
int board_ko_i = -1, board_ko_j = -1;
int white_captured = 0, black_captured = 0;
int last_moves_i[2] = {-1, -1}, last_moves_j[2] = {-1, -1};
int movenum = 0;
int position_number = 0;
Hash_data hashdata;

int stackp = 0;
int stacki[MAXSTACK], stackj[MAXSTACK];
int move_color[MAXSTACK];
Intersection shadow[MAX_BOARD][MAX_BOARD];
stats_data stats;

string_data string[MAX_STRINGS];
int next_string = 0;
int string_number[MAX_BOARD][MAX_BOARD];
int next_stonei[MAX_BOARD][MAX_BOARD];
int next_stonej[MAX_BOARD][MAX_BOARD];
int ml[MAX_BOARD][MAX_BOARD];
int liberty_mark = 0;
int string_mark = 0;
int strings_initialized = 0;
int trymove_counter = 0;

std::vector<change_stack_entry> change_stack;
std::vector<vertex_stack_entry> vertex_stack;
change_stack_entry *change_stack_top = nullptr;
vertex_stack_entry *vertex_stack_top = nullptr;

namespace {

// The level from which trial moves are refused silently: the ceiling set
// by set_trial_move_ceiling, or beyond any level while it is lifted (the
// bottom of the stack refuses with a report instead).
int silent_ceiling = INT_MAX;

// Counters that a long session may run past the range of int wrap around
// instead of overflowing.
inline void count_up(int &counter)
{
  counter = (int)((unsigned)counter + 1u);
}

// The most records one move can push.  Change records: a capture takes at
// most 4 strings of at most 441 stones (4 records a stone, 1 for the
// count) and touches at most 160 neighbours of each (44 records each);
// the string upkeep after it, a merge of at most 4 strings with their
// neighbours, and the ko point take fewer than 4000 more; about 33000 in
// all.  Vertex records: the captured stones (the point played was empty,
// and the undo empties it again without a record).
constexpr std::size_t MOVE_CHANGE_RECORDS = 65536;
constexpr std::size_t MOVE_VERTEX_RECORDS = 1024;

// The tops below which a move may start with room for all its records.
change_stack_entry *change_stack_room = nullptr;
vertex_stack_entry *vertex_stack_room = nullptr;

// The number of records in use on a stack.
template <typename Entry>
std::size_t height_of(const std::vector<Entry> &stack, const Entry *top)
{
  return (std::size_t)(top - stack.data());
}

// The tops of both undo stacks when the trial move at each level was
// pushed: everything above them belongs to that move.
change_stack_entry *change_stack_base[MAXSTACK];
vertex_stack_entry *vertex_stack_base[MAXSTACK];

// Moves a pointer into a stack to the same height in the stack's new array.
template <typename Entry>
void rebase(Entry *&pointer, std::size_t height, std::vector<Entry> &stack)
{
  pointer = stack.data() + height;
}

// Grows both stacks and moves the tops, the bases of the moves on the move
// stack and the room marks to the new arrays.
void grow_undo_stacks()
{
  std::size_t change_heights[MAXSTACK + 1];
  std::size_t vertex_heights[MAXSTACK + 1];
  for (int level = 0; level < stackp; level++) {
    change_heights[level] = height_of(change_stack, change_stack_base[level]);
    vertex_heights[level] = height_of(vertex_stack, vertex_stack_base[level]);
  }
  change_heights[stackp] = height_of(change_stack, change_stack_top);
  vertex_heights[stackp] = height_of(vertex_stack, vertex_stack_top);

  change_stack.resize(2 * change_stack.size() + MOVE_CHANGE_RECORDS);
  vertex_stack.resize(2 * vertex_stack.size() + MOVE_VERTEX_RECORDS);

  for (int level = 0; level < stackp; level++) {
    rebase(change_stack_base[level], change_heights[level], change_stack);
    rebase(vertex_stack_base[level], vertex_heights[level], vertex_stack);
  }
  rebase(change_stack_top, change_heights[stackp], change_stack);
  rebase(vertex_stack_top, vertex_heights[stackp], vertex_stack);
  change_stack_room = change_stack.data() + change_stack.size() - MOVE_CHANGE_RECORDS;
  vertex_stack_room = vertex_stack.data() + vertex_stack.size() - MOVE_VERTEX_RECORDS;
}

// Grows the undo stacks, when needed, so that the records of one move fit
// without a bound test on every push.
inline void make_room_for_move()
{
  if (change_stack_top >= change_stack_room || vertex_stack_top >= vertex_stack_room)
    grow_undo_stacks();
}

inline void push_change(int &word)
{
  *change_stack_top++ = {&word, word};
}

inline void push_vertex(int i, int j)
{
  *vertex_stack_top++ = {&p[i][j], p[i][j]};
}

// The value of the position's key before the trial move at each level.
// The rest of the key, the packed image and its ko point, is restored by
// the undo records: a move changes only a few of its words.
Hashvalue hashval_stack[MAXSTACK];

// invert_stone_key on the position's key, the image word it changes
// recorded first.  Compacttype is the unsigned type of int, so the word
// may be recorded as an int.
inline void invert_recorded_stone_key(int i, int j, int color)
{
  push_change(reinterpret_cast<int &>(
      hashdata.hashpos.board[hash_tables::point_index(i, j) / 16]));
  invert_stone_key(&hashdata, i, j, color);
}

inline void mark_stack_bases()
{
  change_stack_base[stackp] = change_stack_top;
  vertex_stack_base[stackp] = vertex_stack_top;
}

// Stores value in word, recording the old value first unless the word
// belongs to a string record created by this move.  A word that keeps its
// value needs no record.
inline void set_word(int &word, int value, bool record)
{
  if (word == value)
    return;
  if (record)
    push_change(word);
  word = value;
}

// The first string number created by the trial move being played; records
// at or above it need no undo entries.
int first_new_string = 0;

inline bool is_new_string(int s)
{
  return s >= first_new_string;
}

inline bool on_top_left_of(int i, int j, int oi, int oj)
{
  return i < oi || (i == oi && j < oj);
}

// Calls visit(ai, aj, at) for the on-board neighbours of (i, j) in the
// order up, down, left, right, like FOR_EACH_BOARD_NEIGHBOR, with each
// neighbour's flat index `at` in the tables read as rows of MAX_BOARD
// points.  The move and undo routines run it several times for every
// trial move, so it is unrolled by hand with one edge test per neighbour,
// and the board size is read once: the stores of the visits could
// otherwise alias it.  The index of (i, j) is worked out once, and the
// neighbours' are fixed offsets from it, for the routines that read
// several tables at every neighbour.  Always inline, as the move scan
// must be (its callers keep the scan in registers).
template <typename Visit>
[[gnu::always_inline]] inline void visit_indexed_neighbors(int i, int j, Visit visit)
{
  const int last_line = board_size - 1;
  const int at = i * MAX_BOARD + j;
  if (i > 0)
    visit(i - 1, j, at - MAX_BOARD);
  if (i < last_line)
    visit(i + 1, j, at + MAX_BOARD);
  if (j > 0)
    visit(i, j - 1, at - 1);
  if (j < last_line)
    visit(i, j + 1, at + 1);
}

// The same walk for the routines that only need the neighbours' points:
// visit(ai, aj).
template <typename Visit>
inline void visit_board_neighbors(int i, int j, Visit visit)
{
  visit_indexed_neighbors(i, j, [&](int ai, int aj, int) { visit(ai, aj); });
}

// Appends (i, j) to the stored liberties of str and counts it.  With
// record set the slot it fills is recorded; the count is the caller's to
// record.
inline void store_liberty(string_data &str, int i, int j, bool record)
{
  if (str.liberties < MAX_LIBERTIES) {
    if (record) {
      push_change(str.libi[str.liberties]);
      push_change(str.libj[str.liberties]);
    }
    str.libi[str.liberties] = i;
    str.libj[str.liberties] = j;
  }
  str.liberties++;
}

// Appends (i, j) to the stored liberties of the string s created by this
// move: its fields need no records.
inline void append_liberty(int s, int i, int j)
{
  store_liberty(string[s], i, j, false);
}

// Appends string n to the neighbour list of s.
void append_neighbor(int s, int n)
{
  string_data &str = string[s];
  if (!is_new_string(s))
    push_change(str.neighbors);
  str.neighborlist[str.neighbors++] = n;
}

// Flood fill of the rebuild: every stone reached joins string s and is
// inserted into the circular list right after the opening stone.
void propagate_string(int i, int j, int s, int oi, int oj)
{
  for (int k = 0; k < 4; k++) {
    int ai = i + deltai[k];
    int aj = j + deltaj[k];
    if (!ON_BOARD(ai, aj) || p[ai][aj] != p[oi][oj] || string_number[ai][aj] != -1)
      continue;
    string_number[ai][aj] = s;
    string[s].size++;
    next_stonei[ai][aj] = next_stonei[oi][oj];
    next_stonej[ai][aj] = next_stonej[oi][oj];
    next_stonei[oi][oj] = ai;
    next_stonej[oi][oj] = aj;
    propagate_string(ai, aj, s, oi, oj);
  }
}

void find_liberties_and_neighbors(int s)
{
  string_data &str = string[s];
  liberty_mark++;
  string_mark++;
  int i = str.origini;
  int j = str.originj;
  do {
    FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
      if (p[ai][aj] == EMPTY) {
        if (ml[ai][aj] != liberty_mark) {
          if (str.liberties < MAX_LIBERTIES) {
            str.libi[str.liberties] = ai;
            str.libj[str.liberties] = aj;
          }
          str.liberties++;
          ml[ai][aj] = liberty_mark;
        }
      }
      else if (p[ai][aj] != str.color) {
        int n = string_number[ai][aj];
        if (string[n].mark != string_mark) {
          str.neighborlist[str.neighbors++] = n;
          string[n].mark = string_mark;
        }
      }
    }
    int ni = next_stonei[i][j];
    j = next_stonej[i][j];
    i = ni;
  } while (i != str.origini || j != str.originj);
}

// Collects the liberties of a string by walking its stones from the
// origin (oi, oj), each stone's neighbours up, down, left, right, marking
// them with a fresh liberty_mark; stores the first 20 in libi/libj and
// returns the count.  The mark and the origin are held in locals: the
// stores into ml could otherwise alias them and force reloads.  The board
// and the marks are read at the neighbours' flat indices.
int collect_liberties(int oi, int oj, int *libi, int *libj)
{
  const int mark = ++liberty_mark;
  int count = 0;
  auto visit = [&](int ai, int aj, int at) {
    if (point_at(at) != EMPTY || liberty_mark_at(at) == mark)
      return;
    if (count < MAX_LIBERTIES) {
      libi[count] = ai;
      libj[count] = aj;
    }
    count++;
    liberty_mark_at(at) = mark;
  };
  int i = oi;
  int j = oj;
  do {
    visit_indexed_neighbors(i, j, visit);
    int ni = next_stonei[i][j];
    j = next_stonej[i][j];
    i = ni;
  } while (i != oi || j != oj);
  return count;
}

// Collects the liberties of s anew by walking its stones.  The list is
// gathered first and then stored over the old one, so that only the words
// that change are recorded (often the front of the list stays as it was).
void update_liberties(int s)
{
  string_data &str = string[s];
  int libi[MAX_LIBERTIES];
  int libj[MAX_LIBERTIES];
  int count = collect_liberties(str.origini, str.originj, libi, libj);
  bool record = !is_new_string(s);
  int stored = count < MAX_LIBERTIES ? count : MAX_LIBERTIES;
  for (int k = 0; k < stored; k++) {
    set_word(str.libi[k], libi[k], record);
    set_word(str.libj[k], libj[k], record);
  }
  set_word(str.liberties, count, record);
}

// The slot of (i, j) among the first `count` stored liberties of str, -1
// if it is not among them.
inline int find_liberty_among(const string_data &str, int count, int i, int j)
{
  for (int k = 0; k < count; k++)
    if (str.libi[k] == i && str.libj[k] == j)
      return k;
  return -1;
}

// The slot of (i, j) among the stored liberties of str, which has at most
// 20, -1 if it is not stored.
inline int find_liberty(const string_data &str, int i, int j)
{
  return find_liberty_among(str, str.liberties, i, j);
}

// Moves the last stored liberty of str into slot k and uncounts one.  The
// last slot keeps its value and only falls out of use, so only slot k is
// recorded (a later append records the slot it fills); the count is the
// caller's to record.
inline void drop_liberty(string_data &str, int k)
{
  int last = str.liberties - 1;
  if (k != last) {
    push_change(str.libi[k]);
    push_change(str.libj[k]);
    str.libi[k] = str.libi[last];
    str.libj[k] = str.libj[last];
  }
  str.liberties--;
}

// Kept inline in the move, which calls it for every opponent string next
// to the stone: the call would cost more than the common path of the body.
[[gnu::always_inline]] inline void remove_liberty(int s, int i, int j)
{
  string_data &str = string[s];
  if (str.liberties > MAX_LIBERTIES) {
    update_liberties(s);
    return;
  }
  int k = find_liberty(str, i, j);
  if (k < 0)
    return;
  push_change(str.liberties);
  drop_liberty(str, k);
}

// The slot of n in the neighbour list of str; not finding it is an
// engine fault.
inline int neighbor_slot(const string_data &str, int n)
{
  int done = 0;
  int k = 0;
  for (; k < str.neighbors; k++)
    if (str.neighborlist[k] == n) {
      done = 1;
      break;
    }
  ASSERT1(done, str.origini, str.originj);
  return k;
}

// Moves the last entry of the neighbour list of str into slot k, both
// recorded.  The last slot is recorded even though it keeps its value:
// appending a neighbour later writes it without a record.
inline void fill_neighbor_slot(string_data &str, int k)
{
  int last = str.neighbors - 1;
  push_change(str.neighborlist[last]);
  if (k != last) {
    push_change(str.neighborlist[k]);
    str.neighborlist[k] = str.neighborlist[last];
  }
}

// Inline in the merge and the capture, which call it for neighbour after
// neighbour: the call cost more than the search and the two records.
inline void remove_neighbor(int s, int n)
{
  string_data &str = string[s];
  fill_neighbor_slot(str, neighbor_slot(str, n));
  push_change(str.neighbors);
  str.neighbors--;
}

// What remove_neighbor(s, n) followed by appending m to the list of s
// leaves: n's slot takes the last entry and the last slot takes m.  The
// count ends as it began and needs no record.
void replace_neighbor(int s, int n, int m)
{
  string_data &str = string[s];
  fill_neighbor_slot(str, neighbor_slot(str, n));
  str.neighborlist[str.neighbors - 1] = m;
}

// Removes string s from the board; returns the number of stones removed.
int do_remove_string(int s)
{
  string_data &str = string[s];
  int i = str.origini;
  int j = str.originj;
  do {
    push_change(string_number[i][j]);
    push_change(next_stonei[i][j]);
    push_change(next_stonej[i][j]);
    push_vertex(i, j);
    invert_recorded_stone_key(i, j, p[i][j]);
    p[i][j] = EMPTY;
    int ni = next_stonei[i][j];
    j = next_stonej[i][j];
    i = ni;
  } while (i != str.origini || j != str.originj);

  for (int k = 0; k < str.neighbors; k++) {
    int n = str.neighborlist[k];
    remove_neighbor(n, s);
    update_liberties(n);
  }

  // The counter is recorded here, only by moves that capture.
  int &captured = str.color == WHITE ? white_captured : black_captured;
  push_change(captured);
  captured += str.size;
  return str.size;
}

// Opens a string for the lone stone at (i, j).
int open_string(int i, int j, int color)
{
  push_change(next_string);
  int s = next_string++;
  string_data &str = string[s];
  str.color = color;
  str.size = 1;
  str.origini = i;
  str.originj = j;
  str.liberties = 0;
  str.neighbors = 0;
  str.mark = 0;
  string_number[i][j] = s;
  next_stonei[i][j] = i;
  next_stonej[i][j] = j;
  return s;
}

// Links the new or grown string s and the opponent string n both ways.
void link_neighbors(int s, int n)
{
  append_neighbor(s, n);
  append_neighbor(n, s);
  string[n].mark = string_mark;
}


// Strings next to a point, each once, in the order up, down, left, right.
struct stone_strings {
  int strings[4];
  int count = 0;

  void add_distinct(int s)
  {
    for (int k = 0; k < count; k++)
      if (strings[k] == s)
        return;
    strings[count++] = s;
  }
};

// What the neighbours of a move of color at the empty point (i, j) hold
// for it, seen before anything is captured: the opponent strings with one
// liberty, which the move captures; the other opponent strings, which
// lose (i, j) as a liberty; the own strings, which the stone joins; and
// whether a neighbour is empty or an own string with another liberty (a
// move with neither is a suicide).  Capturing changes only the liberties
// and neighbour lists of the mover's strings, so the lists still describe
// the neighbours of the stone once it is played: the move takes its
// allies and opponents from them instead of walking the neighbours again.
struct move_scan {
  stone_strings captures;
  stone_strings allies;
  stone_strings opponents;
  int empties = 0;              // empty neighbours
  bool has_liberty = false;

  bool is_suicide() const { return !has_liberty && captures.count == 0; }

  // What is_ko tells of the move: every neighbour an opponent stone and
  // exactly one stone captured; (*ko_i, *ko_j) is that stone.
  bool is_ko_capture(int *ko_i, int *ko_j) const
  {
    if (has_liberty || allies.count > 0 || captures.count != 1)
      return false;
    const string_data &captured = string[captures.strings[0]];
    if (captured.size != 1)
      return false;
    *ko_i = captured.origini;
    *ko_j = captured.originj;
    return true;
  }
};

// A lone stone: its liberties are its empty neighbours, its neighbours the
// opponent strings the scan listed, each new to the string.
void create_new_string(int i, int j, const stone_strings &opponents)
{
  int s = open_string(i, j, p[i][j]);
  visit_indexed_neighbors(i, j, [&](int ai, int aj, int at) {
    if (point_at(at) == EMPTY)
      append_liberty(s, ai, aj);
  });
  for (int k = 0; k < opponents.count; k++)
    link_neighbors(s, opponents.strings[k]);
}

void extend_neighbor_string(int i, int j, int s, const stone_strings &opponents)
{
  string_data &str = string[s];
  int oi = str.origini;
  int oj = str.originj;

  push_change(next_stonei[oi][oj]);
  push_change(next_stonej[oi][oj]);
  next_stonei[i][j] = next_stonei[oi][oj];
  next_stonej[i][j] = next_stonej[oi][oj];
  next_stonei[oi][oj] = i;
  next_stonej[oi][oj] = j;

  if (on_top_left_of(i, j, oi, oj)) {
    push_change(str.origini);
    push_change(str.originj);
    str.origini = i;
    str.originj = j;
  }

  string_number[i][j] = s;
  push_change(str.size);
  str.size++;

  if (str.liberties <= MAX_LIBERTIES) {
    // s is older than this move: its count is recorded once, for the
    // removal of (i, j) and the appends, and each slot filled is recorded.
    push_change(str.liberties);
    int k = find_liberty(str, i, j);
    if (k >= 0)
      drop_liberty(str, k);
    // The list holds all the other liberties s had before the stone, in
    // its first `listed` slots: an empty neighbour is new exactly when it
    // is not among them (those appended here are other points).
    const int listed = str.liberties;
    visit_indexed_neighbors(i, j, [&](int ai, int aj, int at) {
      if (point_at(at) == EMPTY && find_liberty_among(str, listed, ai, aj) < 0)
        store_liberty(str, ai, aj, true);
    });
  }
  else
    update_liberties(s);
  // Without an opponent stone next to (i, j) no neighbour string can be
  // new, and the marking pass is skipped.
  if (opponents.count == 0)
    return;
  string_mark++;
  for (int k = 0; k < str.neighbors; k++)
    string[str.neighborlist[k]].mark = string_mark;
  for (int k = 0; k < opponents.count; k++) {
    int n = opponents.strings[k];
    if (string[n].mark != string_mark)
      link_neighbors(s, n);
  }
}

// Absorbs the string at (ai, aj) into the new string s.
void assimilate_string(int s, int ai, int aj)
{
  string_data &str = string[s];
  int t = string_number[ai][aj];
  string_data &old = string[t];

  str.size += old.size;
  int i = old.origini;
  int j = old.originj;
  int lasti = i;
  int lastj = j;
  do {
    push_change(string_number[i][j]);
    string_number[i][j] = s;
    lasti = i;
    lastj = j;
    int ni = next_stonei[i][j];
    j = next_stonej[i][j];
    i = ni;
  } while (i != old.origini || j != old.originj);

  int oi = str.origini;
  int oj = str.originj;
  push_change(next_stonei[lasti][lastj]);
  push_change(next_stonej[lasti][lastj]);
  push_change(next_stonei[oi][oj]);
  push_change(next_stonej[oi][oj]);
  next_stonei[lasti][lastj] = next_stonei[oi][oj];
  next_stonej[lasti][lastj] = next_stonej[oi][oj];
  next_stonei[oi][oj] = old.origini;
  next_stonej[oi][oj] = old.originj;
  if (on_top_left_of(old.origini, old.originj, oi, oj)) {
    str.origini = old.origini;
    str.originj = old.originj;
  }

  if (old.liberties <= MAX_LIBERTIES) {
    // The mark and the count are held in locals: the stores into the marks
    // and the list could otherwise alias them and force reloads.
    const int mark = liberty_mark;
    const int count = old.liberties;
    for (int k = 0; k < count; k++) {
      int li = old.libi[k];
      int lj = old.libj[k];
      if (p[li][lj] == EMPTY && ml[li][lj] != mark) {
        append_liberty(s, li, lj);
        ml[li][lj] = mark;
      }
    }
  }
  else {
    liberty_mark++;
    str.liberties = 0;
    update_liberties(s);
  }

  // Each opponent string n loses t; one not yet marked gains s in the
  // same step, as if s were appended after t's removal, and s gains n.
  for (int k = 0; k < old.neighbors; k++) {
    int n = old.neighborlist[k];
    if (string[n].mark == string_mark) {
      remove_neighbor(n, t);
      continue;
    }
    replace_neighbor(n, t, s);
    append_neighbor(s, n);
    string[n].mark = string_mark;
  }
}

void assimilate_neighbor_strings(int i, int j)
{
  int color = p[i][j];
  int s = open_string(i, j, color);
  string[s].mark = ++string_mark;
  liberty_mark++;

  visit_board_neighbors(i, j, [&](int ai, int aj) {
    if (p[ai][aj] == EMPTY) {
      if (ml[ai][aj] != liberty_mark) {
        append_liberty(s, ai, aj);
        ml[ai][aj] = liberty_mark;
      }
    }
    else if (p[ai][aj] == OTHER_COLOR(color)) {
      int n = string_number[ai][aj];
      if (string[n].mark != string_mark)
        link_neighbors(s, n);
    }
    else if (string_number[ai][aj] != s)
      assimilate_string(s, ai, aj);
  });
}

// A move of color at (i, j) with no liberty that captures nothing.
void do_commit_suicide(int i, int j, int color)
{
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    if (p[ai][aj] == color)
      do_remove_string(string_number[ai][aj]);
  }
}

// The scan of a move on current strings.  The trial-move push scans once
// for both its suicide test and the captures of the move.  Capturing an
// opponent string changes only the liberties of the mover's strings, so
// the strings the scan lists are exactly those that capturing direction by
// direction would remove.  Always inline: a call would leave the scan in
// memory, and both forms of the ko-master trial move scan every move.
[[gnu::always_inline]] inline move_scan scan_move(int i, int j, int color)
{
  move_scan scan;
  visit_indexed_neighbors(i, j, [&](int, int, int at) {
    const int c = point_at(at);
    if (c == EMPTY) {
      scan.empties++;
      scan.has_liberty = true;
      return;
    }
    int s = string_number_at(at);
    int libs = string[s].liberties;
    if (c == color) {
      scan.allies.add_distinct(s);
      if (libs > 1)
        scan.has_liberty = true;
    }
    else if (libs == 1)
      scan.captures.add_distinct(s);
    else
      scan.opponents.add_distinct(s);
  });
  return scan;
}

// Plays a stone of color at the empty point (i, j) after its scan:
// captures, string update, hash and the new ko point.  Returns 1, what
// the trial-move push returns for a move it plays: the push then ends in
// a jump here and keeps nothing in registers across the move.
int play_scanned_move(int i, int j, int color, const move_scan &scan)
{
  first_new_string = next_string;

  if (scan.is_suicide()) {
    do_commit_suicide(i, j, color);
    return 1;
  }
  int captured_stones = 0;
  for (int k = 0; k < scan.captures.count; k++)
    captured_stones += do_remove_string(scan.captures.strings[k]);

  p[i][j] = (Intersection)color;
  invert_recorded_stone_key(i, j, color);
  reading_cache_prefetch(hashdata.hashval);

  const stone_strings &opponents = scan.opponents;
  for (int k = 0; k < opponents.count; k++)
    remove_liberty(opponents.strings[k], i, j);

  if (scan.allies.count == 0)
    create_new_string(i, j, opponents);
  else if (scan.allies.count == 1) {
    int s = scan.allies.strings[0];
    ASSERT1(s >= 0, i, j);
    extend_neighbor_string(i, j, s, opponents);
  }
  else
    assimilate_neighbor_strings(i, j);

  string_data &str = string_at(i, j);
  if (str.size == 1 && str.liberties == 1 && captured_stones == 1) {
    push_change(board_ko_i);
    push_change(board_ko_j);
    board_ko_i = str.libi[0];
    board_ko_j = str.libj[0];
    push_change(hashdata.hashpos.ko_i);
    push_change(hashdata.hashpos.ko_j);
    set_ko_key(&hashdata, board_ko_i, board_ko_j);
  }
  return 1;
}

// Plays a stone of color at the empty point (i, j).  Callers check
// legality and clear the old ko point.
void do_play_move(int i, int j, int color)
{
  if (!strings_initialized)
    init_board();
  play_scanned_move(i, j, color, scan_move(i, j, color));
}

// The stone next to the ko point that tells which colour made the ko: the
// one above, or on the top row the one below.
bool ko_rule_refuses(int i, int j, int color)
{
  if (i != board_ko_i || j != board_ko_j)
    return false;
  int ni = (i > 0) ? i - 1 : i + 1;
  return p[ni][j] != color;
}

// The ko and suicide tests of a move, traced at verbose 3 when they refuse
// ("%m would <why>").
bool traced_refusal(bool refuses, int i, int j, const char *why)
{
  if (refuses && verbose >= 3)
    gprintf("%m would %s\n", i, j, why);
  return refuses;
}

bool refused_by_ko(int i, int j, int color)
{
  return traced_refusal(ko_rule_refuses(i, j, color), i, j, "violate the ko rule");
}

// Whether the move the scan describes is refused as a suicide, traced.
bool refused_as_suicide(int i, int j, const move_scan &scan)
{
  return traced_refusal(scan.is_suicide(), i, j, "be suicide");
}

void report_truncation()
{
  std::fprintf(stderr, "quorvin: Truncating search. This is beyond my reading ability!\n");
}

// Clears the ko point before a trial move.  Only a ko point that is set
// needs a record; a ko point the move makes is recorded where it is set,
// and the capture counts where a capture changes them.
void clear_ko_point()
{
  if (board_ko_i == -1 && board_ko_j == -1)
    return;
  push_change(board_ko_i);
  push_change(board_ko_j);
  board_ko_i = -1;
  board_ko_j = -1;
}

// remove_ko_key on the position's key, the ko point of its image recorded
// when there is one.
void remove_recorded_ko_key()
{
  if (hashdata.hashpos.ko_i < 0)
    return;
  push_change(hashdata.hashpos.ko_i);
  push_change(hashdata.hashpos.ko_j);
  remove_ko_key(&hashdata);
}

// A ceiling the reading unit lowered refuses trial moves silently.
inline bool lowered_ceiling_refuses()
{
  return stackp >= silent_ceiling;
}

// At the bottom of the move stack a trial move is refused and reported,
// with the board and the stack at a positive verbosity.
inline bool stack_bottom_refuses()
{
  if (stackp < MAX_TRYMOVE_STACKP)
    return false;
  report_truncation();
  if (verbose > 0) {
    showboard(0);
    dump_stack();
  }
  return true;
}

// trial_move_admitted for a point already checked to be on the board.
inline bool trial_move_admitted_on_board(int i, int j, int color, bool ignore_ko)
{
  ASSERT1(color == 2 || color == 1, i, j);

  shadow[i][j] = 1;
  if (p[i][j] != EMPTY)
    return false;
  // The bottom of the stack itself is reported after the suicide test.
  if (lowered_ceiling_refuses())
    return false;

  if (!ignore_ko && refused_by_ko(i, j, color))
    return false;
  return true;
}

// The tests of trymove and tryko before the move is scanned: false when
// the move is refused.
inline bool trial_move_admitted(int i, int j, int color, bool ignore_ko)
{
  ASSERT_ON_BOARD(i, j);
  return trial_move_admitted_on_board(i, j, color, ignore_ko);
}

// What the push records of the move at the current level before it is
// played: the move, the bases of its undo records, the value of the key
// and the ko point it clears.
inline void enter_trial_move(int i, int j, int color)
{
  count_up(trymove_counter);
  stacki[stackp] = i;
  stackj[stackp] = j;
  move_color[stackp] = color;
  mark_stack_bases();
  hashval_stack[stackp] = hashdata.hashval;
  clear_ko_point();
  remove_recorded_ko_key();
}

// The push of push_scanned_trial_move with every refusal, trace and the
// growth of the undo stacks.
[[gnu::noinline]] int push_scanned_trial_move_in_full(int i, int j, int color,
                                                      const move_scan &scan)
{
  if (refused_as_suicide(i, j, scan) || stack_bottom_refuses())
    return 0;

  make_room_for_move();
  enter_trial_move(i, j, color);
  if (showstack)
    gprintf("        *** STACK before push: %d\n", stackp);
  stackp++;
  if (verbose == 4)
    dump_stack();

  return play_scanned_move(i, j, color, scan);
}

// The rest of the push, given the scan of the admitted move on current
// strings: 1 when the move is on the stack.  A move that is no suicide,
// far from the bottom of the stack, with room for its records and no
// traces asked for is pushed on a path without calls but the move
// itself, so that it saves no registers; the others take the full path.
int push_scanned_trial_move(int i, int j, int color, const move_scan &scan)
{
  if (scan.is_suicide() || stackp >= MAX_TRYMOVE_STACKP || showstack || verbose >= 3
      || change_stack_top >= change_stack_room || vertex_stack_top >= vertex_stack_room)
    return push_scanned_trial_move_in_full(i, j, color, scan);

  enter_trial_move(i, j, color);
  stackp++;
  return play_scanned_move(i, j, color, scan);
}

// The common core of trymove and tryko: 1 when the move is on the stack.
int push_trial_move(int i, int j, int color, bool ignore_ko)
{
  if (!trial_move_admitted(i, j, color, ignore_ko))
    return 0;
  if (!strings_initialized)
    init_board();
  return push_scanned_trial_move(i, j, color, scan_move(i, j, color));
}

// Replays the records of one undo stack from the top down to the height
// base, storing each saved value back, and drops them.  The walk keeps its
// position in a register instead of popping record by record.  The
// uppermost records beyond a multiple of four are replayed first, by a
// switch on their number that falls through its cases (one jump instead
// of a loop over at most three), then the rest four a round, the
// uppermost first as single steps would, so that the loop test is paid
// once a group: a trial move leaves dozens of records.
template <typename Entry, typename Value>
void undo_records(Entry *&top, Entry *bottom)
{
  ASSERT1(bottom <= top, -1, -1);
  Entry *e = top;
  switch ((std::size_t)(e - bottom) % 4) {
  case 3:
    --e;
    *e->address = (Value)e->value;
    [[fallthrough]];
  case 2:
    --e;
    *e->address = (Value)e->value;
    [[fallthrough]];
  case 1:
    --e;
    *e->address = (Value)e->value;
    break;
  default:
    break;
  }
  while (e != bottom) {
    e -= 4;
    *e[3].address = (Value)e[3].value;
    *e[2].address = (Value)e[2].value;
    *e[1].address = (Value)e[1].value;
    *e[0].address = (Value)e[0].value;
  }
  top = bottom;
}

void undo_trial_move()
{
  ASSERT1(strings_initialized, -1, -1);
  // The level and the point of the move are read before the records are
  // replayed: the stores through the records could otherwise alias them
  // and force reloads.
  const int level = stackp;
  const int i = stacki[level];
  const int j = stackj[level];
  undo_records<change_stack_entry, int>(change_stack_top, change_stack_base[level]);
  // Only a move that captures leaves vertex records.
  if (vertex_stack_top != vertex_stack_base[level])
    undo_records<vertex_stack_entry, Intersection>(vertex_stack_top, vertex_stack_base[level]);
  // The point of the move was empty before it; the stones it captured
  // are back from their records.
  p[i][j] = EMPTY;
  hashdata.hashval = hashval_stack[level];
}

}  // namespace

// ---------------------------------------------------------------------------
// Rebuild
// ---------------------------------------------------------------------------

void init_board()
{
  next_string = 0;
  liberty_mark = 0;
  string_mark = 0;
  change_stack_top = change_stack.data();
  vertex_stack_top = vertex_stack.data();
  // The string records are not cleared as a whole: the rebuild fills in
  // every record it opens below, and the lists of a record are read only
  // up to their counts.  Records past the strings found are filled in by
  // the move that opens them.
  std::memset(ml, 0, sizeof ml);
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      string_number[i][j] = -1;

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY || string_number[i][j] != -1)
        continue;
      int s = next_string;
      string_data &str = string[s];
      string_number[i][j] = s;
      next_stonei[i][j] = i;
      next_stonej[i][j] = j;
      str.size = 1;
      propagate_string(i, j, s, i, j);
      str.color = p[i][j];
      str.origini = i;
      str.originj = j;
      str.liberties = 0;
      str.neighbors = 0;
      str.mark = 0;
      next_string++;
    }

  for (int s = 0; s < next_string; s++)
    find_liberties_and_neighbors(s);
  strings_initialized = 1;
}

void new_position()
{
  position_number++;
  strings_initialized = 0;
}

// ---------------------------------------------------------------------------
// Game-position changes (stack level 0)
// ---------------------------------------------------------------------------

void setup_board(const Intersection new_p[MAX_BOARD][MAX_BOARD], int koi, int koj,
                 const int *last_i, const int *last_j, int w_captured, int b_captured)
{
  std::memcpy(p, new_p, sizeof p);
  board_ko_i = koi;
  board_ko_j = koj;
  for (int k = 0; k < 2; k++) {
    last_moves_i[k] = last_i[k];
    last_moves_j[k] = last_j[k];
  }
  white_captured = w_captured;
  black_captured = b_captured;
  hashdata_recalc(&hashdata, p, board_ko_i, board_ko_j);
  new_position();
  game_history_setup();
}

void clear_board()
{
  ASSERT1(board_size > 0 && board_size <= 21, -1, -1);
  std::memset(p, EMPTY, sizeof p);
  board_ko_i = -1;
  board_ko_j = -1;
  for (int k = 0; k < 2; k++) {
    last_moves_i[k] = -1;
    last_moves_j[k] = -1;
  }
  white_captured = 0;
  black_captured = 0;
  hashdata_recalc(&hashdata, p, -1, -1);
  new_position();
  game_history_setup();
  movenum = 0;
}

void add_stone(int i, int j, int color)
{
  ASSERT1(stackp == 0, i, j);
  ASSERT_ON_BOARD(i, j);
  ASSERT1(p[i][j] == EMPTY, i, j);
  p[i][j] = (Intersection)color;
  invert_stone_key(&hashdata, i, j, color);
  new_position();
  game_history_setup();
}

void remove_stone(int i, int j)
{
  ASSERT1(stackp == 0, i, j);
  ASSERT_ON_BOARD(i, j);
  ASSERT1(p[i][j] != EMPTY, i, j);
  invert_stone_key(&hashdata, i, j, p[i][j]);
  p[i][j] = EMPTY;
  new_position();
  game_history_setup();
}

void play_move(int i, int j, int color)
{
  ASSERT1(stackp == 0, i, j);
  last_moves_i[1] = last_moves_i[0];
  last_moves_j[1] = last_moves_j[0];
  last_moves_i[0] = i;
  last_moves_j[0] = j;
  board_ko_i = -1;
  board_ko_j = -1;
  remove_ko_key(&hashdata);
  if (!is_pass(i, j)) {
    ASSERT_ON_BOARD(i, j);
    ASSERT1(p[i][j] == EMPTY, i, j);
    make_room_for_move();
    do_play_move(i, j, color);
  }
  movenum++;
  new_position();
  game_history_record();
}

// ---------------------------------------------------------------------------
// Trial moves
// ---------------------------------------------------------------------------

namespace {

// The reading-trace comment of a trial move: `head`, then the variation
// number, the hash (after `hash_label`) and the ko master when there is
// one; cut to 99 characters.
void trace_trial_move(int color, int i, int j, const std::string &head, const char *hash_label,
                      int komaster, int kom_i, int kom_j)
{
  char komaster_text[48] = "";
  if (komaster != EMPTY)
    std::snprintf(komaster_text, sizeof komaster_text, ", komaster %s:%c%d",
                  color_to_string(komaster), column_letter(kom_j), board_size - kom_i);
  char buf[100];
  std::snprintf(buf, sizeof buf, "%s (variation %d, %s%lx%s)", head.c_str(), count_variations,
                hash_label, (unsigned long)hashdata.hashval, komaster_text);
  sgf_trace_trial_move(color, i, j, buf);
}

// What every pushed trial move counts.
int count_trial_move()
{
  if (count_variations)
    count_variations++;
  count_up(stats.nodes);
  return 1;
}

}  // namespace

namespace {

// The reading-trace comment of a move pushed by trymove.
void trace_trymove(int i, int j, int color, const char *message, int k, int l,
                   int komaster, int kom_i, int kom_j)
{
  std::string head = message;
  if (k != -1)
    head += std::string(" at ") + column_letter(l) + std::to_string(board_size - k);
  trace_trial_move(color, i, j, head, "hash ", komaster, kom_i, kom_j);
}

// The body of trymove.  komaster_trymove, through which the readers push
// most of their moves, has it inlined to save a call with nine arguments.
inline int push_counted_trial_move(int i, int j, int color, const char *message, int k, int l,
                                   int komaster, int kom_i, int kom_j)
{
  if (!push_trial_move(i, j, color, false))
    return 0;
  if (sgf_dumptree)
    trace_trymove(i, j, color, message, k, l, komaster, kom_i, kom_j);
  return count_trial_move();
}

// push_counted_trial_move for a move already scanned on current strings,
// at a point the scan's caller checked to be on the board.
inline int push_counted_scanned_move(int i, int j, int color, const move_scan &scan,
                                     const char *message, int k, int l, int komaster,
                                     int kom_i, int kom_j)
{
  if (!trial_move_admitted_on_board(i, j, color, false)
      || !push_scanned_trial_move(i, j, color, scan))
    return 0;
  if (sgf_dumptree)
    trace_trymove(i, j, color, message, k, l, komaster, kom_i, kom_j);
  return count_trial_move();
}

}  // namespace

int trymove(int i, int j, int color, const char *message, int k, int l,
            int komaster, int kom_i, int kom_j)
{
  return push_counted_trial_move(i, j, color, message, k, l, komaster, kom_i, kom_j);
}

int tryko(int i, int j, int color, const char *message, int komaster, int kom_i, int kom_j)
{
  if (!push_trial_move(i, j, color, true))
    return 0;

  if (sgf_dumptree) {
    sgf_trace_trial_move(color, -1, -1, "tenuki (ko threat)");
    sgf_trace_trial_move(OTHER_COLOR(color), -1, -1, "tenuki (answers ko threat)");
    trace_trial_move(color, i, j, std::string("tryko: ") + (message ? message : "???"), "",
                     komaster, kom_i, kom_j);
  }
  return count_trial_move();
}

void popgo()
{
  stackp--;
  if (showstack)
    gprintf("<=    *** STACK  after pop: %d\n", stackp);
  undo_trial_move();
  if (sgf_dumptree)
    sgf_trace_pop();
}

void silent_popgo()
{
  stackp--;
  undo_trial_move();
}

void set_trial_move_ceiling(int ceiling)
{
  silent_ceiling = ceiling < MAX_TRYMOVE_STACKP ? ceiling : INT_MAX;
}

// Pushes a move without counting a reading node and without tracing it;
// the self-atari test uses it.
int trymove_untraced(int i, int j, int color)
{
  return push_trial_move(i, j, color, true);
}

// What trymove_untraced(i, j, color) does with a move it would not refuse
// as a suicide, short of playing it: marks the point in the shadow,
// refuses at a lowered ceiling or at the bottom of the stack (the latter
// reported), and counts the trial move.  For the questions that read the
// answer of such a trial off the strings.
bool count_untraced_trial(int i, int j)
{
  shadow[i][j] = 1;
  if (lowered_ceiling_refuses() || stack_bottom_refuses())
    return false;
  count_up(trymove_counter);
  return true;
}

void dump_stack()
{
  for (int n = 0; n < stackp; n++)
    gprintf("%o%s:%m ", move_color[n] == BLACK ? "B" : "W", stacki[n], stackj[n]);
  if (count_variations)
    gprintf("%o (variation %d)", count_variations - 1);
  gprintf("%o\n");
}

// ---------------------------------------------------------------------------
// Ko master scheme
// ---------------------------------------------------------------------------

namespace {

bool is_ko_capture_for(int i, int j, int color)
{
  return is_ko(i, j, color, nullptr, nullptr);
}

// Whether the ko master state survives: dropped when its ko point is filled
// or, failing a ko capture there, when a move there would be suicide.
bool keep_komaster(int komaster, int kom_i, int kom_j)
{
  if (!ON_BOARD(kom_i, kom_j) || p[kom_i][kom_j] != EMPTY)
    return false;
  if (komaster == GRAY) {
    if (is_ko_capture_for(kom_i, kom_j, BLACK) || is_ko_capture_for(kom_i, kom_j, WHITE))
      return true;
    return !is_suicide(kom_i, kom_j, BLACK) && !is_suicide(kom_i, kom_j, WHITE);
  }
  int opponent = OTHER_COLOR(komaster);
  if (is_ko_capture_for(kom_i, kom_j, opponent))
    return true;
  return !is_suicide(kom_i, kom_j, opponent);
}

// The ko master state a trial move starts from: dropped (EMPTY, no ko
// point) when it does not survive.
inline void release_komaster(int &komaster, int &kom_i, int &kom_j)
{
  if (komaster != EMPTY && !keep_komaster(komaster, kom_i, kom_j)) {
    komaster = EMPTY;
    kom_i = -1;
    kom_j = -1;
  }
}

// Whether the ko master state forbids color's ko capture at (i, j), which
// takes the stone at (ko_i, ko_j): the opponent master's own ko point, any
// ko capture under GRAY, and for the master itself a ko away from its
// ko point.
inline bool komaster_forbids_ko_capture(int i, int j, int color, int komaster, int kom_i,
                                        int kom_j, int ko_i, int ko_j)
{
  if (komaster == OTHER_COLOR(color) && i == kom_i && j == kom_j)
    return true;
  if (komaster == GRAY)
    return true;
  return komaster == color && (std::abs(ko_i - kom_i) != 1 || std::abs(ko_j - kom_j) != 1);
}

// Whether nothing traces the trial moves: neither the reading-trace tree
// nor the stack traces (showstack, verbose 4).
inline bool trial_moves_untraced()
{
  return !sgf_dumptree && !showstack && verbose != 4;
}

// Whether the move of color at (i, j) that `scan` describes joins the
// string at (si, sj), a stone of color, and leaves it at least `enough`
// liberties.
// A bound from the scan comes first: the empty neighbours, the other
// liberties of the strings joined and the stones captured.
bool scanned_extension_reaches(int i, int j, int color, const move_scan &scan, int si, int sj,
                               int enough)
{
  const int target = string_number[si][sj];
  bool joins = false;
  int bound = scan.empties;
  for (int k = 0; k < scan.allies.count; k++) {
    int s = scan.allies.strings[k];
    joins |= s == target;
    bound += string[s].liberties - 1;
  }
  if (!joins)
    return false;
  for (int k = 0; k < scan.captures.count; k++)
    bound += string[scan.captures.strings[k]].size;
  if (bound < enough)
    return false;
  const string_data &str = string[target];
  if (scan.allies.count > 1 || scan.captures.count > 0 || str.liberties > MAX_LIBERTIES)
    return liberties_after_move(i, j, color, enough) >= enough;
  // The string alone: its liberties but (i, j), and the empty neighbours
  // that are none of them.
  int count = str.liberties - 1;
  visit_indexed_neighbors(i, j, [&](int ai, int aj, int at) {
    if (point_at(at) == EMPTY && find_liberty(str, ai, aj) < 0)
      count++;
  });
  return count >= enough;
}

// What the push of the scanned move (trymove's, or tryko's with the ko
// rule waived) does short of playing it: the same refusals and their
// reports (false), or the counts of the trial move pushed (true).
bool count_unplayed_trial(int i, int j, int color, const move_scan &scan, bool ignore_ko)
{
  if (!trial_move_admitted_on_board(i, j, color, ignore_ko) || refused_as_suicide(i, j, scan)
      || stack_bottom_refuses())
    return false;
  count_up(trymove_counter);
  return count_trial_move();
}

// komaster_trymove; with `enough` above 0, a move that joins the string at
// (si, sj) and leaves it at least `enough` liberties is not played while
// nothing traces the trial moves: it is admitted and counted as the push
// would, and 2 is answered instead of 1, with nothing on the stack.
[[gnu::always_inline]] inline int komaster_trial(int i, int j, int color, const char *message,
                                                 int si, int sj, int komaster, int kom_i,
                                                 int kom_j, int *new_komaster, int *new_kom_i,
                                                 int *new_kom_j, int *is_conditional_ko,
                                                 int consider_conditional_ko, int enough)
{
  int other = OTHER_COLOR(color);

  release_komaster(komaster, kom_i, kom_j);
  *new_komaster = komaster;
  *new_kom_i = kom_i;
  *new_kom_j = kom_j;
  *is_conditional_ko = 0;

  // One scan of the move tells whether it takes a ko and, if pushed, what
  // it captures.
  ASSERT_ON_BOARD(i, j);
  if (!strings_initialized)
    init_board();
  const move_scan scan = scan_move(i, j, color);
  int ko_i = -1;
  int ko_j = -1;
  int ko_move = scan.is_ko_capture(&ko_i, &ko_j);
  if (ko_move && komaster_forbids_ko_capture(i, j, color, komaster, kom_i, kom_j, ko_i, ko_j))
    return 0;

  const bool unplayed = enough > 0 && trial_moves_untraced()
                        && scanned_extension_reaches(i, j, color, scan, si, sj, enough);
  const int pushed = unplayed ? 2 : 1;
  if (unplayed ? !count_unplayed_trial(i, j, color, scan, false)
               : !push_counted_scanned_move(i, j, color, scan, message, si, sj, komaster,
                                            kom_i, kom_j)) {
    if (!consider_conditional_ko)
      return 0;
    if (unplayed ? !count_unplayed_trial(i, j, color, scan, true)
                 : !tryko(i, j, color, message, komaster, kom_i, kom_j))
      return 0;
    *is_conditional_ko = 1;
    if (komaster == EMPTY) {
      *new_komaster = color;
      *new_kom_i = ko_i;
      *new_kom_j = ko_j;
      return pushed;
    }
  }

  if (ko_move) {
    if (komaster == other)
      *new_komaster = GRAY;
    else if (komaster == color) {
      *new_kom_i = ko_i;
      *new_kom_j = ko_j;
    }
  }
  return pushed;
}

}  // namespace

int komaster_trymove(int i, int j, int color, const char *message, int si, int sj,
                     int komaster, int kom_i, int kom_j,
                     int *new_komaster, int *new_kom_i, int *new_kom_j,
                     int *is_conditional_ko, int consider_conditional_ko)
{
  return komaster_trial(i, j, color, message, si, sj, komaster, kom_i, kom_j, new_komaster,
                        new_kom_i, new_kom_j, is_conditional_ko, consider_conditional_ko, 0);
}

int komaster_trymove_or_count_extension(int i, int j, int color, const char *message, int si,
                                        int sj, int komaster, int kom_i, int kom_j,
                                        int *new_komaster, int *new_kom_i, int *new_kom_j,
                                        int *is_conditional_ko, int consider_conditional_ko,
                                        int enough)
{
  return komaster_trial(i, j, color, message, si, sj, komaster, kom_i, kom_j, new_komaster,
                        new_kom_i, new_kom_j, is_conditional_ko, consider_conditional_ko,
                        enough);
}

// ---------------------------------------------------------------------------
// Legality
// ---------------------------------------------------------------------------

int is_pass(int i, int j)
{
  if (i < 0) {
    ASSERT1(j < 0, i, j);
    return 1;
  }
  return 0;
}

int is_legal(int i, int j, int color)
{
  if (i == -1 && j == -1)
    return 1;
  ASSERT_ON_BOARD(i, j);
  if (p[i][j] != EMPTY)
    return 0;
  if (refused_by_ko(i, j, color))
    return 0;
  if (stackp >= MAX_TRYMOVE_STACKP) {
    report_truncation();
    return 0;
  }
  if (allow_suicide)
    return 1;
  if (!strings_initialized)
    init_board();
  return !refused_as_suicide(i, j, scan_move(i, j, color));
}

int is_suicide(int m, int n, int color)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(p[m][n] == 0, m, n);
  if (!strings_initialized)
    init_board();
  return scan_move(m, n, color).is_suicide();
}

int is_illegal_ko_capture(int i, int j, int color)
{
  ASSERT_ON_BOARD(i, j);
  ASSERT1(p[i][j] == EMPTY, i, j);
  return ko_rule_refuses(i, j, color);
}
