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

pattern Barrier1b
# Two-point jump with nothing near it: X does not pass between the stones.
diagram
    ....
    O,,O
    ....
anchor O
nomove
trfno 2
class BLOCKS_OPPONENT_INFLUENCE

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

pattern Barrier4
# Diagonal connection: X does not pass between the two stones.
diagram
    O,
    ,O
anchor O
nomove
trfno 2
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier5
# X's diagonal connection: O does not pass between the two stones.
diagram
    X,
    ,X
anchor X
nomove
trfno 2
class BLOCKS_OWN_INFLUENCE

pattern Barrier6
# X's knight's move: closed unless O's wedge, blocked by X, captures one of
# the X strings.
diagram
    X,.
    .,X
labels
    ab.
    .cX
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, b, c, a, c)

pattern Barrier7
# X's bamboo joint: O does not pass between.
diagram
    XX
    ,,
    XX
anchor X
nomove
trfno 2
class BLOCKS_OWN_INFLUENCE

pattern Barrier8
# Knight's move with nothing at its ends: X does not pass between.
diagram
    O,.
    .,O
anchor O
nomove
trfno 5
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier9
# X's diagonal step from the third line down to the second: O does not
# crawl along the first line under it.
diagram
    X..
    .X.
    ,..
    ---
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE

pattern Barrier10
# X's stone in O's net: X's influence does not get out.
diagram
    ?O.
    OX,
    .,O
anchor X
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier11
# O's stone wedged into one gap point of X's two-point jump: the other one
# is closed to O unless O can push there safely and X cannot then hold
# both of its strings.
diagram
    ....
    XO,X
    ....
labels
    ....
    cOad
    ....
anchor O
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !safe_move(a, color) || play_attack_defend2_n(color, 0, 1, a, c, d)

pattern Barrier12
# Large knight's move with nothing near it: X does not pass between.
diagram
    O.,.
    .,.O
anchor O
nomove
trfno 5
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier13
# X's large knight's move with nothing near it: O does not pass between.
diagram
    X.,.
    .,.X
anchor X
nomove
trfno 5
class BLOCKS_OWN_INFLUENCE

pattern Barrier14
# X's two-point jump pressed by an O stone in open space: closed unless
# O's push, blocked by X, captures one of the X strings.
diagram
    ....
    ....
    .O..
    X,,X
    ....
labels
    ....
    ....
    .O..
    cabd
    ....
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, a, b, c, d)

pattern Barrier15
# X's diagonal jump with nothing near it: O does not pass the middle.
diagram
    X..
    .,.
    ..X
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE

pattern Barrier16
# X's large knight's move with an O stone at one end: closed unless O's
# cut, blocked by X, captures one of the X strings.
diagram
    X.,.
    O,.X
labels
    c.,.
    OabX
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, a, b, c, b)

pattern Barrier16b
# X's knight's move with an O stone at one end: closed if O's wedge at
# the far gap point dies, or X holds both strings after it.
diagram
    X,O
    .,X
labels
    cbO
    .ad
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint play_attack_defend_n(color, 1, 2, a, b, a) || !play_attack_defend2_n(color, 1, 2, a, b, c, d)

pattern Barrier17
# X's two-point jump on the second line with O under it on the first
# line: closed unless O's push, blocked by X, captures an X string.
diagram
    .....
    X,,X.
    .O...
    -----
labels
    .....
    cabd.
    .O...
    -----
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, a, b, c, d)

pattern Barrier18
# X's two-point jump on the third line with O under it on the second line:
# closed unless O's push, blocked by X, captures an X string.
diagram
    X,,X
    .O..
    ....
    ----
labels
    cabd
    .O..
    ....
    ----
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, a, b, c, d)

pattern Barrier19
# One-point jump with room in front: the point before the gap is closed to
# X too, unless X, pushing in and blocked, breaks through.
diagram
    .,.
    O,O
labels
    .b.
    ade
anchor O
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE
constraint play_break_through_n(other, 2, d, b, a, b, e) != WIN

pattern Barrier20
# Knight's move with an X stone at one end: closed unless X's push,
# blocked by O, captures one of the O strings.
diagram
    O,.
    X,O
labels
    ac.
    Xbd
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint !play_attack_defend2_n(other, 1, 2, b, c, a, d)

pattern Barrier21
# X's one-point jump on the second line: O does not pass the first line
# below the gap.
diagram
    X.X
    .,.
    ---
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE

pattern Barrier22
# X's knight's move with an O stone at one end: closed unless O's push
# from that stone, blocked by X, captures one of the X strings.
diagram
    X,.
    O,X
labels
    ab.
    Ocd
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, c, b, a, d)

pattern Barrier22a
# X's one-point jump on the first line with nothing above the gap: O does
# not pass.
diagram
    x.x
    X,X
    ---
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE

pattern Barrier22b
# X's knight's move with O stones at both ends: closed unless O's wedge,
# blocked by X, captures one of the X strings.
diagram
    X,O
    O,X
labels
    caO
    ObX
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, a, b, c, b)

pattern Barrier23
# Two-point jump pressed by an X stone in open space: closed unless X's
# push, blocked by O, captures one of the O strings.
diagram
    ....
    ....
    .X..
    O,,O
    ....
    ....
labels
    ....
    ....
    .X..
    abcd
    ....
    ....
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint !play_attack_defend2_n(other, 1, 2, b, c, a, d)

pattern Barrier24
# Bamboo joint: X does not pass between.
diagram
    OO
    ,,
    OO
anchor O
nomove
trfno 2
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier25
# X's two-point jump on the third line with no O stone near: O does not
# pass the gap nor the second line below it.
diagram
    ....
    X,,X
    .,,.
    ....
    ----
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE

pattern Barrier26
# X's diagonal jump with an O stone beside it: closed unless O's cut in
# the middle, blocked by X, captures one of the X strings.
diagram
    X..
    O,.
    ..X
labels
    Xb.
    Oa.
    ..d
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE
constraint !play_attack_defend2_n(color, 1, 2, a, b, b, d)

pattern Barrier27
# Diagonal jump with nothing near it: X does not pass the middle.
diagram
    O..
    .,.
    ..O
anchor O
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier28
# X's two-point jump on the second line with no O stone near: O does not
# pass the gap nor the first line below it.
diagram
    ....
    X,,X
    .,,.
    ----
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE

pattern Barrier29
# Large knight's move with an X stone at one end: closed unless X's push,
# blocked by O, captures one of the O strings.
diagram
    O.,.
    X,.O
labels
    a.,.
    XbcO
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint !play_attack_defend2_n(other, 1, 2, b, c, a, c)

pattern Barrier30
# One-point jump on the second line: X does not pass the first line below
# the gap.
diagram
    O.O
    .,.
    ---
anchor O
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier31
# Two-point jump on the third line: X does not pass the second line below
# the gap.
diagram
    O..O
    .,,.
    ....
    ----
anchor O
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier32
# Two-point jump on the second line: X does not pass the gap nor the first
# line below it.
diagram
    ....
    O,,O
    .,,.
    ----
anchor O
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier33
# X stone at one crossing point of O's diagonal: the other one is closed
# while X's cut there can be captured.
diagram
    O,
    XO
labels
    Oc
    XO
anchor X
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE
constraint play_attack_defend_n(color, 1, 2, pass, c, c)

pattern Barrier34
# X's stone wedged into O's shape with one liberty left: its influence does
# not get out.
diagram
    ?,?
    OXO
    ?O?
anchor X
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier34b
# X's stone wedged into O's one-point jump: closed on both sides while it
# can be captured.
diagram
    ?,?
    OXO
    ?,?
labels
    ?,?
    OaO
    ?,?
anchor X
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE
constraint attack_code(a)

pattern Barrier35
# O's block on the second line in front of X's crawl: X does not pass the
# first line below the block.
diagram
    OO.
    XO.
    .,.
    ---
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier36
# O's stone in X's net: O's influence does not get out.
diagram
    ?X.
    XO,
    .,X
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE

pattern Barrier37
# O's stone crawling on the second line under X's wall: O does not pass
# along under the wall.
diagram
    XX.
    O,.
    ...
    ---
anchor O
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE

pattern Barrier38
# X stone in atari at one crossing point of O's diagonal: the other one is
# closed.
diagram
    O,
    XO
labels
    O,
    aO
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint countlib(a) == 1

pattern Barrier39
# Knight's move from the third line down to the second: X does not pass
# the first line below the gap.
diagram
    O...
    ..O.
    .,..
    ----
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier40
# O's stone wedged into X's shape with one liberty left: O's influence does
# not get out.
diagram
    .,.
    XOX
    .X.
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE

pattern Barrier41a
# Two-point jump on the third line with an X stone under the gap: closed
# unless X's push, blocked by O, captures one of the O strings.
diagram
    ....
    O,,O
    .X..
    ....
    ----
labels
    ....
    abcd
    .X..
    ....
    ----
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint !play_attack_defend2_n(other, 1, 2, b, c, a, d)

pattern Barrier41b
# Two-point jump on the second line with an X stone above the gap: closed
# unless X's push, blocked by O, captures one of the O strings.
diagram
    ....
    .X..
    O,,O
    ....
    ----
labels
    ....
    .X..
    abcd
    ....
    ----
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint !play_attack_defend2_n(other, 1, 2, b, c, a, d)

pattern Barrier42
# Knight's move with X stones at both ends: closed unless X's push,
# blocked by O, captures one of the O strings.
diagram
    O,X
    X,O
labels
    acX
    Xbd
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint !play_attack_defend2_n(other, 1, 2, b, c, a, d)

pattern Barrier43
# X's first-line stone under O's second-line stone: X does not pass along
# the first line.
diagram
    .O.
    X,.
    ---
anchor X
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier44
# X stone at one crossing point of O's knight's move: the other one is
# closed while O can hold both stones after X cuts there.
diagram
    OX.
    .,O
labels
    aX.
    .cd
anchor X
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE
constraint play_attack_defend2_n(color, 0, 2, pass, c, a, d)

pattern Barrier45
# O's first-line stone under X's second-line stone: O does not pass along
# the first line.
diagram
    .X.
    O,.
    ---
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE

pattern Barrier46
# X's stone crawling on the second line under O's wall: X does not pass
# along under the wall.
diagram
    OO.
    X,.
    ...
    ---
anchor X
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier47
# Large knight's move from the fourth line down to the third: X does not
# pass the second line below it.
diagram
    O...
    ...O
    .,,.
    ....
    ----
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier48
# X's block on the second line in front of O's crawl: O does not pass the
# first line below the block.
diagram
    XX.
    OX.
    .,.
    ---
anchor X
nomove
trfno 8
class BLOCKS_OWN_INFLUENCE

pattern Barrier49
# O's first-line stone under X's second-line stone beside O: an X stone at
# the crossing point would be in atari.
diagram
    .OX
    .,O
    ---
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier50
# Two-point jump on the second line with an X stone above the gap: the
# first line below the gap stays closed to X.
diagram
    .X..
    O..O
    .,,.
    ----
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

pattern Barrier51
# X's second-line stone under O's third-line stone, with an O stone on the
# second line beyond: X does not pass the first line under it.
diagram
    O...
    X.O.
    ..,,
    ----
anchor O
nomove
trfno 8
class BLOCKS_OPPONENT_INFLUENCE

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

pattern Barrier53
# O's stone on the 2-2 point: the 1-1 point is no place for X, however
# weak the O stone.
diagram
    |?..
    |.O.
    |,.?
    +---
anchor O
nomove
trfno 4
class BLOCKS_OPPONENT_INFLUENCE NO_SAFETY_CHECK

pattern Barrier54
# O stone at one crossing point of X's diagonal: the other one is closed to
# O while O's cut there can be captured.
diagram
    X,
    OX
labels
    Xc
    OX
anchor X
nomove
trfno 4
class BLOCKS_OWN_INFLUENCE
constraint play_attack_defend_n(color, 1, 1, c, c)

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

pattern Intrusion1b
# O on the second line under X's third-line stone crawls along the side.
diagram
    xx?x
    ...X
    !!.O
    ....
    ----
anchor X
nomove
trfno 8
class VALUE CUT
value 30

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

pattern Intrusion2
# O's second-line stone two points from X's: the point between is O's to
# push into.
diagram
    X!O
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion3
# O's stone inside X's large knight's move: the rest of the gap is open.
diagram
    XO!.
    .!.X
anchor X
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion4
# O's stone at one end of X's knight's move: O wedges into the far gap
# point when the wedge lives.
diagram
    X!.
    O.X
labels
    Xa.
    O.X
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion5
# O's stone at one end of X's large knight's move: O cuts into it when the
# cutting stone lives.
diagram
    X.!.
    O!.X
labels
    X.!.
    Oa.X
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion6
# O's third-line stone beside X's: the hane under X on the second line.
diagram
    OX.
    .!.
    ...
    ---
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion7
# O's second-line stone against X's second-line string with two
# liberties: O presses on both, from above and from the first line.
diagram
    .!?
    OX?
    .!?
    ---
labels
    .!?
    Oa?
    .!?
    ---
anchor O
nomove
trfno 8
class VALUE CUT
value 30
constraint countlib(a) == 2

pattern Intrusion8
# X's third-line stone with O's two points away: O slides diagonally under
# when the stone lives there.
diagram
    X.O
    .!.
    ...
    ---
labels
    X.O
    .a.
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion9
# O's stone peeping into X's tiger's mouth: O plays into the mouth when the
# stone lives there.
diagram
    .O.
    X!X
    ?X?
labels
    .O.
    XaX
    ?X?
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion10
# O's stones on both sides of X's two-point jump: O cuts through when its
# push, blocked by X, captures one of the X strings.
diagram
    .O..
    X!!X
    ..O.
labels
    .O..
    cabX
    ..O.
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend2_n(color, 1, 2, a, b, c, b)

pattern Intrusion11
# O's stone under X's one-point jump: O pushes into the gap when the
# pushing stone lives.
diagram
    X!X
    .O.
labels
    XaX
    .O.
anchor O
nomove
trfno 4
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion12
# O's stone under the middle of X's three-point jump: O pushes in when the
# pushing stone lives.
diagram
    X!!!X
    ..O..
labels
    X!a!X
    ..O..
anchor O
nomove
trfno 4
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion13
# O's stones on both sides of the gap in X's one-point jump: O pushes in
# while neither of its stones is short of liberties.
diagram
    .X.
    O!O
    .X.
labels
    .X.
    a!b
    .X.
anchor O
nomove
trfno 8
class VALUE CUT
value 30
constraint countlib(a) > 1 && countlib(b) > 1

pattern Intrusion14
# O's stone under X's two-point jump in open space: O pushes in when its
# push, blocked by X, captures one of the X strings.
diagram
    X!!X
    .O..
    ....
labels
    cabX
    .O..
    ....
anchor O
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend2_n(color, 1, 2, a, b, c, b)

pattern Intrusion15
# O's stone at one end of X's knight's move: O pushes into the near gap
# point when the stone lives there.
diagram
    X..
    O!X
labels
    X..
    OaX
anchor O
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion16
# O's second-line stone beside X's third-line stone: the monkey jump along
# the first line.
diagram
    ..X.
    O...
    ..!!
    ----
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion17
# O's third-line stone three points from X's: O slides in on the second
# line next to X.
diagram
    O..X
    ..!.
    ....
    ----
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion18
# X's fourth-line stone with O's third-line stone diagonally below: O
# pushes in under X.
diagram
    .X.
    O!.
    ...
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion19
# X's third-line stone with O's second-line stone diagonally below: O
# pushes in under X.
diagram
    .X.
    O!.
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion20
# O's third-line stone against X's third-line string with two liberties:
# O's atari from above lives.
diagram
    .!.
    OX?
    ...
    ...
    ---
labels
    .a.
    Ob?
    ...
    ...
    ---
anchor O
nomove
trfno 8
class VALUE CUT
value 30
constraint countlib(b) == 2 && play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion21
# O's fourth-line stone beside X's: the hane under X on the third line.
diagram
    OX.
    .!.
    ...
    ...
    ---
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion21b
# X's fifth-line stone with O's fourth-line stone under it: O extends along
# the fourth line under X.
diagram
    X..
    O!!
    ...
    ...
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30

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

pattern Intrusion23
# O facing X's one-point jump two points away: a little of O's influence
# gets into the gap when O's wedge, blocked by X, captures an X string.
diagram
    O.X
    .!!
    ..X
labels
    O.c
    .bg
    ..d
anchor O
nomove
trfno 8
class VALUE CUT
value 10
constraint play_attack_defend2_n(color, 1, 2, g, b, c, d)

pattern Intrusion24
# O's second-line stone beside X's: the hane under X on the first line.
diagram
    OX.
    .!.
    ---
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion25
# O's 3-3 invasion under X's 4-4 stone: both pushes along X's stone are
# O's.
diagram
    +-----
    |.....
    |.?...
    |..O!.
    |..!X.
    |.....
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion26
# O's third-line stone under X's fourth-line stone: O extends along the
# third line under X.
diagram
    X..
    O!!
    ...
    ...
    ---
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion27
# O's second-line stone two points from X's: O slides along the first line
# under X.
diagram
    O.X
    .!!
    ---
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion28
# O's first-line stone under X's two-point jump on the second line: O
# pushes in when its push, blocked by X, captures one of the X strings.
diagram
    X!!X
    .O..
    ----
labels
    cabX
    .O..
    ----
anchor O
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend2_n(color, 1, 2, a, b, c, b)

pattern Intrusion29
# O's fourth-line stone three points from X's: the third line between them
# is open to O.
diagram
    O..X
    .!!.
    ....
    ....
    ----
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion30
# O's stone at one crossing point of X's diagonal: O cuts at the other one
# when the cutting stone lives.
diagram
    X!
    OX
labels
    Xa
    OX
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion31
# X's third-line stone with O's second-line stone under it: O crawls along
# the second line on both sides.
diagram
    .X.
    !O!
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion32
# X's second-line stone with O's first-line stone under it: O crawls along
# the first line on both sides.
diagram
    .X.
    !O!
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion33
# O's second-line stone three points from X's: O slides along the first
# line toward X.
diagram
    O..X
    .!!.
    ----
anchor O
nomove
trfno 8
class VALUE CUT
value 30

pattern Intrusion34
# O's stones at both ends of X's knight's move: O wedges in when the
# wedge lives.
diagram
    X!O
    O!X
labels
    XaO
    O!X
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion35
# O's stone beside X's diagonal jump: O cuts into the middle when the
# cutting stone lives.
diagram
    X..
    O!.
    ..X
labels
    X..
    Oa.
    ..X
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint play_attack_defend_n(color, 0, 1, a, a)

pattern Intrusion36
# X's third-line stone with O's second-line stone two points away: O's
# slide diagonally under X when it is safe there.
diagram
    ..X
    O!.
    ...
    ---
labels
    ..X
    Oa.
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint safe_move(a, color)

pattern Intrusion37
# X's fourth-line stone with O's two points away on the same line: O's
# diagonal step between them on the third line when it is safe there.
diagram
    O.X
    .!.
    ...
    ...
    ---
labels
    O.X
    .a.
    ...
    ...
    ---
anchor X
nomove
trfno 8
class VALUE CUT
value 30
constraint safe_move(a, color)
