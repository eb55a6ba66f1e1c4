# Owl reading of whole dragons, read by tests/unit/test_owl_positions.cpp.
#
# Queries (the vertex names a stone of the dragon):
#   owl_attack V -> A      can the dragon be killed with its opponent moving
#   owl_defend V -> A      first / saved with its own side moving first?
# Answers as GTP writes them: "0" when it fails, else the code and the move
# (1 outright, 2 through a ko the reader takes first, 3 through a ko that
# needs a threat first), PASS when no move is needed; "|" separates
# acceptable answers.  Unless a case says otherwise the dragon is shut in
# by a living opponent wall and the answer is the life and death of the
# shape inside.

title a stone inside a living wall is dead without reading
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X . . . .
. X . O X . . . .
owl_attack D1 -> 1 PASS
owl_defend D1 -> 0

title two one-point eyes on the edge: alive as it stands
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
. X . X X . . . .
owl_attack B1 -> 0
owl_defend B1 -> 1 PASS

title corner straight three: the middle point kills
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
X X X X X X X X X
X . X X X X . X .
X X X X X X X X X
O O O O X . X . X
. . . O X X X X X
owl_attack A2 -> 1 B1
owl_defend A2 -> 1 B1

title corner straight three, the defender's side
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
X X X X O O . O O
. . . X O . O O .
owl_attack B2 -> 1 B1
owl_defend B2 -> 1 B1

title bent four in the corner: the placement makes a ko
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O X X X X X X X
. O O O X . X . X
. . . O X X X X X
owl_attack A3 -> 2 B1
owl_defend A3 -> 1 B1 | 1 A1

title corner bulky five: the point next to three of the five
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O X X X X X X
. . O O X . X . X
. . . O X X X X X
owl_attack A3 -> 1 B1
owl_defend A3 -> 1 B1

title centre rabbity six: the centre point decides
boardsize 9
. X X X . X X X .
X X X X X X X X X
X X X O O O X X X
X X O O . O O X X
X X O . . . O X X
X X O O . . O X X
X X X O O O O X X
X X X X X X X X X
. X X X . X X X .
owl_attack D7 -> 1 E5
owl_defend D7 -> 1 E5

title centre bulky five: the point next to three of the five
boardsize 9
. X X X . X X X .
X X X X X X X X X
X X O O O O X X X
X X O . . O O X X
X X O . . . O X X
X X O O O O O X X
X X X X X X X X X
X X X X X X X X X
. X X X . X X X .
owl_attack C7 -> 1 E5
owl_defend C7 -> 1 E5

title two stones in atari without eyes: captured at their liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. . . O O X . . .
. . . X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
owl_attack D5 -> 1 C5

title a lone stone on an empty board runs away
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
owl_attack E5 -> 0
owl_defend E5 -> 1 PASS | 1 C3 | 1 C4 | 1 C5 | 1 C6 | 1 C7 | 1 D3 | 1 D4 | 1 D5 | 1 D6 | 1 D7 | 1 E3 | 1 E4 | 1 E6 | 1 E7 | 1 F3 | 1 F4 | 1 F5 | 1 F6 | 1 F7 | 1 G3 | 1 G4 | 1 G5 | 1 G6 | 1 G7
