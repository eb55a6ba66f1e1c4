# The owl defence patterns (owl_defendpat) on the board: each case a
# position, then queries
#   match NAME GOAL -> MOVES
# where GOAL is a stone of the dragon being defended (the defender is its
# colour) and MOVES are the points at which the record NAME proposes its
# move, sorted, each with "/" and the transformation when the answer
# gives them, or "none".  The record must pass the owl's tests as a
# defence node meets it: its move safe unless the record waives it, its
# constraint true.

title D1: the hane on the fourth line that captures the wedge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X . . . . . .
. X . X . . . . .
. . O . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1 C4 -> E4/0

title D1000: connect at the point the attacker's cut would hold
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O O . X . . .
. X . O . X . . .
. . . X O O . . .
. . . X . O . . .
. . . . . . . . .
. . . . . . . . .
match D1000 D5 -> E5/0

title D1104: capture the stone that closes the edge, and live
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X X .
. X O . . . O X .
X . O . . . O X .
X . O . . O O X .
X . . . . X O X .
. . . . . . . X .
match D1104 C3 -> E2/0
