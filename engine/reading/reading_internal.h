// Private machinery of tactical reading, shared by reading.cpp and its
// companion units (move generators, break-chain readers, move ordering,
// restricted readers) and by their tests: the candidate list, the saved ko
// result, the reader frame with its cache entry and trace, and the readers
// and generators that only the readers call.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include <cstring>

#include "cache.h"
#include "reading.h"

// ---------------------------------------------------------------------------
// Candidate list
// ---------------------------------------------------------------------------

struct reading_moves {
  int movei[MAX_MOVES];
  int movej[MAX_MOVES];
  int scores[MAX_MOVES];
  int num = 0;
};

// The add-or-raise rule: a point already listed keeps one entry whose
// score is raised to `value` when lower; a new point is appended while
// fewer than MAX_MOVES are held, else dropped.  Inline: the generators
// call it for every candidate they find.
inline void add_move(reading_moves *moves, int i, int j, int value)
{
  int num = moves->num;
  for (int k = 0; k < num; k++)
    if (moves->movei[k] == i && moves->movej[k] == j) {
      if (moves->scores[k] < value)
        moves->scores[k] = value;
      return;
    }
  if (num >= MAX_MOVES)
    return;
  moves->movei[num] = i;
  moves->movej[num] = j;
  moves->scores[num] = value;
  moves->num = num + 1;
}
// Removes the entry of (i, j), if any; later entries move up one place.
void remove_move(reading_moves *moves, int i, int j);
bool move_listed(const reading_moves *moves, int i, int j);
// Sorts the entries from `first` on (order_moves on that part of the list;
// libi, libj as there).
void order_candidates(int si, int sj, reading_moves *moves, int first, int color,
                      const char *funcname, const int *libi = nullptr,
                      const int *libj = nullptr);
// The candidates of a string in atari: its liberty (also returned in li,
// lj), then the moves that capture an adjacent string, in move order.
void atari_escape_moves(int si, int sj, const char *funcname, reading_moves *moves, int *li,
                        int *lj);

// ---------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------

// The mover's code for an opponent's answer: 0 is WIN, KO_B is KO_A,
// KO_A is KO_B, WIN is nothing.
inline int answer_to_mover(int code)
{
  return code == 0 ? WIN : code == WIN ? 0 : 3 - code;
}

// The saved ko result of a reader: a KO_A replaces a KO_B, the first move
// with a given code stays, and WIN is never recorded.
struct ko_result {
  int code = 0;
  int i = -1;
  int j = -1;

  void record(int c, int mi, int mj)
  {
    if ((c == KO_A && (code == 0 || code == KO_B)) || (c == KO_B && code == 0)) {
      code = c;
      i = mi;
      j = mj;
    }
  }
  void set(int c, int mi, int mj)
  {
    code = c;
    i = mi;
    j = mj;
  }
};

inline void write_move(int *i, int *j, int mi, int mj)
{
  if (i)
    *i = mi;
  if (j)
    *j = mj;
}

inline void trace_reading(const char *func, int si, int sj, int i, int j, int result,
                          const char *message)
{
  if (sgf_dumptree)
    sgf_trace(func, si, sj, i, j, result, message);
}

// ---------------------------------------------------------------------------
// Reader frame: one call of a reader with its trace name, the point the
// caller named (traces keep it), its cache entry and its saved ko result.
// ---------------------------------------------------------------------------

struct reader_frame {
  const char *name;
  int trace_i, trace_j;
  Read_result *entry = nullptr;
  ko_result saved;

  reader_frame(const char *reader_name, int si, int sj)
      : name(reader_name), trace_i(si), trace_j(sj)
  {
  }

  // Looks the question up when the routine caches at this depth; moves
  // (si, sj) to the origin.  True on a hit, with the stored answer in
  // *code and the move written to the outputs when the answer is nonzero.
  // Inline: most lookups are of routines that do not cache.
  bool cache_lookup(int routine, int komaster, int kom_i, int kom_j, int *si, int *sj,
                    int *i, int *j, int *code)
  {
    entry = nullptr;
    if (stackp > depth || !(hashflags & (1 << routine)))
      return false;
    return cached_answer(routine, komaster, kom_i, kom_j, si, sj, i, j, code);
  }
  // Stores the answer in the entry, writes the move when the code is
  // nonzero, traces, and returns the code.  Inline: every reader call ends
  // here, most of them without a cache entry.
  int finish_with(int code, int mi, int mj, int *i, int *j, const char *message)
  {
    if (code == 0) {
      mi = -1;
      mj = -1;
    }
    if (entry)
      store_answer(code, mi, mj);
    if (code != 0)
      write_move(i, j, mi, mj);
    trace_reading(name, trace_i, trace_j, mi, mj, code, message);
    return code;
  }
  int win(int mi, int mj, int *i, int *j, const char *message)
  {
    return finish_with(WIN, mi, mj, i, j, message);
  }
  // The end of a reader: the saved ko result ("saved move") or failure.
  int finish(int *i, int *j);
  // A subsidiary reader's answer, in the mover's terms: true on WIN (the
  // caller returns win()), a ko code is recorded with the reader's move.
  // The move is taken by reference: callers pass the variables the reader
  // call in the same expression writes.
  bool take(int code, const int &mi, const int &mj)
  {
    if (code == WIN)
      return true;
    if (code != 0)
      saved.record(code, mi, mj);
    return false;
  }

private:
  // The lookup in the reading cache itself.
  bool cached_answer(int routine, int komaster, int kom_i, int kom_j, int *si, int *sj, int *i,
                     int *j, int *code);
  // Closes the cache entry with the answer and lets go of it.
  void store_answer(int code, int mi, int mj);
};

// Checks, on every return of a top-level read, that the board, the stack
// level, the hash and the ko point are as they were on entry.
class reading_state_check {
public:
  reading_state_check();
  ~reading_state_check();
  reading_state_check(const reading_state_check &) = delete;
  reading_state_check &operator=(const reading_state_check &) = delete;

private:
  int stack_level;
  int ko_i, ko_j;
  Hash_data hash;
  Intersection board[MAX_BOARD][MAX_BOARD];
};

// ---------------------------------------------------------------------------
// Node budget of one question (node_budget.cpp)
// ---------------------------------------------------------------------------

// Open for the length of one top-level question; a question opened inside
// another shares the outer one's budget.  A question that is no part of
// the analysis proper (`spoils_position` false) gets a hundredth of the
// budget, and leaves the budgets of the later questions as they were when
// it runs out.
class reading_question {
public:
  explicit reading_question(bool spoils_position = true);
  ~reading_question();
  reading_question(const reading_question &) = delete;
  reading_question &operator=(const reading_question &) = delete;
  // Whether the budget ran out, so that some of the reading was skipped.
  bool truncated() const;
};

// Counts one reading node; false when the open question has spent its
// budget, and the reader must then give up at once (answering 0, without
// a move).
bool count_reading_node();
// Whether the open question has spent its budget, so that what readers
// answer now is not to be kept.
bool reading_budget_spent();

// ---------------------------------------------------------------------------
// Trial moves shared by the special move readers
// ---------------------------------------------------------------------------

// Plays m for the defender; on success reads the attack and maps it.
// True when m wins outright (the caller returns WIN with m).
bool test_defender_move(reader_frame &r, int si, int sj, int mi, int mj, const char *label,
                        int komaster, int kom_i, int kom_j);
// Plays m for the attacker; counts m only when the string cannot be
// defended for certain and the attacker could also attack again.
bool test_attacker_move(reader_frame &r, int si, int sj, int mi, int mj, const char *label,
                        int komaster, int kom_i, int kom_j);
// The same for a move already on the stack (it is not taken back).
int attacker_answer(int si, int sj, int komaster, int kom_i, int kom_j);

// ---------------------------------------------------------------------------
// Readers (reading.cpp)
// ---------------------------------------------------------------------------

int defend1(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int defend2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int defend3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int defend4(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int attack1(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int attack2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int attack3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int attack4(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);

// ---------------------------------------------------------------------------
// Special move readers and candidate generators (reading_moves.cpp)
// ---------------------------------------------------------------------------

int special_rescue(int si, int sj, int ai, int aj, int *ti, int *tj, int komaster, int kom_i,
                   int kom_j);
int special_rescue2(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j);
int special_rescue3(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j);
int special_rescue4(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j);
int special_attack2(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j);
int special_attack3(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j);
int special_attack4(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j);
int find_cap2(int si, int sj, int ai, int aj, int bi, int bj, int *i, int *j, int komaster,
              int kom_i, int kom_j);
int find_cap3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int draw_back(int si, int sj, int *ti, int *tj, int komaster, int kom_i, int kom_j);

void edge_clamp(int si, int sj, reading_moves *moves);
// edge_clamp given the string's short chain links.
void edge_clamp(int si, int sj, const short_chainlinks &links, reading_moves *moves);
// propose_edge_moves when some liberty lies on the first line.
void propose_edge_moves_on_first_line(int si, int sj, const int libi[], const int libj[],
                                      int libs, reading_moves *moves, int to_move);

// Whether the point (i, j) of the board lies on the first line.  A row is
// an edge exactly when row - 1 is not among 0 .. board_size - 3, which
// one unsigned comparison tells (the generators ask it of every liberty).
inline bool on_edge(int i, int j)
{
  const unsigned inner = (unsigned)(board_size - 2);
  return (unsigned)(i - 1) >= inner || (unsigned)(j - 1) >= inner;
}
// Only liberties on the first line have edge moves, and most are
// elsewhere: a string without one is passed over inline.
inline void propose_edge_moves(int si, int sj, const int libi[], const int libj[], int libs,
                               reading_moves *moves, int to_move)
{
  for (int k = 0; k < libs; k++)
    if (on_edge(libi[k], libj[k])) {
      propose_edge_moves_on_first_line(si, sj, libi, libj, libs, moves, to_move);
      return;
    }
}
// edge_block and edge_closing_backfill at a liberty A on the first line.
void edge_block_on_first_line(int si, int sj, int ai, int aj, reading_moves *moves);
int edge_closing_backfill_on_first_line(int si, int sj, int ai, int aj, int *ti, int *tj);
// Both look only at a liberty on the first line, and most liberties are
// elsewhere: they are passed over inline.
inline void edge_block(int si, int sj, int ai, int aj, reading_moves *moves)
{
  if (on_edge(ai, aj))
    edge_block_on_first_line(si, sj, ai, aj, moves);
}
inline int edge_closing_backfill(int si, int sj, int ai, int aj, int *ti, int *tj)
{
  return on_edge(ai, aj) ? edge_closing_backfill_on_first_line(si, sj, ai, aj, ti, tj) : 0;
}

// ---------------------------------------------------------------------------
// Break-chain moves and readers (breakchain.cpp)
// ---------------------------------------------------------------------------

void break_chain_moves(int si, int sj, reading_moves *moves);
// The same given the string's short chain links.
void break_chain_moves(const short_chainlinks &links, reading_moves *moves);
void break_chain2_efficient_moves(int si, int sj, reading_moves *moves);
// The same given the string's short chain links.
void break_chain2_efficient_moves(int si, int sj, const short_chainlinks &links,
                                  reading_moves *moves);
void break_chain2_moves(int si, int sj, reading_moves *moves, int require_safe);
void double_atari_chain2(int si, int sj, reading_moves *moves);
void double_atari_chain2(int si, int sj, const short_chainlinks &links, reading_moves *moves);
int break_chain2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int break_chain3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j);
int superstring_breakchain(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j,
                           int liberty_cap);

// ---------------------------------------------------------------------------
// Helpers of the several-string readers (reading_multi.cpp)
// ---------------------------------------------------------------------------

int break_through_helper(int ai, int aj, int bi, int bj, int ci, int cj, int di, int dj,
                         int ei, int ej, int Fi, int Fj, int color, int other);
