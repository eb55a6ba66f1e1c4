// The persistent reading cache: answers of the top-level attack and
// find_defense questions kept across moves, each with an image of the part
// of the board its reading looked at (its active area), reused while that
// area is unchanged.  Entries are scored by the effort they saved; the same
// entries tell where reading was hard (the hotspots).
#include <algorithm>
#include <climits>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "analysis.h"
#include "reading_internal.h"

namespace {

constexpr int MAX_CACHE_SIZE = 100;
constexpr int STORED_STACK = 5;     // stack moves an entry records

struct reading_cache {
  char board[MAX_BOARD][MAX_BOARD]; // area contents, GRAY elsewhere
  int movenum;
  int nodes;                        // reading nodes the question cost
  int score;                        // nodes, raised by nodes at every hit
  int remaining_depth;              // depth - stackp when stored
  int routine;                      // FIND_DEFENSE or ATTACK
  int si, sj;                       // origin of the string asked about
  int result, i, j;                 // answer and move, (-1, -1) when none
  int stacki[STORED_STACK];         // first stack moves; unused -1, -1, 0
  int stackj[STORED_STACK];
  int move_color[STORED_STACK];
  int ko_i, ko_j;                   // the ko point when stored, -1 for none
  // The rows and columns of the image that hold the area: the image is
  // GRAY outside them.
  int first_row, last_row, first_column, last_column;
};

reading_cache persistent_reading_cache[MAX_CACHE_SIZE];
int persistent_reading_cache_size = 0;
// Per entry, its routine and string packed as by question_key: a search
// reads this compact array and an entry only where the question matches.
int entry_question[MAX_CACHE_SIZE];

int question_key(int routine, int si, int sj)
{
  return (routine << 10) | (si << 5) | sj;
}

// The entries are scanned by blocks of this many questions.
constexpr int QUESTION_BLOCK = 8;

// Whether one of the QUESTION_BLOCK questions from `first` on is
// `question`.  Most searches find their question in none or few of the
// entries, and a plain loop pays a compare and a branch for every entry;
// with SSE2 (every x86-64) the block is compared in two vector compares
// and one test.
inline bool block_has_question(int first, int question)
{
#ifdef __SSE2__
  const __m128i wanted = _mm_set1_epi32(question);
  const int *block = entry_question + first;
  __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
  __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 4));
  __m128i equal = _mm_or_si128(_mm_cmpeq_epi32(low, wanted), _mm_cmpeq_epi32(high, wanted));
  return _mm_movemask_epi8(equal) != 0;
#else
  bool found = false;
  for (int l = 0; l < QUESTION_BLOCK; l++)
    found |= entry_question[first + l] == question;
  return found;
#endif
}

// The first entry from `start` on whose question is `question`, or
// persistent_reading_cache_size when there is none.
int next_question_match(int question, int start)
{
  int size = persistent_reading_cache_size;
  int k = start;
  while (k + QUESTION_BLOCK <= size && !block_has_question(k, question))
    k += QUESTION_BLOCK;
  for (; k < size; k++)
    if (entry_question[k] == question)
      return k;
  return size;
}

// Puts the entry `from` into the slot `to`, with its question.
void move_entry(int to, int from)
{
  persistent_reading_cache[to] = persistent_reading_cache[from];
  entry_question[to] = entry_question[from];
}
int last_purge_position_number = -1;
// Board size the entries were stored on; images of another size never
// describe the current board.
int cache_board_size = -1;

void check_board_size()
{
  if (cache_board_size != board_size) {
    persistent_reading_cache_size = 0;
    cache_board_size = board_size;
  }
}

// The stored stack moves stand on the current board as the image holds.
bool stack_points_match(const reading_cache &entry)
{
  for (int k = 0; k < STORED_STACK; k++) {
    int i = entry.stacki[k];
    int j = entry.stackj[k];
    if (i == -1)
      break;
    if (!ON_BOARD(i, j))
      return false;
    char stored = entry.board[i][j];
    if (stored != GRAY && p[i][j] != stored)
      return false;
  }
  return true;
}

// Whether every point of the image within the given rows and columns that
// is not GRAY holds what the board holds there.
bool image_matches(const char board[MAX_BOARD][MAX_BOARD], int first_row, int last_row,
                   int first_column, int last_column)
{
  for (int i = first_row; i <= last_row; i++)
    for (int j = first_column; j <= last_column; j++) {
      char stored = board[i][j];
      if (stored == GRAY)
        continue;
      if (!ON_BOARD(i, j) || stored != (char)p[i][j])
        return false;
    }
  return true;
}

// verify_stored_board(entry.board), walking only the rows and columns that
// hold the area: every lookup whose question matches tests the image, and
// the area is mostly a small part of the board.
bool area_matches(const reading_cache &entry)
{
  return image_matches(entry.board, entry.first_row, entry.last_row, entry.first_column,
                       entry.last_column);
}

void trace_cached(const reading_cache &entry)
{
  if (!(debug & DEBUG_READING_PERFORMANCE) || entry.nodes < 1000)
    return;
  const char *name = entry.routine == ATTACK ? "attack" : "defend";
  if (entry.result)
    gprintf("%o%s %m = %d %m, cached (%d nodes) ", name, entry.si, entry.sj, entry.result,
            entry.i, entry.j, entry.nodes);
  else
    gprintf("%o%s %m = %d, cached (%d nodes) ", name, entry.si, entry.sj, entry.result,
            entry.nodes);
  dump_stack();
}

// The slot a new entry goes into, or -1 when it is not worth storing.
int slot_for_new_entry(int nodes)
{
  if (persistent_reading_cache_size < MAX_CACHE_SIZE)
    return persistent_reading_cache_size++;
  int best = -1;
  for (int k = 1; k < MAX_CACHE_SIZE; k++)
    if (persistent_reading_cache[k].score < nodes
        && (best == -1 || persistent_reading_cache[k].score < persistent_reading_cache[best].score))
      best = k;
  if (best == -1)
    return -1;
  move_entry(best, MAX_CACHE_SIZE - 1);
  return MAX_CACHE_SIZE - 1;
}

// Calls visit(ai, aj) at every neighbour of every point (i, j) for which
// source(i, j, mark) holds.  A pass of the active area gives a point its
// mark when a neighbour has a mark the pass itself never writes, so going
// out from those neighbours marks the same points as asking every point
// about its neighbours, and looks only around the area.
template <typename Source, typename Visit>
void visit_neighbors_of(const signed char mark[MAX_BOARD][MAX_BOARD], Source source, Visit visit)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (source(i, j, mark[i][j])) {
        FOR_EACH_NEIGHBOR(i, j, ai, aj)
          visit(ai, aj);
      }
}

// Marks the stones of the string at (i, j) that are still unmarked (all of
// them when `overwrite` is set).
void mark_whole_string(signed char mark[MAX_BOARD][MAX_BOARD], int i, int j, signed char value,
                       bool overwrite)
{
  int stonei[MAX_BOARD * MAX_BOARD], stonej[MAX_BOARD * MAX_BOARD];
  int size = findstones(i, j, MAX_BOARD * MAX_BOARD, stonei, stonej);
  for (int k = 0; k < size; k++)
    if (overwrite || mark[stonei[k]][stonej[k]] == 0)
      mark[stonei[k]][stonej[k]] = value;
}

// The active area of a stored answer (marks 1 to 4 and -1 for its rim).
void compute_active_area(signed char mark[MAX_BOARD][MAX_BOARD], const reading_cache &entry)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      mark[i][j] = shadow[i][j] ? 1 : 0;
  mark_whole_string(mark, entry.si, entry.sj, 1, true);
  if (entry.result != 0 && ON_BOARD(entry.i, entry.j))
    mark[entry.i][entry.j] = 1;

  visit_neighbors_of(
      mark, [](int, int, signed char m) { return m == 1; },
      [&](int i, int j) {
        if (mark[i][j] != 0)
          return;
        if (p[i][j] == EMPTY)
          mark[i][j] = 2;
        else
          mark_whole_string(mark, i, j, 2, false);
      });

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY && worm_is_invincible(i, j))
        mark[i][j] = 0;

  visit_neighbors_of(
      mark, [](int i, int j, signed char m) { return m == 2 && p[i][j] == EMPTY; },
      [&](int i, int j) {
        if (p[i][j] == EMPTY && mark[i][j] == 0)
          mark[i][j] = 3;
      });

  visit_neighbors_of(
      mark, [](int, int, signed char m) { return m > 0; },
      [&](int i, int j) {
        if (mark[i][j] == 0)
          mark[i][j] = -1;
      });

  for (int k = 0; k < STORED_STACK && entry.stacki[k] != -1; k++)
    mark[entry.stacki[k]][entry.stackj[k]] = 4;
}

bool replay_stored_stack(const reading_cache &entry, int *played)
{
  *played = 0;
  for (int k = 0; k < STORED_STACK; k++) {
    int i = entry.stacki[k];
    int j = entry.stackj[k];
    if (i == -1)
      return true;
    if (!ON_BOARD(i, j) || p[i][j] != EMPTY
        || !trymove(i, j, entry.move_color[k], "purge_persistent_reading_cache", -1, -1,
                    EMPTY, -1, -1))
      return false;
    (*played)++;
  }
  return true;
}

void mark_string_hotspot_values(float values[MAX_BOARD][MAX_BOARD], int m, int n, float share)
{
  if (p[m][n] == EMPTY) {
    for (int i = m - 1; i <= m + 1; i++)
      for (int j = n - 1; j <= n + 1; j++)
        if (ON_BOARD(i, j) && p[i][j] == EMPTY)
          values[i][j] += share;
    return;
  }
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY)
        continue;
      for (int k = 0; k < 8; k++) {
        int ai = i + deltai[k];
        int aj = j + deltaj[k];
        if (!ON_BOARD(ai, aj) || p[ai][aj] == EMPTY || !same_string(ai, aj, m, n))
          continue;
        if (k < 4)
          values[i][j] += share;
        else {
          // The two points between the empty point and the diagonal stone.
          int bi = i, bj = aj;
          int ci = ai, cj = j;
          if (p[bi][bj] == EMPTY || p[ci][cj] == EMPTY || countlib(bi, bj) <= 2
              || countlib(ci, cj) <= 2)
            values[i][j] += share;
        }
        break;
      }
    }
}

}  // namespace

int search_persistent_reading_cache(int routine, int si, int sj, int *result, int *i, int *j)
{
  check_board_size();
  int question = question_key(routine, si, sj);
  for (int k = next_question_match(question, 0); k < persistent_reading_cache_size;
       k = next_question_match(question, k + 1)) {
    reading_cache *entry = &persistent_reading_cache[k];
    if (entry->remaining_depth < depth - stackp || entry->ko_i != board_ko_i
        || entry->ko_j != board_ko_j || !stack_points_match(*entry)
        || !area_matches(*entry))
      continue;
    entry->score = entry->score > INT_MAX - entry->nodes ? INT_MAX : entry->score + entry->nodes;
    *result = entry->result;
    if (i)
      *i = entry->i;
    if (j)
      *j = entry->j;
    ASSERT1(entry->result == 0 || (entry->i == -1 && entry->j == -1) || ON_BOARD(entry->i, entry->j),
            entry->i, entry->j);
    trace_cached(*entry);
    return 1;
  }
  return 0;
}

void store_persistent_reading_cache(int routine, int si, int sj, int result, int i, int j,
                                    int nodes)
{
  if (stackp > 5)
    return;
  ASSERT1(result == 0 || (i == -1 && j == -1) || ON_BOARD(i, j), i, j);
  check_board_size();
  int slot = slot_for_new_entry(nodes);
  if (slot < 0)
    return;

  reading_cache &entry = persistent_reading_cache[slot];
  entry_question[slot] = question_key(routine, si, sj);
  entry.movenum = movenum;
  entry.nodes = nodes;
  entry.score = nodes;
  entry.remaining_depth = depth - stackp;
  entry.routine = routine;
  entry.si = si;
  entry.sj = sj;
  entry.result = result;
  entry.i = i;
  entry.j = j;
  // The image does not show the ko point, which the answer may depend on.
  entry.ko_i = board_ko_i;
  entry.ko_j = board_ko_j;
  for (int k = 0; k < STORED_STACK; k++) {
    entry.stacki[k] = -1;
    entry.stackj[k] = -1;
    entry.move_color[k] = 0;
    if (k < stackp)
      get_move_from_stack(k, &entry.stacki[k], &entry.stackj[k], &entry.move_color[k]);
  }

  signed char mark[MAX_BOARD][MAX_BOARD];
  std::memset(mark, 0, sizeof mark);
  compute_active_area(mark, entry);
  entry.first_row = entry.first_column = MAX_BOARD;
  entry.last_row = entry.last_column = -1;
  for (int m = 0; m < MAX_BOARD; m++)
    for (int n = 0; n < MAX_BOARD; n++) {
      bool in_area = ON_BOARD(m, n) && mark[m][n] != 0;
      entry.board[m][n] = in_area ? (char)p[m][n] : (char)GRAY;
      if (!in_area)
        continue;
      entry.first_row = std::min(entry.first_row, m);
      entry.last_row = m;
      entry.first_column = std::min(entry.first_column, n);
      entry.last_column = std::max(entry.last_column, n);
    }
}

void purge_persistent_reading_cache()
{
  ASSERT1(stackp == 0, -1, -1);
  if (position_number == last_purge_position_number)
    return;
  last_purge_position_number = position_number;
  check_board_size();

  for (int k = 0; k < persistent_reading_cache_size; k++) {
    reading_cache &entry = persistent_reading_cache[k];
    int played;
    bool valid = replay_stored_stack(entry, &played) && area_matches(entry);
    while (played-- > 0)
      popgo();
    if (!valid) {
      move_entry(k, --persistent_reading_cache_size);
      k--;
    }
  }
}

void clear_persistent_reading_cache()
{
  persistent_reading_cache_size = 0;
  last_purge_position_number = -1;
}

void reading_hotspots(float values[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      values[i][j] = 0.0f;
  check_board_size();
  long long sum = 0;
  for (int k = 0; k < persistent_reading_cache_size; k++)
    sum += persistent_reading_cache[k].nodes;
  if (sum <= 100)
    return;
  for (int k = 0; k < persistent_reading_cache_size; k++) {
    const reading_cache &entry = persistent_reading_cache[k];
    ASSERT1(entry.routine == FIND_DEFENSE || entry.routine == ATTACK, entry.si, entry.sj);
    mark_string_hotspot_values(values, entry.si, entry.sj, (float)entry.nodes / (float)sum);
  }
}

int verify_stored_board(const char board[MAX_BOARD][MAX_BOARD])
{
  return image_matches(board, 0, MAX_BOARD - 1, 0, MAX_BOARD - 1);
}

void draw_active_area(const char board[MAX_BOARD][MAX_BOARD])
{
  start_draw_board();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int c = board[i][j] == EMPTY ? '.' : board[i][j] == WHITE ? 'O' : board[i][j] == BLACK ? 'X' : '?';
      draw_char(i, j, c);
    }
  end_draw_board();
}

void print_persistent_reading_cache_entry(int k)
{
  if (k < 0 || k >= persistent_reading_cache_size)
    return;
  const reading_cache &entry = persistent_reading_cache[k];
  gprintf("%omovenum         = %d\n", entry.movenum);
  gprintf("%onodes           = %d\n", entry.nodes);
  gprintf("%oscore           = %d\n", entry.score);
  gprintf("%oremaining_depth = %d\n", entry.remaining_depth);
  gprintf("%oroutine         = %d\n", entry.routine);
  gprintf("%o(si, sj)        = %m\n", entry.si, entry.sj);
  gprintf("%oresult          = %d\n", entry.result);
  gprintf("%o(i, j)          = %m\n", entry.i, entry.j);
  for (int s = 0; s < STORED_STACK && entry.stacki[s] != -1; s++)
    gprintf("%ostack[%d]      = %C %m\n", s, entry.move_color[s], entry.stacki[s],
            entry.stackj[s]);
  draw_active_area(entry.board);
}
