// The strategic picture of the game position: worms, the helpers that
// pattern constraints call, safety and unconditional life, small semeai,
// dragons; the eye spaces are in eye_spaces.h.
#pragma once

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

// The tactical steps of make_worms (worm.cpp).
void find_worm_attacks_and_defenses();
void find_worm_threats();
void find_attack_patterns();
void find_defense_patterns();

// ---------------------------------------------------------------------------
// Analysis helpers for patterns, safety and unconditional life (utils.cpp).
// Each takes back every trial move it plays.
// ---------------------------------------------------------------------------

int play_attack_defend_n(int color, int do_attack, int num_moves, ...);
int play_attack_defend2_n(int color, int do_attack, int num_moves, ...);
int play_break_through_n(int color, int num_moves, ...);
int does_attack(int ti, int tj, int ai, int aj);
int does_defend(int ti, int tj, int ai, int aj);
int defend_against(int ti, int tj, int color, int ai, int aj);
int cut_possible(int i, int j, int color);
int somewhere(int color, int last_move, ...);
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

// ---------------------------------------------------------------------------
// Dragons: one record per point, a copy of its dragon origin's record, and
// one dragon2 record per dragon.  Made once per position by make_dragons
// (examine_position); ids, dragon2 and number_of_dragons hold until the
// next make_dragons.  Until the dragon analysis is built, interim.cpp makes
// one dragon of every worm.
// ---------------------------------------------------------------------------

struct dragon_data {
  int color;                    // the dragon's colour; for empty points the region's colour
  int id;                       // index of the dragon2 record, -1 for empty points
  int origini, originj;         // the dragon's origin
  int borderi, borderj;         // never set, 0
  int size;                     // stones of all joined worms (points for empty regions)
  float effective_size;         // sum of the joined worms' effective sizes
  int heyes;                    // half eyes
  int heyei, heyej;             // attack point of the last half eye, (-1, -1) when none
  int genus;                    // sure eyes
  int escape_route;             // escape measure
  int lunchi, lunchj;           // origin of the dragon's lunch worm, (-1, -1) when none
  int status;                   // first status: DEAD, ALIVE, CRITICAL or UNKNOWN
  int owl_threat_status;        // UNCHECKED, ALIVE, DEAD, CAN_THREATEN_ATTACK or _DEFENSE
  int owl_status;               // UNCHECKED, ALIVE, DEAD or CRITICAL
  int owl_attacki, owl_attackj; // owl attack point, (-1, -1) when none
  int owl_attack_certain;       // 0 when the attack reading was cut short
  int owl_second_attacki, owl_second_attackj;
  int owl_defendi, owl_defendj; // owl defence point, (-1, -1) when none
  int owl_defend_certain;       // 0 when the defence reading was cut short
  int owl_second_defendi, owl_second_defendj;
  int matcher_status;           // the status pattern matching and move valuation use
  int old_safety;               // copy of status when it was computed
  int semeai;                   // 1 in a capturing race found by the semeai analysis
  int semeai_margin_of_safety;  // never set, 0
};
extern dragon_data dragon[MAX_BOARD][MAX_BOARD];

struct dragon_data2 {
  int origini, originj;         // the dragon's origin
  int adjacent[10];             // ids of neighbouring dragons, in the order found
  int neighbors;                // valid entries of adjacent
  int moyo;                     // moyo size, -1 until set
  int safety;                   // safety code, -1 until set
};
extern dragon_data2 *dragon2;   // number_of_dragons records, null before the first dragons
extern int number_of_dragons;

// The dragon2 record of the stone at (i, j), or null when there is none to
// trust: no dragons have been made, the stone's id is no dragon of the
// last analysis, or its dragon record is of another colour (the point was
// empty or held another stone when the dragons were made).
inline const dragon_data2 *known_dragon2(int i, int j)
{
  if (dragon2 == nullptr || p[i][j] == EMPTY)
    return nullptr;
  const dragon_data &d = dragon[i][j];
  if (d.color != p[i][j] || d.id < 0 || d.id >= number_of_dragons)
    return nullptr;
  return &dragon2[d.id];
}

void make_dragons(int color, int stop_before_owl);
int same_dragon(int ai, int aj, int bi, int bj);
// The listing of every worm, cave and dragon on the error stream
// (reports.cpp); its dragon lines come from show_dragon_listing.
void show_dragons();
void show_dragon_listing();

// Whether the cut patterns marked (i, j) in color's eye space (the
// EYE_CUT_POINT bit of its type in white_eye for WHITE, black_eye for
// BLACK); read by the influence's moyo regions (eye_predicates.cpp).
int eye_cut_mark(int i, int j, int color);
