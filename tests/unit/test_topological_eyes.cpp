// Topological eyes: the diagonal sums of points in the centre, on the edge
// and in the corner, the value of each kind of diagonal point, the moves
// recorded for a half eye, and the half eyes and false eyes the analysis
// finds with them.
#include <gtest/gtest.h>

#include <cstring>

#include "eye_support.h"

namespace {

half_eye_data heye[MAX_BOARD][MAX_BOARD];

// The diagonal sum of a point for black, its moves recorded in heye.
int black_sum(const char *point)
{
  Vertex v = vertex(point);
  std::memset(heye, 0, sizeof heye);
  int ai = -1, aj = -1, di = -1, dj = -1;
  return topological_eye(v.i, v.j, BLACK, &ai, &aj, &di, &dj, black_eye, white_eye, heye);
}

const half_eye_data &record(const char *point)
{
  Vertex v = vertex(point);
  return heye[v.i][v.j];
}

// Black's point C7 on the top edge, between black B6 and the point D6
// (an empty point, or a white stone alive or dead).
std::string edge_position(const char *second_row, const char *first_row = ". X . X O . .\n")
{
  return std::string(first_row) + second_row
         + "X X X X O . .\n"
           "X X X X O . .\n"
           ". . . . O . .\n"
           ". . . . O . .\n"
           ". . . . O . .\n";
}

TEST(TopologicalEyes, ACentrePointAmongItsOwnStonesSumsToZero)
{
  setup_eye_spaces(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X X X . .\n"
      ". . X . X . .\n"
      ". . X X X . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  EXPECT_EQ(black_sum("D4"), 0);
  EXPECT_EQ(record("D4").num_attacks, 0);
}

TEST(TopologicalEyes, AFirstLinePointWithALivingOpponentDiagonalIsAFalseEye)
{
  setup_eye_spaces(edge_position("X X X O O . .\n"));
  // Two off the board, none for B6, two for white's living D6.
  EXPECT_EQ(black_sum("C7"), 4);
}

TEST(TopologicalEyes, AFirstLinePointWithAContestedDiagonalIsAHalfEye)
{
  setup_eye_spaces(edge_position("X X X . O . .\n"));
  EXPECT_EQ(black_sum("C7"), 3);
  // White can play D6 safely: it spoils the eye there and black secures it
  // there.  The diagonals beyond the edge, looked at after it, add no
  // moves of their own.
  const half_eye_data &h = record("C7");
  ASSERT_EQ(h.num_attacks, 1);
  ASSERT_EQ(h.num_defends, 1);
  EXPECT_EQ(vertex_name(h.ai[0], h.aj[0]), "D6");
  EXPECT_EQ(vertex_name(h.di[0], h.dj[0]), "D6");
}

TEST(TopologicalEyes, AnOpponentStoneThatCannotBeSavedCountsNothing)
{
  // White D6 is in atari and its escape to D7 stays in atari.
  setup_eye_spaces(edge_position("X X X O X . .\n", ". X . . X . .\n"));
  EXPECT_EQ(black_sum("C7"), 2);
}

TEST(TopologicalEyes, OffTheBoardDiagonalsCountOneBeyondAnEdgeAndNoneBeyondACorner)
{
  Vertex off_edge{7, 1}, beyond{7, -1};
  setup_eye_spaces(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      "X X X . . . .\n"
      ". X X . . . .\n"
      ". . X . . . .\n");
  EXPECT_EQ(evaluate_diagonal_intersection(off_edge.i, off_edge.j, BLACK, NULL, NULL, NULL, NULL,
                                           black_eye, white_eye),
            1);
  EXPECT_EQ(evaluate_diagonal_intersection(beyond.i, beyond.j, BLACK, NULL, NULL, NULL, NULL,
                                           black_eye, white_eye),
            0);
  // A corner starts from 2: one for each edge, none beyond the corner;
  // its one diagonal on the board is black's B2.
  EXPECT_EQ(black_sum("A1"), 2);
}

TEST(TopologicalEyes, AProperPointOfTheOwnEyeSpaceCountsNothing)
{
  setup_eye_spaces(
      ". . . . . . .\n"
      ". X X X X . .\n"
      ". X . . X . .\n"
      ". X . . X . .\n"
      ". X X X X . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  Vertex d4 = vertex("D4");
  ASSERT_EQ(eye_cell(black_eye, BLACK_BORDER, d4.i, d4.j), 'x');
  EXPECT_EQ(evaluate_diagonal_intersection(d4.i, d4.j, BLACK, NULL, NULL, NULL, NULL, black_eye,
                                           white_eye),
            0);
  EXPECT_EQ(black_sum("C5"), 0);
}

TEST(TopologicalEyes, TheAnalysisMarksHalfEyesAndFalseEyes)
{
  setup_eye_spaces(edge_position("X X X . O . .\n"));
  Vertex c7 = vertex("C7");
  EXPECT_EQ(half_eye[c7.i][c7.j].type, HALF_EYE);
  EXPECT_EQ(halfeye(half_eye, c7.i, c7.j), 1);

  // A false eye white can enter becomes a margin of its space.
  setup_eye_spaces(edge_position("X X X O O . .\n"));
  EXPECT_EQ(half_eye[c7.i][c7.j].type, FALSE_EYE);
  EXPECT_EQ(halfeye(half_eye, c7.i, c7.j), 0);
  EXPECT_EQ(black_eye[c7.i][c7.j].marginal, 1);
  EXPECT_EQ(black_eye[c7.i][c7.j].msize, 1);
}

}  // namespace
