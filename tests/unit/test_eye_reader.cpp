// The eye-space reader: it answers small shapes as the eye-shape graphs
// do, declines spaces it cannot read, builds its working space with the
// margins' restrictions, finds a captured boundary at once, counts small
// true eyes, and counts its nodes.
#include <gtest/gtest.h>

#include "eye_reader_internal.h"
#include "eye_support.h"

namespace {

std::string read_space(const char *point)
{
  Vertex v = vertex(point);
  const eye_data &e = black_eye[v.i][v.j];
  int max = -1, min = -1, ai = -1, aj = -1, di = -1, dj = -1;
  if (!recognize_eye2(e.origini, e.originj, &ai, &aj, &di, &dj, &max, &min, black_eye, half_eye,
                      0, EMPTY))
    return "declined";
  return eye_answer(min, max, ai, aj, di, dj);
}

TEST(EyeReader, SmallShapesAreReadAsTheGraphsAnswerThem)
{
  struct Case { const char *diagram; const char *point; } cases[] = {
    {wall_diagram, "C1"},
    // The pocket with a dead white stone in it.
    {". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\nX X X X X . . . .\n"
     "X . O . X . . . .\n", "B1"},
    // Four along the edge with a dead white stone: black's B1 makes two
    // eyes, white's B1 leaves one.
    {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
     "X X X X X . .\n. . O . X . .\n", "A1"},
    // A straight four and a two-point eye along the edge.
    {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
     "X X X X X . .\n. . . . X . .\n", "B1"},
    {". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n"
     "X X X . . . .\n. . X . . . .\n", "A1"},
  };
  for (const Case &c : cases) {
    setup_eye_spaces(c.diagram);
    std::string by_graphs = evaluate_space(c.point);
    EXPECT_EQ(read_space(c.point), by_graphs) << c.diagram;
    life = 1;
    EXPECT_EQ(evaluate_space(c.point), by_graphs) << c.diagram;
    life = 0;
  }
}

TEST(EyeReader, ReadsTheBentFourInTheCornerAliveWhereItsGraphGivesOneEye)
{
  // A2 A1 B1 C1 inside a living wall.  Graph 401 answers one eye with
  // white to move, at B1; the reader finds black's answer A1: white A2
  // takes it, black C1 leaves white's A2 and B1 one liberty at A1 that
  // white cannot fill, and black's capture there makes two eyes.
  setup_eye_spaces(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      "X X X X . . .\n"
      ". X X X . . .\n"
      ". . . X . . .\n");
  EXPECT_EQ(evaluate_space("A2"), "1 2 B1 B1");
  EXPECT_EQ(read_space("A2"), "2 2");
}

TEST(EyeReader, ASpaceOfMoreThanSixteenPointsIsDeclined)
{
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                ". . . . . . . . .\n"
                ". . . . . . . . -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n");
  EXPECT_EQ(read_space("A6"), "declined");
  EXPECT_EQ(get_life_node_counter(), 0);
}

TEST(EyeReader, MarginsThatBringInTooManyPointsAreDeclinedWithoutOverrunningTheList)
{
  // Eleven marginal points, each with empty points above and below that
  // the margin checks would bring in.
  setup_analysis(empty_diagram(13));
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "! ! ! ! ! ! ! ! ! ! ! - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n"
                "- - - - - - - - - - - - -\n");
  EXPECT_EQ(read_space("A7"), "declined");
  EXPECT_LE(eye_reader::eyesize, eye_reader::EYE_LIST_ROOM);
}

TEST(EyeReader, AnEmptyPointBesideAMarginEntersTheSpaceForCapturesOnly)
{
  setup_analysis(empty_diagram(9));
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - . . ! - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n"
                "- - - - - - - - -\n");
  ASSERT_EQ(eye_reader::prepare_eyespace(4, 2, black_eye, half_eye), 1);
  Vertex f5 = vertex("F5"), c4 = vertex("C4");
  EXPECT_GE(eye_reader::eyeindex[f5.i][f5.j], 0);
  EXPECT_EQ(eye_reader::eye_restrictions[f5.i][f5.j], eye_reader::OWNER_ONLY_CAPTURES);
  // Only the margin brings points in.
  EXPECT_EQ(eye_reader::eyeindex[c4.i][c4.j], -1);
}

TEST(EyeReader, ABoundaryStringInAtariLosesEveryEyeAtOnce)
{
  // Black D2 touches the space C1 D1 E1 and has D1 as its last liberty.
  const char *position =
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . O . . . . .\n"
      ". . O X O . . . .\n"
      ". . . . . . . . .\n";
  setup_analysis(position);
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n"
                "- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n"
                "- - - - - - - - -\n- - - - - - - - -\n- - . . . - - - -\n");
  ASSERT_EQ(eye_reader::prepare_eyespace(8, 2, black_eye, half_eye), 1);
  EXPECT_EQ(eye_reader::boundary_size, 1);
  int min = -1, ko = -1, attack = -1;
  ASSERT_EQ(eye_reader::minimize_eyes(black_eye, half_eye, &min, &ko, 0, BLACK, &attack, 0, 0), 1);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(ko, 0);
  EXPECT_EQ(vertex_name(eye_reader::eyei[attack], eye_reader::eyej[attack]), "D1");

  // With its liberty D3 outside the space (it touches the space at the
  // dead white stone E2) the capture names no point.
  setup_analysis(
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
      ". . . . . . . . .\n. . O X O . . . .\n. . . O . . . . .\n");
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n"
                "- - - - - - - - -\n- - - - - - - - -\n- - - - - - - - -\n"
                "- - - - - - - - -\n- - - - . . - - -\n- - - - - - - - -\n");
  ASSERT_EQ(eye_reader::prepare_eyespace(7, 4, black_eye, half_eye), 1);
  ASSERT_EQ(eye_reader::minimize_eyes(black_eye, half_eye, &min, &ko, 0, BLACK, &attack, 0, 0), 1);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(attack, eye_reader::NO_EYE_MOVE);
}

TEST(EyeReader, TwoSmallTrueEyesTheOpponentCannotEnterAreReportedAsTwo)
{
  setup_analysis(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      "X X X X X X X\n"
      "X . X . X X X\n"
      "X X X X X X X\n"
      ". . . . . . .\n");
  lay_out_space(black_eye, BLACK_BORDER,
                "- - - - - - -\n- - - - - - -\n- - - - - - -\n- - - - - - -\n"
                "- . - . - - -\n- - - - - - -\n- - - - - - -\n");
  ASSERT_EQ(eye_reader::prepare_eyespace(4, 1, black_eye, half_eye), 1);
  int min = -1, ko = -1, attack = -1;
  ASSERT_EQ(eye_reader::minimize_eyes(black_eye, half_eye, &min, &ko, 0, BLACK, &attack, 0, 0), 1);
  EXPECT_EQ(min, 3);
  EXPECT_EQ(read_space("B3"), "2 2");
}

TEST(EyeReader, TheComparisonsPreferFewerKosAndTheRightEyes)
{
  using eye_reader::compare_max_eyes;
  using eye_reader::compare_min_eyes;
  // The opponent prefers fewer eyes, the owner more.
  EXPECT_EQ(compare_min_eyes(2, 0, 1, 0), 1);
  EXPECT_EQ(compare_max_eyes(1, 0, 2, 0), 1);
  EXPECT_EQ(compare_min_eyes(1, 0, 2, 0), -1);
  EXPECT_EQ(compare_max_eyes(2, 0, 1, 0), -1);
  // Two eyes against three won by more kos.
  EXPECT_EQ(compare_min_eyes(2, 0, 3, 1), 1);
  EXPECT_EQ(compare_max_eyes(2, 0, 3, 1), -1);
  EXPECT_EQ(compare_min_eyes(3, 1, 2, 0), -1);
  EXPECT_EQ(compare_max_eyes(3, 1, 2, 0), 1);
  // Equal eyes: by the kos.
  EXPECT_EQ(compare_min_eyes(1, 1, 1, 0), 1);
  EXPECT_EQ(compare_max_eyes(1, 0, 1, 1), -1);
  EXPECT_EQ(compare_min_eyes(1, 0, 1, 0), 0);
}

TEST(EyeReader, TheNodeCounterCountsTheSearchUntilReset)
{
  setup_eye_spaces(wall_diagram);
  reset_life_node_counter();
  read_space("C1");
  int nodes = get_life_node_counter();
  EXPECT_GT(nodes, 0);
  read_space("C1");
  EXPECT_EQ(get_life_node_counter(), 2 * nodes);
  reset_life_node_counter();
  EXPECT_EQ(get_life_node_counter(), 0);

  // The evaluation reads only with the reader on.
  evaluate_space("C1");
  EXPECT_EQ(get_life_node_counter(), 0);
  life = 1;
  evaluate_space("C1");
  life = 0;
  EXPECT_EQ(get_life_node_counter(), nodes);
}

}  // namespace
