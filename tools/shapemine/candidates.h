// The mining pass: counts the local shapes around every professional move
// of the mining records by kind of move, then how often each frequent
// shape stood on the board with its centre free, and writes the candidate
// lists for curation.
#pragma once

#include <string>

namespace shapemine {

struct MineOptions {
  std::string games_dir = "/usr/share/goban";
  std::string out_dir = ".";
  int near_top = 120;           // candidates listed per kind, 5x5 window
  int wide_top = 60;            // candidates listed per kind, 7x7 window
};

// Writes summary.txt and candidates-near-KIND.txt, candidates-wide-KIND.txt
// into out_dir; returns the exit status.
int run_mining(const MineOptions &options);

}  // namespace shapemine
