// Move ordering of reading candidates: each candidate's base score gets a
// sum of weighted local features of the move, and the list is sorted best
// first.  The weights can be replaced at run time (tune_move_ordering) and
// put back as the program starts with them (reset_move_ordering_weights).
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>

#include "reading_internal.h"
#include "vertex_text.h"

namespace {

// Weight tables, indexed by a count capped at the last entry.
int defend_lib_score[6] = {-5, -4, 0, 2, 5, 20};
int defend_not_adjacent_lib_score[5] = {0, 0, 2, 4, 6};
int defend_capture_score[6] = {0, 6, 9, 13, 18, 24};
int defend_atari_score[6] = {0, 2, 4, 6, 8, 10};
int defend_save_score[6] = {0, 3, 6, 8, 10, 12};
int defend_open_score[5] = {0, 1, 2, 3, 4};
int attack_own_lib_score[5] = {10, -4, 2, 3, 4};
int attack_string_lib_score[6] = {-5, 1, 3, 7, 12, 20};
int attack_capture_score[6] = {-4, 4, 10, 15, 20, 25};
int attack_save_score[6] = {0, 11, 15, 18, 21, 24};
int attack_open_score[5] = {0, 1, 2, 3, 4};
int defend_not_edge_score = 5;
int attack_not_edge_score = 1;
int attack_ko_score = -15;
int cannot_defend_penalty = -20;
int safe_atari_score = 5;

struct weight_table {
  const char *name;
  int *values;
  int size;                     // 1 for a scalar
};

const weight_table weight_tables[] = {
  {"defend_lib_score", defend_lib_score, 6},
  {"defend_not_adjacent_lib_score", defend_not_adjacent_lib_score, 5},
  {"defend_capture_score", defend_capture_score, 6},
  {"defend_atari_score", defend_atari_score, 6},
  {"defend_save_score", defend_save_score, 6},
  {"defend_open_score", defend_open_score, 5},
  {"attack_own_lib_score", attack_own_lib_score, 5},
  {"attack_string_lib_score", attack_string_lib_score, 6},
  {"attack_capture_score", attack_capture_score, 6},
  {"attack_save_score", attack_save_score, 6},
  {"attack_open_score", attack_open_score, 5},
  {"defend_not_edge_score", &defend_not_edge_score, 1},
  {"attack_not_edge_score", &attack_not_edge_score, 1},
  {"attack_ko_score", &attack_ko_score, 1},
  {"cannot_defend_penalty", &cannot_defend_penalty, 1},
  {"safe_atari_score", &safe_atari_score, 1},
};

// Every weight, in the order tune_move_ordering reads them.
std::array<int, MOVE_ORDERING_PARAMETERS> current_weights()
{
  std::array<int, MOVE_ORDERING_PARAMETERS> params{};
  int k = 0;
  for (const weight_table &t : weight_tables)
    for (int l = 0; l < t.size; l++)
      params[k++] = t.values[l];
  return params;
}

// The weights the program starts with, kept for reset_move_ordering_weights.
const std::array<int, MOVE_ORDERING_PARAMETERS> start_weights = current_weights();

void set_weights(const int params[MOVE_ORDERING_PARAMETERS])
{
  int k = 0;
  for (const weight_table &t : weight_tables)
    for (int l = 0; l < t.size; l++)
      t.values[l] = params[k++];
}

struct move_features {
  int number_edges = 0;
  int number_open = 0;
  int number_own = 0;
  int number_opponent = 0;
  int captured_stones = 0;
  int threatened_stones = 0;
  int saved_stones = 0;
  int number_same_string = 0;
  // The most liberties of a neighbouring string of c and of the other colour.
  int own_most_liberties = 0;
  int opponent_most_liberties = 0;
};

// Stones of the strings of `color` in atari next to the string at (i, j).
int stones_in_atari_around(int i, int j)
{
  return stones_of_chainlinks2(i, j, 1);
}

// The string whose candidates are ordered, looked up once per call, with
// its liberties: the caller's list of them, or else listed when first
// asked for (only of a string of at most five liberties).
struct target_string : neighbor_string {
  int si, sj;                   // a stone of the string
  const int *libi = nullptr;    // its liberties, null before they are listed
  const int *libj = nullptr;
  int listed_i[5], listed_j[5];

  [[gnu::noinline]] void list_liberties()
  {
    ASSERT1(liberties <= 5, si, sj);
    findlib(si, sj, 5, listed_i, listed_j);
    libi = listed_i;
    libj = listed_j;
  }
  // Whether the empty point (i, j) is a liberty of the string.
  bool has_liberty(int i, int j)
  {
    if (!libi)
      list_liberties();
    for (int k = 0; k < liberties; k++)
      if (libi[k] == i && libj[k] == j)
        return true;
    return false;
  }
};

// The features of the move at (mi, mj), whose neighbours are `around`.
move_features incremental_order_moves(int mi, int mj, int color, const target_string &target,
                                      const neighbor_string around[4])
{
  move_features f;
  int threatened_string[4];
  int threatened = 0;
  for (int k = 0; k < 4; k++) {
    const neighbor_string &nb = around[k];
    if (nb.color == GRAY) {
      f.number_edges++;
      continue;
    }
    if (nb.color == EMPTY) {
      f.number_open++;
      continue;
    }
    if (nb.id == target.id)
      f.number_same_string++;
    if (nb.color == color) {
      f.number_own++;
      f.own_most_liberties = std::max(f.own_most_liberties, nb.liberties);
      if (nb.liberties == 1)
        f.saved_stones += nb.stones;
      continue;
    }
    f.number_opponent++;
    f.opponent_most_liberties = std::max(f.opponent_most_liberties, nb.liberties);
    if (nb.liberties == 1) {
      f.captured_stones += nb.stones;
      f.saved_stones += stones_in_atari_around(mi + up_di[k], mj + up_dj[k]);
    }
    else if (nb.liberties == 2) {
      bool seen = false;
      for (int l = 0; l < threatened; l++)
        if (threatened_string[l] == nb.id)
          seen = true;
      if (!seen) {
        threatened_string[threatened++] = nb.id;
        f.threatened_stones += nb.stones;
      }
    }
  }
  ASSERT1(f.number_open <= 4, mi, mj);
  return f;
}

// approxlib(M, color, maxlib) without a list of the liberties, given the
// number of neighbouring strings of `color` (counted once per side) and
// the most liberties among them.  The count approxlib gives is the number
// of distinct points among the empty neighbours of M and the stored
// liberties of those strings, leaving out M itself, capped at maxlib.
// When what the neighbours tell settles the count, no liberty is looked
// at: with no such string, or only strings whose one liberty is M, it is
// the number of empty neighbours; one such string brings all its stored
// liberties but M, which fill the count when there are enough of them,
// and are the whole count when M has no empty neighbour and no other such
// neighbour.  Otherwise the points are counted off the neighbours.
//
// When every such neighbour is a stone of the target string (only_target),
// that string has at most maxlib liberties, M among them, so the count is
// its other liberties and the empty neighbours of M that are none of
// them, which the target's list of liberties tells without the walk.
[[gnu::always_inline]] inline int liberties_at(int mi, int mj, int color, int maxlib,
                                               int strings, int most_liberties,
                                               const move_features &f,
                                               const neighbor_string around[4],
                                               bool only_target, target_string &target)
{
  if (strings == 0 || most_liberties == 1)
    return std::min(f.number_open, maxlib);
  if (std::min(most_liberties, MAX_LIBERTIES) - 1 >= maxlib)
    return maxlib;
  if (strings == 1 && f.number_open == 0)
    return most_liberties - 1;
  if (!only_target)
    return approxlib_of_neighbors(mi, mj, color, maxlib, around);
  int count = most_liberties - 1;
  if (around[0].color == EMPTY && !target.has_liberty(mi - 1, mj))
    count++;
  if (around[1].color == EMPTY && !target.has_liberty(mi + 1, mj))
    count++;
  if (around[2].color == EMPTY && !target.has_liberty(mi, mj - 1))
    count++;
  if (around[3].color == EMPTY && !target.has_liberty(mi, mj + 1))
    count++;
  return std::min(count, maxlib);
}

// Scores are summed in 64 bits: with every weight within
// MOVE_ORDERING_WEIGHT_LIMIT no sum comes near the range of int, and
// order_moves saturates what it stores back into the scores.
using feature_score = long long;

inline feature_score capped(const int *table, int size, int index)
{
  return table[index < size ? index : size - 1];
}

// Above the table, the last entry plus the count.
inline feature_score beyond(const int *table, int size, int index)
{
  return index < size ? table[index] : (feature_score)table[size - 1] + index;
}

inline int saturated(feature_score value)
{
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : (int)value;
}

feature_score defence_score(int mi, int mj, int color, target_string &target,
                            const move_features &f, const neighbor_string around[4])
{
  feature_score score = 0;
  int l = liberties_at(mi, mj, color, 5, f.number_own, f.own_most_liberties, f, around,
                       f.number_own == f.number_same_string, target);
  if (f.number_same_string > 0) {
    if (l == 4 && stackp > fourlib_depth)
      score += defend_lib_score[5];
    else
      score += capped(defend_lib_score, 6, l);
  }
  else
    score += capped(defend_not_adjacent_lib_score, 5, l);
  score += defend_open_score[f.number_open];
  if (f.number_edges == 0 || f.captured_stones > 0)
    score += defend_not_edge_score;
  score += beyond(defend_capture_score, 6, f.captured_stones);
  if (f.captured_stones + l >= 2)
    score += beyond(defend_atari_score, 6, f.threatened_stones);
  score += capped(defend_save_score, 6, f.saved_stones);
  return score;
}

feature_score attack_score(int mi, int mj, int color, target_string &target,
                           const move_features &f, const neighbor_string around[4])
{
  feature_score score = 0;
  int a = liberties_at(mi, mj, color, 4, f.number_own, f.own_most_liberties, f, around, false,
                       target);
  score += capped(attack_own_lib_score, 5, a);
  if (a == 0 && f.captured_stones == 1)
    score += attack_ko_score;

  int string_libs = target.liberties;
  if (f.number_same_string > 0
      && (f.captured_stones + a >= 2 || (string_libs <= 2 && f.number_own == 0))) {
    int d = liberties_at(mi, mj, target.color, 5, f.number_opponent,
                         f.opponent_most_liberties, f, around,
                         f.number_opponent == f.number_same_string, target);
    if (d > 5 || (d == 4 && stackp > fourlib_depth))
      d = 5;
    score += attack_string_lib_score[d];
    if (string_libs <= 2 && a + f.captured_stones >= 2)
      score += safe_atari_score;
    else if (d == 1 && f.saved_stones == 0)
      score += cannot_defend_penalty;
  }
  score += attack_open_score[f.number_open];
  if (f.number_edges == 0)
    score += attack_not_edge_score;
  score += capped(attack_capture_score, 6, f.captured_stones);
  score += capped(attack_save_score, 6, f.saved_stones);
  return score;
}

void trace_move_order(int num_moves, const int *movei, const int *movej, const int *scores,
                      const char *funcname)
{
  std::string comment = "Move order for ";
  comment += funcname;
  comment += ": ";
  char buf[32];
  for (int k = 0; k < num_moves; k++) {
    std::snprintf(buf, sizeof buf, "%c%d (%d) ", column_letter(movej[k]), board_size - movei[k],
                  scores[k]);
    comment += buf;
  }
  sgf_trace_comment(comment.c_str());
}

}  // namespace

void order_moves(int si, int sj, int num_moves, int *movei, int *movej, int *scores,
                 int color, const char *funcname, const int *libi, const int *libj)
{
  if (num_moves < 2)
    return;
  target_string target;
  static_cast<neighbor_string &>(target) = string_summary(si, sj);
  target.si = si;
  target.sj = sj;
  target.libi = libi;
  target.libj = libj;
  bool defending = target.color == color;
  for (int k = 0; k < num_moves; k++) {
    int mi = movei[k];
    int mj = movej[k];
    // Only empty points have features; anything else fails its trial move.
    if (!ON_BOARD(mi, mj) || p[mi][mj] != EMPTY)
      continue;
    neighbor_string around[4];
    neighbor_strings(mi, mj, around);
    move_features f = incremental_order_moves(mi, mj, color, target, around);
    feature_score added = defending ? defence_score(mi, mj, color, target, f, around)
                                    : attack_score(mi, mj, color, target, f, around);
    scores[k] = saturated(scores[k] + added);
  }

  // Selection sort: a later candidate replaces the best so far only with a
  // strictly higher score.
  for (int k = 0; k < num_moves - 1; k++) {
    int best = k;
    for (int l = k + 1; l < num_moves; l++)
      if (scores[l] > scores[best])
        best = l;
    if (best != k) {
      std::swap(movei[k], movei[best]);
      std::swap(movej[k], movej[best]);
      std::swap(scores[k], scores[best]);
    }
  }

  if (sgf_dumptree)
    trace_move_order(num_moves, movei, movej, scores, funcname);
}

void tune_move_ordering(const int params[MOVE_ORDERING_PARAMETERS])
{
  set_weights(params);
  if (!verbose)
    return;
  for (const weight_table &t : weight_tables) {
    std::string head = "static int ";
    head += t.name;
    if (t.size > 1) {
      head += '[';
      head += std::to_string(t.size);
      head += ']';
    }
    std::fprintf(stderr, "%-44s= ", head.c_str());
    if (t.size == 1) {
      std::fprintf(stderr, "%d;\n", t.values[0]);
      continue;
    }
    std::fprintf(stderr, "{");
    for (int l = 0; l < t.size; l++)
      std::fprintf(stderr, l ? ", %d" : "%d", t.values[l]);
    std::fprintf(stderr, "};\n");
  }
}

void reset_move_ordering_weights()
{
  set_weights(start_weights.data());
}
