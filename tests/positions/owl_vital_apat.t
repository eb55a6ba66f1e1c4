# The owl vital-point patterns (owl_vital_apat) on the board: each case a
# position, then queries
#   match NAME GOAL -> MOVES
# where GOAL is a stone of the dragon being attacked (the attacker is the
# other colour) and MOVES are the points at which the record NAME marks a
# vital point, sorted, each with "/" and the transformation when the
# answer gives them, or "none".

title VA1: the point where two eyes share a stone that can be captured
boardsize 9
. . . . . . . . .
. O O O O O . . .
. O . X O O . . .
. O X . X O . . .
. X . X . O . . .
. X X . X O . . .
. O X X . O . . .
. O O O O O . . .
. . . . . . . . .
match VA1 C6 -> E5/0

# ---------------------------------------------------------------------------
# The records from VA2 to the end of the table
# ---------------------------------------------------------------------------

title VA2: the 2-1 point of the rectangular six in the corner with one outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
X X X . . . . . .
. . X O . . . . .
. . X O . . . . .
. . X O . . . . .
match VA2 C4 -> A2

title VA3: the 2-2 point of the corner rectangular six with an attacker stone on the 1-1 point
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
match VA3 D3 -> B2

title VA4: the 2-2 point of the corner rectangular six with an attacker stone on the 3-1 point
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
match VA4 D3 -> B2

title VA5: the 3-2 point beside the attacker's stone on the 2-2 point of the corner space four wide and two high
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
match VA5 E2 -> C2

title VA6: the atari from outside on the first-line stone that walls the eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X O O . . . .
. X . X . . . . .
match VA6 B2 -> E1

title VA7: the 2-2 point beside the attacker's stone on the 3-2 point of the corner space four wide and two high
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
match VA7 E2 -> B2

title VA9: the 2-2 point of the corner square nine with an attacker stone on the 1-1 point and a wall short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O O . . .
X X X X O . . . .
. . . X O . . . .
. . . X O . . . .
O . . X O . . . .
match VA9 D1 -> B2

title VA12: the 2-2 point of the corner square nine with an attacker stone on the 2-3 point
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
match VA12 D1 -> B2

# ---------------------------------------------------------------------------
# Share of records VA8, VA10, VA11 and VA13 to VA18
# ---------------------------------------------------------------------------

title VA13: beside the attacker's stone on the second point of the first-line space of four under a second-line space of two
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
match VA13 B3 -> D1

# ---------------------------------------------------------------------------
# last round: the records VA8 and VA14 to VA18
# ---------------------------------------------------------------------------

title VA8: the 3-1 point of the corner space of four and three, the wall without outside liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O O . . .
. . . X X O . . .
. . . . X O . . .
match VA8 A3 -> C1

title VA8: the same space with three outside liberties lives
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
. . . O O . . . .
X X X X O O . . .
. . . X X O . . .
. . . . X O . . .
match VA8 A3 -> none

title VA14: the 2-2 point of the corner space of four and three beside an attacker stone at its second-line end, no outside liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O O . . . .
X X X X O O . . .
O . . X X O . . .
. . . . X O . . .
match VA14 A3 -> B2

title VA14: the same with one outside liberty lives
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O O . . .
O . . X X O . . .
. . . . X O . . .
match VA14 A3 -> none

title VA15: the 2-2 point of the corner rectangular six without outside liberties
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
match VA15 A3 -> B2

title VA15: the same six with one outside liberty is left to the 2-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O . . . .
. . . X O . . . .
. . . X O . . . .
match VA15 A3 -> none

title VA16: the 2-2 point of the corner space of four and three above an attacker stone on the 3-1 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O O . . .
. . . X X O . . .
. . O . X O . . .
match VA16 A3 -> B2

title VA17: the 3-1 point of the corner space of four and three beside an attacker stone on the 2-2 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O O O . . . . .
. . . O O . . . .
X X X X O O . . .
. O . X X O . . .
. . . . X O . . .
match VA17 A3 -> C1

title VA18: the 2-2 point of the corner rectangular six with an attacker stone at the end of its short side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O O . . . . . . .
. O O O O . . . .
X X X X O . . . .
O . . X O . . . .
. . . X O . . . .
match VA18 A3 -> B2

# ---------------------------------------------------------------------------
# VA10
# ---------------------------------------------------------------------------

title VA10: the 1-1 point beside the defender's two first-line stones, whose capture of it is a snapback
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . O .
. . . . . . O X O
. . . . . . O X .
. . . . . O X X .
. . . . . O X O O
. . . . X X O X .
. . . . . . O X .
match VA10 H5 -> J1/0 J1/5
match VA10 H1 -> J1
