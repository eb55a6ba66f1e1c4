// The pattern profile: counters zeroed at start, then every matched record
// of the profiled tables in table order, with the totals.
#include "pattern_support.h"

namespace {

class PatternProfile : public ::testing::Test {
protected:
  void SetUp() override
  {
    reset_pattern_test(9);
    prepare_pattern_profiling();
  }
};

TEST_F(PatternProfile, NothingMatchedPrintsOnlyTheTotals)
{
  EXPECT_EQ(capture_stderr(report_pattern_profiling),
            "------ ---------\n     0,      0         0\n");
}

TEST_F(PatternProfile, ListsMatchedRecordsInTableOrder)
{
  defpat[2].hits = 4;
  defpat[2].reading_nodes = 10;
  attpat[13].hits = 1;
  EXPECT_EQ(capture_stderr(report_pattern_profiling),
            "     1         0      0.0 Attack15\n"
            "     4        10      2.5 Def3\n"
            "------ ---------\n"
            "     0,      5        10\n");
  prepare_pattern_profiling();
  EXPECT_EQ(defpat[2].hits, 0);
  EXPECT_EQ(defpat[2].reading_nodes, 0);
  EXPECT_EQ(attpat[13].hits, 0);
}

TEST_F(PatternProfile, CountsWhatTheMatcherFinds)
{
  // Attack15 at the bottom edge, as in the matcher fixtures.
  add_stone(7, 2, BLACK);
  add_stone(7, 3, WHITE);
  add_stone(7, 4, BLACK);
  add_stone(8, 2, BLACK);
  std::vector<PatternMatch> found = match_all(&attpat_db, WHITE);
  ASSERT_EQ(format_matches(found, "Attack15"), "E1/0");
  std::string report = capture_stderr(report_pattern_profiling);
  EXPECT_NE(report.find("     1         0      0.0 Attack15\n"), std::string::npos) << report;
}

}  // namespace
