// The restricted ladder readers: a string in atari (defender to move) and
// a string of two liberties (attacker to move) read in turn, with some
// points unavailable to both sides.  A simple ko rule of their own replaces
// the ko master scheme; nothing is cached.
#include "reading_internal.h"

namespace {

// Borrows the caller's arrays without copying them, so they must outlive the whole reading.
struct forbidden_list {
  int moves;
  const int *movei;
  const int *movej;

  bool contains(int i, int j) const { return in_list(i, j, moves, movei, movej); }
};

// The defender's conditional ko capture at m.
void defend_by_conditional_ko(reader_frame &r, int si, int sj, int mi, int mj,
                              const forbidden_list &f)
{
  int color = p[si][sj];
  int ki = -1, kj = -1;
  // The ko point found by is_ko goes to tryko, with the defender as ko master.
  if (!is_ko(mi, mj, color, &ki, &kj) || !tryko(mi, mj, color, "restricted_defend1-B", color, ki, kj))
    return;
  // More than two liberties count as escaped, fewer than two as still in atari, and exactly two
  // are handed to the attacker's reader.
  int libs = countlib(si, sj);
  if (libs > 2) {
    popgo();
    r.saved.set(KO_B, mi, mj);
    return;
  }
  if (libs < 2) {
    popgo();
    return;
  }
  int acode = restricted_attack2(si, sj, nullptr, nullptr, color, mi, mj, f.moves, f.movei,
                                 f.movej);
  popgo();
  // Saved only after a conditional capture, so the string lives through a
  // ko the defender must win first.
  if (acode != WIN)
    r.saved.set(KO_B, mi, mj);
}

}  // namespace

// With moves at 0 the arrays are never touched, so they may be null.
int in_list(int m, int n, int moves, const int *movei, const int *movej)
{
  for (int k = 0; k < moves; k++)
    if (movei[k] == m && movej[k] == n)
      return 1;
  return 0;
}

// Needs a string with exactly one liberty. It tries each escape move and calls restricted_attack2
// on the result, which calls back here, until a side runs out of moves or the node budget ends.
int restricted_defend1(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j,
                       int forbidden_moves, const int *forbidden_movei,
                       const int *forbidden_movej)
{
  reader_frame r("restricted_defend1", si, sj);
  // Here and in restricted_attack2, a spent budget answers 0, so the side to move is taken to have
  // failed.
  if (!count_reading_node())
    return r.finish_with(0, -1, -1, i, j, "node budget spent");
  ASSERT1(p[si][sj] != 0, -1, -1);
  ASSERT1(countlib(si, sj) == 1, -1, -1);
  if (verbose > 2)
    gprintf("try to escape atari on %m.\n", si, sj);
  forbidden_list f = {forbidden_moves, forbidden_movei, forbidden_movej};
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  reading_moves moves;
  int li, lj;
  atari_escape_moves(si, sj, "restricted_defend1", &moves, &li, &lj);

  for (int k = 0; k < moves.num; k++) {
    int mi = moves.movei[k];
    int mj = moves.movej[k];
    if (f.contains(mi, mj))
      continue;
    int ko_capture = is_ko(mi, mj, color, nullptr, nullptr);
    bool played = false;
    // The defender may not take a ko while the attacker is ko master.
    if (!(komaster == other && ko_capture))
      played = trymove(mi, mj, color, "restricted_defend1-A", si, sj, komaster, kom_i, kom_j);
    if (played) {
      int libs = countlib(si, sj);
      int acode = WIN;
      // Taking a ko makes the defender ko master for the rest of this line, while other moves pass
      // the ko state on unchanged.
      if (libs == 2)
        acode = restricted_attack2(si, sj, nullptr, nullptr, ko_capture ? color : komaster,
                                   ko_capture ? mi : kom_i, ko_capture ? mj : kom_j,
                                   forbidden_moves, forbidden_movei, forbidden_movej);
      popgo();
      // Three liberties win without further reading, two win only if the attack fails outright,
      // and a string still at one liberty drops the move.
      if (libs > 2 || (libs == 2 && acode == 0))
        return r.win(mi, mj, i, j, "defense effective");
      // A result short of a win is kept while later moves are tried for a better one.
      if (libs == 2)
        r.saved.record(answer_to_mover(acode), mi, mj);
      continue;
    }
    // Reached only when the move was not played normally. The ko is tried if nothing is saved yet,
    // the depth allows it, and no one is ko master or the defender already is at this point.
    if (stackp <= ko_depth && r.saved.code == 0
        && (komaster == EMPTY || (komaster == color && kom_i == mi && kom_j == mj)))
      defend_by_conditional_ko(r, si, sj, mi, mj, f);
  }
  return r.finish(i, j);
}

// Needs exactly two liberties. The attacker fills each in turn and wins as soon as
// restricted_defend1 finds no defence.
int restricted_attack2(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j,
                       int forbidden_moves, const int *forbidden_movei,
                       const int *forbidden_movej)
{
  reader_frame r("restricted_attack2", si, sj);
  if (!count_reading_node())
    return r.finish_with(0, -1, -1, i, j, "node budget spent");
  find_origin(si, sj, &si, &sj);
  ASSERT1(p[si][sj] != 0, -1, -1);
  ASSERT1(countlib(si, sj) == 2, -1, -1);
  if (verbose > 2)
    gprintf("restricted attack on %m with 2 liberties\n", si, sj);
  forbidden_list f = {forbidden_moves, forbidden_movei, forbidden_movej};
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  int libi[2], libj[2];
  int liberties = findlib(si, sj, 2, libi, libj);
  ASSERT1(liberties == 2, si, sj);

  for (int k = 0; k < 2; k++) {
    int li = libi[k];
    int lj = libj[k];
    if (f.contains(li, lj))
      continue;
    int ki = -1, kj = -1;
    int ko_capture = is_ko(li, lj, other, &ki, &kj);
    if (!(komaster == color && ko_capture)
        && trymove(li, lj, other, "restricted_attack2", si, sj, komaster, kom_i, kom_j)) {
      // Filling one of two liberties leaves exactly one, as restricted_defend1 requires.
      int dcode = restricted_defend1(si, sj, nullptr, nullptr, ko_capture ? other : komaster,
                                     ko_capture ? ki : kom_i, ko_capture ? kj : kom_j,
                                     forbidden_moves, forbidden_movei, forbidden_movej);
      popgo();
      if (dcode == 0)
        return r.win(li, lj, i, j, "attack effective");
      continue;
    }
    // The attacker's ko capture, tried when normal play was ruled out and no result is saved.
    // Success is only recorded as KO_B, because the other liberty may still win outright.
    if (r.saved.code == 0
        && (komaster == EMPTY || (komaster == other && kom_i == li && kom_j == lj))
        && tryko(li, lj, other, "restricted_attack2", komaster, kom_i, kom_j)) {
      int dcode = restricted_defend1(si, sj, nullptr, nullptr, other, ki, kj, forbidden_moves,
                                     forbidden_movei, forbidden_movej);
      popgo();
      if (dcode == 0)
        r.saved.set(KO_B, li, lj);
    }
  }
  return r.finish(i, j);
}
