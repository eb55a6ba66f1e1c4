# Moves the generator must find, or must not play.  Queries:
#   genmove COLOR -> V | V     the generated move is one of these
#   genmove_not COLOR -> V | V the generated move is legal and none of these
# Vertices as GTP writes them; PASS for a pass.  The answers were first
# met with the stand-ins of the move generation: see tests/STAND_INS.md.

title capture a stone in atari before it escapes
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . X O X . .
. . . . . . .
. . . . . . .
. . . . . . .
genmove black -> D3

title the ko cannot be retaken at once
boardsize 7
. . . . . . .
. . X O . . .
. X . X O . .
. . X O . . .
. . . . . . .
. . . . . . .
. . . . . . .
ko C5
genmove_not white -> C5

title no move inside own eyes when everything is settled
boardsize 5
. X . X .
X X X X X
. . X . .
X X X X X
. X . X .
genmove black -> PASS

title no self-atari between the opponent's stones
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . O . O . .
. . . . . . .
. . . . . . .
. . . . . . .
genmove_not black -> D4

title save a string in atari by capturing a neighbour
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O O O O . . . .
O . X X X O . . .
. O O O X O . . .
. . . X O X . . .
. . . . . . . . .
. . . . . . . . .
genmove black -> E2

title connect the two first-line stones in atari through the false eye beside them
boardsize 9
. . X . X X O . .
. . O X O O . O .
. . O X X O O X X
. X O X . X O O .
. X X . X X O X .
. . X . . X O O .
. X X X X O O X .
. X O O O O . . .
. X O . . . . . .
genmove black -> D9

title capture the second-line stone in atari by the first-line hane, which saves the stone beside it
boardsize 9
. . O . . . X . .
. . O X . X . . .
. . O X . X O O .
. O O X . X O X .
O X X O X . X O .
. . O O O X X X O
. . . . . . X O .
. O . . O X . X .
. . . . O X . . .
genmove black -> J5

title capture the five stones in atari at their last liberty, inside their wall, to save the string around them
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . X . . . . . .
. . . . . . . . .
. . O O O O O . .
. O X X X X X O .
. O X O O O X O .
. . X O . O X O .
genmove black -> E1

title fill the two-point eye of the group that has no other eye when the strings around it are short of liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . X . . . X . .
. . . . . . . . .
O O O O O O O . .
O X X X X X X O .
O X O O O O X O .
. X O . . O X . O
genmove black -> D1 | E1

title no cut on the second line beside an own stone in atari, whose capture saves both cut strings
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. O . . X . . . .
. . . O O X . . .
. . . O X . . . .
. . . . O X . . .
. . . . . . . . .
genmove_not black -> D2

title no first-line descent for two stones whose hane can be answered by taking a stone in atari beside them
boardsize 9
. . O O X . . . .
. O X O X . . X .
. . X O . X X O .
. X X O X X O X .
. X O . O O O X .
. O . O . . X O .
. . O . X . X X X
. O . O . . . . .
. . O . . . . . .
genmove_not black -> J6 | J5

title no diagonal link under the opponent's stone whose gap the opponent's wedge from a strong string cuts, while the own seven stones need their eye
boardsize 13
. . . . . O . . O . . . .
. . . . O X X X X O . . .
. . O . O O X . O . O . .
O X O . . X O O . O . O .
. O . . . X . . . . O X .
. X . X X . . O . O . . .
. . X O X O O . . . . X .
. X O . O X . . X . O X O
. X O O O X . . . . O X X
. X X O X . X X . X O X X
. X O O O X . . X . O X O
X O X O X . X X . O . O .
. . X . . X . . . . . . .
genmove black -> N9 | N8

title capture the first-line stone in atari in the corner, which gives the string of fifteen in atari its second eye
boardsize 9
. . O . O . . . .
. . O . O X O O .
. . . O X O O X O
. . . X X X X X .
. . O X O O O X .
. . X O O . O X .
. . X O X O O O X
. O X O X X O X X
. X O O O X X X .
genmove white -> A1

title capture the six stones in atari at the corner point, which saves the two stones they hold in atari
boardsize 9
. O O O X . . . .
. X X O X O . . .
. . X O O X . . .
. . O X X . X X .
. . . O . O O . .
. . O . O . . . .
. X X . . . X . .
. . . . . . . . .
. . . . . . . . .
genmove black -> A9

title fill the gap of a one-space jump whose tiger's-mouth stone is in atari, before the wedge takes that stone and cuts off six stones
boardsize 13
. . . . . . . . . . . . .
. . . . . X . . . . . . .
. . . . X . O . . O . . .
. . X . . . . . . . . . .
. X O . O . . O X O O . .
. X . O . O . . O . O X .
. . X . . . . . . O . X .
. . . . X . X X . O X . .
. . X . . X O . . . O X .
. X . . O . X . . O X . X
. X O O . . . X X O X X .
. O X O . O . X O O O O .
. . . . . . . X . . . . .
genmove white -> K5
