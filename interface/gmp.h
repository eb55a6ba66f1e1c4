// The Go Modem Protocol link: four-byte packets over a pair of file
// descriptors, with one sequence bit per side, acknowledgements, a resend
// once a second, a queue for commands that wait for an acknowledgement, and
// the negotiation of rules, board size, handicap and colours before a game.
// The program runs it on standard input and output; tests run it on any
// descriptors (a socketpair, pipes).
#pragma once

struct Gmp_struct;
using Gmp = Gmp_struct;        // one link; opaque to callers

// What polling the link returns.
enum GmpResult {
  gmp_nothing = 0,
  gmp_move = 1,                 // out1 column from the left, out2 row from the top
  gmp_pass = 2,
  gmp_reset = 3,                // the peer starts a new negotiation
  gmp_newGame = 4,              // the negotiation is complete
  gmp_undo = 5,                 // out1 the number of moves to take back
  gmp_err = 6,                  // error holds the text
};

// When set, every packet and event is traced on the error stream.
extern int gmp_debug;

Gmp *gmp_create(int inFile, int outFile);
void gmp_destroy(Gmp *ge);

// The values this side wants; -1 asks the peer.  Unless this side is White,
// the negotiation opens with a RESET.
void gmp_startGame(Gmp *ge, int size, int handicap, float komi, int chineseRules,
                   int iAmWhite);

// Polls the link.  With gsleep nonzero it waits (one second at a time,
// resending what is unacknowledged) until something happens; with gsleep 0
// it returns gmp_nothing as soon as no input is ready.
GmpResult gmp_check(Gmp *ge, int gsleep, int *out1, int *out2, const char **error);

void gmp_sendPass(Gmp *ge);
void gmp_sendMove(Gmp *ge, int x, int y);   // x column from the left, y row from the top
void gmp_sendUndo(Gmp *ge, int numUndos);

const char *gmp_resultString(GmpResult result);

int gmp_size(Gmp *ge);          // -1 while unknown
int gmp_handicap(Gmp *ge);      // -1 while unknown
float gmp_komi(Gmp *ge);
int gmp_chineseRules(Gmp *ge);  // -1 unknown, 0 Japanese, 1 Chinese
int gmp_iAmWhite(Gmp *ge);      // -1 unknown, 0 black, 1 white

// Test support: the link reads whole seconds from `now` (null: the wall
// clock) and waits at most `waitMicroseconds` for input per pass when
// polling with gsleep (1000000 in the program).
void gmp_setTiming(Gmp *ge, long (*now)(), int waitMicroseconds);
