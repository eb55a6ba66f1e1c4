// Analysis helpers shared by the pattern functions, the worm analysis and
// the review of move reasons: short move sequences with a reading at the
// end, whether a move really attacks or defends a string, lunches, and
// the changes of a worm's recorded attack or defence that keep the move
// reasons in step.  Then the safety utilities: the liberties a move would
// really have, unconditional life, the blunder check of a move and double
// ataris, and the one-line result estimate.
#include <cstring>

#include "analysis.h"
#include "eye_spaces.h"
#include "movegen.h"
#include "owl.h"
#include "move_reasons.h"

namespace {

// Plays a move sequence alternately for color and its opponent; a point
// with row -1 is skipped but takes its turn.  A move that neither trymove
// nor tryko accepts is not played.  Returns the number of moves on the
// stack.
int play_sequence(int color, point_list moves)
{
  int played = 0;
  int mover = color;
  for (const board_point &m : moves) {
    if (m.i != -1 && ON_BOARD(m.i, m.j)
        && (trymove(m.i, m.j, mover, "play_attack_defend_n", -1, -1, EMPTY, -1, -1)
            || tryko(m.i, m.j, mover, "play_attack_defend_n", EMPTY, -1, -1)))
      played++;
    mover = OTHER_COLOR(mover);
  }
  return played;
}

void take_back(int played)
{
  while (played-- > 0)
    popgo();
}

}  // namespace

// ---------------------------------------------------------------------------
// Move sequences
// ---------------------------------------------------------------------------

int play_attack_defend_n(int color, int do_attack, point_list moves, int ai, int aj)
{
  int played = play_sequence(color, moves);
  int result;
  if (do_attack) {
    if (p[ai][aj] == EMPTY)
      result = 1;
    else
      result = attack(ai, aj, NULL, NULL);
  }
  else if (p[ai][aj] == EMPTY)
    result = 0;
  else {
    result = find_defense(ai, aj, NULL, NULL);
    if (result == 0)
      result = attack(ai, aj, NULL, NULL) == 0 ? 1 : 0;
  }
  take_back(played);
  return result;
}

int play_attack_defend2_n(int color, int do_attack, point_list moves, int ai, int aj, int bi,
                          int bj)
{
  int played = play_sequence(color, moves);
  int result;
  bool captured = p[ai][aj] == EMPTY || p[bi][bj] == EMPTY;
  if (do_attack)
    result = (captured || attack_either(ai, aj, bi, bj)) ? 1 : 0;
  else
    result = (!captured && defend_both(ai, aj, bi, bj)) ? 1 : 0;
  take_back(played);
  return result;
}

int play_break_through_n(int color, point_list moves, int ai, int aj, int bi, int bj, int ci,
                         int cj)
{
  int played = play_sequence(color, moves);
  int result;
  if (p[ai][aj] == EMPTY || p[bi][bj] == EMPTY || p[ci][cj] == EMPTY)
    result = 1;
  else
    result = break_through(ai, aj, bi, bj, ci, cj);
  take_back(played);
  return result;
}

// ---------------------------------------------------------------------------
// Attacks and defences of one move
// ---------------------------------------------------------------------------

int does_attack(int ti, int tj, int ai, int aj)
{
  int color = p[ai][aj];
  int other = OTHER_COLOR(color);
  int di = -1;
  int dj = -1;

  if (stackp == 0) {
    if (worm[ai][aj].attack_code != 0 && worm[ai][aj].defend_code == 0)
      return 0;
    di = worm[ai][aj].defendi;
    dj = worm[ai][aj].defendj;
  }
  else {
    int acode, dcode;
    attack_and_defend(ai, aj, &acode, NULL, NULL, &dcode, &di, &dj);
    if (acode != 0 && dcode == 0)
      return 0;
  }

  int result = 0;
  if (trymove(ti, tj, other, "does_attack-A", ai, aj, EMPTY, -1, -1)) {
    if (p[ai][aj] == EMPTY || !find_defense(ai, aj, NULL, NULL)) {
      result = WIN;
      increase_depth_values();
      if (has_point(di, dj) && p[ai][aj] != EMPTY
          && trymove(di, dj, color, "does_attack-B", ai, aj, EMPTY, -1, -1)) {
        if (p[ai][aj] != EMPTY && !attack(ai, aj, NULL, NULL))
          result = 0;
        popgo();
      }
      decrease_depth_values();
    }
    popgo();
  }
  return result;
}

int does_defend(int ti, int tj, int ai, int aj)
{
  int color = p[ai][aj];
  int other = OTHER_COLOR(color);
  int si, sj;

  if (stackp == 0) {
    if (worm[ai][aj].attack_code == 0)
      return 0;
    si = worm[ai][aj].attacki;
    sj = worm[ai][aj].attackj;
  }
  else if (!attack(ai, aj, &si, &sj))
    return 0;

  // A recorded attack may stand without its point (cleared by the review);
  // the defence then only has to stop the attack by reading.
  int result = 0;
  if (trymove(ti, tj, color, "does_defend-A", ai, aj, EMPTY, -1, -1)) {
    if (!attack(ai, aj, NULL, NULL)) {
      result = 1;
      increase_depth_values();
      if (has_point(si, sj) && trymove(si, sj, other, "does_defend-B", ai, aj, EMPTY, -1, -1)) {
        if (p[ai][aj] == EMPTY || !find_defense(ai, aj, NULL, NULL))
          result = 0;
        popgo();
      }
      decrease_depth_values();
    }
    popgo();
  }
  return result;
}

int defend_against(int ti, int tj, int color, int ai, int aj)
{
  int result = 0;
  if (trymove(ti, tj, color, "defend_against", -1, -1, EMPTY, -1, -1)) {
    if (safe_move(ai, aj, OTHER_COLOR(color)) == 0)
      result = 1;
    popgo();
  }
  return result;
}

// The cut marks of the connection patterns: in black's eye array they say
// where white can cut black, in white's where black can cut white.
int cut_possible(int i, int j, int color)
{
  const eye_data &e = (color == WHITE ? black_eye : white_eye)[i][j];
  return e.cut || (e.type & EYE_CUT_POINT) ? 1 : 0;
}

int somewhere(int color, point_list points)
{
  for (const board_point &q : points) {
    if (!ON_BOARD(q.i, q.j) || p[q.i][q.j] != color)
      continue;
    if (stackp > 0 || dragon[q.i][q.j].matcher_status != DEAD)
      return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Lunches and changes of recorded attacks and defences
// ---------------------------------------------------------------------------

namespace {

// Whether one of the eight neighbours of (i, j) belongs to the worm at (m, n).
bool touches_worm(int i, int j, int m, int n)
{
  for (int k = 0; k < 8; k++) {
    int ai = i + deltai[k];
    int aj = j + deltaj[k];
    if (ON_BOARD(ai, aj) && p[ai][aj] == p[m][n] && is_same_worm(ai, aj, m, n))
      return true;
  }
  return false;
}

}  // namespace

int find_lunch(int m, int n, int *wi, int *wj, int *ai, int *aj)
{
  ASSERT1(p[m][n] != 0, m, n);
  ASSERT1(stackp == 0, m, n);
  int other = OTHER_COLOR(p[m][n]);
  int ci = -1;
  int cj = -1;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != other || !touches_worm(i, j, m, n))
        continue;
      const worm_data &w = worm[i][j];
      if (w.attack_code == 0 || w.ko)
        continue;
      if (ci == -1 || w.cutstone > worm[ci][cj].cutstone
          || (w.cutstone == worm[ci][cj].cutstone && w.liberties < worm[ci][cj].liberties)) {
        ci = w.origini;
        cj = w.originj;
      }
    }
  if (ci == -1)
    return 0;
  if (wi) {
    *wi = ci;
    *wj = cj;
  }
  if (ai) {
    *ai = worm[ci][cj].attacki;
    *aj = worm[ci][cj].attackj;
  }
  return 1;
}

namespace {

// A worm's recorded attack or defence: its code and point in the worm
// record, and the move reasons that stand for it.
struct recorded_move {
  const char *name;                                // "attack" or "defense", in traces
  int worm_data::*code;
  int worm_data::*i;
  int worm_data::*j;
  void (*add_reason)(int ti, int tj, int ai, int aj);
  void (*remove_reason)(int ti, int tj, int ai, int aj);
};

const recorded_move recorded_attack = {"attack", &worm_data::attack_code, &worm_data::attacki,
                                       &worm_data::attackj, add_attack_move, remove_attack_move};
const recorded_move recorded_defense = {"defense", &worm_data::defend_code, &worm_data::defendi,
                                        &worm_data::defendj, add_defense_move,
                                        remove_defense_move};

// Sets the recorded move of the worm at (ai, aj) to (ti, tj) with `code`,
// or removes it when ti is -1, and keeps its move reason in step.
void change_recorded_move(const recorded_move &kind, int ai, int aj, int ti, int tj, int code)
{
  ASSERT1(stackp == 0, ai, aj);
  ASSERT1(p[ai][aj] != 0, ai, aj);
  ASSERT1(ti == -1 || p[ti][tj] == 0, ti, tj);
  worm_data &w = worm[worm[ai][aj].origini][worm[ai][aj].originj];
  int oldi = w.*kind.i;
  int oldj = w.*kind.j;

  if (ti == -1)
    TRACE("Removed %s of %m (was %m).\n", kind.name, ai, aj, oldi, oldj);
  else if (has_point(oldi, oldj))
    TRACE("Moved %s of %m from %m to %m.\n", kind.name, ai, aj, oldi, oldj, ti, tj);
  else
    TRACE("Setting %s of %m to %m.\n", kind.name, ai, aj, ti, tj);

  w.*kind.code = code;
  w.*kind.i = ti;
  w.*kind.j = tj;
  propagate_worm(w.origini, w.originj);

  if (ti != -1)
    kind.add_reason(ti, tj, ai, aj);
  else if (has_point(oldi, oldj))
    kind.remove_reason(oldi, oldj, ai, aj);
}

}  // namespace

void change_attack(int ai, int aj, int ti, int tj, int acode)
{
  change_recorded_move(recorded_attack, ai, aj, ti, tj, acode);
}

void change_defense(int ai, int aj, int ti, int tj, int dcode)
{
  // A string that can be attacked and loses its only recorded defence is
  // dead, and so is its dragon.
  const worm_data &w = worm[worm[ai][aj].origini][worm[ai][aj].originj];
  bool loses_defense = ti == -1 && w.attack_code != 0 && w.defend_code != 0;
  change_recorded_move(recorded_defense, ai, aj, ti, tj, dcode);
  if (loses_defense) {
    int di = dragon[ai][aj].origini;
    int dj = dragon[ai][aj].originj;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++)
        if (dragon[i][j].origini == di && dragon[i][j].originj == dj)
          dragon[i][j].status = DEAD;
  }
}

void change_matcher_status(int x, int y, int status)
{
  int oi = dragon[x][y].origini;
  int oj = dragon[x][y].originj;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (dragon[i][j].origini == oi && dragon[i][j].originj == oj)
        dragon[i][j].matcher_status = status;
}

// ---------------------------------------------------------------------------
// Liberties of a move and unconditional life
// ---------------------------------------------------------------------------

int is_worm_origin(int wi, int wj, int i, int j)
{
  return worm[wi][wj].origini == i && worm[wi][wj].originj == j;
}

int accurate_approxlib(int m, int n, int color, int maxlib, int *libi, int *libj)
{
  ASSERT1(p[m][n] == 0, m, n);
  ASSERT1(color != 0, m, n);
  int libs = 0;
  if (tryko(m, n, color, "accurate approxlib", EMPTY, -1, -1)) {
    if (libi == NULL)
      libs = countlib(m, n);
    else
      libs = findlib(m, n, maxlib, libi, libj);
    popgo();
  }
  return libs;
}

namespace {

// A private copy of the board for the unconditional-life analysis, which
// lets the opponent fill every liberty of every string: far more moves
// than the move stack holds.  Legality follows the trial moves: no
// suicide, and no retaking of a ko unless the ko rule is waived.
class scratch_board {
public:
  scratch_board()
  {
    std::memcpy(b, p, sizeof b);
    ko_i = board_ko_i;
    ko_j = board_ko_j;
    ko_color = EMPTY;
    if (ON_BOARD(ko_i, ko_j)) {
      int ni = (ko_i > 0) ? ko_i - 1 : ko_i + 1;
      ko_color = OTHER_COLOR(b[ni][ko_j]);
    }
    std::memset(mark, 0, sizeof mark);
    generation = 0;
  }

  int at(int i, int j) const { return b[i][j]; }

  // Liberties of the string at (i, j); at most maxlist of them are listed.
  int liberties(int i, int j, int maxlist = 0, int *libi = nullptr, int *libj = nullptr)
  {
    new_generation();
    int libs = 0;
    walk_string(i, j, b[i][j], [&](int, int) {}, [&](int li, int lj) {
      if (libs < maxlist) {
        libi[libs] = li;
        libj[libs] = lj;
      }
      libs++;
    });
    return libs;
  }

  // Liberties a stone of color at the empty (i, j) would have, ignoring
  // captures, counted up to maxlib.
  int approxlib(int i, int j, int color, int maxlib)
  {
    b[i][j] = (Intersection)color;
    int libs = liberties(i, j);
    b[i][j] = EMPTY;
    return libs < maxlib ? libs : maxlib;
  }

  bool play(int i, int j, int color, bool ignore_ko)
  {
    if (b[i][j] != EMPTY)
      return false;
    if (!ignore_ko && i == ko_i && j == ko_j && color == ko_color)
      return false;
    b[i][j] = (Intersection)color;
    int other = OTHER_COLOR(color);
    int captured = 0;
    int capi = -1, capj = -1;
    FOR_EACH_NEIGHBOR(i, j, ai, aj) {
      if (b[ai][aj] == other && liberties(ai, aj) == 0) {
        int removed = remove_string(ai, aj);
        captured += removed;
        capi = ai;
        capj = aj;
      }
    }
    if (liberties(i, j) == 0) {
      b[i][j] = EMPTY;
      return false;
    }
    ko_i = ko_j = -1;
    ko_color = EMPTY;
    int libi[2], libj[2];
    if (captured == 1 && string_size(i, j) == 1 && liberties(i, j, 2, libi, libj) == 1) {
      ko_i = capi;
      ko_j = capj;
      ko_color = other;
    }
    return true;
  }

  // Saving and restoring the whole state, for moves that are taken back.
  struct state {
    Intersection b[MAX_BOARD][MAX_BOARD];
    int ko_i, ko_j, ko_color;
  };
  void save(state &s) const
  {
    std::memcpy(s.b, b, sizeof b);
    s.ko_i = ko_i;
    s.ko_j = ko_j;
    s.ko_color = ko_color;
  }
  void restore(const state &s)
  {
    std::memcpy(b, s.b, sizeof b);
    ko_i = s.ko_i;
    ko_j = s.ko_j;
    ko_color = s.ko_color;
  }

  // Whether (i, j) is the last stone of its string in row-major order.
  bool is_last_stone(int i, int j)
  {
    new_generation();
    bool last = true;
    walk_string(i, j, b[i][j], [&](int si, int sj) {
      if (si > i || (si == i && sj > j))
        last = false;
    }, [](int, int) {});
    return last;
  }

private:
  Intersection b[MAX_BOARD][MAX_BOARD];
  int ko_i, ko_j;
  int ko_color;                       // the colour the ko rule keeps from (ko_i, ko_j)
  int mark[MAX_BOARD][MAX_BOARD];
  int generation;

  void new_generation() { generation++; }

  // Visits every stone of the string at (i, j) and every empty point next
  // to it once.
  template <class StoneFn, class LibertyFn>
  void walk_string(int i, int j, int color, StoneFn stone, LibertyFn liberty)
  {
    int stacki[MAX_BOARD * MAX_BOARD];
    int stackj[MAX_BOARD * MAX_BOARD];
    int top = 0;
    mark[i][j] = generation;
    stacki[top] = i;
    stackj[top] = j;
    top++;
    while (top > 0) {
      top--;
      int si = stacki[top];
      int sj = stackj[top];
      stone(si, sj);
      FOR_EACH_NEIGHBOR(si, sj, ai, aj) {
        if (mark[ai][aj] == generation)
          continue;
        if (b[ai][aj] == EMPTY) {
          mark[ai][aj] = generation;
          liberty(ai, aj);
        }
        else if (b[ai][aj] == color) {
          mark[ai][aj] = generation;
          stacki[top] = ai;
          stackj[top] = aj;
          top++;
        }
      }
    }
  }

  int string_size(int i, int j)
  {
    new_generation();
    int stones = 0;
    walk_string(i, j, b[i][j], [&](int, int) { stones++; }, [](int, int) {});
    return stones;
  }

  int remove_string(int i, int j)
  {
    new_generation();
    int removed = 0;
    walk_string(i, j, b[i][j], [&](int si, int sj) {
      b[si][sj] = EMPTY;
      removed++;
    }, [](int, int) {});
    return removed;
  }
};

// The strings of color on the scratch board, by the last stone of each in
// row-major order.
int list_strings(scratch_board &sb, int color, int *si, int *sj)
{
  int count = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (sb.at(i, j) == color && sb.is_last_stone(i, j)) {
        si[count] = i;
        sj[count] = j;
        count++;
      }
  return count;
}

// The opponent plays on every liberty of the string at (i, j) where it can.
void fill_liberties(scratch_board &sb, int i, int j, int other)
{
  int libi[MAXLIBS];
  int libj[MAXLIBS];
  int libs = sb.liberties(i, j, MAXLIBS, libi, libj);
  if (libs > MAXLIBS)
    libs = MAXLIBS;
  for (int k = 0; k < libs; k++)
    sb.play(libi[k], libj[k], other, false);
}

// First the opponent captures whatever it can capture, repeatedly.
void capture_what_can_be_captured(scratch_board &sb, int color)
{
  int other = OTHER_COLOR(color);
  static int si[MAX_BOARD * MAX_BOARD];
  static int sj[MAX_BOARD * MAX_BOARD];
  bool captured;
  do {
    captured = false;
    int strings = list_strings(sb, color, si, sj);
    for (int k = 0; k < strings; k++) {
      if (sb.at(si[k], sj[k]) != color)
        continue;
      scratch_board::state before;
      sb.save(before);
      fill_liberties(sb, si[k], sj[k], other);
      if (sb.at(si[k], sj[k]) != color) {
        captured = true;
        continue;
      }
      int libi[2], libj[2];
      if (sb.liberties(si[k], sj[k], 2, libi, libj) == 1) {
        bool success = sb.play(libi[0], libj[0], other, true);
        ASSERT1(success, libi[0], libj[0]);
        captured = true;
        continue;
      }
      sb.restore(before);
    }
  } while (captured);
}

// Then the opponent fills the remaining liberties, and its own stones in
// atari and with two liberties extend.
void fill_remaining_liberties(scratch_board &sb, int color)
{
  int other = OTHER_COLOR(color);
  static int si[MAX_BOARD * MAX_BOARD];
  static int sj[MAX_BOARD * MAX_BOARD];
  int strings = list_strings(sb, color, si, sj);
  for (int k = 0; k < strings; k++)
    if (sb.at(si[k], sj[k]) == color)
      fill_liberties(sb, si[k], sj[k], other);

  bool changed;
  do {
    changed = false;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        int libi[2], libj[2];
        if (sb.at(i, j) == other && sb.liberties(i, j, 2, libi, libj) == 1
            && sb.play(libi[0], libj[0], other, false))
          changed = true;
      }
  } while (changed);

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int libi[2], libj[2];
      if (sb.at(i, j) != other || sb.liberties(i, j, 2, libi, libj) != 2)
        continue;
      int d = (libi[0] - libi[1]) * (libi[0] - libi[1]) + (libj[0] - libj[1]) * (libj[0] - libj[1]);
      if (d != 1)
        continue;
      int own0 = sb.approxlib(libi[0], libj[0], color, 4);
      int own1 = sb.approxlib(libi[1], libj[1], color, 4);
      int opp0 = sb.approxlib(libi[0], libj[0], other, 4);
      int opp1 = sb.approxlib(libi[1], libj[1], other, 4);
      if (own0 < own1 || (own0 == own1 && opp0 < opp1))
        sb.play(libi[1], libj[1], other, false);
      else
        sb.play(libi[0], libj[0], other, false);
    }
}

}  // namespace

void unconditional_life(int unconditional_territory[MAX_BOARD][MAX_BOARD], int color)
{
  int other = OTHER_COLOR(color);
  static scratch_board sb;
  sb = scratch_board();

  capture_what_can_be_captured(sb, color);
  fill_remaining_liberties(sb, color);

  std::memset(unconditional_territory, 0, sizeof(int) * MAX_BOARD * MAX_BOARD);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int libi[MAXLIBS], libj[MAXLIBS];
      if (sb.at(i, j) == color) {
        unconditional_territory[i][j] = 1;
        if (sb.is_last_stone(i, j)) {
          int libs = sb.liberties(i, j, MAXLIBS, libi, libj);
          for (int k = 0; k < libs && k < MAXLIBS; k++)
            unconditional_territory[libi[k]][libj[k]] = 2;
        }
      }
      else if (sb.at(i, j) == other && sb.liberties(i, j, 2, libi, libj) == 1) {
        unconditional_territory[i][j] = 2;
        unconditional_territory[libi[0]][libj[0]] = 2;
      }
    }
}

// ---------------------------------------------------------------------------
// Blunder check
// ---------------------------------------------------------------------------

namespace {

// A neighbour with more liberties than the move, in an alive dragon that
// is not secure, must survive the move by owl reading.  Returns 0 when it
// does not, 1 when no such neighbour exists
// and -1 when one exists and survives.
int check_weakened_neighbors(int i, int j, int libs, int size, int *di, int *dj)
{
  bool found = false;
  FOR_EACH_NEIGHBOR(i, j, ai, aj) {
    if (p[ai][aj] == EMPTY || worm[ai][aj].liberties <= libs)
      continue;
    found = true;
    const dragon_data &d = dragon[ai][aj];
    const dragon_data2 *d2 = dragon2_of(ai, aj);
    if (d.matcher_status != ALIVE || d.size < size || !d2)
      continue;
    int safety = d2->safety;
    if (safety == INVINCIBLE || safety == STRONGLY_ALIVE)
      continue;
    if (!owl_confirm_safety(i, j, ai, aj, di, dj))
      return 0;
  }
  return found ? -1 : 1;
}

// The reading depths raised by one level for the span of a check, put
// back however the check returns.
class raised_depths {
public:
  raised_depths() { raise(); }
  ~raised_depths()
  {
    if (raised_)
      decrease_depth_values();
  }
  raised_depths(const raised_depths &) = delete;
  raised_depths &operator=(const raised_depths &) = delete;
  void raise()
  {
    increase_depth_values();
    raised_ = true;
  }
  void lower()
  {
    decrease_depth_values();
    raised_ = false;
  }

private:
  bool raised_ = false;
};

// The move under check on the board, taken back however the check returns.
class checked_move {
public:
  checked_move(int i, int j, int color) : i_(i), j_(j), color_(color) {}
  ~checked_move()
  {
    if (played_)
      popgo();
  }
  checked_move(const checked_move &) = delete;
  checked_move &operator=(const checked_move &) = delete;
  bool play()
  {
    played_ = trymove(i_, j_, color_, "confirm_safety", -1, -1, EMPTY, -1, -1) != 0;
    return played_;
  }
  void take_back()
  {
    popgo();
    played_ = false;
  }
  bool on_board() const { return played_; }

private:
  int i_, j_, color_;
  bool played_ = false;
};

// With the move on the board (trial): does some own worm become
// attackable, or some dead opponent worm defendable?  The owl question
// about a defendable worm is asked with the move and the raised depths
// taken back, both put back afterwards.  Returns false when the move is found unsafe.
bool worms_stay_safe(checked_move &trial, raised_depths &depths, int i, int j, int color,
                     int size, int *di, int *dj)
{
  for (int m = 0; m < board_size && trial.on_board(); m++)
    for (int n = 0; n < board_size && trial.on_board(); n++) {
      if ((m == i && n == j) || !is_worm_origin(m, n, m, n) || worm[m][n].color != p[m][n])
        continue;
      const worm_data &w = worm[m][n];
      if (w.size < size || p[m][n] == EMPTY)
        continue;
      if (w.color == color) {
        if (w.attack_code == 0 && attack(m, n, NULL, NULL)) {
          int ti = -1, tj = -1;
          find_defense(m, n, &ti, &tj);
          if (di) {
            *di = ti;
            *dj = tj;
          }
          TRACE("After %m Worm at %m becomes attackable.\n", i, j, m, n);
          return false;
        }
      }
      else if (w.attack_code != 0 && w.defend_code == 0 && find_defense(m, n, NULL, NULL)) {
        trial.take_back();
        depths.lower();
        bool unsafe = owl_does_attack(i, j, m, n) != WIN;
        // A replay refused leaves the verdict as it stands.
        if (!trial.play())
          return !unsafe;
        depths.raise();
        if (unsafe) {
          int ti = -1, tj = -1;
          attack(m, n, &ti, &tj);
          if (di) {
            *di = ti;
            *dj = tj;
          }
          TRACE("After %m worm at %m becomes defendable.\n", i, j, m, n);
          return false;
        }
      }
    }
  return true;
}

// A move with two liberties is unsafe when the opponent's move on either
// of them is a working double atari.
bool survives_double_atari(const int libi[2], const int libj[2], int color, int *di, int *dj)
{
  int other = OTHER_COLOR(color);
  for (int k = 0; k < 2; k++) {
    if (!double_atari(libi[k], libj[k], other))
      continue;
    if (di && safe_move(libi[k], libj[k], color) == WIN) {
      *di = libi[k];
      *dj = libj[k];
    }
    TRACE("Double threat appears at %m.\n", libi[k], libj[k]);
    return false;
  }
  return true;
}

}  // namespace

int confirm_safety(int i, int j, int color, int size, int *di, int *dj)
{
  int libi[5], libj[5];
  int libs = accurate_approxlib(i, j, color, 5, libi, libj);
  if (di) {
    *di = -1;
    *dj = -1;
  }
  TRACE("Checking safety of a %s move at %m\n", color_to_string(color), i, j);
  verbose_guard guard;
  if (verbose > 0)
    verbose--;

  int ai, aj;
  if (!atari_atari_confirm_safety(color, i, j, &ai, &aj, size)) {
    // A combination the search found no defence against reports none.
    if (di && ON_BOARD(ai, aj)) {
      *di = ai;
      *dj = aj;
    }
    TRACE("Combination attack appears at %m.\n", ai, aj);
    return 0;
  }

  if (libs > 4)
    return 1;

  int neighbors = check_weakened_neighbors(i, j, libs, size, di, dj);
  if (neighbors == 0)
    return 0;
  if (neighbors == 1)
    return 1;

  raised_depths depths;
  checked_move trial(i, j, color);
  if (!trial.play())
    return 1;
  bool safe = worms_stay_safe(trial, depths, i, j, color, size, di, dj);
  if (safe && trial.on_board() && libs == 2)
    safe = survives_double_atari(libi, libj, color, di, dj);
  return safe ? 1 : 0;
}

int double_atari(int m, int n, int color)
{
  if (!ON_BOARD(m, n))
    return 0;
  int other = OTHER_COLOR(color);
  static const int diag_i[4] = {1, -1, -1, 1};
  static const int diag_j[4] = {-1, -1, 1, 1};
  for (int k = 0; k < 4; k++) {
    int di = m + diag_i[k];
    int dj = n + diag_j[k];
    if (!ON_BOARD(di, dj))
      continue;
    int ai = m, aj = n + diag_j[k];
    int bi = m + diag_i[k], bj = n;
    if (p[di][dj] != color || p[ai][aj] != other || p[bi][bj] != other)
      continue;
    if (!trymove(m, n, color, "double_atari", -1, -1, EMPTY, -1, -1))
      continue;
    bool works = countlib(m, n) > 1
                 && (p[ai][aj] == EMPTY || p[bi][bj] == EMPTY || !defend_both(ai, aj, bi, bj));
    popgo();
    if (works)
      return 1;
  }
  return 0;
}

void who_wins(int color, float komi, FILE *outfile)
{
  (void)color;
  float result = estimate_score(komi, NULL, NULL);
  if (result == 0.0)
    std::fprintf(outfile, "Result: jigo   ");
  else
    std::fprintf(outfile, "Result: %c+%.1f   ", result > 0.0 ? 'W' : 'B',
                 result > 0.0 ? result : -result);
}
