# Eye-shape graphs: the small eye spaces the eye-space evaluation knows,
# with the eyes each gives and its vital point.
#
# Each graph is drawn as rows of vertex types, rows from the top; "-" is a
# point that is not part of the shape (an owner stone or a point off the
# board).  Vertices are numbered in reading order of the drawing; the
# neighbours of a vertex are the orthogonally adjacent vertices.
#   .  empty                         x  empty or an opponent stone
#   X  an opponent stone             !  empty, marginal
#   @  empty, marginal, vital for both sides
#   (  empty, marginal, vital for the attacker
#   )  empty, marginal, vital for the defender
#   *  empty, vital for both sides
#   <  empty, vital for the attacker  >  empty, vital for the defender
# A marginal point is one the opponent can play safely from outside (or a
# false eye).  "edges" gives, per vertex, the number of board edges the
# point must lie on at least (1 on the first line, 2 in a corner), "-"
# elsewhere; without it every vertex has 0.
# "max" is the number of eyes when the owner moves first, "min" when the
# opponent moves first; "vital" the index of the vertex returned as the
# vital point (by default the first vertex of a vital type when max and min
# differ).  The values are checked by tools/eyesolve/, which plays every
# shape out surrounded by a living wall.

eyes graphs

# ---------------------------------------------------------------- 1 point

graph 101
# one-point eye
diagram
    x
max 1
min 1

graph 102
# a marginal point alone: no eye
diagram
    !
max 0
min 0

# --------------------------------------------------------------- 2 points

graph 201
# two-point eye
diagram
    xx
max 1
min 1

graph 202
# two points, one marginal: the margin decides the eye
diagram
    @x
max 1
min 0

graph 203
# two marginal points
diagram
    !!
max 0
min 0

# --------------------------------------------------------------- 3 points

graph 301
# straight three with an opponent stone at each end: the owner captures both
diagram
    X.X
max 2
min 2

graph 302
# straight (or bent) three: the middle point is vital
diagram
    x*x
max 2
min 1

graph 303
# three points with an opponent stone in the middle
diagram
    xXx
max 1
min 1

graph 304
# three points, marginal at one end
diagram
    !.x
max 1
min 1

graph 305
# three points, marginal end next to an opponent stone
diagram
    @Xx
max 1
min 0

graph 306
# three points, marginal in the middle
diagram
    x@x
max 2
min 0

graph 391
# three points, marginal at both ends
diagram
    !x!
max 0
min 0

graph 392
# three points, two marginal ones at one end
diagram
    !@.
max 1
min 0

graph 393
# three marginal points
diagram
    !!!
max 0
min 0

# --------------------------------------------------------------- 4 points

graph 401
# bent four with the bend in the corner
diagram
    -.
    -.*.
edges
    -1
    -211
max 2
min 1

graph 412
# straight four with an opponent stone on a middle point
diagram
    x*Xx
max 2
min 1

graph 417
# four points, marginal at both ends
diagram
    (.x@
max 1
min 0
vital 3

graph 420
# T of four with opponent stones on the three arms: the owner captures them
diagram
    -X
    X*X
max 2
min 2
vital 2

graph 431
# square four
diagram
    xx
    xx
max 1
min 1

# --------------------------------------------------------------- 5 points

graph 506
# bent five in the corner with two opponent stones on the first line
diagram
    .
    .XX.
edges
    1
    2110
max 1
min 1

graph 512
# corner five round an owner stone, two opponent stones inside
diagram
    -.X>
    -*-X
edges
    -100
    -2-1
max 2
min 1
vital 3

# --------------------------------------------------------------- 6 points

graph 600
# six in the corner, three up and three along, marginal at the end
diagram
    .
    *
    ...!
edges
    1
    1
    2110
max 2
min 1

# --------------------------------------------------------------- 7 points

graph 715
# straight six with a marginal end and a marginal point beside it
diagram
    --)
    ..>..@
max 2
min 1
vital 6

# --------------------------------------------------------------- 8 points

graph 821
# straight seven, marginal at both ends and beside the middle
diagram
    ---!
    (..*..(
max 2
min 1
vital 4

# -------------------------------------------------------------- 10 points

graph 1001
# ten points round an opponent stone, marginal at both ends
diagram
    -!
    -.
    -*.
    xX.
    -x.
    --!
max 2
min 1
