// The engine's tables and codes: the board and its move stack, board
// queries, reading depths, the trace printer and the assertion path.  Later
// sections hold the tables of reading, worms, dragons and the other analyses.
#pragma once

#include <cstdarg>

#include "hash.h"
#include "quorvin.h"

// ---------------------------------------------------------------------------
// Limits
// ---------------------------------------------------------------------------

constexpr int MAXSTACK = 160;               // levels of the move stack
constexpr int MAX_TRYMOVE_STACKP = 158;     // a trial move is refused from here on
// String records: every string of a full board of single stones plus one new
// string per trial move on the stack.
constexpr int MAX_STRINGS = MAX_BOARD * MAX_BOARD + MAXSTACK;
// Opponent strings next to one string: at most 2 * 147 on a 21x21 board.
constexpr int MAXCHAIN = 300;
constexpr int MAX_LIBERTIES = 20;           // liberties a string stores
constexpr int MAXLIBS = 294;                // pass this to list or count all liberties

// ---------------------------------------------------------------------------
// Board geometry helpers
// ---------------------------------------------------------------------------

#define ON_BOARD(i, j) \
  ((unsigned)(i) < (unsigned)board_size && (unsigned)(j) < (unsigned)board_size)

// The eight neighbour offsets: down, left, up, right, then down-left,
// up-left, up-right, down-right.  Modules that walk neighbours depend on it.
extern const int deltai[8];
extern const int deltaj[8];

// Walk the on-board orthogonal neighbours of (i, j) in deltai/deltaj order,
// binding (ai, aj) for the body.
#define FOR_EACH_NEIGHBOR(i, j, ai, aj)                                      \
  for (int qv_k_ = 0; qv_k_ < 4; qv_k_++)                                    \
    if (int ai = (i) + deltai[qv_k_], aj = (j) + deltaj[qv_k_]; !ON_BOARD(ai, aj)) \
      ;                                                                      \
    else

// ---------------------------------------------------------------------------
// Game position (board.cpp is the only writer).  Changed at stack level 0
// only through the functions below, each of which bumps position_number.
// ---------------------------------------------------------------------------

extern int board_size;                          // side of the board in use, 1 to 21
extern Intersection p[MAX_BOARD][MAX_BOARD];    // colour of every point
extern int board_ko_i, board_ko_j;              // ko point, -1 when none
extern int white_captured, black_captured;      // stones of that colour removed
extern int last_moves_i[2], last_moves_j[2];    // last two game moves, -1 none or pass
extern int movenum;                             // game move counter
extern int position_number;                     // raised by every game-position change
extern Hash_data hashdata;                      // key of the current position

// ---------------------------------------------------------------------------
// Trial-move state (board.cpp)
// ---------------------------------------------------------------------------

extern int stackp;                              // trial moves on the stack
extern int stacki[MAXSTACK], stackj[MAXSTACK];  // trial move at each level
extern int move_color[MAXSTACK];                // its colour
extern Hash_data hashdata_stack[MAXSTACK];      // key before the move at each level
extern Intersection shadow[MAX_BOARD][MAX_BOARD]; // points asked for by trial moves

// Counters of one move generation, zeroed at its start.
struct stats_data {
  int nodes;                    // trial moves pushed by trymove and tryko
  int position_entered;         // positions entered in the reading cache
  int position_hits;
  int read_result_entered;
  int read_result_hits;
  int hash_collisions;
};
extern stats_data stats;

// ---------------------------------------------------------------------------
// Board: game-position changes and trial moves (board.cpp)
// ---------------------------------------------------------------------------

void new_position();
void setup_board(const Intersection new_p[MAX_BOARD][MAX_BOARD], int koi, int koj,
                 const int *last_i, const int *last_j, int w_captured, int b_captured);
void clear_board();
void add_stone(int i, int j, int color);
void remove_stone(int i, int j);
void play_move(int i, int j, int color);

int trymove(int i, int j, int color, const char *message, int k, int l,
            int komaster, int kom_i, int kom_j);
int tryko(int i, int j, int color, const char *message, int komaster, int kom_i, int kom_j);
int komaster_trymove(int i, int j, int color, const char *message, int si, int sj,
                     int komaster, int kom_i, int kom_j,
                     int *new_komaster, int *new_kom_i, int *new_kom_j,
                     int *is_conditional_ko, int consider_conditional_ko);
void popgo();
void silent_popgo();
void dump_stack();

int is_pass(int i, int j);
int is_legal(int i, int j, int color);
int is_suicide(int m, int n, int color);
int is_illegal_ko_capture(int i, int j, int color);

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

// Rebuilds the strings from p when they are stale (all queries do this).
void init_board();

// Checks the incremental string tables against a rebuild from the board;
// returns 1 when they agree, else 0 with a description in `why` (if given).
int board_consistent(char *why, int whylen);

// ---------------------------------------------------------------------------
// Board queries (board_queries.cpp)
// ---------------------------------------------------------------------------

int countlib(int m, int n);
int findlib(int m, int n, int maxlib, int *libi, int *libj);
int approxlib(int m, int n, int color, int maxlib, int *libi, int *libj);
int countstones(int m, int n);
int findstones(int m, int n, int maxstones, int *stonei, int *stonej);
int chainlinks(int m, int n, int *adji, int *adjj);
int chainlinks2(int m, int n, int *adji, int *adjj, int lib);
void find_origin(int m, int n, int *origini, int *originj);
int is_self_atari(int m, int n, int color);
int liberty_of_string(int ai, int aj, int si, int sj);
int neighbor_of_string(int ai, int aj, int si, int sj);
int same_string(int ai, int aj, int bi, int bj);
int is_ko(int m, int n, int color, int *ko_i, int *ko_j);
int does_capture_something(int m, int n, int color);
void mark_string(int m, int n, char mx[MAX_BOARD][MAX_BOARD], char mark);
int move_in_stack(int m, int n, int cutoff);
void get_move_from_stack(int k, int *i, int *j, int *color);
int stones_on_board(int color);
void reset_trymove_counter();
int get_trymove_counter();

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

// Engine assertions: always on; the banner names the condition as written.
#define ASSERT1(x, i, j)                                   \
  do {                                                     \
    if (!(x)) abortgo(__FILE__, __LINE__, #x, (i), (j));   \
  } while (0)
#define ASSERT2(x, i, j) ASSERT1(x, i, j)
#define ASSERT_ON_BOARD(i, j)                                                  \
  do {                                                                         \
    if (!ON_BOARD((i), (j)))                                                   \
      abortgo(__FILE__, __LINE__, "ON_BOARD((" #i "), (" #j "))", (i), (j));   \
  } while (0)
#define TRACE(...) (verbose ? gprintf(__VA_ARGS__) : (void)0)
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

// ---------------------------------------------------------------------------
// Engine reset and handicap placement (genmove.cpp)
// ---------------------------------------------------------------------------

void reset_engine();
int placehand(int handicap);

// ---------------------------------------------------------------------------
// Tactical reading (reading.cpp and its companion units; internals in
// reading_internal.h).  Every routine takes back every trial move it plays.
// ---------------------------------------------------------------------------

constexpr int MAX_MOVES = 50;   // candidates a reader keeps

// Reading nodes: calls of the one- to four-liberty readers and of the
// restricted ladder readers since the last reset (safe_move.cpp).
extern int reading_node_counter;

// Top-level questions (reading.cpp): can the string at (si, sj) be
// captured / saved with its opponent to move?  Codes 0, KO_B, KO_A, WIN;
// the move goes to the non-null outputs.
int attack(int si, int sj, int *i, int *j);
int find_defense(int si, int sj, int *i, int *j);
int attack_and_defend(int si, int sj, int *attack_code, int *attacki, int *attackj,
                      int *defend_code, int *defendi, int *defendj);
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
void order_moves(int si, int sj, int num_moves, int *movei, int *movej, int *scores,
                 int color, const char *funcname);
void tune_move_ordering(const int params[MOVE_ORDERING_PARAMETERS]);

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

// Comment on the current node of the reading-trace tree (sgf_trace.cpp).
void sgf_trace_comment(const char *comment);

// ---------------------------------------------------------------------------
// Worm queries reading needs before the worm table exists
// (worm_invincible.cpp, replaced by the worms unit).
// ---------------------------------------------------------------------------

int worm_is_invincible(int i, int j);
