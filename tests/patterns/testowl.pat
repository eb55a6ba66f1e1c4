# Fixture owl patterns for the owl reader's unit tests, put in place of an
# owl database while a test runs.  Characters as in patterns/README;
# offsets (row, column) from the anchor, the first stone of the anchor's
# colour in reading order.

database testowl

pattern IllegalWin
# A winning value on a point two steps beyond an own stone, past an
# opponent stone: offered without the safety test, so also where the move
# is illegal.
diagram
    OX*
anchor O
class VALUE NO_SAFETY_CHECK
value 100
