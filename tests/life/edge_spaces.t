# Life and death: first-line spaces, the rectangular six and the square nine
# on the edge, with and without attacker stones inside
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

title five second-line stones in the corner under the attacker's stone: the 1-2 point on the side lives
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
. O O O O O X X X X X X X
. . . . . . X X X X X X X
to_move white
owl_attack B2 -> 1 A2 | 1 E1 | 1 F1
owl_defend B2 -> 1 A2
genmove white -> A2
checked solver

title five second-line stones in the corner, the first line one point longer at the far end: the 1-2 point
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
. O O O O O X X X X X X X
. . . . . . . X X X X X X
to_move white
owl_attack B2 -> 1 A2 | 1 E1
owl_defend B2 -> 1 A2
genmove white -> A2
checked solver

title L-shaped group, three and four, with an attacker stone at the far end of the long arm: the 1-1 point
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
. O X X X X X X X X X X X
. O X X X X X X X X X X X
. O O O O X X X X X X X X
. . . . X X X X X X X X X
to_move white
owl_attack B2 -> 1 A4 | 1 D1
owl_defend B2 -> 1 A1
genmove white -> A1
checked solver

title L-shaped group, three and four, with an attacker stone at the end of the short arm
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
X O X X X X X X X X X X X
. O X X X X X X X X X X X
. O O O O X X X X X X X X
. . . . . X X X X X X X X
to_move white
owl_attack B2 -> 1 A3 | 1 E1
owl_defend B2 -> 1 A3 | 1 B1
genmove white -> A3 | B1
checked solver

title L-shaped group, three and three, with an attacker placement in the middle of an arm: atari it from the end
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
. O X X X X X X X X X X X
. O X X X X X X X X X X X
. O O O X X X X X X X X X
. . X . X X X X X X X X X
to_move white
owl_attack B2 -> 1 A4 | 1 A3 | 1 A2 | 1 B1 | 1 D1
owl_defend B2 -> 1 D1
genmove white -> D1
checked solver

title seven stones on the second line with a placement under the second: atari it from the end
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
to_move white
owl_attack C2 -> 1 C1 | 1 E1 | 1 H1 | 1 J1
owl_defend C2 -> 1 C1
genmove white -> C1
checked solver

title four second-line stones in the corner ending in a descent: the 1-2 point on the side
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
. O O O O X X X X X X X X
. . . . O X X X X X X X X
to_move white
owl_attack B2 -> 1 A2 | 1 C1
owl_defend B2 -> 1 A2
genmove white -> A2
checked solver

title L-shaped group, two and two, the side ending in a descent: the 1-2 point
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
O O X X X X X X X X X X X
. O X X X X X X X X X X X
. O O X X X X X X X X X X
. . . X X X X X X X X X X
to_move white
owl_attack B2 -> 1 A2 | 1 C1
owl_defend B2 -> 1 A2
genmove white -> A2
checked solver

title rectangular six on the edge with a placement at the middle of the first line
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
X O O O O O X X X X X X X
X O . . . O X X X X X X X
X O . X . O X X X X X X X
to_move white
owl_attack C3 -> 1 D2
owl_defend C3 -> 1 D2
genmove white -> D2
checked solver

title rectangular six on the edge with attacker stones at a second-line corner and the first-line corner below it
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
X O O O O O X X X X X X X
X O X . . O X X X X X X X
X O X . . O X X X X X X X
to_move white
owl_attack C3 -> 1 D2
owl_defend C3 -> 1 D2 | 1 D1
genmove white -> D2 | D1
checked solver

title rectangular six on the edge with an attacker stone at one end of its first line: the middle of the second line kills
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O O . . O O O O O
O X X X X X O O O
O X . . . X O O O
O X O . . X O O O
to_move white
owl_attack F1 -> 1 D2
owl_defend F1 -> 1 D2 | 1 D1
genmove white -> D2
checked solver

title rectangular six on the edge with an attacker stone at one end of its second line: alive
# When the attacker fills the second line and the defender takes the
# middle of the first, the two sides share the two first-line liberties
# left: neither can fill one, a seki.
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O X X X X X O O O
O X O . . X O . O
O X . . . X O O O
to_move white
owl_attack B1 -> 0
owl_defend B1 -> 1 PASS | 1 D2 | 1 D1
checked solver

title square nine on the edge with an attacker stone at its centre: alive
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O X X X X X O O O
O X . . . X O . O
O X . O . X O O O
O X . . . X O O O
to_move white
owl_attack B1 -> 0
owl_defend B1 -> 1 PASS | 1 D3 | 1 C2 | 1 E2 | 1 C1 | 1 D1 | 1 E1
checked solver

title five points on the first line with attacker stones at the second and fourth: alive
# Joining the two stones at the middle point leaves a seki on the two end
# points.
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O O O O O O O O O
O X X X X X X X O
O X . O . O . X O
to_move white
owl_attack B2 -> 0
owl_defend B2 -> 1 PASS | 1 E1
checked solver

title corner space four wide and two high with the defender on the 1-1 and 4-1 points and an attacker stone at the 2-2 point: the 3-2 point decides
# The attacker's 3-2 point leaves one eye; the defender's makes two.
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
O O O O O X X X X X X X X
. X . . O X X X X X X X X
O . . O O X X X X X X X X
to_move black
owl_attack A3 -> 1 C2
owl_defend A3 -> 1 C2
genmove black -> C2
checked solver

title corner space four wide and two high with the defender on the 1-2 point and attacker stones at the 2-1 and 4-1 points: the 3-2 point decides
# The attacker's 3-2 point leaves one eye.  After the defender's, the
# attacker's connection at the 3-1 point leaves the defender and the three
# stones sharing the three liberties left: neither side can fill one, a
# seki.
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
O O O O O X X X X X X X X
O . . . O X X X X X X X X
. X . X O X X X X X X X X
to_move black
owl_attack A3 -> 1 C2
owl_defend A3 -> 1 C2
genmove black -> C2
checked solver

title corner space with the defender on the 1-2 point and the first line open at its end: the 2-1 point decides
# The attacker's 2-1 point leaves one eye; the defender's 2-1 or 3-1 point
# makes two.
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X X X X . X X . X
X X X X X X X X X
O O O O X X X X X
O . . O X X X X X
. . . . X X X X X
to_move black
owl_attack A3 -> 1 B1
owl_defend A3 -> 1 B1 | 1 C1
genmove black -> B1
checked solver

title space on the side beside a defender's second-line stone, the first line open at its end: the second first-line point decides
# The attacker's point under the first empty second-line point leaves one
# eye; the defender's there or on the first-line point beyond makes two.
boardsize 11
X X X X X X X X X X X
X . X X . X X . X . X
X X X X X X X X X X X
X X X X X X X X X X X
X . X . X . X . X . X
X X X X X X X X X X X
X X X X X X X X X X X
X X X X X X X X X X X
X X X O O O O O X X X
X X X O O . . O X X X
X X X O . . . . X X X
to_move black
owl_attack D3 -> 1 F1
owl_defend D3 -> 1 F1 | 1 G1
genmove black -> F1
checked solver

title space on the side five wide and two high whose first line ends at an attacker stone: the points two in from it decide
# The attacker's placement on the second or the first line two points in
# from its stone leaves one eye, with the wall's outside liberty too; the
# owl answered with the first-line point beside the stone, which fails.
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X X X X . X X . X
X X . X X X X X X
X O O O O O O O X
X O . . . . . O X
X O . . . . . X X
to_move black
owl_attack B3 -> 1 F2 | 1 F1
owl_defend B3 -> 1 D2 | 1 F2 | 1 G2 | 1 D1 | 1 F1 | 1 G1
genmove black -> F2 | F1
checked solver

title corner space four wide and two high with the defender on the 2-2 point, an attacker stone at the 3-1 point and three outside liberties: alive
# The attacker's 2-1 point leaves his two first-line stones two liberties
# under the defender's stones; once the defender holds the 3-2 point, the
# atari from the open end at the 4-1 point captures them.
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
. X . X X X X X X X X X X
O O O O O X X X X X X X X
. O . . O . X X X X X X X
. . X . O X X X X X X X X
to_move black
owl_attack A3 -> 0
owl_defend A3 -> 1 PASS | 1 A4 | 1 C4 | 1 A2 | 1 C2 | 1 D2 | 1 F2 | 1 A1 | 1 B1 | 1 D1
checked solver

title corner space four wide and two high with the defender on the 2-2 point, an attacker stone at the 2-1 point and two outside liberties: alive
# The atari on the 2-1 stone from the corner: when the attacker runs to the
# 3-1 point, the defender's 3-2 point and then the atari from the open end
# at the 4-1 point capture the two stones under the defender's.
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
. X . X X X X X X X X X X
O O O O O X X X X X X X X
. O . . O X X X X X X X X
. X . . O X X X X X X X X
to_move white
owl_attack A3 -> 0
owl_defend A3 -> 1 PASS | 1 A4 | 1 C4 | 1 A2 | 1 C2 | 1 A1 | 1 C1 | 1 D1
checked solver
