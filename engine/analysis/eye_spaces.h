// Eye spaces of both colours as the dragon analysis, the connection
// patterns and the move reasons read them: one eye_data record per point
// in black_eye and white_eye, and the half eyes.  Made at stack level 0 by
// make_domains inside make_dragons; valid while position_number is
// unchanged.  Until the eye-space analysis is built, interim.cpp answers
// these functions with a simple stand-in (each one-colour empty region of
// a few points is one eye space).
#pragma once

#include "board.h"

// ---------------------------------------------------------------------------
// Eye-space records
// ---------------------------------------------------------------------------

struct eye_data {
  int color;                    // BLACK_BORDER / WHITE_BORDER inside an eye space of the
                                // array's colour, GRAY examined but outside, EMPTY a lively stone
  int esize;                    // points of the eye space
  int msize;                    // marginal points of the eye space
  int origini, originj;         // the space's first point in row-major order, (-1, -1) none
  int maxeye, mineye;           // eyes when the owner, or the opponent, moves first
  int attacki, attackj;         // vital point for the opponent, (-1, -1) none
  int defendi, defendj;         // vital point for the owner, (-1, -1) none
  int dragoni, dragonj;         // the dragon around the space, (-1, -1) none
  int marginal;                 // 1 on a marginal point
  int false_margin;             // 1 on a false margin
  int type;                     // bit 4: a cut point marked by the connection patterns
  int neighbors;                // orthogonal neighbours in the same space
  int marginal_neighbors;       // how many of them are marginal
  int cut;                      // 1 where the move point of a cut pattern lies
};
typedef struct eye_data row_of_eye_data[MAX_BOARD];

// The eye arrays of the game position (written only by make_domains, the
// connection patterns and make_dragons).
extern struct eye_data black_eye[MAX_BOARD][MAX_BOARD];
extern struct eye_data white_eye[MAX_BOARD][MAX_BOARD];

// The type bit of a point where a cut pattern breaks into the eye space.
constexpr int EYE_CUT_POINT = 4;

// Half eyes and false eyes of the game position.
constexpr int FALSE_EYE = 1;
constexpr int HALF_EYE = 2;

struct half_eye_data {
  int type;                     // 0 none, FALSE_EYE, HALF_EYE
  int num_attacks, num_defends; // valid entries below, 0..4
  int ai[4], aj[4];             // moves that destroy the half eye
  int di[4], dj[4];             // moves that make it an eye
};
extern struct half_eye_data half_eye[MAX_BOARD][MAX_BOARD];

// ---------------------------------------------------------------------------
// Making and evaluating eye spaces
// ---------------------------------------------------------------------------

// Both colours' eye spaces into the arrays (black first); owl_call 0 is
// the dragon analysis, which also marks the cuts (find_cuts) when b_eye is
// black_eye.
void make_domains(row_of_eye_data b_eye[MAX_BOARD], row_of_eye_data w_eye[MAX_BOARD],
                  int owl_call);
// The eyes of the eye space with origin (i, j): max when the owner moves
// first, min when the opponent does, and the vital points (pointers may
// be null); add_moves posts vital-point move reasons.
void compute_eyes(int i, int j, int *max, int *min, int *attacki, int *attackj, int *defendi,
                  int *defendj, row_of_eye_data eye[MAX_BOARD],
                  struct half_eye_data heye[MAX_BOARD][MAX_BOARD], int add_moves, int color);
// Copies the origin's record fields to every point of the space.
void propagate_eye(int i, int j, row_of_eye_data eye[MAX_BOARD]);
// Turns a false eye into a marginal point of its eye space.
void add_half_eye(int m, int n, row_of_eye_data eye[MAX_BOARD],
                  struct half_eye_data heye[MAX_BOARD][MAX_BOARD]);
// The sum of the diagonal values of (m, n) as an eye of color: below 3 an
// eye, 3 a half eye, 4 or more a false eye; records the moves of contested
// diagonals in heye[m][n].
int topological_eye(int m, int n, int color, int *ai, int *aj, int *di, int *dj,
                    row_of_eye_data b_eye[MAX_BOARD], row_of_eye_data w_eye[MAX_BOARD],
                    struct half_eye_data heye[MAX_BOARD][MAX_BOARD]);

// Predicates on black_eye and white_eye for the pattern constraints.
int eye_space(int i, int j);
int proper_eye_space(int i, int j);
int marginal_eye_space(int i, int j);
int max_eye_value(int i, int j);
int halfeye(struct half_eye_data heye[MAX_BOARD][MAX_BOARD], int i, int j);
