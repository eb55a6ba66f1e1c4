// The diagram notation every unit test writes its positions in: a plain
// diagram, the same with a coordinate frame, as a pasted showboard and
// without blanks all read as the same rows; anything else is refused.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "board_diagram.h"
#include "liberty.h"

namespace {

const std::vector<std::string> rows = {".....", ".XO..", "..X..", "O....", "....X"};

TEST(DiagramNotation, FramesShowboardsAndBlanksDoNotChangeTheRows)
{
  const char *const forms[] = {
    // Plain.
    ". . . . .\n"
    ". X O . .\n"
    ". . X . .\n"
    "O . . . .\n"
    ". . . . X\n",
    // With a coordinate frame on all sides.
    "   A B C D E\n"
    " 5 . . . . . 5\n"
    " 4 . X O . . 4\n"
    " 3 . . X . . 3\n"
    " 2 O . . . . 2\n"
    " 1 . . . . X 1\n"
    "   A B C D E\n",
    // A pasted showboard: star points, the last move in parentheses and
    // the capture notes after the row numbers.
    "   A B C D E\n"
    " 5 . . . . . 5\n"
    " 4 . X O . + 4\n"
    " 3 . .(X). . 3     WHITE has captured 0 stones\n"
    " 2 O + . . . 2     BLACK has captured 0 stones\n"
    " 1 . . . . X 1\n"
    "   A B C D E\n",
    // Without blanks, lower case and the other empty marks.
    ".....\n"
    ".xo..\n"
    ",,x..\n"
    "o..+.\n"
    "....X\n",
  };
  for (const char *text : forms) {
    SCOPED_TRACE(text);
    Diagram d = parse_diagram(text);
    EXPECT_EQ(d.boardsize, 5);
    EXPECT_EQ(d.rows, rows);
  }
}

TEST(DiagramNotation, LoadingPutsTheStonesAndTheKoPointOnTheBoard)
{
  load_position(". . . . .\n. X O . .\n. . X . .\nO . . . .\n. . . . X\n", "D3");
  EXPECT_EQ(board_size, 5);
  auto stone = [](int i, int j) { return p[i][j] == BLACK ? 'X' : p[i][j] == WHITE ? 'O' : '.'; };
  EXPECT_EQ(grid(stone),
            expected_grid(". . . . .\n. X O . .\n. . X . .\nO . . . .\n. . . . X\n"));
  EXPECT_EQ(board_ko_i, 2);
  EXPECT_EQ(board_ko_j, 3);
}

TEST(DiagramNotation, RowsThatAreNoBoardRowOrOfTheWrongLengthFail)
{
  EXPECT_NONFATAL_FAILURE(parse_diagram(". . .\n. Z .\n. . .\n"), "not a board row");
  EXPECT_NONFATAL_FAILURE(parse_diagram(". . .\n. . . .\n. . .\n"), "not a 3x3 board");
  EXPECT_NONFATAL_FAILURE(parse_diagram(". . .\n. . .\n"), "not a 2x2 board");
  EXPECT_NONFATAL_FAILURE(parse_diagram(" 3 . . . 3 notes\n 2 . . . junk\n 1 . . . 1\n"),
                          "not a board row");
}

}  // namespace
