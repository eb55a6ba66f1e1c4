// The matcher's index: at every anchor kind and window, the candidates its
// bit sets pass are exactly the records and transformations the plain
// scan of the table would pass, in the scan's order; the databases of the
// program and the test database alike.  Each variant's anchor ranges give
// the extent test at every anchor of several board sizes, and its row
// masks hold exactly its transformed element points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "matcher_internal.h"
#include "pattern_support.h"

namespace {

using match_list = std::vector<std::pair<int, int>>;  // (record, transformation)

match_list scan_table(const struct pattern_db *pdb, int anchor, uint32_t window)
{
  match_list found;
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

match_list from_index(const struct pattern_db *pdb, int anchor, uint32_t window)
{
  match_list found;
  const candidate_list list = match_candidates(pdb, anchor, window);
  const window_probe probe = probe_window(window);
  for (int word = 0; 64 * word < list.count; word++)
    for (int k = 0; k < 64 && 64 * word + k < list.count; k++)
      if ((prefilter_candidates(list, word, probe) >> k) & 1) {
        const match_candidate &candidate = list.candidates[64 * word + k];
        found.emplace_back(static_cast<int>(candidate.record), candidate.ll);
      }
  return found;
}

std::vector<const struct pattern_db *> all_databases()
{
  std::vector<const struct pattern_db *> databases = {&testpat_db};
  for (const struct profiled_pattern_db *db = profiled_pattern_dbs; db->name; db++)
    if (db->pdb->patterns->patn)
      databases.push_back(db->pdb);
  return databases;
}

void ignore_match(int, int, int, struct pattern *, int, void *) {}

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
  for (const struct pattern_db *pdb : all_databases()) {
    for (uint32_t window : windows_of(pdb))
      for (int anchor : {ANCHOR_OWN, ANCHOR_OPPONENT})
        ASSERT_EQ(from_index(pdb, anchor, window), scan_table(pdb, anchor, window))
            << pdb->patterns->name << " window " << std::hex << window;
  }
}

// Every list of a database: both anchor kinds, every content of the
// four neighbours.
std::vector<candidate_list> lists_of(const struct pattern_db *pdb)
{
  const int shifts[4] = {window_shift(-1, 0), window_shift(0, -1), window_shift(0, 1),
                         window_shift(1, 0)};
  std::vector<candidate_list> lists;
  for (int anchor : {ANCHOR_OWN, ANCHOR_OPPONENT})
    for (uint32_t key = 0; key < 256; key++) {
      uint32_t window = 0;
      for (int k = 0; k < 4; k++)
        window |= ((key >> (2 * k)) & 3u) << shifts[k];
      lists.push_back(match_candidates(pdb, anchor, window));
    }
  return lists;
}

TEST(MatchIndex, ExtentSetsGiveTheExtentTestAtEverySize)
{
  for (int size : {19, 5, 9}) {
    reset_pattern_test(size);
    add_stone(0, 0, WHITE);
    for (const struct pattern_db *db : all_databases()) {
      struct pattern_db *pdb = const_cast<struct pattern_db *>(db);
      matchpat(0, 0, ignore_match, WHITE, pdb, nullptr, nullptr);  // fits the extents
      for (const candidate_list &list : lists_of(pdb))
        for (int k = 0; k < list.count; k++) {
          const struct pattern *pattern = pdb->patterns + list.candidates[k].record;
          const int ll = list.candidates[k].ll;
          int mi, mj, xi, xj;
          transform(pattern->mini, pattern->minj, &mi, &mj, ll);
          transform(pattern->maxi, pattern->maxj, &xi, &xj, ll);
          const candidate_sets &sets = list.sets[k / 64];
          for (int a = 0; a < size; a++) {
            ASSERT_EQ((sets.row_fits[a] >> (k % 64)) & 1,
                      ON_BOARD(a + mi, 0) && ON_BOARD(a + xi, 0))
                << pattern->name << " ll " << ll << " size " << size << " row " << a;
            ASSERT_EQ((sets.col_fits[a] >> (k % 64)) & 1,
                      ON_BOARD(0, a + mj) && ON_BOARD(0, a + xj))
                << pattern->name << " ll " << ll << " size " << size << " column " << a;
          }
        }
    }
  }
}

TEST(MatchIndex, CandidatesHoldTheTransformedElements)
{
  for (const struct pattern_db *pdb : all_databases())
    for (const candidate_list &list : lists_of(pdb))
      for (int k = 0; k < list.count; k++) {
        const match_candidate &candidate = list.candidates[k];
        const struct pattern *pattern = pdb->patterns + candidate.record;
        std::set<std::pair<int, int>> elements, marked;
        ASSERT_EQ(candidate.element_count, pattern->patlen);
        // The elements the prefilter leaves open (those outside the
        // window, and intrusions), then the others, each in record order.
        int listed_count = 0;
        for (bool settled : {false, true}) {
          for (int e = 0; e < pattern->patlen; e++) {
            int x, y;
            transform(pattern->patn[e].x, pattern->patn[e].y, &x, &y, candidate.ll);
            if ((in_window(x, y) && pattern->patn[e].att != ATT_INTRUSION) != settled)
              continue;
            elements.insert({x, y});
            const transformed_element &listed = list.elements[candidate.elements + listed_count++];
            ASSERT_EQ(listed.x, x);
            ASSERT_EQ(listed.y, y);
            ASSERT_EQ(listed.att, pattern->patn[e].att);
          }
          if (!settled) {
            ASSERT_EQ(candidate.tested_count, listed_count) << pattern->name;
          }
        }
        for (int x = -NEAR_REACH; x <= NEAR_REACH; x++)
          for (int y = -NEAR_REACH; y <= NEAR_REACH + 1; y++)
            if ((candidate.near_elements >> near_bit(x, y)) & 1)
              marked.insert({x, y});
        for (int row = 0; row < candidate.far_rows; row++)
          for (int bit = 0; bit < 32; bit++)
            if ((list.far_masks[candidate.far_masks + row] >> bit) & 1)
              marked.insert({candidate.far_row + row, candidate.far_col + bit});
        ASSERT_EQ(marked, elements) << pattern->name << " ll " << candidate.ll;
      }
}

// The plain matcher: every record in table order under each of its
// transformations, with every test in turn: prefilter, extent, elements
// with their class bits against the dragon status, goal.
struct plain_match {
  int m, n;
  const struct pattern *pattern;
  int ll;
  bool operator==(const plain_match &) const = default;
};

// The class bits a stone of the given dragon status blocks.
int blocked_classes(int status, bool own)
{
  if (status == DEAD)
    return own ? CLASS_OWN_NOT_DEAD : CLASS_OPPONENT_NOT_DEAD;
  if (status == ALIVE)
    return own ? CLASS_OWN_NOT_ALIVE : CLASS_OPPONENT_NOT_ALIVE;
  if (status == CRITICAL)
    return own ? CLASS_OWN_NOT_DEAD : 0;
  return 0;
}

bool plain_elements_match(const struct pattern *pattern, int ll, int m, int n, int color,
                          char goal[MAX_BOARD][MAX_BOARD])
{
  const int want_and[8] = {3, 3, 3, 1, 2, 3, 3, 3};
  const int want_white[8] = {0, 2, 1, 0, 0, 0, 0, 0};
  bool in_goal = false, own_outside = false;
  for (int k = 0; k < pattern->patlen; k++) {
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    int value = p[x][y];
    int white_value = color == WHITE || value == EMPTY ? value : 3 - value;
    if ((white_value & want_and[pattern->patn[k].att]) != want_white[pattern->patn[k].att])
      return false;
    if (goal && goal[x][y])
      in_goal = true;
    else if (goal && value == color)
      own_outside = true;
    if (value != EMPTY && (pattern->class_ & blocked_classes(dragon[x][y].matcher_status,
                                                             value == color)))
      return false;
  }
  if (!goal)
    return true;
  return in_goal && (!(pattern->class_ & CLASS_CONNECTION) || own_outside);
}

std::vector<plain_match> plain_matches(struct pattern_db *pdb, int m, int n, int color,
                                       char goal[MAX_BOARD][MAX_BOARD])
{
  std::vector<plain_match> found;
  int anchor = p[m][n] ^ color;
  uint32_t window = 0;
  for (int i = -1; i <= 2; i++)
    for (int j = -1; j <= 2; j++) {
      uint32_t content = !ON_BOARD(m + i, n + j)   ? WINDOW_OFF_BOARD
                         : p[m + i][n + j] == EMPTY ? WINDOW_EMPTY
                         : p[m + i][n + j] == color ? WINDOW_OWN
                                                    : WINDOW_OPPONENT;
      window |= content << window_shift(i, j);
    }
  for (const struct pattern *pattern = pdb->patterns; pattern->patn; pattern++) {
    if (pattern->anchored_at_X != anchor)
      continue;
    for (int ll = first_transformation(pattern->trfno); ll <= last_transformation(pattern->trfno);
         ll++) {
      if ((window & pattern->and_mask[ll]) != pattern->val_mask[ll])
        continue;
      int mi, mj, xi, xj;
      offset(pattern->mini, pattern->minj, m, n, &mi, &mj, ll);
      offset(pattern->maxi, pattern->maxj, m, n, &xi, &xj, ll);
      if (ON_BOARD(mi, mj) && ON_BOARD(xi, xj)
          && plain_elements_match(pattern, ll, m, n, color, goal))
        found.push_back({m, n, pattern, ll});
    }
  }
  return found;
}

std::vector<plain_match> reported;
void record_match(int m, int n, int, struct pattern *pattern, int ll, void *)
{
  reported.push_back({m, n, pattern, ll});
}

// Random positions on 9x9, 19x19 and the largest boards with random goals (some
// scattered points, some a whole area), every stone an anchor for both
// colours and random dragon statuses: the matcher reports what the plain
// matcher finds, in its order, and so does a matching that reads the goal
// from its row masks, also when it is set up once for all the anchors and
// reads their windows from the board's rows it keeps.
TEST(MatchIndex, MatchesAsThePlainMatcherWithAndWithoutAGoal)
{
  std::mt19937 random(11);
  size_t goal_matches = 0;
  for (int round = 0; round < 30; round++) {
    int size = round >= 24 ? MAX_BOARD : round % 2 ? 19 : 9;
    reset_pattern_test(size);
    for (int k = 0; k < size * size / 3; k++) {
      int i = random() % size, j = random() % size;
      if (p[i][j] == EMPTY)
        add_stone(i, j, random() % 2 ? WHITE : BLACK);
    }
    const int statuses[] = {DEAD, ALIVE, CRITICAL, UNKNOWN, UNKNOWN, UNKNOWN};
    for (int i = 0; i < size; i++)
      for (int j = 0; j < size; j++)
        dragon[i][j].matcher_status = statuses[random() % 6];
    char goal[MAX_BOARD][MAX_BOARD] = {};
    int top = random() % size, left = random() % size;
    for (int i = 0; i < size; i++)
      for (int j = 0; j < size; j++)
        goal[i][j] = round % 3 == 0 ? random() % 9 == 0
                                    : std::abs(i - top) <= 2 && std::abs(j - left) <= 3;
    goal_row_masks goal_rows{};
    for (int i = 0; i < size; i++)
      for (int j = 0; j < size; j++)
        goal_rows.rows()[i] |= goal[i][j] ? 1u << j : 0u;
    for (const struct pattern_db *db : all_databases()) {
      struct pattern_db *pdb = const_cast<struct pattern_db *>(db);
      for (int color : {WHITE, BLACK})
        // No goal, the goal, the goal and its row masks, those with the
        // board's rows kept.
        for (int goal_kind : {0, 1, 2, 3}) {
          const bool with_goal = goal_kind > 0;
          std::vector<plain_match> expected;
          reported.clear();
          matching kept = start_matching(pdb, color);
          board_rows rows;
          keep_board_rows(kept, rows);
          for (int m = 0; m < size; m++)
            for (int n = 0; n < size; n++) {
              if (p[m][n] == EMPTY)
                continue;
              if (goal_kind == 3)
                match_anchor(kept, m, n, record_match, nullptr, goal, &goal_rows);
              else if (goal_kind == 2)
                match_anchor(start_matching(pdb, color), m, n, record_match, nullptr, goal,
                             &goal_rows);
              else
                matchpat(m, n, record_match, color, pdb, nullptr, with_goal ? goal : nullptr);
              std::vector<plain_match> here =
                  plain_matches(pdb, m, n, color, with_goal ? goal : nullptr);
              expected.insert(expected.end(), here.begin(), here.end());
            }
          ASSERT_EQ(reported.size(), expected.size())
              << pdb->patterns->name << " round " << round << " goal " << goal_kind;
          ASSERT_TRUE(reported == expected) << pdb->patterns->name << " round " << round;
          if (with_goal)
            goal_matches += reported.size();
        }
    }
  }
  EXPECT_GT(goal_matches, 1000u);
}

}  // namespace
