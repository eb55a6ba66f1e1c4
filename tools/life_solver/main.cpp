// life_solver: the exhaustive oracle of the life-and-death suite.
//
//   life_solver FILE...          checks every case marked "checked solver":
//                                its owl_attack, owl_defend and genmove
//                                answers must be the solver's; exit 1 if not
//   life_solver --print FILE...  prints the solver's answers of every case it
//                                can read (for writing new cases)
//
// The solver reads cases whose group lives or dies in a local area of at
// most kMaxEmpty empty points and kMaxArea points in all (local_board.h
// says how the area is found and what winning means, search.h how ko is
// counted).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "local_board.h"
#include "search.h"
#include "suite_file.h"

namespace {

constexpr int kMaxEmpty = 16;
constexpr long kPositionBudget = 30000000;

struct CaseAnswers {
  std::string error;                  // why the case cannot be solved
  std::vector<std::string> attack;    // owl_attack answers
  std::vector<std::string> defend;    // owl_defend answers
  std::string mover;                  // side to move of a critical case, else empty
  std::vector<std::string> genmove;   // its correct first moves
  long positions = 0;
};

std::string colour_name(int colour) { return colour == lds::kBlack ? "black" : "white"; }

// The vertices of the group: the owl queries' and the "checked" line's.
std::vector<int> group_points(const lds::SuiteCase &c, int size, std::string *error) {
  std::vector<std::string> names = c.group;
  for (const lds::SuiteQuery &q : c.queries)
    if (q.routine == "owl_attack" || q.routine == "owl_defend")
      names.push_back(q.argument);
  std::vector<int> points;
  for (const std::string &name : names) {
    int p = lds::parse_vertex(size, name);
    if (p < 0)
      *error = "bad vertex " + name;
    points.push_back(p);
  }
  if (points.empty())
    *error = "no owl query";
  return points;
}

CaseAnswers solve_case(const lds::SuiteCase &c) {
  CaseAnswers s;
  int size = (int)c.rows.size();
  std::vector<int> points = group_points(c, size, &s.error);
  if (!s.error.empty())
    return s;
  lds::Problem problem(c.rows, points, &s.error);
  if (!s.error.empty())
    return s;
  if (problem.empty_points() > kMaxEmpty || (int)problem.area().size() > lds::kMaxArea) {
    s.error = "the group's area has " + std::to_string(problem.empty_points())
              + " empty points and " + std::to_string(problem.area().size())
              + " in all, more than " + std::to_string(kMaxEmpty) + " and "
              + std::to_string(lds::kMaxArea);
    return s;
  }
  lds::Solution solution = lds::solve(problem, kPositionBudget);
  s.positions = solution.positions;
  if (!solution.ok) {
    s.error = "more positions than the budget allows";
    return s;
  }
  const lds::Verdict &attack = solution.attack;
  const lds::Verdict &defend = solution.defend;
  s.attack = lds::answers(problem, attack);
  s.defend = lds::answers(problem, defend);
  if (attack.gtp_code > 0 && defend.gtp_code > 0) {
    const lds::Verdict &own = c.to_move == colour_name(problem.attacker()) ? attack : defend;
    s.mover = c.to_move;
    for (int point : own.moves)
      s.genmove.push_back(lds::vertex_name(size, point));
  }
  return s;
}

std::string joined(const std::vector<std::string> &items) {
  std::string out;
  for (const std::string &item : items)
    out += (out.empty() ? "" : " | ") + item;
  return out;
}

bool same_set(std::vector<std::string> a, std::vector<std::string> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

// The differences between a case's answers and the solver's, one per line.
std::vector<std::string> differences(const lds::SuiteCase &c, const CaseAnswers &s) {
  std::vector<std::string> out;
  bool has_genmove = false;
  for (const lds::SuiteQuery &q : c.queries) {
    const std::vector<std::string> *expected = nullptr;
    if (q.routine == "owl_attack")
      expected = &s.attack;
    else if (q.routine == "owl_defend")
      expected = &s.defend;
    else if (q.routine == "genmove") {
      has_genmove = true;
      if (s.mover.empty())
        out.push_back("line " + std::to_string(q.line) + ": not a critical position, no genmove");
      else if (q.argument != s.mover)
        out.push_back("line " + std::to_string(q.line) + ": genmove for " + s.mover + " expected");
      else
        expected = &s.genmove;
    } else {
      out.push_back("line " + std::to_string(q.line) + ": unknown query " + q.routine);
    }
    if (expected && !same_set(q.answers, *expected))
      out.push_back("line " + std::to_string(q.line) + ": " + q.routine + " " + q.argument
                    + " -> " + joined(*expected));
  }
  if (!s.mover.empty() && !has_genmove)
    out.push_back("critical: genmove " + s.mover + " -> " + joined(s.genmove));
  return out;
}

void print_solution(const lds::SuiteCase &c, const CaseAnswers &s) {
  std::printf("%s:%d: title %s\n", c.file.c_str(), c.line, c.title.c_str());
  if (!s.error.empty()) {
    std::printf("  not solved: %s\n", s.error.c_str());
    return;
  }
  std::string vertex;
  for (const lds::SuiteQuery &q : c.queries)
    if (q.routine == "owl_attack" || q.routine == "owl_defend")
      vertex = q.argument;
  std::printf("owl_attack %s -> %s\n", vertex.c_str(), joined(s.attack).c_str());
  std::printf("owl_defend %s -> %s\n", vertex.c_str(), joined(s.defend).c_str());
  if (!s.mover.empty())
    std::printf("genmove %s -> %s\n", s.mover.c_str(), joined(s.genmove).c_str());
  std::printf("# %ld positions\n", s.positions);
}

}  // namespace

int main(int argc, char **argv) {
  bool print = argc > 1 && std::strcmp(argv[1], "--print") == 0;
  int a = print ? 2 : 1;
  int checked = 0, failed = 0;
  for (; a < argc; a++) {
    std::string error;
    std::vector<lds::SuiteCase> cases = lds::read_suite_file(argv[a], &error);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      failed++;
      continue;
    }
    for (const lds::SuiteCase &c : cases) {
      if (print) {
        print_solution(c, solve_case(c));
        continue;
      }
      if (c.checked != "solver")
        continue;
      CaseAnswers s = solve_case(c);
      std::vector<std::string> diff = s.error.empty() ? differences(c, s)
                                                      : std::vector<std::string>{s.error};
      checked++;
      failed += !diff.empty();
      std::printf("%-5s %s:%d %s (%ld positions)\n", diff.empty() ? "ok" : "WRONG",
                  c.file.c_str(), c.line, c.title.c_str(), s.positions);
      for (const std::string &d : diff)
        std::printf("      %s\n", d.c_str());
    }
  }
  if (!print)
    std::printf("%d cases checked by the solver, %d disagree\n", checked, failed);
  return failed ? 1 : 0;
}
