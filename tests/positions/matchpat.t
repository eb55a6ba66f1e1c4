# The pattern matcher (matchpat): each case a position, then queries
#   match DATABASE COLOUR PATTERN -> MOVE/TRANSFORMATION ...
# listing every match of that pattern when every stone is tried as the
# anchor for the colour (the move points as vertices, sorted), or "none".

title Quad: an asymmetric shape under each of the eight transformations
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . X O . .
. . O . . O O . . . O . .
. . O X . X . . . . . . .
. . . . . . . . . . . . .
. . . X . X . . . . O X .
. . O O . O O . . . O . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . O O . . O . . . . . .
. . . X . X O . . . . . .
. . . . . . . . . . . . .
match testpat white Quad -> C2/6 C8/3 D11/0 F3/7 G10/1 G8/4 K11/2 M7/5

title EdgeB: a first-line shape on each side, in both mirror images
boardsize 11
. . . . . . . . . . .
. . . O X . X O . . .
. X . . . . . . . . .
. O . . . . . . . O .
. . . . . . . . . X .
. . . . X O . . . . .
. . . . . . . . . X .
. O . . . . . . . O .
. X . . . . . . . . .
. . X O . . . O X . .
. . . . . . . . . . .
match testpat white EdgeB -> A3/4 A9/1 C1/0 E11/2 G11/5 J1/7 L5/6 L7/3

title EdgeB after a change to 19x19: only the first line of the new board
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . O X . . . . . . X O . . . . .
. . . . . . . . . . . . . . . . . . .
. X . . . . . . . . . . . . . . . . .
. O . . . . . . . . . . . . . . . O .
. . . . . . . . . . . . . . . . . X .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . X O . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . X .
. O . . . . . . . . . . . . . . . O .
. X . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . X O . . . . . . . . O X . . . .
. . . . . . . . . . . . . . . . . . .
match testpat white EdgeB -> A16/1 A5/4 D1/0 F19/2 N19/5 P1/7 T14/3 T7/6

title Corner: four orientations, one in each corner
boardsize 7
. O . . . X .
X . . . . . O
. . . . . . .
O . . . . . .
. X . . . . .
O . . . . . X
. X . . . O .
match testpat white Corner -> A1/0 A7/1 G1/3 G7/2

title Corner: the four mirror images
boardsize 7
. X . . . O .
O . . . . . X
. . . . . . .
. . . . . . .
. . . . . . .
X . . . . . O
. O . . . X .
match testpat white Corner -> A1/4 A7/5 G1/7 G7/6

title Half: each of its four orientations is found once, under 2 to 5
boardsize 11
. . . . . . . . . . .
. O X . . . . . . O .
. . . . . . . X . X .
. . X O . . . O . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. O . . . . . . X O .
. X . X . . . . . . .
. . . O . . . O X . .
. . . . . . . . . . .
match testpat white Half -> C3/4 C9/2 J3/5 J9/3

title Tall: a lone stone in the corner
boardsize 5
O . . . .
. . . . .
. . . . .
. . . . .
. . . . .
match testpat white Tall -> A4/1 B5/5

title Tall: a lone stone on the edge
boardsize 5
. . O . .
. . . . .
. . . . .
. . . . .
. . . . .
match testpat white Tall -> B5/2 C4/1 C4/6 D5/5

title Tall: a lone stone in the centre
boardsize 5
. . . . .
. . . . .
. . O . .
. . . . .
. . . . .
match testpat white Tall -> B3/2 B3/7 C2/1 C2/6 C4/3 C4/4 D3/0 D3/5

title XAnchor: matched at opponent stones only
boardsize 5
. . . . .
. X . . .
. . . . .
. . . O .
. . . . .
match testpat white XAnchor -> A4/2 B3/1 B5/3 C4/0
match testpat black XAnchor -> C2/2 D1/1 D3/3 E2/0

title Def39 fits on a 6x6 board
boardsize 6
. . . . . .
. . . . . .
. X . . . .
O . . . . .
O . . . . .
. . . . . .
match defpat white Def39 -> D3/0

title Def39 spans six columns: never on a 5x5 board
boardsize 5
. . . . .
. X . . .
O . . . .
O . . . .
. . . . .
match defpat white Def39 -> none

title Attack15 at the edge: the X string is in atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O X . . . .
. . X . . . . . .
match attpat white Attack15 -> E1/0
match attpat black Attack15 -> none
