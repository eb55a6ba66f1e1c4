// The game-tree search of the local fight.
//
// The positions reachable from the start, with either side to move, form a
// graph: a move or a pass leads to the position with the other side to
// move; a pass after a pass ends the fight and the settled position's eyes
// are counted.  Positions can recur (kos), so the graph is solved backwards
// rather than by a depth-first search: for each count k the owner "reaches
// k" in the positions from which he can force the end of the fight with at
// least k eyes, and a fight the opponent can keep going for ever counts as
// failure for the owner.  The value of a position is the largest k it
// reaches.
//
// The count is pessimistic about ko, as the eye-space evaluation wants it:
// the opponent wins every ko.  He may retake a ko at once (as if he had a
// ko threat the owner must answer every time); the owner may not, so eyes
// that hang on a ko the opponent can fight are not counted.
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "eyesolve.h"

namespace eyesolve {

int count_eyes(const LocalBoard &board, const Position &pos)
{
  int eyes = 0;
  std::vector<bool> seen(board.points.size(), false);
  for (int start = 0; start < (int)board.points.size(); start++) {
    if (pos.stones[start] != EMPTY || seen[start])
      continue;
    bool eye = true;
    std::vector<int> stack{start};
    seen[start] = true;
    while (!stack.empty()) {
      int p = stack.back();
      stack.pop_back();
      if (board.points[p].marginal)
        eye = false;
      for (int n : board.points[p].neighbours) {
        if (pos.stones[n] == OPPONENT)
          eye = false;
        else if (pos.stones[n] == EMPTY && !seen[n]) {
          seen[n] = true;
          stack.push_back(n);
        }
      }
    }
    eyes += eye;
  }
  return eyes > 2 ? 2 : eyes;
}

namespace {

struct State {
  Position pos;
  Stone to_move;
  int ko_point;                       // the point the side to move may not retake, -1 for none
  bool passed;                        // the other side passed last
};

// One move out of a state: to another state, or to the end of the fight
// with a fixed number of eyes.
struct Edge {
  int point;                          // -1 for the pass
  int target;                         // state index, -1 when the fight ends here
  int eyes;                           // the eyes when it ends
};

class Search {
public:
  explicit Search(const LocalBoard &board) : board_(board), rules_(board)
  {
    // A position's key holds two bits per point and eight more.
    if (board.points.size() > 28)
      throw std::runtime_error("a local board of more than 28 points");
  }

  int add(const State &s);            // the index of s, exploring what it reaches
  void solve();
  int value(int state) const { return value_[state]; }
  const std::vector<Edge> &edges(int state) const { return edges_[state]; }
  int value_of(const Edge &e) const { return e.target < 0 ? e.eyes : value_[e.target]; }
  long size() const { return (long)states_.size(); }
  std::vector<std::string> line(int state) const;

private:
  uint64_t key(const State &s) const
  {
    uint64_t k = 0;
    for (size_t p = 0; p < s.pos.stones.size(); p++)
      k |= (uint64_t)s.pos.stones[p] << (2 * p);
    k = (k << 1) | (s.to_move == OWNER);
    k = (k << 6) | (uint64_t)(s.ko_point + 1);
    k = (k << 1) | s.passed;
    return k;
  }
  int index_of(const State &s);
  std::vector<Edge> moves_of(const State &s);
  void reaches(int k, std::vector<bool> *win) const;

  const LocalBoard &board_;
  Rules rules_;
  std::unordered_map<uint64_t, int> index_;
  std::vector<State> states_;
  std::vector<std::vector<Edge>> edges_;
  std::vector<int> value_;
};

int Search::index_of(const State &s)
{
  uint64_t k = key(s);
  auto found = index_.find(k);
  if (found != index_.end())
    return found->second;
  int n = (int)states_.size();
  index_[k] = n;
  states_.push_back(s);
  edges_.emplace_back();
  return n;
}

std::vector<Edge> Search::moves_of(const State &s)
{
  std::vector<Edge> out;
  State next = s;
  next.to_move = other(s.to_move);
  next.ko_point = -1;
  next.passed = true;
  if (s.passed)
    out.push_back({-1, -1, count_eyes(board_, s.pos)});
  else
    out.push_back({-1, index_of(next), 0});

  bool owner = s.to_move == OWNER;
  for (int p = 0; p < (int)board_.points.size(); p++) {
    if (s.pos.stones[p] != EMPTY || (owner && p == s.ko_point))
      continue;
    next = s;
    MoveResult r = rules_.play(next.pos, p, s.to_move);
    if (!r.legal)
      continue;
    next.to_move = other(s.to_move);
    next.ko_point = r.ko_point;
    next.passed = false;
    out.push_back({p, index_of(next), 0});
  }
  return out;
}

int Search::add(const State &s)
{
  size_t first = states_.size();
  int root = index_of(s);
  for (size_t k = first; k < states_.size(); k++) {
    State here = states_[k];
    std::vector<Edge> e = moves_of(here);
    edges_[k] = e;
  }
  return root;
}

// The positions from which the owner forces an end with at least k eyes:
// a backward sweep from the ends, counting for each opponent position the
// moves not yet known to lose for him.
void Search::reaches(int k, std::vector<bool> *win) const
{
  size_t n = states_.size();
  std::vector<std::vector<int>> preds(n);
  std::vector<int> open(n, 0);
  win->assign(n, false);
  std::vector<int> queue;
  for (size_t s = 0; s < n; s++) {
    bool owner = states_[s].to_move == OWNER;
    for (const Edge &e : edges_[s]) {
      if (e.target >= 0) {
        preds[e.target].push_back((int)s);
        open[s]++;
      } else if (e.eyes >= k) {
        if (owner && !(*win)[s]) {
          (*win)[s] = true;
          queue.push_back((int)s);
        }
      } else if (!owner) {
        open[s] = -1000000;           // an end below k the opponent can choose
      }
    }
  }
  for (size_t s = 0; s < n; s++)
    if (states_[s].to_move == OPPONENT && open[s] == 0 && !(*win)[s]) {
      (*win)[s] = true;
      queue.push_back((int)s);
    }
  while (!queue.empty()) {
    int t = queue.back();
    queue.pop_back();
    for (int s : preds[t]) {
      if ((*win)[s])
        continue;
      if (states_[s].to_move == OWNER || --open[s] == 0) {
        (*win)[s] = true;
        queue.push_back(s);
      }
    }
  }
}

void Search::solve()
{
  value_.assign(states_.size(), 0);
  std::vector<bool> win;
  for (int k = 1; k <= 2; k++) {
    reaches(k, &win);
    for (size_t s = 0; s < states_.size(); s++)
      if (win[s])
        value_[s] = k;
  }
}

std::vector<std::string> Search::line(int state) const
{
  std::vector<std::string> out;
  std::set<int> visited;
  while (state >= 0 && visited.insert(state).second) {
    const State &s = states_[state];
    const Edge *chosen = nullptr;
    for (const Edge &e : edges_[state])
      if (value_of(e) == value_[state]) {
        chosen = &e;
        break;
      }
    if (!chosen)
      break;
    std::string who = s.to_move == OWNER ? "O" : "X";
    if (chosen->point < 0)
      out.push_back(who + " pass");
    else
      out.push_back(who + " " + std::to_string(board_.points[chosen->point].row) + "," +
                    std::to_string(board_.points[chosen->point].col));
    state = chosen->target;
  }
  return out;
}

}  // namespace

Solution solve(const LocalBoard &board, const Position &start, bool want_line)
{
  Solution sol;
  Search search(board);
  int owner_first = search.add({start, OWNER, -1, false});
  int opponent_first = search.add({start, OPPONENT, -1, false});
  search.solve();
  sol.max = search.value(owner_first);
  sol.min = search.value(opponent_first);
  if (sol.max != sol.min) {
    for (const Edge &e : search.edges(owner_first))
      if (e.point >= 0 && e.point < board.space_size && search.value_of(e) == sol.max)
        sol.defence.push_back(e.point);
    for (const Edge &e : search.edges(opponent_first))
      if (e.point >= 0 && e.point < board.space_size && search.value_of(e) == sol.min)
        sol.attack.push_back(e.point);
  }
  sol.positions = search.size();
  if (want_line) {
    sol.max_line = search.line(owner_first);
    sol.min_line = search.line(opponent_first);
  }
  return sol;
}

}  // namespace eyesolve
