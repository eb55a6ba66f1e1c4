# Influence patterns.
#
# Matched at every stone with the stone's colour while the influence is
# computed.  Two kinds:
#   Enhance   an extra source of the stone's colour at the move point, in
#             front of a strong formation (class EXPAND_MOYO; the value is
#             the source's strength, its attenuation 3.0).  Every own stone
#             of the pattern must itself radiate.
#   Invade    a low-intensity source at the move point (class
#             LOW_INTENSITY_SOURCE; strength the value, attenuation 1.5):
#             an open point inside a loose framework where the other side
#             may still live or reduce.  It radiates for the side to move
#             when that is the other colour, for both colours with
#             NO_SAFETY_CHECK, and twenty times stronger in the escape
#             influence with EXPAND_TERRITORY.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the colour matched for)    X  opponent stone
#   .  empty point                           *  the move point (empty)
#   o  own stone or empty                    x  opponent stone or empty
#   ?  any content, but on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Coordinates in "order" lists are (row, column) offsets from the anchor,
# the first O stone in reading order: row down, column right.  Labels
# (letters in the label diagram) name points for constraints.

database influencepat

pattern Enhance1
# Two-stone wall: its strength reaches two points in front of it.
diagram
    o..?
    O.*.
    O...
    o.??
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30
order O(0,0) O(1,0) o(2,0) o(-1,0) .(0,1) .(-1,2) .(-1,1) .(0,2) .(1,1) .(1,2) .(1,3) .(0,3) .(2,1)

pattern Enhance2
# Three-stone wall: two points in front of its middle.
diagram
    o..?
    O...
    O.*.
    O...
    o..?
anchor O
trfno 4
class VALUE EXPAND_MOYO
value 30

pattern Enhance3
# Wall of two stones a point apart: two points in front of the gap.
diagram
    o..?
    O...
    ..*.
    O...
    o..?
anchor O
trfno 4
class VALUE EXPAND_MOYO
value 30

pattern Enhance4
# Two-stone wall: three points in front of it.
diagram
    o...?
    O..*.
    O....
    o...?
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 20

pattern Enhance5
# Diagonal pair: two points beside its lower stone, on its open side.
diagram
    O...?
    .O.*.
    ?....
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30

pattern Enhance6
# Wall on the third and fourth lines, standing up from the edge: two points
# beside it along the third line.
diagram
    O...
    O.*.
    ....
    ....
    ----
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 20

pattern Enhance7
# Two stones side by side on the fourth line: the second line below them
# is their territory.
diagram
    OO?
    ...
    *..
    ...
    ---
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 20

pattern Enhance8
# Third-line stones a point apart: the fifth line above the gap.
diagram
    ?...?
    ..*..
    .....
    .O.O.
    .....
    .....
    -----
anchor O
trfno 4
class VALUE EXPAND_MOYO
value 15

pattern Enhance9
# Two-stone wall with a stone a point beyond it: two points in front of the
# gap.
diagram
    o..?
    O...
    O...
    ..*.
    O...
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 20

pattern Enhance10
# Wall on the fourth line along the side: it faces the centre, two points
# out.
diagram
    |...o...
    |...O.*.
    |...O...
    |...o...
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30

pattern Enhance11
# Three-stone wall: three points in front of its end.
diagram
    o...?
    O..*.
    O....
    O....
    o...?
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30

pattern Enhance12
# Two-stone wall: diagonally in front of its lower end.
diagram
    o..?
    O...
    O...
    o.*.
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30

pattern Enhance13
# Two stones side by side on the third line: the fifth line above them.
diagram
    .*..
    ....
    OO..
    ....
    ....
    ----
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30

pattern Enhance14
# Fourth-line stone with a third-line stone diagonally below: the sixth
# line above.
diagram
    *...
    ....
    O...
    .O..
    ....
    ....
    ----
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 20

pattern Enhance15
# Two-stone wall backed by a living stone behind it: three points in front.
diagram
    ??.o...
    ??.O..*
    ??.O...
labels
    ab.o...
    cd.O..*
    ??.O...
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30
constraint somewhere(color, 3, a, c, b, d)

pattern Enhance16
# Three stones side by side on the third line: the sixth line above the
# middle one.
diagram
    ..*..
    .....
    .....
    .OOO.
    .....
    .....
    -----
anchor O
trfno 4
class VALUE EXPAND_MOYO
value 20

pattern Enhance17
# Fourth-line stones a point apart: the second line below the gap.
diagram
    .O.O.
    .....
    ..*..
    .....
    -----
anchor O
trfno 4
class VALUE EXPAND_MOYO
value 20

pattern Enhance18
# Knight's move from the fourth line down to the third: the second line
# below it.
diagram
    O...
    ..O.
    .*..
    ....
    ----
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 20

pattern Enhance19
# Fourth-line stones two points apart: the second line below the gap.
diagram
    .O..O.
    ......
    ..*...
    ......
    ------
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 20

pattern Enhance20
# Two-stone wall with a living stone behind it: two points in front.
diagram
    ...o???
    .*.O.??
    ...O.??
    ...o???
labels
    ...o???
    .*.O.ab
    ...O.cd
    ...o???
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 50
constraint somewhere(color, 3, a, c, b, d)

pattern Enhance21
# Three-stone wall with a living stone behind its upper part: two points in
# front of the middle.
diagram
    ...o???
    ...O.??
    .*.O.??
    ...O.??
    ...o???
labels
    ...o???
    ...O.ab
    .*.O.cd
    ...O.??
    ...o???
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 50
constraint somewhere(color, 3, a, c, b, d)

pattern Enhance22
# Two-stone wall with a living stone behind its upper end: two points in
# front of the lower stone.
diagram
    ...o.??
    ...O.??
    .*.O.??
    ...o???
labels
    ...o.ab
    ...O.cd
    .*.O.??
    ...o???
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 40
constraint somewhere(color, 3, a, c, b, d)

pattern Enhance23
# Diagonal pair with a living stone behind its upper end: in front of the
# lower stone.
diagram
    .....??
    ...O.??
    ..O....
    *......
labels
    .....ab
    ...O.cd
    ..O....
    *......
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 40
constraint somewhere(color, 3, a, c, b, d)

pattern Enhance24
# Three-stone wall: diagonally in front of its lower end.
diagram
    o..?
    O...
    O...
    O...
    o.*.
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 30

pattern Enhance25
# Two-stone wall: its last reach, four points in front.
diagram
    o....?
    O...*.
    O.....
    o....?
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 15

pattern Enhance26
# Diagonal pair: three points beside its lower stone.
diagram
    O....?
    .O..*.
    ?.....
anchor O
trfno 8
class VALUE EXPAND_MOYO
value 15

pattern Invade1
# A lone stone on the 4-4 point leaves the 3-3 point open to an invasion.
diagram
    +-----
    |.....
    |.....
    |..*..
    |...O.
    |.....
anchor O
trfno 4
class VALUE LOW_INTENSITY_SOURCE
value 3

pattern Invade2
# A lone stone on the 5-4 point: the 3-4 point below it is open to the
# undercut.
diagram
    +------
    |......
    |......
    |...*..
    |....O.
    |......
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE
value 3

pattern Invade3
# Open third line four points from a lone third-line stone: either side can
# make a base there.
diagram
    ???????
    .......
    O...*..
    .......
    .......
    -------
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY NO_SAFETY_CHECK
value 0.2

pattern Invade4
# Open third line three points from a lone fifth-line stone: either side
# can make a base there.
diagram
    O......
    .......
    ...*...
    .......
    .......
    -------
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY NO_SAFETY_CHECK
value 0.2

pattern Invade5
# The second line three points from a lone third-line stone: room to slide
# in under it.
diagram
    ?.....
    O.....
    ...*..
    ......
    ------
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.2

pattern Invade6
# The third line two points from a lone fourth-line stone: the approach.
diagram
    ?....
    O....
    ..*..
    .....
    .....
    -----
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.2

pattern Invade7a
# The second line below a lone fourth-line stone.
diagram
    ..O..
    .....
    ..*..
    .....
    -----
anchor O
trfno 4
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.2

pattern Invade7b
# The third line below a lone sixth-line stone.
diagram
    ..O..
    .....
    .....
    ..*..
    .....
    .....
    -----
anchor O
trfno 4
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.2

pattern Invade7c
# The open fifth line above a lone third-line stone: the way out to the
# centre.
diagram
    .....
    ..*..
    .....
    ..O..
    .....
    .....
    -----
anchor O
trfno 4
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.2

pattern Invade8
# The 4-4 point with a knight's move enclosure: the 3-3 point can still be
# invaded.
diagram
    +-------
    |.......
    |.......
    |..*..O.
    |...O...
    |.......
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE
value 2

pattern Invade9
# A lone fourth-line stone on the side: the undercut on the third line
# diagonally below it.
diagram
    ?...?
    ..O..
    ...*.
    .....
    .....
    -----
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE
value 2

pattern Invade10
# Third-line stones six points apart: the invasion between them.
diagram
    ...?...
    O..*..O
    .......
    .......
    -------
anchor O
trfno 4
class VALUE LOW_INTENSITY_SOURCE
value 2

pattern Invade11
# A lone stone on the 5-5 point: the 3-3 point below is open to both
# sides.
diagram
    +------
    |......
    |......
    |..*...
    |......
    |....O.
    |......
anchor O
trfno 4
class VALUE LOW_INTENSITY_SOURCE NO_SAFETY_CHECK
value 2

pattern Invade12
# A lone fifth-line stone on the side: the third line below it is open to
# both sides.
diagram
    ..O..
    .....
    ..*..
    .....
    .....
    -----
anchor O
trfno 4
class VALUE LOW_INTENSITY_SOURCE NO_SAFETY_CHECK
value 2

pattern Invade13
# The 3-3 point stone: the second line three points along the side stays
# open.
diagram
    +-------
    |.......
    |.....*.
    |..O....
    |.......
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.2

pattern Invade14
# The 4-4 point stone: the second line two points along the side, where the
# opponent slides in.
diagram
    +-------
    |.......
    |.....*.
    |.......
    |...O...
    |.......
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.2

pattern Invade15
# The second line two points from a lone fourth-line stone.
diagram
    ?.....
    O.....
    ......
    ..*...
    ......
    ------
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE EXPAND_TERRITORY
value 0.4

pattern Invade16
# The third line three points from a lone fourth-line stone: open to both
# sides.
diagram
    ?......
    O......
    ...*...
    .......
    .......
    -------
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE NO_SAFETY_CHECK
value 2

pattern Invade17
# The fourth line three points from a lone third-line stone: open to both
# sides.
diagram
    ???????
    ...*...
    O......
    .......
    .......
    -------
anchor O
trfno 8
class VALUE LOW_INTENSITY_SOURCE NO_SAFETY_CHECK
value 0.5
