// One graph against the table.
//
// A graph answers for every eye space it matches that no earlier graph of
// the table matches first (the evaluation takes the first match): each
// layout of its vertices, with each choice of stones on its "x" vertices
// that leaves every string a liberty.  For each the fight is solved, and
// the graph must hold the eyes found with either side to move; when they
// differ, every vertex of a vital type must be a vital point for its side
// (the attacker's points: "@", "(", "*", "<"; the defender's: "@", ")",
// "*", ">"), and the vertex `vital` names, whose point the evaluation
// returns for both sides, must be vital for both.  A graph with more inner
// vertices than the evaluation matches is never consulted: its spaces are
// not solved and it has no mismatch.
#include <algorithm>
#include <cstring>
#include <sstream>

#include "eyesolve.h"

namespace eyesolve {

namespace {

bool vital_for_attacker(char t) { return std::strchr("@(*<", t) != nullptr; }
bool vital_for_defender(char t) { return std::strchr("@)*>", t) != nullptr; }

bool contains(const std::vector<int> &v, int p)
{
  for (int q : v)
    if (q == p)
      return true;
  return false;
}

// The vertices of the points in `points`, through the inverse of `map`.
std::string vertices_of(const std::vector<int> &points, const std::vector<int> &map)
{
  std::string s;
  for (int p : points)
    for (size_t v = 0; v < map.size(); v++)
      if (map[v] == p)
        s += (s.empty() ? "" : " ") + std::to_string(v);
  return "{" + s + "}";
}

bool has_liberties(const LocalBoard &board, const Position &pos)
{
  Rules rules(board);
  for (size_t p = 0; p < pos.stones.size(); p++)
    if (pos.stones[p] != EMPTY) {
      Rules::String s = rules.string_at(pos, (int)p);
      if (!s.anchored && s.liberties.empty())
        return false;
    }
  return true;
}

// The problems of one solved space, empty when the graph holds it.
std::string problems(const patc::EyeShape &g, const Solution &sol, const std::vector<int> &map)
{
  std::string out;
  if (sol.max != g.max || sol.min != g.min)
    return " eyes";
  if (g.max == g.min)
    return out;
  for (size_t v = 0; v < g.vertices.size(); v++) {
    char t = g.vertices[v].type;
    if (vital_for_attacker(t) && !contains(sol.attack, map[v]))
      out += " attack at " + std::to_string(v);
    if (vital_for_defender(t) && !contains(sol.defence, map[v]))
      out += " defence at " + std::to_string(v);
  }
  if (!contains(sol.attack, map[g.vital]) || !contains(sol.defence, map[g.vital]))
    out += " vital " + std::to_string(g.vital);
  return out;
}

// The start of a graph's line: its id and the values it holds.
std::string graph_heading(const patc::EyeShape &g)
{
  return "graph " + std::to_string(g.id) + ": max " + std::to_string(g.max) + " min " +
         std::to_string(g.min) + " vital " + std::to_string(g.vital);
}

}  // namespace

GraphReport check_graph(const std::vector<patc::EyeShape> &table, size_t index,
                        Layouts which, bool verbose)
{
  const patc::EyeShape &g = table[index];
  GraphReport report;
  int inner = (int)g.vertices.size() - g.msize;
  if (inner > MAX_MATCHED_INNER_POINTS) {
    report.text = graph_heading(g) + "; never consulted: " + std::to_string(inner) +
                  " inner points, the evaluation matches at most " +
                  std::to_string(MAX_MATCHED_INNER_POINTS) + "\n";
    return report;
  }
  std::ostringstream text;
  // Per vertex, whether it was vital for each side in every space so far.
  std::vector<bool> always_attack(g.vertices.size(), true), always_defence(g.vertices.size(), true);
  bool differ = false;

  std::vector<std::string> found;
  for (const Space &space : spaces_of(g, which)) {
    for (unsigned mask = 0; mask < (1u << space.x_points.size()); mask++) {
      Position pos = space.start;
      for (size_t b = 0; b < space.x_points.size(); b++)
        if (mask & (1u << b))
          pos.stones[space.x_points[b]] = OPPONENT;
      if (!has_liberties(space.board, pos))
        continue;
      report.spaces++;
      bool shadowed = false;
      for (size_t e = 0; e < index && !shadowed; e++)
        shadowed = match(table[e], space.board, pos, nullptr);
      if (shadowed) {
        report.shadowed++;
        continue;
      }
      std::vector<int> map;
      if (!match(g, space.board, pos, &map))
        continue;
      Solution sol = solve(space.board, pos, verbose);
      std::string wrong = problems(g, sol, map);
      std::string counts = std::to_string(sol.max) + "/" + std::to_string(sol.min);
      if (std::find(found.begin(), found.end(), counts) == found.end())
        found.push_back(counts);
      if (sol.max != sol.min) {
        differ = true;
        for (size_t v = 0; v < map.size(); v++) {
          always_attack[v] = always_attack[v] && contains(sol.attack, map[v]);
          always_defence[v] = always_defence[v] && contains(sol.defence, map[v]);
        }
      }
      if (!wrong.empty())
        report.mismatches++;
      if (!wrong.empty() || verbose) {
        text << draw(space.board, pos) << "  max " << sol.max << " min " << sol.min
             << ", attack " << vertices_of(sol.attack, map) << ", defence "
             << vertices_of(sol.defence, map) << ", " << sol.positions << " positions"
             << (wrong.empty() ? "" : "; MISMATCH:" + wrong) << "\n";
        if (verbose) {
          text << "  owner first:";
          for (const std::string &m : sol.max_line)
            text << " " << m;
          text << "\n  opponent first:";
          for (const std::string &m : sol.min_line)
            text << " " << m;
          text << "\n";
        }
      }
    }
  }
  if (report.spaces == report.shadowed) {
    report.mismatches++;
    text << "  every space is taken by an earlier graph\n";
  }
  std::ostringstream head;
  head << graph_heading(g) << "; " << report.spaces - report.shadowed << " of " << report.spaces
       << " spaces answered here; found";
  for (const std::string &f : found)
    head << " " << f;
  if (differ) {
    head << "; vital everywhere:";
    for (size_t v = 0; v < g.vertices.size(); v++)
      head << " " << v << (always_attack[v] ? (always_defence[v] ? "*" : "<")
                                            : (always_defence[v] ? ">" : "-"));
  }
  report.text = head.str() + "\n" + text.str();
  return report;
}

}  // namespace eyesolve
