// Eye-shape graphs: each shape is drawn as rows of vertex types ("-" marks
// a point that is not part of the shape).  Vertices are numbered in reading
// order of the drawing; neighbours are listed down, left, up, right; the
// optional edge drawing gives each vertex's minimum number of board edges.
// The vertex types are those of pattern_codes.h.
#include <set>

#include "patcompile.h"

namespace patc {

namespace {

// Turns one 'graph' entry into an EyeShape. A builder is good for a single call of build(),
// because vertices and counters are added to shape_ and never reset. It holds references to the
// file name and the entry, so both must outlive it.
class ShapeBuilder {
public:
  ShapeBuilder(const std::string &file, const Entry &entry) : file_(file), entry_(entry) {}
  EyeShape build();

private:
  // The message prints shape_.id, so build() has to parse the number before any step that may call
  // this.
  [[noreturn]] void fail(int line, const std::string &msg) const
  {
    throw SourceError(file_, line, "graph " + std::to_string(shape_.id) + ": " + msg);
  }
  int read_count(const Section *sec, const char *what, int low, int high);
  void read_vertices(const Section &drawing);
  void read_edges(const Section &edges, const Section &drawing);
  void link_neighbours();

  const std::string &file_;
  const Entry &entry_;
  EyeShape shape_;
};

// sec is null when the keyword was not given, and the error then points at the head line of the
// entry. The tests run from left to right, so v is compared with the limits only once it has been
// parsed.
int ShapeBuilder::read_count(const Section *sec, const char *what, int low, int high)
{
  int v;
  if (!sec || !parse_int(sec->rest, &v) || v < low || v > high)
    fail(sec ? sec->line : entry_.head.line, std::string("needs '") + what + "' from " +
                                                 std::to_string(low) + " to " + std::to_string(high));
  return v;
}

void ShapeBuilder::read_vertices(const Section &drawing)
{
  if (!drawing.rest.empty() || drawing.lines.empty())
    fail(drawing.line, "the drawing starts on the next line");
  for (size_t r = 0; r < drawing.lines.size(); r++)
    for (size_t c = 0; c < drawing.lines[r].size(); c++) {
      char t = drawing.lines[r][c];
      // A skipped point still takes up its column: in a row of '-' and two vertex types the
      // vertices stand in columns 1 and 2, which keeps the neighbour search by position right.
      if (t == '-')
        continue;
      if (!is_eye_vertex_type(t))
        fail(drawing.line_numbers[r], std::string("unknown vertex type '") + t + "'");
      // Neighbour slots that link_neighbours() does not fill stay -1, and without an edge drawing
      // the edge value stays 0.
      EyeVertex v{(int)r, (int)c, t, 0, {-1, -1, -1, -1}, 0};
      shape_.vertices.push_back(v);
    }
  if (shape_.vertices.empty())
    fail(drawing.line, "a shape needs at least one vertex");
  if (shape_.vertices.size() > 10)
    fail(drawing.line, "a shape has at most 10 vertices");
}

// Needs the vertices from read_vertices() and walks the cells in the same order, so the k-th cell
// that is not '-' belongs to vertex k. Both drawings must agree in rows and widths, which keeps k
// inside the list. If the first row is '-' and two vertices, the edge row "-01" gives vertex 0 the
// value 0 and vertex 1 the value 1.
void ShapeBuilder::read_edges(const Section &edges, const Section &drawing)
{
  if (!edges.rest.empty() || edges.lines.size() != drawing.lines.size())
    fail(edges.line, "the edge drawing has one row per row of the shape");
  size_t k = 0;
  for (size_t r = 0; r < edges.lines.size(); r++) {
    if (edges.lines[r].size() != drawing.lines[r].size())
      fail(edges.line_numbers[r], "edge rows must match the shape's rows");
    for (size_t c = 0; c < edges.lines[r].size(); c++) {
      char e = edges.lines[r][c];
      bool vertex = drawing.lines[r][c] != '-';
      if (!vertex) {
        if (e != '-')
          fail(edges.line_numbers[r], "an edge value stands where the shape has no vertex");
        continue;
      }
      if (e < '0' || e > '2')
        fail(edges.line_numbers[r], "edge values are 0, 1 or 2");
      shape_.vertices[k++].edge = e - '0';
    }
  }
}

void ShapeBuilder::link_neighbours()
{
  static const int di[4] = {1, 0, -1, 0};   // down, left, up, right
  static const int dj[4] = {0, -1, 0, 1};
  for (EyeVertex &v : shape_.vertices) {
    // Slots are filled without gaps: a vertex with neighbours only above and to the right has them
    // in n[0] and n[1]. No two vertices share a cell, so each direction yields at most one
    // neighbour.
    for (int d = 0; d < 4; d++)
      for (size_t w = 0; w < shape_.vertices.size(); w++)
        if (shape_.vertices[w].i == v.i + di[d] && shape_.vertices[w].j == v.j + dj[d])
          v.n[v.neighbors++] = (int)w;
    // A vertex with no neighbour or with four is counted in none of the three.
    if (v.neighbors == 1)
      shape_.ends++;
    else if (v.neighbors == 2)
      shape_.two_neighbors++;
    else if (v.neighbors == 3)
      shape_.three_neighbors++;
    shape_.msize += is_marginal_eye_vertex(v.type);
    shape_.num_vital += is_vital_eye_vertex(v.type);
  }
}

EyeShape ShapeBuilder::build()
{
  shape_.line = entry_.head.line;
  if (!parse_int(entry_.head.rest, &shape_.id) || shape_.id <= 0)
    throw SourceError(file_, entry_.head.line, "'graph' takes the shape's number");

  std::map<std::string, const Section *> secs;
  for (const Section &sec : entry_.sections) {
    if (sec.keyword != "diagram" && sec.keyword != "edges" && sec.keyword != "max" &&
        sec.keyword != "min" && sec.keyword != "vital")
      fail(sec.line, "unknown keyword '" + sec.keyword + "'");
    if (secs.count(sec.keyword))
      fail(sec.line, "'" + sec.keyword + "' given twice");
    secs[sec.keyword] = &sec;
  }
  if (!secs.count("diagram"))
    fail(entry_.head.line, "no diagram");
  read_vertices(*secs["diagram"]);
  if (secs.count("edges"))
    read_edges(*secs["edges"], *secs["diagram"]);
  link_neighbours();
  shape_.max = read_count(secs.count("max") ? secs["max"] : nullptr, "max", 0, 2);
  shape_.min = read_count(secs.count("min") ? secs["min"] : nullptr, "min", 0, 2);
  if (shape_.min > shape_.max)
    fail(entry_.head.line, "'min' exceeds 'max'");

  int first_vital = -1;
  for (size_t k = 0; k < shape_.vertices.size() && first_vital < 0; k++)
    if (is_vital_eye_vertex(shape_.vertices[k].type))
      first_vital = (int)k;
  // An explicit -1 passes these tests but is refused below when max and min differ.
  if (secs.count("vital")) {
    const Section &sec = *secs["vital"];
    int v;
    if (!parse_int(sec.rest, &v) || v < -1 || v >= (int)shape_.vertices.size())
      fail(sec.line, "'vital' is a vertex index or -1");
    if (v >= 0 && !is_vital_eye_vertex(shape_.vertices[v].type))
      fail(sec.line, "vertex " + std::to_string(v) + " is not of a vital type");
    shape_.vital = v;
  } else {
    // With equal limits no vital vertex is recorded, even if the shape has one of a vital type.
    shape_.vital = shape_.max != shape_.min ? first_vital : -1;
  }
  if (shape_.max != shape_.min && shape_.vital < 0)
    fail(entry_.head.line, "max and min differ, so the shape needs a vital vertex");
  return shape_;
}

}  // namespace

EyeTable build_eye_table(const Source &src)
{
  EyeTable table;
  if (source_kind(src, &table.name) != SourceKind::Eyes)
    throw SourceError(src.file, 1, "not an eye-shape table");
  for (const Section &sec : src.header)
    if (sec.keyword != "eyes")
      throw SourceError(src.file, sec.line, "unknown header keyword '" + sec.keyword + "'");
  for (const Entry &e : src.entries) {
    if (e.head.keyword != "graph")
      throw SourceError(src.file, e.head.line, "an eye-shape table holds 'graph' entries only");
    EyeShape s = ShapeBuilder(src.file, e).build();
    // Numbers must rise strictly, so a repeated number is refused too; comparing with the last
    // shape is enough because the earlier ones are all smaller.
    if (!table.shapes.empty() && s.id <= table.shapes.back().id)
      throw SourceError(src.file, e.head.line, "shapes are listed in increasing number");
    table.shapes.push_back(s);
  }
  if (table.shapes.empty())
    throw SourceError(src.file, 1, "the table holds no shape");
  return table;
}

}  // namespace patc
