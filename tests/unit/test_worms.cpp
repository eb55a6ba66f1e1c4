// The worm table on small positions: colours, sizes, origins, effective
// sizes, genus, cutting stones, ko marks, lunches, unconditional status and
// the tactical points with their move reasons, checked as per-point grids
// where a whole board tells more than one point.
#include <gtest/gtest.h>

#include <cstring>

#include "analysis_support.h"
#include "liberty.h"
#include "move_reasons.h"

namespace {

// Stones show their colour and empty regions show which colour borders them: 'b' or 'w' for one
// colour alone, '.' for GRAY. Other values become '?', which no expected diagram here contains, so
// an unexpected colour fails the grid comparison instead of passing as empty.
char color_cell(int i, int j)
{
  switch (worm[i][j].color) {
  case BLACK: return 'X';
  case WHITE: return 'O';
  case BLACK_BORDER: return 'b';
  case WHITE_BORDER: return 'w';
  case GRAY: return '.';
  default: return '?';
  }
}

// An ALIVE point is a capital 'A' only if its invincible flag is set too, so one character checks
// two fields. UNKNOWN is drawn as '.', which lets a plain empty diagram stand for "nothing
// settled".
char unconditional_cell(int i, int j)
{
  switch (worm[i][j].unconditional_status) {
  case ALIVE: return worm[i][j].invincible ? 'A' : 'a';
  case DEAD: return 'd';
  case BLACK_BORDER: return 'b';
  case WHITE_BORDER: return 'w';
  case UNKNOWN: return '.';
  default: return '?';
  }
}

// With no stones, all 25 points form one region that borders neither colour.
TEST(Worms, EmptyBoardIsOneGrayRegion)
{
  setup_analysis(empty_diagram(5));
  make_worms();
  // Colour and unconditional status; '*' where a point carries the origin
  // E1, the last point.
  EXPECT_EQ(grid(color_cell), expected_grid(empty_diagram(5)));
  EXPECT_EQ(grid(unconditional_cell), expected_grid(empty_diagram(5)));
  EXPECT_EQ(grid([](int i, int j) {
              return (worm[i][j].origini == 4 && worm[i][j].originj == 4) ? '*' : '-';
            }),
            expected_grid(
                "* * * * *\n"
                "* * * * *\n"
                "* * * * *\n"
                "* * * * *\n"
                "* * * * *\n"));
  for (int i = 0; i < 5; i++)
    for (int j = 0; j < 5; j++)
      EXPECT_EQ(worm[i][j].size, 25) << i << "," << j;
  // There is no string to attack or defend, so the move reason table must stay empty.
  EXPECT_EQ(next_reason, 0);
}

TEST(Worms, RegionColoursSizesAndOrigins)
{
  // Six black and six white stones enclose one empty point each, C5 for Black and F3 for White. B5
  // and G3 touch their neighbours only diagonally and so stay separate one-stone strings.
  setup_analysis(
      ". . . . . . .\n"
      ". . X X . . .\n"
      ". X . X . . .\n"
      ". . X X O O .\n"
      ". . . . O . O\n"
      ". . . . O O .\n"
      ". . . . . . .\n");
  make_worms();
  EXPECT_EQ(grid(color_cell), expected_grid(
      ". . . . . . .\n"
      ". . X X . . .\n"
      ". X b X . . .\n"
      ". . X X O O .\n"
      ". . . . O w O\n"
      ". . . . O O .\n"
      ". . . . . . .\n"));
  // Sizes: the one-point regions have size 1, the big region the rest.
  EXPECT_EQ(worm[2][2].size, 1);
  EXPECT_EQ(worm[4][5].size, 1);
  // 49 points less 12 stones less the 2 enclosed points leaves 35 for the outer region.
  EXPECT_EQ(worm[0][0].size, 49 - 12 - 2);
  EXPECT_EQ(worm[1][2].size, 5);
  EXPECT_EQ(worm[2][1].size, 1);
  // Every point of a worm carries the origin of its last point.
  EXPECT_EQ(grid([](int i, int j) {
              // A point is an origin when its record names its own coordinates, so the grid must
              // show exactly one star per string or region.
              return (worm[i][j].origini == i && worm[i][j].originj == j) ? '*' : '-';
            }),
            expected_grid(
                "- - - - - - -\n"
                "- - - - - - -\n"
                "- * * - - - -\n"
                "- - - * - - -\n"
                "- - - - - * *\n"
                "- - - - - * -\n"
                "- - - - - - *\n"));
  // The five black stones run from C6 round to D4. Scanning rows downwards and each row left to
  // right meets D4, at row 3 and column 3, last.
  EXPECT_EQ(worm[1][2].origini, 3);
  EXPECT_EQ(worm[1][2].originj, 3);
}

TEST(Worms, TwoStoneStringTakesTheLastPointAsOrigin)
{
  setup_analysis(
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
      ". . . . X X . . .\n. . . . . . . . .\n. . . . . . . . .\n"
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
  make_worms();
  for (int j : {4, 5}) {
    EXPECT_EQ(worm[3][j].origini, 3);
    EXPECT_EQ(worm[3][j].originj, 5);
    EXPECT_EQ(worm[3][j].size, 2);
  }
}

TEST(Worms, EffectiveSizeOfALoneStoneCountsHalfOfEveryNearbyPoint)
{
  // The stone stands in the centre, nine points from each edge, so the edge cuts off none of the
  // points within four steps.
  std::string diagram;
  for (int i = 0; i < 19; i++) {
    for (int j = 0; j < 19; j++)
      diagram += (i == 9 && j == 9) ? "X " : ". ";
    diagram += "\n";
  }
  setup_analysis(diagram);
  make_worms();
  // 4 + 8 + 12 + 16 points within four steps, half a point each.
  EXPECT_FLOAT_EQ(worm[9][9].effective_size, 21.0f);
  // The corner shares its record with the whole empty region, including points close to the stone.
  // The shares are credited to the stone, and the region's own value stays 0.
  EXPECT_FLOAT_EQ(worm[0][0].effective_size, 0.0f);
}

TEST(Worms, EffectiveSizeSharesEquidistantPoints)
{
  setup_analysis(
      ". . . . .\n"
      ". . . . .\n"
      "X . . . O\n"
      ". . . . .\n"
      ". . . . .\n");
  make_worms();
  // The middle column is equidistant: its points go half to each stone.
  float total = worm[2][0].effective_size + worm[2][4].effective_size;
  // Each stone counts 1 for itself. Its side has 9 empty points and half of the 5 in the middle
  // column, 11.5 points at half weight, which gives 6.75 per stone and 13.5 together.
  EXPECT_FLOAT_EQ(total, 2.0f + 0.5f * 23);
  EXPECT_FLOAT_EQ(worm[2][0].effective_size, worm[2][4].effective_size);
}

TEST(Worms, GenusCountsTheRegionsAStringSeparates)
{
  setup_analysis(
      ". . X . .\n"
      ". . X . .\n"
      ". . X . .\n"
      ". . X . .\n"
      ". . X . O\n");
  make_worms();
  // The column splits the rest of the board into two parts, and the genus is the number of parts
  // less one. The single stone in the corner leaves the rest in one piece, hence 0.
  EXPECT_EQ(worm[0][2].genus, 1);
  EXPECT_EQ(worm[4][4].genus, 0);

  setup_analysis(
      ". . . . .\n"
      ". X X X .\n"
      ". X . X .\n"
      ". X X X .\n"
      ". . . . .\n");
  make_worms();
  // The ring separates its inner point from the outside: two parts again, so genus 1.
  EXPECT_EQ(worm[1][1].genus, 1);
}

TEST(Worms, CutstoneCountsTheOpponentStringsAStoneSeparates)
{
  // Both C4 and F4 touch two white strings. They differ in whether those strings have an empty
  // point in common, which lowers the count from 2 to 1.
  setup_analysis(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . O . . . .\n"
      ". O X . O X O\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . X . .\n");
  make_worms();
  EXPECT_EQ(worm[3][2].cutstone, 1);   // the two white stones share B5
  EXPECT_EQ(worm[3][5].cutstone, 2);   // no empty point touches both
  EXPECT_EQ(worm[2][2].cutstone, 0);   // touches one black string only
  EXPECT_EQ(worm[6][4].cutstone, 0);
  EXPECT_EQ(worm[3][5].cutstone2, 0);
}

TEST(Worms, KoMarksNeedExactlyOneSingleStoneInAtari)
{
  setup_analysis(
      ". . . . . .\n"
      ". . X O . .\n"
      ". X O . O .\n"
      ". . X O . .\n"
      ". . . . . .\n"
      ". . . . . .\n");
  make_worms();
  // The white stone at C4 has D4 as its last liberty, and all neighbours of D4 are white. Both the
  // stone and the empty point must carry the mark.
  EXPECT_EQ(grid([](int i, int j) { return worm[i][j].ko ? 'k' : '.'; }), expected_grid(
      ". . . . . .\n"
      ". . . . . .\n"
      ". . k k . .\n"
      ". . . . . .\n"
      ". . . . . .\n"
      ". . . . . .\n"));

  // Two single stones in atari around the point: no ko.
  setup_analysis(
      ". . . . . .\n"
      ". . X O X .\n"
      ". X O . O X\n"
      ". . X O X .\n"
      ". . . . . .\n"
      ". . . . . .\n");
  make_worms();
  // Black at D4 would capture C4 and E4 together, so White could not simply retake a single stone.
  EXPECT_EQ(worm[2][3].ko, 0);
}

TEST(Worms, StoneInAtariIsAttackedAndDefendedAtItsLiberty)
{
  setup_analysis(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O . . .\n"
      ". . O X . . .\n"
      ". . . O . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  make_worms();
  Vertex d4 = vertex("D4");
  EXPECT_EQ(worm[d4.i][d4.j].attack_code, WIN);
  EXPECT_EQ(worm[d4.i][d4.j].defend_code, WIN);
  Vertex e4 = vertex("E4");
  EXPECT_EQ(worm[d4.i][d4.j].attacki, e4.i);
  EXPECT_EQ(worm[d4.i][d4.j].attackj, e4.j);
  EXPECT_EQ(worm[d4.i][d4.j].defendi, e4.i);
  EXPECT_EQ(worm[d4.i][d4.j].defendj, e4.j);
  // E4 serves both sides: White captures there, and Black extends there to a string with three
  // liberties. The point must therefore carry both reasons, each naming D4.
  EXPECT_NE(reasons_at("E4").find("ATTACK D4"), std::string::npos) << reasons_at("E4");
  EXPECT_NE(reasons_at("E4").find("DEFENSE D4"), std::string::npos) << reasons_at("E4");
}

TEST(Worms, DeadStringHasAnAttackAndNoDefence)
{
  setup_analysis(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O . . .\n"
      ". . O X O . .\n"
      ". . O . O . .\n"
      ". . . O . . .\n"
      ". . . . . . .\n");
  make_worms();
  Vertex d4 = vertex("D4");
  EXPECT_EQ(worm[d4.i][d4.j].attack_code, WIN);
  // Extending to D3 fails because its other three neighbours are white: the two black stones would
  // have no liberty and would capture nothing.
  EXPECT_EQ(worm[d4.i][d4.j].defend_code, 0);
  Vertex d3 = vertex("D3");
  EXPECT_EQ(worm[d4.i][d4.j].attacki, d3.i);
  EXPECT_EQ(worm[d4.i][d4.j].attackj, d3.j);
  EXPECT_EQ(reasons_at("D3").find("DEFENSE D4"), std::string::npos) << reasons_at("D3");
}

TEST(Worms, LunchIsACapturableNeighbour)
{
  setup_analysis(
      ". . . . . . .\n"
      ". . X X . . .\n"
      ". X O X . . .\n"
      ". X O X . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  make_worms();
  Vertex c5 = vertex("C5");
  Vertex d5 = vertex("D5");
  EXPECT_EQ(worm[c5.i][c5.j].attack_code, WIN);
  // The lunch is recorded by the origin of the capturable string. C5 and C4 form one string with
  // C4 as its last point, so D5 must name C4.
  EXPECT_EQ(worm[d5.i][d5.j].lunchi, worm[c5.i][c5.j].origini);
  EXPECT_EQ(worm[d5.i][d5.j].lunchj, worm[c5.i][c5.j].originj);
  // The stones without capturable neighbours have no lunch.
  EXPECT_EQ(worm[c5.i][c5.j].lunchi, -1);
}

TEST(Worms, ThreatsOnStringsThatOneMoreMoveCaptures)
{
  setup_analysis(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . X X . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . O .\n"
      ". . . . . . . . .\n"
      ". X . . . . . . .\n");
  make_worms();
  Vertex b1 = vertex("B1");
  // B1 must not be capturable in one move yet, or the points below would be attacks and not
  // threats.
  EXPECT_EQ(worm[b1.i][b1.j].attack_code, 0);
  // 'b' where a White move makes B1 capturable: its liberties and the
  // points that chase it along the first line; 'e' where a move would
  // threaten the two stones in the open, which have six liberties: nowhere.
  int b1_worm = find_worm(worm[b1.i][b1.j].origini, worm[b1.i][b1.j].originj);
  // Move reasons refer to strings by index, and find_worm gets that index from the coordinates of
  // the origin, so any other stone has to be mapped to its origin first.
  int e7_worm = find_worm(worm[2][4].origini, worm[2][4].originj);
  EXPECT_EQ(grid([&](int i, int j) {
              bool b = move_reason_known(i, j, ATTACK_THREAT_MOVE, b1_worm);
              bool e = move_reason_known(i, j, ATTACK_THREAT_MOVE, e7_worm);
              return e ? 'e' : b ? 'b' : '.';
            }),
            expected_grid(
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". b . . . . . . .\n"
                "b b b . . . . . .\n"
                "b . b b . . . . .\n"));
}

TEST(Worms, TwoEyesAreUnconditionallyAlive)
{
  setup_analysis(
      "X X X X . . .\n"
      "X . X . X . .\n"
      "X X X X X . .\n"
      ". . . . . . .\n"
      ". . . . . O .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  make_worms();
  // White can fill neither B6 nor D6, since a stone there would have no liberty and capture
  // nothing. E7 stays '.' because it lies outside the eyes.
  EXPECT_EQ(grid(unconditional_cell), expected_grid(
      "A A A A . . .\n"
      "A b A b A . .\n"
      "A A A A A . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"));
}

TEST(Worms, OpponentStoneInsideALivingGroupIsDead)
{
  setup_analysis(
      "X X X X X . .\n"
      "X . X O . X .\n"
      "X X X X X X .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  make_worms();
  // D6 and E6 form the second eye. A white move at E6 would leave two white stones without a
  // liberty, so Black keeps both eyes and the stone inside is dead.
  EXPECT_EQ(grid(unconditional_cell), expected_grid(
      "A A A A A . .\n"
      "A b A d b A .\n"
      "A A A A A A .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"));
}

TEST(Worms, OneEyeAndAKoIsNotUnconditional)
{
  setup_analysis(
      "X X X O . . .\n"
      "X . X X O . .\n"
      "X X X O . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  make_worms();
  // Black has only the eye at B6. If Black never answers, White can fill A4, B4 and C4 and then
  // capture all nine stones at B6, so no point is settled.
  EXPECT_EQ(grid(unconditional_cell), expected_grid(empty_diagram(7)));
}

// Many lone stones need far more opponent moves than the move stack holds.
TEST(Worms, UnconditionalLifeOfManyLoneStones)
{
  std::string diagram;
  for (int i = 0; i < 19; i++) {
    for (int j = 0; j < 19; j++)
      diagram += (i % 3 == 0 && j % 3 == 0) ? "X " : ". ";
    diagram += "\n";
  }
  setup_analysis(diagram);
  // The array starts uninitialised and the grid below reads all 19x19 points, so
  // unconditional_life has to write each of them, including those that are not territory.
  int territory[MAX_BOARD][MAX_BOARD];
  unconditional_life(territory, BLACK);
  // Every trial move must have been taken back, however many the 49 stones called for.
  EXPECT_EQ(stackp, 0);
  EXPECT_EQ(grid([&](int i, int j) { return territory[i][j] ? 't' : '.'; }),
            expected_grid(empty_diagram(19)));
  make_worms();
  EXPECT_EQ(worm[0][0].unconditional_status, UNKNOWN);
}

TEST(Worms, EveryStepLeavesTheBoardAsItFoundIt)
{
  setup_analysis(crowded_strings_9);
  // The copies are taken after setup and before make_worms, so they hold the exact state that its
  // trial moves must restore.
  Hash_data before = hashdata;
  Intersection board[MAX_BOARD][MAX_BOARD];
  std::memcpy(board, p, sizeof board);
  make_worms();
  EXPECT_EQ(stackp, 0);
  EXPECT_EQ(std::memcmp(board, p, sizeof board), 0);
  EXPECT_EQ(hashdata_compare(&before, &hashdata), 0);
  // Every stone of a string holds the record of its origin.
  for (int i = 0; i < 9; i++)
    for (int j = 0; j < 9; j++) {
      const worm_data &o = worm[worm[i][j].origini][worm[i][j].originj];
      // The comparison is bytewise over the whole record and covers empty regions too. A field set
      // on one point only, without being copied to the rest of its worm, makes this fail.
      EXPECT_EQ(std::memcmp(&worm[i][j], &o, sizeof o), 0) << i << "," << j;
    }
}

}  // namespace
