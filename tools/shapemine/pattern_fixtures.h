// The fixture pass: matches the waiting general move-pattern table at
// every position of the mining records and reports, per record, how often
// its shape stood on the board and how often the professional played its
// move; writes one fixture position per record for the unit tests.
#pragma once

#include <string>

namespace shapemine {

struct FixtureOptions {
  std::string games_dir = "/usr/share/goban";
  std::string stats_path = "pattern-stats.txt";   // per-record counts
  std::string fixtures_path;                       // fixture positions, none when empty
  int every = 1;                                   // positions sampled: every n-th move
};

int run_fixtures(const FixtureOptions &options);

}  // namespace shapemine
