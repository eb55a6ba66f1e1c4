# Can the string be captured?  Queries are answered as GTP answers them:
# "0", or 4 minus the result code and the move: "1 V" (captured), "2 V"
# (captured through a ko the attacker takes first), "3 V" (through a ko
# the attacker must find a threat for first).

title several stones in atari: captured at the liberty
boardsize 7
. . . . . . .
. . . . . . .
. . O O . . .
. . X X O . .
. . O O . . .
. . . . . . .
. . . . . . .
attack C4 -> 1 B4

title ladder from the centre to the corner
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . X O . . . . . . . . .
. . . . . . . . . X X . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
attack K10 -> 1 K11
defend K10 -> 1 K11

title ladder breaker on the diagonal
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . O . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . X O . . . . . . . . .
. . . . . . . . . X X . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
attack K10 -> 0
defend K10 -> 1 K11

title ladder along the third line to the corner (a pasted showboard)
boardsize 9
   A B C D E F G H J
 9 . . . . . . . . . 9
 8 . . . . . . . . . 8
 7 . . + . . . + . . 7
 6 . . . . . . . . . 6
 5 . . . . + . . . . 5
 4 . . . . . . . . . 4
 3 . X O . . . + . . 3
 2 . . X X . . . . . 2     WHITE has captured 0 stones
 1 . . . . . . . . . 1     BLACK has captured 0 stones
   A B C D E F G H J
attack C3 -> 1 C4
defend C3 -> 1 C4

title net: the ladder is broken, the diagonal move captures
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . O . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . X . . . . . . . . . .
. . . . . . . . X O . . . . . . . . .
. . . . . . . . . X X . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
attack K10 -> 1 L11
defend K10 -> 1 K11 | 1 L10 | 1 L11

title snapback: the throw-in captures the group
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
X X X X . . .
O O O X . . .
. . O X . . .
attack A2 -> 1 B1 | 1 A1
defend A2 -> 0

title snapback: taking the thrown-in stone loses the group
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
X X X X . . .
O O O X . . .
. X O X . . .
attack B1 -> 0
attack A2 -> 1 A1

title ko: the capture is a ko the attacker takes first
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. X O . O . .
. . X O . . .
. . . . . . .
. . . . . . .
attack C4 -> 2 D4
defend C4 -> 1 D4

title ko: the retake is refused, a threat is needed first
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. X O . O . .
. . X O . . .
. . . . . . .
. . . . . . .
ko D4
attack C4 -> 3 D4
defend C4 -> 1 D4

title five liberties: not read
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
attack E5 -> 0
defend E5 -> 1 PASS
