// The light random games and the tree search over them.
#include "mc_search.h"

#include <cmath>
#include <memory>

namespace mc {

int policy_move(Board &b, int c, Rng &rng)
{
  if (b.last != PASS) {
    // Capture a string of the last mover that it left in atari.
    for (int d = -1; d < 4; d++) {
      int q = d < 0 ? b.last : b.last + DIR[d];
      if (b.color[q] == other(c) && b.in_atari(q)) {
        int l = b.atari_liberty(q);
        if (b.legal(l, c))
          return l;
      }
    }
    // Save an own string next to the last move that is in atari.
    for (int d : DIR) {
      int q = b.last + d;
      if (b.color[q] == c && b.in_atari(q)) {
        int l = b.atari_liberty(q);
        int size;
        if (b.legal(l, c) && b.libs_after(l, c, &size) >= 2)
          return l;
      }
    }
  }
  int empties[N * N];
  int n = 0;
  for (int r = 0; r < N; r++)
    for (int cc = 0; cc < N; cc++)
      if (b.color[at(r, cc)] == EMPTY)
        empties[n++] = at(r, cc);
  while (n > 0) {
    int k = rng.below(n);
    int p = empties[k];
    empties[k] = empties[--n];
    if (!b.legal(p, c) || b.own_eye(p, c))
      continue;
    int size;
    if (b.libs_after(p, c, &size) < 2 && size >= 2)
      continue;
    return p;
  }
  return PASS;
}

namespace {

// The result of a finished game for c: 1 a win, 0.5 a draw, 0 a loss.
double result_for(const Board &b, int c, double komi)
{
  double s = b.score(komi);
  double white_wins = s > 0 ? 1.0 : s < 0 ? 0.0 : 0.5;
  return c == WHITE ? white_wins : 1.0 - white_wins;
}

// One random game from b with c to move; the moves played by each colour
// are marked for the all-moves-as-first values.  1 when c wins.
double playout(Board b, int c, Rng &rng, uint8_t *played_by, double komi)
{
  int passes = 0;
  int to_move = c;
  for (int moves = 0; moves < 3 * N * N && passes < 2; moves++) {
    int p = policy_move(b, to_move, rng);
    if (p == PASS)
      passes++;
    else {
      passes = 0;
      if (!played_by[p])
        played_by[p] = (uint8_t)to_move;
    }
    b.play(p, to_move);
    to_move = other(to_move);
  }
  return result_for(b, c, komi);
}

struct Node {
  int move = PASS;
  int visits = 0;
  double wins = 0;          // for the colour that played move
  int amaf_visits = 0;
  double amaf_wins = 0;
  std::vector<std::unique_ptr<Node>> children;
  bool expanded = false;
};

constexpr double RAVE_K = 600.0;

constexpr double EXPLORATION = 0.15;

// The selection value of a child: its winning rate blended with the
// all-moves-as-first rate (which counts most while the child is young),
// plus the exploration term.
double node_value(const Node &n, double log_parent)
{
  if (n.visits == 0 && n.amaf_visits == 0)
    return 2.0;               // try every move once
  double q = n.visits ? n.wins / n.visits : 0.5;
  double a = n.amaf_visits ? n.amaf_wins / n.amaf_visits : q;
  double beta = n.amaf_visits ? std::sqrt(RAVE_K / (3.0 * n.visits + RAVE_K)) : 0.0;
  return (1 - beta) * q + beta * a + EXPLORATION * std::sqrt(log_parent / (n.visits + 1));
}

void expand(Node &node, const Board &b, int c)
{
  node.expanded = true;
  for (int r = 0; r < N; r++)
    for (int cc = 0; cc < N; cc++) {
      int p = at(r, cc);
      if (b.legal(p, c) && !b.own_eye(p, c)) {
        auto child = std::make_unique<Node>();
        child->move = p;
        node.children.push_back(std::move(child));
      }
    }
  auto pass = std::make_unique<Node>();
  pass->move = PASS;
  node.children.push_back(std::move(pass));
}

// One descent, random game and update; returns the result for the colour
// to move at node.
double descend(Node &node, Board &b, int c, Rng &rng, uint8_t *played_by, int passes,
               double komi)
{
  if (passes >= 2)
    return result_for(b, c, komi);
  if (!node.expanded) {
    if (node.visits == 0)
      return playout(b, c, rng, played_by, komi);
    expand(node, b, c);
  }
  Node *best = nullptr;
  double best_value = -1;
  double log_parent = std::log((double)node.visits + 1);
  for (auto &ch : node.children) {
    double v = node_value(*ch, log_parent);
    if (v > best_value) {
      best_value = v;
      best = ch.get();
    }
  }
  b.play(best->move, c);
  if (best->move != PASS && !played_by[best->move])
    played_by[best->move] = (uint8_t)c;
  double r = 1.0 - descend(*best, b, other(c), rng, played_by,
                           best->move == PASS ? passes + 1 : 0, komi);
  best->visits++;
  best->wins += r;
  // Every child whose move c played first in this game shares the result.
  for (auto &ch : node.children)
    if (ch->move != PASS && played_by[ch->move] == c) {
      ch->amaf_visits++;
      ch->amaf_wins += r;
    }
  return r;
}

}  // namespace

std::vector<Move_value> search(const Board &b, int c, const Search_options &options, Rng &rng)
{
  Node root;
  root.visits = 1;
  expand(root, b, c);
  for (long k = 0; k < options.playouts; k++) {
    Board work = b;
    uint8_t played_by[POINTS] = {0};
    root.visits++;
    descend(root, work, c, rng, played_by, options.passes, options.komi);
  }
  std::vector<Move_value> moves;
  for (auto &ch : root.children)
    moves.push_back({ch->move, ch->visits, ch->wins});
  return moves;
}

const Move_value &best_move(const std::vector<Move_value> &moves)
{
  const Move_value *best = &moves.front();
  for (auto &m : moves)
    if (m.visits > best->visits)
      best = &m;
  return *best;
}

}  // namespace mc
