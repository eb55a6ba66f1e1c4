// Loader of the ASCII position files; see board_diagram.h.
#include "board_diagram.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "liberty.h"
#include "test_support.h"

std::string test_data_dir()
{
  const char *env = std::getenv("QV_TEST_DATA");
  return env ? env : QV_TEST_DATA;
}

namespace {

bool is_column_header(const std::string &line)
{
  // Column letters A to T (without I); X and O alone could be a board row.
  bool letters = false;
  for (char c : line) {
    if (std::isupper((unsigned char)c))
      letters = letters || (c != 'X' && c != 'O');
    else if (c != ' ')
      return false;
  }
  return letters;
}

// The points of one board row, or an empty string if the line is not one.
std::string board_row(const std::string &line)
{
  std::string out;
  size_t b = line.find_first_not_of(" 0123456789");
  size_t e = line.find_last_not_of(" 0123456789");
  if (b == std::string::npos)
    return out;
  for (size_t k = b; k <= e; k++) {
    char c = line[k];
    if (c == ' ' || c == '(' || c == ')')
      continue;
    if (c == 'X' || c == 'x')
      out += 'X';
    else if (c == 'O' || c == 'o')
      out += 'O';
    else if (c == '.' || c == '+')
      out += '.';
    else
      return "";
  }
  return out;
}

}  // namespace

std::vector<DiagramCase> load_diagram_cases(const std::string &name)
{
  std::string path = test_data_dir() + "/positions/" + name;
  std::ifstream in(path);
  std::vector<DiagramCase> cases;
  if (!in) {
    ADD_FAILURE() << "cannot open " << path;
    return cases;
  }
  std::string line;
  int lineno = 0;
  DiagramCase *current = nullptr;
  while (std::getline(in, line)) {
    lineno++;
    if (line.empty() || line[0] == '#')
      continue;
    if (line[0] == '=') {
      cases.emplace_back();
      current = &cases.back();
      current->title = line.substr(line.find_first_not_of("= "));
      current->file = name;
      current->line = lineno;
      continue;
    }
    if (!current) {
      ADD_FAILURE() << path << ":" << lineno << ": text before the first case";
      continue;
    }
    if (current->boardsize == 0) {
      if (line.rfind("boardsize ", 0) != 0 ||
          (current->boardsize = std::atoi(line.c_str() + 10)) < 1 ||
          current->boardsize > MAX_BOARD)
        ADD_FAILURE() << path << ":" << lineno << ": expected \"boardsize N\"";
      continue;
    }
    if ((int)current->rows.size() < current->boardsize) {
      if (is_column_header(line))
        continue;
      std::string row = board_row(line);
      if ((int)row.size() != current->boardsize)
        ADD_FAILURE() << path << ":" << lineno << ": not a board row of size "
                      << current->boardsize;
      current->rows.push_back(row);
      continue;
    }
    if (is_column_header(line))
      continue;
    current->queries.push_back(line);
  }
  return cases;
}

void setup_diagram_board(const DiagramCase &c)
{
  reset_engine_state(c.boardsize);
  for (int i = 0; i < c.boardsize && i < (int)c.rows.size(); i++)
    for (int j = 0; j < c.boardsize && j < (int)c.rows[i].size(); j++)
      if (c.rows[i][j] != '.')
        add_stone(i, j, c.rows[i][j] == 'X' ? BLACK : WHITE);
}
