# Superstrings: the strings practically connected to a string, and their
# liberties ("superstring V [cap]" lists stones, the liberty variants list
# liberties; sorted, "none" when empty).

title a liberty where the opponent would be in atari connects
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X O . . . .
. . X . X . . . .
. . . . . . . . .
. . . . . . . . .
superstring C3 -> D4 C3 E3
superstring_liberties C3 -> D5 B3 D3 F3 C2 E2
proper_superstring_liberties C3 -> D5 F3 E2
# With a cap of two, C3 and E3 (three liberties each) add neither
# liberties nor connections; from C3 itself nothing is listed at all.
superstring_liberties D4 2 -> D5 D3
superstring_liberties C3 2 -> none

title a ko capture does not cut for find_superstring
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X O . . . .
. . X . X . . . .
. . O X O . . . .
. . . O . . . . .
superstring C3 -> C3
superstring_liberties C3 -> D5 B3 D3 F3

title a lone string: its own liberties, no proper ones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
superstring E5 -> E5
superstring_liberties E5 -> E6 D5 F5 E4
proper_superstring_liberties E5 -> none

title bamboo joint and diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . X . . . .
. . X . X . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
superstring C6 -> C6 E6 C5 E5 F4
