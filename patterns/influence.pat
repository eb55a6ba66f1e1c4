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
