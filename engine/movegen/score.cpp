// The quick score estimate of the current position: the dead stones of
// the last analysis removed, territory grown around the living stones by
// dilation and erosion of a signed map, enclosed neutral bubbles given to
// the colour that borders them, then counted.  Critical dragons are
// resolved once for each colour, which gives an interval.  Also the maps
// of print_moyo.
#include <cstring>

#include "influence.h"
#include "liberty.h"

namespace {

// The matcher status of the stone's dragon, UNKNOWN when there is no
// dragon to trust.
int stone_status(int i, int j)
{
  return dragon2_of(i, j) ? dragon[i][j].matcher_status : UNKNOWN;
}

// Whether the dragon of an adjacent dragon2 record would capture: it is of
// the other colour than `stone` and ALIVE, or CRITICAL and of the favoured
// colour.
bool neighbor_captures(int id, int stone, int color)
{
  // An id outside the dragon table counts as no captor instead of indexing past the records.
  if (id < 0 || id >= number_of_dragons)
    return false;
  const dragon_data &n = dragon[dragon2[id].origini][dragon2[id].originj];
  if (n.color != OTHER_COLOR(stone))
    return false;
  // When White is favoured, a critical white dragon can capture its black neighbour, but a
  // critical black dragon cannot capture a white one.
  return n.matcher_status == ALIVE || (n.matcher_status == CRITICAL && n.color == color);
}

void copy_map(int to[MAX_BOARD][MAX_BOARD], int from[MAX_BOARD][MAX_BOARD])
{
  // The array parameters are really pointers, so sizeof on them would not give the size of the
  // map; it has to be spelled out.
  std::memcpy(to, from, sizeof(int) * MAX_BOARD * MAX_BOARD);
}

void dilate(int gb[MAX_BOARD][MAX_BOARD])
{
  // Changes go into a copy while gb is read, so a point grown in this pass does not influence its
  // neighbours until the next one.
  int next[MAX_BOARD][MAX_BOARD];
  copy_map(next, gb);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      // A point changes only when neither it nor a neighbour has the opposite sign. An empty point
      // with two white neighbours and no black one becomes 2; with one of each it stays 0.
      bool none_negative = gb[i][j] >= 0;
      bool none_positive = gb[i][j] <= 0;
      int positive = 0;
      int negative = 0;
      FOR_EACH_NEIGHBOR(i, j, ai, aj) {
        none_negative = none_negative && gb[ai][aj] >= 0;
        none_positive = none_positive && gb[ai][aj] <= 0;
        positive += gb[ai][aj] > 0;
        negative += gb[ai][aj] < 0;
      }
      if (none_negative)
        next[i][j] += positive;
      if (none_positive)
        next[i][j] -= negative;
    }
  copy_map(gb, next);
}

void erode(int gb[MAX_BOARD][MAX_BOARD])
{
  int next[MAX_BOARD][MAX_BOARD];
  copy_map(next, gb);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (gb[i][j] == 0)
        continue;
      int against = 0;
      // Counts the neighbours that do not share the point's sign; neutral ones count as well.
      FOR_EACH_NEIGHBOR(i, j, ai, aj)
        against += gb[i][j] > 0 ? gb[ai][aj] <= 0 : gb[ai][aj] >= 0;
      // The value stops at 0 and never changes sign: 2 with three such neighbours becomes 0, not
      // -1.
      if (gb[i][j] > 0)
        next[i][j] = gb[i][j] - against > 0 ? gb[i][j] - against : 0;
      else
        next[i][j] = gb[i][j] + against < 0 ? gb[i][j] + against : 0;
    }
  copy_map(gb, next);
}

// Bubble marks of close_bubbles.
constexpr int TOUCHES_WHITE = 1;
constexpr int TOUCHES_BLACK = 2;
constexpr int TOUCHES_BOTH = 3;

// The points counted by one pass of the estimate.
struct score_counts {
  // Both arrays are indexed directly by the colour constants.
  int territory[3] = {0, 0, 0};
  int area[3] = {0, 0, 0};
};

score_counts count_map(int gb[MAX_BOARD][MAX_BOARD], int color)
{
  score_counts c;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int stone = p[i][j];
      if (stone != EMPTY) {
        if (captured_territory(i, j, color)) {
          // A captured stone gives two points of territory, one for the prisoner and one for the
          // point under it, but only one point of area.
          c.territory[OTHER_COLOR(stone)] += 2;
          c.area[OTHER_COLOR(stone)]++;
        }
        else
          c.area[stone]++;
      }
      else if (gb[i][j] > 0) {
        c.territory[WHITE]++;
        c.area[WHITE]++;
      }
      else if (gb[i][j] < 0) {
        c.territory[BLACK]++;
        c.area[BLACK]++;
      }
    }
  return c;
}

// The estimate with critical dragons resolved in color's favour; sets
// *critical when some stone's dragon is critical.
float favoured_estimate(float komi, int color, int *critical)
{
  int gb[MAX_BOARD][MAX_BOARD];
  *critical = dilate_erode(5, 21, gb, color);
  close_bubbles(gb);
  score_counts c = count_map(gb, color);
  // Positive results favour White. With territory 40 to 35, 3 black and 2 white stones captured
  // and komi 6.5, territory counting gives 3 + 40 - 35 - 2 + 6.5 = 12.5.
  float result;
  if (chinese_rules)
    result = c.area[WHITE] - c.area[BLACK];
  else
    result = black_captured + c.territory[WHITE] - c.territory[BLACK] - white_captured;
  return result + komi;
}

}  // namespace

int captured_territory(int i, int j, int color)
{
  int stone = p[i][j];
  if (stone == EMPTY)
    return 0;
  int status = stone_status(i, j);
  // This return also covers a stone without a dragon record, for which stone_status() answers
  // UNKNOWN; that is why d2 can be used below without a null test.
  if (status == ALIVE || status == UNKNOWN || (status == CRITICAL && stone == color))
    return 0;
  const dragon_data2 *d2 = dragon2_of(i, j);
  // Being dead is not enough: without a neighbouring dragon able to capture it, the stone is
  // treated as living and keeps its influence on the map.
  for (int k = 0; k < d2->neighbors; k++)
    if (neighbor_captures(d2->adjacent[k], stone, color))
      return 1;
  return 0;
}

int dilate_erode(int dilations, int erosions, int gb[MAX_BOARD][MAX_BOARD], int color)
{
  int critical = 0;
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      gb[i][j] = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] == EMPTY)
        continue;
      // Noted for either colour, even when the favoured side keeps the stone, because the caller
      // uses it to decide whether a second estimate is needed.
      if (stone_status(i, j) == CRITICAL)
        critical = 1;
      // A captured stone starts at 0 like an empty point, so the colour around it can grow over
      // it.
      if (!captured_territory(i, j, color))
        gb[i][j] = p[i][j] == WHITE ? 128 : -128;
    }
  // All dilations must come before the erosions: growth first links stones across gaps, and
  // erosion then wears away what is not well enclosed.
  for (int k = 0; k < dilations; k++)
    dilate(gb);
  for (int k = 0; k < erosions; k++)
    erode(gb);
  return critical;
}

void close_bubbles(int gb[MAX_BOARD][MAX_BOARD])
{
  int mark[MAX_BOARD][MAX_BOARD];
  std::memset(mark, 0, sizeof mark);
  bool changed = true;
  // Marks spread from point to point through the neutral area until nothing changes. A mark only
  // goes from none to one colour to both, so the loop ends. One black point on an otherwise white
  // border is enough to turn the whole bubble to TOUCHES_BOTH.
  while (changed) {
    changed = false;
    for (int i = 0; i < board_size; i++)
      for (int j = 0; j < board_size; j++) {
        if (gb[i][j] != 0 || mark[i][j] == TOUCHES_BOTH)
          continue;
        bool white = false;
        bool black = false;
        bool both = false;
        FOR_EACH_NEIGHBOR(i, j, ai, aj) {
          both = both || mark[ai][aj] == TOUCHES_BOTH;
          white = white || gb[ai][aj] > 0 || mark[ai][aj] == TOUCHES_WHITE;
          black = black || gb[ai][aj] < 0 || mark[ai][aj] == TOUCHES_BLACK;
        }
        int new_mark = mark[i][j];
        if (both || (white && black))
          new_mark = TOUCHES_BOTH;
        else if (white)
          new_mark = TOUCHES_WHITE;
        else if (black)
          new_mark = TOUCHES_BLACK;
        if (new_mark != mark[i][j]) {
          mark[i][j] = new_mark;
          changed = true;
        }
      }
  }
  // The map is filled only after the marks have settled. Bubbles touching both colours, or none as
  // on an empty board, stay 0; the value 1 is enough because count_map() looks only at the sign.
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (gb[i][j] != 0)
        continue;
      if (mark[i][j] == TOUCHES_WHITE)
        gb[i][j] = 1;
      else if (mark[i][j] == TOUCHES_BLACK)
        gb[i][j] = -1;
    }
}

float estimate_score(float komi, float *upper, float *lower)
{
  int critical;
  float white_favoured = favoured_estimate(komi, WHITE, &critical);
  float black_favoured = white_favoured;
  // Without a critical dragon the favoured colour makes no difference, so one pass serves as both
  // bounds.
  if (critical)
    black_favoured = favoured_estimate(komi, BLACK, &critical);
  if (upper)
    *upper = white_favoured;
  if (lower)
    *lower = black_favoured;
  // The middle of the interval: 12.5 and 2.5 give 7.5.
  return (white_favoured + black_favoured) / 2;
}

// ---------------------------------------------------------------------------
// Displays
// ---------------------------------------------------------------------------

void print_regions(int gb[MAX_BOARD][MAX_BOARD])
{
  start_draw_board();
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      int status = stone_status(i, j);
      // A dead stone is not drawn as a stone; its point shows the region it lies in. Critical
      // stones get a colour of their own.
      if (p[i][j] != EMPTY && status != DEAD)
        draw_color_char(i, j, p[i][j] == WHITE ? 'O' : 'X', status == CRITICAL ? 1 : 0);
      else if (gb[i][j] > 0)
        draw_color_char(i, j, 'w', 2);
      else if (gb[i][j] < 0)
        draw_color_char(i, j, 'b', 5);
      else
        draw_color_char(i, j, '.', 0);
    }
  end_draw_board();
}

void print_new_moyo(int dilations, int erosions)
{
  int gb[MAX_BOARD][MAX_BOARD];
  // The maps resolve critical dragons in White's favour, whichever side is to move.
  dilate_erode(dilations, erosions, gb, WHITE);
  close_bubbles(gb);
  print_regions(gb);
}

void print_moyo(int color)
{
  (void)color;
  // The bits are independent, so one call can print several maps. Fewer erosions leave larger
  // regions, from the strict 21 here through 10 down to none.
  if (printmoyo & PRINTMOYO_TERRITORY)
    print_new_moyo(5, 21);
  if (printmoyo & PRINTMOYO_MOYO)
    print_new_moyo(5, 10);
  if (printmoyo & PRINTMOYO_AREA)
    print_new_moyo(4, 0);
}
