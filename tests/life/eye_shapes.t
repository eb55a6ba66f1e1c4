# Life and death: eye shapes in the corner, on the edge and in the centre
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

title corner straight three, the defender to move: lives at the middle point
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X . X X X
O O O O X X X . X
. . . O X . X X X
to_move white
owl_attack A2 -> 1 B1
owl_defend A2 -> 1 B1
genmove white -> B1
checked solver

title corner straight three, the attacker to move: kills at the middle point
boardsize 13
. X O . O O O O O O O O O
. X O O O . O O . O O . O
. X O . O O O O O O O O O
X X O O O O O O O O O O O
O O O . O . O O . O O . O
O . O O O O O O O O O O O
O O O O O O O O O O O O O
. O . O O . O O . O O . O
O O O O O O O O O O O O O
. O O O O O O O O O O O O
O O . O O . O O . O O . O
. O O O O O O O O O O O O
O O . O . O . O . O . O .
to_move white
owl_attack B13 -> 1 A12
owl_defend B13 -> 1 A12
genmove white -> A12
checked solver

title corner straight three with an outside liberty: still the middle point
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X X .
X X X X X X X O O
X X X X X X X O .
X . X X . X X O .
X X X X X X X O .
to_move black
owl_attack H1 -> 1 J2
owl_defend H1 -> 1 J2
genmove black -> J2
checked solver

title edge straight three: the middle point decides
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
O O O X X X X X O O O
O . O X . . . X O O .
to_move white
owl_attack E2 -> 1 F1
owl_defend E2 -> 1 F1
genmove white -> F1
checked solver

title centre straight three: the middle point decides
boardsize 9
X X X . X . X X X
X . X X X X X . X
X X X O O O X X X
X X X O . O X X X
X . X O . O X . X
X X X O . O X X X
X X X O O O X X X
X . X X X X X . X
X X X . X . X X X
to_move white
owl_attack F6 -> 1 E5
owl_defend F6 -> 1 E5
genmove white -> E5
checked solver

title corner bent three: the vital point is the corner point
boardsize 9
X X X X X X O . .
X . X X . X O O .
X X X X X X X O O
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack H8 -> 1 J9
owl_defend H8 -> 1 J9
genmove black -> J9
checked solver

title corner bent three, the defender to move
boardsize 11
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
. O . O O O O O O O O
O O O O . O O . O O .
X X O O O O O O O O O
. X X O O O O O O O O
. . X O . O O . O O .
to_move black
owl_attack B2 -> 1 A1
owl_defend B2 -> 1 A1
genmove black -> A1
checked solver

title edge bent three: the vital point is the bend
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O X X X
O . O O . O X . .
O O O O O O X X .
O O O O O O O X X
O . O O . O O O O
O O O O O O . O .
to_move black
owl_attack H4 -> 1 J5
owl_defend H4 -> 1 J5
genmove black -> J5
checked solver

title centre bent three: killed or saved at the bend
boardsize 13
X X X X X X X X X X X X .
X . X X . X X . X X . X X
X X X X X X X X X X X X .
X X X X X X X X X X X X X
X . X X X O O O X X . X .
X X X X O O . O X X X X X
X X X X O . . O X X X X .
X . X X O O O O X X . X X
X X X X X X X X X X X X .
X X X X X X X X X X X X X
X . X X . X X . X X . X .
X X X X X X X X X X X X X
. X . X . X . X . X . X .
to_move black
owl_attack F9 -> 1 G7
owl_defend F9 -> 1 G7
genmove black -> G7
checked solver

title corner straight four is alive without outside liberties
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
X X X X X O O . O
. . . . X O O O O
to_move white
owl_attack A2 -> 0
owl_defend A2 -> 1 PASS | 1 B1 | 1 C1
checked solver

title edge straight four is alive
boardsize 11
X . X X X X X X X X X
X X X . X X . X X . X
O O X X X X X X X X X
. O X X X X X X X X X
. O X . X X . X X . X
. O X X X X X X X X X
. O X X X X X X X X X
O O X . X X . X X . X
X X X X X X X X X X X
X X X X X X X X X X X
. X X . X X . X X . X
to_move black
owl_attack B8 -> 0
owl_defend B8 -> 1 PASS | 1 A7 | 1 A6
checked solver

title edge bent four is alive
boardsize 9
. X O . . . O X .
X X O . O O O X X
. X O O O X X X .
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack G8 -> 0
owl_defend G8 -> 1 PASS | 1 D9 | 1 E9
checked solver

title bent four in the corner: the placement at the 2-1 point makes a ko
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O X X . X X X
. O O O X X X . X
. . . O X . X X X
to_move black
owl_attack B3 -> 2 B1
owl_defend B3 -> 1 A1 | 1 B1
genmove black -> B1
checked solver

title bent four in the corner, the defender to move: lives at the 2-1 point or the corner
boardsize 13
O . O . O . O O O X . . .
O O O O O O O . O X X X .
. O . O O . O O O O X X X
O O O O O O O O . O O O O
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
owl_attack M11 -> 2 M13
owl_defend M11 -> 1 M13 | 1 N13
genmove black -> M13 | N13
checked solver

title corner square four is dead
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X O O O
X . X X . X O . .
X X X X X X O . .
to_move white
owl_attack G1 -> 1 PASS | 1 H2 | 1 J2 | 1 H1 | 1 J1
owl_defend G1 -> 0
checked solver

title centre square four is dead
boardsize 9
. O . O . O O O O
O O O O O O O . O
. O X X X X O O O
O O X . . X O O O
. O X . . X O . O
O O X X X X O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move black
owl_attack C7 -> 1 PASS | 1 D6 | 1 E6 | 1 D5 | 1 E5
owl_defend C7 -> 0
checked solver

title edge pyramid four: the centre point of the T decides
boardsize 9
. X . X X X X X X
X X X X . X X . X
O O X X X X X X X
. O O X X X X X X
. . O X . X X . X
. O O X X X X X X
O O X X X X X X X
X X X X . X X . X
. X . X X X X X X
to_move black
owl_attack C6 -> 1 A5
owl_defend C6 -> 1 A5
genmove black -> A5
checked solver

title centre pyramid four: the centre point of the T decides
boardsize 13
. O . O . O . O . O . O .
O O O O O O O O O O O O O
. O . O O . O O . O O . O
O O O O O O O O O O O O O
. O O O O O O O O O O O O
O O . O X X X X X O O . O
. O O O X . . . X O O O O
O O O O X X . X X O O O O
. O . O O X X X O O O . O
O O O O O O O O O O O O O
. O O O O O O O O O O O O
O O . O O . O O . O O . O
. O O O O O O O O O O O O
to_move black
owl_attack H5 -> 1 G7
owl_defend H5 -> 1 G7
genmove black -> G7
checked solver

title corner bulky five: the vital point next to three of the five
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O X X . X X X
. . O O X X X . X
. . . O X . X X X
to_move black
owl_attack B3 -> 1 B1
owl_defend B3 -> 1 B1
genmove black -> B1
checked solver

title corner bulky five, the defender to move
boardsize 11
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O . O .
O . O O . O . O O O O
O O O O O O O O O X X
O O O O O O . O X X .
O . O O . O O O X . .
O O O O O O . O X . .
to_move black
owl_attack J2 -> 1 L2
owl_defend J2 -> 1 L2
genmove black -> L2
checked solver

title centre bulky five: the vital point next to three of the five
boardsize 9
. O . O . O O O O
O O O O O O O . O
. O O X X X O O O
O O X . . X O O O
. O X . . X O . O
O O X X . X O O O
. O O X X X O O O
O O O O O O O . O
. O . O . O O O O
to_move black
owl_attack C4 -> 1 E5
owl_defend C4 -> 1 E6 | 1 D5 | 1 E5
genmove black -> E6 | D5 | E5
checked solver

title centre crossed five: the centre point decides
boardsize 9
. X . X . X . X .
X X X X X X X X X
. X X O O O X X .
X X O O . O O X X
. X O . . . O X .
X X O O . O O X X
. X X O O O X X .
X X X X X X X X X
. X . X . X . X .
to_move black
owl_attack D7 -> 1 E5
owl_defend D7 -> 1 E5
genmove black -> E5
checked solver

title edge crossed five: the centre point decides
boardsize 11
. O O X X . X X O . O
O O O X . . . X O O O
O O O X X . X X O O O
. O O O X X X O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
to_move black
owl_attack G8 -> 1 F10
owl_defend G8 -> 1 F10
genmove black -> F10
checked solver

title centre rabbity six: the centre point decides
boardsize 11
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O X X X O O O O
. O O X X . X X O . O
O O O X . . . X O O O
O O O X . . X X O O O
. O O X X X X O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
to_move black
owl_attack H7 -> 1 F6
owl_defend H7 -> 1 E6 | 1 F6 | 1 F5
genmove black -> E6 | F6 | F5
checked solver

title centre rabbity six, the attacker to move
boardsize 19
X X X X X X X X X X X X X X X X X X .
X . X X . X X . X X . X X . X X . X X
X X X X X X X X X X X X X X X X X X .
X X X X X X X X X X X X X X X X X X X
X . X X . X X . X X . X X . X X . X .
X X X X X X X X X X X X X X X X X X X
X X X X X X X X X X X X X X X X X X .
X . X X . X X X O O O X X . X X . X X
X X X X X X X O O . O O X X X X X X .
X X X X X X X O . . . O X X X X X X X
X . X X . X X O O . . O X . X X . X .
X X X X X X X X O O O O X X X X X X X
X X X X X X X X X X X X X X X X X X .
X . X X . X X . X X . X X . X X . X X
X X X X X X X X X X X X X X X X X X .
X X X X X X X X X X X X X X X X X X X
X . X X . X X . X X . X X . X X . X .
X X X X X X X X X X X X X X X X X X X
. X . X . X . X . X . X . X . X . X .
to_move black
owl_attack J12 -> 1 K10
owl_defend J12 -> 1 K10 | 1 L10 | 1 K9
genmove black -> K10
checked solver

title rectangular six in the corner without outside liberties: killed at the 2-2 point
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O O X . X X X
. . . O X X X . X
. . . O X . X X X
to_move black
owl_attack A3 -> 1 B2
owl_defend A3 -> 1 B2 | 1 B1
genmove black -> B2
checked solver

title rectangular six in the corner with one outside liberty: ko
boardsize 9
. . X O O O O O O
. . X O . O O . O
. . X O O O O O O
X X X O O O O O O
. O O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move white
owl_attack C9 -> 2 A8
owl_defend C9 -> 1 A8 | 1 B8
genmove white -> A8
checked solver

title rectangular six in the corner with two outside liberties: alive
boardsize 11
. X X . X X . O . . .
X X X X X X . O . . .
X X X X X X X O O O O
. X X . X X X X X X X
X X X X X X . X . X .
X X X X X X X X X X X
. X X . X X . X X . X
X X X X X X X X X X X
X X X X X X X X X X X
. X X . X X . X X . X
X X X X X X X X X X X
to_move black
owl_attack L9 -> 0
owl_defend L9 -> 1 PASS | 1 K11 | 1 K10
checked solver

title rectangular six on the edge is alive
boardsize 9
. O X . . . X O .
O O X . . . X O O
. O X X X X X O .
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move white
owl_attack G7 -> 0
owl_defend G7 -> 1 PASS | 1 E9 | 1 E8
checked solver

title centre rectangular six is alive
boardsize 11
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X O O O O O X X X
X . X O . . . O X X .
X X X O . . . O X X X
X X X O O O O O X X X
X . X X X X X X X X .
X X X . X . X . X X X
X X X X X X X X X X X
X . X X . X X . X X .
to_move black
owl_attack D8 -> 0
owl_defend D8 -> 1 PASS | 1 F7 | 1 F6
checked solver

title square nine in the corner is alive
boardsize 9
. . . O X . X X X
. . . O X X X . X
. . . O X . X X X
O O O O X X X X X
X X X X X . X . X
X . X . X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack D9 -> 0
owl_defend D9 -> 1 PASS | 1 A9 | 1 B9 | 1 C9 | 1 A8 | 1 B8 | 1 C8 | 1 A7 | 1 B7
checked solver

title corner straight five along the edge is alive
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O X X
O . O O . O O X .
O O O O O O O X .
O O O O O O O X .
O . O O . O O X .
O O O O O O O X .
to_move white
owl_attack H1 -> 0
owl_defend H1 -> 1 PASS | 1 J5 | 1 J4 | 1 J3 | 1 J2 | 1 J1
checked solver

title corner L of five points around the corner point: the defender needs the 2-1 point
# the attacker kills at the 2-1 point or at the end of the short arm on the side
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
. O X X X . X X X
. O O O X X X . X
. . . O X . X X X
to_move black
owl_attack B3 -> 1 A3 | 1 B1
owl_defend B3 -> 1 B1
genmove black -> A3 | B1
checked solver

title two separate eyes in the corner: alive
boardsize 9
O O O O . X . X .
O . O O X X X X X
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
to_move white
owl_attack H8 -> 0
owl_defend H8 -> 1 PASS | 1 E9
checked solver

title one eye of two points on the edge is dead
boardsize 9
. X . X X X X X X
X X X X . X X . X
O O X X X X X X X
. O X X X X X X X
. O X X . X X . X
O O X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move white
owl_attack B6 -> 1 PASS | 1 A6 | 1 A5
owl_defend B6 -> 0
checked solver

title corner bent four with its bend above the 3-1 point: critical
boardsize 9
. O X X X X X X X
. O O X . X X . X
. . O X X X X X X
O O X X X X X X X
X X X X . X X . X
. X . X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack C8 -> 1 A8 | 1 A7
owl_defend C8 -> 1 A8 | 1 A7
genmove black -> A8 | A7
checked solver

title edge bulky five: the vital point next to three of the five
boardsize 11
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X . X . X . X X X
X . X X X X X X X X .
X X X X O O O X X X X
X X X O O . . O X X X
X . X O . . . O X X .
to_move white
owl_attack E3 -> 1 G2 | 1 F1 | 1 G1
owl_defend E3 -> 1 F1
genmove white -> F1
checked solver

title edge rabbity six: the centre point decides
boardsize 11
X . X X . X X . X X .
X X X X X X X X X X X
X X X X X X X X X X X
X . X X . X X X O O O
X X X X X X X O O . .
X X X X X X X O . . .
X . X X . X X O O . O
X X X X X X X X O O O
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
to_move black
owl_attack H5 -> 1 K6
owl_defend H5 -> 1 K7 | 1 K6 | 1 L6
genmove black -> K6
checked solver

title centre straight three with an outside liberty: the middle point decides
boardsize 11
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
. O O O O O O O O O O
O O X X X X X O O O .
. O X . . . X . O O O
O O X X X X X O O O O
. O O O O O O O O O .
O O . O . O . O . O O
O O O O O O O O O O O
O . O O . O O . O O .
to_move white
owl_attack D7 -> 1 E6
owl_defend D7 -> 1 E6
genmove white -> E6
checked solver

title corner straight three, the defender to move on the largest board
boardsize 19
X . X . X . X . X . X . X X X O . . .
X X X X X X X X X X X X X . X O O O O
. X . X X . X X . X X . X X X X X X X
X X X X X X X X X X X X X X . X . X .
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
to_move white
owl_attack T18 -> 1 S19
owl_defend T18 -> 1 S19
genmove white -> S19
checked solver

title corner bent three, the attacker to move on a 13x13 board
boardsize 13
. . O X X X X X X X X X X
. O O X X . X X . X X . X
O O X X X X X X X X X X X
X X X X X X X X X X X X X
. X . X X . X X . X X . X
X X X X X X X X X X X X X
. X X X X X X X X X X X X
X X . X X . X X . X X . X
. X X X X X X X X X X X X
X X X X X X X X X X X X X
. X . X X . X X . X X . X
X X X X X X X X X X X X X
. X . X . X . X . X . X .
to_move black
owl_attack B12 -> 1 A13
owl_defend B12 -> 1 A13
genmove black -> A13
checked solver

title edge pyramid four, the defender to move
boardsize 13
. O . O X . . . X O . O .
O O O O X X . X X O O O O
. O . O O X X X O O O . O
O O O O O O O O O O O O O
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
owl_attack H11 -> 1 G13
owl_defend H11 -> 1 G13
genmove black -> G13
checked solver

title centre crossed five, the defender to move
boardsize 13
. O O O O O O O O O O O O
O O . O O . O O . O O . O
. O O O O O O O O O O O O
O O O O O O O O O O O O O
. O . O O X X X O O O . O
O O O O X X . X X O O O O
. O O O X . . . X O O O O
O O . O X X . X X O O . O
. O O O O X X X O O O O O
O O O O O O O O O O O O O
. O . O O . O O . O O . O
O O O O O O O O O O O O O
. O . O . O . O . O . O .
to_move black
owl_attack J8 -> 1 G7
owl_defend J8 -> 1 G7
genmove black -> G7
checked solver

title corner bulky five, the attacker to move on the largest board
boardsize 19
. X . X . X . X . X . X . X . X . X X
X X X X X X X X X X X X X X X X X X .
X . X X . X X . X X . X X . X X . X X
X X X X X X X X X X X X X X X X X X .
X X X X X X X X X X X X X X X X X X X
X . X X . X X . X X . X X . X X . X .
X X X X X X X X X X X X X X X X X X X
X X X X X X X X X X X X X X X X X X .
X . X X . X X . X X . X X . X X . X X
X X X X X X X X X X X X X X X X X X .
X X X X X X X X X X X X X X X X X X X
X . X X . X X . X X . X X . X X . X .
X X X X X X X X X X X X X X X X X X X
X X X X X X X X X X X X X X X . X . X
X . X X . X X . X X . X X . X X X X X
X X X X X X X X X X X X X X X X X O O
X X X X X X X X X X X X X X X X O O .
X . X X . X X . X X . X X . X X O . .
X X X X X X X X X X X X X X X X O . .
to_move black
owl_attack R2 -> 1 T2
owl_defend R2 -> 1 T2
genmove black -> T2
checked solver

title rectangular six in the corner without outside liberties, the defender to move
boardsize 11
. . X O . O O O O O O
. . X O O O . O O . O
. . X O . O O O O O O
X X X O O O O O O O O
O O O O . O . O O . O
. O . O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
to_move black
owl_attack C11 -> 1 B10
owl_defend C11 -> 1 A10 | 1 B10
genmove black -> A10 | B10
checked solver

title rectangular six in the corner with one outside liberty, the defender to move
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X X .
X X X X X X O O O
X X X X X X O . .
X . X X . X O . .
X X X X X X O . .
to_move white
owl_attack G1 -> 2 J2
owl_defend G1 -> 1 H2 | 1 J2
genmove white -> H2 | J2
checked solver

title bent four in the corner with an outside liberty: the placement still makes ko
boardsize 9
X X X X . O . . .
X . X X X O O O .
X X X . X X O O O
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack H7 -> 2 H9
owl_defend H7 -> 1 H9 | 1 J9
genmove black -> H9
checked solver

title centre bent three with an outside liberty: still the bend
boardsize 11
. X X . X X . X X . X
X X X X X X X X X X X
X X X . X . X . X X X
. X X X X X X X X . X
X X X X O O O O X X X
X X X X O . . O X X X
. X X . O . O O X . X
X X X X O O O X X X X
X X X X X X X X X X X
. X X . X X . X X . X
X X X X X X X X X X X
to_move white
owl_attack G4 -> 1 F6
owl_defend G4 -> 1 F6
genmove white -> F6
checked solver

title edge straight three, the defender to move
boardsize 9
. X . X X X X X X
X X X X . X X . X
O O X X X X X X X
. O X X X X X X X
. O X X . X X . X
. O X X X X X X X
O O X X X X X X X
X X X X . X X . X
. X . X X X X X X
to_move white
owl_attack B6 -> 1 A5
owl_defend B6 -> 1 A5
genmove white -> A5
checked solver

title centre rabbity six, the defender to move on a 13x13 board
boardsize 13
. X . X . X . X . X . X .
X X X X X X X X X X X X X
X . X X . X X . X X . X .
X X X X X X X X X X X X X
X X X X X O O O O X X X .
X . X X O O . . O X . X X
X X X X O . . . O X X X .
X X X X O O . O O X X X X
X . X X X O O O X X . X .
X X X X X X X X X X X X X
X X X X X X X X X X X X .
X . X X . X X . X X . X X
X X X X X X X X X X X X .
to_move white
owl_attack E6 -> 1 G7
owl_defend E6 -> 1 G8 | 1 G7 | 1 H7
genmove white -> G8 | G7 | H7
checked solver

title edge bent three, the attacker to move
boardsize 11
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X . X . X . X X X
X . X X X X X X X X .
X X X X O O O X . X X
X X X O O . O X X X X
X . X O . . O X . X .
to_move black
owl_attack E2 -> 1 F1
owl_defend E2 -> 1 F1
genmove black -> F1
checked solver

title corner L of five points around the corner point, the defender to move
boardsize 11
. O O . O . O X . . .
O O O O O O O X X X .
O O O O O . O O O X .
. O O . O O O O O O O
O O O O O O . O . O .
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
to_move black
owl_attack K9 -> 1 K11 | 1 L9
owl_defend K9 -> 1 K11
genmove black -> K11
checked solver

title bent four in the corner, the defender to move on the largest board
boardsize 19
. O . O . O . O . O . O . O . O . O O
O O O O O O O O O O O O O O O O O O .
O . O O . O O . O O . O O . O O . O O
O O O O O O O O O O O O O O O O O O .
O O O O O O O O O O O O O O O O O O O
O . O O . O O . O O . O O . O O . O .
O O O O O O O O O O O O O O O O O O O
O O O O O O O O O O O O O O O O O O .
O . O O . O O . O O . O O . O O . O O
O O O O O O O O O O O O O O O O O O .
O O O O O O O O O O O O O O O O O O O
O . O O . O O . O O . O O . O O . O .
O O O O O O O O O O O O O O O O O O O
O O O O O O O O O O O O O O O O O . O
O . O O . O O . O O . O O . O . O O O
O O O O O O O O O O O O O O O O O X X
O O O O O O O O O O O O O O O O X X .
O . O O . O O . O O . O O . O O X X .
O O O O O O O O O O O O O O O O X . .
to_move black
owl_attack R2 -> 2 T2
owl_defend R2 -> 1 T2 | 1 T1
genmove black -> T2 | T1
checked solver

title corner square four, the attacker to move: no move is needed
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
X X X O . O O . O O . O .
. . X O O O O O O O O O O
. . X O . O . O . O . O .
to_move white
owl_attack A3 -> 1 PASS | 1 A2 | 1 B2 | 1 A1 | 1 B1
owl_defend A3 -> 0
checked solver

title edge bent four, the defender to move: alive without a move
boardsize 11
O . O O . O O . O O .
O O O O O O O O O O O
O O O O O O O O O O O
O . O O . O . O X X X
O O O O O O O O X . .
O O O O O O . O X X .
O . O O . O O O O X .
O O O O O O . O O X X
O O O O O O O O O O O
O . O O . O O . O O .
O O O O O O O O O O O
to_move black
owl_attack K4 -> 0
owl_defend K4 -> 1 PASS | 1 L7 | 1 L6
checked solver

title corner straight four, the defender to move on the largest board
boardsize 19
. O X . X X X X X X X X X X X X X X X
. O X X X . X X . X X . X X . X X . X
. O X . X X X X X X X X X X X X X X X
. O X X X X X X X X X X X X X X X X X
O O X . X . X X . X X . X X . X X . X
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
X X X X X X X X X X X X X X X X X X X
. X . X X . X X . X X . X X . X X . X
X X X X X X X X X X X X X X X X X X X
. X . X . X . X . X . X . X . X . X .
to_move white
owl_attack B19 -> 0
owl_defend B19 -> 1 PASS | 1 A18 | 1 A17
checked solver

title centre rectangular six, the defender to move
boardsize 13
. O . O . O . O . O . O .
O O O O O O O O O O O O O
. O . O O . O O . O O . O
O O O O O O O O O O O O O
. O O O O O O O O O O O O
O O . O X X X X X O O . O
. O O O X . . . X O O O O
O O O O X . . . X O O O O
. O . O X X X X X O O . O
O O O O O O O O O O O O O
. O O O O O O O O O O O O
O O . O O . O O . O O . O
. O O O O O O O O O O O O
to_move black
owl_attack J5 -> 0
owl_defend J5 -> 1 PASS | 1 G7 | 1 G6
checked solver

title rectangular six in the corner with an attacker stone on the 1-1 point: the 2-2 point kills
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O . O
. . O O O O O O O
X X X X O O O O O
. . . X O O O . O
O . . X O O O O O
to_move white
owl_attack D1 -> 1 B2
owl_defend D1 -> 1 B2 | 1 B1
genmove white -> B2
checked solver

title two-by-four corner space with an attacker stone at the 3-2 point, the defender to move
# The hane at the 2-2 point kills: the attacker's square on the 2-2, 3-2,
# 2-1 and 3-1 points shares two liberties with the defender, and a
# throw-in at one of them leaves a bulky five when the defender captures.
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
X X X X X O O O O
. . O . X O . O O
. . . . X O O O O
to_move black
owl_attack A3 -> 1 B2
owl_defend A3 -> 1 A2 | 1 B1 | 1 D1
genmove black -> A2 | B1 | D1
checked solver

title four attacker stones in a square in the corner, the two liberties on tails at opposite corners of the square: dead
# The square and the defender share the two liberties, which the defender
# cannot fill; the attacker's throw-in on a tail is captured with the
# square, and the bulky five left dies at its vital point.  The space is
# one eye, not two by its size.
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
X X X X X O O O O
X O O . X O O O O
. O O X X O O O O
to_move black
owl_attack A3 -> 1 PASS | 1 D2 | 1 A1
owl_defend A3 -> 0
checked solver

title four attacker stones in a square in the corner, the two liberties on tails side by side: dead
# As above, with both tails on the first line.
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
X X X X X O O O O
X O O X X O O O O
. O O . X O O O O
to_move black
owl_attack A3 -> 1 PASS | 1 A1 | 1 D1
owl_defend A3 -> 0
checked solver
