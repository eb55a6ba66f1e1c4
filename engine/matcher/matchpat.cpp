// The pattern matcher: finds the records of one database around an anchor
// stone under the transformations each record allows, and reports every
// match to the caller's callback.  Also the refit of edge-constrained
// extents to the board size, the coordinate mapping of the generated
// functions and helpers, and the whole-board matcher of the opening books.
#include <algorithm>
#include <bit>
#include <cstring>

#include "analysis.h"
#include "matcher_internal.h"
#include "patterns.h"

// Both apply the table `transformations` of pattern_codes.h.
void offset(int i, int j, int basei, int basej, int *ti, int *tj, int trans)
{
  transformed_offset(i, j, basei, basej, ti, tj, trans);
}

void transform(int i, int j, int *ti, int *tj, int trans)
{
  offset(i, j, 0, 0, ti, tj, trans);
}

namespace {

// The element test: (board value AND and_mask) == val_mask, indexed by
// [colour - 1][attribute].  Row 0 is for WHITE, row 1 for BLACK.
const int and_mask[2][NUM_ATTRIBUTES] = {
  {3, 3, 3, 1, 2, 3, 3, 3},
  {3, 3, 3, 2, 1, 3, 3, 3},
};
const int val_mask[2][NUM_ATTRIBUTES] = {
  {0, 2, 1, 0, 0, 0, 0, 0},
  {0, 1, 2, 0, 0, 0, 0, 0},
};

}  // namespace

// The extents as compiled: the elements' box on the constrained sides.
void compiled_extents(struct pattern *pattern)
{
  int ec = pattern->edge_constraints;
  if (ec & EDGE_TOP)
    pattern->maxi = pattern->mini + pattern->height;
  if (ec & EDGE_BOTTOM)
    pattern->mini = pattern->maxi - pattern->height;
  if (ec & EDGE_LEFT)
    pattern->maxj = pattern->minj + pattern->width;
  if (ec & EDGE_RIGHT)
    pattern->minj = pattern->maxj - pattern->width;
}

namespace {

// Refits the extents of the edge-constrained records of one table to the
// board size: first restore the compiled extent from height and width, then
// stretch it to board_size rows or columns away from each constrained edge,
// so that it fits on the board only where that edge lies on the board's edge.
void fixup_patterns_for_board_size(struct pattern *pattern)
{
  const int bs = board_size;
  for (; pattern->patn; pattern++) {
    int ec = pattern->edge_constraints;
    if (ec == 0)
      continue;
    compiled_extents(pattern);

    if ((ec & EDGE_TOP) && pattern->maxi < pattern->mini + bs - 1)
      pattern->maxi = pattern->mini + bs - 1;
    if ((ec & EDGE_BOTTOM) && pattern->mini > pattern->maxi - bs + 1)
      pattern->mini = pattern->maxi - bs + 1;
    if ((ec & EDGE_LEFT) && pattern->maxj < pattern->minj + bs - 1)
      pattern->maxj = pattern->minj + bs - 1;
    if ((ec & EDGE_RIGHT) && pattern->minj > pattern->maxj - bs + 1)
      pattern->minj = pattern->maxj - bs + 1;
  }
}

// The 4x4 window around the anchor, rows m-1..m+2 and columns n-1..n+2,
// two bits a point at window_shift: empty, own stone, opponent stone or off
// the board (the WINDOW_* codes).  For WHITE a stone's board value is its
// code, for BLACK 3 minus it.
static_assert(WINDOW_EMPTY == EMPTY && WINDOW_OWN == WHITE && WINDOW_OPPONENT == BLACK);

// The codes for color of four board points whose bytes are those of
// bytes (the first point's the lowest), the first point's in the two
// highest of eight bits, as the window holds a row.  A board point holds
// EMPTY, WHITE or BLACK.
uint32_t row_codes(uint32_t bytes, int color)
{
  // One multiplication moves byte k's two bits to bit 30 - 2k, the terms
  // of the product landing on distinct bits, so no carry mixes them.
  const uint64_t values = bytes & 0x03030303u;
  uint32_t codes = static_cast<uint32_t>((values * 0x40100401u) >> 24) & 0xffu;
  // For BLACK the stone codes swap: 1 (WHITE) becomes opponent 2 and 2
  // (BLACK) own 1.
  if (color == BLACK)
    codes = ((codes & 0x55u) << 1) | ((codes >> 1) & 0x55u);
  return codes;
}

uint32_t window_word(int m, int n, int color)
{
  static_assert(sizeof(Intersection) == 1 && std::endian::native == std::endian::little,
                "the first point's byte is the word's lowest");
  static_assert(window_shift(-1, -1) == 30 && window_shift(0, -1) == 22 && MAX_BOARD >= 4);
  static_assert(WINDOW_OFF_BOARD == 3, "an off-board point's code has both bits set");
  // The columns n - 1 to n + 2 beyond the board's edges, as the codes of
  // a row that are off the board.
  // Column n - 1 is off the board at n = 0, and the columns from
  // board_size on are the last board_size - n + 1 or fewer.
  uint32_t off_columns = n == 0 ? WINDOW_OFF_BOARD << 6 : 0u;
  if (n + 2 >= board_size)
    off_columns |= 0xffu >> (2 * (board_size - n + 1));
  // A row's four points read at once, from a start inside the row's array
  // (the points read beyond the board's edge are replaced by the
  // off-board code).
  const int start = std::clamp(n - 1, 0, MAX_BOARD - 4);
  const int skew = 8 * (n - 1 - start);
  uint32_t word = 0;
  // Row by row from the top left point, the shift steps down by 8.
  int shift = window_shift(-1, -1) - 6;
  for (int i = m - 1; i <= m + 2; i++, shift -= 8) {
    uint32_t codes = 0xffu;
    if (static_cast<unsigned>(i) < static_cast<unsigned>(board_size)) {
      uint32_t bytes;
      std::memcpy(&bytes, &p[i][start], 4);
      bytes = skew >= 0 ? bytes >> skew : bytes << -skew;
      codes = row_codes(bytes, color) | off_columns;
    }
    word |= codes << shift;
  }
  return word;
}

// Reads the board's rows of the entries set in entries into rows (entry
// i + 1 for row i), for color.
void read_rows(board_rows &rows, uint32_t entries, int color)
{
  static_assert(WINDOW_OFF_BOARD == 3 && MAX_BOARD <= 22, "column 21's code lies in bits 18, 19");
  // The columns from board_size on, and column -1 in the two top bits.
  const uint64_t off_columns =
      (uint64_t{WINDOW_OFF_BOARD} << 62) | ((uint64_t{1} << (62 - 2 * board_size)) - 1);
  rows.read |= entries;
  for (; entries; entries &= entries - 1) {
    const int i = std::countr_zero(entries) - 1;
    uint64_t row = off_columns;
    // Four points at once, column j's code landing in bits 60 - 2j and
    // 61 - 2j; a read past the row's array starts earlier and is shifted
    // back, and the points beyond the board keep the off-board code.
    for (int j = 0; j < board_size; j += 4) {
      const int start = std::min(j, MAX_BOARD - 4);
      uint32_t bytes;
      std::memcpy(&bytes, &p[i][start], 4);
      bytes >>= 8 * (j - start);
      row |= uint64_t{row_codes(bytes, color)} << (54 - 2 * j);
    }
    rows.row[i + 1] = row;
  }
}

// The window at (m, n) for color from the board's rows, the rows it
// covers read first if they are not yet.
uint32_t window_of_rows(board_rows &rows, int m, int n, int color)
{
  static_assert(window_shift(-1, -1) == 30 && window_shift(2, 2) == 0);
  const uint32_t missing = (0xfu << m) & ~rows.read;
  if (missing)
    read_rows(rows, missing, color);
  uint32_t word = 0;
  // Rows m - 1 to m + 2 are entries m to m + 3; column n - 1's code lies
  // in bits 62 - 2n and 63 - 2n.
  for (int k = 0; k < 4; k++)
    word |= static_cast<uint32_t>((rows.row[m + k] >> (56 - 2 * n)) & 0xffu) << (24 - 8 * k);
  return word;
}

// The class and goal tests of one element at (x, y), holding value:
// false if the status of its dragon rejects the candidate.
bool element_status_passes(const match_candidate &candidate, int x, int y, int value, int color,
                           const int class_table[4][3], char goal[MAX_BOARD][MAX_BOARD],
                           bool &found_goal, bool &found_nongoal_own)
{
  if (goal) {
    if (goal[x][y])
      found_goal = true;
    else if (value == color)
      found_nongoal_own = true;
  }
  // Only stones have a dragon whose status the class bits test.  A
  // status outside the table's range blocks nothing; nor does a record
  // without those bits.
  if (value != EMPTY && candidate.status_class) {
    int status = dragon[x][y].matcher_status;
    if (status >= 0 && status <= UNKNOWN && (candidate.status_class & class_table[status][value]))
      return false;
  }
  return true;
}

// The board tests of the elements of one record under one transformation
// at (m, n) that its prefilter leaves open, from the candidate's
// transformed elements.  Most candidates fail one, so this loop stays
// small and inline.  The candidate's extent lies on the board at (m, n),
// and every element point inside it (the index asserts it of every
// record), so each point is read at its distance from the anchor's.
inline bool open_elements_match(const match_candidate &candidate,
                                const transformed_element *elements, int m, int n, int color)
{
  const int *and_of = and_mask[color - 1];
  const int *val_of = val_mask[color - 1];
  const Intersection *anchor = &p[0][0] + m * MAX_BOARD + n;
  for (int k = 0; k < candidate.tested_count; k++) {
    const transformed_element &e = elements[k];
    if ((anchor[e.x * MAX_BOARD + e.y] & and_of[e.att]) != val_of[e.att])
      return false;
  }
  return true;
}

// The class and goal tests of the elements of the same candidate, for a
// goal or a record with class bits the dragon status tests.  The class
// table belongs to the calling matchpat.
bool elements_status_match(const match_candidate &candidate, const transformed_element *elements,
                           int m, int n, int color, const int class_table[4][3],
                           char goal[MAX_BOARD][MAX_BOARD])
{
  bool found_goal = false;
  bool found_nongoal_own = false;
  for (int k = 0; k < candidate.element_count; k++) {
    const transformed_element &e = elements[k];
    int x = m + e.x;
    int y = n + e.y;
    if (!element_status_passes(candidate, x, y, p[x][y], color, class_table, goal, found_goal,
                               found_nongoal_own))
      return false;
  }
  if (goal) {
    if (!found_goal)
      return false;
    if (candidate.connection && !found_nongoal_own)
      return false;
  }
  return true;
}

// Element, class and goal tests of one record under one transformation
// at (m, n), whose prefilter has passed.  The tests of the elements are
// independent, so their order does not change the answer: the board
// tests the prefilter leaves open come first, then the class and goal
// tests of all the elements.
inline bool elements_match(const match_candidate &candidate, const transformed_element *elements,
                           int m, int n, int color, const int class_table[4][3],
                           char goal[MAX_BOARD][MAX_BOARD])
{
  return open_elements_match(candidate, elements, m, n, color)
         && ((!goal && !candidate.status_class)
             || elements_status_match(candidate, elements, m, n, color, class_table, goal));
}

// One bit a nonzero byte of bytes, bit k for byte k.
uint64_t nonzero_bytes(uint64_t bytes)
{
  bytes |= bytes >> 4;
  bytes |= bytes >> 2;
  bytes |= bytes >> 1;
  bytes &= 0x0101010101010101u;
  return bytes * 0x0102040810204080u >> 56;  // gathered in the top byte
}

// The goal points in the near box of the anchor (m, n) as the bits of
// match_candidate's near_elements.  A point beyond the board's edge may
// set its bit (the row read runs on into the neighbouring row of the goal
// board): the bits serve a test that only passes candidates, whose
// element points all lie on the board.
uint64_t near_goal(char goal[MAX_BOARD][MAX_BOARD], int m, int n)
{
  constexpr int points = MAX_BOARD * MAX_BOARD;
  const char *flat = &goal[0][0];
  const int first_row = std::max(m - NEAR_REACH, 0);
  const int last_row = std::min(m + NEAR_REACH, board_size - 1);
  int start = first_row * MAX_BOARD + n - NEAR_REACH;
  uint64_t near = 0;
  if (start >= 0 && last_row * MAX_BOARD + n - NEAR_REACH + 8 <= points) {
    // Eight points of each row read at once.
    for (int row = first_row - m; row <= last_row - m; row++, start += MAX_BOARD) {
      uint64_t bytes;
      std::memcpy(&bytes, flat + start, 8);
      if (bytes)
        near |= nonzero_bytes(bytes) << near_bit(row, -NEAR_REACH);
    }
    return near;
  }
  for (int row = first_row - m; row <= last_row - m; row++, start += MAX_BOARD)
    for (int k = 0; k < 8; k++)
      if (start + k >= 0 && start + k < points && flat[start + k])
        near |= uint64_t{1} << (near_bit(row, -NEAR_REACH) + k);
  return near;
}

// The same from the goal's row masks: the bits of points beyond the
// board's edge stay clear.
uint64_t near_goal_rows(const goal_row_masks &goal_rows, int m, int n)
{
  // Rows m - 3 to m + 3 are padded entries m to m + 6.
  const uint32_t *rows = goal_rows.padded + m;
  uint64_t near = 0;
  for (int k = 0; k <= 2 * NEAR_REACH; k++) {
    // The row's columns n - 3 to n + 4, the lowest in bit 0.
    const uint64_t columns = (uint64_t{rows[k]} << NEAR_REACH) >> n;
    near |= (columns & 0xffu) << near_bit(k - NEAR_REACH, -NEAR_REACH);
  }
  return near;
}

// Whether some far element point of the candidate at (m, n) is in the
// goal.  The candidate's extent lies on the board there, and with it
// every element point (the index refuses a record with an element outside
// its extent).
bool far_element_in_goal(const match_candidate &candidate, const uint32_t *far_masks, int m,
                         int n, char goal[MAX_BOARD][MAX_BOARD])
{
  const uint32_t *masks = far_masks + candidate.far_masks;
  for (int k = 0; k < candidate.far_rows; k++)
    for (uint32_t bits = masks[k]; bits; bits &= bits - 1) {
      const int x = m + candidate.far_row + k;
      const int y = n + candidate.far_col + std::countr_zero(bits);
      if (goal[x][y])
        return true;
    }
  return false;
}

// The same from the goal's row masks, a row of far element points at a
// time.  The far points' first column n + far_col is that of an element
// point, on the board.
bool far_element_in_goal_rows(const match_candidate &candidate, const uint32_t *far_masks, int m,
                              int n, const goal_row_masks &goal_rows)
{
  const uint32_t *masks = far_masks + candidate.far_masks;
  const uint32_t *rows = goal_rows.rows() + m + candidate.far_row;
  const int first_col = n + candidate.far_col;
  for (int k = 0; k < candidate.far_rows; k++)
    if ((rows[k] >> first_col) & masks[k])
      return true;
  return false;
}

// A match: counted, reported, and the reading of its callback counted.
void report_match(struct pattern *pattern, int ll, int m, int n, int color,
                  matchpat_callback_fn_ptr callback, void *callback_data)
{
  pattern->hits++;
  int nodes_before = stats.nodes;
  callback(m, n, color, pattern, ll, callback_data);
  pattern->reading_nodes += stats.nodes - nodes_before;
}

// The extent and element tests of one candidate with the matcher's trace:
// the transformed extent printed before its test.
void trace_candidate(const candidate_list &candidates, const match_candidate &candidate,
                     struct pattern *pattern, int m, int n, int color,
                     const int class_table[4][3], char goal[MAX_BOARD][MAX_BOARD],
                     matchpat_callback_fn_ptr callback, void *callback_data)
{
  const int ll = candidate.ll;
  int mi, mj, xi, xj;
  transform(pattern->mini, pattern->minj, &mi, &mj, ll);
  transform(pattern->maxi, pattern->maxj, &xi, &xj, ll);
  gprintf("---\nconsidering pattern '%s', rotation %d at %m. Range %d,%d -> %d,%d\n",
          pattern->name, ll, m, n, mi, mj, xi, xj);
  if (!ON_BOARD(m + mi, n + mj) || !ON_BOARD(m + xi, n + xj))
    return;
  if (elements_match(candidate, candidates.elements + candidate.elements, m, n, color,
                     class_table, goal))
    report_match(pattern, ll, m, n, color, callback, callback_data);
  gprintf("end of pattern '%s', rotation %d at %m\n---\n", pattern->name, ll, m, n);
}

// The candidates of an anchor that pass the prefilter, each tested and
// traced in turn.
void trace_anchor(const candidate_list &candidates, const window_probe &probe,
                  struct pattern *patterns, int m, int n, int color, const int class_table[4][3],
                  char goal[MAX_BOARD][MAX_BOARD], matchpat_callback_fn_ptr callback,
                  void *callback_data)
{
  for (int word = 0; 64 * word < candidates.count; word++)
    for (uint64_t bits = prefilter_candidates(candidates, word, probe); bits; bits &= bits - 1) {
      const match_candidate &candidate = candidates.candidates[64 * word + std::countr_zero(bits)];
      trace_candidate(candidates, candidate, patterns + candidate.record, m, n, color,
                      class_table, goal, callback, callback_data);
    }
}

}  // namespace

matching start_matching(struct pattern_db *pdb, int color)
{
  // The colour indexes the matcher's tables: check it before anything is
  // written with it.
  ASSERT1(color != 0, -1, -1);
  ASSERT1(color == WHITE || color == BLACK, -1, -1);
  if (pdb->fixed_for_size != board_size) {
    fixup_patterns_for_board_size(pdb->patterns);
    pdb->fixed_for_size = board_size;
  }
  matching setup{pdb, color, database_lists_of(pdb), {}, nullptr};
  // Own DEAD or CRITICAL stones reject CLASS_OWN_NOT_DEAD, own ALIVE ones
  // CLASS_OWN_NOT_ALIVE, opponent DEAD ones CLASS_OPPONENT_NOT_DEAD,
  // opponent ALIVE ones CLASS_OPPONENT_NOT_ALIVE.  Each matching keeps its
  // own table, since a callback may match again for the other colour.
  const int other = OTHER_COLOR(color);
  setup.class_table[DEAD][color] = CLASS_OWN_NOT_DEAD;
  setup.class_table[DEAD][other] = CLASS_OPPONENT_NOT_DEAD;
  setup.class_table[CRITICAL][color] = CLASS_OWN_NOT_DEAD;
  setup.class_table[ALIVE][color] = CLASS_OWN_NOT_ALIVE;
  setup.class_table[ALIVE][other] = CLASS_OPPONENT_NOT_ALIVE;
  return setup;
}

void keep_board_rows(matching &matching, board_rows &rows)
{
  // Entry 0 and those from board_size + 1 on are the rows off the board.
  for (uint64_t &row : rows.row)
    row = ~uint64_t{0};
  rows.read = ~(((uint32_t{1} << board_size) - 1) << 1);
  matching.rows = &rows;
}

void match_anchor(const matching &matching, int m, int n, matchpat_callback_fn_ptr callback,
                  void *callback_data, char goal[MAX_BOARD][MAX_BOARD],
                  const goal_row_masks *goal_rows)
{
  const int color = matching.color;
  const auto &class_table = matching.class_table;
  ASSERT_ON_BOARD(m, n);
  const uint32_t window =
      matching.rows ? window_of_rows(*matching.rows, m, n, color) : window_word(m, n, color);
  const struct pattern *pattern = matching.pdb->patterns;  // the table must hold a record
  ASSERT1(pattern->patn, m, n);
  const int anchor = p[m][n] ^ color;
  if (anchor != ANCHOR_OWN && anchor != ANCHOR_OPPONENT)
    return;

  // The candidates that pass the prefilter, in table order.  Without the
  // trace the cheap tests that need no record come first: the extent,
  // then whether an element point can be in the goal (the element test
  // demands one).  Each test is a function of the board and the goal
  // alone, so their order does not change the answer.
  const candidate_list candidates = candidates_at(matching.lists, anchor, window);
  if (candidates.count == 0)
    return;
  const window_probe probe = probe_window(window);
  if (debug & DEBUG_MATCHER) {
    trace_anchor(candidates, probe, matching.pdb->patterns, m, n, color, class_table, goal,
                 callback, callback_data);
    return;
  }
  // The goal's points near the anchor, read when a candidate first needs
  // them and again after each callback (which may grow the goal), unless
  // the caller's callback leaves the goal as it is.
  uint64_t near = 0;
  bool near_read = false;
  for (int word = 0; 64 * word < candidates.count; word++) {
    // passing: the candidates of the word that pass the prefilter and the
    // extent; pending: those of them left that may reach the goal.
    uint64_t passing = passing_candidates(candidates, word, probe, m, n);
    uint64_t pending = passing;
    if (goal && passing) {
      if (!near_read) {
        near = goal_rows ? near_goal_rows(*goal_rows, m, n) : near_goal(goal, m, n);
        near_read = true;
      }
      pending = may_reach_goal(candidates, word, passing, near);
    }
    while (pending) {
      const int bit = std::countr_zero(pending);
      pending &= pending - 1;
      const match_candidate &candidate = candidates.candidates[64 * word + bit];
      if (goal && candidate.far_rows && !(candidate.near_elements & near)
          && !(goal_rows
                   ? far_element_in_goal_rows(candidate, candidates.far_masks, m, n, *goal_rows)
                   : far_element_in_goal(candidate, candidates.far_masks, m, n, goal)))
        continue;
      // The near and far tests have found an element point in the goal
      // (near is the goal as it is now), so the element test reads the goal
      // only for a connection record's own stone outside it.
      if (!elements_match(candidate, candidates.elements + candidate.elements, m, n, color,
                          class_table, candidate.connection ? goal : nullptr))
        continue;
      report_match(matching.pdb->patterns + candidate.record, candidate.ll, m, n, color,
                   callback, callback_data);
      if (goal_rows)
        continue;
      // The goal may have grown: the candidates after this one are
      // tested against it as it is now.
      near_read = false;
      passing &= ~uint64_t{0} << bit << 1;
      if (goal && passing) {
        near = near_goal(goal, m, n);
        near_read = true;
        pending = may_reach_goal(candidates, word, passing, near);
      }
    }
  }
}

void matchpat(int m, int n, matchpat_callback_fn_ptr callback, int color,
              struct pattern_db *pdb, void *callback_data, char goal[MAX_BOARD][MAX_BOARD])
{
  // The assertions of start_matching, naming the anchor.
  ASSERT1(color != 0, m, n);
  ASSERT1(color == WHITE || color == BLACK, m, n);
  match_anchor(start_matching(pdb, color), m, n, callback, callback_data, goal, nullptr);
}

void unfit_pattern_db(struct pattern_db *pdb)
{
  for (struct pattern *pattern = pdb->patterns; pattern->patn; pattern++)
    compiled_extents(pattern);
  pdb->fixed_for_size = -1;
}

void fullboard_matchpat(fullboard_matchpat_callback_fn_ptr callback, int color,
                        struct fullboard_pattern *pattern)
{
  ASSERT1(color != 0, -1, -1);
  ASSERT1(board_size%2 == 1, -1, -1);
  const int other = OTHER_COLOR(color);
  const int mid = (board_size - 1) / 2;

  int stones = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY)
        stones++;

  for (; pattern->patn; pattern++) {
    if (pattern->patlen != stones)
      continue;
    for (int ll = 0; ll < 8; ll++) {
      bool matched = true;
      for (int k = 0; k < pattern->patlen && matched; k++) {
        int x, y;
        offset(pattern->patn[k].x, pattern->patn[k].y, mid, mid, &x, &y, ll);
        ASSERT_ON_BOARD(x, y);
        int want = pattern->patn[k].att == ATT_OWN ? color : other;
        matched = p[x][y] == want;
      }
      if (matched) {
        int ti, tj;
        offset(pattern->movei, pattern->movej, mid, mid, &ti, &tj, ll);
        callback(ti, tj, pattern, ll);
      }
    }
  }
}
