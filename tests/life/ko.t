# Life and death: ko results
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

title rectangular six in the corner with an attacker stone at the 1-2 point: the defender can only make ko
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O O X . X X X
X . . O X X X . X
. . . O X . X X X
to_move white
owl_attack A3 -> 1 B2
owl_defend A3 -> 2 B2
genmove white -> B2
checked solver

title rectangular six in the corner with an attacker stone at the 2-1 point: the defender's ko needs a threat first
boardsize 9
O O O . O X . O .
O . O O O X . . .
O O O . O X X X X
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move black
owl_attack J7 -> 1 H8
owl_defend J7 -> 3 H8
genmove black -> H8
checked solver

title rectangular six in the corner with a defender stone at the 2-2 point and an attacker stone at the 1-2 point: the attacker's ko needs a threat
boardsize 9
. X O X X X X X X
. O O X . X X . X
. . O X X X X X X
O O O X X X X X X
X X X X . X X . X
. X . X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack C9 -> 3 A8
owl_defend C9 -> 1 A9 | 1 A8 | 1 A7
genmove black -> A8
checked solver

title rectangular six in the corner with a defender stone at the 2-2 point and an attacker stone at the 2-1 point: the 3-1 point makes a ko
boardsize 11
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O . O .
O . O O . O . O O O O
O O O O O O O O X X X
O O O O O O . O X . .
O . O O . O O O X X O
O O O O O O . O X . .
to_move white
owl_attack J1 -> 2 L3
owl_defend J1 -> 1 L3
genmove white -> L3
checked solver

title square nine in the corner with an attacker stone at the 2-3 point: the attacker's ko needs a threat
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
. O . O . O O O O
O O O O O O O . O
X X X X O . O O O
. O . X O O O O O
. . . X O . O . O
. . . X O O O O O
to_move white
owl_attack A4 -> 3 B2
owl_defend A4 -> 1 A3 | 1 A2 | 1 B2 | 1 C2 | 1 B1
genmove white -> B2
checked solver

title square nine in the corner with an attacker stone at the 2-2 point: the attacker's ko needs a threat
boardsize 9
X X X X X O . . .
X . X . X O . X .
X X X X X O . . .
X X X . X O O O O
X . X X X X X X X
X X X X . X . X .
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack J6 -> 3 J9 | 3 G8 | 3 H7
owl_defend J6 -> 1 H9 | 1 G8 | 1 J8 | 1 H7
genmove black -> J9 | G8 | H7
checked solver

title two-by-four corner space with an attacker stone at the 1-2 point: the attacker's ko needs a threat
boardsize 9
. O X O O O O O O
. . X O . O O . O
. . X O O O O O O
. . X O O O O O O
X X X O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move white
owl_attack C9 -> 3 B7
owl_defend C9 -> 1 A9 | 1 A8 | 1 B8 | 1 A7 | 1 B7 | 1 A6
genmove white -> B7
checked solver

title bulky five in the corner with a defender stone on the 1-1 point: ko
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X . X .
X . X X . X X X X
X X X X X X X O O
X X X X X X O O .
X . X X . X O . .
X X X X X X O . O
to_move black
owl_attack G2 -> 2 J2
owl_defend G2 -> 1 H2 | 1 J2
genmove black -> J2
checked solver

title L-shaped group, three and four, with an attacker stone on the long arm: ko
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
. O X X X X X . X
. O X X X X X X X
X O X X X X X X X
. O O O X X X . X
. . . . X X X X X
to_move black
owl_attack B2 -> 2 A2
owl_defend B2 -> 1 A5 | 1 A4 | 1 A2 | 1 A1 | 1 B1 | 1 C1 | 1 D1
genmove black -> A2
checked solver

title L-shaped group, three and four, with an attacker stone at the 1-2 point: ko
boardsize 11
. O . . . O O O O O O
. X X X X O . O O . O
. X O O O O O O O O O
. X O O O O O O O O O
O O O O O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
to_move white
owl_attack B10 -> 2 C11 | 2 E11 | 2 A8
owl_defend B10 -> 1 A11 | 1 C11 | 1 A8
genmove white -> C11 | E11 | A8
checked solver

title L-shaped group, three and four, with an attacker stone at the 1-1 point: ko
boardsize 9
X X X X X . . . X
X . X X X O O O .
X X X X X X X O .
X X X X X X X O .
X . X X X X X O .
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack H8 -> 2 J5
owl_defend H8 -> 1 F9 | 1 H9 | 1 J8 | 1 J5
genmove black -> J5
checked solver

title L-shaped group, three and four, with an attacker stone at the 2-1 point: ko
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O O O O O O
O O O O O O O X .
O O O O O O O X .
O . O O X X X X O
O O O O . . . . .
to_move white
owl_attack H2 -> 2 E1
owl_defend H2 -> 1 J3 | 1 G1 | 1 H1 | 1 J1
genmove white -> E1
checked solver

title seven stones on the second line with an attacker placement at the fourth point: ko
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
. O . O . O . O . O . O O
O O O O O O O O O O O O .
. O O X X X X X X X O O O
O O . . . O . . . . . O .
to_move white
owl_attack D2 -> 2 K1
owl_defend D2 -> 1 G1 | 1 K1
genmove white -> K1
checked solver

title seven stones on the second line with an attacker placement at the sixth point: ko
boardsize 13
. X . . . X . . . . . X X
X X X O O O O O O O X X .
. X X X X X X X X X X X X
X X . X . X . X . X . X .
. X X X X X X X X X X X X
X X . X X . X X . X X . X
. X X X X X X X X X X X X
X X X X X X X X X X X X X
. X . X X . X X . X X . X
X X X X X X X X X X X X X
. X X X X X X X X X X X X
X X . X X . X X . X X . X
. X X X X X X X X X X X X
to_move black
owl_attack K12 -> 2 K13
owl_defend K12 -> 1 G13 | 1 K13
genmove black -> K13
checked solver

title rectangular six in the corner with an attacker stone at the 1-2 point, the attacker to move
boardsize 11
. X X . X . X O . . .
X X X X X X X O . . X
X X X X X . X O O O O
. X X . X X X X X X X
X X X X X X . X . X .
X X X X X X X X X X X
. X X . X X . X X . X
X X X X X X X X X X X
X X X X X X X X X X X
. X X . X X . X X . X
X X X X X X X X X X X
to_move black
owl_attack L9 -> 1 K10
owl_defend L9 -> 2 K10
genmove black -> K10
checked solver

title rectangular six in the corner with an attacker stone at the 2-1 point, the attacker to move
boardsize 13
. . O X X X X X X X X X X
X . O X X . X X . X X . X
. . O X X X X X X X X X X
O O O X X X X X X X X X X
X X X X X . X X . X X . X
X . X . X X X X X X X X X
X X X X X X X X X X X X X
. X . X X . X X . X X . X
X X X X X X X X X X X X X
. X X X X X X X X X X X X
X X . X X . X X . X X . X
. X X X X X X X X X X X X
X X . X . X . X . X . X .
to_move black
owl_attack C13 -> 1 B12
owl_defend C13 -> 3 B12
genmove black -> B12
checked solver

title corner group with a two-point eye on the side and an attacker stone in its other space: the defender's ko needs a threat
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
. X X X X O O O O
. . . X . O O . O
. O . X . O O O O
to_move black
owl_attack B3 -> 1 A3 | 1 A2 | 1 B2 | 1 A1 | 1 C1
owl_defend B3 -> 3 B2
genmove black -> B2
checked solver

title corner group with a one-point eye and an open 1-2 point: the attacker's placement makes ko
boardsize 9
X X X X . . O O O
X . X X . O . O .
X X X X . O O O .
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack H7 -> 2 J7
owl_defend H7 -> 1 E9 | 1 E8 | 1 J7
genmove black -> J7
checked solver

title a straight six on the side and a corner the attacker can only make ko in: alive
# The hane at the 2-1 point and the capture at the 1-2 point make a ko
# of the corner; the straight six lives without the corner, so the group
# lives whatever the ko.
boardsize 9
. X X O O O O O O
. X X O . O O . O
. X X O O O O O O
. X X O O O O O O
. X X O . O O . O
. X X O O O O O O
X X X O O O O O O
. X O O O O O . O
. . . . O . O O O
to_move white
owl_attack B2 -> 0
owl_defend B2 -> 1 PASS | 1 A9 | 1 A8 | 1 A7 | 1 A6 | 1 A5 | 1 A4 | 1 A2 | 1 A1 | 1 B1 | 1 C1 | 1 D1
checked solver

title a straight six on the side after the attacker's hane at the 2-1 point: alive without the ko
# The block at the 1-1 point lets the attacker take a ko at the 1-2
# point; the connection there, or any move, leaves the group alive.
boardsize 9
. X X O O O O O O
. X X O . O O . O
. X X O O O O O O
. X X O O O O O O
. X X O . O O . O
. X X O O O O O O
X X X O O O O O O
. X O O O O O . O
. O . . O . O O O
to_move black
owl_attack B2 -> 0
owl_defend B2 -> 1 PASS | 1 A9 | 1 A8 | 1 A7 | 1 A6 | 1 A5 | 1 A4 | 1 A2 | 1 A1
checked solver

title corner space three wide and two high with the defender on the 2-2 point and the first line open at its end: the 3-1 point makes a ko
# The attacker's 3-1 point leaves the corner a ko that it takes first; the
# defender lives at that point, at the open end, or at the 1-1 or the 2-1
# point.
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X X X X . X X . X
X X X X X X X X X
O O O O X X X X X
. O . O X X X X X
. . . . X X X X X
to_move black
owl_attack A3 -> 2 C1
owl_defend A3 -> 1 A1 | 1 B1 | 1 C1 | 1 D1
genmove black -> C1
checked solver

title corner space two wide and three high with a defender stone in atari on the 5-1 point: the 1-2 point lives, the 2-3 point only makes ko
# From a level-10 game against level 1 on 13x13, where the defender chose
# the 2-3 point and lost the corner later.  The 5-1 stone can be taken
# at the 4-1 point as a ko; after the 1-2 point the corner has two eyes
# without it, while after the 2-3 point the attacker's 1-2 point makes
# the corner a ko it takes first, as the attacker to move does.
boardsize 9
. X . X . X . X .
X X X X X X X X X
X X X X X X X X X
X X X X X X X X X
X X X X X X X X X
O O X X X X X X X
. . O X X X X X X
. . O O X X X X X
. . O . O X . X .
to_move white
owl_attack C2 -> 2 A3 | 2 B3 | 2 A2 | 2 B2 | 2 A1
owl_defend C2 -> 1 A2
genmove white -> A2
checked solver
