#include "analysis_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "move_reasons.h"
#include "position_fixture.h"
#include "random.h"

void setup_analysis(const std::string &diagram)
{
  std::vector<std::string> rows;
  std::istringstream in(diagram);
  std::string line;
  while (std::getline(in, line)) {
    std::string row;
    for (char c : line)
      if (c == 'X' || c == 'O' || c == '.' || c == '+')
        row.push_back(c);
    if (!row.empty())
      rows.push_back(row);
  }
  int size = (int)rows.size();
  reset_reading_state(size);
  qv_srand(1);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < size; i++) {
    ASSERT_EQ((int)rows[i].size(), size) << "row " << i << " of the diagram";
    for (int j = 0; j < size; j++)
      board[i][j] = rows[i][j] == 'X' ? BLACK : rows[i][j] == 'O' ? WHITE : EMPTY;
  }
  int last[2] = {-1, -1};
  setup_board(board, -1, -1, last, last, 0, 0);
  disable_threat_computation = 0;
  disable_endgame_patterns = 0;
  doing_scoring = 0;
  printworms = 0;
  reset_engine();
}

std::string grid(const std::function<char(int i, int j)> &cell)
{
  std::string text;
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++)
      text.push_back(cell(i, j));
    text.push_back('\n');
  }
  return text;
}

std::string expected_grid(const std::string &diagram)
{
  std::string text;
  std::istringstream in(diagram);
  std::string line;
  while (std::getline(in, line)) {
    std::string row;
    for (char c : line)
      if (c != ' ')
        row.push_back(c);
    if (!row.empty())
      text += row + "\n";
  }
  return text;
}

point at(const char *vertex)
{
  point pt{-1, -1};
  EXPECT_TRUE(string_to_location(board_size, vertex, &pt.i, &pt.j)) << vertex;
  return pt;
}

namespace {

const char *kind_name(int type)
{
  static const char *names[] = {
    "?", "ATTACK", "DEFENSE", "ATTACK_THREAT", "DEFENSE_THREAT", "CONNECTION", "CUT",
    "ANTISUJI", "SEMEAI", "SEMEAI_THREAT", "NON_ATTACK", "NON_DEFENSE", "VITAL_EYE",
    "ATTACK_EITHER", "DEFEND_BOTH", "BLOCK_TERRITORY", "EXPAND_TERRITORY", "EXPAND_MOYO",
    "STRATEGICAL_ATTACK", "STRATEGICAL_DEFENSE", "OWL_ATTACK", "OWL_DEFENSE",
    "OWL_ATTACK_THREAT", "OWL_DEFENSE_THREAT", "OWL_PREVENT_THREAT", "OWL_UNCERTAIN_ATTACK",
    "OWL_UNCERTAIN_DEFENSE", "MY_ATARI_ATARI", "YOUR_ATARI_ATARI"};
  return (type >= 1 && type <= 28) ? names[type] : "?";
}

}  // namespace

std::string reasons_at(const char *vertex)
{
  point pt = at(vertex);
  std::string text;
  for (int k = 0; k < MAX_REASONS && move[pt.i][pt.j].reason[k] >= 0; k++) {
    const move_reason &r = move_reasons[move[pt.i][pt.j].reason[k]];
    if (!text.empty())
      text += ' ';
    text += kind_name(r.type);
    int oi = -1, oj = -1;
    if (r.type <= 4 || r.type == 10 || r.type == 11) {
      oi = wormi[r.what];
      oj = wormj[r.what];
    }
    else if (r.type == 8 || r.type == 9 || (r.type >= 18 && r.type <= 26)) {
      oi = dragoni[r.what];
      oj = dragonj[r.what];
    }
    if (oi >= 0)
      text += std::string(" ") + location_to_string(oi, oj);
  }
  return text;
}
