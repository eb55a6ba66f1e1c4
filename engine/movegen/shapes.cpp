// Moves from local shape: the matcher's callback that decides whether a
// pattern match is acceptable and turns the pattern's classes and values
// into move reasons, and the endgame pattern scan that uses it.
#define QV_ASSERT_UNIT "shapes.c"

#include "liberty.h"
#include "move_reasons.h"
#include "patterns.h"

namespace {

// Class bits that ask for the dragons of the pattern's stones.
constexpr int DRAGON_CLASSES = 0x3ec381;
// Class bits that make a match worth keeping without a constraint or an
// action: every bit from 0x40 up to 0x20000000 but the weak connection and
// the low-intensity source.
constexpr int VALUED_CLASSES = 0x3ffefec0;
constexpr int MAX_PATTERN_DRAGONS = 5;

struct pattern_dragons {
  int owni[MAX_PATTERN_DRAGONS], ownj[MAX_PATTERN_DRAGONS];
  int own = 0;
  int otheri[MAX_PATTERN_DRAGONS], otherj[MAX_PATTERN_DRAGONS];
  int other = 0;
};

bool listed(const int *li, const int *lj, int count, int i, int j)
{
  for (int k = 0; k < count; k++)
    if (li[k] == i && lj[k] == j)
      return true;
  return false;
}

// Step 1: the dragons of the pattern's stones; false when an own string
// that can be captured is not defended by the move (CLASS_OWN_NOT_DEAD).
bool collect_dragons(int m, int n, int color, const pattern *pat, int ll, int ti, int tj,
                     int class_bits, pattern_dragons &d)
{
  for (int k = 0; k < pat->patlen; k++) {
    const patval &e = pat->patn[k];
    if (e.att == ATT_EMPTY)
      continue;
    int x, y;
    offset(e.x, e.y, m, n, &x, &y, ll);
    if (p[x][y] == EMPTY)
      continue;
    const worm_data &w = worm[x][y];
    int oi = dragon[x][y].origini, oj = dragon[x][y].originj;
    if (p[x][y] == color) {
      bool attackable = w.attacki != -1;
      if ((class_bits & CLASS_OWN_NOT_DEAD) && attackable && !does_defend(ti, tj, x, y))
        return false;
      if (d.own < MAX_PATTERN_DRAGONS && !listed(d.owni, d.ownj, d.own, oi, oj)
          && (w.attack_code == 0 || does_defend(ti, tj, x, y))) {
        d.owni[d.own] = oi;
        d.ownj[d.own++] = oj;
      }
    }
    else if (d.other < MAX_PATTERN_DRAGONS && !listed(d.otheri, d.otherj, d.other, oi, oj)) {
      d.otheri[d.other] = oi;
      d.otherj[d.other++] = oj;
    }
  }
  return true;
}

// Step 4: the move must be tactically safe, or, without a safety check,
// legal or a ko capture; some patterns also want it safe for the opponent.
bool move_is_safe_enough(int ti, int tj, int color, int class_bits)
{
  if (!(class_bits & CLASS_NO_SAFETY_CHECK)) {
    if (safe_move(ti, tj, color) != WIN)
      return false;
  }
  else if (!is_ko(ti, tj, color, NULL, NULL) && !is_legal(ti, tj, color))
    return false;
  return !(class_bits & CLASS_SAFE_FOR_OPPONENT) || safe_move(ti, tj, OTHER_COLOR(color)) != 0;
}

void joseki_reasons(int ti, int tj, int class_bits, const pattern *pat,
                    const pattern_dragons &d, int *remaining)
{
  if (class_bits & CLASS_JOSEKI_STANDARD) {
    TRACE("...joseki standard move\n");
    add_expand_territory_move(ti, tj);
    add_expand_moyo_move(ti, tj);
    float v = 27.0f * board_size / 19.0f;
    TRACE("... minimum move value %f\n", v);
    set_minimum_move_value(ti, tj, v);
  }
  for (int minor = 0; minor < 2; minor++) {
    int bit = minor ? CLASS_JOSEKI_MINOR : CLASS_JOSEKI_LESS_URGENT;
    if (!(class_bits & bit))
      continue;
    TRACE(minor ? "...minor joseki move\n" : "...less urgent joseki move\n");
    if (!minor) {
      add_expand_territory_move(ti, tj);
      add_expand_moyo_move(ti, tj);
    }
    float v = (minor ? 15.0f : 20.0f) * board_size / 19.0f;
    if (*remaining & CLASS_SHAPE) {
      v *= 1.0f + 0.01f * pat->shape;
      *remaining &= ~CLASS_SHAPE;
      TRACE("...move value %f (shape %f)\n", v, pat->shape);
    }
    else
      TRACE("...move value %f\n", v);
    set_minimum_move_value(ti, tj, v);
    if (board_size > 16)
      set_maximum_move_value(ti, tj, v);
  }
  if (class_bits & CLASS_JOSEKI_URGENT) {
    TRACE("...joseki urgent move\n");
    for (int k = 0; k < d.own; k++)
      add_strategical_defense_move(ti, tj, d.owni[k], d.ownj[k]);
    urgent = 1;
    for (int k = 0; k < d.other; k++)
      add_strategical_attack_move(ti, tj, d.otheri[k], d.otherj[k]);
    add_shape_value(ti, tj, 15);
    TRACE("...shape value 15\n");
    set_minimum_move_value(ti, tj, 40);
    TRACE("...(min) move value %f\n", 40.0);
  }
  if (class_bits & CLASS_JOSEKI_TRICK) {
    TRACE("...joseki trick move\n");
    add_antisuji_move(ti, tj);
    TRACE("...antisuji\n");
  }
}

// Step 9: the move reasons and values of the classes, in table order.
void post_reasons(int ti, int tj, int class_bits, const pattern *pat, const pattern_dragons &d)
{
  if (class_bits & CLASS_CUT)
    for (int a = 0; a < d.other; a++)
      for (int b = a + 1; b < d.other; b++) {
        add_cut_move(ti, tj, d.otheri[a], d.otherj[a], d.otheri[b], d.otherj[b]);
        TRACE("...cuts dragons %m, %m\n", d.otheri[a], d.otherj[a], d.otheri[b], d.otherj[b]);
      }
  if (class_bits & CLASS_CONNECTION)
    for (int a = 0; a < d.own; a++)
      for (int b = a + 1; b < d.own; b++) {
        add_connection_move(ti, tj, d.owni[a], d.ownj[a], d.owni[b], d.ownj[b]);
        TRACE("...connects dragons %m, %m\n", d.owni[a], d.ownj[a], d.owni[b], d.ownj[b]);
      }
  if (class_bits & CLASS_WEAK_CONNECTION) {
    for (int k = 0; k < d.own; k++) {
      add_strategical_defense_move(ti, tj, d.owni[k], d.ownj[k]);
      TRACE("...strategical defense (weak connection) of %m\n", d.owni[k], d.ownj[k]);
    }
    add_shape_value(ti, tj, 1.0);
    TRACE("...shape value 1\n");
  }
  if (class_bits & CLASS_BLOCK_TERRITORY) {
    add_block_territory_move(ti, tj);
    TRACE("...blocks territory\n");
  }
  if (class_bits & CLASS_EXPAND_TERRITORY) {
    add_expand_territory_move(ti, tj);
    TRACE("...expands territory\n");
  }
  if (class_bits & CLASS_EXPAND_MOYO) {
    add_expand_moyo_move(ti, tj);
    TRACE("...expands moyo\n");
  }
  if (class_bits & CLASS_STRATEGICAL_ATTACK)
    for (int k = 0; k < d.other; k++) {
      add_strategical_attack_move(ti, tj, d.otheri[k], d.otherj[k]);
      TRACE("...strategical attack on %m\n", d.otheri[k], d.otherj[k]);
    }
  if (class_bits & CLASS_STRATEGICAL_DEFENSE)
    for (int k = 0; k < d.own; k++) {
      add_strategical_defense_move(ti, tj, d.owni[k], d.ownj[k]);
      TRACE("...strategical defense of %m\n", d.owni[k], d.ownj[k]);
    }
  int remaining = class_bits;
  joseki_reasons(ti, tj, class_bits, pat, d, &remaining);
  if (class_bits & CLASS_WORTHWHILE_THREAT) {
    TRACE("...worthwhile threat move\n");
    add_worthwhile_threat_move(ti, tj);
  }
  if (class_bits & CLASS_VALUE) {
    set_minimum_move_value(ti, tj, pat->value);
    TRACE("...(min) move value %f\n", pat->value);
  }
  if (class_bits & CLASS_MAX_VALUE) {
    set_maximum_move_value(ti, tj, pat->maxvalue);
    TRACE("...max move value %f\n", pat->maxvalue);
  }
  if (class_bits & CLASS_MIN_TERRITORY) {
    set_minimum_territorial_value(ti, tj, pat->minterritory);
    TRACE("...(min) territorial value %f\n", pat->minterritory);
  }
  if (class_bits & CLASS_MAX_TERRITORY) {
    set_maximum_territorial_value(ti, tj, pat->maxterritory);
    TRACE("...max territorial value %f\n", pat->maxterritory);
  }
  if (remaining & CLASS_SHAPE) {
    add_shape_value(ti, tj, pat->shape);
    TRACE("...shape value %f\n", pat->shape);
  }
  if (class_bits & CLASS_FOLLOWUP) {
    add_followup_value(ti, tj, pat->followup);
    TRACE("...followup value %f\n", pat->followup);
  }
  if (class_bits & CLASS_REVERSE_FOLLOWUP) {
    add_reverse_followup_value(ti, tj, pat->reverse_followup);
    TRACE("...reverse followup value %f\n", pat->reverse_followup);
  }
}

}  // namespace

void shapes_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  (void)data;
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  int class_bits = pattern->class_;

  pattern_dragons d;
  if ((class_bits & DRAGON_CLASSES)
      && !collect_dragons(m, n, color, pattern, ll, ti, tj, class_bits, d))
    return;
  if (d.own < 2)
    class_bits &= ~CLASS_CONNECTION;
  if (d.other < 2)
    class_bits &= ~CLASS_CUT;

  if (!pattern->helper && !(pattern->autohelper_flag & AUTOHELPER_ACTION)
      && !(class_bits & VALUED_CLASSES) && !allpats)
    return;
  if (!move_is_safe_enough(ti, tj, color, class_bits))
    return;
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT)
      && !pattern->autohelper(pattern, ll, ti, tj, color, 0))
    return;
  if (pattern->helper) {
    DEBUG(DEBUG_HELPER, "  asking helper to consider '%s'+%d at %m\n", pattern->name, ll, ti, tj);
    if (!pattern->helper(pattern, ll, ti, tj, color)) {
      DEBUG(DEBUG_HELPER, "  helper does not like pattern '%s' at %m\n", pattern->name, ti, tj);
      return;
    }
    DEBUG(DEBUG_HELPER, "helper likes pattern '%s' at %m\n", pattern->name, ti, tj);
  }
  if (pattern->autohelper_flag & AUTOHELPER_ACTION)
    pattern->autohelper(pattern, ll, ti, tj, color, 1);

  TRACE("pattern '%s'+%d matched at %m\n", pattern->name, ll, ti, tj);
  post_reasons(ti, tj, class_bits, pattern, d);
}

void endgame_shapes(int color)
{
  TRACE("\nEndgame pattern matcher is looking for move reasons for %s!\n",
        color_to_string(color));
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY)
        matchpat(i, j, shapes_callback, color, &endpat_db, NULL, NULL);
}
