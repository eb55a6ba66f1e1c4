// The owl reader's entry points: the answers without reading, the node
// limit's uncertainty, the reading trace, the winning patterns, the escape
// values of stones played in reading, owl_substantial and the dragon
// pipeline's owl statuses.
#include <gtest/gtest.h>

#include <cstring>

#include "influence.h"
#include "owl_internal.h"
#include "owl_support.h"
#include "patterns.h"

// Declared outside the unnamed namespace: inside it, the declaration would name a different table,
// local to this unit.
extern struct pattern testowl[];

namespace {

TEST(OwlEntries, AStoneDeadUnconditionallyNeedsNoReading)
{
  setup_owl(owl_dead_stone);
  // The analysis stops short of the owl, so the answers below cannot come from statuses the owl
  // gave to the dragons.
  examine_position(WHITE, EXAMINE_DRAGONS_WITHOUT_OWL);
  Vertex d1 = vertex("D1");
  // The 7s are markers that show whether a call writes its move: the attack replaces them with a
  // pass, the defence leaves them alone.
  int ui = 7, uj = 7, certain = 0;
  EXPECT_EQ(owl_attack(d1.i, d1.j, &ui, &uj, &certain), WIN);
  EXPECT_EQ(vertex_name(ui, uj), "PASS");
  EXPECT_EQ(certain, 1);

  ui = uj = 7;
  certain = 0;
  EXPECT_EQ(owl_defend(d1.i, d1.j, &ui, &uj, &certain), 0);
  EXPECT_EQ(certain, 1);
  EXPECT_EQ(ui, 7) << "the defence writes no move";

  int ai, aj, bi, bj;
  // The result is 0, so the four coordinates are never read and need no starting value.
  EXPECT_EQ(owl_threaten_defense(d1.i, d1.j, &ai, &aj, &bi, &bj), 0);
  EXPECT_EQ(get_owl_node_counter(), 0);
}

TEST(OwlEntries, TwoSecureEyesAnswerAtTheRootWithoutAMove)
{
  setup_owl(owl_two_eyes);
  EXPECT_EQ(owl_query("owl_attack", "B1"), "0");
  // The single node is the root itself: the eyes settle the question before any move is tried. The
  // defence is likewise won by passing.
  EXPECT_EQ(last_owl_nodes(), 1);
  EXPECT_EQ(owl_query("owl_defend", "B1"), "1 PASS");
  EXPECT_EQ(last_owl_nodes(), 1);
}

TEST(OwlEntries, TheNodeLimitMakesTheAnswerUncertain)
{
  setup_owl(empty_diagram(9));
  Vertex e5 = vertex("E5");
  add_stone(e5.i, e5.j, BLACK);
  // The limit is set before set_depth_values, which is called again after each change of it in
  // this test.
  mandated_owl_node_limit = 1;
  set_depth_values(level);
  EXPECT_EQ(owl_query("owl_attack", "E5"), "0 uncertain");

  // The uncertain answer is kept with its flag; read again without the
  // limit, the answer is certain.
  mandated_owl_node_limit = -1;
  set_depth_values(level);
  // Still uncertain although the limit is lifted, because the stored answer is returned instead of
  // a new reading.
  EXPECT_EQ(owl_query("owl_attack", "E5"), "0 uncertain");
  // Both caches are emptied so that the last query has to read afresh.
  clear_persistent_owl_cache();
  reading_cache_clear();
  EXPECT_EQ(owl_query("owl_attack", "E5"), "0");
}

TEST(OwlEntries, TheReadingTraceAndTheVariationCountSurviveTheReading)
{
  setup_owl(owl_corner_three);
  examine_position(WHITE, EXAMINE_DRAGONS_WITHOUT_OWL);
  SGFTree tree;
  sgftree_clear(&tree);
  begin_sgftreedump(&tree);
  // Starts at 1, so that a larger count afterwards shows the reading was counted, while
  // sgf_dumptree must still point at the same tree.
  count_variations = 1;
  Vertex a2 = vertex("A2");
  int ui, uj;
  EXPECT_EQ(owl_attack(a2.i, a2.j, &ui, &uj, nullptr), WIN);
  EXPECT_EQ(sgf_dumptree, &tree);
  EXPECT_GT(count_variations, 1);
  SGFNode *stones = tree.root->child;
  ASSERT_NE(stones, nullptr);
  char *comment = nullptr;
  // Property names in the tree are two characters wide, hence the space after C.
  ASSERT_TRUE(sgfGetCharProperty(stones, "C ", &comment));
  EXPECT_NE(std::strstr(comment, "owl_attack A2: WIN B1"), nullptr) << comment;
  // The global pointer must be dropped before the local tree is freed, or later readings would
  // write into a tree that is gone.
  sgf_dumptree = nullptr;
  count_variations = 0;
  sgftree_free(&tree);
}

TEST(OwlEntries, AQuietScopeRestoresTheTraceState)
{
  reset_engine_state(9);
  SGFTree tree;
  sgftree_clear(&tree);
  sgf_dumptree = &tree;
  // Any count other than 0 would do: it tells a restored value from the 0 that the quiet scope
  // sets.
  count_variations = 5;
  {
    owl_reader::quiet_trace quiet;
    EXPECT_EQ(sgf_dumptree, nullptr);
    EXPECT_EQ(count_variations, 0);
  }
  EXPECT_EQ(sgf_dumptree, &tree);
  EXPECT_EQ(count_variations, 5);
  sgf_dumptree = nullptr;
  count_variations = 0;
}

// The defence patterns replaced by the fixture table for one test.
class defence_patterns_replaced {
public:
  explicit defence_patterns_replaced(struct pattern *table) : saved(owl_defendpat_db.patterns)
  {
    owl_defendpat_db.patterns = table;
    // No board has size -1, so the database stops counting as fitted; otherwise the new table
    // would pass for one already fitted to the board. The destructor does the same for the old
    // table.
    owl_defendpat_db.fixed_for_size = -1;
  }
  // Runs even when a failed assertion leaves the test early, so later tests get the usual patterns
  // back.
  ~defence_patterns_replaced()
  {
    owl_defendpat_db.patterns = saved;
    owl_defendpat_db.fixed_for_size = -1;
  }
  // A copy's destructor would put the old table back while the first object still relied on the
  // replacement.
  defence_patterns_replaced(const defence_patterns_replaced &) = delete;
  defence_patterns_replaced &operator=(const defence_patterns_replaced &) = delete;

private:
  struct pattern *saved;
};

TEST(OwlEntries, AWinningPatternStandsOnlyWithALegalMove)
{
  // The fixture proposes F2, black's eye, with a winning value: white may
  // not play there, so the defence is read on and found at B1.
  setup_owl(owl_corner_three);
  defence_patterns_replaced replaced(testowl);
  // B1 is also the defence that the dragon analysis finds in this position with the usual
  // patterns.
  EXPECT_EQ(owl_query("owl_defend", "A2"), "1 B1");
}

TEST(OwlEntries, StonesPlayedInReadingTakeNoEscapeValueFromADragon)
{
  setup_owl(owl_two_eyes);
  examine_position(WHITE, EXAMINE_DRAGONS_WITHOUT_OWL);
  static owl_reader::local_owl_data record;
  // An empty goal: the values are computed for White with no dragon marked.
  std::memset(record.goal, 0, sizeof record.goal);
  record.color = WHITE;
  owl_reader::compute_owl_escape_values(&record);
  Vertex e5 = vertex("E5");
  // The stone is played after the analysis, so the dragon data know nothing of it. That is the
  // case where a value could wrongly be taken from a dragon.
  ASSERT_TRUE(trymove(e5.i, e5.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
  owl_reader::compute_owl_escape_values(&record);
  // The new stone keeps the value the escape influence gives it.
  static int influence_only[MAX_BOARD][MAX_BOARD];
  // The expected value is computed separately from the same goal and colour, with the trial stone
  // still on the board.
  compute_escape_influence(record.goal, WHITE, influence_only, 0);
  EXPECT_EQ(record.escape_values[e5.i][e5.j], influence_only[e5.i][e5.j]);
  popgo();
}

TEST(OwlEntries, TheDragonAnalysisTakesItsStatusesFromTheOwl)
{
  setup_owl(owl_dead_stone);
  examine_position(BLACK, EXAMINE_DRAGONS);
  Vertex d1 = vertex("D1");
  EXPECT_EQ(dragon[d1.i][d1.j].owl_status, DEAD);
  EXPECT_EQ(dragon[d1.i][d1.j].matcher_status, DEAD);

  // The second position replaces the first within the same test; here one point, B1, is both the
  // attack and the defence.
  setup_owl(owl_corner_three);
  examine_position(BLACK, EXAMINE_DRAGONS);
  Vertex a2 = vertex("A2");
  const dragon_data &d = dragon[a2.i][a2.j];
  EXPECT_EQ(d.owl_status, CRITICAL);
  EXPECT_EQ(vertex_name(d.owl_attacki, d.owl_attackj), "B1");
  EXPECT_EQ(vertex_name(d.owl_defendi, d.owl_defendj), "B1");
  EXPECT_EQ(d.owl_attack_certain, 1);
  EXPECT_EQ(d.owl_defend_certain, 1);
}

// ---------------------------------------------------------------------------
// owl_substantial
// ---------------------------------------------------------------------------

struct substance_case {
  // Becomes the end of the test's name, so it must be unique and free of spaces.
  const char *what;
  // Null stands for owl_dead_stone, which is filled in when the suite is instantiated.
  const char *diagram;
  const char *string;
  int examine;                  // how far the analysis goes before the question
  int substantial;
  // Whether the first question plays trial moves, seen from the trymove counter.
  bool reads;
};

class OwlSubstantial : public ::testing::TestWithParam<substance_case> {};

TEST_P(OwlSubstantial, AnswersWhetherTheCaptureGivesALivingGroup)
{
  const substance_case &c = GetParam();
  setup_owl(c.diagram);
  examine_position(BLACK, c.examine);
  Vertex v = vertex(c.string);
  int trymoves = get_trymove_counter();
  EXPECT_EQ(owl_substantial(v.i, v.j), c.substantial);
  EXPECT_EQ(get_trymove_counter() > trymoves, c.reads);
  // A second question is answered by the persistent cache.
  trymoves = get_trymove_counter();
  EXPECT_EQ(owl_substantial(v.i, v.j), c.substantial);
  // Holds for every row: those that read at first must not read again, and the others never do.
  EXPECT_EQ(get_trymove_counter(), trymoves);
}

// The first two rows are answered without reading: seven stones in one, and five stones with
// twelve liberties in the other. The two D1 rows share a diagram and differ only in the analysis:
// after EXAMINE_DRAGONS no reading is needed, without the owl it is. In the last row Black
// captures D5 by playing D6, which leaves the black stones D5 as their only liberty, and White
// takes them there.
const substance_case substance_cases[] = {
  {"seven_stones", ". . . . . . . . .\n. . . . . . . . .\n. . O O O O O O O\n"
                   ". . X X X X X X X\n. . . . . . . . .\n. . . . . . . . .\n"
                   ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
   "D6", EXAMINE_DRAGONS_WITHOUT_OWL, 1, false},
  {"eleven_liberties", ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                       ". . . . . . . . .\n. . X X X X X . .\n. . . . . . . . .\n"
                       ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n",
   "E5", EXAMINE_DRAGONS_WITHOUT_OWL, 1, false},
  {"next_to_a_living_dragon", nullptr, "D1", EXAMINE_DRAGONS, 1, false},
  {"the_capture_makes_two_eyes", nullptr, "D1", EXAMINE_DRAGONS_WITHOUT_OWL, 1, true},
  {"the_capturers_die", "O O O O O O O O .\nO O O O O O O O O\nO O O O O O O O O\n"
                        "O O X . X O O O O\nO O X O X O O O O\nO O X X X O O O O\n"
                        "O O O O O O O O O\nO O O O O O O O O\n. O O O O O O O .\n",
   "D5", EXAMINE_DRAGONS_WITHOUT_OWL, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, OwlSubstantial,
                         ::testing::ValuesIn([] {
                           // The table is const, so a copy is made in which the null diagrams can
                           // be replaced.
                           std::vector<substance_case> cases(std::begin(substance_cases),
                                                             std::end(substance_cases));
                           for (substance_case &c : cases)
                             if (!c.diagram)
                               c.diagram = owl_dead_stone;
                           return cases;
                         }()),
                         [](const ::testing::TestParamInfo<substance_case> &param) {
                           return std::string(param.param.what);
                         });

}  // namespace
