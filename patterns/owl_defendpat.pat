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
value 65

pattern D107
# Cut the attacker's second-line hane from its third-line stone.
diagram
    ?.X?
    OX*?
    ...?
    ----
anchor O
class VALUE CUT
value 65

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
value 65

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
value 65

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
