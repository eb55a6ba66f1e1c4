# Owl defence patterns.
#
# Matched by the owl reader for the side defending a dragon (the goal), at
# every stone of the board, with the goal as the matcher's goal
# restriction: in every defence node, in the defence threats and for the
# defender of a semeai.  Each match proposes its move with the record's
# value; the three best moves are the node's pattern candidates, and a
# value above 99 makes the move a winning defence at once.  Unless a
# record has NO_SAFETY_CHECK, its move must be legal and safe for the
# defender; with SAFE_FOR_OPPONENT it must also be safe for the attacker.
# CUT moves do not join the goal.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the defender)         X  opponent stone (the attacker)
#   .  empty point                      *  the move (an empty point)
#   o  own stone or empty               x  opponent stone or empty
#   ?  any content, but on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Offsets are (row, column) from the anchor, the first stone of the
# anchor's kind in reading order: row down, column right.  Labels (letters
# in the label diagram) name points for constraints; "*" is the move point.
# "color" is the defender's colour, "other" the attacker's.
#
# The records come in sections: captures that settle the shape; the edge
# (second and first lines); the side; escape; the corner; the stones of
# the goal; eyes; true eyes; the vital points of the defender's own shape;
# threats to the enclosure; connections out; captures of the enclosing
# stones; shortage of liberties; shape in the open; and ko.

database owl_defendpat

# ---------------------------------------------------------------------------
# Captures that settle the shape
# ---------------------------------------------------------------------------

pattern D1
# Hane on the fourth line beside the attacker's capping stone: if the
# attacker wedges in and cuts below, the cutting stone is captured.
diagram
    ?X..
    O.*.
    O...
    ....
    ....
    ----
labels
    ?X..
    Oa*.
    Obc.
    ....
    ....
    ----
anchor X
class VALUE
value 75
constraint play_attack_defend_n(color, 1, 4, *, a, b, c, c)

pattern D2
# Capture the attacker's stone wedged into the own stones.
diagram
    ?O?
    OXO
    ?*?
anchor O
trfno 4
class VALUE
value 85

pattern D3
# Capture the stone the attacker threw in on the first line.
diagram
    ?O?
    OX*
    ---
anchor O
class VALUE
value 80

# ---------------------------------------------------------------------------
# The edge: the second and first lines
# ---------------------------------------------------------------------------

pattern D100
# Descend to the first line under the end of the second-line stones, where
# the attacker's stone beside them would hane.
diagram
    oOX
    .*.
    ---
anchor O
class VALUE
value 70

pattern D101
# Block the attacker's hane under the second-line stone from inside.
diagram
    oOX
    *X?
    ---
anchor O
class VALUE
value 75

pattern D102
# Hane on the first line under the attacker's lone second-line stone.
diagram
    ?.?
    OX.
    .*.
    ---
anchor O
class VALUE
value 55

pattern D103
# Block the attacker's crawl on the second line under the own wall.
diagram
    OO?
    *X?
    ..?
    ---
anchor O
class VALUE
value 75

pattern D104
# Hanging connection above the gap of two second-line stones when the
# attacker's cut there would capture one of them.
diagram
    X*.
    O.O
    ...
    ---
labels
    X*.
    a.O
    ...
    ---
anchor O
class VALUE
value 75
constraint attack_code(a) && !play_attack_defend_n(color, 1, 1, *, a)

pattern D104b
# Hanging connection above the gap of two stones in the open when the
# attacker's cut there would capture one of them.
diagram
    X*.
    O.O
    ?.?
labels
    X*.
    a.O
    ?.?
anchor O
class VALUE
value 70
constraint attack_code(a) && !play_attack_defend_n(color, 1, 1, *, a)

pattern D105
# Block the attacker's descent to the first line in front of it.
diagram
    OOX
    .*X
    ---
anchor O
class VALUE
value 75

pattern D106
# Extend on the second line under the attacker's third-line stone.
diagram
    ?.X?
    O*.?
    ...?
    ----
anchor O
class VALUE
value 50

pattern D107
# Cut the attacker's second-line hane from its third-line stone.
diagram
    ?.X?
    OX*?
    ...?
    ----
anchor O
class VALUE CUT
value 80

pattern D108
# Diagonal move down to the second line under the attacker's third-line
# stone.
diagram
    O.X
    .*.
    ...
    ---
anchor O
class VALUE
value 60

pattern D109
# Jump along the second line towards the attacker's third-line stone.
diagram
    ?..X
    O.*.
    ....
    ----
anchor O
class VALUE
value 60

pattern D110
# Block the attacker's monkey jump on the first line.
diagram
    ?O..?
    ?.*X?
    -----
anchor O
class VALUE
value 70

pattern D111
# Block the attacker's slide to the first line under the second-line stone.
diagram
    ?O.X
    .*X.
    ----
anchor O
class VALUE
value 75

pattern D112
# Hane on the second line under the attacker's third-line stone.
diagram
    ?X.
    O*.
    ...
    ---
anchor O
class VALUE
value 70

pattern D113
# Connect the second-line stones against the attacker's peep.
diagram
    ?X?
    O*O
    ...
    ---
anchor O
trfno 4
class VALUE
value 60

pattern D114
# Descend from the third line where the attacker has blocked it.
diagram
    OX?
    *.?
    ..?
    ---
anchor O
class VALUE
value 50

pattern D115
# Block the attacker's second-line stone next to the own second-line
# stone, when that stone has liberties to spare.
diagram
    ?..
    O*X
    ...
    ---
labels
    ?..
    a*X
    ...
    ---
anchor O
class VALUE
value 70
constraint countlib(a) > 2

pattern D116
# Hane on the third line round the attacker's stone on top of the
# second-line stone, when that string is strong.
diagram
    *X?
    .O?
    ..?
    ---
labels
    *X?
    .a?
    ..?
    ---
anchor O
class VALUE
value 50
constraint countlib(a) > 3

pattern D117
# Block the attacker's crawl on the first line, when the blocking stone
# has liberties.
diagram
    OO?
    *X?
    ---
anchor O
class VALUE
value 70
constraint accurate_approxlib(*, color) > 1

pattern D118
# Descend to the first line against the attacker's first-line stone when
# that stone can then be captured.
diagram
    ?O?
    X*.
    ---
labels
    ?O?
    a*.
    ---
anchor O
class VALUE
value 65
constraint play_attack_defend_n(color, 1, 1, *, a)

pattern D119
# Block the attacker's push along the second line under the own stone.
diagram
    .O.?
    .*XX
    ....
    ----
anchor O
class VALUE
value 70

pattern D120
# Stand on the third line beside the attacker's pushing stones.
diagram
    .*X
    .OX
    ...
    ---
anchor O
class VALUE
value 50

pattern D121
# Connect the diagonal on the first and second lines where the attacker's
# stone touches it.
diagram
    O*X
    .O.
    ---
anchor O
class VALUE
value 60

pattern D122
# Hane under the attacker's third-line stone when its cut behind the hane
# fails.
diagram
    OX?
    .*.
    ...
    ---
labels
    OX?
    a*.
    ...
    ---
anchor O
class VALUE
value 70
constraint play_attack_defend_n(color, 1, 2, *, a, a)

# ---------------------------------------------------------------------------
# The side: the base on the third and fourth lines
# ---------------------------------------------------------------------------

pattern D200
# Extend two points along the third line from the stone the attacker has
# attached to.
diagram
    .....
    XO.*.
    .....
    .....
    -----
anchor O
class VALUE
value 70

pattern D201
# Jump along the third line from the stone the attacker caps.
diagram
    .X..
    .O.*
    ....
    ....
    ----
anchor O
class VALUE
value 60

pattern D202
# Extend the two third-line stones under the attacker's fourth-line stone.
diagram
    .X..
    OO*.
    ....
    ....
    ----
anchor O
class VALUE
value 65

pattern D203
# Meet the attacker's approach on the third line in contact.
diagram
    ....
    O*X.
    ....
    ....
    ----
anchor O
class VALUE
value 70

pattern D204
# Descend from the fourth line where the attacker's fourth-line stone
# blocks.
diagram
    OX.
    *..
    ...
    ...
    ---
anchor O
class VALUE
value 50

pattern D205
# Diagonal move down to the third line under the attacker's fourth-line
# stone.
diagram
    O.X
    .*.
    ...
    ...
    ---
anchor O
class VALUE
value 60

pattern D206
# Hane on the third line under the attacker's fourth-line stone.
diagram
    ?X.
    O*.
    ...
    ...
    ---
anchor O
class VALUE
value 65

pattern D207
# Block the attacker's crawl on the third line under the own fourth-line
# stones.
diagram
    OO?
    *X?
    ..?
    ..?
    ---
anchor O
class VALUE
value 75

pattern D208
# Block the attacker's slide to the second line under the third-line
# stone.
diagram
    ?O.X
    .*X.
    ....
    ----
anchor O
class VALUE
value 75

pattern D209
# The point midway between the own third-line stone and the attacker's:
# the extension both sides want.
diagram
    .....
    O.*.X
    .....
    .....
    -----
anchor O
class VALUE SAFE_FOR_OPPONENT
value 80

pattern D209b
# Extend along the third line to the point under the attacker's
# approaching fourth-line stone, which the attacker wants as well.
diagram
    ....X
    O.*..
    .....
    .....
    -----
anchor O
class VALUE SAFE_FOR_OPPONENT
value 75

pattern D210
# Stand up to the third line beside the attacker's third-line stone.
diagram
    .*X
    .O.
    ...
    ---
anchor O
class VALUE
value 60

pattern D211
# Block the attacker's third-line approach under the own fourth-line
# stone.
diagram
    O.?
    *X?
    ..?
    ..?
    ---
anchor O
class VALUE
value 70

pattern D212
# Hane on the fourth line at the head of the attacker's two third-line
# stones.
diagram
    .*.?
    OXX?
    ....
    ....
    ----
anchor O
class VALUE
value 76

pattern D213
# Jump along the third line where the attacker's wedge would be captured.
diagram
    ...
    O.*
    ...
    ...
    ---
labels
    ...
    Oa*
    ...
    ...
    ---
anchor O
class VALUE
value 55
constraint play_attack_defend_n(color, 1, 2, *, a, a)

pattern D214
# Undercut the attacker's third-line stone on the second line.
diagram
    ..X.
    O.*.
    ....
    ----
anchor O
class VALUE
value 55

pattern D215
# Connect underneath the attacker's stone wedged between the own
# third-line stones.
diagram
    OXO
    .*.
    ...
    ---
anchor O
trfno 8
class VALUE
value 70

pattern D216
# Extend along the second line under the own third-line stones.
diagram
    OO.
    O.*
    ...
    ---
anchor O
class VALUE
value 55

pattern D217
# Hane under the attacker's stone attached beside the third-line stone.
diagram
    ....
    OX..
    .*..
    ....
    ----
anchor O
class VALUE
value 65

pattern D217b
# Hane over the attacker's stone attached beside the third-line stone.
diagram
    .*..
    OX..
    ....
    ....
    ----
anchor O
class VALUE
value 60

pattern D218
# Block the attacker's second-line hane under the end of the third-line
# stones.
diagram
    oOX
    *X?
    ...
    ---
anchor O
class VALUE
value 75

pattern D219
# Descend to the second line under the end of the third-line stones,
# where the attacker's stone beside them would hane, when the string
# above has liberties to spare.
diagram
    oOX
    .*.
    ...
    ---
labels
    oaX
    .*.
    ...
    ---
anchor O
class VALUE
value 65
constraint countlib(a) > 2

pattern D220
# Extend along the third line towards the own living stones.
diagram
    ooo....
    o..*.O.
    .......
    .......
    -------
labels
    abo....
    c..*.O.
    .......
    .......
    -------
anchor O
class VALUE
value 40
constraint somewhere(color, 2, a, b, c)

pattern D221
# Jump down from the fourth line to the second line beside the attacker's
# third-line stone.
diagram
    O..
    .X.
    *..
    ...
    ---
anchor O
class VALUE
value 55

pattern D222
# Block the attacker's stone attached under the third-line stones from
# the side of the group.
diagram
    OO.
    X*.
    ...
    ---
anchor O
class VALUE
value 60

pattern D223
# Push along the second line under the attacker's third-line stones when
# the pushing stone keeps its liberties.
diagram
    .XX.
    O*..
    ....
    ----
anchor O
class VALUE
value 60
constraint accurate_approxlib(*, color) > 2

pattern D224
# Extend along the fourth line from the stone the attacker presses from
# below.
diagram
    ....
    .O.*
    .X..
    ....
    ....
    ----
anchor O
class VALUE
value 50

pattern D225
# Block the attacker's push on the fourth line above the own third-line
# stone.
diagram
    *X.
    O..
    ...
    ...
    ---
anchor O
class VALUE
value 50

# ---------------------------------------------------------------------------
# Escape: running out into the open
# ---------------------------------------------------------------------------

pattern D300
# Jump out between the attacker's stones towards the own side.
diagram
    X....
    O.*.?
    X....
labels
    X....
    O.*.a
    X....
anchor O
class VALUE
value 80
constraint owl_escape_value(a) > 1

pattern D301
# Extend out from the stone the attacker presses from both sides, towards
# room to run.
diagram
    X.?
    O*?
    X.?
labels
    X.?
    O*a
    X.?
anchor O
class VALUE
value 75
constraint owl_escape_value(a) > 0

pattern D302
# Extend out beside the attacker's wall.
diagram
    ?..
    X*.
    XO.
anchor O
class VALUE
value 70

pattern D303
# Crosscut the attacker's diagonal to get out.
diagram
    ?.?
    OX.
    X*.
    ?.?
anchor O
class VALUE CUT
value 75

pattern D304
# Hane at the head of the attacker's stone beside the own stone, towards
# room to run.
diagram
    ?.?
    .*.
    OX.
    ?..
labels
    ?a?
    .*.
    OX.
    ?..
anchor O
class VALUE
value 75
constraint owl_escape_value(a) > 0

pattern D305
# Knight's move out between the attacker's stones, keeping the point in
# front of it open.
diagram
    X.?.
    O.*,
    X.?.
anchor O
class VALUE
value 50

pattern D306
# Jump out from the head of the own stones the attacker presses on both
# sides.
diagram
    ...
    .*.
    ...
    XOX
    XOX
labels
    .a.
    .*.
    ...
    XOX
    XOX
anchor O
class VALUE
value 70
constraint owl_escape_value(a) > 0

pattern D307
# Knight's move out from the stone the attacker presses from below.
diagram
    ....
    ..*.
    O...
    X...
labels
    .ab.
    ..*.
    O...
    X...
anchor O
class VALUE
value 50
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D308
# Wedge into the gap of the attacker's one-point jump, the point it needs
# to connect, towards room to run, even if the wedging stone can be chased.
diagram
    ?.?
    X*X
    .O.
labels
    ?a?
    X*X
    .O.
anchor O
class VALUE NO_SAFETY_CHECK SAFE_FOR_OPPONENT
value 75
constraint owl_escape_value(a) > 0

pattern D308b
# Wedge into the attacker's knight's move from below to get out, even if
# the wedging stone can be chased.
diagram
    X..
    .*X
    .O.
labels
    X.a
    .*X
    .O.
anchor O
class VALUE NO_SAFETY_CHECK
value 60
constraint owl_escape_value(a) > 0

pattern D309
# Extend sideways out of the attacker's pincer, towards either side with
# room.
diagram
    X...
    O*..
    X...
labels
    X.a.
    O*..
    X.b.
anchor O
trfno 8
class VALUE
value 65
constraint owl_escape_value(a) > 0 || owl_escape_value(b) > 0

pattern D309b
# Extend the two stones sideways out of the attacker's pincer, towards
# either side with room.
diagram
    XX..
    OO*.
    XX..
labels
    XX.a
    OO*.
    XX.b
anchor O
trfno 8
class VALUE
value 70
constraint owl_escape_value(a) > 0 || owl_escape_value(b) > 0

pattern D310a
# Extend sideways from the capped stone towards room to run.
diagram
    .X..
    .O*.
    ....
labels
    .X..
    .O*a
    ....
anchor O
class VALUE
value 75
constraint owl_escape_value(a) > 0

pattern D310b
# Extend sideways from the head of the two capped stones towards room to
# run.
diagram
    .X..
    .O*.
    .O..
labels
    .X..
    .O*a
    .O..
anchor O
class VALUE
value 70
constraint owl_escape_value(a) > 0

pattern D311
# Diagonal step out away from the attacker's two stones below.
diagram
    ...
    .*.
    O..
    XX.
labels
    ..a
    .*.
    O..
    XX.
anchor O
class VALUE
value 45
constraint owl_escape_value(a) > 0

pattern D313
# Extend out from the stone the attacker presses from both sides.
diagram
    X..
    O*.
    X..
anchor O
class VALUE
value 55

pattern D314
# Push out between the attacker's stones on either side of the move.
diagram
    .X.
    O*.
    .X.
anchor O
class VALUE
value 60

pattern D315
# Knight's move out under the attacker's capping stone.
diagram
    ?X..
    .O.*
    ....
labels
    ?X..
    .O.*
    ...a
anchor O
class VALUE
value 60
constraint owl_escape_value(a) > 0

pattern D316
# Jump out past the attacker's stone blocking the straight extension.
diagram
    ..X.
    O...
    ..*.
    ....
labels
    ..X.
    O...
    ..*.
    ..a.
anchor O
class VALUE
value 50
constraint owl_escape_value(a) > 0

pattern D317
# Two-point jump out into the own side.
diagram
    X...
    O..*
    X...
anchor O
class VALUE
value 60
constraint owl_escape_value(*) > 1

pattern D318
# Extend out of atari from the stone the attacker surrounds on three
# sides, when the extension has liberties.
diagram
    .X.
    XO*
    .X.
labels
    .X.
    Xa*
    .X.
anchor O
class VALUE
value 85
constraint countlib(a) == 1 && accurate_approxlib(*, color) > 2

# ---------------------------------------------------------------------------
# The corner
# ---------------------------------------------------------------------------

pattern D400
# The 2-2 point between the own 2-3 and 3-2 stones, where the attacker's
# placement would capture one of them.
diagram
    |.O..
    |.*O.
    |....
    +----
labels
    |.a..
    |.*b.
    |....
    +----
anchor O
class VALUE
value 80
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern D401
# Block the attacker's hane at the 3-1 point from the 2-1 point, when the
# block has liberties.
diagram
    |..OX
    |.*X.
    +----
anchor O
class VALUE
value 75
constraint accurate_approxlib(*, color) > 1

pattern D402
# Descend to the 2-1 point beside the attacker's 3-2 stone.
diagram
    |.OX.
    |.*..
    +----
anchor O
class VALUE
value 70

pattern D403
# Block at the 1-2 point the attacker's hane down the side at the 1-3
# point.
diagram
    |XO..
    |*O..
    |....
    +----
anchor O
class VALUE
value 75

pattern D404
# Descend to the 1-3 point beside the 2-3 stone before the attacker's
# stone above comes down.
diagram
    |.X..
    |*O..
    |....
    |....
    +----
anchor O
class VALUE
value 77

pattern D405
# Capture the attacker's stone thrown in at the 1-2 point when it has no
# other liberty.
diagram
    |??.
    |XO.
    |*..
    +---
labels
    |??.
    |aO.
    |*..
    +---
anchor O
class VALUE
value 80
constraint countlib(a) == 1

pattern D406
# Block the attacker's crawl along the second line into the corner.
diagram
    |.OO
    |.*X
    |...
    +---
anchor O
class VALUE
value 77

pattern D407
# Hane on the first line under the attacker's second-line stone beside
# the corner.
diagram
    |.OX.
    |..*.
    +----
anchor O
class VALUE
value 55

pattern D408
# The 2-2 point joining the own 1-3 and 3-1 stones round the corner eye.
diagram
    |O...
    |.*..
    |..O.
    +----
anchor O
class VALUE
value 70

# ---------------------------------------------------------------------------
# The stones of the goal: cutting points and strings in danger
# ---------------------------------------------------------------------------

pattern D500
# Connect at the cutting point the attacker's stones flank.
diagram
    ?X?
    O*O
    ?X?
anchor O
trfno 2
class VALUE
value 85

pattern D501
# Connect the gap of the own one-point jump at which the attacker peeps.
diagram
    ?X?
    O*O
    ?.?
anchor O
trfno 4
class VALUE
value 75

pattern D502
# Connect the stone the attacker has cut off and put in atari back to the
# group.
diagram
    ?X?.
    XO*O
    ?X?.
anchor O
class VALUE
value 85

pattern D503
# Extend the own string in atari along the second line, when the
# extension gets it liberties.
diagram
    ?X?.
    ?O*.
    ?X..
    ----
labels
    ?X?.
    ?a*.
    ?X..
    ----
anchor O
class VALUE
value 80
constraint countlib(a) == 1 && accurate_approxlib(*, color) > 2

pattern D504
# Capture the attacker's stone that has the own string in atari.
diagram
    ?O?
    OX*
    ?X?
labels
    ?O?
    Oa*
    ?X?
anchor O
class VALUE
value 85
constraint countlib(a) == 1

pattern D505
# Counter-atari the attacker's stone pressing the own string short of
# liberties, when the string is then safe.
diagram
    ?X.
    OX*
    ?O?
labels
    ?X.
    bX*
    ?a?
anchor O
class VALUE
value 70
constraint countlib(a) == 2 && !play_attack_defend_n(color, 1, 1, *, a) && !play_attack_defend_n(color, 1, 1, *, b)

pattern D506
# Solid connection behind the own stone the attacker could cut off and
# capture.
diagram
    ?X?
    .O.
    .*X
    ?O?
labels
    ?X?
    .a.
    .*X
    ?O?
anchor O
class VALUE
value 75
constraint attack_code(a) && !play_attack_defend_n(color, 1, 1, *, a)

pattern D507
# Jump ahead from the own string that the attacker presses from one side,
# when the jump saves it: it gets room to run without crawling.
diagram
    ?X??
    O.*.
    ?.??
labels
    ?X??
    a.*.
    ?.??
anchor O
class VALUE
value 80
constraint does_defend(*, a)

pattern D508
# Descend to the first line from the own second-line stone in atari,
# when the descent saves it (joining the own first-line stones, or getting
# liberties along the edge).
diagram
    ?X?
    XOX
    ?*?
    ---
labels
    ?X?
    XaX
    ?*?
    ---
anchor O
class VALUE
value 75
constraint countlib(a) == 1 && does_defend(*, a)

pattern D509
# Save the two own strings the attacker's stone separates with the move
# that protects both.
diagram
    O.
    X*
    .O
labels
    a.
    X*
    .b
anchor O
class VALUE
value 75
constraint !play_attack_defend2_n(other, 0, 1, *, a, b) && play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D510
# Defend the own string short of liberties by capturing the attacker's
# stone beside it.
diagram
    ?O?
    .X*
    .O?
labels
    ?b?
    .a*
    .O?
anchor O
class VALUE
value 80
constraint attack_code(b) && does_attack(*, a)

pattern D511
# Connect the own stone that the attacker could capture in a ladder back
# to the group.
diagram
    ?X??
    XO*O
    ?.??
labels
    ?X??
    Xa*O
    ?.??
anchor O
class VALUE
value 70
constraint attack_code(a) && !play_attack_defend_n(color, 1, 1, *, a)

pattern D512
# Connect solidly under the attacker's two stones pushing into the own
# shape.
diagram
    XX
    O*
    ?O
anchor O
class VALUE
value 75

pattern D513
# Connect the two own stones that the attacker's stones pinch from both
# sides: the attacker's stone between them would put both in atari.
diagram
    XOX
    .*.
    XOX
anchor O
trfno 2
class VALUE
value 85

# ---------------------------------------------------------------------------
# Eyes
# ---------------------------------------------------------------------------

pattern D600
# The 2-2 point that makes the corner eye at the 1-1 point true, before
# the attacker's stone nearby takes it.
diagram
    |??X
    |O*.
    |.O?
    +---
anchor O
class VALUE
value 85

pattern D601
# Close the eye at its mouth, the point where the attacker's stone would
# be safe beside its own stone.
diagram
    ?O?
    O.O
    ?*X
labels
    ?O?
    OaO
    ?*X
anchor O
class VALUE SAFE_FOR_OPPONENT
value 90
constraint !obvious_false_eye(a, color)

pattern D602
# The bend of the enclosed bent three: two eyes.
diagram
    ?OO?
    O*.O
    O.O?
    ?O??
labels
    ?OO?
    a*.O
    O.O?
    ?O??
anchor O
trfno 8
class VALUE
value 90
constraint owl_eyespace(*, a)

pattern D603
# The second-line point diagonal to the eye on the first line, before the
# attacker's stone beside it makes the eye false.
diagram
    OO*X
    O.O?
    ----
labels
    OO*X
    OaO?
    ----
anchor O
class VALUE
value 85
constraint owl_topological_eye(a, color) == 3

pattern D604
# Take the mouth of the eye, where the attacker's stone would stay
# connected to its string outside.
diagram
    OO?X
    O.*.
    ?O??
labels
    Ob?c
    Oa*.
    ?O??
anchor O
class VALUE
value 35
constraint owl_eyespace(a, b) && !obvious_false_eye(a, color) && !play_attack_defend_n(other, 1, 1, *, c)

pattern D605
# Block the attacker's first-line stone at the side of the eye on the
# edge.
diagram
    OOO?
    O.*X
    ----
anchor O
class VALUE
value 85

pattern D606
# The 1-1 point of the bent three in the corner: an eye on each side.
diagram
    |OO?
    |.O?
    |*.O
    +---
labels
    |aO?
    |.O?
    |*.O
    +---
anchor O
class VALUE
value 80
constraint owl_eyespace(*, a)

pattern D607
# The diagonal point that makes the eye in the open true, where the eye
# would otherwise be half an eye.
diagram
    ?O?
    O.O
    ?O*
labels
    ?O?
    OaO
    ?O*
anchor O
trfno 8
class VALUE
value 85
constraint owl_topological_eye(a, color) == 3 && !obvious_false_eye(a, color)

pattern D608
# The middle of the straight three on the first line: an eye at each
# end.
diagram
    ?OOO?
    O.*.O
    -----
labels
    ?OOO?
    a.*.O
    -----
anchor O
trfno 8
class VALUE
value 90
constraint owl_eyespace(*, a)

pattern D609
# The centre of the enclosed crossed five.
diagram
    ??O??
    ?O.O?
    O.*.O
    ?O.O?
    ??O??
anchor O
trfno 8
class VALUE
value 85

pattern D610
# The centre of the enclosed pyramid four.
diagram
    ?OOO?
    O.*.O
    ?O.O?
    ??O??
labels
    ?OOO?
    a.*.O
    ?O.O?
    ??O??
anchor O
trfno 8
class VALUE
value 90
constraint owl_eyespace(*, a)

pattern D611
# The middle of the enclosed straight three.
diagram
    ?OOO?
    O.*.O
    ?OOO?
labels
    ?OOO?
    a.*.O
    ?OOO?
anchor O
trfno 8
class VALUE
value 90
constraint owl_eyespace(*, a)

pattern D612
# The bend of the bent three on the edge, on the first line.
diagram
    ?OO?
    O.O?
    O*.O
    ----
anchor O
class VALUE
value 85

pattern D613
# The middle of the straight three on the first line in the corner.
diagram
    |OOO?
    |.*.O
    +----
anchor O
class VALUE
value 90

pattern D614
# The vital point of the enclosed bulky five.
diagram
    ?OO??
    O..O?
    O.*.O
    ?OOO?
labels
    ?OO??
    a..O?
    O.*.O
    ?OOO?
anchor O
class VALUE
value 85
constraint owl_eyespace(*, a)

pattern D615
# The centre of the enclosed rabbity six.
diagram
    ??O??
    ?O.O?
    O.*.O
    ?O..O
    ??OO?
labels
    ??O??
    ?a.O?
    O.*.O
    ?O..O
    ??OO?
anchor O
trfno 8
class VALUE
value 80
constraint owl_eyespace(*, a)

pattern D616
# The centre of the pyramid four on the edge.
diagram
    ??O??
    ?O.O?
    O.*.O
    -----
labels
    ??O??
    ?a.O?
    O.*.O
    -----
anchor O
trfno 8
class VALUE
value 80
constraint owl_eyespace(*, a)

pattern D616a
# The centre of the pyramid four in the corner, at the 1-2 point.
diagram
    |?O??
    |O.O?
    |.*.O
    +----
labels
    |?O??
    |a.O?
    |.*.O
    +----
anchor O
class VALUE
value 80
constraint owl_eyespace(*, a)

pattern D617
# The vital point of the bulky five on the edge.
diagram
    ?OO??
    O..O?
    O.*.O
    -----
labels
    ?OO??
    a..O?
    O.*.O
    -----
anchor O
class VALUE
value 80
constraint owl_eyespace(*, a)

pattern D618
# The vital point of the bulky five in the corner, at the 1-2 point.
diagram
    |OO??
    |..O?
    |.*.O
    +----
labels
    |aO??
    |..O?
    |.*.O
    +----
anchor O
class VALUE
value 85
constraint owl_eyespace(*, a)

pattern D619
# Block the attacker's first-line stone at the 1-2 point, closing the
# corner eye.
diagram
    |OO?
    |.*X
    +---
anchor O
class VALUE
value 85

pattern D620
# Capture the attacker's stone on the diagonal of the eye, which makes
# the eye true.
diagram
    ?O??
    O.O?
    ?OX*
    ??O?
labels
    ?O??
    OeO?
    ?Oa*
    ??O?
anchor O
class VALUE
value 80
constraint countlib(a) == 1 && !obvious_false_eye(e, color)

pattern D621
# The bend of the bent three on the edge, on the second line.
diagram
    ?OO?
    O*.O
    O.O?
    ----
anchor O
class VALUE
value 85

pattern D622
# Block at the 1-2 point the attacker's first-line stone that would come
# safely into the corner eye space.
diagram
    |O??
    |.O?
    |.*X
    +---
labels
    |O??
    |ab?
    |.*X
    +---
anchor O
class VALUE SAFE_FOR_OPPONENT
value 80
constraint owl_eyespace(a, b)

pattern D623
# Capture the attacker's stone at the eye point, unless the attacker's
# living stones on both far diagonals would leave the eye false.
diagram
    ?O?
    OX*
    ?O?
labels
    aO?
    OX*
    bO?
anchor O
trfno 8
class VALUE NO_SAFETY_CHECK
value 95
constraint !somewhere(other, 0, a) || !somewhere(other, 0, b)

# ---------------------------------------------------------------------------
# True eyes
# ---------------------------------------------------------------------------

pattern D700
# Close the eye on the first line from above, between the own second-line
# stones on its diagonals.
diagram
    O*O
    O.O
    ---
anchor O
trfno 8
class VALUE
value 80

pattern D701
# Close the eye on the second line beside the true eye on the first line.
diagram
    O*??
    O.O?
    ?O.O
    ----
labels
    O*??
    Oba?
    ?OcO
    ----
anchor O
class VALUE
value 70
constraint owl_topological_eye(b, color_of(a)) > 1 && owl_topological_eye(c, color_of(a)) == 2

pattern D702
# Capture the attacker's stones in atari on the diagonal of the eye on the
# first line, where the attacker would otherwise run out.
diagram
    ??*?
    OOX?
    O.O?
    ----
labels
    ??*?
    OOa?
    O.O?
    ----
anchor O
class VALUE SAFE_FOR_OPPONENT
value 85
constraint countlib(a) == 1

pattern D703
# Extend the eye's wall stone that has only the eye and one more liberty:
# the attacker's atari would capture it and spoil the eye.
diagram
    ?OX?
    O.OX
    ?O*.
    ??.?
labels
    ?OX?
    O.aX
    ?O*.
    ??.?
anchor O
class VALUE
value 80
constraint countlib(a) == 2 && accurate_approxlib(*, color) > 2

pattern D704
# Connect the eye's wall stone that has only the eye and one more
# liberty to the own stones beside that liberty.
diagram
    ?OX?
    O.OX
    ?O*O
labels
    ?OX?
    O.aX
    ?O*O
anchor O
class VALUE
value 80
constraint countlib(a) == 2 && !play_attack_defend_n(color, 1, 1, *, a)

pattern D704b
# Connect the wall stone of the first-line eye that has only the eye and
# one more liberty to the own stone beside that liberty.
diagram
    ?X??
    XO*O
    O.O?
    ----
labels
    ?X??
    Xa*O
    O.O?
    ----
anchor X
class VALUE
value 80
constraint countlib(a) == 2 && !play_attack_defend_n(color, 1, 1, *, a)

pattern D705
# Capture the attacker's stones in atari on the diagonal of the eye on
# the first line, from beside them.
diagram
    ????
    OOX*
    O.O?
    ----
labels
    ????
    OOa*
    O.O?
    ----
anchor O
class VALUE
value 80
constraint countlib(a) == 1

pattern D706
# Capture the attacker's stone in atari at the 2-2 point, which makes the
# corner eye false; the attacker would otherwise save it there.
diagram
    |.*??
    |OX??
    |.O??
    +----
labels
    |.*??
    |Oa??
    |.O??
    +----
anchor O
class VALUE SAFE_FOR_OPPONENT
value 85
constraint countlib(a) == 1

pattern D707
# Capture the attacker's string in atari on the diagonal of the eye in the
# open.
diagram
    ?O??
    O.O?
    ?OXX
    ??*?
labels
    ?O??
    O.O?
    ?OaX
    ??*?
anchor O
class VALUE
value 75
constraint countlib(a) == 1

pattern D708
# Take the empty diagonal of the half eye in the open whose other
# diagonal the attacker holds: the eye becomes true.
diagram
    XO*
    O.O
    ?O?
labels
    XO*
    OeO
    ?O?
anchor X
class VALUE
value 75
constraint owl_topological_eye(e, color) == 3

pattern D709
# Atari the attacker's stone on the diagonal of the eye in the open, when
# it cannot get away.
diagram
    ?O??
    O.O?
    ?OX*
    ??.?
labels
    ?O??
    O.O?
    ?Oa*
    ??.?
anchor O
class VALUE
value 70
constraint countlib(a) == 2 && does_attack(*, a)

pattern D710
# Atari the attacker's stone on the second-line diagonal of the eye on the
# first line, when it cannot get away.
diagram
    ??.?
    OOX*
    O.O?
    ----
labels
    ??.?
    OOa*
    O.O?
    ----
anchor O
class VALUE
value 75
constraint countlib(a) == 2 && does_attack(*, a)

pattern D711
# Capture the attacker's string of three or more stones in atari beside
# the move: a large eye space where it stood.
diagram
    ?X?
    OX*
    ?O?
labels
    ?X?
    Oa*
    ?O?
anchor O
class VALUE
value 25
constraint countlib(a) == 1 && countstones(a) > 2

pattern D712
# Atari the attacker's stone at the 2-2 point of the corner eye, when it
# cannot get away.
diagram
    |.??
    |OX*
    |.O?
    +---
labels
    |.??
    |Oa*
    |.O?
    +---
anchor O
class VALUE
value 75
constraint countlib(a) == 2 && does_attack(*, a)

pattern D713
# Take the 2-2 point of the eye at the 1-1 point, which the attacker
# could occupy safely and make the eye false.
diagram
    |O*?
    |.O?
    +---
anchor O
class VALUE
value 86
constraint safe_move(*, other)

pattern D714
# Take the second-line diagonal of the eye on the first line, a point the
# attacker's stone above could safely occupy.
diagram
    ??X?
    OO*?
    O.O?
    ----
anchor O
class VALUE SAFE_FOR_OPPONENT
value 85

pattern D715
# Fill the inside of a two-eye space beside the own stone that is short
# of liberties: the attacker's stone there would not be a self-atari.
diagram
    ?X??
    XO*.
    ??..
labels
    ?X??
    Xa*.
    ??..
anchor X
class VALUE
value 35
constraint countlib(a) == 2 && accurate_approxlib(*, other) > 1 && owl_big_eyespace(*, a)

# ---------------------------------------------------------------------------
# The vital points of the defender's own shape
# ---------------------------------------------------------------------------

pattern D800
# The 1-1 point of the L-shaped second-line group with three stones on each
# arm, the first line closed at one end and the attacker's stone at the
# end of the other arm: it leaves no vital point to place at.
diagram
    |xX???
    |.O???
    |.O???
    |.OOO?
    |*...X
    +-----
anchor X
trfno 8
class VALUE
value 81

pattern D801
# The 1-2 point on the long arm of the L-shaped first-line space of two and
# four points round the corner, its ends closed.
diagram
    |X?????
    |.O????
    |.OOOO?
    |.*...X
    +------
anchor X
class VALUE
value 80

pattern D802
# The far end of the short arm of the L-shaped first-line space of two and
# four points round the corner, its ends closed.
diagram
    |X?????
    |*O????
    |.OOOO?
    |.....X
    +------
anchor X
class VALUE
value 80

pattern D803
# The 1-2 point on the side beside the corner stone of five or more
# second-line stones along the edge, under the attacker's stone: the
# straight space it leaves on the first line lives.
diagram
    |xX????
    |*OOOOO
    |......
    +------
anchor X
class VALUE
value 80

pattern D804
# Atari the attacker's stone placed on the first line under the wall from
# the closed end of the space: it can only run into the space.  Where
# the stone closing the end can be captured, capturing it comes first.
diagram
    ?OO?
    .X*X
    ----
labels
    ?OO?
    .X*b
    ----
anchor X
class VALUE
value 80
constraint !attack_code(b)

pattern D804b
# Atari the attacker's stone placed at the 2-1 point under the own 2-2
# stone from the 3-1 point, with the first line open beyond: it can only
# run into the corner, where it is in atari again.
diagram
    |oOOO?
    |.X*..
    +-----
anchor X
class VALUE
value 80

pattern D805
# The 1-2 point on the side beside the corner stone of the second-line
# stones that end in a descent to the first line: the first-line space
# of four that it leaves lives.
diagram
    |XX???
    |*OOOO
    |....O
    +-----
anchor X
class VALUE
value 80

pattern D805b
# The 1-2 point under the two second-line stones on the side that end in
# a descent to the first line, in the L-shaped space round the corner.
diagram
    |OO??
    |.O??
    |*OO?
    |...x
    +----
anchor O
class VALUE
value 80

pattern D806
# The 1-1 point of the bent five round the corner, under three
# second-line stones and the own stone above the 1-2 point, the first
# line closed by an attacker stone that cannot be captured.
diagram
    |O????
    |.OOO?
    |*...X
    +-----
labels
    |O????
    |.OOO?
    |*...a
    +-----
anchor O
class VALUE
value 90
constraint !attack_code(a)

pattern D807
# Atari the attacker's stone at the 1-1 point from the 2-1 point under
# the own 2-2 stone, when its escape to the 1-2 point would be a
# self-atari.
diagram
    |.O
    |X*
    +--
labels
    |aO
    |X*
    +--
anchor X
class VALUE
value 82
constraint !safe_move(a, other)

pattern D808
# Block the attacker's stone crawling along the first line under the own
# second-line stones, when it is not in atari (a stone in atari is
# captured instead).
diagram
    OO?
    X*?
    ---
labels
    OO?
    a*?
    ---
anchor O
class VALUE
value 90
constraint countlib(a) > 1

pattern D809
# The middle of the straight three on the first line between two own
# first-line stones: both eyes it makes are true.  The far end may also
# be open under the goal's second-line stone, the first line going on
# beyond it: the move still makes the eye at the near end, and the block
# at the three's far point answers the attacker's push at the end with the
# second eye.
diagram
    |O?
    |.o
    |*o
    |.o
    |o?
labels
    |O?
    |ao
    |*o
    |bo
    |cd
anchor O
trfno 8
class VALUE
value 95
constraint !obvious_false_eye(a, color) && !obvious_false_eye(b, color) && (!is_legal(c, color) || owl_goal_dragon(d))

pattern D810
# The middle of the straight three on the first line in the corner, under
# the own stone at the 1-2 point: both eyes it makes are true.  The first
# line may also go on beyond the three, under the goal's stone at the 4-2
# point: the move still makes the corner eye, and the block at the 3-1
# point answers the attacker's push there with the second eye.
diagram
    ?ooO|
    o.*.|
    ----+
labels
    dooO|
    ca*b|
    ----+
anchor O
class VALUE
value 95
constraint !obvious_false_eye(a, color) && !obvious_false_eye(b, color) && (!is_legal(c, color) || owl_goal_dragon(d))

pattern D811
# The middle of the second line of the rectangular six on the edge when
# the attacker has placed at the middle of the first line.
diagram
    ?OOO?
    O.*.O
    O.X.O
    -----
anchor X
trfno 8
class VALUE
value 81

pattern D812
# The middle of the first line of the rectangular six on the edge when
# the attacker has placed at the middle of the second line.
diagram
    ?OOO?
    O.X.O
    O.*.O
    -----
anchor X
trfno 8
class VALUE
value 81

pattern D813
# The middle of the second line of the rectangular six on the edge when
# the attacker has placed at a first-line corner of it.
diagram
    ?OOO?
    O.*.O
    OX..O
    -----
anchor X
class VALUE
value 80

pattern D814
# The first-line point under the second of the attacker's two stones
# pushed into the second line of the rectangular six on the edge.
diagram
    ?OOO?
    OXX.O
    O.*.O
    -----
anchor X
class VALUE
value 80

pattern D815
# The middle of the second line of the rectangular six on the edge when
# the attacker holds a second-line corner and the middle of the first
# line.
diagram
    ?OOO?
    OX*.O
    O.X.O
    -----
anchor X
class VALUE
value 80

pattern D816
# Block the attacker's first-line crawl under the own second-line stones
# also where the group is too short of liberties to pass the safety
# test: the point beyond keeps the block's liberty.
diagram
    OO?
    X*.
    ---
anchor O
class VALUE NO_SAFETY_CHECK
value 76

pattern D817
# Block the attacker's first-line hane under the own second-line stone
# from inside, also where the group is too short of liberties to pass
# the safety test: the eye space on the edge depends on it.  The block
# must not be a self-atari.
diagram
    oOX
    *X?
    ---
anchor O
class VALUE NO_SAFETY_CHECK
value 80
constraint accurate_approxlib(*, color) > 1

pattern D818
# Capture the attacker's first-line hane stone in atari from under the
# attacker's second-line stone, after the own block beside it, even where
# the capturing stone is short of liberties (it may start a ko).
diagram
    XOO
    *XO
    ---
labels
    XOO
    *aO
    ---
anchor X
class VALUE NO_SAFETY_CHECK
value 89
constraint does_attack(*, a)

pattern D818b
# Capture the attacker's stones crawling along the first line under the
# own second-line stones when they are in atari, even where the capturing
# stone is short of liberties.
diagram
    OOO
    XX*
    ---
labels
    OOO
    aX*
    ---
anchor O
class VALUE NO_SAFETY_CHECK
value 90
constraint does_attack(*, a)

pattern D819
# The other middle point of the straight four on the first line between
# two own first-line stones, after the attacker's placement at one of
# them.
diagram
    ?oooo?
    O.X*.O
    ------
anchor O
class VALUE
value 90

pattern D820
# The 1-2 point of the square nine in the corner after the attacker's
# placement at the 2-2 point: the contact stone keeps the corner alive
# although the attacker can chase it, so the safety test is waived.  With
# the attacker also at the other 1-2 point it is the one move that lives;
# with the attacker at the 2-3 point beside the placement it makes ko.
diagram
    |OOOO
    |.x.O
    |xX.O
    |.*.O
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 95

pattern D820b
# The first-line point under the other end of seven second-line stones,
# the own stone already under the first end and the attacker's stones in
# the middle of the first line, which runs one point on under the
# attacker's stones closing both ends: when those stones cannot be
# captured, it keeps two eyes, and once the attacker has added a stone
# beside the placement it is the only point that does.
diagram
    ?XOOOOOOOX?
    X.O.xX..*.X
    -----------
labels
    ?bOOOOOOOc?
    X.O.xX..*.X
    -----------
anchor X
class VALUE NO_SAFETY_CHECK
value 95
constraint !attack_code(b) && !attack_code(c)

pattern D821
# The 3-1 point of the straight four on the first line in the corner,
# under the own stone at the 1-2 point, after the attacker's placement at
# the 2-1 point.
diagram
    ?oooO|
    O.*X.|
    -----+
anchor O
class VALUE
value 86

pattern D822
# The first-line point under an end of seven second-line stones after the
# attacker's placement at the middle of the first line, when the attacker
# stones closing both ends cannot be captured.
diagram
    XOOOOOOOX
    x*..X...x
    ---------
labels
    bOOOOOOOc
    x*..X...x
    ---------
anchor X
class VALUE
value 71
constraint !attack_code(b) && !attack_code(c)

pattern D823a
# The 2-1 point of the straight four on the first line in the corner,
# under the own stone at the 1-2 point, after the attacker's placement at
# the 3-1 point.
diagram
    ?oooO|
    O.X*.|
    -----+
anchor O
class VALUE
value 84

pattern D823b
# Atari the attacker's stone placed at the 3-1 point of the bent five round
# the corner from the 4-1 point: run towards the corner, it stays in
# atari, and the space keeps two eyes.
diagram
    |O????
    |.OOO?
    |..X*X
    +-----
anchor X
class VALUE
value 82

pattern D824
# The 1-2 point of the corner space under five second-line stones, the
# first line closed at the far end and the edge above it by attacker
# stones: it makes the corner eye and the second eye on the side.
diagram
    ?????OX|
    ?OoooO*|
    X......|
    -------+
anchor X
class VALUE
value 79

pattern D825
# The far end of the first line under seven second-line stones after the
# attacker's placement at the third point, when the attacker stones
# closing both ends cannot be captured.
diagram
    Xx|
    O.|
    O.|
    OX|
    O.|
    O.|
    O.|
    O*|
    Xx|
labels
    bx|
    O.|
    O.|
    OX|
    O.|
    O.|
    O.|
    O*|
    cx|
anchor X
class VALUE
value 60
constraint !attack_code(b) && !attack_code(c)

pattern D826
# Hane on the first line under the attacker's second-line stone beside
# the own stone, when that stone has two liberties: the hane ataris it.
diagram
    --
    *.
    XO
labels
    --
    *.
    aO
anchor O
class VALUE
value 81
constraint countlib(a) == 2

pattern D827
# The 2-1 point of the L-shaped corner group after the attacker's
# placement at the 3-1 point: the placement cannot connect out towards the
# corner, and the corner keeps its eye.
diagram
    ------+
    X..X*.|
    ?OoOO.|
    ????O.|
    ?????X|
anchor X
class VALUE
value 77

pattern D828
# The first-line point under the end of the second-line stones, beyond
# the attacker's placement at the second point: the placement cannot
# connect out and the first line keeps two eyes.
diagram
    XOO?
    x*X.
    ----
anchor X
class VALUE
value 95

pattern D829
# Atari the attacker's placement at the third point under the second-line
# stones from the far side, when it stands alone: driven towards the end
# of the stones it runs out of liberties.
diagram
    XOOOO
    x..X*
    -----
labels
    XOOOO
    x..a*
    -----
anchor X
class VALUE
value 72
constraint countlib(a) == 2

pattern D830
# The first-line point under an end of seven second-line stones after the
# attacker's placement at the middle of the first line, where the first
# line runs one point on under the attacker's stones closing both ends.
diagram
    ?XOOOOOOOX?
    X.*..X....X
    -----------
anchor X
class VALUE NO_SAFETY_CHECK
value 95

# ---------------------------------------------------------------------------
# Threats to the enclosure
# ---------------------------------------------------------------------------

pattern D900
# Peep at the gap of the attacker's one-point jump in the enclosing wall.
diagram
    X.X
    ?*?
    ?O?
anchor O
trfno 8
class VALUE
value 45

pattern D901
# Atari the attacker's enclosing stone from the side it would run to: its
# other liberty is a self-atari for it.
diagram
    ?*?
    OXO
    ?.?
labels
    ?*?
    OXO
    ?a?
anchor O
trfno 8
class VALUE SAFE_FOR_OPPONENT
value 60
constraint !safe_move(a, other)

pattern D902
# Double atari on two enclosing stones that have two liberties each.
diagram
    OX?
    X*.
    ?.?
labels
    Oa?
    b*.
    ?.?
anchor X
trfno 8
class VALUE
value 75
constraint countlib(a) == 2 && countlib(b) == 2 && accurate_approxlib(*, color) > 1

pattern D903
# Atari the enclosing stones that have two liberties, when they cannot
# get away.
diagram
    ?O?
    OX*
    ?X?
labels
    ?O?
    Oa*
    ?X?
anchor O
trfno 8
class VALUE
value 80
constraint countlib(a) == 2 && does_attack(*, a)

pattern D904
# Crosscut the attacker's diagonal when one of its stones is short of
# liberties.
diagram
    XO
    *X
labels
    aO
    *b
anchor O
trfno 8
class VALUE
value 70
constraint countlib(a) < 3 || countlib(b) < 3

pattern D905
# Net the enclosing stone with the move on its diagonal.
diagram
    ?O??
    OX.?
    ?.*?
    ????
labels
    ?O??
    Oa.?
    ?.*?
    ????
anchor O
trfno 8
class VALUE
value 71
constraint does_attack(*, a)

pattern D906
# Hane at the head of the attacker's two enclosing stones.
diagram
    .*.
    OX.
    OX.
anchor O
trfno 8
class VALUE
value 60

pattern D907
# Jump out to the point between two of the attacker's enclosing stones.
diagram
    X.*.X
    ..O..
anchor O
trfno 8
class VALUE
value 45

pattern D908
# Capture the attacker's stones in atari that separate the goal from the
# own stones outside it.
diagram
    ?O?
    ?X*
    ?O?
labels
    ?b?
    ?a*
    ?c?
anchor O
trfno 8
class VALUE
value 86
constraint countlib(a) == 1 && owl_goal_dragon(c) && !owl_goal_dragon(b)

# ---------------------------------------------------------------------------
# Connections out
# ---------------------------------------------------------------------------

pattern D1000
# Take the point between own stones that matters to both sides: the
# attacker's cutting stone there could not be captured.
diagram
    O*
    XO
labels
    O*
    aO
anchor O
class VALUE CONNECTION
value 60
constraint safe_move(*, other) && !play_attack_defend_n(other, 1, 1, *, a)

pattern D1001
# Connect the one-point jump from the goal to the own stones outside it
# where the attacker peeps, when the attacker's wedge there would hold.
diagram
    ?X?
    O*O
labels
    ?X?
    a*b
anchor X
trfno 8
class VALUE SAFE_FOR_OPPONENT
value 77
constraint owl_goal_dragon(a) && !owl_goal_dragon(b)

pattern D1001b
# Connect the own first-line stone to the third-line stone above it at
# the second-line point between them, where the attacker peeps from the
# side: the wedge there would hold and cut the first-line stone off.
diagram
    ?O?
    X*.
    ?O?
    ---
anchor X
class VALUE SAFE_FOR_OPPONENT
value 77

pattern D1002
# Cross under the attacker's second-line stone on the first line to the
# own stone beyond it: the attacker's stone on either side of the move
# would be in atari.
diagram
    ??X??
    ?OXO?
    o.*.o
    -----
labels
    ??X??
    ?aXb?
    o.*.o
    -----
anchor X
trfno 8
class VALUE
value 80
constraint owl_goal_dragon(a) && !owl_goal_dragon(b)

pattern D1003
# Take the other middle point of the knight's move between own stones
# where the attacker has taken one: the attacker's cut there would hold.
diagram
    OX.
    .*O
anchor X
class VALUE
value 75
constraint safe_move(*, other) && !play_attack_defend_n(other, 1, 1, *, *)

pattern D1004
# Connect on the first line under the attacker's second-line stone, from
# the own second-line stone to the own first-line stone beyond it, where
# the attacker's cut would hold: the attacker's stone on the other side
# of the move would be in atari.
diagram
    ?OX?
    o.*O
    ----
anchor X
class VALUE
value 80
constraint safe_move(*, other)

pattern D1006
# Connect the goal to the own stone outside it at the open point of their
# diagonal, where the attacker already holds the other point and its cut
# there would hold.
diagram
    XO
    O*
labels
    Xa
    b*
anchor X
trfno 8
class VALUE
value 35
constraint owl_goal_dragon(a) && !owl_goal_dragon(b) && safe_move(*, other)

# ---------------------------------------------------------------------------
# Captures of the enclosing stones
# ---------------------------------------------------------------------------

pattern D1100
# Cut the attacker's diagonal at the crossing point opposite the own
# stone when the attacker cannot save both cut strings and either
# capture gives the goal an eye.
diagram
    X*
    OX
labels
    a*
    Ob
anchor X
trfno 4
class VALUE CUT
value 90
constraint !play_attack_defend2_n(color, 0, 1, *, a, b) && vital_chain(a) && vital_chain(b)

pattern D1101
# Push into the gap of the attacker's one-point jump: after the block on
# the far side the defender still breaks through the three stones.
diagram
    ...
    X*X
    ?O?
labels
    .r.
    a*b
    ?O?
anchor X
trfno 4
class VALUE
value 95
constraint play_break_through_n(color, 2, *, r, a, r, b) == WIN

pattern D1102
# Capture the enclosing string in atari whose capture gives the goal an
# eye.
diagram
    ?O?
    OX*
labels
    ?O?
    Oa*
anchor X
class VALUE
value 90
constraint countlib(a) == 1 && vital_chain(a)

pattern D1103
# Atari the attacker's enclosing stone on the second line toward the
# edge, when it cannot get away.
diagram
    ?O??
    OX*?
    ?..?
    ----
labels
    ?O??
    Oa*?
    ?..?
    ----
anchor X
class VALUE
value 80
constraint countlib(a) == 2 && does_attack(*, a)

pattern D1104
# Capture the attacker's stone that closes the edge: the defender's group
# lives at once.
diagram
    ??oo?
    .O..O
    ...*X
    .....
    -----
labels
    ??oo?
    .O..O
    ...*a
    .....
    -----
anchor O
class VALUE
value 100
constraint does_attack(*, a)

pattern D1105
# Wedge into the attacker's one-point jump between two own stones: it
# cuts the jump and joins the two.
diagram
    ?O?
    X*X
    ?O?
anchor X
trfno 8
class VALUE CUT
value 80

pattern D1106
# Capture the attacker's cutting stone in atari between two own stones.
diagram
    OXO
    ?*?
labels
    OaO
    ?*?
anchor X
trfno 8
class VALUE
value 90
constraint countlib(a) == 1

pattern D1107
# Capture the attacker's two first-line stones in atari under the own
# stones: their point becomes an eye.
diagram
    ?OO?
    OXX*
    ----
anchor X
class VALUE
value 81

pattern D1108
# Cut the attacker's first-line stone from its second-line stone when
# the attacker cannot save both.
diagram
    ?X*?
    ?OX?
    ----
labels
    ?a*?
    ?Ob?
    ----
anchor X
class VALUE CUT
value 90
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1108b
# Cut the attacker's diagonal above the goal's stone when the attacker
# cannot save both cut strings.
diagram
    X*.
    OX.
    ?O?
labels
    a*.
    Ob.
    ?g?
anchor X
class VALUE CUT
value 95
constraint owl_goal_dragon(g) && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1109
# Atari the attacker's two stones wedged between own stones, when they
# cannot get away.
diagram
    OXO
    ?X*
labels
    OXO
    ?a*
anchor X
class VALUE
value 80
constraint countlib(a) == 2 && does_attack(*, a)

pattern D1110
# Cut off the attacker's first-line stone by connecting along the first
# line, when the stone cut off can then be captured.
diagram
    ?OX?
    ?X*O
    ----
labels
    ?OX?
    ?a*O
    ----
anchor X
class VALUE CUT
value 80
constraint play_attack_defend_n(color, 1, 1, *, a)

pattern D1112
# Crosscut the attacker's diagonal when the attacker cannot save both of
# its stones.
diagram
    OX
    X*
labels
    Oa
    b*
anchor X
trfno 8
class VALUE CUT
value 90
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1113
# Wedge into the attacker's one-point jump from the own stone when the
# attacker cannot save both halves.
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
class VALUE CUT
value 90
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1114
# Atari the attacker's stone that cuts the own diagonal, from the side
# away from the own stones, when it cannot get away: the capture joins
# the stones it cuts.
diagram
    xO?
    OX*
    ?.?
labels
    xb?
    ca*
    ?.?
anchor X
trfno 8
class VALUE CUT
value 35
constraint does_attack(*, a) && (owl_goal_dragon(b) || owl_goal_dragon(c))

pattern D1115
# Capture the attacker's two cutting stones in atari between own stones.
diagram
    ?OO?
    OXX*
    ?OO?
anchor X
trfno 8
class VALUE
value 82

pattern D1116
# Atari the attacker's enclosing stone from the open side, onto the
# goal's stones, when it cannot get away.
diagram
    .*.
    ?X?
    ?O?
labels
    .*.
    ?a?
    ?O?
anchor X
trfno 8
class VALUE
value 80
constraint countlib(a) == 2 && does_attack(*, a)

pattern D1117
# Capture the attacker's first-line stone in atari under the own stone,
# from beside it.
diagram
    O?
    X*
    --
labels
    O?
    a*
    --
anchor X
class VALUE
value 80
constraint countlib(a) == 1

pattern D1118
# Capture the attacker's stone at the 1-1 point in atari.
diagram
    |O?
    |X*
    +--
anchor X
class VALUE
value 81

pattern D1119
# Net the attacker's enclosing stone that the own stones press on two
# sides.
diagram
    ?O?
    OX.
    ?.*
labels
    ?O?
    Oa.
    ?.*
anchor X
trfno 8
class VALUE
value 80
constraint countlib(a) == 2 && does_attack(*, a)

pattern D1120
# In the crosscut, atari the attacker's cutting stone from the open side
# toward the own stones, when it cannot get away.
diagram
    ?*?
    OXo
    XO?
labels
    ?*?
    Oao
    XO?
anchor X
class VALUE
value 80
constraint countlib(a) == 2 && does_attack(*, a)

pattern D1120b
# Capture the attacker's two stones pushed in from the second line to
# the first between the own stones: their points become eye space.
diagram
    ?O?
    OXO
    OX*
    ---
anchor X
class VALUE
value 82

pattern D1121
# Capture the attacker's stone at the 1-2 point from the 1-1 point; the
# point above the move is not the attacker's, so the capture is no ko.
diagram
    |oO?
    |*XO
    +---
anchor X
class VALUE
value 81


pattern D1122
# Capture the attacker's string in atari that puts the goal's string
# beside it in atari, where the string reaches past the bend.
diagram
    OX*
    ?X?
labels
    ga*
    ?X?
anchor X
class VALUE
value 90
constraint countlib(g) == 1 && countlib(a) == 1

pattern D1123
# Atari the attacker's two-liberty stone that the goal's stones press on
# two sides, from the side away from them, when it cannot get away.
diagram
    ?O?
    OX*
labels
    ?g?
    Oa*
anchor X
class VALUE
value 90
constraint owl_goal_dragon(g) && countlib(a) == 2 && does_attack(*, a)

pattern D1124
# Crosscut on the first line under the attacker's diagonal when the
# attacker cannot save both of its stones.
diagram
    OX?
    X*?
    ---
labels
    Oa?
    b*?
    ---
anchor X
class VALUE CUT
value 90
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1125
# Push into the gap between two enclosing stones toward the open.
diagram
    ???
    ?.?
    X*X
    ?O?
labels
    abc
    ?.?
    X*X
    ?O?
anchor X
trfno 8
class VALUE
value 79
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

pattern D1126
# Atari the attacker's first-line stone under the own second-line stone,
# from beside it on the first line, when it cannot get away along the
# edge; also where the stone is the end of a first-line string, and where
# the string is short of liberties already: the atari settles its capture.
diagram
    ?O?
    xX*
    ---
labels
    ?b?
    xa*
    ---
anchor X
class VALUE
value 25
constraint owl_goal_dragon(b) && !play_attack_defend_n(color, 0, 1, *, a)

pattern D1127
# Capture the attacker's three first-line stones in atari under the own
# stones: their points become eye space.
diagram
    ?OOO?
    OXXX*
    -----
anchor X
class VALUE
value 82

pattern D1128
# Capture the attacker's two stones pushed in at the 2-1 and 1-1
# points, from the 1-2 point.
diagram
    |O?
    |XO
    |X*
    +--
anchor X
class VALUE
value 81

pattern D1129
# Capture the attacker's two stones at the 1-1 and 1-2 points under the
# own stones, from the 1-3 point.
diagram
    |OO?
    |XX*
    +---
anchor X
class VALUE
value 80

pattern D1130
# Atari the attacker's stone wedged between two of the goal's stones,
# from the side away from the own stone beside its other liberty, when it
# cannot get away: its capture joins them.
diagram
    OO?
    .X*
    ?O?
labels
    Ob?
    .a*
    ?c?
anchor X
class VALUE
value 35
constraint owl_goal_dragon(b) && owl_goal_dragon(c) && does_attack(*, a)

pattern D1131
# Extend from the goal's stone between the two stones of the attacker's
# diagonal, each with two liberties, into a double atari, when the
# attacker cannot save both: their one escape, the connection at the
# other point of the diagonal, leaves them short of liberties.
diagram
    .X?
    X*O
labels
    .a?
    b*O
anchor X
trfno 8
class VALUE
value 35
constraint countlib(a) == 2 && countlib(b) == 2 && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1200
# Connect the three own stones at the point they share: the attacker's
# stone there would put all three in atari.
diagram
    XOX
    O*O
    X.X
anchor O
trfno 8
class VALUE
value 90

pattern D1201
# Atari the attacker's two-liberty string beside the goal's two-liberty
# string, when it cannot get away: short of liberties, it falls.
diagram
    OX*
labels
    ab*
anchor X
trfno 8
class VALUE
value 80
constraint owl_goal_dragon(a) && countlib(a) == 2 && countlib(b) == 2 && does_attack(*, b)

pattern D1202
# Connect the goal's two strings of two liberties each at the liberty
# they share, where the attacker's stone beside it would play a double
# atari.
diagram
    xO?
    O*X
    ?.?
labels
    xa?
    b*X
    ?.?
anchor X
class VALUE
value 86
constraint countlib(a) == 2 && countlib(b) == 2

pattern D1203
# Atari the attacker's two-liberty string beside the goal's two-liberty
# string from the side, when it cannot get away: short of liberties, it
# falls first.
diagram
    OX
    ?*
labels
    ga
    ?*
anchor X
class VALUE
value 80
constraint owl_goal_dragon(g) && countlib(g) == 2 && countlib(a) == 2 && does_attack(*, a)

pattern D1204
# Extend the goal's string in atari away from the attacker's stone, to
# a point where it has three liberties.
diagram
    ?.?
    O*?
    X??
labels
    ?.?
    a*?
    X??
anchor X
class VALUE
value 69
constraint owl_goal_dragon(a) && countlib(a) == 1 && accurate_approxlib(*, color) > 2

pattern D1205
# Connect the goal's string in atari to the own string beside it that
# has liberties to spare.
diagram
    O*O
    ?X?
labels
    a*b
    ?X?
anchor X
trfno 8
class VALUE
value 79
constraint countlib(a) == 1 && countlib(b) > 2

pattern D1206
# Capture the attacker's stone in atari, wedged into the bend of the
# goal's stones, that puts the goal's string beside it in atari.
diagram
    OX*
    ?O?
labels
    ga*
    ?O?
anchor X
class VALUE
value 90
constraint countlib(g) == 1 && countlib(a) == 1

# ---------------------------------------------------------------------------
# Shape in the open
# ---------------------------------------------------------------------------

pattern D1300
# Knight's move from the own stone into the open.
diagram
    ?..?
    O...
    ?.*.
    ??..
labels
    ?..?
    O...
    ?.*.
    ??.a
anchor O
class VALUE
value 45
constraint owl_escape_value(a) > 0

pattern D1300b
# Knight's move from the own stone under the attacker's stone on top of
# it, into the open.
diagram
    X..?
    O...
    ?.*.
    ??..
labels
    X..?
    O...
    ?.*.
    ??.a
anchor X
class VALUE
value 45
constraint owl_escape_value(a) > 0

pattern D1301
# Hane at the head of the attacker's stone beside the own stone, toward
# the open.
diagram
    ?.?
    .*.
    OX?
labels
    ?a?
    .*.
    OX?
anchor X
class VALUE
value 45
constraint owl_escape_value(a) > 0

pattern D1302
# Join two own stones diagonally where the attacker's cut could be
# captured, unless both are in the goal already.
diagram
    O.?
    .*O
    ?.?
labels
    a.?
    c*b
    ?.?
anchor O
class VALUE
value 80
constraint !(owl_goal_dragon(a) && owl_goal_dragon(b)) && play_attack_defend_n(color, 1, 2, *, c, c)

pattern D1303
# Diagonal step from the own stone into the open.
diagram
    O.?
    .*.
    ?..
labels
    O.?
    .*a
    ?bc
anchor O
trfno 8
class VALUE
value 50
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

pattern D1304
# Large knight's move from the own stone into the open (never to the
# edge, where it would only fill the own eye space).
diagram
    O...?
    ?..*.
    ??...
anchor O
class VALUE
value 35
constraint owl_escape_value(*) > 0

pattern D1305
# Extend ahead of the own two stones along the attacker's two stones,
# toward the open.
diagram
    XX.?
    OO*.
    ??..
labels
    XX.?
    OO*a
    ??..
anchor X
class VALUE
value 45
constraint owl_escape_value(a) > 0

pattern D1306
# Two-point jump from the own stone into the open.
diagram
    ?...?
    O..*.
    ?...?
anchor O
trfno 8
class VALUE
value 36
constraint owl_escape_value(*) > 0

pattern D1307
# One-point jump away from the own stone that the attacker's stone
# presses from above.
diagram
    X...
    O.*.
    ?...
anchor X
class VALUE
value 40
constraint owl_escape_value(*) > 0

pattern D1308
# Diagonal step from the own stone away from the attacker's stone
# beside it, toward the open.
diagram
    XO..
    ?.*.
    ?...
labels
    XO..
    ?.*a
    ?.b.
anchor X
class VALUE
value 45
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1309
# One-point jump ahead of the own two stones into the open.
diagram
    ?...?
    OO.*.
    ?...?
anchor O
trfno 8
class VALUE
value 45
constraint owl_escape_value(*) > 0

pattern D1309b
# One-point jump ahead of the own two stones along the attacker's two
# stones, into the open.
diagram
    XX...
    OO.*.
    ??...
anchor X
class VALUE
value 36
constraint owl_escape_value(*) > 0

pattern D1310
# Diagonal step from the end of the own two stones into the open.
diagram
    OO.?
    ??*.
    ??..
labels
    OO.?
    ??*a
    ??bc
anchor O
class VALUE
value 45
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

pattern D1311
# Knight's move from the end of the own two stones into the open.
diagram
    OO..?
    ??.*.
    ???..
anchor O
class VALUE
value 35
constraint owl_escape_value(*) > 0

pattern D1312
# One-point jump from the own stone beneath the attacker's stone on the
# diagonal of the gap.
diagram
    ?X..
    O.*.
    ?...
anchor X
class VALUE
value 35
constraint owl_escape_value(*) > 0

pattern D1313
# Extend from the own stone beside the attacker's stone that sits on top
# of it, toward the open.
diagram
    X..
    O*.
    ?..
labels
    X..
    O*a
    ?..
anchor X
class VALUE
value 35
constraint owl_escape_value(a) > 0

pattern D1314
# One-point jump from the own stone into the open, when the point itself
# lies in open space.
diagram
    ?...?
    O.*..
    ?...?
anchor O
trfno 8
class VALUE
value 35
constraint owl_escape_value(*) > 0

pattern D1315
# Hane at the head of the attacker's two stones beside the own two,
# toward the open.
diagram
    ?..?
    ?.*.
    ?OX?
    ?OX?
labels
    ?.a?
    ?.*b
    ?OX?
    ?OX?
anchor X
class VALUE
value 50
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1316
# Take the point between the own stone and the attacker's stone that
# both sides would use to get out.
diagram
    ?..
    O*X
    ?..
labels
    ?.a
    O*X
    ?.b
anchor X
trfno 8
class VALUE SAFE_FOR_OPPONENT
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0


pattern D1317
# Extend at the head of the own two stones before the attacker's stone
# beside it hanes there, toward the open.
diagram
    ?..
    X*.
    ?O?
    ?O?
labels
    ?ab
    X*.
    ?O?
    ?O?
anchor X
class VALUE
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1318
# Connect the own diagonal at its open point where the attacker's cut
# would join an attacker's stone beyond it and hold.
diagram
    XO?
    O*?
    ?X?
anchor X
class VALUE
value 25

pattern D1319
# Extend from the own lone stone of a crosscut straight away from the
# attacker's stone beside it, into the open: the proverb's answer to the
# crosscut, which takes the stone from two liberties to four before the
# attacker's atari (from one to three after it).  A stone of a longer
# string has liberties enough and need not extend.
diagram
    OX.?
    XO*.
    ?x.?
anchor O
trfno 8
class VALUE
value 25

pattern D1320
# Join the goal to the own stone beside it at the point between them, a
# point the attacker could also use.
diagram
    ?.?
    O*O
    ?.?
labels
    ?.?
    a*b
    ?.?
anchor O
trfno 2
class VALUE SAFE_FOR_OPPONENT
value 35
constraint !(owl_goal_dragon(a) && owl_goal_dragon(b))

pattern D1321
# Jump to the point midway between the own stone and the attacker's
# stone, which the attacker would also jump to.
diagram
    ?...?
    O.*.X
    ?...?
labels
    ?.a.?
    O.*.X
    ?.b.?
anchor X
trfno 8
class VALUE SAFE_FOR_OPPONENT
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0


pattern D1322
# Extend from the own stone to the point the attacker's stone would
# jump to, capping it; the attacker wants the point as much.
diagram
    ?...?
    X.*.?
    ?.O.?
labels
    ?.a.?
    X.*.?
    ?.O.?
anchor X
class VALUE SAFE_FOR_OPPONENT
value 35
constraint owl_escape_value(a) > 0

pattern D1323
# Diagonal step from the own stone over the attacker's stone beside it,
# to the point the attacker would take to seal the group.
diagram
    ?..?
    .*.?
    O.X?
labels
    ?ab?
    .*.?
    O.X?
anchor X
class VALUE SAFE_FOR_OPPONENT
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0



pattern D1324
# Stand up at the head of the own stone beside the attacker's stone,
# toward the open: the attacker's hane there would hold the own stone
# down.
diagram
    ?..?
    ?*.?
    ?OX?
labels
    ?ab?
    ?*.?
    ?OX?
anchor X
class VALUE SAFE_FOR_OPPONENT
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1325
# Take the point beside the own stone at the head of the attacker's stone
# diagonal to it, toward the open: the attacker's extension there would
# press the own stone down.
diagram
    ?..?
    ?...
    O*..
    ?X??
labels
    ?ab?
    ?...
    O*..
    ?X??
anchor X
class VALUE SAFE_FOR_OPPONENT
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1326
# Knight's move away from the attacker's stone that caps the own stone,
# toward the open.
diagram
    ?X..?
    ?...*
    ?O..?
anchor X
class VALUE
value 36
constraint owl_escape_value(*) > 0

pattern D1327
# One-point jump sideways from the own stone under the attacker's cap,
# toward the open.
diagram
    ?X...
    ?....
    ?O.*.
    ?...?
labels
    ?X...
    ?....
    ?O.*a
    ?...?
anchor X
class VALUE
value 30
constraint owl_escape_value(*) + owl_escape_value(a) > 0

pattern D1328
# Extend straight out from the own stone that the attacker's stones press
# from below and beside, toward the open.
diagram
    ?...?
    ?.*.?
    ?.OX?
    ??X??
labels
    ?abc?
    ?.*.?
    ?.OX?
    ??X??
anchor O
class VALUE
value 30
constraint owl_escape_value(a) + owl_escape_value(b) + owl_escape_value(c) > 0

pattern D1329
# Connect the own bamboo joint that the attacker has pushed into.
diagram
    OO
    X*
    OO
anchor X
trfno 8
class VALUE
value 25
pattern D1330
# Elephant's step (two points diagonally) from the own stone into the
# open: a light shape that runs faster than the diagonal step.
diagram
    ????
    ?...
    ?.*.
    ....
    O..?
labels
    ????
    ?.ab
    ?.*.
    ....
    O..?
anchor O
class VALUE
value 25
constraint owl_escape_value(*) > 0 && owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1331
# Wedge into the attacker's one-point jump in front of the own stone
# (the point between them left open) when the attacker cannot save both
# of its stones, one of them short of liberties.
diagram
    ?.?
    X*X
    ?.?
    ?O?
labels
    ?.?
    a*b
    ?.?
    ?O?
anchor X
trfno 8
class VALUE CUT
value 80
constraint (countlib(a) < 3 || countlib(b) < 3) && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1332
# One-point jump from the own stone ahead of the attacker's stone beside
# it, toward the open, before the attacker's hane at the head.
diagram
    ????
    ?..?
    ?*.?
    ?..?
    ?OX?
labels
    ????
    ?ab?
    ?*.?
    ?..?
    ?OX?
anchor X
class VALUE
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1333
# Cut the attacker's knight's move from beside the own stone when the
# attacker cannot save both sides, one of them short of liberties.
diagram
    ?X*?
    ?O.X
labels
    ?a*?
    ?O.b
anchor X
class VALUE CUT
value 80
constraint (countlib(a) < 3 || countlib(b) < 3) && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1333b
# Push out from the own stone through the attacker's knight's move and
# cut it, when the attacker cannot save both sides, one of them short of
# liberties.
diagram
    ?X.?
    ?O*X
labels
    ?a.?
    ?O*b
anchor X
class VALUE CUT
value 60
constraint (countlib(a) < 3 || countlib(b) < 3) && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1334
# One-point jump ahead out of the attacker's pincer of the own stone.
diagram
    ?...?
    ?.*.?
    ?...?
    ?XOX?
anchor X
trfno 8
class VALUE
value 35
constraint owl_escape_value(*) > 0


pattern D1335
# Wedge into the attacker's one-point jump beside the own stone under one
# of its ends, when the attacker cannot save both stones, one of them
# short of liberties.
diagram
    ?.?
    X*X
    O.?
labels
    ?.?
    a*b
    O.?
anchor X
class VALUE CUT
value 80
constraint (countlib(a) < 3 || countlib(b) < 3) && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1336
# Two-point jump sideways from the own stone under the attacker's cap,
# toward the open.
diagram
    ?X....?
    ?.....?
    ?O..*.?
    ?....??
labels
    ?X....?
    ?.....?
    ?O..*a?
    ?....??
anchor X
class VALUE
value 25
constraint owl_escape_value(*) + owl_escape_value(a) > 0

pattern D1337
# Cut the attacker's knight's move at its inner point, diagonal to the
# own stone, when the attacker cannot save both sides, one of them short
# of liberties.
diagram
    ?X.?
    ?.*X
    ?O??
labels
    ?a.?
    ?.*b
    ?O??
anchor X
class VALUE CUT
value 80
constraint (countlib(a) < 3 || countlib(b) < 3) && !play_attack_defend2_n(color, 0, 1, *, a, b)

pattern D1338
# Extend sideways from the own stone under the attacker's cap, toward the
# open: slow, but it leaves no weakness.
diagram
    ?X..?
    ?...?
    ?O*.?
    ?...?
labels
    ?X..?
    ?..a?
    ?O*b?
    ?...?
anchor X
class VALUE
value 26
constraint owl_escape_value(a) + owl_escape_value(b) > 0

pattern D1339
# Two-point jump ahead of the own two stones into the open.
diagram
    ?....?
    OO..*.
    ?....?
anchor O
trfno 8
class VALUE
value 30
constraint owl_escape_value(*) > 0

pattern D1340
# Diagonal step out from the own stone under the attacker's cap, toward
# the open.
diagram
    ?X..
    ?.*.
    ?O..
labels
    ?Xab
    ?.*.
    ?O..
anchor X
class VALUE
value 35
constraint owl_escape_value(a) + owl_escape_value(b) > 0

# ---------------------------------------------------------------------------
# Shape in the corner and on the edge
# ---------------------------------------------------------------------------

pattern D1341
# The 2-2 point of the square nine in the corner after the attacker's
# stone at the 2-3 point, also when the attacker holds a 1-2 point beside
# it: the vital point keeps two eyes.  The wall on both sides of the space
# must be the goal's.
diagram
    |OOOO
    |.X.O
    |x*.O
    |.x.O
    +----
labels
    |aOOO
    |.X.O
    |x*.O
    |.x.b
    +----
anchor X
class VALUE
value 90
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1342
# The 3-2 point of the square nine in the corner, between the attacker's
# stones at the 2-2 and 3-1 points: the one move that lives.
diagram
    |OOOO
    |...O
    |.X*O
    |..XO
    +----
anchor X
class VALUE
value 95

pattern D1343a
# The 2-1 point of the square nine in the corner after the attacker's
# stones at the 2-3 and 1-2 points: it lives, and against it the attacker
# finds no placement.  The wall on both sides of the space must be the
# goal's.
diagram
    |OOOO
    |.X.O
    |X..O
    |.*.O
    +----
labels
    |aOOO
    |.X.O
    |X..O
    |.*.b
    +----
anchor X
class VALUE
value 95
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1343b
# The 1-2 point of the square nine in the corner after the attacker's
# stones at the 2-3 and 2-1 points: it lives.  The wall on both sides of
# the space must be the goal's.
diagram
    |OOOO
    |.X.O
    |*..O
    |.X.O
    +----
labels
    |aOOO
    |.X.O
    |*..O
    |.X.b
    +----
anchor X
class VALUE
value 95
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1343c
# The 1-2 point of the rectangular eight in the corner (four points along
# the edge, two high) after the attacker's stone at the 3-2 point: the
# corner lives.  The wall on both sides of the space must be the goal's.
diagram
    OOOOO|
    O.X.*|
    O....|
    -----+
labels
    OOOOa|
    O.X.*|
    b....|
    -----+
anchor O
class VALUE
value 76
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1344
# The 1-2 point of the rectangular eight in the corner after the
# attacker's stone at the 2-1 point: the corner lives.  The wall on both
# sides of the space must be the goal's.
diagram
    OOOOO|
    O...*|
    O..X.|
    -----+
labels
    OOOOa|
    O...*|
    b..X.|
    -----+
anchor O
class VALUE
value 61
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1345
# The 3-1 point of the rectangular eight in the corner (four points along
# the edge, two high) against the attacker's placement at the 2-2 point:
# the own stone there, apart from the wall, keeps the corner alive.  The
# wall on both sides of the space must be the goal's.
diagram
    |OOOOO
    |.X..O
    |..*.O
    +-----
labels
    |aOOOO
    |.X..O
    |..*.b
    +-----
anchor O
class VALUE CUT
value 35
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1346
# The 3-2 point of the rectangular eight in the corner, between the
# attacker's stones at the 2-2 and 3-1 points: the one move that lives.
# The wall on both sides of the space must be the goal's.
diagram
    OOOOO|
    O.*X.|
    O.X..|
    -----+
labels
    OOOOa|
    O.*X.|
    b.X..|
    -----+
anchor O
class VALUE
value 90
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1347
# The 2-1 point of the rectangular eight in the corner after the
# attacker's stones at the 3-2 and 4-1 points: the one move that lives.
# The wall on both sides of the space must be the goal's.
diagram
    OOOOO|
    O.X..|
    OX.*.|
    -----+
labels
    OOOOa|
    O.X..|
    bX.*.|
    -----+
anchor O
class VALUE
value 60
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1348
# The 3-3 point under the own stone on the 3-5 point, the corner still
# empty: the base and eye space the attacker's stone there would take.
diagram
    |.....
    |..O..
    |.....
    |..*..
    |.....
    |.....
    +-----
labels
    |.....
    |..a..
    |.....
    |..*..
    |.....
    |.....
    +-----
anchor O
class VALUE SAFE_FOR_OPPONENT
value 30
constraint owl_goal_dragon(a)

pattern D1349
# The 1-2 point of the rectangular eight in the corner after the
# attacker's stones at the 2-1 and 3-1 points: the corner lives.  The
# wall on both sides of the space must be the goal's.
diagram
    OOOOO|
    O...*|
    O.XX.|
    -----+
labels
    OOOOa|
    O...*|
    b.XX.|
    -----+
anchor O
class VALUE
value 60
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1350
# The 2-2 point of the twelve-point corner space (four along the edge,
# three high) when the attacker's stones inside stand only on the first
# line beyond the 1-1 point and on the 3-2 and 4-2 points: the corner
# lives.  The wall on both sides of the space must be the goal's.
diagram
    OOOOO|
    O....|
    Oxx*.|
    Oxxx.|
    -----+
labels
    OOOOa|
    O....|
    Oxx*.|
    bxxx.|
    -----+
anchor O
class VALUE
value 50
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1351
# The 2-2 point of the twelve-point corner space (four along the edge,
# three high) after the attacker's stone at the 3-3 point, whatever the
# attacker holds of the 3-2, 4-2, 3-1 and 4-1 points: the corner lives or
# is dead already.  The wall on both sides of the space must be the
# goal's.
diagram
    OOOOO|
    O.X..|
    Oxx*.|
    Oxx..|
    -----+
labels
    OOOOa|
    O.X..|
    Oxx*.|
    bxx..|
    -----+
anchor O
class VALUE
value 46
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1352
# The 2-2 point of the rectangular six in the corner after the
# attacker's stone at the 2-1 point: the one move that lives (a ko when
# the wall is short of liberties).  The wall must be the goal's.
diagram
    |OOOO
    |.*.O
    |.X.O
    +----
labels
    |aOOO
    |.*.O
    |.X.b
    +----
anchor O
class VALUE
value 45
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1353
# The 4-2 point of the ten-point corner space (five along the edge, two
# high) beside the attacker's stones at the 2-2 and 3-2 points: the one
# move that lives.
diagram
    ------+
    O.....|
    O.*XX.|
    OOOOOO|
anchor O
class VALUE
value 45

pattern D1354
# The 2-1 point of the rectangular six in the corner after the
# attacker's stone at the 3-1 point: the move that lives however few
# outside liberties the wall has.  The wall must be the goal's.
diagram
    |OOOO
    |...O
    |.*XO
    +----
labels
    |aOOO
    |...O
    |.*Xb
    +----
anchor O
class VALUE
value 45
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1355
# The 3-1 point of the corner space four points along the first line and
# three along the second, after the attacker's stone at the 2-2 point:
# the one move that lives.  The wall must be the goal's.
diagram
    |OOOO?
    |.X.OO
    |..*.O
    +-----
labels
    |aOOO?
    |.X.OO
    |..*.b
    +-----
anchor O
class VALUE
value 45
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1356
# The 2-2 point of the corner space four along the first line and three
# along the second, after the attacker's stone at the 3-1 point: the one
# move (a ko when the wall is short of liberties).  The wall must be the
# goal's.
diagram
    |OOOO?
    |.*.OO
    |..X.O
    +-----
labels
    |aOOO?
    |.*.OO
    |..X.b
    +-----
anchor O
class VALUE
value 40
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1357
# The 3-1 point of the corner space four along the first line and three
# along the second, after the attacker's stone at the 2-1 point: the
# move that lives however few outside liberties the wall has.  The wall
# must be the goal's.
diagram
    |OOOO?
    |...OO
    |.X*.O
    +-----
labels
    |aOOO?
    |...OO
    |.X*.b
    +-----
anchor O
class VALUE
value 39
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1358
# The 2-1 point of the rectangular six in the corner after the
# attacker's placement at the 2-2 point, when the wall has an outside
# liberty: it lives (without one the corner is dead).  The wall must be
# the goal's.
diagram
    |OOOO
    |.X.O
    |.*.O
    +----
labels
    |aOOO
    |.X.O
    |.*.b
    +----
anchor O
class VALUE
value 35
constraint countlib(a) > 3 && owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1359
# The 2-2 point of the empty rectangular six in the corner when the wall
# has one outside liberty at most: the shape lives at once, where the
# attacker's placement would kill or make ko.  The wall must be the
# goal's.
diagram
    |OOOO
    |.*.O
    |...O
    +----
labels
    |aOOO
    |.*.O
    |...b
    +----
anchor O
class VALUE
value 35
constraint countlib(a) < 6 && owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1360
# The 3-1 point of the empty corner space four along the first line and
# three along the second when the wall has two outside liberties at
# most: the attacker's point, where a placement makes ko.  The wall must
# be the goal's.
diagram
    |OOOO?
    |...OO
    |..*.O
    +-----
labels
    |aOOO?
    |...OO
    |..*.b
    +-----
anchor O
class VALUE
value 35
constraint countlib(a) < 7 && owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1361
# The 2-2 point of the rectangular six in the corner after the
# attacker's stone at the 1-1 point: the corner lives.
diagram
    |OOOO
    |.*.O
    |X..O
    +----
anchor O
class VALUE
value 30

# ---------------------------------------------------------------------------
# Ko
# ---------------------------------------------------------------------------

pattern D1400
# Fill the ko beside the own stones: the attacker's capture of the own
# stone in atari there would be a ko.  Not when a stone around it is in
# atari, which the defender would rather capture.
diagram
    ?OX?
    O*OX
    ?OX?
labels
    ?Ob?
    O*Od
    ?Oc?
anchor X
trfno 8
class VALUE
value 45
constraint countlib(b) > 1 && countlib(c) > 1 && countlib(d) > 1

pattern D1400b
# Fill the ko on the first line beside the own stones, unless a stone
# around the own stone in atari can be captured.
diagram
    ?OX?
    O*OX
    ----
labels
    ?Ob?
    O*Oc
    ----
anchor X
trfno 8
class VALUE
value 45
constraint countlib(b) > 1 && countlib(c) > 1


pattern D1401
# Take the ko in the goal's wall: capture the attacker's stone wedged
# between three stones of the goal.
diagram
    ?XO?
    X*XO
    ?XO?
labels
    ?Xa?
    X*Xb
    ?Xc?
anchor X
trfno 8
class VALUE
value 50
constraint owl_goal_dragon(a) && owl_goal_dragon(b) && owl_goal_dragon(c)
pattern D1402
# Take the ko on the second line that turns the first-line half eye
# beside it into a true eye; when the ko cannot be taken now, it is
# offered as a ko the defender needs a threat for.
diagram
    |OOX?
    |.OX?
    |OX*X
    |?OX?
labels
    |OOX?
    |esX?
    |OX*X
    |?OX?
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint (is_legal(*, color) && owl_topological_eye(e, color_of(s)) == 3) || (!is_legal(*, color) && owl_topological_eye(e, color_of(s)) == 2)

pattern D1403
# Take the ko: capture the attacker's stone wedged into the own stones.
diagram
    ?XO?
    X*XO
    ?XO?
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 35

pattern D1404
# Take the ko on the first line, when both own stones beside the
# attacker's stone belong to the goal.
diagram
    ?XO?
    X*XO
    ----
labels
    ?Xa?
    X*Xb
    ----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 35
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1405
# Take the ko at the 1-1 point, when both own stones beside the
# attacker's stone at the 1-2 point belong to the goal.
diagram
    |XO?
    |*XO
    +---
labels
    |Xa?
    |*Xb
    +---
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint owl_goal_dragon(a) && owl_goal_dragon(b)

pattern D1405b
# Take the ko at the 1-2 point, capturing the attacker's stone at the
# 1-1 point, when no attacker stone beside the move is in atari (then
# the capture would take more than one stone and be no ko).
diagram
    |OX?
    |X*X
    +---
labels
    |Ob?
    |X*c
    +---
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint countlib(b) > 1 && countlib(c) > 1

pattern D1406
# Fill the ko at the 1-1 point that the attacker's capture of the own
# stone at the 1-2 point would start.
diagram
    |OX?
    |*OX
    +---
anchor X
class VALUE
value 45

pattern D1407
# Fill the ko on the first line under the own stone on the second line,
# which the attacker's capture from the first line would start.
diagram
    ?X?
    XOX
    O*O
    ---
anchor X
trfno 8
class VALUE
value 40

pattern D1408
# Take the ko from the first line: capture the attacker's stone on the
# second line between own stones.
diagram
    ?O?
    OXO
    X*X
    ---
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 30

pattern D1409
# Take the ko at the 1-1 point: capture the attacker's stone at the 2-1
# point under the own stones.
diagram
    |O?
    |XO
    |*X
    +--
anchor X
class VALUE NO_SAFETY_CHECK
value 30

pattern D1410
# Take the ko from the second line: capture the attacker's stone on the
# first line between own stones.
diagram
    ?X?
    X*X
    OXO
    ---
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 25


pattern D1411
# Take the ko at the 1-1 point that gives an own stone in atari beside
# the attacker's stone a liberty.
diagram
    |XO?
    |*XO
    +---
labels
    |Xa?
    |*Xb
    +---
anchor X
class VALUE NO_SAFETY_CHECK
value 36
constraint countlib(a) == 1 || countlib(b) == 1

pattern D1411b
# Take the ko at the 1-1 point, capturing the attacker's stone at the
# 2-1 point, when it gives an own stone in atari a liberty.
diagram
    |O?
    |XO
    |*X
    +--
labels
    |a?
    |Xb
    |*X
    +--
anchor X
class VALUE NO_SAFETY_CHECK
value 36
constraint countlib(a) == 1 || countlib(b) == 1
pattern D1412
# Fill the ko at the 1-2 point that the attacker's capture of the own
# stone at the 1-1 point would start.
diagram
    |XO?
    |O*O
    +---
anchor X
class VALUE
value 40


pattern D1413
# Against the attacker's hane at the 2-1 point, connect at the 1-2 point
# when the hane stone cannot be captured: the block at the 1-1 point
# would let the attacker capture it in ko from the 1-2 point.
diagram
    |O?
    |*O
    |.X
    +--
labels
    |O?
    |*O
    |.b
    +--
anchor O
class VALUE
value 35
constraint !attack_code(b)


pattern D1414
# Fill the ko on the second line above the own first-line stone that the
# attacker's capture there would start.
diagram
    ?O?
    O*O
    XOX
    ---
anchor X
trfno 8
class VALUE
value 30
pattern D1415
# Finish the ko: capture the attacker's string in atari beside the own
# stone that the attacker could otherwise retake as a ko.
diagram
    ?O?
    OX*
    ?O?
labels
    ?O?
    Oa*
    ?O?
anchor X
trfno 8
class VALUE
value 35
constraint countlib(a) == 1 && finish_ko_helper(a)


pattern D1416
# Finish the ko on the first line: capture the attacker's string in
# atari beside the own stone that the attacker could retake as a ko.
diagram
    ?O?
    OX*
    ---
labels
    ?O?
    Oa*
    ---
anchor X
class VALUE
value 35
constraint countlib(a) == 1 && finish_ko_helper(a)
pattern D1417
# Fill the ko on the second line above the own first-line stone, when
# the attacker's capture there would also leave the own string beside it
# in atari.
diagram
    ?O?
    O*O
    XOX
    ---
labels
    ?O?
    a*O
    XOX
    ---
anchor X
trfno 8
class VALUE
value 35
constraint countlib(a) == 2 && accurate_approxlib(*, color) > 1 && squeeze_ko_helper(a)

pattern D1418
# Fill the ko above the own stone caught between the attacker's stones,
# when the attacker's capture there would also leave the own string
# beside it in atari.
diagram
    ?O?
    O*O
    XOX
    ?X?
labels
    ?O?
    a*O
    XOX
    ?X?
anchor X
trfno 8
class VALUE
value 35
constraint countlib(a) == 2 && squeeze_ko_helper(a)

pattern D1419
# Take the ko that gives the own string in atari beside the attacker's
# stone a liberty.
diagram
    ?XO?
    X*XO
    ?XO?
labels
    ?Xa?
    X*XO
    ?XO?
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(a) == 1

pattern D1420
# Take the ko on the first line that gives the own string in atari
# beside the attacker's stone a liberty.
diagram
    ?XO?
    X*XO
    ----
labels
    ?Xa?
    X*Xb
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(a) == 1 || countlib(b) == 1

pattern D1421
# Take the ko from the first line, capturing the attacker's second-line
# stone, when it gives an own stone in atari beside it a liberty.
diagram
    ?O?
    OXO
    X*X
    ---
labels
    ?a?
    bXc
    X*X
    ---
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 36
constraint countlib(a) == 1 || countlib(b) == 1 || countlib(c) == 1

pattern D1422
# Take the ko from the second line, capturing the attacker's first-line
# stone, when it gives an own stone in atari beside it a liberty.
diagram
    ?X?
    X*X
    OXO
    ---
labels
    ?X?
    X*X
    aXb
    ---
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 36
constraint countlib(a) == 1 || countlib(b) == 1
