// Generated pattern functions of the tactical databases: the attack idiom
// reads the stored worm codes at stack level 0, and "&&" never evaluates
// its right operand when the left one decides.
#include <cstring>

#include "pattern_support.h"

namespace {

class PatternFunctions : public ::testing::Test {
protected:
  void SetUp() override
  {
    reset_pattern_test(9);
    std::memset(worm, 0, sizeof worm);
  }
};

TEST_F(PatternFunctions, StoredAttackCodeDecidesWithoutReading)
{
  // Def2: attack_code(a) && play_attack_defend_n(...).  With no stored
  // attack at stack level 0 neither attack nor the sequence is read (that
  // would cost a reading).
  struct pattern *def2 = &defpat[1];
  ASSERT_STREQ(def2->name, "Def2");
  add_stone(4, 2, WHITE);
  add_stone(5, 2, WHITE);
  ASSERT_EQ(stackp, 0);
  // The move (0,2) from the anchor (4,2): (4,4).
  EXPECT_EQ(def2->autohelper(def2, 0, 4, 4, WHITE, 0), 0);
  EXPECT_EQ(stats.nodes, 0);
}

}  // namespace
