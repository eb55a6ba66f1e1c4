# Shape rules of the readers, one small position each: the routine, its
# arguments and its answer ("0", or 4 minus the code and the move, as GTP
# writes results).  The candidate generators list the moves they propose,
# with their scores, in list order.

title special_rescue: the diagonal makes both edge liberties unplayable
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . O X
. . . . . . .
special_rescue G2 G3 -> 1 F3
defend G2 -> 1 F3
attack G2 -> 1 G3

title special_rescue2: connect the outside stones around the eye first
boardsize 7
. . . . . . X
. . . . O X .
. . . . . . X
. . . . . . O
. . . . . . .
. . . . . . .
. . . . . . .
special_rescue2 G7 -> 1 F5
defend G7 -> 1 F5
attack G7 -> 1 F5

title special_rescue3: the hane on the edge links to the stone beyond
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . O .
. . . . X X .
. . . X . O .
. . . . . . .
special_rescue3 F2 -> 1 G3
defend F2 -> 1 G3
attack F2 -> 1 F1

title special_rescue4: the move beside the liberty ataris the blocking stone
boardsize 7
. . . X O O .
. . O . . . X
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
special_rescue4 E7 -> 1 D6
defend E7 -> 1 D6
attack E7 -> 1 D6

title find_cap2: the capping move between two diagonal liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . X . . . .
. X O . X . . . .
. . . . . . . . .
. . . X . . . . .
find_cap2 C3 -> 1 D2

title find_cap2: liberties that are not diagonal give nothing
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . X O X . .
. . . . . . .
. . . . . . .
. . . . . . .
find_cap2 D4 -> 0

title find_cap3: two stones in the corner are capped
boardsize 7
. . . . . . O
. . . . . . O
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
find_cap3 G7 -> 1 F5
attack G7 -> 1 F5
defend G7 -> 1 F6

title special_attack2: approach from the outside when the inside is suicide
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. O . . . . .
. X . . . . .
X . X O . . .
special_attack2 A1 -> 1 C2
attack A1 -> 1 C2
defend A1 -> 1 C2

title special_attack3: the point beside a liberty
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . O O
. . . . . . X
. . . . . . X
. . . X O X X
special_attack3 G3 -> 1 E2
attack G3 -> 1 E2
defend G3 -> 1 E2

title special_attack3: liberties apart give nothing
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . O . . .
. . O X . . .
. . . . . . .
. . . . . . .
special_attack3 D3 -> 0

title special_attack4: both liberties are self-atari, attack the neighbour
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . O
. . . X O X X
. . . . . O .
special_attack4 F1 -> 1 E3
attack F1 -> 1 E3
defend F1 -> 1 F3

title draw_back: step back from the attacker stone short of liberties
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . O
. . . . O . X
. . . . . . X
. . . . . . .
draw_back G3 -> 1 F4
attack G3 -> 1 F4
defend G3 -> 1 F2

title edge_clamp: the clamp beside the opponent stone on the second line
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . X . . . .
O X O . X . .
. X O . . . .
. . . . . . .
edge_clamp B2 -> D2:10

title edge_block: block beside the attacker stone in atari
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. X X . . . .
. X O . . . .
. . X . . . .
edge_block B2 B1 -> D2:30

title edge_block: in the corner only the first inward direction counts
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
X O X . . . .
. X . . . . .
edge_block B1 A1 -> none

title propose_edge_moves: a liberty on the first row under a strong stone disappears
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . O O . . .
. X O . . . .
. X . . . . .
propose_edge_moves B1 defender -> B3:0 A2:0 A1:0
propose_edge_moves B1 attacker -> B3:0 A2:0 A1:0 C1:0

title propose_edge_moves: the hane under the opponent stone for the attacker
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. O . . . . .
. X . . . . .
propose_edge_moves B1 attacker -> A1:0 C1:0 C2:0 D2:0

title double_atari_chain2: a point shared by three neighbours is listed once
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. . X . X . . . .
. . X O X . . . .
. . O . O . . . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
double_atari_chain2 C5 -> D4:0

title break_chain2_moves: with require_safe a self-atari is never proposed
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
X X . . . . .
O O X . . . .
. . O X . . .
break_chain2_moves C2 any -> A1:0 B1:0
break_chain2_moves C2 safe -> B1:0
