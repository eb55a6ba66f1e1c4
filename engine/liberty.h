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

void make_dragons(int color, int stop_before_owl);
int same_dragon(int ai, int aj, int bi, int bj);
void show_dragons();

// ---------------------------------------------------------------------------
// Eye spaces, as far as move reasons refer to them: the origin of color's
// eye space at a point and the dragon recorded for it ((-1, -1) when none).
// Answered by interim.cpp until the eye-space analysis is built; then they
// read black_eye and white_eye.
// ---------------------------------------------------------------------------

void eye_origin(int i, int j, int color, int *oi, int *oj);
void eye_dragon(int i, int j, int color, int *di, int *dj);

// ---------------------------------------------------------------------------
// Owl queries for move generation (until the owl reader is built,
// interim.cpp answers them by tactical reading).  Each must be asked with
// an empty move stack and leaves the board unchanged.
// ---------------------------------------------------------------------------

void owl_reasons(int color);
int owl_does_defend(int ti, int tj, int m, int n);
int owl_confirm_safety(int ti, int tj, int m, int n, int *di, int *dj);
int owl_does_attack(int ti, int tj, int m, int n);
int owl_connection_defends(int ti, int tj, int ai, int aj, int bi, int bj);

// ---------------------------------------------------------------------------
// Combination attacks (interim.cpp until the combination reader is built).
// ---------------------------------------------------------------------------

int atari_atari(int color, int *i, int *j, int save_verbose);
int atari_atari_confirm_safety(int color, int ti, int tj, int *i, int *j, int minsize);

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
// Pattern moves, opening moves, liberty filling, aftermath and score
// estimate called by the move generator (interim.cpp until their units
// are built).
// ---------------------------------------------------------------------------

void fuseki(int color);
void shapes(int color);
void endgame_shapes(int color);
int fill_liberty(int *i, int *j, int color);
int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones);
float estimate_score(float komi, float *upper, float *lower);
void print_moyo(int color);

// ---------------------------------------------------------------------------
// Owl node counter: owl reading nodes since the last reset.  Until the owl
// reader is built, owl_interim.cpp keeps a counter that nothing raises.
// ---------------------------------------------------------------------------

void reset_owl_node_counter();
int get_owl_node_counter();
