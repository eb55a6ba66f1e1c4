# Life and death: clearly alive and clearly dead groups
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

title two eyes in the corner, one at the 1-1 point: alive
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O O X . X X X
. O . O X X X . X
O O O O X . X X X
to_move black
owl_attack A3 -> 0
owl_defend A3 -> 1 PASS
checked solver

title three separate eyes on the edge: alive
boardsize 11
O . O O O O O O O O O
O O O . O O . O O . O
X X O O O O O O O O O
. X O O O O O O O O O
X X O . O O . O O . O
. X O O O O O O O O O
X X O O O O O O O O O
. X O . O O . O O . O
X X O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
to_move white
owl_attack B9 -> 0
owl_defend B9 -> 1 PASS | 1 A8 | 1 A6 | 1 A4
checked solver

title centre group with two one-point eyes: alive
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
. O X X X X X O .
O O X . X . X O O
. O X X X X X O .
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move white
owl_attack D6 -> 0
owl_defend D6 -> 1 PASS
checked solver

title centre group with one one-point eye: dead
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X O O O O X .
X . X O O . O X X
X X X O O O O X .
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move white
owl_attack F4 -> 1 PASS | 1 F5
owl_defend F4 -> 0
checked solver

title single stone inside the opponent's wall: dead
boardsize 9
. . X X X X X X X
. O . X . X X . X
. . . X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move white
owl_attack B8 -> 1 PASS | 1 A9 | 1 B9 | 1 A8 | 1 C8 | 1 A7 | 1 B7 | 1 C7
owl_defend B8 -> 0
checked solver

title two stones on the 1-2 and 2-2 points with no room: dead
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O . . .
O . O O . O . X .
O O O O O O O X .
to_move black
owl_attack H2 -> 1 PASS | 1 G3 | 1 H3 | 1 J3 | 1 G2 | 1 J2 | 1 J1
owl_defend H2 -> 0
checked solver

title second-line group of three in the corner: dead
boardsize 9
X X X . X X . . .
X . X X X X O O O
X X X . X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move white
owl_attack J8 -> 1 PASS | 1 G9 | 1 H9 | 1 J9
owl_defend J8 -> 0
checked solver

title straight four on the edge with both ends closed: alive
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X .
X O O O O O O X X
X O . . . . O X .
to_move black
owl_attack B2 -> 0
owl_defend B2 -> 1 PASS | 1 D1 | 1 E1
checked solver

title corner group with an eye at the 1-1 point and a straight three: alive with correct answers
boardsize 9
X . X O O O O O O
X X X O . O O . O
. X X O O O O O O
X . X O O O O O O
X . X O . O O . O
X . X O O O O O O
X X O O O O O O O
O O O O . O O . O
. O . O O O O O O
to_move white
owl_attack C9 -> 0
owl_defend C9 -> 1 PASS | 1 B9 | 1 A7 | 1 B6 | 1 B5 | 1 B4
checked solver

title edge group with two eyes, one of them false: dead
boardsize 9
. O X . X . X O .
O O X X O X X O O
. O O O O O O O .
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move black
owl_attack G8 -> 1 PASS | 1 D9 | 1 F9
owl_defend G8 -> 0
checked solver

title corner group whose second eye is false: dead
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O X O X . X X X
. O . O X X X . X
O O O O X . X X X
to_move white
owl_attack A3 -> 1 PASS | 1 C2
owl_defend A3 -> 0
checked solver

title large corner group with ten points of eye space: alive
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X . X O O O O
X X X X X O . . O
X X X . X O . . O
X . X X X O . . .
X X X . X O . . .
to_move black
owl_attack F1 -> 0
owl_defend F1 -> 1 PASS | 1 G4 | 1 H4 | 1 G3 | 1 H3 | 1 G2 | 1 H2 | 1 J2 | 1 G1 | 1 H1 | 1 J1
checked solver

title two-point eye and a one-point eye on the edge: alive
boardsize 11
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
. O X X X X X X O O O
O O X . . X . X O O .
to_move white
owl_attack C2 -> 0
owl_defend C2 -> 1 PASS | 1 D1 | 1 E1
checked solver

title group with a two-point eye only: dead
boardsize 9
X X X X X X . X .
X . X X . X X X X
X X X X X X X O O
X X X X X X X O O
X . X X . X X O .
X X X X X X X O .
X X X X X X X O O
X . X X . X X X X
X X X X X X . X .
to_move white
owl_attack H3 -> 1 PASS | 1 J5 | 1 J4
owl_defend H3 -> 0
checked solver

title edge straight three with the attacker's stone already on the vital point: dead
boardsize 9
. X . X X X X X X
X X X X . X X . X
O O X X X X X X X
. O X X X X X X X
X O X X . X X . X
. O X X X X X X X
O O X X X X X X X
X X X X . X X . X
. X . X X X X X X
to_move white
owl_attack B7 -> 1 PASS | 1 A6 | 1 A4
owl_defend B7 -> 0
checked solver

title corner bent three with an attacker stone in atari on the 1-2 point: critical
boardsize 9
O O O O O O X . .
O . O O . O X X O
O O O O O O O X X
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move black
owl_attack H8 -> 1 H9 | 1 J9
owl_defend H8 -> 1 J9
genmove black -> J9
checked solver

title big corner group with two separate eye spaces: alive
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
O O O O O O O O O O O O O
X X X X X X O . O O . O .
. . X . . X O O O O O O O
X X X X X X O . O . O . O
to_move white
owl_attack A3 -> 0
owl_defend A3 -> 1 PASS | 1 A2 | 1 B2 | 1 D2 | 1 E2
checked solver

title group with two false eyes on the edge: dead
boardsize 11
X . X X X X X X X X X
X X X . X X . X X . X
O O X X X X X X X X X
. O X X X X X X X X X
O X X . X X . X X . X
. O X X X X X X X X X
O O X X X X X X X X X
. X X . X X . X X . X
O O X X X X X X X X X
X X X X X X X X X X X
. X X . X X . X X . X
to_move white
owl_attack B9 -> 1 PASS | 1 A8 | 1 A4
owl_defend B9 -> 0
checked solver

title corner group with two eyes on the first line and an outside liberty: alive
boardsize 11
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O X X
O O O O O O O O O X .
O . O O . O O . O X X
O O O O O O O O O X .
to_move white
owl_attack K1 -> 0
owl_defend K1 -> 1 PASS | 1 L5
checked solver

title three stones on the third line with no room below: dead
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
. X X O O O X X .
X X X . . . X X X
. X X X X X X X .
to_move white
owl_attack D3 -> 1 PASS | 1 D2 | 1 E2 | 1 F2
owl_defend D3 -> 0
checked solver
