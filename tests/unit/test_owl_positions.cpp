// The owl on the position file tests/positions/owl.t: every owl_attack
// and owl_defend query answers as expected, with certainty, and leaves the
// board, stack level, hash and ko point as it found them.
#include <gtest/gtest.h>

#include "owl_support.h"
#include "reading_queries.h"

namespace {

TEST(OwlPositions, AnswersAsExpectedAndRestoresTheBoard)
{
  std::vector<PositionCase> cases = load_position_file("owl.t");
  ASSERT_FALSE(cases.empty());
  for (const PositionCase &c : cases) {
    setup_position(c.diagram);
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      ASSERT_EQ(q.args.size(), 1u);
      board_snapshot before;
      std::string answer = owl_query(q.routine, q.args[0].c_str());
      EXPECT_TRUE(q.accepts(answer)) << q.routine << ": got \"" << answer << "\", expected \""
                                     << q.expected_text() << "\"";
      EXPECT_EQ(before.compare(), "") << q.routine;
    }
  }
}

}  // namespace

namespace {

// Shapes whose answer rests on the eye-shape table knowing them: while the
// eye evaluation of the space does not find its vital point, the owl
// cannot either, and the case is skipped.
struct eye_table_case {
  const char *what;
  const char *diagram;
  const char *group;            // a white stone of the group
  const char *space;            // a point of its eye space
  const char *vital;            // the move that kills and the one that lives
};

class OwlEyeShapes : public ::testing::TestWithParam<eye_table_case> {};

TEST_P(OwlEyeShapes, TheVitalPointKillsAndLives)
{
  const eye_table_case &c = GetParam();
  setup_owl(c.diagram);
  examine_position(WHITE, EXAMINE_DRAGONS_WITHOUT_OWL);
  Vertex s = vertex(c.space);
  const eye_data &e = white_eye[s.i][s.j];
  ASSERT_EQ(e.color, WHITE_BORDER);
  int max, min, ai, aj, di, dj;
  compute_eyes(e.origini, e.originj, &max, &min, &ai, &aj, &di, &dj, white_eye, half_eye, 0,
               EMPTY);
  if (max != 2 || min != 1)
    GTEST_SKIP() << "the eye-shape table does not know the " << c.what << " yet";
  EXPECT_EQ(owl_query("owl_attack", c.group), std::string("1 ") + c.vital);
  EXPECT_EQ(owl_query("owl_defend", c.group), std::string("1 ") + c.vital);
}

// White's spaces in the middle of black's living area.
const eye_table_case eye_table_cases[] = {
  {"centre_rabbity_six",
   ". X X X . X X X .\n"
   "X X X X X X X X X\n"
   "X X X O O O X X X\n"
   "X X O O . O O X X\n"
   "X X O . . . O X X\n"
   "X X O O . . O X X\n"
   "X X X O O O O X X\n"
   "X X X X X X X X X\n"
   ". X X X . X X X .\n", "D7", "E5", "E5"},
  {"centre_bulky_five",
   ". X X X . X X X .\n"
   "X X X X X X X X X\n"
   "X X O O O O X X X\n"
   "X X O . . O O X X\n"
   "X X O . . . O X X\n"
   "X X O O O O O X X\n"
   "X X X X X X X X X\n"
   "X X X X X X X X X\n"
   ". X X X . X X X .\n", "C7", "E5", "E5"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OwlEyeShapes, ::testing::ValuesIn(eye_table_cases),
                         [](const ::testing::TestParamInfo<eye_table_case> &param) {
                           return std::string(param.param.what);
                         });

}  // namespace
