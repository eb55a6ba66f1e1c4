// PENDING VOCABULARY: declarations of the analysis that the pattern
// databases and the matcher use but whose units have not landed yet.
//
// Each group names the unit that will own it.  When that unit lands with
// its own declarations (in liberty.h or its own header), delete the group
// here, and its stand-in definitions in pending_vocabulary.cpp; the
// compiler reports a redefined struct and the linker a duplicate function
// until that is done.  When this file is empty, delete it and its include
// in pattern_vocabulary.h.
#pragma once

#include "liberty.h"

// ---------------------------------------------------------------------------
// Tactical reading (reading.cpp, combination.cpp)
// ---------------------------------------------------------------------------

int attack(int si, int sj, int *i, int *j);
int find_defense(int si, int sj, int *i, int *j);
int safe_move(int i, int j, int color);
int atari_atari_try_combination(int color, int ai, int aj, int bi, int bj);

// ---------------------------------------------------------------------------
// Worms (worm.cpp): one record per point, a copy of its origin's record.
// ---------------------------------------------------------------------------

struct worm_data {
  int color;                    // stone colour, or the cavity's border colour
  int size;                     // stones of the string, points of the cavity
  float effective_size;         // stones plus a share of nearby empty points
  int origini, originj;         // last point of the worm in row-major order
  int liberties;                // liberties of a string
  int liberties2, liberties3, liberties4; // liberties of higher order
  int attacki, attackj;         // a capturing move, -1 for none
  int attack_code;              // its result code, 0 when the string cannot be captured
  int defendi, defendj;         // a saving move, -1 for none
  int defend_code;              // its result code
  int lunchi, lunchj;           // an adjacent capturable opponent worm, -1 for none
  int cutstone;                 // 2 a cutting stone, 1 a potential cut, else 0
  int cutstone2;                // raised by a pattern helper
  int genus;                    // components of the board without the string, minus one
  int ko;                       // 1 on a ko eye and its capturable stone
  int inessential;              // set by the dragon analysis
  int invincible;               // unconditionally alive by the stone mark
  int unconditional_status;     // unconditional-life verdict
};
extern struct worm_data worm[MAX_BOARD][MAX_BOARD];

// ---------------------------------------------------------------------------
// Dragons (dragon.cpp): one record per point, a copy of its origin's
// record, and one dragon2 record per dragon.
// ---------------------------------------------------------------------------

struct dragon_data {
  int color;
  int id;                       // index of the dragon2 record, -1 for caves
  int origini, originj;
  int borderi, borderj;         // never set, 0
  int size;                     // stones of all joined worms
  float effective_size;
  int heyes;
  int heyei, heyej;
  int genus;
  int escape_route;
  int lunchi, lunchj;
  int status;
  int owl_threat_status;
  int owl_status;
  int owl_attacki, owl_attackj;
  int owl_attack_certain;
  int owl_second_attacki, owl_second_attackj;
  int owl_defendi, owl_defendj;
  int owl_defend_certain;
  int owl_second_defendi, owl_second_defendj;
  int matcher_status;           // the status the matcher and constraints use
  int old_safety;
  int semeai;
  int semeai_margin_of_safety;  // never set, 0
};
extern struct dragon_data dragon[MAX_BOARD][MAX_BOARD];

struct dragon_data2 {
  int origini, originj;
  int adjacent[10];
  int neighbors;
  int moyo;
  int safety;
};
extern struct dragon_data2 *dragon2;
extern int number_of_dragons;

int same_dragon(int ai, int aj, int bi, int bj);
void join_dragons(int ai, int aj, int bi, int bj);

// ---------------------------------------------------------------------------
// Analysis helpers for patterns (utils.cpp)
// ---------------------------------------------------------------------------

int play_attack_defend_n(int color, int do_attack, int num_moves, ...);
int play_attack_defend2_n(int color, int do_attack, int num_moves, ...);
int play_break_through_n(int color, int num_moves, ...);
int does_attack(int ti, int tj, int ai, int aj);
int does_defend(int ti, int tj, int ai, int aj);
int defend_against(int ti, int tj, int color, int ai, int aj);
int cut_possible(int i, int j, int color);
int somewhere(int color, int last_move, ...);

// ---------------------------------------------------------------------------
// Safety (unconditional.cpp)
// ---------------------------------------------------------------------------

int accurate_approxlib(int m, int n, int color, int maxlib, int *libi, int *libj);

// ---------------------------------------------------------------------------
// Influence queries (influence.cpp)
// ---------------------------------------------------------------------------

int influence_territory_color(int m, int n);
int influence_moyo_color(int m, int n);
int influence_area_color(int m, int n);

// ---------------------------------------------------------------------------
// Eye spaces (optics.cpp)
// ---------------------------------------------------------------------------

struct half_eye_data {
  int type;                     // 0 none, FALSE_EYE 1, HALF_EYE 2
  int num_attacks, num_defends;
  int ai[4], aj[4];             // moves that destroy the half eye
  int di[4], dj[4];             // moves that make it an eye
};
extern struct half_eye_data half_eye[MAX_BOARD][MAX_BOARD];

int eye_space(int i, int j);
int proper_eye_space(int i, int j);
int marginal_eye_space(int i, int j);
int max_eye_value(int i, int j);
int halfeye(struct half_eye_data heye[MAX_BOARD][MAX_BOARD], int i, int j);

// ---------------------------------------------------------------------------
// Owl pattern predicates (owl.cpp), on the owl reading in progress
// ---------------------------------------------------------------------------

int owl_escape_value(int m, int n);
int owl_goal_dragon(int m, int n);
int owl_eyespace(int ai, int aj, int bi, int bj);
int owl_big_eyespace(int ai, int aj, int bi, int bj);
int owl_topological_eye(int m, int n, int color);
int vital_chain(int m, int n);
int obvious_false_eye(int i, int j, int color);

// ---------------------------------------------------------------------------
// Move reasons (move_reasons.cpp)
// ---------------------------------------------------------------------------

void add_antisuji_move(int ti, int tj);
void add_connection_move(int ti, int tj, int ai, int aj, int bi, int bj);
void add_cut_move(int ti, int tj, int ai, int aj, int bi, int bj);
void add_attack_either_move(int ti, int tj, int ai, int aj, int bi, int bj);
void add_defend_both_move(int ti, int tj, int ai, int aj, int bi, int bj);
void remove_attack_move(int ti, int tj, int ai, int aj);
