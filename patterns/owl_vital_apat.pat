# Owl vital-point attack patterns.
#
# Matched above level 8 by the owl reader for the side attacking a dragon
# (the goal), at every stone of the board, with the goal as the matcher's
# goal restriction, in every node.  Each accepted match marks a point that
# destroys eye potential: the node counts one eye less for every distinct
# point so found, and in an attack node the move is a vital candidate.
# Unless a record has NO_SAFETY_CHECK, its move must be legal and safe for
# the attacker.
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

database owl_vital_apat

pattern VA1
# Play inside the defender's shape where two of its eyes share a capturable
# stone: the attacker's stone outside keeps its liberties.
diagram
    ?x??
    X.X?
    .X*O
    X.X?
labels
    ?x??
    e.b?
    dX*a
    XcX?
anchor X
trfno 8
class VALUE
value 75
constraint countlib(a) > 2 && play_attack_defend_n(color, 1, 1, *, b) && owl_topological_eye(c, color_of(e)) == 2 && owl_topological_eye(d, color_of(e)) == 2

pattern VA2
# The 2-1 point of the rectangular six in the corner with one outside
# liberty: the placement there takes the second eye (it makes ko).
diagram
    |XXX?
    |..X?
    |*.X?
    |..X?
    +----
labels
    |aXX?
    |..X?
    |*.X?
    |..X?
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(a) == 5

pattern VA3
# The 2-2 point of the rectangular six in the corner with an attacker
# stone on the 1-1 point: the defender dies, however many outside
# liberties the wall has.
diagram
    |XXX?
    |.*.X
    |O.?X
    +----
anchor X
class VALUE
value 45

pattern VA4
# The 2-2 point of the rectangular six in the corner with an attacker
# stone on the 3-1 point: the defender dies, however many outside
# liberties the wall has.
diagram
    |XXX?
    |.*.X
    |?.OX
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 45

pattern VA5
# The 3-2 point beside the attacker's stone on the 2-2 point of the
# corner space four points wide and two high: the defender keeps one
# eye at most (without outside liberties it dies, with them it is ko).
diagram
    |XXXX?
    |.O*.X
    |....X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 45

pattern VA6
# Atari from outside on the first-line stone that walls the defender's
# eye and has no liberty but the eye: saving it fills the eye.
diagram
    ?XO?
    X.X*
    ----
labels
    ?XO?
    X.b*
    ----
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(b) == 2 && accurate_approxlib(*, color) > 1 && play_attack_defend_n(color, 1, 1, *, b)

pattern VA7
# The 2-2 point beside the attacker's stone on the 3-2 point of the
# corner space four points wide and two high: the defender keeps one
# eye at most (without outside liberties it dies, with them it is ko).
diagram
    |XXXX?
    |.*O.X
    |....X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 45

pattern VA8
# The 3-1 point of the corner space four points along the first line and
# three along the second, the wall short of liberties (two outside
# liberties at most): ko at best for the defender.
diagram
    |XXXX?
    |...XX
    |..*.X
    +-----
labels
    |aXXX?
    |...XX
    |..*.X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(a) < 7

pattern VA9
# The 2-2 point of the square nine in the corner with an attacker stone
# on the 1-1 point, the wall short of liberties (one outside liberty at
# most): ko at best for the defender.
diagram
    |XXXX
    |..?X
    |.*.X
    |O..X
    +----
labels
    |XXXX
    |..?X
    |.*.X
    |O..a
    +----
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 45
constraint countlib(a) < 7 && owl_eyespace(*, a)

pattern VA10
# Throw in beside the defender's string of two liberties inside a space
# that could make two eyes: the stone is a self-atari, but its capture
# leaves the capturing stone in atari again (a snapback or a ko), so the
# eye there is not sure.
diagram
    X*
labels
    a*
anchor X
trfno 8
class VALUE NO_SAFETY_CHECK
value 35
constraint countlib(a) == 2 && accurate_approxlib(*, color) == 1 && owl_big_eyespace(*, a) && play_attack_defend_n(color, 1, 1, *, *) != WIN

pattern VA12
# The 2-2 point of the square nine in the corner with an attacker stone
# on the 2-3 point (a defender stone on the 1-1 or 3-1 point does not
# help): ko at best for the defender.
diagram
    |XXXX
    |.O.X
    |.*.X
    |x.xX
    +----
anchor X
class VALUE NO_SAFETY_CHECK
value 75

pattern VA13
# Beside the attacker's stone on the second point of the defender's
# first-line space of four under a second-line space of two: the two
# stones on the first line leave one eye (the eye evaluation counts two).
diagram
    ?XXXX?
    ?XxxX?
    XxO*xX
    ------
labels
    ?XXXX?
    ?bxxX?
    XxO*xX
    ------
anchor X
class VALUE NO_SAFETY_CHECK
value 85
constraint owl_eyespace(*, b)

pattern VA14
# The 2-2 point of the corner space four points along the first line and
# three along the second, beside the attacker's stone at the second-line
# end of it, when the wall has no outside liberty: the defender dies.
diagram
    |XXXX?
    |O*.XX
    |....X
    +-----
labels
    |aXXX?
    |O*.XX
    |....X
    +-----
anchor O
class VALUE
value 35
constraint countlib(a) == 3

pattern VA15
# The 2-2 point of the rectangular six in the corner when the wall has no
# outside liberty: the defender dies.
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
value 45
constraint countlib(a) == 4

pattern VA16
# The 2-2 point of the corner space four points along the first line and
# three along the second, above the attacker's stone on the 3-1 point:
# the defender dies, however many outside liberties the wall has.
diagram
    |XXXX?
    |.*.XX
    |..O.X
    +-----
anchor X
class VALUE
value 46
constraint accurate_approxlib(*, color) > 1

pattern VA17
# The 3-1 point of the corner space four points along the first line and
# three along the second, beside the attacker's stone on the 2-2 point:
# the defender dies, however many outside liberties the wall has.
diagram
    |XXXX?
    |.O.XX
    |..*.X
    +-----
anchor X
class VALUE NO_SAFETY_CHECK
value 35
constraint accurate_approxlib(*, color) > 1

pattern VA18
# The 2-2 point of the rectangular six in the corner with an attacker
# stone at the second-line end of its short side: the defender dies,
# however many outside liberties the wall has.
diagram
    |XXXX
    |O*.X
    |...X
    +----
labels
    |XXXX
    |b*.X
    |...X
    +----
anchor X
class VALUE
value 35
constraint countlib(b) > 1
