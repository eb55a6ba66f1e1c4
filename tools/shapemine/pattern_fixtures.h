// The fixture pass: matches the waiting general move-pattern table at
// every position of the mining records and reports, per record, how often
// its shape stood on the board and how often the professional played its
// move; writes one fixture position per record for the unit tests, and for
// the records with an antisuji mark how often the professional played the
// marked point, with a few of those positions; and the records whose move
// stood on the first two lines, their counts there against higher up.
#pragma once

#include <string>

namespace shapemine {

struct FixtureOptions {
  std::string games_dir = "/usr/share/goban";
  std::string stats_path = "pattern-stats.txt";   // per-record counts
  std::string fixtures_path;                       // fixture positions, none when empty
  std::string low_path;                            // first-two-line report, none when empty
  int every = 1;                                   // positions sampled: every n-th move
  int first_move = 1;                              // positions sampled: moves first_move
  int last_move = 1 << 30;                         // to last_move of each record
  std::string antisuji_path;                       // antisuji counts and positions, none when empty
  std::string pattern_source = QV_PATTERN_SOURCE;  // the source the marks are read from
  int antisuji_examples = 3;                       // positions written per record
};

int run_fixtures(const FixtureOptions &options);

}  // namespace shapemine
