// The program's eye-shape graphs (patterns/eyes.pat) as a whole: the ids
// and how many shapes of each size, the vertex total, the invariants every
// record keeps, the shapes whose vital vertex is not their first vital
// one, and the shapes the table has always held, vertex by vertex.
#include <cstdlib>
#include <set>
#include <vector>

#include "pattern_support.h"

namespace {

// The walk stops at the record whose vertex pointer is null, so that terminator is not in the
// result. The pointers go into the table itself and keep its order, which the id-order test
// depends on.
std::vector<const eye_graph *> table()
{
  std::vector<const eye_graph *> all;
  for (const eye_graph *g = graphs; g->vertex; g++)
    all.push_back(g);
  return all;
}

// A linear search that gives the first record with this id, or null when none has it, so callers
// must assert the result before reading it.
const eye_graph *shape(int id)
{
  for (const eye_graph *g = graphs; g->vertex; g++)
    if (g->id == id)
      return g;
  return nullptr;
}

// Puts the four separate neighbour fields behind a slot number. Slots run from 0 to 3 and k is not
// checked here.
int neighbour(const eye_vertex &v, int k)
{
  const int n[4] = {v.n1, v.n2, v.n3, v.n4};
  return n[k];
}

// The ids from first to last, each range inclusive.
std::vector<int> ids_of(std::initializer_list<std::pair<int, int>> ranges)
{
  std::vector<int> ids;
  // Both ends are included, so {201, 203} gives 201, 202, 203 and {401, 401} gives the single id
  // 401.
  for (auto [first, last] : ranges)
    for (int id = first; id <= last; id++)
      ids.push_back(id);
  return ids;
}

TEST(EyeGraphTable, HoldsItsShapesInIdOrderWithTheCountsBySize)
{
  // Compared as a vector, so order, gaps and repeats all count: a shape added to the table,
  // removed or moved needs this list changed, and usually the totals below.
  std::vector<int> want = ids_of({{101, 102}, {201, 203}, {301, 306}, {391, 393}, {401, 401},
                                  {410, 426}, {431, 433}, {491, 494}, {501, 513}, {521, 533},
                                  {541, 556}, {561, 572}, {581, 583}, {591, 595}, {600, 619},
                                  {621, 625}, {631, 636}, {641, 647}, {651, 660}, {671, 676},
                                  {681, 686}, {691, 691}, {700, 703}, {710, 716}, {720, 731},
                                  {740, 743}, {750, 753}, {760, 765}, {770, 773}, {800, 810},
                                  {821, 821}, {901, 905}, {1001, 1005}});
  std::vector<int> ids;
  int by_size[11] = {0}, vertices = 0;
  for (const eye_graph *g : table()) {
    ids.push_back(g->id);
    // These bounds must stop the test before esize is used as an index into by_size, whose slots
    // are 0 to 10.
    ASSERT_GE(g->esize, 1) << g->id;
    ASSERT_LE(g->esize, 10) << g->id;
    by_size[g->esize]++;
    vertices += g->esize;
    // The id carries the size: 821 / 100 is 8 points, and ids from 1000 up have 10.
    EXPECT_EQ(g->esize, g->id >= 1000 ? 10 : g->id / 100) << g->id;
  }
  EXPECT_EQ(ids, want);
  // Indexed by size, with slot 0 unused. The vertex total follows from it: 2*1 + 3*2 + 9*3 + 25*4
  // + 62*5 + 61*6 + 41*7 + 12*8 + 5*9 + 5*10 = 1289.
  const int want_by_size[11] = {0, 2, 3, 9, 25, 62, 61, 41, 12, 5, 5};
  for (int size = 1; size <= 10; size++)
    EXPECT_EQ(by_size[size], want_by_size[size]) << size << " points";
  EXPECT_EQ(vertices, 1289);

  // The terminator follows the last shape, every field zero.
  const eye_graph &end = graphs[ids.size()];
  EXPECT_EQ(end.vertex, nullptr);
  EXPECT_EQ(end.id, 0);
  EXPECT_EQ(end.esize + end.msize + end.ends + end.two_neighbors + end.three_neighbors, 0);
  // The terminator's vital is 0, whereas a real shape without a vital vertex holds -1.
  EXPECT_EQ(end.max + end.min + end.vital + end.num_vital, 0);
}

// Each stored count is tallied again from the vertices and compared with the record, so editing a
// vertex by hand means editing the counts too.
TEST(EyeGraphTable, EveryShapeKeepsTheInvariantsOfItsRecord)
{
  for (const eye_graph *g : table()) {
    SCOPED_TRACE(g->id);
    int msize = 0, ends = 0, two = 0, three = 0, num_vital = 0;
    for (int k = 0; k < g->esize; k++) {
      const eye_vertex &v = g->vertex[k];
      ASSERT_TRUE(is_eye_vertex_type(v.type)) << "vertex " << k;
      EXPECT_GE(v.edge, 0);
      EXPECT_LE(v.edge, 2);
      ASSERT_GE(v.neighbors, 0);
      ASSERT_LE(v.neighbors, 4);
      // Used slots come first and the rest hold -1: the lone vertex of graph 101 has no
      // neighbours, hence four times -1.
      for (int m = 0; m < 4; m++) {
        int n = neighbour(v, m);
        if (m >= v.neighbors) {
          EXPECT_EQ(n, -1) << "vertex " << k << " slot " << m;
          continue;
        }
        // Asserted rather than expected, because n indexes the vertex array just below.
        ASSERT_GE(n, 0);
        ASSERT_LT(n, g->esize);
        EXPECT_NE(n, k);
        // Symmetric, and adjacent in the drawing.
        const eye_vertex &w = g->vertex[n];
        bool back = false;
        for (int b = 0; b < w.neighbors; b++)
          back = back || neighbour(w, b) == k;
        EXPECT_TRUE(back) << "vertex " << k << " lists " << n << " which does not list it";
        EXPECT_EQ(std::abs(v.i - w.i) + std::abs(v.j - w.j), 1) << "vertex " << k << " and " << n;
      }
      // Each test adds 0 or 1. A vertex with no neighbours or with four enters none of the three
      // neighbour counts; graph 401, a bent row of four, has two ends and two vertices with two
      // neighbours.
      msize += is_marginal_eye_vertex(v.type);
      num_vital += is_vital_eye_vertex(v.type);
      ends += v.neighbors == 1;
      two += v.neighbors == 2;
      three += v.neighbors == 3;
    }
    EXPECT_EQ(g->msize, msize);
    EXPECT_EQ(g->ends, ends);
    EXPECT_EQ(g->two_neighbors, two);
    EXPECT_EQ(g->three_neighbors, three);
    EXPECT_EQ(g->num_vital, num_vital);
    EXPECT_GE(g->max, g->min);
    EXPECT_GE(g->min, 0);
    EXPECT_LE(g->max, 2);
    EXPECT_GE(g->vital, -1);
    EXPECT_LT(g->vital, g->esize);
    // When the counts differ, the result hangs on who plays first, so a vital vertex must be
    // named: graph 302, "x*x", has 2 and 1 with vertex 1 vital. Equal counts may leave vital at
    // -1.
    if (g->max != g->min) {
      ASSERT_GE(g->vital, 0);
      EXPECT_TRUE(is_vital_eye_vertex(g->vertex[g->vital].type));
    }
  }
}

TEST(EyeGraphTable, NamesLaterVitalVerticesAndVitalPointsOfEqualCountsOnlyWhereItMeansTo)
{
  std::set<int> later, equal_with_vital;
  for (const eye_graph *g : table()) {
    // The first vertex of a vital type in table order, or -1 when the shape has none.
    int first = -1;
    for (int k = 0; k < g->esize && first < 0; k++)
      if (is_vital_eye_vertex(g->vertex[k].type))
        first = k;
    if (g->vital >= 0 && g->vital != first)
      later.insert(g->id);
    if (g->max == g->min && g->vital >= 0)
      equal_with_vital.insert(g->id);
  }
  // Graph 417, "(.x@", is here because it names vertex 3 although vertex 0 is already of a vital
  // type. Both sets are compared whole, so a new exception has to be entered by id.
  EXPECT_EQ(later, (std::set<int>{417, 512, 529, 546, 616, 703, 715, 821}));
  EXPECT_EQ(equal_with_vital, (std::set<int>{420, 572}));
}

// The shapes the table has always held: drawing (rows of vertex types, "-"
// outside the shape), counts and edges.
struct Known {
  int id;
  // A row may stop after its last vertex, so rows differ in length; a leading "-" keeps the
  // columns aligned.
  std::vector<const char *> rows;
  // Note that max comes before min. vital counts vertices in reading order, skipping "-": in graph
  // 401, "-." over "-.*.", the "*" is vertex 2.
  int msize, max, min, vital;
  std::vector<int> edges;             // per vertex; empty for all 0
};

const Known known[] = {
  {101, {"x"}, 0, 1, 1, -1, {}},
  {102, {"!"}, 1, 0, 0, -1, {}},
  {201, {"xx"}, 0, 1, 1, -1, {}},
  {202, {"@x"}, 1, 1, 0, 0, {}},
  {203, {"!!"}, 2, 0, 0, -1, {}},
  {301, {"X.X"}, 0, 2, 2, -1, {}},
  {302, {"x*x"}, 0, 2, 1, 1, {}},
  {303, {"xXx"}, 0, 1, 1, -1, {}},
  {304, {"!.x"}, 1, 1, 1, -1, {}},
  {305, {"@Xx"}, 1, 1, 0, 0, {}},
  {306, {"x@x"}, 1, 2, 0, 1, {}},
  {391, {"!x!"}, 2, 0, 0, -1, {}},
  {392, {"!@."}, 2, 1, 0, 1, {}},
  {393, {"!!!"}, 3, 0, 0, -1, {}},
  {401, {"-.", "-.*."}, 0, 2, 1, 2, {1, 2, 1, 1}},
  {412, {"x*Xx"}, 0, 2, 1, 1, {}},
  {417, {"(.x@"}, 2, 1, 0, 3, {}},
  {420, {"-X", "X*X"}, 0, 2, 2, 2, {}},
  {431, {"xx", "xx"}, 0, 1, 1, -1, {}},
  {506, {".", ".XX."}, 0, 1, 1, -1, {1, 2, 1, 1, 0}},
  {512, {"-.X>", "-*-X"}, 0, 2, 1, 3, {1, 0, 0, 2, 1}},
  {600, {".", "*", "...!"}, 1, 2, 1, 1, {1, 1, 2, 1, 1, 0}},
  {715, {"--)", "..>..@"}, 2, 2, 1, 6, {}},
  {821, {"---!", "(..*..("}, 3, 2, 1, 4, {}},
  {1001, {"-!", "-.", "-*.", "xX.", "-x.", "--!"}, 2, 2, 1, 2, {}},
};

TEST(EyeGraphTable, HoldsItsLongStandingShapesAsDrawn)
{
  for (const Known &k : known) {
    SCOPED_TRACE(k.id);
    const eye_graph *g = shape(k.id);
    ASSERT_NE(g, nullptr);
    // The vertices in reading order of the drawing, their types and edges.
    std::vector<std::pair<int, int>> cells;
    std::string types;
    for (size_t i = 0; i < k.rows.size(); i++)
      for (size_t j = 0; k.rows[i][j]; j++)
        if (k.rows[i][j] != '-') {
          cells.push_back({(int)i, (int)j});
          types += k.rows[i][j];
        }
    // Must hold before the loops below, which index cells by the graph's own vertex numbers.
    ASSERT_EQ(g->esize, (int)cells.size());
    std::string got;
    for (int v = 0; v < g->esize; v++)
      got += g->vertex[v].type;
    // Equal strings show that the table numbers its vertices in the drawing's reading order, which
    // the comparison by index below relies on.
    EXPECT_EQ(got, types);
    for (int v = 0; v < g->esize; v++) {
      // Adjacent exactly to the vertices next to it in the drawing; the
      // places themselves the matcher does not read, and the table keeps
      // them as the three listed below.
      std::set<int> want, have;
      // Neighbours are worked out from the drawing, not from the record's own i and j. Being sets,
      // want and have ignore the order of the slots.
      for (int w = 0; w < g->esize; w++)
        if (std::abs(cells[v].first - cells[w].first) + std::abs(cells[v].second - cells[w].second) == 1)
          want.insert(w);
      for (int m = 0; m < g->vertex[v].neighbors; m++)
        have.insert(neighbour(g->vertex[v], m));
      EXPECT_EQ(have, want) << "vertex " << v;
      EXPECT_EQ(g->vertex[v].edge, k.edges.empty() ? 0 : k.edges[v]) << "vertex " << v;
    }
    EXPECT_EQ(g->msize, k.msize);
    EXPECT_EQ(g->max, k.max);
    EXPECT_EQ(g->min, k.min);
    EXPECT_EQ(g->vital, k.vital);
  }
}

// Stricter than the drawing test: coordinates and slot order must match too. Vertex 0 of graph 512
// lists 3 before 1, and graph 401 starts in column 1, not 0.
TEST(EyeGraphTable, ListsThreeLongStandingShapesVertexByVertex)
{
  struct Vertex { int i, j; char type; int neighbors, n1, n2, n3, n4, edge; };
  struct Shape { int id; std::vector<Vertex> vertices; } shapes[] = {
    {401, {{0, 1, '.', 1, 1, -1, -1, -1, 1}, {1, 1, '.', 2, 0, 2, -1, -1, 2},
           {1, 2, '*', 2, 1, 3, -1, -1, 1}, {1, 3, '.', 1, 2, -1, -1, -1, 1}}},
    {417, {{0, 0, '(', 1, 1, -1, -1, -1, 0}, {0, 1, '.', 2, 0, 2, -1, -1, 0},
           {0, 2, 'x', 2, 1, 3, -1, -1, 0}, {0, 3, '@', 1, 2, -1, -1, -1, 0}}},
    {512, {{0, 1, '.', 2, 3, 1, -1, -1, 1}, {0, 2, 'X', 2, 0, 2, -1, -1, 0},
           {0, 3, '>', 2, 4, 1, -1, -1, 0}, {1, 1, '*', 1, 0, -1, -1, -1, 2},
           {1, 3, 'X', 1, 2, -1, -1, -1, 1}}},
  };
  for (const Shape &s : shapes) {
    const eye_graph *g = shape(s.id);
    ASSERT_NE(g, nullptr) << s.id;
    // The sizes must agree first, as the loop reads the graph's vertices by the listed shape's
    // indices.
    ASSERT_EQ(g->esize, (int)s.vertices.size()) << s.id;
    for (size_t k = 0; k < s.vertices.size(); k++) {
      SCOPED_TRACE(std::to_string(s.id) + " vertex " + std::to_string(k));
      const eye_vertex &v = g->vertex[k];
      const Vertex &w = s.vertices[k];
      EXPECT_EQ(v.i, w.i);
      EXPECT_EQ(v.j, w.j);
      EXPECT_EQ(v.type, w.type);
      EXPECT_EQ(v.neighbors, w.neighbors);
      EXPECT_EQ(v.n1, w.n1);
      EXPECT_EQ(v.n2, w.n2);
      EXPECT_EQ(v.n3, w.n3);
      EXPECT_EQ(v.n4, w.n4);
      EXPECT_EQ(v.edge, w.edge);
    }
  }
}

}  // namespace
