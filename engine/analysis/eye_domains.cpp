// Eye spaces: each colour's domain grown from its lively stones, every
// point classified as inside a colour's eye space, on its margin or in
// none, and the points of each space joined by a flood fill that records
// its origin, size and margin.  The global eye arrays live here.
#define QV_ASSERT_UNIT "optics.c"

#include <bit>
#include <cstdint>
#include <cstring>

#include "analysis.h"
#include "eye_spaces.h"
#include "eyes_internal.h"
#include "owl.h"
#include "row_masks.h"

eye_data black_eye[MAX_BOARD][MAX_BOARD];
eye_data white_eye[MAX_BOARD][MAX_BOARD];
half_eye_data half_eye[MAX_BOARD][MAX_BOARD];

namespace {

// The domains of the last make_domains, one bit mask per row (bit j for
// column j): a set bit is a point the colour encloses.
using row_mask = uint32_t;
static_assert(MAX_BOARD <= 30, "a row of the board fits a row mask with two spare bits");
row_mask black_domain[MAX_BOARD];
row_mask white_domain[MAX_BOARD];

// The columns of the board, set by make_domains for the board it works on.
row_mask board_columns;

// A stone that no domain may take, when the eye spaces are not an owl
// reading's: a worm that is not inessential and cannot be captured, or
// can be captured and saved.
bool worm_is_lively(int i, int j)
{
  const worm_data &w = worm[i][j];
  return !w.inessential && (w.attack_code == 0 || w.defend_code != 0);
}

// The lively stones, found once per make_domains: the answer depends only
// on the position and the worm or lunch tables, and none of them changes
// while the domains grow (the readings of the false margins put their
// trial moves back).  As row masks per colour, with the stones of each
// colour and those that are not lively.
// Rows with an empty row beyond each edge, so that the rows beside any
// row of the board are read without a test.
struct padded_rows {
  row_mask rows[MAX_BOARD + 2];
  row_mask &operator[](int i) { return rows[i + 1]; }
  row_mask operator[](int i) const { return rows[i + 1]; }
};
padded_rows lively_rows[3];
padded_rows stone_rows[3];
padded_rows dead_rows[3];

// Under owl_call the owl reading marks the stones it does not count as
// lively, all at once.  The stones and the marks of a row are read off its
// bytes.
void find_lively_points(int owl_call)
{
  std::memset(lively_rows, 0, sizeof lively_rows);
  std::memset(stone_rows, 0, sizeof stone_rows);
  std::memset(dead_rows, 0, sizeof dead_rows);
  char unlively[MAX_BOARD][MAX_BOARD];
  if (owl_call) {
    std::memset(unlively, 0, sizeof unlively);
    owl_mark_unlively_stones(unlively);
  }
  for (int i = 0; i < board_size; i++) {
    row_mask stones[3] = {0, row_stones(i, WHITE) & board_columns,
                          row_stones(i, BLACK) & board_columns};
    row_mask live[3] = {0, 0, 0};
    const auto *marks = reinterpret_cast<const unsigned char *>(unlively[i]);
    for (int color : {WHITE, BLACK}) {
      if (owl_call)
        live[color] = stones[color] & ~row_bytes_with(marks, 1);
      else
        for (row_mask left = stones[color]; left; left &= left - 1)
          if (worm_is_lively(i, std::countr_zero(left)))
            live[color] |= left & -left;
    }
    for (int color = 0; color < 3; color++) {
      stone_rows[color][i] = stones[color];
      lively_rows[color][i] = live[color];
      dead_rows[color][i] = stones[color] & ~live[color];
    }
  }
}

// A lively stone at (i, j); an empty point is not.
bool lively(int i, int j)
{
  return (lively_rows[p[i][j]][i] >> j) & 1;
}

void clear_eye(eye_data &eye)
{
  eye.color = 0;
  eye.esize = 0;
  eye.msize = 0;
  eye.origini = eye.originj = -1;
  eye.maxeye = 0;
  eye.mineye = 0;
  eye.attacki = eye.attackj = -1;
  eye.defendi = eye.defendj = -1;
  eye.dragoni = eye.dragonj = -1;
  eye.marginal = 0;
  eye.false_margin = 0;
  eye.type = 0;
  eye.neighbors = 0;
  eye.marginal_neighbors = 0;
  eye.cut = 0;
}

// A row of an eye array whose points are in no eye space and have no
// origin, moves or dragon: the fields clear_eye gives, but GRAY.  Each
// row of the arrays starts as a copy of it.
struct gray_row_of_eyes {
  eye_data points[MAX_BOARD];
};
const gray_row_of_eyes gray_row = [] {
  gray_row_of_eyes row;
  for (eye_data &eye : row.points) {
    clear_eye(eye);
    eye.color = GRAY;
  }
  return row;
}();

// Bit j of a row mask.
row_mask bit(int j)
{
  return row_mask{1} << j;
}

// The columns lo..hi of a row, none when hi < lo.
row_mask columns(int lo, int hi)
{
  if (lo < 0)
    lo = 0;
  if (hi >= board_size)
    hi = board_size - 1;
  return hi < lo ? 0 : ((row_mask{2} << hi) - 1) & ~(bit(lo) - 1);
}

// An empty point next to a lively stone of `color` that the other colour
// walls off: it touches stones of both colours, a capturable and an
// uncapturable stone of the other colour, and the other colour cannot
// play there safely.  Such a point would only leak the domain.
int false_margin(int i, int j, int color)
{
  if (life)
    return 0;
  int other = OTHER_COLOR(color);
  int colors = 0;
  bool dead_other = false;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    colors |= p[ai][aj];
    if (p[ai][aj] == other && !lively(ai, aj))
      dead_other = true;
  }
  if (colors != (WHITE | BLACK) || !dead_other)
    return 0;

  bool safe_other = false;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    if (p[ai][aj] != other || !lively(ai, aj))
      continue;
    int uncapturable = stackp == 0 ? worm[ai][aj].attack_code == 0
                                   : attack(ai, aj, NULL, NULL) == 0;
    if (uncapturable) {
      safe_other = true;
      break;
    }
  }
  if (!safe_other || safe_move(i, j, other) != 0)
    return 0;
  DEBUG(DEBUG_EYES, "False margin for %s at %m.\n", color_to_string(color), i, j);
  return 1;
}

// The false margins the first pass found, for either colour, a row mask
// per row: the second pass only reads them.
row_mask false_margin_rows[MAX_BOARD];

// Whether the empty point (i, j), next to a lively stone of `color`, is a
// false margin for either colour, read in the first pass; one found is
// marked in the eye array of its colour and in false_margin_rows.
// own_margin and other_margin tell whether the point could be a false
// margin for color and for the other colour: false_margin answers 0
// without reading where it could not.
bool read_false_margin(int i, int j, int color, row_of_eye_data *color_eye,
                       row_of_eye_data *other_eye, bool own_margin, bool other_margin)
{
  if (own_margin && false_margin(i, j, color))
    color_eye[i][j].false_margin = 1;
  else if (other_margin && false_margin(i, j, OTHER_COLOR(color)))
    other_eye[i][j].false_margin = 1;
  else
    return false;
  false_margin_rows[i] |= bit(j);
  return true;
}

// Where each pair of the line rules applies in a row, as column masks
// (none where the pair does not apply).  A direction is usable only when
// its neighbour is off the edge and the point is not on the edge parallel
// to it; a side only when the diagonal point is off the edge.
struct line_rule_columns {
  row_mask up_left, up_right, down_left, down_right;
  row_mask left_upper, left_lower, right_upper, right_lower;
};

line_rule_columns line_columns_of_row(int i)
{
  int last = board_size - 1;
  bool inner_row = i >= 1 && i <= last - 1;
  line_rule_columns c;
  c.up_left = i >= 2 ? columns(2, last - 1) : 0;
  c.up_right = i >= 2 ? columns(1, last - 2) : 0;
  c.down_left = i <= last - 2 ? columns(2, last - 1) : 0;
  c.down_right = i <= last - 2 ? columns(1, last - 2) : 0;
  c.left_upper = inner_row && i >= 2 ? columns(2, last) : 0;
  c.left_lower = inner_row && i <= last - 2 ? columns(2, last) : 0;
  c.right_upper = inner_row && i >= 2 ? columns(0, last - 2) : 0;
  c.right_lower = inner_row && i <= last - 2 ? columns(0, last - 2) : 0;
  return c;
}

// The line rule columns of every row, worked out again only when the
// board's size changes.
const line_rule_columns *line_columns_of_board()
{
  static line_rule_columns table[MAX_BOARD];
  static int table_size = -1;
  if (table_size != board_size) {
    for (int i = 0; i < board_size && i < MAX_BOARD; i++)
      table[i] = line_columns_of_row(i);
    table_size = board_size;
  }
  return table;
}

// The growth of one colour's domain, a row mask at a time.  Rows are kept
// with two empty rows beyond each edge, so the rules read rows off the
// board without a test.  inf holds the points with influence (the domain
// and the colour's lively stones), opp the other colour's lively stones.
constexpr int ROW_PAD = 2;

struct domain_growth {
  row_mask inf[MAX_BOARD + 2 * ROW_PAD] = {};
  row_mask opp[MAX_BOARD + 2 * ROW_PAD] = {};
  row_mask undecided[MAX_BOARD] = {}; // points the corner or line rules may still take
  line_rule_columns line_masks[MAX_BOARD];  // per row, see set_line_masks

  row_mask inf_at(int i) const { return inf[i + ROW_PAD]; }
  row_mask opp_at(int i) const { return opp[i + ROW_PAD]; }

  // The line rules of row i ask of the lively opponents only, and those
  // do not change while the domain grows: for each pair of the rules the
  // columns where it applies and its opponent conditions hold, worked out
  // once.  A vertical pair takes a point when the neighbour n in row r
  // and the diagonal point n + s beside it have influence, e + s (in row
  // i) is no lively opponent, and the two points flanking the pair in row
  // r are not both lively opponents; side s to the left (bits of column
  // j - 1 shifted up) or to the right.  A horizontal pair: the neighbour n
  // in row i one column over, the side s in the row r above or below, the
  // flanking points in the rows i - (r - i) and r + (r - i).
  void set_line_masks(const line_rule_columns *columns_of_row, int rows)
  {
    for (int i = 0; i < rows; i++) {
      const line_rule_columns &c = columns_of_row[i];
      line_rule_columns &m = line_masks[i];
      row_mask own = opp_at(i);
      row_mask up = opp_at(i - 1);
      row_mask down = opp_at(i + 1);
      m.up_left = c.up_left & ~(own << 1) & ~((up >> 1) & (up << 2));
      m.up_right = c.up_right & ~(own >> 1) & ~((up << 1) & (up >> 2));
      m.down_left = c.down_left & ~(own << 1) & ~((down >> 1) & (down << 2));
      m.down_right = c.down_right & ~(own >> 1) & ~((down << 1) & (down >> 2));
      // Flanking rows of the upper side: i + 1 and i - 2; of the lower
      // side: i - 1 and i + 2.
      row_mask upper_flanks = opp_at(i + 1) & opp_at(i - 2);
      row_mask lower_flanks = opp_at(i - 1) & opp_at(i + 2);
      m.left_upper = c.left_upper & ~up & ~(upper_flanks << 1);
      m.right_upper = c.right_upper & ~up & ~(upper_flanks >> 1);
      m.left_lower = c.left_lower & ~down & ~(lower_flanks << 1);
      m.right_lower = c.right_lower & ~down & ~(lower_flanks >> 1);
    }
  }

  // The points of row i that the vertical pairs of the line rules take:
  // they read the rows above and below only.
  row_mask vertical_pairs(int i) const
  {
    const line_rule_columns &m = line_masks[i];
    row_mask up = inf_at(i - 1);
    row_mask down = inf_at(i + 1);
    return (up & (up << 1) & m.up_left) | (up & (up >> 1) & m.up_right)
           | (down & (down << 1) & m.down_left) | (down & (down >> 1) & m.down_right);
  }

  // The horizontal pairs of row i, for rows above and below that do not
  // change: the points of the row from which the domain spreads one column
  // to the right (a pair whose neighbour n lies to the left of the point)
  // and one column to the left, when they have influence themselves.
  struct row_spread {
    row_mask rightward, leftward;
  };
  row_spread horizontal_pairs(int i) const
  {
    const line_rule_columns &m = line_masks[i];
    row_mask up = inf_at(i - 1);
    row_mask down = inf_at(i + 1);
    return {(up & (m.left_upper >> 1)) | (down & (m.left_lower >> 1)),
            (up & (m.right_upper << 1)) | (down & (m.right_lower << 1))};
  }

  // The corner rule for the corners of row i, the first or the last: a
  // corner joins when one of its orthogonal neighbours has influence and
  // none of its three neighbours is a lively opponent.
  row_mask corner_rule(int i) const
  {
    int last = board_size - 1;
    int di = i == 0 ? 1 : -1;
    row_mask taken = 0;
    for (int j : {0, last}) {
      row_mask beside = j == 0 ? bit(1) : bit(last - 1);
      bool influence = (inf_at(i + di) & bit(j)) || (inf_at(i) & beside);
      bool lively_near = (opp_at(i + di) & (bit(j) | beside)) || (opp_at(i) & beside);
      if (influence && !lively_near)
        taken |= bit(j);
    }
    return taken;
  }

  // Takes into the domain what the corner and line rules give row i, until
  // they give it nothing more; the points taken.  The rows beside do not
  // change meanwhile, so the vertical pairs are asked once; the horizontal
  // pairs and the corners read the row itself and are asked after each
  // step.
  row_mask grow_row(int i, row_mask domain[MAX_BOARD])
  {
    if (!undecided[i])
      return 0;
    bool corner_row = i == 0 || i == board_size - 1;
    const row_spread spread = horizontal_pairs(i);
    row_mask grown = 0;
    row_mask taken = vertical_pairs(i);
    for (;;) {
      row_mask own = inf_at(i);
      taken |= ((own & spread.rightward) << 1) | ((own & spread.leftward) >> 1);
      if (corner_row)
        taken |= corner_rule(i);
      taken &= undecided[i];
      if (!taken)
        return grown;
      undecided[i] &= ~taken;
      domain[i] |= taken;
      inf[i + ROW_PAD] |= taken;
      grown |= taken;
      taken = 0;
    }
  }
};

// The points of a row next to a point of it or of the rows above and
// below.
row_mask spread(row_mask above, row_mask row, row_mask below)
{
  return ((row << 1) | (row >> 1) | above | below) & board_columns;
}

// The points of row i next to a point of the row masks.
row_mask next_to(const padded_rows &rows, int i)
{
  return spread(rows[i - 1], rows[i], rows[i + 1]);
}

// The points of row i next to a stone of each colour.  Those of them also
// next to a stone of the other colour that is not lively (dead_rows) could
// be a false margin for a colour.
row_mask touching_both_colours(int i)
{
  return next_to(stone_rows[WHITE], i) & next_to(stone_rows[BLACK], i);
}

// Grows color's domain.  A point holding a stone of color or a lively
// stone of the other colour never joins.  A point next to a lively stone
// of color is decided by the adjacent rule alone, whatever the domain
// holds: these are settled first, in row-major order, so the false
// margins are read in that order.  Every other point joins by the corner
// rule or the line rules, which ask only whether points near it have
// influence: the domain grows by them until no point can join, and since
// a point that joins only ever helps others join, the domain reached does
// not depend on the order in which the points are looked at.  The rules
// of a row read only the influence in that row and the rows beside it, so
// a row is looked at again only when one of them has grown.
void compute_primary_domains(int color, row_mask domain[MAX_BOARD], row_of_eye_data *color_eye,
                             row_of_eye_data *other_eye, int first_time)
{
  int other = OTHER_COLOR(color);
  int rows = board_size < MAX_BOARD ? board_size : MAX_BOARD;
  domain_growth g;
  for (int i = 0; i < rows; i++) {
    g.inf[i + ROW_PAD] = lively_rows[color][i];
    g.opp[i + ROW_PAD] = lively_rows[other][i];
  }
  g.set_line_masks(line_columns_of_board(), rows);
  for (int i = 0; i < rows; i++) {
    row_mask may_join = board_columns & ~stone_rows[color][i] & ~g.opp_at(i);
    row_mask adjacent = may_join & next_to(lively_rows[color], i);
    g.undecided[i] = may_join & ~adjacent;
    // A point next to a lively stone of color joins unless it is an empty
    // false margin for either colour: the first pass reads the points that
    // could be one, in row-major order, the second takes the margins found.
    row_mask joining = adjacent & ~false_margin_rows[i];
    if (first_time && adjacent) {
      row_mask empty = ~stone_rows[WHITE][i] & ~stone_rows[BLACK][i];
      row_mask both = touching_both_colours(i);
      row_mask own_margins = both & next_to(dead_rows[other], i);
      row_mask other_margins = both & next_to(dead_rows[color], i);
      row_mask to_read = adjacent & empty & (own_margins | other_margins);
      for (row_mask left = to_read; left; left &= left - 1) {
        int j = std::countr_zero(left);
        if (read_false_margin(i, j, color, color_eye, other_eye, own_margins & bit(j),
                              other_margins & bit(j)))
          joining &= ~bit(j);
      }
    }
    domain[i] |= joining;
    g.inf[i + ROW_PAD] |= joining;
  }

  // The rows to look at, bit i for row i: at first every row, then a row
  // beside one that has grown next to its undecided points (the rules of a
  // point read the rows beside it in its own column and the two next to
  // it).
  uint32_t to_look_at = (uint32_t{1} << rows) - 1;
  while (to_look_at) {
    int i = std::countr_zero(to_look_at);
    to_look_at &= to_look_at - 1;
    row_mask taken = g.grow_row(i, domain);
    if (!taken)
      continue;
    row_mask reach = taken | (taken << 1) | (taken >> 1);
    if (i > 0 && (reach & g.undecided[i - 1]))
      to_look_at |= uint32_t{1} << (i - 1);
    if (i + 1 < rows && (reach & g.undecided[i + 1]))
      to_look_at |= uint32_t{1} << (i + 1);
  }
}

// The points that lie only in the domain `in` and not in `out`, a row
// mask per row with an empty row beyond each edge (row i is entry i + 1).
void pure_rows(const row_mask in[MAX_BOARD], const row_mask out[MAX_BOARD],
               row_mask pure[MAX_BOARD + 2])
{
  pure[0] = pure[board_size + 1] = 0;
  for (int i = 0; i < board_size; i++)
    pure[i + 1] = in[i] & ~out[i];
}

// Gives the points of row mask `points` in row i of an eye array the
// value `value` of one field.
void set_points(row_of_eye_data *eye, int i, row_mask points, int eye_data::*field, int value)
{
  for (; points; points &= points - 1)
    eye[i][std::countr_zero(points)].*field = value;
}

// Classifies the points of row i that hold no lively stone (examined) for
// both arrays, on arrays whose points all start GRAY.  A point in neither
// domain stays GRAY in both; one in a single domain belongs to that
// colour's eye space, marginal when it lies next to the other colour's own
// ground (purely in the other domain), and has no colour in the other
// array; one in both domains belongs, as a marginal point, to each
// colour's space whose own ground it lies next to, and stays GRAY in the
// other array.  A point not examined has no colour.  The borders are the
// points of each colour's eye spaces, the marginals those of them that
// are marginal.
void classify_row(int i, row_mask examined, row_mask black_border, row_mask white_border,
                  row_mask black_marginal, row_mask white_marginal, row_of_eye_data *b_eye,
                  row_of_eye_data *w_eye)
{
  row_mask b = black_domain[i];
  row_mask w = white_domain[i];
  row_mask not_examined = board_columns & ~examined;
  set_points(b_eye, i, not_examined | (examined & w & ~b), &eye_data::color, EMPTY);
  set_points(w_eye, i, not_examined | (examined & b & ~w), &eye_data::color, EMPTY);
  set_points(b_eye, i, black_border, &eye_data::color, BLACK_BORDER);
  set_points(w_eye, i, white_border, &eye_data::color, WHITE_BORDER);
  set_points(b_eye, i, black_marginal, &eye_data::marginal, 1);
  set_points(w_eye, i, white_marginal, &eye_data::marginal, 1);
}

// The points of one eye space, in the order the flood fill reached them.
using space_points = point_sequence;

// The row masks of one colour's flood fills, padded: the points of the
// colour's eye spaces still without an origin, their marginal points,
// their cut points (from which a fill does not go on), and the points of
// the space being filled.
struct fill_rows {
  padded_rows unassigned;
  padded_rows marginal;
  padded_rows cut;
  padded_rows in_space;
};

// Takes the points of `reached` in row r into the space.
void take_points(fill_rows &f, int r, row_mask reached, space_points &space)
{
  f.unassigned[r] &= ~reached;
  f.in_space[r] |= reached;
  for (; reached; reached &= reached - 1)
    space.add(r, std::countr_zero(reached));
}

// Flood fill from (i, j) over the points still without an origin: never
// from one marginal point to another, and not on from a cut point.  The
// points reached are the same whatever order the fill takes, so it works
// through a list, taking the neighbours of a point in the rows above,
// beside and below it at once.  The space's points are marked in
// in_space; it spans the rows *first to *last (it is connected).
void fill_space(int i, int j, fill_rows &f, space_points &space, int *first, int *last)
{
  space.count = 0;
  take_points(f, i, bit(j), space);
  *first = *last = i;
  for (int k = 0; k < space.count; k++) {
    int m = space.i[k];
    int n = space.j[k];
    row_mask b = bit(n);
    if (f.cut[m] & b)
      continue;
    // From a marginal point only to points that are not marginal.
    row_mask open = ~(f.marginal[m] & b ? ~row_mask{0} : 0);
    row_mask above = f.unassigned[m - 1] & b & (open | ~f.marginal[m - 1]);
    row_mask beside = f.unassigned[m] & ((b << 1) | (b >> 1)) & (open | ~f.marginal[m]);
    row_mask below = f.unassigned[m + 1] & b & (open | ~f.marginal[m + 1]);
    if (above) {
      take_points(f, m - 1, above, space);
      if (m - 1 < *first)
        *first = m - 1;
    }
    if (beside)
      take_points(f, m, beside, space);
    if (below) {
      take_points(f, m + 1, below, space);
      if (m + 1 > *last)
        *last = m + 1;
    }
  }
}

// Gives every point of the space its origin, the first of its points in
// row-major order (the lowest column in_space holds in its first row).
void set_origin(row_of_eye_data *eye, const space_points &space, const fill_rows &f, int first)
{
  int oj = std::countr_zero(f.in_space[first]);
  for (int k = 0; k < space.count; k++) {
    eye_data &e = eye[space.i[k]][space.j[k]];
    e.origini = first;
    e.originj = oj;
  }
}

// Gives every point of a space the counts of the space's points and
// marginal points, and its orthogonal neighbours in the space (those with
// the same origin) with how many of them are marginal.  The neighbours are
// counted off row masks of the space and of its marginal points instead
// of comparing the origins of the four neighbours of every point.  The
// space lies in the rows first..last; their rows of in_space are cleared
// for the next space.
void count_neighbours(row_of_eye_data *eyedata, const space_points &space, fill_rows &f,
                      int first, int last)
{
  padded_rows marginal;
  marginal[first - 1] = 0;
  marginal[last + 1] = 0;
  int msize = 0;
  for (int r = first; r <= last; r++) {
    marginal[r] = f.in_space[r] & f.marginal[r];
    for (row_mask left = marginal[r]; left; left &= left - 1)
      msize++;
  }
  // The neighbours of (i, j) among the points of `rows`: the point above
  // and below at bit j of the rows around, those beside it at bits j - 1
  // and j + 1 of its own row, which bits 0 and 2 of the row shifted up by
  // one and down by j hold (a bit beyond the edge is never set).
  auto around = [](const padded_rows &rows, int i, int j) {
    row_mask beside = ((rows[i] << 1) >> j) & 5;
    return (int)(((rows[i - 1] >> j) & 1) + ((rows[i + 1] >> j) & 1) + (beside & 1)
                 + (beside >> 2));
  };
  for (int k = 0; k < space.count; k++) {
    int i = space.i[k];
    int j = space.j[k];
    eye_data &e = eyedata[i][j];
    e.esize = space.count;
    e.msize = msize;
    e.neighbors = around(f.in_space, i, j);
    e.marginal_neighbors = around(marginal, i, j);
  }
  for (int r = first; r <= last; r++)
    f.in_space[r] = 0;
}

// Starts a flood fill at every point of a colour's eye space that has no
// origin yet, in row-major order, and counts each space it fills.  border
// holds the points of the colour's eye spaces, marginal and cut their
// marginal and cut points, a row mask per row (cut null: none).  With
// seeds only the spaces that hold a seed point are filled; the fills then
// start at their seeds, which gives the same spaces only without cut
// points (a fill does not go on from a cut point, but reaches it).
void originate_eyes(row_of_eye_data *eye, const row_mask border[MAX_BOARD],
                    const row_mask marginal[MAX_BOARD], const row_mask *cut,
                    const row_mask *seeds)
{
  ASSERT1(!cut || !seeds, -1, -1);
  fill_rows f;
  int rows = board_size;
  for (int i = -1; i <= rows; i++) {
    bool on_board = i >= 0 && i < rows;
    f.unassigned[i] = on_board ? border[i] : 0;
    f.marginal[i] = on_board ? marginal[i] : 0;
    f.cut[i] = on_board && cut ? cut[i] : 0;
    f.in_space[i] = 0;
  }
  space_points space;
  for (int i = 0; i < rows; i++)
    for (;;) {
      row_mask starts = f.unassigned[i] & (seeds ? seeds[i] : ~row_mask{0});
      if (!starts)
        break;
      int first, last;
      fill_space(i, std::countr_zero(starts), f, space, &first, &last);
      set_origin(eye, space, f, first);
      count_neighbours(eye, space, f, first, last);
    }
}

// The marginal and cut points of an array's eye spaces (border), read off
// the array, a row mask per row.
void read_margins_and_cuts(const row_of_eye_data *eye, const row_mask border[MAX_BOARD],
                           row_mask marginal[MAX_BOARD], row_mask cut[MAX_BOARD])
{
  for (int i = 0; i < board_size; i++) {
    marginal[i] = 0;
    cut[i] = 0;
    for (row_mask points = border[i]; points; points &= points - 1) {
      int j = std::countr_zero(points);
      if (eye[i][j].marginal)
        marginal[i] |= bit(j);
      if (eye[i][j].type & EYE_CUT_POINT)
        cut[i] |= bit(j);
    }
  }
}

}  // namespace

void make_domains(row_of_eye_data *b_eye, row_of_eye_data *w_eye, int owl_call,
                  const space_seeds &seeds)
{
  board_columns = columns(0, board_size - 1);
  std::memset(black_domain, 0, sizeof black_domain);
  std::memset(white_domain, 0, sizeof white_domain);
  find_lively_points(owl_call);
  // Every point starts cleared and in no eye space (GRAY): classify_row
  // then writes only the points that are not, the eye spaces and the
  // points that are never examined or lie in the other colour's space.
  for (int i = 0; i < board_size; i++) {
    std::memcpy(b_eye[i], gray_row.points, board_size * sizeof(eye_data));
    std::memcpy(w_eye[i], gray_row.points, board_size * sizeof(eye_data));
  }

  // Only the black pass looks for false margins, for both colours.
  std::memset(false_margin_rows, 0, sizeof false_margin_rows);
  compute_primary_domains(BLACK, black_domain, b_eye, w_eye, 1);
  compute_primary_domains(WHITE, white_domain, w_eye, b_eye, 0);

  // The points of each colour's eye spaces, a row mask per row: in the
  // colour's domain, and next to its own ground where the other domain
  // holds them too.
  row_mask black_border[MAX_BOARD];
  row_mask white_border[MAX_BOARD];
  row_mask black_marginal[MAX_BOARD];
  row_mask white_marginal[MAX_BOARD];
  row_mask purely_black[MAX_BOARD + 2];
  row_mask purely_white[MAX_BOARD + 2];
  pure_rows(black_domain, white_domain, purely_black);
  pure_rows(white_domain, black_domain, purely_white);
  for (int i = 0; i < board_size; i++) {
    row_mask purely_black_near = spread(purely_black[i], purely_black[i + 1], purely_black[i + 2]);
    row_mask purely_white_near = spread(purely_white[i], purely_white[i + 1], purely_white[i + 2]);
    row_mask examined = board_columns & ~lively_rows[BLACK][i] & ~lively_rows[WHITE][i];
    black_border[i] = examined & black_domain[i] & (~white_domain[i] | purely_black_near);
    white_border[i] = examined & white_domain[i] & (~black_domain[i] | purely_white_near);
    // A point is marginal in a colour's space when it lies next to the
    // other colour's own ground, or, in both domains, next to its own.
    row_mask b = black_domain[i];
    row_mask w = white_domain[i];
    black_marginal[i] = examined & b & ((~w & purely_white_near) | (w & purely_black_near));
    white_marginal[i] = examined & w & ((~b & purely_black_near) | (b & purely_white_near));
    classify_row(i, examined, black_border[i], white_border[i], black_marginal[i],
                 white_marginal[i], b_eye, w_eye);
  }

  // The cut patterns of the connection database mark their cuts here, on
  // the global arrays only, as cut points and margins; elsewhere there are
  // no cut points and the margins are those of the classification.
  row_mask black_cut[MAX_BOARD];
  row_mask white_cut[MAX_BOARD];
  bool cuts = b_eye == black_eye;
  if (cuts) {
    find_cuts();
    read_margins_and_cuts(b_eye, black_border, black_marginal, black_cut);
    read_margins_and_cuts(w_eye, white_border, white_marginal, white_cut);
  }

  originate_eyes(b_eye, black_border, black_marginal, cuts ? black_cut : nullptr, seeds.black);
  originate_eyes(w_eye, white_border, white_marginal, cuts ? white_cut : nullptr, seeds.white);
}

void clear_eye_spaces()
{
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++) {
      clear_eye(black_eye[i][j]);
      clear_eye(white_eye[i][j]);
      std::memset(&half_eye[i][j], 0, sizeof half_eye[i][j]);
    }
}

void print_eye_points(const bool in_space[MAX_BOARD][MAX_BOARD], const row_of_eye_data *eye,
                      const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  int mini = board_size, maxi = -1, minj = board_size, maxj = -1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (in_space[m][n]) {
        mini = m < mini ? m : mini;
        maxi = m > maxi ? m : maxi;
        minj = n < minj ? n : minj;
        maxj = n > maxj ? n : maxj;
      }

  for (int m = mini; m <= maxi; m++) {
    gprintf("");
    for (int n = minj; n <= maxj; n++) {
      char mark;
      if (!in_space[m][n])
        mark = ' ';
      else if (p[m][n] == EMPTY)
        mark = eye[m][n].marginal ? '!' : halfeye(heye, m, n) ? 'h' : '.';
      else
        mark = halfeye(heye, m, n) ? 'H' : 'X';
      gprintf("%o%c", mark);
    }
    gprintf("%o\n");
  }
}

void print_eye(const row_of_eye_data *eye, const half_eye_data heye[MAX_BOARD][MAX_BOARD], int i,
               int j)
{
  bool in_space[MAX_BOARD][MAX_BOARD] = {};
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      in_space[m][n] = eye[m][n].origini == eye[i][j].origini
                       && eye[m][n].originj == eye[i][j].originj;
  print_eye_points(in_space, eye, heye);
}
