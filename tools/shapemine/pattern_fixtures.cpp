// Matching the general move patterns on professional positions: counts per
// record and fixture positions cut out around a match.
#include "pattern_fixtures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "antisuji_marks.h"
#include "game_records.h"
#include "pattern_vocabulary.h"
#include "vertex_text.h"

namespace shapemine {

namespace {

struct Extent {
  int mini, minj, maxi, maxj;
};

// A fixture candidate: the window of the board that shows one match.
struct Fixture {
  bool found = false;
  bool played = false;          // the professional played the move
  std::string game;
  int number = 0;
  int color = EMPTY;
  int top = 0, left = 0, side = 0;
  std::vector<std::string> rows; // the window, X black, O white
  int move_i = 0, move_j = 0;   // the move inside the window
};

// The counts of one record's antisuji mark: where the shape stood with the
// mark empty, and where also the move was safe enough and the constraint
// held, as the shape callback asks them before the action marks the point.
struct AntisujiCount {
  bool marked = false;          // the record marks a point
  AntisujiMark mark;
  long stood = 0;               // the shape stood with the marked point empty
  long played = 0;              // of those, the professional played the marked point
  long held = 0;                // the shape stood and the move's safety and constraint held
  long held_played = 0;         // of those, the professional played the marked point
  std::vector<Fixture> examples; // positions where the professional played the mark
  std::vector<bool> example_held; // whether the constraint held at each example
  std::vector<std::pair<int, int>> example_marks; // the mark inside each example's window
};

struct RecordCount {
  long matches = 0;             // positions where the shape stood, move point free
  long hits = 0;                // of those, the professional played the move
  long low_matches = 0;         // the same two counts for a move on the first or second line
  long low_hits = 0;
  Fixture fixture;
  Fixture low_fixture;          // the same choice among the matches on the first two lines
  AntisujiCount antisuji;
};

struct PassState {
  std::vector<Extent> compiled;  // the extents as compiled, before any refit
  std::vector<RecordCount> counts;
  const GameMove *move = nullptr;
  std::set<std::pair<int, long>> seen; // (record, move point) of this position
  std::set<std::pair<int, long>> marks_seen; // (record, marked point) of this position
  int examples = 0;              // antisuji positions kept per record
};

int record_index(const struct pattern *pattern)
{
  return (int)(pattern - pat);
}

// The board box that holds the match's elements and compiled extent, one
// point wider, reaching the edge where it comes within two points of it,
// then made square (at least 7 points, moved to stay on the board).
void crop_box(const struct pattern *pattern, const Extent &e, int m, int n, int ll, int *top,
              int *left, int *side)
{
  int lo_i = m, hi_i = m, lo_j = n, hi_j = n;
  auto take = [&](int x, int y) {
    int bi, bj;
    offset(x, y, m, n, &bi, &bj, ll);
    lo_i = std::min(lo_i, bi);
    hi_i = std::max(hi_i, bi);
    lo_j = std::min(lo_j, bj);
    hi_j = std::max(hi_j, bj);
  };
  for (int k = 0; k < pattern->patlen; k++)
    take(pattern->patn[k].x, pattern->patn[k].y);
  take(e.mini, e.minj);
  take(e.maxi, e.maxj);
  lo_i = std::max(0, lo_i - 1);
  lo_j = std::max(0, lo_j - 1);
  hi_i = std::min(board_size - 1, hi_i + 1);
  hi_j = std::min(board_size - 1, hi_j + 1);
  if (lo_i <= 2)
    lo_i = 0;
  if (lo_j <= 2)
    lo_j = 0;
  if (hi_i >= board_size - 3)
    hi_i = board_size - 1;
  if (hi_j >= board_size - 3)
    hi_j = board_size - 1;
  int s = std::max({hi_i - lo_i + 1, hi_j - lo_j + 1, 7});
  auto place = [&](int lo, int hi) {
    int start = lo - (s - (hi - lo + 1)) / 2;
    if (hi == board_size - 1)
      start = board_size - s;
    if (lo == 0)
      start = 0;
    return std::clamp(start, 0, board_size - s);
  };
  *top = place(lo_i, hi_i);
  *left = place(lo_j, hi_j);
  *side = s;
}

Fixture make_fixture(const struct pattern *pattern, const Extent &e, int m, int n, int ll,
                     int ti, int tj, const GameMove &move, bool played)
{
  Fixture f;
  f.found = true;
  f.played = played;
  f.game = move.game;
  f.number = move.number;
  f.color = move.color;
  crop_box(pattern, e, m, n, ll, &f.top, &f.left, &f.side);
  for (int i = f.top; i < f.top + f.side; i++) {
    std::string row;
    for (int j = f.left; j < f.left + f.side; j++) {
      if (j > f.left)
        row += ' ';
      row += p[i][j] == BLACK ? 'X' : p[i][j] == WHITE ? 'O' : '.';
    }
    f.rows.push_back(row);
  }
  f.move_i = ti - f.top;
  f.move_j = tj - f.left;
  return f;
}

PassState *state = nullptr;

// The safety the shape callback asks of the move before its constraint.
bool move_safe_enough(int ti, int tj, int color, int class_)
{
  if (!(class_ & CLASS_NO_SAFETY_CHECK))
    return safe_move(ti, tj, color) == WIN;
  return is_ko(ti, tj, color, NULL, NULL) || is_legal(ti, tj, color);
}

// The record's constraint on the position, as the shape callback asks it;
// -1 when it reads the dragon analysis, which the position does not have.
int constraint_holds(struct pattern *pattern, const AntisujiMark &mark, int ll, int ti, int tj,
                     int color)
{
  if (mark.reads_dragons)
    return -1;
  if (!move_safe_enough(ti, tj, color, pattern->class_))
    return 0;
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT)
      && !pattern->autohelper(pattern, ll, ti, tj, color, 0))
    return 0;
  return 1;
}

// Counts the marked point of an antisuji record's match once per position.
void count_antisuji(struct pattern *pattern, int m, int n, int ll, int ti, int tj, int k)
{
  AntisujiCount &a = state->counts[k].antisuji;
  int mi, mj;
  offset(pattern->movei + a.mark.di, pattern->movej + a.mark.dj, m, n, &mi, &mj, ll);
  if (!ON_BOARD(mi, mj) || p[mi][mj] != EMPTY)
    return;
  if (!state->marks_seen.insert({k, (long)mi * MAX_BOARD + mj}).second)
    return;
  const GameMove &move = *state->move;
  bool played = mi == move.i && mj == move.j;
  int held = constraint_holds(pattern, a.mark, ll, ti, tj, move.color);
  a.stood++;
  a.played += played;
  a.held += held == 1;
  a.held_played += held == 1 && played;
  if (!played || (int)a.examples.size() >= state->examples)
    return;
  Fixture f = make_fixture(pattern, state->compiled[k], m, n, ll, ti, tj, move, played);
  a.example_marks.push_back({mi - f.top, mj - f.left});
  a.example_held.push_back(held != 0);
  a.examples.push_back(f);
}

void count_match(int m, int n, int color, struct pattern *pattern, int ll, void *)
{
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  int k = record_index(pattern);
  if (state->counts[k].antisuji.marked)
    count_antisuji(pattern, m, n, ll, ti, tj, k);
  if (!state->seen.insert({k, (long)ti * MAX_BOARD + tj}).second)
    return;
  RecordCount &c = state->counts[k];
  const GameMove &move = *state->move;
  bool played = ti == move.i && tj == move.j;
  c.matches++;
  c.hits += played;
  // The first time the professional played the move, else the first time
  // the shape stood on the board.
  auto keep = [&](Fixture *f) {
    if (!f->found || (played && !f->played))
      *f = make_fixture(pattern, state->compiled[k], m, n, ll, ti, tj, move, played);
  };
  if (std::min({ti, tj, board_size - 1 - ti, board_size - 1 - tj}) < 2) {
    c.low_matches++;
    c.low_hits += played;
    keep(&c.low_fixture);
  }
  keep(&c.fixture);
  (void)color;
}

void match_position(const GameMove &move)
{
  state->move = &move;
  state->seen.clear();
  state->marks_seen.clear();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY)
        matchpat(i, j, count_match, move.color, &pat_db, nullptr, nullptr);
}

std::string vertex_in(int i, int j, int side)
{
  char text[8];
  std::snprintf(text, sizeof text, "%c%d", column_letter(j), side - i);
  return text;
}

void write_stats(const PassState &s, const std::string &path, long positions)
{
  std::ofstream out(path);
  out << "# The general move patterns on " << positions
      << " professional positions: matches (the shape stood, its move free, the colour\n"
      << "# to move matched for), hits (the professional played the move), rate, where\n"
      << "# the fixture comes from, and the matches and hits with the move on the first\n"
      << "# or second line.\n";
  for (size_t k = 0; k < s.counts.size(); k++) {
    const RecordCount &c = s.counts[k];
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.3f", c.matches ? (double)c.hits / c.matches : 0.0);
    out << pat[k].name << " " << c.matches << " " << c.hits << " " << rate << " ";
    if (c.fixture.found)
      out << c.fixture.game << ":" << c.fixture.number << (c.fixture.played ? " played" : " stood");
    else
      out << "none";
    out << " " << c.low_matches << " " << c.low_hits << "\n";
  }
}

// A fixture window in the position-file format, its title given.
void write_window(std::ostream &out, const std::string &name, const Fixture &f,
                  const std::string &title)
{
  out << "\ntitle " << name << ": " << title << "\n";
  out << "boardsize " << f.side << "\n";
  for (const std::string &row : f.rows)
    out << row << "\n";
  out << "pat " << (f.color == BLACK ? "black" : "white") << " " << name << " -> "
      << vertex_in(f.move_i, f.move_j, f.side) << "\n";
}

std::string fixture_title(const Fixture &f)
{
  return f.game + " move " + std::to_string(f.number) + ", "
         + (f.color == BLACK ? "Black" : "White")
         + (f.played ? " played here" : " played elsewhere");
}

void write_fixtures(const PassState &s, const std::string &path)
{
  std::ofstream out(path);
  out << "# Fixtures of the general move patterns found in professional games (written\n"
      << "# by the shape miner, `shapemine fixtures`): each case is a window of a game\n"
      << "# position, X black and O white, and the query\n"
      << "#   pat COLOUR PATTERN -> MOVE\n"
      << "# says that matching the table for COLOUR at every stone finds PATTERN with\n"
      << "# its move at MOVE.  The title names the game, the move number and whether\n"
      << "# the professional played that move.  Records no game shows have their\n"
      << "# fixtures in pat_hand.t.\n";
  for (size_t k = 0; k < s.counts.size(); k++) {
    const Fixture &f = s.counts[k].fixture;
    if (f.found)
      write_window(out, pat[k].name, f, fixture_title(f));
  }
}

// The records whose move stood on the first or second line, most such
// matches first: their matches and plays there against those higher up,
// the plays the higher rate would give them, and one low position each
// (a play if the professionals made one there).
void write_low_lines(const PassState &s, const std::string &path, long positions)
{
  std::vector<size_t> order;
  for (size_t k = 0; k < s.counts.size(); k++)
    if (s.counts[k].low_matches > 0)
      order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return s.counts[a].low_matches > s.counts[b].low_matches;
  });
  std::ofstream out(path);
  out << "# The general move patterns whose move stood on the first or second line, on\n"
      << "# " << positions << " professional positions, most such matches first: low matches\n"
      << "# and plays (the move on the first two lines), higher matches and plays, and\n"
      << "# the low plays the higher rate would give ('-' without higher matches).\n"
      << "# Then one low position per record, a play where there is one.\n";
  for (size_t k : order) {
    const RecordCount &c = s.counts[k];
    long high_matches = c.matches - c.low_matches;
    long high_hits = c.hits - c.low_hits;
    char expected[32] = "-";
    if (high_matches > 0)
      std::snprintf(expected, sizeof expected, "%.1f",
                    (double)c.low_matches * high_hits / high_matches);
    out << pat[k].name << " " << c.low_matches << " " << c.low_hits << " " << high_matches << " "
        << high_hits << " " << expected << "\n";
  }
  for (size_t k : order)
    write_window(out, pat[k].name, s.counts[k].low_fixture, fixture_title(s.counts[k].low_fixture));
}

// The antisuji records: the counts of their marks and, per record, a few
// positions where the professional played the marked point.
void write_antisuji(const PassState &s, const std::string &path, long positions)
{
  std::ofstream out(path);
  out << "# The antisuji marks of the general move patterns on " << positions
      << " professional positions.\n"
      << "# Per record: the label marked, stood (the shape stood, the marked point\n"
      << "# empty), played (the professional played the marked point), held (the move\n"
      << "# was safe enough and the constraint held; '-' where the constraint reads the\n"
      << "# dragons, which a bare position lacks), held-played.  The class's dragon\n"
      << "# tests are not asked.  Then the positions where the mark was played, each\n"
      << "# with the query of its match and the marked point in its title.\n";
  for (size_t k = 0; k < s.counts.size(); k++) {
    const AntisujiCount &a = s.counts[k].antisuji;
    if (!a.marked)
      continue;
    out << "antisuji " << pat[k].name << " " << a.mark.label << " " << a.stood << " "
        << a.played << " ";
    if (a.mark.reads_dragons)
      out << "- -\n";
    else
      out << a.held << " " << a.held_played << "\n";
  }
  for (size_t k = 0; k < s.counts.size(); k++) {
    const AntisujiCount &a = s.counts[k].antisuji;
    for (size_t e = 0; e < a.examples.size(); e++) {
      const Fixture &f = a.examples[e];
      const char *mover = f.color == BLACK ? "Black" : "White";
      out << "\ntitle " << pat[k].name << ": " << f.game << " move " << f.number << ", " << mover
          << " played the mark "
          << vertex_in(a.example_marks[e].first, a.example_marks[e].second, f.side)
          << (a.mark.reads_dragons ? "" : a.example_held[e] ? ", constraint held"
                                                            : ", constraint failed")
          << "\n";
      out << "boardsize " << f.side << "\n";
      for (const std::string &row : f.rows)
        out << row << "\n";
      out << "pat " << (f.color == BLACK ? "black" : "white") << " " << pat[k].name << " -> "
          << vertex_in(f.move_i, f.move_j, f.side) << "\n";
    }
  }
}

// Gives each record with an antisuji mark in the source its mark.
void take_antisuji_marks(PassState *s, const std::string &source)
{
  std::map<std::string, AntisujiMark> marks = read_antisuji_marks(source);
  for (size_t k = 0; k < s->counts.size(); k++) {
    auto it = marks.find(pat[k].name);
    if (it == marks.end())
      continue;
    s->counts[k].antisuji.marked = true;
    s->counts[k].antisuji.mark = it->second;
  }
}

}  // namespace

int run_fixtures(const FixtureOptions &options)
{
  std::vector<std::string> files = mining_files(options.games_dir);
  if (files.empty())
    return report_no_mining_files(options.games_dir);
  PassState s;
  for (struct pattern *q = pat; q->patn; q++)
    s.compiled.push_back({q->mini, q->minj, q->maxi, q->maxj});
  s.counts.resize(s.compiled.size());
  if (!options.antisuji_path.empty()) {
    take_antisuji_marks(&s, options.pattern_source);
    s.examples = options.antisuji_examples;
  }
  state = &s;
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      dragon[i][j].matcher_status = UNKNOWN;

  long positions = 0;
  for (const std::string &name : files)
    replay_game(options.games_dir, name, [&](const GameMove &m) {
      if (m.number % options.every || m.number < options.first_move
          || m.number > options.last_move)
        return;
      positions++;
      match_position(m);
    });
  write_stats(s, options.stats_path, positions);
  if (!options.fixtures_path.empty())
    write_fixtures(s, options.fixtures_path);
  if (!options.low_path.empty())
    write_low_lines(s, options.low_path, positions);
  if (!options.antisuji_path.empty())
    write_antisuji(s, options.antisuji_path, positions);
  state = nullptr;
  return 0;
}

}  // namespace shapemine
