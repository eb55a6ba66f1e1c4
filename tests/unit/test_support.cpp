#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "liberty.h"
#include "position_fixture.h"
#include "random.h"

namespace {

// The test start-up, run once before any test of the binary: the constant
// tables are set up from seed 1, as the program's start-up does from its
// seed, so that every test hashes with the same keys whatever ran before.
class engine_startup : public ::testing::Environment {
public:
  void SetUp() override
  {
    qv_srand(1);
    hash_init();
  }
};

[[maybe_unused]] ::testing::Environment *const startup =
    ::testing::AddGlobalTestEnvironment(new engine_startup);

}  // namespace

void reset_engine_state(int size)
{
  ASSERT_EQ(stackp, 0) << "a previous test left trial moves on the stack";
  // The reading tests' reset clears the board and every cache.
  reset_reading_state(size);
  qv_srand(1);
  allow_suicide = 0;
  showstack = 0;
  set_depth_values(level);
}

void load_position(const std::string &diagram)
{
  std::vector<std::string> rows;
  std::istringstream in(diagram);
  std::string line;
  while (std::getline(in, line)) {
    // The column line of a pasted showboard holds "A"; a board row never does.
    if (line.find('A') != std::string::npos)
      continue;
    std::string row;
    for (char c : line)
      if (c == 'X' || c == 'O' || c == '.' || c == '+' || c == ',')
        row.push_back(c);
    if (!row.empty())
      rows.push_back(row);
  }
  int size = (int)rows.size();
  reset_engine_state(size);
  for (int i = 0; i < size; i++) {
    ASSERT_EQ((int)rows[i].size(), size) << "row " << i << " of the diagram";
    for (int j = 0; j < size; j++) {
      if (rows[i][j] == 'X')
        add_stone(i, j, BLACK);
      else if (rows[i][j] == 'O')
        add_stone(i, j, WHITE);
    }
  }
}

Vertex vertex(const char *text)
{
  Vertex v{-1, -1};
  EXPECT_TRUE(string_to_location(board_size, text, &v.i, &v.j)) << text;
  return v;
}
