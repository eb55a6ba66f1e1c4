// The search of the eye-space reader: the opponent's moves (minimize_eyes)
// and the owner's (maximize_eyes) in the working space, each calling the
// other after its move, with ko captures, the transposition table and
// alpha-beta cut-offs.  Eye counts run from 0 to 3.
#define QV_ASSERT_UNIT "life.c"

#include "eye_reader_internal.h"
#include "io.h"
#include "reading.h"

namespace eye_reader {

int life_node_counter = 0;

namespace {

// A result of a search: eyes and the ko captures on its line.
struct eye_result {
  int eyes;
  int ko;
};

// One move of a search: its index in the working space (NO_EYE_MOVE for
// the pass) and its score.
struct candidate {
  int index;
  int score;
};

constexpr int MAX_CANDIDATES = MAX_READ_EYE_POINTS + 1;

#define LIFE_TRACE(...) (life_trace_depth() ? gprintf(__VA_ARGS__) : (void)0)

unsigned long trace_hash()
{
  return (unsigned long)hashdata.hashval;
}

// Writes a search's result into its half of the node's word.
void store_result(eyehash_node *node, bool minimizing, eye_result r, int move)
{
  unsigned word = (unsigned)node->result;
  if (minimizing) {
    word &= ~(0xf0u | 0xff000000u | (unsigned)MIN_IN_PROGRESS);
    word |= (unsigned)(r.eyes << 4 | r.ko << 6) | (unsigned)move << 24 | MIN_RESULT_STORED;
  }
  else {
    word &= ~(0x0fu | 0x00ff0000u | (unsigned)MAX_IN_PROGRESS);
    word |= (unsigned)(r.eyes | r.ko << 2) | (unsigned)move << 16 | MAX_RESULT_STORED;
  }
  node->result = (int)word;
}

void read_result(const eyehash_node *node, bool minimizing, eye_result *r, int *move)
{
  unsigned word = (unsigned)node->result;
  unsigned half = minimizing ? word >> 4 : word;
  r->eyes = (int)(half & 3);
  r->ko = (int)((half >> 2) & 3);
  *move = (int)((word >> (minimizing ? 24 : 16)) & 0xff);
}

// Where a search writes its result: eyes, ko count and move (the move may
// be null).
struct search_outputs {
  int *eyes;
  int *ko;
  int *move;
};

void write_outputs(eye_result r, int move, const search_outputs &out)
{
  *out.eyes = r.eyes;
  *out.ko = r.ko;
  if (out.move)
    *out.move = move;
}

const char *search_name(bool minimizing)
{
  return minimizing ? "minimize_eyes" : "maximize_eyes";
}

// The entry of a search: counts the node and looks its configuration up.
// Null with *answer 0 for a configuration in progress (a reading loop) or
// a full table; null with *answer 1 for a stored result, written to the
// outputs; else the node to search.
eyehash_node *enter_search(bool minimizing, const search_outputs &out, int *answer)
{
  life_node_counter++;
  LIFE_TRACE("entering %s: stackp = %d node number = %d\n", search_name(minimizing), stackp,
             life_node_counter);
  eyehash_node *node = get_eyehash_node(minimizing);
  if (!node) {
    LIFE_TRACE("exiting %s directly because of a reading loop. (%H)\n", search_name(minimizing),
               trace_hash());
    *answer = 0;
    return nullptr;
  }
  if (!(node->result & (minimizing ? MIN_RESULT_STORED : MAX_RESULT_STORED)))
    return node;
  eye_result r;
  int move;
  read_result(node, minimizing, &r, &move);
  write_outputs(r, move, out);
  LIFE_TRACE("exiting %s - got result %d eyes, %d ko (move %m) from the cache. (%H)\n",
             search_name(minimizing), r.eyes, r.ko, eyei[move], eyej[move], trace_hash());
  *answer = 1;
  return nullptr;
}

// Stores a search's result in its node and its outputs.
int store(eyehash_node *node, bool minimizing, eye_result r, int move, const char *reason,
          const search_outputs &out)
{
  store_result(node, minimizing, r, move);
  write_outputs(r, move, out);
  LIFE_TRACE("exiting %s (%s) - result = %d, ko = %d, move %m (%H)\n", search_name(minimizing),
             reason, r.eyes, r.ko, eyei[move], eyej[move], trace_hash());
  return 1;
}

int opponent_color()
{
  return OTHER_COLOR(eye_color);
}

// 1 when each orthogonal neighbour on the board is an owner stone.
int is_small_eye(int i, int j)
{
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] != eye_color)
      return 0;
  return 1;
}

// A half eye is a true eye while its attack points favour the owner.
int is_true_eye(const half_eye_data heye[MAX_BOARD][MAX_BOARD], int i, int j)
{
  if (heye[i][j].type == FALSE_EYE)
    return 0;
  if (!halfeye(heye, i, j))
    return 1;
  int owner = 0;
  int opponent = 0;
  const half_eye_data &h = heye[i][j];
  for (int k = 0; k < h.num_attacks; k++) {
    int ai = h.ai[k];
    int aj = h.aj[k];
    if (p[ai][aj] == eye_color || (p[ai][aj] == EMPTY && !is_suicide(ai, aj, eye_color)))
      owner++;
    else
      opponent++;
  }
  return opponent <= owner;
}

int life_does_capture_something(int m, int n, int color)
{
  FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj)
    if (p[ai][aj] == OTHER_COLOR(color) && countlib(ai, aj) == 1 && eyeindex[ai][aj] >= 0)
      return 1;
  return 0;
}

int on_board_neighbors_not_owner(int i, int j)
{
  int count = 0;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] != eye_color)
      count++;
  return count;
}

// The score of the opponent's move at the empty point (i, j), 0 when it
// may not play there; a small true eye it cannot enter is counted.
int opponent_score(int i, int j, const row_of_eye_data *eyedata,
                   const half_eye_data heye[MAX_BOARD][MAX_BOARD], int *true_eyes)
{
  if (is_suicide(i, j, opponent_color())) {
    if (is_small_eye(i, j) && is_true_eye(heye, i, j))
      (*true_eyes)++;
    return 0;
  }
  int score = on_board_neighbors_not_owner(i, j) + (eyedata[i][j].marginal ? 2 : 0);
  return score == 0 ? 5 : score;
}

// The score of the owner's move at the empty point (i, j), 0 when it may
// not play there; a small eye the opponent cannot enter is not filled,
// and counted when it is true.
int owner_score(int i, int j, const row_of_eye_data *eyedata,
                const half_eye_data heye[MAX_BOARD][MAX_BOARD], int *true_eyes)
{
  if (is_suicide(i, j, opponent_color()) && is_small_eye(i, j)) {
    if (is_true_eye(heye, i, j))
      (*true_eyes)++;
    return 0;
  }
  int restrictions = eye_restrictions[i][j];
  if (is_suicide(i, j, eye_color) || (restrictions & OWNER_NEVER_PLAYS)
      || ((restrictions & OWNER_ONLY_CAPTURES) && !life_does_capture_something(i, j, eye_color)))
    return 0;
  int score = eyedata[i][j].marginal ? 2 : 0;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
    score += p[ai][aj] == opponent_color() ? 2 : p[ai][aj] == EMPTY ? 1 : 0;
  return score == 0 ? 1 : score > 6 ? 6 : score;
}

// The candidates of one side over the empty points of the space, in index
// order, and the small true eyes found on the way.
int collect_candidates(bool minimizing, const row_of_eye_data *eyedata,
                       const half_eye_data heye[MAX_BOARD][MAX_BOARD], candidate *list,
                       int *true_eyes)
{
  int n = 0;
  *true_eyes = 0;
  for (int k = 0; k < eyesize; k++) {
    int i = eyei[k];
    int j = eyej[k];
    if (p[i][j] != EMPTY)
      continue;
    int score = minimizing ? opponent_score(i, j, eyedata, heye, true_eyes)
                           : owner_score(i, j, eyedata, heye, true_eyes);
    if (score > 0)
      list[n++] = {k, score};
  }
  return n;
}

// Plays the move of an entry for `color`, with a ko capture when `color`
// is the ko master and the ko level allows; the pass plays nothing.
// Returns whether a move stands (the pass counts) and the kos it took.
bool play_entry(int index, int color, int ko_in, int ko_master, const char *label, int *kos)
{
  *kos = 0;
  if (index == NO_EYE_MOVE)
    return true;
  int i = eyei[index];
  int j = eyej[index];
  if (trymove(i, j, color, label, -1, -1, EMPTY, -1, -1))
    return true;
  if (ko_master == color && ko_in < 3 && tryko(i, j, ko_master, label, EMPTY, -1, -1)) {
    *kos = 1;
    return true;
  }
  LIFE_TRACE("  illegal ko capture: %s %m ko master %s ko level %d\n", color_to_string(eye_color),
             i, j, color_to_string(ko_master), ko_in);
  return false;
}

void show_board_while_reading()
{
  if (verbose && (debug & DEBUG_EYES) && stackp - stackp_when_called <= 9)
    life_showboard();
}

}  // namespace

bool life_trace_depth()
{
  return (debug & DEBUG_LIFE) && stackp - stackp_when_called <= 9;
}

int compare_min_eyes(int eyes1, int ko1, int eyes2, int ko2)
{
  if (eyes1 == 2 && eyes2 == 3 && ko1 < ko2)
    return 1;
  if (eyes1 == 3 && eyes2 == 2 && ko1 > ko2)
    return -1;
  if (eyes1 != eyes2)
    return eyes1 < eyes2 ? -1 : 1;
  if (ko1 != ko2)
    return ko1 < ko2 ? -1 : 1;
  return 0;
}

int compare_max_eyes(int eyes1, int ko1, int eyes2, int ko2)
{
  if (eyes1 == 2 && eyes2 == 3 && ko1 < ko2)
    return -1;
  if (eyes1 == 3 && eyes2 == 2 && ko1 > ko2)
    return 1;
  if (eyes1 != eyes2)
    return eyes1 < eyes2 ? 1 : -1;
  if (ko1 != ko2)
    return ko1 < ko2 ? -1 : 1;
  return 0;
}

int minimize_eyes(const row_of_eye_data *eyedata, const half_eye_data heye[MAX_BOARD][MAX_BOARD],
                  int *min, int *ko_out, int ko_in, int ko_master, int *attack_point,
                  int cutoff_eyes, int cutoff_ko)
{
  search_outputs out = {min, ko_out, attack_point};
  int answer;
  eyehash_node *node = enter_search(true, out, &answer);
  if (!node)
    return answer;

  // A boundary string in atari is captured: no eye is left.
  for (int b = 0; b < boundary_size; b++) {
    int bi = boundaryi[b];
    int bj = boundaryj[b];
    int libi, libj;
    if (p[bi][bj] == EMPTY)
      return store(node, true, {0, 0}, NO_EYE_MOVE, "boundary captured", out);
    if (findlib(bi, bj, 1, &libi, &libj) == 1) {
      int move = eyeindex[libi][libj] >= 0 ? eyeindex[libi][libj] : NO_EYE_MOVE;
      return store(node, true, {0, 0}, move, "boundary captured", out);
    }
  }
  show_board_while_reading();

  candidate list[MAX_CANDIDATES];
  int true_eyes;
  int n = collect_candidates(true, eyedata, heye, list, &true_eyes);
  if (n == 0 && true_eyes >= 2)
    return store(node, true, {3, 0}, NO_EYE_MOVE, "end of search", out);

  eye_result best = {9999, 9999};
  int best_move = NO_EYE_MOVE;
  list[n++] = {NO_EYE_MOVE, 2};
  int opponent = opponent_color();
  for (int level = 6; level >= 1; level--)
    for (int e = 0; e < n; e++) {
      if (list[e].score != level)
        continue;
      int k = list[e].index;
      LIFE_TRACE("minimize_eyes: trymove %s %m score %d\n", color_to_string(opponent), eyei[k],
                 eyej[k], level);
      int kos;
      if (play_entry(k, opponent, ko_in, ko_master, "minimize_eyes", &kos)) {
        bool capturable = k != NO_EYE_MOVE && (eye_restrictions[eyei[k]][eyej[k]] & OPPONENT_ONLY_SAFELY)
                          && attack(eyei[k], eyej[k], NULL, NULL) != 0;
        int eyes2, ko2, move2;
        if (!capturable
            && maximize_eyes(eyedata, heye, &eyes2, &ko2, ko_in + kos, ko_master, &move2,
                             best.eyes, best.ko)
            && compare_min_eyes(best.eyes, best.ko, eyes2, kos + ko2) == 1) {
          best = {eyes2, kos + ko2};
          best_move = k;
        }
        if (k != NO_EYE_MOVE)
          popgo();
      }
      if ((best.eyes == 0 && best.ko == 0)
          || compare_max_eyes(best.eyes, best.ko, cutoff_eyes, cutoff_ko) == 1)
        return store(node, true, best, k, "cutoff", out);
    }

  if (best.eyes == 9999)
    return 0;
  if (best.eyes > 3)
    best.eyes = 3;
  return store(node, true, best, best_move, "all moves tested", out);
}

int maximize_eyes(const row_of_eye_data *eyedata, const half_eye_data heye[MAX_BOARD][MAX_BOARD],
                  int *max, int *ko_out, int ko_in, int ko_master, int *defense_point,
                  int cutoff_eyes, int cutoff_ko)
{
  search_outputs out = {max, ko_out, defense_point};
  int answer;
  eyehash_node *node = enter_search(false, out, &answer);
  if (!node)
    return answer;
  show_board_while_reading();

  candidate list[MAX_CANDIDATES];
  int true_eyes;
  int n = collect_candidates(false, eyedata, heye, list, &true_eyes);
  eye_result best = {-1, 4};
  int best_move = NO_EYE_MOVE;
  bool done = false;
  for (int level = 6; level >= 1 && !done; level--)
    for (int e = 0; e < n && !done; e++) {
      if (list[e].score != level)
        continue;
      int k = list[e].index;
      LIFE_TRACE("maximize_eyes: trymove %s %m score %d\n", color_to_string(eye_color), eyei[k],
                 eyej[k], level);
      int kos;
      if (!play_entry(k, eye_color, ko_in, ko_master, "maximize_eyes", &kos))
        continue;
      int eyes2, ko2, move2;
      if (minimize_eyes(eyedata, heye, &eyes2, &ko2, ko_in + kos, ko_master, &move2, best.eyes,
                        best.ko)) {
        if (compare_max_eyes(best.eyes, best.ko, eyes2, kos + ko2) == 1) {
          best = {eyes2, kos + ko2};
          best_move = k;
        }
        done = (best.eyes == 3 && best.ko == 0)
               || compare_min_eyes(best.eyes, best.ko, cutoff_eyes, cutoff_ko) == 1;
      }
      popgo();
    }

  if (best.eyes == -1) {
    best = {true_eyes <= 1 ? true_eyes : 3, 0};
    best_move = NO_EYE_MOVE;
  }
  return store(node, false, best, best_move, "1", out);
}

}  // namespace eye_reader
