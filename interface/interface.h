// The front ends: the modes main dispatches to and the process-wide values
// the entry owns.
#pragma once

#include <csignal>

#include "quorvin.h"

// Reading-cache budget in megabytes (set by -M), 16 at start.
extern float memory;
// Set by the SIGTERM handler; the ASCII, GMP and solo loops poll it.
extern volatile sig_atomic_t time_to_die;

// The GTP mode (play_gtp.cpp).
void play_gtp();

// The ASCII terminal mode and its text-editor variant (play_ascii.cpp):
// games against the engine until the person quits.  `filename` is the
// loaded file or null, `until` the until text or null.  0 when the loaded
// file cannot be replayed (reported on the error stream), else 1.
int play_ascii(SGFTree *tree, Gameinfo *gameinfo, const char *filename, const char *until);
int play_ascii_brelk(SGFTree *tree, Gameinfo *gameinfo, const char *filename,
                     const char *until);

// One game over the Go Modem Protocol on standard input and output
// (play_gmp.cpp).
void play_gmp(int boardsize);

// The batch modes (play_solo.cpp).  Each returns 1 when it ran to its end,
// 0 after a failure it has reported (the caller exits with status 1).
int play_solo(Gameinfo *gameinfo, int moves);
int load_and_analyze_sgf_file(SGFNode *root, Gameinfo *gameinfo, const char *until,
                              int benchmark);
int load_and_score_sgf_file(SGFTree *tree, Gameinfo *gameinfo, const char *until);

// The regression test mode (play_test.cpp).
enum testmode {
  UNKNOWN_TESTMODE = 0,         // no --testmode: every node as in the annotation modes
  MOVE_ONLY = 1,                // nodes with a move
  ANNOTATION_ONLY = 2,          // annotated nodes
  BOTH = 3,                     // refused by the command line
  GAME = 4,                     // every move, judged by the move valuation
};
// Returns 1 when the whole tree was walked, 0 after a reported failure.
int play_test(SGFNode *head, testmode mode);
