// Shape rules that give the tactical readers moves no general rule
// proposes: rescues next to a liberty, capping moves, hane and blocks on
// the edge, steps back from an attacker string short of liberties.  The
// special move readers try their own moves; the generators only add
// candidates.  Every point a shape looks at is tested to be on the board
// before the board is read there.
#include <cstdlib>
#include <initializer_list>

#include "reading_internal.h"

namespace {

// Serves both as a point and as a step between points. The arithmetic does no bounds checking, so
// a sum may lie off the board until on_board, color_at or one of their users tests it.
struct vec {
  int i;
  int j;
};

inline vec operator+(vec a, vec b) { return {a.i + b.i, a.j + b.j}; }
inline vec operator-(vec a, vec b) { return {a.i - b.i, a.j - b.j}; }
inline vec operator*(int k, vec a) { return {k * a.i, k * a.j}; }

// Callers here pass k from 0 to 3, for the four neighbours of a point.
inline vec direction(int k) { return {deltai[k], deltaj[k]}; }
// The two steps perpendicular to d, in the order they are tried.
inline vec first_perpendicular(vec d) { return {d.j, -d.i}; }
// For d = (1, 0) the first perpendicular is (0, -1) and this one is (0, 1), so trying both covers
// a shape and its mirror image.
inline vec second_perpendicular(vec d) { return {-d.j, d.i}; }

inline bool on_board(vec a) { return ON_BOARD(a.i, a.j); }
// The colour at a, or -1 off the board.
inline int color_at(vec a) { return on_board(a) ? p[a.i][a.j] : -1; }
// Off the board color_at gives -1, which is neither EMPTY nor a stone, so is_empty and holds are
// simply false there and shape tests need no separate bounds check.
inline bool is_empty(vec a) { return color_at(a) == EMPTY; }
inline bool holds(vec a, int color) { return color_at(a) == color; }

// The end of a special move reader: its saved ko result, the move
// written only with a nonzero code.
int saved_result(const reader_frame &r, int *ti, int *tj)
{
  // The callers return WIN themselves as soon as a move wins, so only a ko code or 0 can be left
  // here.
  if (r.saved.code != 0)
    write_move(ti, tj, r.saved.i, r.saved.j);
  return r.saved.code;
}

// The one of the two liberties a stone would have that is not (mi, mj).
vec other_new_liberty(const int bi[2], const int bj[2], int mi, int mj)
{
  // Only the first two entries are read, so the caller must have made sure that there are exactly
  // two liberties. If neither is (mi, mj), the first is returned.
  if (bi[0] == mi && bj[0] == mj)
    return {bi[1], bj[1]};
  return {bi[0], bj[0]};
}

}  // namespace

// ---------------------------------------------------------------------------
// Defender's special moves
// ---------------------------------------------------------------------------

int special_rescue(int si, int sj, int ai, int aj, int *ti, int *tj, int komaster, int kom_i,
                   int kom_j)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  reader_frame r("special_rescue", si, sj);
  // The liberties an opponent stone at A would have are the same for
  // every neighbour: they are counted at the first empty one.
  int attacker_liberties = -1;
  for (int k = 0; k < 4; k++) {
    vec u = vec{ai, aj} + direction(k);
    if (!is_empty(u))
      continue;
    // Counting is put off until an empty neighbour turns up; the initial -1 marks that it has not
    // been done. The limit of 3 is enough to tell two liberties from more.
    if (attacker_liberties < 0)
      attacker_liberties = approxlib(ai, aj, other, 3, nullptr, nullptr);
    // An opponent stone at A with three or more liberties rules out all the neighbours at once,
    // hence break and not continue.
    if (attacker_liberties > 2)
      break;
    // A stone that could be captured at once is not worth a reading.
    if (is_self_atari(u.i, u.j, color))
      continue;
    if (test_defender_move(r, si, sj, u.i, u.j, "special_rescue", komaster, kom_i, kom_j)) {
      write_move(ti, tj, u.i, u.j);
      return WIN;
    }
  }
  return saved_result(r, ti, tj);
}

int special_rescue2(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  reader_frame r("special_rescue2", si, sj);
  // L is the liberty under study and M the other one; the second pass swaps their roles.
  for (int k = 0; k < 2; k++) {
    int li = libi[k], lj = libj[k];
    int mi = libi[1 - k], mj = libj[1 - k];
    int bi[3], bj[3];
    // The opponent cannot fill L, while a defender's stone there would have exactly two liberties.
    // With M one of them, the move to try is the other, N, which protects the shape from outside.
    // The limit of 3 keeps a stone with more liberties from passing as one with two.
    if (!is_suicide(li, lj, other) || approxlib(li, lj, color, 3, bi, bj) != 2)
      continue;
    vec n = other_new_liberty(bi, bj, mi, mj);
    if (is_self_atari(n.i, n.j, color))
      continue;
    if (test_defender_move(r, si, sj, n.i, n.j, "special_rescue2", komaster, kom_i, kom_j)) {
      write_move(ti, tj, n.i, n.j);
      return WIN;
    }
  }
  return saved_result(r, ti, tj);
}

int special_rescue3(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j)
{
  // The loop below reads three entries of libi and libj, so the string must have exactly three
  // liberties.
  ASSERT1(countlib(si, sj) == 3, si, sj);
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  reader_frame r("special_rescue3", si, sj);
  for (int l = 0; l < 3; l++) {
    vec a = {libi[l], libj[l]};
    for (int k = 0; k < 4; k++) {
      vec d = direction(k);
      // Only a step that leaves the board is of interest: it shows that A lies on the edge, and B,
      // one step the other way, is then the point above A on the second line.
      if (on_board(a + d))
        continue;
      vec b = a - d;
      if (!holds(b, color) || !same_string(b.i, b.j, si, sj))
        continue;
      for (vec e : {first_perpendicular(d), second_perpendicular(d)}) {
        // With A = (0, 3), B = (1, 3) and e = (0, 1), the opponent must hold (1, 4), the defender
        // (1, 5), and (0, 4) and (0, 5) must be empty. The defender then plays (0, 4), under the
        // opponent's stone, linking along the edge. The shape counts only if an opponent stone at
        // A would have at most three liberties.
        if (!holds(b + e, other) || !holds(b + 2 * e, color) || !is_empty(a + e)
            || !is_empty(a + 2 * e) || approxlib(a.i, a.j, other, 4, nullptr, nullptr) > 3)
          continue;
        vec m = a + e;
        if (test_defender_move(r, si, sj, m.i, m.j, "special_rescue3", komaster, kom_i,
                               kom_j)) {
          write_move(ti, tj, m.i, m.j);
          return WIN;
        }
      }
    }
  }
  return saved_result(r, ti, tj);
}

int special_rescue4(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j)
{
  ASSERT1(countlib(si, sj) == 3, si, sj);
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  reader_frame r("special_rescue4", si, sj);
  for (int l = 0; l < 3; l++) {
    vec a = {libi[l], libj[l]};
    for (int k = 0; k < 4; k++) {
      vec d = direction(k);
      // Here d points from the liberty to a stone of the string itself; a stone of the same colour
      // in another string does not count.
      vec b = a + d;
      if (!holds(b, color) || !same_string(b.i, b.j, si, sj))
        continue;
      for (vec e : {first_perpendicular(d), second_perpendicular(d)}) {
        vec f = a + e;
        vec g = a + 2 * e;
        vec h = b + e;
        // With A = (4, 4), B = (5, 4) and e = (0, -1), F is (4, 3), G is (4, 2) and H is (5, 3).
        // Playing F joins a friendly stone G with three or more liberties and presses on H, which
        // has at most three. The colour tests come before countlib, which must be asked about a
        // stone.
        if (!is_empty(f) || !holds(g, color) || countlib(g.i, g.j) < 3 || !holds(h, other)
            || countlib(h.i, h.j) > 3)
          continue;
        if (test_defender_move(r, si, sj, f.i, f.j, "special_rescue4", komaster, kom_i,
                               kom_j)) {
          write_move(ti, tj, f.i, f.j);
          return WIN;
        }
      }
    }
  }
  return saved_result(r, ti, tj);
}

// ---------------------------------------------------------------------------
// Defender's candidate generator
// ---------------------------------------------------------------------------

namespace {

// The first of the three liberties of a string that lies on an edge line.
bool first_edge_liberty(const int libi[3], const int libj[3], vec *e)
{
  // When several liberties lie on the edge, only the first in list order is used.
  for (int k = 0; k < 3; k++)
    if (on_edge(libi[k], libj[k])) {
      *e = {libi[k], libj[k]};
      return true;
    }
  return false;
}

// C is the attacker's stone just inside an edge liberty, with U and V on either side of it and W
// one step further in from V. For C = (1, 4), d = (1, 0) and u_step = (0, 1), U is (1, 5), V is
// (1, 3) and W is (2, 3). V is proposed when the string holds U, and V and W are both liberties of
// the attacker's string at (ai, aj).
void clamp_at(int si, int sj, int ai, int aj, vec c, vec d, vec u_step, vec v_step,
              reading_moves *moves)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  vec u = c + u_step;
  vec v = c + v_step;
  vec w = v + d;
  if (!holds(u, color) || !same_string(u.i, u.j, si, sj))
    return;
  if (!is_empty(v) || !liberty_of_string(v.i, v.j, ai, aj))
    return;
  if (!is_empty(w) || !liberty_of_string(w.i, w.j, ai, aj))
    return;
  // The clamping stone must be able to stand, with at least three liberties at V, and the attacker
  // must not gain more than three by answering at W.
  if (approxlib(v.i, v.j, color, 3, nullptr, nullptr) < 3
      || approxlib(w.i, w.j, other, 4, nullptr, nullptr) > 3)
    return;
  add_move(moves, v.i, v.j, 10);
}

}  // namespace

void edge_clamp(int si, int sj, reading_moves *moves)
{
  // For callers that have not yet listed the chain links; those that have should use the other
  // overload and save the work.
  short_chainlinks links;
  list_short_chainlinks(si, sj, &links);
  edge_clamp(si, sj, links, moves);
}

void edge_clamp(int si, int sj, const short_chainlinks &links, reading_moves *moves)
{
  int other = OTHER_COLOR(p[si][sj]);
  // Only adjacent strings with three liberties matter here; their liberties are taken from the
  // links and not searched for again.
  const int adj = links.threes;
  const int *adji = links.threei;
  const int *adjj = links.threej;
  for (int k = 0; k < adj; k++) {
    vec e;
    if (!first_edge_liberty(links.three_libi[k], links.three_libj[k], &e))
      continue;
    for (int l = 0; l < 4; l++) {
      vec d = direction(l);
      vec c = e + d;
      // When e - d is off the board, d points inward, so C is the second-line point next to the
      // edge liberty. In a corner two directions qualify.
      if (on_board(e - d) || !holds(c, other))
        continue;
      vec turn_a = {-d.j, d.i};
      vec turn_b = {d.j, -d.i};
      // The two calls swap the sides of C, since the string may stand on either of them.
      clamp_at(si, sj, adji[k], adjj[k], c, d, turn_a, turn_b, moves);
      clamp_at(si, sj, adji[k], adjj[k], c, d, turn_b, turn_a, moves);
    }
  }
}

// ---------------------------------------------------------------------------
// Edge moves for both sides
// ---------------------------------------------------------------------------

namespace {

// Orientation of a liberty on the edge: inward and along (pointing away
// from the string's stone beside it).  False when it has none.
bool edge_orientation(int li, int lj, int color, vec *inward, vec *along)
{
  bool found = false;
  // A liberty lies on the first or last row at most, so one pass does the work and the other is
  // skipped.
  for (int row : {0, board_size - 1}) {
    if (li != row)
      continue;
    vec in = {row == 0 ? 1 : -1, 0};
    // For a liberty (0, 4) with a stone at (0, 3), inward is (1, 0) and along is (0, 1). Only the
    // colour is compared, and the lower side is looked at first when both sides hold a stone.
    if (holds({li, lj - 1}, color)) {
      *inward = in;
      *along = {0, 1};
      found = true;
    }
    else if (holds({li, lj + 1}, color)) {
      *inward = in;
      *along = {0, -1};
      found = true;
    }
  }
  // A corner point can match here after matching as a row; the column result then replaces the
  // earlier one.
  for (int col : {0, board_size - 1}) {
    if (lj != col)
      continue;
    vec in = {0, col == 0 ? 1 : -1};
    if (holds({li - 1, lj}, color)) {
      *inward = in;
      *along = {1, 0};
      found = true;
    }
    else if (holds({li + 1, lj}, color)) {
      *inward = in;
      *along = {-1, 0};
      found = true;
    }
  }
  return found;
}

// Scans from L along the edge for a friendly stone on the first or second
// line; false when the scan runs off the board.
bool friendly_stone_along(vec l, vec inward, vec along, int color)
{
  // Starting at L itself includes the point just inside it. Since along is a unit step, the scan
  // ends at the latest at the far side of the board.
  for (vec q = l; on_board(q); q = q + along)
    if (holds(q, color) || holds(q + inward, color))
      return true;
  return false;
}

}  // namespace

void propose_edge_moves_on_first_line(int si, int sj, const int libi[], const int libj[],
                                      int libs, reading_moves *moves, int to_move)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  for (int k = 0; k < libs; k++) {
    vec l = {libi[k], libj[k]};
    vec inward, along;
    // Most liberties are off the edge: they are passed over at once.
    if (!on_edge(l.i, l.j) || !edge_orientation(l.i, l.j, color, &inward, &along))
      continue;
    vec x = l + inward;
    // Crawling under an opponent's string with five or more liberties only helps if there is a
    // friendly stone to reach, so without one the move at L is struck from the list. Either way
    // this liberty gets no further edge moves.
    if (color == to_move && holds(x, other) && countlib(x.i, x.j) > 4) {
      if (!friendly_stone_along(l, inward, along, color))
        remove_move(moves, l.i, l.j);
      continue;
    }
    // For a stone at (0, 3) and L = (0, 4), X is (1, 4), Y is (1, 3) above the stone, and next is
    // (0, 5).
    vec y = l - along + inward;
    vec next = l + along;
    if (!is_empty(x) || !holds(y, other) || !is_empty(next))
      continue;
    // X is empty and touches Y, so when Y has one liberty it is X. The move there captures Y or
    // saves it, depending on who plays, and so scores higher.
    if (countlib(y.i, y.j) == 1) {
      add_move(moves, x.i, x.j, 10);
      continue;
    }
    // A score of 0 only makes sure X is listed: add_move does not lower a better score given by
    // another generator.
    add_move(moves, x.i, x.j, 0);
    vec hane = next + inward;
    // The hane, (1, 5) in the same example, is left out when the string has just two liberties and
    // its own side is to move.
    if (is_empty(hane) && !(libs == 2 && color == to_move))
      add_move(moves, hane.i, hane.j, 0);
  }
}

// ---------------------------------------------------------------------------
// Attacker's candidate generators
// ---------------------------------------------------------------------------

int edge_closing_backfill_on_first_line(int si, int sj, int ai, int aj, int *ti, int *tj)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  vec a = {ai, aj};
  vec d = {0, 0};
  bool found = false;
  // The step away from the nearest edge is taken as inward; in a corner the first direction found
  // decides.
  for (int k = 0; k < 4 && !found; k++)
    if (!on_board(a - direction(k))) {
      d = direction(k);
      found = true;
    }
  vec b = a + d;
  if (!holds(b, color))
    return 0;

  vec e;
  vec e1 = first_perpendicular(d);
  vec e2 = second_perpendicular(d);
  // The closing move goes to the side E where the edge point is empty, provided the opposite side
  // is already shut by the board's end or by a defender's stone.
  if (is_empty(a + e1) && (!on_board(a - e1) || holds(a - e1, color)))
    e = e1;
  else if (is_empty(a + e2) && (!on_board(a - e2) || holds(a - e2, color)))
    e = e2;
  else
    return 0;

  // With A = (0, 4), B = (1, 4) and e = (0, -1), the attacker must hold (1, 3), right above the
  // backfill at (0, 3).
  if (!holds(b + e, other) || !on_board(a + d + 2 * e))
    return 0;
  int defenders = 0;
  int attackers = 0;
  // These are the two points beyond the backfill, (1, 2) and (0, 2) in the example. Ties pass: two
  // empty points, or one stone of each side, let the move through, while a lone attacker stone
  // rejects it.
  for (vec q : {a + d + 2 * e, a + 2 * e}) {
    if (holds(q, color))
      defenders++;
    else if (holds(q, other))
      attackers++;
  }
  if (defenders < attackers)
    return 0;
  // The move is judged by shape alone: nothing is played or read here, so WIN means that the shape
  // fits.
  write_move(ti, tj, a.i + e.i, a.j + e.j);
  return WIN;
}

void edge_block_on_first_line(int si, int sj, int ai, int aj, reading_moves *moves)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  vec a = {ai, aj};
  for (int k = 0; k < 4; k++) {
    vec d = direction(k);
    if (on_board(a - d))
      continue;
    vec b = a + d;
    // The point inside A must belong to the string itself, not just be of its colour.
    if (!holds(b, color) || !same_string(b.i, b.j, si, sj))
      return;
    for (vec e : {first_perpendicular(d), second_perpendicular(d)}) {
      vec c = a + d + e;
      // For A = (0, 4), d = (1, 0) and e = (0, -1), the defender holds (0, 3) and the attacker's
      // stone C at (1, 3) is in atari. The points (0, 2) and (1, 2) must be empty, and (0, 1) must
      // not be the defender's.
      if (!holds(a + e, color) || !holds(c, other) || countlib(c.i, c.j) >= 2
          || !is_empty(a + 2 * e) || !is_empty(a + d + 2 * e) || holds(a + 3 * e, color))
        continue;
      vec m = a + d + 2 * e;
      // M is empty and touches C, so it is C's last liberty: playing there saves the stone and
      // blocks the defender's way along the edge.
      add_move(moves, m.i, m.j, 30);
    }
  }
}

// ---------------------------------------------------------------------------
// Attacker's special moves
// ---------------------------------------------------------------------------

int find_cap2(int si, int sj, int ai, int aj, int bi, int bj, int *i, int *j, int komaster,
              int kom_i, int kom_j)
{
  // Only diagonal liberties leave a common capping point. For A = (3, 4) and B = (4, 5) the two
  // corners between them are (4, 4) and (3, 5).
  if (std::abs(ai - bi) != 1 || std::abs(aj - bj) != 1)
    return 0;
  int other = OTHER_COLOR(p[si][sj]);
  int ci = -1, cj = -1;
  if (p[bi][aj] == EMPTY) {
    ci = bi;
    cj = aj;
  }
  // When both corners are empty this second one replaces the first, so a single move is read.
  if (p[ai][bj] == EMPTY) {
    ci = ai;
    cj = bj;
  }
  if (ci == -1)
    return 0;

  if (verbose > 2)
    gprintf("trying to capture %m with capping move at %m\n", si, sj, ci, cj);
  if (!trymove(ci, cj, other, "find_cap2", si, sj, komaster, kom_i, kom_j))
    return 0;
  // The defender answers next, so the defense reader decides. Its code is kept across popgo and
  // turned into the attacker's terms only afterwards.
  int dcode = do_find_defense(si, sj, nullptr, nullptr, komaster, kom_i, kom_j);
  popgo();
  // Any result short of a sure defense is a success of some kind for the attacker, so the move is
  // written for ko codes too.
  if (dcode != WIN)
    write_move(i, j, ci, cj);
  int code = answer_to_mover(dcode);
  if (verbose > 2) {
    if (code == WIN)
      gprintf("cap2 succeeded!\n");
    else if (code == KO_A)
      gprintf("cap2 succeeded with ko return code KO_A\n");
    else if (code == KO_B)
      gprintf("cap2 succeeded with ko return code KO_B\n");
    else
      gprintf("cap2 failed!\n");
  }
  return code;
}

int find_cap3(int si, int sj, int *i, int *j, int komaster, int kom_i, int kom_j)
{
  int libi[3], libj[3];
  if (findlib(si, sj, 3, libi, libj) != 3)
    return 0;
  ko_result saved;
  for (int k = 0; k < 3; k++) {
    // The pairs are 0 and 1, 1 and 2, 2 and 0, so every two of the three liberties are tried once.
    int l = (k + 1) % 3;
    int ti, tj;
    int code = find_cap2(si, sj, libi[k], libj[k], libi[l], libj[l], &ti, &tj, komaster, kom_i,
                         kom_j);
    if (code == WIN) {
      write_move(i, j, ti, tj);
      return WIN;
    }
    // The test also keeps ti and tj from being read when find_cap2 failed and left them unset.
    if (code != 0)
      saved.record(code, ti, tj);
  }
  if (saved.code != 0)
    write_move(i, j, saved.i, saved.j);
  return saved.code;
}

int special_attack2(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j)
{
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  reader_frame r("special_attack2", si, sj);
  for (int k = 0; k < 2; k++) {
    int li = libi[k], lj = libj[k];
    int bi[3], bj[3];
    // The same shape as in special_rescue2, seen from the other side: the attacker cannot play at
    // L himself, so he takes N, the point through which the defender would gain liberties there.
    if (!is_suicide(li, lj, other) || approxlib(li, lj, color, 3, bi, bj) != 2)
      continue;
    vec n = other_new_liberty(bi, bj, libi[1 - k], libj[1 - k]);
    if (is_self_atari(n.i, n.j, other))
      continue;
    if (test_attacker_move(r, si, sj, n.i, n.j, "special_attack2", komaster, kom_i, kom_j)) {
      write_move(ti, tj, n.i, n.j);
      return WIN;
    }
  }
  return saved_result(r, ti, tj);
}

namespace {

// The point beside liberty L across the line through both liberties.
bool point_beside(vec l, vec m, vec *n)
{
  // Liberties in the same row give a step to the next row, otherwise the step is to the next
  // column. For (2, 3) and (2, 4), the points tried beside the first are (3, 3) and then (1, 3).
  vec first = l.i == m.i ? vec{1, 0} : vec{0, 1};
  for (vec step : {first, -1 * first})
    if (is_empty(l + step)) {
      *n = l + step;
      return true;
    }
  return false;
}

}  // namespace

int special_attack3(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j)
{
  ASSERT1(countlib(si, sj) == 2, si, sj);
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  // The shape needs two liberties next to each other, a distance of exactly 1; point_beside relies
  // on this to find the line through them.
  if (std::abs(libi[0] - libi[1]) + std::abs(libj[0] - libj[1]) != 1)
    return 0;
  reader_frame r("special_attack3", si, sj);
  for (int k = 0; k < 2; k++) {
    vec l = {libi[k], libj[k]};
    vec n;
    if (!point_beside(l, {libi[1 - k], libj[1 - k]}, &n) || is_self_atari(n.i, n.j, other))
      continue;
    // From here the stone at N is on the stack, and every way out of the loop body below has to
    // take it back once.
    if (!trymove(n.i, n.j, other, "special_attack3-A", si, sj, komaster, kom_i, kom_j))
      continue;
    bool refuted = false;
    int bi[2], bj[2];
    // With just two liberties the new stone may be harassed. L is empty and touches N, so it is
    // one of them, and X is the other: the defender's strike there is read before N is trusted.
    if (countlib(n.i, n.j) == 2) {
      findlib(n.i, n.j, 2, bi, bj);
      vec x = other_new_liberty(bi, bj, l.i, l.j);
      if (!is_self_atari(x.i, x.j, color)
          && trymove(x.i, x.j, color, "special_attack3-B", si, sj, komaster, kom_i, kom_j)) {
        int acode = do_attack(si, sj, nullptr, nullptr, komaster, kom_i, kom_j);
        popgo();
        if (acode == 0)
          refuted = true;
        else
          r.saved.record(acode, n.i, n.j);
      }
    }
    if (refuted) {
      popgo();
      continue;
    }
    // The strike at X did not settle matters, so the defender now gets his best reply anywhere.
    // The stone at N is still on the board, as attacker_answer expects.
    int code = attacker_answer(si, sj, komaster, kom_i, kom_j);
    popgo();
    if (code == WIN) {
      write_move(ti, tj, n.i, n.j);
      return WIN;
    }
    r.saved.record(code, n.i, n.j);
  }
  return saved_result(r, ti, tj);
}

int special_attack4(int si, int sj, const int libi[], const int libj[], int *ti, int *tj,
                    int komaster, int kom_i, int kom_j)
{
  ASSERT1(countlib(si, sj) == 2, si, sj);
  int color = p[si][sj];
  int other = OTHER_COLOR(color);
  // The attacker gains nothing by this indirect way when he can fill a liberty directly, so both
  // liberties must be self-atari for him.
  if (!is_self_atari(libi[0], libj[0], other) || !is_self_atari(libi[1], libj[1], other))
    return 0;
  reader_frame r("special_attack4", si, sj);
  int oi, oj;
  // The neighbour lists name strings by their origin, so the string's own origin is needed to
  // recognise it among them.
  find_origin(si, sj, &oi, &oj);
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks2(si, sj, adji, adjj, 2);
  for (int k = 0; k < 2; k++) {
    int a = -1;
    // The first adjacent two-liberty string that shares this liberty is used. It is the attacker's
    // string that is short of liberties here.
    for (int l = 0; l < adj && a < 0; l++)
      if (liberty_of_string(libi[k], libj[k], adji[l], adjj[l]))
        a = l;
    if (a < 0)
      continue;
    int di[MAXCHAIN], dj[MAXCHAIN];
    // These are the defender's strings around that attacker string which have two liberties
    // themselves; pressing on one of them can relieve the attacker.
    int ds = chainlinks2(adji[a], adjj[a], di, dj, 2);
    for (int l = 0; l < ds; l++) {
      if (di[l] == oi && dj[l] == oj)
        continue;
      int pi[2], pj[2];
      findlib(di[l], dj[l], 2, pi, pj);
      for (int m = 0; m < 2; m++) {
        // The attacker's move must not be self-atari, and the defender, extending at the string's
        // other liberty, must not get more than three liberties.
        if (is_self_atari(pi[m], pj[m], other)
            || approxlib(pi[1 - m], pj[1 - m], color, 4, nullptr, nullptr) > 3)
          break;
        // The reading is still about the string at (si, sj): threatening the neighbour counts only
        // as far as it helps to capture that one.
        if (test_attacker_move(r, si, sj, pi[m], pj[m], "special_attack4", komaster, kom_i,
                               kom_j)) {
          write_move(ti, tj, pi[m], pj[m]);
          return WIN;
        }
      }
    }
  }
  return saved_result(r, ti, tj);
}

int draw_back(int si, int sj, int *ti, int *tj, int komaster, int kom_i, int kom_j)
{
  reader_frame r("draw_back", si, sj);
  int adji[MAXCHAIN], adjj[MAXCHAIN];
  int adj = chainlinks2(si, sj, adji, adjj, 2);
  static const vec around[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int k = 0; k < adj; k++) {
    int li[2], lj[2];
    findlib(adji[k], adjj[k], 2, li, lj);
    for (int l = 0; l < 2; l++) {
      // A liberty shared with the string is a direct move, not a step back, and is passed over.
      if (liberty_of_string(li[l], lj[l], si, sj))
        continue;
      bool near = false;
      for (vec step : around) {
        vec q = vec{li[l], lj[l]} + step;
        // The step back must still touch a liberty of the string: if the string has a liberty at
        // (2, 3), an attacker liberty at (2, 4) qualifies. The board test comes first because q
        // may lie outside.
        if (on_board(q) && liberty_of_string(q.i, q.j, si, sj)) {
          near = true;
          break;
        }
      }
      if (!near)
        continue;
      // Playing there lengthens the attacker's own two-liberty string while keeping contact with
      // the liberties of the string under attack.
      if (test_attacker_move(r, si, sj, li[l], lj[l], "draw_back", komaster, kom_i, kom_j)) {
        write_move(ti, tj, li[l], lj[l]);
        return WIN;
      }
    }
  }
  return saved_result(r, ti, tj);
}
