# Owl attack patterns.
#
# Matched by the owl reader for the side attacking a dragon (the goal), at
# every stone of the board, with the goal as the matcher's goal
# restriction: in every attack node, in the attack threats and against
# the other dragon of a semeai.  Each match proposes its move with the
# record's value; the three best moves are the node's pattern candidates.
# A value of 99 marks a forced move: alone it is the only move of the pass
# worth trying, two of them at different points give the node up.  Unless
# a record has NO_SAFETY_CHECK, its move must be legal and safe for the
# attacker; with SAFE_FOR_OPPONENT it must also be safe for the defender.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the attacker)         X  opponent stone (the defender)
#   .  empty point                      *  the move (an empty point)
#   o  own stone or empty               x  opponent stone or empty
#   ?  any content, but on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Offsets are (row, column) from the anchor, the first stone of the
# anchor's kind in reading order: row down, column right.  Labels (letters
# in the label diagram) name points for constraints; "*" is the move point.

database owl_attackpat

# ---------------------------------------------------------------------------
# The edge: the second and first lines
# ---------------------------------------------------------------------------

pattern A1
# Block on the second line next to the defender's stone, one point short
# of the attacker's stone: the defender would extend there itself to
# widen its eye space on the edge.
diagram
    X*.O
    ....
    ----
anchor X
class VALUE SAFE_FOR_OPPONENT
value 50

pattern A2
# Block the defender's second-line stone from the attacker's third-line
# stone: the hane down to the second line stops its crawl.
diagram
    ?O.?
    o*X?
    ?..?
    ----
anchor O
class VALUE
value 55

pattern A101
# Hane on the first line under the defender's second-line stone from the
# attacker's second-line stone beside it: the edge point is taken out of
# the eye space.
diagram
    ?OX?
    ?.*.
    ----
anchor O
class VALUE
value 45

pattern A102
# Descend to the first line from the attacker's second-line stone beside
# the defender's: the defender's hane there is stopped.
diagram
    ?OX?
    ?*..
    ----
anchor O
class VALUE
value 50

pattern A103
# Hane on the second line under the defender's third-line stone, from
# the attacker's second-line stone.
diagram
    ??X?
    ?O*.
    ?...
    ----
anchor O
class VALUE
value 60

pattern A104
# The monkey jump along the first line from the attacker's second-line
# stone, under the defender's third-line stone, when that stone has
# liberties to spare.
diagram
    ??.X?
    O....
    ...*.
    -----
labels
    ??.X?
    a....
    ...*.
    -----
anchor O
class VALUE
value 55
constraint countlib(a) > 2

pattern A105
# Hane under the defender's stone on the second line, next to the
# attacker's stone: the only move that keeps the eye space small.
diagram
    ?..OxX
    ..*X..
    ......
    ......
    ------
anchor O
class VALUE
value 99

pattern A106
# Block the defender's first-line stone from running along the edge.
diagram
    ?.O?
    ?X*?
    ----
anchor O
class VALUE
value 50

pattern A107
# Placement at the second point of the first-line space under the
# defender's second-line stones, from the end the attacker's second-line
# stone closes, when the attacker's first-line stone three points on
# already cuts the space: the two points left between the attacker's
# stones make no eye.
diagram
    OXXXX
    .*..O
    -----
anchor O
class VALUE
value 55

pattern A108
# The first-line point between the attacker's and the defender's
# second-line stones, which both sides need.
diagram
    O.X
    .*.
    ---
anchor O
class VALUE SAFE_FOR_OPPONENT
value 55

pattern A109
# Hane at the 2-1 point from the attacker's first-line stone, under the
# defender's 2-2 stone.
diagram
    |?X?
    |.X?
    |.*O
    +---
anchor O
class VALUE
value 60

pattern A110
# Block the defender's crawl along the second line at the side of its
# eye space.
diagram
    ?X*O
    ?..?
    ----
anchor O
class VALUE
value 55

pattern A201
# Hane on the first line under the defender's second-line stone from the
# attacker's second-line stone where the defender cannot block it: with
# the hane on the board the block would be a self-atari, so the hane
# stands.
diagram
    ?OX?
    ?.*.
    ----
labels
    ?OX?
    ?.*b
    ----
anchor X
class VALUE
value 55
constraint accurate_approxlib(b, other) <= 2

pattern A202
# Descend to the first line from the attacker's stone pushed in under the
# defender's wall: the edge point is taken from the eye space before the
# defender blocks there, and the stone threatens to crawl further under.
diagram
    ??X?
    ?XOo
    ?.*?
    ----
anchor O
class VALUE
value 45

pattern A203
# Crawl along the first line under the defender's second-line stone,
# from the attacker's first-line stone: the edge point is taken from the
# eye space.
diagram
    ?X?
    O*.
    ---
anchor O
class VALUE
value 50

pattern A204
# Atari from the first line on the defender's stone beside its false eye
# on the edge: the defender fills the eye to connect, or loses the stone
# and the eye with it.
diagram
    ?OX?
    *X.X
    ----
anchor X
class VALUE
value 45

pattern A205
# Wedge from above into the defender's one-point jump on the second line,
# the first line open under it: the defender connects underneath, or is
# cut apart.
diagram
    ?O?
    X*X
    ?..
    ---
anchor O
class VALUE
value 45

pattern A205b
# Wedge into the defender's one-point jump on the second line from the
# attacker's first-line stone below the gap, that stone free on one side
# along the edge: the two stones are cut apart.
diagram
    ?.?
    X*X
    ?Oo
    ---
anchor X
class VALUE
value 45

pattern A206
# Take the shoulder of the defender's eye on the first line: with an
# attacker stone on one of its two diagonals the eye is false.
diagram
    .*Xx
    ?X.X
    ----
anchor X
class VALUE
value 50

pattern A206b
# Take the shoulder of the defender's eye on the first line from the
# attacker's stone beside it: connected, the stone makes the eye false.
diagram
    O*Xx
    ?X.X
    ----
anchor X
class VALUE
value 50

pattern A207
# Block the defender's third-line stone from the attacker's fourth-line
# stone: the hane down to the third line stops its extension along the
# side and the eye space it would make there.
diagram
    ?O.?
    o*X?
    ?..?
    ?..?
    ----
anchor O
class VALUE
value 50

pattern A207b
# Block the defender's third-line stone, standing on its second-line
# stone, from the attacker's fourth-line stone: the hane down to the
# third line stops the wall's extension along the side.
diagram
    ?O.?
    o*X?
    ?.X?
    ?..?
    ----
anchor O
class VALUE
value 50

pattern A207c
# Block the defender's second-line stone, standing on its first-line
# stone, from the attacker's third-line stone: the hane down to the
# second line stops its crawl along the edge.
diagram
    ?O.?
    o*X?
    ?.X?
    ----
anchor O
class VALUE
value 45

pattern A208
# Take the 2-2 point diagonal to the defender's eye at the 1-1 point,
# from beside the attacker's stone or an open point: the corner eye has
# no other diagonal, and the stone there makes it false.
diagram
    |X*o
    |.X?
    +---
anchor X
class VALUE
value 50

pattern A209
# Atari from the second line on the defender's first-line stone beside
# its eye on the edge: the defender fills the eye to connect, and the
# atari stone stands afterwards.
diagram
    ?*X?
    OX.X
    ----
labels
    ?*X?
    OXeX
    ----
anchor X
class VALUE
value 50
constraint !play_attack_defend_n(color, 1, 2, *, e, *)

pattern A210
# Capture the defender's first-line stone in atari under the attacker's
# second-line stone, before the defender joins it to its group there.
diagram
    ?O?
    X*X
    ---
labels
    ?O?
    a*X
    ---
anchor X
trfno 8
class VALUE
value 60
constraint countlib(a) == 1

pattern A211
# Block the defender's crawl along the first line from the attacker's
# second-line stone above the point: the edge point is kept out of its
# eye space.
diagram
    ?O?
    X*.
    ---
anchor X
class VALUE
value 45

pattern A212
# Descend along the edge below the attacker's stone: the forced move that
# stops the defender's eye on the side.
diagram
    |..xX
    |....
    |..*O
    |..X?
anchor X
class VALUE
value 99

pattern A213
# The same descent one line closer to the edge.
diagram
    |..X.
    |....
    |..*O
    |..X?
anchor X
class VALUE
value 99

pattern A214
# Hane down to the second line under the defender's third-line stone from
# the attacker's third-line stone beside it, when the defender's cut
# behind the hane would not capture it.
diagram
    ?OX?
    ?.*.
    ?...
    ----
labels
    ?OX?
    ?b*.
    ?...
    ----
anchor X
class VALUE
value 55
constraint !play_attack_defend_n(color, 1, 2, *, b, *)

pattern A215
# Take the second third-line diagonal of the defender's eye on the second
# line, the attacker already holding the first: the eye is false.
diagram
    OX*
    X.X
    ?X?
    ---
anchor X
class VALUE
value 45

pattern A216
# Crawl along the second line under the defender's third-line stones from
# the attacker's second-line stone: each point taken is one less of its
# eye space.
diagram
    ?XX?
    O*.?
    ?..?
    ----
anchor X
class VALUE
value 45

pattern A217
# The second-line point at one end of the defender's side space five
# points wide and two high, beside the wall that closes it, the
# defender's stone in the middle of the second line: the attacker's best,
# a ko, with no to two outside liberties of the wall (the exact solver;
# every other point fails, and the defender to move lives).
diagram
    ?XXXXX?
    X*.X..X
    X.....X
    -------
anchor X
trfno 8
class VALUE
value 30

pattern A217b
# The first-line point under the second-line point beside the defender's
# second-line stone in the middle of its side space five points wide,
# the first line ending at the attacker's stone beyond it, when that
# stone cannot be captured: the exact solver has it as the one kill with
# no to three outside liberties of the wall (the second-line point above
# it fails, and the defender to move lives).
diagram
    ?XXXXX?
    X..X..X
    X...*.O
    -------
labels
    ?XXXXX?
    X..X..X
    X...*.e
    -------
anchor O
class VALUE
value 35
constraint !attack_code(e)

# ---------------------------------------------------------------------------
# The edge: throw-ins, cuts, blocks and ataris that capture; connections
# underneath the defender's stones; the vital points of the corner space
# four points wide and two high with attacker stones inside
# ---------------------------------------------------------------------------

pattern A218
# Block in front of the defender's first-line slide under the
# attacker's second-line stone: the slide stone stands in atari and must
# connect back, and the first line beyond it stays out of the eye space.
diagram
    ?O.
    .X*
    ---
anchor O
trfno 8
class VALUE
value 30

pattern A219
# Throw in beside the defender's two-liberty string, when the string
# cannot be saved afterwards: the capture of the stone thrown in leaves
# it short of liberties (a snapback, or an eye too small).
diagram
    *X
labels
    *a
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 75
constraint countlib(a) == 2 && accurate_approxlib(*, color) == 1 && !play_attack_defend_n(color, 0, 1, *, a)

pattern A220
# Capture the defender's first-line stone in atari between the
# attacker's first-line stone and its second-line stone above, before
# the defender joins it to its second-line stone beside by playing there
# itself.
diagram
    ?OX
    OX*
    ---
anchor O
trfno 8
class VALUE
value 35

pattern A221
# Descend to the first line from the attacker's second-line stone at the
# closed end of the defender's second-line stones, the defender's
# first-line stone two points in: the point left between them makes no
# eye.
diagram
    ?OXX
    ?*.X
    ----
anchor O
class VALUE
value 79

pattern A222
# The first-line point under the empty second-line point at the end of
# the defender's second-line stones, the attacker's stones above it and
# beyond it, the first line open under both: the block on the second
# line would leave the defender an eye in the corner of the pocket.
diagram
    ?O?
    X.O
    .*.
    ---
anchor O
class VALUE
value 82

pattern A223
# Connect the attacker's second-line stone inside the defender's eye
# space along the second line toward the attacker's third-line stone
# outside, when the defender's cut between them would be captured.
diagram
    ?XO?
    O*.?
    ....
    ----
labels
    ?XO?
    O*c?
    ....
    ----
anchor X
class VALUE
value 60
constraint play_attack_defend_n(color, 1, 2, *, c, c)

pattern A224
# Cut behind the defender's second-line hane under the attacker's
# third-line stone, when the hane stone is then captured.
diagram
    XO?
    *X?
    ..?
    ---
labels
    XO?
    *a?
    ..?
    ---
anchor X
class VALUE
value 60
constraint !play_attack_defend_n(color, 0, 1, *, a)

pattern A225
# The 3-2 point above the attacker's stones on the 2-1 and 4-1 points of
# the corner space four points wide and two high, the defender holding
# the 1-2 point: the one point where the defender could still make two
# eyes, and the attacker's stones then leave it one.
diagram
    |XXXXX
    |X.*.X
    |.O.OX
    +-----
anchor X
class VALUE
value 90

pattern A226
# Block the defender's second-line stone under the attacker's third-line
# stone where the defender would get out along the second line.
diagram
    ?O.?
    X*.?
    ...?
    ----
labels
    ?O.?
    X*a?
    ...?
    ----
anchor X
class VALUE
value 80
constraint owl_escape_value(a) > 0

pattern A227
# The 3-2 point beside the attacker's stone on the 2-2 point of the
# corner space four points wide and two high, the defender holding the
# 1-1 point and the wall without outside liberties: the defender dies
# (with one outside liberty it is ko, with two it lives).
diagram
    |XXXXX
    |.O*.X
    |X...X
    +-----
labels
    |aXXXX
    |.O*.X
    |X...X
    +-----
anchor X
class VALUE
value 50
constraint countlib(a) < 5

pattern A228
# The 2-2 point beside the attacker's stone on the 3-2 point of the
# corner space four points wide and two high, the defender holding the
# 1-1 point and the wall without outside liberties: the defender dies
# (with one outside liberty it is ko, with two it lives).
diagram
    |XXXXX
    |.*O.X
    |X...X
    +-----
labels
    |aXXXX
    |.*O.X
    |X...X
    +-----
anchor X
class VALUE
value 45
constraint countlib(a) < 5

pattern A229
# Block the defender's first-line slide under the attacker's second-line
# stone on the side of its home, when the slide stone is then captured.
diagram
    .O.
    *X.
    ---
labels
    .O.
    *a.
    ---
anchor X
class VALUE
value 70
constraint !play_attack_defend_n(color, 0, 1, *, a)

pattern A229b
# Block the defender's second-line slide under the attacker's third-line
# stone on the side of its home, when the slide stone is then captured.
diagram
    .O?
    *X.
    ...
    ---
labels
    .O?
    *a.
    ...
    ---
anchor X
class VALUE
value 65
constraint !play_attack_defend_n(color, 0, 1, *, a)

pattern A229c
# Cut on the first line from the attacker's first-line stone between the
# defender's second-line stone and its slide under the attacker's
# second-line stone, when the slide stone is then captured.
diagram
    ?XO.
    O*X.
    ----
labels
    ?XO.
    O*a.
    ----
anchor O
trfno 8
class VALUE
value 35
constraint !play_attack_defend_n(color, 0, 1, *, a)

pattern A229d
# Cut on the second line from the attacker's second-line stone between
# the defender's third-line stone and its slide under the attacker's
# third-line stone, when the slide stone is then captured.
diagram
    ?XO.
    O*X?
    ....
    ----
labels
    ?XO.
    O*a?
    ....
    ----
anchor X
class VALUE
value 75
constraint !play_attack_defend_n(color, 0, 1, *, a)

pattern A230
# The 1-2 point beside the attacker's stones on the 2-2 and 3-2 points of
# the corner space four points wide and two high, the defender holding
# the 2-1 point and the wall without outside liberties: the space makes
# one eye (with an outside liberty the defender gets a ko).
diagram
    |XXXXX
    |*OO.X
    |.X..X
    +-----
labels
    |aXXXX
    |*OO.X
    |.X..X
    +-----
anchor O
class VALUE
value 70
constraint countlib(a) < 4

pattern A231
# The 2-1 point under the attacker's stones on the 2-2 and 3-2 points of
# the corner space four points wide and two high, the defender holding
# the 1-2 point: whatever the defender does, the space then makes one
# eye, with up to three outside liberties of the wall at least.
diagram
    |XXXXX
    |XOO.X
    |.*..X
    +-----
anchor O
class VALUE
value 85

pattern A301
# Atari from the first line, beside the attacker's first-line stone, on
# the defender's two-liberty string on the second line, when the string
# cannot be saved.
diagram
    ?X?
    O*?
    ---
labels
    ?a?
    O*?
    ---
anchor X
class VALUE
value 55
constraint countlib(a) == 2 && !play_attack_defend_n(color, 0, 1, *, a)

pattern A302
# Connect the attacker's first-line stone inside the defender's eye
# space to the attacker's first-line stone outside, under the defender's
# second-line stone: joined, it takes the edge from the eye space.
diagram
    ?X?
    O*O
    ---
anchor O
trfno 8
class VALUE
value 55

pattern A303
# Connect the attacker's first-line stone inside the defender's eye
# space along the first line toward the attacker's second-line stone
# outside, when the defender's cut between them would be captured.
diagram
    ?XO?
    O*.?
    ----
labels
    ?XO?
    O*c?
    ----
anchor X
class VALUE
value 55
constraint play_attack_defend_n(color, 1, 2, *, c, c)

pattern A304
# Connect the attacker's second-line stone inside the defender's eye
# space to the attacker's second-line stone outside, under the
# defender's third-line stone.
diagram
    ?X?
    O*O
    ...
    ---
anchor O
trfno 8
class VALUE
value 60

# ---------------------------------------------------------------------------
# Blocking the way out
# ---------------------------------------------------------------------------

pattern A401
# Hane at the head of the defender's two stones beside two attacker
# stones, where the defender's way out lies beyond.
diagram
    ...
    .*.
    OX?
    OX?
labels
    abc
    .*.
    OX?
    OX?
anchor X
class VALUE
value 70
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

pattern A402
# Hane at the head of the defender's stone that the attacker's stone
# presses from the side, when the defender would get out that way.
diagram
    ...
    .*.
    OX.
labels
    abc
    .*.
    OX.
anchor X
class VALUE
value 55
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

pattern A403
# Cap the defender's third-line stone between the attacker's third-line
# stones two points away on either side: the one-point jump above shuts
# the defender's way out to the centre while it could still run there.
diagram
    ?...?
    ?.*.?
    ?...?
    O.X.O
    ?????
    ?????
    -----
labels
    ?abc?
    ?.*.?
    ?...?
    O.X.O
    ?????
    ?????
    -----
anchor X
trfno 8
class VALUE
value 45
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

pattern A404
# Close the mouth of the tube that the attacker's walls make, in front
# of the defender's stone pushing out between them.
diagram
    O*O
    OXO
anchor O
class VALUE
value 70

pattern A405
# The net (geta) that shuts in the defender's two-liberty stone, pressed
# from the side and from below, when the net captures it.
diagram
    ?.*.
    OX..
    ?O??
labels
    ?.*.
    OA..
    ?O??
anchor X
class VALUE
value 75
constraint countlib(A) == 2 && !play_attack_defend_n(color, 0, 1, *, A)

pattern A406
# Wedge into the defender's one-point jump from the attacker's stone
# beside the gap, when afterwards one of the two stones can be captured.
diagram
    ?.?
    X*X
    ?O?
    ?.?
labels
    ?.?
    a*b
    ?O?
    ?.?
anchor X
trfno 8
class VALUE
value 70
constraint play_attack_defend2_n(color, 1, 1, *, a, b)

pattern A406b
# Wedge into the defender's one-point jump on the second line from the
# attacker's first-line stone below the gap, when afterwards the stone on
# one side can be captured (each side in its own orientation).
diagram
    ?.?
    X*X
    ?O?
    ---
labels
    ?.?
    a*X
    ?O?
    ---
anchor X
trfno 8
class VALUE
value 75
constraint play_attack_defend_n(color, 1, 1, *, a)

pattern A407
# Capture the defender's crosscut stone in atari between two attacker
# stones: the wall is joined where the defender had cut it.
diagram
    XO?
    OX*
    ?O?
anchor X
class VALUE
value 60

pattern A408
# Save the attacker's boundary stone that the defender has put in atari:
# captured, it would open the wall.
diagram
    O*
    X?
labels
    a*
    X?
anchor X
class VALUE
value 80
constraint countlib(a) == 1 && does_defend(*, a)

pattern A409
# Cut through the defender's knight's move beside the attacker's stone,
# when afterwards one of the two defender stones can be captured.
diagram
    XO?
    ?*X
labels
    aO?
    ?*b
anchor X
class VALUE
value 70
constraint play_attack_defend2_n(color, 1, 1, *, a, b)

pattern A410
# Close the one-point gap in the attacker's wall that the defender pushes
# at, where the defender would get out beyond it.
diagram
    ?X?
    O*O
    ?.?
labels
    ?X?
    O*O
    ?a?
anchor X
class VALUE
value 80
constraint owl_escape_value(a) > 0

pattern A411
# Atari from the front on the defender's two-liberty stone that emerges
# between two attacker stones, when it cannot run: it is captured.
diagram
    ?*?
    OXO
labels
    ?*?
    OaO
anchor X
trfno 8
class VALUE
value 75
constraint countlib(a) == 2 && !play_attack_defend_n(color, 0, 1, *, a)

pattern A412
# Block the defender's third-line stone under the attacker's fourth-line
# stone where the defender would get out along the third line.
diagram
    ?O.?
    X*.?
    ..??
    ..??
    ----
labels
    ?O.?
    X*a?
    ..??
    ..??
    ----
anchor X
class VALUE
value 80
constraint owl_escape_value(a) > 0

pattern A413
# Hane at the head of the defender's stone that pushes along the
# attacker's wall toward the open, the hane joined to the wall: the
# stone is turned back with no cut behind the hane.
diagram
    ...
    O*.
    OX.
anchor O
trfno 8
class VALUE
value 30

pattern A414
# Atari on the defender's crosscut stone, when it cannot escape: its
# capture joins the attacker's stones around it.
diagram
    XO?
    OX*
    ?.?
labels
    XO?
    Oa*
    ?.?
anchor X
class VALUE
value 80
constraint !play_attack_defend_n(color, 0, 1, *, a)

pattern A415
# Capture the defender's stone in atari that holds the attacker's stone
# in atari: the capture saves it.
diagram
    OX*
labels
    ba*
anchor X
trfno 8
class VALUE
value 80
constraint countlib(b) == 1 && countlib(a) == 1

pattern A416
# Capture the defender's stone in atari inside the attacker's stones
# before the defender joins it to its group.
diagram
    ?O??
    OX*X
    ?O??
anchor X
trfno 8
class VALUE
value 80

pattern D1346
# Block the defender's way out along the third line.
diagram
    ?X.O
    O.*.
    o...
    xxxx
labels
    ?X.O
    O.*.
    o...
    xabc
anchor X
class VALUE
value 75
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

# ---------------------------------------------------------------------------
# Reducing from the side: blocks and hanes that stop the eye space growing
# ---------------------------------------------------------------------------

pattern A501
# Block the defender's second-line stone under the attacker's third-line
# stone: the eye space stops at the block.
diagram
    ?O?
    X*.
    ...
    ---
anchor O
class VALUE
value 70

pattern A502
# Descend to the second line under the attacker's third-line stone that
# touches the defender's third-line stone, where the defender's hane
# under it would stand: the point both sides want at the side of the
# eye space.
diagram
    OX?
    *..
    ...
    ---
anchor O
class VALUE SAFE_FOR_OPPONENT
value 55
constraint !play_attack_defend_n(other, 1, 1, *, *)

pattern A503
# The 1-2 point under the defender's five second-line stones that reach
# into the corner, the first line open to beyond the attacker's
# second-line stone, the 1-1 point empty or the attacker's: the stone
# placed there may be captured, but the corner space left makes no two
# eyes.
diagram
    |XXXXXO
    |o*....
    +------
anchor O
class VALUE NO_SAFETY_CHECK
value 80

pattern A504
# Block the defender's third-line stone under the attacker's fourth-line
# stone: the side does not grow along the third line.
diagram
    ?O
    X*
    ..
    ..
    --
anchor X
class VALUE
value 55

pattern A505
# The 4-1 point of the corner space five points wide and two high whose
# first line ends at the attacker's stone on the 6-1 point, joined along
# the first line to the attacker's stones outside, the attacker perhaps
# holding some of the 1-1 to 3-1 points: the exact solver has it among
# the kills with no to three outside liberties of the wall, whichever of
# those points the attacker holds (with none of them the defender to
# move lives).
diagram
    |XXXXX??
    |.....XO
    |ooo*.OO
    +-------
anchor O
class VALUE
value 30

pattern A506
# The small slide along the first line from the attacker's second-line
# stone, under the defender's third-line stone.
diagram
    ??X?
    O...
    ..*.
    ----
anchor O
class VALUE
value 50

pattern A507
# Block the defender's second-line stone on the second line above the
# attacker's first-line stone.
diagram
    X*.
    .O?
    ---
anchor X
class VALUE
value 55

# ---------------------------------------------------------------------------
# Corner spaces two high: the vital points beside the attacker's stone
# inside or at the end of the first line, and beside the defender's
# stones
# ---------------------------------------------------------------------------

pattern A508
# The 3-1 point beside the attacker's stone on the 2-2 point of the
# corner space four points wide and two high, the defender holding the
# 1-1 and 4-2 points: the one kill, with up to three outside liberties
# of the wall at least.
diagram
    |XXXXX
    |.O.XX
    |X.*.X
    +-----
anchor X
class VALUE
value 40

pattern A509
# The 4-1 point under the second-line point beside the defender's stone
# on the 3-2 point of the corner space five points wide and two high, the
# first line ending at the attacker's stone on the 6-1 point, when that
# stone cannot be captured: the exact solver has it as the one kill with
# no to three outside liberties of the wall (the defender to move lives).
diagram
    |XXXXX?
    |..X..X
    |...*.O
    +------
labels
    |XXXXX?
    |..X..X
    |...*.e
    +------
anchor O
class VALUE
value 35
constraint !attack_code(e)

pattern A510
# The 3-2 point beside the attacker's stone on the 2-2 point of the
# corner space four points wide and two high, the defender holding the
# 1-1 and 4-1 points: the one kill, with up to three outside liberties
# of the wall at least.
diagram
    |XXXXX
    |.O*.X
    |X..XX
    +-----
anchor X
class VALUE
value 90

# ---------------------------------------------------------------------------
# False eyes: the diagonals of an eye taken from outside; stones placed at
# the corner and on the first two lines, which may be captured, where the
# space is then left one eye (among them the spaces whose first or second
# line is open at its end to an attacker stone)
# ---------------------------------------------------------------------------

pattern A601
# Take the second diagonal of the defender's one-point eye, the first
# already the attacker's and the other two the defender's: the half eye
# becomes false.
diagram
    OX*
    X.X
    XXX
anchor X
class VALUE
value 60

pattern A602
# The 2-2 point beside the defender's eye at the 1-1 point: the corner
# eye has no other diagonal on the board, so the attacker's stone there
# makes it false.
diagram
    |X*
    |.X
    +--
labels
    |a*
    |eX
    +--
anchor X
trfno 8
class VALUE
value 65
constraint owl_topological_eye(e, color_of(a)) == 3

pattern A603
# The 2-2 point of the corner space four points wide and two high, the
# defender holding the 4-2 point, the first line open one point further
# to the attacker's stone beyond it, when that stone cannot be captured:
# the stone placed there may be captured, but the exact solver has it
# as the one kill with no to three outside liberties of the wall when
# either side holds the 1-1 point, and with the 1-1 point empty as the
# one kill without outside liberties and the attacker's best move, a
# ko, with one to three.
diagram
    |XXXXX?
    |.*.XX?
    |?....O
    +------
labels
    |XXXXX?
    |.*.XX?
    |?....e
    +------
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint !attack_code(e)

pattern A603b
# The second-line point two points in from the attacker's first-line
# stone at the end of the defender's space on the side, five points wide
# on the first two lines and closed by the defender's wall at the other
# end, when that stone cannot be captured: the stone placed there may be
# captured, but the exact solver has it and the first-line point under
# it as the only kills with no to three outside liberties of the wall
# (the defender to move lives).
diagram
    ?XXXXX?
    X...*.X
    X.....O
    -------
labels
    ?XXXXX?
    X...*.X
    X.....e
    -------
anchor O
class VALUE NO_SAFETY_CHECK
value 35
constraint !attack_code(e)

pattern A604
# The 2-1 point of the defender's corner group of two stones up the side
# and three along the edge ending in a descent: the stone placed under
# the corner stone may be captured, but the corner is left with no room
# for two eyes.
diagram
    |oO??
    |.XO?
    |.XXX
    |.*.X
    +----
anchor O
class VALUE NO_SAFETY_CHECK
value 85

pattern A605
# Take the ko at the 1-1 point: the defender's stone in atari at the 2-1
# point among the attacker's stones is captured, and the attacker's stone
# stands where the defender would make its corner eye.
diagram
    |XO?
    |*XO
    +---
anchor X
class VALUE NO_SAFETY_CHECK
value 45

pattern A606
# The 2-1 point of the defender's corner space of two points on the
# second line beside its stone at the 1-2 point and four on the first
# line, the first line's end open to the attacker's stone beyond it,
# when that stone cannot be captured: the exact solver has it as the one
# kill with no to three outside liberties (the defender lives at the 2-1
# or the 3-1 point; the attacker's block at the open end fails).
diagram
    |XXXX?
    |X..X?
    |.*..O
    +-----
labels
    |XXXX?
    |X..X?
    |.*..e
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint !attack_code(e)

pattern A607
# Throw in next to the defender's string of three liberties, into a
# point where the stone stands in atari, when the string then has no
# defence: capturing the stone costs it the liberty it needed.
diagram
    X*
labels
    a*
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 60
constraint countlib(a) > 2 && countlib(a) < 4 && !safe_move(*, color) && !play_attack_defend_n(color, 0, 1, *, a)

pattern A608
# Descend to the 2-1 point from the attacker's stone on the 2-2 point
# beside the defender's stone on the 1-2 point, in the corner space four
# points wide and two high whose wall is open at the end of the second
# line to the attacker's stone beyond it, when that stone cannot be
# captured: the stones may be captured, but the exact solver has it as
# the one kill when the wall has no outside liberty and as the
# attacker's best move, a ko, with one to three (with the wall closed
# there the defender lives).
diagram
    |XXXXX?
    |XO...O
    |.*..X?
    +------
labels
    |XXXXX?
    |XO...e
    |.*..X?
    +------
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint !attack_code(e)

pattern A609
# The 1-2 point under the attacker's first-line stone at the 1-3 point,
# inside the defender's corner group that stands on the second line: the
# stones may be captured.  In the L-shaped group of three and four
# without outside liberties the exact solver has it as the one way to a
# ko; in the L-shaped groups of other lengths it is one of the kills,
# the one way to a ko, or the group lives whatever the attacker plays.
diagram
    |.X?
    |OX?
    |*X?
    |...
    +---
anchor O
class VALUE NO_SAFETY_CHECK
value 35

pattern A610
# The side's form of A606: the first-line point under the first of the
# two second-line points of the defender's space on the side, beside its
# second-line stone, with four first-line points from its first-line
# stone to the open end and the attacker's stone beyond it, when that
# stone cannot be captured: the exact solver has it as the one kill with
# no to three outside liberties (the defender lives there or on the
# first-line point beyond it).
diagram
    XXXXX?
    XX..X?
    X.*..O
    ------
labels
    XXXXX?
    XX..X?
    X.*..e
    ------
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint !attack_code(e)

pattern A611
# Take the diagonal of the defender's eye opposite the one the attacker
# already holds, while the eye is only half: the eye becomes false.
diagram
    OX?
    X.X
    xX*
labels
    OX?
    aeX
    xX*
anchor X
class VALUE
value 60
constraint owl_topological_eye(e, color_of(a)) == 3

pattern A612
# The 3-1 point of the corner space three points wide and two high with
# the defender on the 2-2 point, the first line open one point further
# to the attacker's stone beyond it, when that stone cannot be captured:
# the exact solver has it as the one way to a ko, the ko the attacker
# takes first, with no or one outside liberty of the wall, also with
# the defender's wall beside the open end; with two the defender lives.
diagram
    |XXXX?
    |.X.X?
    |..*.O
    +-----
labels
    |XXXX?
    |.X.X?
    |..*.e
    +-----
anchor X
class VALUE
value 35
constraint !attack_code(e)

pattern A613
# The 2-1 point beside the defender's stone at the 1-1 point, from the
# attacker's stone above it: the eye at the 1-2 point becomes false and
# the 1-1 stone stands in atari; the defender fills the eye, or the
# attacker's capture there starts a ko.
diagram
    |O??
    |*X?
    |X.X
    +---
labels
    |O??
    |*X?
    |beX
    +---
anchor O
class VALUE
value 80
constraint !obvious_false_eye(e, color_of(b))

# ---------------------------------------------------------------------------
# Short strings at the goal: rescues, races and ataris
# ---------------------------------------------------------------------------

pattern A701
# Save the attacker's string of one or two liberties beside the goal
# that the defender could capture: the capture would give the dragon an
# eye or a way out.
diagram
    X?
    O*
labels
    X?
    a*
anchor O
class VALUE
value 65
constraint countlib(a) < 3 && attack_code(a) && !play_attack_defend_n(color, 1, 1, *, a)

pattern A702
# Connect the attacker's string of one or two liberties to the attacker's
# stone beside it, at the point beside the goal where the defender would
# cut them apart and take the string, when the joined string cannot be
# captured: the capture would give the dragon an eye or a way out.
diagram
    ?X?
    O*O
labels
    ?X?
    a*O
anchor O
trfno 8
class VALUE
value 35
constraint countlib(a) < 3 && attack_code(a) && !play_attack_defend_n(color, 1, 1, *, a)

pattern A703
# Capture the defender's stone in atari among three attacker stones:
# the capture joins them, before the defender saves the stone by
# playing there itself.
diagram
    ?O?
    OX*
    ?O?
anchor O
trfno 8
class VALUE
value 25

pattern A704
# Connect the attacker's first-line stone in atari under the defender's
# second-line stone, away from the defender's first-line stone beside it
# (the hane the defender has blocked): captured, it would give the
# defender an eye on the edge.  The safety test keeps only a joined
# string that cannot then be captured.
diagram
    ?X?
    XO*
    ---
anchor O
trfno 8
class VALUE
value 25

pattern A705
# Wedge into the defender's one-point jump, when the wedge holds and the
# defender can then not save both sides.
diagram
    ?.?
    X*X
labels
    ?.?
    a*b
anchor X
class VALUE
value 80
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern A705b
# Wedge into the defender's one-point jump on the second line, the first
# line open under it, when the defender can then not save both sides.
diagram
    X*X
    ?.?
    ---
labels
    a*b
    ?.?
    ---
anchor X
class VALUE
value 80
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern A706
# Double atari on two defender strings of two liberties that touch only
# diagonally, when the defender cannot save both.
diagram
    X*
    oX
labels
    a*
    ob
anchor X
trfno 8
class VALUE
value 80
constraint countlib(a) == 2 && countlib(b) == 2 && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern A707
# Extend the attacker's string in atari with an atari on the defender's
# string of two liberties beside it, when the defender's string can then
# not be saved: the extension wins the race it was losing.
diagram
    O*X
labels
    a*b
anchor O
trfno 8
class VALUE
value 35
constraint countlib(a) == 1 && countlib(b) == 2 && !play_attack_defend_n(color, 0, 1, *, b)

pattern A708
# Cut between the defender's diagonal strings from the attacker's stone
# beside the cutting point, the point the defender needs to connect
# them, when one of them is short of liberties and afterwards one of the
# two can be captured.
diagram
    XO
    *X
labels
    aO
    *b
anchor O
trfno 8
class VALUE SAFE_FOR_OPPONENT
value 30
constraint (countlib(a) < 3 || countlib(b) < 3) && play_attack_defend2_n(color, 1, 1, *, a, b)

pattern A709
# Fill a liberty of the defender's string of two or three liberties in a
# capturing race with the attacker's short string beside it, when the
# defender's string can then not be saved.
diagram
    ?X*
    ?O?
labels
    ?b*
    ?a?
anchor X
class VALUE
value 80
constraint countlib(b) < 4 && countlib(a) < 4 && countlib(a) > 1 && !play_attack_defend_n(color, 0, 1, *, b)

pattern A710
# Atari on the defender's wall stone of a one-point eye from outside: the
# defender fills its own eye to connect, or the stone is captured at the
# eye point.
diagram
    ?Xx?
    X.X*
    ?X??
labels
    ?Xx?
    Xeb*
    ?X??
anchor X
class VALUE
value 75
constraint countlib(b) == 2 && !obvious_false_eye(e, color_of(b))

pattern A711
# Capture the defender's two stones in atari among the attacker's
# stones, before the defender saves them by playing there itself: the
# capture joins the attacker's stones around them.
diagram
    ?OO?
    OXX*
    ?OO?
anchor X
trfno 8
class VALUE
value 30

pattern A712
# Capture the defender's first-line stone in atari outside the goal, next
# to the attacker's first-line stone under the goal: the capture gives the
# attacker's stone inside the defender's eye space back the liberty the
# defender's stone had taken, so that the defender can no longer win the
# race against it and the eye space it fills stays false.
diagram
    ?OX
    *XO
    ---
anchor O
trfno 8
class VALUE
value 25

pattern A713
# Atari on the defender's string of two liberties when it can then not
# be saved: the extension runs into the attacker's stones or a ladder.
diagram
    X*
labels
    a*
anchor X
trfno 8
class VALUE
value 75
constraint countlib(a) == 2 && !play_attack_defend_n(color, 0, 1, *, a)

pattern A714
# Take a liberty of the defender's string of three liberties when the
# string can then not be saved: short of liberties, it cannot get out of
# the net or the ladder that follows.
diagram
    X*
labels
    a*
anchor X
trfno 8
class VALUE
value 35
constraint countlib(a) == 3 && !play_attack_defend_n(color, 0, 1, *, a)

# ---------------------------------------------------------------------------
# Shutting the dragon in: wedges, blocks and captures toward the open
# ---------------------------------------------------------------------------

pattern A801
# Wedge into the defender's one-point jump between two attacker stones:
# the defender's own connecting point, and the parts are cut apart.
diagram
    ?O?
    X*X
    ?O?
anchor X
trfno 8
class VALUE SAFE_FOR_OPPONENT
value 75

pattern A802
# The first-line point between the defender's and the attacker's
# first-line stones, which both want: the defender's push there would
# widen its eye space along the edge.
diagram
    ?.?
    X*O
    ---
anchor X
class VALUE SAFE_FOR_OPPONENT
value 50

pattern A803
# Block the head of the defender's stone between two attacker stones, the
# one way out toward the open.
diagram
    ?.?
    ?.?
    .*.
    OXO
labels
    ?b?
    ?a?
    .*.
    OXO
anchor X
trfno 8
class VALUE
value 65
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern A804
# Atari on the defender's string of two liberties from the side of its
# way out, when the string can then not be saved: the ladder or the net
# shuts the dragon in.
diagram
    X*..
labels
    a*ef
anchor X
trfno 8
class VALUE
value 80
constraint countlib(a) == 2 && owl_escape_value(e) + owl_escape_value(f) > 0 && !play_attack_defend_n(color, 0, 1, *, a)

pattern A805
# Block the defender's crawl on the third line under the end of the
# attacker's fourth-line wall: the defender's base along the side ends
# there.
diagram
    OOO
    XX*
    ...
    ...
    ---
anchor O
class VALUE
value 35

pattern A806
# Block on the second line between the defender's second-line stone and
# the attacker's stone two points from it, the defender's extension
# along the edge.
diagram
    ?.?
    X*O
    ...
    ---
anchor X
class VALUE
value 45

pattern A807
# Block on the third line beside the defender's third-line stone, on
# the attacker's second-line stone below: the block is connected and the
# defender's base along the side ends there.
diagram
    ?.?
    X*.
    .O.
    ...
    ---
anchor O
class VALUE
value 40

pattern A808
# Block the defender's crawl on the second line under the attacker's
# third-line stone: the block is connected and the defender's base along
# the side ends there.
diagram
    ?O?
    X*.
    ...
    ---
anchor O
class VALUE
value 35

pattern A809
# Block the defender's crawl on the third line under the attacker's
# fourth-line stone, when the side beyond is open to the defender: the
# block is connected and the defender's base along the side ends there.
diagram
    ?O?
    X*.
    ...
    ...
    ---
labels
    ?O?
    X*b
    ...
    ...
    ---
anchor O
class VALUE
value 35
constraint owl_escape_value(b) > 0

pattern A810
# Block the defender's crawl on the fourth line under the attacker's
# fifth-line stone, when the side beyond is open to the defender: the
# block is connected and the defender's base along the side ends there.
diagram
    ?O?
    X*.
    ...
    ...
    ...
    ---
labels
    ?O?
    X*b
    ...
    ...
    ...
    ---
anchor O
class VALUE
value 35
constraint owl_escape_value(b) > 0

# ---------------------------------------------------------------------------
# Self-atari and ko: throw-ins, captures in ko and sacrifices
# ---------------------------------------------------------------------------

pattern A901
# Placement at the 1-2 point of the defender's first-line space of three
# in the corner beside the attacker's stone at its far end: the two
# stones die in atari, but their capture leaves a single eye.
diagram
    |XXX?
    |.*OX
    +----
anchor O
class VALUE NO_SAFETY_CHECK
value 80

pattern A902
# Throw in next to the defender's string of two liberties, into a point
# where the stone stands in atari, when the string then has no defence:
# the snapback and the throw-in that leaves it short of liberties.
diagram
    X*
labels
    a*
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 75
constraint countlib(a) == 2 && accurate_approxlib(*, color) == 1 && !play_attack_defend_n(color, 0, 1, *, a)

pattern A902b
# Throw in between two defender strings, when afterwards the defender
# cannot save both: capturing the stone fills a liberty of one of them.
diagram
    X*X
labels
    a*b
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 70
constraint (countlib(a) == 2 || countlib(b) == 2) && accurate_approxlib(*, color) == 1 && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern A903
# Placement at the corner of the defender's bent three on the edge, the
# first-line point under the second-line one: the point that joins the
# other two.
diagram
    ?X??
    X.X?
    X*.X
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A904
# Capture the defender's string in atari that could still be saved,
# when the capture is no ko: the capturing stone has a second liberty.
diagram
    X*
labels
    a*
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 70
constraint countlib(a) == 1 && accurate_approxlib(*, color) > 1 && does_attack(*, a)

pattern A905
# Capture the defender's first-line stone beside its eye on the edge: the
# capture is a ko, and winning it leaves no eye there.
diagram
    ?OX?
    OX*X
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 55

pattern A906
# Capture the defender's stone at the 1-1 point from the eye beside it:
# the capture is a ko, and winning it leaves no eye in the corner.
diagram
    |OX?
    |X*X
    +---
anchor X
class VALUE NO_SAFETY_CHECK
value 55

pattern A907
# Take the ko at the diagonal of the defender's eye on the first line:
# the capture of the defender's stone in atari beside it leaves the
# capturing stone with one liberty, and while it stands the eye is false.
diagram
    ??Xo?
    XX*Xo
    X.Xo?
    -----
labels
    ??Xo?
    XX*ao
    X.Xo?
    -----
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint countlib(a) == 1

pattern A908
# Take the ko at the 2-2 point, the one diagonal of the defender's eye at
# the 1-1 point: the capture of the defender's stone in atari at the 2-3
# point leaves the capturing stone with one liberty.
diagram
    |?Xo?
    |X*Xo
    |.Xo?
    +----
labels
    |?Xo?
    |X*ao
    |.Xo?
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint countlib(a) == 1

pattern A909
# Placement at the vital point of the defender's bulky five on the edge
# with its tail on the first line: the first-line point of the square
# beside the tail, which joins three of the others.
diagram
    ?XX??
    X..X?
    X.*.X
    -----
anchor X
class VALUE NO_SAFETY_CHECK
value 79

pattern A910
# Placement at the 1-2 point of the defender's first-line space of four
# in the corner, beside the attacker's stone at the 1-3 point, when the
# wall is not in atari: the space can no longer be split into two eyes.
diagram
    |XXXX?
    |.*O.X
    +-----
labels
    |aXXX?
    |.*O.X
    +-----
anchor O
class VALUE NO_SAFETY_CHECK
value 65
constraint countlib(a) > 1

pattern A911
# Placement beside the attacker's stone at the corner of the defender's
# bent four on the edge, on the first line, when the wall stone above
# the bent four is no lone stone: what is left is one eye.
diagram
    ?X???
    X.XX?
    XO*.X
    -----
labels
    ?a???
    X.XX?
    XO*.X
    -----
anchor O
class VALUE NO_SAFETY_CHECK
value 61
constraint countstones(a) > 1

pattern A912
# Placement beside the attacker's stone at one end of the defender's
# first-line space of three on the edge: captured, the two stones leave
# a space of two points, one eye.
diagram
    ?XXX?
    XO*.X
    -----
anchor O
class VALUE NO_SAFETY_CHECK
value 80

pattern A913
# Placement at the 1-2 point beside the attacker's stone at the 1-1 point
# of the defender's bent four in the corner (the 2-1, 1-1, 1-2 and 1-3
# points), when the wall stone at the 3-1 point is no lone stone.
diagram
    |X???
    |.XX?
    |O*.X
    +----
labels
    |a???
    |.XX?
    |O*.X
    +----
anchor O
class VALUE NO_SAFETY_CHECK
value 60
constraint countstones(a) > 1

pattern A914
# Placement at the centre of the defender's pyramid four on the edge
# beside the attacker's stone at one end of it, in the defender's eye
# space.
diagram
    ??X??
    ?X.X?
    XO*.X
    -----
labels
    ??a??
    ?X.X?
    XO*.X
    -----
anchor O
class VALUE NO_SAFETY_CHECK
value 90
constraint owl_eyespace(*, a)

pattern A915
# Placement at the 1-2 point, the centre of the defender's pyramid four
# in the corner, beside the attacker's stone at the 1-1 point, in the
# defender's eye space.
diagram
    |?X??
    |X.X?
    |O*.X
    +----
labels
    |?a??
    |X.X?
    |O*.X
    +----
anchor O
class VALUE NO_SAFETY_CHECK
value 95
constraint owl_eyespace(*, a)

pattern A916
# Placement at the 1-2 point beside the attacker's stone at the 1-1 point
# of the defender's first-line space of three in the corner: the
# defender's capture leaves one eye.
diagram
    |XXX?
    |O*.X
    +----
anchor O
class VALUE NO_SAFETY_CHECK
value 78

pattern A917
# Placement at the centre of the defender's pyramid four on the edge,
# the first-line point under the second-line one: the three points left
# are single eyes at most.
diagram
    ??X??
    ?X.X?
    X.*.X
    -----
anchor X
class VALUE NO_SAFETY_CHECK
value 90

pattern A1001
# Cut between the defender's stones where the defender's escape lies, when
# neither the cutting stone nor the attacker's stone beside it can be
# captured.
diagram
    XO
    *X
labels
    ac
    *b
anchor X
trfno 4
class VALUE SAFE_FOR_OPPONENT
value 80
constraint (owl_escape_value(a) >= 1 || owl_escape_value(b) >= 1) && !play_attack_defend2_n(color, 1, 1, *, *, c)

pattern A1001b
# The same cut with room for the cutting stone: the cut cannot be
# captured and the attacker's stone beside it holds.
diagram
    ?XO
    .*X
    ?.?
labels
    ?ac
    .*b
    ?.?
anchor X
trfno 4
class VALUE SAFE_FOR_OPPONENT
value 80
constraint (owl_escape_value(a) >= 1 || owl_escape_value(b) >= 1) && !play_attack_defend_n(color, 1, 1, *, *) && countlib(c) > 1

pattern A1002
# Wedge into the defender's one-point jump under the attacker's stone,
# when one side of the jump is the defender's way out and the wedge
# cannot be captured.
diagram
    ?O?
    X*X
    ?.?
labels
    ?O?
    a*b
    ?.?
anchor X
trfno 8
class VALUE
value 70
constraint (owl_escape_value(a) >= 1 || owl_escape_value(b) >= 1) && !play_attack_defend_n(color, 1, 1, *, *)

pattern A1003
# Cut through the defender's knight's move next to the attacker's wedged
# stone, when neither cutting stone can be captured.
diagram
    X*.
    ?OX
labels
    a*.
    ?cb
anchor X
class VALUE
value 65
constraint (owl_escape_value(a) >= 1 || owl_escape_value(b) >= 1) && !play_attack_defend2_n(color, 1, 1, *, *, c)

pattern A1004
# Wedge into the defender's two-point jump between the attacker's stones
# above and below it, when one side of the jump is the defender's way out
# and the wedge cannot be captured.
diagram
    ?O??
    X*.X
    ??O?
labels
    ?O??
    a*.b
    ??O?
anchor O
class VALUE
value 35
constraint (owl_escape_value(a) >= 1 || owl_escape_value(b) >= 1) && !play_attack_defend_n(color, 1, 1, *, *)

pattern A1005
# Hane in front of the defender's two stones crawling along the
# attacker's wall toward its way out, when the defender's cut behind the
# hane does not capture it.
diagram
    OO.?
    XX*.
labels
    OOc?
    XX*b
anchor O
class VALUE
value 35
constraint owl_escape_value(b) > 0 && !play_attack_defend_n(color, 1, 2, *, c, *)

pattern A1006
# Hane at the head of two defender stones from the attacker's wall, with
# no cut behind the hane.
diagram
    O*.
    OX.
    OX.
anchor O
class VALUE
value 65

pattern A1007
# Wedge between the attacker's stones into the defender's one-point jump
# that leads to its way out.
diagram
    ?O?
    X*X
    ?O?
labels
    ?O?
    a*b
    ?O?
anchor X
class VALUE
value 80
constraint owl_escape_value(a) >= 1 || owl_escape_value(b) >= 1

pattern A1008
# Block in front of the defender's stone that emerges between two
# attacker stones towards its way out.
diagram
    ?.?
    .*.
    OXO
labels
    ?a?
    .*.
    OXO
anchor X
class VALUE
value 65
constraint owl_escape_value(a) > 0

pattern A1008b
# Block one point away from the defender's stone that emerges between
# two attacker stones, when the stone is short of liberties.
diagram
    .*.
    ...
    OXO
labels
    .*.
    ...
    ObO
anchor X
trfno 8
class VALUE
value 50
constraint countlib(b) < 3 && owl_escape_value(*) > 0

pattern A1009
# Net the defender's two-liberty stone that runs out between the
# attacker's stones, when the stone then cannot be saved.
diagram
    ?.*
    OX.
    ?O?
labels
    ?.*
    Oa.
    ?O?
anchor O
trfno 8
class VALUE
value 31
constraint !play_attack_defend_n(color, 0, 1, *, a)

pattern A1010
# The cut between the defender's diagonal stones that also captures one
# of them.
diagram
    XO
    *X
labels
    XO
    *b
anchor X
trfno 8
class VALUE
value 70
constraint does_attack(*, b) && !play_attack_defend_n(color, 1, 1, *, *)

pattern A1011
# Block the head of the defender's two stones in the attacker's tube,
# where the defender's way out lies.
diagram
    ?.?
    .*.
    OXO
    OXO
labels
    ?a?
    .*.
    OXO
    OXO
anchor X
class VALUE
value 70
constraint owl_escape_value(a) > 0

pattern A1101
# Take the point between two attacker stones where the defender would break
# through the wall.
diagram
    ...
    O*O
    ?X?
labels
    .r.
    a*b
    ?X?
anchor O
trfno 4
class VALUE
value 93
constraint play_break_through_n(other, 2, *, r, a, r, b) == WIN

pattern A1101b
# The same with two attacker strings that are short of liberties.
diagram
    ...
    O*O
    ?X?
labels
    .r.
    a*b
    ?X?
anchor O
trfno 4
class VALUE
value 94
constraint play_break_through_n(other, 2, *, r, a, r, b) == WIN && countlib(a) < 5 && countlib(b) <= 4

pattern A1102
# Save the attacker's wall stone in atari: its capture would let the
# defender out or give it an eye.
diagram
    ?X?
    XO*
    ?X?
labels
    ?X?
    Xa*
    ?X?
anchor O
trfno 8
class VALUE
value 75
constraint countlib(a) == 1 && does_defend(*, a)

pattern A1103
# Close the gap between two attacker stones against the defender's
# two-stone push.
diagram
    O*O
    ?X?
    ?X?
anchor O
trfno 8
class VALUE
value 70

pattern A1104
# Capture the defender's stones pushed into the gap of the attacker's
# wall while they are in atari.
diagram
    ?X?
    OXO
    ?*?
labels
    ?X?
    OaO
    ?*?
anchor X
trfno 8
class VALUE
value 85
constraint countlib(a) == 1

pattern A1105
# Block beyond the defender's stone that pushed into the gap of the
# wall, when the block captures it.
diagram
    ?X?
    OXO
    .*.
labels
    ?X?
    OaO
    .*.
anchor X
trfno 8
class VALUE
value 80
constraint countlib(a) == 2 && !play_attack_defend_n(color, 0, 1, *, a)

pattern A1106
# Extend the attacker's two-liberty stone inside the defender's area,
# whose capture would give the defender eye space, when the defender's
# atari there would leave it no escape and the extension saves it.
diagram
    ?X?
    XO*
    ?.?
labels
    ?X?
    Xa*
    ?.?
anchor O
class VALUE
value 30
constraint vital_chain(a) && !play_attack_defend_n(other, 0, 1, *, a) && !play_attack_defend_n(color, 1, 1, *, a)

pattern A1107
# Prevent the defender's cut that would capture one of two attacker
# strings and give the goal an eye.
diagram
    O*
    XO
labels
    a*
    Xb
anchor O
trfno 4
class VALUE
value 95
constraint !play_attack_defend2_n(other, 0, 1, *, a, b) && vital_chain(a) && vital_chain(b)

pattern A1108
# Connect the attacker's diagonal in the wall where the defender's cut
# could not be captured.
diagram
    .O*
    ?XO
anchor O
class VALUE
value 80
constraint !play_attack_defend_n(other, 1, 1, *, *)

pattern A1109
# The third point of the second line of the rectangular eight on the
# edge, beside the attacker's stones on its first two points, the wall
# without outside liberties (its four liberties are the inside points
# next to it): the three stones on the second line leave one eye.
diagram
    ?XXXX?
    XOO*.X
    X....X
    ------
labels
    ?aXXX?
    XOO*.X
    X....X
    ------
anchor O
class VALUE
value 30
constraint countlib(a) == 4

pattern A1110
# Block the defender's crawl on the first line under the end of the
# attacker's wall.
diagram
    OOO
    XX*
    ---
anchor O
class VALUE
value 65

pattern A1111
# Block the defender's crawl on the second line under the end of the
# attacker's third-line wall.
diagram
    OOO
    XX*
    ...
    ---
anchor O
class VALUE
value 70

pattern A1112
# Hane in front of the defender's second-line crawl under the attacker's
# wall, when the defender's cut behind the hane fails.
diagram
    OO.
    XX*
    ...
    ---
labels
    OOc
    XX*
    ...
    ---
anchor O
class VALUE
value 75
constraint !play_attack_defend_n(color, 1, 2, *, c, *)

pattern A1201
# The 2-2 point between the attacker's stones on the 2-1 and 3-2 points
# of the corner space four points wide and two high, when the wall is
# not in atari: the three stones leave the defender one eye, however many
# outside liberties the wall has.
diagram
    |XXXX?
    |.*O.X
    |.O..X
    +-----
labels
    |aXXX?
    |.*O.X
    |.O..X
    +-----
anchor O
class VALUE
value 35
constraint countlib(a) > 1

pattern A1203
# Placement at the 1-2 point of the defender's bent three in the corner
# (the 2-2, 1-2 and 1-1 points), in the defender's eye space.
diagram
    |?X?
    |X.X
    |.*X
    +---
labels
    |?a?
    |X.X
    |.*X
    +---
anchor X
class VALUE NO_SAFETY_CHECK
value 80
constraint owl_eyespace(*, a)

pattern A1204
# Placement at the 1-2 point, the centre of the defender's pyramid four
# in the corner, joining the attacker's stone in atari at the 1-3 point:
# the two stones die, but what they leave is one eye.
diagram
    |?X??
    |X.X?
    |.*OX
    +----
labels
    |?X??
    |X.X?
    |.*bX
    +----
anchor O
class VALUE NO_SAFETY_CHECK
value 50
constraint attack_code(b)

pattern A1205
# Placement at the 2-1 point of the defender's bulky five in the corner
# with its tail at the 3-1 point, when the wall cannot be captured.
diagram
    |X??
    |.X?
    |*.X
    |..X
    +---
labels
    |a??
    |.X?
    |*.X
    |..X
    +---
anchor X
class VALUE NO_SAFETY_CHECK
value 85
constraint countlib(a) > 1

pattern A1206
# Placement at the 2-2 point of the defender's bulky five in the corner
# with its tail at the 2-3 point, when the wall cannot be captured.
diagram
    |XXX?
    |.*.X
    |..X?
    +----
labels
    |aXX?
    |.*.X
    |..X?
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 85
constraint countlib(a) > 1

pattern A1207
# The 3-2 point beside the attacker's stones on the 2-1 and 2-2 points of
# the corner space four points wide and two high, when the wall is not in
# atari: the three stones leave the defender one eye, however many
# outside liberties the wall has.
diagram
    |XXXX?
    |.O*.X
    |.O..X
    +-----
labels
    |aXXX?
    |.O*.X
    |.O..X
    +-----
anchor O
class VALUE
value 35
constraint countlib(a) > 1

pattern A1208
# Block on the second line beside the defender's second-line stone, on
# the attacker's first-line stone below: the block is connected and the
# defender's eye space along the edge ends there.
diagram
    ?.?
    X*.
    .O.
    ---
anchor O
class VALUE
value 45

pattern A1301
# The 2-1 point under the attacker's stones on the 2-2 and 3-2 points of
# the corner space four points wide and two high, when the wall is not in
# atari: the three stones leave the defender one eye, however many
# outside liberties the wall has.
diagram
    |XXXX?
    |.OO.X
    |.*..X
    +-----
labels
    |aXXX?
    |.OO.X
    |.*..X
    +-----
anchor O
class VALUE
value 35
constraint countlib(a) > 1

pattern A1302
# Placement on the first line at the second point from the end that the
# defender's first-line stone closes: the defender can no longer split
# the space into two eyes.
diagram
    XXXX
    .*.X
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 75

pattern A1303
# Placement in the middle of a first-line space of three points closed
# by the defender's first-line stones: the vital point of the straight
# three.
diagram
    XXXXX
    X.*.X
    -----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 80

pattern A1303b
# Placement in the middle of a first-line space of three points from the
# corner to the defender's first-line stone.
diagram
    |XXXX
    |.*.X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A1304
# Placement at the 1-2 point, the centre of the defender's pyramid four
# in the corner (the 1-1, 1-2, 1-3 and 2-2 points), in the defender's
# eye space.
diagram
    |?X??
    |X.X?
    |.*.X
    +----
labels
    |?a??
    |X.X?
    |.*.X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 90
constraint owl_eyespace(*, a)

pattern A1305
# Placement at the third point of the defender's first-line space of
# four on the edge, beside the attacker's stone at the second: the space
# can no longer be split into two eyes.
diagram
    ?XXXX?
    X.O*.X
    ------
anchor O
class VALUE NO_SAFETY_CHECK
value 79

pattern A1305b
# Crawl on the first line from the attacker's first-line stone to one
# point short of the defender's first-line stone.
diagram
    ?XXX
    O*.X
    ----
anchor O
class VALUE NO_SAFETY_CHECK
value 55

pattern A1306
# Placement at the vital point of the defender's bulky five on the edge
# with its tail on the second line: the second-line point of the square
# beside the tail.
diagram
    ?XXX?
    X.*.X
    X..X?
    -----
anchor X
class VALUE NO_SAFETY_CHECK
value 85

pattern A1307
# Placement at the 2-2 point of the rectangular six in the corner with
# an attacker stone on the 1-1 point: it kills, however many outside
# liberties the wall has.
diagram
    |XXX?
    |.*.X
    |O.?X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A1308
# Placement at the 2-2 point of the rectangular six in the corner with
# an attacker stone on the 3-1 point: it kills, however many outside
# liberties the wall has.
diagram
    |XXX?
    |.*.X
    |?.OX
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A1309
# Placement at the 1-3 point of the defender's first-line space of four
# in the corner, beside the attacker's stone at the 1-2 point, when the
# wall is not in atari.
diagram
    |XXXX?
    |.O*.X
    +-----
labels
    |aXXX?
    |.O*.X
    +-----
anchor O
class VALUE NO_SAFETY_CHECK
value 75
constraint countlib(a) > 1

pattern A1310
# Placement in the middle of the second line of the rectangular six on
# the edge with an attacker stone at one end of its first line: it kills.
diagram
    ?XXX?
    X.*.X
    XO..X
    -----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A1310b
# Placement in the middle of the second line of the rectangular six on
# the edge with an attacker stone in the middle of its first line: it
# kills, however many outside liberties the wall has.
diagram
    ?XXX?
    X.*.X
    X.O.X
    -----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 80

pattern A1311
# Descend to the first line from the attacker's stone wedged into the
# defender's second-line stones: the stones grow into a dead shape the
# defender must capture inside its eye space.
diagram
    XOX
    .*.
    ---
anchor O
trfno 8
class VALUE NO_SAFETY_CHECK
value 45

pattern A1312
# Placement in the middle of the second line of the rectangular six on
# the edge that attacker stones hold in the middle of its first line and
# at one end of its second line: it kills.
diagram
    ?XXX?
    XO*.X
    X.O.X
    -----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A1313
# The 2-3 point above the attacker's stones on the 2-1 and 2-2 points of
# the square nine in the corner: three stones up the middle leave the
# defender one eye, however many outside liberties the wall has.
diagram
    |XXXX
    |.*.X
    |.O.X
    |.O.X
    +----
anchor O
class VALUE
value 41

pattern A1314
# Descend under the attacker's stone in the middle of the second line of
# the rectangular six on the edge: it kills.
diagram
    ?XXX?
    X.O.X
    X.*.X
    -----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 80

pattern A1315
# The 1-2 point beside the attacker's stones on the 2-1 and 2-2 points of
# the square nine in the corner: the three stones, a bent three when
# captured, leave the defender one eye, however many outside liberties
# the wall has.
diagram
    |XXXX
    |...X
    |*O.X
    |.O.X
    +----
anchor O
class VALUE
value 39

pattern A1316
# Placement at the 2-2 point of the rectangular six in the corner with
# an attacker stone on the 2-1 point of its long side: it kills, however
# many outside liberties the wall has.
diagram
    |XXX?
    |.*.X
    |.O.X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A1317
# Placement at the 2-2 point of the rectangular six in the corner whose
# wall has no outside liberty (its four liberties are the inside points
# next to it): it kills.
diagram
    |XXXX
    |.*.X
    |...X
    +----
labels
    |aXXX
    |.*.X
    |...X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 85
constraint countlib(a) == 4

pattern A1318
# The 2-1 point of the rectangular six in the corner whose wall has one
# outside liberty (five in all): the placement there makes ko.
diagram
    |XXXX
    |...X
    |.*.X
    +----
labels
    |aXXX
    |...X
    |.*.X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(a) == 5

pattern A1319
# The 2-2 point of the square nine in the corner with an attacker stone
# on the 1-1 point, the wall short of liberties (one outside liberty at
# most): ko at best for the defender.
diagram
    |XXXX
    |...X
    |.*.X
    |O..X
    +----
labels
    |aXXX
    |...X
    |.*.X
    |O..X
    +----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(a) < 7

pattern A1319b
# The 2-3 point of the square nine in the corner with attacker stones on
# its 1-3 and 2-1 points: it kills, however many outside liberties the
# wall has.
diagram
    |XXXX
    |O*.X
    |...X
    |.O.X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 85

pattern A1320
# Placement at the 2-2 point of the rectangular six in the corner with
# an attacker stone on the 1-2 point of its short side: it kills,
# however many outside liberties the wall has.
diagram
    |XXX?
    |O*.X
    |...X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 80

pattern A1321
# Placement at the 2-2 point of the rectangular six in the corner beside
# the attacker's stone on the 3-2 point: it kills, however many outside
# liberties the wall has.
diagram
    |XXX?
    |.*OX
    |...X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 79

pattern A1322
# Descend to the 2-1 point under the attacker's stone on the 2-2 point
# of the rectangular six in the corner: it kills, however many outside
# liberties the wall has.
diagram
    |XXX?
    |.O.X
    |.*.X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 78

pattern A1323
# Fill the first-line point that makes the attacker's three stones in
# the defender's eye space a square four: captured, they leave a space
# of four points in a square, which makes one eye only.
diagram
    ?XX?
    XOOX
    .O*.
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 75

pattern A1324
# The 2-1 point under the attacker's stones on the 2-2 and 2-3 points of
# the square nine in the corner: three stones across the middle leave
# the defender one eye, however many outside liberties the wall has.
diagram
    |XXXX
    |.O.X
    |.O.X
    |.*.X
    +----
anchor X
class VALUE
value 90

pattern A1325
# The 2-2 point between the attacker's stones on the 1-2 and 3-2 points
# of the square nine in the corner: three stones across the middle leave
# the defender one eye, however many outside liberties the wall has.
diagram
    |XXXX
    |...X
    |O*OX
    |...X
    +----
anchor O
class VALUE
value 90

pattern A1326
# The 1-2 point of the square nine in the corner with attacker stones on
# its 2-1 and 3-2 points: it kills, however many outside liberties the
# wall has.
diagram
    |XXXX
    |...X
    |*.OX
    |.O.X
    +----
anchor X
class VALUE
value 90

pattern A1327
# The 3-2 point beside the attacker's stone on the 2-2 point of the
# corner space four points wide and two high: without outside liberties
# the defender dies, with them it is ko.
diagram
    |XXXX?
    |.O*.X
    |....X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 60

pattern A1328
# The 2-2 point beside the attacker's stone on the 3-2 point of the
# corner space four points wide and two high: without outside liberties
# the defender dies, with them it is ko.
diagram
    |XXXX?
    |.*O.X
    |....X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 58

pattern A1329
# Beside the attacker's stone on the second point of the second line of
# the rectangular eight on the edge, toward the middle: the defender
# keeps one eye and a ko.
diagram
    ?XXXX?
    X.O*.X
    X....X
    ------
anchor X
class VALUE NO_SAFETY_CHECK
value 55

pattern A1330
# The 3-2 point of the corner space four points wide and two high with
# an attacker stone on its 2-1 point, the wall short of liberties (one
# outside liberty at most): ko.
diagram
    |XXXXX
    |..*.X
    |.O..X
    +-----
labels
    |aXXXX
    |..*.X
    |.O..X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 40
constraint countlib(a) < 7

pattern A1331
# The 3-2 point of the corner space four points wide and two high with
# an attacker stone on its 3-1 point, the wall short of liberties (one
# outside liberty at most): ko.
diagram
    |XXXXX
    |..*.X
    |..O.X
    +-----
labels
    |aXXXX
    |..*.X
    |..O.X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 36
constraint countlib(a) < 7

pattern A1332
# The 3-1 point of the corner space of four points on the first line and
# two on the second with an attacker stone on its 2-2 point: ko, however
# many outside liberties the wall has.
diagram
    |XXXX?
    |XO.XX
    |..*.X
    +-----
labels
    |aXXX?
    |XO.XX
    |..*.X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint owl_eyespace(*, a)

pattern A1333
# The 2-1 point of the corner space of four points on the first line and
# two on the second with an attacker stone on its 3-2 point: ko, however
# many outside liberties the wall has.
diagram
    |XXXX?
    |X.OXX
    |.*..X
    +-----
labels
    |aXXX?
    |X.OXX
    |.*.bX
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint owl_eyespace(b, a)

pattern A1334
# The 2-3 point beside the attacker's stone on the 2-2 point of the
# square nine in the corner: ko, however many outside liberties the wall
# has.
diagram
    |XXXX
    |.*.X
    |.O.X
    |...X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 50

pattern A1335
# Beside the attacker's stone on the 3-1 point of the corner space of
# four points on the first line and two on the second, toward the
# corner, when the wall is not in atari: the two stones on the first
# line leave the defender one eye.
diagram
    |XXXX?
    |X..XX
    |.*O.X
    +-----
labels
    |aXXX?
    |X..XX
    |.*O.X
    +-----
anchor O
class VALUE NO_SAFETY_CHECK
value 81
constraint countlib(a) > 1

pattern A1336
# The first-line point under the empty second-line point of the
# defender's first-line space of four under a second-line space of two,
# on the edge, the other second-line point the attacker's: ko, however
# many outside liberties the wall has.
diagram
    ?XXXX?
    ?XO.X?
    X..*.X
    ------
labels
    ?aXXX?
    ?XO.X?
    X..*.X
    ------
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint owl_eyespace(*, a)

pattern A1334
# The 2-2 point under the attacker's stone on the 2-3 point of the
# square nine in the corner: ko, however many outside liberties the wall
# has.
diagram
    |XXXX
    |.O.X
    |.*.X
    |...X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 45

pattern A1335
# Beside the attacker's stone on the 2-1 point of the corner space of
# four points on the first line and two on the second: the two stones on
# the first line leave the defender one eye.
diagram
    |XXXX?
    |X..XX
    |.O*.X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 85

pattern A1336
# Beside the attacker's stone on the second point of the defender's
# first-line space of four under a second-line space of two, on the
# edge: the two stones on the first line leave the defender one eye.
diagram
    ?XXXX?
    ?X..X?
    X.O*.X
    ------
anchor X
class VALUE NO_SAFETY_CHECK
value 85

pattern A1401
# The 2-2 point above the attacker's stones on the 1-1 and 2-1 points of
# the rectangular six in the corner: captured, the three stones leave a
# bent three, one eye.  The move is safe only while the wall has no
# outside liberty, and it kills either way.
diagram
    |XXX?
    |.*.X
    |OO.X
    +----
anchor O
class VALUE
value 35

pattern A1402
# The 2-2 point above the attacker's stones on the 2-1 and 3-1 points of
# the rectangular six in the corner: captured, the three stones leave a
# bent three, one eye.  The move is safe only while the wall has no
# outside liberty, and it kills either way.
diagram
    |XXX?
    |.*.X
    |.OOX
    +----
anchor O
class VALUE
value 30

pattern A1501
# Take the ko that finishes the defender's two-liberty string.
diagram
    ?O
    X*
labels
    ?O
    a*
anchor O
class VALUE
value 35
constraint countlib(a) == 2 && accurate_approxlib(*, color) > 1 && finish_ko_helper(a)

pattern A1502
# Fill the defender's outside liberty between two attacker stones, so
# that the defender's ko capture does not save the string.
diagram
    ?O
    X*
    ?O
labels
    ?O
    a*
    ?O
anchor O
trfno 4
class VALUE
value 35
constraint countlib(a) == 2 && accurate_approxlib(*, color) > 1 && finish_ko_helper(a)

pattern A1503
# Take the ko that removes the defender's eye: the capture of the stone
# in atari leaves the capturing stone with one liberty.
diagram
    ?OX?
    OX*X
    ?OX?
labels
    ?OX?
    Oa*X
    ?OX?
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 60
constraint countlib(a) == 1 && accurate_approxlib(*, color) == 1

pattern A1601
# Placement at the centre of the defender's pyramid four on the edge
# whose three points stand on the second line over the fourth on the
# first, in the defender's eye space: the three points left are single
# eyes at most.
diagram
    ?XXX?
    X.*.X
    XX.XX
    -----
labels
    ?aXX?
    X.*.X
    XX.XX
    -----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 90
constraint owl_eyespace(*, a)

pattern A1602
# Placement at the centre of the defender's crossed five on the edge,
# the second-line point between the other four, in the defender's eye
# space: the four points left are single eyes at most.
diagram
    ?XXX?
    XX.XX
    X.*.X
    XX.XX
    -----
labels
    ?aXX?
    XX.XX
    X.*.X
    XX.XX
    -----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 50
constraint owl_eyespace(*, a)

pattern A1603
# Placement at the corner of the defender's bent three on the edge, the
# second-line point over the first-line one, in the defender's eye
# space: the point that joins the other two.
diagram
    ?XX?
    X*.X
    X.XX
    ----
labels
    ?aX?
    X*.X
    X.XX
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 82
constraint owl_eyespace(*, a)

pattern A1604
# Placement at the 1-1 point, the corner of the defender's bent three in
# the corner (the 1-1, 1-2 and 2-1 points), in the defender's eye space:
# the point that joins the other two.
diagram
    |XX?
    |.XX
    |*.X
    +---
labels
    |aX?
    |.XX
    |*.X
    +---
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 61
constraint owl_eyespace(*, a)

pattern A1605
# Placement at the 3-2 point of the defender's bulky five in the corner
# whose square stands one point from the corner on the first two lines,
# with its tail at the 3-3 point, in the defender's eye space: the
# square's point under the tail.
diagram
    |??X?
    |XX.X
    |X.*X
    |X..X
    +----
labels
    |??X?
    |aX.X
    |X.*X
    |X..X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint owl_eyespace(*, a)

pattern A1606
# Reduce the defender's string on the edge from the side: with a second
# move in a row the attacker would capture it.
diagram
    XXO?
    *.XO
    .X.?
    ----
labels
    XXO?
    *abO
    .X.?
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint !play_attack_defend_n(color, 0, 3, *, pass, a, b)

pattern A1607
# Placement at the 2-2 point, the centre of the defender's rabbity six in
# the corner (the corner square with the 2-3 and 3-2 points), in the
# defender's eye space: it kills, however many outside liberties the
# wall has.
diagram
    |XX??
    |X.XX
    |.*.X
    |..XX
    +----
labels
    |aX??
    |X.XX
    |.*.X
    |..XX
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint owl_eyespace(*, a)

pattern A1608
# Placement at the 1-2 point of the defender's bulky five in the corner
# whose square stands one point from the corner on the first two lines,
# with its tail at the 1-1 point: the point that joins the tail, the
# first line and the square.
diagram
    |XXX?
    |X..X
    |.*.X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 85

pattern A1608b
# Placement at the 2-2 point of the defender's bulky five in the corner
# whose square stands on the first two lines beside the defender's
# stones on the edge, with its tail at the 2-3 point: the square's point
# under the tail.
diagram
    |?X??
    |X.X?
    |X*.X
    |X..X
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 35

pattern A1609
# Placement at the centre of the defender's rabbity six on the edge, the
# second-line point with four of the others around it: it kills,
# however many outside liberties the wall has.
diagram
    ?XXX?
    XX.XX
    X.*.X
    XX..X
    -----
anchor X
class VALUE NO_SAFETY_CHECK
value 79
