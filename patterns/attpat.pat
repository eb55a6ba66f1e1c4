# Tactical attack patterns.
#
# Matched for the attacker at every stone of the other colour when the worms
# are made; each pattern proposes a move that may capture an X string with
# at most four liberties, and the attack callback verifies it by reading.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the attacker)         X  opponent stone (the string to capture)
#   .  empty point                      *  the move (an empty point)
#   o  own stone or empty               x  opponent stone or empty
#   ?  any content, but on the board
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# Coordinates in "order" lists and offsets are (row, column) from the
# anchor, the first X stone in reading order: row down, column right.
# Labels (letters in the label diagram) name points for constraints and
# actions; "*" is the move point.

database attpat

pattern Attack1
# Net (geta) around an X stone that has two liberties, next to a captured-looking X.
diagram
    XOO?
    OX..
    O.*?
    ?.??
anchor X
trfno 8
class BLOCKS_OWN_INFLUENCE
order X(1,1) X(0,0) O(1,0) O(0,2) O(0,1) O(2,0) .(1,3) .(1,2) .(2,1) .(2,2) .(3,1)

pattern Attack2
# Atari from below that drives the X string along the edge into the own stones.
diagram
    OOXX
    .XO*
    ....
    ----
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,1) X(0,0) X(1,-1) O(0,-1) O(1,0) O(0,-2) .(1,1) .(2,-2) .(2,-1) .(2,0) .(2,1) .(1,-2)

pattern Attack3
# Bent three in the corner enclosed by three X stones: take its vital point.
diagram
    |X??
    |.X?
    |*.X
    +---
anchor X
trfno 8
class BLOCKS_OWN_INFLUENCE
order X(2,2) X(1,1) X(0,0) .(2,1) .(2,0) .(1,0)

pattern Attack4
# Atari from the open side on two X stones that touch own stones.
diagram
    *OX
    .XO
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,0) X(1,-1) O(0,-1) O(1,0) .(1,-2) .(0,-2)

pattern Attack5
# First-line atari that cuts an X stone off along the side.
diagram
    |.X
    |XO
    |*.
    |.X
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,0) X(1,-1) X(3,0) O(1,0) .(2,0) .(3,-1) .(2,-1) .(0,-1)

pattern Attack6
# Block the X stone's way out between two own stones.
diagram
    ?X
    ?O
    X*
    O.
anchor X
class BLOCKS_OWN_INFLUENCE
order X(2,-1) X(0,0) O(3,-1) O(1,0) .(3,0) .(2,0)

pattern Attack7
# An X shape at the edge whose eye space collapses; the helper corrects a
# neighbouring attack instead of proposing this one.
diagram
    ?XX
    X.X
    .*.
    ---
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,1) X(1,-1) X(1,1) X(0,0) .(2,-1) .(2,0) .(2,1) .(1,0)
helper indirect_helper

pattern Attack8
# Edge placement against three X strings; the action withdraws the attack
# on each string that the answer at d saves.
diagram
    ?XX?
    X.*.
    ?X..
    ----
labels
    ?aX?
    b.*d
    ?c..
    ----
anchor X
order X(0,1) X(1,-1) X(0,0) X(2,0) .(1,2) .(1,0) .(1,1) .(2,1) .(2,2)
action
    if (attack_code(a) && !play_attack_defend_n(color, 1, 2, *, d, a))
        remove_attack_move(*, a);
    if (attack_code(b) && !play_attack_defend_n(color, 1, 2, *, d, b))
        remove_attack_move(*, b);
    if (attack_code(c) && !play_attack_defend_n(color, 1, 2, *, d, c))
        remove_attack_move(*, c);

pattern Attack9
# Hane at the edge beside an X stone that cuts into the own shape; the
# action withdraws the attack when the answer at b saves it.
diagram
    ?O??
    XOX*
    ?...
    ----
labels
    ?O??
    XOa*
    ?b..
    ----
anchor X
order X(0,0) X(0,2) O(0,1) O(-1,1) .(1,1) .(1,2) .(1,3) .(0,3)
action
    if (attack_code(a) && !play_attack_defend_n(color, 1, 2, *, b, a))
        remove_attack_move(*, a);

pattern Attack10
# Diagonal move that nets an X stone pressed against three own stones.
diagram
    ?O.
    OX.
    O.*
    ?.?
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,0) O(0,-1) O(-1,0) O(1,-1) .(-1,1) .(0,1) .(1,0) .(1,1) .(2,0)

pattern Attack11
# Loose net over two X stones between two own stones.
diagram
    o..??
    O.*.?
    ?X..o
    ?X.oo
    ??O??
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,0) X(1,0) O(-1,-1) O(2,1) o(-2,-1) o(0,3) o(1,2) o(1,3) .(0,2) .(-1,2) .(-2,1) .(1,1) .(-2,0) .(-1,0) .(-1,1) .(0,1)

pattern Attack13
# An X stone on the second line under the edge: block its way along the
# first line between two own stones.
diagram
    ----
    ....
    X...
    O*.O
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,0) O(1,3) O(1,0) .(-1,3) .(-1,2) .(-1,0) .(0,3) .(-1,1) .(0,1) .(1,1) .(1,2) .(0,2)

pattern Attack14
# An X stone surrounded on three sides: close its last way out diagonally.
diagram
    ?.?
    *.O
    OXO
    ?O?
anchor X
class BLOCKS_OWN_INFLUENCE
order X(0,0) O(0,1) O(-1,1) O(0,-1) O(1,0) .(-1,0) .(-1,-1) .(-2,0)

pattern Attack15
# An X string in atari at the edge, cut by an own stone: take its last liberty
# from the outside.
diagram
    XOX
    X.*
    ---
labels
    aOX
    X.*
    ---
anchor X
class BLOCKS_OWN_INFLUENCE
order X(1,0) X(0,2) X(0,0) O(0,1) .(1,2) .(1,1)
constraint countlib(a) == 1
