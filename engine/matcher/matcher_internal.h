// Private machinery of the pattern matcher: the index that narrows a
// database to the records whose prefilter and extent can pass at an
// anchor.  Only the matcher units include this header.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include <cstdint>

#include "board.h"
#include "patterns.h"

// offset, inline for the matcher's callers that map every match's move.
inline void transformed_offset(int i, int j, int basei, int basej, int *ti, int *tj, int trans)
{
  *ti = basei + transformations[trans][0][0] * i + transformations[trans][0][1] * j;
  *tj = basej + transformations[trans][1][0] * i + transformations[trans][1][1] * j;
}

// Restores the extent of an edge-constrained record from its height and
// width, as compiled; every refit to a board size widens that extent.
void compiled_extents(struct pattern *pattern);

// The box around the anchor whose points a candidate's element bits
// cover: rows -3 to 3, columns -3 to 4, bit 8 (row + 3) + column + 3.
constexpr int NEAR_REACH = 3;
constexpr int NEAR_BITS = 8 * (2 * NEAR_REACH + 1);
constexpr int near_bit(int row, int col)
{
  return 8 * (row + NEAR_REACH) + col + NEAR_REACH;
}
constexpr bool in_near_box(int row, int col)
{
  return row >= -NEAR_REACH && row <= NEAR_REACH && col >= -NEAR_REACH && col <= NEAR_REACH + 1;
}

// An element of a record under one transformation: its offset from the
// anchor and its attribute.
struct transformed_element {
  int8_t x, y;
  uint8_t att;
};

// One record under one transformation, with what the matcher's goal and
// element tests need of it, so that the record is read only for a match.
struct match_candidate {
  uint64_t near_elements;       // the transformed element points in the near box
  uint32_t record;              // index of the record in its table
  uint32_t elements;            // its first element in the list's elements
  uint16_t element_count;       // the record's patlen
  // The elements whose board test the prefilter does not settle come
  // first (tested_count of them), then those it settles: the points of
  // the window, where the prefilter demands what the element test does
  // (except for ATT_INTRUSION); each part in record order.
  uint16_t tested_count;
  uint8_t status_class;         // the record's class bits that the dragon status tests
  bool connection;              // whether the record has CLASS_CONNECTION
  int8_t ll;                    // the transformation
  // The element points outside the near box, as one bit mask per row:
  // rows far_row to far_row + far_rows - 1 from the anchor, bit k of a
  // row mask the column far_col + k, the masks from far_masks on in the
  // list's far_masks.  far_rows is 0 when every element point is in the
  // near box.
  int8_t far_row, far_col;
  uint8_t far_rows;
  uint32_t far_masks;
};

// Per 64 candidates of a list, the bit sets of those that admit each
// content of each pair of the window points other than the four
// neighbours (the probed points 2k and 2k + 1, content 4 c + d for c at
// the first and d at the second), of those whose transformed extent lies
// on the board at each anchor row and each anchor column, and of those
// with an element point at each point of the near box or outside it.
constexpr int PROBED_POINTS = 12;
constexpr int PROBED_PAIRS = PROBED_POINTS / 2;
struct candidate_sets {
  uint64_t accept[PROBED_PAIRS][16];
  uint64_t row_fits[MAX_BOARD];
  uint64_t col_fits[MAX_BOARD];
  uint64_t element_at[NEAR_BITS];
  uint64_t far_element;
};

// The candidates of one anchor kind and one content of the anchor's four
// orthogonal neighbours: the records and transformations whose prefilter
// agrees with that content, in the order the plain scan of the table
// would try them (records in table order, each record's transformations
// in increasing order).
struct candidate_list {
  const match_candidate *candidates;  // count of them
  int count;
  const candidate_sets *sets;   // one per 64 candidates
  const uint32_t *far_masks;    // the row masks of the far element points
  const transformed_element *elements;  // the candidates' elements
};

// The index's key of a window: the window bits of the anchor's four
// orthogonal neighbours gathered in one byte, those of the neighbour at
// key_shifts[k] in bits 2k and 2k + 1.  The neighbour below and the one
// to the right lie six bits apart in the window, as in the key, so that
// one shift brings both.
constexpr int NUM_KEYS = 256;
constexpr int key_shifts[4] = {window_shift(1, 0), window_shift(0, -1), window_shift(-1, 0),
                               window_shift(0, 1)};
static_assert(key_shifts[3] - key_shifts[0] == 6);
constexpr uint32_t neighbour_key(uint32_t window)
{
  return ((window >> key_shifts[0]) & 0xc3u) | ((window >> (key_shifts[1] - 2)) & 0x0cu)
         | ((window >> (key_shifts[2] - 4)) & 0x30u);
}
static_assert(neighbour_key(3u << key_shifts[0]) == 3u && neighbour_key(3u << key_shifts[1]) == 0xcu
                  && neighbour_key(3u << key_shifts[2]) == 0x30u
                  && neighbour_key(3u << key_shifts[3]) == 0xc0u
                  && neighbour_key(~(3u << key_shifts[0] | 3u << key_shifts[1]
                                     | 3u << key_shifts[2] | 3u << key_shifts[3]))
                         == 0,
              "each neighbour's bits in its place of the key, and no other point's");

// Where one list lies in its database's arrays.
struct list_place {
  uint32_t first;               // the list's first entry in candidates
  uint32_t count;
  uint32_t sets;                // its first entry in sets
};

// The lists of one database, with their extent sets fitted to the board
// size, for the lookups of one matching at many anchors.
struct database_lists {
  const candidate_list *lists;  // ANCHOR_OWN's lists by key, then ANCHOR_OPPONENT's
};

// Those of pdb; pdb's extents must be fitted to board_size.
database_lists database_lists_of(const struct pattern_db *pdb);

// The candidates of the lists at an anchor of kind anchor (ANCHOR_OWN or
// ANCHOR_OPPONENT) whose window word is window.
inline const candidate_list &candidates_at(const database_lists &lists, int anchor,
                                           uint32_t window)
{
  const int first = anchor == ANCHOR_OWN ? 0 : NUM_KEYS;
  return lists.lists[first + neighbour_key(window)];
}

// Whether shift is that of one of the four neighbours in the window.
constexpr bool is_key_shift(int shift)
{
  for (int key_shift : key_shifts)
    if (key_shift == shift)
      return true;
  return false;
}

// The shifts of the other window points, in pairs: first, in window
// order, each point whose next point in the word is another of them, with
// that point (their contents are then one group of four bits of the
// word), then the points left over, in window order.
struct probed_shifts {
  int shift[PROBED_POINTS];
};
constexpr probed_shifts other_shifts()
{
  probed_shifts others{};
  bool paired[32] = {};
  int k = 0;
  for (int shift = 30; shift >= 2; shift -= 2)
    if (!paired[shift] && !is_key_shift(shift) && !is_key_shift(shift - 2)) {
      others.shift[k++] = shift;
      others.shift[k++] = shift - 2;
      paired[shift] = paired[shift - 2] = true;
    }
  for (int shift = 30; shift >= 0; shift -= 2)
    if (!paired[shift] && !is_key_shift(shift))
      others.shift[k++] = shift;
  return others;
}
constexpr probed_shifts probed = other_shifts();
static_assert(probed.shift[0] == probed.shift[1] + 2 && probed.shift[8] == probed.shift[9] + 2,
              "five pairs of neighbours in the word");

// Where the window word's other points are looked up in the sets: one
// content a pair of points.
struct window_probe {
  uint32_t content[PROBED_PAIRS];
};

// The candidates of pdb at an anchor of kind anchor (ANCHOR_OWN or
// ANCHOR_OPPONENT) whose window word is window; their extent sets are
// fitted to board_size (pdb's extents must be).  The index of a table is
// built at its first use and kept for the run: the databases are static
// tables whose elements never change.
candidate_list match_candidates(const struct pattern_db *pdb, int anchor, uint32_t window);
// The window's contents at the probed points, read at every anchor (in
// this header so that the matcher's compiler sees through it).
inline window_probe probe_window(uint32_t window)
{
  window_probe probe;
  for (int pair = 0; pair < PROBED_PAIRS; pair++) {
    const int first = probed.shift[2 * pair];
    const int second = probed.shift[2 * pair + 1];
    // A pair of neighbours in the word is read as one group of four bits.
    probe.content[pair] = first == second + 2 ? (window >> second) & 15u
                                              : ((window >> first) & 3u) << 2
                                                    | ((window >> second) & 3u);
  }
  return probe;
}
// The candidates 64 word to 64 word + 63 of list whose prefilter passes
// the window probed and whose extent lies on the board at the anchor
// (m, n), as bit k for candidate 64 word + k.
inline uint64_t passing_candidates(const candidate_list &list, int word,
                                   const window_probe &probe, int m, int n)
{
  const candidate_sets &sets = list.sets[word];
  uint64_t bits = sets.row_fits[m] & sets.col_fits[n];
  for (int k = 0; k < PROBED_PAIRS; k++)
    bits &= sets.accept[k][probe.content[k]];
  return bits;
}
// The same without the extent test (the matcher's trace shows the
// extent test).
inline uint64_t prefilter_candidates(const candidate_list &list, int word,
                                     const window_probe &probe)
{
  const candidate_sets &sets = list.sets[word];
  uint64_t bits = ~uint64_t{0};
  for (int k = 0; k < PROBED_PAIRS; k++)
    bits &= sets.accept[k][probe.content[k]];
  int rest = list.count - 64 * word;
  return rest >= 64 ? bits : bits & ((uint64_t{1} << rest) - 1);
}
// Those of bits that may have an element point in the goal, whose points
// in the near box of the anchor are the bits of near (as in
// near_elements).
inline uint64_t may_reach_goal(const candidate_list &list, int word, uint64_t bits, uint64_t near)
{
  const candidate_sets &sets = list.sets[word];
  uint64_t reach = sets.far_element;
  for (; near; near &= near - 1)
    reach |= sets.element_at[__builtin_ctzll(near)];
  return bits & reach;
}

// The largest row or column distance of an element of a record of pdb
// anchored on anchor (ANCHOR_OWN or ANCHOR_OPPONENT) from the record's
// anchor; no transformation changes it.
int pattern_reach(const struct pattern_db *pdb, int anchor);

// The window codes of the board's rows for one colour, for a matching
// at many anchors of one position: entry i + 1 for row i, column j's code
// in bits 60 - 2j and 61 - 2j, the columns beyond the board's edges and
// the rows -1 and board_size on coded off the board; bit e of read for
// each entry e that holds its row.
struct board_rows {
  uint64_t row[MAX_BOARD + 3];
  uint32_t read;
};

// One matching of a database for one colour, at as many anchors as the
// caller asks: the database fitted to the board size, its lists and the
// class table of the colour, set up once.
struct matching {
  struct pattern_db *pdb;
  int color;
  database_lists lists;
  // Which class bits the status of the dragon at a stone rejects, by
  // [matcher_status][board value].
  int class_table[4][3];
  // Null, or the board's rows as they stand at every anchor of the
  // matching (the caller's callback takes back the moves it tries).
  board_rows *rows;
};
matching start_matching(struct pattern_db *pdb, int color);
// Has the matching read its windows from rows, which it fills as the
// anchors need them: the board must then stay as it is for the rest of
// the matching.
void keep_board_rows(matching &matching, board_rows &rows);
// The goal's points as one mask per row, bit j of rows()[i] for the point
// (i, j), with NEAR_REACH empty rows before the board's first row and
// after its last, so that the rows near any anchor are read without a
// test.  Zero-initialized it holds no point.
struct goal_row_masks {
  uint32_t padded[NEAR_REACH + MAX_BOARD + NEAR_REACH];
  uint32_t *rows() { return padded + NEAR_REACH; }
  const uint32_t *rows() const { return padded + NEAR_REACH; }
};
// matchpat's matching at (m, n) for the setup of start_matching.
// goal_rows: null, or, for a caller whose callback leaves the goal as it
// is, the goal's points as row masks, from which the goal near the anchor
// is read once instead of again after every match.
void match_anchor(const matching &matching, int m, int n, matchpat_callback_fn_ptr callback,
                  void *callback_data, char goal[MAX_BOARD][MAX_BOARD],
                  const goal_row_masks *goal_rows);
