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

title D200: extend two points from the stone the attacker attached to
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . X O . . . . .
. . . . . . . . .
. . . . . . . . .
match D200 D3 -> F3

title D201: jump along the third line from the capped stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
match D201 D3 -> B3 F3

title D202: extend the two stones under the attacker's fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. X O O . . . . .
. . . . . . . . .
. . . . . . . . .
match D202 C3 -> E3

title D203: meet the approach on the third line in contact
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O . X . . . .
. . . . . . . . .
. . . . . . . . .
match D203 C3 -> D3

title D204: descend from the fourth line where the attacker blocks
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D204 D4 -> D3

title D205: diagonal down under the attacker's fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D205 D4 -> E3

title D206: hane on the third line under the attacker's fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. O O O . . . . .
. . . . . . . . .
. . . . . . . . .
match D206 D3 -> E3

title D207: block the crawl on the third line under the fourth-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
match D207 D4 -> D3

title D208: block the slide to the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . X . . .
. . . . X . . . .
. . . . . . . . .
match D208 D3 -> D2

title D209: the point midway between the third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . X . .
. . . . . . . . .
. . . . . . . . .
match D209 C3 -> E3

title D209b: extend to the point under the attacker's approaching stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
match D209b C3 -> E3

title D210: stand up beside the attacker's third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. O . . O . . . .
. . . . . . . . .
match D210 E2 -> E3

title D211: block the third-line approach under the fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
match D211 D4 -> D3

title D212: hane at the head of the two third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O X X . . . .
. . . . . . . . .
. . . . . . . . .
match D212 C3 -> D4

title D213: jump where the attacker cannot wedge in
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. O O O . . . . .
. . . . . . . . .
. . . . . . . . .
match D213 D3 -> F3

title D214: undercut the attacker's third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. O O . . . . . .
. . . . . . . . .
match D214 C2 -> E2

title D215: connect under the stone wedged between the third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . O X O . . .
. . . . . . . . .
. . . . . . . . .
match D215 D3 -> E2

title D216: extend along the second line under the own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . . O . . . . .
. . . . . . . . .
match D216 D3 -> F2

title D217, D217b: hane under or over the stone attached beside the third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O X . . . . .
. . . . . . . . .
. . . . . . . . .
match D217 C3 -> D2
match D217b C3 -> D4

title D218: block the hane under the end of the third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . O O O X . . .
. . . . X . . . .
. . . . . . . . .
match D218 E3 -> D2

title D219: descend under the end of the third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . O O O X . . .
. . . . . . . . .
. . . . . . . . .
match D219 E3 -> E2

title D220: extend towards the own living stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O . . . . . . .
O O O O . . . . .
. . . . . . O . X
. . . . . . . . .
. . . . . . . . .
match D220 G3 -> E3

title D221: jump down to the second line beside the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
match D221 D4 -> D2

title D222: block the stone attached under the third-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . . X . . . . .
. . . . . . . . .
match D222 D3 -> E2

title D223: push along the second line under the attacker's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. O O . . . . . .
. . . . . . . . .
match D223 C2 -> D2

title D224: extend along the fourth line from the pressed stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
match D224 D4 -> B4 F4

title D225: block the push on the fourth line above the own stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. O O O . . . . .
. . . . . . . . .
. . . . . . . . .
match D225 D3 -> D4


title D300: jump out between the attacker's stones towards the own side
boardsize 9
. . . . . . . O .
. . . . . . . O O
X X X . . . . O .
X O X . . . . O O
X O O . . . . O .
X O X . . . . O O
X X X . . . . O .
. . . . . . . O O
. . . . . . . O .
match D300 C5 -> E5

title D301: extend out from the stone pressed on both sides
boardsize 9
. . . . . . . O .
. . . . . . . O O
X X X X . . . O .
X O O X . . . O O
X O O O . . . O .
X O O X . . . O O
X X X X . . . O .
. . . . . . . O O
. . . . . . . O .
match D301 D5 -> E5

title D302: break out through the gap
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . X . . . O .
. . . X O . . O O
. . . X O X . O .
. . . X X X . O O
. . . . . . . O .
match D302 E4 -> E5

title D303: crosscut the attacker's diagonal to get out
boardsize 9
. . . . . . . O .
. . . . . . . O O
X X X X . . . O .
X O O O X . . O O
. O O X . . . O .
X X X . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D303 D6 -> E5 E7

title D304: hane at the head of the attacker's stone
boardsize 9
. . . . . . . O .
. . . . . O . O O
. . . . . . . O .
. X X . . . . O O
X O O O X . . O .
X O X X . . . O O
. X . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D304 D5 -> E6

title D305: knight's move out between the attacker's stones
boardsize 9
. . . . . . . O .
. . . . . . . O O
X X X . . . . O .
X O X . . . . O O
X O O . . . . O .
X O X . . . . O O
X X X . . . . O .
. . . . . . . O O
. . . . . . . O .
match D305 C5 -> E5

title D306: jump out from the head of the pressed stones
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . X O X . O O
. . . X O X . O .
. . . X O X . O O
. . . X X X . O .
match D306 E4 -> E6

title D307: knight's move out from the stone pressed from below
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . . . . . O O
. O O . . . . O .
X O X . . . . O O
X X . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D307 C5 -> E6

title D308: squeeze out diagonally at the attacker's connecting point
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . X . X . O .
. . X . O . . O O
. . X O O X . O .
. . X X X X . O O
. . . . . . . O .
match D308 E4 -> E5

title D308b: wedge into the attacker's knight's move
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . O . O .
. . . X . . . O O
. . . . . X . O .
. . X . O . . O O
. . X O O X . O .
. . X X X X . O O
. . . . . . . O .
match D308b E4 -> E5

title D309: extend sideways out of the pincer
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
X X X X . . . O O
X O O O . . . O .
X X X X . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D309 D5 -> E5

title D309b: extend the two stones out of the pincer
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. X X X . . . O O
. X O O . . . O .
. X X X . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D309b D5 -> E5

title D310a: hane beside the capping stone
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . X . . . O O
. X . O . . . O .
. X . . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D310a D5 -> E5

title D310b: hane beside the stone capping two own stones
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . X . . . O O
. X . O . . . O .
. X . O . . . O O
. . X X . . . O .
. . . . . . . O O
. . . . . . . O .
match D310b D5 -> E5

title D311: diagonal step out away from the two attacker stones
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . . . . . O O
. X O . . . . O .
. X X X . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D311 C5 -> D6

title D313: extend out from the stone pressed from both sides
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
X X X X . . . O O
X O O O . . . O .
X X X X . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D313 D5 -> E5

title D314: push out between the attacker's stones beside the move
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. O O . X . . O O
. O O O . . . O .
. O O . X . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D314 D5 -> E5

title D315: knight's move out under the capping stone
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . X . . . O O
. X . O . . . O .
. X . . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D315 D5 -> F5

title D316: jump out past the stone blocking the extension
boardsize 9
. . . . . . . O .
. . . . . . . O O
X X . . X . . O .
X O O . . . . O O
X X . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D316 C6 -> E5

title D317: two-point jump out into the own side
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
X X X . . . . O O
X O O . . . . O .
X X X . . . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D317 C5 -> F5

title D318: extend out of atari towards room
boardsize 9
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
. . . . X . . O O
. . . X O . . O .
. . . . X . . O O
. . . . . . . O .
. . . . . . . O O
. . . . . . . O .
match D318 E5 -> F5


title D404: descend to the 1-3 point before the attacker comes down
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. X . . X . . . .
. O . . X . . . .
. . . . X . . . .
. . . . X . . . .
match D404 B3 -> A3

title D405: capture the stone thrown in at the 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . . . . .
. . O X . . . . .
O O . X . . . . .
X O . X . . . . .
. . . X . . . . .
match D405 B2 -> A1

title D406: block the crawl along the second line into the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . . . . .
. O O X . . . . .
. O O O X . . . .
. . X X . . . . .
. . . . . . . . .
match D406 B3 -> B2

title D408: the 2-2 point joining the 1-3 and 3-1 stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
O O O O X . . . .
O . . . X . . . .
. . . . X . . . .
. . O . X . . . .
match D408 A3 -> B2


title D401: block the hane at the 3-1 point from the 2-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . . . . .
. . O X . . . . .
O O O X . . . . .
. . O X X . . . .
. . X . . . . . .
match D401 C2 -> B1

title D407: hane on the first line under the stone beside the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O . . . . . . .
O O X X . . . . .
. O X . X . . . .
. . . . . . . . .
match D407 B2 -> C1


title D400: the 2-2 point between the 2-3 and 3-2 stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
X X X . . . . . .
. O . . X . . . .
. . O . X . . . .
. . . . X . . . .
match D400 B3 -> B2

title D402: descend to the 2-1 point beside the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O . X . . . . .
O O X . . . . . .
. O X . X . . . .
. . . . . . . . .
match D402 B2 -> B1

title D403: block the hane down the side at the 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X . O . . . . . .
X O O O . . . . .
X O . . X . . . .
. O . . X . . . .
. . . . . . . . .
match D403 B3 -> A2


title D500: connect at the cutting point the attacker's stones flank
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . O . O . . . .
. . O X O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D500 C5 -> D5

title D501: connect the one-point jump against the peep
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . O . O . . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D501 C5 -> D5

title D502: connect the stone in atari back to the group
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . O . .
. . X O . O O . .
. . . X . . O . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D502 F5 -> E5

title D503: extend the second-line string out of atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X . . . . .
X O O O . . . . .
. X X X . . . . .
match D503 D2 -> E2

title D504: capture the stones cut into the own shape
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . O X O . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
match D504 C5 -> E5

title D505: counter-atari the stones pressing the string short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . O X . . . . .
. . X O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D505 D4 -> E5

title D506: solid connection behind the stone the attacker could cut off
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X . O . X . . .
. . . . X . . . .
. . . O . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
match D506 D4 -> D5

title D507: jump ahead from the string the attacker presses from above
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X . . . . .
X O O . . . . . .
. X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D507 C5 -> C3 E5

title D508: descend from the second-line stone in atari to the stones on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. X O X . . . . .
. . . O O . . . .
match D508 C2 -> C1

title D509: the point that saves both strings the attacker's stone separates
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. X O . . . . . .
. . X . . . . . .
. . . O X . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
match D509 C6 -> D5

title D510: capture the stone beside the string short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. . . O . X . . .
. O . X . . . . .
. O . O . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
match D510 D6 -> E5

title D511: connect the stone the attacker could capture in a ladder
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . O . .
. . X O . O O . .
. . X . . . O . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
match D511 F5 -> E5

title D512: connect under the two stones pushing into the own shape
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . O . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D512 C5 -> D5

title D513: connect the stones the attacker pinches from both sides
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O X . . . .
. . . . . . . . .
. . X O X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D513 D6 -> D5


title D600: the 2-2 point that makes the corner eye true
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
O O X . . . . . .
O . . X . . . . .
. O O X . . . . .
match D600 A2 -> B2

title D601: close the eye at its mouth beside the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O . . . .
. O O . O O . . .
. . O . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D601 D6 -> D4

title D602: the bend of the enclosed bent three
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. O . . O . . . .
. O . O O . . . .
. O O O . . . . .
. . . . . . . . .
. . . . . . . . .
match D602 B5 -> C5

title D603: the second-line point diagonal to the eye on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
. O O . X . . . .
O O . O . . . . .
match D603 B2 -> D2

title D604: take the mouth of the eye the attacker's stone would reach
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . X . . .
. . O . . . . . .
. . O O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D604 D6 -> E5

title D605: block the first-line stone at the side of the eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
. O . . X . . . .
match D605 B2 -> D1

title D606: the 1-1 point of the bent three in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
. O O . . . . . .
. . O . . . . . .
match D606 A3 -> A1

title D607: the diagonal point that makes the eye in the open true
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. X X O O . . . .
. . O . O . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D607 D6 -> E4


title D608: the middle of the straight three on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . O . . .
. O O O O O . . .
. O . . . O . . .
match D608 C2 -> D1

title D609: the centre of the crossed five
boardsize 9
. . . . . . . . .
. . . O O O . . .
. . O O . O O . .
. . O . . . O . .
. . O O . O O . .
. . . O O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D609 E8 -> E6

title D610: the centre of the pyramid four
boardsize 9
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
. O . . . O . . .
. O O . O O . . .
. . O O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D610 C7 -> D6

title D611: the middle of the straight three
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
. O . . . O . . .
. O O O O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D611 B6 -> D5

title D612: the bend of the bent three on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. O . O O . . . .
. O . . O . . . .
match D612 B2 -> C1

title D613: the middle of the straight three in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
O O O O . . . . .
. . . O . . . . .
match D613 A2 -> B1

title D614: the vital point of the bulky five
boardsize 9
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. O . . O O . . .
. O . . . O . . .
. O O O O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D614 C7 -> D5

title D615: the centre of the rabbity six
boardsize 9
. . . . . . . . .
. . O O O . . . .
. O O . O O . . .
. O . . . O . . .
. O O . . O . . .
. . O O O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D615 D8 -> D6

title D616: the centre of the pyramid four on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O . . . .
. O O . O O . . .
. O . . . O . . .
match D616 D3 -> D1

title D616a: the centre of the pyramid four in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
O . O O . . . . .
. . . O . . . . .
match D616a A2 -> B1

title D617: the vital point of the bulky five on the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. O . . O O . . .
. O . . . O . . .
match D617 C3 -> D1

title D618: the vital point of the bulky five in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
. . O O . . . . .
. . . O . . . . .
match D618 A3 -> B1

title D619: block the first-line stone at the 1-2 point, closing the corner eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
O O O . . . . . .
. . X . . . . . .
match D619 A2 -> B1

title D620: capture the stone on the diagonal of the eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
. O . O . . . . .
. O O X . . . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
match D620 C6 -> E4


title D621: the bend of the bent three on the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. O . . O . . . .
. O . O O . . . .
match D621 C3 -> C2

title D622: block the first-line stone at the 1-2 point of the corner eye space
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
O O O . . . . . .
. O O X . . . . .
. . X X . . . . .
match D622 A3 -> B1

title D623: capture the stone at the eye point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O . . . . . .
. O X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D623 C6 -> D5


title D700: close the eye on the first line from above
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O . O O . . .
. O O . O O . . .
. O O . O O . . .
match D700 C2 -> D2

title D701: close the second-line eye beside the true eye on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. O . X . . . . .
. O . O O . . . .
. . O . O . . . .
match D701 B3 -> C3

title D702: capture the stone on the diagonal of the eye on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. O O X O . . . .
. O . O . . . . .
match D702 B2 -> D3

title D703: extend the eye's wall stone that is short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. O . O X . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D703 C6 -> D4

title D704: connect the eye's wall stone that is short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. O . O X . . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D704 C6 -> D4

title D704b: connect the first-line eye's wall stone that is short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. X O . O . . . .
. O . O O . . . .
match D704b D1 -> D2

title D705: capture the stone in atari on the diagonal of the first-line eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. O O X . . . . .
. O . O . . . . .
match D705 B2 -> E2

title D706: capture the stone in atari at the 2-2 point of the corner eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O X O . . . . . .
. O O . . . . . .
match D706 B1 -> B3

title D707: capture the string in atari on the diagonal of the eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O . O O . . . .
. . O X X O . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D707 C7 -> D4

title D708: take the empty diagonal of the half eye in the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. . X X O . X . .
. . . O . O . . .
. . . O O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D708 E4 -> F6

title D709: atari the stone on the diagonal of the eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O . O . . . . .
. . O X . . . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D709 C7 -> D4 E5

title D710: atari the stone on the second-line diagonal of the first-line eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O O X . . . . .
. O . O . . . . .
match D710 B2 -> E2

title D712: atari the stone at the 2-2 point of the corner eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . . . . .
. . . . . . . . .
O X . . . . . . .
. O . . . . . . .
match D712 B1 -> C2

title D713: take the 2-2 point of the eye at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O . . . . . .
O . . X . . . . .
O . X . . . . . .
. O . X . . . . .
match D713 A2 -> B2

title D714: take the second-line diagonal of the first-line eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. O O . . . . . .
. O . O . . . . .
match D714 B2 -> D2

title D715: fill the two-eye space beside the wall stone short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X . .
X X O O O O X . .
X O . . . O X . .
X O . . . O X . .
match D715 B2 -> C2


title D711: capture the three stones in atari beside the move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O O O . . . .
. O X X X O . . .
. O X O . O . . .
. . O O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D711 B6 -> E5


# The D800s: the vital points of the defender's own shape.

title D800: the 1-1 point of the L-shaped group of three and three
boardsize 9
. . . . X . X X X
. O O O X X X . X
. O X X X . X X X
. O X X X X X X X
X X X X X . X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
match D800 B8 -> A9

title D800: the 1-1 point of the L-shaped group, its first line one point longer up the side
boardsize 13
X X X X X X X X X X X X X
X . X X X X X X . X X . X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X X X X . X X X X X . X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
. X X X X X X X X X X X X
. O X X X X X X X X X X X
. O X X X X X X X X X X X
. O O O X X X X X X X X X
. . . . X X X X X X X X X
match D800 B2 -> A1

title D801, D802: the L-shaped space of two and four, its long arm up the side
boardsize 9
O O O O O O . . .
O . O . O O X X .
O O O O O O O X .
O O O . O O O X .
O . O O O O O X .
O O O . O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
match D801 H8 -> J8
match D802 H8 -> G9

title D801, D802: the L-shaped space of two and four after the attacker's descent
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X X X X X X
X X X X X X X O X
X X X X X X X O .
X . X X O O O O .
X X X X . . . . .
match D801 H2 -> H1
match D802 H2 -> J3



title D803: the 1-2 point on the side of the five second-line stones in the corner
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
X X X X X X X X X
X X X X X X X X X
. O O O O O X X X
. . . . . . X X X
match D803 B2 -> A2

title D803: the 1-2 point of the six second-line stones open at the far end
boardsize 11
X X X X X X X X X X X
X . X X X . X X X . X
X X X X X X X X X X X
X X X X X X X X X X X
X X X X X . X X X . X
X X X X X X X X X X X
X X X X X X X X X X X
X X X X X X X X X X X
. X X X X X X X X X X
. O O O O O O X X X X
. . . . . . . . X X X
match D803 B2 -> A2

title D804: atari the placement in the L-shaped space of three and three from the closed end
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
. O X X X X X X X
. O X X X X X X X
. O O O X X X X X
. . X . X X X X X
match D804 B2 -> D1

title D804: not where the stone closing the end can be captured
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
. O X X X X X X X
. O X X X X X X X
. O O O O O X X X
. . X . X O X X X
match D804 B2 -> none

title D804: atari the placement under the second of seven second-line stones from the end
boardsize 13
X X X X X X X X X X X X X
X . X X X X X X . X X . X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X X X X . X X X X X . X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X X X X X X X X X X X X
X X O O O O O O O X X X X
X X . X . . . . . X X X X
match D804 C2 -> C1

title D805: the 1-2 point beside the corner stone of the second-line stones ending in a descent
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
X X X X X X X X X
X X X X X X X X X
. O O O O X X X X
. . . . O X X X X
match D805 B2 -> A2

title D805b: the 1-2 point under the two side stones ending in a descent, the bottom closed
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
O O X X X X X X X
. O X X X X X X X
. O O X X X X X X
. . . X X X X X X
match D805b B2 -> A2

title D805b: the 1-2 point under the two side stones ending in a descent, three on the bottom
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
O O X X X X X X X
. O X X X X X X X
. O O O X X X X X
. . . . X X X X X
match D805b B2 -> A2

title D811: the rectangular six on the edge with a placement at the middle of the first line
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
X X X X X X X X X
X O O O O O X X X
X O . . . O X X X
X O . X . O X X X
match D811 C3 -> D2

title D812: the rectangular six on the edge with a placement at the middle of the second line
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
X X X X X X X X X
X O O O O O X X X
X O . X . O X X X
X O . . . O X X X
match D812 C3 -> D1

title D813: the rectangular six on the edge with a placement at a first-line corner
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
X X X X X X X X X
X O O O O O X X X
X O . . . O X X X
X O X . . O X X X
match D813 C3 -> D2

title D814: the rectangular six on the edge with two attacker stones on its second line
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
X X X X X X X X X
X O O O O O X X X
X O X X . O X X X
X O . . . O X X X
match D814 C3 -> D1

title D815: the rectangular six on the edge with attacker stones at a second-line corner and the first-line middle
boardsize 9
X X X X X X X X X
X . X X X . X X X
X X X X X X X X X
X X X X X . X X X
X X X X X X X X X
X X X X X X X X X
X O O O O O X X X
X O X . . O X X X
X O . X . O X X X
match D815 C3 -> D2

title D900: peep at the gap of the one-point jump in the enclosing wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . X . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D900 D4 -> D5

title D901: atari the enclosing stone from the side it would run to
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X O . . . .
. . O . O . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
match D901 C5 -> D6

title D902: double atari on two enclosing stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D902 C6 -> D5

title D903: atari the enclosing stones that cannot get away
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . O X . O . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
match D903 D6 -> E4 E5

title D904: crosscut the diagonal whose stone is short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . X O . . . . .
. . . X . . . . .
. O . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D904 D6 -> C5

title D905: net the enclosing stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . O . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D905 D6 -> E4

title D906: hane at the head of the two enclosing stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . O X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D906 C6 -> D4 D7

title D907: jump out between two enclosing stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . . X . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D907 D5 -> D6

title D908: capture the stones that separate the goal from the own stones outside
boardsize 9
. . . . . . . . .
. . O O O . . . .
. X . O X . . . .
. X O X . . . . .
. . . O . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D908 D5 -> E6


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

title D1100: cut the diagonal where one of the two vital cut strings falls
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . . O X O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1100 D4 -> E5

title D1101: push into the gap of the one-point jump and break through
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . X O . .
. . . O O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1101 E4 -> E5

title D1102: capture the vital enclosing stone in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1102 D6 -> E5

title D1103: atari the enclosing stone on the second line toward the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O X . . . . . .
. . . . . . . . .
match D1103 B2 -> D2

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

title D1105: wedge into the one-point jump between two own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . X . X . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1105 E4 -> E5

title D1106: capture the cutting stone in atari between two own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . O X O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1106 D5 -> E4

title D1107: capture the two first-line stones in atari under the own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. O X X . . . . .
match D1107 C2 -> E1

title D1108: cut the first-line stone from the second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X . . . . . .
. O O X . . . . .
match D1108 B2 -> D2

title D1108b: cut the diagonal above the goal's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . O X . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1108b E5 -> E7

title D1109: atari the two stones wedged between own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . O X O . . .
. . O . X . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1109 D6 -> D5 F5

title D1110: cut off the first-line stone by connecting along the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O X . O . . .
. . X . O O . . .
match D1110 E1 -> D1

title D1112: crosscut when the attacker cannot save both stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . O X . . . .
. . O X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1112 D6 -> E5

title D1115: capture the two cutting stones in atari between own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . O X X . . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1115 D7 -> F6

title D1116: atari the enclosing stone from the open side onto the goal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X . O . .
. . . . O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1116 E5 -> E7

title D1117: capture the first-line stone in atari from beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O X . . . . . .
match D1117 C2 -> D1

title D1118: capture the stone at the 1-1 point in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . . . .
X . . . . . . . .
match D1118 A2 -> B1

title D1124: crosscut on the first line under the diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X O . . . . .
. X . O . . . . .
match D1124 B2 -> C1

title D1125: push into the gap between two enclosing stones toward the own stone beyond
boardsize 9
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . X . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1125 E4 -> E5

title D1131: the double atari on the attacker's diagonal that cannot connect
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O O X . . . .
. . . X O X . . .
. O X . O X . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1131 E5 -> D5

title D1131: no double atari where the connection on the diagonal reaches a stone outside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X O X . . . .
. . . X O X . . .
. O X . O X . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1131 E5 -> none

title D1131: Hon-83-2.mgt move 143, Black played the double atari at F5 (E4 is the other one)
boardsize 19
. . . . . . . . . . . . . . . . . . .
. X X X O . . . . . . . . . . . . . .
. O X O X X . O X X . . . . X . . . .
. O O O . . X X O X X . . . . . X . .
. . . . . X . O . O . . X . . . . . .
. . . O . . . . O . . X O X X X X . .
. . . . . O . O . . . . . O O X O . .
. . . . . . . . . . . . X . . O O . .
. . . . . . . . . . . O O O . . . . .
. . . . . . . . . . . . . . . . O . .
. . . . . O . . X . X X X X . X O . .
. . O . O X . O X . O O O X . X . . .
. . . O . . X O X O O X X X O X X X .
. . . O X X O O O . . O . X O O O X .
. . O X O . X . O . O O O O . . O X .
. . O X . O X O O O . O X O O O X . .
. O X . X O O X . O O X X O X X X . .
. O X . . X X O . . X X O X . . . . .
. . . . . . . . . . . . . . . . . . .
match D1131 G5 -> E4 F5

title D1200: connect the three stones the attacker's stone would put in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O X . . . .
. . O . O . . . .
. . X . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1200 D6 -> D5

# The later records of connections out, captures of the enclosing stones
# and shortage of liberties.

title D1001: connect the one-point jump out to the own stones against the peep
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X O O X . . . .
. X O O . O O . .
. X X X X O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1001 C5 -> E5

title D1113: wedge into the one-point jump when one half falls
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. X O O O O X . .
. . O X . X O . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1113 E5 -> E4

title D1119: net the enclosing stone pressed on two sides
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . O X . O . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1119 C5 -> E4

title D1201: atari the two-liberty string beside the goal's two-liberty string
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. X O X . . . . .
. . . . O . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
match D1201 C5 -> E5

title D1300: the knight's move into the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
X O . . . . . . .
. X O . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1300 C5 -> E4 E6

title D1300b: knight's move under the attacker's stone into the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1300b C5 -> E4

title D1301: hane at the head of the attacker's stone toward the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1301 C5 -> D4 D6

title D1302: join two stones diagonally where the cut could be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . X . . .
. . O . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1302 F5 -> E5

title D1303: the diagonal step into the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. X O . . . . . .
X O O . . . . . .
. . . . . . . . .
. X . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1303 C5 -> D4

title D1304: large knight's move into the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1304 C5 -> B2 B8 D2 D8 F4 F6

title D1305: extend ahead of the two stones along the attacker's two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1305 C5 -> B5 E5

title D1306: two-point jump into the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1306 C5 -> C2 C8 F5

title D1307: one-point jump away from the stone pressed from above
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1307 C5 -> E5

title D1308: diagonal step away from the attacker's stone beside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1308 D5 -> E4 E6

title D1309: one-point jump ahead of the two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1309 C5 -> F5

title D1309b: one-point jump ahead of the two stones along the attacker's two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1309b C5 -> F5

title D1310: diagonal step from the end of the two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1310 C5 -> B4 B6 E4 E6

title D1311: knight's move from the end of the two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1311 C5 -> F4 F6

title D1312: one-point jump beneath the stone on the gap's diagonal, toward the own stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . O . . . . . .
. . . . . . O . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1312 C5 -> E5

title D1313: extend beside the stone on top toward the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1313 C5 -> B5 D5

title D1314: the one-point jump into the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X . . . . X .
. . . . . . . . .
. . O O . . . . .
. . O . . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
match D1314 D5 -> F5

title D1316: the point between the own stone and the attacker's stone, toward the own stones beyond
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . O . X . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
match D1316 C5 -> D5

title D1319: extend from the own stone of a crosscut
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . . O X . . . .
. . . X O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1319 E5 -> E4 F5

title D1319: no extension from a crosscut stone of a longer string
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . . O X . . . .
. . . X O . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1319 E5 -> none

title D1319: Hon-41-3.mgt move 30, White extended from the crosscut at E8
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . X X O . . . . . . . . O . . . . .
. . X O O . O . O . . . . . . X . . .
. X . X . . . . . . . . . . . . . . .
. . . . X X . . . . . . . . . X . . .
. . O O O X . . . . . . . . . . . . .
. . . . . O X . . . . . . . . . . . .
. . . . . O . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . O X . . . . . . . . . . . . . . .
. . X O . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . X . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . X . . .
. . . O . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
match D1319 D8 -> B9 C10 D7 E8

title D1320: join the goal to the own stone beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . X . . . .
. X O . O O . . .
. . X . X O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1320 C5 -> D5

title D1321: jump midway between the own stone and the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1321 C5 -> E5

# Shape in the open, the later records, and ko

title D1315: hane at the head of the attacker's two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . O X . . . . .
. . O X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1315 C5 -> D3 D6

title D1317: extend at the head of the own two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . . O . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
match D1317 E3 -> E5

title D1322: extend to the point the attacker would jump to
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1322 D4 -> D5

title D1323: diagonal step over the attacker's stone to its sealing point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1323 C4 -> D3 D5

title D1326: knight's move away from the capping stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1326 C4 -> F5

title D1327: one-point jump sideways under the cap
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1327 C4 -> E4

title D1329: connect the bamboo joint the attacker has pushed into
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . X . . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1329 C6 -> D5

title D1331: wedge into the attacker's one-point jump in front of the own stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X . X O . . .
. . O . O . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
match D1331 D3 -> D5

title D1333: cut the attacker's knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X . . . . . .
. . O . X O . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
match D1333 C4 -> D5

title D1334: jump ahead out of the attacker's pincer
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O X . . . .
. . . . . . . . .
. . . . . . . . .
match D1334 D3 -> D5

title D1335: wedge into the attacker's one-point jump beside the own stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X . X O . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1335 C4 -> D5

title D1337: cut the attacker's knight's move at its inner point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O X . . . . . .
. . . . X O . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1337 C4 -> D5

title D1339: two-point jump ahead of the own two stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1339 C5 -> G5

title D1340: diagonal step out from under the cap
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1340 C4 -> B5 D5

title D1400: fill the ko beside the own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O X . . . . .
. O . O X . . . .
. O O X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1400 B5 -> C5

title D1400b: fill the ko on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O X . . . . .
. O . O X . . . .
match D1400b B2 -> C1

title D1401: take the ko in the goal's wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O O . . . .
. X . X O . . . .
. . X O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1401 E5 -> C5

title D1402: take the ko that turns the half eye on the edge into an eye
boardsize 9
. . . . . . . . .
O O X . . . . . .
O O X . . . . . .
. O X . . . . . .
O X . X . . . . .
O O X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1402 B6 -> C5

title D1403: take the ko, capturing the stone wedged into the own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O O . . . .
. X . X O . . . .
. . X O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1403 E5 -> C5

title D1404: take the ko on the first line beside the goal's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O O . . . .
. X . X O . . . .
match D1404 D2 -> C1

title D1405: take the ko at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X O O . . . . . .
. X O . . . . . .
match D1405 B2 -> A1

title D1405b: take the ko at the 1-2 point, capturing the stone at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . . . .
O X . . . . . . .
X . X . . . . . .
match D1405b A2 -> B1

title D1406: fill the ko at the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . . . .
O O . . . . . . .
O X X . . . . . .
. O X . . . . . .
match D1406 A3 -> A1

title D1407: fill the ko on the first line under the own second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O X X X . . . . .
O X O X O . . . .
O O . O O . . . .
match D1407 B1 -> C1

title D1408: take the ko from the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
. O X O . . . . .
. X . X . . . . .
match D1408 C3 -> C1

title D1409: take the ko at the 1-1 point, capturing the stone at the 2-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
X O . . . . . . .
. X . . . . . . .
match D1409 A3 -> A1

title D1410: take the ko from the second line, capturing the first-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X . . . . .
O X . X O . . . .
O O X O O . . . .
match D1410 B1 -> C2

title D1411: take the ko at the 1-1 point that saves the stones in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X O X . . . . . .
. X O . . . . . .
match D1411 B2 -> A1

title D1411b: take the ko at the 1-1 point from under the stone at the 2-1 point, saving the stones in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O X . . . . . . .
X O . . . . . . .
. X . . . . . . .
match D1411b A3 -> A1

title D1412: fill the ko at the 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X . . . . . . . .
X . . . . . . . .
X O O . . . . . .
O . O . . . . . .
match D1412 B2 -> B1

title D1414: fill the ko on the second line above the own first-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O . . . . .
. O . O . . . . .
. X O X . . . . .
match D1414 C3 -> C2

title D1415: finish the ko: capture the stone in atari beside the own ko stone
boardsize 9
. . . . . . . . .
. . O . . . . . .
X O . O . . . . .
X X O X . . . . .
. O X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1415 B5 -> D5

title D1416: finish the ko on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O . O . . . . .
X X O X . . . . .
. O X . . . . . .
match D1416 B1 -> D1

title D1417: fill the ko on the second line that would also put the own string in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
X O . O . . . . .
. X O X . . . . .
match D1417 B2 -> C2

title D1419: take the ko that gives the own stone in atari a liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O X . . . .
. X . X O . . . .
. . X O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1419 D4 -> C5

title D1420: take the ko on the first line that gives the own stones in atari a liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O X . . . .
. X . X O . . . .
match D1420 D2 -> C1

title D1421: take the ko from the first line that saves the stone in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
X O X O . . . . .
. X . X . . . . .
match D1421 B2 -> C1

title D1422: take the ko from the second line that saves the stones in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. X . X . . . . .
. O X O . . . . .
match D1422 B1 -> C2

# The blocks of the first-line hanes and the vital points of the
# second-line shapes (D804b to D830)

title D804b: drive the stone at the 2-1 point into the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. O O O O X . . .
. X . . . X . . .
match D804b B2 -> C1

title D806: the 1-1 point of the bent five round the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. O O O X . . . .
. . . . X . . . .
match D806 B2 -> A1

title D807: atari the stone at the 1-1 point that cannot escape
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. O O O O X . . .
X . . . . X . . .
match D807 B2 -> B1

title D808: block the crawl on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . O O O . X .
. X O O O O O X .
. X X . . . . . .
match D808 C2 -> D1

title D809: the middle of the straight three on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X O O O O O X X X
X O . . . O X X X
match D809 B2 -> D1

title D809: the middle of the straight three on the first line, its far end open to the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X O O O O O X X X
X O O . . O X X X
X O . . . . X X X
match D809 B2 -> D1

title D810: the middle of the straight three on the first line in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
O O O O X X X X X
. . . O X X X X X
match D810 A2 -> B1

title D810: the 2-1 point under the 1-2 stone, the first line open beyond the three to the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
O O O O X X X X X
O . . O X X X X X
. . . . X X X X X
match D810 A2 -> B1

title D816: block the crawl where the group is short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
. X O O O O O O X
. X X . . . . . .
match D816 C2 -> D1

title D817: block the first-line hane when the group is short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
. X O O O O O O X
. . X . . . . . .
match D817 D2 -> D1

title D818: capture the hane stone that was not connected
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X O O O O . . .
. X O O O O . . .
. . X O . . . . .
match D818 C2 -> B1

title D818b: capture the crawling stones in atari before they connect out
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X . .
X O O O O O X . .
X O O O O O X . .
. O X X . X X . .
match D818b C2 -> E1

title D819: the other middle point of the straight four after the placement
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X O O O O O O O X
X O . X . . O X X
match D819 B2 -> E1

title D821: the 3-1 point of the straight four in the corner after the 2-1 placement
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
O O O O O X X X X
. X . . O X X X X
match D821 A2 -> C1

title D822: the ends of the first line after the placement at the middle under seven stones
boardsize 9
X . X . X . X . X
X X X X X X X X X
X . X . X . X . X
X X X X X X X X X
X . X . X . X . X
X X X X X X X X X
X X X X X X X X X
X O O O O O O O X
. . . . X . . . .
match D822 C2 -> B1 H1

title D823a: the 2-1 point of the straight four in the corner after the 3-1 placement
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
O O O O O X X X X
. . X . O X X X X
match D823a A2 -> B1

title D823b: atari the 3-1 placement in the bent five round the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. O O O X . . . .
. . X . X . . . .
match D823b B2 -> D1

title D824: the 1-2 point of the corner space under five second-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
X O X X X X X X .
X O X X X X X X .
. O O O O O X . .
. . . . . . X . .
match D824 B2 -> A2

title D826: the first-line hane that ataris the attacker's second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
. X O O O . . . .
. . . . . . . . .
match D826 C2 -> A2 B1

title D827: the 2-1 point of the L-shaped corner group after the 3-1 placement
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . . . . . .
X O X X X X . . .
. O X X X X . . .
. O O O O X . . .
. . X . . X . . .
match D827 B2 -> B1

title D828: the end of the first line beyond the placement at the second point
boardsize 9
X . X . X . X . X
X X X X X X X X X
X . X . X . X . X
X X X X X X X X X
X . X . X . X . X
X X X X X X X X X
X X X X X X X X X
X O O O O O O O X
. . X . . . . . .
match D828 C2 -> B1

title D825, D829: the placement at the third point under seven stones: the atari from the far side, and the far end
boardsize 9
X . X . X . X . X
X X X X X X X X X
X . X . X . X . X
X X X X X X X X X
X . X . X . X . X
X X X X X X X X X
X X X X X X X X X
X O O O O O O O X
. . . X . . . . .
match D829 C2 -> E1
match D825 C2 -> H1

# The 15b share: connections out, captures of the enclosing stones,
# shortage of liberties, shape in the open and ko.

title D1001b: connect the first-line stone to the third-line stone against the peep
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. X O O O . X . .
. X O . O O X . .
. X X X . . X . .
. . . . O . . . .
match D1001b E3 -> E2

title D1002: cross under the second-line stone to the own stones beyond
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X . . . . .
X O O O X . O . .
X . . O X O O . .
. . . . . . . . .
match D1002 D2 -> E1

title D1120: atari the cutting stone of the crosscut toward the own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X . O . .
. . . X O O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1120 E4 -> E6

title D1120b: capture the two stones pushed in to the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O O O X . .
. . X O X O X . .
. . X O X . . . .
match D1120b D3 -> F1

title D1121: capture the stone at the 1-2 point from the 1-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. O O . . . . . .
. X O X . . . . .
match D1121 B2 -> A1

title D1202: connect the two two-liberty strings where the attacker would double atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O X . . .
. . X O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1202 D5 -> E5

title D1203: atari from the side the two-liberty string beside the goal's two-liberty string
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X . . O . . .
. X O O X O . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1203 D5 -> E4

title D1204: extend the goal's string out of atari to three liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . X O . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1204 D5 -> E5

title D1205: connect the goal's string in atari to the own string with liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . X O . O . . .
. . . X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1205 D5 -> E5

title D1206: capture the stone in atari that puts the goal's string in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O . . . .
. . . O X . . . .
. . . X O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1206 D5 -> F5

title D1333b: push through the knight's move and cut it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . O . . . .
. . O X . . . . .
. . . O . X O . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1333b D5 -> E5

title D1003: take the other middle point of the knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1003 C5 -> D4

title D1004: connect on the first line under the second-line stone to the own first-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O X . . . . .
. . O X . . . . .
. . . . O O X . .
match D1004 C2 -> D1

title D1127: capture the three first-line stones under the own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O O . . .
. . O X X X . . .
match D1127 D2 -> G1

title D1128: capture the two stones at the 2-1 and 1-1 points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
X O . . . . . . .
X . . . . . . . .
match D1128 B2 -> B1

title D1129: capture the two stones at the 1-1 and 1-2 points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
X X . . . . . . .
match D1129 B2 -> C1

title D1324: stand at the head of the own stone beside the attacker's stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1324 E5 -> E4 E6

title D1122: capture the string in atari that puts the goal's string in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O . . . .
. . . O X . . . .
. . O X X O . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
match D1122 D5 -> F5

title D1123: atari the vital two-liberty enclosing stone that cannot get away
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1123 D6 -> D4 E5

title D1318: connect the diagonal where the attacker's cut would join a stone beyond
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O . . . .
. . . O . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1318 D5 -> E5

title D1418: fill the ko when the attacker's capture would also atari the string beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X O . O . . .
. . . X O X . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
match D1418 D5 -> E5

# owl ko: the connection at the 1-2 point against the hane at the 2-1
# point, which leaves the attacker no ko capture there (D1413)

title D1413: connect at the 1-2 point against the hane that cannot be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
O O O X . . . . .
O O X X . . . . .
. O X . . . . . .
. X X . . . . . .
match D1413 B2 -> A2

title D1413: no connection when the hane stone can be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O . . . . . .
. X . . . . . . .
match D1413 B2 -> none

# The o1 share: the later vital points of the defender's own shape (the
# square nine, the first line under seven second-line stones) and the
# corner spaces with the attacker's stones inside.

title D820: the 1-2 point of the square nine in the corner after the 2-2 placement
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. . . O X . . . .
. X . O X . . . .
. . . O X . . . .
match D820 D4 -> A2 B1

title D820: the 1-2 point when the attacker holds the 2-2 point and the other 1-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. . . O X . . . .
X X . O X . . . .
. . . O X . . . .
match D820 D4 -> B1

title D820b: under the other end of seven stones after the own stone under the first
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
. . X X X X X X X X X X .
. X X O O O O O O O X X .
X X . O . X X . . . . X X
match D820b E2 -> K1

title D830: under an end of seven stones when the first line runs on under the closing stones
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
. . X X X X X X X X X X .
. X X O O O O O O O X X .
X X . . . . X . . . . X X
match D830 E2 -> D1 K1

title D1341: the 2-2 point of the square nine after the attacker's stone at the 2-3 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. X . O X . . . .
. . . O X . . . .
. . . O X . . . .
match D1341 D4 -> B2

title D1341: the 2-2 point when the attacker also holds the 1-2 point beside the 2-3 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. X . O X . . . .
X . . O X . . . .
. . . O X . . . .
match D1341 D4 -> B2

title D1342: the 3-2 point between the attacker's 2-2 and 3-1 stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. . . O X . . . .
. X . O X . . . .
. . X O X . . . .
match D1342 D4 -> C2

title D1343a: the 2-1 point after the attacker's 2-3 and 1-2 stones in the square nine
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. X . O X . . . .
X . . O X . . . .
. . . O X . . . .
match D1343a D4 -> B1

title D1343b: the 1-2 point after the attacker's 2-3 and 2-1 stones in the square nine
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
O O O O X . . . .
. X . O X . . . .
. . . O X . . . .
. X . O X . . . .
match D1343b D4 -> A2

title D1343c: the 1-2 point of the rectangular eight in the corner after the 3-2 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . X . O X . . .
. . . . O X . . .
match D1343c A3 -> A2

title D1344: the 1-2 point of the rectangular eight in the corner after the 2-1 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . . . O X . . .
. X . . O X . . .
match D1344 A3 -> A2

title D1346: the 3-2 point between the 2-2 and 3-1 stones in the rectangular eight
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. X . . O X . . .
. . X . O X . . .
match D1346 A3 -> C2

title D1347: the 2-1 point after the 3-2 and 4-1 stones in the rectangular eight
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . X . O X . . .
. . . X O X . . .
match D1347 A3 -> B1

title D1349: the 1-2 point after the 2-1 and 3-1 stones in the rectangular eight
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . . . O X . . .
. X X . O X . . .
match D1349 A3 -> A2

title D1350: the 2-2 point of the twelve-point corner space after the 3-2 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . . . O X . . .
. . X X O X . . .
. X . . O X . . .
match D1350 A4 -> B2

title D1350: the 2-2 point of the twelve-point corner space after the attacker's first-line stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . . . O X . . .
. . . . O X . . .
. X X . O X . . .
match D1350 A4 -> B2

title D1351: the 2-2 point of the twelve-point corner space after the 3-3 and 3-2 stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
O O O O O X . . .
. . X . O X . . .
. . X . O X . . .
. . . . O X . . .
match D1351 A4 -> B2

title D1353: the 4-2 point of the ten-point corner space beside the 2-2 and 3-2 stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X . .
O O O O O O X . .
. X X . . O X . .
. . . . . O X . .
match D1353 A3 -> D2

# ---------------------------------------------------------------------------
# last round: the corner shapes D1352 and D1354 to D1361
# ---------------------------------------------------------------------------

title D1352: the 2-2 point of the corner rectangular six after the attacker's 2-1 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
. . . O O . . . .
X X X X O . . . .
. . . X O . . . .
. O . X O . . . .
match D1352 A3 -> B2

title D1354: the 2-1 point of the corner rectangular six after the attacker's 3-1 stone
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
match D1354 A3 -> B1

title D1355: the 3-1 point of the corner space of four and three after the attacker's 2-2 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O O . . .
. O . X X O . . .
. . . . X O . . .
match D1355 A3 -> C1

title D1356: the 2-2 point of the corner space of four and three after the attacker's 3-1 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
. . . O O . . . .
X X X X O O . . .
. . . X X O . . .
. . O . X O . . .
match D1356 A3 -> B2

title D1357: the 3-1 point of the corner space of four and three after the attacker's 2-1 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O O . . .
. . . X X O . . .
. O . . X O . . .
match D1357 A3 -> C1

title D1358: the 2-1 point of the corner rectangular six after the attacker's 2-2 placement, one outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O . . . .
. O . X O . . . .
. . . X O . . . .
match D1358 A3 -> B1

title D1358: the same without an outside liberty is dead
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
match D1358 A3 -> none

title D1359: the 2-2 point of the empty corner rectangular six, the wall without outside liberties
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
match D1359 A3 -> B2

title D1359: the same six with three outside liberties needs no move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
. . . O O . . . .
X X X X O . . . .
. . . X O . . . .
. . . X O . . . .
match D1359 A3 -> none

title D1360: the 3-1 point of the empty corner space of four and three, one outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O O . . .
. . . X X O . . .
. . . . X O . . .
match D1360 A3 -> C1

title D1361: the 2-2 point of the corner rectangular six after the attacker's 1-1 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O . . . .
. . . X O . . . .
O . . X O . . . .
match D1361 A3 -> B2

# ---------------------------------------------------------------------------
# last round: the records D1006, D1114, D1325, D1328 and D1345
# ---------------------------------------------------------------------------

title D1006: connect out at the open point of the diagonal whose other point the attacker holds
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X X . . .
. . O . X . . . .
. . . X O . . . .
. . X X O . . . .
. . . . . . . . .
. . . . . . . . .
match D1006 D4 -> D5

title D1114: atari the stone cutting the own diagonal from the side away from the own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . X O . . . . .
. . X . . . . . .
. . . X . . . . .
. . . . . . . . .
match D1114 C4 -> E4

title D1325: the point beside the own stone at the head of the attacker's diagonal stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1325 D5 -> D4 E5

title D1328: extend straight out from the own stone pressed from below and beside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O X . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1328 E5 -> D5 E6

title D1345: the 3-1 point of the corner rectangular eight against the attacker's 2-2 placement
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O O . . .
X X X X X O . . .
. O . . X O . . .
. . . . X O . . .
match D1345 A3 -> C1

# last round: the records D1126 and D1130

title D1126: atari the first-line stone under the own second-line stones from beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . . O . . . . .
match D1126 D2 -> C1 E1

title D1126: atari the two first-line stones under the own second-line stones in the corner from the open end (from the corner it fails: the goal is short of liberties)
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
X X X X X X . . .
O O O O O X . . .
. O O . O X . . .
. X X . O X . . .
match D1126 B3 -> D1

title D1130: atari the stone wedged between two of the goal's stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . X X . . . . .
. X . O . . . . .
. . . X . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
match D1130 D6 -> E5

# last round: the records D1330, D1332, D1336 and D1338

title D1330: the elephant's step from the own stone into the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1330 C3 -> E5

title D1332: the one-point jump ahead of the attacker's stone beside the own stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1332 E4 -> E6

title D1336: the two-point jump sideways under the attacker's cap
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1336 C3 -> F3

title D1338: the extension sideways under the attacker's cap
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
match D1338 E3 -> D3 F3

# last round: the record D1348

title D1348: the 3-3 point under the own stone on the 3-5 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
match D1348 C5 -> C3 C7
