# Finished positions with their exact scores: 9x9 boards
#
# Each case:
#   title NAME                      what the position shows
#   # territory count: ...          the count by territory and prisoners,
#   # area count: ...                 and by area (stones and points)
#   boardsize N                     then N rows from the top: X black, O white, . empty
#   komi K
#   captured COLOUR V ...           stones of that colour captured before: the
#                                     runner plays them first and the rows'
#                                     stones capture them (prisoners)
#   final_score japanese -> R       the score under territory rules,
#   final_score chinese -> R          and under area rules (--chinese-rules)
#   final_status_list dead -> S; S  the dead strings and the strings in seki
#   final_status_list seki -> S; S    (";" between strings), empty for none
# The counts follow the aftermath's conventions: under territory rules a
# colour scores the empty points its living stones enclose and the points
# of the dead stones there, plus its prisoners (stones captured before and
# dead stones); under area rules it scores those points and its living
# stones, stones in seki included.  Points next to both colours (dame) and
# the shared liberties of a seki count for nobody; where a position has
# dame outside a seki their number is even, so that filling them under
# area rules gives each side half of them.  A score is White minus Black
# plus komi, written W+x, B+x or 0.  Each position is counted twice, by
# territory and by area (the comments); tests/e2e/test_scoring_set.py counts
# every declared score again from the position and the declared statuses.

title four quarters, no dead stones, komi 6.5
# territory count: black 23 points + 0 prisoners = 23, white 22 + 0 = 22; white -1, komi 6.5: W+5.5
# area count: black 41 stones and points, white 40; white -1, komi 6.5: W+5.5
boardsize 9
. . . X O . . . .
. X . X O . O . .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X . . . .
. . . O X . . . .
komi 6.5
final_score japanese -> W+5.5
final_score chinese -> W+5.5
final_status_list dead ->
final_status_list seki ->

title four quarters, komi 0: Black wins by a point
# territory count: black 23 points + 0 prisoners = 23, white 22 + 0 = 22; white -1, komi 0: B+1.0
# area count: black 41 stones and points, white 40; white -1, komi 0: B+1.0
boardsize 9
. . . X O . . . .
. X . X O . O . .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X . . . .
. . . O X . . . .
komi 0
final_score japanese -> B+1.0
final_score chinese -> B+1.0
final_status_list dead ->
final_status_list seki ->

title four quarters, integral komi 1: a draw
# territory count: black 23 points + 0 prisoners = 23, white 22 + 0 = 22; white -1, komi 1: 0
# area count: black 41 stones and points, white 40; white -1, komi 1: 0
boardsize 9
. . . X O . . . .
. X . X O . O . .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X . . . .
. . . O X . . . .
komi 1
final_score japanese -> 0
final_score chinese -> 0
final_status_list dead ->
final_status_list seki ->

title a dead white stone inside Black's lower right
# the stone counts twice under territory rules: its point and the prisoner
# territory count: black 23 points + 1 prisoners = 24, white 22 + 0 = 22; white -2, komi 6.5: W+4.5
# area count: black 41 stones and points, white 40; white -1, komi 6.5: W+5.5
boardsize 9
. . . X O . . . .
. X . X O . O . .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X . . O .
. . . O X . . . .
komi 6.5
final_score japanese -> W+4.5
final_score chinese -> W+5.5
final_status_list dead -> H2
final_status_list seki ->

title two dead black stones inside White's upper right
# territory count: black 23 points + 0 prisoners = 23, white 22 + 2 = 24; white +1, komi 6.5: W+7.5
# area count: black 41 stones and points, white 40; white -1, komi 6.5: W+5.5
boardsize 9
. . . X O . . . .
. X . X O . O X .
. . . X O . . X .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X . . . .
. . . O X . . . .
komi 6.5
final_score japanese -> W+7.5
final_score chinese -> W+5.5
final_status_list dead -> H8 H7
final_status_list seki ->

title dead stones on both sides
# territory count: black 23 points + 2 prisoners = 25, white 22 + 2 = 24; white -1, komi 7.5: W+6.5
# area count: black 41 stones and points, white 40; white -1, komi 7.5: W+6.5
boardsize 9
. . . X O . . . .
. X . X O . O X .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . O
. X . O X . . O .
. . . O X . . . .
komi 7.5
final_score japanese -> W+6.5
final_score chinese -> W+6.5
final_status_list dead -> H8; J3; B2; H2
final_status_list seki ->

title a dead white stone in Black's corner that has cost Black nothing
# territory count: black 23 points + 1 prisoners = 24, white 22 + 0 = 22; white -2, komi 5.5: W+3.5
# area count: black 41 stones and points, white 40; white -1, komi 5.5: W+4.5
boardsize 9
O . . X O . . . .
. X . X O . O . .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X . . . .
. . . O X . . . .
komi 5.5
final_score japanese -> W+3.5
final_score chinese -> W+4.5
final_status_list dead -> A9
final_status_list seki ->

title White stone captured in Black's eye: one prisoner
# the white stone on G2 was captured before; Black's eye there counts as territory
# territory count: black 20 points + 1 prisoners = 21, white 22 + 0 = 22; white +1, komi 6.5: W+7.5
# area count: black 41 stones and points, white 40; white -1, komi 6.5: W+5.5
boardsize 9
. . . X O . . . .
. X . X O . O . .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X X . X .
. . . O X . X . .
komi 6.5
captured white G2
final_score japanese -> W+7.5
final_score chinese -> W+5.5
final_status_list dead ->
final_status_list seki ->

title prisoners on both sides, komi 6.5
# territory count: black 20 points + 1 prisoners = 21, white 19 + 1 = 20; white -1, komi 6.5: W+5.5
# area count: black 41 stones and points, white 40; white -1, komi 6.5: W+5.5
boardsize 9
. . . X O . O . .
. X . X O O . O .
. . . X O . O . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X X . X .
. . . O X . X . .
komi 6.5
captured white G2
captured black G8
final_score japanese -> W+5.5
final_score chinese -> W+5.5
final_status_list dead ->
final_status_list seki ->

title prisoners on both sides and a dead stone, komi 0
# territory count: black 20 points + 1 prisoners = 21, white 19 + 2 = 21; white +0, komi 0: 0
# area count: black 41 stones and points, white 40; white -1, komi 0: B+1.0
boardsize 9
. . . X O . O . .
. X . X O O . O .
. . . X O . O . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X X . X .
X . . O X . X . .
komi 0
captured white G2
captured black G8
final_score japanese -> 0
final_score chinese -> B+1.0
final_status_list dead -> A1
final_status_list seki ->

title a seki without eyes in the corner
# the seki's stones count under area rules only; its shared liberties A2 and D1 count for nobody
# territory count: black 9 points + 0 prisoners = 9, white 33 + 0 = 33; white +24, komi 6.5: W+30.5
# area count: black 27 stones and points, white 52; white +25, komi 6.5: W+31.5; 2 dame
boardsize 9
. . . . . . . . .
. . . . O . . . .
. O . . . . . O .
. . . . . . . . .
O O O O O O O O O
X X X X X X X X X
O O O O O X . . .
. X X X O X . . .
X X X . O X . . .
komi 6.5
final_score japanese -> W+30.5
final_score chinese -> W+31.5
final_status_list dead ->
final_status_list seki -> A3 B3 C3 D3 E3 E2 E1; B2 C2 D2 A1 B1 C1

title a seki without eyes and a dead black stone in White's area
# territory count: black 9 points + 0 prisoners = 9, white 33 + 1 = 34; white +25, komi 0.5: W+25.5
# area count: black 27 stones and points, white 52; white +25, komi 0.5: W+25.5; 2 dame
boardsize 9
. . . . . . . . .
. . . . O X . . .
. O . . . . . O .
. . . . . . . . .
O O O O O O O O O
X X X X X X X X X
O O O O O X . . .
. X X X O X . . .
X X X . O X . . .
komi 0.5
final_score japanese -> W+25.5
final_score chinese -> W+25.5
final_status_list dead -> F8
final_status_list seki -> A3 B3 C3 D3 E3 E2 E1; B2 C2 D2 A1 B1 C1

title a band across the board, komi 7
# territory count: black 17 points + 0 prisoners = 17, white 13 + 0 = 13; white -4, komi 7: W+3.0
# area count: black 43 stones and points, white 38; white -5, komi 7: W+2.0
boardsize 9
. . O . O . . O .
O O . O O . O O .
. . O O O O O O O
O O O X X X X X X
X X X X . . X . .
. . X . X . . X .
. X . . X X X X X
X X X X X O O O O
. . . . X O . O .
komi 7
final_score japanese -> W+3.0
final_score chinese -> W+2.0
final_status_list dead ->
final_status_list seki ->

title a band across the board with a dead white string in Black's centre
# the two white stones on E5 and F5 have no eyes and no way out
# territory count: black 17 points + 2 prisoners = 19, white 13 + 0 = 13; white -6, komi 7: W+1.0
# area count: black 43 stones and points, white 38; white -5, komi 7: W+2.0
boardsize 9
. . O . O . . O .
O O . O O . O O .
. . O O O O O O O
O O O X X X X X X
X X X X O O X . .
. . X . X . . X .
. X . . X X X X X
X X X X X O O O O
. . . . X O . O .
komi 7
final_score japanese -> W+1.0
final_score chinese -> W+2.0
final_status_list dead -> E5 F5
final_status_list seki ->

title a band across the board with prisoners, komi 6.5
# territory count: black 16 points + 1 prisoners = 17, white 13 + 0 = 13; white -4, komi 6.5: W+2.5
# area count: black 43 stones and points, white 38; white -5, komi 6.5: W+1.5
boardsize 9
. . O . O . . O .
O O . O O . O O .
. . O O O O O O O
O O O X X X X X X
X X X X . . X . X
. . X . X . . X .
. X . . X X X X X
X X X X X O O O O
. . . . X O . O .
komi 6.5
captured white H5
final_score japanese -> W+2.5
final_score chinese -> W+1.5
final_status_list dead ->
final_status_list seki ->

title four quarters with the colours exchanged and dead stones, komi 6.5
# territory count: black 22 points + 1 prisoners = 23, white 23 + 1 = 24; white +1, komi 6.5: W+7.5
# area count: black 40 stones and points, white 41; white +1, komi 6.5: W+7.5
boardsize 9
. . . O X . . . .
. O . O X . X O .
. . . O X . . . .
O O O O X X X X X
X X X X O O O O O
. . . X O . . . .
. X . X O . O . .
. . . X O . . X .
. . . X O . . . .
komi 6.5
final_score japanese -> W+7.5
final_score chinese -> W+7.5
final_status_list dead -> H8; H2
final_status_list seki ->

title a dead white group with one eye inside Black's quarter
# the white string on G2 H2 J2 G1 J1 has only the eye at H1
# territory count: black 23 points + 5 prisoners = 28, white 22 + 0 = 22; white -6, komi 6.5: W+0.5
# area count: black 41 stones and points, white 40; white -1, komi 6.5: W+5.5
boardsize 9
. . . X O . . . .
. X . X O . O . .
. . . X O . . . .
X X X X O O O O O
O O O O X X X X X
. . . O X . . . .
. O . O X . X . .
. . . O X . O O O
. . . O X . O . O
komi 6.5
final_score japanese -> W+0.5
final_score chinese -> W+5.5
final_status_list dead -> G2 H2 J2 G1 J1
final_status_list seki ->

title a seki without eyes with prisoners on both sides
# territory count: black 5 points + 1 prisoners = 6, white 29 + 1 = 30; white +24, komi 6.5: W+30.5
# area count: black 27 stones and points, white 52; white +25, komi 6.5: W+31.5; 2 dame
boardsize 9
. . O . . . . . .
. O . O O . . . .
. O O . . . . O .
. . . . . . . . .
O O O O O O O O O
X X X X X X X X X
O O O O O X . X .
. X X X O X X . X
X X X . O X . X .
komi 6.5
captured black C8
captured white H2
final_score japanese -> W+30.5
final_score chinese -> W+31.5
final_status_list dead ->
final_status_list seki -> A3 B3 C3 D3 E3 E2 E1; B2 C2 D2 A1 B1 C1
