// The pattern matcher: finds the records of one database around an anchor
// stone under the transformations each record allows, and reports every
// match to the caller's callback.  Also the refit of edge-constrained
// extents to the board size, the coordinate mapping of the generated
// functions and helpers, and the whole-board matcher of the opening books.
#include "analysis.h"
#include "matcher_internal.h"
#include "patterns.h"

// Both apply the table `transformations` of pattern_codes.h.
void offset(int i, int j, int basei, int basej, int *ti, int *tj, int trans)
{
  *ti = basei + transformations[trans][0][0] * i + transformations[trans][0][1] * j;
  *tj = basej + transformations[trans][1][0] * i + transformations[trans][1][1] * j;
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

// Refits the extents of the edge-constrained records of one table to the
// board size: first restore the compiled extent from height and width, then
// stretch it to board_size rows or columns away from each constrained edge,
// so that it fits on the board only where that edge lies on the board's edge.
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
uint32_t window_word(int m, int n, int color)
{
  uint32_t word = 0;
  // Row by row from the top left point, the shift steps down by 2.
  static_assert(window_shift(-1, -1) == 30 && window_shift(-1, 0) == 28 &&
                window_shift(0, -1) == 22);
  int shift = window_shift(-1, -1);
  for (int i = m - 1; i <= m + 2; i++)
    for (int j = n - 1; j <= n + 2; j++, shift -= 2) {
      uint32_t code;
      if (!ON_BOARD(i, j))
        code = WINDOW_OFF_BOARD;
      else if (p[i][j] == EMPTY)
        code = WINDOW_EMPTY;
      else
        code = color == WHITE ? p[i][j] : 3 - p[i][j];  // WINDOW_OWN or WINDOW_OPPONENT
      word |= code << shift;
    }
  return word;
}

// Element, class and goal tests of one record under transformation ll at
// (m, n).  The class table belongs to the calling matchpat.
bool elements_match(const struct pattern *pattern, int ll, int m, int n, int color,
                    const int class_table[4][3], char goal[MAX_BOARD][MAX_BOARD])
{
  const int (*t)[2] = transformations[ll];
  bool found_goal = false;
  bool found_nongoal_own = false;
  for (int k = 0; k < pattern->patlen; k++) {
    const struct patval &e = pattern->patn[k];
    int x = m + t[0][0] * e.x + t[0][1] * e.y;
    int y = n + t[1][0] * e.x + t[1][1] * e.y;
    ASSERT_ON_BOARD(x, y);
    int value = p[x][y];
    if ((value & and_mask[color - 1][e.att]) != val_mask[color - 1][e.att])
      return false;
    if (goal) {
      if (goal[x][y])
        found_goal = true;
      else if (value == color)
        found_nongoal_own = true;
    }
    // Only stones have a dragon whose status the class bits test.  A
    // status outside the table's range blocks nothing.
    if (value != EMPTY) {
      int status = dragon[x][y].matcher_status;
      if (status >= 0 && status <= UNKNOWN && (pattern->class_ & class_table[status][value]))
        return false;
    }
  }
  if (goal) {
    if (!found_goal)
      return false;
    if ((pattern->class_ & CLASS_CONNECTION) && !found_nongoal_own)
      return false;
  }
  return true;
}

void do_matchpat(int m, int n, matchpat_callback_fn_ptr callback, int color,
                 struct pattern_db *pdb, void *callback_data, char goal[MAX_BOARD][MAX_BOARD])
{
  const int other = OTHER_COLOR(color);
  // Which class bits the status of the dragon at a stone rejects, by
  // [matcher_status][board value]: own DEAD or CRITICAL stones reject
  // CLASS_OWN_NOT_DEAD, own ALIVE ones CLASS_OWN_NOT_ALIVE, opponent DEAD
  // ones CLASS_OPPONENT_NOT_DEAD, opponent ALIVE ones
  // CLASS_OPPONENT_NOT_ALIVE.  Each call keeps its own table, since a
  // callback may match again for the other colour.
  int class_table[4][3] = {};
  class_table[DEAD][color] = CLASS_OWN_NOT_DEAD;
  class_table[DEAD][other] = CLASS_OPPONENT_NOT_DEAD;
  class_table[CRITICAL][color] = CLASS_OWN_NOT_DEAD;
  class_table[ALIVE][color] = CLASS_OWN_NOT_ALIVE;
  class_table[ALIVE][other] = CLASS_OPPONENT_NOT_ALIVE;

  ASSERT_ON_BOARD(m, n);
  const uint32_t window = window_word(m, n, color);
  struct pattern *pattern = pdb->patterns;  // the table must hold a record
  ASSERT1(pattern->patn, m, n);
  const int anchor = p[m][n] ^ color;
  if (anchor != ANCHOR_OWN && anchor != ANCHOR_OPPONENT)
    return;

  const candidate_range candidates = match_candidates(pdb, anchor, window);
  for (const match_candidate *c = candidates.begin; c != candidates.end; c++) {
    if ((window & c->and_mask) != c->val_mask)
      continue;
    pattern = pdb->patterns + c->record;
    const int ll = static_cast<int>(c->ll);

    int mi, mj, xi, xj;
    transform(pattern->mini, pattern->minj, &mi, &mj, ll);
    transform(pattern->maxi, pattern->maxj, &xi, &xj, ll);
    DEBUG(DEBUG_MATCHER,
          "---\nconsidering pattern '%s', rotation %d at %m. Range %d,%d -> %d,%d\n",
          pattern->name, ll, m, n, mi, mj, xi, xj);
    if (!ON_BOARD(m + mi, n + mj) || !ON_BOARD(m + xi, n + xj))
      continue;

    if (elements_match(pattern, ll, m, n, color, class_table, goal)) {
      pattern->hits++;
      int nodes_before = stats.nodes;
      callback(m, n, color, pattern, ll, callback_data);
      pattern->reading_nodes += stats.nodes - nodes_before;
    }
    DEBUG(DEBUG_MATCHER, "end of pattern '%s', rotation %d at %m\n---\n",
          pattern->name, ll, m, n);
  }
}

}  // namespace

void matchpat(int m, int n, matchpat_callback_fn_ptr callback, int color,
              struct pattern_db *pdb, void *callback_data, char goal[MAX_BOARD][MAX_BOARD])
{
  // The colour indexes the matcher's tables: check it before anything is
  // written with it.
  ASSERT1(color != 0, m, n);
  ASSERT1(color == WHITE || color == BLACK, m, n);
  if (pdb->fixed_for_size != board_size) {
    fixup_patterns_for_board_size(pdb->patterns);
    pdb->fixed_for_size = board_size;
  }
  do_matchpat(m, n, callback, color, pdb, callback_data, goal);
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
