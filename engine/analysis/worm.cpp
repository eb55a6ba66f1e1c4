// Worms: every string of stones and every empty region of the game
// position, with sizes, effective sizes, liberties of higher order,
// cutting stones, genus, lunches, unconditional status and the tactical
// status (attack and defence points, ko marks, threats).  Work per worm is
// done at its origin and copied to its other points with propagate_worm.
#include <cstring>

#include "move_reasons.h"
#include "worm_internal.h"

// Builds the table of strings and empty regions for the current position, then refines it in
// passes that depend on each other. make_worms drives the sequence: build_worms fills the base
// records, later steps add sizes, ko marks, higher liberties, cutting stones and genus, and
// tactical reading supplies the attack and defence codes. Most string passes visit origins, write
// the origin's record and copy it over the string. The passes share the board p and the worm
// table, and they expect to start with no trial moves on the board, since a leftover move would
// change what p shows.
worm_data worm[MAX_BOARD][MAX_BOARD];

namespace {

// Working storage of compute_effective_worm_sizes: the distance of every
// point to the nearest stones (0 on stones, -1 unreached) and the origins
// of the worms at that distance.  No point has more equidistant worms
// than 2 * (board_size - 1).
constexpr int MAX_CLOSE_WORMS = 2 * (MAX_BOARD - 1);
int distance[MAX_BOARD][MAX_BOARD];
int nworms[MAX_BOARD][MAX_BOARD];
int worm_list_i[MAX_BOARD][MAX_BOARD][MAX_CLOSE_WORMS];
int worm_list_j[MAX_BOARD][MAX_BOARD][MAX_CLOSE_WORMS];

void assert_stack_empty()
{
  // Steps that read ahead play trial moves on p. Each trymove that succeeds needs its popgo, or
  // the following step would work on a position that is not the game's.
  ASSERT1(stackp == 0, -1, -1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction of the table
// ---------------------------------------------------------------------------

int is_same_worm(int ai, int aj, int bi, int bj)
{
  // Compares recorded origins, not the board, so it is valid only after build_worms and describes
  // the position the table was built from, even while trial moves are on the board.
  return worm[ai][aj].origini == worm[bi][bj].origini
         && worm[ai][aj].originj == worm[bi][bj].originj;
}

int worm_is_invincible(int i, int j)
{
  return worm[i][j].invincible;
}

void propagate_worm(int m, int n)
{
  // The table describes the game position, while findstones reads the current board. With trial
  // moves down, the record could be spread over stones that belong to another string.
  ASSERT1(stackp == 0, m, n);
  ASSERT1(p[m][n] != EMPTY, m, n);
  int stonei[MAX_BOARD * MAX_BOARD];
  int stonej[MAX_BOARD * MAX_BOARD];
  int stones = findstones(m, n, MAX_BOARD * MAX_BOARD, stonei, stonej);
  // The whole record is copied, so whatever differed on the other stones is overwritten. Callers
  // must finish their changes at (m, n) before calling this.
  for (int k = 0; k < stones; k++)
    if (stonei[k] != m || stonej[k] != n)
      worm[stonei[k]][stonej[k]] = worm[m][n];
}

namespace {

// Filled by the flood fill of examine_cavity.
struct cavity_walk {
  char mx[MAX_BOARD][MAX_BOARD];  // visited points
  int ai, aj;                     // the start string's origin, (-1, -1) from an empty point
  int border_color;               // colours of the stones met, OR-ed
  // edge, size and the vertex pair are optional outputs; the walk tests for NULL before using
  // them.
  int *edge;
  int *size;
  int *vertexi, *vertexj;
  int points;                     // points visited so far
  int stones;                     // stones of the start string visited
};

void cavity_recurse(cavity_walk &w, int i, int j)
{
  // Callers test mx before descending, so each point is entered once and points, size and the
  // vertex list stay in step.
  ASSERT1(w.mx[i][j] == 0, i, j);
  w.mx[i][j] = 1;
  if (w.vertexi) {
    w.vertexi[w.points] = i;
    w.vertexj[w.points] = j;
  }
  w.points++;
  if (w.size)
    (*w.size)++;
  if (p[i][j] == EMPTY) {
    // Only empty points count towards the edge total. Stones of the start string on the edge add
    // to size and to stones, but not here.
    if (w.edge && (i == 0 || i == board_size - 1 || j == 0 || j == board_size - 1))
      (*w.edge)++;
  }
  else
    w.stones++;

  FOR_EACH_NEIGHBOR(i, j, ni, nj) {
    if (w.mx[ni][nj])
      continue;
    // The walk passes through empty points and, when started from a stone, through stones of that
    // one string. Any other stone stops it and adds its colour to the border, even a stone of the
    // start string's own colour.
    if (p[ni][nj] == EMPTY
        || (w.ai != -1 && p[ni][nj] == p[w.ai][w.aj] && same_string(ni, nj, w.ai, w.aj)))
      cavity_recurse(w, ni, nj);
    else
      w.border_color |= p[ni][nj];
  }
}

}  // namespace

int examine_cavity(int m, int n, int *edge, int *size, int *vertexi, int *vertexj)
{
  ASSERT_ON_BOARD(m, n);
  ASSERT1(((vertexi == NULL) ^ (vertexj == NULL)) == 0, m, n);

  // Static storage keeps the visited map off the stack, but it also means one walk at a time: all
  // fields are reset here before each use.
  static cavity_walk w;
  std::memset(w.mx, 0, sizeof w.mx);
  w.ai = -1;
  w.aj = -1;
  if (p[m][n] != EMPTY)
    find_origin(m, n, &w.ai, &w.aj);
  w.border_color = 0;
  w.edge = edge;
  w.size = size;
  w.vertexi = vertexi;
  w.vertexj = vertexj;
  w.points = 0;
  w.stones = 0;
  if (edge)
    *edge = 0;
  if (size)
    *size = 0;

  cavity_recurse(w, m, n);

  // Colours were OR-ed together, so having met both gives BLACK | WHITE and the region counts as
  // GRAY. From a stone, the start string itself adds nothing to this value.
  if (w.border_color == (BLACK | WHITE))
    return GRAY;
  if (w.border_color == BLACK)
    return BLACK_BORDER;
  if (w.border_color == WHITE)
    return WHITE_BORDER;
  // No stone borders the region: the walk took in every stone there is
  // (none from an empty point, the start string from a stone).
  ASSERT1(w.border_color == 0 && stones_on_board(2 | 1) == w.stones, m, n);
  return GRAY;
}

namespace {

// The point of the list that comes last in row-major order.
void last_point(int num, const int *pointi, const int *pointj, int *li, int *lj)
{
  *li = pointi[0];
  *lj = pointj[0];
  // Row is compared first and column breaks ties: among (2,5), (3,1) and (3,4) the result is
  // (3,4). The list may come in any order but must hold at least one point.
  for (int k = 1; k < num; k++)
    if (pointi[k] > *li || (pointi[k] == *li && pointj[k] > *lj)) {
      *li = pointi[k];
      *lj = pointj[k];
    }
}

}  // namespace

// Every point of a worm would leave its own record, with itself as the
// origin, on the whole worm; the last one in row-major order is the one
// that stays.  So each worm is filled once, when its first point is
// reached, with the record of its last point.
void build_worms()
{
  std::memset(worm, 0, sizeof worm);
  static char filled[MAX_BOARD][MAX_BOARD];
  static int pointi[MAX_BOARD * MAX_BOARD];
  static int pointj[MAX_BOARD * MAX_BOARD];
  std::memset(filled, 0, sizeof filled);

  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      // The scan is in row-major order, so an unfilled point is the first of its worm. Its record
      // goes to the whole worm at once, and the remaining points are skipped when the scan reaches
      // them.
      if (filled[m][n])
        continue;
      worm_data w = worm[m][n];
      w.color = p[m][n];
      w.ko = 0;
      w.inessential = 0;
      w.invincible = 0;
      w.unconditional_status = UNKNOWN;
      w.effective_size = 0.0;
      int points;
      if (p[m][n] == EMPTY) {
        int size = 0;
        // For an empty region, color holds the border result (BLACK_BORDER, WHITE_BORDER or GRAY)
        // instead of EMPTY. The vertex list gathered by the walk serves as the list of points to
        // fill, and liberties keeps the zero from the memset.
        w.color = examine_cavity(m, n, NULL, &size, pointi, pointj);
        w.size = size;
        points = size;
      }
      else {
        w.liberties = countlib(m, n);
        w.size = countstones(m, n);
        points = findstones(m, n, MAX_BOARD * MAX_BOARD, pointi, pointj);
      }
      last_point(points, pointi, pointj, &w.origini, &w.originj);
      for (int k = 0; k < points; k++) {
        worm[pointi[k]][pointj[k]] = w;
        filled[pointi[k]][pointj[k]] = 1;
      }
    }
}

namespace {

// Merges the worm list of (fi, fj) into that of (m, n), skipping origins
// already listed.
void merge_worm_list(int m, int n, int fi, int fj)
{
  for (int k = 0; k < nworms[fi][fj]; k++) {
    int oi = worm_list_i[fi][fj][k];
    int oj = worm_list_j[fi][fj][k];
    bool listed = false;
    for (int l = 0; l < nworms[m][n]; l++)
      if (worm_list_i[m][n][l] == oi && worm_list_j[m][n][l] == oj)
        listed = true;
    if (listed)
      continue;
    // Guards the fixed third dimension of the list arrays; an entry past the limit would write
    // into the list of another point.
    ASSERT1(nworms[m][n] < 2 * (board_size - 1), m, n);
    worm_list_i[m][n][nworms[m][n]] = oi;
    worm_list_j[m][n][nworms[m][n]] = oj;
    nworms[m][n]++;
  }
}

}  // namespace

void compute_effective_worm_sizes()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      if (p[m][n] == EMPTY) {
        distance[m][n] = -1;
        nworms[m][n] = 0;
      }
      else {
        distance[m][n] = 0;
        nworms[m][n] = 1;
        // A stone lists its own worm alone at distance 0, so the final loop credits it with a full
        // point through the same code that handles empty points.
        worm_list_i[m][n][0] = worm[m][n].origini;
        worm_list_j[m][n][0] = worm[m][n].originj;
      }
    }

  // Distance grows one step per pass, and points more than four steps from the nearest stones stay
  // at -1 with an empty list, so they add to no worm.
  for (int k = 1; k <= 4; k++) {
    bool changed = false;
    for (int m = 0; m < board_size; m++)
      for (int n = 0; n < board_size; n++) {
        if (distance[m][n] != -1)
          continue;
        FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj) {
          // Only neighbours settled in the previous pass count. A point given distance k earlier
          // in this same pass is ignored, which keeps the result independent of the scan order.
          // The neighbour loop does not stop at the first match, because other neighbours may
          // bring further worms at equal distance.
          if (distance[ai][aj] == k - 1) {
            distance[m][n] = k;
            merge_worm_list(m, n, ai, aj);
            changed = true;
          }
        }
      }
    if (!changed)
      break;
  }

  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      int count = nworms[m][n];
      for (int k = 0; k < count; k++) {
        worm_data &w = worm[worm_list_i[m][n][k]][worm_list_j[m][n][k]];
        // A stone is worth 1 and a reached empty point 0.5, split among its nearest worms. A
        // string of two stones with one empty point of its own and one shared with another worm
        // gets 2 + 0.5 + 0.25 = 2.75. The sum is added to the origin's existing value, so it
        // relies on the 0.0 set by build_worms.
        if (p[m][n] != EMPTY)
          w.effective_size += 1.0f;
        else
          w.effective_size += 0.5f / count;
      }
    }

  FOR_EACH_STRING_ORIGIN(m, n)
    propagate_worm(m, n);
}

// ---------------------------------------------------------------------------
// Liberties of higher order
// ---------------------------------------------------------------------------

namespace {

int touching(int i, int j, int color)
{
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] == color)
      return 1;
  return 0;
}

bool blocked_or_edge(int i, int j, int color)
{
  // ON_BOARD is tested first so that p is not read outside the board.
  return !ON_BOARD(i, j) || p[i][j] == color;
}

void ping_recurse(int i, int j, int *counter, char mx[MAX_BOARD][MAX_BOARD],
                  char mr[MAX_BOARD][MAX_BOARD], int color)
{
  int other = OTHER_COLOR(color);
  mr[i][j] = 1;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    // A point counts towards this order when it is empty, not yet marked in mx and not next to an
    // opposing stone. Because marked points are excluded, each counter holds the new points of its
    // order alone, not a running total.
    if (!mx[ai][aj] && p[ai][aj] == EMPTY && !mr[ai][aj] && !touching(ai, aj, other)) {
      (*counter)++;
      // Marking mr keeps the recursion from passing through the new point in this pass; marking mx
      // opens it for the next one. Without the first mark, one pass would run through several
      // orders.
      mr[ai][aj] = 1;
      mx[ai][aj] = 1;
    }
  }
  // A ko point or ko stone still has its neighbours counted above, but the walk goes no further
  // through it. This is why the ko marks must be set before the higher liberties are computed.
  if (worm[i][j].ko)
    return;
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj) {
    // The walk moves through points marked in earlier passes and through any stones of the same
    // colour, so friendly strings reached on the way extend the count too.
    if (!mr[ai][aj] && (mx[ai][aj] || p[ai][aj] == color))
      ping_recurse(ai, aj, counter, mx, mr, color);
  }
}

}  // namespace

void ping_cave(int i, int j, int *lib1, int *lib2, int *lib3, int *lib4)
{
  int color = p[i][j];
  int other = OTHER_COLOR(color);
  static char mse[MAX_BOARD][MAX_BOARD];
  static char mr[MAX_BOARD][MAX_BOARD];
  std::memset(mse, 0, sizeof mse);

  int libi[MAXLIBS];
  int libj[MAXLIBS];
  *lib1 = findlib(i, j, MAXLIBS, libi, libj);
  // The count from findlib is handled as possibly larger than the array. *lib1 keeps the full
  // count, while the loops stay within the entries that were stored.
  int listed = *lib1 < MAXLIBS ? *lib1 : MAXLIBS;
  for (int k = 0; k < listed; k++)
    mse[libi[k]][libj[k]] = 1;

  for (int k = 0; k < listed; k++) {
    int li = libi[k];
    int lj = libj[k];
    // A liberty closed on both opposite sides, by the edge or by opposing stones, is unmarked so
    // that the walk cannot pass through it. For example, a liberty in column 0 with an opposing
    // stone in column 1 is closed horizontally.
    bool vertical = blocked_or_edge(li - 1, lj, other) && blocked_or_edge(li + 1, lj, other);
    bool horizontal = blocked_or_edge(li, lj - 1, other) && blocked_or_edge(li, lj + 1, other);
    if (vertical || horizontal)
      mse[li][lj] = 0;
  }

  int *orders[3] = {lib2, lib3, lib4};
  for (int *order : orders) {
    // mr is cleared for each order, but mse is kept: points found for lib2 become passable when
    // lib3 is counted, and those for lib3 when lib4 is.
    std::memset(mr, 0, sizeof mr);
    int counter = 0;
    ping_recurse(i, j, &counter, mse, mr, color);
    *order = counter;
  }
}

// ---------------------------------------------------------------------------
// Genus
// ---------------------------------------------------------------------------

namespace {

bool outside_worm(int m, int n, int i, int j)
{
  return p[m][n] == EMPTY || !is_same_worm(m, n, i, j);
}

void markcomponent(int i, int j, int m, int n, char mg[MAX_BOARD][MAX_BOARD])
{
  // Marks before descending, which ends the recursion. (i, j) names the worm that acts as the wall
  // and stays the same throughout; (m, n) is the moving point.
  mg[m][n] = 1;
  FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj)
    if (!mg[ai][aj] && outside_worm(ai, aj, i, j))
      markcomponent(i, j, ai, aj, mg);
}

}  // namespace

int genus(int i, int j)
{
  static char mg[MAX_BOARD][MAX_BOARD];
  std::memset(mg, 0, sizeof mg);
  // Counts the connected parts of the board outside the worm, less one, hence the start at -1. A
  // string with everything else in one part has genus 0; a string whose stones fully enclose one
  // separate eye leaves two parts and has genus 1.
  int gen = -1;
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++)
      if (!mg[m][n] && outside_worm(m, n, i, j)) {
        markcomponent(i, j, m, n, mg);
        gen++;
      }
  return gen;
}

// ---------------------------------------------------------------------------
// Steps of make_worms
// ---------------------------------------------------------------------------

namespace {

void mark_unconditional_status()
{
  static int territory[MAX_BOARD][MAX_BOARD];
  const int colors[2] = {WHITE, BLACK};
  // Each colour gets its own pass over the same array. For WHITE, a marked white stone becomes
  // ALIVE, a black one DEAD and an empty point WHITE_BORDER. Where both passes mark a point, the
  // later BLACK pass decides its status.
  for (int color : colors) {
    unconditional_life(territory, color);
    for (int m = 0; m < board_size; m++)
      for (int n = 0; n < board_size; n++) {
        if (!territory[m][n])
          continue;
        if (p[m][n] == color) {
          worm[m][n].unconditional_status = ALIVE;
          // Any nonzero mark makes a stone of this colour ALIVE, but only the value 1 also makes
          // it invincible.
          if (territory[m][n] == 1)
            worm[m][n].invincible = 1;
        }
        else if (p[m][n] == EMPTY)
          worm[m][n].unconditional_status = (color == WHITE) ? WHITE_BORDER : BLACK_BORDER;
        else
          worm[m][n].unconditional_status = DEAD;
      }
  }
}

// A one-point region bordered by one colour with exactly one single stone
// in atari next to it is a ko point; both carry the ko mark.
void mark_ko_points()
{
  for (int m = 0; m < board_size; m++)
    for (int n = 0; n < board_size; n++) {
      // size and color come from the region's record, so this selects a lone empty point whose
      // neighbouring stones are all of one colour.
      if (p[m][n] != EMPTY || worm[m][n].size != 1 || worm[m][n].color == GRAY)
        continue;
      int stones = 0;
      int si = -1;
      int sj = -1;
      FOR_EACH_BOARD_NEIGHBOR(m, n, ai, aj) {
        if (p[ai][aj] != EMPTY && worm[ai][aj].size == 1 && worm[ai][aj].liberties == 1) {
          stones++;
          si = ai;
          sj = aj;
        }
      }
      // Filling the point would capture exactly one single stone. With two such stones, a capture
      // would take both and no ko arises. Both worms hold one point, so setting the marks needs no
      // propagate_worm.
      if (stones == 1) {
        worm[m][n].ko = 1;
        worm[si][sj].ko = 1;
      }
    }
}

void compute_higher_liberties()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    int lib1, lib2, lib3, lib4;
    ping_cave(m, n, &lib1, &lib2, &lib3, &lib4);
    // Cross-checks two independent counts: liberties came from countlib in build_worms, lib1 from
    // findlib just now.
    ASSERT1(worm[m][n].liberties == lib1, m, n);
    worm[m][n].liberties2 = lib2;
    worm[m][n].liberties3 = lib3;
    worm[m][n].liberties4 = lib4;
    // The cutting fields are cleared here, so this step has to run before find_cutting_stones or
    // its results would be lost.
    worm[m][n].cutstone = 0;
    worm[m][n].cutstone2 = 0;
    propagate_worm(m, n);
  }
}

// Whether some empty point touches both worms.
bool share_liberty(int ti, int tj, int ui, int uj)
{
  // The whole board is scanned, and one empty point that touches both worms is enough.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY)
        continue;
      bool touches_t = false;
      bool touches_u = false;
      FOR_EACH_NEIGHBOR(i, j, ai, aj) {
        if (p[ai][aj] == EMPTY)
          continue;
        if (is_same_worm(ai, aj, ti, tj))
          touches_t = true;
        if (is_same_worm(ai, aj, ui, uj))
          touches_u = true;
      }
      if (touches_t && touches_u)
        return true;
    }
  return false;
}

void find_cutting_stones()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    int color = p[m][n];
    int ti = -1, tj = -1;
    int ui = -1, uj = -1;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        if (p[i][j] != OTHER_COLOR(color))
          continue;
        FOR_EACH_NEIGHBOR(i, j, di, dj) {
          if (p[di][dj] == EMPTY || !is_same_worm(di, dj, m, n))
            continue;
          ASSERT1(p[di][dj] == p[m][n], di, dj);
          int oi = worm[i][j].origini;
          int oj = worm[i][j].originj;
          // t is the first neighbouring worm met, and u is a later one that differs from it. With
          // more than two neighbours, u is overwritten and ends as the last worm met that is not
          // t. If u stays unset, the string has fewer than two opposing neighbours.
          if (ti == -1) {
            ti = oi;
            tj = oj;
          }
          else if (oi != ti || oj != tj) {
            ui = oi;
            uj = oj;
          }
        }
      }
    if (ui == -1)
      continue;
    TRACE("Worm at %m has t %m and u %m\n", m, n, ti, tj, ui, uj);
    // The value starts at 2 and drops to 1 when t and u share a liberty. It is written at the
    // origin only; the propagate_worm call in compute_genus carries it to the other stones.
    worm[m][n].cutstone = 2;
    if (share_liberty(ti, tj, ui, uj))
      worm[m][n].cutstone = 1;
    DEBUG(DEBUG_WORMS, "Worm at %m has t %m and u %m, cutstone %d\n", m, n, ti, tj, ui, uj,
          worm[m][n].cutstone);
  }
}

void compute_genus()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    worm[m][n].genus = genus(m, n);
    propagate_worm(m, n);
  }
}

void find_lunches()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    int wi, wj;
    // The lunch point is reset first, so -1 means that none was found or that the one found did
    // not qualify.
    worm[m][n].lunchi = -1;
    worm[m][n].lunchj = -1;
    // A neighbour that find_lunch reports is accepted only if its attack code is WIN or KO_A. The
    // codes must therefore be settled and propagated before this step.
    if (find_lunch(m, n, &wi, &wj, NULL, NULL)
        && (worm[wi][wj].attack_code == WIN || worm[wi][wj].attack_code == KO_A)) {
      TRACE("lunch found for %m at %m\n", m, n, wi, wj);
      worm[m][n].lunchi = wi;
      worm[m][n].lunchj = wj;
    }
    propagate_worm(m, n);
  }
}

// Two adjacent attackable worms: capturing the neighbour may be the
// defence of a worm that has none.
void defend_by_capturing_neighbor(int ai, int aj, int bi, int bj)
{
  int ti = worm[bi][bj].attacki;
  int tj = worm[bi][bj].attackj;
  // (ti, tj) is the point that attacks b. It is tried only while a has no defence, and it is
  // recorded only after does_defend confirms that it works for a.
  if (worm[ai][aj].defend_code == 0 && has_point(ti, tj) && does_defend(ti, tj, ai, aj))
    change_defense(ai, aj, ti, tj, WIN);
}

void check_unstable_pair(int ai, int aj, int bi, int bj)
{
  // Adjacent stones of one colour belong to the same string, so any pair that passes this test
  // consists of two strings of opposite colours.
  if (p[ai][aj] == EMPTY || p[bi][bj] == EMPTY || is_same_worm(ai, aj, bi, bj))
    return;
  if (worm[ai][aj].attack_code == 0 || worm[bi][bj].attack_code == 0)
    return;
  defend_by_capturing_neighbor(ai, aj, bi, bj);
  defend_by_capturing_neighbor(bi, bj, ai, aj);
}

void adjacent_unstable_pairs()
{
  // Vertical pairs come first, then horizontal ones; the loop bounds keep the second point on the
  // board. Long contacts present the same two worms several times, and the defend_code test skips
  // a worm that has gained a defence meanwhile.
  for (int i = 0; i < board_size - 1; i++)
    for (int j = 0; j < board_size; j++)
      check_unstable_pair(i, j, i + 1, j);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size - 1; j++)
      check_unstable_pair(i, j, i, j + 1);
}

}  // namespace

void make_worms()
{
  clear_string_reaches();
  build_worms();
  // On an empty board the table holds a single GRAY region, and there are no strings for the later
  // steps to work on.
  if (stones_on_board(BLACK | WHITE) == 0)
    return;

  compute_effective_worm_sizes();
  mark_unconditional_status();

  assert_stack_empty();
  find_worm_attacks_and_defenses();
  mark_ko_points();
  assert_stack_empty();

  // Must follow mark_ko_points, because ping_recurse stops at ko marks.
  compute_higher_liberties();
  assert_stack_empty();
  find_cutting_stones();
  assert_stack_empty();
  compute_genus();
  assert_stack_empty();
  small_semeai();
  assert_stack_empty();
  shift_attack_and_defense_points();
  assert_stack_empty();
  adjacent_unstable_pairs();
  assert_stack_empty();
  // Lunches and threats both test the attack and defence codes, so they come after the steps that
  // set or change them.
  find_lunches();

  if (!disable_threat_computation)
    find_worm_threats();
}

// ---------------------------------------------------------------------------
// Attacks and defences of every string
// ---------------------------------------------------------------------------

namespace {

void find_attacks()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    TRACE("considering attack of %m\n", m, n);
    worm_data &w = worm[m][n];
    // Both results are cleared before reading. Strings without an attack keep code 0 and the point
    // (-1, -1), and later steps use code 0 to skip them.
    w.set_attack(0, -1, -1);
    w.set_defense(0, -1, -1);
    int ti, tj;
    int acode = attack(m, n, &ti, &tj);
    note_string_reading(ATTACK, m, n, acode);
    if (acode) {
      w.set_attack(acode, ti, tj);
      TRACE("worm at %m can be attacked at %m\n", m, n, ti, tj);
      // A nonzero code can come without a point, so the code is stored in any case, but a move
      // reason needs a real point.
      if (has_point(ti, tj))
        add_attack_move(ti, tj, m, n);
    }
    propagate_worm(m, n);
  }
}

// The string has no defence of its own: playing on the attack point,
// when that is not a liberty, may still save it.
void defend_at_attack_point(int m, int n)
{
  worm_data &w = worm[m][n];
  int ai = w.attacki;
  int aj = w.attackj;
  // The point is tried only if it exists and is not a liberty of the string.
  if (!has_point(ai, aj) || liberty_of_string(ai, aj, m, n))
    return;
  if (!trymove(ai, aj, p[m][n], "make_worms", m, n, EMPTY, -1, -1))
    return;
  int acode = attack(m, n, NULL, NULL);
  // The codes are seen from the side to move, so the attack result is turned round: no attack left
  // gives defence WIN, KO_B gives KO_A, and KO_A gives KO_B if nothing was found before. When the
  // attack still wins, the record is left alone.
  if (acode != WIN) {
    add_defense_move(ai, aj, m, n);
    w.defendi = ai;
    w.defendj = aj;
    if (acode == 0)
      w.defend_code = WIN;
    else if (acode == KO_B && w.defend_code != WIN)
      w.defend_code = KO_A;
    else if (acode == KO_A && w.defend_code == 0)
      w.defend_code = KO_B;
    TRACE("worm at %m can be defended at %m with code %d\n", m, n, ai, aj, w.defend_code);
  }
  popgo();
}

void find_defenses()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    worm_data &w = worm[m][n];
    if (w.attack_code == 0)
      continue;
    TRACE("considering defense of %m\n", m, n);
    int di, dj;
    int dcode = find_defense(m, n, &di, &dj);
    note_string_reading(FIND_DEFENSE, m, n, dcode);
    if (dcode) {
      w.set_defense(dcode, di, dj);
      TRACE("worm at %m can be defended at %m\n", m, n, di, dj);
      if (has_point(di, dj))
        add_defense_move(di, dj, m, n);
    }
    else
      defend_at_attack_point(m, n);
    // Copied only here, after defend_at_attack_point has taken back its trial move, because
    // propagate_worm requires an empty move stack.
    propagate_worm(m, n);
  }
}

// Every liberty of an attackable string that attacks or defends it as
// well gets its move reason; points and codes stay as they are.
void find_attacking_and_defending_liberties()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    const worm_data &w = worm[m][n];
    if (w.attack_code == 0)
      continue;
    int color = p[m][n];
    int other = OTHER_COLOR(color);
    int libi[MAXLIBS];
    int libj[MAXLIBS];
    int libs = findlib(m, n, MAXLIBS, libi, libj);
    if (libs > MAXLIBS)
      libs = MAXLIBS;
    for (int k = 0; k < libs; k++) {
      int li = libi[k];
      int lj = libj[k];
      if (trymove(li, lj, other, "make_worms", m, n, EMPTY, -1, -1)) {
        bool post = false;
        // The trial move may have captured the string, which settles the matter. This must be
        // tested before attack is called, as there would be no string left to read.
        if (p[m][n] == EMPTY)
          post = true;
        else if (attack(m, n, NULL, NULL)) {
          int dcode = find_defense(m, n, NULL, NULL);
          post = dcode == 0 || (dcode == KO_B && w.attack_code <= KO_B)
                 || (dcode == KO_A && w.attack_code == 0);
        }
        popgo();
        if (post)
          add_attack_move(li, lj, m, n);
      }
      // Skipped when no defence is known. The attacking trial was taken back above, so this one
      // starts from the game position again.
      if (w.defend_code != 0 && trymove(li, lj, color, "make_worms", m, n, EMPTY, -1, -1)) {
        int acode = attack(m, n, NULL, NULL);
        popgo();
        if (acode == 0 || (acode == KO_B && w.defend_code <= KO_B)
            || (acode == KO_A && w.defend_code == 0))
          add_defense_move(li, lj, m, n);
      }
    }
  }
}

}  // namespace

void find_worm_attacks_and_defenses()
{
  // The order matters: find_defenses skips strings whose attack_code is 0, and the liberty pass
  // needs both codes.
  find_attacks();
  assert_stack_empty();
  find_attack_patterns();
  assert_stack_empty();
  find_defenses();
  assert_stack_empty();
  find_defense_patterns();
  assert_stack_empty();
  find_attacking_and_defending_liberties();
  assert_stack_empty();
}

// ---------------------------------------------------------------------------
// Threats
// ---------------------------------------------------------------------------

namespace {

void try_attack_threat(int ti, int tj, int m, int n, int other)
{
  if (!trymove(ti, tj, other, "threaten attack", m, n, EMPTY, -1, -1))
    return;
  int acode = attack(m, n, NULL, NULL);
  popgo();
  // The opponent has just played and attack then reads a further move for the same side. WIN means
  // that the string falls if the first move goes unanswered.
  if (acode == WIN)
    add_attack_threat_move(ti, tj, m, n);
}

void try_defense_threat(int ti, int tj, int m, int n, int color)
{
  if (!trymove(ti, tj, color, "threaten defense", m, n, EMPTY, -1, -1))
    return;
  // The attack must still win after the trial move, otherwise the move would be a defence in
  // itself. A threat is a move after which one more move by the same side saves the string.
  bool threat = attack(m, n, NULL, NULL) == WIN && find_defense(m, n, NULL, NULL) == WIN;
  popgo();
  if (threat)
    add_defense_threat_move(ti, tj, m, n);
}

}  // namespace

void find_worm_threats()
{
  FOR_EACH_STRING_ORIGIN(m, n) {
    const worm_data &w = worm[m][n];
    int color = p[m][n];
    int other = OTHER_COLOR(color);
    int libi[MAXLIBS];
    int libj[MAXLIBS];
    int libs = findlib(m, n, MAXLIBS, libi, libj);
    if (libs > MAXLIBS)
      libs = MAXLIBS;

    // With at least two liberties, one trial move cannot capture the string, so it is still there
    // when attack reads it. The upper limit bounds the work: a liberty has at most three empty
    // neighbours besides the string, so five liberties give at most 5 * 4 = 20 trials.
    if (w.attack_code == 0 && libs >= 2 && libs <= 5) {
      for (int k = 0; k < libs; k++) {
        try_attack_threat(libi[k], libj[k], m, n, other);
        FOR_EACH_NEIGHBOR(libi[k], libj[k], ai, aj)
          if (p[ai][aj] == EMPTY && !liberty_of_string(ai, aj, m, n))
            try_attack_threat(ai, aj, m, n, other);
      }
    }

    // Only strings that fall outright and have no defence at all are considered. Here the number
    // of liberties is not limited, and a point next to two liberties is tried once from each.
    if (w.attack_code == WIN && w.defend_code == 0) {
      for (int k = 0; k < libs; k++) {
        try_defense_threat(libi[k], libj[k], m, n, color);
        FOR_EACH_NEIGHBOR(libi[k], libj[k], ai, aj)
          if (p[ai][aj] == EMPTY && !liberty_of_string(ai, aj, m, n))
            try_defense_threat(ai, aj, m, n, color);
      }
    }
  }
}
