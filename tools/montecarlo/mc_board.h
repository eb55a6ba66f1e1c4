// The 9x9 board of the Monte-Carlo searcher (tools/montecarlo/), shared by
// the opening-book judge (tools/mining/mc9.cpp) and the GTP player of the
// strength matches (bench/mc_player.cpp).  Strings keep pseudo-liberties:
// a string is in atari when all its pseudo-liberties are one point.
#ifndef QV_MC_BOARD_H
#define QV_MC_BOARD_H

#include <cstdint>

namespace mc {

constexpr int N = 9;
constexpr int W = N + 2;
constexpr int POINTS = W * W;
constexpr int PASS = 0;        // the border corner never holds a move

enum : uint8_t { EMPTY = 0, WHITE = 1, BLACK = 2, BORDER = 3 };

inline int other(int c) { return 3 - c; }
inline int at(int r, int c) { return (r + 1) * W + (c + 1); }

inline constexpr int DIR[4] = {-W, W, -1, 1};
inline constexpr int DIAG[4] = {-W - 1, -W + 1, W - 1, W + 1};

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

struct Board {
  uint8_t color[POINTS];
  int head[POINTS];      // the string's first stone
  int link[POINTS];      // next stone of the string, circular
  int plibs[POINTS];     // pseudo-liberties, at the head
  int libsum[POINTS];    // sum of the pseudo-liberties' points, at the head
  int64_t libsq[POINTS]; // sum of their squares, at the head
  int ko = 0;            // the point the next mover may not play, or 0
  int last = 0;          // the last move played, or PASS

  // The empty board: every point empty, no ko, no last move.
  void clear();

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

  int string_size(int s) const;
  void merge(int a, int b);      // b's string joins a's
  int capture(int s);            // removes s's string; the stones taken

  // Whether c may play at p: empty, not the ko point, not suicide.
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
  // the move captures.  *size is the stones of that string counted so far.
  int libs_after(int p, int c, int *size) const;

  // Plays a legal move (or PASS) of c, with its captures and the ko point.
  void play(int p, int c);

  // Area score for White minus Black, komi included: stones, and empty
  // points whose neighbours hold stones of one colour only.
  double score(double komi) const;
};

}  // namespace mc

#endif  // QV_MC_BOARD_H
