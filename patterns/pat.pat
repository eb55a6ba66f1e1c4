# General move patterns: local shapes that suggest moves for the colour to
# move (cuts and connections, blocks and extensions, attacks and defences,
# opening and joseki-like moves, seki moves, follow-ups, double threats and
# moves never to play), matched at every stone by the move generator's
# shape matching.  The sections, in table order, share a name prefix: CC
# and EC cut or connect in the centre and at the edge; CS and ES attack or
# defend strategically; EB and CB block, extend and expand territory or
# moyo; ED and CD defend and attack with shape values; F, J and EJ are
# opening and joseki-like moves; S seki moves; HH moves while the opponent
# has no stone; Reinforce, LE, Conn, Cut, AS, Shape, Sente, DD and Temp as
# their headings say.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the colour to move)   X  opponent stone
#   .  empty point                      *  the move (an empty point)
#   o  own stone or empty               x  opponent stone or empty
#   ?  any content, but on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Edge patterns are drawn with the edge at the bottom, corner patterns in
# the lower left corner.  Coordinates in "order" lists are (row, column)
# from the anchor, the first stone of the anchor's kind in reading order;
# labels (letters in the label diagram) name points for constraints and
# actions, as offsets from the move "*".

database pat

# ---------------------------------------------------------------------------
# CC: cutting and connecting in the centre
# ---------------------------------------------------------------------------

pattern CC1
# Connect against the peep into a one-point jump.
diagram
    ?O?
    X*.
    ?O?
anchor O
class CONNECTION

pattern CC2
# Crosscut against the hane at the head of two own stones.
diagram
    ?..?
    .*X.
    .XOO
    ?X??
labels
    ?..?
    .*X.
    .XaO
    ?X??
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC3
# Cut between two opponent stones where the move also joins two own stones.
diagram
    ?O?
    X*X
    ?O?
labels
    ?a?
    X*X
    ?b?
anchor O
class OWN_NOT_DEAD CUT
order X(1,-1) X(1,1) O(2,0) O(0,0) .(1,0)
constraint matcher_status(a) == ALIVE || matcher_status(b) == ALIVE

pattern CC4
# Cut the knight's move after pushing into it.
diagram
    ?OX?
    X*.?
    ?..?
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 1, *, *)

pattern CC5
# Connect the bamboo joint the opponent has wedged into.
diagram
    O*O
    OXO
anchor O
class CONNECTION

pattern CC6
# Atari on the peeping stone from outside, so that its cut no longer works.
diagram
    ?.?
    OX*
    .O?
labels
    ?.?
    OX*
    aO?
anchor O
class CONNECTION
constraint cut_possible(a, other) && defend_against(*, color, a)

pattern CC7
# Complete the crosscut against a diagonal connection.
diagram
    OX?
    X*.
    ?.?
labels
    aX?
    X*.
    ?.?
anchor O
class OWN_NOT_DEAD CUT
constraint countlib(a) > 2 && liberties2(a) > 3

pattern CC8
# Cut the diagonal connection and join an own stone at the same time.
diagram
    ?.?.
    O*X?
    ?XO?
labels
    ?.?.
    O*X?
    ?Xa?
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC9
# Connect solidly where the opponent threatens the crosscut.
diagram
    XO
    O*
anchor O
class CONNECTION

pattern CC10
# Hanging connection: the cutting point becomes a tiger's mouth.
diagram
    XO?
    O.*
    ?.?
anchor X
class CONNECTION

pattern CC11
# Wedge into the one-point jump, backed by a diagonal own stone.
diagram
    ?.?
    X*X
    ?.O
labels
    ?a?
    X*X
    ?.O
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 1, *, *) && !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CC12
# Crosscut against the hane at the head of two own stones side by side.
diagram
    ?..?
    .*X?
    .XO?
    ?XO?
labels
    ?..?
    .*X?
    .Xa?
    ?XO?
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC13
# Crosscut against a lone hane over own stones.
diagram
    ?..?
    .*X?
    .XO?
    ?.O?
labels
    ?..?
    .*X?
    .bO?
    ?.O?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 1, *, *) && countlib(b) <= 3

pattern CC14
# Connect against the peep of a two-stone wall into a one-point jump.
diagram
    ?.?
    O*O
    ?XX
anchor O
class CONNECTION

pattern CC15
# Cut into the one-point jump on top of own stones.
diagram
    ?.??
    X*X?
    OOX?
labels
    ?a??
    X*X?
    OOX?
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 1, *, *) && !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CC16
# Cut the one-point jump lying on an own wall.
diagram
    ?.???
    X*XX?
    ?OOO?
    ?o???
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 1, *, *)

pattern CC17
# Crosscut that also connects to the own stone above.
diagram
    ?O??
    .*X?
    ?XO?
labels
    ?a??
    .*X?
    ?Xb?
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, b) && matcher_status(a) != DEAD

pattern CC18
# Connect solidly where the crosscut would also put an own stone in atari.
diagram
    ?X?
    XO?
    O*.
    ?.?
anchor X
class CONNECTION

pattern CC19
# Connect the hane stone that the opponent has put in atari.
diagram
    ?X.
    XO*
    ?XO
anchor X
class OWN_NOT_DEAD CONNECTION

pattern CC20
# Crosscut against a lone hane over an own two-stone string.
diagram
    ?..?
    .*X.
    .XOO
    ?.??
labels
    ?..?
    .*X.
    .XaO
    ?.??
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern CC21
# Link two own stones four points apart with a double one-point jump.
diagram
    ??.??
    ?...?
    O.*.O
    ?...?
    ??.??
anchor O
class WEAK_CONNECTION STRATEGICAL_DEFENSE

pattern CC22
# Jump between two own stones: a one-point jump from one, a knight's move from the other.
diagram
    ?...?
    O.*..
    ?...O
anchor O
class WEAK_CONNECTION

pattern CC23
# Diagonal steps to both own stones across the opponent's loose diagonal.
diagram
    X.O
    .*.
    O.X
anchor O
class WEAK_CONNECTION

pattern CC24
# Diagonal step from one own stone that is a one-point jump from another.
diagram
    ?...
    O.*.
    ?..O
anchor O
class WEAK_CONNECTION

pattern CC25
# Crosscut that also puts the hane stone in atari.
diagram
    ?..?
    .*XO
    .XO?
labels
    ?..?
    .*aO
    .XO?
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) == 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern CC26
# Connect a diagonal that is short of liberties before the opponent cuts.
diagram
    .OX
    O*?
    X??
labels
    .aX
    b*?
    X??
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern CC27
# Cut into the one-point jump of a weak group, backed on both diagonals,
# with a line of room all round (on the first two lines the first-line
# stone backs nothing).
diagram
    ?????
    ?O.??
    ?X*X?
    ??.O?
    ?????
labels
    ?????
    ?O.??
    ?a*b?
    ??.O?
    ?????
anchor O
class OWN_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint matcher_status(a) != ALIVE || matcher_status(b) != ALIVE

pattern CC28
# Connect solidly against the crosscut where the opponent also touches the point.
diagram
    XO?
    O*X
anchor X
class CONNECTION

pattern CC29
# Crosscut where the opponent's lower stone is already flanked by own stones.
diagram
    ?..??
    ?.*X?
    ?OXOO
    ??XX?
labels
    ?..??
    ?.*X?
    ?OXaO
    ??XX?
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC30
# Key point of a zigzag of own stones: connect all three if the opponent can use it.
diagram
    ?O*?
    ..O?
    ?O.?
labels
    ?a*?
    .db?
    ?ce?
anchor O
class SAFE_FOR_OPPONENT
constraint play_attack_defend2_n(other, 0, 3, d, *, e, d, e) && play_attack_defend2_n(other, 0, 3, d, e, *, d, *)
action add_connection_move(*, a, b); add_connection_move(*, a, c); add_connection_move(*, b, c)

pattern CC31
# Push through the gap in the opponent's wall and join the own stones on both sides.
diagram
    XX?
    O*O
    ?XX
labels
    XX?
    a*b
    ?XX
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 1, *, *)
action add_connection_move(*, a, b)

pattern CC32
# Connect the own diagonal and crosscut the opponent's at the same point.
diagram
    XO?
    O*X
    ?XO
labels
    Xa?
    b*X
    ?XO
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 1, *, *)
action add_connection_move(*, a, b)

pattern CC33
# Peep at the opponent's one-point jump: it must connect or be cut.
diagram
    ?.X
    *.?
    ?.X
labels
    ?.a
    *c?
    ?.b
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK
constraint play_attack_defend2_n(color, 1, 3, *, pass, c, a, b)

pattern CC34
# Connect the own diagonal that the opponent presses on both sides, if its cut would live.
diagram
    .O?
    O*X
    ?X?
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern CC35
# Cut through the gap in the opponent's line lying on an own wall.
diagram
    ?.?.?
    XX*XX
    ?OOO?
labels
    ?a?.?
    XX*XX
    ?OOO?
anchor X
class OPPONENT_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CC36
# Crosscut where the own diagonal stone is already flanked by the opponent.
diagram
    ?..?
    .*X?
    .XOX
    ?XO?
labels
    ?..?
    .*X?
    .XaX
    ?XO?
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 2 && !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC37
# Crosscut when an own stone already presses the opponent's lower stone.
diagram
    ??..?
    ?.*X?
    O.XO?
labels
    ??..?
    ?.*X?
    O.Xa?
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && matcher_status(a) != DEAD

pattern CC38
# Crosscut against the hane when the opponent's stones below are thin.
diagram
    ?..?
    .*X?
    .XO?
    X.O?
labels
    ?..?
    .*X?
    .Xa?
    X.O?
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC39
# Crosscut against a two-stone hane resting on own stones.
diagram
    ?..?
    ?.*X
    ?XXO
    ?OO?
labels
    ?..?
    ?.*X
    ?XXa
    ?OO?
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC40
# Crosscut from a two-stone string between the opponent's stones.
diagram
    ?..??
    .*X.?
    .XOO?
    X?X??
labels
    ?..??
    .*X.?
    .XaO?
    X?X??
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && (matcher_status(a) == ALIVE || countlib(a) > 3)

pattern CC41
# Block the push between two own stones, keeping them connected.
diagram
    ?X?
    ?X?
    O*O
    ?.?
anchor X
class CONNECTION BLOCK_TERRITORY

pattern CC42
# Connect the diagonal against the peep when the cutting stone would have room.
diagram
    X.?
    XO?
    O*.
    ?..
anchor X
class CONNECTION SAFE_FOR_OPPONENT

pattern CC43
# Crosscut where the own stone below keeps the diagonal stone strong.
diagram
    ?..?
    .*X?
    .XOX
    ?O.O
labels
    ?..?
    .*X?
    .XaX
    ?O.O
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 2 && matcher_status(a) != DEAD

pattern CC44
# Crosscut against a two-stone hane when the own diagonal stone has a partner.
diagram
    ?..?
    .*XX
    .XOO
    ?.XO
labels
    ?..?
    .*XX
    .XaO
    ?.XO
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC45
# Crosscut between a two-stone hane and a lone stone sitting below.
diagram
    ?..?
    ?.*X
    ?XXO
    ?XOO
labels
    ?..?
    ?.*X
    ?XXa
    ?XOO
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && matcher_status(a) == ALIVE

pattern CC46
# Crosscut against a two-stone hane when the opponent's other stones are split.
diagram
    ?..?
    .*XX
    .XOO
    X.X?
labels
    ?..?
    .*XX
    .XaO
    X.X?
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC47
# Cut into the opponent's one-point jump from the top of two own stones.
diagram
    ?.???
    X*XX?
    ?OO.?
labels
    ?a???
    X*XX?
    ?OO.?
anchor X
class OPPONENT_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CC48
# Push through the one-point jump from an own string below.
diagram
    ?.??
    X*X?
    ?OX?
    ?OX?
labels
    ?a??
    X*X?
    ?OX?
    ?OX?
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CC49
# Push through the one-point jump, when neither of the opponent's answers holds.
diagram
    ?X??
    O*..
    ?X..
labels
    ?X??
    O*ac
    ?Xbd
anchor O
class OWN_NOT_DEAD CUT
constraint influence_area_color(d) != other && !play_attack_defend2_n(color, 1, 3, *, a, b, *, b) && !play_attack_defend2_n(color, 1, 5, *, b, a, c, d, a, d)

pattern CC50
# Cut into the one-point jump with a diagonal own stone and one two points below.
diagram
    ?.?
    X*X
    ?.O
    ?O?
labels
    ?a?
    X*X
    ?bO
    ?O?
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && !play_attack_defend_n(color, 1, 2, *, b, *)

pattern CC51
# Push through the one-point jump from an own stone one point away.
diagram
    ?.??
    X*X?
    ?.??
    ?O.O
labels
    ?a??
    X*X?
    ?b??
    ?O.O
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && !play_attack_defend_n(color, 1, 2, *, b, *)

pattern CC52
# Push through the one-point jump from an own stone below, the opponent holding one side.
diagram
    ?.?
    X*X
    ?OX
    O.?
labels
    ?a?
    X*X
    ?OX
    O.?
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CC53
# Cut into the one-point jump above an own knight's move.
diagram
    ?.?
    X*X
    ?.O
    XO?
labels
    ?a?
    X*X
    ?bO
    XO?
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && !play_attack_defend_n(color, 1, 2, *, b, *)

pattern CC54
# Cut into the one-point jump lying on an own three-stone wall.
diagram
    ?.?
    X*X
    OOO
labels
    ?a?
    X*X
    OOO
anchor X
class OPPONENT_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CC55
# Extend the wedging stone: if the opponent takes the point below, it closes its line.
diagram
    ?.?
    XOX
    .*.
labels
    ?.?
    aOb
    .*.
anchor O
class OWN_NOT_DEAD CUT
constraint !play_break_through_n(other, 1, *, a, *, b)

pattern CC56
# Connect the diagonal where the opponent's crosscut would split a long string.
diagram
    XOO
    O*?
    O??
anchor X
class CONNECTION

pattern CC57
# Connect solidly: the tiger's-mouth connection would have too few liberties here.
# The point beyond the tiger's mouth between the two opponent stones is theirs
# or empty: with an own stone there they are cut apart, and the tiger's mouth
# is the wedge that splits them and may atari either.  Both opponent stones
# have more than two liberties: the tiger's mouth beside one with two or
# fewer is an atari or a capture.
diagram
    XO?
    O*?
    ?.X
    ?Xx
labels
    XO?
    O*?
    ?ab
    ?cx
anchor X
class CONNECTION
constraint accurate_approxlib(a, color) <= 2 && countlib(b) > 2 && countlib(c) > 2
action add_antisuji_move(a)

pattern CC58
# Connect the one-point jump against a peep that also touches another own stone.
diagram
    ?O?
    X*.
    OO?
anchor O
class CONNECTION

pattern CC59
# Make a bamboo joint that links a two-stone string to a stone one point away.
diagram
    ?.??
    O.*?
    O.O?
    ?.??
anchor O
class CONNECTION SHAPE
shape 8

pattern CC60
# Connect three own stones at the point the opponent's crosscut needs.
diagram
    ?O?
    O*X
    XO?
anchor O
class CONNECTION

pattern CC61
# Connect solidly against the hane-cut where the own hane stone has two liberties.
diagram
    ?X?
    XO*
    ?.O
anchor O
class CONNECTION

pattern CC62
# Tiger's-mouth connection under the opponent's peep at a diagonal.
diagram
    X.?
    XO?
    O.*
    ?.?
anchor O
class CONNECTION SHAPE
shape 5

pattern CC63
# Connect the one-point jump when the opponent is on both sides of the point below.
diagram
    ?O?
    X*.
    ?O?
    X.X
anchor O
class CONNECTION

pattern CC64
# Connect a string in atari to a neighbouring own string.
diagram
    ?X.?
    XO*O
    ?X.?
labels
    ?X.?
    Xa*O
    ?X.?
anchor O
class OWN_NOT_DEAD CONNECTION
constraint countlib(a) == 1 && !play_attack_defend_n(color, 1, 1, *, *)

pattern CC65
# Connect the diagonal against the peep when the opponent's stones flank both own stones.
diagram
    ?X?
    XO.
    O*?
    X??
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern CC66
# Cut off the hane when the own stone below still has a free point.
diagram
    ?..?
    .*X?
    .XO.
    ?O??
labels
    ?..?
    .*X?
    .Xa.
    ?O??
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && influence_area_color(*) != other

pattern CC67
# Crosscut against the hane where the opponent's lower stone stands alone.
diagram
    ??..?
    ?.*X?
    O.XOO
    ???O?
labels
    ??..?
    ?.*X?
    O.XaO
    ???O?
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern CC68
# Cut into the one-point jump beside an own stone and its diagonal partner.
diagram
    ?.??
    X*XX
    .O.O
labels
    ?a??
    X*XX
    .O.O
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && matcher_status(a) != ALIVE

pattern CC69
# Connect a stone pressed on two sides back to its neighbour.
diagram
    ??.O
    O*OX
    ??X?
anchor O
class CONNECTION

pattern CC70
# Cut the knight's move of a weak group from an own two-stone string.
diagram
    ?O??
    ?OX?
    X*.?
    ?..?
labels
    ?O??
    ?Ob?
    a*.?
    ?..?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT
constraint (matcher_status(a) != ALIVE || matcher_status(b) != ALIVE) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CC71
# Atari the wedging stone from the side that links the own stones, then win the race.
diagram
    ?O.?
    .X*X
    ?O..
labels
    ?Ob?
    aX*e
    ?fcd
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 0, 5, *, a, b, c, d, c, e) && dragon_size(f) <= countstones(e)

pattern CC72
# Connect the hanging connection's other side against a peep at the tiger's mouth.
diagram
    ?O?
    O.*
    ?OX
anchor O
class CONNECTION

pattern CC73
# Connect solidly against the peep at a one-point jump along the opponent's wall.
diagram
    XO?
    X*.
    XO?
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern CC74
# Cut between two opponent stones that each touch an own stone.
diagram
    ?O??
    X*X?
    ?.O?
labels
    ?O??
    a*b?
    ?.O?
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 1, *, *) && (countlib(a) <= 3 || countlib(b) <= 3)

pattern CC75
# Connect the one-point jump against a peep from a stone already cutting nearby.
diagram
    ?O?
    X*.
    ?OX
anchor O
class CONNECTION

pattern CC77
# Take the cutting point that the opponent needs to capture an own stone.
diagram
    ?X??
    .*O?
    ?.X?
labels
    ?a??
    .*d?
    ?cb?
anchor O
class OWN_NOT_DEAD CUT SHAPE
shape 5
constraint play_attack_defend2_n(other, 1, 2, *, c, c, d) && !same_dragon(a, b)

pattern CC78
# Cut with double atari: both opponent strings are left with one liberty.
diagram
    ?.?
    X*X
    ?O?
labels
    ?.?
    a*b
    ?O?
anchor O
class CUT NO_SAFETY_CHECK
constraint countlib(a) == 2 && countlib(b) == 2

# ---------------------------------------------------------------------------
# EC: cutting and connecting at the edge (the edge is below)
# ---------------------------------------------------------------------------

pattern EC1
# Connect the second-line hane under the opponent's stone to the own wall.
diagram
    ?OX?
    ?OX?
    .*OX
    ....
    ----
labels
    ?OX?
    ?bX?
    .*aX
    ....
    ----
anchor O
class OWN_NOT_DEAD VALUE
value 5
constraint play_attack_defend_n(other, 1, 1, *, a)
action add_connection_move(*, a, b)

pattern EC2
# Connect against the first-line hane, where the cut would take a stone.
diagram
    ?OXX
    O.OX
    .O*X
    ----
labels
    ?OXX
    O.bX
    .a*X
    ----
anchor O
class OWN_NOT_DEAD VALUE
value 8
constraint play_attack_defend2_n(other, 1, 1, *, a, b)
action add_connection_move(*, a, b)

pattern EC3
# Connect the second-line hane stone to a lone own stone above it.
diagram
    ?.X?
    ?OX?
    .*OX
    ....
    ----
anchor O
class CONNECTION

pattern EC4
# Extend along the second line so that the remaining gap cannot be wedged.
diagram
    ??X?
    O*.O
    ....
    ----
labels
    ??X?
    c*ab
    ..d.
    ----
anchor O
class CONNECTION
constraint defend_against(*, color, a) || !play_attack_defend2_n(color, 1, 3, *, a, d, b, c)

pattern EC5
# Cut the second-line hane that turned around an own stone.
diagram
    ?XO?
    ?*X?
    ....
    ----
labels
    ?Xa?
    ?*X?
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC6
# Crosscut on the second line where the own stone above is supported.
diagram
    ??O?
    ?XOX
    ?*X?
    ....
    ----
labels
    ??O?
    ?XaX
    ?*X?
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC7
# Cut the opponent's first-line hane, leaving the hane stone short of liberties.
diagram
    ????
    ?OX?
    .X*.
    ----
labels
    ????
    ?OX?
    .a*.
    ----
anchor O
class OWN_NOT_DEAD CUT
constraint countlib(a) <= 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC7a
# Cut the opponent's first-line hane where the own second-line stone is backed from above.
diagram
    ?O??
    ?OX?
    .X*.
    ----
labels
    ?O??
    ?OX?
    .a*.
    ----
anchor O
class OWN_NOT_DEAD CUT
constraint countlib(a) <= 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC8
# Cut through the opponent's one-point jump on the second line, pushing down from above.
diagram
    ?O??
    X*X?
    ....
    ----
labels
    ?O??
    a*b?
    .c..
    ----
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *) && (countlib(a) <= 3 || countlib(b) <= 3)

pattern EC8a
# Push through the opponent's second-line jump where an own stone waits on the first line.
diagram
    ?O??
    X*X?
    ..O.
    ----
labels
    ?O??
    X*X?
    .cO.
    ----
anchor O
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *)

pattern EC9
# Connect solidly on the first line against the hane of a lone stone.
diagram
    ?OX.
    O.OX
    .O*X
    ----
anchor O
class CONNECTION

pattern EC10
# Connect on the second line where the hane stone is pressed from both sides.
diagram
    ?O.?
    ..OX
    .*OX
    .OXX
    ----
anchor O
class CONNECTION

pattern EC11
# Connect the first-line stone to the second line while the opponent presses from above.
diagram
    ?XO?
    ?*OX
    ?OXX
    ----
anchor O
class CONNECTION

pattern EC12
# Hanging connection on the second line against the crosscut, the mouth facing the edge.
diagram
    XO.?
    O.*?
    ?..?
    ----
anchor O
class CONNECTION SHAPE
shape 3

pattern EC13
# Crosscut on the third line against a lone stone.
diagram
    ?XO?
    ?*X?
    ....
    ....
    ----
labels
    ?Xa?
    ?*b?
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && countlib(b) <= 3

pattern EC14
# Connect the second-line hane to a two-stone own wall above.
diagram
    ?O.?
    ?OX?
    .*OX
    ....
    ----
anchor O
class CONNECTION OWN_NOT_DEAD

pattern EC15
# Connect the second-line hane when the opponent's wall above is two stones thick.
diagram
    ?.OO
    ?.OX
    ..*O
    ....
    ----
anchor O
class CONNECTION

pattern EC16
# Connect the second-line hane stone whose outside is already blocked.
diagram
    ?OX?
    ?OXX
    .*OX
    ....
    ----
anchor O
class CONNECTION

pattern EC16a
# Hanging connection on the second line under a corner stone, a standard local finish.
diagram
    ?O??
    XO.?
    O.*?
    ....
    ----
labels
    ?O??
    Xa.?
    b.*?
    ....
    ----
anchor O
class JOSEKI_MINOR
constraint !attack_code(a) && !attack_code(b)
action add_connection_move(*, a, b)

pattern EC17
# Crosscut on the second line against a hane that the opponent has backed up.
diagram
    ?.O?
    ?XOX
    .*X.
    ....
    ----
labels
    ?.O?
    ?XaX
    .*X.
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC18
# Connect the second-line one-point jump against the peep from the first line.
diagram
    ?.?
    O*O
    ?X?
    ---
anchor O
class CONNECTION

pattern EC19
# Connect the own stone on the first line to the stone above against the peep.
diagram
    ?O?
    X*?
    ?O?
    ---
anchor O
class CONNECTION

pattern EC20
# Connect solidly under the opponent's stone on the second line; the peep threatens to cut.
diagram
    ?O??
    O*X?
    ..X?
    ----
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern EC21
# Crosscut on the second line when the own stone above still has two liberties.
diagram
    ??.??
    ??XO.
    ?.*X.
    ?....
    -----
labels
    ??.??
    ??Xa.
    ?.*X.
    ?....
    -----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 1 && !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC22
# Connect the own diagonal on the second line when the opponent's cut would capture.
diagram
    ?XO?
    ?O*X
    ?...
    ----
labels
    ?Xb?
    ?a*X
    ?...
    ----
anchor O
class CONNECTION OWN_NOT_DEAD STRATEGICAL_DEFENSE
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern EC23
# Crosscut on the second line from under a two-stone own string.
diagram
    ??OO?
    ??XOX
    ?.*X.
    ?....
    -----
labels
    ??OO?
    ??XaX
    ?.*X.
    ?....
    -----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC24
# Crosscut on the second line beside an own wall of three stones.
diagram
    ?OOO?
    ?XXOX
    ?.*X.
    ?....
    -----
labels
    ?OOO?
    ?XXaX
    ?.*X.
    ?....
    -----
anchor X
class CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC25
# Crosscut on the second line when an opponent stone stands over the own one.
diagram
    ?X.O?
    ??XOX
    ?.*X.
    ?....
    -----
labels
    ?X.O?
    ??XaX
    ?.*X.
    ?....
    -----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC26
# Push down between the opponent's second-line stones from an own stone above.
diagram
    ??O??
    ?.OX?
    ?X*X?
    ?....
    -----
labels
    ??O??
    ?.OX?
    ?a*b?
    ?.c..
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint !play_attack_defend_n(color, 1, 2, *, c, *) && (countlib(a) <= 2 || countlib(b) <= 2)

pattern EC27
# Block the push to the first line between two own stones, keeping the territory behind.
diagram
    ?X?
    O*O
    ---
labels
    ?X?
    a*b
    ---
anchor O
class BLOCK_TERRITORY VALUE
value 12
constraint play_attack_defend_n(other, 1, 1, *, a) || play_attack_defend_n(other, 1, 1, *, b)
action add_connection_move(*, a, b)

pattern EC28
# Cut on the second line that wins one of the two opponent strings.
# The opponent to move cannot save both: when the own stone beside the cut
# can be captured, that capture saves both strings and the cut wins nothing.
diagram
    ?XO?
    ?*X?
    ?...
    ----
labels
    ?aO?
    ?*b?
    ?...
    ----
anchor X
class VALUE
value 20
constraint play_attack_defend2_n(color, 1, 1, *, a, b) && !play_attack_defend2_n(color, 0, 1, *, a, b)
    && !play_attack_defend_n(color, 1, 1, *, *)
action add_cut_move(*, a, b)

pattern EC29
# Drop to the first line between two opponent stones, cutting their connection underneath.
diagram
    ?O?
    X*X
    ---
labels
    ?O?
    a*b
    ---
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint !play_attack_defend_n(color, 1, 1, *, *) && (countlib(a) <= 2 || countlib(b) <= 2)

pattern EC30
# Connect underneath with an atari on the first line.
diagram
    ?.?
    OXO
    .*.
    ---
anchor O
class CONNECTION SHAPE
shape 3

pattern EC31
# Crosscut on the second line when the opponent's hane has no support on the first line.
diagram
    ?.O?
    .XO?
    .*X.
    ..?.
    ----
labels
    ?.O?
    .Xa?
    .*X.
    ..?.
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && defend_against(*, color, a)

pattern EC32
# Connect solidly on the first line where the opponent's hane threatens both stones.
diagram
    ??OX
    ?XOX
    .O*X
    ----
anchor O
class CONNECTION STRATEGICAL_DEFENSE

pattern EC33
# Take the ko that cuts on the first line, with the own stone above alive.
diagram
    ?O?
    OXO
    X*X
    ---
labels
    ?b?
    OaO
    X*X
    ---
anchor X
class CUT
constraint ko(a) && matcher_status(b) == ALIVE

pattern EC34
# Cut the opponent's first-line hane where the cutting stone connects to the own stone above.
diagram
    ?O??
    ?OX?
    .X*O
    ----
labels
    ?O??
    ?OX?
    .a*O
    ----
anchor X
class CUT
constraint countlib(a) <= 2

pattern EC35
# Push through the opponent's one-point jump on the third line.
diagram
    ?O??
    X*X?
    ?.??
    ....
    ----
labels
    ?O??
    X*X?
    ?c??
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *) && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC36
# Connect the own diagonal on the second line, which also stops the slide under it.
diagram
    ?XO?
    ?O*X
    ?.X?
    ----
labels
    ?Xb?
    ?a*X
    ?cX?
    ----
anchor O
class CONNECTION OWN_NOT_DEAD SAFE_FOR_OPPONENT
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || defend_against(*, color, c)

pattern EC37
# Connect the second-line stone to the third line against the double peep.
diagram
    ?O?
    X*X
    ?O?
    ...
    ---
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern EC38
# Connect on the first line under the opponent's stone, linking two second-line stones.
diagram
    ?X?
    OXO
    O*.
    ---
anchor O
class CONNECTION

pattern EC39
# Crosscut on the first line against a first-line hane that touches an own stone.
diagram
    ??O?
    .XOX
    .*X.
    ----
labels
    ??O?
    .XaX
    .*b.
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(b) <= 2 && !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC40
# Connect the second-line hane to a thick own wall.
diagram
    OOX?
    .OX?
    .*OX
    ....
    ----
anchor O
class CONNECTION

pattern EC41
# Connect the hane on the second line after the opponent's atari from above.
diagram
    ??X?
    ?OXX
    .*OX
    ....
    ----
anchor O
class CONNECTION STRATEGICAL_DEFENSE

pattern EC42
# Connect the second-line hane whose stone the opponent attacks from the edge.
diagram
    ?O.?
    ?OX?
    .*OX
    ..X?
    ----
anchor O
class CONNECTION OWN_NOT_DEAD

pattern EC43
# Tiger's-mouth connection on the first line under the own second-line stones.
diagram
    XO??
    O.*?
    ----
anchor O
class CONNECTION SHAPE
shape 2

pattern EC44
# Connect the first-line stone in atari to the second line.
diagram
    ?XO?
    XO*.
    ----
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern EC45
# Hanging connection on the third line against the crosscut, the mouth facing the edge.
diagram
    XO.?
    O.*?
    ?..?
    ....
    ----
anchor O
class CONNECTION SHAPE
shape 4

pattern EC46
# Connect solidly on the third line against the crosscut threat.
diagram
    XO?
    O*?
    ...
    ...
    ---
anchor O
class CONNECTION

pattern EC47
# Connect on the second line against the peep of a third-line stone.
diagram
    ?X?
    O*O
    ?.?
    ---
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern EC48
# Link two own stones on the third line with a one-point jump each way.
diagram
    ??.??
    O.*.O
    ?...?
    ?...?
    -----
anchor O
class WEAK_CONNECTION

pattern EC49
# One-point jump on the second line that also steps diagonally to an own third-line stone.
diagram
    ...O
    O.*.
    ....
    ----
anchor O
class WEAK_CONNECTION

pattern EC50
# Connect the one-point jump on the third line against the peep from below.
diagram
    ?.?
    O*O
    ?X?
    ...
    ---
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern EC51
# Connect on the second line where the opponent has hane'd on both sides.
diagram
    ?OO?
    XO*X
    ..O.
    ----
anchor O
class CONNECTION STRATEGICAL_DEFENSE

pattern EC52
# Connect the third-line one-point jump against the peep from above.
diagram
    ?X?
    O*O
    ?.?
    ...
    ---
anchor O
class CONNECTION

pattern EC53
# Connect the stone on the second line, cut off by a hane on each side.
diagram
    ??O?
    ?XOX
    .X*O
    ....
    ----
anchor O
class CONNECTION OWN_NOT_DEAD STRATEGICAL_DEFENSE

pattern EC54
# Connect solidly on the second line where the opponent's crosscut would also atari.
diagram
    ?XX?
    ?XO?
    .O*.
    ....
    ----
anchor O
class CONNECTION OWN_NOT_DEAD

pattern EC55
# Crosscut on the second line that leaves the opponent's hane stone in atari.
diagram
    ?.O?
    ?XOX
    .*X.
    ..O.
    ----
labels
    ?.O?
    ?XaX
    .*b.
    ..O.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint countlib(b) == 2 && !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC56
# Crosscut on the second line that also stops the opponent's first-line slide.
diagram
    ??O?
    ?XO.
    .*X.
    ..?.
    ----
labels
    ??O?
    ?XO.
    .*X.
    .d?.
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint defend_against(*, color, d) && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC57
# Cut the opponent's first-line hane when the own second-line stone is strong.
diagram
    ?OO?
    ?OX?
    .X*.
    ----
labels
    ?OO?
    ?bX?
    .a*.
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) <= 2 && matcher_status(b) != DEAD

pattern EC58
# Connect the first-line stone back to the second line where the opponent could cut safely.
diagram
    ?OX?
    ?O*X
    ?.O?
    ----
labels
    ?OX?
    ?O*X
    ?.b?
    ----
anchor O
class CONNECTION SAFE_FOR_OPPONENT
constraint play_attack_defend_n(other, 1, 1, *, b)

pattern EC59
# Push down through the opponent's second-line jump, backed by an own stone on the third line.
diagram
    ?OO??
    ?.O.?
    ?X*X?
    ?....
    -----
labels
    ?OO??
    ?.O.?
    ?a*b?
    ?.c..
    -----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *) && (countlib(a) <= 2 || countlib(b) <= 2 || defend_against(*, color, c))

pattern EC60
# Cut the opponent's first-line hane that is already in atari from the other side.
diagram
    ?OX?
    OX*.
    ----
anchor O
class CUT

pattern EC61
# Crosscut on the second line where the opponent's stone above is pinned against an own wall.
diagram
    ?OOO
    ?XOX
    .*X.
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT

pattern EC62
# Cut the opponent's knight's move on the second line after pushing into it.
diagram
    ?OX?
    X*.?
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT

pattern EC63
# Cut the opponent's second-line stone from its first-line hane.
diagram
    ?O.?
    .XO?
    X*..
    ----
labels
    ?O.?
    .aO?
    b*..
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(b) <= 2 && !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC64
# Crosscut on the third line that also protects the own cutting point below.
diagram
    ?XO?
    ?*X?
    ?.??
    ....
    ----
labels
    ?Xa?
    ?*X?
    ?c??
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && defend_against(*, color, c)

pattern EC65
# Crosscut on the second line when the opponent's hane stone sits under an own wall.
diagram
    ?OO?
    ?XOX
    .*X.
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT

pattern EC66
# Cut on the first line that puts the opponent's descended stone in atari.
diagram
    ??O?
    ?OX?
    .X*.
    ----
labels
    ??O?
    ?OX?
    .a*.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint countlib(a) == 2 && defend_against(*, color, a)

pattern EC67
# Cut the opponent's second-line one-point jump from below, backed by a first-line stone.
diagram
    ?.??
    X*X?
    ?O??
    ----
labels
    ?c??
    X*X?
    ?O??
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *)

pattern EC68
# Crosscut on the second line against the opponent's descent to the first line.
diagram
    ?XO?
    ?*X?
    ..X?
    ----
labels
    ?Xa?
    ?*X?
    ..X?
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && matcher_status(a) == ALIVE

pattern EC69
# Capture the cutting stone on the first line, connecting the own stones around it.
diagram
    ?OO?
    .X*O
    ----
labels
    ?OO?
    .a*O
    ----
anchor O
class OPPONENT_NOT_DEAD CONNECTION STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
constraint does_attack(*, a)

pattern EC70
# Wedge on the first line between the opponent's stones, the own stone above in support.
diagram
    ?O?
    XOX
    X*X
    ---
labels
    ?O?
    XOX
    a*b
    ---
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) <= 2 || countlib(b) <= 2

pattern EC71
# Crosscut on the second line where the own stone above can still extend.
diagram
    ??.?
    ?XO?
    .*X?
    ....
    ----
labels
    ??.?
    ?Xa?
    .*X?
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) >= 2 && !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC72
# Cut at the first line where the opponent's stones above are cut off from the edge.
diagram
    ?OXO
    ?X*O
    ----
anchor X
class CUT

pattern EC73
# Crosscut on the second line that keeps a weak opponent group split.
diagram
    ?XO?
    .*X.
    ....
    ----
labels
    ?aO?
    .*b.
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint (matcher_status(a) != ALIVE || matcher_status(b) != ALIVE) && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC74
# Push through the opponent's one-point jump on the second line from a two-stone own string.
diagram
    ?O??
    ?O??
    X*X?
    ....
    ----
anchor X
class CUT

pattern EC75
# Cut on the second line between the opponent's hane and its stone above an own wall.
diagram
    ?OXO
    .XO.
    .*X.
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT

pattern EC101
# Take the ko on the first line that cuts, the captured stone joining the opponent's groups.
diagram
    OXO
    X*X
    ---
labels
    OaO
    X*X
    ---
anchor X
class OWN_NOT_DEAD CUT
constraint ko(a) && countlib(a) == 1

pattern EC102
# Fill the ko on the first line that an own stone would otherwise be taken in.
diagram
    ?XO?
    XO*O
    ----
labels
    ?XO?
    Xa*O
    ----
anchor O
class CONNECTION OWN_NOT_DEAD
constraint ko(a) || countlib(a) == 1

pattern EC103
# Cut on the first line where the opponent's stone above cannot become a ko.
diagram
    ?O?
    OXO
    X*.
    ---
labels
    ?O?
    OaO
    X*.
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint !ko(a) && countlib(a) <= 2

pattern EC104
# Crosscut on the second line where the opponent's hane stone is weak.
diagram
    ??O?
    ?XO?
    .*X.
    ....
    ----
labels
    ??O?
    ?XO?
    .*a.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT
constraint countlib(a) <= 3 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC105
# Cut the opponent's knight's move between the first and second lines.
diagram
    ?OX?
    X*.?
    ----
labels
    ?OX?
    a*c?
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) <= 2 || defend_against(*, color, c)

pattern EC106
# Connect the third-line stone to the second line against the hane.
diagram
    ?X??
    XO*?
    .O.?
    ....
    ----
anchor O
class CONNECTION STRATEGICAL_DEFENSE

pattern EC107
# Tiger's-mouth connection on the second line after the opponent's first-line hane.
diagram
    ?O.?
    O.*?
    X...
    ----
anchor O
class CONNECTION SHAPE
shape 6

pattern EC108
# Cut on the second line, the cutting stone linked to the first line.
diagram
    ?XO?
    ?*X?
    ?O..
    ----
labels
    ?Xa?
    ?*X?
    ?O..
    ----
anchor X
class OWN_NOT_DEAD CUT SHAPE
shape 3
constraint !play_attack_defend2_n(color, 1, 1, *, *, a)

pattern EC109
# Connect the third-line stones underneath with an atari on the wedging stone.
diagram
    ?.?
    OXO
    .*.
    ...
    ---
anchor O
class CONNECTION SAFE_FOR_OPPONENT

pattern EC201
# Crosscut on the fourth line, where the cutting stone has room towards the edge.
diagram
    ?XO?
    .*X?
    ....
    ????
    ????
labels
    ?Xa?
    .*X?
    ....
    ????
    ????
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && influence_area_color(*) != other

pattern EC202
# Push through the opponent's one-point jump with room below for the cutting stone.
diagram
    ?O?
    X*X
    ?.?
    ???
labels
    ?O?
    X*X
    ?c?
    ???
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *) && influence_territory_color(c) != other

pattern EC203
# Connect the diagonal against the peep with space below.
diagram
    XO?
    O*?
    ?.?
    ???
anchor O
class CONNECTION

pattern EC204
# Connect a stone to a two-stone string against the peep when the cut would capture.
diagram
    ?O?
    X*.
    ?O?
    ?O?
labels
    ?a?
    X*.
    ?b?
    ?O?
anchor O
class CONNECTION STRATEGICAL_DEFENSE
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern EC205
# Crosscut that keeps the own diagonal stone's liberties towards the open side.
diagram
    ?XO?
    .*X?
    ?..?
    ????
labels
    ?Xa?
    .*X?
    ?..?
    ????
anchor X
class OWN_NOT_DEAD CUT SHAPE
shape 2
constraint countlib(a) > 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC206
# Connect the second-line stone to the third line where the opponent's cut would be safe.
diagram
    ?O?
    X*X
    ?OX
    ...
    ---
anchor O
class CONNECTION SAFE_FOR_OPPONENT STRATEGICAL_DEFENSE

pattern EC207
# Cut the first-line hane when the cutting stone captures or connects.
diagram
    ?OX?
    .X*O
    ----
labels
    ?OX?
    .a*O
    ----
anchor X
class CUT
constraint countlib(a) <= 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC208
# Crosscut on the second line that also defends the own first-line stone.
diagram
    ?XO?
    ?*X?
    O...
    ----
labels
    ?Xa?
    ?*X?
    O.c.
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && defend_against(*, color, c)

pattern EC209
# Cut the opponent's second-line hane from the own wall above.
diagram
    ?OOX
    ?OX.
    ?X*.
    ....
    ----
labels
    ?OOX
    ?OX.
    ?a*.
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) <= 3 && !play_attack_defend_n(color, 1, 1, *, *)

pattern EC210
# Cut on the third line between the opponent's stone and its hane under the own stone.
diagram
    ?XO?
    ?*X?
    ?...
    ....
    ----
labels
    ?Xa?
    ?*X?
    ?...
    ....
    ----
anchor X
class OPPONENT_NOT_DEAD CUT SHAPE
shape 4
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && matcher_status(a) == ALIVE

pattern EC211
# Connect on the first line under the opponent's two-stone wedge.
diagram
    ?X?
    OXO
    O*O
    ---
anchor O
class CONNECTION

pattern EC212
# Push through the opponent's second-line jump where the own third-line stones stand thick.
diagram
    OO?
    .O.
    X*X
    ...
    ---
labels
    OO?
    .O.
    X*X
    .c.
    ---
anchor X
class CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *)

pattern EC213
# Cut the first-line hane that is already in atari, next to an own two-stone wall.
diagram
    ?OOX
    ?OX.
    OX*.
    ----
anchor O
class CUT

pattern EC214
# Crosscut on the second line where the opponent's stones are already split by an own wall.
diagram
    ?OXX
    ?XO.
    .*X.
    ....
    ----
anchor X
class CUT STRATEGICAL_ATTACK OPPONENT_NOT_DEAD

pattern EC215
# Cut on the first line between the opponent's hane and the stone it descends from.
diagram
    ??OX
    ?OX.
    .X*.
    ----
anchor X
class CUT

pattern EC216
# Crosscut on the second line against the opponent's hane that pushes under own stones.
diagram
    ?OO?
    ?XO?
    .*X.
    ..?.
    ----
labels
    ?OO?
    ?Xa?
    .*X.
    ..?.
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint !play_attack_defend2_n(color, 1, 1, *, *, a) && defend_against(*, color, a)

pattern EC217
# Wedge on the second line into the opponent's jump, the own first-line stone beneath.
diagram
    ?.?
    X*X
    ?O?
    ---
labels
    ?c?
    X*X
    ?O?
    ---
anchor X
class OPPONENT_NOT_DEAD CUT
constraint !play_attack_defend_n(color, 1, 2, *, c, *)

# ---------------------------------------------------------------------------
# CS: strategical attack and defence in the centre: moves that run or press
# ---------------------------------------------------------------------------

pattern CS1
# One-point jump away from two opponent stones that stand on the shoulders of the own stone.
diagram
    ?X.X?
    ?.O.?
    ?...?
    ?.*.?
    ?...?
labels
    ?a.b?
    ?.O.?
    ?...?
    ?.*.?
    ?...?
anchor O
class OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint countlib(a) > 1 && countlib(b) > 1

pattern CS2
# One-point jump out from the own stone the opponent has blocked from the side.
diagram
    ?...?
    .....
    ..*..
    ...X.
    ?.OX?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

pattern CS3
# One-point jump from the head of the own two stones past the opponent's stone beside them.
diagram
    ?...?
    .....
    ..*..
    ....X
    ?.OO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

pattern CS4
# One-point jump from the head of the own two stones beside the opponent's stone.
diagram
    ?...?
    .....
    ..*..
    .....
    ?OOX?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

pattern CS5
# Press the opponent's two side-by-side stones from one point above, closing their way to the centre.
diagram
    ?...?
    ?.*..
    ?....
    ?.XX?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK

pattern CS6
# One-point jump from the own stone to the point in front of the weak opponent stone, keeping it low.
diagram
    ?...?
    .....
    O.*..
    .....
    ?.X.?
labels
    ?...?
    .....
    O.*..
    .....
    ?.a.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK
constraint !lives(a)

pattern CS7
# Knight's move from the own stone that seals the opponent's stone from the centre.
diagram
    ?...?
    .....
    ..*..
    ....X
    ?O..?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK

pattern CS8
# Diagonal move that closes the gap between the own stone and the opponent's stone.
diagram
    ?...?
    ?.*.?
    ?X.O?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern CS9
# One-point jump out toward the centre past the opponent's stone that presses from the side.
diagram
    ?...?
    .....
    ..*..
    ....X
    ?.O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
helper jump_out_helper

pattern CS10
# One-point jump from the own stone toward the opponent's stone two points beyond.
diagram
    ?...?
    .....
    O.*.X
    .....
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS11
# One-point jump from the own stone toward the weak opponent stone ahead and below.
diagram
    ?...?
    .....
    ..*.O
    .....
    ?X..?
labels
    ?...?
    .....
    ..*.O
    .....
    ?a..?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
constraint !lives(a)

pattern CS12
# One-point jump from the own stone that passes diagonally over the opponent's stone.
diagram
    ?...?
    .....
    ..*.O
    .X...
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS13
# Knight's move from the own stone pressing the opponent's stone beside it.
diagram
    ?...?
    .....
    ..*..
    .....
    ?O.X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS14
# Knight's move from the own stone out past the opponent's stone below it.
diagram
    ?...?
    .....
    ..*..
    ....O
    ?..X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS15
# Knight's move out from the own stone across the front of the opponent's stone.
diagram
    ?...?
    .....
    ..*..
    ...X.
    ?O..?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS16
# One-point jump between two separate opponent stones, splitting them while the own stone runs.
diagram
    ?...?
    X.*.X
    ?...?
    ?.O.?
labels
    ?...?
    a.*.b
    ?...?
    ?.O.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
constraint !same_dragon(a, b) && safe_move(*, color)

pattern CS17
# Large knight's move toward the centre from the own stone, keeping the opponent's stone apart, outside the opponent's moyo,
# with two lines of room beyond the move (toward the edge it would come out on the first or second line).
diagram
    ??????
    ??????
    ?....*
    ?.....
    ?.....
    ?O..X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
constraint influence_moyo_color(*) != other

pattern CS18
# Knight's move from the own stone that leaves the opponent's two stones below it.
diagram
    ?...?
    .....
    ..*..
    ....O
    ?.XX?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS19
# Knight's move from the own stone that faces the opponent's stone on the other side.
diagram
    ?...?
    .....
    ..*..
    .X..O
    ?...?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS20
# Knight's move from the own stone toward the opponent's stone two points to its side.
diagram
    ?...?
    .....
    ..*.X
    .....
    ?O..?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS21
# One-point jump out between two weak opponent stones standing on both sides ahead of the own stone.
diagram
    ?...?
    ..*..
    X...X
    ..O..
    ?...?
labels
    ?...?
    ..*..
    a...b
    ..O..
    ?...?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
constraint !lives(a) || !lives(b)

pattern CS22
# One-point jump from the own stone past the opponent's stone on its far side.
diagram
    ?...?
    .....
    ..*.O
    X....
    ?...?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS23
# Knight's move from the own stone out past the opponent's stone that blocks it from below.
diagram
    ?...?
    .....
    ..*..
    ....O
    ?.X.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS24
# Extend from the own stone into the gap between two opponent stones, where the move is safe.
diagram
    ?...?
    ?X*.?
    ?.OX?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD NO_SAFETY_CHECK STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
constraint safe_move(*, color)

pattern CS25
# One-point jump from the head of the own two stones pressing the opponent's two stones.
diagram
    ?...?
    .....
    ..*..
    ...X.
    ?.OX?
    ?.O??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern CS26
# Diagonal move toward the centre away from the opponent's attachment under
# the own stone, with room beyond the move (toward the edge it would come out
# as a second-line move).
diagram
    ?????
    ?...?
    ?.*..
    ?..O.
    ?..X.
anchor X
shape 1
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE SHAPE

# ---------------------------------------------------------------------------
# ES: strategical defence at the edge (the edge is below)
# ---------------------------------------------------------------------------

pattern ES1
# Descend to the second line from a weak third-line stone the opponent caps, securing a base.
diagram
    ?XX?
    ?O.?
    ?*.?
    ?..?
    ----
anchor O
class OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

pattern ES2
# Extend along the third line from a stone the opponent has capped.
diagram
    ?X..?
    ?O.*?
    ?X..?
    ?...?
    -----
anchor O
class OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

# ---------------------------------------------------------------------------
# EB: blocks, hane and extensions at the edge (the edge is below)
# ---------------------------------------------------------------------------

pattern EB1
# Descend to the first line under an own stone before the opponent's hane.
diagram
    ???
    ?OX
    .*.
    ---
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB2
# First-line hane under the opponent's second-line stone.
diagram
    OX?
    .*.
    ---
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 3

pattern EB3
# Block the opponent's first-line hane beside it.
diagram
    ??OX
    .*X?
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB4
# First-line hane that the opponent cannot cut behind.
diagram
    ?OX?
    ..*.
    ----
labels
    ?OX?
    .a*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 5
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB5
# Block the opponent's crawl along the first line.
diagram
    XO?
    X*.
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB6
# Descend to the first line at the end of an own wall, widening the eye space.
diagram
    OO.X
    ..*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB7
# Block the opponent's first-line descent one point from an own stone.
diagram
    ?O.X
    ?.*X
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB8
# First-line hane from a two-stone wall under the opponent's second-line stone.
diagram
    ?OX?
    ?OX?
    ?.*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB9
# Descend under the own second-line stone that the opponent presses from the side.
diagram
    ?.X
    ?OX
    .*.
    ---
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_DEFENSE

pattern EB10
# Block the opponent's slide on the first line.
diagram
    O.?
    .*X
    ---
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB11
# Hane on the first line against a second-line stone backed from above.
diagram
    ?X??
    OX??
    .*..
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 2

pattern EB12
# Descend to the first line from a two-stone wall against the opponent's stone on the second line.
diagram
    O..?
    O.X?
    *...
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB13
# Take the first-line point between the own wall and the opponent's.
diagram
    ?O.X
    ?O*X
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY FOLLOWUP
followup 1

pattern EB14
# Atari on the opponent's first-line hane stone from the side of the own territory.
diagram
    ?OX
    *X.
    ---
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY REVERSE_FOLLOWUP
reverse_followup 3

pattern EB15
# First-line hane when the opponent's second-line stone is alone, a reverse sente move.
diagram
    .OX.
    ..*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY REVERSE_FOLLOWUP
reverse_followup 2

pattern EB16
# Extend along the first line from an own first-line stone under the opponent's wall.
diagram
    ?XX?
    O.X?
    O*..
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB17
# Block the opponent's first-line stone under the own wall.
diagram
    OOO?
    ..*X
    ----
anchor O
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB18
# First-line descent that prevents the opponent's hane and threatens to slide on.
diagram
    ?O.?
    XO.?
    .*..
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB19
# Connect back along the first line after the opponent's first-line atari.
diagram
    ?OX?
    O*XX
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB20
# Block the first-line slide at the end of an own two-stone wall.
diagram
    ?OO.
    ?.*X
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB21
# First-line hane in the corner under the opponent's stone at the 2-2 point.
diagram
    |....
    |.XO.
    |.*..
    +----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB22
# Descend to the first line in the corner, closing the opponent's way along the edge.
diagram
    |..??
    |XO.?
    |.*.?
    +----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB23
# Block at the 1-1 point against the opponent's first-line stone in the corner.
diagram
    |.O?
    |OX?
    |*X?
    +---
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB24
# First-line hane from the own 2-2 stone under the opponent's attachment.
diagram
    |....?
    |.OX.?
    |..*.?
    +-----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB25
# Descend at the 1-2 point under an own stone at the 2-2 point, gaining the eye space.
diagram
    |X.??
    |.O.?
    |.*.?
    +----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB26
# Block the opponent's crawl on the first line at the edge of the own wall.
diagram
    OOX?
    .*X?
    ----
anchor O
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB27
# First-line hane that the own first-line stone already backs.
diagram
    ?OX?
    O.*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 4

pattern EB28
# Hane on the first line against the opponent's two-stone second-line string.
diagram
    OXX?
    .*..
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB29
# Block on the first line against the opponent's descent beside an own two-stone string.
diagram
    ?OOX
    ?.*X
    ----
anchor O
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB30
# Push along the first line under the opponent's stone, a point both sides want.
diagram
    ?OX.
    ?O*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY SAFE_FOR_OPPONENT

pattern EB101
# Block the opponent's crawl on the second line at its head.
diagram
    ?O?
    X*.
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB102
# Second-line hane under the opponent's third-line stone.
diagram
    OX?
    .*.
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB103
# Block the opponent's second-line hane beside it.
diagram
    ??OX
    .*X?
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB104
# Descend to the second line under an own third-line stone touched by the opponent.
diagram
    ??X?
    ?OX?
    .*..
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB105
# Hane at the head of the opponent's two stones crawling on the second line.
diagram
    OO??
    XX*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK SHAPE
shape 5

pattern EB106
# Crawl along the second line under the opponent's wall to make room for eyes.
diagram
    XXX?
    OO*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE SHAPE
shape -8

pattern EB107
# Second-line hane from a two-stone wall under the opponent's third-line stone.
diagram
    ?OX?
    ?OX?
    ?.*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB108
# Block on the second line when the opponent pushes under the own third-line wall.
diagram
    OOO?
    X*..
    ....
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB109
# Hane on the second line when the opponent's third-line stone stands alone.
diagram
    .OX.
    ..*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 3

pattern EB110
# Block the opponent's second-line descent beside an own two-stone string.
diagram
    ?OOX
    ?.*X
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB111
# Extend on the second line from an own second-line stone toward the corner.
diagram
    ?..?
    O.*.
    ....
    ----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB112
# Block on the second line in front of the opponent's third-line push.
diagram
    ?OX?
    ?O*.
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB113
# Block on the second line under the own third-line stone against a two-stone crawl.
diagram
    ?O??
    .*XX
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB114
# Hane on the second line against a third-line stone backed by another.
diagram
    ?X??
    OX??
    .*..
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB115
# Block the opponent's second-line crawl where the own wall has a second stone.
diagram
    ?OO
    X*.
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB116
# Block on the second line under the own third-line stone that the opponent has attached to.
diagram
    ?XO?
    ?X*.
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB117
# Extend along the second line under the own wall toward the opponent's stone.
diagram
    OOOO.
    O.*.X
    .....
    -----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY

pattern EB118
# Block the opponent's second-line slide under the own third-line stones.
diagram
    ?OO?
    ?.*X
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB119
# Hane on the second line that the own second-line stone already backs.
diagram
    ?OX?
    O.*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 4

pattern EB120
# Descend to the second line at the end of an own third-line wall toward the opponent.
diagram
    OO.X
    ..*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB121
# Second-line hane in the corner under the opponent's 3-3 stone.
diagram
    |.....
    |..XO.
    |..*..
    |.....
    +-----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY BLOCK_TERRITORY

pattern EB122
# Hane at the head of the opponent's second-line stone crawling toward the corner.
diagram
    .O...|
    .X*..|
    .....|
    -----+
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB123
# Hane on the second line against the opponent's push along the third line.
diagram
    ?.X?
    OOX?
    ..*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB124
# Block the descent of the opponent's two-stone string to the second line.
diagram
    ??OXX
    ?.*X?
    ?....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB125
# Step diagonally down from the end of the own wall to block the opponent's second-line stone.
diagram
    OOO.?
    ...*X
    .....
    -----
anchor O
class OWN_NOT_DEAD BLOCK_TERRITORY

pattern EB126
# Block the opponent's second-line hane from the own side.
diagram
    ?OX
    *X.
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB127
# Block at the head of a lone opponent stone on the second line.
diagram
    ?O..
    ?X*.
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB128
# Extend the own second-line crawl one more point where the opponent's wall ends.
diagram
    XXX.
    OO*.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB129
# Block on the second line beside the own third-line stone against a slide.
diagram
    ?.O?
    ?.*X
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB130
# First-line hane under the opponent's stone caught beneath an own wall.
diagram
    ?OOO
    ?OX.
    ?.*.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY BLOCK_TERRITORY

pattern EB201
# Two-space extension along the third line from a lone stone, making a base,
# with two lines beyond the move (next to the corner it would land on the
# second line of the other side).
diagram
    ??...??
    ?O..*.?
    ?.....?
    ......?
    -------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB202
# Two-space extension on the third line toward an opponent stone further along the side.
diagram
    ?....??
    O..*..X
    .......
    .......
    -------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB203
# Three-space extension on the third line from a two-stone wall.
diagram
    O.....
    O...*.
    ......
    ......
    ------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB204
# One-space extension on the third line when the side is crowded.
diagram
    ?..?
    O.*.
    ...X
    ....
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB205
# Extend on the third line so as to press the opponent's stone further along.
diagram
    ?.....
    O..*.X
    ......
    ......
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE STRATEGICAL_ATTACK

pattern EB206
# Extend along the second line for eye space when the third line is blocked.
diagram
    XX.?
    OO*.
    ....
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE SHAPE
shape -3

pattern EB207
# Extend on the third line halfway between two own stones.
diagram
    ?.....?
    O..*..O
    .......
    .......
    -------
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION EXPAND_TERRITORY

pattern EB208
# One-space jump along the third line toward an own stone two points on.
diagram
    ?...?
    O.*.O
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION

pattern EB209
# Knight's move along the side from a third-line stone to an own fourth-line stone.
diagram
    ?...O
    O.*..
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION STRATEGICAL_DEFENSE

pattern EB210
# Two-space extension on the fourth line from a fourth-line stone.
diagram
    ??...?
    ?O..*.
    ??....
    ......
    ......
    ------
anchor O
class OWN_NOT_DEAD EXPAND_MOYO STRATEGICAL_DEFENSE

pattern EB211
# Extend on the third line under an own fourth-line stone to link along the side.
diagram
    ?O...?
    ...*.?
    .....?
    .....?
    ------
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION EXPAND_TERRITORY

pattern EB212
# Two-space extension on the third line from a stone the opponent has capped.
diagram
    ?X...?
    ?O..*.
    ?.....
    ......
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern EB213
# Extend along the third line from a stone the opponent has attached to.
diagram
    ?....?
    XO.*..
    ?.....
    ......
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern EB214
# One-space extension on the second line between two own second-line stones.
diagram
    ?...?
    O.*.O
    .....
    -----
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION

pattern EB215
# Two-space extension on the third line that links toward an own stone on the fourth line.
diagram
    ?....O
    O..*..
    ......
    ......
    ------
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION EXPAND_TERRITORY

pattern EB216
# Extend on the fourth line from a third-line stone toward an own fourth-line stone.
diagram
    ?..*..O
    O......
    .......
    .......
    -------
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION EXPAND_MOYO

pattern EB217
# Extend on the third line beside an opponent stone that sits on the fourth line.
diagram
    ??X.??
    O..*.?
    .....?
    .....?
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern EB218
# Extend on the third line from a two-stone wall toward an opponent stone.
diagram
    O.....?
    O...*.X
    .......
    .......
    -------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE STRATEGICAL_ATTACK

pattern EB219
# Small knight's move down to the second line from a third-line stone as the opponent approaches.
diagram
    ?...X
    O....
    ..*..
    .....
    -----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB220
# Diagonal step down to the second line from a third-line stone the opponent presses.
diagram
    ?X..
    ?O..
    ..*.
    ....
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern EB301
# Block the opponent's push along the third line under an own fourth-line stone.
diagram
    ?O?
    X*.
    ...
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB302
# Third-line hane under the opponent's fourth-line stone.
diagram
    OX?
    .*.
    ...
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB303
# Block the opponent's third-line hane beside it.
diagram
    ??OX
    .*X?
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB304
# Block the opponent's third-line extension next to an own third-line stone.
diagram
    ?...?
    O.*X?
    .....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB305
# Hane at the head of the opponent's two stones pushing along the third line.
diagram
    OO??
    XX*.
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK SHAPE
shape 6

pattern EB306
# Block on the third line at the end of an own fourth-line wall.
diagram
    OOO?
    X*..
    ....
    ....
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB307
# Third-line hane from a two-stone wall under the opponent's fourth-line stone.
diagram
    ?OX?
    ?OX?
    ?.*.
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB308
# Block the opponent's third-line stone from sliding to the second line.
diagram
    ?OX?
    ?O*.
    ?...
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB309
# Hane on the third line when the opponent's fourth-line stone stands alone.
diagram
    .OX.
    ..*.
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB310
# Block at the third line in front of the opponent's invading stone, keeping it low.
diagram
    ?.O?
    ?.*X
    ?...
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB311
# Descend from the fourth line to the third beside the opponent's third-line stone.
diagram
    ?O.?
    ?*X?
    ?...
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB312
# Block on the third line against the opponent's two-stone push.
diagram
    ?O??
    XX*.
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB313
# Third-line hane that the opponent cannot cut behind.
diagram
    ?OX?
    ..*.
    ....
    ....
    ----
labels
    ?OX?
    .a*.
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB314
# Block on the third line under an own two-stone wall against the push.
diagram
    ?OO?
    X*..
    ....
    ....
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB315
# Block on the third line where the opponent's stone has attached below an own stone.
diagram
    ?XO?
    ?X*.
    ?...
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB316
# Third-line hane against the opponent's fourth-line stone backed from above.
diagram
    ?X??
    OX??
    .*..
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB317
# Block the opponent's third-line push under an own wall, where the own side is territory.
diagram
    OO?
    X*.
    ...
    ...
    ---
labels
    OO?
    X*.
    ...
    .b.
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint influence_territory_color(b) == color || influence_moyo_color(b) == color

pattern EB318
# Block the third-line slide under the own fourth-line stones.
diagram
    ?OO?
    ?.*X
    ?...
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB319
# Descend to the third line at the end of an own fourth-line wall toward the opponent.
diagram
    OO.X
    ..*.
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB320
# Block on the third line at the head of the opponent's second-line stones.
diagram
    ?O??
    ?*..
    XX..
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB401
# Large jump toward the centre from a third-line stone under pressure on the side.
diagram
    ?...?
    ?...?
    ?.*.?
    ?...?
    ?...?
    X.O.X
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper

pattern EB402
# Two-point jump toward the centre from a fourth-line stone of a weak group.
diagram
    ?...?
    ?.*.?
    ?...?
    ?...?
    ?.O.?
    .....
    .....
    .....
    -----
labels
    ?...?
    ?.*.?
    ?...?
    ?...?
    ?.a.?
    .....
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper
constraint !lives(a)

pattern EB403
# Large knight's move toward the centre from a third-line stone between opponent stones.
diagram
    ?....?
    ?...*?
    ?.....
    ?.....
    X.O..X
    ......
    ......
    ------
labels
    ?....?
    ?...*?
    ?.....
    ?.....
    X.a..X
    ......
    ......
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper
constraint !lives(a) && influence_moyo_color(*) != other

pattern EB404
# One-point jump toward the centre from a third-line stone.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.O.?
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_helper

pattern EB405
# One-point jump out from a third-line stone that the opponent presses from both sides.
diagram
    ?...?
    ?.*.?
    ?...?
    ?XOX?
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern EB406
# Knight's move out toward the centre from a third-line stone, with two lines
# beyond the move (next to the corner it would land on the second line of the
# other side).
diagram
    ?....?
    ?..*.?
    ?....?
    ?O..??
    .....?
    .....?
    ------
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_helper

pattern EB407
# One-point jump out from a fourth-line stone with an opponent stone beside it.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.OX?
    .....
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern EB408
# One-point jump out from a second-line stone toward the third and fourth lines.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.O.?
    .....
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern EB409
# Jump out between the opponent's two stones pressing the own third-line string.
diagram
    ?.*.?
    ?X.X?
    ?.O.?
    ?.O.?
    .....
    -----
labels
    ?.*.?
    ?X.X?
    ?.a.?
    ?.O.?
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper
constraint !lives(a) && !play_attack_defend_n(other, 1, 1, *, a)

pattern EB410
# Knight's move out from a second-line stone, sliding away from the opponent's wall.
diagram
    ?...?
    ?..*?
    ?...?
    XO..?
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

pattern EB411
# One-point jump out from a third-line stone whose group is not yet alive.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.O.X
    .....
    .....
    -----
labels
    ?...?
    ?.*.?
    ?...?
    ?.a.X
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
constraint !lives(a) && influence_area_color(*) != color

pattern EB412
# Diagonal step out from a third-line stone that the opponent has hemmed in along the side.
diagram
    ?...?
    ?..*?
    ?XO.?
    ?...?
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

pattern EB501
# Monkey jump: slide along the first line under the opponent's third-line stone
# from the end of an own wall that reaches the second line, the second line
# open before it.  (Toward an opponent's second-line stone the jumping stone is
# cut off.)
diagram
    O..X..
    O.....
    ...*..
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY VALUE
value 10

pattern EB502
# Block the monkey jump on the first line under an own second-line stone.
diagram
    X...O?
    ...X*.
    ------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY VALUE
value 8

pattern EB503
# Large slide on the second line from the own third-line stone under the
# opponent's fourth-line stone, into its side.  (Between two third-line
# stones the second-line point is no slide: the move there is on the third
# line.  An own stone with an opponent stone on its head is pressed, and
# sliding away from it leaves its cutting points behind.)
diagram
    o..X..
    O.....
    ...*..
    ......
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 6

pattern EB504
# Block the opponent's slide on the second line beside it.
diagram
    ?.....
    X...O.
    ..X*..
    ......
    ------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB505
# Two-space extension along the second line under an opponent's fourth-line stone.
diagram
    ?...X?
    ......
    O..*..
    ......
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB506
# Block the monkey jump from the own side when the jumping stone can then be captured.
diagram
    X....O
    ...X*.
    ------
labels
    X....O
    ...a*.
    ------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint play_attack_defend_n(color, 1, 1, *, a)

pattern EB507
# Descend to the first line at the end of an own second-line wall, threatening to slide into the opponent's side.
diagram
    ?OO...X
    ?.*....
    -------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 8

pattern EB508
# Block the monkey jump at the 1-1 side, keeping the corner.
diagram
    ?O?.X
    ..*X.
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY VALUE
value 6

pattern EB509
# Diagonal step along the first line from the end of an own second-line wall.
diagram
    OO.X?
    ..*..
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 6

pattern EB510
# Large slide along the third line between the opponent's stones, enlarging the base.
diagram
    ?..X..?
    O...*.?
    .......
    .......
    -------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB520
# Slide on the second line from the own third-line stone under the opponent's
# fourth-line stone, where the opponent's cut behind the sliding stone does
# not capture it.  (Between two third-line stones the second-line point is
# no slide: the move there is the third-line point.)
diagram
    ?.X..
    O....
    ..*..
    .....
    -----
labels
    ?.X..
    O....
    .a*..
    .....
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB521
# Expand past a dead opponent stone on the side.
diagram
    ?....
    ?O*.X
    ?....
    .....
    -----
labels
    ?....
    ?O*.a
    ?....
    .....
    -----
anchor O
class OPPONENT_NOT_DEAD EXPAND_MOYO STRATEGICAL_DEFENSE VALUE
value 15
constraint attack_code(a) && !defend_code(a)

pattern EB601
# Block the opponent's third-line invasion stone from extending toward the own side.
diagram
    ?....
    O.*X.
    .....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB602
# Block the invading stone's slide along the second line.
diagram
    ?..X?
    O.*..
    .....
    -----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB603
# Block the opponent's second-line crawl when its counter-hane and cut both fail.
diagram
    ?.O?
    .*X?
    ?.??
    ----
labels
    ?aO?
    c*b?
    ?d??
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint play_attack_defend2_n(color, 1, 2, *, a, a, b) && (play_attack_defend_n(color, 1, 2, *, c, b) || play_attack_defend2_n(color, 1, 4, *, c, d, a, a, b))

pattern EB604
# Block the invader on the third line when its hane over the blocking stone fails.
diagram
    ?...
    O.*X
    ....
    ....
    ----
labels
    ?.a.
    O.*X
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB605
# Attach under the invading stone when the attachment leads to its capture.
diagram
    ?...?
    ?.X.?
    ?.*.?
    .....
    -----
labels
    ?...?
    ?.a.?
    ?.*.?
    .....
    -----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint play_attack_defend_n(color, 1, 1, *, a)

pattern EB606
# Cap the invading third-line stone from the fourth line, sealing it on the side.
diagram
    ?...?
    ?.*.?
    ?.X.?
    .....
    .....
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO

pattern EB607
# Block the invading stone's way along the second line toward the own
# third-line stone it approaches (a third-line stone with no own stone in
# front is no invader to block: an extension of the opponent's own
# position, where the second-line move is small).
diagram
    ??.....
    O?..X..
    ??.*...
    .......
    -------
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB608
# Hane under the invading third-line stone, taking its base.
diagram
    ?.X.?
    ?.*.?
    .....
    -----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern EB609
# Descend to the second line beside the invader's hane, keeping the side closed.
diagram
    ?OX?
    ?*X?
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB610
# Block the invader's extension on the third line from an own fourth-line stone.
diagram
    ?.O..
    ?.*X.
    ?....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern EB611
# Block the invader's second-line stone under own third-line stones.
diagram
    ?OOX?
    ?.*X?
    ?....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB612
# Block the invasion from the side that faces the own territory.
diagram
    ?...?
    ?*X.?
    .....
    .....
    -----
labels
    ?...?
    ?*X.?
    .....
    b....
    -----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint influence_territory_color(b) == color

pattern EB613
# Push along the third line against the invader from an own fourth-line wall.
diagram
    OO..
    .*X.
    ....
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB614
# Block on the second line when the invader has crawled under an own stone.
diagram
    ?O..
    X*..
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB619
# Block the invader when an own stone stands further along the side, with
# two lines beyond the block (next to the corner it would be the 3-2 point).
diagram
    ??.....
    ??*X.??
    ?......
    ?......
    -------
labels
    ??.....
    ??*X.ab
    ?......
    ?......
    -------
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint somewhere(color, 1, a, b)

pattern EB624
# Block the invader from an own group that is alive.
diagram
    ?O..
    ?.*X
    ?...
    ....
    ----
labels
    ?a..
    ?.*X
    ?...
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint lives(a)

pattern EB625
# Block on the side of an invading group that is not alive yet.
diagram
    ?...
    ?*X.
    ?.X.
    ....
    ----
labels
    ?...
    ?*a.
    ?.X.
    ....
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint !lives(a) && influence_area_color(*) != other

pattern EB631
# Block that also ataris the invading stone.
diagram
    ?OX?
    ?*X.
    ?...
    ----
labels
    ?Oa?
    ?*X.
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint does_attack(*, a)

pattern EB632
# Hane under the invading stone that also threatens to capture it.
diagram
    ?OX.
    ?.*.
    ?...
    ----
labels
    ?Oa.
    ?.*.
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY BLOCK_TERRITORY
constraint does_attack(*, a) || countlib(a) <= 2

pattern EB637
# Block the invader on the second line when its cut behind the block fails.
diagram
    ?O?.
    ?.*X
    ?...
    ----
labels
    ?O?.
    ?a*X
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB638
# Block the opponent's two-stone third-line extension when it cannot hane under the block.
diagram
    ?.O??
    ?.*XX
    ?....
    ?....
    -----
labels
    ?.O??
    ?.*XX
    ?.a..
    ?....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB639
# Block the invasion stone's slide to the first line when the block cannot be cut.
diagram
    ?OX?
    ?.*.
    ----
labels
    ?OX?
    ?a*.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB640a
# Hane against the invasion at the 3-3 point from the own stone on one side.
diagram
    |......
    |...O..
    |..X*..
    |......
    |......
    +------
labels
    |......
    |...O..
    |..a*..
    |......
    |......
    +------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 1, *, *) && countlib(a) <= 4

pattern EB640b
# Block the invasion at the 3-3 point toward an own extension on the side.
diagram
    |.......
    |...O...
    |..X*..O
    |.......
    |.......
    +-------
labels
    |.......
    |...O...
    |..a*..O
    |.......
    |.......
    +-------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 1, *, *) && countlib(a) <= 4

pattern EB640c
# Block the invasion at the 3-3 point on the side where the opponent has a stone.
diagram
    |.......
    |...O...
    |..X*..X
    |.......
    |.......
    +-------
labels
    |.......
    |...O...
    |..a*..X
    |.......
    |.......
    +-------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 1, *, *) && countlib(a) <= 4

pattern EB701
# Hane at the head of the opponent's two stones on the third line.
diagram
    ?....
    ?OO..
    ?XX*.
    .....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY SHAPE
shape 10

pattern EB702a
# Hane at the head of the opponent's third-line stone under an own stone, when it cannot be cut.
diagram
    ?...?
    ?O..?
    ?X*.?
    .....
    .....
    -----
labels
    ?...?
    ?Oa.?
    ?X*.?
    .....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY EXPAND_MOYO
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB702b
# Hane at the head of the opponent's third-line stone from an own fourth-line string.
diagram
    ?...?
    OO..?
    ?X*.?
    .....
    .....
    -----
labels
    ?...?
    OOa.?
    ?X*.?
    .....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY SHAPE
shape 4
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB703
# Extend on the fourth line beside the opponent's third-line stones, keeping them low.
diagram
    ?....
    ?O.*.
    ?XX..
    .....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY EXPAND_MOYO

pattern EB704
# Shoulder hit on the opponent's third-line stone, building outside, with two
# lines beyond the move toward the side (next to the corner it would come out
# on the second line).
diagram
    ??...?
    ??*..?
    ??.X.?
    ?.....
    ?.....
    ------
anchor X
class OPPONENT_NOT_DEAD EXPAND_MOYO

pattern EB705
# Hane on the second line at the head of the opponent's crawling stones, the hane stone safe.
diagram
    ?OO.?
    ?XX*?
    ?....
    -----
labels
    ?OO.?
    ?XX*?
    ?..a.
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB706
# Hane at the head of the opponent's two third-line stones, when the hane stone survives.
diagram
    ?OO.?
    ?XX*?
    ?....
    .....
    -----
labels
    ?OO.?
    ?XX*?
    ?..a.
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB707
# Hane under the opponent's stone on the third line when the own hane stone can live.
diagram
    ?OX?
    ?.*.
    ?...
    ....
    ----
labels
    ?OX?
    ?b*.
    ?...
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, b, *) && influence_area_color(*) != other

pattern EB708
# Extend on the third line from a stone that has turned around the
# opponent's second-line stones, with two lines beyond the move (next to the
# corner it would land on the first or second line of the other side).
diagram
    ?O.???
    ?XO*??
    ?X..??
    ....??
    ------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB711
# Extend along the second line under the own wall when the opponent's hane fails.
diagram
    ?OOO.?
    ?O*..X
    ?.....
    ------
labels
    ?OOO.?
    ?O*a.X
    ?.....
    ------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(other, 1, 1, a, a) || influence_territory_color(a) == color

pattern EB713
# First-line hane that reduces the opponent's territory, when the hane stone survives.
diagram
    OOX?
    ..*.
    ----
labels
    OOX?
    .a*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && influence_territory_color(*) != color

pattern EB714
# Second-line hane into the opponent's area, when the hane stone survives.
diagram
    ?OX?
    ..*.
    ....
    ----
labels
    ?OX?
    .a*.
    ....
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && influence_territory_color(*) != color

pattern EB801
# Extend along the fourth line from an own fourth-line stone, building a framework.
diagram
    ?.....
    ?O..*.
    ??....
    ......
    ......
    ------
anchor O
class OWN_NOT_DEAD EXPAND_MOYO EXPAND_TERRITORY

pattern EB802
# Extend on the third line toward the opponent's stone where the own side is not yet claimed.
diagram
    ?.....?
    ?O..*.X
    ?......
    .......
    -------
labels
    ?.....?
    ?O..*.X
    ?......
    ...a...
    -------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE
constraint influence_territory_color(a) != color

pattern EB803
# Extend on the third line from an own wall by three points.
diagram
    O.....
    O...*.
    O.....
    ......
    ------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY

pattern EB804
# Extend on the second line from an own second-line stone under an opponent wall.
diagram
    XXX..
    O..*.
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB805
# Extend on the third line from a stone that the opponent has attached to from above.
diagram
    ?X...
    ?O.*.
    ?....
    .....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB806
# Extend on the fourth line from a third-line stone, building on the side.
diagram
    ?..*.
    ?O...
    ?....
    .....
    -----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY

pattern EB807
# Extend on the third line from a two-stone wall between two opponent stones.
diagram
    O....?
    O..*.X
    ......
    ......
    ------
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB808
# Extend on the third line when the own group still needs a base.
diagram
    ?....?
    ?O.*.?
    ?.....
    ......
    ------
labels
    ?....?
    ?a.*.?
    ?.....
    ......
    ------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE
constraint !lives(a)

pattern EB901
# First-line hane that is sente: the follow-up threatens to cut off the second-line stone.
diagram
    ?O.X?
    ?OX..
    ?..*.
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 5

pattern EB902
# Descend to the first line to stop the opponent's sente hane, a reverse sente move.
diagram
    ?X.?
    XO.?
    ?*..
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY REVERSE_FOLLOWUP
reverse_followup 6

pattern EB903
# Block on the second line before the opponent's hane, a reverse sente move.
diagram
    ?X.?
    ?O*.
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY REVERSE_FOLLOWUP
reverse_followup 4

pattern EB904
# First-line hane backed by an own first-line stone, threatening to connect under.
diagram
    O.X.
    O.*.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern EB905
# Descend to the first line at the end of an own second-line string, threatening the slide.
diagram
    ?OX.
    ?O..
    ?*..
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP
followup 3

pattern EB914
# Block the first-line hane: the atari from the other side would be a self-atari.
# The point beyond that atari is own or empty: with an opponent stone there
# the atari is legal only as a capture of that stone, which may be a ko or
# the rescue of an own stone in atari.
diagram
    ?OXX?
    .*X.o
    -----
labels
    ?OXX?
    .*Xao
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint accurate_approxlib(a, color) <= 1
action add_antisuji_move(a)

pattern EB915
# Descend rather than hane: here the first-line hane stone would be captured.
diagram
    ?O.X?
    ?O...
    ?*.X.
    -----
labels
    ?O.X?
    ?O...
    ?*aX.
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY BLOCK_TERRITORY
constraint play_attack_defend_n(color, 1, 1, a, a)
action add_antisuji_move(a)

pattern EB918
# Second-line hane under the opponent's stone when the opponent's block leaves a cutting point.
diagram
    ?OXX
    ?.*.
    ?...
    ----
labels
    ?OXX
    ?b*c
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, b, *) && !play_attack_defend_n(color, 1, 2, *, c, *)

pattern EB924
# Hane on the first line where the opponent's territory is, when the stone cannot be captured at once.
diagram
    ?.OX.
    ?..*.
    -----
labels
    ?.OX.
    ?..*b
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, b, *) && influence_moyo_color(b) == other

pattern EB925
# Hane on the second line into the opponent's moyo from a strong own stone.
diagram
    ?.OX.
    ?..*.
    ?....
    -----
labels
    ?.aX.
    ?..*b
    ?....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint lives(a) && influence_moyo_color(b) == other

pattern EB1001
# Connect on the second line while blocking the opponent's push into the side.
diagram
    ?X?
    O*O
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CONNECTION BLOCK_TERRITORY

pattern EB1002
# Connect underneath on the first line with an atari on the wedging stone.
diagram
    ?.?
    OXO
    O*O
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CONNECTION BLOCK_TERRITORY

pattern EB1003
# Connect on the third line against the peep, keeping the side behind.
diagram
    ?X?
    O*O
    ...
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CONNECTION EXPAND_TERRITORY

pattern EB1005
# Extend along the second line toward the opponent's area when the extension stone survives.
diagram
    ?O...X
    ?O*...
    ?.....
    ------
labels
    ?O...X
    ?O*a..
    ?.....
    ------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && influence_territory_color(a) != color

pattern EB1008c
# Diagonal step to the first line under the gap, when the opponent cannot cut it off.
diagram
    ?OX?
    ?O.X
    ?.*.
    ----
labels
    ?OX?
    ?OaX
    ?.*.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB1016
# Push along the second line under the opponent's stone when its block would be captured.
diagram
    ?XX.
    ?O*.
    ?...
    ----
labels
    ?XX.
    ?O*a
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint play_attack_defend_n(color, 1, 2, *, a, a)

pattern EB31
# Extend along the first line toward the opponent's first-line stone.
diagram
    ?O...
    ..*.X
    -----
anchor O
class EXPAND_TERRITORY

pattern EB32
# First-line descent at the end of own second-line stones facing an opponent stone.
diagram
    OO.X
    .*..
    ----
anchor O
class EXPAND_TERRITORY

pattern EB33
# Diagonal step down to the first line from an own second-line stone toward the opponent.
diagram
    ?O..X
    ...*.
    -----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY

pattern EB34
# Extend along the first line from an own first-line stone toward the opponent's side.
diagram
    ?....
    O.*.X
    -----
anchor O
class EXPAND_TERRITORY

pattern EB35
# First-line hane from a stone that has already descended.
diagram
    ?OXX
    ?O*.
    ----
anchor O
class EXPAND_TERRITORY SAFE_FOR_OPPONENT

pattern EB36
# Extend on the first line under an own two-stone wall toward the opponent's stone.
diagram
    OO...
    O.*.X
    -----
anchor O
class BLOCK_TERRITORY

pattern EB37
# Diagonal step on the first line from the end of an own wall toward an opponent stone.
diagram
    ?OOO.X
    ?...*.
    ------
anchor O
class EXPAND_TERRITORY

pattern EB38
# Descend to the first line under the own second-line stone beside the opponent's descent.
diagram
    ??X?
    ?OX?
    .*X.
    ----
anchor O
class OWN_NOT_DEAD BLOCK_TERRITORY

pattern EB39
# First-line hane under the opponent's second-line stone from an own stone on the third line.
diagram
    ?O..
    ?.X.
    ?.*.
    ----
anchor O
class EXPAND_TERRITORY

pattern EB40
# Extend on the first line under own stones that the opponent peeps between.
diagram
    O.XO
    O*..
    ----
anchor O
class EXPAND_TERRITORY

pattern EB131
# Extend along the second line toward the opponent's second-line stone.
diagram
    ?O...
    ..*.X
    .....
    -----
anchor O
class EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB132
# Descend to the second line at the end of own third-line stones facing an opponent stone.
diagram
    OO.X
    .*..
    ....
    ----
anchor O
class STRATEGICAL_DEFENSE

pattern EB133
# Diagonal step down to the second line toward the opponent's third-line stone.
diagram
    ?O..X
    ...*.
    .....
    -----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY

pattern EB134
# Hane on the second line from a stone that has already descended.
diagram
    ?OX.
    ?O*.
    ?...
    ----
anchor O
class EXPAND_TERRITORY

pattern EB135
# Extend on the second line under an own two-stone wall toward the opponent's stone.
diagram
    OO...
    O.*.X
    .....
    -----
anchor O
class BLOCK_TERRITORY

pattern EB136
# Diagonal step on the second line from the end of an own wall toward an opponent stone.
diagram
    ?OOO.X
    ?...*.
    ?.....
    ------
anchor O
class EXPAND_TERRITORY

pattern EB137
# Descend to the second line beside the opponent's descent under an own stone.
diagram
    ?OXX
    .*X.
    ....
    ----
anchor O
class OWN_NOT_DEAD BLOCK_TERRITORY

pattern EB138
# Second-line hane under the opponent's third-line stone from an own fourth-line stone.
diagram
    ?O..
    ?.X.
    ?.*.
    ....
    ----
anchor O
class EXPAND_TERRITORY

pattern EB139
# Extend on the second line under own stones that the opponent peeps between.
diagram
    O.XO
    O*..
    ....
    ----
anchor O
class EXPAND_TERRITORY WEAK_CONNECTION

pattern EB140
# Extend along the second line from an own second-line stone toward the opponent's side.
diagram
    ?....
    O.*.X
    .....
    -----
anchor O
class EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB321
# Extend along the third line toward the opponent's third-line stone.
diagram
    ?O...
    ..*.X
    .....
    .....
    -----
anchor O
class EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB322
# Descend to the third line at the end of own fourth-line stones facing an opponent stone.
diagram
    OO.X
    .*..
    ....
    ....
    ----
anchor O
class STRATEGICAL_DEFENSE

pattern EB323
# Hane on the third line under the opponent's fourth-line stone, backed by an own third-line stone.
diagram
    ?OX.
    ?O*.
    ?...
    ?...
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB324
# Block on the third line against the opponent's push from under an own two-stone wall.
diagram
    OO.
    X*.
    ...
    ...
    ---
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 2

pattern EB325
# Empty triangle on the third line under the opponent's pressure: heavy, a last resort.
diagram
    ?X?
    ?O*
    ?OO
    ...
    ---
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape -5

pattern EB326
# Bent extension on the third line that keeps good shape under a cap.
diagram
    ?X..
    ?O*.
    ?...
    ....
    ----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY SHAPE
shape 3

pattern EB327
# Extend on the third line away from the opponent's wall, gaining space for the base.
diagram
    XX...
    O..*.
    .....
    .....
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern EB328
# Diagonal step on the third line that links toward an own stone on the second line.
diagram
    ?....
    ?.*..
    ?O..O
    .....
    -----
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION EXPAND_TERRITORY

pattern EB329
# Extend on the third line between an own third-line stone and an own fourth-line stone.
diagram
    ?..O.
    O.*..
    .....
    .....
    -----
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION

pattern EB330
# Block on the third line beside an opponent stone that has slid under an own fourth-line stone.
diagram
    ?O..
    ?*X.
    ?...
    ....
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 1

pattern EB331
# Block on the third line on top of the opponent's stone that has slid
# diagonally under the own third-line stone, keeping it low.  (Beside an
# opponent's third-line stone the move is the second-line hane under it,
# not the third-line point beyond it.)
diagram
    ?...?
    ?O*..
    ?.X..
    ?....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY SHAPE
shape 2

pattern EB332
# Turn on the third line around the end of the opponent's second-line stones.
diagram
    ?O.?
    ?O*.
    ?XX.
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 4

pattern EB333
# Extend along the third line from an own stone that the opponent has pushed against.
diagram
    ?....
    XO.*.
    X....
    .....
    -----
anchor X
class OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern EB334
# Block the opponent's third-line stone from the side of the own fourth-line wall.
diagram
    ?OOO?
    ?.*X.
    ?....
    .....
    -----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 3

pattern EB1101
# First-line hane that is sente for both: the hane stone cannot be cut off.
diagram
    ?OX.?
    ?..*.
    -----
labels
    ?OX.?
    ?.a*.
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY FOLLOWUP REVERSE_FOLLOWUP
followup 4
reverse_followup 4
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB1102
# First-line hane that is double sente: after the block, connecting leaves a cut.
diagram
    ??X??
    ?OX.?
    ?.*.?
    -----
labels
    ??X??
    ?Oc.?
    ?.*.?
    -----
anchor X
class OPPONENT_NOT_DEAD EXPAND_TERRITORY REVERSE_FOLLOWUP
reverse_followup 5
helper edge_double_sente_helper
constraint countlib(c) <= 3

pattern EB1302
# Block the opponent's escape along the second line when a large group is at stake.
diagram
    ?O.?
    XX*.
    ?...
    ----
labels
    ?O.?
    Xa*.
    ?...
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY VALUE
value 30
constraint !lives(a) && countstones(a) >= 4

pattern EB1303
# Small block on the first line at the boundary of two territories.
diagram
    OO.X
    ?O*X
    ----
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY VALUE
value 5

pattern EB1307
# Descend to the first line to save two stones that the opponent's hane would capture.
# Capture means the own side to move cannot save them after the hane: when it
# can (by taking an opponent stone beside them that is in atari), the descent
# saves nothing.
diagram
    ?XX?
    XOO?
    ?.*.
    ----
labels
    ?XX?
    XaO?
    ?.*.
    ----
anchor X
class EXPAND_TERRITORY VALUE
value 12
constraint countlib(a) <= 2 && play_attack_defend_n(other, 1, 1, *, a)
    && !play_attack_defend_n(other, 0, 1, *, a)

pattern EB1310
# Block on the second line where the opponent's push would break into the own territory.
diagram
    ?OO?
    X*..
    ?...
    ----
labels
    ?OO?
    X*..
    ?.b.
    ----
anchor X
class BLOCK_TERRITORY VALUE
value 10
constraint influence_territory_color(b) == color

pattern EB1401
# Tiger's-mouth block on the second line, leaving no cutting point.
diagram
    ?OX?
    O.*X
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 5

pattern EB1403
# Solid block on the second line where the tiger's mouth would be peeped at.
diagram
    ?OX?
    .O*X
    ....
    ----
labels
    ?OX?
    .a*X
    ....
    ----
anchor O
class OWN_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 2
constraint countlib(a) <= 3

pattern EB1404a
# Hane on the second line that keeps good shape when the opponent cannot cut it.
diagram
    ?O.X
    ?..*
    ?...
    ----
labels
    ?O.X
    ?.a*
    ?...
    ----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY SHAPE
shape 3
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern EB1404b
# Second-line crawl that gives the opponent a wall: only when the stones cannot live otherwise.
diagram
    XXXX
    OO*.
    ....
    ----
labels
    XXXX
    aO*.
    ....
    ----
anchor O
class STRATEGICAL_DEFENSE SHAPE
shape -4
constraint !lives(a)

pattern EB1405
# Diagonal block on the second line that stops the slide with good shape.
diagram
    ?O..
    ?..*
    ?..X
    ----
labels
    ?O..
    ?..*
    ?..a
    ----
anchor O
class OWN_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 2
constraint countlib(a) <= 3

pattern EB1601
# Cut on the first line that also blocks the opponent's way along the edge.
diagram
    ?OX?
    ?X*O
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT BLOCK_TERRITORY

pattern EB1602
# Descend to the second line to settle the own stone after the invasion has been blocked.
diagram
    ?X.X?
    ?.O..
    ?.*..
    .....
    -----
anchor O
class OWN_NOT_DEAD JOSEKI_LESS_URGENT

pattern EB1604
# Block on the first line where the opponent's hane would take away the eye.
diagram
    ?O.X
    OO*X
    ----
labels
    ?O.X
    Oa*X
    ----
anchor X
class OWN_NOT_DEAD BLOCK_TERRITORY
constraint !lives(a)

pattern EB1605
# Block on the second line beside the own weak stones, making room for eyes.
diagram
    ?OX?
    ?O*X
    ?...
    ----
labels
    ?OX?
    ?a*X
    ?...
    ----
anchor X
class OWN_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_DEFENSE
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern EB1606b
# Hane on the first line from a live group into the opponent's side.
diagram
    OO.X
    ...*
    ----
labels
    aO.X
    ...*
    ----
anchor O
class EXPAND_TERRITORY
constraint lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern EB1609
# Never crawl along the first line under the opponent's wall: it only helps the opponent.
# The point beside the wall's end on the second line is the opponent's or
# empty: with an own stone there the wall is held short of liberties, and the
# crawl may atari it or save the own stones beside it. The point on top of the
# wall's end is the opponent's or empty, for the same reason: with an own stone
# there the end stone has only the crawl's point and the one beside it.
diagram
    ??x?
    XXXx
    OO*.
    ----
anchor O
action add_antisuji_move(*)

pattern EB1701
# Extend along the second line from a weak second-line stone, gaining eye space.
diagram
    ?X..
    ?O*.
    ?...
    ----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE

pattern EB1702
# Descend to the first line from a weak second-line stone to make an eye.
diagram
    XX.
    XO.
    .*.
    ---
anchor O
class STRATEGICAL_DEFENSE

pattern EB1708
# Block on the second line when the own group around it is alive.
diagram
    ?O..
    ?.*X
    ?...
    ----
labels
    ?a..
    ?.*X
    ?...
    ----
anchor X
class BLOCK_TERRITORY
constraint lives(a)

pattern EB1801
# Block on the third line when the own side is territory.
diagram
    ?O.?
    X*..
    ....
    ....
    ----
labels
    ?O.?
    X*..
    ....
    .b..
    ----
anchor O
class OWN_NOT_DEAD BLOCK_TERRITORY
constraint influence_territory_color(b) == color

pattern EB1802
# Block on the second line under an own wall at the edge of the territory.
diagram
    OOO.
    O*X.
    ....
    ----
anchor O
class BLOCK_TERRITORY VALUE
value 7

pattern EB1803
# Extend on the third line where the area behind is own moyo.
diagram
    ?O...?
    ?..*.?
    ?....?
    .....?
    ------
anchor O
class EXPAND_TERRITORY

pattern EB1804
# Extend along the side from a live group when the area beyond is not the
# opponent's, with two lines beyond the move (next to the corner it would land
# on the second line of the other side).
diagram
    ?.....?
    ?O..*.?
    ?.....?
    ......?
    -------
labels
    ?.....?
    ?a..*b?
    ?.....?
    ......?
    -------
anchor O
class EXPAND_TERRITORY VALUE
value 15
constraint lives(a) && influence_area_color(b) != other

pattern EB1805
# Hane on the second line into the opponent's moyo from a live group.
diagram
    ?OX..
    ?.*..
    ?....
    -----
labels
    ?aX..
    ?.*b.
    ?....
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint lives(a) && influence_moyo_color(b) != color

pattern EB1808
# Extend on the third line toward the opponent's weak stone, claiming the side.
diagram
    ?......
    ?O..*.X
    ?......
    .......
    -------
labels
    ?......
    ?O..*.a
    ?......
    .......
    -------
anchor X
class OPPONENT_NOT_DEAD EXPAND_TERRITORY VALUE
value 20
constraint !lives(a) && influence_area_color(*) != other

pattern EB1809
# Extend on the third line where the opponent could also play, the area
# behind being own territory, with two lines beyond the move (next to the
# corner it would land on the 3-2 point).
diagram
    ?....?
    ?O.*.?
    ?....?
    ?....?
    ------
labels
    ?....?
    ?O.*.?
    ?....?
    ?b...?
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint safe_move(*, other) && influence_territory_color(b) == color

pattern EB1810
# Descend to the second line when the opponent's hane there would be sente.
diagram
    ?OX.
    ?O..
    ?.*.
    ....
    ----
labels
    ?OX.
    ?Oa.
    ?.*.
    ....
    ----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY
constraint safe_move(a, other) && influence_territory_color(*) == color

pattern EB1901
# Block on the first line before the opponent's hane there, a reverse sente move.
diagram
    ?OX?
    OO*.
    ----
anchor O
class OWN_NOT_DEAD BLOCK_TERRITORY REVERSE_FOLLOWUP
reverse_followup 3

pattern EB1902
# Hane on the third line where the opponent's block would leave it short of liberties.
diagram
    ?OXX
    ?.*.
    ?...
    ....
    ----
labels
    ?OXX
    ?.*a
    ?...
    ....
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint play_attack_defend_n(color, 1, 2, *, a, a)

pattern EB1903
# Block on the second line against the opponent's slide beside an own first-line stone.
diagram
    ?O..
    ?*X.
    ?O..
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY

pattern EB1905
# Block on the second line; the tempting hane below would be cut off.
diagram
    ?O.?
    ?.*X
    ?...
    ----
labels
    ?O.?
    ?.*X
    ?.a.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY
constraint !play_attack_defend_n(color, 1, 1, *, *)
action add_antisuji_move(a)

pattern EB1906
# Extend along the second line when the opponent cannot block the extension safely.
diagram
    ?O..X
    ?O*..
    ?....
    -----
labels
    ?O..X
    ?O*a.
    ?....
    -----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY
constraint !safe_move(a, other) || play_attack_defend_n(color, 1, 2, *, a, a)

# ---------------------------------------------------------------------------
# CB: blocks, extensions and moyo moves in the centre
# ---------------------------------------------------------------------------

pattern CB1
# One-point jump toward the centre from a stone flanked by the opponent.
diagram
    ?...?
    ?.*.?
    ?...?
    X.O.X
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_helper

pattern CB2
# One-point jump toward the centre from the head of a two-stone string.
diagram
    ?????
    ?...?
    ?.*.?
    ?...?
    ?.O.?
    ?.O.?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_helper

pattern CB3
# Two diagonal steps (the elephant's jump) toward the centre from a stone the
# opponent presses from one side, with room beyond the move (toward the edge
# it would come out as a first- or second-line move).
diagram
    ???????
    ???????
    ?...*??
    ?....??
    X.O..??
    ?....??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_helper

pattern CB4
# Jump out between two opponent stones that stand diagonally in front.
diagram
    ?...?
    ?X*X?
    ?...?
    ?.O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern CB5
# Diagonal step out of the opponent's net toward open space, with two lines
# of room beyond the move both ways (toward an edge it would step down from
# the third line to the second).
diagram
    ??????
    ?...??
    ?..*.?
    ?XO..?
    ?.X..?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern CB6
# One-point jump out from a stone the opponent has attached to.
diagram
    ?????
    ?...?
    ?.*.?
    ?...?
    ?.OX?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_helper

pattern CB7
# Extend straight out from a stone pressed on both sides.
diagram
    ?...?
    ?.*.?
    ?XOX?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern CB8
# One-point jump out from the head of a string pressed on both sides.
diagram
    ?...?
    ?.*.?
    ?...?
    ?XOX?
    ?.O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern CB9
# Elephant's jump out from a stone the opponent has blocked on one side.
diagram
    ???????
    ?....??
    ?...*??
    ?....??
    ?XO..??
    ?....??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_helper

pattern CB10
# Diagonal step toward the centre from a two-stone string the opponent caps,
# with two lines of room beyond the move (toward the edge it would come out
# on the first or second line).
diagram
    ?.X..??
    ?...*??
    ?.O..??
    ?.O..??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern CB11
# One-point jump toward the centre from a group that is not alive yet, with
# two lines of room beyond the move (toward the edge it would come out on the
# second line).
diagram
    ?????
    ?...?
    ?.*.?
    ?...?
    ?.O.?
    ?X.X?
labels
    ?????
    ?...?
    ?.*.?
    ?...?
    ?.a.?
    ?X.X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
constraint !lives(a) && influence_area_color(*) != color

pattern CB12
# Knight's move toward the centre from a weak stone where the opponent is not strong,
# with two lines of room beyond the move both ways (toward an edge it would come out
# on the second line).
diagram
    ??????
    ?....?
    ?..*.?
    ?....?
    ?O...?
    ?X...?
labels
    ??????
    ?....?
    ?..*.?
    ?....?
    ?a...?
    ?X...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
constraint !lives(a) && influence_area_color(*) != other

pattern CB13
# One-point jump out from a stone the opponent has shoulder-hit.
diagram
    ?...?
    ?.*X?
    ?...?
    ?.O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper

pattern CB14
# Extend out of the opponent's cap when the own stone would otherwise be enclosed.
diagram
    ?.X.?
    ?.*.?
    ?.O.?
    ?...?
labels
    ?.X.?
    ?.*.?
    ?.a.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape -2
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB14a
# Diagonal step out under the opponent's cap from a weak stone.
diagram
    ?.X.?
    ?..*?
    ?.O.?
    ?...?
labels
    ?.X.?
    ?..*?
    ?.a.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 2
constraint !lives(a) && influence_area_color(*) != other

pattern CB14b
# Knight's move out beside the opponent's cap from a weak stone, with room
# beyond the move (toward the edge it would run along the second line).
diagram
    ???????
    ?.X..??
    ?...*??
    ?.O..??
    ?....??
labels
    ???????
    ?.X..??
    ?...*??
    ?.a..??
    ?....??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint !lives(a) && influence_area_color(*) != other

pattern CB15
# One-point jump from a weak two-stone string whose neighbours are the opponent's.
diagram
    ?...?
    ?.*.?
    ?...?
    ?XOX?
    ?XO??
labels
    ?...?
    ?.*.?
    ?...?
    ?XaX?
    ?XO??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint !lives(a) && countlib(a) <= 4

pattern CB101
# Two-point jump toward the centre from a stone the opponent presses, with
# room beyond the move (toward the edge it would come out on the second
# line).
diagram
    ?????
    ?...?
    ?.*.?
    ?...?
    ?...?
    ?XO.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper

pattern CB102
# Large knight's move toward the centre from a stone between opponent stones,
# with two lines of room beyond the move both ways (toward an edge it would
# come out on the first or second line).
diagram
    ???????
    ???????
    ?...*??
    ?....??
    ?....??
    X.O.X??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper

pattern CB103
# Two-point jump out from the head of an own two-stone string.
diagram
    ?...?
    ?.*.?
    ?...?
    ?...?
    ?.O.?
    ?.O.?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper

pattern CB104
# Large diagonal jump away from the opponent's stones toward open space, with
# room beyond the move (toward the edge it would come out as a first- or
# second-line move).
diagram
    ???????
    ?....??
    ?...*??
    ?....??
    ?O...??
    X....??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper

pattern CB105
# Two-point jump out from a stone the opponent has attached to.
diagram
    ?...?
    ?.*.?
    ?...?
    ?...?
    ?.OX?
    ?..X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper

pattern CB106
# Large knight's move out from a stone flanked by the opponent on one side,
# with two lines of room beyond the move both ways (toward an edge it would
# come out on the first or second line).
diagram
    ????????
    ????????
    ?....*??
    ?.....??
    ?.....??
    ?XO...??
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
helper jump_out_far_helper

pattern CB201
# Hane at the head of the opponent's two stones in the centre.
diagram
    ?????
    ?...?
    ?.*..
    ?.XO?
    ?.XO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK SHAPE
shape 10

pattern CB202
# Hane at the head of a lone opponent stone pressed against an own stone.
diagram
    ?????
    ?...?
    ?.*..
    ?.XO?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB203
# Block the opponent's push between two own stones when the block cannot be cut.
diagram
    ?.X.?
    ?O*O?
    ?...?
labels
    ?.X.?
    ?O*O?
    ?.a.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint !play_attack_defend_n(other, 1, 1, a, *)

pattern CB204
# Block the opponent's push at the end of an own wall when the wall stays safe.
diagram
    ??.??
    ?X*.?
    ?XO..
    ??O..
labels
    ??.??
    ?X*.?
    ?Xa..
    ??O..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO
constraint !play_attack_defend_n(color, 1, 1, *, a) && influence_moyo_color(*) != other

pattern CB204b
# Block the opponent's push beside an own two-stone wall when the block is safe.
diagram
    ??.??
    ?X*..
    ?XOO.
    ?....
labels
    ??.??
    ?X*..
    ?XaO.
    ?....
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 1, *, a)

pattern CB205
# Turn in front of the opponent's stone pushing along an own wall.
diagram
    ?...?
    ?X*.?
    ?XO.?
    ?XO.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB206
# Extend sideways from an own stone the opponent has attached to from above.
diagram
    ?.X.?
    ?.O*?
    ?...?
labels
    ?.X.?
    ?.a*?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint countlib(a) <= 3 && !play_attack_defend_n(color, 1, 1, *, a)

pattern CB207
# Block the opponent's extension toward the own moyo.
diagram
    ?...?
    ?.*X?
    ?...?
labels
    ?...?
    ?.*X?
    ?b..?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO
constraint influence_moyo_color(b) == color && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB208
# Hane on top of the opponent's stone that has crawled under an own stone.
diagram
    ?...?
    ?O*.?
    ?.X.?
labels
    ?...?
    ?O*.?
    ?.a.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_MOYO
constraint !play_attack_defend_n(color, 1, 1, *, *) && countlib(a) <= 4

pattern CB209
# Block the opponent's push along an own stone when the own stone is already strong.
diagram
    ?...?
    ?X*.?
    ?XO.?
labels
    ?...?
    ?X*.?
    ?Xa.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint countlib(a) >= 3 && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB210
# Hane at the head of the opponent's stones where the own side is moyo.
diagram
    ?????
    ?...?
    ?.*..
    ?.XO?
labels
    ?????
    ?...?
    ?b*..
    ?.XO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO
constraint influence_moyo_color(b) != other && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB211
# Turn around the end of the opponent's stones, blocking their way along the own wall.
diagram
    ?...?
    ?.*O?
    ?.XO?
    ?.X.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB16
# Hane at the head of the opponent's three stones.
diagram
    ?...?
    ?.*..
    ?.XO?
    ?.XO?
    ?.XO?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK SHAPE
shape 8

pattern CB17
# Block the opponent's push where the block also joins two own stones.
diagram
    ?...?
    ?X*O?
    ?.O..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY CONNECTION STRATEGICAL_DEFENSE

pattern CB18
# Extend away from the opponent's attachment, keeping the own stone strong.
diagram
    ?...?
    ?XO*?
    ?...?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE

pattern CB19
# Extend along the side of the opponent's stone that has hane'd at the own stone's head.
diagram
    ?X..?
    ?O*.?
    ?X..?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO

pattern CB20
# Extend the own two-stone string out from between the opponent's stones.
diagram
    ?XX.?
    ?OO*?
    ?XX.?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE

pattern CB21
# One-point jump from the own wall toward the open area, building the moyo.
diagram
    ?...?
    ?.*.?
    ?...?
    ?OOO?
anchor O
class OWN_NOT_DEAD EXPAND_MOYO EXPAND_TERRITORY

pattern CB22
# Knight's move from the end of the own wall, enlarging the framework, with
# room beyond the move (toward the edge it would come out as a second-line
# move).
diagram
    ??????
    ?...??
    ?..*.?
    ?....?
    OOO..?
anchor O
class OWN_NOT_DEAD EXPAND_MOYO

pattern CB23
# Extend the line of the own wall by one point toward the open side, with
# room beyond the move (toward the edge it would step down to the second
# line).
diagram
    ?...??
    ?OO*??
    ?...??
anchor O
class OWN_NOT_DEAD EXPAND_MOYO EXPAND_TERRITORY

pattern CB24
# Block diagonally in front of the opponent's stone advancing into the own area.
diagram
    ?O..?
    ?..*?
    ?.X..
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB25
# Turn at the corner of the own wall against the opponent's push.
diagram
    ?X.?
    ?X*?
    ?OO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB26
# Block at the end of the own wall where the opponent is about to push through.
diagram
    ??.??
    ?X*.?
    ?XO.?
    ?XO.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB27
# Hane on top of the opponent's stone that extends along the own wall.
diagram
    ?...?
    ?.*X?
    ?.OX?
    ?.O..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO STRATEGICAL_DEFENSE

pattern CB28
# Tiger's-mouth extension that keeps the own stones connected with good shape.
diagram
    ?...?
    ?O.*?
    ?.O..
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 3

pattern CB29
# Bamboo joint that extends an own pair of stones toward the centre.
diagram
    ?...?
    ?O.*?
    ?O.O?
    ?...?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE WEAK_CONNECTION
shape 4

pattern CB30
# Extend into an empty triangle only when the opponent presses hard: heavy shape.
diagram
    ?.X.?
    ?O*.?
    ?.O.?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape -3

pattern CB31
# Block the opponent's stone from entering the own moyo between two own stones.
diagram
    ?O.O?
    ?.*.?
    ?.X.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB32
# Push along the opponent's wall toward the own moyo, keeping it narrow.
diagram
    ?XX.?
    ?OO*?
    ?...?
anchor O
class OWN_NOT_DEAD EXPAND_MOYO EXPAND_TERRITORY

pattern CB33
# Block the opponent's knight's move into the own area from the near side.
diagram
    ?????
    ?...?
    ?.*.?
    ?O..X
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB34
# Extend the own wall straight toward the opponent's lone stone.
diagram
    ?...?
    ?OO*.
    ?...X
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_MOYO STRATEGICAL_ATTACK

pattern CB35
# Press the opponent's stone from above, building a wall toward the own side.
diagram
    ?.*.?
    ?.X.?
    ?...?
anchor X
class OPPONENT_NOT_DEAD EXPAND_MOYO STRATEGICAL_ATTACK

pattern CB36
# Block behind the opponent's stone that has slid under an own stone.
diagram
    ?...?
    ?O*.?
    ?.X.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY

pattern CB37
# Hane at the head of the opponent's stone from an own two-stone string.
diagram
    ?...?
    ?.*..
    ?.XO?
    ?..O?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO SHAPE
shape 4

pattern CB38
# Knight's move that links an own stone to an own wall loosely, the stones
# off the first line (with the move on the second line it links nothing).
diagram
    ?????
    ?...O
    ?.*..
    O....
    ?????
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION

pattern CB39
# One-point jump between two own stones in the centre.
diagram
    ?...?
    ?O*.O
    ?...?
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION STRATEGICAL_DEFENSE

pattern CB40
# Diagonal step that links two own stones around an opponent stone.
diagram
    ?O.?
    ?.*X
    ?..O
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD WEAK_CONNECTION STRATEGICAL_DEFENSE


pattern CB212
# Block the opponent's push toward the own moyo when the blocking stone is safe.
diagram
    ?...?
    ?X*.?
    ?.O.?
labels
    ?...?
    ?X*.?
    ?.O.b
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO
constraint !play_attack_defend_n(color, 1, 1, *, *) && influence_moyo_color(b) == color

pattern CB213
# Hane at the head of the opponent's stone when the hane cannot be cut.
diagram
    ?...?
    ?.*..
    ?.XO?
    ?.X.?
labels
    ?...?
    ?a*..
    ?.XO?
    ?.X.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CB214
# Block the opponent's push beside an own stone, closing the own area.
diagram
    ?...?
    ?X*.?
    ?XO..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB215
# Hane on top of the opponent's two stones crawling under an own wall.
diagram
    ?OO.?
    ?..*.
    ?XXX?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB216
# Block the opponent's extension when its counter-hane fails.
diagram
    ?...?
    ?.*X?
    ?O...
labels
    ?.a.?
    ?.*X?
    ?O...
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern CB217
# Cap the opponent's weak stone from above, sealing it toward the own side,
# with two lines of room beyond the move (toward the edge it would come out
# on the second line, under the stone).
diagram
    ?????
    ?...?
    ?.*.?
    ?...?
    ?.X.?
    ?O.O?
labels
    ?????
    ?...?
    ?.*.?
    ?...?
    ?.a.?
    ?O.O?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO
constraint !lives(a) && influence_area_color(*) != other

pattern CB217a
# Block at the point where the opponent's dragon can be threatened with capture.
diagram
    ?.?
    .*X
    ?.?
labels
    ?.?
    .*a
    ?.?
anchor X
class STRATEGICAL_ATTACK
constraint owl_threatens_attack(*, a)

pattern CB218
# Turn at the head of the opponent's stones when the own turning stone stays safe.
diagram
    ?...?
    ?.*O?
    ?.XO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO
constraint !play_attack_defend_n(color, 1, 1, *, *)

pattern CB219
# Block the opponent's push at the mouth of the own moyo.
diagram
    ?O...?
    ?.*X.?
    ?....?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO EXPAND_TERRITORY

pattern CB220
# Block the opponent's stone pushing out of the own area between two own stones.
diagram
    ?O.?
    X*.?
    ?O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB221
# Hane on top of the opponent's stone beside an own two-stone string.
diagram
    ?...?
    ?O*.?
    ?OX.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY SHAPE
shape 2

pattern CB222
# Block the opponent's stone from joining its partner a large knight's move away.
diagram
    ?...?
    ?.*X?
    X...?
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern CB223
# Block the push when the opponent's pushing stone is short of liberties.
diagram
    ?O..?
    ?X*.?
    ?XO.?
labels
    ?O..?
    ?a*.?
    ?XO.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint countlib(a) <= 3 && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB224
# Extend the own wall toward a weak opponent stone, attacking it from afar.
diagram
    ?...?
    ?OO*.
    ?....
    ?..X.
labels
    ?...?
    ?OO*.
    ?....
    ?..a.
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO
constraint !lives(a)

pattern CB225
# Extend out from an own stone pressed against the opponent's wall when it needs room.
diagram
    ?...?
    ?.*.?
    ?.O.?
    ?XXX?
labels
    ?...?
    ?.*.?
    ?.a.?
    ?XXX?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint !lives(a) && countlib(a) <= 3

pattern CB226
# Push along the opponent's stones toward the own moyo when the pushing stone is safe.
diagram
    ?XXX.
    ?OO*.
    ?....
labels
    ?XXX.
    ?OO*.
    ?..b.
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_MOYO EXPAND_TERRITORY
constraint influence_moyo_color(b) == color && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB227
# Block the opponent's stone that has pushed between an own wall and an own stone.
diagram
    ?.O?
    X*.?
    ?OO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB228
# Hane on top of the opponent's stone when the own stones around it are alive.
diagram
    ?...?
    ?O*.?
    ?.X.?
    ?.X.?
labels
    ?...?
    ?a*.?
    ?.X.?
    ?.X.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB229
# Block the opponent's second push along the own wall.
diagram
    ?X.?
    ?X*?
    ?XO?
    ?.O?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB230
# Block the opponent's stone from the gap of an own one-point jump.
diagram
    ?O.?
    ?.*X
    ?O..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB231
# Block in front of the opponent's one-point jump into the own moyo.
diagram
    ?...?
    ?.*.?
    ?.X.?
    ?...?
    ?.X.?
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO STRATEGICAL_ATTACK

pattern CB232
# Hane on top of the opponent's stone between two own stones, closing the area.
diagram
    ?O.?
    ?.*?
    ?OX?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB233
# Block the opponent's push when the own area behind is territory.
diagram
    ?...?
    XX*.?
    ?.O.?
labels
    ?...?
    XX*.?
    ?.Ob?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint influence_territory_color(b) == color

pattern CB234
# Block the opponent's advance at the end of a long own wall.
diagram
    ?X..?
    ?X*.?
    ?XO.?
    ?XO.?
    ?XO.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB235
# Block the opponent's diagonal step into the own area.
diagram
    ?...?
    ?.*.?
    ?O.X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY SHAPE
shape -1

pattern CB236
# Block the opponent's push on the side of the own moyo, the block backed by a second stone.
diagram
    ?...?
    ?X*.?
    ?XO.?
    ?..O?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB237
# Hane at the head of the opponent's stone that has turned along an own wall.
diagram
    ?...?
    ?.*.?
    ?.XO?
    ?XXO?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK SHAPE
shape 6

pattern CB238
# Knight's move from the own wall toward the open area, enlarging the moyo,
# with room beyond the move (toward the edge it would come out as a
# second-line move).
diagram
    ???????
    ???????
    ?...*??
    ?....??
    ?OOO.??
anchor O
class OWN_NOT_DEAD EXPAND_MOYO

pattern CB239
# Large knight's move from the own wall when the area is not yet anyone's,
# with room beyond the move (toward the edge it would come out as a first- or
# second-line move below the wall).
diagram
    ??????
    ??????
    ?..*.?
    ?....?
    ?....?
    ?OO..?
labels
    ??????
    ??????
    ?..*.?
    ?....?
    ?....?
    ?aO..?
anchor O
class OWN_NOT_DEAD EXPAND_MOYO
constraint lives(a) && influence_area_color(*) == EMPTY

pattern CB240
# One-point jump from the own wall into the neutral area, with room beyond
# the move (toward the edge it would be a second-line move under the wall).
diagram
    ?????
    ?????
    ?.*.?
    ?...?
    ?OOO?
labels
    ?????
    ?????
    ?.*.?
    ?...?
    ?aOO?
anchor O
class OWN_NOT_DEAD EXPAND_MOYO EXPAND_TERRITORY
constraint lives(a) && influence_moyo_color(*) != other

pattern CB241a
# Shoulder hit on the opponent's stone that approaches the own moyo.
diagram
    ?...?
    ?*..?
    ?.X.?
    ?...?
labels
    ?...?
    ?*..?
    ?.a.?
    ?...?
anchor X
class OPPONENT_NOT_DEAD EXPAND_MOYO STRATEGICAL_ATTACK
constraint !lives(a) && influence_moyo_color(*) == color

pattern CB241b
# Cap the opponent's stone that approaches the own moyo.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.X.?
labels
    ?...?
    ?.*.?
    ?...?
    ?.a.?
anchor X
class OPPONENT_NOT_DEAD EXPAND_MOYO STRATEGICAL_ATTACK
constraint !lives(a) && influence_moyo_color(*) == color

pattern CB241c
# Knight's-move cap on the opponent's stone that approaches the own moyo,
# with room beyond the move (toward the edge it would come out as a
# second-line move under the stone).
diagram
    ??????
    ?...??
    ?..*??
    ?...??
    ?.X.??
labels
    ??????
    ?...??
    ?..*??
    ?...??
    ?.a.??
anchor X
class OPPONENT_NOT_DEAD EXPAND_MOYO STRATEGICAL_ATTACK
constraint !lives(a) && influence_moyo_color(*) == color

pattern CB242
# Extend the own wall along the opponent's stones, keeping them low.
diagram
    ?...?
    ?OO*.
    ?XX..
anchor O
class OWN_NOT_DEAD EXPAND_MOYO

pattern CB243
# Block the opponent's stone from escaping into the centre when it is weak.
diagram
    ?...?
    ?.*.?
    ?.X.?
    ?O.O?
labels
    ?...?
    ?.*.?
    ?.a.?
    ?O.O?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK BLOCK_TERRITORY
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB244
# Block the opponent's push between two own walls.
diagram
    ?O.O?
    ?O*O?
    ?.X.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY SHAPE
shape 3

pattern CB245
# Push the opponent's weak stone toward the own wall.
diagram
    ?...?
    ?O*X?
    ?...?
    ?OOO?
labels
    ?...?
    ?O*a?
    ?...?
    ?OOO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_TERRITORY
constraint !lives(a) && countlib(a) <= 3

pattern CB246
# Block the opponent's extension toward the own territory from an own stone.
diagram
    ?...?
    ?O*X?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY EXPAND_MOYO

pattern CB247
# Hane on top of the opponent's stone at the end of an own wall.
diagram
    ?..*?
    ?OOX?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern CB248
# Block the opponent's push out of its wall toward the own moyo.
diagram
    ?...?
    ?.*.?
    ?.X.?
    ?XXX?
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB249
# Hane on the outside of the opponent's stone that has attached to an own stone.
diagram
    ?????
    ?...?
    ?.*.?
    ?OX.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO SAFE_FOR_OPPONENT

pattern CB250
# Extend from a weak own stone the opponent has attached to, when the extension is safe.
diagram
    ?...?
    ?.*.?
    ?.OX?
    ?...?
labels
    ?...?
    ?.*.?
    ?.aX?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB251
# Tiger's-mouth extension under the opponent's stone, leaving no cutting point.
diagram
    ?X..?
    ?O.*?
    ?.O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY SHAPE
shape 4

pattern CB252
# Bamboo-joint extension of an own wall against the opponent's push.
diagram
    ?O.*?
    ?O.O?
    ?X...
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 5

pattern CB253
# Extend solidly from an own stone that the opponent has hane'd.
diagram
    ?X..?
    ?O*.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 1

pattern CB254
# Block the opponent's stone trying to link up through the own moyo.
diagram
    ?...?
    X.*.X
    ?...?
labels
    ?...?
    a.*.b
    ?...?
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint !same_dragon(a, b) && influence_moyo_color(*) == color

pattern CB255
# Extend up from the own wall, a knight's move from an own stone toward the centre.
diagram
    ?..O?
    ?...?
    ?.*..
    ?OO..
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION EXPAND_MOYO

pattern CB256
# One-point jump from an own stone toward a partner three points away.
diagram
    ?.....
    ?O.*..
    ?....O
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION

pattern CB257
# Diagonal link between two own stones across the opponent's one-point jump.
diagram
    ?X.?
    ?.*O
    ?OX?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD WEAK_CONNECTION SAFE_FOR_OPPONENT

pattern CB258
# Knight's move between two own groups where the opponent pushes in.
diagram
    ?X..O
    ?.*..
    O....
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD WEAK_CONNECTION STRATEGICAL_DEFENSE

pattern CB259
# Extend on top of the opponent's stones along an own wall, building thickness.
diagram
    ?...?
    ?OO*?
    ?XXX?
anchor O
class OWN_NOT_DEAD EXPAND_MOYO STRATEGICAL_ATTACK

pattern CB260
# Block between two opponent stones lined up toward the own moyo.
diagram
    ?...?
    ?.X.?
    ?.*.?
    ?...?
    ?.X.?
anchor X
class OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO STRATEGICAL_ATTACK

pattern CB261
# Block the opponent's push at the gap of an own one-point jump.
diagram
    ?O.?
    ?*XX
    ?O..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB262
# Block the opponent's crawl under an own wall from the front.
diagram
    ?OOO?
    ?X*.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB263
# Hane around the opponent's stone that pushes against the corner of an own wall.
diagram
    ?...?
    ?.*.?
    ?OX.?
    ?O..?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern CB264
# Block the opponent's push when the push would otherwise cut into the own area.
diagram
    ?.O?
    ?X*.
    ?XO.
labels
    ?.O?
    ?X*.
    ?Xa.
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY FOLLOWUP
followup 3
constraint !play_attack_defend_n(color, 1, 1, *, a) && countlib(a) <= 3

pattern CB265
# Solid extension of an own wall against the opponent's hane, the wall keeping its shape.
diagram
    ?X.?
    ?O*?
    ?O.?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 2

pattern CB266
# Hanging connection at the end of an own wall against the opponent's peep.
diagram
    ?O.?
    ?.*?
    ?OX?
    ?.X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE SAFE_FOR_OPPONENT
shape 3

pattern CB267
# Block the opponent's second-line push from the centre side of the own wall.
diagram
    ?XO?
    ?X*.
    ?...
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY

pattern CB268
# One-point jump out from a weak own stone that the opponent has attached to,
# with room beyond the move (toward the edge it would be a second-line move).
diagram
    ?????
    ?????
    ?.*.?
    ?...?
    ?XO.?
    ?.X..
labels
    ?????
    ?????
    ?.*.?
    ?...?
    ?Xa.?
    ?.X..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
helper jump_out_helper
constraint !lives(a) && countlib(a) <= 3

pattern CB269
# Block the opponent's extension along the own moyo's edge from an own stone.
diagram
    ?O..?
    ?.*X?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO EXPAND_TERRITORY SAFE_FOR_OPPONENT

pattern CB270
# Hane at the head of the opponent's stone pressed against an own two-stone wall,
# with room beyond the head (toward the edge the move would be a low hane under
# the stone, not at its head).
diagram
    ?????
    ?????
    ?.*.?
    ?.XO?
    ?..O?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY SHAPE
shape 6

pattern CB271
# Hane on top of the opponent's stone that has attached to the own wall.
diagram
    ?...?
    ?.*.?
    ?OX.?
    ?O...
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO

pattern CB272
# Turn from the own wall around the opponent's stone, taking the head.
diagram
    ?..*?
    ?.OX?
    ?.O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO STRATEGICAL_ATTACK

pattern CB273
# Extend straight from an own stone pressed from one side, avoiding a heavy shape.
diagram
    ?.*.?
    ?XO.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 2

pattern CB274
# Knight's move between an own wall and an own stone across the opponent's path.
diagram
    ?..O?
    ?*...
    ?..X.
    OO...
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD WEAK_CONNECTION STRATEGICAL_DEFENSE

pattern CB275
# One-point jump linking an own stone to an own wall past the opponent's stone.
diagram
    ?.O?
    ?.X?
    ?*.?
    ?..?
    OOO?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD WEAK_CONNECTION STRATEGICAL_DEFENSE

pattern CB276
# Diagonal step that joins two own stones around the opponent's peep.
diagram
    ?.O?
    ?*.X
    O...
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD WEAK_CONNECTION SAFE_FOR_OPPONENT

pattern CB277
# Block the opponent's stone that threatens to cut off own stones, capturing it if it continues.
diagram
    ?O.?
    X*.?
    ?O..
labels
    ?O.?
    a*.?
    ?O..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY FOLLOWUP EXPAND_TERRITORY
followup 8
constraint countlib(a) <= 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB278
# Extend the own wall where the opponent's push would cut into the moyo.
diagram
    ?...?
    ?OO*?
    ?XX..
labels
    ?...?
    ?OO*?
    ?XXb.
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_MOYO
constraint influence_moyo_color(b) != other && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB279
# Block where the opponent's cut would capture own stones, a reverse follow-up.
diagram
    ?.O?
    ?X*O
    ?...
labels
    ?.a?
    ?X*b
    ?...
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY REVERSE_FOLLOWUP EXPAND_TERRITORY
reverse_followup 5
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern CB280
# Crosscut against the opponent's diagonal, backed by an own stone below.
diagram
    ?OX?
    ?X*?
    ?.O?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT BLOCK_TERRITORY

pattern CB281
# Connect the own wall at the point the opponent's push would break.
diagram
    ?O.?
    ?*X?
    ?O..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CONNECTION BLOCK_TERRITORY

pattern CB282
# Block the opponent's advance from an own live group, keeping the area closed.
diagram
    ?O..?
    ?.*X?
    ?....
labels
    ?a..?
    ?.*X?
    ?....
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB283
# Block the opponent's push between the own wall and an own stone diagonally beyond.
diagram
    ?...O
    ?X*..
    ?XO..
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY SAFE_FOR_OPPONENT

pattern CB284
# Extend the own wall against the opponent's stones toward the own territory.
diagram
    ?OO*.
    ?XX..
    ?....
anchor X
class OWN_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern CB285
# Block the opponent's diagonal move that aims at the own wall's weakness.
diagram
    ?.X?
    ?*.?
    ?OO?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY EXPAND_MOYO

pattern CB286
# Extend from the own stone the opponent has capped, keeping room to live,
# off the second line (there it would be a crawl).
diagram
    ?.X.??
    ?...??
    ?.O*??
    ?...??
    ??????
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern CB287
# Block the opponent's stone that slides between two own stones.
diagram
    ?O..?
    ?.*X?
    ?O...
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY SAFE_FOR_OPPONENT

pattern CB288
# Extend toward the centre from the own stones under the opponent's pressure.
diagram
    ?...?
    ?.*.?
    ?.O.?
    ?XOX?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO

pattern CB289
# Block the opponent's push into the own area at the end of a two-stone wall.
diagram
    ?.*X?
    ?.OX?
    ?.O..
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY EXPAND_MOYO SHAPE
shape 2

pattern CB291
# Block the opponent's extension when the own blocking stone cannot be cut off.
diagram
    ?...?
    ?.*XX
    ?O...
labels
    ?.a.?
    ?.*XX
    ?O...
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_TERRITORY
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && influence_territory_color(*) != other

pattern CB293
# Hane at the head of the opponent's stones when the own hane stone survives the cut.
diagram
    ?...?
    ?.*..
    ?.XO?
    ?.XO?
    ?..O?
labels
    ?...?
    ?a*b.
    ?.XO?
    ?.XO?
    ?..O?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint !play_attack_defend_n(color, 1, 2, *, a, *) && !play_attack_defend_n(color, 1, 2, *, b, *)

pattern CB297
# Extend out from the own weak stones between opponent stones when the extension is safe.
diagram
    ?.*.?
    ?XOX?
    ?.O.?
labels
    ?.*.?
    ?XaX?
    ?.O.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 1
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB303
# Block the opponent's stone in the own moyo where it would otherwise settle.
diagram
    ?...?
    ?.*X?
    ?..X?
labels
    ?...?
    ?.*a?
    ?b.X?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY STRATEGICAL_ATTACK EXPAND_TERRITORY
constraint !lives(a) && influence_moyo_color(b) == color

pattern CB307
# Hane on top of the opponent's stone from a live own stone toward the own moyo.
diagram
    ?O..?
    ?O*.?
    ?.X.?
labels
    ?O..?
    ?a*b?
    ?.X.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO
constraint lives(a) && influence_moyo_color(b) == color

pattern CB308
# Knight's-move block in front of the opponent's extension when it cannot be
# cut through, with room beyond the move (toward the edge it would come out as
# a second-line move).
diagram
    ??????
    ?...??
    ?..*??
    X...??
    ?.O..?
labels
    ??????
    ?...??
    ?a.*??
    X.b.??
    ?.O..?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY EXPAND_MOYO EXPAND_TERRITORY
constraint !play_attack_defend_n(other, 1, 1, a, *) && !play_attack_defend_n(other, 1, 1, b, *)

pattern CB316
# Cap the opponent's weak stone that sits in the own moyo.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.X.?
    ?...?
labels
    ?...?
    ?.*.?
    ?...?
    ?.a.?
    ?b..?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO
constraint !lives(a) && influence_moyo_color(b) == color

pattern CB318
# Extend from a weak own stone toward the own wall, linking up loosely.
diagram
    ?...?
    ?O*.?
    ?...?
    ?.OO?
labels
    ?...?
    ?a*.?
    ?...?
    ?.OO?
anchor O
class OWN_NOT_DEAD WEAK_CONNECTION STRATEGICAL_DEFENSE
constraint !lives(a)

pattern CB321
# Block the opponent's push when it would capture an own stone, a big follow-up.
diagram
    ?O.?
    ?*XX
    ?XO.
labels
    ?a.?
    ?*XX
    ?Xb.
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY FOLLOWUP VALUE EXPAND_TERRITORY
value 12
followup 20
constraint play_attack_defend_n(other, 1, 1, *, a) || play_attack_defend_n(other, 1, 1, *, b)

pattern CB322
# Extend toward the centre from a weak group where the opponent is not strong.
diagram
    ?...?
    ?.*.?
    ?.O.?
    ?X.X?
labels
    ?...?
    ?.*.?
    ?.a.?
    ?X.X?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
constraint !lives(a) && influence_area_color(*) != other

pattern CB322a
# Diagonal step toward the centre from a weak group where the opponent is not strong.
diagram
    ?...?
    ?..*?
    ?.O.?
    ?X.X?
labels
    ?...?
    ?..*?
    ?.a.?
    ?X.X?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint !lives(a) && influence_area_color(*) != other

pattern CB326
# Push between the opponent's stones toward the own moyo when the push cannot be blocked safely.
diagram
    ?X.X?
    ?.*.?
    ?.O.?
labels
    ?X.X?
    ?.*.?
    ?.O.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_MOYO STRATEGICAL_DEFENSE
constraint !play_attack_defend_n(color, 1, 1, *, *)

pattern CB328
# Block the opponent's stone from the own side when the block threatens to capture it.
diagram
    ?...?
    ?.*X?
    ?.O..
labels
    ?...?
    ?.*a?
    ?.O..
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY FOLLOWUP EXPAND_TERRITORY
followup 5
constraint countlib(a) <= 3 && does_attack(*, a)

pattern CB329
# Extend from a weak own stone that the opponent presses, while the extension is safe.
diagram
    ?.X.?
    ?.O*?
    ?.X.?
labels
    ?.X.?
    ?.a*?
    ?.X.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 3
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CB331
# Block the opponent's advance where the own stone would otherwise be cut off, with follow-up.
diagram
    ?O..?
    ?.*X?
    ?X...
labels
    ?a..?
    ?.*X?
    ?X...
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY FOLLOWUP EXPAND_TERRITORY
followup 4
constraint play_attack_defend_n(other, 1, 2, *, pass, a)

# ---------------------------------------------------------------------------
# ED: defending and attacking at the edge, with shape values (the edge is below)
# ---------------------------------------------------------------------------

pattern ED1
# Descend to the first line under the own wall, keeping the eye space from the opponent's approach.
diagram
    ?OOX
    ?OO.
    ?.*.
    ----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY SHAPE
shape 2

pattern ED2
# Hane on the second line against the stone approaching the own eye space.
diagram
    ?OO.?
    ?O.*X
    ?...?
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE EXPAND_TERRITORY
shape 4

pattern ED3
# Complete an eye on the second line inside the own stones.
diagram
    ?OOO?
    ?O.O?
    ?.*.?
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 5

pattern ED4
# Take the vital point of the own straight three along the first line.
diagram
    OOOOO
    O.*.O
    -----
labels
    OOaOO
    O.*.O
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE VALUE
value 25
constraint !lives(a)

pattern ED5
# Hane at the edge of the opponent's eye space from outside.
diagram
    ?O.X?
    ?.*X?
    ?...?
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK

pattern ED6
# Extend along the second line to keep the own group's eye space.
diagram
    ?X..?
    ?OO*?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY SHAPE
shape 1

pattern ED7
# Descend to the first line where the opponent's first-line hane would spoil the eye.
diagram
    ?OX?
    ?O.X
    ?*..
    ----
labels
    ?OX?
    ?a.X
    ?*..
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 3
constraint !play_attack_defend_n(color, 1, 1, *, a)

pattern ED8
# First-line hane that takes away an eye from a weak opponent group.
diagram
    ?XX?
    ?OX.
    ?.*.
    ----
labels
    ?XX?
    ?Oa.
    ?.*.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK SHAPE FOLLOWUP
followup 5
shape 2
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED9
# Placement at the vital point of the opponent's straight three along the first line.
diagram
    XXXXX
    X.*.X
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK NO_SAFETY_CHECK VALUE
value 20

pattern ED10
# Block the opponent's second-line push into the own eye space.
diagram
    ?OOX?
    ?O*X.
    ?...?
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE BLOCK_TERRITORY CONNECTION

pattern ED11
# Descend to the first line from an own stone inside the opponent's area, taking its eye space.
diagram
    ?XX.?
    ?XO.?
    ?.*..
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK

pattern ED12
# Never fill the own eye on the first line.
diagram
    ?OOO
    OO*O
    ----
anchor O
action add_antisuji_move(*)

pattern ED13
# Block the weak opponent group's extension along the second line, taking its base.
diagram
    ?.O?
    ?.*X
    ?.X.
    ----
labels
    ?.O?
    ?.*a
    ?.X.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED14
# First-line hane under the opponent's three-stone second-line string, shrinking its eye space.
diagram
    OXXX
    .*..
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_TERRITORY

pattern ED15
# Take a diagonal point of the opponent's first-line eye, making it false
# (with an own stone on the other diagonal it is false already).
diagram
    xX*?
    X.X?
    ----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK NO_SAFETY_CHECK

pattern ED16
# Hane on the first line from inside the own eye space against the opponent's descent.
diagram
    ?OOO?
    ?O.X?
    ?.*X?
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE BLOCK_TERRITORY STRATEGICAL_ATTACK

pattern ED17
# Descend to the first line beside the opponent's stone, making a second eye possible.
diagram
    ?OOX
    ?OX.
    ?*..
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE EXPAND_TERRITORY
shape 2

pattern ED18
# Take the vital point of the opponent's bent three in the corner.
diagram
    |XX?
    |.X?
    |*X?
    +---
labels
    |XX?
    |.a?
    |*X?
    +---
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK NO_SAFETY_CHECK VALUE
value 30
constraint !lives(a)

pattern ED19
# Take the vital point of the own bent three in the corner.
diagram
    |OO?
    |.O?
    |*O?
    +---
labels
    |OO?
    |.a?
    |*O?
    +---
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE VALUE
value 30
constraint !lives(a)

pattern ED20
# Extend along the second line from the own group toward the opponent, enlarging the eye space.
diagram
    ?O...?
    ?O.*.X
    ?....?
    ------
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY SHAPE
shape 3

pattern ED21
# First-line hane that reduces the opponent's eye space from an own first-line stone.
diagram
    ?XX?
    OX..
    O.*.
    ----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK

pattern ED22
# Block the opponent's first-line descent into the own eye space when the block is safe.
diagram
    ?OO.?
    ?O..X
    ?.*X?
    -----
labels
    ?OO.?
    ?Oa.X
    ?.*X?
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE BLOCK_TERRITORY STRATEGICAL_ATTACK
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern ED23
# Placement on the second line inside the opponent's eye space when the placed stone cannot be captured at once.
diagram
    ?XXXX?
    ?X..X?
    ?.*..?
    ------
labels
    ?XXXX?
    ?X..X?
    ?.*..?
    ------
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK NO_SAFETY_CHECK
constraint accurate_approxlib(*, color) > 1

pattern ED24
# Hane on the second line into the opponent's eye space when the hane stone survives.
diagram
    ?OX.?
    ?.*X?
    ?...?
    -----
labels
    ?OX.?
    ?a*X?
    ?...?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK SHAPE FOLLOWUP STRATEGICAL_DEFENSE
followup 6
shape 3
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern ED25
# Descend from the own second-line stone to save it when the opponent's block would capture it.
diagram
    ?XX?
    XO.?
    ?*..
    ----
labels
    ?XX?
    Xa.?
    ?*..
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint countlib(a) <= 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED26
# Bend on the second line to make eye shape when the opponent presses from above.
diagram
    ?XXX?
    ?OO.?
    ?.O*?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE EXPAND_TERRITORY JOSEKI_STANDARD
shape 6

pattern ED27
# Two-space extension along the second line that secures a base for the own stones.
diagram
    ?X...?
    ?O..*.
    ?.....
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern ED28
# First-line hane under the opponent's second-line stone backed from above, taking its eye space.
diagram
    ?X..
    OX..
    .*..
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK

pattern ED29
# Connect on the first line to keep the own eye from becoming false.
diagram
    ?OOO?
    ?O.O?
    ?O*X?
    -----
labels
    ?OOO?
    ?O.O?
    ?a*X?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE CONNECTION
constraint countlib(a) <= 2

pattern ED30
# Descend to the first line at the end of the own second-line stones facing the opponent.
diagram
    ?OOX
    ?O..
    ?.*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE

pattern ED31
# Hane on the first line at the end of the own wall to take the opponent's eye space.
diagram
    ?OOO?
    ?XX.?
    ??.*?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern ED32
# Throw in on the first line to make the opponent's eye false, when the stone taken back is small.
diagram
    ?XX?
    XO.X
    ?*X?
    ----
labels
    ?XX?
    XO.X
    ?*a?
    ----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK NO_SAFETY_CHECK
constraint countlib(a) == 2 && !lives(a)

pattern ED33
# Block on the second line against the opponent's approach, keeping the own base.
diagram
    ?O..?
    ?O*X?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE BLOCK_TERRITORY EXPAND_TERRITORY JOSEKI_STANDARD

pattern ED34
# Attach under the opponent's third-line stone to take its base.
diagram
    ?...?
    ?.X.?
    ?.*.?
    ?...?
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE

pattern ED35
# Jump out along the side from a weak second-line group toward the own stones.
diagram
    ?...O
    ?O.*.
    ?....
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE WEAK_CONNECTION

pattern ED36
# Extend on the third line from a weak own stone that the opponent has capped.
diagram
    ?X..?
    ?O.*?
    ?...?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape -1

pattern ED37
# Descend to the first line where the opponent's hane would take away the eye; a hane here instead would fail.
diagram
    ?OOX?
    ?O..?
    ?*..?
    -----
labels
    ?OOX?
    ?O..?
    ?*a.?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint play_attack_defend_n(color, 1, 1, a, a)
action add_antisuji_move(a)

pattern ED38
# Hane on the second line into the opponent's eye space; the solid block would be slow.
# The second-line point beyond the block is own or empty: an opponent stone
# there is one the block touches, and may atari or capture.
diagram
    ?O..?
    o.*X?
    ?...?
    -----
labels
    ?O..?
    ob*X?
    ?...?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK
constraint !play_attack_defend_n(color, 1, 2, *, b, *)
action add_antisuji_move(b)

pattern ED39
# Throw in beside the opponent's eye to put a two-liberty string in atari.
diagram
    ?XXO?
    ?.*X?
    -----
labels
    ?cXb?
    ?d*a?
    -----
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK STRATEGICAL_ATTACK
helper throw_in_atari_helper
constraint countlib(a) == 2 && countlib(b) > 1 && matcher_status(c) != ALIVE && proper_eye_space(d)

pattern ED40
# Throw in on the second line beside the opponent's eye, atari on the string next to it.
diagram
    ?XXO?
    ?.*X?
    ?..O?
    -----
labels
    ?cXb?
    ?d*a?
    ?..O?
    -----
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK STRATEGICAL_ATTACK SHAPE
shape -4
helper throw_in_atari_helper
constraint countlib(a) == 2 && countlib(b) > 1 && matcher_status(c) != ALIVE && proper_eye_space(d)

pattern ED41
# Throw in at the corner of the opponent's eye space, the own stone above standing firm.
diagram
    |XXO?
    |.*X?
    +----
labels
    |cXb?
    |d*a?
    +----
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK STRATEGICAL_ATTACK
helper throw_in_atari_helper
constraint countlib(a) == 2 && countlib(b) > 1 && matcher_status(c) != ALIVE && proper_eye_space(d)

pattern ED42
# Double atari on the first line on two opponent strings inside the own eye space.
diagram
    ?OOO?
    .X*X.
    -----
labels
    ?OOO?
    .a*b.
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE STRATEGICAL_ATTACK VALUE
value 15
constraint countlib(a) == 2 && countlib(b) == 2
action add_attack_either_move(*, a, b)

pattern ED43
# Take the 1-2 point in the corner, the vital point of the opponent's corner eye space.
diagram
    |X.X?
    |X..?
    |.*X?
    +----
labels
    |X.X?
    |a..?
    |.*X?
    +----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK NO_SAFETY_CHECK VALUE
value 20
constraint !lives(a)

pattern ED44
# Connect behind the own first-line hane that the opponent's atari from the far
# side has left with this one liberty: the connection that settles the shape.
diagram
    ?XO?
    ?XO.
    XO*.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE CONNECTION SHAPE JOSEKI_STANDARD
shape 5

pattern ED45
# Extend down from the own fourth-line stone beside the opponent's attachment, the standard answer.
diagram
    ?XO.?
    ?X*.?
    ?...?
    ?...?
    -----
labels
    ?XO.?
    ?X*.?
    ?...?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE JOSEKI_STANDARD SHAPE
shape 4
constraint !play_attack_defend_n(color, 1, 1, *, *)

pattern ED46
# First-line hane under the opponent's stone after the own block, the standard finish.
diagram
    ?....
    ?.XO.
    ?.*..
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_TERRITORY JOSEKI_STANDARD STRATEGICAL_DEFENSE

pattern ED47
# Descend to the first line beside the opponent's descent, making the eye.
diagram
    ?....
    ?OOX.
    ?.*X.
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 3

pattern ED48
# Extend along the second line when the own stones would otherwise be short of eye space.
diagram
    ?XX.?
    ?OO*?
    ?...?
    -----
labels
    ?XX.?
    ?aO*?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape -2
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED49
# Crosscut on the second line that separates the opponent's weak stones.
diagram
    ?XOO
    ?*X.
    ....
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK

pattern ED49b
# Crosscut on the second line that leaves the opponent's hane stone short of liberties.
diagram
    ?XOO
    ?*X.
    ..X.
    ----
labels
    ?XOO
    ?*a.
    ..X.
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint countlib(a) <= 2 && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED50
# Hane at the head of the opponent's two second-line stones, sealing the group in.
diagram
    ?OO.?
    ?XX*?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK SHAPE STRATEGICAL_DEFENSE
shape 6

pattern ED51
# Connect underneath the opponent's wedge, keeping the eye space whole.
diagram
    ?O.O?
    ?OXO?
    ?.*.?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE CONNECTION VALUE
value 15

pattern ED52
# Attach under the opponent's second-line stone, taking its eye space.
diagram
    ?...?
    ?.X.?
    ?.*.?
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_TERRITORY

pattern ED53
# Hane on the first line that threatens to cut off the opponent's second-line stone.
diagram
    ?XXO?
    ?O.X?
    ?..*?
    -----
labels
    ?XXO?
    ?O.a?
    ?..*?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK FOLLOWUP
followup 6
constraint countlib(a) <= 3 && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED54
# Descend to the first line from the own stone inside the opponent's area, threatening its eye.
diagram
    ?XXX?
    ?XO.?
    ?.*.?
    -----
labels
    ?XXX?
    ?Xa.?
    ?.*.?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK FOLLOWUP
followup 5
constraint !play_attack_defend_n(color, 1, 1, *, a)

pattern ED55
# Block on the first line inside the own eye space when the opponent's stone there could escape.
diagram
    ?OOO?
    ?OX.?
    ?.*O?
    -----
labels
    ?OOO?
    ?Oa.?
    ?.*O?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE STRATEGICAL_ATTACK SHAPE
shape 2
constraint countlib(a) <= 2

pattern ED56
# Extend on the second line away from the opponent's attachment to keep the base.
diagram
    ?.X..?
    ?XO*.?
    ?....?
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE EXPAND_TERRITORY
shape 2

pattern ED57
# Second-line hane that reduces the opponent's eye space when the hane stone cannot be cut.
diagram
    ?OX.?
    ?.*.?
    ?...?
    -----
labels
    ?OX.?
    ?a*.?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_TERRITORY STRATEGICAL_DEFENSE
constraint !play_attack_defend_n(color, 1, 2, *, a, *)

pattern ED58
# Block the opponent's first-line hane from the inside; the atari from outside would fail.
# The first-line point beyond the outside block is empty: a stone there is
# one the outside block joins or touches, and it may save or capture.
diagram
    ?OOX
    ?O.X
    ..*X
    ----
labels
    ?OOX
    ?O.X
    .b*X
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE STRATEGICAL_ATTACK
shape 1
constraint !play_attack_defend_n(color, 1, 1, *, *)
action add_antisuji_move(b)

pattern ED59
# Double atari on the second line against two opponent strings around the own eye space.
diagram
    ?OOO?
    ?X*X?
    ?...?
    -----
labels
    ?OOO?
    ?a*b?
    ?...?
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE
constraint countlib(a) == 2 && countlib(b) == 2
action add_attack_either_move(*, a, b)

pattern ED60
# Connect the own stones along the left edge, blocking the opponent's stone.
diagram
    |O.?
    |*X?
    |O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE CONNECTION SHAPE
shape 2

pattern ED61
# Extend along the left edge toward the opponent's stone, enlarging the eye space.
diagram
    |.X?
    |*.?
    |OO?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY

pattern ED62
# Hane on the second line at the end of the own wall, sealing the opponent's stones when they are weak.
diagram
    ?OOO?
    ?XX*?
    ?...?
    -----
labels
    ?OOO?
    ?aX*?
    ?...?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK SHAPE EXPAND_TERRITORY
shape 4
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED63
# Never crawl along the first line under the opponent's long wall.
diagram
    XXXX
    OO*.
    ----
anchor O
action add_antisuji_move(*)

pattern ED64
# Never play the first-line point inside the opponent's wall: the stone would have no liberty
# and the wall keeps the liberties beside it, so the move takes nothing and is lost at once.
# A point with no liberty next to stones that could be short of liberties is no part of the
# shape: there the move can only be a capture.
diagram
    ?XXX?
    .X*X.
    -----
anchor X
action add_antisuji_move(*)

pattern ED65
# Hane on the third line into the opponent's side, reducing its eye space.
diagram
    ?O.?
    ?.*X
    ?...
    ?...
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_TERRITORY STRATEGICAL_DEFENSE

pattern ED66
# Extend on the second line to escape when the own stones are short of liberties.
diagram
    ?XX.?
    ?OO*?
    ?X..?
    -----
labels
    ?XX.?
    ?aO*?
    ?X..?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint countlib(a) <= 3 && !play_attack_defend_n(color, 1, 1, *, a)

pattern ED67
# Descend to the first line so that the own group gains a second eye, a move with follow-up.
diagram
    ?OOO?
    ?OX.?
    ?O*.?
    -----
labels
    ?OOO?
    ?aX.?
    ?O*.?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE FOLLOWUP
followup 7
constraint !lives(a)

pattern ED68
# Block the opponent's approach on the third line when the own group needs the base.
diagram
    ?...?
    ?O*X?
    ?...?
    ?...?
    -----
labels
    ?...?
    ?a*X?
    ?...?
    ?...?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED69
# Press the opponent's weak stone from two lines above, keeping it low.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.X.?
    ?.X.?
labels
    ?...?
    ?.*.?
    ?...?
    ?.a.?
    ?.X.?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO
constraint !lives(a)

pattern ED70
# Cap the opponent's third-line stone from the fifth line when it is weak.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.X.?
    ?...?
    ?...?
    -----
labels
    ?...?
    ?.*.?
    ?...?
    ?.a.?
    ?...?
    ?...?
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO
constraint !lives(a) && influence_area_color(*) != other

pattern ED71
# Never fill the own eye on the second line.
diagram
    ?OOO?
    ?O*O?
    ?.O.?
    -----
anchor O
action add_antisuji_move(*)

pattern ED72
# First-line hane with follow-up: if the opponent does not answer, the next move takes its eye.
diagram
    ?XXX
    ?OX.
    ?.*.
    ----
labels
    ?XXX
    ?Oa.
    ?.*b
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK FOLLOWUP
followup 8
constraint !lives(a) && !play_attack_defend_n(color, 1, 2, *, b, *)

pattern ED73
# Hane on the second line into the opponent's eye space, a move with a large follow-up.
diagram
    ?OXX?
    ?.*.?
    ?...?
    -----
labels
    ?OaX?
    ?.*.?
    ?...?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_ATTACK FOLLOWUP STRATEGICAL_DEFENSE
followup 10
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED74
# Cut the opponent's stone from the first line when the cutting stone cannot be captured.
diagram
    ?OX?
    ?X*.
    ----
labels
    ?OX?
    ?a*.
    ----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint !play_attack_defend_n(color, 1, 1, *, *) && countlib(a) <= 2

pattern ED75
# Cut on the second line where the opponent's group would lose its eye space.
diagram
    ?XO.?
    ?*X.?
    ?...?
    -----
labels
    ?XO.?
    ?*a.?
    ?...?
    -----
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD CUT STRATEGICAL_ATTACK
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern ED76
# Block the opponent's escape along the edge when the stone it would save can be captured.
diagram
    ?XO.?
    ?X*.?
    ?...?
    -----
labels
    ?XO.?
    ?X*.?
    ?.b.?
    -----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK STRATEGICAL_DEFENSE NO_SAFETY_CHECK
constraint !play_attack_defend_n(color, 1, 2, *, b, *)

pattern ED77
# Take the vital point of the own straight three along the left edge in the corner.
diagram
    |O?
    |.O
    |*O
    |.O
    +--
labels
    |O?
    |.O
    |*a
    |.O
    +--
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE VALUE
value 20
constraint !lives(a)

pattern ED78
# Placement at the 2-2 point of the opponent's corner eye space when the opponent group is weak.
diagram
    |XXX?
    |.*X?
    |..X?
    +----
labels
    |XaX?
    |.*X?
    |..X?
    +----
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK NO_SAFETY_CHECK VALUE
value 25
constraint !lives(a)

pattern ED79
# Jump along the second line from a weak group, the standard way to settle.
diagram
    ?X..?
    ?O.*?
    ?...?
    -----
labels
    ?X..?
    ?a.*?
    ?...?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE JOSEKI_LESS_URGENT
constraint !lives(a)

pattern ED80
# Never fill the own eye on the first line between two own stones.  The
# diagonals are own stones or empty: with an opponent stone there the point
# is no sure eye, and filling it may be the connection that saves a string
# in atari.
diagram
    oOo
    O*O
    ---
anchor O
action add_antisuji_move(*)

pattern ED81
# Capture the opponent's cutting stone inside the own eye space; the other capture would be wrong.
diagram
    ?OO.?
    ?OX*?
    ?O..?
    -----
labels
    ?OO.?
    ?Oa*?
    ?Ob.?
    -----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE VALUE STRATEGICAL_ATTACK
value 15
constraint countlib(a) == 1
action add_antisuji_move(b)

pattern ED82
# Extend on the second line toward the own stones, keeping the eye space when the group is weak.
diagram
    ?X..O
    ?O.*.
    ?....
    -----
labels
    ?X..O
    ?a.*.
    ?....
    -----
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO SHAPE
shape 10
constraint !lives(a) && influence_area_color(*) != other

pattern ED83
# Never hane on the first line where the hane stone is captured at once.
# The point beside the stone above is the opponent's or empty: with an own
# stone there the hane may capture the stone above or the one beside it.
# The first-line point beyond the opponent's stone beside the hane and the
# point above the stone above are empty, so that the hane neither captures
# nor gives atari (either may be worth the strings it takes, or force): with
# the corner point empty each stone has it and one of those two points as
# liberties besides the hane's point, and with an opponent stone there the
# one string of the three has both.
diagram
    ??.??
    ?xXO?
    .X*.?
    -----
anchor X
action add_antisuji_move(*)

pattern ED84
# Jump along the side from a weak group to make a base.
diagram
    ?X...?
    ?O.*.?
    ?....?
    ?....?
    ------
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO SHAPE
shape 2

# ---------------------------------------------------------------------------
# CD: defending and attacking in the centre, with shape values
# ---------------------------------------------------------------------------

pattern CD1
# Tiger's mouth that makes an eye for the own weak group.
diagram
    ?O.?
    O.*?
    ?O.?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 4

pattern CD2
# Net around the opponent's cutting stone so that it cannot escape.
diagram
    ?O..?
    ?.X.?
    ?O.*?
    ?...?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK SHAPE STRATEGICAL_DEFENSE
shape 3

pattern CD3
# Net the opponent's stone cut off between own stones, when the net holds.
# The opponent to move cannot save the stone either: in the open it pushes
# out beside the net, and an own netting stone short of liberties can be
# taken or put in atari on the way out.
diagram
    ?OO.?
    ?.X.?
    ?O.*?
    ?...?
labels
    ?OO.?
    ?.a.?
    ?O.*?
    ?...?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK VALUE STRATEGICAL_DEFENSE
value 12
constraint play_attack_defend_n(color, 1, 1, *, a) && !play_attack_defend_n(color, 0, 1, *, a)

pattern CD4
# Attach beside the opponent's stone to settle the own weak stone with shape.
diagram
    ?...?
    ?OX.?
    ?.*.?
    ?...?
    ?????
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 2

pattern CD5
# Push between the opponent's stones to make eye shape for the own group.
diagram
    ?.X.?
    ?O*.?
    ?OX.?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY SHAPE
shape 3

pattern CD6
# Take the vital point of the own straight three in the centre.
diagram
    ?OOO?
    O.*.O
    ?OOO?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 10

pattern CD7
# Take the vital point of the opponent's straight three in the centre when its group is weak.
diagram
    ?XXX?
    X.*.X
    ?XXX?
labels
    ?XaX?
    X.*.X
    ?XXX?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK VALUE
value 20
constraint !lives(a)

pattern CD8
# Extend from the own stone between the opponent's stones toward the open side.
diagram
    ?X.?
    ?O*?
    ?X.?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE STRATEGICAL_ATTACK
shape 2

pattern CD9
# Reduce the opponent's eye space from outside with a hane.
diagram
    ?X.?
    ?X*?
    ?.O?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_TERRITORY

pattern CD10
# Hane at the head of the opponent's stones pressing an own weak group.
diagram
    ?????
    ?????
    ?.*.?
    ?.XO?
    ?.XO?
anchor X
class OWN_NOT_DEAD STRATEGICAL_DEFENSE STRATEGICAL_ATTACK

pattern CD11
# Knight's move out of the opponent's encirclement toward an own stone.
diagram
    ?...O
    ?.*..
    ?O...
    ?X.X.
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE WEAK_CONNECTION SHAPE
shape 1

pattern CD12
# Cap the opponent's weak stone so that it has no easy way out.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.X.?
    ?OXO?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO

pattern CD13
# Block the opponent's eye-making point from outside.
diagram
    ?XX.?
    ?X.*?
    ?XX.?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK SHAPE EXPAND_TERRITORY
shape 1

pattern CD40
# Atari that drives the opponent's cutting stone into the own stones, with follow-up.
diagram
    ?OO?
    O.X*
    ?O..
labels
    ?OO?
    O.a*
    ?O..
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK FOLLOWUP STRATEGICAL_DEFENSE
followup 5
constraint countlib(a) == 2
action threaten_to_save_helper(*, a)

pattern CD41
# Extend the own cut-off stone so that it threatens to join up, with follow-up.
diagram
    ?XX?
    XO*.
    ?X..
labels
    ?XX?
    Xa*.
    ?X..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE FOLLOWUP SHAPE
shape 2
followup 3
constraint !play_attack_defend_n(color, 1, 1, *, a)
action threaten_to_save_helper(*, a)

pattern CD43
# Attach under the opponent's weak stone to take its eye space.
diagram
    ?...?
    ?.X.?
    ?.*.?
    ?O.O?
labels
    ?...?
    ?.a.?
    ?.*.?
    ?O.O?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD56
# Extend the own weak stone between the opponent's stones when the extension cannot be caught.
diagram
    ?XX.
    ?O*.
    ?X..
labels
    ?XX.
    ?a*.
    ?X..
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE STRATEGICAL_ATTACK
shape -1
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD64
# Throw in beside the opponent's eye to put the string next to it in atari.
diagram
    ?XO?
    .*X.
    ?XO?
labels
    ?Xb?
    d*a.
    ?Xc?
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK STRATEGICAL_ATTACK
helper throw_in_atari_helper
constraint countlib(a) == 2 && countlib(b) > 1 && countlib(c) > 1 && proper_eye_space(d)

pattern CD67
# Connect the own weak stones through the opponent's gap when the link cannot be cut.
diagram
    ?O?
    X*X
    ?O?
    ?.?
labels
    ?a?
    X*X
    ?b?
    ?.?
anchor X
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE VALUE
value 10
shape 5
constraint !lives(a) || !lives(b)

pattern CD76
# Atari on the opponent's string that holds a dead own stone: threaten to rescue it.
diagram
    ?O.?
    OX*?
    ?X..
labels
    ?b.?
    aX*?
    ?X..
anchor X
class OPPONENT_NOT_DEAD
constraint attack_code(a) && !defend_code(a) && !play_attack_defend_n(color, 1, 1, *, b)
action threaten_to_save_helper(*, a)

pattern CD77
# Extend the own stone out of atari when it would otherwise be captured, with follow-up value.
diagram
    ?X?
    XO*
    ?X?
labels
    ?X?
    Xa*
    ?X?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE
constraint countlib(a) == 1 && !play_attack_defend_n(color, 1, 1, *, *)
action threaten_to_save_helper(*, a)

pattern CD82
# Atari the opponent's cutting stone from above where it separates two own dragons.
diagram
    ?.?
    .*.
    OXO
    ?.?
labels
    ?.?
    .*.
    bcd
    ?.?
anchor X
class OWN_NOT_DEAD VALUE
value 12
constraint !same_dragon(b, d) || cutstone2(c) > 1

pattern CD83
# Block the opponent's stone from escaping into the centre, keeping its group weak.
diagram
    ?.*.?
    ?.X.?
    ?O.O?
labels
    ?.*.?
    ?.a.?
    ?O.O?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK BLOCK_TERRITORY
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD87
# Make an eye in the centre at the point the opponent would take away.
diagram
    ?OO?
    O.*O
    ?OO?
labels
    ?OO?
    Oa*O
    ?OO?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE SHAPE REVERSE_FOLLOWUP
reverse_followup 8
shape 6
constraint !lives(a)

pattern CD88
# Hane to reduce the weak opponent group's eye space from the own stone.
diagram
    ?OX.?
    ?.*X?
    ?...?
labels
    ?OX.?
    ?.*a?
    ?...?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD89
# Jump out from the own weak group toward an own stone, making it harder to attack,
# with two lines of room beyond the move (toward the edge it would come out on the
# second line).
diagram
    ?????
    ?...?
    ?.*.?
    ?...?
    ?XOX?
labels
    ?????
    ?...?
    ?.*.?
    ?...?
    ?XaX?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
constraint !lives(a) && influence_area_color(*) != other

pattern CD90
# Extend the own string that the opponent is attacking, when it is short of liberties.
diagram
    ?XX?
    ?OO*
    ?XX?
labels
    ?XX?
    ?aO*
    ?XX?
anchor O
class OWN_NOT_DEAD STRATEGICAL_DEFENSE
constraint countlib(a) <= 3 && !play_attack_defend_n(color, 1, 1, *, a)

pattern CD91
# Press the opponent's weak group from above, building toward the own area.
diagram
    ?.*.?
    ?.X.?
    ?.X.?
labels
    ?.*.?
    ?.a.?
    ?.X.?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK EXPAND_MOYO
constraint !lives(a) && influence_moyo_color(*) != other

pattern CD92b
# Connect the own weak stone to the group diagonally, out of the opponent's reach.
diagram
    ?X.?
    ?O*?
    ?.O?
labels
    ?X.?
    ?a*?
    ?.O?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape 2
constraint !lives(a) && !play_attack_defend_n(other, 1, 1, *, a)

pattern CD93
# Block the opponent's weak stones from joining their group.
diagram
    ?X..?
    ?.*X?
    ?O...
labels
    ?a..?
    ?.*b?
    ?O...
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK CUT STRATEGICAL_DEFENSE
constraint !same_dragon(a, b) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD94
# Extend from the own stone attached by the opponent to make shape in the opponent's area.
diagram
    ?.XX?
    ?.O*?
    ?...?
labels
    ?.XX?
    ?.a*?
    ?...?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE SHAPE
shape -3
constraint !lives(a) && influence_area_color(*) == other

pattern CD96
# Block the opponent's eye space at the point it needs for the second eye.
diagram
    ?XXX?
    ?X.X?
    ?.*.?
    ?...?
labels
    ?XaX?
    ?X.X?
    ?.*.?
    ?...?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK VALUE
value 15
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD97
# Descend into the own moyo's side to settle an own stone that the opponent attacks.
diagram
    ?X..?
    ?O*.?
    ?O..?
labels
    ?X..?
    ?a*.?
    ?O..?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY
constraint !lives(a) && influence_moyo_color(*) == color

pattern CD98
# Hane on the outside of the opponent's weak stones, closing them in.
diagram
    ?...?
    ?O*.?
    ?.XX?
labels
    ?...?
    ?O*.?
    ?.aX?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_TERRITORY
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD99
# Extend the own stones toward the centre where the opponent's cap would seal
# them, with room beyond the move (toward the edge it would seal nothing).
diagram
    ?????
    ?????
    ?.*.?
    ?...?
    ?.O.?
    ?XOX?
labels
    ?????
    ?????
    ?.*.?
    ?...?
    ?.a.?
    ?XOX?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_MOYO
constraint !lives(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD100
# Start the attack on the opponent's stones with a sacrifice when the follow-up captures.
diagram
    X?O.
    .X*?
    ?.??
labels
    a?Od
    cb*?
    ?e??
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK STRATEGICAL_ATTACK STRATEGICAL_DEFENSE VALUE
value 20
constraint accurate_approxlib(c, color) > 1 && !attack_code(a) && !attack_code(b) && play_attack_defend2_n(color, 1, 4, *, d, c, e, b, a)

pattern CD101
# Take the point that the opponent needs to connect its weak stones, when it is safe.
diagram
    ?X.X?
    ?.*.?
    ?O..?
labels
    ?a.b?
    ?.*.?
    ?O..?
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK SAFE_FOR_OPPONENT STRATEGICAL_DEFENSE
constraint !same_dragon(a, b) && !play_attack_defend_n(color, 1, 1, *, *)

pattern CD102
# Extend out of the opponent's enclosure toward the own territory.
diagram
    ?X.X?
    ?.*.?
    ?.O.?
    ?.O.?
labels
    ?X.X?
    ?.*.?
    ?.a.?
    ?.O.?
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD STRATEGICAL_DEFENSE EXPAND_TERRITORY
constraint !lives(a) && influence_territory_color(*) != other

pattern CD103
# Combination: both orders of play at these two points win for the own side.
diagram
    ?X.X?
    .*...
    ?X.X?
labels
    ?X.X?
    .*.a.
    ?X.X?
anchor X
class NO_SAFETY_CHECK VALUE
value 7
constraint atari_atari_try_combination(color, *, a) && atari_atari_try_combination(color, a, *)

pattern CD104
# Block on the side of the opponent's weak stone facing the own territory.
diagram
    ?...?
    ?*X.?
    ?O...
labels
    ?...?
    ?*a.?
    ?O...
anchor X
class OPPONENT_NOT_DEAD STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_TERRITORY
constraint !lives(a) && influence_territory_color(*) == color

pattern CD105
# Keep a large dead opponent group dead by taking the liberty beside it.
diagram
    ?X?
    .*O
    ?.?
labels
    ?a?
    .*b
    ?.?
anchor O
class OWN_NOT_DEAD JOSEKI_MINOR
constraint matcher_status(a) == DEAD && effective_size(a) > 8.0 && countlib(b) < 5

# ---------------------------------------------------------------------------
# F: opening moves: approaches, enclosures, extensions, pincers and splits
# (corners drawn in the lower left, sides with the edge below)
# ---------------------------------------------------------------------------

pattern F101
# Low approach to the opponent's lone 4-4 stone.
diagram
    |........
    |........
    |........
    |........
    |...X....
    |.....*..
    |........
    |........
    +--------
anchor X
shape 2
class EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F102
# High approach to the opponent's lone 4-4 stone.
diagram
    |........
    |........
    |........
    |........
    |...X.*..
    |........
    |........
    |........
    +--------
anchor X
class EXPAND_MOYO JOSEKI_LESS_URGENT

pattern F103
# Invade at the 3-3 point under the opponent's lone 4-4 stone.
diagram
    |........
    |........
    |........
    |........
    |...X....
    |..*.....
    |........
    |........
    +--------
anchor X
class NO_SAFETY_CHECK EXPAND_TERRITORY JOSEKI_MINOR

pattern F104
# Small knight's approach to the opponent's lone 3-4 stone.
diagram
    |........
    |........
    |........
    |..*.....
    |........
    |...X....
    |........
    |........
    +--------
anchor X
shape 3
class EXPAND_MOYO SHAPE JOSEKI_STANDARD

pattern F105
# One-point high approach to the opponent's lone 3-4 stone.
diagram
    |........
    |........
    |........
    |...*....
    |........
    |...X....
    |........
    |........
    +--------
anchor X
shape 2
class EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F106
# Large knight's approach to the opponent's lone 3-4 stone.
diagram
    |........
    |........
    |..*.....
    |........
    |........
    |...X....
    |........
    |........
    +--------
anchor X
class EXPAND_MOYO JOSEKI_MINOR

pattern F107
# Two-point high approach to the opponent's lone 3-4 stone.
diagram
    |........
    |........
    |...*....
    |........
    |........
    |...X....
    |........
    |........
    +--------
anchor X
class EXPAND_MOYO JOSEKI_MINOR

pattern F108
# Shoulder hit on the opponent's lone 3-3 stone, building outward.
diagram
    |........
    |........
    |........
    |........
    |...*....
    |..X.....
    |........
    |........
    +--------
anchor X
shape 2
class EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F201
# Small knight's enclosure from the own 3-4 stone.
diagram
    |........
    |........
    |........
    |..*.....
    |........
    |...O....
    |........
    |........
    +--------
anchor O
shape 4
class EXPAND_TERRITORY JOSEKI_STANDARD SHAPE

pattern F202
# One-point high enclosure from the own 3-4 stone.
diagram
    |........
    |........
    |........
    |...*....
    |........
    |...O....
    |........
    |........
    +--------
anchor O
shape 3
class JOSEKI_LESS_URGENT SHAPE EXPAND_MOYO

pattern F203
# Large knight's enclosure from the own 3-4 stone.
diagram
    |........
    |........
    |..*.....
    |........
    |........
    |...O....
    |........
    |........
    +--------
anchor O
shape 2
class JOSEKI_LESS_URGENT SHAPE EXPAND_MOYO

pattern F204
# Small knight's enclosure from the own 4-4 stone.
diagram
    |........
    |........
    |........
    |........
    |...O....
    |.....*..
    |........
    |........
    +--------
anchor O
shape 3
class EXPAND_TERRITORY SHAPE JOSEKI_LESS_URGENT

pattern F205
# One-point enclosure from the own 4-4 stone.
diagram
    |........
    |........
    |........
    |........
    |...O.*..
    |........
    |........
    |........
    +--------
anchor O
class JOSEKI_MINOR EXPAND_MOYO

pattern F206
# Large knight's enclosure from the own 4-4 stone.
diagram
    |........
    |........
    |........
    |........
    |...O....
    |......*.
    |........
    |........
    +--------
anchor O
class JOSEKI_MINOR EXPAND_MOYO

pattern F301
# Extend from the own lone 4-4 stone to the side star point.
diagram
    |............
    |............
    |...O.....*..
    |............
    |............
    |............
    +------------
anchor O
shape 2
class EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F302
# Low extension along the side from the own lone 4-4 stone.
diagram
    |............
    |............
    |...O........
    |.........*..
    |............
    |............
    +------------
anchor O
class EXPAND_TERRITORY JOSEKI_MINOR

pattern F303
# Three-point extension from the own knight's enclosure of the 4-4 stone.
diagram
    |............
    |............
    |...O........
    |.....O...*..
    |............
    |............
    +------------
anchor O
shape 4
class EXPAND_TERRITORY EXPAND_MOYO SHAPE JOSEKI_LESS_URGENT

pattern F304
# Three-point extension along the third line from the own small knight's enclosure.
diagram
    |..........
    |..........
    |..O.......
    |..........
    |...O...*..
    |..........
    |..........
    +----------
anchor O
shape 3
class EXPAND_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F305
# High four-point extension from the own small knight's enclosure.
diagram
    |...........
    |...........
    |..O........
    |........*..
    |...O.......
    |...........
    |...........
    +-----------
anchor O
class EXPAND_MOYO JOSEKI_LESS_URGENT

pattern F306
# High extension to the side star point from the own 4-4 stone enclosed low on this side.
diagram
    |............
    |............
    |...O.....*..
    |....??......
    |............
    |............
    +------------
labels
    |............
    |............
    |...O.....*..
    |....ab......
    |............
    |............
    +------------
anchor O
shape 2
class EXPAND_MOYO JOSEKI_MINOR SHAPE
constraint somewhere(color, 1, a, b)

pattern F307
# Four-point extension along the third line from the own enclosed 3-4 stone.
diagram
    |...........
    |...........
    |..??.......
    |...........
    |...O....*..
    |...........
    |...........
    +-----------
labels
    |...........
    |...........
    |..ab.......
    |...........
    |...O....*..
    |...........
    |...........
    +-----------
anchor O
shape 2
class EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE
constraint somewhere(color, 1, a, b)

pattern F308
# Extend along the third line from the own lone 3-4 stone, on its open side.
diagram
    |..........
    |..........
    |...O...*..
    |..........
    |..........
    +----------
anchor O
shape -1
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F309
# Four-point low extension from the own lone 4-4 stone.
diagram
    |...........
    |...........
    |...O.......
    |........*..
    |...........
    |...........
    +-----------
anchor O
class EXPAND_MOYO JOSEKI_MINOR

pattern F310
# Three-point extension along the third line from the own 3-3 stone.
diagram
    |.........
    |.........
    |..O...*..
    |.........
    |.........
    +---------
anchor O
class EXPAND_TERRITORY JOSEKI_MINOR

pattern F311
# High extension from the own 3-3 stone toward the side.
diagram
    |..........
    |..........
    |.......*..
    |..O.......
    |..........
    |..........
    +----------
anchor O
class EXPAND_MOYO JOSEKI_MINOR

pattern F401
# Approach the opponent's lone third-line side stone from the open side, two points away, toward an own stone beyond.
diagram
    ..........
    ........?.
    .X..*...?.
    ..........
    ..........
    ----------
labels
    ..........
    ........b.
    .X..*...a.
    ..........
    ..........
    ----------
anchor X
shape 1
class STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_MINOR SHAPE
constraint somewhere(color, 1, a, b)

pattern F402
# Jump to the fourth line from the own third-line stone the opponent approaches from both sides.
diagram
    .........
    .........
    ....*....
    .........
    .X..O..X.
    .........
    .........
    ---------
anchor X
shape 2
class STRATEGICAL_DEFENSE EXPAND_MOYO SHAPE
helper jump_out_helper

pattern F403
# Split the opponent's two third-line side stones eight points apart.
diagram
    ...........
    ...........
    .X...*...X.
    ...........
    ...........
    -----------
anchor X
shape 2
class STRATEGICAL_ATTACK BLOCK_TERRITORY SHAPE

pattern F404
# Split under the opponent's two fourth-line side stones eight points apart.
diagram
    ...........
    ...........
    .X.......X.
    .....*.....
    ...........
    ...........
    -----------
anchor X
class STRATEGICAL_ATTACK

pattern F405
# Split between the opponent's third-line and fourth-line side stones.
diagram
    ...........
    ...........
    .........X.
    .X...*.....
    ...........
    ...........
    -----------
anchor X
class STRATEGICAL_ATTACK

pattern F406
# Invade at the third line in the middle of the opponent's wide third-line extension.
diagram
    .........
    .........
    .X..*..X.
    .........
    .........
    ---------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_ATTACK EXPAND_TERRITORY

pattern F407
# Invade at the third line under the opponent's wide fourth-line extension.
diagram
    .........
    .........
    .X.....X.
    ....*....
    .........
    .........
    ---------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_ATTACK EXPAND_TERRITORY

pattern F408
# Reduce the opponent's fourth-line side framework from the sixth line.
diagram
    .........
    .........
    ....*....
    .........
    .X.....X.
    .........
    .........
    .........
    ---------
anchor X
shape -1
class STRATEGICAL_ATTACK EXPAND_MOYO SHAPE NO_SAFETY_CHECK

pattern F409
# Approach the opponent's lone fourth-line side stone on the third line from the open side.
diagram
    ........
    ........
    .X......
    ....*...
    ........
    ........
    --------
anchor X
class BLOCK_TERRITORY JOSEKI_MINOR

pattern F410a
# Two-point extension along the third line toward the opponent's stone still five or six points away.
diagram
    ...........
    ??.........
    ??....*..O.
    ...........
    ...........
    -----------
labels
    ...........
    ab.........
    cd....*..O.
    ...........
    ...........
    -----------
anchor O
shape 2
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE
constraint somewhere(other, 3, a, b, c, d)

pattern F410b
# Two-point extension along the fourth line toward the opponent's stone still five or six points away.
diagram
    ...........
    ??.........
    ??....*..O.
    ...........
    ...........
    ...........
    -----------
labels
    ...........
    ab.........
    cd....*..O.
    ...........
    ...........
    ...........
    -----------
anchor O
class EXPAND_MOYO JOSEKI_LESS_URGENT
constraint somewhere(other, 3, a, b, c, d)

pattern F410c
# High two-point extension toward the opponent's stone still five or six points away.
diagram
    ...........
    ??.........
    ??....*....
    .........O.
    ...........
    ...........
    -----------
labels
    ...........
    ab.........
    cd....*....
    .........O.
    ...........
    ...........
    -----------
anchor O
class EXPAND_MOYO JOSEKI_MINOR
constraint somewhere(other, 3, a, b, c, d)

pattern F410d
# Low two-point extension from the own fourth-line stone toward the opponent's stone five or six points away.
diagram
    ...........
    ...........
    ??.......O.
    ??....*....
    ...........
    ...........
    -----------
labels
    ...........
    ...........
    ab.......O.
    cd....*....
    ...........
    ...........
    -----------
anchor O
class EXPAND_TERRITORY JOSEKI_MINOR
constraint somewhere(other, 3, a, b, c, d)

pattern F410e
# Three-point extension from the own two-stone wall toward the opponent's stone five or six points away.
diagram
    ............
    ............
    ??........O.
    ??....*...O.
    ............
    ............
    ------------
labels
    ............
    ............
    ab........O.
    cd....*...O.
    ............
    ............
    ------------
anchor O
shape 3
class STRATEGICAL_DEFENSE EXPAND_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE
constraint somewhere(other, 3, a, b, c, d)

pattern F504
# Two-point low pincer of the approach to the own 4-4 stone, backed by an own stone beyond.
diagram
    |................
    |................
    |...O........??..
    |.....X..*...??..
    |................
    |................
    +----------------
labels
    |................
    |................
    |...O........bd..
    |.....X..*...ac..
    |................
    |................
    +----------------
anchor X
shape 2
class STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE
constraint somewhere(color, 3, a, b, c, d)

pattern F505
# One-point low pincer of the approach to the own 4-4 stone.
diagram
    |..........
    |..........
    |...O......
    |.....X.*..
    |..........
    |..........
    +----------
anchor X
shape 1
class STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F506
# One-point high pincer of the approach to the own 4-4 stone.
diagram
    |..........
    |..........
    |...O...*..
    |.....X....
    |..........
    |..........
    +----------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT

pattern F507
# Two-point high pincer of the approach to the own 4-4 stone.
diagram
    |...........
    |...........
    |...O....*..
    |.....X.....
    |...........
    |...........
    +-----------
anchor X
class STRATEGICAL_ATTACK EXPAND_MOYO JOSEKI_MINOR

pattern F508
# Three-point low pincer of the approach to the own 4-4 stone.
diagram
    |............
    |............
    |...O........
    |.....X...*..
    |............
    |............
    +------------
anchor X
class STRATEGICAL_ATTACK EXPAND_MOYO JOSEKI_MINOR

pattern F509
# Two-point low pincer of the small knight's approach to the own 3-4 stone.
diagram
    |......
    |......
    |..*...
    |......
    |......
    |..X...
    |......
    |...O..
    |......
    |......
    +------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT

pattern F510
# One-point high pincer of the small knight's approach to the own 3-4 stone.
diagram
    |......
    |......
    |...*..
    |......
    |..X...
    |......
    |...O..
    |......
    |......
    +------
anchor X
shape 2
class STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F511
# One-point low pincer of the small knight's approach to the own 3-4 stone.
diagram
    |......
    |......
    |..*...
    |......
    |..X...
    |......
    |...O..
    |......
    |......
    +------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT

pattern F512
# Two-point high pincer of the small knight's approach to the own 3-4 stone.
diagram
    |......
    |......
    |...*..
    |......
    |......
    |..X...
    |......
    |...O..
    |......
    |......
    +------
anchor X
class STRATEGICAL_ATTACK EXPAND_MOYO JOSEKI_MINOR

pattern F601
# Second approach from the other side of the opponent's 4-4 stone.
diagram
    |........
    |........
    |..*.....
    |........
    |...X....
    |.....O..
    |........
    |........
    +--------
anchor X
class STRATEGICAL_ATTACK EXPAND_MOYO JOSEKI_MINOR

pattern F602
# Second approach to the opponent's 3-4 stone from its other side.
diagram
    |........
    |........
    |..O.....
    |.....*..
    |...X....
    |........
    |........
    +--------
anchor X
class STRATEGICAL_ATTACK EXPAND_MOYO JOSEKI_MINOR

pattern F603
# Two-point extension from the own approach stone after the opponent's knight's-move answer, with no opponent stone just beyond.
diagram
    |.............
    |.............
    |..X..........
    |.............
    |...X.......?.
    |.....O..*..?.
    |.............
    |.............
    +-------------
labels
    |.............
    |.............
    |..X..........
    |.............
    |...X.......b.
    |.....O..*..a.
    |.............
    |.............
    +-------------
anchor X
shape 3
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE
constraint !somewhere(other, 1, a, b)

pattern F604
# Two-point extension from the own approach stone after the opponent's one-point jump.
diagram
    |...........
    |...........
    |...X.......
    |...........
    |...X.......
    |.....O..*..
    |...........
    |...........
    +-----------
anchor X
shape 2
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F605
# Approach the opponent's small knight's enclosure along its open third line.
diagram
    |.........
    |.........
    |..X......
    |.........
    |...X..*..
    |.........
    |.........
    +---------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_MINOR NO_SAFETY_CHECK EXPAND_MOYO

pattern F606
# Approach the opponent's knight's enclosure of the 4-4 stone from the side.
diagram
    |...........
    |...........
    |...X.......
    |.....X..*..
    |...........
    |...........
    +-----------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_MINOR EXPAND_MOYO

pattern F607
# Approach the opponent's one-point enclosure along its open third line.
diagram
    |.........
    |.........
    |...X.....
    |.........
    |...X..*..
    |.........
    |.........
    +---------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_MINOR EXPAND_MOYO

pattern F608
# Shoulder hit on the outer stone of the opponent's small knight's enclosure.
diagram
    |......
    |......
    |...*..
    |..X...
    |......
    |...X..
    |......
    |......
    +------
anchor X
shape -1
class STRATEGICAL_ATTACK EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F609
# Approach the opponent's lone 3-5 stone at the 3-4 point.
diagram
    |.......
    |.......
    |..*....
    |....X..
    |.......
    |.......
    +-------
anchor X
shape 2
class EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F610
# Approach the opponent's lone 3-5 stone at the 4-4 point.
diagram
    |.......
    |.......
    |...*...
    |....X..
    |.......
    |.......
    +-------
anchor X
class EXPAND_MOYO JOSEKI_LESS_URGENT

pattern F611
# Invade at the 3-3 point of the opponent's 4-4 stone that has a side extension.
diagram
    |............
    |............
    |...X........
    |..*......X..
    |............
    |............
    +------------
anchor X
class NO_SAFETY_CHECK EXPAND_TERRITORY JOSEKI_MINOR

pattern F612
# Approach the opponent's 4-4 stone from the side it has not extended along.
diagram
    |............
    |............
    |..*.........
    |............
    |...X.....X..
    |............
    |............
    |............
    +------------
anchor X
class EXPAND_MOYO JOSEKI_STANDARD

pattern F613
# Knight's enclosure of the own 4-4 stone toward the open side, the other side already extended.
diagram
    |............
    |............
    |..*.........
    |............
    |...O.....O..
    |............
    |............
    |............
    +------------
anchor O
shape 2
class STRATEGICAL_DEFENSE JOSEKI_MINOR SHAPE EXPAND_MOYO

pattern F614
# Small knight's enclosure of the own 3-4 stone that has a side extension.
diagram
    |............
    |............
    |..*.........
    |............
    |...O.....O..
    |............
    |............
    +------------
anchor O
shape 3
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F701
# Two-point extension along the third line from the own side stone.
diagram
    ..........
    .......??.
    .O..*..??.
    ..........
    ..........
    ----------
labels
    ..........
    .......bd.
    .O..*..ac.
    ..........
    ..........
    ----------
anchor O
shape 2
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE
constraint somewhere(other, 3, a, b, c, d)

pattern F702
# Three-point extension along the third line from the own side stone.
diagram
    ...........
    ........??.
    .O...*..??.
    ...........
    ...........
    -----------
labels
    ...........
    ........bd.
    .O...*..ac.
    ...........
    ...........
    -----------
anchor O
class STRATEGICAL_DEFENSE EXPAND_TERRITORY EXPAND_MOYO JOSEKI_MINOR
constraint somewhere(other, 3, a, b, c, d)

pattern F703
# Four-point extension along the third line from a lone side stone: thin.
diagram
    ........
    ........
    .O....*.
    ........
    ........
    --------
anchor O
shape -2
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F704
# High two-point extension from the own third-line side stone, with
# room beyond the move (toward the corner it would come out on the second
# line of the other edge).
diagram
    ......?
    ......?
    ....*.?
    .O....?
    ......?
    ......?
    -------
anchor O
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_LESS_URGENT

pattern F705
# High three-point extension from the own third-line side stone.
diagram
    .......
    .......
    .....*.
    .O.....
    .......
    .......
    -------
anchor O
class EXPAND_MOYO JOSEKI_MINOR

pattern F706
# High four-point extension from a lone third-line side stone: very thin, easily split.
diagram
    ........
    ........
    ......*.
    .O......
    ........
    ........
    --------
anchor O
shape -5
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F707
# Two-point extension along the fourth line from the own side stone, with
# room beyond the move (toward the corner it would come out on the second
# line of the other edge).
diagram
    ......?
    ......?
    .O..*.?
    ......?
    ......?
    ......?
    -------
anchor O
shape 1
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F708
# Three-point extension along the fourth line from the own side stone, with
# room beyond the move (toward the corner it would come out on the second
# line of the other edge).
diagram
    .......?
    .......?
    .O...*.?
    .......?
    .......?
    .......?
    --------
anchor O
shape 2
class EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F709
# Four-point extension along the fourth line from a lone side stone: thin.
diagram
    ........
    ........
    .O....*.
    ........
    ........
    ........
    --------
anchor O
shape -2
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F710
# Low two-point extension from the own fourth-line side stone, with
# room beyond the move (toward the corner it would come out on the second
# line of the other edge).
diagram
    ......?
    ......?
    .O....?
    ....*.?
    ......?
    ......?
    -------
anchor O
shape 1
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F711
# Low three-point extension from the own fourth-line side stone, with
# room beyond the move (toward the corner it would come out on the second
# line of the other edge).
diagram
    .......?
    .......?
    .O.....?
    .....*.?
    .......?
    .......?
    --------
anchor O
class EXPAND_MOYO JOSEKI_MINOR

pattern F712
# Low four-point extension from a lone fourth-line side stone: thin.
diagram
    ........
    ........
    .O......
    ......*.
    ........
    ........
    --------
anchor O
shape -3
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F713
# Two-point extension from the own two-stone wall: too narrow for a wall.
diagram
    ......
    ......
    .O....
    .O..*.
    ......
    ......
    ------
anchor O
shape -1
class EXPAND_TERRITORY JOSEKI_MINOR SHAPE

pattern F714
# Three-point extension from the own two-stone wall.
diagram
    .......
    .......
    .O.....
    .O...*.
    .......
    .......
    -------
anchor O
shape 3
class EXPAND_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F715
# Four-point extension from the own two-stone wall.
diagram
    ........
    ........
    .O......
    .O....*.
    ........
    ........
    --------
anchor O
shape 1
class EXPAND_TERRITORY EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F716
# Five-point extension from the own two-stone wall: thin.
diagram
    .........
    .........
    .O.......
    .O.....*.
    .........
    .........
    ---------
anchor O
shape -3
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F717
# Four-point extension from the own three-stone wall.
diagram
    ........
    ........
    .O......
    .O....*.
    .O......
    ........
    --------
anchor O
shape 3
class EXPAND_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F718
# Five-point extension from the own three-stone wall.
diagram
    .........
    .........
    .O.......
    .O.....*.
    .O.......
    .........
    ---------
anchor O
shape 1
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F801
# Extend along the third line toward the opponent's third-line stone, stopping two points short.
diagram
    ...........
    ...........
    .O....*..X.
    ...........
    ...........
    -----------
anchor X
shape 2
class STRATEGICAL_DEFENSE BLOCK_TERRITORY EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F802
# Extend along the third line toward the opponent's fourth-line stone, stopping two points short.
diagram
    ...........
    ...........
    .........X.
    .O....*....
    ...........
    ...........
    -----------
anchor X
shape 2
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F803
# Extend along the fourth line toward the opponent's fourth-line stone, stopping two points short.
diagram
    ...........
    ...........
    .O....*..X.
    ...........
    ...........
    ...........
    -----------
anchor X
shape 1
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE

pattern F804
# Three-point extension from the own two-stone wall toward the opponent's stone, leaving it three points.
diagram
    ...........
    ...........
    .O.........
    .O...*...X.
    ...........
    ...........
    -----------
anchor X
shape 3
class STRATEGICAL_DEFENSE BLOCK_TERRITORY EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F805
# Extension that also pincers the opponent's third-line stone, two points from it.
diagram
    ..........
    ..........
    .O...*..X.
    ..........
    ..........
    ----------
anchor X
shape 2
class STRATEGICAL_ATTACK STRATEGICAL_DEFENSE BLOCK_TERRITORY JOSEKI_LESS_URGENT SHAPE EXPAND_MOYO

pattern F806
# High extension that also pincers the opponent's third-line stone, two points from it.
diagram
    ..........
    ..........
    .O...*....
    ........X.
    ..........
    ..........
    ----------
anchor X
shape 1
class STRATEGICAL_ATTACK STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F807
# Extend from the own third-line stone the opponent has approached at close range from beyond.
diagram
    .........
    .........
    .*..O..X.
    .........
    .........
    ---------
anchor X
shape 1
class STRATEGICAL_DEFENSE EXPAND_TERRITORY SHAPE

pattern F808
# Jump to the fourth line from the own third-line stone the opponent has approached on the fourth line.
diagram
    ........
    ........
    ..*.....
    .....X..
    ..O.....
    ........
    ........
    --------
anchor X
shape 1
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F809
# Two-point extension along the third line when the opponent's stone stands four or five points beyond.
diagram
    ...........
    ........??.
    .O..*...??.
    ...........
    ...........
    -----------
labels
    ...........
    ........cd.
    .O..*...ab.
    ...........
    ...........
    -----------
anchor O
shape 2
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE
constraint somewhere(other, 3, a, b, c, d)

pattern F810
# High two-point extension from the own fourth-line stone when the opponent's stone stands four or five points beyond.
diagram
    ...........
    ...........
    .O..*...??.
    ........??.
    ...........
    ...........
    -----------
labels
    ...........
    ...........
    .O..*...cd.
    ........ab.
    ...........
    ...........
    -----------
anchor O
shape 1
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_LESS_URGENT SHAPE
constraint somewhere(other, 3, a, b, c, d)

pattern F811
# Three-point extension from the own two-stone wall when the opponent's stone stands four or five points beyond.
diagram
    ............
    ............
    .O.......??.
    .O...*...??.
    ............
    ............
    ------------
labels
    ............
    ............
    .O.......cd.
    .O...*...ab.
    ............
    ............
    ------------
anchor O
shape 3
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_LESS_URGENT SHAPE
constraint somewhere(other, 3, a, b, c, d)

pattern F901
# Jump to the fifth line from the own fourth-line side stone, enlarging the framework.
diagram
    ......
    ......
    ..*...
    ......
    ..O...
    ......
    ......
    ......
    ------
anchor O
shape 1
class EXPAND_MOYO JOSEKI_MINOR SHAPE

pattern F902
# Fill the middle of the own two fourth-line side stones six points apart while the opponent has no stone above.
diagram
    .........
    ...???...
    .........
    .........
    .O..*..O.
    .........
    .........
    .........
    ---------
labels
    .........
    ...abc...
    .........
    .........
    .O..*..O.
    .........
    .........
    .........
    ---------
anchor O
shape 1
class EXPAND_MOYO JOSEKI_MINOR SHAPE
constraint !somewhere(other, 2, a, b, c)

pattern F903
# Knight's move toward the centre from the own fourth-line side stone.
diagram
    .......
    .......
    ...*...
    .......
    ..O....
    .......
    .......
    .......
    -------
anchor O
class EXPAND_MOYO JOSEKI_MINOR

pattern F904
# Jump to the fifth line between the own two fourth-line side stones, building the framework.
diagram
    .........
    .........
    ....*....
    .O.....O.
    .........
    .........
    .........
    ---------
anchor O
class EXPAND_MOYO JOSEKI_MINOR

pattern F905
# Large knight's move toward the centre from the own fourth-line side stone: thin.
diagram
    .......
    .......
    ...*...
    .......
    .......
    ..O....
    .......
    .......
    .......
    -------
anchor O
shape -1
class EXPAND_MOYO SHAPE

pattern F906
# Two-point jump to the sixth line from the own fourth-line side stone.
diagram
    ......
    ......
    ..*...
    ......
    ......
    ..O...
    ......
    ......
    ......
    ------
anchor O
shape -1
class EXPAND_MOYO SHAPE

pattern F911
# On the small board, the fourth-line point between the own 3-3 stones of one side.
diagram
    |.........|
    |.........|
    |....*....|
    |..O...O..|
    |.........|
    |.........|
    +---------+
anchor O
shape 2
class EXPAND_MOYO EXPAND_TERRITORY JOSEKI_MINOR SHAPE

pattern F912
# On the small board, the middle of the side between the own and the opponent's 3-3 stones.
diagram
    |.........|
    |.........|
    |.........|
    |..O.*.X..|
    |.........|
    |.........|
    +---------+
anchor X
shape 1
class STRATEGICAL_DEFENSE BLOCK_TERRITORY JOSEKI_LESS_URGENT SHAPE

pattern F913
# On the small board, invade the middle of the side between the opponent's 3-3 stones.
diagram
    |.........|
    |.........|
    |.........|
    |..X.*.X..|
    |.........|
    |.........|
    +---------+
anchor X
class NO_SAFETY_CHECK EXPAND_TERRITORY

# ---------------------------------------------------------------------------
# J: joseki moves in the corner (drawn in the lower left)
# ---------------------------------------------------------------------------

pattern J1
# Small knight's answer on the other side to the low approach at the own 4-4 stone.
diagram
    |........
    |........
    |..*.....
    |........
    |...O....
    |.....X..
    |........
    |........
    +--------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J2
# One-point jump on the other side in answer to the low approach at the own 4-4 stone.
diagram
    |........
    |........
    |...*....
    |........
    |...O....
    |.....X..
    |........
    |........
    +--------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J3
# Hane at the head of the opponent's 3-3 invasion stones after blocking it.
diagram
    |......
    |......
    |..*...
    |..XO..
    |..XO..
    |......
    |......
    +------
anchor X
class STRATEGICAL_ATTACK JOSEKI_STANDARD

pattern J4
# Hane back on the opponent's hane under the own hane at the head of the 3-3 stones.
diagram
    |......
    |......
    |.*....
    |.XO...
    |..XO..
    |..XO..
    |......
    |......
    +------
anchor X
class NO_SAFETY_CHECK BLOCK_TERRITORY JOSEKI_STANDARD

pattern J5
# One-point jump on the other side in answer to the high approach at the own 4-4 stone.
diagram
    |........
    |........
    |...*....
    |........
    |...O.X..
    |........
    |........
    |........
    +--------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J6
# Jump out from the own approach stone that the opponent pinches two points away.
diagram
    |...........
    |...........
    |.....*.....
    |...X.......
    |.....O..X..
    |...........
    |...........
    +-----------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J7
# Jump out from the own approach stone that the opponent pinches two points away on the fourth line.
diagram
    |...........
    |...........
    |.....*.....
    |...X....X..
    |.....O.....
    |...........
    |...........
    +-----------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J8
# Jump out from the own approach stone that the opponent pinches at one point's distance.
diagram
    |..........
    |..........
    |.....*....
    |...X......
    |.....O.X..
    |..........
    |..........
    +----------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J9
# Invade at the 3-3 point when the own approach stone is pinched at one point's distance.
diagram
    |..........
    |..........
    |...X......
    |..*..O.X..
    |..........
    |..........
    +----------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J10
# Take the empty corner's 4-4 point between opponent stones on both sides.
diagram
    |............
    |............
    |???.........
    |??X.........
    |???.........
    |............
    |............
    |............
    |...*........
    |.......???..
    |.......???..
    |.......???..
    +------------
labels
    |............
    |............
    |cfi.........
    |beh.........
    |adg.........
    |............
    |............
    |............
    |...*........
    |.......lps..
    |.......knr..
    |.......jmq..
    +------------
anchor X
class NO_SAFETY_CHECK EXPAND_MOYO JOSEKI_LESS_URGENT
constraint somewhere(other, 8, a, b, c, d, e, f, g, h, i) && somewhere(other, 8, j, k, l, m, n, p, q, r, s)

pattern J11
# Push along the third line from the own 3-3 stone under the opponent's shoulder hit.
diagram
    |......
    |......
    |...X..
    |..O*..
    |......
    |......
    +------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J12
# Hane from the own approach stone when the opponent attaches on top of it.
diagram
    |.........
    |.........
    |...X.X*..
    |.....O...
    |.........
    |.........
    +---------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_ATTACK JOSEKI_STANDARD

pattern J13
# Crawl from the own 3-3 invasion stone after the opponent blocks.
diagram
    |......
    |......
    |..*X..
    |..OX..
    |......
    |......
    +------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J14
# Hane under the opponent's hane at the head of the own 3-3 invasion stones.
diagram
    |......
    |......
    |.*X...
    |..OX..
    |..OX..
    |......
    |......
    +------
anchor X
class NO_SAFETY_CHECK JOSEKI_STANDARD

pattern J15
# Hane on the second line under the opponent's stone that attaches below the own 3-4 stone, its approach stone two points above.
diagram
    |?.X.??
    |.....?
    |..XO..
    |..*...
    |......
    +------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_STANDARD

pattern J16
# Extend beside the own small knight's approach stone after the opponent attaches under it.
diagram
    |......
    |......
    |..O*..
    |..X...
    |...X..
    |......
    |......
    +------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J17
# Second-line hane under the opponent's block after the hanes at the head, making room for the own 3-3 stones.
diagram
    |......
    |......
    |.X....
    |.OX...
    |..OX..
    |..OX..
    |...*..
    |......
    +------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern J18
# Block the 3-3 invasion on the side of the opponent's approach stone after the own one-point jump answer.
diagram
    |........
    |........
    |...O....
    |........
    |...O....
    |..X*.X..
    |........
    |........
    +--------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_STANDARD

pattern J19
# Block the 3-3 invasion on the side of the opponent's approach stone after the own knight's-move answer.
diagram
    |........
    |........
    |..O.....
    |........
    |...O....
    |..X*.X..
    |........
    |........
    +--------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_LESS_URGENT

pattern J20
# Block the opponent's second-line hane under the own block after the hanes at the head of its 3-3 stones.
diagram
    |.......
    |.......
    |.O.....
    |.XO....
    |..XO...
    |..XO...
    |...X*..
    |.......
    +-------
anchor X
class BLOCK_TERRITORY JOSEKI_STANDARD

pattern J21
# Hane inside under the opponent's approach stone after its hane around the own attachment on top.
diagram
    |.........
    |.........
    |...O.OX..
    |....*X...
    |.........
    |.........
    +---------
anchor O
class NO_SAFETY_CHECK BLOCK_TERRITORY JOSEKI_LESS_URGENT

pattern J22
# Diagonal move from the own 3-4 stone after the opponent extends its approach stone over the own attachment.
diagram
    |.......
    |.......
    |..XX...
    |..O.*..
    |...O...
    |.......
    |.......
    +-------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_LESS_URGENT

pattern J23
# The same hane under the attachment when the opponent has also pressed on the own stone from above.
diagram
    |?.X.??
    |...X.?
    |..XOO.
    |..*...
    |......
    +------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_LESS_URGENT

pattern J24
# Hane under the attachment beside the own 3-4 stone when the opponent's approach stands high, two points above the own stone.
diagram
    |?..X??
    |.....?
    |..XO..
    |..*...
    |......
    +------
anchor X
class NO_SAFETY_CHECK STRATEGICAL_ATTACK EXPAND_TERRITORY JOSEKI_LESS_URGENT

pattern J25
# Diagonal step to the 2-2 point from the own 3-3 stone under the opponent's wall: the eye shape that lives in the corner.
diagram
    |...??
    |.OXX?
    |..OX.
    |.*...
    |.....
    +-----
anchor O
class NO_SAFETY_CHECK STRATEGICAL_DEFENSE SHAPE JOSEKI_STANDARD
shape 5

pattern J26
# Connect on the second line between the own stones under the opponent's wall: the cut there would capture the corner stones.
diagram
    |?...??
    |..XX.?
    |.XOX.O
    |.O*O..
    |......
    +------
anchor O
value 35
class NO_SAFETY_CHECK STRATEGICAL_DEFENSE VALUE JOSEKI_URGENT

pattern J27
# Block the 3-3 invasion on the side where an opponent stone stands three or four points away, so the wall faces it.
diagram
    |..........
    |..........
    |...O......
    |..X*..??..
    |......??..
    |..........
    +----------
labels
    |..........
    |..........
    |...O......
    |..X*..ab..
    |......cd..
    |..........
    +----------
anchor X
class JOSEKI_URGENT
constraint somewhere(other, 3, a, b, c, d)

pattern J28
# Block the 3-3 invasion on the side of the own pincer stone, cutting it from the approach stone.
diagram
    |...........
    |...........
    |...O...??..
    |..X*.X.??..
    |...........
    |...........
    +-----------
labels
    |...........
    |...........
    |...O...cd..
    |..X*.X.ab..
    |...........
    |...........
    +-----------
anchor X
class STRATEGICAL_ATTACK BLOCK_TERRITORY JOSEKI_STANDARD
constraint somewhere(color, 3, a, b, c, d)

pattern J29
# Never invade at the 2-2 point under the opponent's lone 4-4 stone: it cannot live.
diagram
    |......
    |......
    |...X..
    |......
    |.*....
    |......
    +------
anchor X
action add_antisuji_move(*)

pattern J30
# Never play the 2-2 point under the own lone 4-4 stone in an empty corner.
diagram
    |......
    |......
    |...O..
    |......
    |.*....
    |......
    +------
anchor O
action add_antisuji_move(*)

pattern J31
# Descend from the own hane stone to the second line, closing the corner against the opponent's 3-3 stones.
diagram
    |...??
    |..O.?
    |.OXX.
    |.*...
    |.....
    +-----
anchor X
class STRATEGICAL_ATTACK EXPAND_TERRITORY JOSEKI_LESS_URGENT

pattern J32
# Atari from below on the opponent's cutting stone at the 3-3 point, between the own stones above and beside it.
diagram
    |?...??
    |.XOO.?
    |..XO..
    |.X*...
    |......
    +------
anchor X
value 30
class NO_SAFETY_CHECK STRATEGICAL_DEFENSE VALUE JOSEKI_STANDARD

pattern J33
# Diagonal step to the 3-3 point from the own 4-4 stone with an own side stone beside it, shutting the opponent's side stones out of the corner.
diagram
    |?.X.??
    |.....?
    |.X.O.?
    |..*...
    |......
    |.....?
    +------
labels
    |?.X.?b
    |.....?
    |.X.O.a
    |..*...
    |......
    |.....?
    +------
anchor O
class STRATEGICAL_DEFENSE EXPAND_TERRITORY EXPAND_MOYO JOSEKI_LESS_URGENT
constraint somewhere(color, 1, a, b)

pattern J34
# Extend down to the second line from the own stone under the opponent's third-line stones, keeping the own wall connected to the corner.
diagram
    |?.O.??
    |.XXOO?
    |..OXXX
    |..*...
    |......
    +------
anchor O
value 32
class NO_SAFETY_CHECK STRATEGICAL_DEFENSE EXPAND_MOYO VALUE JOSEKI_STANDARD

pattern J35
# Connect on the second line under the opponent's third-line stones, where its push would cut the own wall from the stone beside it.
diagram
    ..X??
    .OX.?
    .OX.O
    .*OX.
    .....
    -----
anchor X
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_STANDARD

pattern J36
# Descend to the second line from the own third-line stone the opponent has hane'd at from above: solid but slow.
diagram
    ...??
    .X..?
    XO.O.
    .*...
    .....
    -----
anchor O
class STRATEGICAL_DEFENSE EXPAND_MOYO SHAPE JOSEKI_LESS_URGENT
shape -1

pattern J37
# Invade at the 3-3 point under the opponent's 4-4 stone with an own stone already on the side; the 2-2 point beside it is never the invasion.
diagram
    |?.O.??
    |.....?
    |...X..
    |..*...
    |......
    |.....?
    +------
labels
    |?.O.??
    |.....?
    |...X..
    |..*...
    |.a....
    |.....?
    +------
anchor O
class NO_SAFETY_CHECK EXPAND_TERRITORY JOSEKI_MINOR
action add_antisuji_move(a)

pattern J38
# Hane under the opponent's hane beside the own two stones on the third line from the edge, making room along the side.
diagram
    |...??
    |..XX?
    |.XOO.
    |.*...
anchor X
class NO_SAFETY_CHECK STRATEGICAL_DEFENSE EXPAND_MOYO SHAPE JOSEKI_LESS_URGENT
shape 2

pattern J39
# Descend from the own hane stone toward the edge beside the opponent's two stones, blocking them along the side.
diagram
    |?...??
    |...O.?
    |..OXX.
    |..*...
anchor O
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_LESS_URGENT

# ---------------------------------------------------------------------------
# EJ: joseki-like moves at the edge (the edge is below)
# ---------------------------------------------------------------------------

pattern EJ1
# Block directly under the own fourth-line stone against the opponent's third-line stone beside it.
diagram
    ??...??
    ?.....?
    ...O...
    ...*X..
    .......
    ?.....?
    -------
anchor O
class BLOCK_TERRITORY JOSEKI_STANDARD

pattern EJ2
# Jump to the fifth line from the own third-line side stone the opponent approaches at one point's distance.
diagram
    .........
    .........
    ...*.....
    .........
    ...O.X...
    .........
    .........
    ---------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ3
# Attach beside the opponent's third-line approach under the own fourth-line side stone, keeping it from sliding in.
diagram
    .........
    .........
    ...O.....
    ....*X...
    .........
    .........
    ---------
anchor X
class BLOCK_TERRITORY JOSEKI_STANDARD

pattern EJ4
# Never play the first-line point under the own lone third-line stone on an empty side: it adds nothing.
diagram
    .......
    ...O...
    .......
    ...*...
    -------
anchor O
action add_antisuji_move(*)

pattern EJ5
# Hane at the head of the opponent's attachment on top of the own third-line stone.
diagram
    ......
    ......
    ..X*..
    ..O...
    ......
    ......
    ------
anchor X
class STRATEGICAL_ATTACK JOSEKI_STANDARD

pattern EJ6
# Extend along the third line from the own stone the opponent has attached to on top.
diagram
    ......
    ......
    ..X...
    ..O*..
    ......
    ......
    ------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_LESS_URGENT

pattern EJ7
# Three-space extension along the third line from the own third-line stone toward the own stones a few points beyond, making the side a framework.
diagram
    ?.......?
    .......??
    O...*..??
    .........
    .........
    ---------
labels
    ?.......?
    .......ab
    O...*..cd
    .........
    .........
    ---------
anchor O
class EXPAND_MOYO
constraint somewhere(color, 3, a, b, c, d)

pattern EJ8
# Hane under the opponent's third-line attachment from the other side of the own fourth-line stone.
diagram
    ......
    ......
    ...O..
    ..*X..
    ......
    ......
    ------
anchor X
class BLOCK_TERRITORY JOSEKI_STANDARD

pattern EJ9
# Push along the third line under the opponent's shoulder hit on the own third-line stone.
diagram
    ......
    ......
    ...X..
    ..O*..
    ......
    ......
    ------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ10
# Stand up to the fourth line beside the opponent's shoulder hit on the own third-line stone.
diagram
    ......
    ......
    ..*X..
    ..O...
    ......
    ......
    ------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ11
# Block above the opponent's second hane under the own fourth-line stone after the own hane under its attachment.
diagram
    .......
    .......
    ..*O...
    ..XXO..
    .......
    .......
    -------
anchor X
class BLOCK_TERRITORY JOSEKI_LESS_URGENT

pattern EJ12
# Slide along the third line under the opponent's fourth-line stone toward the own fourth-line stone; the opponent's block above fails to the wedge and the atari behind it.
diagram
    ?.....?
    .......
    .X...O.
    ...*...
    .......
    ?.....?
    -------
labels
    ?.....?
    ..d....
    .hba.O.
    .fc*e..
    ...g...
    ?.....?
    -------
anchor X
class EXPAND_MOYO
constraint play_attack_defend_n(color, 1, 5, *, a, b, c, d, a)
    && play_attack_defend_n(color, 1, 8, *, a, b, c, d, e, f, g, h)

pattern EJ13
# Two-space extension along the third line from the own lone third-line stone toward the opponent's stone standing farther along the side.
diagram
    ?.......?
    ........?
    ...O..*.?
    ........?
    ........?
    ---------
labels
    ?.......?
    ........a
    ...O..*.b
    ........?
    ........?
    ---------
anchor O
class EXPAND_MOYO
constraint somewhere(other, 1, a, b)

pattern EJ14
# Two-space extension along the third line from the own stone to the point two spaces short of the opponent's third-line stone, where that point is not the opponent's moyo.
diagram
    ??...??
    ?.....?
    .......
    O..*..X
    .......
    ?.....?
    -------
labels
    ??...??
    ?.....?
    ...a...
    O..*..X
    .......
    ?.....?
    -------
anchor O
class EXPAND_MOYO
constraint influence_moyo_color(a) != other

pattern EJ15
# Two-space extension along the third line from the own stone toward the opponent's fourth-line stone, where the point is not the opponent's moyo.
diagram
    ??...??
    ?.....?
    X......
    ...*..O
    .......
    ?.....?
    -------
labels
    ??...??
    ?.....?
    X..a...
    ...*..O
    .......
    ?.....?
    -------
anchor O
class EXPAND_MOYO
constraint influence_moyo_color(a) != other

pattern EJ16
# Extend along the third line from the own stone the opponent attaches to on top and beside, toward the own fourth-line stone.
diagram
    ??...??
    ?.....?
    ..O.X..
    ...*OX.
    .......
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ17
# Push along the third line from the own stone under the opponent's two fourth-line stones.
diagram
    ??...??
    ?.....?
    ...XX..
    ...*O..
    .......
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ18
# Never play the first-line point under the opponent's lone third-line stone on an empty side: it neither lives nor reduces.
diagram
    .......
    ...X...
    .......
    ...*...
    -------
anchor X
action add_antisuji_move(*)

pattern EJ19
# Never play the first-line point under the own lone fourth-line stone on an empty side.
diagram
    .......
    ...O...
    .......
    .......
    ...*...
    -------
anchor O
action add_antisuji_move(*)

pattern EJ20
# Never play the first-line point under the opponent's lone fourth-line stone on an empty side.
diagram
    .......
    ...X...
    .......
    .......
    ...*...
    -------
anchor X
action add_antisuji_move(*)

pattern EJ21
# Connect underneath between the own fourth-line stone and the own third-line stone below the opponent's two stones.
diagram
    ??...??
    ?.....?
    ..OXX..
    ...*O..
    .......
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ22
# Hane in front of the opponent's third-line stone that crawls under the own two-stone wall.
diagram
    ??...??
    ?...OX?
    ....OX.
    ...*X..
    .......
    ?.....?
    -------
anchor X
class BLOCK_TERRITORY STRATEGICAL_ATTACK JOSEKI_STANDARD

pattern EJ23
# Hane in front of the opponent's second-line stone that crawls under the own wall on the third and fourth lines.
diagram
    ??...??
    ?...OX?
    ....OX.
    ...*X..
    .......
    -------
anchor X
class BLOCK_TERRITORY STRATEGICAL_ATTACK JOSEKI_STANDARD

pattern EJ24
# Extend along the third line from the own stones under the opponent's three-stone fourth-line wall.
diagram
    ??...??
    ?.....?
    ....XXX
    ...*O.O
    .......
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ25
# Hane on the second line under the opponent's third-line stone that has pushed in between the own stones.
diagram
    ??.?.??
    ?.?X..?
    ..OX.O.
    ...*...
    .......
    -------
anchor X
class BLOCK_TERRITORY STRATEGICAL_ATTACK JOSEKI_LESS_URGENT

pattern EJ26
# Hane in front of the opponent's two third-line stones crawling under the own fourth-line stones.
diagram
    ??...??
    ?.....?
    ....OO.
    ...*XX.
    .......
    ?.....?
    -------
anchor X
class BLOCK_TERRITORY STRATEGICAL_ATTACK JOSEKI_LESS_URGENT

pattern EJ27
# Hane on the second line under the opponent's stone attached beside the own third-line stone.
diagram
    ??..X??
    ?.....?
    ...XO..
    ...*...
    .......
    -------
anchor X
class STRATEGICAL_ATTACK JOSEKI_STANDARD

pattern EJ28
# Block on the third line under the own fourth-line stone between the opponent's third-line stones, splitting them.
diagram
    ??...??
    ?.....?
    ...O...
    ..X*.X.
    .......
    ?.....?
    -------
anchor X
class STRATEGICAL_ATTACK EXPAND_MOYO JOSEKI_LESS_URGENT

pattern EJ29
# Hane in front of the opponent's second-line stone crawling under the own third-line stone and the own stones above it.
diagram
    ??...??
    ?...?O?
    ....OXX
    ...*X..
    .......
    -------
anchor X
class BLOCK_TERRITORY STRATEGICAL_ATTACK JOSEKI_STANDARD

pattern EJ30
# Block on the second line beside the opponent's stone that has cut under the own third-line stones: it cannot escape, so the move joins the own stones and cuts it from its fourth-line stone; the first-line move on its other side would let it out here.
diagram
    ??...??
    ?..X..?
    ..OO...
    .O.X*O.
    .......
    -------
labels
    ??...??
    ?..d..?
    ..OO...
    .a.c*b.
    ..e....
    -------
anchor X
class STRATEGICAL_ATTACK
action add_connection_move(*, a, b); add_cut_move(*, c, d); add_antisuji_move(e)

pattern EJ31
# High two-space extension along the fourth line from the own fourth-line stone toward the own stone beyond, widening the framework.
diagram
    ?.......?
    .........
    ...O..*.?
    ........?
    .........
    .........
    ---------
labels
    ?.......?
    .........
    ...O..*.a
    ........b
    .........
    .........
    ---------
anchor O
class EXPAND_MOYO
constraint somewhere(color, 1, a, b)

pattern EJ32
# Approach the opponent's lone third-line side stone from three points away on the third line, where the own stone behind backs the approach.
diagram
    ?........?
    ..........
    ??..*...X.
    ??........
    ..........
    ----------
labels
    ?........?
    ..........
    ab..*...X.
    cd........
    ..........
    ----------
anchor X
class EXPAND_MOYO
constraint somewhere(color, 3, a, b, c, d)

pattern EJ33
# Connect the own second-line stone to the own wall, where the opponent's stone beside would cut it off.
diagram
    ??...??
    ?...O.?
    ....OX.
    ..X*OX.
    ...OXX.
    ?.....?
    -------
anchor X
class STRATEGICAL_DEFENSE CONNECTION JOSEKI_STANDARD

pattern EJ34
# Connect the own fourth-line stone the opponent has surrounded on three sides down to the own third-line stone.
diagram
    ??.?.??
    ?..X..?
    ..XOX..
    ...*O..
    .......
    ?.....?
    -------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ35
# Diagonal step on the second line from the own third-line stone under the opponent's wall, making a base.
diagram
    ??..X??
    ?....X?
    ....OX.
    ...*.O.
    .......
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ36
# Descend to the second line under the own third-line stone the opponent has attached to beside, securing the base.
diagram
    ??.O.??
    ?....X?
    ...OX..
    ...*...
    .......
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_LESS_URGENT

pattern EJ37
# Descend to the second line from the own third-line stone wedged between opponent stones, so it cannot be cut off from below.
diagram
    ??.XO??
    ?..XO.?
    ..XOX..
    ...*...
    .......
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ38
# Extend along the third line from the own two stones under the opponent's two fourth-line stones.
diagram
    ??...??
    ?.....?
    ....XXO
    ...*OO.
    .......
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_LESS_URGENT

pattern EJ39
# Never descend to the first line under the own lone second-line stone on an empty side (drawn with the edge on the left).
diagram
    |....
    |....
    |....
    |*O..
    |....
    |....
    |....
anchor O
action add_antisuji_move(*)

pattern EJ40
# Two-point extension along the third line from the own stones the opponent has capped from above.
diagram
    ??...??
    ?....X?
    ......O
    ...*.O.
    .......
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE EXPAND_MOYO JOSEKI_LESS_URGENT

pattern EJ41
# Never play the first-line point under the opponent's lone second-line stone on an empty side.
diagram
    .......
    .......
    ...X...
    ...*...
    -------
anchor X
action add_antisuji_move(*)

pattern EJ42
# One-point jump along the third line from the own stones under the opponent's fourth-line wall, making a base.
diagram
    ??...??
    ?.....?
    ....XXX
    ...*.OO
    .......
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_LESS_URGENT

pattern EJ43
# Knight's-move slide to the second line from the own stones beside the opponent's fourth-line wall.
diagram
    ??..X??
    ?...XO?
    .....O.
    ...*...
    .......
    -------
anchor X
class STRATEGICAL_DEFENSE EXPAND_TERRITORY JOSEKI_STANDARD

pattern EJ44
# Extend along the third line under the opponent's two fourth-line stones, toward the own third-line stone two points away.
diagram
    ??...??
    ?.....?
    ..XX...
    ..O*.O.
    .......
    ?.....?
    -------
anchor X
class WEAK_CONNECTION STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ45
# Extend along the third line from the own stones the opponent presses from above, toward the side the opponent does not hold.
diagram
    ??...??
    ?...X.?
    ..X.XO.
    ...*O..
    .......
    ?.....?
    -------
labels
    ??...??
    ?...X.?
    ..X.XO.
    ...*O..
    a......
    ?.....?
    -------
anchor O
class EXPAND_MOYO JOSEKI_MINOR
constraint influence_moyo_color(a) != other

pattern EJ46
# Hane on the second line under the opponent's third-line stone that blocks the own two third-line stones under its wall, keeping the base.
diagram
    ??...??
    ?...XX?
    ...XOO.
    ...*...
    .......
    -------
anchor X
class EXPAND_TERRITORY JOSEKI_STANDARD

pattern EJ47
# Hane under the opponent's third-line attachment from the side away from its fourth-line stone, while the attaching stone is not settled.
diagram
    ??...??
    ?.....?
    ....O.X
    ...*X..
    .......
    ?.....?
    -------
labels
    ??...??
    ?.....?
    ....O.X
    ...*a..
    .......
    ?.....?
    -------
anchor X
class JOSEKI_STANDARD
constraint !lives(a)

pattern EJ48
# Block on the third line under the own fourth-line stone backed from above, between the opponent's two third-line stones, splitting them.
diagram
    ??.O.??
    ?.....?
    ...O...
    ..X*.X.
    .......
    ?.....?
    -------
anchor X
class EXPAND_MOYO JOSEKI_STANDARD

pattern EJ49
# Never descend to the second line under the own lone third-line stone on an empty side: the stone already holds the base.
diagram
    .......
    ...O...
    ...*...
    .......
    -------
anchor O
action add_antisuji_move(*)

pattern EJ49b
# Never play the second-line point under the own lone fourth-line stone on an empty side: it is too low and slow.
diagram
    .......
    ...O...
    .......
    ...*...
    .......
    -------
anchor O
action add_antisuji_move(*)

pattern EJ50
# Extend along the third line from the own stone the opponent presses from above with a fourth-line stone backed diagonally.
diagram
    ??...??
    ?....X?
    ....X..
    ...*O..
    .......
    ?.....?
    -------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ51
# Block on the third line under the opponent's fourth-line stone beside the own third-line stone, while the opponent's stone is not settled.
diagram
    ??...??
    ?.....?
    ...X...
    ...*O..
    .......
    ?.....?
    -------
labels
    ??...??
    ?.....?
    ...a...
    ...*O..
    .......
    ?.....?
    -------
anchor X
class JOSEKI_MINOR
constraint !lives(a)

pattern EJ52
# Connect the own second-line stone to the own stones above, where the opponent's third-line stone beside would cut it off.
diagram
    ??..O??
    ?.....?
    ....O..
    ..X*OX.
    ...OXX.
    ?.....?
    -------
anchor X
class OWN_NOT_DEAD CONNECTION JOSEKI_STANDARD

pattern EJ53
# Descend to the second line from the own third-line stone the opponent has put in atari, joining the fight under the opponent's stones.
diagram
    ??...??
    ?..XOO?
    ..XOXXO
    ...*...
    .......
    -------
anchor X
class OWN_NOT_DEAD NO_SAFETY_CHECK STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ54
# Descend to the second line under the own third-line stone that faces the opponent's third-line stone under the opponent's wall, keeping the base.
diagram
    ??...??
    ?..XXX?
    .X.O.OO
    ...*...
    .......
    -------
anchor X
class STRATEGICAL_DEFENSE JOSEKI_STANDARD

pattern EJ55
# Extend along the third line from the own stone the opponent has undercut on the second line, making a base while the own stone is not settled.
diagram
    ??...??
    ?....O?
    .......
    ...*O..
    ....X..
    ?.....?
    -------
labels
    ??...??
    ?....O?
    .......
    ...*a..
    ....X..
    ?.....?
    -------
anchor O
class STRATEGICAL_DEFENSE
constraint !lives(a)

pattern EJ56
# Block the opponent's third-line stone crawling under the own stones, where the side behind the block is the own moyo.
diagram
    ??..X??
    ?.....?
    .O.OOX.
    ...*X..
    .......
    ?.....?
    -------
labels
    ??..X??
    ?.....?
    .O.OOX.
    ...*X..
    c......
    ?.....?
    -------
anchor X
class BLOCK_TERRITORY
constraint influence_moyo_color(c) == color

pattern EJ57
# Connect along the third line under the opponent's two stones between the own third-line stones, keeping them split off, while they are not settled.
diagram
    ??...??
    ?.....?
    ...XXO.
    .O.*OX.
    .......
    ?.....?
    -------
labels
    ??...??
    ?.....?
    ...aXO.
    .O.*OX.
    .......
    ?.....?
    -------
anchor X
class JOSEKI_STANDARD
constraint !lives(a)

pattern EJ58
# Block on the second line beside the own stones under the opponent's third-line stone, in the fight where the opponent has cut through the own stones.
diagram
    ??..X??
    ?...XO?
    ...XOXX
    ...*OOX
    .......
    -------
anchor X
class NO_SAFETY_CHECK JOSEKI_STANDARD

pattern EJ59
# Hane on the second line under the opponent's stone that has crawled under the own third-line stone, taking the base of its stones where that threatens them.
diagram
    ??...??
    ?...O.?
    ..X.OX.
    ...*X..
    .......
    -------
labels
    ??...??
    ?...O.?
    ..X.OX.
    ...*a..
    .......
    -------
anchor X
class OPPONENT_NOT_DEAD VALUE
value 22
constraint owl_threatens_attack(*, a)

pattern EJ60
# Hane on the second line under the opponent's stones that have pushed in between the own third-line stones, taking their base where that threatens them.
diagram
    ??.X.??
    ?.OX..?
    ..OX.O.
    ...*...
    .......
    -------
labels
    ??.X.??
    ?.OX..?
    ..Oa.O.
    ...*...
    .......
    -------
anchor X
class OPPONENT_NOT_DEAD VALUE
value 30
constraint owl_threatens_attack(*, a)

pattern EJ61
# Block on the second line under the own three third-line stones against the opponent's second-line stone crawling under them.
diagram
    ??...??
    ?.OXXX?
    .OXOOOX
    ..X*..X
    .......
    -------
anchor X
class NO_SAFETY_CHECK JOSEKI_STANDARD

pattern EJ62
# Hane on the third line under the own fourth-line stone against the opponent's attaching stone, taking the base of its stones where that threatens them.
diagram
    ??...??
    ?.....?
    ..O.OX.
    ...*X..
    .......
    ?.....?
    -------
labels
    ??...??
    ?.....?
    ..O.OX.
    ...*a..
    .......
    ?.....?
    -------
anchor X
class OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint owl_threatens_attack(*, a)

pattern EJ63
# Hane under the opponent's 3-3 invasion stone from the side of the own stone attached beside it, taking its corner where that threatens the invasion.
diagram
    ??.X.?|
    ?.....|
    ..OX..|
    ...*..|
    ......|
    ------+
labels
    ??.X.?|
    ?.....|
    ..Oa..|
    ...*..|
    ......|
    ------+
anchor O
class OPPONENT_NOT_DEAD EXPAND_TERRITORY
constraint owl_threatens_attack(*, a)

pattern EJ64
# Block on the second line under the own stones against the opponent's third-line stone that has cut in, while the cutting stones are not settled.
diagram
    ??...??
    ?...XO?
    ...XOXX
    ...*OX.
    .......
    -------
labels
    ??...??
    ?...XO?
    ...aOXX
    ...*OX.
    .......
    -------
anchor X
class JOSEKI_STANDARD
constraint !lives(a)

pattern EJ65
# Atari on the third line on the opponent's stone that has cut under the own stones, while it is not settled.
diagram
    ??...??
    ?.....?
    ....OXX
    ...*XOO
    .......
    ?.....?
    -------
labels
    ??...??
    ?.....?
    ....OXX
    ...*aOO
    .......
    ?.....?
    -------
anchor X
class NO_SAFETY_CHECK JOSEKI_STANDARD
constraint !lives(a)

pattern EJ66
# Block under the opponent's fourth-line stone beside the own third-line stone where the opponent's hanging stone stands above, while they are not settled.
diagram
    ??...??
    ?....X?
    ...X...
    ...*O..
    .......
    ?.....?
    -------
labels
    ??...??
    ?....X?
    ...a...
    ...*O..
    .......
    ?.....?
    -------
anchor O
class SHAPE JOSEKI_MINOR
shape 3
constraint !lives(a)

pattern EJ67
# Wedge on the third line into the opponent's one-point jump under the own stones, cutting off the two stones the own stones press from above.
diagram
    ??...??
    ?.....?
    ....OOX
    ..X*XXO
    .......
    ?.....?
    -------
anchor X
class NO_SAFETY_CHECK JOSEKI_STANDARD

pattern EJ68
# Atari from outside on the opponent's stone that has cut into the own stones, before it can connect out.
diagram
    ??...??
    ?.....?
    .....XO
    ...*XOX
    ....OOX
    ?.....?
anchor O
class OWN_NOT_DEAD JOSEKI_STANDARD

pattern EJ69
# Atari on the second line on the opponent's stone wedged under the own third-line stones.
diagram
    ??...??
    ?....X?
    ....OXO
    ...*XO.
    .......
    -------
anchor X
class JOSEKI_MINOR

pattern EJ70
# Diagonal step down to the second line from the own third-line stone backed from above, under the opponent's stone beside it, making a base.
diagram
    ??...??
    ?..O.O?
    ..X.OXX
    ...*...
    .......
    -------
anchor O
class STRATEGICAL_DEFENSE JOSEKI_LESS_URGENT

pattern EJ71
# Extend along the second line under the opponent's third-line stones, keeping the own second-line stone joined underneath.
diagram
    ??...??
    ?....X?
    ...XXOO
    ...*O..
    .......
    -------
anchor O
class EXPAND_TERRITORY

pattern EJ75
# Extend along the third line from the own cutting stone the opponent has undercut, good shape that gives it room while it is not settled.
diagram
    ??...??
    ?.....?
    .....OO
    ...*OXX
    ....X..
    ?.....?
    -------
labels
    ??...??
    ?.....?
    .....OO
    ...*aXX
    ....X..
    ?.....?
    -------
anchor O
class SHAPE
shape 5
constraint !lives(a)

pattern EJ77
# The empty triangle on the second line joining the own third- and second-line stones is bad shape when those stones already live.
diagram
    ?...?
    ..O..
    ..*O.
    .....
    -----
labels
    ?...?
    ..a..
    ..*O.
    .....
    -----
anchor O
class SHAPE
shape -5
constraint lives(a)

pattern EJ79
# Crawling along the second line under the opponent's third-line stones is slow and heavy when the own stones already live.
diagram
    ?...?
    .XX..
    .O*..
    .....
    -----
labels
    ?...?
    .XX..
    .a*..
    .....
    -----
anchor O
class SHAPE
shape -3
constraint lives(a)

# ---------------------------------------------------------------------------
# S: seki moves in the corner (the corner is lower left); each shape is the
# whole local area, the string's liberty count says how many liberties it
# has outside the wall, and the seki test that nothing around it can be
# captured
# ---------------------------------------------------------------------------

pattern S1
# Take the point the own string shares with the opponent's corner stones: the string keeps its eye and the two live in seki; the opponent's move here would capture the string.
diagram
    |XXXX
    |OOOX
    |OOOX
    |O.OX
    |.*OX
    |XXOX
    |.XOX
    +----
labels
    |XXXX
    |OOOX
    |aOOX
    |O.OX
    |.*OX
    |XXOX
    |.XOX
    +----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 14
constraint countlib(a) == 3 && seki_helper(a)

pattern S2
# Take the point the opponent needs for seki between its string and the own corner stones: the string is left one eye short and dies.
diagram
    |OOOO
    |XXXO
    |XXXO
    |X.XO
    |.*XO
    |OOXO
    |.OXO
    +----
labels
    |OOOO
    |XXXO
    |aXXO
    |X.XO
    |.*XO
    |OOXO
    |.OXO
    +----
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 14
reverse_followup 20
constraint countlib(a) == 3 && seki_helper(a)

pattern S3
# Play on the edge beside the own corner stones, under the opponent's string: the string cannot make its seki and dies.
diagram
    |OOOO
    |XXXO
    |XXXO
    |X.XO
    |*.XO
    |OOXO
    |.OXO
    +----
labels
    |OOOO
    |XXXO
    |XXXO
    |a.XO
    |*.XO
    |OOXO
    |.OXO
    +----
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK BLOCK_TERRITORY MIN_TERRITORY
minterritory 14
constraint countlib(a) == 3 && seki_helper(a)

pattern S4
# Take the shared point first against the opponent's corner string that has two liberties outside the wall as well: it is left one eye short and dies.
diagram
    |OOOO?
    |XXX.O
    |XXX.O
    |X.XO?
    |.*XO?
    |OOXO?
    |.OXO?
    +-----
labels
    |OOOO?
    |XXX.O
    |aXX.O
    |X.XO?
    |.*XO?
    |OOXO?
    |.OXO?
    +-----
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK BLOCK_TERRITORY MIN_TERRITORY
minterritory 14
constraint countlib(a) == 5 && seki_helper(a)

pattern S5
# Make the eye in the corner for the two own stones under the opponent's string: with the corner point as their eye and one point shared with the string, whose own eye is inside, neither side can fill the shared point and the two live in seki; the opponent's move here, or at the shared point, kills the stones.
diagram
    |OOOO
    |XXXO
    |XXXO
    |X.XO
    |.XXO
    |OOXO
    |.*XO
    +----
labels
    |OOOO
    |XXXO
    |XXXO
    |X.XO
    |.XXO
    |aOXO
    |.*XO
    +----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 5
constraint countlib(a) == 3 && seki_helper(a)

pattern S6
# Take the point the own string shares with the opponent's corner stones, where the string has one more liberty outside the wall: it keeps its eye and the two live in seki.
diagram
    |XXXX?
    |OOOX?
    |OOO.X
    |O.OX?
    |.*OX?
    |XXOX?
    |.XOX?
    +-----
labels
    |XXXX?
    |OOOX?
    |aOO.X
    |O.OX?
    |.*OX?
    |XXOX?
    |.XOX?
    +-----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 14
constraint countlib(a) == 4 && seki_helper(a)

pattern S6b
# Take the shared point first against the opponent's corner string that has one liberty outside the wall: it is left one eye short and dies.
diagram
    |OOOO?
    |XXXO?
    |XXX.O
    |X.XO?
    |.*XO?
    |OOXO?
    |.OXO?
    +-----
labels
    |OOOO?
    |XXXO?
    |aXX.O
    |X.XO?
    |.*XO?
    |OOXO?
    |.OXO?
    +-----
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 14
reverse_followup 14
constraint countlib(a) == 4 && seki_helper(a)

pattern S6c
# Take the point the own string shares with the opponent's corner stones, where the string has two more liberties outside the wall: it keeps its eye and with those liberties wins the fight, the corner stones die (the opponent's move here would kill the string instead).
diagram
    |XXXX?
    |OOO.X
    |OOO.X
    |O.OX?
    |.*OX?
    |XXOX?
    |.XOX?
    +-----
labels
    |XXXX?
    |OOO.X
    |aOO.X
    |O.OX?
    |.*OX?
    |XXOX?
    |.XOX?
    +-----
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 14
constraint countlib(a) == 5 && seki_helper(a)

pattern S7
# Take the point the own string shares with the opponent's seven corner stones, where the string has one liberty outside the wall: it keeps its eye for seki, and until the opponent fills that liberty the own string threatens to take the last shared point and capture the corner stones.
diagram
    |XXXXXX?
    |OOOOOX?
    |O.OOO.X
    |.*OOOX?
    |XXXXOX?
    |.XXXOX?
    +-------
labels
    |XXXXXX?
    |aOOOOX?
    |O.OOO.X
    |.*OOOX?
    |XXXXOX?
    |.XXXOX?
    +-------
anchor O
class OWN_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 14
followup 16
constraint countlib(a) == 4 && seki_helper(a)

# ---------------------------------------------------------------------------
# HH: opening moves while the opponent has no stone on the board (the helper
# tests that); the values are minimum move values
# ---------------------------------------------------------------------------

pattern HH1
# Small knight's enclosure from the own 4-4 stone.
diagram
    |........
    |........
    |...O....
    |.....*..
    |........
    |........
    +--------
anchor O
value 15
class VALUE
helper high_handicap_helper

pattern HH2
# One-point enclosure along the fourth line from the own 4-4 stone.
diagram
    |........
    |........
    |...O.*..
    |........
    |........
    |........
    +--------
anchor O
value 12
class VALUE
helper high_handicap_helper

pattern HH3
# Small knight's enclosure from the own 3-4 stone.
diagram
    |.......
    |.......
    |..*....
    |.......
    |...O...
    |.......
    |.......
    +-------
anchor O
value 18
class VALUE
helper high_handicap_helper

pattern HH4
# One-point high enclosure from the own 3-4 stone.
diagram
    |.......
    |.......
    |...*...
    |.......
    |...O...
    |.......
    |.......
    +-------
anchor O
value 14
class VALUE
helper high_handicap_helper

pattern HH5
# Extend to the side star point from the own 4-4 stone enclosed toward the other side.
diagram
    |............
    |............
    |..O.........
    |............
    |...O.....*..
    |............
    |............
    |............
    +------------
anchor O
value 16
class VALUE
helper high_handicap_helper

pattern HH6
# Six-point extension along the fourth line: from a 4-4 stone to the side star point, or from there to the next corner.
diagram
    .........
    .........
    .O.....*.
    .........
    .........
    .........
    ---------
anchor O
value 20
class VALUE
helper high_handicap_helper

pattern HH7
# Three-point extension along the third line from a lone third-line stone.
diagram
    .......
    .......
    .O...*.
    .......
    .......
    -------
anchor O
value 12
class VALUE
helper high_handicap_helper

pattern HH8
# The side star point between two own fourth-line corner stones.
diagram
    .............
    .............
    O.....*.....O
    .............
    .............
    .............
    -------------
anchor O
value 25
class VALUE
helper high_handicap_helper

pattern HH9
# Extend to the side star point from the own 3-4 stone that faces that side.
diagram
    ........
    ........
    .......*
    .O......
    ........
    ........
    --------
anchor O
value 18
class VALUE
helper high_handicap_helper

pattern HH10
# Two-point extension along the third line from a lone third-line stone.
diagram
    ......
    ......
    .O..*.
    ......
    ......
    ------
anchor O
value 1
class VALUE
helper high_handicap_helper

pattern HH11
# The centre point framed by four own star-point stones.
diagram
    O...........O
    .............
    .............
    .............
    .............
    .............
    ......*......
    .............
    .............
    .............
    .............
    .............
    O...........O
anchor O
value 15
class VALUE
helper high_handicap_helper

pattern HH12
# The midpoint of two own stones twelve points apart on one line: the side star point or the centre.
diagram
    O
    .
    .
    .
    .
    .
    *
    .
    .
    .
    .
    .
    O
anchor O
value 20
class VALUE
helper high_handicap_helper

pattern HH13
# The last empty corner star point when the own stones hold the other three.
diagram
    O...........*
    .............
    .............
    .............
    .............
    .............
    .............
    .............
    .............
    .............
    .............
    .............
    O...........O
anchor O
value 40
class VALUE
helper high_handicap_helper

pattern HH14
# An empty corner star point across the side from two own corner stones.
diagram
    *...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    ?...........?
    O...........O
anchor O
value 35
class VALUE
helper high_handicap_helper

pattern HH15
# The empty side star point between two own corner stones when the opposite side star point is own.
diagram
    O...........O
    .............
    .............
    .............
    .............
    .............
    *...........O
    .............
    .............
    .............
    .............
    .............
    O...........O
anchor O
value 22
class VALUE
helper high_handicap_helper

pattern HH16
# The corner star point diagonally opposite the own lone corner stone.
diagram
    ????????????*
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    ?????????????
    O????????????
anchor O
value 30
class VALUE
helper high_handicap_helper

pattern HH17
# Take the centre from the own side star point framed by two own corner stones.
diagram
    O.....?
    .......
    .......
    .......
    .......
    .......
    O.....*
    .......
    .......
    .......
    .......
    .......
    O.....?
anchor O
value 10
class VALUE
helper high_handicap_helper

# ---------------------------------------------------------------------------
# Reinforce: mending own defects once the opponent has no lively group left
# (the helper tests that and the safety of the move); small minimum values
# ---------------------------------------------------------------------------

pattern Reinforce1
# Guard the open cutting point of the own diagonal with a hanging connection.
diagram
    XO.?
    O.*?
    ?..?
anchor O
value 5
class NO_SAFETY_CHECK VALUE
helper reinforce_helper

pattern Reinforce2
# Connect solidly at the open cutting point of the own diagonal the opponent touches.
diagram
    XO?
    O*.
    ?.?
anchor O
value 6
class NO_SAFETY_CHECK VALUE
helper reinforce_helper

pattern Reinforce3
# Fill the own fourth-line one-point jump the opponent's third-line stone threatens to push through.
diagram
    ?.?
    O*O
    ?X?
    ???
    ???
    ---
anchor O
value 4
class NO_SAFETY_CHECK VALUE
helper reinforce_helper

pattern Reinforce4
# Connect behind the own first-line hane before the opponent cuts it into atari.
diagram
    ?OX?
    ?*O?
    ----
anchor O
value 3
class NO_SAFETY_CHECK VALUE
helper reinforce_helper

pattern Reinforce5
# Fill the own third-line one-point jump the opponent's second-line stone threatens to push through.
diagram
    ?.?
    O*O
    ?X?
    ???
    ---
anchor O
value 1
class NO_SAFETY_CHECK VALUE
helper reinforce_helper

pattern Reinforce101
# Take the room of the dead opponent stone inside the own edge area while it still threatens to live.
diagram
    ?OO?
    .*XO
    ....
    ----
labels
    ?OO?
    .*aO
    ....
    ----
anchor X
value 8
class OWN_NOT_DEAD VALUE
constraint owl_threat_status(a) == CAN_THREATEN_DEFENSE

pattern Reinforce102
# Connect solidly at the cut of the own knight's-move link the opponent has pushed into.
diagram
    ?OX?
    ?.*O
    ??.?
anchor O
value 4
class OWN_NOT_DEAD VALUE

# ---------------------------------------------------------------------------
# LE: moves at the boundary of a moyo, given a minimum value when the moyo
# colours around them say what they reduce, expand or defend
# ---------------------------------------------------------------------------

pattern LE1
# One-point jump from an own stone toward the opponent's moyo, reducing it.
diagram
    ?...?
    O.*..
    ?...?
labels
    ?...?
    O.*.a
    ?...?
anchor O
value 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == other

pattern LE2a
# Shoulder hit on the opponent stone whose moyo lies behind it.  The hit
# comes from the centre side, so the move has room beyond it: it never
# matches between the stone and the edge.
diagram
    ?????
    ....?
    ..*.?
    .X..?
    ....?
labels
    ?????
    ....?
    ..*.?
    .X..?
    a...?
anchor X
value 10
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == other && influence_moyo_color(*) != color

pattern LE2b
# Knight's-move cap on the opponent stone whose moyo lies behind it.  The
# cap needs room beyond it: it never matches as a second-line move.
diagram
    ?????
    ?...?
    ?.*.?
    ?...?
    ?..X?
    ?...?
labels
    ?????
    ?...?
    ?.*.?
    ?...?
    ?..X?
    ?..a?
anchor X
value 10
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == other && influence_moyo_color(*) != color

pattern LE3
# One-point jump along the boundary of the own moyo, enlarging it.
diagram
    ?...?
    ?...?
    ?.*.?
    ?...?
    ?.O.?
labels
    ?.a.?
    ?...?
    ?.*.?
    ?...?
    ?.O.?
anchor O
value 6
class OWN_NOT_DEAD EXPAND_MOYO VALUE
constraint influence_moyo_color(*) != color && influence_moyo_color(a) != other

pattern LE4
# Block the opponent's push toward the own moyo; the cut behind the block is captured.
diagram
    ?...?
    ?O.*?
    ??OX?
labels
    ?.b.?
    ?Oa*?
    ??OX?
anchor O
value 9
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(b) == color && play_attack_defend_n(color, 1, 2, *, a, a)

pattern LE5
# Two-space jump from an own stone toward the opponent's moyo, off the first
# two lines (along the second line it reduces nothing).
diagram
    ??????
    ?....?
    O..*.?
    ?....?
    ??????
labels
    ??????
    ?...a?
    O..*.?
    ?....?
    ??????
anchor O
value 7
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == other && influence_moyo_color(*) != color

pattern LE6
# Jump in front of the opponent's stone that faces the own moyo, stopping its growth.
diagram
    ?...?
    ?.*.?
    ?...?
    ?.X.?
    ?O..?
labels
    ?.b.?
    ?.*.?
    ?...?
    ?.X.?
    ?O..?
anchor O
value 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(b) == color

pattern LE7
# Knight's move from an own stone pressing the opponent's stone, on the own moyo
# side, with room beyond the move (toward the edge it would come out as a first-
# or second-line move).
diagram
    ??????
    ??????
    ?..*.?
    O....?
    X....?
labels
    ??????
    ??????
    ?..*.?
    O....?
    X.a..?
anchor O
value 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) != other && influence_moyo_color(*) != other

pattern LE8
# Two-point extension along the fourth line toward the opponent's moyo.
diagram
    ??...?
    O..*..
    ......
    ......
    ......
    ------
labels
    ??...?
    O..*.a
    ......
    ......
    ......
    ------
anchor O
value 10
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == other

pattern LE9
# Atari on the opponent's first-line stone from the corner side: a worthwhile threat.
diagram
    |..O?
    |..OX
    |.*X.
    +----
anchor O
followup 5
class OWN_NOT_DEAD WORTHWHILE_THREAT FOLLOWUP

pattern LE10
# Block the opponent's fourth-line extension into the own moyo.
diagram
    .....
    .X*O.
    .....
    .....
    .....
    -----
labels
    ..a..
    .X*O.
    .....
    .....
    .....
    -----
anchor O
value 12
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == color

pattern LE11
# Raise the own third-line stone to the fourth line, enlarging the own moyo.
diagram
    ?...?
    ?.*..
    ?..O.
    ?....
    ?....
    -----
labels
    ?.a.?
    ?.*..
    ?..O.
    ?....
    ?....
    -----
anchor O
value 7
class OWN_NOT_DEAD EXPAND_MOYO VALUE
constraint influence_moyo_color(a) != other && influence_moyo_color(*) != color

pattern LE12
# Fourth-line hane at the head of the opponent's third-line stone, facing the own moyo.
diagram
    ?...?
    ?O*.?
    ?OX.?
    ?...?
    ?...?
    -----
labels
    ?.a.?
    ?O*.?
    ?OX.?
    ?...?
    ?...?
    -----
anchor O
value 11
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == color

pattern LE13
# Jump to the fourth line from the own third-line stone that faces the opponent's moyo.
diagram
    ?...?
    ?.*..
    ?....
    ?.O..
    ?....
    ?....
    -----
labels
    ?..a?
    ?.*..
    ?....
    ?.O..
    ?....
    ?....
    -----
anchor O
value 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == other && influence_moyo_color(*) != color

pattern LE14
# Fourth-line shoulder hit on the opponent's third-line stone in front of the own moyo.
diagram
    ??.??
    ?.*..
    ?..X.
    ?....
    ?....
    -----
labels
    ??a??
    ?.*..
    ?..X.
    ?....
    ?....
    -----
anchor X
value 9
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == color

pattern LE15
# Two-point extension along the third line toward the opponent's moyo, with
# two lines beyond the move (next to the corner it would land on the second
# line of the other side).
diagram
    ?.....?
    ?O..*.?
    ?.....?
    ?.....?
    -------
labels
    ?.....?
    ?O..*a?
    ?.....?
    ?.....?
    -------
anchor O
value 15
class OWN_NOT_DEAD OPPONENT_NOT_DEAD VALUE
constraint influence_moyo_color(a) == other && influence_moyo_color(*) != color

# ---------------------------------------------------------------------------
# Conn: connections whose need or success a reading confirms
# ---------------------------------------------------------------------------

pattern Conn101
# Connect solidly where the opponent's stones touch both sides of the cutting point.
diagram
    ?OX?
    X*O?
    ?O.?
anchor O
class CONNECTION

pattern Conn102
# Hanging connection under a one-point jump: the gap becomes unsafe for the opponent.
diagram
    ?.?
    O.O
    ?*?
labels
    ?.?
    bac
    ?*?
anchor O
class CONNECTION
constraint defend_against(*, color, a) && !play_attack_defend_n(color, 1, 1, *, b) && !play_attack_defend_n(color, 1, 1, *, c)

pattern Conn103
# Connect at the cutting point where the opponent's cut would put an own stone in atari.
diagram
    ?X?
    XO.
    O*?
    ?.?
labels
    ?X?
    Xa.
    b*?
    ?.?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn104
# Connect solidly at a crosscut point when the opponent's cutting stone would live.
diagram
    XO.
    O*.
    ...
labels
    Xa.
    b*.
    ...
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || !play_attack_defend_n(other, 1, 1, *, *)

pattern Conn105
# Connect a two-stone string to a lone stone at the point where both would be cut.
diagram
    ?X??
    OO*.
    ?XO?
labels
    ?X??
    Oa*.
    ?Xb?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn106
# Connect after the opponent's atari on one of two diagonal stones.
diagram
    XX?
    XO*
    ?.O
labels
    XX?
    Xa*
    ?.b
anchor O
class CONNECTION
constraint countlib(a) <= 2 && !play_attack_defend2_n(color, 1, 1, *, a, b)

pattern Conn201
# Connect solidly a diagonal pair that the opponent presses from both sides.
diagram
    ?X.?
    ?O*?
    X.O?
anchor O
class CONNECTION

pattern Conn202
# Connect the diagonal solidly when the opponent's crosscut would win the race.
diagram
    XO?
    O*X
    ?X?
labels
    Xa?
    b*X
    ?X?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn203
# Connect the diagonal where the opponent's cutting stone would have two liberties.
diagram
    XO.
    O*?
    .??
labels
    Xa.
    b*?
    .??
anchor O
class CONNECTION
constraint !play_attack_defend_n(other, 1, 1, *, *) && play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn204
# Connect a diagonal pair solidly before the opponent's push prepares the crosscut.
diagram
    .O?
    O*X
    .??
labels
    ca?
    b*X
    .??
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 3, *, pass, c, a, b)

pattern Conn205
# Connect two stones on either side of the point the opponent surrounds.
diagram
    XX?
    O*O
    ?X?
labels
    XX?
    a*b
    ?X?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn301
# Connect three own stones against the peep.
diagram
    ?O?
    X*O
    ?O?
anchor O
class CONNECTION

pattern Conn302
# Connect the one-point jump against the peep when the cut would capture the lower stone.
diagram
    ?O?
    X*.
    ?O?
    ?X?
labels
    ?a?
    X*.
    ?b?
    ?X?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn303
# Extend the wedging stone toward an own stone diagonally below before it is enclosed.
diagram
    ?.?
    XOX
    .*.
    O??
labels
    ?.?
    aOb
    .*.
    O??
anchor O
class CONNECTION
constraint !play_break_through_n(other, 1, *, a, *, b)

pattern Conn304
# Connect the one-point jump against the peep from a two-stone string.
diagram
    ?XO?
    XX*.
    ??O?
labels
    ?Xa?
    XX*.
    ??b?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn305
# Connect the one-point jump when both its stones are short of liberties.
diagram
    XOX
    .*.
    XOX
labels
    XaX
    .*.
    XbX
anchor O
class CONNECTION
constraint countlib(a) <= 3 || countlib(b) <= 3

pattern Conn306
# Connect the one-point jump against the peep when the cut would capture the pressed upper stone.
diagram
    ?X?
    XO?
    X*.
    ?O?
labels
    ?X?
    Xa?
    X*.
    ?O?
anchor O
class CONNECTION
constraint play_attack_defend_n(other, 1, 1, *, a)

pattern Conn307
# Connect a one-point jump between a pressed stone and a two-stone string.
diagram
    ?X?
    ?O?
    X*.
    ?O?
    ?O?
labels
    ?X?
    ?a?
    X*.
    ?b?
    ?O?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn308
# Connect the wedging stone down to the own stone below before it is enclosed.
diagram
    ?.?
    XOX
    .*.
    ?O?
labels
    ?.?
    aOb
    .*.
    ?O?
anchor O
class CONNECTION
constraint !play_break_through_n(other, 1, *, a, *, b)

pattern Conn309
# Connect the wedging stone that the opponent's stones above would enclose.
diagram
    ?X?
    XOX
    .*.
    .O.
labels
    ?X?
    aOb
    .*.
    .O.
anchor X
class CONNECTION
constraint !play_break_through_n(other, 1, *, a, *, b)

pattern Conn310
# Connect the wedge to a two-stone string below before the opponent seals it.
diagram
    ?.?
    XOX
    .*.
    OO?
labels
    ?.?
    aOb
    .*.
    OO?
anchor O
class CONNECTION
constraint !play_break_through_n(other, 1, *, a, *, b)

pattern Conn311
# Connect the one-point jump when the peeping stone is supported diagonally.
diagram
    XO?
    ?*.
    XO?
labels
    Xa?
    ?*.
    Xb?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || !play_attack_defend_n(other, 1, 1, *, *)

pattern Conn312
# Connect the one-point jump beside an opponent stone that the cut would rescue.
diagram
    ?O?
    X*.
    XOX
labels
    ?a?
    X*.
    XbX
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn313
# Connect the one-point jump against a peep that also threatens a double atari.
diagram
    XO.
    X*.
    .OX
labels
    Xa.
    X*.
    .bX
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn314
# Connect a one-point jump whose stones are each part of a longer string.
diagram
    ?O?
    ?O?
    X*.
    ?O?
    ?O?
labels
    ?O?
    ?a?
    X*.
    ?b?
    ?O?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || !play_attack_defend_n(other, 1, 1, *, *)

pattern Conn315
# Connect the one-point jump when the opponent's peep is part of a wall.
diagram
    XO.
    X*.
    XO.
labels
    Xa.
    X*.
    Xb.
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || !play_attack_defend_n(other, 1, 1, *, *)

pattern Conn401
# Block the push into the own knight's move on the far inner point.
diagram
    ?X??
    ?O*?
    X.XO
labels
    ?X??
    ?a*?
    X.Xb
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, a, b)

pattern Conn402
# Connect the knight's move by the inner point the opponent has not taken.
diagram
    ??.?
    ?O*?
    ..XO
labels
    ??.?
    ?a*?
    ..Xb
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, a, b) && play_attack_defend_n(other, 1, 1, *, a)

pattern Conn403
# Solid connection of a knight's move after the opponent has pushed into it twice.
diagram
    ?X??
    XO*?
    .XXO
labels
    ?X??
    Xa*?
    .XXb
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, a, b)

pattern Conn501
# Hanging connection of a diagonal pair: the cutting point becomes a tiger's mouth.
diagram
    XO.
    O.*
    ?..
labels
    XO.
    Oa*
    ?..
anchor O
class CONNECTION
constraint defend_against(*, color, a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern Conn502
# Hanging connection of a one-point jump from the side away from the opponent.
diagram
    ?O?
    X.*
    ?O?
labels
    ?O?
    Xa*
    ?O?
anchor O
class CONNECTION
constraint defend_against(*, color, a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern Conn503
# Hanging connection that also blocks the opponent's stone from coming out.
diagram
    XO?
    O.*
    ?.X
labels
    XO?
    Oa*
    ?.X
anchor O
class CONNECTION
constraint defend_against(*, color, a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern Conn504
# Hanging connection above a one-point jump that a two-stone string presses from below.
diagram
    ?*?
    O.O
    ?X?
    ?X?
labels
    ?*?
    bac
    ?X?
    ?X?
anchor O
class CONNECTION
constraint defend_against(*, color, a) && !play_attack_defend2_n(color, 1, 1, *, b, c)

pattern Conn505
# Hanging connection of a diagonal pair where the solid one would be heavy.
diagram
    XOO
    O.*
    O.?
labels
    XOO
    Oa*
    O.?
anchor O
class CONNECTION
constraint defend_against(*, color, a)

pattern Conn506
# Connect solidly where the tiger's mouth would be peeped at once.
diagram
    XO?
    O*.
    ?.X
labels
    Xa?
    b*.
    ?.X
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn507
# Hanging connection for a two-stone string and a lone stone diagonally joined.
diagram
    XOO
    O.*
    ?.?
labels
    XaO
    b.*
    ?.?
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, a, b) && !play_attack_defend_n(color, 1, 1, *, *)

pattern Conn508
# Tiger's mouth for a one-point jump whose gap the opponent peeps from a wall.
diagram
    XO?
    X.*
    XO?
labels
    Xb?
    X.*
    Xc?
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, b, c) && !play_attack_defend_n(color, 1, 1, *, *)

pattern Conn509
# Hanging connection that keeps the own stones' liberties facing the open side.
diagram
    XO.
    O.*
    ...
labels
    Xb.
    c.*
    ...
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, b, c) && countlib(b) > 2

pattern Conn510
# Hanging connection toward the opponent's stone, narrowing its room.
diagram
    XO?
    O.*
    ?.?
    ?X?
labels
    Xb?
    c.*
    ?.?
    ?X?
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, b, c) && !play_attack_defend_n(color, 1, 1, *, *)

pattern Conn601
# Link a two-point jump with a move in its middle that the opponent cannot wedge.
diagram
    ?.?.?
    O.*.O
    ?.?.?
labels
    ?.?.?
    a.*.b
    ?.?.?
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 1, *, a, b) && play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn602
# Fill the two-point jump beside the opponent's stone before it breaks through.
diagram
    ?X??
    O*.O
    ????
labels
    ?X??
    a*.b
    ????
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn603
# Extend the wedging stone to a two-stone own string below.
diagram
    ?.?
    XOX
    .*.
    ?O?
    ?O?
labels
    ?.?
    acb
    .*.
    ?O?
    ?O?
anchor O
class CONNECTION
constraint !play_break_through_n(other, 1, *, a, *, b) || play_attack_defend_n(other, 1, 1, *, c)

pattern Conn604
# Close the two-point jump where the opponent's stones face it on both sides.
diagram
    ?X.?
    O*.O
    ?.X?
labels
    ?X.?
    a*.b
    ?.X?
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn605
# Make the large knight's move solid by the point next to the stone the opponent attacks.
diagram
    ?X..
    ?O*.
    ?..O
labels
    ?X..
    ?a*.
    ?..b
anchor O
class CONNECTION
constraint play_attack_defend_n(other, 1, 1, *, a) && !play_attack_defend2_n(color, 1, 1, *, a, b)

pattern Conn606
# Link under the opponent's stone between two own stones with a diagonal step,
# where the opponent's wedge at the gap beside its stone can be captured.
diagram
    O.X?
    .*.O
    ????
labels
    a.X?
    .*cb
    ????
anchor O
class CONNECTION
constraint !play_attack_defend2_n(color, 1, 2, *, pass, a, b) && play_attack_defend2_n(other, 1, 1, *, a, b)
    && play_attack_defend_n(color, 1, 2, *, c, c)

pattern Conn607
# Fill the gap of a two-point jump when the opponent's wedge would cut off a weak stone.
diagram
    ?.??
    O*.O
    ?X.?
labels
    ?.??
    a*.b
    ?X.?
anchor O
class CONNECTION
constraint play_attack_defend_n(other, 1, 2, *, pass, a) || play_attack_defend_n(other, 1, 2, *, pass, b)

pattern Conn608
# Extend the wedging stone out of the opponent's wall toward an own stone.
diagram
    XX?
    XOX
    .*.
    ?O?
labels
    XX?
    acb
    .*.
    ?O?
anchor X
class CONNECTION
constraint !play_break_through_n(other, 1, *, a, *, b) || play_attack_defend_n(other, 1, 1, *, c)

pattern Conn609
# Connect across the opponent's diagonal jump toward an own stone.
diagram
    O..
    X*X
    ..O
labels
    a..
    X*X
    ..b
anchor O
class CONNECTION
constraint !play_attack_defend_n(color, 1, 1, *, *) && play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn610
# Fill the middle of a three-point gap between two own stones under pressure.
diagram
    ?XX??
    O.*.O
    ?...?
labels
    ?XX??
    a.*.b
    ?...?
anchor O
class CONNECTION
constraint play_attack_defend_n(other, 1, 1, *, a) || play_attack_defend_n(other, 1, 1, *, b)

pattern Conn611
# Extend the wedging stone to an own stone that the opponent presses from the side.
diagram
    ?.?
    XOX
    .*.
    ?OX
labels
    ?.?
    acb
    .*.
    ?OX
anchor O
class CONNECTION
constraint !play_break_through_n(other, 1, *, a, *, b) || play_attack_defend_n(other, 1, 1, *, c)

pattern Conn701
# Connect the second-line hane to the wall when the opponent's cut would capture it.
diagram
    ?OX?
    ?OX?
    .*OX
    ..?.
    ----
labels
    ?OX?
    ?bX?
    .*aX
    ..?.
    ----
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn702
# Connect on the first line under a second-line stone that the opponent's hane cuts off.
diagram
    ?OX?
    ?.OX
    ?O*X
    ----
labels
    ?OX?
    ?.bX
    ?a*X
    ----
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn703
# Connect the second-line one-point jump against the peep from a lone first-line stone.
diagram
    ?.?
    O*O
    .X.
    ---
labels
    ?.?
    a*b
    .X.
    ---
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || !play_attack_defend_n(other, 1, 1, *, *)

pattern Conn704
# Connect the third-line one-point jump when the opponent peeps from both sides.
diagram
    ?X?
    O*O
    ?X?
    ...
    ---
labels
    ?X?
    a*b
    ?X?
    ...
    ---
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b)

pattern Conn705
# Connect underneath on the first line between two second-line stones.
diagram
    ?.?
    OXO
    O*.
    ---
labels
    ?.?
    OXb
    a*.
    ---
anchor O
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || play_attack_defend_n(other, 1, 1, *, b)

pattern Conn706
# Connect solidly on the second line where the opponent's first-line stone would cut.
diagram
    ?O??
    XO*X
    ..X?
    ----
labels
    ?b??
    Xa*X
    ..X?
    ----
anchor X
class CONNECTION
constraint play_attack_defend_n(other, 1, 1, *, a) || play_attack_defend_n(other, 1, 1, *, b)

pattern Conn707
# Connect three own stones at the point whose cut would break two links at once.
diagram
    ?O?
    O*O
    X?X
labels
    ?a?
    b*c
    X?X
anchor X
class CONNECTION
constraint play_attack_defend2_n(other, 1, 1, *, a, b) || play_attack_defend2_n(other, 1, 1, *, b, c)

pattern Conn708
# Connect the own diagonal where the opponent's cutting stone would be safe.
diagram
    ?XO
    XO*
    ?.?
labels
    ?Xa
    Xb*
    ?.?
anchor O
class CONNECTION
constraint !play_attack_defend_n(other, 1, 1, *, *) && (play_attack_defend_n(other, 1, 1, *, b) || play_attack_defend_n(other, 1, 1, *, a))

pattern Conn801
# Connect where the opponent's cut has been found possible.
diagram
    .O?
    O*?
    ???
labels
    .a?
    b*?
    ???
anchor O
class CONNECTION
constraint cut_possible(*, other) && play_attack_defend2_n(other, 1, 1, *, a, b)

# ---------------------------------------------------------------------------
# Cut: cuts decided by the liberties of the strings around them
# ---------------------------------------------------------------------------

pattern Cut101
# Cut between two opponent stones, one of them left in atari, each own stone below safe.
diagram
    ?.?
    X*X
    O.O
labels
    ?.?
    a*b
    c.d
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(c) > 1 && countlib(d) > 1 && (countlib(a) == 2 || countlib(b) == 2)

pattern Cut201
# Push through the opponent's two-point jump beside an own stone already inside it.
diagram
    ?.??
    X*OX
    ?.??
labels
    ?.??
    a*bX
    ?.??
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(b) > 2 && countlib(a) <= 3

pattern Cut302
# Crosscut on the second line joined to an own stone, the opponent's hane with two liberties.
diagram
    ?XO?
    O*X.
    ....
    ----
labels
    ?Xa?
    O*b.
    ....
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 1 && countlib(b) == 2

pattern Cut303
# Crosscut on the first line against the descent, the hane stone short of liberties.
diagram
    ?XO?
    .*X.
    ----
labels
    ?Xa?
    .*b.
    ----
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 1 && countlib(b) <= 2

pattern Cut501
# Push through the one-point jump when one of the opponent's stones has two liberties.
diagram
    ?O?
    X*X
    ...
labels
    ?c?
    a*b
    ...
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(c) > 1 && (countlib(a) == 2 || countlib(b) == 2)

pattern Cut601
# Crosscut where one of the opponent's diagonal stones has only two liberties.
diagram
    OX.
    X*.
    ...
labels
    aX.
    b*.
    ...
anchor X
class OWN_NOT_DEAD CUT
constraint countlib(a) > 1 && countlib(b) == 2

# ---------------------------------------------------------------------------
# AS: moves never to play, and shape penalties
# ---------------------------------------------------------------------------

pattern AS1
# First-line hane that only invites the opponent's cut: a shape penalty.
diagram
    ?OXX
    ..*.
    ----
labels
    ?OXX
    .a*.
    ----
anchor X
class SHAPE
shape -5
constraint play_attack_defend_n(color, 1, 2, *, a, *)

pattern AS2
# Never descend under the own stone where the descent is a self-atari: the stone's one
# liberty is the point beyond it.  (With opponent stones on all three sides the move would
# be legal only as a capture, which is no self-atari.)
diagram
    ?XO?
    X*.?
    ----
anchor X
constraint accurate_approxlib(*, color) <= 1
action add_antisuji_move(*)

pattern AS3
# Never fill the first-line liberty that lets the opponent put the own strings short of liberties.
diagram
    ?OO?
    *O.?
    ----
labels
    ?da?
    *bc?
    ----
anchor O
class OWN_NOT_DEAD OPPONENT_NOT_DEAD NO_SAFETY_CHECK
constraint lives(a) && lives(b) && play_attack_defend_n(color, 1, 2, *, c, *)
action add_antisuji_move(*); backfill_helper(*, c, d)

# ---------------------------------------------------------------------------
# Shape: pure shape values, positive for good shape and negative for bad
# shape (empty triangles, dumplings, crawling, playing into tiger's mouths)
# ---------------------------------------------------------------------------

pattern Shape1
# Empty triangle at the end of two own stones, unless it makes an eye.
diagram
    ???????
    ???????
    ??OO.??
    ??.*.??
    ???..??
    ???????
    ???????
labels
    ???????
    ???????
    ??OO.??
    ??a*.??
    ???..??
    ???????
    ???????
anchor O
shape -4
class SHAPE
constraint !eye_space(a)

pattern Shape2
# Solid connection of the own diagonal in an empty triangle where the cut would fail anyway.
diagram
    ???????
    ???????
    ??.O???
    ??O*.??
    ??...??
    ???????
    ???????
labels
    ???????
    ???????
    ??cO???
    ??O*.??
    ??...??
    ???????
    ???????
anchor O
shape -3
class SHAPE
constraint play_attack_defend_n(other, 1, 1, c, c)

pattern Shape3
# Capture the lone opponent stone to make the ponnuki, unless it is a ko.
diagram
    ???????
    ???????
    ????O??
    ???*XO?
    ????O??
    ???????
    ???????
anchor X
shape 7
class SHAPE
constraint !ko(*)

pattern Shape4
# Dumpling: fill the fourth point of the own square of stones, unless short of liberties.
# Nor where an own string beside the point outside the square is in atari:
# there the fill is the connection that saves it.
diagram
    ???????
    ???????
    ??OO???
    ??O*???
    ???????
    ???????
    ???????
labels
    ???????
    ???????
    ??Oa???
    ??O*b??
    ???c???
    ???????
    ???????
anchor O
shape -8
class SHAPE
constraint countlib(a) > 2 && (color_of(b) != color || countlib(b) > 1) && (color_of(c) != color || countlib(c) > 1)

pattern Shape5
# Tiger's mouth: the third stone around an empty point, open to one side.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??O.O??
    ???.???
    ???????
anchor O
shape 1
class SHAPE

pattern Shape6
# Bamboo joint beside the own two stones.
diagram
    ???????
    ???????
    ?O.O???
    ?O.*???
    ??..???
    ???????
    ???????
anchor O
shape 2
class SHAPE

pattern Shape7
# Knight's move from the head of the own two stones.
diagram
    ???????
    ???????
    ?...???
    ?..*???
    ?...???
    ?.O.???
    ?.O.???
anchor O
shape 1
class SHAPE

pattern Shape8
# Knight's move from a lone own stone in open space.
diagram
    ???????
    ???????
    ?....??
    ?..*.??
    ?....??
    ?.O..??
    ?....??
anchor O
shape 1
class SHAPE

pattern Shape9
# Hane at the head of the opponent's two stones beside the own two.
diagram
    ???????
    ???????
    ???????
    ??.*.??
    ??OX???
    ??OX???
    ???????
anchor X
shape 5
class SHAPE

pattern Shape9b
# Hane at the head of the opponent's three stones beside the own three.
diagram
    ???????
    ???????
    ???????
    ??.*.??
    ??OX???
    ??OX???
    ??OX???
anchor X
shape 4
class SHAPE

pattern Shape9c
# Turn in front of the opponent's two stones from the own stones that lead them.
diagram
    ???????
    ???????
    ??...??
    ??O*.??
    ??OX.??
    ???X???
    ???????
labels
    ???????
    ???????
    ??...??
    ??a*.??
    ??OX.??
    ???X???
    ???????
anchor X
shape 4
class SHAPE
constraint countlib(a) > 1

pattern Shape10
# Fill the own tiger's mouth with nothing of the opponent near: slack.
diagram
    ???????
    ??...??
    ??.O.??
    ??O*O??
    ??...??
    ???????
    ???????
anchor O
shape -2
class SHAPE

pattern Shape11
# One-point jump from a lone own stone that is not in atari.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??...??
    ??.O.??
    ???????
labels
    ???????
    ???????
    ??...??
    ??.*.??
    ??...??
    ??.a.??
    ???????
anchor O
shape 2
class SHAPE
constraint countlib(a) > 1

pattern Shape12
# Strike at the head of the opponent's two stones.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??.X.??
    ???X???
    ???????
labels
    ???????
    ???????
    ??...??
    ??.*.??
    ??.a.??
    ???X???
    ???????
anchor X
shape 2
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 2 && accurate_approxlib(*, color) > 2

pattern Shape12b
# Strike at the head of the opponent's two stones from beside the own stone.
diagram
    ???????
    ???????
    ??...??
    ??O*.??
    ??.X.??
    ???X???
    ???????
labels
    ???????
    ???????
    ??...??
    ??O*.??
    ??.a.??
    ???X???
    ???????
anchor X
shape 3
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 2 && accurate_approxlib(*, color) > 2

pattern Shape13
# Empty triangle pushing into the opponent's stone while the own stones have room.
diagram
    ???????
    ???????
    ??OO.??
    ??.*X??
    ???..??
    ???????
    ???????
labels
    ???????
    ???????
    ??aO.??
    ??.*X??
    ???..??
    ???????
    ???????
anchor X
shape -3
class SHAPE
constraint countlib(a) > 2

pattern Shape14
# Push into the opponent's tiger's mouth: self-atari that takes no liberty the opponent needs.
diagram
    ???????
    ???????
    ???X???
    ??X*X??
    ???.???
    ???????
    ???????
labels
    ???????
    ???????
    ???a???
    ??b*c??
    ???.???
    ???????
    ???????
anchor X
shape -20
class NO_SAFETY_CHECK SHAPE
constraint accurate_approxlib(*, color) == 1 && countlib(a) > 2 && countlib(b) > 2 && countlib(c) > 2

pattern Shape15
# Extend from the own two stones into a bent three that leaves an empty triangle toward the opponent.
diagram
    ???????
    ???????
    ??...??
    ??O*.??
    ??OX.??
    ??...??
    ???????
labels
    ???????
    ???????
    ??...??
    ??a*.??
    ??OX.??
    ??...??
    ???????
anchor X
shape -1
class SHAPE
constraint countlib(a) > 3

pattern Shape16
# Solid extension from the own two stones in open space: slow.
diagram
    ???????
    ???...?
    ???.*.?
    ???.O.?
    ???.O.?
    ???...?
    ???????
anchor O
shape -1
class SHAPE

pattern Shape17
# Diagonal move toward the centre from the own stone pressed by an opponent stone, where the own stone is safe.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??O..??
    ??X..??
    ???????
labels
    ???????
    ???????
    ??...??
    ??.*.??
    ??a..??
    ??X..??
    ???????
anchor X
shape 2
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 2

pattern Shape18
# Counter-hane on the opponent's hane, when the own stones can stand the crosscut.
diagram
    ???????
    ???????
    ??...??
    ??.*X??
    ??XO.??
    ??.O.??
    ???????
labels
    ???????
    ???????
    ??...??
    ??.*X??
    ??XO.??
    ??.a.??
    ???????
anchor X
shape 2
class SHAPE
constraint countlib(a) > 2

pattern Shape18b
# Extend instead of connecting after the opponent's crosscut: the extension is the shape move.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??.OX??
    ??.XO??
    ???????
labels
    ???????
    ???????
    ??...??
    ??.*.??
    ??.aX??
    ??.XO??
    ???????
anchor X
shape 3
class SHAPE
constraint countlib(a) == 2

pattern Shape19
# Extend the own stone into the opponent's tiger's mouth, leaving the string in atari for nothing.
diagram
    ???????
    ???????
    ???X???
    ??O*X??
    ???X???
    ???????
    ???????
labels
    ???????
    ???????
    ???a???
    ??O*b??
    ???c???
    ???????
    ???????
anchor X
shape -15
class NO_SAFETY_CHECK SHAPE
constraint accurate_approxlib(*, color) == 1 && countlib(a) > 2 && countlib(b) > 2 && countlib(c) > 2

pattern Shape20
# Diagonal move from a lone own stone in open space.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??O..??
    ??...??
    ???????
anchor O
shape 1
class SHAPE

pattern Shape21
# Tiger's mouth with the move on its side, the mouth opening away from the move's partner.
diagram
    ???????
    ???????
    ???.O??
    ??.*.O?
    ???...?
    ???????
    ???????
anchor O
shape 3
class SHAPE

pattern Shape22
# Push the opponent's stone from behind along its line: it just extends.
diagram
    ???????
    ??...??
    ??.X.??
    ??.*.??
    ??.O.??
    ???????
    ???????
labels
    ???????
    ??...??
    ??.a.??
    ??.*.??
    ??.O.??
    ???????
    ???????
anchor X
shape -2
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 2

pattern Shape23
# Hane at the opponent's attachment to the own stone.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??OX.??
    ??...??
    ???????
anchor X
shape 2
class SHAPE

pattern Shape24
# Fill the own one-point jump in open space: slow.
diagram
    ???????
    ???????
    ??...??
    ?.O*O.?
    ??...??
    ???????
    ???????
anchor O
shape -2
class SHAPE

pattern Shape25
# Fill a gap of the own bamboo joint while the stones have room: slow.
diagram
    ???????
    ???????
    ??O.O??
    ??O*O??
    ???.???
    ???????
    ???????
labels
    ???????
    ???????
    ??a.O??
    ??O*O??
    ???.???
    ???????
    ???????
anchor O
shape -3
class SHAPE
constraint countlib(a) > 2

pattern Shape26
# Solid extension from a lone own stone in open space, where a jump would do.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??.O.??
    ??...??
    ???????
labels
    ???????
    ???????
    ??...??
    ??.*.??
    ??.a.??
    ??...??
    ???????
anchor O
shape -1
class SHAPE
constraint countlib(a) > 2

pattern Shape27
# Capture the two opponent stones inside the own ring of stones.
diagram
    ???????
    ???????
    ????OO?
    ???*XXO
    ????OO?
    ???????
    ???????
anchor X
shape 4
class SHAPE

pattern Shape28
# Move that makes two tiger's mouths at once with the own stones.
diagram
    ???????
    ???????
    ??..O??
    ??.*..?
    ??O.O??
    ???.???
    ???????
labels
    ???????
    ???????
    ??..a??
    ??.*..?
    ??O.O??
    ???.???
    ???????
anchor O
shape 2
class SHAPE
constraint countlib(a) > 1

pattern Shape29
# Attach to a lone opponent stone in open space: it only strengthens the stone.
diagram
    ???????
    ??...??
    ??.X.??
    ??.*.??
    ??...??
    ???????
    ???????
labels
    ???????
    ??...??
    ??.a.??
    ??.*.??
    ??...??
    ???????
    ???????
anchor X
shape -2
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 3

pattern Shape30
# Turn under the opponent's lone stone beside the own stone, while the opponent's stone has room.
diagram
    ???????
    ??...??
    ??.X.??
    ??O*.??
    ??...??
    ???????
    ???????
labels
    ???????
    ??...??
    ??.a.??
    ??O*.??
    ??...??
    ???????
    ???????
anchor X
shape 1
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 3

pattern Shape31
# Extend the own two stones ahead in the race of heads beside the opponent's two.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??.OX??
    ??.OX??
    ???????
anchor X
shape 1
class SHAPE

pattern Shape32
# Empty triangle turning in front of the own two stones, away from any opponent stone.
diagram
    ???????
    ???????
    ???...?
    ???*O.?
    ???.O.?
    ???...?
    ???????
labels
    ???????
    ???????
    ???...?
    ???*a.?
    ???bO.?
    ???...?
    ???????
anchor O
shape -3
class SHAPE
constraint countlib(a) > 2 && !eye_space(b)

pattern Shape33
# Make the own stones a two-by-three clump: heavy.
diagram
    ???????
    ??OO???
    ??OO???
    ??O*???
    ???????
    ???????
    ???????
anchor O
shape -4
class SHAPE

pattern Shape34
# Fill the own eye inside the own stones.  Not where the point is the last
# liberty of one of the stones: there the fill is the connection that saves
# that string.
diagram
    ???????
    ???????
    ???O???
    ??O*O??
    ???O???
    ???????
    ???????
labels
    ???????
    ???????
    ???a???
    ??b*c??
    ???d???
    ???????
    ???????
anchor O
shape -10
class OWN_NOT_DEAD SHAPE
constraint eye_space(*) && countlib(a) > 1 && countlib(b) > 1 && countlib(c) > 1 && countlib(d) > 1

pattern Shape35
# Diagonal move from the own stone past the opponent's stone, toward open space.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??O.X??
    ??...??
    ???????
anchor X
shape 1
class SHAPE

pattern Shape36
# Crawl along the second line from a lone own stone under the opponent's third-line stones, while it is not in atari.
diagram
    ?.XX.?
    ?.O*.?
    ?....?
    ------
labels
    ?.XX.?
    ?.a*.?
    ?....?
    ------
anchor X
shape -4
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 1

pattern Shape37
# Extend from the own stone the opponent has attached to beside, away from the attachment.
diagram
    ???????
    ???????
    ???...?
    ???.*.?
    ???.OX?
    ???...?
    ???????
anchor X
shape 1
class SHAPE

pattern Shape38
# Hane against the opponent's stone that makes a tiger's mouth with the own stones.
diagram
    ???????
    ???????
    ??...??
    ??.*X??
    ??O.O??
    ???.???
    ???????
anchor X
shape 3
class SHAPE

pattern Shape39
# Empty triangle beside the opponent's stone that the own stones do not need.
diagram
    ???????
    ???X.??
    ??OO.??
    ??.*.??
    ???..??
    ???????
    ???????
labels
    ???????
    ???X.??
    ??aO.??
    ??.*.??
    ???..??
    ???????
    ???????
anchor X
shape -3
class SHAPE
constraint countlib(a) > 2

pattern Shape40
# Crawl along the first line from a lone own stone under the opponent's second-line stones.
diagram
    ??XX.?
    ?.O*.?
    ------
anchor X
shape -6
class SHAPE

pattern Shape41
# Crawl further along the second line behind three own stones under the opponent's wall.
diagram
    XXXX.
    OOO*.
    ....?
    -----
anchor X
shape -5
class SHAPE

pattern Shape42
# Bamboo joint from the own one-point jump's stone beside an opponent stone.
diagram
    ???????
    ???????
    ?O.O???
    ?O.*???
    ??.X???
    ???????
    ???????
anchor X
shape 4
class SHAPE

pattern Shape43
# Empty triangle on the second line beside the own two stones standing up from it.
diagram
    ?...
    ?O..
    ?O*.
    ?...
    ----
anchor O
shape -4
class SHAPE

pattern Shape44
# Solid extension from the own string with few liberties into the open, where the jump would be cut.
diagram
    ???????
    ???????
    ??...??
    ??.*.??
    ??XOX??
    ??...??
    ???????
labels
    ???????
    ???????
    ??...??
    ??.*.??
    ??XaX??
    ??...??
    ???????
anchor X
shape 2
class OWN_NOT_DEAD SHAPE
constraint countlib(a) < 4

pattern Shape45
# Tiger's mouth on the third line facing the edge.
diagram
    ?...?
    ?.*.?
    ?O.O?
    ?...?
    ?...?
    -----
anchor O
shape 1
class SHAPE

pattern Shape46
# Tiger's mouth on the second line facing the edge, where the own stones have room.
diagram
    ?...?
    ?.*.?
    ?O.O?
    ?...?
    -----
labels
    ?...?
    ?.*.?
    ?a.O?
    ?...?
    -----
anchor O
shape 2
class SHAPE
constraint countlib(a) > 2

pattern Shape47
# Bamboo joint on the second and third lines.
diagram
    ?...?
    ?O.O?
    ?O.*?
    ??..?
    -----
anchor O
shape 3
class SHAPE

pattern Shape48
# Bamboo joint on the third and fourth lines.
diagram
    ?...?
    ?O.O?
    ?O.*?
    ??..?
    ?...?
    -----
anchor O
shape 3
class SHAPE

pattern Shape49
# Dumpling on the first and second lines, unless the own stones are short of liberties.
# Nor where an own string beside the point on the first line is in atari:
# there the fill is the connection that saves it.
diagram
    ?OO?
    ?O*?
    ----
labels
    ?Oa?
    ?O*b
    ----
anchor O
shape -6
class SHAPE
constraint countlib(a) > 2 && (color_of(b) != color || countlib(b) > 1)

pattern Shape50
# Capture the opponent's first-line stone to make the ponnuki at the edge.
diagram
    ??O?
    ?*XO
    ----
anchor X
shape 4
class SHAPE

pattern Shape51
# Empty triangle on the first line under the own second-line stone.
diagram
    ?O..
    ?O*.
    ----
anchor O
shape -3
class SHAPE

pattern Shape52
# Crawl along the first line behind two own stones under the opponent's second-line stones.
diagram
    XXX.
    OO*.
    ----
labels
    XXX.
    aO*.
    ----
anchor X
shape -7
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 1

pattern Shape53
# Diagonal step up from the own first-line stone to the second line.
diagram
    ?...?
    ?.*.?
    ?O..?
    -----
anchor O
shape 1
class SHAPE

pattern Shape54
# Diagonal step from the own third-line stone to the fourth line, in open space.
diagram
    ?...?
    ?.*.?
    ?O..?
    ?...?
    ?...?
    -----
anchor O
shape 1
class SHAPE

pattern Shape55
# Hane under the opponent's third-line stone from the own third-line stone, where the own stone has room.
diagram
    ?...?
    ?OX.?
    ?.*.?
    ?...?
    -----
labels
    ?...?
    ?aX.?
    ?.*.?
    ?...?
    -----
anchor O
shape 2
class SHAPE
constraint countlib(a) > 2

pattern Shape56
# Hane at the head of the opponent's two stones standing on the first and second lines.
diagram
    ?...?
    ?.*.?
    ?OX.?
    ?OX.?
    -----
anchor X
shape 4
class SHAPE

pattern Shape57
# Slack descent from the third line to the second under the own stone.
diagram
    ?...?
    ?.O.?
    ?.*.?
    ?...?
    -----
anchor O
shape -1
class SHAPE

pattern Shape58
# Block the head of the opponent's lone second-line stone along the third line, where the own stone has room.
diagram
    ?...?
    ?O*.?
    ?.X.?
    ?...?
    -----
labels
    ?...?
    ?a*.?
    ?.X.?
    ?...?
    -----
anchor X
shape 2
class OWN_NOT_DEAD SHAPE
constraint countlib(a) > 2

pattern Shape59
# One-point jump along the third line, with two lines beyond the move (next
# to the corner it would land on the 3-2 point).
diagram
    ?...??
    ?O.*.?
    ?....?
    ?....?
    ------
anchor O
shape 1
class SHAPE

pattern Shape60
# Empty triangle on the third line bending toward the edge.
diagram
    ?...?
    ?OO.?
    ?.*.?
    ?...?
    ?...?
    -----
anchor O
shape -3
class SHAPE

pattern Shape61
# Tiger's mouth on the second line opening to the edge, with the move on its side.
diagram
    ?..O?
    ?.*.O
    ??...
    -----
anchor O
shape 2
class SHAPE

pattern Shape62
# Descend to the first line from the own second-line stone in open space: slow.
diagram
    ?...?
    ?.O.?
    ?.*.?
    -----
anchor O
shape -1
class SHAPE

pattern Shape63
# Crawl along the second line behind two own stones under the opponent's third-line stones.
diagram
    ?XXX.
    .OO*.
    ?....
    -----
anchor O
shape -4
class SHAPE

pattern Shape64
# Knight's move on the fourth line from the own third-line stone, in open space,
# with two lines beyond the move (next to the corner it would land on the
# second line of the other side).
diagram
    ?....?
    ?..*.?
    ?O...?
    ?....?
    ?....?
    ------
anchor O
shape 1
class SHAPE

pattern Shape65
# Extend on the third line from the own stone the opponent's fourth-line stone presses, while it has room.
diagram
    ?.X.?
    ?.O*?
    ?...?
    ?...?
    -----
labels
    ?.X.?
    ?.a*?
    ?...?
    ?...?
    -----
anchor O
shape 1
class OPPONENT_NOT_DEAD SHAPE
constraint countlib(a) > 2

pattern Shape66
# Turn on the third line in front of the opponent's second-line stones.
diagram
    ?...?
    ?O*.?
    ?OX.?
    ?OX.?
    -----
anchor O
shape 2
class SHAPE

pattern Shape67
# Empty triangle on the second line under the own third-line stones.
diagram
    ?OO?
    ?.*?
    ?..?
    ----
anchor O
shape -4
class SHAPE

pattern Shape68
# Knight's move down to the second line from the own fourth-line stone.
diagram
    ?.O.?
    ?...?
    ?*..?
    ?...?
    -----
anchor O
shape 1
class SHAPE

pattern Shape69
# Bamboo joint along the first and second lines.
diagram
    ?O.O?
    ?O.*?
    -----
anchor O
shape 2
class SHAPE

pattern Shape70
# Third-line hane that makes a tiger's mouth with the own stones against the opponent's stone.
diagram
    ?...?
    ?.*X?
    ?O.O?
    ?...?
    -----
anchor O
shape 3
class OWN_NOT_DEAD SHAPE

# ---------------------------------------------------------------------------
# Sente: moves valued by what they threaten next (follow-up) or by what they
# take away from the opponent (reverse follow-up)
# ---------------------------------------------------------------------------

pattern Sente1
# Peep at the opponent's one-point jump from the diagonal of an own stone, threatening to cut through.
diagram
    O...?
    ?.*.?
    ?X.X?
labels
    O...?
    ?.*.?
    ?a.b?
anchor X
followup 7
class OPPONENT_NOT_DEAD FOLLOWUP
constraint countlib(a) > 2 && countlib(b) > 2 && safe_move(*, color)

pattern Sente1b
# Peep at the opponent's one-point jump with an own stone behind it: the cut is a real threat.
diagram
    ?.*.?
    ?X.X?
    ?.O.?
labels
    ?.*.?
    ?acb?
    ?.O.?
anchor X
followup 10
class OPPONENT_NOT_DEAD FOLLOWUP
constraint countlib(a) > 2 && countlib(b) > 2 && safe_move(c, color)

pattern Sente1c
# Peep at the opponent's knight's move, threatening to push through and cut,
# with room beyond the move (on the first two lines, under a knight's move
# of the second and third or the third and fourth lines, the push and cut
# lead nowhere).
diagram
    ?????
    ?????
    ?.*..
    ?X...
    ?..X?
labels
    ?????
    ?????
    ?.*..
    ?ac..
    ?..b?
anchor X
followup 5
class OPPONENT_NOT_DEAD FOLLOWUP
constraint countlib(a) > 2 && countlib(b) > 2 && safe_move(c, color)

pattern Sente2
# Atari on the opponent's stone pressed against the own stones, forcing it out.
diagram
    ?.??
    *XO?
    ?O??
labels
    ?.??
    *aO?
    ?O??
anchor X
followup 6
class OPPONENT_NOT_DEAD FOLLOWUP
constraint countlib(a) == 2 && safe_move(*, color)

pattern Sente3
# Connect the own one-point jump the opponent's two stones press against, before the cut comes in sente.
diagram
    ?...?
    .O*O.
    ..XX.
    ?...?
anchor O
reverse_followup 5
class OWN_NOT_DEAD STRATEGICAL_DEFENSE REVERSE_FOLLOWUP

pattern Sente4
# Connect the own diagonal at the point the opponent touches, before its atari from outside comes in sente.
diagram
    ?O.?
    O*X?
    ?.??
labels
    ?a.?
    O*X?
    ?.??
anchor O
reverse_followup 5
class REVERSE_FOLLOWUP
constraint countlib(a) < 4

pattern Sente5
# Mend the own knight's-move link the opponent has pushed against, before it cuts in sente.
diagram
    ?O??
    X*.?
    ?.O?
labels
    ?a??
    X*.?
    ?.b?
anchor O
reverse_followup 5
class REVERSE_FOLLOWUP
constraint countlib(a) < 4 || countlib(b) < 4

pattern Sente6
# Hane at the head of the opponent's two stones beside the own two.
diagram
    ?????
    ?...?
    ?.*.?
    ?OX.?
    ?OX??
labels
    ?????
    ?...?
    ?.*.?
    ?OX.?
    ?Oa??
anchor O
followup 7
class OWN_NOT_DEAD FOLLOWUP
constraint countlib(a) > 2 && safe_move(*, color)

pattern Sente7
# Atari on the opponent's two stones inside the own stones, forcing them out.
diagram
    ?..?
    OX*.
    OXO?
    ?O??
labels
    ?..?
    Oa*.
    OXO?
    ?O??
anchor X
followup 6
class OPPONENT_NOT_DEAD FOLLOWUP
constraint countlib(a) == 2 && safe_move(*, color) && !attack_code(a)

pattern Sente8
# First-line hane under the opponent's lone second-line stone, threatening to push in.
diagram
    ?....
    ?OX..
    ?.*..
    -----
labels
    ?....
    ?OX..
    ?.*..
    -----
anchor O
followup 5
class OWN_NOT_DEAD FOLLOWUP
constraint safe_move(*, color)

pattern Sente9
# Extend solidly from the own stone the opponent has hit, keeping the cut behind the opponent's stone as a threat.
diagram
    ?...?
    ?.*.?
    ?XO.?
    ?.X.?
anchor O
followup 5
shape 1
class FOLLOWUP SHAPE

pattern Sente10
# Hane on the third line at the head of the opponent's second-line stone, threatening to push it down.
diagram
    ?...?
    ?O*.?
    ?OX.?
    ?...?
    -----
anchor X
followup 6
class OPPONENT_NOT_DEAD FOLLOWUP
constraint safe_move(*, color)

pattern Sente11
# Second-line atari on the opponent's stone wedged between own stones, threatening to capture it.
diagram
    ?...?
    ...OX
    ..*XO
    .....
    -----
labels
    ?...?
    ...OX
    ..*aO
    .....
    -----
anchor X
followup 5
class FOLLOWUP
constraint countlib(a) == 2 && safe_move(*, color)

pattern Sente12
# Atari on the opponent's two-liberty stone between own stones: it must extend, and the threat stays.
diagram
    ?O?
    *X.
    ?O?
labels
    ?O?
    *a.
    ?O?
anchor X
class OPPONENT_NOT_DEAD NO_SAFETY_CHECK
constraint countlib(a) == 2 && !attack_code(a) && safe_move(*, color)
action threaten_to_capture_helper(*, a)

pattern Sente13
# Extend the own two-liberty stone between opponent stones before the opponent's atari.
diagram
    ?.X?
    .*O.
    ?.X?
labels
    ?.X?
    .*a.
    ?.X?
anchor O
class OWN_NOT_DEAD NO_SAFETY_CHECK
constraint countlib(a) == 2 && !attack_code(a) && accurate_approxlib(*, color) > 2 && safe_move(*, other) && safe_move(*, color)
action defend_against_atari_helper(*, a)

pattern Sente13b
# Extend the own two-liberty second-line stone before the opponent's atari from above.
diagram
    ?.X?
    .*OX
    ?..?
    ----
labels
    ?.X?
    .*aX
    ?..?
    ----
anchor O
class OWN_NOT_DEAD NO_SAFETY_CHECK
constraint countlib(a) == 2 && !attack_code(a) && accurate_approxlib(*, color) > 2 && safe_move(*, other) && safe_move(*, color)
action defend_against_atari_helper(*, a)

pattern Sente14
# First-line atari on the opponent's stone under an own stone, threatening to capture it.
diagram
    ?O..
    ?X*.
    ----
labels
    ?O..
    ?a*.
    ----
anchor O
followup 6
class OPPONENT_NOT_DEAD FOLLOWUP
constraint countlib(a) == 2 && safe_move(*, color)

pattern Sente15
# Descend to the first line to stop the opponent's first-line hane before it comes in sente.
diagram
    ?X..?
    ?XO.?
    ?.*.?
    -----
labels
    ?a..?
    ?XO.?
    ?.*.?
    -----
anchor O
reverse_followup 5
class REVERSE_FOLLOWUP
constraint countlib(a) > 1

# ---------------------------------------------------------------------------
# DD: double threats: capture one of two strings, or defend both
# ---------------------------------------------------------------------------

pattern DD1
# Double threat on two opponent strings that touch the move: they cannot both be saved.
diagram
    ?.?
    .*X
    ?X?
labels
    ?.?
    .*a
    ?b?
anchor X
class OPPONENT_NOT_DEAD
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)
action add_attack_either_move(*, a, b)

pattern DD2
# Defend two own strings at the point where the opponent's move would win one of them.
diagram
    ?.?
    .*O
    ?O?
labels
    ?.?
    .*a
    ?b?
anchor O
class OWN_NOT_DEAD SAFE_FOR_OPPONENT
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD2b
# Defend two own strings on either side of the move against the opponent's double threat.
diagram
    ?.?
    O*O
    ?.?
labels
    ?.?
    a*b
    ?.?
anchor O
class OWN_NOT_DEAD
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD3
# Atari on one opponent string that also threatens the string beside it.
diagram
    ?X.?
    X*.?
    ?O.?
labels
    ?a.?
    b*.?
    ?O.?
anchor X
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)
action add_attack_either_move(*, a, b)

pattern DD4
# Defend both own stones that the opponent's diagonal move would split and attack.
diagram
    ?O?
    .*O
    ?X?
labels
    ?a?
    .*b
    ?X?
anchor O
class OWN_NOT_DEAD
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD5
# Cut that leaves two opponent strings each short of liberties.
diagram
    ?XO?
    ?*X?
    ?O..
labels
    ?aO?
    ?*b?
    ?O..
anchor X
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)
action add_attack_either_move(*, a, b)

pattern DD6
# Connect where the opponent's cut would threaten two own strings at once.
diagram
    ?OX?
    ?*O?
    ?...
labels
    ?aX?
    ?*b?
    ?...
anchor O
class OWN_NOT_DEAD
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD7
# Peep that threatens both to cut and to capture the opponent's stones.
diagram
    ?X.X?
    ?.*.?
    ?...?
labels
    ?a.b?
    ?.*.?
    ?...?
anchor X
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)
action add_attack_either_move(*, a, b)

pattern DD8
# Connect two own weak stones at the point between them, saving both.
diagram
    ?O*O?
    ?X.X?
    ?...?
labels
    ?a*b?
    ?X.X?
    ?...?
anchor O
class OWN_NOT_DEAD
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD9
# Attach between two weak opponent stones, threatening to capture either.
diagram
    ?X.?
    ?.*X
    ?...
labels
    ?a.?
    ?.*b
    ?...
anchor X
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)
action add_attack_either_move(*, a, b)

pattern DD10
# Defend the own stones on both sides of the opponent's wedge.
diagram
    ?O?
    X*X
    ?O?
    ?X?
labels
    ?a?
    X*X
    ?b?
    ?X?
anchor O
class OWN_NOT_DEAD
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD11
# Double atari on the first line against two opponent strings.
diagram
    ?X.X?
    ?X*X?
    -----
labels
    ?X.X?
    ?a*b?
    -----
anchor X
constraint !play_attack_defend2_n(color, 0, 1, *, a, b)
action add_attack_either_move(*, a, b)

pattern DD12
# Connect on the first line where the opponent's move would threaten two own strings.
diagram
    ?O.O?
    ?O*O?
    -----
labels
    ?O.O?
    ?a*b?
    -----
anchor O
class OWN_NOT_DEAD
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD13
# Defend two own stones with a move that is heavy but saves both.
diagram
    ?O.?
    ?.*O
    ?.X.
labels
    ?a.?
    ?.*b
    ?.X.
anchor O
class SHAPE
shape -1
constraint !play_attack_defend2_n(other, 0, 1, *, a, b)
action add_defend_both_move(*, a, b)

pattern DD14
# Solid connection that covers two cutting points at once.
diagram
    ?XO?
    O*.?
    ?OX?
anchor O
class OWN_NOT_DEAD SHAPE
shape 2

# ---------------------------------------------------------------------------
# Temp: moves with a maximum value, and points marked never to play
# ---------------------------------------------------------------------------

pattern Temp1
# Fill a neutral point on the first line between the own and the opponent's stones: worth at most one point.
diagram
    ?OX?
    O*X.
    ----
anchor O
class MAX_VALUE
maxvalue 1

pattern Temp2
# Hane on the first line in the corner: a small move, worth at most three points.
# The point beyond the opponent's stone is empty: with an own stone there the
# stone is in atari and the move captures it, and with an opponent stone there
# the string it joins may be in atari as well; a capture may be worth much more.
diagram
    ???.|
    ..OX|
    ...*|
    ----+
anchor O
class OPPONENT_NOT_DEAD MAX_VALUE
maxvalue 3

pattern Temp3
# Fill the middle of an own dumpling shape: very bad shape.
diagram
    ?OO?
    ?O*?
    ?...
anchor O
class SHAPE
shape -10

pattern Temp3a
# A first-line move between strong strings is worth little.
diagram
    ?OX?
    X*.X
    ----
labels
    ?bc?
    a*.d
    ----
anchor O
class OPPONENT_NOT_DEAD MAX_VALUE
maxvalue 8
constraint countlib(a) > 2 && countlib(c) > 2 && countlib(d) > 2 && countlib(b) > 3

pattern Temp4
# A point between strong strings on all sides is worth at most its local value.
diagram
    ?OX?
    X*.X
    ?OX?
labels
    ?bd?
    a*.e
    ?cf?
anchor X
class OPPONENT_NOT_DEAD MAX_VALUE
maxvalue 25
constraint countlib(a) > 2 && countlib(e) > 2 && countlib(d) > 2 && countlib(f) > 2 && countlib(b) > 3 && countlib(c) > 3

pattern Temp5
# Never fill a point of the own closed corner.
diagram
    |.O
    |*O
    +--
anchor O
action add_antisuji_move(*)

pattern Temp6
# Never fill the own true eye at the corner point: it only takes a liberty
# from the string around it.
diagram
    OO|
    O*|
    --+
anchor O
action add_antisuji_move(*)

pattern Temp7a
# Never descend into the opponent's first-line eye space of an alive group: the wall around the
# two points also holds a real eye beside them.  Without that eye the descent may be the move
# that fills the group's last liberties in a race.
diagram
    XXXXXX
    X*.X.X
    ------
anchor X
action add_antisuji_move(*)

pattern Temp7b
# Never play on the first line beside an own live group when the opponent has stones beyond: it only loses a liberty.
diagram
    O.?????
    ...????
    ..*....
    -------
labels
    a.??bcd
    ...?efg
    ..*....
    -------
anchor O
constraint lives(a) && somewhere(other, 5, b, c, d, e, f, g)
action add_antisuji_move(*)

pattern Temp8
# Block at the edge between two settled groups: worth at most twelve points.
diagram
    ?OX?
    ?*X?
    ?.X.
    ----
anchor O
class OPPONENT_NOT_DEAD MAX_VALUE
maxvalue 12
