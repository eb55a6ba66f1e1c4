// The pattern profile: the matcher counts matches and the reading nodes of
// their callbacks in every record; --profile-patterns zeroes the counters
// at start-up and prints every pattern that matched when the run ends.
#include <cstdio>

#include "io.h"
#include "patterns.h"

namespace {

void clear_profile(struct pattern *pattern)
{
  for (; pattern->patn; pattern++) {
    pattern->hits = 0;
    pattern->reading_nodes = 0;
  }
}

// Prints the records of one table that matched and adds them to the totals.
// The third total is kept for the report's format and is always 0.
void print_profile(struct pattern *pattern, int *total_hits, int *total_nodes,
                   int *unused_total)
{
  for (; pattern->patn; pattern++) {
    if (pattern->hits <= 0)
      continue;
    *total_hits += pattern->hits;
    *total_nodes += pattern->reading_nodes;
    *unused_total = 0;
    std::fprintf(stderr, "%6d %9d %8.1f %s\n", pattern->hits, pattern->reading_nodes,
                 pattern->reading_nodes / (double)pattern->hits, pattern->name);
  }
}

}  // namespace

void prepare_pattern_profiling()
{
  for (const struct profiled_pattern_db *db = profiled_pattern_dbs; db->name; db++)
    clear_profile(db->pdb->patterns);
}

void report_pattern_profiling()
{
  int total_hits = 0;
  int total_nodes = 0;
  int unused_total = 0;
  for (const struct profiled_pattern_db *db = profiled_pattern_dbs; db->name; db++)
    print_profile(db->pdb->patterns, &total_hits, &total_nodes, &unused_total);
  std::fprintf(stderr, "------ ---------\n");
  std::fprintf(stderr, "%6d, %6d %9d\n", unused_total, total_hits, total_nodes);
}
