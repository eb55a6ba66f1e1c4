// The working eye space of the eye-space reader: the points of the eye
// space with its half eyes' moves, the owner's strings around it, and the
// points its margins bring in when a move there would capture or be
// captured, each with the restrictions on who may play there.
#define QV_ASSERT_UNIT "life.c"

#include "eye_reader_internal.h"
#include "eyes_internal.h"
#include "io.h"
#include "reading.h"

namespace eye_reader {

int eyei[EYE_LIST_ROOM], eyej[EYE_LIST_ROOM];
int eyeindex[MAX_BOARD][MAX_BOARD];
int proper_eye[MAX_BOARD][MAX_BOARD];
int eye_restrictions[MAX_BOARD][MAX_BOARD];
int boundaryi[EYE_LIST_ROOM], boundaryj[EYE_LIST_ROOM];
int eyesize;
int eye_color;
int boundary_size;
int stackp_when_called;

namespace {

void clear_eyepoints()
{
  eyesize = 0;
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++) {
      eyeindex[i][j] = -1;
      proper_eye[i][j] = 0;
      eye_restrictions[i][j] = 0;
    }
}

// Gives (i, j) the next index unless it has one (or is a boundary
// origin), and adds its flags.  A space past the size the reader reads
// takes no more points: it is declined anyway.
void include_eyepoint(int i, int j, int proper, int restrictions)
{
  ASSERT_ON_BOARD(i, j);
  if (eyeindex[i][j] == -1) {
    if (eyesize > MAX_READ_EYE_POINTS)
      return;
    eyeindex[i][j] = eyesize;
    eyei[eyesize] = i;
    eyej[eyesize] = j;
    eyesize++;
  }
  if (proper)
    proper_eye[i][j] = 1;
  eye_restrictions[i][j] |= restrictions;
}

// The points of the eye space, and the moves of its half eyes.
void include_eye_space(int m, int n, const row_of_eye_data *eyedata,
                       const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (eyedata[i][j].origini != m || eyedata[i][j].originj != n)
        continue;
      include_eyepoint(i, j, !eyedata[i][j].marginal, 0);
      if (!halfeye(heye, i, j))
        continue;
      const half_eye_data &h = heye[i][j];
      for (int k = 0; k < h.num_attacks; k++)
        include_eyepoint(h.ai[k], h.aj[k], 0, 0);
      for (int k = 0; k < h.num_defends; k++)
        include_eyepoint(h.di[k], h.dj[k], 0, 0);
    }
}

bool touches_proper_point(int i, int j)
{
  FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
    if (proper_eye[ai][aj])
      return true;
  return false;
}

// The owner's strings that touch a proper point, by their origins; false
// when they do not fit the list.
bool find_boundary()
{
  boundary_size = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != eye_color || eyeindex[i][j] >= 0 || !touches_proper_point(i, j))
        continue;
      int oi, oj;
      find_origin(i, j, &oi, &oj);
      if (eyeindex[oi][oj] == -2)
        continue;
      if (boundary_size == EYE_LIST_ROOM)
        return false;
      eyeindex[oi][oj] = -2;
      boundaryi[boundary_size] = oi;
      boundaryj[boundary_size] = oj;
      boundary_size++;
    }
  return true;
}

// The stone at (m, n), next to the marginal point (i, j), after the move
// that stone's opponent makes at (i, j): a capturable string of the owner
// brings its last liberty in, where the owner must not play; a small
// capturable string of the opponent brings its stones and liberty in.
void check_captured_after_move(int i, int j, int m, int n, int c)
{
  int libi[2], libj[2];
  int libs = findlib(m, n, 2, libi, libj);
  if (c == eye_color) {
    if (libs == 1) {
      include_eyepoint(m, n, 0, 0);
      include_eyepoint(libi[0], libj[0], 0, OWNER_NEVER_PLAYS);
    }
    return;
  }
  int stones = countstones(m, n);
  if (libs > 1 || stones > 6 || stones + eyesize + 1 > MAX_READ_EYE_POINTS) {
    eye_restrictions[i][j] |= OPPONENT_ONLY_SAFELY;
    return;
  }
  int stonei[6], stonej[6];
  int found = findstones(m, n, 6, stonei, stonej);
  for (int k = 0; k < found; k++)
    include_eyepoint(stonei[k], stonej[k], 0, 0);
  include_eyepoint(libi[0], libj[0], 0, OWNER_ONLY_CAPTURES);
}

// What a move at the marginal point (i, j) does to its neighbour (m, n).
void check_vulnerability(int i, int j, int m, int n)
{
  if (!ON_BOARD(m, n))
    return;
  if (p[m][n] == EMPTY) {
    if (eyeindex[m][n] == -1)
      include_eyepoint(m, n, 0, OWNER_ONLY_CAPTURES);
    return;
  }
  if (eyeindex[m][n] != -1)
    return;
  int c = p[m][n];
  if (!trymove(i, j, OTHER_COLOR(c), "check_vulnerability", m, n, EMPTY, -1, -1))
    return;
  if (p[m][n] != EMPTY && attack(m, n, NULL, NULL) != 0)
    check_captured_after_move(i, j, m, n, c);
  popgo();
}

// The margin checks, over every point of the list as it grows.
void check_margins(const row_of_eye_data *eyedata)
{
  for (int k = 0; k < eyesize; k++) {
    int i = eyei[k];
    int j = eyej[k];
    if (!eyedata[i][j].marginal)
      continue;
    check_vulnerability(i, j, i - 1, j);
    check_vulnerability(i, j, i + 1, j);
    check_vulnerability(i, j, i, j - 1);
    check_vulnerability(i, j, i, j + 1);
  }
}

}  // namespace

int prepare_eyespace(int m, int n, const row_of_eye_data *eyedata,
                     const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  eye_color = eyedata[m][n].color == BLACK_BORDER ? BLACK : WHITE;
  clear_eyepoints();
  include_eye_space(m, n, eyedata, heye);
  if (eyesize > MAX_READ_EYE_POINTS)
    return 0;
  if (!find_boundary())
    return 0;
  check_margins(eyedata);
  if (eyesize > MAX_READ_EYE_POINTS)
    return 0;

  eyehash_clear();
  eyei[NO_EYE_MOVE] = -1;
  eyej[NO_EYE_MOVE] = -1;
  if (debug & DEBUG_EYES) {
    gprintf("Prepared eyespace:\n");
    print_eyespace(eyedata, heye);
  }
  return 1;
}

void print_eyespace(const row_of_eye_data *eyedata, const half_eye_data heye[MAX_BOARD][MAX_BOARD])
{
  bool in_space[MAX_BOARD][MAX_BOARD] = {};
  for (int k = 0; k < eyesize; k++)
    in_space[eyei[k]][eyej[k]] = true;
  print_eye_points(in_space, eyedata, heye);
}

}  // namespace eye_reader
