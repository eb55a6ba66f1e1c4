// The three scans of the connection database during make_dragons: the cut
// patterns mark the points where the opponent can cut into the eye arrays
// (find_cuts, from make_domains), the connection patterns join dragons
// (find_connections), and the lunch patterns correct lunches once the half
// eyes are known (modify_eye_spaces).  One callback does the work for all
// three; three thin ones select the pattern classes.
#include "analysis.h"
#include "patterns.h"

namespace {

// The element k of a match on the board.
void element_point(const struct pattern *pattern, int k, int m, int n, int ll, int *i, int *j)
{
  offset(pattern->patn[k].x, pattern->patn[k].y, m, n, i, j, ll);
}

// Whether the own stones of a pattern lie in two dragons.
bool touches_two_dragons(int m, int n, const struct pattern *pattern, int ll)
{
  int di = -1;
  int dj = -1;
  for (int k = 0; k < pattern->patlen; k++) {
    if (pattern->patn[k].att != ATT_OWN)
      continue;
    int i, j;
    element_point(pattern, k, m, n, ll, &i, &j);
    if (di == -1) {
      di = i;
      dj = j;
    }
    else if (!same_dragon(i, j, di, dj))
      return true;
  }
  return false;
}

bool passes_constraint_and_helper(struct pattern *pattern, int ll, int ti, int tj, int color)
{
  if ((pattern->autohelper_flag & AUTOHELPER_CONSTRAINT)
      && !pattern->autohelper(pattern, ll, ti, tj, color, 0))
    return false;
  return !pattern->helper || pattern->helper(pattern, ll, ti, tj, color);
}

// The opponent strings of the pattern that can be captured outright must
// be saved by the move (which a pattern without a move cannot do).
bool move_saves_capturable_opponents(int m, int n, const struct pattern *pattern, int ll,
                                     int ti, int tj)
{
  for (int k = 0; k < pattern->patlen; k++) {
    if (pattern->patn[k].att != ATT_OPPONENT)
      continue;
    int i, j;
    element_point(pattern, k, m, n, ll, &i, &j);
    if (worm[i][j].attack_code != WIN)
      continue;
    // Records without a move carry the offset (-1, -1).
    bool has_move = pattern->movei != -1 || pattern->movej != -1;
    if (!has_move || !does_defend(ti, tj, i, j))
      return false;
  }
  return true;
}

void trace_match(int m, int n, const struct pattern *pattern, int ll, int ti, int tj)
{
  if (!verbose)
    return;
  if (pattern->class_ & CLASS_CUT) {
    gprintf("Cutting pattern %s+%d found at %m\n", pattern->name, ll, m, n);
    gprintf("cutting point %m\n", ti, tj);
  }
  else if (pattern->class_ & CLASS_CONNECTION)
    gprintf("Connecting pattern %s+%d found at %m\n", pattern->name, ll, m, n);
  else if (pattern->class_ & (CLASS_EXPAND_MOYO | CLASS_EXPAND_TERRITORY))
    gprintf("Eye space modifying pattern %s+%d found at %m\n", pattern->name, ll, m, n);
}

// A cut marks its move point in color's eye array, and the intrusion
// points it breaks into (the leading elements) as cut points of the space.
void mark_cut(int m, int n, const struct pattern *pattern, int ll, int ti, int tj, int color)
{
  row_of_eye_data *eye = color == WHITE ? white_eye : black_eye;
  int border = color == WHITE ? WHITE_BORDER : BLACK_BORDER;
  eye[ti][tj].cut = 1;
  if (eye[ti][tj].color == border)
    eye[ti][tj].marginal = 1;
  for (int k = 0; k < pattern->patlen && pattern->patn[k].att == ATT_INTRUSION; k++) {
    int i, j;
    element_point(pattern, k, m, n, ll, &i, &j);
    if (eye[i][j].color == border)
      eye[i][j].type |= EYE_CUT_POINT;
  }
}

// A connection joins the dragons of its own stones that cannot be
// captured.
void join_connected_dragons(int m, int n, const struct pattern *pattern, int ll, int color)
{
  int di = -1;
  int dj = -1;
  for (int k = 0; k < pattern->patlen; k++) {
    int i, j;
    element_point(pattern, k, m, n, ll, &i, &j);
    if (p[i][j] != color || worm[i][j].attack_code != 0)
      continue;
    if (di == -1) {
      di = i;
      dj = j;
      continue;
    }
    if (same_dragon(i, j, di, dj))
      continue;
    TRACE("Pattern %s joins dragons %m, %m\n", pattern->name, di, dj, i, j);
    join_dragons(di, dj, i, j);
    int oi = dragon[di][dj].origini;
    int oj = dragon[di][dj].originj;
    di = oi;
    dj = oj;
  }
}

void cut_connect_callback(int m, int n, int color, struct pattern *pattern, int ll, void *)
{
  int other = OTHER_COLOR(color);
  int ti, tj;
  offset(pattern->movei, pattern->movej, m, n, &ti, &tj, ll);
  int class_ = pattern->class_;

  if ((class_ & CLASS_CUT) && !safe_move(ti, tj, other))
    return;
  // Stones of one dragon are joined already: a connection adds nothing,
  // and a cut between them cuts nothing (its marks would only split an
  // eye space inside one group).
  if ((class_ & (CLASS_CONNECTION | CLASS_CUT)) && !touches_two_dragons(m, n, pattern, ll))
    return;
  if (!passes_constraint_and_helper(pattern, ll, ti, tj, color))
    return;
  if ((class_ & (CLASS_CUT | CLASS_EXPAND_TERRITORY | CLASS_EXPAND_MOYO))
      && !(class_ & CLASS_NO_SAFETY_CHECK)
      && !move_saves_capturable_opponents(m, n, pattern, ll, ti, tj))
    return;

  trace_match(m, n, pattern, ll, ti, tj);
  if (pattern->autohelper_flag & AUTOHELPER_ACTION)
    pattern->autohelper(pattern, ll, ti, tj, color, 1);

  if (class_ & CLASS_CUT)
    mark_cut(m, n, pattern, ll, ti, tj, color);
  else if (class_ & CLASS_CONNECTION)
    join_connected_dragons(m, n, pattern, ll, color);
}

void cut_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  if (pattern->class_ & CLASS_CUT)
    cut_connect_callback(m, n, color, pattern, ll, data);
}

void conn_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  if (!(pattern->class_ & (CLASS_CUT | CLASS_EXPAND_TERRITORY)))
    cut_connect_callback(m, n, color, pattern, ll, data);
}

void modify_eye_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data)
{
  if (pattern->class_ & CLASS_EXPAND_TERRITORY)
    cut_connect_callback(m, n, color, pattern, ll, data);
}

void scan_stones(matchpat_callback_fn_ptr callback)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] != EMPTY)
        matchpat(i, j, callback, p[i][j], &conn_db, NULL, NULL);
}

}  // namespace

void find_cuts()
{
  scan_stones(cut_callback);
}

void find_connections()
{
  scan_stones(conn_callback);
}

void modify_eye_spaces()
{
  scan_stones(modify_eye_callback);
}
