// Eye spaces: the division of the board into each colour's eye spaces with
// their margins (eye_domains.cpp), the half eyes and false eyes found from
// the diagonals (topological_eyes.cpp), the small predicates the pattern
// constraints ask (eye_predicates.cpp), the changes of an eye space's
// margins (eye_margins.cpp), the number of eyes a space gives
// (eye_evaluation.cpp, with the eye-shape graphs in eye_graphs.cpp) and
// the eye-space reader that answers the same question by reading
// (eye_reader*.cpp).
#pragma once

#include "board.h"

// ---------------------------------------------------------------------------
// Eye data: one record per point and colour.  The global arrays are
// rebuilt by make_domains for the game position at stack level 0 (called
// by the dragon analysis); the dragon analysis then writes the eye counts,
// vital points and dragons, the half-eye changes and the cut marks.  They
// hold until the next make_domains; with no stone on the board the
// analysis clears them instead (clear_eye_spaces).  The owl reading keeps
// arrays of the same records for the position it reads.
// ---------------------------------------------------------------------------

// Bit of eye_data.type set by a cut pattern on the points its cut breaks
// into: the flood fill of an eye space stops there.
constexpr int EYE_CUT_POINT = 4;

struct eye_data {
  int color;                    // BLACK_BORDER (black array) or WHITE_BORDER (white array)
                                // in that colour's eye space; GRAY examined and in none;
                                // EMPTY a lively stone, never examined
  int esize;                    // points of the eye space (every point of it)
  int msize;                    // marginal points of the eye space (every point of it)
  int origini, originj;         // first point of the space in row-major order, -1 none
  int maxeye;                   // eyes when the owner moves first (dragon analysis)
  int mineye;                   // eyes when the opponent moves first (dragon analysis)
  int attacki, attackj;         // where the opponent reduces the space, -1 none
  int defendi, defendj;         // where the owner secures it, -1 none
  int dragoni, dragonj;         // the dragon around the space, -1 none
  int marginal;                 // 1 on a marginal point of its space
  int false_margin;             // 1 where a false margin was found for this colour
  int type;                     // bit set: EYE_CUT_POINT
  int neighbors;                // orthogonal neighbours in the same space
  int marginal_neighbors;       // how many of them are marginal
  int cut;                      // 1 on the move point of a cut pattern
};
// One row of an eye array: functions take an array as a pointer to its rows.
using row_of_eye_data = eye_data[MAX_BOARD];

// Calls visit(m, n) for each point of the eye space whose origin is (i, j),
// in row-major order, until visit answers false (then false is returned).
// The flood fill that made the space started at its first point in
// row-major order and gave the origin the count of its points, so the walk
// starts at the origin and stops at the last of its esize points instead of
// crossing the whole board.
template <class Visit>
bool for_each_space_point(int i, int j, const row_of_eye_data *eye, Visit &&visit)
{
  int left = eye[i][j].esize;
  for (int m = i; m < board_size && left > 0; m++)
    for (int n = m == i ? j : 0; n < board_size; n++) {
      if (eye[m][n].origini != i || eye[m][n].originj != j)
        continue;
      if (!visit(m, n))
        return false;
      if (--left == 0)
        return true;
    }
  return true;
}

extern eye_data black_eye[MAX_BOARD][MAX_BOARD];
extern eye_data white_eye[MAX_BOARD][MAX_BOARD];

// Half eyes: per point its type and the moves that spoil or secure it.
// Written by topological_eye (the move lists) and the dragon analysis (the
// type) for the game position; the owl keeps one for its reading.
constexpr int FALSE_EYE = 1;
constexpr int HALF_EYE = 2;

struct half_eye_data {
  int type;                     // 0 none, FALSE_EYE or HALF_EYE
  int num_attacks;              // entries of ai/aj, 0..4
  int num_defends;              // entries of di/dj, 0..4
  int ai[4], aj[4];             // moves that destroy the half eye
  int di[4], dj[4];             // moves that make it an eye
};
extern half_eye_data half_eye[MAX_BOARD][MAX_BOARD];

// ---------------------------------------------------------------------------
// Eye spaces (eye_domains.cpp)
// ---------------------------------------------------------------------------

// The eye spaces make_domains joins, per colour: null for every space of
// the colour, else a bit mask per row (bit j for column j) of seed points,
// and only the spaces that hold one are joined.  The colour's other points
// are classified (their colour and margins) but keep no origin, sizes or
// neighbour counts, for a caller that never looks at those spaces.  Seeds
// are for arrays without cut points (not the global black_eye).
struct space_seeds {
  const uint32_t *black = nullptr;
  const uint32_t *white = nullptr;
};

// Both colours' eye spaces into the two arrays.  owl_call 0 judges stones
// lively by the worms of the game position, 1 by the owl reading in
// progress; only the call on the global black_eye runs the cut patterns.
void make_domains(row_of_eye_data *b_eye, row_of_eye_data *w_eye, int owl_call,
                  const space_seeds &seeds = {});
// Every record of both global eye arrays and of half_eye cleared: the
// analysis of a board without stones, which makes no eye spaces.
void clear_eye_spaces();
// Draws the eye space that contains (i, j) on the error stream.
void print_eye(const row_of_eye_data *eye, const half_eye_data heye[MAX_BOARD][MAX_BOARD], int i,
               int j);

// ---------------------------------------------------------------------------
// Half eyes and predicates (topological_eyes.cpp, eye_predicates.cpp)
// ---------------------------------------------------------------------------

// The sum of the diagonal values of (m, n) for color (below 3 an eye, 3 a
// half eye, 4 or more a false eye); the contested diagonals' attack and
// defence moves go to heye[m][n] for the outputs given, which end holding
// the moves of the last contested diagonal.
int topological_eye(int m, int n, int color, int *ai, int *aj, int *di, int *dj,
                    const row_of_eye_data *b_eye, const row_of_eye_data *w_eye,
                    half_eye_data heye[MAX_BOARD][MAX_BOARD]);
// 0 own or safe, 1 contested (moves written), 2 the opponent's.
int evaluate_diagonal_intersection(int m, int n, int color, int *attacki, int *attackj,
                                   int *defendi, int *defendj, const row_of_eye_data *b_eye,
                                   const row_of_eye_data *w_eye);

int eye_space(int i, int j);
int proper_eye_space(int i, int j);
int marginal_eye_space(int i, int j);
// Whether the cut patterns marked (i, j) in color's eye space (the
// EYE_CUT_POINT bit of its type in white_eye for WHITE, black_eye for
// BLACK); read by the influence's moyo regions.
int eye_cut_mark(int i, int j, int color);
int max_eye_value(int i, int j);
int halfeye(const half_eye_data heye[MAX_BOARD][MAX_BOARD], int i, int j);
void remove_eyepoint(int m, int n, int color);

// ---------------------------------------------------------------------------
// Margins of an eye space (eye_margins.cpp)
// ---------------------------------------------------------------------------

void propagate_eye(int i, int j, row_of_eye_data *eye);
void add_half_eye(int m, int n, row_of_eye_data *eye, half_eye_data heye[MAX_BOARD][MAX_BOARD]);
void make_proper_eye_space(int i, int j, int color);

// ---------------------------------------------------------------------------
// Eye-space evaluation (eye_evaluation.cpp, eye_graphs.cpp).  (i, j) is the
// origin of an eye space of `eye`; the vital-point outputs may be null.
// ---------------------------------------------------------------------------

void compute_eyes(int i, int j, int *max, int *min, int *attacki, int *attackj, int *defendi,
                  int *defendj, const row_of_eye_data *eye,
                  const half_eye_data heye[MAX_BOARD][MAX_BOARD], int add_moves, int color);
void compute_eyes_pessimistic(int i, int j, int *max, int *min, int *pessimistic_min,
                              int *attacki, int *attackj, int *defendi, int *defendj,
                              const row_of_eye_data *eye,
                              const half_eye_data heye[MAX_BOARD][MAX_BOARD]);
// 1 when the space matches an eye-shape graph (results written), else 0.
int recognize_eye(int i, int j, int *ai, int *aj, int *di, int *dj, int *max, int *min,
                  const row_of_eye_data *eye, const half_eye_data heye[MAX_BOARD][MAX_BOARD],
                  int add_moves, int color);
// 1 when the space is linear (counts and attack point written), else 0.
int linear_eye_space(int i, int j, int *attacki, int *attackj, int *max, int *min,
                     const row_of_eye_data *eye);

// ---------------------------------------------------------------------------
// Eye-space reader (eye_reader*.cpp): the eye space read out on the board.
// Used by the evaluation with `life` set, for spaces of at most
// life_eyesize points.
// ---------------------------------------------------------------------------

// 1 with the counts and, when they differ, the vital points written; 0
// when the reader declines (the outputs are then untouched).  add_moves
// and color are not used: the reader posts no move reasons.
int recognize_eye2(int m, int n, int *attacki, int *attackj, int *defendi, int *defendj,
                   int *max, int *min, const row_of_eye_data *eyedata,
                   const half_eye_data heye[MAX_BOARD][MAX_BOARD], int add_moves, int color);
// Reading nodes of the reader since the last reset.
void reset_life_node_counter();
int get_life_node_counter();
