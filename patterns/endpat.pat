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

pattern EE2
# Connect at the second-line cutting point below our third-line stone, when
# the opponent's cut there would capture our second-line stone.
diagram
    OX?
    *O?
    ...
    ---
labels
    OX?
    *a?
    ...
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 1.0
constraint play_attack_defend_n(other, 1, 1, *, a)

pattern EE2b
# Connect our second-line stones under the opponent's peep, when the cut
# would capture one of them and our territory lies behind.
diagram
    ?X?
    O*O
    ...
    ---
labels
    ?X?
    O*a
    .b.
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 1.0
constraint eye_space(b) && play_attack_defend_n(other, 1, 1, *, a)

pattern EE2c
# Hane on the first line under the opponent's second-line stone from our
# living stone: after the opponent's block and our connection the hane
# stone is safe.
diagram
    ?XO
    .*.
    ---
labels
    ?Xa
    b*c
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 1.0
constraint somewhere(color, 0, a) && play_attack_defend_n(color, 0, 3, *, b, c, *)

pattern EE4
# Block the opponent's first-line stone under our second-line stone at the
# margin of our territory; the block threatens to atari it.
diagram
    .O?
    X*.
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 1.0
followup 1.0
constraint marginal_eye_space(*)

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

pattern EE6
# In the corner, block the opponent's second-line crawl under our
# third-line stone, when his first-line hane under the block cannot
# capture it.
diagram
    |?O??
    |.*X?
    |....
    +----
labels
    |?O??
    |a*X?
    |.b..
    +----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint proper_eye_space(a) && play_attack_defend_n(color, 0, 2, *, b, *)

pattern EE101
# Extend on the second line from our stone toward the opponent's
# second-line stone, guarding the first-line territory behind it.
diagram
    O*.X
    ....
    ----
labels
    O*.X
    a...
    ----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint proper_eye_space(a)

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

pattern EE103
# The first-line diagonal from our second-line stone toward the opponent's
# second-line stone: the first-line point behind stays ours.
diagram
    O.X
    .*.
    ---
labels
    O.X
    a*.
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint proper_eye_space(a)

pattern EE103b
# In the corner, the first-line diagonal at the 1-3 point from our stone
# at the 2-4 point toward the opponent's stone at the 2-2 point: it holds,
# but the corner left behind him keeps the gain to two points.
diagram
    |.X.O?
    |..*..
    +-----
labels
    |.X.O?
    |.b*a.
    +-----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MAX_TERRITORY
maxterritory 2.0
constraint proper_eye_space(a) && play_attack_defend_n(color, 0, 2, *, b, *)

pattern EE103c
# In the corner, the first-line diagonal at the 1-2 point from our stone
# at the 2-3 point toward the opponent's stone at the 2-1 point: it holds
# and takes a point at most.
diagram
    |X.O?
    |.*..
    +----
labels
    |X.O?
    |b*a.
    +----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MAX_TERRITORY
maxterritory 1.0
constraint proper_eye_space(a) && play_attack_defend_n(color, 0, 2, *, b, *)

pattern EE104
# Slide to the first line with the large knight's move from our
# second-line stone toward the opponent's second-line stone, our
# territory behind it.
diagram
    O...X
    ...*.
    -----
labels
    O...X
    a..*.
    -----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint proper_eye_space(a)

pattern EE105
# Hane on the second line under the opponent's third-line stone when the
# hane stone holds: it threatens to go on to the first line.
diagram
    ?XO?
    .*..
    ....
    ----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 2.0
followup 6.0
constraint marginal_eye_space(*) && play_attack_defend_n(color, 0, 1, *, *)

pattern EE106
# Descend to the second line under our third-line stone where the
# opponent's hane would hold, our territory beside it.
diagram
    XO?
    .*.
    ...
    ---
labels
    XO?
    .*a
    ...
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 2.0
reverse_followup 6.0
constraint proper_eye_space(a) && play_attack_defend_n(other, 0, 1, *, *)

pattern EE201
# In the corner, hane on the first line under the opponent's second-line
# stone from our blocking stone, with our eye space behind.
diagram
    |?OX?
    |..*?
    +----
labels
    |?OX?
    |a.*?
    +----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint marginal_eye_space(*) && proper_eye_space(a) && max_eye_value(a) > 0

pattern EE202
# Descend to the first line under our second-line stone beside our
# first-line stone, where the opponent's first-line hane would come in.
diagram
    ?OX?
    O*.?
    ----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 1.0
constraint marginal_eye_space(*)

pattern EE203
# Slide to the first line with the small knight's move from our
# second-line stone under the opponent's second-line stone: it threatens
# to go on, and his block there would be sente.
diagram
    ?O..X
    ...*.
    -----
labels
    ?O..X
    a..*.
    -----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP REVERSE_FOLLOWUP
minterritory 1.0
followup 4.0
reverse_followup 2.0
constraint proper_eye_space(a) && !play_attack_defend_n(color, 1, 1, *, *)

pattern EE204
# Hane on the first line under the opponent's second-line stone, at the
# margin of his area, when the hane stone holds.
diagram
    ?XO
    .*.
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint marginal_eye_space(*) && play_attack_defend_n(color, 0, 1, *, *)

pattern EE205
# Hane on the second line toward the corner under the opponent's
# third-line wall, from our second-line stone with our territory behind.
diagram
    |XXX??
    |..*O.
    |...??
    +-----
labels
    |XXX??
    |..*Oa
    |...??
    +-----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern EE301
# In the corner, block the opponent's first-line hane under our
# second-line stone, when his atari from above cannot capture the block.
diagram
    |..OX
    |.*X?
    +----
labels
    |abOX
    |.*X?
    +----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint proper_eye_space(a) && play_attack_defend_n(color, 0, 2, *, b, *)

pattern EE302
# Descend to the first line under our second-line stone before the
# opponent's monkey jump from his distant second-line stone comes in.
diagram
    ?O...X
    .*....
    ------
labels
    ?O...X
    a*b...
    ------
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 2.0
reverse_followup 5.0
constraint proper_eye_space(a) && !play_attack_defend_n(other, 1, 1, b, b)

pattern EE401
# Descend to the second line under our third-line stone that the
# opponent's third-line stone presses, securing the group's base.
diagram
    XO?
    .*?
    ...
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE MIN_TERRITORY
minterritory 2.0

pattern EE402
# Block the opponent's second-line crawl under our third-line wall; his
# crawl there would go deep into our side.
diagram
    XOO?
    X*..
    ....
    ----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 3.0
reverse_followup 5.0

pattern EE403
# Hane on the second line under the opponent's third-line stone, at the
# margin of his area, from our third-line stone beside it.
diagram
    ?XO?
    .*..
    ....
    ----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint marginal_eye_space(*)

pattern EE404
# Capture the opponent's first-line hane stone left in atari between our
# block and our second-line stone, from his side of the margin; no safety
# reading is needed, since the capturing stone can always connect back
# through the captured point.
diagram
    ?OX?
    OX*.
    ----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD NO_SAFETY_CHECK EXPAND_TERRITORY MIN_TERRITORY
minterritory 0.5
constraint marginal_eye_space(*)

pattern EE405
# Block on the first line in front of the opponent's stone that jumped
# under our second-line stones (the answer to a monkey jump).
diagram
    OO?
    *X.
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint marginal_eye_space(*)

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

pattern EE409
# Take the ko on the first line beside our stones, when their dragon is
# worth the fight.
diagram
    ?XO?
    X*XO
    ----
labels
    ?Xa?
    X*XO
    ----
anchor X
trfno 8
class OWN_NOT_DEAD NO_SAFETY_CHECK MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

pattern EE410
# Capture the opponent's first-line stone that has pushed under our wall,
# when the wall's dragon is worth saving.
diagram
    OO?
    *XO
    ---
labels
    aO?
    *XO
    ---
anchor O
trfno 8
class OWN_NOT_DEAD NO_SAFETY_CHECK MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

pattern EE411
# Push along the first line from our first-line stone under the
# opponent's second-line stone; the push threatens to go on.
diagram
    ?X?
    O*.
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD MIN_TERRITORY FOLLOWUP
minterritory 0.1
followup 0.5

pattern EE412
# Connect on the first line in front of the opponent's first-line stone,
# under our second-line stone, before he pushes there.
diagram
    ?O?
    X*O
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 0.1
reverse_followup 0.5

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

pattern EE414
# Block on the second line between our second-line stone and the
# opponent's, before his push there crawls along our base.
diagram
    ?..?
    O*X?
    ....
    ----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY STRATEGICAL_DEFENSE MIN_TERRITORY
minterritory 3.0

pattern EE501
# Connect our first-line stone in atari to our first-line stone beside it,
# when it belongs to a dragon worth saving.
diagram
    ?XX?
    O*OX
    ----
labels
    ?XX?
    O*aX
    ----
anchor X
trfno 8
class OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

pattern EE502
# Take the ko at the corner point beside our stones, when their dragon is
# worth the fight.
diagram
    |XO?
    |*XO
    +---
labels
    |Xa?
    |*XO
    +---
anchor X
trfno 8
class OWN_NOT_DEAD NO_SAFETY_CHECK MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

pattern EE504
# Extend along the second line from our stone into the open side, where
# neither player has a framework yet.
diagram
    O*..
    ....
    ----
anchor O
trfno 8
class OWN_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint influence_moyo_color(*) == EMPTY

pattern EE801
# Hane on the first line under the opponent's second-line stone from our
# second-line stone below it.
diagram
    |..?
    |*X?
    |.O?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.5

pattern EE802
# Descend to the first line under our second-line stone that faces the
# opponent's second-line stone across a gap, our territory behind.
diagram
    |.?
    |*O
    |..
    |.X
labels
    |a?
    |*O
    |..
    |.X
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint proper_eye_space(a)

pattern EE803
# Hane at the 2-1 point under the opponent's blocking stone in the
# corner, from our second-line stone, with our territory behind.
diagram
    |?X??
    |?XO?
    |.*..
    +----
labels
    |?X??
    |?XO?
    |.*.a
    +----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint proper_eye_space(a)

pattern EE804
# Extend along the first line from our first-line stone under our wall
# toward the opponent's first-line stone, up to the margin of our area.
diagram
    OO??
    O*.X
    ----
labels
    OO??
    O*bX
    ----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 0.5
constraint marginal_eye_space(b)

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

pattern EE901
# Push on along the second line toward the corner after our hane, when
# the opponent has not blocked.
diagram
    |XXX?
    |.*OO
    |...?
    +----
labels
    |XXX?
    |.*OO
    |..a?
    +----
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 2.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern EE902
# Block the opponent's second-line hane in our corner under our
# third-line wall; the block threatens the first-line hane.
diagram
    |?OO
    |.*X
    |..?
    +---
labels
    |?OO
    |a*X
    |..?
    +---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 1.0
followup 2.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern EE1001
# Hane on the second line under the opponent's third-line stone from our
# second-line stone, the hane string keeping three liberties or more.
diagram
    ?X?
    O*.
    ...
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 1.0
followup 3.0
constraint accurate_approxlib(*, color) > 2

pattern EE1002
# Block the opponent's second-line crawl under our third-line stones, when
# the crawling string has too many liberties for a hane.
diagram
    ?OO?
    XX*.
    ....
    ----
labels
    ?OO?
    Xa*.
    ....
    ----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 4.0
constraint countlib(a) > 3

pattern EF1
# Descend to the first line under our living second-line stone facing the
# opponent's second-line stone across a gap: the descent holds and
# threatens the first-line hane beyond.
diagram
    O.X
    *.?
    ---
labels
    a.X
    *.?
    ---
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD FOLLOWUP
followup 4.0
constraint somewhere(color, 0, a) && play_attack_defend_n(color, 0, 1, *, *)

pattern EF2
# In the corner, descend to the 1-3 point under our stone at the 2-3
# point, beside the opponent's stone at the 2-2 point: the descent
# prepares the first-line hane under his stone, which takes the corner's
# last points.
diagram
    |.XO?
    |..*?
    +----
labels
    |.XO?
    |cb*?
    +----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD FOLLOWUP
followup 2.0
constraint eye_space(c) && !play_attack_defend_n(color, 1, 3, *, pass, b, b)

pattern EF2b
# In the corner, descend to the 1-4 point under our stone at the 2-4
# point, beside the opponent's stone at the 2-3 point: the first-line
# hane that the descent prepares cuts into his corner.
diagram
    |..XO?
    |...*?
    +-----
labels
    |..XO?
    |.cb*?
    +-----
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD FOLLOWUP
followup 4.0
constraint eye_space(c) && !play_attack_defend_n(color, 1, 3, *, pass, b, b)

pattern EF2c
# In the corner, descend to the 1-5 point under our stone at the 2-5
# point, beside the opponent's stone at the 2-4 point: the first-line
# hane that the descent prepares reaches deep into his corner.
diagram
    |...XO?
    |....*?
    +------
labels
    |...XO?
    |..cb*?
    +------
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD FOLLOWUP
followup 6.0
constraint eye_space(c) && !play_attack_defend_n(color, 1, 3, *, pass, b, b)

pattern EF101
# Descend to the first line under our second-line stone where the
# opponent's hane would hold: the descent takes away his sente hane.
diagram
    XO?
    .*.
    ---
labels
    XO?
    .*a
    ---
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD REVERSE_FOLLOWUP
reverse_followup 4.0
constraint proper_eye_space(a) && play_attack_defend_n(other, 0, 1, *, *)

pattern CE1
# Connect our stone in atari to our stone below it, when its dragon is
# worth saving.
diagram
    ?X?
    XOX
    .*.
    ?O?
labels
    ?X?
    XaX
    .*.
    ?O?
anchor X
trfno 4
class OPPONENT_NOT_DEAD MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

pattern CE2
# Capture the opponent's cutting stone in atari among our stones, when
# their dragon is worth saving.
diagram
    ?O?
    OXO
    ?*?
labels
    ?a?
    OXO
    ?*?
anchor X
trfno 4
class OWN_NOT_DEAD NO_SAFETY_CHECK MIN_TERRITORY
minterritory 0.5
constraint matcher_status(a) != DEAD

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

pattern CE4
# Block the opponent's stone that pushes into the gap beside our stone, at
# the margin of our area.
diagram
    ?X?
    O*.
    ?.?
labels
    ?X?
    O*.
    ?a?
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 2.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern CE6
# Fill a neutral point that our stone and the opponent's both touch.
diagram
    O*
    ?X
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 0.1

pattern CE9
# Take the margin point beside a point of the opponent's area that we
# cannot enter, before it becomes an eye for him.
diagram
    .X
    *O
labels
    aX
    *O
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint marginal_eye_space(*) && !safe_move(a, color) && !obvious_false_eye(a, other)

pattern CE12
# Fill the dame between our stone and the opponent's on one line.
diagram
    O*X
anchor X
trfno 4
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 0.1

pattern CE13
# Stretch from our stone along the opponent's stone beside it, keeping
# the boundary straight, our area behind.
diagram
    .*.
    .OX
labels
    .*.
    aOX
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint proper_eye_space(a)

pattern CE14
# Close the two-point gap in our wall on the side the opponent's stone
# faces, our area behind.
diagram
    ?X??
    O*.O
    ?.??
labels
    ?X??
    O*.O
    ?a??
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint proper_eye_space(a)

pattern CE15
# Push from our wall toward the hole in the opponent's wall, at the margin
# of our area: the push threatens to break through.
diagram
    ??.X
    .O*.
    ??.X
labels
    ??.X
    aO*.
    ??.X
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 1.0
followup 2.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern CE15b
# Push from our wall into the knight's-move gap of the opponent's wall,
# at the margin of our area.
diagram
    ??.X
    .O*.
    ??X?
labels
    ??.X
    aO*.
    ??X?
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern CE16
# Block the opponent's stone that has pushed into the gap between the
# walls, our blocking string keeping three liberties or more.
diagram
    ??.?
    .O*X
    ?OX?
labels
    ??.?
    aO*X
    ?OX?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 1.0
followup 2.0
constraint proper_eye_space(a) && accurate_approxlib(*, color) > 2

pattern CE16b
# Block behind the opponent's stone that wedged into the gap of our wall,
# the block keeping three liberties: his push on would cut in.
diagram
    ??O?
    .*X.
    ??O?
labels
    ??O?
    a*X.
    ??O?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 2.0
constraint proper_eye_space(a) && accurate_approxlib(*, color) > 2

pattern CE17
# Hane at the head of the opponent's stone that pushes against our wall,
# the hane keeping three liberties: it threatens to capture the stone.
diagram
    ?o*.
    .OX?
    ?O.?
labels
    ?o*.
    aOX?
    ?O.?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY FOLLOWUP
minterritory 1.0
followup 2.0
constraint proper_eye_space(a) && accurate_approxlib(*, color) > 2

pattern CE18
# Close the gap in our wall that the opponent's stone faces, at the margin
# of our area.
diagram
    ?X?
    O*O
    ?.?
labels
    ?X?
    O*O
    ?a?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 2.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern CE19
# Wedge from our stone into the one-point gap of the opponent's wall,
# when his block behind it cannot capture the wedge.
diagram
    ?O?
    X*X
    ?.?
labels
    ?O?
    X*X
    ?a?
anchor X
trfno 4
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint eye_space(a) && play_attack_defend_n(color, 0, 2, *, a, *)

pattern CE20
# Block the opponent's stone in front of the gap of our one-point jump,
# at the margin of our area: his push there would cut in.
diagram
    O.O
    .*.
    ?X?
labels
    OaO
    .*.
    ?X?
anchor O
trfno 4
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 2.0
constraint marginal_eye_space(*) && proper_eye_space(a)

pattern CE21
# Block the opponent's stone that pushed into the gap, when it has only
# two liberties: the block ataris it, with our eye space behind.
diagram
    ??.?
    .O*.
    ?OX?
labels
    ??.?
    aO*.
    ?Ob?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT BLOCK_TERRITORY MIN_TERRITORY REVERSE_FOLLOWUP
minterritory 1.0
reverse_followup 2.0
constraint proper_eye_space(a) && countlib(b) == 2

pattern CE22
# Push out between the opponent's stones from our two-stone wall,
# reducing the area behind them.
diagram
    OX?
    O*.
    ?X?
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0

pattern CE23
# Extend along the boundary toward the opponent's stone, one point short
# of it, our area behind.
diagram
    O*.X
    ?.??
labels
    O*.X
    ?a??
anchor O
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD EXPAND_TERRITORY MIN_TERRITORY
minterritory 2.0
constraint proper_eye_space(a)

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

pattern CF1
# Peep at the one-point gap of the opponent's wall in front of his area:
# the peep threatens to cut through.
diagram
    ?.?
    X.X
    ?*?
labels
    ?a?
    X.X
    ?*?
anchor X
trfno 4
class OPPONENT_NOT_DEAD FOLLOWUP
followup 1.0
constraint proper_eye_space(a)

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

pattern EY2
# Take the diagonal point that makes the half eye of our living group a
# real eye, the opponent holding the opposite diagonal.
diagram
    OO*
    O.O
    XOO
labels
    bO*
    OaO
    XOO
anchor X
trfno 4
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint halfeye(a) && lives(b)

pattern EY3
# Take the diagonal point of the opponent's half eye next to our stone:
# with our stone on the opposite diagonal the eye becomes false.
diagram
    ?X*O
    X.X?
    OX??
labels
    ?X*O
    XaX?
    OX??
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint halfeye(a)

pattern EY4
# Take the diagonal point of the opponent's half eye whose opposite
# diagonal we hold: the eye becomes false.
diagram
    ?X*
    X.X
    OX?
labels
    ?X*
    XaX
    OX?
anchor X
trfno 4
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint halfeye(a)

pattern EY5
# Take the diagonal point of the opponent's half eye when our stone there
# cannot be captured, so that the eye stays false.
diagram
    ?X*.
    X.X.
labels
    ?X*.
    XaX.
anchor X
trfno 8
class OWN_NOT_DEAD OPPONENT_NOT_DEAD SAFE_FOR_OPPONENT EXPAND_TERRITORY MIN_TERRITORY
minterritory 1.0
constraint halfeye(a) && play_attack_defend_n(color, 0, 1, *, *)
