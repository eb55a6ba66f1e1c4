# Fixtures of the general move patterns that the professional games of the
# shape miner do not show: positions written by hand, X black and O white,
# with the query
#   pat COLOUR PATTERN -> MOVE
# as in pat_games.t.
