# Finished positions with their exact scores: boards of 5x5 to 7x7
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

title two dame between the walls
# D5 and D3 touch both colours and count for nobody; under area rules each side fills one
# territory count: black 14 points + 0 prisoners = 14, white 14 + 0 = 14; white +0, komi 0: 0
# area count: black 24 stones and points, white 23; white -1, komi 0: B+1.0; 2 dame
boardsize 7
. . X O O . .
. . X O O . .
. . X . O . .
. . X X O . .
. . X . O . .
. . X X O . .
. . X X O . .
komi 0
final_score japanese -> 0
final_score chinese -> B+1.0
final_status_list dead ->
final_status_list seki ->

title two dame between the walls, komi 0.5
# territory count: black 14 points + 0 prisoners = 14, white 14 + 0 = 14; white +0, komi 0.5: W+0.5
# area count: black 24 stones and points, white 23; white -1, komi 0.5: B+0.5; 2 dame
boardsize 7
. . X O O . .
. . X O O . .
. . X . O . .
. . X X O . .
. . X . O . .
. . X X O . .
. . X X O . .
komi 0.5
final_score japanese -> W+0.5
final_score chinese -> B+0.5
final_status_list dead ->
final_status_list seki ->

title 5x5: a dead black stone in White's side
# territory count: black 5 points + 0 prisoners = 5, white 10 + 1 = 11; white +6, komi 2.5: W+8.5
# area count: black 10 stones and points, white 15; white +5, komi 2.5: W+7.5
boardsize 5
. X O . .
. X O . .
. X O . .
. X O X .
. X O . .
komi 2.5
final_score japanese -> W+8.5
final_score chinese -> W+7.5
final_status_list dead -> D2
final_status_list seki ->

title 5x5: a dead white stone on Black's side, komi 0
# territory count: black 10 points + 1 prisoners = 11, white 5 + 0 = 5; white -6, komi 0: B+6.0
# area count: black 15 stones and points, white 10; white -5, komi 0: B+5.0
boardsize 5
. . X O .
O . X O .
. . X O .
. . X O .
. . X O .
komi 0
final_score japanese -> B+6.0
final_score chinese -> B+5.0
final_status_list dead -> A4
final_status_list seki ->

title 5x5: Black's two eyes against White's big side
# territory count: black 2 points + 0 prisoners = 2, white 9 + 0 = 9; white +7, komi 0: W+7.0
# area count: black 8 stones and points, white 17; white +9, komi 0: W+9.0
boardsize 5
. X . X O
X X X X O
O O O O O
. . O . .
. . . . .
komi 0
final_score japanese -> W+7.0
final_score chinese -> W+9.0
final_status_list dead ->
final_status_list seki ->

title 7x7: four groups meeting in the centre, komi 0
# territory count: black 13 points + 0 prisoners = 13, white 7 + 0 = 7; white -6, komi 0: B+6.0
# area count: black 29 stones and points, white 20; white -9, komi 0: B+9.0
boardsize 7
. . . X O . .
. X . X O . O
. . . X O . .
X X X X O O O
O O X X X X X
. O O X . . .
O . O X . X .
komi 0
final_score japanese -> B+6.0
final_score chinese -> B+9.0
final_status_list dead ->
final_status_list seki ->

title 7x7: four groups and a dead white stone in Black's corner
# territory count: black 13 points + 1 prisoners = 14, white 7 + 0 = 7; white -7, komi 0: B+7.0
# area count: black 29 stones and points, white 20; white -9, komi 0: B+9.0
boardsize 7
O . . X O . .
. X . X O . O
. . . X O . .
X X X X O O O
O O X X X X X
. O O X . . .
O . O X . X .
komi 0
final_score japanese -> B+7.0
final_score chinese -> B+9.0
final_status_list dead -> A7
final_status_list seki ->

title 6x6: two halves, komi 0
# territory count: black 4 points + 0 prisoners = 4, white 16 + 0 = 16; white +12, komi 0: W+12.0
# area count: black 12 stones and points, white 24; white +12, komi 0: W+12.0
boardsize 6
. X . . X .
X X X X X X
O O O O O O
. . . . . .
. O . . O .
. . . . . .
komi 0
final_score japanese -> W+12.0
final_score chinese -> W+12.0
final_status_list dead ->
final_status_list seki ->

title 6x6: two halves with a dead black stone, komi 2
# territory count: black 4 points + 0 prisoners = 4, white 16 + 1 = 17; white +13, komi 2: W+15.0
# area count: black 12 stones and points, white 24; white +12, komi 2: W+14.0
boardsize 6
. X . . X .
X X X X X X
O O O O O O
. . . . . .
. O X . O .
. . . . . .
komi 2
final_score japanese -> W+15.0
final_score chinese -> W+14.0
final_status_list dead -> C2
final_status_list seki ->
