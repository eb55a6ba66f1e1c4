// The matcher's index: at every anchor kind and window, the candidates it
// hands out that pass the prefilter are exactly the records and
// transformations the plain scan of the table would pass, in the scan's
// order; the databases of the program and the test database alike.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "matcher_internal.h"
#include "pattern_support.h"

namespace {

using candidate_list = std::vector<std::pair<int, int>>;  // (record, transformation)

candidate_list scan_table(const struct pattern_db *pdb, int anchor, uint32_t window)
{
  candidate_list found;
  int record = 0;
  for (const struct pattern *pattern = pdb->patterns; pattern->patn; pattern++, record++) {
    if (pattern->anchored_at_X != anchor)
      continue;
    for (int ll = first_transformation(pattern->trfno); ll <= last_transformation(pattern->trfno);
         ll++)
      if ((window & pattern->and_mask[ll]) == pattern->val_mask[ll])
        found.emplace_back(record, ll);
  }
  return found;
}

candidate_list from_index(const struct pattern_db *pdb, int anchor, uint32_t window)
{
  candidate_list found;
  candidate_range range = match_candidates(pdb, anchor, window);
  for (const match_candidate *c = range.begin; c != range.end; c++) {
    const struct pattern &pattern = pdb->patterns[c->record];
    EXPECT_EQ(c->and_mask, pattern.and_mask[c->ll]);
    EXPECT_EQ(c->val_mask, pattern.val_mask[c->ll]);
    if ((window & c->and_mask) == c->val_mask)
      found.emplace_back(static_cast<int>(c->record), static_cast<int>(c->ll));
  }
  return found;
}

// Windows the records demand (each record's own value word, so that every
// record passes somewhere) and random ones with few off-board points.
std::vector<uint32_t> windows_of(const struct pattern_db *pdb)
{
  std::vector<uint32_t> windows;
  for (const struct pattern *pattern = pdb->patterns; pattern->patn; pattern++)
    for (int ll = 0; ll < 8; ll++)
      windows.push_back(pattern->val_mask[ll]);
  std::mt19937 random(7);
  for (int k = 0; k < 2000; k++) {
    uint32_t window = 0;
    for (int point = 0; point < 16; point++)
      window = (window << 2) | (random() % 7 == 0 ? WINDOW_OFF_BOARD : random() % 3);
    windows.push_back(window);
  }
  return windows;
}

TEST(MatchIndex, PassesWhatThePlainScanPassesInItsOrder)
{
  std::vector<const struct pattern_db *> databases = {&testpat_db};
  for (const struct profiled_pattern_db *db = profiled_pattern_dbs; db->name; db++)
    databases.push_back(db->pdb);
  for (const struct pattern_db *pdb : databases) {
    if (!pdb->patterns->patn)
      continue;
    for (uint32_t window : windows_of(pdb))
      for (int anchor : {ANCHOR_OWN, ANCHOR_OPPONENT})
        ASSERT_EQ(from_index(pdb, anchor, window), scan_table(pdb, anchor, window))
            << pdb->patterns->name << " window " << std::hex << window;
  }
}

}  // namespace
