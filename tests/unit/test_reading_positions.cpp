// Tactical reading on fixture positions: every query of every case in the
// position files answers as expected and leaves the board, stack level,
// hash and ko point exactly as it found them.
#include <gtest/gtest.h>

#include "position_fixture.h"

namespace {

class ReadingPositions : public ::testing::TestWithParam<const char *> {};

TEST_P(ReadingPositions, AnswersAndRestoresTheBoard)
{
  std::vector<fixture_case> cases = load_fixture_file(GetParam());
  ASSERT_FALSE(cases.empty());
  for (const fixture_case &c : cases) {
    setup_fixture(c);
    for (const fixture_query &q : c.queries) {
      SCOPED_TRACE(c.file + ":" + std::to_string(q.line) + " (" + c.title + ")");
      board_snapshot before;
      std::string answer = run_query(q);
      bool expected = false;
      for (const std::string &e : q.expected)
        expected = expected || answer == e;
      std::string wanted;
      for (const std::string &e : q.expected)
        wanted += (wanted.empty() ? "" : " | ") + e;
      EXPECT_TRUE(expected) << q.routine << ": got \"" << answer << "\", expected \"" << wanted
                            << "\"";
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
