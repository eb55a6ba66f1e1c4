# Connection patterns: which strings belong together and where the
# opponent can cut.
#
# Matched at every stone for the colour of that stone while the dragons are
# made.  Cut patterns (class CUT) mark the cutting point, their move, in
# the eye array of O; their "!" points are the points of O's eye space the
# cut breaks into.  Connection patterns (class CONNECTION, no move) join
# the dragons of their O stones that cannot be captured.  CC401 and CC402
# amalgamate by their actions only, and the Lunch patterns (matched after
# the half eyes are known) tell a dragon that an O string beside it is no
# real lunch.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the colour matched for)    X  opponent stone
#   .  empty                                 *  the move: the cutting point
#   o  own stone or empty                    x  opponent stone or empty
#   !  an empty point the cut breaks into    ?  any content, on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Offsets in "order" lists are (row, column) from the anchor, the first O
# stone in reading order: row down, column right.  Labels name points for
# constraints and actions; in a record without a move "*" would name the
# point at (-1,-1) from the anchor.  "other" is X's colour.
#
# In the edge patterns the last row is the first line.

database conn

# ---------------------------------------------------------------------------
# Edge cuts
# ---------------------------------------------------------------------------

pattern EB1
# Knight's move on the first and second lines with X pushed into its upper
# crossing point: X cuts on the first line.
diagram
    ?XO
    O*!
    ---
anchor O
trfno 8
class CUT
order !(1,0) X(0,-1) O(1,-2) O(0,0) .(1,-1)

pattern EB2
# Knight's move on the first and second lines with X on its first-line
# crossing point: X cuts on the second line.
diagram
    ?*O
    OX!
    ---
anchor O
trfno 8
class CUT

pattern EB3
# Knight's move on the second and third lines with X pushed into its upper
# crossing point: X cuts on the second line.
diagram
    ?XO
    O*!
    ?!?
    ---
anchor O
trfno 8
class CUT

pattern EB4
# Knight's move on the second and third lines with X on its second-line
# crossing point: X cuts on the third line.
diagram
    ?*O
    OX!
    ???
    ---
anchor O
trfno 8
class CUT

pattern EB5
# One-space jump on the second line with X crawling under the gap: X
# wedges in.
diagram
    O*O
    !X!
    ---
anchor O
trfno 4
class CUT

pattern EB6
# Knight's move on the third and fourth lines with X pushed into its upper
# crossing point: the cut holds when, after O blocks below it, X's stone
# pushing on either side cannot be captured.
diagram
    ?XO
    O*!
    .!.
    .!.
    ---
labels
    ?XO
    O*!
    cab
    .!.
    ---
anchor O
trfno 8
class CUT
order !(1,0) !(3,-1) !(2,-1) X(0,-1) O(1,-2) O(0,0) .(2,0) .(3,-2) .(1,-1) .(2,-2) .(3,0)
constraint !play_attack_defend_n(other, 1, 3, *, a, b, b)
    || !play_attack_defend_n(other, 1, 3, *, a, c, c)

pattern EB7
# Knight's move on the third and fourth lines with X on its third-line
# crossing point: X cuts on the fourth line unless O's block beside X's
# lower stone captures the cutting stones.
diagram
    ?*O
    OX!
    ???
    ???
    ---
labels
    ?*O
    OXa
    ???
    ???
    ---
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern EB8
# Diagonal on the second and third lines with X on its upper crossing
# point: X cuts on the second line.
diagram
    XO?
    O*!
    ?!?
    ---
anchor O
trfno 8
class CUT

pattern EB9
# Diagonal on the second and third lines with X on its lower crossing
# point: X's cut above makes a crosscut, which holds when neither X stone
# can then be captured.
diagram
    *O
    OX
    ??
    --
labels
    *O
    Oa
    ??
    --
anchor O
trfno 8
class CUT
constraint !play_attack_defend2_n(other, 1, 1, *, *, a)

pattern EB10
# Diagonal on the first and second lines with X beside its first-line
# crossing point: X cuts under O's second-line stone unless O's atari from
# above captures the cutting stones.
diagram
    XO.?
    O*X?
    ----
labels
    XOa?
    O*X?
    ----
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern EB11
# Diagonal on the third and fourth lines with X on its upper crossing
# point: X cuts on the third line unless O's atari from below, after X
# extends, captures the cutting stones.
diagram
    XO?
    O*!
    ?!?
    ???
    ---
labels
    XO?
    O*c
    ?b?
    ???
    ---
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 3, *, b, c, *)

pattern EB12
# Diagonal on the third and fourth lines with X on its lower crossing
# point: X's crosscut above holds when neither X stone can then be
# captured.
diagram
    *O
    OX
    ??
    ??
    --
labels
    *O
    Oa
    ??
    ??
    --
anchor O
trfno 8
class CUT
constraint !play_attack_defend2_n(other, 1, 1, *, *, a)

pattern EB13
# One-space jump on the third line with X under the gap: X wedges in
# unless O's atari from above captures the wedge.
diagram
    ?.?
    O*O
    !X!
    ???
    ---
labels
    ?a?
    O*O
    !X!
    ???
    ---
anchor O
trfno 4
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern EB14
# Two-space jump on the second line with X under one gap point: X pushes
# in above it unless O's block at the other gap point captures the wedge.
diagram
    O*.O
    !X!?
    ----
labels
    O*aO
    !X!?
    ----
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern EB15
# Knight's move from the third line down to the first with X on the second
# line beside it: X's stone next to it cuts.
diagram
    ?O
    X*
    O!
    --
anchor O
trfno 8
class CUT

pattern EB16
# Knight's move from the fourth line down to the second with X on the
# third line beside it: X cuts unless O's block below the cut captures
# the cutting stones.
diagram
    ?O
    X*
    O!
    ??
    --
labels
    ?O
    X*
    Oa
    ??
    --
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern EB17
# Diagonal on the first and second lines with X's first-line stones under
# it: X's cut above makes a crosscut.
diagram
    *O?
    OXX
    ---
anchor O
trfno 8
class CUT

pattern EB18
# Two-space jump on the third line with X under one gap point: X pushes
# in above it unless O's block at the other gap point captures the wedge.
diagram
    O*.O
    !X!?
    ????
    ----
labels
    O*aO
    !X!?
    ????
    ----
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern EB19
# Large knight's move on the first and second lines with X pushed in next
# to the upper stone: X cuts on the first line unless O's block beside the
# cut captures the cutting stones.
diagram
    ??XO
    O.*!
    ----
labels
    ??XO
    Oa*!
    ----
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern EB20
# Large knight's move on the second and third lines with X pushed in next
# to the upper stone: X cuts on the second line.
diagram
    ??XO
    O.*!
    ????
    ----
anchor O
trfno 8
class CUT

# ---------------------------------------------------------------------------
# Centre cuts
# ---------------------------------------------------------------------------

pattern CB1
# Knight's move with X on one crossing point: X cuts at the other, when
# the cutting stones cannot be captured.
diagram
    ?XO
    O*?
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 1, *, *)

pattern CB2
# Large knight's move with X next to one end: X cuts through the middle,
# making a wall, unless O's hane on top of it captures the wall.
diagram
    O.*.
    ?.XO
labels
    O.*a
    ?.XO
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern CB3
# One-space jump with X beside its gap: X's wedge joined to that stone
# cuts, when the wedge cannot be captured at once.
diagram
    ?X?
    O*O
    ???
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 1, *, *)

pattern CB4
# Diagonal with X on one crossing point: X cuts at the other, breaking
# into the points behind it, when the cut works by the helper's reading.
diagram
    XO?
    O*!
    ?!?
anchor O
trfno 4
class CUT
helper basic_cut_helper
order !(1,1) !(2,0) X(0,-1) O(1,-1) O(0,0) .(1,0)

pattern CB5
# Diagonal with X on one crossing point: X cuts at the other when the cut
# works by the helper's reading.
diagram
    XO
    O*
anchor O
trfno 4
class CUT
helper basic_cut_helper
order X(0,-1) O(1,-1) O(0,0) .(1,0)

pattern CB6
# Diagonal with an X stone that can be captured on one crossing point,
# where X could cut safely at the other: that X stone counts once more as
# a cutting stone (the helper never accepts).
diagram
    XO
    O*
labels
    aO
    O*
anchor O
trfno 4
class CUT
helper ugly_cutstone_helper
order X(0,-1) O(1,-1) O(0,0) .(1,0)
constraint attack_code(a) && safe_move(*, other)

pattern CB7
# Diagonal with an X string that can be captured on one crossing point:
# if it is saved, it may still cut (the helper counts it, never accepts).
diagram
    XO
    O*
labels
    aO
    O*
anchor O
trfno 4
class CUT
helper cutstone2_helper
order X(0,-1) O(1,-1) O(0,0) .(1,0)
constraint attack_code(a)

pattern CB8
# Diagonal with X on one crossing point and beside the other: X's cut
# there joins its stones.
diagram
    XO?
    O*X
    ?!?
anchor O
trfno 8
class CUT

pattern CB9
# Two-space jump with X under one gap point: X pushes in above it unless
# O's block at the other gap point captures the wedge.
diagram
    O*.O
    ?X??
labels
    O*aO
    ?X??
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern CB10
# Large knight's move with X between the two lines of it: X cuts next to
# the lower stone unless O's block beside the cut captures it.
diagram
    O.X?
    ?.*O
labels
    O.X?
    ?a*O
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

pattern CB11
# Two-space jump with X above one gap point and below the other: X cuts
# at the first unless O's block at the second captures the cutting stones.
diagram
    ?X??
    O*.O
    ??X?
labels
    ?X??
    O*aO
    ??X?
anchor O
trfno 8
class CUT
constraint !play_attack_defend_n(other, 1, 2, *, a, *)

# ---------------------------------------------------------------------------
# Edge connections
# ---------------------------------------------------------------------------

pattern EC1
# One-space jump on the first line: a wedge is in atari at once.
diagram
    ?.?
    O.O
    ---
anchor O
trfno 4
class CONNECTION
nomove

pattern EC1b
# One-space jump on the second line over an empty first line, with no X
# stone on the third line above the gap: a wedge is caught from above and
# crawls along the first line.  A wedge joined to an X stone above cuts.
diagram
    ?o?
    O.O
    ...
    ---
anchor O
trfno 4
class CONNECTION
nomove

pattern EC2
# Two-space jump on the second line over an empty first line: connected
# when a wedge at either gap point, blocked at the other, is captured.
diagram
    O..O
    ....
    ----
labels
    OabO
    ....
    ----
anchor O
trfno 4
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 2, a, b, a)
    && play_attack_defend_n(other, 1, 2, b, a, b)

pattern EC3a
# One-space jump on the third line with nothing of X around: connected
# when the first line under it lies in O's moyo.
diagram
    ooooo
    ooooo
    oO.Oo
    o...o
    o...o
    -----
labels
    ooooo
    ooooo
    oO.Oo
    o...o
    oa..o
    -----
anchor O
trfno 8
class CONNECTION
nomove
constraint influence_moyo_color(a) == color

pattern EC3b
# Two-space jump on the third line with nothing of X around: connected
# when the second-line points under the gap lie in O's moyo.
diagram
    oooooo
    oO..Oo
    o....o
    o....o
    ------
labels
    oooooo
    oO..Oo
    o.ab.o
    o....o
    ------
anchor O
trfno 8
class CONNECTION
nomove
constraint influence_moyo_color(a) == color && influence_moyo_color(b) == color

pattern EC4
# Knight's move from the third line down to the second: connected when
# X can cut at neither crossing point.
diagram
    O..
    ..O
    ...
    ---
labels
    Oa.
    .bO
    ...
    ---
anchor O
trfno 8
class CONNECTION
nomove
constraint !cut_possible(a, other) && !cut_possible(b, other)

# ---------------------------------------------------------------------------
# Centre connections: one step
# ---------------------------------------------------------------------------

pattern CC101
# Diagonal with both crossing points empty: connected unless a cut
# pattern has marked one of them.
diagram
    .O
    O.
labels
    aO
    Ob
anchor O
trfno 2
class CONNECTION
nomove
order O(0,0) O(1,-1) .(1,0) .(0,-1)
constraint !cut_possible(a, other) && !cut_possible(b, other)

pattern CC102
# Bamboo joint: a wedge at either point is answered at the other.
diagram
    OO
    ..
    OO
anchor O
trfno 2
class CONNECTION
nomove

pattern CC103
# One-space jump with both side points of the gap empty: a wedge is
# driven out by ataris from either side.
diagram
    ?.?
    O.O
    ?.?
anchor O
trfno 2
class CONNECTION
nomove

pattern CC104
# Tiger's mouth: a stone played into it is in atari at once and captured,
# unless it takes one of the three stones as its last liberty.
diagram
    ?O?
    O.O
    ?.?
labels
    ?O?
    OaO
    ?.?
anchor O
trfno 8
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 1, a, a)

pattern CC105
# Two parallel two-space jumps with nothing of X beside them: a wedge on
# one side is blocked from the other.
diagram
    oOOo
    o..o
    o..o
    oOOo
anchor O
trfno 2
class CONNECTION
nomove

pattern CC106
# One-space jump whose gap is a tiger's mouth: a wedge is self-atari and
# captured, unless it takes the stone of the tiger's mouth (or another
# stone beside the gap) as its last liberty and cuts.
diagram
    ?.?
    O.O
    ?O?
labels
    ?.?
    OaO
    ?O?
anchor O
trfno 8
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 1, a, a)

pattern CC107
# Diagonal with X on one crossing point and a tiger's mouth at the other:
# X's cut there is in atari at once and captured, unless it takes a stone
# of the tiger's mouth as its last liberty.
diagram
    XO?
    O.o
    ?O?
labels
    XO?
    Oao
    ?O?
anchor O
trfno 8
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 1, a, a)

pattern CC108
# One-space jump with a stone three lines below its gap, the points
# between in O's moyo and beside them in O's area.
diagram
    O.O
    ...
    ...
    .O.
labels
    O.O
    cad
    .b.
    .O.
anchor O
trfno 4
class CONNECTION
nomove
constraint influence_moyo_color(a) == color && influence_moyo_color(b) == color
    && influence_area_color(c) == color && influence_area_color(d) == color

pattern CC109
# Knight's move with both crossing points empty: connected unless a cut
# pattern has marked one of them, or X can push into one crossing point
# and cut beyond the other when O blocks: then one of X's two cutting
# stones must be capturable.
diagram
    O..
    ..O
labels
    Oac
    dbO
anchor O
trfno 8
class CONNECTION
nomove
constraint !cut_possible(a, other) && !cut_possible(b, other)
    && play_attack_defend2_n(other, 1, 3, b, a, c, b, c)
    && play_attack_defend2_n(other, 1, 3, a, b, d, a, d)

# ---------------------------------------------------------------------------
# Centre connections: two steps
# ---------------------------------------------------------------------------

pattern CC201
# Knight's move with X on one crossing point: connected when X's cut at
# the other can be captured.
diagram
    OX.
    ..O
labels
    OX.
    .bO
anchor O
trfno 8
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 1, b, b)

pattern CC202
# Two-space jump with the points beside the gap empty: connected when a
# wedge at either gap point, blocked at the other, is captured.
diagram
    ?..?
    O..O
    ?..?
labels
    ?..?
    OabO
    ?..?
anchor O
trfno 8
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 2, a, b, a)
    && play_attack_defend_n(other, 1, 2, b, a, b)

pattern CC203
# Large knight's move whose central points are O's territory: X's push
# into the middle dies there.
diagram
    O...
    ...O
labels
    O.a.
    .b.O
anchor O
trfno 8
class CONNECTION
nomove
constraint influence_territory_color(a) == color && influence_territory_color(b) == color

pattern CC204
# Crosscut where one of the two X stones can be captured and not saved:
# O connects by capturing it.
diagram
    OX
    XO
labels
    Oa
    bO
anchor O
trfno 2
class CONNECTION
nomove
constraint (attack_code(a) == WIN && !defend_code(a)) || (attack_code(b) == WIN && !defend_code(b))

pattern CC205
# One-space jump with X under the gap: connected when X's wedge, joined to
# that stone, can be captured.
diagram
    ?.?
    O.O
    ?X?
labels
    ?.?
    OaO
    ?X?
anchor O
trfno 4
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 1, a, a)

pattern CC206
# Two-space jump with X under one gap point: connected when X's push
# into either gap point, blocked at the other, is captured.
diagram
    ?..?
    O..O
    ?X??
labels
    ?..?
    OabO
    ?X??
anchor O
trfno 8
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 2, a, b, a)
    && play_attack_defend_n(other, 1, 2, b, a, b)

pattern CC206
# Two-space jump with X under one gap point and above the other: connected
# when X's push into either gap point, blocked at the other, is captured.
diagram
    ??X?
    O..O
    ?X??
labels
    ??X?
    OabO
    ?X??
anchor O
trfno 8
class CONNECTION
nomove
constraint play_attack_defend_n(other, 1, 2, a, b, a)
    && play_attack_defend_n(other, 1, 2, b, a, b)

# ---------------------------------------------------------------------------
# Centre connections: by influence, by capture, by unsafe cuts
# ---------------------------------------------------------------------------

pattern CC301
# Large knight's move with its middle points in O's moyo.
diagram
    O...
    ...O
labels
    Oab.
    .cdO
anchor O
trfno 8
class CONNECTION
nomove
constraint influence_moyo_color(a) == color && influence_moyo_color(b) == color
    && influence_moyo_color(c) == color && influence_moyo_color(d) == color

pattern CC302
# Two-space jump with its gap and the points beside it in O's area.
diagram
    ?..?
    O..O
    ?..?
labels
    ?ef?
    OabO
    ?cd?
anchor O
trfno 4
class CONNECTION
nomove
constraint influence_area_color(a) == color && influence_area_color(b) == color
    && influence_area_color(c) == color && influence_area_color(d) == color
    && influence_area_color(e) == color && influence_area_color(f) == color

pattern CC311
# Two stones with an X stone between them that can be captured and not
# saved: capturing it connects them.
diagram
    OXO
labels
    OaO
anchor O
trfno 8
class CONNECTION
nomove
constraint attack_code(a) == WIN && !defend_code(a)

pattern CC312
# Diagonal with a dead X stone on one crossing point and the other empty
# and not cuttable.
diagram
    XO
    O.
labels
    aO
    Ob
anchor O
trfno 8
class CONNECTION
nomove
constraint attack_code(a) == WIN && !defend_code(a) && !cut_possible(b, other)

pattern CC313
# Knight's move with an X string on both crossing points that can be
# captured and not saved: capturing it connects them.
diagram
    OX.
    .XO
labels
    Oa.
    .XO
anchor O
trfno 8
class CONNECTION
nomove
constraint attack_code(a) == WIN && !defend_code(a)

pattern CC321
# One-space jump with X on both sides of its gap, where X cannot play the
# gap safely.
diagram
    ?X?
    O.O
    ?X?
labels
    ?X?
    OaO
    ?X?
anchor O
trfno 2
class CONNECTION
nomove
constraint !safe_move(a, other)

pattern CC322
# Diagonal with X on one crossing point, where X cannot play the other
# safely.
diagram
    XO
    O.
labels
    XO
    Ob
anchor O
trfno 8
class CONNECTION
nomove
constraint !safe_move(b, other)

pattern CC323
# Two-space jump with X on both sides of one gap point, where X can play
# neither gap point safely.
diagram
    ?X??
    O..O
    ?X??
labels
    ?X??
    OabO
    ?X??
anchor O
trfno 8
class CONNECTION
nomove
constraint !safe_move(a, other) && !safe_move(b, other)

# ---------------------------------------------------------------------------
# Amalgamation
# ---------------------------------------------------------------------------

pattern CC401
# Three stones around an empty point that X can cut: whichever way X
# cuts, the middle stone stays with one of the others, so it goes with
# the more valuable one.
diagram
    ?O.
    X.O
    ?O.
labels
    ?c.
    Xad
    ?b.
anchor O
trfno 8
class 0
nomove
order X(1,-1) O(2,0) O(1,1) O(0,0) .(1,0) .(2,1) .(0,1)
constraint cut_possible(a, other)
action amalgamate_most_valuable_helper(b, d, c)

pattern CC402
# A stone between a knight's move above and a diagonal below that X can
# cut: when O can connect the diagonal one way and still hold the
# knight's move, the diagonal is one dragon; otherwise the middle stone
# goes with the more valuable side.
diagram
    ?O.
    ?..
    X.O
    ?O.
labels
    ?c.
    ?.e
    Xad
    ?bf
anchor O
trfno 8
class 0
nomove
order X(2,-1) O(2,1) O(0,0) O(3,0) .(2,0) .(1,1) .(1,0) .(3,1) .(0,1)
constraint cut_possible(a, other)
action if (!play_attack_defend2_n(other, 1, 3, a, f, e, c, d)
        || !play_attack_defend2_n(other, 1, 3, f, a, e, c, d))
        join_dragons(b, d);
    else
        amalgamate_most_valuable_helper(b, d, c)

# ---------------------------------------------------------------------------
# Lunch corrections
# ---------------------------------------------------------------------------

pattern Lunch1
# An O stone on the edge beside X, with O's stone diagonal and nothing of
# X below: capturing it gains X nothing.
diagram
    XO|
    Oo|
    oo|
labels
    ba|
    Oo|
    oo|
anchor O
trfno 8
class EXPAND_TERRITORY NO_SAFETY_CHECK
nomove
action not_lunch_helper(a, b)

pattern Lunch2
# An O stone next to the edge between two X stones, the lower one safe,
# where X cannot play safely below that: capturing it gains X nothing.
diagram
    XO?|
    OX?|
    o.?|
labels
    ba?|
    Oc?|
    od?|
anchor O
trfno 8
class EXPAND_TERRITORY NO_SAFETY_CHECK
nomove
order X(1,0) X(0,-1) O(1,-1) O(0,0) o(2,-1) .(2,0)
constraint !attack_code(c) && !safe_move(d, other)
action not_lunch_helper(a, b)

pattern Lunch3
# An O stone in the corner beside X, with O's stone diagonal: capturing
# it gains X nothing.
diagram
    XO|
    Oo|
    --+
labels
    ba|
    Oo|
    --+
anchor O
trfno 8
class EXPAND_TERRITORY NO_SAFETY_CHECK
nomove
action not_lunch_helper(a, b)
