// The exhaustive search of the life-and-death solver, and the results of
// the first moves.
//
// Every position reachable in the local area is generated and decided by
// retrograde analysis: the attacker wins a position when he can force the
// capture of the whole group in a finite number of moves; every other
// position is held by the defender.  So play that could go on for ever (a
// cycle of captures) leaves the group standing, and no answer depends on
// the order the positions were met in.
//
// Ko.  The basic ko rule holds (a single stone that has just captured a
// single stone may not be taken back at once; a pass lifts the ban).  Ko
// threats are not on the board, so a result is read in three games that
// differ only in who may ignore the ban, which stands for a side with an
// unlimited supply of ko threats:
//   - the opponent may ignore it: a win there needs no ko: WIN (GTP "1");
//   - nobody may: a win there comes through a ko the mover takes first, the
//     opponent needing the first threat: KO_A (GTP "2");
//   - the mover may: a win there needs the mover to find a threat first:
//     KO_B (GTP "3").
//
// A pass as the first move stands for a move elsewhere on the board: it
// does not count towards the two passes that end the local game.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "local_board.h"

namespace lds {

// Who may ignore the ko ban.
enum class KoFreedom { nobody, attacker, defender };

// Every position reachable in the local area from the start, with either
// side to move, and the moves between them.
class PositionGraph {
 public:
  PositionGraph(const Problem &problem, long position_budget);

  // Generates the positions; false when there are more than the budget.
  bool generate();
  long size() const { return (long)keys_.size(); }

  // Who wins each position in one of the three games, by index.
  std::vector<bool> attacker_wins(KoFreedom freedom) const;
  // The index of a generated position.
  uint32_t index(const Position &pos) const;

 private:
  struct Key {
    uint64_t board;   // two bits per point of the area
    uint64_t rest;    // side to move, pass, ko point, the group's stones
    bool operator==(const Key &other) const = default;
  };
  enum End : uint8_t { kOpen, kCaptured, kHeld };
  // A move to position `to`; `retakes_ko` when it is the ko capture that
  // the basic rule forbids.
  struct Edge {
    uint32_t to : 31;
    uint32_t retakes_ko : 1;
  };

  const Problem &problem_;
  long position_budget_;
  std::vector<Key> keys_;
  std::vector<End> end_;
  std::vector<uint32_t> first_edge_;   // the moves of position k are
  std::vector<Edge> edges_;            // edges_[first_edge_[k] .. first_edge_[k+1])
  // Open addressing: slot_ holds 1 + the index of a position, 0 when free.
  std::vector<uint32_t> slot_;

  Key key_of(const Position &pos) const;
  Position position_of(const Key &key) const;
  size_t find_slot(const Key &key) const;
  // The index of a position, adding it when new.
  uint32_t add(const Position &pos);
  void grow();
  void expand(uint32_t k);
  bool attacker_to_move(uint32_t k) const;
};

// The best result of `mover` moving first, with every first move that
// reaches it; `ok` is false when a game ran out of its budget.
struct Verdict {
  bool ok = true;
  int gtp_code = 0;           // 0, 1 win, 2 KO_A, 3 KO_B
  std::vector<int> moves;     // the moves of the best code (-1 a pass)
};

struct Solution {
  bool ok = true;
  Verdict attack;             // the attacker moving first
  Verdict defend;             // the defender moving first
  long positions = 0;
};

Solution solve(const Problem &problem, long position_budget);

// The GTP answers of a verdict: "0", or one "C V" per move.
std::vector<std::string> answers(const Problem &problem, const Verdict &verdict);

}  // namespace lds
