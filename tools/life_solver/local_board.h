// The local board of the life-and-death solver.
//
// A problem is a position, a group (the defender's strings at the points
// asked about) and the local area the group lives or dies in: every point
// reached from the group through empty points and the defender's stones,
// and the attacker's strings shut in there (each neighbour in the area or
// in the string's own eye, one eye at most and small) with their eyes.
// The attacker's strings outside the area are taken as unconditionally
// alive: they are never captured, whatever their liberties, and a stone
// that joins them is as safe.  Moves are played in the area only.
//
// The attacker wins when every stone of the group as it stood at the start
// has been captured; the defender wins when the group (or a part of it) is
// unconditionally alive, or when both sides pass in a row with a stone of
// the group still on the board.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lds {

constexpr int kMaxSize = 19;
constexpr int kStride = kMaxSize + 2;
constexpr int kPoints = kStride * kStride;
constexpr int kMaxTargets = 56;   // the group's stones (search.cpp packs them in 56 bits)
constexpr int kMaxArea = 32;      // points of the local area (two bits each in 64)

enum Colour : int8_t { kEmpty = 0, kWhite = 1, kBlack = 2, kBorder = 3 };

inline int other(int colour) { return 3 - colour; }

// The four orthogonal steps on the padded board.
constexpr int kSteps[4] = {-kStride, kStride, -1, 1};

// The point of row `row` (from the top) and column `col` (from the left).
inline int point_at(int row, int col) { return (row + 1) * kStride + col + 1; }

// A vertex as GTP writes it ("C3"; "PASS" for -1) on a board of `size`.
std::string vertex_name(int size, int point);

// The point of a vertex such as "C3", or -1 when it does not name one.
int parse_vertex(int size, const std::string &text);

// One position of the search.
struct Position {
  std::array<int8_t, kPoints> board{};
  int to_move = kBlack;
  int ko = -1;                // the point the side to move may not retake at
  bool after_pass = false;    // the last move was a pass
  uint64_t targets_left = 0;  // bit k: the group's k-th stone is still there
};

class Problem {
 public:
  // Reads the rows (X black, O white, '.' empty, top row first) and takes
  // the group as the strings at `group_points`, which must hold stones of
  // one colour.  On failure `error` says why and the problem is not valid.
  Problem(const std::vector<std::string> &rows, const std::vector<int> &group_points,
          std::string *error);

  int size() const { return size_; }
  int defender() const { return defender_; }
  int attacker() const { return other(defender_); }
  const std::vector<int> &area() const { return area_; }
  // The index of an area point in area().
  int area_index(int point) const { return area_index_[point]; }
  // Empty points of the local area at the start.
  int empty_points() const;
  const Position &start() const { return start_; }

  // Plays `colour` at `point` on `pos` (the side to move); false when the
  // move is not legal there (occupied, outside the area, suicide, or the
  // ko point unless `ignore_ko`).
  bool play(Position *pos, int point, bool ignore_ko) const;
  // The side to move passes.
  void pass(Position *pos) const;
  // Whether the move would capture something (for move ordering).
  bool captures(const Position &pos, int point) const;
  // Whether `point` touches a stone of the group still standing.
  bool touches_group(const Position &pos, int point) const;
  // Whether some standing stone of the group belongs to a chain that is
  // unconditionally alive (Benson's test inside the local area).
  bool group_unconditionally_alive(const Position &pos) const;

 private:
  int size_ = 0;
  int defender_ = kEmpty;
  int targets_ = 0;                        // stones of the group
  std::vector<int> area_;                  // the local area, row-major
  std::array<bool, kPoints> in_area_{};
  std::array<bool, kPoints> immortal_{};   // stones outside the area
  std::array<int16_t, kPoints> area_index_{};   // -1, or the index in area_
  std::array<int8_t, kPoints> target_index_{};  // -1, or the group stone's index
  Position start_;

  bool read_rows(const std::vector<std::string> &rows, std::string *error);
  bool every_string_has_a_liberty(std::string *error) const;
  bool mark_group(const std::vector<int> &group_points, std::string *error);
  void find_area();
  bool shut_in(const std::vector<int> &stones, std::vector<int> *eyes) const;

  // The string at `point`: its stones, the number of its liberties, and
  // whether it holds a stone from outside the area.  The stones stay valid
  // until the next call.
  struct StringInfo {
    const int16_t *stones;
    int size;
    int liberties;
    bool immortal;
  };
  StringInfo string_at(const Position &pos, int point) const;
  void remove_string(Position *pos, const StringInfo &s) const;

  // Work space of string_at: the stones found and the marks of the points
  // seen, a mark being current when it equals `mark_`.
  mutable std::array<int16_t, kPoints> stones_{};
  mutable std::array<uint32_t, kPoints> seen_{};
  mutable uint32_t mark_ = 0;
};

}  // namespace lds
