// Local shapes: windows, their canonical keys and their diagrams.
#include "local_shape.h"

#include <algorithm>
#include <cstdlib>

#include "liberty.h"
#include "patterns.h"

namespace shapemine {

std::string window_at(int i, int j, int color, int radius, int keep, int trans)
{
  std::string cells;
  cells.reserve((2 * radius + 1) * (2 * radius + 1));
  for (int di = -radius; di <= radius; di++)
    for (int dj = -radius; dj <= radius; dj++) {
      int bi, bj;
      // Each cell is read from the transformed board point, while the centre stays fixed.
      offset(di, dj, i, j, &bi, &bj, trans);
      // The order of these tests matters. Off-board comes before distance, so an edge shows even
      // beyond keep: with radius 2 and keep 3, corner cell (2, 2) is '?' on the board but '#' off
      // it. The board array is read only once the point is known to be on it.
      if (di == 0 && dj == 0)
        cells += '*';
      else if (!ON_BOARD(bi, bj))
        cells += '#';
      else if (std::abs(di) + std::abs(dj) > keep)
        cells += '?';
      else if (p[bi][bj] == EMPTY)
        cells += '.';
      else
        cells += p[bi][bj] == color ? 'O' : 'X';
    }
  return cells;
}

std::string canonical_window(int i, int j, int color, int radius, int keep, int *trans)
{
  std::string best;
  for (int ll = 0; ll < 8; ll++) {
    std::string w = window_at(i, j, color, radius, keep, ll);
    // The test for ll == 0 is needed because the empty starting string compares smaller than any
    // window. On a tie the lowest transformation is kept.
    if (ll == 0 || w < best) {
      best = w;
      *trans = ll;
    }
  }
  return best;
}

namespace {

// Walks side cells from (row, col): step (0, 1) tests a row and step (1, 0) a column.
bool all_off_board(const std::string &cells, int side, int row, int col, int step_i, int step_j)
{
  for (int k = 0; k < side; k++)
    if (cells[(row + k * step_i) * side + col + k * step_j] != '#')
      return false;
  return true;
}

}  // namespace

std::vector<std::string> render_window(const std::string &cells, int radius)
{
  int side = 2 * radius + 1;
  // Trims off-board rows and columns from each side, never past the centre. In a 5x5 window of a
  // point on the second line from the top, row 0 is all '#', so top becomes 1 and an edge is drawn
  // there.
  int top = 0, bottom = side - 1, left = 0, right = side - 1;
  while (top < radius && all_off_board(cells, side, top, 0, 0, 1))
    top++;
  while (bottom > radius && all_off_board(cells, side, bottom, 0, 0, 1))
    bottom--;
  while (left < radius && all_off_board(cells, side, 0, left, 1, 0))
    left++;
  while (right > radius && all_off_board(cells, side, 0, right, 1, 0))
    right--;
  bool edge_top = top > 0, edge_bottom = bottom < side - 1;
  bool edge_left = left > 0, edge_right = right < side - 1;

  auto edge_row = [&]() {
    std::string row = edge_left ? "+" : "";
    row += std::string(right - left + 1, '-');
    if (edge_right)
      row += '+';
    return row;
  };
  std::vector<std::string> rows;
  if (edge_top)
    rows.push_back(edge_row());
  for (int r = top; r <= bottom; r++) {
    std::string row = edge_left ? "|" : "";
    row += cells.substr(r * side + left, right - left + 1);
    if (edge_right)
      row += '|';
    rows.push_back(row);
  }
  if (edge_bottom)
    rows.push_back(edge_row());
  // Drawn as the pattern sources draw them: an edge at the bottom, a corner
  // in the lower left.
  if (edge_top && !edge_bottom)
    std::reverse(rows.begin(), rows.end());
  // Mirrors each finished row, edge signs included, so "..X|" becomes "|X..".
  if (edge_right && !edge_left)
    for (std::string &row : rows) {
      std::reverse(row.begin(), row.end());
    }
  return rows;
}

int line_of(int i, int j)
{
  return 1 + std::min(std::min(i, j), std::min(board_size - 1 - i, board_size - 1 - j));
}

bool in_corner(int i, int j)
{
  int di = std::min(i, board_size - 1 - i);
  int dj = std::min(j, board_size - 1 - j);
  // Distances 0 to 5 qualify, so (5, 13) is in a corner: both of its distances are 5.
  return di < 6 && dj < 6;
}

}  // namespace shapemine
