// Verdicts about two or three strings of one colour at once: can either of
// two be captured, can both be saved with one move, can an opponent stone
// between three of them break through.  They read without a ko master and
// take back every move they play.
#include <utility>

#include "reading_internal.h"

namespace {

// Tests the point a string was named by: once a trial move has removed the string, that point is
// empty.
bool captured(int i, int j)
{
  return p[i][j] == EMPTY;
}

// Both strings stand and neither can be attacked.
bool both_safe(int ai, int aj, int bi, int bj)
{
  // The board tests come first, so attack is only asked about points that still hold a stone.
  return !captured(ai, aj) && !captured(bi, bj) && !attack(ai, aj, nullptr, nullptr)
         && !attack(bi, bj, nullptr, nullptr);
}

// The last resort of defend_both: capture a common neighbour of at most
// four liberties.
bool save_both_by_capture(int ai, int aj, int bi, int bj, int color)
{
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks(ai, aj, adji, adjj);
  int bdji[MAXCHAIN], bdjj[MAXCHAIN];
  int bdj = chainlinks(bi, bj, bdji, bdjj);
  for (int k = 0; k < adj; k++) {
    // The match compares coordinates, so it relies on chainlinks naming a shared neighbour by the
    // same point in both lists.
    if (countlib(adji[k], adjj[k]) > 4 || !in_list(adji[k], adjj[k], bdj, bdji, bdjj))
      continue;
    int ci, cj;
    // The && order matters: ci and cj are used only after attack has found a move.
    if (!attack(adji[k], adjj[k], &ci, &cj) || !trymove(ci, cj, color, "defend_both-C", -1, -1,
                                                        EMPTY, -1, -1))
      continue;
    bool saved = both_safe(ai, aj, bi, bj);
    popgo();
    if (saved)
      return true;
  }
  return false;
}

}  // namespace

// The || reduces attack's codes to yes or no, so a capture by ko counts like an outright one.
int attack_either(int ai, int aj, int bi, int bj)
{
  int color = p[ai][aj];
  ASSERT1(color != EMPTY, ai, aj);
  ASSERT1(color == p[bi][bj], bi, bj);
  // The string with fewer liberties is read first, since a success there spares the second
  // reading. With 5 liberties at a and 2 at b, the two are swapped.
  if (countlib(bi, bj) < countlib(ai, aj)) {
    std::swap(ai, bi);
    std::swap(aj, bj);
  }
  return attack(ai, aj, nullptr, nullptr) || attack(bi, bj, nullptr, nullptr);
}

// Answers WIN or 0, never a ko grade. The cheap verdicts from reading each string alone come
// first, and trial moves follow only when both strings need a different defence.
int defend_both(int ai, int aj, int bi, int bj)
{
  int color = p[ai][aj];
  ASSERT1(color != EMPTY, ai, aj);
  ASSERT1(color == p[bi][bj], bi, bj);

  int acode, dcode, adi, adj, bdi, bdj;
  attack_and_defend(ai, aj, &acode, nullptr, nullptr, &dcode, &adi, &adj);
  if (acode && !dcode)
    return 0;
  // Kept apart because the second reading overwrites acode and dcode.
  bool a_threatened = acode != 0;
  attack_and_defend(bi, bj, &acode, nullptr, nullptr, &dcode, &bdi, &bdj);
  if (acode && !dcode)
    return 0;
  bool b_threatened = acode != 0;

  // One move can cover a single threatened string. Past this test both are attackable and
  // defensible, so both defence points can be used.
  if (!a_threatened || !b_threatened)
    return WIN;
  if (adi == bdi && adj == bdj)
    return WIN;

  if (trymove(adi, adj, color, "defend_both-A", -1, -1, EMPTY, -1, -1)) {
    // Only b is read here, because this move was already found to defend a.
    bool saved = !captured(bi, bj) && !attack(bi, bj, nullptr, nullptr);
    popgo();
    if (saved)
      return WIN;
  }
  if (trymove(bdi, bdj, color, "defend_both-B", -1, -1, EMPTY, -1, -1)) {
    bool saved = !captured(ai, aj) && !attack(ai, aj, nullptr, nullptr);
    popgo();
    if (saved)
      return WIN;
  }
  return save_both_by_capture(ai, aj, bi, bj, color) ? WIN : 0;
}

// Answers WIN when the opponent gets one of the strings, 2 when a stone gets through but the
// strings can still be held, and 0 otherwise.
int break_through(int ai, int aj, int bi, int bj, int ci, int cj)
{
  int color = p[ai][aj];
  int other = OTHER_COLOR(color);
  ASSERT1(color != EMPTY, ai, aj);
  ASSERT1(color == p[bi][bj], bi, bj);
  ASSERT1(color == p[ci][cj], ci, cj);
  // F is the midpoint of a and c, while d and e complete the squares on either side of b. With a
  // (4,3), b (3,4) and c (4,5), F is (4,4), d is (3,3) and e is (3,5).
  int Fi = (ai + ci) / 2, Fj = (aj + cj) / 2;
  int di = ai + bi - Fi, dj = aj + bj - Fj;
  int ei = bi + ci - Fi, ej = bj + cj - Fj;
  ASSERT_ON_BOARD(di, dj);
  ASSERT_ON_BOARD(ei, ej);
  ASSERT1(p[di][dj] == EMPTY, di, dj);
  ASSERT1(p[ei][ej] == EMPTY, ei, ej);
  if (p[Fi][Fj] == EMPTY)
    return 0;
  ASSERT1(p[Fi][Fj] == other, Fi, Fj);

  int success2 = break_through_helper(ai, aj, bi, bj, ci, cj, di, dj, ei, ej, Fi, Fj, color,
                                      other);
  if (success2 == WIN)
    return WIN;
  // The same reading mirrored, with a and c exchanged and d and e exchanged, so the opponent
  // starts at e.
  int other_side = break_through_helper(ci, cj, bi, bj, ai, aj, ei, ej, di, dj, Fi, Fj, color,
                                        other);
  if (other_side == WIN)
    return WIN;
  if (other_side == 2)
    success2 = 2;

  // The other plan: the opponent first rescues F at g, and the colour then has one move, at d or
  // at e, to stop the breakthrough.
  int success = 0;
  int acode, dcode, gi, gj;
  attack_and_defend(Fi, Fj, &acode, nullptr, nullptr, &dcode, &gi, &gj);
  if (acode && dcode && trymove(gi, gj, other, "break_through-A", -1, -1, EMPTY, -1, -1)) {
    if (trymove(di, dj, color, "break_through-B", -1, -1, EMPTY, -1, -1)) {
      if (safe_move(ei, ej, other)) {
        success = 2;
        // safe_move has taken its stone back, so c is read with e still empty and the opponent to
        // move.
        if (captured(ci, cj) || attack(ci, cj, nullptr, nullptr))
          success = WIN;
      }
      popgo();
    }
    // The colour's second choice, needed only if d did not stop the opponent. It can clear the
    // result to 0 or lower WIN to 2.
    if (success && trymove(ei, ej, color, "break_through-C", -1, -1, EMPTY, -1, -1)) {
      if (!safe_move(di, dj, other))
        success = 0;
      else if (!captured(ai, aj) && !attack(ai, aj, nullptr, nullptr))
        success = 2;
      popgo();
    }
    popgo();
  }
  // success2 is 0 or 2 here, so a result from rescuing F can replace it without losing a WIN.
  return success > 0 ? success : success2;
}

namespace {

// The break-through helper when the stone at d cannot be captured.  Answers the
// helper's result; the caller takes d back.
int helper_stone_stands(int ai, int aj, int bi, int bj, int ci, int cj, int ei, int ej,
                        int color, int other)
{
  if (captured(ai, aj) || captured(bi, bj) || !defend_both(ai, aj, bi, bj))
    return WIN;

  // At most one flag gets set, as a is read only when b holds after the colour's move at e.
  bool attack_on_b = false;
  bool attack_on_a = false;
  if (trymove(ei, ej, color, "break_through_helper-B", -1, -1, EMPTY, -1, -1)) {
    attack_on_b = attack(bi, bj, nullptr, nullptr) != 0;
    if (!attack_on_b)
      attack_on_a = attack(ai, aj, nullptr, nullptr) != 0;
    popgo();
  }
  if (!attack_on_a && !attack_on_b)
    return 2;

  // Playing e left one string open to attack, so the colour defends that string directly instead.
  // A point still at -1 means no move was supplied, which counts as no defence.
  int gi = -1, gj = -1;
  bool found = false;
  if (attack_on_a)
    found = find_defense(ai, aj, &gi, &gj) != 0;
  else
    found = find_defense(bi, bj, &gi, &gj) != 0;
  if (!found || gi == -1)
    return WIN;

  if (!trymove(gi, gj, color, "break_through_helper-C", -1, -1, EMPTY, -1, -1))
    return WIN;
  int result = 2;
  // With g spent on a or b, the opponent cuts at e, and b and c must now both be held with one
  // move.
  if (trymove(ei, ej, other, "break_through_helper-D", -1, -1, EMPTY, -1, -1)) {
    if (captured(bi, bj) || captured(ci, cj) || !defend_both(bi, bj, ci, cj))
      result = WIN;
    popgo();
  }
  popgo();
  return result;
}

// The break-through helper when the stone at d can be captured at g.  The caller
// takes d back.
int helper_stone_falls(int bi, int bj, int ci, int cj, int di, int dj, int ei, int ej, int gi,
                       int gj, int color, int other)
{
  // If d cannot be rescued once the colour holds e, the breakthrough is stopped.
  if (trymove(ei, ej, color, "break_through_helper-E", -1, -1, EMPTY, -1, -1)) {
    bool gone = captured(di, dj) || !find_defense(di, dj, nullptr, nullptr);
    popgo();
    if (gone)
      return 0;
  }
  // A capture at e itself occupies the point the opponent would need next.
  if (gi == ei && gj == ej)
    return 0;
  if (!trymove(gi, gj, color, "break_through_helper-F", -1, -1, EMPTY, -1, -1))
    return 0;
  if (!trymove(ei, ej, other, "break_through_helper-G", -1, -1, EMPTY, -1, -1)) {
    popgo();
    return 0;
  }
  int result = 0;
  // The stone at e must survive for the breakthrough to count. It then scores 2, or WIN if b and c
  // cannot both be held.
  if (!attack(ei, ej, nullptr, nullptr)) {
    result = 2;
    if (captured(bi, bj) || captured(ci, cj) || !defend_both(bi, bj, ci, cj))
      result = WIN;
  }
  popgo();
  popgo();
  return result;
}

}  // namespace

// The opponent starts at d, and the outcome depends on whether F, then d, can be attacked. The
// helpers undo only their own moves, so the popgo below matches the trymove here.
int break_through_helper(int ai, int aj, int bi, int bj, int ci, int cj, int di, int dj,
                         int ei, int ej, int Fi, int Fj, int color, int other)
{
  if (!trymove(di, dj, other, "break_through_helper-A", -1, -1, EMPTY, -1, -1))
    return 0;
  int result;
  int gi, gj;
  if (attack(Fi, Fj, nullptr, nullptr))
    result = 0;
  else if (!attack(di, dj, &gi, &gj))
    result = helper_stone_stands(ai, aj, bi, bj, ci, cj, ei, ej, color, other);
  else
    result = helper_stone_falls(bi, bj, ci, cj, di, dj, ei, ej, gi, gj, color, other);
  popgo();
  return result;
}
