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

# Records A1, A2, A101, A107, A201 to A416 and D1346 (D1346, given, is above)

title A1: block the extension on the second line short of the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X . . O . . .
. X X . . O . . .
. . . . . . . . .
match A1 C2 -> D2

title A2: the hane down from the third line blocks the second-line crawl
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . X X . . .
. . . X X X . . .
. . . . . . . . .
match A2 D2 -> C2

title A202: the descent from the stone pushed in under the wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. X X X X O . . .
. X X O O O . . .
. . . . . . . . .
match A202 C2 -> D1

title A203: the first-line crawl under the second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O . . . . . .
. O X X X . . . .
. O X X X . . . .
. O . . . . . . .
match A203 C2 -> C1

title A204: the atari beside the false eye on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X X X . . .
. O O X X X . . .
. . X . X X . . .
match A204 D2 -> B1

title A205: the wedge into the second-line one-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. X X . O X X . .
. X X X . X X . .
. . . . . . . . .
match A205 D2 -> E2

title A205b: the wedge above the first-line stone under the gap
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . O . .
. X X . X X O . .
. X X . X X O . .
. . . O O O O . .
match A205b C2 -> D2

title A206: the shoulder of the eye on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O O O .
. . . . X X X O .
. . . X . X . X O
match A206 E2 -> D2

title A207: the hane down from the fourth line blocks the third-line extension
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . X X X . . .
. . . . X X . . .
. . . . . . . . .
match A207 D3 -> C3

title A209: the second-line atari on the first-line stone beside the eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O O O .
. . O . X X X O .
. . O X . X X . O
match A209 E2 -> D2

title A211: the block on the first line under the second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O X X X . . .
. O . X X X . . .
. . X X . . . . .
match A211 D2 -> B1

title A214: the hane down under the third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X X . . . .
. . O X X X . . .
. O . . . . . . .
. . . . . . . . .
match A214 D3 -> D2

title A216: the second-line crawl under the third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X X . . . .
. . O X X X . . .
. . O . . . . . .
. . . . . . . . .
match A216 D3 -> D2

title A401: the hane at the head of two stones on the way out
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
. . O X . . . . . . . . .
. . O X X . . . . . . . .
. . O O X . . . . . . . .
. . . . . . . . . . . . .
match A401 D4 -> D5

title A402: the hane at the head of one stone on the way out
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
. . O X . . . . . . . . .
. . O O . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A402 D4 -> D5 E4

title A405: the net that shuts in the stone pressed from two sides
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . O . . . . . . . . . .
. . O X . . . . . . . . .
. . . O O . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A405 D4 -> E5

title A406: the wedge into the one-point jump that leaves a stone to capture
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
. . X X . X . . . . . . .
. . X O O O O . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A406 D4 -> E4

title A407: the capture of the crosscut stone in atari
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . X . . . . . . . . .
. . X X O . . . . . . . .
. . . O X . . . . . . . .
. . . . O . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A407 D7 -> F6

title A408: save the boundary stone in atari
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . X . . . . . . . .
. . . X O X . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A408 D6 -> E5

title A409: the cut through the knight's move that leaves a stone to capture
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . X X O . . . . . . .
. . . X . . X . . . . . .
. . . . . O O . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A409 E7 -> F6

title A410: close the gap in the wall between the defender and its stones outside
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . X X X . . . . . .
. . . . . X . . . . . . .
. . . . O . O . . . . . .
. . . . . . . . . . . . .
. . . . . X . . . . . . .
. . . . X . X . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A410 F8 -> F7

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

title A505: the 4-1 point of the corner space five wide whose first line ends at the attacker's stone on the 6-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X . .
O O O O O O X . .
. . . . . O X . .
. . . . . X X . .
match A505 A3 -> D1

title A505 with the attacker on the 1-1 and 3-1 points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X . .
O O O O O O X . .
. . . . . O X . .
X . X . . X X . .
match A505 A3 -> D1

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

# The records of the share A502, A503, A505, A508 to A510, A601 to A613,
# A701 to A714, A802, A804 to A810 and A901 to A917.

title A502: the descent under the third-line stone beside the defender's
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O X X X . .
. . . . . . . . .
. . . . . . . . .
match A502 E3 -> D2

title A508: the 3-1 point beside the attacker's 2-2 stone, the defender on the 1-1 and 4-2 points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. O . X X O . . .
X . . . X O . . .
match A508 A3 -> C1

title A509: the 4-1 point beside the defender's 3-2 stone in the corner space five wide whose first line ends at the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X . .
O O O O O O X . .
. . O . . O X . .
. . . . . X X . .
match A509 A3 -> D1

title A510: the 3-2 point beside the attacker's 2-2 stone, the defender on the 1-1 and 4-1 points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . O O O . . .
X X X X X O . . .
. O . . X O . . .
X . . X X O . . .
match A510 A3 -> C2

title A601: the second diagonal of a one-point eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O O X . . . .
. . . X . X . . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A601 E4 -> F6

title A602: the 2-2 point beside the eye at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X . X X X X O . .
. X X . X X O . .
match A602 C2 -> B2

title A602: no move where the 2-2 point is already the attacker's
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X O X X X X O . .
. X X . X X O . .
match A602 C2 -> none

title A603: the 2-2 point of the corner space with the defender on the 1-1 and 4-2 points and the first line open beyond it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . . O O X . . .
O . . . . X . . .
match A603 A3 -> B2

title A603 with the 1-1 point empty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . . O O X . . .
. . . . . X . . .
match A603 A3 -> B2

title A603 with the attacker on the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . . O O X . . .
X . . . . X . . .
match A603 A3 -> B2

title A603b: the second-line point two in from the attacker's first-line stone at the end of the side space five wide
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X O O O O O O O X
X O . . . . . O X
X O . . . . . X X
match A603b B3 -> F2

title A603b asks for an attacker stone at the end that cannot be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X O O O O O O O O
X O . . . . . O O
X O . . . . . X .
match A603b B3 -> none

title A606: the 2-1 point of the corner space with the defender on the 1-2 point and the first line open at its end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
O . . O X . . . .
. . . . X . . . .
match A606 A3 -> B1

title A606 asks for an attacker stone at the open end that cannot be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O O O . . .
O . . O O . . . .
. . . . X O . . .
match A606 A3 -> none

title A607: the throw-in at the corner that leaves three stones short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
X X X O . . . . .
. . . O . . . . .
match A607 B2 -> A1

title A609: the 1-2 point under the attacker's 1-3 stone inside the corner group
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . . . . .
. O X . . . . . .
. O X . . . . . .
X O X X X . . . .
. O O O X . . . .
. . . . X . . . .
match A609 B2 -> A2

title A608: the descent to the 2-1 point from the attacker's 2-2 stone beside the defender's 1-2 stone, the second line open at the end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
O X . . . X . . .
. . . . O X . . .
match A608 A3 -> B1

title A610: the first-line point of the space on the side open at the end of its first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X O O O O O X .
. X O O . . O X .
. X O . . . . X .
match A610 C3 -> E1

title A611: the opposite diagonal of a half eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O O X X . . .
. . . X . X . . .
. . . X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A611 E4 -> F4

title A902: the snapback in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
X X O . . . . . .
. . O . . . . . .
match A902 A2 -> A1

title A902b: the throw-in between two strings that cannot both be saved
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
O X . X O . . . .
O X . X O . . . .
match A902b B2 -> C1

title A904: the capture of a stone in atari that could run
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A904 D5 -> D4

title A904: no capture of a stone in atari that cannot run
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X O . . . .
. . . . O . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
match A904 D5 -> none

title A612: the 3-1 point of the corner space with the defender on the 2-2 point and the first line open beyond it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. O . O X . . . .
. . . . X . . . .
match A612 A3 -> C1

title A613: the 2-1 point beside the 1-1 stone that makes the eye false
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
. X X X X X O . .
X . X X . X O . .
match A613 C2 -> A2

title A701: the rescue of the cutting stone the defender could capture
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. . . O X . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A701 E6 -> C5 D4

title A705: the wedge that leaves one side of the jump to capture
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . O . .
. . X . X O . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A705 C5 -> D5

title A705b: the wedge into the second-line jump that separates it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O . . .
. O X . X O . . .
. . . . . . . . .
match A705b C2 -> D2

title A709: the liberty filled in a capturing race
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O O . . .
. . O X X O . . .
. O . X O . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
match A709 D5 -> D3

title A710: the atari that makes the defender fill its one-point eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O O O . . . .
. O X X X O . . .
. O X . X . . . .
. O X X X O . . .
. . O O O . . . .
. . . . . . . . .
. . . . . . . . .
match A710 D6 -> F5

title A713: the atari that drives the string into the attacker's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O O . . .
. . O X X . . . .
. . . O . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A713 D5 -> E4 F5

title A802: the first-line point between the two sides' first-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X . O . . .
. X . . . . . . .
. X X . O . . . .
match A802 C1 -> D1

title A804: the atari toward the way out that ladders the stone
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . O . . . . . .
. . . . . O X . . . . . .
. . . . . . . O . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A804 G7 -> G6 H7

# ---------------------------------------------------------------------------
# The records from A1001b to the end of the table
# ---------------------------------------------------------------------------

title A1001b: the crosscut with room for the cutting stone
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
match A1001b D6 -> D5

title A1002: the wedge into the one-point jump towards the living group
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . X . X X X X
. . . . . X . X .
. . . . . X X X X
. . . . . . . . .
. . . . . . . . .
match A1002 D5 -> E5

title A1003: cut through the knight's move beside the wedged stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . . O X X X X
. . . . . X . X .
. . . . . X X X X
. . . . . . . . .
. . . . . . . . .
match A1003 D6 -> E6

title A1006: hane at the head of two stones from the wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O X . . . .
. . . O X . . . .
. . . . X X . . .
. . . . . . . . .
match A1006 E4 -> E5

title A1007: the wedge between the attacker's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . X . X X X X
. . . . O X . X .
. . . . . X X X X
. . . . . . . . .
. . . . . . . . .
match A1007 D5 -> E5

title A1008: block the stone emerging between the attacker's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X O . . .
. . . . X . . . .
. . . . . . . . .
match A1008 E3 -> E4

title A1008b: block one point away from the emerging stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X O . . .
. . . O X O . . .
. . . . O . . . .
match A1008b E3 -> E5

title A1010: the cut that captures
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O . . . .
. . . . X O . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1010 D6 -> D5

title A1011: block the head of two stones in the tube
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X O . . .
. . . O X O . . .
. . . . X . . . .
. . . . . . . . .
match A1011 E4 -> E5

title A1102: save the wall stone in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O O . . .
. . . . X O . . .
. . . X O . O . .
. . . . X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1102 E4 -> F5

title A1103: close the gap against the two-stone push
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . . . X . . . .
. . . . X . . . .
. . . . X X . . .
. . . . . . . . .
. . . . . . . . .
match A1103 E5 -> E6

title A1104: capture the stones pushed into the gap
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X O . . .
. . . O X O . . .
. . . O X O . . .
. . . . O . . . .
. . . . . . . . .
match A1104 E5 -> E6

title A1105: block beyond the stones in the gap, where running the other way ends in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . . O X O . . .
. . . O X O . . .
. . . O X O . . .
. . . . . . . . .
. . . . . . . . .
match A1105 E5 -> E2

title A1108: connect the wall's diagonal where the cut could not be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . X X O . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1108 D5 -> F6

title A1110: block the first-line crawl under the end of the wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
. . X X X . . . .
match A1110 C1 -> B1 F1

title A1111: block the second-line crawl under the third-line wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O . . .
. . X X X . . . .
. . . . . . . . .
match A1111 C2 -> F2

title A1112: hane in front of the second-line crawl
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O . O . .
. . X X X . . . .
. . . . . . . . .
match A1112 C2 -> F2

title A1302: the placement at the second point from the closed end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O O
. O X X X X X X O
. O . . . . . X O
match A1302 D2 -> F1

title A1303: the placement in the middle of a first-line straight three
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O O O .
. . O X X X X X O
. . O X . . . X O
match A1303 D2 -> F1

title A1303b: the placement in the middle of a straight three in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
match A1303b B2 -> B1

title A1305b: the crawl on the first line to one point short of the end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X X O
. O O . . X . X O
match A1305b D2 -> D1

title A1311: descend from the stone wedged into the second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X X O X X . .
. . . . . . . . .
match A1311 D2 -> E1

title A1502: fill the outside liberty between two attacker stones before the ko
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X O O . . . .
O . O X . . . . .
. O X . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1502 D5 -> E5

title A1503: take the ko that removes the eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X . . . .
. . O X . X . . .
. . . O X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1503 E6 -> E5


# The first-line hanes that take the edge out of the eye space (A101,
# A201), whose blocks the defence records answer

title A101: the first-line hane under the ends of the second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X O O O O O X .
. . . . . . . . .
match A101 C2 -> C1 G1

title A201: the first-line hane whose block would be a self-atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . . . . . .
. X O O . . . . .
. X O X X . . . .
. . . . . . . . .
match A201 C2 -> C1

# ---------------------------------------------------------------------------
# Records A107, A206b to A231, A301 to A304, A403, A404, A406b and A411 to
# A416: the edge, the corner and the way out
# ---------------------------------------------------------------------------

title A206b: the shoulder of the first-line eye from the stone beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O O
. O . X X X X X O
. . X . X . . X O
match A206b D2 -> C2

title A210: capture the first-line stone in atari before it joins the group
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O O O X X X O .
. O X . X . X O .
match A210 E2 -> D1

title A302: join the first-line stone inside under the second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X O . .
. X X X X X O . .
. . . O . O O . .
match A302 E2 -> E1

title A304: join the second-line stone inside under the third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X O . .
. X X X X X O . .
. . . O . O O . .
. . . . . . . . .
match A304 E3 -> E2

title A404: close the mouth of the tube
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . O . . . .
. . O X O . . . .
. . O X O . . . .
. . X X X . . . .
. . . . . . . . .
match A404 D4 -> D5

title A411: the atari from the front on the stone that cannot run
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X O . . . .
. . O X O . . . .
. . . . . . . . .
match A411 D3 -> D4

title A225: the 3-2 point above the attacker's 2-1 and 4-1 stones, the defender on the 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
X . . . X O . . .
. O . O X O . . .
match A225 A3 -> C2

title A227: the 3-2 point beside the attacker's 2-2 stone, the defender on the 1-1 point, the wall shut in
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. O . . X O . . .
X . . . X O . . .
match A227 A3 -> C2

title A228: the 2-2 point beside the attacker's 3-2 stone, the defender on the 1-1 point, the wall shut in
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. . O . X O . . .
X . . . X O . . .
match A228 A3 -> B2

title A228 asks for a wall without outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . O O O . . .
X X X X X O . . .
. . O . X O . . .
X . . . X O . . .
match A228 A3 -> none

title A229b: block the second-line slide on the side of its home
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X . O O O . .
. . . . X . . . .
. . . . . . . . .
match A229b E2 -> D2

title A301: the first-line atari on the second-line string that cannot be saved
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
. O X X O . . . .
. O . . . . . . .
match A301 C2 -> C1

title A414: the atari on the crosscut stone that cannot escape
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O . . . . .
. . O X . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
match A414 D4 -> E4

title A415: capture the stone that holds the attacker's stone in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O . . . . .
. X O X . . . . .
. . . O . . . . .
. . . . . . . . .
match A415 D3 -> E3

title A224: cut behind the second-line hane that cannot escape
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X . . . . . .
. X X O O O O . .
. O . X . O . . .
. . . . . . . . .
match A224 C3 -> C2

title A229: block the first-line slide on the side of its home
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X . . . . . .
. X O O O O . . .
. X . . O . . . .
. . . . X . . . .
match A229 E1 -> D1 F1

title A208: the 2-2 point diagonal to the corner eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
X X O . . . . . .
. X O . . . . . .
X X O . . . . . .
X X O . . . . . .
X . O . . . . . .
. X X O . . . . .
match A208 A4 -> B2

title A416: capture the stone in atari before it joins the group
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O X . X X . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
match A416 E4 -> D4

title A215: the second shoulder of the eye on the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O O
. O X . X X X X O
. X . X X . X X O
. X X X X X X X O
match A215 E2 -> D3

title A217b: the first-line point under the second-line point beside the defender's second-line stone in the side space five wide
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X O O O O O O O X
X O . . O . . O X
X O . . . . . X X
match A217b B3 -> F1

title A219: the throw-in beside the two-liberty string that cannot be saved
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . O O O
. . . . . . O X X
. . . . . . O X X
. . . . . . O X .
. . . . . . O X .
. . . . . . O X O
match A219 H1 -> J2

# Records A1106, A1109, A1201 to A1208, A1304 to A1336, A1401, A1402 and
# A1601 to A1609

title A1307: the 2-2 point of the corner rectangular six with an attacker stone on the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
O . . X O . . . .
match A1307 D3 -> B2

title A1308: the 2-2 point of the corner rectangular six with an attacker stone on the 3-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . O X O . . . .
match A1308 D3 -> B2

title A1310: the middle of the second line of the edge rectangular six with an attacker stone at one end of its first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X . . . X O .
. O X O . . X O .
match A1310 G2 -> E2

title A1312: the middle of the second line of the edge rectangular six with attacker stones in the middle of the first line and at one end of the second
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X O . . X O .
. O X . O . X O .
match A1312 G2 -> E2

title A1314: the descent under the attacker's stone in the middle of the second line of the edge rectangular six
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X . O . X O .
. O X . . . X O .
match A1314 G2 -> E1

# owl ko: the captures in ko of the defender's first-line stone beside
# its eye, on the edge (A905) and at the 1-1 point (A906)

title A905: the ko that takes the eye on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O O . .
. . O X X X O . .
. O X . X . X O .
match A905 E2 -> D1 F1

title A906: the ko that takes the eye beside the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
O X X X X O . . .
X . X . X O . . .
match A906 C2 -> B1


# ---------------------------------------------------------------------------
# Records A207b, A207c, A223, A226, A229d, A303, A403, A406b, A412, A605
# and A706: blocks, cuts and connections on the side, the cap, the ko at
# the 1-1 point and the double atari
# ---------------------------------------------------------------------------

title A207b: the block on the third line against the wall of two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . X X X . . .
. . . X . X . . .
. . . . . . . . .
match A207b D3 -> C3

title A207c: the block on the second line against the second-line stone on its first-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . X X X . . .
. . . X . X . . .
match A207c D2 -> C2

title A229d: the second-line cut that separates the slide stone under the third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
. O X X X O . . .
. O X X X O . . .
. O O O . X O . .
. . . . . . . . .
match A229d D3 -> E2

title A230: the 1-2 point beside the attacker's 2-2 and 3-2 stones, the defender on the 2-1 point, the wall shut in
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. O O . X O . . .
. X . . X O . . .
match A230 A3 -> A2

title A230 asks for a wall without outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
X X X X X O . . .
. O O . X O . . .
. X . . X O . . .
match A230 A3 -> none

title A231: the 2-1 point under the attacker's 2-2 and 3-2 stones, the defender on the 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
X O O . X O . . .
. . . . X O . . .
match A231 A3 -> B1

title A303: the first-line connection to the second-line stone outside, whose cut is captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O . .
. O X X X X O . .
. O X X X X O . .
. . . . O . . . .
match A303 D2 -> F1

title A605: the ko at the 1-1 point that takes the corner eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
X X X O . . . . .
X O O O . . . . .
. X O . . . . . .
match A605 A3 -> A1

title A406b: the second-line wedge from the first-line stone that leaves a stone to capture
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O . X X . . .
. O X . X . . . .
. . . O . . . . .
match A406b E2 -> D2

title A412: the third-line block where the defender would get out along the third line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
X X O . . . . . .
X X . . . . X X X
. . . . . . X . X
. . . . . . X X X
match A412 B3 -> C3

title A706: the double atari on two strings that touch diagonally
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . O X . O . . .
. . O . X O . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
match A706 D5 -> D4 E5

title A403: the cap above the third-line stone between two attacker stones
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
. . . . . . . . . . . . .
. . . O . X . O . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
match A403 F3 -> F5

title A226: the second-line block where the defender would get out along the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
X X O . . . X X X
X X . . . . X . X
. . . . . . X X X
match A226 B2 -> C2

title A223: the second-line connection to the third-line stone outside, whose cut is captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O . .
. O X X X X O . .
. O X X X X O O .
. . . . O . . . .
. . . . . . . . .
match A223 D3 -> F2

# ---------------------------------------------------------------------------
# The share A805 to A810, A901, A903, A907 to A917, A1004, A1005, A1009,
# A1012, A1106, A1109, A1201 to A1208, A1301, A1304 to A1306 and A1309:
# the vital points of small eye spaces on the edge and in the corner
# ---------------------------------------------------------------------------

title A903: the corner of the bent three on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X . X X X O .
. O X . . X X O .
match A903 C3 -> D1

title A909: the vital point of the bulky five on the edge, its tail on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X . . X X O .
. O X . . . X O .
match A909 C3 -> E1

title A1203: the 1-2 point of the bent three in the corner round the 2-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
X X X O . . . . .
X . X O . . . . .
. . X O . . . . .
match A1203 A3 -> B1

title A1205: the 2-1 point of the bulky five in the corner, its tail at the 3-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
X X X O . . . . .
. X X O . . . . .
. . X O . . . . .
. . X O . . . . .
match A1205 A4 -> A2

title A1206: the 2-2 point of the bulky five in the corner, its tail at the 2-3 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . X X O . . . .
match A1206 A3 -> B2

title A1304: the 1-2 point of the pyramid four in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
X . X X O . . . .
. . . X O . . . .
match A1304 A3 -> B1

title A917: the centre of the pyramid four on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X X . X X O .
. O X . . . X O .
match A917 C3 -> E1

title A1306: the vital point of the bulky five on the edge, its tail on the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X . . . X O .
. O X . . X X O .
match A1306 C3 -> E2

title A901: the 1-2 point of the first-line three in the corner beside the attacker's stone at its far end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . O X O . . . .
match A901 A2 -> B1

title A912: the placement beside the attacker's stone at one end of the first-line three on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X O . . X O .
match A912 C2 -> E1

title A916: the 1-2 point beside the attacker's stone at the 1-1 point of the first-line three in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
O . . X O . . . .
match A916 A2 -> B1

title A1305: the third point of the first-line four on the edge beside the attacker's stone at the second
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O O
. O X X X X X X O
. O X . O . . X O
match A1305 C2 -> F1

title A1309: the 1-3 point of the first-line four in the corner beside the attacker's stone at the 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. O . . X O . . .
match A1309 A2 -> C1

title A910: the 1-2 point of the first-line four in the corner beside the attacker's stone at the 1-3 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. . O . X O . . .
match A910 A2 -> B1

title A911: the first-line point beside the attacker's stone at the corner of the bent four on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X . X X X O .
. O X O . . X O .
match A911 C3 -> E1

title A913: the 1-2 point beside the attacker's stone at the 1-1 point of the bent four in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. X X X O . . . .
O . . X O . . . .
match A913 A3 -> B1

title A914: the centre of the pyramid four on the edge beside the attacker's stone at one end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X X . X X O .
. O X O . . X O .
match A914 C3 -> E1

title A915: the centre of the pyramid four in the corner beside the attacker's stone at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
X . X X O . . . .
O . . X O . . . .
match A915 A3 -> B1

title A907: the ko at the diagonal of the defender's eye on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
X X X X O . . . .
X X X . X O . . .
. X . X O . . . .
match A907 B2 -> D2

title A908: the ko at the 2-2 point, the diagonal of the defender's eye at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
X X O . . . . . .
X . X O . . . . .
. X O . . . . . .
match A908 A3 -> B2

title A806: the second-line block between the defender's and the attacker's second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . O . . . .
. . . . . . . . .
match A806 C2 -> D2

title A1204: the centre of the pyramid four in the corner, joining the attacker's stone in atari at the 1-3 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
X . X X O . . . .
. . O X O . . . .
match A1204 A3 -> B1

title A1208: the second-line block on the attacker's first-line stone beside the defender's second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . O . . . . .
match A1208 C2 -> D2

title A807: the third-line block on the attacker's second-line stone beside the defender's third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . O . . . . .
. . . . . . . . .
match A807 C3 -> D3

# ---------------------------------------------------------------------------
# Share of records A1310b, A1313, A1315 to A1336 (both records of each
# repeated name), A1401, A1402, A1601 to A1605 and A1607 to A1609
# ---------------------------------------------------------------------------

title A1310b: the middle of the second line of the edge rectangular six with an attacker stone in the middle of its first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. O X . . . X O .
. O X . O . X O .
match A1310b G2 -> E2

title A1316: the 2-2 point of the corner rectangular six with an attacker stone on its 2-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. O . X O . . . .
match A1316 D3 -> B2

title A1320: the 2-2 point of the corner rectangular six with an attacker stone on its 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
O . . X O . . . .
. . . X O . . . .
match A1320 D3 -> B2

title A1321: the 2-2 point of the corner rectangular six beside an attacker stone on its 3-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . O X O . . . .
. . . X O . . . .
match A1321 D3 -> B2

title A1322: the descent under the attacker's stone on the 2-2 point of the corner rectangular six
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. O . X O . . . .
. . . X O . . . .
match A1322 D3 -> B1

title A1323: the first-line point that makes the attacker's three stones inside a square four
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O X X X X X O . .
. X O O X X O . .
. . O . . X O . .
match A1323 C3 -> D1

title A1317: the 2-2 point of the corner rectangular six whose wall has no outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . . X O . . . .
match A1317 D3 -> B2

title A1317 does not fire where the wall has an outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . . X O . . . .
match A1317 D3 -> none

title A1318: the 2-1 point of the corner rectangular six whose wall has one outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . . X O . . . .
match A1318 D3 -> B1

title A1319: the 2-2 point of the corner square nine with an attacker stone on the 1-1 point and a wall short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . . X O . . . .
O . . X O . . . .
match A1319 D4 -> B2

title A1327: the 3-2 point beside the attacker's stone on the 2-2 point of the corner space four wide and two high
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. O . . X O . . .
. . . . X O . . .
match A1327 E2 -> C2

title A1328: the 2-2 point beside the attacker's stone on the 3-2 point of the corner space four wide and two high
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. . O . X O . . .
. . . . X O . . .
match A1328 E2 -> B2

title A1329: beside the attacker's stone on the second point of the second line of the edge rectangular eight
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O .
O X X X X X X O .
O X . O . . X O .
O X . . . . X O .
match A1329 G2 -> E2

title A1330: the 3-2 point of the corner space four wide and two high with an attacker stone on its 2-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. . . . X O . . .
. O . . X O . . .
match A1330 E2 -> C2

title A1330 does not fire where the wall has two outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O . . .
X X X X X O . . .
. . . . X O . . .
. O . . X O . . .
match A1330 E2 -> none

title A1331: the 3-2 point of the corner space four wide and two high with an attacker stone on its 3-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
X X X X X O . . .
. . . . X O . . .
. . O . X O . . .
match A1331 E2 -> C2

title A1334: the 2-3 point beside the attacker's stone on the 2-2 point of the corner square nine
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X O . . . .
. . . X O . . . .
. O . X O . . . .
. . . X O . . . .
match A1334 D4 -> B3 C2

title A1334 (the second record): the 2-2 point under the attacker's stone on the 2-3 point of the corner square nine
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X O . . . .
. O . X O . . . .
. . . X O . . . .
. . . X O . . . .
match A1334 D4 -> B2

title A1335 (the second record): beside the attacker's stone on the 2-1 point of the corner space of four on the first line and two on the second
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X O . . . .
X . . X X O . . .
. O . . X O . . .
match A1335 D3 -> C1

title A1336 (the second record): beside the attacker's stone on the second point of the first-line space of four under a second-line space of two, on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O .
O X X X X X O O .
X X . . X X O . .
X . O . . X O . .
match A1336 B3 -> D1

# ---------------------------------------------------------------------------
# Share of records A805 to A810, A1004 to A1012, A1106, A1109, A1201,
# A1207, A1301, A1313 to A1336 (the first A1335 and A1336), A1401, A1402
# and A1601 to A1609
# ---------------------------------------------------------------------------

title A1332: the 3-1 point of the corner space of four on the first line and two on the second with an attacker stone on its 2-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X O . . . .
X O . X X O . . .
. . . . X O . . .
match A1332 D3 -> C1

title A1333: the 2-1 point of the corner space of four on the first line and two on the second with an attacker stone on its 3-2 point, the wall with an outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O O O O O
. . . O . X X X X
. . . O X X O . X
. . . O X . . . .
match A1333 F3 -> H1

title A1336 (the first record): the first-line point under the empty second-line point of the edge space of four on the first line and two on the second, the other second-line point the attacker's
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O .
O X X X X . O O .
X X O . X X O . .
X . . . . X O . .
match A1336 B3 -> D1

title A1319b: the 2-3 point of the square nine in the corner with attacker stones on its 1-3 and 2-1 points, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X . O . . .
O . . X O O . . .
. . . X . O . . .
. O . X O O . . .
match A1319b D4 -> B3

title A1324: the 2-1 point under the attacker's stones on the 2-2 and 2-3 points of the corner square nine, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X . O . . .
. O . X O O . . .
. O . X . O . . .
. . . X O O . . .
match A1324 D4 -> B1

title A1326: the 1-2 point of the corner square nine with attacker stones on its 2-1 and 3-2 points, without outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . O X O . . . .
. O . X O . . . .
match A1326 D4 -> A2

# ---------------------------------------------------------------------------
# The second share of the last round: A805 to A810, A1004 to A1012, A1106,
# A1109, A1201, A1207, A1301, A1313, A1315, A1325, the first A1335, A1401,
# A1402 and A1601 to A1609
# ---------------------------------------------------------------------------

title A1313, A1315: the 2-3 and the 1-2 points beside the attacker's stones on the 2-1 and 2-2 points of the corner square nine, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. . . X . O . . .
. O . X . O . . .
. O . X X O . . .
match A1313 D4 -> B3
match A1315 D4 -> A2

title A1325: the 2-2 point between the attacker's stones on the 1-2 and 3-2 points of the corner square nine, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. . . X . O . . .
O . O X . O . . .
. . . X X O . . .
match A1325 D4 -> B2

title A1335: the 2-1 point beside the attacker's stone on the 3-1 point of the corner space of four on the first line and two on the second
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X X X X X X O . .
X X X X X X O . .
X . . X X X O . .
. . O . X X O . .
match A1335 D4 -> B1

title A1601: the centre of the edge pyramid four standing on the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O .
O X X X X X . O .
O X . . . X . O .
O X X . X X X O .
match A1601 C3 -> D2

title A1602: the centre of the edge crossed five
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O .
O X X X X X . O .
O X X . X X . O .
O X . . . X X O .
O X X . X X X O .
match A1602 C4 -> D2

title A1603: the second-line corner of the edge bent three
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
O X X X X O . . .
O X . . X O . . .
O X . X X O . . .
match A1603 C3 -> C2

title A1604: the 1-1 point of the corner bent three
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O . . . .
. X X X O . . . .
. . X X O . . . .
match A1604 C3 -> A1

title A1608: the 1-2 point of the corner bulky five with its tail at the 1-1 point, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X X X X X . O . .
X . . X X . O . .
. . . X X X O . .
match A1608 D3 -> B1

title A1608b: the 2-2 point of the corner bulky five with its tail at the 2-3 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X X X X X . O . .
X . X X X . O . .
X . . X X X O . .
X . . X X X O . .
match A1608b D3 -> B2

title A1609: the centre of the edge rabbity six
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O .
O X X X X X . O .
O X X . X X . O .
O X . . . X X O .
O X X . . X X O .
match A1609 E4 -> D2

title A805: the third-line block under the end of the attacker's fourth-line wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. X X X . . . . .
. . . . . . . . .
. . . . . . . . .
match A805 C3 -> E3

title A1605: the 3-2 point of the corner bulky five with its tail at the 3-3 point, the wall with an outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
X X . X X O . . .
X . . X . O . . .
X . . X X O . . .
match A1605 A1 -> C2

title A1607: the 2-2 point, the centre of the corner rabbity six, the wall with an outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
X . X X . O . . .
. . . X X O . . .
. . X X X O . . .
match A1607 D1 -> B2

title A1201: the 2-2 point between the attacker's stones on the 2-1 and 3-2 points of the corner space four wide and two high, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X X X X X O O . .
. . O . X . O . .
. O . . X . O . .
match A1201 E1 -> B2

title A1207: the 3-2 point beside the attacker's stones on the 2-1 and 2-2 points of the corner space four wide and two high, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X X X X X O O . .
. O . . X . O . .
. O . . X . O . .
match A1207 E1 -> C2

title A1301: the 2-1 point under the attacker's stones on the 2-2 and 3-2 points of the corner space four wide and two high, the wall with outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
X X X X X O O . .
. O O . X . O . .
. . . . X . O . .
match A1301 E1 -> B1

title A808: the second-line block under the attacker's third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X X . . . . .
. . . . . . . . .
match A808 D2 -> E2

title A1009: the net on the stone running out between the attacker's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . O X . . . . .
. . . O . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
match A1009 D5 -> E6

title A1106: the extension of the attacker's two-liberty stone inside the defender's area toward its wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X . O . . .
. X X O . O . . .
. X X . . O . . .
match A1106 C3 -> E2

title A1004: the wedges into the two-point jump that leads to the defender's living group
boardsize 9
. . . . . . . . .
. . . . . . . X X
. . . . . . X . X
. . . . O . X X X
. . . X . . X . X
. . . . . O X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1004 D5 -> E5 F5

title A1401: the 2-2 point above the attacker's stones on the 1-1 and 2-1 points of the corner rectangular six, the wall without outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X O O . . .
. . . X O O . . .
O O . X O O . . .
match A1401 D1 -> B2

title A1402: the 2-2 point above the attacker's stones on the 2-1 and 3-1 points of the corner rectangular six, the wall without outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X O O . . .
. . . X O O . . .
. O O X O O . . .
match A1402 D1 -> B2

title A809: the third-line block under the attacker's fourth-line stone, the side beyond open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X X . . . . .
. . . . . . . . .
. . . . . . . . .
match A809 D3 -> E3

title A1109: the third point of the second line of the edge rectangular eight beside the attacker's stones on its first two points, the wall without outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O O
O X X X X X X O O
O X O O . . X O O
O X . . . . X O O
match A1109 B2 -> E2

# ---------------------------------------------------------------------------
# The first share of the last round: records A107 to A714 (the edge, the
# way out, the side, false eyes and short strings)
# ---------------------------------------------------------------------------

title A107: the placement at the second point of the first-line space closed by the attacker's second-line stone, the attacker's first-line stone three points on
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
. O X X X X X O .
. . . . . O . . .
match A107 D2 -> C1

title A503: the 1-2 point under five second-line stones reaching into the corner, the first line open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
. . . . . . . . .
match A503 A2 -> B1

title A503 with the attacker's stone at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O . . .
X X X X X O . . .
O . . . . . O . .
match A503 A2 -> B1

title A604: the 2-1 point of the corner group two stones up the side and three along the edge ending in a descent
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O . . . . . .
. X O O O . . . .
. X X X O . . . .
. . . X O . . . .
match A604 B2 -> B1

title A221: the descent at the closed end of the second-line stones, the defender's first-line stone two points in
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O . .
O O X X X X O . .
O . . X . . . . .
match A221 C2 -> B1

title A222: the first-line point under the empty second-line point at the end of the second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O O O O .
O X X X X X . O .
. . . . . . . . .
match A222 B2 -> G1

# ---------------------------------------------------------------------------
# Records A217, A218, A220, A229c, A413, A702 to A704, A707, A708, A711, A712,
# A714, A810 and A1005: the ko at the end of the side space, the block and
# the cut against the first-line slide, the captures of stones in atari,
# the hane at the head, the rescues by connection and by extension, the
# cut that leaves one of two stones short, the three-liberty string short
# of liberties, the fourth-line block and the hane in front of the crawl
# ---------------------------------------------------------------------------

title A217: the second-line point at the end of the side space five wide with the defender's stone in the middle of its second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O O O .
O O X X X X X O O
O X . . X . . X O
O X . . . . . X O
match A217 C3 -> C2 G2

title A218: the block in front of the first-line slide under the attacker's second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
X X X O . . . . .
. . . X . . . . .
match A218 B2 -> E1

title A220: the capture of the first-line stone in atari between the attacker's first- and second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O O O O .
. . O O X X X O .
. . O X . . . . .
match A220 E2 -> E1

title A229c: the first-line cut that separates the slide stone under the second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
O X X O . . . . .
O X X O . O . . .
O O . X . . . . .
match A229c C2 -> C1

title A413: the hane at the head of the stone pushing along the wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O X . . . .
. . . O X X . . .
. . . O X . X . .
. . . . . . . . .
. . . . . . . . .
match A413 E5 -> E6

title A702: the connection that saves the attacker's stone in atari beside the goal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. . X X X O . . .
. . X O . O . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
match A702 D5 -> E4

title A703: the capture of the stone in atari among three attacker stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O X . . .
. . . O X . . . .
. . . . O X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A703 E6 -> F6

title A704: the connection of the attacker's first-line hane stone in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
. O X X X O . . .
. . X X X O . . .
. . . X O . . . .
match A704 E2 -> F1

title A707: the extension out of atari that puts the two-liberty string beside it in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . O . . .
. . X O . X O . .
. . . X . . O . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
match A707 F5 -> E5

title A708: the cut of the diagonal stones that leaves one of them short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . X O . . . .
. . . . X . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
match A708 E4 -> D4

title A711: the capture of the two stones in atari among the attacker's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O X . . .
. . O X X . . . .
. . . O O X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A711 D5 -> F5

title A712: the capture on the first line that gives the attacker's stone under the goal its liberty back
# The black dragon lives only while White's four stones inside it, F1 to
# H2, are short of liberties; White's D1 takes the black E1 and the race.
boardsize 9
. . . . . . . . O
. . . . . X X X X
. . X X . X O O O
. . X . X . O . .
. X . X . O . O O
. . X X O O O X X
X X O O O X X X .
. O . O O X . O X
. O . . X O O O .
match A712 H4 -> D1

title A714: the liberty that leaves the three-liberty string no way out
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
O X X . . . . . .
. . . . . . . . .
match A714 B2 -> B1 D2

title A810: the fourth-line block under the attacker's fifth-line stone, the side beyond open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A810 D4 -> E4

title A1005: the hane in front of the two stones crawling along the wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . X X . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match A1005 D5 -> E5
