# Life and death: problems in settled games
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

title settled 9x9 game: a corner straight three inside the opponent's area
boardsize 9
. . . O X . . . .
O O O O X . . . .
X X X X X . . . .
. . . . X . . . .
X X X X X X X X X
O O O O O O O O O
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
to_move black
owl_attack A8 -> 1 B9
owl_defend A8 -> 1 B9
genmove black -> B9
checked solver

title settled 9x9 game: a corner bulky five inside the opponent's area, the defender to move
boardsize 9
. . . . O X . . .
. . . . O X X . .
. . . . O O X X X
. . . . O O O O O
O O O O O O O O O
X X X X X X X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
to_move black
owl_attack H7 -> 1 H9
owl_defend H7 -> 1 H9
genmove black -> H9
checked solver

title settled 9x9 game: an edge pyramid four on the top side
boardsize 9
X O . . . O X . .
X O O . O O X . .
X X O O O X X . .
. X X X X X . . .
X X X X X X X X X
O O O O O O O O O
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
to_move white
owl_attack C8 -> 1 D9
owl_defend C8 -> 1 D9
genmove white -> D9
checked solver

title settled 9x9 game: a rectangular six in the corner with one outside liberty
boardsize 9
. . . O X X O . .
. . . O X X O . .
. . . O X X O . .
. . . O X X O O O
. . . O X X X X .
. . . O X . . X X
. . . O X . . . .
. . . O X . . . .
. . . O X . . . .
to_move black
owl_attack G9 -> 2 J8
owl_defend G9 -> 1 H8 | 1 J8
genmove black -> J8
checked solver

title settled 13x13 game: six stones on the second line
boardsize 13
. . . O . . . . . . . . O
. . . O O X X X X X X O O
. . O O O O O O O O O O .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
O O O O O O O O O O O O O
X X X X X X X X X X X X X
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
to_move black
owl_attack K12 -> 1 PASS | 1 E13 | 1 F13 | 1 G13 | 1 H13 | 1 J13 | 1 K13 | 1 L13 | 1 M13
owl_defend K12 -> 0
checked solver

title 19x19: a corner group with two eyes in the opponent's area is alive
boardsize 19
. O . O X . . . . . . . . . . . . . .
O O O O X . . . . . . . . . . . . . .
X X X X X . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
to_move black
owl_attack B19 -> 0
owl_defend B19 -> 1 PASS
checked solver

title 19x19: three stones on the second line under the opponent's wall, ends closed on the first line: dead
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . O O O
. . . . . . . . . . . . . . . . O X .
. . . . . . . . . . . . . . . . O X .
. . . . . . . . . . . . . . . . O X .
. . . . . . . . . . . . . . . . O O O
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
to_move black
owl_attack S10 -> 1 PASS | 1 T10 | 1 T9 | 1 T8
owl_defend S10 -> 0
checked solver
