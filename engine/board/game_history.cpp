// The positions of the game so far, for refusing a move that would bring
// back a whole-board position seen before.  Controllers that judge by
// positional superko (cgoban under Chinese rules, most servers) refuse such
// a move, and under any rules a long cycle of kos means no result.
//
// play_move records the position it leaves on the board.  Setting up a
// position (restoring a stored one, clearing the board, placing or removing
// stones) keeps the history when the new position is one of the game's
// positions, cut back to its last occurrence, and starts afresh otherwise.
// So taking moves back by replaying them from the start, and the scoring
// play-outs that restore the position they began from, keep the game's
// history intact.
#include <vector>

#include "board.h"
#include "hash.h"

namespace {

std::vector<Hash_data> game_positions;

// The current position's key without the ko point: a repetition is a
// matter of the stones alone.
Hash_data stones_key()
{
  Hash_data key = hashdata;
  hashdata_remove_ko(&key);
  return key;
}

bool same_stones(const Hash_data &a, const Hash_data &b)
{
  return a.hashval == b.hashval && hashposition_compare(&a.hashpos, &b.hashpos) == 0;
}

}  // namespace

void game_history_record()
{
  Hash_data key = stones_key();
  if (!game_positions.empty() && same_stones(game_positions.back(), key))
    return;  // a pass leaves the position as it was
  game_positions.push_back(key);
}

void game_history_setup()
{
  Hash_data key = stones_key();
  for (size_t k = game_positions.size(); k-- > 0;)
    if (same_stones(game_positions[k], key)) {
      game_positions.resize(k + 1);
      return;
    }
  game_positions.assign(1, key);
}

int repeats_game_position(int i, int j, int color)
{
  // trymove refuses what is not legal: an occupied point, suicide, the ko.
  if (stackp != 0 || is_pass(i, j)
      || !trymove(i, j, color, "repeats_game_position", -1, -1, EMPTY, -1, -1))
    return 0;
  Hash_data key = stones_key();
  popgo();
  for (const Hash_data &seen : game_positions)
    if (same_stones(seen, key))
      return 1;
  return 0;
}
