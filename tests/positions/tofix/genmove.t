# Moves the generator should find but does not yet, in the format of
# ../genmove.t.  The unit test Genmove.PositionsToFixAreReported plays
# them and reports what it answers without failing; a case that comes out
# right moves back to ../genmove.t (see tests/STAND_INS.md).
#
# Saving the two stones: with real dragons the five white stones are one
# strongly alive dragon, so saving its lunch adds no strategic value; the
# owl reads the two stones dead (its defence database has no records for
# running into the open yet), and the edge shapes of the general move
# patterns come out above the defence.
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

# Saving the string in atari by extending: the owl finds
# no running move for the saved string (its defence database holds only
# the records written so far, none for running into the open) and reads
# it dead, so the defence gains little; the escape records of the owl's
# defence database should settle it.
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

# Capturing the four stones: the owl reads them dead as they stand, as it
# finds no running move for them (no defence records for running into the
# open yet), so the capture gets only the small value of attacking a dead
# string, below the minimum value the edge patterns EC12 and EC16a give
# B3 and B7.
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

# Capturing the three stones: they cannot escape (a white stone at E4 is in
# atari itself), so the owl and the tactics read them dead and the capture
# gets only the secondary value of attacking a defenseless string (3
# points), below the minimum value 6 that Reinforce2 gives C4 and the
# shape moves near it.  Whether E4 must come first on an open board is a
# question of how the capture of dead stones is valued.
title capture three stones in atari rather than take territory elsewhere
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X O O O X . .
. . . X . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
genmove black -> E4
