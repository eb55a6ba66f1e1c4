// The influence function: every stone that is not tactically dead is a
// source; the influence and barrier patterns add sources, close gaps to
// the opponent's influence and mark intrusions; each source then spreads
// its influence outward (influence_propagation.cpp).  The result is
// segmented into regions (influence_regions.cpp).
#include <cstring>
#include <initializer_list>
#include <vector>

#include "analysis.h"
#include "hash.h"
#include "influence_internal.h"
#include "io.h"
#include "patterns.h"

struct influence_data initial_influence;
struct influence_data move_influence;
struct influence_data escape_influence;

namespace {

constexpr float DEFAULT_ATTENUATION = 3.0f;
constexpr float ESCAPE_ATTENUATION = 6.0f;
constexpr float SOURCE_STRENGTH = 100.0f;
constexpr float LOW_INTENSITY_ATTENUATION = 1.5f;
constexpr float EXTRA_SOURCE_ATTENUATION = 3.0f;
constexpr float ESCAPE_MULTIPLIER = 20.0f;
constexpr float ORTHOGONAL_BLOCK = 0.25f;
constexpr float DIAGONAL_BLOCK = 0.5f;

// The factor of a stone's strength by the safety of its dragon, DEAD to
// INVINCIBLE.
constexpr float strength_map[10] = {
  0.0f,   // DEAD
  0.9f,   // ALIVE
  0.5f,   // CRITICAL
  0.0f,   // INESSENTIAL
  0.0f,   // TACTICALLY_DEAD
  0.7f,   // WEAK
  0.8f,   // WEAKLY_ALIVE
  0.6f,   // ALIVE_IN_SEKI
  0.95f,  // STRONGLY_ALIVE
  1.0f,   // INVINCIBLE
};

// The safety of the dragon of the stone at (i, j), or -1 when it is not
// known: the dragons are not known for this computation or the stone has
// no dragon to trust (dragon2_of).
int known_dragon_safety(int i, int j, int dragons_known)
{
  const dragon_data2 *d2 = dragons_known ? dragon2_of(i, j) : nullptr;
  return d2 ? d2->safety : -1;
}

// The strength factor of a dragon safety; an unknown safety (-1) radiates
// fully, one outside the table (INSUBSTANTIAL) as little as an
// inessential dragon.
float strength_factor(int safety)
{
  if (safety < 0)
    return 1.0f;
  if (safety >= (int)(sizeof strength_map / sizeof strength_map[0]))
    return strength_map[INESSENTIAL];
  return strength_map[safety];
}

bool is_stone_dead(int i, int j, int color)
{
  const worm_data &w = worm[i][j];
  return w.attack_code == WIN && (p[i][j] == OTHER_COLOR(color) || w.defend_code == 0);
}

}  // namespace

void init_influence(struct influence_data *q, int color, int dragons_known,
                    char saved_stones[MAX_BOARD][MAX_BOARD])
{
  float attenuation = DEFAULT_ATTENUATION;
  q->color_to_move = color;
  if (q == &escape_influence) {
    q->color_to_move = EMPTY;
    attenuation = ESCAPE_ATTENUATION;
  }

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      q->white_attenuation[i][j] = attenuation;
      q->black_attenuation[i][j] = attenuation;
      q->white_influence[i][j] = 0.0f;
      q->black_influence[i][j] = 0.0f;
      q->w[i][j] = 0.0f;
      q->white_permeability[i][j] = 1.0f;
      q->black_permeability[i][j] = 1.0f;
      q->white_strength[i][j] = 0.0f;
      q->black_strength[i][j] = 0.0f;
      q->p[i][j] = p[i][j];
    }

  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int stone = p[i][j];
      if (stone == EMPTY)
        continue;
      int safety = known_dragon_safety(i, j, dragons_known);
      bool marked = saved_stones && saved_stones[i][j];
      if (is_stone_dead(i, j, color)) {
        permeability_of(q, stone)[i][j] = 0.0f;
        q->p[i][j] = EMPTY;
      }
      else if (safety != DEAD)
        permeability_of(q, OTHER_COLOR(stone))[i][j] = 0.0f;
      if (marked && stone != color)
        permeability_of(q, OTHER_COLOR(stone))[i][j] = 0.0f;

      if (q->p[i][j] != EMPTY)
        strength_of(q, stone)[i][j] = strength_factor(safety) * SOURCE_STRENGTH;
      if (marked && stone == color)
        strength_of(q, stone)[i][j] = 0.0f;
    }
}

// ---------------------------------------------------------------------------
// Patterns
// ---------------------------------------------------------------------------

namespace {

constexpr int BARRIER_CLASSES = CLASS_BLOCKS_OPPONENT_INFLUENCE | CLASS_BLOCKS_OWN_INFLUENCE;

// The colour whose influence the marked points of a barrier stop.
int blocked_color(const struct pattern *pattern, int color)
{
  int passing = (pattern->class_ & CLASS_BLOCKS_OPPONENT_INFLUENCE) ? color : OTHER_COLOR(color);
  return OTHER_COLOR(passing);
}

// A barrier does something only while one of its leading barrier marks is
// still open to the blocked colour.
bool barrier_still_open(struct influence_data *q, int m, int n, struct pattern *pattern, int ll,
                        int color)
{
  float (*permeability)[MAX_BOARD] = permeability_of(q, blocked_color(pattern, color));
  for (int k = 0; k < pattern->patlen && pattern->patn[k].att == ATT_BARRIER; k++) {
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    if (permeability[x][y] != 0.0f)
      return true;
  }
  return false;
}

// An intrusion whose marks already carry its strength for the colour
// changes nothing when it matches again (the marks are set, not added).
bool intrusion_changes_something(struct influence_data *q, int m, int n, struct pattern *pattern,
                                 int ll, int color)
{
  float (*strength)[MAX_BOARD] = strength_of(q, color);
  for (int k = 0; k < pattern->patlen; k++) {
    if (pattern->patn[k].att != ATT_INTRUSION)
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    if (strength[x][y] != pattern->value)
      return true;
  }
  return false;
}

// A barrier match held back until the patterns are matched.
struct barrier_match {
  int m, n;
  struct pattern *pattern;
  int ll;
  int color;
};

// One pass over the patterns on one position.  It keeps the tactical
// safety of the strings that the stone checks have read: the board stands
// still while the patterns are matched (the constraints take their moves
// back), so a string's answer holds for the whole pass, and asking
// `attack` again would only find the same answer in the reading cache.
// It also holds back the barrier matches (see settle_barriers).  A pass
// nested in a constraint's reading has its own; a pass serves only the
// position, stack level and reading depth it started on.
class pattern_pass {
public:
  pattern_pass() : outer(current), position(hashdata), level(stackp), read_depth(depth)
  {
    std::memset(answer, UNKNOWN, sizeof answer);
    current = this;
  }
  ~pattern_pass() { current = outer; }
  pattern_pass(const pattern_pass &) = delete;
  pattern_pass &operator=(const pattern_pass &) = delete;

  // The pass running on the current position, or null.
  static pattern_pass *running()
  {
    if (!current || current->level != stackp || current->read_depth != depth
        || hashdata_compare(&current->position, &hashdata) != 0)
      return nullptr;
    return current;
  }

  static constexpr signed char UNKNOWN = -1;
  // A string's safety by its origin: 1 safe, 0 not, or UNKNOWN.
  signed char &safety(int oi, int oj) { return answer[oi][oj]; }

  void hold(const barrier_match &match) { held.push_back(match); }
  const std::vector<barrier_match> &held_barriers() const { return held; }

private:
  static pattern_pass *current;
  pattern_pass *outer;
  Hash_data position;
  int level;
  int read_depth;
  signed char answer[MAX_BOARD][MAX_BOARD];
  std::vector<barrier_match> held;
};

pattern_pass *pattern_pass::current = nullptr;

// The answer to whether the stone at (x, y) is tactically safe that needs
// no reading: its worm's stored attack at stack level 0, an answer read
// earlier in this pass, or, after trial moves outside its string's reach,
// the string's attack on the game position (worm_reach.cpp).  UNKNOWN
// otherwise.
signed char known_safety(pattern_pass *pass, int x, int y)
{
  if (stackp == 0 && worm[x][y].attack_code != 0)
    return 0;
  if (pass) {
    int oi, oj;
    find_origin(x, y, &oi, &oj);
    if (pass->safety(oi, oj) != pattern_pass::UNKNOWN)
      return pass->safety(oi, oj);
  }
  int code = known_attack_answer(x, y);
  if (code < 0)
    return pattern_pass::UNKNOWN;
  return code == 0;
}

bool tactically_safe(pattern_pass *pass, int x, int y)
{
  signed char known = known_safety(pass, x, y);
  if (known != pattern_pass::UNKNOWN)
    return known;
  int code = attack(x, y, NULL, NULL);
  note_attack_reading(x, y, code);
  bool safe = code == 0;
  if (pass) {
    int oi, oj;
    find_origin(x, y, &oi, &oj);
    pass->safety(oi, oj) = safe;
  }
  return safe;
}

// Whether the stone check looks at element k: own stones for extra
// sources, barriers to the opponent and intrusions, opponent stones for
// barriers to the own colour and intrusions.
bool stone_is_checked(const struct pattern *pattern, int k)
{
  int cls = pattern->class_;
  bool own_checked = cls & (CLASS_EXPAND_MOYO | CLASS_CUT | CLASS_BLOCKS_OPPONENT_INFLUENCE);
  bool opponent_checked = cls & (CLASS_BLOCKS_OWN_INFLUENCE | CLASS_CUT);
  int att = pattern->patn[k].att;
  return (att == ATT_OWN && own_checked) || (att == ATT_OPPONENT && opponent_checked);
}

struct stone_to_read {
  int x, y;
  int liberties;
};

// Inserts a stone into a list kept in ascending order of liberties, after
// the stones with as many.
void insert_by_liberties(stone_to_read list[], int *size, stone_to_read stone)
{
  int k = *size;
  for (; k > 0 && list[k - 1].liberties > stone.liberties; k--)
    list[k] = list[k - 1];
  list[k] = stone;
  (*size)++;
}

// The stones of the pattern must radiate (extra sources) or be tactically
// safe sources of their colour (barriers and intrusions).  The sources are
// tested for every stone before any stone is read, so that a match that
// fails on the tables costs no reading.
bool stones_qualify(struct influence_data *q, int m, int n, struct pattern *pattern, int ll,
                    int color)
{
  int cls = pattern->class_;
  auto checked = [pattern](int k) { return stone_is_checked(pattern, k); };

  for (int k = 0; k < pattern->patlen; k++) {
    if (!checked(k))
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    int att = pattern->patn[k].att;
    if (cls & CLASS_EXPAND_MOYO) {
      if (strength_of(q, color)[x][y] <= 0.0f)
        return false;
      continue;
    }
    if ((cls & CLASS_CUT) && att == ATT_OWN && strength_of(q, color)[x][y] <= 0.0f)
      return false;
    if (cls & CLASS_BLOCKS_OWN_INFLUENCE) {
      ASSERT1(pattern->patn[k].att == 1, x, y);
      if (strength_of(q, OTHER_COLOR(color))[x][y] <= 0.0f)
        return false;
    }
    if (cls & CLASS_BLOCKS_OPPONENT_INFLUENCE) {
      ASSERT1(pattern->patn[k].att == 2, x, y);
      if (strength_of(q, color)[x][y] <= 0.0f)
        return false;
    }
  }
  if (cls & CLASS_EXPAND_MOYO)
    return true;

  // The answers known without reading are tested before any stone is
  // read, so that a match that fails on one of them costs no reading.
  // The others are read fewest liberties first: those stones are the
  // likeliest to be captured, so that a failing match reads least.
  pattern_pass *pass = pattern_pass::running();
  stone_to_read unknown[MAX_BOARD * MAX_BOARD];
  int unknowns = 0;
  for (int k = 0; k < pattern->patlen; k++) {
    if (!checked(k))
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    signed char known = known_safety(pass, x, y);
    if (known == 0)
      return false;
    if (known == pattern_pass::UNKNOWN)
      insert_by_liberties(unknown, &unknowns, {x, y, countlib(x, y)});
  }
  for (int k = 0; k < unknowns; k++)
    if (!tactically_safe(pass, unknown[k].x, unknown[k].y))
      return false;
  return true;
}

// A low-intensity source at the move point for the colours that may
// invade there: both when nobody is to move or the pattern says so, else
// the side to move when it is the opponent of the matched colour.
void add_low_intensity_sources(struct influence_data *q, struct pattern *pattern, int color,
                               int ti, int tj)
{
  for (int c : {WHITE, BLACK}) {
    bool source;
    if (q->color_to_move == EMPTY || (pattern->class_ & CLASS_NO_SAFETY_CHECK))
      source = true;
    else
      source = q->color_to_move != color && c == q->color_to_move;
    if (!source)
      continue;
    float strength = pattern->value;
    if (q == &escape_influence && (pattern->class_ & CLASS_EXPAND_TERRITORY))
      strength *= ESCAPE_MULTIPLIER;
    strength_of(q, c)[ti][tj] = strength;
    attenuation_of(q, c)[ti][tj] = LOW_INTENSITY_ATTENUATION;
    DEBUG(DEBUG_INFLUENCE, "  low intensity influence source at %m, strength %f, color %C\n",
          ti, tj, (double)strength, c);
  }
}

// The barrier marks close their points to the blocked colour; the
// intrusion marks of a cut pattern become sources of the matched colour.
void apply_marks(struct influence_data *q, int m, int n, struct pattern *pattern, int ll,
                 int color)
{
  int blocked = blocked_color(pattern, color);
  for (int k = 0; k < pattern->patlen; k++) {
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    if (pattern->patn[k].att == ATT_BARRIER && (pattern->class_ & BARRIER_CLASSES)) {
      permeability_of(q, blocked)[x][y] = 0.0f;
      DEBUG(DEBUG_INFLUENCE, "  barrier for %s influence at %m\n", color_to_string(blocked), x,
            y);
    }
    if (pattern->patn[k].att == ATT_INTRUSION && (pattern->class_ & CLASS_CUT)) {
      strength_of(q, color)[x][y] = pattern->value;
      DEBUG(DEBUG_INFLUENCE, "  intrusion at %m\n", x, y);
    }
  }
}

// The tests of a match and its effect.
void try_match(struct influence_data *q, int m, int n, struct pattern *pattern, int ll,
               int color)
{
  int cls = pattern->class_;

  if ((cls & BARRIER_CLASSES) && !barrier_still_open(q, m, n, pattern, ll, color))
    return;
  // A repeated intrusion is skipped before its reading; with the influence
  // trace on it runs, so that the trace shows every match.
  if ((cls & CLASS_CUT) && !(cls & (CLASS_LOW_INTENSITY_SOURCE | CLASS_EXPAND_MOYO | BARRIER_CLASSES))
      && !(debug & DEBUG_INFLUENCE) && !intrusion_changes_something(q, m, n, pattern, ll, color))
    return;
  if ((cls & (CLASS_EXPAND_MOYO | BARRIER_CLASSES | CLASS_CUT)) && !(cls & CLASS_NO_SAFETY_CHECK)
      && !stones_qualify(q, m, n, pattern, ll, color))
    return;

  // Records without a move (the barrier patterns) still compute the image
  // of their move offset: their constraints name points from it.  It is
  // used as a point only by the source classes, whose records have moves.
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT)
      && !pattern->autohelper(pattern, ll, ti, tj, color, 0))
    return;
  if (pattern->helper && !pattern->helper(pattern, ll, ti, tj, color)) {
    DEBUG(DEBUG_INFLUENCE, "Influence pattern %s+%d rejected by helper at %m\n", pattern->name,
          ll, ti, tj);
    return;
  }
  DEBUG(DEBUG_INFLUENCE, "influence pattern '%s'+%d matched at %m\n", pattern->name, ll, m, n);

  bool move_on_board = ON_BOARD(ti, tj);
  if (cls & CLASS_LOW_INTENSITY_SOURCE) {
    if (move_on_board)
      add_low_intensity_sources(q, pattern, color, ti, tj);
  }
  else if (cls & CLASS_EXPAND_MOYO) {
    if (move_on_board) {
      strength_of(q, color)[ti][tj] = pattern->value;
      attenuation_of(q, color)[ti][tj] = EXTRA_SOURCE_ATTENUATION;
      DEBUG(DEBUG_INFLUENCE, "  extra %C source at %m, strength %f\n", color, ti, tj,
            (double)pattern->value);
    }
  }
  else
    apply_marks(q, m, n, pattern, ll, color);
}

// What deciding a barrier match may cost: 0 nothing (no constraint, and
// every checked stone has more than four liberties or a known safety), 1
// the reading of its stones, 2 its constraint too.
int barrier_cost(pattern_pass *pass, const barrier_match &match)
{
  struct pattern *pattern = match.pattern;
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT) || pattern->helper
      || (pattern->class_ & CLASS_NO_SAFETY_CHECK))
    return 2;
  for (int k = 0; k < pattern->patlen; k++) {
    if (!stone_is_checked(pattern, k))
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, match.m, match.n, &x, &y, match.ll);
    if (countlib(x, y) <= 4 && known_safety(pass, x, y) == pattern_pass::UNKNOWN)
      return 1;
  }
  return 0;
}

// Whether closing one of the leading barrier marks of a held match could
// still change the record once the sources are all placed: the mark is
// open to the blocked colour, and it is not an empty point where that
// colour has a source (a source on an empty point is opened again after
// the barriers, see find_influence_patterns).
bool held_barrier_matters(struct influence_data *q, const barrier_match &match)
{
  struct pattern *pattern = match.pattern;
  int blocked = blocked_color(pattern, match.color);
  float (*permeability)[MAX_BOARD] = permeability_of(q, blocked);
  float (*strength)[MAX_BOARD] = strength_of(q, blocked);
  for (int k = 0; k < pattern->patlen && pattern->patn[k].att == ATT_BARRIER; k++) {
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, match.m, match.n, &x, &y, match.ll);
    if (permeability[x][y] != 0.0f && !(q->p[x][y] == EMPTY && strength[x][y] > 0.0f))
      return true;
  }
  return false;
}

// The barrier matches held back by the pass.  A barrier only closes
// points, and whether a match is accepted depends only on the board and on
// the strengths of its stones, which no pattern changes, so the closed
// points are those of all accepted matches in any order; a match is
// skipped when its points are closed already or will be opened again.
// The matches are decided cheapest first, so that the dearer ones find
// more of their points closed and are skipped before their reading.  The
// held matches are decided after every other match has placed its
// sources, so the sources seen here are the final ones.
void settle_barriers(struct influence_data *q, pattern_pass *pass)
{
  const std::vector<barrier_match> &held = pass->held_barriers();
  constexpr int dearest = 2;
  std::vector<char> settled(held.size(), 0);
  for (int cost = 0; cost <= dearest; cost++)
    for (size_t k = 0; k < held.size(); k++)
      if (!settled[k] && (cost == dearest || barrier_cost(pass, held[k]) <= cost)) {
        if (held_barrier_matters(q, held[k]))
          try_match(q, held[k].m, held[k].n, held[k].pattern, held[k].ll, held[k].color);
        settled[k] = 1;
      }
}

}  // namespace

// The barrier matches of a pass wait for its end; with the influence trace
// on they are taken as they come, so that the trace keeps the order of
// the matches.
void influence_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  struct influence_data *q = static_cast<struct influence_data *>(data);
  pattern_pass *pass = pattern_pass::running();
  if ((pattern->class_ & BARRIER_CLASSES) && pass && !(debug & DEBUG_INFLUENCE)) {
    if (barrier_still_open(q, m, n, pattern, ll, color))
      pass->hold({m, n, pattern, ll, color});
    return;
  }
  try_match(q, m, n, pattern, ll, color);
}

void find_influence_patterns(struct influence_data *q, int color)
{
  pattern_pass pass;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        continue;
      matchpat(i, j, influence_callback, p[i][j], &influencepat_db, q, NULL);
      if (color != EMPTY)
        matchpat(i, j, influence_callback, color, &barrierspat_db, q, NULL);
    }
  settle_barriers(q, &pass);

  // Next to a stone (dead ones too) the opponent's influence passes only in
  // part; the factors multiply where several stones touch a point.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        continue;
      float (*permeability)[MAX_BOARD] = permeability_of(q, OTHER_COLOR(p[i][j]));
      for (int k = 0; k < 8; k++) {
        int ai = i + deltai[k];
        int aj = j + deltaj[k];
        if (ON_BOARD(ai, aj) && q->p[ai][aj] == EMPTY)
          permeability[ai][aj] *= k < 4 ? ORTHOGONAL_BLOCK : DIAGONAL_BLOCK;
      }
    }

  // A source on an empty point radiates from there unhindered.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (q->p[i][j] != EMPTY)
        continue;
      if (q->white_strength[i][j] > 0.0f && q->white_permeability[i][j] != 1.0f) {
        q->white_permeability[i][j] = 1.0f;
        DEBUG(DEBUG_INFLUENCE, "  black block removed from %m\n", i, j);
      }
      if (q->black_strength[i][j] > 0.0f && q->black_permeability[i][j] != 1.0f) {
        q->black_permeability[i][j] = 1.0f;
        DEBUG(DEBUG_INFLUENCE, "  white block removed from %m\n", i, j);
      }
    }
}

// ---------------------------------------------------------------------------
// One computation
// ---------------------------------------------------------------------------

void compute_influence(struct influence_data *q, int color, int m, int n, int dragons_known,
                       char saved_stones[MAX_BOARD][MAX_BOARD])
{
  init_influence(q, color, dragons_known, saved_stones);
  // The stone just played radiates fully whatever its dragon.
  if (ON_BOARD(m, n) && (p[m][n] == WHITE || p[m][n] == BLACK))
    strength_of(q, p[m][n])[m][n] = SOURCE_STRENGTH;
  find_influence_patterns(q, q == &escape_influence ? EMPTY : color);

  spread_sources(q);

  // The escape values read only the owners of points, never the regions,
  // so the escape record is not segmented.
  if (q != &escape_influence)
    segment_influence(q);

  if (q == &initial_influence && (printmoyo & PRINTMOYO_INFLUENCE_RECORDS))
    print_influence(q, dragons_known);
  else if (m >= 0 && is_debug_influence_move(m, n))
    print_chosen_move_influence(q, dragons_known);
}
