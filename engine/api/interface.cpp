// The engine calling interface: moving a Position into the engine's tables
// and back, and the quorvin_ wrappers that run engine operations on one.
#include <cstring>

#include "cache.h"
#include "clock.h"
#include "liberty.h"

// Runs engine operations on a caller's Position by loading it into the global board, calling the
// engine there and, when the operation changes the board, copying the result back. The wrappers
// share that one board, so each load replaces what was there, and queries leave their position
// loaded. init_quorvin sets up the hashing before clear_board computes the hash of the empty
// board.
void init_quorvin(float memory)
{
  hash_init();
  // memory is in megabytes: 8 becomes 8388608 bytes.
  reading_cache_init((double)memory * 1024 * 1024);
  clear_board();
}

void position_to_globals(const Position *pos)
{
  // Set before setup_board, which is not given the size; the later rebuild of the strings scans
  // board_size lines.
  board_size = pos->boardsize;
  setup_board(pos->board, pos->ko_i, pos->ko_j, pos->last_i, pos->last_j,
              pos->white_captured, pos->black_captured);
}

void globals_to_position(Position *pos)
{
  pos->boardsize = board_size;
  std::memcpy(pos->board, p, sizeof pos->board);
  pos->ko_i = board_ko_i;
  pos->ko_j = board_ko_j;
  for (int k = 0; k < 2; k++) {
    pos->last_i[k] = last_moves_i[k];
    pos->last_j[k] = last_moves_j[k];
  }
  pos->white_captured = white_captured;
  pos->black_captured = black_captured;
}

void store_position(Position *pos)
{
  globals_to_position(pos);
}

void restore_position(const Position *pos)
{
  position_to_globals(pos);
}

void quorvin_force_to_globals(const Position *pos)
{
  position_to_globals(pos);
}

// Changes only pos; the global board keeps its old position until the next load.
void quorvin_clear_position(Position *pos, int boardsize)
{
  ASSERT1(3 <= boardsize && boardsize <= 21, -1, -1);
  pos->boardsize = boardsize;
  std::memset(pos->board, EMPTY, sizeof pos->board);
  pos->ko_i = -1;
  pos->ko_j = -1;
  for (int k = 0; k < 2; k++) {
    pos->last_i[k] = -1;
    pos->last_j[k] = -1;
  }
  pos->white_captured = 0;
  pos->black_captured = 0;
}

void quorvin_copy_position(Position *to, const Position *from)
{
  *to = *from;
}

// add_stone captures nothing, so add_setup_stone counts liberties afterwards, on the board left
// loaded here.
void quorvin_add_stone(Position *pos, int i, int j, int color)
{
  position_to_globals(pos);
  add_stone(i, j, color);
  globals_to_position(pos);
}

void quorvin_remove_stone(Position *pos, int i, int j)
{
  position_to_globals(pos);
  remove_stone(i, j);
  globals_to_position(pos);
}

int quorvin_is_legal(Position *pos, int i, int j, int color)
{
  position_to_globals(pos);
  return is_legal(i, j, color);
}

int quorvin_is_suicide(Position *pos, int i, int j, int color)
{
  position_to_globals(pos);
  return is_suicide(i, j, color);
}

int quorvin_placehand(Position *pos, int handicap)
{
  position_to_globals(pos);
  int placed = placehand(handicap);
  globals_to_position(pos);
  return placed;
}

int quorvin_sethand(Position *pos, int handicap, SGFNode *node)
{
  position_to_globals(pos);
  int placed = placehand(handicap);
  sgffile_recordboard(node);
  globals_to_position(pos);
  return placed;
}

void quorvin_recordboard(Position *pos, SGFNode *node)
{
  position_to_globals(pos);
  sgffile_recordboard(node);
}

// The caller checks legality first: play_move asserts an empty point but tests neither ko nor
// suicide.
void quorvin_play_move(Position *pos, int i, int j, int color)
{
  position_to_globals(pos);
  play_move(i, j, color);
  // Passes and moves replayed from a game record press the clock too.
  clock_push_button(color);
  globals_to_position(pos);
}

int quorvin_genmove(Position *pos, int *i, int *j, int color, int move_number)
{
  position_to_globals(pos);
  // position_to_globals leaves movenum alone, so the caller supplies it.
  movenum = move_number;
  // The move is only reported through i and j; pos stays as it was.
  return genmove(i, j, color);
}

int quorvin_attack(Position *pos, int m, int n, int *i, int *j)
{
  position_to_globals(pos);
  return attack(m, n, i, j);
}

int quorvin_find_defense(Position *pos, int m, int n, int *i, int *j)
{
  position_to_globals(pos);
  return find_defense(m, n, i, j);
}

void quorvin_who_wins(Position *pos, int color, float komi, FILE *outfile)
{
  position_to_globals(pos);
  who_wins(color, komi, outfile);
}

float quorvin_estimate_score(Position *pos, float komi, float *upper, float *lower)
{
  position_to_globals(pos);
  return estimate_score(komi, upper, lower);
}

void quorvin_examine_position(Position *pos, int color, int how_much)
{
  position_to_globals(pos);
  // The results stay in the engine's tables, such as dragon; nothing is written to pos.
  examine_position(color, how_much);
}
