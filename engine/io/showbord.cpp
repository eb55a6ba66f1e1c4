// The board display on the error stream: stones as X and O with the
// capture counts or with the eye spaces around them, coordinates on all
// sides and the star points marked, and the small drawing helpers other
// modules draw their own maps with.
#include <cstdio>
#include <cstring>

#include "dragons.h"
#include "eye_spaces.h"
#include "io.h"
#include "qv_utils.h"
#include "vertex_text.h"

namespace {

// Letter numbers given to dragon origins in the current drawing.
unsigned char dragon_num[MAX_BOARD][MAX_BOARD];
int next_black = 26;
int next_white = 233;

// Colour code of a stone by colour and status (DEAD, ALIVE, CRITICAL,
// UNKNOWN, UNCHECKED): cyan, green, red, yellow, magenta.
const int colors[3][5] = {
  {0, 0, 0, 0, 0},
  {6, 2, 1, 3, 5},
  {6, 2, 1, 3, 5},
};
[[maybe_unused]] const int domain_colors[4] = {5, 1, 2, 3};

void draw_letter_coordinates()
{
  std::fprintf(stderr, "  ");
  for (int j = 0; j < board_size; j++)
    std::fprintf(stderr, " %c", column_letter(j));
}

// Folds a coordinate into the upper-left quarter of the board.
int fold(int x)
{
  return x >= board_size / 2 ? board_size - 1 - x : x;
}

// The letter of the stone's dragon in this drawing: black dragons are
// numbered up from 26, white ones down from 233, each the first time one
// of its stones is drawn; the letter is the number modulo 26, upper case
// for black and lower case for white.
int dragon_letter(int i, int j)
{
  int oi = dragon[i][j].origini;
  int oj = dragon[i][j].originj;
  if (!ON_BOARD(oi, oj)) {
    oi = i;
    oj = j;
  }
  if (dragon_num[oi][oj] == 0)
    dragon_num[oi][oj] = (unsigned char)(p[i][j] == BLACK ? next_black++ : next_white--);
  int letter = dragon_num[oi][oj] % 26;
  return (p[i][j] == BLACK ? 'A' : 'a') + letter;
}

// The colour of a stone by its dragon's status (xo 1) or owl status (xo
// 3); a status outside the table shows no colour.
int status_color(int i, int j, int xo)
{
  int status = xo == 1 ? dragon[i][j].status : dragon[i][j].owl_status;
  if (status < 0 || status > 4)
    return 0;
  return colors[p[i][j]][status];
}

// An empty point of the eye display: "x" in a black eye space (coloured
// apart when it is in a white one too), "o" in a white one only, "!" on a
// margin, "." elsewhere.
void show_eye_point(int i, int j)
{
  const eye_data &b = black_eye[i][j];
  const eye_data &w = white_eye[i][j];
  if (b.color == BLACK_BORDER)
    write_color_char(w.color == WHITE_BORDER ? 3 : 1, b.marginal ? '!' : 'x');
  else if (w.color == WHITE_BORDER)
    write_color_char(2, w.marginal ? '!' : 'o');
  else
    write_color_char(5, '.');
}

void showchar(int i, int j, int xo)
{
  if (p[i][j] == EMPTY) {
    if (xo == 2)
      show_eye_point(i, j);
    else
      std::fprintf(stderr, " %c", is_hoshi_point(i, j) ? '+' : '.');
    return;
  }
  int letter = dragon_letter(i, j);
  if (xo == 2)
    write_color_char(p[i][j] == BLACK ? 1 : 2, p[i][j] == BLACK ? 'X' : 'O');
  else if (xo == 0)
    std::fprintf(stderr, " %c", p[i][j] == BLACK ? 'X' : 'O');
  else
    write_color_char(status_color(i, j, xo), letter);
}

}  // namespace

int is_hoshi_point(int m, int n)
{
  if (board_size == 2 || board_size == 4)
    return 0;
  if (board_size == 3)
    return m == 1 && n == 1;
  if (board_size == 5)
    return ((m == 1 || m == 3) && (n == 1 || n == 3)) || (m == 2 && n == 2);

  int d = board_size <= 11 ? 2 : 3;
  int h = board_size / 2;
  int fm = fold(m);
  int fn = fold(n);
  if (fm == d && fn == d)
    return 1;
  if (board_size % 2 == 0)
    return 0;
  if (board_size < 12)
    return m == h && n == h;
  return (fm == d || fm == h) && (fn == d || fn == h);
}

void start_draw_board()
{
  qv_init_color();
  draw_letter_coordinates();
}

void draw_color_char(int m, int n, int c, int color)
{
  if (n == 0)
    std::fprintf(stderr, "\n%2d", board_size - m);
  if (c == 0)
    c = is_hoshi_point(m, n) ? '+' : '.';
  if (color == 0)
    std::fprintf(stderr, " %c", c);
  else
    write_color_char(color, c);
  if (n == board_size - 1)
    std::fprintf(stderr, " %-2d", board_size - m);
}

void draw_char(int m, int n, int c)
{
  draw_color_char(m, n, c, 0);
}

void end_draw_board()
{
  std::fprintf(stderr, "\n");
  draw_letter_coordinates();
  std::fprintf(stderr, "\n");
}

void showboard(int xo)
{
  qv_init_color();
  std::memset(dragon_num, 0, sizeof dragon_num);
  next_white = 233;
  next_black = 26;
  draw_letter_coordinates();

  int white_row = board_size < 10 ? board_size - 2 : 8;
  int black_row = board_size < 10 ? board_size - 1 : 9;
  static const char *const legend[5] = {
    "    green=alive", "    cyan=dead", "    red=critical", "    yellow=unknown",
    "    magenta=unchecked"};

  for (int m = 0; m < board_size; m++) {
    std::fprintf(stderr, "\n%2d", board_size - m);
    for (int n = 0; n < board_size; n++)
      showchar(m, n, xo);
    std::fprintf(stderr, " %d", board_size - m);
    if (xo == 0 && m == white_row)
      std::fprintf(stderr, "     WHITE has captured %d stones", black_captured);
    if (xo == 0 && m == black_row)
      std::fprintf(stderr, "     BLACK has captured %d stones", white_captured);
    int legend_row = m - (board_size - 5);
    if (xo == 3 && legend_row >= 0)
      std::fprintf(stderr, "%s", legend[legend_row]);
  }
  std::fprintf(stderr, "\n");
  draw_letter_coordinates();
  std::fprintf(stderr, "\n");
}
