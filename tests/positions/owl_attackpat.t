# The owl attack patterns (owl_attackpat) on the board: each case a
# position, then queries
#   match NAME GOAL -> MOVES
# where GOAL is a stone of the dragon being attacked (the attacker is the
# other colour) and MOVES are the points at which the record NAME proposes
# its move, sorted, each with "/" and the transformation when the answer
# gives them, or "none".  The record must pass the owl's tests as an
# attack node meets it: its move safe unless the record waives it, its
# constraint true.

title A102: the descent beside the attacker's second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . X X X . . .
. O O X X X . . .
. . . . . . . . .
match A102 D2 -> C1

title A103: the second-line hane under the third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. O . X X X . . .
. O O . . . . . .
. . . . . . . . .
match A103 D3 -> D2

title A104: the monkey jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . X X . . .
. O . . X X X . .
O O . . . . . . .
. . . . . . . . .
match A104 E3 -> E1

title A105: block the third-line stone's extension along the side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O O O O
. . . . O . X X X
. . . . O . X . .
. . . . X . . X .
. . . . . . . . .
. . . . . . . . .
match A105 E3 -> D3/0

title A106: block the first-line stone running along the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . . . . . .
. X . O O . . . .
. X X . . . . . .
match A106 C1 -> D1

title A108: the first-line point between the second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . X X . . . .
. O . X X . . . .
. . . . . . . . .
match A108 D2 -> C1

title A109: the hane at the 2-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X X . . . . . .
. X . O . . . . .
. . O O . . . . .
match A109 B2 -> B1

title A110: block the crawl along the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X . O . . . .
. X X . O . . . .
. . . . . . . . .
match A110 C2 -> D2

title A212: block between the third-line stone and the fourth-line stone
boardsize 9
. . . . . . . . .
. . . . O O . . .
. . . X X O . . .
. . . . X O . . .
. . . O . O . . .
. . X . . . . . .
. . X X O . . . .
. . . X O . . . .
. . . . . . . . .
match A212 C4 -> C5/0

title A213: block between two third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X . O . . . .
. . . . O . . . .
. . . O O . . . .
. . X . O . . . .
. . X O . . . . .
. . X O . . . . .
. . . . . . . . .
match A213 C4 -> C5/0

title A1101: take the point in the wall where the defender would break through
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1101 E4 -> E5/0
match A1101b E4 -> E5/0

title A1107: protect the point where the defender's cut would capture
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . X X O X . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1107 D5 -> E6/0

title A1001: cut the defender off from its living stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1001 D6 -> D5/0

title A1501: fill the last outside liberty so that the ko decides
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X O O . . . .
O . O X . . . . .
. O X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1501 D5 -> E5/0

title A1606: reduce the edge string from the side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X O . . . .
. . . . X O . . .
. . . X . . . . .
match A1606 C3 -> C2/0

title D1346: block the way out along the third line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X . O . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1346 D7 -> E6/0

# Records A501 to A917: reductions from the side, sacrifices, the eye
# space from inside, blocking the way out, ko and self-atari moves.

title A501: the second-line block under the third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. X X . O . . . .
. X X X . . . . .
. . . . . . . . .
match A501 C2 -> E2

title A502: the hane at the head of two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O . . . .
. . X X O . . . .
. . X . O . . . .
. . . . . . . . .
. . . . . . . . .
match A502 D5 -> D6

title A503: the wedge into the one-point jump on the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. X O X . . . . .
. X . X X . . . .
. . . . . . . . .
match A503 B2 -> C2

title A504: the third-line block under the fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . O . . . .
. . X X . . . . .
. . . . . . . . .
. . . . . . . . .
match A504 D3 -> E3

title A505: the push along the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. . X X X O . . .
. . . . . O . . .
match A505 D3 -> E1

title A506: the small slide
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. O . X X X . . .
. O . . . . . . .
. . . . . . . . .
match A506 D4 -> D1

title A507: the second-line block above the first-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X . . . . . .
. X X . . . . . .
. . . O . . . . .
match A507 C2 -> D2

title A509: the hane under the third-line stone whose cut fails
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. O O X X . . . .
. . . . . . . . .
. . . . . . . . .
match A509 D4 -> D2

title A509: no hane when the cut behind it captures the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X O X X . . . .
. . . . . . . . .
. . . . . . . . .
match A509 D4 -> none

title A801: the wedge into the one-point jump between two attacker stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X X . X X . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A801 D5 -> E5

title A803: the block at the head between two attacker stones
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . O X O . . . . . . . .
. . X X X . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A803 D4 -> D5

title A803: no block where the attacker's wall already shuts the way out
boardsize 9
. . . . . . . . .
. . O O O O O . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X O . . . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
match A803 D4 -> none
