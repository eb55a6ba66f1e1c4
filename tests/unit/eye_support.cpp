/*
 * Lays out eye spaces by hand, evaluates them and turns the results into text that a test can
 * compare. A space comes either from the analysis, through setup_eye_spaces, or from a mask,
 * through lay_out_space. evaluate_space then reads the global black_eye or white_eye together with
 * half_eye, so a hand-made space must be laid out in the array of the colour that is evaluated.
 */
#include "eye_support.h"

#include <gtest/gtest.h>

#include <cstring>

#include "board_diagram.h"

const char *const wall_diagram =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    "X X X X X . . . .\n"
    "X . . . X . . . .\n";

// With min 1 and max 2 the text has four words, such as "1 2 B1 C1"; with both 2 it is just "2 2",
// and the points are ignored.
std::string eye_answer(int min, int max, int ai, int aj, int di, int dj)
{
  std::string text = std::to_string(min);
  text += ' ';
  text += std::to_string(max);
  if (min != max) {
    text += ' ';
    text += vertex_name(ai, aj);
    text += ' ';
    text += vertex_name(di, dj);
  }
  return text;
}

void setup_eye_spaces(const std::string &diagram)
{
  setup_analysis(diagram);
  examine_position(BLACK, EXAMINE_DRAGONS_WITHOUT_OWL);
}

char eye_cell(const row_of_eye_data *eye, int border, int i, int j)
{
  const eye_data &e = eye[i][j];
  if (e.color == border)
    return e.marginal ? '!' : 'x';
  if (e.color == GRAY)
    return '.';
  if (e.color == EMPTY)
    return '-';
  return '?';
}

std::string eye_grid(const row_of_eye_data *eye, int border)
{
  return grid([&](int i, int j) { return eye_cell(eye, border, i, j); });
}

void lay_out_space(row_of_eye_data *eye, int border, const std::string &mask)
{
  // The mask is read as rows of marks, one per point, blanks ignored.
  std::string rows = expected_grid(mask);
  // evaluate_space passes this global array on, so half eyes left by an earlier analysis would
  // change the result.
  std::memset(half_eye, 0, sizeof half_eye);
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++) {
      std::memset(&eye[i][j], 0, sizeof eye[i][j]);
      eye_data &e = eye[i][j];
      // Zero is a valid coordinate, so "none" has to be -1; the second pass below relies on it to
      // recognise points outside the space.
      e.origini = e.originj = e.attacki = e.attackj = -1;
      e.defendi = e.defendj = e.dragoni = e.dragonj = -1;
      e.color = GRAY;
    }
  int oi = -1, oj = -1, esize = 0, msize = 0;
  size_t k = 0;
  // expected_grid ends each row with a newline, and the extra k++ of the outer loop steps over it:
  // on 9x9, point (1, 0) is character 10.
  for (int i = 0; i < board_size; i++, k++)
    for (int j = 0; j < board_size; j++, k++) {
      char c = rows.at(k);
      if (c != '.' && c != '!')
        continue;
      // The first marked point in row-major order becomes the origin of the whole space.
      if (oi == -1) {
        oi = i;
        oj = j;
      }
      eye[i][j].color = border;
      eye[i][j].marginal = c == '!';
      eye[i][j].origini = oi;
      eye[i][j].originj = oj;
      esize++;
      msize += c == '!';
    }
  // Sizes and neighbour counts need a second pass, since they depend on points that come later in
  // the scan.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      eye_data &e = eye[i][j];
      if (e.origini == -1)
        continue;
      e.esize = esize;
      e.msize = msize;
      FOR_EACH_BOARD_NEIGHBOR(i, j, ai, aj)
        if (eye[ai][aj].origini != -1) {
          e.neighbors++;
          e.marginal_neighbors += eye[ai][aj].marginal;
        }
    }
}

std::string evaluate_space(const char *point, int color, int add_moves, int to_move)
{
  Vertex v = vertex(point);
  const row_of_eye_data *eye = color == WHITE ? white_eye : black_eye;
  const eye_data &e = eye[v.i][v.j];
  int max = -1, min = -1, ai = -1, aj = -1, di = -1, dj = -1;
  // compute_eyes takes max before min, the reverse of eye_answer. Starting from the origin lets
  // the caller name any point of the space.
  compute_eyes(e.origini, e.originj, &max, &min, &ai, &aj, &di, &dj, eye, half_eye, add_moves,
               to_move);
  return eye_answer(min, max, ai, aj, di, dj);
}
