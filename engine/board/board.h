// The board: limits and geometry, the game position and the move stack
// with legality and ko, and the questions every reader asks about strings
// and liberties.  Only the board units write these tables.
#pragma once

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
// Constants in the header, so that every unit's neighbour walks are
// compiled with the offsets known (the walks over the four orthogonal
// neighbours unrolled) instead of loading them from the table.
inline constexpr int deltai[8] = {1, 0, -1, 0, 1, -1, -1, 1};
inline constexpr int deltaj[8] = {0, -1, 0, 1, -1, -1, 1, 1};

// Walk the on-board orthogonal neighbours of (i, j) in deltai/deltaj order,
// binding (ai, aj) for the body.
#define FOR_EACH_NEIGHBOR(i, j, ai, aj)                                      \
  for (int qv_k_ = 0; qv_k_ < 4; qv_k_++)                                    \
    if (int ai = (i) + deltai[qv_k_], aj = (j) + deltaj[qv_k_]; !ON_BOARD(ai, aj)) \
      ;                                                                      \
    else

// The other order of the orthogonal neighbours: up, down, left, right.  The
// board code walks in it (the stored order of liberties depends on it), and
// so do the analyses whose answers follow that order (the worms' liberty
// and genus walks, the small semeai, the move-ordering features).
constexpr int up_di[4] = {-1, 1, 0, 0};
constexpr int up_dj[4] = {0, 0, -1, 1};

#define FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)                                    \
  for (int qv_b_ = 0; qv_b_ < 4; qv_b_++)                                        \
    if (int ai = (i) + up_di[qv_b_], aj = (j) + up_dj[qv_b_]; !ON_BOARD(ai, aj)) \
      ;                                                                          \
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

// Whether a recorded point exists: (-1, -1) stands for none (no move, no
// attack point), and a point is only ever recorded on the board.
inline bool has_point(int i, int j)
{
  return ON_BOARD(i, j);
}

// ---------------------------------------------------------------------------
// Trial-move state (board.cpp)
// ---------------------------------------------------------------------------

extern int stackp;                              // trial moves on the stack
extern int stacki[MAXSTACK], stackj[MAXSTACK];  // trial move at each level
extern int move_color[MAXSTACK];                // its colour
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
// komaster_trymove for a move of the colour of the string at (si, sj),
// which must hold a stone when `enough` is above 0, except that a move
// joining that string and leaving it at least `enough` liberties
// (captures included) is not played while nothing traces the trial
// moves: it is admitted, refused and counted as komaster_trymove would
// (the shadow, its reports, the trial-move and node counts, the ko master
// outputs), and 2 is answered with nothing on the stack.  For a reader
// that knows what the position after such a move answers.
int komaster_trymove_or_count_extension(int i, int j, int color, const char *message, int si,
                                        int sj, int komaster, int kom_i, int kom_j,
                                        int *new_komaster, int *new_kom_i, int *new_kom_j,
                                        int *is_conditional_ko, int consider_conditional_ko,
                                        int enough);
void popgo();
void silent_popgo();
void dump_stack();
// Refuses every trial move from stack level `ceiling` on, silently, until
// the ceiling is lifted with MAX_TRYMOVE_STACKP (the reading unit lowers
// it while it gives up a question that spent its node budget).
void set_trial_move_ceiling(int ceiling);

int is_pass(int i, int j);
int is_legal(int i, int j, int color);
int is_suicide(int m, int n, int color);
int is_illegal_ko_capture(int i, int j, int color);

// Rebuilds the strings from p when they are stale (all queries do this).
void init_board();

// Checks the incremental string tables against a rebuild from the board;
// returns 1 when they agree, else 0 with a description in `why` (if given).
int board_consistent(char *why, int whylen);

// ---------------------------------------------------------------------------
// The positions of the game so far (game_history.cpp)
// ---------------------------------------------------------------------------

// play_move records the position it leaves; the other game-position
// changes keep the history when the new position is one of the game's
// (cut back to its last occurrence) and start afresh otherwise.
void game_history_record();
void game_history_setup();
// Whether the legal move (i, j) for `color` at stack level 0 would bring
// back the stones of a position of the game so far.
int repeats_game_position(int i, int j, int color);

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
// The stones of the strings chainlinks2 would list: the neighbour strings
// of the string at (m, n) with exactly lib liberties.
int stones_of_chainlinks2(int m, int n, int lib);
// The liberty of each string chainlinks2(m, n, ..., 1) would list, the
// neighbour strings in atari of the string at (m, n), in its order.
int chainlinks2_liberties(int m, int n, int *libi, int *libj);
// The neighbour strings of the string at (m, n) with one, two and three
// liberties, from one walk of its neighbours, each kind in the order of
// chainlinks2: their origins and their liberties (in findlib's order).
struct short_chainlinks {
  int ataris;
  int atari_i[MAXCHAIN], atari_j[MAXCHAIN];
  int atari_libi[MAXCHAIN], atari_libj[MAXCHAIN];
  int twos;
  int twoi[MAXCHAIN], twoj[MAXCHAIN];
  int two_libi[MAXCHAIN][2], two_libj[MAXCHAIN][2];
  int threes;
  int threei[MAXCHAIN], threej[MAXCHAIN];
  int three_libi[MAXCHAIN][3], three_libj[MAXCHAIN][3];
};
// Without `with_threes` the neighbours of three liberties are left out
// (threes 0), for the callers that only look at the others.
void list_short_chainlinks(int m, int n, short_chainlinks *links, bool with_threes = true);
void find_origin(int m, int n, int *origini, int *originj);
int is_self_atari(int m, int n, int color);
int liberty_of_string(int ai, int aj, int si, int sj);
int neighbor_of_string(int ai, int aj, int si, int sj);
int same_string(int ai, int aj, int bi, int bj);
// The four neighbours of (m, n) in the order up, down, left, right, as the
// move ordering of the readers asks about them all at once: the colour
// there (GRAY off the board) and, at a stone, its string's number in the
// string table (equal exactly for stones of one string, and valid only
// until the next move or undo; -1 at a point without a stone), liberties
// and stones.  string_summary describes the string at the stone (m, n)
// itself in the same way.
struct neighbor_string {
  int color;
  int id;
  int liberties;
  int stones;
};
void neighbor_strings(int m, int n, neighbor_string out[4]);
neighbor_string string_summary(int m, int n);
// approxlib(m, n, color, maxlib, NULL, NULL) for maxlib up to 20, read off
// `around`, the neighbours of the empty point (m, n) as neighbor_strings
// gave them on the current board: the same count, without walking the
// board again.
int approxlib_of_neighbors(int m, int n, int color, int maxlib, const neighbor_string around[4]);
int is_ko(int m, int n, int color, int *ko_i, int *ko_j);
int does_capture_something(int m, int n, int color);
void mark_string(int m, int n, char mx[MAX_BOARD][MAX_BOARD], char mark);
// Points of the board in the order they were added: the lists that the eye
// and owl evaluations walk instead of the whole board.
struct point_sequence {
  int count = 0;
  int i[MAX_BOARD * MAX_BOARD], j[MAX_BOARD * MAX_BOARD];

  void add(int pi, int pj)
  {
    i[count] = pi;
    j[count] = pj;
    count++;
  }
};
int move_in_stack(int m, int n, int cutoff);
void get_move_from_stack(int k, int *i, int *j, int *color);
int stones_on_board(int color);
void reset_trymove_counter();
int get_trymove_counter();
