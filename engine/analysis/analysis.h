// The strategic picture of the game position: worms, the helpers that
// pattern constraints call, safety and unconditional life, small semeai;
// the dragons and eye spaces have their own headers, included here.
#pragma once

#include <initializer_list>

#include "dragons.h"
#include "eye_spaces.h"
#include "reading.h"

// ---------------------------------------------------------------------------
// Worms (worm.cpp): every string and every empty region of the game
// position with its structural and tactical data.  Built by make_worms at
// stack level 0; every point of a worm holds a copy of the record of its
// origin.  Valid while position_number is unchanged since the last
// make_worms; trial moves do not update it.  Only worm.cpp and the helpers
// that keep attacks and defences in step (change_attack, change_defense in
// utils.cpp) write it.
// ---------------------------------------------------------------------------

struct worm_data {
  int color;                    // stone colour; for an empty point its region's
                                // border colour: GRAY, WHITE_BORDER or BLACK_BORDER
  int size;                     // stones of the string, points of the region
  float effective_size;         // stones plus a share of nearby empty points; 0 on empty points
  int origini, originj;         // the worm's last point in row-major order
  int liberties;                // liberties of a string; 0 on empty points
  int liberties2;               // liberties of second order (strings only)
  int liberties3;               // third order
  int liberties4;               // fourth order
  int attacki, attackj;         // a capturing move, (-1, -1) when none
  int attack_code;              // its result code (0, KO_B, KO_A, WIN)
  int defendi, defendj;         // a saving move of an attackable string, (-1, -1) when none
  int defend_code;              // its result code; may stand without a point
  int lunchi, lunchj;           // origin of an adjacent opponent worm this string can
                                // capture, (-1, -1) when none
  int cutstone;                 // 2 touches two opponent worms without a common liberty,
                                // 1 with one, else 0
  int cutstone2;                // raised by a pattern helper; 0 after make_worms
  int genus;                    // components of the board without the string, minus one
  int ko;                       // 1 on a one-point ko region and its capturable stone
  int inessential;              // set by the dragon analysis; 0 after make_worms
  int invincible;               // 1 on stones found unconditionally alive
  int unconditional_status;     // UNKNOWN, ALIVE, DEAD, WHITE_BORDER or BLACK_BORDER

  // An attack or defence is recorded as its code and point together.
  void set_attack(int code, int i, int j)
  {
    attack_code = code;
    attacki = i;
    attackj = j;
  }
  void set_defense(int code, int i, int j)
  {
    defend_code = code;
    defendi = i;
    defendj = j;
  }
};
extern worm_data worm[MAX_BOARD][MAX_BOARD];

void make_worms();
void build_worms();
void compute_effective_worm_sizes();
void ping_cave(int i, int j, int *lib1, int *lib2, int *lib3, int *lib4);
int genus(int i, int j);
// Flood fill of the empty region at (m, n), or of the string at (m, n)
// with the empty points reached from it.  edge and size may be null;
// vertexi and vertexj are both null or both given, each with room for
// MAX_BOARD * MAX_BOARD points.  Returns GRAY, WHITE_BORDER or BLACK_BORDER.
int examine_cavity(int m, int n, int *edge, int *size, int *vertexi, int *vertexj);
void propagate_worm(int m, int n);
int is_same_worm(int ai, int aj, int bi, int bj);
int worm_is_invincible(int i, int j);

// Reaches of the strings (worm_reach.cpp): the part of the board
// on which a string's attack and find_defense readings on the position of
// the worm table depend (the points they tried moves at, the string and
// its superstring, and rings of neighbours around them, whole strings
// included).  A position that differs from the worm table's only outside
// a string's reach reads that string as the worm table's position did.
// make_worms notes the readings of its first phases and completes the
// reaches before it shifts attack and defence points.
void clear_string_reaches();
// Right after the string at origin (m, n) was read with attack (routine
// ATTACK) or find_defense (FIND_DEFENSE) on the worm table's position.
void note_string_reading(int routine, int m, int n, int code);
// Reads afresh what was not noted for the strings that can be attacked
// (the defence only of those that had one), and draws their reaches and
// those of the strings with at most four liberties that cannot be
// attacked and whose attack reading was complete.
void complete_string_reaches();
// With trial moves on the board: whether the string at origin (m, n)
// still answers `routine` with the nonzero code it had on the worm table's
// position, known without reading it again because every point where the
// board, or its ko point, differs from that position lies outside the
// string's reach, the reading depths are the same and no question on
// the position ran out of its node budget (the later ones then get less).
bool keeps_reading_answer(int routine, int m, int n);
// With trial moves on the board: what `attack` of the string through the
// stone at (i, j) answers, known as keeps_reading_answer knows it, 0
// included, for the strings whose attack reach complete_string_reaches
// drew or note_attack_reading drew later; -1 when it is not known.
int known_attack_answer(int i, int j);
// Right after `attack` of the string through the stone at (i, j) answered
// `code`, with or without trial moves on the board: when the reading was
// complete, and the reach it drew on this board holds nothing that
// differs from the worm table's position, the answer is that position's
// and is kept with this reach for known_attack_answer.
void note_attack_reading(int i, int j, int code);

// The tactical steps of make_worms (worm.cpp).
void find_worm_attacks_and_defenses();
void find_worm_threats();
void find_attack_patterns();
void find_defense_patterns();

// ---------------------------------------------------------------------------
// Analysis helpers for patterns, safety and unconditional life (utils.cpp).
// Each takes back every trial move it plays.
// ---------------------------------------------------------------------------

// A point of the board as a pair; a move sequence or point list of the
// helpers below is a braced list of them, {{ti, tj}, {ai, aj}}, which
// carries its own length.  In a move sequence a point with row -1 is a
// pass that still takes its turn.
struct board_point {
  int i;
  int j;
};
using point_list = std::initializer_list<board_point>;

// The moves are played alternately, the first by color, and taken back
// after the target strings are read.
int play_attack_defend_n(int color, int do_attack, point_list moves, int ai, int aj);
int play_attack_defend2_n(int color, int do_attack, point_list moves, int ai, int aj, int bi,
                          int bj);
int play_break_through_n(int color, point_list moves, int ai, int aj, int bi, int bj, int ci,
                         int cj);
int does_attack(int ti, int tj, int ai, int aj);
int does_defend(int ti, int tj, int ai, int aj);
int defend_against(int ti, int tj, int color, int ai, int aj);
int cut_possible(int i, int j, int color);
// Whether one of the points holds a stone of color whose dragon is not
// dead (above stack level 0 any stone of color).
int somewhere(int color, point_list points);
int find_lunch(int m, int n, int *wi, int *wj, int *ai, int *aj);
void change_attack(int ai, int aj, int ti, int tj, int acode);
void change_defense(int ai, int aj, int ti, int tj, int dcode);
void change_matcher_status(int x, int y, int status);

int is_worm_origin(int wi, int wj, int i, int j);
int accurate_approxlib(int m, int n, int color, int maxlib, int *libi, int *libj);
// Marks color's unconditionally alive stones with 1 and the empty points
// and opponent stones they secure with 2; everything else 0.
void unconditional_life(int unconditional_territory[MAX_BOARD][MAX_BOARD], int color);
int confirm_safety(int i, int j, int color, int size, int *di, int *dj);
int double_atari(int m, int n, int color);
void who_wins(int color, float komi, FILE *outfile);
// ---------------------------------------------------------------------------
// Semeai (semeai.cpp): the capturing races of adjacent strings that
// make_worms corrects, and the revision of lost races by the move
// generator.
// ---------------------------------------------------------------------------

void small_semeai();
void small_semeai_analyzer(int i, int j, int m, int n);
int revise_semeai(int color);
// The capturing races of weak neighbouring dragons for color's dragons,
// after the owl statuses are known (0 analyses nothing); one race of the
// dragon at (ai, aj) against that at (bi, bj) (dragon_semeai.cpp).
void semeai(int color);
void analyze_semeai(int ai, int aj, int bi, int bj);
// The verdict of a race by its counts: my liberties, yours (each less one
// per extra string of the dragon), the shared ones, and whether each side
// has an eye.  Statuses ALIVE, DEAD, CRITICAL or UNKNOWN (no verdict);
// the margin is 1000 for a seki.
void semeai_verdict(int mine, int yours, int shared, bool my_genus, bool your_genus,
                    int *my_status, int *your_status, int *margin);
// 1 if (i, j) is an empty point next to the dragon with origin (m, n).
int liberty_of_dragon(int i, int j, int m, int n);
// The semeai reasons of one move for the race of (ai, aj) against (bi, bj).
void add_appropriate_semeai_moves(int ti, int tj, int ai, int aj, int bi, int bj, int my_status,
                                  int your_status, int margin_of_safety);
