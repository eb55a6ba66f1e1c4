// The colour codes every layer shares, from the SGF library up: the colour
// of a point, the borders of eye spaces and regions, and the other colour.
#pragma once

constexpr int EMPTY = 0;
constexpr int WHITE = 1;
constexpr int BLACK = 2;
constexpr int GRAY = 3;             // off board in a pattern window; both as ko master
constexpr int WHITE_BORDER = 4;     // white eye space / region bordered by white only
constexpr int BLACK_BORDER = 5;     // black eye space / region bordered by black only

#define OTHER_COLOR(color) (WHITE + BLACK - (color))
