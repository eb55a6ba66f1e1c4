# Can the string be saved with its owner to move?  Answers as GTP writes
# them (see attack.t).

title escape from atari by extending
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . X O . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
defend E5 -> 1 F5
attack E5 -> 1 F5

title escape from atari by capturing: extending is a self-atari
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X O . . .
. . . X O X O . .
. . . X . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
defend E5 -> 1 F4
attack E5 -> 1 E4
attack F5 -> 1 F4

title the ladder works: extending does not help
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . X . . . . . . . . .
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
defend K10 -> 0
attack K10 -> 1 L10

title the ladder breaker saves the stone in atari
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . O . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . X . . . . . . . . .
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
defend K10 -> 1 L10

title saved by taking a ko
boardsize 7
. . X . . . .
. X . X . . .
. X O X . . .
. O X . X . .
. . O X . . .
. . . . . . .
. . . . . . .
defend C5 -> 2 D4
attack C5 -> 1 C6
attack C4 -> 2 D4
defend C4 -> 1 D4

title saved only by retaking a ko after a threat
boardsize 7
. . X . . . .
. X . X . . .
. X O X . . .
. O X . X . .
. . O X . . .
. . . . . . .
. . . . . . .
ko D4
defend C5 -> 3 D4
