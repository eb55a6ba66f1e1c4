# Life and death: seki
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

title corner seki: one eye each and a shared liberty
# neither side can fill the shared liberty at C1: the filler's group is captured
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O O O O X X X
X X O . O O X . X
. X . O O O X X X
to_move black
owl_attack A3 -> 0
owl_defend A3 -> 1 PASS
checked solver

title corner seki, the attacker to move in another orientation
boardsize 13
O . O . O . O X X X . O .
O O O O O O O X X . X O O
. O . O O . O X X X X X X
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
to_move white
owl_attack N11 -> 0
owl_defend N11 -> 1 PASS
checked solver

title seki shape whose own eye is two points: the attacker cannot kill
boardsize 9
. X O X X X X X X
X X O X . X X . X
. O O X X X X X X
O . O X X X X X X
O . O X . X X . X
O O O X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
to_move black
owl_attack C9 -> 0
owl_defend C9 -> 1 PASS | 1 A7 | 1 B6 | 1 B5
checked solver

title seki in the making: the connection at the cutting point makes it, the attacker kills there
boardsize 9
O O O O O O O O O
O . O O . O O . O
O O O O O O O O O
O O O O O O X X X
O . O O . O X X X
O O O O O O X . X
O O O O O O X . .
O . O O . O X O O
O O O O O O X O .
to_move black
owl_attack G1 -> 1 H3 | 1 J3
owl_defend G1 -> 1 H3
genmove black -> H3
checked solver

title corner seki without eyes: two shared liberties
# filling a shared liberty is self-atari for either side; the capturer would live
boardsize 9
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
X X X X X X X X X
X . X X . X X . X
X X X X X X X X X
O O O O O X X X X
. X X X O X X . X
X X X . O X X X X
to_move black
owl_attack A3 -> 0
owl_defend A3 -> 1 PASS
checked solver

title corner seki without eyes, the defender to move
boardsize 11
O . X O . O O O O O O
O O X O O O . O O . O
O O X O . O O O O O O
. O X O O O O O O O O
X X X O . O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
O O O O O O O O O O O
O O O O O O O O O O O
. O O . O O . O O . O
to_move black
owl_attack C11 -> 0
owl_defend C11 -> 1 PASS
checked solver

title edge seki without eyes: two shared liberties
# filling a shared liberty is self-atari for either side; the capturer would live
boardsize 11
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
X X X X X X X X X X X
X . X X . X X . X X .
X X X X X X X X X X X
. X . X . X . X . X X
X X X X X X X X X X .
. X O O O O O O X X X
X X O . X X X O X X X
. X O X X X . O X X .
to_move black
owl_attack C3 -> 0
owl_defend C3 -> 1 PASS
checked solver

title edge seki without eyes, the defender to move
boardsize 13
. O . O X . O O O X O O .
O O O O X O O O . X O O O
. O . O X X X X X X O . O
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
owl_attack K11 -> 0
owl_defend K11 -> 1 PASS
checked solver

title corner seki with one eye each, the attacker to move on the largest board
boardsize 19
. X O X X X X X X X X X X X X X X X X
X X O X X . X X . X X . X X . X X . X
. O O X X X X X X X X X X X X X X X X
O . O X X X X X X X X X X X X X X X X
O O O X X . X X . X X . X X . X X . X
O O O X X X X X X X X X X X X X X X X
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
X X . X . X . X . X . X . X . X . X .
to_move black
owl_attack C19 -> 0
owl_defend C19 -> 1 PASS
checked solver

title corner seki with an eye against the attacker's stones inside, a liberty of theirs taken by a defender stone in atari outside: the capture of that stone kills
# From a 9x9 game: Black's group lives only while White's four stones
# F1-H2 inside it have two liberties, both of them points Black cannot
# fill (G2 leaves the group in atari at J3, J1 puts J2 in atari there).
# Black's E1, in atari, takes their third liberty; White's D1 takes it
# back and Black loses the race, and Black to move cannot stop it.
boardsize 9
. O . O . O . O .
O O O O O O O O O
. O . O . O . O .
O O O O O O O O O
O O O O O O O O O
O O O O O O O X X
O O O O O X X X .
O O O O O X . O X
O O O . X O O O .
to_move black
owl_attack H4 -> 1 PASS | 1 D1
owl_defend H4 -> 0
checked solver J2 E1
