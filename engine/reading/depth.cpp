// Reading depths, derived from the playing level at every engine reset
// unless the command line fixed a value.
#include <cmath>

#include "reading.h"

int depth;
int backfill_depth;
int backfill2_depth;
int superstring_depth;
int branch_depth;
// Once stackp passes this, move ordering scores four liberties like five.
int fourlib_depth;
int ko_depth;
// Below 2, the entry points of the combination search return without searching. Otherwise no new
// atari is tried once stackp exceeds it.
int aa_depth;
int owl_distrust_depth;
int owl_branch_depth;
int owl_reading_depth;
int owl_node_limit;

namespace {

// Owl node budgets of the lower levels, relative to the first entry.
const int node_limits[10] = {500, 450, 400, 325, 275, 200, 150, 100, 75, 50};

// One slot for each depth, not a stack, so a second save overwrites the first.
int save_depth;
int save_backfill_depth;
int save_backfill2_depth;
int save_superstring_depth;
int save_branch_depth;
int save_fourlib_depth;
int save_ko_depth;

int at_least(int value, int minimum)
{
  return value < minimum ? minimum : value;
}

int relative_node_limit(int index)
{
  // Multiplying before dividing keeps the integer ratio: entry 3 gives 325 * 1000 / 500 = 650,
  // where dividing first would give 0. The index must lie within 0 to 9.
  return at_least(node_limits[index] * 1000 / node_limits[0], 20);
}

void set_high_level_depths(int L)
{
  depth = at_least(L + 6, 6);
  ko_depth = at_least(L - 2, 1);
  backfill_depth = at_least(L + 2, 2);
  backfill2_depth = at_least(L - 5, 1);
  superstring_depth = at_least(L - 3, 1);
  branch_depth = at_least(L + 3, 3);
  fourlib_depth = at_least(L - 3, 1);
  aa_depth = at_least(L - 4, 0);
  owl_distrust_depth = at_least(L / 2 + 1, 1);
  owl_branch_depth = at_least(L / 2 + 3, 2);
  owl_reading_depth = at_least(L / 2 + 15, 5);
  // Half as many nodes again for each level above 10: 1000 at level 10, 1500 at 11, 2250 at 12.
  owl_node_limit = (int)(1000 * std::pow(1.5, L - 10));
}

void set_level_8_9_depths(int L)
{
  depth = at_least(L + 7, 6);
  ko_depth = at_least(L - 1, 1);
  backfill_depth = at_least(L + 3, 2);
  backfill2_depth = at_least(L - 4, 1);
  superstring_depth = 0;
  branch_depth = at_least(L + 4, 3);
  fourlib_depth = 7;
  aa_depth = at_least(L - 4, 0);
  owl_distrust_depth = at_least((L + 1) / 2 + 1, 1);
  owl_branch_depth = at_least((L + 1) / 2 + 3, 2);
  owl_reading_depth = at_least((L + 1) / 2 + 15, 5);
  // Level 9 reads entry 0 and gets 1000, the same as level 10; level 8 reads entry 1 and gets 900.
  owl_node_limit = relative_node_limit(9 - L);
}

void set_level_7_depths()
{
  depth = 15;
  ko_depth = 7;
  backfill_depth = 11;
  backfill2_depth = 4;
  superstring_depth = 0;
  branch_depth = 12;
  fourlib_depth = 7;
  aa_depth = 4;
  owl_distrust_depth = 5;
  owl_branch_depth = 7;
  owl_reading_depth = 19;
  owl_node_limit = relative_node_limit(2);
}

void set_low_level_depths(int L)
{
  depth = at_least(L + 8, 6);
  ko_depth = at_least(L - 1, 1);
  backfill_depth = at_least(L + 4, 2);
  backfill2_depth = at_least(L - 3, 1);
  superstring_depth = 0;
  branch_depth = at_least(L + 5, 3);
  fourlib_depth = at_least(L, 1);
  aa_depth = at_least(L - 3, 0);
  owl_distrust_depth = at_least((L + 1) / 2 + 1, 1);
  owl_branch_depth = at_least(L / 2 + 4, 2);
  owl_reading_depth = at_least(L / 2 + 16, 5);
  // Level 6 reads entry 2, as level 7 does, so both get 800; level 0 reads entry 8 and gets 150.
  owl_node_limit = relative_node_limit(8 - L);
}

void apply(int mandated, int &value)
{
  // -1 means that no value was given, so 0 is a real override.
  if (mandated != -1)
    value = mandated;
}

}  // namespace

void set_depth_values(int new_level)
{
  int L = clamp_level(new_level);
  if (L >= 10)
    set_high_level_depths(L);
  else if (L >= 8)
    set_level_8_9_depths(L);
  else if (L == 7)
    set_level_7_depths();
  else
    set_low_level_depths(L);

  urgent = 0;

  // These come after the level's values, which would otherwise overwrite them.
  apply(mandated_depth, depth);
  apply(mandated_backfill_depth, backfill_depth);
  apply(mandated_backfill2_depth, backfill2_depth);
  apply(mandated_superstring_depth, superstring_depth);
  apply(mandated_fourlib_depth, fourlib_depth);
  apply(mandated_ko_depth, ko_depth);
  apply(mandated_branch_depth, branch_depth);
  apply(mandated_aa_depth, aa_depth);
  apply(mandated_owl_distrust_depth, owl_distrust_depth);
  apply(mandated_owl_branch_depth, owl_branch_depth);
  apply(mandated_owl_reading_depth, owl_reading_depth);
  apply(mandated_owl_node_limit, owl_node_limit);
}

// Shifts the reading depths only. aa_depth stays put, so a combination search, which raises these
// by two for each atari and answer, keeps its reading margin but still ends at a fixed stack
// level.
void modify_depth_values(int n)
{
  depth += n;
  backfill_depth += n;
  backfill2_depth += n;
  superstring_depth += n;
  branch_depth += n;
  fourlib_depth += n;
  ko_depth += n;
}

void increase_depth_values()
{
  modify_depth_values(1);
}

// Must match each increase_depth_values call, or the shift stays in force.
void decrease_depth_values()
{
  modify_depth_values(-1);
}

// Calls must not nest before restore_depth_values, since the inner one would save the temporary
// values over the real ones. The owl depths and aa_depth are left alone.
void set_temporary_depth_values(int d, int b, int f, int k, int br, int b2, int ss)
{
  save_depth = depth;
  save_backfill_depth = backfill_depth;
  save_backfill2_depth = backfill2_depth;
  save_superstring_depth = superstring_depth;
  save_branch_depth = branch_depth;
  save_fourlib_depth = fourlib_depth;
  save_ko_depth = ko_depth;

  depth = d;
  backfill_depth = b;
  fourlib_depth = f;
  ko_depth = k;
  branch_depth = br;
  backfill2_depth = b2;
  superstring_depth = ss;
}

// Needs an earlier save. It also discards any shift or level change made to these seven depths
// since then.
void restore_depth_values()
{
  depth = save_depth;
  backfill_depth = save_backfill_depth;
  backfill2_depth = save_backfill2_depth;
  superstring_depth = save_superstring_depth;
  branch_depth = save_branch_depth;
  fourlib_depth = save_fourlib_depth;
  ko_depth = save_ko_depth;
}
