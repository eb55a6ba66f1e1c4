// Monte-Carlo judge of 9x9 opening positions, for the author of the 9x9
// opening book (author_fuseki9.py); a host tool, not part of the program.
//
// Each line of standard input is one query:
//   <81 points, rows from the top: '.' empty, 'X' black, 'O' white> <B|W> <playouts> <seed>
// and each answer line is
//   <best move, as "row,col" or "pass"> <its winning rate for the colour to move>
// followed by "row,col:visits:rate" for every move of the root searched
// at least once, found by a tree search (UCT with all-moves-as-first values) over light
// random games scored by area with komi 7: random legal moves that fill
// neither an own eye nor self-atari of two or more stones, with captures
// of a string the last move left in atari and escapes of an own string it
// put in atari played first.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int N = 9;
constexpr int W = N + 2;
constexpr int POINTS = W * W;
constexpr int PASS = 0;        // the border corner never holds a move
constexpr double KOMI = 7.0;

enum : uint8_t { EMPTY = 0, WHITE = 1, BLACK = 2, BORDER = 3 };

inline int other(int c) { return 3 - c; }
inline int at(int r, int c) { return (r + 1) * W + (c + 1); }

const int DIR[4] = {-W, W, -1, 1};
const int DIAG[4] = {-W - 1, -W + 1, W - 1, W + 1};

// The seeded generator of the random games (xorshift).
struct Rng {
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t next()
  {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return (uint32_t)(s >> 11);
  }
  int below(int n) { return (int)(next() % (uint32_t)n); }
};

// A board with strings kept by pseudo-liberties: a string is in atari when
// all its pseudo-liberties are one point.
struct Board {
  uint8_t color[POINTS];
  int head[POINTS];      // the string's first stone
  int link[POINTS];      // next stone of the string, circular
  int plibs[POINTS];     // pseudo-liberties, at the head
  int libsum[POINTS];
  int64_t libsq[POINTS];
  int ko = 0;
  int last = 0;

  void clear()
  {
    for (int p = 0; p < POINTS; p++) {
      int r = p / W, c = p % W;
      color[p] = (r == 0 || c == 0 || r == W - 1 || c == W - 1) ? BORDER : EMPTY;
      head[p] = p;
      link[p] = p;
      plibs[p] = libsum[p] = 0;
      libsq[p] = 0;
    }
    ko = 0;
    last = 0;
  }

  bool in_atari(int s) const
  {
    int h = head[s];
    return (int64_t)plibs[h] * libsq[h] == (int64_t)libsum[h] * libsum[h];
  }
  int atari_liberty(int s) const { return libsum[head[s]] / plibs[head[s]]; }

  void add_lib(int h, int p)
  {
    plibs[h]++;
    libsum[h] += p;
    libsq[h] += (int64_t)p * p;
  }
  void remove_lib(int h, int p)
  {
    plibs[h]--;
    libsum[h] -= p;
    libsq[h] -= (int64_t)p * p;
  }

  int string_size(int s) const
  {
    int n = 0, p = s;
    do {
      n++;
      p = link[p];
    } while (p != s);
    return n;
  }

  void merge(int a, int b)      // b's string joins a's
  {
    int ha = head[a], hb = head[b];
    if (ha == hb)
      return;
    int p = hb;
    do {
      head[p] = ha;
      p = link[p];
    } while (p != hb);
    std::swap(link[ha], link[hb]);
    plibs[ha] += plibs[hb];
    libsum[ha] += libsum[hb];
    libsq[ha] += libsq[hb];
  }

  int capture(int s)
  {
    int h = head[s], n = 0, p = h;
    std::vector<int> stones;
    do {
      stones.push_back(p);
      p = link[p];
    } while (p != h);
    for (int q : stones) {
      color[q] = EMPTY;
      head[q] = q;
      link[q] = q;
      plibs[q] = libsum[q] = 0;
      libsq[q] = 0;
      n++;
    }
    for (int q : stones)
      for (int d : DIR) {
        int r = q + d;
        if (color[r] == WHITE || color[r] == BLACK)
          add_lib(head[r], q);
      }
    return n;
  }

  bool legal(int p, int c) const
  {
    if (p == PASS)
      return true;
    if (color[p] != EMPTY || p == ko)
      return false;
    for (int d : DIR) {
      int q = p + d;
      if (color[q] == EMPTY)
        return true;
      if (color[q] == c && !(in_atari(q)))
        return true;
      if (color[q] == other(c) && in_atari(q))
        return true;
    }
    return false;
  }

  // An empty point whose neighbours are all c (or the edge), with at most
  // one diagonal of the opponent (none on the edge).
  bool own_eye(int p, int c) const
  {
    for (int d : DIR)
      if (color[p + d] != c && color[p + d] != BORDER)
        return false;
    int opp = 0, edge = 0;
    for (int d : DIAG) {
      if (color[p + d] == other(c))
        opp++;
      else if (color[p + d] == BORDER)
        edge = 1;
    }
    return opp + edge < 2;
  }

  // Liberties (up to 2) of the string a c stone at p would make; 2 when
  // the move captures.
  int libs_after(int p, int c, int *size) const
  {
    int libs[3];
    int n = 0;
    *size = 1;
    auto add = [&](int q) {
      for (int k = 0; k < n; k++)
        if (libs[k] == q)
          return;
      libs[n++] = q;
    };
    int seen[4];
    int nseen = 0;
    for (int d : DIR) {
      int q = p + d;
      if (color[q] == EMPTY)
        add(q);
      else if (color[q] == other(c) && in_atari(q))
        return 2;
      if (n >= 2)
        return 2;
    }
    for (int d : DIR) {
      int q = p + d;
      if (color[q] != c)
        continue;
      int h = head[q];
      bool dup = false;
      for (int k = 0; k < nseen; k++)
        dup = dup || seen[k] == h;
      if (dup)
        continue;
      seen[nseen++] = h;
      int s = h;
      do {
        (*size)++;
        for (int e : DIR)
          if (color[s + e] == EMPTY && s + e != p)
            add(s + e);
        if (n >= 2)
          return 2;
        s = link[s];
      } while (s != h);
    }
    return n;
  }

  void play(int p, int c)
  {
    last = p;
    if (p == PASS) {
      ko = 0;
      return;
    }
    color[p] = (uint8_t)c;
    head[p] = p;
    link[p] = p;
    plibs[p] = libsum[p] = 0;
    libsq[p] = 0;
    int captured = 0, capture_point = 0;
    for (int d : DIR) {
      int q = p + d;
      if (color[q] == EMPTY)
        add_lib(p, q);
      else if (color[q] == WHITE || color[q] == BLACK)
        remove_lib(head[q], p);
    }
    for (int d : DIR) {
      int q = p + d;
      if (color[q] == c)
        merge(p, q);
    }
    for (int d : DIR) {
      int q = p + d;
      if (color[q] == other(c) && plibs[head[q]] == 0) {
        int n = capture(q);
        captured += n;
        capture_point = q;
      }
    }
    ko = 0;
    if (captured == 1 && string_size(p) == 1 && in_atari(p))
      ko = capture_point;
  }

  // Area score for White minus Black, komi included.
  double score() const
  {
    double s = KOMI;
    for (int r = 0; r < N; r++)
      for (int c = 0; c < N; c++) {
        int p = at(r, c);
        if (color[p] == WHITE)
          s += 1;
        else if (color[p] == BLACK)
          s -= 1;
        else {
          int w = 0, b = 0;
          for (int d : DIR) {
            w += color[p + d] == WHITE;
            b += color[p + d] == BLACK;
          }
          if (w && !b)
            s += 1;
          else if (b && !w)
            s -= 1;
        }
      }
    return s;
  }
};

// The move of the light policy for c, or PASS.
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

// One random game from b with c to move; the moves played by each colour
// are marked for the all-moves-as-first values.  1 when c wins.
double playout(Board b, int c, Rng &rng, uint8_t *played_by)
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
  double s = b.score();
  double white_wins = s > 0 ? 1.0 : s < 0 ? 0.0 : 0.5;
  return c == WHITE ? white_wins : 1.0 - white_wins;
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
double descend(Node &node, Board &b, int c, Rng &rng, uint8_t *played_by, int passes)
{
  if (passes >= 2) {
    double s = b.score();
    double white_wins = s > 0 ? 1.0 : s < 0 ? 0.0 : 0.5;
    return c == WHITE ? white_wins : 1.0 - white_wins;
  }
  if (!node.expanded) {
    if (node.visits == 0)
      return playout(b, c, rng, played_by);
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
  double r = 1.0 - descend(*best, b, other(c), rng, played_by, best->move == PASS ? passes + 1 : 0);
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

std::string point_name(int p)
{
  if (p == PASS)
    return "pass";
  return std::to_string(p / W - 1) + "," + std::to_string(p % W - 1);
}

}  // namespace

int main()
{
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string points, side;
    long playouts = 0;
    uint64_t seed = 1;
    if (!(in >> points >> side >> playouts >> seed) || points.size() != N * N) {
      std::printf("? bad query\n");
      std::fflush(stdout);
      continue;
    }
    Board b;
    b.clear();
    for (int k = 0; k < N * N; k++) {
      int c = points[k] == 'X' ? BLACK : points[k] == 'O' ? WHITE : EMPTY;
      if (c != EMPTY)
        b.play(at(k / N, k % N), c);
    }
    b.ko = 0;
    b.last = PASS;
    int c = side == "B" ? BLACK : WHITE;
    Rng rng(seed);
    Node root;
    root.visits = 1;
    expand(root, b, c);
    for (long k = 0; k < playouts; k++) {
      Board work = b;
      uint8_t played_by[POINTS] = {0};
      root.visits++;
      descend(root, work, c, rng, played_by, 0);
    }
    const Node *best = nullptr;
    for (auto &ch : root.children)
      if (!best || ch->visits > best->visits)
        best = ch.get();
    std::printf("%s %.4f", point_name(best->move).c_str(),
                best->visits ? best->wins / best->visits : 0.5);
    for (auto &ch : root.children)
      if (ch->visits > 0)
        std::printf(" %s:%d:%.4f", point_name(ch->move).c_str(), ch->visits, ch->wins / ch->visits);
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
