// The matcher's index: for each database, anchor kind and content of the
// anchor's four orthogonal neighbours, the records and transformations
// whose prefilter admits that content, with bit sets that test the other
// twelve window points, the extent at the anchor and the element points
// near it for 64 candidates at a time, and each candidate's transformed
// elements.  A match then tries only the candidates that pass, in the
// order of the plain scan, so that it finds the same matches in the same
// order at a fraction of the tests, reading a record only for a match.
#include "matcher_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <memory>
#include <vector>

#include "io.h"

namespace {

// The mask of the neighbours' bits in the window word.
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

// One record under one transformation as every list holds it, with the
// window contents its prefilter admits at the probed points (bit
// 4 point + content).
struct variant {
  match_candidate candidate;
  uint64_t admitted;
  int anchor;                   // the record's anchor kind
  uint32_t key_and, key_val;    // its prefilter on the four neighbours
};

struct table_index {
  const struct pattern_db *pdb;
  const struct pattern *table;
  std::vector<variant> variants;  // in scan order
  // By record: the index in variants of its transformation 0, that is its
  // first variant's less its first transformation.
  std::vector<int> variant_base;
  std::vector<match_candidate> candidates;  // list after list
  std::vector<candidate_sets> sets;
  std::vector<uint32_t> far_masks;
  std::vector<transformed_element> elements;
  list_place lists[2][NUM_KEYS];
  // The same lists as the matcher reads them, by anchor slot and key, set
  // when the index is built (the arrays do not move after it).
  candidate_list ready[2][NUM_KEYS];
  // The largest row or column distance of an element from its anchor,
  // over the records of each anchor kind (by anchor_slot).
  int reach[2];
  int fitted_size;              // the database's fixed_for_size when the extent sets were set
};

// The bits of the anchor rows or columns at which the candidates of one
// word (bit k for candidate k) fit, from their ranges first[k] to
// last[k] clipped to the board's arrays: a candidate enters at its first
// row and leaves after its last, so one sweep sets them all.
void set_anchor_bits(uint64_t sets[MAX_BOARD], const int first[64], const int last[64],
                     int count)
{
  uint64_t enter[MAX_BOARD + 1] = {};
  uint64_t leave[MAX_BOARD + 1] = {};
  for (int k = 0; k < count; k++) {
    const int from = std::max(first[k], 0);
    const int to = std::min(last[k], MAX_BOARD - 1);
    if (from <= to) {
      enter[from] |= uint64_t{1} << k;
      leave[to + 1] |= uint64_t{1} << k;
    }
  }
  uint64_t inside = 0;
  for (int a = 0; a < MAX_BOARD; a++) {
    inside = (inside | enter[a]) & ~leave[a];
    sets[a] = inside;
  }
}

// Sets the extent sets of every list from the records' extents at the
// board size (the extents are those fitted to fixed_for_size): a
// transformed extent from lo to hi, relative to the anchor, lies on the
// board at the anchor rows or columns -lo to board_size - 1 - hi.
// The anchor rows and columns at which a record's extent under one
// transformation lies on the board.
struct anchor_range {
  int first_row, last_row, first_col, last_col;
};

void fit_extent_sets(table_index &index)
{
  const int bs = board_size;
  // Each variant's ranges, computed once for all the lists that hold it.
  std::vector<anchor_range> ranges(index.variants.size());
  for (size_t k = 0; k < ranges.size(); k++) {
    const match_candidate &candidate = index.variants[k].candidate;
    const struct pattern &pattern = index.table[candidate.record];
    int mi, mj, xi, xj;
    transformed_offset(pattern.mini, pattern.minj, 0, 0, &mi, &mj, candidate.ll);
    transformed_offset(pattern.maxi, pattern.maxj, 0, 0, &xi, &xj, candidate.ll);
    ranges[k] = {-std::min(mi, xi), bs - 1 - std::max(mi, xi), -std::min(mj, xj),
                 bs - 1 - std::max(mj, xj)};
  }
  for (const auto &kind : index.lists)
    for (const list_place &place : kind)
      for (uint32_t word = 0; 64 * word < place.count; word++) {
        const int count = static_cast<int>(std::min<uint32_t>(64, place.count - 64 * word));
        int first_row[64], last_row[64], first_col[64], last_col[64];
        for (int k = 0; k < count; k++) {
          const match_candidate &candidate = index.candidates[place.first + 64 * word + k];
          const anchor_range &range =
              ranges[index.variant_base[candidate.record] + candidate.ll];
          first_row[k] = range.first_row;
          last_row[k] = range.last_row;
          first_col[k] = range.first_col;
          last_col[k] = range.last_col;
        }
        candidate_sets &sets = index.sets[place.sets + word];
        set_anchor_bits(sets.row_fits, first_row, last_row, count);
        set_anchor_bits(sets.col_fits, first_col, last_col, count);
      }
  index.fitted_size = index.pdb->fixed_for_size;
}

// The element points of a candidate, from its transformed elements: bits
// in the near box, row masks for the others.
void add_element_points(table_index &index, match_candidate &candidate)
{
  const transformed_element *elements = &index.elements[candidate.elements];
  int min_row = MAX_BOARD, max_row = -MAX_BOARD, min_col = MAX_BOARD, max_col = -MAX_BOARD;
  for (int k = 0; k < candidate.element_count; k++) {
    int x = elements[k].x;
    int y = elements[k].y;
    if (in_near_box(x, y)) {
      candidate.near_elements |= uint64_t{1} << near_bit(x, y);
      continue;
    }
    min_row = std::min(min_row, x);
    max_row = std::max(max_row, x);
    min_col = std::min(min_col, y);
    max_col = std::max(max_col, y);
  }
  if (min_row > max_row)
    return;
  candidate.far_row = static_cast<int8_t>(min_row);
  candidate.far_col = static_cast<int8_t>(min_col);
  candidate.far_rows = static_cast<uint8_t>(max_row - min_row + 1);
  candidate.far_masks = static_cast<uint32_t>(index.far_masks.size());
  index.far_masks.resize(index.far_masks.size() + candidate.far_rows);
  for (int k = 0; k < candidate.element_count; k++) {
    int x = elements[k].x;
    int y = elements[k].y;
    if (!in_near_box(x, y))
      index.far_masks[candidate.far_masks + x - min_row] |= 1u << (y - min_col);
  }
}

// Whether a candidate's prefilter settles the board test of its element
// of attribute att at the transformed offset (x, y): in the window the
// prefilter demands of each attribute what the element test does, but
// for ATT_INTRUSION, which it lets an opponent stone pass.
bool settled_by_prefilter(int att, int x, int y)
{
  return in_window(x, y) && att != ATT_INTRUSION;
}

// The elements of a candidate transformed, those the prefilter does not
// settle first, and the class bits its element test needs.
void add_elements(table_index &index, match_candidate &candidate)
{
  const struct pattern &pattern = index.table[candidate.record];
  candidate.elements = static_cast<uint32_t>(index.elements.size());
  candidate.element_count = static_cast<uint16_t>(pattern.patlen);
  constexpr int status_bits = CLASS_OWN_NOT_DEAD | CLASS_OWN_NOT_ALIVE | CLASS_OPPONENT_NOT_DEAD
                              | CLASS_OPPONENT_NOT_ALIVE;
  candidate.status_class = static_cast<uint8_t>(pattern.class_ & status_bits);
  candidate.connection = pattern.class_ & CLASS_CONNECTION;
  for (int k = 0; k < pattern.patlen; k++) {
    const struct patval &e = pattern.patn[k];
    int x, y;
    transformed_offset(e.x, e.y, 0, 0, &x, &y, candidate.ll);
    index.elements.push_back(
        {static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<uint8_t>(e.att)});
  }
  // The settled ones moved behind the others, each part in its order.
  static std::vector<transformed_element> settled;
  settled.clear();
  auto kept = index.elements.begin() + candidate.elements;
  for (auto e = kept; e != index.elements.end(); ++e)
    if (settled_by_prefilter(e->att, e->x, e->y))
      settled.push_back(*e);
    else
      *kept++ = *e;
  candidate.tested_count =
      static_cast<uint16_t>(kept - (index.elements.begin() + candidate.elements));
  std::copy(settled.begin(), settled.end(), kept);
}

// The window contents c with (c AND and_bits) == val_bits, as bit c, for
// each 4 and_bits + val_bits of a point's prefilter.
constexpr std::array<uint8_t, 16> admitted_by_masks = [] {
  std::array<uint8_t, 16> admitted{};
  for (uint32_t masks = 0; masks < 16; masks++)
    for (uint32_t content = 0; content < 4; content++)
      if ((content & (masks >> 2)) == (masks & 3u))
        admitted[masks] |= static_cast<uint8_t>(1u << content);
  return admitted;
}();

// The contents the prefilter of pattern under ll admits at the window
// point of shift, as bit c for content c.
uint32_t admitted_contents(const struct pattern &pattern, int ll, int shift)
{
  uint32_t and_bits = (pattern.and_mask[ll] >> shift) & 3u;
  uint32_t val_bits = (pattern.val_mask[ll] >> shift) & 3u;
  return admitted_by_masks[4 * and_bits + val_bits];
}

void build_variants(table_index &index)
{
  uint32_t record = 0;
  for (const struct pattern *pattern = index.table; pattern->patn; pattern++, record++) {
    const int last = last_transformation(pattern->trfno);
    index.variant_base.push_back(static_cast<int>(index.variants.size())
                                 - first_transformation(pattern->trfno));
    for (int ll = first_transformation(pattern->trfno); ll <= last; ll++) {
      variant v{};
      v.candidate.record = record;
      v.candidate.ll = static_cast<int8_t>(ll);
      v.anchor = pattern->anchored_at_X;
      v.key_and = pattern->and_mask[ll] & key_bits();
      v.key_val = pattern->val_mask[ll] & key_bits();
      add_elements(index, v.candidate);
      add_element_points(index, v.candidate);
      for (int point = 0; point < PROBED_POINTS; point++)
        v.admitted |= uint64_t{admitted_contents(*pattern, ll, probed.shift[point])} << (4 * point);
      index.variants.push_back(v);
    }
  }
}

// One step of the transpose below: within each block of 2 half rows,
// the off-diagonal blocks of half rows and columns swapped (low: the low
// half of each block's columns).  The fixed shift lets the compiler
// treat several rows at once.
template <int half>
void swap_off_diagonal(uint64_t rows[64], uint64_t low)
{
  for (int block = 0; block < 64; block += 2 * half)
    for (int k = block; k < block + half; k++) {
      const uint64_t swapped = ((rows[k] >> half) ^ rows[k + half]) & low;
      rows[k + half] ^= swapped;
      rows[k] ^= swapped << half;
    }
}

// Transposes a 64 x 64 bit matrix: afterwards bit k of rows[s] is what
// bit s of rows[k] was.  Each step swaps the off-diagonal blocks of half
// the size within the blocks of the step before.
void transpose_bits(uint64_t rows[64])
{
  swap_off_diagonal<32>(rows, 0x00000000ffffffffu);
  swap_off_diagonal<16>(rows, 0x0000ffff0000ffffu);
  swap_off_diagonal<8>(rows, 0x00ff00ff00ff00ffu);
  swap_off_diagonal<4>(rows, 0x0f0f0f0f0f0f0f0fu);
  swap_off_diagonal<2>(rows, 0x3333333333333333u);
  swap_off_diagonal<1>(rows, 0x5555555555555555u);
}

// Marks the candidates of one word (at most 64 of them, candidate k in
// bit k) in its prefilter and element sets: the admitted contents and
// the near element points of the candidates, one row each, turned into
// one row per content and point (and then per content of a pair).
void add_to_sets(candidate_sets &sets, const variant *const *members, int count)
{
  static_assert(4 * PROBED_POINTS <= 64 && NEAR_BITS <= 64);
  uint64_t admitted[64] = {};
  uint64_t near[64] = {};
  for (int k = 0; k < count; k++) {
    admitted[k] = members[k]->admitted;
    near[k] = members[k]->candidate.near_elements;
    if (members[k]->candidate.far_rows)
      sets.far_element |= uint64_t{1} << k;
  }
  transpose_bits(admitted);
  transpose_bits(near);
  // Those admitting content c at the first point of a pair and d at the
  // second admit 4 c + d at the pair.
  for (int pair = 0; pair < PROBED_PAIRS; pair++)
    for (int c = 0; c < 4; c++)
      for (int d = 0; d < 4; d++)
        sets.accept[pair][4 * c + d] =
            admitted[4 * (2 * pair) + c] & admitted[4 * (2 * pair + 1) + d];
  for (int s = 0; s < NEAR_BITS; s++)
    sets.element_at[s] = near[s];
}

// Calls add(key) for each key whose neighbour contents the variant's
// prefilter admits.
template <class Add>
void for_admitted_keys(const variant &v, Add add)
{
  uint32_t allowed[4] = {};     // per neighbour, bit c for an admitted content c
  for (int k = 0; k < 4; k++)
    for (uint32_t content = 0; content < 4; content++)
      if ((content & (v.key_and >> key_shifts[k]) & 3u) == ((v.key_val >> key_shifts[k]) & 3u))
        allowed[k] |= 1u << content;
  for (uint32_t a0 = allowed[0]; a0; a0 &= a0 - 1)
    for (uint32_t a1 = allowed[1]; a1; a1 &= a1 - 1)
      for (uint32_t a2 = allowed[2]; a2; a2 &= a2 - 1)
        for (uint32_t a3 = allowed[3]; a3; a3 &= a3 - 1)
          add(std::countr_zero(a0) | std::countr_zero(a1) << 2 | std::countr_zero(a2) << 4
              | std::countr_zero(a3) << 6);
}

// The lists of one anchor kind: for each key, the records and
// transformations whose prefilter agrees with the key's neighbours, in
// scan order.
void add_lists(table_index &index, int anchor, list_place places[NUM_KEYS])
{
  std::vector<std::vector<const variant *>> members(NUM_KEYS);
  for (const variant &v : index.variants)
    if (v.anchor == anchor)
      for_admitted_keys(v, [&](uint32_t key) { members[key].push_back(&v); });
  for (uint32_t key = 0; key < NUM_KEYS; key++) {
    list_place &place = places[key];
    place.first = static_cast<uint32_t>(index.candidates.size());
    place.count = static_cast<uint32_t>(members[key].size());
    place.sets = static_cast<uint32_t>(index.sets.size());
    index.sets.resize(index.sets.size() + (place.count + 63) / 64);
    for (uint32_t k = 0; k < place.count; k++)
      index.candidates.push_back(members[key][k]->candidate);
    for (uint32_t word = 0; 64 * word < place.count; word++)
      add_to_sets(index.sets[place.sets + word], members[key].data() + 64 * word,
                  static_cast<int>(std::min<uint32_t>(64, place.count - 64 * word)));
  }
}

// Whether every element of a record lies inside its extent as compiled,
// and so inside the extent fitted to any board size: wherever the extent
// test passes, the element points are then on the board.
bool elements_inside_extent(const struct pattern &pattern)
{
  struct pattern compiled = pattern;
  compiled_extents(&compiled);
  for (int k = 0; k < pattern.patlen; k++) {
    const struct patval &e = pattern.patn[k];
    if (e.x < compiled.mini || e.x > compiled.maxi || e.y < compiled.minj || e.y > compiled.maxj)
      return false;
  }
  return true;
}

void build_index(table_index &index)
{
  index.reach[0] = index.reach[1] = 0;
  for (const struct pattern *pattern = index.table; pattern->patn; pattern++) {
    ASSERT1(elements_inside_extent(*pattern), -1, -1);
    int &reach = index.reach[anchor_slot(pattern->anchored_at_X)];
    for (int k = 0; k < pattern->patlen; k++)
      reach = std::max({reach, std::abs(pattern->patn[k].x), std::abs(pattern->patn[k].y)});
  }
  build_variants(index);
  add_lists(index, ANCHOR_OWN, index.lists[anchor_slot(ANCHOR_OWN)]);
  add_lists(index, ANCHOR_OPPONENT, index.lists[anchor_slot(ANCHOR_OPPONENT)]);
  for (int slot = 0; slot < 2; slot++)
    for (int key = 0; key < NUM_KEYS; key++) {
      const list_place &place = index.lists[slot][key];
      index.ready[slot][key] = {index.candidates.data() + place.first,
                                static_cast<int>(place.count), index.sets.data() + place.sets,
                                index.far_masks.data(), index.elements.data()};
    }
  fit_extent_sets(index);
}

// The indexes built so far, one per database; the last one found first,
// since the matcher is called many times in a row on one database.
std::vector<std::unique_ptr<table_index>> indexes;
table_index *last_found = nullptr;

table_index &index_of(const struct pattern_db *pdb)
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

database_lists database_lists_of(const struct pattern_db *pdb)
{
  table_index &index = index_of(pdb);
  if (index.fitted_size != pdb->fixed_for_size)
    fit_extent_sets(index);
  static_assert(sizeof index.ready == 2 * NUM_KEYS * sizeof(candidate_list));
  return {&index.ready[0][0]};
}

candidate_list match_candidates(const struct pattern_db *pdb, int anchor, uint32_t window)
{
  return candidates_at(database_lists_of(pdb), anchor, window);
}

int pattern_reach(const struct pattern_db *pdb, int anchor)
{
  return index_of(pdb).reach[anchor_slot(anchor)];
}
