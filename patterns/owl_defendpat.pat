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

database owl_defendpat

pattern D1
# A hane under the attacker's stone on the third line that the defender can
# follow up by capturing the attacker's stone that cuts in.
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
