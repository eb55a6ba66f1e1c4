// The game's positions: a move that would bring back the stones of an
// earlier position is known as such, through passes, stored and restored
// positions, and not after a new position is set up.
#include <gtest/gtest.h>

#include "board.h"
#include "board_diagram.h"
#include "movegen.h"
#include "quorvin.h"
#include "test_support.h"

namespace {

// White takes the ko at B3; both pass, so Black's retake at C3 is legal
// and would bring back the first position.
void play_ko_and_two_passes()
{
  load_position(R"(
    . . . . .
    . X O . .
    X . X O .
    . X O . .
    . . . . .
  )");
  Vertex take = vertex("B3");
  play_move(take.i, take.j, WHITE);
  play_move(-1, -1, BLACK);
  play_move(-1, -1, WHITE);
}

}  // namespace

TEST(GameHistory, TheRetakeAfterTwoPassesRepeatsTheFirstPosition)
{
  reset_engine_state(5);
  play_ko_and_two_passes();
  Vertex retake = vertex("C3");
  ASSERT_TRUE(is_legal(retake.i, retake.j, BLACK));
  EXPECT_TRUE(repeats_game_position(retake.i, retake.j, BLACK));
  Vertex elsewhere = vertex("E1");
  EXPECT_FALSE(repeats_game_position(elsewhere.i, elsewhere.j, BLACK));
  EXPECT_EQ(stackp, 0);

  // A play-out that restores the position it began from keeps the history.
  Position saved;
  store_position(&saved);
  play_move(elsewhere.i, elsewhere.j, BLACK);
  restore_position(&saved);
  EXPECT_TRUE(repeats_game_position(retake.i, retake.j, BLACK));

  // A position from outside the game starts a new history: the same
  // capture now brings back no position of it.
  load_position(R"(
    . . . . .
    . X O . .
    X O . O .
    . X O . .
    . . . . .
  )");
  EXPECT_FALSE(repeats_game_position(retake.i, retake.j, BLACK));
}

TEST(GameHistory, MoveGenerationDoesNotRetakeIntoARepetition)
{
  reset_engine_state(5);
  play_ko_and_two_passes();
  int i, j;
  genmove(&i, &j, BLACK);
  Vertex retake = vertex("C3");
  EXPECT_FALSE(i == retake.i && j == retake.j);
}
