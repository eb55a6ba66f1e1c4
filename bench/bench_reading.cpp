// Tactical reading benchmark: a fixed suite of positions (ladders with and
// without breakers, a net, corner ladders, capturing races among weak
// strings, three- and four-liberty strings, on 9x9 and 19x19).  Every
// string of at most four liberties is attacked and defended from empty
// caches.  Prints reading nodes per second, the total time and the
// reading cache's hit rates.
//
// Usage: bench_reading [repetitions]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <vector>

#include "bench_support.h"
#include "cache.h"
#include "liberty.h"
#include "random.h"
#include "whole_number.h"

namespace {

// The pointers own nothing: the text of a row has to outlive the position. The fixed positions
// point to string literals, the tangled ones into buffers that main holds.
struct bench_position {
  const char *name;
  int size;
  std::vector<const char *> rows;   // top row first: X black, O white
};

const char *const empty19 = ". . . . . . . . . . . . . . . . . . .";

// Each pair is a row index from the top (0 to 18, not checked) and the text that replaces that
// row; rows not named stay empty.
std::vector<const char *> rows19(std::vector<std::pair<int, const char *>> changed)
{
  std::vector<const char *> rows(19, empty19);
  for (auto &c : changed)
    rows[c.first] = c.second;
  return rows;
}

std::vector<bench_position> fixed_positions()
{
  return {
    {"ladder to the corner", 19,
     rows19({{9, ". . . . . . . . X O . . . . . . . . ."},
             {10, ". . . . . . . . . X X . . . . . . . ."}})},
    {"ladder breaker", 19,
     rows19({{3, ". . . . . . . . . . . . . . . O . . ."},
             {9, ". . . . . . . . X O . . . . . . . . ."},
             {10, ". . . . . . . . . X X . . . . . . . ."}})},
    {"net", 19,
     rows19({{3, ". . . . . . . . . . . . . . . O . . ."},
             {8, ". . . . . . . . X . . . . . . . . . ."},
             {9, ". . . . . . . . X O . . . . . . . . ."},
             {10, ". . . . . . . . . X X . . . . . . . ."}})},
    {"opening fight", 19,
     rows19({{2, ". . . . . . . . . . . . . . . . . . ."},
             {3, ". . . X . . . . . . . . . . . X O . ."},
             {4, ". . . . . . . . . . . . . . . O X . ."},
             {5, ". . O X . . . . . . . . . . . . X . ."},
             {6, ". . . O . . . . . . . . . . . . . . ."},
             {12, ". . . . . . . . . . . . . . . X . . ."},
             {13, ". . . . . . . . . . . . . . O X . . ."},
             {15, ". . . O X X . . . . . . . . . O X . ."},
             {16, ". . . O O X . . . . . . . . . . . . ."}})},
    {"corner ladder", 9,
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". X O . . . . . .", ". . X X . . . . .",
      ". . . . . . . . ."}},
    {"capturing race", 9,
     {". . . . . . . . .", ". . . . . . . . .", ". . X X X X . . .", ". X O O O O X . .",
      ". X O X X . O X .", ". X O X . X O X .", ". . X O O O X . .", ". . . X X X . . .",
      ". . . . . . . . ."}},
    {"third and fourth liberties", 9,
     {". . . . . . . . .", ". . . O . . . . .", ". . O X X O . . .", ". . O X . . . . .",
      ". . . O X X O . .", ". . . . O X . . .", ". . . . . O . . .", ". . . . . . . . .",
      ". . . . . . . . ."}},
  };
}

// Puts the position on the board and empties the reading caches, so that no answer carries over
// from the position before. Returns false as soon as a stone without liberties turns up; the board
// then holds the rejected position and the caches are left as they were.
bool set_up(const bench_position &pos)
{
  board_size = pos.size;
  clear_board();
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < pos.size; i++)
    for (int j = 0; j < pos.size; j++) {
      // Points are separated by blanks, so column j stands at character 2 * j: column 3 is
      // character 6.
      char c = pos.rows[i][2 * j];
      board[i][j] = c == 'X' ? BLACK : c == 'O' ? WHITE : EMPTY;
    }
  int last[2] = {-1, -1};
  setup_board(board, -1, -1, last, last, 0, 0);
  for (int i = 0; i < pos.size; i++)
    for (int j = 0; j < pos.size; j++)
      if (p[i][j] != EMPTY && countlib(i, j) == 0)
        return false;
  reset_engine();
  clear_persistent_reading_cache();
  return true;
}

// Crowded positions full of weak strings, always the same.
std::vector<bench_position> tangled_positions(std::deque<std::vector<char>> &storage)
{
  std::vector<bench_position> positions;
  // The constant seed repeats the same numbers in every run. Rejected boards use up numbers too,
  // so a change to the test in set_up also changes the boards that follow.
  std::mt19937 rng(4242);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  while (positions.size() < 24) {
    // The size depends on the boards accepted so far: 20 of 9x9, then 4 of 19x19. A rejected board
    // is tried again at the same size.
    int size = positions.size() < 20 ? 9 : 19;
    // One buffer holds all rows of a board, 2 * size characters each: for 9x9, 9 points, 8 blanks
    // and a terminator make 18. Growing a deque at its end leaves earlier elements in place, so
    // row pointers already handed out stay valid.
    storage.emplace_back(size * size * 2 + 1, '\0');
    std::vector<char> &cells = storage.back();
    bench_position pos = {"tangle", size, {}};
    for (int i = 0; i < size; i++) {
      char *row = &cells[i * size * 2];
      for (int j = 0; j < size; j++) {
        double r = u(rng);
        // About a fifth of the points become black, a fifth white and the rest empty; r = 0.3
        // gives 'O'.
        row[2 * j] = r < 0.2 ? 'X' : r < 0.4 ? 'O' : '.';
        row[2 * j + 1] = j + 1 < size ? ' ' : '\0';
      }
      pos.rows.push_back(row);
    }
    // set_up serves as the filter here. When it refuses a board, its buffer is dropped, and pos,
    // which points into it, goes at the end of this pass.
    if (set_up(pos))
      positions.push_back(pos);
    else
      storage.pop_back();
  }
  return positions;
}

// Attacks and defends every string of at most four liberties.
int read_position()
{
  int questions = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int oi, oj;
      if (p[i][j] == EMPTY)
        continue;
      // Every stone is visited, but a string passes only at its origin, so a string of three
      // stones is read once.
      find_origin(i, j, &oi, &oj);
      if (oi != i || oj != j || countlib(i, j) > 4)
        continue;
      // Both questions are asked whatever the attack yields. The caches are emptied per position,
      // not per string, so later questions may find results of earlier ones.
      attack(i, j, nullptr, nullptr);
      find_defense(i, j, nullptr, nullptr);
      questions += 2;
    }
  return questions;
}

// Returns 0 for an empty whole instead of dividing by zero; 100.0 makes the division a
// floating-point one, so 1 of 8 gives 12.5.
double percent(int part, int whole)
{
  return whole ? 100.0 * part / whole : 0.0;
}

}  // namespace

int main(int argc, char **argv)
{
  int repetitions = 1;
  if (argc > 1)
    read_whole_number(argv[1], &repetitions);
  // The figures per suite divide by this number, so it must be at least 1.
  if (repetitions < 1)
    repetitions = 1;
  qv_srand(1);
  init_quorvin(16.0f);
  level = 10;

  // Must live as long as suite, whose tangled positions point into these buffers.
  std::deque<std::vector<char>> storage;
  std::vector<bench_position> suite = fixed_positions();
  for (const bench_position &pos : tangled_positions(storage))
    suite.push_back(pos);

  // Zeroed after the tangled positions are made, so that the counts start with the timed loop.
  std::memset(&stats, 0, sizeof stats);
  reset_reading_node_counter();
  long long nodes = 0;
  long long questions = 0;
  int positions = 0;
  // The time includes set_up for each position, so the nodes per second carry the cost of placing
  // stones and clearing caches.
  auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < repetitions; r++)
    for (const bench_position &pos : suite) {
      // The tangled boards passed this same test when they were made, so a failure here points to
      // a fixed position.
      if (!set_up(pos)) {
        std::fprintf(stderr, "bench_reading: position \"%s\" has a string without liberties\n",
                     pos.name);
        return 1;
      }
      positions++;
      int before = get_reading_node_counter();
      questions += read_position();
      nodes += get_reading_node_counter() - before;
    }
  double seconds = seconds_since(start);

  // A suite is 7 fixed and 24 tangled positions, so 3 repetitions print 93 and 31.
  std::printf("positions read:            %d (%d per suite)\n", positions, positions / repetitions);
  std::printf("questions:                 %lld\n", questions);
  std::printf("reading nodes:             %lld\n", nodes);
  std::printf("trial moves:               %d\n", stats.nodes);
  std::printf("total time:                %.3f s (%.3f s per suite)\n", seconds,
              seconds / repetitions);
  std::printf("reading nodes per second:  %.0f\n", seconds > 0 ? nodes / seconds : 0.0);
  // Lookups are taken as found plus entered, each entry counting as one miss: 30 found and 10
  // entered print 75.0%.
  std::printf("cache positions:           %d entered, %d found (%.1f%% of lookups)\n",
              stats.position_entered, stats.position_hits,
              percent(stats.position_hits, stats.position_hits + stats.position_entered));
  std::printf("cache results:             %d entered, %d found (%.1f%% of lookups)\n",
              stats.read_result_entered, stats.read_result_hits,
              percent(stats.read_result_hits, stats.read_result_hits + stats.read_result_entered));
  std::printf("hash collisions:           %d\n", stats.hash_collisions);
  return 0;
}
