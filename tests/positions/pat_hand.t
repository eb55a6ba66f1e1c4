# Fixtures of the general move patterns that the professional games of the
# shape miner do not show: positions written by hand, X black and O white,
# with the query
#   pat COLOUR PATTERN -> MOVE
# as in pat_games.t.

title EC55: crosscut on the second line that ataris the hane stone between two own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . X O X . . .
. . . . X . . . .
. . . . O . . . .
pat white EC55 -> D2

title EB504: block the opponent's slide on the second line beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . . O . . .
. . . X . . . . .
. . . . . . . . .
pat white EB504 -> E2
