// Every eye-shape graph on the board (tests/positions/eye_graphs.t): the
// analysis finds the shape as black's eye space inside its wall, and the
// evaluation answers the graph's eyes and vital point.
//
// The query is "eval_eye POINT", then optionally "laid_out" and "false"
// with points.  The points after "false" are made false eyes of the space
// (marginal points, as the dragon analysis marks a false eye) before the
// evaluation: margins the board cannot open from outside without touching
// a second point of the shape or freeing an opponent stone inside.  With
// "laid_out" the space is not taken from the analysis but laid out as the
// region of non-black points round POINT: for shapes whose opponent stones
// the tactical reading judges alive, so that the analysis leaves them out.
// With "space" and the other points of the shape it is laid out as those
// points, the margins named after "false": for shapes on the edge where a
// cut of the connection database divides the space the analysis makes.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "eye_support.h"
#include "eyes.h"

namespace {

std::string diagram_text(const Diagram &d)
{
  std::string text;
  for (const std::string &row : d.rows)
    text += row + "\n";
  return text;
}

// The mask of the region of non-black points that holds `point`, one mark
// per point ('.' in the region, '-' outside) as lay_out_space reads it.
std::string region_around(const char *point)
{
  Vertex start = vertex(point);
  std::vector<std::vector<bool>> in(board_size, std::vector<bool>(board_size, false));
  std::vector<Vertex> stack{start};
  in[start.i][start.j] = true;
  while (!stack.empty()) {
    Vertex v = stack.back();
    stack.pop_back();
    FOR_EACH_BOARD_NEIGHBOR(v.i, v.j, ai, aj)
      if (!in[ai][aj] && p[ai][aj] != BLACK) {
        in[ai][aj] = true;
        stack.push_back(Vertex{ai, aj});
      }
  }
  std::string mask;
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++)
      mask += in[i][j] ? '.' : '-';
    mask += '\n';
  }
  return mask;
}

TEST(EyeGraphBoards, EveryGraphAnswersItsValuesOnTheBoard)
{
  std::vector<PositionCase> cases = load_position_file("eye_graphs.t");
  std::set<int> covered;
  for (const PositionCase &c : cases) {
    int id = 0;
    ASSERT_EQ(std::sscanf(c.title.c_str(), "graph %d", &id), 1) << c.title;
    covered.insert(id);
    for (const PositionQuery &q : c.queries) {
      SCOPED_TRACE(c.where(q.line));
      ASSERT_EQ(q.routine, "eval_eye");
      ASSERT_FALSE(q.args.empty());
      bool laid_out = q.args.size() > 1 && q.args[1] == "laid_out";
      bool listed = q.args.size() > 1 && q.args[1] == "space";
      size_t first_false = laid_out ? 2 : 1;
      if (laid_out) {
        setup_analysis(diagram_text(c.diagram));
        lay_out_space(black_eye, BLACK_BORDER, region_around(q.args[0].c_str()));
      } else if (listed) {
        setup_analysis(diagram_text(c.diagram));
        std::string mask(board_size * (board_size + 1), '-');
        for (int r = 0; r < board_size; r++)
          mask[r * (board_size + 1) + board_size] = '\n';
        first_false = 1;
        for (size_t k = 0; k < q.args.size() && q.args[k] != "false"; k++, first_false = k) {
          if (k == 1)
            continue;
          Vertex v = vertex(q.args[k].c_str());
          mask[v.i * (board_size + 1) + v.j] = '.';
        }
        lay_out_space(black_eye, BLACK_BORDER, mask);
      } else {
        setup_eye_spaces(diagram_text(c.diagram));
      }
      for (size_t k = first_false; k < q.args.size(); k++) {
        if (q.args[k] == "false")
          continue;
        Vertex v = vertex(q.args[k].c_str());
        half_eye[v.i][v.j].type = FALSE_EYE;
        add_half_eye(v.i, v.j, black_eye, half_eye);
      }
      Vertex at = vertex(q.args[0].c_str());
      ASSERT_EQ(black_eye[at.i][at.j].color, BLACK_BORDER) << "no black eye space at " << q.args[0]
                                                            << ":\n" << eye_grid(black_eye, BLACK_BORDER);
      std::string answer = evaluate_space(q.args[0].c_str());
      EXPECT_TRUE(q.accepts(answer)) << "got \"" << answer << "\", expected \"" << q.expected_text()
                                     << "\"; black's eye spaces:\n"
                                     << eye_grid(black_eye, BLACK_BORDER);
    }
  }
  // One case at least for every graph of the table.
  std::set<int> ids;
  for (const eye_graph *g = graphs; g->vertex; g++)
    ids.insert(g->id);
  EXPECT_EQ(covered, ids);
}

}  // namespace
