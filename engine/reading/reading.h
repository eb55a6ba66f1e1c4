// Tactical reading: the depths derived from the level, the attack and
// defence of strings of up to four liberties, the several-string and
// restricted readers, move ordering, safe moves, the persistent cache,
// superstrings and combination attacks.  Every routine takes back every
// trial move it plays.
#pragma once

#include "board.h"
#include "io.h"

// ---------------------------------------------------------------------------
// Reading depths (depth.cpp), derived from the level at every engine reset
// ---------------------------------------------------------------------------

extern int depth;               // main reading depth
extern int backfill_depth;
extern int backfill2_depth;
extern int superstring_depth;
extern int branch_depth;
extern int fourlib_depth;
extern int ko_depth;
extern int aa_depth;
extern int owl_distrust_depth;
extern int owl_branch_depth;
extern int owl_reading_depth;
extern int owl_node_limit;

void set_depth_values(int level);
void modify_depth_values(int n);
void increase_depth_values();
void decrease_depth_values();
void set_temporary_depth_values(int d, int b, int f, int k, int br, int b2, int ss);
void restore_depth_values();

// ---------------------------------------------------------------------------
// Tactical reading (reading.cpp and its companion units; internals in
// reading_internal.h).  Every routine takes back every trial move it plays.
// ---------------------------------------------------------------------------

constexpr int MAX_MOVES = 50;   // candidates a reader keeps

// Reading nodes: calls of the one- to four-liberty readers and of the
// restricted ladder readers since the last reset (safe_move.cpp).
extern int reading_node_counter;

// The reading nodes one top-level question (attack, find_defense,
// safe_move) may spend, the questions nested in it included, and how many
// of them may lie more than READING_DEEP_MARGIN stack levels below the
// reading depth (node_budget.cpp).  The largest questions met in real
// games take a fifth of either at the highest level and a tenth or less at
// level 10.
constexpr int READING_NODE_BUDGET = 2500000;
constexpr int READING_DEEP_NODE_BUDGET = 50000;
constexpr int READING_DEEP_MARGIN = 24;
// Whether a question on the current game position has run out of its
// budget, so that the later ones get a smaller one.
bool reading_position_spoilt();

// Top-level questions (reading.cpp): can the string at (si, sj) be
// captured / saved with its opponent to move?  Codes 0, KO_B, KO_A, WIN;
// the move goes to the non-null outputs.
int attack(int si, int sj, int *i, int *j);
int find_defense(int si, int sj, int *i, int *j);
int attack_and_defend(int si, int sj, int *attack_code, int *attacki, int *attackj,
                      int *defend_code, int *defendi, int *defendj);
// Whether the answer of the last top-level attack or find_defense came
// from a reading that tried every move it relied on itself, so that
// `shadow` holds them all: not when it came from the persistent cache,
// used answers of earlier readings or was cut short by the node budget.
bool last_read_was_complete();
// Reads attack (routine ATTACK) or find_defense (FIND_DEFENSE) of the
// string at (si, sj) afresh, past both reading caches and storing nothing
// in them, and leaves in `shadow` every point where that reading tried a
// move.  It gets a hundredth of a question's node budget, and running out
// of it leaves the budgets of later questions alone.  Returns the code, or
// -1 when the budget cut the reading short.
int read_string_afresh(int routine, int si, int sj);
// The recursive entries, under a ko master state.
int do_attack(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int do_find_defense(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);

// Several strings at once (reading_multi.cpp).
int attack_either(int ai, int aj, int bi, int bj);
int defend_both(int ai, int aj, int bi, int bj);
int break_through(int ai, int aj, int bi, int bj, int ci, int cj);

// Restricted ladder readers (restricted.cpp): moves on the forbidden list
// are never played.
int restricted_defend1(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j,
                       int forbidden_moves, const int *forbidden_movei,
                       const int *forbidden_movej);
int restricted_attack2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j,
                       int forbidden_moves, const int *forbidden_movei,
                       const int *forbidden_movej);
int in_list(int m, int n, int moves, const int *movei, const int *movej);

// Move ordering of reading candidates (move_ordering.cpp).
constexpr int MOVE_ORDERING_PARAMETERS = 67;
// Every weight lies within plus or minus this limit (the defaults within
// 25), so that no score sum can overflow.
constexpr int MOVE_ORDERING_WEIGHT_LIMIT = 1000000;
// libi, libj: all the liberties of the string at (si, sj) when the caller
// has them at hand, else null.
void order_moves(int si, int sj, int num_moves, int *movei, int *movej, int *scores,
                 int color, const char *funcname, const int *libi = nullptr,
                 const int *libj = nullptr);
void tune_move_ordering(const int params[MOVE_ORDERING_PARAMETERS]);
// Puts back the weights the program starts with.
void reset_move_ordering_weights();

// Safe moves, node counter and reading shadow (safe_move.cpp).
int safe_move(int i, int j, int color);
void reset_reading_node_counter();
int get_reading_node_counter();
void draw_reading_shadow();

// Persistent reading cache and hotspots (persistent.cpp).
int search_persistent_reading_cache(int routine, int si, int sj, int *result, int *i, int *j);
void store_persistent_reading_cache(int routine, int si, int sj, int result, int i, int j,
                                    int nodes);
void purge_persistent_reading_cache();
void clear_persistent_reading_cache();
void reading_hotspots(float values[MAX_BOARD][MAX_BOARD]);
int verify_stored_board(const char board[MAX_BOARD][MAX_BOARD]);
void draw_active_area(const char board[MAX_BOARD][MAX_BOARD]);
void print_persistent_reading_cache_entry(int k);

// Superstrings (superstring.cpp).  Stone arrays hold MAX_BOARD * MAX_BOARD
// entries, liberty arrays MAX_LIBERTIES, chain-link arrays MAXCHAIN;
// liberty_cap 0 means no cap.
constexpr int MAX_SUPERSTRING_STONES = MAX_BOARD * MAX_BOARD;
void find_superstring(int m, int n, int *num_stones, int *stonei, int *stonej);
void find_superstring_liberties(int m, int n, int *libs, int *libi, int *libj,
                                int liberty_cap);
void find_proper_superstring_liberties(int m, int n, int *libs, int *libi, int *libj,
                                       int liberty_cap);
void find_superstring_stones_and_liberties(int m, int n, int *num_stones, int *stonei,
                                           int *stonej, int *libs, int *libi, int *libj,
                                           int liberty_cap);
void superstring_chainlinks(int m, int n, int *num_adj, int *adji, int *adjj,
                            int liberty_cap);
void proper_superstring_chainlinks(int m, int n, int *num_adj, int *adji, int *adjj,
                                   int liberty_cap);

// ---------------------------------------------------------------------------
// Combination attacks (combination.cpp): ataris in a row after which a
// string the tactical reader calls safe falls.  Asked at stack level 0
// after the worms and dragons of the position are made; aa_depth below 2
// finds none.  The value of a combination is the size of the smallest
// string it involves.
// ---------------------------------------------------------------------------

// The value of color's best combination, its first move in (*i, *j)
// (either may be null; (-1, -1) when none).
int atari_atari(int color, int *i, int *j, int save_verbose);
// 1 when after color's move at (ti, tj) the opponent has no combination
// that wins a string of color of at least minsize stones (0: any); else 0
// with a defence against it in (*i, *j).  An illegal move answers 1.
int atari_atari_confirm_safety(int color, int ti, int tj, int *i, int *j, int minsize);
// The value of a combination for color from its atari stone at (ai, aj)
// after color plays there and the opponent at (bi, bj); 0 when either
// move is illegal.
int atari_atari_try_combination(int color, int ai, int aj, int bi, int bj);
// The search's status of the worm at (m, n); a stone placed during the
// search takes the first status of its string's other stones.
int get_aa_status(int m, int n);
// The recursive search for color; (ci, cj) is the last atari stone,
// (-1, -1) at the top.  Outputs may be null.
int do_atari_atari(int color, int *attacki, int *attackj, int *defendi, int *defendj, int ci,
                   int cj, int save_verbose, int minsize);
