# Endgame patterns.
#
# Matched at every stone by the endgame pattern matcher when the best move
# found so far is worth a few points at most, never while a finished game
# is played out.  Each pattern names a local move that gains a point or
# two: blocking or reducing territory, descending to the edge, filling a
# false eye, making a half eye real; each carries a minimum territorial
# value and, for some, a followup or reverse followup value.  The shape
# callback of the move generator turns the classes and values into move
# reasons.
#
# Diagram characters, one per point, rows from the top:
#   O  own stone (the colour matched for)    X  opponent stone
#   .  empty point                           *  the move point (empty)
#   o  own stone or empty                    x  opponent stone or empty
#   ?  any content, but on the board (not part of the shape)
#   -  |  +  the board's edge just beyond the pattern (rows, columns, corners)
# The anchor is the first O or X stone in reading order named by
# "anchor".  Labels (letters in the label diagram) name points for the
# constraints; "*" is the move point.
#
# Name families: EE edge endgame, EF edge followups, CE centre endgame, CF
# centre followup, EY moves about half eyes.

database endpat

pattern EE1
# Block the opponent's hane on the first line under a second-line wall,
# when the wall cannot be caught by the opponent's move there.
diagram
    ?OOx
    ..*x
    ----
labels
    ?cOx
    ab*x
    ----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint marginal_eye_space(*) && proper_eye_space(b) && proper_eye_space(a)
    && !play_attack_defend_n(other, 1, 1, *, c)

pattern EE5
# Block the opponent's hane on the first line under our second-line stone.
diagram
    XO?
    X*.
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY
minterritory 0.1

pattern EE102
# Hane on the first line under an opponent string with three liberties:
# the string is short of liberties, so the hane holds and threatens more.
diagram
    ???X?
    OXX..
    .*..?
    -----
labels
    ???X?
    OaX..
    .*..?
    -----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 2.0
followup 7.0
constraint countlib(a) == 3

pattern EE406
# Block the opponent's crawl on the second line in front of its stone,
# under our third-line stone.
diagram
    ?O?
    X*.
    ...
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY
minterritory 0.1

pattern EE407
# In the corner, fill the point behind the own stone that the opponent's
# stones press: the stone's dragon must be worth saving.
diagram
    |OX?
    |*OX
    +---
labels
    |aX?
    |*OX
    +---
anchor O
trfno 8
class OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

pattern EE408
# Connect our first-line stone in atari to the second-line stone above the
# move: the stone above must belong to a dragon worth saving.
diagram
    OX?
    *OX
    ---
labels
    aX?
    *OX
    ---
anchor O
trfno 8
class OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

pattern EE413
# Connect solidly behind our first-line hane, so that the opponent's atari
# from the side gains nothing.
diagram
    OX?
    *O.
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 0.5

pattern EE805
# Descend to the first line under our second-line stone that the
# opponent's stone presses from the side.
diagram
    XO?
    .*?
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 0.1

pattern EE851
# Hane on the first line that the opponent cannot cut: the cutting stone
# under the hane is captured.
diagram
    Ox.
    OX*
    ...
    ---
labels
    Ox.
    OX*
    .a.
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 8.0
constraint play_attack_defend_n(color, 1, 2, *, a, a)



pattern CE3
# Close the one-point gap in our wall that two opponent stones face.
diagram
    XX?
    O*O
    ?.?
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0

pattern CE24
# Cut off the opponent's stone that has pushed into a moyo of ours, next
# to our string with two liberties that the cut secures.
diagram
    ??OX
    X*.O
    ?O..
labels
    ??OX
    X*.b
    ?Oa.
anchor O
trfno 8
class OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 5.0
constraint influence_moyo_color(a) == color && countlib(b) == 2

pattern EY1
# Take the point next to the opponent's half eye, beside a living group of
# ours: the half eye stays false.
diagram
    X*O
    .X?
labels
    X*b
    aX?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint halfeye(a) && lives(b)
