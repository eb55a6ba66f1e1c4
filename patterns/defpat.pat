# Tactical defence patterns.
#
# Matched for the defender at every stone when the worms are made; each
# pattern proposes a move that may save an attackable O string of the
# pattern, and the defence callback verifies it by reading.  The shapes are
# the classic ways out: extend from atari, capture the stone that ataris,
# connect to a friendly string, close a cutting point, descend or extend
# along the edge.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (a string to save)     X  opponent stone (the attacker)
#   .  empty point                      *  the move (an empty point)
#   o  own stone or empty               x  opponent stone or empty
#   ?  any content, but on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Coordinates in "order" lists are (row, column) offsets from the anchor,
# the first O stone in reading order: row down, column right.  Labels
# (letters in the label diagram) name points for constraints; "*" is the
# move point.

database defpat

pattern Def1
# Play between two X stones that touch the O stone diagonally.
diagram
    X*
    OX
anchor O
trfno 4
class BLOCKS_OPPONENT_INFLUENCE
order X(0,1) X(-1,0) O(0,0) .(-1,1)
constraint accurate_approxlib(*, color) > 1

pattern Def2
# Jump along a two-stone string when the attacker's answer still leaves a defence.
diagram
    O.*
    O..
labels
    a.*
    O.b
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order O(1,0) O(0,0) .(0,2) .(1,1) .(1,2) .(0,1)
constraint attack_code(a) && play_attack_defend_n(color, 0, 2, *, b, a)

pattern Def3
# Second-line stone between X stones: play over the X stone toward the friendly stone.
diagram
    X.*o
    XOXO
    ....
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(0,1) X(-1,-1) X(0,-1) O(0,2) O(0,0) o(-1,2) .(-1,1) .(1,-1) .(1,0) .(1,1) .(1,2) .(-1,0)

pattern Def4
# Two second-line stones with two liberties: extend along the second line.
diagram
    XXX.?
    XOO*.
    ?X...
    -----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def5
# Block under the X stone that wedges between O stones, on a point the attacker also wants.
diagram
    OXoO
    O*..
    ....
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(0,1) O(1,0) O(0,3) O(0,0) o(0,2) .(1,1) .(1,2) .(1,3) .(2,0) .(2,1) .(2,2) .(2,3)
constraint safe_move(*, other)

pattern Def6
# First-line stone in atari: connect along the first line to a friendly stone.
diagram
    ?X..
    XO*O
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def7
# Stone in atari: extend into the open.
diagram
    ?X..
    XO*.
    ?X.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def8
# Stone in atari next to an X stone in atari: capture it.
diagram
    ?XO?
    .OX*
    ?XOO
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def9
# Capture the first-line stone that cuts under the O stones.
diagram
    XOO?
    OX*.
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def10
# Link the stone beside an X stone diagonally to the O stone above.
diagram
    ?XO?
    O*.O
    ??.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(0,-1) O(1,-2) O(1,1) O(0,0) .(1,0) .(2,0) .(1,-1)

pattern Def11
# Stone in atari: connect to the friendly stone beside its liberty.
diagram
    ?X.?
    XO*O
    ?X.o
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def12
# Two stones pinched by X stones: connect at the cutting point between them.
diagram
    ?X??
    O*O.
    ?X.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def13
# Second-line stone with two liberties: descend to the first line.
diagram
    ?X?
    .OX
    .*.
    ---
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def14
# Two stones with two liberties: extend before the ladder starts.
diagram
    ?XX.?
    XOO*.
    ?.X.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def15
# Two first-line stones in atari: extend along the first line.
diagram
    ?XX..
    XOO*.
    -----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def16
# Two stones in atari next to an X stone in atari: capture it.
diagram
    ?XXO?
    XOOX*
    ?X.O?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def17
# Capture the second-line cutting stone from the first line.
diagram
    ?O?
    OXO
    ?*.
    ---
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def18
# Hanging connection that closes the empty point between the O stones an X stone presses.
diagram
    oOo?
    O.*?
    XO.?
    ...?
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(2,-1) O(2,0) O(1,-1) O(0,0) o(0,1) o(0,-1) .(1,0) .(2,1) .(3,-1) .(3,0) .(3,1) .(1,1)

pattern Def19
# Stone in atari: connect to an L of friendly stones.
diagram
    ?X.?
    XO*O
    ?XOo
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def20
# Third-line stone in atari: extend away from the edge.
diagram
    |?.X.?
    |.XO*.
    |?.X..
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def21
# Descend at the side of an edge shape whose upper string has liberties to spare.
diagram
    |oOO
    |.X.
    |.OX
    |*XO
    |.O?
labels
    |oaO
    |.X.
    |.OX
    |*XO
    |.O?
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(1,0) X(3,0) X(2,1) O(0,1) O(0,0) O(2,0) O(3,1) O(4,0) o(0,-1) .(1,-1) .(3,-1) .(4,-1) .(1,1) .(2,-1)
constraint countlib(a) > 2

pattern Def22
# Capture the first-line stone that cuts off a first-line O stone.
diagram
    |OX
    |XO
    |*.
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def23
# Capture the cutting stone that three O stones hold in atari.
diagram
    ?O.?
    OX*.
    ?O??
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def24
# Capture two first-line stones that slid under the O stones.
diagram
    ?OOO?
    OXX*.
    -----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def25
# Stone between two X stones: connect down to a friendly stone.
diagram
    XOX?
    .*O.
    ??.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def26
# Extend the lone stone down beside the two-stone string.
diagram
    O.O?
    O.*?
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order O(1,0) O(0,2) O(0,0) .(1,1) .(1,2) .(0,1)

pattern Def27
# Diagonal step from a two-stone string when the attacker's answer still leaves a defence.
diagram
    X???
    O...
    O.*.
    XX.?
labels
    X???
    a.b.
    O.*.
    XX.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(-1,0) X(2,0) X(2,1) O(0,0) O(1,0) .(0,2) .(1,2) .(1,3) .(0,1) .(0,3) .(1,1) .(2,2)
constraint attack_code(a) && play_attack_defend_n(color, 0, 2, *, b, a)

pattern Def28
# Stone between two X stones: connect to the stone below through the gap.
diagram
    XOX
    .*.
    .O.
anchor O
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Def29
# Second-line stone in atari: extend along the second line.
diagram
    ?X.?
    XO*.
    ?X..
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def30
# Two first-line stones in atari: extend along the edge.
diagram
    XX|
    XO|
    XO|
    .*|
    ?.|
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def31
# Stone in atari next to two X stones in atari: capture them.
diagram
    ?XOO.
    .OXX*
    ?XOO?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def32
# First-line move that joins a second-line O stone to the O stones under an X stone.
diagram
    ??XoO
    ?O*oo
    -----
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(0,-2) O(0,0) O(1,-3) o(1,0) o(1,-1) o(0,-1) .(1,-2)

pattern Def33
# Stone in atari: extend toward a friendly stone.
diagram
    ?X...
    XO*.O
    ?X..?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def34
# Two third-line stones with two liberties: extend before they are sealed in.
diagram
    ?XX.?
    XOO*.
    ?X...
    ?....
    -----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def35
# Two second-line stones with two liberties: extend along the second line.
diagram
    ?X?|
    XOX|
    XO.|
    .*.|
    ?.?|
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def36
# Two stones in atari: extend straight into the open.
diagram
    ?XX.?
    XOO*.
    ?XX.o
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def37
# Second-line stone with two liberties: connect along the second line.
diagram
    ?X??
    XO*O
    ?..?
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def38
# Second-line stone in atari: capture the first-line stone above it.
diagram
    ---
    OX*
    XOX
    ?.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def39
# Long jump along the third line from an edge pair under an X stone.
diagram
    ?X?.??
    O..*.?
    O....?
    o....?
    ------
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(-1,1) O(0,0) O(1,0) o(2,0) .(0,3) .(0,2) .(0,1) .(-1,3) .(0,4) .(1,2) .(1,3) .(1,4) .(1,1) .(2,1) .(2,2) .(2,3) .(2,4)

pattern Def40
# Two stones with two liberties: extend sideways from the upper stone.
diagram
    ?X.?
    XO*.
    XO.?
    ?X??
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def41
# Second-line string in atari: capture the first-line stone below it.
diagram
    ?XX?
    XOOX
    OX*?
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def42
# Stone in atari: extend toward a friendly stone on the diagonal.
diagram
    ?X.O
    XO*.
    ?X.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def43
# Capture two first-line stones that cut along the edge.
diagram
    ?O|
    OX|
    OX|
    ?*|
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def44
# Diagonal O stones at the edge: connect at the cutting point.
diagram
    ?O?
    O*X
    ?..
    ---
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def45
# Capture the X stone in atari that presses the O string.
diagram
    ?OO?
    XOX*
    ?XO?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def46
# Capture the cutting stone in the corner.
diagram
    XO.|
    OX*|
    ---+
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def47
# Two stones that a double atari threatens: connect at the double-atari point.
diagram
    ?..X
    XO*O
    ?XX.
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def48
# Capture two second-line stones that cut into the O stones.
diagram
    ?OO?
    OXX*
    ?OO?
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def49
# First-line stone in atari: connect along the first line.
diagram
    |O?
    |*X
    |OX
    |X?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def50
# Capture two X stones held in atari between the O stones.
diagram
    ?OO?
    OXX*
    ?OO.
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def51
# First-line stone in atari: connect to the friendly stones beside it.
diagram
    ?X.O
    XO*O
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def52
# Jump two points from the end of two stones into the open.
diagram
    ??????
    ?....x
    ?.*.OO
    ?....x
    ??????
anchor O
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
order O(0,0) O(0,1) x(-1,1) x(1,1) .(0,-3) .(0,-2) .(-1,-1) .(-1,-2) .(-1,0) .(-1,-3) .(1,-3) .(1,-2) .(1,-1) .(1,0) .(0,-1)

pattern Def53
# Two second-line stones with two liberties: extend along the second line.
diagram
    -----
    .X...
    XOO*.
    ?XX.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def54
# Three stones with two liberties: extend at the end of the line.
diagram
    ?XXX..
    XOOO*.
    ?XX.??
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def55
# Two first-line stones in atari: connect to the stone above the liberty.
diagram
    ?XXO
    XOO*
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def56
# Stone with two liberties: connect to the friendly stone below the liberty.
diagram
    ?X.
    XO*
    ?.O
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def57
# Two second-line stones under X stones: connect between them.
diagram
    XXX
    O*O
    ...
    ---
anchor O
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Def58
# Jump away from an X stone into an empty area.
diagram
    ?????
    ....?
    O.*.?
    ....?
    X...?
anchor O
class BLOCKS_OPPONENT_INFLUENCE
order X(2,0) O(0,0) .(-1,3) .(-1,2) .(0,1) .(-1,1) .(0,2) .(0,3) .(-1,0) .(1,1) .(1,2) .(1,3) .(1,0) .(2,1) .(2,2) .(2,3)

pattern Def59
# Second-line stone in atari: descend to connect to a first-line stone.
diagram
    ?X?|
    XO*|
    ?XO|
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def60
# Two stones with two liberties each: connect at the double-atari point.
diagram
    ?...?
    XO*OX
    ?XXX?
anchor O
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Def61
# First-line stone in atari: capture the first-line X stone beside it.
diagram
    ?.O?
    XOX*
    ----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def62
# Second-line stone in atari: descend to connect to the first-line stone.
diagram
    |OX?
    |*OX
    |.X?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def63
# Stone in atari touching a friendly stone diagonally: connect to it.
diagram
    XO?
    O*.
    X.?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def64
# Two stones at the corner: connect in the corner.
diagram
    +---
    |*O.
    |OX?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def65
# Two second-line stones with two liberties: extend toward friendly space.
diagram
    ?XX.?
    XOO*o
    ??X..
    -----
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def66
# Two stones with two liberties: extend at the liberty below.
diagram
    ?XX?
    XOO.
    .*X?
    ?..?
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def67
# Diagonal stones beside an X stone: hanging connection that covers the cut.
diagram
    XO
    O.
    ?*
anchor O
class BLOCKS_OPPONENT_INFLUENCE

pattern Def68
# X stone peeping into a bamboo joint: connect.
diagram
    OO?
    X*.
    OO.
anchor O
class BLOCKS_OPPONENT_INFLUENCE
