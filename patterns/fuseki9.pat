# Fixture opening book for the whole-board matcher's unit tests (9x9):
# moves for the empty board and an answer to one stone.

book fuseki9
size 9

entry Fuseki1
stones
move (2,-2)
weight 7002

entry Fuseki2
stones
move (0,0)
weight 4583

entry Fuseki3
stones
move (-1,-2)
weight 4258

entry Fuseki4
stones
move (-1,1)
weight 1890

entry Fuseki5
stones
move (0,-1)
weight 343

entry Fuseki6
stones
move (-2,0)
weight 166

entry Fuseki16
stones X(-2,2)
move (-1,1)
weight 1223

