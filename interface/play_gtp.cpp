// The GTP mode: its command table and the handlers that set up the game,
// play and take back moves and answer questions about the board.  The
// handlers work on the engine's global board directly and keep their own
// list of played moves for undo.
#include <cassert>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cache.h"
#include "gtp.h"
#include "influence.h"
#include "interface.h"
#include "liberty.h"
#include "move_reasons.h"
#include "qv_utils.h"
#include "random.h"
#include "whole_number.h"

namespace {

struct game_move_data {
  int i;
  int j;
  int color;
};

// The moves played since starting_position, in order; a pass is (-1, -1).
// The list grows with the game.
std::vector<game_move_data> game_move;
// The position undo replays the recorded moves from, and its move number.
Position starting_position;
int starting_movenum = 0;
// GTP's komi, used by the scoring commands.
float komi = 0.0;
// The handicap and the colour to move of the game loadsgf loaded last.
int handicap = 0;
int color_to_move = BLACK;
// Set by report_uncertainty: the owl commands then mark answers that the
// node limit cut short.
int report_uncertainty = 0;

void record_move(int i, int j, int color)
{
  game_move.push_back({i, j, color});
}

void new_starting_position()
{
  store_position(&starting_position);
  starting_movenum = movenum;
  game_move.clear();
}

// Position-changing commands refuse while trial moves are on the stack:
// the game position may only change at stack level 0.
bool trial_moves_pending(int id)
{
  if (stackp == 0)
    return false;
  gtp_failure(id, "trial moves on the stack");
  return true;
}

// Decodes a vertex that must hold a stone; answers the failure otherwise.
bool decode_stone(char *s, int id, int *i, int *j)
{
  if (!gtp_decode_coord(s, i, j)) {
    gtp_failure(id, "invalid coordinate");
    return false;
  }
  if (p[*i][*j] == EMPTY) {
    gtp_failure(id, "vertex must not be empty");
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Protocol and setup
// ---------------------------------------------------------------------------

int gtp_quit(char *, int id)
{
  gtp_success(id, "%s", "");
  return GTP_QUIT;
}

int gtp_protocol_version(char *, int id)
{
  return gtp_success(id, "1");
}

int gtp_name(char *, int id)
{
  return gtp_success(id, "Quorvin");
}

int gtp_version(char *, int id)
{
  return gtp_success(id, "%s", qv_version());
}

int gtp_set_boardsize(char *s, int id)
{
  int boardsize;
  if (!read_whole_number(s, &boardsize))
    return gtp_failure(id, "boardsize not an integer");
  if (boardsize < MIN_BOARD || boardsize > MAX_BOARD)
    return gtp_failure(id, "unacceptable boardsize");
  if (trial_moves_pending(id))
    return GTP_OK;
  board_size = boardsize;
  clear_board();
  gtp_internal_set_boardsize(boardsize);
  new_starting_position();
  return gtp_success(id, "%s", "");
}

int gtp_set_komi(char *s, int id)
{
  char *end;
  errno = 0;
  float value = std::strtof(s, &end);
  if (end == s || !std::isfinite(value))
    return gtp_failure(id, "komi not a float");
  if (!komi_in_range(value))
    return gtp_failure(id, "komi out of range");
  komi = value;
  game_komi = value;
  return gtp_success(id, "%s", "");
}

int gtp_set_level(char *s, int id)
{
  int new_level;
  if (!read_whole_number(s, &new_level))
    return gtp_failure(id, "level not an integer");
  level = clamp_level(new_level);
  return gtp_success(id, "%s", "");
}

int gtp_fixed_handicap(char *s, int id)
{
  int stones;
  if (!read_whole_number(s, &stones))
    return gtp_failure(id, "handicap not an integer");
  if (trial_moves_pending(id))
    return GTP_OK;

  Position saved;
  store_position(&saved);
  int saved_movenum = movenum;
  clear_board();
  if (placehand(stones) != stones) {
    restore_position(&saved);
    movenum = saved_movenum;
    return gtp_failure(id, "invalid handicap");
  }

  gtp_printid(id, 0);
  bool first = true;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY) {
        if (!first)
          gtp_printf(" ");
        gtp_mprintf("%m", i, j);
        first = false;
      }
  new_starting_position();
  return gtp_finish_response();
}

// loadsgf FILE [UNTIL]: the game of an SGF file, replayed up to the move
// the until text names (a move number or a vertex; the whole game without
// one).  A file that cannot be read or replayed leaves the game as it was.
int gtp_loadsgf(char *s, int id)
{
  const char *start = s;
  while (*start && std::isspace((unsigned char)*start))
    start++;
  const char *end = start;
  while (*end && !std::isspace((unsigned char)*end))
    end++;
  if (end == start)
    return gtp_failure(id, "missing filename");
  std::string filename(start, end);
  while (*end && std::isspace((unsigned char)*end))
    end++;
  const char *until = end;
  if (trial_moves_pending(id))
    return GTP_OK;
  // Standard input carries the commands; it holds no file to load.
  SGFNode *root = filename == "-" ? nullptr : readsgffile(filename.c_str());
  if (!root)
    return gtp_failure(id, "cannot open or parse '%s'", filename.c_str());

  Position saved;
  store_position(&saved);
  int saved_movenum = movenum;
  Gameinfo game;
  gameinfo_clear(&game, 19);
  int next = EMPTY;
  if (gameinfo_load_sgfheader(&game, root))
    next = gameinfo_play_sgftree(&game, root, until);
  sgfFreeNode(root);
  if (next == EMPTY) {
    restore_position(&saved);
    movenum = saved_movenum;
    return gtp_failure(id, "cannot open or parse '%s'", filename.c_str());
  }

  quorvin_force_to_globals(&game.position);
  movenum = game.move_number;
  komi = game.komi;
  game_komi = game.komi;
  handicap = game.handicap;
  color_to_move = next;
  gtp_internal_set_boardsize(game.position.boardsize);
  reset_engine();
  new_starting_position();
  return gtp_success(id, "%s", color_to_string(next));
}

// ---------------------------------------------------------------------------
// Moves
// ---------------------------------------------------------------------------

int play(char *s, int id, int color)
{
  for (char *c = s; *c; c++)
    *c = (char)std::tolower((unsigned char)*c);
  int i = -1;
  int j = -1;
  if (std::strncmp(s, "pass", 4) != 0 && !gtp_decode_coord(s, &i, &j))
    return gtp_failure(id, "invalid coordinate");
  if (trial_moves_pending(id))
    return GTP_OK;
  if (!is_legal(i, j, color))
    return gtp_failure(id, "illegal move");
  play_move(i, j, color);
  record_move(i, j, color);
  return gtp_success(id, "%s", "");
}

int gtp_playblack(char *s, int id)
{
  return play(s, id, BLACK);
}

int gtp_playwhite(char *s, int id)
{
  return play(s, id, WHITE);
}

int gtp_undo(char *, int id)
{
  if (game_move.empty())
    return gtp_failure(id, "no moves to take back");
  if (trial_moves_pending(id))
    return GTP_OK;
  restore_position(&starting_position);
  movenum = starting_movenum;
  game_move.pop_back();
  for (const game_move_data &m : game_move)
    play_move(m.i, m.j, m.color);
  return gtp_success(id, "%s", "");
}

int gtp_trymove(char *s, int id)
{
  int color, i, j;
  if (!gtp_decode_move(s, &color, &i, &j))
    return gtp_failure(id, "invalid color or coordinate");
  if (!trymove(i, j, color, "gtp_trymove", -1, -1, EMPTY, -1, -1))
    return gtp_failure(id, "illegal move");
  return gtp_success(id, "%s", "");
}

int gtp_popgo(char *, int id)
{
  if (stackp == 0)
    return gtp_failure(id, "Stack empty.");
  popgo();
  return gtp_success(id, "%s", "");
}

// ---------------------------------------------------------------------------
// Questions about the board
// ---------------------------------------------------------------------------

int gtp_what_color(char *s, int id)
{
  int i, j;
  if (!gtp_decode_coord(s, &i, &j))
    return gtp_failure(id, "invalid coordinate");
  return gtp_success(id, "%s", color_to_string(p[i][j]));
}

int gtp_countlib(char *s, int id)
{
  int i, j;
  if (!decode_stone(s, id, &i, &j))
    return GTP_OK;
  return gtp_success(id, "%d", countlib(i, j));
}

int gtp_findlib(char *s, int id)
{
  int i, j;
  if (!decode_stone(s, id, &i, &j))
    return GTP_OK;
  int libi[MAXLIBS];
  int libj[MAXLIBS];
  int libs = findlib(i, j, MAXLIBS, libi, libj);
  if (libs > MAXLIBS)
    libs = MAXLIBS;
  gtp_printid(id, 0);
  gtp_print_vertices(libs, libi, libj);
  return gtp_finish_response();
}

int gtp_is_legal(char *s, int id)
{
  int color, i, j;
  if (!gtp_decode_move(s, &color, &i, &j))
    return gtp_failure(id, "invalid color or coordinate");
  return gtp_success(id, "%d", is_legal(i, j, color));
}

int gtp_all_legal(char *s, int id)
{
  int color;
  if (!gtp_decode_color(s, &color))
    return gtp_failure(id, "invalid color");
  int movei[MAX_BOARD * MAX_BOARD];
  int movej[MAX_BOARD * MAX_BOARD];
  int moves = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == EMPTY && is_legal(i, j, color)) {
        movei[moves] = i;
        movej[moves] = j;
        moves++;
      }
  gtp_printid(id, 0);
  gtp_print_vertices(moves, movei, movej);
  return gtp_finish_response();
}

int gtp_captures(char *s, int id)
{
  int color;
  if (!gtp_decode_color(s, &color))
    return gtp_failure(id, "invalid color");
  return gtp_success(id, "%d", color == BLACK ? white_captured : black_captured);
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// A reading result as GTP writes it: 0 stays 0, otherwise 4 minus the code
// (WIN "1", KO_A "2", KO_B "3").
void gtp_print_code(int code)
{
  gtp_printf("%d", code == 0 ? 0 : 4 - code);
}

int answer_reading(int id, int code, int i, int j)
{
  gtp_printid(id, 0);
  gtp_print_code(code);
  if (code > 0) {
    gtp_printf(" ");
    gtp_print_vertex(i, j);
  }
  return gtp_finish_response();
}

int gtp_attack(char *s, int id)
{
  int i, j;
  if (!decode_stone(s, id, &i, &j))
    return GTP_OK;
  int ai = -1, aj = -1;
  int code = attack(i, j, &ai, &aj);
  return answer_reading(id, code, ai, aj);
}

int gtp_defend(char *s, int id)
{
  int i, j;
  if (!decode_stone(s, id, &i, &j))
    return GTP_OK;
  int di = -1, dj = -1;
  int code = find_defense(i, j, &di, &dj);
  return answer_reading(id, code, di, dj);
}

// The owl's answer about the dragon at a stone, read on the analysis for
// the stone's colour up to the dragons without owl: the code, the move
// when the code is positive, and " uncertain" when asked for and the node
// limit cut the reading short.
using owl_reader_fn = int (*)(int, int, int *, int *, int *);

int answer_owl(char *s, int id, owl_reader_fn reader)
{
  int i, j;
  if (!decode_stone(s, id, &i, &j))
    return GTP_OK;
  if (trial_moves_pending(id))
    return GTP_OK;
  {
    verbose_guard saved_verbose;
    verbose = 0;
    examine_position(p[i][j], EXAMINE_DRAGONS_WITHOUT_OWL);
  }
  int mi = -1, mj = -1, certain = 1;
  int code = reader(i, j, &mi, &mj, &certain);
  gtp_printid(id, 0);
  gtp_print_code(code);
  if (code > 0) {
    gtp_printf(" ");
    gtp_print_vertex(mi, mj);
  }
  if (!certain && report_uncertainty)
    gtp_printf(" uncertain");
  return gtp_finish_response();
}

int gtp_owl_attack(char *s, int id)
{
  return answer_owl(s, id, owl_attack);
}

int gtp_owl_defend(char *s, int id)
{
  return answer_owl(s, id, owl_defend);
}

// Answers already cached were read at the old depths; the reading cache
// is cleared so that the next question is read at the new ones.
// The eye space at a point, evaluated on the analysis for black up to the
// dragons without owl: "min max" and, when they differ, the attacking and
// the defending point; "-1" outside every eye space.
int gtp_eval_eye(char *s, int id)
{
  int m, n;
  if (!gtp_decode_coord(s, &m, &n))
    return gtp_failure(id, "invalid coordinate");
  if (trial_moves_pending(id))
    return GTP_OK;
  {
    verbose_guard saved_verbose;
    verbose = 0;
    examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  }
  const row_of_eye_data *eye;
  if (black_eye[m][n].color == BLACK_BORDER)
    eye = black_eye;
  else if (white_eye[m][n].color == WHITE_BORDER)
    eye = white_eye;
  else
    return gtp_success(id, "-1");

  int max, min, ai, aj, di, dj;
  compute_eyes(eye[m][n].origini, eye[m][n].originj, &max, &min, &ai, &aj, &di, &dj, eye,
               half_eye, 0, EMPTY);
  gtp_printid(id, 0);
  gtp_printf("%d %d", min, max);
  if (min != max)
    gtp_mprintf(" %m %m", ai, aj, di, dj);
  return gtp_finish_response();
}

int gtp_increase_depths(char *, int id)
{
  increase_depth_values();
  reading_cache_clear();
  return gtp_success(id, "%s", "");
}

int gtp_decrease_depths(char *, int id)
{
  decrease_depth_values();
  reading_cache_clear();
  return gtp_success(id, "%s", "");
}

// The first move of the colour's best combination of ataris, on the
// analysis for black of the whole position; PASS when there is none.
int gtp_combination_attack(char *s, int id)
{
  int color;
  if (!gtp_decode_color(s, &color))
    return gtp_failure(id, "invalid color");
  if (trial_moves_pending(id))
    return GTP_OK;
  int save_verbose = verbose;
  {
    verbose_guard saved_verbose;
    verbose = 0;
    examine_position(BLACK, EXAMINE_ALL);
  }
  int i, j;
  atari_atari(color, &i, &j, save_verbose);
  gtp_printid(id, 0);
  gtp_print_vertex(i, j);
  return gtp_finish_response();
}

// ---------------------------------------------------------------------------
// Move generation
// ---------------------------------------------------------------------------

// The engine analyses only the game position: commands that run it refuse
// while trial moves are on the stack.
int genmove_and_play(int id, int color)
{
  if (trial_moves_pending(id))
    return GTP_OK;
  int i, j;
  int value = genmove(&i, &j, color);
  if (value >= 0)
    play_move(i, j, color);
  record_move(i, j, color);
  gtp_printid(id, 0);
  gtp_print_vertex(i, j);
  return gtp_finish_response();
}

int gtp_genmove_black(char *, int id)
{
  return genmove_and_play(id, BLACK);
}

int gtp_genmove_white(char *, int id)
{
  return genmove_and_play(id, WHITE);
}

// The move is generated with the given seed and answered, but neither
// played nor recorded: undo must not replay a move that never was.
int gtp_genmove(char *s, int id)
{
  int color;
  int n = gtp_decode_color(s, &color);
  if (!n)
    return gtp_failure(id, "invalid color");
  unsigned int seed = 0;
  if (std::sscanf(s + n, "%u", &seed) != 1)
    seed = 0;
  if (trial_moves_pending(id))
    return GTP_OK;
  qv_srand(seed);
  int i, j;
  genmove_conservative(&i, &j, color);
  gtp_printid(id, 0);
  gtp_print_vertex(i, j);
  return gtp_finish_response();
}

// ---------------------------------------------------------------------------
// Scoring
// ---------------------------------------------------------------------------

// What a play-out's answer depends on.  The seed and the stones let
// final_status reuse the play-out of final_score; the board size, komi,
// captures and rules are there so that changing any of them never answers
// a stale score.
struct scoring_key {
  unsigned int seed;
  int size;
  float komi;
  int white_captured;
  int black_captured;
  int chinese_rules;
  int board[MAX_BOARD][MAX_BOARD];
};

// The key of the last play-out; has_scoring_result is false before the
// first, so that no seed can be mistaken for "none yet".
bool has_scoring_result = false;
scoring_key scoring_result_key;
// White minus black from the last play-out, and the final status of every
// point.
float final_score = 0.0;
int final_status[MAX_BOARD][MAX_BOARD];

const int status_numbers[6] = {ALIVE, DEAD, ALIVE_IN_SEKI, WHITE_TERRITORY, BLACK_TERRITORY, DAME};
const char *const status_names[6] = {"alive",           "dead",            "seki",
                                     "white_territory", "black_territory", "dame"};

scoring_key current_scoring_key(unsigned int seed)
{
  scoring_key key;
  std::memset(&key, 0, sizeof key);
  key.seed = seed;
  key.size = board_size;
  key.komi = komi;
  key.white_captured = white_captured;
  key.black_captured = black_captured;
  key.chinese_rules = chinese_rules;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      key.board[i][j] = p[i][j];
  return key;
}

bool same_scoring_key(const scoring_key &a, const scoring_key &b)
{
  return a.seed == b.seed && a.size == b.size && a.komi == b.komi
         && a.white_captured == b.white_captured && a.black_captured == b.black_captured
         && a.chinese_rules == b.chinese_rules
         && std::memcmp(a.board, b.board, sizeof a.board) == 0;
}

// Both sides' careful moves from Black's, to two passes in a row or one
// move per point of the board; returns the colour to move after it.
int play_out_game()
{
  int color = BLACK;
  int passes = 0;
  int moves = 0;
  while (passes < 2 && moves < board_size * board_size) {
    int i, j;
    if (genmove_conservative(&i, &j, color) < 0) {
      i = -1;
      j = -1;
    }
    play_move(i, j, color);
    DEBUG(DEBUG_SCORING, "%d %C move %m\n", movenum, color, i, j);
    if (i == -1)
      passes++;
    else {
      passes = 0;
      moves++;
    }
    color = OTHER_COLOR(color);
  }
  return color;
}

// Fills final_score and final_status for the current board: the game is
// played out on it, scored by the aftermath, and the board restored.
void finish_and_score_game(unsigned int seed)
{
  scoring_key key = current_scoring_key(seed);
  if (has_scoring_result && same_scoring_key(key, scoring_result_key))
    return;
  scoring_result_key = key;
  has_scoring_result = true;

  doing_scoring = 1;
  Position saved;
  store_position(&saved);
  {
    playout_settings_guard settings;
    int next = play_out_game();
    final_score = score_after_playout(&saved, next, komi, final_status);
  }
  doing_scoring = 0;
}

// The seed after the other arguments, 0 when there is none.
unsigned int read_seed(const char *s)
{
  unsigned int seed = 0;
  if (std::sscanf(s, "%u", &seed) != 1)
    seed = 0;
  return seed;
}

void score_with_seed(unsigned int seed)
{
  qv_srand(seed);
  finish_and_score_game(seed);
}

int answer_score(int id, float value)
{
  if (value > 0.0)
    return gtp_success(id, "W+%3.1f", value);
  if (value < 0.0)
    return gtp_success(id, "B+%3.1f", -value);
  return gtp_success(id, "0");
}

int gtp_final_score(char *s, int id)
{
  unsigned int seed = read_seed(s);
  if (trial_moves_pending(id))
    return GTP_OK;
  score_with_seed(seed);
  return answer_score(id, final_score);
}

int gtp_final_status(char *s, int id)
{
  int i, j;
  int n = gtp_decode_coord(s, &i, &j);
  if (!n)
    return gtp_failure(id, "invalid coordinate");
  unsigned int seed = read_seed(s + n);
  if (trial_moves_pending(id))
    return GTP_OK;
  score_with_seed(seed);
  for (int k = 0; k < 6; k++)
    if (final_status[i][j] == status_numbers[k])
      return gtp_success(id, "%s", status_names[k]);
  assert(!"final status outside the table");
  return gtp_failure(id, "%s", "");
}

int gtp_final_status_list(char *s, int id)
{
  char word[64];
  int n = 0;
  if (std::sscanf(s, " %63s%n", word, &n) < 1)
    return gtp_failure(id, "missing status");
  int status = -1;
  for (int k = 0; k < 6; k++)
    if (std::strcmp(word, status_names[k]) == 0)
      status = status_numbers[k];
  if (status == -1)
    return gtp_failure(id, "invalid status");
  unsigned int seed = read_seed(s + n);
  if (trial_moves_pending(id))
    return GTP_OK;
  score_with_seed(seed);

  gtp_printid(id, 0);
  bool first = true;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (final_status[i][j] != status)
        continue;
      if (p[i][j] == EMPTY) {
        if (!first)
          gtp_printf(" ");
        gtp_print_vertex(i, j);
        first = false;
        continue;
      }
      int oi, oj;
      find_origin(i, j, &oi, &oj);
      if (oi != i || oj != j)
        continue;
      static int stonei[MAX_BOARD * MAX_BOARD], stonej[MAX_BOARD * MAX_BOARD];
      int stones = findstones(i, j, board_size * board_size, stonei, stonej);
      if (!first)
        gtp_printf("\n");
      gtp_print_vertices(stones, stonei, stonej);
      first = false;
    }
  return gtp_finish_response();
}

// The quick estimate on the analysis for White, without traces.
int gtp_estimate_score(char *, int id)
{
  if (trial_moves_pending(id))
    return GTP_OK;
  {
    verbose_guard saved_verbose;
    verbose = 0;
    examine_position(WHITE, EXAMINE_DRAGONS);
  }
  score = estimate_score(komi, &upper_bound, &lower_bound);
  if (score > 0.0)
    return gtp_success(id, "W+%3.1f (upper bound: %3.1f, lower: %3.1f)", score, upper_bound,
                       lower_bound);
  if (score < 0.0)
    return gtp_success(id, "B+%3.1f (upper bound: %3.1f, lower: %3.1f)", -score, upper_bound,
                       lower_bound);
  return gtp_success(id, "0");
}

// ---------------------------------------------------------------------------
// Worm data
// ---------------------------------------------------------------------------

void examine_worms_quietly()
{
  examine_position(EMPTY, EXAMINE_WORMS);
}

void print_worm_record(int m, int n)
{
  const worm_data &w = worm[m][n];
  gtp_mprintf("%m:\n", m, n);
  gtp_mprintf("color           %C\n", w.color);
  gtp_printf("size            %d\n", w.size);
  gtp_printf("effective_size  %.2f\n", w.effective_size);
  gtp_mprintf("origin          %m\n", w.origini, w.originj);
  gtp_printf("liberties       %d\n", w.liberties);
  gtp_printf("liberties2      %d\n", w.liberties2);
  gtp_printf("liberties3      %d\n", w.liberties3);
  gtp_printf("liberties4      %d\n", w.liberties4);
  gtp_mprintf("attack          %m\n", w.attacki, w.attackj);
  gtp_printf("attack_code     %d\n", w.attack_code);
  gtp_mprintf("lunch           %m\n", w.lunchi, w.lunchj);
  gtp_mprintf("defend          %m\n", w.defendi, w.defendj);
  gtp_printf("defend_code     %d\n", w.defend_code);
  gtp_printf("cutstone        %d\n", w.cutstone);
  gtp_printf("cutstone2       %d\n", w.cutstone2);
  gtp_printf("genus           %d\n", w.genus);
  gtp_printf("ko              %d\n", w.ko);
  gtp_printf("inessential     %d\n", w.inessential);
}

// The records of one point, or of every point when no vertex is given,
// after the analysis `examine`: the common frame of worm_data and
// dragon_data.
int print_point_records(char *s, int id, void (*examine)(), void (*print)(int m, int n))
{
  int i = -1, j = -1;
  bool one_point = false;
  for (const char *c = s; *c; c++)
    if (!std::isspace((unsigned char)*c))
      one_point = true;
  if (one_point && !gtp_decode_coord(s, &i, &j))
    return gtp_failure(id, "invalid color or coordinate");
  if (trial_moves_pending(id))
    return GTP_OK;
  examine();
  gtp_printid(id, 0);
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (!one_point || (m == i && n == j))
        print(m, n);
  gtp_printf("\n");
  return GTP_OK;
}

int gtp_worm_data(char *s, int id)
{
  return print_point_records(s, id, examine_worms_quietly, print_worm_record);
}

int gtp_worm_cutstone(char *s, int id)
{
  int i, j;
  if (!decode_stone(s, id, &i, &j))
    return GTP_OK;
  if (trial_moves_pending(id))
    return GTP_OK;
  examine_worms_quietly();
  return gtp_success(id, " %d", worm[i][j].cutstone);
}

// ---------------------------------------------------------------------------
// Dragons
// ---------------------------------------------------------------------------

// The dragon analysis with its traces switched off.
void examine_dragons_quietly(int color)
{
  int saved = verbose;
  verbose = 0;
  examine_position(color, EXAMINE_DRAGONS);
  verbose = saved;
}

void print_dragon_record(int m, int n)
{
  const dragon_data &d = dragon[m][n];
  gtp_mprintf("%m:\n", m, n);
  gtp_printf("color                   %s\n", color_to_string(d.color));
  gtp_mprintf("origin                  %m\n", d.origini, d.originj);
  gtp_mprintf("border                  %m\n", d.borderi, d.borderj);
  gtp_printf("size                    %d\n", d.size);
  gtp_printf("effective_size          %.2f\n", d.effective_size);
  gtp_printf("heyes                   %d\n", d.heyes);
  gtp_mprintf("heye                    %m\n", d.heyei, d.heyej);
  gtp_printf("genus                   %d\n", d.genus);
  gtp_printf("escape_route            %d\n", d.escape_route);
  gtp_mprintf("lunch                   %m\n", d.lunchi, d.lunchj);
  gtp_printf("status                  %s\n", status_to_string(d.status));
  gtp_printf("owl_status              %s\n", status_to_string(d.owl_status));
  gtp_printf("matcher_status          %s\n", status_to_string(d.matcher_status));
  gtp_printf("owl_threat_status       %s\n", status_to_string(d.owl_threat_status));
  gtp_mprintf("owl_attack              %m\n", d.owl_attacki, d.owl_attackj);
  gtp_printf("owl_attack_certain:     %s\n", d.owl_attack_certain ? "YES" : "NO");
  gtp_mprintf("owl_2nd_attack          %m\n", d.owl_second_attacki, d.owl_second_attackj);
  gtp_mprintf("owl_defend              %m\n", d.owl_defendi, d.owl_defendj);
  gtp_printf("owl_defend_certain:     %s\n", d.owl_defend_certain ? "YES" : "NO");
  gtp_mprintf("owl_2nd_defend          %m\n", d.owl_second_defendi, d.owl_second_defendj);
  gtp_printf("semeai                  %d\n", d.semeai);
  gtp_printf("semeai_margin_of_safety %d\n", d.semeai_margin_of_safety);
  // Caves have no dragon2 record: their neighbours, moyo and safety say so.
  const dragon_data2 *d2 = dragon2_of(m, n);
  if (!d2) {
    gtp_printf("neighbors:              no dragon\n");
    gtp_printf("moyo:                   no dragon\n");
    gtp_printf("safety:                 no dragon\n");
    return;
  }
  gtp_printf("neighbors:              ");
  for (int k = 0; k < d2->neighbors; k++) {
    const dragon_data2 &nb = dragon2[d2->adjacent[k]];
    gtp_mprintf("%m ", nb.origini, nb.originj);
  }
  gtp_printf("\n");
  gtp_printf("moyo:                   %d\n", d2->moyo);
  if (d2->safety == -1)
    gtp_printf("safety:                 -1\n");
  else
    gtp_printf("safety:                 %s\n", safety_to_string(d2->safety));
}

void examine_dragons_for_data()
{
  examine_position(EMPTY, EXAMINE_DRAGONS);
}

int gtp_dragon_data(char *s, int id)
{
  return print_point_records(s, id, examine_dragons_for_data, print_dragon_record);
}

// The answer of dragon_status: the owl's verdict, or the first status
// when the owl did not read the dragon.
int gtp_dragon_status(char *s, int id)
{
  int i, j;
  if (!decode_stone(s, id, &i, &j))
    return GTP_OK;
  if (trial_moves_pending(id))
    return GTP_OK;
  examine_dragons_quietly(BLACK);
  const dragon_data &d = dragon[i][j];
  switch (d.owl_status) {
  case DEAD: return gtp_success(id, "dead");
  case ALIVE: return gtp_success(id, "alive");
  case UNKNOWN: return gtp_success(id, "unknown");
  case CRITICAL:
    gtp_printid(id, 0);
    gtp_printf("critical ");
    gtp_print_vertex(d.owl_attacki, d.owl_attackj);
    gtp_printf(" ");
    gtp_print_vertex(d.owl_defendi, d.owl_defendj);
    return gtp_finish_response();
  default: break;
  }
  switch (d.status) {
  case DEAD: return gtp_success(id, "dead");
  case ALIVE: return gtp_success(id, "alive");
  case CRITICAL: return gtp_success(id, "critical");
  default: return gtp_success(id, "unknown");
  }
}

int gtp_same_dragon(char *s, int id)
{
  int ai, aj, bi, bj;
  int n = gtp_decode_coord(s, &ai, &aj);
  if (n == 0 || !gtp_decode_coord(s + n, &bi, &bj))
    return gtp_failure(id, "invalid coordinate");
  if (p[ai][aj] == EMPTY || p[bi][bj] == EMPTY)
    return gtp_failure(id, "vertex must not be empty");
  if (trial_moves_pending(id))
    return GTP_OK;
  examine_dragons_quietly(BLACK);
  return gtp_success(id, "%d", dragon[ai][aj].id == dragon[bi][bj].id ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Influence
// ---------------------------------------------------------------------------

// The influence commands analyse the position for the colour with every
// trace and influence print off; verbose and debug come back at once,
// printmoyo when the caller says.
struct quiet_analysis {
  int saved_printmoyo = printmoyo;

  explicit quiet_analysis(int color)
  {
    int saved_verbose = verbose;
    int saved_debug = debug;
    verbose = 0;
    debug = 0;
    printmoyo = 0;
    examine_position(color, EXAMINE_ALL);
    verbose = saved_verbose;
    debug = saved_debug;
  }
  void restore_printmoyo() const { printmoyo = saved_printmoyo; }
};

void print_influence(float white[MAX_BOARD][MAX_BOARD], float black[MAX_BOARD][MAX_BOARD],
                          int regions[MAX_BOARD][MAX_BOARD])
{
  gtp_printf("white:\n");
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++)
      gtp_printf("%6.2f ", white[i][j]);
    gtp_printf("\n");
  }
  gtp_printf("black:\n");
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++)
      gtp_printf("%6.2f ", black[i][j]);
    gtp_printf("\n");
  }
  gtp_printf("regions:\n");
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++)
      gtp_printf("%2d ", regions[i][j]);
    gtp_printf("\n");
  }
  gtp_printf("\n");
}

int gtp_debug_influence(char *s, int id)
{
  int color;
  if (!gtp_decode_color(s, &color))
    return gtp_failure(id, "invalid color");
  if (trial_moves_pending(id))
    return GTP_OK;
  quiet_analysis analysis(color);
  printmoyo = analysis.saved_printmoyo | 0x1f0;
  print_initial_influence(color, 1);
  analysis.restore_printmoyo();
  return gtp_success(id, "%s", "");
}

int gtp_debug_move_influence(char *s, int id)
{
  int color, i, j;
  if (!gtp_decode_move(s, &color, &i, &j))
    return gtp_failure(id, "invalid color or coordinate");
  if (trial_moves_pending(id))
    return GTP_OK;
  quiet_analysis analysis(color);
  analysis.restore_printmoyo();
  static char saved_stones[MAX_BOARD][MAX_BOARD];
  find_stones_saved_by_move(i, j, color, saved_stones);
  printmoyo = analysis.saved_printmoyo | 0xf0;
  int legal = print_move_influence(i, j, color, saved_stones);
  analysis.restore_printmoyo();
  if (!legal)
    return gtp_failure(id, "illegal move");
  return gtp_success(id, "%s", "");
}

int gtp_influence(char *s, int id)
{
  int color;
  if (!gtp_decode_color(s, &color))
    return gtp_failure(id, "invalid color");
  if (trial_moves_pending(id))
    return GTP_OK;
  quiet_analysis(color).restore_printmoyo();
  static float white[MAX_BOARD][MAX_BOARD];
  static float black[MAX_BOARD][MAX_BOARD];
  static int regions[MAX_BOARD][MAX_BOARD];
  gtp_printid(id, 0);
  get_initial_influence(color, 1, white, black, regions);
  print_influence(white, black, regions);
  return GTP_OK;
}

// An illegal move has no influence to show: the command fails instead of
// answering the maps of an earlier move.
int gtp_move_influence(char *s, int id)
{
  int color, i, j;
  if (!gtp_decode_move(s, &color, &i, &j))
    return gtp_failure(id, "invalid color or coordinate");
  if (trial_moves_pending(id))
    return GTP_OK;
  quiet_analysis(color).restore_printmoyo();
  static char saved_stones[MAX_BOARD][MAX_BOARD];
  find_stones_saved_by_move(i, j, color, saved_stones);
  static float white[MAX_BOARD][MAX_BOARD];
  static float black[MAX_BOARD][MAX_BOARD];
  static int regions[MAX_BOARD][MAX_BOARD];
  if (!get_move_influence(i, j, color, saved_stones, white, black, regions))
    return gtp_failure(id, "illegal move");
  gtp_printid(id, 0);
  print_influence(white, black, regions);
  return GTP_OK;
}

// ---------------------------------------------------------------------------
// Debugging and utility commands
// ---------------------------------------------------------------------------

int gtp_reset_reading_node_counter(char *, int id)
{
  reset_reading_node_counter();
  return gtp_success(id, "%s", "");
}

int gtp_get_reading_node_counter(char *, int id)
{
  return gtp_success(id, "%d", get_reading_node_counter());
}

int gtp_reset_life_node_counter(char *, int id)
{
  reset_life_node_counter();
  return gtp_success(id, "%s", "");
}

int gtp_get_life_node_counter(char *, int id)
{
  return gtp_success(id, "%d", get_life_node_counter());
}

int gtp_reset_owl_node_counter(char *, int id)
{
  reset_owl_node_counter();
  return gtp_success(id, "%s", "");
}

int gtp_get_owl_node_counter(char *, int id)
{
  return gtp_success(id, "%d", get_owl_node_counter());
}

int gtp_report_uncertainty(char *s, int id)
{
  while (std::isspace((unsigned char)*s))
    s++;
  if (std::strncmp(s, "on", 2) == 0)
    report_uncertainty = 1;
  else if (std::strncmp(s, "off", 3) == 0)
    report_uncertainty = 0;
  else
    return gtp_failure(id, "invalid argument");
  return gtp_success(id, "%s", "");
}

// The weights must lie within MOVE_ORDERING_WEIGHT_LIMIT, so that the
// score sums cannot overflow.
int gtp_tune_move_ordering(char *s, int id)
{
  int params[MOVE_ORDERING_PARAMETERS];
  for (int k = 0; k < MOVE_ORDERING_PARAMETERS; k++) {
    bool overflow;
    int n = read_whole_number(s, &params[k], &overflow);
    if (n == 0 || overflow || params[k] < -MOVE_ORDERING_WEIGHT_LIMIT
        || params[k] > MOVE_ORDERING_WEIGHT_LIMIT)
      return gtp_failure(id, "incorrect arguments, expected %d integers from %d to %d",
                         MOVE_ORDERING_PARAMETERS, -MOVE_ORDERING_WEIGHT_LIMIT,
                         MOVE_ORDERING_WEIGHT_LIMIT);
    s += n;
  }
  tune_move_ordering(params);
  return gtp_success(id, "%s", "");
}

int gtp_reset_trymove_counter(char *, int id)
{
  reset_trymove_counter();
  return gtp_success(id, "%s", "");
}

int gtp_get_trymove_counter(char *, int id)
{
  return gtp_success(id, "%d", get_trymove_counter());
}

int gtp_showboard(char *, int id)
{
  showboard(0);
  return gtp_success(id, "%s", "");
}

int gtp_dump_stack(char *, int id)
{
  dump_stack();
  return gtp_success(id, "%s", "");
}

int gtp_echo(char *s, int id)
{
  return gtp_success(id, "%s", s);
}

int gtp_help(char *, int id);

// The command table, searched in this order and listed by help.
const gtp_command commands[] = {
  {"all_legal", gtp_all_legal},
  {"attack", gtp_attack},
  {"black", gtp_playblack},
  {"boardsize", gtp_set_boardsize},
  {"color", gtp_what_color},
  {"combination_attack", gtp_combination_attack},
  {"countlib", gtp_countlib},
  {"debug_influence", gtp_debug_influence},
  {"debug_move_influence", gtp_debug_move_influence},
  {"decrease_depths", gtp_decrease_depths},
  {"defend", gtp_defend},
  {"dragon_data", gtp_dragon_data},
  {"dragon_status", gtp_dragon_status},
  {"dump_stack", gtp_dump_stack},
  {"echo", gtp_echo},
  {"estimate_score", gtp_estimate_score},
  {"eval_eye", gtp_eval_eye},
  {"final_score", gtp_final_score},
  {"final_status", gtp_final_status},
  {"final_status_list", gtp_final_status_list},
  {"findlib", gtp_findlib},
  {"fixed_handicap", gtp_fixed_handicap},
  {"genmove_black", gtp_genmove_black},
  {"genmove_white", gtp_genmove_white},
  {"get_life_node_counter", gtp_get_life_node_counter},
  {"get_owl_node_counter", gtp_get_owl_node_counter},
  {"get_reading_node_counter", gtp_get_reading_node_counter},
  {"get_trymove_counter", gtp_get_trymove_counter},
  {"qv_genmove", gtp_genmove},
  {"help", gtp_help},
  {"increase_depths", gtp_increase_depths},
  {"influence", gtp_influence},
  {"is_legal", gtp_is_legal},
  {"komi", gtp_set_komi},
  {"level", gtp_set_level},
  {"loadsgf", gtp_loadsgf},
  {"move_influence", gtp_move_influence},
  {"name", gtp_name},
  {"new_score", gtp_estimate_score},
  {"owl_attack", gtp_owl_attack},
  {"owl_defend", gtp_owl_defend},
  {"popgo", gtp_popgo},
  {"captures", gtp_captures},
  {"protocol_version", gtp_protocol_version},
  {"quit", gtp_quit},
  {"report_uncertainty", gtp_report_uncertainty},
  {"reset_life_node_counter", gtp_reset_life_node_counter},
  {"reset_owl_node_counter", gtp_reset_owl_node_counter},
  {"reset_reading_node_counter", gtp_reset_reading_node_counter},
  {"reset_trymove_counter", gtp_reset_trymove_counter},
  {"same_dragon", gtp_same_dragon},
  {"showboard", gtp_showboard},
  {"trymove", gtp_trymove},
  {"tune_move_ordering", gtp_tune_move_ordering},
  {"undo", gtp_undo},
  {"version", gtp_version},
  {"white", gtp_playwhite},
  {"worm_cutstone", gtp_worm_cutstone},
  {"worm_data", gtp_worm_data},
  {nullptr, nullptr},
};

int gtp_help(char *, int id)
{
  gtp_printid(id, 0);
  for (const gtp_command *c = commands; c->name; c++)
    gtp_printf("%s\n", c->name);
  gtp_printf("\n");
  return GTP_OK;
}

}  // namespace

void play_gtp()
{
  board_size = 19;
  gtp_internal_set_boardsize(19);
  reset_engine();
  new_starting_position();
  gtp_main_loop(commands);
}
