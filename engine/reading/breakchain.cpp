// Break-chain moves: saving a string short of liberties by capturing or
// attacking the opponent strings around it.  The generators add candidates
// (score 0); break_chain2, break_chain3 and superstring_breakchain try
// them for the defence readers.
#include <cstdlib>
#include <cstring>

#include "reading_internal.h"

namespace {

bool on_second_line(int i, int j)
{
  return i == 1 || i == board_size - 2 || j == 1 || j == board_size - 2;
}

// Whether a stone of `color` at L, one of the two liberties of a string
// of that colour, would have at most two liberties (approxlib(L, color,
// 3) <= 2).  The string's other liberty O is one of them, and so is
// every empty neighbour of L but O: with two of those there are three.
// With fewer, and the string's own stone the only one of `color` beside
// L, those are all of them.
inline bool at_most_two_liberties_at(int li, int lj, int oi, int oj, int color)
{
  // The four neighbours by hand (the break-chain generators ask this of
  // both liberties of every neighbour of two liberties), in the order up,
  // down, left, right.
  int open = 0;
  int own = 0;
  auto look = [&](bool on_board, int ai, int aj) {
    if (!on_board)
      return;
    if (p[ai][aj] == EMPTY) {
      if (ai != oi || aj != oj)
        open++;
    }
    else if (p[ai][aj] == color)
      own++;
  };
  const int last = board_size - 1;
  look(li > 0, li - 1, lj);
  look(li < last, li + 1, lj);
  look(lj > 0, li, lj - 1);
  look(lj < last, li, lj + 1);
  if (open >= 2)
    return false;
  if (own == 1)
    return true;
  return approxlib(li, lj, color, 3, nullptr, nullptr) <= 2;
}

// The efficient moves against one neighbour A of two liberties.
// (li, lj): A's two liberties.
void efficient_moves_against(int si, int sj, int ai, int aj, const int li[2], const int lj[2],
                             reading_moves *moves)
{
  int color = p[si][sj];
  int own_li[MAXCHAIN], own_lj[MAXCHAIN];
  int in_atari = chainlinks2_liberties(ai, aj, own_li, own_lj);
  if (in_atari == 1 && countlib(si, sj) > 2) {
    add_move(moves, own_li[0], own_lj[0], 0);
    return;
  }
  if (in_atari > 1)
    return;

  int a_color = p[ai][aj];
  if (at_most_two_liberties_at(li[0], lj[0], li[1], lj[1], a_color))
    add_move(moves, li[1], lj[1], 0);
  if (at_most_two_liberties_at(li[1], lj[1], li[0], lj[0], a_color))
    add_move(moves, li[0], lj[0], 0);
  if (std::abs(li[0] - li[1]) != 1 || std::abs(lj[0] - lj[1]) != 1 || !on_second_line(ai, aj))
    return;
  if (on_edge(li[0], lj[0]) && !is_self_atari(li[1], lj[1], color))
    add_move(moves, li[1], lj[1], 0);
  if (on_edge(li[1], lj[1]) && !is_self_atari(li[0], lj[0], color))
    add_move(moves, li[0], lj[0], 0);
}

struct ko_state {
  int komaster;
  int kom_i;
  int kom_j;
};

// break_chain2 after the defender's move m left its new stone in atari:
// the opponent takes it, and the string must still be safe.  Answers WIN
// when m saves the string outright; ko results go to r.saved.
int answer_capture_of_move(reader_frame &r, int si, int sj, int mi, int mj, ko_state after_m)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  int li, lj;
  int liberties = findlib(mi, mj, 1, &li, &lj);
  ASSERT1(liberties == 1, mi, mj);

  int consider_ko = r.saved.code == 0 && stackp <= ko_depth;
  ko_state after_l;
  int ko_move;
  if (!komaster_trymove(li, lj, other, "break_chain2-C", si, sj, after_m.komaster, after_m.kom_i,
                        after_m.kom_j, &after_l.komaster, &after_l.kom_i, &after_l.kom_j,
                        &ko_move, consider_ko))
    return 0;

  bool try_harder;
  if (ko_move) {
    try_harder = true;
    ASSERT1(p[si][sj] != 0, si, sj);
    if (do_find_defense(si, sj, nullptr, nullptr, after_l.komaster, after_l.kom_i,
                        after_l.kom_j))
      r.saved.set(KO_A, mi, mj);
    popgo();
  }
  else {
    try_harder = countlib(li, lj) <= 2;
    if (p[si][sj] != EMPTY) {
      int dcode = do_find_defense(si, sj, nullptr, nullptr, after_l.komaster, after_l.kom_i,
                                  after_l.kom_j);
      if (dcode == WIN && !try_harder) {
        popgo();
        return WIN;
      }
      if (dcode == KO_A || dcode == KO_B)
        r.saved.record(dcode, mi, mj);
    }
    popgo();
  }

  if (!try_harder)
    return 0;
  int acode = do_attack(si, sj, nullptr, nullptr, after_m.komaster, after_m.kom_i,
                        after_m.kom_j);
  if (acode == 0)
    return -WIN;
  r.saved.record(answer_to_mover(acode), mi, mj);
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Generators
// ---------------------------------------------------------------------------

void break_chain_moves(int si, int sj, reading_moves *moves)
{
  int li[MAXCHAIN], lj[MAXCHAIN];
  int adj = chainlinks2_liberties(si, sj, li, lj);
  for (int k = 0; k < adj; k++)
    add_move(moves, li[k], lj[k], 0);
}

void break_chain_moves(const short_chainlinks &links, reading_moves *moves)
{
  for (int k = 0; k < links.ataris; k++)
    add_move(moves, links.atari_libi[k], links.atari_libj[k], 0);
}

void break_chain2_efficient_moves(int si, int sj, reading_moves *moves)
{
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links);
  break_chain2_efficient_moves(si, sj, links, moves);
}

void break_chain2_efficient_moves(int si, int sj, const short_chainlinks &links,
                                  reading_moves *moves)
{
  for (int k = 0; k < links.twos; k++)
    efficient_moves_against(si, sj, links.twoi[k], links.twoj[k], links.two_libi[k],
                            links.two_libj[k], moves);
}

void break_chain2_moves(int si, int sj, reading_moves *moves, int require_safe)
{
  int color = p[si][sj];
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links, false);
  for (int k = 0; k < links.twos; k++) {
    const int *li = links.two_libi[k];
    const int *lj = links.two_libj[k];
    int a_color = p[links.twoi[k]][links.twoj[k]];
    for (int l = 0; l < 2; l++)
      if (!is_self_atari(li[l], lj[l], color)
          || (!require_safe && approxlib(li[l], lj[l], a_color, 5, nullptr, nullptr) <= 4))
        add_move(moves, li[l], lj[l], 0);
    if (stackp <= backfill2_depth)
      break_chain_moves(links.twoi[k], links.twoj[k], moves);
  }
}

namespace {

// How often each point has been met as a liberty during the current call
// of double_atari_chain2: a count is current when its point carries the
// call's number, so no call has to clear the board of counts.
unsigned liberty_count_call[MAX_BOARD][MAX_BOARD];
int liberty_count[MAX_BOARD][MAX_BOARD];
unsigned liberty_count_calls = 0;

}  // namespace

void double_atari_chain2(int si, int sj, reading_moves *moves)
{
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links);
  double_atari_chain2(si, sj, links, moves);
}

void double_atari_chain2(int si, int sj, const short_chainlinks &links, reading_moves *moves)
{
  int color = p[si][sj];
  unsigned call = ++liberty_count_calls;
  if (call == 0) {
    // The numbers wrapped around: no count left is current.
    std::memset(liberty_count_call, 0, sizeof liberty_count_call);
    call = liberty_count_calls = 1;
  }
  for (int k = 0; k < links.twos; k++) {
    const int *li = links.two_libi[k];
    const int *lj = links.two_libj[k];
    for (int l = 0; l < 2; l++) {
      int &count = liberty_count[li[l]][lj[l]];
      if (liberty_count_call[li[l]][lj[l]] != call) {
        liberty_count_call[li[l]][lj[l]] = call;
        count = 0;
      }
      if (++count == 2 && !is_self_atari(li[l], lj[l], color))
        add_move(moves, li[l], lj[l], 0);
    }
  }
}

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------

int break_chain2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  int color = p[si][sj];
  reader_frame r("break_chain2", si, sj);
  if (verbose > 2)
    gprintf("in break_chain2 at %m\n", si, sj);
  reading_moves moves;
  break_chain2_moves(si, sj, &moves, 0);
  order_candidates(si, sj, &moves, 0, color, "break_chain2");

  for (int k = 0; k < moves.num; k++) {
    int mi = moves.movei[k];
    int mj = moves.movej[k];
    int consider_ko = r.saved.code == 0 && stackp <= ko_depth;
    ko_state after_m;
    int ko_move;
    if (!komaster_trymove(mi, mj, color, "break_chain2-A", si, sj, komaster, kom_i, kom_j,
                          &after_m.komaster, &after_m.kom_i, &after_m.kom_j, &ko_move,
                          consider_ko))
      continue;

    if (ko_move) {
      if (do_attack(si, sj, nullptr, nullptr, after_m.komaster, after_m.kom_i, after_m.kom_j)
          != WIN)
        r.saved.set(KO_B, mi, mj);
      popgo();
      continue;
    }
    if (countlib(mi, mj) >= 2) {
      int acode = do_attack(si, sj, nullptr, nullptr, after_m.komaster, after_m.kom_i,
                            after_m.kom_j);
      popgo();
      if (acode == 0)
        return r.win(mi, mj, i, j, "attack defended-A");
      r.saved.record(answer_to_mover(acode), mi, mj);
      continue;
    }
    if (stackp > backfill_depth) {
      popgo();
      continue;
    }
    int outcome = answer_capture_of_move(r, si, sj, mi, mj, after_m);
    popgo();
    if (outcome == WIN)
      return r.win(mi, mj, i, j, "attack defended-B");
    if (outcome == -WIN)
      return r.win(mi, mj, i, j, "attack defended-C");
  }
  return r.finish(i, j);
}

int break_chain3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  int color = p[si][sj];
  int libs = countlib(si, sj);
  reader_frame r("break_chain3", si, sj);
  if (verbose > 2)
    gprintf("in break_chain3 at %m\n", si, sj);

  // Each point at most once; the list can hold every point of the board.
  char mw[MAX_BOARD][MAX_BOARD];
  std::memset(mw, 0, sizeof mw);
  int movei[MAX_BOARD * MAX_BOARD], movej[MAX_BOARD * MAX_BOARD];
  int moves = 0;
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks2(si, sj, adji, adjj, 3);
  for (int k = 0; k < adj; k++) {
    int ai[3], aj[3], c[3];
    findlib(adji[k], adjj[k], 3, ai, aj);
    int a_color = p[adji[k]][adjj[k]];
    for (int l = 0; l < 3; l++)
      c[l] = approxlib(ai[l], aj[l], a_color, 4, nullptr, nullptr);
    if (!(c[0] <= 3 || c[1] <= 3) || !((c[0] <= 3 && c[1] <= 3) || c[2] <= 2))
      continue;
    int only = -1;
    for (int l = 0; l < 3 && only < 0; l++)
      if (c[l] >= 4 && !mw[ai[l]][aj[l]])
        only = l;
    for (int l = 0; l < 3; l++) {
      if ((only >= 0 && l != only) || mw[ai[l]][aj[l]])
        continue;
      mw[ai[l]][aj[l]] = 1;
      movei[moves] = ai[l];
      movej[moves] = aj[l];
      moves++;
    }
  }

  for (int k = 0; k < moves; k++) {
    int mi = movei[k];
    int mj = movej[k];
    if (!trymove(mi, mj, color, "break_chain3-A", si, sj, komaster, kom_i, kom_j))
      continue;
    if ((countlib(mi, mj) == 1 && stackp > backfill2_depth) || countlib(si, sj) < libs) {
      popgo();
      continue;
    }
    int acode = do_attack(si, sj, nullptr, nullptr, komaster, kom_i, kom_j);
    popgo();
    if (acode == 0)
      return r.win(mi, mj, i, j, "attack defended");
    r.saved.record(answer_to_mover(acode), mi, mj);
  }
  return r.finish(i, j);
}

int superstring_breakchain(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j,
                           int liberty_cap)
{
  int color = p[si][sj];
  reader_frame r("superstring_breakchain", si, sj);
  int adj;
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  proper_superstring_chainlinks(si, sj, &adj, adji, adjj, liberty_cap);
  for (int k = 0; k < adj; k++) {
    if (countlib(adji[k], adjj[k]) != 1)
      continue;
    int li, lj;
    findlib(adji[k], adjj[k], 1, &li, &lj);
    int consider_ko = r.saved.code == 0 && stackp <= ko_depth;
    ko_state after;
    int ko_move;
    if (!komaster_trymove(li, lj, color, "superstring_break_chain", si, sj, komaster, kom_i,
                          kom_j, &after.komaster, &after.kom_i, &after.kom_j, &ko_move,
                          consider_ko))
      continue;
    int acode = do_attack(si, sj, nullptr, nullptr, after.komaster, after.kom_i, after.kom_j);
    popgo();
    if (ko_move) {
      if (acode != WIN)
        r.saved.set(KO_B, li, lj);
    }
    else if (acode == 0)
      return r.win(li, lj, i, j, "attack defended");
    else
      r.saved.record(answer_to_mover(acode), li, lj);
  }
  return r.finish(i, j);
}
