# Finished positions with their exact scores: boards of 11x11 to 19x19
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

title 13x13 quarters with stones inside each territory, komi 6.5
# territory count: black 53 points + 0 prisoners = 53, white 52 + 0 = 52; white -1, komi 6.5: W+5.5
# area count: black 85 stones and points, white 84; white -1, komi 6.5: W+5.5
boardsize 13
. . . . . X O . . . . . .
. X . . X X O O . . O . .
. . . . . X O . . . . . .
. . . . . X O . . . . . .
. X . . X X O O . . O . .
X X X X X X O O O O O O O
O O O O O O X X X X X X X
. O . . O O X X . . X . .
. . . . . O X . . . . . .
. . . . . O X . . . . . .
. O . . O O X X . . X . .
. . . . . O X . . . . . .
. . . . . O X . . . . . .
komi 6.5
final_score japanese -> W+5.5
final_score chinese -> W+5.5
final_status_list dead ->
final_status_list seki ->

title 13x13 quarters with a dead string in each of two quarters
# territory count: black 53 points + 3 prisoners = 56, white 52 + 0 = 52; white -4, komi 6.5: W+2.5
# area count: black 85 stones and points, white 84; white -1, komi 6.5: W+5.5
boardsize 13
. . . . . X O . . . . . .
. X . . X X O O . . O . .
. . O . . X O . . . . . .
. . . . . X O . . . . . .
. X . . X X O O . . O . .
X X X X X X O O O O O O O
O O O O O O X X X X X X X
. O . . O O X X . . X . .
. . . . . O X . . . . . .
. . . . . O X . . . . . .
. O . . O O X X . O X . .
. . . . . O X . . O . . .
. . . . . O X . . . . . .
komi 6.5
final_score japanese -> W+2.5
final_score chinese -> W+5.5
final_status_list dead -> C11; K3 K2
final_status_list seki ->

title 19x19 quarters with stones inside each territory, komi 7.5
# territory count: black 127 points + 0 prisoners = 127, white 126 + 0 = 126; white -1, komi 7.5: W+6.5
# area count: black 181 stones and points, white 180; white -1, komi 7.5: W+6.5
boardsize 19
. . . . . . . . X O . . . . . . . . .
. X . . X . . X X O O . . O . . O . .
. . . . . . . . X O . . . . . . . . .
. . . . . . . . X O . . . . . . . . .
. X . . X . . X X O O . . O . . O . .
. . . . . . . . X O . . . . . . . . .
. . . . . . . . X O . . . . . . . . .
. X . . X . . X X O O . . O . . O . .
X X X X X X X X X O O O O O O O O O O
O O O O O O O O O X X X X X X X X X X
. O . . O . . O O X X . . X . . X . .
. . . . . . . . O X . . . . . . . . .
. . . . . . . . O X . . . . . . . . .
. O . . O . . O O X X . . X . . X . .
. . . . . . . . O X . . . . . . . . .
. . . . . . . . O X . . . . . . . . .
. O . . O . . O O X X . . X . . X . .
. . . . . . . . O X . . . . . . . . .
. . . . . . . . O X . . . . . . . . .
komi 7.5
final_score japanese -> W+6.5
final_score chinese -> W+6.5
final_status_list dead ->
final_status_list seki ->

title 19x19 quarters with dead stones
# territory count: black 127 points + 3 prisoners = 130, white 126 + 0 = 126; white -4, komi 7.5: W+3.5
# area count: black 181 stones and points, white 180; white -1, komi 7.5: W+6.5
boardsize 19
. . . . . . . . X O . . . . . . . . .
. X . . X . . X X O O . . O . . O . .
. . O . . . . . X O . . . . . . . . .
. . . O . . . . X O . . . . . . . . .
. X . . X . . X X O O . . O . . O . .
. . . . . . . . X O . . . . . . . . .
. . . . . . . . X O . . . . . . . . .
. X . . X . . X X O O . . O . . O . .
X X X X X X X X X O O O O O O O O O O
O O O O O O O O O X X X X X X X X X X
. O . . O . . O O X X . . X . . X . .
. . . . . . . . O X . . . . . . . . .
. . . . . . . . O X . . . . . . . . .
. O . . O . . O O X X . . X . . X . .
. . . . . . . . O X . . . . . . . . .
. . . . . . . . O X . . . . . . . . .
. O . . O . . O O X X . . X . O X . .
. . . . . . . . O X . . . . . . . . .
. . . . . . . . O X . . . . . . . . .
komi 7.5
final_score japanese -> W+3.5
final_score chinese -> W+6.5
final_status_list dead -> C17; D16; Q3
final_status_list seki ->

title 11x11 quarters, komi 0
# territory count: black 36 points + 0 prisoners = 36, white 36 + 0 = 36; white +0, komi 0: 0
# area count: black 61 stones and points, white 60; white -1, komi 0: B+1.0
boardsize 11
. . . . X O . . . . .
. X . . X O . O . . O
. . . . X O . . . . .
. . . . X O . . . . .
X X X X X O O O O O O
O O O O O X X X X X X
. . . . O X . . . . .
. O . . O X . X . . X
. . . . O X . . . . .
. . . . O X . . . . .
. O . . O X . X . . X
komi 0
final_score japanese -> 0
final_score chinese -> B+1.0
final_status_list dead ->
final_status_list seki ->
