// Move generation: the engine reset, the staged examination of the
// position, genmove and the move sources it calls beyond the move reasons
// of the analysis.
#pragma once

#include "analysis.h"

// ---------------------------------------------------------------------------
// Engine reset and handicap placement (genmove.cpp)
// ---------------------------------------------------------------------------

void reset_engine();
int placehand(int handicap);

// ---------------------------------------------------------------------------
// Move generation (genmove.cpp).  One generation runs at stack level 0
// from reset_engine to the return of do_genmove.
// ---------------------------------------------------------------------------

// Depths of examine_position; every value above EXAMINE_OWL_REASONS acts
// as EXAMINE_ALL.
constexpr int EXAMINE_WORMS = 1;
constexpr int EXAMINE_INITIAL_INFLUENCE = 2;
constexpr int EXAMINE_DRAGONS_WITHOUT_OWL = 3;
constexpr int EXAMINE_DRAGONS = 4;
constexpr int EXAMINE_OWL_REASONS = 5;
constexpr int EXAMINE_ALL = 99;

// Largest truncated value each point reached in the current generation;
// zeroed at its start.
extern int potential_moves[MAX_BOARD][MAX_BOARD];
// The ten best moves of the last valuation, best first; unfilled entries
// have value 0 and keep the point of an earlier generation (select_moves.cpp).
extern int best_movei[10], best_movej[10];
extern float best_move_values[10];

int genmove(int *i, int *j, int color);
int genmove_conservative(int *i, int *j, int color);
int do_genmove(int *i, int *j, int color, float pure_threat_value);
void examine_position(int color, int how_much);
void move_considered(int i, int j, int val);
int get_level(int *level);

// ---------------------------------------------------------------------------
// Shape, joseki and endgame pattern moves (shapes.cpp): the general move
// patterns and, when josekidb is on, the joseki patterns, or the endgame
// patterns, matched at every stone for color; each accepted match posts
// the move reasons and values of its class.
// ---------------------------------------------------------------------------

struct pattern;
void shapes(int color);
void endgame_shapes(int color);
// The match callback of both scans (data is not used).
void shapes_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data);

// ---------------------------------------------------------------------------
// Opening moves (fuseki.cpp): the book move of a 9x9 or 19x19 opening, else
// the centre of a small empty board and a standard point in each empty
// corner, posted as minimum move values.
// ---------------------------------------------------------------------------

void fuseki(int color);

// ---------------------------------------------------------------------------
// Aftermath (aftermath.cpp): the game played out on the board to two
// passes, which gives the final status of every point and the score.  The
// result is kept for the colour to move, the board size, the captures and
// the stones, so repeated questions on one position cost one play-out.
// ---------------------------------------------------------------------------

// 1 with color's move that captures dead stones, fills a neutral point or
// closes territory in (*i, *j); -1 when there is none, leaving them as
// they were.  under_control, when not null, receives 1 on every point
// color controls, 0 elsewhere.  Asked on the analysis of the position.
int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones);
// Plays the current position out from color's move, unless the last
// play-out was of this position, and keeps its result; the position, the
// level and the depths are as they were afterwards.
void play_aftermath(int color);
// White's points minus Black's after the play-out, by area under
// chinese_rules, else by territory and prisoners; plus komi.
float aftermath_compute_score(int color, float komi);
// The final status of (m, n): ALIVE, DEAD, ALIVE_IN_SEKI, WHITE_TERRITORY,
// BLACK_TERRITORY or DAME.
int aftermath_final_status(int color, int m, int n);
// The score of the current board from the final status of its points:
// territory and prisoners (dead stones and the captures), or the area
// under chinese_rules; plus komi.
float score_final_status(const int status[MAX_BOARD][MAX_BOARD], float komi);
// After `before` was played out on the board to a position with `next` to
// move: the final status of every point of `before` into status, from the
// aftermath of the played-out board carried back, and its score.  The
// board is `before` again afterwards.  A point the play-out filled counts
// for the filler when it touches nothing of the other side, so that moves
// the play-out spent inside its own territory cost nothing.
float score_after_playout(const Position *before, int next, float komi,
                          int status[MAX_BOARD][MAX_BOARD]);

// Keeps the level and every reading depth while it lives, restoring them
// however its scope is left: the move generations of a scoring play-out
// may change the level (a level file, the clock) and the depths with it.
// It starts the play-out with empty persistent owl and reading caches, so
// that the play-out depends on the position and the seed alone.
class playout_settings_guard {
public:
  playout_settings_guard();
  ~playout_settings_guard();
  playout_settings_guard(const playout_settings_guard &) = delete;
  playout_settings_guard &operator=(const playout_settings_guard &) = delete;

private:
  int saved_level;
  int saved_depths[12];
};

// ---------------------------------------------------------------------------
// Liberty filling (filllib.cpp): the move generator's last resort before
// passing, asked at stack level 0 on the analysis of the position.
// ---------------------------------------------------------------------------

// 1 with a neutral point to fill, or a move that makes filling one safe
// (a backfilling move or a capture), in (*i, *j); else 0.
int fill_liberty(int *i, int *j, int color);
// 1 when an orthogonal neighbour of (m, n) is a stone of color whose
// dragon is not DEAD.
int living_neighbor(int m, int n, int color);
// Sets *found_black or *found_white by what the neighbour (m, n) of a
// candidate point shows of each side.
void analyze_neighbor(int m, int n, int *found_black, int *found_white);
// 1 with a move in (*i, *j) that prepares color's unsafe filling move at
// (m, n); 0 when there is none (the outputs may then be written).
int find_backfilling_move(int m, int n, int color, int *i, int *j);
// Whether color's filling move at (m, n) is safe; (*di, *dj) a defending
// move the caller may play instead when the plain check fails, else
// (-1, -1).  Asked at stack level 0.
int filllib_confirm_safety(int m, int n, int color, int *di, int *dj);

// ---------------------------------------------------------------------------
// Score estimate (score.cpp): territory grown around the living stones of
// the last analysis, positive when White leads.
// ---------------------------------------------------------------------------

// The mean of the White-favoured estimate (*upper) and the Black-favoured
// one (*lower), each with komi added; either pointer may be null.  The two
// differ only when some dragon is critical.
float estimate_score(float komi, float *upper, float *lower);
// The region map with critical dragons resolved for color: +128 on living
// white stones, -128 on living black ones, grown by the dilations and
// shrunk by the erosions.  1 when some stone's dragon is critical.
int dilate_erode(int dilations, int erosions, int gb[MAX_BOARD][MAX_BOARD], int color);
// Gives the enclosed neutral regions of gb the sign of the only colour
// bordering them.
void close_bubbles(int gb[MAX_BOARD][MAX_BOARD]);
// 1 when the stone at (i, j) counts as dead with critical dragons resolved
// for color.
int captured_territory(int i, int j, int color);
// The maps printmoyo selects (territory, moyo, area) on the error stream;
// color is not used.
void print_moyo(int color);
void print_new_moyo(int dilations, int erosions);
void print_regions(int gb[MAX_BOARD][MAX_BOARD]);
