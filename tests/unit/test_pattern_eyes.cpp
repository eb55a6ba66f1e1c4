// Compiled eye-shape graphs (tests/patterns/testeyes.pat): vertex order,
// neighbours, edges and the counts derived from them.
#include "pattern_support.h"

namespace {

// Linear search that stops at the record with a null vertex pointer, which ends testgraphs. An
// unknown id gives nullptr, so callers assert on the result before using it.
const struct eye_graph *shape(int id)
{
  for (const struct eye_graph *g = testgraphs; g->vertex; g++)
    if (g->id == id)
      return g;
  return nullptr;
}

// n1 to n4 are indices into the same vertex list, filled from n1 on, with -1 in the unused slots.
struct Vertex { int i, j; char type; int neighbors, n1, n2, n3, n4, edge; };

void expect_vertices(const struct eye_graph *g, const std::vector<Vertex> &want)
{
  // A failed ASSERT leaves only this helper, so the test goes on to its next shape. The size check
  // must precede the loop, which indexes g->vertex by the expected length.
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->esize, (int)want.size());
  for (size_t k = 0; k < want.size(); k++) {
    const struct eye_vertex &v = g->vertex[k];
    SCOPED_TRACE("vertex " + std::to_string(k));
    EXPECT_EQ(v.i, want[k].i);
    EXPECT_EQ(v.j, want[k].j);
    EXPECT_EQ(v.type, want[k].type);
    EXPECT_EQ(v.neighbors, want[k].neighbors);
    EXPECT_EQ(v.n1, want[k].n1);
    EXPECT_EQ(v.n2, want[k].n2);
    EXPECT_EQ(v.n3, want[k].n3);
    EXPECT_EQ(v.n4, want[k].n4);
    EXPECT_EQ(v.edge, want[k].edge);
  }
}

TEST(EyeGraphs, ShapesCompileToTheirVertexLists)
{
  expect_vertices(shape(401), {{0, 1, '.', 1, 1, -1, -1, -1, 1},
                               {1, 1, '.', 2, 0, 2, -1, -1, 2},
                               {1, 2, '*', 2, 1, 3, -1, -1, 1},
                               {1, 3, '.', 1, 2, -1, -1, -1, 1}});
  expect_vertices(shape(417), {{0, 0, '(', 1, 1, -1, -1, -1, 0},
                               {0, 1, '.', 2, 0, 2, -1, -1, 0},
                               {0, 2, 'x', 2, 1, 3, -1, -1, 0},
                               {0, 3, '@', 1, 2, -1, -1, -1, 0}});
  // Slot order counts: vertex 0 at (0,1) lists 3, the point below it, before 1, the point to its
  // right.
  expect_vertices(shape(512), {{0, 1, '.', 2, 3, 1, -1, -1, 1},
                               {0, 2, 'X', 2, 0, 2, -1, -1, 0},
                               {0, 3, '>', 2, 4, 1, -1, -1, 0},
                               {1, 1, '*', 1, 0, -1, -1, -1, 2},
                               {1, 3, 'X', 1, 2, -1, -1, -1, 1}});
}

TEST(EyeGraphs, ShapesCountTheirEndsNeighboursAndVitalPoints)
{
  // The counts follow from the vertex lists above. In 512, vertices 3 and 4 have one neighbour
  // (ends 2) and 0, 1 and 2 have two (two 3). Its vital types are '>' at 2 and '*' at 3, so
  // num_vital is 2 and vital is 3, the later index; -1 means no vital vertex.
  struct Want { int id, esize, msize, ends, two, three, max, min, vital, num_vital; } rows[] = {
    {101, 1, 0, 0, 0, 0, 1, 1, -1, 0},
    {202, 2, 1, 2, 0, 0, 1, 0, 0, 1},
    {401, 4, 0, 2, 2, 0, 2, 1, 2, 1},
    {417, 4, 2, 2, 2, 0, 1, 0, 3, 2},
    {512, 5, 0, 2, 3, 0, 2, 1, 3, 2},
  };
  for (const Want &w : rows) {
    const struct eye_graph *g = shape(w.id);
    ASSERT_NE(g, nullptr) << w.id;
    SCOPED_TRACE(w.id);
    EXPECT_EQ(g->esize, w.esize);
    EXPECT_EQ(g->msize, w.msize);
    EXPECT_EQ(g->ends, w.ends);
    EXPECT_EQ(g->two_neighbors, w.two);
    EXPECT_EQ(g->three_neighbors, w.three);
    EXPECT_EQ(g->max, w.max);
    EXPECT_EQ(g->min, w.min);
    EXPECT_EQ(g->vital, w.vital);
    EXPECT_EQ(g->num_vital, w.num_vital);
  }
  // Shapes in increasing order, then the terminator.
  int count = 0, last = 0;
  for (const struct eye_graph *g = testgraphs; g->vertex; g++, count++) {
    // Strictly greater, so a duplicate id fails too; shape() would only ever return the first of
    // the two.
    EXPECT_GT(g->id, last);
    last = g->id;
  }
  EXPECT_EQ(count, 5);
}

TEST(EyeGraphs, VertexTypesAreMarginalOrVitalAsTheirTable)
{
  struct Type { char type; bool marginal, vital; } types[] = {
    {'.', false, false}, {'x', false, false}, {'X', false, false}, {'!', true, false},
    {'@', true, true}, {'(', true, true}, {')', true, true}, {'*', false, true},
    {'<', false, true}, {'>', false, true},
  };
  for (const Type &t : types) {
    SCOPED_TRACE(std::string(1, t.type));
    EXPECT_TRUE(is_eye_vertex_type(t.type));
    // Compared with a bool, so a nonzero result other than 1 would fail here, though not in the
    // EXPECT_TRUE above.
    EXPECT_EQ(is_marginal_eye_vertex(t.type), t.marginal);
    EXPECT_EQ(is_vital_eye_vertex(t.type), t.vital);
  }
  // '\0' is included because a lookup with strchr would match the string's terminator.
  for (char other : {'-', 'o', '?', '\0'})
    EXPECT_FALSE(is_eye_vertex_type(other)) << (int)other;
}

}  // namespace
