// Loader of the ASCII position files and the query runner of the reading
// tests.
#include "position_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "cache.h"
#include "random.h"
#include "reading_internal.h"

namespace {

std::string data_dir()
{
  const char *env = std::getenv("QV_TEST_DATA");
  return std::string(env ? env : QV_TEST_DATA) + "/positions/";
}

std::vector<std::string> split_words(const std::string &s)
{
  std::istringstream in(s);
  std::vector<std::string> words;
  std::string w;
  while (in >> w)
    words.push_back(w);
  return words;
}

std::string trim(const std::string &s)
{
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos)
    return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool is_number(const std::string &w)
{
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return std::isdigit((unsigned char)c); });
}

// A board row: stone characters, perhaps framed by row numbers as the
// board display prints them (and followed by its capture notes).
bool parse_board_row(const std::string &line, std::string *row)
{
  std::vector<std::string> words = split_words(line);
  size_t k = 0;
  if (k < words.size() && is_number(words[k]))
    k++;
  std::string cells;
  for (; k < words.size(); k++) {
    const std::string &w = words[k];
    if (w.size() != 1 || !std::strchr("XO.+,xo", w[0]))
      break;
    char c = w[0];
    cells += c == 'x' ? 'X' : c == 'o' ? 'O' : (c == '+' || c == ',') ? '.' : c;
  }
  if (cells.empty())
    return false;
  if (k < words.size() && !is_number(words[k]))
    return false;
  *row = cells;
  return true;
}

// A line of column letters, as the board display prints above and below.
bool is_column_header(const std::string &line)
{
  std::vector<std::string> words = split_words(line);
  if (words.empty())
    return false;
  for (const std::string &w : words)
    if (w.size() != 1 || !std::isalpha((unsigned char)w[0]) || w[0] == 'X' || w[0] == 'O')
      return false;
  return true;
}

fixture_query parse_query(const std::string &line, int number, bool *ok)
{
  fixture_query q;
  q.line = number;
  size_t arrow = line.find("->");
  *ok = arrow != std::string::npos;
  if (!*ok)
    return q;
  std::vector<std::string> words = split_words(line.substr(0, arrow));
  *ok = !words.empty();
  if (!*ok)
    return q;
  q.routine = words[0];
  q.args.assign(words.begin() + 1, words.end());
  std::string rest = line.substr(arrow + 2);
  size_t start = 0;
  while (true) {
    size_t bar = rest.find('|', start);
    q.expected.push_back(trim(rest.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos)
      break;
    start = bar + 1;
  }
  return q;
}

char column_letter(int j)
{
  return (char)('A' + j + (j >= 8));
}

std::string vertex_text(int i, int j)
{
  if (i == -1 && j == -1)
    return "PASS";
  if (!ON_BOARD(i, j))
    return "??";
  std::string text(1, column_letter(j));
  text += std::to_string(board_size - i);
  return text;
}

std::string sorted_vertices(int n, const int *vi, const int *vj)
{
  std::vector<std::pair<int, int>> v;
  for (int k = 0; k < n; k++)
    v.push_back({vi[k], vj[k]});
  std::sort(v.begin(), v.end());
  std::string out;
  for (auto &x : v) {
    if (!out.empty())
      out += ' ';
    out += vertex_text(x.first, x.second);
  }
  return out.empty() ? "none" : out;
}

std::string candidate_list(const reading_moves &moves)
{
  std::string out;
  for (int k = 0; k < moves.num; k++) {
    if (k)
      out += ' ';
    out += vertex_text(moves.movei[k], moves.movej[k]);
    out += ':';
    out += std::to_string(moves.scores[k]);
  }
  return out.empty() ? "none" : out;
}

struct query_args {
  const fixture_query &q;
  std::string error;

  bool vertex(size_t k, int *i, int *j)
  {
    if (k >= q.args.size() || !parse_vertex(q.args[k], i, j)) {
      error = "error: bad vertex argument";
      return false;
    }
    return true;
  }
  bool stone(size_t k, int *i, int *j)
  {
    if (!vertex(k, i, j))
      return false;
    if (p[*i][*j] == EMPTY) {
      error = "error: no stone at " + q.args[k];
      return false;
    }
    return true;
  }
  bool color(size_t k, int *c)
  {
    if (k < q.args.size() && (q.args[k] == "black" || q.args[k] == "X"))
      *c = BLACK;
    else if (k < q.args.size() && (q.args[k] == "white" || q.args[k] == "O"))
      *c = WHITE;
    else {
      error = "error: bad colour argument";
      return false;
    }
    return true;
  }
};

using reader_fn = int (*)(int, int, int *, int *, int, int, int);
using liberty_reader_fn = int (*)(int, int, const int[], const int[], int *, int *, int, int, int);

const std::map<std::string, reader_fn> &direct_readers()
{
  static const std::map<std::string, reader_fn> table = {
    {"do_attack", do_attack}, {"do_find_defense", do_find_defense},
    {"attack1", attack1}, {"attack2", attack2}, {"attack3", attack3}, {"attack4", attack4},
    {"defend1", defend1}, {"defend2", defend2}, {"defend3", defend3}, {"defend4", defend4},
    {"find_cap3", find_cap3}, {"draw_back", draw_back}, {"break_chain2", break_chain2},
    {"break_chain3", break_chain3},
  };
  return table;
}

const std::map<std::string, liberty_reader_fn> &liberty_readers()
{
  static const std::map<std::string, liberty_reader_fn> table = {
    {"special_rescue2", special_rescue2}, {"special_rescue3", special_rescue3},
    {"special_rescue4", special_rescue4}, {"special_attack2", special_attack2},
    {"special_attack3", special_attack3}, {"special_attack4", special_attack4},
  };
  return table;
}

std::string run_generator(const std::string &name, query_args &a)
{
  int si, sj;
  if (!a.stone(0, &si, &sj))
    return a.error;
  reading_moves moves;
  int libi[4], libj[4];
  int libs = findlib(si, sj, 4, libi, libj);
  if (libs > 4)
    libs = 4;
  if (name == "edge_clamp")
    edge_clamp(si, sj, &moves);
  else if (name == "break_chain_moves")
    break_chain_moves(si, sj, &moves);
  else if (name == "break_chain2_efficient_moves")
    break_chain2_efficient_moves(si, sj, &moves);
  else if (name == "break_chain2_moves")
    break_chain2_moves(si, sj, &moves, a.q.args.size() > 1 && a.q.args[1] == "safe");
  else if (name == "double_atari_chain2")
    double_atari_chain2(si, sj, &moves);
  else if (name == "edge_block") {
    int li, lj;
    if (!a.vertex(1, &li, &lj))
      return a.error;
    edge_block(si, sj, li, lj, &moves);
  }
  else if (name == "propose_edge_moves") {
    // Starts from the liberties, as the readers do, then applies the rule.
    int to_move = a.q.args.size() > 1 && a.q.args[1] == "attacker" ? OTHER_COLOR(p[si][sj])
                                                                   : p[si][sj];
    for (int k = 0; k < libs; k++)
      add_move(&moves, libi[k], libj[k], 0);
    propose_edge_moves(si, sj, libi, libj, libs, &moves, to_move);
  }
  else
    return "error: unknown generator";
  return candidate_list(moves);
}

bool is_generator(const std::string &name)
{
  return name == "edge_clamp" || name == "edge_block" || name == "propose_edge_moves"
         || name == "break_chain_moves" || name == "break_chain2_efficient_moves"
         || name == "break_chain2_moves" || name == "double_atari_chain2";
}

// The liberty count a reader insists on, 0 for any.
int required_liberties(const std::string &name)
{
  static const std::map<std::string, int> table = {
    {"attack1", 1}, {"attack2", 2}, {"attack3", 3}, {"attack4", 4},
    {"defend1", 1}, {"defend2", 2}, {"defend3", 3}, {"defend4", 4},
    {"special_rescue3", 3}, {"special_rescue4", 3}, {"special_attack3", 2},
    {"special_attack4", 2}, {"restricted_defend1", 1}, {"restricted_attack2", 2},
  };
  auto it = table.find(name);
  return it == table.end() ? 0 : it->second;
}

std::string run_special(const std::string &name, query_args &a)
{
  int si, sj;
  if (!a.stone(0, &si, &sj))
    return a.error;
  int required = required_liberties(name);
  if (required && countlib(si, sj) != required)
    return "error: " + name + " needs a string of " + std::to_string(required) + " liberties";
  int mi = -1, mj = -1;
  int code;
  if (auto it = direct_readers().find(name); it != direct_readers().end())
    code = it->second(si, sj, &mi, &mj, EMPTY, -1, -1);
  else if (auto lt = liberty_readers().find(name); lt != liberty_readers().end()) {
    int libi[MAXLIBS], libj[MAXLIBS];
    findlib(si, sj, MAXLIBS, libi, libj);
    code = lt->second(si, sj, libi, libj, &mi, &mj, EMPTY, -1, -1);
  }
  else if (name == "special_rescue" || name == "edge_closing_backfill") {
    int li, lj;
    if (!a.vertex(1, &li, &lj))
      return a.error;
    code = name == "special_rescue" ? special_rescue(si, sj, li, lj, &mi, &mj, EMPTY, -1, -1)
                                    : edge_closing_backfill(si, sj, li, lj, &mi, &mj);
  }
  else if (name == "find_cap2") {
    int libi[2], libj[2];
    if (findlib(si, sj, 2, libi, libj) != 2)
      return "error: find_cap2 needs two liberties";
    code = find_cap2(si, sj, libi[0], libj[0], libi[1], libj[1], &mi, &mj, EMPTY, -1, -1);
  }
  else if (name == "superstring_breakchain")
    code = superstring_breakchain(si, sj, &mi, &mj, EMPTY, -1, -1, 4);
  else if (name == "restricted_defend1" || name == "restricted_attack2") {
    int fi[8], fj[8];
    int n = 0;
    for (size_t k = 1; k < a.q.args.size() && n < 8; k++, n++)
      if (!a.vertex(k, &fi[n], &fj[n]))
        return a.error;
    code = name == "restricted_defend1"
               ? restricted_defend1(si, sj, &mi, &mj, EMPTY, -1, -1, n, fi, fj)
               : restricted_attack2(si, sj, &mi, &mj, EMPTY, -1, -1, n, fi, fj);
  }
  else
    return "error: unknown routine " + name;
  return format_answer(code, mi, mj);
}

}  // namespace

std::vector<fixture_case> load_fixture_file(const std::string &name)
{
  std::vector<fixture_case> cases;
  std::ifstream in(data_dir() + name);
  if (!in) {
    ADD_FAILURE() << "cannot open " << data_dir() + name;
    return cases;
  }
  std::string line;
  int number = 0;
  std::vector<std::pair<int, std::string>> ko_lines;
  while (std::getline(in, line)) {
    number++;
    std::string t = trim(line);
    if (t.empty() || t[0] == '#')
      continue;
    std::vector<std::string> words = split_words(t);
    std::string row;
    if (words[0] == "title") {
      cases.emplace_back();
      cases.back().file = name;
      cases.back().title = trim(t.substr(5));
      continue;
    }
    if (cases.empty()) {
      ADD_FAILURE() << name << ":" << number << ": text before the first title";
      return cases;
    }
    fixture_case &c = cases.back();
    if (words[0] == "boardsize" && words.size() == 2)
      c.boardsize = std::atoi(words[1].c_str());
    else if (words[0] == "ko" && words.size() == 2) {
      // Resolved once the board size is known.
      int saved = board_size;
      board_size = c.boardsize;
      if (!parse_vertex(words[1], &c.ko_i, &c.ko_j))
        ADD_FAILURE() << name << ":" << number << ": bad ko point";
      board_size = saved;
    }
    else if (t.find("->") != std::string::npos) {
      bool ok;
      fixture_query q = parse_query(t, number, &ok);
      if (!ok)
        ADD_FAILURE() << name << ":" << number << ": malformed query";
      else
        c.queries.push_back(q);
    }
    else if (is_column_header(t))
      continue;
    else if (parse_board_row(t, &row))
      c.rows.push_back(row);
    else
      ADD_FAILURE() << name << ":" << number << ": cannot read \"" << t << "\"";
  }
  for (const fixture_case &c : cases) {
    bool square = (int)c.rows.size() == c.boardsize;
    for (const std::string &r : c.rows)
      square = square && (int)r.size() == c.boardsize;
    if (!square)
      ADD_FAILURE() << name << ": case \"" << c.title << "\" is not a " << c.boardsize << "x"
                    << c.boardsize << " board";
  }
  return cases;
}

void reset_reading_state(int boardsize)
{
  static bool initialized = false;
  if (!initialized) {
    // The Zobrist keys are drawn from the seeded generator, as at start-up.
    qv_srand(1);
    init_quorvin(4.0f);
    initialized = true;
  }
  while (stackp > 0)
    popgo();
  hashflags = HASH_FIND_DEFENSE | HASH_ATTACK | HASH_OWL_ATTACK | HASH_OWL_DEFEND;
  verbose = 0;
  debug = 0;
  level = 10;
  sgf_dumptree = nullptr;
  count_variations = 0;
  board_size = boardsize;
  clear_board();
  reset_engine();
  clear_persistent_reading_cache();
  reset_reading_node_counter();
  reset_trymove_counter();
  std::memset(shadow, 0, sizeof shadow);
}

void setup_fixture(const fixture_case &c)
{
  reset_reading_state(c.boardsize);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < c.boardsize && i < (int)c.rows.size(); i++)
    for (int j = 0; j < c.boardsize && j < (int)c.rows[i].size(); j++)
      board[i][j] = c.rows[i][j] == 'X' ? BLACK : c.rows[i][j] == 'O' ? WHITE : EMPTY;
  int last[2] = {-1, -1};
  setup_board(board, c.ko_i, c.ko_j, last, last, 0, 0);
  reset_engine();
}

bool parse_vertex(const std::string &text, int *i, int *j)
{
  return string_to_location(board_size, text.c_str(), i, j) == 1;
}

std::string format_answer(int code, int i, int j)
{
  if (code == 0)
    return "0";
  std::string text = std::to_string(4 - code);
  text += ' ';
  text += vertex_text(i, j);
  return text;
}

std::string run_query(const fixture_query &q)
{
  query_args a{q, ""};
  int si, sj;
  if (q.routine == "attack" || q.routine == "defend") {
    if (!a.stone(0, &si, &sj))
      return a.error;
    int mi = -1, mj = -1;
    int code = q.routine == "attack" ? attack(si, sj, &mi, &mj) : find_defense(si, sj, &mi, &mj);
    return format_answer(code, mi, mj);
  }
  if (q.routine == "safe_move") {
    int color;
    if (!a.color(0, &color) || !a.vertex(1, &si, &sj))
      return a.error;
    return format_answer(safe_move(si, sj, color), -1, -1).substr(0, 1);
  }
  if (q.routine == "attack_either" || q.routine == "defend_both") {
    int bi, bj;
    if (!a.stone(0, &si, &sj) || !a.stone(1, &bi, &bj))
      return a.error;
    int code = q.routine == "attack_either" ? attack_either(si, sj, bi, bj)
                                            : defend_both(si, sj, bi, bj);
    return std::to_string(code);
  }
  if (q.routine == "break_through") {
    int bi, bj, ci, cj;
    if (!a.stone(0, &si, &sj) || !a.stone(1, &bi, &bj) || !a.stone(2, &ci, &cj))
      return a.error;
    return std::to_string(break_through(si, sj, bi, bj, ci, cj));
  }
  if (q.routine == "superstring" || q.routine == "superstring_liberties"
      || q.routine == "proper_superstring_liberties") {
    if (!a.stone(0, &si, &sj))
      return a.error;
    int n;
    int vi[MAX_SUPERSTRING_STONES], vj[MAX_SUPERSTRING_STONES];
    int cap = q.args.size() > 1 ? std::atoi(q.args[1].c_str()) : 0;
    if (q.routine == "superstring")
      find_superstring(si, sj, &n, vi, vj);
    else if (q.routine == "superstring_liberties")
      find_superstring_liberties(si, sj, &n, vi, vj, cap);
    else
      find_proper_superstring_liberties(si, sj, &n, vi, vj, cap);
    return sorted_vertices(n, vi, vj);
  }
  if (is_generator(q.routine))
    return run_generator(q.routine, a);
  return run_special(q.routine, a);
}

namespace {

// Flood-fills every string and compares its size, liberties and origin
// with what the board's string table reports.
std::string check_strings()
{
  bool seen[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY || seen[i][j])
        continue;
      bool lib[MAX_BOARD][MAX_BOARD] = {};
      std::vector<std::pair<int, int>> todo = {{i, j}};
      seen[i][j] = true;
      int size = 0, libs = 0, oi = i, oj = j;
      while (!todo.empty()) {
        auto [a, b] = todo.back();
        todo.pop_back();
        size++;
        if (a < oi || (a == oi && b < oj)) {
          oi = a;
          oj = b;
        }
        FOR_EACH_NEIGHBOR(a, b, c, d) {
          if (p[c][d] == EMPTY && !lib[c][d]) {
            lib[c][d] = true;
            libs++;
          }
          else if (p[c][d] == p[i][j] && !seen[c][d]) {
            seen[c][d] = true;
            todo.push_back({c, d});
          }
        }
      }
      int fi, fj;
      find_origin(i, j, &fi, &fj);
      if (countstones(i, j) != size || countlib(i, j) != libs || fi != oi || fj != oj)
        return "string table differs from the board at " + vertex_text(i, j);
    }
  return "";
}

}  // namespace

board_snapshot::board_snapshot()
    : stack_level(stackp), ko_i(board_ko_i), ko_j(board_ko_j), hash(hashdata)
{
  std::memcpy(board, p, sizeof board);
}

std::string board_snapshot::compare() const
{
  if (stackp != stack_level)
    return "stackp changed";
  if (std::memcmp(board, p, sizeof board) != 0)
    return "board changed";
  if (board_ko_i != ko_i || board_ko_j != ko_j)
    return "ko point changed";
  if (hashdata.hashval != hash.hashval
      || std::memcmp(&hashdata.hashpos, &hash.hashpos, sizeof hash.hashpos) != 0)
    return "hash changed";
  Hash_data fresh;
  hashdata_recalc(&fresh, p, board_ko_i, board_ko_j);
  if (fresh.hashval != hashdata.hashval
      || std::memcmp(&fresh.hashpos, &hashdata.hashpos, sizeof fresh.hashpos) != 0)
    return "hash does not match the board";
  return check_strings();
}
