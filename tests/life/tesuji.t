# Life and death: tesuji: placements, throw-ins, cuts and the 2-1 point
#
# Each case is a position and a group, the stone of the owl queries:
#   title NAME                    the shape, and what decides it
#   # ...                         notes
#   boardsize N                   then N rows from the top: X black, O white, . empty
#   to_move COLOUR                the side to move in the problem
#   owl_attack V -> A | A ...     the acceptable answers, as GTP writes them: "0"
#   owl_defend V -> A | A ...       when it fails, else the code and the move: 1
#                                   it succeeds, 2 through a ko the reader takes
#                                   first, 3 through a ko the reader needs a
#                                   threat for first.  Every move that reaches
#                                   the best code is listed.  PASS: no move is
#                                   needed; a move outside the group's local
#                                   area does as well
#   genmove COLOUR -> V | V ...   only in critical positions (both queries
#                                   succeed): every move of the best code for
#                                   the side to move; genmove_black or
#                                   genmove_white must play one of them
#   checked solver [V ...]        the answers are those of tools/life_solver
#                                   (the group is the strings at the queries'
#                                   vertex and at the V given); "checked
#                                   judgement" marks a case answered by hand
# The solver's model (tools/life_solver/local_board.h, search.h): play is
# confined to the group's local area, the attacker's strings around it
# live, the attacker wins by capturing the whole group, a cycle leaves the
# group standing, and ko is read with the ban ignored by neither side, by
# the opponent (a result that needs no ko) or by the reader (a ko that
# needs a threat first).  Outside the problem the board is the attacker's
# living group, or settled territory, so the problem is all there is to
# play.
#
# Checked by the solver: every position of this file.

title cutting point in the corner wall: the cut kills, the connection lives
# the group is both strings; the cut at the gap in the wall leaves neither with two eyes
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O . O X X X X
O . . . O X X . X
. . . O O X X X X
to_move black
owl_attack A3 -> 1 D3
owl_defend A3 -> 1 D3 | 1 C2 | 1 B1 | 1 C1
genmove black -> D3
checked solver E3

title cutting point in the corner wall, the defender to move
boardsize 11
. O O . O O X X . . .
O O O O O O X . . . X
O O O O O O X . X X X
. O O . O O O O O O O
O O O O O O . O . O .
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
to_move black
owl_attack L9 -> 1 H9
owl_defend L9 -> 1 J11 | 1 K11 | 1 J10 | 1 H9
genmove black -> J11 | K11 | J10 | H9
checked solver G9

title attacker stones inside a straight four on the first line: connecting them as a sacrifice kills
boardsize 9
. O X X X X X X X
X O X X . X X . X
. O X X X X X X X
X O X X X X X X X
O O X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack B9 -> 1 A7
owl_defend B9 -> 1 A7
genmove black -> A7
checked solver

title attacker stone at the 1-1 point inside a first-line space: the throw-in next to it kills
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O X X
O O O O O O O X X
O O O O O O O X .
O . O O . O O X .
O O O O O O O X O
to_move white
owl_attack H1 -> 1 J2
owl_defend H1 -> 1 J2
genmove white -> J2
checked solver

title defender stone at the 1-1 point and attacker stone beside it: the throw-in at the 3-1 point kills
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
X X X X X O O . O
X O . . X O O O O
to_move black
owl_attack A2 -> 1 C1
owl_defend A2 -> 1 C1
genmove black -> C1
checked solver

title rectangular six in the corner with a defender stone at the 1-2 point: the 2-1 point decides
boardsize 9
X X X . X O . . .
X . X X X O . . O
X X X . X O O O O
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack J7 -> 1 H9
owl_defend J7 -> 1 G9 | 1 H9 | 1 H8
genmove black -> H9
checked solver

title rectangular six with a defender stone at the 1-2 point and an attacker stone at the 3-2 point: the placement at the 2-1 point kills
boardsize 11
. X X O . O O O O O O
. . X O O O . O O . O
. O X O . O O O O O O
X X X O O O O O O O O
O O O O . O . O O . O
. O . O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
to_move white
owl_attack C11 -> 1 A10
owl_defend C11 -> 1 A10 | 1 B10 | 1 A9
genmove white -> A10
checked solver

title corner pyramid four (the defender's stone on the 1-2 point): the 2-1 point decides
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X . X .
X . X X . X X X X
X X X X X X X O O
X X X X X X O O O
X . X X . X O . .
X X X X X X O O .
to_move white
owl_attack G2 -> 1 J2
owl_defend G2 -> 1 J2
genmove white -> J2
checked solver

title bulky five with defender stones at the 1-1 and 1-2 points: the placement at the 2-1 point
boardsize 9
X X X O O O O O O
. . X O . O O . O
. X X O O O O O O
X X O O O O O O O
O O O O . O O . O
. O . O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move white
owl_attack C8 -> 1 A8
owl_defend C8 -> 1 A8
genmove white -> A8
checked solver

title corner with a defender stone at the 2-1 point: the placement at the 1-2 point
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O X X . X X X
. . O O X X X . X
. O O O X . X X X
to_move black
owl_attack B3 -> 1 A2
owl_defend B3 -> 1 A2
genmove black -> A2
checked solver

title corner bent three completed by a defender stone at the 2-2 point: the corner decides
boardsize 11
. X X . X . X O O . .
X X X X X X X O O O .
X X X X X . X X O O O
. X X . X X X X X X X
X X X X X X . X . X .
X X X X X X X X X X X
. X X . X X . X X . X
X X X X X X X X X X X
X X X X X X X X X X X
. X X . X X . X X . X
X X X X X X X X X X X
to_move white
owl_attack K9 -> 1 L11
owl_defend K9 -> 1 L11
genmove white -> L11
checked solver

title L-shaped group, three and three, with defender stones at the 1-3 and 3-1 points: the placement at the 1-1 point
boardsize 9
. . O . X . X X X
. O O O X X X . X
O O X X X . X X X
. O X X X X X X X
X X X X X . X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack B8 -> 1 A9
owl_defend B8 -> 1 A9
genmove black -> A9
checked solver

title L-shaped group, three and three, with an attacker stone at the 1-2 point and a defender stone at the 1-1 point: the 2-1 point kills
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O . O O O O O
O O O O O O O X .
O O O . O O O X .
O . O O O X X X .
O O O . O . . O X
to_move white
owl_attack H2 -> 1 J2
owl_defend H2 -> 1 J3 | 1 G1
genmove white -> J2
checked solver

title L-shaped group, three and three, with an attacker stone at the 2-1 point and a defender stone at the 1-1 point: the 1-2 point kills
boardsize 11
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
. X O O O O O . O O .
. X O O O O O O O O O
. X X X O O O O O O O
X O . . O O O . O O .
to_move black
owl_attack B2 -> 1 A2
owl_defend B2 -> 1 A3 | 1 C1
genmove black -> A3 | C1
checked solver

title six stones on the second line closed at one end: the placement at the second point from the closed end
boardsize 9
X X X X X X X X X
O O X X . X X . X
. O X X X X X X X
. O X X X X X X X
. O X X . X X . X
. O X X X X X X X
. O X X X X X X X
. X X X . X X . X
X X X X X X X X X
to_move black
owl_attack B7 -> 1 A6
owl_defend B7 -> 1 A6 | 1 A3
genmove black -> A6
checked solver

title seven stones on the second line after a descent at one end, with an attacker placement at the fifth point: critical
boardsize 13
X X X X X X X X X X X X .
X . X X . X X . X X . X X
X X X X X X X X X X X X .
X X X X X X X X X X X X X
X . X X . X X . X X . X .
X X X X X X X X X X X X X
X X X X X X X X X X X X .
X . X X . X X . X X . X X
X X X X X X X X X X X X .
. X . X . X . X . X . X X
X X X X X X X X X X X X .
. X X O O O O O O O X X X
X X . . . . X . . . . X .
to_move black
owl_attack D2 -> 1 D1 | 1 K1
owl_defend D2 -> 1 D1 | 1 K1
genmove black -> D1 | K1
checked solver

title seven stones on the second line with an attacker placement at the second point: critical
boardsize 13
. O . . . . . . O . . O O
O O O X X X X X X X O O .
. O O O O O O O O O O O O
O O . O . O . O . O . O .
. O O O O O O O O O O O O
O O . O O . O O . O O . O
. O O O O O O O O O O O O
O O O O O O O O O O O O O
. O . O O . O O . O O . O
O O O O O O O O O O O O O
. O O O O O O O O O O O O
O O . O O . O O . O O . O
. O O O O O O O O O O O O
to_move black
owl_attack K12 -> 1 E13 | 1 K13
owl_defend K12 -> 1 K13
genmove black -> K13
checked solver

title seven stones on the second line with an attacker stone at the eighth point: critical
boardsize 13
. X . X . X . X . X . X .
X X X X X X X X X X X X X
X . X X . X X . X . X X .
X X X X X X X X X X X O .
X X X X X X X X X . X O X
X . X X . X X . X X X O .
X X X X X X X X X . X O .
X X X X X X X X X X X O .
X . X X . X X . X . X O .
X X X X X X X X X X X O .
X X X X X X X X X . X X .
X . X X . X X . X X X X X
X X X X X X X X X . X . X
to_move black
owl_attack M4 -> 1 N10 | 1 N5
owl_defend M4 -> 1 N10
genmove black -> N10 | N5
checked solver

title space on the side five wide and two high with a defender's second-line stone in its middle, the first line ending at an attacker stone: the first-line point beyond the stone decides
# The attacker's first-line point under the second-line point beside the
# defender's stone leaves one eye, with the wall's two outside liberties
# too; the owl answered 0.
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X X X X . X X . X
X X . X . X X X X
X O O O O O O O X
X O . . O . . O X
X O . . . . . X X
to_move black
owl_attack B3 -> 1 F1
owl_defend B3 -> 1 C2 | 1 G2 | 1 D1 | 1 F1 | 1 G1
genmove black -> F1
checked solver

title corner space five wide and two high with a defender's stone at the 3-2 point, the first line ending at an attacker stone: the 4-1 point decides
# The attacker's 4-1 point under the second-line point beside the
# defender's stone leaves one eye; the owl answered only a ko, at the
# 5-1 point.
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X X X X . X X . X
X X X X X X X X X
O O O O O O X X X
. . O . . O X X X
. . . . . X X X X
to_move black
owl_attack A3 -> 1 D1
owl_defend A3 -> 1 A2 | 1 E2 | 1 B1 | 1 D1 | 1 E1
genmove black -> D1
checked solver

title corner space five wide and two high with an attacker stone at the 1-1 point, the first line ending at an attacker stone: the 4-1 point kills
# The attacker's 4-1 point, the 4-2 point above it or the 5-1 point
# beside it leaves one eye; the owl answered 0.
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X X X X . X X . X
X X X X X X X X X
O O O O O O X X X
. . . . . O X X X
X . . . . X X X X
to_move black
owl_attack A3 -> 1 D2 | 1 D1 | 1 E1
owl_defend A3 -> 1 B1 | 1 D1 | 1 E1
genmove black -> D2 | D1 | E1
checked solver
