// The matcher: the fixture positions of tests/positions/matchpat.t (every
// symmetry, every edge and corner, the refit on a new board size), the
// class bits against dragon status, the goal, colour symmetry, nested
// matching, node counting, the DEBUG_MATCHER trace and the assertions.
#include "board_diagram.h"
#include "pattern_support.h"

namespace {

class PatternMatcher : public ::testing::Test {
protected:
  void SetUp() override { reset_pattern_test(9); }
};

int parse_color(const std::string &word)
{
  return word == "white" ? WHITE : word == "black" ? BLACK : EMPTY;
}

// matchpat.t: a query "match DATABASE COLOUR PATTERN -> V/ll ..." lists
// every match of the pattern with every stone tried as the anchor.
TEST_F(PatternMatcher, FindsTheMatchesListedInThePositionFile)
{
  std::vector<PositionCase> cases = load_position_file("matchpat.t");
  ASSERT_FALSE(cases.empty());
  for (const PositionCase &c : cases) {
    setup_position(c.diagram);
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      ASSERT_EQ(q.routine, "match");
      ASSERT_EQ(q.args.size(), 3u);
      struct pattern_db *pdb = database_by_name(q.args[0]);
      ASSERT_NE(pdb, nullptr) << q.args[0];
      ASSERT_NE(find_pattern(pdb->patterns, q.args[2]), nullptr) << q.args[2];
      EXPECT_EQ(format_matches(match_all(pdb, parse_color(q.args[1])), q.args[2]),
                q.expected_text());
    }
  }
}

TEST_F(PatternMatcher, RefitStretchesEdgeExtentsForEachBoardSize)
{
  struct pattern *edge = find_pattern(testpat, "EdgeB");
  struct pattern *corner = find_pattern(testpat, "Corner");
  struct pattern *quad = find_pattern(testpat, "Quad");
  ASSERT_TRUE(edge && corner && quad);
  // Compiled: EdgeB rows 0..1, columns -1..0 (bottom edge); Corner rows
  // 0..1, columns 0..1 (bottom and left edges).
  const int sizes[] = {9, 19, 5, 9};
  for (int size : sizes) {
    reset_pattern_test(size);
    add_stone(2, 2, WHITE);
    match_all(&testpat_db, WHITE);
    EXPECT_EQ(testpat_db.fixed_for_size, size);
    EXPECT_EQ(edge->mini, 1 - size + 1) << "size " << size;
    EXPECT_EQ(edge->maxi, 1);
    EXPECT_EQ(edge->minj, -1);
    EXPECT_EQ(edge->maxj, 0);
    EXPECT_EQ(corner->mini, 1 - size + 1) << "size " << size;
    EXPECT_EQ(corner->maxi, 1);
    EXPECT_EQ(corner->minj, 0);
    EXPECT_EQ(corner->maxj, size - 1) << "size " << size;
    EXPECT_EQ(edge->height, 1);
    EXPECT_EQ(edge->width, 1);
    EXPECT_EQ(quad->mini, 0);
    EXPECT_EQ(quad->maxi, 1);
  }
}

// OwnNotAlive, OppNotDead, OppNotAlive and CC3 (OWN_NOT_DEAD) against the
// matcher status of the dragons at their stones.
TEST_F(PatternMatcher, ClassBitsTestTheDragonStatusAtStones)
{
  struct Case {
    const char *pattern;
    int own_status, opp_status;
    bool found;
  } cases[] = {
    {"OwnNotAlive", UNKNOWN, UNKNOWN, true},   {"OwnNotAlive", ALIVE, UNKNOWN, false},
    {"OwnNotAlive", DEAD, ALIVE, true},        {"OppNotDead", UNKNOWN, DEAD, false},
    {"OppNotDead", DEAD, CRITICAL, true},      {"OppNotDead", UNKNOWN, ALIVE, true},
    {"OppNotAlive", UNKNOWN, ALIVE, false},    {"OppNotAlive", ALIVE, DEAD, true},
  };
  for (const Case &c : cases) {
    reset_pattern_test(9);
    add_stone(4, 3, WHITE);
    add_stone(4, 5, BLACK);
    dragon[4][3].matcher_status = c.own_status;
    dragon[4][5].matcher_status = c.opp_status;
    std::string got = format_matches(match_all(&testpat_db, WHITE), c.pattern);
    EXPECT_EQ(got != "none", c.found) << c.pattern << " own " << c.own_status << " opponent "
                                      << c.opp_status << ": " << got;
  }

  // CC3: own DEAD and own CRITICAL stones block it, UNKNOWN and opponent
  // CRITICAL stones do not.
  struct CC3Case { int own, opp; bool found; } cc3_cases[] = {
    {UNKNOWN, UNKNOWN, true}, {DEAD, UNKNOWN, false}, {CRITICAL, UNKNOWN, false},
    {ALIVE, CRITICAL, true}, {ALIVE, DEAD, true},
  };
  for (const CC3Case &c : cc3_cases) {
    reset_pattern_test(9);
    add_stone(3, 4, WHITE);
    add_stone(5, 4, WHITE);
    add_stone(4, 3, BLACK);
    add_stone(4, 5, BLACK);
    dragon[3][4].matcher_status = c.own;
    dragon[4][3].matcher_status = c.opp;
    dragon[4][5].matcher_status = c.opp;
    std::string got = format_matches(match_all(&testpat_db, WHITE), "CC3");
    EXPECT_EQ(got != "none", c.found) << "own " << c.own << " opponent " << c.opp << ": " << got;
  }
}

TEST_F(PatternMatcher, GoalRestrictsMatches)
{
  add_stone(4, 2, WHITE);
  add_stone(4, 4, WHITE);
  char goal[MAX_BOARD][MAX_BOARD] = {};

  // No element in the goal: nothing.
  EXPECT_EQ(format_matches(match_all(&testpat_db, WHITE, goal), "Join"), "none");
  // Both own stones in the goal: the connection pattern is dropped.
  goal[4][2] = goal[4][4] = 1;
  EXPECT_EQ(format_matches(match_all(&testpat_db, WHITE, goal), "Join"), "none");
  // One own stone outside the goal: found.
  goal[4][4] = 0;
  EXPECT_EQ(format_matches(match_all(&testpat_db, WHITE, goal), "Join"), "D5/0");
  // Only the move point in the goal still touches it.
  goal[4][2] = 0;
  goal[4][3] = 1;
  EXPECT_EQ(format_matches(match_all(&testpat_db, WHITE, goal), "Join"), "D5/0");
  EXPECT_EQ(format_matches(match_all(&testpat_db, WHITE), "Join"), "D5/0");
}

TEST_F(PatternMatcher, ColourSwappedPositionsGiveTheSameMatches)
{
  for (const PositionCase &c : load_position_file("matchpat.t")) {
    SCOPED_TRACE(c.where(c.line));
    setup_position(c.diagram);
    std::vector<PatternMatch> white = match_all(&testpat_db, WHITE);
    Intersection swapped[MAX_BOARD][MAX_BOARD];
    for (int i = 0; i < MAX_BOARD; i++)
      for (int j = 0; j < MAX_BOARD; j++)
        swapped[i][j] = p[i][j] == EMPTY ? EMPTY : (Intersection)OTHER_COLOR(p[i][j]);
    clear_board();
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++)
        if (swapped[i][j] != EMPTY)
          add_stone(i, j, swapped[i][j]);
    std::vector<PatternMatch> black = match_all(&testpat_db, BLACK);
    ASSERT_EQ(white.size(), black.size());
    for (size_t k = 0; k < white.size(); k++) {
      EXPECT_EQ(white[k].name, black[k].name);
      EXPECT_EQ(white[k].ll, black[k].ll);
      EXPECT_EQ(white[k].ti, black[k].ti);
      EXPECT_EQ(white[k].tj, black[k].tj);
    }
  }
}

TEST_F(PatternMatcher, EmptyPointsNeverAnchor)
{
  add_stone(4, 4, WHITE);
  add_stone(3, 4, WHITE);
  add_stone(3, 5, BLACK);
  int found = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == EMPTY)
        for (int color : {WHITE, BLACK})
          matchpat(i, j, [](int, int, int, struct pattern *, int, void *data) {
                     (*static_cast<int *>(data))++;
                   }, color, &testpat_db, &found, nullptr);
  EXPECT_EQ(found, 0);
}

// A callback that matches the database again for the other colour leaves
// the outer call's class tests as they were.
struct Nested {
  int outer_matches = 0;
  std::vector<std::string> inner_matches;     // class-tested patterns found inside
  bool inside = false;
};

void nested_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  (void)m; (void)n; (void)ll;
  auto *nested = static_cast<Nested *>(data);
  if (nested->inside) {
    std::string name = pattern->name;
    if (name == "OwnNotAlive" || name == "OppNotDead" || name == "OppNotAlive" || name == "CC3")
      nested->inner_matches.push_back(name);
    return;
  }
  if (std::string(pattern->name) == "OppNotDead")
    nested->outer_matches++;
  if (std::string(pattern->name) == "OwnNotAlive") {
    nested->inside = true;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++)
        if (p[i][j] != EMPTY)
          matchpat(i, j, nested_callback, OTHER_COLOR(color), &testpat_db, data, nullptr);
    nested->inside = false;
  }
}

TEST_F(PatternMatcher, NestedMatchingKeepsTheOuterClassTable)
{
  // White O*X: OwnNotAlive comes before OppNotDead in the table.  The black
  // stone is DEAD: for White's outer call it blocks OppNotDead; inside, for
  // Black, it would block OWN_NOT_DEAD but not OPPONENT_NOT_DEAD: the inner
  // call finds all three O*X patterns.
  add_stone(4, 3, WHITE);
  add_stone(4, 5, BLACK);
  dragon[4][5].matcher_status = DEAD;
  Nested nested;
  matchpat(4, 3, nested_callback, WHITE, &testpat_db, &nested, nullptr);
  EXPECT_EQ(nested.inner_matches,
            (std::vector<std::string>{"OwnNotAlive", "OppNotDead", "OppNotAlive"}));
  EXPECT_EQ(nested.outer_matches, 0);
}

void trial_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  (void)data;
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  if (trymove(ti, tj, color, "test", -1, -1, EMPTY, -1, -1))
    popgo();
}

TEST_F(PatternMatcher, CountsHitsAndReadingNodes)
{
  struct pattern *quad = find_pattern(testpat, "Quad");
  ASSERT_NE(quad, nullptr);
  quad->hits = quad->reading_nodes = 0;
  add_stone(4, 4, WHITE);
  add_stone(5, 4, WHITE);
  add_stone(5, 5, BLACK);
  matchpat(4, 4, trial_callback, WHITE, &testpat_db, nullptr, nullptr);
  EXPECT_EQ(quad->hits, 1);
  EXPECT_EQ(quad->reading_nodes, 1);
}

TEST_F(PatternMatcher, DebugMatcherTracesConsideredPatterns)
{
  add_stone(4, 4, WHITE);
  add_stone(5, 4, WHITE);
  add_stone(5, 5, BLACK);
  debug = DEBUG_MATCHER;
  std::string trace = capture_stderr([] {
    matchpat(4, 4, [](int, int, int, struct pattern *, int, void *) {}, WHITE, &testpat_db,
             nullptr, nullptr);
  });
  debug = 0;
  // The match under transformation 0, with its range, then its end line.
  EXPECT_NE(trace.find("---\nconsidering pattern 'Quad', rotation 0 at E5. Range 0,0 -> 1,1\n"
                       "end of pattern 'Quad', rotation 0 at E5\n---\n"),
            std::string::npos)
      << trace;
  // A pattern that passes the prefilter but not the extent test has no end line.
  reset_pattern_test(9);
  add_stone(0, 4, WHITE);
  debug = DEBUG_MATCHER;
  trace = capture_stderr([] {
    matchpat(0, 4, [](int, int, int, struct pattern *, int, void *) {}, WHITE, &testpat_db,
             nullptr, nullptr);
  });
  debug = 0;
  EXPECT_NE(trace.find("considering pattern 'Tall', rotation 0 at E9. Range -1,0 -> 0,1\n"),
            std::string::npos)
      << trace;
  EXPECT_EQ(trace.find("end of pattern 'Tall', rotation 0 at E9"), std::string::npos) << trace;
  EXPECT_EQ(capture_stderr([] {
              matchpat(0, 4, [](int, int, int, struct pattern *, int, void *) {}, WHITE,
                       &testpat_db, nullptr, nullptr);
            }),
            "");
}

using PatternMatcherDeathTest = PatternMatcher;

TEST_F(PatternMatcherDeathTest, RejectsAColourThatIsNoPlayer)
{
  add_stone(4, 4, WHITE);
  auto noop = [](int, int, int, struct pattern *, int, void *) {};
  EXPECT_DEATH(matchpat(4, 4, noop, EMPTY, &testpat_db, nullptr, nullptr), "color != 0");
  EXPECT_DEATH(matchpat(4, 4, noop, GRAY, &testpat_db, nullptr, nullptr),
               "color == WHITE \\|\\| color == BLACK");
  EXPECT_DEATH(matchpat(9, 4, noop, WHITE, &testpat_db, nullptr, nullptr),
               "ON_BOARD\\(\\(m\\), \\(n\\)\\)");
  static struct pattern empty_table[1] = {};
  static struct pattern_db empty_db = {-1, empty_table};
  EXPECT_DEATH(matchpat(4, 4, noop, WHITE, &empty_db, nullptr, nullptr), "pattern->patn");
}

// The element test reads the element points without a board test, the
// extent test having put the extent on the board: a record with an
// element outside its extent is refused when the table is first used.
TEST_F(PatternMatcherDeathTest, RefusesAnElementOutsideTheExtent)
{
  add_stone(4, 4, WHITE);
  auto noop = [](int, int, int, struct pattern *, int, void *) {};
  static struct patval elements[] = {{0, 0, ATT_OWN}, {0, 2, ATT_EMPTY}};
  static struct pattern table[2] = {
      {.patn = elements, .patlen = 2, .trfno = 2, .name = "Outside",
       .mini = 0, .minj = 0, .maxi = 0, .maxj = 1, .height = 0, .width = 1,
       .edge_constraints = 0, .movei = 0, .movej = 2, .and_mask = {}, .val_mask = {},
       .class_ = 0, .value = 0.0f, .maxvalue = 0.0f, .minterritory = 0.0f,
       .maxterritory = 0.0f, .shape = 0.0f, .followup = 0.0f, .reverse_followup = 0.0f,
       .autohelper_flag = 0, .helper = nullptr, .autohelper = nullptr,
       .anchored_at_X = ANCHOR_OWN, .hits = 0, .reading_nodes = 0},
      {}};
  static struct pattern_db outside_db = {-1, table};
  EXPECT_DEATH(matchpat(4, 4, noop, WHITE, &outside_db, nullptr, nullptr),
               "elements_inside_extent");
}

}  // namespace
