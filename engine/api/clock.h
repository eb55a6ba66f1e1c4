// The game clock and the automatic level: a chess-style clock for both
// colours (main time, then byo-yomi periods of a number of stones), pressed
// for every move played through the engine interface, and a level control
// that keeps the engine's own moves within the time it has.  Everything is
// off until the command line turns it on.
#pragma once

#include <cstdio>

// ---------------------------------------------------------------------------
// Setting up (main and option parsing)
// ---------------------------------------------------------------------------

// A time above 0 sets the main time (and lets the clock be turned on);
// byo-yomi time and stones of 0 or more set theirs, -1 keeps them.  Every
// call clears the counters of both colours.
void clock_init(int time, int byo_time, int byo_stones);
void clock_enable();                        // needs a main time
void clock_init_autolevel(int min, int max); // bounds of the automatic level
void clock_enable_autolevel();              // needs the clock on

// ---------------------------------------------------------------------------
// Pressing and showing the clock
// ---------------------------------------------------------------------------

void clock_push_button(int color);          // color has just moved
void clock_unpush_button(int color);        // take back color's last push
void clock_print(int color);                // "clock: ..." line on the error stream
void timeval_print(FILE *outfile, double seconds); // "%3dmin %.2fsec "

// ---------------------------------------------------------------------------
// Queries; each needs the clock on
// ---------------------------------------------------------------------------

double clock_get_timer(int color);          // main time used, running time included
double clock_get_time_left(int color);      // main time left (negative in byo-yomi)
int clock_is_byoyomi(int color);
double clock_get_btimer(int color);         // time used in the current period
double clock_get_btime_left(int color, int *stones); // period time and stones left
int clock_is_time_over(int color);

// ---------------------------------------------------------------------------
// Automatic level
// ---------------------------------------------------------------------------

double estimate_time_by_move(int color, int move);
void respect_time_contract(int color);
void keep_ahead(int color);
// Called before each move generation with the engine's level; changes it
// only when the automatic level is on and more than nine pushes are counted.
void clock_adapt_level(int *level, int color);
// The level history as a table on `stream`, or in "autolevel.dat" when the
// stream is null; only when the automatic level is on.
void clock_report_autolevel(FILE *stream, int color);

// ---------------------------------------------------------------------------
// Test support
// ---------------------------------------------------------------------------

// The clock reads wall-clock seconds from `now`; null restores the wall clock.
void clock_set_time_source(double (*now)());
// Back to the state at load: off, no main time, no automatic level.
void clock_reset();
