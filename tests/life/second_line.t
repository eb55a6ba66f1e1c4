# Life and death: groups on the second line, L-shaped groups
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

title six stones on the second line die
boardsize 11
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X O O O O O O X X X
X . . . . . . . . X .
to_move white
owl_attack C2 -> 1 PASS | 1 B1 | 1 C1 | 1 D1 | 1 E1 | 1 F1 | 1 G1 | 1 H1 | 1 J1
owl_defend C2 -> 0
checked solver

title seven stones on the second line: the defender to move lives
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
X X . . . . . . . . . X .
to_move white
owl_attack D2 -> 2 D1 | 2 K1
owl_defend D2 -> 1 D1 | 1 G1 | 1 K1
genmove white -> D1 | G1 | K1
checked solver

title seven stones on the second line: the attacker to move can only make ko
boardsize 13
. O . . . . . . . . . O O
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
to_move white
owl_attack K12 -> 2 D13 | 2 K13
owl_defend K12 -> 1 D13 | 1 G13 | 1 K13
genmove white -> D13 | K13
checked solver

title seven stones on the second line after the attacker's descent at one end: the extension along the first line kills
boardsize 13
X . X . X X X X X X X X X
X X X X X . X X . X X . X
X X X . X X X X X X X X X
. O X X X X X X X X X X X
. O X . X . X X . X X . X
. O X X X X X X X X X X X
. O X . X X X X X X X X X
. O X X X . X X . X X . X
. O X . X X X X X X X X X
. O X X X X X X X X X X X
. X X . X . X X . X X . X
X X X X X X X X X X X X X
. X . X . X . X . X . X .
to_move black
owl_attack B10 -> 1 A10
owl_defend B10 -> 1 A10 | 1 A7 | 1 A4
genmove black -> A10
checked solver

title seven stones on the second line after descents at both ends: the first-line points next to the descents decide
# the defender may also live in the middle of the first line
boardsize 13
. O . O . O . O . O . O .
O O O O O O O O O O O O O
O . O O . O O . O . O O O
O O O O O O O O O O O X .
O O O O O O O O O . O X .
O . O O . O O . O O O X .
O O O O O O O O O . O X .
O O O O O O O O O O O X .
O . O O . O O . O . O X .
O O O O O O O O O O O X .
O O O O O O O O O . O O O
O . O O . O O . O O O O O
O O O O O O O O O . O . O
to_move black
owl_attack M4 -> 1 N10 | 1 N4
owl_defend M4 -> 1 N10 | 1 N7 | 1 N4
genmove black -> N10 | N7 | N4
checked solver

title eight stones on the second line live
boardsize 13
X X X . X X X X X X X X X
. X X X X . X X . X X . X
. O X . X X X X X X X X X
. O X X X X X X X X X X X
. O X . X . X X . X X . X
. O X X X X X X X X X X X
. O X . X X X X X X X X X
. O X X X . X X . X X . X
. O X . X X X X X X X X X
. O X X X X X X X X X X X
. X X . X . X X . X X . X
X X X X X X X X X X X X X
. X . X . X . X . X . X .
to_move black
owl_attack B11 -> 0
owl_defend B11 -> 1 PASS | 1 A12 | 1 A11 | 1 A10 | 1 A9 | 1 A8 | 1 A7 | 1 A6 | 1 A5 | 1 A4 | 1 A3
checked solver

title five stones on the second line with the ends closed die
boardsize 9
O O O O O O O O O
O . O O . O O O O
O O O O O O O X .
O O O O O O O X .
O . O O . O O X .
O O O O O O O X .
O O O O O O O X .
O . O O . O O O O
O O O O O O O O O
to_move black
owl_attack H3 -> 1 PASS | 1 J7 | 1 J6 | 1 J5 | 1 J4 | 1 J3
owl_defend H3 -> 0
checked solver

title five stones on the second line closed at one end by a first-line stone: dead
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X X O O O O O X X
X X O . . . . . X
to_move white
owl_attack C2 -> 1 PASS | 1 D1 | 1 E1 | 1 F1 | 1 G1 | 1 H1
owl_defend C2 -> 0
checked solver

title six stones on the second line closed at one end by a first-line stone: the placement decides
boardsize 9
X . . . . . . O X
X X O O O O O O X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack G8 -> 1 F9
owl_defend G8 -> 1 C9 | 1 F9
genmove black -> F9
checked solver

title six stones closed at one end, the defender to move
boardsize 11
O . O O O O O O O O O
O O O . O O . O O . O
X X O O O O O O O O O
. X O O O O O O O O O
. X O . O O . O O . O
. X O O O O O O O O O
. X O O O O O O O O O
. X O . O O . O O . O
. O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
to_move black
owl_attack B8 -> 1 A7
owl_defend B8 -> 1 A7 | 1 A4
genmove black -> A7 | A4
checked solver

title six stones closed at one end after the attacker's descent at the other: the hane or the placement kills
boardsize 9
O O O O O O O O O
O . O O . O O O O
O O O O O O O X .
O O O O O O O X .
O . O O . O O X .
O O O O O O O X .
O O O O O O O X .
O . O O . O O X X
O O O O O O O O O
to_move white
owl_attack H3 -> 1 J7 | 1 J4
owl_defend H3 -> 1 J7 | 1 J4
genmove white -> J7 | J4
checked solver

title L-shaped second-line group, two and two stones: dead
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
. O X X X . X X X
. O O X X X X . X
. . . X X . X X X
to_move white
owl_attack B2 -> 1 PASS | 1 A3 | 1 A2 | 1 A1 | 1 B1 | 1 C1
owl_defend B2 -> 0
checked solver

title L-shaped second-line group, three along the edge and three up the side: critical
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
to_move black
owl_attack B8 -> 1 D9 | 1 A6
owl_defend B8 -> 1 A9
genmove black -> D9 | A6
checked solver

title L-shaped second-line group, three and three, the defender to move: the corner point
boardsize 11
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O O O O O
O O O O O O O O O X .
O O O O O O O O O X .
O . O O . O O X X X .
O O O O O O O . . . .
to_move black
owl_attack K2 -> 1 L4 | 1 H1
owl_defend K2 -> 1 L1
genmove black -> L1
checked solver

title L-shaped second-line group, two along the edge and four up the side: critical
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
to_move white
owl_attack H8 -> 1 G9 | 1 J5
owl_defend H8 -> 1 G9 | 1 J8
genmove white -> G9 | J5
checked solver

title L-shaped second-line group, three and four: alive
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
. X O O O O O . O
. X O O O O O O O
. X O O O O O O O
. X X X O O O . O
. . . . O O O O O
to_move white
owl_attack B2 -> 0
owl_defend B2 -> 1 PASS | 1 A5 | 1 A3 | 1 A2 | 1 A1 | 1 B1 | 1 C1 | 1 D1
checked solver

title L-shaped group, three and four, after the attacker's descent on the side: critical
boardsize 9
. . . . X X X X X
. O O O O X X . X
. O X X X X X X X
. O X X X X X X X
X X X X X X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move white
owl_attack B8 -> 1 D9 | 1 A6
owl_defend B8 -> 1 A9
genmove white -> A9
checked solver

title L-shaped group, three and four, with an attacker stone in the middle of the long arm: critical
boardsize 11
. O O . O O O . . . .
O O O O O O O X X X .
O O O O O O O O O X .
. O O . O O O O O X O
O O O O O O O O O X .
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
to_move white
owl_attack K10 -> 1 L7
owl_defend K10 -> 1 H11 | 1 K11 | 1 L11 | 1 L9 | 1 L7
genmove white -> L7
checked solver

title L-shaped group, three and four, after the attacker's descent on the edge: critical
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
to_move black
owl_attack H2 -> 1 J3 | 1 E1
owl_defend H2 -> 1 J3 | 1 H1
genmove black -> J3 | E1
checked solver

title L-shaped second-line group of six stones with the ends of the eye space taken: dead
boardsize 9
. . . O O . O O O
. X X X O O O . O
. X O O O . O O O
. X O O O O O O O
O X O O O . O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move black
owl_attack B8 -> 1 PASS | 1 A9 | 1 B9 | 1 C9 | 1 A8 | 1 A7 | 1 A6
owl_defend B8 -> 0
checked solver

title six stones closed at one end, the attacker to move on a 13x13 board
boardsize 13
O O O O O O O O O O O O .
O . O O . O O . O O . O O
O O O O O O O O O O O O .
O O O O O O O O O O O O O
O . O O . O O . O O . O .
O O O O O O O O O O O O O
O O O O O O O O O O O O .
O . O O . O O . O O . O O
O O O O O O O O O O O O .
O O O . O . O . O . O O O
O . O O O O O O O O O . O
O O O X X X X X X O O O O
. O O X . . . . . . O . O
to_move white
owl_attack E2 -> 1 F1
owl_defend E2 -> 1 F1 | 1 J1
genmove white -> F1
checked solver

title L-shaped group, two along the edge and four up the side, the defender to move
boardsize 11
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
. O X X X . X X X X X
. O X X X X X . X X .
. O X X X . X X X X X
. O O X X X X X X X X
. . . X X . X . X X .
to_move white
owl_attack B2 -> 1 A5 | 1 C1
owl_defend B2 -> 1 A2 | 1 C1
genmove white -> A2 | C1
checked solver

title L-shaped group, three and three, the attacker to move on the largest board
boardsize 19
. X . X . X . X . X . X . X X . . . .
X X X X X X X X X X X X X X X O O O .
. X . X X . X X . X X . X X X X X O .
X X X X X X X X X X X X X X X X X O .
. X X X X X X X X X X X X X X X X X X
X X . X X . X X . X X . X X . X X . X
. X X X X X X X X X X X X X X X X X X
X X X X X X X X X X X X X X X X X X X
. X . X X . X X . X X . X X . X X . X
X X X X X X X X X X X X X X X X X X X
. X X X X X X X X X X X X X X X X X X
X X . X X . X X . X X . X X . X X . X
. X X X X X X X X X X X X X X X X X X
X X X X X X X X X X X X X X X X X X X
. X . X X . X X . X X . X X . X X . X
X X X X X X X X X X X X X X X X X X X
. X X X X X X X X X X X X X X X X X X
X X . X X . X X . X X . X X . X X . X
. X X X X X X X X X X X X X X X X X X
to_move black
owl_attack S18 -> 1 Q19 | 1 T16
owl_defend S18 -> 1 T19
genmove black -> Q19 | T16
checked solver

title eight stones on the second line, the defender to move: alive without a move
boardsize 13
. O . O . O . O . O . O .
O O O O O O O O O O O O O
O . O O . O O . O . O O .
O O O O O O O O O O O X .
O O O O O O O O O . O X .
O . O O . O O . O O O X .
O O O O O O O O O . O X .
O O O O O O O O O O O X .
O . O O . O O . O . O X .
O O O O O O O O O O O X .
O O O O O O O O O . O X .
O . O O . O O . O O O O .
O O O O O O O O O . O O O
to_move black
owl_attack M3 -> 0
owl_defend M3 -> 1 PASS | 1 N11 | 1 N10 | 1 N9 | 1 N8 | 1 N7 | 1 N6 | 1 N5 | 1 N4 | 1 N3 | 1 N2
checked solver

title six stones on the second line, the attacker to move: no move is needed
boardsize 11
. O . . . . . . . . O
O O O X X X X X X O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
to_move white
owl_attack J10 -> 1 PASS | 1 C11 | 1 D11 | 1 E11 | 1 F11 | 1 G11 | 1 H11 | 1 J11 | 1 K11
owl_defend J10 -> 0
checked solver
