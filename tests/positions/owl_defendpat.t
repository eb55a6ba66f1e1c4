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

title D2: capture the stone wedged into the own stones
boardsize 9
. . . . . . . . .
. . X X X X X . .
. X . . . . . X .
. X . O O O . X .
. X . O X O . X .
. X . . . . . X .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
match D2 E6 -> E4

title D3: capture the stone thrown in on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X O O O O O X .
. X O O O O O X .
. X . O X . O X .
match D3 E2 -> F1

title D100: descend where the attacker beside the second line would hane
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
O O O O O X . . .
. . . . . . . . .
match D100 E2 -> E1

title D101: block the attacker's hane under the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
O O O O O X . . .
. . . . X . . . .
match D101 E2 -> D1

title D102: hane on the first line under the lone second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
O O O O . . X . .
O O O O X . . . .
. . . . . . . . .
match D102 D2 -> E1

title D103: block the attacker's crawl under the own wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
O O O O O X . . .
O O O O O X . . .
O O O . X X . . .
. . . . . . . . .
match D103 D3 -> D2

title D104, D104b: the hanging connection above the gap of two second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X X X . . O O X
. X O O . O O . X
. . . . . . . . .
match D104 D2 -> E3
match D104b D2 -> E3

title D105: block the attacker's descent to the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
O O O O O X . . .
. . . . . X . . .
match D105 D2 -> E1

title D106: extend on the second line under the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . . . . .
O O O . X . . . .
O O O . . . . . .
. . . . . . . . .
match D106 C2 -> D2

title D107: cut the attacker's hane from its third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
O O O . X . . . .
O O O X . . O . .
. . . . . O . . .
match D107 C2 -> E2

title D108: diagonal move down under the attacker's third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O . X . . .
O O O . . . . . .
. . . . . . . . .
match D108 D3 -> E2

title D109: jump along the second line towards the attacker
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . . . . .
O O O . . X . . .
O O O . . . . . .
. . . . . . . . .
match D109 C2 -> E2

title D110: block the attacker's monkey jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
O O O O X . . . .
O O O O . . X . .
. . . . . X . . .
match D110 D2 -> E1

title D111: block the attacker's slide to the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
O O O O X . . . .
O O O O . X . . .
. . . . X . . . .
match D111 D2 -> D1

title D112: hane on the second line under the attacker's third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
O O O O X . . . .
O O O O . . . . .
. . . . . . . . .
match D112 D2 -> E2

title D113: connect the second-line stones against the peep
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X . .
O O O . X . O . .
O O O O . O O . .
. . . . . . . . .
match D113 D2 -> E2

title D114: descend from the third line where the attacker blocked it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
O O O O X . . . .
O O O . . . . . .
. . . . . . . . .
match D114 D3 -> D2

title D115: block the attacker's second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . . . . .
O O O . . . . . .
O O O O . X . . .
. . . . . . . . .
match D115 D2 -> E2

title D116: hane round the attacker's stone on top of a strong string
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X X X . .
. . . . X . O X .
. . O . O O O X .
. . . . . . . . .
match D116 E2 -> D3

title D117: block the attacker's crawl on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
O O O O O X . . .
O O O O O X . . .
. . . . X X . . .
match D117 D2 -> D1

title D118: descend against the attacker's first-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . O O O X . . .
. X O O O X . . .
. . . X . . . . .
match D118 E2 -> C1 E1

title D119: block the attacker's push along the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X . . .
X O O O O X . . .
O O . O . X . . .
O O . . X X . . .
. . . . . . . . .
match D119 D3 -> D2

title D120: stand on the third line beside the attacker's pushing stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . X . . .
O O O . . X . . .
O O O . O X . . .
. . . . . . . . .
match D120 E2 -> E3

title D121: connect the diagonal where the attacker's stone touches it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
O O O O . X . . .
. . . . O . . . .
match D121 D2 -> E2

title D122: hane under the attacker's stone when its cut fails
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
O O O O X . . . .
O O O . . . . . .
. . . . . . . . .
match D122 D3 -> E2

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
