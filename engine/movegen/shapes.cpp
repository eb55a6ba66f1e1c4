// Shape, joseki and endgame pattern moves: the general move patterns, the
// joseki patterns and the endgame patterns are matched at every stone of
// the board for the colour to move, and one callback turns each accepted
// match into move reasons and move values for its move point.
#include "io.h"
#include "liberty.h"
#include "move_reasons.h"
#include "patterns.h"

namespace {

// At most this many dragons of each colour are taken from one match.
constexpr int MAX_PATTERN_DRAGONS = 5;

// The class bits that need the dragons of the match: every bit that keeps
// or posts something about the own or the opponent dragons.
constexpr int DRAGON_CLASSES = CLASS_OWN_NOT_DEAD | CLASS_CONNECTION | CLASS_WEAK_CONNECTION
                               | CLASS_CUT | CLASS_STRATEGICAL_ATTACK | CLASS_STRATEGICAL_DEFENSE
                               | CLASS_JOSEKI_STANDARD | CLASS_JOSEKI_LESS_URGENT
                               | CLASS_JOSEKI_MINOR | CLASS_JOSEKI_URGENT | CLASS_JOSEKI_TRICK;

// The class bits that post a move reason or a value: a pattern with none
// of them, without helper or action, only describes its shape.
constexpr int REASON_CLASSES = 0x3ffefec0;

// The distinct dragons (by origin) met in one match, in element order.
struct dragon_list {
  int i[MAX_PATTERN_DRAGONS];
  int j[MAX_PATTERN_DRAGONS];
  int count = 0;

  bool full() const { return count == MAX_PATTERN_DRAGONS; }

  bool has(int di, int dj) const
  {
    for (int k = 0; k < count; k++)
      if (i[k] == di && j[k] == dj)
        return true;
    return false;
  }

  void add(int di, int dj)
  {
    i[count] = di;
    j[count] = dj;
    count++;
  }
};

// Walks the stones of the match: fills the own and the opponent dragon
// lists and, with CLASS_OWN_NOT_DEAD, rejects the match (false) when an
// own string that can be attacked is not defended by the move.  An own
// dragon is listed only when its stone here is safe or saved by the move.
bool find_pattern_dragons(int m, int n, int color, const struct pattern *pattern, int ll,
                          int ti, int tj, int class_, dragon_list *own, dragon_list *opponent)
{
  for (int k = 0; k < pattern->patlen; k++) {
    if (pattern->patn[k].att == ATT_EMPTY)
      continue;
    int x, y;
    offset(pattern->patn[k].x, pattern->patn[k].y, m, n, &x, &y, ll);
    int di = dragon[x][y].origini;
    int dj = dragon[x][y].originj;
    if (p[x][y] == color) {
      // The reading of does_defend is asked at most once per stone.
      int defended = -1;
      auto defends = [&]() {
        if (defended < 0)
          defended = does_defend(ti, tj, x, y) ? 1 : 0;
        return defended == 1;
      };
      if ((class_ & CLASS_OWN_NOT_DEAD) && worm[x][y].attacki != -1 && !defends())
        return false;
      if (!own->full() && !own->has(di, dj) && (worm[x][y].attack_code == 0 || defends()))
        own->add(di, dj);
    }
    else if (p[x][y] == OTHER_COLOR(color)) {
      if (!opponent->full() && !opponent->has(di, dj))
        opponent->add(di, dj);
    }
  }
  return true;
}

// The safety the class bits ask of the move.
bool move_is_safe_enough(int ti, int tj, int color, int class_)
{
  if (!(class_ & CLASS_NO_SAFETY_CHECK)) {
    if (safe_move(ti, tj, color) != WIN)
      return false;
  }
  else if (!is_ko(ti, tj, color, NULL, NULL) && !is_legal(ti, tj, color))
    return false;
  if ((class_ & CLASS_SAFE_FOR_OPPONENT) && !safe_move(ti, tj, OTHER_COLOR(color)))
    return false;
  return true;
}

// The constraint, then the helper; false rejects the match.
bool pattern_functions_accept(struct pattern *pattern, int ll, int ti, int tj, int color)
{
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT)
      && !pattern->autohelper(pattern, ll, ti, tj, color, 0))
    return false;
  if (!pattern->helper)
    return true;
  DEBUG(DEBUG_HELPER, "  asking helper to consider '%s'+%d at %m\n", pattern->name, ll, ti, tj);
  if (!pattern->helper(pattern, ll, ti, tj, color)) {
    DEBUG(DEBUG_HELPER, "  helper does not like pattern '%s' at %m\n", pattern->name, ti, tj);
    return false;
  }
  DEBUG(DEBUG_HELPER, "helper likes pattern '%s' at %m\n", pattern->name, ti, tj);
  return true;
}

// The dragon reasons of the match: cuts between opponent dragons,
// connections between own dragons, strategical moves.
void add_dragon_reasons(int ti, int tj, int class_, const dragon_list &own,
                        const dragon_list &opponent)
{
  if (class_ & CLASS_CUT)
    for (int k = 0; k < opponent.count; k++)
      for (int l = k + 1; l < opponent.count; l++) {
        add_cut_move(ti, tj, opponent.i[k], opponent.j[k], opponent.i[l], opponent.j[l]);
        TRACE("...cuts dragons %m, %m\n", opponent.i[k], opponent.j[k], opponent.i[l],
              opponent.j[l]);
      }
  if (class_ & CLASS_CONNECTION)
    for (int k = 0; k < own.count; k++)
      for (int l = k + 1; l < own.count; l++) {
        add_connection_move(ti, tj, own.i[k], own.j[k], own.i[l], own.j[l]);
        TRACE("...connects dragons %m, %m\n", own.i[k], own.j[k], own.i[l], own.j[l]);
      }
  if (class_ & CLASS_WEAK_CONNECTION) {
    for (int k = 0; k < own.count; k++) {
      add_strategical_defense_move(ti, tj, own.i[k], own.j[k]);
      TRACE("...strategical defense (weak connection) of %m\n", own.i[k], own.j[k]);
    }
    add_shape_value(ti, tj, 1.0);
    TRACE("...shape value 1\n");
  }
}

void add_territory_reasons(int ti, int tj, int class_)
{
  if (class_ & CLASS_BLOCK_TERRITORY) {
    add_block_territory_move(ti, tj);
    TRACE("...blocks territory\n");
  }
  if (class_ & CLASS_EXPAND_TERRITORY) {
    add_expand_territory_move(ti, tj);
    TRACE("...expands territory\n");
  }
  if (class_ & CLASS_EXPAND_MOYO) {
    add_expand_moyo_move(ti, tj);
    TRACE("...expands moyo\n");
  }
}

void add_strategical_reasons(int ti, int tj, int class_, const dragon_list &own,
                             const dragon_list &opponent)
{
  if (class_ & CLASS_STRATEGICAL_ATTACK)
    for (int k = 0; k < opponent.count; k++) {
      add_strategical_attack_move(ti, tj, opponent.i[k], opponent.j[k]);
      TRACE("...strategical attack on %m\n", opponent.i[k], opponent.j[k]);
    }
  if (class_ & CLASS_STRATEGICAL_DEFENSE)
    for (int k = 0; k < own.count; k++) {
      add_strategical_defense_move(ti, tj, own.i[k], own.j[k]);
      TRACE("...strategical defense of %m\n", own.i[k], own.j[k]);
    }
}

void add_expand_reasons(int ti, int tj)
{
  add_expand_territory_move(ti, tj);
  TRACE("...expands territory\n");
  add_expand_moyo_move(ti, tj);
  TRACE("...expands moyo\n");
}

// A less urgent or minor joseki move is worth `base` on 19x19, scaled to
// the board and raised by its shape value, which it takes over (the copy
// of the class loses CLASS_SHAPE).
void set_joseki_value(int ti, int tj, float base, const struct pattern *pattern, int *class_)
{
  float v = base * board_size / 19.0f;
  if (*class_ & CLASS_SHAPE) {
    v *= 1.0f + 0.01f * pattern->shape;
    *class_ &= ~CLASS_SHAPE;
    TRACE("...move value %f (shape %f)\n", v, pattern->shape);
  }
  else
    TRACE("...move value %f\n", v);
  set_minimum_move_value(ti, tj, v);
  if (board_size > 16)
    set_maximum_move_value(ti, tj, v);
}

// The joseki classes; may take CLASS_SHAPE out of the class copy.
void add_joseki_reasons(int ti, int tj, const struct pattern *pattern, int *class_,
                        const dragon_list &own, const dragon_list &opponent)
{
  if (*class_ & CLASS_JOSEKI_STANDARD) {
    TRACE("...joseki standard move\n");
    add_expand_reasons(ti, tj);
    float v = 27 * board_size / 19.0f;
    set_minimum_move_value(ti, tj, v);
    TRACE("... minimum move value %f\n", v);
  }
  if (*class_ & CLASS_JOSEKI_LESS_URGENT) {
    TRACE("...less urgent joseki move\n");
    add_expand_reasons(ti, tj);
    set_joseki_value(ti, tj, 20.0f, pattern, class_);
  }
  if (*class_ & CLASS_JOSEKI_MINOR) {
    TRACE("...minor joseki move\n");
    set_joseki_value(ti, tj, 15.0f, pattern, class_);
  }
  if (*class_ & CLASS_JOSEKI_URGENT) {
    TRACE("...joseki urgent move\n");
    for (int k = 0; k < own.count; k++) {
      add_strategical_defense_move(ti, tj, own.i[k], own.j[k]);
      TRACE("...strategical defense of %m\n", own.i[k], own.j[k]);
    }
    urgent = 1;
    for (int k = 0; k < opponent.count; k++) {
      add_strategical_attack_move(ti, tj, opponent.i[k], opponent.j[k]);
      TRACE("...strategical attack on %m\n", opponent.i[k], opponent.j[k]);
    }
    add_shape_value(ti, tj, 15);
    TRACE("...shape value 15\n");
    set_minimum_move_value(ti, tj, 40);
    TRACE("...(min) move value %f\n", 40.0);
  }
  if (*class_ & CLASS_JOSEKI_TRICK) {
    TRACE("...joseki trick move\n");
    add_antisuji_move(ti, tj);
    TRACE("...antisuji\n");
  }
}

// The value fields the class bits name.
void add_pattern_values(int ti, int tj, const struct pattern *pattern, int class_)
{
  if (class_ & CLASS_WORTHWHILE_THREAT) {
    TRACE("...worthwhile threat move\n");
    add_worthwhile_threat_move(ti, tj);
  }
  if (class_ & CLASS_VALUE) {
    set_minimum_move_value(ti, tj, pattern->value);
    TRACE("...(min) move value %f\n", pattern->value);
  }
  if (class_ & CLASS_MAX_VALUE) {
    set_maximum_move_value(ti, tj, pattern->maxvalue);
    TRACE("...max move value %f\n", pattern->maxvalue);
  }
  if (class_ & CLASS_MIN_TERRITORY) {
    set_minimum_territorial_value(ti, tj, pattern->minterritory);
    TRACE("...(min) territorial value %f\n", pattern->minterritory);
  }
  if (class_ & CLASS_MAX_TERRITORY) {
    set_maximum_territorial_value(ti, tj, pattern->maxterritory);
    TRACE("...max territorial value %f\n", pattern->maxterritory);
  }
  if (class_ & CLASS_SHAPE) {
    add_shape_value(ti, tj, pattern->shape);
    TRACE("...shape value %f\n", pattern->shape);
  }
  if (class_ & CLASS_FOLLOWUP) {
    add_followup_value(ti, tj, pattern->followup);
    TRACE("...followup value %f\n", pattern->followup);
  }
  if (class_ & CLASS_REVERSE_FOLLOWUP) {
    add_reverse_followup_value(ti, tj, pattern->reverse_followup);
    TRACE("...reverse followup value %f\n", pattern->reverse_followup);
  }
}

// Matches one database at every stone of the board for color.  A table
// that holds no record yet (its source is not written) matches nothing.
void match_everywhere(struct pattern_db *pdb, int color)
{
  if (!pdb->patterns->patn)
    return;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY)
        matchpat(i, j, shapes_callback, color, pdb, NULL, NULL);
}

}  // namespace

void shapes_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  (void)data;
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  int class_ = pattern->class_;

  dragon_list own;
  dragon_list opponent;
  if ((class_ & DRAGON_CLASSES)
      && !find_pattern_dragons(m, n, color, pattern, ll, ti, tj, class_, &own, &opponent))
    return;
  if (own.count < 2)
    class_ &= ~CLASS_CONNECTION;
  if (opponent.count < 2)
    class_ &= ~CLASS_CUT;

  if (!pattern->helper && !(pattern->autohelper_flag & AUTOHELPER_ACTION)
      && !(class_ & REASON_CLASSES) && !allpats)
    return;
  if (!move_is_safe_enough(ti, tj, color, class_))
    return;
  if (!pattern_functions_accept(pattern, ll, ti, tj, color))
    return;
  if (pattern->autohelper_flag & AUTOHELPER_ACTION)
    pattern->autohelper(pattern, ll, ti, tj, color, 1);

  TRACE("pattern '%s'+%d matched at %m\n", pattern->name, ll, ti, tj);
  add_dragon_reasons(ti, tj, class_, own, opponent);
  add_territory_reasons(ti, tj, class_);
  add_strategical_reasons(ti, tj, class_, own, opponent);
  add_joseki_reasons(ti, tj, pattern, &class_, own, opponent);
  add_pattern_values(ti, tj, pattern, class_);
}

// A finished game being scored is played out with the careful moves only:
// captures and defences, the endgame patterns, liberty filling and the
// aftermath.  A shape or joseki move in a settled position is an invasion
// or a reduction, and the score must not hang on how the reading answers
// one: the play-out of a finished game is no place to start new groups.
void shapes(int color)
{
  if (doing_scoring)
    return;
  TRACE("\nPattern matcher is looking for move reasons for %s!\n", color_to_string(color));
  match_everywhere(&pat_db, color);
  if (josekidb)
    match_everywhere(&joseki_db, color);
}

void endgame_shapes(int color)
{
  TRACE("\nEndgame pattern matcher is looking for move reasons for %s!\n",
        color_to_string(color));
  match_everywhere(&endpat_db, color);
}
