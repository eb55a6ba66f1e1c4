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

