// The Monte-Carlo searcher's board: strings, captures, the ko point and the
// area score.
#include "mc_board.h"

#include <utility>
#include <vector>

namespace mc {

// Plays and scores moves on a bordered board while keeping liberty sums up to date. A string is a
// circle through link, and its three sums hold only at the stone named by head. play sets the
// stone, changes the neighbours' sums, joins own strings, then captures, and reads the ko point
// from the outcome. clear has to run before the first play.
void Board::clear()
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

int Board::string_size(int s) const
{
  int n = 0, p = s;
  do {
    n++;
    p = link[p];
  } while (p != s);
  return n;
}

void Board::merge(int a, int b)
{
  int ha = head[a], hb = head[b];
  if (ha == hb)
    return;
  int p = hb;
  do {
    head[p] = ha;
    p = link[p];
  } while (p != hb);
  // Swapping one link of each circle makes them a single circle; within one string it would split
  // it, hence the early return. The relabelling above needs b's circle still closed.
  std::swap(link[ha], link[hb]);
  plibs[ha] += plibs[hb];
  libsum[ha] += libsum[hb];
  libsq[ha] += libsq[hb];
}

int Board::capture(int s)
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
  // This waits until the whole string is EMPTY, so that liberties go only to stones that stay, one
  // for each touching side.
  for (int q : stones)
    for (int d : DIR) {
      int r = q + d;
      if (color[r] == WHITE || color[r] == BLACK)
        add_lib(head[r], q);
    }
  return n;
}

int Board::libs_after(int p, int c, int *size) const
{
  int libs[2];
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
      // p is still empty on the board but will be filled, so it is no liberty.
      for (int e : DIR)
        if (color[s + e] == EMPTY && s + e != p) {
          add(s + e);
          if (n >= 2)
            return 2;
        }
      s = link[s];
    } while (s != h);
  }
  return n;
}

void Board::play(int p, int c)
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
  // A point counts once per touching side: point 40 touched twice gives count 2, sum 80, squares
  // 3200, and 2 * 3200 = 80 * 80 still reads as atari.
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
  // The taken point is a liberty of p again, so a lone stone in atari has just that one, and
  // retaking there is the ko.
  if (captured == 1 && string_size(p) == 1 && in_atari(p))
    ko = capture_point;
}

double Board::score(double komi) const
{
  double s = komi;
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

}  // namespace mc
