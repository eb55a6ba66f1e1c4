// What the engine shows of itself: the trace printer with its vertex and
// colour directives, the code names, the assertion path, the board display
// and the hooks that append trial moves and results to a reading trace.
#pragma once

#include <cstdarg>
#include <cstdio>

#include "board.h"

// Reading-trace hooks of the move stack (sgf_trace.cpp): append a trial
// move with its comment to the open trace tree, and climb back on popgo.
void sgf_trace_trial_move(int color, int i, int j, const char *comment);
void sgf_trace_pop();
// A reader's result on the current node of the trace tree ("attack D4: WIN
// C3 (message)"), and a comment there; callers call them only while
// sgf_dumptree is set.
void sgf_trace(const char *func, int si, int sj, int i, int j, int result,
               const char *message);
void sgf_trace_comment(const char *comment);

// ---------------------------------------------------------------------------
// Trace printer, code names and the assertion path (printutils.cpp)
// ---------------------------------------------------------------------------

void gprintf(const char *fmt, ...);
void mprintf(const char *fmt, ...);
void vgprintf(FILE *outfile, const char *fmt, va_list ap);

[[noreturn]] void abortgo(const char *file, int line, const char *msg, int x, int y);

const char *color_to_string(int color);
const char *status_to_string(int status);
const char *safety_to_string(int status);
const char *result_to_string(int result);
const char *location_to_string(int i, int j);
int string_to_location(int boardsize, const char *str, int *m, int *n);

// Engine assertions: always on; the banner names the condition as written
// and the unit: its file, or the name a unit reports itself under, set by
// defining QV_ASSERT_UNIT before its first include (the units of one
// analysis split over several files report under one name).
#ifndef QV_ASSERT_UNIT
#define QV_ASSERT_UNIT __FILE__
#endif
#define ASSERT1(x, i, j)                                         \
  do {                                                           \
    if (!(x)) abortgo(QV_ASSERT_UNIT, __LINE__, #x, (i), (j));   \
  } while (0)
#define ASSERT2(x, i, j) ASSERT1(x, i, j)
#define ASSERT_ON_BOARD(i, j)                                                        \
  do {                                                                               \
    if (!ON_BOARD((i), (j)))                                                         \
      abortgo(QV_ASSERT_UNIT, __LINE__, "ON_BOARD((" #i "), (" #j "))", (i), (j));   \
  } while (0)
#define TRACE(...) (verbose ? gprintf(__VA_ARGS__) : (void)0)

// Restores verbose when the scope that holds it ends, however it returns.
struct verbose_guard {
  int saved;
  verbose_guard() : saved(verbose) {}
  ~verbose_guard() { verbose = saved; }
};
#define DEBUG(level, ...) ((debug & (level)) ? gprintf(__VA_ARGS__) : (void)0)

// ---------------------------------------------------------------------------
// Board display (showbord.cpp)
// ---------------------------------------------------------------------------

void showboard(int xo);
void start_draw_board();
void draw_color_char(int m, int n, int c, int color);
void draw_char(int m, int n, int c);
void end_draw_board();
int is_hoshi_point(int m, int n);
