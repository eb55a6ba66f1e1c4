// The machinery the tactical readers share: the candidate list, the reader
// frame with its cache entry and trace, the test of a single trial move for
// either side, and the check that a top-level read restores the board.
#include <cstring>

#include "reading_internal.h"

// ---------------------------------------------------------------------------
// Candidate list
// ---------------------------------------------------------------------------

void remove_move(reading_moves *moves, int i, int j)
{
  // The scan stops at the first match, which is enough because add_move keeps one entry per point.
  // A point that is not listed leaves the list untouched.
  for (int k = 0; k < moves->num; k++)
    if (moves->movei[k] == i && moves->movej[k] == j) {
      // The shift keeps the order of the remaining entries: removing B from A, B, C, D gives A, C,
      // D. All three arrays move together so that each score stays with its point.
      for (int l = k; l < moves->num - 1; l++) {
        moves->movei[l] = moves->movei[l + 1];
        moves->movej[l] = moves->movej[l + 1];
        moves->scores[l] = moves->scores[l + 1];
      }
      moves->num--;
      return;
    }
}

bool move_listed(const reading_moves *moves, int i, int j)
{
  for (int k = 0; k < moves->num; k++)
    if (moves->movei[k] == i && moves->movej[k] == j)
      return true;
  return false;
}

void order_candidates(int si, int sj, reading_moves *moves, int first, int color,
                      const char *funcname, const int *libi, const int *libj)
{
  // Without this test an empty tail would pass a count of zero or less to order_moves.
  if (first >= moves->num)
    return;
  // Offsetting all three arrays by the same amount keeps the earlier entries in place: with first
  // 2 and five moves, only entries 2, 3 and 4 are sorted.
  order_moves(si, sj, moves->num - first, moves->movei + first, moves->movej + first,
              moves->scores + first, color, funcname, libi, libj);
}

void atari_escape_moves(int si, int sj, const char *funcname, reading_moves *moves, int *li,
                        int *lj)
{
  int liberties = findlib(si, sj, 1, li, lj);
  // Callers must pass a string in atari; li and lj then need room for a single point.
  ASSERT1(liberties == 1, si, sj);
  add_move(moves, *li, *lj, 0);
  break_chain_moves(si, sj, moves);
  order_candidates(si, sj, moves, 0, p[si][sj], funcname);
}

// ---------------------------------------------------------------------------
// Reader frame
// ---------------------------------------------------------------------------

bool reader_frame::cached_answer(int routine, int komaster, int kom_i, int kom_j, int *si,
                                 int *sj, int *i, int *j, int *code)
{
  Read_result *found = nullptr;
  // On a miss the entry handed back is kept in the frame, so that finish_with can later fill it
  // with the answer.
  if (!get_read_result(routine, komaster, kom_i, kom_j, si, sj, &found)) {
    entry = found;
    return false;
  }
  int result = rr_get_result(found);
  int mi = rr_get_result_i(found);
  int mj = rr_get_result_j(found);
  // The outputs stay untouched on a stored failure, just as finish_with leaves them when a reader
  // fails.
  if (result != 0)
    write_move(i, j, mi, mj);
  trace_reading(name, trace_i, trace_j, result ? mi : -1, result ? mj : -1, result, "cached");
  *code = result;
  return true;
}

void reader_frame::store_answer(int code, int mi, int mj)
{
  // A reader that ends after its question ran out of nodes has not read
  // to the end: its answer is not kept.
  if (reading_budget_spent())
    rr_discard(entry);
  else
    rr_set_result_ri_rj(entry, code, mi, mj);
  // Letting go of the entry keeps a later finish_with on this frame from storing into it again.
  entry = nullptr;
}

int reader_frame::finish(int *i, int *j)
{
  // A reader gets here after no move won outright, so a recorded ko is the best it has; without
  // one the code is 0 and no move is written.
  if (saved.code != 0)
    return finish_with(saved.code, saved.i, saved.j, i, j, "saved move");
  return finish_with(0, -1, -1, i, j, nullptr);
}

// ---------------------------------------------------------------------------
// Testing one trial move
// ---------------------------------------------------------------------------

bool test_defender_move(reader_frame &r, int si, int sj, int mi, int mj, const char *label,
                        int komaster, int kom_i, int kom_j)
{
  int color = p[si][sj];
  if (!trymove(mi, mj, color, label, si, sj, komaster, kom_i, kom_j))
    return false;
  // The opponent moves next, so the attack reader judges the position, and its code is the
  // opponent's. The trial move is taken back before that code is looked at, which leaves the stack
  // level the same on both results.
  int acode = do_attack(si, sj, nullptr, nullptr, komaster, kom_i, kom_j);
  popgo();
  if (acode == 0)
    return true;
  // An attack that succeeds only by KO_A is recorded as KO_B for the defender. A WIN for the
  // attacker maps to 0, which record ignores.
  r.saved.record(answer_to_mover(acode), mi, mj);
  return false;
}

int attacker_answer(int si, int sj, int komaster, int kom_i, int kom_j)
{
  // A move that captured the string outright has won.
  if (p[si][sj] == EMPTY)
    return WIN;
  // Two readings are needed: the defender must lack a sure defense, and the attacker must still
  // have an attack if he moves again. When the defense already wins, the second reading is
  // skipped.
  int dcode = do_find_defense(si, sj, nullptr, nullptr, komaster, kom_i, kom_j);
  if (dcode == WIN || do_attack(si, sj, nullptr, nullptr, komaster, kom_i, kom_j) == 0)
    return 0;
  return answer_to_mover(dcode);
}

bool test_attacker_move(reader_frame &r, int si, int sj, int mi, int mj, const char *label,
                        int komaster, int kom_i, int kom_j)
{
  int other = OTHER_COLOR(p[si][sj]);
  if (!trymove(mi, mj, other, label, si, sj, komaster, kom_i, kom_j))
    return false;
  int code = attacker_answer(si, sj, komaster, kom_i, kom_j);
  popgo();
  // Only WIN ends the caller's search; a ko code is saved in the frame while further moves are
  // tried, and 0 leaves the saved result alone.
  if (code == WIN)
    return true;
  r.saved.record(code, mi, mj);
  return false;
}

// ---------------------------------------------------------------------------
// Board restoration check
// ---------------------------------------------------------------------------

reading_state_check::reading_state_check()
    : stack_level(stackp), ko_i(board_ko_i), ko_j(board_ko_j), hash(hashdata)
{
  // The whole array is copied, not just the part in use on smaller boards, so a stray write
  // outside the playing area shows up as well.
  std::memcpy(board, p, sizeof board);
}

reading_state_check::~reading_state_check()
{
  // The stack level is compared first: a trymove without its popgo is then reported as such,
  // before the differences it leaves in the board.
  ASSERT1(stackp == stack_level, -1, -1);
  ASSERT1(board_ko_i == ko_i && board_ko_j == ko_j, ko_i, ko_j);
  ASSERT1(hashdata.hashval == hash.hashval
              && std::memcmp(&hashdata.hashpos, &hash.hashpos, sizeof hash.hashpos) == 0,
          -1, -1);
  ASSERT1(std::memcmp(board, p, sizeof board) == 0, -1, -1);
}
