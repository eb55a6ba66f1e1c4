// Shared helpers of the pattern unit tests: the reset every case starts
// from, the fixture tables compiled from tests/patterns/, and a scan that
// collects every match of a database on the current board.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "eyes.h"
#include "pattern_vocabulary.h"

// Fixture tables (tests/patterns/*.pat).
extern struct pattern testpat[];
extern struct pattern_db testpat_db;
extern struct fullboard_pattern testbook[];
extern struct eye_graph testgraphs[];

// The common reset of the unit tests at the given size, then every
// dragon's matcher status UNKNOWN and the node counter 0.
void reset_pattern_test(int size);

// "testpat", "attpat", "defpat" or "pat"; null for any other name.
struct pattern_db *database_by_name(const std::string &name);
struct pattern *find_pattern(struct pattern *table, const std::string &name);
// The records of a table, up to its end marker.
std::vector<struct pattern *> records(struct pattern *table);
// Elements in the notation "X(1,1) O(0,0) .(2,2)" in table order, the
// marks written "," (barrier) and "!" (intrusion).
std::string element_text(const struct pattern *p);
// The move offset as "(i,j)".
std::string move_text(const struct pattern *p);

struct PatternMatch {
  std::string name;
  int m, n;                     // anchor
  int ti, tj;                   // move point
  int ll;                       // transformation
};

// Matches the database at every stone of the board, in row-major order,
// for color, and returns the matches in the order reported.
std::vector<PatternMatch> match_all(struct pattern_db *pdb, int color,
                                    char goal[MAX_BOARD][MAX_BOARD] = nullptr);

// The matches of one pattern as sorted "vertex/ll" words, or "none".
std::string format_matches(const std::vector<PatternMatch> &matches, const std::string &name);

// Runs fn with the error stream captured and returns what it printed.
template <class F>
std::string capture_stderr(F fn)
{
  testing::internal::CaptureStderr();
  fn();
  return testing::internal::GetCapturedStderr();
}
