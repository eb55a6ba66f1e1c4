// The eye spaces of small positions: which points each colour's domain
// takes, which are marginal, how the flood fill joins them into spaces
// with their origins, sizes and neighbour counts, and the eye-space
// predicates of the pattern constraints.  Grids: 'x' proper point, '!'
// marginal point, '.' examined and in no space of that colour, '-' never
// examined (eye_support.h).
#include <gtest/gtest.h>

#include <cstring>

#include "eye_support.h"

namespace {

// Black alive inside white's wall; F1 touches black's E1 and white's G1.
const char *const enclosure =
    ". . . . . . .\n"
    ". . . . . . .\n"
    "O O O O O O O\n"
    "O X X X X X O\n"
    "O X . . . X O\n"
    "O X . . . X O\n"
    "O X . . . . O\n";

std::string origin_of(const char *point, const row_of_eye_data *eye = black_eye)
{
  Vertex v = vertex(point);
  return vertex_name(eye[v.i][v.j].origini, eye[v.i][v.j].originj);
}

TEST(EyeDomains, EmptyBoardHasNoEyeSpace)
{
  setup_analysis(empty_diagram(5));
  make_worms();
  make_domains(black_eye, white_eye, 0);
  EXPECT_EQ(eye_grid(black_eye, BLACK_BORDER), expected_grid(empty_diagram(5)));
  EXPECT_EQ(eye_grid(white_eye, WHITE_BORDER), expected_grid(empty_diagram(5)));
  EXPECT_EQ(origin_of("C3"), "PASS");
  EXPECT_EQ(origin_of("C3", white_eye), "PASS");
}

TEST(EyeDomains, TheWallEnclosesEveryEmptyPointForBlack)
{
  setup_eye_spaces(wall_diagram);
  EXPECT_EQ(eye_grid(black_eye, BLACK_BORDER), expected_grid(
      "x x x x x x x x x\n"
      "x x x x x x x x x\n"
      "x x x x x x x x x\n"
      "x x x x x x x x x\n"
      "x x x x x x x x x\n"
      "x x x x x x x x x\n"
      "x x x x x x x x x\n"
      "- - - - - x x x x\n"
      "- x x x - x x x x\n"));
  // White's array examines no point of black's own ground.
  EXPECT_EQ(eye_grid(white_eye, WHITE_BORDER), expected_grid(
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"));

  // The pocket and the open board, each from its first point.
  EXPECT_EQ(origin_of("D1"), "B1");
  EXPECT_EQ(origin_of("J1"), "A9");
  Vertex c1 = vertex("C1"), b1 = vertex("B1"), e5 = vertex("E5");
  EXPECT_EQ(black_eye[c1.i][c1.j].esize, 3);
  EXPECT_EQ(black_eye[c1.i][c1.j].msize, 0);
  EXPECT_EQ(black_eye[c1.i][c1.j].neighbors, 2);
  EXPECT_EQ(black_eye[b1.i][b1.j].neighbors, 1);
  EXPECT_EQ(black_eye[e5.i][e5.j].esize, 81 - 7 - 3);
  EXPECT_EQ(black_eye[e5.i][e5.j].neighbors, 4);
}

TEST(EyeDomains, ACapturedStoneJoinsTheSpaceAroundItAndALivelyOneIsNeverExamined)
{
  // White C1 can be taken and not saved; white E5 lives in the open.
  setup_eye_spaces(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . O . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      "X X X X X . . . .\n"
      "X . O . X . . . .\n");
  Vertex c1 = vertex("C1"), e5 = vertex("E5");
  EXPECT_EQ(eye_cell(black_eye, BLACK_BORDER, c1.i, c1.j), 'x');
  EXPECT_EQ(origin_of("C1"), "B1");
  EXPECT_EQ(black_eye[c1.i][c1.j].esize, 3);
  EXPECT_EQ(black_eye[e5.i][e5.j].color, EMPTY);
  EXPECT_EQ(white_eye[e5.i][e5.j].color, EMPTY);
  EXPECT_EQ(origin_of("E5"), "PASS");
}

TEST(EyeDomains, APointNextToTheOtherColoursOwnGroundIsMarginal)
{
  setup_eye_spaces(enclosure);
  // F1 is in both domains: marginal for black next to black's own E1, in
  // no white space for want of a purely white neighbour.
  EXPECT_EQ(eye_grid(black_eye, BLACK_BORDER), expected_grid(
      "- - - - - - -\n"
      "- - - - - - -\n"
      "- - - - - - -\n"
      "- - - - - - -\n"
      "- - x x x - -\n"
      "- - x x x - -\n"
      "- - x x x ! -\n"));
  Vertex f1 = vertex("F1"), c3 = vertex("C3");
  EXPECT_EQ(eye_cell(white_eye, WHITE_BORDER, f1.i, f1.j), '.');
  EXPECT_EQ(black_eye[c3.i][c3.j].esize, 10);
  EXPECT_EQ(black_eye[c3.i][c3.j].msize, 1);
  EXPECT_EQ(black_eye[f1.i][f1.j].marginal_neighbors, 0);
  Vertex e1 = vertex("E1");
  EXPECT_EQ(black_eye[e1.i][e1.j].marginal_neighbors, 1);
}

// Each wall keeps an eye of its own, so that the dragon analysis does not
// take it for an inessential string shut in by the other.
TEST(EyeDomains, APointOfBothDomainsWithoutPureNeighboursIsInNoSpace)
{
  setup_eye_spaces(
      "X X X . O O O\n"
      "X X X . O O O\n"
      "X X X . O O O\n"
      "X . X . O . O\n"
      "X X X . O O O\n"
      "X X X . O O O\n"
      "X X X . O O O\n");
  EXPECT_EQ(eye_grid(black_eye, BLACK_BORDER), expected_grid(
      "- - - . - - -\n"
      "- - - . - - -\n"
      "- - - . - - -\n"
      "- x - . - - -\n"
      "- - - . - - -\n"
      "- - - . - - -\n"
      "- - - . - - -\n"));
  EXPECT_EQ(eye_grid(white_eye, WHITE_BORDER), expected_grid(
      "- - - . - - -\n"
      "- - - . - - -\n"
      "- - - . - - -\n"
      "- - - . - x -\n"
      "- - - . - - -\n"
      "- - - . - - -\n"
      "- - - . - - -\n"));
}

TEST(EyeDomains, TwoAdjacentMarginalPointsAreNotJoinedThroughEachOther)
{
  setup_eye_spaces(
      "X O . X . . .\n"
      "X X . O . . O\n"
      "X O . . . . .\n"
      ". O O X O . .\n"
      "O O . . . X .\n"
      ". . O X O O O\n"
      ". O . . X . .\n");
  Vertex d3 = vertex("D3"), e3 = vertex("E3");
  EXPECT_EQ(eye_cell(black_eye, BLACK_BORDER, d3.i, d3.j), '!');
  EXPECT_EQ(eye_cell(black_eye, BLACK_BORDER, e3.i, e3.j), '!');
  EXPECT_EQ(origin_of("D3"), "D3");
  EXPECT_EQ(origin_of("E3"), "E3");
  EXPECT_EQ(black_eye[d3.i][d3.j].esize, 1);
  EXPECT_EQ(black_eye[d3.i][d3.j].neighbors, 0);
}

TEST(EyeDomains, ACornerBesideALivelyOpponentStaysOutOfTheDomain)
{
  // Both neighbours of A1 are black's, but white B2 touches it diagonally;
  // white's domain takes the corner instead.
  setup_eye_spaces(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      "X X X X X X X\n"
      "X O O O O O O\n"
      ". O . . . . .\n"
      ". . X X X X X\n");
  Vertex a1 = vertex("A1"), a2 = vertex("A2"), b1 = vertex("B1");
  EXPECT_EQ(black_eye[a1.i][a1.j].color, EMPTY);
  EXPECT_EQ(white_eye[a1.i][a1.j].color, WHITE_BORDER);
  // Its neighbours are in both domains: in no black space, and marginal
  // for white next to white's corner.
  EXPECT_EQ(black_eye[a2.i][a2.j].color, GRAY);
  EXPECT_EQ(black_eye[b1.i][b1.j].color, GRAY);
  EXPECT_EQ(eye_cell(white_eye, WHITE_BORDER, a2.i, a2.j), '!');
}

TEST(EyeDomains, AFalseMarginStaysOutUnlessTheEyeReaderIsOn)
{
  // A5 touches black A4, dead white A6 and living white B5, and white
  // cannot play there safely: for black it is a false margin.
  const char *position =
      "O X X O O X\n"
      ". O O O X .\n"
      "X O O . X .\n"
      "X . . . . X\n"
      "X . X . O X\n"
      "O O O X X O\n";
  setup_eye_spaces(position);
  Vertex a5 = vertex("A5");
  EXPECT_EQ(black_eye[a5.i][a5.j].false_margin, 1);
  // Out of black's domain, and so out of white's too.
  EXPECT_EQ(black_eye[a5.i][a5.j].color, GRAY);
  EXPECT_EQ(white_eye[a5.i][a5.j].color, GRAY);

  setup_analysis(position);
  life = 1;
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  life = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      EXPECT_EQ(black_eye[i][j].false_margin, 0) << vertex_name(i, j);
      EXPECT_EQ(white_eye[i][j].false_margin, 0) << vertex_name(i, j);
    }
}

TEST(EyeDomains, TheDomainDoesNotLeakBetweenTwoStonesAJumpApart)
{
  // Black's domain grows up from its first-line wall.  Through a gap of two
  // points in white's wall it reaches the gap but not the rows beyond,
  // which stay white's alone; through a gap of three it passes, and both
  // domains hold the upper rows.
  auto position = [](const char *fifth_row) {
    return std::string(
               ". . . . . . . . .\n"
               ". . . . . . . . .\n"
               ". . . . . . . . .\n"
               ". . . . . . . . .\n")
           + fifth_row
           + ". . . . . . . . .\n"
             ". . . . . . . . .\n"
             ". . . . . . . . .\n"
             "X X X X X X X X X\n";
  };
  setup_eye_spaces(position("O O O . . O O O O\n"));
  EXPECT_EQ(eye_grid(black_eye, BLACK_BORDER), expected_grid(
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - - - - - - -\n"
      "- - - . . - - - -\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      "- - - - - - - - -\n"));
  Vertex d6 = vertex("D6");
  EXPECT_EQ(white_eye[d6.i][d6.j].color, WHITE_BORDER);

  setup_eye_spaces(position("O O O . . . O O O\n"));
  EXPECT_EQ(black_eye[d6.i][d6.j].color, GRAY);
  EXPECT_EQ(white_eye[d6.i][d6.j].color, GRAY);
}

TEST(EyePredicates, AnswerFromBothColoursArrays)
{
  setup_eye_spaces(enclosure);
  Vertex c2 = vertex("C2"), f1 = vertex("F1"), a7 = vertex("A7"), b3 = vertex("B3");
  EXPECT_EQ(eye_space(c2.i, c2.j), 1);
  EXPECT_EQ(proper_eye_space(c2.i, c2.j), 1);
  EXPECT_EQ(marginal_eye_space(c2.i, c2.j), 0);
  EXPECT_EQ(eye_space(f1.i, f1.j), 1);
  EXPECT_EQ(proper_eye_space(f1.i, f1.j), 0);
  EXPECT_EQ(marginal_eye_space(f1.i, f1.j), 1);
  // White's outside and black's space both give two eyes.
  EXPECT_EQ(max_eye_value(a7.i, a7.j), 2);
  EXPECT_EQ(max_eye_value(c2.i, c2.j), 2);
  EXPECT_EQ(eye_space(b3.i, b3.j), 0);
  EXPECT_EQ(max_eye_value(b3.i, b3.j), 0);

  remove_eyepoint(c2.i, c2.j, BLACK);
  EXPECT_EQ(eye_space(c2.i, c2.j), 0);
}

// A caller that asks for some spaces only gets those as a full call makes
// them, and every other point classified as the full call classifies it
// but joined into no space.  Black's open board is seeded at J1, its last
// point in row-major order, far from its origin; the pocket B1 C1 D1 and
// every white space are left out.
TEST(EyeDomains, SpacesLeftOutAreClassifiedButKeepNoOrigin)
{
  setup_eye_spaces(wall_diagram);
  static row_of_eye_data full_b[MAX_BOARD], full_w[MAX_BOARD];
  static row_of_eye_data some_b[MAX_BOARD], some_w[MAX_BOARD];
  make_domains(full_b, full_w, 0);
  Vertex j1 = vertex("J1"), c1 = vertex("C1");
  uint32_t black_seeds[MAX_BOARD] = {};
  black_seeds[j1.i] = uint32_t{1} << j1.j;
  const uint32_t white_seeds[MAX_BOARD] = {};
  space_seeds seeds;
  seeds.black = black_seeds;
  seeds.white = white_seeds;
  make_domains(some_b, some_w, 0, seeds);
  ASSERT_EQ(full_b[j1.i][j1.j].color, BLACK_BORDER);
  ASSERT_EQ(full_b[c1.i][c1.j].color, BLACK_BORDER);
  ASSERT_NE(origin_of("J1", full_b), origin_of("C1", full_b));
  EXPECT_EQ(eye_grid(some_b, BLACK_BORDER), eye_grid(full_b, BLACK_BORDER));
  EXPECT_EQ(eye_grid(some_w, WHITE_BORDER), eye_grid(full_w, WHITE_BORDER));
  const eye_data &open_board = full_b[j1.i][j1.j];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (full_b[i][j].origini == open_board.origini
          && full_b[i][j].originj == open_board.originj)
        EXPECT_EQ(std::memcmp(&some_b[i][j], &full_b[i][j], sizeof(eye_data)), 0)
            << vertex_name(i, j);
      else
        EXPECT_EQ(some_b[i][j].origini, -1) << vertex_name(i, j);
      EXPECT_EQ(some_w[i][j].origini, -1) << vertex_name(i, j);
      EXPECT_EQ(some_w[i][j].esize, 0) << vertex_name(i, j);
    }
}

TEST(EyeDomains, TheArraysOfTheLastPositionDoNotOutliveItsStones)
{
  setup_eye_spaces(wall_diagram);
  Vertex c1 = vertex("C1");
  ASSERT_EQ(black_eye[c1.i][c1.j].color, BLACK_BORDER);
  clear_board();
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
  EXPECT_EQ(black_eye[c1.i][c1.j].color, EMPTY);
  EXPECT_EQ(black_eye[c1.i][c1.j].origini, -1);
  EXPECT_EQ(half_eye[c1.i][c1.j].type, 0);
}

TEST(EyeDomains, OneStoneOnTheLargestBoardEnclosesEveryOtherPointUpToTheFarCorner)
{
  // The domain grows from U2 up to the top row and out to both edge
  // columns, the last of which is the last column a row of the board has.
  std::string diagram = empty_diagram(MAX_BOARD);
  diagram[(MAX_BOARD - 2) * (MAX_BOARD + 1) + MAX_BOARD - 2] = 'X';
  setup_eye_spaces(diagram);
  for (const char *corner : {"A21", "V21", "A1", "V1"}) {
    Vertex v = vertex(corner);
    EXPECT_EQ(black_eye[v.i][v.j].color, BLACK_BORDER) << corner;
    EXPECT_EQ(origin_of(corner), "A21") << corner;
    EXPECT_EQ(black_eye[v.i][v.j].esize, MAX_BOARD * MAX_BOARD - 1) << corner;
    EXPECT_EQ(black_eye[v.i][v.j].msize, 0) << corner;
  }
}

TEST(EyeDomains, AStoneInEachColumnOfTheLargestBoardIsLivelyAndItsNeighbourExamined)
{
  // Black stones on the long diagonal, one in every column: each is a
  // lively stone, never examined, and the empty point to its right is.
  std::string diagram = empty_diagram(MAX_BOARD);
  for (int k = 0; k < MAX_BOARD; k++)
    diagram[k * (MAX_BOARD + 1) + k] = 'X';
  setup_eye_spaces(diagram);
  for (int k = 0; k < MAX_BOARD; k++) {
    EXPECT_EQ(black_eye[k][k].color, EMPTY) << "column " << k;
    EXPECT_EQ(white_eye[k][k].color, EMPTY) << "column " << k;
    if (k + 1 < MAX_BOARD) {
      EXPECT_NE(black_eye[k][k + 1].color, EMPTY) << "column " << k + 1;
    }
  }
}

}  // namespace
