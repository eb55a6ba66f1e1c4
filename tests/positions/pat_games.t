# Fixtures of the general move patterns found in professional games (written
# by the shape miner, `shapemine fixtures`): each case is a window of a game
# position, X black and O white, and the query
#   pat COLOUR PATTERN -> MOVE
# says that matching the table for COLOUR at every stone finds PATTERN with
# its move at MOVE.  The title names the game, the move number and whether
# the professional played that move.  Records no game shows have their
# fixtures in pat_hand.t.

title CC1: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black CC1 -> D4

title CC2: Hon-41-1.mgt move 93, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . O X . X .
. . . O O X .
. . . . . O X
. . . . . . .
pat black CC2 -> C3

title CC3: Hon-41-1.mgt move 78, White played here
boardsize 7
. . . . . . .
. . X O . O .
. . O X O . .
. . . X . X .
. . X . O . .
. O O . . . .
. . . . . O .
pat white CC3 -> E4

title CC4: Hon-41-2.mgt move 37, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . O . . . . .
O O X . . . . .
O X . O X O O O
. X . O O X X .
. . . X X . . .
. . . . . . . .
pat black CC4 -> D5

title CC5: Hon-41-2.mgt move 161, Black played here
boardsize 7
X X X X . X X
O X . . . . X
O O X X . . .
O O O . . . .
O . X X O . .
O X . X . . .
O O X X O . .
pat black CC5 -> D4

title CC6: Hon-41-1.mgt move 30, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O O . .
. . X X O . .
. . . . X O .
. . . X . . .
. . . . . . .
pat white CC6 -> E2

title CC7: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black CC7 -> E5

title CC8: Hon-41-2.mgt move 40, White played here
boardsize 7
. . . . . . .
. . . O X . .
. O O X X O .
. O X . O . O
. . X . O O X
. . . . X X .
. . . . . . .
pat white CC8 -> D4

title CC9: Hon-41-1.mgt move 15, Black played here
boardsize 7
. . X O . . .
. . O X O . .
. . O X O . .
. . . . X . .
. . . X . . .
. . . . . . .
. . . . . . .
pat black CC9 -> D4

title CC10: Hon-41-1.mgt move 9, Black played here
boardsize 7
. . . O . . .
. . . . O . .
. . . X O . .
. . . . X . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black CC10 -> D3

title CC11: Hon-41-2.mgt move 139, Black played here
boardsize 7
X . . . . . .
. X . . O X O
X O O . X O O
O X O . O X X
X X X . X X O
X . . . . X X
O X X . . . .
pat black CC11 -> D4

title CC12: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black CC12 -> E5

title CC13: Hon-41-1.mgt move 82, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . X O O O .
. X O X O . .
. . . X O X .
. . X . O . .
pat white CC13 -> C5

title CC14: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black CC14 -> D4

title CC15: Hon-41-2.mgt move 77, Black played here
boardsize 7
O . . . . . .
. . . . O . .
O . . . . . .
O O O O . . .
O X X . . . .
X . X O . . .
. X O O . . .
pat black CC15 -> D3

title CC16: Hon-41-3.mgt move 221, Black played here
boardsize 7
X X . . X O O
X O X . X O X
O O O X X O X
O . O X . X X
. . . X . . X
O O O O X X .
X X O . X O X
pat black CC16 -> C3

title CC17: Hon-41-2.mgt move 40, White played here
boardsize 7
. . . . . . .
. . . O X . .
. O O X X O .
. O X . O . O
. . X . O O X
. . . . X X .
. . . . . . .
pat white CC17 -> D4

title CC18: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white CC18 -> E5

title CC19: Hon-41-1.mgt move 80, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . X O . O .
. . O X O . .
. . . X O X .
. . X . O . .
pat white CC19 -> E4

title CC20: Hon-41-2.mgt move 116, White played here
boardsize 7
. O . . . . .
. . . . . . .
O . X . . . .
. O O X . . .
O X X . X . .
O O X . . . .
. . O X X . .
pat white CC20 -> D5

title CC21: Hon-54-3.mgt move 50, White played here
boardsize 9
. . . O X X X . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white CC21 -> D6

title CC22: Hon-41-2.mgt move 162, White played here
boardsize 8
X . X X O O O .
. . . X X X X O
X . . . . . O .
X . . . . O . .
X O . . . . . .
X . . . . O . .
X O . . . . . .
O O O O O . . .
pat white CC22 -> D5

title CC23: Hon-45-p1.sgf move 175, Black played here
boardsize 7
. X O . . . .
. . X . . O O
. . . O . X O
. . . . . . O
. . . X . O X
. . X . . O .
. O O X X X X
pat black CC23 -> E4

title CC24: Hon-41-2.mgt move 136, White played here
boardsize 7
. . X X X X O
. . . . . O .
. . . . . . .
O . . . . . .
. . . . O . .
O . . . . . .
O O O O . . .
pat white CC24 -> E5

title CC25: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black CC25 -> E5

title CC26: Hon-41-1.mgt move 139, Black played here
boardsize 7
O . . O X X .
. . O . O X .
. O O O X X .
O . X . O X .
O X . X O . .
. X . . . X .
. . . O O O .
pat black CC26 -> D4

title CC27: Hon-41-2.mgt move 139, Black played here
boardsize 7
X . . . . . .
. X . . O X O
X O O . X O O
O X O . O X X
X X X . X X O
X . . . . X X
O X X . . . .
pat black CC27 -> D4

title CC28: Hon-41-1.mgt move 89, Black played here
boardsize 7
. O O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
X X X O O . .
. O O . . . .
. . . . . O .
pat black CC28 -> C4

title CC29: Hon-50-3.sgf move 15, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . X X . . .
. . O X O . . .
. . O O . . . .
. . . X . . . .
. . . . . . . .
. . . . . . . .
pat black CC29 -> E4

title CC30: Hon-41-1.mgt move 139, Black played here
boardsize 7
. . O . O X .
. O O O X X .
O . X . O X .
O X . X O . .
. X . . . X .
. . . O O O .
. . X X O . .
pat black CC30 -> D5

title CC31: Hon-45-1.sgf move 256, White played here
boardsize 7
. X X O O O .
. X O O . X O
. X X X X X O
. O X O . O O
. X O O X X O
. X O X . O X
. O X X . O X
pat white CC31 -> E4

title CC32: Hon-45-1.sgf move 57, Black played here
boardsize 7
X O . O O . .
O O . . . . .
O X . O . . .
X X . O X X X
O . X . O X O
. O O X O . .
. . . . . . .
pat black CC32 -> D3

title CC33: Hon-41-2.mgt move 108, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . X . X O .
. . . . . . .
. . X . . . .
. . . O . . .
pat white CC33 -> E3

title CC34: Hon-41-1.mgt move 139, Black played here
boardsize 7
O . . O X X .
. . O . O X .
. O O O X X .
O . X . O X .
O X . X O . .
. X . . . X .
. . . O O O .
pat black CC34 -> D4

title CC35: Hon-45-4.sgf move 168, White played here
boardsize 9
. . . . . . . . .
. . X O . . . O X
. . X X O . . . O
. . X O . O . . .
. . X O . . . . .
. . . O . . . . .
. . X O . . . . .
. X X . . . . O O
. O . X . X X X .
pat white CC35 -> C4

title CC36: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black CC36 -> E5

title CC37: Hon-41-2.mgt move 138, White played here
boardsize 9
. . . . . . . . .
X X . . . . . X .
O . . . X X X O .
. . . . . . O O .
X . . . X O . . .
O O . X O O X X .
X O . O X X O . .
X X . X X O O O .
. . . . X X X X O
pat white CC37 -> D5

title CC38: Hon-45-1.sgf move 132, White played here
boardsize 7
O . X X X O .
. . . . O . .
. . X O O . .
. . . X . . .
. O . . X . .
O . . . . . .
. . . . . . .
pat white CC38 -> C4

title CC39: Hon-41-2.mgt move 35, Black played here
boardsize 7
. . . . . . .
. O . . . . .
O X . . . . .
X . . . O O O
X . O O X X .
. . X X . . .
. . . . . . .
pat black CC39 -> D4

title CC40: Hon-41-1.mgt move 82, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . X O O O .
. X O X O . .
. . . X O X .
. . X . O . .
pat white CC40 -> C5

title CC41: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black CC41 -> D4

title CC42: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white CC42 -> E5

title CC43: Hon-52-1.mgt move 146, White played here
boardsize 7
. X . X . X O
. . . O . O O
X O . O . . .
. X O X . X X
. . X . . X O
. . . . . . X
. . . . . . .
pat white CC43 -> D3

title CC44: Hon-41-3.mgt move 193, Black played here
boardsize 7
. X . X X X X
. . X . O O X
. X . X O . O
. O X X . O .
. O X O O . O
. . O . . . .
. . . . . . .
pat black CC44 -> B2

title CC45: Hon-45-1.sgf move 204, White played here
boardsize 7
. X X O O O .
. X O O . X O
. . X X X X O
. . X O . O O
. X O O . . .
. X O X . O .
. O X X . O X
pat white CC45 -> B4

title CC46: Hon-56-4.mgt move 147, Black played here
boardsize 7
. X . . . . .
X . . . . . .
X O O . . . .
O X X O . . .
. X O . O . .
O X . O . . X
O . . . . . .
pat black CC46 -> D5

title CC47: Hon-41-2.mgt move 211, Black played here
boardsize 8
. . . O X . X X
. . O O O X . X
. . . X X X O .
. O O X . . . .
. . O . X X O .
. O X X . X O O
O X . . X O . O
. . X . . . O .
pat black CC47 -> C6

title CC48: Hon-41-2.mgt move 77, Black played here
boardsize 7
O . . . . . .
. . . . O . .
O . . . . . .
O O O O . . .
O X X . . . .
X . X O . . .
. X O O . . .
pat black CC48 -> D3

title CC49: Hon-41-1.mgt move 115, Black played here
boardsize 7
. . . . . . .
. O . O . X .
. O . . O X .
O . . . . X .
. . . . O . .
. O O . . . .
. . X . . . .
pat black CC49 -> E4

title CC50: Hon-41-2.mgt move 140, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . X X X O .
. . . . O O .
. O X O . . .
. X O O X X .
pat white CC50 -> C3

title CC51: Hon-45-1.sgf move 253, Black played here
boardsize 8
X X X X O . X O
X O . O O . O .
O O . . . X O .
O X . O X . . X
X X . O X X X X
O . X X . X O .
. O O X . X . .
. O X X . X . .
pat black CC51 -> D6

title CC52: Hon-41-2.mgt move 114, White played here
boardsize 7
. . O . . . .
. . . . . . .
. O . X . . .
. . O . . . .
. O X X . X .
. O O X . . .
. . . O X X .
pat white CC52 -> D4

title CC53: Hon-41-2.mgt move 140, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . X X X O .
. . . . O O .
. O X O . . .
. X O O X X .
pat white CC53 -> C3

title CC54: Hon-41-2.mgt move 183, Black played here
boardsize 7
O X X . . . .
O O X . O O .
. X X O X . .
X . X . . . .
O X X O . . .
X O O O O O O
X X O O X X X
pat black CC54 -> D4

title CC55: Hon-41-3.mgt move 170, White played here
boardsize 7
O . O . . . .
. . O X . . .
O . X X X . .
. . O . . . .
. . X X . . .
O . O X . . .
. O X X . . .
pat white CC55 -> B4

title CC56: Hon-41-1.mgt move 89, Black played here
boardsize 7
. O O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
X X X O O . .
. O O . . . .
. . . . . O .
pat black CC56 -> C4

title CC57: Hon-41-3.mgt move 137, Black played here
boardsize 8
. O . . . . . .
. X O O O X X .
. O X X O . O .
. . X O O . O .
. X . X . . . .
. O . . X X . .
. . O O O X . X
. O . . . O X X
pat black CC57 -> C4

title CC58: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black CC58 -> D4

title CC59: Hon-41-1.mgt move 60, White played here
boardsize 7
X O O . X . X
X . . . . . .
O O . O . O .
X O . . . . .
X X . . . . .
. . . . . . .
. . . . . . .
pat white CC59 -> D4

title CC60: Hon-41-2.mgt move 152, White played here
boardsize 7
O . . O O X O
X . O X X X X
. . O O X . .
X . X . O X X
. . X O O . .
X . X O . X X
X . . O X . X
pat white CC60 -> D4

title CC61: Hon-41-2.mgt move 165, Black played here
boardsize 7
X . . X X O X
. X . . O . O
X O O O X O O
O X O X . X X
X X X . X X O
X . . . . X X
O X X . . . .
pat black CC61 -> E4

title CC62: Hon-41-1.mgt move 118, White played here
boardsize 7
. O . O . X .
. O . . O X .
O . . O X X .
. . . . O . .
. O O . X . .
. . X . . . .
. . . X . . .
pat white CC62 -> D3

title CC63: Hon-41-2.mgt move 224, White played here
boardsize 8
O X . X X O O O
O O X . X O . X
X X X O O O X .
X . X . . O O X
. X X O . O X O
X . X O O O X X
. X O . O X X .
. . . O . X . .
pat white CC63 -> D5

title CC64: Hon-41-3.mgt move 152, White played here
boardsize 7
. O . . X X .
. . O O O X .
. O . . . O X
O O X O X O O
X O O X . . .
X X O X . X .
. . X O O . .
pat white CC64 -> D5

title CC65: Hon-41-2.mgt move 165, Black played here
boardsize 7
. . X X O X O
X . . O . O O
O O O X O O X
X O X . X X O
X X . X X O O
. . . . X X X
X X . . . . .
pat black CC65 -> D4

title CC66: Hon-41-4.mgt move 24, White played here
boardsize 7
. . . . . . .
. . . . . . .
X . O X . O X
O O X . . O X
X X . . . O .
. . . . . . .
. . . . . X .
pat white CC66 -> D4

title CC67: Hon-57-4.mgt move 67, Black played here
boardsize 7
. . . . . . .
O O . . O . .
. X . O X X X
X . . O X X O
. . . X O O X
. . . X X O O
. . . . O X X
pat black CC67 -> D6

title CC68: Hon-41-2.mgt move 124, White played here
boardsize 7
. . . . O . .
. . X . . . .
. . . O . . .
. O X . . . .
. . X O O . .
. . X X . . .
. . . . . O .
pat white CC68 -> C5

title CC69: Hon-41-2.mgt move 109, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . X . X O .
. . . . O . .
. . X . . . .
. . . O . . .
pat black CC69 -> D4

title CC70: Hon-41-5.mgt move 92, White played here
boardsize 7
. . . . . . O
. . . . . . O
. . . . X O O
. . X O X O X
. . X O O X O
. . . X . X .
. . . . . O X
pat white CC70 -> D5

title CC71: Hon-45-2.sgf move 177, Black played here
boardsize 7
X O . O . . O
X X . X O . O
O X . X . . .
. O . O . . X
O . . X . . X
. O . . . X .
X . . . O O .
pat black CC71 -> C4

title CC72: Hon-41-2.mgt move 73, Black played here
boardsize 7
X X O . . . .
. X . . . . O
X X O . . . .
O O . O O O .
. O O X X . .
. X X . X O .
. . . . O . .
pat black CC72 -> D1

title CC73: Hon-41-1.mgt move 141, Black played here
boardsize 7
. . O . O X .
. O O O X X .
O . X X O X .
O X . X O . .
. X . . O X .
. . . O O O .
. . X X O . .
pat black CC73 -> F4

title CC74: Hon-41-2.mgt move 124, White played here
boardsize 7
. . . . O . .
. . X . . . .
. . . O . . .
. O X . . . .
. . X O O . .
. . X X . . .
. . . . . O .
pat white CC74 -> C5

title CC75: Hon-41-1.mgt move 140, White played here
boardsize 7
. O O O X X .
O . X X O X .
O X . X O . .
. X . . . X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white CC75 -> E4

title CC77: Hon-41-2.mgt move 37, Black played here
boardsize 7
. . . . . . .
. . O . . . .
O O X . . . .
O X . O X O O
. X . O O X X
. . . X X . .
. . . . . . .
pat black CC77 -> D5

title CC78: Hon-41-1.mgt move 115, Black played here
boardsize 7
. . . . . . .
. O . O . X .
. O . . O X .
O . . . . X .
. . . . O . .
. O O . . . .
. . X . . . .
pat black CC78 -> E4

title EC1: Hon-41-2.mgt move 85, Black played here
boardsize 7
. X O . X X O
. . O X . X .
. . O O X X O
O . O X O O O
. . O X X O O
X O X . . X X
. . . . . . .
pat black EC1 -> D2

title EC2: Hon-53-5.mgt move 151, Black played here
boardsize 7
. . . X . O .
. . X . X O .
. X X X O O .
. . X O . . .
. O O O O . .
. O X X . . .
. X . . X . .
pat black EC2 -> E7

title EC3: Hon-41-2.mgt move 130, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . X X X O .
. . . . O . .
. . X O . . .
. . O O X X .
pat white EC3 -> F3

title EC4: Hon-45-p1.sgf move 226, White played here
boardsize 8
. X O O O . O .
. O . . X O O X
. . . X . O X X
. . X . . O O .
. O O X X X X .
. O . O O X . X
. O . O X . X .
. . O . . . . .
pat white EC4 -> B6

title EC5: Hon-41-3.mgt move 92, White played here
boardsize 7
. O . . . . .
. X O O O X X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat white EC5 -> B5

title EC6: Hon-41-3.mgt move 193, Black played here
boardsize 7
. X . X X X X
. . X . O O X
. X . X O . O
. O X X . O .
. O X O O . O
. . O . . . .
. . . . . . .
pat black EC6 -> B2

title EC7: Hon-41-3.mgt move 216, White played here
boardsize 7
. O . . . . X
. X O O O X X
X O X X O O O
. . X O O . O
X X X X O O .
X O O X X X O
O . O O O X X
pat white EC7 -> A6

title EC7a: Hon-45-1.sgf move 126, White played here
boardsize 7
. . . . O O .
. . . . O X O
X . . . O X .
O . . O X . X
. . . O X . .
O . . O X . .
. . . X . . .
pat white EC7a -> E1

title EC8: Hon-41-2.mgt move 133, Black played here
boardsize 7
. . O O X X .
. O X X O . .
. . X O O O .
. . X X X . .
. . . . . O .
. . . . . . .
O . . . . . .
pat black EC8 -> F4

title EC8a: Hon-55-1.mgt move 83, Black played here
boardsize 7
. . . . . . .
. O O X . X X
X X X . X . O
O O O X X X O
. . X O X X O
. O . O X O O
. . . X . . .
pat black EC8a -> C2

title EC9: Hon-41-5.mgt move 190, White played here
boardsize 7
X . X X O . O
X X . X O O X
X O O X X . X
O . O X . . O
O . O X . . X
X O . O X . X
. . O . X . .
pat white EC9 -> D1

title EC10: Hon-41-3.mgt move 88, White played here
boardsize 7
. . O . O X .
. . . . . X .
. . . . . . .
. . O . . X .
. . . O X . .
. . . O X . .
. . O X X . .
pat white EC10 -> C2

title EC11: Hon-41-3.mgt move 150, White played here
boardsize 7
. . O O O X .
. O . . . O X
O . X O . O O
X O O X . . .
X X O X . X .
. . X O O . .
. X . X X X X
pat white EC11 -> B5

title EC12: Hon-41-2.mgt move 10, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . O . X . .
. O X X . . .
. . . . . . .
. . . . . . .
pat white EC12 -> B5

title EC13: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black EC13 -> E5

title EC14: Hon-52-2.mgt move 139, Black played here
boardsize 8
. . . . . . . .
. O X . . . . .
O O O X . . . .
X . . X . X . .
X O O X . . . .
. . . . . . . .
. . . . . . X .
. . . . X X O .
pat black EC14 -> D7

title EC15: Hon-41-3.mgt move 93, Black played here
boardsize 7
. . . . . . .
. O . O O O .
X O . X O X .
. . . X X . .
X . . . . . .
. . . X . . .
. . . . . . .
pat black EC15 -> F4

title EC16: Hon-52-3.mgt move 203, Black played here
boardsize 7
. O . O X . .
X O . O X . .
X O O X X . .
. . . O O X .
O . O X O O .
X . O X X O .
. O . O X . .
pat black EC16 -> F5

title EC16a: Hon-45-p1.sgf move 199, Black played here
boardsize 7
. X O O X . .
X . O X X . X
. . O O . X O
X X X X . X O
O O X . X O O
O X . . . . .
. . . . . . .
pat black EC16a -> D2

title EC17: Hon-45-6.sgf move 103, Black played here
boardsize 8
. . . . . . . .
. . O . . . . .
. O X O . . . .
. . X . . X . .
. . . . X . . .
X . . . . . . .
. . O . O . X .
. . . . . . . .
pat black EC17 -> D7

title EC18: Hon-64-1.mgt move 262, White played here
boardsize 7
X X . X X X X
. . X O . O O
X X O O . . .
. X O . . O O
X . X O O X X
. X . X X X O
. . . . X . X
pat white EC18 -> E6

title EC19: Hon-45-p1.sgf move 283, Black played here
boardsize 7
. O O X . X .
O O X X . X X
. O O . X O O
X X X . X O X
O X . X O O X
X . X . O . O
X . . X O . .
pat black EC19 -> D2

title EC20: Hon-63-4.mgt move 232, White played here
boardsize 7
. X X . X X O
. O X X O O O
X X O O O . .
. . O . X . X
. O . . . . X
. X X X X . O
. X O O X O O
pat white EC20 -> B4

title EC21: Hon-41-5.mgt move 154, White played here
boardsize 7
. . . . . . .
. . X . . X X
. . O X . . O
. . O . . O X
. . . . . O .
. . . . . . .
. . . . O . X
pat white EC21 -> D6

title EC22: Hon-41-3.mgt move 90, White played here
boardsize 7
. O . . . . .
. X O O . X X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat white EC22 -> E6

title EC23: Hon-45-1.sgf move 17, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . O . . . . .
. . O X . . . .
. O X X . . . .
. . O . X . . .
. . . . O X . .
. . . . . . . .
pat black EC23 -> B5

title EC24: Hon-47-1.mgt move 199, Black played here
boardsize 7
. O . . O O .
O X X . O . .
. O X X X O .
O O O X O . .
X . O X O . .
. X O X X O .
. . X . X O .
pat black EC24 -> F4

title EC25: Hon-74-7.sgf move 177, Black played here
boardsize 7
. . . . . . .
. . . . O . .
O . . O X O .
X O O . X . O
. . X . . X X
X X . . X . .
O . . . . . X
pat black EC25 -> D6

title EC26: Hon-41-2.mgt move 133, Black played here
boardsize 7
. . O O X X .
. O X X O . .
. . X O O O .
. . X X X . .
. . . . . O .
. . . . . . .
O . . . . . .
pat black EC26 -> F4

title EC27: Hon-45-p2.sgf move 219, Black played here
boardsize 7
. . X . . O X
. . . . . O X
. . X . . O O
. . . X X X O
. X O X O X O
. . X O O O X
. . . X . X .
pat black EC27 -> E1

title EC28: Hon-41-3.mgt move 92, White played here
boardsize 7
. O . . . . .
. X O O O X X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat white EC28 -> B5

title EC29: Hon-50-3.sgf move 236, White played here
boardsize 7
. X X X . X X
O O O X X X O
O . O O X O O
. O . X X O .
O O X . O . .
X O X O . O .
X X X . X O .
pat white EC29 -> D1

title EC30: Hon-41-3.mgt move 167, Black played here
boardsize 7
. . . . . . X
O X X O X . X
O . O . O X X
O . O . O . .
. . . . . . .
X X . . O . .
O X . X O . X
pat black EC30 -> D7

title EC31: Hon-41-5.mgt move 154, White played here
boardsize 7
. . . . . . .
. . X . . X X
. . O X . . O
. . O . . O X
. . . . . O .
. . . . . . .
. . . . O . X
pat white EC31 -> D6

title EC32: Hon-55-2.mgt move 230, White played here
boardsize 7
. X O O O O O
X X X X . . X
. O O . X . X
O X . O . X .
. X O . O O X
X . X O O . O
. . X O O . O
pat white EC32 -> A5

title EC33: Hon-45-4.sgf move 150, White played here
boardsize 7
X . O X . X .
X O O O . O X
O X . . O X .
O O . O . O X
. X X O . . .
. . . O . . .
. . . . . . .
pat white EC33 -> G5

title EC34: Hon-45-2.sgf move 143, Black played here
boardsize 7
. X O . . . .
. X O . X . X
. . O . . X O
. O O O . X .
O X X O X X O
X X X O X O O
. . O . X . .
pat black EC34 -> D1

title EC35: Hon-41-2.mgt move 211, Black played here
boardsize 8
. . . O X . X X
. . O O O X . X
. . . X X X O .
. O O X . . . .
. . O . X X O .
. O X X . X O O
O X . . X O . O
. . X . . . O .
pat black EC35 -> C6

title EC36: Hon-73-2.sgf move 161, Black played here
boardsize 7
X O O O . O .
. X X X O X .
X . . X O X .
. O . X X . O
. O X X X O .
. O X O X X O
. . O . O O .
pat black EC36 -> F4

title EC37: Hon-45-4.sgf move 111, Black played here
boardsize 7
. X O . X . X
. X O . X . .
. O O X . . X
O . O X O X .
O . O . O X .
O X . X . X .
. . . . . . .
pat black EC37 -> D3

title EC38: Hon-43-1.mgt move 185, Black played here
boardsize 7
. . X . . . .
. X X O X . .
. X O O X X X
. X O . O O .
. X X O . O .
. O X . O X O
. O X . O X X
pat black EC38 -> D7

title EC39: Hon-60-5.sgf move 131, Black played here
boardsize 7
. . . X O O .
. . . X X O .
. . O . X X O
. . X . . O .
. . . O O . .
O O O O X O O
X O X X X X O
pat black EC39 -> G4

title EC40: Hon-59-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . X O .
. . . X O . .
. . X X O . .
. . X O X . .
. . O O . . .
. . . O . . .
pat black EC40 -> D6

title EC41: Hon-45-4.sgf move 234, White played here
boardsize 7
. . X O . . X
. X X . O . X
. O X X O X X
. . O . . X O
. . . O O O O
. . O X X X X
. . O X O . X
pat white EC41 -> B4

title EC42: Hon-47-4.mgt move 163, Black played here
boardsize 7
. . . O . . .
. . . X O O .
X X X O X O .
O O X . X O .
. . O . X O .
O O X . O O .
X O O . . X .
pat black EC42 -> C6

title EC43: Hon-41-2.mgt move 150, White played here
boardsize 7
. O . O O . X
. X O O X X .
X . X X O . .
. X X O O O .
. . X X X X O
. . . . . O .
. . . . O . .
pat white EC43 -> G5

title EC44: Hon-41-1.mgt move 148, White played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . X O . . .
pat white EC44 -> E1

title EC45: Hon-45-p1.sgf move 55, Black played here
boardsize 7
. . . . . . .
. . . . O . .
. . . O . . .
. . . O X . .
O . O X . . .
. . . . . . .
. . . . . . .
pat black EC45 -> E2

title EC46: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white EC46 -> E5

title EC47: Hon-41-1.mgt move 141, Black played here
boardsize 7
. . O . O X .
. O O O X X .
O . X X O X .
O X . X O . .
. X . . O X .
. . . O O O .
. . X X O . .
pat black EC47 -> F4

title EC48: Hon-51-7.sgf move 64, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . X
. . . . X . X
. O . . . O .
O . . . . O X
. . . . . . .
pat white EC48 -> D3

title EC49: Hon-51-7.sgf move 225, Black played here
boardsize 7
O . . . . . X
X X . . . X O
X . . . X O X
X . . X . O X
X . X . X O X
O X X X O . O
O O O O O . X
pat black EC49 -> D6

title EC50: Hon-41-1.mgt move 140, White played here
boardsize 7
. O O O X X .
O . X X O X .
O X . X O . .
. X . . . X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white EC50 -> E4

title EC51: Hon-47-5.mgt move 179, Black played elsewhere
boardsize 7
. . X . . O .
O O . X O . X
. X X X X O O
. . X O X X O
O . X O O O X
. X . X O . X
O X . X O . .
pat black EC51 -> C6

title EC52: Hon-45-2.sgf move 69, Black played here
boardsize 7
. . X . X . .
. . . . . . .
. . O O X . .
. . X O . . .
O O . . X . .
. X O . . . .
. X O . O . .
pat black EC52 -> E4

title EC53: Hon-62-3.sgf move 52, White played here
boardsize 7
. . . . . . .
. . X . O O .
. O X . O X .
. . X O O X O
X . X O X X X
. . X . O . .
. . . . . . .
pat white EC53 -> D2

title EC54: Hon-41-1.mgt move 32, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O O . .
. . X X O . .
. . . X X O .
. . . X O . .
. . . . . . .
pat white EC54 -> F2

title EC56: Hon-41-5.mgt move 154, White played here
boardsize 7
. . . . . . .
. . X . . X X
. . O X . . O
. . O . . O X
. . . . . O .
. . . . . . .
. . . . O . X
pat white EC56 -> D6

title EC57: Hon-45-4.sgf move 240, White played here
boardsize 7
. . . X . . .
. O X O X X X
. . O O O O .
. . . . O O .
O O O . X O X
X O . O O X X
X O . O O X O
pat white EC57 -> C7

title EC58: Hon-47-4.mgt move 259, Black played here
boardsize 7
X X . X X . .
O X . X . X .
O O X . X X .
. O O O O . X
O X X O O O O
X X X O X X X
X . O X X . .
pat black EC58 -> F4

title EC59: Hon-54-6.mgt move 211, Black played here
boardsize 7
X . O . X X .
X O X X O . .
X . O X . O .
X . O X X . .
X . O X . O .
. X X X O . .
O O O O O O .
pat black EC59 -> F4

title EC60: Hon-41-5.mgt move 224, White played here
boardsize 7
O . O X X O .
O O X O X X X
X O X . . X O
. X . X X O O
. . X X O . O
X . X O O O .
X . . X O . .
pat white EC60 -> C1

title EC61: Hon-59-5.mgt move 176, White played here
boardsize 8
. . . . . . . .
. . X X O . . .
. . X O O X . O
. . X O . . . X
. X O O . . . .
. . X O . X X X
. . X O . . O .
. O O O X X O .
pat white EC61 -> B3

title EC62: Hon-41-3.mgt move 95, Black played here
boardsize 7
. . . . . . .
. X . . O . O
X . O X O . X
. . . . . . X
. . . X . . .
. . . . . . X
. . . . . . .
pat black EC62 -> D6

title EC63: Hon-41-2.mgt move 181, Black played elsewhere
boardsize 8
. . . . X . . X
. . O O O X . X
. . . . X X . .
. O . . . . . .
. . O . X . O .
. O X X . X O O
O X . . X O . O
. . X . . . O .
pat black EC63 -> F1

title EC64: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black EC64 -> E5

title EC65: Hon-45-1.sgf move 17, Black played here
boardsize 7
. . . . . . .
. . O . . . .
. . O X . . .
. O X X . . .
. . O . X . .
. . . . O X .
. . . . . . .
pat black EC65 -> B5

title EC66: Hon-41-3.mgt move 216, White played here
boardsize 7
. O . . . . X
. X O O O X X
X O X X O O O
. . X O O . O
X X X X O O .
X O O X X X O
O . O O O X X
pat white EC66 -> A6

title EC67: Hon-74-5.sgf move 215, Black played here
boardsize 7
O X O . O X X
. X . X O O X
O X X O . . .
X X O O . O X
O O . . . O O
X O . O X O X
. . X O O X X
pat black EC67 -> C2

title EC68: Hon-45-p1.sgf move 271, Black played here
boardsize 7
. . O . X . .
. . O X X O O
. . O O X X X
O O X X . . .
. X . X X X X
. X O O X . .
X . X X X O O
pat black EC68 -> B5

title EC69: Hon-45-4.sgf move 276, White played here
boardsize 7
O . O O X O O
O . O . O . O
O X O O . O .
X X O X O O X
. X . X O X .
X . X X X . X
X . O X . X .
pat white EC69 -> G5

title EC70: Hon-74-5.sgf move 218, White played elsewhere
boardsize 7
X . O X O . O
. . . X . X O
. X O X X O .
. . X X O O .
X X O O . . O
O O X O X O .
. . X . X O O
pat white EC70 -> D1

title EC71: Hon-41-4.mgt move 112, White played here
boardsize 7
. . O X O . .
. X O O . . .
. . . . X . .
. . X . O X .
. O O X O O .
. . O X X X .
. X O X . . .
pat white EC71 -> F5

title EC72: Hon-45-2.sgf move 143, Black played here
boardsize 7
. X O . . . .
. X O . X . X
. . O . . X O
. O O O . X .
O X X O X X O
X X X O X O O
. . O . X . .
pat black EC72 -> D1

title EC73: Hon-41-3.mgt move 193, Black played here
boardsize 7
. X . X X X X
. . X . O O X
. X . X O . O
. O X X . O .
. O X O O . O
. . O . . . .
. . . . . . .
pat black EC73 -> B2

title EC74: Hon-41-2.mgt move 133, Black played here
boardsize 7
. O X X O . .
. . X O O O .
. . X X X . .
. . . . . O .
. . . . . . .
O . . . . . .
. . . . O . .
pat black EC74 -> F5

title EC75: Hon-45-6.sgf move 75, Black played elsewhere
boardsize 7
. O O O . . .
. . X X X . .
. . . . . . X
. X O X O O X
. . X O . . O
. . O . . . .
. . . . . . .
pat black EC75 -> D2

title EC101: Hon-45-4.sgf move 150, White played here
boardsize 7
X . O X . X .
X O O O . O X
O X . . O X .
O O . O . O X
. X X O . . .
. . . O . . .
. . . . . . .
pat white EC101 -> G5

title EC102: Hon-41-2.mgt move 234, White played here
boardsize 8
. . . O X . X X
. O O O O X . X
. O X X X X O O
. O O X . X O .
X O O . X X O .
. O X X . X O O
O X . . X O . O
. . X X O . O .
pat white EC102 -> F1

title EC103: Hon-41-3.mgt move 216, White played here
boardsize 7
. O . . . . X
. X O O O X X
X O X X O O O
. . X O O . O
X X X X O O .
X O O X X X O
O . O O O X X
pat white EC103 -> A6

title EC104: Hon-41-3.mgt move 193, Black played here
boardsize 7
. X . X X X X
. . X . O O X
. X . X O . O
. O X X . O .
. O X O O . O
. . O . . . .
. . . . . . .
pat black EC104 -> B2

title EC105: Hon-47-5.mgt move 254, White played here
boardsize 7
O . . . X X X
X O X O O O X
X O O O X X X
X X O . . X O
. . O O X X O
X X . . X X X
. . O O X . X
pat white EC105 -> D7

title EC106: Hon-43-1.mgt move 22, White played here
boardsize 7
O . . . . . .
X X . O . . .
. . . . . . .
X . X O X . .
. X O . . X .
. . O . . . .
. . . . . . .
pat white EC106 -> D3

title EC107: Hon-64-4.mgt move 147, Black played here
boardsize 7
. O . . . . .
O X . . . . .
O . X . . . .
. O O X X . .
. O X X . . .
X O O O . . .
X X O . . . X
pat black EC107 -> D6

title EC108: Hon-65-1.mgt move 54, White played here
boardsize 7
. . . . . . .
. O . O . . .
. . X . O . .
X X O O . . .
O O X X O . .
. X O . X O .
. . . O . . .
pat white EC108 -> D2

title EC109: Hon-45-p1.sgf move 161, Black played here
boardsize 7
. . . . . . .
X . . . . . .
O X X O X . X
. . . . O . X
. X . . . O X
X X O . . O X
O X X . X O X
pat black EC109 -> D6

title EC201: Hon-41-1.mgt move 17, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. O X O . . . . .
. . O X O . . . .
. . O X O . . . .
. . . X X . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
pat black EC201 -> E7

title EC202: Hon-41-1.mgt move 115, Black played here
boardsize 7
. . . . . . .
. O . O . X .
. O . . O X .
O . . . . X .
. . . . O . .
. O O . . . .
. . X . . . .
pat black EC202 -> E4

title EC203: Hon-41-1.mgt move 15, Black played here
boardsize 7
. . X O . . .
. . O X O . .
. . O X O . .
. . . . X . .
. . . X . . .
. . . . . . .
. . . . . . .
pat black EC203 -> D4

title EC204: Hon-41-1.mgt move 140, White played here
boardsize 8
. O . X X O X .
. O X . X O . .
. . X . . . X .
. . . . O O O .
X . . X X O . .
X . . . X X O .
O X . . X O O .
X . . . . . . .
pat white EC204 -> F6

title EC205: Hon-41-1.mgt move 17, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. O X O . . . .
. . O X O . . .
. . O X O . . .
. . . X X . . .
. . . X . . . .
. . . . . . . .
pat black EC205 -> E6

title EC206: Hon-59-1.mgt move 166, White played here
boardsize 7
. . . . . . .
. . . O X X .
. . X . X O O
. O O O X X X
O O X X O . X
X X . X . O O
. . X X X . .
pat white EC206 -> D5

title EC207: Hon-45-2.sgf move 143, Black played here
boardsize 7
. X O . . . .
. X O . X . X
. . O . . X O
. O O O . X .
O X X O X X O
X X X O X O O
. . O . X . .
pat black EC207 -> D1

title EC208: Hon-54-1.mgt move 143, Black played here
boardsize 7
. . . . . X O
. . O O O O X
. O X . . . X
. . O X X X .
X O O O X O X
. X O X O O X
X . X X X O O
pat black EC208 -> B4

title EC209: Hon-54-2.mgt move 206, White played here
boardsize 8
O . . O X X . .
. O . O O X . .
O X O . X . X .
X X O X X . . .
X X X O O X . .
O O O O O O X .
O . O X X O X .
O O . O X O X .
pat white EC209 -> G4

title EC210: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black EC210 -> E5

title EC211: M-93-3.mgt move 198, White played here
boardsize 7
. . O X O . X
. O . O . O X
. X X O . X X
O O O O . O X
. X X O . X .
O O X O X . .
. X . X . . .
pat white EC211 -> A3

title EC212: Hon-54-6.mgt move 211, Black played here
boardsize 7
X . O . X X .
X O X X O . .
X . O X . O .
X . O X X . .
X . O X . O .
. X X X O . .
O O O O O O .
pat black EC212 -> F4

title EC213: Hon-94-5.mgt move 173, Black played here
boardsize 7
. O X . X X X
. O X O O O X
X X X X X X O
. . . . X O .
. O . . O . .
. . O O . O .
. O X . O . .
pat black EC213 -> G4

title EC214: Hon-74-7.sgf move 113, Black played here
boardsize 7
. . . . . . .
. . . O O . .
. O X O X O .
. . O X . . .
. . O X . . .
. X O X . X X
. . X X . . O
pat black EC214 -> B4

title EC215: M-62-l12.sgf move 204, White played here
boardsize 7
O X O X . X .
X X O X X . .
X O . O O X .
O O O . O O X
X O X O O X .
O X X X O X X
. . X . O X .
pat white EC215 -> G5

title EC216: Hon-45-1.sgf move 17, Black played here
boardsize 7
. . . . . . .
. . O . . . .
. . O X . . .
. O X X . . .
. . O . X . .
. . . . O X .
. . . . . . .
pat black EC216 -> B5

title EC217: Hon-74-5.sgf move 215, Black played here
boardsize 7
. O X O . O X
. . X . X O O
X O X X O . .
. X X O O . O
X O O . . . O
O X O . O X O
. . . X O O X
pat black EC217 -> D2

title CS2: Hon-45-1.sgf move 33, Black played here
boardsize 7
. . X . . . .
. . X O . . .
. . . O . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black CS2 -> C4

title CS3: Hon-41-2.mgt move 154, White played here
boardsize 7
. X . X . O .
. . . . X X .
. . . . . . .
. . . . . X .
. . . . X . .
. . O O O X .
. . . . X X .
pat white CS3 -> C4

title CS4: Hon-41-2.mgt move 102, White played here
boardsize 7
. . X . X . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . X O O . .
. . X X . . .
pat white CS4 -> D4

title CS5: Hon-41-1.mgt move 107, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. X . . . . .
. . . O O . .
. . X X O . .
. . . X X O .
pat black CS5 -> D5

title CS6: Hon-41-4.mgt move 16, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . X . .
O . . . . . . .
. . . . . X . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white CS6 -> D4

title CS7: Hon-41-1.mgt move 108, White played here
boardsize 8
O . O . . O X .
X . . . . . . .
. . . . . O . .
. . . . . . . .
. . . . . . . .
. . . . X . . .
. . X . . . . .
. . . . O O . .
pat white CS7 -> D5

title CS8: Hon-41-1.mgt move 37, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
X . O . X . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . . . . . .
pat black CS8 -> D4

title CS9: Hon-41-3.mgt move 81, Black played here
boardsize 7
. . . . . . .
X . . . . . .
. . . . . . .
. . . . . . .
X . . . . O .
O O . X . . .
. . . . . . .
pat black CS9 -> D4

title CS10: Hon-43-2.mgt move 43, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O . . . X .
. . . . . . .
. . . . . . .
. . . . . X X
. . . . . . O
pat black CS10 -> D5

title CS11: Hon-45-2.sgf move 33, Black played here
boardsize 9
. . . . . . . . .
. . . . X . X . O
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . O O
. X . O . . O . .
. . . . . . . . .
. . . . . . . . .
pat black CS11 -> E6

title CS12: Hon-41-2.mgt move 17, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. O . . . . . . .
. . O . X . O . .
. O X X . . . . .
. . . . . . . . .
. . . . . . . . .
pat black CS12 -> E6

title CS13: Hon-41-4.mgt move 53, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . X . O . .
. . . . . . .
pat black CS13 -> D4

title CS14: Hon-41-1.mgt move 49, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O O . .
. . . . X X O . .
. X . . . X X O .
. . . . . X O O .
. . . . . . . . .
pat black CS14 -> D6

title CS15: Hon-41-6.mgt move 20, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
O . . O . . . . .
. . . . . O . . X
X . . X . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . . . .
. . . . . . . . .
pat white CS15 -> E4

title CS16: Hon-53-5.mgt move 201, Black played here
boardsize 8
. . X . X X O .
O . . X . . . .
. X . X . X O .
X . . . . . O .
X O . . . O . .
X . . . . . . .
O O O O O O . .
X X O . . O . .
pat black CS16 -> D4

title CS17: Hon-47-2.mgt move 52, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . X . .
. . O . . . . . . .
. . . . . . . X . X
. . . X . . . . O O
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white CS17 -> G4

title CS18: Hon-43-2.mgt move 39, Black played here
boardsize 7
. . . . . . .
. . . . X X .
. . . . . O .
. . . . . O .
. . . . . . X
. . . . . . .
. . . . . . X
pat black CS18 -> D4

title CS19: Hon-41-4.mgt move 9, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . O . . X . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CS19 -> D6

title CS20: Hon-50-4.mgt move 57, Black played here
boardsize 7
O . . . . . .
. . . . X . O
. . . . . . .
. O . . . . .
. . . . . . .
. X . . . . .
. . . . . . .
pat black CS20 -> D4

title CS21: Hon-47-1.mgt move 10, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X . . . X .
. . . . O . . .
. . . . . . . .
. . . . . . . .
pat white CS21 -> E5

title CS22: Hon-45-3.sgf move 101, Black played here
boardsize 7
. . . . . . .
. . . X . O .
. . . . . . .
. . . . . . .
X . . . . . .
X O . . O . .
O O X X X X .
pat black CS22 -> D4

title CS23: Hon-41-2.mgt move 51, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . X .
. . . O . . .
. . . . X . .
pat black CS23 -> D4

title CS24: Hon-47-4.mgt move 75, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . X . X O .
. . . . . . .
O . X . O . .
X . . . . . .
pat black CS24 -> E5

title CS25: Hon-45-1.sgf move 33, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . O . . . . O
. . X . . . . . . .
. . X O . . . . . .
. . . O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black CS25 -> C4

title CS26: Hon-50-3.sgf move 174, White played here
boardsize 7
X O O O O O .
O X . . . . .
O X . . . . X
X X . . O . X
X O . . X . X
X . X . . . .
X . . . X X O
pat white CS26 -> D5

title ES1: Hon-41-2.mgt move 129, Black played here
boardsize 7
. . X X X O .
. . . . O . .
. . X O . . .
. . O O X . .
. O X X O . .
. . X O O . .
. . X X . . .
pat black ES1 -> F4

title ES2: Hon-41-3.mgt move 32, White played elsewhere
boardsize 7
. . O O O X .
. . . . . O X
. . . . . O .
. . . . . . .
. X O X . . .
. . X O O . .
. . . . . . .
pat white ES2 -> C5

title EB1: Hon-41-1.mgt move 87, Black played here
boardsize 7
. X X O O O .
. X O X O . .
. . . X O X .
. X X . O . .
. O O . . . .
. . . . . O .
. . . . O . .
pat black EB1 -> A4

title EB2: Hon-41-1.mgt move 136, White played here
boardsize 7
X . X . . . .
. . . . . . .
. . . X X . .
O . O O X . X
. . O X O O X
. . O X . O O
. . . . . X X
pat white EB2 -> D1

title EB3: Hon-41-1.mgt move 147, Black played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . . O . . .
pat black EB3 -> C1

title EB4: Hon-41-1.mgt move 136, White played here
boardsize 7
X . X . . . .
. . . . . . .
. . . X X . .
O . O O X . X
. . O X O O X
. . O X . O O
. . . . . X X
pat white EB4 -> D1

title EB5: Hon-41-1.mgt move 106, White played here
boardsize 7
. . X X O X .
X X X O O . .
. O O . . . .
. . . . . O .
. . . . O . .
. . . . . . .
. . . . . . .
pat white EB5 -> A5

title EB6: Hon-45-p2.sgf move 264, White played here
boardsize 7
. . . . . O .
. X . O O X O
O X O O X X .
X X X O X X .
. X O O X . X
X O . O O X .
O O O X X X X
pat white EB6 -> C7

title EB7: Hon-47-4.mgt move 257, Black played here
boardsize 7
X X . X X . .
O X . X . X .
O O X . X X .
. O O . O . .
O X X O O O O
X X X O X X X
X . O X X . .
pat black EB7 -> G4

title EB8: Hon-41-1.mgt move 136, White played here
boardsize 7
X . X . . . .
. . . . . . .
. . . X X . .
O . O O X . X
. . O X O O X
. . O X . O O
. . . . . X X
pat white EB8 -> D1

title EB9: Hon-51-7.sgf move 156, White played here
boardsize 7
O X X X O O X
O O O . O X .
X O O . O X .
X O X . . O .
X O X . O . O
X O X O . . .
. X . . . . .
pat white EB9 -> D1

title EB10: Hon-41-2.mgt move 73, Black played here
boardsize 7
X X O . . . .
. X . . . . O
X X O . . . .
O O . O O O .
. O O X X . .
. X X . X O .
. . . . O . .
pat black EB10 -> D1

title EB11: Hon-41-1.mgt move 146, White played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white EB11 -> D1

title EB12: Hon-47-4.mgt move 153, Black played here
boardsize 8
X . X . O O O .
O X . X O X X .
. X . . X . . .
. . X . . . O .
X . O . X X X .
. . O X X O . .
O . . O O X X .
. . . . . O . .
pat black EB12 -> H7

title EB13: Hon-53-1.mgt move 194, White played elsewhere
boardsize 7
X . X . O X X
X . X O O X X
O X O O X O O
O . O O X . .
X O . O X X X
O . . O X O O
. . . . O X .
pat white EB13 -> G4

title EB14: Hon-41-1.mgt move 147, Black played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . . O . . .
pat black EB14 -> C1

title EB15: Hon-41-1.mgt move 136, White played here
boardsize 7
X . X . . . .
. . . . . . .
. . . X X . .
O . O O X . X
. . O X O O X
. . O X . O O
. . . . . X X
pat white EB15 -> D1

title EB16: Hon-53-1.mgt move 192, White played elsewhere
boardsize 7
X . X O O X X
O X O O X O O
O . O O X . .
X O . O X X .
O . . O X O .
. . . . O X .
X . O . O X .
pat white EB16 -> G5

title EB17: Hon-41-5.mgt move 211, Black played here
boardsize 7
X X O O O . O
O O . . X O X
. X O O X . X
. X O X . X X
. X O X X . X
. X O X O O X
. . X O . O X
pat black EB17 -> A5

title EB18: Hon-41-1.mgt move 87, Black played here
boardsize 7
. X X O O O .
. X O X O . .
. . . X O X .
. X X . O . .
. O O . . . .
. . . . . O .
. . . . O . .
pat black EB18 -> A4

title EB19: Hon-70-3.sgf move 203, Black played here
boardsize 7
. . . . . . .
X X . X . . .
X O O O X . .
O . . X . . .
. O O X X . .
. O X O X . X
O X . O O X .
pat black EB19 -> C1

title EB20: Hon-43-1.mgt move 212, White played here
boardsize 7
. . X . . O .
O O . O O O X
X O O X O X .
O O X . X . X
X X . X . X .
. . X . X . .
O X O . X O .
pat white EB20 -> D7

title EB21: Hon-43-2.mgt move 17, Black played elsewhere
boardsize 7
. . . . X . .
. . . . . . .
. . . O . . .
O O . . O . .
. X X . . . .
. . . . X O .
. . . . . . .
pat black EB21 -> F1

title EB22: Hon-60-6.sgf move 207, Black played elsewhere
boardsize 7
. . . . . . .
. . . . . X O
. . X X . . .
. X . O X X O
O O O O O O .
O X X X O . .
. . . O O X .
pat black EB22 -> F7

title EB23: Hon-41-3.mgt move 198, White played here
boardsize 7
. X . X X X X
. . X . O O X
. X . X O . O
X O X X . O .
. O X O O . O
O X O . . . .
. X O . . . .
pat white EB23 -> A1

title EB24: Hon-43-2.mgt move 18, White played elsewhere
boardsize 7
. . . . X . .
. . . . . . .
. . . O . . .
O O . . O . .
. X X . . . .
. . . . X O .
. . . . . . .
pat white EB24 -> E1

title EB25: Hon-50-3.sgf move 186, White played elsewhere
boardsize 7
. X X X . X X
O O O X . X O
. . . . X O O
. O . X . O .
O O X . O . .
X O X . . O .
. X . . X . .
pat white EB25 -> G2

title EB26: Hon-41-5.mgt move 201, Black played here
boardsize 7
. . X O . . .
. X X O . O O
. X O O . X O
O O . . . . X
. X O O X . X
. X O X . X X
. X O X X . X
pat black EB26 -> A5

title EB27: Hon-41-2.mgt move 232, White played here
boardsize 8
. . . O X . X X
. O O O O X . X
. O X X X X O O
. O O X . X O .
X O O . X X O .
. O X X . X O O
O X . . X O . O
. . X . . . O .
pat white EB27 -> E1

title EB28: Hon-41-1.mgt move 142, White played here
boardsize 7
. O O O X X .
O . X X O X .
O X . X O X .
. X . . O X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white EB28 -> G4

title EB29: Hon-41-5.mgt move 201, Black played here
boardsize 7
. . X O . . .
. . X O . . .
. X X O . O O
. X O O . X O
O O . . . . X
. X O O X . X
. X O X . X X
pat black EB29 -> A4

title EB30: Hon-41-5.mgt move 192, White played here
boardsize 7
O . O X . O .
X X O X . X .
X O X X . . .
O O O X . . .
. O X X X X .
O . O X O O O
. . . O . . .
pat white EB30 -> G3

title EB101: Hon-41-1.mgt move 84, White played here
boardsize 7
. . . X . . .
. . . . . . .
. . . . . . .
. . O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
pat white EB101 -> B4

title EB102: Hon-41-1.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white EB102 -> B5

title EB103: Hon-41-1.mgt move 91, Black played here
boardsize 7
. . . . . . .
. . . . X . .
X . . . . . O
X . X . . X X
O O X . . . X
. . O . . . X
. . . . . . .
pat black EB103 -> D2

title EB104: Hon-41-1.mgt move 100, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . O X . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . X .
pat white EB104 -> C6

title EB105: Hon-41-3.mgt move 71, Black played here
boardsize 7
. . . . . . .
. . O O . . X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat black EB105 -> B6

title EB106: Hon-41-5.mgt move 179, Black played here
boardsize 7
. O . . . . X
. . O O X . X
. . O X O . X
. X O X X . X
. X O X . O X
. . X O . O X
. . X O . O X
pat black EB106 -> B5

title EB107: Hon-41-3.mgt move 71, Black played here
boardsize 7
. . . . . . .
. . O O . . X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat black EB107 -> B6

title EB108: Hon-41-6.mgt move 110, White played here
boardsize 7
. . . . . . .
. . . . X . .
. O O O O X .
O X X X X X .
X X . . . . .
O . O . . . .
. . . O . . .
pat white EB108 -> D6

title EB109: Hon-41-1.mgt move 81, Black played here
boardsize 7
. . . . . . .
. . . X . . .
. . X O O O .
. . O X O . .
. . . X O X .
. . X . O . .
. O O . . . .
pat black EB109 -> B4

title EB110: Hon-41-6.mgt move 99, Black played here
boardsize 7
. . . . . . .
. O O O X . .
. . X O X . O
. . X . X O .
. . . X X O X
. . . . O O .
. X X X O X .
pat black EB110 -> B5

title EB111: Hon-41-1.mgt move 102, White played here
boardsize 7
. . . . . . .
. . . . O . X
. . . . O X .
X X . O . X .
X O O . X . X
X . . . . . .
O O . O . O .
pat white EB111 -> C6

title EB112: Hon-41-1.mgt move 119, Black played here
boardsize 7
. O . O . X .
. O . . O X .
O . . O X X .
. . . . O . .
. O O O X . .
. . X . . . .
. . . X . . .
pat black EB112 -> F4

title EB113: Hon-41-1.mgt move 84, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
. . X . O . .
pat white EB113 -> B5

title EB114: Hon-41-1.mgt move 90, White played here
boardsize 7
. . . . . . .
. . . . X . .
X . . . . . O
X . X . . X X
O O X . . . X
. . . . . . X
. . . . . . .
pat white EB114 -> C2

title EB115: Hon-41-1.mgt move 112, White played here
boardsize 7
. . . X . . .
. X . . . X .
. . . O O . .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white EB115 -> F5

title EB116: Hon-41-1.mgt move 84, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
. . X . O . .
pat white EB116 -> B5

title EB117: M-66-1.mgt move 114, White played elsewhere
boardsize 9
. . . . X O . X .
. . . . X O . . .
. . . . X X X . .
. . . . X O O . .
X . . . . O . O .
O O . X X X O X .
X O O O O . X . .
X O . . . X . X .
. . . . . . . . .
pat white EB117 -> D2

title EB118: Hon-41-1.mgt move 112, White played here
boardsize 7
. . . X . . .
. X . . . X .
. . . O O . .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white EB118 -> F5

title EB119: Hon-41-1.mgt move 123, Black played here
boardsize 7
O . . O X X .
. . . X . X .
. O O O X . .
. . X . O . .
. . . X O . .
. X . . . X .
. . . O O O .
pat black EB119 -> F4

title EB120: Hon-43-1.mgt move 153, Black played here
boardsize 7
. . . O . . .
. O O . O . .
. O X O . X X
X O X . O X O
O O . X X O .
O . . . . X .
. . . . . . .
pat black EB120 -> C2

title EB121: Hon-41-2.mgt move 8, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . O . X . .
. . X . . . .
. . . . . . .
. . . . . . .
pat white EB121 -> B3

title EB122: Hon-41-2.mgt move 107, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . X . X O .
. . . . . . .
. . X . . . .
. . . O . . .
pat black EB122 -> F5

title EB123: Hon-41-1.mgt move 90, White played here
boardsize 7
. . . . . . .
. . . . . X .
. X . . . . .
O X . X . . X
. O O X . . .
. . . . . . .
. . . . . . .
pat white EB123 -> D2

title EB124: Hon-45-2.sgf move 163, Black played here
boardsize 7
O X O O X . .
. O X O X . .
O O . . X . .
. X O O X . .
O X O X O O .
X . X X O . .
X X X . O . .
pat black EB124 -> F4

title EB125: Hon-45-6.sgf move 90, White played here
boardsize 8
. . . . . X . .
. . . O . O X .
. . X . . . . .
X . . X . O . .
X . X O . O . .
O O . X X O . .
. . . . . X O .
. . . . . . . .
pat white EB125 -> G6

title EB126: Hon-41-1.mgt move 91, Black played here
boardsize 7
. . . . . . .
. . . . . X .
. X . . . . .
O X . X . . X
. O O X . . .
. . . O . . .
. . . . . . .
pat black EB126 -> E2

title EB127: Hon-41-1.mgt move 91, Black played here
boardsize 7
. . . . . . .
. . . . X . .
X . . . . . O
X . X . . X X
O O X . . . X
. . O . . . X
. . . . . . .
pat black EB127 -> D2

title EB128: Hon-54-3.mgt move 164, White played here
boardsize 7
. X X O . X O
O X O O . O X
. O X O . . O
. O X O . X .
. . X . O X .
. . . . . . O
. . . . . . .
pat white EB128 -> B3

title EB129: Hon-41-1.mgt move 84, White played here
boardsize 7
. . . X . . .
. . . . . . .
. . . . . . .
. . O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
pat white EB129 -> B4

title EB130: Hon-41-6.mgt move 141, Black played elsewhere
boardsize 7
. . . . . . .
. . . . X . .
O . X . X O .
O X . . X X .
X O X . O O .
. O O O . . .
O O O X X . .
pat black EB130 -> G5

title EB201: Hon-41-3.mgt move 36, White played here
boardsize 9
. X O X . . . . .
. . X O O . . . .
. X . X . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EB201 -> G3

title EB202: Hon-45--5.sgf move 17, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . X .
. . . . . . . . . . .
. . O . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black EB202 -> G9

title EB203: Hon-45-p1.sgf move 43, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
O . . . . . X .
. . . . . . X O
. . . . . . . X
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black EB203 -> C6

title EB204: Hon-51-5.sgf move 37, Black played here
boardsize 8
. . . . X . . .
. . . O O O . .
. . X . . . . .
. O X . X . O .
. O . . . X . .
O . . . X . . .
X O . . . . . .
. . . . . . . .
pat black EB204 -> C3

title EB205: Hon-41-6.mgt move 33, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . X . . X . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . O . .
. . . . . . . . . .
pat black EB205 -> H4

title EB206: Hon-45-4.sgf move 131, Black played here
boardsize 7
X . . . . . .
O X X . . . .
O O O . X . O
. O . . X . .
. . . . . X .
. O X X X O .
. O X O . O .
pat black EB206 -> D6

title EB207: Hon-87-2.mgt move 34, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . X . . . . .
. . . . X O . . . . .
. O . . X X O O O . .
O X . O . X O X X . .
. . . . . O X . X . .
. . . . . . . X . . .
pat white EB207 -> J7

title EB208: Hon-57-3.mgt move 46, White played here
boardsize 7
. . X . X O .
. . . . O . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . O . .
. . X X X O .
pat white EB208 -> E4

title EB209: Hon-56-3.mgt move 39, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O X . . . .
. . . O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
pat black EB209 -> G4

title EB210: Hon-41-6.mgt move 19, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . X . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black EB210 -> C7

title EB211: Hon-41-2.mgt move 14, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
pat white EB211 -> F6

title EB212: M-77-1.mgt move 57, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
O X X . . . . .
O O O . . . O .
. . . O . . . .
. X . O X . O O
X . X X . O . X
. O . . X . . .
pat black EB212 -> F6

title EB213: Hon-45-2.sgf move 74, White played here
boardsize 8
. . . . . . . O
. . . . . . . O
. . . . . . . O
. . . . . . . O
. . . . X . . .
. . O . . . O .
. O X O . X X O
. X X X . X O O
pat white EB213 -> C5

title EB214: M-84-4.mgt move 71, Black played here
boardsize 7
. . . . . . .
. X . . . X .
. . . . . . .
X X . O . . O
. . O . . . O
. X O . . . .
. . O . X . .
pat black EB214 -> D6

title EB215: Hon-73-1.sgf move 62, White played here
boardsize 9
. . X O . . . . .
. . X . X . . . .
. . . . . . . . .
. . O O . . . . .
. . . X . X . . .
. . . . . . . O .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EB215 -> F3

title EB216: Hon-53-2.mgt move 44, White played here
boardsize 9
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . X . . .
pat white EB216 -> D5

title EB217: Hon-41-4.mgt move 90, White played here
boardsize 8
. . . . . . . .
. . . X . O . .
. . . . . . . .
. . . . X . . .
. . . . . . . .
X . . . X . . .
. . . . . . . .
. . . . . . . .
pat white EB217 -> F4

title EB218: Hon-45-p1.sgf move 43, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . X .
. . . . . . . . . X O
. . O . . . . . . . X
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black EB218 -> F9

title EB219: Hon-41-2.mgt move 48, White played elsewhere
boardsize 7
. . . . O . .
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . O . .
O . . . . . .
pat white EB219 -> F4

title EB220: Hon-53-3.mgt move 90, White played here
boardsize 7
. . O . . . .
. . . . . . .
. . . . . . .
. . O X . . .
. . . X . O .
. . . . . . .
. . . . . O .
pat white EB220 -> B5

title EB301: Hon-41-1.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . . .
pat black EB301 -> D5

title EB302: Hon-41-1.mgt move 24, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white EB302 -> E4

title EB303: Hon-41-1.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white EB303 -> B5

title EB304: Hon-43-2.mgt move 48, White played here
boardsize 7
. . . O . . .
. . O . . . .
. . . . . . .
. . . . . . .
. . X . . . .
. . . . . . .
. . X . . . .
pat white EB304 -> C4

title EB305: Hon-41-5.mgt move 22, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . X O . . .
. . X O . . .
. . . . . . .
. . . . . . .
pat white EB305 -> C5

title EB306: Hon-56-6.mgt move 126, White played here
boardsize 7
. . . . O . .
. . . . . . O
. . . O X . .
. . . O . . .
. . X O . . .
. . X . . . .
. . . . . . .
pat white EB306 -> C4

title EB307: Hon-41-2.mgt move 78, White played here
boardsize 7
O . . . . . .
. . . . O . .
O . . . . . .
O O O O . . .
O X X X . . .
X . X O . . .
. X O O . . .
pat white EB307 -> E3

title EB308: Hon-41-2.mgt move 126, White played here
boardsize 7
. . X . . . .
. . O O . . .
. O X X . . .
. . X O O . .
. . X X . . .
. . . . . O .
. . . . . . .
pat white EB308 -> E5

title EB309: Hon-41-1.mgt move 24, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white EB309 -> E4

title EB310: Hon-41-1.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . . .
pat black EB310 -> D5

title EB311: Hon-41-1.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . . .
pat black EB311 -> D5

title EB312: Hon-41-1.mgt move 93, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . O X . X .
. . . O O X .
. . . . . O X
. . . . . . .
pat black EB312 -> C3

title EB313: Hon-41-1.mgt move 24, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white EB313 -> E4

title EB314: Hon-56-6.mgt move 126, White played here
boardsize 7
. . . . O . .
. . . . . . O
. . . O X . .
. . . O . . .
. . X O . . .
. . X . . . .
. . . . . . .
pat white EB314 -> C4

title EB315: Hon-41-3.mgt move 70, White played here
boardsize 7
. . . . . . .
. . . O . . X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat white EB315 -> C6

title EB316: Hon-41-1.mgt move 24, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white EB316 -> E4

title EB317: Hon-41-5.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . X . . .
. X O X . . .
. . X O . O .
. . . O . . .
. . . . . . .
. . . . . . .
pat white EB317 -> C3

title EB318: Hon-56-6.mgt move 126, White played here
boardsize 7
. . . . O . .
. . . . . . O
. . . O X . .
. . . O . . .
. . X O . . .
. . X . . . .
. . . . . . .
pat white EB318 -> C4

title EB319: Hon-68-7.mgt move 132, White played here
boardsize 7
. . . . . . .
. . . O X . .
. . . O . X .
. . . O . . X
. . . . O . O
. . . X X O .
. . O . X . O
pat white EB319 -> C3

title EB320: Hon-85-1.mgt move 91, Black played here
boardsize 8
. . . . . . O .
. . . . O O X .
. O O . . X X .
X X . . X . . .
. . . O . . . .
. . . O X . O .
X . . O . X O .
. . . . . . X .
pat black EB320 -> F3

title EB401: Hon-41-4.mgt move 46, White played elsewhere
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . O . X . .
. . . . . . . . .
. . . . . . . . .
pat white EB401 -> E6

title EB402: Hon-41-3.mgt move 36, White played here
boardsize 9
. X O X . . . . .
. . X O O . . . .
. X . X . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EB402 -> G3

title EB403: Hon-47-5.mgt move 53, Black played elsewhere
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . O . . X . O .
. . . . . . . . . .
. . O . . . . . . .
. . . . . . . . . .
. . X O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . X . . . . . .
pat black EB403 -> E5

title EB404: Hon-41-2.mgt move 3, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . X . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black EB404 -> C4

title EB405: Hon-55-4.mgt move 57, Black played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . O
. . . O . . . .
. . O . . . . O
. . X . . . . .
. . O . . . . .
. . . . . . . .
. . X . . . . .
pat black EB405 -> E4

title EB406: Hon-41-6.mgt move 31, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O . . . . . .
. . . . X . . X .
. . . . . . . . .
. . . . . . . . .
pat black EB406 -> G5

title EB407: Hon-70-1.mgt move 102, White played here
boardsize 9
. . . . . . . . .
. . . X . . . . .
. . O . O X . X .
. . . O . O O X .
. . . . . . . O X
. . . O . . . O X
. . . X . . . X O
. . . . . . . X O
. . . . X . . . .
pat white EB407 -> F4

title EB408: Hon-94-2.mgt move 54, White played here
boardsize 9
. . . . . . . . .
. . . O . X . . .
O . . . . . . . .
. . . . . X . . .
O . . . . . X X .
. . . . . . . O .
. . . . . . O . .
. . . . . . . . .
. . . . . . . . .
pat white EB408 -> D6

title EB409: Hon-83-1.mgt move 184, White played here
boardsize 8
O O O . X . . .
X . . . . . . .
O . . . X X . .
X O . . . O . .
O X X . X O . .
. X . O . O . .
. . . O . . . .
. . . . . . . .
pat white EB409 -> D5

title EB410: Hon-45-1.sgf move 29, Black played here
boardsize 7
O . O O . . .
O . . . . . .
X . . . . . .
X . . . . . .
. X . . . . .
O O X . . . .
. . . . . . .
pat black EB410 -> E4

title EB411: Hon-41-4.mgt move 15, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black EB411 -> D3

title EB412: Hon-41-1.mgt move 23, Black played elsewhere
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black EB412 -> C3

title EB501: Hon-43-1.mgt move 20, White played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
X . . . . . . .
. . . . . . . .
. X O . . . . .
X O . . X . . .
. O . . . . . .
. . . . . . . .
pat white EB501 -> E1

title EB502: hon-51-3.mgt move 222, White played here
boardsize 10
. . . . . X . . . .
. . . . O . . . X .
. . . O . O O O . X
. . . O O X X . . X
O O O X O . . . . X
X O X . X X X . X .
X X . X . . O O X X
. . . . . X . X O O
X O O X . X . X . .
. X O O O O O O O O
pat white EB502 -> E10

title EB503: Hon-45-3.sgf move 87, Black played here
boardsize 8
. . . X . X . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . . . . . .
. . O O . . . .
pat black EB503 -> B4

title EB505: Hon-53-6.mgt move 32, White played elsewhere
boardsize 8
. . . . . . . .
. O . . . . . .
. . . . . . . .
. X . . . X . X
. . . . . . . .
. . . . . X . O
. . . . . . . .
. . . . . . . .
pat white EB505 -> E7

title EB506: M-73-6.sgf move 172, White played elsewhere
boardsize 8
. . . X . . . .
O O . . . . X .
O X . O . O X .
X X . O X O . X
. . X X O O . X
. O . . X X . X
. . . X . . . .
O . O O . . . .
pat white EB506 -> C8

title EB507: Hon-43-1.mgt move 61, Black played elsewhere
boardsize 8
. . . . . . . .
. X . . . . . .
. X O O . . . .
. . O . . O . .
. . X . X . . .
. . X . . . . .
. O X . . . . .
. . O O . . . .
pat black EB507 -> A6

title EB508: Hon-60-5.sgf move 114, White played here
boardsize 7
. . O . X X O
. . X . . O .
. . . O O . .
O O O O X O O
X O X X X X O
X X O O X . X
. . . . . X .
pat white EB508 -> E1

title EB509: Hon-45-p2.sgf move 264, White played here
boardsize 8
. . . . . . O .
. . X . O O X O
. O X O O X X .
X X X X O X X .
O . X O O X . X
X X O . O O X .
X O O O X X X X
O O X X O X X O
pat white EB509 -> D8

title EB510: Hon-72-1.sgf move 49, Black played here
boardsize 9
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . O O . . . . .
. X X O . . . . .
. . . X O O X . .
. . . X . . O . .
pat black EB510 -> G6

title EB520: Hon-57-6.mgt move 13, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . O . . . .
. . . . . X . .
. . . . . . . .
. . . . . . . .
pat black EB520 -> D2

title EB521: Hon-82-5.mgt move 113, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O . . X . X
. . . . . O O
. O . O . . .
. . X O . X O
. . X O . X O
pat black EB521 -> D5

title EB601: Hon-43-2.mgt move 48, White played here
boardsize 7
. . . O . . .
. . O . . . .
. . . . . . .
. . . . . . .
. . X . . . .
. . . . . . .
. . X . . . .
pat white EB601 -> C4

title EB602: Hon-41-2.mgt move 155, Black played here
boardsize 7
. . O O . O .
. X . X . O .
. . . . X X .
. . . . . . .
. . O . . X .
. . . . X . .
. . O O O X .
pat black EB602 -> B4

title EB603: Hon-41-1.mgt move 91, Black played here
boardsize 7
. . . . . . .
. . . . X . .
X . . . . . O
X . X . . X X
O O X . . . X
. . O . . . X
. . . . . . .
pat black EB603 -> D2

title EB604: Hon-43-2.mgt move 48, White played here
boardsize 7
. . . O . . .
. . O . . . .
. . . . . . .
. . . . . . .
. . X . . . .
. . . . . . .
. . X . . . .
pat white EB604 -> C4

title EB605: Hon-41-2.mgt move 27, Black played here
boardsize 7
. . . . . . .
. . . . . . .
O O . . . . .
O X . . . . .
. X . O . X .
. . . . . . .
. . . . . . .
pat black EB605 -> D2

title EB606: Hon-41-1.mgt move 61, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . O . X .
. . . . . . .
. . . . . . .
pat black EB606 -> D4

title EB607: Hon-45--5.sgf move 85, Black played here
boardsize 8
. X O X . X . .
. X O . . . . .
. . X . . . . .
. . . . . . . .
. . . . . O . .
. . . . . . . .
. . . . . . . .
. . . . . O . .
pat black EB607 -> G5

title EB608: Hon-41-2.mgt move 27, Black played here
boardsize 7
. . . . . . .
. . . . . . .
O O . . . . .
O X . . . . .
. X . O . X .
. . . . . . .
. . . . . . .
pat black EB608 -> D2

title EB609: Hon-41-1.mgt move 84, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
. . X . O . .
pat white EB609 -> B5

title EB610: Hon-41-3.mgt move 58, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . X . .
. O . O . . .
. . . . . . .
X . . . . . .
X . . . . . .
pat white EB610 -> D5

title EB611: Hon-41-6.mgt move 99, Black played here
boardsize 7
. . . . . . .
. O O O X . .
. . X O X . O
. . X . X O .
. . . X X O X
. . . . O O .
. X X X O X .
pat black EB611 -> B5

title EB612: Hon-41-1.mgt move 64, White played here
boardsize 7
. . . . . . .
. . . . . X .
. X . . . . .
O X . . . . X
. O . X . . .
. . . . . . .
. . . . . . .
pat white EB612 -> C3

title EB613: Hon-79-3.mgt move 96, White played here
boardsize 7
. . . . . . .
. . . . . X .
. . X . . X .
. . . O . O X
. . . O . X .
. . . . . . .
. . . . . . .
pat white EB613 -> C4

title EB614: Hon-41-1.mgt move 84, White played here
boardsize 7
. . . X . . .
. . . . . . .
. . . . . . .
. . O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
pat white EB614 -> B4

title EB619: Hon-41-1.mgt move 69, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . O . . . . .
. . . . . O . .
. . . . O . . .
. . . . . . . .
. . . . . . . .
pat black EB619 -> C6

title EB624: Hon-41-2.mgt move 92, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . . O . . .
. . . . . . .
. . . . . . .
. . . . . O .
pat white EB624 -> E5

title EB625: Hon-51-5.sgf move 197, Black played elsewhere
boardsize 7
. . . . . . X
. . . . . . O
. . . . O . O
. O O . . O X
. . . . X O O
. X X . . O O
. O O X X . X
pat black EB625 -> C5

title EB631: Hon-41-1.mgt move 85, Black played here
boardsize 8
. X O X O . . .
. . . X O X . .
. . X . O . . .
. O O . . . . .
. . . . . O . .
. . . . O . . .
. . . . . . . .
. . . . . . . .
pat black EB631 -> B6

title EB632: Hon-41-1.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white EB632 -> B5

title EB637: Hon-41-1.mgt move 19, Black played here
boardsize 7
. . . . . . .
. . O . . . .
. O . O X . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black EB637 -> D6

title EB638: Hon-41-5.mgt move 162, White played here
boardsize 7
. . X O . . .
. . X O . . .
. . X O . . O
. . . O . X O
. . . . . . .
. . O O X . X
. . O X O . X
pat white EB638 -> C4

title EB639: Hon-41-1.mgt move 136, White played here
boardsize 7
X . X . . . .
. . . . . . .
. . . X X . .
O . O O X . X
. . O X O O X
. . O X . O O
. . . . . X X
pat white EB639 -> D1

title EB640a: Hon-41-5.mgt move 20, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . O . . .
. . X . . . .
. . . . . . .
. . . . . . .
pat white EB640a -> D3

title EB640b: Hon-60-3.sgf move 85, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . O . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
. . . . . X . .
. . . . . . . .
pat black EB640b -> F5

title EB640c: M-62-l15.sgf move 99, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . O . .
. . X . X . . .
. . . . . . . .
. . . . . . . .
. . . . . O . .
. . . . . O . .
pat black EB640c -> F5

title EB701: Hon-41-5.mgt move 22, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . X O . . .
. . X O . . .
. . . . . . .
. . . . . . .
pat white EB701 -> C5

title EB702a: Hon-41-1.mgt move 94, White played here
boardsize 7
O X . . . . .
O . . . . . .
. . . . . X .
. O . . O X .
O . . . X O O
. . . . . . .
. . . . . . .
pat white EB702a -> D3

title EB702b: Hon-41-5.mgt move 22, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X O . . . .
. . X O . . . .
. . . . . . . .
. . . . . . . .
pat white EB702b -> C5

title EB703: Hon-53-3.mgt move 65, Black played here
boardsize 9
. . . . O . O . .
. . . . . . . . .
. . . . . . O . .
. . . . . . . X .
. . . . . X . . .
. . . . X . . . .
X . . O O X . . .
. . . . . . . . .
. . . . . . . . .
pat black EB703 -> C4

title EB704: Hon-41-2.mgt move 20, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
O . . . . . .
. . . X . . .
. . . . . . .
. . . . . . .
pat white EB704 -> C4

title EB705: Hon-41-3.mgt move 71, Black played here
boardsize 7
. . . . . . .
. . O O . . X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat black EB705 -> B6

title EB706: Hon-41-5.mgt move 22, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . X O . . .
. . X O . . .
. . . . . . .
. . . . . . .
pat white EB706 -> C5

title EB707: Hon-41-1.mgt move 24, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white EB707 -> E4

title EB708: Hon-52-5.mgt move 115, Black played here
boardsize 7
. . . . . O .
. O . X X O .
. . . X O O .
. . . . X . .
. . X . . . .
. . . . O . .
. . O O X O .
pat black EB708 -> E3

title EB711: Hon-50-4.mgt move 125, Black played elsewhere
boardsize 8
. . . . . . . .
. . X O O . O O
. X X X O . . X
. . X O . . . X
. . X . O . O .
. . . X O . . X
. O O . . . . .
. X O O . O . .
pat black EB711 -> B5

title EB713: Hon-41-1.mgt move 146, White played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white EB713 -> D1

title EB714: Hon-41-1.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white EB714 -> B5

title EB801: Hon-41-6.mgt move 19, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . X . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black EB801 -> C7

title EB802: Hon-41-6.mgt move 33, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . X . . X . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . O . .
. . . . . . . . . .
pat black EB802 -> H4

title EB803: Hon-82-2.mgt move 89, Black played here
boardsize 10
. . . . . . . . . .
. . . O . . . . O .
. . X . O O O O X .
. . . X X O X X X .
. . . . . X . . . .
. . . . X . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . O . .
pat black EB803 -> H3

title EB804: Hon-69-1.mgt move 77, Black played here
boardsize 7
. . X X . . .
. X O X . . .
. . O O . . .
. . O . . O .
. . . . X O .
. . . X . X O
. . . . . . .
pat black EB804 -> B3

title EB805: Hon-47-3.mgt move 37, Black played here
boardsize 7
. . . . . . X
. . . . . X O
. . . . . . O
. . . . O . O
. . . . X X X
. . . . . O O
. . . . . . .
pat black EB805 -> C3

title EB806: Hon-41-3.mgt move 10, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X . . . . . .
. . . X . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EB806 -> G6

title EB807: Hon-45-3.sgf move 85, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
O O . . . . X .
X . . . . . X O
. . . . . . X O
. . . . . . . .
. . . . . X . O
. . . . . . . .
pat black EB807 -> D6

title EB808: Hon-43-2.mgt move 31, Black played here
boardsize 8
. . O . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
pat black EB808 -> C5

title EB901: Hon-91-3.mgt move 105, Black played here
boardsize 7
. X . . . . .
X O X O . . .
X O X . O X X
X O X X O . X
. O O X O . X
. . O O X . X
. . . X . . X
pat black EB901 -> E7

title EB902: Hon-53-3.mgt move 228, White played here
boardsize 7
. . . . . O .
. X O . O X O
. X X . O X X
X . X . O . X
X O X X . O O
X X O X . . O
O O O X . . O
pat white EB902 -> C7

title EB903: Hon-41-1.mgt move 113, Black played here
boardsize 7
. . . . . . .
. O . O . X .
. O . . O X .
. . . . . . .
. . . . O . .
. O O . . . .
. . X . . . .
pat black EB903 -> F4

title EB904: Hon-52-3.mgt move 178, White played here
boardsize 7
O X X . . X .
X . . X . . .
. O X . . X .
X O O X X O X
X X O O O O O
X . X O . X .
. X . O . . .
pat white EB904 -> F1

title EB905: Hon-45-1.sgf move 155, Black played here
boardsize 7
O O . . . . .
. . . . . . .
O . . . X X X
O X X X . O O
X O X O . . .
X O X . . X .
O O . . . . .
pat black EB905 -> C1

title EB914: Hon-54-5.mgt move 157, Black played here
boardsize 7
. . . O . . .
X . X O O X O
. X X X O X X
. . O X O O X
O . O O X O .
. . . . X O O
. . . O X X X
pat black EB914 -> C7

title EB915: Hon-77-5.mgt move 146, White played elsewhere
boardsize 8
. . . . . . . .
. . . X X O O X
. . X X O X X X
. O O O O O X .
. . . . . O O X
X . X O O . O O
. . X O X X X .
. X O . O X . X
pat white EB915 -> A5

title EB918: Hon-41-1.mgt move 123, Black played here
boardsize 7
O . . O X X .
. . . X . X .
. O O O X . .
. . X . O . .
. . . X O . .
. X . . . X .
. . . O O O .
pat black EB918 -> F4

title EB924: Hon-41-1.mgt move 136, White played here
boardsize 7
O X . X . . .
O . . . . . .
. . . . X X .
. O . O O X .
O . . O X O O
. . . O X . O
. . . . . . X
pat white EB924 -> E1

title EB925: Hon-41-1.mgt move 81, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . X O O O .
. . O X O . .
. . . X O X .
. . X . O . .
pat black EB925 -> B3

title EB1001: Hon-41-1.mgt move 141, Black played here
boardsize 7
. . O . O X .
. O O O X X .
O . X X O X .
O X . X O . .
. X . . O X .
. . . O O O .
. . X X O . .
pat black EB1001 -> F4

title EB1002: Hon-64-1.mgt move 213, Black played here
boardsize 7
. . . . . X .
. O . X . X X
. . O . X O .
. X O . X O .
. . O . X O .
. O X O X O O
. O X . X . .
pat black EB1002 -> D1

title EB1003: Hon-45-2.sgf move 69, Black played here
boardsize 7
. . X . X . .
. . . . . . .
. . O O X . .
. . X O . . .
O O . . X . .
. X O . . . .
. X O . O . .
pat black EB1003 -> E4

title EB1005: Hon-43-1.mgt move 130, White played elsewhere
boardsize 9
. . X . . . . . .
. X X O . . . . .
. X O O . . . X .
. X O . . O . . .
. X X . X O . . .
. O X . O X O O .
. O X . O X X . .
. . O O . . . . .
. . . . . . X . O
pat white EB1005 -> E8

title EB1008c: Hon-41-2.mgt move 149, Black played here
boardsize 7
. . X X X O .
X . O X O O .
. O . O O . .
. X O O X X .
X . X X O . .
. X X O O O .
. . X X X X O
pat black EB1008c -> G5

title EB1016: Hon-41-3.mgt move 70, White played here
boardsize 7
. . . . . . .
. . . O . . X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat white EB1016 -> C6

title EB31: Hon-41-2.mgt move 178, White played elsewhere
boardsize 8
. . . . X . . X
. . O O O X . X
. . . . X X . .
. O . . . . . .
. . O . X . O .
. O X X . X . O
O X . . . O X O
. . X . . . . .
pat white EB31 -> E1

title EB32: Hon-84-5.mgt move 92, White played here
boardsize 7
. . X O . . .
X . . O O O .
X O O X X O .
. X . . X . .
. X . X . X .
. . O . X O .
O . . . O . .
pat white EB32 -> G5

title EB33: Hon-41-1.mgt move 133, Black played here
boardsize 7
. X . . . . O
. . . . . . .
. . X X . . .
. O O X . X .
. O X O O X .
. O X . . O X
. . . . . . .
pat black EB33 -> E1

title EB34: Hon-70-4.sgf move 129, Black played elsewhere
boardsize 9
. . . X . X . . .
. . X . . . . . .
. . . O . X . . .
. X X O . . . . .
. O O . O X . . .
. . . O . X . O O
. O O . X . X X X
. . O X . . . . .
. O X X . . . O .
pat black EB34 -> F1

title EB35: Hon-41-2.mgt move 215, Black played here
boardsize 7
. . . X . . .
. O O X . . .
. O X . . . .
O . X . X X .
O X . . . O X
. O X . X . .
O . O . O X X
pat black EB35 -> C7

title EB36: Hon-77-4.mgt move 141, Black played elsewhere
boardsize 7
. X X . . X .
O . X O O O .
. . X X X O .
. . . O O . O
. X X X O . .
X X O O X . .
. O . O X . .
pat black EB36 -> A4

title EB37: Hon-58-3.mgt move 226, White played here
boardsize 8
X X X O O X . X
. . . X O X X X
. . . X X O . X
X . X . . O . X
. X O X X O . X
X X O O X . O O
. X . O O O . .
. . . . . . . .
pat white EB37 -> C1

title EB38: Hon-41-1.mgt move 106, White played here
boardsize 8
. X . X O . . .
. . X X O X . .
X X X O O . . .
. O O . . . . .
. . . . . O . O
. . . . O . . O
. . . . . . . O
. . . . . . . .
pat white EB38 -> A5

title EB39: M-70-2.sgf move 136, White played here
boardsize 7
. . X . . X O
X X . . O O .
. O X X . X O
O . O X . X X
. . O O O . .
. X . O X X .
. . . O . . .
pat white EB39 -> B1

title EB40: Hon-41-3.mgt move 205, Black played elsewhere
boardsize 7
. O . . . . .
. X O O O X X
. O X X O . O
. . X O O . O
X X X X O O .
X O . X X X O
O . O O O X X
pat black EB40 -> A4

title EB131: Hon-51-1.sgf move 138, White played here
boardsize 8
. . . O . O O X
. X . . . . . .
. . . X . . O X
. . . . . . . O
. . O . X . . O
. . X . . . . X
. . . . . . . .
. . . . . . . .
pat white EB131 -> B5

title EB132: Hon-89-1.mgt move 112, White played here
boardsize 7
. . . . . X O
. O . X . O .
O . . . X O .
. X X X . X O
. O O . X X O
. . . . . . .
. . . . . . .
pat white EB132 -> C2

title EB133: Hon-43-1.mgt move 122, White played here
boardsize 9
. . . . . . . . .
. . . . . . . O .
X X . . O . O X .
. . O O X . X . X
. X X X . X . X .
. . . . . . X . .
. . . . . . X O .
. O . . O . X . .
. . . . . X . . .
pat white EB133 -> C8

title EB134: Hon-41-5.mgt move 97, Black played here
boardsize 7
. . . . . . .
. . . X . . .
. X O X O . .
. X X O . O .
. . O O . . .
. . . . . . .
. . . . . . .
pat black EB134 -> E6

title EB135: Hon-89-1.mgt move 118, White played elsewhere
boardsize 7
O . . . . . .
O X . . O X X
O X . O . . .
X O O . X X X
. . . . O O .
O X . . . O .
. . . . . . .
pat white EB135 -> D2

title EB136: Hon-57-2.mgt move 125, Black played here
boardsize 8
X . . . O . . .
O X . . O X . .
O . . . O X . .
. . O . . X . .
. . . X . X . .
. . O O . . . .
O . X O O O . .
. X . X O X O .
pat black EB136 -> G3

title EB137: Hon-45-2.sgf move 163, Black played here
boardsize 7
. O X O X . .
O O . . X . .
. X O O X . .
O X O X O O .
X . X X O . .
X X X . O . .
. . . X O . .
pat black EB137 -> F5

title EB138: Hon-47-4.mgt move 74, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . X . X . .
. . . . . . .
O . X . O . .
X . . . . . .
pat white EB138 -> F4

title EB139: Hon-41-4.mgt move 29, Black played elsewhere
boardsize 7
. . . . . . .
. X . . . . .
O X . O X . .
X O . O X . X
X O . O . . .
. . . . . . .
. . . X . . .
pat black EB139 -> C6

title EB140: Hon-64-2.mgt move 204, White played here
boardsize 7
. . O . O . O
. X X X . . .
. O X . . O .
O . X . . . .
O . . . . O .
X X . . . O X
. . . . . . .
pat white EB140 -> D2

title EB321: Hon-47-5.mgt move 8, White played here
boardsize 7
. . . . . . .
. . X . . . .
. . . . . . .
. . . . . . .
. . . O . . .
. . . . . . .
. . . . . . .
pat white EB321 -> C4

title EB322: Hon-41-1.mgt move 43, Black played elsewhere
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. X X . O . X
. X O O . X .
. . . . . . .
. . . . O . O
pat black EB322 -> C5

title EB323: Hon-43-2.mgt move 53, Black played here
boardsize 7
. . . . . . .
O . . . . . .
O X O . . . .
X . O X . O .
. . . X . . .
. . . . . X .
. . . . . . .
pat black EB323 -> C3

title EB324: Hon-41-5.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . X . . .
. X O X . . .
. . X O . O .
. . . O . . .
. . . . . . .
. . . . . . .
pat white EB324 -> C3

title EB325: Hon-45-1.sgf move 294, Black played here
boardsize 7
. . . . . . .
. . . . X X X
X X . . O X .
O . X X X O X
O X X X O O O
. O X O O O .
. O O X O . O
pat black EB325 -> G5

title EB326: Hon-41-2.mgt move 101, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . X . . . .
. . O . . . X
. . . . . . .
. . . . . . .
. X . . . . .
pat black EB326 -> D5

title EB327: M-80-4.mgt move 114, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
X X X X . . .
. . . . X . .
X X . O O . .
O O . . . . .
pat white EB327 -> F5

title EB328: M-65-6.sgf move 79, Black played here
boardsize 9
. . . O O O . O .
. X . . . . . . .
. . . . . . . . .
. . . . . O . . .
. X . . . O X . .
. O X X X O X . .
. O O O O X X O O
. . . . O X . . .
. . . . . . . . .
pat black EB328 -> C6

title EB329: Hon-58-1.mgt move 50, White played here
boardsize 8
. . . . X . . .
. . O . . . . X
. . . . X . . .
. . . . . . . .
. . . O . O . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white EB329 -> C5

title EB330: Hon-41-3.mgt move 58, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . X
O . O . . . .
. . . . . . X
. . . . . . .
. . . . . . .
pat white EB330 -> C5

title EB331: Hon-43-1.mgt move 107, Black played here
boardsize 7
. . X . X . .
. . . . . . .
. . . . . . .
. . . . . O .
. . O . X . .
. . . X . . .
. . . . O . .
pat black EB331 -> E4

title EB332: Hon-41-6.mgt move 99, Black played here
boardsize 7
. . . . . . .
. O O O X . .
. . X O X . O
. . X . X O .
. . . X X O X
. . . . O O .
. X X X O X .
pat black EB332 -> B5

title EB333: M-75-7.mgt move 103, Black played here
boardsize 7
. . . . O . .
. . . . . . .
. . . . . . .
. . . . . . .
O . . . X . .
. . . X O O .
. . . . X O .
pat black EB333 -> E5

title EB334: Hon-83-7.mgt move 118, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . X . X
. . O O O . .
. . X . . . .
. . X O O O X
. . X X O X O
pat white EB334 -> D5

title EB1101: Hon-41-1.mgt move 133, Black played here
boardsize 7
. . . . O X .
. . . . . X .
X X . . . . .
O X . X . . X
X O O X . . .
X . . O X . .
. . . . . . .
pat black EB1101 -> C1

title EB1102: Hon-41-1.mgt move 136, White played here
boardsize 7
X . X . . . .
. . . . . . .
. . . X X . .
O . O O X . X
. . O X O O X
. . O X . O O
. . . . . X X
pat white EB1102 -> D1

title EB1302: Hon-41-3.mgt move 71, Black played here
boardsize 7
. . . . . . .
. . O O . . X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat black EB1302 -> B6

title EB1303: M-69-6.mgt move 266, White played elsewhere
boardsize 7
. O X . X O O
. O X . . X O
O O X . . X X
. . X X X . X
X X . O O O X
X O O . X X O
X X O O O X O
pat white EB1303 -> A4

title EB1307: Hon-68-4.mgt move 160, White played here
boardsize 7
. X . . . . .
. O X X . O .
. O X . X . O
. X O O O O .
. X X O . . .
. . O X O . .
. . . X X . .
pat white EB1307 -> A6

title EB1310: Hon-41-2.mgt move 156, White played here
boardsize 7
. . . O . X .
. . O . . . .
. . O X . . .
. . O O . O .
. X . X . O .
. . . . X X .
. X . . . . .
pat white EB1310 -> B4

title EB1401: Hon-58-6.mgt move 246, White played here
boardsize 7
X X . . . X .
O X O . . X .
O O O . X . .
O O O . O . .
X O X O O O .
X O X X X O .
X X . . O X .
pat white EB1401 -> F5

title EB1403: Hon-41-5.mgt move 219, Black played here
boardsize 7
O . . . . . X
X O . X . X .
O . O X X O X
. O . O O O O
. . . . . . .
. . . . . . .
. . . . . . .
pat black EB1403 -> C6

title EB1404a: Hon-41-1.mgt move 81, Black played here
boardsize 7
. . X O O O .
. . O X O . .
. . . X O X .
. . X . O . .
. O O . . . .
. . . . . O .
. . . . O . .
pat black EB1404a -> B6

title EB1404b: Hon-41-5.mgt move 179, Black played here
boardsize 7
. O . . . . X
. . O O X . X
. . O X O . X
. X O X X . X
. X O X . O X
. . X O . O X
. . X O . O X
pat black EB1404b -> B5

title EB1405: Hon-71-3.mgt move 192, White played here
boardsize 7
O . X O X X X
X X . X O X .
. . X X O . .
O X . . . . .
X X . X . . X
O X . . X X O
X O O O X O .
pat white EB1405 -> F3

title EB1601: Hon-45-2.sgf move 143, Black played here
boardsize 7
. X O . . . .
. X O . X . X
. . O . . X O
. O O O . X .
O X X O X X O
X X X O X O O
. . O . X . .
pat black EB1601 -> D1

title EB1602: M-91-2.mgt move 178, White played here
boardsize 7
X . O O O . .
O O O X O . .
. X . X X O .
. X . X . . .
X . . . O . .
. O X X . . .
O . . . . . .
pat white EB1602 -> F3

title EB1604: Hon-53-3.mgt move 260, White played elsewhere
boardsize 7
. O O . X X .
O X O . X O .
O X X X X O .
O . X O O X .
. O O O X . .
. . O X X X X
X . O X X . X
pat white EB1604 -> D7

title EB1605: Hon-41-5.mgt move 219, Black played here
boardsize 7
O . . . . . X
X O . X . X .
O . O X X O X
. O . O O O O
. . . . . . .
. . . . . . .
. . . . . . .
pat black EB1605 -> C6

title EB1606b: Hon-47-1.mgt move 238, White played here
boardsize 7
. . . . . . .
O X . O O . .
X O O X O . O
O O X X X X .
O X . . . . X
X . X . . X X
X . X O . O X
pat white EB1606b -> B7

title EB1609: M-66-2.sgf move 243, Black played here
boardsize 7
O . X O X X .
. X X O O X .
X O O . X X X
O O . O . O .
X O . . . O X
X O O O . . O
X X X . . . .
pat black EB1609 -> D1

title EB1701: Hon-41-5.mgt move 160, White played here
boardsize 7
O . O X . . .
X X O X . . .
X O X X . . .
O O O X . . .
. O X X X . .
O . O X O . .
. . . O . . .
pat white EB1701 -> F2

title EB1702: Hon-53-3.mgt move 228, White played here
boardsize 7
. . . . . . O
X . X O . O X
X . X X . O X
O X . X . O .
O X O X X . O
O X X O X . .
X O O O X . .
pat white EB1702 -> D7

title EB1708: Hon-41-3.mgt move 132, White played here
boardsize 7
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
. O . . . O X
O . . . . O O
X O O . . . .
pat white EB1708 -> B5

title EB1801: Hon-41-1.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . . .
pat black EB1801 -> D5

title EB1802: Hon-53-3.mgt move 173, Black played elsewhere
boardsize 7
. . . . . . .
O . O . X . .
. . X X X O .
O . X O O X .
. O O O X . .
. . O X X X X
. . O X X O .
pat black EB1802 -> D6

title EB1803: Hon-41-2.mgt move 14, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
pat white EB1803 -> F6

title EB1804: Hon-41-3.mgt move 36, White played here
boardsize 9
. X O X . . . . .
. . X O O . . . .
. X . X . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EB1804 -> G3

title EB1805: Hon-41-1.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white EB1805 -> B5

title EB1808: Hon-41-6.mgt move 33, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . X . . X . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . O . .
. . . . . . . . . .
pat black EB1808 -> H4

title EB1809: Hon-43-2.mgt move 31, Black played here
boardsize 8
. . O . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
pat black EB1809 -> C5

title EB1810: Hon-41-2.mgt move 81, Black played here
boardsize 7
. X O . X X O
. . O X . X .
. . O O X X O
O . O X O O O
. . . X X O O
. . . . . X X
. . . . . . .
pat black EB1810 -> C2

title EB1901: Hon-45-2.sgf move 193, Black played here
boardsize 7
O O . . . X O
O . X . X O X
O . . X O O .
O O . X . O O
X O X X O . .
X O X O O . .
O X X . . . .
pat black EB1901 -> D1

title EB1902: Hon-41-4.mgt move 88, White played here
boardsize 7
. O X . X . .
. O O X . . .
. . O X . . .
. X O O . . .
. . . . . . .
. . . . . . .
. . . . . O .
pat white EB1902 -> E5

title EB1903: Hon-56-6.mgt move 217, Black played here
boardsize 7
O . . O O O O
O . . O X X O
. . . . X . X
O X X X . O .
. O O X . . .
O O X . X . .
. X . X . . .
pat black EB1903 -> F5

title EB1905: Hon-41-2.mgt move 179, Black played here
boardsize 7
. . O O O X .
. . . . X X .
. O . . . . .
. . O . X . O
. O X X . X O
O X . . . O X
. . X . . . .
pat black EB1905 -> E2

title EB1906: Hon-41-4.mgt move 54, White played elsewhere
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . X O O . O .
. . X . . . . . .
. . . X O . . X .
. . . . O . . . .
. . . . . . . . .
pat white EB1906 -> F2

title CB1: Hon-47-2.mgt move 99, Black played here
boardsize 7
. X O . . . X
. X . . O . .
. . . . . . X
. . . . X . .
. . . . . . .
. . . O O . .
. . . . X O .
pat black CB1 -> C4

title CB2: Hon-45-4.sgf move 68, White played here
boardsize 8
. . . . . . . .
. . O X X . . .
. . . O . . X .
. . . O . . . .
. . . . . . . .
. . . . . X X .
. . . . . O . O
. . . . . . . O
pat white CB2 -> D3

title CB3: Hon-41-6.mgt move 21, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . O . . O . . .
. . . . . . . . O .
. . . X . . X . . .
. . . . . . . O . .
. . . . . . . . . .
. . . O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black CB3 -> F4

title CB4: Hon-58-5.mgt move 115, Black played here
boardsize 7
. . . . X X X
. . . . . O O
. . O . O . X
. O . . . . X
. . . X . . .
. O . . . . X
. . O . O . .
pat black CB4 -> D5

title CB5: Hon-73-2.sgf move 102, White played here
boardsize 8
. . . . . O . X
. . X . . . . .
. X . . . . . .
. O O . . O X X
. . . . . X . .
. . X X . . . .
. . X O X . . .
. . . O . O . .
pat white CB5 -> E6

title CB6: Hon-47-3.mgt move 62, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . X . X
. . . . O . X
. . . . . . .
. . . . O O O
. . . . . X X
pat white CB6 -> C4

title CB7: Hon-51-5.sgf move 134, White played here
boardsize 7
. . . . . O X
. . . . X O O
. . X . . O .
. . O . X . .
. . X . . . .
. . . . . X .
. . . O . . .
pat white CB7 -> B4

title CB8: Hon-57-4.mgt move 167, Black played elsewhere
boardsize 7
. . O . . X X
. . . . X . .
. . . O . . .
. . . X X X O
. . . O . O O
. . . O . O X
. . . X X O .
pat black CB8 -> B4

title CB9: Hon-51-5.sgf move 87, Black played here
boardsize 9
. . . . . X . . .
X . . . . . . . .
X . O . . . . . .
. . . . . . . . .
O X . . . . . . .
X X . . . . . . .
O O O . . X O O .
X . X . . . . . .
X . X X . X . . .
pat black CB9 -> D5

title CB10: Hon-45--5.sgf move 83, Black played elsewhere
boardsize 9
. . . O . . . . .
. . O . . . O . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . O .
. . X X X . O X .
. . O . . . . O X
. . O . X . . . .
. . . . . X X X X
pat black CB10 -> F6

title CB11: Hon-45-3.sgf move 81, Black played here
boardsize 9
. . O O . . . . .
. . X . . . . . .
. . . X . . . . .
. . . X . . . . O
. . X O . . . . .
. . X O . X . X .
. X O . O . O X .
. . O . . O X O .
. . . . . . . . .
pat black CB11 -> F6

title CB12: Hon-59-3.mgt move 112, White played here
boardsize 7
. O . . . . .
. X X . . . .
. X O . . . .
. X . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white CB12 -> E3

title CB13: Hon-41-3.mgt move 16, White played here
boardsize 7
. . X O O . O
. . . X . . .
. . . . X . .
. . O . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white CB13 -> E4

title CB14: Hon-41-3.mgt move 62, White played here
boardsize 7
. . . . . . .
O . . X . X .
X O . . . O X
O O . O . O .
X . . . . . .
. X X . . . .
O O X . . . .
pat white CB14 -> D5

title CB14a: Hon-41-1.mgt move 37, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. O . X . . .
. . . . . . .
. . . . . . .
. . . O . . .
pat black CB14a -> C3

title CB14b: Hon-41-4.mgt move 53, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . O . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
pat black CB14b -> F6

title CB15: Hon-41-5.mgt move 93, Black played elsewhere
boardsize 7
. . . . . . .
. . . . . . .
. . . . . O X
. . . . . O O
. . O X O O X
. X O X O X X
. X O O X O X
pat black CB15 -> D5

title CB101: Hon-41-1.mgt move 92, White played here
boardsize 9
. . O X . X . . .
. . . X X . . . .
. . . X . . . . .
. . . . . . . . .
. . . O . . . . .
. O O X . . . . .
. X X O O O . . .
. X . X O . . . .
. . X X O X . . .
pat white CB101 -> G5

title CB102: Hon-41-1.mgt move 36, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white CB102 -> F3

title CB103: Hon-54-3.mgt move 106, White played here
boardsize 9
X X . . . . . . .
O . . X X X . . .
O . O . O . . . .
. . . . . . . . .
X O O . . . . . .
X . . . . . . . .
. . O . . X . . .
. . . . . X O . .
X . O . . X O . .
pat white CB103 -> F5

title CB104: Hon-41-3.mgt move 26, White played here
boardsize 8
. . O O O X . .
. . . . . O X .
. . . . . O . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X . . . . .
pat white CB104 -> D3

title CB105: Hon-67-1.mgt move 171, Black played here
boardsize 10
. . . . X O X . . .
. O O . O O O X . .
O . O . . . . X . .
. O X . . . . . . X
X O X . . . . X . X
. X . . . . . O O O
. . . . . . . O . O
. . . . . . X O O X
. . X X X . . O X O
X X . O X . . . X .
pat black CB105 -> E6

title CB106: Hon-59-6.mgt move 103, Black played here
boardsize 10
. . . X . . . . . .
X . . . . O . . . .
O X X . . . . . . .
. O . . . . . . . .
. O . . . . . . . X
. O . . . . . . . X
. O X . . . . . . .
. X O . . . . . . .
. . O . . . . . . O
O O X X . O . . X O
pat black CB106 -> F7

title CB201: Hon-41-3.mgt move 134, White played here
boardsize 7
. . O O O X .
. O . . . O X
O . . . . O O
X O O X . . .
X X O X . X .
. . X O O . .
. X . X X X .
pat white CB201 -> D5

title CB202: Hon-41-1.mgt move 7, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . X O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CB202 -> E3

title CB203: Hon-41-3.mgt move 79, Black played here
boardsize 7
O . . . X . .
. . . . . . .
. . . X . . .
O . O . . . .
. . . X . . .
. . . . . . .
O . . X . . .
pat black CB203 -> D4

title CB204: Hon-41-1.mgt move 144, White played here
boardsize 7
. . . . O O O
. . . O . X X
. . . O X . X
. . . . X . .
X . . . . . O
X X X . . X X
O O X . . . X
pat white CB204 -> D4

title CB204b: Hon-51-4.sgf move 79, Black played here
boardsize 7
. . . . . . .
O . . . . . .
O . X X O . O
O . . . O . X
. X . . X . .
. . . . . . X
X X . . . . .
pat black CB204b -> D4

title CB205: Hon-41-4.mgt move 66, White played here
boardsize 7
. . X O O . .
. . O X O . O
. . O X . . X
. . . X . O .
. . . . . . .
. . . . . . .
. . X . . . .
pat white CB205 -> C4

title CB206: Hon-41-1.mgt move 23, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black CB206 -> C4

title CB207: Hon-41-1.mgt move 6, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . X . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white CB207 -> E4

title CB208: Hon-41-1.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . . .
pat black CB208 -> D5

title CB209: Hon-41-1.mgt move 14, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat white CB209 -> C3

title CB210: Hon-41-1.mgt move 7, Black played here
boardsize 8
. . . O . . . .
. . . . . . . .
. . . X O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CB210 -> E5

title CB211: Hon-41-2.mgt move 23, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . O O . . .
. . . . X X . .
. O . . . . . .
. . O . X . O .
. O X X . . . .
pat black CB211 -> F5

title CB16: Hon-47-3.mgt move 12, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . X X X O . .
. . . O O O . . .
. . . . . . . . .
. . . . . . . . .
pat white CB16 -> C4

title CB17: Hon-41-2.mgt move 208, White played here
boardsize 7
. . O O O X .
. . . . X X .
. O . X . . .
. . O . X X O
. O X X . X O
O X . . X O .
. . X . . . O
pat white CB17 -> C5

title CB18: Hon-43-2.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. X . . O . .
. . . . X . .
. . . . . . .
. X X . O . .
. . O . . . .
pat black CB18 -> E3

title CB19: Hon-41-2.mgt move 118, White played here
boardsize 7
X . O . . . X
O . . . . . .
. . X . . . X
. X O . . . .
O O X . . . .
X X . X . . X
O X . . . . X
pat white CB19 -> D4

title CB20: Hon-43-2.mgt move 80, White played here
boardsize 8
. . . . . . . .
O X . . O . . .
X O X X O . . O
O O X O X O . .
O . X O X . . X
. . . . . . . .
O . . . . . . .
X X . . . . . .
pat white CB20 -> D3

title CB21: Hon-51-1.sgf move 169, Black played here
boardsize 7
X X . X O . .
X O . X X O .
O O . X . . .
. . O X . . .
. . . X . . .
O O O O O . .
O X . . . . .
pat black CB21 -> F4

title CB22: Hon-41-1.mgt move 92, White played here
boardsize 9
. . . X X . . . .
. . . X . . . . .
. . . . . . . . .
. . . O . . . . .
. O O X . . . . .
. X X O O O . . .
. X . X O . . . .
. . X X O X . . .
X X X O O . . . .
pat white CB22 -> G6

title CB23: Hon-47-3.mgt move 138, White played here
boardsize 7
. X . X . . .
. O X . . . .
. . O . . . .
. . O . O X X
. . . . X . X
. O X . X X O
. . O X . O O
pat white CB23 -> C3

title CB24: Hon-41-3.mgt move 51, Black played here
boardsize 7
O . . . . . .
. . . X . . .
. . . . . . .
O . . X . . .
. O . . . . .
. . . . . . .
. . . . . . .
pat black CB24 -> C2

title CB25: Hon-41-2.mgt move 125, Black played here
boardsize 7
. . X . . . .
. . O O . . .
. O X . . . .
. . X O O . .
. . X X . . .
. . . . . O .
. . . . . . .
pat black CB25 -> D5

title CB26: Hon-41-3.mgt move 160, White played here
boardsize 9
X O O O . . . . .
X O X O . O O O O
X O X O . X O X .
. X X . . X X X .
. . X . . . . . .
. . . . . X . . .
X . X X . . . . .
X O O . O . . . .
X O . . O X . . .
pat white CB26 -> D6

title CB27: Hon-45-1.sgf move 41, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X X . . . .
X . . O O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CB27 -> E5

title CB28: Hon-41-1.mgt move 43, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. O . X . . .
O . X . . . .
. . . . . . .
. O . O . . .
pat black CB28 -> E3

title CB29: Hon-41-3.mgt move 161, Black played here
boardsize 9
. X O O O . . . .
. X O X O . O O O
X X O X O . X O X
. . X X O . X X X
. . . X . . . . .
. . . . . . X . .
. X . X X . . . .
. X O O . O . . .
. X O . . O X . .
pat black CB29 -> E5

title CB30: Hon-41-2.mgt move 69, Black played here
boardsize 7
O X . . . . X
. O X X . . .
O O . . . . .
O . X . O . .
O X . X . . .
O O X X O . .
O X O O . O O
pat black CB30 -> D4

title CB31: Hon-41-1.mgt move 155, Black played here
boardsize 7
. . O X . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . X .
. O . . O X .
O . . O X X .
pat black CB31 -> D4

title CB32: Hon-41-2.mgt move 151, Black played here
boardsize 7
X X . O X X X
. . . O O X .
. X . . . O X
X . . X O O .
O X . X O . X
X X . . O X .
. . . . O O X
pat black CB32 -> D5

title CB33: Hon-41-1.mgt move 43, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
X . O . X . . .
O O . X . . . .
. . . . . . . .
. . O . O . . .
. . . . . . . .
pat black CB33 -> F4

title CB34: Hon-64-4.mgt move 84, White played here
boardsize 7
. . . O X . .
. . . O X . .
. . . . O . .
. . . . O . .
. . . . . . .
. . . X . . .
. . . . O . .
pat white CB34 -> E3

title CB35: Hon-41-1.mgt move 6, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . X . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white CB35 -> E4

title CB36: Hon-41-1.mgt move 52, White played here
boardsize 7
. . . X O O .
. . . . . . .
. . . . O . O
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white CB36 -> D5

title CB37: Hon-41-2.mgt move 98, White played here
boardsize 7
. . . O . X .
. . O . . . .
. . O X . . .
. . . . . O .
. . . . . O .
. . . . X X .
. . . . . . .
pat white CB37 -> D4

title CB38: Hon-41-3.mgt move 128, White played here
boardsize 7
. X X . . . O
. O O X X . .
. . . . . O .
. . . . . . O
X O . . . . .
O . . . . . .
. . . . . . O
pat white CB38 -> D4

title CB39: Hon-45-4.sgf move 41, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
O . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . O . X . .
. . . . . . O . .
. . . . . . . . .
pat black CB39 -> G4

title CB40: Hon-41-1.mgt move 145, Black played here
boardsize 7
. . . O X . X
. . . O X . .
X . . . . . O
X X X . . X X
O O X . . . X
O O O X . . X
. X X . . . .
pat black CB40 -> D5

title CB212: Hon-41-1.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . . .
pat black CB212 -> D5

title CB213: Hon-41-1.mgt move 24, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white CB213 -> E4

title CB214: Hon-41-1.mgt move 14, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat white CB214 -> C3

title CB215: Hon-41-3.mgt move 230, White played here
boardsize 7
. O X X . . X
O O O O X X .
X X O . X O X
X X O . X O O
O X . . X O O
. X X . . . O
X O O X X O O
pat white CB215 -> D3

title CB216: Hon-41-1.mgt move 109, Black played here
boardsize 7
. . . . . . .
. . . . O . .
. . O . . . .
. . . . . . .
. . . X . . .
. X . . . . .
. . . O O . .
pat black CB216 -> C4

title CB217: Hon-51-7.sgf move 72, White played here
boardsize 8
. . . . . . . O
. . . . . . X .
. X . . . . . .
O X . . . X O .
. O . X . X . O
O . O . O . X O
. . . . O X . X
. . . . . . . .
pat white CB217 -> D6

title CB217a: Hon-41-1.mgt move 6, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . . . . .
. . . X . . .
. . . . . . .
. . . . . . .
pat white CB217a -> E3

title CB218: Hon-41-1.mgt move 54, White played here
boardsize 7
. . X O O . X
. . . . . . .
. X O O . O .
. . X . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white CB218 -> D4

title CB219: Hon-41-1.mgt move 109, Black played here
boardsize 8
O . O . . O X .
X . . . . . . .
. . . . . O . .
. . . O . . . .
. . . . . . . .
. . . . X . . .
. . X . . . . .
. . . . O O . .
pat black CB219 -> D4

title CB220: Hon-41-2.mgt move 32, White played here
boardsize 7
. . . . . . .
. . . . O . .
. . . . . . .
. O . O . . .
O X X . . . .
X . . . . . .
. . . . . . .
pat white CB220 -> C4

title CB221: Hon-45-1.sgf move 36, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
X . X . . . .
O . O O . . .
O . . . . . .
X . . . . . X
pat white CB221 -> D4

title CB222: Hon-41-1.mgt move 73, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . O .
. . . . . . .
. . . . . X .
. . X . O . .
. O O . . . .
pat black CB222 -> D4

title CB223: Hon-41-1.mgt move 27, Black played here
boardsize 9
. . . . . . . . .
. . O X . . . . .
. O O O X . . . .
. . O X O X . . .
. . O X O . . . .
. . . X X . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
pat black CB223 -> F5

title CB224: Hon-41-2.mgt move 96, White played elsewhere
boardsize 8
. . . O . X . X
. . O . . . . .
. . . X . . . .
. . . . . O . O
. . . . . O . .
. . . . X X . O
. . . . . . . O
. . . . . X . .
pat white CB224 -> F6

title CB225: Hon-45-4.sgf move 87, Black played here
boardsize 7
. . . . X . .
. . O O O O X
. . . X . X X
. . . . . . .
. . . . . . .
. O . O X . .
. . . O X . .
pat black CB225 -> D4

title CB226: Hon-41-4.mgt move 66, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . O
. . . . . . O O .
. . X O O . . X O
. . O X O . O X X
. . O X . . X . .
. . . X . O . . .
. . . . . . . . .
. . . . . . . . .
pat white CB226 -> C3

title CB227: Hon-41-2.mgt move 191, Black played here
boardsize 7
. . . O O O X
. . X O X O O
. X . . X O O
O O X . X O .
. X X . . O X
. . . . . O O
. X X O . O X
pat black CB227 -> D5

title CB228: Hon-45-6.sgf move 84, White played here
boardsize 7
. . . . . . .
. . . . . . .
. X . O . . .
. . X . X . .
. . . . X . .
. . O . O . .
. X . . . . .
pat white CB228 -> E5

title CB229: Hon-51-5.sgf move 164, White played here
boardsize 7
O X . . O . X
O X . O X X X
O . X O O O X
. O X . X O X
X X X . . O X
O O O O O X X
O X . X . . .
pat white CB229 -> D4

title CB230: Hon-41-1.mgt move 155, Black played here
boardsize 8
. . . . . . . .
O O . O . X . .
. . . O X . . .
X . O . X . . .
O O . X . X . .
. . . . . . . .
O . O . O . X .
O . O . . O X .
pat black CB230 -> E3

title CB231: Hon-41-2.mgt move 86, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . O .
. . . . . . . . .
. . . . . X . O X
. . . . . . . O O
. . . . . X . . .
. . . . X . . X O
. . O O O X . X O
pat white CB231 -> F6

title CB232: Hon-41-1.mgt move 76, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . O .
. . O X . . .
. . . . . X .
. . X . O . .
. O O . . . .
pat white CB232 -> E4

title CB233: Hon-43-1.mgt move 13, Black played here
boardsize 7
. . . O . . .
. . O X X . .
. . O . . . .
. . . X . . .
. . . . . O .
. . . . . . .
. . . . . . .
pat black CB233 -> C4

title CB234: Hon-91-3.mgt move 141, Black played here
boardsize 7
. . X X X . O
. . . O X O .
. . . O X O X
. . X O X X O
. . X O O O O
. . X O X . .
. . . . . . .
pat black CB234 -> C5

title CB235: Hon-41-1.mgt move 37, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
X . O . X . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . . . . . .
pat black CB235 -> D4

title CB236: Hon-41-1.mgt move 85, Black played here
boardsize 9
. X X O O O . . .
. X O X O . . . .
. . . X O X . . .
. . X . O . . . .
. O O . . . . . .
. . . . . O . . O
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
pat black CB236 -> B6

title CB237: Hon-57-4.mgt move 50, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . O X . X .
. . O X X O O
. . X O O X .
. . X . . . .
. . . . . . .
pat white CB237 -> D6

title CB238: Hon-45-1.sgf move 136, White played here
boardsize 11
. . . . . . . . . . .
X . X . . . . . . . .
X O . . X X . . . X .
X X O O O . X X X O .
. . . . . . . X O . .
. X . . . . X O O . .
. X O O . O O X . . .
. . X O . O X . X . .
. . X X O . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white CB238 -> F6

title CB239: Hon-45-1.sgf move 159, Black played here
boardsize 10
. X X O . X . . X .
. . . . O . . . . .
. . . . . . . . . .
. O . . . . . . . .
. . . . . . . O O .
. . . . . . . O X O
X X X X . . . O X .
. O O O . . O X . X
. . . . . . O X . .
. X . O . . O X X .
pat black CB239 -> E7

title CB240: Hon-41-3.mgt move 134, White played here
boardsize 7
. X . X . . .
. O . . X X .
. . O O O X .
. O . . . O X
O . . . . O O
X O O X . . .
X X O X . X .
pat white CB240 -> D3

title CB241a: Hon-41-1.mgt move 37, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
pat black CB241a -> E5

title CB241b: Hon-41-1.mgt move 5, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black CB241b -> D3

title CB241c: Hon-41-2.mgt move 13, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CB241c -> C3

title CB242: Hon-41-3.mgt move 139, Black played here
boardsize 7
. . . . . X .
. . . . . . .
X O . . . . .
X O . X O . .
X . . X O . .
X X . . . O .
O O X X . . .
pat black CB242 -> D5

title CB243: Hon-45-3.sgf move 128, White played here
boardsize 9
. X O . . O X . .
. . . O X X X . .
X . O . O O X . .
X . . X . . . . .
X . . . . O . . .
. X . . . . . . .
. O . . X . O . .
X X X . . X O . .
O . X O O X O . .
pat white CB243 -> D5

title CB244: Hon-56-3.mgt move 161, Black played here
boardsize 7
X O O X X . O
O . . . . O .
O X . X X O .
. . O . . X O
O . . X X . X
. . O O O X .
. X . O X X X
pat black CB244 -> D4

title CB245: Hon-53-3.mgt move 106, White played here
boardsize 7
. X O . . . .
X . . . . . .
X . O . X . X
. . . . . . .
. . O O O O .
. . O X X X X
X . O . X O .
pat white CB245 -> D5

title CB246: Hon-41-1.mgt move 150, White played here
boardsize 7
. . . . . . .
. . X . O . O
. . . . . . O
. . X X . O .
. . X O O . X
. . X . . . .
. X O O . O .
pat white CB246 -> D6

title CB247: Hon-43-1.mgt move 61, Black played here
boardsize 8
. . . . . . . .
. X . . . . . .
. X O O . . . .
. . O . . O . .
. . X . X . . .
. . X . . . . .
. O X . . . . .
. . O O . . . .
pat black CB247 -> B5

title CB248: Hon-41-3.mgt move 190, White played elsewhere
boardsize 7
X X . . . . .
O X O . . . .
. O O X . . .
O X X X X . .
. O O X . . .
. X X X . . .
O O O X . . .
pat white CB248 -> F4

title CB249: Hon-41-1.mgt move 7, Black played here
boardsize 8
. . . O . . . .
. . . . . . . .
. . . X O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CB249 -> E5

title CB250: Hon-41-1.mgt move 23, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black CB250 -> C4

title CB251: Hon-41-5.mgt move 98, White played here
boardsize 9
. . . . . . . . .
. . . X X . . . .
. X O X O . . . .
. X X O . O . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white CB251 -> G7

title CB252: Hon-41-5.mgt move 162, White played here
boardsize 7
. . X O . . .
. . X O . . O
. . . O . X O
. . . . . . .
. . O O X . X
. . O X O . X
. X O X X . X
pat white CB252 -> C5

title CB253: Hon-41-1.mgt move 23, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CB253 -> D4

title CB254: Hon-41-2.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
O O . . . . .
O X . . . . .
. X . . . X .
. . . . . . .
. . . . . . .
pat white CB254 -> D3

title CB255: Hon-41-3.mgt move 34, White played elsewhere
boardsize 7
. . . . X X .
. . O O O X .
. . . . . O X
. . . . . O .
. . O . . . .
. X O X . . .
. . X O O . .
pat white CB255 -> E4

title CB256: Hon-41-2.mgt move 162, White played here
boardsize 8
X . X X O O O .
. . . X X X X O
X . . . . . O .
X . . . . O . .
X O . . . . . .
X . . . . O . .
X O . . . . . .
O O O O O . . .
pat white CB256 -> D5

title CB257: Hon-41-4.mgt move 95, Black played here
boardsize 7
. . . . . O .
. . O X X X .
. X O . . . .
. . X . O . .
. . . . . . .
. . . X . . .
. . . . O . .
pat black CB257 -> D5

title CB258: Hon-51-1.sgf move 188, White played here
boardsize 7
. O O X . . .
O X X X . . .
X . . . . O .
O . . . . X X
. O . . X X O
. . . . . . X
. . . . . . .
pat white CB258 -> D4

title CB259: Hon-41-3.mgt move 160, White played here
boardsize 7
X O O O . . .
X O X O . O O
X O X O . X O
. X X . . X X
. . X . . . .
. . . . . X .
X . X X . . .
pat white CB259 -> D4

title CB260: Hon-41-5.mgt move 131, Black played here
boardsize 9
. X O . . . . . .
. . X O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . O . .
. . . . . . . . .
. . O O X . X O X
. . O X O . X O X
. X O X X . X O O
pat black CB260 -> F5

title CB261: Hon-45-4.sgf move 128, White played here
boardsize 7
X . O X . . .
X O O O . . .
O X . . . . .
O O . O . . .
. X X . . . .
. . . O . . .
. . . . . . .
pat white CB261 -> D3

title CB262: Hon-41-2.mgt move 135, Black played here
boardsize 7
X . . . X O .
O O . . O O X
X O . O X X O
X X . . X O O
. . . . X X X
X X . . . . .
. . . . . . .
pat black CB262 -> D4

title CB263: Hon-41-2.mgt move 98, White played here
boardsize 7
. . . O . X .
. . O . . . .
. . O X . . .
. . . . . O .
. . . . . O .
. . . . X X .
. . . . . . .
pat white CB263 -> D4

title CB264: Hon-41-2.mgt move 32, White played here
boardsize 7
. . . . . . .
. . . . O . .
. . . . . . .
. O . O . . .
O X X . . . .
X . . . . . .
. . . . . . .
pat white CB264 -> C4

title CB265: Hon-41-2.mgt move 132, White played here
boardsize 7
. . X O . . .
. . O O X X .
. O X X O . .
. . X O O . .
. . X X X . .
. . . . . O .
. . . . . . .
pat white CB265 -> F4

title CB266: Hon-41-2.mgt move 191, Black played here
boardsize 7
. X X . O X X
. . . O O O X
. . X O X O O
. X . . X O O
O O X . X O .
. X X . . O X
. . . . . O O
pat black CB266 -> D4

title CB267: Hon-41-1.mgt move 14, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat white CB267 -> C3

title CB268: M-73-2.mgt move 90, White played here
boardsize 7
. . . . . . .
. . . X . . .
. . X O . . .
. . . . . . .
. . . . . . .
. . O X X . .
X . . . . . .
pat white CB268 -> D3

title CB269: Hon-41-1.mgt move 109, Black played here
boardsize 7
. . . . . . .
. . . . O . .
. . O . . . .
. . . . . . .
. . . X . . .
. X . . . . .
. . . O O . .
pat black CB269 -> C4

title CB270: Hon-41-2.mgt move 98, White played here
boardsize 7
. . . O . X .
. . O . . . .
. . O X . . .
. . . . . O .
. . . . . O .
. . . . X X .
. . . . . . .
pat white CB270 -> D4

title CB271: Hon-41-2.mgt move 98, White played here
boardsize 7
. . . O . X .
. . O . . . .
. . O X . . .
. . . . . O .
. . . . . O .
. . . . X X .
. . . . . . .
pat white CB271 -> D4

title CB272: Hon-41-1.mgt move 157, Black played here
boardsize 7
. . . X . . .
. . . X O O .
. . . . . . .
. . . X X . O
. . . X O O .
. . . X . . .
X . X O O . O
pat black CB272 -> E5

title CB273: Hon-41-1.mgt move 23, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black CB273 -> C4

title CB274: Hon-78-4.mgt move 64, White played here
boardsize 8
. . . . . . . .
. . . . . . O .
. . . . . . O X
. X O . . . . .
. . . . . . O .
. . X . . . X .
. . . . O O X .
. . . . O X . .
pat white CB274 -> E4

title CB275: Hon-45-1.sgf move 249, Black played here
boardsize 9
. X O . O O X X X
X X O . X O O X O
. O O . O . X X O
. . . . . . . . X
. O . . . X X X X
. O X X X X O O O
X X . X O . X . O
O X . X . . X X O
X X . X . . . . .
pat black CB275 -> D6

title CB276: Hon-41-2.mgt move 195, Black played here
boardsize 7
. O O O . O .
. X . X O O .
. . . . X X .
. X . . . . O
. O O . X X O
. . . O X . X
. . O O O X .
pat black CB276 -> C5

title CB277: Hon-41-2.mgt move 32, White played here
boardsize 7
. . . . . . .
. . . . O . .
. . . . . . .
. O . O . . .
O X X . . . .
X . . . . . .
. . . . . . .
pat white CB277 -> C4

title CB278: Hon-41-3.mgt move 139, Black played here
boardsize 7
. . . . . X .
. . . . . . .
X O . . . . .
X O . X O . .
X . . X O . .
X X . . . O .
O O X X . . .
pat black CB278 -> D5

title CB279: Hon-41-2.mgt move 69, Black played here
boardsize 7
X . . . . X X
O X X . . . .
O . . . . . .
. X . O . . .
X . X . . . .
O X X O . . .
X O O . O O O
pat black CB279 -> C4

title CB280: Hon-41-1.mgt move 13, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O . O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat black CB280 -> D4

title CB281: Hon-41-1.mgt move 78, White played here
boardsize 8
. . . . . . . .
. . X O . O . .
. . O X O . . .
. . . X . X . .
. . X . O . . .
. O O . . . . .
. . . . . O . .
. . . . O . . .
pat white CB281 -> E5

title CB282: Hon-41-1.mgt move 109, Black played here
boardsize 7
. . . . . . .
. . . . O . .
. . O . . . .
. . . . . . .
. . . X . . .
. X . . . . .
. . . O O . .
pat black CB282 -> C4

title CB283: Hon-45--5.sgf move 147, Black played here
boardsize 7
. X . . . . O
. . . . . . .
O O O O . . .
X X X . . . O
X . . . . X O
. . . . X O O
O . X . X X X
pat black CB283 -> D4

title CB284: Hon-41-3.mgt move 139, Black played here
boardsize 7
. . . . X . .
. . . . . . .
O . . . . . .
O . X O . . O
. . X O . . O
X . . . O . X
O X X . . . O
pat black CB284 -> C5

title CB285: Hon-41-2.mgt move 188, White played here
boardsize 7
O . O . O X X
X . O . O O O
. X X . O X X
. . . . O O X
. . X . X O O
. X . . X O O
O O X . X O .
pat white CB285 -> D4

title CB286: Hon-45--5.sgf move 74, White played here
boardsize 7
. . . . . . .
. . X . X . .
. . . . . . .
. . O . X . .
. . . . . X X
. . . . . O O
. . . O . . .
pat white CB286 -> C5

title CB287: Hon-41-1.mgt move 155, Black played here
boardsize 9
X . . . . . . . .
X O O . O . X . .
. . . . O X . . .
X X . O . X . . .
X O O . X . X . .
X . . . . . . . .
O O . O . O . X .
X O . O . . O X .
X X O . . O X X .
pat black CB287 -> F4

title CB288: Hon-41-2.mgt move 64, White played here
boardsize 7
. . . . . . .
. . . . . X .
. . . . X . .
. . . O O X .
. . . . X X .
. O . . . . .
. . O . X . O
pat white CB288 -> C4

title CB289: Hon-45-1.sgf move 41, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X X . . . .
X . . O O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CB289 -> E5

title CB291: Hon-47-4.mgt move 147, Black played here
boardsize 8
X X . X . . O .
. O X . X . X X
. . X . . . . .
X . . . . . . O
. X . O . X X X
O . . O X X O .
. O . . O O X X
. . . . . . O .
pat black CB291 -> D5

title CB293: Hon-45-p2.sgf move 66, White played here
boardsize 7
. . . . . . .
. . . . . . .
O X O O X . .
X X X O X . .
. X O O . . .
. . . . . X .
. . . . . . .
pat white CB293 -> E6

title CB297: Hon-53-6.mgt move 171, Black played here
boardsize 8
. . . X . . . .
. . . X O O . .
. . O X . X O O
. O . X . X . .
. X X . X . . O
. O . X O X O .
. O . X O O . .
. O X . . . . O
pat black CB297 -> A4

title CB303: Hon-47-1.mgt move 159, Black played here
boardsize 9
. . . . . . . . .
. . . X . . . . .
X X O X . O O X .
. O X X . O X X .
O . O O O . . . .
O O X . . . X . .
O X . . . . X O .
. O X X O . X X X
. . O . O . . O O
pat black CB303 -> E4

title CB307: Hon-41-3.mgt move 144, White played here
boardsize 7
. . . X . . .
. . . . . . X
. X . X . . .
. X O . . O .
. X O . . O X
. . . O . X X
X X . . . O .
pat white CB307 -> D4

title CB308: Hon-47-1.mgt move 34, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
X . . . . X . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white CB308 -> C5

title CB316: Hon-41-1.mgt move 5, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black CB316 -> D3

title CB318: Hon-75-1.sgf move 133, Black played here
boardsize 7
O . O O X X X
X O X X O . .
. X . . O . O
. . . X . . .
. . . X . . X
. . . . . . X
. . . . . . .
pat black CB318 -> B4

title CB321: Hon-41-5.mgt move 210, White played here
boardsize 7
. . X O . . .
. X X O . O O
X X O O . X O
O O . . X O X
. X O O X . X
. X O X . X X
. X O X X . X
pat white CB321 -> E5

title CB322: M-69-3.mgt move 53, Black played here
boardsize 8
. . . . X . . .
. O . O X . . .
. . . . . . . .
. O . . . X O .
. . . X . X O .
. . O . O O O .
. . . . . X X .
. . . . X . . .
pat black CB322 -> D5

title CB322a: Hon-52-5.mgt move 66, White played here
boardsize 7
O O X . X . .
O . . . X O .
O . . . . O .
X X X . X O .
O X . O . O .
O . . . . . .
. . . . . . .
pat white CB322a -> C2

title CB326: Hon-47-2.mgt move 115, Black played here
boardsize 7
. . O X . . X
O . O . X . .
. O O . . . .
O . . . X O O
. . O . . . O
. . . O X . .
X . X O . . .
pat black CB326 -> D4

title CB328: Hon-41-1.mgt move 52, White played here
boardsize 7
. . . X X . O
. . . X O O .
. . . . . . .
. . . . O . O
. . . X . . .
. . . . . . .
. . . . . . .
pat white CB328 -> D4

title CB329: Hon-51-5.sgf move 134, White played here
boardsize 7
. . . . . O X
. . . . X O O
. . X . . O .
. . O . X . .
. . X . . . .
. . . . . X .
. . . O . . .
pat white CB329 -> B4

title CB331: Hon-45--5.sgf move 93, Black played here
boardsize 7
. . O . . . .
. . O . X . .
. . . X . X X
. O . . . O O
. . . O . . .
. . O . . . .
. . O X . . X
pat black CB331 -> C4

title ED1: Hon-58-1.mgt move 175, Black played elsewhere
boardsize 7
. X X O O O O
. . O X X O .
. X X X O O X
. X X O X . .
O X O O X . O
. O . . X . O
. . O . . O .
pat black ED1 -> A5

title ED2: Hon-63-4.mgt move 203, Black played here
boardsize 7
. X . X . O X
O . . . X O .
X X . X . O O
O X X . . O X
O O X X . O X
O X X . . O X
. . . . . . O
pat black ED2 -> E2

title ED3: Hon-96-5.sgf move 178, White played here
boardsize 7
X O . . . . .
X O O . O X X
X X O O O O X
O O X X X X .
. . O O O X .
. O O . O X .
O O X O X . .
pat white ED3 -> D7

title ED4: Hon-51-5.sgf move 267, Black played elsewhere
boardsize 7
X X . . . X X
O X X X X X O
O O X O O X O
O X X O . . X
O X . . O . X
O X . O X X X
O X X O O O X
pat black ED4 -> D7

title ED5: Hon-41-6.mgt move 100, White played here
boardsize 9
. . . . . . . . .
. O O O X . . . .
. X X O X . O . .
. . X . X O . . O
. . . X X O X . .
. . . . O O . O .
. X X X O X . . .
. O X O X . X . .
. O O O O . . . .
pat white ED5 -> F8

title ED6: Hon-41-5.mgt move 155, Black played here
boardsize 7
. . . . . . .
X O . X X . .
O X . . O . X
O . . O X . X
. . . O . O .
. . . . . X O
. . O . X O .
pat black ED6 -> C6

title ED7: Hon-76-5.sgf move 181, Black played here
boardsize 7
O O . X . . X
. O X X O . O
. O O X . . O
. O X X X . O
. O O O X . .
. X O . X . O
. . . . . . .
pat black ED7 -> E1

title ED8: Hon-41-1.mgt move 146, White played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white ED8 -> D1

title ED9: Hon-51-5.sgf move 266, White played elsewhere
boardsize 7
X X . . . X X
O X X X X X O
O O X O O X O
O X X O . . X
O X . . O . X
O X . O X X X
O X X O O O X
pat white ED9 -> D7

title ED10: M-80-3.mgt move 155, Black played here
boardsize 7
. . X O . O .
. O . . X O O
. X X X X O X
. . X O X X X
. O O O O O X
. . . O X X O
O O O . X O O
pat black ED10 -> B4

title ED11: Hon-53-3.mgt move 228, White played here
boardsize 9
. . . . . . . . O
. X X . X O . O X
. O X . X X . O X
. X O X . X . O .
. . O X O X X . O
O O O X X O X . .
. X X O O O X . .
. X O . . . O O .
. O O . O . . X O
pat white ED11 -> F9

title ED12: Hon-47-1.mgt move 282, White played elsewhere
boardsize 7
X O . O O O X
O O O . O X X
. O . O O X O
O O O X X O O
O X X O . O .
X X . X O . O
. X X . X O .
pat white ED12 -> A5

title ED13: Hon-63-5.mgt move 113, Black played here
boardsize 7
. . X . . . X
O . . . O . O
O X . . O . O
O X . X O X X
O X . X X X O
. . . . O X O
. . . O . O .
pat black ED13 -> D2

title ED14: Hon-41-1.mgt move 142, White played here
boardsize 7
. O O O X X .
O . X X O X .
O X . X O X .
. X . . O X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white ED14 -> G4

title ED15: Hon-56-6.mgt move 234, White played here
boardsize 7
X X O O O X X
X . X O O O X
. X X X O X .
X . X . X . .
X O O X . X X
X O O X X O O
O . O O X X O
pat white ED15 -> B4

title ED16: M-72-3.sgf move 131, Black played here
boardsize 8
O X . X O O X .
. X . X O X O X
. X O O O X O O
. X O . X X . .
X . . O O X X .
X O . O X . O .
. X O . X . . .
. . . . . . . .
pat black ED16 -> H5

title ED17: Hon-84-2.mgt move 199, Black played here
boardsize 7
O X . . O X .
O O X X . X .
O O X . X O .
X O X X O O .
X X O O X X O
O O O O X O .
. . . X . . .
pat black ED17 -> E1

title ED18: Hon-45-p1.sgf move 267, Black played elsewhere
boardsize 7
. O O X . . .
. O X X X . X
O O O O X X O
. O X X . . O
. . O . X . .
. . O X X O O
. . O O X X X
pat black ED18 -> A7

title ED19: Hon-45-p1.sgf move 268, White played elsewhere
boardsize 7
. O O X . . .
. O X X X . X
O O O O X X O
. O X X . . O
. . O . X . .
. . O X X O O
. . O O X X X
pat white ED19 -> A7

title ED20: Hon-64-2.mgt move 204, White played here
boardsize 8
O O . O . . X O
. . O . O . O X
. X X X . . . O
. O X . . O . O
O . X . . . . X
O . . . . O . X
X X . . . O X .
. . . . . . . .
pat white ED20 -> D2

title ED21: Hon-47-4.mgt move 166, White played elsewhere
boardsize 7
. . . O O . .
O O O X . . .
. X X . X . .
. . X X . . .
. . X O . O O
. . X . . . X
. . . . O . .
pat white ED21 -> A4

title ED23: Hon-53-2.mgt move 269, Black played elsewhere
boardsize 10
. X . O . O O . O O
X X X O . . O X O O
O X O O . . X O X O
O O O . . X . O X X
. X X . X . O O O X
. . . X O O . . X X
. . O X O X X X . .
. O . O O O O O X X
. X O . O . . O X O
. . . O . . . . O .
pat black ED23 -> F1

title ED24: Hon-41-1.mgt move 19, Black played here
boardsize 7
. . . . . . .
. . O . . . .
. O . O X . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black ED24 -> D6

title ED25: Hon-53-1.mgt move 184, White played here
boardsize 7
X . X . . . .
X . X O O X .
O X O O X O .
O . O O X . .
X O . O X . .
O . . O X . .
. . . . O X .
pat white ED25 -> G5

title ED26: Hon-70-1.sgf move 144, White played elsewhere
boardsize 7
. . X . O X .
. . . X O X .
O . . X X O .
. O . X O . .
O O . X O O .
. . . X . . .
. . . . . . .
pat white ED26 -> F2

title ED27: M-65-3.mgt move 140, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . X . X . .
. . . . . . X O .
. . . . . . . . .
. . . . . . . . .
. X . . X X . . .
X . . . X O . . .
X . O . X O . . .
pat white ED27 -> H3

title ED28: Hon-41-1.mgt move 146, White played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white ED28 -> D1

title ED29: Hon-76-5.sgf move 259, Black played here
boardsize 7
O O X . O X X
O X X . X . X
O O X X X X O
O . X O X O O
X X X O X O .
O O O O O O .
X X X X O O .
pat black ED29 -> D7

title ED30: Hon-61-2.mgt move 189, Black played here
boardsize 7
. . . . . . .
. . . X . . .
X . . . X . .
. . X X O O .
. O O O X X O
. . . O X . .
. . . . . . .
pat black ED30 -> F1

title ED31: Hon-78-2.mgt move 203, Black played here
boardsize 9
X O X O . X O . O
O X X . O O X O .
. . X X X X . O O
. O X O O O O O X
. O X X O . X X .
X O X O X X . X .
. X O O O X X . O
X O . . . O O O X
. O . . . . . . O
pat black ED31 -> A7

title ED32: M-72-2.sgf move 241, Black played here
boardsize 7
. X X X X X O
X O . X O X O
X X X X O X X
O O X O O X .
O . O O O O X
O O X . O X X
. . . O X X .
pat black ED32 -> C1

title ED33: Hon-45-1.sgf move 221, Black played here
boardsize 7
O . . X O O X
. . . . . . X
. X X X X . X
X . O O O X .
O . X . . O .
. . X . O . .
. . . . . . O
pat black ED33 -> D2

title ED34: Hon-41-2.mgt move 27, Black played here
boardsize 7
. . . . . . .
. . . . . . .
O O . . . . .
O X . . . . .
. X . O . X .
. . . . . . .
. . . . . . .
pat black ED34 -> D2

title ED35: Hon-51-7.sgf move 225, Black played here
boardsize 7
. O . . . . .
O X X . . . X
O X . . . X O
. X . . X . O
X X . X . X O
. O X X X O .
O O O O O O .
pat black ED35 -> E6

title ED36: Hon-45--5.sgf move 56, White played here
boardsize 7
. . . . . . .
. . . . . . .
. X . . O X X
. . . . X O X
. . . . . O .
. . . . . . .
. . . . . . .
pat white ED36 -> C5

title ED37: Hon-53-2.mgt move 238, White played here
boardsize 8
X O . . . O X .
O O O O O . X .
X X X X . X O .
O X . . X X X .
. O O O X O . .
O . X O O X X .
O . . . O O X .
. . . . . X . .
pat white ED37 -> E1

title ED38: Hon-41-3.mgt move 132, White played here
boardsize 9
. O . . . . . . .
. X O O O X X . X
. O X X O . O . O
. . X O O . O . O
. X . X . . . . .
. . . . X X . . .
. . O O O X . X .
. O . . . O X X O
O . . . . O O X .
pat white ED38 -> B4

title ED39: Hon-45-1.sgf move 149, Black played here
boardsize 8
. . X X X X O .
. . X O . O O .
. X O O . . . .
. X O X . O . .
. O X X . O X X
. O O . X X O X
. . . O O X O X
. . . . . O O .
pat black ED39 -> E1

title ED40: Hon-91-6.mgt move 169, Black played elsewhere
boardsize 7
. . . . X O X
. . . X . X .
. . . X X O X
O . . X O . .
O . . X O . .
. . . X . X .
. . . . . . .
pat black ED40 -> F4

title ED41: Hon-78-3.mgt move 212, White played here
boardsize 7
. X X X . O .
. X O . X O .
X O O X X . O
X X O O X X X
. O O . O O X
. . O O O X X
. . . O . X .
pat white ED41 -> A6

title ED42: Hon-60-6.sgf move 184, White played here
boardsize 7
. . . . . . .
X . O . O X X
. O . O X X X
O . X O X X O
. O X O O O X
X X O O O X .
. . X . X . X
pat white ED42 -> D1

title ED44: Hon-41-3.mgt move 87, Black played here
boardsize 8
O . . . X . . .
. O . O X . . .
. . . . X . . .
. . . . . . . .
. O . . X . . .
. . O X . . . .
. . O X . . . .
. O X . . . . .
pat black ED44 -> D1

title ED45: Hon-45-4.sgf move 60, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . X . . . .
. . O O X . . . .
. . O X X O . O .
. O X . X . . . .
. . X . . . . . .
. . . . . . . . .
pat white ED45 -> F3

title ED46: Hon-45-4.sgf move 135, Black played here
boardsize 7
X . O X . X .
X O O O . . .
O X . . . X .
O O . O . O .
. X X O . . .
. . . O . . .
. . . . . . .
pat black ED46 -> G4

title ED47: Hon-41-1.mgt move 152, White played elsewhere
boardsize 7
. . X . . . .
. . X O O . O
. . . . . . O
. . X X . O .
. . X O O . X
. . X . . . .
. X O O . O .
pat white ED47 -> D7

title ED48: Hon-45-4.sgf move 131, Black played here
boardsize 7
. X . . . . .
X O X X . . .
O O O O . X .
. . O . . X .
. . . . . . X
. . O X X X O
. . O X O . O
pat black ED48 -> E6

title ED49: Hon-45-6.sgf move 198, White played here
boardsize 7
. . . . . . O
. . X . X O .
O O O X . X O
X X X O X X O
. . O O O . O
X O . X X . O
X X O O X O .
pat white ED49 -> D6

title ED50: Hon-41-3.mgt move 71, Black played here
boardsize 7
. . . . . . .
. . O O . . X
. . X X O . O
. . X O O . O
. X . X . . .
. . . . X X .
. . O O O X .
pat black ED50 -> B6

title ED51: Hon-45-4.sgf move 142, White played elsewhere
boardsize 7
X O . X O . X
. X . X O . X
O X . O O X .
X X O . O X O
. X O . O X O
. X O X O X .
. . . . . . .
pat white ED51 -> D1

title ED52: Hon-47-1.mgt move 188, White played here
boardsize 7
. . . . . . .
O X X . . . .
O O X . . . .
O X X X . X .
O O O X . . .
X O . X . O .
X O . X X X O
pat white ED52 -> G4

title ED53: M-94-4.mgt move 187, Black played here
boardsize 7
. . . . . . .
. O O . X X .
O . X O O . X
O . X X O . X
X X . . . . X
. . . . X . X
O X . . X O .
pat black ED53 -> C7

title ED54: Hon-41-1.mgt move 141, Black played elsewhere
boardsize 9
. . . O O O X X .
. . O . X X O X .
. . O X . X O . .
. . . X . . O X .
. . . . . O O O .
X X . . X X O . .
O X . . . X X O .
O O X . . X O O .
X X . . . . . . .
pat black ED54 -> J6

title ED55: Hon-47-5.mgt move 82, White played elsewhere
boardsize 7
. . O . . . .
X O . X O O X
. X O O O X .
. X X O X X .
. . O X . . .
. . . X . . .
. . . . X . .
pat white ED55 -> D7

title ED56: Hon-56-2.mgt move 95, Black played here
boardsize 8
. X . X O . . .
. O . X . . . .
. O . X . X X X
. X O O . O O O
. . . . . . . .
. . . . . O O X
. . O X . O X .
. . O X O . O X
pat black ED56 -> B4

title ED57: Hon-41-1.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white ED57 -> B5

title ED58: Hon-76-5.sgf move 182, White played elsewhere
boardsize 7
O O . X . . X
. O X X O . O
. O O X . . O
. O X X X . O
. O O O X . .
. X O . X . O
. . . . X . .
pat white ED58 -> D1

title ED59: Hon-51-7.sgf move 101, Black played here
boardsize 7
. X X O . . .
. X O O . O .
. O X X . X O
. . X . . X .
. O X X O . .
. . X O . . .
. . . . . . .
pat black ED59 -> B4

title ED61: Hon-71-4.mgt move 158, White played here
boardsize 7
. . X X . . .
. X O . X X .
. . . X O . .
. O . O O . O
. O . O X X .
. O X X . O X
. . X . . O .
pat white ED61 -> E1

title ED62: Hon-43-1.mgt move 63, Black played here
boardsize 9
. . . . . . . . .
. X . . . . . . .
. X O O . . . . .
. X O . . O . . .
. . X . X . . . .
. O X . . . . . .
. O X . . . . . .
. . O O . . . . .
. . . . . . . . .
pat black ED62 -> B5

title ED63: Hon-82-2.mgt move 253, Black played here
boardsize 7
X . X . . X X
. X . X O O X
X . X O O O X
X . X X X O .
X . . . O O .
O O O O O . .
X O X X . O .
pat black ED63 -> G4

title ED65: Hon-41-2.mgt move 92, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . . O . . .
. . . . . . .
. . . . . . .
. . . . . O .
pat white ED65 -> E5

title ED66: Hon-62-5.sgf move 246, White played here
boardsize 7
O X X . . O .
X . X . X O .
O O O X . . .
O . . X . O O
O O . X X X X
. O . O O O X
. . . . X X .
pat white ED66 -> C2

title ED67: Hon-72-3.sgf move 250, White played elsewhere
boardsize 9
. . . . O O X . .
X O . X O X X . .
O . O O O X . . .
X O O O X X X . .
X X O X O . . . .
. X X X . X . . .
X . O O . X . . .
X O . . O O O . .
O X X X . . . X .
pat white ED67 -> D9

title ED68: Hon-43-1.mgt move 58, White played here
boardsize 7
. . . . . . .
. . . . . . .
. X . O . . .
. . . . . O .
. . X . X . .
. . X . . . .
. O X . . . .
pat white ED68 -> C5

title ED69: Hon-52-1.mgt move 106, White played here
boardsize 7
X O O O O . .
. O X X O . .
O O . . . . .
X O X X . . .
. X . . . . .
. X . X . . .
. O . O O . .
pat white ED69 -> F4

title ED70: Hon-41-1.mgt move 5, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black ED70 -> D3

title ED71: Hon-57-2.mgt move 299, Black played elsewhere
boardsize 7
O X X X X . X
. O O . X X O
O X O O O O O
X X X O X O O
O . X X X X O
O . . X . X O
X . X . X . X
pat black ED71 -> E2

title ED72: Hon-41-2.mgt move 227, Black played here
boardsize 7
. . O O X X .
. . O . O X X
. O O O . O .
. X O X O O .
. . X X X X .
. X O . . . O
. O O X X X O
pat black ED72 -> A5

title ED73: Hon-41-1.mgt move 123, Black played here
boardsize 7
O . . O X X .
. . . X . X .
. O O O X . .
. . X . O . .
. . . X O . .
. X . . . X .
. . . O O O .
pat black ED73 -> F4

title ED74: Hon-41-3.mgt move 216, White played here
boardsize 7
. O . . . . X
. X O O O X X
X O X X O O O
. . X O O . O
X X X X O O .
X O O X X X O
O . O O O X X
pat white ED74 -> A6

title ED75: Hon-41-5.mgt move 105, Black played here
boardsize 7
O . O X . . .
X X O X . . .
X O X X . . .
O O O X . . .
. O . O X . .
O . . . O . .
. . . . . . .
pat black ED75 -> D2

title ED76: Hon-41-1.mgt move 84, White played here
boardsize 7
. . . X . . .
. . . . . . .
. . . . . . .
. . O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
pat white ED76 -> B4

title ED77: M-67-4.sgf move 122, White played here
boardsize 7
. O . . . . .
X X . . . X X
. O X X X O O
O O O O O O X
. O X X O O X
. O X X X X .
. O O X . . .
pat white ED77 -> A2

title ED79: Hon-45-p1.sgf move 210, White played here
boardsize 7
. . . . . . .
. . . . O O X
X O . . X X O
X O . O . X X
X X O . . . .
X . . O . . .
X . . . . . O
pat white ED79 -> C6

title ED80: Hon-41-3.mgt move 204, White played elsewhere
boardsize 7
X X X X O . .
X O . X X X O
O . O O O X X
. O . O O O X
O O X O X O O
X O O X X O .
X X O X X X X
pat white ED80 -> A4

title ED81: M-67-4.sgf move 153, Black played here
boardsize 7
. O . . . . .
. X O . . . .
. . . . . . .
. O X O . . .
X X X . . X X
. O X X X O O
O O O O O O X
pat black ED81 -> B5

title ED82: Hon-45-p1.sgf move 210, White played here
boardsize 7
. . . . . . .
. . . . O O X
X O . . X X O
X O . O . X X
X X O . . . .
X . . O . . .
X . . . . . O
pat white ED82 -> C6

title ED84: Hon-47-3.mgt move 37, Black played here
boardsize 8
. . . . . . . .
. . . . . . . X
. . . . . . X O
. . . . . . . O
. . . . . O . O
. . . . . X X X
. . . . . . O O
. . . . . . . .
pat black ED84 -> D3

title CD1: Hon-41-1.mgt move 155, Black played here
boardsize 8
. . . . . . . .
O O . O . X . .
. . . O X . . .
X . O . X . . .
O O . X . X . .
. . . . . . . .
O . O . O . X .
O . O . . O X .
pat black CD1 -> E3

title CD2: Hon-50-3.sgf move 148, White played here
boardsize 7
. . X . . . .
X . . . . O X
. . . . . . X
X . X . . . .
O O . O . . .
. . . . O . .
. . . . . X X
pat white CD2 -> D5

title CD3: M-62-l11.sgf move 163, Black played here
boardsize 9
. X . . . . . . .
. O X X . . . . X
O . O O X . . . O
. . O X . X X X X
. . O X . O . . O
. . O O . . X X .
. . . . . . . O X
. . . . . . . O .
. . O . . . . O .
pat black CD3 -> E4

title CD4: Hon-41-1.mgt move 7, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . X O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black CD4 -> E3

title CD5: Hon-45-1.sgf move 53, Black played here
boardsize 7
O O . . . . .
. . . . . . .
O . . . X X X
. . X X . O O
. O . O . . .
X . . . . . .
. . . . . . .
pat black CD5 -> C3

title CD6: Hon-72-3.sgf move 186, White played here
boardsize 7
O O X X . . .
. O O O X X O
. X O . O X .
. X O . O O X
. . O . O X X
X X X O O . .
X . . X X X O
pat white CD6 -> D4

title CD7: Hon-47-5.mgt move 230, White played here
boardsize 7
O O . . O O X
O X X X . O O
X O X . X O X
O O X . X X .
O . X . X O X
. O O X X O O
X X O O O O .
pat white CD7 -> D4

title CD8: Hon-41-1.mgt move 77, Black played here
boardsize 7
. . . . . . .
. . X O . O .
. . O X O . .
. . . . . X .
. . X . O . .
. O O . . . .
. . . . . O .
pat black CD8 -> D4

title CD9: Hon-41-2.mgt move 160, White played here
boardsize 7
O O X . . . .
X O O X X . .
X O O . . . .
X O . X X O .
. O X . X . .
. O O X X O .
. O X O O O O
pat white CD9 -> D5

title CD10: Hon-41-1.mgt move 145, Black played here
boardsize 7
. . . . O O O
. . . O . X X
. . . O X . X
. . . O X . .
X . . . . . O
X X X . . X X
O O X . . . X
pat black CD10 -> D3

title CD11: Hon-45-4.sgf move 115, Black played elsewhere
boardsize 7
. . . . . . .
. . . . . X X
. . O . . . O
. . . . . . .
. . O X . . X
. . O . O . X
. . . . X . X
pat black CD11 -> E4

title CD12: Hon-53-2.mgt move 32, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . O X O . .
. O . X O O X X .
. . . . . . O X .
. . . . . . . . .
pat white CD12 -> F7

title CD13: Hon-47-3.mgt move 264, White played here
boardsize 7
X O . O . . O
X O . . . O O
O . . X X X O
O . . . X O .
O . . X X X O
X X . X O X O
X O X X O O O
pat white CD13 -> C4

title CD40: Hon-45-p1.sgf move 171, Black played here
boardsize 7
. . O O X X .
O O X X O O O
. X . X X X X
. X O . . . .
. . . . . O O
. . . O . X O
. . . . . . .
pat black CD40 -> C3

title CD41: Hon-43-2.mgt move 76, White played here
boardsize 7
. . . . . . .
O X . . O . .
. O X X O . .
. O X O X O .
O . . . X . .
. . . . . . .
O . . . . . .
pat white CD41 -> D3

title CD43: Hon-50-3.sgf move 75, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . X . . .
. . . . . . O .
. . O . X . . .
. . O X . O . .
. . . X . . . .
. . . . . . . .
pat black CD43 -> F5

title CD56: Hon-41-3.mgt move 95, Black played here
boardsize 7
. . . . . . .
. X . . O . O
X . O X O . X
. . . . . . X
. . . X . . .
. . . . . . X
. . . . . . .
pat black CD56 -> D6

title CD64: Hon-53-1.mgt move 196, White played here
boardsize 8
. . . . . . . .
. O X . O O X X
O . X X . X O O
O X X . X . O X
. O X . X O O X
. . O X O O X O
. . O . O O X .
. . X O . O X X
pat white CD64 -> D4

title CD67: Hon-41-1.mgt move 78, White played here
boardsize 7
. . X O . O .
. . O X O . .
. . . X . X .
. . X . O . .
. O O . . . .
. . . . . O .
. . . . O . .
pat white CD67 -> E5

title CD76: Hon-41-1.mgt move 21, Black played here
boardsize 8
. . . . . . . .
. . O X . . . .
. O O O X . . .
. . O X O . . .
. . O X O . . .
. . . X X . . .
. . . X . . . .
. . . . . . . .
pat black CD76 -> F5

title CD77: Hon-41-1.mgt move 20, White played here
boardsize 7
. . . . . . .
. . O X . . .
. O . O X . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white CD77 -> C5

title CD82: Hon-41-2.mgt move 199, Black played here
boardsize 8
. . . . . . X .
. . . . O O X .
. . . . O X . .
. . . O . X . X
. . O . . . . .
. . O X O X . X
. O O O . O . O
. X O X O O . O
pat black CD82 -> E4

title CD83: Hon-45-3.sgf move 128, White played here
boardsize 9
. X O . O . X . .
. X O . . O X . .
. . . O X X X . .
X . O . O O X . .
X . . X . . . . .
X . . . . O . . .
. X . . . . . . .
. O . . X . O . .
X X X . . X O . .
pat white CD83 -> D4

title CD87: Hon-45-1.sgf move 273, Black played here
boardsize 7
O O X O O O O
X X X . O X O
X . X O O X O
O X O O X . X
O O . O X . X
O . . O X X .
X O O . O X .
pat black CD87 -> F4

title CD88: Hon-41-1.mgt move 19, Black played here
boardsize 7
. . . . . . .
. . O . . . .
. O . O X . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black CD88 -> D6

title CD89: Hon-56-2.mgt move 62, White played here
boardsize 7
O . O O . . .
. . . . . . .
. . . . . X .
. . . . . . O
X . X O X X X
X O O O O O O
X X X X . . .
pat white CD89 -> D5

title CD90: Hon-41-1.mgt move 15, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . . X . .
. . . X . . .
pat black CD90 -> D2

title CD91: Hon-41-2.mgt move 187, Black played here
boardsize 9
. . . . O X . . .
. . . O . X . X X
. . O . . . . . O
. . O X . . . X .
. O O O . O . O X
. X . X . O . O O
. . . . X X . O X
. X . . . . . O O
. O O . . X . X O
pat black CD91 -> F6

title CD92b: Hon-41-2.mgt move 193, Black played here
boardsize 7
. . . . X X .
. X . . . . O
. O O . . X O
. . . O X . X
. . O O O X .
. . . . X X .
. O . . . . .
pat black CD92b -> E5

title CD93: Hon-45--5.sgf move 93, Black played here
boardsize 7
. . O . . . .
. . O . X . .
. . . X . X X
. O . . . O O
. . . O . . .
. . O . . . .
. . O X . . X
pat black CD93 -> C4

title CD94: Hon-41-2.mgt move 29, Black played here
boardsize 7
. . . . . . .
. . . . . . .
O O . . . . .
O X . . . . .
. X . O O X .
. . . X . . .
. . . . . . .
pat black CD94 -> E2

title CD96: Hon-47-3.mgt move 264, White played here
boardsize 7
X O . O . . O
X O . . . O O
O . . X X X O
O . . . X O .
O . . X X X O
X X . X O X O
X O X X O O O
pat white CD96 -> C4

title CD97: Hon-41-4.mgt move 110, White played here
boardsize 9
. . . . O X O . .
. O . X O O . . .
. . . . . . . . .
. . . . X . O X .
O . . . O X O O .
. . . . O X X X .
O X . X O X . . .
O X . . X O O . .
X . . . X . . . .
pat white CD97 -> D5

title CD98: Hon-47-5.mgt move 176, White played here
boardsize 7
. . . . . . .
O X O . . X O
O O . X X X X
X O . . X O X
. O O . X O O
X . . X . X O
. O O X . X O
pat white CD98 -> D6

title CD99: Hon-51-4.sgf move 132, White played here
boardsize 9
. . . O . . . O .
X O . . O O O X .
X . O O X O X X .
X O . . X X X . .
X O X . . . . . .
. X O O . . . . .
X X X . . . . . .
. . . O . . . . .
. X X O . O O . .
pat white CD99 -> F4

title CD100: Hon-41-1.mgt move 45, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . O . . . .
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . . .
pat black CD100 -> D5

title CD101: Hon-41-3.mgt move 109, Black played here
boardsize 7
. X . X X X .
. . X . . O X
. . . X O . O
. . . . . O .
. O . O . . O
. . . . . . .
. . . . . . .
pat black CD101 -> C4

title CD102: Hon-76-2.sgf move 178, White played here
boardsize 7
O O . O X O .
X . X X X O .
X . X . X . .
. O . . . . .
X O . O . O O
X O . O . O X
X X O . . . .
pat white CD102 -> D4

title CD103: Hon-47-3.mgt move 214, White played here
boardsize 7
O . O . . O O
O . . . . O X
. . X . X O O
. . . . . . O
. . X . X O O
X . . . . O X
O X X . O . .
pat white CD103 -> E4

title CD104: Hon-41-1.mgt move 52, White played here
boardsize 7
. . . X O O .
. . . . . . .
. . . . O . O
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white CD104 -> D5

title CD105: Hon-41-1.mgt move 14, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat white CD105 -> C3

title F101: Hon-41-2.mgt move 13, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F101 -> D3

title F102: Hon-41-1.mgt move 34, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white F102 -> D6

title F103: Hon-41-5.mgt move 19, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F103 -> C3

title F104: Hon-41-4.mgt move 6, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white F104 -> E3

title F105: Hon-41-1.mgt move 5, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F105 -> D5

title F106: Hon-41-3.mgt move 25, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F106 -> C6

title F107: Hon-41-4.mgt move 2, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white F107 -> D6

title F108: Hon-62-5.sgf move 17, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F108 -> D4

title F201: Hon-47-5.mgt move 6, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white F201 -> C5

title F202: Hon-41-2.mgt move 3, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F202 -> E6

title F203: Hon-43-2.mgt move 3, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F203 -> D7

title F204: Hon-56-1.mgt move 19, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F204 -> G4

title F205: Hon-54-5.mgt move 34, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white F205 -> F6

title F206: Hon-41-4.mgt move 14, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . X
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white F206 -> G7

title F301: Hon-41-5.mgt move 5, Black played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black F301 -> K4

title F302: Hon-41-3.mgt move 37, Black played here
boardsize 13
. . . . . . . . . . . . .
X . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
O . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black F302 -> L10

title F303: Hon-68-2.mgt move 16, White played elsewhere
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . O . . . . . . .
. . . O . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . X . . . . . . . . .
. . . . . . . . . . . . .
pat white F303 -> K11

title F304: Hon-67-4.mgt move 27, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . X . . . .
. . . . . . . . X . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black F304 -> J4

title F305: Hon-66-1.mgt move 20, White played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . O . . . . . . . .
. . . . . . . . . . . .
. . O . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . X . . . . . . . . .
. . . . . . . . . . . .
pat white F305 -> J9

title F306: Hon-41-5.mgt move 5, Black played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black F306 -> K4

title F307: Hon-47-5.mgt move 18, White played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . O . . . . . . . .
. . . . . . . . . . . .
. . O . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . X . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat white F307 -> J10

title F308: Hon-41-1.mgt move 4, White played elsewhere
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white F308 -> H9

title F309: Hon-55-2.mgt move 53, Black played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . X . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . X . O O . .
. . . . O . . . O X . .
pat black F309 -> D10

title F310: Hon-51-5.sgf move 6, White played elsewhere
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . O . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white F310 -> C4

title F311: Hon-90-5.mgt move 32, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . O . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . X . . . . . . . .
pat white F311 -> D4

title F401: Hon-47-1.mgt move 8, White played here
boardsize 14
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . O . . . . . . . . . .
. . . . . . . . . . . . . .
. . X . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat white F401 -> C7

title F403: Hon-45-p2.sgf move 35, Black played elsewhere
boardsize 14
X . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . O . .
. . . . . . . . . . . . . .
X . . . . . . . . . . . . .
X . O . . . . . . . O . . .
O . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat black F403 -> G3

title F404: Hon-45-4.sgf move 9, Black played elsewhere
boardsize 14
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . O . . . . . . . O . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat black F404 -> G3

title F405: Hon-47-1.mgt move 32, White played here
boardsize 13
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . X . .
. . . . . . . . . . . . .
X . . . . . . . . X . . .
pat white F405 -> L7

title F406: Hon-45-6.sgf move 23, Black played elsewhere
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . O . . . . . O . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . O . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat black F406 -> G10

title F407: Hon-41-5.mgt move 6, White played elsewhere
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat white F407 -> K6

title F408: Hon-41-5.mgt move 6, White played elsewhere
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat white F408 -> G6

title F409: Hon-41-3.mgt move 25, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black F409 -> C6

title F410a: Hon-41-3.mgt move 36, White played here
boardsize 14
. . . . X X . . . . . . . .
. . O O O X . . . . . . . .
. . . . . O X . . . . . . .
. . . . . O . . . . . . . .
. O O . . . . . . . . . . .
. X O X . . . . . . . . . .
. . X O O . . . . . . . . .
. X . X . . . . . . . . . .
. . X . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . O . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat white F410a -> G3

title F410b: Hon-82-2.mgt move 64, White played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
O . . . . . . . . . . . .
O . . . . . . . . . . . .
X O . . . . . . . . . . .
X O . . . . . . . . . . .
X . . . . . . . . . . . .
. . . . . . . . . . . . .
. O . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . O . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat white F410b -> K6

title F410c: Hon-56-1.mgt move 20, White played here
boardsize 15
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . O . . . . . . . . . . . .
. . . . . . . . . . . X . . .
. . . . . . . . . . . . . . .
X . . . . . . . . . . . X . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . O . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . O . .
. . . . . . . . . . . . . . .
pat white F410c -> F12

title F410d: Hon-43-2.mgt move 3, Black played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . X . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black F410d -> H11

title F504: Hon-43-1.mgt move 7, Black played elsewhere
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . O . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . X . X . .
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
. . . X . . . . . . . . . . . . O . .
. . . . . O . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
pat black F504 -> J3

title F505: Hon-51-5.sgf move 14, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . . O
. . . . . X . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white F505 -> H3

title F506: Hon-54-2.mgt move 37, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. O . . . . . . . . .
. . . . . . . X . . .
. . . . . . . . . . .
. . . . . . . . O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black F506 -> H4

title F507: Hon-56-5.mgt move 33, Black played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . O . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat black F507 -> D9

title F508: Hon-57-4.mgt move 15, Black played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . O . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black F508 -> D11

title F509: Hon-47-1.mgt move 8, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . . .
. . . . . . . . . . .
. . X . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white F509 -> C4

title F510: Hon-47-1.mgt move 9, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . X . . . . . . .
. . . . O . . . . O
. . . . . . . . . .
. . . . . . . . . .
pat black F510 -> G4

title F511: Hon-81-4.mgt move 31, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . X . . . . . . .
. . . . O . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black F511 -> G3

title F512: Hon-45-3.sgf move 10, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . . .
. . . . . . . . . . .
. . X . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white F512 -> D4

title F601: Hon-43-1.mgt move 8, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
pat white F601 -> C6

title F602: Hon-50-3.sgf move 9, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black F602 -> D4

title F603: Hon-52-5.mgt move 52, White played elsewhere
boardsize 14
X . . . . . . . . . X . . .
X O . . . . . . . . . . . .
O . . . . . . . . . . . . .
O . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. X . X . . . . . . . . . .
. . . . O . . . . . . . . .
O X . . . . . . . . . . . .
. . . X . . . . . . . O . .
. . . . O . . . . . . . . .
X X . X O . . . . . X . . .
X . . . O . . . X . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat white F603 -> M9

title F604: Hon-92-7.mgt move 8, White played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . O . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat white F604 -> D10

title F605: Hon-45--5.sgf move 17, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . . . X
. . . . . . . . . .
. . O . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black F605 -> G8

title F606: M-86-4.mgt move 46, White played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . O . . X . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . X . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . O O . .
pat white F606 -> K4

title F607: Hon-64-4.mgt move 18, White played here
boardsize 10
. . . . . . . O . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . X . X . .
O . X . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white F607 -> H7

title F608: Hon-64-4.mgt move 85, Black played here
boardsize 9
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . X
. . . . . . . . O
. . . O . . . O .
. . . . . . . . O
. . . . . . . . .
pat black F608 -> D6

title F609: Hon-41-3.mgt move 5, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black F609 -> C5

title F610: Hon-41-3.mgt move 3, Black played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black F610 -> D5

title F611: Hon-91-4.mgt move 12, White played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . O . .
. . . . . . . . . . . . .
. . . . . . . . . . X . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . X . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat white F611 -> L3

title F612: Hon-41-5.mgt move 6, White played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat white F612 -> H3

title F613: Hon-41-5.mgt move 7, Black played elsewhere
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . X . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black F613 -> H11

title F701: Hon-41-3.mgt move 36, White played here
boardsize 13
. . O O O X . . . . . . .
. . . . . O X . . . . . .
. . . . . O . . . . . . .
. O O . . . . . . . . . .
. X O X . . . . . . . . .
. . X O O . . . . . . . .
. X . X . . . . . . . . .
. . X . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . O . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat white F701 -> G3

title F702: Hon-55-4.mgt move 7, Black played here
boardsize 15
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . O . .
. . . . . . . . . . X . . . .
. . . . . . . . . . . . . . .
. . . . . . . . . . . . . . .
pat black F702 -> G3

title F703: Hon-41-2.mgt move 46, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . X . . . . . . .
O . . . . . . . . .
. X . . . . . . . .
X . X . . . . O . .
O X X O . . . . . .
X O O . O O O . . .
pat white F703 -> H8

title F704: Hon-41-2.mgt move 67, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . X . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . O . . . . .
. . . . . . . .
pat black F704 -> C5

title F705: Hon-41-3.mgt move 39, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . X . . .
pat black F705 -> F3

title F706: Hon-41-3.mgt move 20, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . O . .
O . . . . . . . . X
. . . . . . . . . .
. . . . . . . . . X
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white F706 -> C7

title F707: Hon-41-6.mgt move 19, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . X . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black F707 -> C7

title F708: Hon-41-5.mgt move 7, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
pat black F708 -> F3

title F709: Hon-45-1.sgf move 34, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . O . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white F709 -> C4

title F710: Hon-41-4.mgt move 14, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . X
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white F710 -> G7

title F711: Hon-41-1.mgt move 48, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . X
. . . . . . . . .
. . . . . . . . .
pat white F711 -> G3

title F712: Hon-41-6.mgt move 15, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . X . .
. . . . . . . . . X
. . . . . . . . . .
. . . . . . . . . .
pat black F712 -> C3

title F713: Hon-77-3.mgt move 25, Black played here
boardsize 8
. . . . . O . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . X X . .
. . . . . . . .
. . . . . O . .
pat black F713 -> F6

title F714: Hon-62-2.sgf move 29, Black played elsewhere
boardsize 10
. . . . . . . O . .
. . . . . . . . . .
. . . . . . . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
X . . . . . X . . .
. . . . . . X . . .
. . . . . . . . . .
. . . . . . . . . .
pat black F714 -> C3

title F715: Hon-77-3.mgt move 19, Black played elsewhere
boardsize 10
X . . . . . X . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . X X . .
. . . . . . . . . .
. . . . . . . O . .
pat black F715 -> H8

title F801: Hon-83-6.mgt move 78, White played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . O . . . . . . . X . .
. . . . . . . . . . . . X
. . . . . . . . . . . . .
. . . . . . . . . . . . .
X . . . . . . . . . . . .
X O . . . . . . . . . . .
O . . . . . . . . . . . .
O . . . . . . . . . . . .
O . . . . . . . . . . . .
O . . . . . . . . . . . .
. . . . . . . . . . . . .
pat white F801 -> H11

title F802: Hon-43-1.mgt move 21, Black played elsewhere
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
O . . . . . . . . . . . .
. . . . . . . . . . . . .
O . . . . . . . . . O . .
. . X . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black F802 -> H3

title F803: Hon-45-1.sgf move 34, White played here
boardsize 14
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
X . . . . . . . . . . . . .
O O . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . X . . . . . . . O . . .
. . . . . . . . . . . . . .
X . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat white F803 -> F4

title F805: M-83-5.mgt move 9, Black played here
boardsize 14
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . O . . . . . . . . . . .
. . . . X . . . . . . O . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat black F805 -> J3

title F806: Hon-53-3.mgt move 12, White played here
boardsize 14
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . X . . . . . . . . .
. . O . . . . . . . . O . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat white F806 -> H11

title F807: Hon-47-5.mgt move 12, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . X . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white F807 -> J3

title F808: Hon-63-5.mgt move 12, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . O . .
. . . . . . . . .
. . . . . . . . .
pat white F808 -> E3

title F809: Hon-41-3.mgt move 36, White played here
boardsize 14
. . . . X X . . . . . . . .
. . O O O X . . . . . . . .
. . . . . O X . . . . . . .
. . . . . O . . . . . . . .
. O O . . . . . . . . . . .
. X O X . . . . . . . . . .
. . X O O . . . . . . . . .
. X . X . . . . . . . . . .
. . X . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . O . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
pat white F809 -> G3

title F810: Hon-74-3.sgf move 65, Black played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . X . . . . . . . . .
. . X O O . . . . . . .
O O O X O . . . . . . .
X O X X . . . . . . . .
O X X X . . . . . . . .
O X . X . O . . . . . .
O O X O O . . . . O . .
. . O . . . . . . . . .
. . . . . . . . . . . .
pat black F810 -> J7

title F901: Hon-41-1.mgt move 58, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . O . . .
pat white F901 -> F6

title F902: Hon-89-2.mgt move 42, White played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . O . . . . . O . X
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . X . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat white F902 -> G9

title F903: Hon-75-4.sgf move 17, Black played here
boardsize 9
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
pat black F903 -> D4

title F904: Hon-41-5.mgt move 7, Black played elsewhere
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat black F904 -> H6

title F905: Hon-80-3.mgt move 19, Black played here
boardsize 10
. . . . . . . X X .
. . . . X . X . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
O . . . . . X . . .
. . . . . . . . . .
. . . . . . . . . .
pat black F905 -> D4

title F906: Hon-41-3.mgt move 42, White played here
boardsize 10
. . . . . . . . . X
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . X .
. . . . . . . . . .
. . . . . O . . X .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white F906 -> F7

title F912: Hon-63-3.mgt move 54, White played here
boardsize 10
. . X . . . . . . .
. . . . . . . . . .
. . . . . . . . . O
. . X . . . . . . .
. . . . . . . . . O
. . . . . . . . . O
. . . . . . . . . .
. . O . . . . . . X
. . . . . . . . . .
. . . . . . . . . .
pat white F912 -> C5

title J1: Hon-41-2.mgt move 14, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
pat white J1 -> G6

title J2: Hon-41-3.mgt move 7, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black J2 -> F4

title J3: Hon-41-5.mgt move 22, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X O . . . .
. . X O . . . .
. . . . . . . .
. . . . . . . .
pat white J3 -> C5

title J4: Hon-52-2.mgt move 38, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X O . . . O .
. . X O . . . . X
. X O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white J4 -> B4

title J5: Hon-53-6.mgt move 25, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black J5 -> D6

title J7: Hon-58-1.mgt move 12, White played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . X . . . . X . . .
. . . . . . O . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat white J7 -> G5

title J8: Hon-51-5.sgf move 15, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . . O
. . . . . X . O . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black J8 -> F5

title J9: Hon-53-4.mgt move 20, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . X . . .
. . . X . O . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white J9 -> J3

title J11: Hon-62-5.sgf move 18, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . X . . .
. . O . . . .
. . . . . . .
. . . . . . .
pat white J11 -> D3

title J12: Hon-71-4.mgt move 26, White played here
boardsize 10
. . . X . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . X . X . . . .
. . . . . O . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white J12 -> G4

title J13: Hon-41-5.mgt move 21, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . O . . .
. . X O . . .
. . . . . . .
. . . . . . .
pat black J13 -> C4

title J14: Hon-41-5.mgt move 23, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . O . . . . .
. . X O . . . .
. . X O . . . .
. . . . . . . .
. . . . . . . .
pat black J14 -> B5

title J15: Hon-45--5.sgf move 20, White played here
boardsize 7
. . . . . . .
. . . O . . .
. . . . . . .
. . O . . . .
. . X . X . .
. . . . . . .
. . . . . . .
pat white J15 -> B3

title J16: Hon-53-3.mgt move 37, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . X O . . .
O . . . . O . .
. . . . . . . .
. . . . . . . .
. . . . . O . .
. . . . . . . .
pat black J16 -> D5

title J17: Hon-83-1.mgt move 22, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . O X . . . . .
. O X . . . . . .
. X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white J17 -> D8

title J18: Hon-55-1.mgt move 39, Black played here
boardsize 9
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . X . . .
. . . O . . O . .
. . . . . . . . .
. . . . . . . . .
pat black J18 -> F3

title J19: Hon-47-1.mgt move 47, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . . . . X . . .
. . . O . . O . .
. . . . . . . . .
. . . . . . . . .
pat black J19 -> F3

title J20: Hon-83-1.mgt move 23, Black played here
boardsize 9
. . . . . . . . .
. . . O . . . . .
. . O X . . . . .
. . O X . . . . .
. O X . . . . . .
. X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black J20 -> E8

title J21: Hon-71-4.mgt move 27, Black played here
boardsize 10
. . . X . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . X . X O . . .
. . . . . O . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black J21 -> E3

title J22: Hon-57-2.mgt move 31, Black played here
boardsize 8
. . . . . X . .
. . . . . . . .
. . . . . . . .
. . . . O O . .
. . . . . X . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
pat black J22 -> D4

title J23: Hon-53-3.mgt move 18, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X . X . .
. . O X . X .
. . O . O . .
. . . . . . .
. . . . . . .
pat white J23 -> B5

title J24: Hon-41-2.mgt move 8, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . O . X . .
. . X . . . .
. . . . . . .
. . . . . . .
pat white J24 -> B3

title J25: Hon-52-1.mgt move 72, White played here
boardsize 7
. . . X . . .
. . . . O . .
. . . . . . .
. X . X X O .
. . . X O . .
. . . . . . .
. . . . . . .
pat white J25 -> F2

title J26: Hon-52-1.mgt move 74, White played here
boardsize 7
. . . X . . .
. . . . O . .
. . . . . . .
. X . X X O .
. . . X O . .
. . . . X O .
. . . . . . .
pat white J26 -> F3

title J27: Hon-78-1.mgt move 39, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
X . . . . . . . O . .
. . . . . . . X . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . X . .
. . . . . . . . . . .
. . . . . . O . O . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black J27 -> H9

title J28: Hon-58-4.mgt move 12, White played here
boardsize 12
. . . O . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . O . . . . . . . . .
. . . . . . . . . . . .
. . X . . . . . . . . .
. . . . . . . . . . . .
. . . O . . . . . . . .
. . X . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat white J28 -> C4

title J29: Hon-41-1.mgt move 2, White played elsewhere
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat white J29 -> F6

title J30: Hon-41-1.mgt move 3, Black played elsewhere
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black J30 -> F6

title J31: Hon-41-6.mgt move 30, White played here
boardsize 7
. . . . . . .
. . O . . . .
. . X O . . O
. . X . . O .
. . . X . . X
. . . . . . .
. . . X . X .
pat white J31 -> B6

title J32: Hon-52-1.mgt move 73, Black played here
boardsize 7
. . . X . . .
. . . . O . .
. . . . . . .
. X . X X O .
. . . X O . .
. . . . . O .
. . . . . . .
pat black J32 -> E2

title J33: Hon-54-3.mgt move 55, Black played here
boardsize 7
. . . . . . .
. . . . O . .
. . . . . . .
. X . X . O .
. . . . . . .
. . . . . . .
. . . . . . .
pat black J33 -> E3

title J34: Hon-47-3.mgt move 15, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . X . .
O X X X O O .
. O O O X . .
. . . . . . .
. . . . . . .
pat black J34 -> E2

title J35: Hon-57-4.mgt move 22, White played here
boardsize 7
. . . . . . .
. . X O . . .
. O . X O . .
. . . X O . .
. . . X . . .
. . . . . . .
. . . . . . .
pat white J35 -> E6

title J36: Hon-53-1.mgt move 48, White played here
boardsize 7
. . X . . . .
. . . . . . .
. . O . . O .
. . . . . . .
. . O X . . X
. . X . . . .
. . . . . . .
pat white J36 -> B3

title J37: Hon-53-4.mgt move 20, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . X . . .
. O . . . . .
. . . . . . .
. . . . . . .
pat white J37 -> E3

title J38: Hon-41-5.mgt move 28, White played here
boardsize 7
. . O . . . .
. X O . . . .
. X O . . . .
. . X O . . .
. . X O . . .
. . . X . . .
. . . . . . .
pat white J38 -> E2

title J39: Hon-41-1.mgt move 64, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
. . O X . . .
. . . O . X .
. . . . . . .
. . . . . . .
pat white J39 -> E3

title EJ1: Hon-41-5.mgt move 20, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
pat white EJ1 -> D3

title EJ2: Hon-45-2.sgf move 24, White played here
boardsize 11
. . . . . . X . X . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . X . .
. . . . . . . . . . .
. . . . . . . . O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white EJ2 -> G5

title EJ3: Hon-41-5.mgt move 33, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . X . . .
. . . . . . . . . .
. . . . . . . O . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . X . . .
pat black EJ3 -> H6

title EJ4: Hon-41-1.mgt move 4, White played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white EJ4 -> D8

title EJ5: Hon-53-2.mgt move 49, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . X . . . .
. . . O . . . X
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black EJ5 -> E5

title EJ6: Hon-41-2.mgt move 101, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . X . . . .
X . . O . . . X
. . . . . . . .
. . . . . . . .
O . X . . . . .
. O . . . . . .
pat black EJ6 -> E6

title EJ7: Hon-45-1.sgf move 81, Black played here
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. X . O . . X X . . . . .
. . X X O O O . X . X . .
. . . . . . . . . . . . .
O . . X . . . . . . . . .
O . . X O O . . . . . . .
. . . . X O . O . . . . .
. . . . X X O . . . . . .
. . . . . . . . . . . . .
O . . . . . . . . . . . .
O . . . . . . . . . . . .
O . . . . . . . . . . . .
pat black EJ7 -> L6

title EJ8: Hon-47-3.mgt move 69, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . O X . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black EJ8 -> C5

title EJ9: Hon-45--5.sgf move 90, White played here
boardsize 8
. . . . . O O .
. . . . . . . .
. . . . . . . .
. . . . . O . .
. . . . X . . .
. . . . . . . .
. X . . . . . .
. X O . O . . .
pat white EJ9 -> F4

title EJ10: Hon-41-2.mgt move 48, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . O . .
. . . . X . . .
X . . . . . . .
. . . . . . . .
. . . . . . . .
pat white EJ10 -> E5

title EJ11: Hon-57-1.mgt move 68, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . O X X . .
. . . . . . . .
. . . . . . . .
pat white EJ11 -> F4

title EJ12: Hon-41-2.mgt move 91, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . X . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . O . O . .
. . . . . O . . O .
. . . . X X . O X X
. . . . . . . O O X
pat black EJ12 -> F8

title EJ13: Hon-41-3.mgt move 36, White played here
boardsize 10
. O O . . . . . . .
. X O X . . . . . .
. . X O O . . . . .
. X . X . . . . . .
. . X . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white EJ13 -> G3

title EJ14: Hon-45--5.sgf move 17, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . X .
. . . . . . . . . . .
. . O . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black EJ14 -> G9

title EJ15: Hon-47-5.mgt move 12, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . X . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white EJ15 -> J7

title EJ16: Hon-41-2.mgt move 9, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . O . X . . .
. O X . . . . .
. . . . . . . .
. . . . . . . .
pat black EJ16 -> D3

title EJ17: Hon-41-5.mgt move 21, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . X O . . . .
. . . . . . . .
. . . . . . . .
pat black EJ17 -> C4

title EJ18: Hon-41-1.mgt move 3, Black played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black EJ18 -> D8

title EJ19: Hon-41-1.mgt move 3, Black played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black EJ19 -> E8

title EJ20: Hon-41-1.mgt move 2, White played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white EJ20 -> E8

title EJ21: Hon-45-4.sgf move 11, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . X . . . .
. . . O . . . .
. . X O . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black EJ21 -> C5

title EJ22: Hon-45-4.sgf move 12, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . X O . . . . .
. . X O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ22 -> E7

title EJ23: Hon-41-5.mgt move 28, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. X O . . . . . .
. X O . . . . . .
. . X O . . . . .
. . X O . . . . .
. . . X . . . . .
. . . . . . . . .
pat white EJ23 -> E2

title EJ24: Hon-57-4.mgt move 28, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . X O O . .
. X . . . O X X O . .
. . . . . . . X O . .
. . . . . O . X . . .
. . . . . . . X O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white EJ24 -> J5

title EJ25: Hon-47-1.mgt move 48, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . X . .
. . . . . . . .
. . . . X . . .
. . O . X O . .
. . . . . . . .
. . . . . . . .
pat white EJ25 -> E2

title EJ26: Hon-41-5.mgt move 22, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O . . . . .
. . X O . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ26 -> C5

title EJ27: Hon-58-3.mgt move 20, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . . . O
. . . . . O . . . .
. . O . X . . . . .
. . X . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white EJ27 -> B5

title EJ28: Hon-57-4.mgt move 17, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . O . . O . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black EJ28 -> E6

title EJ29: Hon-52-2.mgt move 38, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . X O . . . O . O
. . X O . . . . X X
. X O . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white EJ29 -> B5

title EJ31: Hon-53-6.mgt move 19, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . X . . . . . X
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . . . .
pat black EJ31 -> D4

title EJ32: Hon-43-2.mgt move 28, White played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . O . . . . . . X . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . X
. . . . . . . . . . . .
. . . . . . . . . . . X
. . . . . . . . . . . .
pat white EJ32 -> F10

title EJ33: Hon-57-4.mgt move 23, Black played here
boardsize 9
. . . . . . . . .
. . . . X O O . .
. . . O . X O . .
. . . . . X O . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black EJ33 -> E7

title EJ34: Hon-50-3.sgf move 13, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . X . . .
. . O X O . . .
. . . O . . . .
. . . X . . . .
. . . . . . . .
. . . . . . . .
pat black EJ34 -> D6

title EJ35: Hon-41-2.mgt move 10, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . X . . . .
. O X X . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ35 -> B5

title EJ36: Hon-58-1.mgt move 21, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . O . .
. . O . . . . . .
. . X . X . X . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
pat black EJ36 -> B5

title EJ37: Hon-47-3.mgt move 14, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . X . .
. O X X X O . .
. . O O O X . .
. . . . . . . .
. . . . . . . .
pat white EJ37 -> G4

title EJ38: Hon-47-3.mgt move 10, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . X . .
. . . . . X X O . .
. . . . . O O . . .
. . . . . . . . . .
. . . . . . . . . .
pat white EJ38 -> E3

title EJ40: Hon-58-2.mgt move 11, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . O X . . .
. . X . . O . X . .
. . . O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black EJ40 -> H5

title EJ42: Hon-45-4.sgf move 15, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . X X O . . . . . .
. . X O . . . . . . .
. . X O . . . . . . .
. . . O . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black EJ42 -> C5

title EJ43: Hon-62-5.sgf move 20, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. . O O . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ43 -> B5

title EJ44: Hon-53-4.mgt move 22, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . X X . .
X . O . . O . .
. . . . . . . .
. . . . . . . .
pat white EJ44 -> E3

title EJ45: Hon-43-1.mgt move 12, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X X . . . .
. . . . . . . . .
. . . X . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ45 -> C5

title EJ46: Hon-41-5.mgt move 23, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . X O . . . . .
. . X O . . . . .
. . . . . . . . .
. . . . . . . . .
pat black EJ46 -> B5

title EJ47: Hon-53-4.mgt move 7, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . O . . . . .
. . O . X . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black EJ47 -> F8

title EJ48: Hon-55-1.mgt move 39, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . X . . .
. . . . . . . .
. . . . X . . .
. . O . . O . .
. . . . . . . .
. . . . . . . .
pat black EJ48 -> E3

title EJ49: Hon-41-1.mgt move 4, White played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white EJ49 -> D7

title EJ49b: Hon-41-1.mgt move 3, Black played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black EJ49b -> E7

title EJ50: Hon-59-2.mgt move 12, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . X . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
pat white EJ50 -> E7

title EJ51: Hon-45-6.sgf move 32, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . O . . O
. . . . X . . . .
. . . . . . . . .
X . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ51 -> E7

title EJ52: Hon-55-1.mgt move 43, Black played here
boardsize 9
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . X . . .
. . . O . X O . .
. . . . X O O . .
. . . . . . . . .
pat black EJ52 -> E3

title EJ53: Hon-58-6.mgt move 13, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . X O . . . . . .
. . O X . . . . . .
. . O X . . . . . .
. . X O . . . . . .
. . O . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black EJ53 -> B5

title EJ54: Hon-54-2.mgt move 34, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . X . .
. . . . . . . . . .
. . . . . . X O . .
. . . . . . X . . .
X . . . . . X O . .
. . . . . . X O . .
. . . . . . . O . .
. . . . . . . . . .
pat white EJ54 -> J6

title EJ55: Hon-68-6.mgt move 27, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . X O .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
pat black EJ55 -> G5

title EJ56: Hon-52-1.mgt move 71, Black played here
boardsize 8
. . . . . . . .
. . . . X . . .
. . . . . O . .
. . . . . . . .
. . X . X X O .
. . . . . O . .
. . . . . . . .
. . . . . . . .
pat black EJ56 -> E3

title EJ57: Hon-58-6.mgt move 10, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X O . . . . .
. . O X . . . . .
. . . X . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ57 -> C5

title EJ58: Hon-66-4.mgt move 21, Black played here
boardsize 9
. . . . . . . . .
. . . . . . X . .
. . . . . X O . .
. . . . . O X . .
. . . . . O X . .
. . . . . O X . .
. . . . O X O O .
. . . . . X X O .
. . . . . . . . .
pat black EJ58 -> E2

title EJ59: Hon-47-1.mgt move 49, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . . . .
. . . . . X . . .
. . . O . X O . .
. . . . . O . . .
. . . . . . . . .
pat black EJ59 -> E2

title EJ60: Hon-57-4.mgt move 20, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . O . X O . .
. . . . X O . .
. . . . X . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white EJ60 -> E7

title EJ61: Hon-66-4.mgt move 23, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . X . .
. . . . . . X O O .
. . . . . . O X . .
. . . . . . O X . .
. . . . . . O X . .
. . . . . O X O O .
. . . . . X X X O .
. . . . . . . . . .
pat black EJ61 -> J6

title EJ62: Hon-50-4.mgt move 28, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . . O . O X . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
pat white EJ62 -> E3

title EJ63: Hon-45--5.sgf move 20, White played here
boardsize 7
. . . . . . .
. . . O . . .
. . . . . . .
. . O . . . .
. . X . X . .
. . . . . . .
. . . . . . .
pat white EJ63 -> B3

title EJ64: Hon-64-3.mgt move 18, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . X . .
. . . . . . . X O O .
. . . . . . . O X X .
. . . . . . . O X . .
. . . . . . . X O X .
. . . . . . . . O . .
. . . . . . . . . . .
pat white EJ64 -> K7

title EJ65: Hon-60-3.sgf move 40, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . O
. . . . . O X X X
. . . . . X O O .
. . . . . . . . .
. . . . . . . . .
pat white EJ65 -> E3

title EJ66: Hon-45-1.sgf move 31, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black EJ66 -> C5

title EJ67: Hon-58-6.mgt move 11, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . X O . . . . . .
. . O X . . . . . .
. . O X . . . . . .
. . . . . . . . . .
. . O . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black EJ67 -> C5

title EJ68: Hon-64-3.mgt move 22, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X O .
. . . . . X O O .
. . . . . O X X .
. . . O . O X . .
pat white EJ68 -> G5

title EJ69: Hon-52-2.mgt move 41, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . X O . . . O . O O
. . X O . . . . X X .
. X O O . . . . . . .
. O X . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black EJ69 -> B5

title EJ70: Hon-69-6.mgt move 60, White played here
boardsize 11
. . . . . . . . O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . X . .
. . . . . . . O . . .
. . . . . . . . O . .
. . . . . . . O X . .
. . . . . . . . X . .
. . . . . X . X . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white EJ70 -> K7

title EJ71: Hon-41-5.mgt move 25, Black played here
boardsize 10
. . . O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . O . . . . . . .
. X O . . . . . . .
. . X O . . . . . O
. . X O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black EJ71 -> B6

title EJ75: Hon-41-5.mgt move 24, White played here
boardsize 10
. . . O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. X O . . . . . . .
. . X O . . . . . O
. . X O . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white EJ75 -> C6

title EJ77: Hon-57-2.mgt move 153, Black played elsewhere
boardsize 7
X O . . . . .
. . . . . . O
. . . . O O X
. . . . . X X
O . . X . . .
O . X . . . .
. . . . . . .
pat black EJ77 -> D2

title EJ79: Hon-47-1.mgt move 54, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . X O .
. . . . . X . . .
. . . O X X O . .
. . . . X O O . .
. . . . . . . . .
pat white EJ79 -> H6

title HH1: Hon-45-p1.sgf move 44, White played here
boardsize 9
. . . . . . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white HH1 -> G6

title HH2: Hon-41-3.mgt move 39, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black HH2 -> F6

title HH3: Hon-47-5.mgt move 6, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . O . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat white HH3 -> C4

title HH4: Hon-41-2.mgt move 3, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . X . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black HH4 -> D5

title HH5: Hon-82-1.mgt move 33, Black played elsewhere
boardsize 13
. . . . . . . . . . . . .
. . . . . . . . . . . . .
O O X . . . . X . . . . .
. X X . . . . . . X . . .
O . . . . . . . . . . . .
. . . . . . . . . . . . .
O . . . . . . . . . . . .
. . . . . . . . . . . . .
X . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
pat black HH5 -> K4

title HH6: Hon-41-5.mgt move 5, Black played here
boardsize 12
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . X . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
. . . . . . . . . . . .
pat black HH6 -> J3

title HH7: Hon-41-2.mgt move 13, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . O
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black HH7 -> G3

title HH8: Hon-41-5.mgt move 5, Black played here
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . O . . . . . . . . . X . . .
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
. . . O . . . . . . . . . . . X . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
pat black HH8 -> Q10

title HH9: Hon-41-3.mgt move 38, White played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
O . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . O . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white HH9 -> J4

title HH10: Hon-41-3.mgt move 36, White played here
boardsize 9
. X O X . . . . .
. . X O O . . . .
. X . X . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
pat white HH10 -> G3

title HH12: Hon-41-5.mgt move 5, Black played here
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . O . . . . . . . . . X . . .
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
. . . O . . . . . . . . . . . X . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
pat black HH12 -> Q10

title HH14: Hon-60-2.sgf move 27, Black played here
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. O O O . O . . . . . . . . X . . . .
. X O X X . . . . . . . . . . . X . .
. . X . . . . . . . . . . . . . . . .
. . . X . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . O . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . O . .
. . . O . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . X . . . . . . . . . . . . O . .
. . X . . . . . . . . . . . . . . . .
. X O X . . . . . . . . . . . . X . .
. O O O . . . . . . . . . . . X . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
pat black HH14 -> E4

title HH16: Hon-41-1.mgt move 13, Black played here
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . X O . . . . . . . . . . . . . . .
. . O . O . . . . . . . . . . X . . .
. . . X O . . . . . . . . . . . . . .
. . . . X . . . . . . . . . . . . . .
. . . X . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . O . . . . . . . . . . . . . . . .
. . . . . O . . . . . . . . . X . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
pat black HH16 -> D16

title HH17: Hon-41-5.mgt move 7, Black played elsewhere
boardsize 19
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . O . . . . . . . . . X . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . X . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
. . . O . . . . . . . . . . . X . . .
. . . . . . . . . . . . . O . . . . .
. . . . . . . . . . . . . . . . . . .
. . . . . . . . . . . . . . . . . . .
pat black HH17 -> K10

title Reinforce1: Hon-41-1.mgt move 9, Black played here
boardsize 7
. . . . O . .
. . . X O . .
. . . . X . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black Reinforce1 -> D4

title Reinforce2: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white Reinforce2 -> E5

title Reinforce3: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black Reinforce3 -> D4

title Reinforce4: Hon-41-1.mgt move 148, White played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . X O . . .
pat white Reinforce4 -> E1

title Reinforce5: Hon-41-1.mgt move 140, White played here
boardsize 7
. O O O X X .
O . X X O X .
O X . X O . .
. X . . . X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white Reinforce5 -> E4

title Reinforce101: Hon-43-1.mgt move 218, White played here
boardsize 7
O X O . X O .
X X O . X O .
. O O X O X .
O . . X O . .
X . X O O . .
X . X O . O .
. . X X O O .
pat white Reinforce101 -> F4

title Reinforce102: Hon-41-1.mgt move 27, Black played here
boardsize 8
. . . . . . . .
O X . . . . . .
O O X . . . . .
O X O X . . . .
O X O . . . . .
. X X . . . . .
. X . . . . . .
. . . . . . . .
pat black Reinforce102 -> D4

title LE1: Hon-41-1.mgt move 42, White played here
boardsize 9
. . . . . . . . .
X X . O . X . . .
X O O . X . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white LE1 -> D5

title LE2a: Hon-41-1.mgt move 51, Black played here
boardsize 7
. . X O O . X
. . . . . . .
. . . O . O .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black LE2a -> C4

title LE2b: Hon-41-2.mgt move 13, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black LE2b -> C3

title LE3: Hon-41-1.mgt move 42, White played here
boardsize 9
. . . . . . . . .
X X . O . X . . .
X O O . X . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white LE3 -> D5

title LE4: Hon-41-1.mgt move 116, White played here
boardsize 7
O . X . X . .
. . . . . . .
. O . O . X .
. O . . O X .
O . . . X X .
. . . . O . .
. O O . . . .
pat white LE4 -> D3

title LE5: Hon-41-1.mgt move 92, White played here
boardsize 9
. . O X . X . . .
. . . X X . . . .
. . . X . . . . .
. . . . . . . . .
. . . O . . . . .
. O O X . . . . .
. X X O O O . . .
. X . X O . . . .
. . X X O X . . .
pat white LE5 -> G5

title LE6: Hon-41-2.mgt move 51, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . X .
. . . O . . .
. . . . X . .
. . O X . X .
pat black LE6 -> D5

title LE7: Hon-41-1.mgt move 71, Black played here
boardsize 8
. . . O . O . .
. . . . . . . .
. . . . . . . .
. . X . . . . .
. O O . . . . .
. . . . . O . .
. . . . O . . .
. . . . . . . .
pat black LE7 -> F6

title LE8: Hon-41-6.mgt move 19, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
O . . . . . X .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
pat black LE8 -> D5

title LE9: Hon-45-3.sgf move 149, Black played here
boardsize 7
X O O X O . .
O X O O . . .
. X . . . . .
X X . . O O .
O . . X X X O
X . . . . . .
. . . . . . .
pat black LE9 -> G2

title LE10: Hon-61-4.sgf move 208, White played here
boardsize 7
. . . . . . .
. . . . . . .
. X . . . . .
. . . X . O .
. . . . . . .
. . . . . . .
. O . . O . .
pat white LE10 -> E4

title LE11: Hon-41-3.mgt move 9, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
. . O . . . . .
. . . . . . . .
pat black LE11 -> D4

title LE12: Hon-53-2.mgt move 36, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O O . . .
. . . X X . . . .
. . . . . X . . .
. . . . O X O . .
. O . X O O X X .
. . . . . . O X .
. . . . . . . . .
pat white LE12 -> D4

title LE13: Hon-41-2.mgt move 3, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . . . X . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black LE13 -> C4

title LE14: Hon-41-2.mgt move 20, White played here
boardsize 7
. . . . . . .
X . . . . . .
. . . . . . .
. O . . . . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white LE14 -> D4

title LE15: Hon-41-3.mgt move 36, White played here
boardsize 9
. X O X . . . . .
. . X O O . . . .
. X . X . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
pat white LE15 -> G3

title Conn101: Hon-41-3.mgt move 105, Black played here
boardsize 7
. . . . . . .
X X . . . . .
O X . X . . .
. O X . O . .
. O O X . . X
. . . X X . .
. . . O O . X
pat black Conn101 -> D4

title Conn102: Hon-41-1.mgt move 76, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . X O . O .
. . O X . . .
. . . . . X .
. . X . O . .
pat white Conn102 -> E3

title Conn103: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white Conn103 -> E5

title Conn104: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white Conn104 -> E5

title Conn105: Hon-41-2.mgt move 174, White played here
boardsize 7
. . . O X . .
. . . . . X .
O . O X X O O
O . . O O X O
X . O X X X X
. . O O X . .
X . X O O X X
pat white Conn105 -> C4

title Conn106: Hon-41-2.mgt move 165, Black played here
boardsize 7
X . . X X O X
. X . . O . O
X O O O X O O
O X O X . X X
X X X . X X O
X . . . . X X
O X X . . . .
pat black Conn106 -> E4

title Conn201: Hon-47-4.mgt move 31, Black played here
boardsize 7
. . . . X . .
. . . . . . .
. . . . . . .
. O . X X . .
. O X . O . .
. . O . . . .
. . . . . . .
pat black Conn201 -> D3

title Conn202: Hon-43-1.mgt move 203, Black played here
boardsize 7
X X X X . X .
O O . . X . X
O . O X O . X
. O X . O . X
O O . O . X .
O . O . . . O
. O X . X O .
pat black Conn202 -> D4

title Conn203: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white Conn203 -> E5

title Conn204: Hon-41-2.mgt move 69, Black played here
boardsize 7
O X . . . . X
. O X X . . .
O O . . . . .
O . X . O . .
O X . X . . .
O O X X O . .
O X O O . O O
pat black Conn204 -> D4

title Conn205: Hon-41-1.mgt move 78, White played here
boardsize 7
. . . . . . .
. . X O . O .
. . O X O . .
. . . X . X .
. . X . O . .
. O O . . . .
. . . . . O .
pat white Conn205 -> E4

title Conn301: Hon-41-2.mgt move 152, White played here
boardsize 7
O . . O O X O
X . O X X X X
. . O O X . .
X . X . O X X
. . X O O . .
X . X O . X X
X . . O X . X
pat white Conn301 -> D4

title Conn302: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black Conn302 -> D4

title Conn303: Hon-41-3.mgt move 170, White played here
boardsize 8
O O . O . . . .
O . . O X . . .
. O . X X X . .
O . . O . . . .
O . . X X . . .
. O . O X . . .
. . O X X . . .
. O X O . . . .
pat white Conn303 -> C5

title Conn304: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black Conn304 -> D4

title Conn305: Hon-63-1.mgt move 177, Black played elsewhere
boardsize 7
X . O . . . .
. X O . . . .
. X O . O . O
X X X . X . .
X O O . O X .
. X . . X O .
X X . O X O .
pat black Conn305 -> D4

title Conn306: Hon-41-1.mgt move 137, Black played here
boardsize 7
X . . . . O X
. . . . . . X
. X X . . . .
O O X . X . .
O X O O X . .
O X . O O X .
. O . X X . .
pat black Conn306 -> D4

title Conn307: Hon-41-1.mgt move 141, Black played here
boardsize 7
. . O . O X .
. O O O X X .
O . X X O X .
O X . X O . .
. X . . O X .
. . . O O O .
. . X X O . .
pat black Conn307 -> F4

title Conn308: Hon-51-1.sgf move 152, White played here
boardsize 7
X . . X X X O
O O O O X O O
X . . . . X O
X . X O X . X
. . . . O X .
X X . . O O .
. . . . X . O
pat white Conn308 -> D5

title Conn309: Hon-45-3.sgf move 133, Black played here
boardsize 7
O O O O X . .
X X O . . . .
. O X O . . .
. . . . . . .
. . X . O . .
X . . X O . .
X O O X O . .
pat black Conn309 -> C4

title Conn310: Hon-51-1.sgf move 152, White played here
boardsize 7
X . . X X X O
O O O O X O O
X . . . . X O
X . X O X . X
. . . . O X .
X X . . O O .
. . . . X . O
pat white Conn310 -> D5

title Conn311: Hon-41-1.mgt move 31, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O O . .
. . X X O . .
. . . . X O .
. . . X O . .
. . . . . . .
pat black Conn311 -> D3

title Conn312: Hon-43-1.mgt move 24, White played here
boardsize 7
O . . . . . .
X X . O . . .
. . . . X . .
X . X O X . .
. X O O . X .
. . O . . . .
. . . . . . .
pat white Conn312 -> D5

title Conn313: Hon-41-3.mgt move 69, Black played here
boardsize 7
. O O . . . .
. X O X . . .
. . X O O . .
. X . X . X .
. . X . . O X
. . . X O . O
. . . . . O .
pat black Conn313 -> E4

title Conn314: Hon-41-1.mgt move 140, White played here
boardsize 9
. . . O O O X X .
. . O . X X O X .
. . O X . X O . .
. . . X . . . X .
. . . . . O O O .
X X . . X X O . .
O X . . . X X O .
O O X . . X O O .
X X . . . . . . .
pat white Conn314 -> G6

title Conn315: Hon-41-1.mgt move 141, Black played here
boardsize 7
. . O . O X .
. O O O X X .
O . X X O X .
O X . X O . .
. X . . O X .
. . . O O O .
. . X X O . .
pat black Conn315 -> F4

title Conn401: Hon-41-1.mgt move 140, White played here
boardsize 7
. O O O X X .
O . X X O X .
O X . X O . .
. X . . . X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white Conn401 -> E4

title Conn402: Hon-41-2.mgt move 182, White played here
boardsize 8
X . X X O O O .
. . . X X X X O
X . . . . . O .
X . . O . O . .
X O X . . . . .
X . . . . O . .
X O . . . . . .
O O O O O . . .
pat white Conn402 -> C5

title Conn403: Hon-47-3.mgt move 206, White played here
boardsize 7
. X . X . . .
X . X . X . .
. X O X X . .
X O O . O X X
. . O . X . X
. O X X X X O
. . O X O O O
pat white Conn403 -> D4

title Conn501: Hon-41-1.mgt move 9, Black played here
boardsize 7
. . . O . . .
. . . . O . .
. . . X O . .
. . . . X . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black Conn501 -> D3

title Conn502: Hon-41-2.mgt move 195, Black played here
boardsize 7
. . O . . . .
. . O X . X .
. O O O . O .
. X . X O O .
. . . . X X .
. X . . . . O
. O O . X X O
pat black Conn502 -> C3

title Conn503: Hon-41-2.mgt move 119, Black played here
boardsize 7
. . . . X X .
. X X . O . .
. . O . . . .
. . . . X . .
. O . X O O .
. . O O X . .
. O X X . X .
pat black Conn503 -> D5

title Conn504: Hon-41-2.mgt move 195, Black played here
boardsize 7
. . O . . . .
. . O X . X .
. O O O . O .
. X . X O O .
. . . . X X .
. X . . . . O
. O O . X X O
pat black Conn504 -> C3

title Conn505: Hon-41-2.mgt move 123, Black played here
boardsize 7
O . X O O . .
. O O X O . O
O X X . X . .
O O X . . . .
. . O X X . .
X O O . . . .
X O . X X O .
pat black Conn505 -> D5

title Conn506: Hon-45--5.sgf move 133, Black played here
boardsize 7
. . . . O . .
. . . X O . .
. . X O O . .
X . . X . . .
X O . O . . .
X . . . O O .
X . X . O X .
pat black Conn506 -> C4

title Conn507: Hon-41-1.mgt move 112, White played here
boardsize 7
. . . X . . .
. X . . . X .
. . . O O . .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white Conn507 -> F5

title Conn508: Hon-41-2.mgt move 195, Black played here
boardsize 7
. . O . . . .
. . O X . X .
. O O O . O .
. X . X O O .
. . . . X X .
. X . . . . O
. O O . X X O
pat black Conn508 -> C3

title Conn509: Hon-41-1.mgt move 9, Black played here
boardsize 7
. . . O . . .
. . . . O . .
. . . X O . .
. . . . X . .
. . . . . . .
. . . . . . .
. . . . . . .
pat black Conn509 -> D3

title Conn510: Hon-41-3.mgt move 21, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . X X O . . .
. . X O O . O .
. . . X . . . .
. . . . X X . .
. . O O O X . .
. . . . . . . .
pat black Conn510 -> B4

title Conn601: Hon-41-2.mgt move 56, White played here
boardsize 7
. . . X . . .
. . O O X . .
X . . . . . X
. . X . O . .
X . . . . X .
X . . O X . X
. . . O O X X
pat white Conn601 -> D4

title Conn602: Hon-41-1.mgt move 122, White played here
boardsize 7
. O O O X . .
. . X . O . .
. . . X . . .
. X . . . X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white Conn602 -> E5

title Conn603: Hon-56-6.mgt move 141, Black played here
boardsize 7
X O X . O O X
. O . O X X O
O X O . . . O
O . X . X X X
O . O . . . .
X . . . . . .
. . . . . . .
pat black Conn603 -> D4

title Conn604: Hon-41-1.mgt move 122, White played here
boardsize 7
. O O O X . .
. . X . O . .
. . . X . . .
. X . . . X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white Conn604 -> E5

title Conn605: Hon-41-1.mgt move 154, White played here
boardsize 7
. . X O . O .
. . X X O . .
X . X O . . O
. . . . . O O
. . . . O . X
. . . . O X .
. . . . O X .
pat white Conn605 -> D4

title Conn606: Hon-41-1.mgt move 76, White played here
boardsize 7
. . . . . . .
. . X O . O .
. . O X . . .
. . . . . X .
. . X . O . .
. O O . . . .
. . . . . O .
pat white Conn606 -> E5

title Conn607: Hon-41-1.mgt move 122, White played here
boardsize 7
. O O O X . .
. . X . O . .
. . . X . . .
. X . . . X .
. . . O O O .
. . X X O . .
. . . X X O .
pat white Conn607 -> E5

title Conn608: Hon-47-5.mgt move 174, White played here
boardsize 7
. . . X O . X
. . O O O . .
. . O X . . X
. . X O . O .
. . X X . X .
. . . . . . X
. . . X . . .
pat white Conn608 -> E4

title Conn609: Hon-64-1.mgt move 57, Black played here
boardsize 7
. X X O O O O
. . O X X X .
. X O . . . .
. . . . X . .
. . O X . X .
. . . O X . .
. . . . . . .
pat black Conn609 -> C4

title Conn610: Hon-41-1.mgt move 123, Black played here
boardsize 7
O . . O X X .
. . . X . X .
. O O O X . .
. . X . O . .
. . . X O . .
. X . . . X .
. . . O O O .
pat black Conn610 -> F4

title Conn611: Hon-51-1.sgf move 152, White played here
boardsize 7
X . . X X X O
O O O O X O O
X . . . . X O
X . X O X . X
. . . . O X .
X X . . O O .
. . . . X . O
pat white Conn611 -> D5

title Conn701: Hon-41-2.mgt move 85, Black played here
boardsize 7
. X O . X X O
. . O X . X .
. . O O X X O
O . O X O O O
. . O X X O O
X O X . . X X
. . . . . . .
pat black Conn701 -> D2

title Conn702: Hon-41-5.mgt move 190, White played here
boardsize 7
X . X X O . O
X X . X O O X
X O O X X . X
O . O X . . O
O . O X . . X
X O . O X . X
. . O . X . .
pat white Conn702 -> D1

title Conn703: Hon-79-2.mgt move 68, White played elsewhere
boardsize 7
X . . . . O .
X O . . . . X
X O . O O O .
O X X X X X .
O . . . . . .
. . O . O . .
. . . . X . .
pat white Conn703 -> F6

title Conn704: Hon-51-5.sgf move 188, White played here
boardsize 7
. . . . . . .
. X X O O . .
. O X O . O .
O . . X O . .
. O . X . X .
O X X X O . .
O O O X . . .
pat white Conn704 -> E3

title Conn705: Hon-57-2.mgt move 158, White played here
boardsize 7
O O . O . . .
. . O O X O .
O O . X . X X
X X X . X . .
. . O . X O O
. . . O O . .
. . . . O O O
pat white Conn705 -> E7

title Conn706: M-92-7.mgt move 217, Black played here
boardsize 7
O O . O O . O
. X O O X O .
. X X X X X .
. . . . . . O
X X O . X O .
O O O X X X O
O . . O O O O
pat black Conn706 -> F4

title Conn707: Hon-41-1.mgt move 20, White played here
boardsize 7
. . . . . . .
. . O X . . .
. O . O X . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white Conn707 -> C5

title Conn708: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white Conn708 -> E5

title Conn801: Hon-41-1.mgt move 15, Black played here
boardsize 7
. . X O . . .
. . O X O . .
. . O X O . .
. . . . X . .
. . . X . . .
. . . . . . .
. . . . . . .
pat black Conn801 -> D4

title Cut101: Hon-41-2.mgt move 139, Black played here
boardsize 7
X . . . . . .
. X . . O X O
X O O . X O O
O X O . O X X
X X X . X X O
X . . . . X X
O X X . . . .
pat black Cut101 -> D4

title Cut201: Hon-41-1.mgt move 157, Black played here
boardsize 7
. . X . . . .
. . X O O . O
. . . . . . O
. . X X . O .
. . X O O . X
. . X . . . .
. X O O . O .
pat black Cut201 -> D5

title Cut302: Hon-47-4.mgt move 181, Black played here
boardsize 7
. . . O O . .
. . . X O . .
. . X . O . X
X . . X O . .
X O O X O . O
O X . O . . .
. . . . . . .
pat black Cut302 -> C2

title Cut303: Hon-41-3.mgt move 216, White played here
boardsize 7
. O . . . . X
. X O O O X X
X O X X O O O
. . X O O . O
X X X X O O .
X O O X X X O
O . O O O X X
pat white Cut303 -> A6

title Cut501: Hon-41-1.mgt move 115, Black played here
boardsize 7
. . . . . . .
. O . O . X .
. O . . O X .
O . . . . X .
. . . . O . .
. O O . . . .
. . X . . . .
pat black Cut501 -> E4

title Cut601: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black Cut601 -> E5

title AS1: Hon-41-1.mgt move 142, White played here
boardsize 8
. O . X X O X .
. O X . X O X .
. . X . . O X .
. . . . O O O .
X . . X X O . .
X . . . X X O .
O X . . X O O .
X . . . . . . .
pat white AS1 -> H6

title AS3: Hon-41-2.mgt move 235, Black played here
boardsize 7
. X O X X X .
O O O X . X X
O . O O X X O
O . O X O O O
O O O X X O O
. O X X . X X
O . X . . . .
pat black AS3 -> B1

title Shape1: Hon-45-1.sgf move 259, Black played here
boardsize 9
X X . X . . . . .
O O X O X O . . O
X O . O X O O . O
X O X O . X O . O
O . O . . X X O .
O . . . . . . O O
X O . O O X X X O
X O . X O O X O O
O O O O . X X O O
pat black Shape1 -> E5

title Shape2: Hon-41-2.mgt move 193, Black played here
boardsize 9
. O O O . O . O X
. X . X . O . O O
. . . . X X . O X
. X . . . . O O O
. O O . . X O X O
. . . O X . X X O
. . O O O X . X O
. . . . X X . . O
. O . . . . . . O
pat black Shape2 -> E5

title Shape3: Hon-41-1.mgt move 121, Black played here
boardsize 9
X . . . . . . . .
O O . O . O . X .
X O . O . . O X .
X X O . . O X X .
. . . . . . O X .
. . . O O O X . .
. . . . X . O . .
. . . . . X . . .
. . . X . . . X .
pat black Shape3 -> F5

title Shape4: Hon-41-2.mgt move 76, White played here
boardsize 11
X X . . . . . O O . .
O X . . . . X X . . .
. O X X . . . . . O .
O O . . . . . . . . .
O . X X O . . . . . .
O X . X . . . . O . .
O O X X O . . . . . .
O X O O . O O O . . .
. X X O O X X . . . .
. . . X X . X O . . .
. . . . . X O O . . .
pat white Shape4 -> E4

title Shape5: Hon-57-1.mgt move 89, Black played here
boardsize 10
. . O X O . . . . O
. . X . O X . . . .
. . . . O X . . . .
. . . . X . . . . .
. . . . . . . . . .
. . . O X . . . . .
. . . O . . . . . .
. . O . X . . . . .
. . . . . . . X . .
. . O X X . . . . .
pat black Shape5 -> F6

title Shape6: Hon-41-1.mgt move 60, White played here
boardsize 10
. X X . O . X . . .
. X O O . X . X . .
. X . . . . . . . .
X O O . O . O . X .
. X O . . . . . . .
. X X . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white Shape6 -> E6

title Shape7: Hon-47-2.mgt move 60, White played here
boardsize 11
. . . O . . . O X . .
. . . . . X . . O . .
. . . . . . . . O . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . O . . .
. . . . X . . . O . .
. . . . . . . X O . .
. . . . . . X . X . .
. . . . . . . . . . .
pat white Shape7 -> H7

title Shape8: Hon-41-1.mgt move 108, White played here
boardsize 9
O O . O . O . X .
X O . O . . O X .
X X . . . . . . .
. . . . . . O . .
. . . . . . . . .
. . . . . . . . .
. . . . . X . . .
. . . X . . . . .
. . . . . O O . .
pat white Shape8 -> E5

title Shape9: Hon-41-1.mgt move 145, Black played here
boardsize 11
. . X X O . . O X X .
X . . . . . O . O X .
. . . . . O O O X X .
. . . . O . X X O X .
. . . . O X . X O X .
. . . . O X . . O X O
X X . . . . . O O O .
O X X X . . X X O . .
. O O X . . . X X O .
. O O O X . . X O O .
O . X X . . . . . . .
pat black Shape9 -> E5

title Shape9b: Hon-41-4.mgt move 68, White played here
boardsize 9
. . X O O . . X O
. . O X O . O X X
. . O X . . X . .
. . O X . O . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O X . . . . .
. . . . . . . . .
pat white Shape9b -> D5

title Shape9c: Hon-41-1.mgt move 57, Black played here
boardsize 9
. . . X O O . X .
. . . . . . . . .
. . X O O . O . O
. . . X O . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat black Shape9c -> E5

title Shape10: Hon-43-1.mgt move 87, Black played elsewhere
boardsize 11
. O X . O X O O . . .
. O X . O X X . . . .
. . O O . . . . . . .
. . . . . . X . . . .
. . . . O . . . O . .
. . O . O X . X X O .
. . . O X . X . . O .
. . . O X . . . O . .
. . O X X . O O . O .
. O O . . . O X O . X
. O X X . X O X . O X
pat black Shape10 -> G6

title Shape11: Hon-41-1.mgt move 42, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . X X . O . X . . .
. . X O O . X . . . .
. . . . . . . . . . .
. . . . . . . O . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white Shape11 -> F5

title Shape12: Hon-41-2.mgt move 187, Black played here
boardsize 10
. . . . . . X . . .
. . . . O O X . . .
. . . . O X . . . .
. . . O . X . X X .
. . O . . . . . O X
. . O X . . . X . .
. O O O . O . O X X
. X . X . O . O O O
. . . . X X . O X X
. X . . . . . O O X
pat black Shape12 -> F5

title Shape12b: Hon-45-1.sgf move 43, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . O . . . . O .
. . X . . . . . . . .
. . X O . . . . . . .
. . . O . . . . . . .
. . X . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . X O . . . .
pat black Shape12b -> D5

title Shape13: Hon-41-3.mgt move 144, White played here
boardsize 11
O X X O X O . X O X .
O . . X X . . X X X .
. . . . X . . . . . .
O . . . . . . X . . .
O . X . X . . . . . .
O . X O . . O . . . .
. . X O . . O X . . .
X . . . O . X X X . .
O X X . . . O . . . .
. . . O . . . X . . .
. O . . O . O X . . .
pat white Shape13 -> E6

title Shape14: Hon-41-1.mgt move 121, Black played here
boardsize 9
X . . . . . . . .
O O . O . O . X .
X O . O . . O X .
X X O . . O X X .
. . . . . . O X .
. . . O O O X . .
. . . . X . O . .
. . . . . X . . .
. . . X . . . X .
pat black Shape14 -> F5

title Shape15: Hon-45-1.sgf move 36, White played here
boardsize 11
. . X . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . X X . X . . . . .
. . X O . O O . . . .
. X O O . . . . . . .
. X O X . . . . . X .
. O X X . . . X . . O
. O O . X . . . . . .
pat white Shape15 -> G6

title Shape16: Hon-41-1.mgt move 62, White played elsewhere
boardsize 9
X X . O . X . . .
X O O . X . X . .
X . . . . . . . .
O O . O . O . X .
X O . O . . . . .
X X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white Shape16 -> D4

title Shape17: Hon-45--5.sgf move 125, Black played here
boardsize 11
X . . . . . . . . . .
X . . . . . . . . . .
. . . . . . . . O . .
X . X . . . . X O . .
O O . . . . . . . . .
. . O . X . . . . . .
. X O . X O . O . . .
. . O . X . . . O O .
X O . O X . X . O X .
X . . . . . . . X X .
. . . . . . . . . . .
pat black Shape17 -> G7

title Shape18: Hon-45-4.sgf move 45, Black played here
boardsize 10
. . . . . . . . . .
. . . . X . . X . .
. . . O . O . X . .
. . . . . . . O . .
. . . O . . . . . .
. . . . X O . O . .
. . . . X . . . . .
. . . . . X X . . .
. . . . . O X . . .
. . . . . O O . . .
pat black Shape18 -> E6

title Shape18b: Hon-41-3.mgt move 30, White played here
boardsize 9
. . . . . O X . .
. . . . . O . . .
. . . . . . . . .
. . O X . . . . .
. . X O . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white Shape18b -> E5

title Shape19: Hon-41-1.mgt move 13, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . X O . . . .
. . O . O . . .
. . . X O . . .
. . . . X . . .
. . . X . . . .
. . . . . . . .
pat black Shape19 -> D5

title Shape20: Hon-41-1.mgt move 9, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . . .
. . . . O . . . . . .
. . . X O . . . . . .
. . . . X . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black Shape20 -> D5

title Shape21: Hon-41-1.mgt move 9, Black played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . O . . . . . . .
. . . . O . . . . . .
. . . X O . . . . . .
. . . . X . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat black Shape21 -> D5

title Shape22: Hon-41-2.mgt move 56, White played here
boardsize 9
. . . . . . . . .
. . . . X . . . .
. . . O O X . . .
. X . . . . . X .
. . . X . O . . .
O X . . . . X . .
X X . . O X . X .
. . . . O O X X O
X . O . O X O O .
pat white Shape22 -> E5

title Shape23: Hon-41-1.mgt move 7, Black played here
boardsize 10
. . . . . . . . . .
. . . . . . . . . .
. . . O . . . . . .
. . . . . . . . . .
. . . X O . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat black Shape23 -> E5

title Shape24: Hon-41-1.mgt move 44, White played elsewhere
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . X X . O . X . . .
. . X O O . X . X . .
. . . . . . . . . . .
. . . . . O . O . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white Shape24 -> G5

title Shape25: Hon-41-2.mgt move 223, Black played here
boardsize 10
. X . . . . O O O X
. O O X X X O X O O
. . . O X . X X O O
. O O O O X . X O .
. O X X X X O O O X
. O O X . . . . O O
X O O . X X O . O X
. O X X . X O O O X
O X . . X O . O X X
. . X . . . O . X .
pat black Shape25 -> F5

title Shape26: Hon-41-1.mgt move 60, White played here
boardsize 10
. X X . O . X . . .
. X O O . X . X . .
. X . . . . . . . .
X O O . O . O . X .
. X O . . . . . . .
. X X . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
. . . . . . . . . .
pat white Shape26 -> E6

title Shape27: Hon-41-5.mgt move 172, White played here
boardsize 9
. . . . . . . O .
. . . . . . . . X
. . O . . . . O O
. X O . . . O . O
. . . X . . O O X
X . X O X O O X X
O . X O X O X X O
X . X O O X O X X
. O X X . X . . X
pat white Shape27 -> E5

title Shape28: Hon-50-4.mgt move 98, White played here
boardsize 11
O . . . . . . . . . .
O X X . . . . . . . .
O O X X . . . . . . .
X X O . X . X X X X .
. . O . . . O X O . .
. . . . X . . O O . .
X . O . . . . . . . .
. . . . . O . O X . .
. X . O . . . X . . .
O . . . . . . . X . .
. . . . . . . . . . .
pat white Shape28 -> G5

title Shape29: Hon-41-1.mgt move 6, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white Shape29 -> E5

title Shape30: Hon-41-1.mgt move 52, White played here
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . O X
X . . . . X X . O . X
X . . . . X O O . X .
. . . . . . . . . . .
. . . . . . O . O . O
. . . . . X . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
pat white Shape30 -> F5

title Shape31: Hon-41-3.mgt move 139, Black played here
boardsize 11
. . . . . . . O . . .
X X . X . X O X O . O
. O . O X . O X O . X
. O . O . . X X . . X
. . . . . . . X . . .
X . . . . . . . . . X
X . X O . . . . . . .
O X X O . X O . . O .
O O X . . X O . . O X
. . X X . . . O . X X
X . O O X X . . . O .
pat black Shape31 -> F5

title Shape32: M-62-l10.sgf move 129, Black played here
boardsize 9
. . . . . . . . .
. X . . . . . X .
. . . X . X . O .
. O X O . X . X .
. X O X . . . O .
. O O . O O . . O
X . . . X . . . .
. X O O . O . . .
. X X . . . . . .
pat black Shape32 -> E6

title Shape33: Hon-45-1.sgf move 289, Black played here
boardsize 9
O . . O X X . . .
O . O O O X X X X
. O . O X X O O O
X X O O X X X O O
O X X X . X X X O
O O O O X O X O .
X O X O O O X O O
X X X O . O . X O
X O O . O . X X X
pat black Shape33 -> E5

title Shape34: Hon-41-2.mgt move 76, White played here
boardsize 11
X X . . . . . O O . .
O X . . . . X X . . .
. O X X . . . . . O .
O O . . . . . . . . .
O . X X O . . . . . .
O X . X . . . . O . .
O O X X O . . . . . .
O X O O . O O O . . .
. X X O O X X . . . .
. . . X X . X O . . .
. . . . . X O O . . .
pat white Shape34 -> E4

title Shape35: Hon-41-1.mgt move 37, Black played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
pat black Shape35 -> E5

title Shape36: Hon-47-1.mgt move 54, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . X . .
. . . . . . X O .
. . . . . X . . .
. . . O X X O . .
. . . . X O O . .
. . . . . . . . .
pat white Shape36 -> H6

title Shape37: Hon-41-1.mgt move 65, Black played here
boardsize 11
. . X X . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . X . . . . .
. X . . . . . O O . .
O X . . . . X X O . .
. O O X . . . X X O .
. . . . . . . X O O .
. . . . . . . . . . .
pat black Shape37 -> D4

title Shape38: Hon-41-1.mgt move 114, White played here
boardsize 11
. . X X . O . X . . .
. . X O O . X . X . .
. . X . . . . . . . .
. X O O . O . O . X .
. . X O . O . . O X .
. . X X . . . . . X .
. . . . . . . . O . .
. . . . . O O . . . .
. . . . . . X . . . .
. . . . . . . X . . .
. . . . . X . . . X .
pat white Shape38 -> E6

title Shape39: Hon-41-1.mgt move 43, Black played elsewhere
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X . . . . X X . O
X . . . . X O O .
. . . . . . . . .
. . . . . . . . O
. . . . . . . . .
. . . . . . . . .
pat black Shape39 -> E5

title Shape40: Hon-50-3.sgf move 212, White played here
boardsize 10
O O O O O X X X X .
. . . X X O O O O O
O X X . O X . . . .
. O O O O X O O O .
. X O X X X O X O .
O X X O X O X X X .
. O O O X . X . . .
. . . O X . . . X X
. . . O O X X . . X
. . . . . O . . . .
pat white Shape40 -> G1

title Shape41: Hon-54-3.mgt move 166, White played here
boardsize 7
. X X O . X O
O X O O . O X
. O X O . . O
. O X O . X .
. O X . O X .
. . X . . . O
. . . . . . .
pat white Shape41 -> B2

title Shape42: Hon-41-2.mgt move 69, Black played here
boardsize 11
. O X X . . . . . O O
. O O X . . . . X X .
. . . O X X . . . . .
. X O O . . . . . . .
. X O . X . O . . . .
. . O X . X . . . . O
. . O O X X O . . . .
O . O X O O . O O O .
. . . X . O O X X . .
. . . . . X X . . . .
. . . . . . . . . . .
pat black Shape42 -> F7

title Shape43: Hon-61-3.mgt move 192, White played here
boardsize 7
X X . X O . .
O . . O O O .
. . O . . X .
. . X X X X .
O . X . O O .
. O X . . . .
. . . . . . .
pat white Shape43 -> F2

title Shape44: Hon-54-6.mgt move 103, Black played here
boardsize 9
X O O . . . . . .
X X . . . . . . .
X . . . . . . . .
O X . O . . . . .
. X . X . . . O .
. . . O . . . . .
. . . . . . . . O
X . X O O . . . .
. . . X . . . . .
pat black Shape44 -> E5

title Shape45: Hon-41-2.mgt move 138, White played elsewhere
boardsize 7
. . X X X X O
. . . . . O .
. . . . O . .
O . . . . . .
. . . . O . .
O . . . . . .
O O O O . . .
pat white Shape45 -> D4

title Shape46: Hon-60-5.sgf move 188, White played elsewhere
boardsize 7
. . . . . . .
O . O . O . X
. X . . . . X
. . . . . X X
X . . X X O O
. . . . O X .
. . . . X . .
pat white Shape46 -> D5

title Shape47: Hon-76-2.sgf move 160, White played here
boardsize 7
O . . . . . X
. X . . . . .
. X . . . . .
O . . . . . .
O . O . O O .
O . O . . X X
X O . . . . .
pat white Shape47 -> E2

title Shape48: Hon-63-5.mgt move 47, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. O X X . . . .
. . . . . . . .
. . . X . O . .
. . O . X O . .
. . . . . . . .
. . . . . . . .
pat black Shape48 -> C4

title Shape49: Hon-41-3.mgt move 235, Black played here
boardsize 7
. O . . O . X
O O O O O X X
X O X X O O O
. X X O O . O
X X X X O O .
X O O X X X O
O . O O O X X
pat black Shape49 -> A4

title Shape50: Hon-41-5.mgt move 224, White played here
boardsize 7
O . O X X O .
O O X O X X X
X O X . . X O
. X . X X O O
. . X X O . O
X . X O O O .
X . . X O . .
pat white Shape50 -> C1

title Shape51: Hon-41-1.mgt move 108, White played elsewhere
boardsize 7
. . X X O X .
X X X O O . .
O O O . . . .
. . . . . O .
. . . . O . .
. . . . . . .
. . . . . . .
pat white Shape51 -> A4

title Shape52: M-66-2.sgf move 243, Black played here
boardsize 7
O . X O X X .
. X X O O X .
X O O . X X X
O O . O . O .
X O . . . O X
X O O O . . O
X X X . . . .
pat black Shape52 -> D1

title Shape53: Hon-50-4.mgt move 150, White played here
boardsize 7
. . . X . . .
X X X O O . O
X O O . . X .
O . . O O O X
. . . . O X X
. . . . . O X
. . . . . . .
pat white Shape53 -> B3

title Shape54: Hon-41-3.mgt move 9, Black played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . O . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
. . O . . . . .
. . . . . . . .
pat black Shape54 -> D4

title Shape55: Hon-41-2.mgt move 8, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . O . X . .
. . X . . . .
. . . . . . .
. . . . . . .
pat white Shape55 -> B3

title Shape57: Hon-51-5.sgf move 196, White played here
boardsize 7
. . . . . . X
. . . . . . O
. . . . O . O
. . O . . O X
. . . . X O O
. X X . . O O
. O O X X . X
pat white Shape57 -> B4

title Shape58: Hon-43-1.mgt move 107, Black played here
boardsize 7
. . X . X . .
. . . . . . .
. . . . . . .
. . . . . O .
. . O . X . .
. . . X . . .
. . . . O . .
pat black Shape58 -> E4

title Shape59: Hon-43-2.mgt move 31, Black played here
boardsize 8
. . O . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . X . . . . .
. . . . . . . .
. . . . . . . .
pat black Shape59 -> C5

title Shape60: Hon-41-2.mgt move 111, Black played elsewhere
boardsize 8
. . . . . . . .
. . . . . . . .
X . . . . . X .
. . . X X X O .
. . . . . O . .
. . . X . . . .
. . . . O . . .
. . . . . . . .
pat black Shape60 -> D6

title Shape61: Hon-41-2.mgt move 10, White played here
boardsize 8
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . . . . . . .
. . O . X . . .
. O X X . . . .
. . . . . . . .
. . . . . . . .
pat white Shape61 -> B5

title Shape62: Hon-41-1.mgt move 49, Black played elsewhere
boardsize 7
. O . X . . .
O . X . X . .
. . . . . . .
. O . O . X .
. . . . . . .
. . . . . . .
. . . . . . .
pat black Shape62 -> G4

title Shape63: Hon-61-2.mgt move 42, White played here
boardsize 9
. . . . . . . . .
. . . O O . . . .
O . X X X . O O .
. . . . . X X O .
. . . . . . X X .
. . . . . . O . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white Shape63 -> C8

title Shape64: Hon-41-3.mgt move 10, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X . . . . . .
. . . X . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
pat white Shape64 -> G6

title Shape65: Hon-41-2.mgt move 101, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . X . . .
X . . O . . .
. . . . . . .
. . . . . . .
O . X . . . .
pat black Shape65 -> E5

title Shape67: Hon-41-1.mgt move 112, White played here
boardsize 7
. . . X . . .
. X . . . X .
. . . O O . .
. . X X O . .
. . . X X O .
X . . X O O .
. . . . . . .
pat white Shape67 -> F5

title Shape68: Hon-41-1.mgt move 111, Black played here
boardsize 7
. . . . O . .
. O O . . . .
. . X . . . .
. . . X . . .
. X . . . . .
. . . O O . .
. . X X O . .
pat black Shape68 -> F3

title Shape69: Hon-45-1.sgf move 201, Black played here
boardsize 7
O . O O . O .
O . . . . . .
X . O . . . X
X . O X X X .
. X X . X O .
O O X . X . .
O X . . X . .
pat black Shape69 -> C1

title Shape70: Hon-86-3.mgt move 145, Black played elsewhere
boardsize 7
. . . . . . .
. . X . X X X
. X . . O O O
O X . . . . X
O O X X O O .
O . O X X O X
X O O X O O X
pat black Shape70 -> D5

title Sente1: Hon-41-5.mgt move 56, White played here
boardsize 7
. . . . . . X
. . . . . . .
. . . . . O X
. . . . . O X
. . X . X O X
. . . X O X .
O X X O O . X
pat white Sente1 -> D4

title Sente1b: Hon-45-6.sgf move 167, Black played here
boardsize 7
. . . . . . .
. . . . X O O
. . . O . O .
. . X . . . .
. . . O . O .
. . O . X O .
. . O X O O X
pat black Sente1b -> E4

title Sente1c: Hon-41-1.mgt move 120, White played here
boardsize 7
O . . O X X .
. . . . O X .
. O O O X . .
. . X . . . .
. . . X . . .
. X . . . X .
. . . O O O .
pat white Sente1c -> E4

title Sente2: Hon-41-1.mgt move 16, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat white Sente2 -> B5

title Sente3: Hon-53-6.mgt move 38, White played here
boardsize 7
. X . O . . .
. . . . . . .
. . . O X . .
. . . . X . .
. . . O . . .
. . . . . . .
. . . . . . .
pat white Sente3 -> D4

title Sente4: Hon-41-2.mgt move 69, Black played here
boardsize 7
X . . . . X X
O X X . . . .
O . . . . . .
. X . O . . .
X . X . . . .
O X X O . . .
X O O . O O O
pat black Sente4 -> C4

title Sente5: Hon-41-1.mgt move 131, Black played here
boardsize 8
. . . O . O X .
. . O O O X X .
. . . X . O X .
. O . . X O . .
. . X . . . X .
. . . . O O O .
X . . X X O . .
X . . . X X O .
pat black Sente5 -> C5

title Sente6: Hon-41-3.mgt move 134, White played here
boardsize 7
. . O O O X .
. O . . . O X
O . . . . O O
X O O X . . .
X X O X . X .
. . X O O . .
. X . X X X .
pat white Sente6 -> D5

title Sente7: Hon-41-1.mgt move 14, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O X O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat white Sente7 -> C3

title Sente8: Hon-45-4.sgf move 135, Black played here
boardsize 7
X . O X . X .
X O O O . . .
O X . . . X .
O O . O . O .
. X X O . . .
. . . O . . .
. . . . . . .
pat black Sente8 -> G4

title Sente9: Hon-41-1.mgt move 63, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . . .
. . O X . . .
. . . O . X .
. . . . . . .
. . . . . . .
pat black Sente9 -> D5

title Sente10: Hon-56-4.mgt move 117, Black played here
boardsize 7
. . . X . . .
. . . . . . .
. . . . X X .
. . . . . O .
. . . . . . .
. . . . O . .
O . . X O . .
pat black Sente10 -> E4

title Sente11: Hon-47-5.mgt move 60, White played here
boardsize 7
. . . . . . .
. . . X O . .
. . . O X X X
. . . . O . .
. . O . . . .
. . . . . . .
. . X O . . .
pat white Sente11 -> C6

title Sente12: Hon-41-1.mgt move 119, Black played here
boardsize 7
. O . O . X .
. O . . O X .
O . . O X X .
. . . . O . .
. O O O X . .
. . X . . . .
. . . X . . .
pat black Sente12 -> F4

title Sente13: Hon-41-3.mgt move 170, White played here
boardsize 8
O O . O . . . .
O . . O X . . .
. O . X X X . .
O . . O . . . .
O . . X X . . .
. O . O X . . .
. . O X X . . .
. O X O . . . .
pat white Sente13 -> C5

title Sente13b: Hon-41-5.mgt move 160, White played here
boardsize 7
O . O X . . .
X X O X . . .
X O X X . . .
O O O X . . .
. O X X X . .
O . O X O . .
. . . O . . .
pat white Sente13b -> F2

title Sente14: Hon-41-1.mgt move 147, Black played here
boardsize 7
O X . X O X .
O X . . O X O
X . . O O O .
. . X X O . .
. . . X X O .
X . . X O O .
. . . O . . .
pat black Sente14 -> C1

title Sente15: M-63-3.mgt move 217, Black played here
boardsize 7
X . . . . . .
. X . X O O X
X X . . O X X
O X O . O X X
O X O . O O X
O O O X X . X
. O . O X X .
pat black Sente15 -> D7

title DD1: Hon-41-1.mgt move 17, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. O X O . . .
. . O X O . .
. . O X O . .
. . . X X . .
. . . X . . .
pat black DD1 -> E5

title DD2: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white DD2 -> E5

title DD2b: Hon-41-2.mgt move 109, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . . . . X .
. . X . X O .
. . . . O . .
. . X . . . .
. . . O . . .
pat black DD2b -> D4

title DD3: Hon-41-2.mgt move 122, White played here
boardsize 7
X . . . . . .
. X . . . X .
X O O . . . O
O X . . O X .
X . X . . X O
X . . . . X X
O X X . . . .
pat white DD3 -> C4

title DD4: Hon-41-1.mgt move 89, Black played here
boardsize 7
. O O X . . .
. X X O O O .
. X O X O . .
. . . X O X .
X X X O O . .
. O O . . . .
. . . . . O .
pat black DD4 -> C4

title DD5: Hon-41-1.mgt move 13, Black played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . O . O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat black DD5 -> D4

title DD6: Hon-41-1.mgt move 26, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . . O . . .
. . X X O . .
. . . . X . .
. . . . . . .
. . . . . . .
pat white DD6 -> E5

title DD7: Hon-41-3.mgt move 78, White played here
boardsize 7
O . . . X . .
. . . . . . .
. . . X . . .
O . . . . . .
. . . X . . .
. . . . . . .
O . . X . . .
pat white DD7 -> C4

title DD8: Hon-45-1.sgf move 88, White played here
boardsize 8
. . X . . . . .
. . X O X X . .
. . . O . O O .
. . X X . X O .
. . . . . . O X
. . . X . . . O
. . . . O O . .
. . . . . X O .
pat white DD8 -> E6

title DD9: Hon-41-1.mgt move 12, White played here
boardsize 7
. . . . . . .
. . . . . . .
. . X O . . .
. . . . O . .
. . . X O . .
. . . . X . .
. . . X . . .
pat white DD9 -> C4

title DD10: Hon-43-1.mgt move 148, White played here
boardsize 8
X . . X O X O .
. . . X X O O .
. . . . O X O .
X . . X . X O .
O . X . O O . .
. . . X . . X .
. . . . . X . .
. . . . . . . .
pat white DD10 -> E5

title DD11: Hon-45-1.sgf move 202, White played elsewhere
boardsize 7
O . O O . O .
O . . . . . .
X . O . . . X
X . O X X X .
. X X . X O .
O O X . X . .
O X X . X . .
pat white DD11 -> D1

title DD12: Hon-45-1.sgf move 203, Black played elsewhere
boardsize 7
O . O O . O .
O . . . . . .
X . O . . . X
X . O X X X .
. X X . X O .
O O X . X . .
O X X . X . .
pat black DD12 -> D1

title DD13: Hon-41-1.mgt move 131, Black played here
boardsize 7
. . . . O . O
. . . O O O X
. . . . X . O
. . O . . X O
. . . X . . .
. . . . . O O
. X . . X X O
pat black DD13 -> D4

title DD14: Hon-41-3.mgt move 182, White played here
boardsize 8
O . X X X . . .
. O . O X . . .
. . O X X . . .
. O X O . . . .
. O . . X . . .
. . O X . . . .
. O O X . . . .
. O X X . . . .
pat white DD14 -> C4

title Temp1: Hon-41-5.mgt move 190, White played here
boardsize 7
. X X O . O X
X . X O O X O
O O X X . X .
. O X . . O X
. O X . . X X
O . O X . X O
. O . X . . X
pat white Temp1 -> C1

title Temp2: Hon-41-2.mgt move 169, Black played elsewhere
boardsize 7
. . O O O X .
. . . . X X .
. O . . . . .
. . O . X . O
. O X X . . .
O X . . . . X
. . . . . . .
pat black Temp2 -> A1

title Temp3: Hon-45-p1.sgf move 183, Black played here
boardsize 7
X . . X . . O
X . . . O O X
X O . O O X X
O . . O X . X
O . O X X X .
. . O O X . O
. . . . . . .
pat black Temp3 -> F2

title Temp3a: Hon-59-2.mgt move 229, Black played here
boardsize 7
. . X O . O X
. . . X O . X
. . . X O O X
. X X X O . X
. X O O O O .
X O O X X O X
. O . . O X .
pat black Temp3a -> D1

title Temp4: Hon-47-3.mgt move 198, White played here
boardsize 7
O X X . O O X
. X X O . O O
. X O X . . .
O X O . O O O
X X X . X O X
. X . X . X X
X . . . X . .
pat white Temp4 -> D4

title Temp5: Hon-41-3.mgt move 98, White played elsewhere
boardsize 7
. . . . . . .
X O . O O O O
X O . X O X .
. . . X X X .
X . . . . . .
. . . X . . .
. . . . . . .
pat white Temp5 -> G7

title Temp7b: Hon-73-3.sgf move 130, White played here
boardsize 9
. . . . . . . . .
. . . . . . . . .
. O O . O . . . .
. . X O . . . O O
. . X . . . . . X
. . . X X X O . .
. . . X O X O . X
. . O X O O . . .
. . X . . . . . X
pat white Temp7b -> A4

title Temp8: Hon-51-5.sgf move 237, Black played here
boardsize 7
. O O X X . X
. . X . . . .
X X . X . X .
O O X . X . .
O . O X O X X
. O O . O X .
. . . . O . .
pat black Temp8 -> D2
