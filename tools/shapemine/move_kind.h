// What a professional move does locally, judged on the board before it:
// one kind per move, the first that applies in the order of the enum.
#pragma once

namespace shapemine {

enum class MoveKind {
  Capture,      // takes an opponent string in atari
  Atari,        // leaves an adjacent opponent string with one liberty
  Escape,       // extends an own string that is in atari
  Cut,          // touches two or more opponent strings
  Connect,      // joins two or more own strings
  Hane,         // touches an opponent stone, diagonal to an own stone that also touches it
  Block,        // touches an opponent stone and an own stone (other blocks and turns)
  Contact,      // touches an opponent stone only (attachment)
  Extend,       // touches own stones only (solid extension)
  Diagonal,     // diagonal to an own stone, both points between empty
  Jump,         // one-point jump or extension: own stone two points away in line
  Knight,       // knight's move from an own stone
  Far,          // two-point jump or large knight's move from an own stone
  Approach,     // near opponent stones only (within two points)
  Open,         // no stone within two points
  Count
};

const char *kind_name(MoveKind kind);

// The kind of a move of color at (i, j) on the current board.
MoveKind classify_move(int i, int j, int color);

}  // namespace shapemine
