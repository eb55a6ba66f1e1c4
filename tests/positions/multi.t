# Several strings at once.  attack_either answers 1 or 0, defend_both 3
# (both can be saved) or 0, break_through 3, 2 or 0.

title attack_either: one of the two can be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X O . . . .
. . . . . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
attack_either D5 D3 -> 1
attack_either D3 D5 -> 1

title attack_either: neither can be captured
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
attack_either C5 G5 -> 0

title defend_both: only one is threatened and it can be saved
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. O X O . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
defend_both C5 G5 -> 3

title defend_both: two separate ataris cannot both be answered
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . O . .
. O X O . O X O .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
defend_both C5 G5 -> 0

title break_through: no opponent stone between them
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . X . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
break_through C4 D5 E4 -> 0
