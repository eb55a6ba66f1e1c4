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

pattern CC1
# Solid connection of a cutting point between two own stones.
diagram
    ?O?
    X*X
    ?O?
anchor O
class CONNECTION
