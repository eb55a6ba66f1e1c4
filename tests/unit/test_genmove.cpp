// The move generator: moves it must find or avoid on small positions,
// legality and safety over many positions, repeatable generations, and
// the reset and level-file rules of a generation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>
#include <vector>

#include "analysis_support.h"
#include "move_reasons.h"
#include "random.h"

namespace {

int color_of(const std::string &name)
{
  return name == "black" ? BLACK : WHITE;
}

// genmove.t: a query "genmove COLOR -> V | V" wants one of the moves,
// "genmove_not COLOR -> V | V" a legal move that is none of them.  The
// cases the engine still gets wrong wait in tofix/genmove.t (see
// tests/STAND_INS.md).
TEST(Genmove, FindsOrAvoidsTheMovesOfThePositionFile)
{
  std::vector<PositionCase> cases = load_position_file("genmove.t");
  ASSERT_FALSE(cases.empty());
  for (const PositionCase &c : cases) {
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      qv_srand(1);
      setup_position(c.diagram);
      qv_srand(1);
      int color = color_of(q.args.at(0));
      int i, j;
      genmove(&i, &j, color);
      EXPECT_EQ(stackp, 0);
      std::string answer = vertex_name(i, j);
      if (q.routine == "genmove")
        EXPECT_TRUE(q.accepts(answer)) << "genmove answered " << answer;
      else {
        EXPECT_EQ(q.routine, "genmove_not");
        EXPECT_FALSE(q.accepts(answer)) << "genmove answered " << answer;
        EXPECT_TRUE(i == -1 || is_legal(i, j, color)) << answer;
      }
    }
  }
}

// tofix/genmove.t: the moves the generator should find but does not yet;
// reported, not failed (see the file's opening comment).
TEST(Genmove, PositionsToFixAreReported)
{
  std::vector<PositionCase> cases = load_position_file("tofix/genmove.t");
  ASSERT_FALSE(cases.empty());
  for (const PositionCase &c : cases)
    for (const PositionQuery &q : c.queries) {
      qv_srand(1);
      setup_position(c.diagram);
      qv_srand(1);
      int i, j;
      genmove(&i, &j, color_of(q.args.at(0)));
      EXPECT_EQ(stackp, 0);
      std::string answer = vertex_name(i, j);
      std::printf("to fix: %s: %s (wanted %s)\n", c.where(q.line).c_str(), answer.c_str(),
                  q.expected_text().c_str());
    }
}

// Plays random legal moves from an empty board with the given generator.
void random_position(int size, int moves, std::mt19937 &rng)
{
  setup_analysis(empty_diagram(size));
  int color = BLACK;
  for (int k = 0; k < moves; k++) {
    std::vector<std::pair<int, int>> legal;
    for (int i = 0; i < size; i++)
      for (int j = 0; j < size; j++)
        if (p[i][j] == EMPTY && is_legal(i, j, color))
          legal.push_back({i, j});
    if (legal.empty())
      break;
    auto [i, j] = legal[rng() % legal.size()];
    play_move(i, j, color);
    color = OTHER_COLOR(color);
  }
}

// A move the generator values as an attack on some string: a stone it
// plays into atari may still be the attack (the throw-in's kind).
bool has_attack_reason(int i, int j)
{
  FOR_EACH_REASON(i, j, r)
    if (r.type == ATTACK_MOVE || r.type == OWL_ATTACK_MOVE)
      return true;
  return false;
}

// On crowded random positions every generated move is legal, and the
// stone it plays is not left in atari unless the move captures or attacks.
TEST(Genmove, MovesAreLegalAndNoSelfAtariOnRandomPositions)
{
  std::mt19937 rng(7);
  for (int trial = 0; trial < 16; trial++) {
    int size = 5 + trial % 5;
    random_position(size, size * size / 2, rng);
    for (int color : {BLACK, WHITE}) {
      reset_engine();
      int i, j;
      genmove(&i, &j, color);
      ASSERT_EQ(stackp, 0);
      if (i == -1)
        continue;
      SCOPED_TRACE("trial " + std::to_string(trial) + " move " + vertex_name(i, j));
      ASSERT_TRUE(is_legal(i, j, color));
      bool captures = does_capture_something(i, j, color);
      EXPECT_TRUE(captures || has_attack_reason(i, j) || !is_self_atari(i, j, color));
    }
  }
}

std::vector<std::string> self_play(unsigned int seed, int moves)
{
  setup_analysis(
      ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
      ". . . . . . .\n. . . . . . .\n. . . . . . .\n");
  qv_srand(seed);
  std::vector<std::string> game;
  int color = BLACK;
  for (int k = 0; k < moves; k++) {
    int i, j;
    genmove(&i, &j, color);
    game.push_back(vertex_name(i, j));
    if (i != -1)
      play_move(i, j, color);
    color = OTHER_COLOR(color);
  }
  return game;
}

TEST(Genmove, SameSeedPlaysTheSameGame)
{
  std::vector<std::string> first = self_play(3, 20);
  std::vector<std::string> second = self_play(3, 20);
  EXPECT_EQ(first, second);
}

// Every generation starts from cleared move reasons; the analysis of an
// unchanged position must then be made again, or the reasons it posts
// would be missing from the second generation.
TEST(Genmove, SecondGenerationOnAnUnchangedPositionFindsTheSameMove)
{
  setup_analysis(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . X . . .\n"
      ". . X O X . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  Vertex d3 = vertex("D3");
  for (int round = 0; round < 2; round++) {
    qv_srand(1);
    int i, j;
    genmove_conservative(&i, &j, BLACK);
    EXPECT_EQ(i, d3.i) << "round " << round;
    EXPECT_EQ(j, d3.j) << "round " << round;
    EXPECT_TRUE(move_reason_known(d3.i, d3.j, ATTACK_MOVE, -1)) << "round " << round;
  }
  // An analysis for the other colour in between does not leave the
  // colour-dependent stages marked for the wrong colour.
  examine_position(WHITE, EXAMINE_ALL);
  qv_srand(1);
  int i, j;
  genmove_conservative(&i, &j, BLACK);
  EXPECT_EQ(i, d3.i);
  EXPECT_EQ(j, d3.j);
}

TEST(Genmove, SecondGenerationStillSeesTheOwlReasons)
{
  // Black's straight three in the corner is critical at B1; every other
  // point is one of White's single eyes.  White kills at B1 each time.
  setup_analysis(
      "O . O . O . O . O\n"
      "O O O O O O O O O\n"
      ". O . O . O . O .\n"
      "O O O O O O O O O\n"
      "O . O . O . O . O\n"
      "O O O O O O O O O\n"
      "O O O O O O . O .\n"
      "X X X X O O O O O\n"
      ". . . X O . O . O\n");
  Vertex b1 = vertex("B1");
  for (int round = 0; round < 2; round++) {
    qv_srand(1);
    int i, j;
    genmove_conservative(&i, &j, WHITE);
    EXPECT_EQ(i, b1.i) << "round " << round;
    EXPECT_EQ(j, b1.j) << "round " << round;
    EXPECT_TRUE(move_reason_known(b1.i, b1.j, OWL_ATTACK_MOVE, -1)) << "round " << round;
  }
}

class LevelFile : public ::testing::Test {
protected:
  void SetUp() override
  {
    old_dir = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path()
          / ("quorvin_level_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  void TearDown() override
  {
    std::filesystem::current_path(old_dir);
    std::filesystem::remove_all(dir);
    level = 10;
  }
  void write_level_file(const char *text)
  {
    std::ofstream(dir / "level") << text;
  }
  std::filesystem::path old_dir, dir;
};

TEST_F(LevelFile, SetsAndClampsTheLevel)
{
  setup_analysis(". . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . .\n");
  int i, j;
  write_level_file("7\n");
  testing::internal::CaptureStderr();
  genmove(&i, &j, WHITE);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(level, 7);
  EXPECT_NE(err.find("level = 7\n"), std::string::npos) << err;

  write_level_file("-50\n");
  testing::internal::CaptureStderr();
  genmove(&i, &j, WHITE);
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(level, MIN_LEVEL);
  EXPECT_NE(err.find("level = " + std::to_string(MIN_LEVEL) + "\n"), std::string::npos) << err;

  write_level_file("fast\n");
  level = 8;
  genmove(&i, &j, WHITE);
  EXPECT_EQ(level, 8);
}

// The board is settled: the generator passes.
TEST(Genmove, AverageTimeBeforeAnyMoveIsFinite)
{
  setup_analysis(
      ". X . X .\nX X X X X\n. . X . .\nX X X X X\n. X . X .\n");
  movenum = 0;
  showtime = 1;
  testing::internal::CaptureStderr();
  int i, j;
  int value = genmove(&i, &j, BLACK);
  std::string err = testing::internal::GetCapturedStderr();
  showtime = 0;
  EXPECT_EQ(value, -1);
  size_t at_average = err.find("AVERAGE TIME: ");
  ASSERT_NE(at_average, std::string::npos) << err;
  double average = std::atof(err.c_str() + at_average + 14);
  EXPECT_TRUE(std::isfinite(average)) << err.substr(at_average);
  EXPECT_EQ(err.find("inf"), std::string::npos);
  EXPECT_EQ(err.find("nan"), std::string::npos);
}

TEST(Genmove, ScoreEstimateUsesTheGameKomi)
{
  setup_analysis(". . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . .\n");
  game_komi = 40.5;
  int i, j;
  genmove(&i, &j, WHITE);
  game_komi = 0.0;
  EXPECT_GT(lower_bound, 10.0);
  EXPECT_GT(upper_bound, 10.0);
}

}  // namespace

