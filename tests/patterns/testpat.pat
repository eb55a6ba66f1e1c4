# Fixture patterns for the matcher's unit tests.  Characters as in
# patterns/README; offsets (row, column) from the anchor, the first stone of
# the anchor's colour in reading order.

database testpat

pattern CC3
# Cut between two own stones, kept when either of them lives.
diagram
    ?O?
    X*X
    ?O?
labels
    ?a?
    X*X
    ?b?
anchor O
class OWN_NOT_DEAD CUT
order X(1,-1) X(1,1) O(2,0) O(0,0) .(1,0)
constraint matcher_status(a) == ALIVE || matcher_status(b) == ALIVE

pattern Quad
# An asymmetric 2x2 shape: tried under all eight transformations.
diagram
    O*
    OX
anchor O

pattern EdgeB
# An asymmetric shape on the first line.
diagram
    XO
    *.
    --
anchor O

pattern Corner
# An asymmetric shape in the lower left corner.
diagram
    |O.
    |*X
    +--
anchor O

pattern Half
# Symmetric under the half turn only: tried under transformations 2 to 5.
diagram
    OX.
    .*.
    .XO
anchor O

pattern Tall
# The point above the stone may hold anything but must be on the board.
diagram
    ??
    O*
anchor O

pattern XAnchor
# Anchored at an opponent stone.
diagram
    X*
anchor X

pattern OwnNotAlive
diagram
    O*X
anchor O
class OWN_NOT_ALIVE

pattern OppNotDead
diagram
    O*X
anchor O
class OPPONENT_NOT_DEAD

pattern OppNotAlive
diagram
    O*X
anchor O
class OPPONENT_NOT_ALIVE

pattern Join
# A connection: with a goal, one of its stones must lie outside the goal.
diagram
    O*O
anchor O
class CONNECTION
