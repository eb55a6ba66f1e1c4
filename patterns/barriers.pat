# Barrier and intrusion patterns.
#
# Matched at every stone for the side to move (O, "own") while the
# influence is computed, except in the escape influence.  Three kinds:
#   Barrier, class BLOCKS_OPPONENT_INFLUENCE   the "," points stop X's
#             influence: O's shape closes them to X.  Every O stone of the
#             pattern must be tactically safe and radiate.
#   Barrier, class BLOCKS_OWN_INFLUENCE        the "," points stop O's
#             influence: X's shape closes them to O.  Every X stone must be
#             tactically safe and radiate.
#   Intrusion (class CUT, with a value)        the "!" points become O
#             sources of that strength: O can push into X's framework
#             there.  Every stone must be tactically safe, O's radiate.
# A barrier whose "," points are all closed already does nothing.  No
# record has a move: "*" in a constraint names the point at (-1,-1) from
# the anchor.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the side to move)          X  opponent stone
#   .  empty point                           ,  barrier point (empty)
#   !  intrusion point (empty)
#   o  own stone or empty                    x  opponent stone or empty
#   ?  any content, but on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Coordinates in "order" lists are (row, column) offsets from the anchor,
# the first stone of the anchor's kind in reading order: row down, column
# right.  Labels (letters in the label diagram) name points for
# constraints.

database barrierspat

pattern Barrier1
# One-point jump: X does not pass between the two stones.
diagram
    O,O
anchor O
nomove
trfno 2
class BLOCKS_OPPONENT_INFLUENCE
order ,(0,1) O(0,2) O(0,0)

pattern Barrier2
# X's one-point jump with no O stone next to the gap: O does not pass.
diagram
    xxx
    X,X
    xxx
anchor X
nomove
trfno 2
class BLOCKS_OWN_INFLUENCE
order ,(0,1) X(0,0) X(0,2) x(-1,0) x(-1,2) x(1,0) x(1,1) x(1,2) x(-1,1)

pattern Barrier3
# X's one-point jump with room above: closed unless O, pushing into the
# gap and cut off by X's block, breaks through.
diagram
    .,.
    X,X
labels
    .b.
    ade
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE
order ,(-1,1) ,(0,1) X(0,0) X(0,2) .(-1,2) .(-1,0)
constraint play_break_through_n(color, 2, d, b, a, b, e) != WIN

pattern Barrier52
# X's peep under the third-line O stone does not spread along the edge
# beside it, as long as the O stone stays uncapturable.
diagram
    ?????
    o.O.?
    o,X..
    .,...
    -----
labels
    ?????
    o.a.?
    o,X..
    .,...
    -----
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE NO_SAFETY_CHECK
order ,(1,-1) ,(2,-1) X(1,0) O(0,0) o(1,-2) o(0,-2) .(0,-1) .(1,2) .(2,-2) .(0,1) .(1,1) .(2,0) .(2,1) .(2,2)
constraint !play_attack_defend_n(color, 1, 1, *, a)

pattern Intrusion1
# O on the first line under X's second-line stone crawls along the edge.
diagram
    xxxx
    ...X
    !!.O
    ----
anchor X
nomove
trfno 8
class VALUE CUT
value 30
order !(1,-2) !(1,-3) X(0,0) O(1,0) x(-1,0) x(-1,-3) x(-1,-1) x(-1,-2) .(0,-3) .(0,-2) .(1,-1) .(0,-1)

pattern Intrusion1c
# O on the first line under the end of X's two-point jump on the second
# line slides under the gap when it is safe there.
diagram
    xxxx
    X..X
    .!.O
    ----
labels
    xxxx
    X..X
    .a.O
    ----
anchor X
nomove
trfno 8
class VALUE CUT
value 30
order !(1,1) X(0,0) X(0,3) O(1,3) x(-1,1) x(-1,0) x(-1,3) x(-1,2) .(1,0) .(0,1) .(1,2) .(0,2)
constraint safe_move(a, color)

pattern Intrusion22
# O facing X two points away reaches under the space between them.
diagram
    O.X
    ...
    .!.
anchor O
nomove
trfno 8
class VALUE CUT
value 10
order !(2,1) X(0,2) O(0,0) .(1,0) .(1,2) .(2,0) .(0,1) .(1,1) .(2,2)
