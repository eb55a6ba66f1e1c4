// Private to the eye-space reader (eye_reader*.cpp): the working eye space
// it reads, its transposition table and its search.  Everything is rebuilt
// for each eye space recognize_eye2 reads; one reading at a time.  The
// names live in their own namespace: the move reasons have an eyei too.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include <cstdint>

#include "eye_spaces.h"

namespace eye_reader {

// Points the reader reads at most: two bits each fill the 32-bit key.
constexpr int MAX_READ_EYE_POINTS = 16;
// The move index that stands for no point: a pass, or a point outside the
// working space.
constexpr int NO_EYE_MOVE = 16;
// Room of the point and boundary lists.
constexpr int EYE_LIST_ROOM = 20;

// Restriction bits of eye_restrictions.
constexpr int OWNER_NEVER_PLAYS = 1;          // a liberty an opponent move puts in atari
constexpr int OPPONENT_ONLY_SAFELY = 2;       // the stone played must not be capturable
constexpr int OWNER_ONLY_CAPTURES = 4;        // the owner plays here only to capture

// ---------------------------------------------------------------------------
// The working eye space (eye_reader_space.cpp)
// ---------------------------------------------------------------------------

extern int eyei[EYE_LIST_ROOM], eyej[EYE_LIST_ROOM];  // points by index; NO_EYE_MOVE holds (-1, -1)
extern int eyeindex[MAX_BOARD][MAX_BOARD];    // index of a point, -1 outside, -2 a boundary origin
extern int proper_eye[MAX_BOARD][MAX_BOARD];  // 1 on a proper point of the eye space
extern int eye_restrictions[MAX_BOARD][MAX_BOARD]; // restriction bits
extern int boundaryi[EYE_LIST_ROOM], boundaryj[EYE_LIST_ROOM]; // origins of the owner's
                                              // strings that touch a proper point
extern int eyesize;                           // points in the working space
extern int eye_color;                         // its owner
extern int boundary_size;                     // boundary strings
extern int stackp_when_called;                // stackp when the reading started

// Builds the working space from the eye space at (m, n); 0 when it is too
// large to read.
int prepare_eyespace(int m, int n, const row_of_eye_data *eyedata,
                     const half_eye_data heye[MAX_BOARD][MAX_BOARD]);
void print_eyespace(const row_of_eye_data *eyedata, const half_eye_data heye[MAX_BOARD][MAX_BOARD]);
// The whole board with the stones played in this reading in lower case
// (eye_reader.cpp).
void life_showboard();

// ---------------------------------------------------------------------------
// Transposition table (eye_reader_hash.cpp)
// ---------------------------------------------------------------------------

struct eyehash_node {
  uint32_t hash;                // key of an eye-space configuration
  int result;                   // both searches' results, below
  eyehash_node *next;           // next node of the bucket, null at the end
};

// The result word: bits 0-3 the owner-first eyes and ko count, 4-7 the
// opponent-first ones, then the stored and in-progress marks, and the best
// moves of both searches in bits 16-23 and 24-31.
constexpr int MAX_RESULT_STORED = 0x100;
constexpr int MIN_RESULT_STORED = 0x200;
constexpr int MAX_IN_PROGRESS = 0x400;
constexpr int MIN_IN_PROGRESS = 0x800;

void eyehash_clear();
// The node of the current configuration for one side (attack nonzero: the
// opponent's search), marked in progress unless its result is stored;
// null for a configuration whose search on that side is in progress, or
// when the pool is full.
eyehash_node *get_eyehash_node(int attack);

// ---------------------------------------------------------------------------
// The search (eye_reader_search.cpp)
// ---------------------------------------------------------------------------

// The life node counter, raised on every search entry.
extern int life_node_counter;

int minimize_eyes(const row_of_eye_data *eyedata, const half_eye_data heye[MAX_BOARD][MAX_BOARD],
                  int *min, int *ko_out, int ko_in, int ko_master, int *attack_point,
                  int cutoff_eyes, int cutoff_ko);
int maximize_eyes(const row_of_eye_data *eyedata, const half_eye_data heye[MAX_BOARD][MAX_BOARD],
                  int *max, int *ko_out, int ko_in, int ko_master, int *defense_point,
                  int cutoff_eyes, int cutoff_ko);
int compare_min_eyes(int eyes1, int ko1, int eyes2, int ko2);
int compare_max_eyes(int eyes1, int ko1, int eyes2, int ko2);
// Whether the reader's traces are written at the present depth.
bool life_trace_depth();

}  // namespace eye_reader
