# Every eye-shape graph on the board, as the unit test EyeGraphBoards
# reads it: the shape inside a black wall (black stones on every point
# next to it, diagonals too, and on any point it encloses), white stones
# on its opponent vertices, and for each marginal point a white stone
# beside it that reaches out through the wall.  The title names the graph.
#
# eval_eye POINT -> ANSWER: black's eye space at POINT (its first point)
# evaluated as eval_eye does, the answer as eval_eye writes it: "min max",
# then the vital point for attack and for defence when they differ.
# After POINT, "false" names points the test makes false eyes (marginal)
# first: margins a white stone cannot open without touching a second point
# of the shape or freeing a white stone inside.  "laid_out" lays the space
# out as the region of non-black points round POINT instead of taking it
# from the analysis: shapes whose white stones the tactical reading finds
# alive, which the analysis therefore leaves out of the space.  "space"
# and the shape's other points lay it out as those points (the margins
# named after "false"): shapes on the first line where the edge cut of a
# knight's move, which the connection database marks, divides the space
# the analysis makes.

title graph 101: one-point eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . . X . X . . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E5 -> 1 1

title graph 102: a marginal point alone: no eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . . X . X . . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E5 false E5 -> 0 0

title graph 201: two-point eye
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 1 1

title graph 202: two points, one marginal: the margin decides the eye
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . . O . . . . .
. . X O X X . . .
. . X . . X . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 0 1 D5 D5

title graph 203: two marginal points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 false D5 E5 -> 0 0

title graph 301: straight three with a stone at each end: the owner captures both
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . O X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 2 2

title graph 302: straight (or bent) three: the middle point is vital
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 1 2 E5 E5

title graph 303: three points with a stone in the middle
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 1 1

title graph 304: three points, marginal at one end
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . . O . . . . .
. . X O X X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 1 1

title graph 305: three points, marginal end next to a stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 false D5 -> 0 1 D5 D5

title graph 306: three points, marginal in the middle
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . . . O . . . .
. . X X O X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 0 2 E5 E5

title graph 391: three points, marginal at both ends
boardsize 9
. . . O . O . . .
. . . O . O . . .
. . . O . O . . .
. . X O X O X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 -> 0 0

title graph 392: three points, two marginal ones at one end
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . . . O . . . .
. . X X O X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 false D5 -> 0 1 E5 E5

title graph 393: three marginal points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D5 false D5 E5 F5 -> 0 0

title graph 401: bent four with the bend in the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X X X . . . . .
. . . X . . . . .
eval_eye A2 -> 1 2 B1 B1

title graph 410: bent four in the corner, a stone on the vital point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . X X
. . . . . X X X .
. . . . . X . O .
eval_eye J2 -> 1 2 J1 J1

title graph 411: straight four, stones at one end and on the far pair
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X O . O O X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 2 2

title graph 412: straight four with a stone on a middle point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . O . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 2 D5 D5

title graph 413: four round the corner, marginal at both ends
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
O . . . . . . . .
O . O . . . . . .
O . O . . . . . .
O X O . . . . . .
. X O X . . . . .
. . . X . . . . .
eval_eye A2 space A1 B1 C1 false A2 C1 -> 0 1 A2 A2

title graph 414: four round the corner, marginal at both ends, a stone beside the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X X X . . . . .
. O . X . . . . .
eval_eye A2 false A2 C1 -> 0 0

title graph 415: four round the corner, a marginal point next to the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
. X X . . . . . .
. . X . . . . . .
eval_eye A3 false A2 -> 0 2 A2 A2

title graph 416: four round the corner, marginal at the end, a stone next to the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
O X X . . . . . .
. . X . . . . . .
eval_eye A3 false A3 -> 0 1 A3 A3

title graph 417: four points, marginal at both ends
boardsize 9
. . O . . O . . .
. . O . . O . . .
. . O . . O . . .
. X O X X O X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 0 1 F5 F5

title graph 418: pyramid four
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 419: pyramid four, a stone in the centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 1

title graph 420: T of four with stones on the three arms: the owner captures them
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X O . O X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 2 2

title graph 421: pyramid four, a stone on an arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 422: pyramid four, stones on two arms
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X O . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 423: square four in the corner, stones on the two first-line points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X . . . . . .
O . X . . . . . .
. O X . . . . . .
eval_eye A2 -> 1 2 B2 B2

title graph 424: square four, stones on a diagonal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X O . X . . .
. . X . O X . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E6 E6

title graph 425: straight four, a marginal middle point
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . . O . . . . .
. X X O X X X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 2 D5 D5

title graph 426: square four in the corner, a marginal point on the first line
boardsize 9
. . X . . . . . .
. . X . . . . . .
X X X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye A9 false B9 -> 0 1 B9 B9

title graph 431: square four
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X . . .
. . X . . X . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 432: square four, one marginal corner
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . X O X X . . .
. . X . . X . . .
. . X . . X . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 0 1 D6 D6

title graph 433: square four, a marginal corner next to a stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . O X . . .
. . X . . X . . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D6 -> 0 1 D6 D6

title graph 491: pyramid four, a marginal arm
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . . X O X . . .
. . X X . X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 492: pyramid four, a marginal centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 false E5 -> 0 2 E5 E5

title graph 493: straight four, two marginal points at one end, a stone next
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . O . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 false C5 D5 -> 0 1 D5 D5

title graph 494: straight four, marginal at an end and on the far middle point
boardsize 9
. . O . O . . . .
. . O . O . . . .
. . O . O . . . .
. X O X O X X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 0 1 E5 E5

title graph 501: straight five along the edge from the corner, stones on points three and five
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X . . .
. . O . O X . . .
eval_eye A1 -> 2 2

title graph 502: five round the corner (two and two), a stone beside the corner
boardsize 9
. . . X . . . . .
O X X X . . . . .
. X . . . . . . .
X X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye A9 -> 1 2 B9 B9

title graph 503: five round the corner (two and two), stones on both sides of the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
O X X X . . . . .
. O . X . . . . .
eval_eye A3 -> 1 1

title graph 504: straight five, a marginal end, a stone on the fourth point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . . . O . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 false C5 -> 1 1

title graph 505: straight five, a marginal end, a stone next to it, a marginal fourth point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . O . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 false C5 F5 -> 0 1 F5 F5

title graph 506: bent five in the corner with two opponent stones on the first line
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X X X X . . . .
. O O . X . . . .
eval_eye A2 -> 1 1

title graph 507: straight five, marginal at both ends, a stone next to one
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . O . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 false C5 G5 -> 0 1 C5 C5

title graph 508: straight five, a marginal end and third point, a stone on the fourth
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . . . O . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 false C5 E5 -> 0 1 E5 E5

title graph 509: crooked five, a marginal centre, a stone next to it on the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . O . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false D6 -> 0 2 D6 D6

title graph 510: straight five, stones on two middle points side by side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . O O . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 2 F5 F5

title graph 511: straight five, stones on the outer middle points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . O . O . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 2 E5 E5

title graph 512: corner five round an owner stone, two opponent stones inside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X . . . . .
. O . X . . . . .
. X O X . . . . .
eval_eye A2 -> 1 2 A1 A1

title graph 513: straight five, stones on the three middle points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . O O O . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 1

title graph 521: crooked five, a stone in the centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . O . . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 E6 E6

title graph 522: crooked five, a stone next to the centre on the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . O . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 D6 D6

title graph 523: crooked five, stones in the centre and on a short arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X O O . . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 E6 E6

title graph 524: crooked five, stones on a short arm and next to the centre on the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X O . O . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 D6 D6

title graph 525: crooked five, stones in the centre and next to it on the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . O O . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 1

title graph 526: crooked five, stones in the centre and at the end of the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . O . O X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 E6 E6

title graph 527: crooked five, stones on the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . O O X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 D6 D6

title graph 528: crooked five, stones in the centre and on both short arms
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X O O . . X . .
. X X O X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 E6 E6

title graph 529: crooked five, stones on both short arms and next to the centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . O . O X . .
. X X X O X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 E6 E6

title graph 530: crooked five, stones on a short arm, the centre and next to it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X O O O . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 1

title graph 531: crooked five, stones in the centre and on the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . O O O X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 1

title graph 532: bulky five in the corner, a stone on the far corner of the square
boardsize 9
. . . X . . . . .
O . X X . . . . .
X X X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye A9 -> 1 2 B9 B9

title graph 533: bulky five in the corner, a marginal point on the first line
boardsize 9
. . X . . . . . .
. . X . . . . . .
. X X . . . . . .
X X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye A9 false B9 -> 0 1 B9 B9

title graph 541: bulky five
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E6 E6

title graph 542: bulky five, a stone on the far corner of the square
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X X . O X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E6 E6

title graph 543: bulky five, a stone on a side of the square
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . O X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 544: bulky five, a stone on the vital point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 545: bulky five, a stone on the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E6 E6

title graph 546: cross of five, stones on three arms
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X O . O X . .
. . X X O X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 547: bulky five, stones on the far corner and a side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X O O X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 548: bulky five, stones on the far corner and the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X O . X X . .
. . X . . O X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 2 2

title graph 549: bulky five, stones on both sides of the square
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . O X X . .
. . X O . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 550: bulky five, stones on a side and the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . O X X . .
. . X . . O X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 551: cross of five
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 552: cross of five, a stone in the centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . O . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 1

title graph 553: cross of five, a stone on an arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X . . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 554: cross of five, stones on two arms at a right angle
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X O . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 555: bulky five in the corner, the square marginal on the first line
boardsize 9
. . . . . . X . .
. . . . . . X . .
. . . . . . X . X
. . . . . . X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye H9 false H9 -> 1 2 H9 H9

title graph 556: five round the corner, marginal at both ends
boardsize 9
. . . O O O O . .
. . . . . . X X .
. . . . . . . X .
. . . . O O O O .
. . . . . . . X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye H9 -> 0 1 H9 H9

title graph 561: straight five, a marginal end
boardsize 9
. . O . . . . . .
. . O . . . . . .
. . O . . . . . .
. X O X X X X X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 2 C5 C5

title graph 562: straight five, a marginal point next to the end
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . . O . . . . .
. X X O X X X X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 2 D5 D5

title graph 563: straight five, a marginal centre
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . . . O . . . .
. X X X O X X X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 2 E5 E5

title graph 564: crooked five, a marginal short arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . . . X . .
. X X . X X X . .
. . X O X . . . .
. . . O . . . . .
. . . O . . . . .
. . . O . . . . .
eval_eye C6 -> 1 2 D6 D6

title graph 565: crooked five, a marginal end of the long arm
boardsize 9
. . . . . O . . .
. . . . . O . . .
. X X X X O X . .
. X . . . . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 D6 D6

title graph 566: crooked five, a marginal centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . . . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false D6 -> 1 2 D6 D6

title graph 567: bulky five, a marginal tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X X . .
. . X . . . X . .
. . X X X O X . .
. . . . . O . . .
. . . . . O . . .
. . . . . O . . .
eval_eye D6 -> 1 1

title graph 568: bulky five, a marginal vital point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E5 -> 0 2 E5 E5

title graph 569: bulky five, a marginal far corner
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . X O X X . . .
. . X . . X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 570: bulky five, a marginal side of the square
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . X X O X . . .
. . X . . X X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E6 E6

title graph 571: cross of five, a marginal arm
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . . X O X . . .
. . X X . X X . .
. . X . . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 572: cross of five with stones on all four arms: the owner captures them
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X O . O X . .
. . X X O X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 2 2

title graph 581: straight five, marginal at both ends
boardsize 9
. . O . . . O . .
. . O . . . O . .
. . O . . . O . .
. X O X X X O X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 1

title graph 582: five round the corner, marginal above the corner and on the first line
boardsize 9
. . . . X . . . .
. . . . X X X X .
. . . . . . . X O
. . . . . . . . O
. . . . . . . . O
. . . . . . . . O
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye F9 false G9 -> 0 1 G9 G9

title graph 583: bulky five, a marginal tail, a stone on the vital point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false F5 -> 0 1 F5 F5

title graph 591: straight five, a marginal point next to each end
boardsize 9
. . . O . O . . .
. . . O . O . . .
. . . O . O . . .
. X X O X O X X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 1 1

title graph 592: crooked five, marginal short arm and long arm end
boardsize 9
. . . . . O . . .
. . . . . O . . .
. X X X X O X . .
. X . . . . X . .
. X X . X X X . .
. . X O X . . . .
. . . O . . . . .
. . . O . . . . .
. . . O . . . . .
eval_eye C6 -> 1 1

title graph 593: crooked five, marginal short arm and centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . . . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false C6 D6 -> 1 2 D6 D6

title graph 594: crooked five, marginal centre and long arm end
boardsize 9
. . . . . O . . .
. . . . . O . . .
. X X X X O X . .
. X . . . . X . .
. X X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false D6 -> 0 2 D6 D6

title graph 595: straight five, a marginal end and the point two away
boardsize 9
. . O . . O . . .
. . O . . O . . .
. . O . . O . . .
. X O X X O X X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C5 -> 0 2 F5 F5

title graph 600: six in the corner (three and three), marginal at the end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
X X . O . . . . .
. X . O . . . . .
. X X O X . . . .
. . . . X . . . .
eval_eye A3 space A2 A1 B1 C1 D1 false D1 -> 1 2 A2 A2

title graph 601: rectangular six, a stone on a corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E6 E6

title graph 602: rectangular six, stones on a short side, a marginal middle point beside one
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X O . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E5 -> 0 2 E5 E5

title graph 603: rectangular six, stones on a corner and the middle beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O O . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 604: rectangular six, stones on both middle points
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 605: rectangular six on the edge, stones on a first-line corner and the far middle
boardsize 9
. . X . . O X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D9 -> 1 1

title graph 606: rectangular six in the corner, the far end of the first line marginal
boardsize 9
. . . . . X . . .
. . . . . X . . .
. . . . . X X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye G9 false G9 -> 0 1 G9 G9

title graph 607: rectangular six, stones on a corner and the far middle point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E6 E6

title graph 608: rectangular six, a stone on a corner, the middle beside it marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E6 -> 0 2 E6 E6

title graph 609: rectangular six, a marginal corner next to a stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D6 -> 0 1 D6 D6

title graph 610: rectangular six, a stone on a middle point, the other middle marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E5 -> 0 2 E5 E5

title graph 611: rectangular six on the edge, the middle of the second line marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
eval_eye D2 false E2 -> 0 2 E2 E2

title graph 612: rectangular six, a marginal middle point between stones
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . O X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E6 -> 0 2 E6 E6

title graph 613: rectangular six, stones on a corner and beside it, the far corner marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O O . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false F6 -> 0 1 F6 F6

title graph 614: rectangular six, a marginal corner
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . X O X X X . .
. . X . . . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 615: rectangular six, a marginal middle point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E6 -> 1 2 E6 E6

title graph 616: rectangular six, a stone on a middle point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 617: crossed six, a stone in the centre
boardsize 9
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . O . X . .
. . X X . X X . .
. . . X . X . . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E7 -> 1 2 E5 E5

title graph 618: crossed six, a stone on the long arm next to the centre
boardsize 9
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X O X X . .
. . . X . X . . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E7 -> 1 2 E6 E6

title graph 619: square with two tails, a stone where a tail joins
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X X . .
. . X O . . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 621: rabbity six
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 622: rabbity six, a stone on the vital point
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . O . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 1

title graph 623: rabbity six, a stone on the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X . O X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 624: rabbity six, a stone on an arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X . . . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 625: rabbity six, a stone on the arm next to the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X O . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 631: rabbity six, stones on both side arms
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X O . O X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 632: rabbity six, stones on two arms away from the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X O . . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 633: rabbity six, stones on the vital point and an arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X O O . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 1

title graph 634: rabbity six, stones on the vital point and the arm next to the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . O . X . .
. . X X O . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 1

title graph 635: rectangular six, stones on a corner and the far middle, the far corner marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false F5 -> 0 1 F5 F5

title graph 636: rectangular six, stones on both middle points, a marginal corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D6 -> 0 1 D6 D6

title graph 641: straight six, a marginal second point
boardsize 9
. . O . . . . . .
. . O . . . . . .
. . O . . . . . .
X X O X X X X X .
X . . . . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 -> 1 2 C5 C5

title graph 641: straight six, a marginal second point, a stone on the end beside it
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X .
X O . . . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false C5 -> 1 2 C5 C5

title graph 642: square with two tails, stones on the square
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. X X O O X X . .
. X . O O . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 643: straight six, a marginal end next to a stone
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X .
X . O . . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false B5 -> 1 2 B5 B5

title graph 644: straight six, a stone on the second point, the third marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X .
X . O . . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false D5 -> 1 2 D5 D5

title graph 645: straight six, stones on the second and third points, a marginal far end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X .
X . O O . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false G5 -> 1 1

title graph 646: six in the corner (three and three), marginal end, a stone beside the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
. X X X X . . . .
. O . . X . . . .
eval_eye A3 false D1 -> 1 2 A2 A2

title graph 647: straight six, stones on points four and five, the end next to them marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X .
X . . . O O . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false G5 -> 1 2 G5 G5

title graph 651: six in the corner (three and three), marginal end, a stone on the short arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
O X X X X . . . .
. . . . X . . . .
eval_eye A3 false D1 -> 1 1

title graph 652: six round the corner (two and three), a marginal point beside the corner
boardsize 9
. . . . X . . . .
. X X X X . . . .
. X . . . . . . .
X X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye A9 false B9 -> 1 2 B9 B9

title graph 653: six round the corner, stones beside the corner, a marginal point next to one
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
O X X X X . . . .
. O . . X . . . .
eval_eye A3 false C1 -> 0 2 C1 C1

title graph 654: six round the corner, a stone on each arm, a marginal point between
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
O X X X X . . . .
. . O . X . . . .
eval_eye A3 false B1 -> 0 2 B1 B1

title graph 655: six round the corner, a marginal short arm, stones on the long arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
. X X X X . . . .
. O O . X . . . .
eval_eye A3 false A2 -> 0 2 A2 A2

title graph 656: rectangular six, stones on a middle and a corner, the middle between marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X O . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E5 -> 0 2 E5 E5

title graph 657: six in the corner (three and three), the end marginal, a stone on the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
. X X X X . . . .
O . . . X . . . .
eval_eye A3 false D1 -> 1 2 A2 A2

title graph 658: six round the corner, stones beside the corner and near the marginal end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
O X X X X . . . .
. . O . X . . . .
eval_eye A3 false D1 -> 1 2 D1 D1

title graph 659: six round the corner, stones on the short arm, a margin beside the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
O X . . . . . . .
O X X X X . . . .
. . . . X . . . .
eval_eye A3 false B1 -> 1 2 B1 B1

title graph 660: six round the corner, the short arm's middle and the long arm's end marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . O . . . . .
X X . O . . . . .
. X . O . . . . .
. X X O X . . . .
. . . . X . . . .
eval_eye A3 false A2 -> 0 2 A2 A2

title graph 671: rabbity six, a marginal arm
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . . X O X . . .
. . X X . X X . .
. . X . . . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 672: rabbity six, a marginal tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X X . . X . .
. . . X X O X . .
. . . . . O . . .
. . . . . O . . .
eval_eye E6 -> 1 2 E5 E5

title graph 672: rabbity six, a marginal tail, a stone on an arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X O X X . .
. . X . . . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 false F4 -> 1 2 E5 E5

title graph 673: rabbity six, a marginal side arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . O O O
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 674: rabbity six, a stone on the vital point, a marginal tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. . X . . X X . .
. . X . O . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D6 -> 0 1 D6 D6

title graph 675: rabbity six, a stone on the vital point, a marginal arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . O . X . .
. . X X . . X . .
. . . X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 false E6 -> 0 1 E6 E6

title graph 676: square with two tails on opposite corners, stones on the square
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X . . .
. X . O O X X . .
. X X O O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 1

title graph 681: rectangular six, marginal opposite corners
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . X O X X X . .
. . X . . . X . .
. . X . . . X . .
. . X X X O X . .
. . . . . O . . .
. . . . . O . . .
. . . . . O . . .
eval_eye D6 -> 0 1 D6 D6

title graph 682: rectangular six, marginal corners on one long side
boardsize 9
. . . O . O . . .
. . . O . O . . .
. . X O X O X . .
. . X . . . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 0 1 D6 D6

title graph 683: rabbity six, a marginal arm and tail
boardsize 9
. . . . O . . . .
. . . . O . . . .
. . . X O X . . .
. . X X . X X . .
. . X . . . X . .
. . X X . . X . .
. . . X X O X . .
. . . . . O . . .
. . . . . O . . .
eval_eye E6 -> 0 1 E5 E5

title graph 684: straight six, marginal at both ends
boardsize 9
. O . . . . O . .
. O . . . . O . .
. O . . . . O . .
X O X X X X O X .
X . . . . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 -> 1 1

title graph 685: six round the corner, marginal middle of the short arm and third of the long
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
. X X X X . . . .
. . . . X . . . .
eval_eye A3 false A2 C1 -> 1 2 A2 A2

title graph 686: straight six, marginal second and fifth points
boardsize 9
. . O . . O . . .
. . O . . O . . .
. . O . . O . . .
X X O X X O X X .
X . . . . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 -> 1 2 C5 C5

title graph 691: rectangular six, a marginal middle point and the corner across
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
. . X X X O X . .
. . . . . O . . .
. . . . . O . . .
. . . . . O . . .
eval_eye D6 false E6 -> 0 1 E6 E6

title graph 700: rectangular six with a tail, the corner across from the tail marginal
boardsize 9
. . . . . O . . .
. . . . . O . . .
. . X X X O X . .
. . X . . . X . .
. . X . . . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 F6 F6

title graph 701: rectangular six with a tail, a marginal point above the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D5 -> 1 2 D5 D5

title graph 702: rectangular six with a tail, a marginal end of the far short side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
O O O . . . X . .
. . X X X . X . .
. . . . X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 D5 D5

title graph 703: rectangular six with a tail, a stone in the middle of the row above the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . O . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 D5 D5

title graph 710: rectangular six with a bump, a marginal corner on the far side
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . X O X X X . .
. . X . . . X . .
. . X . . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 711: rectangular six with a bump, a marginal corner beside the bump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . O O O
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 712: rectangular six with a bump, a stone on a far corner, the middle beside marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X . . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E6 -> 1 2 E6 E6

title graph 713: rectangular six with a bump, a stone opposite the bump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . O . X . .
. . X . . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out -> 1 2 E5 E5

title graph 714: rectangular six with a bump, a stone on a corner beside the bump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X O . . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 715: straight six with a marginal end and a marginal point beside it
boardsize 9
. . . O . . O . .
. . . O . . O . .
. . X O X . O . .
X X X . X X O X .
X . . . . . . X .
X X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 G5 G5

title graph 716: rectangular six with a bump, a stone where the bump joins
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . O . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out -> 1 2 E6 E6

title graph 720: rectangular six with a tail, a stone where it joins, the middle beside marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X O . . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E5 -> 0 2 E5 E5

title graph 721: rectangular six with a tail, marginal where the tail joins, a stone beside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . O . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D5 -> 0 2 D5 D5

title graph 722: rectangular six with a tail, a stone on the far corner, a margin above the tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . O X . .
. . X . . . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D5 -> 1 2 D5 D5

title graph 723: rectangular six with a tail, a stone on the far corner, the one below marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . O X . .
. . X . . . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false F5 -> 1 2 F5 F5

title graph 724: rectangular six with a tail, a stone on the far corner, a marginal tail
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . O X . .
. . X . . . X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D4 -> 1 2 E6 E6

title graph 725: rectangular six with a tail, a margin above the tail, a stone on the far side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . O X . .
. . X . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D5 -> 1 2 D5 D5

title graph 726: rectangular six with a bump, a stone and a marginal point on the far corners
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X O . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 false F4 -> 1 2 E5 E5

title graph 727: rectangular six with a bump, stone and marginal point on opposite corners
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X O . . X . .
. . X . . . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false F5 -> 1 2 E5 E5

title graph 728: rectangular six with a bump, a stone opposite the bump, a marginal bump
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X . O . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 laid_out false E6 -> 1 2 E5 E5

title graph 729: rectangular six with a bump, a stone where it joins, a marginal corner beside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . O . X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out false D5 -> 0 1 D5 D5

title graph 730: rectangular six with a bump, a marginal far corner, a stone on the near one across
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . O X . .
. . X X . X X . .
. . . X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D6 -> 1 2 E5 E5

title graph 731: rectangular six with a bump, a stone on a far corner, a marginal near corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
. . X . . O X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 false F5 -> 1 2 E5 E5

title graph 740: crossed seven, a stone in the centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . O . . X . .
. X X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out -> 1 2 E5 E5

title graph 741: crossed seven, a stone on the second centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . . O . X . .
. X X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out -> 1 2 D5 D5

title graph 742: crossed seven, a marginal centre
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . . . . X . .
. X X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D5 -> 1 2 D5 D5

title graph 743: crossed seven, a stone in the centre, the second centre marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . O . . X . .
. X X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out false E5 -> 0 2 E5 E5

title graph 750: straight seven, a stone on the second point, the third marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X . O . . . . . X
X X X X X X X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false D5 -> 1 2 D5 D5

title graph 751: straight seven, a stone on the second point, the sixth marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X . O . . . . . X
X X X X X X X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false G5 -> 1 2 G5 G5

title graph 752: straight seven, a marginal second point, a stone on the third
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X X X X X X X X
X . . O . . . . X
X X X X X X X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye B5 false C5 -> 1 2 C5 C5

title graph 753: crossed seven, a stone on the second centre, the arm below it marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . . O . X . .
. X X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out false E4 -> 1 2 D5 D5

title graph 760: seven round the corner (two and five), the middle of the short arm marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
. X X X X X . . .
. . . . . X . . .
eval_eye A3 false A2 -> 1 2 A2 A2

title graph 761: seven round the corner (two and five), a stone on the short arm, a margin beside
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
O X X X X X . . .
. . . . . X . . .
eval_eye A3 false B1 -> 1 2 B1 B1

title graph 762: seven round the corner (two and five), marginal short arm, a stone beside the corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
. X . . . . . . .
. X X X X X . . .
. O . . . X . . .
eval_eye A3 false A2 -> 1 2 A2 A2

title graph 763: crossed seven, a stone in the centre, the far lower arm marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . O . . X . .
. X X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out false E4 -> 1 2 E5 E5

title graph 764: seven round the corner (three and three), a stone and a margin beside the corner
boardsize 9
. . . . X . . . .
O X X X X . . . .
. X . . . . . . .
. X . . . . . . .
X X . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye A9 false B9 -> 1 2 B9 B9

title graph 765: crossed seven, a marginal lower arm
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . . . . X . .
. X X . . X X . .
. . X O X X . . .
. . . O . . . . .
. . . O . . . . .
eval_eye D6 -> 1 2 D5 D5

title graph 770: rectangular six with a bump, two marginal far corners
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
O O O . . . X . .
. . X X X O X . .
. . . . . O . . .
. . . . . O . . .
eval_eye E6 -> 1 2 E5 E5

title graph 771: rectangular six with a bump, two marginal points side by side on the far side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . X X X . . .
. . X X . X X . .
. . X . . . X . .
O O O . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 false E4 -> 1 2 E5 E5

title graph 772: rectangular six with a tail, a marginal tail and middle of the far side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
O O O . X X X . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E6 -> 0 2 E6 E6

title graph 773: seven round the corner (two and five), marginal short arm middle and far end
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . O . . . .
X X . . O . . . .
. X . . O . . . .
. X X X O X . . .
. . . . . X . . .
eval_eye A3 space A2 A1 B1 C1 D1 E1 false A2 E1 -> 1 2 A2 A2

title graph 800: rectangular eight, a marginal corner
boardsize 9
. . O . . . . . .
. . O . . . . . .
. X O X X X X . .
. X . . . . X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 -> 1 2 C6 C6

title graph 801: rectangular eight, a stone on the second point, the third marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . O . . X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false E6 -> 0 2 E6 E6

title graph 802: rectangular eight, a stone on a corner, the corner below it marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X O . . . X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false C5 -> 1 2 C5 C5

title graph 803: square nine less a corner, a marginal corner
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . X O X X X . .
. . X . . . X . .
. . X . . . X . .
. . X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 804: square nine less a corner, the middle of a full side marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
. . X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E6 -> 1 2 E6 E6

title graph 805: square nine less a corner, a marginal point beside the missing corner
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
. . X X . . X . .
. . . X O X X . .
. . . . O . . . .
. . . . O . . . .
eval_eye D6 -> 1 2 E5 E5

title graph 806: square nine less a corner, a stone in the centre, a full side's middle marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . O . X . .
. . X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out false E6 -> 0 2 E6 E6

title graph 807: square nine less a corner, a marginal corner, a stone beside the missing one
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
. . X . O X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false D6 -> 1 2 E5 E5

title graph 808: rectangular eight, a marginal middle point of a long side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X . . . . X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false D6 -> 1 2 D6 D6

title graph 809: rectangular eight, a stone on a corner, the far corner marginal
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X . .
. X O . . . X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false F5 -> 1 2 D6 D6

title graph 810: fat cross of eight, a stone in the centre, a marginal end of the middle row
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X . . .
. X X . . X X . .
. X . O . . X . .
. X X . . X X . .
. . X X X X . . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out false C5 -> 1 2 E5 E5

title graph 821: straight seven, marginal at both ends and beside the middle
boardsize 9
. O . . O . . O .
. O . . O . . O .
. O . X O X . O .
X O X X . X X O X
X . . . . . . . X
X X X X X X X X X
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye E6 -> 1 2 E5 E5

title graph 901: square nine, two marginal corners on one side
boardsize 9
. . . O . O . . .
. . . O . O . . .
. . X O X O X . .
. . X . . . X . .
. . X . . . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 -> 1 1

title graph 902: square nine, marginal opposite corners
boardsize 9
. . . O . . . . .
. . . O . . . . .
. . X O X X X . .
. . X . . . X . .
. . X . . . X . .
. . X . . . X . .
. . X X X O X . .
. . . . . O . . .
. . . . . O . . .
eval_eye D6 -> 1 2 E5 E5

title graph 903: square nine, a marginal corner and the middle of the far side
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . . . X . .
O O O . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false E6 -> 1 2 E6 E6

title graph 904: square nine, a stone in the centre, marginal opposite corners
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X X X . .
. . X . . . X . .
. . X . O . X . .
. . X . . . X . .
. . X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 laid_out false D6 F4 -> 1 1

title graph 905: rectangular eight and a tail, two marginal corners
boardsize 9
. . . . . . . . .
. . . . . . . . .
. . X X X . . . .
. X X . X X X . .
. X . . . . X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye D6 false C4 F4 -> 1 2 D5 D5

# More than seven inner points: the evaluation searches no graph and
# the counting rule answers.
title graph 1001: ten points round a stone, marginal at both ends
boardsize 9
. . . X X X . . .
. . . X . X . . .
. . . X . X X . .
. . X X . . X . .
. . X . O . X . .
. . X X . . X . .
. . . X X . X . .
. . . . X X X . .
. . . . . . . . .
eval_eye E8 laid_out false E8 F3 -> 2 2

title graph 1002: two by five, three marginal points on one side
boardsize 9
. . O . . . O . .
. . O . . . O . .
. X O X X X O X .
. X . . . . . X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false E6 -> 1 1

title graph 1003: square nine and a tail, three marginal corners
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X . . .
. X . . . X . . .
. X . . . X X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false C6 E6 C4 -> 1 1

title graph 1004: two by five, marginal corners on one side and the middle of the other
boardsize 9
. . O . . . O . .
. . O . . . O . .
. X O X X X O X .
. X . . . . . X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false E5 -> 0 2 E5 E5

title graph 1005: two by five, a stone in the middle, three marginal corners
boardsize 9
. . . . . . . . .
. . . . . . . . .
. X X X X X X X .
. X . . . . . X .
. X . . O . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
eval_eye C6 false C6 G6 G5 -> 1 1
