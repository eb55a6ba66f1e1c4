// The persistent owl cache: answers of the owl entry points kept across
// moves, each with an image of the board around its dragon (its active
// area), reused while the board matches that image.  The tactical nodes
// stored with the answers give the hotspots, where reading effort went.
// Also the node counter of all owl readings.
#define QV_ASSERT_UNIT "owl.c"

#include <cstdio>
#include <cstring>

#include "owl_internal.h"
#include "vertex_text.h"

namespace owl_reader {

int global_owl_node_counter = 0;

}  // namespace owl_reader

namespace {

constexpr int MAX_OWL_CACHE_SIZE = 80;

// Image values beyond the colours: a stone whose string has more than 4
// liberties carries this bit; GRAY (3) is any content.
constexpr char HIGH_LIBERTY_BIT = 4;

struct owl_cache {
  char board[MAX_BOARD][MAX_BOARD]; // the active area: 0 empty, 1 white, 2 black, 3 any,
                                    // 5 and 6 white and black with more than 4 liberties
  int movenum;                      // movenum when stored (traces only)
  int tactical_nodes;               // reading nodes the answer cost
  int routine;                      // the question
  int ai, aj, bi, bj, ci, cj;       // its points, -1 where unused
  int result;
  int result_certain;               // 0 when cut short, or for questions that do not track it
  int ui, uj;                       // first answer move, -1 none
  int vi, vj;                       // second answer move, -1 none
};

owl_cache persistent_owl_cache[MAX_OWL_CACHE_SIZE];
int persistent_owl_cache_size = 0;
int last_purge_position_number = -1;
// The board size the entries were stored on: an image of another size
// never describes the current board.
int cache_board_size = -1;

void check_board_size()
{
  if (cache_board_size != board_size) {
    persistent_owl_cache_size = 0;
    cache_board_size = board_size;
  }
}

template <class Entry>
bool same_question(const Entry &entry, int routine, int ai, int aj, int bi, int bj, int ci,
                   int cj)
{
  return entry.routine == routine && entry.ai == ai && entry.aj == aj && entry.bi == bi
         && entry.bj == bj && entry.ci == ci && entry.cj == cj;
}

// The answers a full cache cannot hold, kept for the game position they
// were read in only, so that a question asked again before the next move
// (the dragon analysis of each generation, the blunder checks of every
// candidate) is not read again.  An entry names the whole board: it
// answers only while the board is the one it was read on, and the table
// empties when the game position changes.
constexpr int MAX_OVERFLOW_ANSWERS = 1024;

struct overflow_answer {
  Hash_data board;                  // the board the answer was read on
  int routine;
  int ai, aj, bi, bj, ci, cj;
  int result;
  int result_certain;
  int ui, uj, vi, vj;
};

overflow_answer overflow_answers[MAX_OVERFLOW_ANSWERS];
int overflow_answer_count = 0;
int overflow_position_number = -1;

void forget_other_positions()
{
  if (overflow_position_number != position_number) {
    overflow_answer_count = 0;
    overflow_position_number = position_number;
  }
}

const overflow_answer *find_overflow_answer(int routine, int ai, int aj, int bi, int bj, int ci,
                                            int cj)
{
  forget_other_positions();
  for (int k = 0; k < overflow_answer_count; k++) {
    const overflow_answer &entry = overflow_answers[k];
    if (same_question(entry, routine, ai, aj, bi, bj, ci, cj)
        && hashdata_compare(&entry.board, &hashdata) == 0)
      return &entry;
  }
  return nullptr;
}

void keep_overflow_answer(int routine, int ai, int aj, int bi, int bj, int ci, int cj,
                          int result, int ui, int uj, int vi, int vj, int certain)
{
  forget_other_positions();
  if (overflow_answer_count == MAX_OVERFLOW_ANSWERS)
    return;
  overflow_answers[overflow_answer_count++] = {hashdata, routine, ai, aj, bi, bj, ci, cj,
                                               result, certain, ui, uj, vi, vj};
}

// The liberties of the string at (i, j), up to max of them, marked 1.
void mark_liberties(char mark[MAX_BOARD][MAX_BOARD], int i, int j, int max)
{
  int libi[4], libj[4];
  int libs = findlib(i, j, max, libi, libj);
  for (int k = 0; k < libs && k < max; k++)
    mark[libi[k]][libj[k]] = 1;
}

bool neighbor_marked_not_opponent(const char mark[MAX_BOARD][MAX_BOARD], int i, int j, int other)
{
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (mark[ai][aj] && p[ai][aj] != other)
      return true;
  return false;
}

// The active area of an answer about a dragon of goal_color: the goal and
// the answer moves, four steps out through everything but the opponent's
// stones, the opponent stones touching it, and the liberties of the weak
// opponent strings in it and of their weak neighbours.
void compute_active_area(char mark[MAX_BOARD][MAX_BOARD], const char goal[MAX_BOARD][MAX_BOARD],
                         int goal_color, int ui, int uj, int vi, int vj)
{
  int other = OTHER_COLOR(goal_color);
  std::memset(mark, 0, MAX_BOARD * MAX_BOARD);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (goal[i][j])
        mark[i][j] = 1;
  if (ON_BOARD(ui, uj))
    mark[ui][uj] = 1;
  if (ON_BOARD(vi, vj))
    mark[vi][vj] = 1;

  for (char k = 1; k <= 4; k++)
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        if (p[i][j] == other || mark[i][j])
          continue;
        bool grows = false;
        FOR_EACH_NEIGHBOR(i, j, ai, aj)
          if (mark[ai][aj] == k)
            grows = true;
        if (!grows)
          continue;
        if (p[i][j] == EMPTY)
          mark[i][j] = k + 1;
        else
          mark_string(i, j, mark, k + 1);
      }

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == other && !mark[i][j] && neighbor_marked_not_opponent(mark, i, j, other))
        mark[i][j] = 1;

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != other || !mark[i][j] || countlib(i, j) >= 5)
        continue;
      mark_liberties(mark, i, j, 4);
      int adji[MAXCHAIN], adjj[MAXCHAIN];
      int adj = chainlinks(i, j, adji, adjj);
      for (int k = 0; k < adj; k++)
        if (countlib(adji[k], adjj[k]) < 4)
          mark_liberties(mark, adji[k], adjj[k], 3);
    }
}

void store_image(owl_cache &entry, const char mark[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++) {
      if (!ON_BOARD(i, j) || !mark[i][j]) {
        entry.board[i][j] = GRAY;
        continue;
      }
      entry.board[i][j] = (char)p[i][j];
      if (p[i][j] != EMPTY && countlib(i, j) > 4)
        entry.board[i][j] |= HIGH_LIBERTY_BIT;
    }
}

bool holds_stone(int i, int j)
{
  return ON_BOARD(i, j) && p[i][j] != EMPTY;
}

}  // namespace

// The cache's own image test and drawing: the persistent reading cache has
// functions of these names for its images, which carry no liberty bits.
namespace owl_reader {
namespace {

int verify_stored_board(const char board[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      char stored = board[i][j];
      if (stored == GRAY)
        continue;
      if (p[i][j] != (stored & ~HIGH_LIBERTY_BIT))
        return 0;
      if ((stored & HIGH_LIBERTY_BIT) && countlib(i, j) <= 4)
        return 0;
    }
  return 1;
}

// The answer's image on the error stream.
void draw_active_area(const char board[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < board_size; i++) {
    int row = board_size - i;
    std::fprintf(stderr, "\n%2d", row);
    for (int j = 0; j < board_size; j++) {
      char c;
      switch (board[i][j]) {
      case EMPTY: c = '.'; break;
      case WHITE: c = 'o'; break;
      case WHITE | HIGH_LIBERTY_BIT: c = 'O'; break;
      case BLACK: c = 'x'; break;
      case BLACK | HIGH_LIBERTY_BIT: c = 'X'; break;
      default: c = '?'; break;
      }
      std::fprintf(stderr, " %c", c);
    }
    std::fprintf(stderr, " %d", row);
  }
  std::fprintf(stderr, "\n  ");
  for (int j = 0; j < board_size; j++)
    std::fprintf(stderr, " %c", column_letter(j));
  std::fprintf(stderr, "\n");
}

}  // namespace
}  // namespace owl_reader

int search_persistent_owl_cache(int routine, int ai, int aj, int bi, int bj, int ci, int cj,
                                int *result, int *ui, int *uj, int *vi, int *vj, int *certain)
{
  ASSERT1(stackp == 0 || stackp == 1, ai, aj);
  check_board_size();
  for (int k = 0; k < persistent_owl_cache_size; k++) {
    const owl_cache &entry = persistent_owl_cache[k];
    if (!same_question(entry, routine, ai, aj, bi, bj, ci, cj)
        || !owl_reader::verify_stored_board(entry.board))
      continue;
    *result = entry.result;
    if (ui)
      *ui = entry.ui;
    if (uj)
      *uj = entry.uj;
    if (vi)
      *vi = entry.vi;
    if (vj)
      *vj = entry.vj;
    if (certain)
      *certain = entry.result_certain;
    return 1;
  }
  const overflow_answer *kept = find_overflow_answer(routine, ai, aj, bi, bj, ci, cj);
  if (!kept)
    return 0;
  *result = kept->result;
  if (ui)
    *ui = kept->ui;
  if (uj)
    *uj = kept->uj;
  if (vi)
    *vi = kept->vi;
  if (vj)
    *vj = kept->vj;
  if (certain)
    *certain = kept->result_certain;
  return 1;
}

void store_persistent_owl_cache(int routine, int ai, int aj, int bi, int bj, int ci, int cj,
                                int result, int ui, int uj, int vi, int vj, int certain,
                                int tactical_nodes, const char goal[MAX_BOARD][MAX_BOARD],
                                int goal_color)
{
  ASSERT1(stackp == 0, ai, aj);
  check_board_size();
  if (persistent_owl_cache_size == MAX_OWL_CACHE_SIZE)
    purge_persistent_owl_cache();
  if (persistent_owl_cache_size == MAX_OWL_CACHE_SIZE) {
    DEBUG(DEBUG_OWL_PERFORMANCE, "Persistent owl cache full.\n");
    keep_overflow_answer(routine, ai, aj, bi, bj, ci, cj, result, ui, uj, vi, vj, certain);
    return;
  }
  owl_cache &entry = persistent_owl_cache[persistent_owl_cache_size];
  entry.movenum = movenum;
  entry.tactical_nodes = tactical_nodes;
  entry.routine = routine;
  entry.ai = ai;
  entry.aj = aj;
  entry.bi = bi;
  entry.bj = bj;
  entry.ci = ci;
  entry.cj = cj;
  entry.result = result;
  entry.result_certain = certain;
  entry.ui = ui;
  entry.uj = uj;
  entry.vi = vi;
  entry.vj = vj;
  static char mark[MAX_BOARD][MAX_BOARD];
  compute_active_area(mark, goal, goal_color, ui, uj, vi, vj);
  store_image(entry, mark);
  persistent_owl_cache_size++;
}

void purge_persistent_owl_cache()
{
  ASSERT1(stackp == 0, -1, -1);
  check_board_size();
  if (position_number == last_purge_position_number)
    return;
  last_purge_position_number = position_number;
  for (int k = 0; k < persistent_owl_cache_size; k++)
    if (!owl_reader::verify_stored_board(persistent_owl_cache[k].board)) {
      persistent_owl_cache[k] = persistent_owl_cache[--persistent_owl_cache_size];
      k--;
    }
}

void clear_persistent_owl_cache()
{
  persistent_owl_cache_size = 0;
  overflow_answer_count = 0;
  last_purge_position_number = -1;
  cache_board_size = -1;
}

void owl_hotspots(float values[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      values[i][j] = 0.0f;
  check_board_size();
  long long sum = 0;
  for (int k = 0; k < persistent_owl_cache_size; k++)
    sum += persistent_owl_cache[k].tactical_nodes;
  if (sum <= 100)
    return;
  for (int k = 0; k < persistent_owl_cache_size; k++) {
    const owl_cache &e = persistent_owl_cache[k];
    float contribution = (float)e.tactical_nodes / (float)sum;
    // An answer about a point that no longer holds a stone has nothing to
    // mark: the dragon it was about is gone.
    switch (e.routine) {
    case OWL_THREATEN_ATTACK:
    case OWL_THREATEN_DEFENSE:
    case OWL_ATTACK:
    case OWL_DEFEND:
      if (holds_stone(e.ai, e.aj))
        mark_dragon_hotspot_values(values, e.ai, e.aj, contribution);
      break;
    case OWL_DOES_DEFEND:
      if (holds_stone(e.bi, e.bj))
        mark_dragon_hotspot_values(values, e.bi, e.bj, contribution);
      break;
    case OWL_CONNECTION_DEFENDS:
      if (holds_stone(e.bi, e.bj))
        mark_dragon_hotspot_values(values, e.bi, e.bj, contribution);
      if (holds_stone(e.ci, e.cj))
        mark_dragon_hotspot_values(values, e.ci, e.cj, contribution);
      break;
    case OWL_SUBSTANTIAL:
      if (holds_stone(e.ai, e.aj)) {
        int libi[MAXLIBS], libj[MAXLIBS];
        int libs = findlib(e.ai, e.aj, MAXLIBS, libi, libj);
        for (int l = 0; l < libs; l++)
          values[libi[l]][libj[l]] += contribution;
      }
      break;
    default:
      ASSERT1(0, e.ai, e.aj);
    }
  }
}

void mark_dragon_hotspot_values(float values[MAX_BOARD][MAX_BOARD], int m, int n,
                                float contribution)
{
  ASSERT1(p[m][n] != 0, m, n);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY)
        continue;
      bool edge = i == 0 || j == 0 || i == board_size - 1 || j == board_size - 1;
      for (int k = 0; k < 8; k++) {
        int ai = i + deltai[k];
        int aj = j + deltaj[k];
        if (!ON_BOARD(ai, aj) || p[ai][aj] == EMPTY || !same_dragon(ai, aj, m, n)
            || (countlib(ai, aj) > 4 && !edge))
          continue;
        if (k < 4)
          values[i][j] += contribution;
        else {
          // The two points between the empty point and the diagonal stone.
          int bi = i, bj = aj;
          int ci = ai, cj = j;
          bool open = p[bi][bj] == EMPTY || countlib(bi, bj) <= 2 || p[ci][cj] == EMPTY
                      || countlib(ci, cj) <= 2;
          if (open)
            values[i][j] += contribution / 2;
        }
        break;
      }
    }
}

void print_persistent_owl_cache_entry(int k)
{
  if (k < 0 || k >= persistent_owl_cache_size)
    return;
  const owl_cache &e = persistent_owl_cache[k];
  gprintf("%omovenum         = %d\n", e.movenum);
  gprintf("%otactical_nodes  = %d\n", e.tactical_nodes);
  gprintf("%oroutine         = %d\n", e.routine);
  gprintf("%o(ai, aj)        = %m\n", e.ai, e.aj);
  gprintf("%o(bi, bj)        = %m\n", e.bi, e.bj);
  gprintf("%o(ci, cj)        = %m\n", e.ci, e.cj);
  gprintf("%oresult          = %d\n", e.result);
  gprintf("%o(ui, uj)        = %m\n", e.ui, e.uj);
  gprintf("%o(vi, vj)        = %m\n", e.vi, e.vj);
  owl_reader::draw_active_area(e.board);
}

void reset_owl_node_counter()
{
  owl_reader::global_owl_node_counter = 0;
}

int get_owl_node_counter()
{
  return owl_reader::global_owl_node_counter;
}
