// The professional game records the miner may read, and the replay of one
// record's main line on the engine's board.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace shapemine {

// Only the records whose file names start with "Hon", "hon", "M" or "Nih"
// are mined; the Tengen records ("T-") are kept out for measurement and
// are never opened.
bool is_mining_file(const std::string &name);

// The mining records of a directory, sorted by name.
std::vector<std::string> mining_files(const std::string &dir);

// Says on the error stream that a directory holds no mining record; the
// exit status to return then (1).
int report_no_mining_files(const std::string &dir);

// One professional move: the board (the engine's globals) holds the
// position before it while the visitor runs.
struct GameMove {
  std::string game;             // file name without the directory
  int number;                   // 1 for the first move of the record
  int i, j;                     // the move
  int color;                    // BLACK or WHITE
};

struct ReplayResult {
  bool read = false;            // the file parsed as SGF of a 19x19 game
  int moves = 0;                // moves visited
  int passes = 0;               // passes skipped
  std::string stopped;          // why the replay ended early, empty if it did not
};

// Replays the main line of a 19x19 record: setup stones, then every move
// (captures and ko by the engine's rules).  A pass is skipped; the replay
// stops at the first move onto an occupied point or an illegal move.
ReplayResult replay_game(const std::string &dir, const std::string &name,
                         const std::function<void(const GameMove &)> &visit);

}  // namespace shapemine
