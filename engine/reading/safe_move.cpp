// Safe moves (would a stone played here be captured?), with their answers
// cached per point and colour for the game position; the reading node
// counter; and the display of the reading shadow.
#include <cstdio>

#include "reading_internal.h"

int reading_node_counter = 0;

namespace {

// The answer per point and colour (index 1 for black, 0 otherwise) and the
// position_number it belongs to, -1 for none.
int safe_move_cache[MAX_BOARD][MAX_BOARD][2];
int safe_move_cache_when[MAX_BOARD][MAX_BOARD][2];
int initialized = 0;

// One question with its node budget; *complete is false when the budget
// cut it short.
int read_safety(int i, int j, int color, bool *complete)
{
  reading_question question;
  int safe = 0;
  if (trymove(i, j, color, "safe_move-A", -1, -1, EMPTY, -1, -1)) {
    int acode = attack(i, j, nullptr, nullptr);
    safe = answer_to_mover(acode);
    popgo();
  }
  else if (is_ko(i, j, color, nullptr, nullptr)
           && tryko(i, j, color, "safe_move-B", EMPTY, -1, -1)) {
    safe = do_attack(i, j, nullptr, nullptr, color, i, j) == WIN ? 0 : 1;
    popgo();
  }
  *complete = !question.truncated();
  return safe;
}

}  // namespace

int safe_move(int i, int j, int color)
{
  if (!initialized) {
    for (int m = 0; m < MAX_BOARD; m++)
      for (int n = 0; n < MAX_BOARD; n++)
        safe_move_cache_when[m][n][0] = safe_move_cache_when[m][n][1] = -1;
    initialized = 1;
  }
  int c = color == BLACK ? 1 : 0;
  if (stackp == 0 && safe_move_cache_when[i][j][c] == position_number)
    return safe_move_cache[i][j][c];

  bool complete;
  int safe = read_safety(i, j, color, &complete);
  if (stackp == 0 && complete) {
    safe_move_cache_when[i][j][c] = position_number;
    safe_move_cache[i][j][c] = safe;
  }
  return safe;
}

void reset_reading_node_counter()
{
  reading_node_counter = 0;
}

int get_reading_node_counter()
{
  return reading_node_counter;
}

void draw_reading_shadow()
{
  static const char plain[3] = {'.', 'O', 'X'};
  static const char shaded[3] = {',', 'o', 'x'};
  start_draw_board();
  for (int i = 0; i < board_size; i++) {
    std::fprintf(stderr, "\n%2d", board_size - i);
    for (int j = 0; j < board_size; j++)
      std::fprintf(stderr, " %c", shadow[i][j] ? shaded[p[i][j]] : plain[p[i][j]]);
    std::fprintf(stderr, " %d", board_size - i);
  }
  end_draw_board();
}
