# Moves the generator should find but does not yet, in the format of
# ../genmove.t.  The unit test Genmove.PositionsToFixAreReported plays
# them and reports what it answers without failing; a case that comes out
# right moves back to ../genmove.t (see tests/STAND_INS.md).
#
# Saving the two stones: with real dragons the five white stones are one
# strongly alive dragon, so saving its lunch adds no strategic value, and
# the territory a black stone anywhere on the open board would claim (every
# point is a candidate of the interim territory move source) comes out 1.9
# points above the defence.  The owl's defence of the critical black
# dragon and the shape patterns' own candidates should settle it.
title save two stones in atari rather than take territory elsewhere
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . O X X . . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
genmove black -> F5

# Saving the four stones in atari by extending: the owl finds no running
# move for the saved string and reads it dead, so the defence gains
# little; more of the owl defence database's records for running into
# the open should settle it.
title save four stones in atari by extending
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O . . .
. O X X X X . . .
. . O O O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
genmove black -> G5

# Capturing the four stones in atari: the owl finds no running move for
# them after White's extension to G5 and reads them dead inside Black's
# position, so their capture gains nothing; the escape records of the owl's
# defence database should settle it.
title capture four stones in atari before they escape
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. X O O O O . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
genmove black -> G5
