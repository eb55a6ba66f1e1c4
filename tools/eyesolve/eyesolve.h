// The eye-shape solver: plays the eye spaces of every eye-shape graph out
// on a small board and computes the eyes and vital points the graph table
// must hold.
//
// The parts:
//   realise.cpp   the eye spaces a graph stands for: every way to lay its
//                 vertices out on the board (in the open, along an edge, in
//                 a corner) that the eye-space evaluation would match to it,
//                 each as a local board inside a living wall of the owner
//   match.cpp     the evaluation's map of a graph onto an eye space
//   localgo.cpp   the rules on a local board: strings, captures, suicide, ko
//   search.cpp    the fight with either side to move, solved over all the
//                 positions it can reach; the eyes of a settled position
//   check.cpp     one graph against the table: values, vital points, the
//                 spaces an earlier graph takes first, and whether the
//                 evaluation consults the graph at all
//   main.cpp      the command line
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "patcompile.h"

namespace eyesolve {

// What a point of the local board holds.
enum Stone : uint8_t { EMPTY = 0, OWNER = 1, OPPONENT = 2 };

constexpr Stone other(Stone s) { return s == OWNER ? OPPONENT : OWNER; }

// The local board of one eye space.  Its points are the space's points in
// row-major order of the board, then the owner stones the space encloses
// (points outside the space that cannot reach the outside through other
// points outside it), which the fight may capture.  Every other point next
// to the space is a stone of the owner's living wall, which is never
// captured, or lies off the board.
struct LocalBoard {
  struct Point {
    int row = 0, col = 0;             // on the board
    bool marginal = false;            // the opponent can play here from outside: his stone cannot be captured
    bool touches_wall = false;        // an owner stone here is joined to the living wall
    int edges = 0;                    // board edges the point lies on (0, 1, 2)
    std::vector<int> neighbours;      // adjacent points of the local board
  };
  std::vector<Point> points;
  int space_size = 0;                 // the first space_size points form the eye space
  // The surroundings for drawings: rows from `top`, columns from `left`,
  // "#" for the wall, " " off the board, "?" for a local point.
  int top = 0, left = 0;
  std::vector<std::string> frame;
};

// A position of the local fight.
struct Position {
  std::vector<Stone> stones;          // per point of the local board
};

// ---------------------------------------------------------------------------
// The spaces of a graph (realise.cpp)
// ---------------------------------------------------------------------------

// One eye space a graph stands for: its board, and the stones the graph's
// "X" vertices put on it; `x_points` are the points of its "x" vertices,
// which may hold a stone or not.
struct Space {
  LocalBoard board;
  Position start;
  std::vector<int> x_points;
};

// Which spaces a graph is checked on.
enum class Layouts {
  DRAWING,      // its own drawing
  WHOLE_WALL,   // and every other layout that leaves the wall in one piece
  ALL,          // and also the layouts that cut owner stones off the wall
};

// The graph's own drawing, on the fewest board edges its edge values need
// (the first line below, then the left, top and right sides preferred);
// beyond it, as `which` asks, every other layout of its vertices in which
// the points are adjacent exactly as the vertices are, placed in the open,
// along each edge and in each corner where the edge values let the graph
// match, and where every marginal point touches a point outside the space;
// each layout once, up to rotation and reflection.
std::vector<Space> spaces_of(const patc::EyeShape &shape, Layouts which);

// The drawing of a local board with its stones, one row per line ("X"
// opponent, "O" owner, "." empty, "!" empty marginal, "#" wall, " " off
// the board).
std::string draw(const LocalBoard &board, const Position &pos);

// ---------------------------------------------------------------------------
// The evaluation's match (match.cpp)
// ---------------------------------------------------------------------------

// Maps the graph's vertices onto the eye space of `pos` as the eye-space
// evaluation does: vertex by vertex in order, each to the first free point
// in row-major order that fits it (neighbour count, margin, stone, edges,
// adjacency to the points of its earlier neighbours), backtracking on
// failure.  Returns false when no map exists; `map` (may be null) receives
// the point of each vertex.
bool match(const patc::EyeShape &shape, const LocalBoard &board, const Position &pos,
           std::vector<int> *map);

// ---------------------------------------------------------------------------
// The rules (localgo.cpp)
// ---------------------------------------------------------------------------

// The outcome of a move: whether it is legal, the stones it captured and
// the ko it leaves (the point of a single stone just captured by a single
// stone, which the other side may not retake at once), -1 for none.
struct MoveResult {
  bool legal = false;
  int captured = 0;
  int ko_point = -1;
};

class Rules {
public:
  explicit Rules(const LocalBoard &board) : board_(board) {}

  // Plays `color` at `point` on `pos`, which changes only when the move is
  // legal.
  MoveResult play(Position &pos, int point, Stone color) const;

  // The string through `point`: its points, its liberties, and whether it
  // is anchored (can never be captured: an owner string touching the wall,
  // an opponent string on a marginal point).
  struct String {
    std::vector<int> points;
    std::vector<int> liberties;
    bool anchored = false;
  };
  String string_at(const Position &pos, int point) const;

private:
  const LocalBoard &board_;
};

// ---------------------------------------------------------------------------
// The fight (search.cpp)
// ---------------------------------------------------------------------------

// The result of one start position.
struct Solution {
  int max = 0;                        // eyes, owner first
  int min = 0;                        // eyes, opponent first
  std::vector<int> defence;           // owner moves (points) that reach max, when max > min
  std::vector<int> attack;            // opponent moves that hold the owner to min, when max > min
  long positions = 0;                 // positions of the fight
  std::vector<std::string> max_line;  // the main lines, owner first and opponent first, when asked
  std::vector<std::string> min_line;
};

Solution solve(const LocalBoard &board, const Position &start, bool want_line = false);

// The eyes of a settled position: its empty regions that hold no marginal
// point and touch no opponent stone, counted up to 2.
int count_eyes(const LocalBoard &board, const Position &pos);

// ---------------------------------------------------------------------------
// One graph against the table (check.cpp)
// ---------------------------------------------------------------------------

// The evaluation matches only spaces of at most this many inner (not
// marginal) points against the graphs and counts the larger ones; a half
// eye's extra point is marginal, so a graph with more inner vertices than
// this is never consulted.
constexpr int MAX_MATCHED_INNER_POINTS = 7;

struct GraphReport {
  int spaces = 0;                     // spaces and stone placements the graph answers for
  int shadowed = 0;                   // of those, the ones an earlier graph takes
  int mismatches = 0;
  std::string found;                  // the eyes found, "max/min" per distinct result
  std::string text;                   // what was found, one line per finding
};

GraphReport check_graph(const std::vector<patc::EyeShape> &table, size_t index,
                        Layouts which, bool verbose);

}  // namespace eyesolve
