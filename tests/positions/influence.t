# The influence and barrier databases as influence_callback applies them:
# each case a position, then queries
#   fires COLOUR PATTERN -> VERTEX ...
# listing, sorted, the anchors at which the pattern is applied when the
# influence is computed with COLOUR to move (no dragons known), or "none".
# The barrier and intrusion patterns are matched for the colour to move
# (O in their diagrams); the influence patterns for each stone's colour.
# X is black, O white.

title two-stone wall in the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance1 -> D4 D5
fires black Enhance4 -> D4 D5
fires black Enhance12 -> D4 D5
fires black Enhance25 -> D4 D5
fires black Enhance15 -> none

title three-stone wall in the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance2 -> D4 D6
fires black Enhance11 -> D4 D6
fires black Enhance24 -> D4 D6

title wall of stones a point apart
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance3 -> D4 D6

title two-stone wall with a stone beyond the gap
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance9 -> D7

title diagonal pair in the open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance5 -> D6 E5
fires black Enhance26 -> D6

title wall standing up from the edge
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance6 -> C4

title two stones side by side on the fourth line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance7 -> D4 E4

title third-line stones a point apart
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance8 -> C3

title wall on the fourth line from the side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance10 -> D5 D6

title two stones side by side on the third line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance13 -> D3 E3

title fourth-line and third-line diagonal pair
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance14 -> C4 D3

title two-stone wall backed from behind
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . O . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance15 -> E5

title three stones side by side on the third line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O O . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance16 -> C3

title fourth-line stones a point apart
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance17 -> C4

title knight's move from the fourth line to the third
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance18 -> C4

title fourth-line stones two points apart
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance19 -> C4 F4

title two-stone wall with a stone behind it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance20 -> D4 D5

title three-stone wall with a stone behind it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . . O . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance21 -> D7

title two-stone wall with a stone behind its upper end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . O . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance22 -> D6

title diagonal pair with a stone behind its upper end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . O .
. . . . . O . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Enhance23 -> F6

title 4-4 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade1 -> D6
fires black Invade14 -> D6

title 5-4 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade2 -> E6

title lone third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade3 -> B3
fires black Invade5 -> B3
fires black Invade17 -> B3

title lone fifth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade4 -> B5

title lone fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade6 -> B4
fires black Invade15 -> B4
fires black Invade16 -> B4

title fourth-line stone on the side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade7a -> E4
fires black Invade9 -> E4

title sixth-line stone
boardsize 11
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . O . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
. . . . . . . . . . .
fires black Invade7b -> F6

title third-line stone with the centre open
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade7c -> E3

title 4-4 point with a knight's move enclosure
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . O . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade8 -> F7

title third-line stones six points apart
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . . . O .
. . . . . . . . .
. . . . . . . . .
fires black Invade10 -> B3

title 5-5 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade11 -> E5
fires black Invade12 -> E5

title 3-3 point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires black Invade13 -> C7

title own one-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier1 -> D5

title own open two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier1b -> C5

title X one-point jump with room
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier2 -> D5
fires white Barrier3 -> D5 F5

title own diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier4 -> D5

title X diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier5 -> D5

title X knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier6 -> D5

title X bamboo joint
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X . . . .
. . . . . . . . .
. . . X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier7 -> D6

title own knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier8 -> F4

title X diagonal step down to the second line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . X . . . . .
. . . . . . . . .
fires white Barrier9 -> C3

title X stone in a net
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . O X . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier10 -> E5

title own stone wedged into X's two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O . X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier11 -> E5

title own large knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier12 -> F4

title X large knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier13 -> F4

title X two-point jump pressed from above
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . X . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier14 -> C5

title X diagonal jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier15 -> C6

title X large knight's move with own stone at an end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier16 -> C5

title X knight's move with own stone at an end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . O . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier16b -> C5

title X second-line two-point jump over own first-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . X . . .
. . . O . . . . .
fires white Barrier17 -> C2

title X third-line two-point jump over own second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . X . . .
. . . O . . . . .
. . . . . . . . .
fires white Barrier18 -> C3

title own one-point jump with room
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier19 -> D5 F5

title own knight's move with an X stone at an end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . X . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier20 -> D5

title X second-line one-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . X . . .
. . . . . . . . .
fires white Barrier21 -> D2

title X knight's move pushed from its end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier22 -> D5

title X first-line one-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . X . X . . .
fires white Barrier22a -> D1

title X knight's move with own stones at both ends
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . O . . .
. . . O . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier22b -> D5

title own two-point jump pressed from above
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . O . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier23 -> C5

title own bamboo joint
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O O . . . .
. . . . . . . . .
. . . O O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier24 -> D6

title X third-line two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . X . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier25 -> B3

title X diagonal jump with own stone beside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier26 -> C6

title own diagonal jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier27 -> C6

title X second-line two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . X . . . .
. . . . . . . . .
fires white Barrier28 -> B2

title own large knight's move with an X stone at an end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . X . . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier29 -> C5

title own second-line one-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . O . . .
. . . . . . . . .
fires white Barrier30 -> D2

title own third-line two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . O . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier31 -> B3

title own second-line two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . O . . . .
. . . . . . . . .
fires white Barrier32 -> B2

title X stone at a crossing point of own diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . O . . . . .
. . . X O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier33 -> D5
fires white Barrier38 -> none

title X stone wedged in with one liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X O . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier34 -> E5

title X stone wedged into own jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O X O . . .
. . . . . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier34b -> E5

title own block in front of X's second-line crawl
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . X O . . . . .
. . . . . . . . .
fires white Barrier35 -> C3

title own stone in X's net
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . X O . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier36 -> E6

title own stone crawling under X's wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . O . . . . . .
. . . . . . . . .
fires white Barrier37 -> C2

title X stone in atari at a crossing point of own diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . O X O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier38 -> D6

title own knight's move from the third line to the second
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . O . . . .
. . . . . . . . .
fires white Barrier39 -> C3

title own stone wedged in with one liberty
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X O X . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier40 -> D5

title own third-line two-point jump over an X stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . O . . .
. . . X . . . . .
. . . . . . . . .
fires white Barrier41a -> C3

title own second-line two-point jump under an X stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . O . . O . . .
. . . . . . . . .
fires white Barrier41b -> C2

title own knight's move with X stones at both ends
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . X . . .
. . . X . O . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier42 -> D5

title X first-line stone under own second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . X . . . . .
fires white Barrier43 -> D1

title X stone at a crossing point of own knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier44 -> D5

title own first-line stone under X second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . O . . . . .
fires white Barrier45 -> E2

title X stone crawling under own wall
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O O . . . . .
. . X . . . . . .
. . . . . . . . .
fires white Barrier46 -> C2

title own large knight's move from the fourth line to the third
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . O . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier47 -> C4

title X block in front of own second-line crawl
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. . O X . . . . .
. . . . . . . . .
fires white Barrier48 -> C3

title own first-line stone beside X second-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . O . . . . .
fires white Barrier49 -> C2

title own second-line two-point jump with X above
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. O . . O . . . .
. . . . . . . . .
fires white Barrier50 -> B2

title X second-line stone under own stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . X . O . . . .
. . . . . . . . .
fires white Barrier51 -> C3

title X peep under a third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . . X . . . . .
. . . . . . . . .
fires white Barrier52 -> D3

title own 2-2 stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . . . . . .
. . . . . . . . .
fires white Barrier53 -> B2

title own stone at a crossing point of X's diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . X . . . . .
. . . O X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Barrier54 -> D6

title own first-line string under X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . . O O . . .
fires white Intrusion1 -> E2

title own first-line stone under X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . . O . O . .
fires white Intrusion32 -> E2

title own second-line stone under X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . . O . . . .
. . . . . . . . .
fires white Intrusion1b -> E3
fires white Intrusion31 -> E3

title own first-line stone under the end of X's two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X . . X O . . .
. . . . O O . . .
fires white Intrusion1c -> B2

title own second-line stone two points from X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . O . . .
. . . . . . . . .
fires white Intrusion2 -> D2

title own stone inside X's large knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X O . . . . .
. . . . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion3 -> C5

title own stone at the end of X's knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion4 -> C5
fires white Intrusion15 -> C4

title own stone at the end of X's large knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion5 -> C5

title own third-line stone beside X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion6 -> C3

title own second-line stone against X with two liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . . . . . . .
. . O X O X . . .
. . . . X . . . .
fires white Intrusion7 -> C2

title own third-line stone against X with two liberties
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X O . . . .
. . . . . X . . .
. . . . . . . . .
fires white Intrusion20 -> C3 E3

title X third-line stone two points from own
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . O . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion8 -> C3

title own stone peeping into X's tiger's mouth
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . . X . X . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion9 -> D5 F5

title own stones on both sides of X's two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
. . X . . X O . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion10 -> F5

title own stone under X's one-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . X . . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion11 -> E4

title own stone under X's three-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . X . .
. . . . O . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion12 -> E4

title own stones beside the gap of X's jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . O . O . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion13 -> D5 F5

title own stone under X's weak two-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O X . . X . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion14 -> D4

title own second-line stone beside X's third-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. O . . . . . . .
. . . . . . . . .
fires white Intrusion16 -> B2

title own third-line stone three points from X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . X . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion17 -> B3

title X fourth-line stone with own diagonally below
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . O . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion18 -> E4

title X third-line stone with own diagonally below
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . . O . . . . .
. . . . . . . . .
fires white Intrusion19 -> E3

title own fourth-line stone beside X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion21 -> C4

title X fifth-line stone over own fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion21b -> C5

title own stone facing X two points away
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion22 -> C5

title own stone facing X's weak one-point jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . X . . . .
. . . . . . . . .
. . . . X O . . .
. . . . O . . . .
. . . . . . . . .
fires white Intrusion23 -> C5

title own second-line stone beside X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O X . . . . .
. . . . . . . . .
fires white Intrusion24 -> C2

title own 3-3 invasion under X's 4-4
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . O . . . . . .
. . . X . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion25 -> C7

title own third-line stone under X's fourth-line stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion26 -> C3

title own second-line stone two points from X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . X . . . . .
. . . . . . . . .
fires white Intrusion27 -> B2

title own first-line stone under X's weak second-line jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
. . X . . X . . .
. . . O . . . . .
fires white Intrusion28 -> D1

title own fourth-line stone three points from X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion29 -> B4

title own stone at a crossing point of X's diagonal cut
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X . . . . .
. . . O X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion30 -> D6 E5

title own second-line stone three points from X
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. O . . X . . . .
. . . . . . . . .
fires white Intrusion33 -> B2

title own stones at both ends of X's knight's move
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . O . . . .
. . O . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion34 -> C5 E4

title own stone beside X's diagonal jump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X . . . . . .
. . O . . . . . .
. . . . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion35 -> C6

title X third-line stone with own two points away below
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . X . . . .
. . O . . . . . .
. . . . . . . . .
fires white Intrusion36 -> E3

title X fourth-line stone with own two points away
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . O . X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
fires white Intrusion37 -> E4
