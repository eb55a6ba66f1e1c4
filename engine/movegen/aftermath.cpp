// The aftermath: at the end of a game the position is played out on the
// board, both sides generating careful moves and, when those run out,
// moves that capture dead stones, fill neutral points and close
// territory, until two passes.  The points each side controls then give
// the final status of every point of the game position and the score.
// aftermath_genmove is also the move generator's last resort when the
// engine is asked to capture dead stones instead of passing.
#define QV_ASSERT_UNIT "aftermath.c"

#include <cstdarg>
#include <cstring>

#include "liberty.h"

namespace {

struct aftermath_data {
  int white_captured;           // white stones captured before the play-out
  int black_captured;           // black stones captured before the play-out
  int white_prisoners;          // white stones of the game position found dead
  int black_prisoners;          // black stones found dead
  int white_territory;          // points controlled by white (empty or a dead black stone)
  int black_territory;          // points controlled by black
  int white_area;               // points controlled by white, plus white stones in seki
  int black_area;               // the same for black
  int white_control[MAX_BOARD][MAX_BOARD];  // 1 where white controlled the point at the end
  int black_control[MAX_BOARD][MAX_BOARD];  // 1 where black controlled it
  int final_status[MAX_BOARD][MAX_BOARD];   // final status of each point of the game position
};

aftermath_data aftermath;

// The key of the last play-out: the colour to move (0 before the first
// play-out, which no colour equals), the board size, the captures and the
// stones.
int current_color = 0;
int current_size = 0;
int current_white_captured = 0;
int current_black_captured = 0;
int current_board[MAX_BOARD][MAX_BOARD];

// ---------------------------------------------------------------------------
// aftermath_genmove: the distance map and the move sources in order
// ---------------------------------------------------------------------------

constexpr int UNREACHED = -1;

struct aftermath_move {
  int color;
  int other;
  int do_capture_dead_stones;
  int distance[MAX_BOARD][MAX_BOARD];  // 0 controlled, k reached at k, -1 unreached
  float owl_hotspot[MAX_BOARD][MAX_BOARD];
  float reading_hotspot[MAX_BOARD][MAX_BOARD];
  int closest_opponenti = -1, closest_opponentj = -1;
  int closest_owni = -1, closest_ownj = -1;
};

int hotspot_bonus(float value)
{
  return (int)(20.0f * value);
}

bool unconditionally(int i, int j, int status)
{
  return worm[i][j].unconditional_status == status;
}

// Debug prints meant for standard output go to the error stream while
// standard output carries a protocol.
void debug_output(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  vgprintf(protocol_on_stdout ? stderr : stdout, format, ap);
  va_end(ap);
}

// Step 2: the mover's unconditionally alive stones (and the opponent's
// unconditionally dead ones, unless they are to be captured) lie at
// distance 0; the distance grows through empty points, and the stones it
// reaches take it without passing it on.
void compute_distances(aftermath_move &a)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      a.distance[i][j] = UNREACHED;
      if (p[i][j] == a.color && unconditionally(i, j, ALIVE))
        a.distance[i][j] = 0;
      else if (p[i][j] == a.other && unconditionally(i, j, DEAD) && !a.do_capture_dead_stones)
        a.distance[i][j] = 0;
    }

  bool added_empty = true;
  for (int k = 0; added_empty; k++) {
    added_empty = false;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        if (a.distance[i][j] != UNREACHED)
          continue;
        FOR_EACH_NEIGHBOR(i, j, ai, aj) {
          if (a.distance[ai][aj] != k || (k > 0 && p[ai][aj] != EMPTY))
            continue;
          if (p[i][j] == EMPTY) {
            a.distance[i][j] = k + 1;
            added_empty = true;
          }
          else if (k > 0) {
            a.distance[i][j] = k + 1;
            if (p[i][j] == a.other && a.closest_opponenti == -1) {
              a.closest_opponenti = i;
              a.closest_opponentj = j;
            }
            else if (p[i][j] == a.color && a.closest_owni == -1) {
              a.closest_owni = i;
              a.closest_ownj = j;
            }
          }
          break;
        }
      }
  }
}

// Step 3: the distance map under DEBUG_AFTERMATH.
void print_distances(const aftermath_move &a)
{
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++) {
      int d = a.distance[i][j];
      if (d > 0)
        debug_output("%2d", d);
      else if (d == 0)
        debug_output(p[i][j] == WHITE ? " o" : p[i][j] == BLACK ? " x" : " ?");
      else
        debug_output(p[i][j] == WHITE ? " O" : p[i][j] == BLACK ? " X" : " .");
    }
    debug_output("\n");
  }
  debug_output("Closest opponent %m", a.closest_opponenti, a.closest_opponentj);
  if (a.closest_opponenti != -1)
    debug_output(", distance %d\n", a.distance[a.closest_opponenti][a.closest_opponentj]);
  else
    debug_output("\n");
  debug_output("Closest own %m", a.closest_owni, a.closest_ownj);
  if (a.closest_owni != -1)
    debug_output(", distance %d\n", a.distance[a.closest_owni][a.closest_ownj]);
  else
    debug_output("\n");
}

bool is_strong(int i, int j)
{
  int safety = dragon_safety_at(i, j);
  return safety == STRONGLY_ALIVE || safety == INVINCIBLE;
}

// Step 4: a point on the edge below one of the mover's strong stones,
// where a stone would have more liberties than the stone above it; only
// where the reading went to some trouble.
bool close_edge(const aftermath_move &a, int *i, int *j)
{
  int best_score = 5;
  int besti = -1, bestj = -1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != EMPTY)
        continue;
      int libs = approxlib(m, n, a.color, 3, NULL, NULL);
      if (libs < 3)
        continue;
      bool below_strong_stone = false;
      for (int k = 0; k < 4; k++) {
        int ai = m + deltai[k], aj = n + deltaj[k];
        if (ON_BOARD(m - deltai[k], n - deltaj[k]) || !ON_BOARD(ai, aj))
          continue;
        if (p[ai][aj] == a.color && countlib(ai, aj) < libs && is_strong(ai, aj))
          below_strong_stone = true;
      }
      if (!below_strong_stone)
        continue;
      int score = hotspot_bonus(a.owl_hotspot[m][n] + a.reading_hotspot[m][n]);
      if (score > best_score) {
        best_score = score;
        besti = m;
        bestj = n;
      }
    }
  if (besti == -1 || safe_move(besti, bestj, a.color) != WIN)
    return false;
  DEBUG(DEBUG_AFTERMATH, "Closing edge at %m\n", besti, bestj);
  *i = besti;
  *j = bestj;
  return true;
}

// Step 5: an opponent string in atari next to a controlled point is
// captured, unless taking a single stone puts the capturer in atari.
bool capture_next_to_control(const aftermath_move &a, int *i, int *j)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != a.other || unconditionally(m, n, DEAD) || countlib(m, n) != 1)
        continue;
      bool touches_control = false;
      FOR_EACH_NEIGHBOR(m, n, ai, aj)
        touches_control = touches_control || a.distance[ai][aj] == 0;
      if (!touches_control)
        continue;
      int li, lj;
      findlib(m, n, 1, &li, &lj);
      if (countstones(m, n) == 1 && is_self_atari(li, lj, a.color))
        continue;
      if (!is_legal(li, lj, a.color))
        continue;
      *i = li;
      *j = lj;
      return true;
    }
  return false;
}

// The score of an empty point at distance 1 as the way towards the target:
// it should touch weak strings, own ones most.
int approach_score(const aftermath_move &a, int m, int n)
{
  int score = 0;
  bool touches_stone = false;
  int counted_i[4], counted_j[4];
  int counted = 0;
  FOR_EACH_NEIGHBOR(m, n, ai, aj) {
    if (p[ai][aj] != EMPTY)
      touches_stone = true;
    if (a.distance[ai][aj] < 1) {
      score -= 1;
      continue;
    }
    if (p[ai][aj] == EMPTY) {
      score += 1;
      continue;
    }
    int oi, oj;
    find_origin(ai, aj, &oi, &oj);
    bool seen = false;
    for (int c = 0; c < counted; c++)
      seen = seen || (counted_i[c] == oi && counted_j[c] == oj);
    if (seen) {
      score -= 1;
      continue;
    }
    counted_i[counted] = oi;
    counted_j[counted] = oj;
    counted++;
    int libs = countlib(ai, aj);
    if (p[ai][aj] == a.color) {
      int stones = countstones(ai, aj);
      score += stones > 2 ? 8 : 7;
      if (stones > 4)
        score += 1;
      if (libs < 4)
        score += 1;
      if (libs < 3)
        score += 1;
    }
    else {
      int opponent_libs = approxlib(m, n, a.other, libs + 1, NULL, NULL);
      score += opponent_libs >= libs ? 2 : 1;
      if (opponent_libs > libs)
        score += 1;
    }
  }
  if (is_suicide(m, n, a.other))
    score -= 3;
  return touches_stone ? score : 0;
}

// Step 7: towards the closest uncontrolled stone, own first: a point at
// distance 1 on the way to it.
bool approach(const aftermath_move &a, int *i, int *j)
{
  int ti = a.closest_owni, tj = a.closest_ownj;
  if (ti == -1) {
    ti = a.closest_opponenti;
    tj = a.closest_opponentj;
  }
  int bi = ti, bj = tj;
  if (a.distance[ti][tj] == 2) {
    int best_score = 0;
    for (int m = 0; m < board_size; m++)
      for (int n = 0; n < board_size; n++) {
        if (p[m][n] != EMPTY || a.distance[m][n] != 1)
          continue;
        int score = approach_score(a, m, n);
        if (score > best_score) {
          best_score = score;
          bi = m;
          bj = n;
        }
      }
  }
  while (a.distance[bi][bj] >= 2) {
    bool stepped = false;
    FOR_EACH_NEIGHBOR(bi, bj, ai, aj)
      if (p[ai][aj] == EMPTY && a.distance[ai][aj] == a.distance[bi][bj] - 1) {
        bi = ai;
        bj = aj;
        stepped = true;
        break;
      }
    if (!stepped)
      return false;
  }
  if (p[bi][bj] != EMPTY || !is_legal(bi, bj, a.color))
    return false;
  *i = bi;
  *j = bj;
  return true;
}

// What one unreached empty point shows of its eight neighbours.
struct point_view {
  int empty = 0;
  int own_orth = 0;
  int own_diag = 0;
  int distinct_own = 0;
  int opp = 0;
  int status = UNKNOWN;         // ALIVE or INVINCIBLE from an own neighbour, else UNKNOWN
  int defenderi = -1, defenderj = -1;
  int score = 0;
  bool ruled_out = false;
};

bool same_origin_seen(const int *oi, const int *oj, int count, int i, int j)
{
  for (int c = 0; c < count; c++)
    if (oi[c] == i && oj[c] == j)
      return true;
  return false;
}

// Whether a neighbour of (i, j) holds a stone of other whose dragon is
// DEAD, and whether another is empty with other not in self-atari there.
void look_around_origin(int i, int j, int other, bool *dead_opponent, bool *open_point)
{
  *dead_opponent = false;
  *open_point = false;
  FOR_EACH_NEIGHBOR(i, j, ai, aj) {
    if (p[ai][aj] == other && dragon[ai][aj].matcher_status == DEAD)
      *dead_opponent = true;
    else if (p[ai][aj] == EMPTY && !is_self_atari(ai, aj, other))
      *open_point = true;
  }
}

void view_own_neighbor(const aftermath_move &a, int m, int n, int ai, int aj, bool orth,
                       point_view &v, int *own_i, int *own_j, int *owns)
{
  v.defenderi = ai;
  v.defenderj = aj;
  if (dragon[ai][aj].matcher_status == ALIVE && v.status == UNKNOWN)
    v.status = ALIVE;
  if (dragon_safety_at(ai, aj) == INVINCIBLE)
    v.status = INVINCIBLE;
  if (!orth) {
    v.own_diag++;
    return;
  }
  v.own_orth++;
  int oi, oj;
  find_origin(ai, aj, &oi, &oj);
  if (!same_origin_seen(own_i, own_j, *owns, oi, oj)) {
    own_i[*owns] = oi;
    own_j[(*owns)++] = oj;
    v.distinct_own++;
    if (countstones(ai, aj) == 1)
      v.score += 2;
  }
  if (countlib(ai, aj) < 3 && approxlib(m, n, a.color, 3, NULL, NULL) > 2) {
    bool dead_opponent, open_point;
    look_around_origin(oi, oj, a.other, &dead_opponent, &open_point);
    v.score += dead_opponent && open_point ? 5 : dead_opponent ? 3 : 1;
  }
}

void view_opponent_neighbor(int ai, int aj, bool orth, point_view &v, int *opp_i, int *opp_j,
                            int *opps)
{
  const dragon_data &d = dragon[ai][aj];
  if (orth && d.matcher_status == ALIVE) {
    v.ruled_out = true;
    return;
  }
  if (same_origin_seen(opp_i, opp_j, *opps, d.origini, d.originj))
    return;
  opp_i[*opps] = d.origini;
  opp_j[(*opps)++] = d.originj;
  if (orth) {
    v.empty++;
    v.opp++;
  }
  if (d.matcher_status != DEAD)
    return;
  if (orth && countlib(ai, aj) < 3 && countstones(ai, aj) > 2)
    v.score += 2;
  else
    v.score += 1;
  if (orth && countlib(ai, aj) == 1)
    v.score += 3;
}

// Step 8's score of an unreached empty point; 0 when it is ruled out.
int unreached_point_score(const aftermath_move &a, int m, int n, int *defenderi, int *defenderj)
{
  point_view v;
  int own_i[4], own_j[4], owns = 0;
  int opp_i[8], opp_j[8], opps = 0;
  bool any_own = false;
  for (int k = 0; k < 8; k++) {
    int ai = m + deltai[k], aj = n + deltaj[k];
    if (!ON_BOARD(ai, aj))
      continue;
    bool orth = k < 4;
    if (p[ai][aj] == EMPTY) {
      if (orth)
        v.empty++;
    }
    else if (p[ai][aj] == a.color) {
      any_own = true;
      view_own_neighbor(a, m, n, ai, aj, orth, v, own_i, own_j, &owns);
    }
    else
      view_opponent_neighbor(ai, aj, orth, v, opp_i, opp_j, &opps);
  }
  if (v.ruled_out || v.status == UNKNOWN || v.empty == 0 || !any_own)
    return 0;

  int score = v.score + 4 * v.empty;
  if (v.status == INVINCIBLE) {
    score += v.own_orth;
    if (v.own_orth < 2)
      score += v.own_diag;
    if (v.distinct_own > 1)
      score += 5 * v.distinct_own;
  }
  else if (v.empty > 2)
    score += v.own_diag;
  if (v.opp > 1)
    score += 10 * (v.opp - 1);
  int owl_bonus = hotspot_bonus(a.owl_hotspot[m][n]);
  int reading_bonus = hotspot_bonus(a.reading_hotspot[m][n]);
  score += owl_bonus + reading_bonus;
  DEBUG(DEBUG_AFTERMATH, "Score %M = %d (hotspot bonus %d + %d)\n", m, n, score, owl_bonus,
        reading_bonus);
  *defenderi = v.defenderi;
  *defenderj = v.defenderj;
  return score;
}

bool acceptable_unreached_move(const aftermath_move &a, int m, int n, int di, int dj)
{
  if (!is_legal(m, n, a.color) || !safe_move(m, n, a.color))
    return false;
  if (!is_strong(di, dj) && !owl_does_defend(m, n, di, dj))
    return false;
  return confirm_safety(m, n, a.color, 0, NULL, NULL) != 0;
}

// Step 8: the unreached empty points next to the mover's living stones,
// best first, as long as playing there is safe.
bool claim_unreached(const aftermath_move &a, int *i, int *j)
{
  int score[MAX_BOARD][MAX_BOARD];
  int defenderi[MAX_BOARD][MAX_BOARD], defenderj[MAX_BOARD][MAX_BOARD];
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      score[m][n] = 0;
      if (p[m][n] == EMPTY && a.distance[m][n] == UNREACHED)
        score[m][n] = unreached_point_score(a, m, n, &defenderi[m][n], &defenderj[m][n]);
    }

  while (true) {
    int best = 0;
    int bi = -1, bj = -1;
    for (int m = 0; m < board_size; m++)
      for (int n = 0; n < board_size; n++)
        if (score[m][n] > best) {
          best = score[m][n];
          bi = m;
          bj = n;
        }
    if (bi == -1)
      return false;
    if (acceptable_unreached_move(a, bi, bj, defenderi[bi][bj], defenderj[bi][bj])) {
      *i = bi;
      *j = bj;
      return true;
    }
    score[bi][bj] = 0;
  }
}

// The first orthogonal opponent neighbour of (m, n) that may still be
// taken; false when there is none.
bool attack_target(const aftermath_move &a, int m, int n, int *ti, int *tj)
{
  FOR_EACH_NEIGHBOR(m, n, ai, aj) {
    if (p[ai][aj] != a.other || dragon[ai][aj].matcher_status == ALIVE
        || dragon_safety_at(ai, aj) == INESSENTIAL)
      continue;
    if (unconditionally(ai, aj, DEAD) && !a.do_capture_dead_stones)
      continue;
    *ti = ai;
    *tj = aj;
    return true;
  }
  return false;
}

bool touches_own_essential_stone(const aftermath_move &a, int m, int n)
{
  FOR_EACH_NEIGHBOR(m, n, ai, aj)
    if (p[ai][aj] == a.color && dragon_safety_at(ai, aj) != INESSENTIAL)
      return true;
  return false;
}

// Whether the mover's stone at (m, n), extended out of atari as long as it
// is in atari, gets out of it.  Every trial move is taken back.
bool escapes_atari(const aftermath_move &a, int m, int n, bool extend)
{
  if (!trymove(m, n, a.color, "aftermath-A", -1, -1, EMPTY, -1, -1))
    return false;
  int played = 1;
  bool escaped = true;
  if (extend) {
    while (countlib(m, n) == 1) {
      int li, lj;
      findlib(m, n, 1, &li, &lj);
      if (!trymove(li, lj, a.color, "aftermath-B", -1, -1, EMPTY, -1, -1))
        break;
      played++;
    }
    escaped = countlib(m, n) > 1;
  }
  while (played-- > 0)
    popgo();
  return escaped;
}

// Step 9: an unreached empty point next to an opponent string that the
// owl can kill from there.  The point itself is the proposal; any
// extensions out of atari only show that the stone can be saved.
bool attack_from_unreached(const aftermath_move &a, int *i, int *j)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] != EMPTY || a.distance[m][n] != UNREACHED)
        continue;
      int ti, tj;
      if (!attack_target(a, m, n, &ti, &tj))
        continue;
      bool touches_own = touches_own_essential_stone(a, m, n);
      if (!escapes_atari(a, m, n, touches_own))
        continue;
      if (touches_own && is_self_atari(m, n, a.color))
        continue;
      if (!owl_does_attack(m, n, ti, tj))
        continue;
      *i = m;
      *j = n;
      return true;
    }
  return false;
}

// Step 10: the attack point of a dead opponent worm.
bool capture_dead_worm(const aftermath_move &a, int *i, int *j)
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      const worm_data &w = worm[m][n];
      if (p[m][n] != a.other || w.origini != m || w.originj != n)
        continue;
      int safety = dragon_safety_at(m, n);
      if (safety != DEAD && safety != TACTICALLY_DEAD)
        continue;
      if (w.attack_code == 0 || (w.unconditional_status != UNKNOWN && !a.do_capture_dead_stones))
        continue;
      if (!has_point(w.attacki, w.attackj) || !is_legal(w.attacki, w.attackj, a.color))
        continue;
      *i = w.attacki;
      *j = w.attackj;
      return true;
    }
  return false;
}

}  // namespace

int aftermath_genmove(int *i, int *j, int color, int under_control[MAX_BOARD][MAX_BOARD],
                      int do_capture_dead_stones)
{
  static aftermath_move a;
  a = aftermath_move{};
  a.color = color;
  a.other = OTHER_COLOR(color);
  a.do_capture_dead_stones = do_capture_dead_stones;
  owl_hotspots(a.owl_hotspot);
  reading_hotspots(a.reading_hotspot);

  compute_distances(a);
  if (under_control)
    for (int m = 0; m < board_size; m++)
      for (int n = 0; n < board_size; n++)
        under_control[m][n] = a.distance[m][n] != UNREACHED;
  if (debug & DEBUG_AFTERMATH)
    print_distances(a);

  int mi, mj;
  bool reached_stone = a.closest_opponenti != -1 || a.closest_owni != -1;
  if (close_edge(a, &mi, &mj) || capture_next_to_control(a, &mi, &mj)
      || (reached_stone && approach(a, &mi, &mj)) || claim_unreached(a, &mi, &mj)
      || attack_from_unreached(a, &mi, &mj) || capture_dead_worm(a, &mi, &mj)) {
    *i = mi;
    *j = mj;
    return 1;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// The play-out and its result
// ---------------------------------------------------------------------------

namespace {

// The play-out from color's move to two passes in a row (at most one move
// per point of the board), each side's control map left as its last
// aftermath_genmove found it.
void do_play_aftermath(int color, aftermath_data *a)
{
  DEBUG(DEBUG_AFTERMATH, "The aftermath starts.\n");
  disable_threat_computation = 1;
  disable_endgame_patterns = 1;
  int total_reading = 0, total_owl = 0;
  int passes = 0;
  for (int moves = 0; passes < 2 && moves < board_size * board_size; moves++) {
    int reading_before = get_reading_node_counter();
    int owl_before = get_owl_node_counter();
    int i = -1, j = -1;
    if (genmove_conservative(&i, &j, color) < 0) {
      i = -1;
      j = -1;
      int(*control)[MAX_BOARD] = color == WHITE ? a->white_control : a->black_control;
      if (aftermath_genmove(&i, &j, color, control, 0) < 0) {
        i = -1;
        j = -1;
      }
    }
    play_move(i, j, color);
    int reading_nodes = get_reading_node_counter() - reading_before;
    int owl_nodes = get_owl_node_counter() - owl_before;
    total_reading += reading_nodes;
    total_owl += owl_nodes;
    DEBUG(DEBUG_AFTERMATH, "%d %C move %m (nodes %d, %d  total %d, %d)\n", movenum, color, i, j,
          reading_nodes, owl_nodes, total_reading, total_owl);
    passes = i == -1 ? passes + 1 : 0;
    color = OTHER_COLOR(color);
  }
  disable_threat_computation = 0;
  disable_endgame_patterns = 0;
}

bool same_key(int color)
{
  if (color != current_color || board_size != current_size
      || white_captured != current_white_captured || black_captured != current_black_captured)
    return false;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != current_board[i][j])
        return false;
  return true;
}

void store_key(int color)
{
  current_color = color;
  current_size = board_size;
  current_white_captured = white_captured;
  current_black_captured = black_captured;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      current_board[i][j] = p[i][j];
}

// The final status of (i, j) of the game position from the control maps
// (black's first), counted into the territories, areas and prisoners.
void classify_point(int i, int j)
{
  aftermath_data &a = aftermath;
  int stone = p[i][j];
  int owner = a.black_control[i][j] ? BLACK : a.white_control[i][j] ? WHITE : EMPTY;
  if (owner == EMPTY) {
    if (stone == EMPTY)
      a.final_status[i][j] = DAME;
    else {
      a.final_status[i][j] = ALIVE_IN_SEKI;
      (stone == BLACK ? a.black_area : a.white_area)++;
    }
    return;
  }
  (owner == BLACK ? a.black_area : a.white_area)++;
  if (stone == owner) {
    a.final_status[i][j] = ALIVE;
    return;
  }
  (owner == BLACK ? a.black_territory : a.white_territory)++;
  if (stone == EMPTY)
    a.final_status[i][j] = owner == BLACK ? BLACK_TERRITORY : WHITE_TERRITORY;
  else {
    a.final_status[i][j] = DEAD;
    (stone == WHITE ? a.white_prisoners : a.black_prisoners)++;
  }
}

}  // namespace

void play_aftermath(int color)
{
  ASSERT1(color == 2 || color == 1, -1, -1);
  if (same_key(color))
    return;
  store_key(color);

  std::memset(&aftermath, 0, sizeof aftermath);
  aftermath.white_captured = white_captured;
  aftermath.black_captured = black_captured;
  Position saved;
  store_position(&saved);
  {
    playout_settings_guard settings;
    do_play_aftermath(color, &aftermath);
  }
  restore_position(&saved);

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      classify_point(i, j);
}

float aftermath_compute_score(int color, float komi)
{
  play_aftermath(color);
  const aftermath_data &a = aftermath;
  if (chinese_rules)
    return a.white_area - a.black_area + komi;
  return (a.black_captured + a.white_territory + a.black_prisoners)
         - (a.white_captured + a.black_territory + a.white_prisoners) + komi;
}

int aftermath_final_status(int color, int m, int n)
{
  ASSERT1(ON_BOARD((m), (n)), m, n);
  play_aftermath(color);
  return aftermath.final_status[m][n];
}

// ---------------------------------------------------------------------------
// The game position after a play-out that went before the aftermath
// ---------------------------------------------------------------------------

namespace {

bool is_living(int status)
{
  return status == ALIVE || status == ALIVE_IN_SEKI;
}

// The status of a point the play-out changed, seen on the game position,
// with `now` its colour there and `played_out` its colour after the
// play-out.  A point the play-out filled with a living stone is settled
// later, by what it touches.
int carried_back_status(int status, int now, int played_out)
{
  if (now == EMPTY) {
    if (status == DEAD)
      return played_out == BLACK ? WHITE_TERRITORY : BLACK_TERRITORY;
    return status;
  }
  int own_territory = now == BLACK ? BLACK_TERRITORY : WHITE_TERRITORY;
  if (status == own_territory)
    return ALIVE;
  if (status == DAME)
    return ALIVE_IN_SEKI;
  return DEAD;
}

// Whether the neighbour (i, j) of a filled point shows that the point lay
// between the filler (color) and the other side: a living stone of the
// other colour, a stone of the filler's in seki, a true neutral point or
// the other side's territory.  Other filled points show nothing.
bool touches_other_side(int i, int j, int color, const int status[MAX_BOARD][MAX_BOARD],
                        const bool filled[MAX_BOARD][MAX_BOARD])
{
  if (p[i][j] == OTHER_COLOR(color))
    return is_living(status[i][j]);
  if (p[i][j] == color)
    return status[i][j] == ALIVE_IN_SEKI;
  if (filled[i][j])
    return false;
  int other_territory = color == BLACK ? WHITE_TERRITORY : BLACK_TERRITORY;
  return status[i][j] == DAME || status[i][j] == other_territory;
}

// A point empty on the game position that the play-out filled with a
// living stone of `color`: the filler's territory when it touches nothing
// of the other side (the play-out spent a move inside its own territory),
// else a neutral point the play-out filled.
void settle_filled_points(int status[MAX_BOARD][MAX_BOARD],
                          const int played_out[MAX_BOARD][MAX_BOARD],
                          const bool filled[MAX_BOARD][MAX_BOARD])
{
  int settled[MAX_BOARD][MAX_BOARD];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      settled[i][j] = status[i][j];
      if (!filled[i][j])
        continue;
      int color = played_out[i][j];
      bool neutral = false;
      FOR_EACH_NEIGHBOR(i, j, ai, aj)
        neutral = neutral || touches_other_side(ai, aj, color, status, filled);
      settled[i][j] = neutral ? DAME : color == BLACK ? BLACK_TERRITORY : WHITE_TERRITORY;
    }
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      status[i][j] = settled[i][j];
}

}  // namespace

float score_final_status(const int status[MAX_BOARD][MAX_BOARD], float komi)
{
  int territory[3] = {0, 0, 0};
  int area[3] = {0, 0, 0};
  int prisoners[3] = {0, 0, 0};
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int stone = p[i][j];
      int s = status[i][j];
      if (s == WHITE_TERRITORY || s == BLACK_TERRITORY) {
        int owner = s == WHITE_TERRITORY ? WHITE : BLACK;
        territory[owner]++;
        area[owner]++;
      }
      else if (stone != EMPTY && s == DEAD) {
        territory[OTHER_COLOR(stone)]++;
        area[OTHER_COLOR(stone)]++;
        prisoners[stone]++;
      }
      else if (stone != EMPTY && is_living(s))
        area[stone]++;
    }
  if (chinese_rules)
    return area[WHITE] - area[BLACK] + komi;
  return (black_captured + territory[WHITE] + prisoners[BLACK])
         - (white_captured + territory[BLACK] + prisoners[WHITE]) + komi;
}

float score_after_playout(const Position *before, int next, float komi,
                          int status[MAX_BOARD][MAX_BOARD])
{
  int played_out[MAX_BOARD][MAX_BOARD];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      status[i][j] = aftermath_final_status(next, i, j);
      played_out[i][j] = p[i][j];
    }
  restore_position(before);

  bool filled[MAX_BOARD][MAX_BOARD];
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      filled[i][j] = p[i][j] == EMPTY && played_out[i][j] != EMPTY && is_living(status[i][j]);
      if (p[i][j] != played_out[i][j] && !filled[i][j])
        status[i][j] = carried_back_status(status[i][j], p[i][j], played_out[i][j]);
    }
  settle_filled_points(status, played_out, filled);
  return score_final_status(status, komi);
}

// ---------------------------------------------------------------------------
// The level, the depths and the persistent caches around a play-out
// ---------------------------------------------------------------------------

playout_settings_guard::playout_settings_guard()
  : saved_level(level),
    saved_depths{depth,        backfill_depth,  backfill2_depth,    superstring_depth,
                 branch_depth, fourlib_depth,   ko_depth,           aa_depth,
                 owl_distrust_depth, owl_branch_depth, owl_reading_depth, owl_node_limit}
{
  // The persistent caches keep answers of earlier positions that reading
  // cut short; starting without them makes the play-out the same for the
  // same position and seed, whatever was asked before.
  clear_persistent_owl_cache();
  clear_persistent_reading_cache();
}

playout_settings_guard::~playout_settings_guard()
{
  level = saved_level;
  int *depths[] = {&depth,        &backfill_depth, &backfill2_depth,    &superstring_depth,
                   &branch_depth, &fourlib_depth,  &ko_depth,           &aa_depth,
                   &owl_distrust_depth, &owl_branch_depth, &owl_reading_depth, &owl_node_limit};
  for (int k = 0; k < 12; k++)
    *depths[k] = saved_depths[k];
}
