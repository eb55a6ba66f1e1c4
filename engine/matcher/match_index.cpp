// The matcher's index: for each database, anchor kind and content of the
// anchor's four orthogonal neighbours, the records and transformations
// whose prefilter admits that content.  A match then tries only those
// candidates, in the order of the plain scan, so that it finds the same
// matches in the same order at a fraction of the tests.
#include "matcher_internal.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The window bits of the anchor's four orthogonal neighbours, gathered in
// one byte: the key of the index.
constexpr int key_shifts[4] = {window_shift(-1, 0), window_shift(0, -1), window_shift(0, 1),
                               window_shift(1, 0)};
constexpr int NUM_KEYS = 256;

uint32_t neighbour_key(uint32_t window)
{
  uint32_t key = 0;
  for (int k = 0; k < 4; k++)
    key |= ((window >> key_shifts[k]) & 3u) << (2 * k);
  return key;
}

// The window word whose neighbour bits are those of key, all others 0,
// and the mask of those bits.
uint32_t key_window(uint32_t key)
{
  uint32_t window = 0;
  for (int k = 0; k < 4; k++)
    window |= ((key >> (2 * k)) & 3u) << key_shifts[k];
  return window;
}

constexpr uint32_t key_bits()
{
  uint32_t bits = 0;
  for (int shift : key_shifts)
    bits |= 3u << shift;
  return bits;
}

// Index 0 of the anchor kinds is ANCHOR_OWN, 1 ANCHOR_OPPONENT.
int anchor_slot(int anchor)
{
  return anchor == ANCHOR_OWN ? 0 : 1;
}

struct table_index {
  const struct pattern_db *pdb;
  const struct pattern *table;
  std::vector<match_candidate> candidates;
  // candidates of [slot][key] are candidates[start[slot][key]] up to
  // candidates[start[slot][key + 1]]; start[1][0] continues start[0][NUM_KEYS].
  uint32_t start[2][NUM_KEYS + 1];
  int reach;                    // the largest row or column distance of an element from its anchor
};

void build_index(table_index &index)
{
  index.reach = 0;
  for (const struct pattern *pattern = index.table; pattern->patn; pattern++)
    for (int k = 0; k < pattern->patlen; k++)
      index.reach = std::max({index.reach, std::abs(pattern->patn[k].x),
                              std::abs(pattern->patn[k].y)});
  for (int slot = 0; slot < 2; slot++) {
    int anchor = slot == 0 ? ANCHOR_OWN : ANCHOR_OPPONENT;
    for (uint32_t key = 0; key < NUM_KEYS; key++) {
      index.start[slot][key] = static_cast<uint32_t>(index.candidates.size());
      uint32_t window = key_window(key);
      uint32_t record = 0;
      for (const struct pattern *pattern = index.table; pattern->patn; pattern++, record++) {
        if (pattern->anchored_at_X != anchor)
          continue;
        const int last = last_transformation(pattern->trfno);
        for (int ll = first_transformation(pattern->trfno); ll <= last; ll++) {
          uint32_t and_mask = pattern->and_mask[ll];
          uint32_t val_mask = pattern->val_mask[ll];
          if ((window & and_mask & key_bits()) != (val_mask & key_bits()))
            continue;
          index.candidates.push_back({and_mask, val_mask, record, static_cast<uint32_t>(ll)});
        }
      }
    }
    index.start[slot][NUM_KEYS] = static_cast<uint32_t>(index.candidates.size());
  }
}

// The indexes built so far, one per database; the last one found first,
// since the matcher is called many times in a row on one database.
std::vector<std::unique_ptr<table_index>> indexes;
table_index *last_found = nullptr;

const table_index &index_of(const struct pattern_db *pdb)
{
  if (last_found && last_found->pdb == pdb && last_found->table == pdb->patterns)
    return *last_found;
  for (auto &index : indexes)
    if (index->pdb == pdb && index->table == pdb->patterns) {
      last_found = index.get();
      return *index;
    }
  auto index = std::make_unique<table_index>();
  index->pdb = pdb;
  index->table = pdb->patterns;
  build_index(*index);
  indexes.push_back(std::move(index));
  last_found = indexes.back().get();
  return *last_found;
}

}  // namespace

candidate_range match_candidates(const struct pattern_db *pdb, int anchor, uint32_t window)
{
  const table_index &index = index_of(pdb);
  int slot = anchor_slot(anchor);
  uint32_t key = neighbour_key(window);
  const match_candidate *base = index.candidates.data();
  return {base + index.start[slot][key], base + index.start[slot][key + 1]};
}

int pattern_reach(const struct pattern_db *pdb)
{
  return index_of(pdb).reach;
}
