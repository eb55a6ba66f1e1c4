// The engine reset before each move generation and the fixed placement of
// handicap stones.
#include "cache.h"
#include "liberty.h"

void reset_engine()
{
  reading_cache_clear();
  hashdata_recalc(&hashdata, p, board_ko_i, board_ko_j);
  set_depth_values(level);
}

namespace {

// Handicap points in placement order: upper right, lower left, upper left,
// lower right, left side, right side, top side, bottom side, centre.  Code
// 2 is the edge distance from the top or left, -2 the same distance from
// the bottom or right, 0 the middle line.
const int places[9][2] = {
  {2, -2}, {-2, 2}, {2, 2}, {-2, -2}, {0, 2}, {0, -2}, {2, 0}, {-2, 0}, {0, 0},
};

int handicap_coordinate(int code, int edge_distance)
{
  if (code == 2)
    return edge_distance;
  if (code == -2)
    return board_size - 1 - edge_distance;
  return board_size / 2;
}

int max_handicap_stones()
{
  if (board_size % 2 == 1 && board_size >= 9)
    return 9;
  if (board_size >= 7)
    return 4;
  return 0;
}

}  // namespace

int placehand(int handicap)
{
  int e = board_size >= 12 ? 3 : 2;
  int m = board_size / 2;
  int most = max_handicap_stones();
  if (handicap > most)
    handicap = most;
  if (handicap <= 0)
    return 0;

  int placed = 0;
  int from_table = handicap;
  if (handicap == 5 || handicap == 7) {
    add_stone(m, m, BLACK);
    placed++;
    from_table--;
  }
  for (int k = 0; k < from_table; k++) {
    add_stone(handicap_coordinate(places[k][0], e), handicap_coordinate(places[k][1], e),
              BLACK);
    placed++;
  }
  return placed;
}
