// Tactical reading on the position files: every query of every case
// answers as expected and leaves the board, stack level, hash and ko point
// exactly as it found them.
#include <gtest/gtest.h>

#include "board_diagram.h"
#include "reading_queries.h"

namespace {

class ReadingPositions : public ::testing::TestWithParam<const char *> {};

TEST_P(ReadingPositions, AnswersAsExpectedAndRestoresTheBoard)
{
  std::vector<PositionCase> cases = load_position_file(GetParam());
  ASSERT_FALSE(cases.empty());
  for (const PositionCase &c : cases) {
    setup_position(c.diagram);
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      board_snapshot before;
      std::string answer = run_query(q);
      EXPECT_TRUE(q.accepts(answer)) << q.routine << ": got \"" << answer << "\", expected \""
                                     << q.expected_text() << "\"";
      EXPECT_EQ(before.compare(), "") << q.routine;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingPositions,
                         ::testing::Values("attack.t", "defend.t", "shapes.t", "multi.t",
                                           "superstring.t"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                           std::string name = param.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
