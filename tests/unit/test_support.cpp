// The common reset of the unit tests; see test_support.h.
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cache.h"
#include "influence.h"
#include "liberty.h"
#include "random.h"
#include "reading_internal.h"

namespace {

// The memory budget of the reading cache, in megabytes.
constexpr float cache_megabytes = 4.0f;

// The configuration globals the tests change, at their start values.
void reset_configuration()
{
  hashflags = HASH_FIND_DEFENSE | HASH_ATTACK | HASH_OWL_ATTACK | HASH_OWL_DEFEND;
  verbose = 0;
  debug = 0;
  level = 10;
  life = 0;
  life_eyesize = 10;
  allow_suicide = 0;
  showstack = 0;
  showtime = 0;
  printworms = 0;
  allpats = 0;
  game_komi = 0.0;
  disable_threat_computation = 0;
  disable_endgame_patterns = 0;
  doing_scoring = 0;
  for (int *mandated : {&mandated_depth, &mandated_backfill_depth, &mandated_backfill2_depth,
                        &mandated_superstring_depth, &mandated_fourlib_depth, &mandated_ko_depth,
                        &mandated_branch_depth, &mandated_aa_depth, &mandated_owl_distrust_depth,
                        &mandated_owl_branch_depth, &mandated_owl_reading_depth,
                        &mandated_owl_node_limit})
    *mandated = -1;
  sgf_dumptree = nullptr;
  count_variations = 0;
  reset_move_ordering_weights();
}

}  // namespace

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
  EXPECT_EQ(stackp, 0) << "a previous test left trial moves on the stack";
  while (stackp > 0)
    popgo();
  static bool initialized = false;
  if (!initialized) {
    // The Zobrist keys are drawn from the seeded generator, as at start-up.
    qv_srand(1);
    init_quorvin(cache_megabytes);
    initialized = true;
  }
  reset_configuration();
  board_size = size;
  clear_board();
  reset_engine();
  clear_persistent_reading_cache();
  clear_persistent_owl_cache();
  reset_owl_node_counter();
  clear_influence_caches();
  // Constraints such as eye_space read the eye arrays, which only the
  // dragon analysis rewrites: a test must not meet an earlier test's eyes.
  clear_eye_spaces();
  // The game record writes the last generation's candidate values before
  // the next move: a test's record must not carry an earlier test's.
  std::memset(potential_moves, 0, sizeof potential_moves);
  reset_reading_node_counter();
  reset_trymove_counter();
  reset_life_node_counter();
  std::memset(shadow, 0, sizeof shadow);
  qv_srand(1);
  set_depth_values(level);
}

void restore_reading_cache()
{
  reading_cache_init(cache_megabytes * 1024.0 * 1024.0);
}

Vertex vertex(const char *text)
{
  Vertex v{-1, -1};
  EXPECT_TRUE(string_to_location(board_size, text, &v.i, &v.j)) << text;
  return v;
}

std::string vertex_name(int i, int j)
{
  if (i == -1 && j == -1)
    return "PASS";
  if (!ON_BOARD(i, j))
    return "??";
  return location_to_string(i, j);
}

void set_up_random_position(int size, unsigned &seed)
{
  auto roll = [&seed]() { return (seed = seed * 1103515245 + 12345) >> 16 & 1023; };
  reset_engine_state(size);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  for (int i = 0; i < size; i++)
    for (int j = 0; j < size; j++) {
      unsigned r = roll() % 10;
      board[i][j] = (Intersection)(r < 4 ? EMPTY : r % 2 ? BLACK : WHITE);
    }
  int last[2] = {-1, -1};
  setup_board(board, -1, -1, last, last, 0, 0);
}
