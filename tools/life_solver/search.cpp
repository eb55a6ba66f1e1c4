// The exhaustive search: the positions of each game, their retrograde
// decision, and the first moves.
#include "search.h"

namespace lds {

PositionGraph::PositionGraph(const Problem &problem, long position_budget)
    : problem_(problem), position_budget_(position_budget), slot_(1 << 16, 0) {}

PositionGraph::Key PositionGraph::key_of(const Position &pos) const {
  Key key{0, 0};
  const std::vector<int> &area = problem_.area();
  for (size_t a = 0; a < area.size(); a++)
    key.board |= (uint64_t)pos.board[area[a]] << (2 * a);
  int ko = pos.ko >= 0 ? problem_.area_index(pos.ko) + 1 : 0;
  key.rest = (uint64_t)(pos.to_move == kBlack) | (uint64_t)pos.after_pass << 1
             | (uint64_t)ko << 2 | pos.targets_left << 8;
  return key;
}

Position PositionGraph::position_of(const Key &key) const {
  Position pos = problem_.start();
  const std::vector<int> &area = problem_.area();
  for (size_t a = 0; a < area.size(); a++)
    pos.board[area[a]] = (int8_t)(key.board >> (2 * a) & 3);
  pos.to_move = key.rest & 1 ? kBlack : kWhite;
  pos.after_pass = key.rest >> 1 & 1;
  int ko = (int)(key.rest >> 2 & 63);
  pos.ko = ko ? area[ko - 1] : -1;
  pos.targets_left = key.rest >> 8;
  return pos;
}

size_t PositionGraph::find_slot(const Key &key) const {
  uint64_t h = key.board * 0x9e3779b97f4a7c15ull ^ (key.rest + 0x632be59bd9b4e019ull) * 0xc2b2ae3d27d4eb4full;
  size_t mask = slot_.size() - 1;
  for (size_t s = (h ^ h >> 29) & mask;; s = (s + 1) & mask)
    if (slot_[s] == 0 || keys_[slot_[s] - 1] == key)
      return s;
}

void PositionGraph::grow() {
  std::vector<uint32_t> old(slot_.size() * 2, 0);
  old.swap(slot_);
  for (uint32_t k = 0; k < keys_.size(); k++)
    slot_[find_slot(keys_[k])] = k + 1;
}

uint32_t PositionGraph::add(const Position &pos) {
  Key key = key_of(pos);
  size_t s = find_slot(key);
  if (slot_[s] == 0) {
    keys_.push_back(key);
    end_.push_back(kOpen);
    slot_[s] = (uint32_t)keys_.size();
    if (keys_.size() * 2 > slot_.size())
      grow();
  }
  return slot_[find_slot(key)] - 1;
}

uint32_t PositionGraph::index(const Position &pos) const {
  return slot_[find_slot(key_of(pos))] - 1;
}

bool PositionGraph::attacker_to_move(uint32_t k) const {
  return (keys_[k].rest & 1 ? kBlack : kWhite) == problem_.attacker();
}

// The moves of one position, or its end: the group captured, the group
// unconditionally alive, or (the defender to move after a pass) the
// defender's right to end the local game by passing too.
void PositionGraph::expand(uint32_t k) {
  Position pos = position_of(keys_[k]);
  if (pos.targets_left == 0) {
    end_[k] = kCaptured;
    return;
  }
  if (problem_.group_unconditionally_alive(pos)
      || (pos.after_pass && pos.to_move == problem_.defender())) {
    end_[k] = kHeld;
    return;
  }
  for (int p : problem_.area()) {
    Position next = pos;
    if (problem_.play(&next, p, true))
      edges_.push_back(Edge{add(next), p == pos.ko});
  }
  if (!pos.after_pass) {
    Position next = pos;
    problem_.pass(&next);
    edges_.push_back(Edge{add(next), 0});
  }
}

// The positions start from the two sides to move and every first move
// (the start may be decided already, its first moves are still asked).
bool PositionGraph::generate() {
  for (int mover : {problem_.attacker(), problem_.defender()}) {
    Position start = problem_.start();
    start.to_move = mover;
    add(start);
    for (int p : problem_.area()) {
      Position next = start;
      if (problem_.play(&next, p, false))
        add(next);
    }
  }
  for (uint32_t k = 0; k < keys_.size(); k++) {
    if ((long)keys_.size() > position_budget_)
      return false;
    first_edge_.push_back((uint32_t)edges_.size());
    expand(k);
  }
  first_edge_.push_back((uint32_t)edges_.size());
  return true;
}

// Rounds over the open positions, latest first, until none changes: the
// attacker to move wins when one of his moves reaches a win, the defender
// to move loses when every one of his moves does.  A side bound by the ko
// rule does not have the ko retake.
std::vector<bool> PositionGraph::attacker_wins(KoFreedom freedom) const {
  std::vector<bool> wins(keys_.size());
  std::vector<bool> open(keys_.size());
  for (size_t k = 0; k < keys_.size(); k++) {
    wins[k] = end_[k] == kCaptured;
    open[k] = end_[k] == kOpen;
  }
  bool attacker_free = freedom == KoFreedom::attacker;
  bool defender_free = freedom == KoFreedom::defender;
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t k = keys_.size(); k-- > 0;) {
      if (!open[k])
        continue;
      bool attacker = attacker_to_move((uint32_t)k);
      bool bound = attacker ? !attacker_free : !defender_free;
      bool result = !attacker;
      for (uint32_t e = first_edge_[k]; e < first_edge_[k + 1]; e++) {
        if (edges_[e].retakes_ko && bound)
          continue;
        bool won = wins[edges_[e].to];
        if (attacker ? won : !won) {
          result = attacker;
          break;
        }
      }
      if (result) {
        wins[k] = true;
        open[k] = false;
        changed = true;
      }
    }
  }
  return wins;
}

namespace {

// The first moves of `mover` and the best code among them.  `wins(pos, g)`
// says whether the mover wins `pos` in the game of code g + 1.
template <class Wins>
Verdict first_moves(const Problem &problem, int mover, Wins wins) {
  Verdict verdict;
  std::vector<int> candidates{-1};
  for (int p : problem.area())
    if (problem.start().board[p] == kEmpty)
      candidates.push_back(p);
  for (int point : candidates) {
    Position next = problem.start();
    next.to_move = mover;
    if (point < 0)
      next.to_move = other(mover);   // a move elsewhere
    else if (!problem.play(&next, point, false))
      continue;
    int code = 0;
    for (int g = 0; g < 3 && code == 0; g++)
      if (wins(next, g))
        code = g + 1;
    if (code == 0)
      continue;
    if (verdict.gtp_code == 0 || code < verdict.gtp_code) {
      verdict.gtp_code = code;
      verdict.moves.clear();
    }
    if (code == verdict.gtp_code)
      verdict.moves.push_back(point);
  }
  return verdict;
}

}  // namespace

Solution solve(const Problem &problem, long position_budget) {
  Solution solution;
  PositionGraph graph(problem, position_budget);
  solution.ok = graph.generate();
  solution.positions = graph.size();
  if (!solution.ok)
    return solution;
  // The attacker's win needs no ko when the defender may ignore the ban;
  // the defender's when the attacker may.
  std::vector<bool> defender_free = graph.attacker_wins(KoFreedom::defender);
  std::vector<bool> nobody_free = graph.attacker_wins(KoFreedom::nobody);
  std::vector<bool> attacker_free = graph.attacker_wins(KoFreedom::attacker);
  const std::vector<bool> *for_attack[3] = {&defender_free, &nobody_free, &attacker_free};
  const std::vector<bool> *for_defence[3] = {&attacker_free, &nobody_free, &defender_free};
  solution.attack = first_moves(problem, problem.attacker(), [&](const Position &pos, int g) {
    return (*for_attack[g])[graph.index(pos)];
  });
  solution.defend = first_moves(problem, problem.defender(), [&](const Position &pos, int g) {
    return !(*for_defence[g])[graph.index(pos)];
  });
  return solution;
}

std::vector<std::string> answers(const Problem &problem, const Verdict &verdict) {
  if (verdict.gtp_code == 0)
    return {"0"};
  std::vector<std::string> out;
  for (int point : verdict.moves)
    out.push_back(std::to_string(verdict.gtp_code) + " " + vertex_name(problem.size(), point));
  return out;
}

}  // namespace lds
