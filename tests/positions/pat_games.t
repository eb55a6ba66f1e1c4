# Fixtures of the general move patterns found in professional games (written
# by the shape miner, `shapemine fixtures`): each case is a window of a game
# position, X black and O white, and the query
#   pat COLOUR PATTERN -> MOVE
# says that matching the table for COLOUR at every stone finds PATTERN with
# its move at MOVE.  The title names the game, the move number and whether
# the professional played that move.  Records no game shows have their
# fixtures in pat_hand.t.

title CC1: Hon-41-1.mgt move 78, White played here
boardsize 7
. . . . . . .
. . X O . O .
. . O X O . .
. . . X . X .
. . X . O . .
. O O . . . .
. . . . . O .
pat white CC1 -> E4
