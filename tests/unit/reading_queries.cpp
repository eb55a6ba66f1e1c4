// The query runner of the reading tests; see reading_queries.h.
#include "reading_queries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "cache.h"
#include "reading_internal.h"
#include "test_support.h"

namespace {

// Reads the text against the current board_size, so the position must be set up before its queries
// are parsed.
bool parse_vertex(const std::string &text, int *i, int *j)
{
  return string_to_location(board_size, text.c_str(), i, j) == 1;
}

// Sorts by row from the top, then by column, so that expected answers don't depend on the order in
// which the engine finds the points. On 9x9, A1 and A9 come out as "A9 A1".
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
    out += vertex_name(x.first, x.second);
  }
  return out.empty() ? "none" : out;
}

// Keeps the generator's own order, unlike sorted_vertices, so a test also pins down the order of
// the candidates. Two moves read like "C3:0 D4:5".
std::string candidate_list(const reading_moves &moves)
{
  std::string out;
  for (int k = 0; k < moves.num; k++) {
    if (k)
      out += ' ';
    out += vertex_name(moves.movei[k], moves.movej[k]);
    out += ':';
    out += std::to_string(moves.scores[k]);
  }
  return out.empty() ? "none" : out;
}

// Typed access to the words of a query. A getter that returns false has filled error, and the
// caller returns that text as the answer; the outputs are then not to be used.
struct query_args {
  const PositionQuery &q;
  std::string error;

  // A missing word and an unreadable one give the same message, so callers need not check the
  // number of arguments first.
  bool vertex(size_t k, int *i, int *j)
  {
    if (k >= q.args.size() || !parse_vertex(q.args[k], i, j)) {
      error = "error: bad vertex argument";
      return false;
    }
    return true;
  }
  // The vertex is checked first, because its coordinates index the board right after.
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

// Readers that need only the stone, the move outputs and the three trailing arguments, so
// run_special can call them all in one way. A new reader with this signature needs just an entry
// here.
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

// Readers that also expect the string's liberties, which run_special collects before the call.
const std::map<std::string, liberty_reader_fn> &liberty_readers()
{
  static const std::map<std::string, liberty_reader_fn> table = {
    {"special_rescue2", special_rescue2}, {"special_rescue3", special_rescue3},
    {"special_rescue4", special_rescue4}, {"special_attack2", special_attack2},
    {"special_attack3", special_attack3}, {"special_attack4", special_attack4},
  };
  return table;
}

// Runs one move generator on the stone of the first argument and lists the candidates it left in
// moves. Nothing is read out here; the answer shows the proposals and their scores.
std::string run_generator(const std::string &name, query_args &a)
{
  int si, sj;
  if (!a.stone(0, &si, &sj))
    return a.error;
  reading_moves moves;
  int libi[4], libj[4];
  int libs = findlib(si, sj, 4, libi, libj);
  // findlib returns the full number of liberties even when it stores fewer. For a string with six,
  // libs drops from 6 to 4; otherwise the loop below would read past the arrays.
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
    // The liberties go in with 0, so the scores in the answer show what the rule changed. The side
    // to move is the string's own unless the second word is "attacker".
    for (int k = 0; k < libs; k++)
      add_move(&moves, libi[k], libj[k], 0);
    propose_edge_moves(si, sj, libi, libj, libs, &moves, to_move);
  }
  else
    return "error: unknown generator";
  return candidate_list(moves);
}

// Must list the same names as the chain in run_generator: a generator left out here would go to
// run_special and come back as an unknown routine.
bool is_generator(const std::string &name)
{
  return name == "edge_clamp" || name == "edge_block" || name == "propose_edge_moves"
         || name == "break_chain_moves" || name == "break_chain2_efficient_moves"
         || name == "break_chain2_moves" || name == "double_atari_chain2";
}

// The liberty count a reader insists on, 0 for any.
int required_liberties(const std::string &name)
{
  // The digit in a name is not always the count: special_rescue4 wants 3 liberties and
  // special_attack4 wants 2.
  static const std::map<std::string, int> table = {
    {"attack1", 1}, {"attack2", 2}, {"attack3", 3}, {"attack4", 4},
    {"defend1", 1}, {"defend2", 2}, {"defend3", 3}, {"defend4", 4},
    {"special_rescue3", 3}, {"special_rescue4", 3}, {"special_attack3", 2},
    {"special_attack4", 2}, {"restricted_defend1", 1}, {"restricted_attack2", 2},
  };
  auto it = table.find(name);
  return it == table.end() ? 0 : it->second;
}

// Runs a single internal reader, chosen by name, outside the usual attack and defend entry points.
// The stone and its liberties are checked before the name is looked up, so an unknown routine is
// reported only when its first argument is a stone.
std::string run_special(const std::string &name, query_args &a)
{
  int si, sj;
  if (!a.stone(0, &si, &sj))
    return a.error;
  int required = required_liberties(name);
  // A test position with the wrong liberty count is reported as such instead of giving a
  // misleading reading. Asking attack2 about a string with three liberties yields "error: attack2
  // needs a string of 2 liberties".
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
    // Since findlib returns the full count, a string with three liberties is refused here too,
    // although only two would be stored.
    if (findlib(si, sj, 2, libi, libj) != 2)
      return "error: find_cap2 needs two liberties";
    code = find_cap2(si, sj, libi[0], libj[0], libi[1], libj[1], &mi, &mj, EMPTY, -1, -1);
  }
  else if (name == "superstring_breakchain")
    code = superstring_breakchain(si, sj, &mi, &mj, EMPTY, -1, -1, 4);
  else if (name == "restricted_defend1" || name == "restricted_attack2") {
    int fi[8], fj[8];
    int n = 0;
    // The words after the stone are extra vertices for the restricted readers. With "D4 E5" after
    // the stone n becomes 2; with none it stays 0. Reading stops at eight, the size of the arrays.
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

// Turns the engine's result code into the GTP one by 4 - code: 3 becomes 1, 2 stays 2 and 1
// becomes 3. Zero means failure and carries no move, so it is handled first.
std::string format_answer(int code, int i, int j)
{
  if (code == 0)
    return "0";
  std::string text = std::to_string(4 - code);
  text += ' ';
  text += vertex_name(i, j);
  return text;
}

// Dispatches a query by its first word. Errors come back as ordinary answer text, so a mistake in
// a position file shows up as a mismatch with the expected answer. The position must already be on
// the board.
std::string run_query(const PositionQuery &q)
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
    // safe_move names no move, so only the code digit is kept: 3 gives "1" and 0 gives "0".
    return format_answer(safe_move(si, sj, color), -1, -1).substr(0, 1);
  }
  if (q.routine == "attack_either" || q.routine == "defend_both") {
    int bi, bj;
    if (!a.stone(0, &si, &sj) || !a.stone(1, &bi, &bj))
      return a.error;
    // These results are printed as the engine returns them, without the 4 - code conversion of
    // format_answer; a 3 stays "3". The same holds for break_through below.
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
    // Only the two liberty routines use the cap. A missing second word, or one that is no number,
    // gives 0.
    int cap = q.args.size() > 1 ? std::atoi(q.args[1].c_str()) : 0;
    if (q.routine == "superstring")
      find_superstring(si, sj, &n, vi, vj);
    else if (q.routine == "superstring_liberties")
      find_superstring_liberties(si, sj, &n, vi, vj, cap);
    else
      find_proper_superstring_liberties(si, sj, &n, vi, vj, cap);
    return sorted_vertices(n, vi, vj);
  }
  // Generators must be filtered out first, because run_special knows nothing of them.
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
      // Starts afresh for each string: a liberty shared by two strings counts for both, but one
      // touched by several stones of the same string counts once.
      bool lib[MAX_BOARD][MAX_BOARD] = {};
      std::vector<std::pair<int, int>> todo = {{i, j}};
      seen[i][j] = true;
      int size = 0, libs = 0, oi = i, oj = j;
      while (!todo.empty()) {
        auto [a, b] = todo.back();
        todo.pop_back();
        size++;
        // The origin is the string's topmost stone, and the leftmost of those in that row.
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
            // Marked when pushed, not when popped; otherwise a stone with two neighbours in the
            // string could enter the list twice and inflate size.
            seen[c][d] = true;
            todo.push_back({c, d});
          }
        }
      }
      int fi, fj;
      find_origin(i, j, &fi, &fj);
      // The message names the first stone of the string in row-major order. An empty result means
      // that every string agrees.
      if (countstones(i, j) != size || countlib(i, j) != libs || fi != oi || fj != oj)
        return "string table differs from the board at " + vertex_name(i, j);
    }
  return "";
}

}  // namespace

// Copies the state that a reading must leave as it found it. Take the snapshot before the query
// and call compare afterwards.
board_snapshot::board_snapshot()
    : stack_level(stackp), ko_i(board_ko_i), ko_j(board_ko_j), hash(hashdata)
{
  std::memcpy(board, p, sizeof board);
}

// Returns the first difference found, or an empty string. The stack level is tested first, since a
// move left on the stack would usually show up in the later tests as well.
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
  // Equality with the snapshot doesn't prove the hash right, as it could have been wrong already.
  // Computing it anew from the board and ko point settles that.
  Hash_data fresh;
  hashdata_recalc(&fresh, p, board_ko_i, board_ko_j);
  if (fresh.hashval != hashdata.hashval
      || std::memcmp(&fresh.hashpos, &hashdata.hashpos, sizeof fresh.hashpos) != 0)
    return "hash does not match the board";
  return check_strings();
}
