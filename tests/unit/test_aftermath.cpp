// The aftermath: final statuses and scores of finished positions, the
// cached play-out and its key, the moves of aftermath_genmove, the level
// and depths after a play-out, and the game position scored after a
// play-out that went before the count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "analysis_support.h"

namespace {

// Black's column B against White's columns C and D3; A3 is a dead white
// stone inside Black's side.
const char *const columns =
    ". X O . .\n"
    ". X O . .\n"
    "O X O O .\n"
    ". X O . .\n"
    ". X O . .\n";

// A seki without eyes in the lower left corner: the white string A3 ... E1
// and the black string B2 ... C1 share the liberties A2 and D1, and
// whoever fills one is captured.  White's wall above lives.
const char *const corner_seki =
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". O . . . . . O .\n"
    ". . . . . . . . .\n"
    "O O O O O O O O O\n"
    "X X X X X X X X X\n"
    "O O O O O X . . .\n"
    ". X X X O X . . .\n"
    "X X X . O X . . .\n";

std::string status_name(int status)
{
  switch (status) {
  case DEAD: return "dead";
  case ALIVE: return "alive";
  case ALIVE_IN_SEKI: return "seki";
  case WHITE_TERRITORY: return "white_territory";
  case BLACK_TERRITORY: return "black_territory";
  case DAME: return "dame";
  default: return "status " + std::to_string(status);
  }
}

std::string final_status_at(const char *point, int color = BLACK)
{
  Vertex v = vertex(point);
  return status_name(aftermath_final_status(color, v.i, v.j));
}

class Aftermath : public ::testing::Test {
protected:
  void TearDown() override
  {
    chinese_rules = 0;
    doing_scoring = 0;
  }
};

TEST_F(Aftermath, FinishedColumnsGameUnderBothRules)
{
  setup_analysis(columns);
  EXPECT_EQ(aftermath_compute_score(BLACK, 0.0), 3.0);
  chinese_rules = 1;
  EXPECT_EQ(aftermath_compute_score(BLACK, 0.0), 5.0);
  EXPECT_EQ(aftermath_compute_score(BLACK, 0.5), 5.5);
  struct Case {
    const char *point;
    const char *status;
  };
  const Case cases[] = {{"A3", "dead"},  {"B3", "alive"}, {"C3", "alive"},
                        {"D3", "alive"}, {"A5", "black_territory"}, {"E1", "white_territory"}};
  for (const Case &c : cases)
    EXPECT_EQ(final_status_at(c.point), c.status) << c.point;
}

TEST_F(Aftermath, TheGamePositionIsLeftAsItWas)
{
  setup_analysis(columns);
  Position before;
  store_position(&before);
  aftermath_compute_score(WHITE, 0.0);
  EXPECT_EQ(stackp, 0);
  Position after;
  store_position(&after);
  EXPECT_EQ(std::memcmp(before.board, after.board, sizeof before.board), 0);
  EXPECT_EQ(after.white_captured, before.white_captured);
  EXPECT_EQ(after.black_captured, before.black_captured);
}

TEST_F(Aftermath, StatusQuestionsOnOnePositionShareOnePlayOut)
{
  setup_analysis(columns);
  final_status_at("A3");
  reset_trymove_counter();
  final_status_at("E5");
  aftermath_compute_score(BLACK, 7.5);
  EXPECT_EQ(get_trymove_counter(), 0);
  // Another colour to move is another play-out.
  final_status_at("E5", WHITE);
  EXPECT_GT(get_trymove_counter(), 0);
}

TEST_F(Aftermath, ABoardOfAnotherSizeIsAnotherPlayOut)
{
  // The 5x5 position again in the corner of a 7x7 board: the points the
  // two boards share hold the same stones.
  setup_analysis(columns);
  EXPECT_EQ(final_status_at("A5"), "black_territory");
  setup_analysis(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". X O . . . .\n"
      ". X O . . . .\n"
      "O X O O . . .\n"
      ". X O . . . .\n"
      ". X O . . . .\n");
  // Scored as the scoring commands score: the play-out matches no shape
  // or joseki moves.
  doing_scoring = 1;
  reset_trymove_counter();
  EXPECT_EQ(final_status_at("G7"), "white_territory");
  EXPECT_GT(get_trymove_counter(), 0);
}

TEST_F(Aftermath, SekiStonesCountInTheirColoursArea)
{
  setup_analysis(corner_seki);
  EXPECT_EQ(final_status_at("A3"), "seki");
  EXPECT_EQ(final_status_at("B2"), "seki");
  EXPECT_EQ(final_status_at("A2"), "dame");
  EXPECT_EQ(final_status_at("D1"), "dame");
  EXPECT_EQ(final_status_at("G1"), "black_territory");
  // Black: 9 points of territory; White: 33.  By area the seki's 13 stones
  // count too, 7 of them White's.
  EXPECT_EQ(aftermath_compute_score(BLACK, 0.0), 24.0);
  chinese_rules = 1;
  EXPECT_EQ(aftermath_compute_score(BLACK, 0.0), 25.0);
}

TEST_F(Aftermath, LevelAndDepthsAreRestoredWhenALevelFileChangesThem)
{
  setup_analysis(columns);
  level = 10;
  set_depth_values(level);
  int saved_depth = depth;
  int saved_aa_depth = aa_depth;
  // The level file is read from the working directory: write it in a
  // directory of this test's own, so that programs the other tests run
  // meanwhile from the shared one never read it.
  std::filesystem::path old_dir = std::filesystem::current_path();
  std::filesystem::path dir = std::filesystem::temp_directory_path()
                              / ("quorvin_aftermath_level_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  FILE *f = std::fopen("level", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("3\n", f);
  std::fclose(f);
  aftermath_compute_score(BLACK, 0.0);
  std::filesystem::current_path(old_dir);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(level, 10);
  EXPECT_EQ(depth, saved_depth);
  EXPECT_EQ(aa_depth, saved_aa_depth);
}

TEST_F(Aftermath, GenmoveCapturesTheDeadStoneOrHasNoMove)
{
  // Black's wall has two eyes; A3 is a white stone in atari inside it.
  setup_analysis(
      ". X O . .\n"
      ". X O . .\n"
      "O X O O .\n"
      "X X O . .\n"
      ". X O . .\n");
  examine_position(BLACK, EXAMINE_ALL);
  int i = -1, j = -1;
  int control[MAX_BOARD][MAX_BOARD];
  EXPECT_EQ(aftermath_genmove(&i, &j, BLACK, control, 1), 1);
  EXPECT_EQ(vertex_name(i, j), "A4");
  EXPECT_EQ(stackp, 0);

  // Everything settled: no move, and the outputs are left alone.
  setup_analysis(
      ". X . X .\n"
      "X X X X X\n"
      ". . X . .\n"
      "X X X X X\n"
      ". X . X .\n");
  examine_position(BLACK, EXAMINE_ALL);
  i = j = 7;
  EXPECT_EQ(aftermath_genmove(&i, &j, BLACK, control, 0), -1);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(j, 7);
  Vertex a1 = vertex("A1");
  EXPECT_EQ(control[a1.i][a1.j], 1);
}

TEST_F(Aftermath, PointsFilledBeforeTheCountAreCountedOnTheGamePosition)
{
  // A play-out before the count filled A1 inside Black's side and D1
  // between the walls: A1 stays Black's, D1 neutral, and the score is
  // that of the game position.
  setup_analysis(dame_column);
  Position before;
  store_position(&before);
  Vertex a1 = vertex("A1"), d1 = vertex("D1");
  play_move(a1.i, a1.j, BLACK);
  play_move(d1.i, d1.j, BLACK);
  int status[MAX_BOARD][MAX_BOARD];
  EXPECT_EQ(score_after_playout(&before, WHITE, 0.5, status), 0.5);
  EXPECT_EQ(p[a1.i][a1.j], EMPTY);
  EXPECT_EQ(p[d1.i][d1.j], EMPTY);
  EXPECT_EQ(status_name(status[a1.i][a1.j]), "black_territory");
  EXPECT_EQ(status_name(status[d1.i][d1.j]), "dame");
}

}  // namespace
