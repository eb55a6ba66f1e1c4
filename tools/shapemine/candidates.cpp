// Counting the shapes of professional moves and writing the candidate
// lists.
#include "candidates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game_records.h"
#include "liberty.h"
#include "local_shape.h"
#include "move_kind.h"

namespace shapemine {

namespace {

// Count is the last enumerator, so its value is the number of real kinds and sizes every per-kind
// array here.
constexpr int kKinds = static_cast<int>(MoveKind::Count);

// The two windows: 5x5 with the points beyond distance 3 left open, and
// 7x7 with those beyond distance 4.
struct WindowSpec {
  const char *name;
  int radius;
  int keep;
};
// The index w used throughout picks from this table: 0 is near and 1 is wide. run_mining ties
// near_top to index 0, so the order matters.
constexpr WindowSpec kWindows[2] = {{"near", 2, 3}, {"wide", 3, 4}};

struct Example {
  std::string game;
  int number;
};

struct ShapeCount {
  int count = 0;                // professional moves at the centre
  int games = 0;                // records that show it
  // Index of the last record that added to games. It starts at -1, which equals no record index,
  // so the first sighting always counts. One index is enough because records are replayed one
  // after another.
  int last_game = -1;
  std::array<int, 6> lines{};   // moves by line of the centre, 5 meaning 5 and above
  std::vector<Example> examples;
  // Stays 0 through the first pass. It is filled only for listed shapes, after count_occurrences
  // has run.
  long occurs = 0;              // times on the board with the centre free, same colour to move
};

using ShapeTable = std::unordered_map<std::string, ShapeCount>;

// Totals of the first pass. Kinds index in enum order. Slot 0 of the line arrays stays unused,
// because line_of starts at 1.
struct Tally {
  ShapeTable shapes[2][kKinds];           // by window, by kind
  long kind_moves[kKinds] = {};
  long kind_lines[kKinds][6] = {};
  long kind_corner[kKinds] = {};
  long moves = 0;
  int games_read = 0;
  std::vector<std::string> skipped;
};

// Runs as the visitor of replay_game, so the board still holds the position before the move. Both
// the kind and the shape keys depend on that.
void count_move(Tally &t, int game_index, const GameMove &m)
{
  MoveKind kind = classify_move(m.i, m.j, m.color);
  int k = static_cast<int>(kind);
  int line = std::min(line_of(m.i, m.j), 5);
  t.moves++;
  t.kind_moves[k]++;
  t.kind_lines[k][line]++;
  t.kind_corner[k] += in_corner(m.i, m.j);
  for (int w = 0; w < 2; w++) {
    int trans;
    std::string key =
        canonical_window(m.i, m.j, m.color, kWindows[w].radius, kWindows[w].keep, &trans);
    // Indexing creates a zeroed entry the first time a shape is seen for this window and kind.
    ShapeCount &c = t.shapes[w][k][key];
    c.count++;
    c.lines[line]++;
    // A shape played four times in one record adds 4 to count but only 1 to games.
    if (c.last_game != game_index) {
      c.games++;
      c.last_game = game_index;
    }
    // Keeps the first three moves in replay order, and more than one may come from the same
    // record.
    if (c.examples.size() < 3)
      c.examples.push_back({m.game, m.number});
  }
}

// The keys worth listing: the most frequent of each kind and window.
std::vector<const std::string *> top_keys(const ShapeTable &table, int n)
{
  // The pointers refer to the keys inside the table. Growing an unordered_map does not move its
  // elements, so they stay valid as long as the table lives and nothing is erased.
  std::vector<const std::string *> keys;
  for (const auto &[key, c] : table)
    keys.push_back(&key);
  // Equal counts are ordered by the key text. Without this the ranking, and which shapes survive
  // the cut, would depend on hash order.
  std::sort(keys.begin(), keys.end(), [&](const std::string *a, const std::string *b) {
    const ShapeCount &ca = table.at(*a), &cb = table.at(*b);
    return ca.count != cb.count ? ca.count > cb.count : *a < *b;
  });
  if ((int)keys.size() > n)
    keys.resize(n);
  return keys;
}

// Where the occurrence pass looks: free points within two points of a stone.
bool near_a_stone(int i, int j)
{
  for (int a = -2; a <= 2; a++)
    for (int b = -2; b <= 2; b++)
      if (ON_BOARD(i + a, j + b) && p[i + a][j + b] != EMPTY)
        return true;
  return false;
}

// Counts, in every position of every record, the free points whose shape
// for the colour to move is one of the listed keys.
void count_occurrences(const MineOptions &options,
                       const std::vector<std::string> &files,
                       std::unordered_map<std::string, long *> listed[2])
{
  // Replays every record a second time. The visitor runs once per move before it is played, so the
  // position after the last move is not looked at. The replay result is ignored because the first
  // pass already noted why a record stopped.
  for (const std::string &name : files)
    replay_game(options.games_dir, name, [&](const GameMove &m) {
      for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
          // This cheap test skips points in empty areas before the eight transformed windows are
          // built for each of the rest.
          if (p[i][j] != EMPTY || !near_a_stone(i, j))
            continue;
          for (int w = 0; w < 2; w++) {
            int trans;
            std::string key =
                canonical_window(i, j, m.color, kWindows[w].radius, kWindows[w].keep, &trans);
            // The map points at the counter to raise, so a shape listed under several kinds is
            // found once and counted once per point.
            auto it = listed[w].find(key);
            if (it != listed[w].end())
              (*it->second)++;
          }
        }
    });
}

void write_candidates(const Tally &t, const MineOptions &options, int w, int k,
                      const std::vector<const std::string *> &keys)
{
  std::string path = options.out_dir + "/candidates-" + kWindows[w].name + "-" +
                     kind_name(static_cast<MoveKind>(k)) + ".txt";
  std::ofstream out(path);
  int side = 2 * kWindows[w].radius + 1;
  out << "# Shapes around professional moves of kind \"" << kind_name(static_cast<MoveKind>(k))
      << "\" (" << side << "x" << side << " window, points farther than " << kWindows[w].keep
      << " from the move shown as ?; O is the colour that moved, * its move).\n"
      << "# count: moves at the centre; games: records showing it; occurs: times the shape\n"
      << "# stood with the centre free and the same colour to move; rate: count / occurs;\n"
      << "# lines: moves on the 1st, 2nd, 3rd, 4th, 5th and higher line.\n";
  const ShapeTable &table = t.shapes[w][k];
  int rank = 0;
  for (const std::string *key : keys) {
    const ShapeCount &c = table.at(*key);
    char rate[32];
    // count covers this kind only, while occurs covers the shape whatever the kind of move. For
    // example, 30 moves over 120 occurrences print 0.250. A shape with no counted occurrence
    // prints 0.000 instead of dividing by zero.
    std::snprintf(rate, sizeof rate, "%.3f", c.occurs ? (double)c.count / c.occurs : 0.0);
    out << "\n#" << ++rank << " count " << c.count << " games " << c.games << " occurs "
        << c.occurs << " rate " << rate << " lines";
    for (int l = 1; l <= 5; l++)
      out << " " << c.lines[l];
    out << " e.g.";
    for (const Example &e : c.examples)
      out << " " << e.game << ":" << e.number;
    out << "\n";
    for (const std::string &row : render_window(*key, kWindows[w].radius))
      out << "    " << row << "\n";
  }
}

// files is the number of records found, and games_read those that parsed as 19x19. A record that
// stops at an illegal move is in both the read total and the skipped lines, and its earlier moves
// stay counted.
void write_summary(const Tally &t, const MineOptions &options, int files)
{
  std::ofstream out(options.out_dir + "/summary.txt");
  out << "# Professional moves of the mining records by kind.\n"
      << "records " << files << " read " << t.games_read << " moves " << t.moves << "\n";
  for (const std::string &s : t.skipped)
    out << "skipped " << s << "\n";
  out << "\n# kind moves share corner-share lines 1..5+\n";
  for (int k = 0; k < kKinds; k++) {
    char line[160];
    // The first share is of all moves, the second of this kind's moves. With 200 of 1000 moves, 50
    // of them in a corner, the line shows 20.0% and 25.0%.
    std::snprintf(line, sizeof line, "%-9s %7ld %5.1f%% %5.1f%%", kind_name(static_cast<MoveKind>(k)),
                  t.kind_moves[k], t.moves ? 100.0 * t.kind_moves[k] / t.moves : 0.0,
                  t.kind_moves[k] ? 100.0 * t.kind_corner[k] / t.kind_moves[k] : 0.0);
    out << line;
    for (int l = 1; l <= 5; l++)
      out << " " << t.kind_lines[k][l];
    out << "\n";
  }
}

}  // namespace

// Works in two passes over the records, since the shapes worth tracking are known only after the
// first has counted all moves. Returns 1 if there are no records or no output directory, otherwise
// 0.
int run_mining(const MineOptions &options)
{
  std::vector<std::string> files = mining_files(options.games_dir);
  if (files.empty())
    return report_no_mining_files(options.games_dir);
  std::error_code error;
  // Creation also reports false when the directory already exists, so the check that follows
  // decides instead.
  std::filesystem::create_directories(options.out_dir, error);
  if (!std::filesystem::is_directory(options.out_dir)) {
    std::fprintf(stderr, "cannot make the output directory %s\n", options.out_dir.c_str());
    return 1;
  }
  // keys and listed below point into this tally, so it has to outlive both.
  auto tally = std::make_unique<Tally>();
  Tally &t = *tally;
  for (size_t g = 0; g < files.size(); g++) {
    ReplayResult r = replay_game(options.games_dir, files[g],
                                 [&](const GameMove &m) { count_move(t, (int)g, m); });
    t.games_read += r.read;
    if (!r.stopped.empty())
      t.skipped.push_back(files[g] + ": " + r.stopped);
  }

  std::vector<const std::string *> keys[2][kKinds];
  std::unordered_map<std::string, long *> listed[2];
  for (int w = 0; w < 2; w++)
    for (int k = 0; k < kKinds; k++) {
      keys[w][k] = top_keys(t.shapes[w][k], w == 0 ? options.near_top : options.wide_top);
      for (const std::string *key : keys[w][k]) {
        // One shape can be listed under several kinds; all share one count.
        auto it = listed[w].find(*key);
        // The first kind in enum order that lists the shape supplies the shared counter.
        if (it == listed[w].end())
          listed[w][*key] = &t.shapes[w][k][*key].occurs;
      }
    }
  count_occurrences(options, files, listed);
  for (int w = 0; w < 2; w++)
    for (int k = 0; k < kKinds; k++)
      for (const std::string *key : keys[w][k]) {
        // Copies the shared total into each kind's own entry. If a shape is listed as hane and as
        // block, the hane entry did the counting and the block entry receives its number here.
        // Writing the lists before this step would show 0 for the block entry.
        long occurs = *listed[w][*key];
        t.shapes[w][k][*key].occurs = occurs;
      }

  for (int w = 0; w < 2; w++)
    for (int k = 0; k < kKinds; k++)
      write_candidates(t, options, w, k, keys[w][k]);
  write_summary(t, options, (int)files.size());
  return 0;
}

}  // namespace shapemine
