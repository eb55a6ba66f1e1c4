// Interface types and configuration of the engine: the codes every unit
// shares, the Position and Gameinfo values the front ends hold, the
// configuration globals written by option parsing, and the engine calling
// interface (the quorvin_ functions).
#pragma once

#include <cstdio>

#include "colors.h"
#include "sgftree.h"

// ---------------------------------------------------------------------------
// Board limits and colours
// ---------------------------------------------------------------------------

constexpr int MAX_BOARD = 21;       // largest board side held by the tables
constexpr int MIN_BOARD = 3;        // smallest board side the front ends accept
constexpr int MAX_HANDICAP = 9;     // most handicap stones the front ends accept

using Intersection = unsigned char; // one board point, holding a colour

// Reading results.
constexpr int KO_B = 1;             // success only through a ko where a threat is needed first
constexpr int KO_A = 2;             // success through a ko the reader takes first
constexpr int WIN = 3;

// Dragon status and safety.  Several names share values on purpose.
constexpr int DEAD = 0;
constexpr int ALIVE = 1;
constexpr int CRITICAL = 2;
constexpr int UNKNOWN = 3;
constexpr int UNCHECKED = 4;
constexpr int INESSENTIAL = 3;
constexpr int TACTICALLY_DEAD = 4;
constexpr int WEAK = 5;
constexpr int WEAKLY_ALIVE = 6;
constexpr int ALIVE_IN_SEKI = 7;
constexpr int STRONGLY_ALIVE = 8;
constexpr int INVINCIBLE = 9;
constexpr int INSUBSTANTIAL = 10;
constexpr int CAN_THREATEN_ATTACK = 11;
constexpr int CAN_THREATEN_DEFENSE = 12;

// Final status of a point after the aftermath.
constexpr int BLACK_TERRITORY = 13;
constexpr int WHITE_TERRITORY = 14;
constexpr int DAME = 15;

// Debug bits of `debug` (set with -d, combined by exclusive or).
constexpr int DEBUG_INFLUENCE = 0x1;
constexpr int DEBUG_EYES = 0x2;
constexpr int DEBUG_OWL_REASONS = 0x4;
constexpr int DEBUG_ESCAPE = 0x8;
constexpr int DEBUG_MATCHER = 0x10;
constexpr int DEBUG_DRAGONS = 0x20;
constexpr int DEBUG_SEMEAI = 0x40;
constexpr int DEBUG_LOADSGF = 0x80;
constexpr int DEBUG_HELPER = 0x100;
constexpr int DEBUG_WORMS = 0x400;
constexpr int DEBUG_MOVE_REASONS = 0x800;
constexpr int DEBUG_OWL_PERFORMANCE = 0x1000;
constexpr int DEBUG_LIFE = 0x2000;
constexpr int DEBUG_FILLLIB = 0x4000;
constexpr int DEBUG_READING_PERFORMANCE = 0x8000;
constexpr int DEBUG_SCORING = 0x10000;
constexpr int DEBUG_AFTERMATH = 0x20000;
constexpr int DEBUG_ATARI_ATARI = 0x40000;

// Playing levels are clamped to this range everywhere a level is set, so
// every depth and node limit derived from the level is defined.  Each
// level above 10 makes a move cost about 1.5 to 2 times as much tactical
// reading, and the owl reader's node limit grows 1.5 times per level on
// top of that; at 12 a move on 19x19 takes about two and a half times as
// long as at 10, and owl reading may take some five times as long.
constexpr int MIN_LEVEL = -1;
constexpr int MAX_LEVEL = 12;
int clamp_level(int level);

// ---------------------------------------------------------------------------
// Values the front ends hold
// ---------------------------------------------------------------------------

struct Position {
  int boardsize;                                // side of the board
  Intersection board[MAX_BOARD][MAX_BOARD];     // colour of every point
  int ko_i, ko_j;                               // ko point, -1 when none
  int last_i[2], last_j[2];                     // last two moves, [0] latest, -1 none
  int white_captured, black_captured;           // stones of that colour captured
};

struct Gameinfo {
  int handicap;
  float komi;
  Position position;
  int move_number;
  int to_move;                  // colour to move
  SGFTree moves;                // the game's record tree
  int seed;                     // random seed of the game
  int computer_player;          // WHITE, BLACK, 0 both, other values nobody
  char outfilename[128];        // record file name, at most 127 characters
  FILE *outfile;
};

// ---------------------------------------------------------------------------
// Configuration globals (engine/globals.cpp).  Only option parsing and the
// few commands that change them (GTP level, the level file) write these.
// ---------------------------------------------------------------------------

extern int level;               // playing level, 10 by default
extern int verbose;             // trace level, raised by each -t
extern int debug;               // bit mask of topic traces (DEBUG_*)
extern int quiet;               // no banner and no SIGTERM message
extern int hashflags;           // routines whose results are cached (bit 1 << routine)
extern int fusekidb;            // opening book on
extern int josekidb;            // joseki database on
extern int life;                // eye-space reader on (--life)
extern int life_eyesize;        // largest eye space it reads
extern int chinese_rules;
extern int allow_suicide;
extern int capture_all_dead;
extern int play_out_aftermath;

// Display and statistics switches.
extern int showstack;
extern int showstatistics;
extern int showtime;
extern int showscore;
extern int printworms;
extern int printmoyo;
extern int printboard;
extern int allpats;
extern int profile_patterns;

// Run-time flags of the move generator.
extern int urgent;
extern int disable_threat_computation;
extern int disable_endgame_patterns;
extern int doing_scoring;

// Reading-trace state: the number of the next variation (0 when not
// counting) and the open reading-trace tree (null when none).
extern int count_variations;
extern SGFTree *sgf_dumptree;

// The game's komi (GTP komi, --komi, a loaded file's KM), which the move
// generator hands to its score estimate.
extern float game_komi;

// 1 in the GTP and GMP modes, where standard output carries the protocol:
// statistics and other debug prints meant for standard output then go to
// the error stream.  Set by main before the mode starts.
extern int protocol_on_stdout;

// Score estimate of the current move generation (white minus black).
extern float score;
extern float lower_bound;
extern float upper_bound;

// Reading depths fixed on the command line; -1 means derive from the level.
extern int mandated_depth;
extern int mandated_backfill_depth;
extern int mandated_backfill2_depth;
extern int mandated_superstring_depth;
extern int mandated_fourlib_depth;
extern int mandated_ko_depth;
extern int mandated_branch_depth;
extern int mandated_aa_depth;
extern int mandated_owl_distrust_depth;
extern int mandated_owl_branch_depth;
extern int mandated_owl_reading_depth;
extern int mandated_owl_node_limit;

// ---------------------------------------------------------------------------
// Engine calling interface (engine/api/interface.cpp)
// ---------------------------------------------------------------------------

// Start-up of the engine, after the generator is seeded: the constant
// tables (hash_init), the reading cache sized from `memory`
// megabytes, and an empty board.
void init_quorvin(float memory);

void position_to_globals(const Position *pos);
void globals_to_position(Position *pos);
void store_position(Position *pos);
void restore_position(const Position *pos);
void quorvin_force_to_globals(const Position *pos);
void quorvin_clear_position(Position *pos, int boardsize);
void quorvin_copy_position(Position *to, const Position *from);

void quorvin_add_stone(Position *pos, int i, int j, int color);
void quorvin_remove_stone(Position *pos, int i, int j);
int quorvin_is_legal(Position *pos, int i, int j, int color);
int quorvin_is_suicide(Position *pos, int i, int j, int color);
int quorvin_placehand(Position *pos, int handicap);
// Places the fixed handicap and records the black stones (the record file
// and, when given, the node); returns the number of stones placed.
int quorvin_sethand(Position *pos, int handicap, SGFNode *node);
void quorvin_recordboard(Position *pos, SGFNode *node);
// Plays the move (a pass is (-1, -1)) and presses the game clock.
void quorvin_play_move(Position *pos, int i, int j, int color);

int quorvin_genmove(Position *pos, int *i, int *j, int color, int move_number);
int quorvin_attack(Position *pos, int m, int n, int *i, int *j);
int quorvin_find_defense(Position *pos, int m, int n, int *i, int *j);
// The winner line of who_wins ("Result: W+3.5   ", no newline) on `outfile`.
void quorvin_who_wins(Position *pos, int color, float komi, FILE *outfile);
float quorvin_estimate_score(Position *pos, float komi, float *upper, float *lower);
void quorvin_examine_position(Position *pos, int color, int how_much);

// ---------------------------------------------------------------------------
// Game records on a Position or Gameinfo (engine/gameinfo.cpp)
//
// The replays refuse what a Go board cannot hold instead of passing it to
// the engine: a board size outside MIN_BOARD to MAX_BOARD, a setup point
// that is off the board, empty or already occupied, a move that is off the
// board or illegal, an IL point that is occupied or has no stone beside it
// to tell whose ko it is.  Each refusal names the property on the error
// stream, and the replay returns EMPTY in place of the colour to move.
// ---------------------------------------------------------------------------

// The board size of a game tree (its root's SZ, 19 when absent); 0 with a
// message on the error stream when SZ lies outside MIN_BOARD to MAX_BOARD.
int sgf_root_boardsize(SGFNode *root);

// Applies one node's B, W, AB, AW and PL to the position; returns the
// colour to move afterwards, EMPTY when the node cannot be applied.
int quorvin_play_sgfnode(Position *pos, SGFNode *node, int to_move);
// Replays the main line from an emptied position of its own size.  Moves
// count from 1; the move numbered `*until` is not played: `*curnode` is
// set to its node's parent and its colour returned.  Otherwise `*until`
// becomes the number of moves played.  EMPTY when a node cannot be applied.
int quorvin_play_sgftree(Position *pos, SGFNode *root, int *until, SGFNode **curnode);

// The komi every front end accepts: a finite number within MAX_KOMI, so
// that any score with it fits an int and a game record can write it.
constexpr float MAX_KOMI = 1000000.0f;
bool komi_in_range(double komi);

void gameinfo_clear(Gameinfo *ginfo, int boardsize);
void gameinfo_print(Gameinfo *ginfo);
// Empties the position for the root's SZ and takes HA (when positive) and
// KM (when komi_in_range) from the root; 0 when the board size is out of
// range.
int gameinfo_load_sgfheader(Gameinfo *ginfo, SGFNode *root);
void gameinfo_play_move(Gameinfo *ginfo, int i, int j, int color);
// Replays the main line into the game, placing a fixed handicap when the
// file has HA but no setup stones before its first move, and stopping
// before the move the until text names: a move number ("5", counted in
// the move number but not played) or a vertex ("Q16", either case).  The
// engine's tables hold the final position.  Returns the colour to move,
// EMPTY when the file holds something the board cannot take.
int gameinfo_play_sgftree(Gameinfo *ginfo, SGFNode *root, const char *untilstr);

// ---------------------------------------------------------------------------
// Engine SGF output (engine/sgffile.cpp)
//
// The game record: SGF text written straight to one stream while a game
// goes on (the -o file, the print mode's position file); nothing is kept
// in memory.  Every writer does nothing (returning 0 where it has a
// result) when no record is open, and the writers other than
// sgffile_write_gameinfo also wait for the record's header, so a record in
// which no game was started stays empty instead of holding stray text.
// ---------------------------------------------------------------------------

// Closes an open record first; "-" is standard output.  1 when open.
int sgffile_open_file(const char *name);
// Writes the closing ")" when a game was started, closes the stream
// (standard output is flushed only) and forgets it; 1 when one was open.
int sgffile_close_file();
// 1 when a write, flush or close of the record opened last has failed.
int sgffile_write_error();
int sgffile_flush_file();
int sgffile_write_line(const char *format, ...) __attribute__((format(printf, 1, 2)));
int sgffile_write_comment(const char *text);
void sgffile_put_stone(int i, int j, int color);
void sgffile_recordboard(SGFNode *node);
int sgffile_write_gameinfo(Gameinfo *ginfo, const char *gametype);
void sgffile_move_made(int i, int j, int color, int value);
void sgffile_dragon_status(int i, int j, int status);
void sgffile_printboard(int next);

// The reading trace: while sgf_dumptree is set, the move stack appends each
// trial move to the tree and the readers their results (sgf_trace.cpp).
void begin_sgftreedump(SGFTree *tree);
void sgftree_printboard(SGFTree *tree);
// Writes the tree and ends the trace; the tree stays its owner's to free.
int end_sgftreedump(const char *filename);

// ---------------------------------------------------------------------------
// Decide tools (sgfdecide.cpp): answer one reading question on the error
// stream, tracing the reading into `file` when it is not null.  They return
// 0 when the question could not be asked or the trace not be written.
// ---------------------------------------------------------------------------

int decidestring(int m, int n, const char *file);
int decidedragon(int m, int n, const char *file);
// Every dragon that cannot easily escape, read with color to move.
int decideposition(int color, const char *file);
int decideeye(int m, int n, const char *file);
// The capturing race of the two dragons, each side moving first in turn.
int decidesemeai(int ai, int aj, int bi, int bj, const char *file);
