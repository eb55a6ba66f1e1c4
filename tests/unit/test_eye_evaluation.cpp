// The eye-space evaluation: the tables of the linear rule, the boundaries
// of the counting rule, shapes matched through the eye-shape graphs (the
// program's table and the fixture table), the extra vertex of a half eye,
// the vital moves posted, the pessimistic count of the owl and the limit
// of the graph search.
#include <gtest/gtest.h>

#include "eye_support.h"
#include "eyes_internal.h"
#include "move_reasons.h"
#include "pattern_support.h"

namespace {

// A space laid out on the middle row of a 9x9 board from the left edge,
// one mark per point: '.' empty, '!' empty and marginal, 'o' a white stone,
// '#' a white stone on a margin.
void lay_out_row(const std::string &marks)
{
  std::string board, mask;
  for (int i = 0; i < 9; i++)
    for (int j = 0; j < 9; j++) {
      char m = i == 4 && j < (int)marks.size() ? marks[j] : '-';
      board += (m == 'o' || m == '#') ? 'O' : '.';
      mask += m == '.' || m == 'o' ? '.' : m == '!' || m == '#' ? '!' : '-';
      if (j == 8) {
        board += '\n';
        mask += '\n';
      }
    }
  setup_analysis(board);
  lay_out_space(black_eye, BLACK_BORDER, mask);
}

// A space of the one point C5 on 9x9.
const char *const c5_alone =
    "- - - - - - - - -\n"
    "- - - - - - - - -\n"
    "- - - - - - - - -\n"
    "- - - - - - - - -\n"
    "- - . - - - - - -\n"
    "- - - - - - - - -\n"
    "- - - - - - - - -\n"
    "- - - - - - - - -\n"
    "- - - - - - - - -\n";

// The linear rule on the row: "min max" with " attack" when it names one,
// or "no" when the space is not linear.
std::string linear(const std::string &marks)
{
  lay_out_row(marks);
  int max = -1, min = -1, ai = -1, aj = -1;
  if (!linear_eye_space(4, 0, &ai, &aj, &max, &min, black_eye))
    return "no";
  std::string text = std::to_string(min);
  text += ' ';
  text += std::to_string(max);
  if (ai != -1) {
    text += ' ';
    text += vertex_name(ai, aj);
  }
  return text;
}

TEST(EyeEvaluation, LinearSpacesFollowTheirTables)
{
  // The row is row 5; its points are A5, B5, C5 ...
  struct Case { const char *marks; const char *want; } cases[] = {
    // No margin.
    {".", "1 1"}, {"..", "1 1"},
    {"...", "1 2 B5"}, {".o.", "1 1"},
    {"....", "2 2"}, {".o..", "1 2 C5"}, {"..o.", "1 2 B5"}, {".oo.", "1 1"},
    {".....", "2 2"}, {"........", "2 2"},
    // One margin, at an end.
    {"!", "0 0"},
    {"!.", "0 1 A5"}, {"#.", "0 0"},
    {"!o.", "0 1 A5"}, {"#oo", "1 1"}, {"#o.", "0 0"},
    {"!..", "1 1"}, {"#..", "0 1 B5"}, {"#.o", "1 1"}, {"..!", "1 1"},
    {"!oo.", "0 1 A5"}, {"!o..", "1 1"}, {"!...", "1 1"},
    {"!....", "1 2 A5"}, {"....!", "1 2 E5"},
    {"!.....", "2 2"},
    {"!......", "no"},
    // Two margins.
    {"!!", "0 0"}, {"!.!", "0 0"},
    {"!..!", "0 1 A5"},
    {"!...!", "1 1"}, {"!....!", "1 1"},
    {"!.....!", "1 2 A5"},
    {"!......!", "2 2"},
    // Three margins, and a marginal middle point.
    {"!.!.!", "no"}, {".!.", "no"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(linear(c.marks), c.want) << c.marks;
}

TEST(EyeEvaluation, ABranchingSpaceIsNotLinear)
{
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - . - - - -\n"
                "- - - . . . - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n");
  int max, min, ai, aj;
  EXPECT_EQ(linear_eye_space(3, 4, &ai, &aj, &max, &min, black_eye), 0);
}

// Spaces no fixture shape matches and that are not linear are counted:
// inner points less twice the margins, 4 or more two eyes, 1 to 3 one.
TEST(EyeEvaluation, TheCountingRuleDecidesWhatNoShapeCovers)
{
  const eye_graph *saved = eye_shapes;
  eye_shapes = testgraphs;
  // A cross of five points around E5, with marginal arms as marked, and a
  // sixth point on its right arm.
  struct Case { const char *mask; const char *want; } cases[] = {
    {"- - - - . - - - -\n- - - . . . - - -\n- - - - . - - - -\n", "2 2"},   // k = 5
    {"- - - - . - - - -\n- - - . . . . - -\n- - - - ! - - - -\n", "2 2"},   // k = 4
    {"- - - - ! - - - -\n- - - . . . - - -\n- - - - . - - - -\n", "1 1"},   // k = 3
    {"- - - - ! - - - -\n- - - ! . . - - -\n- - - - . - - - -\n", "1 1"},   // k = 1
    {"- - - - ! - - - -\n- - - ! . . ! - -\n- - - - . - - - -\n", "0 0"},   // k = 0
    {"- - - - ! - - - -\n- - - ! . ! - - -\n- - - - . - - - -\n", "0 0"},   // k = -1
  };
  for (const Case &c : cases) {
    setup_analysis(empty_diagram(9));
    lay_out_space(black_eye, BLACK_BORDER,
                  std::string("- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n") + c.mask
                      + "- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n");
    EXPECT_EQ(evaluate_space("E6"), c.want) << c.mask;
  }
  eye_shapes = saved;
}

TEST(EyeEvaluation, SevenInnerPointsWithoutMarginsGiveTwoEyes)
{
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - . . . - - -\n"
                "- - - . . . - - -\n"
                "- - - - . - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n");
  const eye_graph *saved = eye_shapes;
  eye_shapes = testgraphs;
  EXPECT_EQ(evaluate_space("D6"), "2 2");
  eye_shapes = saved;
}

TEST(EyeEvaluation, ShapesOnTheBoardMatchTheirGraphs)
{
  struct Case { const char *diagram; const char *point; const char *want; } cases[] = {
    // The pocket of the wall: graph 302, the middle point vital.
    {wall_diagram, "B1", "1 2 C1 C1"},
    // The same with a dead white stone in the middle: graph 303, one eye.
    {". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nX X X X X . . . .\n"
     "X . O . X . . . .\n", "B1", "1 1"},
    // A bent four in the corner: graph 401, where a straight line of four
    // would give two eyes; B1 is the vital point.
    {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\nX X X X . . .\n"
     ". X X X . . .\n. . . X . . .\n", "A2", "1 2 B1 B1"},
    // A straight four along the edge: two eyes by the linear rule.
    {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
     "X X X X X . .\n. . . . X . .\n", "B1", "2 2"},
  };
  for (const Case &c : cases) {
    setup_eye_spaces(c.diagram);
    EXPECT_EQ(evaluate_space(c.point), c.want) << c.diagram;
  }

  // The bent four is not linear-only: the linear rule alone says 2 2.
  setup_eye_spaces(cases[2].diagram);
  Vertex a2 = vertex("A2");
  int max, min, ai, aj;
  ASSERT_EQ(linear_eye_space(a2.i, a2.j, &ai, &aj, &max, &min, black_eye), 1);
  EXPECT_EQ(min, 2);
  EXPECT_EQ(max, 2);
}

TEST(EyeEvaluation, AHalfEyeIsMatchedWithAnExtraMarginalPoint)
{
  // One proper point C5 that is a half eye, spoilt at D6 and secured at
  // B4 or D4: with its extra point it is graph 202, "@x".
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER, c5_alone);
  Vertex c5 = vertex("C5"), d6 = vertex("D6"), b4 = vertex("B4"), d4 = vertex("D4");
  half_eye_data &h = half_eye[c5.i][c5.j];
  h.type = HALF_EYE;
  h.num_attacks = 1;
  h.ai[0] = d6.i;
  h.aj[0] = d6.j;
  h.num_defends = 2;
  h.di[0] = b4.i;
  h.dj[0] = b4.j;
  h.di[1] = d4.i;
  h.dj[1] = d4.j;

  // The owner to move is compared at its first defence, the opponent at
  // the first attack.
  EXPECT_EQ(evaluate_space("C5", BLACK, 0, BLACK), "0 1 B4 B4");
  EXPECT_EQ(evaluate_space("C5", BLACK, 0, WHITE), "0 1 D6 D6");

  // The vital moves stand for the half eye's moves: every defence when
  // black is to move, every attack when white is.
  clear_move_reasons();
  evaluate_space("C5", BLACK, 1, BLACK);
  EXPECT_EQ(reasons_at("B4"), "VITAL_EYE");
  EXPECT_EQ(reasons_at("D4"), "VITAL_EYE");
  EXPECT_EQ(reasons_at("D6"), "");
  clear_move_reasons();
  evaluate_space("C5", BLACK, 1, WHITE);
  EXPECT_EQ(reasons_at("D6"), "VITAL_EYE");
  EXPECT_EQ(reasons_at("B4"), "");
}

TEST(EyeEvaluation, AHalfEyeWithoutMovesStopsAtTheAssertion)
{
  // A half eye must record its moves; one that has none has no extra
  // point to compare, and the match stops with the board assertion rather
  // than read a point that is not there.
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER, c5_alone);
  Vertex c5 = vertex("C5");
  half_eye[c5.i][c5.j].type = HALF_EYE;
  int max, min;
  EXPECT_DEATH(recognize_eye(c5.i, c5.j, NULL, NULL, NULL, NULL, &max, &min, black_eye, half_eye,
                             0, BLACK),
               "optics.c:[0-9]+ - ON_BOARD\\(\\(ki\\), \\(kj\\)\\)");
}

TEST(EyeEvaluation, TheVitalPointIsPostedForTheSideToMove)
{
  setup_eye_spaces(wall_diagram);
  clear_move_reasons();
  EXPECT_EQ(evaluate_space("C1", BLACK, 1, WHITE), "1 2 C1 C1");
  EXPECT_EQ(reasons_at("C1"), "VITAL_EYE");
  EXPECT_EQ(reasons_at("B1"), "");
}

// Shapes whose vital moves depend on where the space lies: laid out on a
// 9x9 board ('.' empty, '!' marginal), the moves posted for the side to
// move are exactly the points the exhaustive solver finds.
TEST(EyeEvaluation, TheVitalMovesPostedAreTheSolvedOnesOnTheFirstLine)
{
  struct Case {
    const char *shape, *mask, *point, *answer;
    int to_move;
    std::vector<const char *> vital, not_vital;
  } cases[] = {
    // Graph 808 on the first two lines: two eyes only on the marginal E2;
    // black at D2 or E1, which also make two in the open, leaves one.
    {"rectangular eight, long side on the edge",
     "- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n"
     "- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n- - . . ! . - - -\n"
     "- - . . . . - - -\n",
     "C1", "1 2 E2 E2", BLACK, {"E2"}, {"D2", "E1", "C2", "F2", "C1", "D1", "F1"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.shape);
    setup_analysis(empty_diagram(9));
    lay_out_space(black_eye, BLACK_BORDER, c.mask);
    clear_move_reasons();
    EXPECT_EQ(evaluate_space(c.point, BLACK, 1, c.to_move), c.answer);
    for (const char *v : c.vital)
      EXPECT_EQ(reasons_at(v), "VITAL_EYE") << v;
    for (const char *v : c.not_vital)
      EXPECT_EQ(reasons_at(v), "") << v;
  }
}

TEST(EyeEvaluation, ASpaceTooLargeForTheWorkListIsNotMatched)
{
  // Seven inner half eyes and seven margins: with the half eyes' extra
  // points the list would need 21 entries.
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "! ! ! ! ! ! ! - -\n"
                ". . . . . . . - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n");
  for (int j = 0; j < 7; j++) {
    half_eye_data &h = half_eye[5][j];
    h.type = HALF_EYE;
    h.num_attacks = h.num_defends = 1;
    h.ai[0] = h.di[0] = 6;
    h.aj[0] = h.dj[0] = j;
  }
  int max = -1, min = -1;
  EXPECT_EQ(recognize_eye(4, 0, NULL, NULL, NULL, NULL, &max, &min, black_eye, half_eye, 0, 0), 0);
  EXPECT_EQ(max, -1);
}

TEST(EyeEvaluation, APessimisticOnePointEyeTheOpponentCanTakeAsAKoCountsNone)
{
  // B6 is black's one-point eye; white at B6 takes the ko stone C6.
  setup_analysis(
      ". X O . . . .\n"
      "X . X O . . .\n"
      ". X O . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  std::string mask =
      "- - - - - - -\n"
      "- . - - - - -\n"
      "- - - - - - -\n"
      "- - - - - - -\n"
      "- - - - - - -\n"
      "- - - - - - -\n"
      "- - - - - - -\n";
  lay_out_space(black_eye, BLACK_BORDER, mask);
  int max, min, pessimistic;
  compute_eyes_pessimistic(1, 1, &max, &min, &pessimistic, NULL, NULL, NULL, NULL, black_eye,
                           half_eye);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 1);
  EXPECT_EQ(pessimistic, 0);

  // Without the ko the eye is sure.
  setup_analysis(
      ". X . . . . .\n"
      "X . X . . . .\n"
      ". X . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n");
  lay_out_space(black_eye, BLACK_BORDER, mask);
  compute_eyes_pessimistic(1, 1, &max, &min, &pessimistic, NULL, NULL, NULL, NULL, black_eye,
                           half_eye);
  EXPECT_EQ(pessimistic, 1);
}

TEST(EyeEvaluation, MarginsLowerThePessimisticCountAndNameAVitalPoint)
{
  // A straight three with one marginal end is graph 304, "!.x": one eye,
  // which the margin may cost; the marginal point is where to play.
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - ! . . - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n");
  int max, min, pessimistic, ai = -1, aj = -1, di = -1, dj = -1;
  compute_eyes_pessimistic(4, 3, &max, &min, &pessimistic, &ai, &aj, &di, &dj, black_eye,
                           half_eye);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 1);
  EXPECT_EQ(pessimistic, 0);
  EXPECT_EQ(vertex_name(ai, aj), "D5");
  EXPECT_EQ(vertex_name(di, dj), "D5");
}

}  // namespace
